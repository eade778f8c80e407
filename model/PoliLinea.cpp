/*
 * Keeps an auxiliary polyline of a floor: collects its points, snaps its newest segment to nearby
 * geometry, reads and writes its AUX-LINE block and shows it as a tube in a 3D panel. Point 0
 * lives in primerPunto and the later ones in puntos, while ultimoPunto repeats the last point, so
 * edits have to keep that copy in step. AnadePunto stores a point and then, for most kinds of
 * point, calls AjustaUltimoTramo, which moves the segment's start and afterwards its end onto the
 * floor's outline, a line or another polyline. The panel given to Dibuja is remembered, because
 * the destructor releases the actor through it.
 */
#include "model/PoliLinea.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>

#include "core/Defectos.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Poligono.h"
#include "model/RadioSeleccion.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdPoliLineas.h"
#include "platform/Mensajes.h"

namespace {

// Evaluating this constant at start-up runs Registra, so the child factory can create polylines
// without an explicit call.
const bool kRegistrado = (PoliLinea::Registra(), true);

constexpr PanelVista3D::Color kCian{0.729, 0.957, 0.945};
constexpr PanelVista3D::Color kRojoLinea{1.0, 0.2, 0.2};
constexpr double kRadioTubo = 0.1;
constexpr int kLadosTubo = 6;
constexpr int kDivisionesEsfera = 6;

float radioSeleccion() { return static_cast<float>(RadioSeleccion::Dame()); }
double radioEsferas() { return 0.99 * Defectos::DameInstancia()->Radio; }

// Lines compare the height too: the plan tests give them z 0.
Punto3D enPlano(const Punto3D& p) { return {p.x, p.y, 0.0f}; }

// Height is ignored, so two points one above the other count as coincident.
float distanciaPlano(const Punto3D& a, const Punto3D& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// An absent object, or a property it does not fill in, gives an empty text.
std::string texto(ObjetoBase* o, const char* propiedad) {
  std::string v;
  if (o) o->DamePropiedad(propiedad, v);
  return v;
}

// The side of the outline from vertex s to the next one (vertex 0 after the last).
void lado(const Poligono& p, int s, Punto3D& a, Punto3D& b) {
  const int n = p.DameNumeroVertices();
  a = {static_cast<float>(p.DameX(s)), static_cast<float>(p.DameY(s)), 0.0f};
  // Wraps round to close the outline: with 4 vertices, side 3 runs from vertex 3 to vertex 0. The
  // outline must not be empty, since n is the divisor.
  const int t = (s + 1) % n;
  b = {static_cast<float>(p.DameX(t)), static_cast<float>(p.DameY(t)), 0.0f};
}

}  // namespace

void PoliLinea::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<PoliLinea>(n); });
}

PoliLinea::PoliLinea(std::string n) : Contenedor(std::move(n)) { tipo = kTipo; }

// The panel remembered in ventana must still exist here if an actor is left.
PoliLinea::~PoliLinea() { BorraActores(); }

// ---------------------------------------------------------------- properties

void PoliLinea::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
}

// An unknown name leaves v as the caller set it.
void PoliLinea::DamePropiedad(const std::string& p, float& v) {
  if (p == "X0") v = primerPunto.x;
  else if (p == "Y0") v = primerPunto.y;
  else if (p == "Z0") v = primerPunto.z;
  else if (p == "X1") v = ultimoPunto.x;
  else if (p == "Y1") v = ultimoPunto.y;
  else if (p == "Z1") v = ultimoPunto.z;
}

// The last point's setters change ultimoPunto alone, not its entry in puntos; PonFinAjustado
// therefore writes both.
void PoliLinea::PonPropiedad(const std::string& p, float v) {
  if (p == "X0") primerPunto.x = v;
  else if (p == "Y0") primerPunto.y = v;
  else if (p == "Z0") primerPunto.z = v;
  else if (p == "X1") ultimoPunto.x = v;
  else if (p == "Y1") ultimoPunto.y = v;
  else if (p == "Z1") ultimoPunto.z = v;
}

