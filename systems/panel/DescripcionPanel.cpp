/*
 * Reads one "[name]" section of a Latin-1 panel description and returns its control lines as typed
 * records with UTF-8 text. CargaSeccionFichero loads the file and LeeSeccion finds the header,
 * splits each line with DivideCampos and picks the kind by its first field. Edit and Combo lines
 * also consume the lines after them, so one shared index moves through the section. Text is cut
 * before conversion, while one byte is still one character, and each line with a cut leaves a note
 * in recortes.
 */
#include "systems/panel/DescripcionPanel.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Texto1252.h"
#include "platform/Mensajes.h"

namespace panel {
namespace {

struct Clave {
  std::string_view texto;  // Latin-1 bytes
  std::optional<TipoLinea> tipo;  // none: recognised and ignored
};

// The search takes the first entry that the field starts with, so a key that extends another must
// stand before it. The literal with \xF1 is split because the following "a" is a hexadecimal digit
// and would join the escape.
constexpr Clave kClaves[] = {
    {"Label", TipoLinea::Label},     {"Edit", TipoLinea::Edit},       {"Line", TipoLinea::Line},
    {"Imagen", TipoLinea::Imagen},   {"Chequeo", TipoLinea::Chequeo}, {"Radio", TipoLinea::Radio},
    {"Pagina", TipoLinea::Pagina},   {"Pesta\xF1" "a", TipoLinea::Pestana},
    {"Combo", TipoLinea::Combo},     {"Grupo", TipoLinea::Grupo},     {"Form", std::nullopt},
};

// The file's lines without their line ends; a last line without one counts too.
std::vector<std::string_view> Lineas(std::string_view texto) {
  // The views point into texto, which must outlive them. Blank lines are kept so that an index
  // plus one is the line number in the file.
  std::vector<std::string_view> lineas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fin = texto.find('\n', inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    std::string_view l = texto.substr(inicio, fin - inicio);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lineas.push_back(l);
    inicio = fin + 1;
  }
  return lineas;
}

// The bracket must follow the name at once, so "[Abcd]" is no match for "Abc", while text after
// the bracket is accepted. The size test comes first because the others index the line.
bool EsCabecera(std::string_view linea, std::string_view nombre) {
  return linea.size() >= nombre.size() + 2 && linea[0] == '[' && linea.substr(1, nombre.size()) == nombre &&
         linea[nombre.size() + 1] == ']';
}

std::string Utf8(std::string_view latin1) { return texto1252::aUtf8(latin1); }

// The text of a line cut at 'maximo' characters.
std::string_view Recorta(std::string_view texto, size_t maximo, bool& recortado) {
  if (texto.size() <= maximo) return texto;
  // Only ever set, never cleared, so one flag can gather the cuts of several texts.
  recortado = true;
  return texto.substr(0, maximo);
}

// from_chars ignores the locale and rejects a leading plus, hence the skip. It stops at the first
// character that does not fit, so "12abc" gives 12, and text without a number leaves 0.
float Real(std::string_view texto) {
  float v = 0;
  const char* p = texto.data();
  if (!texto.empty() && *p == '+') ++p;
  std::from_chars(p, texto.data() + texto.size(), v);
  return v;
}

LimitesEdit LeeLimites(std::string_view linea, bool& recortado) {
  LimitesEdit l;
  // Items the line lacks stay empty and become an empty format or 0; anything after the fourth is
  // ignored.
  std::array<std::string_view, 4> items;
  size_t i = 0, n = 0;
  while (n < items.size()) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
    if (i >= linea.size()) break;
    size_t fin = i;
    while (fin < linea.size() && linea[fin] != ' ' && linea[fin] != '\t') ++fin;
    items[n++] = linea.substr(i, fin - i);
    i = fin;
  }
  l.formato = Utf8(Recorta(items[0], kMaxCaracteresFormato, recortado));
  l.minimo = Real(items[1]);
  l.maximo = Real(items[2]);
  l.defecto = Real(items[3]);
  return l;
}

}  // namespace

int EnteroInicial(std::string_view texto) {
  size_t i = 0;
  while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
  long long v = 0;
  for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
    v = v * 10 + (texto[i] - '0');
    // Capping one above the largest int keeps long digit strings from overflowing and still lets
    // the negative end be reached: "-99999999999" gives -2147483648, and without the sign the
    // clamp gives 2147483647. Text without digits gives 0.
    if (v > 2147483648LL) v = 2147483648LL;
  }
  if (negativo) v = -v;
  return static_cast<int>(std::clamp<long long>(v, -2147483647LL - 1, 2147483647LL));
}

int LineaPanel::Entero(int i) const { return EnteroInicial(Campo(i)); }

std::vector<std::string> DivideCampos(std::string_view linea, int maxCampos, int maxCaracteres, bool* recortado,
                                      int* comas) {
  std::vector<std::string> campos;
  int seguidas = 0;
  bool cortado = false;
  size_t i = 0;
  while (true) {
    // The first character of a field is taken whatever it is; the field then runs to
    // the next comma.
    size_t fin = i;
    // Because the first character is taken unseen, a comma there belongs to the field: "a,,b"
    // gives "a" and ",b", not three fields.
    if (fin < linea.size()) ++fin;
    while (fin < linea.size() && linea[fin] != ',') ++fin;
    std::string_view campo = linea.substr(i, fin - i);
    const bool conComa = fin < linea.size();
    // Fields past maxCampos are dropped and count as a cut, except an empty rest after the last
    // comma. seguidas counts only kept fields that a comma closes, so it never exceeds the size of
    // the result.
    if (static_cast<int>(campos.size()) < maxCampos) {
      campos.emplace_back(Recorta(campo, static_cast<size_t>(maxCaracteres), cortado));
      if (conComa) ++seguidas;
    } else if (!campo.empty() || conComa) {
      cortado = true;
    }
    if (!conComa) break;
    i = fin + 1;
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
  }
  if (recortado) *recortado = *recortado || cortado;
  if (comas) *comas = seguidas;
  return campos;
}

