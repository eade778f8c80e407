// The results report from the zones' hourly files.
#include "engine/PostproNBE.h"

#include <gtest/gtest.h>

#include <functional>

#include "SalidasPrueba.h"
#include "TerminaMotor.h"
#include "core/NumeroC.h"
#include "engine/EtapasCalculo.h"
#include "engine/LeerBDL.h"
#include "engine/MuroTrombe.h"
#include "engine/Ventana.h"
#include "engine/ZonalZone.h"

namespace {

using namespace salidas;
using motor::PostproNBE;
using motor::Zona;

// Conditioning mark and ten components of an hour.
struct HoraZona {
  int marca = 1;
  // Watts per m² of zone floor; index 0 is the exterior walls, 2 the roofs and 7 the infiltration.
  float c[10] = {};
};
using Generador = std::function<HoraZona(int)>;

// A test sets up spaces and elements in edificio, writes the zone files and then calls procesa,
// which leaves the report text and the month sums to check.
class PostproNBETest : public RunSalidas {
 protected:
  void SetUp() override {
    prepara(8760, "Postpro");
    // Heating in January, February and December; cooling from June to September.
    for (int m : {0, 1, 11}) g->mesesCalefaccion[m] = 1;
    // These flags count months from 0, while cal and ref are read from 1: flag 5 is June and its
    // cooling sum is ref[6].
    for (int m : {5, 6, 7, 8}) g->mesesRefrigeracion[m] = 1;
  }
  // The zone file "E%03d.txt" of zone `numero` (1-based), as the zone writes it.
  void ficheroZona(int numero, const std::string& nombre, float area, const Generador& hora, int horas = 8760) {
    std::string t = nombre + numeroc::formato(" Area: %f m2", double(area));
    for (int k = 0; k < horas; ++k) {
      const HoraZona h = hora(k);
      // A row holds 16 fields: hour, 0, mark, the ten components and three zeros.
      t += numeroc::formato("\r\n%d 0 %d", k, h.marca);
      for (float v : h.c) t += numeroc::formato(" %f", double(v));
      t += " 0.000000 0.000000 0.000000";
    }
    std::ofstream(dir / "tmp" / numeroc::formato("E%03d.txt", numero), std::ios::binary) << t;
  }
  static Generador constante(float exteriores) {
    return [exteriores](int) {
      HoraZona h;
      h.c[0] = exteriores;
      return h;
    };
  }
  // Keeps copies of the first zone's month sums, since the PostproNBE is local. The path goes in
  // by reference and comes back ending in .res, so the final read opens the report.
  std::string procesa() {
    std::string ruta = (dir / "res" / "NewBDL.inp").string();
    PostproNBE p(ruta, edificio);
    p.Procesa();
    cal = p.CalefaccionZona(0);
    ref = p.RefrigeracionZona(0);
    EXPECT_EQ(ruta, (dir / "res" / "NewBDL.res").string());
    return lee(ruta);
  }
  EdificioPrueba edificio;
  std::array<float, 13> cal{}, ref{};
};

// Heating months hold 31 + 28 + 31 = 90 days, 2160 hours, so -2 W/m² adds up to -4320 Wh, printed
// as -4.32 kWh per m². The month sums stay in Wh: -2 × 744 = -1488 for January and -2 × 672 =
// -1344 for February.
TEST_F(PostproNBETest, ConstantHeatingLossMatchesTheGoldenReport) {
  Zona* z = edificio.zona("\"SALA\"", 100.0f);
  // An exterior wall of 20 m² losing 10 W per m² of wall, every hour.
  auto* muro = edificio.elemento("\"MURO\"", "onedimensional_wall", 0, -1, 20.0f);
  // -10 W/m² on 20 m² is -200 W, which is the -2 W/m² of the 100 m² zone in the file below.
  muro->flujo[1].assign(8760, -10.0f);
  ficheroZona(1, "\"SALA\"", 100.0f, constante(-2.0f));
  const std::string informe = procesa();
  EXPECT_NE(informe.find("Paredes Exteriores, 0.000000, -4.320000, -4.320000, 0.000000, 0.000000, 0.000000\r\n"),
            std::string::npos);
  EXPECT_NE(informe.find("anual\r\n-4.320000, 0.000000\r\n"), std::string::npos);
  // The report must equal the stored file character for character, so a change of format or order
  // needs that file updated too.
  EXPECT_EQ(informe, lee(fs::path(SUITE_TEST_FIXTURES) / "informe" / "constante.res"));
  EXPECT_FLOAT_EQ(cal[1], -1488.0f);
  EXPECT_FLOAT_EQ(cal[2], -1344.0f);
  EXPECT_FLOAT_EQ(cal[12], -1488.0f);
  EXPECT_EQ(z->numElementos, 1);
}

// January gives -1.5 × 744 = -1116 and February -1008, both short of the 1200 limit the next test
// pins, so the whole year drops to zero in the building figures.
TEST_F(PostproNBETest, MonthsBelowTheMinimumDemandAreZeroAfterTheZoneSection) {
  edificio.zona("\"SALA\"", 100.0f);
  ficheroZona(1, "\"SALA\"", 100.0f, constante(-1.5f));
  const std::string informe = procesa();
  // The zone section keeps the split before the rule.
  EXPECT_NE(informe.find("TOTAL, 0.000000, -3.240000, -3.240000, 0.000000, 0.000000, 0.000000\r\n"),
            std::string::npos);
  EXPECT_NE(informe.find("anual\r\n0.000000, 0.000000\r\n"), std::string::npos);
  EXPECT_NE(informe.find("\"SALA\", 100.000000, 1.000000, 0.000000, 0.000000\r\n"), std::string::npos);
  EXPECT_NE(informe.find("TOTAL, 100.000000, 0.000000, 0.000000\r\n"), std::string::npos);
  for (float v : cal) EXPECT_EQ(v, 0.0f);
}

// The limits are inclusive: -1200 and 1500 survive, -1199 and 1499 are cleared along with the
// marks of their month.
TEST_F(PostproNBETest, MinimumDemandThresholdsClearTheMonthAndItsMarks) {
  Zona* z = edificio.zona("\"SALA\"", 100.0f);
  z->resumen.assign(Zona::kTamanoResumen, 0);
  for (int h = 0; h < 8760; ++h) {
    // Each series is one 4-byte integer per hour at its own offset. All start at 1 so that
    // clearing shows.
    z->EscribeEnteroResumen(Zona::kResumenCalefaccion + 4 * h, 1);
    z->EscribeEnteroResumen(Zona::kResumenRefrigeracion + 4 * h, 1);
  }
  // One conditioned hour carries the month's whole demand.
  struct Caso {
    // Hours 0, 744, 4344 and 5088 open January, February, July and August.
    int hora;
    float valor;
  } casos[] = {{0, -1200.0f}, {744, -1199.0f}, {4344, 1499.0f}, {5088, 1500.0f}};
  ficheroZona(1, "\"SALA\"", 100.0f, [&](int k) {
    HoraZona h;
    for (const Caso& c : casos)
      if (c.hora == k) h.c[0] = c.valor;
    return h;
  });
  procesa();
  EXPECT_FLOAT_EQ(cal[1], -1200.0f);
  EXPECT_FLOAT_EQ(cal[2], 0.0f);
  EXPECT_FLOAT_EQ(ref[7], 0.0f);
  EXPECT_FLOAT_EQ(ref[8], 1500.0f);
  // Rebuilds the integer from its four bytes, highest first, as the buffer stores the lowest byte
  // first.
  auto marca = [&](int desplazamiento, int h) {
    int v = 0;
    for (int b = 3; b >= 0; --b) v = (v << 8) | z->resumen[size_t(desplazamiento + 4 * h + b)];
    return v;
  };
  EXPECT_EQ(marca(Zona::kResumenCalefaccion, 743), 1);
  // February spans 744 to 1415 (672 hours); both ends are cleared while hour 743, the last of
  // January, keeps its mark.
  EXPECT_EQ(marca(Zona::kResumenCalefaccion, 744), 0);
  EXPECT_EQ(marca(Zona::kResumenCalefaccion, 1415), 0);
  // A month without any demand is below the minimum too.
  EXPECT_EQ(marca(Zona::kResumenCalefaccion, 1416), 0);
  EXPECT_EQ(marca(Zona::kResumenRefrigeracion, 4344), 0);
  EXPECT_EQ(marca(Zona::kResumenRefrigeracion, 5088), 1);
  // The year's first and last months go too, each run of months cleared at once.
  EXPECT_EQ(marca(Zona::kResumenCalefaccion, 8759), 0);
  EXPECT_EQ(marca(Zona::kResumenRefrigeracion, 0), 0);
  // 5831 is the last hour of August; September starts at 5832 and, with no demand, loses its
  // marks.
  EXPECT_EQ(marca(Zona::kResumenRefrigeracion, 5831), 1);
  EXPECT_EQ(marca(Zona::kResumenRefrigeracion, 5832), 0);
  EXPECT_EQ(marca(Zona::kResumenRefrigeracion, 8759), 0);
}

TEST_F(PostproNBETest, FreeHoursAreSharedInProportionToTheConditionedSums) {
  // Limits that no sum in this test can miss, so no month is cleared and the small figures below
  // survive.
  defectos->demandaMinimaCalefaccion = 1e9f;
  defectos->demandaMinimaRefrigeracion = -1e9f;
  g->mesesRefrigeracion[0] = 1;  // January is both
  edificio.zona("\"SALA\"", 100.0f);
  ficheroZona(1, "\"SALA\"", 100.0f, [](int k) {
    HoraZona h;
    // Hours are free unless a line below marks them. A marked hour in a month of both kinds goes
    // to heating when its sum is negative and to cooling when positive.
    h.marca = 0;
    if (k == 0) h.marca = 1, h.c[0] = -300.0f;       // January: heating
    else if (k == 1) h.marca = 1, h.c[2] = 100.0f;   // and cooling
    else if (k == 2) h.c[0] = -40.0f;                // a free hour
    else if (k == 744) h.marca = 1, h.c[0] = -50.0f;  // February: heating only
    else if (k == 745) h.c[7] = -20.0f;               // free
    else if (k == 2160) h.c[0] = -99.0f;              // March is neither: nothing
    return h;
  });
  // The wall line sums -300, -30 and -50 Wh, which prints as -0.38 kWh in heating; cooling gets
  // only the -10.
  const std::string informe = procesa();
  // January has 300 of heating and 100 of cooling, so its free -40 is split 0.75 to 0.25: -30
  // makes -330 for heating, -10 leaves 90 for cooling.
  EXPECT_FLOAT_EQ(cal[1], 0.75f * -40.0f - 300.0f);
  EXPECT_FLOAT_EQ(ref[1], 0.25f * -40.0f + 100.0f);
  EXPECT_FLOAT_EQ(cal[2], -70.0f);
  EXPECT_FLOAT_EQ(ref[2], 0.0f);
  EXPECT_FLOAT_EQ(cal[3], 0.0f);
  // Components follow the months: the free loss of January is shared, February's goes to heating.
  EXPECT_NE(informe.find("Paredes Exteriores, 0.000000, -0.380000, -0.380000, 0.000000, -0.010000, -0.010000\r\n"),
            std::string::npos)
      << informe;
  EXPECT_NE(informe.find("Cubiertas, 0.000000, 0.000000, 0.000000, 0.100000, 0.000000, 0.100000\r\n"),
            std::string::npos);
  EXPECT_NE(informe.find(texto1252::desdeUtf8("Infiltración, 0.000000, -0.020000, -0.020000, 0.000000, 0.000000, "
                                              "0.000000\r\n")),
            std::string::npos);
}

TEST_F(PostproNBETest, MultipliedAndUnconditionedSpacesStayOutButKeepTheirNumbers) {
  edificio.plantas = {"\"P1\"", "\"P2\""};
  // The multiplied space takes number 1 without being reported, so SALA is zone 2 and reads
  // E002.txt.
  edificio.multiplicada(0);
  edificio.zona("\"SALA\"", 50.0f, true, true, 0, 2.0f);
  // The only space on P2 is unconditioned, so that floor is left out of the count.
  edificio.zona("\"TRASTERO\"", 10.0f, true, false, 1);
  ficheroZona(2, "\"SALA\"", 50.0f, constante(-2.0f));
  const std::string informe = procesa();
  // rfind with position 0 matches only at the start, so this pins the opening of the report.
  EXPECT_EQ(informe.rfind("Numero de plantas\r\n1\r\n\"P1\"\r\n\r\nRESULTADOS A NIVEL DE ZONAS\r\nNumero de zonas\r\n1\r\n"
                          "Zona 2, \"SALA\"\r\n50.000000\r\n",
                          0),
            0u)
      << informe;
  EXPECT_EQ(informe.find("TRASTERO"), std::string::npos);
  // The multiplier weighs the building figures: 2 × 50 m².
  EXPECT_NE(informe.find("\"SALA\", 50.000000, 2.000000, -4.320000, 0.000000\r\nTOTAL, 100.000000, -4.320000, "
                         "0.000000\r\n"),
            std::string::npos);
}

TEST_F(PostproNBETest, ComponentSectionListsElementsByCategory) {
  // Codes -1, -2 and -3 in the elements below point to these three zones in order; 0 and 1 name no
  // zone.
  edificio.zona("\"A\"", 10.0f);
  edificio.zona("\"B\"", 10.0f);
  edificio.zona("\"NH\"", 10.0f, false, false);
  auto flujo = [](motor::Elemento* e, float v) { e->flujo[1].assign(8760, v); };
  // Each line is flux × element area / zone area × 2160 h: the roof gives -1 × 10 / 10 and the
  // south wall -2 × 5 / 10, both -2.16 kWh; the partition to NH gives -4 × 2 / 10 = -0.8 W/m², or
  // -1.728.
  flujo(edificio.elemento("\"techo\"", "onedimensional_wall", 0, -1, 10.0f, pruebas::horizontal()), -1.0f);
  flujo(edificio.elemento("\"sur\"", "onedimensional_wall", 1, -1, 5.0f), -2.0f);
  // Toward an unhabited zone the conduction counts; between habitable zones a window counts 0
  // and an opaque partition is not listed.
  flujo(edificio.elemento("\"hacia NH\"", "onedimensional_wall", -1, -3, 2.0f), -4.0f);
  flujo(edificio.elemento("\"ventana A-B\"", "window", -1, -2, 1.0f), -8.0f);
  flujo(edificio.elemento("\"tabique A-B\"", "onedimensional_wall", -1, -2, 4.0f), -8.0f);
  ficheroZona(1, "\"A\"", 10.0f, constante(-1.0f));
  ficheroZona(2, "\"B\"", 10.0f, constante(-1.0f));
  const std::string informe = procesa();
  const size_t inicio = informe.find("Numero de Componentes");
  const std::string seccion = informe.substr(inicio, informe.find("Zona 2") - inicio);
  // Walls first, then roofs, floors and windows; element area / zone area × kWh.
  EXPECT_EQ(seccion,
            "Numero de Componentes\r\n4\r\n"
            "Componente, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\r\n"
            "\"sur\", 0.000000, -2.160000, -2.160000, 0.000000, 0.000000, 0.000000\r\n"
            "\"hacia NH\", 0.000000, -1.728000, -1.728000, 0.000000, 0.000000, 0.000000\r\n"
            "\"techo\", 0.000000, -2.160000, -2.160000, 0.000000, 0.000000, 0.000000\r\n"
            "\"ventana A-B\", 0.000000, 0.000000, 0.000000, 0.000000, 0.000000, 0.000000\r\n\r\n");
}

TEST_F(PostproNBETest, WindowSunAndTrombeAirCountInTheirElementLines) {
  const std::string descripcion =
      "\"G1\" = GLASS-TYPE\r\n   TYPE = SHADING-COEF\r\n   SHADING-COEF = 0.8\r\n   GLASS-CONDUCTANCE = 3.3\r\n   ..\r\n"
      "\"V1\" = WINDOW\r\n   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 2\r\n   ..\r\n"
      "\"GT\" = GLASS-TYPE\r\n   SHADING-COEF = 0.95\r\n   GLASS-CONDUCTANCE = 5.0\r\n   ..\r\n"
      "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n"
      "\"T1\" = TROMBE-WALL\r\n   CONSTRUCTION = \"C-U2\"\r\n   GLASS-TYPE = \"GT\"\r\n   TYPE-TROMBE = IN-IN\r\n"
      "   AIR-FLOW-RATE = 360\r\n   ..\r\n";
  const std::string ruta = (dir / "desc.inp").string();
  std::ofstream(ruta, std::ios::binary) << "$ prueba\r\n" << descripcion;
  motor::LeerBDL bdl(ruta);
  // Installed before the window and the wall are built, as their records carry only names, areas
  // and codes; the glass and the construction are in the description.
  motor::LeerBDL::PonPrincipal(&bdl);
  Zona* z = edificio.zona("\"SALA\"", 100.0f);
  z->temperaturaAire.assign(8760, 20.0f);

  motor::Ventana::Registro rv;
  rv.nombre = "\"V1\"";
  rv.valores[0] = rv.valores[1] = 2.0f;
  rv.codigos[0] = 0;
  rv.codigos[1] = -1;
  auto ventana = std::make_unique<motor::Ventana>(rv);
  ventana->flujoInteriorZona.assign(8760, -1.0f);
  ventana->solarDirectaZona.assign(8760, 0.0f);
  ventana->solarDifusaZona.assign(8760, 0.0f);
  // 500 W/m² for one hour on 2 m² is 1000 Wh, or 0.010 kWh per m² of the zone; the conduction
  // gives -1 × 2160 × 2 / 100 = -43.2 Wh.
  ventana->solarDirectaZona[0] = 300.0f;  // one sunny hour of January
  ventana->solarDifusaZona[0] = 200.0f;
  edificio.anade(std::move(ventana));

  motor::MuroTrombe::RegistroTrombe rt;
  rt.nombre = "\"T1\"";
  rt.areas = {10.0f, 10.0f};
  rt.codigos = {1, -1};
  auto trombe = std::make_unique<motor::MuroTrombe>(rt);
  ASSERT_EQ(trombe->tieneCamara, 1);
  trombe->flujo[1].assign(8760, 0.0f);
  trombe->FraccionApertura().assign(8760, 0.0f);
  trombe->TemperaturaSalida().assign(8760, 30.0f);
  // That hour yields 1220.4 W, spread over 100 m² as 12.204 Wh. With the fraction at 0 the other
  // hours give nothing, although the outlet stays at 30.
  trombe->FraccionApertura()[1] = 1.0f;  // vents open in hour 1 only
  auto* t = edificio.anade(std::move(trombe));
  t->PonCaraA(pruebas::muroSur().get(), pruebas::muroSur().get());

  ficheroZona(1, "\"SALA\"", 100.0f, constante(-5.0f));
  const std::string informe = procesa();
  motor::LeerBDL::PonPrincipal(nullptr);
  // Window: the sun as one gain (+500 in hour 0), its conduction apart (-1 in 2160 hours); 2 m² of 100 m².
  EXPECT_NE(informe.find("\"V1\", 0.010000, -0.043200, -0.033200, 0.000000, 0.000000, 0.000000\r\n"),
            std::string::npos)
      << informe;
  // Trombe wall: 0.12 kg/s × 1017 × (30 - 20) / 10 m² in hour 1, over 10 m² of 100 m².
  EXPECT_NE(informe.find("\"T1\", 0.012204, 0.000000, 0.012204, 0.000000, 0.000000, 0.000000\r\n"),
            std::string::npos)
      << informe;
}

TEST_F(PostproNBETest, BadZoneFilesAndBuildingsEndTheRun) {
  edificio.zona("\"SALA\"", 100.0f);
  {
    std::string ruta = (dir / "res" / "NewBDL.inp").string();
    PostproNBE p(ruta, edificio);
    EXPECT_TERMINA(p.Procesa(), 3, "No se puede abrir el fichero: ");
  }
  // A short file never runs on the values of its last hour.
  ficheroZona(1, "\"SALA\"", 100.0f, constante(-2.0f), 8000);
  {
    std::string ruta = (dir / "res" / "NewBDL.inp").string();
    PostproNBE p(ruta, edificio);
    // 8000 rows cover hours 0 to 7999, so hour 8000 is the first one missing.
    EXPECT_TERMINA(p.Procesa(), 3, "E001.txt: el fichero termina antes de la hora 8000");
    EXPECT_EQ(lee(ruta), "");
  }
  edificio.espacios[0].zona->acondicionada = 0;
  {
    std::string ruta = (dir / "res" / "NewBDL.inp").string();
    PostproNBE p(ruta, edificio);
    EXPECT_TERMINA(p.Procesa(), 3, "No existen espacios habitables en el edificio");
  }
  // The folder doesn't exist, and the error comes from the constructor, before Procesa is called.
  std::string ruta = (dir / "no" / "NewBDL.inp").string();
  EXPECT_TERMINA(PostproNBE(ruta, edificio), 3, "No se puede abrir el fichero: ");
}

// Under Tarvo the hourly rows come from the zone's memory. The stale text file holds no usable
// rows, so a correct total shows it was not read, and it must be gone afterwards.
TEST_F(PostproNBETest, TarvoRunsReadTheZonesRecordsAndDeleteTheirFiles) {
  g->programa = "Tarvo";
  Zona* z = edificio.zona("\"SALA\"", 100.0f);
  z->filasEdicion.assign(size_t(8760) * Zona::kValoresEdicion, 0.0f);
  for (int k = 0; k < 8760; ++k) {
    z->filasEdicion[size_t(k) * Zona::kValoresEdicion + 1] = 1.0f;   // mark
    z->filasEdicion[size_t(k) * Zona::kValoresEdicion + 2] = -2.0f;  // exterior walls
  }
  std::ofstream(dir / "tmp" / "E001.txt") << "viejo";
  const std::string informe = procesa();
  EXPECT_NE(informe.find("anual\r\n-4.320000, 0.000000\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "tmp" / "E001.txt"));
}

TEST_F(PostproNBETest, OutsideTheTransferMethodsNamesAndMarksComeFromTheZoneAirNode) {
  edificio.metodo = "DIRECTO";
  motor::ZonalZone::Registro r;
  r.codigo = -1;
  r.nombre = "\"NODO\"";
  r.area = 40.0f;
  motor::ZonalZone nodo(r);
  // The space has no zone of its own; the node list supplies name, area and mark instead.
  edificio.sinZona();
  edificio.nodos = {&nodo};
  ficheroZona(1, "\"NODO\"", 40.0f, constante(-2.0f));
  nodo.acondicionada = 0;
  {
    std::string ruta = (dir / "res" / "NewBDL.inp").string();
    PostproNBE p(ruta, edificio);
    EXPECT_TERMINA(p.Procesa(), 3, "No existen espacios habitables en el edificio");
  }
  nodo.acondicionada = 1;
  const std::string informe = procesa();
  EXPECT_NE(informe.find("Zona 1, \"NODO\"\r\n40.000000\r\n"), std::string::npos) << informe;
  EXPECT_NE(informe.find("Numero de Componentes\r\n0\r\n"), std::string::npos);
  EXPECT_NE(informe.find("\"NODO\", 40.000000, 1.000000, -4.320000, 0.000000\r\n"), std::string::npos);
}

// The run driver's steps reach the report and the table through the building.
struct EtapasConEdificio : motor::EtapasCalculo {
  // Not owned; null until the test sets it, which the first step must report.
  motor::EdificioSalidas* edificio = nullptr;
  motor::EdificioSalidas* DameEdificioSalidas() override { return edificio; }
};

TEST_F(PostproNBETest, TheDriverStepsWriteTheReportAndTheTable) {
  // "indirecto" has no zone air node: the report reads the zones.
  edificio.metodo = "indirecto";
  edificio.zona("\"SALA\"", 100.0f);
  edificio.elemento("\"MURO\"", "onedimensional_wall", 0, -1, 20.0f);
  ficheroZona(1, "\"SALA\"", 100.0f, constante(-2.0f));
  EtapasConEdificio etapas;
  const std::string ruta = (dir / "res" / "NewBDL.inp").string();
  EXPECT_TERMINA(etapas.ProcesaResultados(ruta), 3, "falta el edificio");
  etapas.edificio = &edificio;
  // Both steps take the same .inp path: one derives the .res name from it, the other the .tbl
  // name.
  etapas.ProcesaResultados(ruta);
  etapas.EscribeTablaElementos(ruta);
  EXPECT_NE(lee(dir / "res" / "NewBDL.res").find("Zona 1, \"SALA\""), std::string::npos);
  EXPECT_NE(lee(dir / "res" / "NewBDL.tbl").find("\"MURO\"\r\n 20.000000"), std::string::npos);
}

}  // namespace
