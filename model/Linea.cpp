/*
 * Keeps an auxiliary line as two end points, reads and writes it as a text block, and draws it in
 * a 3D panel. The plan tests find the line or an end near a point and snap free ends to another
 * line, recording this in the state of each end. Divide cuts the line at its crossings with lines
 * of the same type and floor owner, making new lines in the shared list and splitting those in
 * turn. The drawing methods share one actor handle and the last panel used; end marks have their
 * own handles, and the destructor takes all of them out of the scene.
 */
#include "model/Linea.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "core/Defectos.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "model/RadioSeleccion.h"
#include "model/bdLineas.h"

namespace {

// The comma expression runs Registra during static initialisation, which puts the type in the
// factory without an explicit call.
const bool kRegistrado = (Linea::Registra(), true);

constexpr PanelVista3D::Color kCian{0.729, 0.957, 0.945};
constexpr PanelVista3D::Color kRojoLinea{1.0, 0.2, 0.2};
constexpr PanelVista3D::Color kRojo{1.0, 0.0, 0.0};
constexpr double kRadioTubo = 0.1;
constexpr int kLadosTubo = 6;
constexpr int kDivisionesEsfera = 6;
constexpr float kToleranciaCorte = 0.001f;

float radioSeleccion() { return static_cast<float>(RadioSeleccion::Dame()); }
float radioMarca() { return Defectos::DameInstancia()->Radio; }

// Projection of p on the segment ab: the parameter t (0 at a, 1 at b) and the squared
// 3D distance to the nearest point c of the segment. A segment of no length is its start.
struct Proyeccion {
  float t = 0.0f;
  Punto3D c;
  float d2 = 0.0f;
};

// t is returned unclamped while c is held to the segment, so callers can tell a point beyond an
// end. For a = (0,0,0), b = (4,0,0) and p = (5,1,0), t is 1.25, c is b and d2 is 1 + 1 = 2.
Proyeccion proyecta(const Punto3D& p, const Punto3D& a, const Punto3D& b) {
  Proyeccion r;
  const float ex = b.x - a.x, ey = b.y - a.y, ez = b.z - a.z;
  const float l2 = ex * ex + ey * ey + ez * ez;
  r.t = l2 > 0.0f ? ((p.x - a.x) * ex + (p.y - a.y) * ey + (p.z - a.z) * ez) / l2 : 0.0f;
  if (r.t < 0.0f) r.c = a;
  else if (r.t > 1.0f) r.c = b;
  else r.c = {a.x + r.t * ex, a.y + r.t * ey, a.z + r.t * ez};
  const float dx = p.x - r.c.x, dy = p.y - r.c.y, dz = p.z - r.c.z;
  r.d2 = dx * dx + dy * dy + dz * dz;
  return r;
}

float distancia(const Punto3D& a, const Punto3D& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

void Linea::Registra() {
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<Linea>(n); });
}

Linea::Linea(std::string n) : Contenedor(std::move(n)) { tipo = kTipo; }

// Uses the stored panel, which must therefore outlive the line.
Linea::~Linea() { QuitaDeEscena(); }

// An unknown property leaves v as it was; the other accessors ignore unknown names in the same
// way.
void Linea::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
}

void Linea::DamePropiedad(const std::string& p, float& v) {
  if (p == "X0") v = p0.x;
  else if (p == "Y0") v = p0.y;
  else if (p == "Z0") v = p0.z;
  else if (p == "X1") v = p1.x;
  else if (p == "Y1") v = p1.y;
  else if (p == "Z1") v = p1.z;
}

void Linea::PonPropiedad(const std::string& p, float v) {
  if (p == "X0") p0.x = v;
  else if (p == "Y0") p0.y = v;
  else if (p == "Z0") p0.z = v;
  else if (p == "X1") p1.x = v;
  else if (p == "Y1") p1.y = v;
  else if (p == "Z1") p1.z = v;
}

void Linea::PonPropiedad(const std::string& p, int v) {
  if (p == "Tipo") tipoLinea = v;
}

// ---------------------------------------------------------------- block

