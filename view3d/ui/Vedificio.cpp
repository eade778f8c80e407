#include "view3d/ui/Vedificio.h"

#include <algorithm>

#include <vtkActor.h>
#include <vtkAxesActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTriangleFilter.h>

#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"

namespace {

struct Color {
  double r, g, b;
};

// Kind codes: 1 floor, 2 space, 3 exterior wall, 4 window, 5 interior wall, 6 ground
// contact, 8 roof, 54 window shade.
Color colorDe(int tipo) {
  switch (tipo) {
    case 1: return {0.3, 0.3, 0.3};
    case 2: return {0.2, 0.2, 0.8};
    case 3: return {0.95, 0.85, 0.65};
    case 4: return {0.55, 0.75, 1.0};
    case 5: return {0.8, 0.8, 0.8};
    case 6: return {0.55, 0.4, 0.25};
    case 8: return {0.8, 0.35, 0.3};
    default: return {0.6, 0.6, 0.6};
  }
}

// Outlines of floors and spaces are drawn as lines, everything else filled.
bool esContorno(int tipo) { return tipo == 1 || tipo == 2; }

vtkSmartPointer<vtkPolyData> geometria(const Coordenadas& c, bool contorno) {
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  const int n = c.DameNumeroPuntos();
  for (int i = 0; i < n; ++i) puntos->InsertNextPoint(c.DameX(i), c.DameY(i), c.DameZ(i));
  auto celdas = vtkSmartPointer<vtkCellArray>::New();
  if (n > 0) {
    celdas->InsertNextCell(contorno ? n + 1 : n);
    for (int i = 0; i < n; ++i) celdas->InsertCellPoint(i);
    if (contorno) celdas->InsertCellPoint(0);
  }
  auto datos = vtkSmartPointer<vtkPolyData>::New();
  datos->SetPoints(puntos);
  if (contorno) datos->SetLines(celdas);
  else datos->SetPolys(celdas);
  return datos;
}

void conecta(vtkActor* actor, const Coordenadas& c, int tipo) {
  auto* mapper = vtkPolyDataMapper::SafeDownCast(actor->GetMapper());
  if (esContorno(tipo)) {
    mapper->SetInputData(geometria(c, true));
    return;
  }
  // Concave walls and slabs are triangulated for drawing.
  auto triangulos = vtkSmartPointer<vtkTriangleFilter>::New();
  triangulos->SetInputData(geometria(c, false));
  triangulos->Update();
  mapper->SetInputData(triangulos->GetOutput());
}

void colorea(vtkActor* actor, int tipo) {
  const Color k = colorDe(tipo);
  actor->GetProperty()->SetColor(k.r, k.g, k.b);
  if (tipo == 4) actor->GetProperty()->SetOpacity(0.6);
}

}  // namespace

Vedificio::Vedificio(BCBvtkRenderWindow* panel) : panel_(panel) {}

Vedificio::~Vedificio() {
  if (EscenaEdificio::DameInstancia() == this) EscenaEdificio::PonEscena(nullptr);
  vtkRenderer* r = panel_->GetRenderer();
  for (const auto& n : nodos_) r->RemoveActor(n->actor);
  if (ejes_) r->RemoveActor(ejes_);
}

void Vedificio::Ensancha(const Coordenadas& c) {
  for (int i = 0; i < c.DameNumeroPuntos(); ++i) {
    const double x = c.DameX(i), y = c.DameY(i);
    if (!hayExtension_) {
      xMin = xMax = x;
      yMin = yMax = y;
      hayExtension_ = true;
    }
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
  }
}

std::unique_ptr<NodoVedificio> Vedificio::CreaNodo(const Coordenadas& c, int codigo3D, int tipo) {
  auto nodo = std::make_unique<NodoVedificio>();
  nodo->tipo = tipo;
  nodo->codigo = codigo3D;
  nodo->puntos = c.DamePuntos();
  nodo->actor = vtkSmartPointer<vtkActor>::New();
  nodo->actor->SetMapper(vtkSmartPointer<vtkPolyDataMapper>::New());
  conecta(nodo->actor, c, tipo);
  colorea(nodo->actor, tipo);
  nodo->actor->SetVisibility(TipoVisible(tipo));
  panel_->GetRenderer()->AddActor(nodo->actor);
  Ensancha(c);
  return nodo;
}

void Vedificio::AnadeElemento(const Coordenadas& c, int codigo3D, int tipo, const std::string& planta,
                              const std::string& espacio, const std::string& elemento, const std::string&,
                              ObjetoBase* propietario) {
  auto nodo = CreaNodo(c, codigo3D, tipo);
  nodo->elemento = propietario;
  nodo->planta = planta;
  nodo->espacio = espacio;
  nodo->nombre = elemento;
  nodos_.push_back(std::move(nodo));
}

