// CalculaProyecto: the calculation of a project without a display, through the main
// program's own pieces with no window and no main-window object: the session's start-up
// (app/SesionProyecto), the open and the calculation (app/CalculoProyecto) over the
// program a calculation runs over (app/ProgramaCalculo), and, when asked, its reports,
// written by the report functions of app/InformesCalculo.h as the PDF commands write them. A tool of the
// repository, not one of the suite's programs: it adds nothing of its own but the
// progress and the figures it prints.
//
//   CalculaProyecto [--pdf INFORME.pdf] [--] PROYECTO
//   CalculaProyecto --certificacion [--pdf INFORME.pdf] [--pdf-certificacion CERTIFICADO.pdf] [--] PROYECTO
//   CalculaProyecto --campos-sistemas | --esquema-sistemas
//
// After "--" the project's name is a name, whatever it starts with.
//
// The installation is found as the main program finds its own (platform/Instalacion.h);
// its config.ini must name the demand-limitation edition (EDICION = 0). With --certificacion
// the run is in the certification edition, whose calculate button runs the systems, the
// systems simulator and the rating as well: named by config.ini (EDICION = 4), or taken
// from the demand-limitation edition as the window's edition button takes it (an
// installed suite's config.ini is the user's to read only); there the compliance report
// is the demand-limitation edition's command's and the certification report the PDF
// button's.
// Progress and the program's messages go to standard error; the two buildings' demands,
// the verdict, the rating's letters and values and the reports' paths to standard output.
// Exit code 0 when every step ended well, 1 when one failed (no report is written then),
// 2 for a wrong call, 3 when everything was calculated and reported but the rating could
// not be made (a house whose locality lacks the rating scale's values: no letters).
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>

#include "app/CalculoProyecto.h"
#include "app/CerrojoCalculo.h"
#include "app/InformesCalculo.h"
#include "app/ProgramaCalculo.h"
#include "app/SesionProyecto.h"
#include "core/DeclaracionesBDL.h"
#include "app/proveedores/FabricaResultadosSinVentana.h"
#include "app/proveedores/ProveedoresPrograma.h"
#include "core/CamposSistemas.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/SelloCalculo.h"
#include "platform/Lineas.h"
#include "core/NumeroC.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "platform/Ficheros.h"
#include "platform/MotivoEscritura.h"
#include "platform/Procesos.h"
#include "platform/Uso.h"
#include "results/VistaResultadosTB.h"

namespace fs = std::filesystem;

