#pragma once
// A glazed opening in a wall (or an opaque door described as a window): a glazing, a
// frame, a spacer, an optional slatted blind, hourly shading and conductance
// multipliers and the automatic shutter rule. It has no mass: each hour it is a steady
// balance of its outer and inner surface nodes joined by the opening's resistance.
//
// Series per m² of window: flujo[0] is the heat flow into the zone (flujoInterior),
// flujo[1] the same after the zone's weighting; the bridge pair is the fourth pair.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/Elemento1D.h"

namespace motor {

class Espaciador;
class LeerBDL;
class Marco;
class Vidrio;
class lamas;

// An hourly multiplier of a window: the values of the schedule it names, shared with
// every window that names it and never written, or 1 at every hour. The shutter rule's
// first write gives the window its own copy.
class MultiplicadorHorario {
 public:
  MultiplicadorHorario() = default;
  MultiplicadorHorario(const MultiplicadorHorario& o) { *this = o; }
  MultiplicadorHorario& operator=(const MultiplicadorHorario& o);
  void Comparte(const float* valores, int horas);
  void Unos(int horas) { Comparte(nullptr, horas); }
  int size() const { return horas_; }
  float operator[](int h) const { return valores_ ? valores_[h] : 1.0f; }
  const float* Valores() const { return valores_; }  // null: 1 at every hour
  void Pon(int h, float v);
  bool Propio() const { return !propias_.empty(); }

 private:
  const float* valores_ = nullptr;  // null: 1 at every hour
  int horas_ = 0;
  std::vector<float> propias_;
};

class Ventana : public Elemento1D {
 public:
  void LiberaEntradas() override;
  void LiberaRespuestas() override;
  // What the building hands over: number, WINDOW name (quoted, as held), faces (2),
  // face values (the first being the polygon's area), face codes (the outside or the
  // other space first, the window's own space second) and tilt in radians.
  struct Registro {
    int numero = 1;
    std::string nombre;
    int caras = 2;
    float valores[2] = {0.0f, 0.0f};
    int codigos[2] = {0, -1};
    float inclinacion = 1.5707963f;
  };

  explicit Ventana(const Registro& registro);
  ~Ventana() override;

  float DameCoeficienteInterior(float hce, float hre, float hci, float hri) override;
  float DameFactorInterior(float hce, float hre, float hci, float hri) override;
  float DameTerminoIndependiente(int hora, int zona, float e1, float e2, float e3, float e4,
                                 float e5, float e6, float e7, float e8, float e9, float e10,
                                 float e11, float e12, float e13, float e14, float e15,
                                 float e16) override;
  void CalculaGananciaSolarHora(int hora, float angulo, float directa, float difusa,
                                float tercera, float* fU, float* a, float* t1, float* t2,
                                float* tB, float* tD) override;
  void AnadeArea(float area) override;
  float DamePermeabilidad() override { return permeabilidad; }
  void DameMasaSuperficial(float* masa) override { *masa = 0.0f; }
  void DameFactorSolarA(float* f) override;
  void DameFactorSolarB(float* f) override;
  void DameTransmitancia(float* t) override;
  void DameAbsortancia(float* a) override;
  void OpticaInterior(int hora, int cara, float* absorbida, float* transmitida) override;
  void DameUA(float* ua) override;
  void DameUATotal(float* ua, float hA, float hB) override;
  void DameUATotalB(float* ua, float hA, float hB) override;
  void AplicaRespuestaZona(int horas, int nDen, const float* den, int nNum, const float* num,
                           float fc, int nNumB, const float* numB, float sinUso1,
                           float sinUso2, float fb, float fs, bool periodico) override;
  void DameFlujoInterior(int zona, float* flujos, int horas) override;
  float DameGananciaSolarZona(int hora) const override {
    float v;
    GananciasSolaresZona(hora, hora + 1, &v);
    return v;
  }
  void GananciasSolaresZona(int desde, int hasta, float* valores) const override {
    if (solarDirectaZona.empty() && solarDifusaZona.empty()) {
      const int n = static_cast<int>(solarZona.size());
      for (int h = desde; h < hasta; ++h) valores[h - desde] = h >= 0 && h < n ? solarZona[size_t(h)] : 0.0f;
      return;
    }
    const int n = static_cast<int>(std::min(solarDirectaZona.size(), solarDifusaZona.size()));
    for (int h = desde; h < hasta; ++h)
      valores[h - desde] = h >= 0 && h < n ? solarDirectaZona[size_t(h)] + solarDifusaZona[size_t(h)] : 0.0f;
  }
  void CompruebaULimite(float uLimite, float sinUso1, float sinUso2,
                        float permeabilidadLimite) override;
  void CalculaHoraZonal(float* tExt, float* tInt, float radiacionInterior) override;
  void ActualizaHistoriaZonal(float tA, float tB) override;
  void DameSolarTransmitida(float* q) override;
  void CalculaRespuestaUnitaria(int zona, int horas, float* s1, float* s2, float* s3,
                                float* s4, const float* hcA, const float* hrA,
                                const float* hcB, const float* hrB) override;
  void AplicaExcitaciones(int horas, int zona, const SeriesCara& a, const SeriesCara& b,
                          int periodico) override;
  bool ClaveRespuestaClima(int zona, std::vector<std::uint32_t>& clave, SeriesPorContenido& series) override;
  std::vector<std::vector<float>> GuardaRespuestaClima(int horas) const override;
  void PonRespuestaClima(const std::vector<std::vector<float>>& propias, int horas) override;

