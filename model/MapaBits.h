#pragma once
#include <cstdint>
#include <utility>
#include <vector>

// A bitmap the model draws plan outlines on; the desktop layer implements it
// over an image. Colours are 0x00BBGGRR words, as the state colours are.
class MapaBits {
 public:
  virtual ~MapaBits() = default;
  virtual int DameAncho() const = 0;
  virtual int DameAlto() const = 0;
  virtual void PonColorPluma(uint32_t color) = 0;
  virtual void PonColorBrocha(uint32_t color) = 0;
  // A closed polygon through the pixels, outlined with the pen and filled with the brush.
  virtual void DibujaPoligono(const std::vector<std::pair<int, int>>& pixeles) = 0;

  // Pen-and-position drawing, as on a canvas: a line runs from the current position
  // to the point given, which becomes the current position. A line to the current
  // position itself leaves a round dot as wide as the pen.
  virtual void PonAnchoPluma(int ancho) = 0;
  virtual void PonPlumaDiscontinua(bool discontinua) = 0;
  virtual void MueveA(int x, int y) = 0;
  virtual void LineaA(int x, int y) = 0;
};
