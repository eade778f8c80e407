// A consultant's first project, by keystrokes and clicks on the program's own main window
// (ProgramaEscritorio, as main() starts it) over a delivered installation with the built
// engine and generator: "Nuevo" and the locality, "Geometría", a floor whose two spaces
// share a side, "Crear Muros", a window, the roofs, "Guardar" and "Calcular" to a verdict.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "EjemploEnVentana.h"
#include "EntornoPrograma.h"
#include "HerramientasPDF.h"
#include "Pulsa.h"
#include "../../editors/ui/TeclasRejilla.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaCopiar.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Cambios.h"
#include "core/HijosObjeto.h"
#include "core/Texto1252.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "library/GestorBD.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Poligono.h"
#include "model/Punto3D.h"
#include "model/bdPoligonos.h"
#include "model/Linea.h"
#include "model/bdLineas.h"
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
  // The plan point (metres) in the editor's picture.
  static QPoint px(const TforVentanaPoligono& e, double x, double y) {
    const double paso = 10.0 * e.zoom / e.escala;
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
  // The window shown with the project at ruta open in it.
  static void abreEnLaVentana(TforVentanaPrincipal& v, const std::string& ruta) {
    ASSERT_TRUE(v.FormCreate());
    v.show();
    QApplication::processEvents();
    v.Programa().CargaProyecto(ruta);
    ASSERT_EQ(v.Programa().rutaProyecto, ruta);
  }
  // The modal windows most steps meet: the file dialog given the project's path, the new
  // floor's dialog accepted; true when the window was one of them.
  static bool respondeHabitual(QWidget* m, const std::string& ruta) {
    if (auto* d = qobject_cast<QFileDialog*>(m)) {
      daNombre(d, ruta);
      return true;
    }
    if (m->objectName() == "forVentanaPlanta") {
      QTest::mouseClick(m->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
      return true;
    }
    return false;
  }
  // Every 20 ms the usual windows answered, and any other recorded and closed.
  static void respondeLoHabitual(QTimer& responde, const std::string& ruta, std::vector<std::string>& otras) {
    QObject::connect(&responde, &QTimer::timeout, [&ruta, &otras] {
      QWidget* m = QApplication::activeModalWidget();
      if (m && !respondeHabitual(m, ruta)) anotaYCierra(m, otras);
    });
    responde.start(20);
  }
  // The second floor's dialog: over the floor baja, with its outline (and, with
  // sinEspacio, no space as large as the floor), Aceptar.
  static void aceptaPlantaSobre(QWidget* m, const std::string& baja, bool sinEspacio) {
    eligeEnLista(m->findChild<QComboBox*>("cbPlantaAnterior"), QString::fromStdString(baja));
    eligeEnLista(m->findChild<QComboBox*>("cbPlanta"), QString::fromStdString(baja));
    auto* igual = m->findChild<QCheckBox*>("cbEspIgualPlanta");
    if (sinEspacio && igual->isChecked()) QTest::mouseClick(igual, Qt::LeftButton, {}, QPoint(6, igual->height() / 2));
  }
  // The window's dialog: its X typed anew by keys, Aceptar.
  static void aceptaVentanaConX(QWidget* m, const char* texto) {
    auto* x = m->findChild<QLineEdit*>("edX");
    x->setFocus();
    x->selectAll();
    QTest::keyClicks(x, texto);
    QTest::keyClick(x, Qt::Key_Tab);
    QTest::mouseClick(m->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  }
  // Any other window is recorded and closed.
  static void anotaYCierra(QWidget* m, std::vector<std::string>& otras) {
    std::string dice;
    for (QPlainTextEdit* t : m->findChildren<QPlainTextEdit*>()) dice += " " + t->toPlainText().toStdString();
    otras.push_back(m->objectName().toStdString() + " \"" + m->windowTitle().toStdString() + "\"" + dice);
    m->close();
  }
  // The description window's "Aceptar" beside its locality list, and that list.
  static QPushButton* aceptarDescripcion(TforVentanaPrincipal& v, QComboBox*& localidad) {
    localidad = v.findChild<QComboBox*>("CBLocalidad");
    if (!localidad) return nullptr;
    QPushButton* aceptar = nullptr;
    for (QPushButton* b : v.findChildren<QPushButton*>("btnAceptar"))
      if (b->isVisible() && b->parentWidget() == localidad->parentWidget()) aceptar = b;
    return aceptar;
  }
  // The entry of that text of a list, chosen from its drop-down with the pointer.
  static void eligeEnLista(QComboBox* lista, const QString& texto) {
    lista->showPopup();
    QAbstractItemView* vista = lista->view();
    const QRect sitio = vista->visualRect(vista->model()->index(lista->findText(texto), 0));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, sitio.center());
  }
  // "Nuevo", the building's kind clicked (tertiary or the defaults' residential), the
  // locality typed, "Aceptar"; then "Geometría" and a floor dragged from (0, 0) to (w, h).
  static TforVentanaPoligono* empiezaProyecto(TforVentanaPrincipal& v, bool terciario, double w, double h) {
    QTest::mouseClick(v.Boton("btnNuevo"), Qt::LeftButton);
    QApplication::processEvents();
    QComboBox* localidad = nullptr;
    QPushButton* aceptar = aceptarDescripcion(v, localidad);
    if (!localidad || !aceptar) return nullptr;
    if (terciario) {
      auto* tipo = v.findChild<QRadioButton*>("rbEdificioTPM");
      if (!tipo || !tipo->isVisible()) return nullptr;
      QTest::mouseClick(tipo, Qt::LeftButton, {}, QPoint(6, tipo->height() / 2));
    }
    localidad->setFocus();
    QTest::keyClicks(localidad, "Burgos");
    QTest::mouseClick(aceptar, Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(v.Boton("btnGeometria"), Qt::LeftButton);
    QApplication::processEvents();
    auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
    if (!editor) return nullptr;
    QTest::mouseClick(editor->btnCrearPlanta, Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(editor->btnRectangulo, Qt::LeftButton);
    arrastra(editor->Imagen, px(*editor, 0, 0), px(*editor, w, h));
    return editor;
  }
  // The main window of the program, shown.
  static bool muestra(TforVentanaPrincipal& v) {
    if (!v.FormCreate()) return false;
    v.show();
    QApplication::processEvents();
    return true;
  }
  // The other windows met, one a line.
  static std::string enLineas(const std::vector<std::string>& otras) {
    std::string todas;
    for (const std::string& o : otras) todas += "\n  " + o;
    return todas;
  }
  // A space drawn with the polyline through those corners, its name.
  // The outline is closed by a click on its first corner.
  static std::string dibujaEspacio(TforVentanaPoligono& e, std::initializer_list<std::pair<double, double>> esquinas) {
    if (!e.btnCrearEspacio->isChecked()) QTest::mouseClick(e.btnCrearEspacio, Qt::LeftButton);
    for (auto [x, y] : esquinas) clic(e.Imagen, px(e, x, y));
    const std::string nombre = e.espacioActual;
    if (e.btnCrearEspacio->isChecked()) QTest::mouseClick(e.btnCrearEspacio, Qt::LeftButton);
    return nombre;
  }
  static std::vector<Ventana*> ventanasDe(ObjetoBase* espacio) {
    std::vector<Ventana*> r;
    for (ObjetoBase* m : hijos::Todos(espacio))
      for (ObjetoBase* h : hijos::Todos(m))
        if (auto* ventana = dynamic_cast<Ventana*>(h)) r.push_back(ventana);
    return r;
  }
  static int veces(const std::string& texto, const std::string& trozo) {
    int n = 0;
    for (size_t i = texto.find(trozo); i != std::string::npos; i = texto.find(trozo, i + 1)) ++n;
    return n;
  }
};

TEST_F(ProyectoDesdeCero, DeNuevoAUnProyectoGuardadoQueCalculaConSuParticionInterior) {
  // The delivered installation with the built programs beside config.ini, as the main
  // job's scratch installation.
  instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  QApplication::processEvents();
  const std::string ruta = dir_ + "datos/casa.cte";

  // Every modal window is answered as the consultant would: the new-floor dialog accepted,
  // the save dialog given the file's name; any other is recorded and closed.
  std::vector<std::string> otras;
  // What the exterior-wall dialog's preview shows on screen, opened and after "+": pixels
  // of its white background and of anything drawn but black.
  std::vector<std::pair<int, int>> vistaPrevia;
  bool respondiendo = false;
  // The window's own dialog, opened from its line's menu: its title and the name it shows.
  std::string ventanaAbierta;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || respondiendo) return;
    if (m->objectName() == "forVentanaParedExterior") {
      respondiendo = true;
      auto* panel = m->findChild<QWidget*>("VentanaRep");
      for (const char* boton : {"", "Button2"}) {
        if (*boton) QTest::mouseClick(m->findChild<QPushButton*>(boton), Qt::LeftButton);
        QTest::qWait(100);
        auto* gl = panel ? panel->findChild<QOpenGLWidget*>() : nullptr;
        const QImage imagen = gl ? gl->grabFramebuffer() : QImage();
        int blancos = 0, dibujados = 0;
        for (int y = 0; y < imagen.height(); ++y)
          for (int x = 0; x < imagen.width(); ++x) {
            const QRgb p = imagen.pixel(x, y) & 0xffffff;
            blancos += p == 0xffffff;
            dibujados += p != 0xffffff && p != 0;
          }
        vistaPrevia.emplace_back(blancos, dibujados);
      }
      QTest::mouseClick(m->findChild<QPushButton*>("btnCancelar"), Qt::LeftButton);
      respondiendo = false;
      return;
    }
    if (m->objectName() == "forVentanaVentana") {
      ventanaAbierta = m->windowTitle().toStdString() + " " +
                       m->findChild<QLineEdit*>("edNombre")->text().toStdString();
      QTest::mouseClick(m->findChild<QPushButton*>("btnCancelar"), Qt::LeftButton);
      return;
    }
    if (!respondeHabitual(m, ruta)) anotaYCierra(m, otras);
  });
  responde.start(20);

  // "Nuevo", and Burgos typed into the locality list of the description window.
  QTest::mouseClick(v.Boton("btnNuevo"), Qt::LeftButton);
  QApplication::processEvents();
  // The new project's library holds the defaults' constructions and opening.
  ASSERT_NE(v.Programa().gestorBD->DameCerramientos()->BuscaPorNombre("F02 Fachada SATE y ladrillo"), nullptr);
  ASSERT_NE(v.Programa().gestorBD->DameHuecos()->BuscaPorNombre("Bajo emisivo arg\xF3n con marco PVC"), nullptr);
  QComboBox* localidad = nullptr;
  QPushButton* aceptar = aceptarDescripcion(v, localidad);
  ASSERT_TRUE(localidad && aceptar);
  ASSERT_TRUE(localidad->isVisible());
  localidad->setFocus();
  QTest::keyClicks(localidad, "Burgos");
  ASSERT_EQ(localidad->currentText(), "Burgos");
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

  // The side walls of kind 5 of both spaces: each space's name and what it names across.
  const auto interiores = [&] {
    std::vector<std::pair<std::string, std::string>> r;
    for (Espacio* e : {a, b})
      for (int i = 0; i < e->NumeroHijos(); ++i)
        if (auto* m = dynamic_cast<Muro*>(e->DameHijo(i)); m && m->DameTipo() == 5 && !m->EsSuelo() && !m->EsTecho()) {
          std::string vecino;
          m->DamePropiedad("Vecino", vecino);
          r.emplace_back(e->DameNombre(), vecino);
        }
    return r;
  };
  using Pares = std::vector<std::pair<std::string, std::string>>;

  // "Crear Muros": the outline's walls, one interior wall on the shared side, the ground
  // floors, each with the new project's constructions.
  sumidero_->limpia();
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  for (Espacio* e : {a, b})
    for (int i = 0; i < e->NumeroHijos(); ++i)
      if (auto* m = dynamic_cast<Muro*>(e->DameHijo(i))) EXPECT_FALSE(Espacio::SinConstruccion(*m)) << m->DameNombre();
  EXPECT_EQ(interiores(), (Pares{{primero, segundo}}));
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
  // The window's line is on the plan at once: yellow along the side, 3 pixels wide.
  {
    const QImage plano = editor->Dibujo();
    const QPoint medio = px(*editor, 6.75, 0);
    int amarillos = 0;
    for (int dy = -1; dy <= 1; ++dy) amarillos += plano.pixel(medio.x(), medio.y() + dy) == qRgb(255, 255, 0);
    EXPECT_GE(amarillos, 1);
  }
  // A right click on the window's line and "Editar" open the window's own dialog.
  {
    Ventana* ventana = nullptr;
    for (ObjetoBase* m : hijos::Todos(b))
      for (ObjetoBase* h : hijos::Todos(m))
        if (auto* v = dynamic_cast<Ventana*>(h)) ventana = v;
    ASSERT_NE(ventana, nullptr);
    clic(editor->Imagen, px(*editor, 6.75, 0), Qt::RightButton);
    ASSERT_TRUE(eligeEnMenu("Editar"));
    EXPECT_EQ(ventanaAbierta, "Hueco - " + ventana->DameNombre() + " " + ventana->DameNombre());
  }

  // "Contorno" > "Exterior" on the second space's east side opens the exterior wall's
  // dialog, whose preview shows the wall on white, also after "+" (without a display's GL,
  // offscreen, there is no picture to look at).
  clic(editor->Imagen, px(*editor, 10, 2.5), Qt::RightButton);
  ASSERT_TRUE(eligeEnMenu("Contorno") && eligeEnMenu("Exterior"));
  ASSERT_EQ(vistaPrevia.size(), 2u) << "the exterior wall's dialog";
  if (QGuiApplication::platformName() != "offscreen")
    for (auto [blancos, dibujados] : vistaPrevia) {
      EXPECT_GT(blancos, 617 * 203 / 4);
      EXPECT_GT(dibujados, 617 * 203 / 50);
    }

  // The shared side made a party wall of the second space from its side's menu, then the
  // partition between the two again ("Contorno" > "Otro Espacio"): one wall, naming the
  // first space.
  const auto menuDelLado = [&](const char* eleccion) {
    clic(editor->Imagen, px(*editor, 5, 2.5), Qt::RightButton);
    return eligeEnMenu("Contorno") && eligeEnMenu(eleccion);
  };
  ASSERT_TRUE(menuDelLado("Medianera"));
  EXPECT_EQ(interiores(), (Pares{{primero, segundo}, {segundo, "Ninguno"}}));
  EXPECT_NE(editor->lbHecho->text().toStdString().find(" de " + segundo + ": medianera "), std::string::npos)
      << editor->lbHecho->text().toStdString();
  ASSERT_TRUE(menuDelLado("Otro Espacio"));
  EXPECT_EQ(interiores(), (Pares{{segundo, primero}}));
  // The toolbar says what each choice made.
  EXPECT_NE(editor->lbHecho->text().toStdString().find(" de " + segundo + ": "), std::string::npos);
  EXPECT_NE(editor->lbHecho->text().toStdString().find(", la partición con " + primero + "."), std::string::npos)
      << editor->lbHecho->text().toStdString();
  // The roofs from each space's menu, the second one reached by its own right click.
  for (Espacio* e : {b, a}) {
    const double cx = e == a ? 2.5 : 7.5;
    clic(editor->Imagen, px(*editor, cx, 2.5), Qt::RightButton);
    EXPECT_EQ(editor->espacioActual, e->DameNombre());
    ASSERT_TRUE(eligeEnMenu(QString::fromUtf8("Definición techo")));
    ASSERT_TRUE(eligeEnMenu("Exterior"));
    Muro* techo = e->DameTecho();
    ASSERT_NE(techo, nullptr);
    EXPECT_EQ(techo->DameTipo(), 3);
    EXPECT_FALSE(Espacio::SinConstruccion(*techo));
  }

  // The zoom panel serves the drawing itself: "+" stretches the plan's picture.
  ASSERT_TRUE(editor->btnAumentar->isVisible());
  ASSERT_TRUE(editor->btnAumentar->isEnabled());
  const int ancho = editor->Imagen->width();
  QTest::mouseClick(editor->btnAumentar, Qt::LeftButton);
  EXPECT_GT(editor->Imagen->width(), ancho);
  EXPECT_EQ(editor->Imagen->width(), int(float(editor->Dibujo().width()) * editor->zoom));

  // "Guardar" of the new project asks for its file once; the file holds the partition.
  QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
  QApplication::processEvents();
  ASSERT_TRUE(fs::exists(ruta));
  const std::string guardado = leeTodo(ruta);
  EXPECT_NE(guardado.find("= INTERIOR-WALL"), std::string::npos);
  EXPECT_NE(guardado.find("= WINDOW"), std::string::npos);
  EXPECT_NE(guardado.find("\"F02 Fachada SATE y ladrillo\" = LAYERS"), std::string::npos) << guardado;

  // "Calcular". The two ground floors are one slab of 10 x 5 m: 50 m2 with 30 m exposed
  // (the shared 5 m side is no edge of the slab), so B' = 50 / (30 / 2) = 3.33 m. T02's
  // layers give R = 0.02/1.3 + 0.03/1.3 + 0.05/0.034 + 0.15/2.3 + 0.15/2 = 1.649 m2K/W,
  // with the metre of ground 2.149; no perimeter insulation given, so Ra is the XPS's
  // 1.471 and D 1.5 m: R' = 2.149 - 0.5 - 1.471 = 0.179 and
  // U = (2/B') 0.6366 [ln((1.5708 B' + 0.295 + R')/(0.295 + R')) - ln((1.5708 D + 0.295 + R')/(0.295 + R'))
  //     + ln((1.5708 D + 0.295 + Ra)/(0.295 + Ra))] = 0.59 W/m2K, under Burgos' 0.62: the
  // requirements are met and the calculation goes on to a verdict. Each floor taken with
  // all its four sides (40 m) would give 0.66 and stop it.
  sumidero_->limpia();
  QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton);
  QApplication::processEvents();
  responde.stop();
  std::string dichos;
  for (const auto& m : sumidero_->mensajes) dichos += "\n  " + m.texto;
  for (const std::string& o : otras) dichos += "\n  ventana " + o;
  const std::string registro =
      leeTodo(Directorios::DameInstancia()->DameRutaTemporalProyecto(v.Programa().nombreProyecto + ".log"));
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Calculado")) << dichos << registro;
  ASSERT_NE(v.Programa().DameResultadosTarvo(), nullptr) << dichos;
  EXPECT_NE(v.Programa().DameResultadosTarvo()->DameResEdificio(), nullptr);
  EXPECT_TRUE(v.Boton("btnResultados")->isEnabled());
  const std::regex veredicto("(^|\n)(NO )?CUMPLE\r?(\n|$)");
  EXPECT_TRUE(std::regex_search(registro, veredicto)) << registro;
  // Both floors carry the slab's figures to the engine.
  const auto losa = [](const std::string& entrada) {
    std::string r;
    const std::regex cifras("AREA +=  +([0-9.]+)\r?\n +PERIMETRO +=  +([0-9.]+)");
    for (auto it = std::sregex_iterator(entrada.begin(), entrada.end(), cifras); it != std::sregex_iterator(); ++it)
      r += (*it)[1].str() + "/" + (*it)[2].str() + " ";
    return r;
  };
  EXPECT_EQ(losa(leeTodo(Directorios::DameInstancia()->DameRutaDatosProyecto("NewBDL.inp"))), "50/30 50/30 ");

  // The saved file calculated headless in the same installation: the same slab, the same
  // verdict.
