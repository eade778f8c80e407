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
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

constexpr const char* kMenosDeTres = "No se puede crear un elemento con menos de tres vértices";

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

QAction* TFormVisualizacion3D::ItemTipoElemento(const char* nombre) const {
  return PopupDerecho->findChild<QAction*>(QString::fromLatin1(nombre));
}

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
  for (int i = 0; hay && i < NumeroPuntos && i < int(Puntos.size()); ++i) {
    const float dx = Puntos[size_t(i)][0] - punto[0], dy = Puntos[size_t(i)][1] - punto[1],
                dz = Puntos[size_t(i)][2] - punto[2];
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
  if (!hay) {
    VentanaVisualizacion->update();
    return;
  }

  Planta* planta = DamePlantaActual();
  if (ElementoNuevo) {
    std::vector<std::string> distintos = espacios;
    std::sort(distintos.begin(), distintos.end());
    distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
    const std::vector<Espacio*> todos = espaciosDe(planta);
    if (distintos.size() == 1) {
      NombreElementoActual = distintos.front();
      ElementoIniciado = true;
    } else if (distintos.empty() && todos.size() == 1) {
      NombreElementoActual = todos.front()->nombre;
      ElementoIniciado = true;
    } else {
      if (distintos.empty())
        for (Espacio* e : todos) AnadeEspacioMenu(e);
      if (EjecutaMenu) EjecutaMenu(*PopupMenu);
    }
  }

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
      NumeroPuntos = 0;
      Puntos.clear();
      ElementoNuevo = false;
    }
  }
  if (ElementoActual) {
    Puntos.push_back(punto);
    ElementoActual->puntos.push_back(Punto3D{punto[0], punto[1], punto[2]});
    ++NumeroPuntos;
    ElementoActual->nVertices = NumeroPuntos;
    if (Idioma::DameInstancia()->DameIdioma() != 2) {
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
    if (sombra && sombra->isChecked()) CreaSombraDePuntos(nullptr);
    return;
  }
  if (elemento->nVertices < 3) {
    mensajes::muestra(kMenosDeTres, "Error", mensajes::Icono::Error);
    if (Contenedor* padre = elemento->DamePadre()) padre->QuitaHijo(elemento);
    ElementoActual = nullptr;
    RenderizaVista3D();
    return;
  }
  ElementoActual = nullptr;
  QAction* cubierta = ItemTipoElemento("Cubierta2");
  if (DefectosProyecto->Triangular && cubierta && cubierta->isChecked())
    if (auto* c = dynamic_cast<MuroCubierta*>(elemento)) c->DivideEnTriangulos();
  elemento->CalculaPlanoYPoligono();
  elemento->CalculaAzimutInclinacion();
  elemento->CalculaGeometria();
  auto marcado = [this](const char* n) {
    QAction* a = ItemTipoElemento(n);
    return a && a->isChecked();
  };
  if (marcado("CerramientoExterior2")) ConvierteEnCerramientoExterior(elemento);
  else if (marcado("Medianera2")) ConvierteEnMedianera(elemento);
  else if (marcado("MuroTrombe2")) ConvierteEnMuroTrombe(elemento);
  else if (marcado("CerramientoContactoconTerreno2")) ConvierteEnCerramientoTerreno(elemento);
  else if (marcado("ElementodeSombra1")) CreaSombraDePuntos(elemento);
  RenderizaVista3D();
}

namespace {

// The finished element replaced by a new one of the kind in its space.
Muro* convierte(Muro* elemento, int tipo, const char* sufijo, const std::string& construccion, bool adiabatico) {
  auto* espacio = elemento ? dynamic_cast<Espacio*>(elemento->DamePadre()) : nullptr;
  if (!espacio) return nullptr;
  std::string nombre;
  espacio->DamePropiedad("Nombre", nombre);
  auto* nuevo = dynamic_cast<Muro*>(espacio->BuscaPorNombre(espacio->CreaHijo(nombre + sufijo, tipo)));
  if (!nuevo) return nullptr;
  nuevo->Copia(elemento);
  nuevo->puntos = elemento->puntos;
  nuevo->nVertices = elemento->nVertices;
  nuevo->LaPlanta = elemento->LaPlanta;
  nuevo->ElEspacio = elemento->ElEspacio;
  nuevo->PonPropiedad("Construcción", construccion);
  if (adiabatico) nuevo->PonPropiedad("TipoParamento", std::string("ADIABATICO"));
  nuevo->CalculaPlanoYPoligono();
  nuevo->CalculaAzimutInclinacion();
  nuevo->CalculaGeometria();
  elemento->Borra3D();
  espacio->QuitaHijo(elemento);
  return nuevo;
}

}  // namespace

Muro* TFormVisualizacion3D::ConvierteEnCerramientoExterior(Muro* elemento) {
  // A face that looks up or down takes the horizontal exterior construction.
  const bool horizontal = elemento && std::fabs(elemento->normal.z) > 0.9f;
  Muro* m = convierte(elemento, 3, "_ME",
                      horizontal ? DefectosProyecto->PEConstruccionH : DefectosProyecto->PEConstruccionV, false);
  if (m && btnArbol->isChecked()) ArbolCambiado();
  return m;
}

Muro* TFormVisualizacion3D::ConvierteEnMedianera(Muro* elemento) {
  Muro* m = convierte(elemento, 5, "_MED", DefectosProyecto->MedianerasConstruccion, true);
  if (m && btnArbol->isChecked()) ArbolCambiado();
  return m;
}

