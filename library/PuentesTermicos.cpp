/*
 * Keeps nine junction kinds in one array, tipos, and serves them through text keys that Analiza
 * splits into kind and word. The kind number is the index shared by tipos, Tipos() and kGrupos,
 * and the one kEscritura and kOrdenBanderas refer to. LeeDefectos supplies default bridge names,
 * LeeBDL the choices of a description, and Rellena fetches psi and fRsi from the library for the
 * defaults. Aplica compares the set with its chosen bridges and raises the modified flags that
 * ImprimeElementoPDF lists. EscribeBDL writes the stored values with a fixed geometry rule per
 * kind.
 */
#include "library/PuentesTermicos.h"

#include <new>
#include <ostream>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "library/bdPuentesTermicos.h"
#include "platform/BuscaFichero.h"

namespace {

constexpr const char* kPalabra = "THERMAL-BRIDGE";

// Written order and the classification constants of each kind (null: no such line).
struct Escritura {
  int tipo;
  const char* anguloMin;
  const char* anguloMax;
  const char* clase;
  const char* particion;
};
// The first number picks the kind, whatever the row's place: 6 (PILAR) is written before 5
// (HUECO_VENTANA), and 7 has no row. The row for 1 gives UNION_CUBIERTA the lines ANGLE-MIN = 0,
// ANGLE-MAX = 135, TYPE = SLAB and PARTITION = BOTH.
constexpr Escritura kEscritura[] = {
    {0, "135", "225", "SLAB", "YES"},       {1, "0", "135", "SLAB", "BOTH"},
    {2, "225", "360", "SLAB", "BOTH"},      {3, "0", "135", "MASONRY", "BOTH"},
    {4, "225", "360", "MASONRY", "BOTH"},   {6, nullptr, nullptr, "PILLAR", nullptr},
    {5, nullptr, nullptr, "WINDOW-FRAME", nullptr}, {8, "135", "225", "UNDER-EXT", "BOTH"},
};

// The kinds in the order the flags and the modified list go through them.
constexpr int kOrdenBanderas[] = {0, 1, 2, 3, 4, 6, 5, 7, 8};

std::string fijo2(float v) { return ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), 2); }

}  // namespace

const std::array<PuentesTermicos::Tipo, PuentesTermicos::kTipos>& PuentesTermicos::Tipos() {
  // A row's place is its kind number, so rows cannot be moved or inserted without renumbering the
  // other tables.
  static const std::array<Tipo, kTipos> tipos = {{
      {"FRENTE_FORJADO", "For", "Forjado", "Encuentro forjado-fachada", "Forjado"},
      {"UNION_CUBIERTA", "EsqSal", "EsqSal", "Encuentro cubierta-fachada", "Esquina horizontal saliente"},
      {"ESQUINA_CONVEXA_FORJADO", "EsqEnt", "EsqEnt", "Encuentro suelo exterior-fachada",
       "Esquina horizontal entrante"},
      {"ESQUINA_CONCAVA_CERRAMIENTO", "CEsqSal", "CEsqSal", "Esquina saliente", "Esquina saliente"},
      {"ESQUINA_CONVEXA_CERRAMIENTO", "CEsqEnt", "CEsqEnt", "Esquina entrante", "Esquina entrante"},
      {"HUECO_VENTANA", "CHue", "CHue", "Hueco ventana", "Hueco ventana"},
      {"PILAR", "CPil", "CPil", "Pilar", "Pilar"},
      {"UNION_VERTICAL_ENT_EXT", "UniVer", "UniVer", "Unión vertical enterrada exterior", nullptr},
      {"UNION_SOLERA_PAREDEXT", "UniSol", "UniSol", "Unión solera pared exterior", "Unión solera pared exterior"},
  }};
  return tipos;
}

PuentesTermicos::PuentesTermicos(std::string nombre)
    : ObjetoBase(std::move(nombre)), directorios(Directorios::DameInstancia()), error(Error::DameInstancia()) {
  // directorios and error are set before this body runs, and LeeDefectos needs both. It brings in
  // names only: psi and fRsi stay 0 until Rellena, a description or a setter gives them.
  InicializaLongitudes();
  LeeDefectos();
  InicializaNombresTipo();
}

PuentesTermicos::~PuentesTermicos() = default;

void PuentesTermicos::InicializaLongitudes() {
  for (DatosPuente& d : tipos) d.longitud = -1.0f;
}

void PuentesTermicos::InicializaNombresTipo() {
  for (int i = 0; i < kTipos; ++i) nombresTipo[static_cast<size_t>(i)] = Tipos()[static_cast<size_t>(i)].palabra;
}

void PuentesTermicos::PonModificados(bool valor) {
  for (DatosPuente& d : tipos) d.modificado = valor;
}

