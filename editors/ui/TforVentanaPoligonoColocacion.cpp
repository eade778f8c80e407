// The plan editor's placement tools: auxiliary and roof lines, shades and windows placed
// by a press and a release, the roof line's popup and the roof definition that hands the
// current plant to the roof window.
#include <algorithm>
#include <cmath>

#include <QAction>
#include <QToolButton>

#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/HijosObjeto.h"
#include "editors/ui/PlanoComun.h"
#include "editors/ui/TforVentanaCota.h"
#include "editors/ui/TforVentanaNombre.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "editors/ui/VistaVentana.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/Poligono.h"
#include "model/Punto3D.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdLineas.h"
#include "core/Texto1252.h"
#include "model/bdSombras.h"
#include "model/ui/PanelVtk.h"
#include "model/ui/vistas/TforVentanaVisualizacionCubiertas.h"
#include "platform/Mensajes.h"

using namespace plano;

namespace {
constexpr double kUnoEntrePi = 0.318309886547512;

// The stretch of a wall's base that a drag from a to b (plan metres) covers, in metres from
// the base's start, cut at the base's ends. False when the drag lies inside the base (or the
// wall has no base), so its window keeps the drag's own width and position.
bool RecortaAlMuro(const Muro& m, float ax, float ay, float bx, float by, float& desde, float& hasta) {
  if (!(m.longi > 0.0f)) return false;
  const auto aLoLargo = [&m](float x, float y) {
    return ((x - m.origenBase.x) * m.direccionBase.x + (y - m.origenBase.y) * m.direccionBase.y) / m.longi;
  };
  const float ta = aLoLargo(ax, ay), tb = aLoLargo(bx, by);
  constexpr float kHolgura = 1e-3f;
  if (std::min(ta, tb) >= -kHolgura && std::max(ta, tb) <= m.longi + kHolgura) return false;
  desde = std::clamp(std::min(ta, tb), 0.0f, m.longi);
  hasta = std::clamp(std::max(ta, tb), 0.0f, m.longi);
  return true;
}

// A window just drawn, at x along its wall and ancho wide: the rest from the defaults, to
// a tenth as its texts are, each set of shading lengths only where the defaults give one.
void ponDefectosVentana(Ventana& ventana, float x, float ancho) {
  Defectos* d = Defectos::DameInstancia();
  auto decima = [](float v) { return fijo(v, 1); };
  ventana.PonPropiedad("Hueco", d->VTIPO);
  ventana.PonPropiedad("X", decima(x));
  ventana.PonPropiedad("Y", decima(d->VY));
  ventana.PonPropiedad("Altura", decima(d->VAltura));
  ventana.PonPropiedad("Anchura", decima(ancho));
  ventana.PonPropiedad("Retranqueo", decima(d->VRetranqueo));
  if (d->VlongLD != 0) {
    ventana.PonPropiedad("longLA", decima(d->VlongLA));
    ventana.PonPropiedad("longLB", decima(d->VlongLB));
    ventana.PonPropiedad("longLD", decima(d->VlongLD));
    ventana.PonPropiedad("longLH", decima(d->VlongLH));
  }
  if (d->VlongRD != 0) {
    ventana.PonPropiedad("longRA", decima(d->VlongRA));
    ventana.PonPropiedad("longRB", decima(d->VlongRB));
    ventana.PonPropiedad("longRD", decima(d->VlongRD));
    ventana.PonPropiedad("longRH", decima(d->VlongRH));
  }
  if (d->VlongOD != 0) {
    ventana.PonPropiedad("longOA", decima(d->VlongOA));
    ventana.PonPropiedad("longOB", decima(d->VlongOB));
    ventana.PonPropiedad("longOD", decima(d->VlongOD));
    ventana.PonPropiedad("longOW", decima(d->VlongOW));
    ventana.PonPropiedad("Angulo", decima(d->Vangulo));
  }
}
}  // namespace

