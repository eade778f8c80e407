#pragma once
// The remote building shades of the project (BuildingShade): one process-wide catalogue,
// loaded from every BUILDING-SHADE object of a project file (the user shades saved with
// it included) and written back under its own heading.
#include <iosfwd>
#include <string>

#include "library/bdLibreria.h"

class bdBuildingShades : public bdLibreria {
 public:
  // Created empty on the first call.
  static bdBuildingShades* DameLista();
  static bool Existe();
  ~bdBuildingShades() override;

  // New shades get names no shade of either list bears: both lists are written as
  // BUILDING-SHADE objects of one description.
  std::string CreaHijo(std::string nombre, int tipoHijo) override;
  std::string CreaHijoConNombre(std::string nombre, int tipoHijo, bool nombrePorDefecto) override;
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;

  using bdLibreria::Vacia;
  // Removes and deletes the first obstacle until none is left.
  static void Vacia(bdBuildingShades* lista);
  // Empties the catalogue and deletes the process-wide one; the next DameLista makes a new one.
  static void Libera(bdBuildingShades* lista);
  void Libera() override { Libera(this); }

 private:
  bdBuildingShades();
};
