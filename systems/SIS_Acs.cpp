/*
 * Holds a domestic hot-water system whose equipment, tank and demands are kept as names and looked
 * up in the catalogues when EscribeXMLSistema runs. LeeXML feeds the scalar values through the
 * keys of PonPropiedad, and DamePropiedad gives them back as text or numbers. EscribeXML stores
 * the names, EscribeXMLSistema nests the named objects, and InsertaSQL and the PDF methods copy
 * the fields to the database and the report. Setter and reader alike take the minimum solar share
 * from the locality.
 */
#include "systems/SIS_Acs.h"

#include <pugixml.hpp>
#include <utility>

#include "core/BaseDatosSQLite.h"
#include "systems/ElementoXML.h"
#include "systems/Catalogos.h"
#include "systems/InformeSistemas.h"
#include "systems/Localidad.h"
#include "site/ContribucionSolar.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"
#include "systems/bddemandaACS.h"

using textosnumero::Fijo;
using textosnumero::General;

// The minimum share is read at construction, so a later change of locality does not reach this
// object until the field is set again.
SIS_Acs::SIS_Acs(std::string n) : SistemaBase(std::move(n)) {
  tipo = kTipo;
  grupo = "agua caliente sanitaria";
  Ambito = "Viviendas";
  contribucionSolarMinima = static_cast<float>(DameContribucionSolarMinima());
}

SIS_Acs::~SIS_Acs() = default;

int SIS_Acs::DameContribucionSolarMinima() {
  // Without a sourced solar zone the stored share stays 0, as the files hold it; its text
  // and every figure that needs it say it is not available.
  return contribucionsolar::Minima().value_or(0);
}

// The zone is asked again here: without one the text is kNoDisponible whatever figure is passed,
// so a stored 0 is not shown as a real minimum.
std::string SIS_Acs::TextoContribucionSolarMinima(float minima) {
  return contribucionsolar::Minima() ? Fijo(minima, 1) : contribucionsolar::kNoDisponible;
}

// The last AsignaCampo argument is the field's fallback, so porcentajeES falls back to the
// locality's minimum. For contribucionSolarMinima the text given is ignored and the key just
// triggers a fresh read. Unknown keys change nothing.
void SIS_Acs::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (clave == "porcentajeES")
    AsignaCampo(porcentajeES, estado, valor, "SIS_ACS", "porcentajeES", static_cast<float>(DameContribucionSolarMinima()));
  else if (clave == "contribucionSolarMinima")
    contribucionSolarMinima = static_cast<float>(DameContribucionSolarMinima());
  else if (clave == "tImpulsion")
    AsignaCampo(tImpulsion, estado, valor, "SIS_ACS", "tImpulsion", 50.0f);
  else if (clave == "EquipoAcumulador")
    EquipoAcumulador = EquipoAcumuladorS = valor;
  else if (clave == "Nombre")
    nombre = valor;
  else if (clave == "multiplicador")
    AsignaCampo(multiplicador, estado, valor, "SIS_ACS", "multiplicador", 1);
}

// An unknown key empties valor here, while the numeric overloads leave the caller's variable as it
// was, so their callers need to initialise it first.
void SIS_Acs::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "porcentajeES")
    valor = Fijo(porcentajeES, 1);
  else if (clave == "tImpulsion")
    valor = Fijo(tImpulsion, 1);
  else if (clave == "EquipoAcumulador")
    valor = EquipoAcumulador;
  else if (clave == "Nombre")
    valor = nombre;
  else if (clave == "Ambito")
    valor = Ambito;
  else if (clave == "multiplicador")
    valor = std::to_string(multiplicador);
  else if (clave == "contribucionSolarMinima")
    valor = TextoContribucionSolarMinima(contribucionSolarMinima);
  else
    valor.clear();
}

void SIS_Acs::DamePropiedad(const std::string& clave, float& valor) {
  // The results ask for the solar share as "porcentajesES".
  if (clave == "porcentajesES")
    valor = porcentajeES;
  else if (clave == "multiplicador")
    valor = static_cast<float>(multiplicador);
  else if (clave == "contribucionSolarMinima")
    valor = contribucionSolarMinima;
}

void SIS_Acs::DamePropiedad(const std::string& clave, int& valor) {
  if (clave == "multiplicador") valor = multiplicador;
}

