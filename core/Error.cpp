/*
 * Builds the texts of the program's message boxes and hands them to mensajes::muestra. Numbered
 * messages come from a fixed table, while messages about an element are put together from a kind
 * word, names and a sentence in the language that Idioma reports at that moment. Both paths fill
 * their placeholders through the same small formatter. A failed calculation takes a longer path:
 * its log is read, cut, converted to UTF-8 and freed of references to generated files before it is
 * shown, or replaced by a description of how the program ended. The single instance holds no data
 * of its own; it is made on first use and can be released.
 */
#include "core/Error.h"

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <regex>
#include <string>
#include <utility>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Texto1252.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/Procesos.h"

namespace {

// Returns a reference to the pointer itself, so that DameInstancia can fill it and Libera can
// clear it.
Error*& instancia() {
  static Error* e = nullptr;
  return e;
}

// One row of the message table. Either text may be null, but both captions must be present,
// because the caption is used without a check once a text has been found.
struct Entrada {
  int numero;
  const char* es;  // nullptr: no text in that language
  const char* en;
  const char* tituloEs;
  const char* tituloEn;
  mensajes::Icono icono;
};

// Rows are found by their number and not by their position, so gaps such as 20 to 22 are harmless.
// If a number appeared twice, the first row would win. Only one text is supplied when a row is
// shown, so a row can use a single "%s"; a second one would come out empty.
const Entrada kCatalogo[] = {
    {0, "No se puede abrir el fichero: %s.\n",
     "It was impossible to open the file: %s.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {1, "El fichero %s está corrupto.\n",
     "The file %s is corrupted.\n",
     "Error", "Error", mensajes::Icono::Error},
    {2, "La librería está corrupta.\nDebe ponerse en contacto con su administrador.\n",
     "The library is corrupted.\nYou must put in contact with your administrator.\n",
     "Error", "Error", mensajes::Icono::Error},
    {3, "No se puede llevar a cabo el postproceso.\n",
     "Postprocess could not be accomplished.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {4, "No se pueden llevar a cabo los cálculos.\n",
     "Calculations could not be accomplished.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {5, "No se puede calcular sin \n elegir antes una localidad\n",
     "It could not be calculate before selecting a town.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {6, "Antes de mostrar los resultados hay q calcular.\n",
     "Before showing results it is necessary to accomplish calculations.\n",
     "Error de omisión", "Omission error", mensajes::Icono::Informacion},
    {7, "Los resultados no se pueden visualizar.\n",
     "Results can not be showed.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {8, "El Polígono \"%s\" que está utilizando aun no ha sido definido.\n",
     "Actual polygon \"%s\" has not be defined yet.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {9, "El Polígono \"%s\" no está bien definido.\n Debe modificarlo.\n",
     "Actual polygon \"%s\" is not correctly defined.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {10, "El Edificio %s no está bien definido.\n ",
     "The building \"%s\" is not correctly defined.\n ",
     "Información", "Information", mensajes::Icono::Informacion},
    {11, "El Edificio %s no está bien definido.\n",
     "The building \"%s\" is not correctly defined.",
     "Información", "Information", mensajes::Icono::Informacion},
    {12, "La altura o la anchura de la ventana es cero.\n",
     "The window height or width is zero.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {13, "El material %s no puede ser eliminado.\n Esta siendo utilizado por un cerramiento.\n",
     "The material %s can not be deleted.\n It is being used by another layer.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {14, "El origen %s no es válido.\n Cámbielo.\n",
     "The origin %s is not valid.\n Change it.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {15, "La ventana %s no tiene acristalamiento.\n",
     "The window %s has not glass.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {16, "La ventana %s no tiene marco.\n",
     "The window %s has not frame.\n",
     "Información", "Information", mensajes::Icono::Informacion},
    {17, "El valor que introdujo no es válido para este campo.\n",
     "The value is not valid.\n",
     "Error", "Error", mensajes::Icono::Informacion},
    {18, "El polígono es incorrecto.\nAlgún lado del polígono se cruza con otro.\n",
     "The polygon is incorrect.\nAny side of polygon intersect with another one.\n",
     "Información", "Information", mensajes::Icono::Aviso},
    {19, "El polígono es incorrecto.\nSolapa a otro polígono ya existente.",
     "The polygon is incorrect.\nIt overlap another existing polygon.",
     "Información", "Information", mensajes::Icono::Aviso},
    {23, "El nombre %s está siendo utilizado.\n",
     "The name %s is being used.\n",
     "Información", "Information", mensajes::Icono::Aviso},
    {24, "No hay Pdec's que poder mostrar.\n",
     "There aren't Pdec's to show.\n",
     "Información", "Information", mensajes::Icono::Aviso},
    {26, "No hay Air Radiator que poder mostrar.\n",
     "There aren't Air Radiator to show.\n",
     "Información", "Information", mensajes::Icono::Aviso},
    {28, "No hay Water Radiator que poder mostrar.\n",
     "There aren't Water Radiator to show.\n",
     "Información", "Information", mensajes::Icono::Aviso},
    {29, "No hay Techo. No hay CoolPanel definido. \n",
     "There aren´t Roof. No CoolPanel has been defined. \n",
     "Información", "Information", mensajes::Icono::Aviso},
    {30, "La librería está corrupta. Póngase en contacto con su administrador.\n",
     "The library is corrupt. Do put in contact with your system administrator.\n",
     "Error", "Error", mensajes::Icono::Error},
    {45, nullptr,
     "It has been impossible to read savings result file.\n",
     "Error", "Error", mensajes::Icono::Error},
    {46, nullptr,
     "It has been impossible to generate intermediate file.\n",
     "Error", "Error", mensajes::Icono::Error},
    {47, nullptr,
     "It has been impossible to open library.\n",
     "Error", "Error", mensajes::Icono::Error},
    {48, nullptr,
     "It has been impossible to extend the correlation.\n",
     "Error", "Error", mensajes::Icono::Error},
    {49, nullptr,
     "It has been impossible to generate the correlation.\n",
     "Error", "Error", mensajes::Icono::Error},
    {50, "El nombre %s está duplicado.\n",
     nullptr,
     "Error", "Error", mensajes::Icono::Error},
    {51, "El vértice introducido es igual a otro ya existente.\n",
     nullptr,
     "Error", "Error", mensajes::Icono::Informacion},
    {52, "Ha definido un elemento con 30 vértices. \nSi añade un nuevo vértice a este elemento el fichero generado no será compatible con BRIMSEL\n",
     nullptr,
     "Información", "Information", mensajes::Icono::Informacion},
    {53, "Ha definido un elemento con más de 30 vértices.\n El fichero generado no es compatible con BRIMSEL\n",
     nullptr,
     "Información", "Information", mensajes::Icono::Informacion},
    {54, "Ha ocurrido un error inesperado.\n",
     nullptr,
     "Error", "Error", mensajes::Icono::Error},
    {55, "El espacio no puede ser NO HABITABLE. Para ello debe eliminar previamente los cerramientos interiores.\n",
     nullptr,
     "Error", "Error", mensajes::Icono::Error},
    {56, "No se pudo abrir el programa: %s.\n",
     nullptr,
     "Información", "Information", mensajes::Icono::Informacion},
    {57, "El fichero meteorológico de %s esta corrupto.\n",
     nullptr,
     "Error", "Error", mensajes::Icono::Error},
    {58, "Ha efectuado un cambio en el edificio. Debe volver a calcular.\n",
     nullptr,
     "Información", "Information", mensajes::Icono::Informacion},
    {59, "El elemento %s no puede ser eliminado.\n Puede que este siendo utilizado por otro elemento.\n",
     nullptr,
     "Información", "Information", mensajes::Icono::Informacion},
    {60, "No se puede cambiar el nombre. \nEstá siendo utilizado en el edificio.  \n",
     nullptr,
     "Información", "Information", mensajes::Icono::Informacion},
    {61, "Elija una zona para poder enseñar los puentes térmicos.\n",
     nullptr,
     "Información", "Information", mensajes::Icono::Informacion},
    {62, "El fichero de configuración no existe, el programa no se puede ejecutar.\n",
     nullptr,
     "Error", "Error", mensajes::Icono::Error},
    {63, "El fichero de la librería estándar de puentes térmicos no se puede abrir.\n",
     nullptr,
     "Error", "Error", mensajes::Icono::Error},
    {64, "La librería %s es estándar.\nUna librería nueva se crea con \"Archivo > Nuevo\".\n",
     nullptr,
     "Información", "Information", mensajes::Icono::Informacion},
    {65, "Rellene los datos siguientes:\n %s.\n",
     nullptr,
     "Información", "Information", mensajes::Icono::Informacion},
};

// The pointer refers to the static table, so it stays valid for the whole run and must not be
// freed. Null means that the number has no row.
const Entrada* buscaEntrada(int numero) {
  for (const Entrada& e : kCatalogo)
    if (e.numero == numero) return &e;
  return nullptr;
}

// Fills each "%s" of a fixed format with the next text, in order; the texts are never
// read as formats.
std::string rellena(const char* formato, std::initializer_list<std::string> textos) {
  std::string out;
  auto it = textos.begin();
  // Reading p[1] is within bounds even at the last character, where it is the terminating zero.
  // For example, "The name %s is being used by another %s.\n" with the texts "A" and "B" gives
  // "The name A is being used by another B.\n".
  for (const char* p = formato; *p; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      // When the texts run out, the placeholder is dropped and nothing takes its place; surplus
      // texts are ignored.
      if (it != textos.end()) out += *it++;
      // Steps over the 's'; the loop's own increment steps over the '%'.
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      out += '%';
      ++p;
    } else {
      // A '%' followed by anything other than 's' or '%' also lands here and is copied as it is.
      out += *p;
    }
  }
  return out;
}

