#pragma once
// The project's auxiliary lines: one process-wide list outside the building tree, loaded
// from the AUX-LINE objects of a description and written back under its own heading.
#include <iosfwd>
#include <string>

#include "library/bdLibreria.h"

class PanelVista3D;

class bdLineas : public bdLibreria {
 public:
  // Created empty on the first call.
  static bdLineas* DameInstancia();
  ~bdLineas() override;

  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;  // "Nombre"
  // Carga: adds every AUX-LINE object of the description, in text order.
  void LeeBDL(LeerBDL& lector) override;
  void Carga(LeerBDL& lector) { LeeBDL(lector); }
  // Escribe: the heading, then every line's block.
  void EscribeBDL(std::ostream& salida) override;
  void Escribe(std::ostream& salida) { EscribeBDL(salida); }
  // Takes the line out and deletes it.
  void QuitaHijo(ObjetoBase* hijo) override;
  // Removes and deletes the first line until none is left.
  void Vacia() override;
  // Empties and deletes the list; the next DameInstancia makes a new one.
  void Libera() override;
  // Every line still there redrawn into the panel (after the defaults changed).
  void RedibujaTodas(PanelVista3D* panel);

 private:
  bdLineas();
};
