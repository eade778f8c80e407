#pragma once
// The systems controller: the one object behind the systems window. It empties the
// systems catalogues around a project's life, loads the shipped systems library and
// the project's system-definition file into them, and brings outdated air-to-water heat
// pump factors up to date. Reached only through DameInstancia / DameInstanciaModo, from
// the user-interface thread.
//
// The window itself is built with the window's own code: it registers a creator here,
// and until then the controller has none and Muestra shows nothing.
#include <cstdint>
#include <functional>
#include <string>


class vistaGeneral;

// What the controller asks of its window.
class VentanaSistemas {
 public:
  virtual ~VentanaSistemas() = default;
  virtual void Muestra() = 0;
  virtual void MuestraMaximizada() = 0;
};

// Base of the controller: the panel operations, empty here.
class vistaSistemas {
 public:
  virtual ~vistaSistemas() = default;
  // Builds the panel of that section of the panel description; false when there is none.
  virtual bool CargaSeccion(const std::string& seccion);
  virtual void CreaSistema() {}
  virtual void ActualizaPanel() {}
  virtual void ValidaValores() {}
};

class vistaGeneral : public vistaSistemas {
 public:
  // Makes the window of a new controller; the window belongs to the application, not to
  // the controller. Null: no window is built in.
  using CreaVentana = std::function<VentanaSistemas*(vistaGeneral& controlador)>;
  static void PonCreaVentana(CreaVentana crea);

  // The controller, made on first use with the "Vacio" panel; the same one afterwards.
  static vistaGeneral* DameInstancia();
  // The controller, made on first use without a panel (the batch open); the mode is
  // not used.
  static vistaGeneral* DameInstanciaModo(std::uint8_t modo);
  // The controller when one was made; null before the first accessor call.
  static vistaGeneral* Existente();
  // Destroys the controller (the main window closing); the window stays alive.
  static void Libera();

  // A controller whose window shows that section.
  explicit vistaGeneral(const std::string& seccion);
  // A controller with its window but no panel.
  vistaGeneral(const std::string& seccion, std::uint8_t modo);
  ~vistaGeneral() override;
  vistaGeneral(const vistaGeneral&) = delete;
  vistaGeneral& operator=(const vistaGeneral&) = delete;

  void Muestra();
  void MuestraMaximizada();
  VentanaSistemas* DameVentana() const { return ventana_; }
  const std::string& DameSeccion() const { return seccion_; }

  // Releases the project's (3) and the automatic (2) catalogues of systems, equipment,
  // factors and terminal units and the project's hot-water demands; the library and
  // the reference catalogues stay.
  void VaciaListasProyecto();
  // Releases every catalogue (the main window closing); the library is loaded again by
  // the next CargaLibreriaXML.
  void VaciaTodasLasListas();
  // Every project air-to-water heat pump whose capacity curve differs from the library
  // curve of its name gets the library's; false when any was replaced.
  bool ActualizaBombasAireAgua();

  // The systems library "BDTablasyEquipos.xml" of the library folder into the standard
  // catalogues, once per run; nothing when the file is missing. A file that cannot be
  // read throws, and leaves the catalogues as they were.
  void CargaLibreriaXML();
  // The project's system-definition file into the project catalogues, when they are
  // empty; nothing for an empty path or a missing file. A file that cannot be read
  // throws, and leaves the project catalogues empty.
  void CargaProyectoXML(const std::string& fichero);

 private:
  VentanaSistemas* ventana_ = nullptr;  // not owned
  // The section on show; empty until one is loaded.
  std::string seccion_;
};
