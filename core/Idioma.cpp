/*
 * Answers each translation request by a linear search of a small constant table for an exact key;
 * accents and case count. The Traduce methods turn the language code into a column, and the
 * mapping they use decides whether code 2 reads the Spanish or the regional text. Then busca
 * returns that column's text, while the wall forms go through buscaPared, which falls back on the
 * enclosures' table. The only state is the code held by the single instance, read afresh at each
 * call.
 */
#include "core/Idioma.h"


namespace {

Idioma*& instancia() {
  static Idioma* i = nullptr;
  return i;
}

// One row: key, Spanish, English, regional. A null column has no text.
struct Fila {
  // Must not be null in any row, because busca compares it with a std::string; the text columns
  // may be.
  const char* clave;
  const char* es;
  const char* en;
  const char* reg;
};

// Which column serves a language code; -1 gives an empty answer.
enum Columna { ColEs = 0, ColEn = 1, ColReg = 2, Ninguna = -1 };

// N comes from the array itself, so a row added to a table is searched with no count to update.
// The first row with the key wins, so a repeated key further down is never reached.
template <size_t N>
std::string busca(const Fila (&tabla)[N], const std::string& clave, int col, bool* hallada = nullptr) {
  // Cleared before any return, so the caller's flag has a value even when the code has no column.
  if (hallada) *hallada = false;
  if (col == Ninguna) return {};
  for (const Fila& f : tabla) {
    if (clave != f.clave) continue;
    if (hallada) *hallada = true;
    const char* t = col == ColEs ? f.es : col == ColEn ? f.en : f.reg;
    // A null text becomes an empty string, since building a std::string from a null pointer is
    // undefined.
    return t ? t : "";
  }
  return {};
}

// A wall form's own table first, then the enclosures'.
template <size_t N>
std::string buscaPared(const Fila (&tabla)[N], const std::string& clave, int col, const Idioma& idioma) {
  bool hallada;
  std::string r = busca(tabla, clave, col, &hallada);
  // The flag decides, not whether r is empty: a key present without a text would stay empty rather
  // than be looked up among the enclosures. On the exterior wall's form "Hueco" is answered from
  // its own table, while "Alto" is not there and comes from kCerramientos, as "Height" for code 1.
  return hallada ? r : idioma.TraduceCerramientos(clave);
}

// Spanish for codes 0 and 2, English for 1, nothing otherwise.
int columnaEsEnEs(unsigned char c) { return c == 0 || c == 2 ? ColEs : c == 1 ? ColEn : Ninguna; }
// Spanish, English, regional; nothing otherwise.
int columnaEsEnReg(unsigned char c) { return c == 0 ? ColEs : c == 1 ? ColEn : c == 2 ? ColReg : Ninguna; }

// The regional column can be null throughout because TraduceMenu maps code 2 to Spanish: "Tamaño"
// gives "Tam cuadrícula(m)" for codes 0 and 2, and "Cell size(m)" for 1.
const Fila kMenu[] = {
    {"Archivo", "Archivo", "File", nullptr},
    {"Nuevo", "Nuevo", "New", nullptr},
    {"Abrir", "Abrir...", "Open", nullptr},
    {"Guardar", "Guardar", "Save", nullptr},
    {"Guardar como", "Guardar como...", "Save as...", nullptr},
    {"Salir", "Salir", "Exit", nullptr},
    {"Mover", "Mover", "Move", nullptr},
    {"Forzar", "Forzar", "Force", nullptr},
    {"Vértices", "Vértices", "Vertex", nullptr},
    {"Rectángulo", "Rectángulo", "Rectangle", nullptr},
    {"Polilínea", "Polilínea", "Poliline", nullptr},
    {"Desplazar", "Desplazar", "Scroll", nullptr},
    {"Borrar", "Borrar", "Delete", nullptr},
    {"Tamaño", "Tam cuadrícula(m)", "Cell size(m)", nullptr},
    {"AbrirDialogo", "Abrir fichero VEVI", "Open VEVI file", nullptr},
    {"GuardarDialogo", "Guardar fichero VEVI", "Save VEVI file", nullptr},
    {"Cota", "Cota", "Height", nullptr},
    {"Planta anterior", "Aceptar planta anterior.", "Accept previous floor.", nullptr},
    {"Nuevo polígono", "Nuevo polígono", "New polygon", nullptr},
    {"Eliminar polígono", "Eliminar polígono", "Delete polygon", nullptr},
    {"Nueva planta", "Nueva planta", "New floor", nullptr},
    {"Eliminar planta", "Eliminar planta", "Delete floor", nullptr},
    {"Planta", "Planta", "Floor", nullptr},
    {"Polígono", "Polígono", "Polygon", nullptr},
    {"Ayuda", "Ayuda", "Help", nullptr},
    {"Pdec", "Pdec", "", nullptr},
    {"Acerca de", "Acerca de...", "About...", nullptr},
    {"Contorno", "Contorno", "Contour", nullptr},
    {"Suelo", "Suelo", "Floor", nullptr},
    {"Techo", "Techo", "Roof", nullptr},
    {"Roofsol", "Roofsol", "Roofsol/PDEC", nullptr},
    {"Condiciones", "Condiciones operacionales", "Operational conditions", nullptr},
    {"Contacto", "Contacto terreno", "Underground", nullptr},
    {"Espacio", "Otra zona", "Other zone", nullptr},
    {"Eliminar", "Eliminar", "Delete", nullptr},
    {"Modificar", "Modificar", "Change", nullptr},
    {"Herramientas", "Herramientas", "Tools", nullptr},
};

const Fila kBotones[] = {
    {"Cancelar", "Cancelar", "Cancel", nullptr},
    {"Aceptar", "Aceptar", "OK", nullptr},
};

const Fila kDatosGenerales[] = {
    {"Datos", "Datos generales", "General data", nullptr},
    {"Nombre", "Nombre", "Name", nullptr},
    {"Localidad", "Localidad", "Town", nullptr},
    {"Altura", "Altura de los espacios", "Zone height", nullptr},
    {"Día", "Día", "Day", nullptr},
    {"Mes", "Mes", "Month", nullptr},
};

// Also serves the wall forms' fallback, always with the regional column for code 2, even for forms
// whose own table is then read in Spanish.
const Fila kCerramientos[] = {
    {"Cerramiento", "Comp. Cerramiento", "Layer", ""},
    {"Tipo", "Tipo", "Type", ""},
    {"Alto", "Alto", "Height", "Alto"},
    {"Ancho", "Ancho", "Width", "Ancho"},
};

const Fila kParedTerreno[] = {
    {"Nombre", "Pared en contacto terreno", "Underground floor", "Pared en contacto terreno"},
    {"Profundidad", "Profundidad", "Depth", "Profundidad"},
};

const Fila kParedExterior[] = {
    {"Nombre", "Pared exterior", "Exterior wall", "Pared exterior"},
    {"Huecos", "Huecos", "Openings", "Vanos"},
    {"Hueco", "Hueco", "Opening", "Vano"},
    {"Añadir", "Añadir hueco", "Add Opening", "Añadir vano"},
    {"Cambiar", "Cambiar hueco", "Change Opening", "Cambiar vano"},
    {"Eliminar", "Eliminar hueco", "Delete Opening", "Eliminar vano"},
};

const Fila kParedInterior[] = {
    {"Nombre", "Pared interior", "Interior wall", "Pared interior"},
};

const Fila kParedTrombe[] = {
    {"Nombre", "Pared trombe ", "Trombe wall", "Pared trombe "},
};

// "Hueco" and "hueco" are separate rows because the search respects case. An empty cell is an
// answer too: "Plantas" has a text for code 2 alone, "Pisos".
const Fila kValores[] = {
    {"Ninguno", "Ninguno", "None", ""},
    {"Acondicionado", "Acondicionado", "Conditioned", ""},
    {"No acondicionado", "No acondicionado", "Unconditioned", ""},
    {"Adiabatico", "ADIABATICO", "ADIABATIC", ""},
    {"Estandar", "ESTANDAR", "STANDARD", ""},
    {"Techo", "TECHO", "TOP", ""},
    {"Suelo", "SUELO", "BOTTOM", ""},
    {"Planta", "Planta", "Floor", "Piso"},
    {"Plantas", "", "", "Pisos"},
    {"Espacio", "Espacio", "Space", ""},
    {"Residencial", "Residencial", "Residential", ""},
    {"Huecos", "Huecos", "", "Vanos"},
    {"Hueco", "Hueco", "", "Vano"},
    {"hueco", "hueco", "", "vano"},
};

}  // namespace

