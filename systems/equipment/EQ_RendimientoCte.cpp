/*
 * Models a generator by two switches, two efficiencies and two energy carriers, one of each for
 * heating and for cooling. It has no factor roles and does not supply a Reales list, so keys, XML
 * and SQL are spelled out member by member instead of going through the shared loops. A new member
 * must therefore be added to each of those methods by hand. LeeXML and the copy both set values
 * through PonPropiedad.
 */
#include "core/TiposEnergia.h"
#include "systems/equipment/EQ_RendimientoCte.h"

#include "core/CamposSistemas.h"

#include "core/BaseDatosSQLite.h"
#include "systems/InformeSistemas.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::ComaAPunto;
using xmlsistemas::AnadeValor;
using xmlsistemas::TextoHijo;
using textosnumero::Fijo;
using textosnumero::Logico;

namespace {
constexpr float kLimiteCal = 1.2f, kLimiteRef = 1.5f;
}

// CreaRoles is not called, since no correction factor applies to a constant efficiency.
EQ_RendimientoCte::EQ_RendimientoCte(std::string n) : Equipos(std::move(n)) {
  tipo = kTipo;
  grupo = "Rendimiento Constante";
  multiplicador = 1;
}

// The efficiencies are shown with one decimal, so this text is not fit for copying them;
// DameTextoCopia serves that. An unknown key leaves valor unchanged.
void EQ_RendimientoCte::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "daCal") valor = Logico(daCal);
  else if (clave == "daRef") valor = Logico(daRef);
  else if (clave == "renCal") valor = Fijo(renCal, 1);
  else if (clave == "renRef") valor = Fijo(renRef, 1);
  else if (clave == "tipoEnergiaCal") valor = tipoEnergiaCal;
  else if (clave == "tipoEnergiaRef") valor = tipoEnergiaRef;
  else if (clave == "demandaMinLimCal") valor = Fijo(demandaMinLimCal, 1);
  else if (clave == "demandaMinLimRef") valor = Fijo(demandaMinLimRef, 1);
  else if (clave == "multiplicador") valor = std::to_string(multiplicador);
}

// Keeps the digits that DamePropiedad rounds off: an efficiency of 0.875 is copied as 0.875 and
// not as a one-decimal text. The other keys need no more than their usual text.
void EQ_RendimientoCte::DameTextoCopia(const std::string& clave, std::string& texto) {
  if (clave == "renCal") texto = textosnumero::General(renCal);
  else if (clave == "renRef") texto = textosnumero::General(renRef);
  else DamePropiedad(clave, texto);
}

// The last argument of AsignaCampo is the fallback for a bad text, 0.9 for heating and 2.5 for
// cooling, the same as the initial values in the class. The energy carriers are stored as they
// come, so quotes have to be removed beforehand.
void EQ_RendimientoCte::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (clave == "daCal") daCal = textosnumero::LeeLogico(valor);
  else if (clave == "daRef") daRef = textosnumero::LeeLogico(valor);
  else if (clave == "renCal") AsignaCampo(renCal, estado, valor, "EQ_RendimientoCte", "renCal", 0.9f);
  else if (clave == "renRef") AsignaCampo(renRef, estado, valor, "EQ_RendimientoCte", "renRef", 2.5f);
  else if (clave == "tipoEnergiaCal") tipoEnergiaCal = valor;
  else if (clave == "tipoEnergiaRef") tipoEnergiaRef = valor;
  // The demand limits are fixed values of the class, not ranges: any other is refused.
  else if (clave == "demandaMinLimCal") AsignaReal(demandaMinLimCal, estado, valor, kLimiteCal, kLimiteCal, kLimiteCal);
  else if (clave == "demandaMinLimRef") AsignaReal(demandaMinLimRef, estado, valor, kLimiteRef, kLimiteRef, kLimiteRef);
  else if (clave == "multiplicador") PonMultiplicador(valor);
  // "vVentilacion" is the panel's and is ignored here.
}

