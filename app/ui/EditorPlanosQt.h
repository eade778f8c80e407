#pragma once
// The geometry command shows the plan editor through this: one editor for the run, made
// on first use as a maximised MDI child of the main window, owned by that window.
#include <QPointer>

#include "app/Subsistemas.h"

class QMdiArea;
class TforVentanaPoligono;

class EditorPlanosQt : public EditorPlanos {
 public:
  explicit EditorPlanosQt(QMdiArea* area) : area_(area) {}
  void Cierra() override;
  void Reinicia() override;
  std::string DamePlantaActual() const override;
  void PonAltura(const std::string& altura) override;
  void PonCuadricula(float tamano, const std::string& texto) override;
  bool Muestra() override;
  // The editor, null before the first use.
  TforVentanaPoligono* Ventana() const;

 private:
  TforVentanaPoligono* Crea();
  QMdiArea* area_;
  QPointer<QWidget> ventana_;
};
