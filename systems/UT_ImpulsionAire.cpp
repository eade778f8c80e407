#include "systems/UT_ImpulsionAire.h"

#include <pugixml.hpp>
#include <utility>

#include "systems/InformeSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

UT_ImpulsionAire::UT_ImpulsionAire(std::string n) : UnidadesTerminales(std::move(n)) {
  grupo = "U.T. De impulsión de aire";
  tipo = kTipo;
}

void UT_ImpulsionAire::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (clave == "vImpulsionNom")
    AsignaCampo(vImpulsionNom, estado, valor, "UT_ImpulsionAire", "vImpulsionNom", 1200.0f);
  else if (clave == "Zona")
    Zona = valor;
  else if (clave == "proporcionvVentilacion")
    AsignaCampo(proporcionvVentilacion, estado, valor, "UT_ImpulsionAire", "proporcionvVentilacion", 0.0f);
  else if (clave == "multiplicador")
    AsignaCampo(multiplicador, estado, valor, "UT_ImpulsionAire", "multiplicador", 1);
}

void UT_ImpulsionAire::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "vImpulsionNom")
    valor = Fijo(vImpulsionNom, 1);
  else if (clave == "Zona")
    valor = Zona;
  else if (clave == "proporcionvVentilacion")
    valor = Fijo(proporcionvVentilacion, 5);
  else if (clave == "multiplicador")
    valor = std::to_string(multiplicador);
  else
    valor.clear();
}

void UT_ImpulsionAire::DamePropiedad(const std::string&, float&) {}

void UT_ImpulsionAire::DameTextoCopia(const std::string& clave, std::string& texto) {
  if (clave == "vImpulsionNom")
    texto = textosnumero::General(vImpulsionNom);
  else
    DamePropiedad(clave, texto);
}

void UT_ImpulsionAire::EscribeXMLElemento(pugi::xml_node& padre, bool prefijo) {
  EscribeElemento(padre, prefijo, "UT_ImpulsionAire", {{"vImpulsionNom", vImpulsionNom}});
}

void UT_ImpulsionAire::LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento) {
  Lee(nombreElemento, elemento, {{"vImpulsionNom", "vImpulsionNom"}, {"zona", "Zona"}});
}

std::string UT_ImpulsionAire::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  return Copia(fuente, nombreNuevo, kTipo, {"vImpulsionNom", "multiplicador"});
}

std::int64_t UT_ImpulsionAire::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return InsertaFila(bd, "UT_ImpulsionAire", {"vImpulsionNom", "dtTermostato", "proporcionvVentilacion"},
                     {Fijo(vImpulsionNom, 5), Fijo(dtTermostato, 5), Fijo(proporcionvVentilacion, 5)});
}

void UT_ImpulsionAire::ImprimePropiedadesPDF(InformeSistemas& documento) {
  FilasCabecera(documento);
  Grupo(documento, {"Caudal nominal del", "aire impulsado (m³/h)"}, vImpulsionNom);
  // No thermostat band: the unit's panel and file have none to print.
  documento.BajaLinea();
}
