// The systems catalogues' lifecycle and report sections, the systems controller, and
// the loaders of the systems library and of a project's system-definition file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <stdexcept>

#include "EntornoSistemas.h"
#include "systems/Catalogos.h"
#include "systems/SistemaBase.h"
#include "systems/TipoEnergia.h"
#include "systems/bdTipoEnergia.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"
#include "systems/equipment/EQ_ED_AireAgua_BDC.h"
#include "systems/equipment/EQ_RendimientoCte.h"
#include "systems/factors/Curvas.h"
#include "systems/factors/TablasTip1.h"
#include "systems/factors/TablasTip2.h"
#include "systems/vistaGeneral.h"

namespace fs = std::filesystem;
using pruebasequipos::dame;
using pruebasequipos::InformeGrabador;

namespace {

// These are the catalogue kinds the tests walk through. The numbering has a hole at 1 and ends at
// 4, and not every family has them all: the terminal units have no kind 4.
const int kTodos[] = {0, 2, 3, 4};

// The catalogues are reached through static accessors and outlive a test body, so this fixture
// empties them and frees the controller both before and after each test. A test can then count
// children from zero.
class VistaGeneralTest : public pruebassistemas::EntornoSistemas {
 protected:
  void SetUp() override {
    pruebassistemas::EntornoSistemas::SetUp();
    // The tests that run without a library file need this folder gone; those that want one write
    // it through libreria().
    fs::remove_all(dir_ / "lib");
    suelta();
  }
  void TearDown() override {
    // The factory must be cleared before suelta(), which may have to create a controller. A
    // factory left by a test captures that test's locals by reference, and by now they are gone.
    vistaGeneral::PonCreaVentana(nullptr);
    suelta();
    pruebassistemas::EntornoSistemas::TearDown();
  }
  // Emptying goes through the controller, so it must come before Libera(). DameInstanciaModo(0)
  // creates a controller when there is none, which lets this run from any state.
  static void suelta() {
    vistaGeneral::DameInstanciaModo(0)->VaciaTodasLasListas();
    vistaGeneral::Libera();
  }
  void libreria(const std::string& texto) {
    fs::create_directories(dir_ / "lib");
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // closed before a loader opens the file. Writing again replaces the earlier content.
    std::ofstream(dir_ / "lib" / "BDTablasyEquipos.xml") << texto;
  }
  std::string proyecto(const std::string& texto) {
    // The path is the same on every call, so a second call overwrites the first project. A caller
    // must load one text before writing the next.
    const std::string ruta = (dir_ / "casa.xml").string();
    std::ofstream(ruta) << texto;
    return ruta;
  }
  // Names come in the order the catalogue holds its children, with duplicates and empty names
  // kept, so comparing the whole vector also checks order and count.
  static std::vector<std::string> nombres(Contenedor* c) {
    std::vector<std::string> n;
    for (int i = 0; i < c->NumeroHijos(); ++i) n.push_back(c->DameHijo(i)->nombre);
    return n;
  }
  // Gives the type codes at the same positions as nombres(), so the two lists can be checked
  // against each other child by child.
  static std::vector<int> tipos(Contenedor* c) {
    std::vector<int> t;
    for (int i = 0; i < c->NumeroHijos(); ++i) t.push_back(c->DameHijo(i)->DameTipo());
    return t;
  }
  // Asks for the controller on every call instead of keeping a reference, which would dangle after
  // vistaGeneral::Libera(). An existing controller is returned whatever mode is passed.
  static vistaGeneral& v() { return *vistaGeneral::DameInstanciaModo(0); }
};

std::string fixture(const char* nombre) { return std::string(SUITE_TEST_FIXTURES) + "/" + nombre; }

// ---------------------------------------------------------------- catalogues

TEST_F(VistaGeneralTest, UnCatalogoPorFamiliaYTipoHastaQueSeLibera) {
  // One row per family lets a single loop check them all. The accessors return different types, so
  // each lambda names bdLibreria* as its result to give them one signature.
  struct Familia {
    const char* nombre;
    std::function<bdLibreria*(int)> dame;
    std::vector<int> tipos;
  };
  const Familia familias[] = {
      {"sistemas", [](int k) -> bdLibreria* { return bdSistemaBase::DameInstancia(k); }, {0, 2, 3, 4}},
      {"equipos", [](int k) -> bdLibreria* { return bdEquipos::DameInstancia(k); }, {0, 2, 3, 4}},
      {"unidades", [](int k) -> bdLibreria* { return bdUnidadesTerminales::DameInstancia(k); }, {0, 2, 3}},
      {"factores", [](int k) -> bdLibreria* { return bdTablas::DameInstancia(k); }, {0, 2, 3, 4}}};
  for (const Familia& f : familias) {
    // Kind 1 is the hole in the numbering and 5 lies just past its end; both must give null and
    // not a new catalogue.
    EXPECT_EQ(f.dame(1), nullptr) << f.nombre;
    EXPECT_EQ(f.dame(5), nullptr) << f.nombre;
    for (int k : kTodos) {
      const bool tiene = std::find(f.tipos.begin(), f.tipos.end(), k) != f.tipos.end();
      bdLibreria* c = f.dame(k);
      // For the terminal units and k = 4 the accessor must return null, and the loop moves on
      // before anything dereferences it.
      if (!tiene) {
        EXPECT_EQ(c, nullptr) << f.nombre << " " << k;
        continue;
      }
      // ASSERT rather than EXPECT, because the following lines dereference c and a null here has
      // to end the test.
      ASSERT_NE(c, nullptr) << f.nombre << " " << k;
      EXPECT_EQ(f.dame(k), c);
      EXPECT_EQ(c->DameTipoLista(), k);
      c->AnadeHijo(new Contenedor("e"));
      c->Libera();
      // The catalogue is asked for again rather than read through c, which may no longer be valid
      // after Libera(). With the child added above, a count of 0 shows that its content went too.
      EXPECT_EQ(f.dame(k)->NumeroHijos(), 0) << f.nombre << " " << k;
    }
  }
  // These four names sample the suffix of each kind across the families: 3 is Programa, 4
  // Referencia, 0 Estandar and 2 Usuario.
  EXPECT_EQ(bdSistemaBase::DameInstancia(3)->nombre, "ListaSisPrograma");
  EXPECT_EQ(bdSistemaBase::DameInstancia(4)->nombre, "ListaSisReferencia");
  EXPECT_EQ(bdEquipos::DameInstancia(0)->nombre, "ListaTablEstandar");
  EXPECT_EQ(bdTablas::DameInstancia(2)->nombre, "ListaAcrUsuario");
}

TEST_F(VistaGeneralTest, VaciarElProyectoDejaLaLibreriaYLaReferencia) {
  // This collects 18 catalogues: 4 kinds of 3 families make 12, then 3 of terminal units, 2 of hot
  // water demands and 1 of energy types.
  std::vector<bdLibreria*> todos;
  for (int k : kTodos) {
    todos.push_back(bdSistemaBase::DameInstancia(k));
    todos.push_back(bdEquipos::DameInstancia(k));
    todos.push_back(bdTablas::DameInstancia(k));
    if (k != 4) todos.push_back(bdUnidadesTerminales::DameInstancia(k));
    if (k == 0 || k == 3) todos.push_back(bddemandaACS::DameInstancia(k));
  }
  todos.push_back(bdTipoEnergia::DameInstancia(0));
  // Each catalogue gets an object of its own, which the test hands over and does not delete. From
  // here on a count of 1 means untouched and 0 means emptied.
  for (bdLibreria* c : todos) c->AnadeHijo(new Contenedor("e"));

  v().VaciaListasProyecto();
  // Kinds 2 and 3 are the ones the project's emptying clears in systems and equipment; kinds 0 and
  // 4 must come through it with their child.
  for (int k : {2, 3}) {
    EXPECT_EQ(bdSistemaBase::DameInstancia(k)->NumeroHijos(), 0) << k;
    EXPECT_EQ(bdEquipos::DameInstancia(k)->NumeroHijos(), 0) << k;
  }
  EXPECT_EQ(bdTablas::DameInstancia(3)->NumeroHijos(), 0);
  EXPECT_EQ(bdUnidadesTerminales::DameInstancia(3)->NumeroHijos(), 0);
  EXPECT_EQ(bddemandaACS::DameInstancia(3)->NumeroHijos(), 0);
  for (int k : {0, 4}) {
    EXPECT_EQ(bdSistemaBase::DameInstancia(k)->NumeroHijos(), 1) << k;
    EXPECT_EQ(bdEquipos::DameInstancia(k)->NumeroHijos(), 1) << k;
    EXPECT_EQ(bdTablas::DameInstancia(k)->NumeroHijos(), 1) << k;
  }
  EXPECT_EQ(bdUnidadesTerminales::DameInstancia(0)->NumeroHijos(), 1);
  EXPECT_EQ(bddemandaACS::DameInstancia(0)->NumeroHijos(), 1);
  EXPECT_EQ(bdTipoEnergia::DameInstancia(0)->NumeroHijos(), 1);

  // Every catalogue anything fills (no operation fills the factors' kind 2).
  v().VaciaTodasLasListas();
  // The full emptying must also reach what the previous call spared, kinds 0 and 4 and the energy
  // types.
  for (int k : kTodos) {
    EXPECT_EQ(bdSistemaBase::DameInstancia(k)->NumeroHijos(), 0) << k;
    EXPECT_EQ(bdEquipos::DameInstancia(k)->NumeroHijos(), 0) << k;
    if (k != 2) EXPECT_EQ(bdTablas::DameInstancia(k)->NumeroHijos(), 0) << k;
  }
  EXPECT_EQ(bdUnidadesTerminales::DameInstancia(0)->NumeroHijos(), 0);
  EXPECT_EQ(bddemandaACS::DameInstancia(0)->NumeroHijos(), 0);
  EXPECT_EQ(bdTipoEnergia::DameInstancia(0)->NumeroHijos(), 0);
}

TEST_F(VistaGeneralTest, SeccionesDelInformeSoloConLoQueHay) {
  // The recorder keeps each report call as one line of text with its parts joined by bars, and
  // lines pile up across calls until a test clears them.
  InformeGrabador informe;
  bdEquipos::DameInstancia(3)->ImprimePropiedadesPDF(informe);
  bdEquipos::DameInstancia(3)->ImprimeEquipoPDF(informe);
  bdSistemaBase::DameInstancia(3)->ImprimePropiedadesPDF(informe);
  bdSistemaBase::DameInstancia(3)->EscribeContribucionSolarPDF(informe);
  bdUnidadesTerminales::DameInstancia(3)->ImprimePropiedadesPDF(informe);
  EXPECT_TRUE(informe.lineas.empty());

  // A constant-efficiency equipment nobody uses: its section heading, no rows, no chapter.
  auto* rc = new EQ_RendimientoCte("RC1");
  // The catalogue takes the pointer. Nothing names RC1 yet, so the two calls below together may
  // write just the heading.
  bdEquipos::DameInstancia(3)->AnadeHijo(rc);
  bdEquipos::DameInstancia(3)->ImprimePropiedadesPDF(informe);
  bdEquipos::DameInstancia(3)->ImprimeEquipoPDF(informe);
  EXPECT_EQ(informe.lineas, std::vector<std::string>{"titulo 0|Equipos"});

  // Used by a system: the chapter sits between its two sentences.
  sistemaQueNombra({"RC1"});
  // Without clearing, the heading recorded above would stay at index 0 and shift the positions
  // checked next.
  informe.lineas.clear();
  bdEquipos::DameInstancia(3)->ImprimeEquipoPDF(informe);
  // Four lines are the heading, the opening sentence, at least one line between and the closing
  // sentence. ASSERT stops the test before the indexing below if there are fewer.
  ASSERT_GE(informe.lineas.size(), 4u);
  EXPECT_EQ(informe.lineas[0], "titulo 1|Equipos rendimiento constante");
  EXPECT_EQ(informe.lineas[1], "fila|En el edificio se utilizan los sistemas de rendimiento constante:|1|Normal");
  EXPECT_EQ(informe.lineas.back(), "fila|cuyos rendimientos deben ser justificados en el proyecto.|1|Normal");

  // Systems without hot water: no solar table, not even its heading.
  informe.lineas.clear();
  bdSistemaBase::DameInstancia(3)->EscribeContribucionSolarPDF(informe);
  // The message reads lineas[0] only when the check fails: the macro does not evaluate the
  // streamed part on success, so the empty vector is not indexed.
  EXPECT_TRUE(informe.lineas.empty()) << informe.lineas[0];

  // Factors: no heading while none was edited, even when one is in use.
  auto* curva = new Curvas("F1");
  bdTablas::DameInstancia(3)->AnadeHijo(curva);
  informe.lineas.clear();
  bdTablas::DameInstancia(3)->ImprimePropiedadesPDF(informe);
  EXPECT_TRUE(informe.lineas.empty());
  // The catalogue holds this same object, so setting the flag here is enough for the next report
  // call to see an edited factor. The recorder needs no clearing because it was just found empty.
  curva->PonPropiedad("Modificado", true);
  bdTablas::DameInstancia(3)->ImprimePropiedadesPDF(informe);
  ASSERT_FALSE(informe.lineas.empty());
  EXPECT_EQ(informe.lineas[0], "titulo 0|Factores de corrección");
}

// ---------------------------------------------------------------- controller

class VentanaGrabadora : public VentanaSistemas {
 public:
  // Both kinds of showing are written to the caller's list, so the order of calls can be compared
  // with what the test's factory records there itself.
  explicit VentanaGrabadora(std::vector<std::string>& r) : r_(r) {}
  void Muestra() override { r_.push_back("muestra"); }
  void MuestraMaximizada() override { r_.push_back("maximizada"); }

