// The plan editor's pointer: which press, move and release counts, the coordinate
// readout and scrolling, the order in which the tools answer, and the outline tools
// (rectangle, polyline, vertex move and delete), the plain click and the right button.
#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include "core/ConfiguracionRegional.h"
#include "editors/ui/PlanoComun.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Poligono.h"
#include "model/Punto3D.h"
#include "model/ui/MapaBitsImagen.h"
#include "core/Texto1252.h"
#include "platform/Mensajes.h"

using namespace plano;

namespace {
// v starts at 0, which is the result for text that TextoAReal does not convert.
double numero(const std::string& texto) {
  double v = 0;
  ConfiguracionRegional::TextoAReal(texto, v);
  return v;
}
}  // namespace

// Starts the gesture of the first tool found pressed; move and release test the tools they share
// in the same order, so one gesture stays with one tool. A press with Shift starts nothing.
void TforVentanaPoligono::ImagenMouseDown(Qt::MouseButton boton, Qt::KeyboardModifiers teclas, int X, int Y) {
  if (boton != Qt::LeftButton || (teclas & Qt::ShiftModifier)) return;
  xInicio = X;
  yInicio = Y;
  // Row 0 means no vertex picked, and Desplaza does nothing while it holds.
  verticeSeleccionado = 0;
  if (Abajo(btnDesplaza)) {
    imagenRespaldo = dibujo_;
    VerticesACoordenadas();
    // Keeps the outline as it was before the drag, since Desplaza rewrites it on every move and
    // the release may have to put it back.
    GuardaCopiaContorno();
    const int ultima = UltimaFilaCompleta();
    if (ultima == 0) return;
    float d2 = 0;
    // The nearest vertex is picked however far the press is from it, whereas the delete tool below
    // also demands d2 of at most 2.
    const int fila = FilaMasCercana(ultima, AMetros("X", X), AMetros("Y", Y), d2);
    if (fila == 0) return;
    verticeSeleccionado = fila;
    {
      // Signals are blocked so that moving the current cell does not reach the table's listeners;
      // the selection handler is called by hand afterwards. The two take opposite orders: row 3 is
      // (3, 1) here and (1, 3) there.
      const QSignalBlocker bloqueo(SG_Capas);
      SG_Capas->setCurrentCell(fila, 1);
    }
    bool permitir = true;
    SG_CapasSelectCell(1, fila, permitir);
    // The snapshot holds the plan the band is drawn over, the picked vertex marked.
    imagenRespaldo = dibujo_;
  } else if (Abajo(btnRectangulo)) {
    VerticesACoordenadas();
    GuardaCopiaContorno();
    imagenRespaldo = dibujo_;
    numVertices = 4;
  } else if (Abajo(btnPoliLinea)) {
    if (plantaActual.empty()) return;
    // Must come before the count grows: a press that closes the outline or repeats a vertex adds
    // no point.
    if (CierraORechazaPunto(X, Y)) return;
    polilineaEnCurso = true;
    imagenRespaldo = dibujo_;
    VerticesACoordenadas();
    ++numVertices;
    verticeSeleccionado = numVertices;
    // The point is added on the press; neither move nor left release has a branch for the
    // polyline.
    PoliLinea(X, Y, true, true);
  } else if (Abajo(btnBorra)) {
    float d2 = 0;
    // Row 0 is not a vertex and the last row is kept blank for the next one, so vertices end at
    // rowCount - 2.
    const int fila = FilaMasCercana(SG_Capas->rowCount() - 2, AMetros("X", X), AMetros("Y", Y), d2);
    if (fila > 0 && d2 <= 2.0f) BorraVertice(fila);
  } else if (Abajo(btnLinea) || Abajo(btnLineaCubierta)) {
    PulsaLinea(X, Y);
  } else if (Abajo(btnSombra)) {
    PulsaSombra(X, Y);
  } else if (calibrandoPlano) {
    imagenRespaldo = dibujo_;
    xPulsado = static_cast<float>(X);
    yPulsado = static_cast<float>(Y);
  } else if (Abajo(btnRegla)) {
    imagenRespaldo = dibujo_;
    xPulsado = static_cast<float>(X);
    yPulsado = static_cast<float>(Y);
  } else if (Abajo(btnVentana)) {
    PulsaVentana(X, Y);
  } else {
    xMetros = AMetros("X", X);
    yMetros = AMetros("Y", Y);
    std::string nombre;
    // With no tool active, a click chooses the space under it. A space missing from the combo
    // gives -1 and the choice stays as it is.
    if (BuscaEspacioEnPunto(xMetros, yMetros, nombre)) {
      const int indice = cbEspacio->findText(aQt(nombre));
      if (indice >= 0) {
        cbEspacio->setCurrentIndex(indice);
        cbEspacioChange();
      }
    }
  }
}

