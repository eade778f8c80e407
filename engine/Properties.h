#pragma once
// Air properties of the zonal air model and the natural-convection correlations of its
// cell walls. Temperatures in kelvin; single precision with the exponents as written.
namespace motor {

class Properties {
 public:
  Properties() = default;

  // The fixed air values below.
  void Inicia();

  float Densidad(float t) const;                        // kg/m³, ideal gas
  float PresionRelativa(float t, float densidad) const;  // Pa, relative to 101325
  // Horizontal face: 0 Up, 1 Down.
  float CoeficienteHorizontal(int cara, float tCelda, float tSuperficie, float longitud) const;
  // Vertical face (Churchill and Chu).
  float CoeficienteVertical(float tCelda, float tSuperficie, float altura) const;
  float ConveccionHorizontal(int cara, float tAire, float tSuperficie, float longitud) const {
    return CoeficienteHorizontal(cara, tAire, tSuperficie, longitud);
  }
  float ConveccionVertical(float tAire, float tSuperficie, float altura) const {
    return CoeficienteVertical(tAire, tSuperficie, altura);
  }

  void PonDensidad(float v) { densidad = v; }
  void PonConductividad(float v) { conductividad = v; }
  void PonViscosidadDinamica(float v) { viscosidadDinamica = v; }
  void PonViscosidadCinematica(float v) { viscosidadCinematica = v; }
  void PonDifusividad(float v) { difusividad = v; }
  void PonCalorEspecifico(float v) { calorEspecifico = v; }
  void PonPrandtl(float v) { prandtl = v; }

  float densidad = 0.0f;              // kg/m³
  float conductividad = 0.0f;         // W/(m K)
  float viscosidadDinamica = 0.0f;    // Pa s
  float viscosidadCinematica = 0.0f;  // m²/s
  float difusividad = 0.0f;           // m²/s
  float calorEspecifico = 0.0f;       // J/(kg K)
  float prandtl = 0.0f;

 private:
  float rayleigh(float tCelda, float tSuperficie, float l) const;
};

}  // namespace motor
