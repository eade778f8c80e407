/*
 * Models a window in a wall and a free-standing fixed shade, each with its block and its
 * four-point outline. A window's numeric properties go through one table that joins name, value
 * and state, so reading, setting and copying by name share the same rows. Writing a window first
 * checks its opening, then looks that opening up in the library to add glass and frame. A window's
 * outline is built on its wall's points and needs a valid parent, while a shade's depends on its
 * own fields alone.
 */
#include "libmanager/Ventana.h"

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "libmanager/Muro.h"
#include "libmanager/Planta.h"
#include "libmanager/Vectores.h"
#include "library/Marco.h"
#include "library/bdAcristalamientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "model/TextoReal.h"

namespace kalp {

namespace {

// The kind passed to the missing-reference message for an opening.
constexpr int kHueco = 16;
// The state Copia gives to copied values, which DameColor then reports.
constexpr int kCopiado = 0x800080;

std::string real(float v) { return numeroc::formato("%14.7g", static_cast<double>(v)); }
std::string fijo2(float v) { return ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), 2); }

// A null object, or one that does not know the key, gives an empty text.
std::string textoDe(ObjetoBase* o, const char* clave) {
  std::string v;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

// As textoDe, with 0 as the fallback.
float realDe(ObjetoBase* o, const char* clave) {
  float v = 0.0f;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

// The range and default that PonPropiedad hands to AsignaReal for one property.
struct Limites {
  float minimo, maximo, defecto;
};

}  // namespace

// One row per numeric property, with pointers to the value and state members. A new row is at once
// readable, settable and copied by Copia; block reading and writing list their keys separately.
// Names must be unique, since BuscaReal stops at the first match, and they are matched with case.
const Ventana::Real Ventana::kReales[] = {
    {"X", &Ventana::x, &Ventana::estadoX},
    {"Y", &Ventana::y, &Ventana::estadoY},
    {"Retranqueo", &Ventana::retranqueo, &Ventana::estadoRetranqueo},
    {"Altura", &Ventana::altura, &Ventana::estadoAltura},
    {"Anchura", &Ventana::anchura, &Ventana::estadoAnchura},
    {"Transmisividad", &Ventana::transmisividad, &Ventana::estadoTransmisividad},
    {"Conductancia", &Ventana::conductancia, &Ventana::estadoConductancia},
    {"TransmisividadInvierno", &Ventana::transmisividadInvierno, &Ventana::estadoTI},
    {"TransmisividadVerano", &Ventana::transmisividadVerano, &Ventana::estadoTV},
    {"ConductanciaInvierno", &Ventana::conductanciaInvierno, &Ventana::estadoCI},
    {"ConductanciaVerano", &Ventana::conductanciaVerano, &Ventana::estadoCV},
    {"longLD", &Ventana::longLD, &Ventana::eLD},
    {"longLA", &Ventana::longLA, &Ventana::eLA},
    {"longLB", &Ventana::longLB, &Ventana::eLB},
    {"longLH", &Ventana::longLH, &Ventana::eLH},
    {"longOD", &Ventana::longOD, &Ventana::eOD},
    {"longOA", &Ventana::longOA, &Ventana::eOA},
    {"longOB", &Ventana::longOB, &Ventana::eOB},
    {"longOW", &Ventana::longOW, &Ventana::eOW},
    {"longRD", &Ventana::longRD, &Ventana::eRD},
    {"longRA", &Ventana::longRA, &Ventana::eRA},
    {"longRB", &Ventana::longRB, &Ventana::eRB},
    {"longRH", &Ventana::longRH, &Ventana::eRH},
    {"Angulo", &Ventana::angulo, &Ventana::eAngulo},
    {"Ancho lama", &Ventana::anchoLama, &Ventana::eAnchoLama},
    {"Distancia lama", &Ventana::distanciaLama, &Ventana::eDistanciaLama},
    {"Angulo lama", &Ventana::anguloLama, &Ventana::eAnguloLama},
    {"Transmisividad lama", &Ventana::transmisividadLama, &Ventana::eTransmisividadLama},
    {"Reflectividad lama", &Ventana::reflectividadLama, &Ventana::eReflectividadLama},
};

const Ventana::Real* Ventana::BuscaReal(const std::string& clave) {
  for (const Real& r : kReales)
    if (clave == r.clave) return &r;
  return nullptr;
}

// As in Planta, the kalp:: prefix avoids the object's own method of the same name, which would
// read the code before it is set.
Ventana::Ventana(std::string nombreDado) : Contenedor(std::move(nombreDado)), codigoUnico(kalp::DameCodigoUnico()) {
  tipo = kTipo;
}

void Ventana::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "Persiana") v = persiana;
  else if (p == "Hueco") v = hueco;
  else if (p == "Tipo lama") v = tipoLama;
  else if (const Real* r = BuscaReal(p)) {
    const float f = this->*(r->campo);
    // The overhang angle and the slat values are shown with two decimals.
    const bool dosDecimales = p == "Angulo" || p.find(" lama") != std::string::npos;
    v = dosDecimales ? fijo2(f) : TextoRealGeneral(f);
  }
}

