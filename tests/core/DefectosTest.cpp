/*
 * Checks the block of default values that a project carries: how it is written, how it is read
 * back and how its values are asked for by name. The values live in one shared instance, which the
 * fixture frees around each test so that none sees what another left. The writing helper turns
 * that instance into text, and the reading helper sends a project text through a real file and the
 * block reader into it. Reading changes what the block gives and leaves the rest, so tests that
 * need the initial values must reset first.
 */
#include "core/Defectos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "platform/Ficheros.h"

namespace {

class DefectosTest : public ::testing::Test {
 protected:
  // After freeing, the next DameInstancia makes a new object with the initial values. A pointer
  // taken before is no longer valid, so each test asks for its own.
  void SetUp() override { Defectos::Libera(); }
  void TearDown() override { Defectos::Libera(); }

  // The stream receives the whole block, so two states can be compared byte by byte through their
  // texts.
  static std::string escribe() {
    std::ostringstream s;
    Defectos::DameInstancia()->EscribeBDL(s);
    return s.str();
  }
  // The block as the project reader hands it over: the file read and normalised, then
  // the object's block taken out of it.
  static void lee(const std::string& proyecto) {
    // Every call writes over the same file. The ASSERTs below leave this helper alone and not the
    // test that called it, which goes on with the instance unread.
    const std::string ruta = std::string(SUITE_TEST_WORK) + "/defectos_proyecto.cte";
    std::filesystem::create_directories(SUITE_TEST_WORK);
    ASSERT_TRUE(ficheros::escribeFicheroAtomico(ruta, proyecto));
    LeerBDL fichero(ruta);
    LeerBDL bloque = LeerBDL::LeerBDLBloque(fichero, "DEFECTOS", "\"Por Defecto\"");
    ASSERT_TRUE(bloque.TieneTexto());
    Defectos::DameInstancia()->LeeBDL(bloque);
  }
  // Puts another object first, so the block has to be found by its kind and name and not by its
  // place. The lines passed in must bring their own CR LF.
  static std::string bloqueCon(const std::string& lineas) {
    return "\"P01\" = FLOOR\r\n   ..\r\n\"Por Defecto\" = DEFECTOS\r\n" + lineas + "   ..\r\n";
  }
};

}  // namespace

TEST_F(DefectosTest, InitialBlockLinesAsTheProjectFilesHoldThem) {
  const std::string t = escribe();
  EXPECT_EQ(t.rfind("\"Por Defecto\" = DEFECTOS\n", 0), 0u);
  // The blanks are part of what is tested: their number varies from line to line and the file must
  // keep it. The currency is the single byte 0x80, the euro sign in Windows-1252, not its UTF-8
  // form.
  for (const char* linea : {
           "   PEInclinacion   =             90\n",
           "   PEConstruccionV = \"Ninguno\"\n",
           "   ParticionesInterioresConstruccion = \"Ninguno\"\n",
           "   VlongLD         =              0\n",
           "   VY              =              1\n",
           "   VTIPO           = \"Ninguno\"\n",
           "   POSITION-LAMAS      = Ninguno\n",
           "   RadioSeleccion  =            0.5\n",
           "   PesoCubierta    =           0\n",
           "   Moneda            = \x80\n",
           "   COPCal            =            0.3\n",
           "   Marcar3D          =          1\n",
           "   Triangular        =          1\n",
           "   calDemanda          =          1\n",
           "   CostePerfiles = (  )\n",
       })
    EXPECT_NE(t.find(linea), std::string::npos) << linea;
  const std::string cola = "   calDemanda          =          1\n   calPunta            =          1\n   ..\n";
  // Needed before the subtraction below, which is unsigned and would wrap round to a huge position
  // if the text were shorter than the ending.
  ASSERT_GT(t.size(), cola.size());
  EXPECT_EQ(t.substr(t.size() - cola.size()), cola);
}

