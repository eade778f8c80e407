// The controller's element editors: the accepts of the equipment, terminal-unit and
// hot-water demand panels, the deletions of the project tree's menu, the imports of
// library elements and the equipment type names. The window hands over its controls'
// texts; everything here works on the catalogues.
#include <span>
#include <utility>

#include "platform/Mensajes.h"
#include "systems/Catalogos.h"
#include "systems/UnidadesTerminales.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"
#include "systems/equipment/EQ_Acumulador_AC.h"
#include "systems/equipment/Equipos.h"
#include "systems/factors/FactCorreccion.h"
#include "systems/vistaGeneral.h"

namespace {

// Chooses both the project catalogue an accept works on (Catalogo) and the name rules a rename
// must pass (PermiteRenombrar). A new family needs a case in each of those switches.
enum class Familia { Equipo, Unidad, Demanda };

// One property written from one control; the display fills the control from the key
// it shows (the same unless told).
struct Valor {
  // Key handed to PonPropiedad when the control's text is stored.
  const char* clave;
  const char* control;
  // Null means the display reads the same key that is written. It is used just to decide whether
  // the user changed the field; the write itself goes to clave.
  const char* mostrada = nullptr;
};

// Everything that tells one panel's accept from another's, so that Acepta can serve them all. The
// spans and pointers own nothing: they point at the constant tables and literals of this file,
// which last as long as the program.
struct Aceptacion {
  Familia familia;
  // Type number given to the catalogue when the element is created. Acepta and PermiteRenombrar
  // also test it, for the radio groups of type 75 and for the storage tank's second use check.
  int tipo;
  // Taken when a new element is accepted with an empty name box; an edit does not read it.
  const char* nombrePorDefecto;
  const char* controlNombre;
  std::span<const char* const> factores;  // controls that must name a factor
  std::span<const Valor> valores;
  const char* mensajeEnUso;  // equipment only
};

constexpr const char* kUsada = "no puede modificar el nombre. Pertenece a un sistema";

// Controls that Acepta wants filled before it touches the catalogue. One empty text among them
// refuses the whole accept, so a factor that may stay empty must be left out of such a list, even
// though its value is still written from the table below.
constexpr const char* kFactoresCaldera[] = {"Cal_cap_T", "Cal_ren_T", "Cal_ren_FCP_Potencia", "Cal_ren_FCP_Tiempo"};
// Each row pairs a property with the control it is read from. The factor rows store the control's
// text, which is the name of a correction factor, so they are written in the same way as the
// numbers.
constexpr Valor kCaldera[] = {{"capNom", "Cal_capNom"},
                              {"renNom", "Cal_renNom"},
                              {"tipoEnergia", "TipoEnergia_Cal"},
                              {"ren_T", "Cal_ren_T"},
                              {"cap_T", "Cal_cap_T"},
                              {"ren_FCP_Potencia", "Cal_ren_FCP_Potencia"},
                              {"ren_FCP_Tiempo", "Cal_ren_FCP_Tiempo"},
                              {"multiplicador", "Cal_Multiplicador"}};

constexpr const char* kFactoresCalefaccion[] = {"Calf_con_FCP"};
constexpr Valor kCalefaccion[] = {{"capNom", "Calf_capNom"},
                                  {"conNom", "Calf_conNom"},
                                  {"dtTermostato", "Calf_dtTermostato"},
                                  {"con_FCP", "Calf_con_FCP"}};

// The capacity factor of the air-to-water heat pump may stay empty.
constexpr const char* kFactoresAireAgua[] = {"BDC_con_FCP", "BDC_con_T"};
constexpr Valor kAireAgua[] = {{"capNom", "BDC_capNom"}, {"conNom", "BDC_conNom"},
                               {"tImpulsionNom", "BDC_tImpulsionNom"}, {"cap_T", "BDC_cap_T"},
                               {"con_T", "BDC_con_T"}, {"con_FCP", "BDC_con_FCP"}};

constexpr const char* kFactoresAireAireBDC[] = {"AA_BDC_capTotRef_T", "AA_BDC_capSenRef_T", "AA_BDC_conRef_T",
                                                "AA_BDC_conRef_FCP",  "AA_BDC_capTotRef_FCP", "AA_BDC_capCal_T",
                                                "AA_BDC_conCal_T",    "AA_BDC_conCal_FCP"};
// The panel's thermostat band is not an equipment value.
constexpr Valor kAireAireBDC[] = {{"capTotRefNom", "AA_BDC_capTotRefNom"}, {"capSenRefNom", "AA_BDC_capSenRefNom"},
                                  {"conRefNom", "AA_BDC_conRefNom"},       {"capCalNom", "AA_BDC_capCalNom"},
                                  {"conCalNom", "AA_BDC_conCalNom"},       {"vImpulsionNom", "AA_BDC_vImpulsionNom"},
                                  {"vVentilacion", "AA_BDC_vVentilacion"}, {"capTotRef_T", "AA_BDC_capTotRef_T"},
                                  {"capTotRef_FCP", "AA_BDC_capTotRef_FCP"}, {"capSenRef_T", "AA_BDC_capSenRef_T"},
                                  {"capCal_T", "AA_BDC_capCal_T"},         {"conRef_T", "AA_BDC_conRef_T"},
                                  {"conRef_FCP", "AA_BDC_conRef_FCP"},     {"conCal_T", "AA_BDC_conCal_T"},
                                  {"conCal_FCP", "AA_BDC_conCal_FCP"}};

constexpr const char* kFactoresAireAireSF[] = {"capTotRef_T", "capSenRef_T", "conRef_T", "conRef_FCP", "capTotRef_FCP"};
constexpr Valor kAireAireSF[] = {{"capTotRefNom", "capTotRefNom"}, {"capSenRefNom", "capSenRefNom"},
                                 {"conRefNom", "conRefNom"},       {"vImpulsionNom", "vImpulsionNom"},
                                 {"dtTermostato", "dtTermostato"}, {"capTotRef_T", "capTotRef_T"},
                                 {"capTotRef_FCP", "capTotRef_FCP"}, {"capSenRef_T", "capSenRef_T"},
                                 {"conRef_T", "conRef_T"},         {"conRef_FCP", "conRef_FCP"}};

constexpr const char* kFactoresExterior[] = {"UniE_conRef_T", "UniE_conRef_FCP", "UniE_conCal_T", "UniE_conCal_FCP"};
constexpr Valor kExterior[] = {{"capTotRefNom", "UniE_capTotRefNom"}, {"capSenRefNom", "UniE_capSenRefNom"},
                               {"conRefNom", "UniE_conRefNom"},
                               {"capCalNom", "UniE_capCalNom"},       {"conCalNom", "UniE_conCalNom"},
                               {"conRef_T", "UniE_conRef_T"},         {"conRef_FCP", "UniE_conRef_FCP"},
                               {"conCal_T", "UniE_conCal_T"},         {"conCal_FCP", "UniE_conCal_FCP"},
                               {"capTotRef_T", "UniE_capTotRef_T"},   {"capTotRef_FCP", "UniE_capTotRef_FCP"},
                               {"capSenRef_T", "UniE_capSenRef_T"},   {"capCal_T", "UniE_capCal_T"}};

// "daCal" and "daRef" come from the radio groups, written apart.
constexpr Valor kRendimiento[] = {{"renCal", "Ren_renCal"},
                                  {"renRef", "Ren_renRef"},
                                  {"vVentilacion", "Ren_vVentilacion"},
                                  {"tipoEnergiaCal", "Ren_tipoEnergiaCalef"},
                                  {"tipoEnergiaRef", "Ren_tipoEnergiaRefr"}};

constexpr Valor kAcumulador[] = {{"volumen", "Acu_volumen"},
                                 {"UA", "Acu_UA"},
                                 {"tConsignaBaja", "Acu_tConsignaBaja"},
                                 {"tConsignaAlta", "Acu_tConsignaAlta"}};

constexpr Valor kUTAgua[] = {{"capNom", "capNom"}, {"dtTermostato", "DtNom"}, {"multiplicador", "UT_Ag_mult"}};
constexpr Valor kUTImpulsion[] = {{"vImpulsionNom", "UTimp_vImpulsionNom"}, {"multiplicador", "UTimp_mult"}};
constexpr Valor kUTInterior[] = {{"capTotRefNom", "UT_UI_capTotRefNom"}, {"capSenRefNom", "UT_UI_capSenRefNom"},
                                 {"capCalNom", "UT_UI_capCalNom"},       {"vImpulsionNom", "UT_UI_vImpulsionNom"},
                                 {"vVentilacion", "UT_UI_vVentilacion"}, {"dtTermostato", "UT_UI_dtTermostato"},
                                 {"multiplicador", "UT_UI_mult"}};
// The last row reads and writes under different keys: the text of "demACS_Tred" is compared with
// what "Tred" returns, and if it differs it is stored under "TredLibre".
constexpr Valor kDemanda[] = {{"conACSDiario", "demACS_conACSDiario"},
                              {"multiplicador", "demACS_multiplicador"},
                              {"TUso", "demACS_TUso"},
                              {"TredLibre", "demACS_Tred", "Tred"}};

// The fields are positional: family, type, default name, name control, required factors, values,
// message when in use. The two tables of a row must belong to the same panel, since their control
// names are looked up in the window as they stand.
constexpr Aceptacion kCalderaA{Familia::Equipo, 71, "EQ_Caldera", "Cal_Nombre", kFactoresCaldera, kCaldera, kUsada};
constexpr Aceptacion kCalefaccionA{Familia::Equipo, 76, "EQ_Calefaccion", "Calf_Nombre", kFactoresCalefaccion,
                                   kCalefaccion, kUsada};
constexpr Aceptacion kAireAguaA{Familia::Equipo, 73, "EQ_AireAgua_BDC", "BDC_Nombre", kFactoresAireAgua, kAireAgua,
                                kUsada};
constexpr Aceptacion kAireAireBDCA{Familia::Equipo, 72, "EQ_AireAire_BDC", "AA_BDC_Nombre", kFactoresAireAireBDC,
                                   kAireAireBDC, kUsada};
constexpr Aceptacion kAireAireSFA{Familia::Equipo, 74, "EQ_AireAire_SF", "NomAA", kFactoresAireAireSF, kAireAireSF,
                                  kUsada};
constexpr Aceptacion kExteriorA{Familia::Equipo, 78, "UnidadExterior", "UniE_Nombre", kFactoresExterior, kExterior,
                                "No puede modificar el nombre. Pertenece a un sistema"};
// The empty factor list lets this accept go ahead without the table check. Type 75 also makes
// Acepta read the two radio groups, which the values table does not contain.
constexpr Aceptacion kRendimientoA{Familia::Equipo, 75, "RendimientoCte", "Ren_Nombre", {}, kRendimiento, kUsada};
constexpr Aceptacion kAcumuladorA{Familia::Equipo, 77, "Acumulador", "Acu_Nombre", {}, kAcumulador, kUsada};
constexpr Aceptacion kUTAguaA{Familia::Unidad, 87, "UT_AguaCaliente", "NombreAguaCaliente", {}, kUTAgua, kUsada};
constexpr Aceptacion kUTImpulsionA{Familia::Unidad, 88, "UT_ImpulsionAire", "UTimp_Nombre", {}, kUTImpulsion, kUsada};
constexpr Aceptacion kUTInteriorA{Familia::Unidad, 89, "UT_UnidadInterior", "UT_UI_Nombre", {}, kUTInterior, kUsada};
constexpr Aceptacion kDemandaA{Familia::Demanda, 90, "DemandaACS", "demACS_Nombre", {}, kDemanda, kUsada};

// Gives the project's own catalogue and not the library's, so accepts change project elements
// alone. The null at the end is for a value outside the enumeration; Acepta uses the result
// without testing it.
Contenedor* Catalogo(Familia f) {
  switch (f) {
    case Familia::Equipo: return bdEquipos::DameInstancia(catalogos::kPrograma);
    case Familia::Unidad: return bdUnidadesTerminales::DameInstancia(catalogos::kPrograma);
    case Familia::Demanda: return bddemandaACS::DameInstancia(catalogos::kPrograma);
  }
  return nullptr;
}

// Equipment and terminal units keep their name a second time, set through their own method, and
// both copies have to change together. A demand matches neither cast and gets just the first
// assignment.
void Renombra(ObjetoBase* o, const std::string& nombre) {
  o->nombre = nombre;
  if (auto* e = dynamic_cast<Equipos*>(o)) e->PonNombreEquipo(nombre);
  if (auto* u = dynamic_cast<UnidadesTerminales*>(o)) u->PonNombreUnidad(nombre);
}

// An accept's caption without the menu's accelerator mark.
std::string SinAcelerador(std::string texto) {
  // Removes the first mark and no more: "&Caldera" becomes "Caldera", and "A&&B" becomes "A&B".
  // The import methods need this because they look the caption up as an element name in the
  // library.
  if (auto i = texto.find('&'); i != std::string::npos) texto.erase(i, 1);
  return texto;
}

}  // namespace

