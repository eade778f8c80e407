/*
 * Writes and checks a small text record that ties a calculation's results to the bytes of the
 * project, its systems file and the engine's log. Escribe stores digests its caller already holds,
 * and Corresponde later takes them afresh from the files and compares. In these fields kNinguno
 * says there is no such file, while an empty string says the digest is unknown: Escribe makes no
 * record without the project's or systems digest, and Lee rejects a record with an empty one.
 */
#include "core/SelloCalculo.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/CodigoIntegridad.h"
#include "core/Directorios.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Lineas.h"
#include "platform/MotivoEscritura.h"

namespace fs = std::filesystem;

namespace sellocalculo {

const char* const kSinGuardar = "SIN GUARDAR";
const char* const kNinguno = "NINGUNO";

}  // namespace sellocalculo

namespace {

using sellocalculo::kNinguno;
using sellocalculo::kSinGuardar;

std::string absoluta(const std::string& ruta) {
  std::error_code ec;
  // Links and ".." are resolved, so one project reached by two paths gets one name. On failure the
  // result is an empty path, and the purely textual form below takes its place.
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

std::string nombreSello(const std::string& rutaProyecto) { return fs::path(rutaProyecto).stem().string() + ".sello"; }

// Lee splits at this same " = ", so the separator must change in both places together.
std::string linea(const std::string& clave, const std::string& valor) { return clave + " = " + valor + "\r\n"; }

std::string texto(const sellocalculo::Registro& r) {
  std::string t = linea("PROYECTO", r.proyecto) + linea("CONTENIDO", r.contenido) + linea("SISTEMAS", r.sistemas) +
                  linea("REGISTRO", r.registro) + linea("REQUISITOS", registromotor::Texto(r.requisitos));
  // An annotation must not use one of the five keys above, since Lee would take its line for that
  // field.
  for (const auto& [clave, valor] : r.anotaciones) t += linea(clave, valor);
  return t;
}

bool guarda(const std::string& rutaSello, const sellocalculo::Registro& r) {
  std::error_code ec;
  fs::create_directories(fs::path(rutaSello).parent_path(), ec);
  return ficheros::escribeFicheroAtomico(rutaSello, texto(r));
}

// The record names this file, and its run log as it is now when one is given.
bool delProyecto(const sellocalculo::Registro& r, const std::string& rutaProyecto, const std::string& rutaRegistro) {
  // A log that does not exist yields kNinguno here, which matches a record written without one.
  return r.proyecto == absoluta(rutaProyecto) && (rutaRegistro.empty() || r.registro == sellocalculo::DigestoSiHay(rutaRegistro));
}

}  // namespace

namespace sellocalculo {

std::string DigestoSiHay(const std::string& ruta) {
  std::error_code ec;
  if (ruta.empty() || !fs::exists(ruta, ec)) return kNinguno;
  // A pipe or a device would be read without end: no digest, and so no record.
  if (!fs::is_regular_file(ruta, ec)) return {};
  return digesto(ruta);
}

std::string RutaSistemas(const std::string& rutaProyecto) {
  const fs::path p(rutaProyecto);
  const std::string ruta = (p.parent_path() / (p.stem().string() + ".xml")).string();
  const std::string encontrada = buscafichero::busca(ruta);
  return encontrada.empty() ? ruta : encontrada;
}

Digestos Actuales(const std::string& rutaProyecto, const std::string& rutaSistemas) {
  std::string contenido = DigestoSiHay(rutaProyecto);
  // The project has to exist, so its absence counts as unknown; a missing systems file is a valid
  // state and keeps kNinguno.
  if (contenido == kNinguno) contenido.clear();
  return {contenido, DigestoSiHay(rutaSistemas.empty() ? RutaSistemas(rutaProyecto) : rutaSistemas)};
}

std::string Registro::Anotacion(const std::string& clave) const {
  for (const auto& [k, v] : anotaciones)
    if (k == clave) return v;
  return {};
}

bool Lee(const std::string& rutaSello, Registro& r) {
  // Cleared before the reading, so a failed call leaves nothing of the caller's earlier record.
  r = Registro();
  std::string t;
  if (!ficheros::leeFichero(rutaSello, t)) return false;
  // Kept as text because a missing line and a stored "NINGUNO" both convert to Ninguno, and only
  // the missing one makes the record incomplete.
  std::string requisitos;
  lineas::paraCada(t, [&](std::string_view l) {
    const size_t igual = l.find(" = ");
    if (igual == std::string_view::npos) return true;
    const std::string clave(l.substr(0, igual));
    // The 3 is the length of " = ". Only the first one splits: "A = b = c" gives the key "A" and
    // the value "b = c".
    const std::string valor(l.substr(igual + 3));
    if (clave == "PROYECTO") r.proyecto = valor;
    else if (clave == "CONTENIDO") r.contenido = valor;
    else if (clave == "SISTEMAS") r.sistemas = valor;
    else if (clave == "REGISTRO") r.registro = valor;
    else if (clave == "REQUISITOS") requisitos = valor;
    else r.anotaciones.emplace_back(clave, valor);
    return true;
  });
  r.requisitos = registromotor::DesdeNombre(requisitos);
  // The verdict has no field of its own in the file: it is derived from the VEREDICTO annotation.
  r.veredicto = registromotor::DesdeNombre(r.Anotacion("VEREDICTO"));
  return !r.proyecto.empty() && !r.contenido.empty() && !r.sistemas.empty() && !r.registro.empty() &&
         !requisitos.empty();
}

std::string RutaEn(const std::string& carpetaResultados, const std::string& rutaProyecto) {
  std::string carpeta = carpetaResultados;
  // An empty folder gets no slash, which would make the path start at the root.
  if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
  return carpeta + Directorios::CarpetaProyecto(rutaProyecto) + nombreSello(rutaProyecto);
}

bool Escribe(const std::string& rutaSello, const std::string& rutaProyecto, const Digestos& leidos,
             const std::string& rutaRegistro, std::string* motivo, Registro* escrito) {
  // A failure also removes any record already at that path, so an older one cannot vouch for the
  // new results.
  auto falla = [&](const std::string& porque) {
    Borra(rutaSello);
    if (motivo) *motivo = porque;
    return false;
  };
  Registro r;
  r.proyecto = absoluta(rutaProyecto);
  r.contenido = leidos.contenido;
  r.sistemas = leidos.sistemas;
  // The log's digest and verdict from one reading of its bytes.
  std::string bytes;
  std::error_code ec;
  if (!rutaRegistro.empty() && fs::exists(rutaRegistro, ec)) {
    if (!ficheros::leeFichero(rutaRegistro, bytes))
      return falla("no se puede leer el registro del motor " + rutaRegistro);
    r.registro = inspector::CalculaMD5Texto(bytes);
    r.requisitos = registromotor::DesdeTexto(bytes).veredicto;
  } else {
    r.registro = kNinguno;
  }
  // A file whose read bytes are unknown cannot be matched later: no record rather than
  // a wrong one.
  if (r.contenido.empty()) return falla("no se conocen los bytes leídos del proyecto " + rutaProyecto);
  if (r.sistemas.empty()) return falla("no se conocen los bytes leídos de su fichero de sistemas");
  // The reason is worked out before falla runs, so its removal of the file cannot alter the error
  // reported.
  if (!guarda(rutaSello, r)) return falla(ficheros::motivo(ficheros::ultimoErrorEscritura()));
  if (escrito) *escrito = r;
  return true;
}

bool Guarda(const std::string& rutaSello, const Registro& registro) { return guarda(rutaSello, registro); }

// The same test as delProyecto, with the log's digest computed by the caller; an empty digest
// leaves the log out of it.
bool Nombra(const Registro& registro, const std::string& rutaProyecto, const std::string& digestoRegistro) {
  return registro.proyecto == absoluta(rutaProyecto) && (digestoRegistro.empty() || registro.registro == digestoRegistro);
}

void Registro::Anota(const std::string& clave, const std::string& valor) {
  bool hecho = false;
  for (auto& [k, v] : anotaciones)
    if (k == clave) {
      v = valor;
      hecho = true;
    }
  if (!hecho) anotaciones.emplace_back(clave, valor);
  // Derived again after each change, so that annotating VEREDICTO also updates the field in
  // memory.
  veredicto = registromotor::DesdeNombre(Anotacion("VEREDICTO"));
}

bool Anota(const std::string& rutaSello, const std::string& clave, const std::string& valor) {
  Registro r;
  // An incomplete record is left as it is, not written back with the annotation.
  if (!Lee(rutaSello, r)) return false;
  r.Anota(clave, valor);
  return guarda(rutaSello, r);
}

void Borra(const std::string& rutaSello) {
  std::error_code ec;
  // Removing a file that is not there is no error, and a real failure is not reported.
  fs::remove(rutaSello, ec);
}

bool Corresponde(const std::string& rutaSello, const std::string& rutaProyecto, const std::string& rutaRegistro,
                 const std::string& rutaSistemas) {
  Registro r;
  // The record's own fields are tested first, so the project and systems files are digested only
  // when the record names this project.
  if (!Lee(rutaSello, r) || r.contenido == kSinGuardar || !delProyecto(r, rutaProyecto, rutaRegistro)) return false;
  const Digestos ahora = Actuales(rutaProyecto, rutaSistemas);
  // A systems file added after the calculation breaks the match: the record holds "NINGUNO" and
  // the file now has a digest.
  return !ahora.contenido.empty() && r.contenido == ahora.contenido && r.sistemas == ahora.sistemas;
}

bool DeCambiosSinGuardar(const std::string& rutaSello, const std::string& rutaProyecto,
                         const std::string& rutaRegistro) {
  Registro r;
  // Unsaved changes have no file bytes to compare with, so only the project's path and the log,
  // when given, are checked.
  return Lee(rutaSello, r) && r.contenido == kSinGuardar && delProyecto(r, rutaProyecto, rutaRegistro);
}

}  // namespace sellocalculo