#ifdef CALCULA_PROYECTO_EXE
  fs::copy_file(CALCULA_PROYECTO_EXE, dir_ + "CalculaProyecto");
  const std::string salida = dir_ + "headless.out";
  const std::string orden = "cd '" + dir_ + "' && env -u DISPLAY QT_QPA_PLATFORM=offscreen ./CalculaProyecto '" + ruta +
                            "' > '" + salida + "' 2>&1 < /dev/null";
  ASSERT_EQ(std::system(orden.c_str()), 0) << leeTodo(salida);
  EXPECT_EQ(losa(leeTodo(Directorios::DameInstancia()->DameRutaDatosProyecto("NewBDL.inp"))), "50/30 50/30 ");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(registro, m, veredicto));
  EXPECT_NE(leeTodo(salida).find("Veredicto: " + m[2].str() + "CUMPLE"), std::string::npos) << leeTodo(salida);
#else
  ADD_FAILURE() << "the headless program is not built";
#endif
  std::string todas;
  for (const std::string& o : otras) todas += "\n  " + o;
  EXPECT_TRUE(otras.empty()) << todas;
}

// A two-storey house drawn as the guide says: each outline closed by a click on its first
// point, a point clicked twice refused where it is drawn, "Crear Muros" twice, a space
// named in its dialog, "Descripción" shown three times, and the calculation to a verdict
// on the defaults of "Nuevo".
TEST_F(ProyectoDesdeCero, DosPlantasDibujadasComoDiceLaGuiaHastaElVeredicto) {
  instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  QApplication::processEvents();
  const std::string ruta = dir_ + "datos/casa2.cte";
  const QString salon = QString::fromUtf8("Salón");

  // The modal windows: the new floor's dialog (the second floor on the first, equal to it,
  // with one space on its outline), the space's dialog given its name, the save dialog.
  std::string rutaDialogo = ruta;
  int plantasPedidas = 0;
  std::string cotaPropuesta, nombreBaja;
  std::vector<std::string> otras;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return;
    if (auto* d = qobject_cast<QFileDialog*>(m)) {
      daNombre(d, rutaDialogo);
      return;
    }
    if (m->objectName() == "forVentanaPlanta") {
      if (++plantasPedidas == 2) {
        eligeEnLista(m->findChild<QComboBox*>("cbPlantaAnterior"), QString::fromStdString(nombreBaja));
        cotaPropuesta = m->findChild<QLineEdit*>("edtCota")->text().toStdString();
        eligeEnLista(m->findChild<QComboBox*>("cbPlanta"), QString::fromStdString(nombreBaja));
      }
      QTest::mouseClick(m->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
      return;
    }
    if (m->objectName() == "forVentanaEspacio") {
      auto* nombre = m->findChild<QLineEdit*>("EdNombre");
      nombre->setFocus();
      nombre->selectAll();
      // "ó" has no plain key: it is typed as a keyboard with that key sends it.
      QTest::keyClicks(nombre, "Sal");
      QTest::sendKeyEvent(QTest::Click, nombre, Qt::Key_Oacute, QString::fromUtf8("ó"), Qt::NoModifier);
      QTest::keyClicks(nombre, "n");
      QTest::mouseClick(m->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
      return;
    }
    otras.push_back(m->objectName().toStdString() + " \"" + m->windowTitle().toStdString() + "\"");
    m->close();
  });
  responde.start(20);

  // "Nuevo" and Burgos; the administrative locality follows the climate's.
  QTest::mouseClick(v.Boton("btnNuevo"), Qt::LeftButton);
  QApplication::processEvents();
  QComboBox* localidad = nullptr;
  QPushButton* aceptar = aceptarDescripcion(v, localidad);
  ASSERT_TRUE(localidad && aceptar);
  localidad->setFocus();
  QTest::keyClicks(localidad, "Burgos");
  ASSERT_EQ(localidad->currentText(), "Burgos");
  auto* administrativa = v.findChild<QLineEdit*>("edLocalidad");
  ASSERT_NE(administrativa, nullptr);
  EXPECT_EQ(administrativa->text(), "Burgos");
  QTest::mouseClick(aceptar, Qt::LeftButton);
  QApplication::processEvents();

  // "Geometría": the ground floor 10 x 8 m by a drag of the rectangle.
  QTest::mouseClick(v.Boton("btnGeometria"), Qt::LeftButton);
  QApplication::processEvents();
  auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
  ASSERT_NE(editor, nullptr);
  QTest::mouseClick(editor->btnCrearPlanta, Qt::LeftButton);
  QApplication::processEvents();
  const std::string baja = editor->plantaActual;
  ASSERT_FALSE(baja.empty());
  nombreBaja = baja;
  QTest::mouseClick(editor->btnRectangulo, Qt::LeftButton);
  arrastra(editor->Imagen, px(*editor, 0, 0), px(*editor, 10, 8));

  // The living room and the kitchen by the polyline, each closed on its first point; in the
  // kitchen a corner clicked twice is refused with the space's name and stored once.
  ObjetoBase* planta = v.Programa().edificio->BuscaPorNombre(baja);
  ASSERT_NE(planta, nullptr);
  const auto vertices = [&](const std::string& nombre) {
    std::vector<std::pair<double, double>> r;
    auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(nombre));
    Poligono* p = e ? bdPoligonos::DameInstancia()->DamePoligono(e->poligono) : nullptr;
    for (int i = 0; p && i < p->DameNumeroVertices(); ++i)
      r.emplace_back(std::round(p->DameX(i) * 100) / 100, std::round(p->DameY(i) * 100) / 100);
    return r;
  };
  using Vertices = std::vector<std::pair<double, double>>;
  sumidero_->limpia();
  QTest::mouseClick(editor->btnCrearEspacio, Qt::LeftButton);
  for (auto [x, y] : {std::pair{0, 0}, {6, 0}, {6, 8}, {0, 8}, {0, 0}}) clic(editor->Imagen, px(*editor, x, y));
  const std::string primero = editor->espacioActual;
  EXPECT_EQ(vertices(primero), (Vertices{{0, 0}, {6, 0}, {6, 8}, {0, 8}}));
  EXPECT_FALSE(editor->btnPoliLinea->isChecked());
  EXPECT_FALSE(editor->btnCrearEspacio->isChecked());
  QTest::mouseClick(editor->btnCrearEspacio, Qt::LeftButton);
  for (auto [x, y] : {std::pair{6, 0}, {10, 0}, {10, 0}, {10, 8}, {6, 8}, {6, 0}}) clic(editor->Imagen, px(*editor, x, y));
  const std::string segundo = editor->espacioActual;
  ASSERT_NE(primero, segundo);
  EXPECT_EQ(vertices(segundo), (Vertices{{6, 0}, {10, 0}, {10, 8}, {6, 8}}));
  EXPECT_EQ(cuenta("repite el vértice V2 de el espacio " + segundo), 1);
  EXPECT_EQ(planta->NumeroHijos(), 2) << "no space is left empty";

  // "Crear Muros" twice gives one set of elements: the outline's walls, one partition on
  // the shared side, the two ground floors.
  const auto elementos = [&] {
    std::vector<std::string> r;
    for (ObjetoBase* e : hijos::Todos(planta))
      for (ObjetoBase* m : hijos::Todos(e)) {
        std::string origen;
        m->DamePropiedad("Origen", origen);
        r.push_back(e->DameNombre() + " " + origen + " " + std::to_string(m->DameTipo()));
      }
    std::sort(r.begin(), r.end());
    return r;
  };
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  const std::vector<std::string> hechos = elementos();
  EXPECT_EQ(hechos.size(), 3u + 3u + 1u + 2u) << ::testing::PrintToString(hechos);
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(elementos(), hechos);
  // The toolbar says what it made.
  EXPECT_EQ(editor->lbHecho->text().toStdString(), "Crear Muros: 9 cerramientos en los espacios de " + baja + ".");

  // The first floor on the ground floor, equal to it, with one space on its outline; its
  // walls and floor, and its roof from its menu.
  QTest::mouseClick(editor->btnCrearPlanta, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(plantasPedidas, 2);
  EXPECT_EQ(cotaPropuesta, "3.00");
  const std::string alta = editor->plantaActual;
  ObjetoBase* planta2 = v.Programa().edificio->BuscaPorNombre(alta);
  ASSERT_TRUE(planta2 && planta2 != planta);
  ASSERT_EQ(planta2->NumeroHijos(), 1) << "\"Crear espacio igual a la planta\" made no space";
  const std::string dormitorio = planta2->DameHijo(0)->DameNombre();
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  clic(editor->Imagen, px(*editor, 5, 4), Qt::RightButton);
  ASSERT_TRUE(eligeEnMenu(QString::fromUtf8("Definición techo")));
  ASSERT_TRUE(eligeEnMenu("Exterior"));
  EXPECT_EQ(editor->lbHecho->text().toStdString().rfind("Techo de " + dormitorio + ": techo exterior ", 0), 0u)
      << editor->lbHecho->text().toStdString();

  // The living room named in its dialog, from its menu on the ground floor's plan: the
  // floor above names it by its new name, and nothing by the old one.
  eligeEnLista(editor->cbListaPlantas, QString::fromStdString(baja));
  ASSERT_EQ(editor->plantaActual, baja);
  clic(editor->Imagen, px(*editor, 3, 4), Qt::RightButton);
  ASSERT_TRUE(eligeEnMenu("Editar Espacio"));
  QApplication::processEvents();
  const std::string nombreSalon = texto1252::desdeUtf8(salon.toStdString());
  ASSERT_NE(planta->BuscaPorNombre(nombreSalon), nullptr);
  EXPECT_EQ(editor->espacioActual, nombreSalon);
  EXPECT_EQ(editor->cbEspacio->currentText(), salon);
  int nombran = 0;
  for (ObjetoBase* p : {planta, planta2})
    for (ObjetoBase* e : hijos::Todos(p))
      for (ObjetoBase* m : hijos::Todos(e)) {
        std::string vecino;
        m->DamePropiedad("Vecino", vecino);
        nombran += vecino == nombreSalon;
        EXPECT_NE(vecino, primero) << m->DameNombre();
      }
  EXPECT_GE(nombran, 1);

  // "Guardar", "Descripción" three times, "Guardar" again: the same file, Burgos in both
  // places each time.
  QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
  QApplication::processEvents();
  ASSERT_TRUE(fs::exists(ruta));
  const std::string guardado = leeTodo(ruta);
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(v.Boton("btnGeometria"), Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(v.Boton("btnComparar"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(administrativa->text(), "Burgos") << i;
    EXPECT_EQ(localidad->currentText(), "Burgos") << i;
  }
  QTest::mouseClick(aceptar, Qt::LeftButton);
  QApplication::processEvents();
  QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
  QApplication::processEvents();
  EXPECT_EQ(leeTodo(ruta), guardado);
  EXPECT_NE(guardado.find("LOCALITY"), std::string::npos);
  EXPECT_EQ(guardado.find("Avila"), std::string::npos);

  // "Calcular" on the defaults: the floor between the storeys lies between two conditioned
  // spaces, no part of the envelope, and the calculation goes on to a verdict.
  sumidero_->limpia();
  QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton);
  QApplication::processEvents();
  std::string dichos;
  for (const auto& m : sumidero_->mensajes) dichos += "\n  " + m.texto;
  const std::string registro =
      leeTodo(Directorios::DameInstancia()->DameRutaTemporalProyecto(v.Programa().nombreProyecto + ".log"));
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Calculado")) << dichos << registro;
  EXPECT_TRUE(std::regex_search(registro, std::regex("(^|\n)(NO )?CUMPLE\r?(\n|$)"))) << registro;
  // The new name reaches the engine's input, as the space and as the partition's neighbour.
  const std::string entrada = leeTodo(Directorios::DameInstancia()->DameRutaDatosProyecto("NewBDL.inp"));
  EXPECT_NE(entrada.find("\"" + nombreSalon + "\" = SPACE"), std::string::npos) << entrada;
  EXPECT_NE(entrada.find("NEXT-TO       = \"" + nombreSalon + "\""), std::string::npos) << "the floor above";
  EXPECT_EQ(entrada.find("\"" + primero + "\""), std::string::npos);
  // And the report, chosen from the report button's menu.
  rutaDialogo = dir_ + "datos/casa2.pdf";
  bool elegido = false;
  QTimer::singleShot(0, [&] { elegido = eligeEnMenu("Informe resumido"); });
  QToolButton* pdf = v.Boton("btnPDF");
  ASSERT_TRUE(pdf && pdf->isEnabled());
  QTest::mouseClick(pdf, Qt::LeftButton, {}, QPoint(pdf->width() - 4, pdf->height() / 2));
  QApplication::processEvents();
  responde.stop();
  ASSERT_TRUE(elegido);
  ASSERT_TRUE(fs::exists(rutaDialogo));
  const std::string informe = herramientaspdf::Texto(rutaDialogo);
  EXPECT_NE(informe.find(salon.toStdString()), std::string::npos) << informe;
  std::string todas;
  for (const std::string& o : otras) todas += "\n  " + o;
  EXPECT_TRUE(otras.empty()) << todas;
}

// The example saved, then only what changes nothing of it: the library manager opened
// and closed, "Calcular", both reports, "GD". "Nuevo" then closes it without asking.
TEST_F(ProyectoDesdeCero, TrasGuardarLoQueNoEditaNoHaceQueNuevoPregunte) {
  instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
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
  const std::string ruta = copiaEjemplo();
  abreEnLaVentana(v, ruta);
  if (HasFatalFailure()) return;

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
  // The summary is the verdict and the results; the detailed report also describes the
  // building: its spaces, constructions and thermal bridges.
  const std::string resumido = herramientaspdf::Texto(dir_ + "informes/informe1.pdf");
  const std::string detallado = herramientaspdf::Texto(dir_ + "informes/informe2.pdf");
  EXPECT_LT(herramientaspdf::Paginas(dir_ + "informes/informe1.pdf"),
            herramientaspdf::Paginas(dir_ + "informes/informe2.pdf"));
  for (const char* capitulo : {"CUMPLE", "Resultados por espacios", "Lista de comprobaci",
                               "Demanda del proyecto (kWh/m", "Demanda del edificio de Referencia (kWh/m"}) {
    EXPECT_NE(resumido.find(capitulo), std::string::npos) << capitulo;
    EXPECT_NE(detallado.find(capitulo), std::string::npos) << capitulo;
  }
  for (const char* capitulo : {"DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", "Cerramientos semitransparentes",
                               "Puentes Térmicos"}) {
    EXPECT_EQ(resumido.find(capitulo), std::string::npos) << capitulo;
    EXPECT_NE(detallado.find(capitulo), std::string::npos) << capitulo;
  }
  // No page is left with only the header and footer every page repeats.
  for (const char* f : {"informes/informe1.pdf", "informes/informe2.pdf"}) {
    std::map<int, std::set<std::string>> paginas;
    for (const auto& p : herramientaspdf::Palabras(dir_ + f))
      if (p.pagina > 1 && p.texto.find_first_not_of("0123456789") != std::string::npos) paginas[p.pagina].insert(p.texto);
    ASSERT_GE(paginas.size(), 2u) << f;
    std::set<std::string> repetidas = paginas.begin()->second;
    for (const auto& [n, palabras] : paginas) {
      std::set<std::string> comunes;
      std::set_intersection(repetidas.begin(), repetidas.end(), palabras.begin(), palabras.end(),
                            std::inserter(comunes, comunes.begin()));
      repetidas = comunes;
    }
    for (const auto& [n, palabras] : paginas) EXPECT_GT(palabras.size(), repetidas.size()) << f << ", page " << n;
  }
  // Both checklists list the example's insulations and glazing to be justified.
  for (const std::string* informe : {&resumido, &detallado}) {
    const size_t lista = informe->find("Lista de comprobaci");
    ASSERT_NE(lista, std::string::npos);
    for (const char* elemento : {"Poliestireno extruido XPS", "Lana mineral", "Doble bajo emisivo 4-16-4 Ar"})
      EXPECT_NE(informe->find(elemento, lista), std::string::npos) << elemento;
  }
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

// A floor corrected in the vertex list by keys, then split as a T (A the west half, B and
// C the two quarters east of it) drawn with the polyline, each outline closed on its first
// point: "Crear Muros" gives A's east side one partition with B and one with C, and B and
// C the partition between them; the saved file keeps the floor as typed and the
// partitions, and calculates headless to a verdict.
TEST_F(ProyectoDesdeCero, UnaTDibujadaDaUnaParticionPorVecino) {
  instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  QApplication::processEvents();
  const std::string ruta = dir_ + "datos/te.cte";
  std::vector<std::string> otras;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return;
    if (!respondeHabitual(m, ruta)) anotaYCierra(m, otras);
  });
  responde.start(20);
  QTest::mouseClick(v.Boton("btnNuevo"), Qt::LeftButton);
  QApplication::processEvents();
  QComboBox* localidad = nullptr;
  QPushButton* aceptar = aceptarDescripcion(v, localidad);
  ASSERT_TRUE(localidad && aceptar);
  localidad->setFocus();
  QTest::keyClicks(localidad, "Burgos");
  QTest::mouseClick(aceptar, Qt::LeftButton);
  QApplication::processEvents();

  QTest::mouseClick(v.Boton("btnGeometria"), Qt::LeftButton);
  QApplication::processEvents();
  auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
  ASSERT_NE(editor, nullptr);
  QTest::mouseClick(editor->btnCrearPlanta, Qt::LeftButton);
  QApplication::processEvents();
  // The floor dragged 10 x 9 m, then its north side moved to 10 m in the vertex list by
  // keys: V3's Y, Tab to V4's X, Tab to its Y, Return.
  QTest::mouseClick(editor->btnRectangulo, Qt::LeftButton);
  arrastra(editor->Imagen, px(*editor, 0, 0), px(*editor, 10, 9));
  ObjetoBase* planta = v.Programa().edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_NE(planta, nullptr);
  QTableWidget* tabla = editor->SG_Capas;
  ASSERT_EQ(tabla->item(3, 2)->text(), "9.000");
  const auto teclea = [tabla](const char* texto, Qt::Key salida) { prueba::tecleaCelda(tabla, texto, salida); };
  QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, tabla->visualItemRect(tabla->item(3, 2)).center());
  teclea("10", Qt::Key_Tab);
  QTest::keyClick(tabla, Qt::Key_Tab);
  ASSERT_EQ(tabla->currentRow(), 4);
  ASSERT_EQ(tabla->currentColumn(), 2);
  teclea("10", Qt::Key_Return);
  Poligono* contornoPlanta = bdPoligonos::DameInstancia()->DamePoligono(planta->DameEtiqueta());
  ASSERT_NE(contornoPlanta, nullptr);
  EXPECT_FLOAT_EQ(static_cast<float>(contornoPlanta->DameY(2)), 10.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(contornoPlanta->DameY(3)), 10.0f) << "the last edit, closed with Return";
  EXPECT_TRUE(Cambios::DameInstancia()->DameSinGuardar());
  using Contorno = std::vector<std::pair<double, double>>;
  std::vector<std::string> nombres;
  for (const Contorno& c : {Contorno{{0, 0}, {5, 0}, {5, 10}, {0, 10}, {0, 0}},
                            Contorno{{5, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 0}},
                            Contorno{{5, 5}, {10, 5}, {10, 10}, {5, 10}, {5, 5}}}) {
    // Each corner clicked a little off, as a hand does: the click takes the corner.
    QTest::mouseClick(editor->btnCrearEspacio, Qt::LeftButton);
    for (auto [x, y] : c) clic(editor->Imagen, px(*editor, x, y) + QPoint(2, -1));
    nombres.push_back(editor->espacioActual);
  }
  ASSERT_EQ(planta->NumeroHijos(), 3);

  sumidero_->limpia();
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  // Each space's side walls: kind, base from (x0,y0) to (x1,y1), the space across.
  const auto lados = [&](const std::string& nombre) {
    std::vector<std::string> r;
    auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(nombre));
    for (ObjetoBase* o : e ? hijos::Todos(e) : std::vector<ObjetoBase*>{}) {
      auto* m = dynamic_cast<Muro*>(o);
      if (!m || m->EsSuelo() || m->EsTecho() || m->DameNumeroVertices() < 2) continue;
      float x0, y0, x1, y1, z;
      m->DameVertice(0, x0, y0, z);
      m->DameVertice(1, x1, y1, z);
      std::ostringstream t;
      t << int(m->DameTipo()) << " (" << std::lround(x0) << "," << std::lround(y0) << ")-(" << std::lround(x1) << ","
        << std::lround(y1) << ")";
      std::string vecino;
      m->DamePropiedad("Vecino", vecino);
      if (m->DameTipo() == 5) t << " " << vecino;
      r.push_back(t.str());
    }
    std::sort(r.begin(), r.end());
    return r;
  };
  using Lados = std::vector<std::string>;
  const std::string &a = nombres[0], &b = nombres[1], &c = nombres[2];
  EXPECT_EQ(lados(a), (Lados{"3 (0,0)-(5,0)", "3 (0,10)-(0,0)", "3 (5,10)-(0,10)", "5 (5,0)-(5,5) " + b,
                             "5 (5,5)-(5,10) " + c}));
  EXPECT_EQ(lados(b), (Lados{"3 (10,0)-(10,5)", "3 (5,0)-(10,0)", "5 (10,5)-(5,5) " + c}));
  EXPECT_EQ(lados(c), (Lados{"3 (10,10)-(5,10)", "3 (10,5)-(10,10)"}));
  EXPECT_TRUE(sumidero_->mensajes.empty()) << sumidero_->mensajes.front().texto;

  // Saved and read again: the same walls.
  QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
  QApplication::processEvents();
  ASSERT_TRUE(fs::exists(ruta));
  const std::string guardado = leeTodo(ruta);
  EXPECT_TRUE(std::regex_search(guardado, std::regex("= POLYGON\r?\n.*\r?\n.*\r?\n +V3 +=\\( 10, 10 \\)\r?\n +V4 +=\\( 0, 10 \\)")))
      << guardado;
  const std::regex particiones("= INTERIOR-WALL");
  EXPECT_EQ(std::distance(std::sregex_iterator(guardado.begin(), guardado.end(), particiones), std::sregex_iterator()),
            3)
      << guardado;
