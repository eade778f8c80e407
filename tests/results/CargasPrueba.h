#pragma once
// Peak-load days of some zones in memory, laid out as the engine writes cargas.TV and
// cargas.TC, for the results readers' tests.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "results/ResEspacio.h"

namespace pruebas {

struct Cargas {
  using E = ResEspacio;
  explicit Cargas(int zonas) : v(size_t(zonas) * E::kDiasZona * E::kValoresDia, 0.0f) {}
  float& at(int zona, int dia, int fila, int hora) {
    return v[(size_t(zona) * E::kDiasZona + size_t(dia)) * E::kValoresDia + size_t(fila) * 24 + size_t(hora)];
  }
  // The same value in one row of every hour of a range of days.
  void Llena(int zona, int desde, int hasta, int fila, float valor) {
    for (int d = desde; d < hasta; ++d)
      for (int h = 0; h < 24; ++h) at(zona, d, fila, h) = valor;
  }
  // The bytes (little-endian 4-byte reals), cut to the first `bloques` day blocks when asked.
  std::string Bytes(size_t bloques = SIZE_MAX) const {
    std::string b;
    const size_t n = std::min(bloques * E::kValoresDia, v.size());
    for (size_t i = 0; i < n; ++i) {
      std::uint32_t u;
      std::memcpy(&u, &v[i], 4);
      for (int k = 0; k < 4; ++k) b += char(u >> (8 * k) & 0xff);
    }
    return b;
  }
  std::unique_ptr<std::istream> Flujo(size_t bloques = SIZE_MAX) const {
    return std::make_unique<std::istringstream>(Bytes(bloques), std::ios::binary);
  }
  std::filesystem::path Escribe(const std::string& nombre, size_t bloques = SIZE_MAX) const {
    const std::filesystem::path p = std::filesystem::path(SUITE_TEST_WORK) / nombre;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << Bytes(bloques);
    return p;
  }
  std::vector<float> v;
};

}  // namespace pruebas