namespace {

using Reloj = std::chrono::steady_clock;
const Reloj::time_point kInicio = Reloj::now();

double cpu(int quien) { return procesos::CpuSegundos(quien); }

void etapa(const std::string& que) {
  // A step the commands announce twice in a row (the results loaded, then shown) is one.
  static std::string anterior;
  static double cpuPropio = 0, cpuHijos = 0;
  if (que == anterior) return;
  // What the step that ends used: CPU time (user and system) of this program and of the
  // programs it ran, and the peak resident memory of each.
  const double propio = cpu(RUSAGE_SELF), hijos = cpu(RUSAGE_CHILDREN);
  const long pico = procesos::PicoPropioKiB(true), picoHijos = procesos::PicoHijosKiB();
  if (!anterior.empty())
    std::fprintf(stderr, "CalculaProyecto: uso: CPU %.2f s programa %.2f s hijos, pico %.0f MiB programa %.0f MiB hijos\n",
                 propio - cpuPropio, hijos - cpuHijos, pico / 1024.0, picoHijos / 1024.0);
  cpuPropio = propio;
  cpuHijos = hijos;
  anterior = que;
  const double s = std::chrono::duration<double>(Reloj::now() - kInicio).count();
  std::fprintf(stderr, "CalculaProyecto: [%8.3f s] %s\n", s, que.c_str());
}

constexpr int kSinCalificacion = 3;

int falla(const std::string& que) {
  std::fprintf(stderr, "CalculaProyecto: %s\n", que.c_str());
  return 1;
}

int muestraUso(std::FILE* salida = stderr) {
  std::fprintf(salida,
               "uso: CalculaProyecto [--pdf INFORME.pdf] [--] PROYECTO\n"
               "     CalculaProyecto --certificacion [--pdf INFORME.pdf] [--pdf-certificacion "
               "CERTIFICADO.pdf] [--] PROYECTO\n"
               "     CalculaProyecto --diccionario   (las clases y claves de un proyecto, sus tipos y rangos)\n"
               "     CalculaProyecto --campos-sistemas   (las clases y campos del fichero de sistemas, sus tipos y "
               "rangos)\n"
               "     CalculaProyecto --esquema-sistemas  (su esquema XML)\n");
  std::fputs(uso::kUsoEdicion, salida);
  return 2;
}

// The demands as a consultant reads them: what heating and cooling must supply, both
// positive (the engine gives heating as a loss, negative), in kWh per m² of floor.
std::string demanda(float valor) {
  char texto[32];
  const double d = std::fabs(static_cast<double>(valor));
  std::snprintf(texto, sizeof texto, "%.2f kWh/m²", d < 0.005 ? 0.0 : d);
  return texto;
}

std::string demandas(float calefaccion, float refrigeracion) {
  return "calefacción " + demanda(calefaccion) + ", refrigeración " + demanda(refrigeracion);
}

// A report the program wrote into its documents folder, copied whole beside where it was
// asked for under a temporary name that a stop removes: it takes the asked name when the
// run hands its results over. Null after saying why.
std::unique_ptr<ficheros::SalidaAtomica> prepara(const std::string& escrito, const std::string& destino) {
  std::error_code ec;
  if (!fs::is_regular_file(escrito, ec)) {
    falla("no se ha escrito el informe " + escrito);
    return nullptr;
  }
  auto copia = std::make_unique<ficheros::SalidaAtomica>(destino);
  std::ifstream origen(escrito, std::ios::binary);
  if (copia->Abierta() && origen) *copia << origen.rdbuf();
  if (!copia->Abierta() || !origen || copia->fail()) {
    falla(ficheros::noSeEscribe(destino, ficheros::ultimoErrorEscritura()));
    return nullptr;
  }
  return copia;
}

// A report command run with no earlier report of that name left to pass for its own:
// one that cannot be removed would be handed out as this run's.
template <class Orden>
std::unique_ptr<ficheros::SalidaAtomica> informe(const std::string& escrito, const std::string& destino, Orden&& orden) {
  std::error_code ec;
  if (!fs::remove(escrito, ec) && ec) {
    falla(ficheros::noSeEscribe(escrito, ec.value()));
    return nullptr;
  }
  orden();
  return prepara(escrito, destino);
}

// The prepared report under the name asked for; its path, or "" after saying why.
std::string entrega(ficheros::SalidaAtomica& copia) {
  if (!copia.Confirma()) {
    falla(ficheros::noSeEscribe(copia.Ruta(), ficheros::ultimoErrorEscritura()));
    return {};
  }
  std::error_code ec;
  return fs::absolute(copia.Ruta(), ec).string();
}

struct Peticion {
  std::string proyecto, pdf, pdfCertificacion;
  bool certificacion = false;
};

bool mismoFichero(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec)) return true;
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// A report named as one of the run's inputs (the project, its systems file) or as the
// other report would be written over what the run reads: "" when none is, else why.
std::string salidaQueEsEntrada(const Peticion& peticion) {
  const std::string sistemas = sellocalculo::RutaSistemas(peticion.proyecto);
  const std::pair<const std::string*, const char*> salidas[] = {{&peticion.pdf, "--pdf"},
                                                                {&peticion.pdfCertificacion, "--pdf-certificacion"}};
  for (const auto& [salida, opcion] : salidas) {
    if (salida->empty()) continue;
    for (const std::string& entrada : {peticion.proyecto, sistemas})
      if (mismoFichero(*salida, entrada))
        return std::string(opcion) + " " + *salida + " es un fichero que el cálculo lee (" + entrada +
               "): elija otro nombre para el informe";
  }
  if (!peticion.pdf.empty() && !peticion.pdfCertificacion.empty() && mismoFichero(peticion.pdf, peticion.pdfCertificacion))
    return "--pdf y --pdf-certificacion nombran el mismo fichero (" + peticion.pdf + "): elija dos nombres";
  return {};
}

