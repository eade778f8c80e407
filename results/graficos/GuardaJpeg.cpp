#include "results/graficos/GuardaJpeg.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "platform/Ficheros.h"

namespace graficoimagen {

bool GuardaJpeg(const QImage& imagen, const std::string& ruta, int calidad) {
  QByteArray jpeg;
  QBuffer memoria(&jpeg);
  memoria.open(QIODevice::WriteOnly);
  // Not through QSaveFile: it writes through a link planted at the name.
  return imagen.save(&memoria, "JPG", calidad) &&
         ficheros::escribeFicheroAtomico(ruta, std::string_view(jpeg.constData(), std::size_t(jpeg.size())));
}

}  // namespace graficoimagen
