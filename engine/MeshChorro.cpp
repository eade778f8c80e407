// The supply jet of the zonal mesh: classification, trajectory in steps of 0.01 m, its
// sections of equal arc length and the status report "Jet.dat".
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/Domain.h"
#include "engine/EntornoMotor.h"
#include "engine/FicherosZonales.h"
#include "engine/Mesh.h"
#include "engine/Properties.h"

namespace motor {

namespace {
const float kPi = 3.1416f;
const float kLn2 = 0.693147181f;
const float kG = 9.8f;
}  // namespace

// Needs the inlet, room height and temperatures already copied in. Everything later branches on
// the three codes set here, so it must run before CalculaChorro. A round inlet keeps its own
// diameter; a rectangular one below the limit is treated as round through a diameter derived from
// its area.
void Mesh::ClasificaChorro() {
  tipoChorro = kNinguno;
  diametroEquivalente = diametroEntrada;
  if (formaEntrada == 1) {
    tipoChorro = kRedondo;
  } else if (formaEntrada == 2) {
    // The ratio in extended precision, so that 2.0 x 0.05 stays just below the limit.
    if (double(entradaY) / double(entradaX) >= 40.0) {
      tipoChorro = kPlano;
    } else {
      tipoChorro = kRedondo;
      diametroEquivalente = std::sqrt(entradaX * entradaY / kPi);
    }
  }
  posicionChorro = 0;
  // The ceiling test comes second and wins when the inlet centre lies within 1 cm of both wall and
  // ceiling. A centre near neither leaves 0, for which CalculaChorro traces no path.
  if (std::fabs(centroEntrada[0]) < 0.01f) posicionChorro = kPared;
  if (std::fabs(centroEntrada[2] - alto) < 0.01f) posicionChorro = kTecho;
  // The comparison is exact: only equal temperatures count as isothermal, and a difference of a
  // hundredth of a degree already makes the jet cold or warm.
  casoTermico = temperaturaImpulsion < temperaturaAmbiente   ? kFrio
                : temperaturaImpulsion > temperaturaAmbiente ? kCaliente
                                                             : kIsotermo;
}

void Mesh::reservaTrayectoria() {
  // One step advances 1 cm along x for a wall jet or down z for a ceiling jet, so the longer side
  // bounds the number of points. A room 5 m long and 3 m high gets 502 of them, index 0 included.
  const size_t n = size_t(std::floor(std::max(largo, alto) / paso)) + 2;
  for (auto* v : {&X, &Z, &S, &theta, &b, &RX, &UZ, &LX, &DZ, &m, &T}) v->assign(n, 0.0f);
  pasos = 0;
}

// Point 0 is the inlet centre with zero width: both edges coincide there, and S, theta and b keep
// the zeros of the reserve. Its mass flow uses the real area of the opening, not the equivalent
// diameter, and every later m is a multiple of it.
void Mesh::IniciaTrayectoria() {
  reservaTrayectoria();
  const float x0 = centroEntrada[0], z0 = centroEntrada[2];
  X[0] = RX[0] = LX[0] = x0;
  Z[0] = UZ[0] = DZ[0] = z0;
  T[0] = temperaturaImpulsion;
  const float area = formaEntrada == 1 ? kPi * diametroEntrada * diametroEntrada * 0.25f : entradaX * entradaY;
  Properties p;
  m[0] = p.Densidad(temperaturaImpulsion) * area * velocidad;
}

void Mesh::CalculaChorro() {
  if (tipoChorro == kNinguno) return;
  IniciaTrayectoria();
  // An isothermal ceiling jet gets no trajectory, because the warm laws divide by a number
  // proportional to the temperature difference. It keeps only point 0, and the report is still
  // written with an empty table.
  if (posicionChorro == kPared) {
    trayectoriaPared(tipoChorro == kRedondo);
  } else if (posicionChorro == kTecho && casoTermico != kIsotermo) {
    if (tipoChorro == kRedondo && casoTermico == kFrio) TrayectoriaRedondaTechoFrio();
    if (tipoChorro == kRedondo && casoTermico == kCaliente) TrayectoriaRedondaTechoCaliente();
    if (tipoChorro == kPlano && casoTermico == kFrio) TrayectoriaPlanaTechoFrio();
    if (tipoChorro == kPlano && casoTermico == kCaliente) TrayectoriaPlanaTechoCaliente();
  }
  EscribeChorro();
}

// The bounds are strict, so an edge that just touches a wall, the floor or the ceiling already
// ends the trajectory.
bool Mesh::dentro(int i) const {
  const size_t k = size_t(i);
  return LX[k] > 0 && LX[k] < largo && DZ[k] > 0 && DZ[k] < alto && RX[k] > 0 && RX[k] < largo && UZ[k] > 0 &&
         UZ[k] < alto;
}

void Mesh::pasoPared(int i, float xNuevo, float zNuevo, float thetaNuevo, float ensanche) {
  const size_t j = size_t(i + 1);
  X[j] = xNuevo;
  Z[j] = zNuevo;
  theta[j] = thetaNuevo;
  // Arc length is summed chord by chord, so point i must be complete before point i + 1 is
  // computed.
  S[j] = S[j - 1] + std::hypot(X[j] - X[j - 1], Z[j] - Z[j - 1]);
  b[j] = ensanche * S[j];
  // The edges lie at right angles to the path, half of 1.3 b to each side. For a level round jet
  // at S = 1 m, b is 0.459 and each edge is 0.298 m from the axis.
  const float c = 1.3f * b[j] / 2.0f, sn = std::sin(theta[j]), cs = std::cos(theta[j]);
  // theta arrives without its sign, so the temperatures decide the tilt again. A warm jet climbs
  // and its upper edge (RX, UZ) leans back towards the inlet wall; a cold one sinks and its upper
  // edge leans forward.
  if (temperaturaAmbiente <= temperaturaImpulsion) {
    RX[j] = X[j] - c * sn;
    UZ[j] = Z[j] + c * cs;
    LX[j] = X[j] + c * sn;
    DZ[j] = Z[j] - c * cs;
  } else {
    RX[j] = X[j] + c * sn;
    UZ[j] = Z[j] + c * cs;
    LX[j] = X[j] - c * sn;
    DZ[j] = Z[j] - c * cs;
  }
}

void Mesh::trayectoriaPared(bool redondo) {
  const float z0 = centroEntrada[2], ta = temperaturaAmbiente, dT = temperaturaImpulsion - ta, vo = velocidad;
  const float m0 = m[0], t0 = T[0];
  const float d = diametroEquivalente, bx = entradaX;
  const int limite = int(X.size()) - 1;
  // The reach is linear in supply velocity and opening size: d = 0.2 m at 2 m/s gives 9.92 m. It
  // may exceed the path that fits in the room, which SeccionesChorro allows for.
  if (redondo) {
    extincion = d * 6.2f * vo * 4.0f;
  } else {
    extincion = bx * 2.62f * vo * 4.0f;
  }
  for (int i = 0; i < limite; ++i) {
    const float x = X[size_t(i)] + paso;
    float z, th, ensanche;
    if (redondo) {
      // The deflection follows x cubed for a round jet and x to the power 2.5 for a plane one,
      // upwards when dT is positive. The angle comes from the derivative of the same law, hence
      // its factors 3 and 2.5, so both lines must change together. Ambient temperature is a
      // divisor and must be absolute.
      const float k = dT * 0.53f * 5.0f * kG / (d * ta * (6.2f * vo) * (6.2f * vo));
      z = z0 + k * x * x * x;
      th = std::fabs(std::atan(dT * 0.53f * 5.0f * kG * 3.0f * x * x / (ta * d * (6.2f * vo) * (6.2f * vo))));
      ensanche = 0.45888403f;
    } else {
      const float den = std::sqrt(bx) * ta * (2.62f * vo) * (2.62f * vo);
      z = z0 + dT * 0.7f * 1.99f * kG * std::pow(x, 2.5f) / den;
      th = std::fabs(std::atan(dT * 0.7f * 1.99f * kG * 2.5f * std::pow(x, 1.5f) / den));
      ensanche = 0.562004f;
    }
    pasoPared(i, x, z, th, ensanche);
    const size_t j = size_t(i + 1);
    if (redondo) {
      m[j] = 0.089f * 0.089f * m0 * 4.0f * 6.2f * S[j] / (kLn2 * d);
      T[j] = ta + dT * 5.0f * d / S[j];
    } else {
      m[j] = m0 * 2.13f * 2.62f * 0.109f * std::sqrt(S[j] / bx);
      T[j] = ta + dT * 1.99f * std::sqrt(bx / S[j]);
    }
    (void)t0;
    // Counted before the test, so pasos ends on the first point outside the room, or on the last
    // one computed. The sections and the report stop one point earlier.
    pasos = i + 1;
    if (!dentro(i + 1)) break;
  }
}

// Can be called alone, but point 0 is set up only when the arrays are empty. After a change of
// inlet or supply, IniciaTrayectoria has to run again or the old starting point and mass flow are
// used.
void Mesh::TrayectoriaRedondaPared() {
  if (X.empty()) IniciaTrayectoria();
  trayectoriaPared(true);
}
void Mesh::TrayectoriaPlanaPared() {
  if (X.empty()) IniciaTrayectoria();
  trayectoriaPared(false);
}

// A ceiling jet falls straight down: x stays put, S is the depth below the inlet and the section
// is horizontal, so both edges share one height.
void Mesh::pasoTecho(int i, float ensanche) {
  const size_t j = size_t(i + 1);
  X[j] = X[j - 1];
  Z[j] = Z[j - 1] - paso;
  theta[j] = 0.0f;
  S[j] = centroEntrada[2] - Z[j];
  b[j] = ensanche * S[j];
  const float c = 1.3f * b[j] / 2.0f;
  RX[j] = X[j] + c;
  LX[j] = X[j] - c;
  UZ[j] = DZ[j] = Z[j];
}

// The four ceiling routines carry no temperature law of their own: the jet's excess
// temperature decays as in the wall jet of the same kind, so every section has one.
void Mesh::trayectoriaTecho(bool redondo, bool frio) {
  const float ta = temperaturaAmbiente, t0 = temperaturaImpulsion, dT = t0 - ta, vo = velocidad, m0 = m[0];
  const float d = diametroEquivalente, bx = entradaX;
  // Archimedes number of the supply, built on the diameter or on the slot height entradaX. Only
  // the warm branches use it: buoyancy stops those jets, while the cold ones are given the full
  // inlet height as reach. With d = 0.2 m, 2 m/s and 10 K over 293 K it is 0.0167, and a round jet
  // reaches 1.47 m.
  const float ar = kG * (redondo ? d : bx) * std::fabs(t0 - ta) / (vo * vo * ta);
  float ensanche;
  if (redondo && frio) {
    extincion = centroEntrada[2];
    ensanche = 0.44341603f;
  } else if (redondo) {
    extincion = d * 2.4f * std::sqrt(kPi / (20.0f * ar));
    ensanche = 0.56716f;
  } else if (frio) {
    extincion = centroEntrada[2];
    ensanche = 0.56716f;
  } else {
    extincion = 0.68f * bx * std::pow(2.4f, 1.33f) / std::pow(2.0f * ar, 0.67f);
    ensanche = 0.56716f;
  }
  const int limite = int(X.size()) - 1;
  for (int i = 0; i < limite; ++i) {
    pasoTecho(i, ensanche);
    const size_t j = size_t(i + 1);
    const float s = S[j];
    // The flow carried grows with the distance in round jets and with its square root in plane
    // ones: four times as far down means four times the flow, or twice.
    if (redondo && frio)
      m[j] = 0.086f * 0.086f * m0 * 4.0f * 6.2f * s / (kLn2 * d);
    else if (redondo)
      m[j] = std::sqrt(kPi) * m0 * 2.0f * 2.4f * 0.11f * 0.11f * s / (kLn2 * d);
    else if (frio)
      m[j] = m0 * 2.13f * 2.4f * 0.11f * std::sqrt(s / bx);
    else
      m[j] = std::sqrt(kPi / kLn2) * m0 * 2.4f * 0.11f * std::sqrt(s / bx);
    T[j] = redondo ? ta + dT * 5.0f * d / s : ta + dT * 1.99f * std::sqrt(bx / s);
    pasos = i + 1;
    if (!dentro(i + 1)) break;
  }
}

// Unlike the wall routines, these four do not set up point 0. IniciaTrayectoria must have run,
// since m[0] is read at once and the length of X bounds the loop.
void Mesh::TrayectoriaRedondaTechoFrio() { trayectoriaTecho(true, true); }
void Mesh::TrayectoriaRedondaTechoCaliente() { trayectoriaTecho(true, false); }
void Mesh::TrayectoriaPlanaTechoFrio() { trayectoriaTecho(false, true); }
void Mesh::TrayectoriaPlanaTechoCaliente() { trayectoriaTecho(false, false); }

void Mesh::SeccionesChorro() {
  const int n = particionChorro;
  if (X.empty()) IniciaTrayectoria();
  for (auto* v : {&anchoSeccion, &caudalSeccion, &temperaturaSeccion, &seccionLX, &seccionDZ, &seccionRX, &seccionUZ})
    v->assign(size_t(n + 1), 0.0f);
  int jN = 0;
  // Section i aims at arc length i Sext / N and takes the last point short of it. With Sext = 3 m
  // and N = 3, section 1 lands at about 0.99 m. Targets beyond the trajectory all take the last
  // point before pasos, so several sections may coincide.
  for (int i = 0; i <= n; ++i) {
    int j = 1;
    while (float(i) * extincion / float(n) > S[size_t(j)] && j < pasos) ++j;
    if (pasos == 0) j = 1;  // only point 0: every section takes it
    const size_t p = size_t(j - 1), k = size_t(i);
    anchoSeccion[k] = b[p];
    caudalSeccion[k] = m[p];
    temperaturaSeccion[k] = T[p];
    seccionLX[k] = LX[p];
    seccionDZ[k] = DZ[p];
    seccionRX[k] = RX[p];
    seccionUZ[k] = UZ[p];
    if (i == n) jN = j;
  }
  // Taken one point beyond the last section, with the index held inside the array. With no
  // trajectory that point still has its zero from the reserve, and so does the width.
  anchoFinal = 1.3f * b[size_t(std::min(jN, int(b.size()) - 1))];

  // Start-section edges on the inlet wall, from the tilt of section 1.
  if (n >= 1) {
    const float vertical[2] = {0.0f, 1.0f};
    const float borde[2] = {seccionRX[1] - seccionLX[1], seccionUZ[1] - seccionDZ[1]};
    // The vector runs from the lower to the upper edge of section 1. When that section is point 0
    // the edges coincide and there is no direction to measure, so the tilt is taken as 0.
    const float inclinacion = (borde[0] == 0.0f && borde[1] == 0.0f) ? 0.0f : algebra.Angulo2D(vertical, borde);
    const float angulo = 1.5708f - inclinacion / 2.0f;
    // This equals the tangent of half the tilt, positive for a warm jet. A tilt of 0.2 rad gives
    // 0.1, so an upper edge at x = 0.9 m starts 0.09 m lower on the wall.
    const float a = (temperaturaImpulsion >= temperaturaAmbiente ? 1.0f : -1.0f) / std::tan(angulo);
    seccionUZ[0] = seccionUZ[1] - a * seccionRX[1];
    seccionDZ[0] = seccionDZ[1] - a * seccionLX[1];
  }

  for (int i = 0; i <= n; ++i) {
    const size_t k = size_t(i);
    // Checked after section 0 has been moved. The limits themselves pass here, unlike in dentro,
    // because a wall jet starts at x = 0.
    const bool ok = seccionLX[k] >= 0 && seccionLX[k] <= largo && seccionDZ[k] >= 0 && seccionDZ[k] <= alto &&
                    seccionRX[k] >= 0 && seccionRX[k] <= largo && seccionUZ[k] >= 0 && seccionUZ[k] <= alto;
    entorno::comprobar(ok, "Error Grave: CAUTION:Jet points out of range. Please change the Y-inlet position. ");
  }
}

void Mesh::EscribeChorro() const {
  std::ostringstream o;
  o << "Korvaxen, v.1, 1999-2000" << "\n\n\n" << "STATUS REPORT:\n*************\n\n\n";
  o << "Domain size: " << largo << " X " << ancho << " X " << alto << " m\n\n";
  o << "Jet type: " << tipoChorro << ", " << posicionChorro << ", " << casoTermico << " jet\n\n";
  o << "Inlet:\n" << "      Center position: (" << centroEntrada[0] << ", " << centroEntrada[1] << ", "
    << centroEntrada[2] << ") m\n";
  if (formaEntrada == 1) {
    o << "      Doi: " << diametroEntrada << " m\n";
  } else {
    o << "      Hoi= " << entradaX << " m\n" << "      Loi= " << entradaY << " m\n";
    // The same ratio test in double as in ClasificaChorro; the two limits must stay equal or the
    // report would print a diameter the jet does not use.
    if (double(entradaY) / double(entradaX) < 40.0) o << "      Equivalent diameter, Doi= " << diametroEquivalente << " m\n";
  }
  o << "      Vo= " << velocidad << " m/s\n" << "      To= " << temperaturaImpulsion << " K\n"
    << "      Ta= " << temperaturaAmbiente << " K\n\n";
  o << "Outlet:\n" << "      Center position: (" << centroSalida[0] << ", " << centroSalida[1] << ", "
    << centroSalida[2] << ") m\n";
  if (formaSalida == 1)
    o << "      Doo: " << diametroSalida << " m\n\n";
  else
    o << "      Hoo= " << salidaX << " m\n" << "      Loo= " << salidaY << " m\n\n";
  o << "Jet trajectory (extintion at S=" << extincion << " m):\n\n";
  // The escape B3 is the superscript three as a single Windows-1252 byte, so this text is not
  // UTF-8.
  o << "i \t  X(m)  \t  Z(m)  \t  S(m)  \t  RX(m) \t  UZ(m) \t  LX(m) \t  DZ(m) \tm_f(kg/m\xB3)\t  DT(K) \n";
  o << "**\t********\t********\t********\t********\t********\t********\t********\t**********\t********\n";
  o << std::fixed << std::setprecision(6);
  for (int i = 0; i < pasos; ++i) {
    const size_t k = size_t(i);
    o << i << "\t" << X[k] << "\t" << Z[k] << "\t" << S[k] << "\t" << RX[k] << "\t" << UZ[k] << "\t" << LX[k]
      << "\t" << DZ[k] << "\t " << m[k] << "\t " << T[k] << "\n";
  }
  // Also the number of rows printed above, because the loop leaves out point pasos itself.
  o << "\n\n" << pasos << "\n";
  zonal::CreaTexto(zonal::RutaTemporal("Jet.dat"), o.str());
}

}  // namespace motor
