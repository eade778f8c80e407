/*
 * Keeps a combined heating and hot-water system as names: equipments, terminal units, zones and
 * hot-water demands, plus a tank and a few numbers. PonPropiedad and LeeXML fill it, and the names
 * are looked up in the project's catalogues when the calculation XML or the report needs the
 * objects. The solar minimum is not the user's to set: it is taken from SIS_Acs on construction
 * and again whenever its key is written. EscribeXML and LeeXML have to agree on element names,
 * since the same strings serve as property keys.
 */
#include "systems/SIS_Mixto.h"

#include <pugixml.hpp>
#include <utility>

#include "core/BaseDatosSQLite.h"
#include "systems/Catalogos.h"
#include "systems/InformeSistemas.h"
#include "systems/SIS_Acs.h"
#include "systems/UnidadesTerminales.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;
using textosnumero::General;

SIS_Mixto::SIS_Mixto(std::string n) : SistemaBase(std::move(n)) {
  tipo = kTipo;
  grupo = "Sistema mixto";
  Ambito = "Viviendas";
  // Taken at construction so that a new system already shows the minimum before any property is
  // set.
  contribucionSolarMinima = static_cast<float>(DameContribucionSolarMinima());
}

SIS_Mixto::~SIS_Mixto() = default;

int SIS_Mixto::DameContribucionSolarMinima() { return SIS_Acs::DameContribucionSolarMinima(); }

std::string SIS_Mixto::DameZonaUnidadTerminal(int i) { return ZonaDeUnidad(DameUnidadTerminal(i)); }

// Text setter for the scalar fields; the lists grow through the Anade methods instead. Setting
// "Equipo" here leaves lEquipos alone, and an unknown key changes nothing.
void SIS_Mixto::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (clave == "Nombre") {
    nombre = valor;
  } else if (clave == "Equipo") {
    Equipo = EquipoS = valor;
  } else if (clave == "EquipoAcumulador") {
    EquipoAcumulador = EquipoAcumuladorS = valor;
  } else if (clave == "porcentajeES" || clave == "porcentajesES") {
    // The last argument is the current solar minimum, where the other fields pass the same
    // constants they are initialised with (50, 80 and 1).
    AsignaCampo(porcentajeES, estado, valor, "SIS_MIXTO", "porcentajeES", static_cast<float>(DameContribucionSolarMinima()));
  } else if (clave == "contribucionSolarMinima") {
    // The given text is ignored on purpose of the rule: the minimum is worked out again, so
    // writing "10" here does not make it 10.
    contribucionSolarMinima = static_cast<float>(DameContribucionSolarMinima());
  } else if (clave == "tImpulsionACS") {
    AsignaCampo(tImpulsionACS, estado, valor, "SIS_MIXTO", "tImpulsionACS", 50.0f);
  } else if (clave == "tImpulsionCal") {
    AsignaCampo(tImpulsionCal, estado, valor, "SIS_MIXTO", "tImpulsionCal", 80.0f);
  } else if (clave == "multiplicador") {
    AsignaCampo(multiplicador, estado, valor, "SIS_MIXTO", "multiplicador", 1);
  }
}

void SIS_Mixto::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "Nombre")
    valor = nombre;
  else if (clave == "Equipo")
    valor = Equipo;
  else if (clave == "EquipoAcumulador")
    valor = EquipoAcumulador;
  else if (clave == "porcentajeES" || clave == "porcentajesES")
    valor = Fijo(porcentajeES, 1);
  else if (clave == "contribucionSolarMinima")
    valor = SIS_Acs::TextoContribucionSolarMinima(contribucionSolarMinima);
  else if (clave == "tImpulsionACS")
    valor = Fijo(tImpulsionACS, 1);
  else if (clave == "tImpulsionCal")
    valor = Fijo(tImpulsionCal, 1);
  else if (clave == "multiplicador")
    valor = std::to_string(multiplicador);
  else if (clave == "Ambito")
    valor = Ambito;
  else
    valor.clear();
}

