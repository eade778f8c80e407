/*
 * Holds one opening, a glazing plus a frame, and carries it between description files, exports,
 * the project database and the reports. Glazing and frame are kept as names and looked up again at
 * each use, either in the lists of the opening's own kind or in catalogues assigned from outside.
 * Reading ends by making sure the own lists hold the named elements, because the U and solar
 * factor calculation searches only there. Next to most values goes a state word that readers and
 * setters update and DameColor hands out. The utilizado flag decides whether the definition check,
 * the PD2 export and the report rows do anything; the description, XML and SQL writers ignore it.
 */
#include "library/Hueco.h"

#include <ostream>
#include <pugixml.hpp>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Version.h"
#include "library/FormatoLibreria.h"
#include "library/TablaInforme.h"
#include "library/bdAcristalamientos.h"
#include "library/bdMarcos.h"

namespace {

// Each output has its own number format. For 0.85, f6 gives 0.850000 and sql5 gives 0.85000; g14
// pads to 14 characters and keeps 7 significant digits, which hides the float's rounding tail.
// fijo follows the regional settings and is meant for text shown to people.
std::string fijo(float v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }
std::string f6(float v) { return numeroc::formato("%f", static_cast<double>(v)); }
std::string g14(float v) { return numeroc::formato("%14.7g", static_cast<double>(v)); }
std::string sql5(float v) { return numeroc::formato("%.5f", static_cast<double>(v)); }
std::string comillas(const std::string& t) { return formatolibreria::entreComillas(t); }

// A glazing or frame name that names nothing.
bool sinNombre(const std::string& n) { return n.empty() || n == "Ninguno"; }

// Reader and writer share this test, so the additional capacities are read in just those editions
// that also write them.
bool edicionConCapacidades() {
  const unsigned char v = Version::DameInstancia()->DameVersion();
  return v == Version::CapacidadesAdicionales || v == Version::Preprocesador;
}

}  // namespace

Hueco::Hueco(std::string nombre) : ObjetoBase(std::move(nombre)) {
  tipo = kTipo;
  deLibreria = false;
  utilizado = false;
}

Hueco::~Hueco() = default;

// ---- Catalogues.

int Hueco::TipoLista() const {
  // An opening with no parent, or whose parent is not a library list, gives -1. Callers must test
  // for a negative before narrowing to std::uint8_t, where -1 would turn into kind 255.
  const auto* lista = dynamic_cast<const bdLibreria*>(padre);
  return lista ? lista->DameTipoLista() : -1;
}

// Registrada only looks the list up, so a query never creates a catalogue; null means no kind or
// no list yet.
Contenedor* Hueco::AcristalamientosPropios() const {
  const int t = TipoLista();
  return t < 0 ? nullptr : bdAcristalamientos::Registrada(static_cast<std::uint8_t>(t));
}

Contenedor* Hueco::MarcosPropios() const {
  const int t = TipoLista();
  return t < 0 ? nullptr : bdMarcos::Registrada(static_cast<std::uint8_t>(t));
}

// The assigned catalogue is not owned and may have been released meanwhile, so EstaViva is asked
// before the pointer is handed out. A dead one is forgotten and the own list takes its place.
Contenedor* Hueco::CatalogoAcristalamientos() {
  if (catalogoAcristalamientos && bdLibreria::EstaViva(catalogoAcristalamientos)) return catalogoAcristalamientos;
  catalogoAcristalamientos = nullptr;
  return AcristalamientosPropios();
}

Contenedor* Hueco::CatalogoMarcos() {
  if (catalogoMarcos && bdLibreria::EstaViva(catalogoMarcos)) return catalogoMarcos;
  catalogoMarcos = nullptr;
  return MarcosPropios();
}

// A null catalogue gives null, so callers can pass the result of the catalogue getters straight
// in.
ObjetoBase* Hueco::Busca(Contenedor* catalogo, const std::string& n) {
  return formatolibreria::elementoNombrado(catalogo, n);
}

// Pairs the file keyword with the name that was not found. Only the own lists count: a name held
// just by an assigned catalogue is still reported. "Otro", "Ninguno" and an empty name are not
// reported.
std::vector<std::pair<std::string, std::string>> Hueco::ElementosNoEncontrados() const {
  std::vector<std::pair<std::string, std::string>> faltan;
  if (!sinNombre(acristalamiento) && acristalamiento != "Otro" && !Busca(AcristalamientosPropios(), acristalamiento))
    faltan.emplace_back("GLASS-TYPE", acristalamiento);
  if (!sinNombre(marco) && marco != "Otro" && !Busca(MarcosPropios(), marco)) faltan.emplace_back("NAME-FRAME", marco);
  return faltan;
}

