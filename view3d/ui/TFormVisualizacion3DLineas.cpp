// Auxiliary lines by clicks in the 3D view: the 2D line on the current floor and the 3D
// line with typed elevations, the fitting of their free ends onto the floor's outline
// or onto other lines, the dividing polyline that cuts a space in two, the 2D line
// tool's button, the display of the lines and polylines, and the hidden button that
// opens the property-assignment window.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <cmath>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Idioma.h"
#include "core/ListaCadenas.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/TforVentanaCota.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Planta.h"
#include "model/PoliLinea.h"
#include "model/Poligono.h"
#include "model/Punto3D.h"
#include "model/RadioSeleccion.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/bdPoligonos.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

QString u(const char* texto) { return QString::fromUtf8(texto); }

// The line drawn last: the last name of the list.
Linea* ultimaLinea() {
  // The list is taken to be in order of creation. Both ending methods rely on this, so no other
  // line may be added between the first click and the second. The result is null for an empty list
  // or when the last name is not a line.
  bdLineas* lineas = bdLineas::DameInstancia();
  ListaCadenas nombres;
  lineas->LlenaListaHijos(nombres);
  if (nombres.empty()) return nullptr;
  return dynamic_cast<Linea*>(lineas->BuscaPorNombre(nombres.back()));
}

// Reads a numeric property by value, with 0 when the object gives none.
float real(ObjetoBase* o, const char* propiedad) {
  float v = 0;
  o->DamePropiedad(propiedad, v);
  return v;
}

}  // namespace

void TFormVisualizacion3D::InicioLinea(float x, float y, bool tresD) {
  bdLineas* lineas = bdLineas::DameInstancia();
  // CreaHijo returns the new child's name, so the object itself is fetched by that name.
  auto* linea = dynamic_cast<Linea*>(lineas->BuscaPorNombre(lineas->CreaHijo("Linea", Linea::kTipo)));
  if (!linea) return;
  // The floor's name is stored because AjustaExtremosLinea later uses it to decide which lines a
  // start may be fitted to.
  linea->OWNERF = NombrePlantaActual;
  linea->OWNERS.clear();
  // An end marked EnPunto is settled: AjustaExtremosLinea moves only ends still in the state
  // Libre.
  if (AjustaPuntoCercano(x, y)) linea->estado0 = Linea::EnPunto;
  linea->PonPropiedad("X0", x);
  linea->PonPropiedad("Y0", y);
  linea->PonPropiedad("Z0", CotaPlantaActual);
  linea->PonPropiedad("Tipo", tresD ? 1 : 0);
  linea->DibujaProvisional(DamePanelVista(*VentanaVisualizacion));
  // Set last, so a line that could not be created leaves nothing for CancelaLineaAuxiliar to ask
  // about.
  PrimerPuntoLinea = true;
}

void TFormVisualizacion3D::FinLinea2D(float x, float y) {
  // The second click completes the line that InicioLinea left at the end of the list.
  Linea* linea = ultimaLinea();
  if (!linea) return;
  if (AjustaPuntoCercano(x, y)) linea->estado1 = Linea::EnPunto;
  linea->PonPropiedad("X1", x);
  linea->PonPropiedad("Y1", y);
  linea->PonPropiedad("Z1", CotaPlantaActual);
  PanelVista3D* panel = DamePanelVista(*VentanaVisualizacion);
  // The length is measured on the stored properties, so it is the line as it will be kept that is
  // tested.
  const float dx = real(linea, "X1") - real(linea, "X0"), dy = real(linea, "Y1") - real(linea, "Y0");
  // Only the length in plan counts. With a Radio of 0.5, dx = 0.3 and dy = 0.3 give about 0.42 and
  // the line is dropped; dx = 0.6 alone is enough to keep it.
  if (std::sqrt(dx * dx + dy * dy) < Defectos::DameInstancia()->Radio) {
    // Too short to be a line: the user starts it again.
    linea->QuitaProvisional(panel);
    // The provisional drawing has been removed just before, because the list destroys the line
    // here and the pointer is dead afterwards.
    bdLineas::DameInstancia()->QuitaHijo(linea);
    VentanaVisualizacion->GetRenderWindow()->Render();
    PrimerPuntoLinea = false;
    return;
  }
  // The ends are fitted before the line is divided, so the intersections are sought on its final
  // position.
  AjustaExtremosLinea(linea);
  if (linea->tipoLinea == 0) {
    // The line is given its panel first, as DivideEnIntersecciones receives none as an argument.
    linea->panel = panel;
    linea->DivideEnIntersecciones();
  }
  linea->enCreacion = false;
  linea->Dibuja3D(panel);
  PrimerPuntoLinea = false;
}

