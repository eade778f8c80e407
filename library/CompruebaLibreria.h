#pragma once
// The check of a list kind's construction elements once a file is read: every element
// that one of them names is there, and every value that has a physical range is inside
// it. A calculation never goes on with what this finds.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace compruebalibreria {

// A file the elements were read from: its path as given and its bytes.
struct Fuente {
  std::string fichero;
  std::string texto;
};

struct Informe {
  std::vector<std::string> fallos;                 // faults: each names the file, line, element and field
  std::vector<std::pair<int, std::string>> defectos;  // (element kind, line for the check log): absent values
                                                      // of the first source that took their default
};

// "fichero, línea N, objeto "X": " for the element's object line (or key line) in the
// first source that holds it; the first source's file alone when none does.
std::string Lugar(const std::vector<Fuente>& fuentes, const std::string& nombre, const std::string& palabra,
                  const std::string& clave);

// A value outside its range: "CLAVE = valor: que".
std::string FueraDeRango(const std::string& clave, double valor, const std::string& que);

// The materials, closures, glazings, frames and openings of the lists of kind tipoLista.
// donde says where a missing element was looked for ("en el proyecto ni en el catálogo …").
void Comprueba(std::uint8_t tipoLista, const std::vector<Fuente>& fuentes, const std::string& donde,
               Informe& informe);

}  // namespace compruebalibreria