// Frames come first, as in CompletaAcristalamientoYMarco. Both parameters have the same type, so
// the compiler would accept them swapped.
void Hueco::PonCatalogosHueco(Contenedor* marcos, Contenedor* acristalamientos) {
  catalogoMarcos = marcos;
  catalogoAcristalamientos = acristalamientos;
}

bool Hueco::UsaElementoLibreria(const std::string& n) { return n == acristalamiento || n == marco; }

// Makes the own lists hold the two named elements. A name already there is left alone; one found
// only in the assigned catalogue gets a new element with the source's values copied in; "Otro" is
// created even without a source.
void Hueco::CompletaAcristalamientoYMarco(const std::string& nombreMarco, const std::string& nombreAcristalamiento) {
  const int t = TipoLista();
  if (t < 0) return;
  const auto k = static_cast<std::uint8_t>(t);
  // "Ninguno" and an empty name name nothing, and a name that no catalogue holds is left
  // missing: no element is made up for them ("Otro" is the opening's own).
  if (!sinNombre(nombreAcristalamiento)) {
    Contenedor* propios = bdAcristalamientos::DameLista(k);
    // The source is looked up before the new element exists. With no assigned catalogue the search
    // runs in the own list, where afterwards it would find the new, still unfilled element.
    ObjetoBase* fuente = Busca(CatalogoAcristalamientos(), nombreAcristalamiento);
    if (propios && !Busca(propios, nombreAcristalamiento) && (fuente || nombreAcristalamiento == "Otro")) {
      // CreaHijoConNombre returns the name the child really got, so the element is searched by
      // that and not by the name asked for.
      const std::string nuevo = propios->CreaHijoConNombre(nombreAcristalamiento, 10, false);
      ObjetoBase* creado = Busca(propios, nuevo);
      if (creado && fuente && fuente != creado) creado->Copia(fuente);
    }
  }
  if (!sinNombre(nombreMarco)) {
    Contenedor* propios = bdMarcos::DameLista(k);
    ObjetoBase* fuente = Busca(CatalogoMarcos(), nombreMarco);
    if (propios && !Busca(propios, nombreMarco) && (fuente || nombreMarco == "Otro")) {
      const std::string nuevo = propios->CreaHijoConNombre(nombreMarco, 11, false);
      ObjetoBase* creado = Busca(propios, nuevo);
      if (creado && fuente && fuente != creado) creado->Copia(fuente);
    }
  }
}

// ---- Properties.

void Hueco::DamePropiedad(const std::string& p, std::string& v) {
  // An unknown property leaves v as it was, here and in the overloads below. Numbers leave as text
  // with two decimals, so 0.856 loses its last digit; use the float overload for calculating or
  // copying.
  if (p == "Nombre") v = nombre;
  else if (p == "Grupo") v = grupo;
  else if (p == "Brimsel") v = nombreBrimsel;
  else if (p == "Grupo Acristalamiento") v = gVidrios;
  else if (p == "Acristalamiento") v = acristalamiento;
  else if (p == "Factor solar") v = fijo(factorSolar, 2);
  else if (p == "ConductanciaA") v = fijo(conductanciaA, 2);
  else if (p == "Grupo Marco") v = gMarcos;
  else if (p == "Marco") v = marco;
  else if (p == "Absortividad") v = fijo(absortividad, 2);
  else if (p == "ConductanciaM") v = fijo(conductanciaM, 2);
  else if (p == "Permeabilidad") v = fijo(permeabilidad, 2);
  else if (p == "Porcentaje") v = fijo(porcentaje, 2);
}

// The type of the caller's variable selects this overload, which gives the stored value unrounded.
void Hueco::DamePropiedad(const std::string& p, float& v) {
  if (p == "Factor solar") v = factorSolar;
  else if (p == "ConductanciaA") v = conductanciaA;
  else if (p == "Absortividad") v = absortividad;
  else if (p == "ConductanciaM") v = conductanciaM;
  else if (p == "Permeabilidad") v = permeabilidad;
  else if (p == "Porcentaje") v = porcentaje;
}

