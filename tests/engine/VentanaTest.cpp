/*
 * Checks the motor's window object by building it from short text descriptions and comparing its
 * heat flux, transmitted sun, notes and results files with values worked by hand. Caso sets up the
 * global state a window reads (directories, run data, defaults, main reader, schedules and one
 * zone) and undoes it at the end, while Caras supplies constant hourly series for both faces. The
 * usual path is Caso, then crea, then AplicaExcitaciones, and in some tests AplicaRespuestaZona,
 * which weights the solved series for the zone. Windows must be destroyed before their Caso, since
 * the globals they use belong to it.
 */
#include "FicherosPrueba.h"
#include "engine/Ventana.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/NumeroC.h"
#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/Marco.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/VidrioSimple.h"
#include "engine/Zona.h"
#include "engine/lamas.h"
#include "tests/engine/TerminaMotor.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

// Two days. It is both the run length given to Global2 and the length of most series built here,
// so the two cannot drift apart.
constexpr int kHoras = 48;
// A quarter turn in radians, the tilt of a wall window.
constexpr float kVertical = 1.5707963f;

// The conductance 3.3 and the shading coefficient 0.8 are the base of the hand-worked balances
// further down; changing either here breaks those figures.
const std::string kVidrio =
    "\"G1\" = GLASS-TYPE\r\n   TYPE = SHADING-COEF\r\n   SHADING-COEF = 0.8\r\n"
    "   GLASS-CONDUCTANCE = 3.3\r\n   ..\r\n";

// The closing ".." is glued straight onto claves, so the keys passed in must end with a line
// break.
std::string ventana(const std::string& claves, const std::string& nombre = "V1") {
  return "\"" + nombre + "\" = WINDOW\r\n" + claves + "   ..\r\n";
}

// A run of 48 hours (January, the heating period) over a description written to a
// file, with a temporary directory for the results files.
class Caso {
 public:
  // The order matters: the directories are released and pointed at the new config.ini first, and
  // each global instance is in place before a window is created. The folder is wiped each time, so
  // two Caso objects cannot usefully live together.
  explicit Caso(const std::string& descripcion, const std::string& programa = "") {
    dir = fs::path(SUITE_TEST_WORK) / "Ventana";
    fs::remove_all(dir);
    fs::create_directories(dir / "tmp");
    std::ofstream(dir / "config.ini", std::ios::binary) << "$ directorios\r\nTMP = \"tmp/\"\r\n";
    LiberaDirectorios();
    PonDirectorioPrograma(dir.string() + "/");
    g = std::make_unique<Global2>();
    g->programa = programa;
    g->numHoras = kHoras;
    // Month index 0 is January, the month in which the 48 hours fall. PersianaAutomatica clears
    // this entry to move the run out of the heating period.
    g->mesesCalefaccion[0] = 1;
    g->calefaccionHoraria.assign(kHoras, 1.0f);
    Global2::PonInstancia(g.get());
    defectos = std::make_unique<ValoresPorDefecto>("");
    ValoresPorDefecto::PonInstancia(defectos.get());
    const fs::path f = dir / "desc.inp";
    std::ofstream(f, std::ios::binary) << "$ prueba\r\n" << descripcion;
    bdl = std::make_unique<LeerBDL>(f.string());
    LeerBDL::PonPrincipal(bdl.get());
    // A plain text search: DAY-SCHEDULE-PD also contains the word, so the list is built for a
    // description holding any of the schedule objects. Otherwise no list is installed.
    if (descripcion.find("SCHEDULE-PD") != std::string::npos) {
      schedules = std::make_unique<ListaSchedule>(bdl.get());
      ListaSchedule::PonInstancia(schedules.get());
    }
    zona = std::make_unique<Zona>("\"Z\"", -1);
    // The environment receives a raw pointer; the zone stays owned by this object, so the
    // destructor has to call reinicia.
    entorno::ponZonas({zona.get()});
  }
  // The body runs before the members are destroyed, so the global pointers are cleared while their
  // objects still exist. Declare windows after their Caso: locals die in reverse order, and the
  // window then goes first.
  ~Caso() {
    entorno::reinicia();
    ListaSchedule::PonInstancia(nullptr);
    LeerBDL::PonPrincipal(nullptr);
    ValoresPorDefecto::PonInstancia(nullptr);
    Global2::PonInstancia(nullptr);
    LiberaDirectorios();
    PonDirectorioPrograma("");
  }
  // The name carries its quotes because the description is searched for it in that form. The
  // second code, -1, is the number the zone was built with; numero ends up in the name of the
  // results file.
  std::unique_ptr<Ventana> crea(const std::string& nombre = "\"V1\"", int numero = 1) {
    Ventana::Registro r;
    r.numero = numero;
    r.nombre = nombre;
    r.valores[0] = r.valores[1] = 1.0f;
    r.codigos[0] = 0;
    r.codigos[1] = -1;
    r.inclinacion = kVertical;
    return std::make_unique<Ventana>(r);
  }
  fs::path dir;
  std::unique_ptr<Global2> g;
  std::unique_ptr<ValoresPorDefecto> defectos;
  std::unique_ptr<LeerBDL> bdl;
  std::unique_ptr<ListaSchedule> schedules;
  std::unique_ptr<Zona> zona;
};

