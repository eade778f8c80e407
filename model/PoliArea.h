#pragma once
#include <optional>
#include <vector>

#include "model/Punto3D.h"
#include "model/Rayo.h"
#include "model/Superficie.h"

class PLinea;

// A planar polygon: contour 0 is the outer outline, contours 1 and up are holes.
// The polygon does not own its contours; whoever built them frees them after it.
// Fill the contours, call Calcula or CalculaBuscandoVertice, then query.
class PoliArea : public Superficie {
 public:
  explicit PoliArea(int nContornos);
  ~PoliArea() override;
  PoliArea(const PoliArea&) = delete;
  PoliArea& operator=(const PoliArea&) = delete;

  int DameNumeroContornos() const { return static_cast<int>(contornos_.size()); }
  void PonContorno(int i, PLinea* contorno);
  PLinea* DameContorno(int i) const;

  // Superficie
  int IntersecaRayoDentro(const Rayo& rayo, Punto3D& punto, float& t) const override;
  // Frame from the first side and the last vertex; 0 when they are collinear.
  int Calcula() override;
  Punto3D AGlobal(const Punto3D& v) const override;
  Punto3D DameNormal() const override { return normal_; }
  void DimensionaMalla(double densidad, int& nU, int& nV) const override;
  std::optional<Punto3D> DamePuntoMalla(int i, int nV, int j, int nU) const override;
  // Area of contour 0 less the holes.
  double DameArea() const override;
  // Mean of the first four vertices of contour 0 (of all of them when it has fewer).
  Punto3D DameCentro() const override;

  // As Calcula, but looks back along the outline for a vertex that is not
  // collinear with the first side.
  int CalculaBuscandoVertice();

  // 1 in or on contour 0 and strictly inside no hole.
  int ContienePunto(const Punto3D& p) const;
  // With estricto, a point on a vertex or a side of contour 0 is outside.
  int ContienePuntoEstricto(const Punto3D& p, bool estricto) const;

  // The contour operations on contour 0 with the polygon's normal.
  int LocalizaPuntoConLado(const Punto3D& p, int& lado) const;
  int LocalizaPuntoSinLado(const Punto3D& p) const;
  int BuscaLado(const Punto3D& p, int& lado) const;
  bool SeAutoIntersecta() const;

  // The hit point of the ray with the plane, or none.
  std::optional<Punto3D> IntersecaRayo(const Rayo& rayo, float& t) const;

  const Punto3D& DameOrigen() const { return origen_; }
  const Punto3D& DameEjeU() const { return ejeU_; }
  const Punto3D& DameEjeV() const { return ejeV_; }
  float DameUMin() const { return uMin_; }
  float DameVMin() const { return vMin_; }
  float DameUMax() const { return uMax_; }
  float DameVMax() const { return vMax_; }

 private:
  int CalculaMarco(bool buscandoVertice);

  std::vector<PLinea*> contornos_;
  Punto3D origen_;
  Punto3D normal_;
  Punto3D ejeU_;
  Punto3D ejeV_;
  float uMin_ = 0.0f;
  float vMin_ = 0.0f;
  float uMax_ = 0.0f;
  float vMax_ = 0.0f;
};
