// The systems window in the program's own main window (ProgramaEscritorio, as main()
// starts it), opened by the certification edition's "Sistema" command: its trees over
// the project's catalogues, its list editors, the change mark of its commands, and the
// hidden panel test window.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <set>

#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "systems/Catalogos.h"
#include "systems/SIS_Acs.h"
#include "systems/SIS_EDUnizona.h"
#include "systems/SIS_Mixto.h"
#include "systems/SIS_Multizona_CD.h"
#include "systems/SIS_Multizona_ED.h"
#include "systems/UT_AguaCaliente.h"
#include "systems/UT_ImpulsionAire.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"
#include "systems/demandaACS.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/equipment/EQ_ED_AireAire_SF.h"
#include "systems/factors/Curvas.h"
#include "systems/factors/TablasTip1.h"
#include "systems/ui/PanelPropiedades.h"
#include "systems/ui/TFormPrueba.h"
#include "systems/ui/TFormVentanaSistemas.h"

namespace {

using V = TFormVentanaSistemas;

class VentanaSistemasPrograma : public EntornoPrograma {
 protected:
  // The program in the certification edition with a new project, and the "Sistema"
  // command clicked.
  TFormVentanaSistemas* abre(ProgramaEscritorio& programa) {
    TforVentanaPrincipal& v = programa.Ventana();
    EXPECT_TRUE(v.FormCreate());
    v.show();
    v.Programa().btnNuevoClick();
    QApplication::processEvents();
    // The new project made the controller, whose window got the "Vacio" panel.
    vistaGeneral* controlador = vistaGeneral::Existente();
    EXPECT_TRUE(controlador && controlador->DameVentana());
    seccionAlCrear_ = controlador ? controlador->DameSeccion() : std::string();
    // The new project's copy of the library's factors gives way to the test's own.
    bdTablas::DameInstancia(catalogos::kPrograma)->Libera();
    proyecto();
    sumidero_->limpia();
    QToolButton* sistema = v.Boton("btnSistema");
    EXPECT_TRUE(sistema && sistema->isVisible() && sistema->isEnabled());
    sistema->click();
    QApplication::processEvents();
    EXPECT_EQ(cuenta("no está disponible"), 0);
    auto ventanas = v.findChildren<TFormVentanaSistemas*>();
    EXPECT_EQ(ventanas.size(), 1);
    return ventanas.isEmpty() ? nullptr : ventanas[0];
  }
  // Two boilers (one used by a single-zone system with an empty zone), a multizone
  // system without zones, a one-variable table of boilers and a curve of
  // constant-efficiency equipment, a terminal unit and a hot-water demand.
  static void proyecto() {
    bdEquipos* equipos = bdEquipos::DameInstancia(3);
    equipos->AnadeHijo(new EQ_Caldera("Usada"));
    equipos->AnadeHijo(new EQ_Caldera("Libre"));
    auto* uni = new SIS_EDUnizona("Uni");
    uni->AnadeEquipo("Usada");
    uni->PonPropiedad("Zona", "");
    bdSistemaBase::DameInstancia(3)->AnadeHijo(uni);
    bdSistemaBase::DameInstancia(3)->AnadeHijo(new SIS_Multizona_ED("Multi"));
    auto* tabla = new TablasTip1("Tabla");
    tabla->PonPropiedad("TipoTabla", "EQ_Caldera");
    bdTablas::DameInstancia(3)->AnadeHijo(tabla);
    auto* curva = new Curvas("Curva");
    curva->PonPropiedad("tipoObjeto", "EQ_RendimientoCte");
    bdTablas::DameInstancia(3)->AnadeHijo(curva);
    bdUnidadesTerminales::DameInstancia(3)->AnadeHijo(new UT_AguaCaliente("Radiador"));
    bddemandaACS::DameInstancia(3)->AnadeHijo(new demandaACS("Cocina"));
  }
  std::string seccionAlCrear_;
  static QStringList hijos(QTreeWidgetItem* n) {
    QStringList l;
    for (int i = 0; i < n->childCount(); ++i) l << n->child(i)->text(0);
    return l;
  }
  static QStringList raices(QTreeWidget* t) {
    QStringList l;
    for (int i = 0; i < t->topLevelItemCount(); ++i) l << t->topLevelItem(i)->text(0);
    return l;
  }
  static int imagen(QTreeWidgetItem* n) { return n->data(0, V::kRolImagen).toInt(); }
  static bool cortado(QTreeWidgetItem* n) { return n->data(0, V::kRolCortado).toBool(); }
  static bool cambiado() { return Cambios::DameInstancia()->DameIndicador("Cambios Brimsel"); }
  static void limpiaCambio() { Cambios::DameInstancia()->PonIndicador("Cambios Brimsel", false); }
  template <class W>
  static W* hijo(QWidget* w, const char* nombre) {
    W* c = w->findChild<W*>(nombre);
    EXPECT_NE(c, nullptr) << nombre;
    return c;
  }
  // A click of the user's on a project node: the "Proyecto" tab, its branch open, in view.
  static void clicaProyecto(TFormVentanaSistemas* w, QTreeWidgetItem* n) {
    ASSERT_NE(n, nullptr);
    QTabWidget* pestanas = w->CompletarSistemasReferencia;
    const int i = pestanas->indexOf(w->tvProyecto);
    if (pestanas->currentIndex() != i)
      QTest::mouseClick(pestanas->tabBar(), Qt::LeftButton, {}, pestanas->tabBar()->tabRect(i).center());
    ASSERT_EQ(pestanas->currentIndex(), i);
    for (QTreeWidgetItem* p = n->parent(); p; p = p->parent()) p->setExpanded(true);
    w->tvProyecto->scrollToItem(n);
    QApplication::processEvents();
    QTest::mouseClick(w->tvProyecto->viewport(), Qt::LeftButton, {}, w->tvProyecto->visualItemRect(n).center());
    QApplication::processEvents();
    ASSERT_EQ(w->tvProyecto->currentItem(), n);
  }
};

TEST_F(VentanaSistemasPrograma, TheSystemCommandOpensTheWindowWithBothTrees) {
  instala(4, 0);
  ProgramaEscritorio programa(false);
  TFormVentanaSistemas* w = abre(programa);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  auto* marco = programa.Ventana().AreaMdi()->activeSubWindow();
  ASSERT_NE(marco, nullptr);
  EXPECT_EQ(marco->widget(), w);
  EXPECT_TRUE(marco->isMaximized());
  EXPECT_TRUE(programa.Ventana().Boton("btnSistema")->isChecked());
  EXPECT_EQ(w->Controlador(), vistaGeneral::Existente());
  EXPECT_EQ(seccionAlCrear_, "Vacio");
  EXPECT_EQ(w->CompletarSistemasReferencia->tabText(0), "Base de Datos");
  EXPECT_EQ(w->CompletarSistemasReferencia->tabText(1), "Proyecto");
  EXPECT_EQ(w->CompletarSistemasReferencia->width(), V::kAnchoArbol);

  EXPECT_EQ(raices(w->tvBaseDatos),
            (QStringList{"Equipos", QString::fromUtf8("Factores de Corrección"), "Unidades Terminales"}));
  EXPECT_EQ(raices(w->tvProyecto), (QStringList{"Demandas ACS", "Equipos", QString::fromUtf8("Factores de Corrección"),
                                                "Sistemas", "Unidades Terminales"}));
  // The shipped library's boilers, grouped under their label and expanded.
  ASSERT_GT(w->raizEquiposLibreria->childCount(), 0);
  EXPECT_TRUE(w->raizEquiposLibreria->isExpanded());
  EXPECT_FALSE(hijos(w->raizEquiposLibreria).filter(QString::fromUtf8("Caldera eléctrica o de combustible")).isEmpty());

  // Project tree: both boilers under their label with picture 1; the unused one dimmed.
  ASSERT_EQ(hijos(w->raizEquipos), QStringList{QString::fromUtf8("Caldera eléctrica o de combustible")});
  QTreeWidgetItem* calderas = w->raizEquipos->child(0);
  EXPECT_EQ(imagen(calderas), 20);
  EXPECT_EQ(hijos(calderas), (QStringList{"Libre", "Usada"}));
  EXPECT_EQ(imagen(calderas->child(0)), 1);
  EXPECT_TRUE(cortado(calderas->child(0)));
  EXPECT_FALSE(cortado(calderas->child(1)));
  // Factor groups by the equipment class: a class with a label, and one without.
  QStringList grupos = hijos(w->raizFactores);
  grupos.sort();
  EXPECT_EQ(grupos, (QStringList{"", QString::fromUtf8("Caldera eléctrica o de combustible")}));
  for (int i = 0; i < w->raizFactores->childCount(); ++i) {
    QTreeWidgetItem* g = w->raizFactores->child(i);
    EXPECT_EQ(imagen(g), g->text(0).isEmpty() ? 18 : 20);
    ASSERT_EQ(g->childCount(), 1);
    EXPECT_EQ(imagen(g->child(0)), g->text(0).isEmpty() ? 13 : 7);
    EXPECT_TRUE(cortado(g->child(0)));
  }
  // Systems: the single-zone one has one empty zone; the multizone one none, collapsed.
  ASSERT_EQ(hijos(w->raizSistemas), (QStringList{"Uni", "Multi"}));
  QTreeWidgetItem* uni = w->raizSistemas->child(0);
  EXPECT_EQ(hijos(uni), QStringList{""});
  EXPECT_EQ(imagen(uni), 6);
  EXPECT_EQ(imagen(uni->child(0)), 9);
  EXPECT_TRUE(uni->isExpanded());
  EXPECT_EQ(w->raizSistemas->child(1)->childCount(), 0);
  EXPECT_FALSE(w->raizSistemas->child(1)->isExpanded());
  EXPECT_FALSE(cortado(uni));
  ASSERT_EQ(hijos(w->raizDemandas), QStringList{"Cocina"});
  EXPECT_EQ(imagen(w->raizDemandas->child(0)), 29);
  EXPECT_TRUE(cortado(w->raizDemandas->child(0)));
  ASSERT_EQ(w->raizUnidades->childCount(), 1);
  EXPECT_EQ(imagen(w->raizUnidades->child(0)), 11);
  EXPECT_EQ(imagen(w->raizUnidades->child(0)->child(0)), 34);
  w->CompletarSistemasReferencia->setCurrentIndex(1);
  w->tvProyecto->expandAll();
  w->grab().save(QString(SUITE_TEST_WORK) + "/ventana-sistemas.png");

  // A collapsed branch stays collapsed after an accept rebuilds the tree; its groups
  // come back expanded inside.
  w->raizEquipos->setExpanded(false);
  w->raizFactores->setExpanded(true);
  limpiaCambio();
  hijo<QPushButton>(w, "AceptarUT_AguaCaliente")->click();
  EXPECT_TRUE(cambiado());
  EXPECT_FALSE(w->raizEquipos->isExpanded());
  EXPECT_TRUE(w->raizEquipos->child(0)->isExpanded());
  EXPECT_TRUE(w->raizFactores->isExpanded());
  EXPECT_EQ(w->raizFactores->childCount(), 2);

  // The heat-recovery system kinds only for a tertiary building.
  EXPECT_FALSE(w->SIS_CD2->isEnabled());
  EXPECT_FALSE(w->SIS_ED2->isEnabled());
  Edificio::DameInstanciaExistente()->PonPropiedad("Tipo edificio", "Terciario");
  programa.Ventana().Boton("btnSistema")->click();
  EXPECT_TRUE(w->SIS_CD2->isEnabled());
  EXPECT_TRUE(w->SIS_ED2->isEnabled());
  EXPECT_EQ(programa.Ventana().findChildren<TFormVentanaSistemas*>().size(), 1);
}

TEST_F(VentanaSistemasPrograma, PairAndListEditorsOfTheSystemPanels) {
  instala(4, 0);
  ProgramaEscritorio programa(false);
  TFormVentanaSistemas* w = abre(programa);
  ASSERT_NE(w, nullptr);
  w->Terminales->addItems({"Radiador", "Fancoil"});
  w->Zonas->addItems({"Salon", "Cocina"});
  auto* agregar = hijo<QPushButton>(w, "AnadirTerminalZona");
  w->Terminales->setCurrentIndex(0);
  w->Zonas->setCurrentIndex(0);
  agregar->click();
  ASSERT_EQ(w->ListaTerminales->topLevelItemCount(), 1);
  EXPECT_EQ(w->ListaTerminales->topLevelItem(0)->text(0), "Radiador");
  EXPECT_EQ(w->ListaTerminales->topLevelItem(0)->text(1), "Salon");
  EXPECT_EQ(w->Terminales->currentIndex(), -1);
  EXPECT_EQ(w->Zonas->currentIndex(), -1);
  EXPECT_TRUE(sumidero_->mensajes.empty());

  // The same unit for the same zone again: refused.
  w->Terminales->setCurrentIndex(0);
  w->Zonas->setCurrentIndex(0);
  agregar->click();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "Ya existe ese terminal");
  EXPECT_EQ(w->ListaTerminales->topLevelItemCount(), 1);
  // A unit without a zone.
  w->Terminales->setCurrentIndex(1);
  w->Zonas->setCurrentIndex(-1);
  agregar->click();
  ASSERT_EQ(sumidero_->mensajes.size(), 2u);
  EXPECT_EQ(sumidero_->mensajes[1].texto, "Debe completar todos los campos");
  EXPECT_EQ(w->ListaTerminales->topLevelItemCount(), 1);
  // "Actualizar" is the way to change its zone; a row click shows the pair.
  w->Terminales->setCurrentIndex(0);
  w->Zonas->setCurrentIndex(1);
  hijo<QPushButton>(w, "Button9")->click();
  EXPECT_EQ(w->ListaTerminales->topLevelItem(0)->text(1), "Cocina");
  QTest::mouseClick(w->ListaTerminales->viewport(), Qt::LeftButton, {},
                    w->ListaTerminales->visualItemRect(w->ListaTerminales->topLevelItem(0)).center());
  EXPECT_EQ(w->Terminales->currentText(), "Radiador");
  EXPECT_EQ(w->Zonas->currentText(), "Cocina");
  hijo<QPushButton>(w, "Button5")->click();
  EXPECT_EQ(w->ListaTerminales->topLevelItemCount(), 0);
  EXPECT_EQ(w->Terminales->currentIndex(), -1);
  // The same unit for another zone: a pair of its own, its unit to be a copy.
  for (int zona : {0, 1}) {
    w->Terminales->setCurrentIndex(0);
    w->Zonas->setCurrentIndex(zona);
    agregar->click();
  }
  ASSERT_EQ(w->ListaTerminales->topLevelItemCount(), 2);
  EXPECT_FALSE(w->ListaTerminales->topLevelItem(0)->data(0, V::kRolCopia).toBool());
  EXPECT_TRUE(w->ListaTerminales->topLevelItem(1)->data(0, V::kRolCopia).toBool());
  w->ListaTerminales->clear();

