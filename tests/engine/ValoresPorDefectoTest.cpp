/*
 * Builds the motor's default values from small description and defaults files written on the spot
 * and compares the fields read with the expected ones. Lectura prepares a test folder, puts the
 * description in place as the main LeerBDL reader, builds the ValoresPorDefecto and then takes the
 * reader away again. The main reader is a process-wide pointer, so it has to be set before the
 * values are built and cleared before another test runs. The last test skips Lectura and parses
 * the installed file a second time with its own simple loop, so the two readings check each other.
 */
#include "engine/ValoresPorDefecto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/LeerBDL.h"

namespace fs = std::filesystem;
using motor::LeerBDL;
using motor::ValoresPorDefecto;

namespace {

// Any folder left by an earlier call with the same name is wiped first. The loop of
// ParticionesInteriores relies on this, since it builds five Lectura objects on the same name.
fs::path carpeta(const std::string& nombre) {
  fs::path d = fs::path(SUITE_TEST_WORK) / "ValoresPorDefecto" / nombre;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// The stream is a temporary that dies at the end of its statement, so the bytes are flushed and
// the file closed before the path is handed to a reader. Binary mode keeps line ends exactly as
// given.
std::string escribe(const fs::path& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary) << bytes;
  return ruta.string();
}

// Defaults read with a description (its DEFECTOS piece) as the run's main reader.
struct Lectura {
  fs::path dir;
  std::unique_ptr<LeerBDL> principal;
  std::unique_ptr<ValoresPorDefecto> v;

  // An empty descripcion means no main reader at all, and a null fichero gives the path of a file
  // that does not exist in the freshly emptied folder. Both cases are inputs under test, not
  // errors.
  Lectura(const std::string& nombre, const std::string& descripcion, const std::string* fichero) : dir(carpeta(nombre)) {
    if (!descripcion.empty()) {
      principal = std::make_unique<LeerBDL>(escribe(dir / "d.inp", "$ descripcion\n" + descripcion));
      LeerBDL::PonPrincipal(principal.get());
    }
    std::string ruta = fichero ? escribe(dir / "defectos.inp", "$ defectos\n" + *fichero) : (dir / "no.inp").string();
    v = std::make_unique<ValoresPorDefecto>(ruta);
    // The values are already read, so the global pointer can go. Leaving it would make it dangle
    // once this object and its principal are destroyed.
    LeerBDL::PonPrincipal(nullptr);
  }
};

}  // namespace

TEST(ValoresPorDefecto, SinPiezaNiFichero) {
  Lectura l("vacio", "", nullptr);
  const ValoresPorDefecto& v = *l.v;
  EXPECT_EQ(v.numHoras, 8760);
  EXPECT_EQ(v.roCp, 1212.0f);
  EXPECT_EQ(v.hcExt, 20.0f);
  EXPECT_EQ(v.hrExt, 4.63f);
  // 'N' tells that no HREXT was given and 4.63 is the built-in value; the tests that supply HREXT
  // expect 'S'.
  EXPECT_EQ(v.hrextDado, 'N');
  EXPECT_EQ(v.spacerType, "ALUMINIUM");
  EXPECT_EQ(v.stopAfterMinimumRequirements, "YES");
  EXPECT_EQ(v.absPartition, 0.7f);
  EXPECT_EQ(v.emiPartition, 0.9f);
  EXPECT_EQ(v.cdP, 0.0f) << "keys without a built-in default read as 0";
  EXPECT_TRUE(v.particionesPropias);
  EXPECT_FALSE(v.particionesSobrescritas || v.particionesAnyadidas || v.severalOptions);
  EXPECT_TRUE(v.puentesTermicos.empty());
  EXPECT_TRUE(v.noHabitables.empty());
  EXPECT_EQ(v.automaticShutter, "NO");
  EXPECT_EQ(v.shutterTransmittanceMultiplierSummer, 1.0f);
  EXPECT_EQ(v.shutterConductanceFactor, 1.0f);
  EXPECT_EQ(v.shutterPercentage, 0.0f);
}

