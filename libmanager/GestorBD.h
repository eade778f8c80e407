#pragma once
// The library manager's database of one library file: the library's six catalogues of
// a list mode (0 regional import, 2 second library of a window, 3 a window's own
// library, 6 technical solutions: materials and closures only), the file's protection
// flag, the load of a library file, element lookup, the delete rule and the glazing
// check before a save. The framing, the writers and the shared catalogue lifetime are
// the library's.
#include <cstdint>
#include <string>

#include "library/GestorBD.h"

namespace pugi {
class xml_document;
}

namespace kalp {

class GestorBD : public ::GestorBD {
 public:
  GestorBD(std::string nombre, std::uint8_t modo);

  // A missing file changes nothing; one that cannot be read shows message 0; one that
  // holds what the project language does not declare is refused whole, with a box naming
  // its file, lines, objects, keywords and values. False when a file that is there was
  // not loaded.
  bool CargaFichero(const std::string& ruta);
  // The message that refuses the library text (as it is or would be written to ruta) for
  // what the project language does not declare, que saying what is not done ("no se
  // abre"); empty when every object, keyword and value is declared.
  static std::string RechazoDiccionario(const std::string& ruta, const std::string& texto, const std::string& que);
  // Kinds 10, 11, 12, 16, 63 by name, 13 (materials) by full name; null otherwise.
  ObjetoBase* BuscaElemento(int tipo, const std::string& nombreElemento);
  // Deletes the element unless an element depends on it or it is marked used. A
  // material is taken by name or, failing that, by full name (the tree shows full
  // names), and counts as used when a layer names either.
  bool BorraElemento(int tipo, const std::string& nombreElemento);
  // False when a glazing was left without a solar factor.
  bool VidriosCompletos();
  // Writes the database as an XML document to ruta through the caller's document, which
  // then holds that export alone. False, with nothing written, when the file cannot be
  // created or saved.
  bool ExportaXML(const std::string& ruta, pugi::xml_document& documento);
};

}  // namespace kalp
