// Every toolbar command of every edition, clicked in the program's own main window with
// every provider it installs (ProgramaEscritorio, as main() starts it): what each opens is
// recorded, and the commands that answer "… no está disponible todavía." are exactly those
// the README lists as not yet built, edition by edition.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EntornoPrograma.h"
#include "Pulsa.h"
#include "FicherosPrueba.h"
#include "GuiaPrueba.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "editors/ui/TforVentanaAsignarPropiedades.h"
#include "schedules/ui/TforVentanaHorarios.h"

namespace {

const char* const kNoDisponible = " no está disponible todavía.";
const int kEdiciones[] = {0, 1, 4, 8, 9};

// The README's table of commands not yet built: "| edition | `command` | answer |" rows
// between its two markers.
std::set<std::string> sinConstruirSegunReadme(std::set<int>* ediciones = nullptr) {
  const std::string texto = prueba::lee(std::string(SUITE_SOURCE_DIR) + "/README.md");
  const size_t desde = texto.find("<!-- ordenes-sin-construir -->");
  const size_t hasta = texto.find("<!-- /ordenes-sin-construir -->");
  EXPECT_NE(desde, std::string::npos) << "README.md without its table of commands not yet built";
  EXPECT_NE(hasta, std::string::npos);
  std::set<std::string> filas;
  if (desde == std::string::npos || hasta == std::string::npos) return filas;
  std::istringstream tabla(texto.substr(desde, hasta - desde));
  const std::regex fila(R"(^\|\s*([0-9]+)\s*\|\s*`([A-Za-z0-9_]+)`\s*\|\s*(.*?)\s*\|\s*$)");
  std::string linea;
  std::smatch m;
  while (std::getline(tabla, linea))
    if (std::regex_match(linea, m, fila)) {
      filas.insert(m[1].str() + " " + m[2].str() + ": " + m[3].str() + kNoDisponible);
      if (ediciones) ediciones->insert(std::stoi(m[1].str()));
    }
  return filas;
}

// What a command opened: the files given to the desktop.
class Aperturas : public QObject {
  Q_OBJECT
 public:
  std::vector<std::string> ficheros;
 public slots:
  void abre(const QUrl& url) { ficheros.push_back(url.toLocalFile().toStdString()); }
};

class BarraEdiciones : public EntornoPrograma, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    QDesktopServices::unsetUrlHandler("file");
    EntornoPrograma::TearDown();
  }

  // The windows shown now: top-level windows and the main window's MDI children.
  static std::set<std::string> ventanasVisibles(TforVentanaPrincipal& v) {
    std::set<std::string> nombres;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != &v) nombres.insert(nombre(w));
    for (QMdiSubWindow* s : v.findChild<QMdiArea*>("mdiArea")->subWindowList())
      if (s->isVisible() && s->widget()) nombres.insert(nombre(s->widget()));
    return nombres;
  }
  static std::string nombre(QWidget* w) {
    const std::string n = w->objectName().toStdString();
    return n.empty() ? w->metaObject()->className() : n;
  }
};

