#pragma once
// The controller of the new floor's dialog: shows the floor's name, elevation and
// multiplier with the project's default spaces height, and on acceptance writes them,
// the floor below, the model floor and what the caller is to copy from it
// ("AceptarCosas") into the floor.
#include <memory>
#include <string>
#include <vector>

#include "core/Vista.h"

class Directorios;
class Error;
class Idioma;
class Planta;
class QWidget;
class TforVentanaPlanta;
class Version;

class VistaPlanta : public Vista {
 public:
  explicit VistaPlanta(Planta* planta, QWidget* propietario = nullptr);
  ~VistaPlanta() override;

  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;
  void CargaDatos() override;

  // The previous-floor items: the names, then "Ninguna" (selected when among the names).
  void LlenaPlantasAnteriores(const std::vector<std::string>& nombres, const std::string& actual);
  // One elevation text per previous-floor item, the last for "Ninguna"; the list stays
  // the caller's and must outlive the dialog.
  void PonReferencia(const std::vector<std::string>* cotas);
  void SeleccionaPlantaAnterior(const std::string& nombre);
  void PonCancelado(bool cancelado) { cancelado_ = cancelado; }
  // True when the user left with the cancel button or the close box.
  bool DameCancelado() const { return cancelado_; }

  TforVentanaPlanta* DameFormulario() const { return formulario_.get(); }

 private:
  Planta* planta_;
  std::unique_ptr<TforVentanaPlanta> formulario_;
  Error* error_;
  Directorios* directorios_;
  Idioma* idioma_;
  Version* version_;
  bool cancelado_ = false;
};
