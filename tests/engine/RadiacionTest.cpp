#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/Directorios.h"
#include "engine/PropRadVariables.h"
#include "engine/Radiacion.h"
#include "engine/Recinto.h"
#include "engine/possol.h"
#include "SuperficiesPrueba.h"

using namespace motor;
using pruebas::superficie;

namespace {

// A library folder with an even angular distribution (angle = 90 p) for the
// transparent surfaces.
class Biblioteca {
 public:
  Biblioteca() {
    const auto dir = std::filesystem::path(SUITE_TEST_WORK) / "radiacion";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "lineal.dis", std::ios::binary) << "2\r\n0 0\r\n90 1\r\n";
    LiberaDirectorios();
    PonDirectorioPrograma(dir.string() + "/");
  }
  ~Biblioteca() {
    LiberaDirectorios();
    PonDirectorioPrograma("");
  }
};

// A 4 × 4 × 3 m room seen from inside (normals into the room), with a 2 × 1 m window
// (x 1..3, z 1..2) in the south wall y = 0, listed first so that it is met before the
// wall at the same distance.
struct Sala {
  explicit Sala(float tauVentana = 1.0f, float rho = 0.0f, int puntosSuelo = 400) {
    ventana = superficie({{3, 0, 1}, {1, 0, 1}, {1, 0, 2}, {3, 0, 2}});
    suelo = superficie({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    techo = superficie({{0, 0, 3}, {0, 4, 3}, {4, 4, 3}, {4, 0, 3}});
    sur = superficie({{4, 0, 0}, {0, 0, 0}, {0, 0, 3}, {4, 0, 3}});
    norte = superficie({{0, 4, 0}, {4, 4, 0}, {4, 4, 3}, {0, 4, 3}});
    oeste = superficie({{0, 0, 0}, {0, 4, 0}, {0, 4, 3}, {0, 0, 3}});
    este = superficie({{4, 4, 0}, {4, 0, 0}, {4, 0, 3}, {4, 4, 3}});
    props.push_back(std::make_unique<PropRadVariables>(4, "lineal.dis", "lineal.dis", tauVentana, 0.0f, ventana.get()));
    props.push_back(std::make_unique<PropRadVariables>(puntosSuelo, "", "lineal.dis", 0.0f, rho, suelo.get()));
    for (PoliArea* p : {techo.get(), sur.get(), norte.get(), oeste.get(), este.get()})
      props.push_back(std::make_unique<PropRadVariables>(1, "", "lineal.dis", 0.0f, rho, p));
    recinto = std::make_unique<Recinto>(7);
    int k = 0;
    for (PoliArea* p : {ventana.get(), suelo.get(), techo.get(), sur.get(), norte.get(), oeste.get(), este.get()})
      recinto->PonSuperficie(k++, p);
  }
  Biblioteca biblioteca;
  std::unique_ptr<PoliArea> ventana, suelo, techo, sur, norte, oeste, este;
  std::vector<std::unique_ptr<PropRadVariables>> props;
  std::unique_ptr<Recinto> recinto;
};

std::unique_ptr<Radiacion> trazador(float latitud = 40.0f) {
  int n = 49;
  auto r = std::make_unique<Radiacion>(13, 5, 7, &n, latitud);
  r->direccionesA = Radiacion::DireccionesDifusas(13);
  r->direccionesB = Radiacion::DireccionesDifusas(5);
  return r;
}

// Share of the floor's grid points (20 × 20 cell centres) from which direction d leaves
// through the window, by trigonometry: the line reaches y = 0 at x, z inside the window.
float porVentana(const Punto& d) {
  if (!(d.y < 0.0f)) return 0.0f;
  int dentro = 0;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) {
      const float px = (2 * j + 1) / 40.0f * 4, py = (2 * i + 1) / 40.0f * 4;
      const float t = -py / d.y;
      const float x = px + d.x * t, z = d.z * t;
      dentro += x >= 1 && x <= 3 && z >= 1 && z <= 2;
    }
  return dentro / 400.0f;
}

Punto local(const std::array<float, 2>& dir) {
  const double a = dir[0] * M_PI / 180, z = dir[1] * M_PI / 180;
  return {float(std::cos(a) * std::cos(z)), float(std::cos(a) * std::sin(z)), float(std::sin(a))};
}

}  // namespace