// "Area" has no row in the table: it is measured on the last computed outline and cannot be set
// through PonPropiedad.
void Ventana::DamePropiedad(const std::string& p, float& v) {
  if (p == "Area") v = coordenadas.DameArea();
  else if (const Real* r = BuscaReal(p)) v = this->*(r->campo);
}

// Reports the state stored beside a value; "Nombre" gives the state of the whole block. An unknown
// name leaves e unchanged, which Copia relies on.
void Ventana::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = estado;
  else if (p == "Persiana") e = estadoPersiana;
  else if (p == "Hueco") e = estadoHueco;
  else if (p == "Tipo lama") e = estadoTipoLama;
  else if (const Real* r = BuscaReal(p)) e = this->*(r->estado);
}

// Names without a row or a branch here, such as "Persiana" and "Area", are ignored. The outline is
// not recomputed, so after a change of position or size it keeps its old shape until
// CalculaGeometria runs.
void Ventana::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") {
    nombre = v;
    return;
  }
  if (p == "Hueco") {
    AsignaCadena(hueco, estadoHueco, v, "Otro");
    return;
  }
  if (p == "Tipo lama") {
    AsignaCadena(tipoLama, estadoTipoLama, v, "Ninguno");
    return;
  }
  const Real* r = BuscaReal(p);
  if (!r) return;
  // The tests below run in order and the last match wins. "Transmisividad lama" first matches the
  // "Transmisividad" prefix, with default 1, and then its own line, with default 0.1. Moving the
  // prefix test down would undo that.
  Limites l{0.0f, 999.0f, 0.0f};
  // The prefix also covers the winter and summer variants.
  if (p.rfind("Transmisividad", 0) == 0 || p.rfind("Conductancia", 0) == 0) l = {0.0f, 1.0f, 1.0f};
  if (p == "longLB" || p == "longRB") l = {-999.0f, 999.0f, 0.0f};
  if (p == "Ancho lama" || p == "Distancia lama") l = {0.0f, 100.0f, 0.1f};
  if (p == "Angulo lama") l = {-180.0f, 360.0f, 45.0f};
  if (p == "Transmisividad lama" || p == "Reflectividad lama") l = {0.0f, 1.0f, 0.1f};
  AsignaReal(this->*(r->campo), this->*(r->estado), v, l.minimo, l.maximo, l.defecto);
}

void Ventana::Copia(ObjetoBase* o) {
  // Copying a window onto itself would change no value but would mark its states as copied.
  if (!o || o == this) return;
  o->DamePropiedad("Nombre", nombre);
  o->DamePropiedad("Persiana", persiana);
  o->DamePropiedad("Hueco", hueco);
  o->DamePropiedad("Tipo lama", tipoLama);
  estadoPersiana = estadoHueco = estadoTipoLama = kCopiado;
  // Values come through the source's property names, so the source need not be a window. A row it
  // does not answer keeps its value here but is still marked as copied. The outline is not copied.
  for (const Real& r : kReales) {
    o->DamePropiedad(r.clave, this->*(r.campo));
    this->*(r.estado) = kCopiado;
  }
  // The COEFF values keep their own states.
  estadoTI = estadoTV = estadoCI = estadoCV = estadovalor::kPorDefecto;
  int e = estadovalor::kPorDefecto;
  for (auto [clave, estadoCoef] : {std::pair<const char*, int*>{"TransmisividadInvierno", &estadoTI},
                                   {"TransmisividadVerano", &estadoTV},
                                   {"ConductanciaInvierno", &estadoCI},
                                   {"ConductanciaVerano", &estadoCV}}) {
    // Reset on each turn, so a source that does not answer gives the default state and not the
    // previous coefficient's.
    e = estadovalor::kPorDefecto;
    o->DameColor(clave, e);
    *estadoCoef = e;
  }
}

