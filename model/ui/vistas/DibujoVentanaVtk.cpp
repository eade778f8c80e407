/*
 * Draws one window's solar study: a 3D scene with wall, glass, shades and shadows, a stereographic
 * chart with sun marks, and a line chart of hourly fractions. It registers itself as the model's
 * drawing, and Actualiza runs a full redraw by clearing everything and then calling the model's
 * steps in order. Escena3D sets the clip planes that DibujaSombras cuts with, so it has to run
 * before shadows are drawn. The 3D actors live in objetos_, which BorraActores releases and
 * Reinicia makes anew. Either render window may be absent, and its part is then skipped.
 */
#include "model/ui/vistas/DibujoVentanaVtk.h"

#include <QBrush>
#include <QLinearGradient>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include <vtkActor.h>
#include <vtkAppendPolyData.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkClipPolyData.h>
#include <vtkLight.h>
#include <vtkLightCollection.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>
#include <vtkTransform.h>
#include <vtkTriangleFilter.h>
#include <vtkVectorText.h>

#include "core/ui/BCBvtkRenderWindow.h"

using namespace QtCharts;

namespace {

template <class T>
vtkSmartPointer<T> nuevo() {
  return vtkSmartPointer<T>::New();
}

constexpr double kGrados = 180.0 * 0.3183099524062959;  // radians to degrees, the view's factor

// Null arguments are accepted, so callers need not check for a missing window or an empty slot.
void quita(vtkRenderer* r, vtkActor* a) {
  if (r && a) r->RemoveActor(a);
}

// An actor already in the scene is left alone, so redraws can call this every time.
void anade(vtkRenderer* r, vtkActor* a) {
  if (r && a && !r->HasViewProp(a)) r->AddActor(a);
}

// A poly data of four-point polygon cells over shared points.
vtkSmartPointer<vtkPolyData> celdas(vtkPoints* puntos, const std::vector<std::array<vtkIdType, 4>>& cuads) {
  auto c = nuevo<vtkCellArray>();
  // The ids index the shared points, so several cell sets can be built over one point list and
  // each picks its own corners.
  for (const auto& q : cuads) c->InsertNextCell(4, q.data());
  auto d = nuevo<vtkPolyData>();
  d->SetPoints(puntos);
  d->SetPolys(c);
  return d;
}

vtkSmartPointer<vtkActor> actorDe(vtkPolyData* datos) {
  auto m = nuevo<vtkPolyDataMapper>();
  m->SetInputData(datos);
  auto a = nuevo<vtkActor>();
  a->SetMapper(m);
  return a;
}

// The fill (triangulated) and the black outline of an 80-point chart outline.
ActoresStereo creaActores(const PoligonoStereo& p) {
  auto puntos = nuevo<vtkPoints>();
  for (const auto& q : p.puntos) puntos->InsertNextPoint(q[0], q[1], q[2]);
  auto c = nuevo<vtkCellArray>();
  // The ids are copied to VTK's id type. Each of the 80 must be a valid index into p.puntos.
  std::array<vtkIdType, 80> ids{};
  for (size_t i = 0; i < 80; ++i) ids[i] = p.ids[i];
  c->InsertNextCell(80, ids.data());
  auto datos = nuevo<vtkPolyData>();
  datos->SetPoints(puntos);
  datos->SetPolys(c);
  // The chart outlines can be concave, so the fill is triangulated; the wireframe reads the raw
  // polygon to avoid showing triangle edges.
  auto filtro = nuevo<vtkTriangleFilter>();
  filtro->SetInputData(datos);
  auto mRelleno = nuevo<vtkPolyDataMapper>();
  mRelleno->SetInputConnection(filtro->GetOutputPort());
  auto mContorno = nuevo<vtkPolyDataMapper>();
  mContorno->SetInputData(datos);
  ActoresStereo a{nuevo<vtkActor>(), nuevo<vtkActor>()};
  a.relleno->SetMapper(mRelleno);
  a.relleno->GetProperty()->SetColor(0.129, 0.341, 0.51);
  // The fill lies at z 0.03 and its outline at 0.04, so the line is not lost in a coplanar fill.
  // Callers move some of them to other layers.
  a.relleno->SetPosition(0, 0, 0.03);
  a.contorno->SetMapper(mContorno);
  a.contorno->GetProperty()->SetColor(0, 0, 0);
  a.contorno->GetProperty()->SetRepresentationToWireframe();
  a.contorno->SetPosition(0, 0, 0.04);
  return a;
}

}  // namespace

// The 3D scene's long-lived objects, released and remade as a whole. The shadow arrays of five
// follow the zone order of DibujaSombras: above, left, below, right, and the full wall rectangle.
struct DibujoVentanaVtk::Objetos3D {
  vtkSmartPointer<vtkActor> actorProtecciones = nuevo<vtkActor>();
  vtkSmartPointer<vtkActor> actorVidrio = nuevo<vtkActor>();
  vtkSmartPointer<vtkActor> actorMuro = nuevo<vtkActor>();
  vtkSmartPointer<vtkActor> actorSuelo = nuevo<vtkActor>();
  std::array<vtkSmartPointer<vtkPlane>, 8> planosCorte;
  std::array<vtkSmartPointer<vtkClipPolyData>, 22> filtrosCorte;
  std::array<vtkSmartPointer<vtkActor>, 5> actoresSombra;
  std::array<vtkSmartPointer<vtkPolyDataMapper>, 5> mappersSombra;
  std::array<vtkSmartPointer<vtkPolyData>, 3> datosSombra;
  std::array<vtkSmartPointer<vtkPolyData>, 4> datosSombra2;
  std::array<vtkSmartPointer<vtkAppendPolyData>, 2> uniones;