TEST(Radiacion, DiasYPosicionesDelSol) {
  int n = 50;
  Radiacion r(13, 5, 7, &n, 40.0f);
  EXPECT_EQ(n, 49);
  EXPECT_EQ(r.nSol, 49);
  EXPECT_EQ(r.nHoras, 7);
  // 21 June (day 171, position 1) down to 21 December (day 354, position 0), the same
  // days at any latitude outside the tropics.
  EXPECT_EQ(r.diaRepresentativo.front(), 354);
  EXPECT_EQ(r.diaRepresentativo.back(), 171);
  EXPECT_FLOAT_EQ(r.posicionNormalizada.front(), 0.0f);
  EXPECT_FLOAT_EQ(r.posicionNormalizada.back(), 1.0f);
  for (int k = 1; k < 7; ++k) {
    EXPECT_LT(r.diaRepresentativo[k], r.diaRepresentativo[k - 1]);
    EXPECT_NEAR(r.posicionNormalizada[k], k / 6.0f, 0.02f) << k;
  }
  int m = 49;
  Radiacion otra(13, 5, 7, &m, 55.0f);
  EXPECT_EQ(otra.diaRepresentativo, r.diaRepresentativo);

  // Sun samples: unit vectors above the horizon; the middle one of each day is solar
  // noon, due south.
  for (const Punto& s : r.sol) {
    EXPECT_NEAR(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f, 1e-5);
    EXPECT_GT(s.z, 0.0f);
  }
  const Punto mediodia = r.sol[6 * 7 + 3];
  EXPECT_NEAR(mediodia.x, 0.0f, 1e-4);
  EXPECT_LT(mediodia.y, 0.0f);
  EXPECT_NEAR(std::asin(mediodia.z) * 180 / M_PI, 90 - 40 + 23.45, 0.3);
  // Morning samples in the east.
  EXPECT_GT(r.sol[6 * 7].x, 0.0f);

  struct Fecha {
    int j, mes, dia;
  };
  for (Fecha f : {Fecha{0, 1, 1}, Fecha{30, 1, 31}, Fecha{31, 2, 1}, Fecha{171, 6, 21}, Fecha{354, 12, 21},
                  Fecha{364, 12, 31}}) {
    int mes = 0, dia = 0;
    Radiacion::DiaAFecha(f.j, &mes, &dia);
    EXPECT_EQ(mes, f.mes) << f.j;
    EXPECT_EQ(dia, f.dia) << f.j;
  }
}

TEST(Radiacion, HazPorLaVentanaSobreElSuelo) {
  Sala sala(1.0f, 0.0f);
  auto r = trazador();
  r->TrazaSuperficie(sala.suelo.get(), sala.recinto.get(), nullptr, nullptr, 2);
  const PropRad::DatosMalla* d = PropRad::DameDe(sala.suelo.get())->DameDatosMalla();
  ASSERT_NE(d, nullptr);
  int puntos = 0, nx = 0, ny = 0;
  PropRad::DameDe(sala.suelo.get())->DameMalla(&puntos, &nx, &ny);
  ASSERT_EQ(nx, 20);
  ASSERT_EQ(ny, 20);
  // Each sun position lights the floor cells whose line to the sun crosses the window.
  float alguno = 0.0f;
  for (int k = 0; k < r->nSol; ++k) {
    EXPECT_NEAR(d->directa[size_t(k)], porVentana(r->sol[size_t(k)]), 1e-5) << k;
    alguno += d->directa[size_t(k)];
  }
  EXPECT_GT(alguno, 0.5f);
  // Sky: the sample directions that leave through the window (transmittance 1).
  float cielo = 0.0f;
  for (const auto& dir : r->direccionesA) cielo += porVentana(local(dir));
  EXPECT_NEAR(d->cielo, cielo / 13.0f, 1e-5);
  EXPECT_GT(d->cielo, 0.0f);
  // Nothing reflects: no reflected light.
  EXPECT_EQ(d->difusaReflejada, 0.0f);
  for (float v : d->directaReflejada) EXPECT_EQ(v, 0.0f);

  // A window of transmittance 0.4 lets 0.4 of the same beam through.
  Sala gris(0.4f, 0.0f);
  r->TrazaSuperficie(gris.suelo.get(), gris.recinto.get(), nullptr, nullptr, 2);
  const PropRad::DatosMalla* g = PropRad::DameDe(gris.suelo.get())->DameDatosMalla();
  for (int k = 0; k < r->nSol; ++k) EXPECT_NEAR(g->directa[size_t(k)], 0.4f * d->directa[size_t(k)], 1e-5);
}

