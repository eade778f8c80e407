/*
 * Paints the energy rating label on a fixed-size picture that the object keeps, from which it is
 * shown or saved as JPEG. Dibuja clears the picture and lays down the frame and titles, the class
 * bars, the class limits and last the arrows or the reason for having none; the order matters
 * because each step paints over the one before. The drawing helpers share lapiz_: writing text
 * leaves its colour there and DibujaLinea draws with it. Each helper opens its own painter on the
 * picture, and since an image takes only one at a time, a caller must have closed its own first.
 */
#include "results/graficos/EtiquetaCalificacion.h"

#include <cmath>

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "results/PatronTarvo.h"
#include "results/graficos/GuardaJpeg.h"

namespace {

// The frame's bottom line is drawn at height 320, the last row of the picture.
constexpr int kAnchoDibujo = 863, kAltoDibujo = 321;

// arriba is the top of the bar and ancho the measure its width is worked out from: the body ends
// at ancho + 10 and the point at ancho + 30. The longest bar, G, thus ends at 250, short of the
// column line at 300.
struct Clase {
  const char* letra;
  QColor color;
  int arriba;
  int ancho;
};
// From A to G, 35 pixels apart for bars 30 high. Dibuja pairs this order by index with the view's
// class limits.
const Clase kClases[] = {
    {"A", QColor(0, 255, 0), 60, 100},    {"B", QColor(77, 255, 0), 95, 120},  {"C", QColor(178, 255, 0), 130, 140},
    {"D", QColor(255, 255, 0), 165, 160}, {"E", QColor(255, 178, 0), 200, 180}, {"F", QColor(255, 77, 0), 235, 200},
    {"G", QColor(255, 0, 0), 270, 220},
};

QString q(const std::string& t) { return QString::fromStdString(t); }
// A figure that was not computed (it needs a value with no source): "no disponible".
QString f1(float v) { return std::isfinite(v) ? q(patrontarvo::Formatea(v, 1)) : QStringLiteral("no disponible"); }

}  // namespace

EtiquetaCalificacion::EtiquetaCalificacion() : lienzo_(kAnchoDibujo, kAltoDibujo, QImage::Format_RGB32) {
  lienzo_.fill(Qt::white);
}

bool EtiquetaCalificacion::Guarda(const std::string& ruta, int calidad) const {
  // Written under a temporary name and renamed: a planted link is replaced, never followed.
  return graficoimagen::GuardaJpeg(lienzo_, ruta, calidad);
}

void EtiquetaCalificacion::escribe(int x, int y, int alto, int ancho, const QColor& texto, const QColor& fondo,
                               const QString& cadena, Alineacion alineacion, const QFont& fuente) {
  // A text wider than its box is drawn smaller, so that it never runs into the label's
  // lines (the title across the building's column).
  QFont ajustada = fuente;
  // The shrinking stops at 8 pixels, so a very long text can still be wider than its box.
  while (ajustada.pixelSize() > 8 && QFontMetrics(ajustada).horizontalAdvance(cadena) > ancho)
    ajustada.setPixelSize(ajustada.pixelSize() - 1);
  QPainter p(&lienzo_);
  p.setFont(ajustada);
  const int anchoTexto = QFontMetrics(ajustada).horizontalAdvance(cadena);
  // Centring uses the width of the text after shrinking. In a box at 305 that is 274 wide, a text
  // of 60 starts at 305 + 137 - 30 = 412.
  const int inicio = alineacion == Alineacion::Centrado ? x + ancho / 2 - anchoTexto / 2 : x;
  const QRect r(inicio, y, anchoTexto, alto);
  // The background covers only the text's own width, not the whole box, so what was drawn beside
  // the text stays visible.
  p.fillRect(r, fondo);
  p.setPen(QPen(texto, 1));
  p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cadena);
  // Kept for DibujaLinea, which takes no colour of its own.
  lapiz_ = texto;
}

