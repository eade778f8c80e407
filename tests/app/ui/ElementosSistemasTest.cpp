// The systems window's element displays and new-element commands, in the program's own
// main window opened by the certification edition's "Sistema" command: a library element
// clicked in "Base de Datos" shows in its panel ready to import, a project element in
// "Proyecto" ready to accept, and the menus' add items prepare a new element's panel.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EntornoPrograma.h"
#include "HerramientasPDF.h"
#include "app/ui/TforVentanaDescripcion.h"
#include "core/Directorios.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "app/ProgramaPrincipal.h"
#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "model/Edificio.h"
#include "site/Ciudad.h"
#include "systems/Catalogos.h"
#include "systems/SIS_Acs.h"
#include "systems/SIS_Mixto.h"
#include "systems/UT_ED_UnidadInterior.h"
#include "systems/UT_ImpulsionAire.h"
#include "systems/bdTipoEnergia.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"
#include "systems/demandaACS.h"
#include "systems/equipment/EQ_Acumulador_AC.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/equipment/EQ_CalefaccionElectrica.h"
#include "systems/equipment/EQ_ED_AireAgua_BDC.h"
#include "systems/equipment/EQ_ED_AireAire_BDC.h"
#include "systems/equipment/EQ_ED_AireAire_SF.h"
#include "systems/equipment/EQ_ED_UnidadExterior.h"
#include "core/AguaDeRed.h"
#include "systems/equipment/EQ_RendimientoCte.h"
#include "systems/factors/Curvas.h"
#include "systems/factors/TablasTip1.h"
#include "systems/factors/TablasTip2.h"
#include "systems/factors/TablasTip3.h"
#include "systems/ui/PanelPropiedades.h"
#include "systems/ui/TFormVentanaSistemas.h"

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

class ElementosSistemas : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(4, 0);
    programa_ = std::make_unique<ProgramaEscritorio>(false);
    TforVentanaPrincipal& v = programa_->Ventana();
    ASSERT_TRUE(v.FormCreate());
    v.show();
    v.Programa().btnNuevoClick();
    QApplication::processEvents();
    // The new project's copy of the library's factors gives way to the tests' own.
    bdTablas::DameInstancia(catalogos::kPrograma)->Libera();
    proyecto();
    v.Boton("btnSistema")->click();
    QApplication::processEvents();
    auto ventanas = v.findChildren<TFormVentanaSistemas*>();
    ASSERT_EQ(ventanas.size(), 1);
    w = ventanas[0];
    w->ActualizaArbolLibreria();
    w->ActualizaArbolProyecto();
    sumidero_->limpia();
  }
  void TearDown() override {
    programa_.reset();
    EntornoPrograma::TearDown();
  }

  // Library elements of every kind the displays know, and project elements beside them.
  static void proyecto() {
    bdEquipos* lib = bdEquipos::DameInstancia(0);
    auto* caldera = new EQ_Caldera("CalLib");
    caldera->PonPropiedad("tipoEnergia", "Gasoleo");
    caldera->PonPropiedad("capNom", "7.5");
    caldera->PonPropiedad("cap_T", "F1");
    caldera->PonPropiedad("ren_T", "SoloLib");
    lib->AnadeHijo(caldera);
    lib->AnadeHijo(new EQ_ED_AireAire_SF("SFLib"));
    lib->AnadeHijo(new EQ_ED_AireAire_BDC("BDCLib"));
    lib->AnadeHijo(new EQ_ED_AireAgua_BDC("AguaLib"));
    lib->AnadeHijo(new EQ_CalefaccionElectrica("JouleLib"));
    lib->AnadeHijo(new EQ_Acumulador_AC("AcuLib"));
    auto* ren = new EQ_RendimientoCte("RenLib");
    ren->PonPropiedad("daCal", "True");
    ren->PonPropiedad("daRef", "False");
    lib->AnadeHijo(ren);
    lib->AnadeHijo(new EQ_ED_UnidadExterior("ExtLib"));
    bdUnidadesTerminales::DameInstancia(0)->AnadeHijo(new UT_ImpulsionAire("ImpLib"));

    // Project: the factor F1 of boilers' capacity and a boiler naming a missing factor.
    auto* f1 = new Curvas("F1");
    f1->PonPropiedad("tipoObjeto", "EQ_Caldera");
    f1->PonPropiedad("tipoPropiedad", "cap_T");
    bdTablas::DameInstancia(3)->AnadeHijo(f1);
    auto* mia = new EQ_Caldera("CalPro");
    mia->PonPropiedad("tipoEnergia", "Electricidad");
    mia->PonPropiedad("cap_T", "Falta");
    bdEquipos::DameInstancia(3)->AnadeHijo(mia);
    auto* ui = new UT_ED_UnidadInterior("Interior");
    bdUnidadesTerminales::DameInstancia(3)->AnadeHijo(ui);
    auto* d = new demandaACS("Duchas");
    bddemandaACS::DameInstancia(3)->AnadeHijo(d);
  }

  // The node of that text under a root, at any depth.
  static QTreeWidgetItem* nodo(QTreeWidgetItem* raiz, const QString& texto) {
    for (int i = 0; i < raiz->childCount(); ++i) {
      QTreeWidgetItem* n = raiz->child(i);
      if (n->text(0) == texto) return n;
      if (QTreeWidgetItem* m = nodo(n, texto)) return m;
    }
    return nullptr;
  }
  // A node clicked as the user clicks it: on its tree's tab, its branch open, in view.
  void clica(QTreeWidget* arbol, QTreeWidgetItem* n) {
    ASSERT_NE(n, nullptr);
    QTabWidget* pestanas = w->CompletarSistemasReferencia;
    const int i = pestanas->indexOf(arbol);
    if (pestanas->currentIndex() != i)
      QTest::mouseClick(pestanas->tabBar(), Qt::LeftButton, {}, pestanas->tabBar()->tabRect(i).center());
    ASSERT_EQ(pestanas->currentIndex(), i);
    for (QTreeWidgetItem* p = n->parent(); p; p = p->parent()) p->setExpanded(true);
    arbol->scrollToItem(n);
    QApplication::processEvents();
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(n).center());
    QApplication::processEvents();
    ASSERT_EQ(arbol->currentItem(), n);
  }
  void clicaLibreria(QTreeWidgetItem* n) { clica(w->tvBaseDatos, n); }
  void clicaProyecto(QTreeWidgetItem* n) { clica(w->tvProyecto, n); }
  // The designed element panels on show.
  QStringList visibles() const {
    QStringList l;
    for (const char* p : {"PanelEQ_Caldera", "PanelEQ_ED_AireAire_BDC", "PanelEQ_ED_AireAgua_BDC",
                          "PanelEQ_ED_AireAire_SF", "PanelEQ_RendimientoCte", "PanelEQ_CalefaccionElectrica",
                          "PanelEQ_Acu_AC", "PanelEQ_ED_UnidadExterior", "PanelUT_AguaCaliente",
                          "PanelUT_ImpulsionAire", "PanelUT_ED_UnidadInterior", "PaneldemandaACS", "PanelCurva",
                          "PanelTabTip1", "PanelTabTip2", "PanelTabTip3", "PanelSistemaPie", "PanelSISMultizona",
                          "PanelDemandas", "PanelCalderas"})
      if (w->DamePanel(p)->isVisibleTo(w)) l << p;
    return l;
  }
  template <class W>
  W* hijo(const char* nombre) const {
    W* c = w->findChild<W*>(nombre);
    EXPECT_NE(c, nullptr) << nombre;
    return c;
  }
  QString texto(const char* nombre) const { return hijo<QLineEdit>(nombre)->text(); }
  static QStringList items(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }
  // The catalogue's first locality chosen for the project; the year's mean mains water of
  // its climate, as the simulation heats the water (nothing when it cannot be read).
  static std::optional<double> eligeLocalidad() {
    ListaCadenas localidades;
    Ciudad::DameInstancia()->LlenaNombres(localidades);
    if (localidades.empty()) return std::nullopt;
    Ciudad::DameInstancia()->AsignaValorCadena("Ciudad", localidades.front());
    std::string clima;
    Ciudad::DameInstancia()->DameValorCadena("Fichero", clima);
    return aguadered::MediaRedDelFichero(Directorios::DameInstancia()->DameRutaMeteo(clima));
  }
  void grab(const char* fichero) { w->grab().save(QString(SUITE_TEST_WORK) + "/" + fichero); }

  std::unique_ptr<ProgramaEscritorio> programa_;
  TFormVentanaSistemas* w = nullptr;
};