void muestraDeTabla(int numero, const std::string& texto, bool ingles) {
  const Entrada* e = buscaEntrada(numero);
  // Two cases end in a null format and so in the empty box: a number without a row, such as 20,
  // and a row without text in the chosen language, such as 50 in English or 45 in Spanish. There
  // is no fallback to the other language.
  const char* formato = e ? (ingles ? e->en : e->es) : nullptr;
  if (!formato) {
    mensajes::muestra("", "", mensajes::Icono::Ninguno);
    return;
  }
  mensajes::muestra(rellena(formato, {texto}), ingles ? e->tituloEn : e->tituloEs, e->icono);
}

// The word for one kind of element in both languages. Neither pointer may be null, because each is
// turned into a std::string; a missing word is written "", as kind 16 has in English.
struct Palabra {
  int tipo;
  const char* es;
  const char* en;
};

// Kinds 1 and 16 pass their Spanish word through the language's value table.
const Palabra kPalabras[] = {
    {0, "Edificio ", "Building "},
    {1, "Planta", "Floor "},
    {2, "Espacio ", "Zone "},
    {3, "Cerramiento Exterior ", "Exterior wall "},
    {4, "Ventana ", "Window "},
    {5, "Cerramiento Interior ", "Interior wall "},
    {6, "Cerramiento en Contacto con el Terreno ", "Underground wall "},
    {9, "Polígono ", "Polygon "},
    {10, "Acristalamiento ", "Glass "},
    {11, "Marco ", "Frame "},
    {12, "Cerramiento ", "Wall "},
    {13, "Material ", "Material "},
    {14, "Condiciones Operacionales ", "Operational conditions "},
    {16, "Hueco", ""},
};

}  // namespace


