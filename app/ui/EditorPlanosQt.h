#pragma once
// The plan editor of the run: made at start-up as a maximised MDI child of the main window
// (behind the windows shown after it, reached by switching windows or by the geometry
// command), owned by that window.
#include <QPointer>

#include "app/Subsistemas.h"

class QMdiArea;
class TforVentanaPoligono;

class EditorPlanosQt : public EditorPlanos {
 public:
  explicit EditorPlanosQt(QMdiArea* area) : area_(area) {}
  void Crea() override;
  void Cierra() override;
  void Reinicia() override;
  std::string DamePlantaActual() const override;
  void PonAltura(const std::string& altura) override;
  void PonCuadricula(float tamano, const std::string& texto) override;
  bool Muestra() override;
  // The editor, null before the first use.
  TforVentanaPoligono* Ventana() const;

 private:
  TforVentanaPoligono* Prepara();
  QMdiArea* area_;
  QPointer<QWidget> ventana_;
};
