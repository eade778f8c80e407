#pragma once
// A process-wide results window as the headless results see it. The windows are single
// MDI children created at start-up (results/ui implements them); each result object keeps
// the one that shows it as its view reference (its member `vista`), and the results tree
// keeps it as the data of the object's node. A slot stays empty until its window is
// registered, so the results read and compute without any window.
class VentanaResultados {
 public:
  virtual ~VentanaResultados() = default;
  // Shows the window (brings it forward); what it shows is filled by the result object.
  virtual void Mostrar() = 0;
};

class FormularioResEspacio;

namespace ventanasresultados {
// The empty background window (floors, the "Agrupaciones" node).
VentanaResultados* forVentanaBlanca();
VentanaResultados* forResEdificio();
VentanaResultados* forResVentana();
FormularioResEspacio* forResEspacio();

void PonForVentanaBlanca(VentanaResultados* v);
void PonForResEdificio(VentanaResultados* v);
void PonForResVentana(VentanaResultados* v);
void PonForResEspacio(FormularioResEspacio* v);
}  // namespace ventanasresultados
