// The building's description blocks, its reader and its database row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "EntornoEdificio.h"
#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "platform/Ficheros.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/bdCondicionOperacion.h"

using namespace pruebasedificio;
namespace fs = std::filesystem;

namespace {

// The same name goes to Entorno and into kDir, so the files the tests write land in the
// environment's own folder. Change it here and both follow.
const std::string kNombreEntorno = "bloques_edificio";
const fs::path kDir = fs::path(SUITE_TEST_WORK) / "edificio" / kNombreEntorno;

// Text that a written building is expected to end with. It must match the "fdefault" fixture line
// by line, here with plain \n line ends. HCINT also serves as the marker for "the defaults were
// appended" where a test expects them to be absent.
const char* const kFdefault = "$ defectos de prueba\n           HCINT = 2.0\n           ..\n";

// Gives each test a fresh environment on disk and a new building named "Edificio". Tests change
// the building through its fields or PonPropiedad, then either compare the text it writes or feed
// it a block through lee() and look at its fields.
class BloquesEdificio : public ::testing::Test {
 protected:
  // The environment is built first, in the initialiser list, because the body writes into its
  // folder. The configuration and library are in place before the building is created. The unnamed
  // stream closes at the end of its statement, so config.ini is complete on disk by then.
  BloquesEdificio() : entorno(kNombreEntorno) {
    // The installation also gets a library folder holding "fdefault".
    std::ofstream(kDir / "config.ini", std::ios::binary)
        << "TMP = \"tmp\\\"\r\nMET = \"clima\\\"\r\nLIB = \"lib\\\"\r\n";
    fs::create_directories(kDir / "lib");
    // The folder can survive from an earlier test, and copy_file reports an error for an existing
    // target unless told to overwrite it.
    fs::copy_file(fs::path(SUITE_TEST_FIXTURES) / "bloques" / "lib" / "fdefault", kDir / "lib" / "fdefault",
                  fs::copy_options::overwrite_existing);
    edificio = std::make_unique<Edificio>("Edificio");
  }
  // The body runs before the members are destroyed, so the shared list of conditions is released
  // while the building and the environment still exist.
  ~BloquesEdificio() override {
    if (auto* l = bdCondicionOperacion::DameInstancia(0)) l->LiberaInstancia();
  }
  // Each call writes the building afresh into its own stream, so a test can change a field and
  // call it again to see the effect.
  std::string escribe() {
    std::ostringstream s;
    edificio->EscribeBDL(s);
    return s.str();
  }
  // Reads the BUILD-PARAMETERS block of the text through a file, as projects are read.
  void lee(const std::string& cuerpo) {
    // The caller gives just the keyword lines, each ended by \r\n; the header and the closing ".."
    // are added here. The building is named "Casa" in the block but "Edificio" in the fixture, so
    // a test can tell whether the name was read. A failed ASSERT leaves this helper, not the test
    // that called it.
    const std::string ruta = (kDir / "edificio.inp").string();
    ficheros::escribeFicheroAtomico(ruta, "    \"Casa\" = BUILD-PARAMETERS\r\n" + cuerpo + "           ..\r\n");
    LeerBDL fuente(ruta);
    LeerBDL bloque = LeerBDL::LeerBDLBloque(fuente, "BUILD-PARAMETERS", "\"Casa\"");
    ASSERT_TRUE(bloque.TieneTexto());
    edificio->LeeBDL(bloque);
  }
  // Hangs the floor from the building and returns the same pointer, so that spaces can be added to
  // it; the tests never delete it.
  Planta* planta(const std::string& nombre) {
    auto* p = new Planta(nombre);
    edificio->AnadeHijo(p);
    return p;
  }
  static Espacio* espacio(Planta* p, const std::string& nombre, const std::string& tipo) {
    auto* e = new Espacio(nombre);
    e->tipoEspacio = tipo;
    p->AnadeHijo(e);
    return e;
  }

