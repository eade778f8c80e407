// The exterior-wall dialog's preview: the outlines of the building's exterior walls and
// roofs with the plan axes, the wall itself and its openings, on the dialog's own panel.
// The preview makes its own actors from the model's vertex lists, so the building view
// keeps its actors, its context and its camera-bound labels untouched.
#include <algorithm>
#include <cmath>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkFollower.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTriangleFilter.h>
#include <vtkVectorText.h>

#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/CamaraVistaPrevia.h"
#include "editors/ui/VistaParedExterior.h"
#include "model/Coordenadas.h"
#include "model/MuroCubierta.h"
#include "model/ParedExterior.h"
#include "model/Ventana.h"

namespace {

// Components run from 0 to 1, the range vtkProperty::SetColor takes, so 0.5 in all three is mid
// grey.
struct Rgb {
  double r, g, b;
};
constexpr Rgb kGris{0.5, 0.5, 0.5}, kRojo{1, 0, 0}, kOscuro{0.2, 0.2, 0.2}, kHueco{0.05, 0.674, 1.0},
    kNegro{0, 0, 0}, kProteccion{0.98, 0.699, 0.3};

// A null list gives an empty vector, so callers treat a missing outline like a degenerate one:
// their test for at least three points covers both.
std::vector<vistaprevia::Punto> Vertices(const Coordenadas* c) {
  std::vector<vistaprevia::Punto> v;
  if (!c) return v;
  for (int i = 0; i < c->DameNumeroPuntos(); ++i) {
    float x, y, z;
    c->DamePunto(i, x, y, z);
    v.push_back({x, y, z});
  }
  return v;
}

// Builds a single polygon cell over the points in their given order. The cell closes itself, so
// the first vertex need not be repeated at the end. InsertNextCell announces the number of ids,
// and exactly that many InsertCellPoint calls must follow: four vertices give the ids 0, 1, 2, 3.
vtkSmartPointer<vtkPolyData> Poligono(const std::vector<vistaprevia::Punto>& v) {
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  auto celdas = vtkSmartPointer<vtkCellArray>::New();
  celdas->InsertNextCell(static_cast<vtkIdType>(v.size()));
  for (size_t i = 0; i < v.size(); ++i) {
    puntos->InsertNextPoint(v[i].x, v[i].y, v[i].z);
    celdas->InsertCellPoint(static_cast<vtkIdType>(i));
  }
  auto datos = vtkSmartPointer<vtkPolyData>::New();
  datos->SetPoints(puntos);
  datos->SetPolys(celdas);
  return datos;
}

// The polygon goes through a triangle filter because the mapper's direct fill is only right for
// convex polygons; a concave wall would be filled outside its outline.
vtkSmartPointer<vtkActor> Superficie(const std::vector<vistaprevia::Punto>& v, Rgb color) {
  auto triangulos = vtkSmartPointer<vtkTriangleFilter>::New();
  triangulos->SetInputData(Poligono(v));
  auto mapeador = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapeador->SetInputConnection(triangulos->GetOutputPort());
  auto actor = vtkSmartPointer<vtkActor>::New();
  actor->SetMapper(mapeador);
  actor->GetProperty()->SetColor(color.r, color.g, color.b);
  return actor;
}

// The polygon is deliberately mapped without the triangle filter: in wireframe the triangles'
// inner edges would show up as diagonals across the outline.
vtkSmartPointer<vtkActor> Contorno(const std::vector<vistaprevia::Punto>& v, Rgb color) {
  auto mapeador = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapeador->SetInputData(Poligono(v));
  auto actor = vtkSmartPointer<vtkActor>::New();
  actor->SetMapper(mapeador);
  actor->GetProperty()->SetColor(color.r, color.g, color.b);
  actor->GetProperty()->SetRepresentationToWireframe();
  return actor;
}

// The exterior walls and roof elements below an object, in model order.
void Envolvente(ObjetoBase* o, std::vector<ObjetoBase*>& elementos) {
  for (int i = 0; i < o->NumeroHijos(); ++i) {
    ObjetoBase* h = o->DameHijo(i);
    const int tipo = h->DameTipo();
    // A wall or roof that is found is not searched further, and a window ends the search too;
    // other objects, such as containers, are descended into.
    if (tipo == ParedExterior::kTipo || tipo == MuroCubierta::kTipo) elementos.push_back(h);
    else if (tipo != Ventana::kTipo) Envolvente(h, elementos);
  }
}

// Gives null for an object that is not a Muro; Vertices turns that into an empty list and the
// caller skips the element.
const Coordenadas* VerticesDe(ObjetoBase* o) {
  if (auto* m = dynamic_cast<Muro*>(o)) return m->DameCoordenadas();
  return nullptr;
}

}  // namespace