Muro* TFormVisualizacion3D::ConvierteEnMuroTrombe(Muro* elemento) {
  Muro* m = convierte(elemento, 41, "_MT", DefectosProyecto->PEConstruccionV, false);
  if (m && btnArbol->isChecked()) ArbolCambiado();
  return m;
}

Muro* TFormVisualizacion3D::ConvierteEnCerramientoTerreno(Muro* elemento) {
  Muro* m = convierte(elemento, 6, "_TER", DefectosProyecto->TEConstruccion, false);
  if (m && btnArbol->isChecked()) ArbolCambiado();
  return m;
}

void TFormVisualizacion3D::CreaSombraDePuntos(Muro* muro) {
  const int n = muro ? muro->DameNumeroVertices() : NumeroPuntos;
  // An outline of fewer than three points is no obstacle: nothing reaches the project.
  if (n < 3) {
    if (n > 0) mensajes::muestra(kMenosDeTres, "Error", mensajes::Icono::Error);
    NumeroPuntos = 0;
    Puntos.clear();
    return;
  }
  bdBuildingShades* lista = bdBuildingShades::DameLista();
  std::string nombre;
  for (int k = 2;; ++k) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "Sombra%03d", k);
    if (!Sombra::NombreEnListas(texto)) {
      nombre = texto;
      break;
    }
  }
  auto* sombra = dynamic_cast<BuildingShade*>(
      lista->BuscaPorNombre(lista->CreaHijoConNombre(nombre, BuildingShade::kTipoRemota, false)));
  if (!sombra) {
    mensajes::muestra("No se ha podido crear el Elemento de Sombra", "Información", mensajes::Icono::Informacion);
    return;
  }
  if (muro) {
    if (Coordenadas* c = muro->DameCoordenadas()) sombra->ActualizaEscena(*c);
    muro->Borra3D();
    if (Contenedor* padre = muro->DamePadre()) padre->QuitaHijo(muro);
  } else {
    std::vector<Punto3D> puntos;
    for (int i = 0; i < NumeroPuntos && i < int(Puntos.size()); ++i)
      puntos.push_back(Punto3D{Puntos[size_t(i)][0], Puntos[size_t(i)][1], Puntos[size_t(i)][2]});
    sombra->CalculaPoligono(puntos.data(), int(puntos.size()));
  }
  NumeroPuntos = 0;
  Puntos.clear();
}

// ---------------------------------------------------------------- the tool's button

bool TFormVisualizacion3D::ConfirmaCancelarLinea() {
  if (!PrimerPuntoLinea) return false;
  if (mensajes::muestra("Va a cancelar la creación de una línea auxiliar ¿Desea continuar?", "Información",
                        mensajes::Icono::Pregunta, mensajes::Botones::SiNo) != mensajes::Respuesta::Si)
    return true;
  PrimerPuntoLinea = false;
  bdLineas* lineas = bdLineas::DameInstancia();
  if (lineas->NumeroHijos() > 0) {
    ObjetoBase* ultima = lineas->DameHijo(lineas->NumeroHijos() - 1);
    if (auto* l = dynamic_cast<Linea*>(ultima)) l->QuitaDeEscena();
    lineas->QuitaHijo(ultima);
  }
  RenderizaVista3D();
  return false;
}

void TFormVisualizacion3D::CierraHerramientaCerramientos() {
  if (!btnCrearCubiertas->isChecked() && !ModoCubiertas) return;
  if (ElementoActual) {
    TerminaCerramientoSingular();
  } else if (QAction* sombra = ItemTipoElemento("ElementodeSombra1"); sombra && sombra->isChecked()) {
    CreaSombraDePuntos(nullptr);
  }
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

void TFormVisualizacion3D::btnCrearCubiertasClick(QObject*) {
  const bool idioma2 = Idioma::DameInstancia()->DameIdioma() == 2;
  if (ConfirmaCancelarLinea()) {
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
  btnCrearPlanta->setChecked(false);
  for (QToolButton* b : {btnBorrar, btnPoliLinea, btnInsertarVertice}) b->setEnabled(false);
  ModoPlanta = false;
  btnCrearEspacio->setChecked(false);
  ModoEspacio = false;
  btnMover->setChecked(false);
  ModoNavegacion = ModoDesplazar = ModoZoom = false;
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
    for (Espacio* e : espaciosDe(planta)) e->CreaMarcasVertices(panel, radio * 1.02f);
    bdLineas* lineas = bdLineas::DameInstancia();
    for (int i = 0; i < lineas->NumeroHijos(); ++i)
      if (auto* l = dynamic_cast<Linea*>(lineas->DameHijo(i)); l && !l->marcasVisibles && l->tipoLinea == 1)
        l->CreaMarcasExtremos(panel, radio);
    NumeroPuntos = 0;
    Puntos.clear();
    ModoCubiertas = true;
    btnCrearCubiertas->setChecked(true);
    ElementoNuevo = true;
    ElementoIniciado = false;
  } else {
    // Closing the tool finishes the element being drawn, which would otherwise stay in
    // its space half made.
    if (ElementoActual) TerminaCerramientoSingular();
    else if (QAction* s = ItemTipoElemento("ElementodeSombra1"); s && s->isChecked() && NumeroPuntos > 0)
      CreaSombraDePuntos(nullptr);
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