bool PuentesTermicos::Analiza(const std::string& p, int& tipo, Clave& clave) {
  // "For trans" splits at the first blank into the prefix For and the word trans, giving kind 0
  // and Clave::Trans. An unknown prefix returns false with clave already set and tipo not, so
  // callers may use neither unless the result is true.
  const size_t blanco = p.find(' ');
  if (blanco == std::string::npos) return false;
  const std::string prefijo = p.substr(0, blanco);
  const std::string palabra = p.substr(blanco + 1);
  if (palabra == "puente") clave = Clave::Puente;
  else if (palabra == "trans") clave = Clave::Trans;
  else if (palabra == "longitud") clave = Clave::Longitud;
  else if (palabra == "efe") clave = Clave::Efe;
  else return false;
  for (int i = 0; i < kTipos; ++i)
    if (prefijo == Tipos()[static_cast<size_t>(i)].prefijo) {
      tipo = i;
      return true;
    }
  return false;
}

int PuentesTermicos::TipoDePalabra(const std::string& nombre) {
  for (int i = 0; i < kTipos; ++i)
    if (nombre == Tipos()[static_cast<size_t>(i)].palabra) return i;
  return -1;
}

// ---------------------------------------------------------------- properties

void PuentesTermicos::DamePropiedad(const std::string& p, std::string& v) {
  int t;
  Clave c;
  if (!Analiza(p, t, c)) return;
  DatosPuente& d = tipos[static_cast<size_t>(t)];
  switch (c) {
    case Clave::Puente:
      // While the state is the default one, reading copies the default over the stored value and
      // leaves the state alone, so a default changed later is picked up by the next text read.
      if (d.estadoPuente == estadovalor::kPorDefecto) d.puente = d.puenteDefecto;
      v = d.puente;
      break;
    case Clave::Trans:
      if (d.estadoTrans == estadovalor::kPorDefecto) d.trans = d.transDefecto;
      v = fijo2(d.trans);
      break;
    case Clave::Longitud:
      v = fijo2(d.longitud);
      break;
    case Clave::Efe:
      if (d.estadoEfe == estadovalor::kPorDefecto) d.efe = d.efeDefecto;
      v = fijo2(d.efe);
      break;
  }
}

void PuentesTermicos::DamePropiedad(const std::string& p, float& v) {
  int t;
  Clave c;
  // The order of the tests matters: c is uninitialised when Analiza fails on a key without a known
  // word.
  if (!Analiza(p, t, c) || c == Clave::Puente) return;
  const DatosPuente& d = tipos[static_cast<size_t>(t)];
  v = c == Clave::Trans ? d.trans : c == Clave::Efe ? d.efe : d.longitud;
}

void PuentesTermicos::DameColor(const std::string& p, int& e) {
  int t;
  Clave c;
  if (!Analiza(p, t, c) || c == Clave::Longitud) return;
  const DatosPuente& d = tipos[static_cast<size_t>(t)];
  e = c == Clave::Puente ? d.estadoPuente : c == Clave::Trans ? d.estadoTrans : d.estadoEfe;
}

void PuentesTermicos::PonPropiedad(const std::string& p, const std::string& v) {
  int t;
  Clave c;
  if (!Analiza(p, t, c)) return;
  DatosPuente& d = tipos[static_cast<size_t>(t)];
  switch (c) {
    case Clave::Puente:
      AsignaCadena(d.puente, d.estadoPuente, v, "");
      break;
    case Clave::Trans:
      AsignaReal(d.trans, d.estadoTrans, v, -2.0f, 2.0f, d.transDefecto);
      break;
    case Clave::Efe:
      AsignaReal(d.efe, d.estadoEfe, v, 0.0f, 1.0f, d.efeDefecto);
      break;
    case Clave::Longitud:
      break;
  }
}

void PuentesTermicos::PonPropiedad(const std::string& p, float v) {
  int t;
  Clave c;
  if (!Analiza(p, t, c)) return;
  DatosPuente& d = tipos[static_cast<size_t>(t)];
  // Value and default move together because the text overload copies the default over the value
  // while the state is the default one. Were 0.35 put into trans alone, with the default still 0,
  // the next text read would turn it back to 0.
  if (c == Clave::Trans) d.trans = d.transDefecto = v;
  else if (c == Clave::Efe) d.efe = d.efeDefecto = v;
}

void PuentesTermicos::PonPropiedad(const std::string& p, bool) {
  for (int t : kOrdenBanderas)
    if (p == Tipos()[static_cast<size_t>(t)].bandera) {
      tipos[static_cast<size_t>(t)].modificado = true;
      return;
    }
}

void PuentesTermicos::ImprimeElementoPDF(ListaCadenas& lista) {
  for (int t : kOrdenBanderas) {
    const char* etiqueta = Tipos()[static_cast<size_t>(t)].etiquetaModificado;
    if (etiqueta && tipos[static_cast<size_t>(t)].modificado) lista.push_back(etiqueta);
  }
}

