// The window's WINDOW block of the project and engine files, its WINDOW or DOOR block of
// the export for the outside certification program, and its reader.
#include <cmath>
#include <ostream>
#include <vector>

#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "library/FormatoLibreria.h"
#include "library/Marco.h"
#include "model/TextoReal.h"
#include "model/Ventana.h"
#include "model/PropiedadesDe.h"

namespace {

using formatolibreria::entreComillas;

std::string g14(float v) { return TextoRealBloque(v); }
// COEFF is the one line written through this fixed form, with six decimals, so 0.7 comes out as
// 0.700000; the other reals go through g14.
std::string f(float v) { return numeroc::formato("%f", static_cast<double>(v)); }

constexpr const char* kCabecera = "                  ";
// The two dots close a block, so each way out of either writer has to end with this, including the
// early return for doors.
constexpr const char* kFin = "                        ..\n";

// The glazing the window's GLASS-TYPE line names: an opening typed as "Otro" has a glass
// type of its own, named after the opening.
std::string tipoVidrio(ObjetoBase* abertura, const std::string& nombreHueco) {
  // Both callers have already checked that the opening type was found, so abertura is not null
  // here.
  const std::string a = textoDe(abertura, "Acristalamiento");
  // For an opening named V1 whose glazing is "Otro" the result is Otro_V1, and for one with
  // glazing G4 it is G4. Both writers take the name from here, so the two files refer to the glass
  // in the same way.
  return a == "Otro" ? "Otro_" + nombreHueco : a;
}

// Shared by the two writers. All thirteen values are written even when they are 0, and LeeBDL
// looks for the same thirteen keywords.
void lineasProtecciones(std::ostream& s, const Ventana& v) {
  const std::pair<const char*, float> lineas[] = {
      {"OVERHANG-A     = ", v.longOA}, {"OVERHANG-B     = ", v.longOB},   {"OVERHANG-W     = ", v.longOW},
      {"OVERHANG-D     = ", v.longOD}, {"OVERHANG-ANGLE = ", v.angulo},   {"LEFT-FIN-A     = ", v.longLA},
      {"LEFT-FIN-B     = ", v.longLB}, {"LEFT-FIN-H     = ", v.longLH},   {"LEFT-FIN-D     = ", v.longLD},
      {"RIGHT-FIN-A    = ", v.longRA}, {"RIGHT-FIN-B    = ", v.longRB},   {"RIGHT-FIN-H    = ", v.longRH},
      {"RIGHT-FIN-D    = ", v.longRD},
  };
  for (const auto& [clave, valor] : lineas) s << "                        " << clave << g14(valor) << '\n';
}

}  // namespace

float Ventana::DameAnchoMarco() {
  ObjetoBase* abertura = DameHueco();
  // The share is a percentage, 20 for a fifth of the opening. Without an opening type it is 0,
  // which makes the band 0 for a window of any size.
  const double p = abertura ? realDe(abertura, "Porcentaje") : 0.0;
  // Only a window with both sides at 0 returns here. With a single side at 0 the product h * w
  // vanishes and the formula below gives 0.
  if (altura == 0.0f && anchura == 0.0f) return static_cast<float>(p);
  // The smaller root of 4f^2 - 2f(W + H) + (p/100)WH = 0: a band along the four sides
  // whose area is p % of the opening. A share above 100 % has no band; the widest one,
  // at the vertex of the parabola, is taken instead of the square root of a negative.
  const double h = altura, w = anchura;
  const double t = 16.0 * p * h * w * 0.01;
  double d = 4.0 * (w + h) * (w + h) - t;
  if (d < 0.0) d = 0.0;
  // The factor 0.125 is the division by 2a, with a = 4. For a window of 1 by 1 with a share of 36,
  // t is 5.76, d is 16 - 5.76 = 10.24 with root 3.2, and the band is (4 - 3.2) / 8 = 0.1. Check: 1
  // - 0.8 * 0.8 = 0.36.
  return static_cast<float>((2.0 * (w + h) - std::sqrt(d)) * 0.125);
}

