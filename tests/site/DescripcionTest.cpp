// The project description: its DESCRIPTION and COMPLIANCE objects, its reader, its keys
// and the form it fills and takes back (a form double), over the delivered localities.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "platform/Mensajes.h"
#include "site/Ciudad.h"
#include "site/Descripcion.h"
#include "site/FormularioDescripcion.h"

namespace fs = std::filesystem;

namespace {

// Keeps the form in maps keyed by control name. A test plays the user by writing to the maps
// between Muestra(), which fills them, and Acepta(), which reads them back.
class FormularioDoble : public FormularioDescripcion {
 public:
  void PonTitulo(const std::string& t) override { titulo = t; }
  void PonTexto(const std::string& c, const std::string& t) override { textos[c] = t; }
  // Uses find because operator[] is not available in a const method and would add an entry. A
  // control that was never filled reads as an empty text.
  std::string DameTexto(const std::string& c) const override {
    auto i = textos.find(c);
    return i == textos.end() ? std::string() : i->second;
  }
  void PonColor(const std::string& c, int e) override { colores[c] = e; }
  // A selection goes into the same map as plain text, so DameTexto() returns the chosen item of a
  // list.
  void Selecciona(const std::string& c, const std::string& t) override { textos[c] = t; }
  void PonMarcado(const std::string& c, bool m) override { marcas[c] = m; }
  // A box that was never set counts as not ticked.
  bool DameMarcado(const std::string& c) const override {
    auto i = marcas.find(c);
    return i != marcas.end() && i->second;
  }
  // The clicks are only counted; they change no text or mark, so a test can tell whether the
  // description raised them.
  void cbNivel2Click() override { ++clics2; }
  void cbNivel3Click() override { ++clics3; }
  std::string titulo;
  std::map<std::string, std::string> textos;
  std::map<std::string, int> colores;
  std::map<std::string, bool> marcas;
  int clics2 = 0, clics3 = 0;
};

// The building as the description sees it: the properties it reads and sets.
class EdificioDoble : public ObjetoBase {
 public:
  EdificioDoble() : ObjetoBase("Edificio") {}
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  // Declaring these overloads hides the others of the same name in the base class, which is why
  // the using declarations above bring them back. A key that is not listed leaves the output as it
  // was.
  void DamePropiedad(const std::string& p, float& v) override {
    if (p == "Altitud") v = 667.0f;
  }
  void DamePropiedad(const std::string& p, std::string& v) override {
    if (p == "Tipo edificio") v = "Unifamiliar";
    if (p == "RefCatastral") v = "1234";
  }
  // Both setters record into one map, a bool as "true" or "false", so count() tells whether the
  // description set a property and the value tells what it set.
  void PonPropiedad(const std::string& p, const std::string& v) override { puestos[p] = v; }
  void PonPropiedad(const std::string& p, bool v) override { puestos[p] = v ? "true" : "false"; }
  std::map<std::string, std::string> puestos;
};

// Gives each test its own program folder, with a description already tied to the form and building
// doubles.
class DescripcionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(SUITE_TEST_WORK) / "descripcion";
    // The folder of an earlier run must go first, as creating a link that already exists fails.
    // remove_all deletes the link itself and does not follow it, so the shipped climate data stays
    // untouched.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::create_directory_symlink(fs::path(SUITE_DATA_DIR) / "meteo", dir_ / "clima");
    // The data is linked under another name, "clima", and this entry is what leads to it.
    std::ofstream(dir_ / "config.ini") << "MET = \"clima\\\"\r\n";
    // What earlier tests loaded is dropped before the folder changes, so the catalogue is read
    // through this configuration.
    Ciudad::BorraLocalidades();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_.string() + "/");
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    d_.PonFormulario(&f_);
    d_.PonEdificio(&e_);
  }
  void TearDown() override {
    Ciudad::BorraLocalidades();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  static std::string escribe(Descripcion& d) {
    std::ostringstream s;
    d.EscribeBDL(s);
    return s.str();
  }

  fs::path dir_;
  mensajes::SumideroGrabador grabador_;
  FormularioDoble f_;
  EdificioDoble e_;
  // Declared after the doubles it is given pointers to, so it is destroyed before them.
  Descripcion d_{"Defecto"};
};