void Vedificio::ActualizaElemento(const Coordenadas& c, int codigo3D, int tipo, const std::string& planta,
                                  const std::string& espacio, const std::string& elemento, const std::string&) {
  NodoVedificio* nodo = BuscaNodo(codigo3D);
  if (!nodo && codigo3D == 0)
    for (const auto& n : nodos_)
      if (n->tipo == tipo && n->planta == planta && n->espacio == espacio && n->nombre == elemento) nodo = n.get();
  // An element computed while no scene was installed (a project read before the editor
  // existed) is drawn on its first refresh.
  if (!nodo) {
    if (codigo3D != 0) AnadeElemento(c, codigo3D, tipo, planta, espacio, elemento, "", nullptr);
    return;
  }
  nodo->puntos = c.DamePuntos();
  conecta(nodo->actor, c, nodo->tipo);
  Ensancha(c);
}

void Vedificio::AnadeVentana(const Coordenadas& c, int codigo3D, int tipo, const std::string& planta,
                             const std::string& espacio, const std::string& etiqueta, const std::string&) {
  AnadeElemento(c, codigo3D, tipo, planta, espacio, etiqueta, "", nullptr);
}

void Vedificio::EliminaElemento(int codigo3D) {
  auto it = std::find_if(nodos_.begin(), nodos_.end(), [&](const auto& n) { return n->codigo == codigo3D; });
  if (it == nodos_.end()) return;
  panel_->GetRenderer()->RemoveActor((*it)->actor);
  nodos_.erase(it);
}

NodoVedificio* Vedificio::BuscaNodo(int codigo3D) {
  if (codigo3D == 0) return nullptr;
  for (const auto& n : nodos_)
    if (n->codigo == codigo3D) return n.get();
  return nullptr;
}

NodoVedificio* Vedificio::BuscaElemento(const char* nombreElemento, const std::string& planta,
                                        const std::string& espacio, int codigo3D) {
  if (codigo3D != 0) return BuscaNodo(codigo3D);
  if (!nombreElemento) return nullptr;
  for (const auto& n : nodos_)
    if (n->nombre == nombreElemento && n->planta == planta && n->espacio == espacio) return n.get();
  return nullptr;
}

void Vedificio::MarcaElemento(int codigo3D) {
  if (NodoVedificio* n = BuscaNodo(codigo3D)) n->actor->GetProperty()->SetColor(1.0, 1.0, 0.0);
}

void Vedificio::MarcaEspacio(int codigoEspacio, int marca) {
  poligono* espacio = BuscaNodo(codigoEspacio);
  if (!espacio) return;
  for (const auto& n : nodos_)
    if (n->espacio == espacio->espacio && n->planta == espacio->planta) {
      if (marca) n->actor->GetProperty()->SetColor(1.0, 1.0, 0.0);
      else colorea(n->actor, n->tipo);
    }
  panel_->GetRenderWindow()->Render();
}

void Vedificio::RestauraColores() {
  for (const auto& n : nodos_) colorea(n->actor, n->tipo);
}

void Vedificio::ActualizaEjes() {
  vtkRenderer* r = panel_->GetRenderer();
  if (!ejes_) {
    ejes_ = vtkSmartPointer<vtkAxesActor>::New();
    ejes_->SetAxisLabels(0);
    r->AddActor(ejes_);
  }
  // A tenth of the larger side of the plan extent, at least a metre.
  const double lado = std::max({xMax - xMin, yMax - yMin, 10.0}) / 10.0;
  ejes_->SetTotalLength(lado, lado, lado);
  ejes_->SetPosition(xMin, yMin, 0.0);
}

vtkAxesActor* Vedificio::DameEjes() const { return ejes_; }

bool Vedificio::TipoVisible(int tipo) const {
  return std::find(ocultos_.begin(), ocultos_.end(), tipo) == ocultos_.end();
}

void Vedificio::MuestraTipo(int tipo, bool visible) {
  ocultos_.erase(std::remove(ocultos_.begin(), ocultos_.end(), tipo), ocultos_.end());
  if (!visible) ocultos_.push_back(tipo);
  for (const auto& n : nodos_)
    if (n->tipo == tipo) n->actor->SetVisibility(visible);
}

bool Vedificio::ConmutaVisibilidad(int tipo) {
  const bool visible = !TipoVisible(tipo);
  MuestraTipo(tipo, visible);
  return visible;
}
