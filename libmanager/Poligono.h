#pragma once
// The manager's named plan polygon (kind 9): vertex pairs in metres, its POLYGON block.
#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

namespace kalp {

class Poligono : public ObjetoBase {
 public:
  static constexpr int kTipo = 9;
  explicit Poligono(std::string nombre);

  void LeeBDL(LeerBDL& lector) override;
  // Nothing, and message 9 with the name, below three vertices.
  void EscribeBDL(std::ostream& salida) override;

  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;  // "Nombre", "Numero puntos"
  void DamePropiedad(const std::string& propiedad, int& valor) override;          // "Numero puntos"
  void DameVertices(const std::string& propiedad, TablaVertices& vertices) override;

  // 0 <= i < count is the caller's duty.
  float DameX(int i) const { return vertices_[static_cast<size_t>(i)][0]; }
  float DameY(int i) const { return vertices_[static_cast<size_t>(i)][1]; }
  void DameVertice(int i, float& x, float& y) const;
  int DameNumeroVertices() const { return static_cast<int>(vertices_.size()); }
  // Tests and the placement code build polygons without a block.
  void PonVertices(const std::vector<std::array<float, 2>>& v) { vertices_ = v; }

 private:
  std::vector<std::array<float, 2>> vertices_;
};

}  // namespace kalp
