// The manager's own floors, spaces and result objects, built through its factory.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/Directorios.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "libmanager/Contenedor.h"
#include "libmanager/Espacio.h"
#include "libmanager/Planta.h"
#include "libmanager/Plano.h"
#include "libmanager/Poligono.h"
#include "libmanager/ResEspacio.h"
#include "libmanager/ResPlantaKwelt.h"
#include "model/bdPoligonos.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "results/ResPlanta.h"

namespace {

namespace fs = std::filesystem;
using kalp::Espacio;
using kalp::Planta;

// The building the floors hang from: orientation and reference point.
class EdificioPrueba : public kalp::Contenedor {
 public:
  EdificioPrueba() : kalp::Contenedor("EDIFICIO") {}
  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& p, float& v) override {
    if (p == "Azimuth") v = azimuth;
    else if (p == "XRef") v = xRef;
    else if (p == "YRef") v = yRef;
  }
  float azimuth = 0, xRef = 0, yRef = 0;
};

class ModeloKalp : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: ctest runs the tests of this file side by side.
    dir = std::string(SUITE_TEST_WORK) + "/modelokalp/" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    fs::remove_all(dir);
    fs::create_directories(dir + "tmp");
    ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir + "config.ini", "TMP = \"tmp\\\"\r\n"));
    FicheroLog::Libera();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir);
    Idioma::Libera();
  }
  void TearDown() override {
    // A floor lets its spaces go instead of destroying them; the test made them, so it frees them.
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
      auto* planta = dynamic_cast<Planta*>(edificio.DameHijo(i));
      while (planta && planta->NumeroHijos() > 0) {
        ObjetoBase* espacio = planta->DameHijo(0);
        planta->QuitaHijo(espacio);
        delete espacio;
      }
    }
    bdPoligonos::DestruyeLista(bdPoligonos::DameInstancia());
    FicheroLog::Libera();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    Idioma::Libera();
  }
  void Poligono(const std::string& nombre, std::vector<std::array<float, 2>> v) {
    auto* p = new kalp::Poligono(nombre);
    p->PonVertices(v);
    bdPoligonos::DameInstancia()->AnadeHijo(p);
  }
  // A floor and a space made by the factory, the blocks read in that order.
  Planta* LeePlanta(const std::string& bloque) {
    const std::string n = edificio.CreaHijo("P1", 1);
    auto* p = dynamic_cast<Planta*>(edificio.BuscaPorNombre(n));
    LeerBDL l = LeerBDL::DesdeTexto(bloque);
    if (p) p->LeeBDL(l);
    return p;
  }
  Espacio* LeeEspacio(Planta* planta, const std::string& nombre, const std::string& bloque) {
    const std::string n = planta->CreaHijo(nombre, 2);
    auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n));
    LeerBDL l = LeerBDL::DesdeTexto(bloque);
    if (e) e->LeeBDL(l);
    return e;
  }
  static std::string Texto(ObjetoBase* o, const std::string& p) {
    std::string v;
    o->DamePropiedad(p, v);
    return v;
  }
  static std::string Bloque(ObjetoBase* o, bool pd2 = false) {
    std::ostringstream s;
    if (pd2) o->EscribePD2Libreria(s); else o->EscribeBDL(s);
    return s.str();
  }
  std::string dir;
  EdificioPrueba edificio;
};

TEST_F(ModeloKalp, FactoryBuildsTheModelKinds) {
  kalp::Contenedor c("C");
  const std::string p = c.CreaHijo("PL", 1), e = c.CreaHijo("ES", 2), g = c.CreaHijo("PO", 9),
                    f = c.CreaHijo("FO", 32);
  EXPECT_NE(dynamic_cast<Planta*>(c.BuscaPorNombre(p)), nullptr);
  EXPECT_NE(dynamic_cast<Espacio*>(c.BuscaPorNombre(e)), nullptr);
  EXPECT_NE(dynamic_cast<kalp::Poligono*>(c.BuscaPorNombre(g)), nullptr);
  EXPECT_NE(dynamic_cast<kalp::Plano*>(c.BuscaPorNombre(f)), nullptr);
  EXPECT_EQ(c.BuscaPorNombre(e)->DameTipo(), 2);
}

