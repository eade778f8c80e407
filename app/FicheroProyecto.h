#pragma once
// What a file must be before the project reader is given it: a text of the description
// language, in a single-byte code page, whose names the writer can write back. A file
// that is not is refused before anything of the open project is touched.
#include <string>

namespace ficheroproyecto {

// The message that refuses the file at ruta, whose bytes are given (UTF-8, naming the
// file and what is wrong with it); empty when the reader can take it.
std::string Rechazo(const std::string& ruta, const std::string& bytes);

// The message that refuses the file at ruta before a byte of it is read: not a regular
// file (a named pipe would make the read wait for a writer, a device never end) or
// larger than ficheros::kTamanoMaximoEntrada. que names what the file should be ("proyecto", "fichero de
// sistemas"). Empty when it may be read, or when it does not exist (its reader says so).
std::string RechazoSinLeer(const std::string& ruta, const std::string& que);

}  // namespace ficheroproyecto