void TFormVisualizacion3D::FinLinea3D(float x, float y) {
  Linea* linea = ultimaLinea();
  if (!linea) return;
  // An end that meets no near point starts at elevation 0, one that does starts at the current
  // floor's. Either is only the value first offered to the user.
  float z = 0;
  if (AjustaPuntoCercano(x, y)) {
    z = CotaPlantaActual;
    linea->estado1 = Linea::EnPunto;
  }
  linea->PonPropiedad("X1", x);
  linea->PonPropiedad("Y1", y);
  linea->PonPropiedad("Z1", z);
  // The fitting writes X and Y only, so the elevations read next are those stored by the two
  // clicks.
  AjustaExtremosLinea(linea);
  float z0 = real(linea, "Z0"), z1 = real(linea, "Z1");
  // When PideCotasLinea is set it takes the place of the dialog. What exec returns is not
  // examined: z0 and z1 are written back as they stand once it closes.
  if (PideCotasLinea) {
    PideCotasLinea(z0, z1);
  } else {
    TforVentanaCota dialogo(nullptr, z0, z1);
    dialogo.exec();
  }
  linea->PonPropiedad("Z0", z0);
  linea->PonPropiedad("Z1", z1);
  linea->Dibuja3D(DamePanelVista(*VentanaVisualizacion));
  linea->enCreacion = false;
  // A typed elevation can put the line outside the depth range the camera was set for, and it
  // would be clipped without this call.
  VentanaVisualizacion->GetRenderer()->ResetCameraClippingRange();
  VentanaVisualizacion->GetRenderWindow()->Render();
  PrimerPuntoLinea = false;
}

