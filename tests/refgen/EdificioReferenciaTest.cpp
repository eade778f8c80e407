/*
 * Checks how a table of building elements and spaces becomes totals per sector, limits looked up
 * in a data file, and the .pro report. crea writes the inputs and builds the object;
 * EscribeMetodoPrescriptivo then applies the limits and writes the report, and the getters are
 * compared with sums worked out by hand. Tests that read the report back destroy the object first,
 * so that output it may still hold has reached the file.
 */
#include <gtest/gtest.h>

#include "PruebaRefgen.h"
#include "refgen/EdificioReferencia.h"
#include "core/NumeroC.h"
#include "refgen/Tablas.h"

using refgen::EdificioReferencia;
using prueba::Elem;
using prueba::Esp;

namespace {

const std::string kTablas = std::string(SUITE_DATA_DIR) + "/Tablas(Plox).dat";

// The description file holds a single line, so the elements and spaces come from the table alone.
// File names are the same on each call, so a second report in a test replaces the first.
std::unique_ptr<EdificioReferencia> crea(const std::vector<Elem>& elementos, const std::vector<Esp>& espacios,
                                         const std::string& clima = "C3") {
  const std::string entrada = prueba::escribe("datos/proyecto.inp2", "$ nada\r\n");
  const std::string tabla = prueba::escribe("res/NewBDLO.tbl", prueba::tabla(elementos, espacios));
  return std::make_unique<EdificioReferencia>(entrada, tabla, prueba::ruta("datos/newBDL.REF"),
                                              prueba::ruta("res/newBDL.pro"), clima);
}

}  // namespace

TEST(RefgenEdificioReferencia, SectorsOfTiltAndAzimuth) {
  struct Caso {
    double az, tilt;
    int sector;
  } casos[] = {
      {180, 210, 4},  {180, 209.9, -2}, {0, 150, 0},   {0, 150.1, -2}, {0, 59.9, -1}, {0, 300.1, -1}, {0, -30, -1},
      {60, 90, 2},    {300, 90, 6},     {300.5, 90, 0}, {-30, 90, 0},  {110.9, 90, 2}, {111, 90, 3}, {161.9, 90, 3},
      {162, 90, 4},   {198, 90, 4},     {198.1, 90, 5}, {249, 90, 5},  {249.1, 90, 6}, {59.9, 90, 0},
  };
  // Tilt decides first: 150 and 210 still count as vertical, between them the element faces down
  // (-2), and 59.9, 300.1 and -30 face up (-1). Only vertical elements are then split by azimuth.
  // The bounds are not symmetric: 60, 111 and 162 open a sector, while 198, 249 and 300 still
  // belong to the one they close, so 300.5 is already north.
  for (const Caso& c : casos)
    EXPECT_EQ(EdificioReferencia::DameSector(c.az, c.tilt), c.sector) << c.az << " " << c.tilt;
  const int tabla[] = {0, 2, 1, 2, 3, 2, 1, 2};
  // The eight sectors share four rows of the tables: 2 and 6 use row 1, 4 uses row 3 and the odd
  // ones row 2. The upward-facing -1 falls back to row 0.
  for (int s = 0; s < 8; ++s) EXPECT_EQ(EdificioReferencia::SectorTabla(s), tabla[s]);
  EXPECT_EQ(EdificioReferencia::SectorTabla(-1), 0);
  EXPECT_STREQ(EdificioReferencia::NombreSector(7), "NOROESTE");
}