// The rating row by row: the letter and the value per m² of the object building and,
// unless tertiary, of the reference.
void escribeCalificacion(const CifrasCalculo& cifras, std::FILE* salida) {
  std::fprintf(salida, "Calificación energética (clase y valor por m² y año; %s):\n",
               cifras.terciario ? "edificio objeto" : "edificio objeto | edificio de referencia");
  for (const CifrasCalculo::Fila& fila : cifras.filas) {
    const char* unidad = fila.titulo.rfind("Emisiones", 0) == 0 ? "kgCO2/m²" : "kWh/m²";
    std::string linea = "  " + fila.titulo + ":";
    for (size_t g = 0; g < fila.celdas.size(); ++g) {
      if (g != 0) linea += " |";
      const CifrasCalculo::Celda& c = fila.celdas[g];
      linea += " " + c.clase;
      if (c.valor == "no disponible") linea += " " + c.valor;
      else if (c.valor != "-") linea += " " + c.valor + " " + unidad;
    }
    std::fprintf(salida, "%s\n", linea.c_str());
  }
}

// What the systems left unmet, charged to the substitute system, once they ran, the
// outdoor air they brought and what served each service.
void escribeSistemas(const CifrasCalculo& cifras, std::FILE* salida) {
  const char* servicios[3] = {"calefacción", "refrigeración", "ACS"};
  std::string linea = "Energía no cubierta por los sistemas (cargada al sistema sustitutivo; edificio objeto):";
  for (size_t s = 0; s < 3; ++s) {
    const float d = cifras.demandaSistemas[s], n = cifras.noCubierta[s];
    linea += numeroc::formato(" %s %.1f kWh (%.1f %%)%s", servicios[s], VistaResultadosTB::UnaDecima(n),
                              VistaResultadosTB::UnaDecima(d > 0 ? 100.0 * n / d : 0.0), s < 2 ? "," : "");
  }
  std::fprintf(salida, "%s\n", linea.c_str());
  std::fprintf(salida,
               "Aire exterior de los sistemas (edificio objeto): calefacción %.1f kWh, refrigeración %.1f "
               "kWh\n",
               VistaResultadosTB::UnaDecima(cifras.aireExterior[0]), VistaResultadosTB::UnaDecima(cifras.aireExterior[1]));
  std::fprintf(salida, "Qué atiende cada servicio (edificio objeto):\n");
  for (const std::string& l : cifras.atencion) std::fprintf(salida, "  %s\n", l.c_str());
}

// The started installation's edition and language cannot run what was asked: why; ""
// when they can.
std::string edicionInadecuada(const Peticion& peticion) {
  const unsigned char edicion = Version::DameInstancia()->DameVersion();
  if (!peticion.certificacion && edicion != Version::Tarvo)
    return "la instalación no está en la edición de limitación de demanda "
           "(EDICION = 0 en config.ini, o --edicion 0)";
  if (peticion.certificacion && edicion != Version::Brimsel)
    return "la instalación no está en la edición de certificación "
           "(EDICION = 4 o 0 en config.ini, o --edicion 4)";
  // The English texts define no demand calculation: the calculate button does nothing in them.
  if (!peticion.certificacion && Idioma::DameInstancia()->DameIdioma() == Idioma::Ingles)
    return "la instalación está en inglés (IDIOMA = 1 en config.ini), cuyos textos no "
           "definen el cálculo de la limitación de demanda: IDIOMA = 0 para calcularlo";
  return {};
}

