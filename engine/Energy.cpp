/*
 * Assembles the linear system, matrix times cell temperatures (K) equal to the right-hand side,
 * and moves temperatures and densities between the cells and their faces. Cells are numbered from
 * 1 and row i - 1 belongs to cell i, the order PonTemperaturas and DameTemperaturas also follow.
 * Both assemblies clear the system and then read the face temperatures and convection coefficients
 * stored in the cells, so ActualizaTemperaturasCaras and ActualizaCoeficientes have to run before
 * them. ReservaSistema must come earlier still, once the number of cells is set.
 */
#include "engine/Energy.h"

#include <algorithm>

#include "engine/Cell.h"
#include "engine/Domain.h"
#include "engine/Properties.h"

namespace motor {

void Energy::LeeDominio() {
  largo = dominio->largo;
  ancho = dominio->ancho;
  alto = dominio->altura;
}

void Energy::ReservaSistema() {
  const size_t n = size_t(numeroCeldas > 0 ? numeroCeldas : 0);
  matriz.assign(n, std::vector<float>(n, 0.0f));
  filas.resize(n);
  // These row pointers give access to the same storage as matriz, so they hold only while its rows
  // are not reallocated; cero overwrites values in place for that reason.
  for (size_t i = 0; i < n; ++i) filas[i] = matriz[i].data();
  rhs.assign(n, 0.0f);
}

void Energy::cero() {
  for (auto& f : matriz) std::fill(f.begin(), f.end(), 0.0f);
  std::fill(rhs.begin(), rhs.end(), 0.0f);
}

void Energy::PonTemperaturaInicial(float t) {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).PonTemperatura(t);
}

void Energy::PonTemperaturas(const float* t) {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).PonTemperatura(t[i - 1]);
}

std::vector<float> Energy::DameTemperaturas() const {
  std::vector<float> t(size_t(numeroCeldas > 0 ? numeroCeldas : 0));
  for (int i = 1; i <= numeroCeldas; ++i) t[size_t(i - 1)] = celda(i).DameTemperatura();
  return t;
}

void Energy::ActualizaDensidades() {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).CalculaDensidad();
}

void Energy::ActualizaTemperaturasCaras() {
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = celda(i);
    for (int f = 0; f < 6; ++f) {
      // The neighbour code picks the source: negative is a surface of the domain, positive is the
      // number of the adjoining cell, and 0 leaves the face temperature as it was.
      const int v = c.DameVecinos()[size_t(f)];
      if (v < 0)
        c.PonTemperaturaCara(f, dominio->TemperaturaSuperficieVista(c.DameCentro(), f));
      else if (v > 0)
        c.PonTemperaturaCara(f, celda(v).DameTemperatura());
    }
  }
}

void Energy::ActualizaDensidadesVecinas() {
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = celda(i);
    for (int f = 0; f < 6; ++f) {
      const int v = c.DameVecinos()[size_t(f)];
      c.PonDensidadVecina(f, v > 0 ? celda(v).DameDensidad() : 0.0f);
    }
  }
}

void Energy::ActualizaCoeficientes() {
  for (int i = 1; i <= numeroCeldas; ++i) celda(i).CalculaConveccion(largo, ancho, alto);
}

// Balance without air flow: wall convection and conduction between cells only, so it needs no face
// flows.
void Energy::EnsamblaConduccion() {
  cero();
  const float k = propiedades->conductividad;
  for (int i = 1; i <= numeroCeldas; ++i) {
    const Cell& c = celda(i);
    std::vector<float>& fila = matriz[size_t(i - 1)];
    for (int f = 0; f < 6; ++f) {
      const size_t q = size_t(f);
      const int v = c.DameVecinos()[q];
      const float a = c.DameAreas()[q];
      if (v < 0) {
        const float ha = c.DameCoeficientesConveccion()[q] * a;
        fila[size_t(i - 1)] += ha;
        rhs[size_t(i - 1)] += ha * c.DameTemperaturasCara()[q];
      } else if (v > 0 && c.DameDistancias()[q] > 0.0f) {
        const float g = k * a / c.DameDistancias()[q];
        fila[size_t(i - 1)] += g;
        // Only this cell's row is written; the neighbour's row receives its own term when the loop
        // reaches it.
        fila[size_t(v - 1)] = -g;
      }
    }
  }
}

void Energy::Ensambla() {
  cero();
  const float k = propiedades->conductividad, cp = propiedades->calorEspecifico;
  for (int i = 1; i <= numeroCeldas; ++i) {
    const Cell& c = celda(i);
    const size_t ii = size_t(i - 1);
    std::vector<float>& fila = matriz[ii];
    for (int f = 0; f < 6; ++f) {
      const size_t q = size_t(f);
      const int v = c.DameVecinos()[q];
      const float a = c.DameAreas()[q], m = c.DameCaudales()[q];
      if (v < 0) {
        const float ha = c.DameCoeficientesConveccion()[q] * a;
        fila[ii] += ha;
        rhs[ii] += ha * c.DameTemperaturasCara()[q];
        if (v == -7) {
          fila[ii] += m * cp;
          rhs[ii] += m * cp * 273.15f;
        }
      } else if (v > 0) {
        const float d = c.DameDistancias()[q];
        const float g = d > 0.0f ? k * a / d : 0.0f;
        fila[ii] += g;
        // A positive flow leaves the cell and carries its own temperature, hence the diagonal; a
        // negative one enters with the neighbour's temperature, hence the off-diagonal term.
        // Enthalpy is counted from 273.15 K, which puts the constant m * cp * 273.15 on the
        // right-hand side with the sign of m.
        if (m > 0) {
          fila[ii] += m * cp;
          fila[size_t(v - 1)] = -g;
          rhs[ii] += m * cp * 273.15f;
        } else if (m < 0) {
          fila[size_t(v - 1)] = -g + m * cp;
          rhs[ii] += m * cp * 273.15f;
        } else {
          fila[size_t(v - 1)] = -g;
        }
      }
    }
    const float s = c.DameCaudalFuente();
    if (s > 0) {
      fila[ii] += s * cp;
      rhs[ii] += s * cp * 273.15f;
    } else if (s < 0) {
      // Here s is negative, so the source brings heat in: with s = -0.01, cp = 1005 and a received
      // value of 293.15, the term is 0.01 * 1005 * 20 = 201.
      rhs[ii] += -s * cp * (c.DameValorRecibido() - 273.15f);
    }
  }
}

float Energy::TemperaturaMedia() {
  double suma = 0.0, volumen = 0.0;
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = celda(i);
    if (c.DameTipo() == Cell::kChorro) {
      float entrada = 0.0f, salida = 0.0f;
      c.DameValoresChorro(&entrada, &salida);
      // The mix is written back to the cell, so a second call would mix it again. With jet values
      // 290 and 294 and a cell at 300: 0.67 * 292 + 0.33 * 300 = 294.64.
      c.PonTemperatura(0.67f * (entrada + salida) / 2.0f + 0.33f * c.DameTemperatura());
    }
    suma += double(c.DameVolumen()) * c.DameTemperatura();
    volumen += c.DameVolumen();
  }
  return volumen > 0.0 ? float(suma / volumen) : 0.0f;
}

void Energy::Libera() {
  matriz.clear();
  filas.clear();
  rhs.clear();
}

}  // namespace motor
