// Floor and ceiling slabs by clicks: the whole outline of the space under the click, or
// an element whose vertices the user picks on the vertex markers; the marker picking the
// singular-enclosure tool shares, and its space menu.
#include <QAction>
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

#include "core/Defectos.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/ListaCadenas.h"
#include "core/Texto1252.h"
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
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

constexpr int kTerreno = 6;
constexpr int kInterior = 5;
constexpr int kExterior = 3;
constexpr int kImagenEspacio = 1;

// What the automatic slab of each kind is: the enclosure word and the wall kind.
struct TipoLosa {
  const char* palabra;
  int tipoMuro;
  bool suelo;
};
constexpr TipoLosa kTipos[9] = {{"", 0, false},
                                {"Suelo", kTerreno, true},
                                {"SueloInterior", kInterior, true},
                                {"SueloExterior", kExterior, true},
                                {"TechoTerreno", kTerreno, false},
                                {"TechoInterior", kInterior, false},
                                {"TechoExterior", kExterior, false},
                                {"SueloInterior", kInterior, true},
                                {"TechoInterior", kInterior, false}};

std::vector<Espacio*> espaciosDe(ObjetoBase* planta) {
  std::vector<Espacio*> r;
  if (!planta) return r;
  ListaCadenas nombres;
  if (auto* c = dynamic_cast<Contenedor*>(planta)) c->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n))) r.push_back(e);
  return r;
}

bool contiene(const std::vector<vtkActor*>& v, vtkActor* a) { return a && std::find(v.begin(), v.end(), a) != v.end(); }

void colorea(vtkActor* a, double r, double g, double b) {
  if (a) a->GetProperty()->SetColor(r, g, b);
}

bool losa() { return Idioma::DameInstancia()->DameIdioma() == 2; }

}  // namespace

bool TFormVisualizacion3D::BuscaEspacioEnPunto(const std::string& nombrePlanta, float x, float y,
                                               std::string& nombreEspacio) {
  if (!EdificioModelo || nombrePlanta.empty()) return false;
  ObjetoBase* planta = EdificioModelo->BuscaPorNombre(nombrePlanta);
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
  if (ForjadoManual) {
    ForjadoManualEnPunto(X, Yd);
    return;
  }
  if (TipoForjado < 1 || TipoForjado > 8) {
    mensajes::muestra(losa() ? "Seleccione el tipo de losa a crear" : "Seleccione el tipo de forjado a crear", "Error",
                      mensajes::Icono::Error);
    return;
  }
  std::string nombre;
  if (!BuscaEspacioEnPunto(NombrePlantaActual, x, y, nombre)) return;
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
  if (Muro* viejo = tipo.suelo ? espacio->DameSuelo() : espacio->DameTecho()) {
    viejo->Borra3D();
    espacio->QuitaHijo(viejo);
  }
  Muro* nuevo = espacio->GeneraCerramientos(tipo.palabra, static_cast<std::uint8_t>(tipo.tipoMuro));
  if (!nuevo) return;
  if (TipoForjado == 7 || TipoForjado == 8) nuevo->PonPropiedad("TipoParamento", std::string("ADIABATICO"));
  nuevo->CalculaGeometria();
  switch (TipoForjado) {
    case 1: nuevo->PonPropiedad("Construcción", DefectosProyecto->ForjadosTerreno); break;
    case 2:
    case 5: nuevo->PonPropiedad("Vecino", vecino); break;
    case 3:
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
  std::string nombre;
  espacio->DamePropiedad("Nombre", nombre);
  const QString texto = QString::fromStdString(texto1252::aUtf8(nombre));
  QMenu* sub = PopupMenu->addMenu(kImagenEspacio < int(ImageList1.size()) ? ImageList1[kImagenEspacio] : QIcon(),
                                  QString(texto).replace('&', "&&"));
  sub->menuAction()->setData(texto);
  connect(sub, &QMenu::aboutToShow, this, [this, a = sub->menuAction()] { MarcaCandidato(a); });
  QAction* asignar = sub->addAction(QStringLiteral("Asignar Espacio"));
  asignar->setObjectName("AsignarEspacio");
  asignar->setData(texto);
  connect(asignar, &QAction::triggered, this,
          [this, texto] { AsignaEspacioMenu(texto1252::desdeUtf8(texto.toStdString())); });
}

void TFormVisualizacion3D::AsignaEspacioMenu(const std::string& nombreEspacio) {
  NombreElementoActual = nombreEspacio;
  ElementoIniciado = true;
  if (auto* nodo = static_cast<NodoVedificio*>(NodoEspacioElegido)) colorea(nodo->Actor, 0, 0.6, 0);
}

bool TFormVisualizacion3D::EligeMarcador(int X, int Yd, bool esferas, bool soloVisibles, std::array<float, 3>& punto,
                                         std::vector<std::string>& espacios) {
  PopupMenu->clear();
  NodoEspacioElegido = nullptr;
  espacios.clear();
  VerticesElegidos.clear();
  vtkRenderer* r = VentanaVisualizacion->GetRenderer();
  auto selector = vtkSmartPointer<vtkPicker>::New();
  selector->SetTolerance(0.001);
  vtkRenderWindowInteractor* interactor = VentanaVisualizacion->GetInteractor();
  if (interactor) interactor->SetPicker(selector);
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
        colorea(a, 1, 0, 0);
      }
    }
  }
  for (Espacio* e : espaciosDe(DamePlantaActual())) {
    if (!panel || !e->coordenadas) continue;
    const int n = static_cast<int>(e->marcasVertices.size()) / 2;
    float h = 0.0f;
    if (ObjetoBase* p = e->DamePlanta()) p->DamePropiedad("AlturaEspacios", h);
    for (int i = 0; i < 2 * n; ++i) {
      vtkActor* a = panel->DameActor(e->marcasVertices[static_cast<size_t>(i)]);
      if (!contiene(elegidos, a) || (i % n) >= e->coordenadas->DameNumeroPuntos()) {
        colorea(a, 0, 0, 1);
        continue;
      }
      colorea(a, 0, 1, 0);
      float px, py, pz;
      e->coordenadas->DamePunto(i % n, px, py, pz);
      punto = {px, py, i >= n ? pz + h : pz};
      hay = true;
      std::string nombre;
      e->DamePropiedad("Nombre", nombre);
      espacios.push_back(nombre);
      VerticesElegidos.push_back(i % n);
      AnadeEspacioMenu(e);
    }
  }
  // The auxiliary spheres would be next for the slab tool; the view has none to offer.
  (void)esferas;
  if (interactor) interactor->SetPicker(nullptr);
  VentanaVisualizacion->update();
  return hay;
}