  Objetos3D() {
    actorSuelo->GetProperty()->SetColor(0, 0, 0);
    for (auto& p : planosCorte) p = nuevo<vtkPlane>();
    for (auto& f : filtrosCorte) f = nuevo<vtkClipPolyData>();
    // Neighbouring zones overlap at the wall's corners, above and to the left for instance, so the
    // first four layers sit 0.0001 apart in y to avoid coplanar faces.
    const double y[5] = {-0.0101, -0.0102, -0.0103, -0.0104, -0.0104};
    for (size_t i = 0; i < 5; ++i) {
      mappersSombra[i] = nuevo<vtkPolyDataMapper>();
      actoresSombra[i] = nuevo<vtkActor>();
      actoresSombra[i]->SetMapper(mappersSombra[i]);
      actoresSombra[i]->GetProperty()->SetColor(0.7, 0.7, 0.7);
      actoresSombra[i]->SetPosition(0, y[i], 0);
    }
    for (auto& d : datosSombra) d = nuevo<vtkPolyData>();
    for (auto& d : datosSombra2) d = nuevo<vtkPolyData>();
    for (auto& u : uniones) u = nuevo<vtkAppendPolyData>();
  }
};

// Keeps a reference to the model and registers with it, so the model must outlive this object; the
// destructor still calls it.
DibujoVentanaVtk::DibujoVentanaVtk(VVentana& modelo)
    : modelo_(modelo), objetos_(std::make_unique<Objetos3D>()), camaraInicial_(nuevo<vtkCamera>()),
      luz_(nuevo<vtkLight>()) {
  modelo_.PonDibujo(this);
}

DibujoVentanaVtk::~DibujoVentanaVtk() {
  // Runs while the windows and the model can still be reached, because it takes the actors out of
  // both renderers and resets the model.
  BorraActores();
  modelo_.PonDibujo(nullptr);
}

// The windows are not owned and may be null. Removal goes through the windows assigned at that
// moment, so clear the drawing before switching, or the old renderer keeps its actors.
void DibujoVentanaVtk::AsignaVentanas(BCBvtkRenderWindow* ventana3d, BCBvtkRenderWindow* ventanaEstereo) {
  ventana3d_ = ventana3d;
  ventanaEstereo_ = ventanaEstereo;
}

vtkRenderer* DibujoVentanaVtk::Renderer3D() const { return ventana3d_ ? ventana3d_->GetRenderer() : nullptr; }
vtkRenderer* DibujoVentanaVtk::RendererEstereo() const {
  return ventanaEstereo_ ? ventanaEstereo_->GetRenderer() : nullptr;
}
// Null when there is no 3D window.
vtkCamera* DibujoVentanaVtk::Camara() const {
  vtkRenderer* r = Renderer3D();
  return r ? r->GetActiveCamera() : nullptr;
}
vtkActor* DibujoVentanaVtk::ActorProtecciones() const { return objetos_ ? objetos_->actorProtecciones.Get() : nullptr; }
vtkActor* DibujoVentanaVtk::ActorVidrio() const { return objetos_ ? objetos_->actorVidrio.Get() : nullptr; }
vtkActor* DibujoVentanaVtk::ActorMuro() const { return objetos_ ? objetos_->actorMuro.Get() : nullptr; }
vtkActor* DibujoVentanaVtk::ActorSuelo() const { return objetos_ ? objetos_->actorSuelo.Get() : nullptr; }
// Takes a zone index from 0 to 4; null for any other, or while the objects are released.
vtkActor* DibujoVentanaVtk::ActorSombra(int i) const {
  return objetos_ && i >= 0 && i < 5 ? objetos_->actoresSombra[size_t(i)].Get() : nullptr;
}

