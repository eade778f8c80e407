#pragma once
// What a panel control's click asks of the form that holds it: its update. A form that
// implements this replaces the toolkit's repaint with its own (the systems window's does
// nothing); any other form is repainted.
class QWidget;

class FormularioActualizable {
 public:
  virtual ~FormularioActualizable() = default;
  virtual void Actualiza() = 0;
};

// The update of the form (top-level window) that contains the control.
void ActualizaFormulario(QWidget* control);
