#pragma once
// Which part of one surface sees the sky in each direction of its hemisphere: a grid of
// patch directions (altitude rows above the surface plane, azimuth columns around the
// normal), each holding the fraction of sample points on the surface whose ray meets
// no surface of the obstructing enclosure. From it: sunlit fractions for a sun
// position, tables of them, and for a window the refinement by its own devices.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/Punto.h"

namespace motor {

class Directorios;
class IndiceRecinto;
class Recinto;
class Superficie;

class Mattrix {
 public:
  // Window record: width, height, OVERHANG-A, OVERHANG-B, OVERHANG-D, OVERHANG-ANGLE,
  // OVERHANG-W, LEFT-FIN-A, LEFT-FIN-B, LEFT-FIN-D, LEFT-FIN-H, RIGHT-FIN-A,
  // RIGHT-FIN-B, RIGHT-FIN-D, RIGHT-FIN-H, SETBACK.
  using RegistroVentana = std::array<float, 16>;

  Mattrix();
  virtual ~Mattrix();

  void PonRecinto(Recinto* r) { recinto = r; }
  // An index of the same enclosure: the rays try only the surfaces near their path.
  void PonIndice(const IndiceRecinto* i) { indice = i; }

  // 9 × 9 sample grid; a surface with no sample point on it gets 0 everywhere.
  void CalculaMatriz(int nAltura, int nAzimut, int superficie);
  // nPuntos × nPuntos sample grid; no sample point gives 1 everywhere.
  void CalculaMatrizPuntos(int nAltura, int nAzimut, int superficie, int nPuntos);

  // Global direction of patch (fila, columna) of the surface.
  void DireccionParche(Punto& d, int fila, int columna, int superficie) const;
  // Visible fraction for a global direction (azimuth from south, west positive, and
  // altitude, degrees).
  float Interpola(float azimut, float altura, int superficie) const;
  // tabla[j + nAlt × i]: Interpola at azimuth 360/(nAz-1) × i, altitude 90/(nAlt-1) × j.
  void TablaSoleada(std::vector<float>& tabla, int nAz, int nAlt, int superficie) const;
  // The same table weighted by |e_k · n| for the axes x, y, z.
  void TablasComponentes(std::array<std::vector<float>, 3>& tablas, int nAz, int nAlt, int superficie) const;
  // Replaces every fully visible patch by the sunlit fraction under the window's own
  // devices; salida receives the refined matrix as a sunlit table (as TablaSoleada with
  // nAzimut × nAltura values).
  void AplicaProtecciones(std::vector<float>& salida, int superficie, const RegistroVentana& ventana);
  float FraccionProtecciones(const float* parametros, int fila, int columna, int superficie) const;

  int DameNAltura() const { return nAltura; }
  int DameNAzimut() const { return nAzimut; }
  float Valor(int fila, int columna) const { return matriz[static_cast<std::size_t>(columna + fila * nAzimut)]; }
  const std::vector<Punto>& DamePuntos() const { return puntos; }

 private:
  void LlenaMatriz(int superficie);
  void LlenaMatrizPuntos(int superficie, int nPuntos);
  void llena(int superficie, int n, float sinPuntos);
  Superficie& superficieDe(int indice) const;

  std::vector<float> matriz;  // nAltura × nAzimut, row-major by altitude row
  int nAltura = 0;
  int nAzimut = 0;
  Recinto* recinto = nullptr;
  const IndiceRecinto* indice = nullptr;
  Directorios* directorios = nullptr;
  std::vector<Punto> puntos;
};

}  // namespace motor
