#pragma once
// The controller of a ground-contact wall's dialog: copies the wall's construction, face
// type and depth into the form and, on acceptance, the chosen construction back.
#include <memory>

#include "core/Vista.h"

class Directorios;
class Idioma;
class Muro;
class ObjetoBase;
class TforVentanaParedContactoTerreno;
class QWidget;

class VistaParedContactoTerreno : public Vista {
 public:
  explicit VistaParedContactoTerreno(Muro* muro, QWidget* propietario = nullptr);
  ~VistaParedContactoTerreno() override;

  // True when the wall rejected a value.
  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;
  void CargaDatos() override;

  TforVentanaParedContactoTerreno* DameFormulario() const { return formulario_.get(); }

 private:
  Muro* muro_;
  ObjetoBase* cerramientos_;
  Directorios* directorios_;
  Idioma* idioma_;
  std::unique_ptr<TforVentanaParedContactoTerreno> formulario_;
};
