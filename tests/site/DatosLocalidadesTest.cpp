// The locality files shipped in the installation's climate folder.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "AnoSolarPrueba.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "platform/Mensajes.h"
#include "site/Ciudad.h"
#include "site/ContribucionSolar.h"

namespace {

// Puts the process-wide state that the locality code reads (localities, directories, edition,
// language) into one known configuration for a scope, and puts defaults back when it ends. That
// state is shared, so two of these must not overlap: the inner destructor would clear the setup of
// the outer one. The loops below build one per iteration, so each case starts from an empty
// catalogue.
class Instalacion {
 public:
  Instalacion(int edicion, int idioma) {
    // Loaded localities and directories are dropped before the new folder, edition and language
    // are set; otherwise the next Ciudad::DameInstancia() could still answer from the
    // configuration of the previous case.
    Ciudad::BorraLocalidades();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(SUITE_DATA_DIR);
    Version::DameInstancia()->PonVersion(static_cast<unsigned char>(edicion));
    Idioma::DameInstancia()->PonIdioma(static_cast<unsigned char>(idioma));
  }
  ~Instalacion() {
    Ciudad::BorraLocalidades();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
  }
  // A member is built before the constructor's body runs, so messages are already being recorded
  // while the setup is done and until the object goes away.
  mensajes::SumideroGrabador grabador;
};

// Reads one text value of the selected locality. The result starts empty, so a key that writes
// nothing gives "".
std::string cadena(Ciudad* c, const char* clave) {
  std::string v;
  c->DameValorCadena(clave, v);
  return v;
}

// The same for a number. It starts at 0, so 0 is also the result of a key that writes nothing.
float real(Ciudad* c, const char* clave) {
  float v = 0.0f;
  c->DameValorReal(clave, v);
  return v;
}

}  // namespace

TEST(DatosLocalidades, EveryEditionFileHoldsTheFiftyTwoCapitals) {
  struct Caso {
    int edicion, idioma;
  };
  // Each pair of edition and language leads to a catalogue file, whose name is added to the
  // failure messages to tell which one broke.
  for (const Caso& caso : {Caso{4, 0}, Caso{0, 2}, Caso{1, 0}, Caso{7, 0}}) {
    Instalacion instalacion(caso.edicion, caso.idioma);
    Ciudad* c = Ciudad::DameInstancia();
    // DameInstancia() above is the first use after the reset, so an empty recorder here means the
    // catalogue was loaded without a complaint.
    EXPECT_TRUE(instalacion.grabador.mensajes.empty()) << Ciudad::DameNombreFichero();
    std::vector<std::string> nombres;
    c->LlenaNombres(nombres);
    EXPECT_EQ(nombres.size(), 52u) << Ciudad::DameNombreFichero();
    // A set drops duplicates, so 52 here together with 52 in the list proves that no name appears
    // twice.
    EXPECT_EQ(std::set<std::string>(nombres.begin(), nombres.end()).size(), 52u);
    for (const std::string& n : nombres) {
      // Choosing a name changes which locality the instance answers for, so it has to come before
      // the reads. The search with rfind from position 0 can match only at the start, which makes
      // it a prefix test.
      c->AsignaValorCadena("Ciudad", n);
      EXPECT_EQ(cadena(c, "Fichero").rfind("zona", 0), 0u) << n;
    }
  }
}