// Writes the whole opening, frame included: position and size go out as stored and the band only
// appears as FRAME-WIDTH. EscribePD2 takes the band off instead.
void Ventana::EscribeBDL(std::ostream& s) {
  AnotaComprobacion();
  const std::string sangria = "                        ";
  s << kCabecera << entreComillas(nombre) << " = WINDOW\n";
  s << sangria << "X              = " << g14(X) << '\n';
  s << sangria << "Y              = " << g14(Y) << '\n';
  // The slats carry the setback themselves in the engine.
  s << sangria << "SETBACK        = " << g14(tipoLama == "Ninguno" ? retranqueo : 0.0f) << '\n';
  s << sangria << "HEIGHT         = " << g14(altura) << '\n';
  s << sangria << "WIDTH          = " << g14(anchura) << '\n';
  s << sangria << "GAP            = " << entreComillas(hueco) << '\n';
  // The order is fixed, winter before summer and transmissivity before conductance, because LeeBDL
  // assigns the four numbers by position.
  s << sangria << "COEFF = ( " << f(transmisividadInvierno) << ", " << f(transmisividadVerano) << ", "
    << f(conductanciaInvierno) << ", " << f(conductanciaVerano) << ")\n";
  if (ObjetoBase* abertura = DameHueco()) {
    s << sangria << "GLASS-TYPE     = " << entreComillas(tipoVidrio(abertura, hueco)) << '\n';
    s << sangria << "FRAME-WIDTH   = " << g14(DameAnchoMarco()) << '\n';
    Contenedor* marcos = DameListaMarcos();
    // A missing catalogue and a frame not found in it both give null, and then just these two
    // lines are left out.
    if (ObjetoBase* marco = marcos ? marcos->BuscaPorNombre(textoDe(abertura, "Marco")) : nullptr) {
      s << sangria << "FRAME-CONDUCT = " << g14(realDe(marco, "frameConduct")) << '\n';
      s << sangria << "FRAME-ABS     = " << g14(realDe(marco, "frameAbs")) << '\n';
    }
    s << sangria << "INF-COEF       = " << g14(realDe(abertura, "Permeabilidad")) << '\n';
  }
  lineasProtecciones(s, *this);
  if (tipoLama != "Ninguno") {
    s << sangria << "POSITION-LAMAS      = " << tipoLama << '\n';
    s << sangria << "LAMAS-WIDTH         = " << g14(anchoLama) << '\n';
    s << sangria << "LAMAS-DISTANCE      = " << g14(distanciaLama) << '\n';
    s << sangria << "LAMAS-ANGLE         = " << g14(anguloLama) << '\n';
    s << sangria << "LAMAS-TRANSMISIVITY = " << g14(transmisividadLama) << '\n';
    s << sangria << "LAMAS-REFLECTIVITY  = " << g14(reflectividadLama) << '\n';
  }
  // The line is looked up again through DameLinea, so a name whose line has since been deleted is
  // not written.
  if (ObjetoBase* l = DameLinea()) s << sangria << "LINEW = " << textoDe(l, "Nombre") << '\n';
  if (!lCapacidades.empty()) {
    s << sangria << "TIPOELEMENTO_CA = " << texto1252::desdeUtf8("\"Galería Acristalada\"") << '\n';
    s << sangria << "CAPACIDADES-ADICIONALES = ( ";
    for (size_t i = 0; i < lCapacidades.size(); ++i) s << (i ? ", " : "") << entreComillas(lCapacidades[i]);
    s << ")\n ";
  }
  s << kFin;
}

// Writes the opening without its frame: the origin moves in by one band and each dimension loses
// two. A window 1 wide at X = 2 with a band of 0.1 is written at X = 2.1 with width 0.8.
void Ventana::EscribePD2(std::ostream& s) {
  AnotaComprobacion();
  ObjetoBase* abertura = DameHueco();
  const float anchoMarco = DameAnchoMarco();
  // Stays false when the opening type is missing, so the door branch can use abertura without
  // another check.
  bool esPuerta = false;
  if (abertura) abertura->DamePropiedad("esPuerta", esPuerta);
  const std::string sangria = "                        ";
  if (esPuerta) {
    s << kCabecera << entreComillas(nombre) << " = DOOR\n";
    s << sangria << "CONSTRUCTION     = " << entreComillas(textoDe(abertura, "Marco")) << '\n';
    s << sangria << "X              = " << g14(X + anchoMarco) << '\n';
    s << sangria << "HEIGHT         = " << g14(altura - 2.0f * anchoMarco) << '\n';
    s << sangria << "WIDTH          = " << g14(anchura - 2.0f * anchoMarco) << '\n';
    s << kFin;
    return;
  }
  // Without its opening type (already logged as badly defined) the window is written
  // whole, as a window without glass or frame lines.
  s << kCabecera << entreComillas(nombre) << " = WINDOW\n";
  s << sangria << "X              = " << g14(X + anchoMarco) << '\n';
  s << sangria << "Y              = " << g14(Y + anchoMarco) << '\n';
  // Written even when the window has slats, unlike in EscribeBDL, since this block carries no slat
  // lines.
  s << sangria << "SETBACK        = " << g14(retranqueo) << '\n';
  s << sangria << "HEIGHT         = " << g14(altura - 2.0f * anchoMarco) << '\n';
  s << sangria << "WIDTH          = " << g14(anchura - 2.0f * anchoMarco) << '\n';
  if (abertura) {
    s << sangria << "GLASS-TYPE     = " << entreComillas(tipoVidrio(abertura, hueco)) << '\n';
    Contenedor* marcos = DameListaMarcos();
    // The frame writes its lines with this window's band; the catalogue's frame keeps
    // its own width for every later writer.
    if (auto* marco = dynamic_cast<Marco*>(marcos ? marcos->BuscaPorNombre(textoDe(abertura, "Marco")) : nullptr))
      marco->EscribePD2ConAncho(s, anchoMarco);
  }
  lineasProtecciones(s, *this);
  s << kFin;
}