TEST_F(DescripcionTest, ObjetoDeUnProyectoNuevo) {
  // The text is compared whole, so the order of the keys, their alignment and the closing dots are
  // part of the check. A new project has nine zeros for its phone, and its angle is written as a
  // number without quotes.
  EXPECT_EQ(escribe(d_),
            "\"Defecto\" = DESCRIPTION\n"
            "    PROJECTNAME    = \"\"\n"
            "    COMMUNITY      = \"\"\n"
            "    LOCALITY       = \"\"\n"
            "    ADDRESS        = \"\"\n"
            "    AUTHOR         = \"\"\n"
            "    AUTHOR-VALUE   = \"\"\n"
            "    E-MAIL         = \"\"\n"
            "    PHONE          = \"000000000\"\n"
            "    COMON-LOCALITY = \"\"\n"
            "    ANGLE          =  0.000000\n"
            "    ..\n");
  // A name other than "Defecto" becomes the project name, whereas the object above, called
  // "Defecto", wrote an empty one.
  Descripcion otro("Casa");
  std::string v;
  otro.DamePropiedad("NombreProyecto", v);
  EXPECT_EQ(v, "Casa");
  d_.PonPropiedad("Autor", "Ana");
  // An emptied phone stays empty and does not go back to the nine zeros. In this output the values
  // stand between asterisks, so an empty one prints as "**".
  d_.PonPropiedad("Telefono", "");
  std::ostringstream s;
  d_.EscribePD2Libreria(s);
  EXPECT_EQ(s.str(),
            "    \"Datos generales\" = COMPLIANCE\n"
            "          C-PROJ-NAME      = **\n"
            "          C-PROJ-ADDRESS   = **\n"
            "          C-DOCU-AUTHOR    = *Ana*\n"
            "          C-C-AUTOR-PROY   = **\n"
            "          C-C-AUTOR-E-MAIL = **\n"
            "          C-DOCU-AUTHOR-PH = **\n"
            "          ..\n\n");
}

TEST_F(DescripcionTest, EscribirYLeerDevuelveLosValoresComoLeidos) {
  // Double quotes become apostrophes, and the carriage return and line feed one space each, which
  // explains the two spaces in the text read back below.
  d_.PonPropiedad("NombreProyecto", "Casa \"Azul\"\r\nPROJECTNAME = X");
  d_.PonPropiedad("Comunidad", "Madrid");
  d_.PonPropiedad("Direccion", "Calle Mayor 1");
  d_.PonPropiedad("Trilmo", "ana@ejemplo.es");
  d_.PonPropiedad("Telefono", "+34 600 000 000");
  d_.PonPropiedad("Localidad", "Madrid");
  d_.PonPropiedad("Ángulo", "45");
  // This is the administrative locality, set directly because the "Localidad" key on the setter
  // fills localidadElegida. Its text contains a key name, which the reader must not take for a
  // key.
  d_.localidad = "Un pueblo con LOCALITY dentro";
  // The blocks around the description are decoys: reading outside its own block would give the
  // address "otra" or the angle 90.
  const std::string texto = "$ cabecera\n\"Obra\" = WORK-SPACE\n    ADDRESS = \"otra\"\n    ..\n" + escribe(d_) +
                            "\"X\" = FLOOR\n    ANGLE = 90\n    ..\n";
  // The typed quote and line end cannot break the block or forge a key.
  EXPECT_EQ(escribe(d_).find("\r"), std::string::npos);
  LeerBDL lector = LeerBDL::DesdeTexto(texto);
  Descripcion leida("Defecto");
  leida.LeeBDL(lector);
  EXPECT_EQ(leida.nombreProyecto, "Casa 'Azul'  PROJECTNAME = X");
  EXPECT_EQ(leida.direccion, "Calle Mayor 1");
  EXPECT_EQ(leida.localidad, "Un pueblo con LOCALITY dentro");
  EXPECT_EQ(leida.localidadElegida, "Madrid");
  EXPECT_EQ(leida.telefono, "+34 600 000 000");
  EXPECT_FLOAT_EQ(leida.angulo, 45.0f);
  EXPECT_EQ(leida.estadoDireccion, estadovalor::kLeido);
  EXPECT_EQ(leida.estadoAngulo, estadovalor::kLeido);
  // Unlike the address and the angle, the climatic locality takes its value from the file while
  // its state stays at the default.
  EXPECT_EQ(leida.estadoLocalidadElegida, estadovalor::kPorDefecto);
  // Writing what was read gives the same text, so saving repeatedly does not alter the project.
  EXPECT_EQ(escribe(leida), escribe(d_));
  // A block without a key leaves the value and its state.
  Descripcion parcial("Defecto");
  LeerBDL corto = LeerBDL::DesdeTexto("\"Defecto\" = DESCRIPTION\n    AUTHOR = \"Luis\"\n    ..\n");
  parcial.LeeBDL(corto);
  EXPECT_EQ(parcial.autor, "Luis");
  EXPECT_EQ(parcial.autorCalificacion, "");
  EXPECT_EQ(parcial.estadoAutorCalificacion, estadovalor::kPorDefecto);
  EXPECT_EQ(parcial.telefono, "000000000");
}

