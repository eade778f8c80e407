/*
 * Ties one named equipment to one named space and carries an outdoor air flow between them.
 * PonPropiedad keeps the single names and the inherited lists in step, and AsignaSistemaAZona
 * later resolves both names, the equipment in the project catalogue and the space under the
 * building, to hand the space its marks and flow. The XML, database and report writers work from
 * the same stored names, so a renamed space or equipment has to be set here again.
 */
#include "systems/SIS_EDUnizona.h"

#include <pugixml.hpp>
#include <utility>

#include "model/Edificio.h"
#include "model/Espacio.h"
#include "systems/InformeSistemas.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"
#include "systems/Catalogos.h"

using textosnumero::Fijo;

SIS_EDUnizona::SIS_EDUnizona(std::string n) : SistemaBase(std::move(n)) {
  tipo = kTipo;
  grupo = "Sistemas Unizona";
  Ambito = "Viviendas";
}

SIS_EDUnizona::~SIS_EDUnizona() = default;

void SIS_EDUnizona::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (clave == "Zona") {
    Zona = valor;
    // Assigning replaces the list instead of growing it: setting "A" and then "B" leaves just "B",
    // which keeps one zone per system.
    lZonas = {Zona};
  } else if (clave == "equipo") {
    Equipo = EquipoS = valor;
    lEquipos = {Equipo};
  } else if (clave == "Nombre") {
    nombre = valor;
  } else if (clave == "vVentilacion") {
    AsignaCampo(vVentilacion, estado, valor, "SIS_UNIZONA", "vVentilacion", 0.0f);
  }
}

void SIS_EDUnizona::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "Zona")
    valor = Zona;
  else if (clave == "equipo")
    valor = Equipo;
  else if (clave == "Nombre")
    valor = nombre;
  else if (clave == "Ambito")
    valor = Ambito;
  else if (clave == "vVentilacion")
    valor = Fijo(vVentilacion, 1);
}

// Both results are cleared first, so a null equipment or a kind outside the switch reports neither
// heating nor cooling, whatever the caller passed in.
void SIS_EDUnizona::MarcasEquipo(ObjetoBase* equipo, bool& calefaccion, bool& refrigeracion) {
  calefaccion = refrigeracion = false;
  if (!equipo) return;
  switch (equipo->DameTipo()) {
    case 'J': refrigeracion = true; break;
    case 'H': calefaccion = refrigeracion = true; break;
    case 'L': calefaccion = true; break;
    // This kind does not decide by itself; its two text properties do. Only the exact text "True"
    // counts, so "True" and "False" give heating alone, and a text left empty gives no mark.
    case 'K': {
      std::string daCal, daRef;
      equipo->DamePropiedad("daCal", daCal);
      equipo->DamePropiedad("daRef", daRef);
      calefaccion = daCal == "True";
      refrigeracion = daRef == "True";
      break;
    }
    default: break;
  }
}

void SIS_EDUnizona::AsignaSistemaAZona() {
  // An equipment the project does not hold gives no marks; the flow is still added.
  bool calefaccion = false, refrigeracion = false;
  MarcasEquipo(BuscaEquipo(catalogos::kPrograma, Equipo), calefaccion, refrigeracion);
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  for (int i = 0; i < edificio->NumeroHijos(); ++i) {
    // The cast gives null both when this child holds no such name and when the name belongs to
    // something that is not a space. The loop goes on after a match.
    auto* espacio = dynamic_cast<Espacio*>(edificio->DameHijo(i)->BuscaPorNombre(Zona));
    if (!espacio) continue;
    if (calefaccion) espacio->PonCalefaccion();
    if (refrigeracion) espacio->PonRefrigeracion();
    espacio->SumaCaudalVentilacion(vVentilacion);
  }
}

void SIS_EDUnizona::EscribeXML(pugi::xml_node& padre) {
  pugi::xml_node e = xmlsistemas::Nodo(padre, "SIS_UNIZONA", nombre, false);
  xmlsistemas::AnadeValor(e, "zona", Zona);
  xmlsistemas::AnadeValor(e, "Equipo", Equipo);
  xmlsistemas::AnadeValor(e, "vVentilacion", textosnumero::Corto(vVentilacion));
}

void SIS_EDUnizona::LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento) {
  nombre = nombreElemento;
  LeePropiedad(elemento, "zona", "Zona");
  // The element is "Equipo" but the key is "equipo"; PonPropiedad ignores the capitalised form.
  LeePropiedad(elemento, "Equipo", "equipo");
  LeePropiedad(elemento, "vVentilacion", "vVentilacion");
}

void SIS_EDUnizona::EscribeXMLSistema(pugi::xml_node& padre) {
  const int repeticiones = RepeticionesZona(Zona);
  pugi::xml_node e = xmlsistemas::Nodo(padre, "SIS_UNIZONA", ("S_" + nombre), false);
  xmlsistemas::AnadeValor(e, "zona", "\"" + Zona + "\"");
  xmlsistemas::AnadeValor(e, "vVentilacion", textosnumero::Corto(vVentilacion));
  xmlsistemas::AnadeValor(e, "multiplicador", std::to_string(repeticiones));
  // The catalogues are tried in this order and the first match wins, so a project equipment hides
  // one of the same name in the other two.
  ObjetoBase* equipo = nullptr;
  for (int catalogo : {catalogos::kPrograma, catalogos::kAutomatico, catalogos::kReferencia})
    if (!equipo) equipo = BuscaEquipo(catalogo, Equipo);
  EscribeElemento(equipo, e);
}

std::int64_t SIS_EDUnizona::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  // Columns and values pair up by position, so both lists must change together.
  return InsertaFilaPrincipal(bd, "SIS_EDUnizona", {"vVentilacion", "Zona", "Equipo"},
                              {Fijo(vVentilacion, 5), Zona, Equipo}, multiplicador);
}

void SIS_EDUnizona::ImprimePropiedadesPDF(InformeSistemas& documento) {
  Fila(documento, "Nombre", nombre);
  Fila(documento, "Tipo", grupo);
  Fila(documento, "Zona", Zona);
  FilasEquipos(documento, false);
  Fila(documento, "Caudal de ventilación", Fijo(vVentilacion, 1));
  documento.BajaLinea();
}