std::optional<Seccion> LeeSeccion(std::string_view fichero, const std::string& seccion) {
  const std::vector<std::string_view> lineas = Lineas(fichero);
  // The lines are still Latin-1, so the name is converted to match them byte by byte.
  const std::string nombre = texto1252::desdeUtf8(seccion);
  size_t i = 0;
  while (i < lineas.size() && !EsCabecera(lineas[i], nombre)) ++i;
  if (i == lineas.size()) return std::nullopt;

  Seccion s;
  s.nombre = seccion;
  auto nota = [&](size_t linea, const char* que) {
    s.recortes.push_back("línea " + std::to_string(linea + 1) + ": " + que);
  };
  // The continuation line after 'k', whatever its first character; null at the end.
  auto siguiente = [&](size_t& k) -> const std::string_view* {
    if (k + 1 >= lineas.size()) return nullptr;
    return &lineas[++k];
  };

  // A line starting with "[" ends the section only when it is read here. Continuation lines are
  // consumed inside the body, so a combo item may begin with "[" or ";".
  for (++i; i < lineas.size() && (lineas[i].empty() || lineas[i][0] != '['); ++i) {
    const std::string_view texto = lineas[i];
    if (!texto.empty() && texto[0] == ';') continue;
    bool recortado = false;
    std::vector<std::string> campos = DivideCampos(texto, kMaxCampos, kMaxCaracteresCampo, &recortado);
    const Clave* clave = nullptr;
    for (const Clave& c : kClaves)
      if (campos[0].compare(0, c.texto.size(), c.texto) == 0) {
        clave = &c;
        break;
      }
    if (recortado) nota(i, "campos recortados");
    // Unknown keys and "Form" produce no record, though a cut in their fields has been noted by
    // now.
    if (!clave || !clave->tipo) continue;

    LineaPanel l;
    l.tipo = *clave->tipo;
    l.linea = static_cast<int>(i + 1);
    for (size_t c = 0; c < campos.size(); ++c) l.campos[c] = Utf8(campos[c]);

    if (l.tipo == TipoLinea::Edit) {
      if (const std::string_view* limites = siguiente(i)) {
        bool cortado = false;
        l.limites = LeeLimites(*limites, cortado);
        if (cortado) nota(i, "formato recortado");
        // The expression line exists only for this default value. Reading it in any other case
        // would swallow the next control.
        if (l.limites.defecto == kDefectoCalculado) {
          if (const std::string_view* e = siguiente(i)) {
            cortado = false;
            const std::string_view expresion = Recorta(*e, kMaxCaracteresLinea, cortado);
            int comas = 0;
            std::vector<std::string> tokens =
                DivideCampos(expresion, kMaxCampos, kMaxCaracteresToken, &cortado, &comas);
            // Keeps only the tokens that a comma closes: "a,+,b," keeps three and drops the empty
            // rest, while "a,+,b" keeps "a" and "+".
            tokens.resize(static_cast<size_t>(comas));
            l.expresion = Utf8(expresion);
            for (const std::string& t : tokens) l.tokens.push_back(Utf8(t));
            if (cortado) nota(i, "expresión recortada");
          }
        }
      }
    } else if (l.tipo == TipoLinea::Combo) {
      if (const std::string_view* cuenta = siguiente(i)) {
        l.cuenta = EnteroInicial(*cuenta);
        if (l.cuenta == kCuentaListaPrograma) {
          if (const std::string_view* lista = siguiente(i)) l.listaPrograma = Utf8(*lista);
        } else if (l.cuenta != -1) {
          bool completa = true;
          // A count of 0 or below -1 runs no round, yet the selection line is still read
          // afterwards; -1 itself reads no further line.
          for (int n = 0; n < l.cuenta; ++n) {
            const std::string_view* item = siguiente(i);
            if (!item) {
              completa = false;
              break;
            }
            bool cortado = false;
            l.elementos.push_back(Utf8(Recorta(*item, kMaxCaracteresLinea, cortado)));
            if (cortado) nota(i, "elemento recortado");
          }
          // When the file ends inside the items, those already read are kept and the selection
          // stays at its default.
          if (completa)
            if (const std::string_view* sel = siguiente(i)) l.seleccion = EnteroInicial(*sel);
        }
      }
    }
    s.lineas.push_back(std::move(l));
  }
  return s;
}

std::optional<Seccion> CargaSeccionFichero(const std::string& ruta, const std::string& seccion) {
  // Binary mode leaves the bytes and line ends as stored; Lineas removes the carriage returns.
  std::ifstream f(ruta, std::ios::binary);
  if (!f) {
    Error::DameInstancia()->Muestra(0, "Control");
    return std::nullopt;
  }
  const std::string texto{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  f.close();
  std::optional<Seccion> s = LeeSeccion(texto, seccion);
  // Both empty results, no file and no section, come after a message, so a caller need not tell
  // the user again. Cuts do not fail the load and go only to the error stream.
  if (!s) {
    mensajes::muestra("La sección no ha sido encontrada.", "Información", mensajes::Icono::Informacion);
    return std::nullopt;
  }
  for (const std::string& r : s->recortes) std::cerr << ruta << ", " << r << '\n';
  return s;
}

std::optional<Seccion> CargaSeccionControl(const std::string& seccion) {
  return CargaSeccionFichero(Directorios::DameInstancia()->DameRutaLibreria("control.txt"), seccion);
}

}  // namespace panel
