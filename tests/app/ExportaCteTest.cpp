// The demand and peak-load edition's export of its building as a demand-limitation project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

// Runs the program on v, a window double whose recorded dialogs and cursor changes the tests read
// back, while sumidero_ collects the messages. A test calls arranca, puts the user's choice in
// v.elegidos and then exports.
class ExportaCteTest : public EntornoPrograma {
 protected:
  void arranca(int edicion) {
    instala(edicion, 0);
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    const std::string ruta = dir_ + "obra/Vivienda.cdp";
    fs::create_directories(dir_ + "obra");
    // The example is opened under a .cdp name, and the save dialog must later propose that name's
    // stem, Vivienda.
    fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", ruta);
    ASSERT_TRUE(p->AbrirProyecto(ruta));
    // Whatever opening the project recorded is dropped here, so the tests can assert exact counts
    // for the export alone.
    v.dialogos.clear();
    v.cursores.clear();
    sumidero_->limpia();
  }
  void TearDown() override {
    // The model is emptied while the program still exists, and both go before the base fixture's
    // own TearDown. p is null when arranca stopped before creating it.
    if (p) p->LimpiaModelo();
    p.reset();
    EntornoPrograma::TearDown();
  }
  VentanaDoble v;
  std::unique_ptr<ProgramaPrincipal> p;
};

TEST_F(ExportaCteTest, EscribeElProyectoDeLimitacionDeDemandaYNombraSoloElFichero) {
  arranca(1);
  const std::string destino = Directorios::DameInstancia()->DameRutaDatos("") + "obras/Casa.cte";
  fs::create_directories(fs::path(destino).parent_path());
  v.elegidos = {destino};
  p->btnExportarTarvoClick();

  ASSERT_EQ(v.dialogos.size(), 1u);
  EXPECT_EQ(v.dialogos[0].titulo, "Guardar");
  EXPECT_EQ(v.dialogos[0].filtro, "Ficheros Tarvo (*.cte)|*.CTE");
  EXPECT_EQ(v.dialogos[0].nombre, "Vivienda");
  EXPECT_EQ(v.dialogos[0].directorio, Directorios::DameInstancia()->DameRutaDatos(""));
  EXPECT_EQ(v.dialogos[0].extension, "cte");

  const std::string texto = lee(destino);
  // The demand-limitation form, even from the demand and peak-load edition, and no stamp
  // since that edition does not stamp.
  EXPECT_NE(texto.find("$PROGRAM = Tarvo\r\n"), std::string::npos);
  EXPECT_EQ(texto.find("PROGRAM = HV"), std::string::npos);
  EXPECT_EQ(texto.find("$CODE = "), std::string::npos);
  EXPECT_NE(texto.find("= BUILD-PARAMETERS"), std::string::npos);

  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "Se ha generado con exito Casa.cte");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Información");
  EXPECT_EQ(sumidero_->mensajes[0].icono, mensajes::Icono::Informacion);
  // The cursor is switched exactly twice, true and then false, so it does not stay changed once
  // the export ends.
  EXPECT_EQ(v.cursores, (std::vector<bool>{true, false}));
}

TEST_F(ExportaCteTest, CanceladoOSinNombreNoEscribeNada) {
  arranca(1);
  // The list type is spelled out because "" and nullptr differ in type and would not deduce a
  // common one. The nullptr round leaves v.elegidos as it stands.
  for (const char* elegido : std::initializer_list<const char*>{"", nullptr}) {
    v.cursores.clear();
    if (elegido) v.elegidos = {elegido};
    p->ExportaCte();
    EXPECT_EQ(v.cursores, (std::vector<bool>{true, false}));
  }
  EXPECT_TRUE(sumidero_->mensajes.empty());
  for (const auto& f : fs::recursive_directory_iterator(dir_ + "datos")) EXPECT_NE(f.path().extension(), ".cte");
}

// A file that cannot be written is reported by the writer, never announced as generated.
TEST_F(ExportaCteTest, UnFicheroQueNoSePuedeEscribirNoSeDaPorGenerado) {
  arranca(1);
  // Neither "no" nor "existe" is created beforehand, so the file cannot be opened for writing.
  v.elegidos = {dir_ + "no/existe/Casa.cte"};
  p->ExportaCte();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error");
  EXPECT_FALSE(fs::exists(dir_ + "no/existe/Casa.cte"));
}

}  // namespace