TEST(DatosLocalidades, NationalCatalogueValues) {
  Instalacion instalacion(4, 0);
  Ciudad* c = Ciudad::DameInstancia();
  const std::set<std::string> zonas = {"A3", "A4", "B3", "B4", "C1", "C2",
                                       "C3", "C4", "D1", "D2", "D3", "E1"};
  const std::set<std::string> fueraDePeninsula = {"Ceuta", "Melilla", "Palma de Mallorca",
                                                  "Las Palmas de Gran Canaria",
                                                  "Santa Cruz de Tenerife"};
  std::vector<std::string> nombres;
  c->LlenaNombres(nombres);
  // Heating covers January to May and October to December, cooling June to September. The two
  // arrays are complementary: each month belongs to exactly one season.
  const std::array<float, 12> invierno = {1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1};
  const std::array<float, 12> verano = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
  for (const std::string& n : nombres) {
    c->AsignaValorCadena("Ciudad", n);
    const std::string zona = cadena(c, "Zona");
    EXPECT_EQ(zonas.count(zona), 1u) << n;
    // The climate file follows from the zone: D3 must give "zonaD3.bin".
    EXPECT_EQ(cadena(c, "Fichero"), "zona" + zona + ".bin") << n;
    // Latitude is enough to tell the Canary Islands apart: Santa Cruz de Tenerife is at 28.47,
    // while the rest of the country lies north of 35. The islands keep the reference meridian 0,
    // the others 15 degrees east. Longitudes are positive to the east, so Madrid has -3.70.
    const bool canarias = real(c, "Latitud") < 30.0f;
    EXPECT_EQ(real(c, "LongitudRef"), canarias ? 0.0f : 15.0f) << n;
    EXPECT_GE(real(c, "Latitud"), 27.5f) << n;
    EXPECT_LE(real(c, "Latitud"), 44.0f) << n;
    EXPECT_GE(real(c, "Longitud"), -18.5f) << n;
    EXPECT_LE(real(c, "Longitud"), 4.5f) << n;
    EXPECT_GE(real(c, "Altitud"), 0.0f) << n;
    EXPECT_LE(real(c, "Altitud"), 1100.0f) << n;
    // EsPeninsular() answers for the locality chosen at the top of the loop and must be false for
    // just the five names in the set.
    EXPECT_EQ(c->EsPeninsular(), fueraDePeninsula.count(n) == 0) << n;
    std::array<float, 12> cal{}, ref{};
    c->DameMeses("Meses calefacción", cal);
    c->DameMeses("Meses refrigeración", ref);
    // Exact comparison of floats is fine here, as 0 and 1 have exact representations.
    EXPECT_EQ(cal, invierno) << n;
    EXPECT_EQ(ref, verano) << n;
  }

  struct Capital {
    const char* nombre;
    const char* zona;
    float latitud, longitud, altitud;
  };
  // The last two rows are one place in two spellings, with and without its accent, and must give
  // the same zone and coordinates.
  for (const Capital& k : {Capital{"Madrid", "D3", 40.42f, -3.70f, 589.0f},
                           Capital{"Sevilla", "B4", 37.39f, -5.98f, 9.0f},
                           Capital{"Burgos", "E1", 42.34f, -3.70f, 861.0f},
                           Capital{"Santa Cruz de Tenerife", "A3", 28.47f, -16.25f, 0.0f},
                           Capital{"A Coru\xF1" "a", "C1", 43.37f, -8.40f, 0.0f},
                           Capital{"A Coruna", "C1", 43.37f, -8.40f, 0.0f}}) {
    c->AsignaValorCadena("Ciudad", k.nombre);
    EXPECT_EQ(cadena(c, "Zona"), k.zona) << k.nombre;
    EXPECT_FLOAT_EQ(real(c, "Latitud"), k.latitud) << k.nombre;
    EXPECT_FLOAT_EQ(real(c, "Longitud"), k.longitud) << k.nombre;
    EXPECT_FLOAT_EQ(real(c, "Altitud"), k.altitud) << k.nombre;
  }
}

// The capitals as officially spelled (Windows-1252, as the files hold them), in every
// edition's file; a project written before the names got their accents names the same
// locality, and so the same climate.
TEST(DatosLocalidades, NamesKeepTheirAccentsAndTheOldSpellingsFindThem) {
  struct Nombre {
    const char* antiguo;
    const char* oficial;
  };
  // The literals are split because a hexadecimal escape takes in every hex digit that follows:
  // "\xF1a" would be read as one number too large for a char, so the "a" goes in a separate
  // literal. The last two rows differ only in case, so the lookup has to ignore case as well as
  // accents.
  const Nombre nombres[] = {{"A Coruna", "A Coru\xF1" "a"}, {"Almeria", "Almer\xED" "a"},
                            {"Avila", "\xC1" "vila"},       {"Caceres", "C\xE1" "ceres"},
                            {"Cadiz", "C\xE1" "diz"},       {"Castellon de la Plana", "Castell\xF3" "n de la Plana"},
                            {"Cordoba", "C\xF3" "rdoba"},   {"Jaen", "Ja\xE9" "n"},
                            {"Leon", "Le\xF3" "n"},         {"Logrono", "Logro\xF1" "o"},
                            {"Malaga", "M\xE1" "laga"},     {"San Sebastian", "San Sebasti\xE1" "n"},
                            {"MADRID", "Madrid"},           {"burgos", "Burgos"}};
  struct Caso {
    int edicion, idioma;
  };
  for (const Caso& caso : {Caso{4, 0}, Caso{0, 2}, Caso{1, 0}, Caso{7, 0}}) {
    Instalacion instalacion(caso.edicion, caso.idioma);
    Ciudad* c = Ciudad::DameInstancia();
    std::vector<std::string> lista;
    c->LlenaNombres(lista);
    const std::set<std::string> todos(lista.begin(), lista.end());
    for (const Nombre& n : nombres) {
      const std::string donde = Ciudad::DameNombreFichero() + ": " + n.antiguo;
      EXPECT_EQ(todos.count(n.oficial), 1u) << donde;
      // The set compares exactly, so the old spelling must be missing from the list even though
      // the lookup below accepts it.
      EXPECT_EQ(todos.count(n.antiguo), 0u) << donde;
      EXPECT_EQ(c->NombreEnCatalogo(n.antiguo), n.oficial) << donde;
      // The official name is chosen first and its values kept as the reference; choosing the old
      // spelling must then give the same file and latitude.
      c->AsignaValorCadena("Ciudad", n.oficial);
      const std::string fichero = cadena(c, "Fichero");
      const float latitud = real(c, "Latitud");
      c->AsignaValorCadena("Ciudad", n.antiguo);
      EXPECT_EQ(cadena(c, "Fichero"), fichero) << donde;
      EXPECT_EQ(real(c, "Latitud"), latitud) << donde;
    }
    // An unknown name comes back unchanged, not empty.
    EXPECT_EQ(c->NombreEnCatalogo("Atlantida"), "Atlantida");
  }
}

