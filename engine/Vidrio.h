#pragma once
// A window's (or Trombe wall's) glazing: the optics of one hour and the surface
// temperatures of the glass. Both kinds share the angular model of their properties: a
// property at incidence cosine c is its normal value times ModeloAngular(c; p, q).
#include <vector>

namespace motor {

class Vidrio {
 public:
  static constexpr int kPuntos = 10;
  // Cosines of 0, 10, ..., 90 degrees.
  static const float kCosenos[kPuntos];

  Vidrio();
  virtual ~Vidrio();
  Vidrio(const Vidrio&) = delete;
  Vidrio& operator=(const Vidrio&) = delete;

  // c ((1 - c)² ((2 + c) q + p) + (2 - c)), capped at 1.
  static float ModeloAngular(float c, float p, float q);
  // Least-squares p and q for ten values on the cosine grid, already relative to the
  // normal-incidence value.
  static void AjustaModeloAngular(const float* y, float* p, float* q);

  virtual float DameAbsortanciaNormal() = 0;
  virtual float DameTransmitanciaDirecta() = 0;
  virtual float DameTransmitanciaDifusa() = 0;
  virtual void PonAnguloIncidencia(float angulo) = 0;
  virtual float DameU() = 0;
  virtual float DameCoeficienteSombra() = 0;
  virtual float DameCoeficienteSombraVerano() = 0;
  virtual void PonCoeficientesPelicula(float hce, float hre, float hci, float hri) = 0;
  // Optics of an hour: beam Ib and diffuse Id outside, Ig from the room side; the
  // conductance factor, the absorbed flux and the transmitted fluxes (t1, t2 from the
  // room side, tB beam, tD diffuse), W/m² of glazing.
  virtual void CalculaHora(int hora, float angulo, float Ib, float Id, float Ig, float* fU,
                           float* a, float* t1, float* t2, float* tB, float* tD) = 0;
  // CalculaHora plus the glass surface temperatures with the stored films.
  virtual void CalculaHoraSuperficies(int hora, float angulo, float Ib, float Id, float Ig,
                                      float Tao, float Tro, float Tai, float Tri, float* fU,
                                      float* a, float* t1, float* t2, float* tB, float* tD,
                                      float* Tso, float* Tsi) = 0;
  virtual void CalculaTemperaturasSuperficie(float angulo, float Ib, float Id, float Tao,
                                             float Tro, float Ii, float Tai, float Tri,
                                             float* Tso, float* Tsi) = 0;

  // COEFF of the owner: solar multipliers of the heating period and of the rest of the
  // year, then the conductance multipliers of the same two periods.
  void PonMultiplicadores(const float c[4]);

  float pTau = 0.0f, qTau = 0.0f;
  std::vector<float> pAbs, qAbs;
  float tauDifusa = 0.0f;
  std::vector<float> absDifusa;
  float absInterior = 0.0f;
  std::vector<float> absNormal;
  float tauNormal = 0.0f;
  float hce = 0.0f, hre = 0.0f, hci = 0.0f, hri = 0.0f;
  float multiplicadores[4] = {1.0f, 1.0f, 1.0f, 1.0f};

 protected:
  // The run's heating-period test; no run, no heating period.
  static bool esPeriodoCalefaccion(int hora);
};

}  // namespace motor
