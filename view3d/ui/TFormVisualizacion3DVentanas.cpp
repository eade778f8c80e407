// Windows and shades by a press and a release in the 3D view: the press of the window
// tool picks the side of a space and its wall and starts the drag line, the release
// places the window on that wall from the project's default window; the press of the
// shade tool makes a numbered shade at the point, the release gives it its width and
// azimuth. Every release that is not a camera drag marks the project changed.
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/ListaCadenas.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/TforVentanaNombre.h"
#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

constexpr std::uint8_t kTerreno = 6;
constexpr double kHolguraArea = 1e-4;
constexpr double kGrados = 180.0 / 3.14159265358979323846;

// New shades are numbered for the whole run.
int contadorSombras = 0;

std::vector<ObjetoBase*> hijosDe(ObjetoBase* o) {
  std::vector<ObjetoBase*> r;
  auto* c = dynamic_cast<Contenedor*>(o);
  if (!c) return r;
  ListaCadenas nombres;
  c->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (ObjetoBase* h = c->BuscaPorNombre(n)) r.push_back(h);
  return r;
}

ObjetoBase* ultimoDe(Contenedor* lista) {
  ListaCadenas nombres;
  lista->LlenaListaHijos(nombres);
  return nombres.empty() ? nullptr : lista->BuscaPorNombre(nombres.back());
}

float real(ObjetoBase* o, const char* propiedad) {
  float v = 0;
  o->DamePropiedad(propiedad, v);
  return v;
}

std::string fijo(double v) { return ConfiguracionRegional::RealATextoFijo(v, 2); }
std::string general(double v) { return ConfiguracionRegional::RealATexto(v); }

bool enCatalogo(const std::string& nombre) {
  return bdBuildingShades::Existe() && bdBuildingShades::DameLista()->BuscaPorNombre(nombre);
}

// Why a press found no wall: the tool places windows on the sides of the storey's spaces.
const char* const kSinLado =
    "Imposible situar la ventana.\nUna ventana se coloca pulsando sobre un lado del contorno de un espacio de "
    "la planta actual (su muro) y arrastrando a lo largo de él; sobre una cubierta, un forjado o el interior de "
    "un espacio no se sitúa ninguna.";

// The window tool's drag line, when it is the last line of the list.
Linea* lineaArrastre() {
  auto* l = dynamic_cast<Linea*>(ultimoDe(bdLineas::DameInstancia()));
  return l && l->tipoLinea == 2 ? l : nullptr;
}

// The drag line leaves the project on every way out of the placement.
void quitaLineaArrastre() {
  if (Linea* l = lineaArrastre()) bdLineas::DameInstancia()->QuitaHijo(l);
}

}  // namespace

// ---------------------------------------------------------------- presses

void TFormVisualizacion3D::VentanaEnPunto(float x, float y) {
  // Typed points come as presses only: the one after the first ends the window.
  if (lineaArrastre()) {
    SueltaEnPunto(x, y);
    return;
  }
  MuroVentanaNuevo = false;
  Planta* planta = DamePlantaActual();
  if (!planta) return;
  Espacio* espacio = nullptr;
  Poligono* contorno = nullptr;
  for (ObjetoBase* h : hijosDe(planta)) {
    auto* e = dynamic_cast<Espacio*>(h);
    Poligono* p = e ? bdPoligonos::DameInstancia()->DamePoligono(e->poligono) : nullptr;
    if (p && p->BuscaLadoPorDistancia(x, y) == 3) {
      espacio = e;
      contorno = p;
      break;
    }
  }
  if (!espacio) {
    MuroVentana = nullptr;
    return;
  }
  int lado = 0;
  contorno->DamePropiedad("Contorno", lado);
  espacio->PonPropiedad("Contorno", lado);
  // A side that has its wall keeps it as it is (an interior or ground-contact wall is not
  // turned into an exterior one); a bare side gets an exterior wall.
  Muro* muro = espacio->GeneraCerramientos("Pared", 3);
  if (!muro) {
    muro = espacio->GeneraCerramientos("ParedExterior", 3);
    MuroVentanaNuevo = muro != nullptr;
  }
  MuroVentana = muro;
  if (!muro) return;
  muro->CalculaGeometria();
  bdLineas* lineas = bdLineas::DameInstancia();
  auto* linea = dynamic_cast<Linea*>(lineas->BuscaPorNombre(lineas->CreaHijo("Linea", Linea::kTipo)));
  if (!linea) return;
  linea->OWNERF = NombrePlantaActual;
  linea->OWNERS = espacio->DameNombre();
  linea->PonPropiedad("X0", x);
  linea->PonPropiedad("Y0", y);
  linea->PonPropiedad("Z0", 0.0f);
  linea->PonPropiedad("Tipo", 2);
}