#ifdef CALCULA_PROYECTO_EXE
  fs::copy_file(CALCULA_PROYECTO_EXE, dir_ + "CalculaProyecto");
  const std::string salida = dir_ + "headless.out";
  const std::string orden = "cd '" + dir_ + "' && env -u DISPLAY QT_QPA_PLATFORM=offscreen ./CalculaProyecto '" + ruta +
                            "' > '" + salida + "' 2>&1 < /dev/null";
  EXPECT_EQ(std::system(orden.c_str()), 0) << leeTodo(salida);
  EXPECT_NE(leeTodo(salida).find("Veredicto: "), std::string::npos) << leeTodo(salida);
#else
  ADD_FAILURE() << "the headless program is not built";
#endif
  // "Contorno" on a stretch of A's cut side changes that stretch only.
  clic(editor->Imagen, px(*editor, 2.5, 5), Qt::RightButton);
  ASSERT_EQ(editor->espacioActual, a);
  clic(editor->Imagen, px(*editor, 5, 7.5), Qt::RightButton);
  ASSERT_TRUE(eligeEnMenu("Contorno") && eligeEnMenu("Contacto con Terreno"));
  EXPECT_EQ(lados(a), (Lados{"3 (0,0)-(5,0)", "3 (0,10)-(0,0)", "3 (5,10)-(0,10)", "5 (5,0)-(5,5) " + b,
                             "6 (5,5)-(5,10)"}));
  responde.stop();
  std::string todas;
  for (const std::string& o : otras) todas += "\n  " + o;
  EXPECT_TRUE(otras.empty()) << todas;
}


