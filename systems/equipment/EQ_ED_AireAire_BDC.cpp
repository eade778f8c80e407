/*
 * Keeps the data of an air-to-air heat pump and moves it between text keys, XML, SQL and the PDF
 * report. Reales and Roles describe the numbers and the factor names, and the inherited helpers
 * walk those two lists to read, write, copy and insert them. Reading and copying both end in
 * PonPropiedad, one key at a time, so the order of the keys matters wherever a fallback is derived
 * from another value. A factor is held by name at the position its role has in kRoles.
 */
#include "core/TiposEnergia.h"
#include "systems/equipment/EQ_ED_AireAire_BDC.h"

#include "core/CamposSistemas.h"

#include <array>

#include "core/BaseDatosSQLite.h"
#include "systems/InformeSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

namespace {
// The position of a name here is its index in the factor list, so ImprimePropiedadesPDF and the
// inserted factor rows depend on this order. Moving an entry means changing the numbers passed to
// factor below.
constexpr std::array<const char*, 8> kRoles{"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T",
                                            "conRef_T",    "conRef_FCP",    "conCal_T",    "conCal_FCP"};
}  // namespace

EQ_ED_AireAire_BDC::EQ_ED_AireAire_BDC(std::string n) : Equipos(std::move(n)) {
  tipo = kTipo;
  grupo = "Expansión directa aire-aire bomba de calor";
  multiplicador = 1;
  // As many slots as kRoles has names. With fewer, PonTabla would silently drop the factors of the
  // last roles.
  CreaRoles(8);
}

std::span<const char* const> EQ_ED_AireAire_BDC::Roles() { return kRoles; }

// Each entry gives the key, the member, the decimals shown and the fallback. The list is built
// anew on each call, so the fallbacks follow the capacities of that moment: with capTotRefNom at
// 10, a rejected capSenRefNom becomes 6.5 and a rejected conRefNom 4. The pointers lead into this
// object, so the list must not outlive it.
std::vector<Equipos::Real> EQ_ED_AireAire_BDC::Reales() {
  return {{"capTotRefNom", &capTotRefNom, 2, 4.0f},
          {"capSenRefNom", &capSenRefNom, 2, SensiblePorDefecto(capTotRefNom)},
          {"conRefNom", &conRefNom, 2, ConsumoRefPorDefecto(capTotRefNom)},
          {"capCalNom", &capCalNom, 2, 4.0f},
          {"conCalNom", &conCalNom, 2, ConsumoCalPorDefecto(capCalNom)},
          {"vImpulsionNom", &vImpulsionNom, 2, CaudalPorDefecto(capTotRefNom)},
          {"dtTermostato", &dtTermostato, 2, 1.0f}};
}

// An unknown key leaves valor as the caller passed it, because the result of DameClave is dropped.
void EQ_ED_AireAire_BDC::DamePropiedad(const std::string& clave, std::string& valor) {
  DameClave(clave, valor);
}

void EQ_ED_AireAire_BDC::PonPropiedad(const std::string& clave, const std::string& valor) {
  // "vVentilacion", sent by the panels and the copy, is not a key of its own.
  PonClave(clave, valor);
}

void EQ_ED_AireAire_BDC::EscribeXMLNodo(pugi::xml_node& padre, bool simulador) {
  // With simulador set, the node name gets the prefix that CreaNodo adds; the values are the same
  // in both cases.
  pugi::xml_node nodo = CreaNodo(padre, "EQ_ED_AireAire_BDC", simulador, false);
  AnadeRealesYRoles(nodo);
}

void EQ_ED_AireAire_BDC::LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo) {
  PonNombres(nombreFichero);
  // The capacities come before the values whose defaults derive from them.
  LeeHijos(nodo, {"capTotRefNom", "capSenRefNom", "capCalNom", "conCalNom", "conRefNom", "vImpulsionNom",
                  "dtTermostato", "capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T", "conRef_T", "conRef_FCP",
                  "conCal_T", "conCal_FCP"});
}

// The capacities come first here too, since each text goes through PonPropiedad of the copy. The
// multiplier is not among the keys, so this copying does not carry it over.
std::string EQ_ED_AireAire_BDC::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  return CopiaEnProyecto(fuente, nombreNuevo, kTipo,
                         {"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom", "vImpulsionNom",
                          "vVentilacion", "dtTermostato", "capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T",
                          "conRef_T", "conRef_FCP", "conCal_T", "conCal_FCP"});
}

// The parent id is not used: the row carries the name, and the factor rows refer to the id
// returned here.
std::int64_t EQ_ED_AireAire_BDC::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return InsertaFilasReales(bd, "EQ_ED_AireAire_BDC", tipoEnergia);
}

void EQ_ED_AireAire_BDC::ImprimePropiedadesPDF(InformeSistemas& informe) {
  informe.FinPagina();
  informe.NuevaPagina();
  FilaSimple(informe, "Nombre", nombre);
  FilaSimple(informe, "Tipo", grupo);
  informe.DibujaLineaHorizontal();
  Bloque(informe, {"Capacidad total refrigeración"}, Fijo(capTotRefNom, 2) + " kW");
  informe.DibujaLineaHorizontal();
  Bloque(informe, {"Capacidad sensible refrigeración nominal"}, Fijo(capSenRefNom, 2) + " kW");
  informe.DibujaLineaHorizontal();
  Bloque(informe, {"Consumo refrigeración nominal"}, Fijo(conRefNom, 2) + " kW");
  // Two rules part the cooling rows from the heating rows.
  informe.DibujaLineaHorizontal();
  informe.DibujaLineaHorizontal();
  Bloque(informe, {"Capacidad calefacción nominal"}, Fijo(capCalNom, 2) + " kW");
  informe.DibujaLineaHorizontal();
  Bloque(informe, {"Consumo calefacción nominal"}, Fijo(conCalNom, 2) + " kW");
  informe.DibujaLineaHorizontal();
  Bloque(informe, {"Caudal aire impulsión nominal"}, Fijo(vImpulsionNom, 2) + " m³/h");
  FilaSimple(informe, "Dif. temperatura termostato", Fijo(dtTermostato, 2) + " °C");
  informe.DibujaLineaHorizontal();
  // Closes each factor with a rule, so the calls below need none of their own. The number is the
  // position in kRoles.
  const auto factor = [&](std::initializer_list<const char*> lineas, int rol) {
    Bloque(informe, lineas, DameTabla(rol));
    informe.DibujaLineaHorizontal();
  };
  factor({"Capacidad total refrigeración en", "función temperaturas"}, 0);
  factor({"Capacidad total de refrigeración", "en función de la carga parcial"}, 1);
  factor({"Capacidad sensible refrigeración en", "función de temperaturas"}, 2);
  factor({"Capacidad calefacción en función", "de la temperatura"}, 3);
  factor({"Consumo de refrigeración en función", "de la temperatura"}, 4);
  factor({"Consumo de refrigeración en función", "de la carga parcial"}, 5);
  factor({"Consumo calefacción en función", "de la temperatura"}, 6);
  factor({"Consumo calefacción en función", "de la carga parcial"}, 7);
  FilaSimple(informe, "Tipo energía", tiposenergia::Visible(tipoEnergia));
  informe.BajaLinea();
}
