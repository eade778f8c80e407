// The interior, ground-contact and Trombe walls: their own lines in front of the wall
// body, their readers, copies, database rows and report rows.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "EntornoEdificio.h"
#include "ParedesPrueba.h"
#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "library/Acristalamiento.h"
#include "library/bdAcristalamientos.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"

using namespace pruebasedificio;
using namespace pruebasparedes;

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;
using estadovalor::kRechazado;
using estadovalor::kTecleado;

// Picks one of the four writing methods, so a test can send the same wall through each and compare
// the texts. The two PD2 values are the export writers, the other two the project writers.
enum class Escritor { BDL, Cerramiento, PD2, PD2Cerramiento };

// Each call writes into a new stream, so calling it twice gives two complete blocks and never an
// appended one. Side effects of the writer are repeated as well: the Trombe tests below count one
// missing-glazing message per call.
std::string escribe(ObjetoBase& o, Escritor e) {
  std::ostringstream s;
  switch (e) {
    case Escritor::BDL: o.EscribeBDL(s); break;
    case Escritor::Cerramiento: o.EscribeBDLCerramiento(s); break;
    case Escritor::PD2: o.EscribePD2(s); break;
    case Escritor::PD2Cerramiento: o.EscribePD2Cerramiento(s); break;
  }
  return s.str();
}

// The lines in front of the body's end line and CONSTRUCTION object (for walls whose
// body has no lines of its own).
std::string cabeza(const std::string& bloque) {
  std::istringstream s(bloque);
  std::string linea, r;
  while (std::getline(s, linea)) {
    // The indent decides where the body starts. The wall's own first line has its quote at column
    // 12 and is kept; the CONSTRUCTION object's quote is at 18 and the end line's dots lie further
    // right, so both stop the loop. Keyword lines at 18 start with a letter and pass. A line of
    // blanks gives npos and is kept.
    const auto p = linea.find_first_not_of(' ');
    if (p != std::string::npos && p >= 18 && (linea.compare(p, 2, "..") == 0 || linea[p] == '"')) break;
    r += linea + "\n";
  }
  return r;
}

