#pragma once
// The terminal-unit catalogues: 0 the standard library, 2 the user list, 3 the
// project's (no reference list). Each owns its units, found by name.
#include "systems/InstanciasCatalogo.h"

class InformeSistemas;

class bdUnidadesTerminales : public catalogos::CatalogoDeTipo<bdUnidadesTerminales, 0, 2, 3> {
 public:
  using CatalogoDeTipo::CatalogoDeTipo;
  // Units reach the simulator only through the systems that name them.
  void EscribeXMLSistema(pugi::xml_node& nodo) override;
  using ObjetoBase::ImprimePropiedadesPDF;
  // The heading "Unidades terminales" when the catalogue holds a unit, then every unit
  // in use.
  void ImprimePropiedadesPDF(InformeSistemas& informe);
};
