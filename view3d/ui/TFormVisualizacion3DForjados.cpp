// The slab tool: floor and ceiling slabs by clicks, the whole outline of the space under
// the click or an element whose vertices the user picks on the markers and the auxiliary
// spheres; its button, modes, kinds, "Fin" and level views; the marker picking the
// singular-enclosure tool shares, and its space menu.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QStatusBar>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkPicker.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkSphereSource.h>

#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/ListaCadenas.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/ui/PanelVtk.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "platform/Mensajes.h"
#include "view3d/ui/EsferasAuxiliares.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

// Wall kind numbers handed to GeneraCerramientos by the automatic slab and to CreaHijo by the
// manual one, so both ways of making a slab must agree on them.
constexpr int kTerreno = 6;
constexpr int kInterior = 5;
constexpr int kExterior = 3;
// Index into ImageList1 for the icon of a space's submenu; AnadeEspacioMenu checks it against the
// list size and falls back to an empty icon.
constexpr int kImagenEspacio = 1;

// What the automatic slab of each kind is: the enclosure word and the wall kind.
struct TipoLosa {
  // Word passed to GeneraCerramientos to say which enclosure to build.
  const char* palabra;
  int tipoMuro;
  // Picks the slab to be replaced: the space's floor when true, its ceiling when false.
  bool suelo;
};
// Indexed directly by TipoForjado, so the order is fixed and entry 0 is only a filler. Kinds 7 and
// 8 repeat the word and wall kind of 2 and 5; what sets them apart is the ADIABATICO property
// written once the wall exists.
constexpr TipoLosa kTipos[9] = {{"", 0, false},
                                {"Suelo", kTerreno, true},
                                {"SueloInterior", kInterior, true},
                                {"SueloExterior", kExterior, true},
                                {"TechoTerreno", kTerreno, false},
                                {"TechoInterior", kInterior, false},
                                {"TechoExterior", kExterior, false},
                                {"SueloInterior", kInterior, true},
                                {"TechoInterior", kInterior, false}};

// Collects the children of a floor that really are spaces, skipping any other child. A null floor
// gives an empty list, which is why callers pass DamePlantaActual() straight in. The pointers
// still belong to the model.
std::vector<Espacio*> espaciosDe(ObjetoBase* planta) {
  std::vector<Espacio*> r;
  if (!planta) return r;
  ListaCadenas nombres;
  if (auto* c = dynamic_cast<Contenedor*>(planta)) c->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n))) r.push_back(e);
  return r;
}

// A null actor counts as not picked, so markers that have no actor in the panel need no check by
// the caller.
bool contiene(const std::vector<vtkActor*>& v, vtkActor* a) { return a && std::find(v.begin(), v.end(), a) != v.end(); }

void colorea(vtkActor* a, double r, double g, double b) {
  if (a) a->GetProperty()->SetColor(r, g, b);
}

// Language 2 says "losa" where the other languages say "forjado"; the messages below choose their
// wording with this.
bool losa() { return Idioma::DameInstancia()->DameIdioma() == 2; }

}  // namespace

