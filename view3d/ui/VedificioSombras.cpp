// The scene shaded for one sun direction: the faces turned away from the sun painted
// grey, the shadows of the sunlit faces on the ground and on one another gathered into
// the scene's shadow actor; and the list of the scene's nodes the sun animation leaves.
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>
#include <vector>

#include <vtkActor.h>
#include <vtkAppendPolyData.h>
#include <vtkCellArray.h>
#include <vtkClipPolyData.h>
#include <vtkIdList.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolygon.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTriangleFilter.h>

#include "core/Directorios.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/PLinea.h"
#include "model/PoliArea.h"
#include "model/Rayo.h"
#include "platform/Ficheros.h"
#include "view3d/ui/Vedificio.h"

namespace {

constexpr int kVentana = 4;

// Kinds tested against the sun. The two lists below hold only kinds from this one, so the EnSombra
// that DibujaSombras reads for them was set in the same run. Kind 4 is tested and greyed but is in
// neither list.
bool pruebaSombraPropia(int tipo) {
  return tipo == 3 || tipo == 4 || tipo == 8 || tipo == 39 || tipo == 40 || tipo == 54 || tipo == 55;
}
bool recibeSombras(int tipo) { return tipo == 3 || tipo == 39 || tipo == 40 || tipo == 54 || tipo == 55; }
bool proyectaSobreElementos(int tipo) { return tipo == 3 || tipo == 8 || tipo == 40 || tipo == 54 || tipo == 55; }

// Ground projections since the program started (the "co3.txt" records).
int registrosSuelo = 0;

double escalar(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void cruz(const double a[3], const double b[3], double c[3]) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// A length under 1e-10 counts as 1, so a null vector stays null.
void unitario(double v[3]) {
  double l = std::sqrt(escalar(v, v));
  if (l < 1e-10) l = 1.0;
  for (int i = 0; i < 3; ++i) v[i] /= l;
}

// The cosine between the normal and the direction from o to p.
double coseno(const double normal[3], const double o[3], const double p[3]) {
  // A point equal to o gives a null vector and so cosine 0, as if it lay on the plane.
  double d[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
  unitario(d);
  return escalar(normal, d);
}

// What a filter produced, kept apart from the filter that may run again.
vtkSmartPointer<vtkPolyData> copia(vtkPolyData* datos) {
  auto c = vtkSmartPointer<vtkPolyData>::New();
  if (datos) c->ShallowCopy(datos);
  return c;
}

vtkSmartPointer<vtkPolyData> salida(vtkAppendPolyData* union_) {
  // With nothing connected the filter isn't run; the result is empty but not null, so it can be
  // clipped or mapped as it is.
  if (union_->GetNumberOfInputConnections(0) == 0) return vtkSmartPointer<vtkPolyData>::New();
  union_->Update();
  return copia(union_->GetOutput());
}

// The data clipped by a plane, keeping the side its normal points to.
vtkSmartPointer<vtkPolyData> recorta(vtkPolyData* datos, const double origen[3], const double normal[3]) {
  auto plano = vtkSmartPointer<vtkPlane>::New();
  plano->SetOrigin(origen[0], origen[1], origen[2]);
  // Only the sign of the plane function counts, so the normal needn't have length 1;
  // RecortaSombras passes unscaled ones.
  plano->SetNormal(normal[0], normal[1], normal[2]);
  auto corte = vtkSmartPointer<vtkClipPolyData>::New();
  corte->SetClipFunction(plano);
  corte->SetInputData(datos);
  corte->Update();
  return copia(corte->GetOutput());
}

}  // namespace

bool NodoVedificio::EnSombraPropia(const Rayo& sol) {
  // direccion is the way the light travels, so a lit face has a negative product. A flat roof with
  // normal (0, 0, 1) under light (0, 0, -1) gives -1 and is lit; a null normal gives 0 and counts
  // as shaded.
  CalculaNormal(Normal.data());
  const double d = double(Normal[0]) * sol.direccion.x + double(Normal[1]) * sol.direccion.y +
                   double(Normal[2]) * sol.direccion.z;
  // Edge-on to the sun counts as turned away.
  EnSombra = !(d < -0.001);
  return EnSombra;
}

// Projects each vertex along the light onto suelo and returns the outline as triangles, or null
// when a vertex can't be projected. sol.origen is overwritten with each vertex, so the caller
// can't count on it afterwards.
vtkSmartPointer<vtkPolyData> NodoVedificio::SombraSobreSuelo(const PoliArea& suelo, Rayo& sol) {
  // The record file lives in the temporary folder; failing to write it stops nothing.
  const std::string ruta = Directorios::DameInstancia()->DameRutaTemporal("co3.txt");
  std::ofstream registro(ruta, std::ios::binary | std::ios::app);
  // Counted on every call, even one that writes nothing, so the numbers in the records can have
  // gaps.
  ++registrosSuelo;
  const Punto3D g = suelo.DameNormal();
  const int n = Puntos ? static_cast<int>(Puntos->GetNumberOfPoints()) : 0;
  const double gd = double(g.x) * sol.direccion.x + double(g.y) * sol.direccion.y + double(g.z) * sol.direccion.z;
  if (std::fabs(gd) < 0.00001) return nullptr;
  const bool vertical = std::fabs(g.z) <= 0.01;
  auto escribe = [&](const std::string& texto) {
    if (!registro.is_open()) registro.open(ruta, std::ios::binary | std::ios::app);
    if (registro) registro << texto;
  };
  char texto[64];
  if (vertical) {
    std::snprintf(texto, sizeof texto, "NOMBRECITO%d,%d", registrosSuelo, n);
    escribe(texto);
  }
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  for (int i = 0; i < n; ++i) {
    const double* p = Puntos->GetPoint(i);
    sol.origen = {float(p[0]), float(p[1]), float(p[2])};
    float t = 0;
    const auto h = suelo.IntersecaRayo(sol, t);
    // One missing vertex drops the whole shadow; a polygon with a corner left out would have a
    // wrong shape.
    if (!h) return nullptr;
    // A very low sun throws points far away. A vertex 3 high with direction (1, 0, -0.00002)
    // passes the test on gd but lands 150000 off, so the shadow is dropped.
    if (std::fabs(h->x) >= 100000 || std::fabs(h->y) >= 100000 || std::fabs(h->z) >= 100000) return nullptr;
    if (vertical) {
      std::ostringstream punto;
      punto.imbue(std::locale::classic());
      punto << std::fixed << std::setprecision(6) << ',' << h->x << ',' << h->y << ',' << h->z;
      escribe(punto.str());
    }
    puntos->InsertNextPoint(h->x, h->y, h->z);
  }
  auto datos = vtkSmartPointer<vtkPolyData>::New();
  auto celdas = vtkSmartPointer<vtkCellArray>::New();
  celdas->InsertNextCell(n);
  for (int i = 0; i < n; ++i) celdas->InsertCellPoint(i);
  datos->SetPoints(puntos);
  datos->SetPolys(celdas);
  // The outline may be concave, hence the triangles. The filter stays with the node and runs again
  // on the next call, so the caller gets a copy.
  if (!FiltroSombra) FiltroSombra = vtkSmartPointer<vtkTriangleFilter>::New();
  FiltroSombra->SetInputData(datos);
  FiltroSombra->Update();
  if (vertical) escribe("\r\n");
  return copia(FiltroSombra->GetOutput());
}

// Returns the shadow C casts on the whole plane of R; RecortaSombras cuts it to R's outline later.
// C is first cut by R's plane, as what lies behind can't throw a shadow on its front. Null means
// no shadow.
vtkSmartPointer<vtkPolyData> Vedificio::SombraSobreElemento(NodoVedificio* R, NodoVedificio* C,
                                                            const float direccion[3]) {
  if (!R->Puntos || !C->Puntos || R->Puntos->GetNumberOfPoints() < 3) return nullptr;
  double nR[3];
  vtkPolygon::ComputeNormal(R->Puntos, nR);
  double r0[3];
  R->Puntos->GetPoint(0, r0);
  const double dir[3] = {direccion[0], direccion[1], direccion[2]};
  double u[3] = {dir[0], dir[1], dir[2]};
  unitario(u);
  // Light within about 0.6 degrees of the plane is skipped. This also keeps den, the divisor of
  // the projection below, away from zero, and catches a null direction.
  if (std::fabs(escalar(u, nR)) < 0.01) return nullptr;

  // The part of C in front of R's plane.
  const int m = static_cast<int>(C->Puntos->GetNumberOfPoints());
  std::vector<std::array<double, 3>> delante;
  bool alcanza = false;
  for (int i = 0; i < m; ++i) {
    double ci[3], cn[3], cp[3];
    C->Puntos->GetPoint(i, ci);
    C->Puntos->GetPoint((i + 1) % m, cn);
    C->Puntos->GetPoint((i + m - 1) % m, cp);
    // These measure direction as seen from r0, not distance, so the limits below are not lengths.
    const double di = coseno(nR, r0, ci), dn = coseno(nR, r0, cn), dp = coseno(nR, r0, cp);
    if (di > 0.01) alcanza = true;
    // A vertex in the plane is kept only beside one in front of it, like the foot of a wall
    // standing on R. Such a corner can enter twice, here and as a crossing, which leaves the
    // outline's shape unchanged.
    if (di >= 0.00001 || (di >= -0.00001 && di < 0.00001 && (dp >= 0.0001 || dn >= 0.001)))
      delante.push_back({ci[0], ci[1], ci[2]});
    // The side from ci to cn passes through the plane, so the crossing point joins the outline.
    // With ci 2 in front and cn 1 behind, den is -3 and t is -2 / -3, two thirds of the way.
    if ((di >= 0.00001) != (dn > 0.0001)) {
      const double lado[3] = {cn[0] - ci[0], cn[1] - ci[1], cn[2] - ci[2]};
      const double den = escalar(nR, lado);
      if (den != 0.0) {
        const double hacia[3] = {r0[0] - ci[0], r0[1] - ci[1], r0[2] - ci[2]};
        const double t = escalar(nR, hacia) / den;
        delante.push_back({ci[0] + t * lado[0], ci[1] + t * lado[1], ci[2] + t * lado[2]});
      }
    }
  }
  if (!alcanza || delante.size() < 3) return nullptr;

  // Each kept point along the sunlight onto R's plane, just in front of it.
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  const double den = escalar(nR, dir);
  for (const auto& q : delante) {
    const double hacia[3] = {r0[0] - q[0], r0[1] - q[1], r0[2] - q[2]};
    // How far to go along dir to reach the plane. For a point 3 above a level floor and dir (0.6,
    // 0, -0.8), den is -0.8 and s is 3.75, so the shadow falls 2.25 further along x.
    const double s = escalar(nR, hacia) / den;
    puntos->InsertNextPoint(q[0] + s * dir[0] + 0.01 * nR[0], q[1] + s * dir[1] + 0.01 * nR[1],
                            q[2] + s * dir[2] + 0.01 * nR[2]);
  }
  // This extra point has to come last: it gets index k, after the polygon's points 0 to k - 1, and
  // the vertex cell below refers to it by that number.
  if (nR[2] >= 0.8) puntos->InsertNextPoint(r0[0] + 0.01, r0[1], r0[2]);
  else puntos->InsertNextPoint(r0[0], r0[1], r0[2] + 0.01);
  const vtkIdType k = static_cast<vtkIdType>(delante.size());
  auto poligonos = vtkSmartPointer<vtkCellArray>::New();
  poligonos->InsertNextCell(k);
  for (vtkIdType i = 0; i < k; ++i) poligonos->InsertCellPoint(i);
  auto vertices = vtkSmartPointer<vtkCellArray>::New();
  vertices->InsertNextCell(1);
  vertices->InsertCellPoint(k);
  auto datos = vtkSmartPointer<vtkPolyData>::New();
  datos->SetPoints(puntos);
  datos->SetPolys(poligonos);
  datos->SetVerts(vertices);
  return datos;
}

// Cuts the shadows gathered for R to its outline, triangle by triangle, so a concave outline works
// too. Null when R has fewer than three points or gives no triangles.
vtkSmartPointer<vtkPolyData> Vedificio::RecortaSombras(NodoVedificio* R, vtkPolyData* sombras) {
  const vtkIdType n = R->Puntos ? R->Puntos->GetNumberOfPoints() : 0;
  if (n < 3) return nullptr;
  auto poligono = vtkSmartPointer<vtkPolygon>::New();
  poligono->GetPoints()->DeepCopy(R->Puntos);
  poligono->GetPointIds()->SetNumberOfIds(n);
  // Ids equal to positions let the triangle ids index R->Puntos directly.
  for (vtkIdType i = 0; i < n; ++i) poligono->GetPointIds()->SetId(i, i);
  auto ids = vtkSmartPointer<vtkIdList>::New();
  poligono->Triangulate(ids);
  const vtkIdType triangulos = ids->GetNumberOfIds() / 3;
  if (triangulos == 0) return nullptr;
  double nR[3];
  vtkPolygon::ComputeNormal(R->Puntos, nR);

  // A point just behind the middle of each triangle.
  auto marcas = vtkSmartPointer<vtkPolyData>::New();
  auto puntosMarca = vtkSmartPointer<vtkPoints>::New();
  auto celdasMarca = vtkSmartPointer<vtkCellArray>::New();
  for (vtkIdType t = 0; t < triangulos; ++t) {
    double c[3] = {0, 0, 0};
    for (int j = 0; j < 3; ++j) {
      const double* p = R->Puntos->GetPoint(ids->GetId(3 * t + j));
      for (int i = 0; i < 3; ++i) c[i] += p[i];
    }
    for (int i = 0; i < 3; ++i) c[i] = c[i] * 0.3333333333333333 - 0.01 * nR[i];
    celdasMarca->InsertNextCell(1);
    celdasMarca->InsertCellPoint(puntosMarca->InsertNextPoint(c));
  }
  marcas->SetPoints(puntosMarca);
  marcas->SetVerts(celdasMarca);
  auto entrada = vtkSmartPointer<vtkAppendPolyData>::New();
  entrada->AddInputData(sombras);
  for (vtkIdType t = 0; t < triangulos; ++t) entrada->AddInputData(marcas);
  const vtkSmartPointer<vtkPolyData> todo = salida(entrada);

  // Each triangle cuts out what falls on it: three planes through its sides, facing in.
  auto piezas = vtkSmartPointer<vtkAppendPolyData>::New();
  for (vtkIdType t = 0; t < triangulos; ++t) {
    double p[3][3];
    for (int j = 0; j < 3; ++j) R->Puntos->GetPoint(ids->GetId(3 * t + j), p[j]);
    const double e1[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const double e2[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    double x[3];
    cruz(e1, e2, x);
    const double s = escalar(nR, x);
    // Each triangle starts from the full set, not from what the previous one left, and the pieces
    // are joined at the end.
    vtkSmartPointer<vtkPolyData> pieza = todo;
    for (int j = 0; j < 3; ++j) {
      const double* a = p[j];
      const double* b = p[(j + 1) % 3];
      const double e[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
      // Any point on the side would give the same plane.
      const double origen[3] = {0.635 * a[0] + 0.365 * b[0], 0.635 * a[1] + 0.365 * b[1],
                                0.635 * a[2] + 0.365 * b[2]};
      double normal[3];
      // This product points out of a triangle that runs anticlockwise about nR. For e = (1, 0, 0)
      // and nR = (0, 0, 1) it is (0, -1, 0), away from a third corner at +y, so it is reversed
      // when s >= 0.
      cruz(e, nR, normal);
      if (s >= 0)
        for (double& v : normal) v = -v;
      pieza = recorta(pieza, origen, normal);
    }
    piezas->AddInputData(pieza);
  }
  return salida(piezas);
}

// The first pass sets EnSombra on the tested faces and the second reads it to choose receivers and
// casters, so the passes can't be merged. Lit faces aren't recoloured here: grey from an earlier
// sun direction goes only if RestauraColores has run since.
void Vedificio::DibujaSombras(Rayo& sol) {
  const float direccion[3] = {sol.direccion.x, sol.direccion.y, sol.direccion.z};
  auto todas = vtkSmartPointer<vtkAppendPolyData>::New();
  auto delReceptor = vtkSmartPointer<vtkAppendPolyData>::New();

  // The ground, a little inside the plan extent and just below level 0; its normal is +z.
  const float gx = 0.9090909f * XMax, gy = 0.9090909f * YMax;
  PLinea contorno(4);
  contorno.PonVertice(0, -gx, -gy, -0.000001f);
  contorno.PonVertice(1, gx, -gy, -0.000001f);
  contorno.PonVertice(2, gx, gy, -0.000001f);
  contorno.PonVertice(3, -gx, gy, -0.000001f);
  PoliArea suelo(1);
  suelo.PonContorno(0, &contorno);
  suelo.Calcula();

  const std::vector<NodoVedificio*> nodos = DameNodos();
  for (NodoVedificio* n : nodos) {
    if (!pruebaSombraPropia(n->tipo) || !n->Actor) continue;
    if (n->EnSombraPropia(sol)) {
      n->Actor->GetProperty()->SetColor(0.3, 0.3, 0.3);
      if (n->tipo == kVentana && n->ActorReverso) n->ActorReverso->GetProperty()->SetColor(0.3, 0.3, 0.3);
    } else if (n->tipo != kVentana) {
      if (vtkSmartPointer<vtkPolyData> s = n->SombraSobreSuelo(suelo, sol)) todas->AddInputData(s);
    }
  }

  for (NodoVedificio* r : nodos) {
    if (recibeSombras(r->tipo) && r->Actor && !r->EnSombra) {
      for (NodoVedificio* c : nodos) {
        if (c == r || !proyectaSobreElementos(c->tipo) || !c->Actor || c->EnSombra) continue;
        vtkSmartPointer<vtkPolyData> s = SombraSobreElemento(r, c, direccion);
        if (s && s->GetNumberOfCells() > 0) delReceptor->AddInputData(s);
      }
      if (delReceptor->GetNumberOfInputConnections(0) > 0)
        if (vtkSmartPointer<vtkPolyData> s = RecortaSombras(r, salida(delReceptor))) todas->AddInputData(s);
    }
    // The next receiver needs an empty filter, or the shadows on this one would be clipped to that
    // one too.
    if (delReceptor->GetNumberOfInputConnections(0) > 0) delReceptor = vtkSmartPointer<vtkAppendPolyData>::New();
  }

  // Nothing beyond the plan extent; no cut in height.
  vtkSmartPointer<vtkPolyData> vista = salida(todas);
  // Each row is an origin followed by an inward normal, which c + 3 points at. The first row keeps
  // y below YMax.
  const double cortes[4][6] = {{0, YMax, 0, 0, -1, 0},
                               {-XMax, 0, 0, 1, 0, 0},
                               {0, -YMax, 0, 0, 1, 0},
                               {XMax, 0, 0, -1, 0, 0}};
  for (const auto& c : cortes) vista = recorta(vista, c, c + 3);
  MapperSombras->SetInputData(vista);
  ActorSombras->GetProperty()->SetOpacity(1.0);
  // Once SombrasPendientes is false the actor is already in the renderer, and a run only gives its
  // mapper new data.
  if (SombrasPendientes) panel_->GetRenderer()->AddActor(ActorSombras);
  RenderizaVista3D();
  SombrasPendientes = false;
  // As in CalculaNormal, the area must drop the local contour before both are destroyed.
  suelo.PonContorno(0, nullptr);
}

void Vedificio::VuelcaNombres() {
  std::ostringstream s;
  int i = 0;
  char numero[32];
  for (NodoVedificio* n : DameNodos()) {
    const int puntos = n->Puntos ? static_cast<int>(n->Puntos->GetNumberOfPoints()) : 0;
    std::snprintf(numero, sizeof numero, "%d ", i++);
    // The name goes straight to the stream, so its length isn't bound by numero, which only has to
    // hold one int with its spaces and line end.
    s << numero << n->nombre;
    std::snprintf(numero, sizeof numero, " %d \r\n", puntos);
    s << numero;
  }
  // A list for whoever looks at it; failing to write it stops nothing.
  ficheros::escribeFicheroAtomico(Directorios::DameInstancia()->DameRutaTemporal("Nombrec.txt"), s.str());
}