TEST(Radiacion, RecintosEnOrdenYSombras) {
  Sala sala;
  auto r = trazador();
  r->TrazaSuperficie(sala.suelo.get(), sala.recinto.get(), nullptr, nullptr, 0);
  const std::vector<float> libre = PropRad::DameDe(sala.suelo.get())->DameDatosMalla()->directa;

  // An opaque screen outside the window, in the shades: the beam that leaves through the
  // window stops there.
  pruebas::Escena sombras;
  sombras.con(superficie({{-50, -1, -50}, {-50, -1, 50}, {50, -1, 50}, {50, -1, -50}}));
  Recinto vacio(0);
  r->TrazaSuperficie(sala.suelo.get(), sala.recinto.get(), &vacio, sombras.monta(), 0);
  for (float v : PropRad::DameDe(sala.suelo.get())->DameDatosMalla()->directa) EXPECT_EQ(v, 0.0f);
  // A transparent screen (0.5) passes half of it.
  PropRadVariables pantalla(1, "lineal.dis", "", 0.5f, 0.0f, sombras.superficies[0].get());
  r->TrazaSuperficie(sala.suelo.get(), sala.recinto.get(), &vacio, sombras.recinto.get(), 0);
  const auto& medio = PropRad::DameDe(sala.suelo.get())->DameDatosMalla()->directa;
  for (int k = 0; k < r->nSol; ++k) EXPECT_NEAR(medio[size_t(k)], 0.5f * libre[size_t(k)], 1e-5);

  // A surface of the second enclosure right above the floor is never asked while the
  // room answers; alone it hides every sun.
  pruebas::Escena tapa;
  tapa.con(superficie({{-50, -50, 0.5f}, {-50, 50, 0.5f}, {50, 50, 0.5f}, {50, -50, 0.5f}}));
  r->TrazaSuperficie(sala.suelo.get(), sala.recinto.get(), tapa.monta(), nullptr, 0);
  EXPECT_EQ(PropRad::DameDe(sala.suelo.get())->DameDatosMalla()->directa, libre);
  r->TrazaSuperficie(sala.suelo.get(), &vacio, tapa.recinto.get(), nullptr, 0);
  for (float v : PropRad::DameDe(sala.suelo.get())->DameDatosMalla()->directa) EXPECT_EQ(v, 0.0f);
}

TEST(Radiacion, ReflexionesSegunLaProfundidad) {
  Sala sala(1.0f, 0.5f, 16);
  auto r = trazador();
  // Depth 0: no reflection at all.
  r->TrazaSuperficie(sala.techo.get(), sala.recinto.get(), nullptr, nullptr, 0);
  const PropRad::DatosMalla* d = PropRad::DameDe(sala.techo.get())->DameDatosMalla();
  EXPECT_EQ(d->difusaReflejada, 0.0f);
  for (float v : d->directaReflejada) EXPECT_EQ(v, 0.0f);
  // The ceiling sees no sun straight, but sky through the window.
  for (float v : d->directa) EXPECT_EQ(v, 0.0f);
  const float cielo0 = d->cielo;
  // Depth 1 brings the sun reflected by the floor and walls; depth 2 adds more.
  r->TrazaSuperficie(sala.techo.get(), sala.recinto.get(), nullptr, nullptr, 1);
  float uno = 0.0f;
  for (float v : PropRad::DameDe(sala.techo.get())->DameDatosMalla()->directaReflejada) uno += v;
  const float difusa1 = PropRad::DameDe(sala.techo.get())->DameDatosMalla()->difusaReflejada;
  EXPECT_GT(uno, 0.0f);
  EXPECT_GT(difusa1, 0.0f);
  EXPECT_FLOAT_EQ(PropRad::DameDe(sala.techo.get())->DameDatosMalla()->cielo, cielo0);
  r->TrazaSuperficie(sala.techo.get(), sala.recinto.get(), nullptr, nullptr, 2);
  float dos = 0.0f;
  for (float v : PropRad::DameDe(sala.techo.get())->DameDatosMalla()->directaReflejada) dos += v;
  EXPECT_GT(dos, uno);
  EXPECT_GT(PropRad::DameDe(sala.techo.get())->DameDatosMalla()->difusaReflejada, difusa1);

  // Black surfaces start no reflection, whatever the depth.
  Sala negra(1.0f, 0.0f, 16);
  r->TrazaSuperficie(negra.techo.get(), negra.recinto.get(), nullptr, nullptr, 2);
  EXPECT_EQ(PropRad::DameDe(negra.techo.get())->DameDatosMalla()->difusaReflejada, 0.0f);
}

