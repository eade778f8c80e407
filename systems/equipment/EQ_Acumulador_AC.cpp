/*
 * Keeps the hot-water tank's data and moves it between the property keys, the XML, the SQLite
 * table, the project copy and the PDF. The plain numbers go through the list in Reales, which the
 * shared key code of Equipos works from. The inlet temperature is left out of that list and
 * handled by hand, because it follows the selected locality and may be missing. What is shown and
 * written to XML passes through TemperaturaEntrada, so the "no locality" mark does not reach them.
 */
#include "systems/equipment/EQ_Acumulador_AC.h"

#include "core/CamposSistemas.h"

#include "core/BaseDatosSQLite.h"
#include "site/Ciudad.h"
#include "systems/Catalogos.h"
#include "systems/InformeSistemas.h"
#include "systems/Localidad.h"
#include "systems/UsoSistemas.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/EquiposDeSistema.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::ComaAPunto;
using textosnumero::Fijo;

namespace {
// Last resort for the inlet temperature, in °C, when neither the locality nor the tank holds one.
constexpr float kEntradaPorDefecto = 15;
}  // namespace

// The inlet temperature is taken from the locality at construction and may be the mark
// Ciudad::kSinLocalidad, so read it through TemperaturaEntrada rather than from the field.
EQ_Acumulador_AC::EQ_Acumulador_AC(std::string n)
    : Equipos(std::move(n)), temperaturaEntrada(localidad::TemperaturaMedia()) {
  tipo = kTipo;
  grupo = "Acumulador Agua Caliente";
  multiplicador = 1;
}

// The rows point at this object's own fields, so the list must not outlive the tank.
std::vector<Equipos::Real> EQ_Acumulador_AC::Reales() {
  // The volume's set default (200) is not its construction value (100).
  return {{"volumen", &volumen, kGeneral, 200},
          {"UA", &UA, 1, 0},
          {"tConsignaBaja", &tConsignaBaja, 2, 60},
          {"tConsignaAlta", &tConsignaAlta, 1, 80},
          {"temperaturaAmbiente", &temperaturaAmbiente, 1, 25}};
}

float EQ_Acumulador_AC::TemperaturaEntrada() const {
  // The live locality wins over the stored value: stored 14 with a locality mean of 16 gives 16;
  // with no locality it gives 14, and with the mark in both it gives 15.
  const float local = localidad::TemperaturaMedia();
  if (local != Ciudad::kSinLocalidad) return local;
  return temperaturaEntrada != Ciudad::kSinLocalidad ? temperaturaEntrada : kEntradaPorDefecto;
}

void EQ_Acumulador_AC::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "temperaturaEntrada") valor = Fijo(TemperaturaEntrada(), 1);
  else DameClave(clave, valor);
}

void EQ_Acumulador_AC::PonPropiedad(const std::string& clave, const std::string& valor) {
  if (clave == "temperaturaEntrada") {
    // The text given is ignored: the tank takes the locality's temperature again.
    int estado = 0;
    AsignaCampo(temperaturaEntrada, estado, textosnumero::General(localidad::TemperaturaMedia()), "EQ_Acumulador_AC", "temperaturaEntrada",
               kEntradaPorDefecto);
  } else {
    PonClave(clave, valor);
  }
}

bool EQ_Acumulador_AC::Valida() { return usos::AcumuladorUsadoPorSistema(nombre); }

void EQ_Acumulador_AC::EscribeXMLNodo(pugi::xml_node& padre, bool simulador) {
  pugi::xml_node nodo = CreaNodo(padre, "EQ_Acumulador_AC", simulador, false);
  AnadeGeneral(nodo, "Volumen", volumen);
  AnadeGeneral(nodo, "UA", UA);
  AnadeGeneral(nodo, "tConsignaBaja", tConsignaBaja);
  AnadeGeneral(nodo, "tConsignaAlta", tConsignaAlta);
  // Taken through DamePropiedad, not from the field, so that the file gets the same fallbacks and
  // single decimal as the screen; ComaAPunto then makes sure of a decimal point.
  std::string entrada;
  DamePropiedad("temperaturaEntrada", entrada);
  xmlsistemas::AnadeValor(nodo, "temperaturaEntrada", ComaAPunto(entrada));
  AnadeGeneral(nodo, "temperaturaAmbiente", temperaturaAmbiente);
}

void EQ_Acumulador_AC::LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo) {
  PonNombres(nombreFichero);
  std::string texto;
  // The element is "Volumen" but the key is "volumen", so it can't go in the list below, where one
  // name serves for both.
  if (xmlsistemas::TextoHijo(nodo, "Volumen", texto)) PonPropiedad("volumen", texto);
  // The surrounding temperature is read back too, so a reopened project keeps it; the
  // inlet temperature follows the locality and is not read.
  LeeHijos(nodo, {"UA", "tConsignaBaja", "tConsignaAlta", "temperaturaAmbiente"});
}

std::string EQ_Acumulador_AC::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  return CopiaEnProyecto(fuente, nombreNuevo, kTipo,
                         {"volumen", "UA", "tConsignaBaja", "tConsignaAlta", "temperaturaEntrada",
                          "temperaturaAmbiente"});
}

std::int64_t EQ_Acumulador_AC::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  // A tank made before the locality was chosen takes it now; "no locality" is never
  // stored as a temperature.
  if (temperaturaEntrada == Ciudad::kSinLocalidad) temperaturaEntrada = localidad::TemperaturaMedia();
  // Covers the case where the locality still gives no temperature: 15 goes into the row, while the
  // field keeps its mark and can take a real value later.
  const float entrada = temperaturaEntrada == Ciudad::kSinLocalidad ? kEntradaPorDefecto : temperaturaEntrada;
  // Columns and values pair up by position, so a new column needs its value at the same place in
  // the second list.
  return InsertaFilas(bd, "EQ_Acumulador_AC",
                      {"volumen", "UA", "tConsignaBaja", "tConsignaAlta", "temperaturaEntrada", "temperaturaAmbiente",
                       "nombre", "multiplicador"},
                      {Fijo(volumen, 5), Fijo(UA, 5), Fijo(tConsignaBaja, 5), Fijo(tConsignaAlta, 5), Fijo(entrada, 5),
                       Fijo(temperaturaAmbiente, 5), nombre, std::to_string(multiplicador)});
}

void EQ_Acumulador_AC::ImprimePropiedadesPDF(InformeSistemas& informe) {
  FilaSimple(informe, "Nombre", nombre);
  FilaSimple(informe, "Tipo", grupo);
  FilaSimple(informe, "Volumen del depósito (L)", Fijo(volumen, 2));
  informe.DibujaLineaHorizontal();
  Bloque(informe, {"Coeficiente de pérdidas", "global del depósito, UA"}, Fijo(UA, 2) + " W/K", 0.7f);
  informe.DibujaLineaHorizontal();
  Bloque(informe, {"Temperatura de consigna", "baja del depósito (°C)"}, Fijo(tConsignaBaja, 2));
  informe.DibujaLineaHorizontal();
  Bloque(informe, {"Temperatura de consigna", "alta del depósito (°C)"}, Fijo(tConsignaAlta, 2));
  informe.DibujaLineaHorizontal();
  informe.BajaLinea();
}
