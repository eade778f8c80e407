// The sun tools of the 3D view: the sun's course played over the building, the markers
// of the sun positions and the pick of one of them, each shading the scene for the sun
// of a position of the window solar view's "Posicion.dat".
#include <fstream>
#include <iostream>

#include <QToolButton>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCellType.h>
#include <vtkDataSetMapper.h>
#include <vtkPicker.h>
#include <vtkPoints.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkSphereSource.h>
#include <vtkUnstructuredGrid.h>

#include "core/Directorios.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Rayo.h"
#include "model/EspacioTrabajo.h"
#include "view3d/PosicionesSolares.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

// Each tool builds its ray so; the direction is replaced before use.
Rayo rayoPorDefecto() { return Rayo{{0.0f, 0.0f, 200.0f}, {-0.4f, -0.3f, -0.866f}}; }

// The positions of the temporary folder's file; false when it cannot be read.
bool leePosiciones(sol::PosicionesSolares& leidas) {
  // The file is opened in binary and parsed in one step. A file that won't open and one that won't
  // parse both give false, so callers handle a single failure case; the parser gets std::cerr for
  // its messages.
  std::ifstream f(Directorios::DameInstancia()->DameRutaTemporal("Posicion.dat"), std::ios::binary);
  return f && sol::LeePosicionesSolares(f, leidas, std::cerr);
}

// Shared by both sun tools, so the moving sun and the fixed markers have one size and one coarse 8
// by 8 mesh.
void esfera(vtkSphereSource* s) {
  s->SetRadius(2.0);
  s->SetThetaResolution(8);
  s->SetPhiResolution(8);
}

// The resting look of a marker: nearly black and 10 % opaque. EligePosicionSolar sets the
// opposite, opaque yellow, on the marker picked.
void apagado(vtkActor* a) {
  a->GetProperty()->SetColor(0.1, 0.1, 0.0);
  a->GetProperty()->SetOpacity(0.1);
}

}  // namespace

void TFormVisualizacion3D::ConectaSol() {
  ToolButton2->setText(QStringLiteral("ToolButton2"));
  ToolButton1->setText(QStringLiteral("btnMallaSol"));
  // setIcon copies the icon, so ImageList1 must be filled before this runs; filling it later would
  // not change the buttons.
  ToolButton2->setIcon(ImageList1[34]);
  ToolButton1->setIcon(ImageList1[23]);
  connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
  connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
}

// One sphere plays the whole course: the mapper is connected to the source's output port, so
// moving the source's centre moves the actor at its next render. The smart pointers release the
// three objects on every return.
void TFormVisualizacion3D::ToolButton2Click() {
  Rayo sol = rayoPorDefecto();
  Escena->VuelcaNombres();
  auto fuente = vtkSmartPointer<vtkSphereSource>::New();
  esfera(fuente);
  auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapper->SetInputConnection(fuente->GetOutputPort());
  auto actor = vtkSmartPointer<vtkActor>::New();
  actor->SetMapper(mapper);
  actor->GetProperty()->SetColor(1.0, 1.0, 0.0);
  sol::PosicionesSolares leidas;
  if (!leePosiciones(leidas)) return;
  const float anchura = EspacioTrabajo::DameInstancia().DameAnchura();
  vtkRenderer* r = VentanaVisualizacion->GetRenderer();
  bool primera = true;
  for (const sol::Posicion& p : leidas.posiciones) {
    // A position that fails the horizon test gets neither a marker nor shading; the sphere stays
    // where the previous position left it.
    if (!sol::SobreHorizonte(p)) continue;
    const sol::Posicion d = sol::DireccionRayo(p), c = sol::CentroMarcador(p, anchura);
    sol.direccion = {d[0], d[1], d[2]};
    fuente->SetCenter(c[0], c[1], c[2]);
    // The actor joins the renderer at the first position above the horizon, so a file without one
    // never shows a sphere at the source's default centre.
    if (primera) r->AddActor(actor);
    primera = false;
    // The colours are restored before the shadows of the next sun are drawn, so that one
    // position's shading does not build on the last. EligePosicionSolar keeps the same order.
    Escena->RestauraColores();
    Escena->DibujaSombras(sol);
  }
  // The renderer holds its own reference to the actor, so without this the sphere would stay in
  // the scene after the smart pointer is gone.
  r->RemoveActor(actor);
  r->RemoveActor(Escena->ActorSombras);
  Escena->SombrasPendientes = true;
  Escena->RestauraColores();
  RenderizaVista3D();
}

