#pragma once
// The user's auxiliary polylines of the 3D view: one process-wide list, in the order
// they were drawn. Taking one out of the list does not destroy it.
#include "core/Contenedor.h"

class PoliLinea;

class bdPoliLineas : public Contenedor {
 public:
  // Created empty on the first call.
  static bdPoliLineas* DameInstancia();
  ~bdPoliLineas() override;

  // The polylines in list order.
  std::vector<PoliLinea*> DamePoliLineas();

 private:
  bdPoliLineas();
};
