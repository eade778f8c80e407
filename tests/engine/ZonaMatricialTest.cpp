#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Muro1D.h"
#include "engine/Zona.h"
#include "tests/engine/ZonaPrueba.h"

namespace {

using motor::Elemento;
using motor::Muro1D;
using motor::Zona;
using pruebas::RunZona;

constexpr int kH = 480;

const std::string kDescripcion =
    "\"S1\" = SPACE\r\n   AREA = 20\r\n   ..\r\n"
    "\"S2\" = SPACE\r\n   AREA = 20\r\n   ..\r\n"
    "\"HORMIGON\" = MATERIAL\r\n   TYPE = PROPERTIES\r\n   THICKNESS = 0.1\r\n   CONDUCTIVITY = 0.5\r\n"
    "   DENSITY = 1000\r\n   SPECIFIC-HEAT = 1000\r\n   ..\r\n"
    "\"AISLANTE\" = MATERIAL\r\n   TYPE = PROPERTIES\r\n   THICKNESS = 0.05\r\n   CONDUCTIVITY = 0.04\r\n"
    "   DENSITY = 30\r\n   SPECIFIC-HEAT = 1400\r\n   ..\r\n"
    "\"CAPAS-MURO\" = LAYERS\r\n   MATERIAL = ( \"HORMIGON\", \"AISLANTE\" )\r\n   ..\r\n"
    "\"C-CAPAS\" = CONSTRUCTION\r\n   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-MURO\"\r\n   ..\r\n"
    "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n"
    "\"M-U2\" = EXTERIOR-WALL\r\n   CONSTRUCTION = \"C-U2\"\r\n   ..\r\n"
    "\"M-CAPAS\" = EXTERIOR-WALL\r\n   CONSTRUCTION = \"C-CAPAS\"\r\n   ..\r\n";

// A surface whose balance is given: its own coefficient, a source term that adds up
// the sixteen values it receives (kept for inspection), and a count of its steps.
class SuperficiePrueba : public pruebas::ElementoPrueba {
 public:
  SuperficiePrueba(std::string n, std::vector<int> caras, float a, float coeficiente = 9.0f,
                   std::string clase = "onedimensional_wall")
      : ElementoPrueba(std::move(n), std::move(caras), a, nullptr, 1.0f, std::move(clase)), coeficiente_(coeficiente) {}
  float DameCoeficienteInterior(float hcA, float hrA, float hcB, float hrB) override {
    peliculas = {hcA, hrA, hcB, hrB};
    return coeficiente_;
  }
  float DameTerminoIndependiente(int, int, float e1, float e2, float e3, float e4, float e5, float e6, float e7,
                                 float e8, float e9, float e10, float e11, float e12, float e13, float e14, float e15,
                                 float e16) override {
    valores = {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16};
    return 0.0f;
  }
  // Seen from the first face: the same values in the faces' order.
  float DameTerminoIndependienteA(int h, int z, float e1, float e2, float e3, float e4, float e5, float e6, float e7,
                                  float e8, float e9, float e10, float e11, float e12, float e13, float e14, float e15,
                                  float e16) override {
    desdeA = true;
    return DameTerminoIndependiente(h, z, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16);
  }
  void ActualizaHistoria(float, float) override { ++pasos; }
  void CalculaGananciaSolarHora(int, float, float directa, float difusa, float, float*, float*, float*, float*,
                                float* tB, float* tD) override {
    *tB = directa * 0.5f;
    *tD = difusa * 0.25f;
  }
  // A window absorbs little of the light from inside and lets most of it out.
  void OpticaInterior(int hora, int cara, float* a, float* t) override {
    if (clase != "window") return Elemento::OpticaInterior(hora, cara, a, t);
    *a = alfaVentana;
    *t = tauVentana;
  }
  float alfaVentana = 0.06f, tauVentana = 0.72f;
  std::array<float, 4> peliculas{};
  std::array<float, 16> valores{};
  bool desdeA = false;  // the last source was asked from the first face
  int pasos = 0;

