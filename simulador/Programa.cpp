#include "simulador/Programa.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/LecturaXML.h"
#include "core/Texto1252.h"
#include "platform/Ficheros.h"
#include "simulador/Documento.h"
#include "simulador/Entradas.h"
#include "simulador/ErrorSimulacion.h"
#include "simulador/Informe.h"
#include "simulador/Simulacion.h"

namespace simulador {

namespace {

// A file the document names lives in the folder the document gives for it.
std::string nombreFichero(const Orden& o) {
  if (o.argumento.empty() || o.argumento == "." || o.argumento == ".." ||
      o.argumento.find_first_of("/\\") != std::string::npos)
    throw ErrorSimulacion("orden " + o.nombre, "\"" + o.argumento + "\" no es un nombre de fichero");
  return o.argumento;
}

// The log names files without their folders: a folder's name holding "java." would make
// the main program take a good run for a failed one.
std::string soloNombre(const std::string& ruta) {
  const size_t barra = ruta.find_last_of('/');
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

// The same file under two names: a report must never be written over its own input.
bool mismoFichero(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  const auto ca = std::filesystem::weakly_canonical(a, ec);
  const auto cb = std::filesystem::weakly_canonical(b, ec);
  return !ec && ca == cb;
}

class Registro {
 public:
  void Linea(const std::string& texto) {
    texto_ += texto + "\n";
    std::printf("PIVR2: %s\n", texto.c_str());
    std::fflush(stdout);
  }
  // To the log only: the program that runs the simulator warns its user itself (the
  // certification results), so the warning is said once.
  void Aviso(const std::string& texto) { texto_ += texto + "\n"; }
  const std::string& Texto() const { return texto_; }

 private:
  std::string texto_;
};

// The reports a document names, read leniently before the document is checked: a
// document refused as it is read still leaves no earlier report behind. A folder names
// none and never reaches the parser, which takes it for 2^63 bytes and asks for them.
void borraInformesNombrados(const std::string& ruta) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) return;
  std::string texto;
  pugi::xml_document xml;
  if (!ficheros::leeFichero(ruta, texto) || !lecturaxml::Carga(texto, xml)) return;
  const pugi::xml_node raiz = xml.child("PIVR2xml");
  const std::string salida = raiz.child("Edificio").child_value("pathSalida");
  std::string carpeta;
  for (char c : salida)
    if (c != '"') carpeta += c == '\\' ? '/' : c;
  if (carpeta.empty()) return;
  if (carpeta.back() != '/') carpeta += '/';
  for (pugi::xml_node o : raiz.children("ordenPIVR2")) {
    const std::string t = o.child_value();
    if (t.rfind("escribirInforme(", 0) != 0 || t.back() != ')') continue;
    std::string nombre;
    for (char c : t.substr(16, t.size() - 17))
      if (c != '"') nombre += c;
    if (nombre.empty() || nombre == "." || nombre == ".." || nombre.find_first_of("/\\") != std::string::npos) continue;
    if (!mismoFichero(carpeta + nombre, ruta)) ficheros::borraSalida(carpeta + nombre);
  }
}

// The document's orders in their order: the zones read, the year simulated and the
// reports written once every order ran (kept in informes, for the caller to take back if
// the log cannot be written), each step said in the log.
void ejecutaOrdenes(const Documento& d, const std::string& ruta, const std::string& log, Registro& registro,
                    std::vector<std::pair<std::string, std::string>>& informes,
                    std::chrono::steady_clock::time_point inicio) {
  // A report left by an earlier run never stands for this one.
  bool informe = false;
  for (const Orden& o : d.ordenes)
    if (o.nombre == "escribirInforme") {
      const std::string fichero = d.rutaSalida + nombreFichero(o);
      if (mismoFichero(fichero, ruta) || mismoFichero(fichero, log))
        throw ErrorSimulacion("orden escribirInforme", "el informe \"" + fichero +
                                                           "\" es el propio documento de entrada o el registro, y no se escribe encima");
      ficheros::borraSalida(fichero);
      informe = true;
    }
  if (!informe) throw ErrorSimulacion("documento " + ruta, "no tiene la orden escribirInforme");
  std::optional<std::map<std::string, ZonaTarvo>> zonas;
  std::optional<Resultados> resultados;
  for (const Orden& o : d.ordenes) {
    if (o.nombre == "cargarZonasTarvo") {
      const std::string fichero = d.rutaTemporal + nombreFichero(o);
      zonas = LeeZonas(fichero);
      registro.Linea("Zonas leídas: " + std::to_string(zonas->size()) + " de " + soloNombre(fichero));
    } else if (o.nombre == "simular") {
      if (!zonas) throw ErrorSimulacion("orden simular", "falta antes la orden cargarZonasTarvo");
      const auto l = d.localidades.find(o.argumento);
      if (l == d.localidades.end())
        throw ErrorSimulacion("orden simular", "la localidad \"" + o.argumento + "\" no está en el documento");
      const std::string clima = d.rutaMeteo + l->second;
      const Clima c = LeeClima(clima);
      registro.Linea("Clima: " + soloNombre(clima));
      int ultimo = -1;
      resultados = Simula(d, c, *zonas, [&](double parte) {
        const int ahora = static_cast<int>(parte * 10);
        if (ahora != ultimo) std::printf("PIVR2: %d %% de los sistemas\n", ahora * 10), std::fflush(stdout);
        ultimo = ahora;
      });
      registro.Linea("Sistemas simulados: " + std::to_string(d.sistemas.size()));
      for (const std::string& aviso : resultados->avisos) registro.Aviso(aviso);
    } else if (o.nombre == "escribirInforme") {
      if (!resultados) throw ErrorSimulacion("orden escribirInforme", "falta antes la orden simular");
      const std::string fichero = d.rutaSalida + nombreFichero(o);
      informes.emplace_back(fichero, texto1252::desdeUtf8(TextoInforme(*resultados)));
      registro.Linea("Informe: " + soloNombre(fichero));
    } else {
      throw ErrorSimulacion("orden " + o.nombre, "no es una orden del simulador");
    }
  }
  for (const auto& [fichero, texto] : informes)
    if (!ficheros::escribeFicheroAtomico(fichero, texto)) throw ErrorSimulacion("informe " + fichero, "no se puede escribir");
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  char t[64];
  std::snprintf(t, sizeof t, "%.2f s", segundos);
  registro.Linea(std::string("Simulación terminada en ") + t);
}

}  // namespace