TforVentanaVisualizacionCubiertas* TforVentanaPoligono::VentanaCubiertas() {
  if (ventanaCubiertas) return ventanaCubiertas();
  if (!ventanaCubiertas_) ventanaCubiertas_ = std::make_unique<TforVentanaVisualizacionCubiertas>();
  return ventanaCubiertas_.get();
}

void TforVentanaPoligono::ConectaColocacion() {
  connect(btnEditarLineaCubierta, &QAction::triggered, this, [this] { btnEditarLineaCubiertaClick(); });
  connect(btnEliminarLineaCubierta, &QAction::triggered, this, [this] { btnEliminarLineaCubiertaClick(); });
  connect(btnDefCubierta, &QToolButton::clicked, this, [this] { btnDefinirCubiertasClick(); });
}

// ---------------------------------------------------------------- lines

bool TforVentanaPoligono::PideCotas(float& z0, float& z1) {
  if (pideCotas) return pideCotas(z0, z1);
  TforVentanaCota forma(nullptr, z0, z1);
  return forma.exec() == QDialog::Accepted;
}

Linea* TforVentanaPoligono::NuevaLinea(int tipo, const std::string& espacio, bool conPunto, int X, int Y) {
  bdLineas_ = bdLineas::DameInstancia();
  const std::string nombre = bdLineas_->CreaHijo("Linea", Linea::kTipo);
  auto* linea = dynamic_cast<Linea*>(bdLineas_->BuscaPorNombre(nombre));
  if (!linea) return nullptr;
  linea->OWNERF = plantaActual;
  linea->OWNERS = espacio;
  Punto3D inicio{xMetros, yMetros, 0};
  Punto3D ajuste;
  if (BuscaPuntoDeAjuste(inicio.x, inicio.y, ajuste)) {
    inicio = ajuste;
    linea->estado0 = Linea::EnPunto;
  }
  linea->PonPropiedad("X0", inicio.x);
  linea->PonPropiedad("Y0", inicio.y);
  linea->PonPropiedad("Z0", inicio.z);
  linea->PonPropiedad("Tipo", tipo);
  if (conPunto) PuntoGrueso(static_cast<int>(X / zoom), static_cast<int>(Y / zoom), 4, kAzul);
  imagenRespaldo = dibujo_;
  return linea;
}

Linea* TforVentanaPoligono::UltimaLinea() {
  bdLineas_ = bdLineas::DameInstancia();
  const int n = bdLineas_->NumeroHijos();
  return n > 0 ? dynamic_cast<Linea*>(bdLineas_->DameHijo(n - 1)) : nullptr;
}

void TforVentanaPoligono::FinLinea(Linea* linea, int X, int Y) {
  Punto3D fin{AMetros("X", static_cast<float>(X)), AMetros("Y", static_cast<float>(Y)), 0};
  Punto3D ajuste;
  if (BuscaPuntoDeAjuste(fin.x, fin.y, ajuste)) {
    fin = ajuste;
    linea->estado1 = Linea::EnPunto;
  }
  linea->PonPropiedad("X1", fin.x);
  linea->PonPropiedad("Y1", fin.y);
  linea->PonPropiedad("Z1", fin.z);
}

void TforVentanaPoligono::PulsaLinea(int X, int Y) {
  xMetros = AMetros("X", static_cast<float>(X));
  yMetros = AMetros("Y", static_cast<float>(Y));
  NuevaLinea(Abajo(btnLineaCubierta) ? 1 : 0, "", true, X, Y);
}