// A window has no polygon of its own: it is valid when its parent is, and never without one.
bool Ventana::EsValidoPlanta() { return padre && padre->EsValidoPlanta(); }

// Appends six cells in a fixed order: name, glazing, frame, space, area and orientation. Missing
// objects still fill their cells, so the columns stay aligned.
void Ventana::ImprimeElementoPDF(ListaCadenas& celdas) {
  bdHuecos* huecos = bdHuecos::Registrada(3);
  ObjetoBase* h = huecos ? huecos->BuscaPorNombre(hueco) : nullptr;
  // The search can return the library object itself; that counts as not found, here and in the
  // other lookups of this file.
  if (h == huecos) h = nullptr;
  // The window's parent is the wall, and the wall's parent is the space.
  ObjetoBase* espacio = padre ? padre->DamePadre() : nullptr;
  celdas.push_back(nombre);
  // Without its opening the row shows "-" for glazing and frame.
  celdas.push_back(h ? textoDe(h, "Acristalamiento") : "-");
  celdas.push_back(h ? textoDe(h, "Marco") : "-");
  celdas.push_back(textoDe(espacio, "Nombre"));
  celdas.push_back(fijo2(coordenadas.DameArea()));
  celdas.push_back(coordenadas.DameOrientacion());
}

// ---- The block.

void Ventana::LeeBDL(LeerBDL& l) {
  estado = estadovalor::kLeido;
  LeeReal(&l, "X ", x, estadoX);
  LeeReal(&l, "Y ", y, estadoY);
  LeeReal(&l, "SETBACK ", retranqueo, estadoRetranqueo);
  LeeReal(&l, "HEIGHT ", altura, estadoAltura);
  // The key begins with a blank, which LAMAS-WIDTH, ending in the same word, does not have before
  // WIDTH.
  LeeReal(&l, " WIDTH ", anchura, estadoAnchura);
  LeeCadena(&l, "GAP ", hueco, estadoHueco);
  std::vector<double> coef;
  // A negative result leaves the four values and their states alone. A shorter list is filled up
  // with zeros, so three numbers set the summer conductance to 0. The order is the one Escribe
  // uses.
  if (l.LeeListaReales("COEFF ", coef, 4) >= 0) {
    coef.resize(4, 0.0);
    transmisividadInvierno = static_cast<float>(coef[0]);
    transmisividadVerano = static_cast<float>(coef[1]);
    conductanciaInvierno = static_cast<float>(coef[2]);
    conductanciaVerano = static_cast<float>(coef[3]);
    estadoTI = estadoTV = estadoCI = estadoCV = estadovalor::kLeido;
  }
  LeeReal(&l, "OVERHANG-A ", longOA, eOA);
  LeeReal(&l, "OVERHANG-B ", longOB, eOB);
  LeeReal(&l, "OVERHANG-W ", longOW, eOW);
  LeeReal(&l, "OVERHANG-D ", longOD, eOD);
  LeeReal(&l, "OVERHANG-ANGLE ", angulo, eAngulo);
  LeeReal(&l, "LEFT-FIN-A ", longLA, eLA);
  LeeReal(&l, "LEFT-FIN-B ", longLB, eLB);
  LeeReal(&l, "LEFT-FIN-H ", longLH, eLH);
  LeeReal(&l, "LEFT-FIN-D ", longLD, eLD);
  LeeReal(&l, "RIGHT-FIN-A ", longRA, eRA);
  LeeReal(&l, "RIGHT-FIN-B ", longRB, eRB);
  LeeReal(&l, "RIGHT-FIN-H ", longRH, eRH);
  LeeReal(&l, "RIGHT-FIN-D ", longRD, eRD);
  LeeCadena(&l, "POSITION-LAMAS ", tipoLama, estadoTipoLama);
  LeeReal(&l, "LAMAS-WIDTH ", anchoLama, eAnchoLama);
  LeeReal(&l, "LAMAS-DISTANCE ", distanciaLama, eDistanciaLama);
  LeeReal(&l, "LAMAS-ANGLE ", anguloLama, eAnguloLama);
  LeeReal(&l, "LAMAS-TRANSMISIVITY ", transmisividadLama, eTransmisividadLama);
  LeeReal(&l, "LAMAS-REFLECTIVITY ", reflectividadLama, eReflectividadLama);
  // Runs after the reads because it needs the position and size. The wall must already have its
  // outline, since the window is placed on the wall's points.
  if (EsValidoPlanta()) CalculaGeometria();
}