void TforVentanaPoligono::ImagenMouseMove(Qt::MouseButtons botones, Qt::KeyboardModifiers, int X, int Y) {
  QScrollBar* h = Scroll->horizontalScrollBar();
  QScrollBar* v = Scroll->verticalScrollBar();
  // Scrolls one step per move event, in one direction only, while the pointer is outside the
  // visible part. With the bar at 100 and a width of 400, X = 520 passes 500 and the bar goes to
  // 101.
  if (X < h->value()) {
    if (h->value() > 0) h->setValue(h->value() - 1);
  } else if (X > h->value() + Scroll->width()) {
    if (h->value() < h->maximum()) h->setValue(h->value() + 1);
  } else if (Y < v->value()) {
    if (v->value() > 0) v->setValue(v->value() - 1);
  } else if (Y > v->value() + Scroll->height()) {
    if (v->value() < v->maximum()) v->setValue(v->value() + 1);
  }
  // Comes before the button test so that the readout also follows the pointer when nothing is
  // pressed.
  edX->setText(aQt(fijo(AMetros("X", X), 3)));
  edY->setText(aQt(fijo(AMetros("Y", Y), 3)));
  if (!(botones & Qt::LeftButton)) return;
  // Polyline and delete are absent because they finish their work on the press.
  if (Abajo(btnRectangulo)) DrawShape(X, Y);
  else if (Abajo(btnDesplaza)) Desplaza(X, Y);
  else if (Abajo(btnLinea)) DibujaLineaProvisional(X, Y, 0);
  else if (Abajo(btnLineaCubierta)) DibujaLineaProvisional(X, Y, 1);
  else if (Abajo(btnSombra)) DibujaSombraProvisional(X, Y);
  else if (calibrandoPlano) DibujaLineaCalibracion(X, Y);
  else if (Abajo(btnRegla)) Regla(X, Y, false);
  else if (Abajo(btnVentana) && !espacioActual.empty()) DibujaVentanaProvisional(X, Y);
}

