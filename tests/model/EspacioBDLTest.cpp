// SPACE, ZONE and SYSTEM blocks of the space and its reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "EntornoEdificio.h"
#include "core/DeclaracionesBDL.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "platform/Ficheros.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/bdCondicionOperacion.h"

using namespace pruebasedificio;

namespace {

const std::string kFixtures = std::string(SUITE_TEST_FIXTURES) + "/bloques/";

// A building with one floor (spaces 2.7 m high unless their block says otherwise) and a
// standard condition library holding "Residencial" for conditioned spaces.
class BloquesEspacio : public ::testing::Test {
 protected:
  // The order matters: Entorno sets the edition back to its initial one, so the wanted edition
  // comes after it, and the building, which takes its defaults from the edition, comes last.
  explicit BloquesEspacio(unsigned char edicion = Version::Brimsel) : entorno("bloques_espacio") {
    Version::DameInstancia()->PonVersion(edicion);
    edificio = std::make_unique<Edificio>("Edificio");
    planta = new Planta("P0");
    // Set before any space is added, so that a space whose block has no HEIGHT can take it.
    planta->alturaEspacios = 2.7f;
    edificio->AnadeHijo(planta);
    condicion("Residencial", "Residencial", "Acondicionado");
  }
  // Entorno does not release the condition lists, so the two used here, 0 and 3, are released by
  // hand; otherwise the conditions of one test would be found by the next. This body runs before
  // the members are destroyed.
  ~BloquesEspacio() override {
    for (unsigned char k : {0, 3})
      if (auto* l = bdCondicionOperacion::DameInstancia(k)) l->LiberaInstancia();
  }
  // A condition has an internal name and a visible one. Two conditions may share the visible name
  // and differ in space type, which is what the twin in the certification test relies on. The list
  // takes the new object, list 0 being the standard one and 3 that of the demand and peak-load
  // edition.
  static CondicionOperacion* condicion(const std::string& nombre, const std::string& visible,
                                       const std::string& tipoEspacio, unsigned char lista = 0) {
    auto* c = new CondicionOperacion(nombre);
    c->nombreV = visible;
    c->PonPropiedad("Tipo espacio", tipoEspacio);
    bdCondicionOperacion::DameInstancia(lista)->AnadeHijo(c);
    return c;
  }
  // The space hangs from the floor before anything is read or written, because its height,
  // condition and lighting can come from the floor or the building above it. The tree keeps it, so
  // tests do not delete it.
  Espacio* nuevo(const std::string& nombre) {
    auto* e = new Espacio(nombre);
    planta->AnadeHijo(e);
    return e;
  }
  // Reads the named block of the text (through a file, as projects are read).
  Espacio* lee(const std::string& texto, const std::string& nombre) {
    // The same file is overwritten by each call, so a text lasts only until the next one is read.
    const std::string ruta = std::string(SUITE_TEST_WORK) + "/bloque_espacio.inp";
    std::filesystem::create_directories(SUITE_TEST_WORK);
    ficheros::escribeFicheroAtomico(ruta, texto);
    return leeDe(LeerBDL(ruta), nombre);
  }
  // Finds the block by its keyword and its name in quotes, as it stands in the text, then lets a
  // new space of that name read it. A missing block is reported with EXPECT because ASSERT cannot
  // be used in a function that returns a value.
  Espacio* leeDe(const LeerBDL& fuente, const std::string& nombre) {
    LeerBDL bloque = LeerBDL::LeerBDLBloque(fuente, "SPACE", "\"" + nombre + "\"");
    EXPECT_TRUE(bloque.TieneTexto()) << nombre;
    Espacio* e = nuevo(nombre);
    e->LeeBDL(bloque);
    return e;
  }
  // Gives the block as the writer makes it, with plain line feeds; a comparison with a file on
  // disk has to convert the line ends first.
  static std::string escribe(Espacio& e) {
    std::ostringstream s;
    e.EscribeBDL(s);
    return s.str();
  }

