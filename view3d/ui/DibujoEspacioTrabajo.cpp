/*
 * Builds and refreshes three VTK actors in the renderer of the plane's panel: a coloured
 * rectangle, a black arrow and a black ring. Crea wires points, cells, data sets and mappers
 * together; Actualiza only rewrites the points and the placing, so it relies on Crea having run.
 * The sizes come from the plane, which also stores the angle the arrow is turned by. Crea,
 * Actualiza and Colorea each end by rendering the window.
 */
#include "view3d/ui/DibujoEspacioTrabajo.h"

#include <cmath>
#include <string>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkDiskSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "core/ConfiguracionRegional.h"
#include "core/ui/BCBvtkRenderWindow.h"

namespace {

// The rectangle is drawn this much below the level and the arrow this much above, so the two
// surfaces do not compete for the same depth.
constexpr float kDesfase = 0.01f;
// Both radii are shares of the arrow's length l, so the ring scales with the arrow, whose tip at
// 1.0 l reaches past it.
constexpr double kRadioInterior = 0.8;
constexpr double kRadioExterior = 0.84;
constexpr int kDivisiones = 80;

// The plane's three surface settings map to the ambient, diffuse and specular shares.
void superficie(vtkActor* a, double ambiente, double difuso, double especular) {
  vtkProperty* p = a->GetProperty();
  p->SetAmbient(ambiente);
  p->SetDiffuse(difuso);
  p->SetSpecular(especular);
}

void negro(vtkActor* a) {
  a->GetProperty()->SetColor(0, 0, 0);
  a->GetProperty()->SetAmbient(1.0);
}

}  // namespace

DibujoEspacioTrabajo::DibujoEspacioTrabajo()
    : Plano(vtkActor::New()),
      PuntosPlano(vtkPoints::New()),
      CeldasPlano(vtkCellArray::New()),
      MapeadorPlano(vtkPolyDataMapper::New()),
      DatosPlano(vtkPolyData::New()),
      Flecha(vtkActor::New()),
      PuntosFlecha(vtkPoints::New()),
      CeldasFlecha(vtkCellArray::New()),
      MapeadorFlecha(vtkPolyDataMapper::New()),
      DatosFlecha(vtkPolyData::New()),
      Disco(vtkDiskSource::New()),
      MapeadorAnillo(vtkPolyDataMapper::New()),
      Anillo(vtkActor::New()) {}

DibujoEspacioTrabajo::~DibujoEspacioTrabajo() {
  // Delete gives back only the reference taken by New in the constructor. An actor that a renderer
  // still holds lives on until the renderer lets it go.
  for (vtkObjectBase* o : std::initializer_list<vtkObjectBase*>{
           Anillo, MapeadorAnillo, Disco, DatosFlecha, MapeadorFlecha, CeldasFlecha, PuntosFlecha, Flecha, DatosPlano,
           MapeadorPlano, CeldasPlano, PuntosPlano, Plano})
    o->Delete();
}

void DibujoEspacioTrabajo::PuntosRectangulo(const EspacioTrabajo& e, float nivel) {
  const double w = e.DameAnchura() / 2.0, h = e.DameAltura() / 2.0, z = nivel - kDesfase;
  // Fixing the size at four makes a repeated call overwrite the corners instead of appending more.
  PuntosPlano->SetNumberOfPoints(4);
  PuntosPlano->SetPoint(0, -w, -h, z);
  PuntosPlano->SetPoint(1, w, -h, z);
  PuntosPlano->SetPoint(2, w, h, z);
  PuntosPlano->SetPoint(3, -w, h, z);
  // SetPoint does not raise the modification time; without this call VTK could go on drawing the
  // old corners.
  PuntosPlano->Modified();
}

void DibujoEspacioTrabajo::PuntosDeFlecha(const EspacioTrabajo& e, float nivel) {
  // For a height of 10, l is 0.5: the tip is at (0, 0.5), the barbs at about (-0.25, -0.43) and
  // (0.25, -0.43), the notch at (0, -0.25). The points lie around the origin so that the actor
  // turns about its own centre before it is moved to the corner.
  const double l = kTamano * e.DameAltura() / 2.0, z = nivel + kDesfase;
  const double sa = std::sin(double(kSemiangulo)), ca = std::cos(double(kSemiangulo));
  PuntosFlecha->SetNumberOfPoints(4);
  PuntosFlecha->SetPoint(0, 0, l, z);
  PuntosFlecha->SetPoint(1, -sa * l, -ca * l, z);
  PuntosFlecha->SetPoint(2, 0, -l / 2.0, z);
  PuntosFlecha->SetPoint(3, sa * l, -ca * l, z);
  PuntosFlecha->Modified();
}

void DibujoEspacioTrabajo::FormaAnillo(const EspacioTrabajo& e) {
  const double l = kTamano * e.DameAltura() / 2.0;
  Disco->SetInnerRadius(kRadioInterior * l);
  Disco->SetOuterRadius(kRadioExterior * l);
  Disco->SetRadialResolution(kDivisiones);
  Disco->SetCircumferentialResolution(kDivisiones);
}