TEST(RefgenEdificioReferencia, TableReadingNamesAndAdjacency) {
  // Spaces: 0 conditioned, 1 and 2 unconditioned, 3 conditioned.
  auto e = crea({{"\"M1\"", 10, 0.5, 200, 0, 0, 0, 90, 0, -1, 3}},
                {{"\"S1\"", 1, 100, 4}, {"\"S2\"", 0, 50, 9}, {"\"S3\"", 0, 20, 9}, {"\"S4\"", 1, 300, 8}},
                "zonaC3.met");
  ASSERT_EQ(e->Elementos().size(), 1u);
  EXPECT_EQ(e->Elementos()[0].nombre, "\"M1\"");
  EXPECT_EQ(e->Elementos()[0].codigo1, 3);
  EXPECT_EQ(e->Espacios()[3].nombre, "\"S4\"");
  EXPECT_DOUBLE_EQ(e->DameAreaEdificio(), 400);
  EXPECT_DOUBLE_EQ(e->DameDensidadMedia(), (100 * 4 + 300 * 8) / 400.0);
  EXPECT_EQ(e->DameNombreClima(), "zonaC3");
  EXPECT_EQ(e->DameNombreEdificio(), "proyecto");

  struct Caso {
    int c0, c1, ady;
  } casos[] = {
      {-1, -4, -1}, {-2, -1, 1}, {-1, -3, 2}, {-2, -3, -2}, {-3, -2, -2},
      {-1, 0, -1},  {-2, 5, -2}, {3, -4, -1}, {2, -3, -2},  {0, 4, -1},
  };
  // A code of -k names space k-1 here, while zero and positive codes name none. A result above
  // zero is the index of the unconditioned space that meets a conditioned one, as -1 with -3 gives
  // 2. Otherwise -2 means an unconditioned space without a conditioned neighbour, and -1 that no
  // unconditioned space is involved.
  for (const Caso& c : casos) EXPECT_EQ(e->DameAdyacencia(c.c0, c.c1), c.ady) << c.c0 << " " << c.c1;

  EXPECT_EQ(EdificioReferencia::NombrePrescriptivo("res/newBDL.REF"), "res/newBDL.pro");
  EXPECT_EQ(EdificioReferencia::NombrePrescriptivo("res/salida"), "res/salida.pro");
  EXPECT_EQ(EdificioReferencia::NombrePrescriptivo("a.b/salida"), "a.b/salida.pro");
}

TEST(RefgenEdificioReferencia, IncompleteOrMalformedTableEndsTheRun) {
  const std::string entrada = prueba::escribe("d/e.inp2", "$\r\n");
  const std::string corta = prueba::escribe("d/corta.tbl", "Nombre\r\ncab\r\n2 0\r\n\"M1\"\r\n 1 1 1 0 0 0 90 0 0 0\r\n");
  EXPECT_TERMINA(EdificioReferencia(entrada, corta, prueba::ruta("d/o.REF"), prueba::ruta("d/o.pro"), "C3"), 3,
                 "está incompleta");
  const std::string mala = prueba::escribe("d/mala.tbl", "Nombre\r\ncab\r\n1 0\r\n\"M1\"\r\n 1 1 x\r\n");
  EXPECT_TERMINA(EdificioReferencia(entrada, mala, prueba::ruta("d/o.REF"), prueba::ruta("d/o.pro"), "C3"), 3,
                 "línea 5");
  // Code -1 asks for the first space, but the counts declare none, so the table has to be refused
  // while it is being read in.
  const std::string fuera = prueba::escribe("d/fuera.tbl", "Nombre\r\ncab\r\n1 0\r\n\"M1\"\r\n 1 1 1 0 0 0 90 0 -1 0\r\n");
  EXPECT_TERMINA(EdificioReferencia(entrada, fuera, prueba::ruta("d/o.REF"), prueba::ruta("d/o.pro"), "C3"), 3,
                 "no existe");
}

