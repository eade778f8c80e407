#pragma once
// The values of the project language declared once: for each object kind the keywords
// with a physical range (type, unit, range, how many values a list may hold, whether the
// keyword may be given twice), and the one check of a description file's text against
// them. Each fault is "fichero, línea N, objeto "X": CLAVE = valor: qué se espera".
#include <string>
#include <vector>

namespace declaracionesbdl {

enum class Tipo { Real, Entero, ListaReales };

struct Declaracion {
  const char* palabra;  // the object kind ("WINDOW", "FLOOR", …)
  const char* clave;    // its keyword
  Tipo tipo;
  const char* unidad;   // "" for a pure number
  double minimo, maximo;
  bool minimoAbierto;   // the minimum itself is outside
  int maximoValores;    // of a list; 0: no limit
  const char* que;      // what is expected, in the user's words
};

// Every declaration, in one table.
const std::vector<Declaracion>& Declaraciones();

// The faults of the description text (bytes of the file fichero, Windows-1252) against
// the declarations: values outside their range or of the wrong type, lists too long, a
// declared keyword given twice in one object.
std::vector<std::string> Comprueba(const std::string& fichero, const std::string& texto);

}  // namespace declaracionesbdl
