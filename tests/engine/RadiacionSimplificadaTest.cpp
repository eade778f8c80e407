#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/EntornoMotor.h"
#include "engine/Excitacion.h"
#include "engine/Radiacion.h"
#include "SuperficiesPrueba.h"

using namespace motor;
using Sumas = Radiacion::SumasOrientacion;

namespace {

std::unique_ptr<Radiacion> nueva() {
  int n = 49;
  return std::make_unique<Radiacion>(13, 5, 7, &n, 40.0f);
}

// A 10 m2 box room: four 10 m2 walls (gross), floor, ceiling and nOr window groups of
// 2 m2, one per wall azimuth given.
struct Caja {
  explicit Caja(std::vector<float> az, float x = 0.0f) : azimutes(std::move(az)), x(x) {
    const int nOr = int(azimutes.size());
    const int n = nOr + 6 + (x > 0 ? 1 : 0);
    areas.assign(size_t(n), 10.0f);
    R.assign(size_t(n), 0.5f);
    T.assign(size_t(n), 0.0f);
    R[4] = 0.3f;
    R[5] = 0.7f;
    for (int k = 0; k < nOr; ++k) {
      areas[size_t(6 + k)] = 2.0f;
      R[size_t(6 + k)] = 0.1f;
      T[size_t(6 + k)] = 0.8f;
    }
    if (x > 0) {
      areas[size_t(n - 1)] = 10.0f * x;
      R[size_t(n - 1)] = 0.1f;
    }
    relaciones.assign(size_t(nOr), 1.0f);
    sumas.assign(size_t(nOr), Sumas{});
  }
  void reparte(Radiacion& r, int temporada, std::vector<float> salida[2]) {
    r.ReparteSimplificado(salida, sumas.data(), areas, relaciones.data(), azimutes.data(), R.data(), T.data(),
                          temporada, int(azimutes.size()), x);
  }
  std::vector<float> azimutes;
  float x;
  std::vector<float> areas, R, T, relaciones;
  std::vector<Sumas> sumas;
};

}  // namespace

TEST(RadiacionSimplificada, UnaOrientacionAlSur) {
  Caja c({0.0f});
  c.sumas[0] = {100.0f, 80.0f, 20.0f, 10.0f};
  auto r = nueva();
  std::vector<float> salida[2];
  c.reparte(*r, 0, salida);
  // The 0-degree row, v = 1 and a 10 m2 floor: each share is k1.
  EXPECT_NEAR(r->fC[0][0], 0.1337f, 1e-6);
  EXPECT_NEAR(r->fA[0][0], 0.1642f, 1e-6);
  EXPECT_NEAR(r->fB[0][0], 0.1642f, 1e-6);
  EXPECT_NEAR(r->fR[0][0], 0.5379f, 1e-5);
  // The window wall gets nothing from its own windows; the side walls (270, 90) and the
  // opposite wall get fA, fB and fC, the floor the rest, the ceiling no beam.
  const auto& E = r->E[0];
  ASSERT_EQ(E.size(), size_t(7));  // x = 0: nOr + 6 surfaces
  EXPECT_EQ(E[0], 0.0f);
  EXPECT_NEAR(E[1], 16.42f, 1e-4);
  EXPECT_NEAR(E[2], 13.37f, 1e-4);
  EXPECT_NEAR(E[3], 16.42f, 1e-4);
  EXPECT_NEAR(E[4], 53.79f, 1e-3);
  EXPECT_EQ(E[5], 0.0f);
  EXPECT_EQ(E[6], 0.0f);
  // The window wall lost its window's area and does not see its own window.
  EXPECT_FLOAT_EQ(c.areas[0], 8.0f);
  EXPECT_EQ(r->F[0][6], 0.0f);
  // Seen from the opposite wall: walls 0, 1, 3, floor, ceiling and the window.
  EXPECT_NEAR(r->F[2][6], 2.0f / (8 + 10 + 10 + 10 + 10 + 2), 1e-6);
  EXPECT_EQ(r->Dd[0][5], 0.0f);  // the ceiling gets diffuse only through reflections
  EXPECT_NEAR(r->Dd[0][2], 20.0f * 2.0f / 50.0f, 1e-5);
  // The ceiling absorbs what reaches it by inter-reflection.
  EXPECT_GT(salida[0][5], 0.0f);
  float total = 0.0f;
  for (float v : salida[0]) {
    EXPECT_GE(v, 0.0f);
    total += v;
  }
  EXPECT_GT(total, 0.3f);
  EXPECT_LT(total, 1.0f);
  // Heating season only: the cooling row stays 0.
  EXPECT_EQ(salida[1], std::vector<float>(7, 0.0f));
}