 private:
  float coeficiente_;
};

// The run of the tests: set points 20 and 25, outside at 0 °C, no outdoor air.
struct RunMatricial {
  explicit RunMatricial(int kH = ::kH) : run(kDescripcion, "", 2, kH), caudales(3, std::vector<float>(kH, 0.0f)) {
    exterior.assign(kH, 0.0f);
    cero.assign(kH, 0.0f);
    motor::entorno::ponClima({&exterior, &cero, nullptr});
    motor::entorno::ponProveedorSuperficies([this](int) {
      return motor::entorno::SeriesExterior{directa.data(), difusa.data(), cero.data(), exterior.data(),
                                            exterior.data(), nullptr, nullptr, nullptr};
    });
    directa.assign(kH, 0.0f);
    difusa.assign(kH, 0.0f);
    calefaccion.assign(kH, 20.0f);
    refrigeracion.assign(kH, 25.0f);
    run.cs->consignaCalefaccion = calefaccion.data();
    run.cs->consignaRefrigeracion = refrigeracion.data();
    // The system runs all day and never runs short.
    run.cs->ventiladorHorario.assign(kH, 1.0f);
    run.cs->potenciaCalefaccion.assign(kH, 1e9f);
    run.cs->potenciaRefrigeracion.assign(kH, 1e9f);
    run.co->temperaturaHoraria.assign(kH, 22.0f);
    for (auto& s : caudales) punteros.push_back(s.data());
  }
  // A wall of the description with its second face toward space `espacio`.
  std::unique_ptr<Muro1D> muro(const std::string& nombre, float area, std::vector<int> codigos = {0, -1}) {
    Muro1D::RegistroMuro r;
    r.nombre = "\"" + nombre + "\"";
    r.areas = {area, area};
    r.codigos = std::move(codigos);
    r.espacios = {"\"S1\"", "\"S2\""};
    return std::make_unique<Muro1D>(r);
  }
  std::unique_ptr<Zona> zona(const std::string& nombre, int codigo, std::vector<Elemento*> elementos) {
    auto z = run.zona("\"" + nombre + "\"", codigo);
    z->IniciaElementos(static_cast<int>(elementos.size()), elementos.data());
    // Both share sets by area (the tests that need others set them).
    z->FraccionesArea();
    z->PonValoresElementos(0, z->fraccionesArea.data());
    z->PonValoresElementos(1, z->fraccionesArea.data());
    return z;
  }
  void prepara(Zona& z) {
    z.ReservaAcumulados();
    z.CalculaFactoresForma();
  }
  void simula(Zona& z, int horas) {
    for (int h = 0; h < horas; ++h) {
      z.CalculaCargaIdeal(h, punteros.data());
      z.CierraHora(h);
    }
  }
  RunZona run;
  std::vector<std::vector<float>> caudales;
  std::vector<float*> punteros;
  std::vector<float> exterior, cero, directa, difusa, calefaccion, refrigeracion;
};

// Inverse of a small matrix (Gauss-Jordan in double).
std::vector<std::vector<double>> inversa(const std::vector<std::vector<float>>& m) {
  const size_t n = m.size();
  std::vector<std::vector<double>> a(n, std::vector<double>(2 * n, 0.0));
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) a[i][j] = m[i][j];
    a[i][n + i] = 1.0;
  }
  for (size_t c = 0; c < n; ++c) {
    size_t p = c;
    for (size_t r = c + 1; r < n; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    std::swap(a[c], a[p]);
    for (size_t r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = a[r][c] / a[c][c];
      for (size_t j = 0; j < 2 * n; ++j) a[r][j] -= f * a[c][j];
    }
  }
  std::vector<std::vector<double>> r(n, std::vector<double>(n));
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) r[i][j] = a[i][n + j] / a[i][i];
  return r;
}

// Steady transmittance of a wall between the zone air (convective film only: the
// box's surfaces are all at one temperature) and the outside.
float transmitancia(float u) {
  const float hi = 2.0f, he = 20.0f + 4.63f;
  return 1.0f / (1.0f / hi + 1.0f / u + 1.0f / he);
}

TEST(ZonaMatricial, LaCajaDeDosMurosLlegaAlEstadoEstacionario) {
  // Two equal walls facing each other radiate nothing net: the load is the steady
  // conduction through them, massless at once, layered once the wall has settled.
  struct Caso {
    const char* muro;
    float u;
    int horas;
  };
  for (const Caso& c : {Caso{"M-U2", 2.0f, 3}, Caso{"M-CAPAS", 1.0f / (0.1f / 0.5f + 0.05f / 0.04f), 400}}) {
    SCOPED_TRACE(c.muro);
    RunMatricial r;
    auto a = r.muro(c.muro, 10.0f), b = r.muro(c.muro, 10.0f);
    auto z = r.zona("S1", -1, {a.get(), b.get()});
    r.prepara(*z);
    r.simula(*z, c.horas);
    const int h = c.horas - 1;
    const float esperado = -2.0f * 10.0f * transmitancia(c.u) * 20.0f;
    EXPECT_FLOAT_EQ(z->temperaturaAire[h], 20.0f);
    EXPECT_NEAR(z->carga[h], esperado, std::fabs(esperado) * 2e-3f);
    // The surface sits between the air and the outside where the fluxes meet.
    const float ts = 20.0f + esperado / (2.0f * 10.0f * 2.0f);
    EXPECT_NEAR(z->contornoSuperficies[0][0], ts, 0.02f);
    EXPECT_NEAR(a->flujo[1][h], esperado / 20.0f, std::fabs(esperado) * 2e-4f);
  }
}

