#include "engine/VidrioSimple.h"
#include "engine/VidrioComplejo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/NumeroC.h"
#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/ValoresPorDefecto.h"
#include "tests/engine/TerminaMotor.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

constexpr double kPi = 3.14159265358979;

// A run whose January is the heating period.
struct Ejecucion {
  Global2 g;
  Ejecucion(const char* tipo = "OBJETO") {
    g.tipoEdificio = tipo;
    g.mesesCalefaccion[0] = 1;
    Global2::PonInstancia(&g);
  }
  ~Ejecucion() { Global2::PonInstancia(nullptr); }
};
constexpr int kHoraEnero = 10, kHoraJulio = 4500;

// One clear pane after Fresnel and Bouguer: refractive index n, extinction K (1/m),
// thickness d (m); transmittance and reflectance at incidence theta, unpolarised.
struct Fresnel {
  double n, K, d;
  void en(double theta, double* T, double* R) const {
    const double st = std::sin(theta) / n, ct = std::sqrt(1 - st * st), ci = std::cos(theta);
    const double rs = std::pow((ci - n * ct) / (ci + n * ct), 2);
    const double rp = std::pow((n * ci - ct) / (n * ci + ct), 2);
    const double tau = std::exp(-K * d / ct);
    *T = *R = 0;
    for (double r : {rs, rp}) {
      const double den = 1 - r * r * tau * tau;
      *T += 0.5 * (1 - r) * (1 - r) * tau / den;
      *R += 0.5 * (r + (1 - r) * (1 - r) * r * tau * tau / den);
    }
    if (theta >= kPi / 2 - 1e-9) *T = 0, *R = 1;
  }
  // Hemispherical value: 2 ∫ X(θ) cos θ sin θ dθ.
  double hemisferica(bool reflexion) const {
    double s = 0;
    const int N = 2000;
    for (int i = 0; i < N; ++i) {
      const double th = (i + 0.5) * (kPi / 2) / N;
      double T, R;
      en(th, &T, &R);
      s += (reflexion ? R : T) * std::cos(th) * std::sin(th) * (kPi / 2) / N;
    }
    return 2 * s;
  }
};

std::string listaGrid(const Fresnel& f, int que) {  // 0 T, 1 A
  std::string s = "( ";
  for (int j = 0; j < 10; ++j) {
    double T, R;
    f.en(j * 10 * kPi / 180, &T, &R);
    s += numeroc::formato("%.7f, ", que == 0 ? T : 1 - T - R);
  }
  double th = f.hemisferica(false), rh = f.hemisferica(true);
  s += numeroc::formato("%.7f )", que == 0 ? th : 1 - th - rh);
  return s;
}

std::string cabecera(const std::string& codigo) {
  std::string l = "$LIBRARY-ENTRY";
  l.resize(15, ' ');
  l += codigo;
  l.resize(47, ' ');
  l += "GLASS-TYPE-CODE";
  l.resize(63, ' ');
  return l + "VIDRIO\r\n";
}

// A library folder with BDLLIB.DAT holding the given entries.
struct Biblioteca {
  explicit Biblioteca(const std::string& entradas) {
    fs::path d = fs::path(SUITE_TEST_WORK) / "Vidrio";
    fs::remove_all(d);
    fs::create_directories(d / "lib");
    std::ofstream(d / "config.ini", std::ios::binary) << "$ directorios\r\nLIB = \"lib\\\"\r\n";
    std::ofstream(d / "lib" / "BDLLIB.DAT", std::ios::binary) << entradas;
    LiberaDirectorios();
    PonDirectorioPrograma(d.string() + "/");
  }
  ~Biblioteca() {
    LiberaDirectorios();
    PonDirectorioPrograma("");
  }
};

const Fresnel kClaro{1.526, 20.0, 0.006};