void TFormVisualizacion3D::SombraEnPunto(float x, float y) {
  bdSombras* sombras = bdSombras::DameInstancia();
  ObjetoBase* sombra = sombras->BuscaPorNombre(sombras->CreaHijo("Sombra", Sombra::kTipo));
  if (!sombra) return;
  // The new shade bears its first name in the user list, so it always ends numbered; a
  // number is taken when no other shade of either list has it (the list's own default
  // name may already look like one).
  std::string nombre = sombra->DameNombre();
  bool primero = true;
  auto ocupado = [&](const std::string& candidato) {
    if (enCatalogo(candidato)) return true;
    ObjetoBase* otra = sombras->BuscaPorNombre(candidato);
    return otra && (primero || otra != sombra);
  };
  while (ocupado(nombre)) {
    primero = false;
    ++contadorSombras;
    char numero[16];
    std::snprintf(numero, sizeof numero, "%03d", contadorSombras);
    nombre = std::string("Sombra") + numero;
  }
  sombra->PonPropiedad("Nombre", nombre);
  sombra->PonPropiedad("X", x);
  sombra->PonPropiedad("Y", y);
}

// ---------------------------------------------------------------- the release

void TFormVisualizacion3D::VentanaVisualizacionMouseUp(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X,
                                                       int Y) {
  BotonPulsado = false;
  if (ModoNavegacion || ModoZoom || ModoDesplazar || ModoTrackball) return;
  if (Button == Qt::RightButton) return;
  const std::array<double, 3> p = PuntoEnMundo(X, Y);
  SueltaEnPunto(float(p[0]), float(p[1]));
}

bool TFormVisualizacion3D::SueltaEnPunto(float x, float y) {
  if (btnSombra->isChecked()) {
    if (!ColocaSombra(x, y)) return false;
  } else if (ModoVentana) {
    if (!ColocaVentana(x, y)) return false;
  } else {
    // Nothing to place: a click that selects or looks edits nothing.
    return false;
  }
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  return true;
}

bool TFormVisualizacion3D::ColocaSombra(float x, float y) {
  PanelEstado0->setText(" ");
  btnSombra->setChecked(false);
  ModoSombra = false;
  bdSombras* sombras = bdSombras::DameInstancia();
  auto* sombra = dynamic_cast<Sombra*>(ultimoDe(sombras));
  if (!sombra) return false;
  if (Defectos::DameInstancia()->NombresAutomaticos != 1) {
    std::string nombre;
    if (PideNombreSombra) {
      nombre = PideNombreSombra();
    } else {
      TforVentanaNombre dialogo(this, nombre);
      dialogo.exec();
    }
    // Closed without a name, the shade keeps the one it was made with.
    if (!nombre.empty()) sombra->PonPropiedad("Nombre", nombre);
  }
  const double dx = double(x) - real(sombra, "X"), dy = double(y) - real(sombra, "Y");
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d < 0.01) {
    sombras->QuitaHijo(sombra);
    return false;
  }
  // Rounding may carry the ratio past one along an axis.
  const double razon = std::clamp(dx / d, -1.0, 1.0);
  const double azimut = dy >= 0 ? std::asin(razon) * kGrados + 90.0 : std::acos(razon) * kGrados + 180.0;
  sombra->PonPropiedad("Anchura", float(d));
  sombra->PonPropiedad("Altura", 5.0f);
  sombra->PonPropiedad("Azimuth", float(azimut));
  sombra->CalculaGeometria();
  VentanaVisualizacion->GetRenderer()->ResetCameraClippingRange();
  VentanaVisualizacion->GetRenderWindow()->Render();
  ArbolCambiado();
  return true;
}

// A refused window leaves the project as it was: no drag line, and no wall that only
// its press made.
void TFormVisualizacion3D::DescartaVentana() {
  quitaLineaArrastre();
  Muro* muro = MuroVentana;
  if (!muro || !MuroVentanaNuevo) return;
  MuroVentanaNuevo = false;
  MuroVentana = nullptr;
  if (ObjetoBase* espacio = muro->DamePadre()) {
    muro->Borra3D();
    espacio->QuitaHijo(muro);  // destroys it
  }
  RenderizaVista3D();
}

