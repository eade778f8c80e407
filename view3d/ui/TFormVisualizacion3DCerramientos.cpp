// Singular enclosures by clicks: the vertices picked on the markers of the spaces and of
// the 3D auxiliary lines, the finishing of the element into the kind chosen in "Tipo de
// Elemento" (roof, exterior enclosure, party wall, Trombe wall, ground contact or a
// building shade), and the tool's button.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/ListaCadenas.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/BuildingShade.h"
#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/Sombra.h"
#include "model/bdSombras.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

// Builds one enclosure from clicked vertices and turns it into the kind ticked in the popup menu.
// Each accepted click goes through CerramientoEnPunto, which settles the space on the first point,
// makes a provisional roof there and adds the point to both Puntos and the element. Finishing
// computes the element's plane and geometry; then a converter swaps it for a wall of the target
// kind through the shared convierte, or CreaElementoSombra turns it into a shade. ElementoActual,
// ElementoNuevo, ElementoIniciado, NumeroPuntos and Puntos carry the drawing from click to click
// and have to be kept in step.
constexpr const char* kMenosDeTres = "No se puede crear un elemento con menos de tres vértices";

// The spaces among the children of a floor, in child order. A null floor gives an empty list, so
// callers can pass DamePlantaActual() unchecked.
std::vector<Espacio*> espaciosDe(ObjetoBase* planta) {
  std::vector<Espacio*> r;
  if (!planta) return r;
  ListaCadenas nombres;
  if (auto* c = dynamic_cast<Contenedor*>(planta)) c->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n))) r.push_back(e);
  return r;
}

// The kinds of "Tipo de Elemento", in the order their ticks are read, with the status
// text of each.
struct TipoElemento {
  // Object name of the menu's QAction. It is matched exactly, so renaming the action without this
  // entry loses its status text and its tick.
  const char* item;
  const char* estado;
};
constexpr TipoElemento kTiposElemento[] = {
    {"Cubierta2", "Creando Cubiertas"},
    {"CerramientoInterior2", "Creando Cerramientos Interiores"},
    {"CerramientoExterior2", "Creando Cerramientos Exteriores"},
    {"CerramientoContactoconTerreno2", "Creando Cerramientos en Contacto con el Terreno"},
    {"MuroTrombe2", "Creando Muros Trombe"},
    {"Medianera2", "Creando Medianeras"},
    {"ElementodeSombra1", "Creando Elementos de Sombra"},
};

}  // namespace

// Gives null when the popup holds no action of that name, which is why callers test the pointer
// before reading the tick.
QAction* TFormVisualizacion3D::ItemTipoElemento(const char* nombre) const {
  return PopupDerecho->findChild<QAction*>(QString::fromLatin1(nombre));
}

// Ticks the chosen kind and shows its status text, without touching the drawing:
// CerramientoEnPunto and TerminaCerramientoSingular read the ticks later.
void TFormVisualizacion3D::Cubierta2Click(QAction* item) {
  if (!item) return;
  item->setChecked(true);
  if (QMenu* tipo = PopupDerecho->findChild<QMenu*>("TipodeCerramiento1")) tipo->setDefaultAction(item);
  for (const TipoElemento& t : kTiposElemento)
    if (item->objectName() == QLatin1String(t.item)) PanelEstado0->setText(QString::fromUtf8(t.estado));
}

// ---------------------------------------------------------------- one click

