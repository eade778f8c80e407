#pragma once
// The record of a project's calculation: what its kept results were computed from and
// what they declare. A file "<name>.sello" in the project's results folder
// (Directorios::CarpetaProyecto), one "KEY = value" line each, CR LF:
//   PROYECTO = <the project file's absolute path>
//   CONTENIDO = <digest of the project file's bytes as the calculation read them>, or
//               "SIN GUARDAR" for a calculation of edits not yet saved
//   SISTEMAS = <digest of the systems file (the project's name with ".xml" beside it) as
//              read>, or "NINGUNO" when there was none
//   REGISTRO = <digest of the run log>, or "NINGUNO"
//   REQUISITOS = the run log's verdict on the minimum requirements: "CUMPLE",
//                "NO CUMPLE", or "NINGUNO" when the log declared none
//   VEREDICTO = the building's verdict, once the results are loaded ("CUMPLE" or
//               "NO CUMPLE"); further lines carry the rating's letters and figures.
// The results, logs and reports of a project are its own only while the record names
// that very file in its current state; anything else is treated as absent. A record
// without its verdict is no result: the calculation is made again, or refused.
#include <string>
#include <utility>
#include <vector>

#include "core/RegistroMotor.h"

namespace sellocalculo {

extern const char* const kSinGuardar;
extern const char* const kNinguno;

// The digests of a project's two files: of the bytes a read took, or of the files now.
struct Digestos {
  std::string contenido, sistemas;
};
// The digests of the files as they are on disk now ("" for one that cannot be read,
// kNinguno for a systems file that is not there). The systems file is the one given, or
// the project's own (RutaSistemas) when none is.
Digestos Actuales(const std::string& rutaProyecto, const std::string& rutaSistemas = {});
// The project's systems file: its name with ".xml", beside it, letter case aside.
std::string RutaSistemas(const std::string& rutaProyecto);
// The digest of a file's bytes now: "" when it cannot be read or is no regular file,
// kNinguno when it is not there.
std::string DigestoSiHay(const std::string& ruta);

struct Registro {
  std::string proyecto, contenido, sistemas, registro;
  registromotor::Veredicto requisitos = registromotor::Veredicto::Ninguno;
  registromotor::Veredicto veredicto = registromotor::Veredicto::Ninguno;
  std::vector<std::pair<std::string, std::string>> anotaciones;  // every line after REQUISITOS
  std::string Anotacion(const std::string& clave) const;
  // The line "clave = valor" added, or put in place of the one of that key.
  void Anota(const std::string& clave, const std::string& valor);
};
// False when the file cannot be read or misses one of its first five lines.
bool Lee(const std::string& rutaSello, Registro& registro);

// The record of a project given an installation's results folder (its own folder there).
std::string RutaEn(const std::string& carpetaResultados, const std::string& rutaProyecto);
// The record of a calculation that read the project with these digests (contenido
// kSinGuardar for unsaved edits) and left this run log. False when it cannot be
// written or a digest is unknown (none is left then), with why in motivo.
// The record written goes to escrito when given.
bool Escribe(const std::string& rutaSello, const std::string& rutaProyecto, const Digestos& leidos,
             const std::string& rutaRegistro, std::string* motivo = nullptr, Registro* escrito = nullptr);
// The record written whole, as it is held. False when it cannot be written.
bool Guarda(const std::string& rutaSello, const Registro& registro);
// Whether a record held names this file and (digestoRegistro given) the run log of that
// digest: what its reader knows, with no file read.
bool Nombra(const Registro& registro, const std::string& rutaProyecto, const std::string& digestoRegistro = {});
// Adds a line "clave = valor" to the record, or replaces the one of that key. False when
// there is no record or it cannot be written.
bool Anota(const std::string& rutaSello, const std::string& clave, const std::string& valor);
// Removed before a calculation replaces the results: a run that stops halfway leaves
// results that belong to nothing.
void Borra(const std::string& rutaSello);
// True when the record names this very file, its current bytes and the current bytes of
// the systems file it was calculated with (rutaSistemas; the project's own when empty: a
// batch may take another), and (rutaRegistro given) the run log as it is now.
bool Corresponde(const std::string& rutaSello, const std::string& rutaProyecto, const std::string& rutaRegistro = {},
                 const std::string& rutaSistemas = {});
// True when the record is of this file's unsaved edits: this session's calculation, as
// long as nothing changed since (the change flags say so).
bool DeCambiosSinGuardar(const std::string& rutaSello, const std::string& rutaProyecto,
                         const std::string& rutaRegistro = {});

}  // namespace sellocalculo