// Constant excitations of both faces for the whole run.
struct Caras {
  // The film coefficients set below add up to 20 + 4.63 = 24.63 outside and 2 + 5.7 = 7.7 inside,
  // the two sums used in the hand-worked balances.
  std::vector<float> rdir, rdif, ang, tao, tro, hce, hre, third, tai, tri, hci, hri;
  Caras(float directa, float difusa, float angulo, float tExt, float tInt, float tercera = 0.0f)
      : rdir(kHoras, directa), rdif(kHoras, difusa), ang(kHoras, angulo), tao(kHoras, tExt),
        tro(kHoras, tExt), hce(kHoras, 20.0f), hre(kHoras, 4.63f), third(kHoras, tercera),
        tai(kHoras, tInt), tri(kHoras, tInt), hci(kHoras, 2.0f), hri(kHoras, 5.7f) {}
  // Gives raw pointers into the vectors, so this object must outlive their use. Changing an
  // element afterwards is seen through the same pointers; resizing a vector would invalidate them.
  SeriesCara a() const {
    return {rdir.data(), rdif.data(), ang.data(), tao.data(), tro.data(), hce.data(), hre.data()};
  }
  // The inner face has no beam and therefore no angle, hence the null pointers; its second series
  // is the constant tercera, 0 unless given.
  SeriesCara b() const {
    return {nullptr, third.data(), nullptr, tai.data(), tri.data(), hci.data(), hri.data()};
  }
};

using prueba::lee;

}  // namespace

TEST(Ventana, DescripcionIncompletaTerminaLaEjecucion) {
  // A complete set of window keys. Cases that append to it fail on the added key or on the glass,
  // while those testing a missing key spell out their own reduced set, so each message has a
  // single cause.
  const std::string base = "   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n";
  const std::string dia = "\"D\" = DAY-SCHEDULE-PD\r\n   VALUES = ( 1 )\r\n   ..\r\n"
                          "\"W\" = WEEK-SCHEDULE-PD\r\n   DAY-SCHEDULES = ( \"D\" )\r\n   ..\r\n"
                          "\"S\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"W\" )\r\n   MONTH = ( 12 )\r\n"
                          "   DAY = ( 31 )\r\n   ..\r\n";
  struct {
    std::string descripcion, programa, mensaje;
  } casos[] = {
      {kVidrio, "", "No se encuentra: \"V1\""},
      {kVidrio + ventana("   WIDTH = 1\r\n   HEIGHT = 1\r\n"), "", "Ventana mal definida, falta clave GLASS-TYPE"},
      {ventana(base), "", "objeto \"V1\": GLASS-TYPE = \"G1\": no hay ningún vidrio (GLASS-TYPE) con ese nombre"},
      {"\"G1\" = GLASS-TYPE\r\n   GLASS-CONDUCTANCE = 3\r\n   ..\r\n" + ventana(base), "",
       "GLASS-TYPE mal definido, falta clave obligatoria TYPE"},
      {"\"G1\" = GLASS-TYPE\r\n   TYPE = X\r\n   GLASS-CONDUCTANCE = 3\r\n   ..\r\n" + ventana(base), "",
       "GLASS-TYPE mal definido falta SHADING-COEF"},
      {"\"G1\" = GLASS-TYPE\r\n   TYPE = X\r\n   SHADING-COEF = 0.5\r\n   ..\r\n" + ventana(base), "",
       "GLASS-TYPE mal definido falta GLASS-CONDUCTANCE"},
      {kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   HEIGHT = 1\r\n"), "", "Ventana mal definida falta WIDTH"},
      {kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n"), "", "Ventana mal definida falta HEIGHT"},
      {kVidrio + dia + ventana(base + "   SHADING-SCH = \"S\"\r\n"), "",
       "Ventana mal definida, hay que incluir ambas SHADING-SCH y CONDUCT-SCH"},
      {kVidrio + dia + ventana(base + "   SHADING-SCH = \"S\"\r\n   CONDUCT-SCH = \"NADA\"\r\n"), "",
       "No se encuentra: \"NADA\""},
      // A results-file stem may not leave the temporary directory.
      {kVidrio + ventana(base + "   FICH-RESULTADOS = \"../fuera\"\r\n"), "PUNTA", "FICH-RESULTADOS"},
      {kVidrio + ventana(base + "   FICH-RESULTADOS = \"sub/V\"\r\n"), "DEMANDA", "FICH-RESULTADOS"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensaje);
    // A new Caso per row replaces the description and the program name. The name matters in the
    // last two rows, because FICH-RESULTADOS is examined for PUNTA and DEMANDA but ignored for the
    // program used in SinFicheroFueraDePuntaYDemanda.
    Caso caso(c.descripcion, c.programa);
    EXPECT_TERMINA(caso.crea(), 3, c.mensaje);
  }
}

TEST(Ventana, MarcoYPuertaOpaca) {
  {  // Frame of 0.2 m on 1 x 1 m: an opaque door, whose permeability is not checked.
    Caso caso(kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"
                                "   FRAME-WIDTH = 0.2\r\n   FRAME-CONDUCT = 7\r\n"));
    auto v = caso.crea();
    // The frame takes 0.2 m from both ends of each side: (1 - 0.4) x (1 - 0.4) = 0.36 m² of glass,
    // which leaves 0.64 of the window as frame.
    EXPECT_NEAR(v->areaVidrio, 0.36f, 1e-6);
    EXPECT_NEAR(v->fraccionMarco, 0.64f, 1e-6);
    EXPECT_EQ(v->clase, "puertaOpaca");
    EXPECT_EQ(v->tipo, "window");
    EXPECT_FLOAT_EQ(v->DamePermeabilidad(), 60.0f);
    // The window holds 5.88 for its own calculations while its Marco keeps the 7 that was
    // described. The UA below has to use the former.
    EXPECT_FLOAT_EQ(v->conductanciaMarco, 5.88f);
    EXPECT_FLOAT_EQ(v->DameMarco()->conductancia, 7.0f);
    float ua = 0, uaT = 0, uaB = 0;
    v->DameUA(&ua);
    v->DameUATotal(&uaT, 99, 99);
    v->DameUATotalB(&uaB, 1, 1);
    // 3.3 x 0.36 + 5.88 x 0.64 = 1.188 + 3.763 = 4.951 W/K. Over 1 m² this is the 4.95 printed in
    // the note.
    EXPECT_NEAR(ua, 3.3 * 0.36 + 0.64 * 5.88, 1e-4);
    EXPECT_EQ(ua, uaT);
    EXPECT_EQ(ua, uaB);
    // U exceeds its limit of 2 and leaves a note in list 0. The permeability of 60 also exceeds
    // its limit of 10, yet list 3 stays empty because this window counts as an opaque door.
    v->CompruebaULimite(2.0f, 0, 0, 10.0f);
    ASSERT_EQ(caso.g->Notas(0).size(), 1u);
    EXPECT_EQ(caso.g->Notas(0)[0], "V1: Uventana = 4.95W/m2K Ulimite = 2.00W/m2K");
    EXPECT_TRUE(caso.g->Notas(3).empty());
    // Widening keeps the frame width and recomputes the shares.
    v->AnadeArea(1.0f);
    EXPECT_FLOAT_EQ(v->ancho, 2.0f);
    EXPECT_NEAR(v->areaVidrio, 0.6f * 1.6f, 1e-6);
    // Starts at 1 so that the expected 0 proves the call wrote its result.
    float m = 1;
    v->DameMasaSuperficial(&m);
    EXPECT_EQ(m, 0.0f);
  }
  {  // Without FRAME-WIDTH its own FRAME-ABS and FRAME-CONDUCT are ignored.
    Caso caso(kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"
                                "   FRAME-ABS = 0.1\r\n   FRAME-CONDUCT = 2\r\n"));
    auto v = caso.crea();
    EXPECT_FLOAT_EQ(v->DameMarco()->absortancia, 0.6f);
    EXPECT_FLOAT_EQ(v->DameMarco()->conductancia, 5.9f);
    EXPECT_EQ(v->clase, "window");
    EXPECT_FLOAT_EQ(v->DamePermeabilidad(), 42.0f);
    EXPECT_NE(v->DameEspaciador(), nullptr);
    EXPECT_FLOAT_EQ(v->DameVidrio()->DameCoeficienteSombraVerano(), 0.8f);
    // The opposite of the first block: U is below 5 and gives no note, while a permeability of 42
    // over a limit of 27 gives one, since this is an ordinary window.
    v->CompruebaULimite(5.0f, 0, 0, 27.0f);
    EXPECT_TRUE(caso.g->Notas(0).empty());
    ASSERT_EQ(caso.g->Notas(3).size(), 1u);
    EXPECT_EQ(caso.g->Notas(3)[0], "V1: Permeabilidad = 42.00 Permeabilidad_limite = 27.00");
    float fa = 0, fb = 0;
    // With no frame and no sun applied yet, both faces report the shading coefficient of the glass
    // itself.
    v->DameFactorSolarA(&fa);
    v->DameFactorSolarB(&fb);
    EXPECT_FLOAT_EQ(fa, 0.8f);
    EXPECT_FLOAT_EQ(fb, 0.8f);
  }
  {  // INF-COEF 60 makes an opaque door whatever the frame; an unknown spacer, none.
    // The same frameless window as above, so the change of class can come from INF-COEF alone.
    Caso caso(kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"
                                "   INF-COEF = 60\r\n   SPACER-TYPE = WOOD\r\n"));
    auto v = caso.crea();
    EXPECT_EQ(v->clase, "puertaOpaca");
    EXPECT_EQ(v->DameEspaciador(), nullptr);
  }
}