void PoliLinea::PonPropiedad(const std::string& p, int v) {
  if (p == "Tipo") tipoLinea = v;
}

// ---------------------------------------------------------------- block

void PoliLinea::EscribeBDL(std::ostream& s) {
  const std::string sangria(11, ' ');
  std::string nombreEntreComillas = nombre;
  Util::PonComillas(nombreEntreComillas);
  s << nombreEntreComillas << " = AUX-LINE\n";
  s << sangria << "TYPE = " << tipoLinea << '\n';
  s << sangria << numeroc::formato("X0   = %f", static_cast<double>(primerPunto.x)) << '\n';
  s << sangria << numeroc::formato("Y0   = %f", static_cast<double>(primerPunto.y)) << '\n';
  s << sangria << numeroc::formato("Z0   = %f", static_cast<double>(primerPunto.z)) << '\n';
  s << sangria << numeroc::formato("X1   = %f", static_cast<double>(ultimoPunto.x)) << '\n';
  s << sangria << numeroc::formato("Y1   = %f", static_cast<double>(ultimoPunto.y)) << '\n';
  s << sangria << numeroc::formato("Z1   = %f", static_cast<double>(ultimoPunto.z)) << '\n';
  s << sangria << "OWNERF = \"" << plantaPropietaria << "\"\n";
  s << sangria << "OWNERS = \"" << espacioPropietario << "\"\n";
  s << sangria << "..\n";
}

void PoliLinea::LeeBDL(LeerBDL& l) {
  int descartado = 0;
  l.LeeEntero("TYPE ", descartado);
  l.LeeReal("X0 ", primerPunto.x);
  l.LeeReal("Y0 ", primerPunto.y);
  l.LeeReal("Z0 ", primerPunto.z);
  l.LeeReal("X1 ", ultimoPunto.x);
  l.LeeReal("Y1 ", ultimoPunto.y);
  l.LeeReal("Z1 ", ultimoPunto.z);
  // The owners are written back between quotes: a text that cannot be is not taken.
  for (auto [clave, destino] :
       {std::pair{"OWNERF", &plantaPropietaria}, std::pair{"OWNERS", &espacioPropietario}}) {
    std::string t;
    // A nonzero result means no text was read, and the owner keeps its present value.
    if (l.LeeCadena(clave, t) != 0) continue;
    Util::QuitaComillas(t);
    if (Util::CabeEntreComillas(t)) *destino = t;
  }
  abierta = false;
}

// ---------------------------------------------------------------- points

Punto3D PoliLinea::DamePunto(int i) const {
  // Slot 0 of puntos is never read, as point 0 is primerPunto. An index past the store is clamped
  // to its last slot, and the index is not compared with numeroPuntos.
  if (i <= 0) return primerPunto;
  return puntos[static_cast<size_t>(std::min(i, kMaxPuntos - 1))];
}

// An index outside the store is dropped. Neither numeroPuntos nor ultimoPunto follows, so the
// caller updates them.
void PoliLinea::PonPunto(int i, const Punto3D& p) {
  if (i == 0) primerPunto = p;
  else if (i > 0 && i < kMaxPuntos) puntos[static_cast<size_t>(i)] = p;
}

std::vector<Punto3D> PoliLinea::DamePuntos() const {
  std::vector<Punto3D> r;
  for (int i = 0; i < numeroPuntos; ++i) r.push_back(DamePunto(i));
  return r;
}

void PoliLinea::PonPuntos(const std::vector<Punto3D>& lista) {
  // Points beyond the store are cut off: a list of 90 keeps the first 81, and ultimoPunto becomes
  // point 80. An empty list sets the count to 0 but leaves both end points as they were.
  numeroPuntos = static_cast<int>(std::min(lista.size(), static_cast<size_t>(kMaxPuntos)));
  for (int i = 0; i < numeroPuntos; ++i) PonPunto(i, lista[static_cast<size_t>(i)]);
  if (numeroPuntos > 0) ultimoPunto = DamePunto(numeroPuntos - 1);
}

