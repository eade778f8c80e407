#pragma once
// The engine's Trombe wall: a massive wall of layers behind a single glazing, with an
// air channel between them. The sun crosses the glazing and heats the wall's channel
// face; the wall conducts the heat to the zone; with the vents open, air runs through
// the channel at a fixed mass flow, from the zone or from outside, into the zone or
// outside. It is built like the one-dimensional wall and solved hour by hour inside the
// zone's hour, not over the whole run.
//
// Faces: the first looks outside (the channel side), the second into the zone.
#include <memory>
#include <string>
#include <vector>

#include "engine/Muro1D.h"

namespace motor {

class VidrioSimple;

class MuroTrombe : public Muro1D {
 public:
  struct RegistroTrombe {
    int numero = 0;      // Global2::SiguienteNumeroTrombe; the wall does not use it
    std::string nombre;  // quoted, as in the description
    int caras = 2;
    std::vector<float> areas;
    std::vector<int> codigos;
    std::vector<std::string> espacios;  // not used
  };

  static constexpr float kCalorEspecificoAire = 1017.0f;  // J/kgK

  explicit MuroTrombe(const RegistroTrombe& registro);
  ~MuroTrombe() override;

  // ---- The channel ----
  // Irradiance reaching the wall (E) and reflected back to the glazing (Er) for beam
  // Idir and diffuse Idif at incidence angle theta (degrees).
  void RadiacionMuro(float directa, float difusa, float angulo);
  // Channel-side and zone-side surface temperatures from the two surface balances.
  void TemperaturasSuperficie(float E, float tAire, float tVidrio, float hc1, float hr1, float E2,
                              float tZona, float hc2, float hr2, float* t1, float* t2);
  void FlujosSuperficie(float t1, float t2, float* q1, float* q2);
  // Inner surface temperature of the glazing.
  float TemperaturaVidrio(float angulo, float directa, float difusa, float tExterior,
                          float tRadiante, float tAire, float t1);
  // Outlet (to) and mean (ta) channel air temperatures for the inlet tEntrada.
  void TemperaturasCamara(float Q, float tEntrada, float tVidrio, float t1, float* to, float* ta);
  // The channel iteration for mass flow m, hc and hr on both faces.
  void ResuelveCamara(float m, float tZona, float tExterior, float tRadiante, float angulo,
                      float directa, float difusa, float hc, float hr);
  // X0, Y0, Z0 and the two history sums.
  using Muro1D::TerminosHistoria;
  void TerminosHistoria(float* x0, float* y0, float* z0, float* s1, float* s2) const;
  void DesplazaHistoria();
  void CalculaFuncionesTransferencia();

  std::vector<float>& FraccionApertura() { return camara[0]; }
  std::vector<float>& TemperaturaSalida() { return camara[1]; }

  // ---- Element interface ----
  void PreparaExcitacion(int codigo) override;
  void CalculaCamaraHora(int hora, float* salida, float tZona) override;
  void ActualizaEstadoCamara(int hora, unsigned char abierto, float a, float b) override;
  void DameFlujoCamara(int hora, float* flujo, float tSalida, float tZona) override;
  int DameTipoCamara() const override { return tipoTrombe; }
  float DameCaudalCamara() const override { return caudalMasico; }
  void AplicaRespuestaZona(int hora, int nDen, const float* den, int nNum, const float* num,
                           float x, int nNumB, const float* numB, float sinUso1,
                           float sinUso2, float xB, float fs, bool periodico) override;
  void IniciaHistoria(float temperatura, float flujo) override;
  void ActualizaHistoriaZonal(float tA, float tB) override;
  void CalculaRespuestaUnitaria(int zona, int horas, float* s1, float* s2, float* s3,
                                float* s4, const float* hcA, const float* hrA,
                                const float* hcB, const float* hrB) override;
  void CompruebaFactorTemperatura(float fRsiMinimo, float hA, float hB) override;
  // What the one-dimensional wall answers and this wall does not.
  float DameCoeficienteInterior(float, float, float, float) override { return 0.0f; }
  float DameTerminoIndependiente(int, int, float, float, float, float, float, float, float,
                                 float, float, float, float, float, float, float, float,
                                 float) override {
    return 0.0f;
  }
  float DameCoeficienteInteriorA(float, float, float, float) override { return 0.0f; }
  float DameTerminoIndependienteA(int, int, float, float, float, float, float, float, float,
                                  float, float, float, float, float, float, float, float,
                                  float) override {
    return 0.0f;
  }
  void DameFlujoInterior(int, float*, int) override {}
  void CompruebaCondensaciones(float, float, float, const float*, const float*, const float*,
                               const float*) override {}
  void DameCoeficientesFlujoZonal(float*, float*, float*, float*, float*) override {}
  void ActualizaHistoria(float, float) override {}
  void DameCoeficientesCTF(float*, float*, float*, float*, float*) override {}
  float CalculaTemperaturaCaraA(float, float, float, float) override { return 0.0f; }
  float CalculaTemperaturaCaraB(float, float, float, float) override { return 0.0f; }
  void AplicaExcitaciones(int, int, const SeriesCara&, const SeriesCara&, int) override {}

  // ---- Fields ----
  unsigned char tipoTrombe = 0;  // 0 IN-IN, 1 IN-OUT, 2 OUT-IN, 3 OUT-OUT
  float caudalMasico = 0.0f;     // kg/s with the vents open
  std::unique_ptr<VidrioSimple> vidrio;
  // The five kept excitation series of the outside face: beam with the sunlit
  // fraction, diffuse, incidence angle, outdoor air and outside radiant temperature.
  std::vector<float> directaExterior, difusaExterior, anguloExterior, aireExterior,
      radianteExterior;
  unsigned char excitacionGuardada = 0;
  // Channel state of the last solved hour.
  float t1Camara = 20.0f, t2Camara = 20.0f, q1Camara = 0.0f, q2Camara = 0.0f;
  int ultimaHoraDesplazada = -1;
  float ultimoEstado = -1.0f;
  // Working values of the hour.
  float radiacionMuro = 0.0f, radiacionReflejada = 0.0f, radiacionZona = 0.0f;
  float tVidrio = 20.0f, tAireCamara = 20.0f, tSalidaCamara = 20.0f;
  int pasadasCamara = 0;  // passes of the last channel iteration
};

}  // namespace motor
