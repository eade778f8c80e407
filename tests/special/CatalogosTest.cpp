/*
 * Tests the shared catalogues of capacities, ventilation, special walls and radiant elements, and
 * the Gestor that joins a capacity catalogue with schedules. DameLista and DameInstancia return
 * one object for each valid kind number, so whatever is read into it stays until it is emptied or
 * released. Kind 5 holds the generated capacities, and the Gestor of that kind works on the very
 * same list. Its LeeBDL uses the capacities of type SCHEDULE to decide which yearly schedules to
 * load.
 */
#include "PruebaEspecial.h"
#include "special/CapacidadAdicional.h"
#include "schedules/bdHorariosAnuales.h"
#include "special/Gestor.h"
#include "special/MurosEspeciales.h"

namespace {

using prueba::escrito;
using prueba::lectorDe;

class Catalogos : public prueba::EntornoEspecial {};

// Builds a constant capacity block. valor goes in as raw text, so its decimals are those the
// caller writes.
std::string capacidad(const std::string& nombre, const char* valor) {
  return "\"" + nombre + "\" = CAPACIDAD-ADICIONAL\n    TYPE = CONSTANT\n    VARIABLE = \"HCEXT\"\n    VALUE = " +
         valor + "\n..\n";
}

TEST_F(Catalogos, OneInstancePerListKindAndNoneForOtherKinds) {
  for (std::uint8_t k : {1, 4, 6, 7}) {
    // Without the conversion to int, the kind would be printed as a character in a failure
    // message.
    EXPECT_EQ(bdCapacidadAdicional::DameLista(k), nullptr) << int(k);
    EXPECT_EQ(bdVentilacion::DameLista(k), nullptr) << int(k);
    EXPECT_EQ(bdMEspeciales::DameLista(k), nullptr) << int(k);
    EXPECT_EQ(bdRadiante::DameLista(k), nullptr) << int(k);
  }
  EXPECT_NE(bdCapacidadAdicional::DameLista(5), nullptr);
  EXPECT_EQ(bdVentilacion::DameLista(5), nullptr);
  EXPECT_EQ(bdMEspeciales::DameLista(5), nullptr);
  EXPECT_EQ(bdRadiante::DameLista(5), nullptr);
  // Two requests must give the same address, since callers share the catalogue and do not own
  // copies.
  EXPECT_EQ(bdCapacidadAdicional::DameLista(3), bdCapacidadAdicional::DameLista(3));
  EXPECT_EQ(bdCapacidadAdicional::DameLista(0)->nombre, "ListaAcrEstandar");
  EXPECT_EQ(bdMEspeciales::DameLista(2)->nombre, "ListaAcrUsuario");
}

TEST_F(Catalogos, EmptyCatalogueWritesItsBannerOnly) {
  EXPECT_EQ(escrito(*bdCapacidadAdicional::DameLista(3)),
            "$++++++++++++++++++++++++++++++\n$    CAPACIDADES ADICIONALES     \n$++++++++++++++++++++++++++++++\n");
  const std::string regla = "$+++++++++++++++++++++++++++++++++\n";
  EXPECT_EQ(escrito(*bdMEspeciales::DameLista(3)), regla + "$         MUROS ESPECIALES        \n" + regla);
  EXPECT_EQ(escrito(*bdRadiante::DameLista(3)), regla + "$         ELEMENTO RADIANTE       \n" + regla);
  // The accented capital is the single byte D3 of Windows-1252. The escape ends before N because N
  // is not a hexadecimal digit.
  EXPECT_EQ(escrito(*bdVentilacion::DameLista(3)), regla + "$    ELEMENTOS DE VENTILACI\xD3N     \n" + regla);
}

TEST_F(Catalogos, BlockThatCannotBeCutLeavesNoElementAndIsLogged) {
  // The last block has no "..": four capacities are read, no fifth made of defaults.
  std::string texto;
  for (const char* n : {"A", "B", "C", "D"}) texto += capacidad(n, "1.000000");
  texto += "\"E\" = CAPACIDAD-ADICIONAL\n    TYPE = CONSTANT\n    VALUE = 2\n";
  bdCapacidadAdicional& l = *bdCapacidadAdicional::DameLista(3);
  LeerBDL lector = lectorDe(texto);
  l.LeeBDL(lector);
  ListaCadenas nombres;
  l.LlenaListaHijos(nombres);
  // Names are compared in order, which shows that the unfinished block neither adds an element nor
  // disturbs the four before it.
  EXPECT_EQ(nombres, (ListaCadenas{"A", "B", "C", "D"}));
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0], (std::pair<int, std::string>{94, "E no se ha cargado correctamente."}));
  // A text without the type adds nothing.
  LeerBDL otro = lectorDe("\"X\" = SCHEDULE-PD\n    TYPE = TEMPERATURE\n..\n", "otro.inp");
  // The reader looks for its own block type only, so a schedule leaves the count at 4 and is no
  // error.
  l.LeeBDL(otro);
  EXPECT_EQ(l.NumeroHijos(), 4);
}