// Rebuilds the geometry on the same actors, so calling it again does not add duplicates.
// Coordinates are the window's own: x along its width, z up its height, y through the wall.
void DibujoVentanaVtk::Escena3D(const VVentana& v) {
  if (!objetos_) objetos_ = std::make_unique<Objetos3D>();
  Objetos3D& o = *objetos_;
  vtkRenderer* r = Renderer3D();
  const auto& P = v.puntos;
  // Points 0 to 3 are the glass corners, from which width, depth and height are read.
  const float W = P[1][0], s = P[0][1], H = P[2][2];
  const float m = v.margen, T = v.nivelSuperior, Bot = v.nivelInferior;

  // Each row is an origin and a normal, and clipping keeps the side the normal points to. In
  // order: z above H, x below 0, x above -m, z below 0, z above Bot, x above W, x below W + m, z
  // below T. DibujaSombras refers to them by row number.
  const double planos[8][6] = {{0, 0, H, 0, 0, 1},  {0, 0, 0, -1, 0, 0},     {-m, 0, 0, 1, 0, 0},
                               {0, 0, 0, 0, 0, -1}, {0, 0, Bot, 0, 0, 1},    {W, 0, 0, 1, 0, 0},
                               {W + m, 0, 0, -1, 0, 0}, {0, 0, T, 0, 0, -1}};
  for (size_t i = 0; i < 8; ++i) {
    o.planosCorte[i]->SetOrigin(planos[i][0], planos[i][1], planos[i][2]);
    o.planosCorte[i]->SetNormal(planos[i][3], planos[i][4], planos[i][5]);
  }

  // Ids 0 to 19 are the window's points and 20 onwards the wall's: id 35 is puntosMuro[15], so
  // puntosMuro needs at least 16 points.
  auto malla = nuevo<vtkPoints>();
  for (int i = 0; i < 20; ++i) malla->InsertNextPoint(P[size_t(i)][0], P[size_t(i)][1], P[size_t(i)][2]);
  for (const auto& q : v.puntosMuro) malla->InsertNextPoint(q[0], q[1], q[2]);
  // Shades that are absent add no cell. With none at all the actor keeps an empty mesh and draws
  // nothing, which also wipes the shades of an earlier drawing.
  std::vector<std::array<vtkIdType, 4>> protecciones;
  if (v.hayVoladizo) protecciones.push_back({4, 5, 6, 7});
  if (v.hayAletaIzquierda) protecciones.push_back({8, 9, 10, 11});
  if (v.hayAletaDerecha) protecciones.push_back({12, 13, 14, 15});
  const std::vector<std::array<vtkIdType, 4>> muro = {
      {0, 16, 19, 3},   {19, 18, 2, 3},   {18, 17, 1, 2},   {17, 1, 0, 16},
      {20, 21, 22, 23}, {21, 24, 25, 19}, {25, 26, 17, 16}, {26, 27, 22, 18},
      {28, 29, 35, 34}, {2, 35, 30, 31},  {1, 31, 32, 0},   {34, 3, 32, 33},
      {20, 23, 29, 28}, {20, 28, 33, 24}, {33, 30, 27, 24}, {29, 23, 27, 30}};
  auto mapa = [](vtkActor* a, vtkPolyData* d) {
    auto mp = nuevo<vtkPolyDataMapper>();
    mp->SetInputData(d);
    a->SetMapper(mp);
  };
  mapa(o.actorProtecciones, celdas(malla, protecciones));
  mapa(o.actorVidrio, celdas(malla, {{0, 1, 2, 3}}));
  mapa(o.actorMuro, celdas(malla, muro));
  vtkProperty* pp = o.actorProtecciones->GetProperty();
  pp->SetColor(0.129, 0.341, 0.51);
  pp->SetAmbient(0.6);
  pp->SetDiffuse(0.6);
  pp->SetSpecular(0.01);
  o.actorVidrio->GetProperty()->SetColor(0.2, 0.741, 1.0);
  // Translucent, so that what lies behind the glass shows through.
  o.actorVidrio->GetProperty()->SetOpacity(0.6);
  o.actorMuro->GetProperty()->SetColor(0.839, 0.85, 0.93);
  anade(r, o.actorProtecciones);
  anade(r, o.actorVidrio);
  anade(r, o.actorMuro);

  // How far the window leans from the vertical: a quad hanging from the top edge (facing
  // up) or rising from the bottom edge (facing down) of the wall piece's inner face.
  const float nx = v.normal[0], ny = v.normal[1], nz = v.normal[2];
  if (nz != 0.0f) {
    const double L = double(T) - Bot;
    auto q = nuevo<vtkPoints>();
    if (nz > 0.0f) {
      // Facing straight up, the horizontal part is forced to zero: d is 0 and the quad collapses
      // onto the top edge.
      const double hx = nz == 1.0f ? 0.0 : nx, hy = nz == 1.0f ? 0.0 : ny;
      // For a normal with h = 0.8 and nz = 0.6 and a wall piece 2 high, d = 1.6, and the lower
      // edge lands 0.96 further in y and 1.28 below T, a slope of length 1.6.
      const double h = std::sqrt(hx * hx + hy * hy), d = L * h;
      q->InsertNextPoint(-m, s, T);
      q->InsertNextPoint(W + m, s, T);
      q->InsertNextPoint(W + m, s + d * nz, T - d * h);
      q->InsertNextPoint(-m, s + d * nz, T - d * h);
    } else {
      // The mirror case: nz is negative, so subtracting d * nz still moves the far edge towards
      // larger y, while z rises from Bot.
      const double h = std::sqrt(double(nx) * nx + double(ny) * ny), d = L * h;
      q->InsertNextPoint(-m, s, Bot);
      q->InsertNextPoint(W + m, s, Bot);
      q->InsertNextPoint(W + m, s - d * nz, Bot + d * h);
      q->InsertNextPoint(-m, s - d * nz, Bot + d * h);
    }
    mapa(o.actorSuelo, celdas(q, {{0, 1, 2, 3}}));
    o.actorSuelo->GetProperty()->SetColor(0, 0, 0);
    o.actorSuelo->GetProperty()->SetRepresentationToWireframe();
    anade(r, o.actorSuelo);
  } else {
    // A vertical window has no lean to show, and an earlier drawing may have left the quad in the
    // scene.
    quita(r, o.actorSuelo);
  }

  DibujaOrientacion(v);

  // Without a renderer the meshes are still prepared; just the camera step is skipped.
  if (!r) return;
  ColocaCamara(r, v);
}