void TforVentanaPoligono::SueltaLinea(int X, int Y) {
  Linea* linea = UltimaLinea();
  if (!linea || !linea->enCreacion) return;
  FinLinea(linea, X, Y);
  AjustaLineaAuxiliar(linea);
  if (linea->tipoLinea == 1) {
    float z0 = linea->p0.z, z1 = linea->p1.z;
    // Closed without accepting, the elevations stay as they were.
    if (PideCotas(z0, z1)) {
      linea->PonPropiedad("Z0", z0);
      linea->PonPropiedad("Z1", z1);
    }
    if (TforVentanaVisualizacionCubiertas* cubiertas = VentanaCubiertas())
      linea->CreaMarcasExtremos(cubiertas->DamePanelMarcas(), Defectos::DameInstancia()->Radio);
  }
  if (linea->tipoLinea == 0) linea->DivideEnIntersecciones();
  // The split may have replaced the line by its pieces: none of them is provisional.
  for (ObjetoBase* hijo : hijos::Todos(bdLineas::DameInstancia()))
    if (auto* l = dynamic_cast<Linea*>(hijo)) l->enCreacion = false;
  MarcaCambio();
  Redibuja();
}

// ---------------------------------------------------------------- shades

void TforVentanaPoligono::PulsaSombra(int X, int Y) {
  bdSombras* sombras = bdSombras::DameInstancia();
  const std::string nombre = sombras->CreaHijo("Sombra", 7);
  ObjetoBase* sombra = sombras->BuscaPorNombre(nombre);
  if (!sombra) return;
  sombra->PonPropiedad("X", AMetros("X", static_cast<float>(X)));
  sombra->PonPropiedad("Y", AMetros("Y", static_cast<float>(Y)));
  PuntoGrueso(static_cast<int>(X / zoom), static_cast<int>(Y / zoom), 3, kAzul);
  imagenRespaldo = dibujo_;
}

void TforVentanaPoligono::SueltaSombra(int X, int Y) {
  PonAbajo(btnSombra, false);
  bdSombras* sombras = bdSombras::DameInstancia();
  const int n = sombras->NumeroHijos();
  auto* sombra = n > 0 ? dynamic_cast<Sombra*>(sombras->DameHijo(n - 1)) : nullptr;
  if (!sombra) return;
  if (Defectos::DameInstancia()->NombresAutomaticos != 1) {
    std::string nombre;
    if (pideNombre) {
      nombre = pideNombre();
    } else {
      TforVentanaNombre dialogo(this, nombre);
      dialogo.exec();
    }
    if (!nombre.empty()) sombra->PonPropiedad("Nombre", nombre);
  }
  const float x0 = realDe(sombra, "X"), y0 = realDe(sombra, "Y");
  const float x1 = AMetros("X", static_cast<float>(X)), y1 = AMetros("Y", static_cast<float>(Y));
  const float largo = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
  if (largo < 0.01f) {
    sombras->QuitaHijo(sombra);
    return;
  }
  const double razon = (x1 - x0) / largo;
  const double azimut = y1 >= y0 ? std::asin(razon) * 180.0 * kUnoEntrePi + 90.0
                                 : std::acos(razon) * 180.0 * kUnoEntrePi + 180.0;
  sombra->PonPropiedad("Anchura", largo);
  sombra->PonPropiedad("Altura", 5.0f);
  sombra->PonPropiedad("Azimuth", static_cast<float>(azimut));
  sombra->CalculaGeometria();
  MarcaCambio();
  Redibuja();
}

// ---------------------------------------------------------------- windows

void TforVentanaPoligono::PulsaVentana(int X, int Y) {
  ladoVentana_ = false;
  if (espacioActual.empty()) {
    muroVentana = nullptr;
    return;
  }
  xMetros = AMetros("X", static_cast<float>(X));
  yMetros = AMetros("Y", static_cast<float>(Y));
  imagenRespaldo = dibujo_;
  muroVentana = nullptr;
  if (LadoCercanoPuntoActual() == 0) return;
  ladoVentana_ = true;
  xPulsado = static_cast<float>(X);
  yPulsado = static_cast<float>(Y);
  contornoVentana_ = 0;
  if (poligonoActual) poligonoActual->DamePropiedad("Contorno", contornoVentana_);
  NuevaLinea(2, espacioActual, false, X, Y);
}

