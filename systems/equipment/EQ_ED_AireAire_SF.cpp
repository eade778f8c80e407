/*
 * Describes an air-to-air unit without heating through a list of numbers and a list of factor
 * roles, and leaves the work on keys, XML, copies and SQL to the inherited helpers that walk them.
 * Values come in through PonPropiedad, from the XML as well as from a copied unit, with the total
 * capacity ahead of the values derived from it. The report is laid out by hand and picks its
 * factors by their position in kRoles.
 */
#include "core/TiposEnergia.h"
#include "systems/equipment/EQ_ED_AireAire_SF.h"

#include "core/CamposSistemas.h"

#include <array>

#include "core/BaseDatosSQLite.h"
#include "systems/InformeSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

namespace {
// Without heating roles the consumption factors stand at 3 and 4, which are the numbers the report
// uses.
constexpr std::array<const char*, 5> kRoles{"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "conRef_T", "conRef_FCP"};
}  // namespace

EQ_ED_AireAire_SF::EQ_ED_AireAire_SF(std::string n) : Equipos(std::move(n)) {
  tipo = kTipo;
  grupo = "Expansión directa aire-aire sólo frío";
  multiplicador = 1;
  // Must equal the size of kRoles, as a name past the last slot would find no place to be stored.
  CreaRoles(5);
}

std::span<const char* const> EQ_ED_AireAire_SF::Roles() { return kRoles; }

// The third value is the number of decimals shown for the key, not the precision kept: copies and
// XML start from the member itself. The fallbacks use the total held at the time of the call, so
// with 10 kW they are 6.5 for the sensible capacity, 4 for the consumption and 3000 for the air
// flow.
std::vector<Equipos::Real> EQ_ED_AireAire_SF::Reales() {
  return {{"capTotRefNom", &capTotRefNom, 1, 4.0f},
          {"capSenRefNom", &capSenRefNom, 2, Derivado(capTotRefNom, 0.65L)},
          {"conRefNom", &conRefNom, 1, Derivado(capTotRefNom, 0.4L)},
          {"vImpulsionNom", &vImpulsionNom, 1, Derivado(capTotRefNom, 300)},
          {"dtTermostato", &dtTermostato, 1, 1.0f}};
}

void EQ_ED_AireAire_SF::DamePropiedad(const std::string& clave, std::string& valor) {
  DameClave(clave, valor);
}

void EQ_ED_AireAire_SF::PonPropiedad(const std::string& clave, const std::string& valor) {
  // "vVentilacion", sent by the panels and the copy, is not a key of its own.
  PonClave(clave, valor);
}

void EQ_ED_AireAire_SF::EscribeXMLNodo(pugi::xml_node& padre, bool simulador) {
  pugi::xml_node nodo = CreaNodo(padre, "EQ_ED_AireAire_SF", simulador, false);
  AnadeRealesYRoles(nodo);
}

void EQ_ED_AireAire_SF::LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo) {
  PonNombres(nombreFichero);
  // The total is set first: were it read after a bad sensible capacity, the fallback would be 2.6,
  // from the initial 4 kW, whatever the file says. A key whose text is not found leaves its member
  // untouched.
  LeeHijos(nodo, {"capTotRefNom", "capSenRefNom", "conRefNom", "vImpulsionNom", "dtTermostato", "capTotRef_T",
                  "capTotRef_FCP", "capSenRef_T", "conRef_T", "conRef_FCP"});
}

std::string EQ_ED_AireAire_SF::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  // "vVentilacion" gives an empty text at the source and is dropped by the copy, so it has no
  // effect on either.
  return CopiaEnProyecto(fuente, nombreNuevo, kTipo,
                         {"capTotRefNom", "capSenRefNom", "conRefNom", "vImpulsionNom", "vVentilacion", "dtTermostato",
                          "capTotRef_T", "capTotRef_FCP", "capSenRef_T", "conRef_T", "conRef_FCP"});
}

std::int64_t EQ_ED_AireAire_SF::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  // The columns take their names from the keys in Reales, so a key renamed or added there changes
  // what the table must offer.
  return InsertaFilasReales(bd, "EQ_ED_AireAire_SF", tipoEnergia);
}

void EQ_ED_AireAire_SF::ImprimePropiedadesPDF(InformeSistemas& informe) {
  informe.FinPagina();
  informe.NuevaPagina();
  FilaSimple(informe, "Nombre", nombre);
  FilaSimple(informe, "Tipo", grupo);
  informe.DibujaLineaHorizontal();
  // Writes a block and the rule under it; the thermostat row is a simple one and therefore draws
  // its own.
  const auto fila = [&](std::initializer_list<const char*> lineas, const std::string& valor) {
    Bloque(informe, lineas, valor);
    informe.DibujaLineaHorizontal();
  };
  fila({"Capacidad total", "refrigeración nominal"}, Fijo(capTotRefNom, 2) + " kW");
  fila({"Capacidad sensible refrigeración nominal"}, Fijo(capSenRefNom, 2) + " kW");
  fila({"Consumo refrigeración", "nominal"}, Fijo(conRefNom, 2) + " kW");
  fila({"Caudal de aire", "impulsión nominal"}, Fijo(vImpulsionNom, 2) + " m³/h");
  FilaSimple(informe, "Dif. temperatura termostato", Fijo(dtTermostato, 2) + " °C");
  informe.DibujaLineaHorizontal();
  fila({"Capacidad total", "refrigeración en función", "de la temperatura"}, DameTabla(0));
  fila({"Capacidad total", "refrigeración en función", "de la carga parcial"}, DameTabla(1));
  fila({"Capacidad sensible refrigeración en", "función de temperaturas"}, DameTabla(2));
  fila({"Consumo de", "refrigeración en función", "de la temperatura"}, DameTabla(3));
  fila({"Consumo de", "refrigeración en función", "de la carga parcial"}, DameTabla(4));
  FilaSimple(informe, "Tipo energía", tiposenergia::Visible(tipoEnergia));
  informe.BajaLinea();
}