// ---------------------------------------------------------------- accepts

namespace {

// The name rules of a rename, checked before anything is written so that a refused
// accept leaves the element as it was. True when the rename may go ahead.
bool PermiteRenombrar(vistaGeneral& v, const Aceptacion& a, Contenedor& catalogo, const std::string& nombre,
                      const std::string& nombreActual) {
  // Acepta calls this method only when the name in the box differs from the current one. Without
  // that condition an edit that keeps its name would find the element itself here and be refused
  // as a duplicate.
  ObjetoBase* otro = catalogo.BuscaPorNombre(nombre);
  switch (a.familia) {
    case Familia::Equipo:
      if (otro) {
        mensajes::muestra("Ya existe un equipo con ese nombre", "");
        return false;
      }
      // A storage tank is linked both as a system's tank and in its equipment list.
      if (v.EquipoUsadoPorSistema(nombreActual) ||
          (a.tipo == EQ_Acumulador_AC::kTipo && v.AcumuladorUsadoPorSistema(nombreActual))) {
        mensajes::muestra(a.mensajeEnUso, "");
        return false;
      }
      // Reached when the new name is free and no system was found using the old one.
      return true;
    case Familia::Unidad:
      if (otro) {
        mensajes::muestra("Ya existe una unidad terminal con ese nombre", "");
        return false;
      }
      // The question is asked with the current name, because that is the one a system would hold;
      // the new name has just been shown to be free.
      if (v.UnidadTerminalUsadaPorSistema(nombreActual, true)) {
        mensajes::muestra(kUsada, "");
        return false;
      }
      return true;
    case Familia::Demanda:
      if (otro) {
        // A silent refusal would leave the user guessing why nothing happened.
        mensajes::muestra("Ya existe una demanda con ese nombre", "");
        return false;
      }
      return !v.DemandaUsadaPorSistema(nombreActual, true);
  }
  // Reached only with a family outside the enumeration; the rename is then refused.
  return false;
}

// Checks first and writes afterwards: required factors, then the element (created, or found by
// nombreActual), then the rename, then the properties. Each early return leaves the panel open
// with what the user typed, since the panels are hidden only at the end. nombreActual matters only
// when nuevo is false.
void Acepta(vistaGeneral& v, VentanaSistemas* w, const Aceptacion& a, bool nuevo, const std::string& nombreActual) {
  if (!w) return;
  // This has to come before the creation below: refused later, a new element would stay in the
  // catalogue without its values.
  for (const char* c : a.factores)
    if (w->TextoControl(c).empty()) {
      mensajes::muestra("Debe asignar todas las tablas", "");
      return;
    }
  Contenedor* catalogo = Catalogo(a.familia);
  const std::string nombre = w->TextoControl(a.controlNombre);
  ObjetoBase* destino = nullptr;
  if (nuevo) {
    // The catalogue may give the element another name than the one asked for, for instance a
    // numbered one when the name is taken, so the lookup goes by the returned name. Searching for
    // the typed name could find the older element and overwrite its values. A duplicate name is
    // therefore not refused here, as it is in a rename.
    const std::string usado = catalogo->CreaHijoConNombre(nombre.empty() ? a.nombrePorDefecto : nombre, a.tipo, false);
    destino = catalogo->BuscaPorNombre(usado);
  } else {
    // The element is still stored under its old name at this point, so the search must come before
    // Renombra.
    destino = catalogo->BuscaPorNombre(nombreActual);
    if (!destino) return;
    // With the name unchanged the use checks are skipped, which lets the user edit the values of
    // an element that belongs to a system; just its name is locked.
    if (nombre != nombreActual) {
      if (!PermiteRenombrar(v, a, *catalogo, nombre, nombreActual)) return;
      // Nothing after this line can refuse the accept. The writes below go through the pointer, so
      // the changed name does not affect them.
      Renombra(destino, nombre);
    }
  }
  if (!destino) return;
  // A field left as the display showed it is not written back: what it shows rounded
  // stays stored at full precision.
  auto sinCambio = [&](const char* clave, const std::string& texto) {
    // A new element gets all the values of its table, whatever it was created with.
    if (nuevo) return false;
    std::string actual;
    destino->DamePropiedad(clave, actual);
    // The comparison is between texts, not numbers: with "24" stored, "24.0" in the box counts as
    // a change and is written, while "24" leaves the stored value alone.
    return actual == texto;
  };
  // The two services of this type are chosen with radio groups, which give an index and not a
  // text, so they cannot go through the values table.
  if (a.tipo == 75) {
    for (const auto& [clave, grupo] : {std::pair{"daCal", "Ren_sumCal"}, std::pair{"daRef", "Ren_sumRef"}}) {
      // Index 0 is yes; any other index, including one for no selection, is taken as no.
      const bool si = w->IndiceControl(grupo) == 0;
      std::string actual;
      destino->DamePropiedad(clave, actual);
      // The states are compared, not the texts, because "no" has more than one spelling: a stored
      // "False" with the second button chosen gives false on both sides and is left as it is. A
      // stored "True" with that same choice differs, and "No" is written.
      if (nuevo || (actual == "True") != si) destino->PonPropiedad(clave, si ? "True" : "No");
    }
  }
  // Values are written in the order of the table, after the radio groups.
  for (const Valor& val : a.valores) {
    const std::string texto = w->TextoControl(val.control);
    // The key compared is the displayed one if the row names it, and the written one otherwise.
    // Comparing a row such as "TredLibre" under its own key would test the box against a value it
    // was not filled from.
    if (!sinCambio(val.mostrada ? val.mostrada : val.clave, texto)) destino->PonPropiedad(val.clave, texto);
  }
  // Comes after the creation or rename so that the tree is rebuilt with the final names.
  v.ActualizaArbolProyecto();
  v.OcultaPaneles();
}

}  // namespace

