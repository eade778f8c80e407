/*
 * Paints a space into a white in-memory bitmap of the size its floor reports, encodes it as JPEG
 * in memory and hands the finished bytes to the atomic writer. The disk is not touched until the
 * casts, the size and the encoding have succeeded.
 */
#include "reports/ui/ImagenParaPDF.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/ui/MapaBitsImagen.h"
#include "platform/Ficheros.h"

bool ImagenParaPDF::GuardaEspacio(ObjetoBase& objeto, const std::string& ruta) {
  auto* espacio = dynamic_cast<Espacio*>(&objeto);
  // A failed first cast gives a null planta too, so the single test below covers both.
  auto* planta = espacio ? dynamic_cast<Planta*>(espacio->DamePlanta()) : nullptr;
  int ancho = 0, alto = 0;
  double escala = 0;
  if (!planta || !planta->DameTamanoMapaBits(ancho, alto, escala) || ancho <= 0 || alto <= 0) return false;
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  MapaBitsImagen mapa(imagen);
  espacio->DibujaEnMapaBits(mapa);
  QByteArray jpeg;
  QBuffer memoria(&jpeg);
  memoria.open(QIODevice::WriteOnly);
  if (!imagen.save(&memoria, "JPG")) return false;
  // Not through QSaveFile: it writes through a link planted at the name.
  return ficheros::escribeFicheroAtomico(ruta, std::string_view(jpeg.constData(), std::size_t(jpeg.size())));
}
