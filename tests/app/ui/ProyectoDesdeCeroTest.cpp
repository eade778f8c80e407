// A consultant's first project, by keystrokes and clicks on the program's own main window
// (ProgramaEscritorio, as main() starts it) over a delivered installation with the built
// engine and generator: "Nuevo" and the locality, "Geometría", a floor whose two spaces
// share a side, "Crear Muros", a window, the roofs, "Guardar" and "Calcular" to a verdict.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaCopiar.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Cambios.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "library/GestorBD.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Ventana.h"
#include "results/ResultadosTarvo.h"

namespace fs = std::filesystem;

namespace {

std::string leeTodo(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class ProyectoDesdeCero : public EntornoPrograma {
 protected:
  // The delivered installation with the built programs beside config.ini, as the main
  // job's scratch installation.
  void instalaEntrega() {
    fs::copy(SUITE_DATA_DIR, dir_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* f : {"Tablas(Plox).dat", "defectos.inp"})
      fs::copy_file(fs::path(SUITE_DATA_DIR) / f, dir_ + "librerias/" + f, fs::copy_options::overwrite_existing);
    std::string ini = leeTodo(dir_ + "config.ini");
    ini = std::regex_replace(ini, std::regex("EXE = [^\r\n]*"), "EXE = \"\"");
    ini = std::regex_replace(ini, std::regex("EDICION = [0-9]+"), "EDICION = 0");
    std::ofstream(dir_ + "config.ini", std::ios::binary) << ini;
#if defined(ZEMBRA_EXE) && defined(FALMET_EXE)
    fs::copy_file(ZEMBRA_EXE, dir_ + "Zembra");
    fs::copy_file(FALMET_EXE, dir_ + "Falmet");
#else
    ADD_FAILURE() << "the engine and the generator are not built";
#endif
    Directorios::PonDirectorioPrograma(dir_);
    Directorios::AplicaEdicionIdioma();
  }

  // The plan point (metres) in the editor's picture.
  static QPoint px(const TforVentanaPoligono& e, double x, double y) {
    const double paso = 10.0 * e.zoom / e.tamRejilla;
    return QPoint(int(std::lround(e.origenX * e.zoom + x * paso)), int(std::lround(e.origenY * e.zoom - y * paso)));
  }
  static void clic(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w, b, {}, p); }
  static void arrastra(QWidget* w, QPoint a, QPoint b) {
    QTest::mousePress(w, Qt::LeftButton, {}, a);
    QMouseEvent mueve(QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &mueve);
    QTest::mouseRelease(w, Qt::LeftButton, {}, b);
  }
  // A file dialog given that file's path, as typed into its name field.
  static void daNombre(QFileDialog* d, const std::string& ruta) {
    d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(ruta));
    if (auto* lista = d->findChild<QListView*>("listView")) lista->selectionModel()->clear();
    QTest::keyClick(d->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
  }
  // The entry of that caption of the popup menu open now, chosen with the pointer.
  static bool eligeEnMenu(const QString& titulo) {
    QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 3000);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    for (QAction* a : menu->actions())
      if (a->text() == titulo && a->isEnabled() && a->isVisible()) {
        const QPoint centro = menu->actionGeometry(a).center();
        QTest::mouseMove(menu, centro);
        QTest::mouseClick(menu, Qt::LeftButton, {}, centro);
        // A submenu opens under the pointer: the next choice is made in it.
        if (a->menu()) return QTest::qWaitFor([a] { return QApplication::activePopupWidget() == a->menu(); }, 3000);
        QApplication::processEvents();
        return true;
      }
    return false;
  }
};