// Each locality's solar zone comes from its climate year: the annual mean of the daily
// global horizontal irradiation, in the thresholds of zones I to V (3.8, 4.2, 4.6 and
// 5.0 kWh/m² a day). Each shipped year holds the irradiation of the monthly normals it
// was generated from (their means weighted by the days of each month, by hand from
// meteo/normales.csv).
TEST(DatosLocalidades, TheSolarZoneOfEachClimateYear) {
  struct Caso {
    double h;
    int zona;
  };
  for (const Caso& c : {Caso{3.79, 1}, Caso{3.8, 2}, Caso{4.19, 2}, Caso{4.2, 3}, Caso{4.599, 3}, Caso{4.6, 4},
                        Caso{4.99, 4}, Caso{5.0, 5}, Caso{7.5, 5}, Caso{0, 1}})
    EXPECT_EQ(contribucionsolar::ZonaDeIrradiacion(c.h), c.zona) << c.h;
  const std::string escrito = std::string(SUITE_TEST_WORK) + "/solar.bin";
  prueba::EscribeAnoSolar(escrito, 4.4);
  // A file that could not be read becomes 0 through value_or and fails the comparison, instead of
  // an empty optional being read.
  EXPECT_NEAR(contribucionsolar::IrradiacionMediaDelFichero(escrito).value_or(0), prueba::irradiacionEscrita(4.4),
              1e-9);
  EXPECT_FALSE(contribucionsolar::IrradiacionMediaDelFichero(escrito + ".falta"));

  struct Clima {
    const char* zona;
    double normales;  // kWh/m² a day
    int solar;
  };
  // The zone is checked apart from the mean because the tolerance does not settle it: E1 has
  // 4.192, only 0.008 under the threshold of 4.2, so a mean within 0.01 could still fall in zone
  // III.
  for (const Clima& c : {Clima{"A3", 5.116, 5}, Clima{"A4", 5.266, 5}, Clima{"B3", 4.741, 4}, Clima{"B4", 5.125, 5},
                         Clima{"C1", 3.423, 1}, Clima{"C2", 4.157, 2}, Clima{"C3", 5.067, 5}, Clima{"C4", 4.726, 4},
                         Clima{"D1", 3.841, 2}, Clima{"D2", 4.493, 3}, Clima{"D3", 4.751, 4}, Clima{"E1", 4.192, 2}}) {
    const std::string fichero = std::string(SUITE_DATA_DIR) + "/meteo/zona" + c.zona + ".bin";
    const std::optional<double> h = contribucionsolar::IrradiacionMediaDelFichero(fichero);
    // Stops the test before *h is read from an empty optional.
    ASSERT_TRUE(h) << fichero;
    EXPECT_NEAR(*h, c.normales, 0.01) << c.zona;
    EXPECT_EQ(contribucionsolar::ZonaDeIrradiacion(*h), c.solar) << c.zona;
  }

  // The selected locality's, from the file the catalogue gives it.
  Instalacion instalacion(4, 0);
  Ciudad::DameInstancia()->AsignaValorCadena("Ciudad", "Madrid");
  // Madrid is in D3, whose mean of 4.751 lies between 4.6 and 5.0: zone IV, printed with two
  // decimals as 4.75.
  EXPECT_EQ(contribucionsolar::ZonaSolar(), 4);
  EXPECT_EQ(contribucionsolar::Minima(), 60);
  EXPECT_EQ(contribucionsolar::TextoZonaSolar(), "IV (H = 4.75 kWh/m² al día)");
  EXPECT_EQ(contribucionsolar::MotivoSinMinima(), "");
  Ciudad::DameInstancia()->AsignaValorCadena("Ciudad", "Bilbao");
  EXPECT_EQ(contribucionsolar::Minima(), 30);
  // A name outside the catalogue leaves no solar zone: Minima() tests false and the text says so,
  // rather than keeping Bilbao's answer.
  Ciudad::DameInstancia()->AsignaValorCadena("Ciudad", "Ninguna");
  EXPECT_FALSE(contribucionsolar::Minima());
  EXPECT_EQ(contribucionsolar::TextoZonaSolar(), "no disponible");
}
