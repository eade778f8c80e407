#pragma once
// The engine's one-dimensional wall: exterior walls, roofs, interior walls and the
// partitions the building finds between two spaces. It is built from its construction
// (layers of materials, or a U-value), turns the layers into conduction transfer series
// (or a finite-difference model in DIRECTO runs), and answers the element interface:
// surface balances in two coefficient conventions, whole-run flux series, unit
// responses, the zone-weighted series, and the surface and interstitial condensation
// checks of the minimum requirements.
//
// Layers run from the first face to the second. Fluxes are W/m², positive out of the
// wall into the side they belong to.
#include <memory>
#include <string>
#include <vector>

#include "engine/Elemento1D.h"

namespace motor {

class Directorios;
class FiniteDifferences;
class LeerBDL;

class Muro1D : public Elemento1D {
 public:
  void LiberaEntradas() override;
  void LiberaRespuestas() override;
  // A wall of the building.
  struct RegistroMuro {
    std::string nombre;  // quoted, as in the description
    int caras = 2;
    std::vector<float> areas;
    std::vector<int> codigos;
    std::vector<std::string> espacios;  // the building's space names, in its order
  };
  // A wall of the zone air node: the neighbouring spaces of a water-pond roof come
  // with the record.
  struct RegistroMuroZonal {
    std::string nombre;
    int caras = 2;
    std::vector<float> areas;
    std::vector<int> codigos;
    std::vector<int> espaciosVecinos;
  };
  // What a ROOFPOND block gives the water-pond surface of the roof.
  struct DatosEstanque {
    std::string nombre;
    float radioGota = 0.0f, profundidad = 0.0f, alturaRociado = 0.0f, wch = 0.0f;
    std::vector<float> seriesWch, seriesCubierta;
    float coverTr = 1.0f, coverTh = 0.0f, coverCo = 1.0f;
    bool aireCubierta = false;
    std::vector<int> espaciosVecinos;
    std::string radiadorAgua;  // WATER-RADIATOR name when no CP-NEXT-TO list is given
  };

  Muro1D(int numero, int caras, const float* areas, const int* codigos);
  explicit Muro1D(const RegistroMuro& registro);
  explicit Muro1D(const RegistroMuroZonal& registro);
  ~Muro1D() override;

  void ReservaFlujos();
  void ReservaCapas();
  void ReservaPolutantes();
  void CalculaU();
  void CalculaResistenciaVapor();
  void CalculaFuncionesTransferencia();
  void PonNumero(int numero) override { this->numero = numero; }