void TforVentanaPoligono::ImagenMouseUp(Qt::MouseButton boton, Qt::KeyboardModifiers teclas, int X, int Y) {
  if (boton == Qt::RightButton) {
    // During space creation the right button closes this space and starts the next.
    if (Abajo(btnPoliLinea) && Abajo(btnCrearEspacio)) {
      btnCrearEspacioClick(false);
      return;
    }
    // Outside space creation, the right button drops the active tool before opening the menu; the
    // plan is redrawn only if MenuContextual returns true.
    LevantaBotones({btnPoliLinea, btnLinea, btnLineaCubierta, btnRectangulo, btnDesplaza, btnBorra, btnVentana});
    xMetros = AMetros("X", X);
    yMetros = AMetros("Y", Y);
    if (MenuContextual()) Redibuja();
    return;
  }
  if (boton != Qt::LeftButton) return;
  // Matches the press, which ignores Shift: only the position in metres is recorded and no tool
  // finishes.
  if (teclas & Qt::ShiftModifier) {
    xMetros = AMetros("X", X);
    yMetros = AMetros("Y", Y);
    return;
  }
  if (Abajo(btnRectangulo)) {
    // Both corners snap as the polyline's points do.
    float ax = 0.0f, ay = 0.0f, bx = 0.0f, by = 0.0f;
    PuntoAjustado(xInicio, yInicio, ax, ay);
    PuntoAjustado(X, Y, bx, by);
    // Pixels and snapped values are both tested, because two different pixels can snap to the same
    // coordinate and give a side of no length.
    if (X == xInicio || Y == yInicio || ax == bx || ay == by) {
      // A rectangle without width or height is no outline: the one before stays.
      RestauraCopiaContorno();
      MuestraVertices();
      Redibuja();
      PonAbajo(btnRectangulo, false);
      return;
    }
    LimpiaVertices();
    const std::string px = fijo(ax, 3), py = fijo(ay, 3);
    const std::string rx = fijo(bx, 3), ry = fijo(by, 3);
    PonCelda(1, 1, px);
    PonCelda(2, 1, py);
    PonCelda(1, 3, rx);
    PonCelda(2, 3, ry);
    // Corners 1 and 3 are the ends of the drag; 2 and 4 are chosen so that the outline runs
    // anticlockwise on screen whatever the direction. Dragging from (100,200) to (300,50) goes
    // through (100,200), (300,200), (300,50), (100,50).
    if ((X > xInicio && Y < yInicio) || (X < xInicio && Y > yInicio)) {
      PonCelda(1, 2, rx);
      PonCelda(2, 2, py);
      PonCelda(1, 4, px);
      PonCelda(2, 4, ry);
    } else {
      PonCelda(1, 2, px);
      PonCelda(2, 2, ry);
      PonCelda(1, 4, rx);
      PonCelda(2, 4, py);
    }
    PonCelda(1, 5, "");
    PonCelda(2, 5, "");
    GuardaVertices();
    // A refused outline is not kept: the engine cannot use crossing or overlapping zones.
    if (!CompruebaPoligonosPlanta()) RestauraCopiaContorno();
    // The table is refilled from the outline before being stored again; otherwise, after a
    // refusal, GuardaVertices would write the rejected corners back.
    MuestraVertices();
    GuardaVertices();
    Redibuja();
    PonAbajo(btnRectangulo, false);
  } else if (Abajo(btnDesplaza)) {
    // Applies the release position before the check. The button stays down, so another vertex can
    // be moved straight away.
    Desplaza(X, Y);
    GuardaVertices();
    if (!CompruebaPoligonosPlanta()) {
      RestauraCopiaContorno();
      MuestraVertices();
      GuardaVertices();
    }
    Redibuja();
  } else if (Abajo(btnLinea) || Abajo(btnLineaCubierta)) {
    SueltaLinea(X, Y);
  } else if (Abajo(btnSombra)) {
    SueltaSombra(X, Y);
  } else if (calibrandoPlano) {
    CalibraPlano(X, Y);
  } else if (Abajo(btnRegla)) {
    PonAbajo(btnRegla, false);
    Regla(X, Y, true);
  } else if (Abajo(btnVentana)) {
    SueltaVentana(X, Y);
  }
}

// Draws the band on a fresh copy of the snapshot, so the previous band disappears. Pointer
// positions are divided by zoom to reach image pixels: at zoom 2, X = 300 is column 150. The band
// follows the raw pointer; snapping happens on release.
void TforVentanaPoligono::DrawShape(int X, int Y) {
  RestauraRespaldo();
  const int x0 = static_cast<int>(xInicio / zoom), y0 = static_cast<int>(yInicio / zoom);
  const int x1 = static_cast<int>(X / zoom), y1 = static_cast<int>(Y / zoom);
  const int izquierda = std::min(x0, x1), derecha = std::max(x0, x1);
  const int arriba = std::min(y0, y1), abajo = std::max(y0, y1);
  MapaBitsImagen mapa(dibujo_);
  mapa.PonColorBrocha(kRojo);
  mapa.PonColorPluma(kRojo);
  mapa.PonAnchoPluma(1);
  mapa.MueveA(izquierda, arriba);
  mapa.LineaA(derecha, arriba);
  mapa.LineaA(derecha, abajo);
  mapa.LineaA(izquierda, abajo);
  mapa.LineaA(izquierda, arriba);
  MuestraDibujo();
}