std::string entradaUnaHoja() {
  return cabecera("100") + "   NLAYER = 1\r\n   ABS-1 = " + listaGrid(kClaro, 1) + "\r\n   TSOL = " +
         listaGrid(kClaro, 0) + "\r\n" + numeroc::formato("   RBSOL-HEMI = %.7f\r\n", kClaro.hemisferica(true)) +
         "   PANES-THICK = ( 6 )\r\n   PANES-COND = ( 1.0 )\r\n   PANES-TIR = ( 0 )\r\n"
         "   PANES-EMIS-F = ( 0.84 )\r\n   PANES-EMIS-B = ( 0.84 )\r\n"
         "   FILMS-COND = ( 20, 4.6, 8.6 )\r\n   U-CENTER = 5.7\r\n   ..\r\n";
}

std::string entradaDoble() {
  return cabecera("200") + "   NLAYER = 2\r\n   ABS-1 = " + listaGrid(kClaro, 1) + "\r\n   ABS-2 = " +
         listaGrid(kClaro, 1) + "\r\n   TSOL = " + listaGrid(kClaro, 0) +
         "\r\n   RBSOL-HEMI = 0.12\r\n"
         "   PANES-THICK = ( 4, 6 )\r\n   PANES-COND = ( 1.0, 0.9 )\r\n   PANES-TIR = ( 0, 0 )\r\n"
         "   PANES-EMIS-F = ( 0.84, 0.10 )\r\n   PANES-EMIS-B = ( 0.84, 0.84 )\r\n"
         "   FILMS-COND = ( 20, 4.6, 8.6 )\r\n   U-CENTER = 1.8\r\n   ..\r\n";
}

}  // namespace

TEST(VidrioSimple, TablasSegunCoeficienteDeSombra) {
  Ejecucion run;
  VidrioSimple claro(0.99f, 0.99f, 5.7f, kPi / 2, -1, -1);  // g = 0.8514
  VidrioSimple otro(0.98f, 0.98f, 5.7f, kPi / 2, -1, -1);   // g = 0.8428
  EXPECT_FLOAT_EQ(claro.tauNormal, 0.8342f);
  EXPECT_FLOAT_EQ(claro.tablaAbs[8], 0.459f);
  EXPECT_FLOAT_EQ(otro.tauNormal, 0.79980004f);
  EXPECT_FLOAT_EQ(otro.tablaAbs[8], 1.65f);
  VidrioSimple cero(0.0f, 0.0f, 5.7f, kPi / 2, -1, -1);
  EXPECT_FLOAT_EQ(cero.tauNormal, 0.79980004f) << "sc 0 takes the second tables";
  EXPECT_FLOAT_EQ(cero.DameCoeficienteSombra(), 0.001f);
  EXPECT_FLOAT_EQ(cero.DameCoeficienteSombraVerano(), 0.001f);
}

TEST(VidrioSimple, PeliculaInteriorYUSegunInclinacion) {
  Ejecucion run;
  const ValoresPorDefecto& d = entorno::defectos();
  struct Caso {
    double radianes;
    bool vertical;
  } casos[] = {{kPi / 2, true}, {3 * kPi / 2, true}, {0.0, false}, {kPi, false},
               {1.0471976, true}, {2.6179938, false}};
  for (const Caso& c : casos) {
    VidrioSimple v(0.8f, 0.8f, 3.3f, static_cast<float>(c.radianes), -1, -1);
    const float esperado = c.vertical ? d.hcInt + d.hrInt : d.hcIntHor + d.hrIntHor;
    EXPECT_FLOAT_EQ(v.hInterior, esperado) << c.radianes;
    // DameU always closes with the vertical inside film.
    const float u = v.DameU();
    if (c.vertical) EXPECT_NEAR(u, 3.3f, 1e-5) << c.radianes;
    else EXPECT_NEAR(1 / u, 1 / 3.3 - 1 / esperado + 1 / (d.hcInt + d.hrInt), 1e-5);
  }
  // Films of the construction: a FUNCTION value reaches the outside film.
  VidrioSimple f(0.8f, 0.8f, 3.3f, kPi / 2, 10.0f, 3.0f);
  EXPECT_FLOAT_EQ(f.hce, 10.0f);
  EXPECT_FLOAT_EQ(f.hre, 3.0f);
  EXPECT_NEAR(f.DameU(), 3.3f, 1e-5);
}

