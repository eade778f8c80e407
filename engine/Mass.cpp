/*
 * Assembles the linear systems for the cells' pressures and for each pollutant's concentrations,
 * and puts the solutions back into the cells. Cells are numbered from 1; a positive neighbour
 * index names a cell, -7 marks the outlet face and other negative indices are boundary faces.
 * Ensambla picks each face's density from the pressures already in the cells, so assembly,
 * solving, AsignaPresiones and ActualizaPresionesVecinas form a cycle that can be repeated.
 * CalculaCaudales then sets the face flows that the pollutant balances carry, positive when air
 * leaves the cell.
 */
#include "engine/Mass.h"

#include <algorithm>

#include "core/NumeroC.h"
#include "engine/Algebra.h"
#include "engine/Cell.h"
#include "engine/Domain.h"
#include "engine/FicherosZonales.h"

namespace motor {

namespace {
const float kG = 9.8f;
const float kDensidadFija = 1.2042f;
}  // namespace

// Has to run before ReservaSistemas, which sizes the jet table from particionChorro and
// numeroPolutantes. Missing diffusivities or jet concentrations are padded with zero, so index k
// is valid for every pollutant.
void Mass::LeeDominio() {
  particionChorro = dominio->particionChorro;
  presionExterior = dominio->presionExterior;
  numeroPolutantes = dominio->numeroPolutantes;
  difusividad = dominio->difusividades;
  concentracionChorro = dominio->concentracionesChorro;
  difusividad.resize(size_t(std::max(numeroPolutantes, 0)), 0.0f);
  concentracionChorro.resize(size_t(std::max(numeroPolutantes, 0)), 0.0f);
}

// f holds raw pointers into the rows of m, so those rows may be refilled in place but not resized
// without rebuilding f.
void Mass::reserva(std::vector<std::vector<float>>& m, std::vector<float*>& f, std::vector<float>& r, int n) {
  const size_t k = size_t(std::max(n, 0));
  m.assign(k, std::vector<float>(k, 0.0f));
  f.resize(k);
  for (size_t i = 0; i < k; ++i) f[i] = m[i].data();
  r.assign(k, 0.0f);
}

void Mass::ReservaSistemas() {
  reserva(matriz, filas, rhs, numeroCeldas);
  reserva(matrizPolutante, filasPolutante, rhsPolutante, numeroCeldas);
  tablaChorro.assign(size_t(std::max(numeroPolutantes, 0)), std::vector<float>(size_t(particionChorro + 1), 0.0f));
}

// The source counts as outflow: positive in a jet cell, which loses the entrained air, and
// negative in the cell that receives the jet.
void Mass::ActualizaFuentes() {
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = celda(i);
    float s = 0.0f;
    if (c.DameTipo() == Cell::kChorro) {
      float salida, entrada, arrastrado;
      c.DameCaudalesChorro(&salida, &entrada, &arrastrado);
      s = arrastrado;
    } else if (c.DameTipo() == Cell::kRecibeChorro) {
      s = -c.DameCaudalRecibido();
    }
    c.PonCaudalFuente(s);
  }
}

void Mass::PonPresiones(float p) {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).PonPresion(p);
}

void Mass::PresionesIniciales() {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).CalculaPresion();
}

// Refreshes the copies that DiferenciaPresion reads for inner faces, so it has to follow any
// change of pressures.
void Mass::ActualizaPresionesVecinas() {
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = celda(i);
    for (int f = 0; f < 6; ++f) {
      const int v = c.DameVecinos()[size_t(f)];
      c.PonPresionVecina(f, v > 0 ? celda(v).DamePresion() : v == -7 ? presionExterior : 0.0f);
    }
  }
}

// A positive result means that air leaves through the face. The last term is the hydrostatic part:
// with equal pressures, densities 1.20 and 1.18 and zf = 1, the result is -0.02 * 9.8 = -0.196 and
// air comes in from the neighbour.
float Mass::DiferenciaPresion(const Cell& c, int f) const {
  const size_t q = size_t(f);
  const float zf = c.DameExchangeZ()[q];
  const int v = c.DameVecinos()[q];
  if (v == -7) return c.DamePresion() - presionExterior - c.DameDensidad() * kG * zf;
  return c.DamePresion() - c.DamePresionesVecinas()[q] - (c.DameDensidad() - c.DameDensidadesVecinas()[q]) * kG * zf;
}

