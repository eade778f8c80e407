#include "engine/EjecutaCalculo.h"

#include "engine/AlmacenTemporal.h"

#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "core/Texto1252.h"
#include "core/TextoBDL.h"
#include "engine/CondicionesPolutantes.h"
#include "engine/Directorios.h"
#include "engine/Error.h"
#include "engine/EtapasCalculo.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/Meteo.h"
#include "engine/Progreso.h"
#include "engine/ValoresPorDefecto.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"

namespace motor {

namespace {

// The results of the run, known once the command line's names are checked.
struct SalidasEjecucion {
  std::vector<std::string> ficheros;
  std::string carpetaZonas;
};

// The run's objects. Each is published in its slot while it lives; on an early stop
// the slots are cleared as the objects go, and Global2 writes no verdict.
struct ObjetosEjecucion {
  EtapasCalculo* etapas = nullptr;
  bool conEdificio = false, conResultados = false;
  std::unique_ptr<Global2> global;
  std::unique_ptr<LeerBDL> bdl;
  std::unique_ptr<ValoresPorDefecto> defectos;
  std::unique_ptr<Excitacion> excitacion;
  std::unique_ptr<ListaSchedule> horarios;
  std::unique_ptr<CondicionesPolutantes> polutantes;
  SalidasEjecucion salidas;