  // Demands (and generators, by the same rules): a repeated or empty choice changes
  // nothing, not even the selection.
  struct Lista {
    QListWidget* lista;
    QComboBox* combo;
    const char* agregar;
    const char* borrar;
  };
  for (const Lista& l : {Lista{w->ListaDemandas, w->Demandas, "Agregar", "Borrar"},
                         Lista{w->ListaCalderas, w->Calderas, "AceptarCalder", "BorrarCalder"}}) {
    l.combo->addItems({"Uno", "Dos"});
    l.combo->setCurrentIndex(0);
    hijo<QPushButton>(w, l.agregar)->click();
    EXPECT_EQ(l.lista->count(), 1);
    EXPECT_EQ(l.combo->currentIndex(), -1);
    l.combo->setCurrentIndex(0);
    hijo<QPushButton>(w, l.agregar)->click();
    EXPECT_EQ(l.lista->count(), 1);
    EXPECT_EQ(l.combo->currentIndex(), 0);
    l.combo->setCurrentIndex(-1);
    hijo<QPushButton>(w, l.agregar)->click();
    EXPECT_EQ(l.lista->count(), 1);
    l.combo->setCurrentIndex(1);
    l.lista->setCurrentRow(0);
    QTest::mouseClick(l.lista->viewport(), Qt::LeftButton, {}, l.lista->visualItemRect(l.lista->item(0)).center());
    EXPECT_EQ(l.combo->currentText(), "Uno");
    hijo<QPushButton>(w, l.borrar)->click();
    EXPECT_EQ(l.lista->count(), 0);
    EXPECT_EQ(l.combo->currentIndex(), -1);
  }
  EXPECT_EQ(sumidero_->mensajes.size(), 2u);