TEST_F(ElementosSistemas, EveryLibraryEquipmentShowsOnePanelReadyToImport) {
  struct Caso {
    const char* nombre;
    const char* panel;
    const char* boton;
    const char* campoNombre;
  };
  const Caso casos[] = {
      {"CalLib", "PanelEQ_Caldera", "Cal_Aceptar", "Cal_Nombre"},
      {"SFLib", "PanelEQ_ED_AireAire_SF", "AceptarAireAire", "NomAA"},
      {"BDCLib", "PanelEQ_ED_AireAire_BDC", "AA_BDC_Aceptar", "AA_BDC_Nombre"},
      {"AguaLib", "PanelEQ_ED_AireAgua_BDC", "BDC_Aceptar", "BDC_Nombre"},
      {"JouleLib", "PanelEQ_CalefaccionElectrica", "Calf_Aceptar", "Calf_Nombre"},
      {"AcuLib", "PanelEQ_Acu_AC", "Acu_Aceptar", "Acu_Nombre"},
      {"RenLib", "PanelEQ_RendimientoCte", "Ren_Aceptar", "Ren_Nombre"},
      {"ExtLib", "PanelEQ_ED_UnidadExterior", "UniE_Aceptar", "UniE_Nombre"},
  };
  for (const Caso& c : casos) {
    clicaLibreria(nodo(w->raizEquiposLibreria, c.nombre));
    EXPECT_EQ(w->nombreActual, c.nombre);
    EXPECT_FALSE(w->nuevoElemento);
    EXPECT_EQ(visibles(), QStringList{c.panel}) << c.nombre;
    EXPECT_EQ(hijo<QPushButton>(c.boton)->text(), "Importar") << c.nombre;
    EXPECT_EQ(texto(c.campoNombre), c.nombre);
    if (std::string(c.nombre) == "BDCLib") grab("sistemas-bomba-aire-aire-libreria.png");
  }
  // The group and the top-level node show nothing.
  clicaLibreria(w->raizEquiposLibreria->child(0));
  EXPECT_TRUE(visibles().isEmpty());
  clicaLibreria(nodo(w->raizEquiposLibreria, "CalLib"));
  clicaLibreria(w->raizEquiposLibreria);
  EXPECT_TRUE(visibles().isEmpty());
  EXPECT_EQ(w->nombreActual, "Equipos");
}

TEST_F(ElementosSistemas, BoilerInTheLibraryAndInTheProject) {
  clicaLibreria(nodo(w->raizEquiposLibreria, "CalLib"));
  auto* energia = hijo<QComboBox>("TipoEnergia_Cal");
  EXPECT_EQ(energia->count(), 0);
  EXPECT_EQ(energia->currentText(), "Gasoleo");
  EXPECT_EQ(texto("Cal_capNom"), "7.5");
  // The project's boiler capacity factor, then the library's own of the same name, chosen.
  auto* cap = hijo<QComboBox>("Cal_cap_T");
  EXPECT_EQ(items(cap), (QStringList{"F1", "F1"}));
  EXPECT_EQ(cap->currentIndex(), 0);
  auto* ren = hijo<QComboBox>("Cal_ren_T");
  EXPECT_EQ(items(ren), QStringList{"SoloLib"});
  EXPECT_EQ(ren->currentIndex(), 0);
  w->CompletarSistemasReferencia->setCurrentIndex(0);
  clicaLibreria(nodo(w->raizEquiposLibreria, "CalLib"));
  grab("sistemas-caldera-libreria.png");

  // The project boiler: the same panel, accepting; the energy types of the library; the
  // factor it names is not among the project's, so nothing is chosen and nothing added.
  w->CompletarSistemasReferencia->setCurrentIndex(1);
  clicaProyecto(nodo(w->raizEquipos, "CalPro"));
  EXPECT_EQ(visibles(), QStringList{"PanelEQ_Caldera"});
  EXPECT_EQ(hijo<QPushButton>("Cal_Aceptar")->text(), "Aceptar");
  ListaCadenas tipos;
  bdTipoEnergia::DameInstancia(0)->LlenaListaHijos(tipos);
  ASSERT_FALSE(tipos.empty());
  EXPECT_EQ(energia->count(), static_cast<int>(tipos.size()));
  EXPECT_EQ(energia->currentText(), "Electricidad");
  EXPECT_EQ(items(cap), QStringList{"F1"});
  EXPECT_EQ(cap->currentIndex(), -1);
  EXPECT_EQ(texto("Cal_Nombre"), "CalPro");
}