// What the calculation gave, once it ran: its reports written where they were asked for
// and its figures printed; the run's exit code.
int entregaCalculo(ProgramaCalculo& programa, const Peticion& peticion, std::FILE* salida) {
  const std::string& proyecto = peticion.proyecto;
  // What this run calculated is its result, as the program holds it. A calculation that
  // ran to its end but whose record does not stand says why; one refused before (systems
  // refused before they were simulated) has nothing to show.
  const ResultadoCalculo& resultado = programa.Resultado();
  bool cumple = false;
  if (!resultado.Vigente()) {
    if (resultado.Terminado() && !programa.VeredictoCalculo(cumple))
      return falla("el registro del cálculo no da veredicto: no se escribe ningún informe");
    if (peticion.certificacion)
      return falla("los sistemas del proyecto no se han calculado (véanse los mensajes anteriores)");
    return falla("el cálculo no ha terminado (véanse los mensajes anteriores)");
  }
  // The summary beside the project that could not be written has been said: the run failed.
  if (!programa.DameResumenNoEscrito().empty()) return 1;
  // The figures and letters are the result's, as they stood when the calculation ended.
  const CifrasCalculo& cifras = resultado.Cifras();
  if (!cifras.demandas) return falla("el cálculo no ha terminado (véanse los mensajes anteriores)");
  // A building whose demands are there but that could not be rated still gets its demands
  // and verdict.
  const bool calificado = !peticion.certificacion || (resultado.Calificado() && cifras.calificado);

  // The verdict is the result's: without it there is none, and no report either.
  if (!programa.VeredictoCalculo(cumple))
    return falla("el registro del cálculo no da veredicto: no se escribe ningún informe");

  auto escribeDemandas = [&] {
    std::fprintf(salida, "Proyecto: %s\n", proyecto.c_str());
    std::fprintf(salida, "Edificio objeto: %s\n", demandas(cifras.calefaccion, cifras.refrigeracion).c_str());
    std::fprintf(salida, "Edificio de referencia: %s\n",
                 demandas(cifras.calefaccionReferencia, cifras.refrigeracionReferencia).c_str());
    std::fprintf(salida, "Veredicto: %s\n", cumple ? "CUMPLE" : "NO CUMPLE");
  };
  auto escribeNoCubierta = [&] {
    if (peticion.certificacion && cifras.sistemas) escribeSistemas(cifras, salida);
  };
  if (!calificado) {
    escribeDemandas();
    std::fprintf(salida, "Calificación energética: sin calificar\n");
    escribeNoCubierta();
    // The rating says nothing of a simulator report it could not read.
    if (!cifras.motivoSinResultados.empty()) return falla("el edificio no se ha calificado: " + cifras.motivoSinResultados);
    return falla("el edificio no se ha calificado (véanse los mensajes anteriores)");
  }
  // Every figure is there but the letters are not (a house whose locality lacks the
  // rating scale): the reports are written all the same, and the exit code says so.
  const bool sinLetras = peticion.certificacion && !cifras.conLetras;

  // The reports the commands write, under the project's name in the documents folder.
  std::unique_ptr<ficheros::SalidaAtomica> pdfCumplimiento, pdfCertificado;
  if (!peticion.pdf.empty()) {
    etapa("informe");
    const std::string escrito = programa.RutaInforme("");
    pdfCumplimiento = informe(escrito, peticion.pdf, [&] { informes::Cumplimiento(programa.ParaInformes(), escrito); });
    if (!pdfCumplimiento) return 1;
  }
  if (peticion.certificacion && !peticion.pdfCertificacion.empty()) {
    etapa("informe de certificación");
    const std::string escrito = programa.RutaInforme("BRM");
    pdfCertificado = informe(escrito, peticion.pdfCertificacion, [&] { informes::Certificado(programa.ParaInformes(), escrito); });
    if (!pdfCertificado) return 1;
  }

  // The run has ended: a stop before here left no report; one that comes now would
  // fail a run whose reports and figures are handed over.
  procesos::IgnoraSenalesDeParada();
  std::string cumplimiento, certificado;
  if (pdfCumplimiento && (cumplimiento = entrega(*pdfCumplimiento)).empty()) return 1;
  if (pdfCertificado && (certificado = entrega(*pdfCertificado)).empty()) return 1;
  etapa("terminado");
  escribeDemandas();
  if (peticion.certificacion) {
    if (sinLetras) std::fprintf(salida, "Calificación energética: no disponible. %s\n", cifras.motivoSinLetras.c_str());
    escribeCalificacion(cifras, salida);
    escribeNoCubierta();
  }
  if (!certificado.empty()) std::fprintf(salida, "Informe de certificación: %s\n", certificado.c_str());
  if (!cumplimiento.empty()) std::fprintf(salida, "Informe: %s\n", cumplimiento.c_str());
  return sinLetras ? kSinCalificacion : 0;
}