TEST(ZonaMatricial, LaCaraHorizontalQueDaCalorHaciaArribaTomaLaPeliculaHorizontal) {
  // A ceiling and a floor of massless walls face each other. Heated with the outside at
  // 0 °C both are colder than the air: the air falls off the ceiling (horizontal film)
  // and lies still on the floor (ordinary film). Cooled with the outside at 40 °C it is
  // the other way round. The two faces' steady balances, radiating to each other, give
  // the load; the first hour, with no way known yet, is left out.
  const motor::ValoresPorDefecto& d = motor::entorno::defectos();
  ASSERT_NE(d.hcIntHor, d.hcInt);
  struct Caso {
    float exterior, aire;
    bool techoHorizontal;
  };
  for (const Caso& c : {Caso{0.0f, 20.0f, true}, Caso{40.0f, 25.0f, false}}) {
    SCOPED_TRACE(c.exterior);
    RunMatricial r;
    r.exterior.assign(kH, c.exterior);
    auto techo = r.muro("M-U2", 10.0f), suelo = r.muro("M-U2", 10.0f);
    // The first face looks away from the zone: up for the ceiling, down for the floor.
    techo->poligonoA = pruebas::haciaArriba();
    suelo->poligonoA = pruebas::haciaAbajo();
    auto z = r.zona("S1", -1, {techo.get(), suelo.get()});
    r.prepara(*z);
    r.simula(*z, 4);
    const double hT = c.techoHorizontal ? d.hcIntHor : d.hcInt, hS = c.techoHorizontal ? d.hcInt : d.hcIntHor;
    // Two equal faces exchange HRINT per m2; each passes K to the outside.
    const double R = d.hrInt, K = 1.0 / (1.0 / 2.0 + 1.0 / (d.hcExt + d.hrExt)), Ta = c.aire, To = c.exterior;
    // (hT + R + K) Tt - R Ts = hT Ta + K To;  -R Tt + (hS + R + K) Ts = hS Ta + K To
    const double a11 = hT + R + K, a22 = hS + R + K, b1 = hT * Ta + K * To, b2 = hS * Ta + K * To;
    const double det = a11 * a22 - R * R;
    const double tT = (b1 * a22 + R * b2) / det, tS = (a11 * b2 + R * b1) / det;
    const double carga = 10.0 * (hT * (tT - Ta) + hS * (tS - Ta));
    for (int h = 1; h < 4; ++h) {
      SCOPED_TRACE(h);
      EXPECT_FLOAT_EQ(z->temperaturaAire[h], c.aire);
      EXPECT_NEAR(z->carga[h], carga, std::fabs(carga) * 1e-3);
    }
    EXPECT_NEAR(z->contornoSuperficies[0][0], tT, 1e-3);
    EXPECT_NEAR(z->contornoSuperficies[1][0], tS, 1e-3);
  }
}

TEST(ZonaMatricial, LasCarasExterioresTomanLasPeliculasDeLaHora) {
  // The exterior surface's own hourly films (here a sky-driven radiative coefficient
  // that changes by the hour), not the defaults': two massless walls facing each other
  // under a sky at -20 °C with the air outside at 0 °C; the surface's steady balance
  // with the hour's coefficients gives the load.
  RunMatricial r;
  std::vector<float> cielo(kH, -20.0f), hc(kH, 15.0f), hr(kH, 3.0f);
  for (int h = 1; h < kH; h += 2) hr[size_t(h)] = 6.0f;
  motor::entorno::ponProveedorSuperficies([&](int) {
    return motor::entorno::SeriesExterior{r.directa.data(), r.difusa.data(), r.cero.data(), r.exterior.data(),
                                          cielo.data(), hc.data(), hr.data(), nullptr};
  });
  auto a = r.muro("M-U2", 10.0f), b = r.muro("M-U2", 10.0f);
  auto z = r.zona("S1", -1, {a.get(), b.get()});
  r.prepara(*z);
  r.simula(*z, 4);
  for (int h = 0; h < 4; ++h) {
    SCOPED_TRACE(h);
    // Inner face: 2 (20 - Ts) + C (Tso - Ts) = 0; outer: hc (0 - Tso) + hr (-20 - Tso) + C (Ts - Tso) = 0.
    const double C = 2.0, he = 15.0 + hr[size_t(h)], sol = hr[size_t(h)] * -20.0;
    const double ts = (2.0 * 20.0 + C * sol / (he + C)) / (2.0 + C - C * C / (he + C));
    EXPECT_FLOAT_EQ(z->temperaturaAire[h], 20.0f);
    EXPECT_NEAR(z->carga[h], 2.0 * 10.0 * 2.0 * (ts - 20.0), 0.02);
    if (h == 3) EXPECT_NEAR(z->contornoSuperficies[0][0], ts, 1e-3);  // the last hour's surfaces
  }
  EXPECT_GT(std::fabs(z->carga[1] - z->carga[0]), 20.0f);  // the coefficient matters
}

TEST(ZonaMatricial, LasComponentesDelResultadoSumanLaCargaIdeal) {
  // Internal gains, half radiant, outdoor air and sun through a window on a layered
  // box: the fluxes the surfaces hand to the air close the zone's balance hour by hour.
  // The faces absorb all the light that falls on them and the furniture takes a
  // share: all the sun the window lets in shows as window sun, whatever hour the walls
  // give it back.
  RunMatricial r;
  r.run.co->ocupantesSensibleHorario.assign(kH, 5.0f);
  r.run.co->repartoOcupantes = 0.5f;
  r.run.co->fraccionSolarSuelo = 0.6f;
  r.run.co->fraccionMobiliario = 0.5f;
  r.caudales[0].assign(kH, 0.01f);
  for (int h = 0; h < kH; ++h) {
    r.directa[size_t(h)] = h % 24 >= 8 && h % 24 <= 16 ? 500.0f : 0.0f;
    r.difusa[size_t(h)] = h % 24 >= 7 && h % 24 <= 17 ? 100.0f : 0.0f;
  }
  auto a = r.muro("M-CAPAS", 10.0f), b = r.muro("M-CAPAS", 15.0f);
  SuperficiePrueba ventana("\"V\"", {1, -1}, 2.0f, 9.0f, "window");
  ventana.alfaVentana = 1.0f;
  ventana.tauVentana = 0.0f;
  a->absortanciaB = b->absortanciaB = 1.0f;
  auto z = r.zona("S1", -1, {a.get(), b.get(), &ventana});
  r.prepara(*z);
  r.simula(*z, 48);
  for (int h : {0, 1, 12, 20, 47}) {
    SCOPED_TRACE(h);
    float c[Zona::kComponentes];
    z->CalculaComponentes(h, c);
    float suma = 0.0f;
    for (int k = 0; k < 10; ++k) suma += c[k] * z->area;
    EXPECT_NEAR(suma, z->carga[h], std::fabs(z->carga[h]) * 1e-4f + 1e-3f);
    float Sa = 0.0f, Sb = 0.0f;
    z->GananciaVentanas(h, &Sa, &Sb);  // 2 m2 x (0.25 x diffuse + 0.5 x beam)
    EXPECT_NEAR(Sa + Sb, 2.0f * (0.25f * r.difusa[size_t(h)] + 0.5f * r.directa[size_t(h)]), 1e-3f);
    EXPECT_NEAR(c[5] * z->area, Sa + Sb, 1e-3f * (Sa + Sb) + 1e-4f);
  }
}