bool contiene(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// A space stand-in holding the wall, and the wall's vertex list.
template <class Pared>
Pared* enEspacio(Elemento& espacio, const std::string& nombre, const std::vector<Punto3D>& puntos) {
  // The wall is created on the heap and handed to the space at once; nothing here deletes it, and
  // the returned pointer is meant for use while the space lives.
  auto* p = new Pared(nombre);
  espacio.AnadeHijo(p);
  // The list gets its size before the loop, because AsignaPunto fills a position by index and does
  // not append.
  p->DameCoordenadas()->DimensionaPuntos(static_cast<int>(puntos.size()));
  for (size_t i = 0; i < puntos.size(); ++i)
    p->DameCoordenadas()->AsignaPunto(static_cast<int>(i), puntos[i].x, puntos[i].y, puntos[i].z);
  return p;
}

// A vertical rectangle in the plane y = 0, 4 wide and 3 high, so 12 in area. The report tests
// start from that 12 and take the windows off it or not, depending on the wall kind.
const std::vector<Punto3D> kMuro4x3 = {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};

// ================================================================ interior wall

TEST(ParedInterior, NewWallWritesStandardWithoutNeighbourAndNoChecks) {
  Entorno entorno("interior-nueva");
  ParedInterior p("I1");
  EXPECT_EQ(p.DameTipo(), 5);
  EXPECT_FALSE(p.RequisitosMinimos);
  // The whole block is compared, not just parts of it, so an extra line, another order or a
  // changed blank makes the test fail.
  EXPECT_EQ(escribe(p, Escritor::BDL), std::string("            \"I1\" = INTERIOR-WALL\n"
                                                  "                  INT-WALL-TYPE = STANDARD  \n"
                                                  "   COMPROBAR-REQUISITOS-MINIMOS = NO\n") +
                                          kCuerpoNuevo);
  // The flag only swaps NO for YES on a line that is written in either case.
  p.RequisitosMinimos = true;
  EXPECT_TRUE(contiene(escribe(p, Escritor::Cerramiento), "   COMPROBAR-REQUISITOS-MINIMOS = YES\n"));
}

TEST(ParedInterior, TypeAndNeighbourLinesOfEachWriter) {
  Entorno entorno("interior-tipos");
  // One wall and the text expected from its writers. In the three last fields a bar separates the
  // type from the neighbour's name; a text without a bar means that no NEXT-TO line may appear.
  struct Caso {
    const char* tipo;
    const char* vecino;
    int estadoVecino;
    const char* proyecto;  // EscribeBDL and EscribeBDLCerramiento
    const char* exportacion;
    const char* exportacionCerramiento;
  };
  const std::string n = "                  NEXT-TO       = \"";
  const std::string t = "                  INT-WALL-TYPE = ";
  // The type and the neighbour's state decide together. S2 is written for an adiabatic wall only
  // by the project writers, for a party wall by none of them, and for a standard wall by all four
  // unless its state is the default one. "Ninguno" with the read state is left out for an
  // adiabatic wall but written for a standard one.
  const std::vector<Caso> casos = {
      {"ADIABATICO", "Ninguno", kLeido, "ADIABATIC  \n", "ADIABATIC  \n", "ADIABATIC  \n"},
      {"ADIABATICO", "S2", kTecleado, "ADIABATIC  \n|S2", "ADIABATIC  \n", "ADIABATIC  \n"},
      {"MEDIANERA", "S2", kTecleado, "PARTY_WALL  \n", "ADIABATIC  \n", "PARTY_WALL  \n"},
      // A neighbour read from the file is written even when it reads "Ninguno".
      {"ESTANDAR", "Ninguno", kLeido, "STANDARD  \n|Ninguno", "STANDARD  \n|Ninguno", "STANDARD  \n|Ninguno"},
      {"ESTANDAR", "S2", kPorDefecto, "STANDARD  \n", "STANDARD  \n", "STANDARD  \n"},
  };
  // Turns the short form into the expected lines. "STANDARD  \n|Ninguno" becomes the INT-WALL-TYPE
  // line with STANDARD, followed by a NEXT-TO line with "Ninguno" in quotes and two blanks before
  // the line break.
  auto esperado = [&](const std::string& forma) {
    const auto barra = forma.find('|');
    if (barra == std::string::npos) return t + forma;
    return t + forma.substr(0, barra) + n + forma.substr(barra + 1) + "\"  \n";
  };
  const std::string cabecera = "            \"I1\" = INTERIOR-WALL\n";
  const std::string no = "   COMPROBAR-REQUISITOS-MINIMOS = NO\n";
  for (const auto& c : casos) {
    ParedInterior p("I1");
    // The fields are set directly because PonPropiedad would also set the state, and the table
    // needs pairs such as S2 with the default state.
    p.tipoParamento = c.tipo;
    p.vecino = c.vecino;
    p.colorVecino = c.estadoVecino;
    const std::string que = std::string(c.tipo) + "/" + c.vecino;
    EXPECT_EQ(cabeza(escribe(p, Escritor::BDL)), cabecera + esperado(c.proyecto) + no) << que;
    EXPECT_EQ(cabeza(escribe(p, Escritor::Cerramiento)), cabecera + esperado(c.proyecto) + no) << que;
    // The full export has no COMPROBAR-REQUISITOS-MINIMOS line, so nothing is added after the type
    // and neighbour.
    EXPECT_EQ(cabeza(escribe(p, Escritor::PD2)), cabecera + esperado(c.exportacion)) << que;
    // The short export variant ends with the project body.
    const std::string corto = escribe(p, Escritor::PD2Cerramiento);
    // The short export drops the check line too, but it differs from the full one for a party
    // wall: here the type stays PARTY_WALL, there it turns into ADIABATIC.
    EXPECT_EQ(cabeza(corto), cabecera + esperado(c.exportacionCerramiento)) << que;
    EXPECT_TRUE(contiene(corto, "                        ..\n")) << que;
  }

  // "ADIABATIC" is the setter's default text: stored as a default, written as standard.
  ParedInterior p("I1");
  p.PonPropiedad("TipoParamento", "ADIABATIC");
  EXPECT_EQ(p.tipoParamento, "ADIABATIC");
  EXPECT_EQ(p.colorTipoParamento, kPorDefecto);
  EXPECT_TRUE(contiene(escribe(p, Escritor::BDL), t + "STANDARD  \n"));
  // One letter makes the difference: with the final O the text is the model's own word for the
  // type and counts as typed.
  p.PonPropiedad("TipoParamento", "ADIABATICO");
  EXPECT_EQ(p.colorTipoParamento, kTecleado);
  p.PonPropiedad("Vecino", "S\"2");
  EXPECT_EQ(p.vecino, "Ninguno") << "a quote would end the NEXT-TO value early";
}

TEST(ParedInterior, ReaderTranslatesTheTypeAndReadsTheNeighbourOnlyWhereItCounts) {
  Entorno entorno("interior-lectura");
  struct Caso {
    const char* lineas;
    const char* tipo;
    const char* vecino;
  };
  // The type decides whether NEXT-TO is taken over: a party wall ignores S2, an adiabatic or
  // standard one keeps it. A block without a type gives a standard wall, while an unknown word
  // such as OTRO gives a party wall.
  const std::vector<Caso> casos = {
      {" INT-WALL-TYPE = PARTY_WALL\n NEXT-TO = \"S2\"\n", "MEDIANERA", "Ninguno"},
      {" INT-WALL-TYPE = ADIABATIC\n NEXT-TO = \"S2\"\n", "ADIABATICO", "S2"},
      {" INT-WALL-TYPE = ESTANDAR\n NEXT-TO = \"S2\"\n", "ESTANDAR", "S2"},
      {" NEXT-TO = \"S3\"\n", "ESTANDAR", "S3"},
      {" INT-WALL-TYPE = OTRO\n", "MEDIANERA", "Ninguno"},
  };
  for (const auto& c : casos) {
    // A new wall for each case, so a neighbour read in one case can't show up in the next.
    ParedInterior p("I1");
    leeBloque(p, "INTERIOR-WALL", std::string("\"I1\" = INTERIOR-WALL\n") + c.lineas + " ..\n");
    EXPECT_EQ(p.tipoParamento, c.tipo) << c.lineas;
    EXPECT_EQ(p.vecino, c.vecino) << c.lineas;
    EXPECT_EQ(p.colorNombre, kLeido);
  }

  // PARTY_WALL comes back as a party wall in the project and as adiabatic in the export.
  ParedInterior p("I1");
  leeBloque(p, "INTERIOR-WALL", "\"I1\" = INTERIOR-WALL\n INT-WALL-TYPE = PARTY_WALL\n ..\n");
  EXPECT_TRUE(contiene(escribe(p, Escritor::BDL), "INT-WALL-TYPE = PARTY_WALL  \n"));
  EXPECT_TRUE(contiene(escribe(p, Escritor::PD2), "INT-WALL-TYPE = ADIABATIC  \n"));

  // Write, read, write: the same block.
  ParedInterior origen("I2");
  // The values are typed in the first wall and read in the second, so their states differ. The
  // comparison is therefore made on the written text, which has to come out the same from both.
  origen.PonPropiedad("Vecino", "S4");
  origen.PonPropiedad("Construcción", "Tabique");
  origen.PonPropiedad("Origen", "ESPCO-V2");
  const std::string primero = escribe(origen, Escritor::BDL);
  // The second wall needs the same name, since leeBloque looks up the block by the name of the
  // object it fills.
  ParedInterior leida("I2");
  leeBloque(leida, "INTERIOR-WALL", primero);
  EXPECT_EQ(escribe(leida, Escritor::BDL), primero);
}

TEST(ParedInterior, CopyTakesTypeAndNeighbourButNotTheWindows) {
  Entorno entorno("interior-copia");
  ParedInterior fuente("I1");
  fuente.PonPropiedad("TipoParamento", "MEDIANERA");
  fuente.PonPropiedad("Vecino", "S2");
  fuente.PonPropiedad("Altura", "2.5");
  // The source gets a child so that the count of zero in the copy proves something.
  fuente.AnadeHijo(new Elemento("V1", 4));
  ParedInterior copia("I2");
  copia.Copia(&fuente);
  EXPECT_EQ(copia.tipoParamento, "MEDIANERA");
  EXPECT_EQ(copia.vecino, "S2");
  // In the source the neighbour was set through PonPropiedad; the copy gets the value and keeps
  // its own default state. A copied neighbour on a standard wall is then not written, as the
  // writer table above shows.
  EXPECT_EQ(copia.colorVecino, kPorDefecto) << "values only";
  EXPECT_FLOAT_EQ(copia.altura, 2.5f);
  EXPECT_EQ(copia.NumeroHijos(), 0);
  EXPECT_TRUE(copia.modificado);
}

TEST(ParedInterior, DatabaseRowThenOneRowPerCapacity) {
  Entorno entorno("interior-sql");
  BaseDatosSQLite bd(":memory:");
  // The row has 38 columns: id, the 33 of the wall base with colorNombre, and the four named here.
  // A column added to the insert has to be added here too.
  creaTabla(bd, "ParedInterior", columnasBase(true, {"tipoParamento", "vecino", "idPadre", "nombre"}));
  creaTabla(bd, "ParedInteriorCapacidadAdicional", {"idPadre", "lCapacidades"});
  // The apostrophes in this name and in the capacity C'2 check that the texts reach the database
  // unchanged and don't end an SQL string.
  ParedInterior p("I'1");
  p.PonPropiedad("Vecino", "S2");
  p.lCapacidades = {"C1", "C'2", "C3"};
  // The second argument is the parent's id, which lands in idPadre. The returned id is the wall's
  // own, and the capacity rows use it as their idPadre.
  const auto id = p.InsertaSQL(bd, 4);
  auto f = fila(bd, "ParedInterior", id);
  EXPECT_EQ(f.size(), 38u);
  EXPECT_EQ(f["tipoParamento"], "ESTANDAR");
  EXPECT_EQ(f["vecino"], "S2");
  EXPECT_EQ(f["RequisitosMinimos"], "0");
  // This wall kind stores its reals as text with five decimals. The ground-contact wall stores the
  // same 90 without decimals.
  EXPECT_EQ(f["inclinacion"], "90.00000");
  EXPECT_EQ(f["idPadre"], "4");
  EXPECT_EQ(f["nombre"], "I'1");
  const auto ids = std::to_string(id);
  EXPECT_EQ(capacidades(bd, "ParedInteriorCapacidadAdicional"),
            (std::vector<std::pair<std::string, std::string>>{{ids, "C1"}, {ids, "C'2"}, {ids, "C3"}}));
}

TEST(ParedInterior, ReportRowSubtractsItsWindows) {
  Entorno entorno("interior-informe");
  Elemento espacio("S1", 2);
  // The space's name is set as a text property here; the report row shows S1 in its third cell.
  espacio.textos["Nombre"] = "S1";
  auto* p = enEspacio<ParedInterior>(espacio, "I1", kMuro4x3);
  p->PonPropiedad("Construcción", "Tabique");
  auto* v = new Elemento("V1", 4);
  // A window area of 2 leaves 12 - 2 = 10.00 in the fourth cell.
  v->reales["Area"] = 2.0f;
  p->AnadeHijo(v);
  ListaCadenas celdas;
  p->ImprimeElementoPDF(celdas);
  EXPECT_EQ(celdas, (ListaCadenas{"I1", "Tabique", "S1", "10.00", "180.0"}));
}

// ================================================================ ground-contact wall

TEST(ParedContactoTerreno, NewWallWritesItsDepthAndAlwaysAsksForTheChecks) {
  Entorno entorno("terreno-nueva");
  ParedContactoTerreno p("T1");
  EXPECT_EQ(p.DameTipo(), 6);
  // Numbers are set flush right in 15 places after the equals sign: 14 blanks and a 0 here, 13
  // blanks and -3 or 11 blanks and -2.5 in the next test.
  const std::string cabecera =
      "            \"T1\" = UNDERGROUND-WALL\n"
      "                  Z-GROUND      =              0\n"
      "   COMPROBAR-REQUISITOS-MINIMOS = YES\n";
  EXPECT_EQ(escribe(p, Escritor::BDL), cabecera + kCuerpoNuevo);
  EXPECT_EQ(cabeza(escribe(p, Escritor::Cerramiento)), cabecera);
  // For this kind the short export is the project block unchanged, with depth and check line,
  // although the full export drops both.
  EXPECT_EQ(escribe(p, Escritor::PD2Cerramiento), escribe(p, Escritor::BDL));
  // The export writes neither the depth nor the check line.
  EXPECT_EQ(escribe(p, Escritor::PD2),
            "            \"T1\" = UNDERGROUND-WALL\n"
            "                      ..\n");
}

TEST(ParedContactoTerreno, DepthFollowsTheLowestVertexAndIsKeptWithoutVertices) {
  Entorno entorno("terreno-profundidad");
  Elemento espacio("S1", 2);
  // The same 4 by 3 rectangle, but hanging down from z = 0 to z = -3.
  auto* p = enEspacio<ParedContactoTerreno>(espacio, "T1", {{0, 0, 0}, {4, 0, 0}, {4, 0, -3}, {0, 0, -3}});
  std::string t;
  // The text has one decimal, the block writes plain -3. After this call the field holds -3 too,
  // while its state is still the default one: the depth comes from the vertices and nobody typed
  // it.
  p->DamePropiedad("Profundidad", t);
  EXPECT_EQ(t, "-3.0");
  EXPECT_FLOAT_EQ(p->profundidad, -3.0f);
  EXPECT_EQ(p->colorProfundidad, kPorDefecto);
  EXPECT_TRUE(contiene(escribe(*p, Escritor::BDL), "Z-GROUND      =             -3\n"));

  // Without vertices there is no lowest one: the stored depth stands.
  ParedContactoTerreno sinPuntos("T2");
  sinPuntos.PonPropiedad("Profundidad", "-2.5");
  sinPuntos.DamePropiedad("Profundidad", t);
  EXPECT_EQ(t, "-2.5");
  EXPECT_TRUE(contiene(escribe(sinPuntos, Escritor::BDL), "Z-GROUND      =           -2.5\n"));
}

TEST(ParedContactoTerreno, PropertiesListsAndReader) {
  Entorno entorno("terreno-propiedades");
  ParedContactoTerreno p("T1");
  // 150 is out of range for the depth. The field goes to 0, and the rejected state tells this 0
  // from one that was typed.
  p.PonPropiedad("Profundidad", "150");
  EXPECT_FLOAT_EQ(p.profundidad, 0.0f);
  EXPECT_EQ(p.colorProfundidad, kRechazado);
  // Given as a real, the flag is true for any value other than zero tried here, such as 2.5, and
  // false for 0.
  p.PonPropiedad("Modificado", 2.5f);
  EXPECT_TRUE(p.modificado);
  p.PonPropiedad("Modificado", 0.0f);
  EXPECT_FALSE(p.modificado);

  p.lCapacidades = {"C1"};
  p.lVentilacion = {"V1"};
  // The list starts with an entry to show that DameLista appends and does not clear. Ventilacion
  // adds nothing even though the wall holds V1, so for this kind only the capacities come out.
  ListaCadenas l{"previo"};
  p.DameLista("Ventilacion", l);
  p.DameLista("TipoCapa", l);
  EXPECT_EQ(l, ListaCadenas{"previo"});
  p.DameLista("Capacidad", l);
  EXPECT_EQ(l, (ListaCadenas{"previo", "C1"}));

  ParedContactoTerreno leida("T2");
  // LOCATION is translated on reading: BOTTOM becomes the model's word SUELO in origen.
  leeBloque(leida, "UNDERGROUND-WALL", "\"T2\" = UNDERGROUND-WALL\n Z-GROUND = -1.5\n LOCATION = BOTTOM\n ..\n");
  EXPECT_FLOAT_EQ(leida.profundidad, -1.5f);
  EXPECT_EQ(leida.colorProfundidad, kLeido);
  EXPECT_EQ(leida.origen, "SUELO");
  ParedContactoTerreno copia("T3");
  // As with the interior wall, the depth goes over to the copy but the read state does not.
  copia.Copia(&leida);
  EXPECT_FLOAT_EQ(copia.profundidad, -1.5f);
  EXPECT_EQ(copia.colorProfundidad, kPorDefecto);
}

TEST(ParedContactoTerreno, DatabaseRowUsesTheGeneralNotation) {
  Entorno entorno("terreno-sql");
  BaseDatosSQLite bd(":memory:");
  creaTabla(bd, "ParedContactoTerreno", columnasBase(true, {"profundidad", "idPadre", "nombre"}));
  ParedContactoTerreno p("T1");
  p.PonPropiedad("Altura", "2.76");
  p.PonPropiedad("Profundidad", "-1.5");
  // The wall holds a capacity, yet this test creates no capacity table: for this kind the insert
  // has to do with the wall's own row.
  p.lCapacidades = {"C1"};
  auto f = fila(bd, "ParedContactoTerreno", p.InsertaSQL(bd, 2));
  // id, the 33 columns of the wall base with colorNombre, and the three named above make 37.
  EXPECT_EQ(f.size(), 37u);
  EXPECT_EQ(f["altura"], "2.76");
  EXPECT_EQ(f["inclinacion"], "90");
  EXPECT_EQ(f["profundidad"], "-1.5");
  // 32768 is 0x8000 in decimal, the state of a name that was neither read nor typed. The flag
  // crear is stored as -1 when true.
  EXPECT_EQ(f["colorNombre"], "32768");
  EXPECT_EQ(f["crear"], "-1");
}

TEST(ParedContactoTerreno, ReportRowKeepsTheWholeArea) {
  Entorno entorno("terreno-informe");
  Elemento espacio("S1", 2);
  espacio.textos["Nombre"] = "S1";
  auto* p = enEspacio<ParedContactoTerreno>(espacio, "T1", kMuro4x3);
  auto* v = new Elemento("V1", 4);
  // The window is there to be ignored: the area cell stays at 4 x 3 = 12.00, where the interior
  // wall would show 10.00. The row also ends here, without an orientation.
  v->reales["Area"] = 2.0f;
  p->AnadeHijo(v);
  ListaCadenas celdas;
  p->ImprimeElementoPDF(celdas);
  EXPECT_EQ(celdas, (ListaCadenas{"T1", "Ninguno", "S1", "12.00"}));
}

// ================================================================ Trombe wall

// The project's glazings (the program list): the standard list is empty once a library
// has been read.
struct CatalogoVidrios {
  // The two lists are shared by the whole program, so the glazings are put in when this object is
  // made and removed again by its destructor. The project glazing has a full name that differs
  // from its name, which lets a test look it up by either one.
  CatalogoVidrios() {
    auto* v = new Acristalamiento("VID_DOBLE");
    v->nombreCompleto = "Doble";
    bdAcristalamientos::DameLista(3)->AnadeHijo(v);
    auto* estandar = new Acristalamiento("Triple");
    estandar->nombreCompleto = "Triple";
    bdAcristalamientos::DameLista(0)->AnadeHijo(estandar);
  }
  ~CatalogoVidrios() {
    bdAcristalamientos::DameLista(3)->Vacia();
    bdAcristalamientos::DameLista(0)->Vacia();
  }
};

// Counts only the messages about a missing reference and ignores others. The number grows until
// the recorder is cleared, so a test has to compare running totals or call limpia first.
int avisosReferencia(const Entorno& e) {
  int n = 0;
  for (const auto& m : e.grabador.mensajes) n += contiene(m.texto, "NO EXISTE") ? 1 : 0;
  return n;
}

TEST(ParedTrombe, NewWallWritesItsFourLinesAndReportsTheMissingGlazing) {
  Entorno entorno("trombe-nueva");
  ParedTrombe p("TR1");
  EXPECT_EQ(p.DameTipo(), 41);
  const std::string cabecera =
      "            \"TR1\" = TROMBE-WALL\n"
      "                  ABSORPTANCE   =            0.7\n"
      "                  AIR-FLOW-RATE =              2\n"
      "                  GLASS-TYPE    = \"Ninguno\"\n"
      "                  TYPE-TROMBE   = IN-IN\n";
  // This single call to the writer is what the count of 1 on the next statement refers to; another
  // call in between would raise it.
  EXPECT_EQ(escribe(p, Escritor::BDL), cabecera + kCuerpoNuevo);
  EXPECT_EQ(avisosReferencia(entorno), 1);
  EXPECT_EQ(cabeza(escribe(p, Escritor::Cerramiento)), cabecera);
  EXPECT_EQ(avisosReferencia(entorno), 2) << "each writing reports it";

  // For the export a Trombe wall is an exterior wall.
  const std::string exportado = escribe(p, Escritor::PD2);
  // Searching backwards from position 0 can only match at the very start, so this checks that the
  // block begins with the EXTERIOR-WALL line.
  EXPECT_EQ(exportado.rfind("            \"TR1\" = EXTERIOR-WALL\n", 0), 0u);
  for (const char* clave : {"ABSORPTANCE", "AIR-FLOW-RATE", "GLASS-TYPE", "TYPE-TROMBE"})
    EXPECT_FALSE(contiene(exportado, clave)) << clave;
  // The export leaves out GLASS-TYPE but still makes the glazing check, hence the third message.
  EXPECT_EQ(avisosReferencia(entorno), 3);
}

TEST(ParedTrombe, GlazingCheckLooksInTheProjectsGlazings) {
  Entorno entorno("trombe-vidrio");
  CatalogoVidrios catalogo;
  struct Caso {
    const char* vidrio;
    const char* construccion;
    int avisos;
  };
  // Doble is found by its full name and VID_DOBLE by its name. Triple is only in the standard list
  // and counts as missing. An empty construction gives the message even with a known glazing.
  const std::vector<Caso> casos = {
      {"Doble", "Muro", 0}, {"VID_DOBLE", "Muro", 0}, {"Triple", "Muro", 1}, {"Doble", "", 1}, {"Ninguno", "Muro", 1}};
  for (const auto& c : casos) {
    // Clears the messages of the previous case, so each count stands for one writing.
    entorno.grabador.limpia();
    ParedTrombe p("TR1");
    p.acristalamiento = c.vidrio;
    p.construccion = c.construccion;
    const std::string antes = escribe(p, Escritor::BDL);
    EXPECT_EQ(avisosReferencia(entorno), c.avisos) << c.vidrio << "/" << c.construccion;
    EXPECT_EQ(p.acristalamiento, c.vidrio) << "the check changes nothing";
    EXPECT_TRUE(contiene(antes, "                        ..\n")) << "the block is written all the same";
  }
}

TEST(ParedTrombe, VentArrangementsTranslateBothWays) {
  Entorno entorno("trombe-disposicion");
  ParedTrombe p("TR1");
  // "Ninguno" is taken as a default, and the writer then leaves the whole line out instead of
  // writing an empty arrangement.
  p.PonPropiedad("Tipo trombe", "Ninguno");
  EXPECT_EQ(p.colorTipoTrombe, kPorDefecto);
  EXPECT_FALSE(contiene(escribe(p, Escritor::BDL), "TYPE-TROMBE"));

  // Each pair holds the word of the file and the word of the model. The first reading checks the
  // way in, the writing checks the way out, and a second reading of that output shows that nothing
  // gets lost in the round trip.
  for (const auto& [palabra, modelo] : std::vector<std::pair<std::string, std::string>>{
           {"IN-IN", "DENTRO-DENTRO"}, {"IN-OUT", "DENTRO-FUERA"}, {"OUT-IN", "FUERA-DENTRO"}, {"OUT-OUT", "FUERA-FUERA"}}) {
    ParedTrombe leida("TR1");
    leeBloque(leida, "TROMBE-WALL",
              "\"TR1\" = TROMBE-WALL\n ABSORPTANCE = 0.8\n AIR-FLOW-RATE = 3.5\n GLASS-TYPE = \"Doble\"\n"
              " TYPE-TROMBE = " + palabra + "\n ..\n");
    EXPECT_EQ(leida.tipoTrombe, modelo);
    EXPECT_EQ(leida.colorTipoTrombe, kLeido);
    const std::string bloque = escribe(leida, Escritor::BDL);
    EXPECT_TRUE(contiene(bloque, "TYPE-TROMBE   = " + palabra + "\n")) << palabra;
    ParedTrombe otra("TR1");
    leeBloque(otra, "TROMBE-WALL", bloque);
    EXPECT_EQ(escribe(otra, Escritor::BDL), bloque) << palabra;
  }
  // AIR-FLOW-RATE is missing from this block: the flow is then 2 with the default state, while the
  // values around it carry the read state.
  ParedTrombe leida("TR1");
  leeBloque(leida, "TROMBE-WALL", "\"TR1\" = TROMBE-WALL\n ABSORPTANCE = 0.8\n GLASS-TYPE = \"Doble\"\n ..\n");
  EXPECT_FLOAT_EQ(leida.absorto, 0.8f);
  EXPECT_EQ(leida.colorAbsorto, kLeido);
  EXPECT_EQ(leida.acristalamiento, "Doble");
  EXPECT_FLOAT_EQ(leida.caudalAire, 2.0f);
  EXPECT_EQ(leida.colorCaudalAire, kPorDefecto);
}

TEST(ParedTrombe, PropertiesAndCopy) {
  Entorno entorno("trombe-propiedades");
  ParedTrombe p("TR1");
  std::string t;
  p.DamePropiedad("Caudal aire", t);
  EXPECT_EQ(t, "2.00");
  p.DamePropiedad("Absortividad", t);
  EXPECT_EQ(t, "0.70");
  // A rejected number does not bring back the initial value: 1.5 leaves 0.3, not 0.7, and a flow
  // of -1 leaves 0, not 2. Only the state shows that the entry was refused.
  p.PonPropiedad("Absortividad", "1.5");
  EXPECT_FLOAT_EQ(p.absorto, 0.3f);
  EXPECT_EQ(p.colorAbsorto, kRechazado);
  p.PonPropiedad("Caudal aire", "-1");
  EXPECT_FLOAT_EQ(p.caudalAire, 0.0f);
  EXPECT_EQ(p.colorCaudalAire, kRechazado);
  // An arbitrary number that DameColor has to leave alone, since a key without a state must not
  // touch the caller's variable.
  int e = 12345;
  p.DameColor("Caudal aire", e);
  EXPECT_EQ(e, 12345) << "not a coloured key";
  p.PonPropiedad("Acristalamiento", "Doble\nCAMBIO");
  EXPECT_EQ(p.acristalamiento, "Ninguno");

  ParedTrombe fuente("TR2");
  fuente.PonPropiedad("Caudal aire", "5");
  fuente.PonPropiedad("Acristalamiento", "Doble");
  fuente.PonPropiedad("Tipo trombe", "FUERA-FUERA");
  fuente.PonPropiedad("Absortividad", "0.9");
  // This copy runs after the rejected entry above. The absorptance becomes 0.9 while its state
  // stays rejected, which shows that states aren't copied.
  p.Copia(&fuente);
  EXPECT_FLOAT_EQ(p.caudalAire, 5.0f);
  EXPECT_EQ(p.acristalamiento, "Doble");
  EXPECT_EQ(p.tipoTrombe, "FUERA-FUERA");
  EXPECT_FLOAT_EQ(p.absorto, 0.9f);
  EXPECT_EQ(p.colorAbsorto, kRechazado) << "values only";
}

TEST(ParedTrombe, DatabaseRowLeavesOutTheNameState) {
  Entorno entorno("trombe-sql");
  BaseDatosSQLite bd(":memory:");
  // Without colorNombre the wall base has 32 columns; with the six named here and the id that
  // makes 39. An insert that named colorNombre would find no such column.
  creaTabla(bd, "ParedTrombe",
            columnasBase(false, {"caudalAire", "acristalamiento", "tipoTrombe", "absorto", "idPadre", "nombre"}));
  ParedTrombe p("TR1");
  auto f = fila(bd, "ParedTrombe", p.InsertaSQL(bd, 9));
  EXPECT_EQ(f.size(), 39u);
  EXPECT_EQ(f["caudalAire"], "2.00000");
  EXPECT_EQ(f["absorto"], "0.70000");
  EXPECT_EQ(f["tipoTrombe"], "DENTRO-DENTRO");
  EXPECT_EQ(f["acristalamiento"], "Ninguno");
  EXPECT_EQ(f["idPadre"], "9");
}

TEST(ParedTrombe, ReportRowHeadingsAndColumns) {
  Entorno entorno("trombe-informe");
  Elemento espacio("S1", 2);
  espacio.textos["Nombre"] = "S1";
  auto* p = enEspacio<ParedTrombe>(espacio, "TR1", kMuro4x3);
  for (const char* n : {"V1", "V2"}) {
    auto* v = new Elemento(n, 4);
    // Two windows of 6 cover the whole wall: 12 - 6 - 6 = 0.00. The 0.70 before it is the
    // absorptance, which the table heads as Color.
    v->reales["Area"] = 6.0f;
    p->AnadeHijo(v);
  }
  ListaCadenas celdas;
  p->ImprimeElementoPDF(celdas);
  EXPECT_EQ(celdas, (ListaCadenas{"TR1", "Ninguno", "S1", "0.70", "0.00", "180.0"}));

  TablaCeldas tabla;
  p->LlenaTabla(tabla);
  ASSERT_EQ(tabla.size(), 1u);
  EXPECT_EQ(tabla[0], (ListaCadenas{"Nombre", "Construcción", "Espacio", "Color", "Área (m²)", "Orient"}));
  // The separator is a setting of the whole program, so it goes back to the point before anything
  // else runs. Only the widths with decimals change, as in 10,70; whole ones such as 25 stay.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  ListaCadenas anchuras, alineaciones;
  p->ColocaHuecos(anchuras, alineaciones);
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(anchuras, (ListaCadenas{"25", "20", "23", "10,70", "10,70", "10,70"}));
  EXPECT_EQ(alineaciones, (ListaCadenas{"Izquierda", "Izquierda", "Izquierda", "Derecha", "Derecha", "Centrado"}));
}

}  // namespace