// The accepts from here on differ only in the table they pass: n arrives in Acepta as nuevo, and a
// as nombreActual. A new panel needs its tables above and one such method.
void vistaGeneral::AceptaCaldera(bool n, const std::string& a) { Acepta(*this, ventana_, kCalderaA, n, a); }
void vistaGeneral::AceptaCalefaccionElectrica(bool n, const std::string& a) {
  Acepta(*this, ventana_, kCalefaccionA, n, a);
}
void vistaGeneral::AceptaAireAguaBDC(bool n, const std::string& a) { Acepta(*this, ventana_, kAireAguaA, n, a); }
void vistaGeneral::AceptaAireAireBDC(bool n, const std::string& a) { Acepta(*this, ventana_, kAireAireBDCA, n, a); }
void vistaGeneral::AceptaAireAireSF(bool n, const std::string& a) { Acepta(*this, ventana_, kAireAireSFA, n, a); }
void vistaGeneral::AceptaUnidadExterior(bool n, const std::string& a) { Acepta(*this, ventana_, kExteriorA, n, a); }
void vistaGeneral::AceptaRendimientoCte(bool n, const std::string& a) { Acepta(*this, ventana_, kRendimientoA, n, a); }
void vistaGeneral::AceptaAcumulador(bool n, const std::string& a) { Acepta(*this, ventana_, kAcumuladorA, n, a); }
void vistaGeneral::AceptaUTAguaCaliente(bool n, const std::string& a) { Acepta(*this, ventana_, kUTAguaA, n, a); }
void vistaGeneral::AceptaUTImpulsionAire(bool n, const std::string& a) {
  Acepta(*this, ventana_, kUTImpulsionA, n, a);
}
void vistaGeneral::AceptaUTUnidadInterior(bool n, const std::string& a) {
  Acepta(*this, ventana_, kUTInteriorA, n, a);
}
void vistaGeneral::AceptaDemandaACS(bool n, const std::string& a) { Acepta(*this, ventana_, kDemandaA, n, a); }

