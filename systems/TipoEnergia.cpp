/*
 * Holds three quantities of an energy type, each as a "Pen" and an "Ins" value, and reaches all
 * six by text key through Campo. The XML writer picks one of the two sets and drops the suffix
 * from the tags.
 */
#include "systems/TipoEnergia.h"

#include <pugixml.hpp>
#include <utility>

#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"

namespace {

// The order must match the pen and ins arrays in Campo, which are indexed alongside it.
const char* const kCantidades[] = {"precioEnergia", "conversionEnergiaPrimaria", "conversionEmisionesCO2"};

}  // namespace

TipoEnergia::TipoEnergia(std::string n) : Contenedor(std::move(n)) {
  tipo = kTipo;
  grupo = "Tipo Energia";
}

// Returns a pointer into this object, or null for an unknown key, including a name without its
// suffix.
float* TipoEnergia::Campo(const std::string& clave) {
  float* const pen[] = {&precioEnergiaPen, &conversionEnergiaPrimariaPen, &conversionEmisionesCO2Pen};
  float* const ins[] = {&precioEnergiaIns, &conversionEnergiaPrimariaIns, &conversionEmisionesCO2Ins};
  for (int i = 0; i < 3; ++i) {
    const std::string base = kCantidades[i];
    if (clave == base + "Pen") return pen[i];
    if (clave == base + "Ins") return ins[i];
  }
  return nullptr;
}

void TipoEnergia::DamePropiedad(const std::string& clave, std::string& valor) {
  if (const float* campo = Campo(clave)) valor = textosnumero::Fijo(*campo, 3);
}

void TipoEnergia::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (float* campo = Campo(clave)) {
    AsignaCampo(*campo, estado, valor, "TipoEnergia", clave.c_str(), 1.0f);
    return;
  }
  // A name without suffix sets both values: "precioEnergia" fills precioEnergiaPen and
  // precioEnergiaIns. Campo cannot return null here because the keys are built from the names it
  // searches.
  for (const char* base : kCantidades)
    if (clave == base) {
      AsignaCampo(*Campo(clave + "Pen"), estado, valor, "TipoEnergia", (clave + "Pen").c_str(), 1.0f);
      AsignaCampo(*Campo(clave + "Ins"), estado, valor, "TipoEnergia", (clave + "Ins").c_str(), 1.0f);
    }
}

void TipoEnergia::EscribeXMLElemento(pugi::xml_node& padre, bool peninsular) {
  pugi::xml_node e = xmlsistemas::NodoPrimero(padre, "TipoEnergia", nombre);
  for (const char* base : kCantidades) {
    std::string texto;
    DamePropiedad(std::string(base) + (peninsular ? "Pen" : "Ins"), texto);
    // The text comes from DamePropiedad, so the XML carries three decimals, with a comma turned
    // into a point.
    xmlsistemas::AnadeValor(e, base, textosnumero::ComaAPunto(texto));
  }
}
