#include "app/ui/VentanaSistemasQt.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "systems/ui/TFormVentanaSistemas.h"
#include "systems/vistaGeneral.h"

namespace ventanasistemasqt {

void Instala(QMdiArea* area) {
  vistaGeneral::PonCreaVentana([area](vistaGeneral& controlador) -> VentanaSistemas* {
    auto* v = new TFormVentanaSistemas(nullptr, &controlador);
    QMdiSubWindow* marco = area->addSubWindow(v, Qt::SubWindow | Qt::FramelessWindowHint);
    marco->setObjectName("FormVentanaSistemas_marco");
    marco->hide();
    // A return to the window hides the panel that was left on it; the activation that
    // comes with its first showing leaves the panel its controller built.
    auto primera = std::make_shared<bool>(true);
    QObject::connect(area, &QMdiArea::subWindowActivated, v, [v, marco, primera](QMdiSubWindow* w) {
      if (w != marco) return;
      if (*primera) {
        *primera = false;
        return;
      }
      v->FormActivate();
    });
    return v;
  });
}

void Retira() { vistaGeneral::PonCreaVentana(nullptr); }

}  // namespace ventanasistemasqt