// Each row says that the cell's face outflows plus its source add up to zero, with flow = rho * cf
// * a * dp. The unknown pressures go to the matrix and the known height terms to the right side. A
// face with dp = 0 has no direction yet and adds nothing.
void Mass::Ensambla() {
  for (auto& f : matriz) std::fill(f.begin(), f.end(), 0.0f);
  std::fill(rhs.begin(), rhs.end(), 0.0f);
  conSalida.assign(size_t(std::max(numeroCeldas, 0)), 0);
  const float cf = coeficienteFlujo;
  for (int i = 1; i <= numeroCeldas; ++i) {
    const Cell& c = celda(i);
    const size_t ii = size_t(i - 1);
    std::vector<float>& fila = matriz[ii];
    const float rhoi = c.DameDensidad();
    for (int f = 0; f < 6; ++f) {
      const size_t q = size_t(f);
      const int v = c.DameVecinos()[q];
      const float a = c.DameAreas()[q], zf = c.DameExchangeZ()[q];
      if (v > 0) {
        const float dp = DiferenciaPresion(c, f), rhon = c.DameDensidadesVecinas()[q];
        if (dp == 0.0f) continue;
        const float rho = dp > 0 ? rhoi : rhon;
        fila[ii] += rho * cf * a;
        // Assigned rather than added, which relies on a neighbour sharing a single face with the
        // cell.
        fila[size_t(v - 1)] = -rho * cf * a;
        rhs[ii] += (rhoi - rhon) * kG * zf * rho * cf * a;
      } else if (v == -7) {
        const float dpo = DiferenciaPresion(c, f);
        if (dpo == 0.0f) continue;
        const float rho = dpo > 0 ? rhoi : kDensidadFija;
        // The outlet uses its own area and brings in the outside pressure, which ties the row to a
        // level; inner faces fix differences only.
        const float ab = c.DameAreaSalida();
        fila[ii] += rho * cf * ab;
        rhs[ii] += (rhoi * kG * zf + presionExterior) * rho * cf * ab;
        conSalida[ii] = 1;
      }
    }
    rhs[ii] -= c.DameCaudalFuente();
  }
}

std::vector<float> Mass::DamePresiones() const {
  std::vector<float> p(size_t(std::max(numeroCeldas, 0)));
  for (int i = 1; i <= numeroCeldas; ++i) p[size_t(i - 1)] = celda(i).DamePresion();
  return p;
}

void Mass::AsignaPresiones(const float* p) {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).PonPresion(p[i - 1]);
}

void Mass::ResuelvePresiones(const Algebra& algebra, float* p) {
  const int n = std::max(numeroCeldas, 0);
  if (n == 0) return;
  // A room with no opening, or cells whose faces all carry nothing, fix their pressures
  // only up to a constant: the least-norm solution keeps every level at the same zero.
  if (!algebra.ResuelveSiRegular(p, n, filas.data(), rhs.data())) algebra.ResuelveMinimaNorma(p, n, filas.data(), rhs.data());
}

void Mass::CalculaCaudales() {
  const float cf = coeficienteFlujo;
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = celda(i);
    for (int f = 0; f < 6; ++f) {
      const size_t q = size_t(f);
      const int v = c.DameVecinos()[q];
      const float a = c.DameAreas()[q];
      float m = 0.0f;
      if (v > 0) {
        const float dp = DiferenciaPresion(c, f);
        if (dp > 0)
          m = dp * c.DameDensidad() * cf * a;
        else if (dp < 0)
          m = dp * cf * c.DameDensidadesVecinas()[q] * a;
      } else if (v == -7) {
        m = DiferenciaPresion(c, f) * c.DameDensidad() * cf * c.DameAreaSalida();
      }
      c.PonCaudal(f, m);
    }
  }
}

void Mass::ReservaPolutantes() {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).ReservaContaminantes(numeroPolutantes);
}

void Mass::PonTransferenciaParedes() {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).PonDeposicionDefecto();
}