// ---------------------------------------------------------------- deletions

namespace {

// An element goes only when the user says so; one that another names is kept, and why.
bool confirmaBorrado(const std::string& que, const std::string& nombre, const std::string& titulo) {
  // Only an explicit yes counts; any other answer leaves the element in place.
  return mensajes::muestra("¿Desea borrar " + que + " \"" + nombre + "\"?", titulo, mensajes::Icono::Pregunta,
                           mensajes::Botones::SiNo) == mensajes::Respuesta::Si;
}
void noSeBorra(const std::string& motivo) { mensajes::muestra(motivo, "Error", mensajes::Icono::Error); }

}  // namespace

// Deletes the factor selected in the project tree. Once the factor is found the panels are hidden
// whatever the outcome: refused, declined or deleted.
void vistaGeneral::BorraFactor() {
  std::string nombre;
  // The node's name is used only if NodoProyecto returns true; with no window or no valid node
  // nothing happens and no message appears.
  if (!ventana_ || !ventana_->NodoProyecto(nombre)) return;
  bdTablas* catalogo = bdTablas::DameInstancia(catalogos::kPrograma);
  ObjetoBase* factor = catalogo->BuscaPorNombre(nombre);
  if (!factor) return;
  // The use check comes before the question, so the user is not asked to confirm a deletion that
  // would then be refused. Equipment refers to its factors by name, and removing one in use would
  // leave it naming a factor the project no longer has.
  if (FactorUsadoPorEquipo(nombre, false)) {
    noSeBorra("No puede eliminar este factor de corrección. Pertenece a un equipo");
  } else if (confirmaBorrado("el factor de corrección", nombre, "Borrar Factor de Corrección")) {
    // The pointer is not used again after the removal; the messages and the tree work from names.
    catalogo->QuitaHijo(factor);
    ActualizaArbolProyecto();
  }
  OcultaPaneles();
}