// ---------------------------------------------------------------- reading

template <class Lector>
void PuentesTermicos::RecorreObjetos(LeerBDL& lector, Lector leePuente) {
  if (!lector.TieneTexto()) return;
  const int n = lector.CuentaObjetos(kPalabra);
  // The walk has to begin at the start of the text, wherever counting left the reader.
  lector.Rebobina();
  const std::string& texto = lector.Texto();
  for (int k = 0; k < n; ++k) {
    const std::string nombre = lector.DameSiguienteObjeto(std::string(kPalabra) + " ");
    if (nombre.empty()) break;
    // The block of the object just passed, not the first of its name: of two objects
    // of one kind the later one wins.
    const std::string comillas = "\"" + nombre + "\"";
    const size_t posicion = lector.DamePosicion();
    // The walk has just passed the object, so the nearest quoted name behind its place is taken as
    // that object's own. With FRENTE_FORJADO present twice, the second pass finds the second. At
    // place 0 the subtraction would wrap to the largest size_t and search the whole text, hence
    // the test.
    const size_t lugar = posicion > 0 ? texto.rfind(comillas, posicion - 1) : std::string::npos;
    if (lugar == std::string::npos) continue;
    LeerBDL desdeAqui = LeerBDL::DesdeTexto(texto.substr(lugar));
    LeerBDL bloque = LeerBDL::LeerBDLBloque(desdeAqui, kPalabra, comillas);
    leePuente(bloque, nombre);
  }
}

void PuentesTermicos::LeeBDL(LeerBDL& lector) {
  RecorreObjetos(lector, [this](LeerBDL& b, const std::string& n) { LeePuente(b, n); });
}

void PuentesTermicos::LeePuente(LeerBDL& bloque, const std::string& nombre) {
  const int t = TipoDePalabra(nombre);
  if (t < 0) return;
  DatosPuente& d = tipos[static_cast<size_t>(t)];
  LeeCadena(&bloque, "BRIDGE-NAME", d.puente, d.estadoPuente);
  LeeReal(&bloque, "TTL", d.trans, d.estadoTrans);
  LeeReal(&bloque, "FRSI", d.efe, d.estadoEfe);
}

void PuentesTermicos::LeePuenteDefecto(LeerBDL& bloque, const std::string& nombre) {
  const int t = TipoDePalabra(nombre);
  if (t < 0) return;
  DatosPuente& d = tipos[static_cast<size_t>(t)];
  // The read state goes to a local, because a name taken from the defaults must not count as
  // chosen. Resetting the three states below makes text reads fall back to the defaults, so
  // calling this again drops earlier choices for the kinds the file names.
  int estado = estadovalor::kPorDefecto;
  LeeCadena(&bloque, "BRIDGE-NAME", d.puenteDefecto, estado);
  d.puente = d.puenteDefecto;
  d.estadoPuente = d.estadoTrans = d.estadoEfe = estadovalor::kPorDefecto;
}

void PuentesTermicos::LeeDefectos() {
  const std::string pedido = directorios->DameRutaLibreria("Defectos.inp");
  const std::string encontrado = buscafichero::busca(pedido);
  try {
    // A missing file gives a reader without text: nothing is read and nothing said.
    LeerBDL lector(encontrado.empty() ? pedido : encontrado);
    RecorreObjetos(lector, [this](LeerBDL& b, const std::string& n) { LeePuenteDefecto(b, n); });
  } catch (const std::bad_alloc&) {
    error->Muestra(0, "Defectos");
  }
}

// ---------------------------------------------------------------- writing

void PuentesTermicos::EscribeBDL(std::ostream& s) {
  for (const Escritura& e : kEscritura) {
    const DatosPuente& d = tipos[static_cast<size_t>(e.tipo)];
    s << "\"" << Tipos()[static_cast<size_t>(e.tipo)].palabra << "\" = THERMAL-BRIDGE\n";
    // Stored values go out directly, without the fallback of DamePropiedad. This relies on
    // LeePuenteDefecto and the numeric setter storing a value and its default together.
    s << "      BRIDGE-NAME = \"" << d.puente << "\"\n";
    s << "      TTL         = " << numeroc::formato("%f", static_cast<double>(d.trans)) << "\n";
    s << "      FRSI        = " << numeroc::formato("%f", static_cast<double>(d.efe)) << "\n";
    // Pillars and window frames have neither angles nor partition; the tests keep a null pointer
    // out of the stream, where inserting one is undefined.
    if (e.anguloMin) s << "      ANGLE-MIN   = " << e.anguloMin << "\n";
    if (e.anguloMax) s << "      ANGLE-MAX   = " << e.anguloMax << "\n";
    s << "      TYPE        = " << e.clase << "\n";
    if (e.particion) s << "      PARTITION   = " << e.particion << "\n";
    s << "    ..\n";
  }
}

