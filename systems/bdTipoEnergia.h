#pragma once
// The energy-carrier catalogues, one per kind (0 "ListaTablEstandar", the one every
// caller uses; 2 and 3 on request). Each owns its carriers.
#include "systems/ElementoXML.h"
#include "systems/InstanciasCatalogo.h"

class bdTipoEnergia : public catalogos::CatalogoDeTipo<bdTipoEnergia, 0, 2, 3>, public ElementoXML {
 public:
  using CatalogoDeTipo::CatalogoDeTipo;
  // Every carrier in catalogue order; each goes first, so they stand reversed.
  void EscribeXMLElemento(pugi::xml_node& padre, bool peninsular) override;
  void EscribeXMLSistema(pugi::xml_node& padre) override;
};