// Windows drawn on a corridor before "Crear Muros", one on its facade and one on the side
// two offices drawn before it share with it: the facade window stays on its wall, the
// other on the partition with the office across, which keeps that partition. Both are in
// the file where they stand, the plan's line opens the window's dialog, and the line's
// "Eliminar" takes the window with it.
TEST_F(ProyectoDesdeCero, UnaVentanaDeUnLadoQueSeHaceParticionSigueEnSuTramo) {
  instalaEntregada(0, {});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(muestra(v));
  const std::string ruta = dir_ + "datos/pasillo.cte";
  std::vector<std::string> otras;
  int dialogosVentana = 0;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return;
    if (m->objectName() == "forVentanaVentana") {
      ++dialogosVentana;
      QTest::mouseClick(m->findChild<QPushButton*>("btnCancelar"), Qt::LeftButton);
      return;
    }
    if (!respondeHabitual(m, ruta)) anotaYCierra(m, otras);
  });
  responde.start(20);
  TforVentanaPoligono* editor = empiezaProyecto(v, false, 10, 5);
  ASSERT_NE(editor, nullptr);
  const std::string oficina = dibujaEspacio(*editor, {{0, 2}, {6, 2}, {6, 5}, {0, 5}, {0, 2}});
  dibujaEspacio(*editor, {{6, 2}, {10, 2}, {10, 5}, {6, 5}, {6, 2}});
  const std::string pasillo = dibujaEspacio(*editor, {{0, 0}, {10, 0}, {10, 2}, {0, 2}, {0, 0}});
  ObjetoBase* planta = v.Programa().edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_NE(planta, nullptr);
  ASSERT_EQ(planta->NumeroHijos(), 3);
  eligeEnLista(editor->cbEspacio, QString::fromStdString(pasillo));
  ASSERT_EQ(editor->espacioActual, pasillo);
  for (auto [a, b] : {std::pair{std::pair{2.0, 0.0}, std::pair{3.5, 0.0}}, {{1.0, 2.0}, {2.5, 2.0}}}) {
    if (!editor->btnVentana->isChecked()) QTest::mouseClick(editor->btnVentana, Qt::LeftButton);  // it stays down
    arrastra(editor->Imagen, px(*editor, a.first, a.second), px(*editor, b.first, b.second));
  }
  QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
  ASSERT_EQ(ventanasDe(planta->BuscaPorNombre(pasillo)).size(), 2u);
  const std::string fachada = ventanasDe(planta->BuscaPorNombre(pasillo))[0]->DameNombre();

  sumidero_->limpia();
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(cuenta("No se crean los muros"), 0);
  // Where each window stands: its space, its wall's kind and, on a partition, what lies across.
  std::vector<std::string> halladas;
  for (ObjetoBase* e : hijos::Todos(planta))
    for (Ventana* h : ventanasDe(e)) {
      std::string vecino;
      h->DamePadre()->DamePropiedad("Vecino", vecino);
      halladas.push_back(e->DameNombre() + " " + std::to_string(h->DamePadre()->DameTipo()) + " " +
                         (h->DamePadre()->DameTipo() == 5 ? vecino : std::string("-")));
    }
  std::sort(halladas.begin(), halladas.end());
  EXPECT_EQ(halladas, (std::vector<std::string>{oficina + " 5 " + pasillo, pasillo + " 3 -"}));
  // The window on the partition is where it was drawn: from 1 to 2.5 m along y = 2.
  Ventana* enTabique = nullptr;
  for (Ventana* h : ventanasDe(planta->BuscaPorNombre(oficina))) enTabique = h;
  ASSERT_NE(enTabique, nullptr);
  auto* muro = dynamic_cast<Muro*>(enTabique->DamePadre());
  ASSERT_NE(muro, nullptr);
  float x0, y0, z0;
  muro->DameVertice(0, x0, y0, z0);
  std::string textoX;
  enTabique->DamePropiedad("X", textoX);
  const float x = std::stof(textoX);
  EXPECT_NEAR(x0 < 1 ? x0 + x : x0 - x, 1.0f, 0.06f) << x0 << " " << x;

  QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
  QApplication::processEvents();
  const std::string guardado = leeTodo(ruta);
  EXPECT_EQ(veces(guardado, "\"" + fachada + "\" = WINDOW"), 1);
  EXPECT_EQ(veces(guardado, "\"" + enTabique->DameNombre() + "\" = WINDOW"), 1);

  // A right click in the middle of the 2 m corridor is about the corridor: its menu.
  clic(editor->Imagen, px(*editor, 5, 1), Qt::RightButton);
  EXPECT_EQ(editor->espacioActual, pasillo);
  EXPECT_EQ(QApplication::activePopupWidget(), editor->pmPropiedades);
  if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
  // Its line opens it; "Eliminar" there takes the window with its line.
  clic(editor->Imagen, px(*editor, 1.75, 2), Qt::RightButton);
  ASSERT_TRUE(eligeEnMenu("Editar"));
  EXPECT_EQ(dialogosVentana, 1);
  const std::string quitada = enTabique->DameNombre();
  clic(editor->Imagen, px(*editor, 1.75, 2), Qt::RightButton);
  ASSERT_TRUE(eligeEnMenu("Eliminar"));
  EXPECT_TRUE(ventanasDe(planta->BuscaPorNombre(oficina)).empty());
  int lineasDeVentana = 0;
  for (ObjetoBase* l : hijos::Todos(bdLineas::DameInstancia()))
    lineasDeVentana += dynamic_cast<Linea*>(l) && dynamic_cast<Linea*>(l)->tipoLinea == 2;
  EXPECT_EQ(lineasDeVentana, 1);
  QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
  QApplication::processEvents();
  EXPECT_EQ(veces(leeTodo(ruta), "\"" + quitada + "\" = WINDOW"), 0);
  EXPECT_EQ(veces(leeTodo(ruta), "\"" + fachada + "\" = WINDOW"), 1);
  responde.stop();
  EXPECT_TRUE(otras.empty()) << enLineas(otras);
}

