#include <gtest/gtest.h>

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