// Numeric form for some of the fields. Unlike the text form, it leaves valor untouched for a key
// it does not list, the two temperatures included, so the caller should initialise it.
void SIS_Mixto::DamePropiedad(const std::string& clave, float& valor) {
  if (clave == "porcentajeES" || clave == "porcentajesES")
    valor = porcentajeES;
  else if (clave == "contribucionSolarMinima")
    valor = contribucionSolarMinima;
  else if (clave == "multiplicador")
    valor = static_cast<float>(multiplicador);
}

void SIS_Mixto::DamePropiedad(const std::string& clave, int& valor) {
  if (clave == "multiplicador") valor = multiplicador;
}

void SIS_Mixto::EscribeXML(pugi::xml_node& padre) {
  pugi::xml_node e = xmlsistemas::Nodo(padre, "SIS_MIXTO", nombre, false);
  EscribeLista(e, "Equipos", "Equipo", lEquipos);
  xmlsistemas::AnadeValor(e, "EquipoAcumulador", EquipoAcumulador);
  xmlsistemas::AnadeValor(e, "porcentajeES", General(porcentajeES));
  xmlsistemas::AnadeValor(e, "contribucionSolarMinima", General(contribucionSolarMinima));
  xmlsistemas::AnadeValor(e, "tImpulsionACS", General(tImpulsionACS));
  xmlsistemas::AnadeValor(e, "tImpulsionCal", General(tImpulsionCal));
  xmlsistemas::AnadeValor(e, "multiplicador", std::to_string(multiplicador));
  EscribeLista(e, "UnidadesTerminales", "Terminal", lUnidadesTerminales);
  EscribeLista(e, "Zonas", "Zona", lZonas);
  EscribeLista(e, "DemandasACS", "DemandaACS", lDemandasACS);
}

// Units and demands are appended, not replaced: reading an element with unit "B" into a system
// that already holds "A" leaves both. Call it on a newly built system.
void SIS_Mixto::LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento) {
  nombre = nombreElemento;
  for (const std::string& equipo : LeeLista(elemento, "Equipos")) AnadeEquipo(equipo);
  LeePropiedad(elemento, "EquipoAcumulador", "EquipoAcumulador");
  for (const std::string& demanda : LeeLista(elemento, "DemandasACS")) AnadeDemanda(demanda);
  // Element name and property key are the same text here, so a new scalar field needs its name in
  // this list, in EscribeXML and in PonPropiedad.
  for (const char* clave : {"porcentajeES", "contribucionSolarMinima", "tImpulsionACS", "tImpulsionCal", "multiplicador"})
    LeePropiedad(elemento, clave, clave);
  for (const std::string& unidad : LeeLista(elemento, "UnidadesTerminales")) AnadeUnidadTerminal(unidad);
  for (const std::string& zona : LeeLista(elemento, "Zonas")) AnadeZona(zona);
}

// Builds the element for the calculation. The stored form lists names; this one places the
// elements of the objects behind them, found in the project catalogue. The "S_" prefix sets its
// name apart from the stored one: "Mixto1" becomes "S_Mixto1".
void SIS_Mixto::EscribeXMLSistema(pugi::xml_node& padre) {
  pugi::xml_node e = xmlsistemas::Nodo(padre, "SIS_MIXTO", ("S_" + nombre), false);
  xmlsistemas::AnadeValor(e, "porcentajeES", General(porcentajeES));
  xmlsistemas::AnadeValor(e, "tImpulsionACS", General(tImpulsionACS));
  xmlsistemas::AnadeValor(e, "tImpulsionCal", General(tImpulsionCal));
  xmlsistemas::AnadeValor(e, "multiplicador", std::to_string(multiplicador));
  for (const std::string& equipo : lEquipos) EscribeElemento(BuscaEquipo(catalogos::kPrograma, equipo), e);
  // "ninguno" is the field's initial value and means there is no tank, so no lookup is made for
  // it.
  if (EquipoAcumulador != "ninguno") EscribeElemento(BuscaEquipo(catalogos::kPrograma, EquipoAcumulador), e);
  for (const std::string& unidad : lUnidadesTerminales) EscribeElemento(UnidadDelProyecto(unidad), e);
  Contenedor* demandas = bddemandaACS::DameInstancia(catalogos::kPrograma);
  for (const std::string& demanda : lDemandasACS) EscribeElemento(BuscaEn(demandas, demanda), e);
}

