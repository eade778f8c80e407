/*
 * Runs the dialog of one roof element: it fills the form from the element, applies the window
 * commands and draws the preview. Each window command works on the grid row first, then on the
 * window object, and finally redraws the window actors. Changes reach the model at once; the
 * Temporal and Modificada marks let Cancela undo additions and changes, and Aceptar clears them.
 * The constructor saves a copy of each window before any editing, because Cancela restores from
 * it. numeroHuecos_ has to stay in step with the filled grid rows below the header.
 */
#include "model/ui/vistas/VistaMuroCubierta.h"

#include <cmath>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTableWidget>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTriangleFilter.h>

#include "core/ConfiguracionRegional.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "model/Coordenadas.h"
#include "model/MuroCubierta.h"
#include "model/Ventana.h"
#include "model/ui/vistas/TforVentanaMuroCubierta.h"
#include "model/ui/vistas/UtilVistas.h"
#include "model/CerramientosDelMuro.h"

namespace {

// One editor shared by all the dialogs, created at first use, so it can be installed before any of
// them exists.
VistaMuroCubierta::EditorVentana& editorVentana() {
  static VistaMuroCubierta::EditorVentana editor;
  return editor;
}

// A plane outline as a filled surface and as a wireframe of its own colour.
void anadeContorno(const Coordenadas* c, const double relleno[3], const double lineas[3],
                   std::vector<vtkSmartPointer<vtkActor>>& actores) {
  // Null or fewer than three points adds no actor, so callers can pass optional outlines
  // unchecked.
  if (!c || c->DameNumeroPuntos() < 3) return;
  const int n = c->DameNumeroPuntos();
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  auto celdas = vtkSmartPointer<vtkCellArray>::New();
  // The cell is announced with its n points, so exactly n InsertCellPoint calls must follow.
  celdas->InsertNextCell(n);
  for (int i = 0; i < n; ++i) {
    float x, y, z;
    c->DamePunto(i, x, y, z);
    puntos->InsertNextPoint(x, y, z);
    celdas->InsertCellPoint(i);
  }
  auto datos = vtkSmartPointer<vtkPolyData>::New();
  datos->SetPoints(puntos);
  datos->SetPolys(celdas);
  // Only the surface goes through the triangle filter, which copes with concave outlines. The
  // wireframe takes the raw polygon; fed with the triangles it would also show their inner
  // diagonals.
  auto triangulos = vtkSmartPointer<vtkTriangleFilter>::New();
  triangulos->SetInputData(datos);
  auto mapeador = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapeador->SetInputConnection(triangulos->GetOutputPort());
  auto superficie = vtkSmartPointer<vtkActor>::New();
  superficie->SetMapper(mapeador);
  superficie->GetProperty()->SetColor(relleno[0], relleno[1], relleno[2]);
  auto mapeadorLineas = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapeadorLineas->SetInputData(datos);
  auto contorno = vtkSmartPointer<vtkActor>::New();
  contorno->SetMapper(mapeadorLineas);
  contorno->GetProperty()->SetColor(lineas[0], lineas[1], lineas[2]);
  contorno->GetProperty()->SetRepresentationToWireframe();
  actores.push_back(superficie);
  actores.push_back(contorno);
}

constexpr double kColorCubierta[3] = {0.8, 0.4, 0.4};
constexpr double kColorLineas[3] = {1.0, 0.0, 0.0};
constexpr double kColorHueco[3] = {0.6, 0.8, 1.0};
constexpr double kColorProteccion[3] = {0.5, 0.5, 0.5};
constexpr double kNegro[3] = {0.0, 0.0, 0.0};

// A QTableWidget cell has no item until one is set, so it is created on first use; the grid then
// owns it.
QTableWidgetItem* celda(QTableWidget* g, int f, int c) {
  QTableWidgetItem* i = g->item(f, c);
  if (!i) {
    i = new QTableWidgetItem;
    g->setItem(f, c, i);
  }
  return i;
}

// Reading creates no item: a cell that was not filled yet gives an empty text.
std::string textoCelda(QTableWidget* g, int f, int c) {
  const QTableWidgetItem* i = g->item(f, c);
  return i ? vistas::AModelo(i->text()) : std::string();
}

}  // namespace

