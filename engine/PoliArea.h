#pragma once
// The planar outline of a wall, window, roof, floor, shade or virtual surface: area,
// perimeter, local frame, point location, ray crossing and sample grid.
#include <memory>
#include <vector>

#include "engine/PLinea.h"
#include "engine/Superficie.h"

namespace motor {

class PoliArea : public Superficie {
 public:
  explicit PoliArea(int numContornos);
  ~PoliArea() override;

  // Contour 0 is the outline, the others are holes.
  void PonContorno(int k, std::unique_ptr<PLinea> contorno);
  int NumeroContornos() const { return static_cast<int>(contornos.size()); }

  // The record of the element or surface this polygon outlines; never used here.
  void PonPropietario(void* p) { propietario = p; }
  void* DamePropietario() const { return propietario; }

  bool Intersecta(const Rayo& rayo, Punto& punto, float& distancia) const override;
  bool Prepara() override;
  void AGlobales(Punto& global, const Punto& local) const override;
  void DameNormal(Punto& normal) const override;
  std::optional<Punto> AGlobalesNueva(const Punto& local) const override;
  std::optional<Punto> DameNormalNueva() const override;
  std::optional<Punto> PuntoMallaNuevo(int i, int ni, int j, int nj) const override;
  void DivideMalla(float celdas, int& nu, int& nv) const override;
  bool PuntoMalla(Punto& punto, int i, int ni, int j, int nj) const override;
  float Area() const override;
  void Centro(Punto& centro) const override;
  const PLinea* DameContorno(int k) const override;
  virtual float Perimetro() const;

  const Punto& DameOrigen() const { return p0; }
  const Punto& DameEje1() const { return e1; }
  const Punto& DameEje2() const { return e2; }
  float DameUMin() const { return umin; }
  float DameVMin() const { return vmin; }
  float DameUMax() const { return umax; }
  float DameVMax() const { return vmax; }

 private:
  float AreaConSigno() const;
  void CompruebaPlano() const;
  void Valida() const;
  void Limites();
  bool Contiene(const Punto& p) const;
  Punto puntoMalla(int i, int ni, int j, int nj) const;

  void* propietario = nullptr;
  std::vector<std::unique_ptr<PLinea>> contornos;
  Punto p0, n, e1, e2;
  float umin = 0.0f, vmin = 0.0f, umax = 0.0f, vmax = 0.0f;
};

}  // namespace motor
