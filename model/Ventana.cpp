// The window's fields, named properties, copy, edit copy, checks and report rows.
#include "model/Ventana.h"

#include <utility>

#include "core/ConfiguracionRegional.h"
#include "core/FabricaHijos.h"
#include "core/FicheroLog.h"
#include "core/Unicodigo.h"
#include "library/bdAcristalamientos.h"
#include "library/bdHuecos.h"
#include "library/bdLibreria.h"
#include "library/bdMarcos.h"
#include "model/Coordenadas.h"
#include "model/Muro.h"
#include "model/PropiedadesDe.h"

namespace {

using estadovalor::kPorDefecto;

// The initialiser calls Registra during static initialisation, so the window's factories and the
// wall hook are in place without an explicit call from the program's start-up code.
const bool kRegistrado = (Ventana::Registra(), true);

// Text form of a real for display and report cells. It loses precision (1.234 keeps only 1.23), so
// code that needs the value itself asks for the float overload of DamePropiedad.
std::string dosDecimales(float v) { return ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), 2); }

// The real properties: key, field, state word, limits and default of the setter, and
// whether Copia marks the state word as copied; a property the window writes under its
// own keyword takes that keyword's range in the dictionary (palabra; its limits 0, 0).
struct Real {
  const char* clave;
  // Pointers to members let one table serve the getters, the setter and Copia; value and state
  // word must belong to the same property, since each row is read and written as a pair.
  float Ventana::*valor;
  int Ventana::*estado;
  float minimo, maximo, defecto;
  // False for the winter and summer values: Copia takes the number but leaves their state word as
  // it was.
  bool marcaCopia;
  // Null selects the row's own minimo and maximo in PonPropiedad. When it is set, those two limits
  // are not read and only defecto is passed on.
  const char* palabra = nullptr;
};

// The six transmittance and conductance rows carry their own range, 0 to 1 with default 1; the
// others name a keyword. A new row is at once readable, settable and copied by Copia, but the edit
// copy has its own list, VENTANA_PARES_COPIA, and does not pick it up from here.
const Real kReales[] = {
    {"X", &Ventana::X, &Ventana::colorX, 0, 0, 0.0f, true, "X"},
    {"Y", &Ventana::Y, &Ventana::colorY, 0, 0, 0.0f, true, "Y"},
    {"Retranqueo", &Ventana::retranqueo, &Ventana::colorRetranqueo, 0, 0, 0.0f, true, "SETBACK"},
    {"Altura", &Ventana::altura, &Ventana::colorAltura, 0, 0, 0.0f, true, "HEIGHT"},
    {"Anchura", &Ventana::anchura, &Ventana::colorAnchura, 0, 0, 0.0f, true, "WIDTH"},
    {"Transmisividad", &Ventana::transmisividad, &Ventana::colorTransmisividad, 0.0f, 1.0f, 1.0f, true},
    {"TransmisividadInvierno", &Ventana::transmisividadInvierno, &Ventana::colorTransmisividadInvierno, 0.0f, 1.0f,
     1.0f, false},
    {"TransmisividadVerano", &Ventana::transmisividadVerano, &Ventana::colorTransmisividadVerano, 0.0f, 1.0f, 1.0f,
     false},
    {"Conductancia", &Ventana::conductancia, &Ventana::colorConductancia, 0.0f, 1.0f, 1.0f, true},
    {"ConductanciaInvierno", &Ventana::conductanciaInvierno, &Ventana::colorConductanciaInvierno, 0.0f, 1.0f, 1.0f,
     false},
    {"ConductanciaVerano", &Ventana::conductanciaVerano, &Ventana::colorConductanciaVerano, 0.0f, 1.0f, 1.0f, false},
    {"longLD", &Ventana::longLD, &Ventana::colorLD, 0, 0, 0.0f, true, "LEFT-FIN-D"},
    {"longLA", &Ventana::longLA, &Ventana::colorLA, 0, 0, 0.0f, true, "LEFT-FIN-A"},
    {"longLB", &Ventana::longLB, &Ventana::colorLB, 0, 0, 0.0f, true, "LEFT-FIN-B"},
    {"longLH", &Ventana::longLH, &Ventana::colorLH, 0, 0, 0.0f, true, "LEFT-FIN-H"},
    {"longOD", &Ventana::longOD, &Ventana::colorOD, 0, 0, 0.0f, true, "OVERHANG-D"},
    {"longOA", &Ventana::longOA, &Ventana::colorOA, 0, 0, 0.0f, true, "OVERHANG-A"},
    {"longOB", &Ventana::longOB, &Ventana::colorOB, 0, 0, 0.0f, true, "OVERHANG-B"},
    {"longOW", &Ventana::longOW, &Ventana::colorOW, 0, 0, 0.0f, true, "OVERHANG-W"},
    {"longRD", &Ventana::longRD, &Ventana::colorRD, 0, 0, 0.0f, true, "RIGHT-FIN-D"},
    {"longRA", &Ventana::longRA, &Ventana::colorRA, 0, 0, 0.0f, true, "RIGHT-FIN-A"},
    {"longRB", &Ventana::longRB, &Ventana::colorRB, 0, 0, 0.0f, true, "RIGHT-FIN-B"},
    {"longRH", &Ventana::longRH, &Ventana::colorRH, 0, 0, 0.0f, true, "RIGHT-FIN-H"},
    {"Angulo", &Ventana::angulo, &Ventana::colorAngulo, 0, 0, 0.0f, true, "OVERHANG-ANGLE"},
    {"Ancho lama", &Ventana::anchoLama, &Ventana::colorAnchoLama, 0, 0, 0.1f, true, "LAMAS-WIDTH"},
    {"Distancia lama", &Ventana::distanciaLama, &Ventana::colorDistanciaLama, 0, 0, 0.1f, true, "LAMAS-DISTANCE"},
    {"Angulo lama", &Ventana::anguloLama, &Ventana::colorAnguloLama, 0, 0, 45.0f, true, "LAMAS-ANGLE"},
    {"Transmisividad lama", &Ventana::transmisividadLama, &Ventana::colorTransmisividadLama,
     0, 0, 0.1f, true, "LAMAS-TRANSMISIVITY"},
    {"Reflectividad lama", &Ventana::reflectividadLama, &Ventana::colorReflectividadLama,
     0, 0, 0.1f, true, "LAMAS-REFLECTIVITY"},
};