TEST_F(ProyectoDesdeCero, DeNuevoAUnProyectoGuardadoQueCalculaConSuParticionInterior) {
  instalaEntrega();
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  QApplication::processEvents();
  const std::string ruta = dir_ + "datos/casa.cte";

  // Every modal window is answered as the consultant would: the new-floor dialog accepted,
  // the save dialog given the file's name; any other is recorded and closed.
  std::vector<std::string> otras;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return;
    if (auto* d = qobject_cast<QFileDialog*>(m)) {
      daNombre(d, ruta);
      return;
    }
    if (m->objectName() == "forVentanaPlanta") {
      QTest::mouseClick(m->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
      return;
    }
    otras.push_back(m->objectName().toStdString() + " \"" + m->windowTitle().toStdString() + "\"");
    m->close();
  });
  responde.start(20);

  // "Nuevo", and Burgos typed into the locality list of the description window.
  QTest::mouseClick(v.Boton("btnNuevo"), Qt::LeftButton);
  QApplication::processEvents();
  // The new project's library holds the defaults' constructions and opening.
  ASSERT_NE(v.Programa().gestorBD->DameCerramientos()->BuscaPorNombre("F02 Fachada SATE y ladrillo"), nullptr);
  ASSERT_NE(v.Programa().gestorBD->DameHuecos()->BuscaPorNombre("Bajo emisivo argon con marco PVC"), nullptr);
  auto* localidad = v.findChild<QComboBox*>("CBLocalidad");
  ASSERT_NE(localidad, nullptr);
  ASSERT_TRUE(localidad->isVisible());
  localidad->setFocus();
  QTest::keyClicks(localidad, "Burgos");
  ASSERT_EQ(localidad->currentText(), "Burgos");
  auto* aceptar = localidad->window()->findChild<QPushButton*>("btnAceptar");
  for (QPushButton* b : v.findChildren<QPushButton*>("btnAceptar"))
    if (b->isVisible() && b->parentWidget() == localidad->parentWidget()) aceptar = b;
  ASSERT_NE(aceptar, nullptr);
  QTest::mouseClick(aceptar, Qt::LeftButton);
  QApplication::processEvents();
  std::string localidadEdificio;
  v.Programa().edificio->DamePropiedad("Localidad", localidadEdificio);
  EXPECT_EQ(localidadEdificio, "Burgos");

  // "Geometría": the plan editor, a floor 10 x 5 m drawn with the rectangle.
  QTest::mouseClick(v.Boton("btnGeometria"), Qt::LeftButton);
  QApplication::processEvents();
  auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(v.AreaMdi()->activeSubWindow()->widget(), editor);
  QTest::mouseClick(editor->btnCrearPlanta, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_FALSE(editor->plantaActual.empty());
  QTest::mouseClick(editor->btnRectangulo, Qt::LeftButton);
  arrastra(editor->Imagen, px(*editor, 0, 0), px(*editor, 10, 5));

  // Two spaces side by side with the polyline, the right button starting the second.
  QTest::mouseClick(editor->btnCrearEspacio, Qt::LeftButton);
  for (auto [x, y] : {std::pair{0, 0}, {5, 0}, {5, 5}, {0, 5}}) clic(editor->Imagen, px(*editor, x, y));
  const std::string primero = editor->espacioActual;
  clic(editor->Imagen, px(*editor, 7, 2), Qt::RightButton);
  for (auto [x, y] : {std::pair{5, 0}, {10, 0}, {10, 5}, {5, 5}}) clic(editor->Imagen, px(*editor, x, y));
  const std::string segundo = editor->espacioActual;
  QTest::mouseClick(editor->btnCrearEspacio, Qt::LeftButton);
  ASSERT_NE(primero, segundo);
  ObjetoBase* planta = v.Programa().edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_NE(planta, nullptr);
  auto* a = dynamic_cast<Espacio*>(planta->BuscaPorNombre(primero));
  auto* b = dynamic_cast<Espacio*>(planta->BuscaPorNombre(segundo));
  ASSERT_TRUE(a && b);

  // "Crear Muros": the outline's walls, one interior wall on the shared side, the ground
  // floors, each with the new project's constructions.
  sumidero_->limpia();
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  int interiores = 0;
  for (Espacio* e : {a, b})
    for (int i = 0; i < e->NumeroHijos(); ++i) {
      auto* m = dynamic_cast<Muro*>(e->DameHijo(i));
      if (!m) continue;
      EXPECT_FALSE(Espacio::SinConstruccion(*m)) << m->DameNombre();
      std::string vecino;
      if (m->DameTipo() == 5 && !m->EsSuelo() && !m->EsTecho()) {
        ++interiores;
        m->DamePropiedad("Vecino", vecino);
        EXPECT_EQ(vecino, e == a ? segundo : primero);
      }
    }
  EXPECT_EQ(interiores, 1);
  EXPECT_EQ(cuenta("no tienen construcci"), 0);

  // A window dragged along the south side of the current space, the second.
  ASSERT_EQ(editor->espacioActual, segundo);
  QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
  ASSERT_TRUE(editor->btnVentana->isChecked());
  arrastra(editor->Imagen, px(*editor, 6, 0), px(*editor, 7.5, 0));
  int ventanas = 0;
  for (int i = 0; i < b->NumeroHijos(); ++i)
    for (int j = 0; j < b->DameHijo(i)->NumeroHijos(); ++j) ventanas += dynamic_cast<Ventana*>(b->DameHijo(i)->DameHijo(j)) != nullptr;
  EXPECT_EQ(ventanas, 1);
  // The roofs from each space's menu, the second one reached by its own right click.
  for (Espacio* e : {b, a}) {
    const double cx = e == a ? 2.5 : 7.5;
    clic(editor->Imagen, px(*editor, cx, 2.5), Qt::RightButton);
    EXPECT_EQ(editor->espacioActual, e->DameNombre());
    ASSERT_TRUE(eligeEnMenu(QString::fromUtf8("Definici\xC3\xB3n techo")));
    ASSERT_TRUE(eligeEnMenu("Exterior"));
    Muro* techo = e->DameTecho();
    ASSERT_NE(techo, nullptr);
    EXPECT_EQ(techo->DameTipo(), 3);
    EXPECT_FALSE(Espacio::SinConstruccion(*techo));
  }

  // "Guardar" of the new project asks for its file once; the file holds the partition.
  QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
  QApplication::processEvents();
  ASSERT_TRUE(fs::exists(ruta));
  const std::string guardado = leeTodo(ruta);
  EXPECT_NE(guardado.find("= INTERIOR-WALL"), std::string::npos);
  EXPECT_NE(guardado.find("= WINDOW"), std::string::npos);
  EXPECT_NE(guardado.find("\"F02 Fachada SATE y ladrillo\" = LAYERS"), std::string::npos) << guardado;

  // "Calcular": the ground floors' U misses Burgos' limit, so the calculation stops after
  // the requirements and says how to go on; the consultant ticks the option and calculates
  // again, to a verdict.
  sumidero_->limpia();
  QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(cuenta("El c\xC3\xA1lculo se ha detenido"), 1);
  EXPECT_FALSE(v.Boton("btnResultados")->isEnabled());
  QTest::mouseClick(v.Boton("btnOpciones"), Qt::LeftButton);
  QApplication::processEvents();
  auto* continuar = v.findChild<QCheckBox*>("cbContinuarCalculos");
  ASSERT_NE(continuar, nullptr);
  ASSERT_TRUE(continuar->isVisible());
  QTest::mouseClick(continuar, Qt::LeftButton, {}, QPoint(8, continuar->height() / 2));
  ASSERT_TRUE(continuar->isChecked());
  QPushButton* aceptarOpciones = nullptr;
  for (QPushButton* b : v.findChildren<QPushButton*>("BitBtn2"))
    if (b->isVisible()) aceptarOpciones = b;
  ASSERT_NE(aceptarOpciones, nullptr);
  QTest::mouseClick(aceptarOpciones, Qt::LeftButton);
  QApplication::processEvents();
  sumidero_->limpia();
  QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton);
  QApplication::processEvents();
  responde.stop();
  std::string dichos;
  for (const auto& m : sumidero_->mensajes) dichos += "\n  " + m.texto;
  for (const std::string& o : otras) dichos += "\n  ventana " + o;
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Calculado")) << dichos << leeTodo(dir_ + "temporal/" + v.Programa().nombreProyecto + ".log");
  ASSERT_NE(v.Programa().DameResultadosTarvo(), nullptr) << dichos;
  EXPECT_NE(v.Programa().DameResultadosTarvo()->DameResEdificio(), nullptr);
  const std::string registro = leeTodo(dir_ + "temporal/" + v.Programa().nombreProyecto + ".log");
  EXPECT_TRUE(std::regex_search(registro, std::regex("(^|\n)(NO )?CUMPLE\r?(\n|$)"))) << registro;
  std::string todas;
  for (const std::string& o : otras) todas += "\n  " + o;
  EXPECT_TRUE(otras.empty()) << todas;
}