TEST(ZonaMatricial, LaRespuestaRadianteCierraEnLaConductanciaEstacionaria) {
  // The air's pulse response sums to the steady conductance of the envelope; the
  // massless wall gives it all in the first hour.
  for (const char* nombre : {"M-U2", "M-CAPAS"}) {
    SCOPED_TRACE(nombre);
    RunMatricial r;
    auto a = r.muro(nombre, 10.0f), b = r.muro(nombre, 10.0f);
    auto z = r.zona("S1", -1, {a.get(), b.get()});
    r.prepara(*z);
    const int N = 100;
    std::vector<float> y(N, 0.0f);
    z->RespuestaRadiante(N, y.data());
    const float u = std::string(nombre) == "M-U2" ? 2.0f : a->U;
    const float estacionaria = 2.0f * 10.0f * transmitancia(u);
    double suma = 0.0;
    for (int k = 0; k < N; ++k) suma += y[k];
    EXPECT_NEAR(suma, estacionaria, estacionaria * 5e-3);
    EXPECT_GT(y[0], 0.0f);
    if (std::string(nombre) == "M-U2") {
      EXPECT_NEAR(y[0], estacionaria, estacionaria * 1e-5);
      EXPECT_NEAR(y[1], 0.0f, 1e-5);
    } else {
      EXPECT_LT(y[1], 0.0f);  // the wall gives back what it stored
    }
    // The hour loop starts from rest.
    for (float t : a->historiaA) EXPECT_EQ(t, 0.0f);
  }
}

TEST(ZonaMatricial, LaFuncionDeAireSeAjustaYPasaAlResumen) {
  RunMatricial r;
  auto a = r.muro("M-CAPAS", 10.0f), b = r.muro("M-CAPAS", 10.0f);
  auto z = r.zona("S1", -1, {a.get(), b.get()});
  r.prepara(*z);
  z->PreparaFuncionZona();
  ASSERT_GT(z->numDenominadores, 1);
  ASSERT_GT(z->numG, 1);
  EXPECT_FLOAT_EQ(z->denominadores[0], 1.0f);
  EXPECT_GT(z->g[0], 0.0f);
  EXPECT_EQ(z->gCorregido, z->g);
  z->PreparaResumen();
  EXPECT_FLOAT_EQ(pruebas::real(z->resumen, Zona::kResumenDenominador + 4), z->denominadores[1]);
  EXPECT_FLOAT_EQ(pruebas::real(z->resumen, Zona::kResumenG), z->g[0]);
}

TEST(ZonaMatricial, LaMatrizDeIntercambioEsLaInversa) {
  // A box of six surfaces of different areas and coefficients, one of them a window.
  RunMatricial r;
  std::vector<std::unique_ptr<SuperficiePrueba>> caras;
  const float areas[] = {12, 12, 8, 8, 20, 3};
  for (int i = 0; i < 6; ++i)
    caras.push_back(std::make_unique<SuperficiePrueba>("\"C" + std::to_string(i) + "\"", std::vector<int>{i, -1},
                                                       areas[i], 8.0f + i, i == 5 ? "window" : "onedimensional_wall"));
  std::vector<Elemento*> lista;
  for (auto& c : caras) lista.push_back(c.get());
  auto z = r.zona("S1", -1, lista);
  r.prepara(*z);
  // Exterior faces take the exterior films, the inner side the interior ones.
  EXPECT_EQ(caras[0]->peliculas, (std::array<float, 4>{20.0f, 4.63f, 2.0f, 5.7f}));
  float total = 0.0f;
  for (float a : areas) total += a;
  const std::vector<std::vector<double>> m = inversa(z->intercambio);
  for (int i = 0; i < 6; ++i) {
    double radiacion = 0.0;
    for (int j = 0; j < 6; ++j) {
      if (j == i) continue;
      EXPECT_LT(m[i][j], 0.0);
      // What i sends to j, j takes from i.
      EXPECT_NEAR(areas[i] * m[i][j], areas[j] * m[j][i], 1e-4) << i << " " << j;
      radiacion -= m[i][j];
    }
    // The face's own coefficient keeps its convection; its long-wave part is the sum
    // of its exchanges.
    EXPECT_NEAR(m[i][i], 8.0 + i - 5.7 + radiacion, 1e-4) << i;
  }
  // Two faces of one area see each other by the other faces' area shares, as a face's
  // view of a box gives it.
  EXPECT_NEAR(m[0][1], -5.7 * 12.0 / (total - 12.0), 1e-5);
  EXPECT_NEAR(m[2][3], -5.7 * 8.0 / (total - 8.0), 1e-5);
}