// Exact, case-sensitive match, so "longLD" is found and "LongLD" is not. The result points into
// the static table and stays valid; nullptr tells the caller to try its other names.
const Real* buscaReal(const std::string& clave) {
  for (const Real& r : kReales)
    if (clave == r.clave) return &r;
  return nullptr;
}

// The text properties that Copia takes, with their fields and state words.
struct Texto {
  const char* clave;
  std::string Ventana::*valor;
  int Ventana::*estado;
};

// Kept apart from kReales because the fields are strings with no range or default. PonPropiedad
// does not walk this table: it names the text properties it accepts one by one.
const Texto kTextos[] = {
    {"Persiana", &Ventana::persiana, &Ventana::colorPersiana},
    {"Hueco", &Ventana::hueco, &Ventana::colorHueco},
    {"Tipo lama", &Ventana::tipoLama, &Ventana::colorTipoLama},
};

const Texto* buscaTexto(const std::string& clave) {
  for (const Texto& t : kTextos)
    if (clave == t.clave) return &t;
  return nullptr;
}

}  // namespace

Ventana::Ventana(std::string n) : Ventana(std::move(n), false) {}

// All four Coordenadas are created here, so the methods below use coordenadas without a null test.
// The window and each of the other three draw their own code, and the catalogue pointers are only
// a first fetch that the DameLista... getters check again.
Ventana::Ventana(std::string n, bool temporal)
    : Contenedor(std::move(n)),
      Temporal(temporal),
      coordenadas(std::make_unique<Coordenadas>()),
      coordenadasToldo(std::make_unique<Coordenadas>()),
      coordenadasRFin(std::make_unique<Coordenadas>()),
      coordenadasLFin(std::make_unique<Coordenadas>()) {
  tipo = kTipo;
  identificador3D = DameCodigoUnico();
  codigoToldo = DameCodigoUnico();
  codigoRFin = DameCodigoUnico();
  codigoLFin = DameCodigoUnico();
  listaHuecos = bdHuecos::DameLista(bdLibreria::Programa);
  listaAcristalamientos = bdAcristalamientos::DameLista(bdLibreria::Programa);
  listaMarcos = bdMarcos::DameLista(bdLibreria::Programa);
}

// Defined here, where Coordenadas is a complete type, because unique_ptr needs that to delete it.
Ventana::~Ventana() = default;

