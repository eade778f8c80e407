#pragma once
// The dictionary of the project language, the one place where an object kind or a
// keyword is declared: for each kind its keywords, each with its type, unit, physical
// range, how many values a list holds, whether it is required, its default and what it
// refers to. A description file is checked whole against it before any reader runs; each
// fault is "fichero, línea N, objeto "X" (KIND): CLAVE = valor: qué se espera".
#include <string>
#include <string_view>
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
  // What a new object of the program holds, where it starts from a value of its own
  // (a new condition's gains, a new floor's space height); "": the default.
  const char* alCrear = "";
};

struct Clase {
  const char* palabra;          // the object kind ("WINDOW", …); "" for the keys outside any object
  const char* que;              // what it is, in the user's words
  std::vector<Clave> claves;
  bool vertices = false;        // takes V1, V2, … as vertices
  bool repiteIgual = false;     // may be given again under its name, the same each time
  const char* numeradas = "";   // a prefix whose numbered keys (X1, X2, …) hold texts
  // Keywords the engine's reader takes in its own input, with its own default when absent,
  // which a project never gives (the open refuses them there): "A|B|C".
  const char* delMotor = "";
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
// What a reader takes when the object does not give the keyword: the one default the
// dictionary declares. A keyword declared without one (or, for the number, with a
// default that is no number) is a programming error (a failed assertion).
double PorDefecto(const std::string& palabra, const std::string& clave);
std::string PorDefectoTexto(const std::string& palabra, const std::string& clave);
// What a new object of the program holds for the keyword, and so what the program's own
// readers keep when the keyword is absent (they leave a value as it was): the declared
// `alCrear`, else the default; a keyword declared with neither is a programming error.
double Inicial(const std::string& palabra, const std::string& clave);
std::string InicialTexto(const std::string& palabra, const std::string& clave);
// The same, in the type of the field it initialises.
template <class T>
T InicialComo(const std::string& palabra, const std::string& clave) {
  return static_cast<T>(Inicial(palabra, clave));
}

// The watch over the readers: a reader takes a keyword only through its declaration.
// With the watch on, a reader asking for a keyword the dictionary does not declare for
// the kind of the object it holds (for any kind, when it holds no one object: a whole
// file, a library entry) is a programming error: in Aborta it is told on stderr and the
// run ends; in Anota it is told once and kept for NoDeclaradas. The environment's
// BDL_ESTRICTO turns it on for a whole run ("1": Aborta, "anota": Anota).
enum class Vigilancia { Nada, Anota, Aborta };
void Vigila(Vigilancia modo);
// The reads the watch has seen undeclared ("KIND CLAVE" each, once); the list is emptied.
std::vector<std::string> NoDeclaradas();
// What every reader calls before it looks a keyword up; clase is the reader's object
// kind, "" when it holds no one object.
void Leida(std::string_view clase, std::string_view clave);
// Whether a whole file's text is in the project language (a project, an engine input, a
// library file), by its name: the readers of other files (the installation's settings,
// the results, the limit tables) are not watched.
bool FicheroDelLenguaje(std::string_view ruta);

// The faults of the description text (bytes of the file fichero, Windows-1252) against
// the dictionary, at most `maximo` of them.
std::vector<std::string> Comprueba(const std::string& fichero, const std::string& texto, size_t maximo = 200);

// The same for a file of the installation's library: its references may also name what
// every project carries (the season schedule the library's system conditions name).
std::vector<std::string> CompruebaLibreria(const std::string& fichero, const std::string& texto, size_t maximo = 200);

// The files of the installation's library folder written in the project language, which
// a calculation reads besides the project.
const std::vector<const char*>& FicherosInstalacion();

// Where the project's own copy of an object differs from the library's copy of the same
// kind and name (only the kinds in `clases`): one line for each keyword that differs,
// naming the object, the keyword, the project's value and the value used, the library's.
std::vector<std::string> Distintas(const std::string& proyecto, const std::string& libreria,
                                   const std::vector<std::string>& clases);

// The dictionary as a text a user reads: every kind, keyword, type, unit, range and default.
std::string Listado();


}  // namespace declaracionesbdl