// ---------------------------------------------------------------- bridges of the library

namespace {

constexpr const char* kGrupos[PuentesTermicos::kTipos] = {
    "Floors", "Roofs1", "Roofs2", "Corners1", "Corners2", "Window and Door Openings", "Pillars", "", "Solera"};

std::string prefijoDe(int t) { return PuentesTermicos::Tipos()[static_cast<size_t>(t)].prefijo; }

std::string textoDe(ObjetoBase* o, const std::string& clave) {
  std::string v;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

}  // namespace

ObjetoBase* PuentesTermicos::PuenteDeLibreria(const std::string& nombre) {
  bdPuentesTermicos* lista = bdPuentesTermicos::DameLista(0);
  if (!lista || nombre.empty()) return nullptr;
  // The pointer returned is the catalogue's own child, to be read and not deleted; of equal names
  // the first is taken.
  for (int i = 0; i < lista->NumeroHijos(); ++i)
    if (lista->DameHijo(i)->nombre == nombre) return lista->DameHijo(i);
  return nullptr;
}

const char* PuentesTermicos::Grupo(int t) { return t >= 0 && t < kTipos ? kGrupos[t] : ""; }

std::vector<std::string> PuentesTermicos::ListaTipo(int tipo, const std::string& zonaEdificio) {
  std::vector<std::string> lista;
  bdPuentesTermicos* catalogo = bdPuentesTermicos::DameLista(0);
  if (!catalogo) return lista;
  // The bridge's zone inside the building's: "D" serves D1, D2 and D3; no zone, no zone.
  for (int i = 0; i < catalogo->NumeroHijos(); ++i) {
    ObjetoBase* b = catalogo->DameHijo(i);
    const std::string z = textoDe(b, "Zona");
    // Searching for an empty string succeeds at position 0, so without the first test a bridge
    // with no zone would match every building.
    if (!z.empty() && zonaEdificio.find(z) != std::string::npos && b->grupo == Grupo(tipo))
      lista.push_back(b->nombre);
  }
  return lista;
}

int PuentesTermicos::Posicion(const std::vector<std::string>& lista, const std::string& nombre) {
  // An exact match: "A1" must not take the "A10" listed before it.
  if (nombre.empty()) return -1;
  for (size_t i = 0; i < lista.size(); ++i)
    if (lista[i] == nombre) return static_cast<int>(i);
  return -1;
}

void PuentesTermicos::Rellena(const std::string& zona) {
  // This goes first: it puts back the default names and states, and the loop below looks up those
  // names.
  LeeDefectos();
  for (int t : kOrdenBanderas) {
    const std::string nombre = textoDe(this, prefijoDe(t) + " puente");
    ObjetoBase* b = nullptr;
    if (!zona.empty()) {
      const std::vector<std::string> lista = ListaTipo(t, zona);
      const int i = Posicion(lista, nombre);
      if (i >= 0) b = PuenteDeLibreria(lista[static_cast<size_t>(i)]);
    }
    // Without a zone yet, or in a zone that does not list it, the default bridge still
    // gives its own values: a kind is never left at psi and fRsi 0 that nobody chose.
    if (!b) b = PuenteDeLibreria(nombre);
    // A name that is not in the library leaves the kind's psi and fRsi as they were.
    if (!b) continue;
    float fi = 0, efe = 0;
    b->DamePropiedad("Fi", fi);
    b->DamePropiedad("Efe", efe);
    // The float overload sets value and default without touching the state. For kind 1 and a Fi of
    // 0.45 the key is "EsqSal trans", and trans and transDefecto of tipos[1] both become 0.45.
    PonPropiedad(prefijoDe(t) + " trans", fi);
    PonPropiedad(prefijoDe(t) + " efe", efe);
  }
}

void PuentesTermicos::Aplica() {
  // Cleared first, since the comparisons can only raise flags; a kind whose bridge is not in the
  // library stays unmarked.
  PonModificados(false);
  for (int t : kOrdenBanderas) {
    ObjetoBase* b = PuenteDeLibreria(textoDe(this, prefijoDe(t) + " puente"));
    if (!b) continue;
    const std::string bandera = Tipos()[static_cast<size_t>(t)].bandera;
    // Both sides are two-decimal texts, so 0.454 against 0.45 counts as equal and 0.46 against
    // 0.45 as modified. A difference in either psi or fRsi is enough.
    if (textoDe(b, "Fi") != textoDe(this, prefijoDe(t) + " trans")) PonPropiedad(bandera, true);
    if (textoDe(b, "Efe") != textoDe(this, prefijoDe(t) + " efe")) PonPropiedad(bandera, true);
  }
}