TEST_F(DescripcionTest, ClavesDeLaLocalidadYDelAngulo) {
  d_.localidad = "Tecleada";
  // The key is not symmetric: setting it changes the climatic locality, while reading it returns
  // the administrative one. The typed text therefore survives this call.
  d_.PonPropiedad("Localidad", "Madrid");
  std::string v;
  d_.DamePropiedad("Localidad", v);
  EXPECT_EQ(v, "Tecleada");
  EXPECT_EQ(d_.localidadElegida, "Madrid");
  d_.PonPropiedad("Telefono", "000000000");
  d_.DamePropiedad("Telefono", v);
  EXPECT_EQ(v, "000000000");
  // An angle out of range is not clamped: 400 is replaced by the default 0, read back as "0.00",
  // and the state records the rejection.
  d_.PonPropiedad("Ángulo", "400");
  d_.DamePropiedad("Ángulo", v);
  EXPECT_EQ(v, "0.00");
  EXPECT_EQ(d_.estadoAngulo, estadovalor::kRechazado);
  // The marker text shows that an unknown key leaves the output alone.
  v = "sin tocar";
  d_.DamePropiedad("Otra", v);
  EXPECT_EQ(v, "sin tocar");
  ListaCadenas datos;
  d_.ListaDatos(datos);
  // Stops here if the size is wrong, since the entries are then read by index. The last two come
  // from the building: its type and its cadastral reference.
  ASSERT_EQ(datos.size(), 11u);
  EXPECT_EQ(datos[9], "Unifamiliar");
  EXPECT_EQ(datos[10], "1234");
  ListaCadenas celdas;
  d_.ImprimeElementoPDF(celdas);
  ASSERT_EQ(celdas.size(), 8u);
  EXPECT_EQ(celdas[1], "Tecleada");
  EXPECT_EQ(celdas[7], "000000000");
}

// The reports print the place the project was calculated for: the climate's locality
// with its zone and community; a town of its own is kept and the climate named beside it;
// a name outside the catalogue was never calculated for, so the typed text stands.
TEST_F(DescripcionTest, ElInformeNombraElLugarDelCalculo) {
  // Traced by row: a town other than the climate's keeps its typed community; with Burgos in both,
  // the catalogue's Castilla y León replaces the typed Madrid; with nothing typed, both texts come
  // from the climate; with no climate, or an unknown one, the typed texts stand and no zone is
  // added.
  struct Caso {
    const char *tecleada, *comunidad, *clima, *lugar, *comunidadImpresa;
  } casos[] = {
      {"Madrid", "Comunidad de Madrid", "Burgos", "Madrid (clima de Burgos), zona clim\xE1tica E1", "Comunidad de Madrid"},
      {"Burgos", "Comunidad de Madrid", "Burgos", "Burgos, zona clim\xE1tica E1", "Castilla y Le\xF3n"},
      {"", "", "Sevilla", "Sevilla, zona clim\xE1tica B4", "Andaluc\xED" "a"},
      {"Villalba", "Comunidad de Madrid", "", "Villalba", "Comunidad de Madrid"},
      {"Villalba", "Comunidad de Madrid", "Atlantida", "Villalba", "Comunidad de Madrid"},
  };
  for (const Caso& c : casos) {
    d_.localidad = c.tecleada;
    d_.comunidad = c.comunidad;
    d_.localidadElegida = c.clima;
    ListaCadenas datos;
    d_.ListaDatos(datos);
    ASSERT_EQ(datos.size(), 11u);
    // Entry 1 is the place and entry 7 the community.
    EXPECT_EQ(datos[1], c.lugar) << c.clima;
    EXPECT_EQ(datos[7], c.comunidadImpresa) << c.clima;
  }
}

// A file written before the localities got their accents: the climatic locality takes the
// catalogue's spelling (and is written so), the administrative one stays as typed, and the
// report names the one place.
TEST_F(DescripcionTest, UnaLocalidadSinAcentosDeUnFicheroAntiguoEsLaDelCatalogo) {
  LeerBDL lector = LeerBDL::DesdeTexto(
      "\"Obra\" = DESCRIPTION\n    LOCALITY       = \"Avila\"\n    COMON-LOCALITY = \"Avila\"\n    ..\n");
  Descripcion leida("Obra");
  // The building has to be set on this object too, as the fixture ties it only to d_ and
  // ListaDatos() takes its last two entries from it.
  leida.PonEdificio(&e_);
  leida.LeeBDL(lector);
  EXPECT_EQ(leida.localidadElegida, "\xC1vila");
  EXPECT_EQ(leida.localidad, "Avila");
  ListaCadenas datos;
  leida.ListaDatos(datos);
  ASSERT_EQ(datos.size(), 11u);
  EXPECT_EQ(datos[1], "\xC1vila, zona clim\xE1tica E1");
  EXPECT_EQ(datos[7], "Castilla y Le\xF3n");
  EXPECT_NE(escribe(leida).find("COMON-LOCALITY = \"\xC1vila\""), std::string::npos) << escribe(leida);
}

