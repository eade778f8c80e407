#pragma once
// What a file must be before the project reader is given it: a text of the description
// language, in a single-byte code page, whose names the writer can write back. A file
// that is not is refused before anything of the open project is touched.
#include <string>

namespace ficheroproyecto {

// The message that refuses the file at ruta, whose bytes are given (UTF-8, naming the
// file and what is wrong with it); empty when the reader can take it.
std::string Rechazo(const std::string& ruta, const std::string& bytes);

// The message that refuses the file at ruta, whose bytes are given, for what the
// dictionary of the project language does not declare (core/DeclaracionesBDL.h): each
// fault names the line, the object, the keyword, the value and what is expected. The
// installation's library files in the same language (declaracionesbdl::FicherosInstalacion)
// are checked with it, a bad one refusing the open by its own file and line. Empty when
// every object, keyword and value is declared.
std::string RechazoDiccionario(const std::string& ruta, const std::string& bytes);

// The message that refuses the file at ruta before a byte of it is read: not a regular
// file (a named pipe would make the read wait for a writer, a device never end) or
// larger than ficheros::kTamanoMaximoEntrada. que names what the file should be ("proyecto", "fichero de
// sistemas"). Empty when it may be read, or when it does not exist (its reader says so).
std::string RechazoSinLeer(const std::string& ruta, const std::string& que);

// The longest project name (its file's name without the extension, in bytes) whose work
// files (the name and a suffix, the folder of the name and its digest) fit in a file name.
inline constexpr size_t kNombreMaximo = 200;

// The message that refuses the project at ruta for its name, which the program could not
// store: a double quote or a backslash (the description's quotes, a folder separator),
// a control character, or more than kNombreMaximo bytes. Empty when the name will do.
std::string RechazoNombre(const std::string& ruta);

}  // namespace ficheroproyecto