TEST(ZonaMatricial, LaCargaIdealPorConsignas) {
  // Two massless walls, outside at To: heating below 20, cooling above 25, floating in
  // between; equal set points give the set point.
  struct Caso {
    float exterior, calefaccion, refrigeracion, temperatura;
    int signo;  // of the load
  };
  for (const Caso& c : {Caso{0.0f, 20.0f, 25.0f, 20.0f, -1}, Caso{40.0f, 20.0f, 25.0f, 25.0f, 1},
                        Caso{22.0f, 20.0f, 25.0f, 22.0f, 0}, Caso{10.0f, 21.0f, 21.0f, 21.0f, -1},
                        Caso{30.0f, 21.0f, 21.0f, 21.0f, 1}}) {
    SCOPED_TRACE(c.exterior);
    RunMatricial r;
    r.exterior.assign(kH, c.exterior);
    r.calefaccion.assign(kH, c.calefaccion);
    r.refrigeracion.assign(kH, c.refrigeracion);
    auto a = r.muro("M-U2", 10.0f), b = r.muro("M-U2", 10.0f);
    auto z = r.zona("S1", -1, {a.get(), b.get()});
    r.prepara(*z);
    r.simula(*z, 2);
    const float T = z->temperaturaAire[1], L = z->carga[1];
    if (c.signo == 0) {
      EXPECT_GT(T, c.calefaccion);
      EXPECT_LT(T, c.refrigeracion);
      EXPECT_NEAR(T, c.temperatura, 1e-3f);
      EXPECT_LE(std::fabs(L), Zona::kToleranciaCarga);
      EXPECT_EQ(z->balancesHora, 3);
    } else {
      EXPECT_FLOAT_EQ(T, c.temperatura);
      EXPECT_NEAR(L, -2.0f * 10.0f * transmitancia(2.0f) * (c.temperatura - c.exterior), 0.05f);
      EXPECT_EQ(L > 0.0f ? 1 : -1, c.signo);
    }
    EXPECT_LE(z->balancesHora, 5);
  }
}

TEST(ZonaMatricial, UnSistemaParadoOCortoDejaFlotarElAire) {
  // Two massless walls, outside at 0 °C, heating to 20: with its fan stopped or its
  // heating off the zone floats at the outdoor temperature; with 100 W it takes them
  // all and settles where its walls lose 100 W.
  const float ua = 2.0f * 10.0f * transmitancia(2.0f);
  struct Caso {
    float ventilador, potencia, temperatura, carga;
  };
  for (const Caso& c : {Caso{0.0f, 1e9f, 0.0f, 0.0f}, Caso{1.0f, 0.0f, 0.0f, 0.0f},
                        Caso{1.0f, 100.0f, 100.0f / ua, -100.0f}, Caso{1.0f, -100.0f, 100.0f / ua, -100.0f}}) {
    SCOPED_TRACE(c.potencia);
    RunMatricial r;
    r.run.cs->ventiladorHorario.assign(kH, c.ventilador);
    r.run.cs->potenciaCalefaccion.assign(kH, c.potencia);
    auto a = r.muro("M-U2", 10.0f), b = r.muro("M-U2", 10.0f);
    auto z = r.zona("S1", -1, {a.get(), b.get()});
    r.prepara(*z);
    r.simula(*z, 2);
    EXPECT_NEAR(z->temperaturaAire[1], c.temperatura, 1e-3f);
    EXPECT_NEAR(z->carga[1], c.carga, 2.0f * Zona::kToleranciaCarga);
    EXPECT_LE(z->balancesHora, 5);
  }
}

