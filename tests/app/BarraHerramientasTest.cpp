// The toolbar commands of the main window: the refusal while a roof is being created,
// the 3D and geometry commands, and the results command after a change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "site/Descripcion.h"

namespace fs = std::filesystem;

namespace {

// Drives the toolbar handlers of ProgramaPrincipal against recording doubles and checks the editor
// calls, button states and messages that result. The arranca helper builds the program over a
// VentanaDoble, registers the two editor doubles through subsistemas, opens a copy of the example
// project if asked, and then empties the message sink and the call log, so that a test sees just
// its own commands. The tests set flags on the doubles or values in the model, click, and compare.
// The registered pointers are addresses of fixture members, so TearDown sets them back to null
// after the program is gone.
class Editor3DGrabador : public Editor3D {
 public:
  std::vector<std::string> llamadas;
  // Set by the tests: cubiertas answers CreandoCubiertas, and arbol answers ArbolPulsado until
  // ApagaArbol clears it.
  bool cubiertas = false, arbol = false;
  void Muestra() override { llamadas.push_back("Muestra"); }
  void Cierra() override {}
  void RedibujaEdificio() override { llamadas.push_back("RedibujaEdificio"); }
  void ReiniciaHerramientas() override {}
  void QuitaEdificio() override {}
  void AgrupaSolerasContiguas() override {}
  void ActualizaParticionesInteriores() override {}
  void VistaPlanta() override {}
  bool ArbolPulsado() const override { return arbol; }
  void ApagaArbol() override {
    arbol = false;
    llamadas.push_back("ApagaArbol");
  }
  bool PuentesPulsados() const override { return false; }
  void ApagaPuentes() override {}
  bool CreandoCubiertas() const override { return cubiertas; }
  void ActualizaEjes() override { llamadas.push_back("ActualizaEjes"); }
  void DibujaEdificio() override { llamadas.push_back("DibujaEdificio"); }
  void ActualizaEspacioTrabajo() override { llamadas.push_back("ActualizaEspacioTrabajo"); }
};

class EditorPlanosGrabador : public EditorPlanos {
 public:
  void Cierra() override {}
  void Reinicia() override {}
  std::string DamePlantaActual() const override { return ""; }
  void PonAltura(const std::string& z) override { alturas.push_back(z); }
  void PonCuadricula(float tam, const std::string& texto) override {
    cuadricula = tam;
    textoCuadricula = texto;
  }
  bool Muestra() override {
    ++mostrado;
    return true;
  }
  std::vector<std::string> alturas;
  // Starts at -1, so a PonCuadricula that never came cannot pass for a grid size such as 0.25.
  float cuadricula = -1;
  std::string textoCuadricula;
  int mostrado = 0;
};

class VentanaCondicionesGrabador : public VentanaCondiciones {
 public:
  void Muestra(int n) override { niveles.push_back(n); }
  std::vector<int> niveles;
};

class BarraHerramientasTest : public EntornoPrograma {
 protected:
  // An ASSERT in a void helper returns from the helper alone: the failure is recorded, but the
  // calling test goes on.
  void arranca(bool conProyecto) {
    instala(0, 0);
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    // Registered before AbrirProyecto, so that editor calls made while opening land on the
    // doubles.
    subsistemas::PonEditor3D(&editor_);
    subsistemas::PonEditorPlanos(&planos_);
    if (conProyecto) {
      const std::string ruta = dir_ + "obra/Vivienda.cte";
      fs::create_directories(dir_ + "obra");
      fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", ruta);
      ASSERT_TRUE(p->AbrirProyecto(ruta));
    }
    // Drops what the start and the opening left, which lets the tests compare whole vectors and
    // total message counts.
    sumidero_->limpia();
    editor_.llamadas.clear();
  }
  void TearDown() override {
    // The model is emptied and the program destroyed while the doubles are still registered; the
    // doubles are members and outlive TearDown.
    if (p) p->LimpiaModelo();
    p.reset();
    subsistemas::PonEditor3D(nullptr);
    subsistemas::PonEditorPlanos(nullptr);
    subsistemas::PonVentanaCondiciones(nullptr);
    EntornoPrograma::TearDown();
  }
  // Declared before p, which works through it: members are destroyed in reverse order.
  VentanaDoble v;
  std::unique_ptr<ProgramaPrincipal> p;
  Editor3DGrabador editor_;
  EditorPlanosGrabador planos_;
};

TEST_F(BarraHerramientasTest, LaCreacionDeCubiertasDetieneLasOrdenesQueLaBloquean) {
  arranca(false);
  editor_.cubiertas = true;
  editor_.arbol = true;
  // The button starts pressed, as after a user's click, so the refusal has to release it again.
  v.PonPulsado("btnOpciones", true);
  EXPECT_FALSE(p->btnOpcionesClick());
  p->btnCOFClick();
  p->btnCompararClick();
  p->btnResultadosClick();
  EXPECT_EQ(cuenta("Debe terminar la creación de Elementos Singulares,\n antes de salir de la visualización 3D"), 4);
  // The total equals the count of that one text, so the four refusals bring no other message.
  EXPECT_EQ(sumidero_->mensajes.size(), 4u);
  EXPECT_FALSE(v.DamePulsado("btnOpciones"));
  // Nothing else: the tree stays on.
  EXPECT_TRUE(editor_.arbol);

  // With the flag off the same command goes through: it keeps its own button pressed, releases
  // btnNuevo and turns the tree off.
  editor_.cubiertas = false;
  v.PonPulsado("btnNuevo", true);
  EXPECT_TRUE(p->btnOpcionesClick());
  EXPECT_TRUE(v.DamePulsado("btnOpciones"));
  EXPECT_FALSE(v.DamePulsado("btnNuevo"));
  EXPECT_FALSE(editor_.arbol);
}

TEST_F(BarraHerramientasTest, TresDRedibujaUnEdificioGiradoYMuestraLaVista) {
  arranca(true);
  // The Building value picks the branch: 30 adds DibujaEdificio between the axes and the
  // workspace, 0 leaves it out. Whole vectors are compared, so the order counts too.
  p->edificio->PonPropiedad("Building", 30.0f);
  p->btn3DClick();
  EXPECT_TRUE(v.DamePulsado("btn3D"));
  EXPECT_EQ(editor_.llamadas,
            (std::vector<std::string>{"ActualizaEjes", "DibujaEdificio", "ActualizaEspacioTrabajo", "Muestra"}));
  // Without this the second comparison would find the 4 calls of the first click before its own 3.
  editor_.llamadas.clear();
  p->edificio->PonPropiedad("Building", 0.0f);
  p->btn3DClick();
  EXPECT_EQ(editor_.llamadas, (std::vector<std::string>{"ActualizaEjes", "ActualizaEspacioTrabajo", "Muestra"}));
}

TEST_F(BarraHerramientasTest, GeometriaConElEdificioVacioAbreElEditorConLaCuadriculaPorDefecto) {
  arranca(false);
  for (const char* b : {"btnNuevo", "btnOpciones", "btnBaseDatos"}) v.PonPulsado(b, true);
  // Reaches the editor twice, as the number 0.25 and as text with four decimals, 0.2500.
  Defectos::DameInstancia()->TamCuad = 0.25f;
  p->ToolButtonGeometriaClick();
  EXPECT_EQ(planos_.mostrado, 1);
  EXPECT_FLOAT_EQ(planos_.cuadricula, 0.25f);
  EXPECT_EQ(planos_.textoCuadricula, "0.2500");
  // With no floor in the building there is no height to pass on.
  EXPECT_TRUE(planos_.alturas.empty());
  for (const char* b : {"btnNuevo", "btnOpciones", "btnBaseDatos"}) EXPECT_FALSE(v.DamePulsado(b)) << b;
}

TEST_F(BarraHerramientasTest, GeometriaEscribeLaCotaDeLaPrimeraPlanta) {
  arranca(true);
  p->ToolButtonGeometriaClick();
  // An ASSERT, since going on with an empty vector would make the access to element 0 undefined.
  ASSERT_EQ(planos_.alturas.size(), 1u);
  std::string z;
  p->edificio->DameHijo(0)->DamePropiedad("Z", z);
  EXPECT_EQ(planos_.alturas[0], z);
}

TEST_F(BarraHerramientasTest, ResultadosTrasUnCambioPideVolverACalcular) {
  arranca(true);
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  // Enabled first, so that finding it disabled afterwards shows the command did it.
  v.PonHabilitado("btnResultados", true);
  p->btnResultadosClick();
  EXPECT_EQ(cuenta("Ha efectuado un cambio en el edificio. Debe volver a calcular.\n"), 1);
  EXPECT_FALSE(v.DameHabilitado("btnResultados"));
}

// With no project nothing was changed: the command says there is no project.
TEST_F(BarraHerramientasTest, ResultadosSinProyectoLoDice) {
  arranca(false);
  v.PonHabilitado("btnResultados", true);
  p->btnResultadosClick();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check.
  EXPECT_EQ(sumidero_->mensajes[0].texto.rfind("No hay ningún proyecto abierto", 0), 0u);
  EXPECT_FALSE(v.DameHabilitado("btnResultados"));
}

TEST_F(BarraHerramientasTest, CondicionesMuestraLaVentanaDeAsignacionConLosNivelesDeLaDescripcion) {
  arranca(true);
  // Without the window the command says so and shows nothing.
  p->btnCOFClick();
  EXPECT_EQ(cuenta("no está disponible"), 1);

  VentanaCondicionesGrabador ventana;
  subsistemas::PonVentanaCondiciones(&ventana);
  editor_.arbol = true;
  p->btnCOFClick();
  ASSERT_TRUE(p->descripcion);
  // The level shown follows these flags: 1 as the description stands, 2 once nivel3 is set, 3 with
  // nivel2 as well.
  p->descripcion->niveles.nivel3 = true;
  p->btnCOFClick();
  p->descripcion->niveles.nivel2 = true;
  p->btnCOFClick();
  EXPECT_EQ(ventana.niveles, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(editor_.arbol);  // the 3D tree is turned off first
  // Still the one message of the first click: the three clicks with a window added none.
  EXPECT_EQ(cuenta("no está disponible"), 1);
}

}  // namespace
