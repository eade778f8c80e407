#pragma once
// The controller of an interior wall's dialog: the construction and face type into the
// form and back; in the additional-capacities edition, where both lists are locked, the
// wall's grille and crack.
#include <memory>
#include <string>

#include "core/Vista.h"

class ObjetoBase;
class ParedInterior;
class QWidget;
class TforVentanaParedInterior;

class VistaParedInterior : public Vista {
 public:
  explicit VistaParedInterior(ParedInterior* pared, QWidget* propietario = nullptr);
  ~VistaParedInterior() override;
  VistaParedInterior(const VistaParedInterior&) = delete;
  VistaParedInterior& operator=(const VistaParedInterior&) = delete;

  // True when the wall rejected a value: the dialog then stays open.
  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;
  void CargaDatos() override;

  // Grille ("Rejilla") and crack ("Grieta") only.
  void GuardaVentilacion();
  void CargaVentilacion();
  void HabilitaVentilacion(const std::string& clave, bool habilitado);

  TforVentanaParedInterior* DameFormulario() const { return formulario.get(); }

 private:
  ParedInterior* pared;
  std::unique_ptr<TforVentanaParedInterior> formulario;
  ObjetoBase* cerramientos;
};
