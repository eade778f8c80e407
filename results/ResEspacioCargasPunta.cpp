// The peak-load pages of the space results window: the hourly load series of the two peak
// days of the chosen months, the zone and outdoor temperatures, the peak tables in kW and
// the peak hours, months and area.
#include <cstring>
#include <fstream>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "platform/Mensajes.h"
#include "results/FormularioResEspacio.h"
#include "results/MaxMin.h"
#include "results/ResEspacio.h"
#include "results/VentanaResultados.h"

namespace {

using Registro = ResEspacio::RegistroDia;
using Horas = std::array<double, 24>;

// 24 hours of four-byte reals make 96 bytes a day, so day 3 starts at byte 288.
constexpr int kBytesTemperaturas = 24 * 4;

// A day record is a flat array of rows of 24 hours: row 2 at hour 5 is element 24 * 2 + 5 = 53.
// Callers keep h in 0..23.
float V(const Registro& r, int fila, int h) { return r[static_cast<std::size_t>(24 * fila + h)]; }

// One record of "Tempera.e": the outdoor temperatures of the hours of extreme day `dia`.
bool LeeTemperaturas(std::ifstream& f, int dia, Horas& t) {
  // Zeroed before any check, so a negative day or a failed read still leaves a flat curve at 0
  // that the caller can plot.
  t.fill(0.0);
  if (!f || dia < 0) return false;
  f.clear();
  f.seekg(static_cast<std::int64_t>(dia) * kBytesTemperaturas, std::ios::beg);
  unsigned char bytes[kBytesTemperaturas];
  if (!f.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return false;
  for (std::size_t h = 0; h < 24; ++h) {
    // The value is put together from its lowest byte up, so the result doesn't depend on the
    // machine's byte order; memcpy then moves the bits into the float without a cast between
    // pointer types. Bytes 00 00 A0 41 give 0x41A00000, which is 20.0.
    const std::uint32_t u = std::uint32_t(bytes[4 * h]) | std::uint32_t(bytes[4 * h + 1]) << 8 |
                            std::uint32_t(bytes[4 * h + 2]) << 16 | std::uint32_t(bytes[4 * h + 3]) << 24;
    float v;
    std::memcpy(&v, &u, 4);
    t[h] = v;
  }
  return true;
}

// An unknown value gives an empty text, which blanks the field instead of showing a 0 that could
// pass for a result.
std::string Valor(float v, bool conocido) { return conocido ? ConfiguracionRegional::RealATexto(v) : std::string(); }

}  // namespace

// Turns one day record into 48 curves of 24 hours, in the record's own units. For each index c,
// series c (S) plus series 16 + c (L) equals series 32 + c (T), up to rounding. A record of zeros
// gives 48 curves of zeros, which is how the caller clears the charts.
ResEspacio::SeriesDia ResEspacio::SeriesHorarias(const RegistroDia& d) {
  SeriesDia s{};
  for (int h = 0; h < 24; ++h) {
    const std::size_t k = static_cast<std::size_t>(h);
    auto v = [&](int fila) { return V(d, fila, h); };
    // Group S holds series 0..15, L 16..31 and T 32..47; a sum that reads back a value
    // just set reads it as the series keeps it.
    auto S = [&](int c) -> double& { return s[std::size_t(c)][k]; };
    auto L = [&](int c) -> double& { return s[std::size_t(16 + c)][k]; };
    auto T = [&](int c) -> double& { return s[std::size_t(32 + c)][k]; };
    // The sensible part is derived as total less latent: Q_T = 1500 and Q_L = 300 give 1200, 300
    // and 1500.
    S(0) = v(Q_T) - v(Q_L), L(0) = v(Q_L), T(0) = v(Q_T);
    S(1) = v(ME), L(1) = 0.0, T(1) = v(ME);
    S(2) = v(MI), L(2) = 0.0, T(2) = v(MI);
    S(3) = v(CU), L(3) = 0.0, T(3) = v(CU);
    S(4) = v(SU), L(4) = 0.0, T(4) = v(SU);
    S(5) = v(CV), L(5) = 0.0, T(5) = v(CV);
    // Sums the rows of series 1 to 5. The commas run left to right, so S(6) and L(6) are set
    // before T(6) reads them.
    S(6) = v(ME) + v(CU) + v(SU) + v(CV) + v(MI), L(6) = 0.0, T(6) = S(6) + L(6);
    S(7) = v(RV), L(7) = 0.0, T(7) = v(RV);
    S(8) = v(Inf_S), L(8) = v(Inf_L), T(8) = v(Inf_L) + v(Inf_S);
    // Reads S(6), so it must stay after series 6; it adds the Inf_S and RV rows to that sum.
    S(9) = S(6) + v(Inf_S) + v(RV), L(9) = v(Inf_L), T(9) = L(9) + S(9);
    S(10) = v(Ocu_S), L(10) = v(Ocu_L), T(10) = v(Ocu_L) + v(Ocu_S);
    S(11) = v(Ilu), L(11) = 0.0, T(11) = v(Ilu);
    S(12) = v(Equ_S), L(12) = v(Equ_L), T(12) = v(Equ_L) + v(Equ_S);
    // The sum of series 10, 11 and 12: sensible parts of 100, 200 and 50 give 350.
    S(13) = v(Equ_S) + v(Ilu) + v(Ocu_S), L(13) = v(Ocu_L) + v(Equ_L), T(13) = S(13) + v(Ocu_L) + v(Equ_L);
    S(14) = v(Ven_S), L(14) = v(Ven_L), T(14) = v(Ven_L) + v(Ven_S);
    // Series 14 plus series 0, with the sensible part of series 0 again taken as Q_T - Q_L.
    S(15) = v(Ven_S) + v(Q_T) - v(Q_L), L(15) = v(Ven_L) + v(Q_L), T(15) = v(Ven_L) + v(Q_T) + v(Ven_S);
  }
  return s;
}

void ResEspacio::RellenaCargasPuntaTV(int mesRef, int mesCal) { RellenaCargasPunta(false, mesRef, mesCal); }

void ResEspacio::RellenaCargasPuntaTC(int mesRef, int mesCal) { RellenaCargasPunta(true, mesRef, mesCal); }

// The flag is set before the box opens, so a fill that runs while the box is on screen doesn't
// open another. Muestra clears both flags, which allows one message per run type each time a space
// is shown.
void ResEspacio::AvisaUnaVez(bool& avisado, const std::string& texto) {
  if (avisado) return;
  avisado = true;
  mensajes::muestra(texto, "Información", mensajes::Icono::Informacion);
}

// The TV and TC pages have separate flags, but the different messages of one page share theirs:
// after the missing-peak message, a temperature file message for that page is not shown.
void ResEspacio::Avisa(bool tc, const std::string& texto) { AvisaUnaVez(tc ? avisadoTC_ : avisadoTV_, texto); }

// Writes the first three rows of t to the `punta` grid and the rows picked by kDesglose to the
// `desglose` grid. Cells start at column 1 and row 1, so row 0 and column 0 of both grids are left
// as they are. An unknown peak blanks the cells, which removes the figures of the space shown
// before.
void ResEspacio::PonTablaPunta(FormularioResEspacio* f, const TablaPunta& t, bool conocida, const std::string& punta,
                               const std::string& desglose, int columnas) {
  const auto celda = [&](std::size_t fila, int j) {
    // Scaled to kW with two decimals: 2345.6 is shown as 2.35, with the regional separator.
    return conocida ? ConfiguracionRegional::RealATextoFijo(0.001 * t[fila][std::size_t(j)], 2) : std::string();
  };
  for (int j = 0; j < columnas; ++j) {
    for (int i = 0; i < 3; ++i) f->PonCelda(punta, j + 1, i + 1, celda(std::size_t(i), j));
    // kDesglose maps the grid row k to a row of t, so the two orders may differ.
    for (std::size_t k = 0; k < tablapunta::kFilasDesglose; ++k)
      f->PonCelda(desglose, j + 1, int(k) + 1, celda(tablapunta::kDesglose[k].fila, j));
  }
}

// Fills one peak page, TV or TC. The hourly curves and zone temperatures follow the chosen months
// and criteria, while the outdoor temperatures, tables, months and hours come from the annual
// peaks, so changing the month leaves those as they were. The control names are built from
// `sufijo` ("" or "C") and `run`, and must match the names the window knows.
void ResEspacio::RellenaCargasPunta(bool tc, int mesRef, int mesCal) {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  const std::string sufijo = tc ? "C" : "";
  const std::string run = tc ? "TC" : "TV";

  // The two peak days; an unknown day (no file, no peak found, a short file) gives
  // empty curves and a message.
  const int criterioRef = f->DameIndice("rgCriterioRef" + sufijo);
  const int criterioCal = f->DameIndice("rgCriterioCal" + sufijo);
  std::unique_ptr<RegistroDia> frio = tc ? LeeDiaRefTC(mesRef, criterioRef) : LeeDiaRefTV(mesRef, criterioRef);
  std::unique_ptr<RegistroDia> calor = tc ? LeeDiaCalTC(mesCal, criterioCal) : LeeDiaCalTV(mesCal, criterioCal);
  if (!frio || !calor)
    Avisa(tc, texto1252::aUtf8("No hay cargas punta a T " + std::string(tc ? "Cte." : "Var.") +
                               " para el espacio " + nombre));
  // Stands in for a missing day, so the curves are still sent and overwrite those of the previous
  // space. Each season is handled alone: with no cooling day, the heating curves keep their
  // values.
  static const RegistroDia vacio{};
  const SeriesDia seriesCal = SeriesHorarias(calor ? *calor : vacio);
  const SeriesDia seriesRef = SeriesHorarias(frio ? *frio : vacio);
  for (int i = 0; i < 48; ++i) {
    f->PonValoresSerie("listaSeriesCal" + run, i, seriesCal[std::size_t(i)]);
    f->PonValoresSerie("listaSeriesRef" + run, i, seriesRef[std::size_t(i)]);
  }
  // The temperature chart has four series: 0 and 1 are the zone in winter and summer, 2 and 3 the
  // outdoor air in the same order. T is here the record's zone temperature row, not the lambda of
  // SeriesHorarias.
  Horas zonaInvierno{}, zonaVerano{};
  for (int h = 0; h < 24; ++h) {
    zonaInvierno[std::size_t(h)] = calor ? V(*calor, T, h) : 0.0;
    zonaVerano[std::size_t(h)] = frio ? V(*frio, T, h) : 0.0;
  }
  const std::string temperaturas = "listaSeriesTemp" + run;
  f->PonValoresSerie(temperaturas, 0, zonaInvierno);
  f->PonValoresSerie(temperaturas, 1, zonaVerano);

  // Outdoor temperatures: always the annual peak days of the room criterion.
  const std::array<int, 13>& diaCal = tc ? diaPuntaCalTC : diaPuntaCalTV;
  const std::array<int, 13>& diaRef = tc ? diaPuntaRefTC : diaPuntaRefTV;
  Horas exteriorInvierno{}, exteriorVerano{};
  {
    const std::string ruta = Directorios::DameInstancia()->DameRutaTemporal("Tempera.e");
    std::ifstream tempera(ruta, std::ios::binary);
    const bool invierno = LeeTemperaturas(tempera, diaCal[12], exteriorInvierno);
    const bool verano = LeeTemperaturas(tempera, diaRef[12], exteriorVerano);
    if (!invierno || !verano) {
      if (!tempera)
        Avisa(tc, "No se puede abrir el fichero de temperaturas " + ruta);
      else if (diaCal[12] >= 0 && diaRef[12] >= 0)
        Avisa(tc, "El fichero de temperaturas " + ruta + " está incompleto");
    }
  }
  f->PonValoresSerie(temperaturas, 2, exteriorInvierno);
  f->PonValoresSerie(temperaturas, 3, exteriorVerano);

  // Peak tables, hours and months of the annual peaks (room, then coil).
  const TablaPunta& calLocal = tc ? cargasPuntaCalTC : cargasPuntaCalTV;
  const TablaPunta& refLocal = tc ? cargasPuntaRefTC : cargasPuntaRefTV;
  const TablaPunta& calBateria = tc ? cargasPuntaCalBateriaTC : cargasPuntaCalBateriaTV;
  const TablaPunta& refBateria = tc ? cargasPuntaRefBateriaTC : cargasPuntaRefBateriaTV;
  const std::array<int, 13>& diaCalB = tc ? diaPuntaCalBateriaTC : diaPuntaCalBateriaTV;
  const std::array<int, 13>& diaRefB = tc ? diaPuntaRefBateriaTC : diaPuntaRefBateriaTV;
  // The annual day decides for the whole group: when it is negative, the table, month and hour of
  // that peak are all left blank. Room and coil peaks are tested apart, so one can be shown
  // without the other.
  const bool hayCal = diaCal[12] >= 0, hayRef = diaRef[12] >= 0;
  const bool hayCalB = diaCalB[12] >= 0, hayRefB = diaRefB[12] >= 0;
  PonTablaPunta(f, calLocal, hayCal, "sgCalMax" + sufijo, "sgDCalMax" + sufijo, 2);
  PonTablaPunta(f, refLocal, hayRef, "sgRefMax" + sufijo, "sgDRefMax" + sufijo, 3);
  f->PonTexto("edtMesCal" + sufijo, Valor(tc ? mesPuntaCalTC : mesPuntaCalTV, hayCal));
  f->PonTexto("edtMesRef" + sufijo, Valor(tc ? mesPuntaRefTC : mesPuntaRefTV, hayRef));
  f->PonTexto("edtHoraInv" + sufijo, Valor(tc ? horaPuntaCalTC : horaPuntaCalTV, hayCal));
  f->PonTexto("edtHoraVer" + sufijo, Valor(tc ? horaPuntaRefTC : horaPuntaRefTV, hayRef));
  const std::string area = ConfiguracionRegional::RealATextoFijo(superficie, 1);
  f->PonTexto("edtSup1" + sufijo, area);
  PonTablaPunta(f, calBateria, hayCalB, "sgCalMax" + sufijo + "B", "sgDCalMax" + sufijo + "B", 2);
  PonTablaPunta(f, refBateria, hayRefB, "sgRefMax" + sufijo + "B", "sgDRefMax" + sufijo + "B", 3);

  // The TV fill also scales the charts of the TC page, whose names end in "C". The TC fill sets no
  // axes and relies on a TV fill having run first, as Muestra does.
  if (!tc) {
    // One scale for all six hourly charts, from the extremes of every space.
    MaxMin* rango = MaxMin::DameInstancia();
    // Moves the lower end 5 % outwards whatever its sign: -200 becomes -210 and 200 becomes 190. A
    // plain factor of 1.05 would cut off a positive minimum.
    auto minimo = [](float m) { return m < 0 ? 1.05 * m : 0.95 * m; };
    for (const char* g : {"HorarioC1Ver", "HorarioC1VerC"})
      f->PonEjeVertical(g, minimo(rango->minEspHVer), 1.05 * rango->maxEspHVer);
    for (const char* g : {"HorarioC1Inv", "HorarioC1InvC"})
      f->PonEjeVertical(g, minimo(rango->minEspHInv), 1.05 * rango->maxEspHInv);
    for (const char* g : {"ChartTemp1", "ChartTemp1C"}) f->PonEjeVertical(g, rango->minTemp, rango->maxTemp);
    for (const char* g : {"HorarioC1InvC", "HorarioC1VerC", "HorarioC1Inv", "HorarioC1Ver"}) f->Repinta(g);
  }

  f->PonTexto("edtMesCal" + sufijo + "B", Valor(tc ? mesPuntaCalBateriaTC : mesPuntaCalBateriaTV, hayCalB));
  f->PonTexto("edtMesRef" + sufijo + "B", Valor(tc ? mesPuntaRefBateriaTC : mesPuntaRefBateriaTV, hayRefB));
  f->PonTexto("edtHoraInv" + sufijo + "B", Valor(tc ? horaPuntaCalBateriaTC : horaPuntaCalBateriaTV, hayCalB));
  f->PonTexto("edtHoraVer" + sufijo + "B", Valor(tc ? horaPuntaRefBateriaTC : horaPuntaRefBateriaTV, hayRefB));
  f->PonTexto("edtSup2" + sufijo, area);

  f->Repinta("HorarioC1Inv" + sufijo);
  f->Repinta("HorarioC1Ver" + sufijo);
  f->Repinta("ChartTemp1" + sufijo);
  // The months "Mostrar Máximo" selects: the annual peaks under the criteria shown.
  const std::size_t iRef = tc ? 2 : 0, iCal = tc ? 3 : 1;
  f->PonMesMaximo("mesMaximoRef" + run, criterioRef == 0 ? indiceMesPuntaLocal[iRef] : indiceMesPuntaBateria[iRef]);
  f->PonMesMaximo("mesMaximoCal" + run, criterioCal == 0 ? indiceMesPuntaLocal[iCal] : indiceMesPuntaBateria[iCal]);
}
