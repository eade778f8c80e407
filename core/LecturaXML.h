#pragma once
// An XML document read as XML defines it: well formed, one root element, its bytes in the
// encoding its declaration names, and each element's text the whole of it, whatever CDATA
// sections or comments split it. A schema, when given, is checked too. Faults come as
// "fichero, línea N: qué", the line that of the fault.
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace lecturaxml {

// The faults of the text (the bytes of the file fichero); empty when it is sound XML and,
// with an XML Schema given as text, valid against it.
// What the schema's own words leave out: the names an element may hold, by the element's
// name (for the nearest one to a misspelt name: the schema's message may list only some),
// and what a field of an element must hold, in the user's words ("" for the schema's).
struct Vocabulario {
  std::function<std::vector<std::string>(const std::string& elemento)> conocidos;
  std::function<std::string(const std::string& elemento, const std::string& campo)> esperado;
};
std::vector<std::string> Fallos(const std::string& fichero, const std::string& texto, const std::string& esquema = {},
                                const Vocabulario& vocabulario = {});

// The encoding the bytes are written in ("UTF-8", "UTF-16", "UTF-32", or "" for a
// single-byte text without a byte order mark) and the one the declaration names ("" for
// none), upper case.
std::string CodificacionReal(const std::string& texto);
std::string CodificacionDeclarada(const std::string& texto);

// Loads the text into the document with each element's text pieces joined into one, so
// that every reader of text() gets the element's whole text. False when it is no XML.
bool Carga(const std::string& texto, pugi::xml_document& documento);

}  // namespace lecturaxml
