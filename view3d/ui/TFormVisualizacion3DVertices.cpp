// The outline of a new floor or space by clicks: adding a vertex, inserting one after a
// picked vertex, deleting the vertex nearest to a click, and the three outline buttons.
#include <QToolButton>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include "core/Error.h"
#include "core/Idioma.h"
#include "core/ListaCadenas.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/RadioSeleccion.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

// One more vertex than this and the outside certification program cannot read the file.
constexpr int kVerticesCompatibles = 30;

const char* const kMuyCerca = "El vértice definido no se insertará. Distancia menor de 0,2m a uno ya existente";

}  // namespace

// Callers pass the count before the new vertex goes in. With 29 vertices the coming one is the
// 30th and message 52 appears; from 30 on it is message 53. Nothing is refused here, and language
// 2 gets no notice.
void TFormVisualizacion3D::AvisaVerticesCompatibles(int vertices) {
  if (Idioma::DameInstancia()->DameIdioma() == 2) return;
  if (vertices == kVerticesCompatibles - 1) Error::DameInstancia()->Muestra(52);
  else if (vertices > kVerticesCompatibles - 1) Error::DameInstancia()->Muestra(53);
}

// The clipping range is refitted to the actors before the render, since geometry just added beyond
// the old near and far planes would be cut off.
void TFormVisualizacion3D::ReiniciaYRenderiza() {
  VentanaVisualizacion->GetRenderer()->ResetCameraClippingRange();
  VentanaVisualizacion->GetRenderWindow()->Render();
}

// The notice about the vertex count comes before the questions on other spaces, so it can appear
// for a vertex the user then declines.
void TFormVisualizacion3D::AnadeVerticeContorno(float x, float y, bool tecleado) {
  if (!PoligonoActual) return;
  // Zeroed first, so a lookup that leaves the value alone does not pass on the count of an earlier
  // outline.
  NumeroVertices = 0;
  PoligonoActual->DamePropiedad("Numero puntos", NumeroVertices);
  AvisaVerticesCompatibles(NumeroVertices);
  // Only clicked points are snapped; typed coordinates stand as given. It has to come before the
  // loop, which tests the point that will really be stored.
  if (!tecleado) AjustaPuntoCercano(x, y);
  Planta* planta = DamePlantaActual();
  if (!planta) return;

  // A vertex inside or on a side of another space of the floor is asked about.
  ListaCadenas nombres;
  planta->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    // The space being drawn would otherwise object to points on its own outline.
    if (n == NombreEspacioActual) continue;
    auto* otro = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n));
    if (!otro) continue;
    const int lugar = otro->DameCoordenadas().PuntoSobreLado(x, y);
    const char* pregunta = lugar == 1 ? "No debe insertar el vértice definido, pues es interior a un espacio ya "
                                        "existente\n¿Realmente desea insertarlo?"
                           : lugar == 3 ? "No debe insertar el vértice definido, pues está sobre un lado de un "
                                          "espacio ya existente\n¿Realmente desea insertarlo?"
                                        : nullptr;
    // An answer other than Si leaves before the outline is touched. A point that meets two spaces
    // brings two questions, the second only after a Si to the first.
    if (pregunta && mensajes::muestra(pregunta, "Confirmación", mensajes::Icono::Pregunta, mensajes::Botones::SiNo) !=
                        mensajes::Respuesta::Si)
      return;
  }

  // AnadeVertice's refusal is read from the count: if it is the same after the call, the vertex
  // was too close to another. The redraw below runs in either case.
  const int antes = PoligonoActual->DameNumeroVertices();
  PoligonoActual->AnadeVertice(x, y);
  if (PoligonoActual->DameNumeroVertices() == antes)
    mensajes::muestra(kMuyCerca, "Información", mensajes::Icono::Informacion);
  if (ModoPlanta) planta->Dibuja3D();
  if (NombreEspacioActual.empty()) {
    ReiniciaYRenderiza();
    return;
  }
  auto* espacio = dynamic_cast<Espacio*>(planta->BuscaPorNombre(NombreEspacioActual));
  if (!espacio) {
    ReiniciaYRenderiza();
    return;
  }
  ModoEspacio = true;
  espacio->Dibuja3D();
  // The third vertex gives the new space a surface, shown half transparent.
  if (espacio->DameNumeroPuntos() == 3)
    if (NodoVedificio* nodo = Escena->BuscaElemento(NombreEspacioActual.c_str(), NombrePlantaActual,
                                                    NombreEspacioActual, 0)) {
      // EnEscena is set together with AddActor, because the scene's show and hide work goes by
      // that flag and not by the renderer's contents.
      nodo->Actor->GetProperty()->SetOpacity(0.5);
      nodo->EnEscena = 1;
      VentanaVisualizacion->GetRenderer()->AddActor(nodo->Actor);
    }
  ReiniciaYRenderiza();
}

