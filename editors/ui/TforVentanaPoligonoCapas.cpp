// The plan editor's layers: outlines of the current plant and its spaces over the other
// plants' outlines, shades, and the auxiliary, roof and window lines of the plant.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/HijosObjeto.h"
#include "core/ObjetoBase.h"
#include "editors/ui/PlanoComun.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Edificio.h"
#include "model/Linea.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "model/ui/MapaBitsImagen.h"

using namespace plano;



// Paints from back to front: the grey reference floors go first because that pass also covers the
// current floor, whose green spaces and blue outline must end up on top. The floor's own outline
// comes last, so blue wins where a space runs along it. The reference pass works from
// plantaActual, not from nombre, and runs even when nombre finds no floor.
void TforVentanaPoligono::DibujaPoligonosPlanta(const std::string& nombre) {
  DibujaPlantasReferencia();
  ObjetoBase* planta = edificio ? edificio->BuscaPorNombre(nombre) : nullptr;
  if (!planta) return;
  MapaBitsImagen mapa(dibujo_);
  // bdPoligonos_ must be set before this call. A space whose polygon name finds nothing gives a
  // null cast and is skipped.
  for (ObjetoBase* espacio : hijos::Todos(planta))
    if (auto* p = dynamic_cast<Poligono*>(bdPoligonos_->BuscaPorNombre(cadena(espacio, "Poligono"))))
      p->Dibuja(mapa, kVerde, origenX, origenY, escala);
  if (auto* p = dynamic_cast<Poligono*>(bdPoligonos_->BuscaPorNombre(cadena(planta, "Poligono"))))
    p->Dibuja(mapa, kAzul, origenX, origenY, escala);
}

void TforVentanaPoligono::DibujaSombras() {
  MapaBitsImagen mapa(dibujo_);
  for (ObjetoBase* sombra : hijos::Todos(bdSombras::DameInstancia())) {
    const float x = realDe(sombra, "X"), y = realDe(sombra, "Y");
    const float ancho = realDe(sombra, "Anchura");
    const float a = static_cast<float>(realDe(sombra, "Azimuth") * 3.14159265f / 180.0f);
    mapa.PonAnchoPluma(3);
    mapa.PonColorPluma(kGranate);
    mapa.MueveA(APixel("X", x), APixel("Y", y));
    // Azimuth turns the stroke from the -X direction towards +Y: with X 10, Y 5 and Anchura 4, an
    // azimuth of 0 ends at (6, 5) and one of 90 at (10, 9).
    mapa.LineaA(APixel("X", x - ancho * std::cos(a)), APixel("Y", y + ancho * std::sin(a)));
    mapa.PonColorPluma(kRojo);
    mapa.PonAnchoPluma(1);
  }
}

// Draws the finished lines of one tipoLinea that belong to plantaActual, each as a thin dashed
// stroke between two thick red end marks.
void TforVentanaPoligono::DibujaLineas(int tipo, std::uint32_t color) {
  bdLineas_ = bdLineas::DameInstancia();
  MapaBitsImagen mapa(dibujo_);
  mapa.PonColorBrocha(0xFFFFFF);
  for (ObjetoBase* hijo : hijos::Todos(bdLineas_)) {
    auto* linea = dynamic_cast<Linea*>(hijo);
    if (!linea || linea->enCreacion || linea->tipoLinea != tipo || linea->OWNERF != plantaActual) continue;
    const int x0 = APixel("X", realDe(linea, "X0")), y0 = APixel("Y", realDe(linea, "Y0"));
    const int x1 = APixel("X", realDe(linea, "X1")), y1 = APixel("Y", realDe(linea, "Y1"));
    mapa.PonPlumaDiscontinua(false);
    mapa.PonColorPluma(kRojo);
    mapa.PonAnchoPluma(8);
    mapa.MueveA(x0, y0);
    // A stroke that ends where it starts, with the pen 8 wide, makes the end mark. The pen stays
    // at x0, y0, so the dashed stroke below needs no new MueveA.
    mapa.LineaA(x0, y0);
    mapa.PonAnchoPluma(1);
    mapa.PonPlumaDiscontinua(true);
    mapa.PonColorPluma(color);
    mapa.LineaA(x1, y1);
    mapa.PonPlumaDiscontinua(false);
    mapa.PonColorPluma(kRojo);
    mapa.PonAnchoPluma(8);
    // The dashed stroke left the pen at x1, y1, so this marks the far end in the same way.
    mapa.LineaA(x1, y1);
    mapa.PonAnchoPluma(1);
  }
  // Leaves the pen solid and red even when no line matched.
  mapa.PonPlumaDiscontinua(false);
  mapa.PonColorPluma(kRojo);
}