// Creates the object on the first call, and again on the first call after Libera. Pointers
// obtained before a Libera are dangling, so callers should ask again and not keep them.
Error* Error::DameInstancia() {
  if (!instancia()) instancia() = new Error();
  return instancia();
}

void Error::Libera() {
  delete instancia();
  // Without this reset the next DameInstancia would return the deleted object. Calling Libera
  // twice is harmless, since deleting a null pointer does nothing.
  instancia() = nullptr;
}

void Error::Muestra(int numero, const std::string& texto) const {
  // Asked afresh: the language object may have been released and made again.
  unsigned char codigo = Idioma::DameInstancia()->DameIdioma();
  if (codigo == 1) MuestraIngles(numero, texto);
  else if (codigo == 0 || codigo == 2) MuestraEspanol(numero, texto);
}

// Does not look at the language code: the caller has already chosen Spanish, as Muestra does for
// codes 0 and 2.
void Error::MuestraEspanol(int numero, const std::string& texto) const { muestraDeTabla(numero, texto, false); }

void Error::MuestraIngles(int numero, const std::string& texto) const { muestraDeTabla(numero, texto, true); }

// The text is shown as given, so a "%s" inside it is not replaced.
void Error::MuestraMensaje(const std::string& texto, const std::string& titulo) const {
  mensajes::muestra(texto, titulo, mensajes::Icono::Ninguno);
}

