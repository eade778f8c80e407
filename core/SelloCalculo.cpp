#include "core/SelloCalculo.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/CodigoIntegridad.h"
#include "core/Directorios.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Lineas.h"

namespace fs = std::filesystem;

namespace {

const char* const kSinGuardar = "SIN GUARDAR";
const char* const kNinguno = "NINGUNO";

struct Sello {
  std::string proyecto, contenido, sistemas;
};

std::string absoluta(const std::string& ruta) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(ruta, ec), ec);
  if (p.empty()) p = fs::absolute(ruta, ec).lexically_normal();
  return p.string();
}

// The digest of a file's bytes; "" when it cannot be read.
std::string digesto(const std::string& ruta) {
  try {
    return inspector().CalculaMD5Fichero(ruta);
  } catch (const std::runtime_error&) {
    return {};
  }
}

std::string rutaSistemas(const std::string& rutaProyecto) {
  const fs::path p(rutaProyecto);
  const std::string ruta = (p.parent_path() / (p.stem().string() + ".xml")).string();
  const std::string encontrada = buscafichero::busca(ruta);
  return encontrada.empty() ? ruta : encontrada;
}

std::string digestoSistemas(const std::string& rutaProyecto) {
  const std::string ruta = rutaSistemas(rutaProyecto);
  std::error_code ec;
  if (!fs::exists(ruta, ec)) return kNinguno;
  return digesto(ruta);
}

std::string nombreSello(const std::string& rutaProyecto) { return fs::path(rutaProyecto).stem().string() + ".sello"; }

bool lee(const std::string& rutaSello, Sello& sello) {
  std::string texto;
  if (!ficheros::leeFichero(rutaSello, texto)) return false;
  lineas::paraCada(texto, [&](std::string_view linea) {
    const size_t igual = linea.find(" = ");
    if (igual == std::string_view::npos) return true;
    const std::string_view clave = linea.substr(0, igual);
    const std::string valor(linea.substr(igual + 3));
    if (clave == "PROYECTO") sello.proyecto = valor;
    else if (clave == "CONTENIDO") sello.contenido = valor;
    else if (clave == "SISTEMAS") sello.sistemas = valor;
    return true;
  });
  return !sello.proyecto.empty() && !sello.contenido.empty() && !sello.sistemas.empty();
}

}  // namespace

namespace sellocalculo {

std::string RutaEn(const std::string& carpetaResultados, const std::string& rutaProyecto) {
  std::string carpeta = carpetaResultados;
  if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
  return carpeta + Directorios::CarpetaProyecto(rutaProyecto) + nombreSello(rutaProyecto);
}

bool Escribe(const std::string& rutaSello, const std::string& rutaProyecto, bool guardado) {
  const std::string contenido = guardado ? digesto(rutaProyecto) : std::string(kSinGuardar);
  const std::string sistemas = digestoSistemas(rutaProyecto);
  // A file that cannot be read now cannot be matched later: no stamp rather than a wrong one.
  if (contenido.empty() || sistemas.empty()) {
    Borra(rutaSello);
    return false;
  }
  std::error_code ec;
  fs::create_directories(fs::path(rutaSello).parent_path(), ec);
  return ficheros::escribeFicheroAtomico(rutaSello, "PROYECTO = " + absoluta(rutaProyecto) + "\r\nCONTENIDO = " +
                                                        contenido + "\r\nSISTEMAS = " + sistemas + "\r\n");
}

void Borra(const std::string& rutaSello) {
  std::error_code ec;
  fs::remove(rutaSello, ec);
}

bool Corresponde(const std::string& rutaSello, const std::string& rutaProyecto) {
  Sello sello;
  if (!lee(rutaSello, sello) || sello.proyecto != absoluta(rutaProyecto) || sello.contenido == kSinGuardar)
    return false;
  const std::string contenido = digesto(rutaProyecto);
  return !contenido.empty() && sello.contenido == contenido && sello.sistemas == digestoSistemas(rutaProyecto);
}

bool DeCambiosSinGuardar(const std::string& rutaSello, const std::string& rutaProyecto) {
  Sello sello;
  return lee(rutaSello, sello) && sello.proyecto == absoluta(rutaProyecto) && sello.contenido == kSinGuardar;
}

}  // namespace sellocalculo
