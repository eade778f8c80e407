#pragma once
// A glazing given by its shading coefficients and its conductance: one layer whose
// angular behaviour comes from two built-in tables (clear glass, or any other glass).
#include <cstdint>
#include <vector>

#include "engine/Vidrio.h"

namespace motor {

class VidrioSimple : public Vidrio {
 public:
  // hcExt and hrExt: the outside films, or a value not above 0 for the defaults.
  VidrioSimple(float sc, float scVerano, float conductancia, float inclinacion, float hcExt,
               float hrExt);
  ~VidrioSimple() override;

  // Linear interpolation of a table on the cosine grid, x clamped to [0, 1].
  static float InterpolaTabla(float x, const float* tabla);

  float DameAbsortanciaNormal() override;
  float DameTransmitanciaDirecta() override { return tauDirecta; }
  float DameTransmitanciaDifusa() override { return tauDifusa; }
  void PonAnguloIncidencia(float angulo) override;
  float DameU() override;
  float DameCoeficienteSombra() override { return scActual; }
  float DameCoeficienteSombraVerano() override { return scVerano; }
  void PonCoeficientesPelicula(float hce, float hre, float hci, float hri) override;
  void CalculaHora(int hora, float angulo, float Ib, float Id, float Ig, float* fU, float* a,
                   float* t1, float* t2, float* tB, float* tD) override;
  // Appends everything CalculaHora reads for the hours 0..horas-1 but its arguments (the
  // glazing's values, whether the run is the reference building's, which hours are the
  // heating period's); false when it cannot tell.
  bool ClaveHoras(std::vector<std::uint32_t>& clave, int horas) const;
  void CalculaHoraSuperficies(int hora, float angulo, float Ib, float Id, float Ig, float Tao,
                              float Tro, float Tai, float Tri, float* fU, float* a, float* t1,
                              float* t2, float* tB, float* tD, float* Tso,
                              float* Tsi) override;
  void CalculaTemperaturasSuperficie(float angulo, float Ib, float Id, float Tao, float Tro,
                                     float Ii, float Tai, float Tri, float* Tso,
                                     float* Tsi) override;

  float tablaAbs[kPuntos] = {};
  float tablaTau[kPuntos] = {};
  float hInterior = 0.0f;
  float resistenciaVidrio = 0.0f;
  float scInvierno = 0.0f, scVerano = 0.0f, scActual = 0.0f;
  float conductancia = 0.0f;
  float tauDirecta = 0.0f;  // last beam transmittance

 private:
  // Beam absorptance and transmittance at incidence cosine c.
  void optica(float c, float* alfa, float* tau) const;
};

}  // namespace motor
