// CalculaProyecto: the demand-limitation calculation of a project without a display,
// through the main program's own commands: the start-up, the open, the calculate button
// and, when asked, the PDF button. A tool of the repository, not one of the suite's
// programs: it adds nothing of its own but the progress and the figures it prints.
//
//   CalculaProyecto PROYECTO [--pdf INFORME.pdf]
//
// The installation is found as the main program finds its own (platform/Instalacion.h);
// its config.ini must name the demand-limitation edition (EDICION = 0). Progress and the program's
// messages go to standard error; the two buildings' demands, the verdict and the
// report's path to standard output. Exit code 0 when every step ended well, 1 when one
// failed (no report is written then), 2 for a wrong call.
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/CerrojoCalculo.h"
#include "app/FabricaResultadosPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/VentanaSinPantalla.h"
#include "app/proveedores/ProveedoresPrograma.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Version.h"
#include "platform/Ficheros.h"
#include "platform/MotivoEscritura.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResultadosTarvo.h"

namespace fs = std::filesystem;

namespace {

using Reloj = std::chrono::steady_clock;
const Reloj::time_point kInicio = Reloj::now();

void etapa(const std::string& que) {
  // A step the commands announce twice in a row (the results loaded, then shown) is one.
  static std::string anterior;
  if (que == anterior) return;
  anterior = que;
  const double s = std::chrono::duration<double>(Reloj::now() - kInicio).count();
  std::fprintf(stderr, "CalculaProyecto: [%8.3f s] %s\n", s, que.c_str());
}

int falla(const std::string& que) {
  std::fprintf(stderr, "CalculaProyecto: %s\n", que.c_str());
  return 1;
}

int uso() {
  std::fprintf(stderr, "uso: CalculaProyecto PROYECTO [--pdf INFORME.pdf]\n");
  return 2;
}

// The run log's minimum-requirements lines: a log that is missing, or that declares a
// requirement not met, makes the building not compliant.
bool registroCumple(const std::string& ruta) {
  std::string texto;
  if (!ficheros::leeFichero(ruta, texto)) return false;
  size_t p = 0;
  while (p < texto.size()) {
    size_t fin = texto.find('\n', p);
    if (fin == std::string::npos) fin = texto.size();
    std::string linea = texto.substr(p, fin - p);
    while (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea == "CUMPLE") return true;
    if (linea == "NO CUMPLE") return false;
    p = fin + 1;
  }
  return false;
}

// The demands as a consultant reads them: what heating and cooling must supply, both
// positive (the engine gives heating as a loss, negative), in kWh per m² of floor.
std::string demanda(float valor) {
  char texto[32];
  const double d = std::fabs(static_cast<double>(valor));
  std::snprintf(texto, sizeof texto, "%.2f kWh/m\xC2\xB2", d < 0.005 ? 0.0 : d);
  return texto;
}

std::string demandas(float calefaccion, float refrigeracion) {
  return "calefacci\xC3\xB3n " + demanda(calefaccion) + ", refrigeraci\xC3\xB3n " + demanda(refrigeracion);
}

int calcula(const std::string& proyecto, const std::string& pdf, std::FILE* salida) {
  // The edition and language of the installation's config.ini, as the program's start.
  Directorios::AplicaEdicionIdioma();
  VentanaSinPantalla ventana;
  ProgramaPrincipal programa(ventana);
  FabricaResultadosPrograma fabrica;
  ListaProveedores lista;
  lista.fabricaResultados = &fabrica;
  ProveedoresPrograma proveedores(programa, ventana, lista);
  programa.avisaEtapa = etapa;
  etapa("arranque de la instalaci\xC3\xB3n " + Directorios::DameInstancia()->DameRutaEjecutables(""));
  if (!programa.FormCreate()) return falla("la instalaci\xC3\xB3n no ha arrancado");
  if (Version::DameInstancia()->DameVersion() != Version::Tarvo)
    return falla("la instalaci\xC3\xB3n no est\xC3\xA1 en la edici\xC3\xB3n de limitaci\xC3\xB3n de demanda "
                 "(EDICION = 0 en config.ini)");

  // The whole run is this installation's one calculation: the open writes the engine's
  // input, and the report reads the run log and the results.
  const CerrojoCalculo cerrojo;
  if (!cerrojo.Tomado()) return falla(CerrojoCalculo::kMensaje);

  etapa("apertura del proyecto " + proyecto);
  programa.CargaProyecto(proyecto);
  if (programa.rutaProyecto != proyecto) return falla("no se ha podido leer el proyecto " + proyecto);

  etapa("c\xC3\xA1lculo");
  programa.btnCalcularClick();
  ResultadosTarvo* resultados = programa.DameResultadosTarvo();
  ResEdificioTarvo* edificio = resultados ? resultados->DameResEdificio() : nullptr;
  if (!Cambios::DameInstancia()->DameIndicador("Calculado") || !programa.resultadosValidos || !edificio)
    return falla("el c\xC3\xA1lculo no ha terminado (v\xC3\xA9" "anse los mensajes anteriores)");

  ListaCadenas valores;
  const bool cumple =
      resultados->FormateaValorEdificio(valores) &&
      registroCumple(Directorios::DameInstancia()->DameRutaTemporal(programa.nombreProyecto + ".log"));
  float cal = 0, ref = 0, calR = 0, refR = 0;
  edificio->DamePropiedad("CalTotal", cal);
  edificio->DamePropiedad("RefTotal", ref);
  edificio->DamePropiedad("CalTotal referencia", calR);
  edificio->DamePropiedad("RefTotal referencia", refR);

  std::string informe;
  if (!pdf.empty()) {
    etapa("informe");
    // The report the command writes, under the project's name in the documents folder;
    // one left by an earlier run must not pass for this one.
    const std::string escrito = programa.RutaInforme("");
    std::error_code ec;
    fs::remove(escrito, ec);
    programa.btnPDFClick();
    if (!fs::is_regular_file(escrito, ec)) return falla("no se ha escrito el informe " + escrito);
    const std::string temporal = pdf + ".parcial";
    fs::copy_file(escrito, temporal, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temporal, pdf, ec);
    if (ec) {
      const int error = ec.value();
      fs::remove(temporal, ec);
      return falla(ficheros::noSeEscribe(pdf, error));
    }
    informe = fs::absolute(pdf).string();
  }

  etapa("terminado");
  std::fprintf(salida, "Proyecto: %s\n", proyecto.c_str());
  std::fprintf(salida, "Edificio objeto: %s\n", demandas(cal, ref).c_str());
  std::fprintf(salida, "Edificio de referencia: %s\n", demandas(calR, refR).c_str());
  std::fprintf(salida, "Veredicto: %s\n", cumple ? "CUMPLE" : "NO CUMPLE");
  if (!informe.empty()) std::fprintf(salida, "Informe: %s\n", informe.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  std::string proyecto, pdf;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::printf("uso: CalculaProyecto PROYECTO [--pdf INFORME.pdf]\n");
      return 0;
    }
    if (a == "--pdf" && i + 1 < argc && pdf.empty())
      pdf = argv[++i];
    else if (!a.empty() && a[0] != '-' && proyecto.empty())
      proyecto = a;
    else
      return uso();
  }
  if (proyecto.empty()) return uso();
  // Relative names are the caller's: the program works in its own folder.
  std::error_code ec;
  proyecto = fs::absolute(proyecto, ec).string();
  if (!pdf.empty()) pdf = fs::absolute(pdf, ec).string();

  // Standard output carries the figures alone: what the programs of the chain print
  // while they run goes to standard error with the progress.
  std::fflush(stdout);
  std::FILE* salida = fdopen(dup(STDOUT_FILENO), "w");
  if (!salida || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return falla("no se puede preparar la salida");
  int codigo = 1;
  try {
    codigo = calcula(proyecto, pdf, salida);
  } catch (const std::exception& e) {
    codigo = falla(std::string("error inesperado: ") + e.what());
  }
  std::fclose(salida);
  return codigo;
}
