// The reference description: the project's description copied line by line, with the
// reference edits and the reference library objects appended.
#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "core/Texto1252.h"
#include "refgen/EdificioReferencia.h"
#include "refgen/Global2.h"
#include "refgen/Progreso.h"
#include "refgen/Tablas.h"
#include "platform/MotivoEscritura.h"

namespace refgen {
namespace {

std::string_view recorta(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A line without '=' is its own key, which is how a closing ".." is recognised. Only spaces are
// trimmed; a tab stays part of the key.
std::string_view clave(std::string_view linea) {
  const size_t igual = linea.find('=');
  return recorta(igual == std::string_view::npos ? linea : linea.substr(0, igual));
}

// Splits at the last '=', whereas clave splits at the first, so text between two '=' belongs to
// neither. The result is empty when the line has no '='.
std::string_view valor(std::string_view linea) {
  const size_t igual = linea.rfind('=');
  return igual == std::string_view::npos ? std::string_view() : recorta(linea.substr(igual + 1));
}

// Fields of one thermal bridge, kept as text so that they are written exactly as typed here. A
// null angle or partition means that the line is left out of the object.
struct Puente {
  const char* nombre;
  const char* codigo;
  const char* anguloMin;
  const char* anguloMax;
  const char* tipo;
  const char* particion;
};

// The position in this array is the index given to Tablas::TTL, so reordering the rows would pair
// bridges with the wrong TTL.
const Puente kPuentes[Tablas::kPuentes] = {
    {"FRENTE_FORJADO", "F2", "95", "225", "HORIZONTAL-SLAB", "YES"},
    {"UNION_CUBIERTA", "R1", "0.1", "135", "SLAB", "BOTH"},
    {"ESQUINA_CONVEXA_FORJADO", "R1", "225", "360", "SLAB", "BOTH"},
    {"ESQUINA_CONCAVA_CERRAMIENTO", "C1", "0", "135", "MASONRY", "BOTH"},
    {"ESQUINA_CONVEXA_CERRAMIENTO", "C7", "225", "360", "MASONRY", "BOTH"},
    {"HUECO_VENTANA", "W18", nullptr, nullptr, "WINDOW-FRAME", nullptr},
    {"PILAR", "P4", nullptr, nullptr, "PILLAR", nullptr},
    {"UNION_SOLERA_PAREDEXT", "SM1", "0", "135", "UNDER-EXT", "BOTH"},
};

// EscribeReferencia replaces an object only when its line contains one of these words; other lines
// that match an element name are copied unchanged.
const char* const kTiposElemento[] = {"EXTERIOR-WALL", "ROOF", "TROMBE-WALL", "INTERIOR-WALL", "UNDERGROUND-WALL",
                                      "WINDOW"};

}  // namespace

// Checks the element table and the description against each other, in both directions, with a
// reading of its own that leaves entrada_ where it was. Table elements must exist with a suitable
// type, table spaces must exist as SPACE, and the spaces of the description must be in the table
// unless they are multiplied.
void EdificioReferencia::CompruebaNombres() {
  auto falla = [](const std::string& utf8) { Global2::FallaFatal(texto1252::desdeUtf8(utf8)); };
  struct Objeto {
    int linea;
    std::string tipo;
  };
  struct Espacio {
    std::string nombre;
    int linea;
    bool multiplicado;
  };
  // The objects of the description by name (a name may head several objects, as the
  // constructions repeated under each wall do) and its spaces in order.
  std::unordered_map<std::string, std::vector<Objeto>> objetos;
  std::vector<Espacio> espacios;
  {
    std::ifstream f(rutaEntrada_, std::ios::binary);
    if (!f) falla("No se puede abrir el fichero: " + rutaEntrada_);
    std::string linea;
    int n = 0;
    bool enEspacio = false;
    while (std::getline(f, linea)) {
      ++n;
      // The file is opened in binary, so getline leaves the '\r' of each CRLF ending, which would
      // otherwise stay in the value and spoil comparisons such as v == "SPACE".
      if (!linea.empty() && linea.back() == '\r') linea.pop_back();
      const std::string_view k = clave(linea), v = valor(linea);
      if (!k.empty() && k.front() == '$') continue;
      // An object heading is a quoted key with a value, such as "P01" = SPACE. The key is stored
      // with its quotes, so the names of the table must carry them too in order to be found.
      if (k.size() >= 2 && k.front() == '"' && k.back() == '"' && !v.empty() && linea.find('=') != std::string::npos) {
        objetos[std::string(k)].push_back({n, std::string(v)});
        // Each new heading resets the state, so a MULTIPLIED line counts only between a SPACE
        // heading and its closing ".." or the next heading.
        enEspacio = v == "SPACE";
        if (enEspacio) espacios.push_back({std::string(k), n, false});
      } else if (k == "..") {
        enEspacio = false;
      } else if (enEspacio && k == "MULTIPLIED") {
        // Text that is not a number reads as 0 and leaves the space as not multiplied.
        espacios.back().multiplicado = std::strtol(std::string(v).c_str(), nullptr, 10) != 0;
      }
    }
  }

  const std::string enLaDescripcion = " en la descripción " + rutaEntrada_;
  auto lineaTabla = [this](size_t i) { return "La tabla de elementos " + rutaTabla_ + ", línea " + std::to_string(4 + 2 * i); };
  static const char* const kMuros[] = {"EXTERIOR-WALL", "ROOF", "TROMBE-WALL", "INTERIOR-WALL", "UNDERGROUND-WALL"};
  auto esMuro = [](const std::string& t) {
    return std::any_of(std::begin(kMuros), std::end(kMuros), [&t](const char* m) { return t == m; });
  };
  for (size_t i = 0; i < elementos_.size(); ++i) {
    const ElementoTabla& el = elementos_[i];
    const bool ventana = el.tipo >= kVentana;
    const std::string esperado = ventana ? "WINDOW" : "EXTERIOR-WALL, ROOF, TROMBE-WALL, INTERIOR-WALL o UNDERGROUND-WALL";
    const std::string que = lineaTabla(i) + ", elemento " + el.nombre + " (tipo " + std::to_string(el.tipo) + ")";
    const auto o = objetos.find(std::string(recorta(el.nombre)));
    if (o == objetos.end())
      falla(que + ": no está" + enLaDescripcion + " (se esperaba un objeto " + el.nombre + " = " + esperado + ")");
    // A name may head several objects, and one of the expected kind is enough. The first wall or
    // window among them is remembered just to make the message precise, telling a wrong kind apart
    // from a missing object.
    const Objeto* otro = nullptr;
    bool hallado = false;
    for (const Objeto& x : o->second) {
      if (ventana ? x.tipo == "WINDOW" : esMuro(x.tipo)) hallado = true;
      if (!otro && (x.tipo == "WINDOW" || esMuro(x.tipo))) otro = &x;
    }
    if (hallado) continue;
    if (otro)
      falla(que + ":" + enLaDescripcion + ", línea " + std::to_string(otro->linea) + ", es un objeto " + otro->tipo +
            " (se esperaba " + esperado + ")");
    falla(que + ": no está" + enLaDescripcion + " (se esperaba un objeto " + el.nombre + " = " + esperado +
          "; la línea " + std::to_string(o->second.front().linea) + " es un objeto " + o->second.front().tipo + ")");
  }

  std::unordered_set<std::string> enTabla;
  for (size_t j = 0; j < espacios_.size(); ++j) {
    const std::string nombre(recorta(espacios_[j].nombre));
    enTabla.insert(nombre);
    const auto o = objetos.find(nombre);
    if (o == objetos.end() ||
        std::none_of(o->second.begin(), o->second.end(), [](const Objeto& x) { return x.tipo == "SPACE"; }))
      falla(lineaTabla(elementos_.size() + j) + ", espacio " + nombre + ": no está" + enLaDescripcion +
            " (se esperaba un objeto " + nombre + " = SPACE)");
  }
  // The opposite direction: a space that the table does not list means that the two files do not
  // belong together. Multiplied spaces are exempt.
  for (const Espacio& e : espacios)
    if (!e.multiplicado && !enTabla.count(e.nombre))
      falla("La descripción " + rutaEntrada_ + ", línea " + std::to_string(e.linea) + ", objeto " + e.nombre +
            ": el espacio no está en la tabla de elementos " + rutaTabla_ +
            " (la tabla y la descripción no son del mismo proyecto)");
}

// Matches a whole trimmed key or value, not a part of either. The name is trimmed as well, so "
// SPACE" in a list matches the value of "P01" = SPACE.
bool EdificioReferencia::Coincide(std::string_view linea, std::string_view nombre) {
  const std::string_view n = recorta(nombre);
  return clave(linea) == n || valor(linea) == n;
}

// Moves the shared cursor: linea_ holds the current line without its '\r', and hayLinea_ tells
// whether there was one. At the end of the input linea_ is emptied, so that no caller works on a
// stale line.
bool EdificioReferencia::LeeLinea() {
  hayLinea_ = static_cast<bool>(std::getline(entrada_, linea_));
  if (!hayLinea_) {
    linea_.clear();
    return false;
  }
  if (!linea_.empty() && linea_.back() == '\r') linea_.pop_back();
  return true;
}

void EdificioReferencia::EscribeLinea(std::string_view texto) { salida_ << texto << "\r\n"; }

// Copies the lines before the match but not the match itself, which stays in linea_ for the caller
// to write, change or drop. False means that the input was copied to its end.
bool EdificioReferencia::CopiaHastaObjeto(std::string_view tipo) {
  while (LeeLinea()) {
    if (valor(linea_) == tipo) return true;
    EscribeLinea(linea_);
  }
  return false;
}

// The scan goes through the whole list for each line, which suits short lists. When a line matches
// two names, the lower index wins. The matching line is left unwritten in linea_.
bool EdificioReferencia::CopiaHastaNombre(const std::vector<std::string>& nombres, size_t& indice) {
  while (LeeLinea()) {
    for (size_t i = 0; i < nombres.size(); ++i)
      if (Coincide(linea_, nombres[i])) {
        indice = i;
        return true;
      }
    EscribeLinea(linea_);
  }
  return false;
}

EdificioReferencia::IndiceNombres EdificioReferencia::Indexa(const std::vector<std::string>& nombres) {
  IndiceNombres indice;
  for (size_t i = 0; i < nombres.size(); ++i) indice.emplace(recorta(nombres[i]), i);
  return indice;
}

// Same contract as the overload that takes a list, but with two lookups per line instead of a pass
// over the names, which matters with the full list of elements.
bool EdificioReferencia::CopiaHastaNombre(const IndiceNombres& nombres, size_t& indice) {
  while (LeeLinea()) {
    const auto k = nombres.find(clave(linea_)), v = nombres.find(valor(linea_));
    if (k != nombres.end() || v != nombres.end()) {
      // Key and value may both be known names. The lower index wins, as in the linear search, so
      // an element at index 7 prevails over the SPACE entry placed after the elements.
      indice = k == nombres.end() ? v->second : v == nombres.end() ? k->second : std::min(k->second, v->second);
      return true;
    }
    EscribeLinea(linea_);
  }
  return false;
}

// Drops lines without writing them, the current one included. It stops with the first separator or
// listed name still in linea_, so the caller must deal with that line; at the end of the input
// hayLinea_ is false.
void EdificioReferencia::SaltaBloque(const std::vector<std::string>& nombres) {
  while (LeeLinea()) {
    if (linea_.find("----------") != std::string::npos) return;
    for (const std::string& n : nombres)
      if (Coincide(linea_, n)) return;
  }
}

void EdificioReferencia::CopiaResto() {
  while (LeeLinea()) EscribeLinea(linea_);
}

void EdificioReferencia::AvanzaBarra(Progreso* barra) {
  // Integer steps capped at 100: with 9 elements each call adds 150 / 10 = 15. The position
  // advances even without a bar.
  posicion_ = std::min(100, posicion_ + 150 / (static_cast<int>(elementos_.size()) + 1));
  if (barra) {
    barra->PonPosicion(posicion_);
    barra->ProcesaEventos();
  }
}

// Needs the work of EscribeMetodoPrescriptivo done before, since that is where the tables are
// loaded and the sector limits calculated that the glazings written at the end rely on.
void EdificioReferencia::EscribeReferencia(Progreso* barra) {
  if (!tablas_) Global2::FallaFatal("Las tablas del edificio de referencia no se han cargado");
  const std::string banner = "$\t" + std::string(57, '*');
  EscribeLinea(banner);
  EscribeLinea("$ Edificio de Referencia con NBE");
  EscribeLinea(banner);
  for (int i = 0; i < 3; ++i) EscribeLinea("");

  if (!CopiaHastaObjeto("BUILD-PARAMETERS")) {
    salida_.flush();
    Global2::FallaFatal(" Error al generar el Edificio de Referencia No se ha encontrado la clave: BUILD-PARAMETERS");
  }
  EscribeLinea(linea_);
  EscribeLinea("  BUILDING-TYPE = REFERENCIA");

  const size_t e = elementos_.size();
  std::vector<std::string> nombres;
  nombres.reserve(e + 2);
  for (const ElementoTabla& el : elementos_) nombres.push_back(el.nombre);
  // These two entries must come right after the elements, because the loop below recognises them
  // by their positions e and e + 1.
  nombres.push_back(" THERMAL-BRIDGE");
  nombres.push_back(" SPACE");

  const IndiceNombres indice = Indexa(nombres);
  size_t k = 0;
  while (CopiaHastaNombre(indice, k)) {
    // Each branch receives a line that has been read but not yet written, and must write or
    // replace it. The functions called here also read on through entrada_, so the loop resumes
    // after whatever they consumed.
    if (k == e + 1) {
      EspacioReferencia();
    } else if (k == e && !puentesEscritos_) {
      // The reference bridges go in once, ahead of the first bridge of the project, whose line is
      // then copied. Later THERMAL-BRIDGE lines fall through to the plain copy.
      EscribePuentesReferencia();
      EscribeLinea(linea_);
    } else if (k < e && std::any_of(std::begin(kTiposElemento), std::end(kTiposElemento), [this](const char* t) {
                 return linea_.find(t) != std::string::npos;
               })) {
      const ElementoTabla& el = elementos_[k];
      // The sector comes from the table's azimuth and inclination, not from the description, and
      // selects the construction or the glazing.
      const int sector = DameSector(el.azimut, el.inclinacion);
      if (el.tipo >= kVentana)
        VentanaReferencia(sector, k);
      else
        MuroReferencia(sector, el.nombre, el.tipo);
    } else {
      // An element name can also appear as the value of a property. Such a line heads no object to
      // replace, so it is kept.
      EscribeLinea(linea_);
    }
    AvanzaBarra(barra);
  }
  // A project without bridges of its own never reached the branch above, and still needs the
  // reference ones.
  if (!puentesEscritos_) EscribePuentesReferencia();
  CopiaResto();

  // Covers the numbers that windows may refer to: -3 is the glazing of doors, 0 to 7 are the
  // façade sectors, and the values between are the roof and floor cases.
  for (int i = -3; i <= 7; ++i) EscribeVidrioReferencia(i);
  EscribeMaterialesReferencia();
  // Each number gets its CONSTRUCTION and the LAYERS object that it names. They are written
  // whether or not a wall uses them, so the numbers chosen by MuroReferencia have a definition.
  for (int n = -5; n <= 7; ++n) {
    EscribeConstruccionReferencia(n);
    EscribeCapasReferencia(n);
  }
  if (!salida_.Confirma()) Global2::FallaFatal(texto1252::desdeUtf8(ficheros::noSeEscribe(rutaSalida_, ficheros::ultimoErrorEscritura())));
}

// Looks for the name anywhere in the line. If several table names occur in it, the last one in
// table order decides; if none does, the space is taken as conditioned.
bool EdificioReferencia::EspacioNoAcondicionado(const std::string& linea) const {
  bool noAcondicionado = false;
  for (const EspacioTabla& s : espacios_)
    if (!s.nombre.empty() && linea.find(s.nombre) != std::string::npos) noAcondicionado = s.acondicionado == 0;
  return noAcondicionado;
}

void EdificioReferencia::EspacioReferencia() {
  static const std::vector<std::string> kFinBloque = {" SPACE", " FLOOR", "$ " + std::string(35, '-')};
  // A loop and not a single test, because the block after a dropped one may be another
  // unconditioned space. SaltaBloque leaves the next heading in linea_, which is what the
  // condition examines again.
  while (EspacioNoAcondicionado(linea_)) {
    SaltaBloque(kFinBloque);
    if (!hayLinea_) return;  // the input ended inside the left-out block
  }
  EscribeLinea(linea_);
  static const std::vector<std::string> kPeso = {"FLOOR-WEIGHT", ".."};
  size_t k = 0;
  // Index 0 is the old FLOOR-WEIGHT: it is dropped and copying goes on. Index 1 is the closing
  // "..", also consumed unwritten, so that the new weight can be placed before a fresh closing
  // line.
  while (CopiaHastaNombre(kPeso, k) && k == 0) {
  }
  EscribeLinea("  FLOOR-WEIGHT = 0");
  EscribeLinea("  .. ");
}

void EdificioReferencia::EscribePuentesReferencia() {
  EscribeLinea("");
  EscribeLinea("$ PUENTES TERMICOS DE REFERENCIA");
  EscribeLinea("");
  for (int i = 0; i < Tablas::kPuentes; ++i) {
    const Puente& p = kPuentes[i];
    EscribeLinea(std::string(" \"") + p.nombre + "\" = THERMAL-BRIDGE");
    EscribeLinea(std::string("  BRIDGE-NAME = \"") + p.codigo + "\" ");
    EscribeLinea("  TTL = " + Numero(tablas_->TTL(i)));
    EscribeLinea("  FRSI = 1");
    if (p.anguloMin) EscribeLinea(std::string("  ANGLE-MIN = ") + p.anguloMin);
    if (p.anguloMax) EscribeLinea(std::string("  ANGLE-MAX = ") + p.anguloMax);
    EscribeLinea(std::string("  TYPE = ") + p.tipo);
    if (p.particion) EscribeLinea(std::string("  PARTITION = ") + p.particion);
    EscribeLinea("  ..");
  }
  EscribeLinea("");
  EscribeLinea("$ FIN DE PUENTES TERMICOS DE REFERENCIA");
  EscribeLinea("");
  // Keeps EscribeReferencia from writing the block again at a later THERMAL-BRIDGE or after the
  // loop.
  puentesEscritos_ = true;
}

}  // namespace refgen
