#pragma once
// The installed data files each edition checks at start-up and before a calculation,
// by name and directory, in the order they are checked. The expected code of each file
// is computed at build time from the files delivered in data/ (CodigosInstalados).
#include <string>
#include <vector>

namespace listasinstaladas {

enum class Lista { Principal, Kwelt, Certificacion };
enum class Carpeta { Libreria, Meteo };

struct Fichero {
  Carpeta carpeta;
  const char* nombre;
};

// Every file the list names, library files first, in the list's order.
const std::vector<Fichero>& Ficheros(Lista lista);

// The expected code of a delivered file; null for a listed file the installation
// does not deliver (it is left out of the check). Defined in the generated source.
const char* CodigoEsperado(Carpeta carpeta, const std::string& nombre);

}  // namespace listasinstaladas