void TFormVisualizacion3D::CerramientoEnPunto(int X, int Yd) {
  std::array<float, 3> punto{};
  std::vector<std::string> espacios;
  bool hay = EligeMarcador(X, Yd, false, true, punto, espacios);
  bool repetido = false;
  // Bounded by the counter and by the vector's size, so a counter that runs ahead of Puntos cannot
  // index past its end.
  for (int i = 0; hay && i < NumeroPuntos && i < int(Puntos.size()); ++i) {
    const float dx = Puntos[size_t(i)][0] - punto[0], dy = Puntos[size_t(i)][1] - punto[1],
                dz = Puntos[size_t(i)][2] - punto[2];
    // Closer than 0.01 to a vertex already taken counts as the same one: an offset of 0.006 in x
    // and y is 0.0085 away and is refused, one of 0.008 is 0.0113 away and passes.
    repetido = repetido || std::sqrt(dx * dx + dy * dy + dz * dz) < 0.01f;
  }
  if (repetido) {
    mensajes::muestra("Ha seleccionado un vértice repetido que no se añadirá", "Información",
                      mensajes::Icono::Informacion);
    hay = false;
  } else if (!hay) {
    mensajes::muestra("No ha seleccionado un vértice válido.\n Sólo vértices de espacios y líneas 3D son válidos",
                      "Información", mensajes::Icono::Informacion);
  }
  // A refused vertex leaves before any drawing state changes, so the user can simply click again.
  if (!hay) {
    VentanaVisualizacion->update();
    return;
  }

  Planta* planta = DamePlantaActual();
  // Only the first point decides the space; later ones may lie on markers of other spaces without
  // moving the element.
  if (ElementoNuevo) {
    std::vector<std::string> distintos = espacios;
    std::sort(distintos.begin(), distintos.end());
    // std::unique drops only adjacent equals, hence the sort before it. With E2, E1, E2 under the
    // marker two names remain, so the menu is needed.
    distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
    const std::vector<Espacio*> todos = espaciosDe(planta);
    if (distintos.size() == 1) {
      NombreElementoActual = distintos.front();
      ElementoIniciado = true;
    } else if (distintos.empty() && todos.size() == 1) {
      // A point that belongs to no space, such as the end of an auxiliary line, goes to the
      // floor's space when there is just one.
      NombreElementoActual = todos.front()->nombre;
      ElementoIniciado = true;
    } else {
      if (distintos.empty())
        for (Espacio* e : todos) AnadeEspacioMenu(e);
      // ElementoIniciado is tested right after this call, so a choice made in the menu counts for
      // this click only if the flag is set by the time it returns.
      if (EjecutaMenu) EjecutaMenu(*PopupMenu);
    }
  }

  // No space is settled. A shade goes on collecting points here on every click, since
  // ElementoNuevo becomes false and the space is not asked for again; any other kind loses the
  // point and, with ElementoNuevo still true, is asked again.
  if (!ElementoIniciado) {
    QAction* sombra = ItemTipoElemento("ElementodeSombra1");
    if (sombra && sombra->isChecked()) {
      // A shading element needs no space: its points are kept until it is finished.
      Puntos.push_back(punto);
      ++NumeroPuntos;
      ElementoNuevo = false;
    } else {
      mensajes::muestra("No hay espacio al que asignar el cerramiento", "Error", mensajes::Icono::Error);
    }
    VentanaVisualizacion->update();
    return;
  }

  auto* espacio = planta ? dynamic_cast<Espacio*>(planta->BuscaPorNombre(NombreElementoActual)) : nullptr;
  // Made once, on the first point, and as a roof whatever kind is ticked: the conversion waits
  // until the element is finished.
  if (!ElementoActual && espacio) {
    ElementoActual =
        dynamic_cast<Muro*>(espacio->BuscaPorNombre(espacio->CreaHijo("C" + espacio->nombre, MuroCubierta::kTipo)));
    if (ElementoActual) {
      const bool referencia = Version::DameInstancia()->DameVersion() == Version::Duskarel;
      ElementoActual->PonPropiedad("Construcción",
                                   referencia ? std::string("LAY_referencia_Cubierta") : DefectosProyecto->CUConstruccion);
      ElementoActual->LaPlanta = planta;
      ElementoActual->ElEspacio = espacio->nombre;
      ElementoActual->puntos.clear();
      // Emptied before the point is added below, so that Puntos, the element's own points and
      // NumeroPuntos start level and grow together.
      NumeroPuntos = 0;
      Puntos.clear();
      ElementoNuevo = false;
    }
  }
  // When the space is not found or the child could not be made, the click adds nothing.
  if (ElementoActual) {
    Puntos.push_back(punto);
    ElementoActual->puntos.push_back(Punto3D{punto[0], punto[1], punto[2]});
    ++NumeroPuntos;
    ElementoActual->nVertices = NumeroPuntos;
    if (Idioma::DameInstancia()->DameIdioma() != 2) {
      // The point is already stored when the message appears: the 29th shows message 52 and each
      // later one message 53, and neither stops the drawing.
      if (NumeroPuntos == 29) Error::DameInstancia()->Muestra(52);
      else if (NumeroPuntos > 29) Error::DameInstancia()->Muestra(53);
    }
  }
  VentanaVisualizacion->update();
}

