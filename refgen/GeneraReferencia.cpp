/*
 * Carries a run from the command line to its exit code. GeneraReferencia gets its paths from
 * Directorios, opens the run log, checks the inputs and removes old outputs; only then does it
 * settle the climate zone and write both files inside one try block. Stops in that block arrive as
 * FinEjecucion or as standard exceptions and share one cleanup. Directorios must come before the
 * log, because it supplies the log's path.
 */
#include "refgen/GeneraReferencia.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/Texto1252.h"
#include "core/TextoBDL.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "refgen/Directorios.h"
#include "refgen/EdificioReferencia.h"
#include "refgen/Error.h"
#include "refgen/Global2.h"
#include "refgen/Meteo.h"
#include "refgen/Tablas.h"
#include "refgen/ValoresPorDefecto.h"

namespace refgen {
namespace {

constexpr int kFallo = 3;

// The file as found on disk (case-insensitively), else the path as built.
std::string encuentra(const std::string& ruta) {
  const std::string hallada = buscafichero::busca(ruta);
  return hallada.empty() ? ruta : hallada;
}

// A catalogue message as one line of the run log.
std::string lineaLog(int codigo, const std::string& texto) {
  // Escribe ends the line itself, so trailing breaks and blanks are cut here; Error::Texto gives
  // UTF-8 while the log takes Windows-1252.
  std::string m = Error::Texto(codigo, texto);
  while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
  return texto1252::desdeUtf8(m);
}

// The same file, however the two paths spell it.
bool mismoFichero(const std::string& a, const std::string& b) {
  std::error_code ec;
  // weakly_canonical accepts a path whose last part does not exist yet, so an output still to be
  // written can be compared with an input.
  return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

// A keyword file that cannot be one stops the run before anything is written.
void compruebaTexto(const std::string& ruta, const char* que, std::string_view banner = {}) {
  const std::string fallo = textobdl::defectoFichero(ruta, que, banner);
  if (!fallo.empty()) Global2::FallaFatal(fallo);
}

// The mark may stand anywhere in the token and its case counts: "costa.met" is a climate file,
// "B4" a zone code.
bool esClima(const std::string& token) {
  return token.find(".bin") != std::string::npos || token.find(".met") != std::string::npos;
}

}  // namespace

bool LeeArgumentos(int argc, char** argv, Argumentos& tokens) {
  std::string linea;
  // Joining and splitting again lets one argument "a.inp b.res" fill two tokens, as two arguments
  // would. Words beyond the fifth are dropped.
  for (int i = 1; i < argc; ++i) (linea += argv[i]) += ' ';
  std::istringstream palabras(linea);
  tokens = {};
  size_t n = 0;
  std::string palabra;
  while (n < tokens.size() && palabras >> palabra) tokens[n++] = palabra;
  return n > 0;
}

bool ExisteFichero(const std::string& nombre) {
  std::error_code ec;
  // Directories are ruled out first, since opening one as a stream can succeed on some platforms;
  // the open below then tests read access.
  if (nombre.empty() || !std::filesystem::is_regular_file(nombre, ec)) return false;
  std::ifstream f(nombre, std::ios::binary);
  return static_cast<bool>(f);
}

// Every check runs even after one has failed, so a single run reports all the missing inputs. t[2]
// is not checked here because it names an output.
bool CompruebaFicheros(const Directorios& d, const Argumentos& t, bool hayClima) {
  bool falta = false;
  auto comprueba = [&](const std::string& ruta, const std::string& nombre) {
    // A name that would leave its directory counts as missing.
    if (buscafichero::nombreSeguro(nombre) && ExisteFichero(encuentra(ruta))) return;
    falta = true;
    if (Global2* g = Global2::DameInstancia())
      g->Escribe(lineaLog(34, nombre), false);  // the message box reaches standard error
    Error::DameInstancia()->Muestra(34, nombre);
  };
  comprueba(d.DameRutaDat(t[0]), t[0]);
  if (hayClima) comprueba(d.DameRutaMet(t[3]), t[3]);
  comprueba(d.DameRutaRes(t[1]), t[1]);
  comprueba(d.DameRutaLib(t[4]), t[4]);
  comprueba(d.DameRutaLib("defectos.inp"), "defectos.inp");
  return falta;
}

bool GeneraReferencia(const Argumentos& t, Progreso* barra, int& codigo) {
  Error* error = Error::DameInstancia();
  codigo = kFallo;
  auto directorios = std::make_unique<Directorios>();
  if (!directorios->HayConfiguracion()) {
    error->Muestra(4, "");
    std::fprintf(stderr, "Falmet: no se encuentra config.ini (buscado en: %s).\n",
                 directorios->DameConfiguracionBuscada().c_str());
    Error::Libera();
    return true;
  }
  const bool hayClima = esClima(t[3]);

  const std::string rutaLog = directorios->DameRutaTmp("Error.log");
  {
    std::error_code ec;
    const std::filesystem::path carpeta = std::filesystem::path(rutaLog).parent_path();
    if (!carpeta.empty()) std::filesystem::create_directories(carpeta, ec);
  }
  // From here on DameInstancia returns this object, so FallaFatal calls made further down write to
  // this log.
  auto global = std::make_unique<Global2>(rutaLog);

  // The reference building and its prescriptive file: a previous run's go first, so a
  // run that stops leaves neither for the caller to take as its own.
  const std::string rutaReferencia = directorios->DameRutaDat(t[2]);
  const std::string rutaPrescriptivo = directorios->DameRutaRes(EdificioReferencia::NombrePrescriptivo(t[2]));
  // Skips a path that is also an input, so source data is not deleted. borraSalida stands before
  // "&& ok" so that a failure on the first file does not keep the second from being tried.
  auto borraSalidas = [&] {
    bool ok = true;
    for (const std::string& r : {rutaReferencia, rutaPrescriptivo})
      if (!mismoFichero(r, directorios->DameRutaDat(t[0])) && !mismoFichero(r, directorios->DameRutaRes(t[1])))
        ok = ficheros::borraSalida(r) && ok;
    return ok;
  };
  // The result is not acted on at once: the chain below still runs, so old outputs go even when an
  // input is missing. A refused output name, or one equal to an input, ends the chain before
  // anything is deleted.
  bool parado = CompruebaFicheros(*directorios, t, hayClima);
  if (!buscafichero::nombreSeguro(t[2])) {
    if (!parado) global->Escribe(texto1252::desdeUtf8("Nombre de fichero de salida no válido: ") + t[2]);
    parado = true;
  } else if (mismoFichero(rutaReferencia, directorios->DameRutaDat(t[0])) ||
             mismoFichero(rutaPrescriptivo, directorios->DameRutaRes(t[1]))) {
    global->Escribe(texto1252::desdeUtf8("El fichero de salida no puede ser uno de entrada: ") + t[2]);
    parado = true;
  } else if (!borraSalidas()) {
    global->Escribe(texto1252::desdeUtf8("No se puede borrar el fichero de salida anterior: ") + rutaReferencia);
    parado = true;
  }
  if (parado) {
    global.reset();
    directorios.reset();
    Error::Libera();
    return true;
  }

  std::unique_ptr<ValoresPorDefecto> defectos;
  std::unique_ptr<EdificioReferencia> edificio;
  try {
    compruebaTexto(encuentra(directorios->DameRutaDat(t[0])), "de la descripción", textobdl::kBannerFinal);
    compruebaTexto(encuentra(directorios->DameRutaLib(t[4])), "de tablas de límites");
    compruebaTexto(encuentra(directorios->DameRutaLib("defectos.inp")), "de valores por defecto");
    defectos = std::make_unique<ValoresPorDefecto>(encuentra(directorios->DameRutaLib("defectos.inp")));
    std::string zona = t[3];
    if (hayClima) {
      Meteo meteo;
      meteo.Lee(encuentra(directorios->DameRutaMet(t[3])));
      SumasMensuales s;
      meteo.DatosMensuales(s);
      char letra = 'A';
      int numero = 1;
      // The summer call receives letra as the winter call left it, so the two keep this order.
      EdificioReferencia::SeveridadInvierno(s.hdd.data(), s.n.data(), s.N.data(), letra);
      EdificioReferencia::SeveridadVerano(s.cdd.data(), s.n.data(), s.N.data(), letra, numero);
      zona = EdificioReferencia::DameZonaClimatica(letra, numero);
    }
    // The limits are checked before the outputs are created.
    { const Tablas limites(zona, encuentra(directorios->DameRutaLib(t[4]))); }
    edificio = std::make_unique<EdificioReferencia>(
        encuentra(directorios->DameRutaDat(t[0])), encuentra(directorios->DameRutaRes(t[1])),
        rutaReferencia, rutaPrescriptivo, t[3]);
    edificio->CompruebaNombres();
    edificio->EscribeMetodoPrescriptivo(zona, encuentra(directorios->DameRutaLib(t[4])));
    edificio->EscribeReferencia(barra);
    codigo = 0;
  } catch (const FinEjecucion& fin) {
    // A stop that carries code 0 is turned into 3, so a thrown end is not reported as success.
    codigo = fin.codigo == 0 ? kFallo : fin.codigo;
  } catch (const std::exception& e) {
    global->Escribe(lineaLog(31, "") + " " + e.what());
  }
  // edificio goes before borraSalidas runs, so no file it owns is still open when the outputs are
  // removed.
  edificio.reset();
  defectos.reset();
  // A stopped run leaves no reference building, whole or not.
  if (codigo != 0) borraSalidas();
  global.reset();
  directorios.reset();
  Error::Libera();
  return codigo != 0;
}

}  // namespace refgen
