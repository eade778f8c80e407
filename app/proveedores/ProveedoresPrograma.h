#pragma once
// What both programs hand the main window at start-up: the hooks of app/Subsistemas.h
// whose providers are built in. The program's own objects (the building's thermal-bridge
// set, the work plane, the additional-capacities lists, the description of the reports, the project
// readers and description blocks over them) are made here; what only one program has
// (its results factory, its windows) it gives in the list. Built over what a calculation
// works on and the program's window (none for a run without a display: nothing is shown
// or opened then). Installed for the life of the object, every hook back to null when it
// ends.
#include <functional>
#include <memory>
#include <string>

#include "app/Subsistemas.h"

class CapacidadesPrograma;
class PuentesTermicos;
class SesionProyecto;
class VentanaPrograma;

// The providers of one program; a null entry is one the program has not built in.
struct ListaProveedores {
  FabricaResultados* fabricaResultados = nullptr;
  ComparacionProyectos* comparacion = nullptr;
  InformesEdicion* informesEdicion = nullptr;
  VentanaCondiciones* condiciones = nullptr;
  EditorPlanos* planos = nullptr;
  Editor3D* vista3D = nullptr;
  // The schedules window's tree filled from the program's schedule lists.
  std::function<void()> rellenaArbolHorarios;
};

class ProveedoresPrograma {
 public:
  ProveedoresPrograma(SesionProyecto& sesion, VentanaPrograma* ventana, ListaProveedores lista);
  ~ProveedoresPrograma();
  ProveedoresPrograma(const ProveedoresPrograma&) = delete;
  ProveedoresPrograma& operator=(const ProveedoresPrograma&) = delete;

  PuentesTermicos& Puentes() { return *puentes_; }

 private:
  class Lectores;
  class Bloques;
  class DatosInformes;
  class CatalogosRating;
  class Sistemas;
  ListaProveedores lista_;
  std::unique_ptr<PuentesTermicos> puentes_;
  // The climate zone the project read names, for the bridges' library values.
  std::string zonaPuentes_;
  std::unique_ptr<VentanaRequerimientos> requerimientos_;
  std::unique_ptr<Lectores> lectores_;
  std::unique_ptr<Bloques> bloques_;
  std::unique_ptr<DatosInformes> descripcion_;
  std::unique_ptr<CatalogosRating> catalogos_;
  std::unique_ptr<CapacidadesPrograma> capacidades_;
  std::unique_ptr<Sistemas> sistemas_;
};