// Walks the floor's spaces in child order and stops at the first whose polygon holds the point.
// nombreEspacio is written only on success, so after false it keeps what the caller had in it. An
// empty floor name simply gives false, which callers rely on when there is no floor below or
// above.
bool TFormVisualizacion3D::BuscaEspacioEnPunto(const std::string& nombrePlanta, float x, float y,
                                               std::string& nombreEspacio) {
  if (!EdificioModelo || nombrePlanta.empty()) return false;
  ObjetoBase* planta = EdificioModelo->BuscaPorNombre(nombrePlanta);
  // The lookup starts at the building, so a name that resolves to the building itself is rejected
  // here as not being a floor.
  if (!planta || planta == EdificioModelo) return false;
  for (Espacio* e : espaciosDe(planta)) {
    Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(e->poligono);
    if (p && p->EsInterior(x, y, true) == 1) {
      e->DamePropiedad("Nombre", nombreEspacio);
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- automatic slab

void TFormVisualizacion3D::ForjadoEnPunto(float x, float y, int X, int Yd) {
  // Guards the kTipos index further down, and also the manual path, where ForjadoDelGrupo gives
  // null for a kind outside 1 to 8.
  if (TipoForjado < 1 || TipoForjado > 8) {
    mensajes::muestra(losa() ? "Seleccione el tipo de losa a crear" : "Seleccione el tipo de forjado a crear", "Error",
                      mensajes::Icono::Error);
    return;
  }
  // The manual slab works from the window position X, Yd because it picks markers; the automatic
  // one works from the plan position x, y.
  if (ForjadoManual) {
    ForjadoManualEnPunto(X, Yd);
    return;
  }
  std::string nombre;
  if (!BuscaEspacioEnPunto(NombrePlantaActual, x, y, nombre)) return;
  // The clicked space becomes the current one, and its polygon likewise, even if the slab is
  // refused by the checks that follow.
  NombreEspacioActual = nombre;
  Planta* planta = DamePlantaActual();
  auto* espacio = planta ? dynamic_cast<Espacio*>(planta->BuscaPorNombre(nombre)) : nullptr;
  if (!espacio) return;
  PoligonoActual = bdPoligonos::DameInstancia()->DamePoligono(espacio->poligono);
  int multiplicado = 0;
  espacio->DamePropiedad("Multiplicado", multiplicado);
  if (multiplicado != 0) {
    mensajes::muestra(losa() ? "Imposible añadir Losa. El Espacio seleccionado está Multiplicado"
                             : "Imposible añadir Forjado. El Espacio seleccionado está Multiplicado",
                      "Información", mensajes::Icono::Informacion);
    return;
  }
  std::string tipoEspacio;
  espacio->DamePropiedad("TipoEspacio", tipoEspacio);
  // Only the interior kinds 2 and 5 are refused for a "No habitable" space. The adiabatic kinds 7
  // and 8 also use the interior wall kind but need no neighbour and pass.
  if ((TipoForjado == 2 || TipoForjado == 5) && tipoEspacio == "No habitable") {
    mensajes::muestra(losa() ? "Imposible añadir Losa. El Espacio seleccionado es no habitable"
                             : "Imposible añadir Forjado. El Espacio seleccionado es no habitable",
                      "Información", mensajes::Icono::Informacion);
    return;
  }

  // Whether the new element can be made is known before the old one goes, so a refused
  // slab leaves the space as it was.
  const std::string anterior =
      planta->plantaAnterior == "Ninguna" ? std::string() : planta->plantaAnterior;
  // Name of the space on the other side of an interior slab. It is filled for kinds 2 and 5 only
  // and stored as "Vecino" once the wall has been made.
  std::string vecino;
  if (TipoForjado == 2) {
    if (anterior.empty()) {
      mensajes::muestra("No es posible crear un suelo interior en una planta que no tiene planta anterior", "Error",
                        mensajes::Icono::Error);
      return;
    }
    if (!BuscaEspacioEnPunto(anterior, x, y, vecino)) {
      mensajes::muestra(
          "No se ha encontrado el espacio al que da el suelo interior. No se creará ningún suelo", "Error",
          mensajes::Icono::Error);
      return;
    }
  }
  // A floor records only the one below it, so the floor above is found by looking for one whose
  // plantaAnterior is this floor's name. If there is none, siguiente stays empty and the space
  // search fails with the same message as a point with no space above it.
  if (TipoForjado == 5) {
    std::string siguiente;
    ListaCadenas plantas;
    EdificioModelo->LlenaListaHijos(plantas);
    for (const std::string& n : plantas)
      if (auto* p = dynamic_cast<Planta*>(EdificioModelo->BuscaPorNombre(n)); p && p->plantaAnterior == planta->nombre)
        siguiente = n;
    if (!BuscaEspacioEnPunto(siguiente, x, y, vecino)) {
      mensajes::muestra(
          "No se ha encontrado el espacio al que da el Techo interior. No se creará ningún Techo", "Error",
          mensajes::Icono::Error);
      return;
    }
  }

  const TipoLosa& tipo = kTipos[TipoForjado];
  // Only the slab on the same side is replaced: a new ceiling leaves the floor alone. The drawing
  // is cleared first, while the wall still hangs from its space, and then the wall is taken out.
  if (Muro* viejo = tipo.suelo ? espacio->DameSuelo() : espacio->DameTecho()) {
    viejo->Borra3D();
    espacio->QuitaHijo(viejo);
  }
  Muro* nuevo = espacio->GeneraCerramientos(tipo.palabra, static_cast<std::uint8_t>(tipo.tipoMuro));
  if (!nuevo) return;
  if (TipoForjado == 7 || TipoForjado == 8) nuevo->PonPropiedad("TipoParamento", std::string("ADIABATICO"));
  nuevo->CalculaGeometria();
  // Fills in what depends on the kind: a project default construction for 1 and 6, the neighbour
  // for 2 and 5. Kinds 4, 7 and 8 get nothing more here.
  switch (TipoForjado) {
    case 1: nuevo->PonPropiedad("Construcción", DefectosProyecto->ForjadosTerreno); break;
    case 2:
    case 5: nuevo->PonPropiedad("Vecino", vecino); break;
    case 3:
      // A space under an exterior floor is only reported; the slab has already been made and
      // stays. With no floor below, anterior is empty, the search gives false and nothing is
      // shown.
      if (std::string debajo; BuscaEspacioEnPunto(anterior, x, y, debajo))
        mensajes::muestra("Bajo el suelo exterior definido hay una zona. Compruebe si es correcto", "Información",
                          mensajes::Icono::Informacion);
      break;
    case 6: nuevo->PonPropiedad("Construcción", DefectosProyecto->ForjadosExteriores); break;
    default: break;
  }
  if (NodoVedificio* n = Escena->BuscaElemento(espacio->nombre.c_str(), planta->nombre, espacio->nombre, 0))
    Escena->MarcaElemento(n->codigo);
}

// ---------------------------------------------------------------- vertex markers

void TFormVisualizacion3D::AnadeEspacioMenu(Espacio* espacio) {
  // Adds one submenu per call to PopupMenu: opening it highlights the space in the view, and its
  // single action assigns that space as owner of the new element. EligeMarcador clears the menu at
  // the start of each pick, so the entries belong to the latest click.
  std::string nombre;
  espacio->DamePropiedad("Nombre", nombre);
  const QString texto = QString::fromStdString(texto1252::aUtf8(nombre));
  // Qt reads a single & in a menu title as a shortcut mark, so it is doubled for display: "A&B"
  // goes in as "A&&B". The plain name is kept in the action's data, which is what the lookups use.
  QMenu* sub = PopupMenu->addMenu(kImagenEspacio < int(ImageList1.size()) ? ImageList1[kImagenEspacio] : QIcon(),
                                  QString(texto).replace('&', "&&"));
  sub->menuAction()->setData(texto);
  // The handler holds the name, not the space pointer, and looks the space up again on the current
  // floor when the submenu opens. The name goes back from UTF-8 to the 1252 text the model uses
  // before the search.
  connect(sub, &QMenu::aboutToShow, this, [this, texto] {
    if (Planta* p = DamePlantaActual())
      if (auto* e = dynamic_cast<Espacio*>(p->BuscaPorNombre(texto1252::desdeUtf8(texto.toStdString()))))
        ResaltaEspacioMenu(e);
  });
  QAction* asignar = sub->addAction(QStringLiteral("Asignar Espacio"));
  asignar->setObjectName("AsignarEspacio");
  asignar->setData(texto);
  connect(asignar, &QAction::triggered, this,
          [this, texto] { AsignaEspacioMenu(texto1252::desdeUtf8(texto.toStdString())); });
}

// Paints every space listed in the menu green and then the given one blue, so moving from one
// submenu to the next leaves a single blue space. The node is remembered for AsignaEspacioMenu to
// turn it green again.
void TFormVisualizacion3D::ResaltaEspacioMenu(Espacio* espacio) {
  Planta* planta = DamePlantaActual();
  if (!planta || !espacio) return;
  // The top-level actions carry the space names as data, set in AnadeEspacioMenu; any other kind
  // of entry added to this menu would be looked up as a space too.
  for (QAction* a : PopupMenu->actions()) {
    const std::string n = texto1252::desdeUtf8(a->data().toString().toStdString());
    if (NodoVedificio* nodo = Escena->BuscaElemento(n.c_str(), planta->nombre, n, 0))
      colorea(nodo->Actor, 0, 0.6, 0);
  }
  NodoVedificio* elegido = Escena->BuscaElemento(espacio->nombre.c_str(), planta->nombre, espacio->nombre, 0);
  if (elegido) colorea(elegido->Actor, 0, 0, 1);
  NodoEspacioElegido = elegido;
  RenderizaVista3D();
}

// Gives the answer of the space menu back through two fields: ForjadoManualEnPunto clears
// ElementoIniciado before opening the menu and reads both fields after it.
void TFormVisualizacion3D::AsignaEspacioMenu(const std::string& nombreEspacio) {
  NombreElementoActual = nombreEspacio;
  ElementoIniciado = true;
  if (auto* nodo = static_cast<NodoVedificio*>(NodoEspacioElegido)) colorea(nodo->Actor, 0, 0.6, 0);
}

// Finds the marker under the click, paints it green and returns its position. Line ends are tried
// first, then the space markers, and a later hit overwrites punto, so a space vertex wins over a
// line end at the same place. On false, punto is left untouched. espacios and VerticesElegidos are
// filled in step, one entry per space marker hit.
bool TFormVisualizacion3D::EligeMarcador(int X, int Yd, bool esferas, bool soloVisibles, std::array<float, 3>& punto,
                                         std::vector<std::string>& espacios) {
  PopupMenu->clear();
  NodoEspacioElegido = nullptr;
  espacios.clear();
  VerticesElegidos.clear();
  vtkRenderer* r = VentanaVisualizacion->GetRenderer();
  auto selector = vtkSmartPointer<vtkPicker>::New();
  // The tolerance is a fraction of the window diagonal: with a diagonal of 1000 pixels it is about
  // one pixel.
  selector->SetTolerance(0.001);
  vtkRenderWindowInteractor* interactor = VentanaVisualizacion->GetInteractor();
  if (interactor) interactor->SetPicker(selector);
  // One pick can return several actors, since whatever lies along the line of sight is collected.
  // They are gathered in a list first and each marker is then checked against it.
  selector->Pick(X, Yd, 0, r);
  std::vector<vtkActor*> elegidos;
  vtkActorCollection* actores = selector->GetActors();
  actores->InitTraversal();
  while (vtkActor* a = actores->GetNextActor()) elegidos.push_back(a);

  auto* panel = dynamic_cast<PanelVtk*>(DamePanelVista(*VentanaVisualizacion));
  bool hay = false;
  bdLineas* lineas = bdLineas::DameInstancia();
  for (int i = 0; panel && i < lineas->NumeroHijos(); ++i) {
    auto* l = dynamic_cast<Linea*>(lineas->DameHijo(i));
    // Only lines of type 1 have their end marks examined; with soloVisibles, those whose marks are
    // not shown are skipped as well.
    if (!l || l->tipoLinea != 1 || (soloVisibles && !l->marcasVisibles)) continue;
    const PanelVista3D::Actor marcas[2] = {l->marca0, l->marca1};
    const Punto3D extremos[2] = {l->p0, l->p1};
    for (int k = 0; k < 2; ++k) {
      vtkActor* a = panel->DameActor(marcas[k]);
      if (contiene(elegidos, a)) {
        colorea(a, 0, 1, 0);
        punto = {extremos[k].x, extremos[k].y, extremos[k].z};
        hay = true;
      } else {
        // Marks that were not hit go back to red, which also removes the green left by the
        // previous click.
        colorea(a, 1, 0, 0);
      }
    }
  }
  for (Espacio* e : espaciosDe(DamePlantaActual())) {
    if (!panel || !e->coordenadas) continue;
    // The markers come in two layers, first one per vertex at floor level and then one per vertex
    // at ceiling level, so half the count is the number of vertices.
    const int n = static_cast<int>(e->marcasVertices.size()) / 2;
    float h = 0.0f;
    if (ObjetoBase* p = e->DamePlanta()) p->DamePropiedad("AlturaEspacios", h);
    for (int i = 0; i < 2 * n; ++i) {
      vtkActor* a = panel->DameActor(e->marcasVertices[static_cast<size_t>(i)]);
      // A marker whose vertex is not in the outline counts as not hit, which keeps DamePunto
      // within range. The modulo is sound because the loop does not run when n is 0.
      if (!contiene(elegidos, a) || (i % n) >= e->coordenadas->DameNumeroPuntos()) {
        colorea(a, 0, 0, 1);
        continue;
      }
      colorea(a, 0, 1, 0);
      float px, py, pz;
      e->coordenadas->DamePunto(i % n, px, py, pz);
      // The second half of the markers lies one space height above the first. With 4 vertices
      // there are 8 markers, and i = 6 is vertex 2 at the ceiling: for pz = 3 and h = 2.7 the
      // point gets z = 5.7.
      punto = {px, py, i >= n ? pz + h : pz};
      hay = true;
      std::string nombre;
      e->DamePropiedad("Nombre", nombre);
      // The same space can be added twice, for instance when its floor and ceiling markers are in
      // line with the view. Duplicates must stay here to keep the list in step with
      // VerticesElegidos; ForjadoManualEnPunto removes them from its own copy.
      espacios.push_back(nombre);
      VerticesElegidos.push_back(i % n);
      AnadeEspacioMenu(e);
    }
  }
  // The slab tool's spheres: the vertex ones only when no line end or space marker was
  // hit, the crossing ones only when nothing was.
  if (esferas && Esferas) {
    // Actors and sphere sources are parallel lists: the actor tells whether it was hit, the source
    // gives the centre. Once one sphere is taken, hay is true and the rest get their normal
    // colour, so at most one sphere turns green.
    auto examina = [&](const std::vector<vtkActor*>& actores, const std::vector<vtkSphereSource*>& fuentes,
                       double r, double g, double b) {
      for (size_t i = 0; i < actores.size(); ++i) {
        if (hay || !contiene(elegidos, actores[i])) {
          colorea(actores[i], r, g, b);
          continue;
        }
        colorea(actores[i], 0, 1, 0);
        const double* c = fuentes[i]->GetCenter();
        punto = {float(c[0]), float(c[1]), float(c[2])};
        hay = true;
      }
    };
    if (!hay) examina(Esferas->ActoresVertices, Esferas->FuentesVertices, 0, 0, 1);
    if (!hay) examina(Esferas->ActoresCruces, Esferas->FuentesCruces, 1, 0, 0);
  }
  // The picker was made for this click alone, so the interactor does not go on holding it.
  if (interactor) interactor->SetPicker(nullptr);
  VentanaVisualizacion->update();
  return hay;
}


// ---------------------------------------------------------------- manual slab

Muro** TFormVisualizacion3D::ForjadoDelGrupo() {
  // The kinds share three slots: ground, interior (with the adiabatic ones) and exterior. The
  // address of the slot is returned so that callers can store a new wall in it or empty it; a kind
  // outside 1 to 8 gives null.
  switch (TipoForjado) {
    case 1:
    case 4: return &ForjadoTerreno;
    case 2:
    case 5:
    case 7:
    case 8: return &ForjadoInterior;
    case 3:
    case 6: return &ForjadoExterior;
    default: return nullptr;
  }
}

// Each click that hits a marker adds one vertex. With ElementoNuevo set, the click first finds the
// owner space and creates the wall in the slot of its kind; later clicks continue the wall held
// there until CierraForjadoPendiente empties the slot. A click that hits nothing changes no
// outline.
void TFormVisualizacion3D::ForjadoManualEnPunto(int X, int Yd) {
  std::array<float, 3> punto{};
  std::vector<std::string> espacios;
  if (!EligeMarcador(X, Yd, true, false, punto, espacios)) return;
  Planta* planta = DamePlantaActual();
  if (ElementoNuevo) {
    // The owner is the one space of the picked marker; otherwise the user names it.
    ElementoIniciado = false;
    // For hits on E2, E1 and E2 the sorted list without repeats is E1, E2: two owners are
    // possible, so the menu is shown. A sort is needed first because unique only drops neighbours
    // that are equal.
    std::vector<std::string> distintos = espacios;
    std::sort(distintos.begin(), distintos.end());
    distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
    if (distintos.size() == 1) {
      NombreElementoActual = distintos.front();
      ElementoIniciado = true;
    } else {
      // A line end or a sphere belongs to no space, so all the spaces of the floor are offered.
      // When several spaces were hit, EligeMarcador has already put them in the menu.
      if (distintos.empty())
        for (Espacio* e : espaciosDe(planta)) AnadeEspacioMenu(e);
      if (EjecutaMenu) EjecutaMenu(*PopupMenu);
    }
    // If no space was assigned the click is dropped. ElementoNuevo is still true, so the next
    // click asks again.
    if (!ElementoIniciado) return;
    auto* espacio = planta ? dynamic_cast<Espacio*>(planta->BuscaPorNombre(NombreElementoActual)) : nullptr;
    if (!espacio) return;
    // Starting values for the interior kinds 2, 5, 7 and 8; the ground and exterior kinds replace
    // both the wall kind and the construction.
    int tipoMuro = kInterior;
    std::string construccion = DefectosProyecto->ParticionesInterioresConstruccion;
    if (TipoForjado == 1 || TipoForjado == 4) {
      tipoMuro = kTerreno;
      construccion = DefectosProyecto->CUConstruccion;
    } else if (TipoForjado == 3 || TipoForjado == 6) {
      tipoMuro = kExterior;
      construccion = DefectosProyecto->PEConstruccionH;
    }
    std::string nombre;
    espacio->DamePropiedad("Nombre", nombre);
    // CreaHijo gives back the name of the new wall, and that name is used to fetch the object.
    auto* m = dynamic_cast<Muro*>(espacio->BuscaPorNombre(espacio->CreaHijo(nombre + "F", tipoMuro)));
    if (!m) return;
    m->PonPropiedad("Construcción", construccion);
    if (TipoForjado == 7 || TipoForjado == 8) m->PonPropiedad("TipoParamento", std::string("ADIABATICO"));
    m->LaPlanta = planta;
    m->ElEspacio = espacio->nombre;
    // The wall must start with no vertices, since nVertices later decides whether it is closed or
    // dropped.
    m->puntos.clear();
    m->nVertices = 0;
    *ForjadoDelGrupo() = m;
    NumeroPuntos = 0;
    Puntos.clear();
    ElementoNuevo = false;
  }
  Muro** grupo = ForjadoDelGrupo();
  Muro* m = grupo ? *grupo : nullptr;
  // The slot is empty once the outline has been closed, and a full outline takes no further
  // points; in both cases the click has no effect.
  if (!m || NumeroPuntos >= Muro::kMaximoVertices) return;
  // The click count says where the point goes: after the tool was switched on again the
  // outline starts over.
  const size_t n = static_cast<size_t>(NumeroPuntos);
  // With 4 points held and NumeroPuntos back at 0, both lists are cut to nothing and this click
  // becomes the first vertex. In normal drawing the sizes already match and nothing is cut.
  if (m->puntos.size() > n) m->puntos.resize(n);
  if (Puntos.size() > n) Puntos.resize(n);
  m->puntos.push_back(Punto3D{punto[0], punto[1], punto[2]});
  Puntos.push_back(punto);
  ++NumeroPuntos;
  // Kept equal to the click count because the closing code tests nVertices, not the length of
  // puntos.
  m->nVertices = NumeroPuntos;
  if (Idioma::DameInstancia()->DameIdioma() != 2) {
    // The point is already stored when the message appears: 52 at the 29th point, 53 at each one
    // accepted after it.
    if (NumeroPuntos == 29) Error::DameInstancia()->Muestra(52);
    else if (NumeroPuntos > 29) Error::DameInstancia()->Muestra(53);
  }
}

namespace {

// The reference construction edition 7 gives a closed slab of each group.
const char* construccionReferencia(int tipo) {
  // The kinds are grouped as in ForjadoDelGrupo, so a new kind has to be added in both places.
  if (tipo == 1 || tipo == 4) return "LAY_referencia_CTerreno";
  if (tipo == 3 || tipo == 6) return "LAY_referencia_Cubierta";
  return "LAY_referencia_Forjado";
}

}  // namespace

// Ends the outline in the slot of the current kind. Returns 0 if none was pending, 1 if it had
// under three vertices and was removed, 2 if it was completed. The slot is chosen by TipoForjado,
// so this must run before that field changes. The slot is emptied either way, so the next close
// does not meet the same wall again.
int TFormVisualizacion3D::CierraForjadoPendiente(CierreForjado como) {
  Muro** grupo = ForjadoDelGrupo();
  if (!grupo || !*grupo) return 0;
  Muro* m = *grupo;
  *grupo = nullptr;
  // Fewer than three points define no plane. Only "Fin" tells the user; changing the kind or the
  // mode drops the outline silently.
  if (m->nVertices < 3) {
    if (como == CierreForjado::Fin)
      mensajes::muestra("El elemento definido no es correcto", "Error", mensajes::Icono::Error);
    m->Borra3D();
    if (Contenedor* padre = m->DamePadre()) padre->QuitaHijo(m);
    return 1;
  }
  // Replaces the default construction given at the first click. Switching to the automatic mode
  // leaves that default in place.
  if (como != CierreForjado::Automatico && VersionPrograma->DameVersion() == Version::Duskarel)
    m->PonPropiedad("Construcción", std::string(construccionReferencia(TipoForjado)));
  // The plane and polygon come from the picked points and are worked out first; orientation and
  // geometry follow. btnForjadosClick uses the same order.
  m->CalculaPlanoYPoligono();
  m->CalculaAzimutInclinacion();
  m->CalculaGeometria();
  if (TipoForjado == 7 || TipoForjado == 8) m->PonPropiedad("TipoParamento", std::string("ADIABATICO"));
  RenderizaVista3D();
  return 2;
}

// ---------------------------------------------------------------- the floors above and below

Planta* TFormVisualizacion3D::PlantaInferior(Planta* planta) {
  // Both an empty name and "Ninguna" mean there is no floor below.
  if (!planta || !EdificioModelo || planta->plantaAnterior.empty() || planta->plantaAnterior == "Ninguna")
    return nullptr;
  auto* p = dynamic_cast<Planta*>(EdificioModelo->BuscaPorNombre(planta->plantaAnterior));
  // A floor that names itself as the one below gives null, so the same floor is not handled as its
  // own neighbour.
  return p == planta ? nullptr : p;
}

// The reverse of PlantaInferior: searches the building for a floor that names this one as the one
// below it. The first match in child order is returned, or null for the top floor.
Planta* TFormVisualizacion3D::PlantaSuperior(Planta* planta) {
  if (!planta || !EdificioModelo) return nullptr;
  ListaCadenas nombres;
  EdificioModelo->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* p = dynamic_cast<Planta*>(EdificioModelo->BuscaPorNombre(n));
        p && p != planta && p->plantaAnterior == planta->nombre)
      return p;
  return nullptr;
}

// ---------------------------------------------------------------- the tool's button

void TFormVisualizacion3D::btnForjadosClick(QObject*) {
  // A click may already have flipped the button, so it is set back to the real mode first. Every
  // early return below then leaves button and mode in agreement.
  btnForjados->setChecked(ModoForjados);
  if (ConfirmaCancelarLinea()) return;
  if (btnCrearPlanta->isChecked()) {
    mensajes::muestra(losa() ? "Termine de crear la Planta antes de crear Losas"
                             : "Termine de crear la Planta antes de crear Forjados",
                      "Información", mensajes::Icono::Informacion);
    return;
  }
  if (btnCrearEspacio->isChecked()) {
    mensajes::muestra(losa() ? "Termine de crear el Espacio antes de crear Losas"
                             : "Termine de crear el Espacio antes de crear Forjados",
                      "Información", mensajes::Icono::Informacion);
    return;
  }
  // The singular-enclosure tool ends first, finishing what it was drawing.
  CierraHerramientaCerramientos();
  // From here the other tools are switched off, each button together with its mode flag; clearing
  // only one of the two would leave the toolbar showing a tool that is not active.
  btnCrearPlanta->setChecked(false);
  ModoPlanta = false;
  for (QToolButton* b : {btnBorrar, btnPoliLinea, btnInsertarVertice}) b->setChecked(false);
  ModoBorrarVertices = ModoPoligono = ModoInsertarVertice = false;
  BotonesContorno(false);
  btnCrearEspacio->setChecked(false);
  ModoEspacio = false;
  ApagaCamara();
  for (QToolButton* b : {btnLinea, btnLineaCumbre, btnCrearVentana, btnHacha, btnSombra}) b->setChecked(false);
  ModoLinea2D = ModoLinea3D = ModoVentana = ModoDividir = ModoSombra = false;
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  // The roof mode is left through its own click handler instead of by clearing its flag here.
  if (ModoCubiertas) btnCrearCubiertasClick(nullptr);

  PanelVista3D* panel = DamePanelVista(*VentanaVisualizacion);
  const float radio = DefectosProyecto->Radio;
  if (!ModoForjados) {
    ModoForjados = true;
    btnForjados->setChecked(true);
    Planta* planta = DamePlantaActual();
    if (!planta) {
      // Without a current floor there is nothing to mark, so the mode and the button set just
      // above are undone.
      mensajes::muestra("No hay planta seleccionada", "Error", mensajes::Icono::Error);
      ModoForjados = false;
      btnForjados->setChecked(false);
      return;
    }
    for (Espacio* e : espaciosDe(planta)) {
      // Markers another tool left behind go first, so none is held twice.
      if (!e->marcasVertices.empty()) e->QuitaDeEscena();
      // Slightly larger than the line end marks: a radio of 0.20 gives 0.204, so where a space
      // vertex and a line end coincide the space's marker encloses the other.
      e->CreaMarcasVertices(panel, radio * 1.02f);
    }
    bdLineas* lineas = bdLineas::DameInstancia();
    // Lines that already show their marks are skipped, so none gets a second pair.
    for (int i = 0; i < lineas->NumeroHijos(); ++i)
      if (auto* l = dynamic_cast<Linea*>(lineas->DameHijo(i)); l && l->tipoLinea == 1 && !l->marcasVisibles)
        l->CreaMarcasExtremos(panel, radio);
    Planta* superior = PlantaSuperior(planta);
    Planta* inferior = PlantaInferior(planta);
    // Old spheres go before the new ones are made. Either neighbouring floor may be null here, on
    // the lowest or the highest floor.
    Esferas->BorraEsferas();
    Esferas->CreaEsferasVertices(VentanaVisualizacion, radio, superior, inferior);
    PanelEstado0->setText(QString::fromUtf8(
        losa() ? "Creando Losas. Pulse el botón derecho del ratón para seleccionar el tipo de Losa"
               : "Creando Forjados. Pulse el botón derecho del ratón para seleccionar el tipo de Forjado"));
    // ForjadoManualEnPunto cuts its lists to this count, so the next outline starts from its first
    // point.
    NumeroPuntos = 0;
    Esferas->CreaEsferasCruces(VentanaVisualizacion, planta, superior, inferior);
  } else {
    // A slab still being outlined is closed (or, under three points, dropped), so no
    // unfinished element stays in its space.
    if (ForjadoManual) CierraForjadoPendiente(CierreForjado::Tipo);
    // The close above handles only the slot of the current kind, and only in manual mode. This
    // pass empties all three with the same three-vertex rule, so no slot keeps a wall after the
    // tool is off.
    for (Muro** resto : {&ForjadoTerreno, &ForjadoInterior, &ForjadoExterior})
      if (Muro* m = *resto) {
        *resto = nullptr;
        if (m->nVertices < 3) {
          if (Contenedor* padre = m->DamePadre()) padre->QuitaHijo(m);
        } else {
          m->CalculaPlanoYPoligono();
          m->CalculaAzimutInclinacion();
          m->CalculaGeometria();
        }
      }
    ElementoNuevo = true;
    PanelEstado0->setText(" ");
    ModoForjados = false;
    btnForjados->setChecked(false);
    for (Espacio* e : espaciosDe(DamePlantaActual())) e->QuitaDeEscena();
    Esferas->BorraEsferas();
  }
  ReiniciaYRenderiza();
}

// ---------------------------------------------------------------- the tool's menu

void TFormVisualizacion3D::btnFin2Click() {
  ApagaCamara();
  PanelEstado0->setText("");
  ElementoNuevo = true;
  // In manual mode the tool ends only when a slab was completed. With nothing pending or too few
  // points it stays on, and since ElementoNuevo is set the user can start a new outline at once.
  if (ForjadoManual && CierraForjadoPendiente(CierreForjado::Fin) != 2) return;
  // The button handler works as a toggle; it is called only while the mode is on, so here it
  // switches it off.
  if (ModoForjados) btnForjadosClick(nullptr);
  ArbolCambiado();
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}

void TFormVisualizacion3D::btnForjadoAutomaticoClick() {
  ElementoNuevo = true;
  // The pending outline has to be closed while ForjadoManual is still true and before the mode
  // changes; Automatico also keeps its construction as it was.
  if (ForjadoManual) CierraForjadoPendiente(CierreForjado::Automatico);
  ForjadoManual = false;
  if (QAction* a = PopupForjados->findChild<QAction*>("btnForjadoManual")) a->setChecked(false);
  if (QAction* a = PopupForjados->findChild<QAction*>("btnForjadoAutomatico")) a->setChecked(true);
}

void TFormVisualizacion3D::btnForjadoManualClick() {
  ForjadoManual = true;
  if (QAction* a = PopupForjados->findChild<QAction*>("btnForjadoManual")) a->setChecked(true);
  if (QAction* a = PopupForjados->findChild<QAction*>("btnForjadoAutomatico")) a->setChecked(false);
}

// Takes a kind from 1 to 8. The old outline is closed before TipoForjado changes, because the slot
// is found through it: with 4 points drawn as kind 1, choosing 3 completes the wall in
// ForjadoTerreno, and the next click starts one in ForjadoExterior.
void TFormVisualizacion3D::EligeTipoForjado(int k) {
  ElementoNuevo = true;
  if (ForjadoManual) CierraForjadoPendiente(CierreForjado::Tipo);
  TipoForjado = k;
  ElementoNuevo = true;
  NumeroPuntos = 0;
  Puntos.clear();
  ElementoIniciado = false;
}

// Changes only what is shown, the spheres and the floors of the spaces; the slab kind stays as it
// is until one is chosen.
void TFormVisualizacion3D::btnSueloClick() {
  if (Esferas) Esferas->MuestraNivelSuelo(VentanaVisualizacion);
  if (!NombrePlantaActual.empty())
    for (Espacio* e : espaciosDe(DamePlantaActual())) e->ActualizaSueloEnEscena();
  RenderizaVista3D();
}

void TFormVisualizacion3D::btnTechoClick() {
  if (Esferas) Esferas->MuestraNivelTecho(VentanaVisualizacion);
  if (!NombrePlantaActual.empty())
    for (Espacio* e : espaciosDe(DamePlantaActual())) e->ActualizaTechoEnEscena();
  RenderizaVista3D();
}

void TFormVisualizacion3D::ConectaForjados() {
  connect(btnForjados, &QToolButton::clicked, this, [this] { btnForjadosClick(btnForjados); });
  using Orden = void (TFormVisualizacion3D::*)();
  // Links the object name of each menu action to its handler. An action not found in the menu is
  // passed over, so a misspelt name here gives an entry that does nothing, without any message.
  const std::pair<const char*, Orden> tipos[] = {
      {"btnSueloCT", &TFormVisualizacion3D::btnSueloCTClick},
      {"btnSueloInt", &TFormVisualizacion3D::btnSueloIntClick},
      {"btnSueloExt", &TFormVisualizacion3D::btnSueloExtClick},
      {"btnTechoCT", &TFormVisualizacion3D::btnTechoCTClick},
      {"btnTechoInt", &TFormVisualizacion3D::btnTechoIntClick},
      {"btnTechoExt", &TFormVisualizacion3D::btnTechoExtClick},
      {"SueloAdiabatico", &TFormVisualizacion3D::SueloAdiabaticoClick},
      {"TechoAdiabatico", &TFormVisualizacion3D::TechoAdiabaticoClick},
      {"btnForjadoAutomatico", &TFormVisualizacion3D::btnForjadoAutomaticoClick},
      {"btnForjadoManual", &TFormVisualizacion3D::btnForjadoManualClick},
      {"btnFin2", &TFormVisualizacion3D::btnFin2Click}};
  for (const auto& [nombre, orden] : tipos)
    if (QAction* a = PopupForjados->findChild<QAction*>(QString::fromLatin1(nombre)))
      connect(a, &QAction::triggered, this, [this, orden = orden] { (this->*orden)(); });
  // "Igual al Espacio" and "Manual" are one choice.
  auto* modo = new QActionGroup(PopupForjados);
  for (const char* n : {"btnForjadoAutomatico", "btnForjadoManual"})
    if (QAction* a = PopupForjados->findChild<QAction*>(n)) {
      // A QActionGroup is exclusive by default, but that works only for checkable actions, so this
      // must be set for the tick to move from one mode to the other.
      a->setCheckable(true);
      modo->addAction(a);
    }
  // The level is shown as its entry opens, before a kind is chosen.
  if (QMenu* m = PopupForjados->findChild<QMenu*>("btnSuelo"))
    connect(m, &QMenu::aboutToShow, this, [this] { btnSueloClick(); });
  if (QMenu* m = PopupForjados->findChild<QMenu*>("btnTecho"))
    connect(m, &QMenu::aboutToShow, this, [this] { btnTechoClick(); });
}