// A tipoPunto of 0 adds a plain point and 1 or more an end point. False comes back for the first
// point, for each refusal and for an end of type 2; other ends give true, and a plain point gives
// what AjustaUltimoTramo answers.
bool PoliLinea::AnadePunto(float x, float y, float z, int tipoPunto) {
  const Punto3D p{x, y, z};
  // The first point has no segment yet, so it is stored as given; its type is kept because it
  // later decides whether an end point triggers snapping.
  if (numeroPuntos == 0) {
    primerPunto = p;
    tipoInicio = tipoPunto;
    numeroPuntos = 1;
    return false;
  }
  // The new point is compared with all the stored ones, the first included, so the polyline cannot
  // be closed by returning to its start.
  const float r = radioSeleccion();
  for (int i = 0; i < numeroPuntos; ++i)
    if (distanciaPlano(DamePunto(i), p) < r) {
      mensajes::muestra("No se pueden definir puntos coincidentes", "Error", mensajes::Icono::Error);
      return false;
    }
  // The store holds 81 points; a further one would run past it.
  if (numeroPuntos >= kMaxPuntos) {
    mensajes::muestra("No se pueden definir más de 81 puntos en una polilínea", "Error",
                      mensajes::Icono::Error);
    return false;
  }
  if (tipoPunto >= 1) {
    // Tested before anything is stored, so a refused end point leaves the polyline unchanged.
    if (plantaPropietaria.empty()) return false;
    if (tipoPunto == 1) {
      abierta = false;
      // With tipoFin already above 0, AjustaUltimoTramo adjusts the start of the segment and
      // leaves this end where it is.
      tipoFin = 1;
    }
    ultimoPunto = p;
    PonPunto(numeroPuntos, p);
    ++numeroPuntos;
    if (tipoPunto == 2) return false;
    if (tipoInicio == 0) AjustaUltimoTramo();
    return true;
  }
  PonPunto(numeroPuntos, p);
  ultimoPunto = p;
  // The count has to rise before the snapping, which finds the segment at numeroPuntos - 2 and
  // numeroPuntos - 1.
  ++numeroPuntos;
  return AjustaUltimoTramo();
}

// What the segment's ends snap to: the floor's outline, the lines and the other
// polylines of the floor (plantaPropia) and of the one below it (anterior).
struct PoliLinea::Entorno {
  Poligono* contorno;
  float r;
  // Refers to the polyline's own string, so an Entorno must not outlive the call that builds it.
  const std::string& plantaPropia;
  std::string anterior;
  bdLineas* lineas;
  bdPoliLineas* otras;
  bool DeAnterior(const std::string& propietaria) const {
    // Both the word "Ninguna" and an empty text mean there is no floor below; without the empty
    // test, lines with no owner would match.
    return anterior != "Ninguna" && !anterior.empty() && propietaria == anterior;
  }
  bool DeEstaOAnterior(const std::string& propietaria) const {
    return propietaria == plantaPropia || DeAnterior(propietaria);
  }
};

// True means the segment needs no further point or there is nothing to snap to (no owner, no
// floor, no usable outline). False means the polyline goes on.
bool PoliLinea::AjustaUltimoTramo() {
  if (plantaPropietaria.empty()) return true;
  Edificio* edificio = Edificio::DameInstanciaExistente();
  ObjetoBase* planta = edificio ? edificio->BuscaPorNombre(plantaPropietaria) : nullptr;
  if (!planta) return true;
  Poligono* contorno = bdPoligonos::DameInstancia()->DamePoligono(texto(planta, "Poligono"));
  if (!contorno || contorno->DameNumeroVertices() < 3) {
    mensajes::muestra("La planta actual tiene menos de tres vértices", "Información",
                      mensajes::Icono::Informacion);
    return true;
  }
  if (numeroPuntos < 2) return false;
  const Entorno entorno{contorno, radioSeleccion(), plantaPropietaria, texto(planta, "PlantaAnterior"),
                        bdLineas::DameInstancia(), bdPoliLineas::DameInstancia()};
  // The start goes first because the end is placed where the line through both points cuts its
  // target, and moving the start changes that line.
  AjustaInicioTramo(entorno);
  if (tipoFin > 0) return true;
  return AjustaFinTramo(entorno);
}