Idioma* Idioma::DameInstancia() {
  if (!instancia()) instancia() = new Idioma();
  return instancia();
}

// Pointers taken earlier from DameInstancia dangle after this, and the next call there makes a new
// object with code 0, so a code set before is lost. Deleting null does nothing, so calling it
// twice in a row is harmless.
void Idioma::Libera() {
  delete instancia();
  instancia() = nullptr;
}

std::string Idioma::TraduceMenu(const std::string& clave) const {
  return busca(kMenu, clave, columnaEsEnEs(idioma_));
}

std::string Idioma::TraduceBotones(const std::string& clave) const {
  return busca(kBotones, clave, columnaEsEnEs(idioma_));
}

std::string Idioma::TraduceDatosGenerales(const std::string& clave) const {
  return busca(kDatosGenerales, clave, columnaEsEnEs(idioma_));
}

std::string Idioma::TraduceCerramientos(const std::string& clave) const {
  return busca(kCerramientos, clave, columnaEsEnReg(idioma_));
}

std::string Idioma::TraduceParedTerreno(const std::string& clave) const {
  return buscaPared(kParedTerreno, clave, columnaEsEnEs(idioma_), *this);
}

std::string Idioma::TraduceParedExterior(const std::string& clave) const {
  return buscaPared(kParedExterior, clave, columnaEsEnReg(idioma_), *this);
}

std::string Idioma::TraduceParedInterior(const std::string& clave) const {
  return buscaPared(kParedInterior, clave, columnaEsEnEs(idioma_), *this);
}

std::string Idioma::TraduceParedTrombe(const std::string& clave) const {
  return buscaPared(kParedTrombe, clave, columnaEsEnEs(idioma_), *this);
}

std::string Idioma::TraduceValores(const std::string& clave) const {
  // Unlike in the other functions, a code above 2 is answered in Spanish here instead of with an
  // empty text.
  int col = idioma_ == 1 ? ColEn : idioma_ == 2 ? ColReg : ColEs;
  return busca(kValores, clave, col);
}