// Works in two clicks. While InsertarEligeVertice is true a click only picks the vertex, and a
// miss leaves the flag up so the next click tries again; after a hit, the next click gives the new
// point.
void TFormVisualizacion3D::InsertaVerticeContorno(float x, float y, bool tecleado) {
  if (InsertarEligeVertice) {
    VerticeInsercion = -1;
    if (!PoligonoActual) return;
    if (!tecleado) AjustaPuntoCercano(x, y);
    if (PoligonoActual->BuscaVerticeExacto(x, y, VerticeInsercion)) InsertarEligeVertice = false;
    return;
  }
  if (PoligonoActual) {
    NumeroVertices = 0;
    PoligonoActual->DamePropiedad("Numero puntos", NumeroVertices);
    AvisaVerticesCompatibles(NumeroVertices);
    const int antes = PoligonoActual->DameNumeroVertices();
    // The new point is used as given here: snapping belongs to the picking step, where the click
    // has to land exactly on a vertex.
    PoligonoActual->InsertaVertice(x, y, VerticeInsercion);
    if (PoligonoActual->DameNumeroVertices() == antes)
      mensajes::muestra(kMuyCerca, "Información", mensajes::Icono::Informacion);
    RedibujaPlantaActual();
  }
  // Back to picking even when the point was refused, so another attempt starts by choosing the
  // vertex again.
  InsertarEligeVertice = true;
}

// Floor mode is tested first and wins if both modes are on; with neither on, nothing is deleted.
void TFormVisualizacion3D::BorraVerticeContorno(float x, float y) {
  Planta* planta = DamePlantaActual();
  if (!planta) return;
  const float radio = float(RadioSeleccion::Dame());
  if (ModoPlanta) {
    planta->EliminaVertice(x, y, radio);
    planta->Dibuja3D();
    VentanaVisualizacion->GetRenderWindow()->Render();
    return;
  }
  if (!ModoEspacio) return;
  // The space being drawn is the floor's last one.
  ListaCadenas nombres;
  planta->LlenaListaHijos(nombres);
  if (nombres.empty()) return;
  auto* espacio = dynamic_cast<Espacio*>(planta->BuscaPorNombre(nombres.back()));
  if (!espacio) return;
  espacio->EliminaVertice(x, y, radio);
  espacio->Borra3D();
  espacio->Dibuja3D();
  ReiniciaYRenderiza();
}

// The three outline buttons exclude each other: each handler clears the other two flags and flips
// its own, so a second click on the same button leaves all three off.
void TFormVisualizacion3D::btnPoliLineaClick() {
  btnBorrar->setChecked(false);
  btnInsertarVertice->setChecked(false);
  ModoBorrarVertices = ModoInsertarVertice = false;
  ModoPoligono = !ModoPoligono;
  btnPoliLinea->setChecked(ModoPoligono);
}

void TFormVisualizacion3D::btnBorrarClick() {
  btnInsertarVertice->setChecked(false);
  ModoInsertarVertice = false;
  btnPoliLinea->setChecked(false);
  ModoPoligono = false;
  // The flag decides, not the button the click has already toggled.
  ModoBorrarVertices = !ModoBorrarVertices;
  btnBorrar->setChecked(ModoBorrarVertices);
}

void TFormVisualizacion3D::btnInsertarVerticeClick() {
  btnPoliLinea->setChecked(false);
  ModoPoligono = false;
  btnBorrar->setChecked(false);
  ModoBorrarVertices = false;
  ModoInsertarVertice = !ModoInsertarVertice;
  btnInsertarVertice->setChecked(ModoInsertarVertice);
  // The interactor is initialised only if it is not yet so, and before Enable. This runs whether
  // the mode was just switched on or off.
  if (vtkRenderWindowInteractor* i = VentanaVisualizacion->GetInteractor()) {
    if (!i->GetInitialized()) i->Initialize();
    i->Enable();
  }
}
