// The systems simulator PIVR2 (simulador/): its input document for the building and for
// the reference building, its run from the executables folder and the check of its log,
// which it writes in the temporary folder (the executables folder of an installed suite
// is not the user's to write).
#include <pugixml.hpp>

#include <cctype>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

#include "core/Directorios.h"
#include "core/DocumentoXML.h"
#include "core/LecturaXML.h"
#include "core/Texto1252.h"
#include "model/Edificio.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/Procesos.h"
#include "systems/Catalogos.h"
#include "systems/LugarSistemas.h"
#include "systems/bdTipoEnergia.h"
#include "systems/vistaGeneral.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrograma = "PIVR2";
constexpr const char* kLog = "PIVR2.log";
constexpr const char* kAbortado = "### Proceso de simulación abortado ###";
// The same banner as a Windows-1252 log writes it.
constexpr const char* kAbortado1252 = "### Proceso de simulaci\xF3n abortado ###";

// The hourly fractions of the hot-water profile "Demanda_Hor", hours 0 to 23.
constexpr const char* kFraccionesHorarias[24] = {
    "0.0119", "0.0050", "0.0040", "0.0020", "0.0020", "0.0059", "0.0267", "0.0990",
    "0.0693", "0.0743", "0.0614", "0.0554", "0.0475", "0.0475", "0.0406", "0.0327",
    "0.0386", "0.0376", "0.0515", "0.0693", "0.0564", "0.0624", "0.0475", "0.0515"};

std::string propiedad(ObjetoBase& o, const std::string& clave) {
  std::string v;
  o.DamePropiedad(clave, v);
  return v;
}

// A Windows-1252 text in lower case, accented capitals included, as UTF-8.
std::string minusculas(std::string texto) {
  for (char& c : texto) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
      c = static_cast<char>(b + 0x20);
    else if (b == 0x8A || b == 0x8C || b == 0x8E)
      c = static_cast<char>(b + 0x10);
    else if (b == 0x9F)
      c = static_cast<char>(0xFF);
  }
  return texto1252::aUtf8(texto);
}

std::string entreComillas(const std::string& t) { return "\"" + t + "\""; }

// A project name is a bare file name: it never takes the document out of the data folder.
bool nombreValido(const std::string& proyecto) {
  return !proyecto.empty() && proyecto != "." && proyecto != ".." &&
         proyecto.find_first_of("/\\") == std::string::npos;
}

// The line the simulator wrote after its abort banner (what failed and where), as UTF-8;
// empty when there is none.
std::string causaDelFallo(const std::string& log) {
  std::string bytes;
  if (!ficheros::leeFichero(log, bytes)) return {};
  const std::string texto = texto1252::normalizaFinesDeLinea(bytes);
  for (const char* marca : {kAbortado1252, kAbortado}) {
    const size_t p = texto.find(marca);
    if (p == std::string::npos) continue;
    size_t desde = texto.find('\n', p);
    while (desde != std::string::npos && desde + 1 < texto.size() && texto[desde + 1] == '\n') ++desde;
    if (desde == std::string::npos || desde + 1 >= texto.size()) return {};
    const std::string linea = texto.substr(desde + 1, texto.find('\n', desde + 1) - desde - 1);
    // The simulator writes Windows-1252; a UTF-8 log is taken as it stands.
    return marca == kAbortado ? linea : texto1252::aUtf8(linea);
  }
  return {};
}

