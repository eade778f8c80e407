/*
 * Checks the running maxima and minima that MaxMin keeps in one shared instance. Actualiza widens
 * the range its key names, and Libera discards the instance so that the next DameInstancia starts
 * from zeros. The tests release it before and after use, since values would otherwise pass from
 * one to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "results/MaxMin.h"

namespace {

// Lists the fields so that a test can check them all at once; a field left out here would escape
// the checks below.
std::vector<float> Campos(const MaxMin& m) {
  return {m.maxEspHInv, m.maxEspHVer, m.minEspHInv, m.minEspHVer, m.maxEspMInv,
          m.maxEspMVer, m.minEspMInv, m.minEspMVer, m.maxEdiInv,  m.minEdiInv,
          m.maxEdiVer,  m.minEdiVer,  m.maxTemp,    m.minTemp};
}

struct Caso {
  const char* clave;
  float MaxMin::*maximo;
  float MaxMin::*minimo;
};

}  // namespace

TEST(MaxMin, FreshInstanceReadsZeroAndReleaseStartsAgainFromZero) {
  MaxMin::Libera();
  for (float v : Campos(*MaxMin::DameInstancia())) EXPECT_EQ(v, 0.0f);
  MaxMin* m = MaxMin::DameInstancia();
  m->Actualiza("Temp", 55);
  m->maxEdiInv = 100;
  EXPECT_EQ(MaxMin::DameInstancia(), m);  // one instance per process
  MaxMin::Libera();
  for (float v : Campos(*MaxMin::DameInstancia())) EXPECT_EQ(v, 0.0f);
  MaxMin::Libera();
}

TEST(MaxMin, EachKeyWidensOnlyItsOwnCategoryAndEveryRangeHoldsZero) {
  const Caso casos[] = {
      {"EspMInv", &MaxMin::maxEspMInv, &MaxMin::minEspMInv},
      {"EspMVer", &MaxMin::maxEspMVer, &MaxMin::minEspMVer},
      {"EspHInv", &MaxMin::maxEspHInv, &MaxMin::minEspHInv},
      {"EspHVer", &MaxMin::maxEspHVer, &MaxMin::minEspHVer},
      {"EdiInv", &MaxMin::maxEdiInv, &MaxMin::minEdiInv},
      {"EdiVer", &MaxMin::maxEdiVer, &MaxMin::minEdiVer},
      {"Temp", &MaxMin::maxTemp, &MaxMin::minTemp},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    MaxMin::Libera();
    MaxMin* m = MaxMin::DameInstancia();
    m->Actualiza(c.clave, -12.5f);
    // -3 lies inside the range from -12.5 to 0, so it must not narrow the minimum.
    m->Actualiza(c.clave, -3.0f);
    EXPECT_EQ(m->*c.maximo, 0.0f);  // only negative values: the maximum stays 0
    EXPECT_EQ(m->*c.minimo, -12.5f);
    m->Actualiza(c.clave, 7.0f);
    EXPECT_EQ(m->*c.maximo, 7.0f);
    EXPECT_EQ(m->*c.minimo, -12.5f);
    int cambiados = 0;
    for (float v : Campos(*m)) cambiados += v != 0.0f;
    // Just the 7 and the -12.5 differ from zero, so no other category has moved.
    EXPECT_EQ(cambiados, 2);
  }
  MaxMin::Libera();
}

TEST(MaxMin, KeysAreComparedExactly) {
  MaxMin::Libera();
  MaxMin* m = MaxMin::DameInstancia();
  // -40 would lower a minimum if any of these keys matched, even the one with a trailing blank.
  for (const char* clave : {"espminv", "ESPMINV", "EspMInv ", "", "Edificio"}) m->Actualiza(clave, -40);
  for (float v : Campos(*m)) EXPECT_EQ(v, 0.0f);
  MaxMin::Libera();
}
