// The program as the user starts it: no arguments, from its own folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Procesos.h"

TEST(Tolvane, ArrancaSinArgumentosYSinPantallaTermina) {
  const std::filesystem::path dir = std::filesystem::path(SUITE_TEST_WORK) / "tolvane";
  std::filesystem::create_directories(dir);
  // Without a display nobody can use the window: the program opens it and ends. The build
  // tree's installation keeps the user's folders in the scratch folder.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("XDG_DATA_HOME", (dir / "datos").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
  EXPECT_EQ(procesos::EjecutaYEspera(TOLVANE_EXE, {}, dir.string()), 0);
}