TEST(RefgenEdificioReferencia, AggregatesAndSectorLimits) {
  // Space 0 conditioned (100 m2, density 6), space 1 unconditioned.
  auto e = crea(
      {
          {"\"N1\"", 80, 0.6, 100, 0, 0, 0, 90, 0, -1, 0},       // north wall of the conditioned space
          {"\"VN\"", 20, 3.0, 0, 0.7, 0.5, 0, 90, 1, -1, 0},     // north window
          {"\"NU\"", 30, 0.6, 100, 0, 0, 10, 90, 0, -2, 0},      // north wall of the unconditioned space
          {"\"VU\"", 5, 3.0, 0, 0.7, 0.5, 350, 90, 1, -2, 0},    // window of the unconditioned space
          {"\"S1\"", 50, 0.6, 100, 0, 0, 180, 90, 0, -1, 0},     // south wall, no window
          {"\"P1\"", 2, 2.0, 40, 0.2, 0.1, 180, 90, 2, -1, 0},   // door
          {"\"P2\"", 2, 2.0, 40, 0.4, 0.3, 90, 90, 2, -1, 0},    // door
          {"\"MED\"", 15, 1, 300, 0, 0, 90, 90, -2, -1, 0},      // party wall
          {"\"SOL\"", 100, 0.4, 500, 0, 0, 0, 180, -3, -1, 0},   // ground floor
          {"\"FU\"", 40, 0.4, 100, 0, 0, 0, 180, -5, -1, -2},    // floor over the unconditioned space
          {"\"FE\"", 12, 0.4, 100, 0, 0, 0, 180, 0, -1, 0},      // floor over outside air
          {"\"TE\"", 100, 0.3, 100, 0, 0, 0, 0, 0, -1, 0},       // roof
          {"\"LU\"", 4, 2.5, 0, 0.6, 0.4, 0, 0, 1, -1, 0},       // skylight
          {"\"TU\"", 60, 0.3, 100, 0, 0, 0, 0, 0, -2, 0},        // roof of the unconditioned space
          {"\"HS\"", 3, 2.5, 0, 0.6, 0.4, 0, 180, 1, -1, 0},     // glazing facing down
      },
      {{"\"A\"", 1, 100, 6}, {"\"B\"", 0, 50, 0}});
  // The path of the limits table is first given here, so the limits and DameTablas() are read only
  // after this call.
  e->EscribeMetodoPrescriptivo("C3", kTablas);

  // Area times the mass column, summed over the opaque elements, those of the unconditioned space
  // included, but divided by the conditioned area alone: 91860 / 100 = 918.6. The glazing has a
  // mass of 0.
  double masa = 80 * 100 + 30 * 100 + 50 * 100 + 2 * 40 * 2 + 15 * 300 + 100 * 500 + 40 * 100 + 12 * 100 +
                100 * 100 + 60 * 100;
  EXPECT_DOUBLE_EQ(e->DameInerciaMedia(), masa / 100);
  EXPECT_DOUBLE_EQ(e->DameAreaPuertas(), 4);
  EXPECT_DOUBLE_EQ(e->DameFMediaPuertas(), 0.3);
  EXPECT_DOUBLE_EQ(e->DameFvMediaPuertas(), 0.2);
  EXPECT_DOUBLE_EQ(e->DameAreaMedianeras(), 15);
  EXPECT_DOUBLE_EQ(e->DameAreaHuecos(0), 25);  // the unconditioned space's window counts too
  // Both north walls count, 80 + 30, since this area goes into the glazed fraction; MurosSector(0)
  // below keeps just the 80 of the conditioned space.
  EXPECT_DOUBLE_EQ(e->DameAreaOpaca(0), 110);
  EXPECT_DOUBLE_EQ(e->DameAreaOpaca(4), 50);
  EXPECT_DOUBLE_EQ(e->DameAreaLucernarios(), 4);
  EXPECT_DOUBLE_EQ(e->DameAreaHuecosSuelo(), 3);
  EXPECT_DOUBLE_EQ(e->DameAreaSuelos(), 100 + 40);   // ground floor + floor over the unconditioned space
  EXPECT_DOUBLE_EQ(e->DameAreaCubiertas(), 100 + 4);  // roof + skylight; the other roof bounds nothing
  EXPECT_DOUBLE_EQ(e->DameAreaForjado(), 12);
  EXPECT_DOUBLE_EQ(e->MurosSector(0).area, 80);
  EXPECT_DOUBLE_EQ(e->MurosSector(0).U(), 0.6);
  EXPECT_DOUBLE_EQ(e->MurosSector(0).P(), 100);
  EXPECT_DOUBLE_EQ(e->HuecosSector(0).area, 25);
  EXPECT_DOUBLE_EQ(e->SuelosMedia().U(), (100 * 0.4 + 40 * 0.4) / 140);
  EXPECT_DOUBLE_EQ(e->CubiertasMedia().U(), (100 * 0.3 + 4 * 2.5) / 104);

  // North: 25 / 135 = 0.185 -> band 1; density 6 takes the high factor.
  const refgen::Tablas& t = *e->DameTablas();
  EXPECT_EQ(e->DameBanda(0), 1);
  EXPECT_DOUBLE_EQ(e->DameLimiteMuro(0), t.TransmitanciaMuros(0));
  EXPECT_DOUBLE_EQ(e->DameLimiteHueco(0), t.TransmitanciaHuecos(0, 1));
  EXPECT_DOUBLE_EQ(e->DameLimiteFactorSolar(0), t.FactorSolarAlto(0, 1) / 0.86);
  // South without windows.
  EXPECT_DOUBLE_EQ(e->DameLimiteMuro(4), t.TransmitanciaMuros(3));
  EXPECT_DOUBLE_EQ(e->DameLimiteHueco(4), 3.0);
  EXPECT_DOUBLE_EQ(e->DameLimiteFactorSolar(4), 1.0);
}