// Moves each free end of the line onto the floor's outline or onto another line, provided the
// shift is smaller than the selection radius. It does nothing without a line or a current floor.
void TFormVisualizacion3D::AjustaExtremosLinea(Linea* linea) {
  if (!linea) return;
  Planta* planta = DamePlantaActual();
  if (!planta) return;
  Poligono* contorno = bdPoligonos::DameInstancia()->DamePoligono(planta->poligono);
  // A floor without an outline counts as having 0 vertices and gets the same message as one with
  // too few.
  const int n = contorno ? contorno->DameNumeroVertices() : 0;
  if (n < 3) {
    mensajes::muestra("La planta actual tiene menos de tres vértices", "Información", mensajes::Icono::Informacion);
    return;
  }
  const double radio = RadioSeleccion::Dame();
  // The floor below is the second one accepted by the filter for the start. For a lowest floor,
  // with an empty name or "Ninguna", the current floor stands in, so the filter then accepts that
  // floor alone.
  const std::string referencia =
      planta->plantaAnterior.empty() || planta->plantaAnterior == "Ninguna" ? NombrePlantaActual : planta->plantaAnterior;
  bdLineas* lineas = bdLineas::DameInstancia();
  ListaCadenas otras;
  lineas->LlenaListaHijos(otras);
  // The line is taken out of the candidates, since its own ends lie on it and it would be found
  // near itself.
  std::erase(otras, linea->DameNombre());

  // One end: onto the side it lies on, else onto the first other line near it that the
  // filter takes, when the crossing is within the selection radius.
  auto ajusta = [&](bool inicio) {
    std::int32_t& estado = inicio ? linea->estado0 : linea->estado1;
    // An end already placed on a point keeps its place.
    if (estado != Linea::Libre) return;
    // The original position is kept apart from q, which receives the crossing, so that the shift
    // can be measured below.
    const float sx = real(linea, inicio ? "X0" : "X1"), sy = real(linea, inicio ? "Y0" : "Y1");
    float q[2] = {sx, sy};
    bool cruce = false;
    int lado = -1;
    if (contorno->ContienePunto(sx, sy, lado) == 3 && lado >= 0) {
      // The last side closes the outline: with 4 vertices, side 3 runs from vertex 3 back to
      // vertex 0.
      const int siguiente = lado == n - 1 ? 0 : lado + 1;
      const Punto3D a{float(contorno->DameX(lado)), float(contorno->DameY(lado)), 0};
      const Punto3D b{float(contorno->DameX(siguiente)), float(contorno->DameY(siguiente)), 0};
      cruce = linea->AjustaExtremosALinea(a, b, q);
    } else {
      // The search stops at the first near line, even when that line yields no crossing; later
      // lines are not tried.
      for (const std::string& nombre : otras) {
        auto* otra = dynamic_cast<Linea*>(lineas->BuscaPorNombre(nombre));
        if (!otra) continue;
        // The start keeps to lines of its own kind on this floor or the one below.
        if (inicio && (otra->tipoLinea != linea->tipoLinea ||
                       (otra->OWNERF != NombrePlantaActual && otra->OWNERF != referencia)))
          continue;
        if (!otra->EstaCerca({sx, sy, 0})) continue;
        const Punto3D a = otra->p0, b = otra->p1;
        cruce = linea->AjustaExtremosALinea(a, b, q);
        break;
      }
    }
    // The comparison is strict. With a radius of 0.5, an end at (2, 3) and a crossing at (2.25, 3)
    // are 0.25 apart, so the end moves; at exactly 0.5 it would stay. The state changes together
    // with the coordinates.
    if (cruce && std::hypot(double(q[0]) - sx, double(q[1]) - sy) < radio) {
      linea->PonPropiedad(inicio ? "X0" : "X1", q[0]);
      linea->PonPropiedad(inicio ? "Y0" : "Y1", q[1]);
      estado = Linea::AjustadoALinea;
    }
  };
  // The start goes first, so the end is fitted on a line whose start may already have moved.
  ajusta(true);
  ajusta(false);
}

// ---------------------------------------------------------------- the buttons

void TFormVisualizacion3D::btnLineaClick() {
  // If the user keeps the half-drawn line, the click must not release the button, so it is pressed
  // again.
  if (CancelaLineaAuxiliar()) {
    btnLinea->setChecked(true);
    return;
  }
  const bool idioma2 = Idioma::DameInstancia()->DameIdioma() == 2;
  if (btnCrearEspacio->isChecked()) {
    mensajes::muestra(idioma2 ? "Termine de crear el Espacio antes de crear un nuevo Piso"
                              : "Termine de crear el Espacio antes de crear una nueva Planta",
                      "Información", mensajes::Icono::Informacion);
    // A refusal puts the button back to match the mode, which undoes the toggle made by the click.
    btnLinea->setChecked(ModoLinea2D);
    return;
  }
  if (btnCrearPlanta->isChecked()) {
    mensajes::muestra(idioma2 ? "Termine de crear el Piso antes de crear un nuevo Espacio"
                              : "Termine de crear la Planta antes de crear un nuevo Espacio",
                      "Información", mensajes::Icono::Informacion);
    btnLinea->setChecked(ModoLinea2D);
    return;
  }
  // From here the click is accepted. The rival tools are switched off whether the line tool is
  // about to start or to stop.
  CierraHerramientaCerramientos();
  btnBorrar->setChecked(false);
  ModoBorrarVertices = false;
  btnInsertarVertice->setChecked(false);
  ModoInsertarVertice = false;
  ModoPoligono = false;
  btnPoliLinea->setChecked(false);
  btnHacha->setChecked(false);
  ModoDividir = false;
  btnLineaCumbre->setChecked(false);
  ModoLinea3D = false;
  if (!ModoLinea2D) {
    Cambios::DameInstancia()->PonIndicador("Cambios", true);
    // A line takes its owner and its elevation from the current floor, so without one the tool
    // stays off and its button is released.
    if (NombrePlantaActual.empty()) {
      btnLinea->setChecked(false);
      mensajes::muestra(idioma2 ? "Debe seleccionar un piso antes de crear Líneas Auxiliares"
                                : "Debe seleccionar una planta antes de crear Líneas Auxiliares",
                        "Error", mensajes::Icono::Error);
      return;
    }
    PanelEstado0->setText(u("Creando Línea Auxiliar. Pulse el ratón para definir cada extremo de la línea"));
    ModoLinea2D = true;
    btnLinea->setChecked(true);
    // ModoLinea2D is already true, so this call must not clear it.
    SueltaCreacionYCamara();
    return;
  }
  ModoLinea2D = false;
  btnLinea->setChecked(false);
  PanelEstado0->setText(" ");
}

