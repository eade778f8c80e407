/*
 * Exercises the daily, weekly and annual schedule lists, which are reached through DameInstancia
 * by a kind number and shared by whoever asks for the same kind. Description text goes through a
 * lector into the lists, where an annual schedule ends up holding the hourly values found by way
 * of its week and day. The user lists also go out to HDiario.bin and HAnual.bin and are read back.
 * Failures are looked for in the messages of sumidero_ and in the error log. Tests that go on to
 * use schedules made by hand call FabricaHorarios::Registra before CreaHijoConNombre.
 */
#include <sstream>

#include "EntornoHorarios.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/HorarioAnual.h"
#include "schedules/HorarioDiario.h"
#include "schedules/HorarioSemanal.h"

namespace {

// Adds nothing of its own: TEST_F takes the suite name from the fixture class, so this gives the
// tests their name while the helpers (leeDescripcion, lectorDe, libreria, sumidero_) come from the
// base.
class bdHorariosTest : public EntornoHorarios {};

// Two complete chains of day, week and year: SSHDV, SSHSV, SSHA for temperature and Lab, Sem,
// Oficinas for fractions. The tests below expect the SSHA chain to be left out and Oficinas to get
// its value from Lab.
const char kDescripcion[] =
    "\"SSHDV\" = DAY-SCHEDULE-PD\n   TYPE = TEMPERATURE\n   VALUES = ( 25 )\n   ..\n"
    "\"SSHSV\" = WEEK-SCHEDULE-PD\n   TYPE = TEMPERATURE\n   DAY-SCHEDULES = ( \"SSHDV\" )\n   ..\n"
    "\"SSHA\" = SCHEDULE-PD\n   TYPE = TEMPERATURE\n   WEEK-SCHEDULES = ( \"SSHSV\" )\n   ..\n"
    "\"Lab\" = DAY-SCHEDULE-PD\n   TYPE = FRACTION\n   VALUES = ( 0.5 )\n   ..\n"
    "\"Sem\" = WEEK-SCHEDULE-PD\n   TYPE = FRACTION\n   DAY-SCHEDULES = ( \"Lab\" )\n   ..\n"
    "\"Oficinas\" = SCHEDULE-PD\n   TYPE = FRACTION\n   GROUP = \"Internas\"\n"
    "   WEEK-SCHEDULES = ( \"Sem\" )\n   ..\n";

TEST_F(bdHorariosTest, OneListPerKindAndFamily) {
  // Numbers without a list give null, so a caller looping over kinds has to check; 4, 6 and 8 are
  // gaps among the valid 0, 1, 2, 3, 5 and 7.
  EXPECT_EQ(bdHorariosAnuales::DameInstancia(4), nullptr);
  EXPECT_EQ(bdHorariosDiarios::DameInstancia(6), nullptr);
  EXPECT_EQ(bdHorariosSemanales::DameInstancia(8), nullptr);
  struct Caso {
    unsigned char kind;
    const char* diario;
    const char* anual;
  };
  // Kinds 0 and 1 carry the same name, so the name can't tell them apart; tipoLista, checked
  // below, does. Kind 7 is why there are two name columns: the daily and weekly lists have the
  // accented letter as one Latin-1 byte, the annual list has a plain "o".
  for (const Caso& c : {Caso{0, "ListaEstandar", "ListaEstandar"}, Caso{1, "ListaEstandar", "ListaEstandar"},
                        Caso{2, "ListaUsuario", "ListaUsuario"}, Caso{3, "ListaPrograma", "ListaPrograma"},
                        Caso{5, "Hora_Capa", "Hora_Capa"}, Caso{7, "Ventilaci\xF3n", "Ventilacion"}}) {
    std::string n;
    bdHorariosDiarios::DameInstancia(c.kind)->DamePropiedad("Nombre", n);
    EXPECT_EQ(n, c.diario);
    bdHorariosSemanales::DameInstancia(c.kind)->DamePropiedad("Nombre", n);
    EXPECT_EQ(n, c.diario);
    bdHorariosAnuales::DameInstancia(c.kind)->DamePropiedad("Nombre", n);
    EXPECT_EQ(n, c.anual);
    EXPECT_EQ(bdHorariosAnuales::DameInstancia(c.kind)->tipoLista, c.kind);
  }
  EXPECT_EQ(bdHorariosDiarios::DameInstanciaUsuario(), bdHorariosDiarios::DameInstancia(2));
  EXPECT_NE(bdHorariosDiarios::DameInstanciaUsuario(), bdHorariosDiarios::DameInstancia(0));
  EXPECT_EQ(bdHorariosAnuales::DameInstanciaUsuario(), bdHorariosAnuales::DameInstancia(2));

  bdHorariosAnuales* programa = bdHorariosAnuales::DameInstancia(3);
  EXPECT_EQ(programa, bdHorariosAnuales::DameInstancia(3));
  programa->CreaHijoConNombre("X", HorarioAnual::kTipo, false);
  programa->LiberaInstancia();
  // The list is asked for again instead of going on with programa, which must not be used after
  // LiberaInstancia. Contents are compared, not addresses, because a new object may be given the
  // address of a freed one.
  bdHorariosAnuales* nueva = bdHorariosAnuales::DameInstancia(3);
  EXPECT_EQ(nueva->NumeroHijos(), 0);
  EXPECT_EQ(nueva->nombre, "ListaPrograma");
}

TEST_F(bdHorariosTest, ReadsDescriptionWithoutTheSeasonSchedule) {
  leeDescripcion(kDescripcion, 3);
  bdHorariosAnuales* anual = bdHorariosAnuales::DameInstancia(3);
  ListaCadenas nombres;
  anual->LlenaListaHijos(nombres);
  EXPECT_EQ(nombres, ListaCadenas{"Oficinas"});
  auto* h = dynamic_cast<HorarioAnual*>(anual->BuscaPorNombre("Oficinas"));
  ASSERT_NE(h, nullptr);
  // The text says 0.5 and the schedule holds 50: fractions are kept as percentages in memory.
  EXPECT_FLOAT_EQ(h->valores[0][0], 50);
  // The days and weeks are only needed while the annual schedules are put together; after the
  // reading these two lists are empty and the annual one stands alone.
  EXPECT_EQ(bdHorariosDiarios::DameInstancia(3)->NumeroHijos(), 0);
  EXPECT_EQ(bdHorariosSemanales::DameInstancia(3)->NumeroHijos(), 0);

  // A second reading of the same text keeps both: the new one under a unique name.
  leeDescripcion(kDescripcion, 3);
  ASSERT_EQ(anual->NumeroHijos(), 2);
  const std::string segundo = anual->DameHijo(1)->nombre;
  EXPECT_NE(segundo, "Oficinas");
  // rfind with position 0 can match only at the start, so this is a prefix test: the new name is
  // "Oficinas" with something added.
  EXPECT_EQ(segundo.rfind("Oficinas", 0), 0u);
  EXPECT_FLOAT_EQ(static_cast<HorarioAnual*>(anual->DameHijo(1))->valores[0][0], 50);
}

TEST_F(bdHorariosTest, ReadsOnlyTheNamedSchedules) {
  const std::string texto = std::string(kDescripcion) +
                            "\"Otro\" = SCHEDULE-PD\n   TYPE = FRACTION\n   WEEK-SCHEDULES = ( \"Sem\" )\n   ..\n";
  LeerBDL lector = lectorDe(texto);
  // Otro names only Sem, and Sem names only Lab, so the lists of the same kind are filled before
  // the annual one. Weeks come before days here and after them in the next test; either order has
  // to work.
  bdHorariosSemanales::DameInstancia(0)->LeeBDL(lector);
  bdHorariosDiarios::DameInstancia(0)->LeeBDL(lector);
  // The list of names is a filter. Oficinas is in the text but not asked for, and SSHA is asked
  // for but still left out, so only Otro arrives.
  bdHorariosAnuales::DameInstancia(0)->CargaFichero(lector, {"Otro", "SSHA"});
  ListaCadenas nombres;
  bdHorariosAnuales::DameInstancia(0)->LlenaListaHijos(nombres);
  EXPECT_EQ(nombres, ListaCadenas{"Otro"});
}

TEST_F(bdHorariosTest, UnreadableBlocksAreReportedAndTheRestIsRead) {
  // The first daily list starts with a repeat marker; the annual "Roto" has no end.
  const std::string texto =
      "\"Malo\" = DAY-SCHEDULE-PD\n   TYPE = FRACTION\n   VALUES = ( &D, 1 )\n   ..\n"
      "\"Bueno\" = DAY-SCHEDULE-PD\n   TYPE = FRACTION\n   VALUES = ( 1 )\n   ..\n"
      "\"Sem\" = WEEK-SCHEDULE-PD\n   DAY-SCHEDULES = ( \"Bueno\" )\n   ..\n"
      "\"Primero\" = SCHEDULE-PD\n   WEEK-SCHEDULES = ( \"Sem\" )\n   ..\n"
      "\"Roto\" = SCHEDULE-PD\n   WEEK-SCHEDULES = ( \"Sem\" )\n";
  // One lector serves three readings in turn, so each LeeBDL has to find its own kind of block
  // wherever the reading before it stopped.
  LeerBDL lector = lectorDe(texto);
  bdHorariosDiarios* diaria = bdHorariosDiarios::DameInstancia(3);
  diaria->LeeBDL(lector);
  ListaCadenas nombres;
  diaria->LlenaListaHijos(nombres);
  EXPECT_EQ(nombres, ListaCadenas{"Bueno"});
  bdHorariosSemanales::DameInstancia(3)->LeeBDL(lector);
  bdHorariosAnuales* anual = bdHorariosAnuales::DameInstancia(3);
  anual->LeeBDL(lector);
  nombres.clear();
  anual->LlenaListaHijos(nombres);
  EXPECT_EQ(nombres, ListaCadenas{"Primero"});
  const auto& errores = erroresLog();
  // The two errors differ in reach: a bad day is reported by its own name and Bueno, after it, is
  // still read, while the block without an end is reported under the name of the list, which keeps
  // Primero, read before it.
  EXPECT_NE(std::find(errores.begin(), errores.end(), "El schedule Malo esta mal definido\n"), errores.end());
  EXPECT_NE(std::find(errores.begin(), errores.end(), "ListaPrograma no se ha podido cargar.\n"), errores.end());
  // The log file shows them as well.
  std::string log;
  ficheros::leeFichero(dir_ + "temporal/VaveRoz.log", log);
  EXPECT_NE(log.find("ListaPrograma no se ha podido cargar."), std::string::npos);
}

TEST_F(bdHorariosTest, WeeklyListWritesEveryBlock) {
  bdHorariosSemanales* s = bdHorariosSemanales::DameInstancia(0);
  FabricaHorarios::Registra();
  s->CreaHijoConNombre("A", HorarioSemanal::kTipo, false);
  s->CreaHijoConNombre("B", HorarioSemanal::kTipo, false);
  std::ostringstream o;
  s->EscribeBDL(o);
  // Blocks come out in order of creation. A week with no days yet has type FRACTION and no
  // DAY-SCHEDULES line, and an empty list, below, writes nothing at all.
  EXPECT_EQ(o.str(),
            "A = WEEK-SCHEDULE-PD\n    TYPE  = FRACTION\n    ..\nB = WEEK-SCHEDULE-PD\n    TYPE  = FRACTION\n    ..\n");
  std::ostringstream d;
  bdHorariosDiarios::DameInstancia(0)->EscribeBDL(d);
  EXPECT_EQ(d.str(), "");
}

TEST_F(bdHorariosTest, DailyLibraryFile) {
  bdHorariosDiarios* u = bdHorariosDiarios::DameInstanciaUsuario();
  ASSERT_TRUE(u->GuardaFichero());
  // An empty list still makes a file: the count, then a Windows line end.
  EXPECT_EQ(leeLibreria("HDiario.bin"), "0\r\n");

  FabricaHorarios::Registra();
  const std::string n = u->CreaHijoConNombre("Horario oficina", HorarioDiario::kTipo, false);
  auto* h = static_cast<HorarioDiario*>(u->BuscaPorNombre(n));
  h->valores.fill(40);
  u->CreaHijoConNombre("Noche", HorarioDiario::kTipo, false);
  ASSERT_TRUE(u->GuardaFichero());
  const std::string fichero = leeLibreria("HDiario.bin");
  // Fields are separated by spaces, so a space inside a name is stored as byte CD. Take care when
  // changing these literals: a hex escape swallows following hex digits, so "\xCDdia" would be
  // read as \xCDd and not as CD followed by "dia".
  EXPECT_EQ(fichero.rfind("2\r\nHorario\xCDoficina FRACCI\xD3N 32768.000000 40.000000 ", 0), 0u);

  // Loading twice gives the file's schedules once, under their own names.
  u->CargaFichero();
  u->CargaFichero();
  ListaCadenas nombres;
  u->LlenaListaHijos(nombres);
  // Had the second load added to the first there would be four schedules; CargaFichero replaces
  // what the list held, including the ones made by hand.
  EXPECT_EQ(nombres, (ListaCadenas{"Horario oficina", "Noche"}));
  EXPECT_EQ(u->nombresFichero, nombres);
  EXPECT_FLOAT_EQ(static_cast<HorarioDiario*>(u->BuscaPorNombre("Horario oficina"))->valores[23], 40);
}

TEST_F(bdHorariosTest, DailyLibraryFileShortOrMissing) {
  bdHorariosDiarios* u = bdHorariosDiarios::DameInstanciaUsuario();
  u->CargaFichero();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "No se puede abrir el fichero: HDiario.bin.\n");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Información");
  EXPECT_TRUE(u->nombresFichero.empty());

