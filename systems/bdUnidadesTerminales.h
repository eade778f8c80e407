#pragma once
// The terminal-unit catalogues: 0 the standard library, 2 the user list, 3 the
// project's. Each owns its units, found by name.
#include "systems/InstanciasCatalogo.h"

class bdUnidadesTerminales : public catalogos::CatalogoDeTipo<bdUnidadesTerminales, 0, 2, 3> {
 public:
  using CatalogoDeTipo::CatalogoDeTipo;
};