// Looks up the opening and then the opening's glazing, and records the outcome in the log. It
// returns nothing, so Escribe goes on writing whatever the result.
void Ventana::Comprueba() {
  FicheroLog* log = FicheroLog::DameInstancia();
  ::Error* error = ::Error::DameInstancia();  // the suite's, not kalp::Error (Pregunta.h)
  bool bien = true;
  if (hueco.empty() || hueco == "Ninguno") {
    error->Muestra(15, nombre);
  } else {
    bdHuecos* huecos = bdHuecos::Registrada(3);
    ObjetoBase* h = huecos ? huecos->BuscaPorNombre(hueco) : nullptr;
    if (!h || h == huecos) {
      error->MuestraReferenciaInexistente(kTipo, kHueco, nombre, hueco);
      bien = false;
    } else {
      bdAcristalamientos* vidrios = bdAcristalamientos::Registrada(3);
      const std::string vidrio = textoDe(h, "Acristalamiento");
      ObjetoBase* v = vidrios ? vidrios->BuscaPorNombre2(vidrio) : nullptr;
      // Missing glazing changes the logged state but shows no message from here.
      bien = v && v != vidrios;
    }
  }
  log->PonEstado(kTipo, bien ? "bien" : "mal");
}

// Finds the width w of a frame band that covers p percent of a W by H window. The band's area is
// 2w(W + H) - 4w², and setting it equal to pWH / 100 gives a quadratic whose smaller root is
// returned. For W = H = 1 and p = 19: s = 2, the root is sqrt(16 - 3.04) = 3.6, and w = (4 - 3.6)
// / 8 = 0.05, leaving a 0.9 by 0.9 pane, 81 percent. The root stays real up to p = 100, because (W
// + H)² is at least 4WH.
float Ventana::AnchoMarco(float p, float W, float H) {
  if (W == 0.0f && H == 0.0f) return p;
  const double s = static_cast<double>(W) + static_cast<double>(H);
  return static_cast<float>((2.0 * s - std::sqrt(4.0 * s * s - 0.16 * p * W * H)) / 8.0);
}

// Writes the glass, frame and infiltration lines of opening h. The caller must already have ruled
// out null and the library itself.
void Ventana::EscribeVidrioYMarco(std::ostream& s, ObjetoBase* h, bool pd2) {
  const std::string sangria = "                        ";
  std::string vidrio = textoDe(h, "Acristalamiento");
  // "Otro" names no particular glass, so the opening's name is added to tell one from another:
  // opening H1 gives "Otro_H1".
  if (vidrio == "Otro") vidrio = "Otro_" + hueco;
  s << sangria << "GLASS-TYPE     = \"" << vidrio << "\"\n";
  const std::string nombreMarco = textoDe(h, "Marco");
  const float w = AnchoMarco(realDe(h, "Porcentaje"), anchura, altura);
  bdMarcos* marcos = bdMarcos::Registrada(3);
  ObjetoBase* m = marcos ? marcos->BuscaPorNombre(nombreMarco) : nullptr;
  // Windows that share a frame overwrite each other's width, so it must be set just before the
  // frame is written.
  if (m && m != marcos) {
    // The library frame itself takes the width of this window's band.
    m->PonPropiedad("frameWidth", w);
    if (pd2) m->EscribePD2Libreria(s);
    else m->EscribeBDL(s);
  } else {
    // Without a library frame, one is built from the opening's own data for this block alone. Its
    // name joins frame and opening, so that different openings do not share it.
    Marco temporal(nombreMarco + "_" + hueco);
    temporal.PonPropiedad("frameWidth", w);
    temporal.PonPropiedad("frameConduct", realDe(h, "ConductanciaM"));
    temporal.PonPropiedad("frameAbs", realDe(h, "Absortividad"));
    if (pd2) temporal.EscribePD2Libreria(s);
    else temporal.EscribeBDL(s);
  }
  s << sangria << "INF-COEF       = " << real(realDe(h, "Permeabilidad")) << "\n";
}