TEST_F(ElementosSistemas, ConstantEfficiencyChoicesFollowTheExactTrue) {
  clicaLibreria(nodo(w->raizEquiposLibreria, "RenLib"));
  EXPECT_EQ(w->Ren_sumCal->checkedId(), 0);
  EXPECT_EQ(w->Ren_sumRef->checkedId(), 1);
  grab("sistemas-rendimiento-libreria.png");
}

TEST_F(ElementosSistemas, TablesAndCurvesLaidIntoTheirGrids) {
  bdTablas* lib = bdTablas::DameInstancia(0);
  auto* t1 = new TablasTip1("T1");
  t1->PonPropiedad("TipoTabla", "EQ_Caldera");
  for (int i = 0; i < 3; ++i) {
    t1->AnadeValorVI(std::to_string(i), 1);
    t1->AnadeValorVD(std::to_string(10 + i));
  }
  auto* largo = new TablasTip1("T20");
  for (int i = 0; i < 20; ++i) {
    largo->AnadeValorVI(std::to_string(i), 1);
    largo->AnadeValorVD("1");
  }
  auto* t2 = new TablasTip2("T2");
  t2->PonPropiedad("TipoTabla", "EQ_Caldera");
  for (int i = 0; i < 3; ++i) t2->AnadeValorVI(std::to_string(i), 1);
  for (int j = 0; j < 5; ++j) t2->AnadeValorVI(std::to_string(20 + j), 2);
  for (int k = 0; k < 15; ++k) t2->AnadeValorVD(std::to_string(100 + k));
  auto* t3 = new TablasTip3("T3");
  t3->PonPropiedad("TipoTabla", "EQ_ED_AireAire_BDC");
  for (int i = 0; i < 2; ++i) t3->AnadeValorVI(std::to_string(i), 1);
  for (int i = 0; i < 3; ++i) t3->AnadeValorVI(std::to_string(i), 2);
  for (int i = 0; i < 2; ++i) t3->AnadeValorVI(std::to_string(i), 3);
  for (int k = 0; k < 12; ++k) t3->AnadeValorVD(std::to_string(k));
  auto* c = new Curvas("C4");
  c->PonPropiedad("tipoObjeto", "EQ_Caldera");
  c->PonPropiedad("tipoPropiedad", "ren_T");
  c->PonPropiedad("numeroVariablesIndependientes", "2");
  for (int r = 0; r < 4; ++r) {
    c->AnadeCoeficiente(std::to_string(r + 1));
    c->AnadeExponente(std::to_string(r % 2));
    c->AnadeExponente("2");
  }
  for (auto* f : std::initializer_list<ObjetoBase*>{t1, largo, t2, t3, c}) lib->AnadeHijo(f);
  w->ActualizaArbolLibreria();

  // One variable: the grid just tall enough for its three rows; twenty rows get 200
  // pixels and room for the scroll bar.
  clicaLibreria(nodo(w->raizFactoresLibreria, "T1"));
  EXPECT_EQ(visibles(), QStringList{"PanelTabTip1"});
  EXPECT_EQ(hijo<QPushButton>("AceptarTab1")->text(), "Importar");
  auto* g1 = hijo<QTableWidget>("ListaVal1");
  ASSERT_EQ(g1->rowCount(), 3);
  EXPECT_EQ(g1->item(2, 1)->text(), "12");
  const int fila = g1->verticalHeader()->defaultSectionSize(), col = g1->horizontalHeader()->defaultSectionSize();
  const int linea = g1->showGrid() ? 1 : 0;
  EXPECT_EQ(g1->height(), 3 * fila + 4 * linea + 2);
  EXPECT_EQ(g1->width(), 2 * col + 3 * linea + 2);
  // The kind and the property as the user reads them, not their keys.
  EXPECT_EQ(texto("RotTipEquTab1"), u("Equipo caldera eléctrica o combustible"));
  clicaLibreria(nodo(w->raizFactoresLibreria, "T20"));
  EXPECT_EQ(g1->height(), 200);
  EXPECT_EQ(g1->width(), 2 * col + 3 * linea + 2 + 20);

  // Two variables, 3 by 5: five columns, seven rows, the headers spanning the values.
  clicaLibreria(nodo(w->raizFactoresLibreria, "T2"));
  auto* g2 = hijo<QTableWidget>("ListaVal2");
  EXPECT_EQ(g2->columnCount(), 5);
  EXPECT_EQ(g2->rowCount(), 7);
  EXPECT_EQ(g2->item(0, 2)->text(), "Vi1");
  EXPECT_EQ(g2->columnSpan(0, 2), 3);
  EXPECT_EQ(g2->item(2, 0)->text(), "Vi2");
  EXPECT_EQ(g2->rowSpan(2, 0), 5);
  EXPECT_EQ(g2->item(1, 4)->text(), "2");
  EXPECT_EQ(g2->item(6, 1)->text(), "24");
  // The first variable varies fastest: value j*N1 + i at column 2+i, row 2+j.
  EXPECT_EQ(g2->item(3, 4)->text(), "105");

  // Three variables: page 0 with its value marked red, the others white; every value
  // in the buffer.
  clicaLibreria(nodo(w->raizFactoresLibreria, "T3"));
  auto* v1 = hijo<QTableWidget>("ListaVal3V1");
  auto* g3 = hijo<QTableWidget>("ListaVal3");
  EXPECT_EQ(v1->columnCount(), 2);
  EXPECT_EQ(v1->item(1, 0)->background().color(), QColor(255, 0, 0));
  EXPECT_EQ(v1->item(1, 1)->background().color(), QColor(Qt::white));
  EXPECT_EQ(w->valoresDependientes.size(), 12u);
  EXPECT_EQ(w->paginaTabla3, 0);
  EXPECT_EQ(g3->columnCount(), 5);
  EXPECT_EQ(g3->rowCount(), 4);
  EXPECT_EQ(g3->item(3, 4)->text(), "5");
  // The equipment kind as the user reads it, not its class name.
  EXPECT_EQ(texto("RotTipEquiTip3"), "Expansión directa aire-aire bomba de calor");

  // A curve of four terms and two variables.
  w->factorCambiado = false;
  clicaLibreria(nodo(w->raizFactoresLibreria, "C4"));
  EXPECT_EQ(visibles(), QStringList{"PanelCurva"});
  auto* gc = hijo<QTableWidget>("GridCurvas");
  ASSERT_EQ(gc->rowCount(), 5);
  ASSERT_EQ(gc->columnCount(), 4);
  EXPECT_EQ(gc->item(0, 1)->text(), "Coeficientes");
  EXPECT_EQ(gc->item(0, 2)->text(), "Exponente VI1");
  EXPECT_EQ(gc->item(0, 3)->text(), "Exponente VI2");
  EXPECT_EQ(gc->item(4, 0)->text(), u("Término 4"));
  EXPECT_EQ(gc->item(2, 2)->text(), "1");
  auto* mm = hijo<QTableWidget>("Cur_MaxMin");
  EXPECT_EQ(mm->columnCount(), 3);
  EXPECT_EQ(mm->item(0, 2)->text(), "VI2");
  EXPECT_EQ(mm->item(2, 0)->text(), u("Máximo"));
  EXPECT_EQ(hijo<QComboBox>("TipoCurvaEquipo")->currentText(), u("Caldera eléctrica o de combustible"));
  EXPECT_EQ(hijo<QComboBox>("TipoCurva")->currentText(), u("Rendimiento según las temperaturas"));
  EXPECT_EQ(hijo<QPlainTextEdit>("formula")->toPlainText(), u("1 VI2² + 2 VI1 VI2² + 3 VI2² + 4 VI1 VI2²"));
  // Showing a curve is no edit of it.
  EXPECT_FALSE(w->factorCambiado);
}