// The camera: the first view of the window, or the one the user left, turned to show the
// window's lean; and the one light at the camera.
void DibujoVentanaVtk::ColocaCamara(vtkRenderer* r, const VVentana& v) {
  const float nx = v.normal[0], ny = v.normal[1], nz = v.normal[2];
  vtkCamera* camara = r->GetActiveCamera();
  // The first pass frames the scene and saves that view before turning it. Later passes go back to
  // the saved view, so the turns below start from the same pose instead of adding up.
  if (!v.construida) {
    r->ResetCamera();
    camaraInicial_->SetPosition(camara->GetPosition());
    camaraInicial_->SetFocalPoint(camara->GetFocalPoint());
    camaraInicial_->SetViewUp(camara->GetViewUp());
  } else {
    camara->SetPosition(camaraInicial_->GetPosition());
    camara->SetFocalPoint(camaraInicial_->GetFocalPoint());
    camara->SetViewUp(camaraInicial_->GetViewUp());
    r->SetActiveCamera(camara);
    r->ResetCamera();
  }
  // Length of the normal's horizontal part; acos(h) is then the angle between the normal and the
  // horizontal. For h = 0.8 it is about 36.9 degrees.
  const double h = std::sqrt(double(nx) * nx + double(ny) * ny);
  if (nz == 0.0f) {
    camara->Elevation(-78);
    camara->SetViewUp(0, 0, 1);
    camara->Azimuth(-35);
  } else if (nz > 0.0f && nz < 1.0f) {
    // A quarter turn brings the old up vector in line with the sight line, so up is set to z
    // before the next Elevation, whose axis is the cross product of the two.
    camara->Elevation(-90);
    camara->SetViewUp(0, 0, 1);
    // With h = 0.8 this turns by 10 - 36.9, about -26.9 degrees.
    camara->Elevation(10.0 - std::acos(h) * kGrados);
    camara->SetViewUp(0, -nz, h);
    camara->Azimuth(-53);
  } else if (nz >= 1.0f) {
    camara->Elevation(-90);
    camara->SetViewUp(0, 0, 1);
    camara->Elevation(-60);
    // Facing straight up, h would be 0; a fixed up vector close to -y is used instead of one built
    // from the normal.
    camara->SetViewUp(0, -0.99, 0.14);
  } else {
    camara->Elevation(-std::acos(h) * kGrados);
    camara->SetViewUp(0, -nz, h);
    camara->Azimuth(-60);
  }
  camara->OrthogonalizeViewUp();
  // Refits the distance to the turned view. Zoom comes after it because it narrows the view angle,
  // and a later fit would cancel the enlargement by moving the camera back.
  r->ResetCamera();
  camara->Zoom(1.2);
  // One light at the camera; the turns move it instead of adding more.
  luz_->SetPosition(camara->GetPosition());
  luz_->SetFocalPoint(camara->GetFocalPoint());
  if (!r->GetLights()->IsItemPresent(luz_)) r->AddLight(luz_);
}