void Hueco::DamePropiedad(const std::string& p, bool& v) {
  if (p == "esPuerta") v = esPuerta;
}

// Gives the state word of a field, under the same property names as the text getter; "Brimsel" has
// none, and e then keeps its value.
void Hueco::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = estadoNombre;
  else if (p == "Grupo") e = estadoGrupo;
  else if (p == "Grupo Acristalamiento") e = estadoGVidrios;
  else if (p == "Acristalamiento") e = estadoAcristalamiento;
  else if (p == "Factor solar") e = estadoFactorSolar;
  else if (p == "ConductanciaA") e = estadoConductanciaA;
  else if (p == "Grupo Marco") e = estadoGMarcos;
  else if (p == "Marco") e = estadoMarco;
  else if (p == "Absortividad") e = estadoAbsortividad;
  else if (p == "ConductanciaM") e = estadoConductanciaM;
  else if (p == "Permeabilidad") e = estadoPermeabilidad;
  else if (p == "Porcentaje") e = estadoPorcentaje;
}

bool Hueco::NombreValido(const std::string& n) { return formatolibreria::nombreValido(n); }

// A well-formed name that another element of the list bears marks the state as typed but leaves
// nombre unchanged, so the state alone does not tell whether the name was taken.
void Hueco::PonNombre(const std::string& texto) { formatolibreria::renombra(*this, estadoNombre, texto); }

// The keywords passed with the numbers, such as SHADING-COEF, are those LeeBDL uses for the same
// fields, so a renamed key has to change in both places. Setting a glazing or frame stores its
// name only: no element is looked up and the opening's own figures are not refreshed.
void Hueco::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") PonNombre(v);
  else if (p == "Grupo") grupo = v;
  else if (p == "Nombre completo") AsignaCadena(nombreCompleto, estadoNombreCompleto, v, "Nombre defecto");
  else if (p == "Brimsel") nombreBrimsel = v;
  else if (p == "Grupo Acristalamiento") AsignaCadena(gVidrios, estadoGVidrios, v, "");
  else if (p == "Acristalamiento") AsignaCadena(acristalamiento, estadoAcristalamiento, v, "");
  else if (p == "Factor solar") AsignaDeclarado(factorSolar, estadoFactorSolar, v, "GAP", "SHADING-COEF", 0.85f);
  else if (p == "ConductanciaA")
    AsignaDeclarado(conductanciaA, estadoConductanciaA, v, "GAP", "GLASS-CONDUCTANCE", 5.6f);
  else if (p == "Grupo Marco") AsignaCadena(gMarcos, estadoGMarcos, v, "Otro");
  else if (p == "Marco") AsignaCadena(marco, estadoMarco, v, "Otro");
  else if (p == "Absortividad") AsignaDeclarado(absortividad, estadoAbsortividad, v, "GAP", "FRAME-ABS", 0.9f);
  else if (p == "ConductanciaM") AsignaDeclarado(conductanciaM, estadoConductanciaM, v, "GAP", "FRAME-CONDUCT", 0.6f);
  else if (p == "Permeabilidad") AsignaDeclarado(permeabilidad, estadoPermeabilidad, v, "GAP", "INF-COEF", 50.0f);
  else if (p == "Porcentaje") AsignaDeclarado(porcentaje, estadoPorcentaje, v, "GAP", "PORCENTAGE", 10.0f);
}

// "Utilizado" does more than set a flag. It points both catalogues back at the own lists, dropping
// any assigned ones, and passes v on to the glazing and the frame. As false is passed on as well,
// the last call decides for an element that several openings share.
void Hueco::PonPropiedad(const std::string& p, bool v) {
  if (p == "esPuerta") {
    esPuerta = v;
  } else if (p == "Utilizado") {
    utilizado = v;
    catalogoMarcos = MarcosPropios();
    catalogoAcristalamientos = AcristalamientosPropios();
    if (ObjetoBase* m = Busca(catalogoMarcos, marco)) m->PonPropiedad("Utilizado", v);
    if (ObjetoBase* a = Busca(catalogoAcristalamientos, acristalamiento)) a->PonPropiedad("Utilizado", v);
  }
}

// ---- Reader.