 private:
  // Held by reference, so the list must outlive the window. The test declares its list before the
  // windows, and locals are destroyed in reverse order.
  std::vector<std::string>& r_;
};

TEST_F(VistaGeneralTest, UnSoloControladorSeaCualSeaElPrimerAcceso) {
  vistaGeneral::Libera();
  std::vector<std::string> registro;
  // The test owns the windows and the controller receives a raw pointer. Growth of the vector
  // moves the unique_ptrs but not the windows, so that pointer stays valid.
  std::vector<std::unique_ptr<VentanaGrabadora>> ventanas;
  // The factory has to be in place before the first access below, since the window is made
  // together with the controller.
  vistaGeneral::PonCreaVentana([&](vistaGeneral&) {
    registro.push_back("crea");
    ventanas.push_back(std::make_unique<VentanaGrabadora>(registro));
    return ventanas.back().get();
  });
  // The first access uses a mode other than 0 on purpose: the later calls, with no mode or with 0,
  // must find this controller and not make a second one.
  vistaGeneral* lote = vistaGeneral::DameInstanciaModo(7);
  EXPECT_EQ(vistaGeneral::DameInstancia(), lote);
  EXPECT_EQ(vistaGeneral::DameInstanciaModo(0), lote);
  EXPECT_EQ(vistaGeneral::Existente(), lote);
  // The batch controller has a window, not shown, and no panel.
  EXPECT_EQ(registro, std::vector<std::string>{"crea"});
  EXPECT_EQ(lote->DameSeccion(), "");
  lote->Muestra();
  lote->MuestraMaximizada();
  // A single "crea" in the full record shows that none of the accesses above made another window.
  EXPECT_EQ(registro, (std::vector<std::string>{"crea", "muestra", "maximizada"}));
  vistaGeneral::Libera();
  // Existente() looks without creating, so it can show that the controller is gone; either of the
  // other accessors would make a new one.
  EXPECT_EQ(vistaGeneral::Existente(), nullptr);
  // The window outlives its controller.
  ventanas.front()->Muestra();
  EXPECT_EQ(registro.back(), "muestra");
}

// ---------------------------------------------------------------- heat pumps

// An air-to-water heat pump naming its capacity curve.
EQ_ED_AireAgua_BDC* bomba(const std::string& nombre, const std::string& capacidad) {
  auto* b = new EQ_ED_AireAgua_BDC(nombre);
  // The pump refers to its curve by name alone, so a project curve and a library curve of the same
  // name can both answer to it.
  b->PonPropiedad("cap_T", capacidad);
  return b;
}

// Makes a curve with one variable and one term and hands it to the catalogue of the given kind.
// The coefficient doubles as a mark of origin: the tests use 0.5 to 0.8 for the project's curves
// and 1.5 to 1.9 for the library's.
Curvas* curva(int catalogo, const std::string& nombre, const std::string& coeficiente) {
  bdTablas* t = bdTablas::DameInstancia(catalogo);
  auto* c = new Curvas(nombre);
  c->PonPropiedad("numeroVariablesIndependientes", 1.0f);
  c->AnadeNombreVI("T");
  c->AnadeCoeficiente(coeficiente);
  c->AnadeExponente("1");
  t->AnadeHijo(c);
  return c;
}

TEST_F(VistaGeneralTest, BombasAireAguaTomanLaCurvaDeLaLibreria) {
  // The five pumps cover the cases: capA and capB differ from the library, soloProyecto has no
  // library curve, tabla is a table in the project and a curve in the library, and editada was
  // changed by the user.
  bdEquipos* equipos = bdEquipos::DameInstancia(3);
  equipos->AnadeHijo(bomba("B1", "capA"));
  equipos->AnadeHijo(bomba("B2", "capB"));
  equipos->AnadeHijo(bomba("B3", "soloProyecto"));
  equipos->AnadeHijo(bomba("B4", "tabla"));
  equipos->AnadeHijo(bomba("B5", "editada"));
  Curvas* a = curva(3, "capA", "0.5");
  Curvas* b = curva(3, "capB", "0.6");
  Curvas* solo = curva(3, "soloProyecto", "0.7");
  Curvas* editada = curva(3, "editada", "0.8");
  // The edited mark is what protects this curve: its name is in the library with 1.9, yet it must
  // keep 0.8.
  editada->PonPropiedad("Modificado", true);
  curva(0, "capA", "1.5");
  curva(0, "capB", "1.6");
  curva(0, "tabla", "1.8");
  curva(0, "editada", "1.9");
  bdTablas::DameInstancia(3)->AnadeHijo(new TablasTip1("tabla"));

  // False reports that something was replaced. The pointers taken above are read again afterwards,
  // so the update has to change the existing curves in place.
  EXPECT_FALSE(v().ActualizaBombasAireAgua());
  // Every pump's outdated curve, not just the first one's.
  EXPECT_EQ(a->DameCoeficiente(0), "1.5");
  EXPECT_EQ(b->DameCoeficiente(0), "1.6");
  EXPECT_EQ(solo->DameCoeficiente(0), "0.7");
  EXPECT_EQ(editada->DameCoeficiente(0), "0.8");
  // The name must survive the update, or pump B1, which refers to "capA", would lose its curve.
  EXPECT_EQ(a->nombre, "capA");
  // Brought up to date, the next open finds nothing to replace.
  EXPECT_TRUE(v().ActualizaBombasAireAgua());
}

// ---------------------------------------------------------------- library

const char* const kLibreria = R"(<?xml version="1.0" encoding="UTF-8"?>
<BaseDatos>
 <Lista>
  <Grupo nombre="Otro"><EQ_Caldera nombre="NoSeLee"/></Grupo>
  <Grupo nombre="FactoresDeCorreccion">
   <!-- comments are skipped in every group -->
   <CurvaComportamiento nombre="C2">
    <tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>cap_T</tipoPropiedad>
    <numeroVariablesIndependientes>2</numeroVariablesIndependientes>
    <nombreVI_1>a</nombreVI_1><nombreVI_2>b</nombreVI_2>
    <coeficientes>1;2</coeficientes><exponentes>0;0;1;1</exponentes>
   </CurvaComportamiento>
   <TablaComportamiento nombre="T1">
    <tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>ren_T</tipoPropiedad>
    <numeroVariablesIndependientes>1</numeroVariablesIndependientes>
    <valoresVI_1>0;1</valoresVI_1><valoresVD>0.8;0.9</valoresVD>
    <nombreVI_1>x</nombreVI_1><minVI_1>0</minVI_1><maxVI_1>1</maxVI_1>
   </TablaComportamiento>
   <Tabla nombre="T2">
    <tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>cap_T</tipoPropiedad>
    <numeroVariablesIndependientes>2</numeroVariablesIndependientes>
   </Tabla>
   <Tabla nombre="T3">
    <tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>cap_T</tipoPropiedad>
    <numeroVariablesIndependientes>3</numeroVariablesIndependientes>
   </Tabla>
   <Tabla nombre="T4">
    <tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>cap_T</tipoPropiedad>
    <numeroVariablesIndependientes>4</numeroVariablesIndependientes>
   </Tabla>
  </Grupo>
  <Grupo nombre="Equipos">
   <!-- -->
   <EQ_Caldera nombre="Caldera"><capNom>30</capNom></EQ_Caldera>
   <EQ_RendimientoCte nombre="RC"/>
   <EQ_Caldera nombre="Caldera"><capNom>40</capNom></EQ_Caldera>
   <EQ_Caldera/>
   <EQ_Inventado nombre="X"/>
  </Grupo>
  <Grupo nombre="UnidadesTerminales">
   <UT_AguaCaliente nombre="R"/><UT_ImpulsionAire nombre="I"/><UT_ED_UnidadInterior nombre="U"/><UT_Otra nombre="O"/>
  </Grupo>
  <Grupo nombre="DemandasACS"><demandaACS nombre="D"/></Grupo>
  <Grupo nombre="TiposEnergia">
   <TipoEnergia nombre="Ambos"><precioEnergia>0.1</precioEnergia><precioEnergiaPen>0.2</precioEnergiaPen>
    <precioEnergiaExtPen>0.4</precioEnergiaExtPen></TipoEnergia>
   <TipoEnergia nombre="Islas"><precioEnergiaExtPen>0.3</precioEnergiaExtPen>
    <conversionEnergiaPrimariaPen>2.6</conversionEnergiaPrimariaPen>
    <conversionEnergiaPrimariaExtPen>3.3</conversionEnergiaPrimariaExtPen></TipoEnergia>
  </Grupo>
  <Grupo nombre="Sistemas"><SIS_UNIZONA nombre="NoEnLaLibreria"/></Grupo>
  <Grupo nombre="Equipos"><EQ_RendimientoCte nombre="Segundo"/></Grupo>
 </Lista>
</BaseDatos>
)";