TEST_F(ElementosSistemas, ProjectOneVariableTableShowsItsClassDescription) {
  auto* t = new TablasTip1("Mia");
  t->PonPropiedad("TipoTabla", "EQ_Caldera");
  bdTablas::DameInstancia(3)->AnadeHijo(t);
  auto* otra = new TablasTip1("Otra");
  otra->PonPropiedad("TipoTabla", "EQ_RendimientoCte");
  bdTablas::DameInstancia(3)->AnadeHijo(otra);
  w->ActualizaArbolProyecto();
  w->factorCambiado = true;
  clicaProyecto(nodo(w->raizFactores, "Mia"));
  EXPECT_EQ(texto("RotTipEquTab1"), u("Equipo caldera eléctrica o combustible"));
  EXPECT_EQ(hijo<QPushButton>("AceptarTab1")->text(), "Aceptar");
  EXPECT_FALSE(w->factorCambiado);
  clicaProyecto(nodo(w->raizFactores, "Otra"));
  EXPECT_EQ(texto("RotTipEquTab1"), "");
}

TEST_F(ElementosSistemas, TerminalUnitsInTheLibraryTheProjectAndAsNewOnes) {
  clicaLibreria(nodo(w->raizUnidadesLibreria, "ImpLib"));
  EXPECT_EQ(visibles(), QStringList{"PanelUT_ImpulsionAire"});
  EXPECT_EQ(hijo<QPushButton>("UT_imp_Aceptar")->text(), "Importar");
  EXPECT_EQ(texto("UTimp_Nombre"), "ImpLib");
  // A new unit of the same kind accepts again instead of importing.
  w->Unidadterminaldeimpulsindeaire1Click();
  EXPECT_TRUE(w->nuevoElemento);
  EXPECT_EQ(hijo<QPushButton>("UT_imp_Aceptar")->text(), "Aceptar");
  EXPECT_EQ(texto("UTimp_Nombre"), "");
  EXPECT_EQ(texto("UTimp_vImpulsionNom"), "1.0");
  EXPECT_EQ(texto("UTimp_mult"), "1");

  // The indoor unit's advanced page only for a tertiary building.
  auto* paginas = hijo<QTabWidget>("PanelUT_ED_UnidadInterior_Paginas");
  clicaProyecto(nodo(w->raizUnidades, "Interior"));
  EXPECT_EQ(visibles(), QStringList{"PanelUT_ED_UnidadInterior"});
  EXPECT_FALSE(paginas->isTabVisible(1));
  Edificio::DameInstanciaExistente()->PonPropiedad("Tipo edificio", "Terciario");
  clicaProyecto(nodo(w->raizUnidades, "Interior"));
  EXPECT_TRUE(paginas->isTabVisible(1));
  grab("sistemas-unidad-interior.png");
  Edificio::DameInstanciaExistente()->PonPropiedad("Tipo edificio", "Unifamiliar");
  w->Unidadterminaldeexpansindirecta1Click();
  EXPECT_FALSE(paginas->isTabVisible(1));
  EXPECT_EQ(texto("UT_UI_vVentilacion"), "0");
  EXPECT_EQ(texto("UT_UI_dtTermostato"), "1.0");
  EXPECT_EQ(texto("UT_UI_vImpulsionNom"), "1200.00");
}