void Ventana::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<Ventana>(n); });
  // The mark arrives as a byte; any non-zero value builds a temporary window.
  FabricaHijos::registraVentana(
      [](const std::string& n, unsigned char marca) { return std::make_unique<Ventana>(n, marca != 0); });
  // The wall hands over its children as plain ObjetoBase; the cast picks out the windows and
  // leaves other kinds of child untouched.
  Muro::PonCalculoHueco([](ObjetoBase& hijo) {
    if (auto* v = dynamic_cast<Ventana*>(&hijo)) v->CalculaGeometria();
  });
}

// ---------------------------------------------------------------- catalogues

Contenedor* Ventana::DameListaHuecos() {
  // The window does not own the catalogue and its stored pointer can outlast it, so the pointer is
  // tested on each call and fetched again when it is no longer alive. Use this getter rather than
  // the field; the two below follow the same rule.
  if (!bdLibreria::EstaViva(listaHuecos)) listaHuecos = bdHuecos::DameLista(bdLibreria::Programa);
  return listaHuecos;
}

Contenedor* Ventana::DameListaAcristalamientos() {
  if (!bdLibreria::EstaViva(listaAcristalamientos))
    listaAcristalamientos = bdAcristalamientos::DameLista(bdLibreria::Programa);
  return listaAcristalamientos;
}

Contenedor* Ventana::DameListaMarcos() {
  if (!bdLibreria::EstaViva(listaMarcos)) listaMarcos = bdMarcos::DameLista(bdLibreria::Programa);
  return listaMarcos;
}

ObjetoBase* Ventana::DameHueco() {
  Contenedor* lista = DameListaHuecos();
  // The opening type is held by name and looked up on each call, so no pointer to it can go stale.
  // Callers must accept nullptr, for a missing catalogue or for a name that is not in it.
  return lista ? lista->BuscaPorNombre(hueco) : nullptr;
}

// ---------------------------------------------------------------- properties

void Ventana::DamePropiedad(const std::string& p, std::string& v) {
  // An unknown name leaves v as the caller passed it, so v needs a sensible value beforehand. The
  // same holds for the float overload and for DameColor.
  if (p == "Nombre") v = nombre;
  else if (const Texto* t = buscaTexto(p)) v = this->*(t->valor);
  else if (const Real* r = buscaReal(p)) v = dosDecimales(this->*(r->valor));
}

// Stored reals come back at full precision, unlike the text overload. "Area" and "porcentaje" are
// derived on request and exist only in this overload.
void Ventana::DamePropiedad(const std::string& p, float& v) {
  if (const Real* r = buscaReal(p)) {
    v = this->*(r->valor);
  } else if (p == "Area") {
    // Taken from the window's coordinates, not from altura times anchura, so it reflects the
    // geometry as last calculated.
    v = static_cast<float>(coordenadas->DameArea());
  } else if (p == "porcentaje") {
    // The percentage belongs to the opening type; when that is not found, v keeps its earlier
    // value.
    if (ObjetoBase* h = DameHueco()) h->DamePropiedad("Porcentaje", v);
  }
}

// Gives the state word that goes with a value. "Area" and "porcentaje" have none, so asking for
// them leaves e unchanged.
void Ventana::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = colorNombre;
  else if (const Texto* t = buscaTexto(p)) e = this->*(t->estado);
  else if (const Real* r = buscaReal(p)) e = this->*(r->estado);
}

void Ventana::DameLista(const std::string& p, ListaCadenas& lista) {
  // The capacity lists are appended to what the caller's list already holds; nothing is cleared
  // first.
  if (p == "Ventanas") LlenaListaHijos(lista);
  else if (p == "Capacidad") lista.insert(lista.end(), lCapacidades.begin(), lCapacidades.end());
  else if (p == "TipoCapa") lista.insert(lista.end(), lTiposCapacidad.begin(), lTiposCapacidad.end());
}

void Ventana::PonPropiedad(const std::string& p, const std::string& v) {
  // The opening type and the slat position are written into the description as they
  // stand: a text that would end its quotes or its line is refused.
  if ((p == "Hueco" || p == "Tipo lama") && !Muro::TextoEscribible(v)) {
    // Refusal comes before any assignment: the old text and its state word stay, the error flag is
    // raised and the user is warned.
    conErrores = true;
    Muro::AvisaTextoRechazado(p, v);
    return;
  }
  if (const Real* r = buscaReal(p)) {
    // The range comes from the dictionary entry of the WINDOW keyword, the default from the row;
    // "Angulo lama", for example, passes LAMAS-ANGLE and 45.
    if (r->palabra) AsignaDeclarado(this->*(r->valor), this->*(r->estado), v, "WINDOW", r->palabra, r->defecto);
    else AsignaReal(this->*(r->valor), this->*(r->estado), v, r->minimo, r->maximo, r->defecto);
  }
  else if (p == "Hueco") AsignaCadena(hueco, colorHueco, v, "Otro");
  else if (p == "Tipo lama") AsignaCadena(tipoLama, colorTipoLama, v, "Ninguno");
}

