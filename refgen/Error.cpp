/*
 * Turns a message code into a text, a title and a severity, and shows the three to the user. The
 * code is a position in a fixed table, and Texto, Titulo and EsError each look it up through the
 * same bounds check before Muestra passes their results on. A code outside the table gives an
 * empty text and title and the information icon instead of a failure. The single instance is
 * created on first request and lasts until Libera; the lookups read the constant table and not
 * that instance.
 */
#include "refgen/Error.h"

#include "platform/Mensajes.h"

namespace refgen {
namespace {

// The text may hold up to two %s marks, which Texto fills or removes. The flag chooses the icon,
// independently of the title: some entries are titled "Error" and still show as information.
struct Mensaje {
  const char* texto;
  const char* titulo;
  bool error;
};

// The position of an entry is its code, so entries must not be removed or moved. The empty ones
// hold codes 19 to 29, which keeps the next message at 30; new messages go at the end.
const Mensaje kMensajes[] = {
    {"No se puede abrir el fichero: %s.\n", "Información", false},
    {"El fichero %s está corrupto.\n", "Error", true},
    {"La librería está corrupta.\nDebe ponerse en contacto con su administrador.\n", "Error", true},
    {"No se puede llevar a cabo el postproceso.\n", "Información", false},
    {"No se pueden llevar a cabo los cálculos.\n", "Información", false},
    {"No se puede calcular sin \n elegir antes una localidad\n", "Información", false},
    {"Antes de mostrar los resultados hay q calcular.\n", "Error de omisión", false},
    {"Los resultados no se pueden visualizar.\n", "Información", false},
    {"El Polígono \"%s\" que está utilizando aun no ha sido definido.\n", "Información", false},
    {"El Polígono \"%s\" no está bien definido.\n Debe modificarlo.\n", "Información", false},
    {"El Edificio %s no está bien definido.\n ", "Información", false},
    {"El Edificio %s no está bien definido.\nNo se puede realizar %s NBE.\n", "Información", false},
    {"La altura o la anchura de la ventana es cero.\n", "Información", false},
    {"El material %s no puede ser eliminado.\n Esta siendo utilizado por un cerramiento.\n", "Información", false},
    {"El origen %s no es válido.\n Cámbielo.\n", "Información", false},
    {"La ventana %s no tiene acristalamiento.\n", "Información", false},
    {"La ventana %s no tiene marco.\n", "Información", false},
    {"El valor que introdujo no es válido para este campo.\n", "Error", false},
    {"El vértice introducido es igual a otro ya existente.\n", "Error", false},
    {"", "", false}, {"", "", false}, {"", "", false}, {"", "", false}, {"", "", false}, {"", "", false},
    {"", "", false}, {"", "", false}, {"", "", false}, {"", "", false}, {"", "", false},
    {"La librería está corrupta. Póngase en contacto con su administrador.\n", "Error", true},
    {"Ha ocurrido un error inesperado.\n", "Error", true},
    {"El espacio no puede ser NO HABITABLE. Para ello debe eliminar previamente los cerramientos interiores.\n",
     "Error", true},
    {"No se pudo abrir el programa: %s.\n", "Información", false},
    {"El fichero %s no se encuentra.\n", "Información", false},
    {"Error en cálculo: %s.\n", "Información", false},
};
// Derived from the table, so an added entry is accepted by busca without further changes.
constexpr int kNumero = static_cast<int>(sizeof kMensajes / sizeof kMensajes[0]);

Error* instancia = nullptr;

const Mensaje* busca(int codigo) { return codigo >= 0 && codigo < kNumero ? &kMensajes[codigo] : nullptr; }

}  // namespace

Error* Error::DameInstancia() {
  if (!instancia) instancia = new Error();
  return instancia;
}

// Pointers obtained earlier are invalid after this. Resetting to null lets DameInstancia create a
// new instance, and a second call does nothing.
void Error::Libera() {
  delete instancia;
  instancia = nullptr;
}

// Replaces the marks by hand instead of using the text as a printf format, so a '%' in a file name
// is harmless. Code 34 with "a.txt" gives "El fichero a.txt no se encuentra."
std::string Error::Texto(int codigo, const std::string& texto) {
  const Mensaje* m = busca(codigo);
  if (!m) return "";
  std::string salida = m->texto;
  const size_t primero = salida.find("%s");
  if (primero != std::string::npos) {
    salida.replace(primero, 2, texto);
    // The search starts after the inserted text, so a "%s" within that text is left alone. There
    // is one argument, so a second mark is removed.
    const size_t segundo = salida.find("%s", primero + texto.size());
    if (segundo != std::string::npos) salida.replace(segundo, 2, "");
  }
  return salida;
}

std::string Error::Titulo(int codigo) {
  const Mensaje* m = busca(codigo);
  return m ? m->titulo : "";
}

bool Error::EsError(int codigo) {
  const Mensaje* m = busca(codigo);
  return m && m->error;
}

void Error::Muestra(int codigo, const std::string& texto) {
  mensajes::muestra(Texto(codigo, texto), Titulo(codigo),
                    EsError(codigo) ? mensajes::Icono::Error : mensajes::Icono::Informacion);
}

}  // namespace refgen