void Hueco::LeeBDL(LeerBDL& l) {
  // The name was given on construction; here only its state changes to read.
  estadoNombre = estadovalor::kLeido;
  int e = 0;
  // A local text is used so that a full name from before does not survive a file without NAME; the
  // short name then stands in for it.
  std::string completo;
  LeeCadena(&l, "NAME ", completo, estadoNombreCompleto);
  nombreCompleto = completo.empty() ? nombre : completo;
  LeeCadena(&l, "GROUP ", grupo, estadoGrupo);
  // Empty groups become "Otro", but an empty glazing or frame name stays empty, so that sinNombre
  // can still tell that nothing was named.
  if (grupo.empty()) grupo = "Otro";
  LeeCadena(&l, "GROUP-GLASS ", gVidrios, estadoGVidrios);
  if (gVidrios.empty()) gVidrios = "Otro";
  LeeCadena(&l, "GLASS-TYPE ", acristalamiento, estadoAcristalamiento);
  LeeReal(&l, "SHADING-COEF ", factorSolar, estadoFactorSolar);
  LeeReal(&l, "GLASS-CONDUCTANCE ", conductanciaA, estadoConductanciaA);
  LeeCadena(&l, "GROUP-FRAME ", gMarcos, estadoGMarcos);
  if (gMarcos.empty()) gMarcos = "Otro";
  LeeCadena(&l, "NAME-FRAME ", marco, estadoMarco);
  LeeReal(&l, "FRAME-CONDUCT ", conductanciaM, estadoConductanciaM);
  LeeReal(&l, "FRAME-ABS ", absortividad, estadoAbsortividad);
  LeeCadena(&l, "NAME_BRIMSEL ", nombreBrimsel, e);
  LeeReal(&l, "PORCENTAGE ", porcentaje, estadoPorcentaje);
  LeeReal(&l, "INF-COEF ", permeabilidad, estadoPermeabilidad);
  std::string t;
  LeeCadena(&l, "LIBRARY ", t, e);
  // LIBRARY can only switch the flag on, whereas UTIL and ISDOOR set theirs either way, so a
  // missing key there means false.
  if (t == "YES") deLibreria = true;
  // t is shared by three keys and emptied between them, so that a YES read for one cannot pass for
  // the next when its key is absent.
  t.clear();
  LeeCadena(&l, "UTIL ", t, e);
  utilizado = (t == "YES");
  t.clear();
  LeeCadena(&l, "ISDOOR ", t, e);
  esPuerta = (t == "YES");
  // Both editions that write the capacities read them back.
  if (edicionConCapacidades()) LeeListaCadenas(&l, "CAPACIDADES-ADICIONALES ", capacidades, estadoCapacidades);
  // Has to come last, as it needs both names read above. The frames and glazings of the same file
  // should be in their lists by now, or an "Otro" would be created ahead of the file's own.
  CompletaAcristalamientoYMarco(marco, acristalamiento);
}

void Hueco::LeeLibreria(LeerBDL&) {}

// ---- Writers.

void Hueco::CompruebaDefinicion() {
  // Looks only at whether a used opening names a frame and a glazing; whether those names exist is
  // the business of ElementosNoEncontrados. Both tests run, so an opening lacking both gets two
  // log lines.
  if (!utilizado) return;
  FicheroLog* log = FicheroLog::DameInstancia();
  bool bien = true;
  if (sinNombre(marco)) {
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, nombre + ": no tiene definido el marco.");
    bien = false;
  }
  if (sinNombre(acristalamiento)) {
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, nombre + ": no tiene definido el acristalamiento.");
    bien = false;
  }
  // The log keeps an earlier opening's "mal" for the rest of the check.
  if (bien) log->PonEstado(kTipo, "bien");
}