TEST_F(ElementosSistemas, HotWaterSystemShowsItsDemandsAndGenerators) {
  auto* acs = new SIS_Acs("ACS1");
  acs->AnadeDemanda("Duchas");
  acs->AnadeEquipo("CalPro");
  bdSistemaBase::DameInstancia(3)->AnadeHijo(acs);
  w->ActualizaArbolProyecto();
  clicaProyecto(nodo(w->raizSistemas, "ACS1"));
  EXPECT_EQ(w->sistemaActual, "ACS1");
  // The lists wait on their pages.
  EXPECT_EQ(visibles(), QStringList{"PanelSistemaPie"});
  auto* paginas = qobject_cast<QTabWidget*>(w->Panel().Controles()[0].control);
  ASSERT_NE(paginas, nullptr);
  paginas->setCurrentIndex(1);
  EXPECT_EQ(visibles(), (QStringList{"PanelSistemaPie", "PanelDemandas"}));
  ASSERT_EQ(w->ListaCalderas->count(), 1);
  EXPECT_EQ(w->ListaCalderas->item(0)->text(), "CalPro");
  EXPECT_EQ(items(w->Calderas).last(), "CalPro");
  ASSERT_EQ(w->ListaDemandas->count(), 1);
  EXPECT_EQ(w->ListaDemandas->item(0)->text(), "Duchas");
  EXPECT_EQ(items(w->Demandas).last(), "Duchas");
}

TEST_F(ElementosSistemas, HotWaterDemandFieldsFollowTheBuildingType) {
  Edificio* e = Edificio::DameInstanciaExistente();
  // The demand as a systems file with the placeholder 0 hands it; the project's climate
  // year is the one the simulation heats the water from.
  const std::optional<double> red = eligeLocalidad();
  ASSERT_TRUE(red);
  bddemandaACS::DameInstancia(3)->BuscaPorNombre("Duchas")->PonPropiedad("TredLibre", "0");
  struct Caso {
    const char* tipo;
    bool editables;
  };
  for (const Caso& c : {Caso{"Terciario", true}, Caso{"Unifamiliar", false}}) {
    e->PonPropiedad("Tipo edificio", c.tipo);
    clicaProyecto(nodo(w->raizDemandas, "Duchas"));
    EXPECT_EQ(visibles(), QStringList{"PaneldemandaACS"});
    EXPECT_EQ(texto("demACS_Nombre"), "Duchas");
    EXPECT_EQ(hijo<QLineEdit>("demACS_conACSDiario")->isEnabled(), c.editables) << c.tipo;
    EXPECT_EQ(hijo<QLineEdit>("demACS_conACSDiario")->isReadOnly(), !c.editables) << c.tipo;
    EXPECT_EQ(hijo<QLineEdit>("demACS_Tred")->isEnabled(), c.editables) << c.tipo;
    EXPECT_EQ(hijo<QLineEdit>("demACS_TUso")->isEnabled(), c.editables) << c.tipo;
    EXPECT_TRUE(hijo<QLineEdit>("demACS_multiplicador")->isEnabled());
    // The mains water the calculation uses, never typed over.
    EXPECT_EQ(texto("demACS_Tred").toStdString(), ConfiguracionRegional::RealATextoFijo(float(*red), 1)) << c.tipo;
    EXPECT_TRUE(hijo<QLineEdit>("demACS_Tred")->isReadOnly()) << c.tipo;
  }
}

TEST_F(ElementosSistemas, NewHotWaterDemandDefaultsByUseAndLocality) {
  Edificio* e = Edificio::DameInstanciaExistente();
  // The mains water of the project's climate year, as the simulation heats the water, not
  // the catalogue's placeholder "Temperatura media" (0).
  const std::optional<double> red = eligeLocalidad();
  ASSERT_TRUE(red);
  EXPECT_GT(*red, 10.0);
  EXPECT_LT(*red, 25.0);
  struct Caso {
    const char* uso;
    const char* tipo;
    const char* diario;
    bool fijo;
  };
  for (const Caso& c : {Caso{"Residencial", "Unifamiliar", "0.90", true}, Caso{"Residencial", "Bloque", "0.66", true},
                        Caso{"Terciario", "Terciario", "0.66", false}}) {
    e->PonPropiedad("SpaceCondition", c.uso);
    e->PonPropiedad("Tipo edificio", c.tipo);
    Cambios::DameInstancia()->PonIndicador("Cambios Brimsel", false);
    w->AnadirDemandaACSClick();
    EXPECT_TRUE(w->nuevoElemento);
    EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios Brimsel"));
    EXPECT_EQ(visibles(), QStringList{"PaneldemandaACS"});
    EXPECT_EQ(texto("demACS_conACSDiario"), c.diario) << c.tipo;
    EXPECT_EQ(texto("demACS_TUso"), "60");
    EXPECT_EQ(texto("demACS_Tred").toStdString(), ConfiguracionRegional::RealATextoFijo(float(*red), 1));
    EXPECT_EQ(texto("demACS_Nombre"), "");
    EXPECT_EQ(hijo<QLineEdit>("demACS_conACSDiario")->isReadOnly(), c.fijo) << c.tipo;
    EXPECT_EQ(hijo<QLineEdit>("demACS_Tred")->isEnabled(), !c.fijo) << c.tipo;
    EXPECT_TRUE(hijo<QLineEdit>("demACS_Tred")->isReadOnly()) << c.tipo;  // the climate's, in every building
    EXPECT_EQ(hijo<QLineEdit>("demACS_TUso")->isEnabled(), !c.fijo) << c.tipo;
  }
  EXPECT_TRUE(sumidero_->mensajes.empty());
  // Without a locality the mains temperature is left empty, and the user is told.
  Ciudad::DameInstancia()->AsignaValorCadena("Ciudad", "");
  w->AnadirDemandaACSClick();
  EXPECT_EQ(texto("demACS_Tred"), "");
  EXPECT_EQ(cuenta("localidad"), 1);
}

