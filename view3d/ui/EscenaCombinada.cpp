/*
 * Merges the visible actors of one renderer into a few groups that share a look, each a single
 * data set with a colour per cell. The start of a frame calls Refresca, which hashes the actors'
 * addresses and modification times and rebuilds the groups only when the result differs from the
 * last one. Meanwhile the source actors decline to draw in that renderer. Until Prepara has
 * supplied a renderer and a list of actors, Refresca does nothing.
 */
#include "view3d/ui/EscenaCombinada.h"

#include <algorithm>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkCallbackCommand.h>
#include <vtkCellData.h>
#include <vtkCommand.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>

// ---------------------------------------------------------------- element actor

vtkStandardNewMacro(ActorNodo);

// The two Has questions come without a viewport, so "nothing to draw" is a true answer only while
// the layer's renderer is the sole consumer. With a second renderer the actor answers as usual,
// and the Render methods tell the two apart by viewport.
bool ActorNodo::SoloCombinado() {
  return Combinado && GetNumberOfConsumers() == 1 && GetConsumer(0) == Combinado;
}

int ActorNodo::RenderOpaqueGeometry(vtkViewport* v) {
  return Combinado && v == Combinado ? 0 : vtkOpenGLActor::RenderOpaqueGeometry(v);
}

int ActorNodo::RenderTranslucentPolygonalGeometry(vtkViewport* v) {
  return Combinado && v == Combinado ? 0 : vtkOpenGLActor::RenderTranslucentPolygonalGeometry(v);
}

vtkTypeBool ActorNodo::HasTranslucentPolygonalGeometry() {
  return SoloCombinado() ? 0 : vtkOpenGLActor::HasTranslucentPolygonalGeometry();
}

vtkTypeBool ActorNodo::HasOpaqueGeometry() { return SoloCombinado() ? 0 : vtkOpenGLActor::HasOpaqueGeometry(); }

// ---------------------------------------------------------------- gathered layer

namespace {

// What makes two actors look alike but for their colour.
struct Aspecto {
  int representacion, interpolacion;
  bool iluminado;
  double ambiente, difusa, especular, potencia, opacidad, punto, linea;
  // Exact comparison of doubles works because the values are copied from properties, not computed.
  // Opacities of 0.5 and 0.5001 make two groups.
  bool operator==(const Aspecto& o) const {
    return representacion == o.representacion && interpolacion == o.interpolacion && iluminado == o.iluminado &&
           ambiente == o.ambiente && difusa == o.difusa && especular == o.especular && potencia == o.potencia &&
           opacidad == o.opacidad && punto == o.punto && linea == o.linea;
  }
};

Aspecto aspectoDe(vtkProperty* p) {
  return {p->GetRepresentation(), p->GetInterpolation(), p->GetLighting(), p->GetAmbient(), p->GetDiffuse(),
          p->GetSpecular(), p->GetSpecularPower(), p->GetOpacity(), p->GetPointSize(), p->GetLineWidth()};
}

// The mixing depends on order: the same actors listed differently give another signature, which
// costs a rebuild but not a wrong picture.
void mezcla(std::uint64_t& h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

}  // namespace

// One look: its actor and the cells gathered for it, kept by kind (VTK numbers a data
// set's cells as vertices, lines, polygons, strips) with one colour each.
struct EscenaCombinada::Grupo {
  Aspecto aspecto;
  vtkSmartPointer<vtkActor> actor = vtkSmartPointer<vtkActor>::New();
  vtkSmartPointer<vtkPolyDataMapper> mapeador = vtkSmartPointer<vtkPolyDataMapper>::New();
  vtkSmartPointer<vtkPolyData> datos = vtkSmartPointer<vtkPolyData>::New();
  vtkSmartPointer<vtkPoints> puntos;
  vtkSmartPointer<vtkCellArray> celdas[4];
  // Three bytes for each cell in celdas of the same index; the two must grow together.
  std::vector<unsigned char> colores[4];

