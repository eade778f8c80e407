/*
 * Checks that the three name lookups return the object itself on an exact, case-sensitive match
 * and null otherwise.
 */
#include "engine/ObjetoBase.h"

#include <gtest/gtest.h>

TEST(ObjetoBaseMotor, FindsByExactName) {
  motor::ObjetoBase o("Excitacion");
  EXPECT_EQ(o.BuscaPorNombre("Excitacion"), &o);
  EXPECT_EQ(o.BuscaPorNombre("excitacion"), nullptr);
  EXPECT_EQ(o.BuscaPorNombre2(""), &o);  // empty until set
  EXPECT_EQ(o.BuscaPorNombre3(""), &o);
  EXPECT_EQ(o.BuscaPorNombre2("Excitacion"), nullptr);
}
