#pragma once
// The controller of the general-data dialog. Its constructor first takes the day, month,
// locality and orientation of the building into the general data; on acceptance it
// writes the dialog back into the general data and the day and month into the building.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Vista.h"

class Ciudad;
class DatosGenerales;
class QWidget;
class TforVentanaDatosGenerales;

class VistaDatosGenerales : public Vista {
 public:
  explicit VistaDatosGenerales(DatosGenerales* datos, QWidget* propietario = nullptr);
  ~VistaDatosGenerales() override;

  bool Aceptar() override;
  void Configura() override {}
  void Mostrar() override;
  void CargaDatos() override;

  // The project description's common locality, which the accept button puts into the
  // locality selector first; the main window installs it (none: the selector is left).
  using FuenteLocalidad = std::function<std::string()>;
  static void PonLocalidadComun(FuenteLocalidad fuente);
  static const FuenteLocalidad& DameLocalidadComun();

  TforVentanaDatosGenerales* DameFormulario() const { return formulario_.get(); }

 private:
  DatosGenerales* datos_;
  std::unique_ptr<TforVentanaDatosGenerales> formulario_;
  std::vector<std::string> localidades_;
  Ciudad* ciudad_;
};