// Writing also runs the definition check, so it can add errors to the log, though the opening is
// written whatever the outcome. Solar factor, absorptance and the two conductances are not
// written: the file carries the glazing and frame by name.
void Hueco::EscribeBDL(std::ostream& s) {
  CompruebaDefinicion();
  s << comillas(nombre) << " = GAP\n";
  s << "     NAME          = " << comillas(nombreCompleto) << '\n';
  s << "     GROUP          = " << comillas(grupo) << '\n';
  s << "     GROUP-GLASS         = " << comillas(gVidrios) << '\n';
  s << "     GLASS-TYPE          = " << comillas(acristalamiento) << '\n';
  s << "     GROUP-FRAME       = " << comillas(gMarcos) << '\n';
  s << "     NAME-FRAME        = " << comillas(marco) << '\n';
  s << "     PORCENTAGE        = " << f6(porcentaje) << '\n';
  s << "     INF-COEF          = " << f6(permeabilidad) << '\n';
  s << "     NAME_BRIMSEL      = " << comillas(nombreBrimsel) << '\n';
  s << "     LIBRARY           =  " << formatolibreria::siNo(deLibreria) << '\n';
  s << "     UTIL              =  " << formatolibreria::siNo(utilizado) << '\n';
  s << "     ISDOOR            = " << formatolibreria::siNo(esPuerta) << '\n';
  if (edicionConCapacidades()) {
    // "Ninguna" is filtered out before anything is written, because the separator depends on the
    // position: the last entry closes the parenthesis. Filtering inside the loop would leave the
    // list open when "Ninguna" came last. An empty list writes no key at all.
    ListaCadenas escritas;
    for (const std::string& c : capacidades)
      if (c != "Ninguna") escritas.push_back(c);
    if (!escritas.empty()) {
      s << "                   CAPACIDADES-ADICIONALES = ( ";
      for (size_t i = 0; i < escritas.size(); ++i) {
        s << ' ' << comillas(escritas[i]);
        s << (i + 1 < escritas.size() ? "," : " )\n");
      }
    }
  }
  s << "    ..\n";
}

void Hueco::EscribeBDLLibreria(std::ostream& salida) { EscribeBDL(salida); }

// A window exports its glazing and nothing of its frame; a door goes on to the frame part below.
void Hueco::EscribePD2Libreria(std::ostream& s) {
  if (!utilizado) return;
  if (!esPuerta) {
    if (ObjetoBase* a = Busca(CatalogoAcristalamientos(), acristalamiento)) {
      a->EscribePD2Libreria(s);
    } else {
      // The window would name a glazing that the export does not hold.
      FicheroLog* log = FicheroLog::DameInstancia();
      log->PonEstado(kTipo, "mal");
      log->AnadeError(kTipo, nombre + ": no se encuentra el acristalamiento " + acristalamiento + ".");
    }
    return;
  }
  // A door becomes a U-value construction that bears the frame's name and takes its conductance
  // and absorptance from the frame in the list of kind 3, not from this opening's own fields. With
  // no such frame nothing is written.
  ObjetoBase* m = Busca(bdMarcos::DameLista(3), marco);
  if (!m) return;
  float u = 0, alfa = 0;
  m->DamePropiedad("frameConduct", u);
  m->DamePropiedad("frameAbs", alfa);
  s << "    " << comillas(m->DameNombre()) << " =  CONSTRUCTION\n";
  s << "    TYPE   = U-VALUE  \n";
  s << "      C-C-U = " << g14(u) << '\n';
  s << "      ABSORPTANCE     = " << g14(alfa) << '\n';
  s << "    ..\n";
}

void Hueco::EscribeXML(pugi::xml_node& nodo) {
  // pugixml copies the text it is given, so the temporaries made by fijo may end with the call.
  // The node is a light handle, and passing it by value still adds to the same document.
  auto texto = [](pugi::xml_node padreXml, const char* etiqueta, const std::string& valor) {
    padreXml.append_child(etiqueta).text().set(valor.c_str());
  };
  pugi::xml_node h = nodo.append_child("Gap");
  h.append_attribute("name").set_value(nombre.c_str());
  texto(h, "groupGlass", gVidrios);
  texto(h, "glassType", acristalamiento);
  // Figures are rounded to two decimals here, so the XML does not carry the stored precision.
  texto(h, "shadingCoef", fijo(factorSolar, 2));
  texto(h, "glassConductance", fijo(conductanciaA, 2));
  texto(h, "groupFrame", gMarcos);
  texto(h, "nameFrame", marco);
  texto(h, "frameConduct", fijo(conductanciaM, 2));
  texto(h, "frameAbs", fijo(absortividad, 2));
  texto(h, "porcentage", fijo(porcentaje, 2));
  texto(h, "infCoef", fijo(permeabilidad, 2));
  texto(h, "library", formatolibreria::siNo(deLibreria));
  texto(h, "door", formatolibreria::siNo(esPuerta));
  texto(h, "util", formatolibreria::siNo(utilizado));
  texto(h, "group", grupo);
  texto(h, "nameBrimsel", nombreBrimsel);
  h.append_child("image").append_attribute("name").set_value("picture.jpg");
}

