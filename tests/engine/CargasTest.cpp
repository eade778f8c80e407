// Peak-load tables and the four files of a PUNTA run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "SalidasPrueba.h"
#include "TerminaMotor.h"
#include "core/Texto1252.h"

namespace {

using namespace salidas;
using motor::Global2;

// Takes the byte with the highest address first, so the four bytes are read as little-endian
// whatever the host's order. There is no bounds check: the tests assert the file's size before
// they read at computed offsets.
float real(const std::string& bytes, size_t desplazamiento) {
  std::uint32_t u = 0;
  for (int b = 3; b >= 0; --b) u = (u << 8) | static_cast<unsigned char>(bytes[desplazamiento + size_t(b)]);
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

class CargasTest : public RunSalidas {
 protected:
  // Opens the two binary files before the tables are reserved. The number of hours need not be a
  // multiple of 24; 30 hours give a table of one day.
  void abre(int horas, int zonas) {
    prepara(horas, "Cargas");
    g->AbrirFicherosCargas((dir / "tmp" / "cargas.TC").string(), (dir / "tmp" / "cargas.TV").string());
    g->ReservaCargas(zonas);
  }
  // Components c1..c16 = base + 1 .. base + 16 and extra 100.
  static void componentes(Global2& g, bool tc, int hora, int zona, float base) {
    float c[16];
    for (int k = 0; k < 16; ++k) c[k] = base + float(k + 1);
    if (tc)
      g.AnotarComponentesTC(hora, zona, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11],
                            c[12], c[13], c[14], c[15], 100.0f);
    else
      g.AnotarComponentesTV(hora, zona, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11],
                            c[12], c[13], c[14], c[15], 100.0f);
  }
};

TEST_F(CargasTest, BinaryFilesHoldOneDayBlockPerZoneAndDayInRowOrder) {
  abre(48, 2);
  for (int z = 0; z < 2; ++z)
    for (int h = 0; h < 48; ++h) {
      // The totals go in first and the components second: the components replace both totals,
      // while the temperature given here stays. That is why 99 must not turn up in the TC file.
      g->AnotarCargasTC(h, z, 1.0f, 99.0f, 20.0f + float(z));
      componentes(*g, true, h, z, 0.0f);
      g->AnotarCargasTV(h, z, 7.0f, 99.0f, 30.0f);
    }
  g->EscribeCargas(2);
  const std::string tc = lee(dir / "tmp" / "cargas.TC"), tv = lee(dir / "tmp" / "cargas.TV");
  // 2 zones × 2 days × 19 rows × 24 hours × 4 bytes = 7296, so one day block takes 1824 bytes and
  // one zone 3648.
  ASSERT_EQ(tc.size(), 7296u);
  ASSERT_EQ(tv.size(), 7296u);
  // Zone 1, day 0 starts at byte 3648; row r of hour h is value r * 24 + h.
  const size_t z1 = 3648;
  // Row 16, hour 5 is value 389 of the block, at byte 3648 + 1556 = 5204. Only zone 1 was given 21
  // degrees, so a swap of zones would show.
  EXPECT_FLOAT_EQ(real(tc, z1 + 4 * (16 * 24 + 5)), 21.0f);  // T
  // Q_T = c1 + ... + c14 + extra (no ventilation), Q_L = c9 + c12 + c14, not the 99 given first.
  EXPECT_FLOAT_EQ(real(tc, z1 + 4 * (0 * 24 + 5)), 105.0f + 100.0f);
  EXPECT_FLOAT_EQ(real(tc, z1 + 4 * (1 * 24 + 5)), 9.0f + 12.0f + 14.0f);
  // Rows 2.. in order ME CU SU CV RV Ocu_S Ocu_L Ilu Equ_S Equ_L Inf_S Inf_L Ven_S Ven_L, then T, PT, MI.
  const int componenteDeFila[19] = {0, 0, 1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 7, 2};
  // Hour 23 is the last column, where a wrong row length would show first. Row 16 is the
  // temperature and comes from no component, so its 0 in the table is a filler, like those of rows
  // 0 and 1.
  for (int r = 2; r < 19; ++r)
    if (r != 16) EXPECT_FLOAT_EQ(real(tc, 4 * (r * 24 + 23)), float(componenteDeFila[r])) << "row " << r;
  // Day 1 of zone 0 follows day 0.
  EXPECT_FLOAT_EQ(real(tc, 1824 + 4 * (16 * 24)), 20.0f);
  // A table that got only the totals keeps them.
  EXPECT_FLOAT_EQ(real(tv, 4 * (0 * 24)), 7.0f);
  EXPECT_FLOAT_EQ(real(tv, 4 * (1 * 24)), 99.0f);
}