TEST(ValoresPorDefecto, LaPiezaDeLaDescripcionGanaAlFichero) {
  const std::string fichero =
      "HCINT = 4\nHREXT = 5.5\nABS-CORTA = 0.5\nAUTOMATIC-SHUTTER = YES\nSHUTTER-PERCENTAGE = 0.4\n";
  // HRINT = 9 stands after the ".." that closes the piece, so it must not reach hrInt. HCINT is in
  // both sources and shows the precedence: 3 from the piece beats 4 from the file.
  Lectura l("pieza",
            "\"Por Defecto\" = DEFECTOS\n   HCINT = 3\n   ABS-CORTA = 0.6\n   AUTOMATIC-SHUTTER = NO\n"
            "   SEVERAL-OPTIONS = YES\n   ..\nHRINT = 9\n",
            &fichero);
  const ValoresPorDefecto& v = *l.v;
  EXPECT_EQ(v.hcInt, 3.0f);
  EXPECT_EQ(v.hrInt, 5.7f) << "only the DEFECTOS piece counts, not the rest of the description";
  EXPECT_EQ(v.hrExt, 5.5f);
  EXPECT_EQ(v.hrextDado, 'S');
  EXPECT_FLOAT_EQ(v.absPartition, 0.6f) << "ABS_PARTITION follows ABS-CORTA from wherever it came";
  EXPECT_TRUE(v.severalOptions);
  EXPECT_EQ(v.automaticShutter, "YES") << "the shutter word comes from the file only";
  EXPECT_FLOAT_EQ(v.shutterPercentage, 0.4f);
  EXPECT_EQ(v.shutterConductanceFactor, 1.0f) << "a shutter key the file lacks stays neutral";
}

TEST(ValoresPorDefecto, ParticionesInteriores) {
  struct Caso {
    const char* valor;
    bool sobrescritas, anyadidas, propias;
  } casos[] = {
      {"DEFAULT-OVERWRITTEN", true, false, false},
      {"DEFAULT-ADDED", false, true, false},
      {"CUSTOM", false, false, true},
      {"DIRECTO", false, false, true},
      {"\"DEFAULT-ADDED\"", false, false, true},
  };
  // The word is compared with its quotes: \"DEFAULT-ADDED\" in quotes is not DEFAULT-ADDED and
  // falls to particionesPropias, as does the unknown word DIRECTO. In each row exactly one of the
  // three flags is true.
  for (const auto& c : casos) {
    const std::string fichero = std::string("INTERNAL-PARTITIONS = ") + c.valor + "\nTYPE_PARTITION = PROPERTIES\n"
                                "U_PARTITION = 3\n";
    Lectura l("particiones", "", &fichero);
    EXPECT_EQ(l.v->particionesSobrescritas, c.sobrescritas) << c.valor;
    EXPECT_EQ(l.v->particionesAnyadidas, c.anyadidas) << c.valor;
    EXPECT_EQ(l.v->particionesPropias, c.propias) << c.valor;
    EXPECT_EQ(l.v->typePartition, "PROPERTIES");
    EXPECT_EQ(l.v->uPartition, 1.0f) << "U_PARTITION is read only for U-VALUE";
  }
}

TEST(ValoresPorDefecto, PuentesTermicosYNoHabitables) {
  const std::string fichero =
      "NO-HABITABLES = ( \"Garaje\", \"No habitable\"\n )\n"
      "\"PILAR\" = THERMAL-BRIDGE\n   TTL = 0.7\n   ..\n"
      "\"FRENTE_FORJADO\" = THERMAL-BRIDGE\n   TTL = 0.4\n   FRSI = 0.8\n   ANGLE-MIN = 135\n"
      "   ANGLE-MAX = 225\n   TYPE = SLAB\n   PARTITION = YES\n   ..\n";
  // The first bridge gives just TTL and so shows the defaults of the other fields; the second
  // overrides them. The NO-HABITABLES list closes its parenthesis on the following line, which the
  // reader has to accept.
  Lectura l("puentes", "", &fichero);
  const auto& p = l.v->puentesTermicos;
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].nombre, "\"PILAR\"");
  EXPECT_FLOAT_EQ(p[0].ttl, 0.7f);
  EXPECT_EQ(p[0].frsi, 1.0f);
  EXPECT_EQ(p[0].anguloMinimo, 0.0f);
  EXPECT_EQ(p[0].anguloMaximo, 0.0f);
  EXPECT_EQ(p[0].tipo, "MASONRY");
  EXPECT_EQ(p[0].particion, "BOTH");
  EXPECT_EQ(p[1].nombre, "\"FRENTE_FORJADO\"");
  EXPECT_EQ(p[1].anguloMaximo, 225.0f);
  EXPECT_EQ(p[1].tipo, "SLAB");
  EXPECT_EQ(p[1].particion, "YES");
  EXPECT_EQ(l.v->noHabitables, (std::vector<std::string>{"\"Garaje\"", "\"No habitable\""}));
}