// Two conditioned storeys: the floor between them is written from the lower space's
// top, so it faces up like a roof, but it is no part of the roof area.
TEST(RefgenEdificioReferencia, FloorBetweenConditionedStoreysIsNoRoof) {
  // The codes tell these floors apart, not the tilt: FO joins -2 and -1, both conditioned, and is
  // left out, while TU joins the unconditioned -3 to the conditioned -2 and counts as roof.
  auto e = crea(
      {
          {"\"SOL\"", 50, 0.4, 500, 0, 0, 0, 180, -3, 0, -1},   // ground floor of the lower storey
          {"\"FO\"", 50, 1.8, 400, 0, 0, 270, 0, -5, -2, -1},   // floor between the storeys
          {"\"TE\"", 50, 0.3, 100, 0, 0, 0, 0, 0, 1, -2},       // roof of the upper storey
          {"\"TU\"", 20, 0.3, 100, 0, 0, 0, 0, -5, -3, -2},     // floor towards an unconditioned attic
      },
      {{"\"A\"", 1, 50, 6}, {"\"B\"", 1, 50, 6}, {"\"C\"", 0, 20, 0}});
  e->EscribeMetodoPrescriptivo("C3", kTablas);
  EXPECT_DOUBLE_EQ(e->DameAreaCubiertas(), 50 + 20);
  // Had FO been counted, the mean would be (50 x 0.3 + 20 x 0.3 + 50 x 1.8) / 120 = 0.925.
  EXPECT_DOUBLE_EQ(e->CubiertasMedia().U(), 0.3);
  EXPECT_DOUBLE_EQ(e->DameAreaSuelos(), 50);
}

TEST(RefgenEdificioReferencia, GlazedFractionBandsAndLowLoadFactor) {
  // The values reveal the band they were read from: window limit 10 + band, low factor 0.1 x (band
  // + 1). The high factor is 0.9 throughout, so taking the wrong row would show.
  const std::string t = prueba::escribe("bandas.dat", prueba::conOrientaciones(
                                        "$\r\n\"C3\" = ZONA\r\n  ..\r\n\"NORTE-C3\" = ORIENTACION\r\n"
                                        "  Transmitancia-media-de-huecos = ( 10, 11, 12, 13, 14, 15 )\r\n"
                                        "  Factor-solar-modificado-de-huecos-bajo = ( 0.1, 0.2, 0.3, 0.4, 0.5, 0.6 )\r\n"
                                        "  Factor-solar-modificado-de-huecos-alto = ( 0.9, 0.9, 0.9, 0.9, 0.9, 0.9 )\r\n"
                                        "  ..\r\n", "C3"));
  struct Caso {
    double ventana, muro;
    int banda;
  } casos[] = {{9.9, 90.1, 0}, {10, 90, 1}, {50, 50, 5}, {90, 10, 5}, {35, 65, 3}};
  // Wall and window add up to 100, so the window area is the percentage. A band spans ten points
  // and includes its lower end: 9.9 gives 0 and 10 gives 1. From 50 up it stays at 5, the last
  // column. Density 5.99 lies just below the 6 that takes the high factor.
  for (const Caso& c : casos) {
    auto e = crea({{"\"M\"", c.muro, 1, 0, 0, 0, 0, 90, 0, -1, 0}, {"\"V\"", c.ventana, 1, 0, 0, 0, 0, 90, 1, -1, 0}},
                  {{"\"A\"", 1, 10, 5.99}});
    e->EscribeMetodoPrescriptivo("C3", t);
    EXPECT_EQ(e->DameBanda(0), c.banda) << c.ventana;
    EXPECT_DOUBLE_EQ(e->DameLimiteHueco(0), 10 + c.banda);
    EXPECT_DOUBLE_EQ(e->DameLimiteFactorSolar(0), 0.1 * (c.banda + 1) / 0.86);
  }
}