// True only when the glazing is found in the list of kind 3 and says it cannot be changed. With no
// list, or no such glazing in it, the answer is false.
bool Hueco::VidrioNoModificable() {
  // Looked up without creating the program's list when nothing made it yet.
  bdAcristalamientos* programa = bdAcristalamientos::Registrada(3);
  if (!programa) return false;
  // By full name; openings of a library file name their glazing by its name.
  ObjetoBase* a = programa->BuscaPorNombre2(acristalamiento);
  if (!a) a = programa->BuscaPorNombre(acristalamiento);
  // The search can return the list itself when it bears the name, and a list is not a glazing.
  if (!a || a == programa) return false;
  // Starts as true so that an element that does not answer this property counts as changeable.
  bool puedeCambiar = true;
  a->DamePropiedad("puedeCambiar", puedeCambiar);
  return !puedeCambiar;
}

// ---- Reports.

bool Hueco::CalculaTransmitancias(float& u, float& factor) {
  // Both elements must be in the own lists; otherwise u and factor are left untouched and the
  // caller gets false. The figures come from those elements, not from the opening's own copies of
  // them.
  ObjetoBase* a = Busca(AcristalamientosPropios(), acristalamiento);
  ObjetoBase* m = Busca(MarcosPropios(), marco);
  if (!a || !m) return false;
  float ug = 0, g = 0, uf = 0, alfa = 0;
  a->DamePropiedad("Conductancia", ug);
  a->DamePropiedad("Factor solar", g);
  m->DamePropiedad("frameConduct", uf);
  m->DamePropiedad("frameAbs", alfa);
  // porcentaje is the frame's share in percent, so p runs from 0 to 1 for 0 to 100. With 10 %, a
  // glazing of 5.6 and 0.85 and a frame of 0.6 and absorptance 0.9, U is 0.9 · 5.6 + 0.1 · 0.6 =
  // 5.10 and the factor 0.765 + 0.1 · 0.04 · 0.6 · 0.9 = 0.767.
  const long double p = 0.01L * porcentaje;
  u = static_cast<float>((1 - p) * ug + p * uf);
  factor = static_cast<float>((1 - p) * g + p * 0.04L * uf * alfa);
  return true;
}

// Desde gives null for a document that is not such a table, and then nothing is printed.
void Hueco::ImprimePropiedadesPDF(DocumentoPDF& documento) {
  if (TablaInforme* t = TablaInforme::Desde(documento)) ImprimePropiedadesPDF(*t);
}

void Hueco::ImprimePropiedadesPDF(TablaInforme& tabla) {
  if (!utilizado) return;
  // Under the regional language the block is shorter: permeability, solar factor and justification
  // are left out, and the percentage gets another label for the same value.
  const bool regional = Idioma::DameInstancia()->DameIdioma() == Idioma::Regional;
  const bool certificacion = Version::DameInstancia()->DameVersion() == Version::Brimsel;
  float u = 0, factor = 0;
  const bool calculado = CalculaTransmitancias(u, factor);
  if (!calculado) {
    // A figure computed without the glazing or the frame would look valid: none is printed.
    FicheroLog* log = FicheroLog::DameInstancia();
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, nombre + ": no se encuentran su acristalamiento o su marco; no se calcula U.");
  }
  const std::string textoU = calculado ? fijo(u, 2) : "--";
  const std::string textoF = calculado ? fijo(factor, 2) : "--";
  // Draws the rule above each row, so the block ends without one. The two widths are shares of the
  // table and add up to 1.
  auto fila = [&tabla](const std::string& etiqueta, const std::string& valor) {
    tabla.DibujaLineaHorizontal();
    tabla.EscribeFilaTabla({etiqueta, valor}, {"0.4", "0.6"}, {"Black-Izq", "Normal"});
  };
  fila("Nombre", nombre);
  fila("Acristalamiento", acristalamiento);
  fila("Marco", marco);
  fila(regional ? "% de Marco con respecto a Vano Total" : "% Hueco", fijo(porcentaje, 2));
  if (!regional) fila("Permeabilidad m³/hm² a 100Pa", fijo(permeabilidad, 2));
  fila("U (W/m²K)", textoU);
  if (!regional) fila("Factor solar", textoF);
  if (!regional && !certificacion) fila("Justificación", deLibreria ? "--" : "SI");
  tabla.BajaLinea();
}