TEST_F(ModeloKalp, FloorBlockReadWrittenInBothForms) {
  Poligono("SUELO", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  Planta* sin = LeePlanta("\"P1\" = FLOOR\n FLOOR-HEIGHT = 3\n ..\n");
  ASSERT_NE(sin, nullptr);
  EXPECT_EQ(sin->poligono, "DEFECTO POLIGONO");
  EXPECT_EQ(sin->estadoPoligono, estadovalor::kPorDefecto);
  EXPECT_EQ(sin->alturaEspacios, 0.0f);
  EXPECT_EQ(sin->estadoAlturaEspacios, estadovalor::kLeido);
  EXPECT_FALSE(sin->EsValidoPlanta());

  Planta* p = LeePlanta("\"P1\" = FLOOR\n POLYGON = \"SUELO\"\n X = 2.5\n FLOOR-HEIGHT = 3\n SPACE-HEIGHT = 2.7\n ..\n");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->EsValidoPlanta());
  EXPECT_FLOAT_EQ(p->DameValorReal("alturaEspacios"), 2.7f);
  EXPECT_EQ(p->DameValorReal("AlturaEspacios"), 0.0f);
  const std::string n = p->nombre;
  EXPECT_EQ(Bloque(p),
            "\"" + n + "\" = FLOOR\n"
            "      X             =            2.5\n"
            "      POLYGON       =  \"SUELO\"\n"
            "      FLOOR-HEIGHT  =              3\n"
            "      SPACE-HEIGHT  =            2.7\n"
            "      SHAPE         =  \"POLYGON\"\n"
            "      ..\n");
  EXPECT_EQ(Bloque(p, true),
            "\"" + n + "\" = FLOOR\n"
            "      X             =            2.5\n"
            "      POLYGON       =  \"SUELO\"\n"
            "      FLOOR-HEIGHT  =              3\n"
            "      ..\n");
}

TEST_F(ModeloKalp, FloorOutlineTurnsByFloorAndBuilding) {
  Poligono("SUELO", {{0, 0}, {4, 0}, {4, 2}, {0, 2}});
  edificio.azimuth = 90;
  edificio.xRef = 100;
  edificio.yRef = 200;
  Planta* p = LeePlanta("\"P1\" = FLOOR\n POLYGON = \"SUELO\"\n X = 1\n Y = 1\n Z = 3\n AZIMUTH = 90\n ..\n");
  ASSERT_NE(p, nullptr);
  const kalp::Coordenadas& c = p->DameCoordenadas();
  ASSERT_EQ(c.DameNumeroPuntos(), 4);
  // Vertex (4, 0): floor turn 90 -> (1, -3); building turn 90 -> (-3, -1); + reference.
  EXPECT_NEAR(c.DameX(1), 97, 1e-4);
  EXPECT_NEAR(c.DameY(1), 199, 1e-4);
  EXPECT_EQ(c.DameZ(1), 3);
  // Vertex (0, 0) -> (1, 1) -> (1, -1).
  EXPECT_NEAR(c.DameX(0), 101, 1e-4);
  EXPECT_NEAR(c.DameY(0), 199, 1e-4);
  EXPECT_FALSE(p->geometriaPendiente);
}

