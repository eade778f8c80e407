#pragma once
// The hot-water demand catalogues: 0 the standard library, 2 the user list, 3 the
// project's demands. Each owns its demands.
#include "systems/InstanciasCatalogo.h"

class InformeSistemas;

class bddemandaACS : public catalogos::CatalogoDeTipo<bddemandaACS, 0, 2, 3> {
 public:
  using CatalogoDeTipo::CatalogoDeTipo;
  // Demands reach the simulator only through the systems that name them.
  void EscribeXMLSistema(pugi::xml_node& padre) override;
  using ObjetoBase::ImprimePropiedadesPDF;
  // The heading "Demandas" when the catalogue holds a demand; demands print no rows.
  void ImprimePropiedadesPDF(InformeSistemas& documento);
};