  // Destruction order of the run: pollutants, building, schedules, excitations,
  // results, defaults, Global2, reader, directories.
  void destruye() {
    CondicionesPolutantes::PonInstancia(nullptr);
    polutantes.reset();
    if (conEdificio) etapas->DestruyeEdificio();
    conEdificio = false;
    AlmacenTemporal::Libera();
    ResumenEnCurso::Libera();
    ListaSchedule::PonInstancia(nullptr);
    horarios.reset();
    excitacion.reset();
    if (conResultados) etapas->DestruyeResultados();
    conResultados = false;
    ValoresPorDefecto::PonInstancia(nullptr);
    defectos.reset();
    Global2::PonInstancia(nullptr);
    global.reset();
    LeerBDL::PonPrincipal(nullptr);
    bdl.reset();
    LiberaDirectorios();
  }
  ~ObjetosEjecucion() { destruye(); }
};

// The existing file for a path, letter case aside; the path itself when none.
std::string resuelve(const std::string& ruta) {
  std::string encontrada = buscafichero::busca(ruta);
  return encontrada.empty() ? ruta : encontrada;
}

bool existe(const std::string& ruta) {
  std::error_code ec;
  return std::filesystem::is_regular_file(resuelve(ruta), ec);
}

// Words that name files are joined to a directory: they must stay inside it.
void compruebaNombre(const std::string& palabra, const char* que) {
  if (buscafichero::nombreSeguro(palabra)) return;
  Global2::FallaFatal(texto1252::desdeUtf8(std::string("Nombre de fichero no válido para ") + que + ": ") +
                          palabra + texto1252::desdeUtf8(" (debe quedar dentro de su carpeta)"),
                      3);
}

// Replaces the word by its full path and checks that it can be read.
void rutaLegible(std::string& palabra, const std::string& ruta) {
  palabra = resuelve(ruta);
  if (!ExisteFichero(palabra)) Global2::FallaFatal("El fichero " + palabra + " no existe", 3);
}

bool mismoFichero(const std::string& a, const std::string& b) {
  std::error_code e;
  return std::filesystem::weakly_canonical(a, e) == std::filesystem::weakly_canonical(b, e);
}

// The results a run writes: word 4, the report and the element table named after the
// description, and the zones' hourly files ("E001.txt", ...) of the temporary folder.
// An input is never one of them.
void salidasEjecucion(const Directorios& d, const std::array<std::string, 6>& w, SalidasEjecucion& s) {
  s.ficheros = {d.DameRutaRes(w[3])};
  for (const char* ext : {"res", "tbl"}) {
    std::string r = d.DameRutaRes(w[0]);
    Global2::CambiarExtension(r, ext);
    s.ficheros.push_back(r);
  }
  const std::string entradas[] = {d.DameRutaDat(w[0]), d.DameRutaMet(w[1]), d.DameRutaLib(w[4]),
                                  d.DameRutaLib(w[5])};
  std::erase_if(s.ficheros, [&](const std::string& f) {
    for (const std::string& e : entradas)
      if (mismoFichero(f, e)) return true;
    return false;
  });
  s.carpetaZonas = std::filesystem::path(d.DameRutaTmp("E001.txt")).parent_path().string();
}

// Removes the run's results; false when one stays. The same name in another letter case
// goes too: it is what a caller finding files that way would read.
bool borraSalidas(const SalidasEjecucion& s) {
  namespace fs = std::filesystem;
  std::vector<std::string> todas = s.ficheros;
  std::error_code ec;
  for (fs::directory_iterator it(s.carpetaZonas, ec), fin; !s.carpetaZonas.empty() && !ec && it != fin;
       it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (n.size() == 8 && (n[0] == 'E' || n[0] == 'e') && std::isdigit(static_cast<unsigned char>(n[1])) &&
        std::isdigit(static_cast<unsigned char>(n[2])) && std::isdigit(static_cast<unsigned char>(n[3])) &&
        (n.compare(4, 4, ".txt") == 0 || n.compare(4, 4, ".TXT") == 0))
      todas.push_back(it->path().string());
  }
  bool ok = true;
  for (const std::string& f : todas) {
    const std::string otra = buscafichero::busca(f);
    ok = ficheros::borraSalida(f) && ok;
    if (!otra.empty() && !mismoFichero(otra, f)) ok = ficheros::borraSalida(otra) && ok;
  }
  return ok;
}

// A keyword file that cannot be one stops the run before anything is read from it.
void compruebaTexto(const std::string& ruta, const char* que, std::string_view banner = {}) {
  const std::string fallo = textobdl::defectoFichero(ruta, que, banner);
  if (!fallo.empty()) Global2::FallaFatal(fallo + "\n", 3);
}

EtapasCalculo::ClimaMensual climaMensual(Meteo& meteo, const std::string& fichero) {
  float latitud = 0.0f, gc[12], gr[12], dh[12], dv[8][12], fh[12], cl[12], hs[12];
  meteo.DatosMensuales(fichero.c_str(), &latitud, gc, gr, dh, dv, fh, cl, hs);
  EtapasCalculo::ClimaMensual c;
  for (int m = 0; m < 12; ++m) {
    c.temperaturaExterior[size_t(m)] = meteo.temperaturaMensual[m];
    c.humedadExterior[size_t(m)] = meteo.humedadMensual[m];
    c.temperaturaInterior[size_t(m)] = 20.0f;
    c.humedadInterior[size_t(m)] = 75.0f;
  }
  c.temperaturaMediaAnual = meteo.temperaturaAnual;
  c.severidadInvierno = meteo.SeveridadInvierno(gc, cl, hs);
  c.severidadVerano = meteo.SeveridadVerano(gr, cl, hs);
  return c;
}

}  // namespace

int EjecutaCalculoProtegido(Progreso& form, std::array<std::string, 6>& palabras, EtapasCalculo& etapas) {
  try {
    EjecutaCalculo(form, palabras, etapas);
    return 0;
  } catch (const FinEjecucion& fin) {
    return fin.codigo;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Error inesperado en el cálculo: %s\n", e.what());
  } catch (...) {
    std::fputs("Error inesperado en el cálculo\n", stderr);
  }
  return 3;
}

bool ExisteFichero(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return f.is_open();
}

bool CompruebaFicherosEntrada(const Directorios& d, const std::string& w1, const std::string& w2,
                              const std::string& w5, const std::string& w6, std::string& faltan) {
  Error* error = Error::DameInstancia();
  bool falta = false;
  const std::pair<std::string, std::string> ficheros[] = {
      {w1, d.DameRutaDat(w1)}, {w2, d.DameRutaMet(w2)}, {w5, d.DameRutaLib(w5)}, {w6, d.DameRutaLib(w6)}};
  for (const auto& [palabra, ruta] : ficheros) {
    if (existe(ruta)) continue;
    faltan += error->Mensaje(34, palabra).texto;
    falta = true;
  }
  return falta;
}

std::string TextoProgreso(const std::string& programa, const std::string& tipoEdificio) {
  if (programa == "DEMANDA") return "Calculando Demanda...";
  if (programa == "PUNTA") return "Calculando Punta...";
  if (tipoEdificio == "OBJETO") return "Calculando la Demanda del Edificio Objeto...";
  if (tipoEdificio == "REFERENCIA") return "Calculando la Demanda del Edificio de Referencia...";
  return {};
}

namespace {

bool ejecutaPasos(Progreso& form, std::array<std::string, 6>& w, EtapasCalculo& etapas, ObjetosEjecucion& run);

}  // namespace

bool EjecutaCalculo(Progreso& form, std::array<std::string, 6>& w, EtapasCalculo& etapas) {
  ObjetosEjecucion run;
  run.etapas = &etapas;
  try {
    try {
      return ejecutaPasos(form, w, etapas, run);
    } catch (const FinEjecucion&) {
      throw;
    } catch (const std::exception& e) {
      // Reported like every fatal stop, so that no verdict is written for a broken run.
      Global2::FallaFatal(texto1252::desdeUtf8("Error inesperado en el cálculo: ") + e.what(), 3);
    } catch (...) {
      Global2::FallaFatal(texto1252::desdeUtf8("Error inesperado en el cálculo"), 3);
    }
  } catch (const FinEjecucion&) {
    // A run that stops leaves no results, not even the whole ones of its earlier steps.
    run.destruye();
    borraSalidas(run.salidas);
    throw;
  }
}

namespace {

// Steps 1 to 9: the configuration and the folders, the inputs checked and made full paths,
// an earlier run's results removed, the run-wide object, the description with the
// catalogue and the defaults. The description's name as given.
std::string preparaEntradas(std::array<std::string, 6>& w, ObjetosEjecucion& run) {
  // 1-2. The configuration of the folder the engine was started from, or of the
  // installation it belongs to.
  Error* error = Error::DameInstancia();
  Directorios* directorios = DameDirectorios();
  if (!ExisteFichero("config.ini") && !directorios->DeOtraCarpeta()) {
    const std::string mensaje = error->Mensaje(4).texto;
    Error::Libera();
    Global2::FallaFatal(mensaje + texto1252::desdeUtf8("No se encuentra config.ini en la carpeta de trabajo (buscado en: " +
                                                       directorios->DameConfiguracionBuscada() + ").\n"),
                        3);
  }

  // 3. The directories; the program directory becomes the current one.
  std::error_code ec;
  std::filesystem::current_path(directorios->DameDirectorioPrograma(), ec);

  // 4. The inputs must be there.
  compruebaNombre(w[0], "la descripción");
  compruebaNombre(w[1], "el clima");
  compruebaNombre(w[3], "los resultados");
  compruebaNombre(w[4], "las tablas");
  compruebaNombre(w[5], "los valores por defecto");
  // A previous run's results go before anything is read, so that a run that stops
  // leaves none for a caller to take as its own.
  salidasEjecucion(*directorios, w, run.salidas);
  if (!borraSalidas(run.salidas))
    Global2::FallaFatal(texto1252::desdeUtf8("No se pueden borrar los resultados anteriores en ") +
                            directorios->DameRutaRes(w[3]),
                        3);
  std::string faltan;
  if (CompruebaFicherosEntrada(*directorios, w[0], w[1], w[4], w[5], faltan)) Global2::FallaFatal(faltan, 3);

  // 5. The run-wide object; its reports open once the building type is known.
  run.global = std::make_unique<Global2>(directorios->DameRutaTmp("Error.log"));
  Global2::PonInstancia(run.global.get());

  // 6-7. Full paths, each one readable.
  const std::string nombreDescripcion = w[0];
  rutaLegible(w[0], directorios->DameRutaDat(w[0]));
  rutaLegible(w[1], directorios->DameRutaMet(w[1]));
  rutaLegible(w[4], directorios->DameRutaLib(w[4]));
  rutaLegible(w[5], directorios->DameRutaLib(w[5]));
  std::string catalogo;
  rutaLegible(catalogo, directorios->DameRutaLib("BDCatalogo.bdc"));

  compruebaTexto(w[0], "de la descripción", textobdl::kBannerFinal);
  compruebaTexto(w[4], "de tablas de límites");
  compruebaTexto(w[5], "de valores por defecto");

  // 8-9. The description with the catalogue, and the defaults.
  run.bdl = std::make_unique<LeerBDL>(0, w[0], catalogo);
  LeerBDL::PonPrincipal(run.bdl.get());
  run.defectos = std::make_unique<ValoresPorDefecto>(w[5]);
  ValoresPorDefecto::PonInstancia(run.defectos.get());
  return nombreDescripcion;
}

bool ejecutaPasos(Progreso& form, std::array<std::string, 6>& w, EtapasCalculo& etapas, ObjetosEjecucion& run) {
  Directorios* directorios = DameDirectorios();
  const std::string nombreDescripcion = preparaEntradas(w, run);

  // 10. Run parameters; "OBJETO" runs open Error.log and the run log.
  run.global->LeeParametrosCalculo(*run.bdl, directorios->DameRutaTmp(nombreDescripcion));
  Global2& global = *run.global;

  // 11. Results of word 4.
  w[3] = directorios->DameRutaRes(w[3]);
  etapas.CreaResultados(w[3]);
  run.conResultados = true;

  // 12-13. Excitations and schedules.
  run.excitacion = std::make_unique<Excitacion>(w[1].c_str(), 1);
  run.horarios = std::make_unique<ListaSchedule>(run.bdl.get());
  ListaSchedule::PonInstancia(run.horarios.get());

  // 14. Method and mode, compared exactly as read.
  const std::string metodo = run.bdl->CadenaDeclarada("", "CALCULATION-METHOD").substr(0, 51);
  const std::string programa = run.bdl->CadenaDeclarada("", "PROGRAM").substr(0, 51);
  global.PonPrograma(programa);
  // The building has zones only for these methods.
  if (metodo != "INDIRECTO" && metodo != "MATRICIAL" && metodo != "DIRECTO")
    global.Comprobar(false, texto1252::desdeUtf8("Método de cálculo desconocido: ") + metodo +
                                texto1252::desdeUtf8(" (se espera INDIRECTO, MATRICIAL o DIRECTO)"));

  // 15. The first POLLUTANT-CONDITIONS object, when there is one.
  if (run.bdl->CuentaObjetos("POLLUTANT-CONDITIONS") > 0) {
    run.bdl->Rebobina();
    std::string nombre;
    run.bdl->SiguienteNombre(nombre, "POLLUTANT-CONDITIONS");
    LeerBDL bloque(*run.bdl, "POLLUTANT-CONDITIONS", nombre);
    global.Comprobar(bloque.DameTexto() != nullptr, "No se encuentra: " + nombre);
    run.polutantes = std::make_unique<CondicionesPolutantes>(bloque, nombre);
    CondicionesPolutantes::PonInstancia(run.polutantes.get());
  }

  // 16. Peak-load files.
  const bool punta = programa == "PUNTA";
  if (punta) etapas.AbrirFicherosCargas(directorios->DameRutaTmp("cargas.TC"), directorios->DameRutaTmp("cargas.TV"));

  // 17. The label.
  const std::string texto = TextoProgreso(programa, global.tipoEdificio);
  if (!texto.empty()) form.PonTexto(texto);
  form.ProcesaEventos();

  // 18-19. The building.
  run.conEdificio = true;
  etapas.CreaEdificio(metodo, programa, w[1], *run.excitacion);
  if (punta) etapas.ReservaCargas(etapas.NumeroZonas());

  // 20. Minimum requirements.
  // A peak-load run's climate is the design days of Extremo.ext, not a year: the
  // requirements (and their climatic severities) belong to the demand run.
  const bool requisitos =
      (global.tipoEdificio == "OBJETO" && metodo == "INDIRECTO" && programa != "PUNTA") ||
      (metodo == "MATRICIAL" && programa == "Tarvo");
  if (requisitos) {
    auto meteo = std::make_unique<Meteo>();
    meteo->Lee(w[1].c_str());
    const EtapasCalculo::ClimaMensual clima = climaMensual(*meteo, w[1]);
    meteo.reset();
    etapas.CompruebaRequerimientosMinimos(clima, w[2], w[4]);
  }

  // 21-22. The simulation.
  etapas.SimulaConProgreso(form, w[5]);
  if (punta) etapas.EscribeCargas();

  // 23. Results of the transfer-function methods.
  if ((metodo == "INDIRECTO" || metodo == "MATRICIAL") && !punta) {
    const std::string ruta = directorios->DameRutaRes(nombreDescripcion);
    etapas.ProcesaResultados(ruta);
    etapas.EscribeTablaElementos(ruta);
    etapas.EscribeResumen();
  }

  // 24. Everything goes, Global2 writing the verdict; the line on the terminal ends
  // with the check's outcome, the one the run log records.
  const bool incumple = global.incumple;
  etapas.CierraResultados();
  run.destruye();
  if (requisitos) {
    std::fputs("\nComprobacion de Requerimientos Minimos: ", stdout);
    std::fputs(incumple ? "NO CUMPLE\n" : "CUMPLE\n", stdout);
    std::fflush(stdout);
  }
  Error::Libera();
  return false;
}

}  // namespace

}  // namespace motor