  // The constant-efficiency equipment's "Si" enables its value.
  auto* si = w->Ren_sumCal->button(0);
  auto* no = w->Ren_sumCal->button(1);
  no->click();
  EXPECT_FALSE(w->Ren_renCal->isEnabled());
  si->click();
  EXPECT_TRUE(w->Ren_renCal->isEnabled());
  w->Ren_sumRef->button(1)->click();
  EXPECT_FALSE(w->Ren_renRef->isEnabled());
}

TEST_F(VentanaSistemasPrograma, EveryCommandMarksTheProjectAndTabsHideThePanels) {
  instala(4, 0);
  ProgramaEscritorio programa(false);
  TFormVentanaSistemas* w = abre(programa);
  ASSERT_NE(w, nullptr);
  // A system panel refused (nothing accepts it here) still marks the project.
  limpiaCambio();
  hijo<QPushButton>(w, "BitBtn7")->click();
  EXPECT_TRUE(cambiado());
  for (const char* boton : {"Cal_Aceptar", "AA_BDC_Aceptar", "UniE_Aceptar", "Button8", "AceptarTab1", "AceptarCurva"}) {
    limpiaCambio();
    hijo<QPushButton>(w, boton)->click();
    EXPECT_TRUE(cambiado()) << boton;
  }
  // Opening "Importar Equipo" itself imports nothing and marks the project.
  limpiaCambio();
  const int equipos = bdEquipos::DameInstancia(3)->NumeroHijos();
  QMetaObject::invokeMethod(w->ImportarEquipo, "aboutToShow");
  EXPECT_TRUE(cambiado());
  EXPECT_EQ(bdEquipos::DameInstancia(3)->NumeroHijos(), equipos);
  // "Añadir Sistema" starts a new element; a tree click ends it.
  w->findChild<QMenu*>("AadirSistema1")->aboutToShow();
  EXPECT_TRUE(w->nuevoElemento);
  clicaProyecto(w, w->raizSistemas->child(0));
  EXPECT_FALSE(w->nuevoElemento);
  EXPECT_EQ(w->nombreActual, "Uni");

  // The project tree's popup: a right click selects the node; on a root the add item,
  // on an element the delete item.
  w->CompletarSistemasReferencia->setCurrentIndex(1);
  w->tvProyecto->setCurrentItem(w->raizSistemas);
  const QPoint sobreEquipos = w->tvProyecto->visualItemRect(w->raizEquipos).center();
  QTest::mouseClick(w->tvProyecto->viewport(), Qt::RightButton, {}, sobreEquipos);
  EXPECT_EQ(w->tvProyecto->currentItem(), w->raizEquipos);
  ASSERT_TRUE(w->MenuEquiposPR->isVisible());
  EXPECT_TRUE(w->MenuEquiposPR->actions()[0]->isVisible());
  EXPECT_FALSE(w->MenuEquiposPR->actions()[1]->isVisible());
  int importables = 0;
  for (QAction* grupo : w->ImportarEquipo->actions()) importables += grupo->menu()->actions().size();
  EXPECT_EQ(importables, bdEquipos::DameInstancia(0)->NumeroHijos());
  w->MenuEquiposPR->hide();
  w->tvProyecto->setCurrentItem(w->raizDemandas->child(0));
  w->MenuArbolProyecto(5, 5);
  ASSERT_TRUE(w->MenudemandaACSPR->isVisible());
  EXPECT_FALSE(w->MenudemandaACSPR->actions()[0]->isVisible());
  EXPECT_TRUE(w->MenudemandaACSPR->actions()[1]->isVisible());
  w->MenudemandaACSPR->hide();

  // Every shipped system panel builds in the window, without a message.
  vistaGeneral* c = w->Controlador();
  sumidero_->limpia();
  for (const char* seccion : {"SIS_CAL_MULTIZONA_AGUA", "SIS_MULTIZONA_CD", "SIS_MULTIZONA_ED", "SIS_MULTIZONA_CD2",
                              "SIS_MULTIZONA_ED2", "SIS_ACS", "SIS_MIXTO"}) {
    c->VaciaPanel();
    c->CambiaSeccion(seccion);
    EXPECT_EQ(c->DameSeccion(), seccion);
    ASSERT_GT(w->Panel().NumeroControles(), 3u) << seccion;
    auto* pagina = qobject_cast<QTabWidget*>(w->Panel().Controles()[0].control);
    ASSERT_NE(pagina, nullptr) << seccion;
    EXPECT_EQ(pagina->tabText(0), "Propiedades Básicas");
    w->grab().save(QString(SUITE_TEST_WORK) + "/panel-" + seccion + ".png");
  }
  EXPECT_TRUE(sumidero_->mensajes.empty());

  // Switching tabs hides the panel on show and clears the property panel.
  c->VaciaPanel();
  c->CambiaSeccion("SIS_EDUnizona");
  EXPECT_EQ(c->DameSeccion(), "SIS_EDUnizona");
  EXPECT_GT(w->Panel().NumeroControles(), 0u);
  w->grab().save(QString(SUITE_TEST_WORK) + "/panel-unizona.png");
  w->DamePanel("PanelEQ_Caldera")->show();
  w->CompletarSistemasReferencia->setCurrentIndex(0);
  EXPECT_FALSE(w->DamePanel("PanelEQ_Caldera")->isVisible());
  EXPECT_EQ(w->Panel().NumeroControles(), 0u);
  // A return to the window from another one hides what was left on it.
  c->VaciaPanel();
  c->CambiaSeccion("Vacio");
  w->DamePanel("PanelCurva")->show();
  programa.Ventana().MuestraVentanaBlanca();
  QApplication::processEvents();
  programa.Ventana().Boton("btnSistema")->click();
  QApplication::processEvents();
  EXPECT_FALSE(w->DamePanel("PanelCurva")->isVisible());
  EXPECT_EQ(w->Panel().NumeroControles(), 0u);
  // A section that is not in the file: its message, and the window stays.
  sumidero_->limpia();
  c->CambiaSeccion("NoExiste");
  EXPECT_EQ(cuenta("La sección no ha sido encontrada."), 1);
  EXPECT_EQ(c->DameVentana(), static_cast<VentanaSistemas*>(w));
  EXPECT_EQ(c->DameSeccion(), "Vacio");
}

