// The schedule libraries shipped in data/ load completely through the lists.
#include <filesystem>

#include "EntornoHorarios.h"
#include "schedules/HorarioAnual.h"
#include "schedules/HorarioDiario.h"

namespace {

// Copies the shipped libraries to the paths given by libreria before each test, so the lists load
// them as the user's own files. copy_file throws if the target already exists, so those paths must
// be free when SetUp runs.
class LibreriasInstaladasTest : public EntornoHorarios {
 protected:
  void SetUp() override {
    EntornoHorarios::SetUp();
    for (const char* f : {"HDiario.bin", "HAnual.bin"})
      std::filesystem::copy_file(std::string(SUITE_DATA_DIR) + "/librerias/" + f, libreria(f));
  }
};

TEST_F(LibreriasInstaladasTest, DailyProfiles) {
  bdHorariosDiarios* u = bdHorariosDiarios::DameInstanciaUsuario();
  u->CargaFichero();
  EXPECT_TRUE(sumidero_->mensajes.empty());
  ASSERT_EQ(u->NumeroHijos(), 17);
  EXPECT_EQ(u->nombresFichero.size(), 17u);
  // dynamic_cast gives null both for a name not found and for a child of another type, so the next
  // check covers both cases.
  auto* ocupacion = dynamic_cast<HorarioDiario*>(u->BuscaPorNombre("Residencial ocupacion laborable"));
  ASSERT_NE(ocupacion, nullptr);
  EXPECT_EQ(ocupacion->tipo, "FRACCI\xD3N");
  EXPECT_FLOAT_EQ(ocupacion->valores[0], 100);
  EXPECT_FLOAT_EQ(ocupacion->valores[10], 25);
  auto* calefaccion = dynamic_cast<HorarioDiario*>(u->BuscaPorNombre("Oficina calefaccion laborable"));
  ASSERT_NE(calefaccion, nullptr);
  EXPECT_EQ(calefaccion->tipo, "TEMPERATURA");
  EXPECT_FLOAT_EQ(calefaccion->valores[12], 20);
  EXPECT_NE(u->BuscaPorNombre("Encendido"), nullptr);
}

// diaAnual maps a day of the year, counted from 0, to a slot, and that slot indexes diarios and
// valores. Day 0 uses slot 0 and day 5 slot 1, whose hour 13 is 0. Day 200 is 20 July.
TEST_F(LibreriasInstaladasTest, AnnualSchedules) {
  bdHorariosAnuales* u = bdHorariosAnuales::DameInstanciaUsuario();
  u->CargaFicheroUsuario();
  ASSERT_EQ(u->NumeroHijos(), 12);
  auto* oficina = dynamic_cast<HorarioAnual*>(u->BuscaPorNombre("Oficina ocupacion"));
  ASSERT_NE(oficina, nullptr);
  EXPECT_EQ(oficina->diarios[0], "Oficina ocupacion laborable");
  EXPECT_EQ(oficina->diaAnual[0], 0);
  EXPECT_EQ(oficina->diaAnual[5], 1);  // weekday 5: Saturday
  EXPECT_FLOAT_EQ(oficina->valores[1][12], 0);
  auto* frio = dynamic_cast<HorarioAnual*>(u->BuscaPorNombre("Residencial refrigeracion"));
  ASSERT_NE(frio, nullptr);
  EXPECT_EQ(frio->diaAnual[0], 0);
  EXPECT_EQ(frio->diaAnual[200], 1);  // July
  // Every shipped schedule writes a description the lists read back.
  std::ostringstream s;
  u->EscribeBDLLibreria(s, false);
  // List 0 is released before reading, so the 12 schedules counted afterwards can only come from
  // the text just written.
  bdHorariosAnuales::DameInstancia(0)->LiberaInstancia();
  leeDescripcion(s.str(), 0);
  EXPECT_EQ(bdHorariosAnuales::DameInstancia(0)->NumeroHijos(), 12);
  EXPECT_TRUE(erroresLog().empty());
}

}  // namespace
