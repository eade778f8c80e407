#include "systems/bddemandaACS.h"

#include "systems/InformeSistemas.h"

void bddemandaACS::EscribeXMLSistema(pugi::xml_node&) {}

void bddemandaACS::ImprimePropiedadesPDF(InformeSistemas& documento) {
  if (NumeroHijos() > 0) documento.EscribeTitulo("Demandas", 0);
}
