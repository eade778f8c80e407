#include "app/RegistroProyecto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class RegistroProyectoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(SUITE_TEST_WORK) /
           ("registro-proyecto-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    rutas_.proyecto = (dir_ / "casa.cte").string();
    rutas_.sello = (dir_ / "casa.sello").string();
    rutas_.registroMotor = (dir_ / "casa.log").string();
    escribe(rutas_.proyecto, "proyecto leido");
    escribe(rutas_.registroMotor, "CUMPLE");
  }
  static void escribe(const std::string& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
  }
  // What the open of the project as it is on disk now tells the record.
  void abre(RegistroProyecto& r) const {
    const sellocalculo::Digestos d = sellocalculo::Actuales(rutas_.proyecto);
    r.ConoceLeido(rutas_.proyecto, d.contenido, sellocalculo::RutaSistemas(rutas_.proyecto), d.sistemas);
  }
  fs::path dir_;
  RegistroProyecto::Rutas rutas_;
};

// A seal stands for the bytes the open read: the next session's open of the same bytes
// finds the results its own, and one of other bytes does not, whatever the record says.
TEST_F(RegistroProyectoTest, LosResultadosSonDeLosBytesLeidos) {
  RegistroProyecto calculo;
  abre(calculo);
  EXPECT_FALSE(calculo.Propios(rutas_));
  ASSERT_TRUE(calculo.Sella(rutas_, nullptr));
  EXPECT_TRUE(calculo.Propios(rutas_));

  RegistroProyecto siguiente;
  abre(siguiente);
  EXPECT_TRUE(siguiente.Propios(rutas_));

  // The file edited outside the program before the next open.
  escribe(rutas_.proyecto, "proyecto editado fuera");
  RegistroProyecto otro;
  abre(otro);
  EXPECT_FALSE(otro.Propios(rutas_));

  // The same held record asked for another project file names none of it.
  RegistroProyecto::Rutas otraRuta = rutas_;
  otraRuta.proyecto = (dir_ / "otra.cte").string();
  EXPECT_FALSE(siguiente.Propios(otraRuta));
}

// The record is read from its file once: what is held answers from then on, and what the
// program writes (the seal, an annotation) is held as it is written.
TEST_F(RegistroProyectoTest, ElRegistroSeLeeUnaVezYSeEscribeEntero) {
  {
    RegistroProyecto primero;
    abre(primero);
    ASSERT_TRUE(primero.Sella(rutas_, nullptr));
  }
  RegistroProyecto r;
  abre(r);
  ASSERT_NE(r.Registro(rutas_), nullptr);
  fs::remove(rutas_.sello);
  EXPECT_TRUE(r.Propios(rutas_)) << "the record was read again";

  // An annotation writes the whole record as held, and the result notes it.
  r.Renueva(rutas_, true, nullptr, nullptr);
  ASSERT_TRUE(r.Anota(rutas_, "VEREDICTO", "CUMPLE"));
  sellocalculo::Registro escrito;
  ASSERT_TRUE(sellocalculo::Lee(rutas_.sello, escrito));
  EXPECT_EQ(escrito.Anotacion("VEREDICTO"), "CUMPLE");
  EXPECT_EQ(escrito.proyecto, r.Registro(rutas_)->proyecto);
  EXPECT_TRUE(r.Resultado().Cumple());

  // Removed, there is nothing to annotate.
  r.Borra(rutas_);
  EXPECT_FALSE(fs::exists(rutas_.sello));
  EXPECT_EQ(r.Registro(rutas_), nullptr);
  EXPECT_FALSE(r.Anota(rutas_, "VEREDICTO", "CUMPLE"));
  EXPECT_FALSE(fs::exists(rutas_.sello));
}

// Results of unsaved edits are this session's only while the edits stay unsaved; the
// value made from them stands until an edit withdraws it, and keeps its figures.
TEST_F(RegistroProyectoTest, CambiosSinGuardarYUnaEdicionRetiranLaVigencia) {
  RegistroProyecto r;
  abre(r);
  rutas_.sinGuardar = true;
  ASSERT_TRUE(r.Sella(rutas_, nullptr));
  EXPECT_EQ(r.Registro(rutas_)->contenido, sellocalculo::kSinGuardar);
  EXPECT_TRUE(r.Propios(rutas_));

  r.Renueva(rutas_, true, nullptr, nullptr);
  EXPECT_TRUE(r.Resultado().Vigente());
  CifrasCalculo cifras;
  cifras.demandas = true;
  cifras.calefaccion = -42.5f;
  r.Resultado().PonCifras(cifras);
  r.Resultado().Caduca();
  EXPECT_FALSE(r.Resultado().Vigente());
  EXPECT_TRUE(r.Resultado().Hay());
  EXPECT_FLOAT_EQ(r.Resultado().Cifras().calefaccion, -42.5f);

  // Saved since (or another session's open): the record of unsaved edits is nobody's.
  rutas_.sinGuardar = false;
  EXPECT_FALSE(r.Propios(rutas_));
  r.Renueva(rutas_, false, nullptr, nullptr);
  EXPECT_FALSE(r.Resultado().Hay());
}

// A record that cannot be written leaves none held, and says why.
TEST_F(RegistroProyectoTest, UnSelloQueNoSeEscribeNoQuedaComoRegistro) {
  RegistroProyecto r;
  abre(r);
  RegistroProyecto::Rutas imposible = rutas_;
  // Under a file, where no folder can be made.
  imposible.sello = (fs::path(rutas_.proyecto) / "casa.sello").string();
  std::string motivo;
  EXPECT_FALSE(r.Sella(imposible, &motivo));
  EXPECT_FALSE(motivo.empty());
  EXPECT_EQ(r.Registro(imposible), nullptr);
  EXPECT_FALSE(r.Propios(imposible));
}

}  // namespace
