#pragma once
// The controller of a Trombe wall's dialog: construction, glazing, vent arrangement and
// air flow into the form, and back into the wall on acceptance.
#include <memory>
#include <string>

#include "core/Vista.h"

class Muro;
class ObjetoBase;
class QWidget;
class TforVentanaParedTrombe;

class VistaParedTrombe : public Vista {
 public:
  explicit VistaParedTrombe(Muro* muro, QWidget* propietario = nullptr);
  ~VistaParedTrombe() override;

  bool Aceptar() override;  // true when the wall rejected a value
  // The picture of the selected vent arrangement.
  void Configura() override;
  void Mostrar() override;
  void CargaDatos() override;

  // The picture file of a vent arrangement; empty for any other text.
  static std::string ImagenTipo(const std::string& tipoTrombe);

  TforVentanaParedTrombe* DameFormulario() const { return formulario_.get(); }

 private:
  Muro* muro_;
  ObjetoBase* cerramientos_;
  std::unique_ptr<TforVentanaParedTrombe> formulario_;
};