TEST_F(ElementosSistemas, NewEquipmentDefaultsAndTheAcceptButtonBack) {
  // After a library display the boiler's button imports; a new boiler accepts again.
  clicaLibreria(nodo(w->raizEquiposLibreria, "CalLib"));
  Cambios::DameInstancia()->PonIndicador("Cambios Brimsel", false);
  w->Calderaelctricaocombustible1Click();
  EXPECT_TRUE(w->nuevoElemento);
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios Brimsel"));
  EXPECT_EQ(visibles(), QStringList{"PanelEQ_Caldera"});
  EXPECT_EQ(hijo<QPushButton>("Cal_Aceptar")->text(), "Aceptar");
  EXPECT_EQ(texto("Cal_capNom"), "4");
  EXPECT_EQ(texto("Cal_renNom"), "0.92");
  // The boiler keeps the name shown last; the energy list had lost its entries.
  EXPECT_EQ(texto("Cal_Nombre"), "CalLib");
  EXPECT_EQ(items(hijo<QComboBox>("Cal_cap_T")), QStringList{"F1"});

  struct Caso {
    void (TFormVentanaSistemas::*orden)();
    const char* panel;
    std::vector<std::pair<const char*, const char*>> valores;
  };
  const Caso casos[] = {
      {&TFormVentanaSistemas::EquipodeexpansindirectaBombadecaloraireagua1Click, "PanelEQ_ED_AireAire_BDC",
       {{"AA_BDC_Nombre", ""}, {"AA_BDC_capTotRefNom", "4.00"}, {"AA_BDC_capSenRefNom", "2.60"},
        {"AA_BDC_conRefNom", "1.60"}, {"AA_BDC_vImpulsionNom", "1200.00"}, {"AA_BDC_capCalNom", "4.00"},
        {"AA_BDC_conCalNom", "1.43"}, {"AA_BDC_dtTermostato", "1.0"}}},
      {&TFormVentanaSistemas::Equipodeexpansindirectaaireaireslofrio1Click, "PanelEQ_ED_AireAire_SF",
       {{"capTotRefNom", "4.00"}, {"capSenRefNom", "2.6"}, {"conRefNom", "1.6"}, {"vImpulsionNom", "1200"},
        {"dtTermostato", "1.0"}}},
      {&TFormVentanaSistemas::Aireaguabombadecalor1Click, "PanelEQ_ED_AireAgua_BDC",
       {{"BDC_Nombre", ""}, {"BDC_capNom", "11.0"}, {"BDC_conNom", "3.9"}, {"BDC_tImpulsionNom", ""}}},
      {&TFormVentanaSistemas::Calefaccinelectricaunizona1Click, "PanelEQ_CalefaccionElectrica",
       {{"Calf_Nombre", ""}, {"Calf_capNom", "4.0"}, {"Calf_conNom", "4.0"}, {"Calf_dtTermostato", "1.0"}}},
      {&TFormVentanaSistemas::deacumulacindeaguacaliente1Click, "PanelEQ_Acu_AC",
       {{"Acu_Nombre", ""}, {"Acu_volumen", "100"}, {"Acu_UA", "1"}, {"Acu_tConsignaBaja", "60"},
        {"Acu_tConsignaAlta", "80"}}},
      {&TFormVentanaSistemas::Derendimientoconstante1Click, "PanelEQ_RendimientoCte",
       {{"Ren_Nombre", ""}, {"Ren_renCal", "0.9"}, {"Ren_renRef", "2.5"}, {"Ren_vVentilacion", ""}}},
      {&TFormVentanaSistemas::Unidadexteriorenexpansindirecta1Click, "PanelEQ_ED_UnidadExterior",
       {{"UniE_Nombre", ""}, {"UniE_capTotRefNom", "4.0"}, {"UniE_capSenRefNom", "2.60"}, {"UniE_conRefNom", "1.60"},
        {"UniE_capCalNom", "4.00"},
        {"UniE_conCalNom", "1.43"}}},
  };
  // A local pointer: the sanitizer build misreads a member-pointer call on the fixture's member.
  TFormVentanaSistemas* ventana = w;
  for (const Caso& c : casos) {
    (ventana->*c.orden)();
    EXPECT_EQ(visibles(), QStringList{c.panel});
    for (const auto& [campo, valor] : c.valores) EXPECT_EQ(texto(campo), valor) << c.panel << " " << campo;
    // Left on its advanced page, the next new one opens on its first page again.
    if (auto* paginas = w->findChild<QTabWidget*>(QString(c.panel) + "_Paginas")) {
      QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
      ASSERT_EQ(paginas->currentIndex(), 1) << c.panel;
      (ventana->*c.orden)();
      EXPECT_EQ(paginas->currentIndex(), 0) << c.panel;
    }
  }
  // The constant-efficiency equipment: both choices "No", the library's energy types
  // with the cooling list on the first and the heating list on the third.
  EXPECT_EQ(w->Ren_sumCal->checkedId(), 1);
  EXPECT_EQ(w->Ren_sumRef->checkedId(), 1);
  ListaCadenas tipos;
  bdTipoEnergia::DameInstancia(0)->LlenaListaHijos(tipos);
  ASSERT_GE(tipos.size(), 3u);
  EXPECT_EQ(hijo<QComboBox>("Ren_tipoEnergiaRefr")->currentText().toStdString(), tipos[0]);
  EXPECT_EQ(hijo<QComboBox>("Ren_tipoEnergiaCalef")->currentText().toStdString(), tipos[2]);

  // Reached from the menus themselves.
  QMenu* anadir = nullptr;
  for (QAction* a : w->MenuEquiposPR->actions())
    if (a->menu() && a->text() == u("Añadir Equipo")) anadir = a->menu();
  ASSERT_NE(anadir, nullptr);
  for (QAction* a : anadir->actions())
    if (a->text() == u("De acumulación de agua caliente")) a->trigger();
  EXPECT_EQ(visibles(), QStringList{"PanelEQ_Acu_AC"});
  for (QAction* a : w->MenudemandaACSPR->actions())
    if (a->text() == u("Añadir demanda ACS")) a->trigger();
  EXPECT_EQ(visibles(), QStringList{"PaneldemandaACS"});
  grab("sistemas-nueva-demanda.png");
}

}  // namespace