void Linea::EscribeBDL(std::ostream& s) {
  // The block ends with "..", and the keys have to agree with those LeeBDL asks for.
  const std::string sangria(11, ' ');
  s << '"' << nombre << "\" = AUX-LINE\n";
  s << sangria << "TYPE = " << tipoLinea << '\n';
  s << sangria << numeroc::formato("X0   = %f", static_cast<double>(p0.x)) << '\n';
  s << sangria << numeroc::formato("Y0   = %f", static_cast<double>(p0.y)) << '\n';
  s << sangria << numeroc::formato("Z0   = %f", static_cast<double>(p0.z)) << '\n';
  s << sangria << numeroc::formato("X1   = %f", static_cast<double>(p1.x)) << '\n';
  s << sangria << numeroc::formato("Y1   = %f", static_cast<double>(p1.y)) << '\n';
  s << sangria << numeroc::formato("Z1   = %f", static_cast<double>(p1.z)) << '\n';
  s << sangria << "OWNERF = \"" << OWNERF << "\"\n";
  s << sangria << "OWNERS = \"" << OWNERS << "\"\n";
  s << sangria << "..\n";
}

void Linea::LeeBDL(LeerBDL& l) {
  l.LeeEntero("TYPE ", tipoLinea);
  l.LeeReal("X0 ", p0.x);
  l.LeeReal("Y0 ", p0.y);
  l.LeeReal("Z0 ", p0.z);
  l.LeeReal("X1 ", p1.x);
  l.LeeReal("Y1 ", p1.y);
  l.LeeReal("Z1 ", p1.z);
  // The owners are written back between quotes: a text that cannot be is not taken.
  for (auto [clave, destino] : {std::pair{"OWNERF", &OWNERF}, std::pair{"OWNERS", &OWNERS}}) {
    std::string t;
    // A non-zero result means the text was not read, and the owner keeps its earlier value.
    if (l.LeeCadena(clave, t) != 0) continue;
    Util::QuitaComillas(t);
    if (Util::CabeEntreComillas(t)) *destino = t;
  }
  // Both ends are free after loading, so AjustaExtremosALinea may move them again.
  estado0 = Libre;
  estado1 = Libre;
  enCreacion = false;
}

// ---------------------------------------------------------------- plan tests

bool Linea::EstaCerca(const Punto3D& p) const {
  const float r = radioSeleccion();
  // The segment is flattened to z = 0 but the height of p still enters the distance, so p is
  // expected at z = 0.
  const Proyeccion pr = proyecta(p, {p0.x, p0.y, 0.0f}, {p1.x, p1.y, 0.0f});
  // The foot may fall up to a tenth of the length beyond either end; the box test that follows
  // limits this further on long lines.
  if (pr.t < -0.1f || pr.t > 1.1f || !(pr.d2 < r)) return false;
  return std::min(p0.x, p1.x) - r < p.x && p.x < std::max(p0.x, p1.x) + r && std::min(p0.y, p1.y) - r < p.y &&
         p.y < std::max(p0.y, p1.y) + r;
}

// Returns a pointer into this line, so the caller can move the end through it while the line
// exists. When both ends are in reach, p0 wins.
Punto3D* Linea::BuscaExtremoCercano(float px, float py) {
  const float r = radioSeleccion();
  if (std::sqrt((px - p0.x) * (px - p0.x) + (py - p0.y) * (py - p0.y)) <= r) return &p0;
  if (std::sqrt((px - p1.x) * (px - p1.x) + (py - p1.y) * (py - p1.y)) <= r) return &p1;
  return nullptr;
}