TEST_F(DefectosTest, ReadingWhatWasWrittenWritesTheSameBytes) {
  Defectos* d = Defectos::DameInstancia();
  // Every kind of row away from its initial value.
  d->PEInclinacion = 75.5f;
  d->PEConstruccionV = "Fachada ladrillo";
  d->ForjadosTerreno = "Solera \xe1rida";
  d->VTIPO = "Hueco 1";
  d->POSITION_LAMAS = "EXTERIOR";
  d->LAMAS_REFLECTIVITY = 0.25f;
  d->VlongRH = 1.125f;
  d->REPREEJE = 0;
  d->GAlturaEspacios = 2.7f;
  d->RadioSeleccion = 0.35f;
  d->PesoMedianera = 2;
  d->PosicionForjado = 3;
  d->Moneda = "$";
  d->FSimultRef = 65;
  d->TamCuad = 0.5f;
  d->MarcarCub = 1;
  d->Triangular = false;
  d->cbResEsp = 1;
  d->cbDatosGeneralesD = 0;
  d->cbGraficosAd = 1;
  d->NPERF = 3;
  d->CostePerfiles = {12.5, 0.04, 3};
  d->calPunta = 0;
  const std::string primera = escribe();
  EXPECT_NE(primera.find("   CostePerfiles = (  12.5 ,0.04  ,3 )\n"), std::string::npos);

  // The reset, with the check after it, proves that the values really left the object. Without it
  // the comparison at the end would hold even if reading did nothing.
  d->Inicializa();
  ASSERT_NE(escribe(), primera);
  // The written text ends its lines in LF, and project files in CR LF, so it is converted. The
  // objects before and after show that the block is cut at its own limits.
  lee("\"P01\" = FLOOR\r\n   ..\r\n" + texto1252::aCrLf(primera) + "\"E1\" = SPACE\r\n   ..\r\n");
  EXPECT_EQ(escribe(), primera);
  // Besides the value, the object records where it came from: read from the project here, by
  // default when the block does not give it.
  EXPECT_EQ(d->estadoTamCuad, estadovalor::kLeido);
  EXPECT_FLOAT_EQ(d->RadioSeleccion, 0.35f);
}

TEST_F(DefectosTest, ABlockWithOnlyTheSpaceHeightChangesOnlyThat) {
  const std::string inicial = escribe();
  lee(bloqueCon("   GAlturaEspacios =            2.5\r\n"));
  // The expected text is the initial one with a single line exchanged, so a change in any other
  // value would show.
  std::string esperado = inicial;
  const std::string antes = "   GAlturaEspacios =              3\n";
  esperado.replace(esperado.find(antes), antes.size(), "   GAlturaEspacios =            2.5\n");
  EXPECT_EQ(escribe(), esperado);
  EXPECT_EQ(Defectos::DameInstancia()->estadoTamCuad, estadovalor::kPorDefecto);
}

TEST_F(DefectosTest, TriangulationIsOnOnlyForOne) {
  struct Caso {
    const char* linea;
    bool antes;
    bool despues;
  } casos[] = {
      {"   Triangular = 0\r\n", true, false},
      {"   Triangular = 2\r\n", true, false},
      {"   Triangular = 1\r\n", false, true},
      {"   Marcar3D = 0\r\n", false, false},  // absent: unchanged
      {"   Marcar3D = 0\r\n", true, true},
  };
  for (const Caso& c : casos) {
    // Set by hand because reading does not reset the instance, and what an absent key leaves
    // depends on the value before.
    Defectos::DameInstancia()->Triangular = c.antes;
    lee(bloqueCon(c.linea));
    EXPECT_EQ(Defectos::DameInstancia()->Triangular, c.despues) << c.linea;
  }
}