// Follows the same steps as BorraFactor, with systems in place of equipment as the possible users,
// and also hides the panels if the deletion is refused or declined.
void vistaGeneral::BorraUnidadTerminal() {
  std::string nombre;
  if (!ventana_ || !ventana_->NodoProyecto(nombre)) return;
  bdUnidadesTerminales* catalogo = bdUnidadesTerminales::DameInstancia(catalogos::kPrograma);
  ObjetoBase* unidad = catalogo->BuscaPorNombre(nombre);
  if (!unidad) return;
  if (UnidadTerminalUsadaPorSistema(nombre, false)) {
    noSeBorra("No puede usar esta unidad terminal. Pertenece a un Sistema");
  } else if (confirmaBorrado("la unidad terminal", nombre, "Borrar Unidad Terminal")) {
    catalogo->QuitaHijo(unidad);
    ActualizaArbolProyecto();
  }
  OcultaPaneles();
}

// Unlike the deletions of factors and terminal units, a refusal or a "no" returns early here and
// leaves the open panel on show. The panels are hidden only after a real deletion.
void vistaGeneral::BorraEquipo() {
  std::string nombre;
  if (!ventana_ || !ventana_->NodoProyecto(nombre)) return;
  bdEquipos* catalogo = bdEquipos::DameInstancia(catalogos::kPrograma);
  ObjetoBase* equipo = catalogo->BuscaPorNombre(nombre);
  if (!equipo) return;
  // A tank may be named as a system's tank or in its equipment list: either keeps it.
  const bool usado = EquipoUsadoPorSistema(nombre) ||
                     (equipo->DameTipo() == EQ_Acumulador_AC::kTipo && AcumuladorUsadoPorSistema(nombre));
  if (usado) {
    noSeBorra("No se puede eliminar el equipo. Pertenece a un sistema");
    return;
  }
  if (!confirmaBorrado("el equipo", nombre, "Borrar Equipo")) return;
  catalogo->QuitaHijo(equipo);
  ActualizaArbolProyecto();
  OcultaPaneles();
}

