#pragma once
// The rating label of the certification results: the class bars A to G, the object's
// arrow (and the reference's, but for a tertiary building) at its total CO2 emissions, or
// why there is no rating. Drawn on a picture, without any widget: the results form shows
// it and the reports print it (the program's results factory draws theirs).
#include <memory>
#include <string>

#include <QColor>
#include <QImage>

#include "results/VistaResultadosTB.h"

class QFont;
class QString;

class EtiquetaCalificacion {
 public:
  EtiquetaCalificacion();

  // The label of the view's rating, drawn anew over the whole picture.
  void Dibuja(VistaResultadosTB& vista);
  const QImage& Imagen() const { return lienzo_; }
  // As JPEG (quality 0 to 100, -1 the writer's default); false when nothing was written.
  bool Guarda(const std::string& ruta, int calidad) const;

  enum class Alineacion { Izquierda, Centrado };
  void EscribeTexto(int x, int y, int alto, int ancho, const QColor& texto, const QColor& fondo,
                    const QString& cadena, Alineacion alineacion);
  void EscribeTextoTamano(int x, int y, int alto, int ancho, const QColor& texto, const QColor& fondo,
                          const QString& cadena, Alineacion alineacion, int tamano);
  void DibujaBarraClase(int y, int alto, int ancho, const QColor& color, const QString& letra);
  void DibujaFlecha(int x, int y, int alto, int ancho, const QColor& color, const QString& texto);
  void DibujaLinea(double x1, double y, double x2);

 private:
  void escribe(int x, int y, int alto, int ancho, const QColor& texto, const QColor& fondo, const QString& cadena,
               Alineacion alineacion, const QFont& fuente);

  QImage lienzo_;
  QColor lapiz_ = Qt::black;  // the pen's colour as the last operation left it
};