TEST(VidrioSimple, UDemasiadoAltoTerminaLaEjecucion) {
  Ejecucion run;
  EXPECT_TERMINA(VidrioSimple(0.8f, 0.8f, 10.0f, kPi / 2, -1, -1), 3,
                 "Error en Vidrio Simple, U demasiado alto");
  EXPECT_TERMINA(VidrioSimple(0.8f, 0.8f, 0.0f, kPi / 2, -1, -1), 3, "GLASS-CONDUCTANCE");
}

TEST(VidrioSimple, OpticaHoraria) {
  Ejecucion run;
  VidrioSimple v(1.0f, 0.6f, 5.7f, kPi / 2, -1, -1);
  const float c[4] = {0.9f, 0.8f, 1.1f, 1.2f};
  v.PonMultiplicadores(c);
  float fU, a, t1, t2, tB, tD;
  v.CalculaHora(kHoraEnero, 0.0f, 500, 100, 10, &fU, &a, &t1, &t2, &tB, &tD);
  EXPECT_FLOAT_EQ(v.DameTransmitanciaDirecta(), 0.8342f);
  EXPECT_NEAR(tB, 500 * 0.8342 * 1.0 * 0.9, 1e-3);
  EXPECT_NEAR(tD, 100 * 0.7457748 * 0.9, 1e-3);
  EXPECT_NEAR(t2, 10 * 0.7457748 * 0.9, 1e-4);
  EXPECT_EQ(t1, 0.0f);
  EXPECT_NEAR(a, (500 * 0.0946 + 100 * 0.0845724 + 10 * 0.0845724) * 0.9, 1e-3);
  EXPECT_FLOAT_EQ(fU, 1.1f);
  EXPECT_FLOAT_EQ(v.DameAbsortanciaNormal(), 0.0946f);
  // Summer: the summer coefficient and the second pair of multipliers.
  v.CalculaHora(kHoraJulio, 0.0f, 500, 0, 0, &fU, &a, &t1, &t2, &tB, &tD);
  EXPECT_NEAR(tB, 500 * 0.8342 * 0.6 * 0.8, 1e-3);
  EXPECT_FLOAT_EQ(fU, 1.2f);
  EXPECT_FLOAT_EQ(v.DameCoeficienteSombra(), 0.6f);
  // Grazing and beyond: no beam passes or is absorbed.
  for (float ang : {90.0f, 120.0f}) {
    v.CalculaHora(kHoraEnero, ang, 500, 0, 0, &fU, &a, &t1, &t2, &tB, &tD);
    EXPECT_NEAR(tB, 0.0f, 1e-3) << ang;
    EXPECT_NEAR(a, 0.0f, 1e-3) << ang;
  }
  // 60 degrees: cosine 0.5 is a grid point.
  v.CalculaHora(kHoraEnero, 60.0f, 1, 0, 0, &fU, &a, &t1, &t2, &tB, &tD);
  EXPECT_NEAR(v.DameTransmitanciaDirecta(), 0.894 * 0.8342, 1e-4);
}

TEST(VidrioSimple, ReferenciaIgnoraCoeff) {
  Ejecucion run("REFERENCIA");
  VidrioSimple v(0.7f, 0.7f, 5.7f, kPi / 2, -1, -1);
  const float c[4] = {0.5f, 0.5f, 2.0f, 2.0f};
  v.PonMultiplicadores(c);
  float fU, a, t1, t2, tB, tD;
  v.CalculaHora(kHoraEnero, 0.0f, 100, 0, 0, &fU, &a, &t1, &t2, &tB, &tD);
  EXPECT_FLOAT_EQ(fU, 1.0f);
  EXPECT_NEAR(tB, 100 * 0.79980004 * 0.7, 1e-3);
}