void Mass::PonFuentesParedes(int k) {
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = celda(i);
    for (int f = 0; f < 6; ++f)
      c.PonFlujoContaminante(k, f, c.DameVecinos()[size_t(f)] < 0 ? dominio->FuenteContaminanteVista(c.DameCentro(), f, k)
                                                                  : 0.0f);
  }
}

void Mass::PonConcentraciones(int k, float v) {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).PonConcentracion(k, v);
}

void Mass::PonConcentracionesAnteriores(int k, const float* v) {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).PonConcentracionAnterior(k, v ? v[i - 1] : 0.0f);
}

void Mass::ActualizaConcentracionesCaras(int k) {
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = celda(i);
    for (int f = 0; f < 6; ++f) {
      const int v = c.DameVecinos()[size_t(f)];
      if (v < 0)
        c.PonValorContaminanteCara(k, f, dominio->ValorContaminanteZonaVisto(c.DameCentro(), f, k));
      else if (v > 0)
        c.PonValorContaminanteCara(k, f, celda(v).DameConcentracion(k));
    }
  }
}

void Mass::ensamblaPolutante(int k, float dt, bool conChorro) {
  for (auto& f : matrizPolutante) std::fill(f.begin(), f.end(), 0.0f);
  std::fill(rhsPolutante.begin(), rhsPolutante.end(), 0.0f);
  const float d = difusividad[size_t(k)];
  for (int i = 1; i <= numeroCeldas; ++i) {
    const Cell& c = celda(i);
    const size_t ii = size_t(i - 1);
    std::vector<float>& fila = matrizPolutante[ii];
    const float rho = c.DameDensidad();
    for (int f = 0; f < 6; ++f) {
      const size_t q = size_t(f);
      const int v = c.DameVecinos()[q];
      const float a = c.DameAreas()[q], m = c.DameCaudales()[q];
      if (v > 0) {
        const float dist = c.DameDistancias()[q];
        const float rhon = c.DameDensidadesVecinas()[q];
        if (m < 0) {
          // A zero distance drops diffusion instead of dividing by it.
          const float g = dist > 0 ? d * a * rhon / dist : 0.0f;
          fila[ii] += g;
          fila[size_t(v - 1)] = -g + m;
        } else {
          const float g = dist > 0 ? d * a * rho / dist : 0.0f;
          fila[ii] += g + m;
          fila[size_t(v - 1)] = -g;
        }
      } else if (v < 0) {
        // Deposition is rho * hm * a * (C - cf), split between the diagonal and the right side;
        // here cf is the face concentration, not the flow coefficient.
        const float hm = c.DameCoeficientesDeposicion()[size_t(k)][q];
        const float fuente = c.DameFlujosContaminante(k)[q];
        const float cf = c.DameValoresContaminanteCara()[size_t(k)][q];
        fila[ii] += rho * hm * a + (v == -7 ? m : 0.0f);
        rhsPolutante[ii] += fuente * a + rho * hm * a * cf;
      }
    }
    // The jet cell loses entrained air at its own concentration. The receiving cell's source is
    // negative, so the minus sign makes it a gain, at the concentration of the table's last entry.
    if (conChorro) {
      if (c.DameTipo() == Cell::kChorro)
        fila[ii] += c.DameCaudalFuente();
      else if (c.DameTipo() == Cell::kRecibeChorro)
        rhsPolutante[ii] += -c.DameCaudalFuente() * tablaChorro[size_t(k)][size_t(particionChorro)];
    }
    // A dt of zero or less gives the steady balance. With rho = 1.2, volume 10 and dt = 60, the
    // storage term is 0.2 on the diagonal and 0.2 times the previous concentration on the right.
    if (dt > 0) {
      fila[ii] += rho * c.DameVolumen() / dt;
      rhsPolutante[ii] += rho * c.DameVolumen() * c.DameConcentracionAnterior(k) / dt;
    }
  }
}

void Mass::EnsamblaPolutante(int k, float dt) { ensamblaPolutante(k, dt, false); }
void Mass::EnsamblaPolutanteChorro(int k, float dt) { ensamblaPolutante(k, dt, true); }

