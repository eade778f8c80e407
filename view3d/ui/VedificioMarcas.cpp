// Marking elements red and giving them their kind colours back, and the normal arrow of
// one element.
#include <cmath>
#include <cstdlib>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkConeSource.h>
#include <vtkMatrix4x4.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTransform.h>
#include <vtkTubeFilter.h>

#include "core/ui/BCBvtkRenderWindow.h"
#include "model/PLinea.h"
#include "model/PoliArea.h"
#include "view3d/ui/ActoresEscena.h"
#include "view3d/ui/Vedificio.h"

namespace {

constexpr int kVentana = 4;

bool contornoOscurecido(int tipo) { return tipo == 7 || tipo == 39 || tipo == 64 || tipo == 41 || tipo == 54; }

// A window has a second actor, ActorReverso, which needs the same colour; for other kinds only
// Actor is painted.
void rojo(NodoVedificio* n) {
  n->Actor->GetProperty()->SetColor(1.0, 0.0, 0.0);
  if (n->tipo == kVentana && n->ActorReverso) n->ActorReverso->GetProperty()->SetColor(1.0, 0.0, 0.0);
}

void anadeSuperficie(vtkRenderer* r, NodoVedificio* n) {
  actoresescena::Anade(r, n->Actor);
  if (n->tipo == kVentana && n->ActorReverso) actoresescena::Anade(r, n->ActorReverso);
}

}  // namespace

// A kind for which ColorTipo gives no colour keeps the one it has now.
void Vedificio::PonColorTipo(NodoVedificio* n) {
  double c[3];
  if (!ColorTipo(n->tipo, c)) return;
  if (n->tipo == kVentana && n->ActorReverso) n->ActorReverso->GetProperty()->SetColor(c);
  n->Actor->GetProperty()->SetColor(c);
}

// Gives the node in IdMarcado its kind colour back. IdMarcado itself is left alone, so the caller
// sets the new value afterwards.
void Vedificio::DesmarcaAnterior(bool ocultaSiOculto) {
  if (IdMarcado == -1) return;
  NodoVedificio* n = BuscaNodo(IdMarcado);
  if (!n) return;
  PonColorTipo(n);
  if (contornoOscurecido(n->tipo) && n->ActorContorno) n->ActorContorno->GetProperty()->SetColor(0.042, 0.069, 0.043);
  // MarcaEspacio draws hidden surfaces without changing EnEscena, so 0 here means drawn only for
  // the mark.
  if (ocultaSiOculto && n->EnEscena == 0) {
    vtkRenderer* r = panel_->GetRenderer();
    r->RemoveActor(n->Actor);
    if (n->tipo == kVentana && n->ActorReverso) r->RemoveActor(n->ActorReverso);
  }
}

// Passing -1 just unmarks and returns without rendering. A hidden element is shown for good:
// EnEscena becomes 1, so a later DesmarcaAnterior doesn't take it away.
void Vedificio::MarcaElemento(int id) {
  DesmarcaAnterior(false);
  IdMarcado = id;
  if (id == -1) return;
  if (NodoVedificio* n = BuscaNodo(id)) {
    rojo(n);
    if (n->EnEscena == 0) {
      n->EnEscena = 1;
      anadeSuperficie(panel_->GetRenderer(), n);
    }
  }
  if (NormalVisible) RetiraNormal();
  RenderizaVista3D();
}

// Unlike in MarcaElemento, a hidden node is drawn with EnEscena left at 0, and the next call takes
// it out again through DesmarcaAnterior(true).
void Vedificio::MarcaEspacio(int id) {
  DesmarcaAnterior(true);
  IdMarcado = id;
  if (NodoVedificio* n = BuscaNodo(id)) {
    rojo(n);
    if (n->EnEscena == 0) anadeSuperficie(panel_->GetRenderer(), n);
  }
  if (NormalVisible) RetiraNormal();
  RenderizaVista3D();
}

void Vedificio::MarcaEspacio(int idEspacio, int) { MarcaEspacio(idEspacio); }

// Marks add up here, as nothing is unmarked first. After ids 12 and 15 IdMarcado holds 15, so
// DesmarcaAnterior restores that one only; RestauraColores goes over all the nodes.
void Vedificio::MarcaElementoArbol(const std::vector<std::string>& ids) {
  for (const std::string& texto : ids) {
    const int id = std::atoi(texto.c_str());
    IdMarcado = id;
    if (NodoVedificio* n = BuscaNodo(id)) {
      rojo(n);
      if (n->EnEscena == 0) anadeSuperficie(panel_->GetRenderer(), n);
    }
  }
  if (NormalVisible) RetiraNormal();
  RenderizaVista3D();
}

// Also clears the EnSombra flags set by DibujaSombras. It doesn't render, so the colours show at
// the next render.
void Vedificio::RestauraColores() {
  for (NodoVedificio* n : DameNodos()) {
    PonColorTipo(n);
    n->EnSombra = false;
  }
}

// ---------------------------------------------------------------- normal arrow

void NodoVedificio::CalculaNormal(float normal[3]) const {
  // The result stays null when Calcula fails, so callers must cope with a zero normal.
  normal[0] = normal[1] = normal[2] = 0.0f;
  const int k = Puntos ? static_cast<int>(Puntos->GetNumberOfPoints()) : 0;
  PLinea contorno(k);
  for (int i = 0; i < k; ++i) {
    const double* p = Puntos->GetPoint(i);
    contorno.PonVertice(i, float(p[0]), float(p[1]), float(p[2]));
  }
  PoliArea area(1);
  area.PonContorno(0, &contorno);
  if (area.Calcula()) {
    const Punto3D n = area.DameNormal();
    double l = std::sqrt(double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z);
    // Keeps a near-null normal from being divided by almost zero. A normal of (0, 0, 4) has length
    // 4 and comes out as (0, 0, 1).
    if (l < 1e-10) l = 1.0;
    normal[0] = float(n.x / l);
    normal[1] = float(n.y / l);
    normal[2] = float(n.z / l);
  }
  // contorno is a local object, so the area has to let go of it before the two are destroyed.
  area.PonContorno(0, nullptr);
}