void PoliLinea::AjustaInicioTramo(const Entorno& e) {
  Punto3D P = DamePunto(numeroPuntos - 2);
  bool hayLado = false;
  Punto3D a, b;
  int s = -1;
  // The outline has priority, and a result of 3 with a side index supplies that side. Otherwise
  // lines and then other polylines are tried, last child first; the first one near enough is
  // taken, not the nearest, and no other is tried if its cut fails.
  if (e.contorno->ContienePunto(P.x, P.y, s) == 3 && s >= 0) {
    lado(*e.contorno, s, a, b);
    hayLado = true;
  } else {
    for (int i = e.lineas->NumeroHijos() - 1; i >= 0 && !hayLado; --i) {
      auto* l = dynamic_cast<Linea*>(e.lineas->DameHijo(i));
      if (!l || l->tipoLinea != 0 || !e.DeEstaOAnterior(l->OWNERF) || !l->EstaCerca(enPlano(P))) continue;
      a = l->p0;
      b = l->p1;
      hayLado = true;
    }
    for (int i = e.otras->NumeroHijos() - 1; i >= 0 && !hayLado; --i) {
      auto* o = dynamic_cast<PoliLinea*>(e.otras->DameHijo(i));
      // The polyline itself is left out, since P is one of its own vertices and would always find
      // its own segment.
      if (!o || o == this || o->nombre == nombre || !e.DeEstaOAnterior(o->plantaPropietaria)) continue;
      hayLado = o->BuscaTramoCercano(P, a, b);
    }
  }
  Punto3D I;
  // Moves P along the segment's own line, so its direction is kept. With a side on x = 0, a
  // segment from (0.05, 1) to (5, 1) and a radius of 0.1, the start becomes (0, 1). The height of
  // P stays.
  if (hayLado && IntersecaRectas(*this, a, b, I) && distanciaPlano(I, P) < e.r) {
    P.x = I.x;
    P.y = I.y;
    // With two points the segment's start is the start of the whole polyline, so tipoInicio
    // records the snap as well.
    if (numeroPuntos == 2) {
      primerPunto = P;
      tipoInicio = 2;
    } else {
      PonPunto(numeroPuntos - 2, P);
    }
  }
}

// Writes the end to both places that hold it, ultimoPunto and the last stored point. Only x and y
// move; the height remains that of fin.
void PoliLinea::PonFinAjustado(const Punto3D& fin, const Punto3D& I) {
  PonPropiedad("X1", I.x);
  PonPropiedad("Y1", I.y);
  tipoFin = 2;
  Punto3D e = fin;
  e.x = I.x;
  e.y = I.y;
  PonPunto(numeroPuntos - 1, e);
}

bool PoliLinea::AjustaFinTramo(const Entorno& e) {
  const Punto3D E = DamePunto(numeroPuntos - 1);
  int s = -1;
  if (e.contorno->ContienePunto(E.x, E.y, s) == 3 && s >= 0) {
    Punto3D a, b, I;
    lado(*e.contorno, s, a, b);
    if (IntersecaRectas(*this, a, b, I) && distanciaPlano(I, E) < e.r) {
      PonFinAjustado(E, I);
      return true;
    }
    // An end on the outline is settled here: if the cut is parallel or too far away, the lines and
    // polylines are not tried.
    return false;
  }
  bool hayLado = false, dePlantaAnterior = false;
  Punto3D a, b;
  for (int i = e.lineas->NumeroHijos() - 1; i >= 0 && !hayLado; --i) {
    auto* l = dynamic_cast<Linea*>(e.lineas->DameHijo(i));
    if (!l || !l->EstaCerca(enPlano(E))) continue;
    a = l->p0;
    b = l->p1;
    hayLado = true;
    dePlantaAnterior = e.DeAnterior(l->OWNERF);
  }
  for (int i = e.otras->NumeroHijos() - 1; i >= 0 && !hayLado; --i) {
    auto* o = dynamic_cast<PoliLinea*>(e.otras->DameHijo(i));
    if (!o || o == this || o->nombre == nombre || !e.DeEstaOAnterior(o->plantaPropietaria)) continue;
    if (o->BuscaTramoCercano(E, a, b)) {
      hayLado = true;
      // The owner has already been found to be this floor or the one below, so a different name
      // can only be the floor below.
      dePlantaAnterior = o->plantaPropietaria != plantaPropietaria;
    }
  }
  Punto3D I;
  if (!hayLado || !IntersecaRectas(*this, a, b, I) || !(distanciaPlano(I, E) < e.r)) return false;
  PonFinAjustado(E, I);
  // PonFinAjustado has just set tipoFin to 2. It goes back to 0 because AjustaUltimoTramo skips
  // the end of later segments while it is above 0.
  if (dePlantaAnterior) {
    // On the floor below's line the end is placed, but the floor's own outline is not reached.
    tipoFin = 0;
    return false;
  }
  return true;
}