TEST_F(VentanaSistemasPrograma, ThePanelTestWindowOpensOneSystemsWindowPerSection) {
  instala(4, 0);
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  TFormPrueba& prueba = programa.Prueba();
  EXPECT_FALSE(prueba.isVisible());
  EXPECT_EQ(prueba.windowTitle(), QString::fromUtf8("Demo. Versión 0.0"));
  EXPECT_EQ(prueba.size(), QSize(371, 235));
  prueba.show();
  auto ventanas = [&] { return v.findChildren<TFormVentanaSistemas*>(); };
  const int antes = ventanas().size();

  // Enter in the field does what "Probar" does.
  prueba.Edit1->setText("Vacio");
  prueba.Edit1->setFocus();
  QTest::keyClick(prueba.Edit1, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(ventanas().size(), antes + 1);
  TFormVentanaSistemas* primera = ventanas().last();
  EXPECT_TRUE(primera->isVisible());
  EXPECT_NE(primera->Controlador(), vistaGeneral::Existente());
  ASSERT_EQ(primera->Panel().NumeroControles(), 1u);
  auto* etiqueta = qobject_cast<QLabel*>(primera->Panel().Controles()[0].control);
  ASSERT_NE(etiqueta, nullptr);
  EXPECT_GE(etiqueta->x(), V::kAnchoArbol);

  // A name that is no section: its message, and no window.
  sumidero_->limpia();
  prueba.Edit1->setText("NoExiste");
  prueba.btnEjecutar->click();
  QApplication::processEvents();
  EXPECT_EQ(cuenta("La sección no ha sido encontrada."), 1);
  EXPECT_EQ(ventanas().size(), antes + 1);

  // A second test opens a second, independent window.
  prueba.Edit1->setText("SIS_EDUnizona");
  prueba.btnEjecutar->click();
  QApplication::processEvents();
  ASSERT_EQ(ventanas().size(), antes + 2);
  TFormVentanaSistemas* segunda = ventanas().last();
  EXPECT_NE(segunda, primera);
  EXPECT_NE(segunda->Controlador(), primera->Controlador());
  EXPECT_EQ(primera->Panel().NumeroControles(), 1u);
  EXPECT_GT(segunda->Panel().NumeroControles(), 1u);
}

}  // namespace

