/*
 * Tests Ciudad, a shared catalogue of localities loaded from a text file in the climate folder:
 * how its lines are parsed, how values are fetched by key for the selected locality, and what
 * comes back when nothing matches. The edition, language, program folder and catalogue are
 * process-wide state, so a test that loads a file builds an EntornoCiudad, whose destructor puts
 * that state back. The order is to write the file, call DameInstancia, which loads it, select with
 * AsignaValorCadena("Ciudad", ...) and then read values. Expected values mostly come from
 * lineaGeneral, whose numbers show which column a key reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "platform/Mensajes.h"
#include "site/Ciudad.h"

namespace fs = std::filesystem;

namespace {

// A program folder of its own with a config.ini naming the climate folder, the edition
// and language in force, and the messages recorded.
class EntornoCiudad {
 public:
  // Drops whatever catalogue an earlier test loaded. The new one is read by the first
  // DameInstancia after this, so escribe has to come before that call. Edition and language must
  // be in force by then too, because they choose the file name and the line layout. Emptying the
  // folder keeps files of a previous run from being found.
  explicit EntornoCiudad(const std::string& nombre, int edicion = 4, int idioma = 0)
      : dir_(fs::path(SUITE_TEST_WORK) / "site" / nombre) {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "clima");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it. The value of MET ends in a backslash and names the clima folder created
    // just above.
    std::ofstream(dir_ / "config.ini") << "MET = \"clima\\\"\r\nLIB = \"lib\\\"\r\n";
    Ciudad::BorraLocalidades();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_.string());
    Version::DameInstancia()->PonVersion(static_cast<unsigned char>(edicion));
    Idioma::DameInstancia()->PonIdioma(static_cast<unsigned char>(idioma));
  }
  // The decimal separator is not restored here, so a test that changes it has to put it back
  // itself.
  ~EntornoCiudad() {
    Ciudad::BorraLocalidades();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
  }
  // Binary mode writes line ends exactly as given, which the LF and CRLF cases depend on; text
  // mode would turn \n into \r\n on Windows. A file of the same name is overwritten.
  void escribe(const std::string& fichero, const std::string& texto) {
    std::ofstream(dir_ / "clima" / fichero, std::ios::binary) << texto;
  }
  // As a member it is built before the constructor body runs and destroyed after the destructor
  // body, so it is in place while the catalogue is loaded and released.
  mensajes::SumideroGrabador grabador;

 private:
  fs::path dir_;
};

// 38 columns; every number column holds its own column number so that each key can be
// traced to its column.
std::string lineaGeneral(const std::string& nombre, const std::string& region = "P",
                         const std::string& zona = "B4") {
  // The literal part gives columns 1 to 14: name, file, latitude, longitude, altitude (9),
  // reference longitude (15), heating months, cooling months, 9, 10, region, zone, 13 and 14. The
  // malformed-line test finds some of these literals by their text, so changing one here means
  // changing it there.
  std::string l = nombre + ",sevilla.bin,37.38,-5.98,9,15,111100000011,000001110000,9,10," + region +
                  "," + zona + ",13,14";
  // Adds columns 15 to 38, that is 24 more after the first 14.
  for (int c = 15; c <= 38; ++c) l += "," + std::to_string(c);
  return l;
}

// Two batches, each opened by a line with its count: 2 records, then 1, giving the 3 that the
// tests expect. The words after the second count show that text may follow the number.
std::string ficheroGeneral() {
  return "2\n" + lineaGeneral("Sevilla") + "\n" + lineaGeneral("Palma", "B", "B3") + "\n" +
         "1  localidades de la segunda tanda\n" + lineaGeneral("Cadiz", "P", "A3") + "\n";
}

// With "\r\n", the text "2\nx" becomes "2\r\nx"; with "\n" it stays as it was.
std::string conFinDeLinea(std::string texto, const std::string& fin) {
  std::string r;
  for (char c : texto) {
    if (c == '\n')
      r += fin;
    else
      r += c;
  }
  return r;
}

}  // namespace

class CiudadFinesDeLinea : public ::testing::TestWithParam<const char*> {};

TEST_P(CiudadFinesDeLinea, LooksUpTheSelectedLocalityByKey) {
  // The first character tells the two parameters apart, which gives each its own work folder.
  EntornoCiudad e(std::string("general") + (GetParam()[0] == '\r' ? "crlf" : "lf"));
  e.escribe("Localidades", conFinDeLinea(ficheroGeneral(), GetParam()));
  Ciudad* c = Ciudad::DameInstancia();
  EXPECT_TRUE(e.grabador.mensajes.empty());
  ASSERT_EQ(c->NumeroLocalidades(), 3);

  // Before any selection a real value answers -1000, overwriting the 0 set here, the city reads
  // "Ninguno" and the peninsular check is false.
  float altitud = 0.0f;
  c->DameValorReal("Altitud", altitud);
  EXPECT_EQ(altitud, -1000.0f);
  std::string texto;
  c->DameValorCadena("Ciudad", texto);
  EXPECT_EQ(texto, "Ninguno");
  EXPECT_FALSE(c->EsPeninsular());

  c->AsignaValorCadena("Ciudad", "Sevilla");
  c->DameValorCadena("Longitud", texto);
  // The text form of Longitud shows the float widened to double with 15 significant digits, hence
  // the tail after -5.98. Latitud and Altitud are written with two decimals and LongitudRef with
  // none, so the format depends on the key.
  EXPECT_EQ(texto, "-5.98000001907349");
  float real = 0.0f;
  c->DameValorReal("Longitud", real);
  EXPECT_EQ(real, -5.98f);
  c->DameValorCadena("Latitud", texto);
  EXPECT_EQ(texto, "37.38");
  c->DameValorCadena("Altitud", texto);
  EXPECT_EQ(texto, "9.00");
  c->DameValorCadena("LongitudRef", texto);
  EXPECT_EQ(texto, "15");
  EXPECT_TRUE(c->EsPeninsular());

  // Each month column is a string of twelve digits, January first. "111100000011" gives 1 for
  // January to April and for November and December, and 0 between them.
  std::array<float, 12> cal{}, ref{};
  c->DameMeses("Meses calefacción", cal);
  c->DameMeses("Meses refrigeración", ref);
  const std::array<float, 12> calEsperado = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1};
  const std::array<float, 12> refEsperado = {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0};
  EXPECT_EQ(cal, calEsperado);
  EXPECT_EQ(ref, refEsperado);

  // The last column of the last line keeps no carriage return.
  c->AsignaValorCadena("Ciudad", "Cadiz");
  c->DameValorReal("medAcsConPriObj2Blo", real);
  EXPECT_EQ(real, 38.0f);
  c->DameValorCadena("Zona", texto);
  EXPECT_EQ(texto, "A3");
  // Palma has region B where Sevilla has P; the other columns that differ between them are the
  // name and the zone.
  c->AsignaValorCadena("Ciudad", "Palma");
  EXPECT_FALSE(c->EsPeninsular());
}

INSTANTIATE_TEST_SUITE_P(LfYCrLf, CiudadFinesDeLinea, ::testing::Values("\n", "\r\n"));

TEST(Ciudad, EveryColumnOfTheGeneralLineReachesItsKey) {
  EntornoCiudad e("columnas");
  e.escribe("Localidades", ficheroGeneral());
  Ciudad* c = Ciudad::DameInstancia();
  c->AsignaValorCadena("Ciudad", "Sevilla");

  struct Texto {
    const char* clave;
    const char* valor;
  };
  for (const Texto& t : {Texto{"Ciudad", "Sevilla"}, Texto{"Localidad", "Sevilla"},
                         Texto{"Fichero", "sevilla.bin"}, Texto{"Zona", "B4"},
                         Texto{"Sev inv", "9.00"}, Texto{"Sev ver", "10.00"}, Texto{"Provincia", ""},
                         Texto{"Cod Zona", ""}, Texto{"clave desconocida", ""}}) {
    // The preset text shows whether the call wrote anything. With a locality selected, a key that
    // this layout does not fill, or an unknown one, overwrites it with an empty string.
    std::string v = "sin tocar";
    c->DameValorCadena(t.clave, v);
    EXPECT_EQ(v, t.valor) << t.clave;
  }

  struct Real {
    const char* clave;
    float valor;
  };
  std::vector<Real> reales = {{"Latitud", 37.38f}, {"Longitud", -5.98f},  {"Altitud", 9.0f},
                              {"LongitudRef", 15.0f}, {"Sev inv", 9.0f},  {"Sev ver", 10.0f},
                              {"Temperatura media", 14.0f}};
  // The scale keys are not contiguous in the line: keys 0 to 3 take columns 15 to 18, columns 19
  // and 20 hold the two integer codes checked below, and key 4 resumes at column 21 (17 + 4).
  for (int i = 0; i < 4; ++i) reales.push_back({ObjetoCiudad::kClavesEscala[i], 15.0f + i});
  for (int i = 4; i < ObjetoCiudad::kValoresEscala; ++i)
    reales.push_back({ObjetoCiudad::kClavesEscala[i], 17.0f + i});
  for (const Real& r : reales) {
    float v = -1.0f;
    c->DameValorReal(r.clave, v);
    EXPECT_EQ(v, r.valor) << r.clave;
  }
  // This key belongs to the integers, so asking for it as a real leaves the argument untouched.
  // The Latitud entry in the integer table below checks the reverse.
  float v = -1.0f;
  c->DameValorReal("Zona climática", v);
  EXPECT_EQ(v, -1.0f);

  struct Entero {
    const char* clave;
    int valor;
  };
  for (const Entero& n : {Entero{"Meses", 12}, Entero{"Zona climática", 13},
                          Entero{"Codigo region brimsel", 19}, Entero{"Codigo ciudad brimsel", 20},
                          Entero{"Latitud", -7}}) {
    int i = -7;
    c->DameValorEntero(n.clave, i);
    EXPECT_EQ(i, n.valor) << n.clave;
  }
}

TEST(Ciudad, UnknownSelectionAnswersNoLocality) {
  EntornoCiudad e("desconocida");
  e.escribe("Localidades", ficheroGeneral());
  Ciudad* c = Ciudad::DameInstancia();
  // Misspelt on purpose. The name is stored and given back as asked, but no record matches it, so
  // texts, integers and months keep the caller's value while a real is set to -1000.
  c->AsignaValorCadena("Ciudad", "Sevila");
  std::string texto = "sin tocar";
  c->DameValorCadena("Ciudad", texto);
  EXPECT_EQ(texto, "Sevila");
  texto = "sin tocar";
  c->DameValorCadena("Zona", texto);
  EXPECT_EQ(texto, "sin tocar");
  float real = 3.0f;
  c->DameValorReal("clave desconocida", real);
  EXPECT_EQ(real, -1000.0f);
  int entero = 5;
  c->DameValorEntero("Meses", entero);
  EXPECT_EQ(entero, 5);
  std::array<float, 12> meses;
  meses.fill(7.0f);
  c->DameMeses("Meses calefacción", meses);
  EXPECT_EQ(meses[0], 7.0f);
  EXPECT_FALSE(c->EsPeninsular());
  c->AsignaValorCadena("Localidad", "Sevilla");  // only "Ciudad" selects
  c->DameValorCadena("Ciudad", texto);
  EXPECT_EQ(texto, "Sevila");
}

TEST(Ciudad, DuplicatesAndPickerLists) {
  EntornoCiudad e("listas");
  // Sevilla appears twice with different zones, B4 and C1, so the zone read back tells which
  // record was chosen.
  e.escribe("Localidades", "5\n" + lineaGeneral("Sevilla") + "\n" +
                               lineaGeneral("Sevilla", "P", "C1") + "\n" +
                               lineaGeneral("Madrid_Localidad", "P", "D3") + "\n" +
                               lineaGeneral("Madrid", "P", "D3") + "\n" +
                               lineaGeneral("Huelva", "P", "B4") + "\n");
  Ciudad* c = Ciudad::DameInstancia();
  c->AsignaValorCadena("Ciudad", "Sevilla");
  std::string zona;
  c->DameValorCadena("Zona", zona);
  EXPECT_EQ(zona, "B4");  // the first record with the name

  // LlenaNombres appends to what the list already holds and keeps repeated names, in file order.
  std::vector<std::string> nombres = {"ya estaba"};
  c->LlenaNombres(nombres);
  EXPECT_EQ(nombres, (std::vector<std::string>{"ya estaba", "Sevilla", "Sevilla",
                                               "Madrid_Localidad", "Madrid", "Huelva"}));

  std::vector<std::string> todas;
  // This entry stands for no filter. Unlike LlenaNombres, the list gives Sevilla once, and the two
  // Madrid records yield a single "Madrid".
  c->LlenaLocalidades("Zonas", "-- Todas --", todas);
  EXPECT_EQ(todas, (std::vector<std::string>{"Sevilla", "Madrid", "Huelva"}));
  std::vector<std::string> b4;
  c->LlenaLocalidades("Zonas", "B4", b4);
  EXPECT_EQ(b4, (std::vector<std::string>{"Sevilla", "Huelva"}));
  // The list starts with "Madrid" in it, which changes the result: that name is not added again,
  // and the other record appears under its full name, Madrid_Localidad.
  std::vector<std::string> d3 = {"Madrid"};
  c->LlenaLocalidades("Zonas", "D3", d3);
  EXPECT_EQ(d3, (std::vector<std::string>{"Madrid", "Madrid_Localidad"}));
  std::vector<std::string> nada;
  // General lines carry no province, so filtering by one finds nothing.
  c->LlenaLocalidades("Provincias", "B4", nada);
  EXPECT_TRUE(nada.empty());

  std::vector<std::string> zonas;
  // Gives each zone once, although B4 and D3 are each held by two records. A list kind it does not
  // know, as in the next call, adds nothing and clears nothing.
  c->LlenaProvincias("Zonas", zonas);
  EXPECT_EQ(zonas, (std::vector<std::string>{"B4", "C1", "D3"}));
  c->LlenaProvincias("Otra", zonas);
  EXPECT_EQ(zonas.size(), 3u);
}

TEST(Ciudad, SplittingAtCommas) {
  struct Caso {
    const char* linea;
    std::vector<std::string> columnas;
  };
  // Blanks after a comma are skipped and the next character opens the column whatever it is, so
  // "a,,b" gives "a" and ",b" and not an empty column in the middle. Blanks before a comma or at
  // the start of the line are kept. Splitting stops at a line end, and an empty line still gives
  // one empty column.
  const std::vector<Caso> casos = {
      {"a, b", {"a", "b"}},
      {"a,\t  b", {"a", "b"}},
      {"a,,b", {"a", ",b"}},
      {"a, ,b", {"a", ",b"}},
      {"a ,b", {"a ", "b"}},
      {"  a", {"  a"}},
      {"a,", {"a", ""}},
      {"", {""}},
      {"a,b\nc,d", {"a", "b"}},
  };
  for (const Caso& c : casos) {
    // The old entry has to disappear: the function replaces the contents of the list and does not
    // append.
    std::vector<std::string> columnas = {"viejo"};
    Ciudad::SeparaPorComas(c.linea, columnas);
    EXPECT_EQ(columnas, c.columnas) << c.linea;
  }
}

TEST(Ciudad, FileAndLayoutFollowEditionAndLanguage) {
  struct Caso {
    int edicion, idioma;
    const char* fichero;
    Ciudad::Formato formato;
  };
  using F = Ciudad::Formato;
  // Language 2 switches editions 0 and 4 to the regional file but leaves edition 1 alone. Editions
  // 1 and 6 share a file name with different layouts, so the layout cannot be worked out from the
  // name. Editions 2 and 5 have neither.
  for (const Caso& c : {Caso{0, 0, "Localidades", F::General}, Caso{4, 0, "Localidades", F::General},
                        Caso{10, 0, "Localidades", F::General}, Caso{4, 2, "LocalKwelt", F::Regional},
                        Caso{0, 2, "LocalKwelt", F::Regional}, Caso{4, 1, "Localidades", F::General},
                        Caso{1, 0, "LocalidadesHV", F::Edicion1}, Caso{1, 2, "LocalidadesHV", F::Edicion1},
                        Caso{6, 1, "LocalidadesHV", F::Edicion6}, Caso{7, 0, "LocalidadesDu", F::Edicion7},
                        Caso{2, 0, "", F::Ninguno}, Caso{5, 1, "", F::Ninguno}}) {
    Version::DameInstancia()->PonVersion(static_cast<unsigned char>(c.edicion));
    Idioma::DameInstancia()->PonIdioma(static_cast<unsigned char>(c.idioma));
    EXPECT_EQ(Ciudad::DameNombreFichero(), c.fichero) << c.edicion << "/" << c.idioma;
    EXPECT_EQ(Ciudad::DameFormato(), c.formato) << c.edicion << "/" << c.idioma;
  }
  // No EntornoCiudad is used here, so the shared edition and language have to be put back by hand
  // for the tests that follow.
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
}

TEST(Ciudad, EnglishUsersGetTheNationalCatalogue) {
  EntornoCiudad e("ingles", 4, 1);
  e.escribe("Localidades", ficheroGeneral());
  EXPECT_EQ(Ciudad::DameInstancia()->NumeroLocalidades(), 3);
  EXPECT_TRUE(e.grabador.mensajes.empty());
}

TEST(Ciudad, OtherLineLayouts) {
  {
    // Each environment lives in its own block, so its destructor has run before the next one sets
    // another edition.
    EntornoCiudad e("regional", 0, 2);
    // Ten columns: the first eight are laid out as in the general line, then come the zone and the
    // zone code. Heating "111000000111" has its first gap in April, which is what indexes 2 and 3
    // check.
    e.escribe("LocalKwelt", "1\nNorte,norte.bin,50.5,4.25,120,15,111000000111,000000110000,N2,KW-N2\n");
    Ciudad* c = Ciudad::DameInstancia();
    c->AsignaValorCadena("Ciudad", "Norte");
    std::string texto;
    c->DameValorCadena("Cod Zona", texto);
    EXPECT_EQ(texto, "KW-N2");
    c->DameValorCadena("Zona", texto);
    EXPECT_EQ(texto, "N2");
    float real = 0.0f;
    c->DameValorReal("Altitud", real);
    EXPECT_EQ(real, 120.0f);
    std::array<float, 12> cal{};
    c->DameMeses("Meses calefacción", cal);
    EXPECT_EQ(cal[2], 1.0f);
    EXPECT_EQ(cal[3], 0.0f);
  }
  {
    EntornoCiudad e("edicion1", 1, 0);
    // An extra column in front moves the file to column 3 and the altitude to column 6, compared
    // with 2 and 5 in the general line.
    e.escribe("LocalidadesHV", "1\nMadrid,Madrid,madrid.bin,40.42,-3.70,589,15,111110000111,000001111000,D3\n");
    Ciudad* c = Ciudad::DameInstancia();
    c->AsignaValorCadena("Ciudad", "Madrid");
    std::string texto;
    c->DameValorCadena("Fichero", texto);
    EXPECT_EQ(texto, "madrid.bin");
    c->DameValorCadena("Zona", texto);
    EXPECT_EQ(texto, "D3");
    float real = 0.0f;
    c->DameValorReal("Altitud", real);
    EXPECT_EQ(real, 589.0f);
  }
  // Editions 6 and 7 carry no altitude, months, zone or integers.
  struct Caso {
    int edicion;
    const char* fichero;
    const char* linea;
  };
  for (const Caso& caso :
       {Caso{6, "LocalidadesHV", "Madrid,Mad,Madrid,x,Getafe,madrid.bin,40.42,-3.70,15,1.2,0.8"},
        Caso{7, "LocalidadesDu", "Madrid,x,madrid.bin,40.42,-3.70,15"}}) {
    EntornoCiudad e("edicion" + std::to_string(caso.edicion), caso.edicion, 0);
    e.escribe(caso.fichero, std::string("1\n") + caso.linea + "\n");
    Ciudad* c = Ciudad::DameInstancia();
    EXPECT_TRUE(e.grabador.mensajes.empty());
    c->AsignaValorCadena("Ciudad", "Madrid");
    // A selected locality whose layout lacks a field answers 0 or an empty text, not the -1000 or
    // the untouched argument of a missing locality. The presets here differ from those answers so
    // that the write is visible.
    float real = -1.0f;
    c->DameValorReal("Altitud", real);
    EXPECT_EQ(real, 0.0f);
    c->DameValorReal("Latitud", real);
    EXPECT_FLOAT_EQ(real, 40.42f);
    c->DameValorReal("LongitudRef", real);
    EXPECT_EQ(real, 15.0f);
    std::array<float, 12> cal;
    cal.fill(5.0f);
    c->DameMeses("Meses calefacción", cal);
    for (float m : cal) EXPECT_EQ(m, 0.0f);
    std::string texto = "sin tocar";
    c->DameValorCadena("Zona", texto);
    EXPECT_EQ(texto, "");
    int entero = -1;
    c->DameValorEntero("Zona climática", entero);
    EXPECT_EQ(entero, 0);
    c->DameValorEntero("Meses", entero);
    EXPECT_EQ(entero, 12);
    // Edition 6 alone is checked for a province, a short name, a reference locality and the
    // severities. Its last column, 0.8, comes back as "0.80".
    if (caso.edicion == 6) {
      c->DameValorCadena("Provincia", texto);
      EXPECT_EQ(texto, "Madrid");
      c->DameValorCadena("Localidad Corta", texto);
      EXPECT_EQ(texto, "Mad");
      c->DameValorCadena("LocalidadRef", texto);
      EXPECT_EQ(texto, "Getafe");
      c->DameValorCadena("Sev ver", texto);
      EXPECT_EQ(texto, "0.80");
      std::vector<std::string> provincias;
      c->LlenaProvincias("Provincias", provincias);
      EXPECT_EQ(provincias, std::vector<std::string>{"Madrid"});
      std::vector<std::string> localidades;
      c->LlenaLocalidades("Localidades", "Madrid", localidades);
      EXPECT_EQ(localidades, std::vector<std::string>{"Madrid"});
    }
  }
}

TEST(Ciudad, NoFileLeavesAnEmptyCatalogueAndSaysSo) {
  struct Caso {
    int edicion, idioma;
  };
  for (const Caso& caso : {Caso{4, 0}, Caso{2, 0}, Caso{5, 0}}) {
    EntornoCiudad e("sinfichero" + std::to_string(caso.edicion), caso.edicion, caso.idioma);
    // A file is there for edition 2 and 5 too: they have no name to open it by.
    e.escribe("Localidades_", ficheroGeneral());
    Ciudad* c = Ciudad::DameInstancia();
    EXPECT_EQ(c->NumeroLocalidades(), 0);
    // Exactly one message is expected, also after NumeroLocalidades has been called. The assertion
    // stops the test before the element is read if there is none.
    ASSERT_EQ(e.grabador.mensajes.size(), 1u);
    EXPECT_EQ(e.grabador.mensajes[0].texto, "No se puede abrir el fichero: Meteorológico.\n");
    EXPECT_EQ(e.grabador.mensajes[0].titulo, "Información");
    float real = 0.0f;
    c->AsignaValorCadena("Ciudad", "Sevilla");
    c->DameValorReal("Latitud", real);
    EXPECT_EQ(real, -1000.0f);
    std::vector<std::string> nombres;
    c->LlenaNombres(nombres);
    EXPECT_TRUE(nombres.empty());
    EXPECT_FALSE(c->EsPeninsular());
  }
}

TEST(Ciudad, FileNameFoundWhateverItsLetterCase) {
  EntornoCiudad e("mayusculas");
  // Where file names are case sensitive, this passes only if the lookup compares names without
  // regard to case.
  e.escribe("LOCALIDADES", ficheroGeneral());
  EXPECT_EQ(Ciudad::DameInstancia()->NumeroLocalidades(), 3);
}

TEST(Ciudad, MalformedLinesAreSkippedAndReported) {
  EntornoCiudad e("malformado");
  // A name of 400 characters has to be accepted whole.
  std::string largo = lineaGeneral(std::string(400, 'L'));
  std::string cuarentaYCinco = lineaGeneral("Sobran");
  // Seven more columns after the usual 38 make the 45 that the message reports.
  for (int i = 0; i < 7; ++i) cuarentaYCinco += ",0";
  std::string sinMeses = lineaGeneral("Meses");
  // Shortens the heating months from twelve digits to four, leaving the number of columns right so
  // that the fault is found in column 7.
  sinMeses.replace(sinMeses.find("111100000011"), 12, "1111");
  std::string texto = "8\n" + largo + "\n" +                               // 2: accepted
                      cuarentaYCinco + "\n" +                               // 3
                      "Faltan,faltan.bin,37.38,-5.98\n" +                   // 4
                      lineaGeneral("Latitud").replace(lineaGeneral("Latitud").find("37.38"), 5, "norte") +
                      "\n" +                                                // 5
                      sinMeses + "\n" +                                     // 6
                      lineaGeneral("Ruta").replace(lineaGeneral("Ruta").find("sevilla.bin"), 11,
                                                   "../../etc/passwd") +
                      "\n" +                                                // 7
                      lineaGeneral("Buena") + "\n" +                        // 8
                      ",solo.bin" + lineaGeneral("").substr(11) + "\n" +    // 9: no name
                      "Madrid no es una cuenta\n" +                         // 10
                      "3\n" + lineaGeneral("Ultima") + "\n";                // 11, 12
  e.escribe("Localidades", texto);
  Ciudad* c = Ciudad::DameInstancia();

  std::vector<std::string> nombres;
  c->LlenaNombres(nombres);
  EXPECT_EQ(nombres, (std::vector<std::string>{std::string(400, 'L'), "Buena", "Ultima"}));
  // The faults are gathered into a single message, so one element holds every text searched for
  // below.
  ASSERT_EQ(e.grabador.mensajes.size(), 1u);
  const std::string& m = e.grabador.mensajes[0].texto;
  EXPECT_EQ(e.grabador.mensajes[0].titulo, "Error");
  EXPECT_NE(m.find("Localidades"), std::string::npos) << m;
  for (const char* esperado :
       {"línea 3: se esperaban 38 columnas y hay 45", "línea 4: se esperaban 38 columnas y hay 4",
        "línea 5: columna 3 (Latitud): \"norte\"", "línea 6: columna 7 (Meses calefacción)",
        "línea 7: columna 2 (Fichero)", "línea 9: columna 1 (Ciudad)",
        "línea 10: se esperaba el número de localidades",
        "línea 11: anuncia 3 localidades y el fichero acaba tras 1"})
    EXPECT_NE(m.find(esperado), std::string::npos) << esperado << "\n" << m;
  EXPECT_EQ(m.find("línea 2:"), std::string::npos) << m;
  EXPECT_EQ(m.find("línea 8:"), std::string::npos) << m;
}

TEST(Ciudad, NumbersAcceptEitherSeparatorAndTextsShowTheRegionalOne) {
  EntornoCiudad e("separador");
  e.escribe("Localidades", ficheroGeneral());
  // Set before the catalogue is loaded, so the file, written with points, is also parsed while the
  // comma is in force.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  Ciudad* c = Ciudad::DameInstancia();
  c->AsignaValorCadena("Ciudad", "Sevilla");
  std::string latitud, longitud;
  c->DameValorCadena("Latitud", latitud);
  c->DameValorCadena("Longitud", longitud);
  float real = 0.0f;
  c->DameValorReal("Latitud", real);
  // Restored before the comparisons, since the destructor of the environment does not do it. An
  // ASSERT placed above this line could return early and leave the comma in force for later tests.
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(latitud, "37,38");
  EXPECT_EQ(longitud, "-5,98000001907349");
  EXPECT_FLOAT_EQ(real, 37.38f);
}

TEST(Ciudad, ReleasedCatalogueIsReadAgain) {
  EntornoCiudad e("recarga");
  e.escribe("Localidades", ficheroGeneral());
  Ciudad* c = Ciudad::DameInstancia();
  c->AsignaValorCadena("Ciudad", "Sevilla");
  EXPECT_EQ(Ciudad::DameInstancia(), c);
  EXPECT_EQ(c->NumeroLocalidades(), 3);
  e.escribe("Localidades", "1\n" + lineaGeneral("Huelva") + "\n");
  Ciudad::BorraLocalidades();
  // The pointer is taken again after the release. The new catalogue starts without a selection, so
  // Sevilla is forgotten, and it holds the one record of the rewritten file.
  c = Ciudad::DameInstancia();
  std::string texto;
  c->DameValorCadena("Ciudad", texto);
  EXPECT_EQ(texto, "Ninguno");
  std::vector<std::string> nombres;
  c->LlenaNombres(nombres);
  EXPECT_EQ(nombres, std::vector<std::string>{"Huelva"});
}

// A name of an older file finds its record by the name without accents or case; the
// exact name wins where both stand in the file; the selection keeps what was asked.
TEST(Ciudad, OldSpellingsFindTheRecordAndTheExactNameComesFirst) {
  EntornoCiudad e("acentos");
  // The file holds accented letters as single Latin-1 bytes, \xC1 for Á and \xF3 for ó. A hex
  // escape takes in any hex digits that follow; here the next letters, v and n, are not hex
  // digits, so the literals need no splitting.
  e.escribe("Localidades", "3\n" + lineaGeneral("\xC1vila", "P", "E1") + "\n" +
                               lineaGeneral("Leon", "P", "C1") + "\n" + lineaGeneral("Le\xF3n", "P", "E1") + "\n");
  Ciudad* c = Ciudad::DameInstancia();
  ASSERT_EQ(c->NumeroLocalidades(), 3);
  struct Caso {
    const char* pedido;
    const char* enCatalogo;
    const char* zona;
  };
  // "LEON" matches both Leon and León once case and accents are ignored, and the earlier record,
  // zone C1, wins. "Vila" matches nothing, so NombreEnCatalogo returns it unchanged.
  for (const Caso& k : {Caso{"Avila", "\xC1vila", "E1"}, Caso{"AVILA", "\xC1vila", "E1"},
                        Caso{"Ávila", "\xC1vila", "E1"}, Caso{"Leon", "Leon", "C1"},
                        Caso{"Le\xF3n", "Le\xF3n", "E1"}, Caso{"LEON", "Leon", "C1"},
                        Caso{"Vila", "Vila", ""}}) {
    EXPECT_EQ(c->NombreEnCatalogo(k.pedido), k.enCatalogo) << k.pedido;
    c->AsignaValorCadena("Ciudad", k.pedido);
    // Declared inside the loop because an unmatched name leaves the zone untouched; the empty text
    // expected for "Vila" is this initial value.
    std::string zona, ciudad;
    c->DameValorCadena("Zona", zona);
    c->DameValorCadena("Ciudad", ciudad);
    EXPECT_EQ(zona, k.zona) << k.pedido;
    EXPECT_EQ(ciudad, k.pedido);
  }
}