// The outputs a and b are overwritten for each segment tried, so they mean something only when the
// result is true.
bool PoliLinea::BuscaTramoCercano(const Punto3D& p, Punto3D& a, Punto3D& b) const {
  const float r = radioSeleccion();
  for (int i = 0; i + 1 < numeroPuntos; ++i) {
    a = DamePunto(i);
    b = i + 1 == numeroPuntos - 1 ? ultimoPunto : DamePunto(i + 1);
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double l2 = ex * ex + ey * ey;
    // Consecutive points at the same place have no direction, and t would divide by zero.
    if (l2 <= 0.0) continue;
    // t is the position of p's foot along the segment, 0 at a and 1 at b. Up to a tenth beyond
    // either end passes, but the box below is stricter on long segments: from (0, 0) to (10, 0), a
    // p at (10.5, 0) has t = 1.05 and still fails with r = 0.1.
    const double t = ((p.x - a.x) * ex + (p.y - a.y) * ey) / l2;
    const double cx = a.x + t * ex - p.x, cy = a.y + t * ey - p.y;
    const double q = cx * cx + cy * cy;
    if (t < -0.1 || t > 1.1 || !(q < r)) continue;
    if (std::min(a.x, b.x) - r < p.x && p.x < std::max(a.x, b.x) + r && std::min(a.y, b.y) - r < p.y &&
        p.y < std::max(a.y, b.y) + r)
      return true;
  }
  return false;
}

// Cuts the endless line through the last two points with the one through a and b, in plan; the
// height comes from the last point. The cut may lie far from both segments, which is why callers
// compare its distance with the radius.
bool IntersecaRectas(const PoliLinea& linea, const Punto3D& a, const Punto3D& b, Punto3D& I) {
  const int n = linea.numeroPuntos;
  if (n < 2) return false;
  const Punto3D S0 = linea.DamePunto(n - 2);
  const Punto3D S1 = linea.DamePunto(n - 1);
  const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
  // A vertical line has no slope, so each of the two is handled apart before dividing; two
  // verticals never cut.
  if (S0.x == S1.x) {
    if (a.x == b.x) return false;
    const double m = (by - ay) / (bx - ax);
    const double c = ay - ax * m;
    I = {S0.x, static_cast<float>(m * S0.x + c), S1.z};
    return true;
  }
  const double m1 = (static_cast<double>(S1.y) - S0.y) / (static_cast<double>(S1.x) - S0.x);
  const double c1 = S0.y - S0.x * m1;
  if (a.x == b.x) {
    I = {a.x, static_cast<float>(m1 * ax + c1), S1.z};
    return true;
  }
  const double m2 = (by - ay) / (bx - ax);
  const double c2 = ay - ax * m2;
  if (std::fabs(m2 - m1) < 1e-6) return false;
  // Solves m1 * x + c1 = m2 * x + c2. The segment (0, 0)-(2, 2) and a side (0, 4)-(4, 0) give
  // slopes 1 and -1, intercepts 0 and 4, so x = 4 / 2 = 2 and y = 2.
  const double x = (c2 - c1) / (m1 - m2);
  I = {static_cast<float>(x), static_cast<float>(m2 * x + c2), S1.z};
  return true;
}

