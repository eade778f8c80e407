/*
 * Drives GestorBD, which handles the catalogues of one kind together: it loads them from a library
 * file, writes them inside a common frame, exports them to SQL and passes them to the report.
 * Inner blocks bound the life of a database so that the checks after them can see what its
 * destructor released. Whole-file output is compared with text put together from the single
 * catalogues' sections. For the report, a recorder takes the place of the page layout and the
 * tests compare the calls it logged.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EntornoLibreria.h"
#include "core/BaseDatosSQLite.h"
#include "library/GestorBD.h"
#include "library/InformeLibreria.h"

namespace {

std::string fixture(const char* nombre) { return std::string(SUITE_TEST_FIXTURES) + "/" + nombre; }

// Records what the report sections ask of the layout.
class InformeGrabador : public InformeLibreria {
 public:
  // Labels of the calls in the order they came, which the tests compare as a whole.
  std::vector<std::string> llamadas;
  std::vector<ListaCadenas> tablas;
  // The cells are dropped; the tests ask whether rows were printed, not what they hold.
  void EscribeFilaTabla(const ListaCadenas&, const ListaCadenas&, const ListaCadenas&) override {
    llamadas.push_back("FilaTabla");
  }
  void DibujaLineaHorizontal() override { llamadas.push_back("Linea"); }
  void BajaLinea() override { llamadas.push_back("BajaLinea"); }
  void EscribeCapituloMateriales() override { llamadas.push_back("CapMateriales"); }
  void EscribeTablaMateriales(const ListaCadenas& c) override { tabla("TablaMateriales", c); }
  void EscribeCapituloComposicion() override { llamadas.push_back("CapComposicion"); }
  // Keeps the first list and ignores the two others.
  void EscribeTablaCerramientos(const ListaCadenas& f, const ListaCadenas&, const ListaCadenas&) override {
    tabla("TablaCerramientos", f);
  }
  void EscribeCapituloVidrios() override { llamadas.push_back("CapVidrios"); }
  void EscribeTablaVidrios(const ListaCadenas& c) override { tabla("TablaVidrios", c); }
  void EscribeCapituloMarcos() override { llamadas.push_back("CapMarcos"); }
  void EscribeTablaMarcos(const ListaCadenas& c) override { tabla("TablaMarcos", c); }
  int cuenta(const std::string& que) const { return static_cast<int>(std::count(llamadas.begin(), llamadas.end(), que)); }

 private:
  // Logs the call and stores its cells. tablas grows on table calls alone, so its indexes do not
  // match those of llamadas.
  void tabla(const char* que, const ListaCadenas& c) {
    llamadas.push_back(que);
    tablas.push_back(c);
  }
};

class GestorBDTest : public EntornoLibreria {
 protected:
  static std::string escribe(GestorBD& g, void (GestorBD::*metodo)(std::ostream&)) {
    std::ostringstream s;
    (g.*metodo)(s);
    return s.str();
  }
  // Takes the base class pointer, so one helper serves all six catalogues; the call through the
  // member pointer still reaches the form of the actual catalogue.
  static std::string seccion(bdLibreria* c, void (bdLibreria::*metodo)(std::ostream&)) {
    std::ostringstream s;
    (c->*metodo)(s);
    return s.str();
  }
};

// The first database lives in its own block. Once it is destroyed its catalogues are gone, so the
// second one can get its content from the written text alone.
TEST_F(GestorBDTest, ProgramDatabaseReadsAndWritesAllSixCatalogues) {
  std::string primero;
  {
    GestorBD bd("Programa", 3);
    bd.LeeTipoLibreria(fixture("libreria_seis.inp"));
    EXPECT_EQ(bdMateriales::Registrada(3)->NumeroHijos(), 2);
    EXPECT_EQ(bdCerramientos::Registrada(3)->NumeroHijos(), 1);
    EXPECT_EQ(bdAcristalamientos::Registrada(3)->NumeroHijos(), 1);
    EXPECT_EQ(bdMarcos::Registrada(3)->NumeroHijos(), 1);
    EXPECT_EQ(bdHuecos::Registrada(3)->NumeroHijos(), 1);
    EXPECT_EQ(bdPuentesTermicos::Registrada(3)->NumeroHijos(), 1);
    EXPECT_EQ(bd.DameMateriales(), bdMateriales::Registrada(3));
    EXPECT_TRUE(avisos.empty());
    primero = escribe(bd, &GestorBD::EscribeBDL);
    EXPECT_EQ(primero.rfind(kInicio + "TEMPLARY = USER\n$+++", 0), 0u);
    // Without this check a text shorter than the ending would make the unsigned subtraction below
    // wrap around.
    ASSERT_GE(primero.size(), kFinal.size());
    EXPECT_EQ(primero.substr(primero.size() - kFinal.size()), kFinal);
    // Sections in writing order.
    const size_t m = primero.find("MATERIALES"), c = primero.find("CERRAMIENTOS"),
                 v = primero.find("\"VD\" = GLASS-TYPE"), f = primero.find("MARCOS"), h = primero.find("HUECOS"),
                 p = primero.find("PUENTES TERMICOS");
    // npos is the largest size_t, so a missing section breaks the chain at the next comparison.
    // The last one has no successor and needs its own test.
    EXPECT_TRUE(m < c && c < v && v < f && f < h && h < p && p != std::string::npos) << primero;
    EXPECT_NE(primero.find("\"PT1\" = BRIDGE\n"), std::string::npos);

    // The closure form differs only in the closures section (written once first: the
    // closure form marks the closures' materials used).
    bdLibreria* cerr = bdCerramientos::Registrada(3);
    escribe(bd, &GestorBD::EscribeBDLCerramiento);
    // Written after the closure form, so it already carries the marks that form sets.
    std::string esperado = escribe(bd, &GestorBD::EscribeBDL);
    const std::string libreria = seccion(cerr, &bdLibreria::EscribeBDL);
    const std::string cerramiento = seccion(cerr, &bdLibreria::EscribeBDLCerramiento);
    // If both forms were equal, the replacement below would change nothing and the comparison
    // after it would prove nothing.
    ASSERT_NE(libreria, cerramiento);
    // The expected text is the library form with the closures section swapped for its closure
    // form; the rest must match byte for byte.
    esperado.replace(esperado.find(libreria), libreria.size(), cerramiento);
    EXPECT_EQ(escribe(bd, &GestorBD::EscribeBDLCerramiento), esperado);
  }
  // Deleting the database released the program catalogues.
  EXPECT_EQ(bdMateriales::Registrada(3), nullptr);
  EXPECT_EQ(bdPuentesTermicos::Registrada(3), nullptr);
  EXPECT_EQ(bdHuecos::Registrada(3), nullptr);

  // Written, read back through a description reader and written again: the same text.
  GestorBD bd("Programa", 3);
  LeerBDL l = lector(primero, "vuelta.inp");
  // Reads from an open reader, whereas LeeTipoLibreria takes a path.
  bd.LeeBDL(l);
  EXPECT_EQ(escribe(bd, &GestorBD::EscribeBDL), primero);
}

// The mark starts as USER, turns to STANDARD with the first file and stays so after a USER file is
// read. The remaining blocks load one six-section file under kinds 0 and 6 to show which sections
// each takes.
TEST_F(GestorBDTest, StandardMarkSticksAndKindsReadTheirCatalogues) {
  std::ofstream(dir_ + "estandar.inp") << "TEMPLARY = STANDARD\n" << bloqueMaterial("X", 0.1, 0.5);
  std::ofstream(dir_ + "usuario.inp") << "TEMPLARY = USER\n" << bloqueMaterial("Y", 0.1, 0.5);
  {
    GestorBD bd("Programa", 3);
    EXPECT_NE(escribe(bd, &GestorBD::EscribeBDL).find("\nTEMPLARY = USER\n"), std::string::npos);
    bd.LeeTipoLibreria(dir_ + "ESTANDAR.INP");  // found whatever its letter case
    bd.LeeTipoLibreria(dir_ + "usuario.inp");
    EXPECT_NE(escribe(bd, &GestorBD::EscribeBDL).find("\nTEMPLARY = STANDARD\n"), std::string::npos);
    // Loads add up: X from the first file and Y from the second.
    EXPECT_EQ(bd.DameMateriales()->NumeroHijos(), 2);
    // A missing file changes nothing and says nothing.
    bd.LeeTipoLibreria(dir_ + "no_existe.inp");
    EXPECT_EQ(bd.DameMateriales()->NumeroHijos(), 2);
    EXPECT_TRUE(sumidero.mensajes.empty());
  }
  {
    // Under kind 0 the same file yields its 2 materials and nothing else; the other lists checked
    // here stay empty.
    GestorBD estandar("Programa", 0);
    estandar.LeeTipoLibreria(fixture("libreria_seis.inp"));
    EXPECT_EQ(estandar.DameMateriales()->NumeroHijos(), 2);
    EXPECT_EQ(bdCerramientos::Registrada(0)->NumeroHijos(), 0);
    EXPECT_EQ(estandar.DameAcristalamientos()->NumeroHijos(), 0);
    EXPECT_EQ(bdPuentesTermicos::Registrada(0)->NumeroHijos(), 0);
  }
  {
    // Kind 6 takes materials and closures. It has no glazing list, so the getter returns null, and
    // the written text has no openings section.
    GestorBD solucion("Programa", 6);
    EXPECT_EQ(solucion.DameAcristalamientos(), nullptr);
    solucion.LeeTipoLibreria(fixture("libreria_seis.inp"));
    EXPECT_EQ(solucion.DameMateriales()->NumeroHijos(), 2);
    EXPECT_EQ(bdCerramientos::Registrada(6)->NumeroHijos(), 1);
    const std::string texto = escribe(solucion, &GestorBD::EscribeBDL);
    EXPECT_NE(texto.find("CERRAMIENTOS"), std::string::npos);
    EXPECT_EQ(texto.find("HUECOS"), std::string::npos);
    solucion.LimpiaUtilizados();
    // Empties the lists but keeps them registered, so DameMateriales can still be asked for its
    // count. They go away with the database at the end of the block.
    solucion.VaciaCatalogos();
    EXPECT_EQ(solucion.DameMateriales()->NumeroHijos(), 0);
  }
  EXPECT_EQ(bdMateriales::Registrada(6), nullptr);
}

// A database releases the lists it created itself. The bridges were registered before it, so they
// must survive its destructor with both elements.
TEST_F(GestorBDTest, TemporaryStandardDatabaseKeepsTheStandardBridges) {
  // The main window loads the standard bridges before it checks the standard catalogue.
  bdPuentesTermicos* puentes = bdPuentesTermicos::DameLista(0);
  LeerBDL l = lector("\"P1\" = BRIDGE\n    FI          = 0.5\n    ..\n\"P2\" = BRIDGE\n    ..\n", "Puentes.inp");
  puentes->LeeBDL(l);
  ponCatalogoEstandar(bloqueMaterial("M1", 0.1, 0.5));
  {
    GestorBD temporal("Programa", 0);
    // The file was stored as BDCATALOGO.BDC; the mixed case here relies on the lookup ignoring
    // letter case.
    temporal.LeeTipoLibreria(dir_ + "librerias/BDCatalogo.BDC");
    EXPECT_EQ(temporal.DameMateriales()->NumeroHijos(), 1);
  }
  EXPECT_EQ(bdPuentesTermicos::Registrada(0), puentes);
  EXPECT_EQ(puentes->NumeroHijos(), 2);
  // What the temporary database created is gone: the next request builds a new list.
  EXPECT_EQ(bdMateriales::Registrada(0), nullptr);
  EXPECT_EQ(bdMateriales::DameLista(0)->NumeroHijos(), 0);
}

TEST_F(GestorBDTest, ExportFormAndRowsOfTheDatabase) {
  GestorBD bd("Programa", 3);
  bd.LeeTipoLibreria(fixture("libreria_seis.inp"));
  bd.LimpiaUtilizados();
  EXPECT_TRUE(bdPuentesTermicos::Registrada(3)->DameHijo(0)->EsDeLibreria());
  const std::string pd2 = escribe(bd, &GestorBD::EscribePD2Libreria);
  // The export holds materials, closures and openings between the same opening and closing frame.
  // Glazing, frames and bridges have no section of their own in it.
  EXPECT_EQ(pd2, kInicio + seccion(bdMateriales::Registrada(3), &bdLibreria::EscribePD2Libreria) +
                     seccion(bdCerramientos::Registrada(3), &bdLibreria::EscribePD2Libreria) +
                     seccion(bdHuecos::Registrada(3), &bdLibreria::EscribePD2Libreria) + kFinal);
  for (const char* nombre : {"\"A\"", "\"F1\"", "\"H1\"", "TEMPLARY", "BRIDGE"})
    EXPECT_EQ(pd2.find(nombre), std::string::npos) << nombre;

  BaseDatosSQLite base(":memory:");
  // The columns have no declared type, so SQLite stores the values as they are inserted. With a
  // numeric type, a text such as 0.55000 would come back without its trailing zeros.
  base.ejecuta(
      "CREATE TABLE Material (id INTEGER PRIMARY KEY, tipologia, espeso, ceSubPe, laCa, laRo, vaporP, vaporR, "
      "resistance, EspesorMinimo, EspesorMaximo, imagen, CambioEspesor, idPadre, nombre)");
  base.ejecuta("CREATE TABLE Layers (id INTEGER PRIMARY KEY, vertical, nuMateriales, materiaNueva, ifr, idPadre, nombre)");
  base.ejecuta("CREATE TABLE LayersMaterial (id INTEGER PRIMARY KEY, idPadre, listaMateriales, listaEspesores)");
  base.ejecuta("CREATE TABLE Acristalamiento (id INTEGER PRIMARY KEY, factorSolar, conductancia, tipoA, glassTipo, "
               "puedeCambiar, idPadre, nombre)");
  base.ejecuta("CREATE TABLE Marco (id INTEGER PRIMARY KEY, frameWidth, frameConduct, frameAbs, nombreCompleto, idPadre, nombre)");
  base.ejecuta("CREATE TABLE Hueco (id INTEGER PRIMARY KEY, gVidrios, acristalamiento, factorSolar, factorSolarVerano, "
               "conductanciaA, gMarcos, marco, conductanciaM, absortividad, porcentaje, permeabilidad, esPuerta, "
               "idPadre, nombre)");
  base.ejecuta("CREATE TABLE PuenteTermico (id INTEGER PRIMARY KEY, fi, efe, zona, imagen, idPadre, nombre)");
  // The second argument ends up as idPadre in the rows of the six tables checked below.
  bd.InsertaSQL(base, 0);
  // Equal minimum and maximum show that all parent ids in the table are 0, and the count shows
  // that the table is not empty, without fixing the number of rows.
  for (const char* tabla : {"Material", "Layers", "Acristalamiento", "Marco", "Hueco", "PuenteTermico"}) {
    SentenciaSQLite s = base.prepara(std::string("SELECT count(*), min(idPadre), max(idPadre) FROM ") + tabla);
    ASSERT_TRUE(s.paso());
    EXPECT_NE(s.texto(0), "0") << tabla;
    EXPECT_EQ(s.texto(1), "0") << tabla;
    EXPECT_EQ(s.texto(2), "0") << tabla;
  }
  SentenciaSQLite s = base.prepara("SELECT fi, efe, zona, imagen, nombre FROM PuenteTermico");
  ASSERT_TRUE(s.paso());
  EXPECT_EQ(s.texto(0), "0.55000");
  EXPECT_EQ(s.texto(1), "0.72000");
  EXPECT_EQ(s.texto(2), "D");
  EXPECT_EQ(s.texto(3), "Forjado.jpg");
  EXPECT_EQ(s.texto(4), "PT1");
}

// The same four report calls run under two languages, each with a new recorder so that the logs
// start empty. One material is marked as used to give the materials section a row.
TEST_F(GestorBDTest, ReportSectionsSelectUsedElementsUnderTheRegionalLanguage) {
  GestorBD bd("Programa", 3);
  bd.LeeTipoLibreria(fixture("libreria_seis.inp"));
  bd.LimpiaUtilizados();
  bdMateriales::Registrada(3)->BuscaPorNombre("A")->PonPropiedad("Utilizado", true);

  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  InformeGrabador regional;
  bd.InformeMaterialesPDF(regional);
  bd.InformeCerramientosPDF(regional, false);
  bd.InformeVidriosPDF(regional);
  bd.InformeMarcosPDF(regional);
  // Under the regional language the closures, glazing and frames write nothing at all, not even a
  // chapter heading.
  EXPECT_EQ(regional.llamadas, (std::vector<std::string>{"CapMateriales", "TablaMateriales"}));

  Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
  InformeGrabador general;
  bd.InformeMaterialesPDF(general);
  bd.InformeCerramientosPDF(general, false);
  bd.InformeVidriosPDF(general);
  bd.InformeMarcosPDF(general);
  // Every element is offered; one the building does not use prints no row, and a section
  // with no row (here the unused glazing and frame) opens no chapter.
  EXPECT_EQ(general.llamadas,
            (std::vector<std::string>{"CapMateriales", "TablaMateriales", "CapComposicion", "TablaCerramientos"}));

  // The compliance report writes the closures chapter itself.
  InformeGrabador cumplimiento;
  // With true the table comes without the CapComposicion call that precedes it in the general
  // report.
  bd.InformeCerramientosPDF(cumplimiento, true);
  EXPECT_EQ(cumplimiento.llamadas, (std::vector<std::string>{"TablaCerramientos"}));

  // The openings print their own rows, with no chapter and no selection.
  InformeGrabador huecos;
  bd.InformeHuecosPDF(huecos);
  EXPECT_TRUE(huecos.llamadas.empty());  // the opening prints only when used
  // Marking H1 is the sole change between the two calls, so the rows that now appear are due to
  // it.
  bdHuecos::Registrada(3)->BuscaPorNombre("H1")->PonPropiedad("Utilizado", true);
  bd.InformeHuecosPDF(huecos);
  EXPECT_GT(huecos.cuenta("FilaTabla"), 0);
  // Counts are never negative, so a sum of 0 means that neither chapter was opened.
  EXPECT_EQ(huecos.cuenta("CapVidrios") + huecos.cuenta("CapMarcos"), 0);
}

}  // namespace