TEST_F(VistaGeneralTest, LaLibreriaLlenaLosCatalogosEstandarUnaVez) {
  libreria(kLibreria);
  v().CargaLibreriaXML();

  bdTablas* factores = bdTablas::DameInstancia(0);
  // T4 is missing because it declares 4 independent variables and the tables go up to 3. It is
  // passed over without stopping the load.
  EXPECT_EQ(nombres(factores), (std::vector<std::string>{"C2", "T1", "T2", "T3"}));
  // The code follows the element and its variable count: 65 for the curve, and 67, 68 and 69 for
  // tables of 1, 2 and 3 variables, whether the element is TablaComportamiento or Tabla.
  EXPECT_EQ(tipos(factores), (std::vector<int>{65, 67, 68, 69}));
  EXPECT_EQ(dame(*factores->DameHijo(0), "tipoObjeto"), "EQ_Caldera");
  EXPECT_EQ(static_cast<Curvas*>(factores->DameHijo(0))->DameNumeroCoeficientes(), 2);
  // Tables keep the file's tipoPropiedad as SubTipo and its tipoObjeto as TipoTabla, whereas the
  // curve above keeps the name tipoObjeto.
  EXPECT_EQ(dame(*factores->DameHijo(1), "SubTipo"), "ren_T");
  EXPECT_EQ(dame(*factores->DameHijo(1), "TipoTabla"), "EQ_Caldera");
  // The row count comes from the list "0;1" of the first variable, two values and so two rows.
  EXPECT_EQ(static_cast<TablasTip1*>(factores->DameHijo(1))->DameNumeroFilas(), 2);

  // Groups in document order, repeated ones too; same names kept, the first found first.
  bdEquipos* equipos = bdEquipos::DameInstancia(0);
  // The boiler with no nombre is kept under an empty name, while the unknown class EQ_Inventado
  // and the boiler in the group "Otro" are dropped.
  EXPECT_EQ(nombres(equipos), (std::vector<std::string>{"Caldera", "RC", "Caldera", "", "Segundo"}));
  // Two boilers share this name, with 30 and 40. The search must give the first, and the value
  // reads back with one decimal.
  EXPECT_EQ(dame(*equipos->BuscaPorNombre("Caldera"), "capNom"), "30.0");
  EXPECT_EQ(nombres(bdUnidadesTerminales::DameInstancia(0)), (std::vector<std::string>{"R", "I", "U"}));
  EXPECT_EQ(tipos(bdUnidadesTerminales::DameInstancia(0)), (std::vector<int>{87, 88, 89}));
  EXPECT_EQ(nombres(bddemandaACS::DameInstancia(0)), std::vector<std::string>{"D"});
  // The library text does have a "Sistemas" group, but systems belong to a project, so the
  // standard catalogue stays empty.
  EXPECT_EQ(bdSistemaBase::DameInstancia(0)->NumeroHijos(), 0);

  // The single value serves mainland and islands; the islands' own value goes to "Ins".
  ObjetoBase* ambos = bdTipoEnergia::DameInstancia(0)->BuscaPorNombre("Ambos");
  ObjetoBase* islas = bdTipoEnergia::DameInstancia(0)->BuscaPorNombre("Islas");
  ASSERT_TRUE(ambos && islas);
  // Ambos gives 0.1 as its single price, and 0.2 and 0.4 as separate ones. The single price wins
  // in both places.
  EXPECT_EQ(dame(*ambos, "precioEnergiaPen"), "0.100");
  EXPECT_EQ(dame(*ambos, "precioEnergiaIns"), "0.100");
  // Islas has no mainland price in the file, so this reads 1.000, while the islands' 0.3 still
  // goes to its own property.
  EXPECT_EQ(dame(*islas, "precioEnergiaPen"), "1.000");
  EXPECT_EQ(dame(*islas, "precioEnergiaIns"), "0.300");
  EXPECT_EQ(dame(*islas, "conversionEnergiaPrimariaPen"), "2.600");
  EXPECT_EQ(dame(*islas, "conversionEnergiaPrimariaIns"), "3.300");

  // Once per run, whatever the file holds afterwards.
  libreria("<a><b><c nombre=\"Equipos\"><EQ_Caldera nombre=\"Nueva\"/></c></b></a>");
  // The new file is valid and would add one boiler. The count must stay at 5, which shows that the
  // second request neither adds nor replaces anything.
  v().CargaLibreriaXML();
  EXPECT_EQ(equipos->NumeroHijos(), 5);
}