void TFormVisualizacion3D::ToolButton1Click() {
  // Built once, from the first file found; later clicks only show or hide them.
  if (!TrayectoriaSolarCreada) {
    sol::PosicionesSolares leidas;
    if (!leePosiciones(leidas)) {
      // A checkable button has already toggled when clicked arrives, so it is set back to the real
      // state. TrayectoriaSolarCreada stays false, and the next click tries the file again.
      ToolButton1->setChecked(TrayectoriaSolarVisible);
      return;
    }
    // Slots are numbered 24 * day + hour for three days, and a slot may be empty. Day 2 at hour 5
    // is slot 53.
    const auto huecos = sol::HuecosTrayectoria(leidas);
    const float anchura = EspacioTrabajo::DameInstancia().DameAnchura();
    // These four objects are plain New() references owned by the form; LiberaSol must give them
    // back with Delete.
    ActorTrayectoriaSolar = vtkActor::New();
    MapperTrayectoriaSolar = vtkDataSetMapper::New();
    RejillaTrayectoriaSolar = vtkUnstructuredGrid::New();
    PuntosTrayectoriaSolar = vtkPoints::New();
    PuntosTrayectoriaSolar->SetNumberOfPoints(sol::kHuecosTrayectoria);
    // SetNumberOfPoints leaves the coordinates undefined, so all slots start at the origin. Empty
    // slots keep that value, but no line refers to them because conLinea asks for both ends.
    for (int s = 0; s < sol::kHuecosTrayectoria; ++s) PuntosTrayectoriaSolar->SetPoint(s, 0.0, 0.0, 0.0);
    RejillaTrayectoriaSolar->SetPoints(PuntosTrayectoriaSolar);
    // Room for five candidate lines in each of 23 hours, 115 cells; fewer are inserted when slots
    // are empty.
    RejillaTrayectoriaSolar->Allocate(5 * 23);
    // Hour by hour, the three days within each hour; hour 23 gets no marker and no line.
    auto conLinea = [&](int a, int b) { return a % 24 != 23 && b % 24 != 23 && huecos[a] && huecos[b]; };
    for (int h = 0; h < 23; ++h) {
      for (int dia = 0; dia < 3; ++dia) {
        const int s = 24 * dia + h;
        if (!huecos[s]) continue;
        const sol::Posicion c = sol::CentroMarcador(*huecos[s], anchura);
        // The point id is the slot number, which lets the lines below use slot numbers directly as
        // their ends.
        PuntosTrayectoriaSolar->SetPoint(s, c[0], c[1], c[2]);
        vtkSphereSource* fuente = vtkSphereSource::New();
        esfera(fuente);
        fuente->SetCenter(c[0], c[1], c[2]);
        vtkPolyDataMapper* mapper = vtkPolyDataMapper::New();
        mapper->SetInputConnection(fuente->GetOutputPort());
        vtkActor* actor = vtkActor::New();
        actor->SetMapper(mapper);
        apagado(actor);
        // The three vectors grow together, so one index means one marker in all of them. That
        // index is not the slot: with nothing missing the order is slots 0, 24, 48, 1, 25, and an
        // empty slot shifts those after it.
        EsferasSol.push_back(fuente);
        MappersSol.push_back(mapper);
        ActoresSol.push_back(actor);
      }
      // Three lines run to the next hour within a day and two join the days at the same hour. For
      // h = 10 they are 10-11, 34-35, 58-59, 10-34 and 34-58. For h = 22 the first three end at
      // hour 23 and conLinea drops them.
      for (const auto& [a, b] : {std::pair{h, h + 1}, std::pair{24 + h, 25 + h}, std::pair{48 + h, 49 + h},
                                 std::pair{h, 24 + h}, std::pair{24 + h, 48 + h}})
        if (conLinea(a, b)) {
          const vtkIdType ids[2] = {a, b};
          RejillaTrayectoriaSolar->InsertNextCell(VTK_LINE, 2, ids);
        }
    }
    MapperTrayectoriaSolar->SetInputData(RejillaTrayectoriaSolar);
    ActorTrayectoriaSolar->SetMapper(MapperTrayectoriaSolar);
    ActorTrayectoriaSolar->GetProperty()->SetColor(0.0, 0.0, 1.0);
    TrayectoriaSolarCreada = true;
    // Stays 0 until the markers exist, so the loop in EligePosicionSolar does nothing before then.
    NumeroSoles = static_cast<int>(ActoresSol.size());
  }
  vtkRenderer* r = VentanaVisualizacion->GetRenderer();
  if (!TrayectoriaSolarVisible) {
    for (int i = 0; i < NumeroSoles; ++i) r->AddActor(ActoresSol[size_t(i)]);
    TrayectoriaSolarVisible = true;
  } else {
    r->RemoveActor(ActorTrayectoriaSolar);
    for (vtkActor* a : ActoresSol) {
      r->RemoveActor(a);
      // Dimmed while hidden, so a marker picked earlier does not come back yellow at the next
      // showing.
      apagado(a);
    }
    TrayectoriaSolarVisible = false;
    Escena->RestauraColores();
  }
  ToolButton1->setChecked(TrayectoriaSolarVisible);
  RenderizaVista3D();
}

