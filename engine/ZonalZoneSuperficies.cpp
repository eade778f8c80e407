// The coupling of the node's air to the two faces of its elements.
#include <algorithm>
#include <cmath>

#include "core/Texto1252.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CorrienteAire.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/WaterPondSurface.h"
#include "engine/WaterRadiator.h"
#include "engine/ZonalZone.h"

namespace motor {

namespace {

constexpr float kGradosARadianes = 0.01745329f;

// A null series reads as 0, but n is not checked against the length, so callers pass an index that
// comes from horaDe.
float enHora(const float* serie, int n) { return serie ? serie[n] : 0.0f; }

// Floors the time to an hour index inside the run: 5.75 gives 5 and -0.2 gives 0. The inner max
// keeps the upper bound from falling below the lower one when the run has zero hours, which
// std::clamp does not define; the index is then 0.
int horaDe(float t) { return std::clamp(int(std::floor(t)), 0, std::max(entorno::numHoras() - 1, 0)); }

// Hours outside the series count as no gain, so an empty or short schedule adds nothing past its
// end.
float gananciaHora(const std::vector<float>& s, int n) {
  return n >= 0 && size_t(n) < s.size() ? s[size_t(n)] : 0.0f;
}

}  // namespace

void ZonalZone::CoeficientesPelicula() {
  const ValoresPorDefecto& v = entorno::defectos();
  const int n = horaDe(tiempo);
  for (int i = 0; i < numeroElementos; ++i) {
    const size_t j = size_t(i);
    hcZona[j] = v.hcInt;
    hrZona[j] = v.hrInt;
    const int s = superficieExterior(i);
    if (s < 0) {
      // Facing a space, the far side takes the indoor films just stored for this element, so those
      // must be set first.
      hcLejana[j] = hcZona[j];
      hrLejana[j] = hrZona[j];
    } else {
      const entorno::SeriesExterior ex = entorno::seleccionaSuperficie(s);
      // Outdoor films are the value of the whole hour, while CondicionesCaraLejana interpolates
      // the outdoor temperatures within it.
      hcLejana[j] = enHora(ex.conveccion, n);
      hrLejana[j] = enHora(ex.radiacion, n);
    }
    for (int k = 0; k < numeroPolutantes; ++k) {
      pZ[size_t(k)][j] = v.hpInt;
      pF[size_t(k)][j] = s < 0 ? pZ[size_t(k)][j] : v.hpOut;
    }
  }
}

// Area-weighted mean of the zone-side temperatures in slot 0 of the other elements. Neighbours of
// area 10 at 20 degrees and area 30 at 24 give (200 + 720) / 40 = 23.
float ZonalZone::DameTemperaturaRadiante(int i) const {
  double sumaA = 0.0, sumaAT = 0.0;
  for (int k = 0; k < numeroElementos; ++k) {
    if (k == i) continue;
    const Elemento* e = elementos[size_t(k)];
    const float a = e->areas.empty() ? 0.0f : e->areas[0];
    sumaA += a;
    sumaAT += double(a) * tZona[size_t(k)][0];
  }
  // With no other surface in sight the element sees itself.
  return sumaA > 0.0 ? float(sumaAT / sumaA) : tZona[size_t(i)][0];
}

void ZonalZone::CalculaTemperaturasRadiantes() {
  for (int i = 0; i < numeroElementos; ++i) tRadiante[size_t(i)] = DameTemperaturaRadiante(i);
}

void ZonalZone::CondicionesCaraLejana(int, const float* a1, const float* a2) {
  const int z = indiceEspacio();
  for (int i = 0; i < numeroElementos; ++i) {
    const size_t j = size_t(i);
    const int s = superficieExterior(i);
    if (s >= 0) {
      const entorno::SeriesExterior ex = entorno::seleccionaSuperficie(s);
      tAireLejana[j] = interpola(ex.temperatura, tiempo);
      tRadianteLejana[j] = interpola(ex.radiante, tiempo);
    } else {
      const int o = espacioLejano(i);
      if (o == z) {
        // The same space lies on both sides, so the far side repeats the near one. tRadiante must
        // already hold the result of CalculaTemperaturasRadiantes, or an old value would be
        // mirrored.
        tAireLejana[j] = tAireLocal[j];
        tRadianteLejana[j] = tRadiante[j];
      } else {
        // For a partition to another space, the per-space arrays replace the near-side values set
        // earlier, so both sides are described by the same kind of figure: a1 for air and a2 for
        // radiant temperature.
        tAireLocal[j] = a1[z];
        tRadiante[j] = a2[z];
        tAireLejana[j] = a1[o];
        tRadianteLejana[j] = a2[o];
      }
    }
    // Outdoor air enters the pollutant balance with concentration 0; towards a space, the
    // near-side concentration serves both faces.
    for (int k = 0; k < numeroPolutantes; ++k) cAF[size_t(k)][j] = s < 0 ? cAZ[size_t(k)][j] : 0.0f;
  }
}

// Coefficients are read after the elements have taken in this step's temperatures; read earlier,
// they would belong to the previous history.
void ZonalZone::AvanzaElementos(int paso, const float* a4) {
  AnulaCoeficientes();
  ActualizaElementos(paso, a4);
  LeeCoeficientes();
  LeeCoeficientesPolutantes();
}

// Windows (type 1) and panels without area write no coefficients later in the step, so their
// entries must be cleared here or they would keep old values.
void ZonalZone::AnulaCoeficientes() {
  for (auto* v : {&cZ, &cF, &cX, &hZ, &hF}) std::fill(v->begin(), v->end(), 0.0f);
  for (auto* t : {&e1, &e2, &e3, &e4, &e5})
    for (auto& fila : *t) std::fill(fila.begin(), fila.end(), 0.0f);
}

void ZonalZone::ActualizaElementos(int paso, const float* a4) {
  const int n = horaDe(tiempo);
  const entorno::ClimaRun& clima = entorno::clima();
  for (int i = 0; i < numeroElementos; ++i) {
    const size_t j = size_t(i);
    Elemento* e = elementos[j];
    if (tiposElemento[j] == 0) {
      e->ActualizaHistoriaZonal(tLejana[j][0], tZona[j][0]);
    } else if (tiposElemento[j] == 2) {
      const int entrada = e->DameIndiceEntrada();
      if (entrada >= 0) {
        e->PonEntrada(a4[entrada]);
      } else if (e->tieneRadiadorAgua) {
        if (!e->radiadorAgua) noDisponible("WATER-RADIATOR");
        WaterRadiator& r = *e->radiadorAgua;
        r.CalculaHora(interpola(clima.temperatura, tiempo), interpola(clima.cielo, tiempo));
        const float op = size_t(n) < r.funcionamiento.size() ? r.funcionamiento[size_t(n)] : 0.0f;
        // A radiator that is off this hour passes its inlet temperature on unchanged. Hours past
        // the end of its schedule count as off.
        e->PonEntrada(op != 0.0f ? r.temperaturaSalida : r.temperaturaEntrada);
      }
      if (!e->codigos.empty() && e->codigos[0] == codigo)
        e->PonTemperaturasNodos(paso, tZona[j][0], tLejana[j][0]);
      else
        e->PonTemperaturasNodos(paso, tLejana[j][0], tZona[j][0]);
      e->AvanzaPaso(paso);
      salidaPanelB = e->DameSalidaB();
      salidaPanelA = e->DameSalidaA();
    }
  }
}

void ZonalZone::LeeCoeficientes() {
  for (int i = 0; i < numeroElementos; ++i) {
    const size_t j = size_t(i);
    Elemento* e = elementos[j];
    if (tiposElemento[j] == 0) {
      e->DameCoeficientesFlujoZonal(&cZ[j], &cF[j], &cX[j], &hZ[j], &hF[j]);
    } else if (tiposElemento[j] == 2) {
      const float a = e->areas.empty() ? 0.0f : e->areas[0];
      if (a <= 0.0f) continue;  // a panel of no area couples nothing
      // Dividing by the area puts the panel's terms on the same per-area basis as the film
      // coefficients they are combined with in BalanceSuperficies: 50 over an area of 10 becomes
      // 5.
      cF[j] = e->DameConductanciaNodos(0, 0) / a;
      cZ[j] = e->DameConductanciaNodos(1, 1) / a;
      cX[j] = e->DameConductanciaNodos(1, 0) / a;
      hF[j] = e->DameTerminoNodo(0) / a;
      hZ[j] = e->DameTerminoNodo(1) / a;
    }
  }
}

void ZonalZone::LeeCoeficientesPolutantes() {
  for (int i = 0; i < numeroElementos; ++i) {
    const size_t j = size_t(i);
    if (tiposElemento[j] != 0) continue;
    Elemento* e = elementos[j];
    for (int k = 0; k < numeroPolutantes; ++k) {
      const size_t q = size_t(k);
      // The element advances from the slot 0 concentrations before its coefficients are read; slot
      // 1 holds the result of the balance, which needs these coefficients.
      e->AvanzaPolutante(k, polLejana[q][j][0], polZona[q][j][0]);
      e->DameCoeficientesPolutante(k, &e1[q][j], &e2[q][j], &e3[q][j], &e4[q][j], &e5[q][j]);
    }
  }
}

void ZonalZone::CalculaVentanas() {
  PonRadianteVentanas();
  CalculaCarasVentanas();
}

// For a window, ActualizaHistoriaZonal receives radiant temperatures, not the face temperatures
// that type 0 elements get in ActualizaElementos.
void ZonalZone::PonRadianteVentanas() {
  for (int i = 0; i < numeroElementos; ++i)
    if (tiposElemento[size_t(i)] == 1)
      elementos[size_t(i)]->ActualizaHistoriaZonal(tRadianteLejana[size_t(i)], tRadiante[size_t(i)]);
}

// Slot 0 goes in by address, so faces written by the window land there directly, and
// BalanceSuperficies copies them to slot 1 instead of solving for them. The zone-side gain is the
// one last stored by RepartoRadiacion.
void ZonalZone::CalculaCarasVentanas() {
  for (int i = 0; i < numeroElementos; ++i)
    if (tiposElemento[size_t(i)] == 1)
      elementos[size_t(i)]->CalculaHoraZonal(&tLejana[size_t(i)][0], &tZona[size_t(i)][0], qZona[size_t(i)]);
}

void ZonalZone::RepartoRadiacion(const float* a3) {
  const int n = horaDe(tiempo);
  const ValoresPorDefecto& v = entorno::defectos();
  double Q = 0.0, sumaA = 0.0;
  for (int i = 0; i < numeroElementos; ++i) {
    Elemento* e = elementos[size_t(i)];
    sumaA += e->areas.empty() ? 0.0f : e->areas[0];
    if (tiposElemento[size_t(i)] == 1) {
      float q = 0.0f;
      e->DameSolarTransmitida(&q);
      Q += q;
    }
  }
  // Adds the part of each gain left over by its reparto value: a gain of 10 with area 50 and a
  // reparto of 0.6 adds 10 * 50 * 0.4 = 200. Without condiciones, Q holds just the sun let in by
  // the windows.
  if (condiciones)
    Q += area * (gananciaHora(gananciaPersonas, n) * (1.0f - condiciones->repartoOcupantes) +
                 gananciaHora(gananciaIluminacion, n) * (1.0f - condiciones->repartoIluminacion) +
                 gananciaHora(gananciaEquipos, n) * (1.0f - condiciones->repartoEquipos));
  // Q spread evenly over the surface of the space; no surface takes nothing.
  const float q = sumaA > 0.0 ? float(Q / sumaA) : 0.0f;
  const int z = indiceEspacio();
  for (int i = 0; i < numeroElementos; ++i) {
    const size_t j = size_t(i);
    qZona[j] = q;
    if (tiposElemento[j] == 1) {
      qLejana[j] = 0.0f;
      continue;
    }
    const Elemento* e = elementos[j];
    // The first code decides before the second. An outdoor first code uses the element's own
    // absorptance, so 0.6 with 300 direct and 100 diffuse gives 240; an outdoor second code uses
    // the default absCorta instead.
    if (!e->codigos.empty() && e->codigos[0] >= 0) {
      const entorno::SeriesExterior ex = entorno::seleccionaSuperficie(e->codigos[0]);
      qLejana[j] = e->absortanciaA * (interpola(ex.directa, tiempo) + interpola(ex.difusa, tiempo));
    } else if (e->codigos.size() >= 2 && e->codigos[1] >= 0) {
      const entorno::SeriesExterior ex = entorno::seleccionaSuperficie(e->codigos[1]);
      qLejana[j] = v.absCorta * (interpola(ex.directa, tiempo) + interpola(ex.difusa, tiempo));
    } else {
      const int o = espacioLejano(i);
      // Towards its own space the far face gets the share just found; towards another, the entry
      // of a3 for that space.
      qLejana[j] = o == z ? q : a3[o];
    }
  }
  flujoRadiante = q;
}

void ZonalZone::BalanceSuperficies(int paso, const float* a5, const float* a6) {
  float tHumeda = 0.0f, hrExterior = 0.0f;
  float tEstanque = kTemperaturaInicialAgua;
  bool hayEstanque = false;
  for (const Elemento* e : elementos) hayEstanque = hayEstanque || e->tieneEstanque;
  // The moist-air state is needed by ponds alone, so it is worked out once per call and skipped
  // when no element has one.
  if (hayEstanque) {
    const entorno::ClimaRun& clima = entorno::clima();
    CorrienteAire exterior;
    exterior.pontw(interpola(clima.temperatura, tiempo), interpola(clima.humedad, tiempo), 101325.0f);
    tHumeda = exterior.dame("th");
    hrExterior = exterior.dame("hr");
  }
  for (int i = 0; i < numeroElementos; ++i) {
    const size_t j = size_t(i);
    if (tiposElemento[j] == 1) {
      tZona[j][1] = tZona[j][0];
      tLejana[j][1] = tLejana[j][0];
      for (int k = 0; k < numeroPolutantes; ++k) {
        polZona[size_t(k)][j][1] = polZona[size_t(k)][j][0];
        polLejana[size_t(k)][j][1] = polLejana[size_t(k)][j][0];
      }
      continue;
    }
    // Local copies, because aguaEstanque overwrites them by reference; the stored far-side
    // conditions stay as they were.
    float Tx = tAireLejana[j], hx = hcLejana[j], Ty = tRadianteLejana[j], hy = hrLejana[j], qx = qLejana[j];
    if (elementos[j]->tieneEstanque)
      aguaEstanque(i, paso, tEstanque, tHumeda, hrExterior, a5, a6, Tx, hx, Ty, hy, qx);
    // Solved in double: a space at one temperature everywhere stays exactly there.
    const double G = double(cF[j]) - hx - hy, H = cX[j], L = double(cZ[j]) - hcZona[j] - hrZona[j];
    // The two face balances are G tF + H tZ = E and H tF + L tZ = W. With cF = cZ = -2, cX = 2,
    // convective films of 2, no radiation or history terms and air at 8 and 20, G = L = -4, E =
    // -16, W = -40 and D = 12, so tF = 12 and tZ = 16.
    const double E = -double(hF[j]) - double(hx) * Tx - double(hy) * Ty - qx;
    const double W = -double(hZ[j]) - double(hcZona[j]) * tAireLocal[j] - double(hrZona[j]) * tRadiante[j] - qZona[j];
    const double D = G * L - H * H;
    // A zero or non-finite determinant is not divided by, so it cannot spread infinities or NaN
    // into the face temperatures.
    if (D != 0.0 && std::isfinite(D)) {
      tLejana[j][1] = float((L * E - H * W) / D);
      tZona[j][1] = float((G * W - H * E) / D);
    } else {
      // An element that couples to nothing keeps its faces.
      tLejana[j][1] = tLejana[j][0];
      tZona[j][1] = tZona[j][0];
    }
    for (int k = 0; k < numeroPolutantes; ++k) {
      const size_t q = size_t(k);
      if (tiposElemento[j] != 0) {
        polZona[q][j][1] = polZona[q][j][0];
        polLejana[q][j][1] = polLejana[q][j][0];
        continue;
      }
      // Unlike the temperatures, the two faces are not solved together: each uses the slot 0
      // concentration of the opposite face. A zero divisor leaves the concentration as it was.
      const float dz = e1[q][j] - pZ[q][j], df = e2[q][j] - pF[q][j];
      polZona[q][j][1] =
          dz != 0.0f ? (-e3[q][j] * polLejana[q][j][0] - e4[q][j] - pZ[q][j] * cAZ[q][j]) / dz : polZona[q][j][0];
      polLejana[q][j][1] =
          df != 0.0f ? (-e3[q][j] * polZona[q][j][0] - e5[q][j] - pF[q][j] * cAF[q][j]) / df : polLejana[q][j][0];
    }
  }
}

void ZonalZone::aguaEstanque(int i, int paso, float& tEstanque, float tHumeda, float hrExterior, const float* a5,
                             const float* a6, float& tx, float& hx, float& ty, float& hy, float& qx) {
  const size_t j = size_t(i);
  Elemento* e = elementos[j];
  if (!e->estanque) noDisponible("ROOFPOND");
  WaterPondSurface& estanque = *e->estanque;
  const int n = horaDe(tiempo);
  const int s = superficieExterior(i);
  float Ib = 0.0f, Id = 0.0f;
  if (s >= 0) {
    const entorno::SeriesExterior ex = entorno::seleccionaSuperficie(s);
    Ib = enHora(ex.directa, n);
    Id = enHora(ex.difusa, n);
  }
  const entorno::ClimaRun& clima = entorno::clima();
  float W = 0.0f, R = 0.0f;
  for (int espacio : estanque.espaciosRetorno) {
    if (espacio >= 0) {
      const float m = size_t(espacio) < multiplicadores.size() ? multiplicadores[size_t(espacio)] : 1.0f;
      W += a6[espacio] * m;
      R += a6[espacio] * a5[espacio];
    } else if (estanque.tieneRadiador && estanque.radiador) {
      WaterRadiator& r = *estanque.radiador;
      const float op = size_t(n) < r.funcionamiento.size() ? r.funcionamiento[size_t(n)] : 0.0f;
      // A negative return index stands for the pond's radiator. Here W and R are assigned, not
      // accumulated, and R is directly the outlet temperature.
      W = r.caudal * op * r.ancho;
      r.CalculaHora(interpola(clima.temperatura, tiempo), interpola(clima.cielo, tiempo));
      R = r.temperaturaSalida;
    }
  }
  // R is already a temperature when there is a radiator, so the division applies without one. With
  // no flow it is skipped, which avoids dividing by zero.
  if (W > 0.0f && !estanque.tieneRadiador) R /= W;
  // A pond whose first face looks into a space takes the angle of the surface it faces.
  const int sAngulo = !e->codigos.empty() && e->codigos[0] >= 0 ? e->codigos[0] : s;
  float angulo = 0.0f;
  if (sAngulo >= 0) angulo = enHora(entorno::seleccionaSuperficie(sAngulo).angulo, n) * kGradosARadianes;
  // Conduction term of the far face, in the same form and sign as in the balance of
  // BalanceSuperficies, taken with the slot 0 temperatures.
  const float conduccion = cF[j] * tLejana[j][0] + cX[j] * tZona[j][0] + hF[j];
  estanque.CalculaPaso(paso, n, &tEstanque, tAireLejana[j], tRadianteLejana[j], tHumeda, hrExterior, 1.0f,
                       conduccion, hcLejana[j], hrLejana[j], angulo, Id, Ib, W, R);
  // CalculaPaso must run first: it sets the evaporated amount read here. The amount is per unit
  // area, hence the product, and the total keeps growing over elements and calls.
  aguaConsumida += estanque.aguaEvaporada * (e->areas.empty() ? 0.0f : e->areas[0]);
  temperaturaEstanque = tEstanque;
  // The outlet temperature used above was computed before this assignment, so the new inlet first
  // counts the next time the radiator is calculated.
  if (estanque.tieneRadiador && estanque.radiador) estanque.radiador->temperaturaEntrada = tEstanque;
  qx = Id * estanque.DameFactorDifusa(n) + Ib * estanque.DameFactorDirecta(n, angulo);
  hx = estanque.DameCoeficiente(tEstanque, tAireLejana[j]);
  // The face now exchanges with water instead of air. With hy at 0 the radiant term drops out of
  // the balance, so the value of ty has no effect, and qx replaces the absorbed gain rather than
  // adding to it.
  tx = tEstanque;
  hy = 0.0f;
  ty = 0.0f;
}

// Makes the balance result the start of the next step. It must follow BalanceSuperficies, which
// fills slot 1 for windows too; otherwise stale values would overwrite slot 0.
void ZonalZone::ConfirmaSuperficies() {
  for (int i = 0; i < numeroElementos; ++i) {
    tZona[size_t(i)][0] = tZona[size_t(i)][1];
    tLejana[size_t(i)][0] = tLejana[size_t(i)][1];
  }
  for (int k = 0; k < numeroPolutantes; ++k)
    for (int i = 0; i < numeroElementos; ++i) {
      polZona[size_t(k)][size_t(i)][0] = polZona[size_t(k)][size_t(i)][1];
      polLejana[size_t(k)][size_t(i)][0] = polLejana[size_t(k)][size_t(i)][1];
    }
}

void ZonalZone::noDisponible(const char* que) const {
  // The name is turned into UTF-8 before joining, so the whole message has one encoding when it is
  // converted to 1252.
  Global2::FallaFatal(texto1252::desdeUtf8(std::string(que) + ": no está disponible en este motor (espacio " +
                                           texto1252::aUtf8(nombre) + ")\n"),
                      3);
}

}  // namespace motor
