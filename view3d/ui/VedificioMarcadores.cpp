// The scene's two marker layers: the thermal bridges of PUENTES.DAT as thin tubes, one
// node kind per bridge type, and the partitions between thermal zones of Particio.dat
// as flat polygons.
#include <cmath>
#include <fstream>
#include <iostream>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTriangleFilter.h>
#include <vtkTubeFilter.h>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "view3d/LecturaMarcadores.h"
#include "view3d/ui/ActoresEscena.h"
#include "view3d/ui/Vedificio.h"

namespace {

constexpr int kParticion = 5;
// Bridge kinds run from 42 to 53, so twelve types have a kind of their own: type index i becomes
// kind 42 + i, and index 11 is the last.
constexpr int kPrimerPuente = 42;
constexpr int kUltimoPuente = 53;
// Added to the id read from PUENTES.DAT: bridge 7 gets codigo 50007, and any lookup by codigo has
// to use that number.
constexpr int kDesplazamientoIdPuente = 50000;

bool esPuente(int tipo) { return tipo >= kPrimerPuente && tipo <= kUltimoPuente; }

}  // namespace

// Builds the node and its VTK pipeline from n points packed as x, y, z. A bridge is also put in
// the scene here; a partition is not, so its caller has to add the actor and set EnEscena itself.
void Vedificio::AnadeMarcador(const float* puntos, int n, int tipo, const std::string& nombrePlanta,
                              const std::string& nombreEspacio, const std::string& nombreElemento, int id) {
  NodoVedificio* nodo = NuevoNodo();
  nodo->planta = nombrePlanta;
  nodo->espacio = nombreEspacio;
  nodo->nombre = nombreElemento;
  nodo->tipo = tipo;
  nodo->codigo = id;
  nodo->EnEscena = 0;
  nodo->Marcador = true;
  nodo->Indice = NumeroElementos;

  nodo->Actor = vtkSmartPointer<vtkActor>::New();
  nodo->ActorReverso = vtkSmartPointer<vtkActor>::New();
  nodo->MapeadorContorno = vtkSmartPointer<vtkPolyDataMapper>::New();
  nodo->Puntos = vtkSmartPointer<vtkPoints>::New();
  nodo->Puntos->SetNumberOfPoints(n);
  nodo->ActorContorno = vtkSmartPointer<vtkActor>::New();
  nodo->ActorContorno->GetProperty()->SetColor(1, 0, 0);
  for (int i = 0; i < n; ++i) {
    const float x = puntos[3 * i], y = puntos[3 * i + 1], z = puntos[3 * i + 2];
    // Markers widen the plan extent too, and DibujaSombras sizes the ground and its cuts from XMax
    // and YMax.
    if (x < XMin) XMin = x;
    if (x > XMax) XMax = x;
    if (y < YMin) YMin = y;
    if (y > YMax) YMax = y;
    nodo->Puntos->SetPoint(i, x, y, z);
    nodo->puntos.push_back({x, y, z});
  }

  nodo->Celdas = vtkSmartPointer<vtkCellArray>::New();
  nodo->Celdas->InsertNextCell(n);
  for (int i = 0; i < n; ++i) nodo->Celdas->InsertCellPoint(i);
  nodo->Datos = vtkSmartPointer<vtkPolyData>::New();
  nodo->Datos->SetPoints(nodo->Puntos);
  nodo->Datos->SetPolys(nodo->Celdas);
  nodo->Mapeador = vtkSmartPointer<vtkPolyDataMapper>::New();
  nodo->Triangulador = vtkSmartPointer<vtkTriangleFilter>::New();
  nodo->Triangulador->SetInputData(nodo->Datos);
  // A bridge has two points and so no surface to triangulate; its mapper is fed by the tube filter
  // further down.
  if (!esPuente(tipo)) nodo->Mapeador->SetInputConnection(nodo->Triangulador->GetOutputPort());
  nodo->MapeadorContorno->SetInputData(nodo->Datos);
  nodo->Actor->SetMapper(nodo->Mapeador);
  nodo->ActorReverso->SetMapper(nodo->Mapeador);

  if (tipo == kParticion) {
    const int nivel = AlturaRespectoPlanta(nodo);
    // Only the actors are shifted: Puntos and puntos keep the coordinates that were read, so
    // geometry taken from the node is without dz.
    const double dz = nivel == 1 ? 0.005 : nivel == 2 ? -0.003 : 0.001;
    nodo->Actor->SetPosition(0, 0, dz);
    nodo->ActorContorno->SetPosition(0, 0, dz);
    nodo->Actor->GetProperty()->SetColor(0.5, 0.5, 0.0);
  }
  if (esPuente(tipo)) {
    ColoreaTipo(nodo);
    nodo->ActorContorno->GetProperty()->SetColor(1, 0, 0);
    // The tube filter works on line cells, so the same two-point cell is given as a line as well
    // as a polygon.
    nodo->Datos->SetLines(nodo->Celdas);
    nodo->Tubo = vtkSmartPointer<vtkTubeFilter>::New();
    nodo->Tubo->SetInputData(nodo->Datos);
    nodo->Tubo->SetRadius(0.2);
    nodo->Tubo->SetNumberOfSides(6);
    nodo->Tubo->CappingOn();
    nodo->Mapeador->SetInputConnection(nodo->Tubo->GetOutputPort());
    nodo->Actor->SetMapper(nodo->Mapeador);
    vtkRenderer* r = panel_->GetRenderer();
    actoresescena::Anade(r, nodo->Actor);
    actoresescena::Anade(r, nodo->ActorContorno);
    nodo->EnEscena = 1;
  }
  nodo->ActorContorno->SetMapper(nodo->MapeadorContorno);
  nodo->ActorContorno->GetProperty()->SetRepresentationToWireframe();
  nodo->Actor->GetProperty()->SetDiffuse(0.3);
  nodo->Actor->GetProperty()->SetAmbient(0.7);
  nodo->Actor->GetProperty()->SetSpecular(0.01);
  ++NumeroElementos;
}

