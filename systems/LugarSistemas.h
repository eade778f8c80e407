#pragma once
// What every check of a systems file shares: where a fault is (the file, the line of a
// node and the element it belongs to, in one wording) and how the file's texts are read
// (names without their quotes, numbers as the schema has them).
#include <cstddef>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace lugarsistemas {

class Lugar {
 public:
  Lugar(std::string fichero, const std::string& texto);
  // The line of a byte offset of the text (0 before it).
  int Linea(std::ptrdiff_t p) const;
  int Linea(const pugi::xml_node& n) const { return Linea(n.offset_debug()); }
  // "fichero, línea N, Clase "nombre": que", the line that of n, the element e.
  std::string Fallo(const pugi::xml_node& n, const pugi::xml_node& e, const std::string& que) const;
  const std::string& Fichero() const { return fichero_; }

 private:
  std::string fichero_;
  std::vector<size_t> fines_;  // offsets of the line breaks
};

std::string sinComillas(std::string t);
// A finite number, the whole text (blanks around it allowed, a point as separator).
bool numero(std::string t, double& v);
std::string formato(double v);
// The numbers of a list cut at ";" (quotes around it allowed, empty pieces skipped);
// false at the first piece that is no number, given in malo.
bool numeros(const std::string& lista, std::vector<double>& v, std::string* malo);
// A name that names nothing: left empty, or one of the words the classes start with for
// "not chosen yet".
bool nombraAlgo(const std::string& n);

}  // namespace lugarsistemas