  // Declared before the building so that it is constructed first and destroyed last; the
  // building's destructor still finds the installation in place.
  Entorno entorno;
  std::unique_ptr<Edificio> edificio;
  Planta* planta = nullptr;
};

class BloquesEspacioEdicion8 : public BloquesEspacio {
 protected:
  // The edition has to go through the base constructor, since by the time this body runs the
  // building is already made.
  BloquesEspacioEdicion8() : BloquesEspacio(Version::CapacidadesAdicionales) {}
};

// Spacing counts in these searches: the keyword columns are part of the expected text.
bool contiene(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

}  // namespace

// Every block of the fixture read and written again gives the same bytes: unset X, Y and
// Z stay out, UNCONDITIONED stays, MULTIPLIED 1 comes back as UNHABITED, a missing
// HEIGHT stays missing, the three ventilation elements stay on one line.
TEST_F(BloquesEspacioEdicion8, IdaYVueltaExacta) {
  // Holds the whole fixture file, so any byte outside the three blocks would also make the
  // comparison fail.
  std::string original;
  ASSERT_TRUE(ficheros::leeFichero(kFixtures + "espacios.inp", original));
  const LeerBDL fuente(kFixtures + "espacios.inp");
  std::string escrito;
  // The names are in file order, because the written blocks are joined and compared with the file
  // as one text.
  for (const char* nombre : {"S1", "S2", "S3"}) escrito += escribe(*leeDe(fuente, nombre));
  EXPECT_EQ(texto1252::aCrLf(escrito), original);

  auto* s2 = dynamic_cast<Espacio*>(planta->BuscaPorNombre("S2"));
  auto* s3 = dynamic_cast<Espacio*>(planta->BuscaPorNombre("S3"));
  ASSERT_TRUE(s2 && s3);
  EXPECT_EQ(s2->tipoEspacio, "No acondicionado");
  // The block has no HEIGHT, so the value is the floor's 2.7, and the default state marks it as
  // not given; that is how it can stay out when the block is written again.
  EXPECT_FLOAT_EQ(s2->altura, 2.7f);
  EXPECT_EQ(s2->estadoAltura, estadovalor::kPorDefecto);
  EXPECT_EQ(s2->estadoX, estadovalor::kPorDefecto);
  EXPECT_TRUE(s2->opcionRitmo);
  EXPECT_EQ(s3->tipoEspacio, "Multiplicado");
  EXPECT_EQ(s3->pdec, "Forjado");
  auto* s1 = dynamic_cast<Espacio*>(planta->BuscaPorNombre("S1"));
  EXPECT_EQ(s1->origen, "PLNTA-V3");
  EXPECT_EQ(s1->elementosVentilacion, (ListaCadenas{"A", "B", "C"}));
}

TEST_F(BloquesEspacio, LecturaDeValoresSueltos) {
  Espacio* e = lee(
      "    \"S\" = SPACE\r\n            TYPE = CONDITIONED\r\n            SPACE-TYPE = \"#Residencial\"\r\n"
      "            ..\r\n",
      "S");
  // The block says "#Residencial"; the leading mark is dropped before the name is kept.
  EXPECT_EQ(e->condicion, "Residencial");
  EXPECT_EQ(e->tipoEspacio, "Acondicionado");
  EXPECT_EQ(e->poligono, "Ninguno");
  EXPECT_EQ(e->estadoPoligono, estadovalor::kPorDefecto);
  EXPECT_TRUE(e->opcionClase);  // no hygrometry given: by class

  // Without TYPE the stored type maps like a read one.
  Espacio* sinTipo = lee("    \"T\" = SPACE\r\n            SPACE-TYPE = \"Residencial\"\r\n            ..\r\n", "T");
  EXPECT_EQ(sinTipo->tipoEspacio, "No acondicionado");
}

// A block without them gives each keyword the dictionary's default.
TEST_F(BloquesEspacio, ClavesAusentesTomanElDefectoDelDiccionario) {
  // TYPE is the one keyword given, so the four values below can come only from defaults.
  Espacio* e = lee("    \"S\" = SPACE\r\n            TYPE = CONDITIONED\r\n            ..\r\n", "S");
  const struct {
    const char* clave;
    double leido;
  } casos[] = {{"MULTIPLIER", double(e->repetidor)},
               {"MULTIPLIED", double(e->multiplicado)},
               {"FLOOR-WEIGHT", e->plantaPesada},
               {"PILLARS-NUMBERS", double(e->pilares)}};
  // Compared with the dictionary itself and not with fixed numbers, so a changed default there
  // needs no change here.
  for (const auto& k : casos) EXPECT_FLOAT_EQ(k.leido, declaracionesbdl::PorDefecto("SPACE", k.clave)) << k.clave;
}

// A space named like a key keeps its real values.
TEST_F(BloquesEspacio, NombreComoClave) {
  // The name holds " X 1", which looks like the keyword X with the value 1. A search over the
  // whole block that did not skip the name would give 1 in place of 4.5.
  Espacio* e = lee(
      "    \"SALA X 1\" = SPACE\r\n            X                 =            4.5\r\n"
      "            SPACE-TYPE        = \"Residencial\"\r\n            ..\r\n",
      "SALA X 1");
  EXPECT_FLOAT_EQ(e->x, 4.5f);
  EXPECT_EQ(e->estadoX, estadovalor::kLeido);
}

TEST_F(BloquesEspacio, CondicionesEnLaEdicionDeCertificacion) {
  Espacio* e = nuevo("A");
  e->PonPropiedad("Condicion", "Residencial");
  std::string t = escribe(*e);
  EXPECT_TRUE(contiene(t, "            SPACE-TYPE        = \"Residencial\"\n"));
  EXPECT_TRUE(contiene(t, "            SYSTEM-CONDITIONS = \"Residencial\"\n"));
  EXPECT_TRUE(contiene(t, "            SPACE-CONDITIONS  = \"Residencial\"\n"));
  // The block names the condition three times, yet the list of used names holds it once.
  EXPECT_EQ(bdCondicionOperacion::DameInstancia(0)->DameNombresUsados(), ListaCadenas{"Residencial"});

  EXPECT_EQ(e->SinCondicionDeSuTipo(), "");

  // The same visible name for another space type: only SPACE-TYPE, and the space says in
  // words what it lacks.
  e->tipoEspacio = "No acondicionado";
  t = escribe(*e);
  EXPECT_TRUE(contiene(t, "SPACE-TYPE        = \"Residencial\""));
  EXPECT_FALSE(contiene(t, "SYSTEM-CONDITIONS"));
  EXPECT_FALSE(contiene(t, "SPACE-CONDITIONS "));
  EXPECT_EQ(e->SinCondicionDeSuTipo(),
            "El espacio \"A\" (No acondicionado) tiene como \"Tipo de uso\" \"Residencial\", que no es de ese tipo "
            "de espacio. Elija su \"Tipo de uso\" en el diálogo del espacio.");
  // With the use's twin of that type, that one.
  condicion("Residencial NoAcond", "Residencial", "No acondicionado");
  // The twin is found by the shared visible name together with the space type, and the block then
  // carries its internal name, "Residencial NoAcond".
  t = escribe(*e);
  EXPECT_TRUE(contiene(t, "            SYSTEM-CONDITIONS = \"Residencial NoAcond\"\n"));
  EXPECT_TRUE(contiene(t, "            SPACE-CONDITIONS  = \"Residencial NoAcond\"\n"));
  EXPECT_EQ(e->SinCondicionDeSuTipo(), "");
}

// The space's own condition, else the floor's, else the building's.
TEST_F(BloquesEspacio, CascadaDeCondicion) {
  condicion("Intensidad Alta - 12h", "Intensidad Alta - 12h", "Acondicionado");
  // Given no condition of its own, so the search has to go upwards. The building also has one
  // here, which shows that the floor's comes first.
  Espacio* e = nuevo("A");
  edificio->PonPropiedad("SpaceCondition", "Residencial");
  planta->condicion = "Intensidad Alta - 12h";
  EXPECT_TRUE(contiene(escribe(*e), "SPACE-TYPE        = \"Intensidad Alta - 12h\""));
  // A second space is used because writing can leave the inherited condition in the space, as the
  // last line of this test shows for B; A may already hold the floor's.
  Espacio* b = nuevo("B");
  planta->condicion = "Ninguno";
  EXPECT_TRUE(contiene(escribe(*b), "SPACE-TYPE        = \"Residencial\""));
  EXPECT_EQ(b->condicion, "Residencial");
}

TEST_F(BloquesEspacio, IluminacionSegunTipoDeEdificio) {
  Espacio* e = nuevo("A");
  e->PonPropiedad("Potencia iluminación", "12.5");
  e->PonPropiedad("Renovaciones", "3");
  // In a single-family building the space's own 12.5 and 3 are passed over: the power written is
  // 4.4 and the air changes are the building's 1.
  EXPECT_TRUE(contiene(escribe(*e), "           POWER     = 4.4\n"));
  EXPECT_TRUE(contiene(escribe(*e), "           AIR-CHANGES/HR        = 1.000000\n"));  // the building's
  edificio->PonPropiedad("Tipo edificio", "Terciario");
  // The air changes are typed again after the change of building type. The power is not, and its
  // 12.5 still appears below, so the earlier write did not replace it.
  e->PonPropiedad("Renovaciones", "3");
  EXPECT_TRUE(contiene(escribe(*e), "           POWER     = 12.500000\n"));
  EXPECT_TRUE(contiene(escribe(*e), "           AIR-CHANGES/HR        = 3.000000\n"));
  // A space that cannot be lived in gets no air-change line, although a value was typed.
  e->tipoEspacio = "No habitable";
  EXPECT_FALSE(contiene(escribe(*e), "AIR-CHANGES/HR"));
}

TEST_F(BloquesEspacio, RepetidorYMultiplicado) {
  Espacio* e = nuevo("A");
  e->PonPropiedad("Condicion", "Residencial");
  e->PonPropiedad("Repetidor", "2");
  // Empties the log so that the next check speaks for this write alone.
  FicheroLog::DameInstancia()->Inicializa();
  escribe(*e);
  EXPECT_TRUE(FicheroLog::DameInstancia()->DameErrores().empty());  // no check-log entry
  // The same space without walls is now reported: with a multiplier of 2 the write made no entry,
  // with 1 it does.
  e->PonPropiedad("Repetidor", "1");
  escribe(*e);
  EXPECT_FALSE(FicheroLog::DameInstancia()->DameErrores().empty());  // no walls

  // A multiplied space is left out of the export altogether, not written as an empty block.
  e->multiplicado = 1;
  std::ostringstream pd2;
  e->EscribePD2(pd2);
  EXPECT_EQ(pd2.str(), "");
}

TEST_F(BloquesEspacio, BloqueDeExportacion) {
  Espacio* e = nuevo("A");
  e->PonPropiedad("Altura", "3");
  e->PonPropiedad("Poligono", "P1");
  e->numeroForjados = 2;
  // With this thickness of 0.6 the 3 typed above comes out as HEIGHT 2.7, that is 0.3 less, half
  // of the thickness set.
  e->espesorForjados[0] = 0.6f;
  std::ostringstream s;
  e->EscribePD2(s);
  // The whole text is compared, so order and spacing are fixed too: Z comes before Y, and HEIGHT
  // has its own indent. The polygon is written by name although this test puts no P1 in the
  // library. The 4.4 and 1 are the residential lighting and air changes.
  EXPECT_EQ(s.str(),
            "    \"A\" = SPACE\n"
            "            X                 =              0\n"
            "            Z                 =              0\n"
            "            Y                 =              0\n"
            "            AZIMUTH           =              0\n"
            "                   HEIGHT        =            2.7\n"
            "            POLYGON           = \"P1\"\n"
            "            ZONE-TYPE         = CONDITIONED\n"
            "            MULTIPLIER        = 1\n"
            "            LIGHTING-W/AREA   = (           4.4)\n"
            "            C-C-REND-LUM      =              7\n"
            "            C-AREA            =             10\n"
            "           AIR-CHANGES/HR        = 1.000000\n"
            "            ..\n");
}

TEST_F(BloquesEspacio, BloqueParaOtraEdicion) {
  Espacio* e = nuevo("A");
  e->PonPropiedad("Condicion", "Residencial");
  e->PonPropiedad("Origen", "PLNTA-V2");
  e->PonPropiedad("Altura", "3");
  std::ostringstream s;
  // The second argument is the edition whose block is wanted; the current edition stays as it is.
  e->EscribeBDLEspacio2(s, 1);
  const std::string t = s.str();
  EXPECT_TRUE(contiene(t, "\n             HEIGHT        =              3\n"));
  // The space holds its origin as "PLNTA-V2" and the block says "FLOOR-V2". The line is expected
  // both before and after TYPE, with its two trailing spaces.
  EXPECT_TRUE(contiene(t,
                       "            LOCATION          = FLOOR-V2  \n            TYPE              = CONDITIONED\n"
                       "            LOCATION          = FLOOR-V2  \n"));
  EXPECT_TRUE(contiene(t, "            SYSTEM-CONDITIONS = \"Residencial\"\n"));
  EXPECT_FALSE(contiene(t, "POWER"));  // lighting follows the edition asked for
}

// In the demand and peak-load edition the standard block names the CTE counterpart.
TEST_F(BloquesEspacio, TraduccionDesdeLaEdicionDeCargas) {
  // The fixture has already built the building under the initial edition; from here on the spaces
  // work with the edition set here.
  Version::DameInstancia()->PonVersion(Version::Hovnar);
  CondicionOperacion* propia = condicion("Vivienda", "Vivienda", "Acondicionado", 3);
  // Ties the condition of list 3 to the one named "Residencial" that the fixture put in list 0.
  // The block carries this name, not "Vivienda".
  propia->PonPropiedad("Condición CTE", "Residencial");
  Espacio* e = nuevo("A");
  e->condicion = "Vivienda";
  std::ostringstream s;
  e->EscribeBDLEspacio2(s, 4);
  EXPECT_TRUE(contiene(s.str(), "SPACE-TYPE        = \"Residencial\"\n"));
  EXPECT_TRUE(contiene(s.str(), "SPACE-CONDITIONS  = \"Residencial\"\n"));
}

// A condition the installation lacks is kept as named (the open refuses it); only a space
// that cannot be lived in, and the retired name whose successor is known, take the
// installation's condition, and the check log says so.
TEST_F(BloquesEspacio, CondicionObsoleta) {
  struct Caso {
    const char* tipoEdificio;
    const char* tipoEspacio;
    const char* condicion;
    const char* tipoEsperado;
    const char* condicionEsperada;
  };
  // Building type, TYPE word and condition as read, then the space type and condition expected.
  // The second and third rows show that a space that cannot be lived in is changed in both kinds
  // of building; the first and fifth keep "Vieja" although the library lacks it.
  const Caso casos[] = {
      {"Unifamiliar", "UNCONDITIONED", "Vieja", "No acondicionado", "Vieja"},
      {"Unifamiliar", "UNHABITED", "No habitable", "No habitable", "Nivel de estanqueidad 1"},
      {"Terciario", "UNHABITED", "Vieja", "No habitable", "Nivel de estanqueidad 1"},
      {"Terciario", "CONDITIONED", "Baja carga interna", "Acondicionado", "Residencial"},
      {"Terciario", "CONDITIONED", "Vieja", "Acondicionado", "Vieja"},
      {"Unifamiliar", "CONDITIONED", "Residencial", "Acondicionado", "Residencial"},  // still there
  };
  int n = 0;
  for (const Caso& c : casos) {
    edificio->PonPropiedad("Tipo edificio", c.tipoEdificio);
    FicheroLog::DameInstancia()->Inicializa();
    // The spaces of earlier rows stay on the floor, so each row takes a name of its own: E0, E1
    // and so on.
    const std::string nombre = "E" + std::to_string(n++);
    Espacio* e = lee("    \"" + nombre + "\" = SPACE\r\n            TYPE = " + c.tipoEspacio +
                         "\r\n            SPACE-TYPE = \"" + c.condicion + "\"\r\n            ..\r\n",
                     nombre);
    EXPECT_EQ(e->tipoEspacio, c.tipoEsperado) << nombre;
    EXPECT_EQ(e->condicion, c.condicionEsperada) << nombre;
    const bool renombrada = std::string(c.condicion) != c.condicionEsperada;
    // The replacement is also stored as the system condition; when the name is kept, this field
    // stays empty.
    EXPECT_EQ(e->sistemaCondiciones, renombrada ? c.condicionEsperada : "") << nombre;
    const auto& errores = FicheroLog::DameInstancia()->DameErrores();
    if (!renombrada) {
      EXPECT_TRUE(errores.empty()) << nombre;
    } else {
      // Stops here when there is no entry, as the next check reads the first one.
      ASSERT_EQ(errores.size(), 1u) << nombre;
      // The log holds Windows-1252 text, so the expected words are converted before the search; as
      // UTF-8 the accented letter would not match.
      EXPECT_NE(errores[0].find(texto1252::desdeUtf8("El espacio " + nombre +
                                                     " utiliza una condición operacional obsoleta. Ha sido "
                                                     "modificada. ")),
                std::string::npos);
    }
  }
}

TEST_F(BloquesEspacio, AreaHaciaLaCondicion) {
  CondicionOperacion* c = bdCondicionOperacion::DameInstancia(0)->BuscaPorNombre("Residencial")
                              ? dynamic_cast<CondicionOperacion*>(
                                    bdCondicionOperacion::DameInstancia(0)->BuscaPorNombre("Residencial"))
                              : nullptr;
  ASSERT_NE(c, nullptr);
  Espacio* e = nuevo("A");
  e->PonPropiedad("Condicion", "Residencial");
  // The number of corners is set before they are assigned. They form a 4 by 5 rectangle, hence the
  // area of 20.
  e->DameCoordenadas().DimensionaPuntos(4);
  e->DameCoordenadas().AsignaPunto(0, 0, 0, 0);
  e->DameCoordenadas().AsignaPunto(1, 4, 0, 0);
  e->DameCoordenadas().AsignaPunto(2, 4, 5, 0);
  e->DameCoordenadas().AsignaPunto(3, 0, 5, 0);
  // The area is pushed from the space to the library condition it names, so it is read back from
  // the condition and not from the space.
  e->ActualizaAreaCondicion();
  float area = 0.0f;
  c->DamePropiedad("Área", area);
  EXPECT_FLOAT_EQ(area, 20.0f);
}

TEST_F(BloquesEspacio, ZonaYSistema) {
  Espacio* e = nuevo("A");
  std::ostringstream s;
  // The result says whether a block was written. The system comes first in the stream and names
  // the zone "Z_A", the space's name with a prefix, which EscribeZona then defines.
  EXPECT_TRUE(e->EscribeSistema(s));
  e->EscribeZona(s);
  EXPECT_EQ(s.str(),
            " \"Borrar\" = SYSTEM\n   TYPE             = PSZ\n   CONTROL-ZONE     = \"Z_A\"\n"
            "   C-C-SUPPLY-KW    = 1\n   C-C-COOL-CAP     = 100\n   C-C-COOL-SH-CAP  = 100\n"
            "   C-C-HEAT-CAP     = 100\n   C-C-HEAT-SOURCE  = 1\n   C-C-SUPPLY-FLOW  = 1000\n   ..\n"
            "    \"Z_A\" = ZONE\n            TYPE  = CONDITIONED\n            SPACE = \"A\"\n"
            "   C-C-ASSIG-FLOW = 10\n..\n");
  // A space that cannot be lived in has no system: the call returns false and leaves the stream
  // untouched.
  e->tipoEspacio = "No habitable";
  std::ostringstream vacio;
  EXPECT_FALSE(e->EscribeSistema(vacio));
  EXPECT_EQ(vacio.str(), "");
}
