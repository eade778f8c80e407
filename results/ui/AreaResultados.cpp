/*
 * Keeps the current MDI area and the list of frames made in it, and moves result windows in and
 * out of them. Muestra frames a window on first use and brings it forward; Suelta undoes the
 * framing for the whole list. Both the area and the frames are held by QPointer, so one that Qt
 * destroys reads as null here.
 */
#include "results/ui/AreaResultados.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <vector>

namespace arearesultados {
namespace {

QPointer<QMdiArea>& area() {
  static QPointer<QMdiArea> a;
  return a;
}

std::vector<QPointer<QMdiSubWindow>>& marcos() {
  static std::vector<QPointer<QMdiSubWindow>> m;
  return m;
}

QMdiSubWindow* marcoDe(QWidget* formulario) {
  return qobject_cast<QMdiSubWindow*>(formulario->parentWidget());
}

}  // namespace

void PonArea(QMdiArea* a) {
  // Putting the same area again keeps its windows; a different one, or nullptr, first releases
  // those of the old.
  if (a != area()) Suelta();
  area() = a;
}

QMdiArea* Area() { return area(); }

void Muestra(QWidget* formulario) {
  if (!formulario) return;
  QMdiArea* a = area();
  if (!a) {
    formulario->show();
    formulario->raise();
    return;
  }
  QMdiSubWindow* marco = marcoDe(formulario);
  // A window released by Suelta has no parent, so it gets a new frame here.
  if (!marco || marco->mdiArea() != a) {
    marco = a->addSubWindow(formulario, Qt::SubWindow | Qt::FramelessWindowHint);
    marco->setAttribute(Qt::WA_DeleteOnClose, false);
    marco->setObjectName(formulario->objectName() + "_marco");
    marcos().emplace_back(marco);
  }
  QPointer<QWidget> foco = QApplication::focusWidget();
  // Focus inside the area is not restored, so it can pass to the window being shown.
  if (foco && a->isAncestorOf(foco)) foco = nullptr;
  formulario->show();
  marco->showMaximized();
  a->setActiveSubWindow(marco);
  if (foco) foco->setFocus(Qt::OtherFocusReason);
}

void Suelta() {
  for (const QPointer<QMdiSubWindow>& marco : marcos()) {
    if (!marco) continue;
    if (QWidget* formulario = marco->widget()) {
      formulario->hide();
      // The window leaves the frame before the frame is deleted; as its child it would be
      // destroyed with it.
      marco->setWidget(nullptr);
      formulario->setParent(nullptr);
      formulario->setWindowFlags(formulario->windowFlags() | Qt::FramelessWindowHint);
    }
    delete marco.data();
  }
  marcos().clear();
}

}  // namespace arearesultados
