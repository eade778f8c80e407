/*
 * Holds an outdoor unit whose sensible cooling capacity may be absent, which is marked by a NaN.
 * The other numbers and the factor roles go through the lists of Reales and Roles and the
 * inherited helpers. The sensible capacity is kept out of Reales, so each way in or out handles it
 * separately: keys, copies, XML, SQL and the report. All of them ask TieneCapacidadSensible first,
 * so that the NaN is not turned into a number in a text.
 */
#include "core/TiposEnergia.h"
#include "systems/equipment/EQ_ED_UnidadExterior.h"

#include "core/CamposSistemas.h"

#include <array>

#include "core/BaseDatosSQLite.h"
#include "systems/InformeSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

namespace {
// Consumptions come before capacities in this list, so the report, which prints the capacities
// first, starts at role 4 and comes back to 0 afterwards.
constexpr std::array<const char*, 8> kRoles{"conRef_T",    "conRef_FCP",    "conCal_T",    "conCal_FCP",
                                            "capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T"};
}  // namespace

EQ_ED_UnidadExterior::EQ_ED_UnidadExterior(std::string n) : Equipos(std::move(n)) {
  tipo = kTipo;
  grupo = "Unidad exterior en expansión directa";
  multiplicador = 1;
  // One slot for each name in kRoles, all of them without a factor until PonTabla fills them.
  CreaRoles(8);
}

std::span<const char* const> EQ_ED_UnidadExterior::Roles() { return kRoles; }

// The fallbacks chain through the current values. With a total of 10, a rejected heating capacity
// becomes 11, and a heating consumption rejected after it becomes 11 / 2.8, about 3.93. Adding
// capSenRefNom here would make the shared loops write its NaN as a value.
std::vector<Equipos::Real> EQ_ED_UnidadExterior::Reales() {
  // A rejected heating capacity falls back to 1.1 times the cooling capacity, although a
  // new unit starts with 4.
  return {{"capTotRefNom", &capTotRefNom, 1, 4.0f},
          {"conRefNom", &conRefNom, 2, Derivado(capTotRefNom, 0.4L)},
          {"capCalNom", &capCalNom, 2, Derivado(capTotRefNom, 1.1L)},
          {"conCalNom", &conCalNom, 2, Derivado(capCalNom, 1 / 2.8L)}};
}

// Not given is answered with an empty text, which PonPropiedad turns back into not given.
void EQ_ED_UnidadExterior::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "capSenRefNom")
    valor = TieneCapacidadSensible() ? Fijo(capSenRefNom, 2) : std::string();
  else
    DameClave(clave, valor);
}

void EQ_ED_UnidadExterior::PonPropiedad(const std::string& clave, const std::string& valor) {
  if (clave != "capSenRefNom") {
    PonClave(clave, valor);
    return;
  }
  // An empty text is "not given"; a bad one falls back to 0.65 of the total, as the
  // family's other direct-expansion units do.
  if (valor.find_first_not_of(" \t") == std::string::npos) {
    // A text of nothing but blanks and tabs clears a value set before; it does not restore a
    // default.
    capSenRefNom = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  int estado = 0;
  // The fallback uses the total as it stands now: 6.5 when the total is 10. The total must
  // therefore be set before this key. The state is a local that nobody reads afterwards.
  AsignaCampo(capSenRefNom, estado, valor, "EQ_ED_UnidadExterior", "capSenRefNom", Derivado(capTotRefNom, 0.65L));
}

// CopiaEnProyecto calls this on the source. Without the override the key would go to DamePropiedad
// and the copy would get the value rounded to two decimals.
void EQ_ED_UnidadExterior::DameTextoCopia(const std::string& clave, std::string& texto) {
  // At full precision, as the other reals are copied; not given stays not given.
  if (clave == "capSenRefNom")
    texto = TieneCapacidadSensible() ? textosnumero::General(capSenRefNom) : std::string();
  else
    Equipos::DameTextoCopia(clave, texto);
}

void EQ_ED_UnidadExterior::EscribeXMLNodo(pugi::xml_node& padre, bool simulador) {
  pugi::xml_node nodo = CreaNodo(padre, "EQ_ED_UnidadExterior", simulador, false);
  // Must run before the insertion below, which looks for the capTotRefNom child that this call
  // creates.
  AnadeRealesYRoles(nodo);
  // After the total it is the share of; a unit without it is written as before.
  if (TieneCapacidadSensible()) {
    const std::string texto = textosnumero::ComaAPunto(textosnumero::Corto(capSenRefNom));
    // The text has a decimal point whatever the regional setting, like the values written by
    // AnadeGeneral.
    nodo.insert_child_after("capSenRefNom", nodo.child("capTotRefNom")).text().set(texto.c_str());
  }
}

// On a new unit a file without capSenRefNom leaves the NaN in place, since LeeHijos sets just the
// keys it finds.
void EQ_ED_UnidadExterior::LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo) {
  PonNombres(nombreFichero);
  // The cooling capacity before the values whose defaults derive from it.
  LeeHijos(nodo, {"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom", "conRef_T", "conRef_FCP",
                  "conCal_T", "conCal_FCP", "capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T"});
}

