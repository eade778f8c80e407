// The condition library and the internal-gain library shipped in data/ load completely.
#include <filesystem>

#include "EntornoCondiciones.h"
#include "schedules/DescripcionCondicion.h"
#include "schedules/HorarioAnual.h"

namespace {

class CondicionesInstaladasTest : public EntornoCondiciones {
 protected:
  void SetUp() override {
    // The base setup goes first, because libreria() gives the destination of the copies. copy_file
    // fails when the target exists, so each test needs a folder without these two files.
    EntornoCondiciones::SetUp();
    for (const char* f : {"COF.LIB", "FueInt.lib"})
      std::filesystem::copy_file(std::string(SUITE_DATA_DIR) + "/librerias/" + f, libreria(f));
  }
  // Reads the installed file and not the copy made for the test, so it serves as the reference
  // after the copy has been rewritten.
  static std::string instalado(const char* f) {
    std::string bytes;
    ficheros::leeFichero(std::string(SUITE_DATA_DIR) + "/librerias/" + f, bytes);
    return bytes;
  }
};

TEST_F(CondicionesInstaladasTest, LibreriaDeCondiciones) {
  // The order in which the main window reads the library.
  LeerBDL lector(libreria("COF.LIB"));
  // One reader serves all the passes. Weekly and daily schedules are loaded before the annual ones
  // and emptied only afterwards; from then on the annual schedules must answer from their own
  // data, as the hourly checks below require.
  bdHorariosSemanales::DameInstancia(0)->LeeBDL(lector);
  bdHorariosDiarios::DameInstancia(0)->LeeBDL(lector);
  bdHorariosAnuales* anuales = bdHorariosAnuales::DameInstancia(0);
  anuales->LeeBDL(lector);
  bdHorariosSemanales::DameInstancia(0)->Vacia();
  bdHorariosDiarios::DameInstancia(0)->Vacia();
  bdCondicionOperacion* estandar = bdCondicionOperacion::DameInstancia(0);
  estandar->LeeBDL(lector);
  EXPECT_TRUE(erroresLog().empty());
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_TRUE(estandar->DameModificado());
  EXPECT_EQ(anuales->NumeroHijos(), 20);

  ListaCadenas nombres;
  estandar->LlenaListaHijos(nombres);
  // Each conditioned use has its unconditioned twin, of the same visible name.
  ASSERT_EQ(nombres.size(), 31u);
  EXPECT_EQ(nombres[0], "Residencial");
  for (const char* carga : {"Baja", "Media", "Alta"})
    for (const char* horas : {"8h", "12h", "16h", "24h"})
      for (const char* gemelo : {"", " NoAcond"})
        EXPECT_NE(estandar->BuscaPorNombre(std::string(carga) + " carga interna " + horas + gemelo), nullptr)
            << carga << horas << gemelo;

  const std::string kGemelo = " NoAcond";
  for (const std::string& n : nombres) {
    // The cast gives null both for a missing name and for a child of another class, so the check
    // below covers the two cases.
    auto* c = dynamic_cast<CondicionOperacion*>(estandar->BuscaPorNombre(n));
    ASSERT_NE(c, nullptr);
    // The name has to be longer than the suffix, which also keeps the subtraction from wrapping on
    // short names. "Baja carga interna 8h NoAcond" counts as a twin, and its visible name must be
    // "Baja carga interna 8h".
    const bool gemelo = n.size() > kGemelo.size() && n.compare(n.size() - kGemelo.size(), kGemelo.size(), kGemelo) == 0;
    EXPECT_EQ(c->nombreV, gemelo ? n.substr(0, n.size() - kGemelo.size()) : n);
    // The prefix is tested first, so a tightness level is expected to be non-habitable whatever
    // its ending.
    EXPECT_EQ(c->tipoEspacio, n.rfind("Nivel de estanqueidad ", 0) == 0 ? "No habitable"
                              : gemelo                                  ? "No acondicionado"
                                                                        : "Acondicionado");
    if (gemelo) {
      // No system serves an unconditioned space: no capacity, never on.
      EXPECT_EQ(c->horarioFuncionamiento, "Siempre apagado") << n;
      EXPECT_EQ(c->cargaPunta, "UNCONDITIONED") << n;
    }
    // Conditions refer to schedules by name alone, so each of the seven names has to exist among
    // the annual schedules or the reference would lead nowhere.
    for (const std::string* h : {&c->horarioOcupacion, &c->horarioIluminacion, &c->horarioEquipo, &c->horarioInfiltracion,
                                 &c->horarioMinimo, &c->horarioMaximo, &c->horarioFuncionamiento})
      EXPECT_NE(anuales->BuscaPorNombre(*h), nullptr) << n << ": " << *h;
  }

  // Needs no null check of its own: the loop has already asserted every listed name, and this one
  // is the first of the list.
  auto* r = dynamic_cast<CondicionOperacion*>(estandar->BuscaPorNombre("Residencial"));
  EXPECT_FALSE(r->persona);
  EXPECT_FLOAT_EQ(r->valorOcupacion, 1);
  // Only the sum is compared, with a tolerance, since the two parts come from splitting a sensible
  // gain by a share and adding them brings in float rounding.
  EXPECT_NEAR(r->convectivoOcupacion + r->radianteOcupacion, 2.15f, 1e-5);
  EXPECT_NEAR(r->latenteOcupacion, 1.36f, 1e-6);
  EXPECT_FLOAT_EQ(r->valorIluminacion, 4.4f);
  EXPECT_FALSE(r->kwIlu);
  EXPECT_EQ(r->horarioMinimo, "Residencial calefaccion");
  EXPECT_EQ(r->metodoInfiltracion, "Sin Infiltraci\xf3n");
  EXPECT_FALSE(r->caudal);

  // The non-habitable spaces' tightness levels: no gains, no system, their air changes.
  const float renovaciones[] = {0, 0.5f, 1, 5, 10};
  for (int nivel = 1; nivel <= 5; ++nivel) {
    auto* c = dynamic_cast<CondicionOperacion*>(estandar->BuscaPorNombre("Nivel de estanqueidad " + std::to_string(nivel)));
    ASSERT_NE(c, nullptr) << nivel;
    EXPECT_FLOAT_EQ(c->renovacion, renovaciones[nivel - 1]) << nivel;
    EXPECT_FLOAT_EQ(c->convectivoOcupacion + c->radianteOcupacion + c->latenteOcupacion, 0) << nivel;
    EXPECT_FLOAT_EQ(c->valorIluminacion + c->valorEquipo, 0) << nivel;
    EXPECT_EQ(c->horarioFuncionamiento, "Siempre apagado") << nivel;
    EXPECT_EQ(c->cargaPunta, "UNCONDITIONED") << nivel;
  }

  auto* alta = dynamic_cast<CondicionOperacion*>(estandar->BuscaPorNombre("Alta carga interna 8h"));
  EXPECT_NEAR(alta->convectivoOcupacion + alta->radianteOcupacion, 10, 1e-5);
  EXPECT_NEAR(alta->latenteOcupacion, 6.31f, 1e-6);
  EXPECT_FLOAT_EQ(alta->valorEquipo, 4.5f);
  EXPECT_FLOAT_EQ(alta->latenteEquipo, 0);

  // diaAnual turns a day of the year, counted from 0, into a row of valores, whose second index is
  // the hour from 0. Day 0 is a Monday, so day 5 is the Saturday. Hours 8 to 15 are in use, that
  // is from 8 to 16 h, which makes the eight hours of the name.
  auto* uso = dynamic_cast<HorarioAnual*>(anuales->BuscaPorNombre("No residencial 8h uso"));
  ASSERT_NE(uso, nullptr);
  EXPECT_FLOAT_EQ(uso->valores[uso->diaAnual[0]][7], 0);  // Monday, 7-8 h
  EXPECT_FLOAT_EQ(uso->valores[uso->diaAnual[0]][8], 100);
  EXPECT_FLOAT_EQ(uso->valores[uso->diaAnual[0]][15], 100);
  EXPECT_FLOAT_EQ(uso->valores[uso->diaAnual[0]][16], 0);
  EXPECT_FLOAT_EQ(uso->valores[uso->diaAnual[5]][10], 0);  // Saturday
  auto* frio = dynamic_cast<HorarioAnual*>(anuales->BuscaPorNombre("No residencial 24h refrigeracion"));
  ASSERT_NE(frio, nullptr);
  // Day 200 counted from 0 is 20 July in a year of 365 days, and day 20 is 21 January.
  EXPECT_FLOAT_EQ(frio->valores[frio->diaAnual[200]][3], 25);  // July, every hour
  EXPECT_FLOAT_EQ(frio->valores[frio->diaAnual[20]][3], 35);   // January: never cools
}

TEST_F(CondicionesInstaladasTest, LaVersionRegionalEsLaMisma) {
  // The whole contents are compared, so a change to one of the two libraries has to be repeated in
  // the other.
  EXPECT_EQ(instalado("CONDCL.LIB"), instalado("COF.LIB"));
}

TEST_F(CondicionesInstaladasTest, LibreriaDeFuentesInternas) {
  bdDescripcionCondicion* lista = bdDescripcionCondicion::DameInstancia();
  lista->CargaFichero();
  EXPECT_TRUE(erroresLog().empty());
  EXPECT_EQ(lista->NumeroHijos(), 10);
  ListaCadenas equipos;
  lista->LlenaListaPorGrupo(equipos, "Equipo");
  // The list is compared in order, so the sequence of the names within the group counts as well.
  EXPECT_EQ(equipos, (ListaCadenas{"Equipos genericos", "Equipos de oficina", "Equipos solo sensibles"}));
  auto* oficinas = dynamic_cast<DescripcionCondicion*>(lista->BuscaPorNombre("Oficinas"));
  ASSERT_NE(oficinas, nullptr);
  EXPECT_EQ(oficinas->tipoDescripcion, "Ocupaci\xf3n");
  EXPECT_FLOAT_EQ(oficinas->fraccionLatente, 55);
  EXPECT_FLOAT_EQ(oficinas->fraccionSensible, 75);
  EXPECT_FLOAT_EQ(oficinas->fraccionConvectivo + oficinas->fraccionRadiante, 75);
  // The save has to be asserted before comparing: had it failed, the copy would still be the
  // untouched one and would match the installed file anyway. After a successful save, the equality
  // shows that loading and writing reproduce the file byte for byte.
  ASSERT_TRUE(lista->GuardaFichero());
  EXPECT_EQ(leeLibreria("FueInt.lib"), instalado("FueInt.lib"));
}

}  // namespace
