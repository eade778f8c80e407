#pragma once
// The main window's operating-conditions command shows the assignment window through
// this: one window for the run, made on first use and owned by the main window.
#include <QPointer>

#include "app/Subsistemas.h"

class QWidget;
class TforVentanaAsignarPropiedades;

class VentanaCondicionesQt : public VentanaCondiciones {
 public:
  // The schedules window, when given, is what the window's "..." buttons bring forward.
  explicit VentanaCondicionesQt(QWidget* propietario, QWidget* horarios = nullptr)
      : propietario_(propietario), horarios_(horarios) {}
  void Muestra(int niveles) override;
  // The window, null before the first use.
  TforVentanaAsignarPropiedades* Ventana() const;

 private:
  QWidget* propietario_;
  QPointer<QWidget> horarios_;
  QPointer<QWidget> ventana_;
};