// Two spaces side by side, a window on the second's facade from 7 to 8.5 m, then their
// partition moved in the vertex table by keys and "Crear Muros" again: the window stays
// where the plan draws it, its X counted from the wall's new start. Moved past the
// window's start, the partition leaves it no room there: it goes to its wall's start, the
// plan draws it there, and the user is told by its name.
TEST_F(ProyectoDesdeCero, UnaVentanaSeQuedaDondeSeDibujaAlMoverLaParticion) {
  instalaEntregada(0, {});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(muestra(v));
  const std::string ruta = dir_ + "datos/tabique.cte";
  std::vector<std::string> otras;
  QTimer responde;
  respondeLoHabitual(responde, ruta, otras);
  TforVentanaPoligono* editor = empiezaProyecto(v, false, 10, 5);
  ASSERT_NE(editor, nullptr);
  const std::string a = dibujaEspacio(*editor, {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}});
  const std::string b = dibujaEspacio(*editor, {{5, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 0}});
  ObjetoBase* planta = v.Programa().edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_NE(planta, nullptr);
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  eligeEnLista(editor->cbEspacio, QString::fromStdString(b));
  QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
  arrastra(editor->Imagen, px(*editor, 7, 0), px(*editor, 8.5, 0));
  QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
  const std::vector<Ventana*> ventanas = ventanasDe(planta->BuscaPorNombre(b));
  ASSERT_EQ(ventanas.size(), 1u);
  Ventana* ventana = ventanas[0];
  auto* linea = dynamic_cast<Linea*>(ventana->DameLinea());
  ASSERT_NE(linea, nullptr);
  // Where the model has the window's start: its wall's first vertex plus X along the base.
  const auto inicioEnModelo = [&] {
    auto* muro = dynamic_cast<Muro*>(ventana->DamePadre());
    float x0, y0, z0, x1, y1, z1;
    muro->DameVertice(0, x0, y0, z0);
    muro->DameVertice(1, x1, y1, z1);
    std::string x;
    ventana->DamePropiedad("X", x);
    return x0 + (x1 > x0 ? 1.0f : -1.0f) * std::stof(x);
  };
  ASSERT_NEAR(inicioEnModelo(), 7.0f, 1e-3f);
  // Each vertex of the two spaces at that x typed anew, by keys in its cell.
  QTableWidget* tabla = editor->SG_Capas;
  const auto mueveParticion = [&](const char* desde, const char* hasta) {
    for (const std::string& espacio : {a, b}) {
      eligeEnLista(editor->cbEspacio, QString::fromStdString(espacio));
      int movidos = 0;
      for (int fila = 1; fila < tabla->rowCount(); ++fila)
        if (QTableWidgetItem* celda = tabla->item(fila, 1); celda && celda->text() == desde) {
          QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, tabla->visualItemRect(celda).center());
          prueba::tecleaCelda(tabla, hasta, Qt::Key_Return);
          ++movidos;
        }
      ASSERT_EQ(movidos, 2) << espacio;
    }
  };
  mueveParticion("5.000", "6");
  if (HasFatalFailure()) return;
  sumidero_->limpia();
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_NEAR(inicioEnModelo(), 7.0f, 1e-3f);
  EXPECT_NEAR(linea->p0.x, 7.0, 1e-3);
  EXPECT_NEAR(linea->p1.x, 8.5, 1e-3);
  EXPECT_EQ(cuenta(ventana->DameNombre()), 0);

  mueveParticion("6.000", "7.5");
  if (HasFatalFailure()) return;
  sumidero_->limpia();
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_NEAR(inicioEnModelo(), 7.5f, 1e-3f);
  EXPECT_NEAR(linea->p0.x, 7.5, 1e-3);
  EXPECT_NEAR(linea->p1.x, 9.0, 1e-3);
  EXPECT_EQ(cuenta("La ventana " + ventana->DameNombre() + " ya no cabe"), 1);
  responde.stop();
  EXPECT_TRUE(otras.empty()) << enLineas(otras);
}

// A space of five corners, a window on its second side (5 to 10 m along y = 0) and one
// on its third (x = 10), then the corner at (5, 0) deleted with the pointer's tool: it
// first names the window that goes with its side and, told "No", changes nothing; told
// "Sí", that one goes with its line, and the other stays on the wall at x = 10, there
// after "Crear Muros" too.
TEST_F(ProyectoDesdeCero, EliminarUnVerticePreguntaPorLasVentanasDeSuLado) {
  instalaEntregada(0, {});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(muestra(v));
  const std::string ruta = dir_ + "datos/vertice.cte";
  std::vector<std::string> otras;
  QTimer responde;
  respondeLoHabitual(responde, ruta, otras);
  TforVentanaPoligono* editor = empiezaProyecto(v, false, 10, 5);
  ASSERT_NE(editor, nullptr);
  const std::string a = dibujaEspacio(*editor, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}});
  ObjetoBase* planta = v.Programa().edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_NE(planta, nullptr);
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  eligeEnLista(editor->cbEspacio, QString::fromStdString(a));
  QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
  arrastra(editor->Imagen, px(*editor, 7, 0), px(*editor, 8.5, 0));
  arrastra(editor->Imagen, px(*editor, 10, 1), px(*editor, 10, 2.5));
  QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
  ObjetoBase* espacio = planta->BuscaPorNombre(a);
  const std::vector<Ventana*> ventanas = ventanasDe(espacio);
  ASSERT_EQ(ventanas.size(), 2u);
  // Each window by the wall it is on: where that wall's base starts and ends.
  const auto muros = [&] {
    std::vector<std::string> r;
    for (Ventana* w : ventanasDe(espacio)) {
      auto* muro = dynamic_cast<Muro*>(w->DamePadre());
      float x0, y0, z0, x1, y1, z1;
      muro->DameVertice(0, x0, y0, z0);
      muro->DameVertice(1, x1, y1, z1);
      std::ostringstream t;
      t << w->DameNombre() << " (" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
      r.push_back(t.str());
    }
    return r;
  };
  const std::vector<std::string> antes = muros();
  Ventana* delLado = dynamic_cast<Ventana*>(ventanas[0]);
  Ventana* otra = dynamic_cast<Ventana*>(ventanas[1]);
  if (antes[0].find("(10,0)-(10,5)") != std::string::npos) std::swap(delLado, otra);
  const std::string nombreDelLado = delLado->DameNombre(), nombreOtra = otra->DameNombre();
  auto* lineaOtra = dynamic_cast<Linea*>(otra->DameLinea());
  ASSERT_NE(lineaOtra, nullptr);
  ASSERT_NE(delLado->DameLinea(), nullptr);
  const std::string lineaDelLado = delLado->DameLinea()->DameNombre();

  sumidero_->limpia();
  sumidero_->respuestas = {mensajes::Respuesta::No};
  QTest::mouseClick(editor->btnBorra, Qt::LeftButton);
  clic(editor->Imagen, px(*editor, 5, 0));
  ASSERT_EQ(cuenta("se quitan con su lado estas ventanas"), 1);
  const std::string pregunta = sumidero_->mensajes.front().texto;
  EXPECT_NE(pregunta.find(nombreDelLado + " ("), std::string::npos) << pregunta;
  EXPECT_EQ(pregunta.find(nombreOtra), std::string::npos) << pregunta;
  EXPECT_EQ(editor->poligonoActual->DameNumeroVertices(), 5);
  EXPECT_EQ(muros(), antes);

  sumidero_->limpia();
  clic(editor->Imagen, px(*editor, 5, 0));
  EXPECT_EQ(cuenta("se quitan con su lado estas ventanas"), 1);
  EXPECT_EQ(editor->poligonoActual->DameNumeroVertices(), 4);
  QTest::mouseClick(editor->btnBorra, Qt::LeftButton);
  for (int veces = 0; veces < 2; ++veces) {
    const std::vector<std::string> quedan = muros();
    ASSERT_EQ(quedan.size(), 1u);
    EXPECT_EQ(quedan[0], nombreOtra + " (10,0)-(10,5)") << veces;
    EXPECT_NEAR(lineaOtra->p0.x, 10.0, 1e-3) << veces;
    QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
    QApplication::processEvents();
  }
  EXPECT_EQ(bdLineas::DameInstancia()->BuscaPorNombre(lineaDelLado), nullptr) << "its line still drawn";
  responde.stop();
  EXPECT_TRUE(otras.empty()) << enLineas(otras);
}