// If TPUENTES.DAT can't be opened, the lists and totals stay as they were. LongitudesPuente gets
// one total per type, which LeePuentesTermicos relies on when it indexes by type.
void Vedificio::LeeTiposPuentes() {
  std::ifstream f(Directorios::DameInstancia()->DameRutaLibreria("TPUENTES.DAT"));
  if (!f) return;
  marcadores::TiposPuente t = marcadores::LeeTiposPuente(f);
  NombresTiposPuente = std::move(t.nombres);
  DescripcionesTiposPuente = std::move(t.descripciones);
  NombresOtros = std::move(t.otros);
  NumeroTiposPuente = static_cast<int>(NombresTiposPuente.size());
  NumeroNombresOtros = static_cast<int>(NombresOtros.size());
  LongitudesPuente.assign(NumeroTiposPuente, 0.0f);
}

// Adds a marker per bridge and sums the lengths per type. LeeTiposPuentes has to run first, or
// there are no names to match. Without the file it reports an error and returns 0, leaving the old
// totals.
int Vedificio::LeePuentesTermicos() {
  std::ifstream f(Directorios::DameInstancia()->DameRutaTemporalProyecto("PUENTES.DAT"));
  if (!f) {
    Error::DameInstancia()->Muestra(0, "Puentes térmicos");
    return 0;
  }
  std::fill(LongitudesPuente.begin(), LongitudesPuente.end(), 0.0f);
  std::vector<marcadores::Puente> puentes;
  const int k = marcadores::LeePuentes(f, puentes, std::cerr);
  for (const marcadores::Puente& p : puentes) {
    std::string tipo = p.tipo;
    // A type listed in NombresOtros is looked up under the common name Otros instead of its own.
    for (const std::string& otro : NombresOtros)
      if (tipo == otro) {
        tipo = "Otros";
        break;
      }
    int clase = kPrimerPuente;
    std::string nombre = tipo;
    // Only as many types as there are bridge kinds; any other is drawn as the first.
    for (int i = 0; i < NumeroTiposPuente && kPrimerPuente + i <= kUltimoPuente; ++i)
      if (NombresTiposPuente[i] == tipo) {
        // The third name (i = 2) gives kind 44, and its length goes to LongitudesPuente[2] below.
        clase = kPrimerPuente + i;
        nombre = DescripcionesTiposPuente[i];
        break;
      }
    AnadeMarcador(p.extremos, 2, clase, p.planta, p.espacio, nombre, p.id + kDesplazamientoIdPuente);
    const float* e = p.extremos;
    const std::size_t indice = static_cast<std::size_t>(clase - kPrimerPuente);
    // With no types loaded the vector is empty, and even index 0 has to be skipped.
    if (indice < LongitudesPuente.size())
      LongitudesPuente[indice] += std::sqrt((e[0] - e[3]) * (e[0] - e[3]) + (e[1] - e[4]) * (e[1] - e[4]) +
                                            (e[2] - e[5]) * (e[2] - e[5]));
  }
  return k;
}

void Vedificio::EliminaPuentesTermicos() {
  // Only the bridge markers go: a window's shading devices and the building shades,
  // whose kinds lie above, stay drawn.
  std::vector<vtkProp*> salen;
  NodoVedificio* anterior = nullptr;
  for (NodoVedificio* n = Primero; n;) {
    NodoVedificio* siguiente = n->Siguiente;
    if (esPuente(n->tipo) && n->Marcador) {
      // Only actors that the renderer holds may go on the list: it stores plain pointers, which
      // could dangle once the node is unlinked.
      if (n->EnEscena == 1) {
        // The renderer keeps them alive until the pass below.
        salen.insert(salen.end(), {n->Actor, n->ActorContorno});
      }
      // anterior stays put here, so the next of several bridges in a row is unlinked from the same
      // kept node.
      Desengancha(anterior, n);
    } else {
      anterior = n;
    }
    n = siguiente;
  }
  actoresescena::Quita(panel_->GetRenderer(), salen);
}

void Vedificio::LeeParticiones() {
  std::ifstream f(Directorios::DameInstancia()->DameRutaTemporalProyecto("Particio.dat"));
  if (!f) return;
  vtkRenderer* r = panel_->GetRenderer();
  for (const marcadores::Particion& p : marcadores::LeeParticiones(f, std::cerr)) {
    const int n = static_cast<int>(p.puntos.size() / 3);
    AnadeMarcador(p.puntos.data(), n, kParticion, p.planta, p.espacio, p.elemento, p.id);
    // A partition without points keeps its node but isn't drawn. Actual has to be the node that
    // AnadeMarcador just made.
    if (n != 0) {
      actoresescena::Anade(r, Actual->Actor);
      Actual->EnEscena = 1;
    }
  }
  r->ResetCamera();
  vtkCamera* camara = r->GetActiveCamera();
  // In a perspective view Zoom divides the view angle, here 45 / 1.3, about 34.6 degrees. Setting
  // 45 first keeps repeated loads from narrowing it further each time.
  camara->SetViewAngle(45.0);
  camara->Zoom(1.3);
  RenderizaVista3D();
}
