#pragma once
// Brings a stored annual schedule of the user's library HAnual.bin into the project's
// annual schedules: it lists the stored schedules of one type word and copies the
// chosen one, refusing a name the project already uses.
#include <memory>
#include <string>
#include <vector>

#include "core/Vista.h"

class QWidget;
class TforCargarHA;
class bdHorariosAnuales;

class VistaCargarHA : public Vista {
 public:
  // tipo: "FRACCIÓN", "TEMPERATURA" or "ON/OFF" (model text).
  explicit VistaCargarHA(std::string tipo, QWidget* propietario = nullptr);
  ~VistaCargarHA() override;

  // True when the choice was refused (the name is taken in the project).
  bool Aceptar() override;
  void Configura() override {}
  // Fills the list, then shows the form modally.
  void Mostrar() override;
  void CargaDatos() override;
  // The name of the schedule brought into the project; empty when none.
  const std::string& DameNombre() const { return nombreCargado; }
  // The selected name of the list (model text), empty when none.
  std::string DameSeleccionado() const;

  std::string tipo;
  std::unique_ptr<TforCargarHA> formulario;
  bdHorariosAnuales* lista = nullptr;
  std::string nombreCargado;

 private:
  std::vector<std::string> nombres_;  // the listed names, model text
};
