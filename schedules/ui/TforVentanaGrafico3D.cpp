/*
 * Turns a year of hourly values into a VTK scene inside a Qt window. The constructor builds the
 * panel and the legend; Dibuja then removes the previous props, finds the extremes, triangulates
 * one point per hour and adds the frame and labels. Every prop goes through actores, the list the
 * next drawing uses to clear the scene. A click on the plot enlarges it and hides the rest.
 */
#include "schedules/ui/TforVentanaGrafico3D.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkDelaunay2D.h>
#include <vtkFloatArray.h>
#include <vtkFollower.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkVectorText.h>

#include "core/ui/BCBvtkRenderWindow.h"

namespace {
constexpr int kDias = 365, kHoras = 24;

QLineEdit* leyenda(QWidget* padre, const QColor& color, int x, int y) {
  auto* e = new QLineEdit(padre);
  // The field serves as a colour swatch. Being disabled, it is painted from the palette's Disabled
  // group, so the colour has to be set there too.
  e->setEnabled(false);
  e->setGeometry(x, y, 60, 21);
  QPalette p = e->palette();
  p.setColor(QPalette::Base, color);
  p.setColor(QPalette::Disabled, QPalette::Base, color);
  e->setPalette(p);
  e->setAutoFillBackground(true);
  return e;
}

QLabel* etiqueta(QWidget* padre, const QString& texto, int x, int y) {
  auto* l = new QLabel(texto, padre);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->move(x, y);
  return l;
}
}  // namespace

TforVentanaGrafico3D::TforVentanaGrafico3D(QWidget* propietario) : QWidget(propietario) {
  setWindowTitle(QString::fromUtf8("Gráfico"));
  resize(800, 470);
  auto blanco = [](QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  };
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setGeometry(8, 40, 377, 329);
  blanco(Panel1);
  BCB = new BCBvtkRenderWindow(Panel1);
  BCB->setObjectName("BCB");
  BCB->setGeometry(0, 0, 377, 329);
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  Panel2->setGeometry(416, 40, 377, 329);
  blanco(Panel2);
  Imagen = new QLabel(Panel2);  // no picture is loaded
  Imagen->setGeometry(0, 0, 377, 329);
  lbMax = etiqueta(this, QString::fromUtf8("Máximo"), 8, 380);
  edtMax = leyenda(this, Qt::red, 80, 378);
  lbMinimo = etiqueta(this, QString::fromUtf8("Mínimo"), 160, 380);
  edtMin = leyenda(this, QColor(192, 192, 192), 232, 378);
  // The panel makes its window, renderer and interactor now.
  BCB->GetRenderWindow();
  BCB->GetRenderer();
  BCB->GetInteractor();
  BCB->OnClick = [this] { BCBClick(); };
}

TforVentanaGrafico3D::~TforVentanaGrafico3D() = default;

void TforVentanaGrafico3D::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The parent is the frame that holds this window, so it is the parent that gets maximised; a
  // window without one keeps its size.
  if (parentWidget()) parentWidget()->showMaximized();
}