// Types 0 and 1 share DibujaLineas; type 2, the window lines, has its own drawing in
// DibujaLineasVentana.
void TforVentanaPoligono::DibujaLineasAuxiliares() { DibujaLineas(0, kAzul); }
void TforVentanaPoligono::DibujaLineasCubierta() { DibujaLineas(1, kRojo); }

void TforVentanaPoligono::DibujaPlantasReferencia() {
  if (plantaActual.empty() || !edificio) return;
  ObjetoBase* actual = edificio->BuscaPorNombre(plantaActual);
  if (!actual) return;
  const std::string anterior = cadena(actual, "PlantaAnterior");
  MapaBitsImagen mapa(dibujo_);
  for (ObjetoBase* planta : hijos::Todos(edificio)) {
    // Only the floor named by PlantaAnterior shows its spaces as well as its outline; the others,
    // the current one included, get just a highlighted outline.
    if (planta->DameNombre() == anterior) {
      for (ObjetoBase* espacio : hijos::Todos(planta))
        if (Poligono* p = contornoDe(bdPoligonos_, espacio)) p->Dibuja(mapa, kGris, origenX, origenY, escala);
      if (Poligono* p = contornoDe(bdPoligonos_, planta)) p->Dibuja(mapa, kGris, origenX, origenY, escala);
    } else if (Poligono* p = contornoDe(bdPoligonos_, planta)) {
      p->DibujaResaltado(mapa, kGris, origenX, origenY, escala);
    }
  }
}

void TforVentanaPoligono::DibujaLineasVentana() {
  bdLineas_ = bdLineas::DameInstancia();
  MapaBitsImagen mapa(dibujo_);
  mapa.PonPlumaDiscontinua(false);
  mapa.PonColorPluma(kAmarillo);
  mapa.PonAnchoPluma(3);
  for (ObjetoBase* hijo : hijos::Todos(bdLineas_)) {
    auto* linea = dynamic_cast<Linea*>(hijo);
    if (!linea || linea->enCreacion || linea->tipoLinea != 2 || linea->OWNERF != plantaActual) continue;
    mapa.MueveA(APixel("X", realDe(linea, "X0")), APixel("Y", realDe(linea, "Y0")));
    mapa.LineaA(APixel("X", realDe(linea, "X1")), APixel("Y", realDe(linea, "Y1")));
  }
  // Windows with no line of the plan (added in the wall's dialog or the 3D view, or read
  // from a file that has none) are drawn where they stand on their wall's side: from the
  // side's start, at the window's X, as wide as it is.
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  for (ObjetoBase* espacio : planta ? hijos::Todos(planta) : std::vector<ObjetoBase*>{}) {
    Poligono* contorno = contornoDe(bdPoligonos_, espacio);
    const int n = contorno ? contorno->DameNumeroVertices() : 0;
    // Also covers a space with no outline, and keeps n above zero for the modulo below.
    if (n < 3) continue;
    for (ObjetoBase* muro : hijos::Todos(espacio)) {
      const std::string origen = cadena(muro, "Origen");
      if (origen.rfind("ESPCO-V", 0) != 0) continue;
      // The number after the seven characters of the prefix counts from 1: "ESPCO-V3" gives side
      // 2, from vertex 2 to the next. Text that is no number gives -1 and is skipped.
      const int lado = std::atoi(origen.c_str() + 7) - 1;
      if (lado < 0 || lado >= n) continue;
      const double x0 = contorno->DameX(lado), y0 = contorno->DameY(lado);
      // The modulo closes the outline: with 4 vertices, side 3 runs from vertex 3 back to vertex
      // 0.
      const double dx = contorno->DameX((lado + 1) % n) - x0, dy = contorno->DameY((lado + 1) % n) - y0;
      const double largo = std::hypot(dx, dy);
      // A side of no length has no direction, and the fractions below divide by it.
      if (largo <= 0.0) continue;
      for (ObjetoBase* h : hijos::Todos(muro)) {
        auto* ventana = dynamic_cast<Ventana*>(h);
        if (!ventana || ventana->DameLinea()) continue;
        // Start and end as fractions of the side: on a side from (0, 0) to (10, 0), X 2 and
        // Anchura 3 give 0.2 and 0.5, drawn from (2, 0) to (5, 0).
        const double desde = realDe(ventana, "X") / largo, hasta = desde + realDe(ventana, "Anchura") / largo;
        mapa.MueveA(APixel("X", static_cast<float>(x0 + dx * desde)), APixel("Y", static_cast<float>(y0 + dy * desde)));
        mapa.LineaA(APixel("X", static_cast<float>(x0 + dx * hasta)), APixel("Y", static_cast<float>(y0 + dy * hasta)));
      }
    }
  }
}