TEST(ZonaMatricial, LasCarasDeOtraZonaUsanSusRepartosYSusVentanas) {
  // A partition with this zone on its first face and another zone on its second; each
  // zone has a window of its own (the other zone's twice as sunny).
  RunMatricial r;
  r.directa.assign(kH, 400.0f);
  r.difusa.assign(kH, 100.0f);
  r.run.co->ocupantesSensibleHorario.assign(kH, 5.0f);  // radiant: 5 W/m2 × 20 m2
  r.run.co->repartoOcupantes = 0.0f;
  SuperficiePrueba particion("\"P\"", {-1, -2}, 10.0f);
  SuperficiePrueba ventana1("\"V1\"", {0, -1}, 2.0f, 9.0f, "window");
  SuperficiePrueba ventana2("\"V2\"", {1, -2}, 4.0f, 9.0f, "window");
  SuperficiePrueba suelo2("\"F2\"", {2, -2}, 20.0f);
  // Black faces: nothing is reflected, every face keeps what falls on it first.
  for (SuperficiePrueba* c : {&particion, &ventana1, &ventana2, &suelo2}) {
    c->absortanciaA = c->absortanciaB = c->alfaVentana = 1.0f;
    c->tauVentana = 0.0f;
  }
  auto z1 = r.zona("S1", -1, {&particion, &ventana1});
  auto z2 = r.zona("S2", -2, {&particion, &ventana2, &suelo2});
  motor::entorno::ponZonas({z1.get(), z2.get()});
  particion.PonValorZona(-1, 0, 0.3f);
  particion.PonValorZona(-1, 1, 0.1f);
  particion.PonValorZona(-2, 0, 0.6f);
  particion.PonValorZona(-2, 1, 0.2f);
  r.prepara(*z1);
  z1->temperaturaAire[0] = 21.0f;
  z1->CondicionesSuperficies(0, true);

  // Zone 1 looks at the partition from its first face; zone 2, not yet in the loop,
  // lends the second face its shares and windows but neither its air nor its gains.
  EXPECT_TRUE(particion.desdeA);
  const float Rg = 100.0f;                      // this zone's
  const float Sa1 = 2.0f * 25.0f, Sb1 = 2.0f * 200.0f;  // diffuse and beam sums of zone 1
  const float Sa2 = 4.0f * 25.0f, Sb2 = 4.0f * 200.0f;
  const auto& v = particion.valores;
  // The sun that comes in meets the other faces before any window: each zone's window
  // share of it (its area share, 2/12 and 4/34) goes to the other faces pro rata.
  const float f1 = 12.0f / 10.0f, f2 = 34.0f / 30.0f;
  // First face: zone 1's shares and windows.
  EXPECT_NEAR(v[2], (0.3f * Rg + f1 * (0.3f * Sb1 + 0.1f * Sa1)) / 10.0f, 1e-4);
  // Second face: zone 2's shares and windows.
  EXPECT_NEAR(v[9], (0.6f * Rg + f2 * (0.6f * Sb2 + 0.2f * Sa2)) / 10.0f, 1e-4);
  for (int k : {1, 3, 8, 10}) EXPECT_EQ(v[k], 0.0f) << k;
  for (int k : {4, 5, 11, 12}) EXPECT_EQ(v[k], 21.0f) << k;
  EXPECT_EQ(v[6], 2.0f);   // HCINT on a face toward a zone
  EXPECT_EQ(v[7], 5.7f);
  // The window's exterior face carries the climate's values.
  EXPECT_EQ(ventana1.valores[1], 400.0f);
  EXPECT_EQ(ventana1.valores[2], 100.0f);
  EXPECT_EQ(ventana1.valores[6], 20.0f);
  EXPECT_EQ(ventana1.valores[7], 4.63f);

  // A balance that only moves the air keeps the radiation of the hour.
  z1->temperaturaAire[0] = 23.0f;
  z1->CondicionesSuperficies(0, false);
  EXPECT_NEAR(v[9], (0.6f * Rg + f2 * (0.6f * Sb2 + 0.2f * Sa2)) / 10.0f, 1e-4);
  EXPECT_EQ(v[11], 23.0f);

  // Once zone 2 takes part and has solved the hour, the second face sees its air and
  // what its faces were at, whatever the air of zone 1.
  r.prepara(*z2);
  z1->LiberaAcumulados();
  r.prepara(*z1);
  z2->CalculaCargaIdeal(0, r.punteros.data());
  z1->temperaturaAire[0] = 23.0f;
  z1->CondicionesSuperficies(0, true);
  EXPECT_EQ(v[11], z2->temperaturaAire[0]);
  EXPECT_NE(v[11], 23.0f);
  EXPECT_EQ(v[4], 23.0f);
}

TEST(ZonaMatricial, UnElementoEntreZonasAvanzaUnaVezPorHora) {
  // Both zones solve the partition, only the zone on its second face steps it; the
  // windows never step.
  RunMatricial r;
  SuperficiePrueba particion("\"P\"", {-1, -2}, 10.0f);
  SuperficiePrueba muro1("\"M1\"", {0, -1}, 10.0f);
  SuperficiePrueba muro2("\"M2\"", {1, -2}, 10.0f);
  SuperficiePrueba ventana("\"V\"", {2, -2}, 2.0f, 9.0f, "window");
  auto z1 = r.zona("S1", -1, {&particion, &muro1});
  auto z2 = r.zona("S2", -2, {&particion, &muro2, &ventana});
  motor::entorno::ponZonas({z1.get(), z2.get()});
  r.prepara(*z1);
  r.prepara(*z2);
  for (int h = 0; h < 5; ++h) {
    z1->CalculaCargaIdeal(h, r.punteros.data());
    z2->CalculaCargaIdeal(h, r.punteros.data());
    z1->CierraHora(h);
    z2->CierraHora(h);
  }
  EXPECT_EQ(particion.pasos, 5);
  EXPECT_EQ(muro1.pasos, 5);
  EXPECT_EQ(ventana.pasos, 0);
}

TEST(ZonaMatricial, UnMuroSinAreaNoRompeElBalance) {
  // The windows of a wall can take its whole area; such a wall gets no radiation and
  // leaves the load as the other surfaces make it.
  RunMatricial r;
  r.run.co->ocupantesSensibleHorario.assign(kH, 5.0f);
  auto a = r.muro("M-U2", 10.0f), b = r.muro("M-U2", 10.0f), vacio = r.muro("M-U2", 0.0f);
  auto z = r.zona("S1", -1, {a.get(), b.get(), vacio.get()});
  r.prepara(*z);
  r.simula(*z, 2);

  RunMatricial r2;
  r2.run.co->ocupantesSensibleHorario.assign(kH, 5.0f);
  auto a2 = r2.muro("M-U2", 10.0f), b2 = r2.muro("M-U2", 10.0f);
  auto z2 = r2.zona("S1", -1, {a2.get(), b2.get()});
  r2.prepara(*z2);
  r2.simula(*z2, 2);
  ASSERT_TRUE(std::isfinite(z->carga[1]));
  EXPECT_NEAR(z->carga[1], z2->carga[1], std::fabs(z2->carga[1]) * 1e-4f);
}