// Moves the picked vertex to the pointer, redrawing its two sides over the snapshot and writing
// the snapped position to the table and the outline.
void TforVentanaPoligono::Desplaza(int X, int Y) {
  if (verticeSeleccionado == 0) return;
  const int r = verticeSeleccionado;
  const int ultima = UltimaFilaCompleta();
  if (SG_Capas->currentRow() == r) SG_Capas->setCurrentCell(r == 1 ? 2 : 1, 1);
  RestauraRespaldo();
  const int px = static_cast<int>(X / zoom), py = static_cast<int>(Y / zoom);
  PuntoGrueso(px, py, 3, kAzul);
  auto vecino = [&](int fila) {
    MapaBitsImagen mapa(dibujo_);
    mapa.PonColorPluma(kRojo);
    mapa.PonAnchoPluma(1);
    mapa.MueveA(px, py);
    mapa.LineaA(APixel("X", static_cast<float>(numero(Celda(1, fila)))),
                APixel("Y", static_cast<float>(numero(Celda(2, fila)))));
  };
  // The outline is a closed ring, so the first and last rows are neighbours: with four vertices,
  // row 4 joins rows 1 and 3.
  if (r == 1) {
    vecino(ultima);
    vecino(2);
  } else if (r == ultima) {
    vecino(1);
    vecino(ultima - 1);
  } else {
    vecino(r - 1);
    vecino(r + 1);
  }
  float x = 0.0f, y = 0.0f;
  // Table rows count from 1 and outline vertices from 0, so row 3 is passed as vertex 2.
  PuntoAjustado(X, Y, x, y, poligonoActual, r - 1);
  PonCelda(1, r, fijo(x, 3));
  PonCelda(2, r, fijo(y, 3));
  GuardaVertices();
  MuestraDibujo();
}

// Puts a point in the last vertex row, adding a row when that one is already filled. The flags
// separate the two effects: escribe writes the coordinates, dibuja marks the spot.
void TforVentanaPoligono::PoliLinea(int X, int Y, bool escribe, bool dibuja) {
  const int filas = SG_Capas->rowCount();
  float x = 0.0f, y = 0.0f;
  PuntoAjustado(X, Y, x, y);
  int fila = filas - 2;
  if (FilaCompleta(fila)) {
    // With 6 rows and row 4 filled, the table grows to 7, rows 5 and 6 are labelled and blanked,
    // the point goes to row 5, and row 6 stays as the blank end.
    PonFilas(filas + 1);
    for (int f : {filas - 1, filas}) {
      PonCelda(0, f, "V" + std::to_string(f));
      PonCelda(1, f, "");
      PonCelda(2, f, "");
    }
    fila = filas - 1;
  }
  RestauraRespaldo();
  if (escribe) {
    PonCelda(1, fila, fijo(x, 3));
    PonCelda(2, fila, fijo(y, 3));
  }
  if (dibuja) PuntoGrueso(static_cast<int>(X / zoom), static_cast<int>(Y / zoom), 8, kVerde);
  GuardaVertices();
  // Below three vertices there is no area yet, so only the marked snapshot is shown. From the
  // third on the whole plan is redrawn, which is why the vertex marks are painted again
  // afterwards.
  if (numVertices < 3) {
    MuestraDibujo();
    return;
  }
  Redibuja();
  for (int f = 1; f <= SG_Capas->rowCount() - 2; ++f)
    PuntoGrueso(APixel("X", static_cast<float>(numero(Celda(1, f)))), APixel("Y", static_cast<float>(numero(Celda(2, f)))),
                8, kVerde);
  MuestraDibujo();
}