TEST_F(VistaGeneralTest, UnaLibreriaSinFactoresNoSeAnadeDosVeces) {
  // The element names a, b and c carry no meaning to the loader: it goes by depth and by the
  // nombre of the group. Comments before the root and the container must not be taken for
  // elements.
  libreria("<!-- before the root --><a><!-- before the container --><b><c nombre=\"Equipos\">"
           "<EQ_Caldera nombre=\"K\"/></c></b></a>");
  v().CargaLibreriaXML();
  // With no factors in the file, their catalogue stays empty after the first load, so its being
  // empty cannot serve as the sign that the library is still to be read.
  v().CargaLibreriaXML();
  EXPECT_EQ(nombres(bdEquipos::DameInstancia(0)), std::vector<std::string>{"K"});
}

TEST_F(VistaGeneralTest, SinFicheroDeLibreriaNadaSeCargaNiSeDice) {
  EXPECT_NO_THROW(v().CargaLibreriaXML());
  EXPECT_EQ(bdEquipos::DameInstancia(0)->NumeroHijos(), 0);
  // A missing file is an accepted state, so it must raise no exception and send no message to the
  // sink either.
  EXPECT_TRUE(sumidero.mensajes.empty());
}

TEST_F(VistaGeneralTest, UnaLibreriaIlegibleFallaSinDejarNadaAMedias) {
  // The first text is malformed XML, the second has a table without tipoPropiedad and the third a
  // count that is not a number. In the last two the valid boiler comes before the fault, so a
  // loader that added objects while reading would leave it behind.
  const char* const malos[] = {
      "<a><b><c nombre=\"Equipos\"><EQ_Caldera nombre=\"K\"></c></b></a>",
      "<a><b><c nombre=\"Equipos\"><EQ_Caldera nombre=\"K\"/></c><c nombre=\"FactoresDeCorreccion\">"
      "<Tabla nombre=\"T\"><tipoObjeto>x</tipoObjeto><numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
      "</Tabla></c></b></a>",
      "<a><b><c nombre=\"Equipos\"><EQ_Caldera nombre=\"K\"/></c><c nombre=\"FactoresDeCorreccion\">"
      "<Tabla nombre=\"T\"><tipoObjeto>x</tipoObjeto><tipoPropiedad>y</tipoPropiedad>"
      "<numeroVariablesIndependientes>dos</numeroVariablesIndependientes></Tabla></c></b></a>"};
  for (const char* malo : malos) {
    libreria(malo);
    EXPECT_THROW(v().CargaLibreriaXML(), std::runtime_error) << malo;
    EXPECT_EQ(bdEquipos::DameInstancia(0)->NumeroHijos(), 0) << malo;
  }
  // Mended, the file is read on the next request.
  libreria("<a><b><c nombre=\"Equipos\"><EQ_Caldera nombre=\"K\"/></c></b></a>");
  // This works only if a failed load is not remembered as done, after three failures in a row on
  // the same controller.
  v().CargaLibreriaXML();
  EXPECT_EQ(bdEquipos::DameInstancia(0)->NumeroHijos(), 1);
}