// ---------------------------------------------------------------- manual slab

Muro*& TFormVisualizacion3D::ForjadoDelGrupo() {
  if (TipoForjado == 1 || TipoForjado == 4) return ForjadoTerreno;
  if (TipoForjado == 3 || TipoForjado == 6) return ForjadoExterior;
  return ForjadoInterior;
}

void TFormVisualizacion3D::ForjadoManualEnPunto(int X, int Yd) {
  std::array<float, 3> punto{};
  std::vector<std::string> espacios;
  const bool hay = EligeMarcador(X, Yd, true, false, punto, espacios);
  if (ElementoNuevo && hay) {
    std::vector<std::string> distintos = espacios;
    std::sort(distintos.begin(), distintos.end());
    distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
    if (distintos.size() == 1) {
      NombreElementoActual = distintos.front();
      ElementoIniciado = true;
    } else {
      if (distintos.empty())
        for (Espacio* e : espaciosDe(DamePlantaActual())) AnadeEspacioMenu(e);
      if (EjecutaMenu) EjecutaMenu(*PopupMenu);
    }
    if (!ElementoIniciado) return;
  }
  Planta* planta = DamePlantaActual();
  auto* espacio = planta ? dynamic_cast<Espacio*>(planta->BuscaPorNombre(NombreElementoActual)) : nullptr;
  if (ElementoNuevo && hay && espacio) {
    int tipoMuro = kInterior;
    std::string construccion = DefectosProyecto->ParticionesInterioresConstruccion;
    if (TipoForjado == 1 || TipoForjado == 4) {
      tipoMuro = kTerreno;
      construccion = DefectosProyecto->CUConstruccion;
    } else if (TipoForjado == 3 || TipoForjado == 6) {
      tipoMuro = kExterior;
      construccion = DefectosProyecto->PEConstruccionH;
    }
    auto* m = dynamic_cast<Muro*>(espacio->BuscaPorNombre(espacio->CreaHijo("F" + espacio->nombre, tipoMuro)));
    if (m) {
      m->PonPropiedad("Construcción", construccion);
      if (TipoForjado == 7 || TipoForjado == 8) m->PonPropiedad("TipoParamento", std::string("ADIABATICO"));
      m->LaPlanta = planta;
      m->ElEspacio = espacio->nombre;
      m->puntos.clear();
      ForjadoDelGrupo() = m;
      NumeroPuntos = 0;
      Puntos.clear();
      ElementoNuevo = false;
    }
  }
  if (hay && !ElementoNuevo)
    if (Muro* m = ForjadoDelGrupo()) {
      Puntos.push_back(punto);
      m->puntos.push_back(Punto3D{punto[0], punto[1], punto[2]});
      ++NumeroPuntos;
      m->nVertices = NumeroPuntos;
      if (Idioma::DameInstancia()->DameIdioma() != 2) {
        if (NumeroPuntos == 29) Error::DameInstancia()->Muestra(52);
        else if (NumeroPuntos > 29) Error::DameInstancia()->Muestra(53);
      }
    }
  if (!ForjadoManualIniciado && (TipoForjado == 1 || TipoForjado == 4)) ForjadoInterior = ForjadoExterior = nullptr;
  ForjadoManualIniciado = true;
}