// A refusal of the simulator ("equipo "X" del sistema "Y": fallo") said where the user's
// systems file holds what it names: "fichero, línea N, EQ_… "X": fallo", the line that of
// the element's field the fault names (its value or the factor of a role), else the
// element's own. A refusal of what the file does not hold (an automatic system, an
// element edited in the window since) stands as it is.
std::string enElFichero(const std::string& causa, const std::string& fichero) {
  static const std::pair<const char*, const char*> kFormas[] = {
      {"equipo ", "EQ_"},           {"unidad terminal ", "UT_"},          {"demanda de ACS ", "DemandaACS"},
      {"sistema ", "SIS_"},         {"factor de corrección ", "Comportamiento"}, {"tipo de energía ", "TipoEnergia"}};
  const size_t abre = causa.find('"');
  const size_t cierra = abre == std::string::npos ? abre : causa.find('"', abre + 1);
  const size_t fin = cierra == std::string::npos ? cierra : causa.find("\": ", cierra);
  if (fichero.empty() || fin == std::string::npos) return causa;
  const char* clase = nullptr;
  for (const auto& [forma, prefijo] : kFormas)
    if (causa.compare(0, abre, forma) == 0) clase = prefijo;
  if (!clase) return causa;
  const std::string nombre = causa.substr(abre + 1, cierra - abre - 1), fallo = causa.substr(fin + 3);
  std::string texto;
  pugi::xml_document xml;
  if (!ficheros::leeFichero(fichero, texto) || !lecturaxml::Carga(texto, xml)) return causa;
  const pugi::xml_node e = xml.find_node([&](const pugi::xml_node& n) {
    const std::string tag = n.name();
    return n.type() == pugi::node_element && std::string_view(n.attribute("nombre").value()) == nombre &&
           (tag.rfind(clase, 0) == 0 || tag.ends_with(clase));
  });
  if (!e) return causa;
  // The field the fault is about: the one it names as a word of its own; with several
  // named (the factors of a service), the element's own line.
  pugi::xml_node campo = e;
  int nombrados = 0;
  auto letra = [](char x) { return std::isalnum(static_cast<unsigned char>(x)) || x == '_'; };
  for (pugi::xml_node h : e.children()) {
    if (h.type() != pugi::node_element) continue;
    const std::string c = h.name();
    for (size_t p = fallo.find(c); p != std::string::npos; p = fallo.find(c, p + 1))
      if ((p == 0 || !letra(fallo[p - 1])) && (p + c.size() == fallo.size() || !letra(fallo[p + c.size()]))) {
        campo = h;
        ++nombrados;
        break;
      }
  }
  if (nombrados != 1) campo = e;
  return lugarsistemas::Lugar(fichero, texto).Fallo(campo, e, fallo);
}

bool simuladorInstalado() {
  const std::string programa = Directorios::DameInstancia()->DameRutaEjecutables(kPrograma);
  std::error_code ec;
  return fs::is_regular_file(programa, ec) && ::access(programa.c_str(), X_OK) == 0;
}

void borra(const std::string& ruta) {
  std::error_code ec;
  fs::remove(ruta, ec);
}

}  // namespace

bool vistaGeneral::EscribeEntradaSimulador(const std::string& proyecto, pugi::xml_document& xml,
                                           Edificio& edificio) {
  return EscribeDocumentoSimulador(proyecto, xml, edificio, false);
}

bool vistaGeneral::EscribeEntradaSimuladorReferencia(const std::string& proyecto, pugi::xml_document& xml,
                                                     Edificio& edificio) {
  return EscribeDocumentoSimulador(proyecto, xml, edificio, true);
}

bool vistaGeneral::EscribeDocumentoSimulador(const std::string& proyecto, pugi::xml_document& xml,
                                             Edificio& edificio, bool referencia) {
  Directorios* directorios = Directorios::DameInstancia();
  if (!nombreValido(proyecto)) {
    mensajes::muestra("El nombre del proyecto \"" + proyecto +
                          "\" no sirve como nombre del fichero de entrada del simulador de sistemas.",
                      "Error", mensajes::Icono::Error);
    return false;
  }
  const std::string fichero = proyecto + (referencia ? "_DS_REF.XML" : "_DS.XML");
  const std::string informe = proyecto + (referencia ? "Ref.res" : "Obj.res");
  // A log or a report left by an earlier run must never pass for this run's, whether
  // or not the simulator is there to run.
  borra(directorios->DameRutaTemporal(kLog));
  borra(directorios->DameRutaResultadosProyecto(informe));
  // The simulator reads and writes in the project's own folders.
  for (const std::string& carpeta : {directorios->DameRutaTemporalProyecto(""), directorios->DameRutaResultadosProyecto("")}) {
    std::error_code creada;
    fs::create_directories(carpeta, creada);
  }
  // The simulator is a program outside the suite: without it there is nothing to run.
  if (!simuladorInstalado()) {
    mensajes::muestra(std::string("El programa ") + kPrograma + " no está instalado.\n",
                      "Información", mensajes::Icono::Informacion);
    return false;
  }

  ComponeDocumentoSimulador(proyecto, xml, edificio, referencia);

  const std::string ruta = directorios->DameRutaDatosProyecto(fichero);
  try {
    DocumentoXML(xml).Guarda(ruta);
  } catch (const std::exception& e) {
    // The simulator must not run on an older document.
    mensajes::muestra(std::string("No se ha podido guardar la entrada del simulador de sistemas: ") + e.what(),
                      "Error", mensajes::Icono::Error);
    return false;
  }
  return EjecutaSimulador(ruta);
}

