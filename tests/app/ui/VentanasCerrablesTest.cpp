// The main window's MDI children closed the way desktop windows close (their title
// bar's close button) and brought back by their toolbar command: they come
// back whole, with the project's values.
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <filesystem>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <memory>
#include <string>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "EjemploEnVentana.h"
#include "app/CodigosResultados.h"
#include "app/ui/FabricaResultadosQt.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResultadosTarvo.h"
#include "results/ui/TforResEdificioTarvo.h"
#include "site/Descripcion.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/TforVentanaDescripcion.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"

namespace {

// Clicks the close button that the style draws in the frame's title bar.
void pulsaCerrar(QMdiSubWindow* marco) {
  QStyleOptionTitleBar opcion;
  opcion.initFrom(marco);
  opcion.subControls = QStyle::SC_All;
  opcion.titleBarFlags = marco->windowFlags();
  opcion.titleBarState = int(marco->windowState());
  opcion.text = marco->windowTitle();
  const int alto = marco->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opcion, marco);
  opcion.rect = QRect(0, 0, marco->width(), alto);
  const QRect boton =
      marco->style()->subControlRect(QStyle::CC_TitleBar, &opcion, QStyle::SC_TitleBarCloseButton, marco);
  ASSERT_TRUE(boton.isValid()) << "no close button in the title bar of " << marco->objectName().toStdString();
  // The pointer comes over the button first: the frame presses what it hovers.
  QMouseEvent encima(QEvent::MouseMove, boton.center(), marco->mapToGlobal(boton.center()), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(marco, &encima);
  QTest::mouseClick(marco, Qt::LeftButton, Qt::NoModifier, boton.center());
}

class VentanasCerrablesTest : public EntornoPrograma {
 protected:
  void abre(TforVentanaPrincipal& v) {
    ASSERT_TRUE(v.FormCreate());
    v.resize(1000, 750);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // Keys and clicks go to the active window, as a user's do.
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.Programa().CargaProyecto(dir_ + "obra/vivienda.cte");
    ASSERT_EQ(v.Programa().rutaProyecto, dir_ + "obra/vivienda.cte");
  }
  QMdiArea* area(TforVentanaPrincipal& v) { return v.findChild<QMdiArea*>("mdiArea"); }
  void pulsa(TforVentanaPrincipal& v, const char* boton) {
    QToolButton* b = v.Boton(boton);
    ASSERT_NE(b, nullptr) << boton;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }
};

TEST_F(VentanasCerrablesTest, DescripcionVuelveEnteraTrasCerrarla) {
  instala(0, 0);
  copiaEjemplo();
  TforVentanaPrincipal v;
  VaciaModelo<ProgramaPrincipal> vacia{v.Programa()};
  abre(v);
  auto* marco = v.findChild<QMdiSubWindow*>("subVentanaDescripcion");
  ASSERT_NE(marco, nullptr);
  TforVentanaDescripcion* forma = TforVentanaDescripcion::Instancia();
  ASSERT_NE(forma, nullptr);
  auto* localidad = forma->findChild<QLineEdit*>("edLocalidad");
  ASSERT_NE(localidad, nullptr);

  // Closed by its button, again after the project and after "Nuevo".
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    pulsa(v, "btnComparar");
    ASSERT_TRUE(marco->isVisible());
    ASSERT_TRUE(forma->isVisible()) << "the frame came back empty";
    EXPECT_TRUE(localidad->isVisible());
    if (vuelta < 2) EXPECT_EQ(localidad->text().toStdString(), "Madrid");
    if (vuelta == 0) {
      pulsaCerrar(marco);
    } else {
      area(v)->setActiveSubWindow(marco);
      pulsaCerrar(marco);
    }
    QApplication::processEvents();
    EXPECT_FALSE(marco->isVisible()) << "not closed";
    if (vuelta == 1) {
      pulsa(v, "btnNuevo");
      // "Nuevo" shows the description of the new project itself.
      EXPECT_TRUE(forma->isVisible());
      EXPECT_TRUE(localidad->text().isEmpty()) << localidad->text().toStdString();
      area(v)->setActiveSubWindow(marco);
      pulsaCerrar(marco);
      QApplication::processEvents();
    }
  }
}