// Can be called again on the same panel: the surroundings from the last call are taken out before
// new ones are built. The opening actors are kept in a separate list and are not touched here.
void VistaParedExterior::PreparaVistaPrevia(BCBvtkRenderWindow* panel) {
  // The wall's vertices are read further down, both for the outline and for the filled face, so
  // its geometry has to be calculated first.
  pared->CalculaGeometria();
  vtkRenderer* r = panel->GetRenderer();
  for (auto& a : actoresEntorno_) r->RemoveViewProp(a);
  actoresEntorno_.clear();

  ObjetoBase* raiz = pared;
  while (raiz->DamePadre()) raiz = raiz->DamePadre();
  std::vector<ObjetoBase*> envolvente;
  Envolvente(raiz, envolvente);
  // The search looks at children, never at the root itself. A wall without a parent is its own
  // root and would not be found, so it is added by hand.
  if (envolvente.empty()) envolvente.push_back(pared);
  // These are the smallest extents. A small building still gets axes that reach 33 on each side,
  // since the ends are drawn at 1.1 times the extent.
  float xMin = -30, xMax = 30, yMin = -30, yMax = 30;
  for (ObjetoBase* e : envolvente) {
    const std::vector<vistaprevia::Punto> v = Vertices(VerticesDe(e));
    // Fewer than three points make no polygon; such an element is not drawn and does not stretch
    // the axes.
    if (v.size() < 3) continue;
    for (const auto& p : v) {
      xMin = std::min(xMin, float(p.x));
      xMax = std::max(xMax, float(p.x));
      yMin = std::min(yMin, float(p.y));
      yMax = std::max(yMax, float(p.y));
    }
    actoresEntorno_.push_back(Contorno(v, e->DameTipo() == MuroCubierta::kTipo ? kOscuro : kRojo));
  }

  // The plan axes, symmetric about the origin, with their four labels facing this camera.
  if (std::fabs(xMin) > xMax) xMax = -xMin;
  else xMin = -xMax;
  // The larger side wins: yMin -50 with yMax 40 becomes -50 to 50, and yMin -30 with yMax 45
  // becomes -45 to 45. The starting extents guarantee that yMin is negative and yMax positive
  // here.
  if (std::fabs(yMin) > yMax) yMax = -yMin;
  else yMin = -yMax;
  // The axes lie at z = 0.001, so they are not coplanar with outlines drawn at z = 0.
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  puntos->InsertNextPoint(1.1 * xMin, 0, 0.001);
  puntos->InsertNextPoint(1.1 * xMax, 0, 0.001);
  puntos->InsertNextPoint(0, 1.1 * yMin, 0.001);
  puntos->InsertNextPoint(0, 1.1 * yMax, 0.001);
  auto lineas = vtkSmartPointer<vtkCellArray>::New();
  // These are indices into the four points above: 0 and 1 are the ends of the X axis, 2 and 3
  // those of the Y axis. Reordering the points would break the lines.
  const vtkIdType ejeY[2] = {2, 3}, ejeX[2] = {0, 1};
  lineas->InsertNextCell(2, ejeY);
  lineas->InsertNextCell(2, ejeX);
  auto datosEjes = vtkSmartPointer<vtkPolyData>::New();
  datosEjes->SetPoints(puntos);
  datosEjes->SetLines(lineas);
  auto mapeadorEjes = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapeadorEjes->SetInputData(datosEjes);
  auto ejes = vtkSmartPointer<vtkActor>::New();
  ejes->SetMapper(mapeadorEjes);
  ejes->GetProperty()->SetColor(0.1, 0.1, 0.1);
  // Texts and positions are paired by index. With yMax at 30 the "Y" stands at 33.5, half a unit
  // beyond the end of its axis.
  static const char* const kTextos[4] = {"Y", "X", "-X", "-Y"};
  const double lugares[4][3] = {{-0.5, 1.1 * yMax + 0.5, -0.1},
                                {1.1 * xMax + 0.5, -0.5, -0.1},
                                {1.1 * xMin - 0.5, -0.5, -0.1},
                                {-0.5, 1.1 * yMin - 0.5, -0.1}};
  for (int i = 0; i < 4; ++i) {
    auto texto = vtkSmartPointer<vtkVectorText>::New();
    texto->SetText(kTextos[i]);
    auto mapeador = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeador->SetInputConnection(texto->GetOutputPort());
    // The text source must have run before GetCenter is asked below; until then the mapper's input
    // has no points to take a centre from.
    mapeador->Update();
    auto etiqueta = vtkSmartPointer<vtkFollower>::New();
    etiqueta->SetMapper(mapeador);
    // The follower turns towards this camera object. If the renderer were given another active
    // camera, the labels would go on facing the old one.
    etiqueta->SetCamera(r->GetActiveCamera());
    etiqueta->GetProperty()->SetColor(0, 0, 0);
    etiqueta->GetProperty()->SetAmbient(1.0);
    double centro[3];
    mapeador->GetInput()->GetCenter(centro);
    // Scale and rotation act about the origin, so with the text's centre there a label turns in
    // place instead of swinging around its corner.
    etiqueta->SetOrigin(centro);
    etiqueta->SetPosition(lugares[i][0], lugares[i][1], lugares[i][2]);
    etiqueta->SetScale(1.5, 1.5, 1.5);
    actoresEntorno_.push_back(etiqueta);
  }
  actoresEntorno_.push_back(ejes);

  const std::vector<vistaprevia::Punto> v = Vertices(pared->DameCoordenadas());
  if (v.size() >= 3) actoresEntorno_.push_back(Superficie(v, kGris));
  for (auto& a : actoresEntorno_) r->AddViewProp(a);
  // From here on MuestraHuecos, QuitaHuecos and Zoom act on the panel; before this they leave it
  // alone.
  vistaPrevia_ = true;
  panel->GetRenderWindow()->Render();
  ColocaCamara(panel);
}