// The efficiency of a service that is switched off is left out of the node. A new object read from
// it then has its initial efficiency for that service, not the one held here.
void EQ_RendimientoCte::EscribeXMLNodo(pugi::xml_node& padre, bool simulador) {
  pugi::xml_node nodo = CreaNodo(padre, "EQ_RendimientoCte", simulador, true);
  AnadeValor(nodo, "daCal", Logico(daCal));
  AnadeValor(nodo, "daRef", Logico(daRef));
  // The digits the user gave, as every other equipment's values.
  if (daCal) AnadeGeneral(nodo, "renCal", renCal);
  // Each efficiency depends on its own switch, so a node may hold both, one or neither.
  if (daRef) AnadeGeneral(nodo, "renRef", renRef);
  AnadeValor(nodo, "demandaMinLimCal", ComaAPunto(Fijo(demandaMinLimCal, 2)));
  AnadeValor(nodo, "demandaMinLimRef", ComaAPunto(Fijo(demandaMinLimRef, 2)));
  // Written in quotes, which LeeXML takes off again.
  AnadeValor(nodo, "tipoEnergiaRef", PonComillas(tipoEnergiaRef));
  AnadeValor(nodo, "tipoEnergiaCal", PonComillas(tipoEnergiaCal));
}

void EQ_RendimientoCte::LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo) {
  PonNombres(nombreFichero);
  std::string texto;
  // These texts go in as they are. A key without a child keeps the value the object already has.
  for (const char* clave : {"daCal", "daRef", "renCal", "renRef", "vVentilacion"})
    if (TextoHijo(nodo, clave, texto)) PonPropiedad(clave, texto);
  // Read apart from the others because the carriers are the quoted texts: with the quotes left in,
  // "Gasoleo" would be stored with them and gain another pair at the next writing.
  for (const char* clave : {"tipoEnergiaCal", "tipoEnergiaRef"})
    if (TextoHijo(nodo, clave, texto)) PonPropiedad(clave, QuitaComillas(texto));
  // The demand limits are not read: they keep the constructor's 0.
}

// The switches, efficiencies and carriers are copied; the multiplier is not, and stays as the new
// object has it.
std::string EQ_RendimientoCte::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  return CopiaEnProyecto(fuente, nombreNuevo, kTipo,
                         {"daCal", "daRef", "renCal", "renRef", "vVentilacion", "tipoEnergiaCal", "tipoEnergiaRef"});
}

// Names and values are matched by position, with the cooling carrier ahead of the heating one in
// both lists. Unlike the XML, the row holds both efficiencies even when a service is switched off.
// The parent id is not used.
std::int64_t EQ_RendimientoCte::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return InsertaFilas(bd, "EQ_RendimientoCte",
                      {"daCal", "daRef", "renCal", "renRef", "tipoEnergiaRef", "tipoEnergiaCal", "demandaMinLimCal",
                       "demandaMinLimRef", "nombre", "multiplicador"},
                      {textosnumero::LogicoSQL(daCal), textosnumero::LogicoSQL(daRef), Fijo(renCal, 5),
                       Fijo(renRef, 5), tipoEnergiaRef, tipoEnergiaCal, Fijo(demandaMinLimCal, 5),
                       Fijo(demandaMinLimRef, 5), nombre, std::to_string(multiplicador)});
}

// Both efficiencies and both carriers are printed whatever the switches say; the two SI or NO rows
// tell which of them count.
void EQ_RendimientoCte::ImprimePropiedadesPDF(InformeSistemas& informe) {
  informe.FinPagina();
  informe.NuevaPagina();
  FilaSimple(informe, "Nombre", nombre);
  FilaSimple(informe, "Tipo", grupo);
  FilaSimple(informe, "¿El equipo suministra calefacción?", daCal ? "SI" : "NO");
  FilaSimple(informe, "¿El equipo suministra refrigeración?", daRef ? "SI" : "NO");
  FilaSimple(informe, "Rendimiento de calefacción", Fijo(renCal, 2));
  FilaSimple(informe, "Rendimiento de refrigeración", Fijo(renRef, 2));
  FilaSimple(informe, "Tipo energía calefacción", tiposenergia::Visible(tipoEnergiaCal));
  FilaSimple(informe, "Tipo energía refrigeración", tiposenergia::Visible(tipoEnergiaRef));
  informe.BajaLinea();
}

void EQ_RendimientoCte::ImprimeEquipoPDF(InformeSistemas& informe) {
  informe.FinPagina();
  informe.NuevaPagina();
  FilaSimple(informe, "Nombre", nombre);
}