TEST_F(DefectosTest, CostProfilesFollowTheAnnouncedCount) {
  Defectos* d = Defectos::DameInstancia();
  lee(bloqueCon("   NPERF = 3\r\n   CostePerfiles = (  1.5 ,2 ,3.25 )\r\n"));
  EXPECT_EQ(d->NPERF, 3);
  EXPECT_EQ(d->CostePerfiles, (std::vector<double>{1.5, 2, 3.25}));

  // With a count of 0 the list is not read, even though the block gives one, and the three costs
  // of the previous block stay.
  lee(bloqueCon("   NPERF = 0\r\n   CostePerfiles = (  9 ,9 )\r\n"));
  EXPECT_EQ(d->CostePerfiles, (std::vector<double>{1.5, 2, 3.25}));  // left as it was

  // A longer list than announced: never more costs than NPERF.
  lee(bloqueCon("   NPERF = 2\r\n   CostePerfiles = (  4 ,5 ,6 ,7 ,8 )\r\n"));
  EXPECT_EQ(d->CostePerfiles, (std::vector<double>{4, 5}));

  // A shorter one: the missing costs are 0, so the count and the list agree.
  lee(bloqueCon("   NPERF = 3\r\n   CostePerfiles = (  4 )\r\n"));
  EXPECT_EQ(d->CostePerfiles, (std::vector<double>{4, 0, 0}));
}

TEST_F(DefectosTest, ReportChaptersReadReachTheObject) {
  Defectos* d = Defectos::DameInstancia();
  lee(bloqueCon("   cbDatosGeneralesD   =          0\r\n   cbEvoRefBatC        =          1\r\n"
                "   calDemanda          =          0\r\n"));
  EXPECT_EQ(d->cbDatosGeneralesD, 0);
  EXPECT_EQ(d->cbEvoRefBatC, 1);
  EXPECT_EQ(d->calDemanda, 0);
  // Not given in the block, so it keeps its initial 1 although its neighbour calDemanda was read
  // as 0.
  EXPECT_EQ(d->calPunta, 1);
}

// A reset brings back the values without a key too, not the last project's.
TEST_F(DefectosTest, ResetAlsoRestoresTheFieldsWithoutKey) {
  Defectos* d = Defectos::DameInstancia();
  d->AzimutEdificio = 30;
  d->EsferasNivelEspacio = d->EsferasNivelCoronacion = false;
  d->NombresAutomaticos = 0;
  d->Triangular = false;
  d->Inicializa();
  EXPECT_FLOAT_EQ(d->AzimutEdificio, 0);
  EXPECT_TRUE(d->EsferasNivelEspacio);
  EXPECT_TRUE(d->EsferasNivelCoronacion);
  EXPECT_EQ(d->NombresAutomaticos, 1);
  EXPECT_TRUE(d->Triangular);
}

TEST_F(DefectosTest, GettersByName) {
  Defectos* d = Defectos::DameInstancia();
  lee(bloqueCon("   VTIPO = \"Doble 4-6-4\"\r\n   CUConstruccion = \"Cubierta plana\"\r\n   VAltura = 1.2\r\n"
                "   Moneda = $\r\n"));
  // A marker that no property holds, to tell an answer from a name not recognised, which leaves
  // the variable as it was.
  std::string texto = "sin tocar";
  d->DamePropiedad("VTipo", texto);
  EXPECT_EQ(texto, "Doble 4-6-4");
  // Names are matched with their capitals: the file writes the key as VTIPO, but the property
  // answers to VTipo.
  texto = "sin tocar";
  d->DamePropiedad("VTIPO", texto);
  EXPECT_EQ(texto, "sin tocar");
  d->DamePropiedad("CUConstruccion", texto);
  EXPECT_EQ(texto, "Cubierta plana");
  d->DamePropiedad("Nombre", texto);
  EXPECT_EQ(texto, "Defectos");
  d->DamePropiedad("Moneda", texto);  // not answered by name
  EXPECT_EQ(texto, "Defectos");
  EXPECT_EQ(d->Moneda, "$");

  // The same kind of marker for numbers. The three reads that follow give one value from the block
  // and two initial ones, 3 and 0.
  float real = -7;
  d->DamePropiedad("VAltura", real);
  EXPECT_FLOAT_EQ(real, 1.2f);
  d->DamePropiedad("GAlturaEspacios", real);
  EXPECT_FLOAT_EQ(real, 3.0f);
  d->DamePropiedad("VlongOW", real);
  EXPECT_FLOAT_EQ(real, 0.0f);
  real = -7;
  d->DamePropiedad("RadioSeleccion", real);  // a field, not a getter key
  EXPECT_FLOAT_EQ(real, -7.0f);
}
