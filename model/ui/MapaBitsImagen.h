/*
 * Holds the pen, brush and position state that successive drawing calls on one image share.
 */
#pragma once
#include <QColor>
#include <QImage>
#include <QPoint>

#include "model/MapaBits.h"

// The model's bitmap over a QImage: pen and brush colours come as 0x00BBGGRR words.
class MapaBitsImagen : public MapaBits {
 public:
  // Keeps a reference, not a copy, so the image must outlive this object.
  explicit MapaBitsImagen(QImage& imagen);
  int DameAncho() const override;
  int DameAlto() const override;
  void PonColorPluma(uint32_t color) override;
  void PonColorBrocha(uint32_t color) override;
  void DibujaPoligono(const std::vector<std::pair<int, int>>& pixeles) override;
  void PonAnchoPluma(int ancho) override;
  void PonPlumaDiscontinua(bool discontinua) override;
  void MueveA(int x, int y) override;
  void LineaA(int x, int y) override;

  static QColor DesdeBgr(uint32_t color);

 private:
  QImage& imagen_;
  QColor pluma_{Qt::black};
  QColor brocha_{Qt::white};
  // At least 1, since PonAnchoPluma raises smaller values.
  int anchoPluma_ = 1;
  bool discontinua_ = false;
  // Start of the next LineaA, which leaves its end point here.
  QPoint posicion_{0, 0};
};