// ---------------------------------------------------------------- project

std::string escribeProyecto() {
  // Builds the text the project loader reads: a root, one container and a group per catalogue
  // identified by its nombre. Only kind 3, the project's own, is written.
  pugi::xml_document d;
  pugi::xml_node e = d.append_child("Definicion_Sistema").append_child("Edificio");
  auto grupo = [&](const char* nombre, Contenedor* c) {
    pugi::xml_node g = e.append_child("Contenedor");
    g.append_attribute("nombre") = nombre;
    // Each object writes itself below the group node, and may place itself first or last there, so
    // the order in the text need not be the catalogue's order.
    for (int i = 0; i < c->NumeroHijos(); ++i) c->DameHijo(i)->EscribeXML(g);
  };
  grupo("FactoresDeCorreccion", bdTablas::DameInstancia(3));
  grupo("Equipos", bdEquipos::DameInstancia(3));
  grupo("UnidadesTerminales", bdUnidadesTerminales::DameInstancia(3));
  grupo("DemandasACS", bddemandaACS::DameInstancia(3));
  grupo("Sistemas", bdSistemaBase::DameInstancia(3));
  std::ostringstream s;
  d.save(s);
  return s.str();
}

TEST_F(VistaGeneralTest, ElProyectoLlenaSusCatalogosYVuelveIgualTrasGuardarse) {
  v().CargaProyectoXML(fixture("sistemas-proyecto.xml"));

  bdTablas* factores = bdTablas::DameInstancia(3);
  EXPECT_EQ(nombres(factores), (std::vector<std::string>{"capBDC", "T1", "T2", "T3"}));
  // The same codes as in the library, since a project's factors go through the same classes.
  EXPECT_EQ(tipos(factores), (std::vector<int>{65, 67, 68, 69}));
  EXPECT_EQ(dame(*factores->DameHijo(0), "numeroVariablesIndependientes"), "2");
  EXPECT_EQ(static_cast<Curvas*>(factores->DameHijo(0))->DameExponente(5), "1");
  EXPECT_EQ(dame(*factores->DameHijo(2), "TipoTabla"), "EQ_Caldera");
  EXPECT_EQ(static_cast<TablasTip2*>(factores->DameHijo(2))->DameValorVD(1), "1.1");
  EXPECT_EQ(nombres(bdEquipos::DameInstancia(3)), (std::vector<std::string>{"Caldera1", "RC1"}));
  EXPECT_EQ(dame(*bdEquipos::DameInstancia(3)->DameHijo(0), "tipoEnergia"), "Gas Natural");
  EXPECT_EQ(nombres(bdUnidadesTerminales::DameInstancia(3)),
            (std::vector<std::string>{"Radiador1", "Impulsion1", "Interior1"}));
  EXPECT_EQ(dame(*bddemandaACS::DameInstancia(3)->DameHijo(0), "conACSDiario"), "120.00");
  bdSistemaBase* sistemas = bdSistemaBase::DameInstancia(3);
  EXPECT_EQ(nombres(sistemas),
            (std::vector<std::string>{"Unizona1", "Calefaccion", "ED1", "ED2a", "ED2b", "ACS1", "Mixto1", "CD1", "CD2"}));
  // The systems stay in document order and are not grouped by type: codes 82 and 84 come last, and
  // ED2a and ED2b share 83.
  EXPECT_EQ(tipos(sistemas), (std::vector<int>{79, 80, 81, 83, 83, 85, 86, 82, 84}));
  // Names are kept as written, resolved by nobody: the missing outdoor unit included.
  auto* mixto = static_cast<SistemaBase*>(sistemas->DameHijo(6));
  EXPECT_EQ(mixto->DameEquipo(0), "Caldera1");
  EXPECT_EQ(mixto->DameListaZonas(), std::vector<std::string>{"P01_E01"});
  EXPECT_EQ(dame(*sistemas->DameHijo(3), "Equipo"), "Exterior1");
  EXPECT_EQ(dame(*sistemas->DameHijo(4), "Equipo"), "Exterior2");
  auto* conductos = static_cast<SistemaBase*>(sistemas->DameHijo(7));
  EXPECT_EQ(dame(*conductos, "vVentilacion"), "300.00");
  EXPECT_EQ(conductos->DameUnidadTerminal(0), "Impulsion1");
  EXPECT_EQ(conductos->DameEquipo(0), "RC1");
  EXPECT_EQ(dame(*sistemas->DameHijo(8), "recuperacionCalor"), "Rotativo");
  // Energy types belong to the library.
  EXPECT_EQ(bdTipoEnergia::DameInstancia(0)->NumeroHijos(), 0);

  // Written by the classes' own writers and read back, the file comes out the same.
  // Terminal units and demands go first under their group, so one save reverses them
  // and the next one restores them.
  auto guardaYLee = [&] {
    const std::string texto = escribeProyecto();
    // The catalogues must be emptied between writing and reading. Taken earlier, the text would be
    // lost; left full, the new load would add nothing, as a project already loaded is not read
    // again.
    v().VaciaListasProyecto();
    v().CargaProyectoXML(proyecto(texto));
    return texto;
  };
  const std::string primera = guardaYLee();
  guardaYLee();
  // The first call returns the text of the original order and loads it reversed, the second writes
  // that reversed text and restores the order, and the third writes the original order again.
  // Comparing the second text with the first would fail on the reversed groups.
  EXPECT_EQ(guardaYLee(), primera);
  EXPECT_EQ(nombres(bdSistemaBase::DameInstancia(3)),
            (std::vector<std::string>{"Unizona1", "Calefaccion", "ED1", "ED2a", "ED2b", "ACS1", "Mixto1", "CD1", "CD2"}));
}

