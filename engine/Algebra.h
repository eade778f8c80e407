#pragma once
// Vector geometry and dense linear systems of the zonal air model. No state: every cell,
// the mesh and the model own one. Vectors are arrays of 4-byte reals.
namespace motor {

class Algebra {
 public:
  static constexpr float kPi = 3.1416f;  // the zonal model's pi

  void Ordena(float* v, int n) const;
  bool VectoresIguales(const float* a, const float* b, int n) const;
  bool MatricesIguales(float* const* a, float* const* b, int filas, int columnas) const;
  float Norma(const float* v, int n) const;
  void Resta(float* salida, const float* a, const float* b, int n) const;
  void Vectorial(float* salida, const float* a, const float* b) const;
  // Angle in the xy plane between a and b, radians.
  float Angulo2D(const float* a, const float* b) const;
  // Quadrilateral whose diagonal is p0-p3 (p1 and p2 on either side of it).
  float AreaCuadrilatero(const float* p0, const float* p1, const float* p2, const float* p3) const;
  float PerimetroCuadrilatero(const float* p0, const float* p1, const float* p2, const float* p3) const;
  float AreaTroncoCono(float r1, float r2, float longitud) const;
  // Crossing of lines a1-a2 and b1-b2 in the xz plane; y is a1's.
  void InterseccionRectas(float* salida, const float* a1, const float* a2, const float* b1,
                          const float* b2) const;
  // Centroid, (0, 0, 0) when the triangle is degenerate.
  void CentroTriangulo(float* salida, const float* p0, const float* p1, const float* p2) const;
  // Solves a x = b by LU with partial pivoting in double precision. A singular or
  // non-finite system ends the run (exit code 3): the model never goes on with NaN.
  void ResuelveSistema(float* x, int n, float* const* a, const float* b) const;
  void Resuelve(float* x, int n, float* const* a, const float* b) const { ResuelveSistema(x, n, a, b); }
  // As ResuelveSistema, but answers false (x untouched) instead of ending the run.
  bool ResuelveSiRegular(float* x, int n, float* const* a, const float* b) const;
  // The least-squares solution of least norm, for systems that fix their unknowns only
  // up to a constant; a non-finite result ends the run.
  void ResuelveMinimaNorma(float* x, int n, float* const* a, const float* b) const;
};

}  // namespace motor
