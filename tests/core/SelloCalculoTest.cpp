#include "core/SelloCalculo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/CodigoIntegridad.h"

namespace fs = std::filesystem;

namespace {

class SelloCalculoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(SUITE_TEST_WORK) / ("sello-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    proyecto_ = (dir_ / "casa.cte").string();
    log_ = (dir_ / "casa.log").string();
    sello_ = (dir_ / "casa.sello").string();
    escribe(proyecto_, "proyecto leido");
  }
  static void escribe(const std::string& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
  }
  fs::path dir_;
  std::string proyecto_, log_, sello_;
};

// The run log's verdict, however the log ends; a log cut before it or holding a line
// that is no element's declares nothing.
TEST(RegistroMotor, UnaLecturaDelVeredictoYDeLosElementos) {
  using registromotor::Veredicto;
  const struct {
    const char* texto;
    Veredicto veredicto;
    size_t elementos;
  } casos[] = {{"CUMPLE", Veredicto::Cumple, 0},
               {"M1, \"PERMEABILIDAD\"\r\nNO CUMPLE\r\n", Veredicto::NoCumple, 1},
               {"M1, \"PERMEABILIDAD\"\nM2, \"U\"\nNO CUMPLE", Veredicto::NoCumple, 2},
               {"", Veredicto::Ninguno, 0},
               {"M1, \"PERMEABILIDAD\"\r\n", Veredicto::Ninguno, 1},
               {"basura\r\nCUMPLE", Veredicto::Ninguno, 0}};
  for (const auto& c : casos) {
    const registromotor::Registro r = registromotor::DesdeTexto(c.texto);
    EXPECT_EQ(r.veredicto, c.veredicto) << c.texto;
    EXPECT_EQ(r.elementos.size(), c.elementos) << c.texto;
  }
  EXPECT_FALSE(registromotor::Lee("/no/existe.log").leido);
}

// The record holds the digests of the bytes the calculation read, not of the file at the
// end of its run: a project replaced during the run is not the record's.
TEST_F(SelloCalculoTest, ElRegistroEsDeLosBytesLeidosNoDeLosDeDespues) {
  escribe(log_, "CUMPLE");
  const sellocalculo::Digestos leidos = sellocalculo::Actuales(proyecto_);
  escribe(proyecto_, "proyecto sustituido durante el calculo");
  ASSERT_TRUE(sellocalculo::Escribe(sello_, proyecto_, leidos, log_));
  EXPECT_FALSE(sellocalculo::Corresponde(sello_, proyecto_, log_));
  escribe(proyecto_, "proyecto leido");
  EXPECT_TRUE(sellocalculo::Corresponde(sello_, proyecto_, log_));
}

// The verdict is the record's: a log emptied or changed afterwards unbinds the record
// rather than turning it into a NO CUMPLE; a log without a verdict gives none.
TEST_F(SelloCalculoTest, ElVeredictoVaEnElRegistroYElRegistroAtaSuLog) {
  escribe(log_, "CUMPLE");
  ASSERT_TRUE(sellocalculo::Escribe(sello_, proyecto_, sellocalculo::Actuales(proyecto_), log_));
  ASSERT_TRUE(sellocalculo::Anota(sello_, "VEREDICTO", "CUMPLE"));
  ASSERT_TRUE(sellocalculo::Anota(sello_, "CO2", "21.4 A"));
  sellocalculo::Registro r;
  ASSERT_TRUE(sellocalculo::Lee(sello_, r));
  EXPECT_EQ(r.requisitos, registromotor::Veredicto::Cumple);
  EXPECT_EQ(r.veredicto, registromotor::Veredicto::Cumple);
  EXPECT_EQ(r.Anotacion("CO2"), "21.4 A");
  EXPECT_TRUE(sellocalculo::Corresponde(sello_, proyecto_, log_));
  escribe(log_, "");
  EXPECT_FALSE(sellocalculo::Corresponde(sello_, proyecto_, log_));

  ASSERT_TRUE(sellocalculo::Escribe(sello_, proyecto_, sellocalculo::Actuales(proyecto_), log_));
  ASSERT_TRUE(sellocalculo::Lee(sello_, r));
  EXPECT_EQ(r.requisitos, registromotor::Veredicto::Ninguno);
  EXPECT_EQ(r.veredicto, registromotor::Veredicto::Ninguno);
  // Unknown bytes leave no record at all.
  EXPECT_FALSE(sellocalculo::Escribe(sello_, proyecto_, {"", sellocalculo::kNinguno}, log_));
  EXPECT_FALSE(fs::exists(sello_));
}

}  // namespace
