// The providers both programs install at start-up, over the example with thermal bridges,
// a work plane and a Trombe wall (examples/pareada): what the project holds survives its
// open and save, reaches the engine input and the compliance report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "HerramientasPDF.h"
#include "VentanaDoble.h"
#include "app/CodigosResultados.h"
#include "app/FabricaResultadosPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/proveedores/ProveedoresPrograma.h"
#include "core/Cambios.h"
#include "core/FicheroLog.h"
#include "library/PuentesTermicos.h"
#include "site/Descripcion.h"
#include "model/Edificio.h"
#include "model/EspacioTrabajo.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

// Tests open a copy of this file, and the save test compares its output with this original.
const std::string kEjemplo = std::string(SUITE_EXAMPLES_DIR) + "/pareada/pareada.cte";
const std::string kResultados = std::string(SUITE_SOURCE_DIR) + "/tests/results/fixtures/";

// The text before the stamp line.
std::string sinSello(const std::string& texto) { return texto.substr(0, texto.rfind("$CODE = ")); }

// Counts overlapping matches, because each search restarts one character after the last hit: "aa"
// in "aaa" gives 2. An empty trozo would match at each position and once more at the end.
size_t veces(const std::string& texto, const std::string& trozo) {
  size_t n = 0;
  for (size_t p = texto.find(trozo); p != std::string::npos; p = texto.find(trozo, p + 1)) ++n;
  return n;
}

// Opens the example in edition 0 with the providers installed, so each test starts from a loaded
// project. ventana_ and fabrica_ are declared before the two pointers because the program and the
// providers are given references to them; members are destroyed in reverse order, so both outlive
// their users.
class ProveedoresProgramaTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(0, 0);
    programa_ = std::make_unique<ProgramaPrincipal>(ventana_);
    ListaProveedores lista;
    lista.fabricaResultados = &fabrica_;
    // The providers take the program's session, so the program has to exist first. They are built
    // before the project is read because the hooks they install include the project readers.
    proveedores_ = std::make_unique<ProveedoresPrograma>(programa_->Sesion(), &ventana_, lista);
    ASSERT_TRUE(programa_->FormCreate());
    // Read from a copy: the reader leaves its backup beside the project.
    fs::create_directories(dir_ + "obra");
    // copy_file throws when the target already exists, so dir_ must not hold an earlier copy.
    fs::copy_file(kEjemplo, dir_ + "obra/pareada.cte");
    ASSERT_TRUE(programa_->LeeProyecto(dir_ + "obra/pareada.cte", false));
    programa_->PonTitulo(dir_ + "obra/pareada.cte");
    programa_->rutaProyecto = dir_ + "obra/pareada.cte";
    // An error logged while opening fails the test even when LeeProyecto returned true; the
    // failure is not fatal, so all logged errors are listed.
    for (const auto& e : FicheroLog::DameInstancia()->DameErrores()) ADD_FAILURE() << e;
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, hence the null check. The model is
    // emptied while the providers are still installed, then the providers go before the program
    // whose session they were given.
    if (programa_) programa_->LimpiaModelo();
    proveedores_.reset();
    programa_.reset();
    EntornoPrograma::TearDown();
  }

  VentanaDoble ventana_;
  FabricaResultadosPrograma fabrica_;
  std::unique_ptr<ProgramaPrincipal> programa_;
  std::unique_ptr<ProveedoresPrograma> proveedores_;
};

TEST_F(ProveedoresProgramaTest, ElEjemploSeGuardaComoSeAbrio) {
  EXPECT_EQ(EspacioTrabajo::DameInstancia().DameAnchura(), 40.0f);
  EXPECT_EQ(EspacioTrabajo::DameInstancia().DameAltura(), 30.0f);
  // 0.41 has no exact binary form, so this allows a few units of rounding, whereas 40 and 30 above
  // are exact and compared with plain equality.
  EXPECT_FLOAT_EQ(proveedores_->Puentes().Dato(0).trans, 0.41f);

  const std::string guardado = dir_ + "obra/guardado.cte";
  ASSERT_TRUE(programa_->EscribeBDL(guardado, 0));
  const std::string original = lee(kEjemplo), escrito = lee(guardado);
  // The stamp is cut from both sides before comparing. sinSello returns the whole text when there
  // is no stamp, so the next check makes sure that one was written.
  EXPECT_EQ(sinSello(escrito), sinSello(original));
  EXPECT_NE(escrito.find("\r\n$CODE = "), std::string::npos);
  // Equality alone would also hold if the example lacked these blocks; this proves that the
  // comparison covered them.
  for (const char* bloque : {"= WORK-SPACE", "= THERMAL-BRIDGE", "= TROMBE-WALL"})
    EXPECT_NE(sinSello(escrito).find(bloque), std::string::npos) << bloque;
}

