#pragma once
// A project open in the program's own main window (ProgramaEscritorio, as main() starts
// it), and the results of a small calculation for it.
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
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

  // Opened in a maximised window on a common screen.
  bool Abre(const std::string& proyecto) {
    if (!v.FormCreate()) return false;
    v.resize(1280, 800);
    v.show();
    if (!QTest::qWaitForWindowExposed(&v)) return false;
    v.Programa().CargaProyecto(proyecto);
    return v.Programa().rutaProyecto == proyecto;
  }
};

// The results put under the open project's names and bound to its input, as a finished
// calculation leaves them; the program then loads them.
inline bool CargaResultadosEjemplo(ProgramaPrincipal& p, const std::string& dir) {
  (void)dir;  // the project's own folders of the installation in dir
  const std::string fixtures = std::string(RESULTADOS_FIXTURES) + "/";
  Directorios* d = Directorios::DameInstancia();
  std::filesystem::copy_file(fixtures + "objeto.res", prueba::enCarpeta(d->DameRutaResultadosProyecto(p.nombreObjeto + ".res")));
  std::filesystem::copy_file(fixtures + "referencia.res", d->DameRutaResultadosProyecto(p.nombreReferencia + ".res"));
  if (!p.EscribeBDL(codigosresultados::RutaDescripcion(), 0)) return false;
  if (!codigosresultados::EscribeCodigo(p.nombreObjeto) || !codigosresultados::EscribeCodigo(p.nombreReferencia))
    return false;
  std::ofstream(prueba::enCarpeta(d->DameRutaTemporalProyecto(p.nombreProyecto + ".log")), std::ios::binary) << "CUMPLE";
  p.SellaResultados();
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  if (!p.CargaResultadosTarvo()) return false;
  p.HabilitaResultados(true);
  return true;
}