void EtiquetaCalificacion::EscribeTexto(int x, int y, int alto, int ancho, const QColor& texto, const QColor& fondo,
                                    const QString& cadena, Alineacion alineacion) {
  QFont fuente(QStringLiteral("Sans Serif"));
  fuente.setPixelSize(16);  // 12 points on the 96-dpi screen the label was laid out for
  fuente.setBold(true);
  escribe(x, y, alto, ancho, texto, fondo, cadena, alineacion, fuente);
}

void EtiquetaCalificacion::EscribeTextoTamano(int x, int y, int alto, int ancho, const QColor& texto,
                                          const QColor& fondo, const QString& cadena, Alineacion alineacion,
                                          int tamano) {
  QFont fuente(QStringLiteral("Sans Serif"));
  // Points to pixels at 96 dpi: 12 points give 16 pixels, the size EscribeTexto uses.
  fuente.setPixelSize(tamano * 4 / 3);
  escribe(x, y, alto, ancho, texto, fondo, cadena, alineacion, fuente);
}

void EtiquetaCalificacion::DibujaBarraClase(int y, int h, int w, const QColor& color, const QString& letra) {
  {
    // The inner block closes this painter before EscribeTexto opens another on the same picture.
    QPainter p(&lienzo_);
    p.setPen(QPen(color, 1));
    p.setBrush(color);
    p.drawPolygon(QPolygon({QPoint(10, y), QPoint(10, y + h), QPoint(w + 10, y + h), QPoint(w + 30, y + h / 2),
                            QPoint(w + 10, y)}));
  }
  // The letter starts 10 pixels before the end of the bar's body, which leaves the left part free
  // for the class limits.
  EscribeTexto(w, y + 5, h - 5, 15, Qt::black, color, letra, Alineacion::Izquierda);
}

void EtiquetaCalificacion::DibujaFlecha(int x, int y, int h, int w, const QColor& color, const QString& texto) {
  // y is the height of the arrow's point, not its top: with y = 75 and h = 30 the body goes from
  // 60 to 90 and the point lies at 75, 20 pixels to the left of x.
  const int t = y - h / 2;
  {
    QPainter p(&lienzo_);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(color);
    p.drawPolygon(QPolygon({QPoint(x, t), QPoint(x + w, t), QPoint(x + w, t + h), QPoint(x, t + h),
                            QPoint(x - 20, t + h / 2)}));
  }
  EscribeTexto(x + 1, t + 5, h - 5, 40, Qt::black, color, texto, Alineacion::Izquierda);
}

void EtiquetaCalificacion::DibujaLinea(double x1, double y, double x2) {
  QPainter p(&lienzo_);
  // The line's pixels replace those beneath instead of blending with them.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.setPen(QPen(lapiz_, 1));
  // At the arrow's point, which lies on its own class bar's height.
  const int fy = int(y);
  p.drawLine(int(x1), fy, int(x2), fy);
}

