#pragma once
// The minimum-requirements list: after the engine stopped a run because the building
// fails the minimum requirements, the elements of the run log "<run name>.log" of the
// temporary directory grouped by the requirement they fail. The view keeps what its
// window shows; the desktop installs the window that presents it (TforRequerimientos).
#include <functional>
#include <string>
#include <vector>

#include "app/Subsistemas.h"

class Idioma;

class VistaRequerimientos : public Vista {
 public:
  struct Formulario {
    std::string titulo = "Requerimientos mínimos";
    bool memoVisible = true;
    std::vector<std::string> memo;  // mmCondensaciones, UTF-8
    int mostrado = 0;
  };
  // Shows the view's window modally; without one the memo goes to standard error.
  using Presentador = std::function<void(VistaRequerimientos&)>;
  static void PonPresentador(Presentador presentador);

  explicit VistaRequerimientos(std::string nombre);
  ~VistaRequerimientos() override;
  VistaRequerimientos(const VistaRequerimientos&) = delete;
  VistaRequerimientos& operator=(const VistaRequerimientos&) = delete;

  bool Aceptar() override { return true; }
  // The regional language's caption.
  void Configura() override;
  // CargaDatos, then the window shown modally.
  void Mostrar() override;
  // The log read; the memo filled, or hidden when there is nothing to show.
  void CargaDatos() override;
  // The log into two parallel lists; true when there is a list to show.
  bool LeeFichero(std::vector<std::string>& elementos, std::vector<std::string>& requerimientos);

  Formulario& DameFormulario() { return *formulario; }

 private:
  Formulario* formulario;
  std::string nombre;
  Idioma* idioma;
};

// The main window's access to the list (subsistemas::PonVentanaRequerimientos).
class VentanaRequerimientosPrograma : public VentanaRequerimientos {
 public:
  void Muestra(const std::string& nombreProyecto) override;
};