  // Declared before the building because members are destroyed in reverse order: the building goes
  // first, with its environment still standing.
  Entorno entorno;
  std::unique_ptr<Edificio> edificio;
};

// Plain substring search. The expected parts therefore carry their leading blanks and closing \n
// where a whole line, or the order of adjoining lines, has to be pinned down.
bool contiene(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// Everything an untouched building writes before the library's defaults. The two periods split the
// year without overlap: eight heating months (1-5 and 10-12) and four cooling months (6-9). Other
// tests are variations on this text, so a change in the writer's format starts here.
const char* const kNuevoEdicion4 =
    "         \"Run Period 1\" = RUN-PERIOD-PD\n"
    "           END-MONTH = 12\n"
    "           END-DAY   = 31\n"
    "           ..\n"
    "    \"Edificio\" = BUILD-PARAMETERS\n"
    "$          NOMBRE    = \"Edificio\"\n"
    "           LATITUDE  = 0.000000\n"
    "           ALTITUDE  = 0.000000\n"
    "           ISPENINSULAR  = YES\n"
    "           AZIMUTH   = 0.000000\n"
    "$          LOCALIDAD = \"Ninguna\"\n"
    "$          ZONE      = \"-- Todas --\"\n"
    "           CLASE-HIGROMETRIA  = 3\n"
    "           ANGLE              = 0.000000\n"
    "$          COND-OPER = \"Residencial\"\n"
    "$          TYPE-OPER = \"Ninguno\"\n"
    "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 10, 11, 12)\n"
    "           COOLING-PERIOD = (  6, 7, 8, 9)\n"
    "           INTERNAL-PARTITIONS = CUSTOM\n"
    "           TYPE-BUILD         = Unifamiliar\n"
    "           HR                 = 1.000000\n"
    "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\n"
    "           REFCATASTRAL = -\n"
    "           EDIFICIONUEVO = 0\n"
    "           ..\n";

}  // namespace

TEST_F(BloquesEdificio, EdificioNuevoEnEdicion4) {
  // The fixture's text follows the block directly, and one more line end closes the output.
  EXPECT_EQ(escribe(), std::string(kNuevoEdicion4) + kFdefault + "\n");
  EXPECT_TRUE(entorno.grabador.mensajes.empty());
  // The check log has the building's entry: no floors yet.
  EXPECT_EQ(FicheroLog::DameInstancia()->DameErrores().size(), 1u);
}

TEST_F(BloquesEdificio, VariantesDelBloque) {
  // The same building is reused throughout, so each step starts from what the previous one left. A
  // "Terciario" building gets all twelve months in both periods, where "Unifamiliar" splits them.
  edificio->tipoEdificio = "Terciario";
  const std::string terciario = escribe();
  EXPECT_TRUE(contiene(terciario, "HEATING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n"));
  EXPECT_TRUE(contiene(terciario, "COOLING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n"));

  // The type goes back to "Unifamiliar", so the change from "NO" to "YES" comes with the version
  // and not with the building's use.
  Version::DameInstancia()->PonVersion(Version::Tarvo);
  edificio->tipoEdificio = "Unifamiliar";
  EXPECT_TRUE(contiene(escribe(), "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"YES\"\n"));

  // With insulation on, its two lines come straight after HR, and the values given as text are
  // written with six decimals: "0.5" becomes 0.500000.
  edificio->PonPropiedad("Aislamiento", true);
  edificio->PonPropiedad("Ancho aislamiento", "0.5");
  edificio->PonPropiedad("Resistencia aislamiento", "1.25");
  edificio->PonPropiedad("XRef", 1.0);  // a plain real set leaves the state, so no line
  const std::string aislado = escribe();
  EXPECT_TRUE(contiene(aislado,
                       "           HR                 = 1.000000\n"
                       "           D-AISLAMIENTO-PERIMETRAL  = 0.500000\n"
                       "           RA-AISLAMIENTO-PERIMETRAL = 1.250000\n"));
  EXPECT_FALSE(contiene(aislado, "X-REF"));
}

// With the regional language the periods come from the locality's months.
TEST_F(BloquesEdificio, PeriodosRegionales) {
  // In this language the months depend on the locality, so a building without one writes no period
  // at all. Sevilla leaves months 5, 9 and 10 in neither period. The separator is " , " here,
  // unlike the ", " of the other language.
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  EXPECT_FALSE(contiene(escribe(), "HEATING-PERIOD"));  // no locality: no period lines
  edificio->PonPropiedad("Localidad", "Sevilla");
  const std::string t = escribe();
  EXPECT_TRUE(contiene(t, "           HEATING-PERIOD = (  1 , 2 , 3 , 4 , 11 , 12)\n")) << t;
  EXPECT_TRUE(contiene(t, "           COOLING-PERIOD = (  6 , 7 , 8)\n")) << t;
  EXPECT_TRUE(contiene(t, "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"YES\"\n           LONGITUD-DE-REFERENCIA= "));
}

TEST_F(BloquesEdificio, SinFicheroDeDefectos) {
  // The constructor has already copied the file, so it is removed here; the next test's
  // constructor copies it again. The block must still come out whole, without even the closing
  // line end, and a single message must name the missing file.
  fs::remove(kDir / "lib" / "fdefault");
  const std::string t = escribe();
  EXPECT_EQ(t, kNuevoEdicion4);
  ASSERT_EQ(entorno.grabador.mensajes.size(), 1u);
  EXPECT_TRUE(contiene(entorno.grabador.mensajes[0].texto, "fdefault"));
}

TEST_F(BloquesEdificio, ParametrosConHoras) {
  std::ostringstream s;
  // Given a number of hours, the run period holds NUM-HORAS in place of the closing month and day.
  // The periods are the short ones 1-4 and 5-8, and CLASE-HIGROMETRIA moves to after
  // INTERNAL-PARTITIONS, so this text can't be compared with kNuevoEdicion4.
  edificio->EscribeParametrosEdificio(s, 48);
  const std::string t = s.str();
  EXPECT_TRUE(contiene(t, "         \"Run Period 1\" = RUN-PERIOD-PD\n           NUM-HORAS = 48\n           ..\n"));
  EXPECT_TRUE(contiene(t,
                       "$          TYPE-OPER = \"Ninguno\"\n"
                       "           HEATING-PERIOD = (  1 , 2, 3, 4)\n"
                       "           COOLING-PERIOD = (  5, 6, 7, 8)\n"
                       "           INTERNAL-PARTITIONS = CUSTOM\n"
                       "           CLASE-HIGROMETRIA  = 3\n"));
  EXPECT_TRUE(contiene(t, "STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\n"));
  EXPECT_FALSE(contiene(t, "HCINT"));  // no "fdefault" here
}

TEST_F(BloquesEdificio, Viento) {
  // A decimal comma is set to show that it doesn't reach the file: 101.5 must still be written as
  // 101.50. The setting is not part of the building, so it is put back as soon as the text is
  // written.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  edificio->presionExterior = 101.5f;
  std::ostringstream s;
  edificio->EscribeDatosViento(s);
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(s.str(),
            "           WIND-VELOCITY    = (4)\n           OUTDOOR-PRESSURE = 101.50\n"
            "           WIND-ANGLE       = ( 0)\n           AMBIENT-TYPE     = 1.1 expuesto\n");
}

TEST_F(BloquesEdificio, ExportacionCertificacion) {
  // The marks are indexed from 0 and the months written from 1, so marks 0 and 2 give "1 ,3". No
  // month is marked for cooling, and then the whole line is left out.
  edificio->marcasMes[0] = "C";
  edificio->marcasMes[2] = "C";
  std::ostringstream s;
  edificio->EscribePD2(s);
  const std::string t = s.str();
  EXPECT_TRUE(contiene(t, "           HEATING-PERIOD = (  1 ,3)\n"));
  EXPECT_FALSE(contiene(t, "COOLING-PERIOD"));
  EXPECT_TRUE(contiene(t, "    \"Datos Edificio\" = BUILD-PARAMETERS\n           AZIMUTH   = 0.000000\n"));
  EXPECT_TRUE(contiene(t, "= RUN-PERIOD-PD\n           ..\n\n"));
}

TEST_F(BloquesEdificio, LocalizacionDeLaExportacion) {
  edificio->PonPropiedad("Localidad", "Sevilla");  // the test catalogue has region 19, city 20
  std::ostringstream s;
  edificio->EscribePD2(s);
  EXPECT_TRUE(contiene(s.str(), "          C-REGION  = 19\n          C-LOCATION  = 20\n           ..\n\n"));

  // Without a region code the zone is written by its number.
  std::string linea = "Madrid,madrid.bin,40.41,-3.70,657,15,111110000111,000001111000,9,10,P,D3,13,14";
  // Completes the row to 38 columns. Each filler number is its column's position counted from 1,
  // which makes a misread column easy to recognise; columns 19 and 20 get 0, so that the row has
  // no region or city code.
  for (int c = 15; c <= 38; ++c) linea += "," + std::to_string(c == 19 || c == 20 ? 0 : c);
  std::ofstream(kDir / "clima" / "Localidades", std::ios::binary) << "1\r\n" << linea << "\r\n";
  // The localities already loaded are dropped once the new file is complete; the lookup of
  // "Madrid" that follows needs the new catalogue.
  Ciudad::BorraLocalidades();
  edificio->PonPropiedad("Localidad", "Madrid");
  std::ostringstream z;
  edificio->EscribePD2(z);
  EXPECT_TRUE(contiene(z.str(), "          C-CLIMATE-REGION  = 2\n          C-CLIMATE-ZONE  = 11\n")) << z.str();
}

TEST_F(BloquesEdificio, ZonasYSistemas) {
  Planta* p = planta("P0");
  // The first space is deliberately not conditioned: the control zone must be the first
  // conditioned one, B, and not simply the first space.
  espacio(p, "A", "No acondicionado");
  espacio(p, "B", "Acondicionado");
  espacio(p, "C", "Acondicionado");
  std::ostringstream s;
  edificio->EscribeZonasYSistemas(s);
  const std::string t = s.str();
  // First and last occurrence agree, so there is one SYSTEM block for the two conditioned spaces.
  // They would also agree if there were none, which the later check that SYSTEM stands before zone
  // A rules out.
  EXPECT_EQ(t.find("= SYSTEM"), t.rfind("= SYSTEM"));
  EXPECT_TRUE(contiene(t, "   CONTROL-ZONE     = \"Z_B\"\n"));
  const size_t a = t.find("\"Z_A\" = ZONE"), b = t.find("\"Z_B\" = ZONE"), c = t.find("\"Z_C\" = ZONE");
  ASSERT_NE(a, std::string::npos);
  EXPECT_TRUE(a < b && b < c && t.find("= SYSTEM") < a);
  EXPECT_TRUE(contiene(t, "   C-C-ASSIG-FLOW = 10\n..\n\n    \"Z_B\""));
  EXPECT_TRUE(entorno.grabador.mensajes.empty());
}

TEST_F(BloquesEdificio, ExportacionSinEspacioAcondicionado) {
  Planta* p = planta("P0");
  // With no conditioned space there is no control zone to name, so the user gets one error and no
  // SYSTEM block is written. The zones are still written, as the last check shows.
  espacio(p, "A", "No habitable");
  std::ostringstream s;
  edificio->EscribeZonasYSistemas(s);
  ASSERT_EQ(entorno.grabador.mensajes.size(), 1u);
  EXPECT_EQ(entorno.grabador.mensajes[0].texto, "Al menos un espacio debe ser acondicionado");
  EXPECT_EQ(entorno.grabador.mensajes[0].titulo, "Error al generar archivo para BRIMSEL");
  EXPECT_FALSE(contiene(s.str(), "SYSTEM"));
  EXPECT_TRUE(contiene(s.str(), "\"Z_A\" = ZONE\n            TYPE  = UNCONDITIONED\n"));
}

TEST_F(BloquesEdificio, Lectura) {
  // Switched on beforehand so that the read has something to undo: a block without the insulation
  // width must turn it off.
  edificio->PonPropiedad("Aislamiento", true);
  lee("$          NOMBRE    = \"Casa\"\r\n"
      "           LATITUDE  = 12.500000\r\n"
      "           AZIMUTH   = 10.000000\r\n"
      "$          LOCALIDAD = \"Ninguna\"\r\n"
      "           ANGLE              = 25.000000\r\n"
      "           X-REF     = 3.500000\r\n"
      "           TYPE-BUILD         = Terciario\r\n"
      "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\r\n");
  EXPECT_EQ(edificio->DameNombre(), "Casa");
  EXPECT_FLOAT_EQ(edificio->angulo, 25.0f);  // ANGLE wins over AZIMUTH
  EXPECT_FLOAT_EQ(edificio->latitud, 12.5f);
  EXPECT_FALSE(edificio->aislamientoPerimetral);  // no D-AISLAMIENTO-PERIMETRAL
  EXPECT_TRUE(edificio->peninsular);               // no ISPENINSULAR
  // The state tells a value read from the block from one left at its default: X-REF is given and
  // Y-REF is not.
  EXPECT_EQ(edificio->estadoXRef, estadovalor::kLeido);
  EXPECT_EQ(edificio->estadoYRef, estadovalor::kPorDefecto);
  EXPECT_EQ(edificio->tipoEdificio, "Terciario");
  EXPECT_EQ(edificio->pararCalculos, "NO");
  EXPECT_EQ(edificio->refCatastral, "-");
  EXPECT_EQ(edificio->zona, "-- Todas --");
}

// The project defaults take the building's own azimuth on a read, not the last project's.
TEST_F(BloquesEdificio, LecturaCopiaElAzimutDelEdificioALosDefectos) {
  Defectos* d = Defectos::DameInstancia();
  // Plants a value as if left by an earlier project. The block's AZIMUTH of 10 must not reach this
  // field either: it takes the building's "Building" property, first 0 and then 30.
  d->AzimutEdificio = 45;
  lee("           AZIMUTH   = 10.000000\r\n");
  EXPECT_FLOAT_EQ(d->AzimutEdificio, 0);
  edificio->PonPropiedad("Building", 30.0f);
  lee("           AZIMUTH   = 10.000000\r\n");
  EXPECT_FLOAT_EQ(d->AzimutEdificio, 30);
  // The defaults are shared by the whole program, so the changed ones are released before another
  // test can see them.
  Defectos::Libera();
}

TEST_F(BloquesEdificio, LecturaConLocalidadDelCatalogo) {
  // The counterpart of Lectura: the keywords missing there are given here. The block's latitude of
  // 12.5 differs from the catalogue's 37.38 on purpose, to show which one wins when the locality
  // is known.
  lee("           LATITUDE  = 12.500000\r\n"
      "           ISPENINSULAR  = NO\r\n"
      "$          LOCALIDAD = \"Sevilla\"\r\n"
      "           D-AISLAMIENTO-PERIMETRAL  = 0.800000\r\n"
      "           RA-AISLAMIENTO-PERIMETRAL = 1.500000\r\n"
      "           REFCATASTRAL = 1234ABC\r\n"
      "           EDIFICIONUEVO = 1\r\n");
  EXPECT_FLOAT_EQ(edificio->latitud, 37.38f);  // the catalogue's
  EXPECT_EQ(edificio->zona, "B4");
  EXPECT_FALSE(edificio->peninsular);
  EXPECT_TRUE(edificio->aislamientoPerimetral);
  EXPECT_FLOAT_EQ(edificio->resistenciaAislamiento, 1.5f);
  EXPECT_EQ(edificio->refCatastral, "1234ABC");
  EXPECT_EQ(edificio->edificioNuevo, 1);
}

// An unknown locality is no reason to write the catalogue's -1000 as a latitude or meridian.
TEST_F(BloquesEdificio, LocalidadDesconocida) {
  lee("           LATITUDE  = 12.500000\r\n$          LOCALIDAD = \"Atlantida\"\r\n");
  EXPECT_FLOAT_EQ(edificio->latitud, 12.5f);
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  const std::string t = escribe();
  // REFCATASTRAL comes right after STOP-AFTER-MINIMUM-REQUIREMENTS, which proves that the
  // reference meridian's line is absent; for a known locality it stands between them.
  EXPECT_TRUE(contiene(t, "STOP-AFTER-MINIMUM-REQUIREMENTS = \"YES\"\n           REFCATASTRAL")) << t;
  EXPECT_FALSE(contiene(t, "-1000"));
}

// What the writer writes, the reader reads back to the same text.
TEST_F(BloquesEdificio, IdaYVuelta) {
  // The values are exact at six decimals (40.5 is written as 40.500000), so rounding can't make
  // the two texts differ.
  edificio->PonPropiedad("Latitud", "40.5");
  edificio->PonPropiedad("Ángulo", "15");
  edificio->PonPropiedad("Aislamiento", true);
  edificio->PonPropiedad("Ancho aislamiento", "1");
  edificio->PonPropiedad("RefCatastral", "9876XYZ");
  edificio->tipoOperacion = "Intensidad Alta - 12h";
  const std::string primero = escribe();
  const std::string ruta = (kDir / "ida.inp").string();
  // The writer ends lines with \n and project files use \r\n, so the text is converted before it
  // is saved.
  ficheros::escribeFicheroAtomico(ruta, texto1252::aCrLf(primero));
  LeerBDL fuente(ruta);
  // Reading into a second building with another name shows that the values come from the file;
  // reading back into the first would hide any keyword the reader skips.
  Edificio otro("Otro");
  otro.LeeBDL(*std::make_unique<LeerBDL>(LeerBDL::LeerBDLBloque(fuente, "BUILD-PARAMETERS", "\"Edificio\"")));
  std::ostringstream s;
  otro.EscribeBDL(s);
  EXPECT_EQ(s.str(), primero);
}

TEST_F(BloquesEdificio, FilaDeBaseDeDatos) {
  const std::string ruta = (kDir / "t.sdb").string();
  // A database left by an earlier run would already hold the table, making its creation fail, and
  // its rows would upset the ids expected below.
  fs::remove(ruta);
  BaseDatosSQLite bd(ruta);
  // The columns have no declared type, so SQLite stores each value as it is given. A numeric
  // column would turn the text 40.41680 into a number and lose its last zero.
  bd.ejecuta(
      "create table Edificio (id integer primary key, spaceConditions, tipoEspacio, tipoEdificio, localidad, "
      "zona, latitud, altitud, buildingAzimuth, xRef, yRef, dia, mes, claseHigro, angulo, renovaciones, "
      "aislamiento, anchoAis, resisAis, Peninsular)");
  ConfiguracionRegional::PonSeparadorDecimal('.');
  edificio->latitud = 40.4168f;
  // The apostrophe would end a quoted SQL string early, so the row checks that the name is stored
  // intact.
  edificio->localidad = "L'Hospitalet";
  EXPECT_EQ(edificio->InsertaSQL(bd, 0), 1);
  const std::int64_t segundo = edificio->InsertaSQL(bd, 7);
  EXPECT_EQ(segundo, bd.ultimoId());
  EXPECT_EQ(segundo, 2);
  auto q = bd.prepara("select latitud, aislamiento, Peninsular, localidad, dia, renovaciones from Edificio where id = 1");
  ASSERT_TRUE(q.paso());
  // Latitude is kept with five decimals, insulation off as 0 and peninsular true as -1, not 1.
  EXPECT_EQ(q.texto(0) + "|" + q.texto(1) + "|" + q.texto(2), "40.41680|0|-1");
  EXPECT_EQ(q.texto(3), "L'Hospitalet");
  EXPECT_EQ(q.texto(4), "1");
  EXPECT_EQ(q.texto(5), "1.00000");
}