  explicit Grupo(const Aspecto& a) : aspecto(a) {
    mapeador->SetInputData(datos);
    mapeador->ScalarVisibilityOn();
    mapeador->SetScalarModeToUseCellData();
    // The cell bytes are used as RGB directly, without a lookup table, and take the place of the
    // property's colour.
    mapeador->SetColorModeToDirectScalars();
    actor->SetMapper(mapeador);
    // Leaves picking to the elements' own actors.
    actor->PickableOff();
    vtkProperty* p = actor->GetProperty();
    p->SetRepresentation(a.representacion);
    p->SetInterpolation(a.interpolacion);
    p->SetLighting(a.iluminado);
    p->SetAmbient(a.ambiente);
    p->SetDiffuse(a.difusa);
    p->SetSpecular(a.especular);
    p->SetSpecularPower(a.potencia);
    p->SetOpacity(a.opacidad);
    p->SetPointSize(static_cast<float>(a.punto));
    p->SetLineWidth(static_cast<float>(a.linea));
  }
  void Vacia() {
    // New containers, not emptied ones: the data set still refers to the previous ones until
    // Termina replaces them.
    puntos = vtkSmartPointer<vtkPoints>::New();
    for (int k = 0; k < 4; ++k) {
      celdas[k] = vtkSmartPointer<vtkCellArray>::New();
      colores[k].clear();
    }
  }
  // The actor's cells, its points moved by its matrix, in its colour.
  void Anade(vtkActor* a, vtkPolyData* pd) {
    vtkMatrix4x4* m = a->GetMatrix();
    // Taken before the points go in, since the actor's cells count from its own point 0. With 8
    // points already gathered, cell (0, 1, 2) becomes (8, 9, 10).
    const vtkIdType base = puntos->GetNumberOfPoints();
    const vtkIdType n = pd->GetNumberOfPoints();
    for (vtkIdType i = 0; i < n; ++i) {
      // GetPoint fills three values; the fourth stays 1 so that the matrix's translation takes
      // effect.
      double p[4] = {0, 0, 0, 1};
      pd->GetPoint(i, p);
      double q[4];
      m->MultiplyPoint(p, q);
      puntos->InsertNextPoint(q[0], q[1], q[2]);
    }
    double rgb[3];
    a->GetProperty()->GetColor(rgb);
    // Clamping keeps the cast within a byte and the added 0.5 rounds: 0.5 becomes 128.
    const unsigned char c[3] = {static_cast<unsigned char>(std::clamp(rgb[0], 0.0, 1.0) * 255.0 + 0.5),
                                static_cast<unsigned char>(std::clamp(rgb[1], 0.0, 1.0) * 255.0 + 0.5),
                                static_cast<unsigned char>(std::clamp(rgb[2], 0.0, 1.0) * 255.0 + 0.5)};
    vtkCellArray* fuentes[4] = {pd->GetVerts(), pd->GetLines(), pd->GetPolys(), pd->GetStrips()};
    std::vector<vtkIdType> ids;
    for (int k = 0; k < 4; ++k) {
      vtkCellArray* f = fuentes[k];
      if (!f || f->GetNumberOfCells() == 0) continue;
      vtkIdType npts = 0;
      const vtkIdType* pts = nullptr;
      for (f->InitTraversal(); f->GetNextCell(npts, pts);) {
        // The ids are shifted in a copy, as pts may point into the source actor's own cell array.
        ids.assign(pts, pts + npts);
        for (vtkIdType& id : ids) id += base;
        celdas[k]->InsertNextCell(npts, ids.data());
        colores[k].insert(colores[k].end(), c, c + 3);
      }
    }
  }
  void Termina() {
    datos->Initialize();
    datos->SetPoints(puntos);
    datos->SetVerts(celdas[0]);
    datos->SetLines(celdas[1]);
    datos->SetPolys(celdas[2]);
    datos->SetStrips(celdas[3]);
    auto color = vtkSmartPointer<vtkUnsignedCharArray>::New();
    color->SetNumberOfComponents(3);
    color->SetName("Colores");
    size_t total = 0;
    for (const auto& c : colores) total += c.size();
    color->SetNumberOfTuples(static_cast<vtkIdType>(total / 3));
    unsigned char* d = color->GetPointer(0);
    // Joined in the order of the cell numbering: with one red line and two blue polygons, tuple 0
    // is red and tuples 1 and 2 are blue.
    for (const auto& c : colores) d = std::copy(c.begin(), c.end(), d);
    datos->GetCellData()->SetScalars(color);
    // A group whose actors have all gone stays in the list, empty and hidden, ready for that look
    // to return.
    actor->SetVisibility(total > 0);
  }
};

vtkStandardNewMacro(EscenaCombinada);

EscenaCombinada::EscenaCombinada() { PickableOff(); }

EscenaCombinada::~EscenaCombinada() {
  // The observers hold a bare pointer to this object and must go with it. renderer_ is not counted
  // as a reference, so the renderer has to be alive at this point.
  if (renderer_)
    for (unsigned long o : observadores_) renderer_->RemoveObserver(o);
  for (Grupo* g : grupos_) delete g;
}

void EscenaCombinada::Prepara(vtkRenderer* r, std::function<void(std::vector<vtkActor*>&)> actores) {
  renderer_ = r;
  actores_ = std::move(actores);
  // A new epoch forces a rebuild at the next Refresca, even if the actors look the same.
  ++epoca_;
  // Gathered once as each frame starts; VTK's many questions during the frame find it done.
  auto aviso = [](vtkObject*, unsigned long evento, void* yo, void*) {
    auto* e = static_cast<EscenaCombinada*>(yo);
    if (evento == vtkCommand::StartEvent) {
      // Lowered first because Refresca returns at once while it is raised; raised afterwards so
      // that later calls in the frame skip listing and hashing every actor.
      e->enFotograma_ = false;
      e->Refresca();
      e->enFotograma_ = true;
    } else {
      e->enFotograma_ = false;
    }
  };
  for (unsigned long evento : {vtkCommand::StartEvent, vtkCommand::EndEvent}) {
    vtkNew<vtkCallbackCommand> orden;
    // The callback captures nothing, so that it can serve as a plain function pointer; the object
    // reaches it through the client data.
    orden->SetClientData(this);
    orden->SetCallback(aviso);
    // The renderer keeps its own reference to the command; the tag is what the destructor needs to
    // remove it.
    observadores_.push_back(r->AddObserver(evento, orden));
  }
}

void EscenaCombinada::Refresca() {
  if (!renderer_ || !actores_ || enFotograma_) return;
  std::vector<vtkActor*> todos, presentes;
  actores_(todos);
  // Starting from the epoch lets Cambiado alter the signature when no actor's time has moved.
  std::uint64_t firma = epoca_;
  for (vtkActor* a : todos) {
    // Hidden or absent actors stay out of the signature too, so hiding or removing one changes it
    // and triggers a rebuild.
    if (!a || !a->IsConsumer(renderer_) || !a->GetVisibility() || !a->GetMapper()) continue;
    presentes.push_back(a);
    mezcla(firma, reinterpret_cast<std::uintptr_t>(a));
    // An actor's time includes that of its property, so a change of colour or opacity is noticed.
    mezcla(firma, a->GetMTime());
    mezcla(firma, a->GetMapper()->GetMTime());
  }
  // The epoch done starts at 0 and the current one at 1, so the first call passes this test
  // whatever the signature.
  if (firma == firma_ && epocaHecha_ == epoca_) return;
  firma_ = firma;
  epocaHecha_ = epoca_;
  Reconstruye(presentes);
}

void EscenaCombinada::Reconstruye(const std::vector<vtkActor*>& presentes) {
  // Groups are emptied but not removed, so an index given to DatosGrupo keeps its look for the
  // life of the layer.
  for (Grupo* g : grupos_) g->Vacia();
  for (vtkActor* a : presentes) {
    auto* m = vtkPolyDataMapper::SafeDownCast(a->GetMapper());
    if (!m) continue;
    // Brings the mapper's input up to date, since an actor that does not draw itself here would
    // not cause that.
    m->Update();
    vtkPolyData* pd = m->GetInput();
    if (!pd || pd->GetNumberOfPoints() == 0) continue;
    const Aspecto aspecto = aspectoDe(a->GetProperty());
    auto g = std::find_if(grupos_.begin(), grupos_.end(), [&](const Grupo* x) { return x->aspecto == aspecto; });
    if (g == grupos_.end()) {
      grupos_.push_back(new Grupo(aspecto));
      grupos_.back()->Vacia();
      AddPart(grupos_.back()->actor);
      // push_back may have moved the storage, so the iterator is taken afresh.
      g = grupos_.end() - 1;
    }
    (*g)->Anade(a, pd);
  }
  for (Grupo* g : grupos_) g->Termina();
  Modified();
}

// An index out of range throws std::out_of_range; a negative one turns into a huge size and does
// the same.
vtkPolyData* EscenaCombinada::DatosGrupo(int i) const { return grupos_.at(static_cast<size_t>(i))->datos; }

int EscenaCombinada::RenderOpaqueGeometry(vtkViewport* v) {
  Refresca();
  return vtkPropAssembly::RenderOpaqueGeometry(v);
}

int EscenaCombinada::RenderTranslucentPolygonalGeometry(vtkViewport* v) {
  Refresca();
  return vtkPropAssembly::RenderTranslucentPolygonalGeometry(v);
}

vtkTypeBool EscenaCombinada::HasTranslucentPolygonalGeometry() {
  Refresca();
  return vtkPropAssembly::HasTranslucentPolygonalGeometry();
}

double* EscenaCombinada::GetBounds() {
  // Bounds may be asked for between frames, when the groups can be out of date; during a frame
  // this call returns at once.
  Refresca();
  return vtkPropAssembly::GetBounds();
}