  // A full record is a name, a type, one number and 24 hourly values; the second case below stops
  // after three numbers instead of 25.
  std::string registro = "Uno TEMPERATURA 0.000000";
  for (int i = 0; i < 24; ++i) registro += " 20.000000";
  // A count of 2 with one record, then a record cut short.
  for (const std::string& contenido : {"2\r\n" + registro + " \r\n", "2\n" + registro + "\nDos FRACCI\xD3N 0 1 2\n"}) {
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // CargaFichero opens it. Binary mode keeps the line ends as written on every platform, as one
    // case uses \r\n and the other \n.
    std::ofstream(libreria("HDiario.bin"), std::ios::binary) << contenido;
    u->CargaFichero();
    ListaCadenas nombres;
    u->LlenaListaHijos(nombres);
    EXPECT_EQ(nombres, ListaCadenas{"Uno"});
    EXPECT_EQ(u->nombresFichero, ListaCadenas{"Uno"});
  }
}

TEST_F(bdHorariosTest, AnnualLibraryFileReloadsWithoutRepeating) {
  bdHorariosAnuales* u = bdHorariosAnuales::DameInstanciaUsuario();
  FabricaHorarios::Registra();
  const std::string n = u->CreaHijoConNombre("Mi horario", HorarioAnual::kTipo, false);
  auto* h = static_cast<HorarioAnual*>(u->BuscaPorNombre(n));
  // A single blank marks slot 1 as unused. The file is expected to give slot numbers with the
  // names, so Tarde libre comes back in slot 2 and does not move up to 1.
  h->diarios[1] = " ";
  h->diarios[2] = "Tarde libre";
  h->valores[2].fill(75);
  // Days 0 to 4 of each week use slot 0 and days 5 and 6 use slot 2; day 12 gives 12 % 7 = 5, so
  // slot 2.
  for (int d = 0; d < HorarioAnual::kDias; ++d) h->diaAnual[d] = d % 7 < 5 ? 0 : 2;
  // Copied now because h is one of the schedules the loading replaces; afterwards the schedule is
  // looked up again as leido.
  const std::array<std::int32_t, HorarioAnual::kDias> mapa = h->diaAnual;
  ASSERT_TRUE(u->GuardaFichero());

  u->CargaFicheroUsuario();  // the list's schedules are replaced by the file's
  u->CargaFicheroUsuario();
  ASSERT_TRUE(u->GuardaFichero());
  u->CargaFicheroUsuario();
  ASSERT_EQ(u->NumeroHijos(), 1);
  EXPECT_EQ(u->nombresFichero, ListaCadenas{"Mi horario"});
  const std::string fichero = leeLibreria("HAnual.bin");
  EXPECT_EQ(fichero.rfind("1\r\nMi\xCDhorario FRACCI\xD3N 2 0 Diario ", 0), 0u) << fichero.substr(0, 40);
  EXPECT_NE(fichero.find(" 2 Tarde\xCDlibre 75.000000 "), std::string::npos);

  auto* leido = static_cast<HorarioAnual*>(u->BuscaPorNombre("Mi horario"));
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(leido->diarios[0], "Diario");
  EXPECT_EQ(leido->diarios[1], " ");
  EXPECT_EQ(leido->diarios[2], "Tarde libre");
  EXPECT_EQ(leido->indiceDiario[2], 2);
  EXPECT_FLOAT_EQ(leido->valores[2][10], 75);
  EXPECT_EQ(leido->diaAnual, mapa);
}