void vistaGeneral::BorraDemandaACS() {
  std::string nombre;
  if (!ventana_ || !ventana_->NodoProyecto(nombre)) return;
  // The use check needs just the name and runs before the demand is looked up, so a name that a
  // system still holds gives the refusal even if the catalogue has no such demand.
  if (DemandaUsadaPorSistema(nombre, false)) {
    noSeBorra("No se puede eliminar la demanda. Pertenece a un sistema");
    return;
  }
  bddemandaACS* catalogo = bddemandaACS::DameInstancia(catalogos::kPrograma);
  ObjetoBase* demanda = catalogo->BuscaPorNombre(nombre);
  // The order of the two conditions matters: the question is asked only about a demand that
  // exists.
  if (!demanda || !confirmaBorrado("la demanda ACS", nombre, "Borrar demanda ACS")) return;
  catalogo->QuitaHijo(demanda);
  ActualizaArbolProyecto();
  OcultaPaneles();
}

// Has no use check, unlike the other deletions, because a system is the one that names other
// elements. This method removes the system from its catalogue and does not itself touch the
// equipment, terminal-unit or demand catalogues.
void vistaGeneral::BorraSistema() {
  std::string nombre;
  if (!ventana_ || !ventana_->NodoProyecto(nombre)) return;
  bdSistemaBase* catalogo = bdSistemaBase::DameInstancia(catalogos::kPrograma);
  ObjetoBase* sistema = catalogo->BuscaPorNombre(nombre);
  // A system holds its zones, equipment and demands.
  if (!sistema || !confirmaBorrado("el sistema", nombre, "Borrar Sistema")) return;
  catalogo->QuitaHijo(sistema);
  ActualizaArbolProyecto();
  OcultaPaneles();
}

// ---------------------------------------------------------------- imports

namespace {

void yaEnProyecto(const std::string& nombre) {
  mensajes::muestra("El factor de corrección \"" + nombre +
                        "\" ya está en el proyecto: no se importa de nuevo. Se elige en las listas de los equipos.",
                    "Información", mensajes::Icono::Informacion);
}

}  // namespace

