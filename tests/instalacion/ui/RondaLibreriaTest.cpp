// The example's library through the installed library manager, as a user goes: the main
// program of the installed suite (this process, on the installed data and programs, with
// its own HOME folders) calculates the example, its library button starts the installed
// Kalp on the project's library, "Archivo > Guardar" and "Archivo > Volver a ..." are
// chosen in Kalp's own window with the pointer and the keys (xdotool, under a real X
// server: Kalp saves only with a display), the main program reloads the library and
// calculates again: the same demands and the same verdict.
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "platform/Ficheros.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResultadosTarvo.h"

namespace fs = std::filesystem;

namespace {

// A command's standard output, its blanks at the end taken away.
std::string salidaDe(const std::string& orden) {
  std::string texto;
  if (std::FILE* f = popen(orden.c_str(), "r")) {
    char b[256];
    while (std::fgets(b, sizeof b, f)) texto += b;
    pclose(f);
  }
  while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) texto.pop_back();
  return texto;
}

bool esperaHasta(const std::function<bool()>& condicion, std::chrono::seconds plazo) {
  const auto fin = std::chrono::steady_clock::now() + plazo;
  while (!condicion()) {
    if (std::chrono::steady_clock::now() > fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

fs::file_time_type hora(const std::string& ruta) {
  std::error_code ec;
  const auto t = fs::last_write_time(ruta, ec);
  return ec ? fs::file_time_type::min() : t;
}

// The Kalp this process started (the library button's child); 0 while there is none.
int hijoKalp() {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/proc", ec)) {
    std::string estado;
    if (!ficheros::leeFichero((e.path() / "stat").string(), estado)) continue;
    // pid (name) state ppid ...
    const size_t fin = estado.rfind(')');
    if (fin == std::string::npos || estado.substr(estado.find('(') + 1, fin - estado.find('(') - 1) != "Kalp") continue;
    std::istringstream resto(estado.substr(fin + 2));
    std::string tipo;
    int padre = 0;
    resto >> tipo >> padre;
    if (padre == ::getpid()) return std::stoi(e.path().filename().string());
  }
  return 0;
}

// Kalp's window, driven from outside as a user drives it: its menu "Archivo" opened with
// the pointer, then its first entry that can be chosen ("Guardar": "Nuevo" and "Abrir"
// are off while it edits the main program's library) and, once the file is written, its
// last ("Volver a ..."). Only the windows of the Kalp this process started are looked at
// (other tests may share the display). "" when done, otherwise what failed; Kalp is then
// ended so that the main program is not left waiting.
std::string conduceKalp(const std::string& libreria) {
  int pid = 0;
  if (!esperaHasta([&] { return (pid = hijoKalp()) != 0; }, std::chrono::seconds(60))) return "Kalp no ha arrancado";
  const std::string suyas = "xdotool search --onlyvisible --pid " + std::to_string(pid) + " ";
  auto falla = [&](const std::string& que) {
    ::kill(pid, SIGTERM);
    return que;
  };
  std::string ventana;
  if (!esperaHasta([&] { return !(ventana = salidaDe(suyas + "--name 'Base de Datos' 2>/dev/null | head -1")).empty(); },
                   std::chrono::seconds(120)))
    return falla("no se ha abierto la ventana de Kalp");
  // The window may still be reading the library when it appears: the click is made
  // again until the menu opens.
  auto menuArchivo = [&](const char* teclas) {
    // The open menu is a window of Kalp's besides its main window.
    auto abierto = [&] {
      std::istringstream ventanas(salidaDe(suyas + "--class Kalp 2>/dev/null"));
      for (std::string w; ventanas >> w;)
        if (w != ventana) return true;
      return false;
    };
    for (int vez = 0; vez < 20; ++vez) {
      // Above any other window of the display, so that the pointer reaches it.
      salidaDe("xdotool windowraise " + ventana + " mousemove --window " + ventana + " 25 10 click 1");
      if (esperaHasta(abierto, std::chrono::seconds(2))) {
        salidaDe(std::string("xdotool key ") + teclas);
        return true;
      }
    }
    return false;
  };
  // A choice that another window of a shared display took is made again.
  auto elige = [&](const char* teclas, const std::function<bool()>& hecho) {
    for (int vez = 0; vez < 5; ++vez)
      if (menuArchivo(teclas) && esperaHasta(hecho, std::chrono::seconds(10))) return true;
    return false;
  };
  const auto antes = hora(libreria);
  if (!elige("Down Return", [&] { return hora(libreria) != antes; })) return falla("Kalp no ha guardado " + libreria);
  if (!elige("Up Return", [&] { return hijoKalp() == 0; })) return falla("Kalp no vuelve al programa principal");
  return "";
}

struct Cifras {
  float calefaccion = 0, refrigeracion = 0;
  bool cumple = false;
};

class RondaLibreria : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    if (QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "Kalp guarda solo con pantalla: esta prueba va bajo xvfb-run (plataforma "
                   << QGuiApplication::platformName().toStdString() << ")";
    const std::string compartida = std::string(SUITE_PREFIJO_INSTALADO) + "/share/brimsel-qyt/";
    ASSERT_TRUE(fs::is_regular_file(compartida + "config.ini")) << "falta la instalación " << compartida;
    ASSERT_FALSE(salidaDe("command -v xdotool").empty()) << "falta xdotool (scripts/install-deps.sh)";
    // This process is the installed main program: the installation handed down as the
    // installed Brimsel_Qyt hands it to the programs it starts, and a user of its own.
    setenv("BRIMSEL_QYT_INSTALACION", compartida.c_str(), 1);
    setenv("BRIMSEL_QYT_COMPARTIDA", "1", 1);
    setenv("XDG_DATA_HOME", (dir_ + "datos").c_str(), 1);
    setenv("XDG_CACHE_HOME", (dir_ + "cache").c_str(), 1);
    Directorios::PonDirectorioPrograma("");
    Directorios::AplicaEdicionIdioma();
    fs::create_directories(dir_ + "obra");
    fs::copy_file(compartida + "ejemplos/vivienda/vivienda.cte", dir_ + "obra/vivienda.cte");
    fs::permissions(dir_ + "obra/vivienda.cte", fs::perms::owner_read | fs::perms::owner_write);
  }
  void TearDown() override {
    EntornoPrograma::TearDown();
    for (const char* v : {"BRIMSEL_QYT_INSTALACION", "BRIMSEL_QYT_COMPARTIDA", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
      unsetenv(v);
  }
  // "Calcular", and the demands and verdict it gives.
  static Cifras calcula(TforVentanaPrincipal& v) {
    QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton);
    Cifras c;
    ResultadosTarvo* r = v.Programa().DameResultadosTarvo();
    ResEdificioTarvo* e = r ? r->DameResEdificio() : nullptr;
    if (!e) return c;
    e->DamePropiedad("CalTotal", c.calefaccion);
    e->DamePropiedad("RefTotal", c.refrigeracion);
    std::string registro;
    ficheros::leeFichero(Directorios::DameInstancia()->DameRutaTemporalProyecto("vivienda.log"), registro);
    // The run log's first verdict line, as the results read it.
    std::istringstream lineas(registro);
    for (std::string l; std::getline(lineas, l);) {
      while (!l.empty() && l.back() == '\r') l.pop_back();
      if (l == "CUMPLE" || l == "NO CUMPLE") {
        c.cumple = l == "CUMPLE";
        break;
      }
    }
    return c;
  }
};

TEST_F(RondaLibreria, ElVeredictoDelEjemploNoCambiaTrasGuardarSuLibreriaEnKalp) {
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  QApplication::processEvents();
  // A modal window nobody asked for is recorded and closed.
  std::vector<std::string> modales;
  QTimer responde;
  QObject::connect(&responde, &QTimer::timeout, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      modales.push_back(m->objectName().toStdString() + " \"" + m->windowTitle().toStdString() + "\"");
      m->close();
    }
  });
  responde.start(20);

  v.Programa().CargaProyecto(dir_ + "obra/vivienda.cte");
  ASSERT_EQ(v.Programa().rutaProyecto, dir_ + "obra/vivienda.cte");
  const Cifras antes = calcula(v);
  ASSERT_TRUE(antes.cumple) << "el ejemplo calculado en la instalación no CUMPLE";
  ASSERT_LT(antes.calefaccion, -1.0f);

  // The library button: the installed Kalp on the exchange file in the user's temporary
  // folder, driven from another thread while this one waits for it, as the program does.
  const std::string libreria = Directorios::DameInstancia()->DameRutaTemporal("vivienda.bdc");
  std::string fallo = "Kalp no ha arrancado";
  std::thread conductor([&] { fallo = conduceKalp(libreria); });
  QTest::mouseClick(v.Boton("btnBaseDatos"), Qt::LeftButton);
  conductor.join();
  ASSERT_EQ(fallo, "");
  EXPECT_TRUE(fs::is_regular_file(libreria));

  const Cifras despues = calcula(v);
  EXPECT_TRUE(despues.cumple);
  EXPECT_NEAR(despues.calefaccion, antes.calefaccion, 0.005);
  EXPECT_NEAR(despues.refrigeracion, antes.refrigeracion, 0.005);
  EXPECT_TRUE(modales.empty()) << modales.front();
  EXPECT_TRUE(sumidero_->mensajes.empty()) << sumidero_->mensajes.front().texto;
  v.Programa().LimpiaModelo();
}

}  // namespace
