#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/CargasPunta.h"
#include "engine/CorrienteAire.h"
#include "engine/Directorios.h"
#include "engine/Zona.h"
#include "tests/engine/TerminaMotor.h"
#include "tests/engine/ZonaPrueba.h"

namespace {

using motor::Zona;
using pruebas::espacio;
using pruebas::ElementoRespuesta;
using pruebas::RunZona;

// Long enough for the light zone's air to settle.
constexpr int kH = 240;

// The zone's conditioning element: a channel open every hour, taking 0.006 kg/s of the
// zone's air (kind 2) and giving it back at 30 °C.
void canalAbierto(ElementoRespuesta& e) {
  e.tieneCamara = 1;
  e.tipoCamara = 2;
  e.caudalCamara = 0.006f;
  e.camara[0].assign(kH, 1.0f);
  e.camara[1].assign(kH, 30.0f);
}

// The building's flow set of a zone (spaces + 1 series, all 0) and its deviations.
struct Caudales {
  explicit Caudales(int espacios) : series(espacios + 1, std::vector<float>(kH, 0.0f)), desviaciones(espacios, 0.0f) {
    for (auto& s : series) punteros.push_back(s.data());
  }
  float** datos() { return punteros.data(); }
  std::vector<std::vector<float>> series;
  std::vector<float*> punteros;
  std::vector<float> desviaciones;
};

// One light zone of 20 m2 at 22 °C with a 40 m2 exterior wall (its conductance UA),
// a steady load at the reference temperature, set points 20 and 25, a climate of
// 10 °C outside.
struct ZonaSimple {
  explicit ZonaSimple(float cargaBase, float peso = 100.0f, const std::string& descripcion = espacio("S1"))
      : run(descripcion, "", 3, kH), muro("\"MURO\"", {0, -1}, 40.0f, pruebas::haciaSur(), 5.0f), caudales(3) {
    exterior.assign(kH, 10.0f);
    humedad.assign(kH, 0.005f);
    motor::entorno::ponClima({&exterior, &humedad, nullptr});
    consignaCalefaccion.assign(kH, 20.0f);
    consignaRefrigeracion.assign(kH, 25.0f);
    run.cs->consignaCalefaccion = consignaCalefaccion.data();
    run.cs->consignaRefrigeracion = consignaRefrigeracion.data();
    run.cs->potenciaCalefaccion.assign(kH, 1e5f);
    run.cs->potenciaRefrigeracion.assign(kH, -1e5f);
    run.cs->ventiladorHorario.assign(kH, 1.0f);
    zona = run.zona("\"S1\"", -1, {}, "", peso);
    std::vector<motor::Elemento*> lista{&muro};
    zona->IniciaElementos(1, lista.data());
    zona->cargaBase.assign(kH, cargaBase);
    const auto& d = *run.defectos;
    ua = 40.0f / (0.2f + 1.0f / d.hcExt + 1.0f / (d.hcInt + d.hrInt));
  }
  void simula(int horas = kH) {
    for (int h = 0; h < horas; ++h) zona->ResuelveHora(true, h, 3, caudales.datos(), caudales.desviaciones.data());
  }
  RunZona run;
  ElementoRespuesta muro;
  Caudales caudales;
  std::vector<float> exterior, humedad, consignaCalefaccion, consignaRefrigeracion;
  std::unique_ptr<Zona> zona;
  float ua = 0.0f;
};

// ---- Hourly solve ----

TEST(ZonaHora, AireLibreSeAsientaEnLaConductancia) {
  // No system: the air settles where the load leaves through UA (and the outdoor air).
  for (float caudal : {0.0f, 0.01f}) {
    SCOPED_TRACE(caudal);
    ZonaSimple z(200.0f);
    z.run.cs->ventiladorHorario.assign(kH, 0.0f);
    z.run.cs->eficienciaRecuperacion = 0.0f;
    for (auto& v : z.caudales.series[0]) v = caudal;
    z.simula();
    const float rc = z.zona->DensidadCalor(10.0f);
    const float esperada = 22.0f + (200.0f + (10.0f - 22.0f) * rc * caudal) / (z.ua + rc * caudal);
    EXPECT_NEAR(z.zona->temperaturaAire[kH - 1], esperada, 0.01f * std::fabs(esperada - 22.0f));
    EXPECT_FLOAT_EQ(z.zona->extraccion[kH - 1], 0.0f);
    EXPECT_EQ(z.zona->sistemaActua[kH - 1], 0);
    EXPECT_FLOAT_EQ(z.zona->carga[kH - 1], 200.0f + (10.0f - 22.0f) * rc * caudal);
  }
}

TEST(ZonaHora, TermostatoYPotencia) {
  struct Caso {
    const char* que;
    float carga, potenciaCalefaccion, potenciaRefrigeracion;
    int actua;
    float temperatura;  // NaN: below the heating set point
    float extraccion;   // in terms of UA: extraccion + k * UA, k below
    float k;
  };
  const float nan = std::nanf("");
  const Caso casos[] = {
      {"holds the cooling set point", 1000.0f, 1e5f, -1e5f, 1, 25.0f, 1000.0f, -3.0f},
      {"inside the band", 10.0f, 1e5f, -1e5f, 0, nan, 0.0f, 0.0f},
      {"holds the heating set point", -500.0f, 1e5f, -1e5f, 1, 20.0f, -500.0f, 2.0f},
      {"heating capacity short", -1000.0f, 100.0f, -1e5f, 1, nan, -100.0f, 0.0f},
      {"no capacity", -1000.0f, 0.0f, 0.0f, 0, nan, 0.0f, 0.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ZonaSimple z(c.carga);
    z.run.cs->potenciaCalefaccion.assign(kH, c.potenciaCalefaccion);
    z.run.cs->potenciaRefrigeracion.assign(kH, c.potenciaRefrigeracion);
    z.simula();
    const int h = kH - 1;
    EXPECT_EQ(z.zona->sistemaActua[h], c.actua);
    if (c.extraccion == -100.0f && c.k == 0.0f)
      EXPECT_FLOAT_EQ(z.zona->extraccion[h], -100.0f);  // exactly the capacity
    else
      EXPECT_NEAR(z.zona->extraccion[h], c.extraccion + c.k * z.ua, 0.02f);
    if (!std::isnan(c.temperatura)) {
      EXPECT_NEAR(z.zona->temperaturaAire[h], c.temperatura, 1e-4);
    } else if (c.carga < 0.0f) {
      EXPECT_LT(z.zona->temperaturaAire[h], 20.0f);
    } else {
      EXPECT_GT(z.zona->temperaturaAire[h], 20.0f);
      EXPECT_LT(z.zona->temperaturaAire[h], 25.0f);
    }
    EXPECT_FLOAT_EQ(z.zona->extraccion[h], z.zona->carga[h] - z.zona->historiaExtraccion[h]);
  }
}

TEST(ZonaHora, RecuperadorDeCalor) {
  ZonaSimple z(0.0f);
  z.run.global->mesesCalefaccion[0] = 1;  // January: heating period
  auto& cs = *z.run.cs;
  cs.temperaturaRecuperacion = 5.0f;
  cs.eficienciaRecuperacion = 0.5f;
  cs.potenciaRecuperacion = 10.0f;
  // Heating period, 10 °C below the 20 °C set point and above RECOV-TEMP: half way to 22.
  EXPECT_FLOAT_EQ(z.zona->TemperaturaRecuperador(0, 10.0f, 22.0f, 0.1f), 16.0f);
  // The recovered power under RECOV-KW keeps the outdoor temperature.
  EXPECT_FLOAT_EQ(z.zona->TemperaturaRecuperador(0, 10.0f, 22.0f, 0.0001f), 10.0f);
  // At or below RECOV-TEMP, or above the heating set point: no recovery.
  EXPECT_FLOAT_EQ(z.zona->TemperaturaRecuperador(0, 4.0f, 22.0f, 0.1f), 4.0f);
  EXPECT_FLOAT_EQ(z.zona->TemperaturaRecuperador(0, 21.0f, 22.0f, 0.1f), 21.0f);
  // Cooling period, above the cooling set point.
  z.run.global->mesesCalefaccion[0] = 0;
  EXPECT_FLOAT_EQ(z.zona->TemperaturaRecuperador(0, 30.0f, 22.0f, 0.1f), 26.0f);
  // The load of the hour: the outdoor air at the supply temperature, and g' corrected.
  for (auto& v : z.caudales.series[0]) v = 0.1f;
  z.exterior.assign(kH, 30.0f);
  z.zona->ResuelveHora(true, 3, 3, z.caudales.datos(), z.caudales.desviaciones.data());
  const float rc = z.zona->DensidadCalor(26.0f);
  EXPECT_FLOAT_EQ(z.zona->carga[3], (26.0f - 22.0f) * rc * 0.1f);
  EXPECT_FLOAT_EQ(z.zona->gCorregido[1], z.zona->g[1] + rc * z.zona->denominadores[1] * 0.1f);
  EXPECT_FLOAT_EQ(z.zona->gCorregido[2], z.zona->g[2]);
}

TEST(ZonaHora, SinFactoresSeInstalanLosLigeros) {
  RunZona run(espacio("S1"), "", 3, kH);
  auto z = run.zona("\"S1\"", -1, {}, "", 300.0f, 0.0f);
  z->IniciaElementos(0, nullptr);
  z->g.assign(z->g.size(), 0.0f);
  z->gCorregido = z->g;
  z->historiaDesviacion[2] = 1.5f;
  EXPECT_FLOAT_EQ(z->CalculaDesviacionTemperatura(2), 1.5f);
  EXPECT_FLOAT_EQ(z->pesoForjado, 100.0f);
  EXPECT_FLOAT_EQ(z->denominadores[1], -0.82f);
  EXPECT_FLOAT_EQ(z->conduccion[0], 0.703f);
}

TEST(ZonaHora, FactoresPropiosConAireYMobiliario) {
  RunZona run(espacio("S1") + espacio("S2"), "", 3, kH);
  run.co->pesoMobiliario = 10.0f;
  std::vector<float> exterior(kH, 10.0f);
  motor::entorno::ponClima({&exterior, nullptr, nullptr});
  auto z = run.zona("\"S1\"", -1, {}, "", 0.0f);
  ElementoRespuesta tabique("\"T\"", {-1, -2}, 8.0f, pruebas::haciaEste(), 2.0f);
  std::vector<motor::Elemento*> lista{&tabique};
  z->IniciaElementos(1, lista.data());
  z->denominadores = {1.0f, -0.5f};
  z->numDenominadores = 2;
  z->g.assign(z->g.size(), 0.0f);
  z->g[0] = 30.0f;
  z->g[1] = -20.0f;
  z->numG = 3;
  z->temperaturaAire[4] = 23.0f;
  z->cargaBase[4] = 50.0f;
  run.cs->eficienciaRecuperacion = 0.0f;
  const auto& d = *run.defectos;
  const float U = 8.0f / (0.5f + 2.0f / (d.hcInt + d.hrInt));
  const float rc = z->DensidadCalor(10.0f);
  const float H = 10.0f * d.furnCp / d.deltaT * 20.0f;
  // Every series present, or only those of the air the zone receives (S1 sends none to
  // itself), or the building's short table (the outdoor air and S2's): the same load.
  // The flow sets live at once, at different addresses; the short one goes last, as the
  // zone keeps its layout.
  Caudales completo(2), compacto(2), corto(1);
  compacto.punteros[1] = nullptr;
  for (Caudales* q : {&completo, &compacto, &corto}) {
    SCOPED_TRACE(q == &corto ? "corto" : q == &compacto ? "compacto" : "completo");
    if (q == &corto) z->PonSeriesCortas({1});
    const size_t s2 = q == &corto ? 1 : 2;
    q->series[0][4] = 0.02f;
    q->series[s2][4] = 0.05f;  // air from S2
    q->series[s2][3] = 0.04f;
    q->desviaciones = {9.0f, 3.0f};  // the own entry is replaced during the load
    z->CalculaCargaHoraPropia(4, 2, q->datos(), q->desviaciones.data());
    // S: the partition toward S2 and S2's air, against the zone's own deviation 9.
    EXPECT_NEAR(z->carga[4], 50.0f + U * 3.0f + (3.0f - 9.0f) * rc * 0.05f + (10.0f - 22.0f) * rc * 0.02f, 1e-3);
    EXPECT_NEAR(z->gCorregido[0], 30.0f + U + rc * 0.07f + H, 1e-3);
    EXPECT_NEAR(z->gCorregido[1], -20.0f - 0.5f * (U + rc * 0.04f) - 1.5f * H, 1e-3);
    EXPECT_NEAR(z->gCorregido[2], 0.5f * H, 1e-4);
    // ResuelveHora hands its own deviation in and restores it.
    q->desviaciones = {7.0f, 3.0f};
    z->ResuelveHora(true, 4, 2, q->datos(), q->desviaciones.data());
    EXPECT_FLOAT_EQ(q->desviaciones[0], 7.0f);
  }
}

// The hour loop's later iterations from the zones' blocks (in one group of four, in two
// groups with empty lanes, a group's lanes solved apart, or one by one through
// ResuelveHora) against the whole solve of every iteration: the same bits in every
// series, over hours that float, hold a set point, run short of capacity or have the
// fan off. The zones at the ends of the row have one neighbour and those inside two, and
// every other zone has fewer terms in its sums, so the lanes of a group differ in both.
TEST(ZonaHora, LasIteracionesDelBloqueDanLosBitsDeLaResolucion) {
  static constexpr int kHoras = 60, kZonas = 4;
  struct Series {
    std::vector<float> carga, extraccion, temperatura, historiaX, historiaD;
    std::vector<std::uint8_t> actua;
    bool operator==(const Series&) const = default;
  };
  // Layouts: none (the whole solve), the four zones in lanes 0-3 of one group, or zones
  // 0 and 1 in lanes 1 and 3 of one group and zones 2 and 3 in lanes 0 and 2 of another.
  enum Grupos { kNinguno, kUno, kDos };
  auto corre = [](Grupos grupos, int* repetidas) {
    const bool bloques = grupos != kNinguno;
    RunZona run(espacio("S1") + espacio("S2") + espacio("S3") + espacio("S4"), "", kZonas, kHoras);
    std::vector<float> exterior(kHoras), consignaCalefaccion(kHoras, 20.0f), consignaRefrigeracion(kHoras, 25.0f);
    for (int h = 0; h < kHoras; ++h) exterior[h] = 5.0f + 10.0f * std::sin(0.3f * float(h));
    motor::entorno::ponClima({&exterior, nullptr, nullptr});
    run.cs->consignaCalefaccion = consignaCalefaccion.data();
    run.cs->consignaRefrigeracion = consignaRefrigeracion.data();
    run.cs->potenciaCalefaccion.assign(kHoras, 900.0f);
    run.cs->potenciaRefrigeracion.assign(kHoras, -600.0f);
    run.cs->ventiladorHorario.assign(kHoras, 1.0f);
    for (int h = 0; h < kHoras; h += 9) run.cs->ventiladorHorario[h] = 0.0f;
    run.cs->eficienciaRecuperacion = 0.0f;
    ElementoRespuesta t12("\"T12\"", {-1, -2}, 8.0f, pruebas::haciaEste(), 2.0f);
    ElementoRespuesta t23("\"T23\"", {-2, -3}, 5.0f, pruebas::haciaEste(), 2.0f);
    ElementoRespuesta t34("\"T34\"", {-3, -4}, 11.0f, pruebas::haciaEste(), 2.0f);
    std::vector<motor::Elemento*> listas[kZonas] = {{&t12}, {&t12, &t23}, {&t23, &t34}, {&t34}};
    std::unique_ptr<Zona> zonas[kZonas];
    std::vector<Caudales> caudales;
    Zona::HoraRepetida bloque[kZonas];
    Zona::Cuarteto cuarteto[2];
    for (int k = 0; k < kZonas; ++k) {
      const int grupo = grupos == kDos ? k / 2 : 0;
      const int carril = grupos == kDos ? (k < 2 ? 2 * k + 1 : 2 * (k - 2)) : k;
      bloque[k].cuarteto = &cuarteto[grupo];
      bloque[k].carril = carril;
      cuarteto[grupo].bloque[carril] = &bloque[k];
    }
    for (int k = 0; k < kZonas; ++k) {
      zonas[k] = run.zona("\"S" + std::to_string(k + 1) + "\"", -(k + 1));
      caudales.emplace_back(kZonas);
      Zona& z = *zonas[k];
      z.IniciaElementos(int(listas[k].size()), listas[k].data());
      z.denominadores = {1.0f, -0.6f, 0.1f};
      z.numDenominadores = k % 2 == 0 ? 3 : 2;
      z.g.assign(z.g.size(), 0.0f);
      for (int i = 0; i < 6; ++i) z.g[i] = (k % 2 == 0 ? 40.0f : 25.0f) * std::pow(-0.45f, float(i));
      z.numG = k % 2 == 0 ? 6 : 4;
      for (int h = 0; h < kHoras; ++h)
        z.cargaBase[h] = (k % 2 == 0 ? 1500.0f : -1100.0f) * std::sin(0.7f * float(h) + k) * (h % 5 == 0 ? 0.02f : 1.0f);
      if (bloques) z.horaRepetida = &bloque[k];
    }
    std::vector<float> desviaciones(kZonas, 0.0f);
    float fraccion = 0.0f;
    for (int h = 0; h < kHoras; ++h) {
      for (int i = 0; i < 10; ++i) {
        const float w = float(i + 1) / 10.0f;
        // Between the hour's iterations a zone's air is its block's, as the building reads it.
        for (int k = 0; k < kZonas; ++k) {
          const bool enBloque = bloques && i > 0 && bloque[k].hora == h;
          desviaciones[k] = w * ((enBloque ? bloque[k].aire : zonas[k]->temperaturaAire[h]) -
                                 zonas[k]->TemperaturaReferencia(h)) +
                            (1.0f - w) * desviaciones[k];
        }
        for (int k = 0; k < kZonas; ++k)
          if (i == 0)
            zonas[k]->CalculaCaudalExteriorHora(h, caudales[k].datos(), &fraccion);
          else
            zonas[k]->RepiteCaudalExteriorHora(h, caudales[k].datos(), &fraccion);
        const bool todos = std::all_of(bloque, bloque + kZonas, [h](const Zona::HoraRepetida& b) { return b.hora == h; });
        if (bloques && i > 0 && h % 3 != 0 && todos) {
          if (h % 3 == 1) {
            // Every lane at once.
            Zona::Cuarteto* ambos[2] = {&cuarteto[0], &cuarteto[1]};
            const unsigned todas[2] = {grupos == kDos ? 0b1010u : 0b1111u, grupos == kDos ? 0b0101u : 0u};
            Zona::RepiteCuartetos(ambos, todas, 2, desviaciones.data());
          } else {
            // Zone 0 alone, then the others, the second group first.
            Zona::RepiteBloque(bloque[0], desviaciones.data());
            Zona::Cuarteto* alReves[2] = {&cuarteto[1], &cuarteto[0]};
            const unsigned resto[2] = {grupos == kDos ? 0b0101u : 0u, grupos == kDos ? 0b1000u : 0b1110u};
            Zona::RepiteCuartetos(alReves, resto, 2, desviaciones.data());
          }
          *repetidas += kZonas;
          continue;
        }
        for (int k = 0; k < kZonas; ++k) {
          if (bloques && i > 0 && bloque[k].hora == h) ++*repetidas;
          zonas[k]->ResuelveHora(i == 0, h, kZonas, caudales[k].datos(), desviaciones.data());
        }
      }
      for (Zona::HoraRepetida& b : bloque) Zona::VuelcaBloque(b);
    }
    std::vector<Series> s;
    for (auto& z : zonas) {
      s.push_back({z->carga, z->extraccion, z->temperaturaAire, z->historiaExtraccion.enMano(), z->historiaDesviacion.enMano(),
                   z->sistemaActua});
      z->horaRepetida = nullptr;
    }
    return s;
  };
  int ninguna = 0;
  const std::vector<Series> plano = corre(kNinguno, &ninguna);
  EXPECT_EQ(ninguna, 0);
  for (const Grupos grupos : {kUno, kDos}) {
    SCOPED_TRACE(grupos == kUno ? "un grupo" : "dos grupos");
    int repetidas = 0;
    const std::vector<Series> bloque = corre(grupos, &repetidas);
    // Every later iteration of every hour whose history lies in the run (from hour 23).
    EXPECT_EQ(repetidas, kZonas * 9 * (kHoras - 23));
    ASSERT_EQ(plano.size(), bloque.size());
    for (size_t k = 0; k < plano.size(); ++k) {
      SCOPED_TRACE(k);
      const auto bits = [](const std::vector<float>& v) {
        std::vector<std::uint32_t> b(v.size());
        std::memcpy(b.data(), v.data(), v.size() * sizeof(float));
        return b;
      };
      EXPECT_EQ(bits(bloque[k].carga), bits(plano[k].carga));
      EXPECT_EQ(bits(bloque[k].extraccion), bits(plano[k].extraccion));
      EXPECT_EQ(bits(bloque[k].temperatura), bits(plano[k].temperatura));
      EXPECT_EQ(bits(bloque[k].historiaX), bits(plano[k].historiaX));
      EXPECT_EQ(bits(bloque[k].historiaD), bits(plano[k].historiaD));
      EXPECT_EQ(bloque[k].actua, plano[k].actua);
      // The hours cover each way of the thermostat: off, floating, at a set point, short.
      int apagado = 0, libre = 0, consigna = 0, corto = 0;
      for (int h = 23; h < kHoras; ++h) {
        const float x = plano[k].extraccion[h], t = plano[k].temperatura[h];
        if (h % 9 == 0)
          ++apagado;
        else if (plano[k].actua[h] == 0)
          ++libre;
        else if (std::fabs(x) == 900.0f || std::fabs(x) == 600.0f)
          ++corto;
        else if (std::fabs(t - 20.0f) < 1e-3f || std::fabs(t - 25.0f) < 1e-3f)
          ++consigna;
      }
      EXPECT_GT(apagado, 0);
      EXPECT_GT(libre, 0);
      EXPECT_GT(consigna, 0);
      EXPECT_GT(corto, 0);
    }
  }
}

TEST(ZonaHora, ElementoDeAcondicionamiento) {
  ZonaSimple z(100.0f);
  z.run.global->mesesCalefaccion[0] = 1;
  z.run.co->ocupantesSensibleHorario.assign(kH, 0.0f);
  z.run.co->ocupantesSensibleHorario[5] = 3.0f;
  ElementoRespuesta trombe("\"TR\"", {4, -1}, 5.0f, pruebas::haciaSur());
  trombe.tieneCamara = 1;
  trombe.tipoCamara = 2;
  trombe.caudalCamara = 0.012f;
  trombe.camaraFlujo = 6.0f;
  trombe.camara[0].assign(kH, 0.5f);
  trombe.camara[1].assign(kH, 0.0f);
  std::vector<motor::Elemento*> lista{&z.muro, &trombe};
  z.zona->IniciaElementos(2, lista.data());
  z.zona->cargaBase.assign(kH, 100.0f);
  z.caudales.series[0].assign(kH, 0.03f);

  // Occupied heating hour: vents open and the outdoor air loses the channel's air.
  z.zona->ResuelveHora(true, 5, 3, z.caudales.datos(), z.caudales.desviaciones.data());
  EXPECT_FLOAT_EQ(trombe.camara[0][5], 1.0f);
  EXPECT_FLOAT_EQ(z.caudales.series[0][5], 0.03f - 0.012f / 1.2f);
  // The load is the stored one plus the channel's heat; the loop stops once it stays.
  const float rc = z.zona->DensidadCalor(10.0f);
  EXPECT_FLOAT_EQ(z.zona->cargaGuardada, 100.0f + (10.0f - 22.0f) * rc * 0.02f);
  EXPECT_FLOAT_EQ(z.zona->carga[5], z.zona->cargaGuardada + 6.0f * 5.0f);
  EXPECT_EQ(z.zona->pasadasDispositivos, 2);
  EXPECT_FLOAT_EQ(trombe.zonaPedida, z.zona->temperaturaAire[5]);
  // A later iteration keeps the vents and the air; an empty hour closes them.
  z.zona->ResuelveHora(false, 5, 3, z.caudales.datos(), z.caudales.desviaciones.data());
  EXPECT_FLOAT_EQ(z.caudales.series[0][5], 0.03f - 0.012f / 1.2f);
  EXPECT_EQ(z.zona->pasadasDispositivos, 1);
  z.zona->ResuelveHora(true, 6, 3, z.caudales.datos(), z.caudales.desviaciones.data());
  EXPECT_FLOAT_EQ(trombe.camara[0][6], 0.0f);
  EXPECT_FLOAT_EQ(z.caudales.series[0][6], 0.03f);
  // The convergence value is the zone's own: an identical zone solved next compares
  // with its own last load, not with this one's, and needs its two passes too.
  auto otra = z.run.zona("\"S1\"", -1, {}, "", 100.0f);
  ElementoRespuesta trombe2("\"TR2\"", {4, -1}, 5.0f, pruebas::haciaSur());
  trombe2.tieneCamara = 1;
  trombe2.camaraFlujo = 6.0f;
  trombe2.camara[0].assign(kH, 0.0f);
  trombe2.camara[1].assign(kH, 0.0f);
  ElementoRespuesta muro2("\"MURO\"", {0, -1}, 40.0f, pruebas::haciaSur(), 5.0f);
  std::vector<motor::Elemento*> lista2{&muro2, &trombe2};
  otra->IniciaElementos(2, lista2.data());
  otra->cargaBase.assign(kH, 100.0f);
  z.zona->ResuelveHora(true, 7, 3, z.caudales.datos(), z.caudales.desviaciones.data());
  otra->ResuelveHora(true, 7, 3, z.caudales.datos(), z.caudales.desviaciones.data());
  EXPECT_FLOAT_EQ(otra->carga[7], z.zona->carga[7]);
  EXPECT_EQ(otra->pasadasDispositivos, 2);
}

TEST(ZonaHora, RelajacionDelArranque) {
  ZonaSimple z(0.0f);
  for (int h = 0; h < kH; ++h) {
    z.zona->historiaExtraccion[h] = float(h);
    z.zona->historiaDesviacion[h] = -float(h);
  }
  z.zona->historiaExtraccion24[1] = 100.0f;
  z.zona->RelajaArranque(0.4f);
  EXPECT_FLOAT_EQ(z.zona->historiaExtraccion24[1], 0.6f * 100.0f + 0.4f * 23.0f);
  EXPECT_FLOAT_EQ(z.zona->historiaDesviacion24[2], 0.4f * -22.0f);
  // Only as many terms as the factors hold: p has 2, g 3.
  EXPECT_FLOAT_EQ(z.zona->historiaExtraccion24[2], 0.0f);
  EXPECT_FLOAT_EQ(z.zona->historiaDesviacion24[3], 0.0f);
}

// After the warm-up, hour 0's histories stand for the first day's last hours. A zone of
// its own factors in a steady state under a steady outdoor air flow, its histories at
// that state, stays there at hours 0 and 1. By hand: X = Q = base load + (To - Tr) F and
// X = (sum g / sum p + F) D; with p = (1, -0.5) and g = (30, -20), D = X / (20 + F).
TEST(ZonaHora, LaHoraCeroSigueEnElEstadoDeLasHistorias) {
  ZonaSimple z(200.0f, 0.0f);
  z.run.cs->ventiladorHorario.assign(kH, 0.0f);
  z.run.cs->eficienciaRecuperacion = 0.0f;
  Zona& zona = *z.zona;
  zona.denominadores = {1.0f, -0.5f};
  zona.numDenominadores = 2;
  zona.g.assign(zona.g.size(), 0.0f);
  zona.g[0] = 30.0f;
  zona.g[1] = -20.0f;
  zona.numG = 2;
  const float caudal = 0.15f;  // m3/s: an air flow that outweighs the zone's own factors
  for (auto& v : z.caudales.series[0]) v = caudal;
  const float F = zona.DensidadCalor(10.0f) * caudal;
  const float X = 200.0f + (10.0f - 22.0f) * F;
  const float D = X / (10.0f / 0.5f + F);
  std::fill(zona.historiaExtraccion24.begin() + 1, zona.historiaExtraccion24.end(), X);
  std::fill(zona.historiaDesviacion24.begin() + 1, zona.historiaDesviacion24.end(), D);
  z.simula(2);
  EXPECT_NEAR(zona.temperaturaAire[0], 22.0f + D, 1e-3f);
  EXPECT_NEAR(zona.temperaturaAire[1], 22.0f + D, 1e-3f);
}

// ---- Peak-load conditions ----

TEST(ZonaPunta, TemperaturaPresentada) {
  const std::string horario =
      "\"D-DELTA\" = DAY-SCHEDULE-PD\r\n   VALUES = ( 2 )\r\n   ..\r\n\"W-DELTA\" = WEEK-SCHEDULE-PD\r\n"
      "   DAY-SCHEDULES = ( \"D-DELTA\" )\r\n   ..\r\n\"DELTA\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"W-DELTA\" )\r\n"
      "   MONTH = ( 12 )\r\n   DAY = ( 31 )\r\n   ..\r\n";
  const std::string condiciones = "\"OFICINA\" = SPACE-CONDITIONS\r\n   PEAK-LOAD-TYPE = CONDITIONED-TM\r\n   ..\r\n";
  struct Caso {
    const char* que;
    const char* claves;
    int tipo;
    float temperatura;  // presented at hour 3 (summer) with T = 23, outdoor 30
  };
  const Caso casos[] = {
      {"the conditions' word", "", 3, (30.0f + 23.0f) * 0.5f},
      {"air temperature", "   PEAK-LOAD-TYPE = OTHER\r\n", 0, 23.0f},
      {"delta schedule in summer", "   PEAK-LOAD-TYPE = CONDITIONED-DELTA-TI\r\n   PEAK-LOAD-DELTA-T-SCH = \"DELTA\"\r\n", 1,
       25.0f + 2.0f},
      {"seasonal offset", "   PEAK-LOAD-TYPE = CONDITIONED-DELTA-TI\r\n", 1, 25.0f + 25.0f},
      {"fixed temperature", "   PEAK-LOAD-TYPE = CONDITIONED-TI\r\n   PEAK-LOAD-TEMP-S = 27\r\n", 2, 27.0f},
      {"no exterior elements", "   PEAK-LOAD-TYPE = CONDITIONED-TP\r\n", 4, 23.0f},
      {"free floating before it is written", "   PEAK-LOAD-TYPE = UNCONDITIONED\r\n", 5, 22.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ZonaSimple z(0.0f, 100.0f, espacio("S1", c.claves) + condiciones + horario);
    z.run.global->programa = "PUNTA";
    z.exterior.assign(kH, 30.0f);
    z.run.cs->temporada.assign(kH, 0.0f);
    z.run.cs->temporada[2] = 1.0f;  // a winter hour
    z.zona->IniciaElementos(0, nullptr);
    z.zona->CalculaFraccionExterior();
    z.zona->fraccionExterior = 0.0f;
    z.zona->LeeCondicionesPunta();
    EXPECT_EQ(z.zona->tipoPunta, c.tipo);
    z.zona->temperaturaAire[3] = 23.0f;
    EXPECT_FLOAT_EQ(z.zona->DameTemperaturaAire(3), c.temperatura);
    if (c.tipo == 1 && std::string(c.claves).find("SCH") == std::string::npos) {
      EXPECT_FLOAT_EQ(z.zona->DameTemperaturaAire(2), 25.0f + 20.0f);  // winter: the offset 20 is above 0
    }
    // Outside PUNTA the zone presents its air.
    z.run.global->programa = "DEMANDA";
    EXPECT_FLOAT_EQ(z.zona->DameTemperaturaAire(3), 23.0f);
  }
}

TEST(ZonaPunta, TemperaturaLibreEnLaSerie2) {
  ZonaSimple z(2000.0f, 100.0f,
               espacio("S1", "   PEAK-LOAD-TYPE = UNCONDITIONED\r\n") + "\"OFICINA\" = SPACE-CONDITIONS\r\n   ..\r\n");
  z.run.global->programa = "PUNTA";
  z.zona->LeeCondicionesPunta();
  std::vector<float> presentada(kH);
  z.zona->DameTemperaturasAire(kH, presentada.data());
  EXPECT_FLOAT_EQ(presentada[0], 22.0f);
  z.simula(1);
  // The thermostat held 25; the zone presents what the air would have done alone.
  EXPECT_FLOAT_EQ(z.zona->temperaturaAire[0], 25.0f);
  EXPECT_GT(z.zona->DameTemperaturaAire(0), 25.0f);
}

TEST(ZonaPunta, FaltaElBloqueDeCondiciones) {
  ZonaSimple z(0.0f);
  z.run.global->programa = "PUNTA";
  EXPECT_TERMINA(z.zona->LeeCondicionesPunta(), 3, "No se encuentra: \"OFICINA\"");
}

TEST(ZonaPunta, FraccionDeInfiltracion) {
  ZonaSimple z(0.0f);
  z.run.co->ocupantesSensibleHorario.assign(kH, 0.0f);
  z.run.co->ocupantesSensibleHorario[1] = 5.0f;
  z.zona->ventilacion = 1.0f;  // 1 m3/h per m2 with the schedule: V = 20 / 3600 m3/s
  std::vector<float> horario(kH, 1.0f);
  z.run.co->horarioInfiltracion = horario.data();
  float** q = z.caudales.datos();
  q[0][0] = 4.0f * 20.0f / 3600.0f;
  float f = -1.0f;
  z.run.co->metodoInfiltracion = 0;
  EXPECT_NEAR(z.zona->FraccionInfiltracion(0, q, &f), 0.75f, 1e-6);
  EXPECT_NEAR(f, 0.75f, 1e-6);
  q[0][0] = 0.5f * 20.0f / 3600.0f;  // less than the ventilation: not below 0
  EXPECT_FLOAT_EQ(z.zona->FraccionInfiltracion(0, q, &f), 0.0f);
  z.run.co->metodoInfiltracion = 1;
  EXPECT_FLOAT_EQ(z.zona->FraccionInfiltracion(0, q, &f), 1.0f);
  EXPECT_FLOAT_EQ(z.zona->FraccionInfiltracion(1, q, &f), 0.0f);
  z.run.co->metodoInfiltracion = 2;
  EXPECT_FLOAT_EQ(z.zona->FraccionInfiltracion(0, q, &f), 0.0f);
}

// Records what the zone writes into the peak-load tables.
struct TablasPrueba : motor::TablasCargasPunta {
  struct Fila {
    int hora, zona;
    float sensible, latente, temperatura;
  };
  struct Componente {
    int hora;
    Componentes valores;
    float adicional;
  };
  void AnotarCargasTC(int h, int z, float s, float l, float t) override { tc.push_back({h, z, s, l, t}); }
  void AnotarCargasTV(int h, int z, float s, float l, float t) override { tv.push_back({h, z, s, l, t}); }
  void AnotarComponentesTC(int h, int, const Componentes& c, float x) override { ctc.push_back({h, c, x}); }
  void AnotarComponentesTV(int h, int, const Componentes& c, float x) override { ctv.push_back({h, c, x}); }
  std::vector<Fila> tc, tv;
  std::vector<Componente> ctc, ctv;
};

TEST(ZonaPunta, TablaATemperaturaConstante) {
  ZonaSimple z(0.0f, 100.0f, espacio("S1") + "\"OFICINA\" = SPACE-CONDITIONS\r\n   ..\r\n");
  z.run.global->programa = "PUNTA";
  TablasPrueba tablas;
  motor::entorno::ponTablasCargasPunta(&tablas);
  auto& co = *z.run.co;
  co.ocupantesSensibleHorario.assign(kH, 4.0f);
  co.repartoOcupantes = 1.0f;
  co.sensibleOcupante = 80.0f;
  co.latenteOcupante = 40.0f;
  co.ponderacionRefrigeracion = 1.5f;  // every hour is summer (no season schedule)
  co.metodoInfiltracion = 0;
  z.muro.flujoZona = {-2.0f};
  z.muro.flujo[1].assign(kH, -2.0f);
  z.zona->caudalesZona = z.caudales.datos();
  z.caudales.series[0].assign(kH, 0.01f);  // all infiltration (no ventilation)
  z.run.cs->eficienciaRecuperacion = 0.0f;
  z.zona->CalculaCargasVentilacion();
  motor::entorno::ponTablasCargasPunta(nullptr);

  ASSERT_EQ(tablas.tc.size(), size_t(kH));
  ASSERT_EQ(tablas.ctc.size(), size_t(kH));
  const auto& fila = tablas.tc[7];
  const auto& comp = tablas.ctc[7];
  const float rc = z.zona->DensidadCalor(10.0f);
  const float infiltracion = (10.0f - 22.0f) * rc * 0.01f;
  EXPECT_EQ(fila.zona, 0);
  EXPECT_FLOAT_EQ(fila.latente, 99.0f);
  EXPECT_FLOAT_EQ(fila.temperatura, 22.0f);
  EXPECT_NEAR(fila.sensible, z.zona->carga[7] + infiltracion, 1e-3);
  EXPECT_NEAR(comp.valores[0], -80.0f, 1e-4);  // walls
  EXPECT_NEAR(comp.valores[7], 4.0f * 1.5f * 20.0f, 1e-3);           // people convective
  EXPECT_NEAR(comp.valores[8], 0.5f * 4.0f * 20.0f * 1.5f, 1e-3);    // people latent
  EXPECT_NEAR(comp.valores[12], infiltracion, 1e-3);
  EXPECT_FLOAT_EQ(comp.valores[14], 0.0f);                           // no ventilation
  // Infiltration latent: m (2501000 + 1805 t_out)(w_out - w_in), indoor at 22 °C and 50 %.
  motor::CorrienteAire interior, exterior;
  interior.ponthr(22.0f, 50.0f, 101325.0f);
  exterior.pontw(10.0f, 0.005f, 101325.0f);
  exterior.ponm(0.01f, "m3/s");
  const float m = exterior.dame("m");
  EXPECT_NEAR(comp.valores[13], m * (2501000.0f + 1805.0f * 10.0f) * (0.005f - interior.dame("w")), 1e-2);
  EXPECT_FLOAT_EQ(comp.adicional, 0.0f);  // furniture: the reference temperature holds
}

// ---- Results ----

// Runs a zone's results for a day in a scratch directory.
struct Resultados : ZonaSimple {
  Resultados() : ZonaSimple(100.0f), dirs(run.dir.string() + "/") {
    zona->directorios = &dirs;
    zona->caudalesZona = caudales.datos();
    muro.flujo[1].assign(kH, 3.0f);
    muro.flujoPuentes[1].assign(kH, 0.5f);
    for (int h = 0; h < kH; ++h) {
      zona->extraccion[h] = 40.0f + h;
      zona->temperaturaAire[h] = 22.0f + 0.1f * h;
    }
  }
  std::string lee(const std::string& nombre) {
    std::ifstream f(run.dir / nombre, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  motor::Directorios dirs;
};

TEST(ZonaResultados, ComponentesCuadranConLaExtraccion) {
  Resultados r;
  float c[Zona::kComponentes];
  for (int h : {0, 5, 30}) {
    r.zona->CalculaComponentes(h, c);
    r.zona->CuadraComponentes(h, c);
    float suma = 0.0f;
    for (int k = 0; k < 10; ++k) suma += c[k];
    EXPECT_NEAR(suma * 20.0f, r.zona->extraccion[h], 1e-3);
    // Once they add up, a second pass changes nothing.
    float otra[Zona::kComponentes];
    std::copy(c, c + Zona::kComponentes, otra);
    r.zona->CuadraComponentes(h, otra);
    for (int k = 0; k < Zona::kComponentes; ++k) EXPECT_NEAR(otra[k], c[k], 1e-5);
  }
  // A zone without elements keeps its components: there is nothing to share out.
  ZonaSimple vacia(0.0f);
  vacia.zona->IniciaElementos(0, nullptr);
  vacia.zona->extraccion[3] = 500.0f;
  vacia.zona->caudalesZona = vacia.caudales.datos();
  vacia.zona->CalculaComponentes(3, c);
  float antes[Zona::kComponentes];
  std::copy(c, c + Zona::kComponentes, antes);
  vacia.zona->CuadraComponentes(3, c);
  for (int k = 0; k < Zona::kComponentes; ++k) EXPECT_FLOAT_EQ(c[k], antes[k]);
}

TEST(ZonaResultados, AireDeOtraZonaUnaVez) {
  // Two walls toward a not-habitable space that also sends air: the air counts once.
  RunZona run(espacio("S1") + espacio("NH", "   TYPE = UNHABITED\r\n"), "", 3, kH);
  std::vector<float> exterior(kH, 10.0f);
  motor::entorno::ponClima({&exterior, nullptr, nullptr});
  auto z = run.zona("\"S1\"", -1);
  auto nh = run.zona("\"NH\"", -2);
  motor::entorno::ponZonas({z.get(), nh.get()});
  ElementoRespuesta a("\"A\"", {-1, -2}, 5.0f, pruebas::haciaEste());
  ElementoRespuesta b("\"B\"", {-2, -1}, 5.0f, pruebas::haciaOeste());
  std::vector<motor::Elemento*> lista{&a, &b};
  z->IniciaElementos(2, lista.data());
  z->temperaturaAire[6] = 21.0f;
  nh->temperaturaAire[6] = 15.0f;
  // NH's air in the whole table (series 2), then in the building's short one (series 1).
  for (int espacios : {2, 1}) {
    SCOPED_TRACE(espacios);
    if (espacios == 1) z->PonSeriesCortas({1});
    Caudales q(espacios);
    q.series[size_t(espacios)][6] = 0.02f;
    z->caudalesZona = q.datos();
    float c[Zona::kComponentes];
    z->CalculaComponentes(6, c);
    EXPECT_NEAR(c[1] * 20.0f, z->DensidadCalor(10.0f) * 0.02f * (15.0f - 21.0f), 1e-4);
  }
}

TEST(ZonaResultados, AireDelElementoDeAcondicionamientoSeDescuentaUnaVez) {
  Resultados r;
  r.run.global->mesesCalefaccion[0] = 1;
  r.run.co->ocupantesSensibleHorario.assign(kH, 2.0f);
  ElementoRespuesta trombe("\"TR\"", {4, -1}, 5.0f, pruebas::haciaSur());
  canalAbierto(trombe);
  std::vector<motor::Elemento*> lista{&r.muro, &trombe};
  r.zona->IniciaElementos(2, lista.data());
  r.caudales.series[0].assign(kH, 0.02f);
  float c[Zona::kComponentes];
  r.zona->CalculaComponentes(8, c);
  r.zona->CuadraComponentes(8, c);
  r.zona->CalculaComponentes(8, c);
  EXPECT_FLOAT_EQ(r.caudales.series[0][8], 0.02f - 0.006f / 1.2f);
  // The channel air enters the wall component: (outlet - T) m 1017 open fraction.
  r.zona->CalculaComponentes(9, c);
  const float T = r.zona->temperaturaAire[9];
  EXPECT_NEAR(c[0] * 20.0f, 40.0f * 3.0f + (30.0f - T) * 0.006f * 1017.0f, 1e-3);
}

TEST(ZonaResultados, ElAnoEnBloqueDaLosBitsDeLaHoraAHora) {
  // Walls of every kind, a window, one of no area, one of a short series, the
  // conditioning element and the air of another zone: the whole-year pass against
  // CalculaComponentes and CuadraComponentes hour by hour, to the bit.
  RunZona run(espacio("S1") + espacio("NH", "   TYPE = UNHABITED\r\n"), "", 3, kH);
  run.global->mesesCalefaccion[0] = 1;
  run.co->ocupantesSensibleHorario.assign(kH, 0.0f);
  for (int h = 0; h < kH; h += 3) run.co->ocupantesSensibleHorario[size_t(h)] = 2.0f;
  std::vector<float> exterior(kH), humedad(kH, 0.005f);
  for (int h = 0; h < kH; ++h) exterior[size_t(h)] = 5.0f + 10.0f * std::sin(0.3f * h);
  motor::entorno::ponClima({&exterior, &humedad, nullptr});
  auto z = run.zona("\"S1\"", -1);
  auto nh = run.zona("\"NH\"", -2);
  motor::entorno::ponZonas({z.get(), nh.get()});
  ElementoRespuesta muro("\"M\"", {0, -1}, 12.0f, pruebas::haciaSur());
  ElementoRespuesta interior("\"I\"", {-1, -2}, 5.0f, pruebas::haciaEste());
  ElementoRespuesta techo("\"T\"", {0, -1}, 20.0f, pruebas::haciaArriba());
  ElementoRespuesta suelo("\"S\"", {0, -1}, 20.0f, pruebas::haciaAbajo());
  ElementoRespuesta ventana("\"V\"", {0, -1}, 2.5f, pruebas::haciaSur(), 1.0f, "window");
  ElementoRespuesta nada("\"N\"", {0, -1}, 0.0f, pruebas::haciaNorte());
  ElementoRespuesta corto("\"C\"", {0, -1}, 3.0f, pruebas::haciaOeste());
  ElementoRespuesta trombe("\"TR\"", {4, -1}, 5.0f, pruebas::haciaSur());
  canalAbierto(trombe);
  std::vector<motor::Elemento*> lista{&muro, &interior, &techo, &suelo, &ventana, &nada, &corto, &trombe};
  z->IniciaElementos(int(lista.size()), lista.data());
  int k = 0;
  for (motor::Elemento* e : lista) {
    const int n = e == &corto ? kH / 2 : kH;
    e->flujo[1].resize(size_t(n));
    e->flujoPuentes[1].resize(size_t(n));
    for (int h = 0; h < n; ++h) {
      e->flujo[1][size_t(h)] = (k % 2 ? -1.0f : 1.0f) * (3.0f + 7.3f * std::cos(0.17f * h + k)) / 3.0f;
      e->flujoPuentes[1][size_t(h)] = 0.1f * std::sin(0.05f * h * k);
    }
    ++k;
  }
  // Hours without any heat (their residue goes by area) among hours with some, and a
  // roof without bridges, whose series stays empty.
  for (int h = 30; h < kH; h += 30) {
    for (motor::Elemento* e : lista)
      if (size_t(h) < e->flujo[1].size()) e->flujo[1][size_t(h)] = e->flujoPuentes[1][size_t(h)] = 0.0f;
    trombe.camara[0][size_t(h)] = 0.0f;
  }
  techo.flujoPuentes[1].clear();
  Caudales q(2);
  for (int h = 0; h < kH; ++h) {
    q.series[0][size_t(h)] = 0.01f + 0.001f * (h % 7);
    q.series[2][size_t(h)] = h % 5 ? 0.02f : 0.0f;
    z->temperaturaAire[size_t(h)] = 21.0f + std::sin(0.2f * h);
    nh->temperaturaAire[size_t(h)] = 15.0f + 0.01f * h;
    z->extraccion[size_t(h)] = h % 11 ? 300.0f * std::cos(0.1f * h) : 0.0f;
  }
  z->caudalesZona = q.datos();
  z->aireReducido.assign(size_t(kH), 0);
  z->solarHora.assign(size_t(kH) * Zona::kSolarHora, 0.0f);
  for (size_t i = 0; i < z->solarHora.size(); ++i) z->solarHora[i] = 0.37f * float(i % 13);

  // What both passes change, to start the second from the same values.
  const auto series = [&] {
    std::vector<std::vector<float>> v{q.series[0]};
    for (motor::Elemento* e : lista) {
      v.push_back(e->flujo[1]);
      v.push_back(e->flujoPuentes[1]);
    }
    return v;
  };
  const std::vector<std::vector<float>> antes = series();
  const std::vector<unsigned char> reducido = z->aireReducido;
  std::vector<float> horaAHora(size_t(kH) * Zona::kComponentes);
  for (int h = 0; h < kH; ++h) {
    float* c = &horaAHora[size_t(h) * Zona::kComponentes];
    z->CalculaComponentes(h, c);
    z->CuadraComponentes(h, c);
  }
  const std::vector<std::vector<float>> despues = series();
  q.series[0] = antes[0];
  for (size_t i = 0; i < lista.size(); ++i) {
    lista[i]->flujo[1] = antes[1 + 2 * i];
    lista[i]->flujoPuentes[1] = antes[2 + 2 * i];
  }
  z->aireReducido = reducido;

  std::vector<float> enBloque;
  z->ComponentesAno(kH, enBloque);
  ASSERT_EQ(enBloque.size(), horaAHora.size());
  EXPECT_EQ(std::memcmp(enBloque.data(), horaAHora.data(), enBloque.size() * sizeof(float)), 0);
  const std::vector<std::vector<float>> bloque = series();
  for (size_t i = 0; i < bloque.size(); ++i) {
    ASSERT_EQ(bloque[i].size(), despues[i].size()) << i;
    // An empty series (the roof's bridges) has no data to compare: memcmp takes no null.
    if (!bloque[i].empty()) {
      EXPECT_EQ(std::memcmp(bloque[i].data(), despues[i].data(), bloque[i].size() * sizeof(float)), 0) << i;
    }
  }
  EXPECT_TRUE(techo.flujoPuentes[1].empty());
  // The hours did share something out, and the channel air was taken off.
  EXPECT_NE(std::memcmp(antes[1].data(), despues[1].data(), antes[1].size() * sizeof(float)), 0);
  EXPECT_NE(std::memcmp(antes[0].data(), despues[0].data(), antes[0].size() * sizeof(float)), 0);
}

TEST(ZonaResultados, FicheroYRegistro) {
  for (int codigo : {-1, -7, -123}) {
    Resultados r;
    r.zona->codigo = codigo;
    r.zona->indice = -codigo - 1;
    r.zona->EscribeResultados();
    const std::string nombre = codigo == -1 ? "E001.txt" : codigo == -7 ? "E007.txt" : "E123.txt";
    ASSERT_TRUE(std::filesystem::exists(r.run.dir / nombre)) << nombre;
  }
  Resultados r;
  r.zona->EscribeResultados();
  const std::string texto = r.lee("E001.txt");
  // Header without a line end, one record per hour each opening a line, no final end.
  EXPECT_EQ(texto.rfind("\"S1\" Area: 20.000000 m2\r\n0 1 ", 0), 0u) << texto.substr(0, 60);
  size_t registros = 0;
  for (size_t p = texto.find("\r\n"); p != std::string::npos; p = texto.find("\r\n", p + 2)) ++registros;
  EXPECT_EQ(registros, size_t(kH));
  EXPECT_NE(texto.back(), '\n');
  // A record: hour, fan, system flag, 10 components, rho c, outdoor air per m2, share.
  const std::string ultimo = texto.substr(texto.rfind("\r\n") + 2);
  std::istringstream campos(ultimo);
  std::vector<double> v;
  for (double x; campos >> x;) v.push_back(x);
  ASSERT_EQ(v.size(), size_t(16));
  EXPECT_EQ(v[0], kH - 1);
  double suma = 0.0;
  for (int k = 3; k < 13; ++k) suma += v[k];
  EXPECT_NEAR(suma * 20.0, r.zona->extraccion[kH - 1], 1e-3);

  // The record's hourly arrays, parked in the run's store once written.
  EXPECT_TRUE(r.zona->resumen.empty());
  std::vector<unsigned char> rr(Zona::kTamanoResumen);
  r.zona->LeeResumen(rr.data());
  const int h = 10;
  EXPECT_EQ(pruebas::entero(rr, Zona::kResumenCalefaccion + 4 * h), 1);
  EXPECT_EQ(pruebas::entero(rr, Zona::kResumenRefrigeracion + 4 * h), 1);
  EXPECT_NEAR(pruebas::real(rr, Zona::kResumenCargaSensible + 4 * h), 50.0f, 1e-3);
  EXPECT_FLOAT_EQ(pruebas::real(rr, Zona::kResumenTemperatura + 4 * h), 23.0f);
  EXPECT_FLOAT_EQ(pruebas::real(rr, Zona::kResumenConsignaRefrigeracion + 4 * h), 25.0f);
  EXPECT_FLOAT_EQ(pruebas::real(rr, Zona::kResumenConsignaCalefaccion + 4 * h), 20.0f);
  EXPECT_FLOAT_EQ(pruebas::real(rr, Zona::kResumenTemperatura + 4 * kH), 0.0f);  // beyond the run
  EXPECT_EQ(pruebas::texto(rr, 0, 52), "\"S1\"");

  // Tarvo: no file, the same numbers as edition rows.
  Resultados t;
  t.run.global->programa = "Tarvo";
  t.zona->EscribeResultados();
  EXPECT_FALSE(std::filesystem::exists(t.run.dir / "E001.txt"));
  const std::vector<float> filas = t.zona->LeeFilasEdicion();
  ASSERT_EQ(filas.size(), size_t(kH) * Zona::kValoresEdicion);
  for (int k = 0; k < Zona::kValoresEdicion; ++k)
    EXPECT_NEAR(filas[(kH - 1) * Zona::kValoresEdicion + k], v[k + 1], 1e-5 + 1e-6 * std::fabs(v[k + 1])) << k;
}

TEST(ZonaResultados, FicheroQueNoSePuedeCrear) {
  Resultados r;
  motor::Directorios otro((r.run.dir / "no-existe").string() + "/");
  r.zona->directorios = &otro;
  r.zona->EscribeResultados();  // the run goes on; the record is still filled
  std::vector<unsigned char> rr(Zona::kTamanoResumen);
  r.zona->LeeResumen(rr.data());
  EXPECT_NEAR(pruebas::real(rr, Zona::kResumenCargaSensible + 40), 50.0f, 1e-3);
}

}  // namespace