void EtiquetaCalificacion::Dibuja(VistaResultadosTB& v) {
  const bool terciario = v.tipoEdificio == "Terciario";
  const int ancho = lienzo_.width(), alto = lienzo_.height();
  // The first 300 pixels hold the class bars. The other 563 are the object's column alone for a
  // tertiary building; otherwise they are split in halves of 281, with the reference's column from
  // xR = 581.
  const int d = ancho - 300;
  const int xR = d / 2 + 300;
  // Drawn on a clean picture: nothing of an earlier building may show through.
  lienzo_.fill(Qt::white);
  {
    QPainter p(&lienzo_);
    p.setPen(QPen(Qt::blue, 1));
    p.setBrush(Qt::blue);
    p.drawLine(0, 54, ancho - 1, 54);
    p.drawLine(0, 320, ancho - 1, 320);
    p.drawLine(300, 0, 300, alto - 1);
    if (!terciario) p.drawLine(xR + 1, 0, xR + 1, alto - 1);
    lapiz_ = Qt::blue;
  }
  EscribeTexto(5, 5, 20, 293, Qt::black, Qt::white, QStringLiteral("Certificación Energética de Edificios"),
               Alineacion::Izquierda);
  EscribeTexto(5, 27, 20, 293, Qt::black, Qt::white, QStringLiteral("Indicador kgCO2/m²"), Alineacion::Izquierda);
  const int anchoObjeto = terciario ? d - 7 : d / 2 - 7;
  EscribeTexto(305, 5, 20, anchoObjeto, Qt::black, Qt::white, QStringLiteral("Edificio"), Alineacion::Centrado);
  EscribeTexto(305, 27, 20, anchoObjeto, Qt::black, Qt::white, QStringLiteral("Objeto"), Alineacion::Centrado);
  for (const Clase& c : kClases) DibujaBarraClase(c.arriba, 30, c.ancho, c.color, QString::fromLatin1(c.letra));

  if (!terciario) {
    EscribeTexto(xR + 5, 5, 20, d / 2 - 7, Qt::black, Qt::white, QStringLiteral("Edificio"), Alineacion::Centrado);
    EscribeTexto(xR + 5, 27, 20, d / 2 - 7, Qt::black, Qt::white, QStringLiteral("Referencia"),
                 Alineacion::Centrado);
    const auto& l = v.limiteClase;
    // Without the scale there are no class limits to print.
    for (int k = 0; k < 7 && v.Calificado(); ++k) {
      // Six limits separate seven classes: A shows "<" and the first, G shows ">" and the sixth,
      // and the rest show the two around them. With first limits 5 and 8, B reads from 5 to 8.
      QString texto;
      if (k == 0)
        texto = QStringLiteral("<") + f1(l[0]);
      else if (k == 6)
        texto = QStringLiteral(">") + f1(l[5]);
      else
        texto = f1(l[size_t(k - 1)]) + QStringLiteral("-") + f1(l[size_t(k)]);
      // A's box is narrower because its bar is the shortest: the text starts at 15 and must end
      // before the letter at 100.
      EscribeTextoTamano(15, kClases[k].arriba + 5, 20, k == 0 ? 60 : 80, Qt::black, kClases[k].color, texto,
                         Alineacion::Izquierda, 12);
    }
  }

  // One building's arrow at its total's height, with the guide line from its class bar.
  auto flecha = [&](const IndicadorTotal& total, int xFlecha, int xLinea) {
    float x = 0.0f, y = 0.0f;
    int rgb[3] = {0, 0, 0};
    // A total without a letter (not rated) gets no arrow.
    if (!v.PosicionFlecha(total.clase, total.c1, total.c2, x, y, rgb)) return;
    const QString texto = QStringLiteral(" %1 ").arg(f1(total.valor)) + QStringLiteral(" ") + q(total.clase);
    DibujaFlecha(xFlecha, int(y), 30, 80, QColor(rgb[0], rgb[1], rgb[2]), texto);
    // Drawn after the arrow, whose black text has just set the pen, so the guide line is black
    // too. It ends 5 pixels short of the arrow's point: 325 against 350 - 20 = 330.
    DibujaLinea(x, y, xLinea);
  };
  flecha(v.totalEmisionesObjeto, 350, 325);
  // The same positions moved 281 pixels to the right, into the reference's column.
  if (!terciario) flecha(v.totalEmisionesReferencia, d / 2 + 350, d / 2 + 325);
  if (!v.Calificado()) {
    // In place of the arrows: that there is no rating, and why.
    QPainter p(&lienzo_);
    p.setPen(Qt::black);
    QFont letra(QStringLiteral("Sans Serif"));
    letra.setPixelSize(14);
    letra.setBold(true);
    p.setFont(letra);
    const QRect caja(310, 64, ancho - 320, 250);
    p.drawText(caja, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Calificación energética: no disponible"));
    letra.setBold(false);
    letra.setPixelSize(12);
    p.setFont(letra);
    // Only the top edge of the box moves, 30 pixels down, so the reason wraps below the heading
    // and within the same frame.
    p.drawText(caja.adjusted(0, 30, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromStdString(v.MotivoSinCalificacion()));
  }
}
