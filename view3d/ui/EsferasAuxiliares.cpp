/*
 * Turns the outline points and edge crossings of the floors around the current one into spheres,
 * and puts them in or takes them out of the panel's renderer. Each set fills three parallel
 * arrays, so one index names the source, mapper and actor of the same sphere; the level filters
 * and ActualizaRadio rely on that. Showing and hiding go through Muestra and the Panel stored by
 * the last call that took one. Creation appends to the arrays but sets the counts afresh, so an
 * existing set has to go through BorraEsferas before it is built again.
 */
#include "view3d/ui/EsferasAuxiliares.h"

#include <array>
#include <cmath>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include "core/Contenedor.h"
#include "core/Defectos.h"
#include "core/ListaCadenas.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Espacio.h"

namespace {

using Arista = std::array<float, 6>;  // start x, y, z, then end x, y, z

// A null floor gives an empty list, and children that are not an Espacio drop out at the cast, so
// callers need no tests of their own. The pointers are borrowed; nothing here deletes them.
std::vector<Espacio*> espaciosDe(Contenedor* planta) {
  std::vector<Espacio*> r;
  if (!planta) return r;
  ListaCadenas nombres;
  planta->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n))) r.push_back(e);
  return r;
}

// h starts at 0, so if DamePropiedad writes nothing the space's points are simply not raised.
float alturaDe(Espacio* e) {
  float h = 0.0f;
  e->DamePropiedad("Altura", h);
  return h;
}

// The edges of a space's outline, each point to the next and the last to the first,
// raised by dz.
std::vector<Arista> aristas(Espacio* e, float dz) {
  std::vector<Arista> r;
  const int n = e->DameNumeroPuntos();
  for (int i = 0; i < n; ++i) {
    float x0, y0, z0, x1, y1, z1;
    e->DamePunto(i, x0, y0, z0);
    // With 4 points, i = 3 wraps to point 0 and closes the outline. A single point gives an edge
    // without length, which cruces drops.
    e->DamePunto(i + 1 < n ? i + 1 : 0, x1, y1, z1);
    r.push_back({x0, y0, z0 + dz, x1, y1, z1 + dz});
  }
  return r;
}

// Exact comparison of all six floats, start before end: the same edge walked in the other
// direction counts as a different one.
bool esta(const std::vector<Arista>& lista, const Arista& a) {
  for (const Arista& b : lista)
    if (b == a) return true;
  return false;
}

// The crossings of every pair of the list's edges that cross strictly inside both.
void cruces(const std::vector<Arista>& lista, std::vector<std::array<float, 3>>& puntos) {
  for (size_t i = 0; i < lista.size(); ++i)
    for (size_t j = i + 1; j < lista.size(); ++j) {
      const Arista& a = lista[i];
      const Arista& b = lista[j];
      const double d1[3] = {double(a[3]) - a[0], double(a[4]) - a[1], double(a[5]) - a[2]};
      const double d2[3] = {double(b[3]) - b[0], double(b[4]) - b[1], double(b[5]) - b[2]};
      const double c[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2],
                           d1[0] * d2[1] - d1[1] * d2[0]};
      // The cross product is close to zero for parallel edges and for edges without length;
      // neither has a single crossing point.
      if (std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) < 0.001) continue;
      // The closest points of the two lines: start(a) + u d1 and start(b) + v d2.
      const double w[3] = {double(a[0]) - b[0], double(a[1]) - b[1], double(a[2]) - b[2]};
      const double aa = d1[0] * d1[0] + d1[1] * d1[1] + d1[2] * d1[2];
      const double ab = d1[0] * d2[0] + d1[1] * d2[1] + d1[2] * d2[2];
      const double bb = d2[0] * d2[0] + d2[1] * d2[1] + d2[2] * d2[2];
      const double ad = d1[0] * w[0] + d1[1] * w[1] + d1[2] * w[2];
      const double bd = d2[0] * w[0] + d2[1] * w[1] + d2[2] * w[2];
      // Example: (0,0)-(4,0) and (2,-1)-(2,3) give aa = bb = 16, ab = 0, ad = -8, bd = 4, so den =
      // 256, u = 128/256 = 0.5 and v = 64/256 = 0.25, which is the point (2,0).
      const double den = aa * bb - ab * ab;
      if (den == 0.0) continue;
      const double u = (ab * bd - bb * ad) / den;
      const double v = (aa * bd - ab * ad) / den;
      // The margins leave out crossings at the ends, so consecutive edges of one outline, which
      // share a corner (u = 1, v = 0), add no red sphere there.
      if (u > 1e-5 && u < 0.99999 && v > 1e-5 && v < 0.99999)
        puntos.push_back({float(a[0] + u * d1[0]), float(a[1] + u * d1[1]), float(a[2] + u * d1[2])});
    }
}