void vistaGeneral::ComponeDocumentoSimulador(const std::string& proyecto, pugi::xml_document& xml,
                                             Edificio& edificio, bool referencia) {
  Directorios* directorios = Directorios::DameInstancia();
  const std::string fichero = proyecto + (referencia ? "_DS_REF.XML" : "_DS.XML");
  const std::string informe = proyecto + (referencia ? "Ref.res" : "Obj.res");
  const int tipoCatalogo = referencia ? catalogos::kReferencia : catalogos::kPrograma;
  const std::string localidad = minusculas(propiedad(edificio, "Localidad"));

  xml.reset();
  DocumentoXML documento(xml);
  pugi::xml_node declaracion = xml.append_child(pugi::node_declaration);
  declaracion.append_attribute("version") = "1.0";
  declaracion.append_attribute("encoding") = "UTF-8";
  pugi::xml_node raiz = xml.append_child("PIVR2xml");
  documento.PonAtributo(raiz, "nombre", fichero);
  pugi::xml_node nodoEdificio = documento.AnadeNodo(raiz, "Edificio");
  documento.PonAtributo(nodoEdificio, "nombre", fichero);

  documento.PonTexto(documento.AnadeNodo(nodoEdificio, "pathTarvo"), entreComillas(directorios->DameRutaTemporalProyecto("")));
  documento.PonTexto(documento.AnadeNodo(nodoEdificio, "pathMeteo"), entreComillas(directorios->DameRutaMeteo("")));
  documento.PonTexto(documento.AnadeNodo(nodoEdificio, "pathSalida"),
                     entreComillas(directorios->DameRutaResultadosProyecto("")));

  auto grupo = [&](const char* nombre) {
    pugi::xml_node g = documento.AnadeNodo(nodoEdificio, "Contenedor");
    documento.PonAtributo(g, "nombre", nombre);
    return g;
  };
  pugi::xml_node tipos = grupo("TiposEnergia");
  bdTipoEnergia::DameInstancia(catalogos::kEstandar)->EscribeXMLElemento(tipos, edificio.EsPeninsular());
  pugi::xml_node factores = grupo("FactoresCorreccion");
  bdTablas::DameInstancia(tipoCatalogo)->EscribeXMLEquipo(factores);

  pugi::xml_node perfil = documento.AnadeNodo(grupo("PerfilesDiarios"), "Perfil_Diario");
  documento.PonAtributo(perfil, "nombre", "Demanda_Hor");
  for (int h = 0; h < 24; ++h)
    documento.PonTexto(documento.AnadeNodo(perfil, "fHoraria_" + std::to_string(h)), kFraccionesHorarias[h]);

  pugi::xml_node meteo = documento.AnadeNodo(grupo("Localidades"), "Meteo_DOE2");
  documento.PonAtributo(meteo, "nombre", localidad);
  documento.PonAtributo(meteo, "fichero", texto1252::aUtf8(propiedad(edificio, "Meteorologico")));

  documento.PonTexto(documento.AnadeNodo(nodoEdificio, "ordenPIVR2"),
                     "cargarZonasTarvo(" + entreComillas(proyecto + (referencia ? "RRCC.bin" : "ORCC.bin")) + ")");
  pugi::xml_node sistemas = grupo("Sistemas");
  bdSistemaBase::DameInstancia(tipoCatalogo)->EscribeXMLSistema(sistemas);
  bdSistemaBase::DameInstancia(catalogos::kAutomatico)->EscribeXMLSistema(sistemas);

  documento.PonTexto(documento.AnadeNodo(raiz, "ordenPIVR2"), "simular(" + entreComillas(localidad) + ")");
  documento.PonTexto(documento.AnadeNodo(raiz, "ordenPIVR2"), "escribirInforme(" + entreComillas(informe) + ")");
}

