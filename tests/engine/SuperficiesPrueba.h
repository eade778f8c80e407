#pragma once
// Plane surfaces for the sky-patch and excitation tests, and an enclosure over them.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/PLinea.h"
#include "engine/PoliArea.h"
#include "engine/Recinto.h"

namespace pruebas {

inline std::unique_ptr<motor::PoliArea> superficie(const std::vector<motor::Punto>& v) {
  auto c = std::make_unique<motor::PLinea>(int(v.size()));
  for (size_t i = 0; i < v.size(); ++i) c->PonVertice(int(i), v[i]);
  auto p = std::make_unique<motor::PoliArea>(1);
  p->PonContorno(0, std::move(c));
  p->Prepara();
  return p;
}

// 1 × 1 m facing up.
inline std::unique_ptr<motor::PoliArea> horizontal() { return superficie({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}); }
// 1 × 1 m in the plane y = y0 facing south (normal -y), or north.
inline std::unique_ptr<motor::PoliArea> muroSur(float y0 = 0) {
  return superficie({{0, y0, 0}, {1, y0, 0}, {1, y0, 1}, {0, y0, 1}});
}
inline std::unique_ptr<motor::PoliArea> muroNorte(float y0 = 0) {
  return superficie({{1, y0, 0}, {0, y0, 0}, {0, y0, 1}, {1, y0, 1}});
}
// 1 × 1 m facing south, tilted by `grados` from the horizontal.
inline std::unique_ptr<motor::PoliArea> inclinada(double grados) {
  const float c = float(std::cos(grados * M_PI / 180)), s = float(std::sin(grados * M_PI / 180));
  return superficie({{0, 0, 0}, {1, 0, 0}, {1, c, s}, {0, c, s}});
}
// A 100 × 100 m plane at height z facing down.
inline std::unique_ptr<motor::PoliArea> techo(float z) {
  return superficie({{-50, -50, z}, {-50, 50, z}, {50, 50, z}, {50, -50, z}});
}
// A 200 × 200 m plane at y = y0 facing north, standing in front of a south wall.
inline std::unique_ptr<motor::PoliArea> pantallaSur(float y0) {
  return superficie({{100, y0, -100}, {-100, y0, -100}, {-100, y0, 100}, {100, y0, 100}});
}

struct Escena {
  std::vector<std::unique_ptr<motor::PoliArea>> superficies;
  std::unique_ptr<motor::Recinto> recinto;
  Escena& con(std::unique_ptr<motor::PoliArea> s) {
    superficies.push_back(std::move(s));
    return *this;
  }
  motor::Recinto* monta() {
    recinto = std::make_unique<motor::Recinto>(int(superficies.size()));
    for (size_t i = 0; i < superficies.size(); ++i) recinto->PonSuperficie(int(i), superficies[i].get());
    return recinto.get();
  }
};

}  // namespace pruebas
