#pragma once
// The desktop program as it starts: its main window, the result windows of the run, its
// own windows behind the hooks (the comparison, the demand reports, the schedules window,
// the condition-assignment window, the systems windows and the hidden panel test window)
// and every provider both programs install (app/proveedores). main() runs it; the widget tests walk the same object.
#include <memory>

class ProveedoresPrograma;
class TFormPrueba;
class TforVentanaHorarios;
class TforVentanaPrincipal;

class ProgramaEscritorio {
 public:
  // pantalla: a display the user sees (the minimum-requirements list shown modally).
  explicit ProgramaEscritorio(bool pantalla);
  ~ProgramaEscritorio();
  ProgramaEscritorio(const ProgramaEscritorio&) = delete;
  ProgramaEscritorio& operator=(const ProgramaEscritorio&) = delete;

  TforVentanaPrincipal& Ventana() { return *ventana_; }
  TforVentanaHorarios& Horarios() { return *horarios_; }
  ProveedoresPrograma& Proveedores() { return *proveedores_; }
  TFormPrueba& Prueba() { return *prueba_; }

 private:
  struct Propios;
  std::unique_ptr<TforVentanaPrincipal> ventana_;
  std::unique_ptr<TforVentanaHorarios> horarios_;
  std::unique_ptr<Propios> propios_;
  std::unique_ptr<ProveedoresPrograma> proveedores_;
  std::unique_ptr<TFormPrueba> prueba_;
};