TEST(ZonaMatricial, ElAireYLosMueblesEntranEnElBalance) {
  // Outdoor air at To, air from the other zone and the furniture's storage.
  RunMatricial r;
  r.exterior.assign(kH, 10.0f);
  auto a = r.muro("M-U2", 10.0f), b = r.muro("M-U2", 10.0f);
  auto z = r.zona("S1", -1, {a.get(), b.get()});
  auto otra = r.zona("S2", -2, {});
  motor::entorno::ponZonas({z.get(), otra.get()});
  otra->temperaturaAire.assign(kH, 30.0f);
  r.caudales[0].assign(kH, 0.01f);
  r.caudales[2].assign(kH, 0.02f);
  r.run.co->pesoMobiliario = 10.0f;
  r.prepara(*z);
  z->temperaturaAire[0] = 20.0f;
  const float aire = z->CalculaCargaAire(0, r.punteros.data());
  EXPECT_NEAR(aire, z->DensidadCalor(10.0f) * (0.02f * 10.0f - 0.01f * 10.0f), 1e-2);

  const auto& d = *r.run.defectos;
  const float H = 10.0f * d.furnCp / d.deltaT * 20.0f;
  z->temperaturaAire[0] = 22.0f;
  z->CondicionesSuperficies(0, true);
  const float sinMuebles = z->CalculaCargaSuperficies(0) + z->CalculaCargaAire(0, r.punteros.data());
  // At hour 0 the furniture starts from the heating set point.
  EXPECT_NEAR(z->CalculaBalanceAire(0, r.punteros.data()), sinMuebles - 2.0f * H, 1e-2);
  EXPECT_NEAR(z->carga[0], sinMuebles, 1e-2);

  // In the peak-load program the outdoor air counts by its infiltration share (none
  // with the conditions' third method).
  r.run.global->programa = "PUNTA";
  z->temperaturaAire[0] = 20.0f;
  EXPECT_NEAR(z->CalculaCargaAire(0, r.punteros.data()), z->DensidadCalor(10.0f) * 0.02f * 10.0f, 1e-2);
}

// A face without mass between the zone and the outside: convection to the air,
// long-wave to the other faces (through the zone's matrix), conductance u outside and
// what it absorbs of the interior radiation.
class CaraSinMasa : public SuperficiePrueba {
 public:
  CaraSinMasa(std::string n, int exterior, float a, float u, std::string clase = "onedimensional_wall")
      : SuperficiePrueba(std::move(n), {exterior, -1}, a, 2.0f + 5.7f + u, std::move(clase)), u_(u) {}
  float DameTerminoIndependiente(int h, int z, float e1, float e2, float e3, float e4, float e5, float e6, float e7,
                                 float e8, float e9, float e10, float e11, float e12, float e13, float e14, float e15,
                                 float e16) override {
    SuperficiePrueba::DameTerminoIndependiente(h, z, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15,
                                               e16);
    float a = 0.0f, t = 0.0f;
    OpticaInterior(h, 1, &a, &t);
    return a * (e9 + e10) + e14 * e12 + u_ * e5;
  }
  const float u_;
};

