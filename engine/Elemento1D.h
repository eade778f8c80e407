#pragma once
// The element whose heat crosses it in one dimension, from its first face to its second:
// the base of the one-dimensional wall, the Trombe wall, the ground-contact wall and the
// window. It allocates the per-face data, evaluates user FUNCTIONs with the element's
// named variables, and builds, per face, the excitations of the four whole-run
// operations through which the zone obtains the element's flux series; the heirs answer
// CalculaRespuestaUnitaria and AplicaExcitaciones with their own physics.
#include <cstdint>
#include <vector>

#include "engine/Elemento.h"

namespace motor {

class SeriesPorContenido;

// What one face sees hour by hour: solar quantities RDIR, RDIF, ANG, the two
// temperatures T1 (air) and T2 (radiant) and the film coefficients hc and hr. Null
// series read as zero.
struct SeriesCara {
  const float* rdir = nullptr;
  const float* rdif = nullptr;
  const float* ang = nullptr;
  const float* t1 = nullptr;
  const float* t2 = nullptr;
  const float* hc = nullptr;
  const float* hr = nullptr;
};

// The same quantities for one hour.
struct ValoresCara {
  float rdir = 0.0f, rdif = 0.0f, ang = 0.0f, t1 = 0.0f, t2 = 0.0f, hc = 0.0f, hr = 0.0f;
};

class Elemento1D : public Elemento {
 public:
  Elemento1D();
  ~Elemento1D() override;

  void ReservaCaras(int caras);
  void ReservaCoeficientesInteriores();
  void LiberaCaras();

  float EvaluaFuncion(int funcion, int zona, int hora, float TEXT, float TREXT, float RDIR,
                      float RDIF, float ANG);
  void CalculaOrientacion(float* inclinacion, float* acimut) const;
  void SumaRadiacionVentanas(int zona, float* a, float* b, float* c);
  void CalculaFlujoPuentes(int horas, int zona, const SeriesCara& a, const SeriesCara& b);
  void CalculaFlujoPuentesHora(int hora, int zona, const ValoresCara& a, const ValoresCara& b);
  void RestaPuentes(int horas, int zona, const SeriesCara& a, const SeriesCara& b,
                    float* salida1, float* salida2);

  void CalculaRespuestasUnitarias(int zona, int horas, float* s1, float* s2, float* s3,
                                  float* s4) override;
  void PreparaExcitacion(int codigo) override;
  void CalculaRespuestaClima(int zona, const float* temperaturas) override;
  void CalculaRespuestaReferencia(int zona, int horas) override;
  void CalculaRespuestaZonas(int zona) override;

  // Unit responses to 1 W/m² absorbed at hour 1: first-face flux, second-face flux,
  // first-face temperature, second-face temperature.
  virtual void CalculaRespuestaUnitaria(int zona, int horas, float* s1, float* s2, float* s3,
                                        float* s4, const float* hcA, const float* hrA,
                                        const float* hcB, const float* hrB);
  // Fills the first flux series with the flux at the zone's face under the given
  // excitations of the two faces.
  virtual void AplicaExcitaciones(int horas, int zona, const SeriesCara& a,
                                  const SeriesCara& b, int periodico);

  float ConductanciaPuentes() const override { return conductanciaPuentes(); }

 protected:
  // An heir whose climate response between zone `zona` and an exterior surface reads
  // nothing of its own but what it appends here (bit patterns of its parameters, series by
  // their numbers in `series`) answers true: elements alike facing series alike then share
  // one computed response. Whatever else that response leaves in the element, the heir
  // hands over in GuardaRespuestaClima and takes back in PonRespuestaClima.
  virtual bool ClaveRespuestaClima(int zona, std::vector<std::uint32_t>& clave, SeriesPorContenido& series);
  virtual std::vector<std::vector<float>> GuardaRespuestaClima(int horas) const;
  virtual void PonRespuestaClima(const std::vector<std::vector<float>>& propias, int horas);
  // Conductance of the thermal bridges, W/K (the extra slot left out).
  float conductanciaPuentes() const;
  float temperaturaPuente(const ValoresCara& v, float absortancia) const;

 private:
  struct Conjunto;
  static constexpr int kConjuntos = 6;
  static Conjunto& enBlanco(int indice, int horas);
  void conjuntoExterior(int zona, int codigo, int horas, Conjunto& c);
  void conjuntoPeliculasExteriores(int zona, int codigo, int horas, Conjunto& c,
                                   bool climaNulo);
  void anulaSeries(int horas, bool conFlujo = true);
  // The bridge flux with the outside (or first) set first and the zone's set second,
  // each with its own face's absorptance.
  void puentes(int horas, const SeriesCara& a, float absA, const SeriesCara& b, float absB);
};

}  // namespace motor