// The exterior wall of the pressed side: the one it has, else a new one; `nuevo` tells
// which, so a window then refused takes its new wall away with it.
Muro* TforVentanaPoligono::MuroDeLaVentana(bool& nuevo) {
  nuevo = false;
  auto* espacio = dynamic_cast<Espacio*>(DameElemento("Espacio", 2));
  if (!espacio || !poligonoActual) return nullptr;
  espacio->PonPropiedad("Contorno", contornoVentana_);
  const int antes = espacio->NumeroHijos();
  Muro* muro = espacio->GeneraCerramientos("ParedExterior", 3);
  if (!muro) return nullptr;
  nuevo = espacio->NumeroHijos() > antes;
  muro->CalculaGeometria();
  return muro;
}

void TforVentanaPoligono::SueltaVentana(int X, int Y) {
  if (espacioActual.empty()) {
    mensajes::muestra("Seleccione un espacio antes de situar la ventana", "Error");
    return;
  }
  if (!ladoVentana_) {
    // The band drawn on the way goes with the refusal.
    RestauraRespaldo();
    Redibuja();
    mensajes::muestra("Imposible situar la ventana.\nUna ventana se dibuja pulsando sobre un lado del contorno del "
                      "espacio " + texto1252::aUtf8(espacioActual) + " y arrastrando a lo largo de él.",
                      "Error");
    return;
  }
  ladoVentana_ = false;
  Linea* linea = UltimaLinea();
  if (!linea || !linea->enCreacion || linea->tipoLinea != 2) return;
  const double dx = xPulsado - X, dy = yPulsado - Y;
  anchoVentana = static_cast<float>(std::sqrt(dx * dx + dy * dy) * escala / (10.0 * zoom));
  if (anchoVentana < 0.1f) {
    bdLineas_->QuitaHijo(linea);
    return;
  }
  bool muroNuevo = false;
  muroVentana = MuroDeLaVentana(muroNuevo);
  if (!muroVentana) {
    bdLineas_->QuitaHijo(linea);
    RestauraRespaldo();
    Redibuja();
    mensajes::muestra("Imposible situar la ventana.\nEse lado del espacio " + texto1252::aUtf8(espacioActual) +
                          " no tiene un cerramiento exterior que pueda llevarla.",
                      "Error");
    return;
  }
  float px = 0, py = 0, pz = 0;
  if (Coordenadas* c = muroVentana->DameCoordenadas(); c && c->DameNumeroPuntos() > 0) c->DamePunto(0, px, py, pz);
  const float ax = AMetros("X", xPulsado), ay = AMetros("Y", yPulsado);
  const float bx = AMetros("X", static_cast<float>(X)), by = AMetros("Y", static_cast<float>(Y));
  posicionVentana = std::min(std::hypot(ax - px, ay - py), std::hypot(bx - px, by - py));
  // A window that is not placed takes its line and a wall made for it away.
  const auto descarta = [&] {
    bdLineas_->QuitaHijo(linea);
    if (muroNuevo) {
      muroVentana->Borra3D();
      if (ObjetoBase* espacio = muroVentana->DamePadre()) espacio->QuitaHijo(muroVentana);
    }
    muroVentana = nullptr;
    RestauraRespaldo();
    Redibuja();
  };
  // A drag past an end of the wall stops there: the window stays inside its wall.
  float desde = 0, hasta = 0;
  const bool recortada = RecortaAlMuro(*muroVentana, ax, ay, bx, by, desde, hasta);
  if (recortada) {
    posicionVentana = desde;
    anchoVentana = hasta - desde;
    if (anchoVentana < 0.1f) return descarta();
  }
  // Rounded to a tenth as its text is, a window ending at the wall's end must not end past it.
  const auto decimaReal = [](float v) {
    double r = 0;
    ConfiguracionRegional::TextoAReal(fijo(v, 1), r);
    return static_cast<float>(r);
  };
  const float x = decimaReal(posicionVentana);
  float ancho = decimaReal(anchoVentana);
  if (muroVentana->longi > 0.0f && x + ancho > muroVentana->longi + 1e-4f)
    ancho = std::floor((muroVentana->longi - x) * 10.0f + 1e-3f) / 10.0f;
  if (ancho < 0.1f) return descarta();
  const std::string nombre = muroVentana->CreaHijoVentana(cadena(muroVentana, "Nombre") + "_V", 0, Ventana::kTipo);
  auto* ventana = dynamic_cast<Ventana*>(muroVentana->BuscaPorNombre(nombre));
  if (!ventana) return descarta();
  ponDefectosVentana(*ventana, x, ancho);
  ventana->PonLinea(linea->DameNombre());
  ventana->CalculaGeometria();
  FinLinea(linea, X, Y);
  // The plan shows the window where it stands on its wall, however near the side the drag
  // ran (and up to the wall's end when it ran past it).
  ventana->SituaLinea();
  if (recortada) {
    AnunciaHecho("Ventana " + nombre + ": llega hasta el final del muro " + muroVentana->DameNombre() +
                 "; queda de " + fijo(ancho, 1) + " m de ancho.");
  }
  linea->enCreacion = false;
  MarcaCambio();
  // The band was drawn on every second move only: the plan shows the window's line now.
  Redibuja();
}