TEST_F(Catalogos, ReleaseGivesANewEmptyCatalogueButKeepsTheGeneratedOne) {
  bdCapacidadAdicional* usuario = bdCapacidadAdicional::DameLista(2);
  LeerBDL lector = lectorDe(capacidad("A", "1.000000"));
  usuario->LeeBDL(lector);
  usuario->Libera();
  // The catalogue is requested again after Libera, and the earlier pointer is not used any more.
  bdCapacidadAdicional* nuevo = bdCapacidadAdicional::DameLista(2);
  EXPECT_EQ(nuevo->NumeroHijos(), 0);
  bdCapacidadAdicional* capa = bdCapacidadAdicional::DameLista(5);
  LeerBDL otro = lectorDe(capacidad("B", "1.000000"), "otro.inp");
  capa->LeeBDL(otro);
  capa->Libera();
  // For kind 5 the address must survive the release; only the content goes. The Gestor of that
  // kind hands out this same object.
  EXPECT_EQ(bdCapacidadAdicional::DameLista(5), capa);
  EXPECT_EQ(capa->NumeroHijos(), 0);
}

TEST_F(Catalogos, EmptyingTheGeneratedCapacitiesKeepsTheProjectsOwn) {
  LeerBDL a = lectorDe(capacidad("A", "1.000000"));
  // This capacity sits in list 3 to show later that VaciaListaCapa touches list 5 alone.
  bdCapacidadAdicional::DameLista(3)->LeeBDL(a);
  // Read back from a project: a standard capacity of a wall with a special wall, one of
  // a wall without, and one of the user's own database.
  bdMEspeciales::DameLista(3)->CreaHijoConNombre("W111", MurosEspeciales::kTipo, false);
  // The part before _CA_ names the wall. W has a special wall, W111, in list 3, so its capacity is
  // removed; V has none, so its capacity stays although the name has the same shape; MIA does not
  // follow the pattern at all.
  LeerBDL b = lectorDe(capacidad("W_CA_HCEXT001", "1.000000") + capacidad("V_CA_HCEXT002", "1.000000") +
                           capacidad("MIA", "2.000000"),
                       "b.inp");
  bdCapacidadAdicional& capa = *bdCapacidadAdicional::DameLista(5);
  capa.LeeBDL(b);
  bdCapacidadAdicional::VaciaListaCapa();
  ListaCadenas quedan;
  capa.LlenaListaHijos(quedan);
  EXPECT_EQ(quedan, (ListaCadenas{"V_CA_HCEXT002", "MIA"}));
  EXPECT_EQ(bdCapacidadAdicional::DameLista(3)->NumeroHijos(), 1);
  // One the generator made goes even when its special wall has gone since.
  auto* m = dynamic_cast<MurosEspeciales*>(bdMEspeciales::DameLista(3)->DameHijo(0));
  m->tipoElementoCA = "Fachada ventilada";
  ListaCadenas nombres;
  // Generated capacities are recognised without help from the wall: the special walls are emptied
  // before the second clearing, and still only the project's two capacities remain.
  bdCapacidadAdicional::GeneraCapacidadesMurosEspeciales("W", 10, 1, nombres);
  bdMEspeciales::DameLista(3)->Vacia();
  bdCapacidadAdicional::VaciaListaCapa();
  quedan.clear();
  capa.LlenaListaHijos(quedan);
  EXPECT_EQ(quedan, (ListaCadenas{"V_CA_HCEXT002", "MIA"}));
}

// Stands in for the report document and records headings alone, discarding table rows. The level
// is put in front of the text, so a section title at level 0 starts with "0".
class ReporteFalso : public DocumentoMurosEspeciales {
 public:
  void EscribeTitulo(const std::string& texto, int nivel) override { titulos.push_back(std::to_string(nivel) + texto); }
  void EscribeFilaTabla(const ListaCadenas&, const ListaCadenas&, const ListaCadenas&) override {}
  ListaCadenas titulos;
};

