#pragma once
// The dictionary of the project language, the one place where an object kind or a
// keyword is declared: for each kind its keywords, each with its type, unit, physical
// range, how many values a list holds, whether it is required, its default and what it
// refers to. A description file is checked whole against it before any reader runs; each
// fault is "fichero, línea N, objeto "X" (KIND): CLAVE = valor: qué se espera".
#include <string>
#include <vector>

namespace declaracionesbdl {

enum class Tipo {
  Real,              // a number written with a point, no unit
  Entero,            // an integer
  Texto,             // a text in double quotes, or one word
  Palabra,           // a word of a closed set (with or without quotes)
  Referencia,        // the name of an object of the kinds in `palabras`
  ListaReales,       // ( n1, n2, … )
  ListaEnteros,      // ( i1, i2, … )
  ListaTextos,       // ( "a", "b", … )
  ListaReferencias,  // ( "a", "b", … ), each the name of an object of the kinds in `palabras`
  Vertice,           // ( x, y ) or ( x, y, z )
  Linea,             // any text up to the line's end (a description, a formula)
};

struct Clave {
  const char* clave;
  Tipo tipo;
  const char* unidad = "";      // "" for a pure number
  double minimo = -1e30, maximo = 1e30;
  bool minimoAbierto = false;   // the minimum itself is outside
  int valoresMinimos = 0, valoresMaximos = 0;  // of a list; 0: no limit
  const char* palabras = "";    // the closed set, or the kinds referred to, "A|B|C"
  bool enFichero = false;       // a reference that the same file must hold
  bool requerida = false;
  const char* defecto = "";     // what a reader takes when the keyword is absent
};

struct Clase {
  const char* palabra;          // the object kind ("WINDOW", …); "" for the keys outside any object
  const char* que;              // what it is, in the user's words
  std::vector<Clave> claves;
  bool vertices = false;        // takes V1, V2, … as vertices
  bool repiteIgual = false;     // may be given again under its name, the same each time
  const char* numeradas = "";   // a prefix whose numbered keys (X1, X2, …) hold texts
};

// Every object kind of the project language, with its keywords.
const std::vector<Clase>& Diccionario();
// The kind's declaration; nullptr when the kind is not declared.
const Clase* DameClase(const std::string& palabra);
// The keyword's declaration in that kind (blanks around it ignored); nullptr when the
// kind does not declare it.
const Clave* DameClave(const std::string& palabra, const std::string& clave);
// The keyword's range as a text of the user's words ("de 0 a 1 W/m2K").
std::string Rango(const Clave& c);
// The keyword's declaration where the code itself names it: a keyword the dictionary does
// not declare for that kind is a programming error (a failed assertion).
const Clave& Declarada(const std::string& palabra, const std::string& clave);

// The faults of the description text (bytes of the file fichero, Windows-1252) against
// the dictionary, at most `maximo` of them.
std::vector<std::string> Comprueba(const std::string& fichero, const std::string& texto, size_t maximo = 200);

// Where the project's own copy of an object differs from the library's copy of the same
// kind and name (only the kinds in `clases`): one line for each keyword that differs,
// naming the object, the keyword, the project's value and the value used, the library's.
std::vector<std::string> Distintas(const std::string& proyecto, const std::string& libreria,
                                   const std::vector<std::string>& clases);

// The dictionary as a text a user reads: every kind, keyword, type, unit, range and default.
std::string Listado();


}  // namespace declaracionesbdl