void TforVentanaGrafico3D::Dibuja(const std::vector<float>& valores) {
  vtkRenderer* r = BCB->GetRenderer();
  // A new plot replaces the last one rather than piling on it.
  for (const auto& a : actores) r->RemoveViewProp(a);
  actores.clear();

  // Hours are stored day after day, so day 1, hour 5 is at index 24 * 1 + 5 = 29. Positions beyond
  // the end of a short vector read as 0.
  auto valor = [&](int d, int h) {
    const size_t i = size_t(kHoras * d + h);
    return i < valores.size() ? valores[i] : 0.0f;
  };
  maximo = 0.0f;
  minimo = 1000.0f;
  for (int d = 0; d < kDias; ++d)
    for (int h = 0; h < kHoras; ++h) {
      maximo = std::max(maximo, valor(d, h));
      minimo = std::min(minimo, valor(d, h));
    }
  // A fifth of the span becomes one unit of height, so the surface rises from 0 to 5 whatever the
  // values. With extremes 0 and 100 the scale is 20, and a value of 50 stands at 2.5.
  escala = (maximo - minimo) * 0.2f;
  // A year of equal values has no span, and the heights below would divide by zero. Scale 1 and
  // base 0 put the flat surface at its own value.
  if (escala == 0.0f) {
    escala = 1.0f;
    minimo = maximo = 0.0f;
  }

  auto escalares = vtkSmartPointer<vtkFloatArray>::New();
  escalares->Allocate(kDias * kHoras, 1000);
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  for (int d = 0; d < kDias; ++d)
    for (int h = 0; h < kHoras; ++h) {
      // The scalar index must equal the id of the point inserted next, because VTK pairs scalars
      // and points by position. Both follow the same day and hour order.
      escalares->InsertValue(kHoras * d + h, valor(d, h));
      puntos->InsertNextPoint(0.1 * d, h, (valor(d, h) - minimo) / escala);
    }
  datos = vtkSmartPointer<vtkPolyData>::New();
  datos->SetPoints(puntos);
  datos->GetPointData()->SetScalars(escalares);

  auto tabla = vtkSmartPointer<vtkLookupTable>::New();
  tabla->SetTableRange(minimo, maximo);
  // Saturation climbs from 0 to 1 while the hue ends at 0, so low values are nearly colourless and
  // the maximum is full red, as in the legend's upper swatch.
  tabla->SetHueRange(1.0, 0.0);
  tabla->SetSaturationRange(0.0, 1.0);
  tabla->SetNumberOfColors(90);
  tabla->Build();

  // The triangulation works on x and y and ignores the height, which suits this grid: each day and
  // hour pair has exactly one point.
  auto delaunay = vtkSmartPointer<vtkDelaunay2D>::New();
  delaunay->SetInputData(datos);
  delaunay->SetTolerance(0.001);
  auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapper->SetInputConnection(delaunay->GetOutputPort());
  mapper->SetLookupTable(tabla);
  mapper->SetScalarRange(minimo, maximo);
  superficie = vtkSmartPointer<vtkActor>::New();
  superficie->SetMapper(mapper);
  superficie->GetProperty()->SetInterpolationToPhong();
  superficie->GetProperty()->SetColor(0, 1, 0);
  actores.push_back(superficie);

  auto marcoPuntos = vtkSmartPointer<vtkPoints>::New();
  // The frame uses the surface's units: 365 days at 0.1 each reach x = 36.5, and the last hour is
  // y = 23. The ends at 38.5 and -2 stick out to carry the hour and month labels.
  for (const auto& p : {std::array<double, 3>{0, 0, 0}, {38.5, 0, 0}, {0, -2, 0}, {36.5, -2, 0}, {38.5, 23, 0},
                        {36.5, 23, 0}})
    marcoPuntos->InsertNextPoint(p.data());
  auto lineas = vtkSmartPointer<vtkCellArray>::New();
  // The pairs are positions in the point list above, so {5, 3} joins (36.5, 23) to (36.5, -2).
  // Reordering the points would change the frame.
  for (const auto& [a, b] : {std::pair<vtkIdType, vtkIdType>{0, 1}, {0, 2}, {5, 3}, {5, 4}}) {
    const vtkIdType ids[2] = {a, b};
    lineas->InsertNextCell(2, ids);
  }
  auto marco = vtkSmartPointer<vtkPolyData>::New();
  marco->SetPoints(marcoPuntos);
  marco->SetLines(lineas);
  auto mapperMarco = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapperMarco->SetInputData(marco);
  mapperMarco->ScalarVisibilityOff();
  auto actorMarco = vtkSmartPointer<vtkActor>::New();
  actorMarco->SetMapper(mapperMarco);
  actorMarco->GetProperty()->SetColor(0, 0, 0);
  actores.push_back(actorMarco);

  for (const auto& [texto, x, y] : {std::tuple<const char*, double, double>{"Ene", -1, -2.5}, {"Dic", 36, -2.5},
                                    {"1", 38.5, 0}, {"24", 38.5, 23}}) {
    auto fuente = vtkSmartPointer<vtkVectorText>::New();
    fuente->SetText(texto);
    auto m = vtkSmartPointer<vtkPolyDataMapper>::New();
    m->SetInputConnection(fuente->GetOutputPort());
    auto f = vtkSmartPointer<vtkFollower>::New();
    f->SetMapper(m);
    f->SetScale(1.5, 1.5, 1.5);
    f->SetPosition(x, y, 0);
    // The text has no geometry until the source has run, so it is updated before its centre is
    // read. That centre becomes the origin about which the follower turns.
    fuente->Update();
    double c[3];
    fuente->GetOutput()->GetCenter(c);
    f->SetOrigin(c);
    f->GetProperty()->SetColor(0, 0, 0);
    f->GetProperty()->SetAmbient(1.0);
    f->GetProperty()->SetSpecular(1.0);
    // A follower faces the camera it is given. It must be the renderer's active one, or the labels
    // would not turn with the view.
    f->SetCamera(r->GetActiveCamera());
    actores.push_back(f);
  }
  for (const auto& a : actores) r->AddViewProp(a);
  // The camera is fitted after all props are in, so that the frame and labels count towards the
  // visible bounds; the zoom then enlarges the fitted view slightly.
  r->ResetCamera();
  r->GetActiveCamera()->Zoom(1.1);
  BCB->GetRenderWindow()->Render();
}

void TforVentanaGrafico3D::BCBClick() {
  // The panel grows along with the plot because a child widget is clipped to its parent.
  Panel1->resize(785, 450);
  BCB->resize(785, 450);
  BCB->GetRenderWindow()->Render();
  for (QWidget* w : std::initializer_list<QWidget*>{Panel2, edtMax, edtMin, lbMax, lbMinimo}) w->hide();
}