std::string Error::NombreTipoObjetoEspanol(int tipo) const {
  // A kind that is not in the table, such as 7, falls out of the loop and gives an empty word, not
  // an error.
  for (const Palabra& p : kPalabras)
    if (p.tipo == tipo) return (tipo == 1 || tipo == 16) ? Idioma::DameInstancia()->TraduceValores(p.es) : p.es;
  return {};
}

std::string Error::NombreTipoObjetoIngles(int tipo) const {
  for (const Palabra& p : kPalabras)
    if (p.tipo == tipo) return p.en;
  return {};
}

std::string Error::NombreTipoObjeto(int tipo) const {
  unsigned char codigo = Idioma::DameInstancia()->DameIdioma();
  // The same grouping of codes as in Muestra: 0 and 2 are Spanish, 1 is English, and any other
  // code gives an empty word.
  if (codigo == 0 || codigo == 2) return NombreTipoObjetoEspanol(tipo);
  if (codigo == 1) return NombreTipoObjetoIngles(tipo);
  return {};
}

void Error::MuestraReferenciaInexistente(int tipoQueRefiere, int tipoInexistente, const std::string& nombreQueRefiere,
                                         const std::string& nombreInexistente) const {
  unsigned char codigo = Idioma::DameInstancia()->DameIdioma();
  // Both words are fetched before the sentence is chosen, and NombreTipoObjeto picks its language
  // from the same Idioma object, so words and sentence agree.
  std::string a = NombreTipoObjeto(tipoQueRefiere), b = NombreTipoObjeto(tipoInexistente);
  std::string texto, titulo;
  if (codigo == 0 || codigo == 2) {
    // The four placeholders are filled strictly in list order: kind and name of the element that
    // refers, then kind and name of the one that is absent. A change of word order in the sentence
    // needs the same change in the list.
    texto = rellena("En el %s - %s se hace referencia a un %s - %s\n que NO EXISTE en la base de datos.\n ",
                    {a, nombreQueRefiere, b, nombreInexistente});
    titulo = "Información";
  } else if (codigo == 1) {
    texto = rellena("In the %s - %s it is referenced a %s - %s\n that DOES NOT EXIST in the database.\n ",
                    {a, nombreQueRefiere, b, nombreInexistente});
    titulo = "Information";
  }
  // Reached for every language code. With a code above 2 both strings are still empty and an empty
  // box with the information icon appears, whereas Muestra shows nothing for such a code.
  mensajes::muestra(texto, titulo, mensajes::Icono::Informacion);
}

