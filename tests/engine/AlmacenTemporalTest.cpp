#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "TerminaMotor.h"
#include "engine/AlmacenTemporal.h"

namespace fs = std::filesystem;
using motor::AlmacenTemporal;

TEST(AlmacenTemporal, GuardaLeeYCambiaEnSuSitioSinDejarFichero) {
  const fs::path carpeta = fs::temp_directory_path() / "almacen-temporal-prueba";
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  {
    AlmacenTemporal a(carpeta.string());
    const std::vector<float> x{1.0f, -0.0f, 3.5f}, y(1000, 2.0f);
    const auto lx = a.Guarda(x.data(), x.size() * sizeof(float));
    const auto ly = a.Guarda(y.data(), y.size() * sizeof(float));
    EXPECT_EQ(ly, lx + std::int64_t(x.size() * sizeof(float)));
    const float nuevo = 9.0f;
    a.Escribe(ly + 4 * 999, &nuevo, sizeof nuevo);
    std::vector<float> lx2(3), ly2(1000);
    a.Lee(lx, lx2.data(), 12);
    a.Lee(ly, ly2.data(), 4000);
    EXPECT_EQ(lx2, x);
    EXPECT_EQ(ly2[998], 2.0f);
    EXPECT_EQ(ly2[999], 9.0f);
    // Past what was written there is nothing to read: the run ends saying so.
    EXPECT_TERMINA(a.Lee(ly + 4000, ly2.data(), 4), 3, "no se puede leer");
    EXPECT_TRUE(fs::is_empty(carpeta));
  }
  fs::remove_all(carpeta);
  EXPECT_TERMINA(AlmacenTemporal(carpeta.string()), 3, "El fichero temporal de la carpeta " + carpeta.string());
}

// Appends wait in a block before they reach the file: a series that straddles the block's
// edge, or lies wholly in the file or wholly in the block in hand, reads back and changes
// in place the same.
TEST(AlmacenTemporal, LoQueCruzaElBloqueSeLeeYSeCambiaIgual) {
  const fs::path carpeta = fs::temp_directory_path() / "almacen-temporal-bloque";
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  {
    AlmacenTemporal a(carpeta.string());
    const size_t bloque = AlmacenTemporal::kBloque / sizeof(std::uint32_t);
    std::vector<std::uint32_t> x(bloque + bloque / 2 + 3);
    for (size_t i = 0; i < x.size(); ++i) x[i] = std::uint32_t(i * 2654435761u);
    const std::vector<std::uint32_t> corta{7u, 8u, 9u};
    const auto lc = a.Guarda(corta.data(), 12);
    const auto lx = a.Guarda(x.data(), x.size() * 4);
    EXPECT_EQ(lx, 12);
    std::vector<std::uint32_t> y(x.size());
    a.Lee(lx, y.data(), y.size() * 4);
    EXPECT_EQ(y, x);
    // Four values each side of the block's edge, changed and read again.
    const size_t borde = (AlmacenTemporal::kBloque - 12) / 4;
    const std::vector<std::uint32_t> nuevos(8, 5u);
    a.Escribe(lx + std::int64_t(4 * (borde - 4)), nuevos.data(), 32);
    std::copy(nuevos.begin(), nuevos.end(), x.begin() + std::ptrdiff_t(borde - 4));
    a.Lee(lx, y.data(), y.size() * 4);
    EXPECT_EQ(y, x);
    std::vector<std::uint32_t> c(3);
    a.Lee(lc, c.data(), 12);
    EXPECT_EQ(c, corta);
    EXPECT_TERMINA(a.Lee(lx + std::int64_t(x.size() * 4) - 4, c.data(), 8), 3, "no se puede leer");
  }
  fs::remove_all(carpeta);
}