// Copies a library element into the project and returns the name the copy received, which may
// differ from the original's. An element of none of the three kinds, or a null one, matches no
// cast and gives an empty string. Refreshing the tree and the factor lists is left to the caller.
std::string vistaGeneral::ImportaElemento(ObjetoBase* elemento, bool renombra) {
  std::string copia;
  if (auto* e = dynamic_cast<Equipos*>(elemento)) {
    copia = e->LeeTablaEquipo(e, renombra);
    // Receives the library element's name, not the copy's, and runs after the copy has been made.
    e->ImportaTablas(e->nombre);
  } else if (auto* f = dynamic_cast<FactCorreccion*>(elemento)) {
    copia = f->LeeTablaEquipo(f, renombra);
  } else if (auto* u = dynamic_cast<UnidadesTerminales*>(elemento)) {
    copia = u->LeeTablaEquipo(u, renombra);
    // Takes the name of the copy, because that is the one the unit has in the project if it was
    // renamed on the way in.
    AlImportarUnidadTerminal(copia);
  }
  return copia;
}

// Imports the element on show in the library. The accept button tells its family, the name is
// looked up in that family's standard catalogue, and the name of the copy decides the message. A
// factor already in the project is turned away; equipment and terminal units go on and may come in
// under another name.
void vistaGeneral::ImportaDesdeLibreria(const std::string& boton) {
  // Without a window the name is empty and goes through the same lookup as any other.
  const std::string nombre = ventana_ ? ventana_->NombreActual() : std::string();
  // The family of the panel on show: a factor and an equipment may share a name.
  static const char* const kFactores[] = {"AceptarTab1", "AceptarTab2", "AceptarTab3", "AceptarCurva"};
  static const char* const kUnidades[] = {"AceptarUT_AguaCaliente", "UT_imp_Aceptar", "UTED_Aceptar"};
  // Equipment is the default: a button in neither list is taken as an equipment panel's, so a new
  // factor or terminal-unit panel has to be added to its list above.
  Contenedor* catalogo = bdEquipos::DameInstancia(catalogos::kEstandar);
  for (const char* b : kFactores)
    if (boton == b) catalogo = bdTablas::DameInstancia(catalogos::kEstandar);
  for (const char* b : kUnidades)
    if (boton == b) catalogo = bdUnidadesTerminales::DameInstancia(catalogos::kEstandar);
  // Compares addresses, which relies on DameInstancia returning the same object each time it is
  // asked for the same kind of catalogue.
  const bool factor = catalogo == bdTablas::DameInstancia(catalogos::kEstandar);
  ObjetoBase* elemento = catalogo->BuscaPorNombre(nombre);
  if (!elemento) {
    mensajes::muestra("Error en la importación. Nombre no encontrado.", "");
    return;
  }
  if (factor && bdTablas::DameInstancia(catalogos::kPrograma)->BuscaPorNombre(nombre)) {
    yaEnProyecto(nombre);
    return;
  }
  const std::string copia = ImportaElemento(elemento, false);
  ActualizaArbolProyecto();
  // The equipment panels choose their factors from lists, so a newly imported one has to be added
  // to them before it can be picked.
  if (factor) RellenaListasFactores();
  // The library element stays on show, where the user was: what came into the project is said.
  const std::string cual = factor                                   ? "El factor de corrección \""
                           : catalogo == bdEquipos::DameInstancia(catalogos::kEstandar) ? "El equipo \""
                                                                                          : "La unidad terminal \"";
  // Three outcomes, told apart by the returned name. For an element "A", an empty string is a
  // failure, "A" is a plain import, and anything else, say "A_2", means that it was stored under a
  // new name.
  if (copia.empty())
    mensajes::muestra(cual + nombre + "\" no se ha podido importar al proyecto.", "Error", mensajes::Icono::Error);
  else if (copia == nombre)
    mensajes::muestra(cual + nombre + "\" se ha importado al proyecto: está en su árbol, en la pestaña «Proyecto».",
                      "Información", mensajes::Icono::Informacion);
  else
    mensajes::muestra(cual + nombre + "\" se ha importado al proyecto como \"" + copia +
                          "\": el proyecto ya tenía un elemento con ese nombre.",
                      "Información", mensajes::Icono::Informacion);
}

void vistaGeneral::MenuArbolProyecto(int x, int y) {
  if (ventana_) ventana_->MenuArbolProyecto(x, y);
}

// Menu import of an equipment. The name of the copy is not reported, so an equipment that came in
// under another name shows it only in the tree.
void vistaGeneral::ImportaEquipo(const std::string& rotulo) {
  const std::string nombre = SinAcelerador(rotulo);
  if (ObjetoBase* e = bdEquipos::DameInstancia(catalogos::kEstandar)->BuscaPorNombre(nombre))
    ImportaElemento(e, false);
  else
    mensajes::muestra("Equipo no encontrado", "");
  ActualizaArbolProyecto();
}