TEST_F(VistaGeneralTest, ElProyectoNoSeLeeDosVecesNiSinFichero) {
  // An empty path and a path to nothing are both quiet no-ops, which leave the controller able to
  // load a real project later in this test.
  v().CargaProyectoXML("");
  v().CargaProyectoXML((dir_ / "no-esta.xml").string());
  EXPECT_EQ(bdSistemaBase::DameInstancia(3)->NumeroHijos(), 0);
  // A project without factors is not appended twice either.
  const std::string ruta =
      proyecto("<a><b><c nombre=\"Sistemas\"><SIS_ACS nombre=\"A\"/></c></b></a>");
  v().CargaProyectoXML(ruta);
  v().CargaProyectoXML(ruta);
  EXPECT_EQ(nombres(bdSistemaBase::DameInstancia(3)), std::vector<std::string>{"A"});
  EXPECT_TRUE(sumidero.mensajes.empty());
}

TEST_F(VistaGeneralTest, UnProyectoIlegibleNoDejaNadaEnSusCatalogos) {
  // This valid group stands before the faulty part in all the texts below, so any system left over
  // shows that the load was not all or nothing.
  const std::string sistema = "<c nombre=\"Sistemas\"><SIS_ACS nombre=\"A\"/></c>";
  const std::string malos[] = {
      "<a><b>" + sistema + "<c nombre=\"Equipos\"></b></a>",
      "<a><b>" + sistema +
          "<c nombre=\"FactoresDeCorreccion\"><CurvaComportamiento nombre=\"C\"><tipoObjeto>x</tipoObjeto>"
          "<tipoPropiedad>y</tipoPropiedad><numeroVariablesIndependientes>uno</numeroVariablesIndependientes>"
          "</CurvaComportamiento></c></b></a>",
      "<a><b>" + sistema +
          "<c nombre=\"FactoresDeCorreccion\"><Tabla nombre=\"T\"><tipoObjeto>x</tipoObjeto>"
          "<numeroVariablesIndependientes>1</numeroVariablesIndependientes></Tabla></c></b></a>"};
  for (const std::string& malo : malos) {
    EXPECT_THROW(v().CargaProyectoXML(proyecto(malo)), std::runtime_error) << malo;
    // The system was readable in itself, yet it must not reach the catalogue when a later group
    // fails.
    EXPECT_EQ(bdSistemaBase::DameInstancia(3)->NumeroHijos(), 0) << malo;
    EXPECT_EQ(bdTablas::DameInstancia(3)->NumeroHijos(), 0) << malo;
  }
  // A table count that is not exactly "1", "2" or "3" is passed over, not a failure.
  for (const char* cuenta : {"02", "2.0", " 2", "dos"}) {
    // Emptying first keeps one round from hiding the next. Three of these texts would convert to 2
    // as numbers, so the count must be compared as text. The library loader differs: there "dos"
    // is an error.
    v().VaciaListasProyecto();
    v().CargaProyectoXML(proyecto(std::string("<a><b><c nombre=\"FactoresDeCorreccion\"><Tabla nombre=\"T\">"
                                              "<tipoObjeto>x</tipoObjeto><tipoPropiedad>y</tipoPropiedad>"
                                              "<numeroVariablesIndependientes>") +
                                  cuenta + "</numeroVariablesIndependientes></Tabla></c></b></a>"));
    EXPECT_EQ(bdTablas::DameInstancia(3)->NumeroHijos(), 0) << cuenta;
  }
}

}  // namespace