// Appends six cells in a fixed order, or none for an unused opening. An empty result is how a
// caller sees that there is no row; celdas is not cleared here.
void Hueco::ImprimeElementoPDF(ListaCadenas& celdas) {
  if (!utilizado) return;
  celdas.push_back(nombre);
  celdas.push_back(acristalamiento);
  celdas.push_back(marco);
  celdas.push_back(fijo(porcentaje, 2));
  celdas.push_back(fijo(permeabilidad, 2));
  celdas.push_back(deLibreria ? "--" : "SI");
}

void Hueco::DameFilaAcristalamiento(ListaCadenas& celdas) {
  if (!utilizado) return;
  // Besides being searched, the list of kind 3 stays as the assigned catalogue, so later calls to
  // CatalogoAcristalamientos return it while it lives.
  catalogoAcristalamientos = bdAcristalamientos::DameLista(3);
  ObjetoBase* a = Busca(catalogoAcristalamientos, acristalamiento);
  if (!a) return;
  const size_t antes = celdas.size();
  a->ImprimeElementoPDF(celdas);
  // The opening's name goes second in the glazing's row: if 4 cells were there before, the
  // glazing's first cell is at index 4 and the name enters at 5. The size test is needed because
  // the glazing may add no cells, and position 5 would then lie beyond the end.
  if (celdas.size() > antes) celdas.insert(celdas.begin() + static_cast<std::ptrdiff_t>(antes + 1), nombre);
}

// Works as DameFilaAcristalamiento does, with the frame: the list of kind 3 becomes the assigned
// one and the opening's name goes in after the row's first cell.
void Hueco::DameFilaMarco(ListaCadenas& celdas) {
  if (!utilizado) return;
  catalogoMarcos = bdMarcos::DameLista(3);
  ObjetoBase* m = Busca(catalogoMarcos, marco);
  if (!m) return;
  const size_t antes = celdas.size();
  m->ImprimeElementoPDF(celdas);
  if (celdas.size() > antes) celdas.insert(celdas.begin() + static_cast<std::ptrdiff_t>(antes + 1), nombre);
}

// ---- Copy and database.

void Hueco::Copia(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  // Values travel at full precision, through the number getters.
  origen->DamePropiedad("Grupo", grupo);
  // Glazing and frame travel as names; no element is created in this opening's lists. A property
  // the source does not know leaves the present value. Name, full name, use mark, capacities and
  // state words are not copied.
  origen->DamePropiedad("Acristalamiento", acristalamiento);
  origen->DamePropiedad("Grupo Acristalamiento", gVidrios);
  origen->DamePropiedad("Factor solar", factorSolar);
  origen->DamePropiedad("ConductanciaA", conductanciaA);
  origen->DamePropiedad("Grupo Marco", gMarcos);
  origen->DamePropiedad("Marco", marco);
  origen->DamePropiedad("Absortividad", absortividad);
  origen->DamePropiedad("ConductanciaM", conductanciaM);
  origen->DamePropiedad("Porcentaje", porcentaje);
  origen->DamePropiedad("Permeabilidad", permeabilidad);
  origen->DamePropiedad("Brimsel", nombreBrimsel);
  origen->DamePropiedad("esPuerta", esPuerta);
  // A library source turns the mark on, but a source that is not from the library does not turn it
  // off.
  if (origen->EsDeLibreria()) deLibreria = true;
}

// The values are matched to the question marks by position, so a new column has to be added at the
// same place in the column list and in the values, with one more mark. A door is stored as -1 and
// a window as 0.
std::int64_t Hueco::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  bd.ejecuta(
      "INSERT INTO Hueco (gVidrios, acristalamiento, factorSolar, factorSolarVerano, conductanciaA, gMarcos, "
      "marco, conductanciaM, absortividad, porcentaje, permeabilidad, esPuerta, idPadre, nombre) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {gVidrios, acristalamiento, sql5(factorSolar), sql5(factorSolarVerano), sql5(conductanciaA), gMarcos, marco,
       sql5(conductanciaM), sql5(absortividad), sql5(porcentaje), sql5(permeabilidad), esPuerta ? "-1" : "0",
       std::to_string(idPadre), nombre});
  // Must follow the insert directly, since another insert on the same connection would change the
  // last id.
  return bd.ultimoId();
}