// Draws a red arrow with a letter and a black cross beside the window, turned to match its tilt
// and heading. The model must hold at least one node. The old marker goes first, so a node with
// fewer than two geometry values ends up with none.
void DibujoVentanaVtk::DibujaOrientacion(const VVentana& v) {
  quitaMarcador();
  const std::vector<float>& g = v.nodos.front()->geometria;
  if (g.size() < 2) return;
  // Sizes scale with the width: for W0 = 1.5, s is 0.15 and t is 1.0.
  const double W0 = g[0], H0 = g[1], s = 0.1 * W0, t = 0.6666666666666666 * W0;
  const double nx = v.normal[0], ny = v.normal[1], nz = v.normal[2];
  // Facing straight up or down the tilt is a right angle and the turn is taken as 90.
  double inclinacion = 90.0, gamma = 90.0;
  // Truncation makes this 1 or -1 just for a normal that is fully vertical; 0.99 gives 0. That
  // keeps the division by h below away from zero.
  const int entero = int(nz);
  if (entero != 1 && entero != -1) {
    const double h = std::sqrt(nx * nx + ny * ny);
    inclinacion = std::acos(h) * kGrados;
    // Rounding can push the ratio slightly past 1, where acos would give NaN, hence the clamp.
    const double a = std::acos(std::clamp(nx / h, -1.0, 1.0)) * kGrados;
    // The heading is counted from -y towards +x: a normal along -y gives 0, +x gives 90, +y gives
    // 180 and -x gives 270.
    gamma = ny < 0.0 ? 90.0 - a : a + 90.0;
  }
  // vtkTransform applies the last operation to the points first: they are moved to the marker's
  // place, then tilted, then turned half a circle about z. Calls that callers add afterwards act
  // before all of these.
  auto base = [&](double tx, double ty, double tz) {
    auto tr = nuevo<vtkTransform>();
    tr->RotateZ(180);
    tr->RotateX(-inclinacion);
    tr->Translate(tx, ty, tz);
    return tr;
  };

  auto letra = nuevo<vtkVectorText>();
  letra->SetText("Y");
  auto trLetra = base(-5 * s, W0, -H0);
  trLetra->RotateZ(-gamma);
  trLetra->Translate(-2 * s, 5 * s + t, 0);
  // Read from the bottom up: the letter is scaled, moved 2 * s past the arrow's tip at 3 * s + t,
  // then turned with the arrow.
  trLetra->Scale(3 * s, 3 * s, 3 * s);
  auto mLetra = nuevo<vtkPolyDataMapper>();
  mLetra->SetInputConnection(letra->GetOutputPort());
  auto actorLetra = nuevo<vtkActor>();
  actorLetra->SetMapper(mLetra);
  actorLetra->GetProperty()->SetColor(1, 0, 0);
  actorLetra->SetUserTransform(trLetra);

  auto pf = nuevo<vtkPoints>();
  const double flecha[7][2] = {{-0.5 * s, 0}, {0.5 * s, 0},     {0.5 * s, t},      {2.5 * s, t},
                               {0, 3 * s + t}, {-2.5 * s, t}, {-0.5 * s, t}};
  for (const auto& q : flecha) pf->InsertNextPoint(q[0], q[1], 0);
  auto cf = nuevo<vtkCellArray>();
  const vtkIdType idsFlecha[7] = {0, 1, 2, 3, 4, 5, 6};
  cf->InsertNextCell(7, idsFlecha);
  auto df = nuevo<vtkPolyData>();
  df->SetPoints(pf);
  df->SetPolys(cf);
  // The arrow is concave where the head meets the shaft, so it is triangulated.
  auto tri = nuevo<vtkTriangleFilter>();
  tri->SetInputData(df);
  auto mFlecha = nuevo<vtkPolyDataMapper>();
  mFlecha->SetInputConnection(tri->GetOutputPort());
  auto actorNorte = nuevo<vtkActor>();
  actorNorte->SetMapper(mFlecha);
  actorNorte->GetProperty()->SetColor(1, 0, 0);
  auto trFlecha = base(-4.25 * s, W0, -H0);
  trFlecha->RotateZ(-gamma);
  actorNorte->SetUserTransform(trFlecha);

  auto pc = nuevo<vtkPoints>();
  pc->InsertNextPoint(0, -t, 0);
  pc->InsertNextPoint(0, t, 0);
  pc->InsertNextPoint(-t, 0, 0);
  pc->InsertNextPoint(t, 0, 0);
  auto lc = nuevo<vtkCellArray>();
  const vtkIdType l0[2] = {0, 1}, l1[2] = {2, 3};
  lc->InsertNextCell(2, l0);
  lc->InsertNextCell(2, l1);
  auto dc = nuevo<vtkPolyData>();
  dc->SetPoints(pc);
  dc->SetLines(lc);
  auto actorCruz = actorDe(dc);
  actorCruz->GetProperty()->SetColor(0, 0, 0);
  // Not turned by gamma, so the cross keeps to the window's own axes while the arrow swings over
  // it. The 0.002 offset keeps the two from being coplanar.
  actorCruz->SetUserTransform(base(-4.25 * s, W0, 0.002 - H0));

  // Kept so that quitaMarcador can take these actors out of the renderer later.
  marcador_ = {actorNorte, actorCruz, actorLetra};
  for (auto& a : marcador_) anade(Renderer3D(), a);
}

void DibujoVentanaVtk::quitaMarcador() {
  for (auto& a : marcador_) {
    quita(Renderer3D(), a);
    a = nullptr;
  }
}

void DibujoVentanaVtk::quitaEstereo() {
  vtkRenderer* r = RendererEstereo();
  for (auto& e : estereo_) {
    quita(r, e.relleno);
    quita(r, e.contorno);
    e = {};
  }
  // Obstacle fills live in a list of their own, apart from the fixed outline slots.
  for (auto& a : actoresObstaculo_) quita(r, a);
  actoresObstaculo_.clear();
}

// Replaces the fixed outlines and leaves the obstacle fills, which Obstaculos manages. It does not
// render.
void DibujoVentanaVtk::Estereografica(const VVentana& v) {
  vtkRenderer* r = RendererEstereo();
  for (auto& e : estereo_) {
    quita(r, e.relleno);
    quita(r, e.contorno);
    e = {};
  }
  // Builds the outline in the slot that has the same index in the model's list, and returns it so
  // that colour and layer can be adjusted.
  auto crea = [&](int k) -> ActoresStereo& {
    estereo_[size_t(k)] = creaActores(v.estereo[size_t(k)]);
    return estereo_[size_t(k)];
  };
  if (v.hayVoladizo) crea(VVentana::kEstVoladizo);
  if (v.hayAletaIzquierda) crea(VVentana::kEstAletaIzquierda);
  if (v.hayAletaDerecha) crea(VVentana::kEstAletaDerecha);
  // The four jambs take consecutive slots from kEstJambas. At z 0.01 their fills lie under those
  // of the shades at 0.03.
  for (int k = 0; k < 4; ++k) {
    ActoresStereo& a = crea(VVentana::kEstJambas + k);
    a.relleno->GetProperty()->SetColor(0.659, 0.6, 0.58);
    a.relleno->SetPosition(0, 0, 0.01);
  }
  // A window facing straight up gets no ground outline.
  if (v.normal[2] != 1.0f) {
    ActoresStereo& a = crea(VVentana::kEstSuelo);
    a.relleno->GetProperty()->SetColor(0.6, 0.6, 0.1);
    a.relleno->SetPosition(0, 0, -0.1);
    a.contorno->SetPosition(0, 0, -0.1);
  }
  ActoresStereo& borde = crea(VVentana::kEstBorde);
  borde.relleno->GetProperty()->SetColor(0.2, 0.65, 1.0);
  borde.relleno->GetProperty()->SetOpacity(0.3);
  // The lowest layer: seen from +z, the border at -0.2 lies behind the ground at -0.1 and
  // everything else.
  borde.relleno->SetPosition(0, 0, -0.2);
  borde.contorno->SetPosition(0, 0, -0.2);
  // Slots left empty hold null actors, which anade skips.
  for (auto& e : estereo_) {
    anade(r, e.relleno);
    anade(r, e.contorno);
  }
}

