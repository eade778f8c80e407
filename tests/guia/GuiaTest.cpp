// The user guide in data/ayuda: its pictures are taken from the real windows of this
// build (so they are never stale), every picture and page it names exists, and every
// picture taken is shown somewhere.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "EntornoPrograma.h"
#include "GuiaPrueba.h"
#include "EjemploEnVentana.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaOpciones.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "averager/ui/TForm1.h"
#include "libmanager/ui/TforPrincipal.h"
#include "platform/ui/Iconos.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGuia = fs::path(SUITE_DATA_DIR) / "ayuda";
const fs::path kImagenes = kGuia / "imagenes";

// A picture written outside the installation and moved over its place, so that no file
// of the folder ever goes missing while other tests copy it.
bool guarda(const QPixmap& imagen, const fs::path& destino) {
  const fs::path nuevo = fs::temp_directory_path() / ("guia-" + std::to_string(::getpid()) + ".png");
  if (!imagen.save(QString::fromStdString(nuevo.string()), "PNG")) return false;
  std::error_code ec;
  fs::rename(nuevo, destino, ec);
  if (ec) {  // another file system: copied over, the file always there
    ec.clear();
    fs::copy_file(nuevo, destino, fs::copy_options::overwrite_existing, ec);
    fs::remove(nuevo);
  }
  return !ec;
}

class Guia : public EntornoPrograma {
 protected:
  std::set<std::string> tomadas;

  void toma(QWidget* w, const std::string& nombre) {
    QApplication::processEvents();
    const QPixmap imagen = w->grab();
    ASSERT_FALSE(imagen.isNull()) << nombre;
    ASSERT_TRUE(guarda(imagen, kImagenes / nombre)) << nombre;
    tomadas.insert("imagenes/" + nombre);
  }

  void principal(int edicion, const std::string& nombre, bool conFormularios) {
    TearDown();
    SetUp();
    instala(edicion, 0);
    copiaEjemplo();
    EjemploEnVentana ejemplo;
    ASSERT_TRUE(ejemplo.Abre(dir_ + "obra/vivienda.cte"));
    TforVentanaPrincipal& v = ejemplo.v;
    toma(v.findChild<QWidget*>("ToolBar"), nombre);
    if (!conFormularios) return;
    for (const auto& [boton, imagen] : {std::pair{"btnComparar", "descripcion.png"}, {"btnOpciones", "opciones.png"}}) {
      v.Boton(boton)->click();
      toma(&v, imagen);
    }
    // The options' construction page, as its tab shows it.
    auto* paginas = v.forVentanaOpciones()->findChild<QTabWidget*>("g");
    QWidget* construccion = v.forVentanaOpciones()->findChild<QWidget*>("tsConstruccion");
    ASSERT_TRUE(paginas && construccion);
    paginas->setCurrentWidget(construccion);
    toma(&v, "opciones-construccion.png");
    // The building's results of a small calculation, as the tree's root shows them.
    ASSERT_TRUE(CargaResultadosEjemplo(v.Programa(), dir_));
    v.Boton("btnResultados")->click();
    toma(&v, "resultados.png");
  }
};

TEST_F(Guia, SusImagenesSonDeEstaCompilacionYTodoLoQueNombraExiste) {
  // The pictures are replaced in place, never removed first: other tests copy the
  // installation (and so this folder) while this one runs.
  fs::create_directories(kImagenes / "ordenes");

  // Each command's picture, as the toolbars show it.
  iconos::PreparaTema();
  for (const std::string& clave : iconos::Claves()) {
    const QPixmap dibujo = iconos::Orden(clave).pixmap(24, 24);
    ASSERT_FALSE(dibujo.isNull()) << clave << ": no picture in the theme nor among the drawings";
    ASSERT_TRUE(guarda(dibujo, kImagenes / "ordenes" / (clave + ".png"))) << clave;
    tomadas.insert("imagenes/ordenes/" + clave + ".png");
  }

  principal(0, "principal-limitacion.png", true);
  principal(4, "principal-certificacion.png", false);
  {
    kalp::TforPrincipal kalp;
    kalp.resize(900, 600);
    kalp.show();
    toma(&kalp, "libreria.png");
  }
  {
    TForm1 tolvane;
    tolvane.FormCreate();
    tolvane.show();
    toma(&tolvane, "promedio.png");
  }

  // Pictures of an earlier build that this one no longer takes go.
  std::vector<fs::path> viejas;
  for (const auto& f : fs::recursive_directory_iterator(kImagenes))
    if (f.is_regular_file() && !tomadas.count("imagenes/" + fs::relative(f.path(), kImagenes).generic_string()))
      viejas.push_back(f.path());
  for (const fs::path& f : viejas) fs::remove(f);

  // What the pages name: pictures, style sheets and other pages.
  const std::regex enlace(R"re((?:src|href)="([^"#:]+)(?:#[^"]*)?")re");
  std::set<std::string> mostradas;
  for (const auto& pagina : fs::directory_iterator(kGuia)) {
    if (pagina.path().extension() != ".html") continue;
    const std::string texto = prueba::lee(pagina.path());
    for (std::sregex_iterator m(texto.begin(), texto.end(), enlace), fin; m != fin; ++m) {
      const std::string destino = (*m)[1].str();
      if (destino.rfind("imagenes/", 0) == 0) {
        mostradas.insert(destino);
        EXPECT_TRUE(tomadas.count(destino)) << pagina.path().filename() << " shows " << destino
                                            << ", a picture this build does not take";
      } else {
        EXPECT_TRUE(fs::is_regular_file(kGuia / destino)) << pagina.path().filename() << " links " << destino;
      }
    }
  }
  for (const std::string& t : tomadas) EXPECT_TRUE(mostradas.count(t)) << t << " is taken but no page shows it";
  // The chapters the programs open.
  for (const char* capitulo : {"index.html", "certificacion.html", "libreria.html", "promedio.html"})
    EXPECT_TRUE(fs::is_regular_file(kGuia / capitulo)) << capitulo;
}

}  // namespace