TEST_F(Catalogos, SpecialWallsReportHeadings) {
  bdMEspeciales& l = *bdMEspeciales::DameLista(3);
  l.CreaHijoConNombre("M111", MurosEspeciales::kTipo, false);
  ReporteFalso d;
  l.DameDescripcionElemento(d, 0);
  l.DameInformeDetallado(d, 0);
  l.DameInformeResumido(d, 0);
  // Each section heading, then the wall's own headings (a wall of no kind has no
  // characterisation to summarise).
  EXPECT_EQ(d.titulos, (ListaCadenas{"0Descripción del Elemento", "1 m", "0Informe Detallado", "1régimen de calefacción",
                                     "1régimen de refrigeración", "0Informe Resumido"}));
}

// ---------------------------------------------------------------- capacity databases

const std::string kCabeceraBase = "\n$\n$ -----------------------------------------------------------"
                                  "\n$      Datos de Base de Datos de Capacidades Adicionales"
                                  "\n$ -----------------------------------------------------------\n$\n";
const std::string kFinBase =
    "$ ------------------------------------------------------------------\n$ Final de la base de datos \n"
    "$ ------------------------------------------------------------------\n";

TEST_F(Catalogos, DatabaseManagersByKind) {
  for (std::uint8_t k : {0, 1, 4, 6}) EXPECT_EQ(Gestor::DameInstancia(k), nullptr) << int(k);
  Gestor* g = Gestor::DameInstancia(5);
  EXPECT_EQ(g, Gestor::DameInstancia(5));
  EXPECT_EQ(g->nombre, "BDHora_Capa");
  EXPECT_EQ(g->DameCapacidades(), bdCapacidadAdicional::DameLista(5));
  EXPECT_EQ(Gestor::DameInstancia(2)->DameHorarios(), nullptr);
  EXPECT_NE(Gestor::DameInstancia(3)->DameHorarios(), nullptr);
}

TEST_F(Catalogos, EmptyDatabaseWritesHeadingBannerAndEnd) {
  Gestor& g = *Gestor::DameInstancia(5);
  g.VaciaListas();
  EXPECT_EQ(escrito(g), kCabeceraBase +
                            "$++++++++++++++++++++++++++++++\n$    CAPACIDADES ADICIONALES     \n"
                            "$++++++++++++++++++++++++++++++\n" +
                            kFinBase);
}

TEST_F(Catalogos, DatabaseLoadsOnlyTheSchedulesItsScheduleCapacitiesName) {
  const std::string dia = "\"D1\" = DAY-SCHEDULE-PD\n    TYPE = FRACTION\n    VALUES = (1)\n..\n";
  const std::string semana = "\"W1\" = WEEK-SCHEDULE-PD\n    TYPE = FRACTION\n    DAY-SCHEDULES = (\"D1\")\n..\n";
  auto anual = [](const char* n) {
    return std::string("\"") + n + "\" = SCHEDULE-PD\n    TYPE = FRACTION\n    MONTH = (12)\n    DAY = (31)\n" +
           "    WEEK-SCHEDULES = (\"W1\")\n..\n";
  };
  const std::string texto = "TEMPLARY = STANDARD\n" +
                            std::string("\"HCAP\" = CAPACIDAD-ADICIONAL\n    TYPE = SCHEDULE\n    VARIABLE = \"TINT\"\n..\n") +
                            dia + semana + anual("HCAP") + anual("OTRO");
  Gestor& g = *Gestor::DameInstancia(5);
  g.VaciaListas();
  LeerBDL lector = lectorDe(texto);
  g.LeeBDL(lector);
  EXPECT_TRUE(g.EsEstandar());
  EXPECT_EQ(g.DameCapacidades()->NumeroHijos(), 1);
  ListaCadenas horarios;
  g.DameHorarios()->LlenaListaHijos(horarios);
  EXPECT_EQ(horarios, ListaCadenas{"HCAP"});
  // The section written holds the schedule after the capacities; a reader without
  // TEMPLARY leaves the flag set; after emptying no capacity nor schedule is left.
  const std::string seccion = escrito(g);
  EXPECT_NE(seccion.find("\"HCAP\" = SCHEDULE-PD"), std::string::npos);
  EXPECT_EQ(seccion.find("OTRO"), std::string::npos);
  LeerBDL sin = lectorDe(capacidad("Z", "1.000000"), "sin.inp");
  g.LeeBDL(sin);
  EXPECT_TRUE(g.EsEstandar());
  g.VaciaListas();
  EXPECT_EQ(escrito(g), kCabeceraBase +
                            "$++++++++++++++++++++++++++++++\n$    CAPACIDADES ADICIONALES     \n"
                            "$++++++++++++++++++++++++++++++\n" +
                            kFinBase);
  g.LeeBDL(nullptr);
}

}  // namespace