void DibujoVentanaVtk::Obstaculos(const VVentana& v) {
  vtkRenderer* r = RendererEstereo();
  for (auto& a : actoresObstaculo_) quita(r, a);
  actoresObstaculo_.clear();
  for (const PoligonoStereo& p : v.obstaculos) {
    ActoresStereo a = creaActores(p);
    a.relleno->GetProperty()->SetColor(0.042, 0.169, 0.143);
    // Added to the 0.03 set by creaActores, this gives -0.02: over the ground at -0.1 and under
    // the jambs at 0.01. The outline actor is not used for obstacles.
    a.relleno->AddPosition(0, 0, -0.05);
    anade(r, a.relleno);
    actoresObstaculo_.push_back(a.relleno);
  }
  if (!r) return;
  // Framed again on each call, so the new obstacles are included; the zoom follows because the fit
  // would undo it.
  r->ResetCamera();
  r->GetActiveCamera()->Zoom(1.3);
  RenderizaEstereo();
}

// Adds one mark and does not render, so a caller can place several before one RenderizaEstereo.
// The four-step resolution makes a coarse, cheap sphere.
void DibujoVentanaVtk::MarcaSol(const std::array<double, 3>& centro, double radio) {
  auto esfera = nuevo<vtkSphereSource>();
  esfera->SetRadius(radio);
  esfera->SetThetaResolution(4);
  esfera->SetPhiResolution(4);
  esfera->SetCenter(centro[0], centro[1], centro[2]);
  auto mp = nuevo<vtkPolyDataMapper>();
  mp->SetInputConnection(esfera->GetOutputPort());
  auto a = nuevo<vtkActor>();
  a->SetMapper(mp);
  a->GetProperty()->SetColor(1, 1, 0);
  anade(RendererEstereo(), a);
  marcasSol_.push_back(a);
}

void DibujoVentanaVtk::BorraMarcasSol(int) {
  // Every mark drawn goes, whatever count the model kept.
  for (auto& a : marcasSol_) quita(RendererEstereo(), a);
  marcasSol_.clear();
  RenderizaEstereo();
}

// Hides the shadows without discarding their meshes; the next DibujaSombras adds the actors it
// needs again.
void DibujoVentanaVtk::QuitaSombras() {
  if (!objetos_) return;
  for (auto& a : objetos_->actoresSombra) quita(Renderer3D(), a);
}