void TFormVisualizacion3D::btnMostrarLineasClick() {
  PanelVista3D* panel = DamePanelVista(*VentanaVisualizacion);
  bdLineas* lineas = bdLineas::DameInstancia();
  ListaCadenas nombres;
  lineas->LlenaListaHijos(nombres);
  PoliLineas = bdPoliLineas::DameInstancia();
  // The polylines live in a list of their own and are shown and hidden together with the lines.
  const std::vector<PoliLinea*> polilineas = PoliLineas->DamePoliLineas();
  QAction* item = popElementosVisibles->findChild<QAction*>("btnMostrarLineas");
  for (const std::string& n : nombres)
    if (auto* l = dynamic_cast<Linea*>(lineas->BuscaPorNombre(n))) {
      if (LineasVisibles) l->OcultaEnEscena(panel);
      else l->MuestraEnEscena(panel);
    }
  for (PoliLinea* p : polilineas) {
    if (LineasVisibles) p->Oculta(panel);
    else p->Muestra(panel);
  }
  // LineasVisibles still holds the state from before the click. If it is true, the lines have just
  // been hidden and the caption must now offer to show them.
  if (item) item->setText(u(LineasVisibles ? "Mostrar Lineas Auxiliares" : "Ocultar Lineas Auxiliares"));
  // Flipped only here, because both loops and the caption read the old value.
  LineasVisibles = !LineasVisibles;
  VentanaVisualizacion->GetRenderWindow()->Render();
}

void TFormVisualizacion3D::ToolButton7Click() {
  if (MuestraAsignarPropiedades) MuestraAsignarPropiedades();
  else mensajes::AvisaNoDisponible("La ventana de asignación de propiedades");
}

void TFormVisualizacion3D::PuntoPoliLineaDivision(float x, float y) {
  bdPoliLineas* lista = bdPoliLineas::DameInstancia();
  PoliLineas = lista;
  PoliLinea* poliLinea = nullptr;
  const std::vector<PoliLinea*> todas = lista->DamePoliLineas();
  // A last polyline that is still open receives the point; otherwise this click starts a new one.
  // At most the last one is therefore ever continued.
  if (!todas.empty() && todas.back()->abierta) {
    poliLinea = todas.back();
  } else {
    poliLinea = dynamic_cast<PoliLinea*>(lista->BuscaPorNombre(lista->CreaHijo("PoliLinea", PoliLinea::kTipo)));
    if (!poliLinea) return;
    // The owning floor is set on creation, while the owning space starts empty: it is looked for
    // only when the polyline is complete.
    poliLinea->plantaPropietaria = NombrePlantaActual;
    poliLinea->espacioPropietario.clear();
  }
  const int estado = AjustaPuntoPoliLinea(x, y);
  // A true result means that this point completes the polyline. It is then closed, so the next
  // click starts another, and the space containing it is divided. With no current floor it is
  // closed without dividing anything.
  if (poliLinea->AnadePunto(x, y, CotaPlantaActual, estado)) {
    poliLinea->abierta = false;
    if (Planta* planta = DamePlantaActual()) {
      if (Espacio* espacio = poliLinea->BuscaEspacioContenedor(planta)) espacio->Divide(*poliLinea);
      ArbolCambiado();
      RenderizaVista3D();
    }
  }
  // Drawn after every point, so the user sees the polyline grow.
  poliLinea->Dibuja(DamePanelVista(*VentanaVisualizacion));
}
