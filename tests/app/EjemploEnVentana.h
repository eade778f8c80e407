#pragma once
// A project open in the program's own main window (ProgramaEscritorio, as main() starts
// it), and the results of a small calculation for it.
#include <QApplication>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "Pulsa.h"
#include "app/CodigosResultados.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Cambios.h"
#include "core/Directorios.h"

struct EjemploEnVentana {
  ProgramaEscritorio programa{false};
  TforVentanaPrincipal& v = programa.Ventana();
  VaciaModelo<ProgramaPrincipal> vacia{v.Programa()};

  // The window created, shown on a common screen and, when asked, active (as the
  // user's window is: the 3D view's keys and focus follow it).
  ::testing::AssertionResult Muestra(int ancho = 1280, int alto = 800, bool activa = false) {
    if (!v.FormCreate()) return ::testing::AssertionFailure() << "the main window was not created";
    v.resize(ancho, alto);
    v.show();
    if (!QTest::qWaitForWindowExposed(&v)) return ::testing::AssertionFailure() << "the main window is not exposed";
    // Asked again while it waits: another test's window on the same display may take the
    // activation meanwhile.
    bool activada = !activa;
    for (int i = 0; i < 10 && !activada; ++i) {
      v.activateWindow();
      activada = QTest::qWaitForWindowActive(&v, 1000);
    }
    if (!activada) return ::testing::AssertionFailure() << "the main window is not active";
    return ::testing::AssertionSuccess();
  }
  // The project loaded in the shown window, as "Abrir" loads it.
  ::testing::AssertionResult Carga(const std::string& proyecto) {
    v.Programa().CargaProyecto(proyecto);
    if (v.Programa().rutaProyecto != proyecto)
      return ::testing::AssertionFailure() << proyecto << " was not loaded (" << v.Programa().rutaProyecto << ")";
    return ::testing::AssertionSuccess();
  }
  // Opened in a window on a common screen.
  ::testing::AssertionResult Abre(const std::string& proyecto, int ancho = 1280, int alto = 800, bool activa = false) {
    ::testing::AssertionResult r = Muestra(ancho, alto, activa);
    return r ? Carga(proyecto) : r;
  }
  // The project's "3D" button pressed: the loaded project enables it.
  ::testing::AssertionResult Pulsa3D() {
    ::testing::AssertionResult r = pulsa(v.Boton("btn3D"));
    QApplication::processEvents();
    return r;
  }
};

// The results put under the open project's names and bound to its input, as a finished
// calculation leaves them; the program then loads them. Each (name, new name) of
// renombres renames one of the results' spaces ("p01_e01", "p01_e02").
inline bool CargaResultadosEjemplo(ProgramaPrincipal& p, const std::string& dir,
                                   const std::vector<std::pair<std::string, std::string>>& renombres = {}) {
  (void)dir;  // the project's own folders of the installation in dir
  const std::string fixtures = std::string(RESULTADOS_FIXTURES) + "/";
  Directorios* d = Directorios::DameInstancia();
  const auto copia = [&](const std::string& de, const std::string& a) {
    std::string texto = prueba::lee(de);
    for (const auto& [nombre, nuevo] : renombres)
      for (size_t i = 0; (i = texto.find('"' + nombre + '"', i)) != std::string::npos; i += nuevo.size() + 2)
        texto.replace(i, nombre.size() + 2, '"' + nuevo + '"');
    std::ofstream(a, std::ios::binary) << texto;
  };
  copia(fixtures + "objeto.res", prueba::enCarpeta(d->DameRutaResultadosProyecto(p.nombreObjeto + ".res")));
  copia(fixtures + "referencia.res", d->DameRutaResultadosProyecto(p.nombreReferencia + ".res"));
  if (!p.EscribeBDL(codigosresultados::RutaDescripcion(), 0)) return false;
  if (!codigosresultados::EscribeCodigo(p.nombreObjeto) || !codigosresultados::EscribeCodigo(p.nombreReferencia))
    return false;
  std::ofstream(prueba::enCarpeta(d->DameRutaTemporalProyecto(p.nombreProyecto + ".log")), std::ios::binary) << "CUMPLE";
  p.SellaResultados();
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  if (!p.CargaResultadosTarvo()) return false;
  // As the calculate button ends: the verdict recorded, the calculation standing.
  p.AnotaVeredicto();
  p.MarcaCalculado();
  p.HabilitaResultados(true);
  return true;
}