// Writes both forms. The PD2 form leaves out GAP, COEFF and the slat lines.
void Ventana::Escribe(std::ostream& s, bool pd2) {
  Comprueba();
  const std::string sangria = "                        ";
  // PonComillas changes its argument, so the quoting is done on a copy of the name.
  std::string citado = nombre;
  Util::PonComillas(citado);
  s << "                  " << citado << " = WINDOW\n";
  s << sangria << "X              = " << real(x) << "\n";
  s << sangria << "Y              = " << real(y) << "\n";
  // With slats the description form writes a setback of 0, while the PD2 form, which has no slat
  // lines, keeps the real one. A setback of 0.2 with slats gives 0 and 0.2 respectively.
  const float setback = pd2 || tipoLama == "Ninguno" ? retranqueo : 0.0f;
  s << sangria << "SETBACK        = " << real(setback) << "\n";
  s << sangria << "HEIGHT         = " << real(altura) << "\n";
  s << sangria << "WIDTH          = " << real(anchura) << "\n";
  if (!pd2) {
    s << sangria << "GAP            = \"" << hueco << "\"\n";
    // Each value in the process's decimal form; the separators between them stay commas.
    std::string linea = "COEFF = ( ";
    // LeeBDL assigns these four by position, so the order must stay the same in both places.
    const float coef[4] = {transmisividadInvierno, transmisividadVerano, conductanciaInvierno, conductanciaVerano};
    for (int i = 0; i < 4; ++i) {
      std::string valor = numeroc::formato("%f", static_cast<double>(coef[i]));
      ConfiguracionRegional::AjustaSeparadorDecimal(valor);
      linea += valor + (i < 3 ? ", " : ")");
    }
    s << sangria << linea << "\n";
  }
  bdHuecos* huecos = bdHuecos::Registrada(3);
  ObjetoBase* h = huecos ? huecos->BuscaPorNombre(hueco) : nullptr;
  // If the opening is not found, the block goes out without glass, frame and infiltration lines.
  if (h && h != huecos) EscribeVidrioYMarco(s, h, pd2);
  // The keys carry their own padding and equals sign, so the values line up with the lines above.
  const std::pair<const char*, float> voladizos[] = {
      {"OVERHANG-A     = ", longOA}, {"OVERHANG-B     = ", longOB}, {"OVERHANG-W     = ", longOW},
      {"OVERHANG-D     = ", longOD}, {"OVERHANG-ANGLE = ", angulo}, {"LEFT-FIN-A     = ", longLA},
      {"LEFT-FIN-B     = ", longLB}, {"LEFT-FIN-H     = ", longLH}, {"LEFT-FIN-D     = ", longLD},
      {"RIGHT-FIN-A    = ", longRA}, {"RIGHT-FIN-B    = ", longRB}, {"RIGHT-FIN-H    = ", longRH},
      {"RIGHT-FIN-D    = ", longRD}};
  for (const auto& [clave, valor] : voladizos) s << sangria << clave << real(valor) << "\n";
  if (!pd2 && tipoLama != "Ninguno") {
    s << sangria << "POSITION-LAMAS      = " << tipoLama << "\n";
    s << sangria << "LAMAS-WIDTH         = " << real(anchoLama) << "\n";
    s << sangria << "LAMAS-DISTANCE      = " << real(distanciaLama) << "\n";
    s << sangria << "LAMAS-ANGLE         = " << real(anguloLama) << "\n";
    s << sangria << "LAMAS-TRANSMISIVITY = " << real(transmisividadLama) << "\n";
    s << sangria << "LAMAS-REFLECTIVITY  = " << real(reflectividadLama) << "\n";
  }
  s << sangria << "..\n";
}

void Ventana::EscribeBDL(std::ostream& salida) { Escribe(salida, false); }
void Ventana::EscribePD2Libreria(std::ostream& salida) { Escribe(salida, true); }

// ---- The outline.