// Two spaces, each with a flat roof ("Definición techo", "Exterior") holding a skylight,
// then a floor above over the first one only and "Crear Muros" there: it first names the
// skylight the floor above covers and, told "No", changes nothing; told "Sí", that one
// goes and the other stays on its space's new roof, over the same corners.
TEST_F(ProyectoDesdeCero, UnaPlantaEncimaConservaLasClaraboyasQueNoCubre) {
  instalaEntregada(0, {});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(muestra(v));
  const std::string ruta = dir_ + "datos/claraboyas.cte";
  std::vector<std::string> otras;
  int plantasPedidas = 0;
  std::string nombreBaja;
  bool respondiendo = false;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || respondiendo) return;
    if (m->objectName() == "forVentanaPlanta") {
      respondiendo = true;
      if (++plantasPedidas == 2) aceptaPlantaSobre(m, nombreBaja, true);
      QTest::mouseClick(m->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
      respondiendo = false;
      return;
    }
    if (!respondeHabitual(m, ruta)) anotaYCierra(m, otras);
  });
  responde.start(20);
  TforVentanaPoligono* editor = empiezaProyecto(v, false, 10, 5);
  ASSERT_NE(editor, nullptr);
  nombreBaja = editor->plantaActual;
  const std::string a = dibujaEspacio(*editor, {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}});
  const std::string b = dibujaEspacio(*editor, {{5, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 0}});
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  ObjetoBase* baja = v.Programa().edificio->BuscaPorNombre(nombreBaja);
  // Each roof made from the space's menu; its skylight, 1 x 1 m, given as its dialog would.
  std::map<std::string, std::string> claraboyas;
  for (auto [nombre, x] : {std::pair{a, 2.5}, std::pair{b, 7.5}}) {
    clic(editor->Imagen, px(*editor, x, 2.5), Qt::RightButton);
    ASSERT_EQ(editor->espacioActual, nombre);
    ASSERT_TRUE(eligeEnMenu("Definición techo") && eligeEnMenu("Exterior"));
    Muro* techo = TforVentanaPoligono::SueloOTecho(baja->BuscaPorNombre(nombre), false);
    ASSERT_TRUE(techo && techo->DameTipo() == 3);
    const std::string ventana = techo->CreaHijoVentana(techo->DameNombre() + "_V", 0, Ventana::kTipo);
    auto* claraboya = dynamic_cast<Ventana*>(techo->BuscaPorNombre(ventana));
    ASSERT_NE(claraboya, nullptr);
    for (const char* campo : {"X", "Y", "Anchura", "Altura"}) claraboya->PonPropiedad(campo, std::string("1"));
    claraboya->CalculaGeometria();
    claraboyas[nombre] = ventana;
  }
  // The skylights of a space's roofs, by their corners' middle in plan.
  const auto enCubierta = [&](const std::string& espacio) {
    std::vector<std::string> r;
    for (ObjetoBase* m : hijos::Todos(baja->BuscaPorNombre(espacio)))
      if (auto* techo = dynamic_cast<Muro*>(m); techo && techo->EsTecho() && techo->DameTipo() == 3)
        for (ObjetoBase* h : hijos::Todos(techo))
          if (auto* w = dynamic_cast<Ventana*>(h)) {
            const std::vector<Punto3D> q = w->Esquinas();
            std::ostringstream t;
            t << w->DameNombre();
            if (q.size() == 4) t << " (" << (q[0].x + q[2].x) / 2 << "," << (q[0].y + q[2].y) / 2 << ")";
            r.push_back(t.str());
          }
    return r;
  };
  const std::vector<std::string> antesA = enCubierta(a), antesB = enCubierta(b);
  ASSERT_EQ(antesA.size(), 1u);
  ASSERT_EQ(antesB.size(), 1u);

  QTest::mouseClick(editor->btnCrearPlanta, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(plantasPedidas, 2);
  ObjetoBase* alta = v.Programa().edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_TRUE(alta && alta != baja);
  ASSERT_EQ(alta->NumeroHijos(), 0);
  // The floor above covers the first space only.
  dibujaEspacio(*editor, {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}});
  ASSERT_EQ(alta->NumeroHijos(), 1);
  const int paredesArriba = alta->DameHijo(0)->NumeroHijos();

  sumidero_->limpia();
  sumidero_->respuestas = {mensajes::Respuesta::No};
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(cuenta("cubren estas ventanas"), 1);
  const std::string pregunta = sumidero_->mensajes.front().texto;
  EXPECT_NE(pregunta.find(claraboyas[a] + " (" + a + ")"), std::string::npos) << pregunta;
  EXPECT_EQ(pregunta.find(claraboyas[b]), std::string::npos) << pregunta;
  EXPECT_EQ(enCubierta(a), antesA);
  EXPECT_EQ(enCubierta(b), antesB);
  EXPECT_EQ(alta->DameHijo(0)->NumeroHijos(), paredesArriba) << "walls made above";

  sumidero_->limpia();
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(cuenta("cubren estas ventanas"), 1);
  EXPECT_TRUE(enCubierta(a).empty());
  EXPECT_EQ(enCubierta(b), antesB);
  responde.stop();
  EXPECT_TRUE(otras.empty()) << enLineas(otras);
}

// The floor of the report, 20 x 12 m, shown at 20 pixels a metre: four offices and,
// between them, a corridor 2 m wide along the whole floor that they meet at T-junctions,
// "Crear Muros". A right click in the corridor, with no space chosen or with an office
// chosen, is about the corridor and opens its menu, as a left click picks it; near its
// side it is that side's. (Seen from its middle each long side spans more than 162.5
// degrees, which the outline's own side test takes for a point on that side.)
TEST_F(ProyectoDesdeCero, UnClicEnMedioDeUnPasilloLargoEsDelPasillo) {
  instalaEntregada(0, {});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(muestra(v));
  const std::string ruta = dir_ + "datos/planta.cte";
  std::vector<std::string> otras;
  QTimer responde;
  respondeLoHabitual(responde, ruta, otras);
  TforVentanaPoligono* editor = empiezaProyecto(v, true, 20, 12);
  ASSERT_NE(editor, nullptr);
  // One zoom step of 100 %: 20 pixels a metre.
  editor->edtFactorZoom->setFocus();
  editor->edtFactorZoom->selectAll();
  QTest::keyClicks(editor->edtFactorZoom, "100");
  QTest::mouseClick(editor->btnAumentar, Qt::LeftButton);
  ASSERT_FLOAT_EQ(editor->zoom, 2.0f);
  ASSERT_EQ(px(*editor, 1, 0).x() - px(*editor, 0, 0).x(), 20);
  const std::string a = dibujaEspacio(*editor, {{0, 7}, {10, 7}, {10, 12}, {0, 12}, {0, 7}});
  dibujaEspacio(*editor, {{10, 7}, {20, 7}, {20, 12}, {10, 12}, {10, 7}});
  dibujaEspacio(*editor, {{0, 0}, {12, 0}, {12, 5}, {0, 5}, {0, 0}});
  dibujaEspacio(*editor, {{12, 0}, {20, 0}, {20, 5}, {12, 5}, {12, 0}});
  const std::string pasillo = dibujaEspacio(*editor, {{0, 5}, {20, 5}, {20, 7}, {0, 7}, {0, 5}});
  ObjetoBase* planta = v.Programa().edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_NE(planta, nullptr);
  ASSERT_EQ(planta->NumeroHijos(), 5);
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();

  const auto cierraMenu = [] {
    if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
  };
  struct Caso {
    const char* antes;  // the space chosen before the click, "" for none
    double x, y;
    bool lado;  // the side's menu, else the space's
  };
  for (const Caso& c : {Caso{"", 10, 6, false}, Caso{"", 5, 6, false}, Caso{"a", 14, 6, false},
                        Caso{"a", 10, 6.1, false}, Caso{"-", 10, 5.1, true}}) {
    const std::string elegido = *c.antes == 'a' ? a : *c.antes == '-' ? pasillo : "";
    eligeEnLista(editor->cbEspacio, QString::fromStdString(elegido));
    ASSERT_EQ(editor->espacioActual, elegido);
    clic(editor->Imagen, px(*editor, c.x, c.y), Qt::RightButton);
    EXPECT_EQ(editor->espacioActual, pasillo) << c.x << ", " << c.y << " from \"" << elegido << "\"";
    EXPECT_EQ(QApplication::activePopupWidget(), editor->pmPropiedades) << c.x << ", " << c.y;
    EXPECT_EQ(editor->btnAcondicionado->isVisible(), !c.lado) << c.x << ", " << c.y;
    cierraMenu();
  }
  // A left click with no tool picks it the same.
  eligeEnLista(editor->cbEspacio, QString());
  clic(editor->Imagen, px(*editor, 10, 6));
  EXPECT_EQ(editor->espacioActual, pasillo);
  responde.stop();
  EXPECT_TRUE(otras.empty()) << enLineas(otras);
}