TEST(RadiacionSimplificada, InterpolacionYTamano) {
  auto r = nueva();
  struct Caso {
    float az, v, suelo, fC;
  };
  const float k = 0.5f * (0.3684f + 0.2091f), c1 = 0.5f * (0.1337f + 0.3172f);
  const float k4 = 0.5f * (1.4077f + 1.1788f), k3 = 0.5f * (-0.1325f - 0.2293f), k2 = 0.5f * 0.0255f;
  const Caso casos[] = {
      {22.5f, 1.0f, 10.0f, c1},                                                   // midway between rows
      {22.5f, 2.0f, 10.0f, std::log(2.0f) * k + c1},                             // size factor 1
      {22.5f, 1.0f, 20.0f, c1 * (1 - 10.0f * (k2 + k3 + k4) / 20.0f)},            // a larger floor
      {180.0f, 1.0f, 10.0f, 0.0f},                                               // the empty row
  };
  for (const Caso& c : casos) {
    r->CalculaFraccionesDirecta(0, 1, &c.az, &c.v, c.suelo);
    EXPECT_NEAR(r->fC[0][0], std::clamp(c.fC, 0.0f, 1.0f), 1e-5) << c.az << " " << c.v << " " << c.suelo;
  }
  // Cooling table, 180 degrees: A and B share the row, the floor takes the rest.
  const float az = 180.0f, v = 1.0f;
  r->CalculaFraccionesDirecta(1, 1, &az, &v, 10.0f);
  EXPECT_NEAR(r->fA[1][0], 0.399f, 1e-6);
  EXPECT_NEAR(r->fB[1][0], 0.399f, 1e-6);
  EXPECT_EQ(r->fC[1][0], 0.0f);
  EXPECT_NEAR(r->fR[1][0], 1.0f - 0.798f, 1e-6);
}

TEST(RadiacionSimplificada, CuatroOrientacionesYSueloAparte) {
  // Windows on every wall; only the south ones bring sun. Every wall has windows, so
  // each wall's beam is split by its glazed share (2 / 10).
  Caja c({0.0f, 90.0f, 180.0f, 270.0f});
  c.sumas[0] = {100.0f, 0.0f, 0.0f, 0.0f};
  auto r = nueva();
  std::vector<float> salida[2];
  c.reparte(*r, 0, salida);
  const auto& E = r->E[0];
  // Surfaces: 0 wall 0, 1 wall 270, 2 wall 180, 3 wall 90; windows 6 + k of az[k].
  EXPECT_NEAR(E[1], 0.8f * 16.42f, 1e-4);
  EXPECT_NEAR(E[9], 0.2f * 0.2f * 16.42f, 1e-4);  // (1 - T) φ Y of the 270 windows
  EXPECT_NEAR(E[2], 0.8f * 13.37f, 1e-4);
  EXPECT_NEAR(E[8], 0.2f * 0.2f * 13.37f, 1e-4);
  EXPECT_NEAR(E[3], 0.8f * 16.42f, 1e-4);
  EXPECT_NEAR(E[7], 0.2f * 0.2f * 16.42f, 1e-4);
  EXPECT_EQ(E[0], 0.0f);
  EXPECT_EQ(E[6], 0.0f);

  // A separate floor part of a quarter of the floor: its own share of beam, diffuse and
  // view, and it does not see the floor.
  Caja m({0.0f}, 0.25f);
  m.sumas[0] = {100.0f, 0.0f, 20.0f, 0.0f};
  m.reparte(*r, 0, salida);
  ASSERT_EQ(salida[0].size(), size_t(8));
  EXPECT_NEAR(r->E[0][7], 0.25f * 53.79f, 1e-3);
  EXPECT_NEAR(r->E[0][4], 0.75f * 53.79f, 1e-3);
  EXPECT_FLOAT_EQ(m.areas[4], 7.5f);
  EXPECT_EQ(r->F[7][4], 0.0f);
  EXPECT_EQ(r->F[4][7], 0.0f);
  EXPECT_FLOAT_EQ(r->F[7][6], r->F[4][6]);
  EXPECT_NEAR(r->Dd[0][7], 0.25f / 0.75f * r->Dd[0][4], 1e-5);
}