bool TFormVisualizacion3D::ColocaVentana(float x, float y) {
  Muro* muro = MuroVentana;
  if (!muro) {
    quitaLineaArrastre();
    mensajes::muestra(kSinLado, "Error", mensajes::Icono::Error);
    return false;
  }
  Defectos* d = Defectos::DameInstancia();
  if (d->VTIPO.empty() || d->VTIPO == "Ninguno")
    mensajes::muestra("No ha definido un acristalamiento para la ventana", "Información",
                      mensajes::Icono::Informacion);
  Linea* linea = lineaArrastre();
  if (!linea) {
    mensajes::muestra(kSinLado, "Error", mensajes::Icono::Error);
    return false;
  }
  const float sx = linea->p0.x, sy = linea->p0.y;
  double ancho = std::hypot(double(x) - sx, double(y) - sy);
  if (ancho < 0.1) ancho = d->VAnchura;

  // The new window and those already on the wall must fit in it.
  Coordenadas* vertices = muro->DameCoordenadas();
  const double area = vertices ? vertices->DameArea() : 0.0;
  double ocupada = ancho * d->VAltura;
  for (ObjetoBase* h : hijosDe(muro))
    if (dynamic_cast<Ventana*>(h)) ocupada += double(real(h, "Anchura")) * real(h, "Altura");
  // The wall's vertices carry float noise: a window as large as the wall does not fit.
  if (!(area > ocupada + kHolguraArea)) {
    DescartaVentana();
    mensajes::muestra("El área de la ventana definida es mayor que el área del cerramiento.\n", "Error",
                      mensajes::Icono::Error);
    return false;
  }
  if (muro->DameTipo() == kTerreno) {
    DescartaVentana();
    mensajes::muestra("No se puede crear una Ventana en un Cerramiento en Contacto con el Terreno", "Error",
                      mensajes::Icono::Error);
    return false;
  }
  float v0x = 0, v0y = 0, v1x = 0, v1y = 0, z = 0;
  if (vertices && vertices->DameNumeroPuntos() >= 2) {
    vertices->DamePunto(0, v0x, v0y, z);
    vertices->DamePunto(1, v1x, v1y, z);
  }
  const double largo = std::hypot(double(v1x) - v0x, double(v1y) - v0y);
  const double desde = std::min(std::hypot(double(sx) - v0x, double(sy) - v0y), std::hypot(double(x) - v0x, double(y) - v0y));

  auto* ventana = dynamic_cast<Ventana*>(muro->BuscaPorNombre(muro->CreaHijoVentana(muro->DameNombre() + "_V", 0, Ventana::kTipo)));
  if (!ventana) {
    DescartaVentana();
    return false;
  }
  QAction* igualMuro = PopupVentanas->findChild<QAction*>("mnuigualmuro");
  const bool igual = igualMuro && igualMuro->isChecked();
  auto pon = [ventana](const char* propiedad, const std::string& valor) { ventana->PonPropiedad(propiedad, valor); };
  pon("X", fijo(igual ? 0.01 : desde));
  pon("Anchura", fijo(igual ? largo - 0.02 : ancho));
  pon("Hueco", d->VTIPO);
  pon("Y", fijo(d->VY));
  pon("Altura", fijo(d->VAltura));
  pon("Retranqueo", fijo(d->VRetranqueo));
  if (d->VlongLD != 0) {
    pon("longLA", fijo(d->VlongLA));
    pon("longLB", fijo(d->VlongLB));
    pon("longLD", fijo(d->VlongLD));
    pon("longLH", fijo(d->VlongLH));
  }
  if (d->VlongRD != 0) {
    pon("longRA", fijo(d->VlongRA));
    pon("longRB", fijo(d->VlongRB));
    pon("longRD", fijo(d->VlongRD));
    pon("longRH", fijo(d->VlongRH));
  }
  if (d->VlongOD != 0) {
    pon("longOA", fijo(d->VlongOA));
    pon("longOB", fijo(d->VlongOB));
    pon("longOD", fijo(d->VlongOD));
    pon("longOW", fijo(d->VlongOW));
    pon("Angulo", fijo(d->Vangulo));
  }
  pon("Tipo lama", d->POSITION_LAMAS);
  pon("Ancho lama", general(d->LAMAS_WIDTH));
  pon("Distancia lama", general(d->LAMAS_DISTANCE));
  pon("Angulo lama", general(d->LAMAS_ANGLE));
  pon("Transmisividad lama", general(d->LAMAS_TRANSMISIVITY));
  pon("Reflectividad lama", general(d->LAMAS_REFLECTIVITY));
  quitaLineaArrastre();
  MuroVentanaNuevo = false;

  ventana->CalculaGeometria();
  muro->CalculaGeometria();
  for (ObjetoBase* h : hijosDe(muro))
    if (auto* v = dynamic_cast<Ventana*>(h)) v->CalculaGeometria();
  ventana->CalculaGeometria();
  VentanaVisualizacion->GetRenderer()->ResetCameraClippingRange();
  VentanaVisualizacion->GetRenderWindow()->Render();
  ArbolCambiado();
  return true;
}
