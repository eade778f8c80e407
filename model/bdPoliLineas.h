#pragma once
// The user's auxiliary polylines of the 3D view: one process-wide list, in the order they
// were drawn. The project does not keep them: they last until the model is reset. Taking
// one out of the list does not destroy it.
#include <string>
#include <vector>

#include "core/Contenedor.h"

class PanelVista3D;
class PoliLinea;

class bdPoliLineas : public Contenedor {
 public:
  // Created empty with the name "ListaPoliUsuario" on the first call.
  static bdPoliLineas* DameInstancia();
  // The list when it exists, else null (nothing is created).
  static bdPoliLineas* Existente();
  ~bdPoliLineas() override;

  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;  // "Nombre"

  // Every polyline taken out and destroyed.
  void Vacia();
  // Vacia, then the list destroyed; the next DameInstancia makes a new one.
  void Libera();
  // Every polyline drawn rebuilt with the current default sizes (the caller renders).
  void ActualizaTodas(PanelVista3D* panel);

  // The polylines in list order.
  std::vector<PoliLinea*> DamePoliLineas();

 private:
  bdPoliLineas();
};