// The example saved, then only what changes nothing of it: the library manager opened
// and closed, "Calcular", both reports, "GD". "Nuevo" then closes it without asking.
TEST_F(ProyectoDesdeCero, TrasGuardarLoQueNoEditaNoHaceQueNuevoPregunte) {
  instalaEntrega();
  // The manager a user opens and leaves without a change.
  {
    std::ofstream gestor(dir_ + "Kalp", std::ios::binary);
    gestor << "#!/bin/sh\nexit 0\n";
  }
  fs::permissions(dir_ + "Kalp", fs::perms::owner_all, fs::perm_options::add);
  fs::create_directories(dir_ + "informes");
  fs::create_directories(dir_ + "copia");
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  QApplication::processEvents();
  const std::string ruta = copiaEjemplo();
  v.Programa().CargaProyecto(ruta);
  ASSERT_EQ(v.Programa().rutaProyecto, ruta);

  // The report's file dialog gets a name in the reports folder; "GD" copies to "copia".
  int informes = 0;
  std::vector<std::string> otras;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return;
    if (auto* d = qobject_cast<QFileDialog*>(m)) {
      daNombre(d, dir_ + "informes/informe" + std::to_string(++informes) + ".pdf");
      return;
    }
    if (auto* copia = dynamic_cast<TforVentanaCopiar*>(m)) {
      copia->PonCarpeta(dir_ + "copia");
      QTest::mouseClick(copia->findChild<QPushButton*>("btnEmpezar"), Qt::LeftButton);
      return;
    }
    otras.push_back(m->objectName().toStdString() + " \"" + m->windowTitle().toStdString() + "\"");
    m->close();
  });
  responde.start(20);
  auto pulsa = [&v](const char* boton) {
    QToolButton* b = v.Boton(boton);
    ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << boton;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, 8));
    QApplication::processEvents();
  };
  // An entry of the report button's menu, chosen with the pointer while it is open.
  auto informe = [&](const QString& titulo) {
    QToolButton* pdf = v.Boton("btnPDF");
    ASSERT_TRUE(pdf && pdf->isEnabled());
    bool elegido = false;
    QTimer::singleShot(0, [&] { elegido = eligeEnMenu(titulo); });
    QTest::mouseClick(pdf, Qt::LeftButton, {}, QPoint(pdf->width() - 4, pdf->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(elegido) << titulo.toStdString();
  };

  pulsa("btnGuardar");
  Cambios* cambios = Cambios::DameInstancia();
  ASSERT_FALSE(cambios->DameSinGuardar());
  sumidero_->limpia();
  pulsa("btnBaseDatos");
  pulsa("btnCalcular");
  ASSERT_TRUE(cambios->DameIndicador("Calculado"));
  informe("Informe resumido");
  informe("Informe detallado");
  EXPECT_EQ(informes, 2);
  pulsa("btnGrabarDiscos");
  EXPECT_FALSE(fs::is_empty(dir_ + "copia")) << "GD copied nothing";
  EXPECT_FALSE(cambios->DameIndicador("Cambios"));
  EXPECT_FALSE(cambios->DameSinGuardar());
  const size_t dichosAntes = sumidero_->mensajes.size();
  pulsa("btnNuevo");
  responde.stop();
  std::string dichos;
  for (size_t i = dichosAntes; i < sumidero_->mensajes.size(); ++i) dichos += "\n  " + sumidero_->mensajes[i].texto;
  EXPECT_EQ(cuenta("Va a cerrar el proyecto actual"), 0) << dichos;
  EXPECT_TRUE(v.Programa().rutaProyecto.empty() || v.Programa().rutaProyecto != ruta) << "\"Nuevo\" kept the project";
  std::string todas;
  for (const std::string& o : otras) todas += "\n  " + o;
  EXPECT_TRUE(otras.empty()) << todas;
}

}  // namespace
