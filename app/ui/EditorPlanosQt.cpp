/*
 * Keeps one plan editor window inside the MDI area and forwards the program's requests to it.
 * Prepara builds the window on first need and Ventana only looks it up, so each request either
 * creates the editor or does nothing without one. The window is held through a QPointer, which
 * turns null when the widget is destroyed.
 */
#include "app/ui/EditorPlanosQt.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Texto1252.h"
#include "editors/ui/OrdenesPlantaPlano.h"
#include "editors/ui/TforVentanaPoligono.h"

TforVentanaPoligono* EditorPlanosQt::Ventana() const { return static_cast<TforVentanaPoligono*>(ventana_.data()); }

TforVentanaPoligono* EditorPlanosQt::Prepara() {
  if (TforVentanaPoligono* v = Ventana()) return v;
  if (!area_) return nullptr;
  auto* v = new TforVentanaPoligono;
  ordenesplanta::InstalaOrdenesPlantaPlano(*v);
  QMdiSubWindow* marco = area_->addSubWindow(v, Qt::SubWindow | Qt::FramelessWindowHint);
  marco->setObjectName("forVentanaPoligono_marco");
  // Every return to the editor shows what changed elsewhere.
  QObject::connect(area_, &QMdiArea::subWindowActivated, v, [v, marco](QMdiSubWindow* w) {
    // The signal comes for every subwindow of the area, and with null when none is active, hence
    // the comparison with this frame.
    if (w == marco) v->FormActivate();
  });
  ventana_ = v;
  return v;
}

void EditorPlanosQt::Crea() {
  TforVentanaPoligono* v = Prepara();
  if (!v) return;
  if (QWidget* marco = v->parentWidget()) marco->showMaximized();
}

void EditorPlanosQt::Cierra() {
  if (TforVentanaPoligono* v = Ventana()) {
    QWidget* marco = v->parentWidget();
    // Deleting the frame deletes the editor inside it and clears ventana_, so the next Prepara
    // builds a new one.
    delete (marco ? marco : static_cast<QWidget*>(v));
  }
}

void EditorPlanosQt::Reinicia() {
  // The outline and plant of the project before are gone with it.
  TforVentanaPoligono::plantasCreadas = 0;
  if (TforVentanaPoligono* v = Ventana()) v->Reinicia();
}

std::string EditorPlanosQt::DamePlantaActual() const {
  TforVentanaPoligono* v = Ventana();
  return v ? v->plantaActual : "";
}

void EditorPlanosQt::PonAltura(const std::string& altura) {
  if (TforVentanaPoligono* v = Prepara()) v->edCota->setText(QString::fromStdString(texto1252::aUtf8(altura)));
}

void EditorPlanosQt::PonCuadricula(float tamano, const std::string& texto) {
  TforVentanaPoligono* v = Ventana();
  if (!v) return;
  v->tamRejilla = tamano;
  v->Edit1->setText(QString::fromStdString(texto1252::aUtf8(texto)));
  v->MuestraVertices();
  v->Redibuja();
}

bool EditorPlanosQt::Muestra() {
  TforVentanaPoligono* v = Prepara();
  if (!v) return false;
  if (auto* marco = qobject_cast<QMdiSubWindow*>(v->parentWidget())) {
    marco->showMaximized();
    area_->setActiveSubWindow(marco);
  }
  v->show();
  // Activating a frame that is already active may emit no signal, so the refresh is called
  // directly.
  v->FormActivate();
  v->MuestraVertices();
  v->Redibuja();
  return true;
}