// ---------------------------------------------------------------- finishing

void TFormVisualizacion3D::TerminaCerramientoSingular() {
  QAction* sombra = ItemTipoElemento("ElementodeSombra1");
  Muro* elemento = ElementoActual;
  if (!elemento) {
    if (sombra && sombra->isChecked()) CreaElementoSombra(nullptr);
    return;
  }
  // Fewer than three vertices span no plane, so the element leaves its space before any geometry
  // is computed.
  if (elemento->nVertices < 3) {
    mensajes::muestra(kMenosDeTres, "Error", mensajes::Icono::Error);
    if (Contenedor* padre = elemento->DamePadre()) padre->QuitaHijo(elemento);
    ElementoActual = nullptr;
    RenderizaVista3D();
    return;
  }
  // Cleared before the conversion, which destroys the element; from here on only the local pointer
  // refers to it.
  ElementoActual = nullptr;
  QAction* cubierta = ItemTipoElemento("Cubierta2");
  // The split into triangles comes before the plane and polygon are computed, and applies only
  // while the roof kind is ticked.
  if (DefectosProyecto->Triangular && cubierta && cubierta->isChecked())
    if (auto* c = dynamic_cast<MuroCubierta*>(elemento)) c->DivideEnTriangulos();
  elemento->CalculaPlanoYPoligono();
  elemento->CalculaAzimutInclinacion();
  elemento->CalculaGeometria();
  auto marcado = [this](const char* n) {
    QAction* a = ItemTipoElemento(n);
    return a && a->isChecked();
  };
  // The first ticked kind in this order wins. With none of these five ticked the element stays the
  // roof it was made as. Each branch may destroy the element, so it must not be used afterwards.
  if (marcado("CerramientoExterior2")) ConvierteEnCerramientoExterior(elemento);
  else if (marcado("Medianera2")) ConvierteEnMedianera(elemento);
  else if (marcado("MuroTrombe2")) ConvierteEnMuroTrombe(elemento);
  else if (marcado("CerramientoContactoconTerreno2")) ConvierteEnContactoTerreno(elemento);
  else if (marcado("ElementodeSombra1")) CreaElementoSombra(elemento);
  RenderizaVista3D();
}

namespace {

// A face that looks up or down more than this is horizontal.
constexpr double kHorizontal = 0.9;

// What differs between the target kinds; convierte holds the steps they share.
struct Conversion {
  int tipo;
  const char* sufijo;
  // The construction once the wall stands, told whether it is horizontal.
  std::function<std::string(bool horizontal)> construccion;
  // When false the slope is not measured and construccion is told false, even for a flat element.
  bool porOrientacion;
  bool geometria;  // computed again after the construction
  // Marks the wall as adiabatic and sets RequisitosMinimos.
  bool medianera;
};

// The finished element replaced by a wall of the conversion's kind in its space.
Muro* convierte(TFormVisualizacion3D& f, Muro* elemento, const Conversion& c) {
  // Only an element standing in a space can be converted. On a null result nothing has been
  // removed and the old element is still in place.
  auto* espacio = elemento ? dynamic_cast<Espacio*>(elemento->DamePadre()) : nullptr;
  if (!espacio) return nullptr;
  std::string nombre;
  espacio->DamePropiedad("Nombre", nombre);
  auto* nuevo = dynamic_cast<Muro*>(espacio->BuscaPorNombre(espacio->CreaHijo(nombre + c.sufijo, c.tipo)));
  // Were the search to return the old element itself, the steps below would copy it onto itself
  // and then destroy it.
  if (!nuevo || nuevo == elemento) return nullptr;
  nuevo->Copia(elemento);
  // Points, vertex count, floor and space name are set explicitly after Copia, so they match the
  // old element whatever Copia carries over.
  nuevo->puntos = elemento->puntos;
  nuevo->nVertices = elemento->nVertices;
  nuevo->LaPlanta = elemento->LaPlanta;
  nuevo->ElEspacio = elemento->ElEspacio;
  if (c.medianera) nuevo->PonPropiedad("TipoParamento", std::string("ADIABATICO"));
  bool horizontal = false;
  if (c.porOrientacion) {
    // The geometry is computed before the normal is read. For a unit normal, a face tilted 20
    // degrees has z of about 0.94 and is horizontal, while one at 45 degrees has 0.71 and is not.
    // The sign is dropped, so floors and ceilings count alike.
    nuevo->CalculaGeometria();
    if (Coordenadas* v = nuevo->DameCoordenadas())
      if (const Punto3D* n = v->CalculaNormal()) horizontal = std::fabs(double(n->z)) > kHorizontal;
  }
  nuevo->PonPropiedad("Construcción", c.construccion(horizontal));
  if (c.geometria) nuevo->CalculaGeometria();
  if (c.medianera) nuevo->RequisitosMinimos = true;
  // The actors go first, while the element still exists: the next line destroys it.
  elemento->Borra3D();
  espacio->QuitaHijo(elemento);  // the space destroys it
  // Keeps the form from holding a pointer to the destroyed element.
  if (f.ElementoActual == elemento) f.ElementoActual = nullptr;
  f.ArbolCambiado();
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  return nuevo;
}

}  // namespace