void Error::MuestraNombreRepetido(int tipo, const std::string& nombre) const {
  unsigned char codigo = Idioma::DameInstancia()->DameIdioma();
  std::string palabra = NombreTipoObjeto(tipo);
  std::string texto, titulo;
  if (codigo == 0 || codigo == 2) {
    // Here the name comes before the kind word, the reverse of the order in the other element
    // messages.
    texto = rellena("El nombre %s está siendo utilizado por otro/a %s.\n", {nombre, palabra});
    titulo = "Información";
  } else if (codigo == 1) {
    texto = rellena("The name %s is being used by another %s.\n", {nombre, palabra});
    titulo = "Information";
  }
  mensajes::muestra(texto, titulo, mensajes::Icono::Informacion);
}

void Error::MuestraEnElemento(int tipo, const std::string& nombre, const std::string& textoDado) const {
  unsigned char codigo = Idioma::DameInstancia()->DameIdioma();
  std::string texto, titulo;
  // The code is unsigned, so this covers exactly 0, 1 and 2. The sentence frame is shared by the
  // three; the kind word and the caption follow the language.
  if (codigo <= 2) {
    texto = rellena("En el %s - %s : %s\n ", {NombreTipoObjeto(tipo), nombre, textoDado});
    titulo = codigo == 1 ? "Information" : "Información";
  }
  mensajes::muestra(texto, titulo, mensajes::Icono::Informacion);
}

// Describes the end of a program that left no log. The order of the tests matters: zero first,
// then the marker for a program that could not be started, and only then the signal range, so that
// the marker is recognised whatever its value.
std::string Error::FinSinRegistro(const std::string& programa, const std::string& edificio, int codigo,
                                  const std::string& carpeta) {
  std::string como;
  if (codigo == 0) {
    como = "ha terminado sin dar su resultado";
  } else if (codigo == procesos::kNoArranca) {
    como = "no se ha podido arrancar";
  } else if (codigo > 128 && codigo < 128 + 65) {
    // The range admits 129 to 192, that is, signals 1 to 64. Code 139 gives 139 - 128 = 11, shown
    // on Linux as "11 (SIGSEGV)"; code 128 itself is reported as an ordinary exit code.
    const int senal = codigo - 128;
    // sigabbrev_np is a glibc function that returns null for a signal without an abbreviation; the
    // sentence then carries the number alone.
    const char* nombre = sigabbrev_np(senal);
    como = "ha terminado por la señal " + std::to_string(senal) + (nombre ? std::string(" (SIG") + nombre + ")" : "");
  } else {
    como = "ha terminado con el código " + std::to_string(codigo);
  }
  return "El cálculo del edificio " + edificio + " no ha terminado: " + programa + " " + como +
         " sin escribir su registro de errores \"Error.log\" en " + carpeta + ".\n";
}

void Error::MuestraErrorCalculo(const std::string& programa, const std::string& edificio, int codigo) const {
  const std::string registro = Directorios::DameInstancia()->DameRutaTemporalProyecto("Error.log");
  // Shared by the exits that have no usable log. It captures by reference, which is sound because
  // it is called only while this method is running. Without a program name there is nothing
  // specific to say, so the generic message 54 is shown.
  auto sinRegistro = [&] {
    if (programa.empty()) return Muestra(54);
    // parent_path drops the final separator, so it is put back: "/tmp/p/Error.log" gives
    // "/tmp/p/".
    const std::string carpeta = std::filesystem::path(registro).parent_path().string() + "/";
    mensajes::muestra(FinSinRegistro(programa, edificio, codigo, carpeta), "Error de cálculo", mensajes::Icono::Error);
  };
  std::string bytes;
  if (!ficheros::leeFichero(registro, bytes)) return sinRegistro();
  std::string texto = texto1252::normalizaFinesDeLinea(bytes);
  // Everything from the first 0xFF byte on is discarded. This has to happen while the text is
  // still in Windows-1252, where that byte stands alone; after the conversion to UTF-8 no such
  // byte can exist.
  size_t fin = texto.find('\xFF');
  if (fin != std::string::npos) texto.resize(fin);
  // Tested after the cut, so a log that starts with 0xFF counts as empty too.
  if (texto.empty() || texto[0] == ' ') return sinRegistro();
  // The engine writes its log in Windows-1252.
  mensajes::muestra(SinLineasGeneradas(texto1252::aUtf8(texto)), "Error de cálculo", mensajes::Icono::Error);
}

