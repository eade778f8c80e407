// The readers of the thermal-bridge types, the thermal bridges and the partitions: the
// shipped types file, counts that disagree with the records, long texts and files too
// short to hold what they announce.
#include "view3d/LecturaMarcadores.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace marcadores;

namespace {

TiposPuente tipos(const std::string& texto) {
  std::istringstream e(texto);
  return LeeTiposPuente(e);
}

}  // namespace

TEST(LecturaMarcadores, TheShippedTypesNameTheNineCategoriesInMenuOrder) {
  std::ifstream f(std::string(SUITE_DATA_DIR) + "/librerias/TPUENTES.DAT");
  ASSERT_TRUE(f) << "librerias/TPUENTES.DAT";
  const TiposPuente t = LeeTiposPuente(f);
  const std::vector<std::string> nueve{"OTROS",
                                       "HUECO_VENTANA",
                                       "FRENTE_FORJADO",
                                       "UNION_CUBIERTA",
                                       "PILAR",
                                       "UNION_T_CERRAMIENTO",
                                       "ESQUINA_CONVEXA_FORJADO",
                                       "ESQUINA_CONVEXA_CERRAMIENTO",
                                       "ESQUINA_CONCAVA_CERRAMIENTO"};
  EXPECT_EQ(t.nombres, nueve);
  EXPECT_EQ(t.descripciones[2], "Frente de forjado") << "no line end kept";
  EXPECT_EQ(t.otros, (std::vector<std::string>{"UNION_SOLERA", "CAJA_PERSIANA", "ALFEIZAR"}));
}

TEST(LecturaMarcadores, TypesKeepSpacesAndLongNamesAndStopWhereTheFileEnds) {
  const std::string largo(70, 'N');
  // Blank lines after a count are skipped; a name keeps its spaces.
  TiposPuente t = tipos("cabecera\n3\n\n\nsalto\n1\nsalto\nFRENTE FORJADO *Frente\n" + largo + "*" + largo +
                        "\nSIN_ESTRELLA\nsalto\nRARO\n");
  ASSERT_EQ(t.nombres.size(), 3u);
  EXPECT_EQ(t.nombres[0], "FRENTE FORJADO ");
  EXPECT_EQ(t.descripciones[0], "Frente");
  EXPECT_EQ(t.nombres[1], largo);
  EXPECT_EQ(t.descripciones[1], largo);
  EXPECT_EQ(t.nombres[2], "SIN_ESTRELLA");
  EXPECT_EQ(t.descripciones[2], "");
  EXPECT_EQ(t.otros, std::vector<std::string>{"RARO"});

  // Announces four, holds one: the other three stay empty, and there is no "Otros" list.
  t = tipos("c\n4\nc\n2\nc\nA*a\n");
  ASSERT_EQ(t.nombres.size(), 4u);
  EXPECT_EQ(t.nombres[0], "A");
  EXPECT_EQ(t.nombres[3], "");
  EXPECT_TRUE(t.otros.empty());
  // No count, or an absurd one: nothing made beyond what a file can describe.
  EXPECT_TRUE(tipos("c\nnueve\n").nombres.empty());
  EXPECT_TRUE(tipos("").nombres.empty());
  EXPECT_LE(tipos("c\n2000000000\nc\n0\nc\n").nombres.size(), 4096u);
}

TEST(LecturaMarcadores, BridgesReadAsFarAsTheFileGoes) {
  const std::string largo(60, 'E');
  std::istringstream e("3\r\n7 0 0 0 1.5 0 0 \"FRENTE_FORJADO\"*\"" + largo +
                       "\"*Planta 1\r\n8 1 2 3 4 5 6 PILAR*E2*P\"2\"\r\n");
  std::vector<Puente> p;
  std::ostringstream avisos;
  EXPECT_EQ(LeePuentes(e, p, avisos), 3) << "the count the file announces";
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].id, 7);
  EXPECT_FLOAT_EQ(p[0].extremos[3], 1.5f);
  EXPECT_EQ(p[0].tipo, "FRENTE_FORJADO") << "quotes dropped";
  EXPECT_EQ(p[0].espacio, largo) << "a text longer than 49 characters is kept whole";
  EXPECT_EQ(p[0].planta, "Planta 1");
  EXPECT_EQ(p[1].planta, "P2");
  EXPECT_TRUE(avisos.str().empty());

  // A record without its coordinates ends the reading and says where.
  std::istringstream malo("2\n1 0 0 0 1 1 1 A*B*C\n2 0 0 x\n");
  EXPECT_EQ(LeePuentes(malo, p, avisos), 2);
  EXPECT_EQ(p.size(), 1u);
  EXPECT_NE(avisos.str().find("PUENTES.DAT, línea 3"), std::string::npos) << avisos.str();
  std::istringstream vacio("");
  EXPECT_EQ(LeePuentes(vacio, p, avisos), 0);
  EXPECT_TRUE(p.empty());
}

TEST(LecturaMarcadores, PartitionsTakeTheCountFromTheLastLineAsAHint) {
  std::ostringstream avisos;
  // As the engine writes it: "%f %f %f " per point, an empty line, then the count with no
  // line break; this one announces three and holds two, one of them without corners.
  std::istringstream e(
      "\"P_1\"*Planta1*Z1*4 11 4 0.000000 0.000000 0.000000 5.000000 0.000000 0.000000 5.000000 0.000000 "
      "3.000000 0.000000 0.000000 3.000000 \n"
      "P_2*Planta1*Z2*4 12 0 \n\n3");
  std::vector<Particion> p = LeeParticiones(e, avisos);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].elemento, "P_1");
  EXPECT_EQ(p[0].planta, "Planta1");
  EXPECT_EQ(p[0].espacio, "Z1");
  EXPECT_EQ(p[0].id, 11);
  ASSERT_EQ(p[0].puntos.size(), 12u);
  EXPECT_FLOAT_EQ(p[0].puntos[8], 3.0f);
  EXPECT_TRUE(p[1].puntos.empty());
  EXPECT_TRUE(avisos.str().empty());

  // Short and malformed files: no partition and no crash.
  for (const char* texto : {"", "0123456789", "\n\n\n", "1", "a*b*c*4 1 -3 \n\n1", "a*b*c*4 1 2000 1 2 3\n\n1",
                            "a*b*c*4 1 2 0 0 0 1\n\n1"}) {
    std::istringstream f(texto);
    EXPECT_TRUE(LeeParticiones(f, avisos).empty()) << texto;
  }
}