// Carries the three references made by New from creaEsfera to the arrays, which own them from then
// on; the struct itself releases nothing.
struct Esfera {
  vtkSphereSource* fuente;
  vtkPolyDataMapper* mapper;
  vtkActor* actor;
};

Esfera creaEsfera(float x, float y, float z, double radio, double r, double g, double b) {
  Esfera e{vtkSphereSource::New(), vtkPolyDataMapper::New(), vtkActor::New()};
  // Without scalars the sphere takes its colour from the actor's property set below.
  e.mapper->ScalarVisibilityOff();
  e.fuente->SetCenter(x, y, z);
  e.fuente->SetRadius(radio);
  e.mapper->SetInputConnection(e.fuente->GetOutputPort());
  e.actor->SetMapper(e.mapper);
  e.actor->GetProperty()->SetColor(r, g, b);
  return e;
}

// Gives back the reference from New. VTK counts references, so a mapper still used by an actor
// lives until that actor goes, and the order of the arrays does not matter.
template <class T>
void libera(std::vector<T*>& v) {
  for (T* o : v)
    if (o) o->Delete();
  v.clear();
}

}  // namespace

EsferasAuxiliares::~EsferasAuxiliares() { BorraEsferas(); }

void EsferasAuxiliares::Muestra(vtkActor* actor, bool visible) {
  if (!Panel || !actor) return;
  vtkRenderer* r = Panel->GetRenderer();
  // Removing first means the actor is never in the renderer twice, whatever its state before.
  r->RemoveActor(actor);
  if (visible) r->AddActor(actor);
}

void EsferasAuxiliares::CreaEsferasVertices(BCBvtkRenderWindow* panel, float radio, Contenedor* plantaSuperior,
                                            Contenedor* plantaInferior) {
  Panel = panel;
  const std::vector<Espacio*> arriba = espaciosDe(plantaSuperior);
  const std::vector<Espacio*> abajo = espaciosDe(plantaInferior);
  NumeroEsferasSuperior = NumeroEsferasInferior = 0;
  for (Espacio* e : arriba) NumeroEsferasSuperior += e->DameNumeroPuntos();
  for (Espacio* e : abajo) NumeroEsferasInferior += e->DameNumeroPuntos();
  NumeroEsferasVertices = NumeroEsferasSuperior + NumeroEsferasInferior;
  if (NumeroEsferasVertices == 0) return;
  auto anade = [&](Espacio* e, float dz) {
    for (int i = 0; i < e->DameNumeroPuntos(); ++i) {
      float x, y, z;
      e->DamePunto(i, x, y, z);
      const Esfera s = creaEsfera(x, y, z + dz, 0.98 * radio, 0, 0, 1);
      FuentesVertices.push_back(s.fuente);
      MappersVertices.push_back(s.mapper);
      ActoresVertices.push_back(s.actor);
      Muestra(s.actor, true);
    }
  };
  // The floor above must come first: with 4 points above and 6 below, indices 0 to 3 are the upper
  // ones and 4 to 9 the lower, and the level filters split at NumeroEsferasSuperior.
  for (Espacio* e : arriba) anade(e, 0.0f);
  for (Espacio* e : abajo) anade(e, alturaDe(e));
}