namespace {

// The project's hot-water and mixed systems keep the minimum solar share of the locality
// chosen in the project description: its accept refreshes them.
TEST_F(ElementosSistemas, TheDescriptionAcceptRefreshesTheMinimumSolarShare) {
  namespace fs = std::filesystem;
  // A locality on Madrid's climate year (solar zone IV, whatever its thirteenth column
  // says) added to the catalogue.
  fs::remove(dir_ + "meteo");
  fs::create_directories(dir_ + "meteo");
  fs::copy_file(fs::path(SUITE_DATA_DIR) / "meteo" / "zonaD3.bin", dir_ + "meteo/zonaD3.bin");
  std::ofstream(dir_ + "meteo/SolarTres", std::ios::binary)
      << "1\r\nSolar3,zonaD3.bin,38.99,-1.86,686,15,111110000111,000001111000,0,0,P,D3,3,13.5"
      << ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  ASSERT_TRUE(Ciudad::DameInstancia()->LeeFichero("SolarTres"));
  ASSERT_TRUE(sumidero_->mensajes.empty()) << sumidero_->mensajes[0].texto;
  auto* acs = new SIS_Acs("ACS");
  auto* mixto = new SIS_Mixto("Mixto");
  bdSistemaBase::DameInstancia(3)->AnadeHijo(acs);
  bdSistemaBase::DameInstancia(3)->AnadeHijo(mixto);
  EXPECT_FLOAT_EQ(vistaGeneral::DameContribucionSolarMinima(), 0.0f);
  EXPECT_FLOAT_EQ(acs->contribucionSolarMinima, 0.0f);
  Ciudad::DameInstancia()->AsignaValorCadena("Ciudad", "Solar3");
  EXPECT_FLOAT_EQ(vistaGeneral::DameContribucionSolarMinima(), 60.0f);
  TforVentanaDescripcion* descripcion = TforVentanaDescripcion::Instancia();
  ASSERT_NE(descripcion, nullptr);
  ASSERT_TRUE(descripcion->actualizaContribucionSolar);
  descripcion->actualizaContribucionSolar();
  EXPECT_FLOAT_EQ(acs->contribucionSolarMinima, 60.0f);
  EXPECT_FLOAT_EQ(mixto->contribucionSolarMinima, 60.0f);
}

// "Button1" prints the project's systems model: the systems, the equipment and units they
// use and the factors their equipment names, then hands the file to the desktop.
TEST_F(ElementosSistemas, TheSystemsListingPrintsWhatTheSystemsUse) {
  const std::string pdf = Directorios::DameInstancia()->DameRutaDocumentos("pruebaPDFSis.pdf");
  auto* boton = hijo<QPushButton>("Button1");
  ASSERT_NE(boton, nullptr);
  EXPECT_FALSE(boton->isVisible());
  // The listing is named to the user, never handed to the tester's own desktop.
  programa_->Ventana().PonSinPantalla(true);

  // An empty project: one page, no section.
  bdEquipos::DameInstancia(3)->QuitaHijo(bdEquipos::DameInstancia(3)->BuscaPorNombre("CalPro"));
  bdUnidadesTerminales::DameInstancia(3)->QuitaHijo(bdUnidadesTerminales::DameInstancia(3)->BuscaPorNombre("Interior"));
  bdTablas::DameInstancia(3)->QuitaHijo(bdTablas::DameInstancia(3)->BuscaPorNombre("F1"));
  boton->click();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(herramientaspdf::Paginas(pdf), 1);
  EXPECT_EQ(herramientaspdf::Texto(pdf).find("Sistemas"), std::string::npos);
  EXPECT_EQ(cuenta(pdf), 1);

  // A hot-water system naming one boiler; the other boiler, a unit and a factor nobody
  // names are left out; the boiler's factor is printed, without its heading while no
  // factor was edited.
  auto* usada = new EQ_Caldera("Usada");
  usada->PonPropiedad("cap_T", "FUsado");
  bdEquipos::DameInstancia(3)->AnadeHijo(usada);
  bdEquipos::DameInstancia(3)->AnadeHijo(new EQ_Caldera("Sobrante"));
  bdUnidadesTerminales::DameInstancia(3)->AnadeHijo(new UT_ImpulsionAire("Suelta"));
  for (const char* nombre : {"FUsado", "FSuelto"}) {
    auto* f = new TablasTip1(nombre);
    f->PonPropiedad("TipoTabla", "EQ_Caldera");
    f->PonPropiedad("SubTipo", "cap_T");
    bdTablas::DameInstancia(3)->AnadeHijo(f);
  }
  auto* acs = new SIS_Acs("ACS1");
  acs->AnadeEquipo("Usada");
  bdSistemaBase::DameInstancia(3)->AnadeHijo(acs);
  sumidero_->limpia();
  boton->click();
  const std::string texto = herramientaspdf::Texto(pdf);
  EXPECT_NE(texto.find("1. Sistemas"), std::string::npos) << texto;
  EXPECT_NE(texto.find("2. Equipos"), std::string::npos) << texto;
  EXPECT_NE(texto.find("ACS1"), std::string::npos);
  EXPECT_NE(texto.find("Usada"), std::string::npos);
  EXPECT_EQ(texto.find("Sobrante"), std::string::npos);
  EXPECT_NE(texto.find("3. Unidades terminales"), std::string::npos);
  EXPECT_EQ(texto.find("Suelta"), std::string::npos);
  EXPECT_NE(texto.find("FUsado"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("FSuelto"), std::string::npos);
  EXPECT_EQ(texto.find("Factores de correcci"), std::string::npos);
  EXPECT_EQ(cuenta(pdf), 1);

  // A file that cannot be written: the document's message, and nothing to open.
  std::filesystem::remove(pdf);
  std::filesystem::create_directory(pdf);
  sumidero_->limpia();
  boton->click();
  EXPECT_EQ(cuenta("No se puede crear la documentaci"), 1) << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);
  EXPECT_EQ(cuenta(pdf), 0);
}

}  // namespace