// The slope picks between the horizontal and the vertical default construction, and the geometry
// is computed again once it is set.
Muro* TFormVisualizacion3D::ConvierteEnCerramientoExterior(Muro* elemento) {
  Defectos* d = DefectosProyecto;
  return convierte(*this, elemento, {3, "_ME",
                              [d](bool horizontal) {
                                std::string v;
                                d->DamePropiedad(horizontal ? "PEConstruccionH" : "PEConstruccionV", v);
                                return v;
                              },
                              true, true, false});
}

// The construction does not depend on the slope: a fixed name for the Duskarel version, the
// project's default for the others.
Muro* TFormVisualizacion3D::ConvierteEnMedianera(Muro* elemento) {
  Defectos* d = DefectosProyecto;
  return convierte(*this, elemento, {5, "_MED",
                              [d](bool) {
                                return Version::DameInstancia()->DameVersion() == Version::Duskarel
                                           ? std::string("LAY_referencia_CMedianera")
                                           : d->MedianerasConstruccion;
                              },
                              false, true, true});
}

// Takes the vertical exterior wall's default construction whatever the slope.
Muro* TFormVisualizacion3D::ConvierteEnMuroTrombe(Muro* elemento) {
  Defectos* d = DefectosProyecto;
  return convierte(*this, elemento, {41, "_MT",
                              [d](bool) {
                                std::string v;
                                d->DamePropiedad("PEConstruccionV", v);
                                return v;
                              },
                              false, true, false});
}

// The geometry is computed once, for the slope, and not again after the construction is set.
Muro* TFormVisualizacion3D::ConvierteEnContactoTerreno(Muro* elemento) {
  Defectos* d = DefectosProyecto;
  return convierte(*this, elemento, {6, "_TER",
                              [d](bool horizontal) {
                                std::string v;
                                d->DamePropiedad(horizontal ? "ForjadosTerreno" : "TEConstruccion", v);
                                return v;
                              },
                              true, false, false});
}

// The kinds are unticked before the item is ticked, because the item may be one of them.
void TFormVisualizacion3D::Cubierta1Click(QAction* item) {
  if (!item) return;
  for (const char* n : {"Cubierta2", "CerramientoInterior2", "CerramientoExterior2", "CerramientoContactoconTerreno2",
                        "MuroTrombe2"})
    if (QAction* a = ItemTipoElemento(n)) a->setChecked(false);
  item->setChecked(true);
  if (QMenu* tipo = PopupDerecho->findChild<QMenu*>("TipodeCerramiento1")) tipo->setDefaultAction(item);
}