// First snaps free ends that lie close to segment ab, then gives the crossing of the two lines,
// extended without limit, in punto. False means parallel lines and leaves punto unset, but an end
// may have been moved already.
bool Linea::AjustaExtremosALinea(const Punto3D& a, const Punto3D& b, float punto[2]) {
  const float r = radioMarca();
  const Punto3D a2{a.x, a.y, p0.z}, b2{b.x, b.y, p0.z};
  const Proyeccion c0 = proyecta(p0, a2, b2);
  const Proyeccion c1 = proyecta(p1, a2, b2);
  // An end already snapped or cut keeps its place. The foot must lie within ab itself, not on its
  // extension.
  if (estado0 == Libre && c0.d2 < r && c0.t >= 0.0f && c0.t <= 1.0f) {
    p0.x = c0.c.x;
    p0.y = c0.c.y;
    estado0 = AjustadoALinea;
  }
  if (estado1 == Libre && c1.d2 < r && c1.t >= 0.0f && c1.t <= 1.0f) {
    p1.x = c1.c.x;
    p1.y = c1.c.y;
    estado1 = AjustadoALinea;
  }
  float x, y;
  // A vertical line has no slope, so its x is used directly; two vertical lines are parallel and
  // have no crossing.
  if (p0.x - p1.x == 0.0f) {
    if (a.x - b.x == 0.0f) return false;
    const float m2 = (b.y - a.y) / (b.x - a.x);
    const float b2c = a.y - a.x * m2;
    x = p0.x;
    y = m2 * p0.x + b2c;
  } else {
    const float m1 = (p1.y - p0.y) / (p1.x - p0.x);
    const float b1 = p0.y - p0.x * m1;
    if (a.x - b.x == 0.0f) {
      x = a.x;
      y = m1 * a.x + b1;
    } else {
      const float m2 = (b.y - a.y) / (b.x - a.x);
      const float b2c = a.y - a.x * m2;
      if (std::fabs(m2 - m1) < 1e-6f) return false;
      // From y = m1 x + b1 and y = m2 x + b2c. The diagonal (0,0)-(4,4) against a level line at y
      // = 2 gives x = (2 - 0) / (1 - 0) = 2 and y = 2.
      x = (b2c - b1) / (m1 - m2);
      y = m2 * x + b2c;
    }
  }
  punto[0] = x;
  punto[1] = y;
  return true;
}

// ---------------------------------------------------------------- splitting

void Linea::DivideEnIntersecciones() { Divide(); }

// Only this line is cut; the one it crosses stays whole. After a cut this line keeps the part from
// p0 to the crossing and goes on through the remaining names, while the new piece splits itself by
// recursion.
bool Linea::Divide() {
  bdLineas* lista = bdLineas::DameInstancia();
  std::vector<std::string> nombres;
  lista->LlenaListaHijos(nombres);
  nombres.erase(std::remove(nombres.begin(), nombres.end(), nombre), nombres.end());
  for (size_t k = 0; k < nombres.size(); ++k) {
    auto* otra = dynamic_cast<Linea*>(lista->BuscaPorNombre(nombres[k]));
    if (!otra || otra == this || otra->tipoLinea != tipoLinea || otra->OWNERF != OWNERF) continue;
    // Worked out again for each line, because an earlier cut may have shortened this one.
    const double ax = p1.x - p0.x, ay = p1.y - p0.y, az = p1.z - p0.z;
    const double bx = otra->p1.x - otra->p0.x, by = otra->p1.y - otra->p0.y, bz = otra->p1.z - otra->p0.z;
    const double wx = otra->p0.x - p0.x, wy = otra->p0.y - p0.y, wz = otra->p0.z - p0.z;
    const double aa = ax * ax + ay * ay + az * az, bb = bx * bx + by * by + bz * bz;
    const double ab = ax * bx + ay * by + az * bz;
    const double aw = ax * wx + ay * wy + az * wz, bw = bx * wx + by * wy + bz * wz;
    const double det = aa * bb - ab * ab;
    // det / (aa * bb) is the squared sine of the angle between the lines, so the limit does not
    // depend on their lengths. Lines of no length are left out here too.
    if (!(std::fabs(det) > 1e-12 * aa * bb) || aa == 0.0 || bb == 0.0) continue;  // parallel
    // u and v are the positions of the closest points along this line and the other. For
    // (0,0)-(4,0) and (1,-1)-(1,1), det is 16 * 4 = 64, u = 4 * 4 / 64 = 0.25 and v = 32 / 64 =
    // 0.5, so the cut falls at (1,0).
    const double u = (aw * bb - ab * bw) / det;
    const double v = (ab * aw - aa * bw) / det;
    // A crossing at the start is no cut. This also keeps a new piece from being divided again at
    // its own p0, where the line that cut it passes.
    if (u < 0.0 || u > 1.0 || v < 0.0 || v > 1.0 || u <= kToleranciaCorte || v <= kToleranciaCorte) continue;

    const std::string nueva = lista->CreaHijo("Linea", kTipo);
    nombres.push_back(nueva);
    auto* trozo = dynamic_cast<Linea*>(lista->BuscaPorNombre(nueva));
    if (!trozo) return false;
    trozo->p0 = {static_cast<float>(p0.x + u * ax), static_cast<float>(p0.y + u * ay),
                 static_cast<float>(p0.z + u * az)};
    trozo->estado0 = PuntoDeCorte;
    trozo->enCreacion = false;
    // A crossing at p1 would give a piece of no length, which is withdrawn before this line has
    // been altered.
    if (distancia(trozo->p0, p1) < kToleranciaCorte) {
      nombres.pop_back();
      lista->QuitaHijo(trozo);
      return false;
    }
    // The piece takes the old end and its state before both are overwritten with the cut.
    trozo->p1 = p1;
    trozo->estado1 = estado1;
    p1 = trozo->p0;
    estado1 = PuntoDeCorte;
    trozo->tipoLinea = tipoLinea;
    trozo->OWNERF = OWNERF;
    trozo->panel = panel;
    if (panel) trozo->Dibuja3D(panel);
    if (!trozo->Divide()) return false;
  }
  return true;
}

