#pragma once
// The solar distribution inside one space. The ray method samples every surface on a
// grid of points and sends rays toward fixed sun positions of representative days and
// toward fixed sample directions of the surface's hemisphere, following transmission
// through transparent surfaces and diffuse reflection; the results are stored with the
// surface's property object and interpolated hour by hour. The simplified method treats
// the room as a box and shares the entering sun with built-in coefficients and an
// inter-reflection balance.
#include <array>
#include <vector>

#include "engine/Punto.h"

namespace motor {

class Recinto;
class Superficie;
struct Rayo;

// y1 + (y2 - y1)(x - x1) / (x2 - x1); y1 when x1 = x2.
float InterpolaLineal(float x1, float y1, float x2, float y2, float x);
// Over a 2 × 2 cell: first along y at the rows x1 and x2, then along x.
float InterpolaBilineal(float x1, float x2, float y1, float y2, float v11, float v12, float v21, float v22, float x,
                        float y);

class Radiacion {
 public:
  // nSol is rounded down to a multiple of nDias and written back.
  Radiacion(int nA, int nB, int nDias, int* nSol, float latitud);
  ~Radiacion();

  Radiacion(const Radiacion&) = delete;
  Radiacion& operator=(const Radiacion&) = delete;

  void TrazaSuperficie(Superficie* superficie, Recinto* recintoA, Recinto* recintoB, Recinto* recintoC,
                       int profundidadMaxima);
  // mes and dia 1-based, hora the solar hour (hour of the day + 0.5).
  void RadiacionHoraria(Superficie* superficie, int mes, int dia, float hora, float directaHorizontal,
                        float difusaHorizontal, float* directa, float* directaReflejada, float* difusa,
                        float* difusaReflejada);

  // ---- Simplified distribution over a box ----
  // Seasonal sums of one window orientation (kWh, times the window area; diffuse × 0.5).
  struct SumasOrientacion {
    float directaInvierno = 0.0f, directaVerano = 0.0f, difusaInvierno = 0.0f, difusaVerano = 0.0f;
  };
  // salida[0] heating, salida[1] cooling, n = nOr + 6 (+1 when x > 0) shares each;
  // temporada 0 heating, 1 cooling, 2 both. areas becomes the net areas.
  void ReparteSimplificado(std::vector<float> salida[2], const SumasOrientacion* registros, std::vector<float>& areas,
                           const float* relaciones, const float* azimutes, const float* reflectancias,
                           const float* transmitancias, int temporada, int nOr, float x);
  void CalculaFraccionesDirecta(int temporada, int nOr, const float* azimutes, const float* relaciones, float areaSuelo);
  void ReparteDirecta(int temporada, const SumasOrientacion* registros, const std::vector<float>& areas,
                      const float* azimutes, const float* transmitancias, int nOr, float x);
  void ReparteDifusa(const SumasOrientacion* registros, std::vector<float>& areas, const float* azimutes,
                     const float* transmitancias, int nOr, float x);
  void ResuelveInterreflexiones(int temporada, std::vector<float>& salida, const SumasOrientacion* registros,
                                const std::vector<float>& areas, const float* reflectancias,
                                const float* transmitancias, int nOr);

  // Sample directions (altitude, azimuth) of an even-probability split of a perfectly
  // diffuse hemisphere: the pole, then rings of sectors as the property objects lay out
  // their patches, each at the altitude where sin²(altitude) is (N - a) / N.
  static std::vector<std::array<float, 2>> DireccionesDifusas(int n);

  // ---- Internal steps of the ray method ----
  void EligeDias();
  static void DiaAFecha(int j, int* mes, int* dia);
  void CalculaDireccionesSol();
  void VectorSol(int indice, float p, float q, float r);
  struct Impacto {
    Superficie* superficie = nullptr;  // null: the sky
    Punto punto;
    int indice = -1;
  };
  Impacto Intersecta(const Rayo& rayo) const;
  static bool EsCielo(const Impacto& i) { return i.indice == -1; }
  bool RayoHacia(Superficie* superficie, const Punto& punto, const Punto& s, Rayo& rayo, float* coseno) const;
  bool RayoMuestra(Superficie* superficie, const Punto& punto, int conjunto, int k, Rayo& rayo) const;
  float FactorDirecto(Superficie* superficie, const Punto& s) const;
  bool Transmite(float tau, Superficie* superficie, const Punto& punto, const Punto& s, float peso,
                 float* resultado) const;
  Superficie* TransmiteYRefleja(float tau, Superficie* superficie, const Punto& punto, Punto* puntoFinal,
                                const Punto& s, float peso, float* resultado, int profundidad, int c, float d,
                                int* indice, int profundidadMaxima);
  void ReflexionDifusa(Superficie* superficie, const Punto& punto, float peso, int profundidad, int c, float d,
                       int profundidadMaxima);
  void TrazaPunto(Superficie* superficie, const Punto& punto, int profundidadMaxima);
  float DameTransmitancia(Superficie* superficie, float coseno = 1.0f) const;
  float DameReflectancia(Superficie* superficie, float coseno = 1.0f) const;

  // Construction parameters.
  int nA, nB, nDias, nSol, nHoras;
  float latitud;

  // Sample directions (altitude, azimuth in degrees), filled before any tracing.
  std::vector<std::array<float, 2>> direccionesA, direccionesB;

  std::vector<int> diaRepresentativo;       // 0-based day of the year
  std::vector<float> posicionNormalizada;   // 0 on 21 December, 1 on 21 June
  std::vector<Punto> sol;                   // d × nHoras + h

  // Working results of one sample point.
  float cielo = 0.0f, difusaReflejada = 0.0f;
  std::vector<float> directa, directaReflejada;

  // Working state of the simplified distribution, per season (0 heating, 1 cooling).
  std::array<std::array<float, 4>, 2> fA{}, fB{}, fC{}, fR{};
  std::vector<std::vector<float>> F;
  std::array<std::vector<float>, 2> E, Dd;

 private:
  float alturaMediodia(int mes, int dia) const;

  Recinto* recintoA = nullptr;
  Recinto* recintoB = nullptr;
  Recinto* recintoC = nullptr;
  int nSupA = 0, nSupB = 0, nSupC = 0;
};

}  // namespace motor