TEST_F(ModeloKalp, SpaceBlockMapsTypesConditionsAndLocation) {
  Poligono("SUELO", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  Poligono("SALA", {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  Planta* p = LeePlanta("\"P1\" = FLOOR\n POLYGON = \"SUELO\"\n Z = 3\n SPACE-HEIGHT = 2.6\n ..\n");
  ASSERT_NE(p, nullptr);
  struct Caso {
    const char* tipo;  // the TYPE line, or none
    const char* almacenado;
    const char* escrito;
  } casos[] = {{nullptr, "NO HABITADO", "UNCONDITIONED"},
               {"CONDITIONED", "HABITADO", "CONDITIONED"},
               {"UNHABITED", "NO HABITABLE", "UNHABITED"},
               {"UNCONDITIONED", "NO HABITADO", "UNCONDITIONED"}};
  int i = 0;
  for (const Caso& c : casos) {
    // SPACE-TYPE ahead of TYPE must not lend it its value.
    std::string b = "\"E" + std::to_string(i) + "\" = SPACE\n SPACE-TYPE = \"#Residencial\"\n";
    if (c.tipo) b += std::string(" TYPE = ") + c.tipo + "\n";
    b += " POLYGON = \"SALA\"\n LOCATION = FLOOR-V2\n ..\n";
    Espacio* e = LeeEspacio(p, "E" + std::to_string(i++), b);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->tipoEspacio, c.almacenado) << b;
    EXPECT_EQ(e->condicionesOperacionales, "Residencial");
    EXPECT_EQ(e->origen, "PLNTA-V2");
    EXPECT_FLOAT_EQ(e->altura, 2.6f);  // the floor's space height
    const std::string escrito = Bloque(e);
    EXPECT_NE(escrito.find(std::string("            TYPE              = ") + c.escrito + "\n"), std::string::npos)
        << escrito;
    EXPECT_NE(escrito.find("            LOCATION          = FLOOR-V2  \n"), std::string::npos);
    EXPECT_EQ(escrito.find("HEIGHT"), std::string::npos);  // taken from the floor, not read
  }
}

TEST_F(ModeloKalp, SpaceWritersInBothForms) {
  Poligono("SUELO", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  Poligono("SALA", {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  Planta* p = LeePlanta("\"P1\" = FLOOR\n POLYGON = \"SUELO\"\n ..\n");
  Espacio* e = LeeEspacio(p, "SALA1",
                          "\"SALA1\" = SPACE\n POLYGON = \"SALA\"\n TYPE = CONDITIONED\n X = 1\n Y = 2\n"
                          " HEIGHT = 2.5\n SPACE-TYPE = \"Residencial\"\n SPACE-CONDITIONS = \"Residencial_SPC\"\n"
                          " SYSTEM-CONDITIONS = \"Residencial_AC\"\n FLOOR-WEIGHT = 200\n MULTIPLIER = 2\n"
                          " PILLARS-NUMBERS = 4\n AREA = 4\n ..\n");
  ASSERT_NE(e, nullptr);
  const std::string n = e->nombre;
  EXPECT_EQ(Bloque(e),
            "    \"" + n + "\" = SPACE\n"
            "            X                 =              1\n"
            "            Y                 =              2\n"
            "            HEIGHT            =            2.5\n"
            "            SHAPE             = POLYGON \n"
            "            POLYGON           = \"SALA\"\n"
            "            TYPE              = CONDITIONED\n"
            "            SYSTEM-CONDITIONS = \"Residencial_AC\"\n"
            "            SPACE-CONDITIONS  = \"Residencial_SPC\"\n"
            "            FLOOR-WEIGHT      =            200\n"
            "            MULTIPLIER        = 2\n"
            "            PILLARS-NUMBERS   = 4\n"
            "            AREA              =              4\n"
            "            ..\n");
  EXPECT_EQ(Bloque(e, true),
            "    \"" + n + "\" = SPACE\n"
            "            X                 =              1\n"
            "            Y                 =              2\n"
            "            POLYGON           = \"SALA\"\n"
            "            FLOOR-WEIGHT      =            200\n"
            "            ..\n");
  e->tipoEspacio = "No acondicionado";
  EXPECT_NE(Bloque(e, true).find("            ZONE-TYPE              = UNCONDITIONED\n"), std::string::npos);
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::Espacio), "bien");
  EXPECT_EQ(Texto(e, "Altura"), "2.50");
  EXPECT_EQ(Texto(e, "Repetidor"), "2.00");
  EXPECT_EQ(Texto(e, "Azimuth"), "-10000000000");
}

TEST_F(ModeloKalp, SpaceChecksReportToTheLog) {
  Poligono("SUELO", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  Planta* p = LeePlanta("\"P1\" = FLOOR\n POLYGON = \"SUELO\"\n ..\n");
  mensajes::SumideroGrabador s;
  Espacio* sinUso = LeeEspacio(p, "A", "\"A\" = SPACE\n POLYGON = \"SUELO\"\n ..\n");
  EXPECT_TRUE(s.mensajes.empty());  // the readers show nothing
  Bloque(sinUso);
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::Espacio), "mal");
  ASSERT_EQ(s.mensajes.size(), 1u);
  EXPECT_NE(s.mensajes[0].texto.find("Condiciones Operacionales"), std::string::npos) << s.mensajes[0].texto;

  s.limpia();
  Espacio* perdido = LeeEspacio(p, "B", "\"B\" = SPACE\n POLYGON = \"NO-ESTA\"\n SPACE-TYPE = \"Residencial\"\n ..\n");
  EXPECT_FALSE(perdido->CompruebaPoligono());
  ASSERT_EQ(s.mensajes.size(), 1u);
  EXPECT_NE(s.mensajes[0].texto.find("NO-ESTA"), std::string::npos);
  s.limpia();
  Espacio* ninguno = LeeEspacio(p, "C", "\"C\" = SPACE\n SPACE-TYPE = \"Residencial\"\n ..\n");
  EXPECT_FALSE(ninguno->CompruebaPoligono());
  ASSERT_EQ(s.mensajes.size(), 1u);
  EXPECT_NE(s.mensajes[0].texto.find("\"Ninguno\""), std::string::npos);
}

TEST_F(ModeloKalp, ConditionSetterDerivesSystemAndSpaceConditions) {
  struct Caso {
    const char* tipo;
    const char* sistema;
  } casos[] = {{"HABITADO", "N_AC"}, {"NO HABITADO", "N_NOAC"}, {"NO HABITABLE", "Ninguno"}};
  for (const Caso& c : casos) {
    Espacio e("E");
    e.PonPropiedad("TipoEspacio", c.tipo);
    e.PonPropiedad("Condicion", "N");
    EXPECT_EQ(e.sistemaCondiciones, c.sistema) << c.tipo;
    EXPECT_EQ(e.condicionesEspacio, "N_SPC");
    EXPECT_EQ(Texto(&e, "CondicionesOperacionales"), "N");
  }
  Espacio e("E");
  e.PonPropiedad("Condicion", "Oficina");
  e.PonPropiedad("TipoEspacio", "NO HABITADO");
  EXPECT_EQ(e.sistemaCondiciones, "Oficina_NOAC");
  EXPECT_EQ(e.estadoTipoEspacio, estadovalor::kPorDefecto);
  e.PonPropiedad("Altura", "2.8");
  EXPECT_FLOAT_EQ(e.altura, 2.8f);
  EXPECT_EQ(e.estadoAltura, estadovalor::kTecleado);
  mensajes::SumideroGrabador s;
  e.PonPropiedad("Repetidor", "0");  // below 1: the default, and a message
  EXPECT_EQ(e.repetidor, 1);
  EXPECT_FALSE(s.mensajes.empty());
}

TEST_F(ModeloKalp, SpaceOutlineOnAFloorSideOrFree) {
  Poligono("SUELO", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  Poligono("SALA", {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  Planta* p = LeePlanta("\"P1\" = FLOOR\n POLYGON = \"SUELO\"\n Z = 3\n ..\n");
  // On the side from (10, 0) to (10, 10): the local x axis runs up that side.
  Espacio* lado = LeeEspacio(p, "L", "\"L\" = SPACE\n POLYGON = \"SALA\"\n LOCATION = FLOOR-V2\n Z = 0.5\n ..\n");
  const kalp::Coordenadas& c = lado->DameCoordenadas();
  ASSERT_EQ(c.DameNumeroPuntos(), 4);
  const float esperado[4][2] = {{10, 0}, {10, 2}, {8, 2}, {8, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c.DameX(i), esperado[i][0], 1e-4) << i;
    EXPECT_NEAR(c.DameY(i), esperado[i][1], 1e-4) << i;
    EXPECT_FLOAT_EQ(c.DameZ(i), 3.5f);
  }
  EXPECT_NEAR(lado->DameCoordenadas().DameArea(), 4.0f, 1e-4);

  // Free, turned 90 degrees clockwise about its own origin and moved to (5, 5).
  Espacio* libre = LeeEspacio(p, "F", "\"F\" = SPACE\n POLYGON = \"SALA\"\n X = 5\n Y = 5\n AZIMUTH = 90\n ..\n");
  const kalp::Coordenadas& f = libre->DameCoordenadas();
  ASSERT_EQ(f.DameNumeroPuntos(), 4);
  EXPECT_NEAR(f.DameX(1), 5, 1e-4);  // (2, 0) -> (0, -2)
  EXPECT_NEAR(f.DameY(1), 3, 1e-4);
  EXPECT_NEAR(f.DameX(3), 7, 1e-4);  // (0, 2) -> (2, 0)
  EXPECT_NEAR(f.DameY(3), 5, 1e-4);

  // The space's row of the element table uses that outline.
  ListaCadenas fila, alineaciones, anchuras, cabecera;
  lado->PonPropiedad("Condicion", "Residencial");
  lado->ImprimeElementoPDF(fila);
  EXPECT_EQ(fila, (ListaCadenas{lado->nombre, p->nombre, "Residencial", "1", "4.00", "0.00"}));
  lado->DameColumnasTabla(alineaciones, anchuras);
  EXPECT_EQ(anchuras, (ListaCadenas{"0.25", "0.20", "0.20", "0.14", "0.11", "0.11"}));
  lado->DameCabeceraTabla(cabecera);
  EXPECT_EQ(cabecera.size(), 6u);
  EXPECT_EQ(cabecera[4], "Área (m²)");
}

TEST_F(ModeloKalp, SpaceCopyTakesPropertiesAndChildren) {
  Espacio a("A");
  a.PonPropiedad("Poligono", "SALA");
  a.PonPropiedad("Altura", "2.9");
  a.PonPropiedad("Pilares", "3");
  a.PonPropiedad("Condicion", "Residencial");
  a.CreaHijo("PO", 9);
  Espacio b("B");
  b.Copia(&a);
  EXPECT_EQ(b.poligono, "SALA");
  EXPECT_FLOAT_EQ(b.altura, 2.9f);
  EXPECT_EQ(b.pilares, 3);
  EXPECT_EQ(b.sistemaCondiciones, "Residencial_AC");
  ASSERT_EQ(b.NumeroHijos(), 1);
  EXPECT_EQ(b.DameHijo(0)->DameTipo(), 9);
}

// A space result that answers what the floor averages.
class ResultadoPrueba : public ObjetoBase {
 public:
  ResultadoPrueba(std::string n, float area, float calO, float refO) : ObjetoBase(std::move(n)), a(area), c(calO), r(refO) {}
  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& p, float& v) override {
    if (p == "Area") v = a;
    else if (p == "Calefacción O" || p == "Calefacción P") v = c;
    else if (p == "Refrigeración O" || p == "Refrigeración P") v = r;
  }
  float a, c, r;
};

TEST_F(ModeloKalp, ResultFactoryByLanguageAndAreaWeightedAverages) {
  kalp::Contenedor c("R");
  c.CreaResultado("PL", "", 1);
  c.CreaResultado("ES", "", 2);
  EXPECT_NE(dynamic_cast<ResPlanta*>(c.BuscaPorNombre("PL")), nullptr);
  EXPECT_NE(dynamic_cast<kalp::ResEspacio*>(c.BuscaPorNombre("ES")), nullptr);
  Idioma::DameInstancia()->PonIdioma(2);
  c.CreaResultado("PK", "", 1);
  c.CreaResultado("EK", "", 2);
  auto* r = dynamic_cast<kalp::ResPlantaKwelt*>(c.BuscaPorNombre("PK"));
  ASSERT_NE(r, nullptr);
  EXPECT_NE(dynamic_cast<kalp::ResEspacioKwelt*>(c.BuscaPorNombre("EK")), nullptr);

  // No children: nothing to weight by, the averages are 0.
  r->ResultadosObjeto();
  EXPECT_EQ(Texto(r, "Calefacción O"), "0.00");

  r->AnadeHijo(new ResultadoPrueba("E1", 10, 50, 4));
  r->AnadeHijo(new ResultadoPrueba("E2", 30, 10, 8));
  r->ResultadosObjeto();
  EXPECT_FLOAT_EQ(r->DameAreaTotal(), 40);
  EXPECT_EQ(Texto(r, "Calefacción O"), "20.00");  // (500 + 300) / 40
  EXPECT_EQ(Texto(r, "Refrigeración O"), "7.00");  // (40 + 240) / 40
  r->ResultadosP();
  EXPECT_FLOAT_EQ(r->DameAreaTotal(), 40);
  EXPECT_EQ(Texto(r, "Calefacción P"), "20.00");
  r->ResultadosM();  // the children answer no set M
  EXPECT_EQ(Texto(r, "Calefacción M"), "0.00");
  // A second run adds to what is there: area 80, (20 + 800) / 80.
  r->ResultadosObjeto();
  EXPECT_FLOAT_EQ(r->DameAreaTotal(), 80);
  EXPECT_EQ(Texto(r, "Calefacción O"), "10.25");
  std::string otro = "sin tocar";
  r->DamePropiedad("Area", otro);
  EXPECT_EQ(otro, "sin tocar");
}

}  // namespace