// Replaces the whole capacity list and drops empty entries, so {"a", "", "b"} leaves two. Any
// other list name is ignored.
void Ventana::PonLista(const std::string& p, const ListaCadenas& lista) {
  if (p != "Capacidad") return;
  lCapacidades.clear();
  for (const auto& e : lista)
    if (!e.empty()) lCapacidades.push_back(e);
}

// Lets a caller set the state of the two slat values that CompruebaLamas judges together; other
// names do nothing.
void Ventana::AsignaColorLama(const std::string& p, int estado) {
  if (p == "Transmisividad lama") colorTransmisividadLama = estado;
  else if (p == "Reflectividad lama") colorReflectividadLama = estado;
}

// ---------------------------------------------------------------- copies

void Ventana::Copia(ObjetoBase* o) {
  // A null source leaves the window as it is. The name is in neither table, so the copy keeps its
  // own.
  if (!o) return;
  for (const Real& r : kReales) {
    // The field's type selects the float overload, so the number is copied in full and not through
    // its two-decimal text. The source is reached only by property names and need not be a
    // Ventana.
    o->DamePropiedad(r.clave, this->*(r.valor));
    if (r.marcaCopia) this->*(r.estado) = kCopiado;
  }
  for (const Texto& t : kTextos) {
    o->DamePropiedad(t.clave, this->*(t.valor));
    this->*(t.estado) = kCopiado;
  }
}

namespace {

// Value and state word travel together, so restoring a number also restores how it was marked.
void guarda(Ventana::Copiado& copia, float valor, int estado) { copia = {valor, estado}; }
void restaura(const Ventana::Copiado& copia, float& valor, int& estado) {
  valor = copia.valor;
  estado = copia.estado;
}

}  // namespace

// Both directions walk the same pairs, so the copy and its restore cannot drift apart.
#define VENTANA_PARES_COPIA(F)                                                          \
  F(XOld, X, colorX)                                                                    \
  F(YOld, Y, colorY)                                                                    \
  F(retranqueoOld, retranqueo, colorRetranqueo)                                         \
  F(alturaOld, altura, colorAltura)                                                     \
  F(anchuraOld, anchura, colorAnchura)                                                  \
  F(transmisividadOld, transmisividad, colorTransmisividad)                             \
  F(transmisividadInviernoOld, transmisividadInvierno, colorTransmisividadInvierno)     \
  F(transmisividadVeranoOld, transmisividadVerano, colorTransmisividadVerano)           \
  F(conductanciaOld, conductancia, colorConductancia)                                   \
  F(conductanciaInviernoOld, conductanciaInvierno, colorConductanciaInvierno)           \
  F(conductanciaVeranoOld, conductanciaVerano, colorConductanciaVerano)                 \
  F(longLDOld, longLD, colorLD)                                                         \
  F(longLAOld, longLA, colorLA)                                                         \
  F(longLBOld, longLB, colorLB)                                                         \
  F(longLHOld, longLH, colorLH)                                                         \
  F(longODOld, longOD, colorOD)                                                         \
  F(longOAOld, longOA, colorOA)                                                         \
  F(longOBOld, longOB, colorOB)                                                         \
  F(longOWOld, longOW, colorOW)                                                         \
  F(longRDOld, longRD, colorRD)                                                         \
  F(longRAOld, longRA, colorRA)                                                         \
  F(longRBOld, longRB, colorRB)                                                         \
  F(longRHOld, longRH, colorRH)                                                         \
  F(anguloOld, angulo, colorAngulo)

// Keeps one level of undo: a second call overwrites the first copy. The macro expands to one
// guarda call per pair.
void Ventana::GuardaCopia() {
#define GUARDA(copia, valor, estado) guarda(copia, valor, estado);
  VENTANA_PARES_COPIA(GUARDA)
#undef GUARDA
  persianaOld = persiana;
  colorPersianaOld = colorPersiana;
  // The strings are saved by hand because a Copiado holds a float; a new text field has to be
  // added here and in RestauraCopia.
  huecoOld = hueco;
  colorHuecoOld = colorHueco;
}