namespace {

// Two floors (conditioned spaces in each, one that is not), air-supply units (one
// already used by a ducted system), a cooling-only split and a second demand.
class EditorSistemas : public VentanaSistemasPrograma {
 protected:
  static void obra() {
    Edificio* e = Edificio::DameInstanciaExistente();
    auto planta = [e](const char* nombre, std::initializer_list<std::pair<const char*, const char*>> espacios) {
      auto* p = new Planta(nombre);
      e->AnadeHijo(p);
      for (const auto& [n, tipo] : espacios) {
        auto* s = new Espacio(n);
        s->PonPropiedad("TipoEspacio", tipo);
        p->AnadeHijo(s);
      }
    };
    planta("P01", {{"Salon", "Acondicionado"}, {"Garaje", "No acondicionado"}, {"Bano", "Acondicionado"}});
    planta("P02", {{"Dormitorio", "Acondicionado"}});
    auto* unidades = bdUnidadesTerminales::DameInstancia(3);
    for (const char* n : {"Imp1", "Imp2", "ImpUsada"}) unidades->AnadeHijo(new UT_ImpulsionAire(n));
    auto* viejo = new SIS_Multizona_CD("CDviejo");
    viejo->AnadeUnidadTerminal("ImpUsada");
    bdSistemaBase::DameInstancia(3)->AnadeHijo(viejo);
    bdEquipos::DameInstancia(3)->AnadeHijo(new EQ_ED_AireAire_SF("Split"));
    bddemandaACS::DameInstancia(3)->AnadeHijo(new demandaACS("Duchas"));
  }
  static QStringList items(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }
  // The panel's control of that key.
  static QWidget* control(TFormVentanaSistemas* w, const std::string& clave) {
    const auto& claves = w->Panel().Claves();
    for (size_t i = 0; i < claves.size(); ++i)
      if (claves[i] == clave) return w->Panel().Controles()[i].control;
    ADD_FAILURE() << clave;
    return nullptr;
  }
  static void elige(TFormVentanaSistemas* w, const std::string& clave, const QString& texto) {
    auto* c = qobject_cast<QComboBox*>(control(w, clave));
    ASSERT_NE(c, nullptr) << clave;
    c->setCurrentIndex(c->findText(texto));
    ASSERT_GE(c->currentIndex(), 0) << clave << " " << texto.toStdString();
  }
  static void par(TFormVentanaSistemas* w, const QString& unidad, const QString& zona) {
    w->Terminales->setCurrentIndex(w->Terminales->findText(unidad));
    w->Zonas->setCurrentIndex(w->Zonas->findText(zona));
    w->findChild<QPushButton*>("AnadirTerminalZona")->click();
  }
  static void nuevo(TFormVentanaSistemas* w, const char* item) {
    QAction* a = w->findChild<QAction*>(item);
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
  }
  // The system's name typed into its panel's name field, as a user does.
  static void nombra(TFormVentanaSistemas* w, const QString& nombre) {
    auto* campo = qobject_cast<QLineEdit*>(control(w, "Nombre"));
    ASSERT_TRUE(campo && campo->isVisible());
    QTest::mouseClick(campo, Qt::LeftButton);
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    // One key per letter, accented ones too.
    for (QChar c : nombre)
      QTest::sendKeyEvent(QTest::Click, campo, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    ASSERT_EQ(campo->text(), nombre);
  }
  // The panel's page of that title, clicked on its tab.
  static void pagina(TFormVentanaSistemas* w, const QString& titulo) {
    auto* paginas = qobject_cast<QTabWidget*>(w->Panel().Controles()[0].control);
    ASSERT_NE(paginas, nullptr);
    int i = 0;
    while (i < paginas->count() && paginas->tabText(i) != titulo) ++i;
    ASSERT_LT(i, paginas->count()) << titulo.toStdString();
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(i).center());
    ASSERT_EQ(paginas->currentIndex(), i);
  }
  // That button clicked where a user sees it: shown and not covered.
  static void clica(TFormVentanaSistemas* w, const char* boton) {
    auto* b = w->findChild<QPushButton*>(boton);
    ASSERT_TRUE(b && b->isVisible()) << boton;
    ASSERT_TRUE(w->childAt(b->mapTo(w, b->rect().center())) == b) << boton << " is covered";
    QTest::mouseClick(b, Qt::LeftButton);
  }
  static QStringList nombres(const ListaCadenas* l) {
    QStringList r;
    if (l)
      for (const std::string& n : *l) r << QString::fromStdString(n);
    return r;
  }
  static SistemaBase* ultimo() {
    auto* c = bdSistemaBase::DameInstancia(3);
    return dynamic_cast<SistemaBase*>(c->DameHijo(c->NumeroHijos() - 1));
  }
  static std::string propiedad(ObjetoBase* o, const std::string& clave) {
    std::string v;
    o->DamePropiedad(clave, v);
    return v;
  }
  int sistemas() const { return bdSistemaBase::DameInstancia(3)->NumeroHijos(); }
  std::string ultimoMensaje() const { return sumidero_->mensajes.empty() ? "" : sumidero_->mensajes.back().texto; }
};

TEST_F(EditorSistemas, ANewDuctedSystemIsCheckedCreatedAndReadBackUnchanged) {
  instala(4, 0);
  ProgramaEscritorio programa(false);
  TFormVentanaSistemas* w = abre(programa);
  ASSERT_NE(w, nullptr);
  obra();
  w->CompletarSistemasReferencia->setCurrentIndex(1);
  limpiaCambio();
  nuevo(w, "SIS_CD");
  nombra(w, "Climatización planta baja");
  EXPECT_TRUE(cambiado());
  EXPECT_TRUE(w->nuevoElemento);
  EXPECT_EQ(w->Controlador()->DameSeccion(), "SIS_MULTIZONA_CD");
  EXPECT_TRUE(w->DamePanel("PanelSistemaPie")->isVisible());
  // The pairs have their page: the basic one shows no list.
  EXPECT_FALSE(w->DamePanel("PanelSISMultizona")->isVisible());
  EXPECT_FALSE(w->DamePanel("PanelDemandas")->isVisible());
  // The free air-supply units, then the one in use; the conditioned spaces floor by floor.
  EXPECT_EQ(items(w->Terminales), (QStringList{"Imp1", "Imp2", "ImpUsada"}));
  EXPECT_EQ(items(w->Zonas), (QStringList{"Salon", "Bano", "Dormitorio"}));
  EXPECT_EQ(w->ListaTerminales->headerItem()->text(0), "Terminales");

  // Refusals say why, keep the panel and store nothing.
  const int antes = sistemas();
  sumidero_->limpia();
  qobject_cast<QComboBox*>(control(w, "Equipo"))->setCurrentIndex(-1);
  w->findChild<QPushButton*>("BitBtn7")->click();
  // The refusal names the field.
  EXPECT_EQ(ultimoMensaje(), "Debe Completar todos los campos: falta \"Equipo\" (Generador del sistema)");
  elige(w, "Equipo", "Split");
  elige(w, "zonaControl", "Salon");
  qobject_cast<QLineEdit*>(control(w, "vVentilacion"))->clear();  // may stay empty
  w->findChild<QPushButton*>("BitBtn7")->click();
  EXPECT_EQ(ultimoMensaje(), "El sistema debe tener al menos una unidad terminal");
  EXPECT_EQ(sistemas(), antes);
  EXPECT_GT(w->Panel().NumeroControles(), 0u);

  par(w, "Imp2", "Salon");
  par(w, "Imp1", "Dormitorio");
  par(w, "Imp1", "Dormitorio");  // refused: the same unit for the same zone
  sumidero_->limpia();
  w->findChild<QPushButton*>("BitBtn7")->click();
  EXPECT_TRUE(sumidero_->mensajes.empty()) << ultimoMensaje();
  ASSERT_EQ(sistemas(), antes + 1);
  SistemaBase* cd = ultimo();
  ASSERT_EQ(cd->DameTipo(), 82);
  const std::string nombre = cd->DameNombre();
  EXPECT_EQ(nombre, "Climatización planta baja");
  EXPECT_EQ(nombres(cd->ListaUnidadesTerminales()), (QStringList{"Imp2", "Imp1"}));
  EXPECT_EQ(nombres(&cd->DameListaZonas()), (QStringList{"Dormitorio", "Salon"}));
  EXPECT_EQ(propiedad(cd, "Equipo"), "Split");
  EXPECT_EQ(propiedad(cd, "zonaControl"), "Salon");
  EXPECT_EQ(dynamic_cast<UnidadesTerminales*>(bdUnidadesTerminales::DameInstancia(3)->BuscaPorNombre("Imp1"))->DameZona(),
            "Dormitorio");
  EXPECT_FALSE(w->DamePanel("PanelSistemaPie")->isVisible());
  EXPECT_EQ(w->Panel().NumeroControles(), 0u);
  EXPECT_FALSE(hijos(w->raizSistemas).filter(QString::fromStdString(nombre)).isEmpty());

  // The next new ducted system has no free unit: those in use stay on offer.
  nuevo(w, "SIS_CD");
  EXPECT_EQ(items(w->Terminales), (QStringList{"Imp1", "Imp2", "ImpUsada"}));

  // A click on the system shows it; accepted without edits it changes nothing.
  auto muestra = [&] {
    QTreeWidgetItem* nodo = nullptr;
    for (int i = 0; i < w->raizSistemas->childCount(); ++i)
      if (w->raizSistemas->child(i)->text(0) == QString::fromStdString(nombre)) nodo = w->raizSistemas->child(i);
    clicaProyecto(w, nodo);
  };
  muestra();
  EXPECT_FALSE(w->nuevoElemento);
  EXPECT_EQ(w->sistemaActual, nombre);
  EXPECT_EQ(w->Controlador()->DameSeccion(), "SIS_MULTIZONA_CD");
  ASSERT_EQ(w->ListaTerminales->topLevelItemCount(), 2);
  EXPECT_EQ(w->ListaTerminales->topLevelItem(1)->text(1), "Dormitorio");
  EXPECT_EQ(qobject_cast<QComboBox*>(control(w, "Equipo"))->currentText(), "Split");
  std::map<std::string, std::string> valores;
  for (const char* k : {"Equipo", "tipoControl", "zonaControl", "vVentilacion", "multiplicador", "Nombre"})
    valores[k] = propiedad(cd, k);
  sumidero_->limpia();
  w->findChild<QPushButton*>("BitBtn7")->click();
  EXPECT_TRUE(sumidero_->mensajes.empty()) << ultimoMensaje();
  ASSERT_EQ(sistemas(), antes + 1);
  for (const auto& [k, v] : valores) EXPECT_EQ(propiedad(cd, k), v) << k;
  EXPECT_EQ(nombres(cd->ListaUnidadesTerminales()), (QStringList{"Imp2", "Imp1"}));
  EXPECT_EQ(nombres(&cd->DameListaZonas()), (QStringList{"Dormitorio", "Salon"}));

  // An edit is read back into the same system.
  muestra();
  elige(w, "zonaControl", "Dormitorio");
  w->findChild<QPushButton*>("BitBtn7")->click();
  EXPECT_EQ(sistemas(), antes + 1);
  EXPECT_EQ(propiedad(cd, "zonaControl"), "Dormitorio");
  EXPECT_EQ(propiedad(cd, "Equipo"), "Split");
}

TEST_F(EditorSistemas, HotWaterAndMixedSystemsTakeTheirListsInOrder) {
  instala(4, 0);
  ProgramaEscritorio programa(false);
  TFormVentanaSistemas* w = abre(programa);
  ASSERT_NE(w, nullptr);
  obra();
  auto* radiadores = bdUnidadesTerminales::DameInstancia(3);
  for (const char* n : {"U1", "U2", "U3"}) radiadores->AnadeHijo(new UT_AguaCaliente(n));
  bdEquipos::DameInstancia(3)->AnadeHijo(new EQ_Caldera("Caldera2"));

  // Hot water: the free demands and generators on offer; the demand check comes first.
  nuevo(w, "SIS_ACS");
  nombra(w, "ACS duchas");
  EXPECT_EQ(w->Controlador()->DameSeccion(), "SIS_ACS");
  EXPECT_FALSE(w->DamePanel("PanelDemandas")->isVisible());
  EXPECT_FALSE(w->DamePanel("PanelCalderas")->isVisible());
  EXPECT_FALSE(w->DamePanel("PanelSISMultizona")->isVisible());
  EXPECT_EQ(items(w->Demandas), (QStringList{"Cocina", "Duchas"}));
  EXPECT_EQ(items(w->Calderas), (QStringList{"Libre", "Caldera2"}));
  auto* tanque = qobject_cast<QComboBox*>(control(w, "EquipoAcumulador"));
  ASSERT_NE(tanque, nullptr);
  tanque->setCurrentIndex(tanque->findText("ninguno"));
  const int antes = sistemas();
  sumidero_->limpia();
  w->findChild<QPushButton*>("BitBtn7")->click();
  EXPECT_EQ(ultimoMensaje(), "El sistema debe tener al menos una demanda de ACS");
  pagina(w, "Demandas de ACS");
  w->Demandas->setCurrentIndex(w->Demandas->findText("Duchas"));
  clica(w, "Agregar");
  w->findChild<QPushButton*>("BitBtn7")->click();
  EXPECT_EQ(ultimoMensaje(), "El sistema debe tener al menos un equipo");
  EXPECT_EQ(sistemas(), antes);
  pagina(w, "Equipos");
  w->Calderas->setCurrentIndex(w->Calderas->findText("Libre"));
  clica(w, "AceptarCalder");
  sumidero_->limpia();
  w->findChild<QPushButton*>("BitBtn7")->click();
  EXPECT_TRUE(sumidero_->mensajes.empty()) << ultimoMensaje();
  ASSERT_EQ(sistemas(), antes + 1);
  SistemaBase* acs = ultimo();
  EXPECT_EQ(acs->DameTipo(), 85);
  EXPECT_EQ(nombres(acs->ListaDemandasACS()), QStringList{"Duchas"});
  EXPECT_EQ(acs->DameNumeroEquipos(), 1);
  EXPECT_EQ(acs->DameEquipo(0), "Libre");
  EXPECT_EQ(propiedad(acs, "EquipoAcumulador"), "ninguno");

  // Mixed: with no unit the unit message comes before the others; then the pairs give
  // the units in row order and each distinct zone once, sorted.
  nuevo(w, "SIS_Mixto");
  nombra(w, "Mixto");
  EXPECT_EQ(items(w->Terminales), (QStringList{"Radiador", "U1", "U2", "U3"}));
  EXPECT_EQ(items(w->Demandas), QStringList{"Cocina"});
  EXPECT_EQ(items(w->Calderas), QStringList{"Caldera2"});
  EXPECT_TRUE(w->DamePanel("PanelSistemaPie")->isVisible());
  elige(w, "zonaControl", "Salon");
  elige(w, "EquipoAcumulador", "ninguno");
  sumidero_->limpia();
  w->findChild<QPushButton*>("BitBtn7")->click();
  EXPECT_EQ(ultimoMensaje(), "El sistema debe tener al menos una unidad terminal");
  par(w, "U1", "Salon");
  par(w, "U2", "Bano");
  par(w, "U3", "Salon");
  w->Demandas->setCurrentIndex(0);
  w->AgregarClick();
  w->Calderas->setCurrentIndex(0);
  w->AceptarCalderClick();
  sumidero_->limpia();
  w->findChild<QPushButton*>("BitBtn7")->click();
  EXPECT_TRUE(sumidero_->mensajes.empty()) << ultimoMensaje();
  ASSERT_EQ(sistemas(), antes + 2);
  SistemaBase* mixto = ultimo();
  EXPECT_EQ(mixto->DameTipo(), 86);
  EXPECT_EQ(nombres(mixto->ListaUnidadesTerminales()), (QStringList{"U1", "U2", "U3"}));
  EXPECT_EQ(nombres(&mixto->DameListaZonas()), (QStringList{"Bano", "Salon"}));
  EXPECT_EQ(nombres(mixto->ListaDemandasACS()), QStringList{"Cocina"});
  ASSERT_EQ(mixto->DameNumeroEquipos(), 1);
  EXPECT_EQ(mixto->DameEquipo(0), "Caldera2");
  EXPECT_EQ(propiedad(mixto, "EquipoAcumulador"), "ninguno");

  // A single-zone system with its ventilation left empty is accepted; its tree node
  // shows no multizone block.
  nuevo(w, "SIS_Uni");
  nombra(w, "Split del baño");
  EXPECT_FALSE(w->DamePanel("PanelSISMultizona")->isVisible());
  EXPECT_FALSE(w->DamePanel("PanelDemandas")->isVisible());
  elige(w, "Zona", "Bano");
  elige(w, "equipo", "Split");
  qobject_cast<QLineEdit*>(control(w, "vVentilacion"))->clear();
  sumidero_->limpia();
  w->findChild<QPushButton*>("BitBtn7")->click();
  EXPECT_TRUE(sumidero_->mensajes.empty()) << ultimoMensaje();
  ASSERT_EQ(sistemas(), antes + 3);
  EXPECT_EQ(ultimo()->DameTipo(), 79);
  EXPECT_EQ(propiedad(ultimo(), "Zona"), "Bano");
}

// The demand and generator list boxes are sorted without regard to case, whatever order
// the names are added or stored in, and the system reads them back in that order: on
// creation and when an existing system is edited.
TEST_F(EditorSistemas, DemandAndGeneratorListsAreSortedWithoutRegardToCase) {
  instala(4, 0);
  ProgramaEscritorio programa(false);
  TFormVentanaSistemas* w = abre(programa);
  ASSERT_NE(w, nullptr);
  obra();
  bddemandaACS::DameInstancia(3)->AnadeHijo(new demandaACS("bano"));
  bddemandaACS::DameInstancia(3)->AnadeHijo(new demandaACS("aseo"));
  for (const char* n : {"caldera2", "Auxiliar", "Termo"}) bdEquipos::DameInstancia(3)->AnadeHijo(new EQ_Caldera(n));
  auto filas = [](QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
  };
  auto equipos = [](SistemaBase* sis) {
    QStringList r;
    for (int i = 0; i < sis->DameNumeroEquipos(); ++i) r << QString::fromStdString(sis->DameEquipo(i));
    return r;
  };
  // Chosen as a user does: the drop-down list walked with the keys, the button clicked.
  auto agrega = [&](QComboBox* combo, const char* boton, const QString& nombre) {
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = combo->findText(nombre); i > 0; --i) QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentText(), nombre);
    clica(w, boton);
  };
  auto acepta = [&] {
    sumidero_->limpia();
    QTest::mouseClick(w->findChild<QPushButton*>("BitBtn7"), Qt::LeftButton);
    EXPECT_TRUE(sumidero_->mensajes.empty()) << ultimoMensaje();
  };

  // A new hot-water system: added in neither alphabetical nor case order.
  nuevo(w, "SIS_ACS");
  nombra(w, "ACS");
  elige(w, "EquipoAcumulador", "ninguno");
  pagina(w, "Demandas de ACS");
  for (const char* n : {"Duchas", "bano", "Cocina"}) agrega(w->Demandas, "Agregar", n);
  pagina(w, "Equipos");
  for (const char* n : {"Libre", "caldera2", "Auxiliar"}) agrega(w->Calderas, "AceptarCalder", n);
  EXPECT_EQ(filas(w->ListaDemandas), (QStringList{"bano", "Cocina", "Duchas"}));
  EXPECT_EQ(filas(w->ListaCalderas), (QStringList{"Auxiliar", "caldera2", "Libre"}));
  const int antes = sistemas();
  acepta();
  ASSERT_EQ(sistemas(), antes + 1);
  SistemaBase* acs = ultimo();
  ASSERT_EQ(acs->DameTipo(), 85);
  EXPECT_EQ(nombres(acs->ListaDemandasACS()), (QStringList{"bano", "Cocina", "Duchas"}));
  EXPECT_EQ(equipos(acs), (QStringList{"Auxiliar", "caldera2", "Libre"}));

  // Its lists stored out of order: shown sorted, and read back so with what is added.
  *acs->ListaDemandasACS() = {"Duchas", "Cocina", "bano"};
  acs->BorraEquipos();
  for (const char* n : {"Libre", "caldera2", "Auxiliar"}) acs->AnadeEquipo(n);
  const QString nombre = QString::fromStdString(acs->DameNombre());
  QTreeWidgetItem* nodo = nullptr;
  for (int i = 0; i < w->raizSistemas->childCount(); ++i)
    if (w->raizSistemas->child(i)->text(0) == nombre) nodo = w->raizSistemas->child(i);
  ASSERT_NE(nodo, nullptr);
  w->tvProyecto->scrollToItem(nodo);
  QTest::mouseClick(w->tvProyecto->viewport(), Qt::LeftButton, {}, w->tvProyecto->visualItemRect(nodo).center());
  ASSERT_EQ(w->sistemaActual, nombre.toStdString());
  EXPECT_EQ(filas(w->ListaDemandas), (QStringList{"bano", "Cocina", "Duchas"}));
  EXPECT_EQ(filas(w->ListaCalderas), (QStringList{"Auxiliar", "caldera2", "Libre"}));
  pagina(w, "Demandas de ACS");
  agrega(w->Demandas, "Agregar", "aseo");
  pagina(w, "Equipos");
  agrega(w->Calderas, "AceptarCalder", "Termo");
  acepta();
  EXPECT_EQ(sistemas(), antes + 1);
  EXPECT_EQ(nombres(acs->ListaDemandasACS()), (QStringList{"aseo", "bano", "Cocina", "Duchas"}));
  EXPECT_EQ(equipos(acs), (QStringList{"Auxiliar", "caldera2", "Libre", "Termo"}));
}