// Draws the shadows of one sun position. Quads 0 to 2 and 3 to 5 belong to the overhang, left fin
// and right fin in that order, and 6 to 9 to the recess. They are gathered into two unions, then
// clipped to the wall zones.
void DibujoVentanaVtk::DibujaSombras(const std::array<std::array<Punto3D, 4>, 10>& cuadros) {
  if (!objetos_) objetos_ = std::make_unique<Objetos3D>();
  Objetos3D& o = *objetos_;
  const auto& P = modelo_.puntos;
  const float W = P[1][0], D = P[0][1], H = P[2][2];
  const int banderas[3] = {modelo_.hayVoladizo, modelo_.hayAletaIzquierda, modelo_.hayAletaDerecha};
  // The unions are reused between positions; without this, earlier shadows would pile up.
  for (auto& u : o.uniones) u->RemoveAllInputs();
  bool arriba = false, izquierda = false, abajo = false, derecha = false;
  for (size_t k = 0; k < 3; ++k) {
    if (!banderas[k]) continue;
    auto pts = nuevo<vtkPoints>();
    for (const Punto3D& q : cuadros[k]) pts->InsertNextPoint(q.x, q.y, q.z);
    for (const Punto3D& q : cuadros[3 + k]) pts->InsertNextPoint(q.x, q.y, q.z);
    const double y = 2.0 * D;
    // Two slivers, 0.0001 wide and 0.002 tall, beside x = 0 and x = W. They take ids 8 to 15,
    // after the eight shadow corners.
    const double cuadritos[8][2] = {{-0.001, 0.001},     {-0.0009, 0.001},    {-0.0009, -0.001},
                                    {-0.001, -0.001},    {W + 0.001, 0.001},  {W + 0.0009, 0.001},
                                    {W + 0.0009, -0.001}, {W + 0.001, -0.001}};
    for (const auto& c : cuadritos) pts->InsertNextPoint(c[0], y, c[1]);
    // Corners 0 to 3 go to the first union, which is cut around the opening; corners 4 to 7 go to
    // the second, which may cover the whole wall rectangle.
    o.datosSombra[k] = celdas(pts, {{0, 1, 2, 3}, {8, 9, 10, 11}, {12, 13, 14, 15}});
    o.datosSombra2[k] = celdas(pts, {{4, 5, 6, 7}});
    o.uniones[0]->AddInputData(o.datosSombra[k]);
    o.uniones[1]->AddInputData(o.datosSombra2[k]);
    for (const Punto3D& q : cuadros[k]) {
      // A zone is shown once any shadow corner reaches its side of the opening. With W = 1.2, a
      // corner at x = 1.3 turns on the right zone; touching the edge counts too.
      arriba = arriba || q.z >= H;
      izquierda = izquierda || q.x <= 0.0f;
      abajo = abajo || q.z <= 0.0f;
      derecha = derecha || q.x >= W;
    }
  }
  if (modelo_.hayRetranqueo) {
    auto pts = nuevo<vtkPoints>();
    for (size_t k = 6; k < 10; ++k)
      for (const Punto3D& q : cuadros[k]) pts->InsertNextPoint(q.x, q.y, q.z);
    // The recess's four quads share one list of 16 points, four consecutive ids per quad.
    o.datosSombra2[3] = celdas(pts, {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}});
    o.uniones[1]->AddInputData(o.datosSombra2[3]);
  }

  // Each zone cuts its own union through its own chain of planes.
  struct Zona {
    bool visible;
    int union_;
    std::vector<int> planos;
  };
  // Planes are rows of the table in Escena3D. The first zone keeps z between H and T and x between
  // -m and W + m. The first four zones surround the opening; the fifth has no cut at the opening
  // and shows when the second union has input.
  const Zona zonas[5] = {{arriba, 0, {0, 2, 6, 7}},
                         {izquierda, 0, {1, 2, 4, 7}},
                         {abajo, 0, {2, 4, 6, 3, 7}},
                         {derecha, 0, {5, 4, 6, 7}},
                         {o.uniones[1]->GetNumberOfInputConnections(0) > 0, 1, {2, 4, 6, 7}}};
  // Runs on across zones so that each cut has a filter of its own: 4 + 4 + 5 + 4 + 4 = 21, within
  // the array of 22. A longer chain needs a larger array.
  size_t filtro = 0;
  vtkRenderer* r = Renderer3D();
  for (size_t z = 0; z < 5; ++z) {
    vtkAlgorithmOutput* salida = o.uniones[size_t(zonas[z].union_)]->GetOutputPort();
    for (int p : zonas[z].planos) {
      vtkClipPolyData* f = o.filtrosCorte[filtro++];
      f->SetClipFunction(o.planosCorte[size_t(p)]);
      f->SetInputConnection(salida);
      // Each cut feeds the next, so what is left lies on the kept side of all the zone's planes.
      salida = f->GetOutputPort();
    }
    o.mappersSombra[z]->SetInputConnection(salida);
    if (zonas[z].visible)
      anade(r, o.actoresSombra[z]);
    else
      quita(r, o.actoresSombra[z]);
  }
  // AddPosition accumulates, so without the flag each sun position would push the shadows another
  // 0.07 out. BorraActores clears the flag, since new actors start unshifted.
  if (!sombrasDesplazadas_) {
    // Out in front of the glass, once.
    for (auto& a : o.actoresSombra) a->AddPosition(0, -0.07, 0);
    sombrasDesplazadas_ = true;
    modelo_.sombrasDesplazadas = 1;
  }
}

// Turns a zero-based hour into a one-based label: 0 gives " 1 ", 8 gives " 9 " and 9 gives "10".
std::string DibujoVentanaVtk::EtiquetaHora(int h) {
  return h < 9 ? " " + std::to_string(h + 1) + " " : std::to_string(h + 1);
}

// Empties the chart and builds its axes and three series. The chart must not be null; it is not
// owned and has to outlive the later calls that add points.
void DibujoVentanaVtk::PreparaGrafico(QChart* grafico) {
  grafico_ = grafico;
  grafico->removeAllSeries();
  for (QAbstractAxis* e : grafico->axes()) {
    grafico->removeAxis(e);
    // removeAxis hands ownership back to the caller, so the axis is deleted here.
    delete e;
  }
  const char* titulos[3] = {"21 Dic.", "21 Sep./Mar.", "21 Jun."};
  const Qt::GlobalColor colores[3] = {Qt::red, Qt::yellow, Qt::blue};
  ejeHoras_ = new QCategoryAxis;
  // Puts each label at its value h instead of centring it between two values.
  ejeHoras_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  for (int h = 0; h < 24; ++h) ejeHoras_->append(QString::fromStdString(EtiquetaHora(h)), h);
  ejeHoras_->setRange(0, 23);
  auto* ejeFraccion = new QValueAxis;
  // Leaves a margin of 0.1 around fractions from 0 to 1, so lines at the limits stay clear of the
  // frame.
  ejeFraccion->setRange(-0.1, 1.1);
  ejeFraccion->setTickCount(7);  // every 0.2
  grafico->addAxis(ejeHoras_, Qt::AlignBottom);
  grafico->addAxis(ejeFraccion, Qt::AlignLeft);
  // The index is the dia that AnadePuntoGrafico takes: 0 December, 1 the equinoxes, 2 June.
  for (size_t i = 0; i < 3; ++i) {
    series_[i] = new QLineSeries;
    series_[i]->setName(QString::fromUtf8(titulos[i]));
    series_[i]->setColor(colores[i]);
    series_[i]->setPointsVisible(false);
    // The series must be in the chart, as the axes already are, before attachAxis can link them.
    grafico->addSeries(series_[i]);
    series_[i]->attachAxis(ejeHoras_);
    series_[i]->attachAxis(ejeFraccion);
  }
  grafico->legend()->setAlignment(Qt::AlignBottom);
  grafico->legend()->setVisible(true);
  QLinearGradient plata(0, 0, 0, 1);
  // Makes the gradient's 0 to 1 span the chart's full height rather than one pixel.
  plata.setCoordinateMode(QGradient::ObjectBoundingMode);
  plata.setColorAt(0, QColor(192, 192, 192));
  plata.setColorAt(1, Qt::white);
  grafico->setBackgroundBrush(plata);
}

