// The rating label as the view knows it without drawing: where a total's arrow points,
// and the label's place in the reports.
#include <cmath>

#include "core/Directorios.h"
#include "reports/DocumentoPDFTarvo.h"
#include "results/VistaResultadosTB.h"

namespace {

struct Barra {
  char letra;
  int color[3];
  int arriba;
  int fin;  // the bar's right end, where the arrow's guide line starts
};
constexpr Barra kBarras[] = {
    {'A', {0, 255, 0}, 60, 135},   {'B', {77, 255, 0}, 95, 155},  {'C', {178, 255, 0}, 130, 175},
    {'D', {255, 255, 0}, 165, 195}, {'E', {255, 178, 0}, 200, 215}, {'F', {255, 77, 0}, 235, 235},
    {'G', {255, 0, 0}, 270, 255},
};

// The class interval [desde, desde + ancho) of the index mapped onto the bar's 30 pixels.
// A degenerate interval (a zero or undefined width) puts the arrow at the bar's top.
float enBarra(int arriba, float v, float desde, float ancho) {
  const float y = arriba + (v - desde) * 30.0f / ancho;
  return std::isfinite(y) ? y : float(arriba);
}

}  // namespace

bool VistaResultadosTB::PosicionFlecha(const std::string& letra, float v, float c2, float& x, float& y,
                                       int color[3]) const {
  if (letra.size() != 1) return false;
  const Barra* barra = nullptr;
  for (const Barra& b : kBarras)
    if (b.letra == letra[0]) barra = &b;
  if (!barra) return false;
  if (v < 0.0f) v = 0.0f;
  x = float(barra->fin);
  for (int k = 0; k < 3; ++k) color[k] = barra->color[k];
  const int t = barra->arriba;
  if (tipoEdificio == "Terciario") {
    switch (barra->letra) {
      case 'A': y = enBarra(t, v, 0.0f, 0.4f); break;
      case 'B': y = enBarra(t, v, 0.4f, 0.25f); break;
      case 'C': y = enBarra(t, v, 0.65f, 0.35f); break;
      case 'D': y = enBarra(t, v, 1.0f, 0.3f); break;
      case 'E': y = enBarra(t, v, 1.3f, 0.3f); break;
      case 'F': y = enBarra(t, v, 1.6f, 0.4f); break;
      default: y = 270.0f; break;
    }
    return true;
  }
  switch (barra->letra) {
    case 'A': y = enBarra(t, v, 0.0f, 0.15f); break;
    case 'B': y = enBarra(t, v, 0.15f, 0.35f); break;
    case 'C': y = enBarra(t, v, 0.5f, 0.5f); break;
    case 'D': y = enBarra(t, v, 1.0f, 0.75f); break;
    case 'E': {
      // The C1 at which a total equals the E/F limit, from the reference's parameters.
      const IndicadorTotal& r = totalEmisionesReferencia;
      const float cef = ((r.i2 / r.i) * r.r - 1.0f) / (2.0f * (r.r - 1.0f)) + 0.6f;
      y = enBarra(t, v, 1.75f, cef - 1.75f);
      break;
    }
    case 'F': y = enBarra(t, c2, 1.0f, 0.5f); break;
    default: y = 285.0f; break;
  }
  return true;
}

void VistaResultadosTB::EscribePDFGrafico(DocumentoPDFTarvo& documento, const std::string& etiqueta) const {
  documento.EscribeTitulo("Resultados", 0);
  if (!Calificado()) {
    // No label to draw: the rating is said not to be there, and why.
    documento.EscribeParrafo("Calificación energética: no disponible.", 12);
    documento.EscribeParrafo(motivoSinCalificacion, 10);
    // The rating table that follows starts below the reason's last line, not over it.
    documento.BajaLinea();
    return;
  }
  // At scale 0 the picture would be placed with no size at all; half size, as the
  // certification report prints the same label, fits it across the page.
  if (!etiqueta.empty()) documento.InsertaImagen(etiqueta, 0.5f);
}