void Ventana::LeeBDL(LeerBDL& l) {
  colorNombre = estadovalor::kLeido;
  LeeReal(&l, "X ", X, colorX);
  LeeReal(&l, "Y ", Y, colorY);
  LeeReal(&l, "SETBACK ", retranqueo, colorRetranqueo);
  LeeReal(&l, "HEIGHT ", altura, colorAltura);
  // The leading space keeps this key from matching the tail of FRAME-WIDTH or LAMAS-WIDTH, which
  // stand in the same block.
  LeeReal(&l, " WIDTH ", anchura, colorAnchura);
  LeeCadena(&l, "GAP ", hueco, colorHueco);

  std::vector<double> coeficientes;
  // A negative result leaves the four factors and their state words as they were.
  if (l.LeeListaReales("COEFF ", coeficientes) >= 0) {
    // Guarantees the four indexes below: a short list is filled with zeros, so ( 0.7, 0.5 ) gives
    // 0.7, 0.5, 0, 0, and extra numbers are dropped.
    coeficientes.resize(4, 0.0);
    transmisividadInvierno = static_cast<float>(coeficientes[0]);
    transmisividadVerano = static_cast<float>(coeficientes[1]);
    conductanciaInvierno = static_cast<float>(coeficientes[2]);
    conductanciaVerano = static_cast<float>(coeficientes[3]);
    colorTransmisividadInvierno = colorTransmisividadVerano = estadovalor::kLeido;
    colorConductanciaInvierno = colorConductanciaVerano = estadovalor::kLeido;
  }

  LeeReal(&l, "OVERHANG-A ", longOA, colorOA);
  LeeReal(&l, "OVERHANG-B ", longOB, colorOB);
  LeeReal(&l, "OVERHANG-W ", longOW, colorOW);
  LeeReal(&l, "OVERHANG-D ", longOD, colorOD);
  LeeReal(&l, "OVERHANG-ANGLE ", angulo, colorAngulo);
  LeeReal(&l, "LEFT-FIN-A ", longLA, colorLA);
  LeeReal(&l, "LEFT-FIN-B ", longLB, colorLB);
  LeeReal(&l, "LEFT-FIN-H ", longLH, colorLH);
  LeeReal(&l, "LEFT-FIN-D ", longLD, colorLD);
  LeeReal(&l, "RIGHT-FIN-A ", longRA, colorRA);
  LeeReal(&l, "RIGHT-FIN-B ", longRB, colorRB);
  LeeReal(&l, "RIGHT-FIN-H ", longRH, colorRH);
  LeeReal(&l, "RIGHT-FIN-D ", longRD, colorRD);

  LeeCadena(&l, "POSITION-LAMAS ", tipoLama, colorTipoLama);
  LeeReal(&l, "LAMAS-WIDTH ", anchoLama, colorAnchoLama);
  LeeReal(&l, "LAMAS-DISTANCE ", distanciaLama, colorDistanciaLama);
  LeeReal(&l, "LAMAS-ANGLE ", anguloLama, colorAnguloLama);
  LeeReal(&l, "LAMAS-TRANSMISIVITY ", transmisividadLama, colorTransmisividadLama);
  LeeReal(&l, "LAMAS-REFLECTIVITY ", reflectividadLama, colorReflectividadLama);

  std::string nombreLinea;
  // Takes the state word of the line, the frame name and the capacities, for which the window has
  // no field; its value is not used.
  int estado = 0;
  LeeCadena(&l, "LINEW", nombreLinea, estado);
  // Called even when the block has no LINEW, with an empty name then.
  PonLinea(nombreLinea);

  // A frame the block describes that the project's frames lack is added to them.
  std::string nombreMarco;
  LeeCadena(&l, "NAME-FRAME ", nombreMarco, estado);
  Contenedor* marcos = DameListaMarcos();
  if (!nombreMarco.empty() && marcos && !marcos->BuscaPorNombre(nombreMarco)) {
    const std::string creado = marcos->CreaHijoConNombre(nombreMarco, Marco::kTipo, false);
    // Looked up by the name the catalogue returned, not by the one requested.
    if (ObjetoBase* marco = marcos->BuscaPorNombre(creado)) {
      for (const char* clave : {"FRAME-WIDTH ", "FRAME-CONDUCT ", "FRAME-ABS "}) {
        float valor = 0.0f;
        // Anything but 0 means the value was not read, and the new frame keeps its own.
        if (l.LeeReal(clave, valor) != 0) continue;
        const std::string k = clave;
        // The comparison includes the trailing space of the keys in the list. Whatever is not one
        // of the first two falls through to frameAbs, so another key in the list needs its own
        // case here.
        marco->PonPropiedad(k == "FRAME-WIDTH " ? "frameWidth" : k == "FRAME-CONDUCT " ? "frameConduct" : "frameAbs",
                            valor);
      }
    }
  }

  // Emptied first, so a block without the keyword leaves the window with no capacities, whereas an
  // absent number keeps its earlier value.
  lCapacidades.clear();
  LeeListaCadenas(&l, "CAPACIDADES-ADICIONALES ", lCapacidades, estado);
}