TEST_P(BarraEdiciones, CadaOrdenAbreLoSuyoYLasSinConstruirSonLasDelReadme) {
  const int edicion = GetParam();
  instala(edicion, 0);
  Aperturas aperturas;
  QDesktopServices::setUrlHandler("file", &aperturas, "abre");
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  // A new project, or where the edition has no "Nuevo" the example opened: the state in
  // which the user finds the project's commands enabled.
  if (v.Boton("btnNuevo")->isVisible()) {
    ASSERT_TRUE(pulsa(v.Boton("btnNuevo")));
  } else {
    v.Programa().CargaProyecto(copiaEjemplo());
  }
  QApplication::processEvents();

  // Every modal window a command opens is recorded and closed.
  std::vector<std::string> modales;
  QTimer cierra;
  cierra.setInterval(20);
  QObject::connect(&cierra, &QTimer::timeout, [&modales] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return;
    modales.push_back(nombre(m) + " \"" + m->windowTitle().toStdString() + "\"");
    if (auto* d = qobject_cast<QDialog*>(m))
      d->reject();
    else
      m->close();
  });
  cierra.start();

  // The toolbar's visible commands in order, the edition switch last (it changes the
  // toolbar), then the PDF button's menu.
  std::vector<std::pair<std::string, std::function<void()>>> ordenes;
  std::function<void()> cambiar;
  std::set<std::string> desactivadas;
  const std::string guia = prueba::GuiaEntera();
  for (QAction* a : v.findChild<QToolBar*>("ToolBar")->actions()) {
    auto* boton = qobject_cast<QToolButton*>(v.findChild<QToolBar*>("ToolBar")->widgetForAction(a));
    if (!boton || !a->isVisible()) continue;
    // Each command shows a picture, says what it does, and the guide describes it under
    // its caption.
    const std::string nombreBoton = boton->objectName().toStdString();
    EXPECT_FALSE(boton->icon().pixmap(24).isNull()) << edicion << ' ' << nombreBoton << " has no icon";
    EXPECT_FALSE(boton->toolTip().isEmpty()) << edicion << ' ' << nombreBoton << " has no hint";
    const std::string fila = prueba::FilaGuia(guia, nombreBoton);
    EXPECT_NE(fila.find(boton->text().toStdString()), std::string::npos)
        << edicion << ' ' << nombreBoton << " \"" << boton->text().toStdString() << "\" is not described in the guide";
    // A button the user finds disabled is not pressed: it is recorded as such.
    auto aprieta = [boton, &desactivadas, edicion] {
      if (boton->isEnabled())
        QTest::mouseClick(boton, Qt::LeftButton);
      else
        desactivadas.insert(std::to_string(edicion) + " " + boton->objectName().toStdString());
    };
    if (boton->objectName() == "btnCambiar")
      cambiar = aprieta;
    else
      ordenes.emplace_back(boton->objectName().toStdString(), aprieta);
    if (boton->menu() && a->isVisible())
      for (QAction* entrada : boton->menu()->actions())
        ordenes.emplace_back(entrada->objectName().toStdString(), [entrada, boton, &desactivadas, edicion] {
          if (boton->isEnabled() && entrada->isEnabled())
            entrada->trigger();
          else
            desactivadas.insert(std::to_string(edicion) + " " + entrada->objectName().toStdString());
        });
  }
  if (cambiar) ordenes.emplace_back("btnCambiar", cambiar);
  ASSERT_GE(ordenes.size(), 3u);

  std::set<std::string> sinConstruir;
  std::ostringstream registro;
  for (const auto& [orden, pulsa] : ordenes) {
    const std::set<std::string> antes = ventanasVisibles(v);
    sumidero_->mensajes.clear();
    modales.clear();
    aperturas.ficheros.clear();
    pulsa();
    QApplication::processEvents();
    registro << edicion << ' ' << orden << '\n';
    for (const std::string& w : ventanasVisibles(v))
      if (!antes.count(w)) registro << "  ventana: " << w << '\n';
    for (const std::string& m : modales) registro << "  modal: " << m << '\n';
    for (const std::string& f : aperturas.ficheros) registro << "  fichero: " << f << '\n';
    for (const auto& m : sumidero_->mensajes) {
      registro << "  mensaje: " << m.texto << '\n';
      if (m.texto.find(kNoDisponible) != std::string::npos)
        sinConstruir.insert(std::to_string(edicion) + " " + orden + ": " + m.texto);
    }
  }
  cierra.stop();
  std::ofstream(std::string(SUITE_TEST_WORK_BASE) + "/barra-edicion-" + std::to_string(edicion) + ".txt")
      << registro.str();

  std::set<std::string> esperadas;
  for (const std::string& fila : sinConstruirSegunReadme())
    if (fila.rfind(std::to_string(edicion) + " ", 0) == 0) esperadas.insert(fila);
  std::string faltan, sobran;
  for (const std::string& f : sinConstruir)
    if (!esperadas.count(f)) sobran += "\n  " + f;
  for (const std::string& f : esperadas)
    if (!sinConstruir.count(f)) faltan += "\n  " + f;
  EXPECT_TRUE(sobran.empty()) << "answering not available, but not in the README's table:" << sobran << "\n"
                              << registro.str();
  EXPECT_TRUE(faltan.empty()) << "in the README's table, but the command does not say so:" << faltan;
  // Only the results' commands wait for a calculation; every other command of the project
  // is enabled when it is reached.
  const std::set<std::string> resultados = {"btnPDF", "Informeresumido1", "Informedetallado1", "btnResultados",
                                            "btnGrabarDiscos"};
  for (const std::string& d : desactivadas)
    if (!resultados.count(d.substr(d.find(' ') + 1))) ADD_FAILURE() << d << " is disabled when the walk reaches it";
}

INSTANTIATE_TEST_SUITE_P(Ediciones, BarraEdiciones, ::testing::ValuesIn(kEdiciones),
                         [](const ::testing::TestParamInfo<int>& i) { return "edicion" + std::to_string(i.param); });

// The README's table names only editions the walk covers.
TEST(BarraEdicionesReadme, SoloEdicionesRecorridas) {
  std::set<int> ediciones;
  sinConstruirSegunReadme(&ediciones);
  for (int e : ediciones) EXPECT_NE(std::find(std::begin(kEdiciones), std::end(kEdiciones), e), std::end(kEdiciones)) << e;
}

// The demand edition's schedules window, reached the way a user reaches it: a new project
// fills its tree, the condition-assignment window's "..." buttons bring it forward, and its
// "Aceptar" brings the assignment window back.
class VentanaHorariosPrograma : public EntornoPrograma {};

TEST_F(VentanaHorariosPrograma, LosBotonesDeHorarioLaTraenYAceptarVuelve) {
  instala(1, 0);
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  TforVentanaHorarios& horarios = programa.Horarios();
  ASSERT_TRUE(pulsa(v.Boton("btnNuevo")));
  ASSERT_GT(horarios.Arbol->topLevelItemCount(), 0);
  int listados = 0;
  for (int g = 0; g < horarios.Arbol->topLevelItem(0)->childCount(); ++g)
    listados += horarios.Arbol->topLevelItem(0)->child(g)->childCount();
  EXPECT_GT(listados, 0) << "the project's schedules are not in the tree";
  EXPECT_FALSE(horarios.isVisible());

  // The new project enables the condition assignment.
  ASSERT_TRUE(pulsa(v.Boton("btnCOF")));
  TforVentanaAsignarPropiedades* asignar = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* a = dynamic_cast<TforVentanaAsignarPropiedades*>(w)) asignar = a;
  ASSERT_NE(asignar, nullptr);
  ASSERT_TRUE(asignar->isVisible());
  asignar->btnHorarioO->click();
  QApplication::processEvents();
  EXPECT_TRUE(horarios.isVisible());
  asignar->hide();
  horarios.btnAceptar->click();
  QApplication::processEvents();
  EXPECT_TRUE(asignar->isVisible());
  EXPECT_EQ(cuenta(kNoDisponible), 0);
}

}  // namespace

#include "BarraEdicionesTest.moc"