// ---------------------------------------------------------------- roof lines and roofs

Ventana* TforVentanaPoligono::VentanaDeLinea(const Linea& linea) {
  BuscaModelo();
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  if (!planta || planta == edificio) return nullptr;
  for (ObjetoBase* e : hijos::Todos(planta))
    for (ObjetoBase* m : hijos::Todos(e))
      for (ObjetoBase* h : hijos::Todos(m))
        if (auto* v = dynamic_cast<Ventana*>(h); v && v->DameLinea() == &linea) return v;
  return nullptr;
}

void TforVentanaPoligono::btnEditarLineaCubiertaClick() {
  if (!lineaSeleccionada) return;
  if (lineaSeleccionada->tipoLinea == 2) {
    if (!ventanaSeleccionada) return;
    VistaVentana vista(ventanaSeleccionada);
    vista.Mostrar();
    ventanaSeleccionada->SituaLinea();
    Redibuja();
    return;
  }
  float z0 = lineaSeleccionada->p0.z, z1 = lineaSeleccionada->p1.z;
  if (PideCotas(z0, z1)) {
    lineaSeleccionada->PonPropiedad("Z0", z0);
    lineaSeleccionada->PonPropiedad("Z1", z1);
    MarcaCambio();
  }
}

void TforVentanaPoligono::btnEliminarLineaCubiertaClick() {
  if (!lineaSeleccionada) return;
  Linea* linea = lineaSeleccionada;
  lineaSeleccionada = nullptr;
  // A window's line is its window on the plan: both go, so the plan and the file agree.
  if (Ventana* ventana = linea->tipoLinea == 2 ? VentanaDeLinea(*linea) : nullptr) {
    // The window lets go of the line first: its 3D clean-up would delete the line, which
    // this handler still takes off the scene below.
    ventana->PonLinea("");
    ventana->Borra3D();
    // The wall lets go of the window without destroying it.
    if (ObjetoBase* muro = ventana->DamePadre()) muro->QuitaHijo(ventana);
    delete ventana;
  }
  ventanaSeleccionada = nullptr;
  // The line takes its markers and its 3D drawing with it.
  linea->QuitaDeEscena();
  bdLineas::DameInstancia()->QuitaHijo(linea);
  MarcaCambio();
  Redibuja();
}

void TforVentanaPoligono::btnDefinirCubiertasClick() {
  PonAbajo(btnDefCubierta, false);
  TforVentanaVisualizacionCubiertas* cubiertas = VentanaCubiertas();
  if (!cubiertas) return;
  if (modoCubierta) cubiertas->QuitaEspaciosDeEscena();
  if (plantaActual.empty() || !edificio) return;
  auto* planta = dynamic_cast<Contenedor*>(edificio->BuscaPorNombre(plantaActual));
  if (!planta) return;
  if (cubiertas->DefineCubiertas(planta)) modoCubierta = true;
}