void vistaGeneral::ImportaFactor(const std::string& rotulo) {
  const std::string nombre = SinAcelerador(rotulo);
  ObjetoBase* f = bdTablas::DameInstancia(catalogos::kEstandar)->BuscaPorNombre(nombre);
  if (!f) {
    mensajes::muestra("Factor de corrección no encontrado", "");
    return;
  }
  // A second import would only store a renamed copy of the same table.
  if (bdTablas::DameInstancia(catalogos::kPrograma)->BuscaPorNombre(nombre)) {
    yaEnProyecto(nombre);
    return;
  }
  // The name has just been found free in the project, so no renaming is asked for.
  ImportaElemento(f, false);
  ActualizaArbolProyecto();
  RellenaListasFactores();
}

// Unlike a factor, a terminal unit already in the project can be imported again: the copy is made
// with renaming on and the user is told its name. With a free name it comes in without a message.
void vistaGeneral::ImportaUnidadTerminal(const std::string& rotulo) {
  const std::string nombre = SinAcelerador(rotulo);
  ObjetoBase* u = bdUnidadesTerminales::DameInstancia(catalogos::kEstandar)->BuscaPorNombre(nombre);
  if (!u) {
    mensajes::muestra("unidad terminal no encontrada", "");
  } else if (!bdUnidadesTerminales::DameInstancia(catalogos::kPrograma)->BuscaPorNombre(nombre)) {
    ImportaElemento(u, false);
  } else {
    // The copy is made before the message, although the text speaks of it as still to come,
    // because the message needs the name it received.
    const std::string copia = ImportaElemento(u, true);
    mensajes::muestra("La unidad terminal '" + nombre +
                          "' que está intentando importar ya se encuentra en el proyecto.\nSe renombrará a '" + copia +
                          "'",
                      "");
  }
  ActualizaArbolProyecto();
}

// ---------------------------------------------------------------- type names

std::string vistaGeneral::DameClaseEquipo(const std::string& nombre) {
  // Works backwards: it asks DameNombreTipoEquipo for the text of each class listed and returns
  // the class whose text matches. A change in those texts is followed here without edits, but a
  // new class must be added to the list.
  for (const char* clase : {"EQ_CalefaccionElectrica", "EQ_ED_AireAire_SF", "EQ_ED_AireAire_BDC", "EQ_Caldera",
                            "EQ_ED_AireAgua_BDC", "EQ_ED_UnidadExterior"})
    if (DameNombreTipoEquipo(clase) == nombre) return clase;
  // A text that belongs to none of the listed classes gives an empty string, which the caller has
  // to expect.
  return {};
}

// Finds the class by its displayed text, as DameClaseEquipo does, but over a list of its own; a
// class added to one is not known to the other.
int vistaGeneral::IconoTipoEquipo(const std::string& nombre) {
  static const std::pair<const char*, int> kImagenes[] = {
      {"EQ_CalefaccionElectrica", 23}, {"EQ_ED_AireAire_SF", 16},  {"EQ_ED_AireAire_BDC", 19},
      {"EQ_Caldera", 20},              {"EQ_ED_AireAgua_BDC", 15}, {"EQ_ED_UnidadExterior", 21},
  };
  for (const auto& [clase, imagen] : kImagenes)
    if (DameNombreTipoEquipo(clase) == nombre) return imagen;
  // Image for a name that matches none of the classes in the table.
  return 18;
}

// Turns the editor's descriptive text into the class name. The match is exact, accents and
// capitals included, against the texts written here and not those of DameNombreTipoEquipo, so a
// caption changed in the editor must be changed here too.
std::string vistaGeneral::ClaseDeTextoEditor(const std::string& texto) {
  static const char* const kPares[][2] = {
      {"Equipo de calefacción eléctrica unizona", "EQ_CalefaccionElectrica"},
      {"Equipo de expansión directa aire-aire sólo frío", "EQ_ED_AireAire_SF"},
      {"Equipo de expansión directa aire-aire bomba de calor", "EQ_ED_AireAire_BDC"},
      {"Equipo caldera eléctrica o combustible", "EQ_Caldera"},
      {"Equipo de expansión directa bomba de calor aire-agua", "EQ_ED_AireAgua_BDC"},
      {"Equipo unidad exterior en expansión directa", "EQ_ED_UnidadExterior"},
  };
  for (const auto& par : kPares) {
    if (texto == par[0]) return par[1];
    // Panels that show the class name itself hand it back unchanged.
    if (texto == par[1]) return par[1];
  }
  // Neither a known caption nor a known class name.
  return {};
}