  void ReservaSeries();
  float AbsorbidaHora(int hora, int zona, float directa, float difusa, float angulo,
                      float tercera);

  Vidrio* DameVidrio() const { return vidrio.get(); }
  lamas* DameLamas() const { return lamas_.get(); }
  Marco* DameMarco() const { return marco.get(); }
  Espaciador* DameEspaciador() const { return espaciador.get(); }

  int numeroVentana = 0;
  float alto = 0.0f, ancho = 0.0f, area = 0.0f;
  float areaVidrio = 0.0f, areaMarco = 0.0f;
  float fraccionVidrio = 0.0f, fraccionMarco = 0.0f;
  float conductanciaMarco = 0.0f;
  bool tieneLamas = false;
  MultiplicadorHorario multConductancia, multSombra;
  bool seriesPropias = false;
  bool persianaAutomatica = false;
  float permeabilidad = 0.0f;
  std::string ficheroResultados;
  float celdas[12] = {};
  float tempExteriorZonal = 0.0f, tempInteriorZonal = 0.0f;
  float inclinacion = 0.0f;
  std::vector<float>& flujoInterior = flujo[0];
  std::vector<float>& flujoInteriorZona = flujo[1];
  std::vector<float> solarDirecta, solarDifusa, solarDirectaZona, solarDifusaZona;
  // Once the loads are done only the sum of the two weighted sun series is read: it is
  // kept in their place (empty while it is +0 at every hour).
  std::vector<float> solarZona;

 protected:
  void SeriesAparcables(std::vector<std::vector<float>*>& series) override;

 private:
  struct Hora {
    float directa, difusa, tercera, angulo;  // after the blind
    float fU, a, t1, t2, tB, tD;
  };
  void leeDescripcion();
  // Steps of leeDescripcion.
  void leeVidrio(LeerBDL& w, const LeerBDL& principal);
  void leeHorarios(LeerBDL& w);
  void leeLamas(LeerBDL& w);
  void calculaAreas();
  void creaFichero(float primerValor);
  void cierraFichero();
  void decidePersiana(int zona);
  void orientaLamas();
  // Steps of one hour shared by the whole-run and hourly paths: blind, optics, shutter,
  // shading and, when conCeldas (the program writes window files), cells; answers the
  // absorbed flux per m² of window.
  float optica(int hora, float directa, float difusa, float angulo, float tercera, Hora& h,
               bool conLamas, bool conCeldas);
  void persiana(int hora, float difusa);
  float factorSombra() const;
  bool programaConFichero() const;
  float uVentana();

  std::unique_ptr<Marco> marco;
  std::unique_ptr<Espaciador> espaciador;
  std::unique_ptr<Vidrio> vidrio;
  std::unique_ptr<lamas> lamas_;
  std::FILE* salida = nullptr;
  bool lamasOrientadas = false;
  bool persianaDecidida = false;
  bool ficheroHorario = false;
  float tauDifusaLamas = 1.0f;
  float valorExteriorConv = -1.0f, valorExteriorRad = -1.0f;
};

}  // namespace motor