void Ventana::CalculaGeometria() {
  // Builds two directions in the wall's plane, u along its first edge and q at right angles to it,
  // and measures the window along them from the wall's first point. The early returns guard the
  // divisions by the lengths of u and q and leave geometriaPendiente as it was.
  auto* muro = dynamic_cast<Muro*>(padre);
  coordenadas.DimensionaPuntos(4);  // a degenerate wall leaves four points at the origin
  if (!muro || !EsValidoPlanta()) return;
  const int puntos = muro->DameCoordenadas().DameNumeroPuntos();
  if (puntos < 3) return;
  float p0[3], p1[3], p2[3];
  muro->DameVertice(0, p0[0], p0[1], p0[2]);
  muro->DameVertice(1, p1[0], p1[1], p1[2]);
  muro->DameVertice(2, p2[0], p2[1], p2[2]);
  auto modulo = [](const float w[3]) { return Vectores::Modulo(w[0], w[1], w[2]); };
  auto cruz = [](const float a[3], const float b[3], float out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
  };
  float u[3], v[3], n[3], q[3];
  // Resta gives the second argument minus the first, so u runs from the first wall point to the
  // second. Swapping them would mirror the window to the other side of the first point.
  Vectores::Resta(p0, p1, u);
  const float mu = modulo(u);
  if (mu == 0.0f) return;
  Vectores::Resta(p0, p2, v);
  if (modulo(v) == 0.0f) return;
  cruz(u, v, n);
  // The cross product of collinear edges is almost zero and fixes no plane. The retry needs more
  // than four points; otherwise a zero normal makes q zero and the test on mq ends the method.
  if (modulo(n) <= 1e-6f && puntos > 4) {
    // Collinear first three points: the wall's last point spans the plane.
    muro->DameVertice(puntos - 1, p2[0], p2[1], p2[2]);
    Vectores::Resta(p0, p2, v);
    if (modulo(v) == 0.0f) return;
    cruz(u, v, n);
  }
  // The normal crossed with u lies in the wall's plane and points to the side where v lies, so y
  // grows into the wall. Its length has no meaning, hence the divisions by mq.
  cruz(n, u, q);
  const float mq = modulo(q);
  if (mq == 0.0f) return;
  // Example: wall points (0,0,0), (4,0,0) and (4,0,3) give u = (4,0,0) and q = (0,0,48). A window
  // at x = 1, y = 1, 2 wide and 1 high gets the corners (1,0,1), (3,0,1), (3,0,2) and (1,0,2).
  const float c0x = p0[0] + u[0] * x / mu + q[0] * y / mq;
  const float c0y = p0[1] + u[1] * x / mu + q[1] * y / mq;
  // No part of u enters the height: the wall's first edge is taken as level, so both lower corners
  // share c0z and both upper ones c2z.
  const float c0z = p0[2] + q[2] * y / mq;
  const float c1x = c0x + u[0] * anchura / mu, c1y = c0y + u[1] * anchura / mu;
  const float c2x = c1x + q[0] * altura / mq, c2y = c1y + q[1] * altura / mq, c2z = c0z + q[2] * altura / mq;
  const float c3x = c2x - u[0] * anchura / mu, c3y = c2y - u[1] * anchura / mu;
  coordenadas.AsignaPunto(0, c0x, c0y, c0z);
  coordenadas.AsignaPunto(1, c1x, c1y, c0z);
  coordenadas.AsignaPunto(2, c2x, c2y, c2z);
  coordenadas.AsignaPunto(3, c3x, c3y, c2z);
  geometriaPendiente = false;
}

// ---- Fixed shades.

namespace {

// The list of shades. Its QuitaHijo ignores a null child instead of passing it to the base class.
class ListaSombras : public Contenedor {
 public:
  ListaSombras() : Contenedor("Sombras") {}
  void QuitaHijo(ObjetoBase* hijo) override {
    if (hijo) Contenedor::QuitaHijo(hijo);
  }
};

}  // namespace

// One list for the whole program, built on the first call.
Contenedor* Sombra::DameSombras() {
  static ListaSombras sombras;
  return &sombras;
}

Sombra::Sombra(std::string nombreDado) : ObjetoBase(std::move(nombreDado)), codigoUnico(kalp::DameCodigoUnico()) {
  tipo = kTipo;
  // The call does not add this shade to the list. It makes sure the list is built before the shade
  // is complete, so the list outlives shades with static storage, which are destroyed in reverse
  // order.
  DameSombras();
}