TEST(VidrioSimple, TemperaturasDeUnaCapa) {
  Ejecucion run;
  VidrioSimple v(1.0f, 1.0f, 5.7f, kPi / 2, -1, -1);
  v.PonCoeficientesPelicula(20, 4.63f, 2, 5.7f);
  float tso, tsi;
  v.CalculaTemperaturasSuperficie(0, 0, 0, 0, 0, 0, 20, 20, &tso, &tsi);
  // Without sun, one flux crosses outside film, glass and inside film.
  const double q = 7.7 * (20 - tsi);
  EXPECT_NEAR(q, 24.63 * tso, 1e-3);
  EXPECT_NEAR(q, (tsi - tso) / v.resistenciaVidrio, 1e-2);
  EXPECT_NEAR(q, 20 / (1 / 24.63 + v.resistenciaVidrio + 1 / 7.7), 1e-3);
}

TEST(Vidrio, AjusteDelModeloAngular) {
  for (auto [p, q] : {std::pair{0.3f, -0.8f}, {-1.2f, 0.4f}, {0.0f, 0.0f}}) {
    float y[Vidrio::kPuntos];
    for (int j = 0; j < Vidrio::kPuntos; ++j) {
      const float c = Vidrio::kCosenos[j];
      const float u = 1 - c;
      y[j] = c * (u * u * ((2 + c) * q + p) + (2 - c));  // without the cap
    }
    float pp, qq;
    Vidrio::AjustaModeloAngular(y, &pp, &qq);
    EXPECT_NEAR(pp, p, 1e-4);
    EXPECT_NEAR(qq, q, 1e-4);
  }
  EXPECT_FLOAT_EQ(Vidrio::ModeloAngular(1, 0.3f, -0.8f), 1.0f);
  EXPECT_FLOAT_EQ(Vidrio::ModeloAngular(0, 0.3f, -0.8f), 0.0f);
  EXPECT_FLOAT_EQ(Vidrio::ModeloAngular(0.5f, 5, 5), 1.0f) << "capped at 1";
}

// A clear pane from the library reproduces Fresnel's optics: exactly at normal
// incidence, within the angular model's fit at oblique incidence.
TEST(VidrioComplejo, HojaClaraComoFresnel) {
  Ejecucion run;
  Biblioteca bib(entradaUnaHoja());
  VidrioComplejo v("BDLLIB.DAT", "GLASS-TYPE-CODE", "100");
  ASSERT_EQ(v.numCapas, 1);
  double T0, R0;
  kClaro.en(0, &T0, &R0);
  // Normal incidence, closed form: r = ((n-1)/(n+1))², τa = exp(-K d).
  const double r = std::pow(0.526 / 2.526, 2), ta = std::exp(-20 * 0.006);
  EXPECT_NEAR(T0, (1 - r) * (1 - r) * ta / (1 - r * r * ta * ta), 1e-12);
  float fU, a, t1, t2, tB, tD;
  v.CalculaHora(0, 0.0f, 1, 0, 0, &fU, &a, &t1, &t2, &tB, &tD);
  EXPECT_NEAR(tB, T0, 1e-5);
  EXPECT_NEAR(a, 1 - T0 - R0, 1e-5);
  EXPECT_NEAR(v.DameAbsortanciaNormal(), 1 - T0 - R0, 1e-6) << "evaluated at normal incidence";
  EXPECT_NEAR(v.absInterior, 1 - kClaro.hemisferica(false) - kClaro.hemisferica(true), 1e-5);
  // Oblique incidence (within the fit of the two-coefficient model): Fresnel's s and p reflectances and the longer path in the
  // glass. The modifier is capped at 1, so an absorptance that grows with the angle
  // (as a clear pane's does) stays at its normal value.
  struct {
    double grados, tolerancia;
  } casos[] = {{30, 0.006}, {45, 0.007}, {60, 0.01}, {70, 0.015}};
  for (auto [grados, tol] : casos) {
    double T, R;
    kClaro.en(grados * kPi / 180, &T, &R);
    v.CalculaHora(0, static_cast<float>(grados), 1, 0, 0, &fU, &a, &t1, &t2, &tB, &tD);
    EXPECT_NEAR(tB, T, tol) << grados;
    EXPECT_NEAR(a, std::min(1 - T - R, 1 - T0 - R0), 1e-3) << grados;
  }
  v.CalculaHora(0, 90.0f, 1, 0, 0, &fU, &a, &t1, &t2, &tB, &tD);
  EXPECT_NEAR(tB, 0, 1e-6);
  EXPECT_FLOAT_EQ(v.DameU(), 5.7f);
}