TEST_F(CargasTest, TextFilesAreWindows1252WithCrLfAndOneLinePerHour) {
  abre(24, 1);
  for (int h = 0; h < 24; ++h) {
    g->AnotarCargasTC(h, 0, 0.0f, 99.0f, 21.5f);
    // Base -1 gives sixteen different values from 0 to 15, so two columns exchanged in the text
    // would not go unnoticed.
    componentes(*g, true, h, 0, -1.0f);
  }
  g->EscribeCargas(1);
  const std::string t = lee(dir / "tmp" / "cargasTC.txt");
  // A match at position 0 makes this a test of how the file begins. The literal is UTF-8 and has
  // to be converted before the bytes can be compared.
  EXPECT_EQ(t.rfind(texto1252::desdeUtf8("Número de zonas: 1,Número de días: 1\r\n"), 0), 0u);
  // In Windows-1252 "ú" is the single byte FA; a file left in UTF-8 would have C3 here.
  EXPECT_EQ(static_cast<unsigned char>(t[1]), 0xFA);
  size_t lineas = 0;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == '\n') {
      ++lineas;
      EXPECT_EQ(t[i - 1], '\r');
    }
  // A title line, a line of column names and 24 hours; the last line also ends in CR LF, or the
  // count would be 25.
  EXPECT_EQ(lineas, 2u + 24u);
  const size_t cabecera = t.find("\r\n") + 2;
  EXPECT_EQ(t.substr(cabecera, t.find("\r\n", cabecera) - cabecera),
            "zona,dia,hora,Q_T,Q_L,ME,CU,SU,CV,RV,Ocu_S,Ocu_L,Ilu,Equ_S,Equ_L,Inf_S,Inf_L,Ven_S,Ven_L,T,PT,MI");
  // c_k = k - 1: Q_T = 0+1+...+13 + 100 = 191, Q_L = 8 + 11 + 13 = 32.
  EXPECT_NE(t.find("\r\n0,0,0,191.000000,32.000000,0.000000,2.000000,3.000000,4.000000,5.000000,7.000000,"
                   "8.000000,9.000000,10.000000,11.000000,12.000000,13.000000,14.000000,15.000000,21.500000,"
                   "6.000000,1.000000\r\n"),
            std::string::npos);
  EXPECT_NE(t.find("\r\n0,0,23,"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "tmp" / "cargasTV.txt"));
}

TEST_F(CargasTest, HoursOfAPartialLastDayAndUnknownZonesHaveNoPlace) {
  abre(30, 1);  // one whole day
  g->AnotarCargasTC(23, 0, 5.0f, 0.0f, 20.0f);
  // Hour 24 belongs to the unfinished second day, zone 1 is past the one reserved and hour -1
  // comes before the run. The three calls must neither fail nor change a stored value.
  g->AnotarCargasTC(24, 0, 6.0f, 0.0f, 20.0f);
  g->AnotarCargasTC(0, 1, 7.0f, 0.0f, 20.0f);
  g->AnotarCargasTC(-1, 0, 8.0f, 0.0f, 20.0f);
  EXPECT_FLOAT_EQ(g->DameCargaTC(0, 23, 0), 5.0f);
  EXPECT_FLOAT_EQ(g->DameCargaTC(0, 0, 0), 0.0f);
  g->EscribeCargas(1);
  // One block of 19 × 24 values of 4 bytes; the six hours left over add nothing to the file.
  EXPECT_EQ(fs::file_size(dir / "tmp" / "cargas.TC"), 1824u);
}

TEST_F(CargasTest, ZonesRecordThroughTheRunsTablesUntilTheyAreWritten) {
  EXPECT_EQ(motor::entorno::tablasCargasPunta(), nullptr);
  abre(24, 1);
  motor::TablasCargasPunta* tablas = motor::entorno::tablasCargasPunta();
  ASSERT_EQ(tablas, g.get());
  // Starts at zero and counts from 0, so index 8 is component c9 and index 14 is c15.
  motor::TablasCargasPunta::Componentes c{};
  c[14] = 50.0f;  // Ven_S stays out of the total
  c[8] = 4.0f;
  tablas->AnotarCargasTV(3, 0, 1.0f, 99.0f, 25.0f);
  tablas->AnotarComponentesTV(3, 0, c, 2.0f);
  // The total becomes c9 + extra = 4 + 2 = 6 and the latent part c9 = 4, in place of the 1 and 99
  // recorded before; the 25 degrees remain.
  EXPECT_FLOAT_EQ(g->DameCargaTV(0, 3, 0), 6.0f);
  EXPECT_FLOAT_EQ(g->DameCargaTV(0, 3, 1), 4.0f);
  EXPECT_FLOAT_EQ(g->DameCargaTV(0, 3, 14), 50.0f);
  EXPECT_FLOAT_EQ(g->DameCargaTV(0, 3, 16), 25.0f);
  g->EscribeCargas(1);
  // Writing withdraws the tables, so a zone that asks afterwards gets null and has to allow for
  // it.
  EXPECT_EQ(motor::entorno::tablasCargasPunta(), nullptr);
}

TEST_F(CargasTest, AFileThatCannotBeOpenedEndsTheRun) {
  prepara(24, "Cargas");
  EXPECT_TERMINA(g->AbrirFicherosCargas((dir / "no" / "cargas.TC").string(), (dir / "tmp" / "cargas.TV").string()),
                 3, "No se puede abrir el fichero: ");
}

}  // namespace