TEST(RefgenEdificioReferencia, PrescriptiveFileWithoutVerticalWindows) {
  // Only outer walls of an unconditioned space, a ground floor and a roof; nothing glazed.
  auto e = crea(
      {
          {"\"NU\"", 30, 0.6, 100, 0, 0, 0, 90, 0, -2, 0},
          {"\"SOL\"", 80, 0.4, 500, 0, 0, 0, 180, -3, -1, 0},
          {"\"TE\"", 80, 0.3, 100, 0, 0, 0, 0, 0, -1, 0},
          {"\"MED\"", 12.5, 1, 300, 0, 0, 90, 90, -2, -1, 0},
      },
      {{"\"A\"", 1, 80, 4}, {"\"B\"", 0, 20, 0}});
  e->EscribeMetodoPrescriptivo("C3", kTablas);
  e.reset();
  // Compared byte by byte: lines end in CRLF and the accented e is the single Latin-1 byte E9, not
  // UTF-8. The mean transmittances are limits, not the elements' own U: the roof has 0.3, yet 0.41
  // is expected. The inertia is (3000 + 40000 + 8000 + 3750) / 80 = 684.375. The unconditioned
  // space's wall goes under N, which leaves E with no wall area.
  const std::string esperado =
      "$Datos M\xE9todo Prescriptivo\r\n"
      "\r\n"
      "CASO\r\n"
      "ZONA-CLIMATICA = C3\r\n"
      "ORIENTACION-EDIFICIO =  falta calcular\r\n"
      "EDIFICIO = proyecto\r\n"
      "..\r\n"
      "USO\r\n"
      "AREA-EDIFICIO = 80\r\n"
      "DENSIDAD-MEDIA-FUENTES-INTERNAS = 4\r\n"
      "INERCIA-MEDIA = 684.375\r\n"
      "..\r\n"
      "SUELO\r\n"
      "AREA-SUELO = 80\r\n"
      "TRANSMITANCIA-MEDIA-SUELO = 0.5\r\n"
      "..\r\n"
      "CUBIERTA\r\n"
      "AREA-CUBIERTA = 80\r\n"
      "TRANSMITANCIA-MEDIA-CUBIERTA = 0.41\r\n"
      "..\r\n"
      "FORJADO SOBRE ESPACIO EXTERIOR\r\n"
      "AREA-FORJADO = 0\r\n"
      "TRANSMITANCIA-MEDIA-FORJADO = 0.5\r\n"
      "..\r\n"
      "MEDIANERAS\r\n"
      "AREA-MEDIANERAS = 12.5\r\n"
      "TRANSMITANCIA-MEDIA-MEDIANERAS = 1\r\n"
      "..\r\n"
      "$Ficha Justificativa del KG\r\n"
      "\r\n"
      "CASO\r\n"
      "EDIFICIO = proyecto\r\n"
      "..\r\n"
      "USO\r\n"
      "AREA-EDIFICIO = 80\r\n"
      "DENSIDAD-MEDIA-FUENTES-INTERNAS = 4\r\n"
      "INERCIA-MEDIA = 684.375\r\n"
      "..\r\n"
      "\"E\" = Apartado\r\n"
      "AREA-MURO = 0\r\n"
      "TRANSMITANCIA-MEDIA-MURO = 0\r\n"
      "AREA-HUECO = 0\r\n"
      "TRANSMITANCIA-MEDIA-HUECO = 5.65\r\n"
      "FS-VERANO-HUECO = 0\r\n"
      "AREA-FORJADO = 0\r\n"
      "TRANSMITANCIA-MEDIA-FORJADO = 0.5\r\n"
      "..\r\n"
      "\"N\" = Apartado\r\n"
      "AREA-MURO = 30\r\n"
      "TRANSMITANCIA-MEDIA-MURO = 1\r\n"
      "AREA-HUECO = 0\r\n"
      "TRANSMITANCIA-MEDIA-HUECO = 5.65\r\n"
      "FS-VERANO-HUECO = 0\r\n"
      "AREA-MEDIANERAS = 12.5\r\n"
      "TRANSMITANCIA-MEDIA-MEDIANERAS = 1\r\n"
      "..\r\n"
      "\"Q\" = Apartado\r\n"
      "AREA-CUBIERTA = 80\r\n"
      "TRANSMITANCIA-MEDIA-CUBIERTA = 0.41\r\n"
      "..\r\n"
      "\"S\" = Apartado\r\n"
      "AREA-SUELO = 80\r\n"
      "TRANSMITANCIA-MEDIA-SUELO = 0.5\r\n"
      "..\r\n";
  EXPECT_EQ(prueba::lee(prueba::ruta("res/newBDL.pro")), esperado);
}

