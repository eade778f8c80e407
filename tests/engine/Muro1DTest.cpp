/*
 * Checks Muro1D, the one-dimensional wall, against closed-form steady, harmonic and hour-by-hour
 * results, plus its reading of descriptions, attached devices, pollutant mode and compliance
 * checks. A text description is assembled from small block builders, written to disk and parsed
 * again for each test by the Muros fixture, which also installs the global instances the engine
 * reads. Tests then build a wall by name through crea, or from a record or arrays directly, and
 * compare its fields, series and fluxes with values worked out from the same material data. The
 * method chosen with entorno::ponMetodo shapes the series at construction, so it has to be set
 * before the wall is built. Changing a material in the description changes expected numbers in
 * several tests at once.
 */
#include "engine/Muro1D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/AirRadiator.h"
#include "engine/CondicionesPolutantes.h"
#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/Pdec.h"
#include "engine/ValoresPorDefecto.h"
#include "TerminaMotor.h"

using namespace motor;

namespace {

// Builds one description block: the quoted name, its type, the caller's keys and the closing dots.
// The dots are appended directly, so each key line passed in must bring its own line end.
std::string material(const std::string& nombre, const std::string& claves) {
  return "\"" + nombre + "\" = MATERIAL\r\n   TYPE = PROPERTIES\r\n" + claves + "   ..\r\n";
}
// Layer lists run from the first face to the second, which for the exterior walls here means
// outside first. The order matters to vapour and to the own response of each face, though not to
// U.
std::string capas(const std::string& nombre, const std::string& claves) {
  return "\"" + nombre + "\" = LAYERS\r\n" + claves + "   ..\r\n";
}
// Takes TYPE among the caller's keys, unlike material, so that a construction without a type can
// be written for the failing cases.
std::string construccion(const std::string& nombre, const std::string& claves) {
  return "\"" + nombre + "\" = CONSTRUCTION\r\n" + claves + "   ..\r\n";
}
// The block type is a parameter because the same keys serve exterior walls, interior walls and
// roofs.
std::string muro(const std::string& tipo, const std::string& nombre, const std::string& claves) {
  return "\"" + nombre + "\" = " + tipo + "\r\n" + claves + "   ..\r\n";
}

// One description serves nearly all the tests. Broken entries, such as a layer list naming a
// missing material, can sit beside sound ones because a wall is built when a test asks for it by
// name. The chain to follow is wall, CONSTRUCTION, LAYERS, MATERIAL. Numbers here are repeated by
// hand in the expected values below, so the two must be changed together.
const std::string kDescripcion =
    material("HORMIGON", "   THICKNESS = 0.1\r\n   CONDUCTIVITY = 0.5\r\n   DENSITY = 1000\r\n"
                         "   SPECIFIC-HEAT = 1000\r\n   VAPOUR-DIFFUSIVITY-FACTOR = 80\r\n") +
    material("AISLANTE", "   THICKNESS = 0.05\r\n   CONDUCTIVITY = 0.04\r\n   DENSITY = 30\r\n"
                         "   SPECIFIC-HEAT = 1400\r\n   VAPOUR-DIFFUSIVITY-FACTOR = 1\r\n") +
    material("SINCALOR", "   THICKNESS = 0.02\r\n   CONDUCTIVITY = 0.25\r\n   DENSITY = 800\r\n") +
    material("BARRERA", "   THICKNESS = 0.001\r\n   CONDUCTIVITY = 0.2\r\n   DENSITY = 900\r\n"
                        "   SPECIFIC-HEAT = 1000\r\n   VAPOUR-DIFFUSIVITY-FACTOR = 5e6\r\n") +
    material("CHAPA", "   THICKNESS = 0.01\r\n   CONDUCTIVITY = 0.5\r\n   DENSITY = 1000\r\n"
                      "   SPECIFIC-HEAT = 1000\r\n   VAPOUR-DIFFUSIVITY-FACTOR = 5000\r\n") +
    material("YESO", "   THICKNESS = 0.015\r\n   CONDUCTIVITY = 0.3\r\n   DENSITY = 800\r\n"
                     "   SPECIFIC-HEAT = 1000\r\n   VAPOUR-DIFFUSIVITY-FACTOR = 10\r\n") +
    "\"CAMARA\" = MATERIAL\r\n   TYPE = RESISTANCE\r\n   RESISTANCE = 0.18\r\n   ..\r\n" +
    capas("CAPAS-MURO", "   MATERIAL = ( \"HORMIGON\", \"AISLANTE\" )\r\n") +
    capas("CAPAS-R", "   MATERIAL = ( \"HORMIGON\", \"SINCALOR\", \"CAMARA\", \"BARRERA\" )\r\n") +
    capas("CAPAS-D", "   MATERIAL = ( \"HORMIGON\", \"AISLANTE\" )\r\n   THICKNESS = ( &D, 0.1 )\r\n") +
    capas("CAPAS-ABIERTO", "   MATERIAL = ( \"AISLANTE\", \"HORMIGON\" )\r\n") +
    capas("CAPAS-FRIO", "   MATERIAL = ( \"CHAPA\", \"AISLANTE\", \"YESO\" )\r\n") +
    capas("CAPAS-MAL", "   MATERIAL = ( \"HORMIGON\", \"NOHAY\" )\r\n") +
    // The light test building's wall, roof and floor (outside first).
    material("SIDING", "   THICKNESS = 0.009\r\n   CONDUCTIVITY = 0.14\r\n   DENSITY = 530\r\n   SPECIFIC-HEAT = 900\r\n") +
    material("QUILT", "   THICKNESS = 0.066\r\n   CONDUCTIVITY = 0.04\r\n   DENSITY = 12\r\n   SPECIFIC-HEAT = 840\r\n") +
    material("GYPSUM", "   THICKNESS = 0.012\r\n   CONDUCTIVITY = 0.16\r\n   DENSITY = 950\r\n   SPECIFIC-HEAT = 840\r\n") +
    material("DECK", "   THICKNESS = 0.019\r\n   CONDUCTIVITY = 0.14\r\n   DENSITY = 530\r\n   SPECIFIC-HEAT = 900\r\n") +
    material("TIMBER", "   THICKNESS = 0.025\r\n   CONDUCTIVITY = 0.14\r\n   DENSITY = 650\r\n   SPECIFIC-HEAT = 1200\r\n") +
    "\"RFLOOR\" = MATERIAL\r\n   TYPE = RESISTANCE\r\n   RESISTANCE = 25.075\r\n   ..\r\n" +
    capas("CAPAS-LIGERO", "   MATERIAL = ( \"SIDING\", \"QUILT\", \"GYPSUM\" )\r\n") +
    capas("CAPAS-TECHO", "   MATERIAL = ( \"DECK\", \"QUILT\", \"GYPSUM\" )\r\n   THICKNESS = ( 0.019, 0.1118, 0.01 )\r\n") +
    capas("CAPAS-SUELO", "   MATERIAL = ( \"RFLOOR\", \"TIMBER\" )\r\n") +
    construccion("C-CAPAS", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-MURO\"\r\n") +
    construccion("C-R", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-R\"\r\n") +
    construccion("C-D", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-D\"\r\n") +
    construccion("C-ABIERTO", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-ABIERTO\"\r\n") +
    construccion("C-FRIO", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-FRIO\"\r\n") +
    construccion("C-MAL", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-MAL\"\r\n") +
    construccion("C-LIGERO", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-LIGERO\"\r\n") +
    construccion("C-TECHO", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-TECHO\"\r\n") +
    construccion("C-SUELO", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-SUELO\"\r\n") +
    construccion("C-U2", "   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n") +
    construccion("C-SINTIPO", "   U-VALUE = 2.0\r\n") +
    muro("EXTERIOR-WALL", "M-CAPAS", "   CONSTRUCTION = \"C-CAPAS\"\r\n   ABSORPTANCE = 0.6\r\n") +
    muro("EXTERIOR-WALL", "M-U2", "   CONSTRUCTION = \"C-U2\"\r\n") +
    muro("EXTERIOR-WALL", "M-ADIABATICO", "   CONSTRUCTION = \"C-U2\"\r\n   INT-WALL-TYPE = ADIABATIC\r\n") +
    muro("EXTERIOR-WALL", "M-R", "   CONSTRUCTION = \"C-R\"\r\n") +
    muro("EXTERIOR-WALL", "M-D", "   CONSTRUCTION = \"C-D\"\r\n") +
    muro("EXTERIOR-WALL", "M-ABIERTO", "   CONSTRUCTION = \"C-ABIERTO\"\r\n") +
    muro("EXTERIOR-WALL", "M-FRIO", "   CONSTRUCTION = \"C-FRIO\"\r\n") +
    muro("EXTERIOR-WALL", "M-LIGERO", "   CONSTRUCTION = \"C-LIGERO\"\r\n") +
    muro("ROOF", "T-LIGERO", "   CONSTRUCTION = \"C-TECHO\"\r\n") +
    muro("EXTERIOR-WALL", "S-LIGERO", "   CONSTRUCTION = \"C-SUELO\"\r\n") +
    muro("EXTERIOR-WALL", "M-SINCONS", "   ABSORPTANCE = 0.6\r\n") +
    muro("EXTERIOR-WALL", "M-CONSNOHAY", "   CONSTRUCTION = \"C-NOHAY\"\r\n") +
    muro("EXTERIOR-WALL", "M-SINTIPO", "   CONSTRUCTION = \"C-SINTIPO\"\r\n") +
    muro("EXTERIOR-WALL", "M-MATNOHAY", "   CONSTRUCTION = \"C-MAL\"\r\n") +
    muro("EXTERIOR-WALL", "M-DISPOSITIVOS",
         "   CONSTRUCTION = \"C-U2\"\r\n   AIR-RADIATOR = \"AR1\"\r\n   PDEC = \"P1\"\r\n") +
    muro("EXTERIOR-WALL", "M-SINRADIADOR", "   CONSTRUCTION = \"C-U2\"\r\n   AIR-RADIATOR = \"AR9\"\r\n") +
    muro("ROOF", "T-ESTANQUE", "   CONSTRUCTION = \"C-U2\"\r\n   ROOFPOND = \"EST1\"\r\n") +
    muro("ROOF", "T-ESTANQUE-MAL", "   CONSTRUCTION = \"C-U2\"\r\n   ROOFPOND = \"EST2\"\r\n") +
    muro("ROOF", "T-ESTANQUE-SINFONDO", "   CONSTRUCTION = \"C-U2\"\r\n   ROOFPOND = \"EST3\"\r\n") +
    muro("EXTERIOR-WALL", "M-FUNCIONES",
         "   CONSTRUCTION = \"C-U2\"\r\n   OUTSIDE-FILM-CONV-COEF-FUNCTION = \"F1\"\r\n"
         "   OUTSIDE-FILM-RAD-COEF-FUNCTION = \"NOHAY\"\r\n   ABSORPTANCE-FUNCTION = \"F2\"\r\n") +
    muro("INTERIOR-WALL", "I-MEDIANERA", "   CONSTRUCTION = \"C-U2\"\r\n") +
    muro("INTERIOR-WALL", "I-VECINO",
         "   CONSTRUCTION = \"C-U2\"\r\n   NEXT-TO = \"S2\"\r\n   COMPROBAR-REQUISITOS-MINIMOS = NO\r\n") +
    "\"AR1\" = AIR-RADIATOR\r\n   RADIATOR-WIDTH = 1.5\r\n   ..\r\n"
    "\"P1\" = PDEC\r\n   RH-MAX = 70\r\n   ..\r\n"
    "\"EST1\" = ROOFPOND\r\n   DEPTH = 0.2\r\n   CP-NEXT-TO = ( \"S2\" )\r\n   ..\r\n"
    "\"EST2\" = ROOFPOND\r\n   DEPTH = 0.2\r\n   CP-NEXT-TO = ( \"S9\" )\r\n   ..\r\n"
    "\"EST3\" = ROOFPOND\r\n   SPRAY-HEIGHT = 1\r\n   ..\r\n";

// Fifteen days, 360 hours. It is both the engine's run length and the size of the fixture's
// series, so the two cannot drift apart.
constexpr int kHoras = 24 * 15;

// Owns the objects that the engine's global instance pointers refer to during a test. The series
// vectors must not be resized while the surface provider is installed, since it hands out their
// raw data pointers.
struct Muros : ::testing::Test {
  std::filesystem::path dir = std::filesystem::path(SUITE_TEST_WORK) / "muros";
  std::unique_ptr<LeerBDL> bdl;
  std::unique_ptr<Global2> global;
  std::unique_ptr<ValoresPorDefecto> defectos;
  std::unique_ptr<ListaSchedule> horarios;
  // Outside films of every exterior surface: 20 and 4.63 W/m²K, the air at 0 °C.
  std::vector<float> cero = std::vector<float>(kHoras, 0.0f),
                     hcExt = std::vector<float>(kHoras, 20.0f),
                     hrExt = std::vector<float>(kHoras, 4.63f);

