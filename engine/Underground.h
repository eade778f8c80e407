#pragma once
// The engine's wall in contact with the ground: a basement wall, a floor on or below
// the ground, or a buried top element. It is built like the one-dimensional wall, with
// a layer of ground outside its construction. The whole-run flux has a steady part from
// the ground conductance H (ISO 13370's forms for basement walls and floors, with the
// building's perimeter insulation as the slab's edge insulation) driven by the run's mean
// outdoor temperature, and a fluctuating part through the wall's transfer series; the
// U-value queries use a simplified transmittance.
#include <string>
#include <vector>

#include "engine/Muro1D.h"

namespace motor {

class Underground : public Muro1D {
 public:
  struct RegistroTerreno {
    std::string nombre;  // quoted, as in the description
    int caras = 2;
    std::vector<float> areas;  // the polygon's area (less its windows) and its perimeter
    std::vector<int> codigos;
    float alturaEspacio = 0.0f;
    float nivelEspacio = 0.0f;  // the space's floor level Z
    unsigned char suelo = 0;    // the building's floor mark
  };

  explicit Underground(const RegistroTerreno& registro);
  ~Underground() override;

  // ---- Ground ----
  void AnadePerimetro(float longitud, float espesorMuro = 0.0f) override {
    perimetro += longitud;
    longitudPorMuro += longitud * espesorMuro;
  }
  void PreparaTerreno() override;
  void LeeGeometria(const LeerBDL& bloque);
  void SumaResistencias();
  void CalculaConductanciaTerreno();
  float CalculaUTerreno() const;
  // The linear transmittance of the building's perimeter insulation as edge insulation
  // of a slab (W/mK, not above 0): a horizontal band of width D and resistance Ra.
  float PsiAislamientoPerimetral() const;
  // The film between the ground layer's far face and a boundary at the mean outdoor
  // temperature that gives the element, from the zone's air, the steady conductance H
  // of the ground (0: no steady flow).
  float PeliculaTerreno() const;
  // The ground's boundary temperature in the surface balance: the mean outdoor air of
  // the run at the outside surface `codigo`.
  float TemperaturaTerreno(int codigo) const;
  void CalculaFuncionesTransferencia();
  void CalculaResistenciaVapor();

  // ---- Element interface ----
  // The surface balance's constant term and outer face temperature are the one-dimensional
  // wall's, with this wall's series: a 0 there would tie the face to 0 °C and cut it off
  // from the zone's air.
  void DameMasaSuperficial(float*) override {}
  void DameUA(float* ua) override;
  void DameUATotal(float* ua, float hA, float hB) override;
  void DameUATotalB(float* ua, float hA, float hB) override;
  void CompruebaFactorTemperatura(float fRsiMinimo, float hA, float hB) override;
  void CompruebaCondensaciones(float fRsiMinimo, float hA, float hB, const float* tExterior,
                               const float* tInterior, const float* hrExterior,
                               const float* hrInterior) override;
  void DameCoeficientesFlujoZonal(float* c1, float* c2, float* c3, float* h1,
                                  float* h2) override;
  void ActualizaHistoriaZonal(float tA, float tB) override;
  // The zone face's steady response passes the ground's steady conductance H: from the
  // face, 1 / (A / H - Rsi) per m².
  bool SumasRespuestaUnitaria(int zona, double* s3, double* s4) const override;
  void CalculaRespuestaUnitaria(int zona, int horas, float* s1, float* s2, float* s3,
                                float* s4, const float* hcA, const float* hrA,
                                const float* hcB, const float* hrB) override;
  void AplicaRespuestaZona(int horas, int nDen, const float* den, int nNum, const float* num,
                           float x, int nNumB, const float* numB, float a, float b, float xB,
                           float fs, bool periodico) override;
  void AplicaExcitaciones(int horas, int zona, const SeriesCara& a, const SeriesCara& b,
                          int periodico) override;

  // ---- Fields ----
  unsigned char esMuro = 0, esTecho = 0, esSuelo = 0;  // the kind: exactly one set
  float areaBloque = 0.0f;       // AREA, m²
  float perimetroBloque = 0.0f;  // PERIMETRO, m
  float anchoAislamiento = 0.0f;        // D, m
  float resistenciaAislamiento = 0.0f;  // Ra, m²K/W
  float psiBorde = 0.0f;                // EDGE-INSU-TRANSM, W/mK
  float profundidad = 0.0f;             // z, m, never positive
  float altura = 0.0f;                  // h, m
  float nivelEspacio = 0.0f, alturaEspacio = 0.0f;
  float perimetro = 0.0f;               // P, m: contour lengths added by the building
  float longitudPorMuro = 0.0f;         // sum of each length times its wall's thickness, m²
  float espesorMuro = 0.0f;             // w, m: the walls' mean thickness along P
  bool conAislamientoPerimetral = false;  // D and Ra both given above 0
  float resistenciaPerimetral = 0.0f;   // what the insulation adds to the queries' layers, m²K/W
  float psiAislamiento = 0.0f;          // W/mK, the edge insulation's
  float lambda = 0.0f;                  // GROUND-K
  float rse = 0.0f, rsi = 0.0f;
  float resistenciaCapas = 0.0f;        // Rf, m²K/W: the construction's own layers
  float espesorCapas = 0.0f;            // m, the construction's own layers
  float espesorEquivalente = 0.0f;      // dt, m
  float area = 0.0f;                    // A, m²
  float dimensionCaracteristica = 0.0f; // B', m
  float conductanciaTerreno = 0.0f;     // H, W/K
  float Uc = 0.0f;                      // all layers, ground included, no films
  mutable int codigoTerreno = -1;       // the surface TemperaturaTerreno last averaged
  mutable float temperaturaTerreno = 0.0f;
  float flujoEstacionario = 0.0f;       // W/m², the steady part of the last whole-run flux

 private:
  void leeConstruccion(const LeerBDL& bloque, const LeerBDL& principal);
  void anadeAislamientoPerimetral();
  void insertaCapaTerreno();
  std::string malDefinido() const;
};

}  // namespace motor
