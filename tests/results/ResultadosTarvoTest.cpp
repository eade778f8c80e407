// Reading the object and reference results files into the standard and the regional
// result trees.
#include "results/ResultadosTarvo.h"

#include <gtest/gtest.h>

#include <string>

#include "EntornoResultados.h"
#include "core/Texto1252.h"
#include "results/ResEdificioKweltTarvo.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResEspacioKweltTarvo.h"
#include "results/ResEspacioTarvo.h"
#include "results/ResPlantaKweltTarvo.h"
#include "results/ResPlantaTarvo.h"

namespace {

class ResultadosTarvoTest : public EntornoResultados {
 protected:
  // The files are installed with the extension .res, while the tests pass just "obj" and "ref". A
  // test that needs other content writes over these files before it reads.
  void SetUp() override {
    EntornoResultados::SetUp();
    resultado("objeto.res", "obj.res");
    resultado("referencia.res", "ref.res");
  }
  // Gives child i as a T, or null if the parent is null, i is too high or the child has another
  // type. Calls can therefore be nested: a failed inner lookup comes out of the outer one as null.
  // The index must not be negative.
  template <typename T>
  T* nodo(Contenedor* padre, int i) {
    return padre && i < padre->NumeroHijos() ? dynamic_cast<T*>(padre->DameHijo(i)) : nullptr;
  }
};

TEST_F(ResultadosTarvoTest, ObjectAndReferenceFillTheStandardTree) {
  ResultadosTarvo r;
  ASSERT_TRUE(r.LeeResultados("obj", "ref", "casa"));
  EXPECT_EQ(r.DameNombre(), "casa");
  ResEdificioTarvo* e = r.DameResEdificio();
  ASSERT_NE(e, nullptr);
  // The two trees exclude each other: while the standard building exists, the regional one is
  // null.
  EXPECT_EQ(r.DameResEdificioKwelt(), nullptr);
  // The building is named after the object file, whereas DameNombre gives the third argument of
  // the read.
  EXPECT_EQ(e->nombre, "obj");
  ASSERT_EQ(e->NumeroHijos(), 2);
  auto* p1 = nodo<ResPlantaTarvo>(e, 0);
  auto* p2 = nodo<ResPlantaTarvo>(e, 1);
  ASSERT_TRUE(p1 && p2);
  EXPECT_EQ(p1->nombre, "P01");
  EXPECT_EQ(p2->nombre, "P02");
  EXPECT_EQ(p1->DameTipo(), 1);
  ASSERT_EQ(p1->NumeroHijos(), 2);
  ASSERT_EQ(p2->NumeroHijos(), 1);

  // Every field of one space against the file.
  auto* s1 = nodo<ResEspacioTarvo>(p1, 0);
  ASSERT_NE(s1, nullptr);
  EXPECT_EQ(s1->nombre, "p01_e01");
  EXPECT_EQ(s1->DameTipo(), 2);
  const ConceptosTarvo& b = s1->balance;
  const char* nombres[] = {"Paredes Exteriores", "Cubiertas",          "Suelos",
                           "Puentes Térmicos",   "Solar Ventanas",     "Transmisión Ventanas",
                           "Fuentes Internas",   "Infiltración",       "TOTAL"};
  // The concept names are held in Windows-1252, so they are turned into UTF-8 before they are
  // compared with these literals.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(texto1252::aUtf8(b.conceptos[size_t(i)]), nombres[i]);
  EXPECT_FLOAT_EQ(b.calGanancia[0], 1.1f);
  EXPECT_FLOAT_EQ(b.calPerdida[0], -11.0f);
  // Losses are negative, so the net is the plain sum of the two columns before it: 1.1 - 11.0 =
  // -9.9 here, and 2.1 - 1.2 = 0.9 for cooling below.
  EXPECT_FLOAT_EQ(b.calNeto[0], -9.9f);
  EXPECT_FLOAT_EQ(b.refGanancia[0], 2.1f);
  EXPECT_FLOAT_EQ(b.refPerdida[0], -1.2f);
  EXPECT_FLOAT_EQ(b.refNeto[0], 0.9f);
  EXPECT_FLOAT_EQ(b.calPerdida[2], -3.25f);
  EXPECT_FLOAT_EQ(b.calNeto[8], -24.65f);
  EXPECT_FLOAT_EQ(b.refNeto[8], 12.05f);
  ASSERT_EQ(s1->componentes.nComponentes, 2);
  // Component names keep the quotes of the file, unlike space names such as p01_e01 above.
  EXPECT_EQ(s1->componentes.componentes[1], "\"p01_e01_ven01\"");
  EXPECT_FLOAT_EQ(s1->componentes.calGanancia[1], 6.0f);
  EXPECT_FLOAT_EQ(s1->componentes.refNeto[1], 7.9f);
  // The reference file's count is kept apart from the object's, 3 against 2, and the property
  // "Componentes" answers with the object's.
  EXPECT_EQ(s1->nComponentesReferencia, 3);
  int componentes = -1;
  s1->DamePropiedad("Componentes", componentes);
  EXPECT_EQ(componentes, 2);

  auto* s2 = nodo<ResEspacioTarvo>(p1, 1);
  ASSERT_NE(s2, nullptr);
  EXPECT_EQ(s2->componentes.nComponentes, 0);
  EXPECT_FLOAT_EQ(s2->balance.calNeto[8], -10.0f);
  auto* s3 = nodo<ResEspacioTarvo>(p2, 0);
  ASSERT_NE(s3, nullptr);
  EXPECT_EQ(s3->nombre, "p02_e01");
  ASSERT_EQ(s3->componentes.nComponentes, 1);
  EXPECT_FLOAT_EQ(s3->componentes.calPerdida[0], -9.0f);
  EXPECT_FLOAT_EQ(s3->balance.refNeto[8], 20.45f);

  // The building block of both files.
  EXPECT_EQ(e->objeto.nZonas, 3);
  EXPECT_FLOAT_EQ(e->objeto.calMensual[11], 11.0f);
  EXPECT_FLOAT_EQ(e->objeto.refMensual[7], 4.25f);
  EXPECT_FLOAT_EQ(e->objeto.calSuma, 45.5f);
  EXPECT_FLOAT_EQ(e->referencia.refSuma, 20.0f);
  EXPECT_EQ(e->objeto.multiplicadorZona[1], 2);
  // The zone vectors carry the TOTAL row as one more entry after the zones, which nZonas does not
  // count: with 3 zones, index 3 is the total, with area 80.
  EXPECT_EQ(e->objeto.nombresZonas.back(), "TOTAL");
  EXPECT_FLOAT_EQ(e->objeto.areaZona[3], 80.0f);
  EXPECT_FLOAT_EQ(e->objeto.calMaxima, 50.0f);
  EXPECT_FLOAT_EQ(e->objeto.refMaxima, 15.0f);
  // Starts at a value that none of the properties asked for has, so one that is not answered shows
  // up.
  float v = -1;
  r.DamePropiedad("CalTotal", v);
  EXPECT_FLOAT_EQ(v, 45.5f);
  // The suffix " referencia" turns the same kind of query to the reference file's building block.
  r.DamePropiedad("RefTotal referencia", v);
  EXPECT_FLOAT_EQ(v, 20.0f);
  r.DamePropiedad("nZonas", v);
  EXPECT_FLOAT_EQ(v, 3.0f);

  float cal = 0, ref = 0;
  // The lookup ignores case: the space is p01_e01 in the results and is still found. An unknown
  // zone gives false.
  ASSERT_TRUE(r.DameDemandaZona("P01_E01", cal, ref));
  EXPECT_FLOAT_EQ(cal, 50.0f);
  EXPECT_FLOAT_EQ(ref, 10.0f);
  EXPECT_FALSE(r.DameDemandaZona("p09_e01", cal, ref));
}

TEST_F(ResultadosTarvoTest, RegionalCodeAtReadTimeBuildsTheRegionalTree) {
  {
    // Made under one code and released under the other: nothing is left behind.
    ResultadosTarvo suelto;
    Idioma::DameInstancia()->PonIdioma(2);
  }
  // The block above left code 2 in force, so it is put back before r is made.
  Idioma::DameInstancia()->PonIdioma(0);
  ResultadosTarvo r;  // made under code 0
  EXPECT_NE(r.DameResEdificio(), nullptr);
  // What counts is the code in force when the files are read, not when r was made: the read
  // replaces the standard building made under code 0 with a regional one.
  Idioma::DameInstancia()->PonIdioma(2);
  ASSERT_TRUE(r.LeeResultados("obj", "ref", "casa"));
  EXPECT_EQ(r.DameResEdificio(), nullptr);
  ResEdificioKweltTarvo* e = r.DameResEdificioKwelt();
  ASSERT_NE(e, nullptr);
  auto* p1 = nodo<ResPlantaKweltTarvo>(e, 0);
  ASSERT_NE(p1, nullptr);
  auto* s1 = nodo<ResEspacioKweltTarvo>(p1, 0);
  auto* s2 = nodo<ResEspacioKweltTarvo>(p1, 1);
  ASSERT_TRUE(s1 && s2);
  EXPECT_EQ(s1->DameTipo(), 2);
  float v = -1;
  s1->DamePropiedad("Area", v);
  EXPECT_FLOAT_EQ(v, 20.0f);
  // O is the object's net heating total, the same -24.65 that the standard tree holds at
  // calNeto[8], and M is the reference file's. P reads 0 after these two files, and an unknown
  // name sets 0 too instead of leaving v as it was.
  s1->DamePropiedad("Calefacción O", v);
  EXPECT_FLOAT_EQ(v, -24.65f);
  s1->DamePropiedad("Calefacción M", v);
  EXPECT_FLOAT_EQ(v, -30.0f);
  s1->DamePropiedad("Calefacción P", v);
  EXPECT_FLOAT_EQ(v, 0.0f);
  s1->DamePropiedad("otra", v);
  EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_EQ(s1->nComponentesReferencia, 3);

  // Floor means weighted by area.
  p1->ResultadosObjeto();
  p1->ResultadosM();
  // 35 is 20 + 15. The second space has a multiplier of 2 in the building block, but its area is
  // counted once here. Heating O is then (-493 - 150) / 35 = -18.371, nearer to the larger space's
  // -24.65 than a plain mean would be.
  EXPECT_FLOAT_EQ(p1->superficie, 35.0f);
  EXPECT_NEAR(p1->calO, (20 * -24.65 + 15 * -10.0) / 35, 1e-4);
  EXPECT_NEAR(p1->calM, (20 * -30.0 + 15 * -12.0) / 35, 1e-4);
  std::string t;
  p1->DamePropiedad("Refrigeración O", t);
  EXPECT_EQ(t, "9.56");  // (20·12.05 + 15·6.25) / 35 = 9.5643

  // Annual values, sums and consumption of O and M.
  float c = 0;
  // Consumption is the yearly sum over a fixed factor: 45.5 / 0.75 = 60.667 for the object's
  // heating, and 20 / 2 = 10 for the reference's cooling.
  e->DamePropiedad("Consumo cal", c);
  EXPECT_NEAR(c, 45.5 / 0.75, 1e-4);
  e->DamePropiedad("Consumo refM", c);
  EXPECT_NEAR(c, 20.0 / 2.0, 1e-5);
  e->DamePropiedad("calTotalM", t);
  EXPECT_EQ(t, "60.00");
  int n = 0;
  e->DamePropiedad("nZonas", n);
  EXPECT_EQ(n, 3);

  // The certification view asks the standard results only: nothing under code 2.
  float total = -7;
  // Here an unanswered property leaves the variable alone, unlike the space's, which sets 0; the
  // -7 must survive.
  r.DamePropiedad("CalTotal", total);
  EXPECT_FLOAT_EQ(total, -7.0f);
  // The regional tree answers no zone demand.
  float a = 0, b = 0;
  EXPECT_FALSE(r.DameDemandaZona("p01_e01", a, b));
}

TEST_F(ResultadosTarvoTest, EmptyProjectOrMissingFileReadsNothing) {
  ResultadosTarvo r;
  ASSERT_TRUE(r.LeeResultados("obj", "ref", "casa"));
  // Kept to show that a refused read leaves the very same tree in place: the empty project name is
  // turned down before anything is released, and without a message.
  ResEdificioTarvo* antes = r.DameResEdificio();
  EXPECT_FALSE(r.LeeResultados("obj", "ref", ""));
  EXPECT_EQ(r.DameResEdificio(), antes);
  EXPECT_EQ(r.DameNombre(), "casa");
  EXPECT_TRUE(sumidero_->mensajes.empty());

  // A missing object file: message 7, no building results, the reference has no tree.
  EXPECT_FALSE(r.LeeResultadosObjeto("falta", "casa"));
  // Unlike the empty project name, a missing object file costs the old tree. The reference read
  // then fails although ref.res is there, because it fills a tree that the object read must have
  // built first.
  EXPECT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(r.DameResEdificio(), nullptr);
  EXPECT_FALSE(r.LeeResultadosReferencia("ref", "casa"));
  ListaCadenas l;
  EXPECT_FALSE(r.FormateaValorEdificio(l));
  EXPECT_TRUE(l.empty());
  float a = 0, b = 0;
  EXPECT_FALSE(r.DameDemandaZona("p01_e01", a, b));
  // A missing reference file.
  ASSERT_TRUE(r.LeeResultadosObjeto("obj", "casa"));
  // Clears the message about the object file, so that the one counted below belongs to the missing
  // reference.
  sumidero_->limpia();
  EXPECT_FALSE(r.LeeResultadosReferencia("otra", "casa"));
  EXPECT_EQ(sumidero_->mensajes.size(), 1u);
}

// A reference space the object lacks is skipped whole: every later space and the
// building block still read their own lines.
TEST_F(ResultadosTarvoTest, UnmatchedReferenceSpaceDoesNotShiftTheRest) {
  resultado("referencia_extra.res", "ref.res");
  // Both trees have their own spaces to match against the reference, so the case is run under each
  // code.
  for (int idioma : {0, 2}) {
    Idioma::DameInstancia()->PonIdioma(static_cast<unsigned char>(idioma));
    ResultadosTarvo r;
    ASSERT_TRUE(r.LeeResultados("obj", "ref", "casa"));
    if (idioma == 0) {
      ResEdificioTarvo* e = r.DameResEdificio();
      ASSERT_NE(e, nullptr);
      // Neighbouring spaces expect different counts, 0 here and 1 on the next floor, so a shift by
      // one block would show. The total of 60 then checks the building block that follows all the
      // spaces.
      EXPECT_EQ(nodo<ResEspacioTarvo>(nodo<Contenedor>(e, 0), 1)->nComponentesReferencia, 0);
      EXPECT_EQ(nodo<ResEspacioTarvo>(nodo<Contenedor>(e, 1), 0)->nComponentesReferencia, 1);
      EXPECT_FLOAT_EQ(e->referencia.calTotal, 60.0f);
      EXPECT_EQ(e->referencia.nZonas, 3);
    } else {
      ResEdificioKweltTarvo* e = r.DameResEdificioKwelt();
      ASSERT_NE(e, nullptr);
      float v = 0;
      nodo<ResEspacioKweltTarvo>(nodo<Contenedor>(e, 0), 1)->DamePropiedad("Calefacción M", v);
      EXPECT_FLOAT_EQ(v, -12.0f);
      nodo<ResEspacioKweltTarvo>(nodo<Contenedor>(e, 1), 0)->DamePropiedad("Calefacción M", v);
      EXPECT_FLOAT_EQ(v, -35.0f);
      EXPECT_FLOAT_EQ(e->M.calTotal, 60.0f);
    }
  }
}

// Names as the engine writes them: a comma inside a quoted name, and a long name.
TEST_F(ResultadosTarvoTest, NamesWithCommasAndLongNamesReadWhole) {
  // The name has 206 characters between its quotes. Splitting at each comma would cut it to "sala"
  // and push the rest into the number columns.
  const std::string largo = "\"sala, " + std::string(200, 'x') + "\"";
  std::string objeto = leeFixture("objeto.res");
  std::string referencia = leeFixture("referencia.res");
  // The name must change wherever it occurs, in both files, since spaces are matched by it. The 9
  // is the length of the old name with its quotes, and the new one does not contain the old, so
  // the search cannot find its own output.
  for (std::string* t : {&objeto, &referencia})
    for (size_t p = t->find("\"p01_e02\""); p != std::string::npos; p = t->find("\"p01_e02\"", p + 1))
      t->replace(p, 9, largo);
  escribeResultado("obj.res", objeto);
  escribeResultado("ref.res", referencia);
  ResultadosTarvo r;
  ASSERT_TRUE(r.LeeResultados("obj", "ref", "casa"));
  ResEdificioTarvo* e = r.DameResEdificio();
  const std::string nombre = largo.substr(1, largo.size() - 2);
  auto* s2 = nodo<ResEspacioTarvo>(nodo<Contenedor>(e, 0), 1);
  ASSERT_NE(s2, nullptr);
  EXPECT_EQ(s2->nombre, nombre);
  EXPECT_EQ(e->objeto.nombresZonas[1], nombre);
  // These columns come after the name in its row, so they would be wrong if the comma in the name
  // had been taken as a separator.
  EXPECT_FLOAT_EQ(e->objeto.Area(1), 15.0f);
  EXPECT_EQ(e->objeto.multiplicadorZona[1], 2);
  EXPECT_FLOAT_EQ(e->referencia.Cal(1), 50.0f);
  float cal = 0, ref = 0;
  ASSERT_TRUE(r.DameDemandaZona(nombre, cal, ref));
  EXPECT_FLOAT_EQ(ref, 15.0f);
}

// The reader's whitespace rules: a number's line end eats the blank lines after it,
// both line ends are read, and a floor without spaces still takes its lines.
TEST_F(ResultadosTarvoTest, FloorWithoutSpacesAndCrlfLineEnds) {
  std::string objeto = leeFixture("objeto.res");
  // A floor "P00" with no spaces before P01; the count lines followed by blank lines.
  objeto.replace(objeto.find("2\n\"P01\""), 1, "3\n\n");
  // The position is searched again because the new floor count has moved the text. The 0 is
  // followed by blank lines that the end of its own line must take, or P01 would not be the next
  // name read.
  objeto.insert(objeto.find("\"P01\""), "\"P00\"\n\nRESULTADOS A NIVEL DE ZONAS\nNumero de zonas\n0\n\n\n");
  std::string crlf;
  // The text has bare LF ends up to here; each one gets its CR.
  for (char c : objeto) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  escribeResultado("obj.res", crlf);
  ResultadosTarvo r;
  ASSERT_TRUE(r.LeeResultadosObjeto("obj", "casa"));
  ResEdificioTarvo* e = r.DameResEdificio();
  // An ASSERT, since children 0 to 2 are used right below without a check.
  ASSERT_EQ(e->NumeroHijos(), 3);
  EXPECT_EQ(e->DameHijo(0)->nombre, "P00");
  EXPECT_EQ(e->DameHijo(0)->NumeroHijos(), 0);
  EXPECT_EQ(e->DameHijo(1)->NumeroHijos(), 2);
  EXPECT_EQ(e->DameHijo(2)->DameHijo(0)->nombre, "p02_e01");
  EXPECT_FLOAT_EQ(e->objeto.calTotal, 45.5f);
  EXPECT_FLOAT_EQ(e->objeto.Ref(2), 12.0f);
}

// Truncated and garbled files end the read without a crash.
TEST_F(ResultadosTarvoTest, MalformedFilesDoNotCrash) {
  const std::string objeto = leeFixture("objeto.res");
  // The cuts fall near the start, inside the blocks and 40 characters before the end. The read
  // still returns true: a file that can be opened is taken as far as it goes.
  for (size_t corte : {size_t(5), size_t(200), objeto.size() / 2, objeto.size() - 40}) {
    escribeResultado("obj.res", objeto.substr(0, corte));
    ResultadosTarvo r;
    EXPECT_TRUE(r.LeeResultados("obj", "ref", "casa"));
  }
  // A multiplier no int holds counts no equal spaces.
  std::string grande = objeto;
  // The 19 is the length of the text replaced, an area and its multiplier. 1e40 is beyond float as
  // well as int, and converting an out-of-range value to int is undefined in C++, so the
  // multiplier is expected to be 0.
  grande.replace(grande.find("15.000000, 2.000000"), 19, "15.000000, 1e40");
  escribeResultado("obj.res", grande);
  {
    ResultadosTarvo r;
    ASSERT_TRUE(r.LeeResultadosObjeto("obj", "casa"));
    EXPECT_EQ(r.DameResEdificio()->objeto.multiplicadorZona[1], 0);
  }
  // The counts announce 2147483647 floors and 999999999 spaces, but the text has one of each. The
  // end of the text must stop the read; loops or memory sized by these counts would not end well.
  escribeResultado("obj.res", "Numero de plantas\n2147483647\n\"P\"\n\n\n\n999999999\nZona 1, \"a\"\n");
  ResultadosTarvo r;
  EXPECT_TRUE(r.LeeResultadosObjeto("obj", "casa"));
}

}  // namespace