// The climate's locality chosen in "Descripción" takes the typed locality and community
// with it while they named the one it replaces; accepted, the report's place is the new one.
TEST_F(VentanasCerrablesTest, LaLocalidadSigueAlClima) {
  instala(0, 0);
  copiaEjemplo();
  TforVentanaPrincipal v;
  VaciaModelo<ProgramaPrincipal> vacia{v.Programa()};
  abre(v);
  pulsa(v, "btnComparar");
  TforVentanaDescripcion* forma = TforVentanaDescripcion::Instancia();
  ASSERT_TRUE(forma && forma->isVisible());
  auto elige = [](QComboBox* combo, const char* texto) {
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(texto);
    ASSERT_GE(i, 0) << texto;
    combo->showPopup();
    QAbstractItemView* lista = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista->window()));
    lista->scrollTo(lista->model()->index(i, 0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(i, 0)).center());
    QApplication::processEvents();
    ASSERT_EQ(combo->currentText(), texto);
  };
  // The zone first, then its locality, as the window lists them.
  elige(forma->findChild<QComboBox*>("cbZonas"), "E1");
  elige(forma->findChild<QComboBox*>("CBLocalidad"), "Burgos");
  EXPECT_EQ(forma->findChild<QLineEdit*>("edLocalidad")->text(), "Burgos");
  EXPECT_EQ(forma->findChild<QLineEdit*>("edComunidad")->text(), QString::fromUtf8("Castilla y León"));
  QTest::mouseClick(forma->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
  QApplication::processEvents();
  ListaCadenas datos;
  v.Programa().descripcion->ListaDatos(datos);
  EXPECT_EQ(datos.at(1), "Burgos, zona clim\xE1tica E1");
  EXPECT_EQ(datos.at(7), "Castilla y Le\xF3n");
}

TEST_F(VentanasCerrablesTest, OpcionesSeCierraYVuelve) {
  instala(0, 0);
  copiaEjemplo();
  TforVentanaPrincipal v;
  VaciaModelo<ProgramaPrincipal> vacia{v.Programa()};
  abre(v);
  pulsa(v, "btnOpciones");
  auto* marco = v.findChild<QMdiSubWindow*>("forVentanaOpciones_marco");
  ASSERT_NE(marco, nullptr);
  ASSERT_TRUE(marco->isVisible());
  pulsaCerrar(marco);
  QApplication::processEvents();
  EXPECT_FALSE(marco->isVisible()) << "\"Opciones\" cannot be closed by its button";
  pulsa(v, "btnOpciones");
  EXPECT_TRUE(marco->isVisible() && marco->widget()->isVisible());
  area(v)->setActiveSubWindow(marco);
  pulsaCerrar(marco);
  QApplication::processEvents();
  EXPECT_FALSE(marco->isVisible()) << "\"Opciones\" cannot be closed a second time";
  // Escape, typed in one of its fields, closes it too.
  pulsa(v, "btnOpciones");
  ASSERT_TRUE(marco->isVisible());
  auto* campo = marco->widget()->findChild<QLineEdit*>("edtAlto");
  ASSERT_TRUE(campo && campo->isVisible());
  QTest::mouseClick(campo, Qt::LeftButton);
  ASSERT_TRUE(marco->isVisible());
  QTest::keyClick(campo, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(marco->isVisible()) << "Escape does not close \"Opciones\"";
}

// "Resultado Edificio" is a child of the main window, closed and brought back from the
// results tree; a space of the tree shows its row; "Nuevo" takes the tree away silently.
TEST_F(VentanasCerrablesTest, ResultadosEnLaVentanaPrincipal) {
  instala(0, 0);
  copiaEjemplo();
  TforVentanaPrincipal v;
  VaciaModelo<ProgramaPrincipal> vacia{v.Programa()};
  FabricaResultadosQt fabrica;
  auto* arbol = v.findChild<QTreeWidget*>("tvResultadosTarvo");
  ASSERT_NE(arbol, nullptr);
  fabrica.PonArbol(arbol);
  fabrica.PonArea(area(v));
  subsistemas::PonFabricaResultados(&fabrica);
  abre(v);
  ProgramaPrincipal& p = v.Programa();
  ASSERT_TRUE(CargaResultadosEjemplo(p, dir_));
  pulsa(v, "btnResultados");

  TforResEdificioTarvo* edificio = nullptr;
  for (auto* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TforResEdificioTarvo*>(w); f && f->isVisible()) edificio = f;
  ASSERT_NE(edificio, nullptr) << "no building results shown";
  EXPECT_EQ(edificio->window(), &v) << "a window of its own over the main window";
  auto* marco = qobject_cast<QMdiSubWindow*>(edificio->parentWidget());
  ASSERT_NE(marco, nullptr);
  EXPECT_TRUE(marco->isMaximized());
  EXPECT_TRUE(v.Boton("btnNuevo")->isVisible()) << "the toolbar is covered";

  auto clic = [&](QTreeWidgetItem* nodo) {
    ASSERT_NE(nodo, nullptr);
    arbol->scrollToItem(nodo);
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(nodo).center());
    QApplication::processEvents();
  };
  pulsaCerrar(marco);
  QApplication::processEvents();
  EXPECT_FALSE(marco->isVisible());
  ASSERT_EQ(arbol->topLevelItemCount(), 1);
  QTreeWidgetItem* raiz = arbol->topLevelItem(0);
  ASSERT_GT(raiz->childCount(), 0);
  QTreeWidgetItem* planta = raiz->child(0);
  ASSERT_GT(planta->childCount(), 1);
  QTreeWidgetItem* espacio = planta->child(1);
  clic(espacio);
  EXPECT_TRUE(marco->isVisible() && edificio->isVisible()) << "a space of the tree shows nothing";
  EXPECT_EQ(edificio->pcEdificio->currentWidget(), edificio->tsZonas);
  ASSERT_GE(edificio->sgEspacios->currentRow(), 0);
  EXPECT_EQ(edificio->sgEspacios->item(edificio->sgEspacios->currentRow(), 0)->text().trimmed(),
            espacio->text(0).trimmed());
  pulsaCerrar(marco);
  QApplication::processEvents();
  clic(raiz);
  EXPECT_TRUE(marco->isVisible()) << "the building's node does not bring it back";

  sumidero_->limpia();
  pulsa(v, "btnNuevo");
  EXPECT_TRUE(arbol->topLevelItemCount() == 0 || !arbol->isVisible()) << "the last project's results stay";
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << "unasked: " << m.texto;
  subsistemas::PonFabricaResultados(nullptr);
}