std::string EQ_ED_UnidadExterior::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  return CopiaEnProyecto(fuente, nombreNuevo, kTipo,
                         {"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom", "conRef_T",
                          "conRef_FCP", "conCal_T", "conCal_FCP", "capTotRef_T", "capTotRef_FCP", "capSenRef_T",
                          "capCal_T"});
}

// Does the work of InsertaFilasReales itself because one more column has to follow the total.
// Names and values are paired by position, so each push to one list needs its push to the other. A
// sensible capacity not given goes in as an empty text.
std::int64_t EQ_ED_UnidadExterior::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  std::vector<std::string> columnas, valores;
  for (const Real& r : Reales()) {
    columnas.emplace_back(r.clave);
    valores.push_back(textosnumero::Fijo(*r.campo, 5));
    if (std::string(r.clave) == "capTotRefNom") {
      columnas.emplace_back("capSenRefNom");
      valores.push_back(TieneCapacidadSensible() ? textosnumero::Fijo(capSenRefNom, 5) : std::string());
    }
  }
  columnas.insert(columnas.end(), {"tipoEnergia", "nombre", "multiplicador"});
  valores.insert(valores.end(), {tipoEnergia, nombre, std::to_string(multiplicador)});
  // Also inserts one row for each factor role, linked by the id of the unit.
  return InsertaFilas(bd, "EQ_ED_UnidadExterior", columnas, valores);
}

void EQ_ED_UnidadExterior::ImprimePropiedadesPDF(InformeSistemas& informe) {
  informe.FinPagina();
  informe.NuevaPagina();
  FilaSimple(informe, "Nombre", nombre);
  FilaSimple(informe, "Tipo", grupo);
  informe.DibujaLineaHorizontal();
  // The units stand in the titles here, so the values are passed as bare numbers.
  const auto fila = [&](std::initializer_list<const char*> lineas, const std::string& valor) {
    Bloque(informe, lineas, valor);
    informe.DibujaLineaHorizontal();
  };
  fila({"Capacidad total máxima", "refrigeración en condiciones", "nominales (kW)"}, Fijo(capTotRefNom, 2));
  fila({"Capacidad sensible", "refrigeración en condiciones", "nominales (kW)"},
       TieneCapacidadSensible() ? Fijo(capSenRefNom, 2) : "la de sus unidades interiores");
  fila({"Consumo eléctrico del", "equipo en condiciones ", "nominales de refrigeración (kW)"}, Fijo(conRefNom, 2));
  fila({"Capacidad calorífica", "máxima en condiciones", "nominales (kW)"}, Fijo(capCalNom, 2));
  fila({"Consumo eléctrico", "en condiciones nominales", "de calefacción (kW)"}, Fijo(conCalNom, 2));
  fila({"Capacidad total de", "refrigeración nominal en", "función de la temperatura"}, DameTabla(4));
  fila({"Capacidad total de", "refrigeración nominal en", "función del factor de carga", "parcial en refrigeración"},
       DameTabla(5));
  fila({"Capacidad sensible de refrigeración", "nominal en función de las temperaturas"}, DameTabla(6));
  fila({"Consumo nominal de", "refrigeración en función", "de temperatura"}, DameTabla(0));
  fila({"Consumo nominal de", "refrigeración en función", "de la fracción de carga parcial"}, DameTabla(1));
  fila({"Consumo nominal de", "calefacción en función", "de la temperatura"}, DameTabla(2));
  fila({"Consumo nominal de", "calefacción en función de", "la fracción de carga parcial"}, DameTabla(3));
  // The heating capacity's factor (role 7) has no row.
  FilaSimple(informe, "Tipo energía", tiposenergia::Visible(tipoEnergia));
  informe.BajaLinea();
}