// Takes the arrow out and builds its objects anew, without rendering. They must exist before
// DibujaNormal runs, which fills them but doesn't create them.
void Vedificio::RetiraNormal() {
  if (NormalVisible) {
    vtkRenderer* r = panel_->GetRenderer();
    r->RemoveActor(ActorFlechaNormal);
    r->RemoveActor(ActorPuntaNormal);
  }
  TransformacionNormal = vtkSmartPointer<vtkTransform>::New();
  LineaNormal = vtkSmartPointer<vtkCellArray>::New();
  const vtkIdType linea[2] = {0, 1};
  LineaNormal->InsertNextCell(2, linea);
  TuboNormal = vtkSmartPointer<vtkTubeFilter>::New();
  TuboNormal->SetNumberOfSides(6);
  TuboNormal->SetRadius(0.2);
  TuboNormal->CappingOn();
  ActorFlechaNormal = vtkSmartPointer<vtkActor>::New();
  ActorPuntaNormal = vtkSmartPointer<vtkActor>::New();
  MapperFlechaNormal = vtkSmartPointer<vtkPolyDataMapper>::New();
  MapperPuntaNormal = vtkSmartPointer<vtkPolyDataMapper>::New();
  DatosNormal = vtkSmartPointer<vtkPolyData>::New();
  ConoNormal = vtkSmartPointer<vtkConeSource>::New();
  // Has to be new each time: DibujaNormal appends two points while LineaNormal joins points 0 and
  // 1, so kept points would show the old arrow.
  PuntosNormal = vtkSmartPointer<vtkPoints>::New();
  NormalVisible = 0;
}

void Vedificio::QuitaNormal() {
  if (!NormalVisible) return;
  RetiraNormal();
  RenderizaVista3D();
}

void Vedificio::DibujaNormal(NodoVedificio* nodo) {
  if (!nodo || !nodo->Puntos || nodo->Puntos->GetNumberOfPoints() == 0) return;
  if (NormalVisible) RetiraNormal();
  NormalVisible = 1;
  float n[3];
  nodo->CalculaNormal(n);
  double p[3];
  nodo->Puntos->GetPoint(0, p);
  PuntosNormal->InsertNextPoint(p);
  PuntosNormal->InsertNextPoint(p[0] + n[0], p[1] + n[1], p[2] + n[2]);
  // The cone is 1.0 high and centred on h, so it covers 0.9 to 1.9 along the normal and overlaps
  // the end of the shaft at 1.0.
  const double h[3] = {p[0] + 1.4 * n[0], p[1] + 1.4 * n[1], p[2] + 1.4 * n[2]};

  DatosNormal->SetPoints(PuntosNormal);
  DatosNormal->SetLines(LineaNormal);
  TuboNormal->SetInputData(DatosNormal);
  MapperFlechaNormal->SetInputConnection(TuboNormal->GetOutputPort());
  ActorFlechaNormal->SetMapper(MapperFlechaNormal);
  ActorFlechaNormal->GetProperty()->SetColor(0, 1, 0.3);

  ConoNormal->SetHeight(1.0);
  ConoNormal->SetRadius(0.4);
  ConoNormal->SetResolution(6);
  MapperPuntaNormal->SetInputConnection(ConoNormal->GetOutputPort());
  ActorPuntaNormal->SetMapper(MapperPuntaNormal);
  ActorPuntaNormal->GetProperty()->SetColor(0, 1, 0.3);

  auto identidad = vtkSmartPointer<vtkMatrix4x4>::New();
  ActorPuntaNormal->SetUserMatrix(identidad);
  TransformacionNormal->Identity();
  TransformacionNormal->Concatenate(identidad);
  double u[3] = {n[0], n[1], n[2]};
  const double l = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  if (l != 0)
    for (double& c : u) {
      c /= l;
      if (std::fabs(c) <= 0.00001) c = 0;
    }
  // vtkTransform applies the last call first, so the cone turns about its own centre and then
  // moves to h. With the calls swapped, the rotation would swing h about the origin.
  TransformacionNormal->Translate(h);
  // The cone's axis is +x: it is turned onto the normal itself, so the head points along
  // it on tilted faces too.
  if (l != 0) {
    const double eje[3] = {0.0, -u[2], u[1]};  // +x crossed with the normal
    const double seno = std::sqrt(eje[1] * eje[1] + eje[2] * eje[2]);
    // For a normal of +z, u[0] is 0 and seno is 1, which gives 90 degrees about (0, -1, 0) and
    // takes +x to +z.
    const double grados = std::atan2(seno, u[0]) * 180.0 / 3.14159265358979323846;
    // Along the x axis the cross product is null and gives no axis: +x needs no turn, -x a half
    // turn.
    if (seno > 1e-12) TransformacionNormal->RotateWXYZ(grados, eje);
    else if (u[0] < 0) TransformacionNormal->RotateZ(180.0);
  }
  ActorPuntaNormal->SetUserMatrix(TransformacionNormal->GetMatrix());

  vtkRenderer* r = panel_->GetRenderer();
  r->AddActor(ActorFlechaNormal);
  r->AddActor(ActorPuntaNormal);
  RenderizaVista3D();
}