TEST_F(DescripcionTest, FormularioSinLocalidad) {
  d_.Muestra();
  EXPECT_EQ(f_.titulo, "Descripción ");
  EXPECT_EQ(f_.textos["edLatitud"], "");
  EXPECT_EQ(f_.textos["cbZonas"], "-- Todas --");
  EXPECT_EQ(f_.textos["medTelefono"], "000000000");
  EXPECT_EQ(f_.colores["medTelefono"], estadovalor::kPorDefecto);
  // The altitude comes from the building, so it is shown even when no locality has been chosen.
  EXPECT_EQ(f_.textos["edAltitud"], "667.00");
  EXPECT_EQ(f_.textos["edtNivel1I"], "99.0");
  EXPECT_EQ(f_.textos["edtNivel1V"], "1.0");
  // Level 2 is not ticked, so showing the form raises no click.
  EXPECT_EQ(f_.clics2, 0);
  d_.Acepta();
  // count() is used because reading with operator[] would insert the key. Without a locality the
  // building must receive neither its name nor its latitude.
  EXPECT_EQ(e_.puestos.count("Localidad"), 0u);
  EXPECT_EQ(e_.puestos.count("Latitud"), 0u);
  EXPECT_EQ(e_.puestos["Ángulo"], "0");
}

TEST_F(DescripcionTest, AceptarUnaLocalidadNoPeninsularYLosNiveles) {
  // The form is filled first and then edited like a user would; Acepta() reads all the controls
  // back, so those left alone keep the values shown here.
  d_.Muestra();
  f_.textos["CBLocalidad"] = "Las Palmas de Gran Canaria";
  f_.textos["edAutor"] = "Ana \"la\" autora";
  f_.marcas["RdoPeninsular"] = false;
  f_.marcas["cbNivel2"] = true;
  f_.textos["edtNivel2I"] = "97.5";
  f_.textos["edtNivel2V"] = "2.5";
  d_.Acepta();
  EXPECT_EQ(e_.puestos["Localidad"], "Las Palmas de Gran Canaria");
  // The building gets the latitude in its short form, 28.1, while the form shows two decimals.
  EXPECT_EQ(e_.puestos["Latitud"], "28.1");
  EXPECT_EQ(e_.puestos["Peninsular"], "false");
  EXPECT_EQ(d_.autor, "Ana 'la' autora");
  EXPECT_EQ(d_.estadoAutor, estadovalor::kTecleado);
  EXPECT_TRUE(d_.niveles.nivel2);
  EXPECT_FALSE(d_.niveles.nivel3);
  // Index 1 holds level 2, as index 0 holds level 1.
  EXPECT_FLOAT_EQ(d_.niveles.invierno[1], 97.5f);
  // Level 1 and the ticked level 2 make two calculations.
  EXPECT_EQ(d_.niveles.NumeroCalculos(), 2);
  // Shown again: the locality's latitude and zone, not peninsular, the level ticked.
  EXPECT_EQ(f_.textos["edLatitud"], "28.10");
  EXPECT_EQ(f_.textos["cbZonas"], "A3");
  EXPECT_FALSE(f_.marcas["RdoPeninsular"]);
  EXPECT_TRUE(f_.marcas["RdoExtraPeninsular"]);
  // The form was not shown again by the test: Acepta() refilled it, and this time the ticked level
  // raised the click.
  EXPECT_EQ(f_.clics2, 1);
  EXPECT_EQ(f_.textos["edtNivel2V"], "2.5");
  // A name the catalogue does not know is no locality.
  e_.puestos.clear();
  // The record was emptied first; otherwise the locality set by the earlier Acepta() would still
  // be counted.
  f_.textos["CBLocalidad"] = "Atlantida";
  d_.Acepta();
  EXPECT_EQ(e_.puestos.count("Localidad"), 0u);
  // A reopened project starts from the default levels again.
  Descripcion nueva("Defecto");
  EXPECT_FALSE(nueva.niveles.nivel2);
  EXPECT_FLOAT_EQ(nueva.niveles.invierno[0], 99.0f);
  EXPECT_FLOAT_EQ(nueva.niveles.verano[0], 1.0f);
}

}  // namespace
