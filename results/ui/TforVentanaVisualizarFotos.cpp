#include "results/ui/TforVentanaVisualizarFotos.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTreeWidget>

TforVentanaVisualizarFotos::TforVentanaVisualizarFotos(QWidget* padre) : QWidget(padre) {
  setObjectName("forVentanaVisualizarFotos");
  setWindowTitle(QString::fromUtf8("Lista de Imágenes"));
  tvImagenes = new QTreeWidget(this);
  tvImagenes->setObjectName("tvImagenes");
  tvImagenes->setHeaderHidden(true);
  new QTreeWidgetItem(tvImagenes, QStringList(QString::fromUtf8("Imágenes")));
  imImagen = new QLabel(this);
  auto* l = new QHBoxLayout(this);
  l->addWidget(tvImagenes, 1);
  l->addWidget(imImagen, 3);
  connect(tvImagenes, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* n) {
    const QVariant d = n ? n->data(0, Qt::UserRole) : QVariant();
    imImagen->setPixmap(d.canConvert<QImage>() ? QPixmap::fromImage(d.value<QImage>()) : QPixmap());
  });
}

void TforVentanaVisualizarFotos::AnadeImagen(const QImage& imagen, const QString& texto) {
  auto* n = new QTreeWidgetItem(tvImagenes->topLevelItem(0), QStringList(texto));
  n->setData(0, Qt::UserRole, imagen);
}

TforVentanaVisualizarFotos* forVentanaVisualizarFotos() {
  static TforVentanaVisualizarFotos* ventana = new TforVentanaVisualizarFotos;
  return ventana;
}
