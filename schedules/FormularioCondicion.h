#pragma once
// The operating-condition window as a condition sees it: the condition fills the window
// (Muestra), reads it back (Actualiza) and refreshes its enabling (PintaFormulario). The
// window installs itself; without it (batch runs) the three do nothing.
class CondicionOperacion;

class FormularioCondicion {
 public:
  virtual ~FormularioCondicion();
  virtual void Muestra(CondicionOperacion& condicion) = 0;
  virtual void Actualiza(CondicionOperacion& condicion) = 0;
  virtual void PintaFormulario(CondicionOperacion& condicion) = 0;

  // The installed window, null when none.
  static FormularioCondicion* DameInstancia();
  // Installs a window the caller keeps alive (null: none).
  static void PonFormulario(FormularioCondicion* formulario);
};