TEST_F(EditorSistemas, FieldChecksPagesAndTheCurveFormula) {
  instala(4, 0);
  ProgramaEscritorio programa(false);
  TFormVentanaSistemas* w = abre(programa);
  ASSERT_NE(w, nullptr);
  obra();
  ConfiguracionRegional::PonSeparadorDecimal(',');
  nuevo(w, "SIS_Uni");
  auto* campo = qobject_cast<QLineEdit*>(control(w, "vVentilacion"));
  ASSERT_NE(campo, nullptr);
  campo->setText("  12,5");
  sumidero_->limpia();
  w->btnAceptarClick();
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_EQ(campo->text(), "   12,50");
  EXPECT_EQ(campo->palette().color(QPalette::Text), QColor(Qt::black));
  for (const char* malo : {"abc", "1000000,5"}) {
    campo->setText(malo);
    sumidero_->limpia();
    w->btnAceptarClick();
    ASSERT_EQ(sumidero_->mensajes.size(), 1u) << malo;
    EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error en el rango de una variable");
    EXPECT_EQ(sumidero_->mensajes[0].texto,
              "El valor de la variable no está comprendido\nentre     0,00 y 1000000,00, o no es un "
              "número válido");
    EXPECT_EQ(campo->text(), malo);
    EXPECT_EQ(campo->palette().color(QPalette::Text), QColor(Qt::red));
  }
  // The system's accept checks the fields first: a faulty one is told, nothing stored.
  const int antes = bdSistemaBase::DameInstancia(3)->NumeroHijos();
  sumidero_->limpia();
  w->findChild<QPushButton*>("BitBtn7")->click();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error en el rango de una variable");
  EXPECT_EQ(bdSistemaBase::DameInstancia(3)->NumeroHijos(), antes);
  ConfiguracionRegional::PonSeparadorDecimal('.');

  // A mixed system's pages bring their side panel forward.
  nuevo(w, "SIS_Mixto");
  auto* paginas = qobject_cast<QTabWidget*>(w->Panel().Controles()[0].control);
  ASSERT_NE(paginas, nullptr);
  struct Caso {
    const char* titulo;
    bool multizona, demandas, calderas;
  };
  for (const Caso& c : {Caso{"Demandas de ACS", false, true, false}, Caso{"Equipos", false, false, true},
                        Caso{"Unidades Terminales", true, false, false},
                        Caso{"Propiedades Básicas", false, false, false}}) {
    int i = 0;
    while (i < paginas->count() && paginas->tabText(i) != c.titulo) ++i;
    ASSERT_LT(i, paginas->count()) << c.titulo;
    paginas->setCurrentIndex(i);
    EXPECT_EQ(w->DamePanel("PanelSISMultizona")->isVisible(), c.multizona) << c.titulo;
    EXPECT_EQ(w->DamePanel("PanelDemandas")->isVisible(), c.demandas) << c.titulo;
    EXPECT_EQ(w->DamePanel("PanelCalderas")->isVisible(), c.calderas) << c.titulo;
  }

  using T = std::vector<std::vector<std::string>>;
  EXPECT_EQ(vistaGeneral::EscribeFormulaCurva(T{{"1.2", "0"}, {"0.5", "1"}, {"-0.3", "2"}}),
            "1.2 + 0.5 VI1 - 0.3 VI1²");
  EXPECT_EQ(vistaGeneral::EscribeFormulaCurva(T{{"2", "10", "0.5"}, {"1", "3", "0"}}),
            "2 VI1^10 VI2^0.5 + 1 VI1³");
  EXPECT_EQ(vistaGeneral::EscribeFormulaCurva(T{}), "");
  // Input in proportion to the part load: the constant 0 left out, its empty cell too.
  EXPECT_EQ(vistaGeneral::EscribeFormulaCurva(T{{"0", ""}, {"1", "1"}}), "1 VI1");
  EXPECT_EQ(vistaGeneral::EscribeFormulaCurva(T{{"1", ""}}), "1");
  EXPECT_EQ(vistaGeneral::EscribeFormulaCurva(T{{"0", "0"}}), "0");
}