TEST(TiposEquipo, NombresClasesEImagenesEnAmbosSentidos) {
  // One row ties the four forms of an equipment type: class, display name, icon index and the text
  // shown by the editor. The last is not simply the name with a prefix, as the boiler's drops its
  // "de".
  struct Caso {
    const char* clase;
    const char* nombre;
    int imagen;
    const char* editor;
  };
  const Caso casos[] = {
      {"EQ_CalefaccionElectrica", "Calefacción eléctrica unizona", 23,
       "Equipo de calefacción eléctrica unizona"},
      {"EQ_ED_AireAire_SF", "Expansión directa aire-aire sólo frío", 16,
       "Equipo de expansión directa aire-aire sólo frío"},
      {"EQ_ED_AireAire_BDC", "Expansión directa aire-aire bomba de calor", 19,
       "Equipo de expansión directa aire-aire bomba de calor"},
      {"EQ_Caldera", "Caldera eléctrica o de combustible", 20, "Equipo caldera eléctrica o combustible"},
      {"EQ_ED_AireAgua_BDC", "Expansión directa bomba de calor aire-agua", 15,
       "Equipo de expansión directa bomba de calor aire-agua"},
      {"EQ_ED_UnidadExterior", "Unidad exterior en expansión directa", 21,
       "Equipo unidad exterior en expansión directa"},
  };
  // Name and class are checked in both directions, so two rows sharing a name or a class would
  // show up as a wrong answer.
  for (const Caso& c : casos) {
    EXPECT_EQ(vistaGeneral::NombreTipoEquipo(c.clase), c.nombre);
    EXPECT_EQ(vistaGeneral::ClaseTipoEquipo(c.nombre), c.clase);
    EXPECT_EQ(vistaGeneral::IconoTipoEquipo(c.nombre), c.imagen);
    EXPECT_EQ(vistaGeneral::ClaseDeTextoEditor(c.editor), c.clase);
    // A table panel showing the class name hands it back unchanged.
    EXPECT_EQ(vistaGeneral::ClaseDeTextoEditor(c.clase), c.clase);
  }
  // Classes without a display name, a name without "de", a trailing blank, nothing.
  for (const char* otro : {"EQ_Acumulador_AC", "EQ_RendimientoCte", "Caldera eléctrica o combustible",
                           "Caldera eléctrica o de combustible ", ""}) {
    // Each text is tried both as a class and as a name, and neither lookup may trim it or accept a
    // near match.
    EXPECT_EQ(vistaGeneral::NombreTipoEquipo(otro), "") << otro;
    EXPECT_EQ(vistaGeneral::ClaseTipoEquipo(otro), "") << otro;
    // An unknown name gets icon 18, an index that none of the six known types uses.
    EXPECT_EQ(vistaGeneral::IconoTipoEquipo(otro), 18) << otro;
    // A class name is handed back only when it is one of the known types: EQ_Caldera returns
    // itself, but EQ_RendimientoCte gives an empty text.
    EXPECT_EQ(vistaGeneral::ClaseDeTextoEditor(otro), "") << otro;
  }
}