void TFormVisualizacion3D::EligePosicionSolar(int x, int y) {
  CursorEspera(true);
  vtkRenderer* r = VentanaVisualizacion->GetRenderer();
  // The picker's actor list holds what lies along the line of sight, not just the nearest actor,
  // so a marker behind the building can still be picked. If several are hit, the first in
  // ActoresSol order wins.
  Escena->Selector->Pick(x, y, 0, r);
  vtkActorCollection* tocados = Escena->Selector->GetActors();
  Rayo sol = rayoPorDefecto();
  const float anchura = EspacioTrabajo::DameInstancia().DameAnchura();
  bool elegido = false;
  for (int i = 0; i < NumeroSoles; ++i) {
    if (!tocados->IsItemPresent(ActoresSol[size_t(i)])) continue;
    const double* c = EsferasSol[size_t(i)]->GetCenter();
    // The ray's direction is recovered from the marker's centre. With a width of 100, f is -70 and
    // a marker at (0, 0, 70) gives (0, 0, -1), a ray straight down: the minus sign turns it from
    // the sun towards the origin.
    const double f = -0.7 * anchura;
    // A marker at the origin (or a plane without width) gives no sun.
    if (f == 0.0) break;
    const double d[3] = {c[0] / f, c[1] / f, c[2] / f};
    // This compares the squared length, so a direction shorter than about 0.45 is refused: (0, 0,
    // -0.4) gives 0.16. Leaving the loop here counts as picking nothing.
    if (d[0] * d[0] + d[1] * d[1] + d[2] * d[2] < 0.2) break;
    sol.direccion = {float(d[0]), float(d[1]), float(d[2])};
    Escena->RestauraColores();
    Escena->DibujaSombras(sol);
    // All markers are dimmed first, so the one lit next is the single bright one.
    for (vtkActor* a : ActoresSol) apagado(a);
    ActoresSol[size_t(i)]->GetProperty()->SetColor(1.0, 1.0, 0.0);
    ActoresSol[size_t(i)]->GetProperty()->SetOpacity(1.0);
    CursorEspera(false);
    elegido = true;
    break;
  }
  // A miss or a refused direction clears the previous choice: no marker stays lit and the shadow
  // actor leaves the renderer.
  if (!elegido) {
    for (vtkActor* a : ActoresSol) apagado(a);
    Escena->RestauraColores();
    r->RemoveActor(Escena->ActorSombras);
    Escena->SombrasPendientes = true;
  }
  // The marker's new colour and the shadows' removal show at once.
  RenderizaVista3D();
}

// Can be called repeatedly: the vectors are emptied and the pointers nulled, and with both flags
// false a later click builds the markers again from the file. Without a view, the objects are
// released but not removed from a renderer.
void TFormVisualizacion3D::LiberaSol() {
  vtkRenderer* r = VentanaVisualizacion ? VentanaVisualizacion->GetRenderer() : nullptr;
  for (vtkActor* a : ActoresSol) {
    if (r) r->RemoveActor(a);
    a->Delete();
  }
  // VTK objects are reference counted, so the order of these deletes does not matter; an actor or
  // mapper still in use keeps what it needs.
  for (vtkPolyDataMapper* m : MappersSol) m->Delete();
  for (vtkSphereSource* s : EsferasSol) s->Delete();
  ActoresSol.clear();
  MappersSol.clear();
  EsferasSol.clear();
  NumeroSoles = 0;
  // The four course objects are created together, so testing the actor answers for all of them.
  if (ActorTrayectoriaSolar) {
    if (r) r->RemoveActor(ActorTrayectoriaSolar);
    ActorTrayectoriaSolar->Delete();
    MapperTrayectoriaSolar->Delete();
    RejillaTrayectoriaSolar->Delete();
    PuntosTrayectoriaSolar->Delete();
  }
  ActorTrayectoriaSolar = nullptr;
  MapperTrayectoriaSolar = nullptr;
  RejillaTrayectoriaSolar = nullptr;
  PuntosTrayectoriaSolar = nullptr;
  TrayectoriaSolarCreada = TrayectoriaSolarVisible = false;
}