TEST(Radiacion, CadenaTransparenteQueAcabaEnOpacoNegro) {
  Biblioteca b;
  // A floor under a horizontal glass (0.5) that looks down at it: through the glass half
  // of the sky; with a black roof above the glass, nothing.
  auto suelo = pruebas::horizontal();
  auto vidrio = superficie({{-50, -50, 1}, {-50, 50, 1}, {50, 50, 1}, {50, -50, 1}});
  PropRadVariables ps(1, "", "", 0.0f, 0.0f, suelo.get());
  PropRadVariables pv(1, "lineal.dis", "", 0.5f, 0.0f, vidrio.get());
  Recinto a(1);
  a.PonSuperficie(0, vidrio.get());
  auto r = trazador();
  r->TrazaSuperficie(suelo.get(), &a, nullptr, nullptr, 2);
  EXPECT_NEAR(PropRad::DameDe(suelo.get())->DameDatosMalla()->cielo, 0.5f, 1e-6);
  pruebas::Escena tejado;
  tejado.con(pruebas::techo(2));
  r->TrazaSuperficie(suelo.get(), &a, tejado.monta(), nullptr, 2);
  const PropRad::DatosMalla* d = PropRad::DameDe(suelo.get())->DameDatosMalla();
  EXPECT_EQ(d->cielo, 0.0f);
  EXPECT_EQ(d->difusaReflejada, 0.0f);

  // A surface facing down under an open sky sees no sun; facing up it sees all of it.
  auto abajo = superficie({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  PropRadVariables pa(1, "", "", 0.0f, 0.0f, abajo.get());
  r->TrazaSuperficie(abajo.get(), nullptr, nullptr, nullptr, 2);
  for (float v : PropRad::DameDe(abajo.get())->DameDatosMalla()->directa) EXPECT_EQ(v, 0.0f);
  Recinto vacio(0);
  r->TrazaSuperficie(suelo.get(), &vacio, nullptr, nullptr, 2);
  for (float v : PropRad::DameDe(suelo.get())->DameDatosMalla()->directa) EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_FLOAT_EQ(PropRad::DameDe(suelo.get())->DameDatosMalla()->cielo, 1.0f);
}

TEST(Radiacion, EvaluacionHoraria) {
  auto r = trazador();
  auto s = pruebas::horizontal();
  PropRadVariables p(1, "", "", 0.0f, 0.0f, s.get());
  // Stored results: directa grows with the hour sample h and the day d (h (d + 1)); the
  // reflected beam is -1 everywhere; sky 0.8 and reflected sky 0.1.
  p.PonMalla(1, 1, 1, 49, 1);
  std::vector<float> directa(49), reflejada(49, -1.0f);
  for (int d = 0; d < 7; ++d)
    for (int h = 0; h < 7; ++h) directa[size_t(d * 7 + h)] = float(h * (d + 1));
  p.PonDatosMalla(0.8f, directa.data(), 0.1f, reflejada.data());

  possol ps;
  float salida = 0, puesta = 0;
  ps.SalidaPuesta(40.0f, 6, 21, &salida, &puesta);
  float rd, rrd, rdif, rrdif;
  r->RadiacionHoraria(s.get(), 6, 21, 12.5f, 100.0f, 50.0f, &rd, &rrd, &rdif, &rrdif);
  const float f = (12.5f - salida) / (puesta - salida);
  EXPECT_NEAR(rd, 100.0f * 7 * (f - 0.1f) / (0.8f / 6), 1e-1);
  EXPECT_EQ(rrd, 0.0f);  // negative interpolations count as 0
  EXPECT_FLOAT_EQ(rdif, 40.0f);
  EXPECT_FLOAT_EQ(rrdif, 5.0f);

  // At sunrise, before it and at sunset: no beam, the diffuse stays.
  for (float hora : {salida, salida - 1.0f, puesta}) {
    r->RadiacionHoraria(s.get(), 6, 21, hora, 100.0f, 50.0f, &rd, &rrd, &rdif, &rrdif);
    EXPECT_EQ(rd, 0.0f) << hora;
    EXPECT_FLOAT_EQ(rdif, 40.0f);
  }
  // In the first tenth of the day the first interval is extrapolated, here below 0.
  r->RadiacionHoraria(s.get(), 6, 21, salida + 0.05f * (puesta - salida), 100.0f, 50.0f, &rd, &rrd, &rdif, &rrdif);
  EXPECT_EQ(rd, 0.0f);
  // 21 December uses its own row (d = 0).
  ps.SalidaPuesta(40.0f, 12, 21, &salida, &puesta);
  r->RadiacionHoraria(s.get(), 12, 21, 12.5f, 100.0f, 50.0f, &rd, &rrd, &rdif, &rrdif);
  const float fd = (12.5f - salida) / (puesta - salida);
  EXPECT_NEAR(rd, 100.0f * (fd - 0.1f) / (0.8f / 6), 1e-1);
  // A surface never traced answers zeros.
  auto otra = pruebas::horizontal();
  r->RadiacionHoraria(otra.get(), 6, 21, 12.5f, 100.0f, 50.0f, &rd, &rrd, &rdif, &rrdif);
  EXPECT_EQ(rd + rrd + rdif + rrdif, 0.0f);
}