// Needs an earlier GuardaCopia. The saved values are read and not consumed, so the same copy can
// be restored more than once.
void Ventana::RestauraCopia() {
#define RESTAURA(copia, valor, estado) restaura(copia, valor, estado);
  VENTANA_PARES_COPIA(RESTAURA)
#undef RESTAURA
  persiana = persianaOld;
  colorPersiana = colorPersianaOld;
  hueco = huecoOld;
  colorHueco = colorHuecoOld;
}

#undef VENTANA_PARES_COPIA

// ---------------------------------------------------------------- checks

bool Ventana::CompruebaLamas() {
  // The sum must stay strictly below one: 0.1 + 0.1 passes, 0.5 + 0.5 does not. On failure both
  // values are marked as rejected, since the sum does not tell which one is wrong. Passing does
  // not reset earlier marks or conErrores.
  if (transmisividadLama + reflectividadLama < 1.0f) return true;
  colorTransmisividadLama = estadovalor::kRechazado;
  colorReflectividadLama = estadovalor::kRechazado;
  conErrores = true;
  return false;
}

// Only "Hueco" has an object behind it. The window keeps ownership, so the pointer must not be
// deleted or kept beyond the window's life.
Coordenadas* Ventana::DameObjetoPropiedad(const std::string& p) {
  return p == "Hueco" ? coordenadas.get() : nullptr;
}

// Flags the opening type as in use; a window whose opening is not found marks nothing.
void Ventana::MarcaReferencias() {
  if (ObjetoBase* h = DameHueco()) h->PonPropiedad("Utilizado", true);
}

// No opening at all, by "Ninguno" or an empty name, counts as valid. Otherwise the opening must be
// in its catalogue and the glazing it names must be in the glazing catalogue; the frame is not
// examined. A missing glazing catalogue gives false.
bool Ventana::TieneHuecoValido() {
  if (hueco == "Ninguno" || hueco.empty()) return true;
  ObjetoBase* h = DameHueco();
  if (!h) return false;
  Contenedor* acristalamientos = DameListaAcristalamientos();
  return acristalamientos && acristalamientos->BuscaPorNombre2(textoDe(h, "Acristalamiento")) != nullptr;
}

// Evaluates the window afresh at the time of the call and logs the outcome under the window type;
// the error text starts with the window's name so the user can find it.
void Ventana::AnotaComprobacion() {
  FicheroLog* log = FicheroLog::DameInstancia();
  if (TieneHuecoValido()) {
    log->PonEstado(kTipo, "bien");
  } else {
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, nombre + " ventana mal definida");
  }
}

// ---------------------------------------------------------------- report rows

void Ventana::ImprimeElementoPDF(ListaCadenas& celdas) {
  // Without its opening type the window is already logged as badly defined; its glazing
  // and frame cells stay empty.
  ObjetoBase* h = DameHueco();
  // Six cells are pushed in a fixed order whatever is found, because a skipped cell would shift
  // the later columns.
  celdas.push_back(nombre);
  celdas.push_back(textoDe(h, "Acristalamiento"));
  celdas.push_back(textoDe(h, "Marco"));
  // The name shown is that of the object two levels up, the parent's parent; a window without a
  // parent passes nullptr.
  celdas.push_back(textoDe(padre ? padre->DamePadre() : nullptr, "Nombre"));
  celdas.push_back(dosDecimales(static_cast<float>(coordenadas->DameArea())));
  celdas.push_back(coordenadas->DameOrientacion());
}

// One row of five cells: name, setback, then the overhang, right fin and left fin values, with
// right before left. Column headings must follow this order.
void Ventana::ListaDatos(ListaCadenas& lista) {
  lista.push_back(nombre);
  for (float v : {retranqueo, longOD, longRD, longLD}) lista.push_back(dosDecimales(v));
}

void Ventana::ListaDatosLamas(ListaCadenas& lista) {
  // A window without slats adds no row at all; one with slats adds seven cells, so the list grows
  // by whole rows of seven.
  if (tipoLama == "Ninguno") return;
  lista.push_back(nombre);
  lista.push_back(tipoLama);
  for (float v : {anchoLama, distanciaLama, anguloLama, transmisividadLama, reflectividadLama})
    lista.push_back(dosDecimales(v));
}
