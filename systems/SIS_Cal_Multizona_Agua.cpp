/*
 * Holds a multi-zone water heating system by the names of its generators, tank, terminal units and
 * zones. LeeXML fills it from a stored element and EscribeXML writes that element back with the
 * names alone; EscribeXMLSistema looks up equipment and units in the project's catalogues and
 * nests the objects themselves. InsertaSQL writes one main row and its child rows, and
 * ImprimePropiedadesPDF prints the properties. Equipo and lEquipos describe the same generators
 * and have to change together.
 */
#include "systems/SIS_Cal_Multizona_Agua.h"

#include <pugixml.hpp>
#include <utility>

#include "systems/Catalogos.h"
#include "systems/InformeSistemas.h"
#include "systems/UnidadesTerminales.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

SIS_Cal_Multizona_Agua::SIS_Cal_Multizona_Agua(std::string n) : SistemaBase(std::move(n)) {
  tipo = kTipo;
  grupo = "Calefacción multizona por agua";
  Ambito = "Viviendas";
}

SIS_Cal_Multizona_Agua::~SIS_Cal_Multizona_Agua() = default;

// Setting Equipo replaces the whole generator list with that single name, so {A, B} becomes {C}.
// The keys tipoControl and zonaControl are recognised but store nothing.
void SIS_Cal_Multizona_Agua::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (clave == "Equipo") {
    Equipo = EquipoS = valor;
    lEquipos = {Equipo};
  } else if (clave == "tImpulsion") {
    AsignaCampo(tImpulsion, estado, valor, "SIS_CAL_MULTIZONA_AGUA", "tImpulsion", 80.0f);
  } else if (clave == "tipoControl" || clave == "zonaControl") {
  } else if (clave == "EquipoAcumulador") {
    EquipoAcumulador = EquipoAcumuladorS = valor;
  } else if (clave == "Nombre") {
    nombre = valor;
  } else if (clave == "multiplicador") {
    AsignaCampo(multiplicador, estado, valor, "SIS_CAL_MULTIZONA_AGUA", "multiplicador", 1);
  }
}

// An unknown key leaves valor untouched, so the caller's earlier text survives.
void SIS_Cal_Multizona_Agua::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "Equipo")
    valor = Equipo;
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
}

// The zone comes from the terminal unit at position i, not from position i of lZonas.
std::string SIS_Cal_Multizona_Agua::DameZonaUnidadTerminal(int i) { return ZonaDeUnidad(DameUnidadTerminal(i)); }

// The tank is left out when it is ninguno, whereas tImpulsion and multiplicador are written in
// every case.
void SIS_Cal_Multizona_Agua::EscribeXML(pugi::xml_node& padre) {
  pugi::xml_node e = xmlsistemas::Nodo(padre, "SIS_CAL_MULTIZONA_AGUA", nombre, false);
  EscribeLista(e, "Equipos", "Equipo", lEquipos);
  if (EquipoAcumulador != "ninguno") xmlsistemas::AnadeValor(e, "EquipoAcumulador", EquipoAcumulador);
  xmlsistemas::AnadeValor(e, "tImpulsion", textosnumero::Corto(tImpulsion));
  xmlsistemas::AnadeValor(e, "multiplicador", std::to_string(multiplicador));
  EscribeLista(e, "UnidadesTerminales", "Terminal", lUnidadesTerminales);
  EscribeLista(e, "Zonas", "Zona", lZonas);
}

void SIS_Cal_Multizona_Agua::LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento) {
  nombre = nombreElemento;
  LeePropiedad(elemento, "tImpulsion", "tImpulsion");
  LeePropiedad(elemento, "multiplicador", "multiplicador");
  LeePropiedad(elemento, "tipoControl", "tipoControl");
  if (elemento.child("Equipos")) {
    // Every generator in document order; Equipo ends with the last one.
    for (const std::string& equipo : LeeLista(elemento, "Equipos")) {
      // Appended directly because the Equipo key of PonPropiedad would reset the list each time:
      // generators A and B give lEquipos {A, B} and Equipo B.
      Equipo = EquipoS = equipo;
      lEquipos.push_back(equipo);
    }
  } else {
    // The single-generator layout goes through the Equipo key, which also makes that name the one
    // entry of lEquipos.
    LeePropiedad(elemento, "Equipo", "Equipo");
  }
  LeePropiedad(elemento, "EquipoAcumulador", "EquipoAcumulador");
  LeePropiedad(elemento, "zonaControl", "zonaControl");
  for (const std::string& unidad : LeeLista(elemento, "UnidadesTerminales")) AnadeUnidadTerminal(unidad);
  for (const std::string& zona : LeeLista(elemento, "Zonas")) AnadeZona(zona);
}

void SIS_Cal_Multizona_Agua::EscribeXMLSistema(pugi::xml_node& padre) {
  pugi::xml_node e = xmlsistemas::Nodo(padre, "SIS_CAL_MULTIZONA_AGUA", ("S_" + nombre), false);
  for (const std::string& equipo : lEquipos) EscribeElemento(BuscaEquipo(catalogos::kPrograma, equipo), e);
  if (EquipoAcumulador != "ninguno") EscribeElemento(BuscaEquipo(catalogos::kPrograma, EquipoAcumulador), e);
  Contenedor* unidades = bdUnidadesTerminales::DameInstancia(catalogos::kPrograma);
  for (const std::string& unidad : lUnidadesTerminales) EscribeElemento(BuscaEn(unidades, unidad), e);
  // Inserted at positions 0 and 1, these texts end up ahead of the equipment and units already
  // written; tImpulsion goes in first, or it would push multiplicador on to position 2.
  InsertaTexto(e, 0, "tImpulsion", textosnumero::General(tImpulsion));
  InsertaTexto(e, 1, "multiplicador", std::to_string(multiplicador));
}

std::int64_t SIS_Cal_Multizona_Agua::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  // The Zona column stays empty because a system can serve several zones; they go to the
  // SIS_Cal_Multizona_AguaZonas rows, tied to this id.
  const std::int64_t id = InsertaFilaPrincipal(bd, "SIS_Cal_Multizona_Agua", {"tImpulsion", "Zona", "Equipo", "EquipoAcumulador"},
                                               {Fijo(tImpulsion, 5), "", Equipo, EquipoAcumulador}, multiplicador);
  InsertaFilasHijas(bd, id,
                    {{"SIS_Cal_Multizona_AguaUT", "UT_RADIADOR", &lUnidadesTerminales},
                     {"SIS_Cal_Multizona_AguaZonas", "lZonas", &lZonas},
                     {"SIS_Cal_Multizona_AguaEquipos", "lEquipos", &lEquipos}});
  return id;
}

void SIS_Cal_Multizona_Agua::ImprimePropiedadesPDF(InformeSistemas& documento) {
  Fila(documento, "Nombre", nombre);
  Fila(documento, "Tipo", grupo);
  FilasEquipos(documento, false);
  FilasUnidades(documento);
  Fila(documento, "Temperatura impulsión (°C)", Fijo(tImpulsion, 1));
  Fila(documento, "multiplicador", std::to_string(multiplicador));
  documento.BajaLinea();
}