void VistaMuroCubierta::PonEditorVentana(EditorVentana editor) { editorVentana() = std::move(editor); }

VistaMuroCubierta::VistaMuroCubierta(MuroCubierta* cubierta, QWidget* propietario)
    : cubierta_(cubierta), cerramientos_(bdCerramientos::DameLista(3)), idioma_(nullptr) {
  cubierta_->PonMarca(reinterpret_cast<std::intptr_t>(this));
  numeroHuecos_ = cubierta_->NumeroHijos();
  ListaCadenas nombres;
  cubierta_->DameLista("Ventanas", nombres);
  // The copies must be taken before the user can change anything, since RestauraCopia in Cancela
  // depends on them.
  for (const std::string& n : nombres)
    if (auto* v = dynamic_cast<Ventana*>(cubierta_->BuscaPorNombre(n))) v->GuardaCopia();
  formulario_ = std::make_unique<TforVentanaMuroCubierta>(propietario, this);
  idioma_ = Idioma::DameInstancia();
}

VistaMuroCubierta::~VistaMuroCubierta() = default;

// The form is filled before exec(), which blocks until the dialog closes.
void VistaMuroCubierta::Mostrar() {
  CargaDatos();
  formulario_->exec();
}

// Maps a grid row to its window through the element's list of names, read again on each call so
// that additions and deletions count. Row 1 is name 0; the header row and rows past the end give
// null.
Ventana* VistaMuroCubierta::HuecoDeLista(int fila) {
  ListaCadenas nombres;
  cubierta_->DameLista("Ventanas", nombres);
  if (fila < 1 || fila > static_cast<int>(nombres.size())) return nullptr;
  return dynamic_cast<Ventana*>(cubierta_->BuscaPorNombre(nombres[static_cast<size_t>(fila - 1)]));
}

void VistaMuroCubierta::CargaDatos() {
  auto& f = *formulario_;
  std::string valor;
  int color = estadovalor::kPorDefecto;
  cubierta_->DamePropiedad("Construcción", valor);
  cubierta_->DameColor("Construcción", color);
  vistas::LlenaSelector(f.cbCerramiento, cerramientosdelmuro::Nombres(cerramientos_, *cubierta_), valor, color);
  // Cleared between reads, so that a property that writes nothing shows blank and not the previous
  // text.
  valor.clear();
  cubierta_->DamePropiedad("TipoParamento", valor);
  cubierta_->DameColor("TipoParamento", color);
  vistas::LlenaSelector(f.cbTipoParamento, {"ADIABATICO", "ESTANDAR", "MEDIANERA"}, valor, color);
  valor.clear();
  cubierta_->DamePropiedad("Inclinación", valor);
  f.edtInclinacion->setText(vistas::DeModelo(valor));

  f.cbHuecos->clear();
  for (const std::string& n : vistas::NombresDe(bdHuecos::DameLista(3))) f.cbHuecos->addItem(vistas::DeModelo(n));
  f.cbHuecos->setCurrentIndex(f.cbHuecos->count() > 0 ? 0 : -1);

  QTableWidget* g = f.sgHuecos;
  // One more row than windows, for the header: 3 windows need 4 rows. The grid only grows here.
  if (g->rowCount() < numeroHuecos_ + 1) g->setRowCount(numeroHuecos_ + 1);
  auto t = [](const std::string& s) { return QString::fromStdString(s); };
  celda(g, 0, 0)->setText(QString());
  celda(g, 0, 1)->setText(t(idioma_->TraduceParedExterior("Hueco")));
  celda(g, 0, 2)->setText(QStringLiteral("X (m)"));
  celda(g, 0, 3)->setText(QStringLiteral("Y (m)"));
  celda(g, 0, 4)->setText(t(idioma_->TraduceParedExterior("Alto")));
  celda(g, 0, 5)->setText(t(idioma_->TraduceParedExterior("Ancho")));
  celda(g, 0, 6)->setText(QStringLiteral("Retranqueo"));
  CentraCabecera();

  // The key at position c belongs to grid column c + 1, column 0 being the row number.
  // PasaFilaAHueco repeats this order when writing back, so both tables must change together.
  static const char* const kClaves[6] = {"Hueco", "X", "Y", "Altura", "Anchura", "Retranqueo"};
  for (int r = 1; r <= numeroHuecos_; ++r) {
    Ventana* v = HuecoDeLista(r);
    if (!v) break;
    celda(g, r, 0)->setText(QString::number(r));
    for (int c = 0; c < 6; ++c) {
      std::string s;
      v->DamePropiedad(kClaves[c], s);
      celda(g, r, c + 1)->setText(vistas::DeModelo(s));
    }
    AlineaFila(r);
  }
  Configura();
}