// A small office as a new user builds it: tertiary, a ground floor of two rooms and a
// corridor meeting at a T, one room a store set "No acondicionado" from the plan's space
// menu, windows on the facades, the first floor one open room equal to the ground floor,
// its roof; saved, opened again with "Abrir" and calculated to a verdict. The store keeps
// its use and is written with its unconditioned twin; the save warns of nothing.
TEST_F(ProyectoDesdeCero, UnaOficinaConAlmacenNoAcondicionadoEnDosPlantasSeGuardaSeAbreYSeCalcula) {
  instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(muestra(v));
  const std::string ruta = dir_ + "datos/oficina.cte";
  std::vector<std::string> otras;
  int plantasPedidas = 0;
  std::string baja;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return;
    // The first floor on the ground floor, equal to it, as one room.
    if (m->objectName() == "forVentanaPlanta" && ++plantasPedidas == 2) {
      eligeEnLista(m->findChild<QComboBox*>("cbPlantaAnterior"), QString::fromStdString(baja));
      eligeEnLista(m->findChild<QComboBox*>("cbPlanta"), QString::fromStdString(baja));
    }
    if (!respondeHabitual(m, ruta)) anotaYCierra(m, otras);
  });
  responde.start(20);
  TforVentanaPoligono* editor = empiezaProyecto(v, true, 10, 6);
  ASSERT_NE(editor, nullptr);
  baja = editor->plantaActual;
  std::string tipoEdificio;
  v.Programa().edificio->DamePropiedad("Tipo edificio", tipoEdificio);
  ASSERT_EQ(tipoEdificio, "Terciario");
  const std::string oficina = dibujaEspacio(*editor, {{0, 3}, {6, 3}, {6, 6}, {0, 6}, {0, 3}});
  const std::string almacen = dibujaEspacio(*editor, {{6, 3}, {10, 3}, {10, 6}, {6, 6}, {6, 3}});
  const std::string pasillo = dibujaEspacio(*editor, {{0, 0}, {10, 0}, {10, 3}, {0, 3}, {0, 0}});
  ObjetoBase* planta = v.Programa().edificio->BuscaPorNombre(baja);
  ASSERT_NE(planta, nullptr);
  ASSERT_EQ(planta->NumeroHijos(), 3);
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  // (The corridor is 3 m deep: at 2 m its ground floor, 20 m2 with 14 m exposed, gives
  // U = 0.63 W/m2K, over Burgos' limit of 0.62, and the calculation stops there.)
  // A window on the corridor's facade and one on the office's.
  for (const auto& [espacio, a, b] : {std::tuple{pasillo, std::pair{2.0, 0.0}, std::pair{3.5, 0.0}},
                                      std::tuple{oficina, std::pair{1.0, 6.0}, std::pair{2.5, 6.0}}}) {
    eligeEnLista(editor->cbEspacio, QString::fromStdString(espacio));
    if (!editor->btnVentana->isChecked()) QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
    arrastra(editor->Imagen, px(*editor, a.first, a.second), px(*editor, b.first, b.second));
    QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
    EXPECT_EQ(ventanasDe(planta->BuscaPorNombre(espacio)).size(), 1u) << espacio;
  }
  auto* store = dynamic_cast<Espacio*>(planta->BuscaPorNombre(almacen));
  ASSERT_NE(store, nullptr);
  std::string uso;
  store->DamePropiedad("CondicionesOperacionales", uso);
  clic(editor->Imagen, px(*editor, 8, 4.5), Qt::RightButton);
  ASSERT_EQ(editor->espacioActual, almacen);
  ASSERT_TRUE(eligeEnMenu("No Acondicionado"));
  std::string tipo;
  store->DamePropiedad("TipoEspacio", tipo);
  EXPECT_EQ(tipo, "No acondicionado");
  // The menu's ticks say each space's own kind.
  for (const auto& [cx, acondicionado] : {std::pair{3.0, true}, std::pair{8.0, false}}) {
    clic(editor->Imagen, px(*editor, cx, 4.5), Qt::RightButton);
    EXPECT_EQ(editor->btnAcondicionado->isChecked(), acondicionado) << cx;
    EXPECT_EQ(editor->btnNoAcondicionado->isChecked(), !acondicionado) << cx;
    if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
  }

  // The first floor, its walls and its roof from its menu.
  QTest::mouseClick(editor->btnCrearPlanta, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(plantasPedidas, 2);
  ObjetoBase* alta = v.Programa().edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_TRUE(alta && alta != planta);
  ASSERT_EQ(alta->NumeroHijos(), 1);
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  clic(editor->Imagen, px(*editor, 5, 3), Qt::RightButton);
  ASSERT_TRUE(eligeEnMenu(QString::fromUtf8("Definición techo")) && eligeEnMenu("Exterior"));

  sumidero_->limpia();
  QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
  QApplication::processEvents();
  EXPECT_EQ(cuenta("no se podrá calcular"), 0);
  const std::string guardado = leeTodo(ruta);
  const std::regex bloque("\"" + almacen + "\" = SPACE(?:(?!\\.\\.)[\\s\\S])*?TYPE += UNCONDITIONED\r?\n +SPACE-TYPE += \"" + uso +
                          "\"\r?\n +SYSTEM-CONDITIONS = \"" + uso + " NoAcond\"\r?\n +SPACE-CONDITIONS  = \"" + uso +
                          " NoAcond\"");
  EXPECT_TRUE(std::regex_search(guardado, bloque)) << guardado;

  // "Abrir" with the saved file, then "Calcular".
  QTest::mouseClick(v.Boton("btnAbrir"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(v.Programa().rutaProyecto, ruta);
  std::string reabierto;
  v.Programa().edificio->BuscaPorNombre(baja)->BuscaPorNombre(almacen)->DamePropiedad("TipoEspacio", reabierto);
  EXPECT_EQ(reabierto, "No acondicionado");
  sumidero_->limpia();
  QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton);
  QApplication::processEvents();
  responde.stop();
  std::string dichos;
  for (const auto& m : sumidero_->mensajes) dichos += "\n  " + m.texto;
  const std::string registro =
      leeTodo(Directorios::DameInstancia()->DameRutaTemporalProyecto(v.Programa().nombreProyecto + ".log"));
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Calculado")) << dichos << registro;
  EXPECT_TRUE(std::regex_search(registro, std::regex("(^|\n)(NO )?CUMPLE\r?(\n|$)"))) << registro;
  EXPECT_TRUE(otras.empty()) << enLineas(otras);
}

// A window's X typed into its dialog moves the window's line on the plan; a click on a
// space's corner beside the end of a line (within the options' attraction radius) is that
// corner.
TEST_F(ProyectoDesdeCero, UnClicEnUnaEsquinaEsEsaEsquinaYLaLineaSigueASuVentana) {
  instalaEntregada(0, {});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(muestra(v));
  const std::string ruta = dir_ + "datos/esquina.cte";
  std::vector<std::string> otras;
  bool respondiendo = false;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || respondiendo) return;
    if (m->objectName() == "forVentanaVentana") {
      respondiendo = true;
      aceptaVentanaConX(m, "1");
      respondiendo = false;
      return;
    }
    if (!respondeHabitual(m, ruta)) anotaYCierra(m, otras);
  });
  responde.start(20);
  TforVentanaPoligono* editor = empiezaProyecto(v, false, 10, 5);
  ASSERT_NE(editor, nullptr);
  const std::string a = dibujaEspacio(*editor, {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}});
  ObjetoBase* planta = v.Programa().edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_NE(planta, nullptr);
  eligeEnLista(editor->cbEspacio, QString::fromStdString(a));
  QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
  arrastra(editor->Imagen, px(*editor, 3.5, 0), px(*editor, 4.8, 0));
  QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
  const std::vector<Ventana*> ventanas = ventanasDe(planta->BuscaPorNombre(a));
  ASSERT_EQ(ventanas.size(), 1u);
  auto* linea = dynamic_cast<Linea*>(ventanas[0]->DameLinea());
  ASSERT_NE(linea, nullptr);
  clic(editor->Imagen, px(*editor, 4.1, 0), Qt::RightButton);
  ASSERT_TRUE(eligeEnMenu("Editar"));
  std::string x;
  ventanas[0]->DamePropiedad("X", x);
  ASSERT_EQ(x, "1.00");
  EXPECT_NEAR(linea->p0.x, 1.0, 1e-4);
  EXPECT_NEAR(linea->p1.x, 2.3, 1e-4);
  EXPECT_NEAR(linea->p0.y, 0.0, 1e-4);
  // An auxiliary line ending 0.36 m from the corner (5, 0), within the 0.5 m radius.
  QTest::mouseClick(editor->btnLinea, Qt::LeftButton);
  arrastra(editor->Imagen, px(*editor, 5.2, 2), px(*editor, 5.2, 0.3));
  QTest::mouseClick(editor->btnLinea, Qt::LeftButton);
  const std::string b = dibujaEspacio(*editor, {{5, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 0}});
  Poligono* contorno = bdPoligonos::DameInstancia()->DamePoligono(planta->BuscaPorNombre(b)->DameEtiqueta());
  ASSERT_NE(contorno, nullptr);
  EXPECT_FLOAT_EQ(static_cast<float>(contorno->DameX(0)), 5.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(contorno->DameY(0)), 0.0f);
  responde.stop();
  EXPECT_TRUE(otras.empty()) << enLineas(otras);
}

// A window drawn a pixel off its wall on the upper floor of a new project: its line lies on
// the wall, and its "Editar" opens the window's dialog, whose X moves the line.
TEST_F(ProyectoDesdeCero, UnaVentanaDeLaPlantaDeArribaSeEditaDesdeSuLinea) {
  instalaEntregada(0, {});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(muestra(v));
  const std::string ruta = dir_ + "datos/arriba.cte";
  std::vector<std::string> otras;
  int plantasPedidas = 0, dialogosVentana = 0;
  std::string nombreBaja;
  bool respondiendo = false;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || respondiendo) return;
    if (m->objectName() == "forVentanaPlanta") {
      respondiendo = true;
      if (++plantasPedidas == 2) aceptaPlantaSobre(m, nombreBaja, false);
      QTest::mouseClick(m->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
      respondiendo = false;
      return;
    }
    if (m->objectName() == "forVentanaVentana") {
      respondiendo = true;
      ++dialogosVentana;
      aceptaVentanaConX(m, "1");
      respondiendo = false;
      return;
    }
    if (!respondeHabitual(m, ruta)) anotaYCierra(m, otras);
  });
  responde.start(20);
  TforVentanaPoligono* editor = empiezaProyecto(v, false, 8, 5);
  ASSERT_NE(editor, nullptr);
  nombreBaja = editor->plantaActual;
  dibujaEspacio(*editor, {{0, 0}, {8, 0}, {8, 5}, {0, 5}, {0, 0}});
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  QTest::mouseClick(editor->btnCrearPlanta, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(plantasPedidas, 2);
  ObjetoBase* alta = v.Programa().edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_TRUE(alta && editor->plantaActual != nombreBaja);
  ASSERT_EQ(alta->NumeroHijos(), 1);
  ObjetoBase* espacio = alta->DameHijo(0);
  QTest::mouseClick(editor->btnCrearMuros, Qt::LeftButton);
  QApplication::processEvents();
  eligeEnLista(editor->cbEspacio, QString::fromStdString(espacio->DameNombre()));
  ASSERT_EQ(editor->espacioActual, espacio->DameNombre());
  QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
  // Zoomed in, one pixel below the wall's side, within the reach that finds the side.
  for (int i = 0; i < 8; ++i) QTest::mouseClick(editor->btnAumentar, Qt::LeftButton);
  const double pixel = editor->escala / (10.0 * editor->zoom);
  ASSERT_LT(pixel, 0.07);
  arrastra(editor->Imagen, px(*editor, 2, -pixel), px(*editor, 3.5, -pixel));
  QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
  const std::vector<Ventana*> ventanas = ventanasDe(espacio);
  ASSERT_EQ(ventanas.size(), 1u);
  auto* linea = dynamic_cast<Linea*>(ventanas[0]->DameLinea());
  ASSERT_NE(linea, nullptr);
  EXPECT_EQ(linea->OWNERF, editor->plantaActual);
  EXPECT_NEAR(linea->p0.y, 0.0, 1e-4);
  EXPECT_NEAR(linea->p1.y, 0.0, 1e-4);
  clic(editor->Imagen, px(*editor, 2.7, 0), Qt::RightButton);
  EXPECT_TRUE(editor->btnEditarLineaCubierta->isEnabled());
  ASSERT_TRUE(eligeEnMenu("Editar"));
  EXPECT_EQ(dialogosVentana, 1);
  std::string x;
  ventanas[0]->DamePropiedad("X", x);
  EXPECT_EQ(x, "1.00");
  EXPECT_NEAR(linea->p0.x, 1.0, 1e-4);
  EXPECT_NEAR(linea->p0.y, 0.0, 1e-4);
  responde.stop();
  EXPECT_TRUE(otras.empty()) << enLineas(otras);
}