// Hours may run on over three days and are wrapped onto one axis: 30 becomes 6 and 50 becomes 2. A
// day outside 0 to 2, or a series not made yet, adds no point.
void DibujoVentanaVtk::AnadePuntoGrafico(int hora, float fraccion, int dia) {
  int h = hora;
  if (h > 23 && h < 48) h -= 24;
  if (h > 47) h -= 48;
  if (dia >= 0 && dia < 3 && series_[size_t(dia)]) series_[size_t(dia)]->append(h, double(fraccion));
  if (grafico_) grafico_->update();
}

// Clears the points and keeps the series and axes, so new points can follow without preparing the
// chart again.
void DibujoVentanaVtk::BorraGrafico() {
  for (QLineSeries* s : series_)
    if (s) s->clear();
}

void DibujoVentanaVtk::RenderizaEstereo() {
  if (ventanaEstereo_) ventanaEstereo_->GetRenderWindow()->Render();
}

void DibujoVentanaVtk::Renderiza3D() {
  if (ventana3d_) ventana3d_->GetRenderWindow()->Render();
}

void DibujoVentanaVtk::Actualiza(const poligono& portador) {
  // The objects released by a teardown are made again before anything is drawn.
  Reinicia();
  // The load must leave at least one node, since the next line draws the first. The stereographic
  // radius is set before the steps that follow it.
  modelo_.CargaVentana(portador);
  modelo_.Dibuja3D(*modelo_.nodos.front());
  modelo_.radioEstereo = 1000.0;
  modelo_.CalculaObservador();
  modelo_.DibujaEstereografica();
  modelo_.LeeObstaculos();
  Renderiza3D();
}

// The shadows are removed and the 3D view redrawn whether or not the playback succeeded; the
// result is still returned.
bool DibujoVentanaVtk::Anima(std::string* error) {
  const bool ok = modelo_.ReproducePosiciones(error);
  modelo_.QuitaSombras();
  Renderiza3D();
  return ok;
}

// Orbits the camera about its focal point by degrees. The light is placed again at the camera, or
// the side turned into view would go dark.
void DibujoVentanaVtk::Gira(int grados) {
  vtkRenderer* r = Renderer3D();
  if (!r) return;
  vtkCamera* camara = r->GetActiveCamera();
  camara->Azimuth(grados);
  luz_->SetPosition(camara->GetPosition());
  luz_->SetFocalPoint(camara->GetFocalPoint());
  if (!r->GetLights()->IsItemPresent(luz_)) r->AddLight(luz_);
  Renderiza3D();
}

void DibujoVentanaVtk::Zoom(float factor) {
  vtkRenderer* r = Renderer3D();
  if (!r) return;
  // Zooming in perspective changes the view angle and not the position, so the light can stay.
  // Factors above 1 enlarge, and successive calls multiply.
  r->GetActiveCamera()->Zoom(factor);
  Renderiza3D();
}

// Leaves fresh objects that are in no renderer yet; Escena3D and DibujaSombras add them when they
// draw.
void DibujoVentanaVtk::Reinicia() {
  BorraActores();
  objetos_ = std::make_unique<Objetos3D>();
}

// Empties both views and resets the model, without rendering. Actors leave the renderer before
// objetos_ is released, because the renderer's own references would keep them drawn. The line
// chart is not touched.
void DibujoVentanaVtk::BorraActores() {
  vtkRenderer* r = Renderer3D();
  if (objetos_) {
    quita(r, objetos_->actorProtecciones);
    quita(r, objetos_->actorVidrio);
    quita(r, objetos_->actorMuro);
    quita(r, objetos_->actorSuelo);
    for (auto& a : objetos_->actoresSombra) quita(r, a);
  }
  // From here the Actor getters return null until the objects are made again.
  objetos_.reset();
  quitaEstereo();
  quitaMarcador();
  for (auto& a : marcasSol_) quita(RendererEstereo(), a);
  marcasSol_.clear();
  sombrasDesplazadas_ = false;
  modelo_.Reinicia();
}