// One pane: a 2 x 2 system whose solution is the series of outside film, glass and
// inside film, each film with its long-wave exchange linearised at the mean temperature.
TEST(VidrioComplejo, UnaHojaSistemaDeDos) {
  Ejecucion run;
  Biblioteca bib(entradaUnaHoja());
  VidrioComplejo v("BDLLIB.DAT", "GLASS-TYPE-CODE", "100");
  float tso, tsi;
  v.CalculaTemperaturasSuperficie(0, 0, 0, 0, 0, 0, 20, 20, &tso, &tsi);
  const double tm = (273.15 + 293.15) / 2, k4 = 4 * 5.67e-8 * tm * tm * tm;
  const double ho = 20 + 0.84 * k4, hi = 3.6 + 0.84 * k4, rv = 0.006 / 1.0;
  const double U = 1 / (1 / ho + rv + 1 / hi);
  EXPECT_NEAR(ho * tso, U * 20, 2e-3);
  EXPECT_NEAR(hi * (20 - tsi), U * 20, 2e-3);
}

// Two panes: the centre-of-glass U from the films, the pane conductances and the gap
// (2.5 W/m²K of convection plus the parallel-plate long-wave exchange).
TEST(VidrioComplejo, UDeDobleAcristalamiento) {
  Ejecucion run;
  Biblioteca bib(entradaDoble());
  VidrioComplejo v("BDLLIB.DAT", "GLASS-TYPE-CODE", "200");
  ASSERT_EQ(v.hSup.size(), 4u);
  EXPECT_FLOAT_EQ(v.hSup[0], 20);
  EXPECT_FLOAT_EQ(v.hSup[3], 3.6f);
  EXPECT_FLOAT_EQ(v.hri, 5);
  float tso, tsi;
  v.CalculaTemperaturasSuperficie(0, 0, 0, 0, 0, 0, 20, 20, &tso, &tsi);
  const double tm = (273.15 + 293.15) / 2, k4 = 4 * 5.67e-8 * tm * tm * tm;
  const double ho = 20 + 0.84 * k4, hi = 3.6 + 0.84 * k4;
  // A low-emissivity coating on surface 2, inside the gap.
  const double hGap = 2.5 + k4 / (1 / 0.84 + 1 / 0.10 - 1);
  const double U = 1 / (1 / ho + 0.004 / 1.0 + 1 / hGap + 0.006 / 0.9 + 1 / hi);
  const double q = hi * (20 - tsi);
  EXPECT_NEAR(q / 20, U, 1e-4 * U);
  EXPECT_NEAR(ho * tso, q, 1e-3);
  // Surfaces 1 and 2 face each other across the gap.
  const double t1 = v.temperaturas[1] - 273.15, t2 = v.temperaturas[2] - 273.15;
  EXPECT_NEAR(hGap * (t2 - t1), q, 1e-3);
  // Sun absorbed in the panes warms them.
  float tso2, tsi2;
  v.CalculaTemperaturasSuperficie(0, 600, 0, 0, 0, 0, 20, 20, &tso2, &tsi2);
  EXPECT_GT(tso2, tso);
  EXPECT_GT(tsi2, tsi);
}

TEST(VidrioComplejo, ClaveQueFaltaTerminaLaEjecucion) {
  Ejecucion run;
  std::string e = entradaUnaHoja();
  e.replace(e.find("U-CENTER"), 8, "X-CENTER");
  Biblioteca bib(e);
  EXPECT_TERMINA(VidrioComplejo("BDLLIB.DAT", "GLASS-TYPE-CODE", "100"), 3, "falta U-CENTER");
  EXPECT_TERMINA(VidrioComplejo("BDLLIB.DAT", "GLASS-TYPE-CODE", "999"), 3, "");
}