// ---------------------------------------------------------------- 3D

PanelVista3D::Color Linea::DameColor() const { return tipoLinea == 1 ? kRojoLinea : kCian; }

void Linea::Dibuja3D(PanelVista3D* pn) {
  panel = pn;
  if (!panel) return;
  // Drawing again replaces the earlier actor, including the sphere left by DibujaProvisional.
  if (actor) {
    panel->QuitaActor(actor);
    panel->LiberaActor(actor);
  }
  actor = panel->CreaTuboConEsferas(p0, p1, kRadioTubo, kLadosTubo, 0.99 * radioMarca(), kDivisionesEsfera, DameColor());
  panel->AnadeActor(actor);
  panel->ReiniciaRecorteCamara();
  panel->Renderiza();
}

// Rebuilds the existing actor under the same handle, so a line not yet drawn is skipped. It does
// not render; the caller has to.
void Linea::Redibuja(PanelVista3D* pn) {
  if (!actor || !pn) return;
  pn->QuitaActor(actor);
  pn->RehaceTuboConEsferas(actor, p0, p1, kRadioTubo, kLadosTubo, 0.99 * radioMarca(), kDivisionesEsfera,
                           DameColor());
  pn->AnadeActor(actor);
}

// Shows a single sphere at p0, as p1 is not used. The old actor is taken out of the old panel
// before the new one is stored.
void Linea::DibujaProvisional(PanelVista3D* pn) {
  if (!pn) return;
  if (actor && panel) {
    panel->QuitaActor(actor);
    panel->LiberaActor(actor);
  }
  panel = pn;
  actor = panel->CreaEsfera(p0, 0.99 * radioMarca(), kDivisionesEsfera, tipoLinea == 1 ? kRojo : kCian);
  panel->AnadeActor(actor);
  panel->Renderiza();
}

void Linea::QuitaProvisional(PanelVista3D* pn) {
  if (!pn || !actor) return;
  pn->QuitaActor(actor);
  pn->LiberaActor(actor);
  // Cleared so that QuitaDeEscena does not release the actor a second time.
  actor = 0;
}

void Linea::CreaMarcasExtremos(PanelVista3D* pn, float radio) {
  if (!pn) return;
  // Earlier marks are removed from the panel that holds them before that pointer is replaced.
  if (panel) QuitaMarcasExtremos(panel);
  panel = pn;
  marca0 = panel->CreaEsfera(p0, radio, kDivisionesEsfera, kRojo);
  marca1 = panel->CreaEsfera(p1, radio, kDivisionesEsfera, kRojo);
  panel->AnadeActor(marca0);
  panel->AnadeActor(marca1);
  marcasVisibles = true;
}

void Linea::QuitaMarcasExtremos(PanelVista3D* pn) {
  if (!pn) return;
  // Goes through the addresses so that the handles themselves are zeroed, which makes a second
  // call harmless.
  for (PanelVista3D::Actor* m : {&marca0, &marca1}) {
    if (!*m) continue;
    pn->QuitaActor(*m);
    pn->LiberaActor(*m);
    *m = 0;
  }
  marcasVisibles = false;
}

// The actor leaves the scene but is not released, so MuestraEnEscena can put it back.
void Linea::OcultaEnEscena(PanelVista3D* pn) {
  if (pn && actor) pn->QuitaActor(actor);
}

void Linea::MuestraEnEscena(PanelVista3D* pn) {
  if (!pn || !actor) return;
  // Removed first, so that a line already visible is not added twice.
  pn->QuitaActor(actor);
  pn->AnadeActor(actor);
}

void Linea::QuitaDeEscena() {
  if (!panel) return;
  if (actor) {
    panel->QuitaActor(actor);
    panel->LiberaActor(actor);
    actor = 0;
  }
  QuitaMarcasExtremos(panel);
}