// Returns true when the press has been dealt with and must not add a vertex: it either closed the
// outline or was refused with a message. An outline without vertices accepts any point.
bool TforVentanaPoligono::CierraORechazaPunto(int X, int Y) {
  Poligono* p = poligonoActual;
  const int n = p ? p->DameNumeroVertices() : 0;
  if (n == 0) return false;
  float x = 0.0f, y = 0.0f;
  PuntoAjustado(X, Y, x, y);
  // A point counts as one drawn when it lies within the plan's side tolerance, or within
  // a few pixels when the plan is shown small.
  const double tolerancia = std::max(0.08, 6.0 * escala / (10.0 * zoom));
  for (int i = 0; i < n; ++i) {
    if (std::hypot(double(x) - p->DameX(i), double(y) - p->DameY(i)) > tolerancia) continue;
    // With only one or two vertices, returning to the first cannot close anything and is refused
    // like any other repeat.
    if (i == 0 && n >= 3) {
      // Back on the first vertex: the outline is closed, with no vertex repeated.
      polilineaEnCurso = false;
      LevantaBotones({btnPoliLinea, btnCrearEspacio});
      CompruebaPoligonosPlanta();
      Redibuja();
      return true;
    }
    const std::string de = espacioActual.empty() ? "la planta " + plantaActual : "el espacio " + espacioActual;
    mensajes::muestra("El punto repite el vértice V" + std::to_string(i + 1) + " de " + texto1252::aUtf8(de) +
                          ": un contorno no admite lados de longitud nula ni vértices repetidos. Para "
                          "cerrarlo, pulse sobre el primer vértice cuando tenga al menos tres.",
                      "Error", mensajes::Icono::Error);
    return true;
  }
  return false;
}

// ---- Helpers of the tools.

void TforVentanaPoligono::PuntoGrueso(int x, int y, int ancho, std::uint32_t color) {
  // A line from a point to itself leaves a dot as wide as the pen. x and y are image pixels, so
  // pointer positions must be divided by zoom first.
  MapaBitsImagen mapa(dibujo_);
  mapa.PonColorPluma(color);
  mapa.PonAnchoPluma(ancho);
  mapa.MueveA(x, y);
  mapa.LineaA(x, y);
}

void TforVentanaPoligono::RestauraRespaldo() {
  // The snapshot is kept after being restored, so each move of a drag starts from the same
  // picture.
  if (!imagenRespaldo.isNull()) dibujo_ = imagenRespaldo;
}

void TforVentanaPoligono::GuardaCopiaContorno() {
  // Remembers which outline was copied, so that RestauraCopiaContorno can tell whether it is still
  // the current one.
  contornoCopiado_ = poligonoActual;
  copiaContorno_.clear();
  if (!poligonoActual) return;
  for (int i = 0; i < poligonoActual->DameNumeroVertices(); ++i)
    copiaContorno_.emplace_back(poligonoActual->DameX(i), poligonoActual->DameY(i));
}

void TforVentanaPoligono::RestauraCopiaContorno() {
  // If another outline has become current since the copy, nothing is written, as these vertices do
  // not belong to it.
  if (!poligonoActual || poligonoActual != contornoCopiado_) return;
  // The count is reset too, because the tool may have changed it: a refused rectangle leaves four
  // vertices where the copy may hold six, or none.
  poligonoActual->PonPropiedad("nVertices", static_cast<int>(copiaContorno_.size()));
  for (size_t i = 0; i < copiaContorno_.size(); ++i) {
    poligonoActual->PonVertices("X", static_cast<int>(i), static_cast<float>(copiaContorno_[i].first));
    poligonoActual->PonVertices("Y", static_cast<int>(i), static_cast<float>(copiaContorno_[i].second));
  }
}
