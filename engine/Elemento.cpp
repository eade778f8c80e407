/*
 * Common part of the building's elements: orientation of a normal, copies of the two faces, values
 * per zone, thermal bridge totals, factor matrices and hourly series that can leave memory. The
 * defaults and the space count are read at construction, so both must be set before an element is
 * created. AparcaSeries sends series to the temporary store and TraeSeries brings them back, both
 * working from the same masks of what is out and what is all zero. The closing functions are the
 * bodies used where an element kind supplies none of its own.
 */
#include "engine/Elemento.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/AlmacenTemporal.h"
#include "engine/EntornoMotor.h"
#include "engine/PLinea.h"
#include "engine/PoliArea.h"

namespace motor {

// Angles are in degrees. Inclination is measured from +z: 0 looks up, 90 is a vertical surface,
// 180 looks down. Azimuth runs from +y towards +x, so (1, 0, 0) gives 90. The tolerances are
// absolute, so n should be of about unit length.
void OrientacionNormal(const Punto& n, float* inclinacion, float* acimut) {
  const double x = n.x, y = n.y, z = n.z;
  const double d = std::sqrt(x * x + y * y);
  const double tol = 0.00001;
  double incl;
  if (std::fabs(z) < tol) {
    incl = 90.0;
  } else if (std::fabs(d) < tol) {
    incl = z > 0.0 ? 0.0 : 180.0;
  } else {
    incl = std::atan(d / z) / 0.017453292;
    // atan is negative here: d = 1, z = -1 gives -45, and adding 180 gives 135.
    if (z < 0.0) incl += 180.0;
  }
  if (incl < 0.0) incl += 360.0;
  double az;
  if (std::fabs(y) < tol) {
    // A vertical normal has no azimuth of its own; with x = 0 it lands here and gets 270.
    az = x > 0.0 ? 90.0 : 270.0;
  } else if (std::fabs(x) < tol) {
    az = y > 0.0 ? 0.0 : 180.0;
  } else {
    az = std::atan(x / y) / 0.017453292;
    // atan covers only half a turn and y tells the halves apart: (-1, -1) gives 45 + 180 = 225,
    // while (-1, 1) gives -45, which the last step turns into 315.
    if (y < 0.0) az += 180.0;
  }
  if (az < 0.0) az += 360.0;
  *inclinacion = static_cast<float>(incl);
  *acimut = static_cast<float>(az);
}

// filasZona is taken once, here: PonValorZona ignores zones beyond the space count of this moment,
// even if the count grows later.
Elemento::Elemento()
    : absortanciaA(entorno::defectos().absCorta),
      emisividadA(entorno::defectos().emisividad),
      absortanciaB(entorno::defectos().absCorta),
      emisividadB(entorno::defectos().emisividad),
      poligonoA(std::make_unique<PoliArea>(1)),
      contornoA(std::make_unique<PoliArea>(1)),
      poligonoB(std::make_unique<PoliArea>(1)),
      contornoB(std::make_unique<PoliArea>(1)),
      filasZona(std::max(entorno::numEspacios(), 0)) {}

Elemento::~Elemento() = default;

int Elemento::horasRun() const { return std::max(entorno::numHoras(), 0); }

namespace {

// A copy of the first contour of p; null when p has none.
std::unique_ptr<PLinea> copiaContorno(const PoliArea* p, std::vector<Punto>& puntos) {
  // Emptied first, so a polygon without a contour leaves no points from an earlier one.
  puntos.clear();
  const PLinea* linea = p ? p->DameContorno(0) : nullptr;
  if (!linea) return nullptr;
  const int n = linea->NumeroVertices();
  auto copia = std::make_unique<PLinea>(n);
  for (int i = 0; i < n; ++i) {
    const Punto* v = linea->DameVertice(i);
    if (!v)
      entorno::comprobar(false, texto1252::desdeUtf8("Error en los polígonos: Existe un nodo no especificado"));
    puntos.push_back(*v);
    copia->PonVertice(i, *v);
  }
  return copia;
}

}  // namespace

void Elemento::ponCara(const PoliArea* poligono, const PoliArea* contorno,
                       std::unique_ptr<PoliArea>& pol, std::unique_ptr<PoliArea>& con,
                       std::vector<Punto>* puntos) {
  if (auto linea = copiaContorno(poligono, puntos[0])) {
    // One count serves both faces: it is that of the outline copied last.
    numPuntos = linea->NumeroVertices();
    pol = std::make_unique<PoliArea>(1);
    pol->PonContorno(0, std::move(linea));
    pol->Prepara();
  }
  // The contour keeps its own vertex count (it may differ from the outline's).
  if (auto linea = copiaContorno(contorno, puntos[1])) {
    con = std::make_unique<PoliArea>(1);
    con->PonContorno(0, std::move(linea));
    con->Prepara();
  }
}

void Elemento::PonCaraA(const PoliArea* poligono, const PoliArea* contorno) {
  ponCara(poligono, contorno, poligonoA, contornoA, puntosA);
}

void Elemento::PonCaraB(const PoliArea* poligono, const PoliArea* contorno) {
  ponCara(poligono, contorno, poligonoB, contornoB, puntosB);
}

// A code outside the building's spaces stores nothing and reads 0.
void Elemento::PonValorZona(int codigoZona, int indice, float valor) {
  // Zone codes are negative: -1 is row 0 and -3 is row 2. Zero and positive codes give a negative
  // row and are turned away below.
  const int fila = -codigoZona - 1;
  if (fila < 0 || fila >= filasZona || indice < 0 || indice > 1) return;
  // The list holds only rows that were written, sorted by fila. The searches here and in
  // DameValorZona depend on that order, so a new row goes in at the position found, with both
  // values at 0.
  auto it = std::lower_bound(valoresZona.begin(), valoresZona.end(), fila,
                             [](const ValorZona& v, int f) { return v.fila < f; });
  if (it == valoresZona.end() || it->fila != fila) it = valoresZona.insert(it, {fila, {0.0f, 0.0f}});
  it->valor[size_t(indice)] = valor;
}

void Elemento::DameValorZona(int codigoZona, int indice, float* valor) const {
  const int fila = -codigoZona - 1;
  *valor = 0.0f;
  if (fila < 0 || fila >= filasZona || indice < 0 || indice > 1) return;
  auto it = std::lower_bound(valoresZona.begin(), valoresZona.end(), fila,
                             [](const ValorZona& v, int f) { return v.fila < f; });
  if (it != valoresZona.end() && it->fila == fila) *valor = it->valor[size_t(indice)];
}

void Elemento::ReservaPuentes() {
  const auto& tipos = entorno::defectos().puentesTermicos;
  // The extra last slot gathers the lengths of bridges whose kind is not in the list: with 5 kinds
  // there are 6 slots, and slot 5 is the extra one.
  numPuentes = static_cast<int>(tipos.size()) + 1;
  psiMedio.assign(numPuentes, 0.0f);
  fRsiPuente.assign(numPuentes, 1.0f);
  longitudPuente.assign(numPuentes, 0.0f);
  for (int i = 0; i + 1 < numPuentes; ++i) {
    psiMedio[i] = tipos[i].ttl;
    fRsiPuente[i] = tipos[i].frsi;
  }
  flujoPuentes[0].assign(horasRun(), 0.0f);
  // Swapping with a temporary gives the memory back, which clear alone would not.
  std::vector<float>().swap(flujoPuentes[1]);
}

// The position in this list is the series' bit in the masks and its entry in lugaresSeries_: bit 0
// for flujo[1], bit 1 for flujoPuentes[1]. Order and count must stay the same while anything is
// parked.
void Elemento::SeriesAparcables(std::vector<std::vector<float>*>& series) {
  series.push_back(&flujo[1]);
  series.push_back(&flujoPuentes[1]);
}

namespace {

unsigned bitSerie(size_t i) { return i < 32 ? 1u << i : 0u; }

// Bit by bit, so that a -0 or a NaN is kept as it is.
bool todoCeros(const std::vector<float>& s) {
  for (float v : s)
    if (std::bit_cast<std::uint32_t>(v) != 0u) return false;
  return true;
}

}  // namespace

// On the first call each series is examined and, unless all zero, stored; later only those marked
// in seriesCambiadas_ are, and the rest are just released. Code that alters a series after
// TraeSeries must set its bit, or the older values come back next time.
void Elemento::AparcaSeries() {
  if (tieneCamara == 1) return;
  std::vector<std::vector<float>*> series;
  SeriesAparcables(series);
  AlmacenTemporal& almacen = AlmacenTemporal::DameInstancia();
  const bool primera = lugaresSeries_.size() != series.size();
  if (primera) {
    lugaresSeries_.assign(series.size(), {-1, 0});
    seriesFuera_ = 0;
    seriesCeros_ = 0;
  }
  for (size_t i = 0; i < series.size(); ++i) {
    const unsigned bit = bitSerie(i);
    if ((seriesFuera_ & bit) != 0) continue;  // not brought back: the store has it as it is
    std::vector<float>& s = *series[i];
    auto& [lugar, n] = lugaresSeries_[i];
    if (primera || (seriesCambiadas_ & bit) != 0) {
      const size_t bytes = s.size() * sizeof(float);
      // Many parked series are zero all year: each byte the store writes costs the
      // system a fresh page of its cache, so those are not written.
      if (bit != 0 && todoCeros(s)) {
        seriesCeros_ |= bit;
      } else {
        seriesCeros_ &= ~bit;
        if (lugar >= 0 && s.size() == n)
          almacen.Escribe(lugar, s.data(), bytes);
        else
          lugar = bytes > 0 ? almacen.Guarda(s.data(), bytes) : -1;
      }
      // Taken before the swap below empties s. TraeSeries sizes the vector from it, and for a
      // series of zeros nothing else is needed to rebuild it.
      n = s.size();
    }
    std::vector<float>().swap(s);
    seriesFuera_ |= bit;
  }
  seriesCambiadas_ = 0;
}

// Brings back the series that are out and have their bit in cuales; a mask of 2 restores only
// flujoPuentes[1]. Place, length and zero mark remain, so an unchanged series can be parked again
// without a write.
void Elemento::TraeSeries(unsigned cuales) {
  if ((seriesFuera_ & cuales) == 0) return;
  std::vector<std::vector<float>*> series;
  SeriesAparcables(series);
  AlmacenTemporal& almacen = AlmacenTemporal::DameInstancia();
  for (size_t i = 0; i < series.size() && i < lugaresSeries_.size(); ++i) {
    const unsigned bit = bitSerie(i);
    if ((seriesFuera_ & cuales & bit) == 0) continue;
    const auto [lugar, n] = lugaresSeries_[i];
    if ((seriesCeros_ & bit) != 0) {
      series[i]->assign(n, 0.0f);
    } else {
      // Every value is read below: the room need not be zeroed first.
      series[i]->resize(n);
      if (n > 0) almacen.Lee(lugar, series[i]->data(), n * sizeof(float));
    }
    seriesFuera_ &= ~bit;
  }
}

// When every value is zero the vector ends with size 0, so a reader must check its size before
// indexing by hour.
void Elemento::SueltaSiCeros(std::vector<float>& serie) {
  for (float v : serie)
    if (std::bit_cast<std::uint32_t>(v) != 0u) return;
  std::vector<float>().swap(serie);
}

// Keeps a mean psi per kind, weighted by length; factor scales the psi share but not the length.
// After psi 0.1 over 2 m, adding 0.4 over 2 m with factor 0.5 gives (0.2 + 0.4) / 4 = 0.15.
void Elemento::AcumulaPuenteTermico(int tipoPuente, float psi, float fRsi, float longitud,
                                    float factor) {
  // ReservaPuentes leaves at least one slot, so 0 means the tables do not exist yet. Calling it
  // again would wipe the sums.
  if (numPuentes == 0) ReservaPuentes();
  const int tipos = numPuentes - 1;
  if (tipoPuente >= 0 && tipoPuente < tipos) {
    // Mean times length so far recovers the sum, so this must come before the length grows. The
    // default psi drops out at the first bridge, because its length is still 0.
    psiMedio[tipoPuente] = psiMedio[tipoPuente] * longitudPuente[tipoPuente] +
                           longitud * psi * factor;
    longitudPuente[tipoPuente] += longitud;
    if (longitudPuente[tipoPuente] != 0.0f)
      psiMedio[tipoPuente] /= longitudPuente[tipoPuente];
    // Not averaged: the last bridge of the kind decides.
    fRsiPuente[tipoPuente] = fRsi;
  } else {
    // For kind -1 or an unknown one only the length is kept; psi, fRsi and factor are not used.
    longitudPuente[tipos] += longitud;
  }
}

// Covers each kind of bridge, also those with no length in this element, which still hold the
// default fRsi. The extra last slot has no name and is left out.
void Elemento::CompruebaFRsi(float fRsiMinimo) {
  const auto& tipos = entorno::defectos().puentesTermicos;
  for (int i = 0; i + 1 < numPuentes && i < static_cast<int>(tipos.size()); ++i) {
    const std::string linea = tipos[i].nombre + ": fRsi = " +
                              numeroc::formato("%1.2f", fRsiPuente[i]) + " fRsi_minimo = " +
                              numeroc::formato("%1.2f", fRsiMinimo);
    // The first argument is true when the requirement is met, and equality passes. The comparison
    // uses the unrounded values, so 0.498 against 0.50 does not pass although both print as 0.50.
    entorno::anotarIncumplimiento(fRsiMinimo <= fRsiPuente[i], linea, 4);
  }
}

// The first call fixes the size and later ones write within it: after n = 10, a call with n = 4
// changes the first four values and one with n = 12 loses its last two.
void Elemento::PonFactoresA(int n, const float* v) {
  if (!hayFactores[0]) factores[0].assign(std::max(n, 0), 0.0f);
  hayFactores[0] = 1;
  std::copy(v, v + std::min<int>(n, factores[0].size()), factores[0].begin());
}
void Elemento::PonFactoresB(int n, const float* v) {
  if (!hayFactores[1]) factores[1].assign(std::max(n, 0), 0.0f);
  hayFactores[1] = 1;
  std::copy(v, v + std::min<int>(n, factores[1].size()), factores[1].begin());
}
void Elemento::PonFactoresC(int n, const float* v) {
  if (!hayFactores[2]) factores[2].assign(std::max(n, 0), 0.0f);
  hayFactores[2] = 1;
  std::copy(v, v + std::min<int>(n, factores[2].size()), factores[2].begin());
}

namespace {
// n values of a matrix; values it never held read 0.
std::vector<float> copiaFactores(const std::vector<float>& f, int n) {
  std::vector<float> copia(std::max(n, 0), 0.0f);
  std::copy(f.begin(), f.begin() + std::min<size_t>(copia.size(), f.size()), copia.begin());
  return copia;
}
}  // namespace

std::vector<float> Elemento::DameFactoresA(int n) const { return copiaFactores(factores[0], n); }
std::vector<float> Elemento::DameFactoresB(int n) const { return copiaFactores(factores[1], n); }
std::vector<float> Elemento::DameFactoresC(int n) const { return copiaFactores(factores[2], n); }

// ---- Default bodies of the interface ----

float Elemento::DameCoeficienteInterior(float, float, float, float) { return 0.0f; }
float Elemento::DameFactorInterior(float, float, float, float) { return 0.0f; }
float Elemento::DameTerminoIndependiente(int, int, float, float, float, float, float, float,
                                         float, float, float, float, float, float, float,
                                         float, float, float) {
  return 0.0f;
}
// Empty bodies such as this one leave the outputs as they were, so a caller must give those
// variables a value before the call.
void Elemento::CalculaGananciaSolarHora(int, float, float, float, float, float*, float*,
                                        float*, float*, float*, float*) {}
void Elemento::CalculaRespuestasUnitarias(int, int, float*, float*, float*, float*) {}
// False tells the caller that neither sum was written.
bool Elemento::SumasRespuestaUnitaria(int, double*, double*) const { return false; }
void Elemento::PreparaExcitacion(int) {}
void Elemento::AnadeArea(float) {}
void Elemento::CalculaRespuestaClima(int, const float*) {}
void Elemento::CalculaRespuestaReferencia(int, int) {}
void Elemento::CalculaRespuestaZonas(int) {}
void Elemento::CalculaCamaraHora(int, float*, float) {}
void Elemento::ActualizaEstadoCamara(int, unsigned char, float, float) {}
void Elemento::DameFlujoCamara(int, float*, float, float) {}
float Elemento::DamePermeabilidad() { return 0.0f; }
void Elemento::DameMasaSuperficial(float*) {}
void Elemento::DameFactorSolarA(float*) {}
void Elemento::DameFactorSolarB(float*) {}
void Elemento::DameTransmitancia(float*) {}
void Elemento::DameAbsortancia(float*) {}
// Behaves as an opaque element: the absorbed part is the absorptance of the face, 0 for A and any
// other number for B, and nothing passes through.
void Elemento::OpticaInterior(int, int cara, float* absorbida, float* transmitida) {
  *absorbida = cara == 0 ? absortanciaA : absortanciaB;
  *transmitida = 0.0f;
}
void Elemento::DameUA(float*) {}
void Elemento::DameUATotal(float*, float, float) {}
void Elemento::DameUATotalB(float*, float, float) {}
void Elemento::AplicaRespuestaZona(int, int, const float*, int, const float*, float, int,
                                   const float*, float, float, float, float, bool) {}
void Elemento::DameFlujoInterior(int, float*, int) {}
void Elemento::CompruebaFactorTemperatura(float, float, float) {}
void Elemento::CompruebaULimite(float, float, float, float) {}
void Elemento::CompruebaCondensaciones(float, float, float, const float*, const float*,
                                       const float*, const float*) {}
void Elemento::IniciaHistoria(float, float) {}
void Elemento::LiberaHistoria() {}
void Elemento::DameCoeficientesFlujoZonal(float*, float*, float*, float*, float*) {}
void Elemento::CalculaHoraZonal(float*, float*, float) {}
void Elemento::ActualizaHistoriaZonal(float, float) {}
void Elemento::ActualizaHistoria(float, float) {}
void Elemento::DameCoeficientesCTF(float*, float*, float*, float*, float*) {}
float Elemento::CalculaTemperaturaCaraA(float, float, float, float) { return 0.0f; }
void Elemento::DameSolarTransmitida(float*) {}
float Elemento::DameConductanciaNodos(int, int) { return 0.0f; }
float Elemento::DameTerminoNodo(int) { return 0.0f; }
void Elemento::PonTemperaturasNodos(int, float, float) {}
void Elemento::AvanzaPaso(int) {}
float Elemento::DameSalidaA() { return 0.0f; }
float Elemento::DameSalidaB() { return 0.0f; }
int Elemento::DameIndiceEntrada() { return 0; }
void Elemento::PonEntrada(float) {}
void Elemento::AvanzaPolutante(int, float, float) {}
void Elemento::DameCoeficientesPolutante(int, float*, float*, float*, float*, float*) {}
// Unlike the empty bodies around it, this one writes its output, so the caller reads 0 whatever
// the variable held.
void Elemento::DameEmisionPolutante(int, float* emision) { *emision = 0.0f; }
void Elemento::AnadePerimetro(float, float) {}
void Elemento::PreparaTerreno() {}
void Elemento::PonNumero(int) {}

}  // namespace motor
