/*
 * Describes the electric heater to the shared equipment code and leaves most of the work to it.
 * Reales lists the three numbers and Roles the single factor name; getting, setting and reading by
 * key are passed on to Equipos, which asks for those lists. The energy carrier is a plain field
 * outside both lists, so the SQL insertion and the PDF take it directly. Only the XML order and
 * the PDF layout are spelled out here.
 */
#include "core/TiposEnergia.h"
#include "systems/equipment/EQ_CalefaccionElectrica.h"

#include "core/CamposSistemas.h"

#include <array>

#include "core/BaseDatosSQLite.h"
#include "systems/InformeSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

namespace {
// The position is the role number: con_FCP is the 0 used when writing the XML and the PDF.
constexpr std::array<const char*, 1> kRoles{"con_FCP"};
}  // namespace

EQ_CalefaccionElectrica::EQ_CalefaccionElectrica(std::string n) : Equipos(std::move(n)) {
  tipo = kTipo;
  grupo = "Calefacción eléctrica unizona";
  multiplicador = 1;
  CreaRoles(1);
}

std::span<const char* const> EQ_CalefaccionElectrica::Roles() { return kRoles; }

// The list is rebuilt at each call, so its fallbacks follow the present state: with capNom at 6
// the fallback for conNom is 6, not the initial 4.
std::vector<Equipos::Real> EQ_CalefaccionElectrica::Reales() {
  // A rejected consumption falls back to the capacity held now.
  return {{"capNom", &capNom, 1, 4.0f},
          {"conNom", &conNom, 1, capNom},
          {"dtTermostato", &dtTermostato, 1, 1.0f}};
}

void EQ_CalefaccionElectrica::DamePropiedad(const std::string& clave, std::string& valor) {
  DameClave(clave, valor);
}

void EQ_CalefaccionElectrica::PonPropiedad(const std::string& clave, const std::string& valor) {
  PonClave(clave, valor);
}

void EQ_CalefaccionElectrica::EscribeXMLNodo(pugi::xml_node& padre, bool simulador) {
  pugi::xml_node nodo = CreaNodo(padre, "EQ_CalefaccionElectrica", simulador, true);
  AnadeGeneral(nodo, "capNom", capNom);
  AnadeGeneral(nodo, "conNom", conNom);
  AnadeRol(nodo, "con_FCP", 0);
  AnadeGeneral(nodo, "dtTermostato", dtTermostato);
}

void EQ_CalefaccionElectrica::LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo) {
  PonNombres(nombreFichero);
  LeeHijos(nodo, {"capNom", "conNom", "con_FCP", "dtTermostato"});
}

std::string EQ_CalefaccionElectrica::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  // The carrier is not copied, as a new heater already starts with "Electricidad".
  return CopiaEnProyecto(fuente, nombreNuevo, kTipo, {"capNom", "conNom", "con_FCP", "dtTermostato"});
}

std::int64_t EQ_CalefaccionElectrica::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return InsertaFilasReales(bd, "EQ_CalefaccionElectrica", tipoEnergia);
}

void EQ_CalefaccionElectrica::ImprimePropiedadesPDF(InformeSistemas& informe) {
  // The current page is closed before another is opened, so the heater's data starts on a page of
  // its own.
  informe.FinPagina();
  informe.NuevaPagina();
  FilaSimple(informe, "Nombre", nombre);
  FilaSimple(informe, "Tipo", grupo);
  FilaSimple(informe, "Capacidad nominal", Fijo(capNom, 2) + " kW");
  FilaSimple(informe, "Consumo nominal", Fijo(conNom, 2) + " kW");
  FilaSimple(informe, "Consumo a carga parcial", DameTabla(0));
  FilaSimple(informe, "Dif. temperatura del termostato (°C)", Fijo(dtTermostato, 2));
  FilaSimple(informe, "Tipo energía", tiposenergia::Visible(tipoEnergia));
  informe.BajaLinea();
}