void DibujoEspacioTrabajo::ColorRectangulo(const EspacioTrabajo& e, double ambiente, double difuso,
                                           double especular) {
  // The colour value is 0x00BBGGRR.
  const unsigned int c = e.DameColor();
  // The lowest byte is red: 0x00808000 gives red 0, green 128/255 and blue 128/255, a teal.
  Plano->GetProperty()->SetColor((c & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, ((c >> 16) & 0xff) / 255.0);
  superficie(Plano, ambiente, difuso, especular);
}

void DibujoEspacioTrabajo::Crea(EspacioTrabajo& e) {
  BCBvtkRenderWindow* panel = e.DamePanel();
  vtkRenderer* r = panel->GetRenderer();
  // For a plane of 20 by 10 the centre of arrow and ring is (-9, 4.5). With l = 0.5 the tip of an
  // unturned arrow then just touches the upper edge at 5.
  const double esquinaX = -(1.0 - kTamano) * e.DameAnchura() / 2.0;
  const double esquinaY = (1.0 - kTamano) * e.DameAltura() / 2.0;

  PuntosRectangulo(e, e.Z);
  // Emptied first, so that calling Crea again does not pile up a second cell.
  CeldasPlano->Reset();
  const vtkIdType rectangulo[4] = {0, 1, 2, 3};
  CeldasPlano->InsertNextCell(4, rectangulo);
  DatosPlano->SetPoints(PuntosPlano);
  DatosPlano->SetPolys(CeldasPlano);
  MapeadorPlano->SetInputData(DatosPlano);
  Plano->SetMapper(MapeadorPlano);
  ColorRectangulo(e, 1.0, 0.2, 0.8);
  r->AddActor(Plano);

  PuntosDeFlecha(e, e.Z);
  CeldasFlecha->Reset();
  // The same index order serves here: tip, left barb, notch, right barb.
  CeldasFlecha->InsertNextCell(4, rectangulo);
  DatosFlecha->SetPoints(PuntosFlecha);
  DatosFlecha->SetPolys(CeldasFlecha);
  MapeadorFlecha->SetInputData(DatosFlecha);
  Flecha->SetMapper(MapeadorFlecha);
  Flecha->SetPosition(esquinaX, esquinaY, 0);
  negro(Flecha);
  r->AddActor(Flecha);

  FormaAnillo(e);
  MapeadorAnillo->SetInputConnection(Disco->GetOutputPort());
  Anillo->SetMapper(MapeadorAnillo);
  negro(Anillo);
  Anillo->SetPosition(esquinaX, esquinaY, 0);
  r->AddActor(Anillo);

  panel->GetRenderWindow()->Render();
}

void DibujoEspacioTrabajo::Actualiza(EspacioTrabajo& e) {
  BCBvtkRenderWindow* panel = e.DamePanel();
  vtkRenderer* r = panel->GetRenderer();
  float nivel = e.Z;
  float cota = 0;
  // The plane's own Z stays in force when no callback is installed or it answers false; e.Z itself
  // is not changed.
  if (CotaPlanta && CotaPlanta(cota)) nivel = cota;
  const double esquinaX = -(1.0 - kTamano) * e.DameAnchura() / 2.0;
  const double esquinaY = (1.0 - kTamano) * e.DameAltura() / 2.0;

  PuntosRectangulo(e, nivel);
  Plano->GetProperty()->SetAmbient(1.0);
  DatosPlano->Modified();
  Plano->Modified();

  PuntosDeFlecha(e, nivel);
  DatosFlecha->Modified();
  // The arrow's turn is replaced, not added to: the old one is undone first.
  Flecha->RotateZ(-e.anguloFlecha);
  double angulo = 0;
  // A missing callback or a text that does not convert means no turn, whatever the conversion left
  // in the variable.
  if (AnguloProyecto && !ConfiguracionRegional::TextoAReal(AnguloProyecto(), angulo)) angulo = 0;
  Flecha->RotateZ(angulo);
  // Kept for the next call to undo: with 30 stored and 45 asked for, the arrow turns by -30 and
  // then by 45.
  e.anguloFlecha = float(angulo);
  Flecha->SetPosition(esquinaX, esquinaY, 0);
  Flecha->GetProperty()->SetAmbient(1.0);
  Flecha->Modified();
  // Taking the actor out and adding it again moves it to the end of the renderer's list. After the
  // three pairs the order is arrow, ring, rectangle.
  r->RemoveActor(Flecha);
  r->AddActor(Flecha);

  FormaAnillo(e);
  negro(Anillo);
  // The disc source makes its ring at z = 0, so the level goes into the actor's position; the
  // arrow carries it in its points instead.
  Anillo->SetPosition(esquinaX, esquinaY, nivel + kDesfase);
  r->RemoveActor(Anillo);
  r->AddActor(Anillo);

  r->RemoveActor(Plano);
  r->AddActor(Plano);
  panel->GetRenderWindow()->Render();
}

void DibujoEspacioTrabajo::Colorea(EspacioTrabajo& e) {
  // Only colour and surface shares change here; the geometry stays as last set.
  ColorRectangulo(e, 1.0, 0.0, 1.0);
  e.DamePanel()->GetRenderWindow()->Render();
}

void DibujoEspacioTrabajo::AjustaExtension(EspacioTrabajo& e) {
  if (Extension) Extension(e.DameAnchura(), e.DameAltura());
}
