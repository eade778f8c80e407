#pragma once
// The controller of an existing floor's dialog: shows the floor's values and, on
// acceptance, writes back the multiplier (and what else the user could change) and
// redraws the floor with its spaces.
#include <memory>
#include <string>

#include "core/Vista.h"

class Directorios;
class Error;
class Idioma;
class Planta;
class QWidget;
class TforVentanaEditarPlanta;
class Version;

class VistaEditarPlanta : public Vista {
 public:
  explicit VistaEditarPlanta(Planta* planta, QWidget* propietario = nullptr);
  ~VistaEditarPlanta() override;

  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;
  void CargaDatos() override;

  TforVentanaEditarPlanta* DameFormulario() const { return formulario_.get(); }

 private:
  Planta* planta_;
  std::unique_ptr<TforVentanaEditarPlanta> formulario_;
  Error* error_;
  Directorios* directorios_;
  Idioma* idioma_;
  Version* version_;
};
