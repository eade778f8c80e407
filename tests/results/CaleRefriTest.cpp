// The regional systems catalogue read from the library's defaults file.
#include "results/CaleRefri.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EntornoResultados.h"
#include "core/Texto1252.h"

namespace {

// Each test builds its own file under librerias and only then asks for the catalogue, because the
// first DameInstancia is the call that reads it; a file added later would go unseen.
class CaleRefriTest : public EntornoResultados {
 protected:
  void instala() {
    std::filesystem::copy_file(std::string(SUITE_TEST_FIXTURES) + "/Defectos.inp", dir_ + "librerias/Defectos.inp");
  }
};

TEST_F(CaleRefriTest, ListsValuesAndTheChosenSystems) {
  instala();
  CaleRefri* c = CaleRefri::DameInstancia();
  EXPECT_EQ(c, CaleRefri::DameInstancia());
  EXPECT_EQ(c->nombre, "CaleRefri");
  int n = 0;
  // The type of the second argument selects the answer: an int gets the number of systems, a
  // string the chosen system, a float the value that belongs to that choice.
  c->DamePropiedad("Calefacción", n);
  EXPECT_EQ(n, 2);
  c->DamePropiedad("Refrigeración", n);
  EXPECT_EQ(n, 3);
  ListaCadenas l;
  c->DameLista("CombustibleR", l);
  EXPECT_EQ(l.size(), 3u);
  l.clear();
  c->DameLista("Calefacción", l);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(texto1252::aUtf8(l[0]), "Caldera de gasóleo");

  std::string s;
  c->DamePropiedad("Calefacción", s);
  EXPECT_EQ(s, "Ninguna");
  float v = 0;
  // With nothing chosen the three factors read 1.0, so multiplying or dividing by them changes
  // nothing.
  for (const char* p : {"RendimientoC", "RendimientoR", "Poder calorífico"}) {
    c->DamePropiedad(p, v);
    EXPECT_FLOAT_EQ(v, 1.0f) << p;
  }
  // The choice is matched without regard to case. This is the second heating system, so its
  // efficiency is the second of {0.85, 0.92}.
  c->PonPropiedad("Calefacción", "CALDERA DE GAS NATURAL");
  c->PonPropiedad("Refrigeración", "Split");
  c->DamePropiedad("RendimientoC", v);
  EXPECT_FLOAT_EQ(v, 0.92f);
  c->DamePropiedad("RendimientoR", v);
  EXPECT_FLOAT_EQ(v, 2.2f);
  // One calorific value for two systems: the missing one takes 1.0.
  c->DamePropiedad("Poder calorífico", v);
  EXPECT_FLOAT_EQ(v, 1.0f);

  // Three efficiencies for two heating systems: the third is not kept.
  std::vector<float> valores;
  c->DamePropiedadIndice("RendimientoC", valores);
  EXPECT_EQ(valores, (std::vector<float>{0.85f, 0.92f}));
  c->DamePropiedadIndice("Poder calorífico", valores);
  EXPECT_EQ(valores, (std::vector<float>{10.0f, 1.0f}));
}

// A long catalogue is read whole: no system beyond the hundredth is lost.
TEST_F(CaleRefriTest, MoreThanAHundredSystems) {
  std::string nombres, valores;
  for (int i = 0; i < 120; ++i) {
    nombres += (i ? ", \"S" : "\"S") + std::to_string(i) + "\"";
    valores += (i ? ", " : "") + std::to_string(i);
  }
  // Each value equals the number in its system's name, so reading 119 for S119 shows that names
  // and values stay aligned to the end.
  std::ofstream(dir_ + "librerias/defectos.inp") << "SISTEMAS-CALEFACCION = ( " << nombres
                                                  << " )\nRENDIMIENTOS-CALEFACCION = ( " << valores << " )\n";
  CaleRefri* c = CaleRefri::DameInstancia();
  EXPECT_EQ(c->nSistemasCalefaccion, 120);
  c->PonPropiedad("Calefacción", "s119");
  float v = 0;
  c->DamePropiedad("RendimientoC", v);
  EXPECT_FLOAT_EQ(v, 119.0f);
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

TEST_F(CaleRefriTest, MissingFileShowsTheLibraryMessage) {
  CaleRefri* c = CaleRefri::DameInstancia();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find("Libreria"), std::string::npos);
  // Starting from -1 shows that the call really writes the 0 of an empty catalogue.
  int n = -1;
  c->DamePropiedad("Calefacción", n);
  EXPECT_EQ(n, 0);
}

}  // namespace
