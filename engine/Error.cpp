/*
 * Turns a message code and an optional text into a finished message and its window title, both
 * converted from the UTF-8 of the source. The templates sit in a constant table, and one shared
 * object, created on first request, also remembers whether a calculation error was reported.
 */
#include "engine/Error.h"

#include <memory>

#include "core/Texto1252.h"

namespace motor {

namespace {

std::unique_ptr<Error> instancia;

struct Entrada {
  int codigo;
  const char* texto;
  const char* titulo;
};

// The codes are not consecutive (18 is followed by 30), so an entry is found by comparing its code
// and not by its position.
constexpr Entrada kCatalogo[] = {
    {0, "No se puede abrir el fichero: %s.\n", "Información"},
    {1, "El fichero %s está corrupto.\n", "Error"},
    {2, "La librería está corrupta.\nDebe ponerse en contacto con su administrador.\n", "Error"},
    {3, "No se puede llevar a cabo el postproceso.\n", "Información"},
    {4, "No se pueden llevar a cabo los cálculos.\n", "Información"},
    {5, "No se puede calcular sin \n elegir antes una localidad\n", "Información"},
    {6, "Antes de mostrar los resultados hay q calcular.\n", "Error de omisión"},
    {7, "Los resultados no se pueden visualizar.\n", "Información"},
    {8, "El Polígono \"%s\" que está utilizando aun no ha sido definido.\n", "Información"},
    {9, "El Polígono \"%s\" no está bien definido.\n Debe modificarlo.\n", "Información"},
    {10, "El Edificio %s no está bien definido.\n ", "Información"},
    {11, "El Edificio %s no está bien definido.\nNo se puede realizar %s NBE.\n", "Información"},
    {12, "La altura o la anchura de la ventana es cero.\n", "Información"},
    {13, "El material %s no puede ser eliminado.\n Esta siendo utilizado por un cerramiento.\n", "Información"},
    {14, "El origen %s no es válido.\n Cámbielo.\n", "Información"},
    {15, "La ventana %s no tiene acristalamiento.\n", "Información"},
    {16, "La ventana %s no tiene marco.\n", "Información"},
    {17, "El valor que introdujo no es válido para este campo.\n", "Error"},
    {18, "El vértice introducido es igual a otro ya existente.\n", "Error"},
    {30, "La librería está corrupta. Póngase en contacto con su administrador.\n", "Error"},
    {31, "Ha ocurrido un error inesperado.\n", "Error"},
    {32, "El espacio no puede ser NO HABITABLE. Para ello debe eliminar previamente los cerramientos "
         "interiores.\n",
     "Error"},
    {33, "No se pudo abrir el programa: %s.\n", "Información"},
    {34, "El fichero %s no se encuentra.\n", "Información"},
    {35, "Error en cálculo: %s.\n", "Información"},
};

}  // namespace

Error* Error::DameInstancia() {
  if (!instancia) instancia = std::make_unique<Error>();
  return instancia.get();
}

// Pointers obtained earlier are invalid after this; the next DameInstancia builds a new object,
// without the state of the old one.
void Error::Libera() { instancia.reset(); }

Error::Texto Error::Mensaje(int codigo, std::string_view texto) {
  // Set before the search and not cleared by later messages, so one code 35 marks the object
  // whatever is asked for afterwards.
  if (codigo == 35) hayError = true;
  for (const Entrada& e : kCatalogo) {
    if (e.codigo != codigo) continue;
    std::string plantilla = texto1252::desdeUtf8(e.texto);
    std::string resultado;
    bool primero = true;
    for (size_t i = 0; i < plantilla.size(); ++i) {
      // Only the first %s takes the text and later ones vanish: code 11 has two, and the second
      // leaves nothing in its place. The text is inserted as it comes, after the template was
      // converted, so it must already be in the target encoding; a %s inside it is not expanded.
      if (plantilla.compare(i, 2, "%s") == 0) {
        if (primero) resultado += texto;
        primero = false;
        ++i;
      } else {
        resultado += plantilla[i];
      }
    }
    return {resultado, texto1252::desdeUtf8(e.titulo)};
  }
  // A code that is not in the table answers an empty result instead of failing.
  return {};
}

}  // namespace motor