// The whole-run solution against its two-node balance, worked by hand.
TEST(Ventana, SolucionDeTodoElPeriodo) {
  Caso caso(kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"));
  auto v = caso.crea();
  Caras c(400, 100, 30, 0, 20);
  v->AplicaExcitaciones(kHoras, -1, c.a(), c.b(), 1);
  // Glazing optics at 30° (sc 0.8: second tables), by hand.
  const float cs = std::cos(30 * 0.017453292f);
  // The table gives the change with the angle and the factor 0.7998 is the transmittance at normal
  // incidence, the value used directly in the tests whose angle is 0.
  const float tau = VidrioSimple::InterpolaTabla(cs, static_cast<VidrioSimple*>(v->DameVidrio())->tablaTau) * 0.79980004f;
  // α + τ above 1 leaves α = 1 - τ.
  const float alfa = std::min(VidrioSimple::InterpolaTabla(cs, static_cast<VidrioSimple*>(v->DameVidrio())->tablaAbs) * 0.2238905f, 1 - tau);
  // Sun absorbed per m²: the beam with the absorptance for its angle, the diffuse part with its
  // fixed share, and both scaled by the shading coefficient.
  const double S = (400 * alfa + 100 * 0.1956803) * 0.8;
  // The 3.3 includes both air films, so they are taken out to leave the glass alone: 0.3030 -
  // 0.0406 - 0.1299 = 0.1326 m²K/W, hence K of about 7.54.
  const double R = 1 / 3.3 - 1 / 24.63 - 1 / 7.7, K = 1 / R;
  const double A = K + 7.7, C = K + 24.63, Bi = S / 2 + 7.7 * 20, Bo = S / 2;
  // Solves the two node equations A·Tsi - K·Tso = Bi and C·Tso - K·Tsi = Bo by determinants. Bo
  // has no film term because the outside is at 0 °C.
  const double Tsi = (C * Bi + K * Bo) / (A * C - K * K);
  // The flux is positive towards the room, so a surface warmer than the 20 °C air gives a gain.
  EXPECT_NEAR(v->flujoInterior[5], 7.7 * (Tsi - 20), 1e-3);
  EXPECT_NEAR(v->solarDirecta[5], 400 * tau * 0.8, 1e-3);
  EXPECT_NEAR(v->solarDifusa[5], 100 * 0.6990252 * 0.8, 1e-3);

  // The hourly path solves the same inner node: coefficient x Tsi = constant term plus
  // the inside radiant exchange.
  const float coef = v->DameCoeficienteInterior(20, 4.63f, 2, 5.7f);
  const float ter = v->DameTerminoIndependiente(5, -1, 0, 400, 100, 30, 0, 0, 20, 4.63f, 0, 0, 0, 20, 0, 2, 5.7f, 0);
  // The term returned leaves out the radiant exchange with the room, so 5.7 x 20 is added here
  // before dividing.
  EXPECT_NEAR((ter + 5.7f * 20) / coef, Tsi, 1e-3);
  // Share of the absorbed sun that reaches the room side: the inner half counts whole and the
  // outer half by K / (24.63 + K) = 0.234, giving about 0.617.
  EXPECT_NEAR(v->DameFactorInterior(20, 4.63f, 2, 5.7f), (1 + K / (24.63 + K)) / 2, 1e-5);

  // Weighting with every weight on the unweighted series leaves them as they are; the
  // solar multiplier scales the solar series.
  const float uno[] = {1.0f};
  // One numerator and one denominator weight, each equal to 1, leave no memory of earlier hours.
  // The 2.0 is the solar multiplier, which the sum below shows acting on the sun and not on the
  // conducted flux.
  v->AplicaRespuestaZona(kHoras, 1, uno, 1, uno, 1.0f, 1, uno, 0, 0, 1.0f, 2.0f, true);
  std::vector<float> suma(kHoras);
  v->DameFlujoInterior(-1, suma.data(), kHoras);
  EXPECT_NEAR(suma[5], v->flujoInterior[5] + 2 * (v->solarDirecta[5] + v->solarDifusa[5]), 1e-3);
}

TEST(Ventana, SombraYResistenciaMinima) {
  const std::string dia = "\"D\" = DAY-SCHEDULE-PD\r\n   VALUES = ( 0.5 )\r\n   ..\r\n"
                          "\"W\" = WEEK-SCHEDULE-PD\r\n   DAY-SCHEDULES = ( \"D\" )\r\n   ..\r\n"
                          "\"S\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"W\" )\r\n   MONTH = ( 12 )\r\n"
                          "   DAY = ( 31 )\r\n   ..\r\n";
  // V1 takes both multipliers from a schedule that is 0.5 at each hour; V2 has fixed COEFF values
  // instead, the last two of which double its conductance.
  Caso caso(kVidrio + dia +
            ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n   SHADING-SCH = \"S\"\r\n"
                    "   CONDUCT-SCH = \"S\"\r\n") +
            ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n   COEFF = ( 1, 1, 2, 2 )\r\n", "V2"));
  auto v = caso.crea();
  auto libre = caso.crea("\"V2\"", 2);
  EXPECT_FALSE(v->seriesPropias);
  EXPECT_TRUE(libre->seriesPropias);
  Caras c(400, 100, 0, 0, 20);
  v->AplicaExcitaciones(kHoras, -1, c.a(), c.b(), 1);
  // Half the radiation, all of it diffuse.
  EXPECT_EQ(v->solarDirecta[3], 0.0f);
  EXPECT_NEAR(v->solarDifusa[3], 0.5 * 0.8 * (400 * 0.79980004 + 100 * 0.6990252), 1e-3);
  // Conductance multiplier 0.5 halves U; R = 1/(0.5 U) - film resistances.
  const double S = (400 * (1 - 0.79980004) + 100 * 0.1956803) * 0.8;  // α = 1 - τ
  // U falls to 1.65, so R = 0.6061 - 0.1705 = 0.4356 m²K/W. The 154 in the next line is the inner
  // film term, 7.7 x 20.
  double R = 1 / (0.5 * 3.3) - 1 / 24.63 - 1 / 7.7, K = 1 / R;
  double Tsi = ((K + 24.63) * (S / 2 + 154) + K * S / 2) / ((K + 7.7) * (K + 24.63) - K * K);
  EXPECT_NEAR(v->flujoInterior[3], 7.7 * (Tsi - 20), 1e-3);
  // A doubled conductance leaves no resistance between the films: 0.04 m²K/W on this
  // path; the hourly path has no COEFF and no bound.
  libre->AplicaExcitaciones(kHoras, -1, c.a(), c.b(), 1);
  R = 0.04, K = 25;
  Tsi = ((K + 24.63) * (S / 2 + 154) + K * S / 2) / ((K + 7.7) * (K + 24.63) - K * K);
  EXPECT_NEAR(libre->flujoInterior[3], 7.7 * (Tsi - 20), 1e-3);
  // Confirms that the case really needs the bound: 1/6.6 = 0.1515 is less than the 0.1705 of the
  // two films, so the plain formula would give a negative resistance.
  ASSERT_LT(1 / 6.6 - 1 / 24.63 - 1 / 7.7, 0.0);
  const double r = 1 / 3.3 - 1 / 24.63 - 1 / 7.7;
  // The inner film plus the glass and outer film in series. The r here comes from the undoubled
  // 3.3, which shows that the hourly path ignores COEFF.
  EXPECT_NEAR(libre->DameCoeficienteInterior(20, 4.63f, 2, 5.7f), 7.7 + 24.63 / (1 + r * 24.63), 1e-3);
}

// Windows that name one schedule read its values; the shutter rule writes into a copy of
// the window it closes, never into the schedule under the others.
TEST(Ventana, PersianaSobreHorarioCompartido) {
  const std::string horario = "\"D\" = DAY-SCHEDULE-PD\r\n   VALUES = ( 0.5 )\r\n   ..\r\n"
                              "\"W\" = WEEK-SCHEDULE-PD\r\n   DAY-SCHEDULES = ( \"D\" )\r\n   ..\r\n"
                              "\"S\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"W\" )\r\n   MONTH = ( 12 )\r\n"
                              "   DAY = ( 31 )\r\n   ..\r\n";
  const std::string claves = "   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n   SHADING-SCH = \"S\"\r\n"
                             "   CONDUCT-SCH = \"S\"\r\n";
  Caso caso(kVidrio + horario +
            ventana(claves) + ventana(claves, "V2"));
  caso.defectos->automaticShutter = "YES";
  caso.defectos->shutterPercentage = 0.5f;
  caso.defectos->shutterConductanceFactor = 0.2f;
  // The shutter rule applies to this condition; PersianaAutomatica shows that a zone with another
  // one leaves the series alone.
  caso.zona->condiciones = "\"Residencial - Acondicionado\"";
  auto v = caso.crea();
  auto otra = caso.crea("\"V2\"", 2);
  for (const Ventana* w : {v.get(), otra.get()}) {
    // Propio() is false while the multiplier still reads the shared schedule. Size and last
    // element are checked as well, since a shared view must cover the whole run.
    EXPECT_FALSE(w->multConductancia.Propio());
    EXPECT_FALSE(w->multSombra.Propio());
    EXPECT_EQ(w->multConductancia.size(), kHoras);
    EXPECT_EQ(w->multConductancia[kHoras - 1], 0.5f);
  }
  // Hour 0: heating, no sun, so the rule lowers the window's conductance multiplier.
  Caras c(0, 0, 0, 0, 20);
  // Just one hour is solved, so hour 1 can serve as proof that making the private copy kept the
  // schedule's values.
  v->AplicaExcitaciones(1, -1, c.a(), c.b(), 1);
  EXPECT_TRUE(v->multConductancia.Propio());
  EXPECT_NE(v->multConductancia[0], 0.5f);
  EXPECT_EQ(v->multConductancia[1], 0.5f) << "the copy keeps the schedule's other hours";
  EXPECT_FALSE(v->multSombra.Propio()) << "no summer sun: shading untouched";
  EXPECT_FALSE(otra->multConductancia.Propio());
  EXPECT_EQ(otra->multConductancia[0], 0.5f) << "the shared schedule is not written";
  // Taken after the multiplier has become the window's own. Writing to the original must not show
  // through the copy, so copying has to duplicate the values and not point at them.
  const MultiplicadorHorario copia = v->multConductancia;
  EXPECT_EQ(copia[0], v->multConductancia[0]);
  v->multConductancia.Pon(0, 2.0f);
  EXPECT_NE(copia[0], 2.0f) << "a copy owns its values";
}

TEST(Ventana, PersianaAutomatica) {
  Caso caso(kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"), "");
  caso.defectos->automaticShutter = "YES";
  caso.defectos->shutterPercentage = 0.5f;
  caso.defectos->shutterConductanceFactor = 0.2f;
  caso.defectos->shutterTransmittanceMultiplierSummer = 0.3f;
  caso.zona->condiciones = "\"Residencial - Acondicionado\"";
  auto v = caso.crea();
  Caras c(0, 0, 0, 0, 20);
  // The elements are changed in place before a() and b() are called; the rest of the series has no
  // sun.
  c.rdif[1] = 50;  // hour 1 has sun
  c.rdif[2] = 50;  // so has hour 2, solved below outside the heating period
  v->AplicaExcitaciones(1, -1, c.a(), c.b(), 1);
  // The shuttered half gets the extra resistance and the other half stays as it was: 0.5 / (3.3 x
  // 0.2 + 1) + 0.5 = 0.301 + 0.5 = 0.801.
  const float f = 0.5f / (3.3f * 0.2f + 1) + 0.5f;
  EXPECT_NEAR(v->multConductancia[0], f, 1e-6) << "heating hour without sun";
  EXPECT_EQ(v->multSombra[0], 1.0f);
  // The calls solve 1, 2 and then 3 hours on the same window, so each newly reached hour can meet
  // its own conditions.
  v->AplicaExcitaciones(2, -1, c.a(), c.b(), 1);
  EXPECT_EQ(v->multConductancia[1], 1.0f) << "heating hour with sun";
  // Clearing the month is enough to leave the heating period for this rule, as calefaccionHoraria
  // still holds 1 here. Hour 2 then has sun outside heating, which changes both the conductance
  // and the shading multiplier.
  caso.g->mesesCalefaccion[0] = 0;
  v->AplicaExcitaciones(3, -1, c.a(), c.b(), 1);
  EXPECT_NEAR(v->multConductancia[2], f, 1e-6);
  EXPECT_FLOAT_EQ(v->multSombra[2], 0.3f);
  EXPECT_EQ(v->multSombra[0], 1.0f) << "no sun: no change";
  // Another condition, or the rule off, leaves the series alone.
  caso.zona->condiciones = "\"Oficinas\"";
  auto otra = caso.crea();
  otra->AplicaExcitaciones(3, -1, c.a(), c.b(), 1);
  EXPECT_EQ(otra->multSombra[2], 1.0f);
  // With no shuttered share the formula above reduces to 1, so the rule is active but has no
  // effect.
  caso.defectos->shutterPercentage = 0.0f;
  caso.zona->condiciones = "\"Residencial - Acondicionado\"";
  auto cero = caso.crea();
  cero->AplicaExcitaciones(3, -1, c.a(), c.b(), 1);
  EXPECT_FLOAT_EQ(cero->multConductancia[2], 1.0f);
}

// Windows alike facing series alike share one computed climate response: each must be the
// window's own, bit for bit (flux, transmitted sun, bridges and the glazing's state after
// the last hour), also for windows that differ in a value the response reads and when the
// same series change their values.
TEST(Ventana, RespuestasClimaDeVentanasParecidasSonLasSuyasBitABit) {
  const std::string horario = "\"D\" = DAY-SCHEDULE-PD\r\n   VALUES = ( 0.5 )\r\n   ..\r\n"
                              "\"W\" = WEEK-SCHEDULE-PD\r\n   DAY-SCHEDULES = ( \"D\" )\r\n   ..\r\n"
                              "\"S\" = SCHEDULE-PD\r\n   WEEK-SCHEDULES = ( \"W\" )\r\n   MONTH = ( 12 )\r\n"
                              "   DAY = ( 31 )\r\n   ..\r\n";
  const std::string claves = "   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n";
  // V1 and V2 are alike and may share a response. V3 halves one COEFF value and V4 has schedules,
  // so neither may receive the response of the first two.
  Caso caso(kVidrio + horario + ventana(claves, "V1") + ventana(claves, "V2") +
            ventana(claves + "   COEFF = ( 0.5, 1, 1, 1 )\r\n", "V3") + ventana(claves + "   SHADING-SCH = \"S\"\r\n   CONDUCT-SCH = \"S\"\r\n", "V4"));
  // The second day outside the heating period: the glazing's two shading coefficients.
  std::fill(caso.g->calefaccionHoraria.begin() + 24, caso.g->calefaccionHoraria.end(), 0.0f);
  std::vector<float> sol(kHoras), difusa(kHoras), angulo(kHoras), tExt(kHoras), t20(kHoras, 20.0f), cero(kHoras, 0.0f),
      hce(kHoras, 20.0f), hre(kHoras, 4.63f);
  // The provider hands out the same addresses on each call while the loop rewrites the contents. A
  // stored response recognised by address alone would therefore be stale at the second scale.
  entorno::ponProveedorSuperficies([&](int) {
    return entorno::SeriesExterior{sol.data(), difusa.data(), angulo.data(), tExt.data(), tExt.data(), hce.data(), hre.data(),
                                   cero.data()};
  });
  // Going back to 1 after 2 also checks that a response stored for the first values, or replaced
  // since, is not mixed up with the one for the second.
  for (float escala : {1.0f, 2.0f, 1.0f}) {
    for (int j = 0; j < kHoras; ++j) {
      // A daily half sine: 15° (0.2618 rad) per hour starting at hour 6, with its peak of 600 at
      // hour 12. The negative night values are cut to 0.
      sol[size_t(j)] = escala * std::max(0.0f, 600.0f * std::sin(0.2618f * float(j % 24 - 6)));
      difusa[size_t(j)] = 0.2f * sol[size_t(j)];
      // Remainder and product come before the sum, so the angle runs from 10° at hour 0 to 79° at
      // hour 23 and then starts again.
      angulo[size_t(j)] = float(10 + j % 24 * 3);
      tExt[size_t(j)] = 5.0f + escala * float(j % 7);
    }
    int numero = 0;
    for (const char* nombre : {"\"V1\"", "\"V2\"", "\"V3\"", "\"V4\"", "\"V1\""}) {
      SCOPED_TRACE(std::string(nombre) + " " + std::to_string(escala));
      auto v = caso.crea(nombre, ++numero);
      v->CalculaRespuestaClima(-1, t20.data());
      // Copies, because the direct calculation below writes its results into these same members.
      const std::vector<float> flujo = v->flujo[0], directa = v->solarDirecta, difusaV = v->solarDifusa,
                               puentes = v->flujoPuentes[0];
      float tau = 0.0f, factor = 0.0f;
      v->DameTransmitancia(&tau);
      v->DameFactorSolarB(&factor);
      // The same window computed here.
      const std::vector<float> hci(kHoras, v->hcInterior.empty() ? 0.0f : v->hcInterior[0]),
          hri(kHoras, v->hrInterior.empty() ? 0.0f : v->hrInterior[0]);
      const SeriesCara a{sol.data(), difusa.data(), angulo.data(), tExt.data(), tExt.data(), hce.data(), hre.data()};
      const SeriesCara b{cero.data(), cero.data(), cero.data(), t20.data(), t20.data(), hci.data(), hri.data()};
      v->AplicaExcitaciones(kHoras, -1, a, b, 1);
      // AplicaExcitaciones does not stand in for the bridges here: their flux needs this second
      // call with the same two faces.
      v->CalculaFlujoPuentes(kHoras, -1, a, b);
      for (const auto& [dada, propia] : {std::pair{&flujo, &v->flujo[0]}, std::pair{&directa, &v->solarDirecta},
                                          std::pair{&difusaV, &v->solarDifusa}, std::pair{&puentes, &v->flujoPuentes[0]}}) {
        // The sizes must agree first, or memcmp would read past the shorter vector.
        ASSERT_EQ(dada->size(), propia->size());
        // Compares bytes, not values: even 0.0 against -0.0 would fail, as the responses have to
        // be identical and not merely close.
        EXPECT_EQ(std::memcmp(dada->data(), propia->data(), dada->size() * sizeof(float)), 0);
      }
      float tauPropia = 0.0f, factorPropio = 0.0f;
      v->DameTransmitancia(&tauPropia);
      v->DameFactorSolarB(&factorPropio);
      // Both getters depend on the state left by the last hour solved, so a shared response has to
      // restore that state as well as the series. The last hour lies in the second day, outside
      // heating.
      EXPECT_EQ(tau, tauPropia);
      EXPECT_EQ(factor, factorPropio);
    }
  }
}

TEST(Ventana, FicheroDeResultados) {
  Caso caso(kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"), "PUNTA");
  auto v = caso.crea();
  Caras c(400, 100, 0, 0, 20);
  v->AplicaExcitaciones(kHoras, -1, c.a(), c.b(), 1);
  EXPECT_FALSE(fs::exists(caso.dir / "tmp" / "V001.txt")) << "results flag not set";
  v->conResultados = 1;
  v->AplicaExcitaciones(kHoras, -1, c.a(), c.b(), 1);
  // Destroying the window closes its results file; reading earlier could miss lines still in the
  // buffer.
  v.reset();
  const std::string t = lee(caso.dir / "tmp" / "V001.txt");
  // rfind with position 0 is a starts-with test. The name is written without the quotes it has in
  // the description.
  ASSERT_EQ(t.rfind("V1 Area: 1.000000 m2\r\n", 0), 0u) << t.substr(0, 40);
  std::istringstream lineas(t);
  std::string linea;
  std::getline(lineas, linea);
  int n = 0;
  while (std::getline(lineas, linea)) {
    if (n == 0) {
      EXPECT_EQ(linea.rfind("0 400.000000 100.000000 400.000000 100.000000 400.000000 100.000000 ", 0), 0u) << linea;
      // getline drops the line feed and leaves the carriage return, so a CRLF line ends here in
      // blank and \\r.
      EXPECT_EQ(linea.substr(linea.size() - 2), " \r") << "a blank before the line end";
    }
    ++n;
  }
  EXPECT_EQ(n, kHoras);
}

// The file name is the given stem followed by the window number in three digits: "Vent_a-1" and 7
// give "Vent_a-1007.txt". Without a stem, the previous test gets "V001.txt" for V1.
TEST(Ventana, LineasDeComponentesEnDuskarel) {
  Caso caso(kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"
                              "   FICH-RESULTADOS = \"Vent_a-1\"\r\n"), "duskarel");
  auto v = caso.crea("\"V1\"", 7);
  v->conResultados = 1;
  Caras c(400, 100, 0, 0, 20);
  v->AplicaExcitaciones(kHoras, -1, c.a(), c.b(), 1);
  const float uno[] = {1.0f};
  v->AplicaRespuestaZona(kHoras, 1, uno, 1, uno, 1.0f, 1, uno, 0, 0, 1.0f, 1.0f, true);
  // Closed after the component lines: the file is complete while the window lives.
  const std::string t = lee(caso.dir / "tmp" / "Vent_a-1007.txt");
  std::istringstream lineas(t);
  std::string linea;
  int n = 0;
  while (std::getline(lineas, linea)) ++n;
  // A header, 48 lines from the excitations and 48 component lines from the zone weighting: 97 in
  // all.
  EXPECT_EQ(n, 1 + 2 * kHoras);
  // Built from the window's own series for hour 47 and searched for with the preceding line break,
  // so the match has to start a line.
  const std::string ultima = numeroc::formato("%d %f %f %f %f", kHoras - 1, v->flujoInterior[kHoras - 1],
                                              v->flujoInteriorZona[kHoras - 1], v->solarDirecta[kHoras - 1],
                                              v->solarDirectaZona[kHoras - 1]);
  EXPECT_NE(t.find("\r\n" + ultima + " "), std::string::npos) << ultima;
}

// Once the loads are done the window keeps only the sum of its two weighted sun series:
// every hour reads the same bits, and the next weighting holds them apart again.
TEST(Ventana, TrasLasCargasGuardaLaSumaDelSol) {
  Caso caso(kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"), "Tarvo");
  auto v = caso.crea();
  Caras c(400, 100, 0, 0, 20);
  v->AplicaExcitaciones(kHoras, -1, c.a(), c.b(), 1);
  // Two weights each, so an hour depends on the one before and the order of the sums affects the
  // last bits.
  const float num[] = {0.6f, 0.3f}, numB[] = {0.7f, 0.2f}, den[] = {1.0f, -0.1f};
  auto pondera = [&] { v->AplicaRespuestaZona(kHoras, 2, den, 2, num, 0.4f, 2, numB, 0, 0, 0.3f, 0.9f, true); };
  pondera();
  std::vector<float> sol(kHoras), total(kHoras);
  // Recorded while the direct and diffuse series are still apart; these are the bits the stored
  // sum must reproduce.
  for (int h = 0; h < kHoras; ++h) sol[size_t(h)] = v->DameGananciaSolarZona(h);
  v->DameFlujoInterior(-1, total.data(), kHoras);
  // Guards against a test that would pass by comparing zeros.
  ASSERT_GT(sol[12], 0.0f);
  v->LiberaEntradas();
  EXPECT_TRUE(v->solarDirectaZona.empty());
  EXPECT_TRUE(v->solarDifusaZona.empty());
  ASSERT_EQ(v->solarZona.size(), size_t(kHoras));
  for (int h = 0; h < kHoras; ++h)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(v->DameGananciaSolarZona(h)), std::bit_cast<std::uint32_t>(sol[size_t(h)])) << h;
  // An hour just past the end reads as 0 instead of going beyond the series.
  EXPECT_EQ(v->DameGananciaSolarZona(kHoras), 0.0f);
  // The inputs come back as a new response would bring them.
  v->flujo[0].assign(kHoras, 0.0f);
  v->AplicaExcitaciones(kHoras, -1, c.a(), c.b(), 1);
  pondera();
  // The sum must go once the two series are back, or a reader could keep getting the earlier
  // result.
  EXPECT_TRUE(v->solarZona.empty());
  std::vector<float> otra(kHoras);
  v->DameFlujoInterior(-1, otra.data(), kHoras);
  EXPECT_EQ(std::memcmp(otra.data(), total.data(), sizeof(float) * size_t(kHoras)), 0);
}

// The path in FICH-RESULTADOS would end the run under PUNTA or DEMANDA. Here no results file is
// written, so the key is not judged and the window is created normally, even with its results flag
// set.
TEST(Ventana, SinFicheroFueraDePuntaYDemanda) {
  Caso caso(kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"
                              "   FICH-RESULTADOS = \"../fuera\"\r\n"), "OTRO");
  auto v = caso.crea();
  v->conResultados = 1;
  Caras c(400, 100, 0, 0, 20);
  v->AplicaExcitaciones(kHoras, -1, c.a(), c.b(), 1);
  EXPECT_TRUE(v->ficheroResultados.empty());
  EXPECT_TRUE(fs::is_empty(caso.dir / "tmp"));
  for (float x : v->celdas) EXPECT_EQ(x, 0.0f);
}

TEST(Ventana, RespuestaUnitaria) {
  Caso caso(kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"));
  auto v = caso.crea();
  // Filled with 9 so that the zeros expected below prove that the call wrote those hours.
  std::vector<float> s1(4, 9), s2(4, 9), s3(4, 9), s4(4, 9);
  const std::vector<float> hce(4, 20), hre(4, 4.63f), hci(4, 2), hri(4, 5.7f);
  v->CalculaRespuestaUnitaria(-1, 4, s1.data(), s2.data(), s3.data(), s4.data(), hce.data(),
                              hre.data(), hci.data(), hri.data());
  EXPECT_EQ(s1[0], 0.0f);
  EXPECT_EQ(s4[3], 0.0f);
  // The unit absorbed flux leaves through both faces.
  EXPECT_NEAR(s1[1] + s2[1], 1.0, 1e-5);
  EXPECT_NEAR(s1[1], 24.63 * s3[1], 1e-5);
  // The inner film is weaker, 7.7 against 24.63, so for the same absorbed heat the inner surface
  // ends up warmer.
  EXPECT_GT(s4[1], s3[1]);
}

TEST(Ventana, LamasCompletasOIgnoradas) {
  const std::string base = "   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n   POSITION-LAMAS = HORIZONTAL\r\n"
                           "   LAMAS-DISTANCE = 0.05\r\n   LAMAS-ANGLE = 0\r\n   LAMAS-TRANSMISIVITY = 0\r\n"
                           "   LAMAS-REFLECTIVITY = 0\r\n";
  // The two windows differ in the slat width alone: a width of 0 makes the blind be ignored
  // instead of ending the run.
  Caso caso(kVidrio + ventana(base + "   LAMAS-WIDTH = 0.05\r\n") + ventana(base + "   LAMAS-WIDTH = 0\r\n", "V2"));
  auto con = caso.crea();
  auto sin = caso.crea("\"V2\"", 2);
  ASSERT_TRUE(con->tieneLamas);
  EXPECT_FALSE(con->DameLamas()->vertical);
  EXPECT_FALSE(sin->tieneLamas);
  Caras c(0, 100, 0, 0, 20);  // night-time diffuse only: the blind's diffuse share passes
  con->AplicaExcitaciones(2, -1, c.a(), c.b(), 1);
  // Slats as wide as their spacing, neither transmitting nor reflecting, let through √2 - 1 =
  // 0.414 of the diffuse light. 100 x 0.414 x 0.699 x 0.8 gives about 23.2 W/m².
  EXPECT_NEAR(con->solarDifusa[0], 100 * (std::sqrt(2.0) - 1) * 0.6990252 * 0.8, 1e-3);
  EXPECT_EQ(con->solarDirecta[0], 0.0f);
}

TEST(Ventana, ModeloZonal) {
  Caso caso(kVidrio + ventana("   GLASS-TYPE = \"G1\"\r\n   WIDTH = 1\r\n   HEIGHT = 1\r\n"
                              "   FRAME-WIDTH = 0.1\r\n   FRAME-CONDUCT = 7\r\n"));
  std::vector<float> dir(kHoras, 0), dif(kHoras, 0), ang(kHoras, 0), t(kHoras, 10), hc(kHoras, 20), hr(kHoras, 4.63f);
  t[4] = 20;
  // The captured vectors are handed over by address, so later changes to t, dir and dif reach the
  // window without setting the provider again.
  entorno::ponProveedorSuperficies([&](int) {
    entorno::SeriesExterior s;
    s.directa = dir.data(), s.difusa = dif.data(), s.angulo = ang.data();
    s.temperatura = t.data(), s.radiante = t.data(), s.conveccion = hc.data(), s.radiacion = hr.data();
    return s;
  });
  auto v = caso.crea();
  // Everything at 10 °C and no sun: both surfaces at 10 °C.
  v->PonHoraActual(2.0f);
  v->PonTempAireLocal(10.0f);
  // The history is set to the same 10 °C as the air, so the first hour starts from a steady state
  // and no earlier temperature disturbs the result.
  v->ActualizaHistoriaZonal(10.0f, 10.0f);
  float te = 0, ti = 0;
  v->CalculaHoraZonal(&te, &ti, 0.0f);
  EXPECT_NEAR(te, 10.0f, 1e-4);
  EXPECT_NEAR(ti, 10.0f, 1e-4);
  // Half-way to an hour at 20 °C outside: the outside air reads 15 °C.
  v->PonHoraActual(3.5f);
  v->CalculaHoraZonal(&te, &ti, 0.0f);
  float te15 = 0, ti15 = 0;
  // Setting both hours to 15 and solving at exactly 3.0 gives the same outside air without
  // interpolation, so the two results must agree.
  t[3] = 15, t[4] = 15;
  v->PonHoraActual(3.0f);
  v->CalculaHoraZonal(&te15, &ti15, 0.0f);
  EXPECT_NEAR(te, te15, 1e-4);
  EXPECT_NEAR(ti, ti15, 1e-4);
  EXPECT_GT(te, ti);
  // Transmitted sun: (τB beam + τD diffuse) x SC x glazed area.
  dir[3] = 300, dif[3] = 100;
  v->CalculaHoraZonal(&te, &ti, 0.0f);
  float q = 0;
  v->DameSolarTransmitida(&q);
  // The frame of 0.1 m leaves 0.8 x 0.8 = 0.64 m² of glass: (239.94 + 69.90) x 0.8 x 0.64 gives
  // about 158.6 W.
  EXPECT_NEAR(q, (0.79980004 * 300 + 0.6990252 * 100) * 0.8 * 0.64, 1e-3);
}
