#pragma once
// The image list window: a tree whose first node gathers the chart images the result
// windows add, each under its caption. Process-wide, created on first use.
#include <QWidget>

class QTreeWidget;
class QLabel;

class TforVentanaVisualizarFotos : public QWidget {
 public:
  explicit TforVentanaVisualizarFotos(QWidget* padre = nullptr);
  // A node captioned texto under the first node, holding the image; the window is not shown.
  void AnadeImagen(const QImage& imagen, const QString& texto);
  QTreeWidget* tvImagenes;
  QLabel* imImagen;
};

TforVentanaVisualizarFotos* forVentanaVisualizarFotos();
