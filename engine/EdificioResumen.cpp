// The adaptive comfort results of the run and the binary zone summary ResumenRCC.bin.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/Texto1252.h"
#include "engine/AlmacenTemporal.h"
#include "engine/Directorios.h"
#include "engine/Edificio.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/Resultados.h"
#include "engine/Zona.h"
#include "platform/Ficheros.h"

namespace motor {

namespace {

// The daily tables cover a year without a leap day, as the month lengths below do; together they
// add up to 8760 hours.
constexpr int kDias = 365;
constexpr int kMeses = 12;
constexpr int kDiasMes[kMeses] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

Global2& global() {
  Global2* g = Global2::DameInstancia();
  if (!g) Global2::FallaFatal("Edificio: no hay estado de la ejecución");
  return *g;
}

// An hour beyond the zone's series reads as 0 °C instead of reaching past its end.
float temperaturaZona(const Zona& z, int h) {
  return h < int(z.temperaturaAire.size()) ? z.temperaturaAire[size_t(h)] : 0.0f;
}

}  // namespace

// Sums the outdoor temperature by day and by month, turns the sums into means, derives a daily and
// a monthly comfort temperature, and spreads both over the hours in columnas. Column 6, the daily
// one, is what TablaConfort reads.
Edificio::Confort Edificio::TemperaturasConfort(const std::vector<float>& tExterior, int horas) {
  Confort c;
  c.mediaDiaria.assign(kDias, 0.0f);
  c.mediaMovil.assign(kDias, 0.0f);
  c.confortDiario.assign(kDias, 0.0f);
  c.mediaMensual.assign(kMeses, 0.0f);
  c.confortMensual.assign(kMeses, 0.0f);
  for (auto& columna : c.columnas) columna.assign(size_t(horas), 0.0f);

  auto exterior = [&](int h) { return h < int(tExterior.size()) ? tExterior[size_t(h)] : 0.0f; };
  for (int h = 0; h < horas; ++h) {
    int hora = 0, dia = 0, mes = 0;
    Global2::HoraAFecha(h, &hora, &dia, &mes);
    if (h / 24 < kDias) c.mediaDiaria[size_t(h / 24)] += exterior(h);
    if (mes >= 0 && mes < kMeses) c.mediaMensual[size_t(mes)] += exterior(h);
  }
  std::vector<float>& T = c.mediaDiaria;
  std::vector<float>& M = c.mediaMovil;
  // T refers to mediaDiaria itself, so the sums become means in place, before the running mean
  // reads them.
  for (int d = 0; d < kDias; ++d) T[size_t(d)] /= 24.0f;
  for (int d = 0; d < kDias; ++d) {
    // The first six days have too little history and take their own mean. Day 6 starts the running
    // mean, and from day 7 on each value needs the previous one, so the days must go in ascending
    // order.
    if (d <= 5)
      M[size_t(d)] = T[size_t(d)];
    else if (d == 6)
      // Weighted without the day's own mean and without normalising the weights.
      M[6] = 0.2f * (T[5] + 0.8f * T[4] + 0.64f * T[3] + 0.512f * T[2] + 0.4096f * T[1] + 0.32768f * T[0]);
    else
      M[size_t(d)] = 0.2f * T[size_t(d)] + 0.8f * M[size_t(d - 1)];
    // With a day mean of 20 and a previous running mean of 15, M is 4 + 12 = 16 and the comfort
    // temperature 0.33 · 16 + 18.8 = 24.08.
    c.confortDiario[size_t(d)] = 0.33f * M[size_t(d)] + 18.8f;
  }
  for (int m = 0; m < kMeses; ++m) {
    c.mediaMensual[size_t(m)] /= float(kDiasMes[m] * 24);
    c.confortMensual[size_t(m)] = 0.31f * c.mediaMensual[size_t(m)] + 17.8f;
  }
  for (int h = 0; h < horas; ++h) {
    int hora = 0, dia = 0, mes = 0;
    Global2::HoraAFecha(h, &hora, &dia, &mes);
    // Index, month, day and hour count from 0 inside and from 1 in the output, so the first hour
    // reads 1, 1, 1, 1.
    c.columnas[0][size_t(h)] = float(h + 1);
    c.columnas[1][size_t(h)] = float(mes + 1);
    c.columnas[2][size_t(h)] = float(dia + 1);
    c.columnas[3][size_t(h)] = float(hora + 1);
    c.columnas[4][size_t(h)] = exterior(h);
    c.columnas[5][size_t(h)] = mes >= 0 && mes < kMeses ? c.confortMensual[size_t(mes)] : 0.0f;
    c.columnas[6][size_t(h)] = h / 24 < kDias ? c.confortDiario[size_t(h / 24)] : 0.0f;
  }
  return c;
}

// Adds up discomfort by month and space, below the comfort band in winter and above it in summer.
// The twelve months are filled in both cases, and spaces not simulated keep a 0 so that the
// columns match the space numbers.
std::vector<std::vector<float>> Edificio::TablaConfort(const Confort& c, int horas, bool invierno) const {
  std::vector<std::vector<float>> tabla(kMeses, std::vector<float>(size_t(numeroEspacios), 0.0f));
  for (int h = 0; h < horas; ++h) {
    int hora = 0, dia = 0, mes = 0;
    Global2::HoraAFecha(h, &hora, &dia, &mes);
    if (mes < 0 || mes >= kMeses) continue;
    const float C = c.columnas[6][size_t(h)];
    for (int j = 0; j < numeroEspacios; ++j) {
      if (!Simulado(j) || !zonas[size_t(j)]) continue;
      const Zona& z = *zonas[size_t(j)];
      const float R = z.rangoConfort, T = temperaturaZona(z, h);
      // A zone without a comfort band scores one per hour outside its comfort temperature.
      const float exceso = invierno ? (C - R) - T : T - (C + R);
      // In summer, with C = 24, R = 2 and T = 27, the excess is 1 and the hour scores 1 + 1 / 2 =
      // 1.5. An hour exactly on the edge of the band scores nothing.
      if (exceso > 0.0f) tabla[size_t(mes)][size_t(j)] += R != 0.0f ? 1.0f + exceso / R : 1.0f;
    }
  }
  return tabla;
}

void Edificio::EscribeResumen() {
  Global2& g = global();
  const int horas = std::max(g.numHoras, 0);
  // The summary's tables and the zone record hold one year.
  g.Comprobar(horas <= Zona::kResumenHoras,
              texto1252::desdeUtf8("El resumen de zonas admite a lo sumo 8760 horas; la ejecución tiene ") +
                  std::to_string(horas));
  const Confort confort = TemperaturasConfort(excitacion.temperaturaExterior, horas);

  // The comfort series and tables depend on the program; the binary summary further down is
  // written in either case.
  if (g.programa != "Tarvo") {
    Resultados* salida = Resultados::DameInstancia();
    if (!salida)
      Global2::FallaFatal(
          texto1252::desdeUtf8("El motor no puede completar el cálculo: falta el fichero de resultados.\n"), 3);
    const auto& k = confort.columnas;
    salida->EscribeSerie(
        "i, mes ,dia, hora, Temperatura exterior, Temperatura operativa de confort Metodo "
        "adaptativo 1, Temperatura operativa de confort Metodo adaptativo 2",
        k[0].data(), k[1].data(), k[2].data(), k[3].data(), k[4].data(), k[5].data(), k[6].data(), horas);
    std::vector<Zona*> lista;
    // Missing zones go in as null, so that the position in the list stays the space number.
    for (auto& z : zonas) lista.push_back(z.get());
    salida->EscribeTemperaturasZonas("Temperatura real de cada zona", lista.data(), numeroEspacios, horas,
                                     espacioMultiplicado.data());
    for (bool invierno : {true, false}) {
      const std::vector<std::vector<float>> tabla = TablaConfort(confort, horas, invierno);
      // The row pointers look into tabla, which lives for this pass of the loop; the table has to
      // be written before the pass ends.
      std::vector<const float*> filas;
      for (const auto& fila : tabla) filas.push_back(fila.data());
      salida->EscribeTabla(invierno ? "Resultados de confort para invierno para todos los meses y todas las zonas"
                                    : "Resultados de confort para verano para todos los meses y todas las zonas",
                           filas.data(), kMeses, numeroEspacios);
    }
  }

  // The zone summary: a count, then the record of every simulated habitable zone.
  std::int32_t n = 0;
  // The condition must match the one in the record loop below, or the count would disagree with
  // the number of records.
  for (int k = 0; k < numeroEspacios; ++k)
    if (Simulado(k) && zonas[size_t(k)] && zonas[size_t(k)]->habitable) ++n;
  // The zones' results wrote their records at their places in the file; a record held
  // anywhere else goes to its place now. The file still appears whole or not at all.
  ResumenEnCurso& f = ResumenEnCurso::DameInstancia(Zona::RutaResumen());
  std::vector<unsigned char> registro;
  // Places in the file count the zones that have a record, not the spaces: if spaces 0 and 2
  // qualify and 1 does not, they take places 0 and 1.
  int r = 0;
  for (int k = 0; k < numeroEspacios; ++k) {
    if (!Simulado(k) || !zonas[size_t(k)] || !zonas[size_t(k)]->habitable) continue;
    const Zona& z = *zonas[size_t(k)];
    if (!z.ResumenEnSuSitio(r)) {
      registro.resize(size_t(Zona::kTamanoResumen));
      z.LeeResumen(registro.data());
      f.Escribe(Zona::LugarRegistro(r), registro.data(), registro.size());
    }
    ++r;
  }
  // The outcome is kept and checked after Libera, so the summary in progress is released even when
  // confirming it failed.
  const bool ok = f.Confirma(n);
  ResumenEnCurso::Libera();
  g.Comprobar(ok, texto1252::desdeUtf8("Error abriendo archivo de escritura de datos para el cálculo del consumo"));
}

}  // namespace motor