// Makes a shade from a finished wall, which is consumed, or with null from the points kept in
// Puntos. Both successful paths end with Puntos empty.
void TFormVisualizacion3D::CreaElementoSombra(Muro* muro) {
  SombrasEdificio = bdBuildingShades::DameLista();
  bdBuildingShades* lista = SombrasEdificio;
  const std::string dado = lista->CreaHijoConNombre("Sombra", BuildingShade::kTipoRemota, false);
  auto* sombra = dynamic_cast<BuildingShade*>(lista->BuscaPorNombre(dado));
  // The list itself is not accepted as the shade: it would be renamed and reshaped below.
  if (!sombra || sombra == static_cast<ObjetoBase*>(lista)) {
    mensajes::muestra("No se ha podido crear el Elemento de Sombra", "Información", mensajes::Icono::Informacion);
    return;
  }
  // The new shade counts under the name it bears, so the first one is "Sombra002".
  auto tiene = [](Contenedor* l, const std::string& n) {
    for (int i = 0; l && i < l->NumeroHijos(); ++i)
      if (l->DameHijo(i)->nombre == n) return true;
    return false;
  };
  Contenedor* usuario = bdSombras::Existe() ? bdSombras::DameInstancia() : nullptr;
  auto numerado = [](double c) {
    char texto[32];
    // At least three digits, padded with zeros: 2 gives Sombra002, 1000 gives Sombra1000.
    std::snprintf(texto, sizeof texto, "Sombra%03.0f", c);
    return std::string(texto);
  };
  double c = 1.0;
  std::string candidato = dado;
  // Looks for a name free in both lists; c grows on each pass, so the search ends. The shade's own
  // name counts as taken. With Sombra002 in the user's list, the shade is renamed Sombra003, meets
  // itself under that name and ends as Sombra004.
  for (;;) {
    if (tiene(usuario, candidato)) {
      c += 1.0;
      candidato = numerado(c);
      sombra->nombre = candidato;
    } else if (tiene(lista, candidato)) {
      c += 1.0;
      candidato = numerado(c);
    } else {
      break;
    }
  }
  sombra->nombre = candidato;
  if (muro) {
    // The outline is read from the wall before the wall is removed and destroyed below.
    if (Coordenadas* v = muro->DameCoordenadas()) sombra->ActualizaEscena(*v);
    muro->Borra3D();
    if (ElementoActual == muro) ElementoActual = nullptr;
    if (Contenedor* padre = muro->DamePadre()) {
      padre->QuitaHijo(muro);
      // A space destroys what it lets go; any other owner hands it back.
      if (!dynamic_cast<Espacio*>(padre)) delete muro;
    }
  } else {
    std::vector<Punto3D> puntos;
    for (int i = 0; i < NumeroPuntos && i < int(Puntos.size()); ++i)
      puntos.push_back(Punto3D{Puntos[size_t(i)][0], Puntos[size_t(i)][1], Puntos[size_t(i)][2]});
    sombra->CalculaPoligono(puntos.data(), int(puntos.size()));
    if (puntos.size() < 3) {
      // The refused outline leaves no empty shade to be saved.
      lista->QuitaHijo(sombra);  // the list destroys it
      NumeroPuntos = 0;
      Puntos.clear();
      return;
    }
  }
  sombra->CalculaRectangulo();
  NumeroPuntos = 0;
  Puntos.clear();
}

// ---------------------------------------------------------------- the tool's button

void TFormVisualizacion3D::CierraHerramientaCerramientos() {
  // Does nothing unless the tool is open by its button or by its mode, so other tools can call it
  // freely before they start.
  if (!btnCrearCubiertas->isChecked() && !ModoCubiertas) return;
  if (ElementoActual) {
    TerminaCerramientoSingular();
  } else if (QAction* sombra = ItemTipoElemento("ElementodeSombra1"); sombra && sombra->isChecked()) {
    CreaElementoSombra(nullptr);
  }
  // Back to the state of a fresh tool: the next first click chooses a space again.
  ElementoActual = nullptr;
  ElementoNuevo = true;
  NumeroPuntos = 0;
  Puntos.clear();
  ElementoIniciado = false;
  for (Espacio* e : espaciosDe(DamePlantaActual())) e->QuitaDeEscena();
  ReiniciaYRenderiza();
  btnCrearCubiertas->setChecked(false);
  ModoCubiertas = false;
}

