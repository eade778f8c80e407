#pragma once
// The user's shading obstacles (Sombra): one process-wide list outside the building
// tree, loaded from the FIXED-SHADE objects of a description and written back under its
// own heading. The shades write themselves as BUILDING-SHADE blocks, so a saved project
// brings them back as remote building shades (bdBuildingShades).
#include <iosfwd>
#include <string>

#include "library/bdLibreria.h"

class bdSombras : public bdLibreria {
 public:
  static bdSombras* DameInstancia();
  ~bdSombras() override;

  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;  // "Nombre"
  // New shades get names no shade of either list bears: both lists are written as
  // BUILDING-SHADE objects of one description.
  std::string CreaHijo(std::string nombre, int tipoHijo) override;
  std::string CreaHijoConNombre(std::string nombre, int tipoHijo, bool nombrePorDefecto) override;
  void LeeBDL(LeerBDL& lector) override;
  void Carga(LeerBDL& lector) { LeeBDL(lector); }
  void EscribeBDL(std::ostream& salida) override;
  void Escribe(std::ostream& salida) { EscribeBDL(salida); }
  void QuitaHijo(ObjetoBase* hijo) override;  // deletes the shade
  // Empties and deletes the list; the next DameInstancia makes a new one.
  void Libera() override;
  // True when the list exists; DameInstancia would create it.
  static bool Existe();

 private:
  bdSombras();
};
