/*
 * Draws polygons and lines into a QImage held by reference, converting BGR colour words to Qt
 * colours. The setters store drawing state that later calls read, and MueveA and LineaA share a
 * current position, so a chain of LineaA calls traces a path.
 */
#include "model/ui/MapaBitsImagen.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

MapaBitsImagen::MapaBitsImagen(QImage& imagen) : imagen_(imagen) {}

int MapaBitsImagen::DameAncho() const { return imagen_.width(); }

int MapaBitsImagen::DameAlto() const { return imagen_.height(); }

void MapaBitsImagen::PonColorPluma(uint32_t color) { pluma_ = DesdeBgr(color); }

void MapaBitsImagen::PonColorBrocha(uint32_t color) { brocha_ = DesdeBgr(color); }

// Red sits in the lowest byte: 0x0000FF gives (255, 0, 0) and 0xFF0000 gives (0, 0, 255).
QColor MapaBitsImagen::DesdeBgr(uint32_t color) {
  return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// The outline takes the pen colour alone; width and dash act in LineaA.
void MapaBitsImagen::DibujaPoligono(const std::vector<std::pair<int, int>>& pixeles) {
  if (pixeles.empty() || imagen_.isNull()) return;
  QPolygon poligono;
  for (const auto& [x, y] : pixeles) poligono << QPoint(x, y);
  QPainter pintor(&imagen_);
  pintor.setPen(pluma_);
  pintor.setBrush(brocha_);
  pintor.drawPolygon(poligono);
}

void MapaBitsImagen::PonAnchoPluma(int ancho) { anchoPluma_ = ancho < 1 ? 1 : ancho; }

void MapaBitsImagen::PonPlumaDiscontinua(bool discontinua) { discontinua_ = discontinua; }

void MapaBitsImagen::MueveA(int x, int y) { posicion_ = QPoint(x, y); }

void MapaBitsImagen::LineaA(int x, int y) {
  const QPoint destino(x, y);
  if (!imagen_.isNull()) {
    QPainter pintor(&imagen_);
    // Wide pens end round, as the canvas pens of the plan editor do; a pen of width 1
    // is drawn one pixel wide.
    QPen pluma(pluma_, anchoPluma_ > 1 ? anchoPluma_ : 0, discontinua_ ? Qt::DashLine : Qt::SolidLine,
               Qt::RoundCap, Qt::RoundJoin);
    pintor.setPen(pluma);
    // A zero-length segment is drawn as a point, so it still leaves a dot.
    if (destino == posicion_)
      pintor.drawPoint(destino);
    else
      pintor.drawLine(posicion_, destino);
  }
  // The position advances even on a null image.
  posicion_ = destino;
}
