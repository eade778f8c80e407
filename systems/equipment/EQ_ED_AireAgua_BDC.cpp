/*
 * Describes the air-to-water heat pump to the shared equipment code through two lists, its numbers
 * in Reales and its factor names in Roles, and lets Equipos get, set, read and write by key. What
 * is particular to it is the default consumption, derived from the capacity, the key
 * "tImpulsionNom" that answers with an empty text, and a comparison of two machines by their
 * displayed values.
 */
#include "core/TiposEnergia.h"
#include "systems/equipment/EQ_ED_AireAgua_BDC.h"

#include "core/CamposSistemas.h"

#include <array>

#include "core/BaseDatosSQLite.h"
#include "systems/InformeSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

namespace {
// The order sets the role numbers used in the PDF: 0 and 1 depend on temperatures, 2 on part load.
constexpr std::array<const char*, 3> kRoles{"cap_T", "con_T", "con_FCP"};
}  // namespace

EQ_ED_AireAgua_BDC::EQ_ED_AireAgua_BDC(std::string n) : Equipos(std::move(n)) {
  tipo = kTipo;
  grupo = "Expansión directa bomba de calor aire-agua";
  multiplicador = 1;
  CreaRoles(3);
}

std::span<const char* const> EQ_ED_AireAgua_BDC::Roles() { return kRoles; }

std::vector<Equipos::Real> EQ_ED_AireAgua_BDC::Reales() {
  // The fallback consumption is worked out from the capacity held at the call: 11 kW gives about
  // 3.93 kW, and 14 kW gives 5 kW.
  return {{"capNom", &capNom, 1, 11.0f}, {"conNom", &conNom, 1, ConsumoPorDefecto(capNom)}};
}

void EQ_ED_AireAgua_BDC::DamePropiedad(const std::string& clave, std::string& valor) {
  // "tImpulsionNom" is asked for by the panels; no value stands behind it.
  if (clave == "tImpulsionNom") valor.clear();
  else DameClave(clave, valor);
}

void EQ_ED_AireAgua_BDC::PonPropiedad(const std::string& clave, const std::string& valor) {
  // "vImpulsionNom" is sent by the panels and ignored: it falls through as unknown.
  PonClave(clave, valor);
}

bool EQ_ED_AireAgua_BDC::EsIgual(ObjetoBase* primero, ObjetoBase* segundo) {
  // A null on either side counts as different, even when both are null.
  if (!primero || !segundo) return false;
  bool iguales = true;
  for (const char* clave : {"capNom", "conNom", "tImpulsionNom", "cap_T", "con_T", "con_FCP"}) {
    // Fresh strings for each key, since a getter may leave the text untouched; one declared
    // outside the loop could carry the previous key's value into this comparison.
    std::string a, b;
    primero->DamePropiedad(clave, a);
    segundo->DamePropiedad(clave, b);
    // Texts are compared, not floats, so capacities of 11.02 and 11.04 both read "11.0" and count
    // as equal. For two machines of this class "tImpulsionNom" is empty on both sides and decides
    // nothing.
    iguales = iguales && a == b;
  }
  return iguales;
}

void EQ_ED_AireAgua_BDC::EscribeXMLNodo(pugi::xml_node& padre, bool simulador) {
  pugi::xml_node nodo = CreaNodo(padre, "EQ_ED_AireAgua_BDC", simulador, false);
  AnadeRealesYRoles(nodo);
}

void EQ_ED_AireAgua_BDC::LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo) {
  PonNombres(nombreFichero);
  // "tImpulsionNom" is not read, as there is no field to put it in.
  LeeHijos(nodo, {"capNom", "conNom", "cap_T", "con_T", "con_FCP"});
}

std::string EQ_ED_AireAgua_BDC::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  return CopiaEnProyecto(fuente, nombreNuevo, kTipo, {"capNom", "conNom", "tImpulsionNom", "cap_T", "con_T", "con_FCP"});
}

std::int64_t EQ_ED_AireAgua_BDC::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return InsertaFilasReales(bd, "EQ_ED_AireAgua_BDC", tipoEnergia);
}

void EQ_ED_AireAgua_BDC::ImprimePropiedadesPDF(InformeSistemas& informe) {
  informe.FinPagina();
  informe.NuevaPagina();
  FilaSimple(informe, "Nombre", nombre);
  FilaSimple(informe, "Tipo", grupo);
  FilaSimple(informe, "Capacidad nominal", Fijo(capNom, 2) + " kW");
  FilaSimple(informe, "Consumo nominal", Fijo(conNom, 2) + " kW");
  informe.DibujaLineaHorizontal();
  // Each role number has to match the wording beside it, in the order of kRoles.
  ParFactor(informe, "Capacidad en función", DameTabla(0), "de las temperaturas");
  informe.DibujaLineaHorizontal();
  ParFactor(informe, "Consumo en función", DameTabla(1), "de las temperaturas");
  informe.DibujaLineaHorizontal();
  ParFactor(informe, "Consumo en función", DameTabla(2), "de la carga parcial");
  informe.DibujaLineaHorizontal();
  FilaSimple(informe, "Tipo energía", tiposenergia::Visible(tipoEnergia));
  informe.BajaLinea();
}