bool vistaGeneral::CompruebaDocumentoSimulador(const std::string& proyecto, Edificio& edificio) {
  Directorios* directorios = Directorios::DameInstancia();
  // Without the simulator, or without a name for its document, there is nothing to check
  // with: the run after the engine says why.
  if (!nombreValido(proyecto) || !simuladorInstalado()) return true;
  // What the simulator would refuse once the engine has run is refused before it runs:
  // the simulator itself reads the document it would be given, and simulates nothing.
  pugi::xml_document xml;
  ComponeDocumentoSimulador(proyecto, xml, edificio, false);
  borra(directorios->DameRutaTemporal(kLog));
  const std::string ruta = directorios->DameRutaDatosProyecto(proyecto + "_DS.XML");
  try {
    DocumentoXML(xml).Guarda(ruta);
  } catch (const std::exception&) {
    return true;  // the run after the engine writes it again, and tells
  }
  return EjecutaSimulador(ruta, true);
}

bool vistaGeneral::EjecutaSimulador(const std::string& documento, bool soloComprueba) {
  Directorios* directorios = Directorios::DameInstancia();
  const std::string ejecutables = directorios->DameRutaEjecutables("");
  const std::string log = directorios->DameRutaTemporal(kLog);
  // The simulator runs in the executables folder; this program keeps its own current
  // folder (the user's, in a shared installation). The document's path is the last
  // argument, as the child sees it once its own runtime took the quotes away.
  const std::vector<std::string> argumentos =
      soloComprueba ? std::vector<std::string>{"--comprueba", documento} : std::vector<std::string>{documento};
  // Its log goes to the project's own temporary folder, where this program reads it.
  if (procesos::EjecutaYEspera(directorios->DameRutaEjecutables(kPrograma), argumentos, ejecutables,
                               directorios->DameEntornoProyecto()) ==
      procesos::kNoArranca) {
    mensajes::muestra(std::string("No se ha podido arrancar el programa ") + kPrograma + ".", "Error",
                      mensajes::Icono::Error);
    return false;
  }
  if (LeeLogSimulador()) return true;
  // The reference building's systems are the program's, not the user's file's.
  const bool referencia = documento.ends_with("_DS_REF.XML");
  const std::string causa = referencia ? causaDelFallo(log) : enElFichero(causaDelFallo(log), ficheroProyecto_);
  mensajes::muestra("La simulación de los sistemas ha fallado" + (causa.empty() ? "" : ":\n" + causa) +
                        "\nVea el fichero " + log + ".",
                    "Error", mensajes::Icono::Error);
  return false;
}

bool vistaGeneral::LeeLogSimulador() {
  const std::string ruta = Directorios::DameInstancia()->DameRutaTemporal(kLog);
  std::error_code ec;
  if (!fs::is_regular_file(ruta, ec)) return false;
  try {
    std::string bytes;
    if (!ficheros::leeFichero(ruta, bytes)) return false;
    const std::string texto = texto1252::normalizaFinesDeLinea(bytes);
    for (const char* marca : {kAbortado, kAbortado1252, "java."})
      if (texto.find(marca) != std::string::npos) return false;
    return true;
  } catch (const std::exception&) {
    // A log too large to hold is no proof of success.
    return false;
  }
}
