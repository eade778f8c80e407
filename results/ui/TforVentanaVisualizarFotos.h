#pragma once
// The image list window ("Visualización de Imágenes"): the chart pictures the result
// windows collect, under the root "Gráficos", each under its caption; two viewers, A
// above and B below, show the pictures picked in the list, and the list is printed as the
// chapter "Gráficos Adicionales" of the demand and peak-load reports. One process-wide
// window from start-up to exit; it keeps every picture until then.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class DocumentoPDF;
class QFileDialog;
class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

class TforVentanaVisualizarFotos : public QWidget {
 public:
  // The colours of the viewer buttons.
  static const QColor clSkyBlue;     // RGB(166, 202, 240)
  static const QColor clMoneyGreen;  // RGB(192, 220, 192)
  static QColor clBtnFace();         // the palette's button colour

  explicit TforVentanaVisualizarFotos(QWidget* padre = nullptr);

  // A node under the root with the caption and the picture, and no viewer mark.
  void AnadeImagen(const QImage& imagen, const QString& texto);
  // The chapter "Gráficos Adicionales": nothing while the list holds no picture.
  void EscribePDF(DocumentoPDF& documento);

  // ---- Handlers.
  void btnAClick();
  void btnBClick();
  void ArbolClick();
  // The viewer (Imagen1 or Imagen2) the popup menu opens on.
  void Imagen1ContextPopup(QLabel* visor, const QPoint& posicion);
  void GuardarImagen1Click();
  void VisualizarenVentana1Click();

  // The picture index of a node: 0 the root, 1 shown in A, 2 shown in B, -1 none.
  static int Indice(const QTreeWidgetItem* nodo);
  // The picture a viewer shows (null when it is empty).
  QImage ImagenDe(const QLabel* visor) const;
  bool DestinoA() const;

  // ---- Controls.
  QTreeWidget* Arbol;
  QLabel *btnA, *btnB;
  QLabel *Imagen1, *Imagen2;
  QMenu* PopupMenu1;
  QFileDialog* sdFoto;

  // ---- Fields.
  QLabel* visorPopup = nullptr;
  QString leyendaA, leyendaB, leyendaPopup;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void ponIndice(QTreeWidgetItem* nodo, int indice);
  void ponColor(QLabel* boton, const QColor& color);
  QImage imagen1_, imagen2_;
  bool ocupado_ = false;  // guards the message pump of a click
};

// The process-wide window, created on first use.
TforVentanaVisualizarFotos* forVentanaVisualizarFotos();