int calcula(const Peticion& peticion, std::FILE* salida) {
  const std::string& proyecto = peticion.proyecto;
  // The edition and language of the installation's config.ini, as the program's start.
  Directorios::AplicaEdicionIdioma();
  if (peticion.certificacion && Version::DameInstancia()->DameVersion() == Version::Tarvo)
    Version::DameInstancia()->PonVersion(Version::Brimsel);
  SesionProyecto sesion;
  ProgramaCalculo programa(sesion);
  // No window, no results view: the report's chart is drawn from the results as the
  // window's is.
  FabricaResultadosSinVentana fabrica;
  ListaProveedores lista;
  lista.fabricaResultados = &fabrica;
  ProveedoresPrograma proveedores(sesion, nullptr, lista);
  programa.avisaEtapa = etapa;
  etapa("arranque de la instalación " + Directorios::DameInstancia()->DameRutaEjecutables(""));
  if (!programa.Arranca()) return falla("la instalación no ha arrancado");
  if (const std::string motivo = edicionInadecuada(peticion); !motivo.empty()) return falla(motivo);

  CalculoProyecto calculo(programa);
  etapa("apertura del proyecto " + proyecto);
  if (!calculo.Abre(proyecto)) {
    // A file the open refused has been named with its precise refusal: nothing to add.
    if (programa.AperturaRechazada()) return 1;
    return falla("no se ha podido leer el proyecto " + proyecto);
  }

  // From here to its reports the run is this project's one calculation (the open took
  // the lock for the engine's input it wrote): nothing is locked for a file that is none.
  const CerrojoCalculo cerrojo(proyecto);
  if (!cerrojo.Tomado()) return falla(cerrojo.Motivo());

  etapa("cálculo");
  // What the chain gave is its result: nothing is shown, and the reports print from it.
  if (calculo.Empieza(CalculoProyecto::Arranque::Reutiliza)) {
    if (peticion.certificacion)
      calculo.Certificacion(CalculoProyecto::Arranque::Reutiliza);
    else
      calculo.Cumplimiento();
  }
  return entregaCalculo(programa, peticion, salida);
}

// What did not reach standard output (a full disk) is a failed run: 1 then, else codigo.
int cierraSalida(std::FILE* salida, int codigo) {
  const bool escrita = std::fflush(salida) == 0 && !std::ferror(salida);
  const int error = errno;
  if (std::fclose(salida) == 0 && escrita) return codigo;
  std::fprintf(stderr, "CalculaProyecto: no se pueden escribir las cifras en la salida estándar: %s.\n",
               ficheros::motivo(escrita ? errno : error).c_str());
  return 1;
}

// A wrong call names the word at fault before the usage.
int llamadaErronea(const std::string& que) {
  std::fprintf(stderr, "CalculaProyecto: %s\n", que.c_str());
  return muestraUso();
}

// The call's words as a request; "" when they make one, else the word at fault and why.
std::string leeLlamada(int argc, char** argv, Peticion& peticion) {
  bool soloNombres = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // After "--" every word is a name, whatever it starts with.
    if (!soloNombres && a == "--") {
      soloNombres = true;
      continue;
    }
    if (soloNombres) {
      if (a.empty()) return "el nombre del proyecto está vacío";
      if (!peticion.proyecto.empty()) return "sobra " + a + ": el proyecto es " + peticion.proyecto;
      peticion.proyecto = a;
      continue;
    }
    if (a == "--edicion") {
      if (i + 1 >= argc) return "--edicion necesita un código de edición";
      if (uso::EdicionPedida() >= 0) return "--edicion dado dos veces";
      if (uso::TomaEdicion(argc, argv, i) < 0) return "--edicion " + std::string(argv[i + 1]) + " no es un código de edición";
      ++i;
      // The certification edition named on the line runs the certification chain.
      if (uso::EdicionPedida() == Version::Brimsel) peticion.certificacion = true;
      continue;
    }
    const std::pair<const char*, std::string*> opciones[] = {{"--pdf", &peticion.pdf},
                                                             {"--pdf-certificacion", &peticion.pdfCertificacion}};
    bool tomada = false;
    for (const auto& [opcion, valor] : opciones) {
      if (a != opcion) continue;
      if (!valor->empty()) return a + " dado dos veces";
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return a + " necesita el nombre del informe";
      *valor = argv[++i];
      tomada = true;
    }
    if (tomada) continue;
    if (a == "--certificacion") {
      if (peticion.certificacion && uso::EdicionPedida() != Version::Brimsel) return "--certificacion dado dos veces";
      peticion.certificacion = true;
    } else if (!a.empty() && a[0] == '-') {
      return "opción desconocida: " + a;
    } else if (!peticion.proyecto.empty()) {
      return "sobra " + a + ": el proyecto es " + peticion.proyecto;
    } else if (a.empty()) {
      return "el nombre del proyecto está vacío";
    } else {
      peticion.proyecto = a;
    }
  }
  if (peticion.proyecto.empty()) return "falta el proyecto";
  if (!peticion.pdfCertificacion.empty() && !peticion.certificacion)
    return "--pdf-certificacion es el certificado del cálculo de certificación: falta --certificacion";
  return {};
}

