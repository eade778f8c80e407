/*
 * Shows the assignment window, made on the first call and refilled on each one before it comes to
 * the front. The tracked pointer turns null if the window is destroyed, and the next call then
 * makes another.
 */
#include "app/ui/VentanaCondicionesQt.h"

#include <QMdiSubWindow>

#include "editors/ui/TforVentanaAsignarPropiedades.h"

void VentanaCondicionesQt::Muestra(int niveles) {
  TforVentanaAsignarPropiedades* ventana = Ventana();
  if (!ventana) {
    ventana = new TforVentanaAsignarPropiedades(propietario_);
    // A window of its own over the main window, gone with it.
    ventana->setWindowFlags(ventana->windowFlags() | Qt::Window);
    ventana_ = ventana;
    ventana->muestraHorarios = [this] {
      if (!horarios_) return;
      // Inside an MDI frame the frame must be shown too, or the schedules stay hidden.
      if (auto* marco = qobject_cast<QMdiSubWindow*>(horarios_->parentWidget())) marco->showMaximized();
      horarios_->show();
      horarios_->raise();
      horarios_->activateWindow();
    };
  }
  ventana->RellenaNiveles(niveles);
  ventana->RellenaArbol();
  ventana->show();
  ventana->raise();
  ventana->activateWindow();
}

TforVentanaAsignarPropiedades* VentanaCondicionesQt::Ventana() const {
  return static_cast<TforVentanaAsignarPropiedades*>(ventana_.data());
}