int Ejecuta(const std::string& ruta, const std::string& log, bool soloComprueba) {
  // The log is written whatever happens: never over the document it reports on.
  if (!ruta.empty() && mismoFichero(log, ruta)) {
    std::fprintf(stderr, "PIVR2: el documento %s es el propio registro del simulador; no se simula ni se escribe encima\n",
                 ruta.c_str());
    return 1;
  }
  if (!soloComprueba) borraInformesNombrados(ruta);
  Registro registro;
  registro.Linea("Simulador de sistemas PIVR2");
  registro.Linea("Documento: " + soloNombre(ruta));
  bool bien = false;
  // The reports are written once every order ran, and stay only when the log is written too.
  std::vector<std::pair<std::string, std::string>> informes;
  try {
    const auto inicio = std::chrono::steady_clock::now();
    const Documento d = LeeDocumento(ruta);
    if (soloComprueba) {
      // Read and checked, as the main program asks before its engine runs.
      registro.Linea("Documento comprobado; no se simula");
    } else {
      ejecutaOrdenes(d, ruta, log, registro, informes, inicio);
    }
    bien = true;
  } catch (const ErrorSimulacion& e) {
    registro.Linea(kAbortado);
    registro.Linea(e.what());
  } catch (const std::exception& e) {
    registro.Linea(kAbortado);
    registro.Linea(std::string("simulador: error interno (") + e.what() + ")");
  }
  if (!ficheros::escribeFicheroAtomico(log, texto1252::desdeUtf8(registro.Texto()))) {
    // Without its log a report would pass for a run nobody can check.
    for (const auto& [fichero, texto] : informes) ficheros::borraSalida(fichero);
    std::fprintf(stderr, "PIVR2: no se puede escribir el registro %s; no queda ningún informe\n", log.c_str());
    return 1;
  }
  if (!bien)
    for (const auto& [fichero, texto] : informes) ficheros::borraSalida(fichero);
  return bien ? 0 : 1;
}

}  // namespace simulador