// A name the calculation's files cannot carry (a line break would split it in their
// lists) or the system cannot open: said before anything runs, with why.
std::string nombreImposible(const Peticion& peticion) {
  const std::pair<const std::string*, const char*> nombres[] = {
      {&peticion.proyecto, "el proyecto"}, {&peticion.pdf, "--pdf"}, {&peticion.pdfCertificacion, "--pdf-certificacion"}};
  for (const auto& [nombre, que] : nombres) {
    if (nombre->empty()) continue;
    if (nombre->find_first_of("\n\r") != std::string::npos) {
      std::string visible;
      for (char c : *nombre) visible += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
      return std::string(que) + " " + visible + ": su nombre tiene un salto de línea, que los ficheros del cálculo no "
             "admiten; cámbiele el nombre";
    }
    struct stat st {};
    if (::stat(nombre->c_str(), &st) != 0 && (errno == ENAMETOOLONG || errno == ELOOP))
      return std::string(que) + " " + *nombre + ": " + ficheros::motivo(errno) + " (" +
             std::to_string(nombre->size()) + " bytes)";
  }
  return {};
}

// A report is asked for where a file can be written: not a folder, in a folder that is
// there. Said before the calculation, which would otherwise run for nothing.
std::string salidaImposible(const Peticion& peticion) {
  const std::pair<const std::string*, const char*> salidas[] = {{&peticion.pdf, "--pdf"},
                                                                {&peticion.pdfCertificacion, "--pdf-certificacion"}};
  for (const auto& [salida, opcion] : salidas) {
    if (salida->empty()) continue;
    std::error_code ec;
    const fs::path ruta(*salida);
    if (fs::is_directory(ruta, ec))
      return std::string(opcion) + " " + *salida + " es una carpeta: dé el nombre del fichero del informe";
    if (!fs::is_directory(ruta.parent_path(), ec))
      return std::string(opcion) + " " + *salida + ": la carpeta " + ruta.parent_path().string() + " no existe";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      muestraUso(stdout);
      return cierraSalida(stdout, 0);
    } else if (std::string(argv[i]) == "--version") {
      std::fputs(uso::Version(argv[0]).c_str(), stdout);
      return cierraSalida(stdout, 0);
    }
  // Every kind and keyword a project may hold, with its type, range and default.
  if (argc == 2 && std::string(argv[1]) == "--diccionario") {
    std::fputs(declaracionesbdl::Listado().c_str(), stdout);
    return cierraSalida(stdout, 0);
  }
  // Every class and field a systems document may hold, as a list or as its XML Schema.
  if (argc == 2 && (std::string(argv[1]) == "--campos-sistemas" || std::string(argv[1]) == "--esquema-sistemas")) {
    std::fputs((std::string(argv[1]) == "--campos-sistemas" ? campossistemas::Listado() : campossistemas::Esquema()).c_str(),
               stdout);
    return cierraSalida(stdout, 0);
  }
  Peticion peticion;
  if (const std::string falta = leeLlamada(argc, argv, peticion); !falta.empty()) return llamadaErronea(falta);
  // Relative names are the caller's: the program works in its own folder.
  std::error_code ec;
  for (std::string* ruta : {&peticion.proyecto, &peticion.pdf, &peticion.pdfCertificacion})
    if (!ruta->empty()) *ruta = fs::absolute(*ruta, ec).string();
  for (const std::string& motivo : {nombreImposible(peticion), salidaQueEsEntrada(peticion), salidaImposible(peticion)})
    if (!motivo.empty()) {
      std::fprintf(stderr, "CalculaProyecto: %s\n", motivo.c_str());
      return 2;
    }
  // Every file and folder of the run is the user's alone, whatever the umask it inherits.
  ::umask(077);
  // Ended by a signal, the run stops its programs, leaves no half-written file and says so.
  procesos::TerminaAlRecibirSenal(1, "CalculaProyecto: detenido por una señal; no se ha escrito ningún informe.\n");

  // The report's chart and the rating label are drawn on pictures, with no widget and no
  // window (the results factory draws them): the charts need the application object all
  // the same, and no display.
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication aplicacion(argc, argv);
  std::setlocale(LC_NUMERIC, "C");

  // Standard output carries the figures alone: what the programs of the chain print
  // while they run goes to standard error with the progress.
  std::fflush(stdout);
  std::FILE* salida = fdopen(dup(STDOUT_FILENO), "w");
  if (!salida || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return falla("no se puede preparar la salida");
  int codigo = 1;
  try {
    codigo = calcula(peticion, salida);
  } catch (const std::exception& e) {
    codigo = falla(std::string("error inesperado: ") + e.what());
  }
  return cierraSalida(salida, codigo);
}