// The ends are tried before the inner points and the first within the radius wins, even if another
// is closer. The pointer leads into the polyline's own storage, so it must not be kept beyond it.
const Punto3D* PoliLinea::BuscaVerticeCercano(float x, float y) const {
  const float r = radioSeleccion();
  const Punto3D p{x, y, 0.0f};
  if (numeroPuntos == 0) return nullptr;
  if (distanciaPlano(primerPunto, p) <= r) return &primerPunto;
  if (numeroPuntos > 1 && distanciaPlano(ultimoPunto, p) <= r) return &ultimoPunto;
  for (int i = 1; i <= numeroPuntos - 2; ++i)
    if (distanciaPlano(puntos[static_cast<size_t>(i)], p) <= r) return &puntos[static_cast<size_t>(i)];
  return nullptr;
}

Espacio* PoliLinea::BuscaEspacioContenedor(ObjetoBase* planta) const {
  if (!planta || numeroPuntos < 2) return nullptr;
  // Tests the middle of the first segment, since its ends may have been snapped onto a side. From
  // (0, 0) to (4, 2) the point is (2, 1).
  const Punto3D b = numeroPuntos == 2 ? ultimoPunto : DamePunto(1);
  const float mx = (primerPunto.x + b.x) * 0.5f;
  const float my = (primerPunto.y + b.y) * 0.5f;
  ListaCadenas nombres;
  if (auto* c = dynamic_cast<Contenedor*>(planta)) c->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n));
    int s = -1;
    if (e && e->DameCoordenadas().LocalizaPunto(mx, my, s) == 1) return e;
  }
  return nullptr;
}

// ---------------------------------------------------------------- 3D

PanelVista3D::Color PoliLinea::DameColor() const { return tipoLinea == 1 ? kRojoLinea : kCian; }

void PoliLinea::Dibuja(PanelVista3D* panel) {
  ventana = panel;
  if (!panel) return;
  // The old actor is taken off the panel passed in, so a repeated call must name the panel that
  // holds it.
  if (actor) {
    panel->QuitaActor(actor);
    panel->LiberaActor(actor);
    actor = 0;
  }
  std::vector<Punto3D> esferas{primerPunto};
  // A polyline of one point gets a single sphere; from two points on, both ends get one.
  if (numeroPuntos >= 2) esferas.push_back(DamePunto(numeroPuntos - 1));
  actor = panel->CreaPoliTubo(DamePuntos(), kRadioTubo, kLadosTubo, esferas, radioEsferas(), kDivisionesEsfera,
                              DameColor());
  panel->AnadeActor(actor);
  panel->ReiniciaRecorteCamara();
  panel->Renderiza();
}

// Rebuilds the existing actor under the same handle, so it does nothing before Dibuja has made
// one. Unlike Dibuja it does not render; that is left to the caller.
void PoliLinea::Redibuja(PanelVista3D* panel) {
  if (!actor || !panel) return;
  panel->QuitaActor(actor);
  panel->RehacePoliTubo(actor, DamePuntos(), kRadioTubo, kLadosTubo, {primerPunto, ultimoPunto}, radioEsferas(),
                        kDivisionesEsfera, DameColor());
  panel->AnadeActor(actor);
}

void PoliLinea::Oculta(PanelVista3D* panel) {
  // The actor is kept, so Muestra can bring it back without rebuilding it.
  if (panel && actor) panel->QuitaActor(actor);
}

void PoliLinea::Muestra(PanelVista3D* panel) {
  if (!panel || !actor) return;
  // Taken off first, so that showing a visible polyline does not add its actor twice.
  panel->QuitaActor(actor);
  panel->AnadeActor(actor);
}

void PoliLinea::BorraActores() {
  if (!ventana || !actor) return;
  ventana->QuitaActor(actor);
  ventana->LiberaActor(actor);
  // Clearing the handle makes a second call do nothing, as when the destructor runs after an
  // explicit removal.
  actor = 0;
}
