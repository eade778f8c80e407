#pragma once
// Where an object and its keys stand in a description file, for messages that name the
// file and the line: the text is the file's bytes as read (Windows-1252, CRLF or LF).
#include <string>
#include <string_view>

namespace lugarobjeto {

// The line (from 1) of the object line "nombre" = PALABRA; 0 when the text has none.
int LineaObjeto(std::string_view texto, const std::string& nombre, const std::string& palabra);

// The line of the key's first line inside that object's own block (up to its ".."); 0
// when the object or the key is not there.
int LineaClave(std::string_view texto, const std::string& nombre, const std::string& palabra,
               const std::string& clave);

// "fichero, línea N" (the key's line, else the object's, else the file alone).
std::string Lugar(const std::string& fichero, std::string_view texto, const std::string& nombre,
                  const std::string& palabra, const std::string& clave = "");

}  // namespace lugarobjeto
