#pragma once
// The properties view of one window: copies the window's values into its dialog
// (TforVentanaVentana) with their state colours, writes the dialog back through the
// window's setters, which validate them, and recomputes the window in the 3D scene. It
// also opens the window's sun and shading dialog. Created on demand, shown once, freed.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/Vista.h"

class Coordenadas;
class Error;
class Idioma;
class TforVentanaVentana;
class Ventana;
class Version;
class bdAcristalamientos;
class bdHuecos;
class bdMarcos;

class VistaVentana : public Vista {
 public:
  // Width, height, longOA, longOB, longOD, the overhang angle in radians, longOW, the
  // left fin's A, B, D, H, the right fin's A, B, D, H, the setback and the building's
  // angle in radians.
  using GeometriaSol = std::array<float, 17>;
  // The sun and shading dialog, shown modally: the window's name, its rectangle, the
  // vertices of its wall, the building's locality and its geometry.
  using AbreVistaSol = std::function<void(const std::string& nombre, const Coordenadas& ventana,
                                          const Coordenadas& muro, const std::string& localidad,
                                          GeometriaSol& geometria)>;
  // The dialog the view opens (the desktop's by default); tests put their own.
  static void PonAbreVistaSol(AbreVistaSol abre);

  explicit VistaVentana(Ventana* ventana);
  ~VistaVentana() override;
  VistaVentana(const VistaVentana&) = delete;
  VistaVentana& operator=(const VistaVentana&) = delete;

  // True when a value was rejected (the dialog then stays open).
  bool Aceptar() override;
  void Configura() override;
  // Loads the dialog and shows it modally.
  void Mostrar() override;
  void CargaDatos() override;
  void AbreDialogoGeometria();

  TforVentanaVentana* Formulario() const { return formulario_.get(); }
  // The geometry the sun dialog receives, from the window and the building's angle.
  GeometriaSol DameGeometria() const;

 private:
  // The typed name taken through a rename: refused (kept, shown red) when it is empty,
  // has characters a name may not hold, or another window of the building has it.
  void renombra(const std::string& nombre);

  Ventana* ventana_;
  std::unique_ptr<TforVentanaVentana> formulario_;
  Error* error_;
  Version* version_;
  Idioma* idioma_;
  bdHuecos* huecos_;
  bdAcristalamientos* acristalamientos_;
  bdMarcos* marcos_;
};