void VistaMuroCubierta::Configura() {
  auto& f = *formulario_;
  std::string nombre;
  cubierta_->DamePropiedad("Nombre", nombre);
  // Any element with "Techo" somewhere in its name gets no window controls.
  const bool techo = nombre.find("Techo") != std::string::npos;
  for (QWidget* w : std::initializer_list<QWidget*>{f.sgHuecos, f.cbHuecos, f.edX, f.edY, f.edAlto, f.edAncho,
                                                    f.btnHueco, f.btnAnadir, f.btnCambiar, f.btnEliminar})
    w->setVisible(!techo);
  if (!techo) f.lbHuecos->setText(QString::fromStdString(idioma_->TraduceParedExterior("Huecos")));
  if (Version::DameInstancia()->DameVersion() == Version::CapacidadesAdicionales) f.btnAceptar->hide();
}

void VistaMuroCubierta::AlineaFila(int fila) {
  QTableWidget* g = formulario_->sgHuecos;
  for (int c = 0; c < 7; ++c)
    celda(g, fila, c)->setTextAlignment(int(c == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

void VistaMuroCubierta::CentraCabecera() {
  for (int c = 0; c < 7; ++c) celda(formulario_->sgHuecos, 0, c)->setTextAlignment(Qt::AlignCenter);
}

// Copies a grid row into the edits, ready for CambiaHueco. A row whose type is empty or not in the
// selector clears the selection and the edits, so no values of an earlier row remain.
void VistaMuroCubierta::SeleccionaFila(int fila) {
  auto& f = *formulario_;
  if (fila < 0) return;
  const QString tipo = vistas::DeModelo(textoCelda(f.sgHuecos, fila, 1));
  const int indice = tipo.isEmpty() ? -1 : f.cbHuecos->findText(tipo);
  QLineEdit* edits[5] = {f.edX, f.edY, f.edAlto, f.edAncho, f.edRetran};
  if (indice >= 0) {
    f.cbHuecos->setCurrentIndex(indice);
    for (int c = 0; c < 5; ++c) edits[c]->setText(vistas::DeModelo(textoCelda(f.sgHuecos, fila, c + 2)));
  } else {
    f.cbHuecos->setCurrentIndex(-1);
    for (QLineEdit* e : edits) e->clear();
  }
}

// Brings the edits into the grid, which is the source PasaFilaAHueco reads. The window therefore
// receives the converted and formatted number and not the text typed.
void VistaMuroCubierta::EscribeFila(int fila) {
  auto& f = *formulario_;
  QTableWidget* g = f.sgHuecos;
  for (int c = 0; c < 7; ++c) celda(g, fila, c)->setText(QString());
  celda(g, fila, 0)->setText(QString::number(fila));
  celda(g, fila, 1)->setText(f.cbHuecos->currentText());
  // Parsed on a scratch object, which shows the value helper's messages.
  ObjetoBase aux("aux");
  struct Campo {
    QLineEdit* edit;
    // Positions may be negative, from -999 to 999; height, width and setback start at 0.
    float minimo, maximo;
  } campos[5] = {{f.edX, -999, 999}, {f.edY, -999, 999}, {f.edAlto, 0, 999}, {f.edAncho, 0, 999}, {f.edRetran, 0, 999}};
  for (int c = 0; c < 5; ++c) {
    const float v = aux.ConvierteReal(vistas::AModelo(campos[c].edit->text()), campos[c].minimo, campos[c].maximo, 0.0f);
    celda(g, fila, c + 2)->setText(
        QString::fromStdString(ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), 2)));
  }
  AlineaFila(fila);
}

// Must follow EscribeFila, since it takes the cells and not the edits.
void VistaMuroCubierta::PasaFilaAHueco(int fila, Ventana& hueco) {
  static const char* const kClaves[6] = {"Hueco", "X", "Y", "Altura", "Anchura", "Retranqueo"};
  for (int c = 0; c < 6; ++c) hueco.PonPropiedad(kClaves[c], textoCelda(formulario_->sgHuecos, fila, c + 1));
}

// The old actors have to go first, because MuestraHuecosEnVista only appends and would draw the
// windows twice.
void VistaMuroCubierta::RefrescaHuecos() {
  QuitaHuecosDeVista(formulario_->VentanaRep);
  MuestraHuecosEnVista(formulario_->VentanaRep);
}

void VistaMuroCubierta::AnadeHueco() {
  auto& f = *formulario_;
  if (f.cbHuecos->currentText().isEmpty() || numeroHuecos_ >= kMaximoHuecos) return;
  // Counted before writing, because the new count is also the number of the new row: with 2
  // windows the third goes to row 3.
  ++numeroHuecos_;
  // One header row above the windows: the 50th window gets a row of its own.
  if (f.sgHuecos->rowCount() < numeroHuecos_ + 1) f.sgHuecos->setRowCount(numeroHuecos_ + 1);
  EscribeFila(numeroHuecos_);
  std::string nombre;
  cubierta_->DamePropiedad("Nombre", nombre);
  // Built from the number just written in column 0: an element "C1" with 2 windows asks for
  // "C1_V3". The lookup below uses the name CreaHijoVentana returns, which replaces the requested
  // one.
  nombre += "_V" + textoCelda(f.sgHuecos, numeroHuecos_, 0);
  nombre = cubierta_->CreaHijoVentana(nombre, 1, Ventana::kTipo);
  auto* hueco = dynamic_cast<Ventana*>(cubierta_->BuscaPorNombre(nombre));
  if (!hueco) {
    // Without a window the count goes back, so it does not include one that was not created.
    --numeroHuecos_;
    return;
  }
  // This mark is what makes Cancela delete the window.
  hueco->Temporal = true;
  PasaFilaAHueco(numeroHuecos_, *hueco);
  CentraCabecera();
  hueco->CalculaGeometria();
  RefrescaHuecos();
}

void VistaMuroCubierta::CambiaHueco(int fila) {
  auto& f = *formulario_;
  if (f.cbHuecos->currentText().isEmpty() || fila < 1 || fila > numeroHuecos_) return;
  EscribeFila(fila);
  Ventana* hueco = HuecoDeLista(fila);
  if (!hueco) return;
  PasaFilaAHueco(fila, *hueco);
  // Makes Cancela restore the saved copy. A window added in this session can carry both marks;
  // there Temporal is tested first and the window is deleted.
  hueco->Modificada = true;
  hueco->CalculaGeometria();
  CentraCabecera();
  RefrescaHuecos();
}

void VistaMuroCubierta::EliminaHueco(int fila) {
  if (fila < 1 || fila > kMaximoHuecos || fila > numeroHuecos_) return;
  Ventana* hueco = HuecoDeLista(fila);
  if (!hueco) return;
  // The actors leave the view and the window leaves its parent before it is destroyed, so neither
  // keeps something of a deleted object.
  QuitaHuecosDeVista(formulario_->VentanaRep);
  hueco->Borra3D();
  cubierta_->QuitaHijo(hueco);
  delete hueco;  // nobody else owns it
  QTableWidget* g = formulario_->sgHuecos;
  // Later rows move up one and are renumbered, keeping row r matched to the r-th window. Deleting
  // 2 of 4 copies rows 3 and 4 into 2 and 3, blanks row 4 and leaves a count of 3.
  for (int r = fila; r < numeroHuecos_; ++r) {
    celda(g, r, 0)->setText(QString::number(r));
    for (int c = 1; c < 7; ++c) celda(g, r, c)->setText(celda(g, r + 1, c)->text());
    AlineaFila(r);
  }
  for (int c = 0; c < 7; ++c) celda(g, numeroHuecos_, c)->setText(QString());
  --numeroHuecos_;
  MuestraHuecosEnVista(formulario_->VentanaRep);
}

void VistaMuroCubierta::MuestraProtecciones(int fila) {
  if (fila < 1 || fila > cubierta_->NumeroHijos()) return;
  auto* hueco = dynamic_cast<Ventana*>(cubierta_->DameHijo(fila - 1));
  if (hueco && editorVentana()) editorVentana()(*hueco);
}

bool VistaMuroCubierta::Aceptar() {
  // Reset first, so that the value returned at the end reflects this acceptance and not an earlier
  // one.
  cubierta_->conErrores = false;
  cubierta_->PonPropiedad("Construcción", vistas::AModelo(formulario_->cbCerramiento->currentText()));
  ListaCadenas nombres;
  cubierta_->DameLista("Ventanas", nombres);
  for (int r = 0; r < numeroHuecos_; ++r) {
    Ventana* v = r < static_cast<int>(nombres.size())
                     ? dynamic_cast<Ventana*>(cubierta_->BuscaPorNombre(nombres[static_cast<size_t>(r)]))
                     : nullptr;
    // A counted row without its window is reported as an error, and "Modificado" is then not set.
    if (!v) return true;
    // Once both marks are cleared, a later Cancela leaves this window as it is.
    v->Temporal = false;
    v->Modificada = false;
  }
  cubierta_->PonPropiedad("Modificado", true);
  return cubierta_->conErrores;
}

void VistaMuroCubierta::Cancela() {
  for (int i = 0; i < cubierta_->NumeroHijos();) {
    auto* v = dynamic_cast<Ventana*>(cubierta_->DameHijo(i));
    if (v && v->Temporal) {
      v->Borra3D();
      cubierta_->QuitaHijo(v);
      delete v;
      --numeroHuecos_;
      // The index stays, because the next child has moved into the removed one's place; advancing
      // would skip it.
      continue;
    }
    if (v && v->Modificada) {
      // The geometry is computed again after the restore, since it has to follow the restored
      // values.
      v->RestauraCopia();
      v->CalculaGeometria();
      v->Modificada = false;
    }
    ++i;
  }
}

// ---------------------------------------------------------------- preview

void VistaMuroCubierta::MuestraCubiertaEnVista(BCBvtkRenderWindow* panel) {
  // The outline is drawn from the coordinates, so the geometry is computed before they are read.
  cubierta_->CalculaGeometria();
  vtkRenderer* r = panel->GetRenderer();
  // The actors of the previous call are replaced, which lets the method be called repeatedly
  // without piling up surfaces.
  for (auto& a : actoresCubierta_) r->RemoveActor(a);
  actoresCubierta_.clear();
  anadeContorno(cubierta_->DameCoordenadas(), kColorCubierta, kColorLineas, actoresCubierta_);
  for (auto& a : actoresCubierta_) r->AddActor(a);
  panel->GetRenderWindow()->Render();
  EncuadraCamara(panel);
}

void VistaMuroCubierta::MuestraHuecosEnVista(BCBvtkRenderWindow* panel) {
  vtkRenderer* r = panel->GetRenderer();
  for (int i = 0; i < cubierta_->NumeroHijos(); ++i) {
    auto* v = dynamic_cast<Ventana*>(cubierta_->DameHijo(i));
    if (!v) continue;
    v->CalculaGeometria();
    // Remembers where this window's actors begin, so the loop below adds only those and not the
    // ones of earlier windows. A window gives up to eight: a surface and a wireframe for itself
    // and for each of three protections.
    const size_t antes = actoresHuecos_.size();
    anadeContorno(v->coordenadas.get(), kColorHueco, kNegro, actoresHuecos_);
    for (const auto* d : {v->coordenadasToldo.get(), v->coordenadasRFin.get(), v->coordenadasLFin.get()})
      anadeContorno(d, kColorProteccion, kNegro, actoresHuecos_);
    for (size_t k = antes; k < actoresHuecos_.size(); ++k) r->AddActor(actoresHuecos_[k]);
  }
  panel->GetRenderWindow()->Render();
}

// Does not render: the picture changes at the next Render, which MuestraHuecosEnVista does when
// called afterwards.
void VistaMuroCubierta::QuitaHuecosDeVista(BCBvtkRenderWindow* panel) {
  vtkRenderer* r = panel->GetRenderer();
  for (auto& a : actoresHuecos_) r->RemoveActor(a);
  actoresHuecos_.clear();
}

// Looks at the roof along the normal of its plane, so that it is seen face on. For the rectangle
// (0,0,0), (4,0,0), (4,3,0), (0,3,0) the cross product is (0,0,12), its unit normal (0,0,1) and
// the centre (2,1.5,0), which puts the camera first at (2,1.5,2).
void VistaMuroCubierta::EncuadraCamara(BCBvtkRenderWindow* panel) {
  const Coordenadas* c = cubierta_->DameCoordenadas();
  const int n = c ? c->DameNumeroPuntos() : 0;
  if (n < 3) return;
  struct V {
    float x, y, z;
  };
  auto punto = [&](int i) {
    V p;
    c->DamePunto(i, p.x, p.y, p.z);
    return p;
  };
  auto resta = [](V a, V b) { return V{a.x - b.x, a.y - b.y, a.z - b.z}; };
  auto largo = [](V a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); };
  auto cruz = [](V a, V b) { return V{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
  V centro{0, 0, 0};
  for (int i = 0; i < n; ++i) {
    const V p = punto(i);
    centro.x += p.x;
    centro.y += p.y;
    centro.z += p.z;
  }
  centro = V{centro.x / float(n), centro.y / float(n), centro.z / float(n)};
  const V p0 = punto(0);
  const V a = resta(punto(1), p0);
  // Coincident vertices give no direction to work with, and the camera stays as it was.
  if (largo(a) == 0.0f) return;
  V b = resta(punto(2), p0);
  if (largo(b) == 0.0f) return;
  V normal = cruz(a, b);
  // With the first three vertices in line, the last one replaces the third. For (0,0,0), (1,0,0),
  // (2,0,0), (2,2,0), (0,2,0) the first product is zero and the second is (0,0,2).
  if (largo(normal) <= 0.000001f && n >= 5) {
    b = resta(punto(n - 1), p0);
    if (largo(b) == 0.0f) return;
    normal = cruz(a, b);
  }
  // Three collinear first vertices of a short outline give no plane: the camera is only
  // fitted to the roof as it looks now.
  const float l = largo(normal);
  vtkRenderer* r = panel->GetRenderer();
  vtkCamera* camara = r->GetActiveCamera();
  if (l <= 0.000001f) {
    r->ResetCamera();
    return;
  }
  normal = V{normal.x / l, normal.y / l, normal.z / l};
  camara->SetFocalPoint(centro.x, centro.y, centro.z);
  camara->SetPosition(centro.x + 2 * normal.x, centro.y + 2 * normal.y, centro.z + 2 * normal.z);
  // For a horizontal roof the view runs along Z, and an up vector parallel to it would leave the
  // camera's rotation undefined; Y is used instead.
  if (std::fabs(normal.z) > 0.99999f) camara->SetViewUp(0, 1, 0);
  else camara->SetViewUp(0, 0, 1);
  // Setting the angle again discards earlier zooms, which VTK applies by dividing this angle in a
  // perspective view.
  camara->SetViewAngle(45);
  // ResetCamera keeps the viewing direction and moves the camera until the visible actors fit, so
  // the distance of 2 above only sets the side. The zoom comes after it, because the fit is
  // computed from the view angle.
  r->ResetCamera();
  camara->Zoom(1.4);
}

// A factor above 1 enlarges. Repeated calls multiply until EncuadraCamara sets the angle again.
void VistaMuroCubierta::Zoom(BCBvtkRenderWindow* panel, double factor) {
  panel->GetRenderer()->GetActiveCamera()->Zoom(factor);
  panel->GetRenderWindow()->Render();
}