// "Crear Espacio" as the guide tells it: a click on the first corner closes the space and
// ends the tool; while a space is drawn the right button keeps its corners and starts the
// next, whose corners are its own.
TEST_F(ProyectoDesdeCero, CrearEspacioTerminaAlCerrarYElBotonDerechoEmpiezaOtro) {
  instalaEntregada(0, {});
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(muestra(v));
  const std::string ruta = dir_ + "datos/espacios.cte";
  std::vector<std::string> otras;
  QTimer responde;
  respondeLoHabitual(responde, ruta, otras);
  TforVentanaPoligono* editor = empiezaProyecto(v, false, 10, 5);
  ASSERT_NE(editor, nullptr);
  ObjetoBase* planta = v.Programa().edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_NE(planta, nullptr);
  const auto vertices = [&](const std::string& nombre) {
    auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(nombre));
    Poligono* p = e ? bdPoligonos::DameInstancia()->DamePoligono(e->poligono) : nullptr;
    return p ? p->DameNumeroVertices() : -1;
  };
  QTest::mouseClick(editor->btnCrearEspacio, Qt::LeftButton);
  for (auto [x, y] : {std::pair{0, 0}, {5, 0}, {5, 5}, {0, 5}}) clic(editor->Imagen, px(*editor, x, y));
  const std::string primero = editor->espacioActual;
  clic(editor->Imagen, px(*editor, 2, 2), Qt::RightButton);
  const std::string segundo = editor->espacioActual;
  EXPECT_NE(segundo, primero);
  EXPECT_EQ(vertices(primero), 4);
  EXPECT_TRUE(editor->btnCrearEspacio->isChecked());
  for (auto [x, y] : {std::pair{5, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 0}}) clic(editor->Imagen, px(*editor, x, y));
  EXPECT_EQ(vertices(segundo), 4);
  EXPECT_FALSE(editor->btnCrearEspacio->isChecked());
  EXPECT_EQ(planta->NumeroHijos(), 2);
  responde.stop();
  EXPECT_TRUE(otras.empty()) << enLineas(otras);
}
}  // namespace

namespace {

class EdicionesDelPlano : public ProyectoDesdeCero {};

// Each drawing edit of the plan editor, made on a saved project by clicks and keys, leaves
// the project with changes to save; quitting then asks, and Cancelar keeps the window.
TEST_F(EdicionesDelPlano, CadaEdicionMarcaElProyectoYSalirPregunta) {
  instala(0, 0);
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  const std::string ruta = copiaEjemplo();
  abreEnLaVentana(v, ruta);
  if (HasFatalFailure()) return;
  std::vector<std::string> otras;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) anotaYCierra(m, otras);
  });
  responde.start(20);
  QTest::mouseClick(v.Boton("btnGeometria"), Qt::LeftButton);
  QApplication::processEvents();
  auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
  ASSERT_NE(editor, nullptr);
  ASSERT_FALSE(editor->plantaActual.empty());
  QString espacio;
  for (int i = 0; i < editor->cbEspacio->count() && espacio.isEmpty(); ++i) espacio = editor->cbEspacio->itemText(i);
  ASSERT_FALSE(espacio.isEmpty());
  const auto ventanaEnSuPrimerLado = [&] {
    eligeEnLista(editor->cbEspacio, espacio);
    ASSERT_NE(editor->poligonoActual, nullptr);
    const Poligono& p = *editor->poligonoActual;
    const auto punto = [&](double t) {
      return px(*editor, p.DameX(0) + t * (p.DameX(1) - p.DameX(0)), p.DameY(0) + t * (p.DameY(1) - p.DameY(0)));
    };
    QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
    arrastra(editor->Imagen, punto(0.3), punto(0.6));
  };
  const struct {
    const char* que;
    std::function<void()> haz;
  } ediciones[] = {
      {"an auxiliary line drawn",
       [&] {
         QTest::mouseClick(editor->btnLinea, Qt::LeftButton);
         arrastra(editor->Imagen, px(*editor, 1, 1), px(*editor, 4, 1));
       }},
      {"a window placed", ventanaEnSuPrimerLado},
      {"a space deleted by its key",
       [&] {
         eligeEnLista(editor->cbEspacio, espacio);
         QTest::keyClick(editor->cbEspacio, Qt::Key_Delete);
       }},
  };
  Cambios* cambios = Cambios::DameInstancia();
  for (const auto& e : ediciones) {
    SCOPED_TRACE(e.que);
    QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
    QApplication::processEvents();
    ASSERT_FALSE(cambios->DameSinGuardar());
    sumidero_->limpia();
    e.haz();
    QApplication::processEvents();
    EXPECT_TRUE(cambios->DameSinGuardar());
  }
  ASSERT_EQ(cuenta("Imposible situar la ventana"), 0);
  ASSERT_EQ(editor->cbEspacio->findText(espacio), -1) << "the space was not deleted";
  responde.stop();
  sumidero_->limpia();
  sumidero_->respuestas.push_back(mensajes::Respuesta::Cancelar);
  v.close();
  QApplication::processEvents();
  EXPECT_EQ(cuenta("Desea guardar los cambios"), 1);
  EXPECT_TRUE(v.isVisible());
  std::string todas;
  for (const std::string& o : otras) todas += "\n  " + o;
  EXPECT_TRUE(otras.empty()) << todas;
}


// The example calculated and its results shown, then the plan editor: each edit there
// (a line drawn, a window placed, a vertex typed) leaves the editor in front with the
// focus, as the user left it; no results window comes forward to take the next click.
TEST_F(EdicionesDelPlano, UnaEdicionNoTraeLosResultadosAlFrente) {
  instala(0, 0);
  const std::string ruta = copiaEjemplo();
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  ASSERT_TRUE(ejemplo.Abre(ruta, 1280, 800, true));
  ASSERT_TRUE(CargaResultadosEjemplo(v.Programa(), dir_));
  std::vector<std::string> otras;
  QTimer responde;
  bool respondiendo = false;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || respondiendo) return;
    if (m->objectName() == "forVentanaVentana") {
      respondiendo = true;
      aceptaVentanaConX(m, "0.5");
      respondiendo = false;
      return;
    }
    anotaYCierra(m, otras);
  });
  responde.start(20);
  ASSERT_TRUE(pulsa(v.Boton("btnResultados")));
  QApplication::processEvents();
  QMdiArea* area = v.AreaMdi();
  ASSERT_NE(area->activeSubWindow(), nullptr);
  QMdiSubWindow* resultados = area->activeSubWindow();
  QTest::mouseClick(v.Boton("btnGeometria"), Qt::LeftButton);
  QApplication::processEvents();
  auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
  ASSERT_NE(editor, nullptr);
  QMdiSubWindow* plano = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
  ASSERT_NE(plano, nullptr);
  ASSERT_NE(plano, resultados);
  ASSERT_EQ(area->activeSubWindow(), plano);
  QPoint enLinea;
  const struct {
    const char* que;
    std::function<void()> haz;
  } ediciones[] = {
      {"an auxiliary line drawn",
       [&] {
         QTest::mouseClick(editor->btnLinea, Qt::LeftButton);
         arrastra(editor->Imagen, px(*editor, 1, 1), px(*editor, 4, 1));
         QTest::mouseClick(editor->btnLinea, Qt::LeftButton);
       }},
      {"a window placed",
       [&] {
         // The space picked by a click inside it, near its first corner.
         auto* e = dynamic_cast<Espacio*>(v.Programa().edificio->BuscaPorNombre(editor->plantaActual)->DameHijo(0));
         const Poligono& p = *bdPoligonos::DameInstancia()->DamePoligono(e->poligono);
         const auto dentro = [&](int i) { return p.DameX(i) * 0.9 + p.DameX(2) * 0.1; };
         const auto dentroY = [&](int i) { return p.DameY(i) * 0.9 + p.DameY(2) * 0.1; };
         clic(editor->Imagen, px(*editor, dentro(0), dentroY(0)));
         ASSERT_EQ(editor->espacioActual, e->DameNombre());
         const auto punto = [&](double t) {
           return px(*editor, p.DameX(0) + t * (p.DameX(1) - p.DameX(0)), p.DameY(0) + t * (p.DameY(1) - p.DameY(0)));
         };
         QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
         arrastra(editor->Imagen, punto(0.3), punto(0.6));
         QTest::mouseClick(editor->btnVentana, Qt::LeftButton);
         enLinea = punto(0.45);
       }},
      {"a window's dialog accepted from its line",
       [&] {
         clic(editor->Imagen, enLinea, Qt::RightButton);
         ASSERT_TRUE(eligeEnMenu("Editar"));
       }},
      {"a vertex typed",
       [&] {
         QTableWidget* tabla = editor->SG_Capas;
         QTableWidgetItem* celda = tabla->item(1, 1);
         ASSERT_NE(celda, nullptr);
         QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, tabla->visualItemRect(celda).center());
         const std::string x = QString::number(celda->text().toDouble() + 0.1, 'f', 3).toStdString();
         prueba::tecleaCelda(tabla, x.c_str(), Qt::Key_Return);
       }},
  };
  for (const auto& e : ediciones) {
    SCOPED_TRACE(e.que);
    sumidero_->limpia();
    e.haz();
    QApplication::processEvents();
    QTest::qWait(50);
    // A dialog closed leaves the main window to the desktop, which gives it back its
    // activation (with no window manager nobody does: the test does it as one would).
    if (!QApplication::activeWindow()) {
      v.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&v, 1000));
    }
    EXPECT_TRUE(Cambios::DameInstancia()->DameSinGuardar());
    EXPECT_EQ(area->activeSubWindow(), plano);
    QWidget* activa = QApplication::activeWindow();
    EXPECT_EQ(activa, &v) << (activa ? std::string(activa->metaObject()->className()) + " " +
                                           activa->objectName().toStdString() + " \"" +
                                           activa->windowTitle().toStdString() + "\""
                                     : std::string("none"));
    QWidget* foco = QApplication::focusWidget();
    EXPECT_TRUE(foco && plano->isAncestorOf(foco)) << (foco ? foco->objectName().toStdString() : "no focus");
    EXPECT_FALSE(resultados->isVisible() && resultados->isActiveWindow() && area->activeSubWindow() == resultados);
  }
  responde.stop();
  EXPECT_TRUE(otras.empty()) << enLineas(otras);
}

}  // namespace