// The installed file: every key the engine reads must come back as the file states it,
// which also proves that no key is shadowed by a longer key that begins with it.
TEST(ValoresPorDefecto, FicheroInstalado) {
  // With no main reader there is no DEFECTOS piece that could win over the installed file.
  LeerBDL::PonPrincipal(nullptr);
  const std::string ruta = std::string(SUITE_DATA_DIR) + "/defectos.inp";
  ValoresPorDefecto v(ruta);

  std::ifstream f(ruta, std::ios::binary);
  std::map<std::string, std::string> enFichero;
  std::string linea;
  while (std::getline(f, linea)) {
    // Binary reading keeps the carriage return of a CRLF line, which would otherwise become part
    // of the stored value.
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    auto igual = linea.find(" = ");
    // Keeps plain top-level keys: '$' starts a comment, a quote opens a named block and a leading
    // blank marks a line inside one. Without the blank test, a TTL of some bridge would pass for a
    // global key.
    if (linea.empty() || linea[0] == '$' || linea[0] == ' ' || linea[0] == '"' || igual == std::string::npos) continue;
    // emplace keeps the first value if a key is repeated. The 3 skips the separator, so "HCINT =
    // 2" gives "HCINT" and "2".
    enFichero.emplace(linea.substr(0, igual), linea.substr(igual + 3));
  }
  // at() throws if the file lacks the key, so a missing key fails the test instead of being
  // compared with 0.
  auto real = [&](const char* clave) { return std::stof(enFichero.at(clave)); };
  const std::pair<const char*, float> reales[] = {
      {"HCINT", v.hcInt},           {"HCINT-HOR", v.hcIntHor},
      {"HRINT", v.hrInt},           {"HRINT-HOR", v.hrIntHor},
      {"PERMEABILIDAD", v.permeabilidad}, {"DELTAP-ENSAYO-PERMEABILIDAD", v.deltaPEnsayoPermeabilidad},
      {"GROUND-R", v.groundR},      {"GROUND-REFLECTANCE", v.groundReflectance},
      {"GROUND-RO", v.groundRo},    {"GROUND-RV", v.groundRv},
      {"GROUND-L", v.groundL},      {"GROUND-L2DSTEADY", v.groundL2dSteady},
      {"H0", v.h0},                 {"CD-P", v.cdP},
      {"C-LEAK", v.cLeak},          {"N-LEAK", v.nLeak},
      {"C-CR", v.cCr},              {"N-CR", v.nCr},
      {"RH-MAX", v.rhMax},          {"RH-MIN", v.rhMin},
      {"ROCP", v.roCp},             {"DELTAT", v.deltaT},
      {"HCEXT", v.hcExt},           {"HREXT", v.hrExt},
      {"ABS-CORTA", v.absCorta},    {"EMISIVIDAD", v.emisividad},
      {"TINIFINITEDIFFERENCES", v.tIniFiniteDifferences}, {"U_PARTITION", v.uPartition},
      {"TOLERANCIA-PTL", v.toleranciaPtl}, {"SHUTTER-PERCENTAGE", v.shutterPercentage},
      {"SHUTTER-CONDUCTANCE-FACTOR", v.shutterConductanceFactor},
      {"SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER", v.shutterTransmittanceMultiplierSummer},
  };
  for (const auto& [clave, valor] : reales) EXPECT_FLOAT_EQ(valor, real(clave)) << clave;
  EXPECT_EQ(v.numHoras, 8760);
  EXPECT_EQ(v.xPartition, std::stoi(enFichero.at("X-PARTITION")));
  EXPECT_EQ(v.hrextDado, 'S');
  EXPECT_FALSE(v.severalOptions);
  EXPECT_TRUE(v.particionesPropias);
  EXPECT_EQ(v.automaticShutter, "NO");
  EXPECT_EQ(v.noHabitables, (std::vector<std::string>{"\"No habitable\""}));

  const char* tipos[] = {"FRENTE_FORJADO", "UNION_CUBIERTA", "ESQUINA_CONVEXA_FORJADO",
                         "ESQUINA_CONCAVA_CERRAMIENTO", "ESQUINA_CONVEXA_CERRAMIENTO", "HUECO_VENTANA",
                         "PILAR", "UNION_VERTICAL_ENT_EXT", "UNION_SOLERA_PAREDEXT"};
  // Must stop here on a mismatch, because the loop and the checks after it index the vector by
  // position. The order of the bridges in the file is therefore part of what is tested.
  ASSERT_EQ(v.puentesTermicos.size(), std::size(tipos));
  for (size_t i = 0; i < std::size(tipos); ++i) {
    EXPECT_EQ(v.puentesTermicos[i].nombre, std::string("\"") + tipos[i] + "\"");
    EXPECT_GE(v.puentesTermicos[i].frsi, 0.8f) << tipos[i];
  }
  EXPECT_EQ(v.puentesTermicos[0].particion, "YES");
  EXPECT_EQ(v.puentesTermicos[5].tipo, "WINDOW-FRAME");
  EXPECT_EQ(v.puentesTermicos[6].tipo, "PILLAR");
  EXPECT_EQ(v.puentesTermicos[8].anguloMinimo, 135.0f);
}