  // ---- Element interface ----
  float DameCoeficienteInterior(float hcA, float hrA, float hcB, float hrB) override;
  float DameTerminoIndependiente(int hora, int zona, float e1, float e2, float e3, float e4,
                                 float e5, float e6, float e7, float e8, float e9, float e10,
                                 float e11, float e12, float e13, float e14, float e15,
                                 float e16) override;
  // Seen from the first face: the first and second faces' roles swap (X with Z).
  float DameCoeficienteInteriorA(float hcA, float hrA, float hcB, float hrB) override;
  float DameTerminoIndependienteA(int hora, int zona, float e1, float e2, float e3, float e4,
                                  float e5, float e6, float e7, float e8, float e9, float e10,
                                  float e11, float e12, float e13, float e14, float e15,
                                  float e16) override;
  void DameMasaSuperficial(float* m) override { *m = masa; }
  void DameFactorSolarA(float* f) override { *f = 0.0f; }
  void DameFactorSolarB(float* f) override { *f = 0.0f; }
  void DameTransmitancia(float* t) override { *t = 0.0f; }
  void DameAbsortancia(float* a) override { *a = absortanciaB; }
  void DameUA(float* ua) override;
  void DameUATotal(float* ua, float hA, float hB) override;
  void DameUATotalB(float* ua, float hA, float hB) override;
  void AplicaRespuestaZona(int horas, int nDen, const float* den, int nNum, const float* num,
                           float x, int nNumB, const float* numB, float sinUso1,
                           float sinUso2, float xB, float fs, bool periodico) override;
  void DameFlujoInterior(int zona, float* salida, int horas) override;
  void CompruebaFactorTemperatura(float fRsiMinimo, float hA, float hB) override;
  void CompruebaCondensaciones(float fRsiMinimo, float hA, float hB, const float* tExterior,
                               const float* tInterior, const float* hrExterior,
                               const float* hrInterior) override;
  void IniciaHistoria(float temperatura, float flujo) override;
  void LiberaHistoria() override;
  void DameCoeficientesFlujoZonal(float* c1, float* c2, float* c3, float* h1,
                                  float* h2) override;
  void ActualizaHistoriaZonal(float tA, float tB) override;
  void ActualizaHistoria(float tA, float tB) override;
  void DameCoeficientesCTF(float* c1, float* c2, float* c3, float* h1, float* h2) override;
  float CalculaTemperaturaCaraA(float tB, float tEntorno, float hc, float hr) override;
  float CalculaTemperaturaCaraB(float tA, float tEntorno, float hc, float hr) override;
  void AvanzaPolutante(int polutante, float cA, float cB) override;
  void DameCoeficientesPolutante(int polutante, float* e1, float* e2, float* e3, float* e4,
                                 float* e5) override;
  void DameEmisionPolutante(int polutante, float* emision) override;
  void CalculaRespuestaUnitaria(int zona, int horas, float* s1, float* s2, float* s3,
                                float* s4, const float* hcA, const float* hrA,
                                const float* hcB, const float* hrB) override;
  void AplicaExcitaciones(int horas, int zona, const SeriesCara& a, const SeriesCara& b,
                          int periodico) override;
  bool ClaveRespuestaClima(int zona, std::vector<std::uint32_t>& clave, SeriesPorContenido& series) override;

  // History terms of the two conventions: the cross series Y (CTF) or Z (zonal).
  void TerminosHistoria(float* hA, float* hB) const;
  void TerminosHistoriaZonal(float* hA, float* hB) const;

  // Steady profile of one month through the wall, outside surface first (interface 0)
  // to the inside surface (interface N).
  struct PerfilGlaser {
    std::vector<float> temperatura;   // °C
    std::vector<float> presion;       // vapour pressure, Pa (saturation where it condenses)
    std::vector<float> saturacion;    // Pa
    std::vector<float> resistencia;   // cumulative vapour resistance
    std::vector<unsigned char> condensa;  // vapour pressure above saturation
  };
  // Outside and inside temperature (°C) and relative humidity (% or fraction).
  PerfilGlaser CalculaPerfilGlaser(float tExterior, float tInterior, float hrExterior,
                                   float hrInterior) const;
  // Sublayers of each layer in the interstitial check.
  std::vector<int> Subcapas() const;

  // ---- Fields ----
  std::vector<double> historiaA, historiaB, historiaQA, historiaQB;  // newest first, see terminosHistoria
  int numeroNodos = 0;                    // nodes of the thermal model
  std::vector<int> numeroNodosPolutante;  // nodes of each pollutant model
  std::string resolucion = "TRANSFER-FUNCTION";  // or "FINITE-DIFFERENCES"
  std::string modo = "THERMAL";                  // or "POLLUTANT"
  std::string recubrimiento = "\"NONE\"";        // SURFACE-COATING
  Directorios* directorios = nullptr;
  int numero = 0;
  int numeroCapas = 0;
  float pasoTiempo = 3600.0f;
  std::vector<float> espesor, conductividad, densidad, calorEspecifico, resistencia,
      resistenciaVapor, espesorDado;
  int numeroTerminos = 0;
  std::vector<float> X, Y, Z, D;
  float U = 0.0f;
  float masa = 0.0f;
  std::vector<std::string> nombresEmision;
  std::vector<float> tasasEmision;  // kg/s
  int numeroPolutantes = 0;
  std::vector<std::string> nombresPolutantes;
  std::vector<std::vector<float>> coeficienteParticion, difusividadEfectiva, capacidad,
      factorUnidades, espesorPolutante;  // [polutante][capa]
  std::vector<float> porosidad, tortuosidad;  // per layer
  std::vector<float> difusividadAire, masaMolecular;  // per pollutant
  float densidadAire = 1.2f;
  std::unique_ptr<FiniteDifferences> modeloTermico;
  std::vector<std::unique_ptr<FiniteDifferences>> modelosPolutante;
  DatosEstanque datosEstanque;  // filled when the wall names a ROOFPOND
  std::vector<std::string> nombresMateriales;