// What the user sees of a system panel: one side list at a time, over the body of its
// page and clear of any "Aceptar"; the generator picked in "Equipo" counts; a terminal
// unit in use still serves another zone (through a copy); a right click on the tree to
// import leaves the half-filled panel as it was.
TEST_F(EditorSistemas, OneSideListAtATimeAndWhatIsChosenCounts) {
  instala(4, 0);
  ProgramaEscritorio programa(false);
  TFormVentanaSistemas* w = abre(programa);
  ASSERT_NE(w, nullptr);
  obra();
  bdEquipos::DameInstancia(3)->AnadeHijo(new EQ_Caldera("Caldera2"));
  auto* unidades = bdUnidadesTerminales::DameInstancia(3);
  w->CompletarSistemasReferencia->setCurrentIndex(1);
  QFrame* multizona = w->DamePanel("PanelSISMultizona");
  QFrame* calderas = w->DamePanel("PanelCalderas");
  QFrame* pie = w->DamePanel("PanelSistemaPie");
  auto visibles = [w] {
    QStringList v;
    for (const char* p : {"PanelSISMultizona", "PanelDemandas", "PanelCalderas"})
      if (w->DamePanel(p)->isVisible()) v << p;
    return v;
  };
  auto pagina = [w](const QString& titulo) { EditorSistemas::pagina(w, titulo); };
  // The widget a user's click at the left quarter of that button reaches.
  auto alcanza = [w](QWidget* boton) {
    return w->childAt(boton->mapTo(w, QPoint(boton->width() / 4, boton->height() / 2))) == boton;
  };
  auto clica = [w](const char* boton) { EditorSistemas::clica(w, boton); };

  nuevo(w, "SIS_Cal");
  nombra(w, "Radiadores planta baja");
  EXPECT_EQ(visibles(), QStringList{}) << "the basic page shows no side list";
  pagina("Unidades Terminales");
  EXPECT_EQ(visibles(), QStringList{"PanelSISMultizona"});
  EXPECT_FALSE(multizona->geometry().intersects(pie->geometry()));
  pagina("Equipos");
  EXPECT_EQ(visibles(), QStringList{"PanelCalderas"});
  EXPECT_FALSE(calderas->geometry().intersects(pie->geometry()));
  EXPECT_TRUE(alcanza(w->findChild<QPushButton*>("BitBtn7")));

  // The boiler chosen in "Equipo" is the system's generator; the list adds others.
  pagina("Propiedades Básicas");
  elige(w, "Equipo", "Libre");
  elige(w, "zonaControl", "Salon");
  elige(w, "EquipoAcumulador", "ninguno");
  pagina("Unidades Terminales");
  par(w, "Radiador", "Salon");
  const int antes = sistemas();
  sumidero_->limpia();
  clica("BitBtn7");
  EXPECT_TRUE(sumidero_->mensajes.empty()) << ultimoMensaje();
  ASSERT_EQ(sistemas(), antes + 1);
  SistemaBase* primero = ultimo();
  ASSERT_EQ(primero->DameNumeroEquipos(), 1);
  EXPECT_EQ(primero->DameEquipo(0), "Libre");
  EXPECT_EQ(visibles(), QStringList{});

  // The radiator in use is still offered; two more zones get copies of their own and
  // the first zone keeps its unit.
  nuevo(w, "SIS_Cal");
  nombra(w, "Radiadores planta alta");
  pagina("Unidades Terminales");
  EXPECT_EQ(items(w->Terminales), QStringList{"Radiador"});
  par(w, "Radiador", "Bano");
  par(w, "Radiador", "Dormitorio");
  sumidero_->limpia();
  par(w, "Radiador", "Dormitorio");
  EXPECT_EQ(ultimoMensaje(), "Ya existe ese terminal");
  EXPECT_EQ(w->ListaTerminales->topLevelItemCount(), 2);
  pagina("Propiedades Básicas");
  elige(w, "Equipo", "Caldera2");
  elige(w, "zonaControl", "Bano");
  elige(w, "EquipoAcumulador", "ninguno");
  const int unidadesAntes = unidades->NumeroHijos();
  sumidero_->limpia();
  clica("BitBtn7");
  EXPECT_TRUE(sumidero_->mensajes.empty()) << ultimoMensaje();
  ASSERT_EQ(sistemas(), antes + 2);
  SistemaBase* segundo = ultimo();
  EXPECT_EQ(unidades->NumeroHijos(), unidadesAntes + 2);
  ASSERT_EQ(segundo->DameNumeroUnidadesTerminales(), 2);
  EXPECT_EQ(nombres(&segundo->DameListaZonas()), (QStringList{"Bano", "Dormitorio"}));
  std::set<std::string> distintas;
  for (int i = 0; i < 2; ++i) {
    const std::string u = segundo->DameUnidadTerminal(i);
    EXPECT_NE(u, "Radiador");
    distintas.insert(u);
    ASSERT_NE(SistemaBase::UnidadDelProyecto(u), nullptr) << u;
  }
  EXPECT_EQ(distintas.size(), 2u);
  EXPECT_EQ(SistemaBase::UnidadDelProyecto(segundo->DameUnidadTerminal(0))->DameZona(), "Bano");
  EXPECT_EQ(SistemaBase::UnidadDelProyecto("Radiador")->DameZona(), "Salon");

  // A half-filled system; the import is reached by a right click on "Equipos".
  nuevo(w, "SIS_Cal");
  auto* impulsion = qobject_cast<QLineEdit*>(control(w, "tImpulsion"));
  ASSERT_NE(impulsion, nullptr);
  impulsion->selectAll();
  QTest::keyClicks(impulsion, "65");
  pagina("Unidades Terminales");
  w->tvProyecto->scrollToItem(w->raizEquipos);
  QTest::mouseClick(w->tvProyecto->viewport(), Qt::RightButton, {},
                    w->tvProyecto->visualItemRect(w->raizEquipos).center());
  ASSERT_TRUE(w->MenuEquiposPR->isVisible());
  QAction* importa = w->ImportarEquipo->actions().at(0)->menu()->actions().at(0);
  w->MenuEquiposPR->hide();
  const int equipos = bdEquipos::DameInstancia(3)->NumeroHijos();
  importa->trigger();
  EXPECT_EQ(bdEquipos::DameInstancia(3)->NumeroHijos(), equipos + 1);
  EXPECT_EQ(w->Controlador()->DameSeccion(), "SIS_CAL_MULTIZONA_AGUA");
  ASSERT_EQ(control(w, "tImpulsion"), impulsion);
  EXPECT_EQ(impulsion->text(), "65");
  EXPECT_TRUE(pie->isVisible());
  EXPECT_EQ(visibles(), QStringList{"PanelSISMultizona"});

  // The list of the page on show goes with the panel: the element shown next is whole.
  QTreeWidgetItem* libre = nullptr;
  for (int i = 0; i < w->raizEquipos->childCount(); ++i)
    for (int j = 0; j < w->raizEquipos->child(i)->childCount(); ++j)
      if (w->raizEquipos->child(i)->child(j)->text(0) == "Caldera2") libre = w->raizEquipos->child(i)->child(j);
  ASSERT_NE(libre, nullptr);
  w->raizEquipos->setExpanded(true);
  libre->parent()->setExpanded(true);
  w->tvProyecto->scrollToItem(libre);
  QTest::mouseClick(w->tvProyecto->viewport(), Qt::LeftButton, {}, w->tvProyecto->visualItemRect(libre).center());
  ASSERT_TRUE(w->DamePanel("PanelEQ_Caldera")->isVisible());
  EXPECT_EQ(visibles(), QStringList{});
  EXPECT_TRUE(alcanza(w->findChild<QPushButton*>("Cal_Aceptar"))) << "the boiler's \"Aceptar\" is covered";
}

}  // namespace
