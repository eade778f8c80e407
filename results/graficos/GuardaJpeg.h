#pragma once
// A picture saved as JPEG the way every chart and label of the results is saved.
#include <string>

class QImage;

namespace graficoimagen {
// The picture as JPEG (quality 0..100, -1 the encoder's own) under a fixed name, through a
// temporary file in the same folder and a rename: a link planted at the name is replaced,
// never written through. False when nothing was written; the name is then untouched.
bool GuardaJpeg(const QImage& imagen, const std::string& ruta, int calidad = -1);
}  // namespace graficoimagen