namespace {

// The element whose block holds line `linea` (1-based) of a description: the last
// "NAME" = KEYWORD line at or before it; empty when there is none.
std::pair<std::string, std::string> elementoEnLinea(const std::string& ruta, long linea) {
  std::string bytes;
  if (!ficheros::leeFichero(ruta, bytes)) return {};
  const std::string texto = texto1252::normalizaFinesDeLinea(bytes);
  // Matches a line that holds nothing but a quoted name, an equals sign and one keyword starting
  // with a letter, such as "P01" = SPACE. Lines like HEIGHT = 3 or "P01" = 12 do not match, so
  // they do not start a new block.
  static const std::regex cabecera(R"re(^\s*"([^"]+)"\s*=\s*([A-Za-z][A-Za-z0-9_-]*)\s*$)re");
  std::pair<std::string, std::string> hallado;
  size_t p = 0;
  // Stops at the requested line or at the end of the text, whichever comes first. A number beyond
  // the end therefore gives the last element of the file, and zero gives none.
  for (long n = 1; n <= linea && p <= texto.size(); ++n) {
    size_t fin = texto.find('\n', p);
    if (fin == std::string::npos) fin = texto.size();
    std::smatch m;
    const std::string l = texto.substr(p, fin - p);
    if (std::regex_match(l, m, cabecera)) hallado = {texto1252::aUtf8(m[1].str()), m[2].str()};
    p = fin + 1;
  }
  return hallado;
}

}  // namespace

// Copies the message piece by piece: the text before each match, then its replacement, and at the
// end the rest. The message must already be UTF-8, because the pattern contains an accented
// letter, and the generated files must still be on disk, because they are read again to find the
// element.
std::string Error::SinLineasGeneradas(const std::string& mensaje) {
  // " (<path>, línea N)" or "<path>, línea N" where the path is one of the descriptions
  // the program writes for the engine and the generator.
  static const std::regex lugar(
      "( ?\\()?([^()\" \n]*[/\\\\](newbdl\\.inp2?|newbdl\\.ref)), línea ([0-9]+)(\\))?",
      std::regex::icase);
  std::string resultado;
  auto desde = mensaje.cbegin();
  std::smatch m;
  // The groups are: 1 the opening parenthesis with its blank, 2 the path, 3 the file name, 4 the
  // line number, 5 the closing parenthesis. The path must contain a slash or backslash and cannot
  // contain blanks, quotes or parentheses.
  while (std::regex_search(desde, mensaje.cend(), m, lugar)) {
    resultado.append(desde, m[0].first);
    // Group 4 holds only digits, so stol has a number to read. The file is opened anew for each
    // match. An unreadable file gives an empty name, which leaves the place in the message
    // unchanged.
    const auto [nombre, clase] = elementoEnLinea(m[2].str(), std::stol(m[4].str()));
    const bool entreParentesis = m[1].matched && m[5].matched;
    if (nombre.empty()) {
      // No element to name: the generated file's place is all there is.
      resultado += m[0].str();
    } else if (mensaje.find("\"" + nombre + "\"") == std::string::npos) {
      resultado += (entreParentesis ? " (" : "") + std::string("elemento \"") + nombre + "\" (" + clase + ")" +
                   (entreParentesis ? ")" : "");
    }
    desde = m[0].second;
  }
  resultado.append(desde, mensaje.cend());
  return resultado;
}
