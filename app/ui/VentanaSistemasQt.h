#pragma once
// The systems controller's windows in the main window: each controller made while the
// desktop program runs gets a systems window as a frameless MDI child, hidden until the
// controller shows it, and belonging to the main window.
class QMdiArea;

namespace ventanasistemasqt {

// From now on every new controller gets its window in that area.
void Instala(QMdiArea* area);
// New controllers get no window any more.
void Retira();

}  // namespace ventanasistemasqt