namespace {

// A library element is imported as the library holds it, so its panel takes no typing:
// keys typed over its fields change nothing shown, "Importar" brings the stored values,
// and the project's copy shown afterwards takes the keys, to be accepted.
TEST_F(ElementosSistemas, ALibraryPanelTakesNoTypingAndImportsWhatItShows) {
  w->CompletarSistemasReferencia->setCurrentIndex(0);
  w->tvBaseDatos->expandAll();
  auto clica = [](QTreeWidget* arbol, QTreeWidgetItem* n) {
    ASSERT_NE(n, nullptr);
    arbol->scrollToItem(n);
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(n).center());
    QApplication::processEvents();
  };
  clica(w->tvBaseDatos, nodo(w->raizEquiposLibreria, "CalLib"));
  ASSERT_EQ(visibles(), QStringList{"PanelEQ_Caldera"});
  QLineEdit* cap = hijo<QLineEdit>("Cal_capNom");
  ASSERT_TRUE(cap->isVisible());
  EXPECT_TRUE(cap->isReadOnly());
  EXPECT_FALSE(hijo<QComboBox>("Cal_cap_T")->isEnabled());
  cap->setFocus();
  QTest::keyClick(cap, Qt::Key_End);
  QTest::keyClick(cap, Qt::Key_Backspace);
  QTest::keyClicks(cap, "18");
  EXPECT_EQ(cap->text(), "7.5");
  QPushButton* importar = hijo<QPushButton>("Cal_Aceptar");
  ASSERT_EQ(importar->text(), "Importar");
  ASSERT_TRUE(importar->isEnabled());
  sumidero_->limpia();
  QTest::mouseClick(importar, Qt::LeftButton);
  QApplication::processEvents();
  ObjetoBase* copia = bdEquipos::DameInstancia(3)->BuscaPorNombre("CalLib");
  ASSERT_NE(copia, nullptr);
  std::string valor;
  copia->DamePropiedad("capNom", valor);
  EXPECT_EQ(valor, "7.5");
  // It says what came in, and the user stays where he was: the library's tab, its element
  // chosen and on show.
  // (after the factors it names, each said as it comes or is missing).
  ASSERT_FALSE(sumidero_->mensajes.empty());
  EXPECT_EQ(sumidero_->mensajes.back().texto,
            "El equipo \"CalLib\" se ha importado al proyecto: está en su árbol, en la pestaña «Proyecto».");
  EXPECT_EQ(w->CompletarSistemasReferencia->currentWidget(), w->tvBaseDatos);
  EXPECT_EQ(visibles(), QStringList{"PanelEQ_Caldera"});
  EXPECT_EQ(w->tvBaseDatos->currentItem(), nodo(w->raizEquiposLibreria, "CalLib"));
  EXPECT_EQ(cap->text(), "7.5");
  EXPECT_NE(nodo(w->raizEquipos, "CalLib"), nullptr);
  // Imported again, the copy takes another name, and the message names it.
  sumidero_->limpia();
  QTest::mouseClick(importar, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_FALSE(sumidero_->mensajes.empty());
  EXPECT_NE(sumidero_->mensajes.back().texto.find("se ha importado al proyecto como \""), std::string::npos)
      << sumidero_->mensajes.back().texto;
  EXPECT_EQ(visibles(), QStringList{"PanelEQ_Caldera"});

  w->CompletarSistemasReferencia->setCurrentIndex(1);
  w->tvProyecto->expandAll();
  clica(w->tvProyecto, nodo(w->raizEquipos, "CalLib"));
  ASSERT_EQ(visibles(), QStringList{"PanelEQ_Caldera"});
  EXPECT_FALSE(cap->isReadOnly());
  EXPECT_TRUE(hijo<QComboBox>("Cal_cap_T")->isEnabled());
  cap->setFocus();
  cap->selectAll();
  QTest::keyClicks(cap, "18");
  EXPECT_EQ(cap->text(), "18");
  EXPECT_EQ(hijo<QPushButton>("Cal_Aceptar")->text(), "Aceptar");
}

}  // namespace

namespace {

// What the buttons of a display lead to: "Importar" copies the library element as the
// library holds it, whatever was typed over it; "Aceptar" of a project element stores the
// edit; after a library unit's display a new unit's button creates a unit.
TEST_F(ElementosSistemas, TheDisplaysButtonsImportAcceptAndCreate) {
  clicaLibreria(nodo(w->raizEquiposLibreria, "CalLib"));
  hijo<QLineEdit>("Cal_capNom")->setText("99");
  hijo<QPushButton>("Cal_Aceptar")->click();
  ObjetoBase* copia = bdEquipos::DameInstancia(3)->BuscaPorNombre("CalLib");
  ASSERT_NE(copia, nullptr);
  std::string cap;
  copia->DamePropiedad("capNom", cap);
  EXPECT_EQ(cap, "7.5");
  std::string libreria;
  bdEquipos::DameInstancia(0)->BuscaPorNombre("CalLib")->DamePropiedad("capNom", libreria);
  EXPECT_EQ(libreria, "7.5");

  // The storage tank, imported, then shown from the project and edited.
  const int libreriaAntes = bdEquipos::DameInstancia(0)->NumeroHijos();
  clicaLibreria(nodo(w->raizEquiposLibreria, "AcuLib"));
  hijo<QPushButton>("Acu_Aceptar")->click();
  w->ActualizaArbolProyecto();
  clicaProyecto(nodo(w->raizEquipos, "AcuLib"));
  EXPECT_EQ(hijo<QPushButton>("Acu_Aceptar")->text(), "Aceptar");
  hijo<QLineEdit>("Acu_volumen")->setText("250");
  sumidero_->limpia();
  hijo<QPushButton>("Acu_Aceptar")->click();
  ObjetoBase* tanque = bdEquipos::DameInstancia(3)->BuscaPorNombre("AcuLib");
  ASSERT_NE(tanque, nullptr);
  std::string volumen;
  tanque->DamePropiedad("volumen", volumen);
  EXPECT_EQ(volumen.substr(0, 3), "250") << volumen;
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_EQ(bdEquipos::DameInstancia(0)->NumeroHijos(), libreriaAntes);

  const int unidades = bdUnidadesTerminales::DameInstancia(3)->NumeroHijos();
  clicaLibreria(nodo(w->raizUnidadesLibreria, "ImpLib"));
  w->Unidadterminaldeimpulsindeaire1Click();
  hijo<QLineEdit>("UTimp_Nombre")->setText("Nueva");
  hijo<QPushButton>("UT_imp_Aceptar")->click();
  EXPECT_EQ(bdUnidadesTerminales::DameInstancia(3)->NumeroHijos(), unidades + 1);
  EXPECT_NE(bdUnidadesTerminales::DameInstancia(3)->BuscaPorNombre("Nueva"), nullptr);
  EXPECT_EQ(bdUnidadesTerminales::DameInstancia(3)->BuscaPorNombre("ImpLib"), nullptr);
}

}  // namespace