std::int64_t SIS_Mixto::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  // The main row goes first because its id links the child rows. Equipo is stored here as a single
  // name, while the whole of lEquipos goes to its own table below.
  const std::int64_t id = InsertaFilaPrincipal(
      bd, "SIS_Mixto",
      {"porcentajeES", "tImpulsionACS", "tImpulsionCal", "contribucionSolarMinima", "Equipo", "EquipoAcumulador"},
      {Fijo(porcentajeES, 5), Fijo(tImpulsionACS, 5), Fijo(tImpulsionCal, 5), Fijo(contribucionSolarMinima, 5), Equipo,
       EquipoAcumulador},
      multiplicador);
  // Each entry names a child table, its column and the list that fills it. The lists are passed by
  // pointer, so they must stay alive and unchanged during the call.
  InsertaFilasHijas(bd, id,
                    {{"SIS_MixtoDemanda", "DemandaACS", &lDemandasACS},
                     {"SIS_MixtoUT", "UT_Radiador", &lUnidadesTerminales},
                     {"SIS_MixtoZonas", "lZonas", &lZonas},
                     {"SIS_MixtoEquipos", "lEquipos", &lEquipos}});
  return id;
}

void SIS_Mixto::ImprimePropiedadesPDF(InformeSistemas& documento) {
  // Each row closed under itself: a terminal unit's zone never shares a frame with the next unit.
  auto fila = [&](const std::string& etiqueta, const std::string& valor) {
    // The widths are shares of the row, 0.4 for the label and 0.6 for the value, and add up to 1.
    documento.EscribeFilaTablaPequena({etiqueta, valor}, {"0.4", "0.6"}, {"Black", "Normal"}, 1.0f);
    documento.DibujaLineaHorizontal();
  };
  documento.DibujaLineaHorizontal();
  fila("Nombre", nombre);
  fila("Tipo", grupo);
  for (const std::string& e : lEquipos) {
    const ObjetoBase* equipo = BuscaEquipo(catalogos::kPrograma, e);
    fila("Nombre Equipo", e);
    // An equipment the project does not hold keeps its row, with an empty type, so the report
    // still shows the name.
    fila("Tipo Equipo", equipo ? equipo->grupo : std::string());
  }
  // Each unit gives two rows, its name and then its zone, so two units print four rows in list
  // order.
  for (int i = 0; i < DameNumeroUnidadesTerminales(); ++i) {
    fila("Nombre unidad terminal", DameUnidadTerminal(i));
    fila("Zona asociada", DameZonaUnidadTerminal(i));
  }
  for (const std::string& demanda : lDemandasACS) fila("Nombre demanda ACS", demanda);
  fila("Nombre equipo acumulador", EquipoAcumulador);
  fila("Porcentaje abastecido con energía solar", Fijo(porcentajeES, 2));
  fila("Temperatura impulsión del ACS (°C)", Fijo(tImpulsionACS, 1));
  fila("Temp. impulsión de la calefacción (°C)", Fijo(tImpulsionCal, 1));
  documento.BajaLinea();
}

void SIS_Mixto::ImprimeSistemaPDF(InformeSistemas& documento) {
  // The summary sets the solar share beside the minimum it is measured against.
  FilaResumen(documento, porcentajeES, contribucionSolarMinima);
}