void SIS_Acs::EscribeXML(pugi::xml_node& padre) {
  pugi::xml_node e = xmlsistemas::Nodo(padre, "SIS_ACS", nombre, false);
  EscribeLista(e, "Equipos", "Equipo", lEquipos);
  xmlsistemas::AnadeValor(e, "EquipoAcumulador", EquipoAcumulador);
  xmlsistemas::AnadeValor(e, "porcentajeES", General(porcentajeES));
  xmlsistemas::AnadeValor(e, "contribucionSolarMinima", General(contribucionSolarMinima));
  xmlsistemas::AnadeValor(e, "multiplicador", std::to_string(multiplicador));
  xmlsistemas::AnadeValor(e, "tImpulsion", General(tImpulsion));
  EscribeLista(e, "DemandasACS", "DemandaACS", lDemandasACS);
}

// Meant for a fresh object: demands are appended and the list is not emptied first, so reading the
// same element twice would turn two demands into four.
void SIS_Acs::LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento) {
  nombre = nombreElemento;
  for (const std::string& equipo : LeeLista(elemento, "Equipos")) AnadeEquipo(equipo);
  LeePropiedad(elemento, "EquipoAcumulador", "EquipoAcumulador");
  LeePropiedad(elemento, "multiplicador", "multiplicador");
  LeePropiedad(elemento, "tImpulsion", "tImpulsion");
  for (const std::string& demanda : LeeLista(elemento, "DemandasACS")) AnadeDemanda(demanda);
  LeePropiedad(elemento, "porcentajeES", "porcentajeES");
  // The minimum share is the locality's, whatever the file says.
  LeePropiedad(elemento, "contribucionSolarMinima", "contribucionSolarMinima");
}

// Unlike EscribeXML, this writes the tank, equipment and demands from their catalogue objects, so
// the catalogues have to be filled before it runs.
void SIS_Acs::EscribeXMLSistema(pugi::xml_node& padre) {
  pugi::xml_node e = xmlsistemas::Nodo(padre, "SIS_ACS", ("S_" + nombre), false);
  xmlsistemas::AnadeValor(e, "tImpulsion", General(tImpulsion));
  xmlsistemas::AnadeValor(e, "porcentajeES", General(porcentajeES));
  xmlsistemas::AnadeValor(e, "multiplicador", std::to_string(multiplicador));
  // The word ninguno stands for no tank, so it is not looked up as a name.
  if (EquipoAcumulador != "ninguno") EscribeElemento(BuscaEquipo(catalogos::kPrograma, EquipoAcumulador), e);
  // Once a name is missing from the project's equipment, that name and every later one
  // are taken from the reference building's.
  bool referencia = false;
  // With equipment A, B and C and only B missing from the project, A comes from kPrograma and both
  // B and C from kReferencia, even though the project has C. The order of lEquipos therefore
  // decides the source.
  for (const std::string& equipo : lEquipos) {
    ObjetoBase* encontrado = referencia ? nullptr : BuscaEquipo(catalogos::kPrograma, equipo);
    if (!encontrado) {
      referencia = true;
      encontrado = BuscaEquipo(catalogos::kReferencia, equipo);
    }
    EscribeElemento(encontrado, e);
  }
  for (const std::string& demanda : lDemandasACS) EscribeElemento(BuscaEn(bddemandaACS::DameInstancia(catalogos::kPrograma), demanda), e);
}

// The main row goes in first because its id ties the demand and equipment rows of the two child
// tables to it; the same id is returned.
std::int64_t SIS_Acs::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  const std::int64_t id =
      InsertaFilaPrincipal(bd, "SIS_Acs", {"porcentajeES", "tImpulsion", "contribucionSolarMinima", "Equipo", "EquipoAcumulador"},
                           {Fijo(porcentajeES, 5), Fijo(tImpulsion, 5), Fijo(contribucionSolarMinima, 5), Equipo,
                            EquipoAcumulador},
                           multiplicador);
  InsertaFilasHijas(bd, id, {{"SIS_AcsDemandas", "DemandaACS", &lDemandasACS}, {"SIS_AcsEquipos", "lEquipos", &lEquipos}});
  return id;
}

void SIS_Acs::ImprimePropiedadesPDF(InformeSistemas& documento) {
  FilaPequena(documento, "Nombre", nombre);
  FilaPequena(documento, "Tipo", grupo);
  FilasEquipos(documento, true);
  for (const std::string& demanda : lDemandasACS) FilaPequena(documento, "Nombre demanda ACS", demanda);
  FilaPequena(documento, "Nombre equipo acumulador", EquipoAcumulador);
  FilaPequena(documento, "Porcentaje abastecido con energía solar", Fijo(porcentajeES, 2));
  FilaPequena(documento, "Temperatura impulsión (°C)", Fijo(tImpulsion, 1));
  FilaPequena(documento, "Multiplicador", std::to_string(multiplicador));
  documento.BajaLinea();
}

void SIS_Acs::ImprimeSistemaPDF(InformeSistemas& documento) {
  FilaResumen(documento, porcentajeES, contribucionSolarMinima);
}