void EsferasAuxiliares::CreaEsferasCruces(BCBvtkRenderWindow* panel, Contenedor* plantaActual,
                                          Contenedor* plantaSuperior, Contenedor* plantaInferior) {
  Panel = panel;
  std::vector<Arista> suelo, techo;
  std::vector<std::array<float, 3>> puntos;
  for (Espacio* e : espaciosDe(plantaActual)) {
    const float h = alturaDe(e);
    for (const Arista& a : aristas(e, 0.0f)) {
      if (esta(suelo, a)) continue;
      suelo.push_back(a);
      // The levels come from the current floor alone, and the last edge added wins. A horizontal
      // edge keeps its z exactly in cruces, since u times 0 adds nothing, so the filters can
      // compare with ==.
      NivelSuelo = a[2];
      techo.push_back({a[0], a[1], a[2] + h, a[3], a[4], a[5] + h});
      NivelTecho = a[2] + h;
    }
  }
  for (Espacio* e : espaciosDe(plantaInferior))
    for (const Arista& a : aristas(e, alturaDe(e)))
      if (!esta(suelo, a)) suelo.push_back(a);
  for (Espacio* e : espaciosDe(plantaSuperior))
    for (const Arista& a : aristas(e, 0.0f))
      if (!esta(techo, a)) techo.push_back(a);
  cruces(techo, puntos);
  cruces(suelo, puntos);
  NumeroEsferasCruces = static_cast<int>(puntos.size());
  const float radio = Defectos::DameInstancia()->Radio;
  for (const auto& p : puntos) {
    const Esfera s = creaEsfera(p[0], p[1], p[2], radio, 1, 0, 0);
    FuentesCruces.push_back(s.fuente);
    MappersCruces.push_back(s.mapper);
    ActoresCruces.push_back(s.actor);
    Muestra(s.actor, true);
  }
}

void EsferasAuxiliares::BorraEsferas() {
  if (NumeroEsferasVertices > 0 || !ActoresVertices.empty()) {
    // The actors leave the renderer before their references are released; the renderer holds a
    // reference of its own and would go on drawing them. Panel must therefore still be alive here.
    for (vtkActor* a : ActoresVertices) Muestra(a, false);
    libera(FuentesVertices);
    libera(ActoresVertices);
    libera(MappersVertices);
    NumeroEsferasVertices = NumeroEsferasSuperior = NumeroEsferasInferior = 0;
  }
  if (NumeroEsferasCruces > 0 || !ActoresCruces.empty()) {
    for (vtkActor* a : ActoresCruces) Muestra(a, false);
    libera(FuentesCruces);
    libera(ActoresCruces);
    libera(MappersCruces);
    NumeroEsferasCruces = 0;
    NivelSuelo = NivelTecho = 0.0f;
  }
}

void EsferasAuxiliares::MuestraNivelSuelo(BCBvtkRenderWindow* panel) {
  Panel = panel;
  for (int i = 0; i < NumeroEsferasCruces; ++i)
    Muestra(ActoresCruces[size_t(i)], float(FuentesCruces[size_t(i)]->GetCenter()[2]) == NivelSuelo);
  for (int i = 0; i < NumeroEsferasVertices; ++i) Muestra(ActoresVertices[size_t(i)], i >= NumeroEsferasSuperior);
}

void EsferasAuxiliares::MuestraNivelTecho(BCBvtkRenderWindow* panel) {
  Panel = panel;
  for (int i = 0; i < NumeroEsferasCruces; ++i)
    Muestra(ActoresCruces[size_t(i)], float(FuentesCruces[size_t(i)]->GetCenter()[2]) == NivelTecho);
  for (int i = 0; i < NumeroEsferasVertices; ++i) Muestra(ActoresVertices[size_t(i)], i < NumeroEsferasSuperior);
}

void EsferasAuxiliares::ActualizaRadio() {
  const float radio = Defectos::DameInstancia()->Radio;
  for (int i = 0; i < NumeroEsferasVertices; ++i) {
    vtkSphereSource* s = FuentesVertices[size_t(i)];
    vtkPolyDataMapper* m = MappersVertices[size_t(i)];
    vtkActor* a = ActoresVertices[size_t(i)];
    s->SetRadius(radio);
    m->SetInputConnection(s->GetOutputPort());
    a->SetMapper(m);
    // Brings back spheres that a level filter had hidden, and the test avoids adding one already
    // present.
    if (Panel && !Panel->GetRenderer()->GetActors()->IsItemPresent(a)) Panel->GetRenderer()->AddActor(a);
  }
}
