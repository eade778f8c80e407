/*
 * Loads a multi-pane glazing from a library entry, then computes its hourly optics and its surface
 * temperatures. Loading reduces each angular table to a normal value, a diffuse value and two
 * curve coefficients, and sizes the work matrices. CalculaHora needs only those optics, while
 * ResuelveCapas also builds and solves a linear heat balance with one unknown per surface. The
 * matrices are members reused by each solve, so two solves on one object must not overlap.
 */
#include "engine/VidrioComplejo.h"

#include <cmath>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/EntornoMotor.h"
#include "engine/LeerBDL.h"

namespace motor {

namespace {

// The run's object, or a private one when the glazing is used outside a run.
Global2& global() {
  if (Global2* g = Global2::DameInstancia()) return *g;
  static Global2 respaldo;
  return respaldo;
}

Global2::Matriz cuadrada(int m) { return Global2::Matriz(m, std::vector<float>(m, 0.0f)); }

Global2::Matriz producto(const Global2::Matriz& a, const Global2::Matriz& b) {
  Global2::Matriz c;
  global().MultiplicarMatrices(a, b, c);
  return c;
}

}  // namespace

VidrioComplejo::VidrioComplejo(const std::string& fichero, const std::string& tipo,
                               const std::string& codigo) {
  LeeBiblioteca(fichero, tipo, codigo);
}

VidrioComplejo::~VidrioComplejo() = default;

void VidrioComplejo::LeeBiblioteca(const std::string& fichero, const std::string& tipo,
                                   const std::string& codigo) {
  LeerBDL e(fichero, tipo, "*", codigo);
  // Every key of the entry is needed: a missing one would leave the glazing undefined.
  auto falta = [&](bool presente, const std::string& clave) {
    entorno::comprobar(presente, texto1252::desdeUtf8("Vidrio " + codigo + " de " + fichero +
                                                      " mal definido, falta " + clave));
  };
  falta(e.LeeEntero("NLAYER", numCapas) == 0, "NLAYER");
  // At least one pane is needed: with 0, indexes such as hSup[m - 1] and pAbs[0] would fall
  // outside their vectors.
  entorno::comprobar(numCapas >= 1 && numCapas <= 9,
                     "Vidrio " + codigo + " de " + fichero + " mal definido, NLAYER fuera de rango");
  const int n = numCapas, m = 2 * n;
  std::vector<float> v;
  pAbs.assign(n, 0.0f);
  qAbs.assign(n, 0.0f);
  absNormal.assign(n, 0.0f);
  absDifusa.assign(n, 0.0f);
  // A table has 11 values: 0 to 9 follow the cosine grid from normal to grazing incidence and 10
  // is the diffuse value.
  auto ajusta = [&](const std::vector<float>& y, float* normal, float* difusa, float* p, float* q) {
    *normal = y[0];
    *difusa = y[10];
    float rel[kPuntos];
    // The fit wants values relative to normal incidence: 0.05 against a normal 0.10 enters as 0.5.
    // A normal value of 0 gives zeros instead of a division by zero, and the property stays 0
    // because the curve is later multiplied by it.
    for (int j = 0; j < kPuntos; ++j) rel[j] = y[0] != 0.0f ? y[j] / y[0] : 0.0f;
    AjustaModeloAngular(rel, p, q);
  };
  for (int k = 0; k < n; ++k) {
    const std::string clave = numeroc::formato("ABS-%1.1d", k + 1);
    falta(e.LeeValoresSchedule(clave, 11, v) == 0, clave);
    ajusta(v, &absNormal[k], &absDifusa[k], &pAbs[k], &qAbs[k]);
  }
  falta(e.LeeValoresSchedule("TSOL", 11, v) == 0, "TSOL");
  ajusta(v, &tauNormal, &tauDifusa, &pTau, &qTau);
  falta(e.LeeReal("RBSOL-HEMI", refDifusaPosterior) == 0, "RBSOL-HEMI");
  // What the room side neither transmits nor reflects is absorbed: 0.60 and 0.15 leave 0.25.
  absInterior = 1.0f - tauDifusa - refDifusaPosterior;
  auto lista = [&](const char* clave, std::vector<float>& destino) {
    falta(e.LeeValoresSchedule(clave, n, destino) == 0, clave);
    destino.resize(n);
  };
  lista("PANES-THICK", espesor);
  // Millimetres to metres, so that conductivity over thickness comes out in W/m²K.
  for (float& x : espesor) x *= 0.001f;
  lista("PANES-COND", conductividad);
  lista("PANES-TIR", tauLarga);
  std::vector<float> emiF, emiB;
  lista("PANES-EMIS-F", emiF);
  lista("PANES-EMIS-B", emiB);
  emisividad.assign(m, 0.0f);
  for (int k = 0; k < n; ++k) {
    emisividad[2 * k] = emiF[k];
    emisividad[2 * k + 1] = emiB[k];
    entorno::comprobar(espesor[k] > 0.0f && conductividad[k] > 0.0f,
                       "Vidrio " + codigo + " de " + fichero +
                           " mal definido, PANES-THICK y PANES-COND deben ser positivos");
  }
  std::vector<float> f;
  falta(e.LeeValoresSchedule("FILMS-COND", 3, f) == 0, "FILMS-COND");
  hce = f[0];
  hre = f[1];
  // The entry gives one combined inner film; a fixed radiative share of 5 is taken out, so 8.3
  // leaves 3.3 convective.
  hci = f[2] - 5.0f;
  hri = 5.0f;
  // Surfaces facing a gap keep 5; only the two end surfaces take the film values, here and in
  // PonCoeficientesPelicula.
  hSup.assign(m, 5.0f);
  hSup[0] = f[0];
  hSup[m - 1] = f[2] - 5.0f;
  falta(e.LeeReal("U-CENTER", uCentro) == 0, "U-CENTER");

  // The zeros matter beyond the sizing: ResuelveCapas writes only the diagonals of E, T and P and
  // the coupled pairs of F and G, and relies on the other cells staying 0.
  E = T = P = F = G = A = K = C = H = cuadrada(m);
  M.assign(m, std::vector<double>(m, 0.0));
  b.assign(m, 0.0f);
  L.assign(m, 0.0f);
  d.assign(m, 0.0f);
  fuentes.assign(m, 0.0f);
  r.assign(m, 0.0);
  temperaturas.assign(m, 0.0);
}

// The entry's angular model at normal incidence (the first pane).
float VidrioComplejo::DameAbsortanciaNormal() {
  return ModeloAngular(1.0f, pAbs[0], qAbs[0]) * absNormal[0];
}

// The solve reads only the convective films, through hSup. Its radiative exchange comes from the
// emissivities, so hre and hri are stored without altering the temperatures.
void VidrioComplejo::PonCoeficientesPelicula(float hcE, float hrE, float hcI, float hrI) {
  hce = hcE;
  hre = hrE;
  hci = hcI;
  hri = hrI;
  hSup[0] = hcE;
  hSup[hSup.size() - 1] = hcI;
}

void VidrioComplejo::CalculaHora(int, float angulo, float Ib, float Id, float Ig, float* fU,
                                 float* a, float* t1, float* t2, float* tB, float* tD) {
  // The floor at 0 keeps a sun behind the glazing plane from giving negative fluxes.
  const float c = std::max(std::cos(angulo * 3.1415926f / 180.0f), 0.0f);
  tauDirecta = ModeloAngular(c, pTau, qTau) * tauNormal;
  float alfa = 0.0f, alfaDifusa = 0.0f;
  for (int k = 0; k < numCapas; ++k) {
    // Absorption is added over the panes into one flux; the split by pane is made only in
    // ResuelveCapas.
    alfa += ModeloAngular(c, pAbs[k], qAbs[k]) * absNormal[k];
    alfaDifusa += absDifusa[k];
  }
  *tB = Ib * tauDirecta;
  *tD = Id * tauDifusa;
  *t1 = 0.0f;
  *t2 = Ig * tauDifusa;
  *a = Ib * alfa + Id * alfaDifusa + Ig * absInterior;
  *fU = 1.0f;
}

void VidrioComplejo::CalculaHoraSuperficies(int hora, float angulo, float Ib, float Id, float Ig,
                                            float Tao, float Tro, float Tai, float Tri,
                                            float* fU, float* a, float* t1, float* t2,
                                            float* tB, float* tD, float* Tso, float* Tsi) {
  CalculaHora(hora, angulo, Ib, Id, Ig, fU, a, t1, t2, tB, tD);
  ResuelveCapas(angulo, Ib, Id, Tao, Tro, Ig, Tai, Tri, Tso, Tsi);
}

void VidrioComplejo::CalculaTemperaturasSuperficie(float angulo, float Ib, float Id, float Tao,
                                                   float Tro, float Ii, float Tai, float Tri,
                                                   float* Tso, float* Tsi) {
  ResuelveCapas(angulo, Ib, Id, Tao, Tro, Ii, Tai, Tri, Tso, Tsi);
}

// Solves M * temperature = r in kelvin, where each row is the heat balance of one surface:
// conduction, convection, linearised long-wave exchange and absorbed sun.
void VidrioComplejo::ResuelveCapas(float angulo, float Ib, float Id, float Tao, float Tro,
                                   float Ii, float Tai, float Tri, float* Tso, float* Tsi) {
  const int n = numCapas, m = 2 * n;
  Global2& g = global();
  const float c = std::cos(angulo * 3.1415926f / 180.0f);
  tauDirecta = ModeloAngular(c, pTau, qTau) * tauNormal;
  for (int k = 0; k < n; ++k) {
    const float alfa = ModeloAngular(c, pAbs[k], qAbs[k]) * absNormal[k];
    // Each pane's absorbed sun is shared equally by its two surfaces: 500 * 0.1 beam plus 100 *
    // 0.12 diffuse is 62, so 31 each.
    fuentes[2 * k] = fuentes[2 * k + 1] = 0.5f * (Ib * alfa + Id * absDifusa[k]);
  }
  // Radiation from the room is absorbed wholly in the innermost pane. This must follow the loop
  // above, which assigns rather than adds.
  fuentes[m - 2] += 0.5f * Ii * absInterior;
  fuentes[m - 1] += 0.5f * Ii * absInterior;

  // Long-wave exchange: facing surfaces across each gap (F), the two surfaces of a pane (G).
  for (int s = 0; s < m; ++s) {
    const int k = s / 2;
    E[s][s] = emisividad[s];
    T[s][s] = tauLarga[k];
    P[s][s] = 1.0f - emisividad[s] - tauLarga[k];
  }
  for (int k = 0; k + 1 < n; ++k) F[2 * k + 1][2 * k + 2] = F[2 * k + 2][2 * k + 1] = 1.0f;
  for (int k = 0; k < n; ++k) G[2 * k][2 * k + 1] = G[2 * k + 1][2 * k] = 1.0f;
  const Global2::Matriz FP = producto(F, P), FTG = producto(producto(F, T), G);
  // I - FP - FTG accounts for repeated reflection across gaps and transmission through panes. Its
  // inverse turns the radiation first reaching the surfaces into the total reaching them, and the
  // products below need A already inverted.
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j) A[i][j] = (i == j ? 1.0f : 0.0f) - FP[i][j] - FTG[i][j];
  g.InvertirMatriz(A);