 protected:
  // Where the series of an heir's layers depart from the wall's own.
  struct ReglasSeries {
    bool sueloEspesor = true;        // a resistive layer under 0.0001 m becomes 0.01 m
    bool eligeCruzada = true;        // else the first face's response to the second's pulse
    bool filtraPolos = true;         // poles below 0.001 or within 0.001 of the previous go
    bool intercambiaDirecto = true;  // Y and Z swapped in DIRECTO runs
  };
  // How an heir reads its layers.
  struct ReglasCapas {
    std::string malDefinida;              // message of a missing MATERIAL list
    bool resistenciaSinCapacidad = true;  // PROPERTIES without heat capacity: a resistance
    bool espesorSiempre = false;          // THICKNESS overrides every layer
    bool espesoresSimples = false;        // THICKNESS read as plain reals
  };

  // For the heirs, which build themselves.
  Muro1D();

  void inicioComun(int caras, const float* areas, const int* codigos, int capas);
  void ajustaSeries(const ReglasSeries& reglas);
  // MATERIAL list, materials, THICKNESS overrides and mass of the LAYERS block the
  // construction names.
  void leeMateriales(const LeerBDL& construccion, const LeerBDL& principal,
                     const ReglasCapas& reglas);
  void preparaDiferenciasFinitas();
  void leeRecubrimiento(const LeerBDL& construccion, const LeerBDL& principal);
  void leeDispositivos(const LeerBDL& muro, const LeerBDL& principal);
  void compruebaIntersticial(const float* tExterior, const float* tInterior,
                             const float* hrExterior, const float* hrInterior);
  void leePolutantes(const LeerBDL& principal);
  // The surface-factor note of a transmittance ut with films.
  void anotaFactorTemperatura(float ut, float fRsiMinimo);
  // Shifts a history series one place (the oldest entry drops) and puts nuevo first.
  static void desplazaSerie(std::vector<double>& serie, double nuevo);
  // A reader's series, or zeros when it is null.
  static std::vector<float> serie(const float* s, int horas);
  // Takes the thermal bridges out of a unit response, given each face's pulse and films.
  void restaPuentesPulso(int horas, int zona, const std::vector<float>& pulsoA,
                         const std::vector<float>& pulsoB, const std::vector<float>& hcA,
                         const std::vector<float>& hrA, const std::vector<float>& hcB,
                         const std::vector<float>& hrB, float* s1, float* s2);

 private:
  // Both conventions at once: the cross series and the second face's own one.
  void terminosHistoria(const std::vector<float>& cruzada, const std::vector<float>& propiaB, double* hA,
                        double* hB) const;
  void avanzaHistoria(const std::vector<float>& cruzada, const std::vector<float>& propiaB, float tA, float tB);
  void leeMuro(const std::string& nombreMuro, const std::vector<std::string>* espacios,
               const std::vector<int>* vecinos);
  void leeCapas(const LeerBDL& construccion, const LeerBDL& principal);
  void leeEstanque(const LeerBDL& muro, const LeerBDL& principal,
                   const std::vector<std::string>* espacios, const std::vector<int>* vecinos);
  void seriesUnTermino(float u);
  float absortanciaHora(int zona, int hora, const ValoresCara& a);

  // Owners of the devices the element's fields point to: a stop while the wall is read
  // frees them with it.
  std::unique_ptr<Pdec> pdecPropio;
  std::unique_ptr<WaterPondSurface> estanquePropio;
  std::unique_ptr<AirRadiator> radiadorAirePropio;
};

}  // namespace motor