void Mass::EscribeMatrizPolutante() const {
  std::string t = "Korvaxen, v.1, 1999-2000\n\n\nPOLLUTANT MATRIX:\n****************\n\n";
  for (size_t i = 0; i < matrizPolutante.size(); ++i) {
    t += numeroc::formato("c%d:\t", int(i + 1));
    for (float v : matrizPolutante[i]) t += numeroc::formato("% 9.3f ", double(v));
    t += "\n";
  }
  for (size_t i = 0; i < rhsPolutante.size(); ++i)
    t += "\n" + numeroc::formato("p%d:\t% 9.3f ", int(i + 1), double(rhsPolutante[i]));
  zonal::CreaTexto(zonal::RutaTemporal("Pol_Matrix.dat"), t);
}

void Mass::AsignaConcentraciones(int k, const float* v) {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).PonConcentracion(k, v[i - 1]);
}

// Entry 0 keeps this supply value; ActualizaChorroPolutante rewrites later ones.
void Mass::IniciaChorroPolutante(int k) {
  std::fill(tablaChorro[size_t(k)].begin(), tablaChorro[size_t(k)].end(), concentracionChorro[size_t(k)]);
}

// Walks the jet cells in number order, so they must be numbered along the jet. Each outlet mixes
// the inlet air with the entrained air: 0.1 at 400 plus 0.05 at 1000, leaving as 0.15, gives 600.
// Without outflow the inlet value passes on.
void Mass::ActualizaChorroPolutante(int k) {
  std::vector<float>& t = tablaChorro[size_t(k)];
  size_t j = 1;
  for (int i = 1; i <= numeroCeldas && j < t.size(); ++i) {
    const Cell& c = celda(i);
    if (c.DameTipo() != Cell::kChorro) continue;
    float salida, entrada, arrastrado;
    c.DameCaudalesChorro(&salida, &entrada, &arrastrado);
    t[j] = salida != 0.0f ? (entrada * t[j - 1] + arrastrado * c.DameConcentracion(k)) / salida : t[j - 1];
    ++j;
  }
}

// Changes the cells as well as reading them: it adds the jet flows to faces 2 and 3 and blends the
// jet into the concentrations, so a second call in the same step would count the jet twice.
std::vector<float> Mass::ConcentracionesMedias() {
  size_t j = 1;
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = celda(i);
    if (c.DameTipo() == Cell::kChorro) {
      float salida, entrada, arrastrado;
      c.DameCaudalesChorro(&salida, &entrada, &arrastrado);
      c.PonCaudal(2, c.DameCaudales()[2] + salida);
      c.PonCaudal(3, c.DameCaudales()[3] - entrada);
      for (int k = 0; k < numeroPolutantes; ++k) {
        const std::vector<float>& t = tablaChorro[size_t(k)];
        if (j < t.size()) c.PonConcentracion(k, ((t[j] + t[j - 1]) / 2 + c.DameConcentracion(k)) / 2);
      }
      ++j;
    } else if (c.DameTipo() == Cell::kRecibeChorro) {
      c.PonCaudal(3, c.DameCaudales()[3] - c.DameCaudalRecibido());
    }
  }
  std::vector<float> medias(size_t(std::max(numeroPolutantes, 0)), 0.0f);
  double volumen = 0.0;
  for (int i = 1; i <= numeroCeldas; ++i) volumen += celda(i).DameVolumen();
  for (int k = 0; k < numeroPolutantes; ++k) {
    double s = 0.0;
    for (int i = 1; i <= numeroCeldas; ++i) {
      const Cell& c = celda(i);
      if (k < c.DameNumeroContaminantes()) s += double(c.DameVolumen()) * c.DameConcentracion(k);
    }
    medias[size_t(k)] = volumen > 0 ? float(s / volumen) : 0.0f;
  }
  return medias;
}

// ReservaSistemas has to run again before the next assembly.
void Mass::Libera() {
  matriz.clear();
  filas.clear();
  rhs.clear();
  matrizPolutante.clear();
  filasPolutante.clear();
  rhsPolutante.clear();
  tablaChorro.clear();
  conSalida.clear();
}

}  // namespace motor