TEST_F(ProveedoresProgramaTest, LaEntradaDelMotorLlevaLosPuentesYCadaVentanaUnaVez) {
  const std::string entrada = Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp");
  ASSERT_TRUE(programa_->EscribeBDL(entrada, 0));
  const std::string t = lee(entrada);
  // The bridges the project changed, each with its own values; the vertical junction is
  // never written.
  for (const char* puente : {"\"FRENTE_FORJADO\" = THERMAL-BRIDGE\r\n      BRIDGE-NAME = \"FOR2-D\"\r\n"
                             "      TTL         = 0.410000\r\n      FRSI        = 0.720000\r\n",
                             "\"PILAR\" = THERMAL-BRIDGE\r\n      BRIDGE-NAME = \"PIL1-D\"\r\n"
                             "      TTL         = 0.870000\r\n      FRSI        = 0.630000\r\n",
                             "\"HUECO_VENTANA\" = THERMAL-BRIDGE\r\n      BRIDGE-NAME = \"HUE1-D\"\r\n"
                             "      TTL         = 0.230000\r\n      FRSI        = 0.580000\r\n"})
    EXPECT_NE(t.find(puente), std::string::npos) << puente;
  // Eight blocks in all: the three matched in full above and five more that are only counted.
  EXPECT_EQ(veces(t, "= THERMAL-BRIDGE"), 8u);
  EXPECT_EQ(t.find("UNION_VERTICAL_ENT_EXT"), std::string::npos);
  // The Trombe wall's window once, under the Trombe wall, not under the exterior wall
  // before it.
  EXPECT_EQ(veces(t, "\"P01_E02_VS\" = WINDOW"), 1u);
  // A missing window would give npos, which is greater than any position and would pass the order
  // check below; the count of one above rules that out.
  const size_t trombe = t.find("\"P01_E02_MT\" = TROMBE-WALL"), ventana = t.find("\"P01_E02_VS\" = WINDOW");
  ASSERT_NE(trombe, std::string::npos);
  EXPECT_LT(trombe, ventana);
  // The next exterior wall is the same seen from the Trombe wall and from the window, so none lies
  // between them. With the Trombe wall at 100, the window at 180 and a wall at 300, both searches
  // give 300; a wall at 150 would give 150 and 300. If no wall follows, both are npos and still
  // equal.
  EXPECT_EQ(t.find("= EXTERIOR-WALL", trombe), t.find("= EXTERIOR-WALL", ventana));
}

TEST_F(ProveedoresProgramaTest, ElInformeDeCumplimientoLlevaLaDescripcionYLosPuentes) {
  Directorios* d = Directorios::DameInstancia();
  // No calculation runs here: the results are copied from fixtures and the log is written by hand.
  // These files, the description and the codes are all in place before the results are sealed and
  // loaded.
  fs::copy_file(kResultados + "objeto.res", prueba::enCarpeta(d->DameRutaResultadosProyecto(programa_->nombreObjeto + ".res")));
  fs::copy_file(kResultados + "referencia.res", d->DameRutaResultadosProyecto(programa_->nombreReferencia + ".res"));
  ASSERT_TRUE(programa_->EscribeBDL(codigosresultados::RutaDescripcion(), 0));
  ASSERT_TRUE(codigosresultados::EscribeCodigo(programa_->nombreObjeto));
  ASSERT_TRUE(codigosresultados::EscribeCodigo(programa_->nombreReferencia));
  std::ofstream(prueba::enCarpeta(d->DameRutaTemporalProyecto("pareada.log")), std::ios::binary) << "CUMPLE\r\n";
  programa_->SellaResultados();
  ASSERT_TRUE(programa_->CargaResultadosTarvo());
  programa_->AnotaVeredicto();
  programa_->MarcaCalculado();
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  ASSERT_TRUE(programa_->InformeCumplimiento());
  const std::string t = herramientaspdf::Texto(prueba::propio(dir_ + "documentos", "pareada", "pareada.pdf").string());
  for (const char* dato : {"Vivienda pareada con muro Trombe", "Comunidad de Madrid", "Madrid", "Calle Mayor 12",
                           "Oficina de proyectos", "Arquitecto", "proyectos@example.org", "915550123"})
    EXPECT_NE(t.find(dato), std::string::npos) << dato;
  // The bridge table: the project's values of the kinds it changed.
  const size_t tabla = t.find("Puentes Térmicos");
  ASSERT_NE(tabla, std::string::npos);
  // The search starts at the table's heading, so the same digits earlier in the report cannot
  // satisfy it. The values are the TTL and FRSI pairs of the three bridges checked in the engine
  // input, with two decimals.
  for (const char* valor : {"0.41", "0.72", "0.87", "0.63", "0.23", "0.58"})
    EXPECT_NE(t.find(valor, tabla), std::string::npos) << valor;
}

// Every hook with a provider is installed while the providers live, none after.
TEST_F(ProveedoresProgramaTest, LosProveedoresSeInstalanYSeRetiran) {
  // The cast gives both sides the same base pointer type, so the check is for the very same object
  // and not for an equal one.
  EXPECT_EQ(subsistemas::DamePuentesTermicos(), static_cast<ObjetoBase*>(&proveedores_->Puentes()));
  EXPECT_NE(subsistemas::DameLectoresProyecto(), nullptr);
  EXPECT_EQ(subsistemas::DameLectoresProyecto()->DameDescripcion(), static_cast<ObjetoBase*>(programa_->descripcion.get()));
  EXPECT_NE(subsistemas::DameBloquesDescripcion(), nullptr);
  EXPECT_NE(subsistemas::DameDescripcionInformes(), nullptr);
  EXPECT_NE(subsistemas::DameVentanaRequerimientos(), nullptr);
  EXPECT_EQ(subsistemas::DameFabricaResultados(), &fabrica_);
  programa_->LimpiaModelo();
  // The program is still alive here, so the null hooks below come from destroying the providers
  // alone. TearDown's later reset of the empty pointer does nothing.
  proveedores_.reset();
  EXPECT_EQ(subsistemas::DamePuentesTermicos(), nullptr);
  EXPECT_EQ(subsistemas::DameLectoresProyecto(), nullptr);
  EXPECT_EQ(subsistemas::DameBloquesDescripcion(), nullptr);
  EXPECT_EQ(subsistemas::DameDescripcionInformes(), nullptr);
  EXPECT_EQ(subsistemas::DameVentanaRequerimientos(), nullptr);
  EXPECT_EQ(subsistemas::DameFabricaResultados(), nullptr);
}

}  // namespace