  // The order is fixed by dependencies: the file must exist before it is parsed, and the schedule
  // list is built from the parsed description. The environment is reset before the provider is
  // installed, so that each test starts from the same state.
  void SetUp() override {
    std::filesystem::create_directories(dir);
    LiberaDirectorios();
    PonDirectorioPrograma(dir.string() + "/");
    const std::string ruta = (dir / "muros.inp").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the parser opens the file. Binary mode keeps the line ends exactly as written on every
    // platform.
    std::ofstream(ruta, std::ios::binary) << kDescripcion;
    bdl = std::make_unique<LeerBDL>(ruta);
    LeerBDL::PonPrincipal(bdl.get());
    global = std::make_unique<Global2>();
    global->numHoras = kHoras;
    // Matches the two space names that crea puts in the record.
    global->numEspacios = 2;
    Global2::PonInstancia(global.get());
    defectos = std::make_unique<ValoresPorDefecto>("");
    ValoresPorDefecto::PonInstancia(defectos.get());
    horarios = std::make_unique<ListaSchedule>(bdl.get());
    ListaSchedule::PonInstancia(horarios.get());
    entorno::reinicia();
    // The same series are returned whatever surface index is asked for. Position matters in this
    // aggregate: the sixth and seventh entries are the convective and radiative films, and the
    // remaining ones are zero.
    entorno::ponProveedorSuperficies([this](int) {
      return entorno::SeriesExterior{cero.data(), cero.data(), cero.data(), cero.data(),
                                     cero.data(), hcExt.data(), hrExt.data(), cero.data()};
    });
  }
  // Runs before the fixture's members are destroyed, so the global pointers are cleared while the
  // objects they refer to still exist.
  void TearDown() override {
    entorno::reinicia();
    ListaSchedule::PonInstancia(nullptr);
    ValoresPorDefecto::PonInstancia(nullptr);
    Global2::PonInstancia(nullptr);
    LeerBDL::PonPrincipal(nullptr);
    LiberaDirectorios();
    PonDirectorioPrograma("");
  }
  // An exterior wall of 10 m², first face outside (surface 0), second toward space 0.
  std::unique_ptr<Muro1D> crea(const std::string& nombre, std::vector<int> codigos = {0, -1}) {
    Muro1D::RegistroMuro r;
    // The quotes are part of a name in the description, so they have to be added here for the
    // lookup to match.
    r.nombre = "\"" + nombre + "\"";
    r.areas = {10.0f, 10.0f};
    // A code of 0 or more is an exterior surface index; a negative one is a space, numbered -code
    // - 1. So -1 is space 0 and -2 is space 1.
    r.codigos = std::move(codigos);
    r.espacios = {"\"S1\"", "\"S2\""};
    return std::make_unique<Muro1D>(r);
  }
};

// Sums the first n terms of a series, leaving out anything stored beyond them. The vector must
// hold at least n elements.
float suma(const std::vector<float>& v, int n) { return std::accumulate(v.begin(), v.begin() + n, 0.0f); }

// With no layers there is no storage: the flux depends on the present temperatures alone, through
// -U, U and -U, with a single denominator term of 1.
TEST_F(Muros, UValueConstructionIsOneTerm) {
  auto m = crea("M-U2");
  EXPECT_EQ(m->clase, "onedimensional_wall");
  EXPECT_EQ(m->resolucion, "TRANSFER-FUNCTION");
  EXPECT_EQ(m->numeroTerminos, 1);
  EXPECT_FLOAT_EQ(m->X[0], -2.0f);
  EXPECT_FLOAT_EQ(m->Y[0], 2.0f);
  EXPECT_FLOAT_EQ(m->Z[0], -2.0f);
  EXPECT_FLOAT_EQ(m->D[0], 1.0f);
  // Starts at a value no wall can have, so that the 0 read back proves the call wrote it.
  float masa = -1.0f;
  m->DameMasaSuperficial(&masa);
  EXPECT_FLOAT_EQ(masa, 0.0f);
  // The description gives this wall no emittance, so this is the default.
  EXPECT_FLOAT_EQ(m->emisividadA, 0.9f);

  entorno::ponMetodo(1);  // DIRECTO: second and third series swapped
  // A new wall is needed, as the swap is made while the series are being built.
  auto d = crea("M-U2");
  EXPECT_EQ(d->resolucion, "FINITE-DIFFERENCES");
  EXPECT_FLOAT_EQ(d->Y[0], -2.0f);
  EXPECT_FLOAT_EQ(d->Z[0], 2.0f);
}

// Whatever the dynamics, constant temperatures must give back U. Past fluxes enter through D, so
// each steady gain is a sum of terms divided by the sum of D.
TEST_F(Muros, LayeredWallSeriesKeepTheSteadyTransmittance) {
  auto m = crea("M-CAPAS");
  // 0.2 + 1.25 = 1.45 m²K/W, hence 0.6897 W/m²K.
  const float U = 1.0f / (0.1f / 0.5f + 0.05f / 0.04f);
  EXPECT_NEAR(m->U, 0.6897f, 1e-4);
  EXPECT_NEAR(m->U, U, 1e-6);
  // Thickness times density: 0.1 × 1000 + 0.05 × 30 = 101.5 kg/m².
  EXPECT_NEAR(m->masa, 101.5f, 1e-3);
  EXPECT_FLOAT_EQ(m->absortanciaA, 0.6f);
  ASSERT_GT(m->numeroTerminos, 1);
  const int n = m->numeroTerminos;
  const float sD = suma(m->D, n);
  EXPECT_NEAR(suma(m->Y, n) / sD, U, U * 1e-3);
  // The own series in the history convention: X0 - sum of the later terms = -U sum(d).
  EXPECT_NEAR((2.0f * m->X[0] - suma(m->X, n)) / sD, -U, U * 1e-3);
  // The sum already contains the first term, so twice that term minus the sum leaves it minus the
  // later ones.
  EXPECT_NEAR((2.0f * m->Z[0] - suma(m->Z, n)) / sD, -U, U * 1e-3);
  EXPECT_FLOAT_EQ(m->D[0], 1.0f);
}

// The transfer series against the closed-form response of the layered slab to a
// harmonic surface temperature (transmission matrices), at the day's period and longer
// ones, where a light wall's slow release shows.
TEST_F(Muros, TransferSeriesFollowTheSlabsHarmonicResponse) {
  using C = std::complex<double>;
  // Thickness, conductivity, density, specific heat and resistance in SI units. A nonzero r marks
  // a layer without mass, whose other properties are not used.
  struct Capa { double e, k, rho, c, r; };
  // These repeat the light building's materials in the description. The roof takes its thicknesses
  // from the THICKNESS list of its layers, so the quilt is 0.1118 m there and not the material's
  // own 0.066 m.
  const std::vector<Capa> pared = {{0.009, 0.14, 530, 900, 0}, {0.066, 0.04, 12, 840, 0}, {0.012, 0.16, 950, 840, 0}};
  const std::vector<Capa> techo = {{0.019, 0.14, 530, 900, 0}, {0.1118, 0.04, 12, 840, 0}, {0.010, 0.16, 950, 840, 0}};
  const std::vector<Capa> suelo = {{0, 0, 0, 0, 25.075}, {0.025, 0.14, 650, 1200, 0}};
  for (const auto& [nombre, capas] : {std::pair{"M-LIGERO", pared}, {"T-LIGERO", techo}, {"S-LIGERO", suelo}}) {
    auto m = crea(nombre);
    const int n = m->numeroTerminos;
    for (double periodo : {24.0, 48.0, 120.0}) {
      SCOPED_TRACE(std::string(nombre) + " " + std::to_string(int(periodo)) + " h");
      // Angular frequency in rad/s, as the layer properties are in SI units; a 24 h period gives
      // about 7.27e-5.
      const double w = 2.0 * M_PI / (periodo * 3600.0);
      // [T, q] on the first face = M [T, q] on the second, q flowing from first to second:
      // the faces' own responses -M11/M01 (first) and -M00/M01 (second), the cross one 1/M01.
      auto respuesta = [&](double wm) {
        // Starts as the identity matrix, to be multiplied by one layer at a time from the first
        // face inwards.
        C a = 1, b = 0, c = 0, d = 1;
        for (const Capa& l : capas) {
          C la = 1, lb = l.r, lc = 0, ld = 1;
          // A pure resistance keeps the matrix (1, r; 0, 1) set above. Sending it through the
          // branch would divide by its zero conductivity.
          if (l.r == 0) {
            const C g = std::sqrt(C(0, wm * l.rho * l.c / l.k));
            la = ld = std::cosh(g * l.e);
            lb = std::sinh(g * l.e) / (l.k * g);
            lc = l.k * g * std::sinh(g * l.e);
          }
          // Matrix products do not commute, so the accumulated matrix stays on the left. The
          // results go to new variables because the old a and c are still needed for nb and nd.
          const C na = a * la + b * lc, nb = a * lb + b * ld, nc = c * la + d * lc, nd = c * lb + d * ld;
          a = na, b = nb, c = nc, d = nd;
        }
        // Fluxes are counted as leaving the wall, which makes both own responses negative. One
        // cross response serves both directions because the matrix has determinant 1.
        return std::array<C, 3>{-d / b, -a / b, 1.0 / b};
      };
      // Sampled hourly, the straight-line input carries the harmonic and its aliases
      // ω + 2πm/Δt, each weighted by the triangle's spectrum sinc²(ωΔt/2).
      std::array<C, 3> exacta{};
      // 1800 s is half the hourly step. The weight falls with the square of the frequency, so 400
      // aliases on each side suffice for the 1 % comparison. s cannot be 0, since the base
      // frequency is a fraction of the sampling frequency and no whole k cancels it.
      for (int k = -400; k <= 400; ++k) {
        const double wm = w + 2.0 * M_PI * k / 3600.0, s = wm * 1800.0, tri = std::pow(std::sin(s) / s, 2);
        const std::array<C, 3> r = respuesta(std::abs(wm));
        // A real system answers a negative frequency with the conjugate of its answer to the
        // positive one, so the response is computed at the absolute value and conjugated
        // afterwards.
        for (int i = 0; i < 3; ++i) exacta[i] += (wm < 0 ? std::conj(r[i]) : r[i]) * tri;
      }
      // The series with u = exp(-iωΔt), e.g. the second face's flux
      // q (1 + Σ d_k u^k) = (Y_0 + Σ Y_k u^k) T_A + (Z_0 - Σ Z_k u^k) T_B.
      const C u = std::exp(C(0, -w * 3600.0));
      // The denominator starts at 1 because D[0] is 1. X and Z are stored with the sign of their
      // later terms reversed, so those are subtracted, while those of Y are added.
      C den = 1, x = m->X[0], z = m->Z[0], y = m->Y[0], uk = 1;
      for (int k = 1; k < n; ++k) {
        uk *= u;
        den += double(m->D[k]) * uk;
        x -= double(m->X[k]) * uk;
        z -= double(m->Z[k]) * uk;
        y += double(m->Y[k]) * uk;
      }
      // The order must be that of respuesta: first face, second face, cross.
      const std::array<C, 3> serie{x / den, z / den, y / den};
      for (int i = 0; i < 3; ++i)
        EXPECT_LT(std::abs(serie[i] - exacta[i]), 0.01 * std::abs(exacta[i]))
            << "response " << i << ": " << serie[i] << " against " << exacta[i];
    }
  }
}

// Two constant air temperatures leave a chain of resistances as the exact answer, which tests how
// the films are joined to the wall's series.
TEST_F(Muros, SteadyFluxOfTheLayeredWallUnderItsFilms) {
  // Outside at 0 °C with 20 + 4.63 W/m²K, the zone at 20 °C with 2 + 5.7 W/m²K.
  auto m = crea("M-CAPAS");
  // 1.45 + 0.0406 + 0.1299 = 1.6205 m²K/W, so about 0.617 W/m²K and 12.3 W/m² for 20 degrees.
  const float ut = 1.0f / (1.0f / m->U + 1.0f / 24.63f + 1.0f / 7.7f);
  std::vector<float> cero(kHoras, 0.0f), hce(kHoras, 20.0f), hre(kHoras, 4.63f),
      hci(kHoras, 2.0f), hri(kHoras, 5.7f), t20(kHoras, 20.0f);
  SeriesCara a, b;
  a.t1 = a.t2 = cero.data();
  a.hc = hce.data();
  a.hr = hre.data();
  b.t1 = b.t2 = t20.data();
  b.hc = hci.data();
  b.hr = hri.data();
  // The second argument is the code of the face whose flux is wanted, here the one toward space 0.
  // The result replaces the contents of flujo[0].
  m->AplicaExcitaciones(kHoras, -1, a, b, 1);
  // Heat leaves the zone: the flux out of the wall into the zone is negative.
  EXPECT_NEAR(m->flujo[0][kHoras - 1], -ut * 20.0f, ut * 20.0f * 0.005f);
  // The first hour must already be steady, so no start-up transient may show in the series.
  EXPECT_NEAR(m->flujo[0][0], -ut * 20.0f, ut * 20.0f * 0.005f);
  m->AplicaExcitaciones(kHoras, 0, a, b, 1);  // the same wall seen from its first face
  EXPECT_NEAR(m->flujo[0][kHoras - 1], ut * 20.0f, ut * 20.0f * 0.005f);

  float ua = 0.0f;
  // DameUATotal includes the two films passed to it, about 6.17 W/K, whereas DameUA is surface to
  // surface, about 6.90 W/K.
  m->DameUATotal(&ua, 24.63f, 7.7f);
  EXPECT_NEAR(ua, 10.0f * ut, 1e-4);
  m->DameUA(&ua);
  EXPECT_NEAR(ua, 10.0f * m->U, 1e-4);
}

// Exercises the order of calls of an hourly simulation: coefficient and independent term,
// zone-face temperature, outer-face temperature, then the history.
TEST_F(Muros, HourByHourBalanceReachesTheClosedFormSurfaceTemperature) {
  // Zone air 20 °C with a convective film only, outside 0 °C; each hour solves the two
  // surface balances with the current history, as the zone does.
  for (const char* nombre : {"M-U2", "M-CAPAS"}) {
    auto m = crea(nombre);
    const float hcA = 20.0f, hrA = 4.63f, hcB = 7.7f, te = 0.0f, ta = 20.0f;
    // The wall starts cold, and the 400 hours that follow let that start fade away.
    m->IniciaHistoria(0.0f, 0.0f);
    float tB = 0.0f;
    for (int h = 0; h < 400; ++h) {
      const float coef = m->DameCoeficienteInterior(hcA, hrA, hcB, 0.0f);
      const float termino = m->DameTerminoIndependiente(h, -1, 0, 0, 0, 0, te, te, hcA, hrA,
                                                        0, 0, 0, ta, 0, hcB, 0, 0);
      // The independent term gathers the outside, the zone air and the wall's past, so one
      // division solves the zone-face balance.
      tB = termino / coef;
      const float tA = m->CalculaTemperaturaCaraA(tB, te, hcA, hrA);
      // Must come last: both temperatures of this hour are needed, and the next hour's terms are
      // built on the history it leaves.
      m->ActualizaHistoria(tA, tB);
    }
    // For M-U2 the total is 1 / (0.5 + 0.0406 + 0.1299) = 1.49 W/m²K, which puts the surface at 20
    // - 1.49 × 20 / 7.7, about 16.1 °C. The insulated M-CAPAS ends at about 18.4 °C.
    const float ut = 1.0f / (1.0f / m->U + 1.0f / (hcA + hrA) + 1.0f / hcB);
    EXPECT_NEAR(tB, ta - ut * (ta - te) / hcB, 0.01f) << nombre;
    // Fluxes of the last hour: what leaves the zone enters the outside.
    EXPECT_NEAR(m->historiaQB[0], -ut * 20.0f, ut * 20.0f * 0.005f) << nombre;
    // Positive on the outer face and negative on the zone face, as both fluxes are counted out of
    // the wall.
    EXPECT_NEAR(m->historiaQA[0], ut * 20.0f, ut * 20.0f * 0.005f) << nombre;
  }
}

TEST_F(Muros, BothHistoryConventionsGiveTheSteadyFlux) {
  // Surfaces held at 0 and 10 °C: flux U × 10 leaves the warm face into the wall.
  auto m = crea("M-CAPAS");
  m->IniciaHistoria(0.0f, 0.0f);
  // 300 hours at fixed temperatures bring the fluxes to U × 10, about 6.9 W/m².
  for (int h = 0; h < 300; ++h) m->ActualizaHistoria(0.0f, 10.0f);
  EXPECT_NEAR(m->historiaQB[0], -m->U * 10.0f, m->U * 0.02f);
  EXPECT_NEAR(m->historiaQA[0], m->U * 10.0f, m->U * 0.02f);

  entorno::ponMetodo(1);  // DIRECTO stores Y and Z swapped; the zonal convention undoes it
  // Built after the change of method, so its stored series are the swapped ones.
  auto d = crea("M-CAPAS");
  d->IniciaHistoria(0.0f, 0.0f);
  for (int h = 0; h < 300; ++h) d->ActualizaHistoriaZonal(0.0f, 10.0f);
  EXPECT_NEAR(d->historiaQB[0], -d->U * 10.0f, d->U * 0.02f);
  EXPECT_NEAR(d->historiaQA[0], d->U * 10.0f, d->U * 0.02f);
  float y0, x0, z0, hB, hA;
  // The second face's flux is z0 × T_A + y0 × T_B + hB, with hB holding the part due to the past.
  // As Y and Z are stored swapped under this method, y0 is the face's own response and z0 the
  // cross one.
  d->DameCoeficientesFlujoZonal(&y0, &x0, &z0, &hB, &hA);
  EXPECT_FLOAT_EQ(y0, d->Y[0]);
  EXPECT_FLOAT_EQ(x0, d->X[0]);
  // One more step at the same temperatures reproduces the flux from the coefficients.
  EXPECT_NEAR(z0 * 0.0f + y0 * 10.0f + hB, d->historiaQB[0], 0.01f);

  // A one-term wall at rest.
  entorno::ponMetodo(0);
  auto u = crea("M-U2");
  // A one-term wall has no memory, so the starting values leave no trace: the next flux is -2 × 20
  // + 2 × 20 = 0.
  u->IniciaHistoria(20.0f, 0.0f);
  u->ActualizaHistoria(20.0f, 20.0f);
  EXPECT_FLOAT_EQ(u->historiaQA[0], 0.0f);
  EXPECT_FLOAT_EQ(u->historiaQB[0], 0.0f);
  float c1, c2, c3, h1, h2;
  // The order here is X, Y, Z, unlike the zonal call above, which gives Y first.
  u->DameCoeficientesCTF(&c1, &c2, &c3, &h1, &h2);
  EXPECT_FLOAT_EQ(c1, -2.0f);
  EXPECT_FLOAT_EQ(c2, 2.0f);
  EXPECT_FLOAT_EQ(c3, -2.0f);
}

TEST_F(Muros, UnitPulseLeavesThroughBothFilms) {
  auto m = crea("M-CAPAS");
  std::vector<float> s1(kHoras), s2(kHoras), s3(kHoras), s4(kHoras);
  // The third and fourth series are the temperature responses of the outer and the zone face to a
  // pulse at hour 1, so both are still 0 at hour 0.
  m->CalculaRespuestasUnitarias(-1, kHoras, s1.data(), s2.data(), s3.data(), s4.data());
  EXPECT_FLOAT_EQ(s3[0], 0.0f);
  EXPECT_FLOAT_EQ(s4[0], 0.0f);
  EXPECT_GT(s4[1], s3[1]);  // the pulse is absorbed on the zone's face
  // The 1 W/m² h absorbed at hour 1 reaches the air on both sides.
  double energia = 0.0;
  // Each temperature times its film, 20 + 4.63 outside and 7.7 inside, is the flux given to that
  // air. Hourly values add up directly to W h/m². The 1 % margin leaves room for heat still stored
  // after 360 hours.
  for (int j = 0; j < kHoras; ++j) energia += 24.63 * s3[j] + 7.7 * s4[j];
  EXPECT_NEAR(energia, 1.0, 0.01);
}

// flujo[0] holds the flux as computed and flujo[1] the flux after the zone's weighting, which is
// what DameFlujoInterior delivers together with any thermal bridge flux.
TEST_F(Muros, ZoneWeightingAndInteriorFlux) {
  auto m = crea("M-CAPAS");
  for (int j = 0; j < kHoras; ++j) m->flujo[0][j] = static_cast<float>(j % 24);
  const float num[] = {0.5f}, den[] = {1.0f};
  // With 1.0 as the sixth argument the flux passes unchanged, in spite of the 0.5 in the
  // numerator. With 0.0 the weighting applies in full: hour 30 holds 6 and becomes 3.
  m->AplicaRespuestaZona(kHoras, 1, den, 1, num, 1.0f, 0, nullptr, 0, 0, 0, 0, true);
  EXPECT_EQ(m->flujo[1], m->flujo[0]);
  m->AplicaRespuestaZona(kHoras, 1, den, 1, num, 0.0f, 0, nullptr, 0, 0, 0, 0, true);
  EXPECT_FLOAT_EQ(m->flujo[1][30], 0.5f * m->flujo[0][30]);
  // Filled with -1 so that an hour left unwritten would fail the comparison.
  std::vector<float> interior(kHoras, -1.0f);
  m->DameFlujoInterior(-1, interior.data(), kHoras);
  EXPECT_EQ(interior, m->flujo[1]);  // no bridges
  EXPECT_TRUE(m->flujoPuentes[1].empty());
  // A bridge flux is weighted like the wall's and held.
  m->flujoPuentes[0].assign(kHoras, 0.0f);
  // A single nonzero hour: 2 is weighted to 1, and the interior flux at hour 30 becomes 3 + 1 = 4.
  m->flujoPuentes[0][30] = 2.0f;
  m->AplicaRespuestaZona(kHoras, 1, den, 1, num, 0.0f, 0, nullptr, 0, 0, 0, 0, true);
  ASSERT_EQ(m->flujoPuentes[1].size(), static_cast<size_t>(kHoras));
  EXPECT_FLOAT_EQ(m->flujoPuentes[1][30], 1.0f);
  m->DameFlujoInterior(-1, interior.data(), kHoras);
  EXPECT_FLOAT_EQ(interior[30], m->flujo[1][30] + 1.0f);
}

// Walls alike facing series alike share one computed climate response: each must be
// the wall's own, bit for bit, also when the same series change their values.
TEST_F(Muros, ClimateResponsesOfWallsAlikeAreTheirOwnBitForBit) {
  std::vector<float> sol(kHoras, 0.0f), t20(kHoras, 20.0f);
  // The provider keeps returning the same address for the sun while its contents change in the
  // loop. A shared response recognised by address alone would therefore give a wall the wrong
  // flux.
  entorno::ponProveedorSuperficies([&](int) {
    return entorno::SeriesExterior{sol.data(), cero.data(), cero.data(), cero.data(),
                                   cero.data(), hcExt.data(), hrExt.data(), cero.data()};
  });
  // Each scale comes back after the other one, which covers both computing a new response and
  // meeting an earlier one again.
  for (float escala : {1.0f, 2.0f, 1.0f, 2.0f}) {
    SCOPED_TRACE(escala);
    // 0.2618 is 2π/24, so this is a half sine from hour 6 to hour 18, with 600 times the scale at
    // hour 12 and zero at night.
    for (int j = 0; j < kHoras; ++j) sol[size_t(j)] = escala * std::max(0.0f, 600.0f * std::sin(0.2618f * float(j % 24 - 6)));
    auto m = crea("M-CAPAS");
    m->CalculaRespuestaClima(-1, t20.data());
    // Has to be a copy, as the direct calculation further down writes over flujo[0].
    const std::vector<float> recibido = m->flujo[0];
    // Takes the interior films from the wall itself, so that both calculations start from
    // identical inputs.
    std::vector<float> hci(kHoras, m->hcInterior[0]), hri(kHoras, m->hrInterior[0]);
    SeriesCara a, b;
    a.rdir = sol.data();
    a.rdif = a.ang = a.t1 = a.t2 = cero.data();
    a.hc = hcExt.data();
    a.hr = hrExt.data();
    b.rdir = b.rdif = b.ang = cero.data();
    b.t1 = b.t2 = t20.data();
    b.hc = hci.data();
    b.hr = hri.data();
    m->AplicaExcitaciones(kHoras, -1, a, b, 1);
    ASSERT_EQ(recibido.size(), m->flujo[0].size());
    // Compares bytes and not values, so even a zero of the other sign would count as a difference.
    EXPECT_EQ(std::memcmp(recibido.data(), m->flujo[0].data(), recibido.size() * sizeof(float)), 0);
  }
}

TEST_F(Muros, MaterialsBecomeLayers) {
  auto m = crea("M-R");
  ASSERT_EQ(m->numeroCapas, 4);
  // DENSITY without SPECIFIC-HEAT: a pure resistance adding no mass.
  EXPECT_FLOAT_EQ(m->resistencia[1], 0.02f / 0.25f);
  EXPECT_FLOAT_EQ(m->resistencia[2], 0.18f);
  // The 800 kg/m³ of the second layer would have added 16 kg/m²; it is left out, and so is the air
  // gap. 100 + 0.9 remain.
  EXPECT_NEAR(m->masa, 100.0f + 900.0f * 0.001f, 1e-3);
  // The resistances add up to 0.465 m²K/W, so U is about 2.15.
  EXPECT_NEAR(m->U, 1.0f / (0.2f + 0.08f + 0.18f + 0.005f), 1e-4);
  // 5e6 is taken as 1e6 before the thickness: 1e6 × 0.001.
  EXPECT_FLOAT_EQ(m->resistenciaVapor[3], 1000.0f);
  // Diffusion factor times thickness: 80 × 0.1 = 8.
  EXPECT_FLOAT_EQ(m->resistenciaVapor[0], 8.0f);

  auto d = crea("M-D");  // THICKNESS ( &D, 0.1 ): the first keeps its own
  EXPECT_FLOAT_EQ(d->espesor[0], 0.1f);
  EXPECT_FLOAT_EQ(d->espesor[1], 0.1f);
  // The insulation doubles from the material's 0.05 m to 0.1 m, so its resistance is 2.5 and U
  // about 0.370.
  EXPECT_NEAR(d->U, 1.0f / (0.2f + 2.5f), 1e-5);
}

TEST_F(Muros, TypeWordAndRequirementFlag) {
  struct Caso {
    const char* muro;
    const char* tipo;
    int comprueba;
  } casos[] = {{"M-U2", "none", 1},
               {"M-ADIABATICO", "PARTY-WALL", 1},
               {"I-MEDIANERA", "PARTY-WALL", 1},
               {"I-VECINO", "\"S2\"", 0}};
  for (const Caso& c : casos) {
    // Both faces look at spaces, the first and the second. The type word still comes from the
    // description: ADIABATIC or an interior wall without a neighbour gives PARTY-WALL, and NEXT-TO
    // gives the neighbour's name with its quotes.
    auto m = crea(c.muro, {-1, -2});
    EXPECT_EQ(m->tipo, c.tipo) << c.muro;
    EXPECT_EQ(m->compruebaRequisitos, c.comprueba) << c.muro;
  }
}

TEST_F(Muros, UserFunctionsOfTheWall) {
  // Two FUNCTIONs share a name: the last one wins.
  global->CreaFunciones({"\"F1\"", "\"F2\"", "\"F1\""}, {"X1", "0.3 + 0 * X1", "2 * X1"},
                        {{"TEXT"}, {"TEXT"}, {"TEXT"}});
  entorno::ponVariablesFunciones({{"TEXT"}, {"TEXT"}, {"TEXT"}});
  auto m = crea("M-FUNCIONES");
  // Functions are referred to by their position in the list: 2 is the second F1, and -1 stands for
  // a name that is not there, which does not stop the run.
  EXPECT_EQ(m->funcionConveccion, 2);
  EXPECT_EQ(m->funcionRadiacion, -1);
  EXPECT_EQ(m->funcionAbsortancia, 1);
  // The absorptance function replaces the first face's absorptance in the balance.
  m->IniciaHistoria(0.0f, 0.0f);
  // 100 W/m² reach the first face and 0.3 of it is absorbed. The share passed on to the zone face
  // is U / (hc + U) = 2 / 22, which gives 2.73.
  const float t = m->DameTerminoIndependiente(0, -1, 0, 100, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0);
  EXPECT_NEAR(t, 2.0f * 0.3f * 100.0f / 22.0f, 1e-4);
}

// The cases fail at different depths: no such wall, no construction named, a named one missing, a
// construction without type, a material missing below a sound chain, and devices that are missing
// or incomplete. The message has to name the object to be corrected.
TEST_F(Muros, BadDescriptionsStopTheRun) {
  EXPECT_TERMINA(crea("NOHAY"), 3, "No se encuentra: \"NOHAY\"");
  EXPECT_TERMINA(crea("M-SINCONS"), 3, "CONSTRUCTION del muro mal definida: \"M-SINCONS\"");
  EXPECT_TERMINA(crea("M-CONSNOHAY"), 3, "objeto \"M-CONSNOHAY\": CONSTRUCTION = \"C-NOHAY\": no hay ninguna construcción (CONSTRUCTION) con ese nombre");
  EXPECT_TERMINA(crea("M-SINTIPO"), 3, "CONSTRUCTION del muro mal definida: \"M-SINTIPO\"");
  EXPECT_TERMINA(crea("M-MATNOHAY"), 3, "MATERIAL = \"NOHAY\": no hay ningún material (MATERIAL) con ese nombre");
  EXPECT_TERMINA(crea("M-SINRADIADOR"), 3, "No se encuentra: \"AR9\"");
  EXPECT_TERMINA(crea("T-ESTANQUE-SINFONDO"), 3, "ROOFPOND mal definido: \"T-ESTANQUE-SINFONDO\"");
  // A pond coupled to a space the building does not have.
  EXPECT_TERMINA(crea("T-ESTANQUE-MAL"), 3, "No se encuentra: \"S9\"");
}

// Device keywords on the wall are resolved to their own blocks, and the values are read from
// there.
TEST_F(Muros, DevicesOfTheWall) {
  auto m = crea("M-DISPOSITIVOS");
  ASSERT_EQ(m->tieneRadiadorAire, 1);
  ASSERT_NE(m->radiadorAire, nullptr);
  EXPECT_FLOAT_EQ(m->radiadorAire->ancho, 1.5f);
  ASSERT_EQ(m->tienePdec, 1);
  float v = 0.0f;
  m->pdec->DameValor("Humedad relativa maxima", &v);
  EXPECT_FLOAT_EQ(v, 70.0f);
  // P1 gives no water flow, so this is the default.
  m->pdec->DameValor("Caudal agua", &v);
  EXPECT_FLOAT_EQ(v, 0.000851877f);

  auto t = crea("T-ESTANQUE");
  EXPECT_EQ(t->tieneEstanque, 1);
  EXPECT_FLOAT_EQ(t->datosEstanque.profundidad, 0.2f);
  // S2 is the second name in the record's space list, hence index 1.
  EXPECT_EQ(t->datosEstanque.espaciosVecinos, std::vector<int>{1});
  EXPECT_FLOAT_EQ(t->datosEstanque.coverTr, 1.0f);  // no cover schedule
  EXPECT_EQ(t->datosEstanque.seriesWch.size(), static_cast<size_t>(kHoras));
}

TEST_F(Muros, ZoneNodeWallTakesItsNeighboursFromTheRecord) {
  Muro1D::RegistroMuroZonal r;
  r.nombre = "\"T-ESTANQUE-MAL\"";  // its CP-NEXT-TO names no space: not read here
  r.areas = {10.0f, 10.0f};
  r.codigos = {0, -1};
  // Neighbours are given directly as space indices, so no names have to be resolved and the same
  // wall that stops the run through crea can be built here.
  r.espaciosVecinos = {0, 1};
  Muro1D m(r);
  EXPECT_EQ(m.tieneEstanque, 1);
  EXPECT_EQ(m.datosEstanque.espaciosVecinos, (std::vector<int>{0, 1}));

  r.nombre = "\"I-VECINO\"";  // NEXT-TO and the requirement flag belong to the building
  Muro1D i(r);
  // The description says NO for this wall, yet the flag stays at 1.
  EXPECT_EQ(i.compruebaRequisitos, 1);
  EXPECT_EQ(i.tipo, "PARTY-WALL");
}

TEST_F(Muros, PollutantModeOfADirectRun) {
  const std::string ruta = (dir / "polutantes.inp").string();
  std::ofstream(ruta, std::ios::binary)
      << kDescripcion
      << material("POROSO", "   THICKNESS = 0.1\r\n   CONDUCTIVITY = 0.5\r\n   DENSITY = 1000\r\n"
                            "   SPECIFIC-HEAT = 1000\r\n   POROSITY = 0.2\r\n   TORTUOSITY = 4\r\n")
      << capas("CAPAS-P", "   MATERIAL = ( \"POROSO\" )\r\n")
      << construccion("C-P", "   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-P\"\r\n"
                             "   SURFACE-COATING = \"PINTURA\"\r\n")
      << muro("EXTERIOR-WALL", "M-P", "   CONSTRUCTION = \"C-P\"\r\n")
      << "\"PINTURA\" = SURFACE-COATING\r\n   EMMI-POLLUTANT = ( \"HCHO\" )\r\n"
         "   EMMI-RATE = ( 360 )\r\n   ..\r\n"
         "\"HCHO\" = PARTITION-COEFFICIENT\r\n   \"POROSO\" = 3\r\n   ..\r\n"
         "\"CP\" = POLLUTANT-CONDITIONS\r\n   POLLUTANT-LIST = ( \"HCHO\" )\r\n"
         "   DIFFUSIVITY-ON-AIR = ( 1e-5 )\r\n   MOLECULAR-MASS = ( 30 )\r\n   ..\r\n";
  // The global pointer is cleared first, because assigning the new description destroys the one it
  // refers to.
  LeerBDL::PonPrincipal(nullptr);
  bdl = std::make_unique<LeerBDL>(ruta);
  LeerBDL::PonPrincipal(bdl.get());
  LeerBDL bloque(*bdl, "POLLUTANT-CONDITIONS", "\"CP\"");
  CondicionesPolutantes cp(bloque, "\"CP\"");
  // The conditions must be installed while the wall is built, since that is when it enters
  // pollutant mode. They are withdrawn right afterwards because cp is local to the test.
  CondicionesPolutantes::PonInstancia(&cp);
  entorno::ponMetodo(1);
  auto m = crea("M-P");
  CondicionesPolutantes::PonInstancia(nullptr);
  EXPECT_EQ(m->modo, "POLLUTANT");
  ASSERT_EQ(m->numeroPolutantes, 1);
  EXPECT_FLOAT_EQ(m->coeficienteParticion[0][0], 3.0f);
  // Diffusivity in air times porosity over tortuosity, times 1.2: 1e-5 × 0.2 / 4 × 1.2 = 6e-7.
  EXPECT_NEAR(m->difusividadEfectiva[0][0], 1e-5 * 0.2 / 4.0 * 1.2, 1e-12);
  // The solid part is weighted by the partition coefficient and the pores are added: (1000 - 0.24)
  // × 3 + 0.24 = 2999.52.
  EXPECT_NEAR(m->capacidad[0][0], (1000.0f - 1.2f * 0.2f) * 3.0f + 1.2f * 0.2f, 1e-2);
  ASSERT_EQ(m->modelosPolutante.size(), 1u);
  float emision = 0.0f;
  m->DameEmisionPolutante(0, &emision);
  // The rate of 360 in the description comes out converted, at about 1e-10.
  EXPECT_NEAR(emision, 360.0f * 2.7777777e-13f, 1e-15);
  // Clean air on both sides keeps the wall clean.
  float e[5];
  m->AvanzaPolutante(0, 0.0f, 0.0f);
  m->DameCoeficientesPolutante(0, &e[0], &e[1], &e[2], &e[3], &e[4]);
  EXPECT_FLOAT_EQ(e[3], 0.0f);
  EXPECT_FLOAT_EQ(e[4], 0.0f);
}

// Partitions between spaces are created from areas and codes alone, with their properties taken
// from the default values and not from the description.
TEST_F(Muros, AutomaticPartition) {
  const float areas[] = {12.0f, 12.0f};
  const int codigos[] = {-1, -3};
  Muro1D p(7, 2, areas, codigos);
  // Codes -1 and -3 are spaces 0 and 2, which appear in the generated name after the wall number,
  // padded to three digits.
  EXPECT_EQ(p.nombre, "PARTICION-007-E000-E002");
  EXPECT_EQ(p.tipo, "partition");
  EXPECT_FLOAT_EQ(p.X[0], -1.0f);  // U_PARTITION
  EXPECT_FLOAT_EQ(p.absortanciaA, 0.7f);
  EXPECT_EQ(p.carasHaciaEspacios, 2);

  // Switches the defaults from a plain transmittance to a material layer, so the next partition
  // has mass: 1500 × 0.1 = 150 kg/m².
  defectos->typePartition = "PROPERTIES";
  Muro1D q(8, 2, areas, codigos);
  EXPECT_NEAR(q.masa, 1500.0f * 0.1f, 1e-3);
  EXPECT_NEAR(q.U, 8.0f, 1e-4);
  EXPECT_NEAR(q.resistenciaVapor[0], 1.0f * 0.1f * 0.1f, 1e-6);  // RV × thickness²

  entorno::ponMetodo(1);
  EXPECT_TERMINA(Muro1D(9, 2, areas, codigos), 3,
                 "EXCEPCION GRAVE: Se esta utilizando con metodo directo la detección "
                 "automática de cerramientos interiores (particiones).");
}

TEST_F(Muros, SurfaceTemperatureFactor) {
  auto m = crea("M-U2");
  const float ut = 1.0f / (0.5f + 1.0f / 7.7f + 0.04f);
  m->CompruebaFactorTemperatura(0.60f, 25.0f, 7.7f);
  // Notes accumulate in the global object, so the case that passes is checked before the one that
  // adds a note.
  EXPECT_TRUE(global->Notas(1).empty());
  EXPECT_NEAR(1.0f - 0.25f * ut, 0.6268f, 1e-4);
  m->CompruebaFactorTemperatura(0.64f, 25.0f, 7.7f);
  ASSERT_EQ(global->Notas(1).size(), 1u);
  // The note rounds the factor to two decimals, 0.6268 to 0.63.
  EXPECT_EQ(global->Notas(1)[0], "\"M-U2\": fRsi = 0.63 fRsi_minimo = 0.64");
  EXPECT_TRUE(global->incumple);
}

TEST_F(Muros, InterstitialCondensationOfATextbookWall) {
  // A cold, humid month all year: 0 °C at 85 % outside, 20 °C at 75 % inside.
  const std::vector<float> te(12, 0.0f), ti(12, 20.0f), hre(12, 85.0f), hri(12, 0.75f);

  // Insulation outside, the vapour-tighter concrete inside: no condensation.
  auto abierto = crea("M-ABIERTO");
  abierto->CompruebaCondensaciones(0.5f, 25.0f, 7.7f, te.data(), ti.data(), hre.data(), hri.data());
  EXPECT_TRUE(global->Notas(2).empty());
  // Profiles run from the outer surface to the inner one, with one point more than there are
  // layers: three here, index 1 being the joint between insulation and concrete.
  const Muro1D::PerfilGlaser pa = abierto->CalculaPerfilGlaser(0.0f, 20.0f, 85.0f, 75.0f);
  ASSERT_EQ(pa.temperatura.size(), 3u);
  // Temperatures fall with the thermal resistance from the inside to the outside.
  const float rt = 1.0f / 24.63f + 1.25f + 0.2f + 1.0f / 7.7f;
  // The part of the 20 degrees lost up to a point is its share of the total resistance of 1.62:
  // about 0.5 °C on the outer surface and 15.9 °C at the joint.
  EXPECT_NEAR(pa.temperatura[0], 20.0f * (1.0f / 24.63f) / rt, 1e-3);
  EXPECT_NEAR(pa.temperatura[1], 20.0f * (1.0f / 24.63f + 1.25f) / rt, 1e-3);
  EXPECT_EQ(pa.condensa[1], 0);

  // A vapour-tight sheet on the cold side of the insulation: vapour piles up behind it.
  auto frio = crea("M-FRIO");
  const Muro1D::PerfilGlaser pf = frio->CalculaPerfilGlaser(0.0f, 20.0f, 85.0f, 75.0f);
  ASSERT_EQ(pf.temperatura.size(), 4u);
  // The sheet holds nearly all the vapour resistance, 5000 × 0.01 = 50 against 0.05 and 0.15 for
  // the other two layers, so behind it the pressure would stay close to the room's, about 1750 Pa.
  // The joint is at about 0.8 °C, where saturation is near 650 Pa.
  EXPECT_EQ(pf.condensa[1], 1);
  // Where vapour condenses the pressure is held at saturation and does not exceed it.
  EXPECT_FLOAT_EQ(pf.presion[1], pf.saturacion[1]);
  frio->CompruebaCondensaciones(0.5f, 25.0f, 7.7f, te.data(), ti.data(), hre.data(), hri.data());
  // Twelve equal months condense, but the wall is noted once.
  ASSERT_EQ(global->Notas(2).size(), 1u);
  EXPECT_EQ(global->Notas(2)[0], "\"M-FRIO\"");

  // A mild, dry year does not condense in the same wall.
  global->notas[2].clear();
  const std::vector<float> suave(12, 15.0f), seco(12, 40.0f), seco2(12, 40.0f);
  frio->CompruebaCondensaciones(0.5f, 25.0f, 7.7f, suave.data(), ti.data(), seco.data(), seco2.data());
  EXPECT_TRUE(global->Notas(2).empty());

  // A U-value wall has no layers to check.
  auto u = crea("M-U2");
  u->CompruebaCondensaciones(0.5f, 25.0f, 7.7f, te.data(), ti.data(), hre.data(), hri.data());
  EXPECT_TRUE(global->Notas(2).empty());
}

}  // namespace
