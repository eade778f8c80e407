// The space's vertex markers for the 3D roof and slab tools: a sphere at each outline
// point at floor level and at the floor's space height, and the outline drawn filled and
// as lines, all in the renderer of a render-window panel.
#include <vector>

#include "core/Defectos.h"
#include "model/Coordenadas.h"
#include "model/EscenaEdificio.h"
#include "model/Espacio.h"
#include "model/MuroCubierta.h"
#include "model/PanelVista3D.h"

namespace {

// The sphere source's own resolution in both angles.
constexpr int kDivisionesEsfera = 8;
constexpr PanelVista3D::Color kAzul{0.0, 0.0, 1.0};
constexpr PanelVista3D::Color kVerde{0.0, 0.6, 0.0};
constexpr PanelVista3D::Color kRojo{1.0, 0.0, 0.0};
constexpr double kOpacidadRelleno = 0.5;

}  // namespace

void Espacio::CreaMarcasVertices(PanelVista3D* panel, float radio) {
  if (!panel) return;
  const int n = coordenadas->DameNumeroPuntos();
  float h = 0.0f;
  if (ObjetoBase* planta = DamePlanta()) planta->DamePropiedad("AlturaEspacios", h);
  const Defectos* defectos = Defectos::DameInstancia();

  marcasVertices.assign(static_cast<size_t>(2 * n), 0);
  std::vector<Punto3D> suelo(static_cast<size_t>(n));
  for (int i = 0; i < 2 * n; ++i) {
    const bool arriba = i >= n;
    float px, py, pz;
    coordenadas->DamePunto(arriba ? i - n : i, px, py, pz);
    const Punto3D centro{px, py, arriba ? pz + h : pz};
    const PanelVista3D::Actor a = panel->CreaEsfera(centro, radio, kDivisionesEsfera, kAzul);
    marcasVertices[static_cast<size_t>(i)] = a;
    if (arriba ? defectos->EsferasNivelCoronacion : defectos->EsferasNivelEspacio) panel->AnadeActor(a);
    if (!arriba) suelo[static_cast<size_t>(i)] = centro;
  }

  panel->CreaContorno(suelo, kVerde, kOpacidadRelleno, kRojo, contornoRelleno, contornoLineas);
  panel->AnadeActor(contornoRelleno);
  panel->AnadeActor(contornoLineas);
  panelMarcas = panel;
}

void Espacio::QuitaDeEscena() {
  if (!panelMarcas) return;
  // As many markers as were built: the outline may have changed since.
  for (const int a : marcasVertices) panelMarcas->LiberaActor(a);
  marcasVertices.clear();
  panelMarcas->LiberaActor(contornoRelleno);
  panelMarcas->LiberaActor(contornoLineas);
  contornoRelleno = contornoLineas = 0;

  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* cubierta = dynamic_cast<MuroCubierta*>(BuscaPorNombre(n))) cubierta->BorraActor();
  panelMarcas = nullptr;
}

void Espacio::ActualizaSueloEnEscena() {
  if (!panelMarcas) return;
  const size_t n = marcasVertices.size() / 2;
  for (size_t i = 0; i < n; ++i) {
    panelMarcas->QuitaActor(marcasVertices[i]);
    panelMarcas->AnadeActor(marcasVertices[i]);
    panelMarcas->QuitaActor(marcasVertices[n + i]);
  }
}

void Espacio::ActualizaTechoEnEscena() {
  if (!panelMarcas) return;
  const size_t n = marcasVertices.size() / 2;
  for (size_t i = 0; i < n; ++i) {
    panelMarcas->QuitaActor(marcasVertices[i]);
    panelMarcas->QuitaActor(marcasVertices[n + i]);
    panelMarcas->AnadeActor(marcasVertices[n + i]);
  }
}

void Espacio::ResaltaEnEscena() { EscenaEdificio::DameInstancia()->MarcaEspacio(identificador3D, 1); }
