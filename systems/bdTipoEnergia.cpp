#include "systems/bdTipoEnergia.h"

void bdTipoEnergia::EscribeXMLElemento(pugi::xml_node& padre, bool peninsular) {
  for (ObjetoBase* h : hijos)
    if (auto* portador = dynamic_cast<ElementoXML*>(h)) portador->EscribeXMLElemento(padre, peninsular);
}

void bdTipoEnergia::EscribeXMLSistema(pugi::xml_node&) {}