void TFormVisualizacion3D::TerminaForjadoManual() {
  Muro* m = ForjadoDelGrupo();
  ForjadoTerreno = ForjadoInterior = ForjadoExterior = nullptr;
  if (m) {
    if (m->nVertices < 3) {
      mensajes::muestra("No se puede crear un elemento con menos de tres vértices", "Error", mensajes::Icono::Error);
      if (Contenedor* padre = m->DamePadre()) padre->QuitaHijo(m);
    } else {
      m->CalculaPlanoYPoligono();
      m->CalculaAzimutInclinacion();
      m->CalculaGeometria();
    }
  }
  ElementoNuevo = true;
  ElementoIniciado = false;
  NumeroPuntos = 0;
  Puntos.clear();
  RenderizaVista3D();
}

// ---------------------------------------------------------------- the slab tool and its menu

void TFormVisualizacion3D::btnForjadosClick(QObject*) {
  // The singular-enclosure tool is closed first, finishing its element.
  if (ModoCubiertas) CierraHerramientaCerramientos();
  if (!ModoForjados) {
    ModoForjados = true;
    btnForjados->setChecked(true);
    ElementoNuevo = true;
    ElementoIniciado = false;
    NumeroPuntos = 0;
    Puntos.clear();
    PanelEstado0->setText(QString::fromUtf8(losa() ? "Creando Losas" : "Creando Forjados"));
    // The manual slab picks its vertices on the spaces' markers.
    if (Planta* planta = DamePlantaActual())
      for (Espacio* e : espaciosDe(planta))
        e->CreaMarcasVertices(DamePanelVista(*VentanaVisualizacion), DefectosProyecto->Radio * 1.02f);
  } else {
    if (ForjadoManual) TerminaForjadoManual();
    ModoForjados = false;
    btnForjados->setChecked(false);
    PanelEstado0->setText(" ");
    if (Planta* planta = DamePlantaActual())
      for (Espacio* e : espaciosDe(planta)) e->QuitaDeEscena();
  }
  ReiniciaYRenderiza();
}

void TFormVisualizacion3D::TipoForjadoClick(int tipo) {
  TipoForjado = tipo;
  static const char* const items[9] = {nullptr,       "btnSueloCT",  "btnSueloInt", "btnSueloExt",    "btnTechoCT",
                                       "btnTechoInt", "btnTechoExt", "SueloAdiabatico", "TechoAdiabatico"};
  for (int i = 1; i < 9; ++i)
    if (QAction* a = PopupForjados->findChild<QAction*>(items[i])) {
      a->setCheckable(true);
      a->setChecked(i == tipo);
    }
}

void TFormVisualizacion3D::ForjadoAutomaticoClick(bool manual) {
  if (ForjadoManual && !manual) TerminaForjadoManual();
  ForjadoManual = manual;
  if (QAction* a = PopupForjados->findChild<QAction*>("btnForjadoAutomatico")) a->setChecked(!manual);
  if (QAction* a = PopupForjados->findChild<QAction*>("btnForjadoManual")) {
    a->setCheckable(true);
    a->setChecked(manual);
  }
}