  // Fourth-power emission is linearised about the mean of the two air temperatures, which lets one
  // linear solve suffice. With 10 and 20 °C, tm is 288.15 K and k4 about 5.43 W/m²K.
  const double tm = ((Tao + 273.15) + (Tai + 273.15)) / 2.0;
  const float k4 = static_cast<float>(4.0 * g.constanteStefanBoltzmann * tm * tm * tm);
  const Global2::Matriz EA = producto(E, A);
  const Global2::Matriz EAFE = producto(producto(EA, F), E);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j) K[i][j] = k4 * (E[i][j] - EAFE[i][j]);
  std::fill(b.begin(), b.end(), 0.0f);
  // Only the two end surfaces see the surroundings. The terms are negative because L is added to
  // the right-hand side, where known gains carry a minus sign.
  b[0] = -k4 * (Tro + 273.15f);
  b[m - 1] = -k4 * (Tri + 273.15f);
  g.MultiplicarMatrizVector(EA, b, L);

  for (auto* mat : {&C, &H})
    for (auto& fila : *mat) std::fill(fila.begin(), fila.end(), 0.0f);
  for (int k = 0; k < n; ++k) {
    const float ck = conductividad[k] / espesor[k];
    C[2 * k][2 * k] = C[2 * k + 1][2 * k + 1] = -ck;
    C[2 * k][2 * k + 1] = C[2 * k + 1][2 * k] = ck;
  }
  H[0][0] = -hSup[0];
  H[m - 1][m - 1] = -hSup[m - 1];
  for (int k = 0; k + 1 < n; ++k) {
    const int a = 2 * k + 1, bb = 2 * k + 2;
    // The coefficients of the two facing surfaces act in series: 5 and 5 give 2.5. A single pane
    // has no gap and skips this loop.
    const float gap = hSup[a] * hSup[bb] / (hSup[a] + hSup[bb]);
    H[a][a] = H[bb][bb] = -gap;
    H[a][bb] = H[bb][a] = gap;
  }
  std::fill(d.begin(), d.end(), 0.0f);
  d[0] = hSup[0] * (Tao + 273.15f);
  d[m - 1] = hSup[m - 1] * (Tai + 273.15f);

  for (int i = 0; i < m; ++i) {
    // M must be rebuilt on each call, since the inversion below leaves the inverse in its place.
    for (int j = 0; j < m; ++j) M[i][j] = double(C[i][j]) + H[i][j] - K[i][j];
    r[i] = -double(fuentes[i]) - d[i] + L[i];
  }
  g.InvertirMatrizDoble(M);
  for (int i = 0; i < m; ++i) {
    double s = 0.0;
    for (int j = 0; j < m; ++j) s += M[i][j] * r[j];
    temperaturas[i] = s;
  }
  *Tso = static_cast<float>(temperaturas[0] - 273.15);
  *Tsi = static_cast<float>(temperaturas[m - 1] - 273.15);
}

}  // namespace motor