// The placement is given the edited wall's vertices and normal, not the extents of the building
// gathered for the axes.
void VistaParedExterior::ColocaCamara(BCBvtkRenderWindow* panel) {
  const std::vector<vistaprevia::Punto> v = Vertices(pared->DameCoordenadas());
  const vistaprevia::Punto n = vistaprevia::NormalPoligono(v);
  vistaprevia::ColocaCamara(panel->GetRenderer(), v, &n);
}

// New actors are appended to the ones already held. To redraw openings after a change, QuitaHuecos
// has to run first, or the old shapes stay in the scene.
void VistaParedExterior::MuestraHuecos(BCBvtkRenderWindow* panel) {
  for (int i = 0; i < pared->NumeroHijos(); ++i) {
    auto* hueco = dynamic_cast<Ventana*>(pared->DameHijo(i));
    if (!hueco) continue;
    hueco->CalculaGeometria();
    // The test comes after CalculaGeometria on purpose: the openings' geometry is brought up to
    // date even when there is no preview to draw.
    if (!vistaPrevia_) continue;
    const std::vector<vistaprevia::Punto> v = Vertices(hueco->coordenadas.get());
    if (v.size() >= 3) {
      actoresHuecos_.push_back(Superficie(v, kHueco));
      actoresHuecos_.push_back(Contorno(v, kNegro));
    }
    // Any of these protections may be absent; a null pointer yields no points and is passed over.
    for (const Coordenadas* d : {hueco->coordenadasToldo.get(), hueco->coordenadasRFin.get(),
                                 hueco->coordenadasLFin.get()}) {
      const std::vector<vistaprevia::Punto> p = Vertices(d);
      if (p.size() >= 3) actoresHuecos_.push_back(Superficie(p, kProteccion));
    }
  }
  if (!vistaPrevia_) return;
  vtkRenderer* r = panel->GetRenderer();
  // Actors left from an earlier call may already be in the renderer, so just the new ones are
  // added.
  for (auto& a : actoresHuecos_)
    if (!r->HasViewProp(a)) r->AddViewProp(a);
  panel->GetRenderWindow()->Render();
}

// Does not render, so the openings vanish from the screen at the next render. Without a preview
// the list is simply emptied.
void VistaParedExterior::QuitaHuecos(BCBvtkRenderWindow* panel) {
  if (vistaPrevia_) {
    vtkRenderer* r = panel->GetRenderer();
    for (auto& a : actoresHuecos_)
      if (r->HasViewProp(a)) r->RemoveViewProp(a);
  }
  actoresHuecos_.clear();
}

// The factor is relative to the current view and accumulates. In a perspective view 2 turns an
// angle of 30 degrees into 15, which magnifies; a factor below 1 widens the view.
void VistaParedExterior::Zoom(BCBvtkRenderWindow* panel, double factor) {
  if (!vistaPrevia_) return;
  panel->GetRenderer()->GetActiveCamera()->Zoom(factor);
  panel->GetRenderWindow()->Render();
  panel->update();
}