TEST(ZonaMatricial, ElBalanceDeLaRadiacionInteriorSeCierraEnUnAnyo) {
  // A room 8 x 6 x 2.7 m with a 12 m2 window, a year of sun through it (beam and
  // diffuse changing by the hour), radiant gains of people, 64 % of the beam on the
  // floor, half of that on furniture. The sun meets the opaque faces first (the
  // window's share goes to them pro rata), what they reflect falls again by area until
  // a face absorbs it or the window lets it out; the radiant gains, long-wave, stay
  // whole on the face they fall on. Every face's flux is that closed form each hour,
  // and over the year sun and gains come out as what the faces absorb, the window lets
  // out and the furniture hands to the air, within 0.1 %. The faces' long-wave
  // exchange, from the matrix the zone solves with and the hour's surface temperatures,
  // nets to zero at every hour.
  constexpr int kAnyo = 8760;
  RunMatricial r(kAnyo);
  r.run.co->ocupantesSensibleHorario.assign(kAnyo, 0.0f);
  for (int h = 0; h < kAnyo; ++h) {
    const float dia = std::sin(3.14159265f * float(h % 24) / 24.0f);
    r.directa[size_t(h)] = h % 24 >= 7 && h % 24 <= 17 ? 600.0f * dia * (1.0f + 0.3f * std::sin(h * 0.01f)) : 0.0f;
    r.difusa[size_t(h)] = 120.0f * dia;
    r.exterior[size_t(h)] = 5.0f + 10.0f * std::sin(h * 6.2832f / 8760.0f) + 5.0f * dia;
    r.run.co->ocupantesSensibleHorario[size_t(h)] = h % 24 < 8 ? 4.0f : 1.0f;
  }
  r.run.co->repartoOcupantes = 0.4f;  // 60 % radiant
  // Half the floor's share of the sun falls on furniture, which hands it to the air.
  r.run.co->fraccionSolarSuelo = 0.64f;
  r.run.co->fraccionMobiliario = 0.5f;
  CaraSinMasa suelo("\"SUELO\"", 0, 48.0f, 0.04f), techo("\"TECHO\"", 1, 48.0f, 0.25f),
      sur("\"SUR\"", 2, 8.0f * 2.7f - 12.0f, 0.5f), norte("\"NORTE\"", 3, 8.0f * 2.7f, 0.5f),
      este("\"ESTE\"", 4, 6.0f * 2.7f, 0.5f), oeste("\"OESTE\"", 5, 6.0f * 2.7f, 0.5f),
      ventana("\"VENTANA\"", 6, 12.0f, 2.5f, "window");
  std::vector<CaraSinMasa*> caras = {&suelo, &techo, &sur, &norte, &este, &oeste, &ventana};
  std::vector<Elemento*> lista(caras.begin(), caras.end());
  auto z = r.zona("S1", -1, lista);
  // The solar shares: 64 % on the floor, the rest by area.
  float resto = 0.0f;
  for (auto* c : caras)
    if (c != &suelo) resto += c->areas[0];
  for (auto* c : caras) c->PonValorZona(-1, 0, c == &suelo ? 0.64f : 0.36f * c->areas[0] / resto);
  r.prepara(*z);

  // The matrix the zone solves with, back from its inverse: the faces' own coefficient
  // less convection and conduction is their long-wave film.
  const std::vector<std::vector<double>> M = inversa(z->intercambio);
  const size_t n = caras.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j)
      if (i != j)
        ASSERT_NEAR(caras[i]->areas[0] * M[i][j], caras[j]->areas[0] * M[j][i], 1e-4 * caras[i]->areas[0])
            << "the exchange is reciprocal " << i << " " << j;

  double total = 0.0;
  for (auto* c : caras) total += c->areas[0];
  const double k = 1.0 - 0.64 * 0.5;  // what the furniture leaves to the faces
  double entrada = 0.0, salida = 0.0, peorHora = 0.0, perdida = 0.0;
  for (int h = 0; h < kAnyo; ++h) {
    z->CalculaCargaIdeal(h, r.punteros.data());
    float Sa = 0.0f, Sb = 0.0f;
    z->GananciaVentanas(h, &Sa, &Sb);
    const double Rg = z->CalculaGananciasRadiantes(h);
    const double dentro = double(Sa) + Sb + Rg;
    // The closed form: first incidence without the window, the reflections' sum R.
    std::vector<double> a(n), t(n), s0(n), s1(n), primera(n);
    double reflejada = 0.0, rho = 0.0;
    for (size_t i = 0; i < n; ++i) {
      float ai = 0.0f, ti = 0.0f, si = 0.0f;
      caras[i]->OpticaInterior(h, 1, &ai, &ti);
      caras[i]->DameValorZona(-1, 0, &si);
      a[i] = ai, t[i] = ti, s0[i] = si, s1[i] = caras[i]->areas[0] / total;
    }
    for (size_t i = 0; i < n; ++i) {
      const double W0 = s0[n - 1], W1 = s1[n - 1];  // the window's shares
      primera[i] = caras[i] == &ventana ? 0.0 : (s0[i] / (1.0 - W0) * Sb + s1[i] / (1.0 - W1) * Sa) * k;
      reflejada += (1.0 - a[i] - t[i]) * primera[i];
      rho += s1[i] * (1.0 - a[i] - t[i]);
    }
    const double R = reflejada / (1.0 - rho);
    double fuera = 0.0, larga = 0.0, escala = 0.0;
    for (size_t i = 0; i < n; ++i) {
      const double A = caras[i]->areas[0], q = z->contornoSuperficies[i][7];  // flux on the inner face, W/m2
      const double largaGanancia = s0[i] * Rg / a[i], sol = primera[i] + s1[i] * R;
      ASSERT_NEAR(A * q, largaGanancia + sol, 1e-4 * dentro + 1e-3) << "face " << i << " hour " << h;
      fuera += a[i] * A * q + t[i] * sol;
      perdida += t[i] * sol;
      // Long-wave from face i: its film times its temperature less what the others send.
      const double propio = M[i][i] - (2.0 + caras[i]->u_);
      double l = propio * z->contornoSuperficies[i][0];
      for (size_t j = 0; j < n; ++j)
        if (j != i) l += M[i][j] * z->contornoSuperficies[j][0];
      larga += A * l;
      escala += A * std::fabs(propio * z->contornoSuperficies[i][0]);
    }
    ASSERT_LE(std::fabs(larga), 1e-4 * escala + 1e-3) << "hour " << h;
    ASSERT_NEAR(z->mobiliarioHora, 0.32 * (double(Sa) + Sb), 1e-3 * (double(Sa) + Sb) + 1e-4) << "hour " << h;
    fuera += z->mobiliarioHora;
    entrada += dentro;
    salida += fuera;
    peorHora = std::max(peorHora, std::fabs(fuera - dentro) / std::max(dentro, 1.0));
  }
  EXPECT_GT(entrada, 1e6);  // some MWh a year
  EXPECT_NEAR(salida, entrada, 1e-3 * entrada);
  EXPECT_LT(peorHora, 1e-3);
  // What leaves through the window is only reflected sun: a few per cent of it.
  EXPECT_GT(perdida, 0.005 * entrada);
  EXPECT_LT(perdida, 0.05 * entrada);
}

}  // namespace