TEST(RefgenEdificioReferencia, KGFormWithWindowsAndNothingConditioned) {
  // Two vertical sectors glazed; the E apartado takes the smallest window limit and the
  // area-weighted solar factor.
  auto e = crea(
      {
          {"\"N\"", 80, 0.6, 0, 0, 0, 0, 90, 0, -1, 0},
          {"\"VN\"", 20, 3, 0, 0, 0, 0, 90, 1, -1, 0},
          {"\"S\"", 60, 0.6, 0, 0, 0, 180, 90, 0, -1, 0},
          {"\"VS\"", 40, 3, 0, 0, 0, 180, 90, 1, -1, 0},
      },
      {{"\"A\"", 1, 100, 2}});
  e->EscribeMetodoPrescriptivo("C3", kTablas);
  const refgen::Tablas& t = *e->DameTablas();
  // North is glazed 20 of 100, band 2, and south 40 of 100, band 4; they read table rows 0 and 3.
  // Wall limits are weighted by the opaque areas 80 and 60.
  const double uMuro = (t.TransmitanciaMuros(0) * 80 + t.TransmitanciaMuros(3) * 60) / 140;
  const double uHueco = std::min(t.TransmitanciaHuecos(0, 2), t.TransmitanciaHuecos(3, 4));
  // Each limit is the table factor over 0.86, and the form multiplies by 0.86 again, so the
  // written value is the plain table mean weighted by 20 and 40. Density 2 selects the low
  // factors.
  const double fs = (t.FactorSolarBajo(0, 2) / 0.86 * 20 + t.FactorSolarBajo(3, 4) / 0.86 * 40) / 60 * 0.86;
  e.reset();
  const std::string pro = prueba::lee(prueba::ruta("res/newBDL.pro"));
  // Cutting at this heading keeps a match in the earlier part of the report from passing the test;
  // without the heading, substr would throw.
  const std::string kg = pro.substr(pro.find("\"E\" = Apartado"));
  EXPECT_NE(kg.find("AREA-MURO = 140\r\nTRANSMITANCIA-MEDIA-MURO = " + numeroc::formato("%g", uMuro) +
                    "\r\nAREA-HUECO = 60\r\nTRANSMITANCIA-MEDIA-HUECO = " + numeroc::formato("%g", uHueco) +
                    "\r\nFS-VERANO-HUECO = " + numeroc::formato("%g", fs) + "\r\n"),
            std::string::npos)
      << kg;

  // No conditioned space: the means are 0, not a division by zero.
  auto vacio = crea({{"\"N\"", 80, 0.6, 100, 0, 0, 0, 90, 0, -1, 0}}, {{"\"A\"", 0, 100, 2}});
  vacio->EscribeMetodoPrescriptivo("C3", kTablas);
  // A NaN from 0 / 0 would fail this comparison, since NaN equals nothing.
  EXPECT_EQ(vacio->DameInerciaMedia(), 0);
  EXPECT_EQ(vacio->DameDensidadMedia(), 0);
  vacio.reset();
  const std::string pro2 = prueba::lee(prueba::ruta("res/newBDL.pro"));
  EXPECT_NE(pro2.find("DENSIDAD-MEDIA-FUENTES-INTERNAS = 0\r\nINERCIA-MEDIA = 0\r\n"), std::string::npos);
}

TEST(RefgenEdificioReferencia, SpaceCodesOfTheRecordsOutrankTheirPosition) {
  // As the engine writes it when the second space of the description is MULTIPLIED:
  // that space has no record, and the third space's record carries code -3.
  const std::string entrada = prueba::escribe("m/e.inp2", "$\r\n");
  // The first number of a space record is its code, -1 for S1 and -3 for S3; M1 lies between these
  // two spaces.
  const std::string tabla = prueba::escribe(
      "m/m.tbl",
      "Nombre\r\n A U p f fv angNorte tilt tipo codigo0 codigo1\r\n1 2\r\n\"M1\"\r\n 10 0.5 200 0 0 0 90 -4 -1 -3\r\n"
      "\"S1\"\r\n -1 1 100.000000 4.000000\r\n\"S3\"\r\n -3 0 50.000000 2.000000\r\n");
  EdificioReferencia e(entrada, tabla, prueba::ruta("m/o.REF"), prueba::ruta("m/o.pro"), "C3");
  EXPECT_EQ(e.IndiceEspacio(-1), 0);
  // Found by its code: taken as a position, -3 would mean index 2, beyond the two records.
  EXPECT_EQ(e.IndiceEspacio(-3), 1);
  EXPECT_EQ(e.IndiceEspacio(-2), -1);  // the MULTIPLIED space has no record
  EXPECT_EQ(e.IndiceEspacio(2), -1);
  EXPECT_EQ(e.DameAdyacencia(-1, -3), 1);  // conditioned next to the unconditioned S3
}
