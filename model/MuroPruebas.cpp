// What a wall answers about itself: bottom or top of its space, shared vertices with
// another element, exposed perimeter, and the library elements it uses.
#include <cmath>

#include "library/bdCerramientos.h"
#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/RejillaPlanta.h"
#include "model/PropiedadesDe.h"

namespace {

// Compared with a strict less-than, in the same units as the Z values.
constexpr float kToleranciaCota = 0.01f;
// How far a test point is moved off the middle of an edge, in the units of the coordinates.
constexpr float kSeparacionPrueba = 0.3f;
constexpr std::uint8_t kTipoParedInterior = 5;

// A Planta gives its level directly and another kind of object through its "Z" property; a null
// floor counts as level 0.
float cotaDe(ObjetoBase* planta) {
  if (!planta) return 0.0f;
  if (auto* p = dynamic_cast<Planta*>(planta)) return p->DameCota();
  float z = 0.0f;
  planta->DamePropiedad("Z", z);
  return z;
}

// The element standing on an outline side (from 0) of a space.
ObjetoBase* paredEnLado(ObjetoBase& espacio, int lado) {
  // Sides count from 0 here but from 1 in "Origen", so side 0 looks for "ESPCO-V1".
  const std::string buscado = "ESPCO-V" + std::to_string(lado + 1);
  for (int i = 0; i < espacio.NumeroHijos(); ++i) {
    ObjetoBase* h = espacio.DameHijo(i);
    if (textoDe(h, "Origen") == buscado) return h;
  }
  return nullptr;
}

}  // namespace

bool Muro::EsSuelo() const {
  // An element without vertices lies nowhere.
  if (coordenadas->DameNumeroPuntos() == 0) return false;
  // The mean height is compared: with the floor at 3.0, a mean of 3.005 passes and one of 3.02
  // does not.
  return std::fabs(cotaDe(DamePlantaDelEspacio()) - coordenadas->DameZMedia()) < kToleranciaCota;
}

bool Muro::EsTecho() const {
  if (coordenadas->DameNumeroPuntos() == 0) return false;
  ObjetoBase* espacio = DameEspacio();
  // The top is the floor level plus the space's own Z and height, for instance 3.0 + 0.0 + 2.7 =
  // 5.7.
  const float techo = cotaDe(DamePlantaDelEspacio()) + realDe(espacio, "Z") + realDe(espacio, "Altura");
  return std::fabs(techo - coordenadas->DameZMedia()) < kToleranciaCota;
}

bool Muro::VerticesComunes(const Muro& a, const Muro& b) {
  auto coincidencias = [](const Coordenadas& de, const Coordenadas& en) {
    int c = 0;
    for (int i = 0; i < de.DameNumeroPuntos(); ++i) {
      int indice = -1;
      if (en.BuscaVerticeCercano(de.DameX(i), de.DameY(i), indice)) ++c;
    }
    return c;
  };
  // Matches are counted both ways. A repeated vertex can raise the count of its own element alone;
  // the two counts then differ and the answer is false.
  const int cA = coincidencias(*a.coordenadas, *b.coordenadas);
  const int cB = coincidencias(*b.coordenadas, *a.coordenadas);
  return cA >= 2 && cB >= 2 && cA == cB;
}

float Muro::CalculaPerimetroExpuesto() {
  ObjetoBase* planta = DamePlantaDelEspacio();
  if (!planta) return CalculaPerimetroExpuesto(nullptr);
  const RejillaPlanta rejilla(planta);
  return CalculaPerimetroExpuesto(&rejilla);
}

float Muro::CalculaPerimetroExpuesto(const RejillaPlanta* rejilla) {
  float suma = 0.0f;
  const int n = coordenadas->DameNumeroPuntos();
  // A positive offset puts the test point to the right of the edge's direction, a negative one to
  // the left. Edge (0,0)-(4,0) has its middle at (2,0), so the point is (2,-0.3), or (2,0.3) for a
  // floor.
  const float o = EsSuelo() ? -kSeparacionPrueba : kSeparacionPrueba;
  ObjetoBase* espacio = DameEspacio();
  const std::string nombreEspacio = espacio ? espacio->DameNombre() : std::string();
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const float x1 = coordenadas->DameX(i), y1 = coordenadas->DameY(i);
    const float x2 = coordenadas->DameX(j), y2 = coordenadas->DameY(j);
    const float l = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // A repeated vertex makes no edge (and no side to test).
    if (l == 0.0f) continue;
    const float mx = (x1 + x2) / 2.0f, my = (y1 + y2) / 2.0f;
    const float px = mx + o * (y2 - y1) / l;
    const float py = my + o * (x1 - x2) / l;
    // Without a floor no other space can stand beside the side.
    if (!rejilla) return suma;
    if (rejilla->HayEspacioVecino(nombreEspacio, px, py)) continue;

    Poligono* poligonoDelLado = nullptr;
    ObjetoBase* espacioDelLado = rejilla->EspacioConLado(mx, my, poligonoDelLado);
    if (espacioDelLado) {
      int lado = 0;
      poligonoDelLado->DamePropiedad("Contorno", lado);
      // The side number stays written in the space's "Contorno", so this calculation changes the
      // model.
      espacioDelLado->PonPropiedad("Contorno", lado);
      ObjetoBase* pared = paredEnLado(*espacioDelLado, lado);
      if (pared && pared->DameTipo() == kTipoParedInterior && textoDe(pared, "TipoParamento") == "ADIABATICO")
        continue;
    }
    suma += l;
  }
  return suma;
}

void Muro::MarcaReferencias() {
  for (ObjetoBase* hueco : hijos) hueco->MarcaReferencias();
  bdCerramientos* lista = bdCerramientos::DameLista(3);
  if (!lista) return;
  ObjetoBase* cerramiento = lista->BuscaPorNombre(construccion);
  // A result equal to the list itself is not a library element and must not be marked as used.
  if (cerramiento && cerramiento != lista) cerramiento->PonPropiedad("Utilizado", true);
}

bool Muro::TieneReferencia() { return !lVentilacion.empty(); }

bool Muro::EsValidoPlanta() { return padre ? padre->EsValidoPlanta() : false; }