TEST_F(bdHorariosTest, AnnualLibraryFileMissingChangesNothing) {
  bdHorariosAnuales* u = bdHorariosAnuales::DameInstanciaUsuario();
  FabricaHorarios::Registra();
  u->CreaHijoConNombre("Queda", HorarioAnual::kTipo, false);
  // Unlike the daily list, which reports a missing file, the annual one stays silent and keeps its
  // schedules.
  u->CargaFicheroUsuario();
  EXPECT_EQ(u->NumeroHijos(), 1);
  EXPECT_TRUE(u->nombresFichero.empty());
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

TEST_F(bdHorariosTest, FailedSaveIsReported) {
  // A folder in the file's place cannot be replaced, whoever runs the test.
  std::filesystem::create_directories(libreria("HAnual.bin"));
  std::filesystem::create_directories(libreria("HDiario.bin"));
  EXPECT_FALSE(bdHorariosAnuales::DameInstanciaUsuario()->GuardaFichero());
  EXPECT_FALSE(bdHorariosDiarios::DameInstanciaUsuario()->GuardaFichero());
  ASSERT_EQ(sumidero_->mensajes.size(), 2u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "No se puede abrir el fichero: HAnual.bin.\n");
  EXPECT_EQ(sumidero_->mensajes[1].texto, "No se puede abrir el fichero: HDiario.bin.\n");
  EXPECT_TRUE(std::filesystem::is_directory(libreria("HAnual.bin")));
}

TEST_F(bdHorariosTest, AnnualListOperations) {
  bdHorariosAnuales* estandar = bdHorariosAnuales::DameInstancia(0);
  bdHorariosAnuales* programa = bdHorariosAnuales::DameInstancia(3);
  FabricaHorarios::Registra();
  for (const char* n : {"T1", "I1", "T2"}) estandar->CreaHijoConNombre(n, HorarioAnual::kTipo, false);
  static_cast<HorarioAnual*>(estandar->BuscaPorNombre("T1"))->PonPropiedad("Grupo", "Temperaturas");
  static_cast<HorarioAnual*>(estandar->BuscaPorNombre("T2"))->PonPropiedad("Grupo", "Temperaturas");
  static_cast<HorarioAnual*>(estandar->BuscaPorNombre("T2"))->diaAnual[3] = 4;
  ListaCadenas l = {"previo"};
  estandar->LlenaListaPorGrupo(l, "Temperaturas");
  // LlenaListaPorGrupo adds to the list it is given without emptying it, so "previo" stays in
  // front.
  EXPECT_EQ(l, (ListaCadenas{"previo", "T1", "T2"}));

  programa->CreaHijoConNombre("T1", HorarioAnual::kTipo, false);
  // Names already present are skipped, the others are copied in their order with their data: T1
  // stays as it was, I1 and T2 are added.
  programa->AnadeDesde(estandar);
  l.clear();
  programa->LlenaListaHijos(l);
  EXPECT_EQ(l, (ListaCadenas{"T1", "I1", "T2"}));
  auto* copia = static_cast<HorarioAnual*>(programa->BuscaPorNombre("T2"));
  EXPECT_EQ(copia->diaAnual[3], 4);
  EXPECT_EQ(copia->grupo, "Temperaturas");
  // The program's own T1 was not replaced.
  EXPECT_EQ(static_cast<HorarioAnual*>(programa->BuscaPorNombre("T1"))->grupo, "Internas");

  ObjetoBase* t2 = programa->BuscaPorNombre("T2");
  // From here the caller owns the object and has to delete it. copia points to the same schedule,
  // so it is no use after the delete either.
  programa->QuitaHijo(t2);  // taken out, not deleted
  EXPECT_EQ(programa->BuscaPorNombre("T2"), nullptr);
  EXPECT_EQ(t2->nombre, "T2");
  delete t2;
  programa->Vacia();
  EXPECT_EQ(programa->NumeroHijos(), 0);
}

}  // namespace