void Sombra::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") {
    v = nombre;
    return;
  }
  float f = 0.0f;
  // Tells a property whose value is 0 from an unknown name, which must leave v untouched.
  bool hay = true;
  if (p == "X") f = x;
  else if (p == "Y") f = y;
  else if (p == "Z") f = z;
  else if (p == "Altura") f = altura;
  else if (p == "Anchura") f = anchura;
  else if (p == "Inclinación") f = inclinacion;
  else if (p == "Azimuth") f = azimuth;
  else hay = false;
  if (hay) v = TextoRealGeneral(f);
}

void Sombra::DamePropiedad(const std::string& p, float& v) {
  if (p == "X") v = x;
  else if (p == "Y") v = y;
  else if (p == "Z") v = z;
  else if (p == "Altura") v = altura;
  else if (p == "Anchura") v = anchura;
  else if (p == "Inclinación") v = inclinacion;
  else if (p == "Azimuth") v = azimuth;
}

// Takes position, size and angles. Unlike the window's copy, it keeps this shade's name and
// states, and it does not recompute the outline.
void Sombra::Copia(ObjetoBase* o) {
  if (!o || o == this) return;
  o->DamePropiedad("X", x);
  o->DamePropiedad("Y", y);
  o->DamePropiedad("Z", z);
  o->DamePropiedad("Altura", altura);
  o->DamePropiedad("Anchura", anchura);
  o->DamePropiedad("Inclinación", inclinacion);
  o->DamePropiedad("Azimuth", azimuth);
}

void Sombra::LeeBDL(LeerBDL& l) {
  estado = estadovalor::kLeido;
  LeeReal(&l, "X", x, estadoX);
  LeeReal(&l, "Y", y, estadoY);
  LeeReal(&l, "Z", z, estadoZ);
  LeeReal(&l, "HEIGHT", altura, estadoAltura);
  LeeReal(&l, "WIDTH", anchura, estadoAnchura);
  LeeReal(&l, "TILT", inclinacion, estadoInclinacion);
  LeeReal(&l, "AZIMUTH", azimuth, estadoAzimuth);
  // Unconditional, unlike the window's: no parent or wall is needed, but the seven values must be
  // read first.
  CalculaGeometria();
}

// Writes all seven values whatever their state, with six decimals and the process's decimal
// separator.
void Sombra::EscribeBDL(std::ostream& s) {
  auto f = [](float v) {
    std::string t = numeroc::formato("%f", static_cast<double>(v));
    ConfiguracionRegional::AjustaSeparadorDecimal(t);
    return t;
  };
  s << "\"" << nombre << "\" = FIXED-SHADE\n";
  s << "      X = " << f(x) << "\n";
  s << "      Y = " << f(y) << "\n";
  s << "      Z = " << f(z) << "\n";
  s << "      HEIGHT = " << f(altura) << "\n";
  s << "      WIDTH = " << f(anchura) << "\n";
  s << "      TILT = " << f(inclinacion) << "\n";
  s << "      AZIMUTH = " << f(azimuth) << "\n";
  s << "    ..\n";
}

// Draws a rectangle whose first corner is (x, y, z). The width runs along (-cos az, sin az) and
// the height rises by the tilt, 90 being upright and 0 flat. At the origin with azimuth 0, width
// 2, height 3 and tilt 90, the corners are (0,0,0), (-2,0,0), (-2,0,3) and (0,0,3); with tilt 0
// the last two become (-2,-3,0) and (0,-3,0).
void Sombra::CalculaGeometria() {
  const double pi = 3.14159265;
  const double az = static_cast<double>(azimuth) * pi / 180.0;
  const double t = static_cast<double>(inclinacion) * pi / 180.0;
  const double wd = anchura, ht = altura;
  const double p1x = x - wd * std::cos(az), p1y = y + wd * std::sin(az);
  const double arriba = z + ht * std::sin(t);
  coordenadas.DimensionaPuntos(4);
  coordenadas.AsignaPunto(0, x, y, z);
  coordenadas.AsignaPunto(1, static_cast<float>(p1x), static_cast<float>(p1y), z);
  coordenadas.AsignaPunto(2, static_cast<float>(p1x - ht * std::cos(t) * std::sin(az)),
                          static_cast<float>(p1y - ht * std::cos(t) * std::cos(az)), static_cast<float>(arriba));
  coordenadas.AsignaPunto(3, static_cast<float>(x - ht * std::cos(t) * std::sin(az)),
                          static_cast<float>(y - ht * std::cos(t) * std::cos(az)), static_cast<float>(arriba));
  geometriaPendiente = false;
}

}  // namespace kalp
