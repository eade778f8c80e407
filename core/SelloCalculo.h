#pragma once
// The stamp of a project's kept results: what they were computed from. A file
// "<name>.sello" in the project's results folder (Directorios::CarpetaProyecto), three
// lines, CR LF:
//   PROYECTO = <the project file's absolute path>
//   CONTENIDO = <digest of the file's bytes>, or "SIN GUARDAR" for a calculation of
//               edits not yet saved, which no file on disk matches
//   SISTEMAS = <digest of the systems file, the project's name with ".xml" beside it>,
//              or "NINGUNO" when there is none
// The results, records, logs and reports of a project are its own only while the stamp
// names that very file in its current state; anything else is treated as absent.
#include <string>

namespace sellocalculo {

// The stamp of a project given an installation's results folder (its own folder there).
std::string RutaEn(const std::string& carpetaResultados, const std::string& rutaProyecto);
// The stamp of the project's files as they are now; guardado false marks results of
// unsaved edits. False when it cannot be written (none is left then).
bool Escribe(const std::string& rutaSello, const std::string& rutaProyecto, bool guardado);
// Removed before a calculation replaces the results: a run that stops halfway leaves
// results that belong to nothing.
void Borra(const std::string& rutaSello);
// True when the stamp names this very file, its current bytes and its current systems file.
bool Corresponde(const std::string& rutaSello, const std::string& rutaProyecto);
// True when the stamp is of this file's unsaved edits: this session's calculation, as
// long as nothing changed since (the change flags say so).
bool DeCambiosSinGuardar(const std::string& rutaSello, const std::string& rutaProyecto);

}  // namespace sellocalculo