TEST(RadiacionSimplificada, AmbasTemporadas) {
  Caja c({0.0f, 270.0f});
  c.sumas[0] = {100.0f, 60.0f, 20.0f, 30.0f};
  c.sumas[1] = {40.0f, 90.0f, 10.0f, 25.0f};
  auto r = nueva();
  std::vector<float> ambas[2], invierno[2], verano[2];
  Caja c0 = c, c1 = c;
  c.reparte(*r, 2, ambas);
  c0.reparte(*r, 0, invierno);
  c1.reparte(*r, 1, verano);
  // Each season is solved on its own copy of the matrix.
  for (size_t i = 0; i < ambas[0].size(); ++i) {
    EXPECT_NEAR(ambas[0][i], invierno[0][i], 1e-6) << i;
    EXPECT_NEAR(ambas[1][i], verano[1][i], 1e-6) << i;
  }
  EXPECT_EQ(invierno[1], std::vector<float>(8, 0.0f));
  EXPECT_NE(ambas[0], ambas[1]);
}

TEST(RadiacionSimplificada, CadaVentanaConSusPropiasSumas) {
  // Two windows, south and east; a screen in front of the south one cuts its sky, so
  // the two diffuse sums differ (the south one has only the ground's share).
  pruebas::Escena esc;
  esc.con(pruebas::muroSur())
      .con(pruebas::superficie({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}))
      .con(pruebas::pantallaSur(-0.5f));
  Excitacion e("clima.txt");
  for (int t = 0; t < 48; ++t) {
    const float dia = (t % 24 >= 7 && t % 24 <= 17) ? 1.0f : 0.0f;
    e.temperaturaExterior.push_back(10);
    e.temperaturaCielo.push_back(0);
    e.directaHorizontal.push_back(400 * dia);
    e.difusaHorizontal.push_back(150 * dia);
    e.azimutSolar.push_back(-60.0f + 10.0f * float(t % 24 - 6));
    e.cenitSolar.push_back(dia ? 60.0f : 100.0f);
    e.humedadAbsoluta.push_back(0.008f);
    e.velocidadViento.push_back(3);
    e.direccionViento.push_back(0);
  }
  const int ventanas[] = {0, 1};
  e.PonSitio(esc.monta(), ventanas, nullptr, nullptr, 2, 0);
  e.Calcula();
  CajaSolar caja;
  caja.orientaciones = {0.0f, 270.0f};
  caja.caraVentana = {0, 1};
  caja.proporciones = {1.2f, 0.8f};
  caja.areas = {12, 9, 12, 9, 20, 20, 2, 1.5f};
  caja.reflectancias = {0.4f, 0.4f, 0.4f, 0.4f, 0.3f, 0.6f, 0.1f, 0.1f};
  caja.transmitancias = {0, 0, 0, 0, 0, 0, 0.8f, 0.8f};
  int n = 49;
  e.CreaRadiacion(0, 13, 5, 7, &n);
  std::vector<float> f[2];
  e.ReparteRadiacion(caja, 0, f);

  std::vector<Sumas> sumas(2);
  for (int k = 0; k < 2; ++k) {
    const auto& b = e.DameSerie(Excitacion::kDirecta, k);
    const auto& d = e.DameSerie(Excitacion::kDifusa, k);
    const float area = caja.areas[size_t(6 + k)];
    // The 48 hours of January are all heating-season hours.
    sumas[size_t(k)].directaInvierno = std::accumulate(b.begin(), b.end(), 0.0f) / 1000 * area;
    sumas[size_t(k)].difusaInvierno = std::accumulate(d.begin(), d.end(), 0.0f) / 1000 * area * 0.5f;
  }
  ASSERT_NE(sumas[0].difusaInvierno / 2.0f, sumas[1].difusaInvierno / 1.5f);
  EXPECT_GT(sumas[0].directaInvierno, 0.0f);
  auto r = nueva();
  std::vector<float> esperado[2], areas = caja.areas;
  r->ReparteSimplificado(esperado, sumas.data(), areas, caja.proporciones.data(), caja.orientaciones.data(),
                         caja.reflectancias.data(), caja.transmitancias.data(), 0, 2, 0.0f);
  ASSERT_EQ(f[0].size(), esperado[0].size());
  for (size_t i = 0; i < f[0].size(); ++i) EXPECT_NEAR(f[0][i], esperado[0][i], 1e-5) << i;
  e.BorraRadiacion();
  EXPECT_EQ(e.DameRadiacion(), nullptr);
}