// The building's label says the verdict of the calculation the program holds, not one of
// its own from the demands: a record that says NO CUMPLE of a house whose demands and run
// log both pass reads NO CUMPLE, and CUMPLE once the record says so.
TEST_F(VentanasCerrablesTest, LaEtiquetaDiceElVeredictoDelRegistro) {
  instala(0, 0);
  copiaEjemplo();
  TforVentanaPrincipal v;
  VaciaModelo<ProgramaPrincipal> vacia{v.Programa()};
  FabricaResultadosQt fabrica;
  fabrica.PonArbol(v.findChild<QTreeWidget*>("tvResultadosTarvo"));
  fabrica.PonArea(area(v));
  subsistemas::PonFabricaResultados(&fabrica);
  abre(v);
  ProgramaPrincipal& p = v.Programa();
  ASSERT_TRUE(CargaResultadosEjemplo(p, dir_));
  ASSERT_TRUE(p.DameResultadosTarvo()->DameResEdificio()->CalculaCumple());
  auto etiqueta = [&] {
    pulsa(v, "btnResultados");
    for (auto* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TforResEdificioTarvo*>(w); f && f->isVisible()) return f->lbCumple->text().toStdString();
    return std::string("(no building results shown)");
  };
  ASSERT_EQ(etiqueta(), "CUMPLE");
  for (const char* veredicto : {"NO CUMPLE", "CUMPLE"}) {
    p.AnotaRegistro("VEREDICTO", veredicto);
    EXPECT_EQ(etiqueta(), veredicto);
  }
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << "unasked: " << m.texto;
  subsistemas::PonFabricaResultados(nullptr);
}

// Leaving the program with a project open, "Opciones" on its thermal bridges and another
// window in front of it (the closing takes that window away and so brings "Opciones"
// forward): after the question to leave, no other box.
struct Salida {
  int edicion;
  const char* delante;  // the toolbar command of the window in front
};
void PrintTo(const Salida& s, std::ostream* os) { *os << "edición " << s.edicion << ", delante " << s.delante; }
class SalidaSinAvisosTest : public VentanasCerrablesTest, public ::testing::WithParamInterface<Salida> {};

TEST_P(SalidaSinAvisosTest, ConOpcionesEnLosPuentes) {
  const Salida salida = GetParam();
  instala(salida.edicion, 0);
  copiaEjemplo();
  // The program as main() makes it; the closing clears the model, as the program's does.
  auto programa = std::make_unique<ProgramaEscritorio>(false);
  TforVentanaPrincipal* v = &programa->Ventana();
  abre(*v);
  pulsa(*v, "btnComparar");
  pulsa(*v, "btnOpciones");
  auto* marco = v->findChild<QMdiSubWindow*>("forVentanaOpciones_marco");
  ASSERT_TRUE(marco && marco->isVisible());
  auto* paginas = marco->widget()->findChild<QTabWidget*>("pcConstruccion");
  auto* pagina = marco->widget()->findChild<QWidget*>("tsPuentesTermicos");
  ASSERT_TRUE(paginas && pagina);
  paginas->setCurrentWidget(pagina);
  if (std::string(salida.delante) == "btnResultados") ASSERT_TRUE(CargaResultadosEjemplo(v->Programa(), dir_));
  pulsa(*v, salida.delante);
  ASSERT_NE(area(*v)->activeSubWindow(), nullptr);
  ASSERT_NE(area(*v)->activeSubWindow(), marco);
  sumidero_->limpia();
  EXPECT_TRUE(v->close());
  QApplication::processEvents();
  programa.reset();
  QApplication::processEvents();
  ASSERT_GE(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes.front().texto.find("salir"), std::string::npos) << sumidero_->mensajes.front().texto;
  for (size_t i = 1; i < sumidero_->mensajes.size(); ++i) ADD_FAILURE() << "on exit: " << sumidero_->mensajes[i].texto;
}

INSTANTIATE_TEST_SUITE_P(Ediciones, SalidaSinAvisosTest,
                         ::testing::Values(Salida{0, "btnResultados"}, Salida{0, "btn3D"}, Salida{4, "btn3D"},
                                           Salida{4, "btnSistema"}),
                         [](const ::testing::TestParamInfo<Salida>& i) {
                           return "edicion" + std::to_string(i.param.edicion) + "_" + i.param.delante;
                         });

}  // namespace