// Toggles the tool. The button has already changed by itself on the click, so each early return
// sets it back to ModoCubiertas.
void TFormVisualizacion3D::btnCrearCubiertasClick(QObject*) {
  const bool idioma2 = Idioma::DameInstancia()->DameIdioma() == 2;
  if (CancelaLineaAuxiliar()) {
    btnCrearCubiertas->setChecked(ModoCubiertas);
    return;
  }
  if (btnCrearPlanta->isChecked()) {
    mensajes::muestra(idioma2 ? "Termine de crear el Piso antes de crear una Cubierta"
                              : "Termine de crear la Planta antes de crear una Cubierta",
                      "Información", mensajes::Icono::Informacion);
    btnCrearCubiertas->setChecked(ModoCubiertas);
    return;
  }
  if (btnCrearEspacio->isChecked()) {
    mensajes::muestra("Termine de crear el Espacio antes de crear una Cubierta", "Información",
                      mensajes::Icono::Informacion);
    btnCrearCubiertas->setChecked(ModoCubiertas);
    return;
  }
  // The other tools are switched off, button and mode together, since only one may react to clicks
  // in the view.
  SueltaCreacionYCamara();
  btnPoliLinea->setChecked(false);
  ModoPoligono = false;
  btnLineaCumbre->setChecked(false);
  ModoLinea3D = false;
  btnLinea->setChecked(false);
  ModoLinea2D = false;
  ModoVentana = false;
  btnCrearVentana->setChecked(false);
  btnHacha->setChecked(false);
  ModoDividir = false;

  if (!ModoCubiertas) {
    // Shows the text of the first ticked kind in table order, because no menu choice may follow
    // the opening.
    for (const TipoElemento& t : kTiposElemento)
      if (QAction* a = ItemTipoElemento(t.item); a && a->isChecked()) {
        PanelEstado0->setText(QString::fromUtf8(t.estado));
        break;
      }
    Cambios::DameInstancia()->PonIndicador("Cambios", true);
    Planta* planta = DamePlantaActual();
    if (!planta) {
      mensajes::muestra(idioma2 ? "No hay piso seleccionado" : "No hay planta seleccionada", "Error",
                        mensajes::Icono::Error);
      ModoCubiertas = false;
      btnCrearCubiertas->setChecked(false);
      return;
    }
    PanelVista3D* panel = DamePanelVista(*VentanaVisualizacion);
    const float radio = DefectosProyecto->Radio;
    // These markers are what a click can hit. Those of the spaces are 2% larger than those of the
    // lines: 0.102 against 0.1 for a Radio of 0.1.
    for (Espacio* e : espaciosDe(planta)) e->CreaMarcasVertices(panel, radio * 1.02f);
    bdLineas* lineas = bdLineas::DameInstancia();
    // Only lines of type 1 get end markers, and those already showing them are skipped so that no
    // second set is made.
    for (int i = 0; i < lineas->NumeroHijos(); ++i)
      if (auto* l = dynamic_cast<Linea*>(lineas->DameHijo(i)); l && !l->marcasVisibles && l->tipoLinea == 1)
        l->CreaMarcasExtremos(panel, radio);
    NumeroPuntos = 0;
    Puntos.clear();
    ModoCubiertas = true;
    btnCrearCubiertas->setChecked(true);
    // Makes the first click settle the space; ElementoIniciado turns true only once one is chosen.
    ElementoNuevo = true;
    ElementoIniciado = false;
  } else {
    // Closing the tool finishes the element being drawn, which would otherwise stay in
    // its space half made.
    if (ElementoActual) TerminaCerramientoSingular();
    else if (QAction* s = ItemTipoElemento("ElementodeSombra1"); s && s->isChecked() && NumeroPuntos > 0)
      CreaElementoSombra(nullptr);
    // Reset after the finishing step above, which still needs the element and its points.
    ElementoActual = nullptr;
    ElementoIniciado = false;
    NumeroPuntos = 0;
    Puntos.clear();
    ModoCubiertas = false;
    btnCrearCubiertas->setChecked(false);
    PanelEstado0->setText(" ");
    for (Espacio* e : espaciosDe(DamePlantaActual())) e->QuitaDeEscena();
  }
  ReiniciaYRenderiza();
}
