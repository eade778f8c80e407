/*
 * Tests how a building floor is typed in, read, written, copied, drawn and stored, with doubles in
 * place of the building, its spaces, the scene and the bitmap. The fixture resets the program-wide
 * state before each test, registers the space double in the child factory and gives the floor a
 * set of functions through which it reaches its spaces. Most tests set or read values and then
 * compare the written block, the logged messages or the calls recorded by the doubles. State words
 * kept beside the values decide what gets written: 0x8000 marks a default, 0xff0000 a value read,
 * 0 a typed one and 255 a refused one.
 */
#include "model/Planta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/DeclaracionesBDL.h"
#include "core/FabricaHijos.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "model/Coordenadas.h"
#include "model/EscalaBooleana.h"
#include "model/EscenaEdificio.h"
#include "model/Espacio.h"
#include "model/MapaBits.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"

namespace {

// A building that answers the real properties the floor reads.
class EdificioDoble : public Contenedor {
 public:
  EdificioDoble() : Contenedor("Edificio") {}
  using ObjetoBase::DamePropiedad;
  // An unknown property leaves the variable as it came, so the floor goes on with the value it had
  // before asking. Tests fill the map only with the properties they need.
  void DamePropiedad(const std::string& p, float& v) override {
    if (auto it = reales.find(p); it != reales.end()) v = it->second;
  }
  std::map<std::string, float> reales;
};

// A space with the few answers the floor's sums and writers ask for.
class EspacioDoble : public Contenedor {
 public:
  // Without further arguments this is a conditioned space with no area that counts once. The type
  // 2 is the same number under which the fixture registers this class in the factory.
  explicit EspacioDoble(std::string n, std::string tipoEspacio = "Acondicionado", double area = 0, int rep = 1)
      : Contenedor(std::move(n)), tipoEspacio(std::move(tipoEspacio)), area(area), repetidor(rep) {
    tipo = 2;
  }
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  // The space type comes from its own field, other texts from what PonPropiedad stored. A property
  // that was never set leaves the variable unchanged.
  void DamePropiedad(const std::string& p, std::string& v) override {
    if (p == "TipoEspacio") v = tipoEspacio;
    else if (auto it = textos.find(p); it != textos.end()) v = it->second;
  }
  void DamePropiedad(const std::string& p, int& v) override {
    if (p == "Repetidor") v = repetidor;
  }
  // Keeps whatever it is given, unchecked, so a test can see exactly which texts the floor passed
  // on, such as the height "2.5".
  void PonPropiedad(const std::string& p, const std::string& v) override { textos[p] = v; }
  double DameSuperficie() override { return area; }
  // Sets both values instead of adding to them; the total over several spaces has to be formed by
  // the floor. The multiplier does not enter here.
  void DameConsumoEspacios(double& a, double& b) override { a = area; b = 1; }
  // Keeps every condition it receives, so a test can tell a second call from none.
  void DameNombreNuevo(const std::string& c) override { condicionesRecibidas.push_back(c); }
  std::string tipoEspacio;
  double area;
  int repetidor;
  std::map<std::string, std::string> textos;
  std::vector<std::string> condicionesRecibidas;
  Coordenadas contorno;
  Poligono* poligono = nullptr;
  int dibujos = 0;
};

// Gives null for an object of another class. The functions in SetUp use the result directly, so
// with them installed the floor may hold only spaces of this double.
EspacioDoble* espacio(ObjetoBase& o) { return dynamic_cast<EspacioDoble*>(&o); }

// Records the calls instead of drawing, with adding, updating and removing kept apart. This shows
// whether the floor added its outline once and updated it afterwards. Of the points only the
// number is kept; tests take the coordinates from the floor itself.
class EscenaGrabadora : public EscenaEdificio {
 public:
  void AnadeElemento(const Coordenadas& c, int codigo, int tipo, const std::string& planta, const std::string&,
                     const std::string&, const std::string& texto, ObjetoBase* propietario) override {
    anadidos.push_back({codigo, tipo, planta, texto, c.DameNumeroPuntos()});
    ultimoPropietario = propietario;
  }
  void ActualizaElemento(const Coordenadas& c, int codigo, int tipo, const std::string& planta,
                         const std::string&, const std::string&, const std::string& texto) override {
    actualizados.push_back({codigo, tipo, planta, texto, c.DameNumeroPuntos()});
  }
  void EliminaElemento(int codigo) override { eliminados.push_back(codigo); }
  struct Llamada {
    int codigo, tipo;
    std::string planta, texto;
    int puntos;
  };
  std::vector<Llamada> anadidos, actualizados;
  std::vector<int> eliminados;
  ObjetoBase* ultimoPropietario = nullptr;
};

// Keeps each filled polygon together with the brush colour in force at that moment, in drawing
// order. Pen settings and lines are accepted and dropped.
class MapaGrabador : public MapaBits {
 public:
  MapaGrabador(int w, int h) : w_(w), h_(h) {}
  int DameAncho() const override { return w_; }
  int DameAlto() const override { return h_; }
  void PonColorPluma(uint32_t) override {}
  void PonColorBrocha(uint32_t c) override { brocha_ = c; }
  void DibujaPoligono(const std::vector<std::pair<int, int>>& p) override { poligonos.push_back({brocha_, p}); }
  void PonAnchoPluma(int) override {}
  void PonPlumaDiscontinua(bool) override {}
  void MueveA(int, int) override {}
  void LineaA(int, int) override {}
  std::vector<std::pair<uint32_t, std::vector<std::pair<int, int>>>> poligonos;

 private:
  int w_, h_;
  uint32_t brocha_ = 0;
};

class PlantaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scale, scene, log and polygon catalogue are shared by the whole program, so each test starts
    // by setting them back; otherwise a polygon or a lowered scale from an earlier test would
    // change its result.
    EscalaBooleana::Restablece();
    EscenaEdificio::PonEscena(&escena);
    FicheroLog::DameInstancia()->Inicializa();
    bdPoligonos::DameInstancia()->Vacia();
    Poligono::Registra();
    Planta::Registra();
    // When the floor itself creates a child of type 2, the factory returns the double, and the
    // test can look into it.
    FabricaHijos::registra(2, [](const std::string& n) { return std::make_unique<EspacioDoble>(n); });
    // The floor reaches what is particular to a space through these functions. Here they count
    // calls, hand out the double's fields or write one short line per space, so the order of the
    // calls can be read from the text.
    Planta::OperacionesEspacio ops;
    ops.dibuja3D = [](ObjetoBase& o) { espacio(o)->dibujos++; };
    // This function holds a pointer to the fixture, so it must not stay installed after the test;
    // TearDown replaces it.
    ops.dibuja3DConMuros = [this](ObjetoBase&) { redibujados++; };
    ops.dameCoordenadas = [](ObjetoBase& o) -> const Coordenadas* { return &espacio(o)->contorno; };
    ops.ponPoligono = [](ObjetoBase& o, Poligono* p) { espacio(o)->poligono = p; };
    ops.cuentaUsosPoligono = [](ObjetoBase& o, const std::string& n) {
      std::string p;
      o.DamePropiedad("Poligono", p);
      return p == n ? 1 : 0;
    };
    ops.escribeZona = [](ObjetoBase& o, std::ostream& s) { s << "ZONE " << o.nombre << '\n'; };
    // The result tells the floor whether anything was written, and only a conditioned space
    // writes. The floor uses this to find the space that gets the system.
    ops.escribeSistema = [](ObjetoBase& o, std::ostream& s) {
      if (espacio(o)->tipoEspacio != "Acondicionado") return false;
      s << "SYSTEM " << o.nombre << '\n';
      return true;
    };
    ops.escribeCondiciones = [](ObjetoBase& o, std::ostream& s) { s << "COND " << o.nombre << '\n'; };
    Planta::PonOperacionesEspacio(ops);
  }
  // The scene and one of the functions point into this fixture, so both are taken out before it is
  // destroyed and the regular functions are put back. Restoring the decimal point here also lets a
  // test end with the comma still set.
  void TearDown() override {
    EscenaEdificio::PonEscena(nullptr);
    Planta::PonOperacionesEspacio({});
    Planta::InstalaOperacionesEspacio();
    bdPoligonos::DameInstancia()->Vacia();
    EscalaBooleana::Restablece();
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }

  // Puts a polygon with these corners into the shared catalogue, where a floor finds it by name.
  // The number of vertices is set first because PonVertices fills them by index.
  Poligono* poligono(const std::string& n, std::vector<std::pair<double, double>> v) {
    auto* p = new Poligono(n);
    p->PonPropiedad("nVertices", static_cast<int>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) {
      p->PonVertices("X", static_cast<int>(i), static_cast<float>(v[i].first));
      p->PonVertices("Y", static_cast<int>(i), static_cast<float>(v[i].second));
    }
    bdPoligonos::DameInstancia()->AnadeHijo(p);
    return p;
  }

  static std::string escribe(Planta& p, bool pd2 = false) {
    std::ostringstream s;
    if (pd2) p.EscribePD2(s);
    else p.EscribeBDL(s);
    return s.str();
  }

  // The floor's block as the project reader hands it over.
  static void lee(Planta& p, const std::string& texto) {
    const auto ruta = std::filesystem::path(SUITE_TEST_WORK) / "planta.inp";
    std::filesystem::create_directories(ruta.parent_path());
    std::ofstream(ruta, std::ios::binary) << texto;
    LeerBDL fuente(ruta.string());
    bool encontrado = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(fuente, "FLOOR", "\"" + p.nombre + "\"", encontrado);
    // A failed ASSERT leaves only this helper, not the test that called it. The block is looked up
    // by the floor's name, so the text has to name the same floor.
    ASSERT_TRUE(encontrado);
    p.LeeBDL(bloque);
  }

  // Collects the messages raised while the test runs. Nothing clears it in between, so the sizes
  // checked in a test are running totals.
  mensajes::SumideroGrabador sumidero;
  EscenaGrabadora escena;
  int redibujados = 0;
};

// What a floor writes when nothing was given. Z, X, Y, AZIMUTH and MULTIPLIER are missing because
// they still have their default state; the lines here are written in any case.
const char* const kBloqueNuevo =
    "\"P01\" = FLOOR\n"
    "      POLYGON       =  \"Ninguno\"\n"
    "      FLOOR-HEIGHT  =              3\n"
    "      SPACE-HEIGHT  =              3\n"
    "      SHAPE         =  POLYGON\n"
    "      PREVIOUS      =  \"\"\n"
    "      ..\n";

TEST_F(PlantaTest, NewFloorWritesOnlyItsFixedLinesAndReadsBackTheSame) {
  Planta p("P01");
  // The floor gets a space because writing one without spaces is logged as an error, which other
  // tests check.
  p.AnadeHijo(new EspacioDoble("E1"));
  EXPECT_EQ(escribe(p), kBloqueNuevo);

  Planta leida("P01");
  leida.AnadeHijo(new EspacioDoble("E1"));
  // After reading, the name carries the read state, but the values that were not in the block
  // still count as defaults, so the second text doesn't grow.
  lee(leida, escribe(p));
  EXPECT_EQ(escribe(leida), kBloqueNuevo);
  int estado = 0;
  leida.DameColor("Nombre", estado);
  EXPECT_EQ(estado, 0xff0000);
  EXPECT_TRUE(sumidero.mensajes.empty());
}

TEST_F(PlantaTest, BlockWithOnlyZGivesNoSpaceHeightAndTheNextWriteComplains) {
  Planta p("P02");
  p.AnadeHijo(new EspacioDoble("E1"));
  // The three missing keywords come out differently: the polygon gets a default name and the
  // default state, the floor height 3, and the space height 0 with the read state. Because of that
  // state the 0 counts as given.
  lee(p, "\"P02\" = FLOOR\n      Z             =  6\n      ..\n");
  EXPECT_EQ(p.poligono, "DEFECTO POLIGONO");
  EXPECT_EQ(p.estadoPoligono, 0x8000);
  EXPECT_FLOAT_EQ(p.alturaPlanta, 3.0f);
  EXPECT_FLOAT_EQ(p.alturaEspacios, 0.0f);
  EXPECT_EQ(p.estadoAlturaEspacios, 0xff0000);

  // The complaint comes with the writing, not with the reading. It marks the floor stage of the
  // log as "mal" but adds nothing to the list of errors, unlike a floor without spaces.
  const std::string texto = escribe(p);
  // Z takes one place more than the heights: 15 blanks before the 6, against 14 before the 3.
  EXPECT_NE(texto.find("      Z             =               6\n"), std::string::npos);
  EXPECT_NE(texto.find("      FLOOR-HEIGHT  =              3\n"), std::string::npos);
  EXPECT_NE(texto.find("      SPACE-HEIGHT  =              0\n"), std::string::npos);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_NE(sumidero.mensajes[0].texto.find("La altura de los espacios no ha sido indicada."), std::string::npos);
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::Planta), "mal");
  EXPECT_TRUE(FicheroLog::DameInstancia()->DameErrores().empty());
}

// A new floor read from a block without them gives each keyword the dictionary's default
// (SPACE-HEIGHT whatever the floor held).
TEST_F(PlantaTest, AbsentKeywordsTakeTheDictionaryDefaults) {
  Planta p("P05");
  // A value that no default would give, so the check below proves that reading overwrote it and
  // did not just leave it.
  p.alturaEspacios = 77.0f;
  lee(p, "\"P05\" = FLOOR\n      ..\n");
  // Pairs each keyword with the field it fills. The expected values are taken from the dictionary
  // at run time, so the test follows a change of the defaults.
  const struct {
    const char* clave;
    double leido;
  } casos[] = {{"Z", p.z}, {"FLOOR-HEIGHT", p.alturaPlanta}, {"SPACE-HEIGHT", p.alturaEspacios}, {"MULTIPLIER", double(p.multiplicador)}};
  for (const auto& k : casos) EXPECT_FLOAT_EQ(k.leido, declaracionesbdl::PorDefecto("FLOOR", k.clave)) << k.clave;
}

TEST_F(PlantaTest, OnlyValuesGivenAreWrittenAndReadAllKeys) {
  Planta p("P03");
  p.AnadeHijo(new EspacioDoble("E1"));
  // Y and Z are missing here on purpose: both stay at 0 and neither line shows up in the text
  // written afterwards.
  lee(p,
      "\"P03\" = FLOOR\n      X             =            2.5\n      AZIMUTH       =             30\n"
      "      POLYGON       =  \"Pol 1\"\n      FLOOR-HEIGHT  =            3.2\n      SPACE-HEIGHT  =            2.9\n"
      "      MULTIPLIER    = 4\n      SHAPE         =  BOX\n      PREVIOUS      =  \"P02\"\n      ..\n");
  EXPECT_EQ(p.poligono, "Pol 1");
  EXPECT_FLOAT_EQ(p.x, 2.5f);
  EXPECT_FLOAT_EQ(p.y, 0.0f);
  EXPECT_FLOAT_EQ(p.azimut, 30.0f);
  EXPECT_FLOAT_EQ(p.alturaPlanta, 3.2f);
  EXPECT_FLOAT_EQ(p.alturaEspacios, 2.9f);
  EXPECT_EQ(p.multiplicador, 4);
  EXPECT_EQ(p.shape, "POLYGON");  // SHAPE is not read
  EXPECT_EQ(p.plantaAnterior, "P02");
  EXPECT_EQ(p.estadoPlantaAnterior, 0xff0000);
  EXPECT_EQ(escribe(p),
            "\"P03\" = FLOOR\n"
            "      X             =            2.5\n"
            "      AZIMUTH       =             30\n"
            "      POLYGON       =  \"Pol 1\"\n"
            "      FLOOR-HEIGHT  =            3.2\n"
            "      SPACE-HEIGHT  =            2.9\n"
            "      MULTIPLIER    = 4\n"
            "      SHAPE         =  POLYGON\n"
            "      PREVIOUS      =  \"P02\"\n"
            "      ..\n");
}

// The export block takes its AZIMUTH from the building, so 45 is written and the floor's own 20 is
// not. Unlike the project block it gives Z and MULTIPLIER even at their defaults and has no
// SPACE-HEIGHT, SHAPE or PREVIOUS. The floor height of 0 is replaced by the space height of 2.5.
TEST_F(PlantaTest, ShortBlockCarriesTheBuildingAngleAndFallsBackToTheSpaceHeight) {
  EdificioDoble edificio;
  edificio.reales["Ángulo"] = 45.0f;
  auto* p = new Planta("P01");
  edificio.AnadeHijo(p);
  p->AnadeHijo(new EspacioDoble("E1"));
  p->PonPropiedad("Azimuth", "20");
  p->PonPropiedad("AlturaEspacios", "2.5");
  p->alturaPlanta = 0.0f;  // no typed height can be 0; the engine's block still falls back
  EXPECT_EQ(escribe(*p, true),
            "\"P01\" = FLOOR\n"
            "      Z             =               0\n"
            "      AZIMUTH       =             45\n"
            "      POLYGON       =  \"Ninguno\"\n"
            "      FLOOR-HEIGHT  =            2.5\n"
            "      MULTIPLIER    = 1\n"
            "      ..\n");
}

TEST_F(PlantaTest, FloorWithoutSpacesIsLoggedWhenWritten) {
  Planta p("Baja");
  escribe(p);
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::Planta), "mal");
  const auto& errores = FicheroLog::DameInstancia()->DameErrores();
  ASSERT_EQ(errores.size(), 1u);
  // The log keeps its texts in the 1252 code page, so the expected text with its accents has to be
  // converted before searching.
  EXPECT_NE(errores[0].find(texto1252::desdeUtf8("Baja: no tiene definido ningún espacio.")), std::string::npos);
}

TEST_F(PlantaTest, TypedValuesKeepTheirBoundsAndRounding) {
  Planta p("P01");
  // The typed height is rounded to two decimals, 2.756 to 2.76, and the space height follows it.
  // The follower is marked as a default, since it was not typed itself.
  p.PonPropiedad("AlturaPlanta", "2.756");
  EXPECT_FLOAT_EQ(p.alturaPlanta, 2.76f);
  EXPECT_FLOAT_EQ(p.alturaEspacios, 2.76f);
  EXPECT_EQ(p.estadoAlturaPlanta, 0);
  EXPECT_EQ(p.estadoAlturaEspacios, 0x8000);
  // The space height keeps all its decimals in the field; the rounding to 2.76 happens only when
  // it is asked for as text.
  p.PonPropiedad("AlturaEspacios", "2.756");
  EXPECT_FLOAT_EQ(p.alturaEspacios, 2.756f);
  p.PonPropiedad("Z", "-1.234");
  EXPECT_FLOAT_EQ(p.z, -1.23f);
  std::string z;
  p.DamePropiedad("Z", z);
  EXPECT_EQ(z, "-1.23");

  EXPECT_TRUE(sumidero.mensajes.empty());
  // The language's ranges: an azimuth of a whole turn either way, a floor of some height
  // (a floor of height 0 would be written as the open refuses it).
  p.PonPropiedad("Azimuth", "180");
  EXPECT_FLOAT_EQ(p.azimut, 180.0f);
  // A refused azimuth becomes 0 and does not go back to the 180 typed before. It leaves the state
  // 255 and one message.
  p.PonPropiedad("Azimuth", "400");
  EXPECT_FLOAT_EQ(p.azimut, 0.0f);
  EXPECT_EQ(p.estadoAzimut, 255);
  EXPECT_EQ(sumidero.mensajes.size(), 1u);
  // A multiplier beyond the limit ends as 1, so the floor still counts once.
  p.PonPropiedad("Multiplicador", "10001");
  EXPECT_EQ(p.multiplicador, 1);

  std::string texto;
  p.DamePropiedad("AlturaEspacios", texto);
  EXPECT_EQ(texto, "2.76");
  ConfiguracionRegional::PonSeparadorDecimal(',');
  p.DamePropiedad("X", texto);
  EXPECT_EQ(texto, "0,00");
  ConfiguracionRegional::PonSeparadorDecimal('.');
  // A height of 0 is refused and gives 3, not the 2.76 that was there before.
  p.PonPropiedad("AlturaPlanta", "0");
  EXPECT_FLOAT_EQ(p.alturaPlanta, 3.0f);
  EXPECT_EQ(p.estadoAlturaPlanta, 255);
  // Positions have wide limits: 150 for Z and -20 for X are taken as typed.
  p.PonPropiedad("Z", "150");
  EXPECT_FLOAT_EQ(p.z, 150.0f);
  p.PonPropiedad("X", "-20");
  EXPECT_FLOAT_EQ(p.x, -20.0f);
}

TEST_F(PlantaTest, NamesThatWouldBreakTheDescriptionAreRefused) {
  Planta p("P01");
  // Written between quotes, this name would close its own value and start a new object in the
  // file. The field keeps its old value, and each refusal adds one message.
  p.PonPropiedad("PlantaAnterior", "P00\"\n\"X\" = SPACE");
  EXPECT_EQ(p.plantaAnterior, "");
  p.PonPropiedad("Nombre", "P\"1");
  EXPECT_EQ(p.nombre, "P01");
  EXPECT_EQ(sumidero.mensajes.size(), 2u);
  p.PonPropiedad("Shape", "POLYGON\n\"X\" = SPACE");
  EXPECT_EQ(p.shape, "POLYGON");
  EXPECT_EQ(sumidero.mensajes.size(), 3u);
  p.PonPropiedad("PlantaAnterior", "P00");
  EXPECT_EQ(p.plantaAnterior, "P00");
}

TEST_F(PlantaTest, ReadNamesThatWouldBreakTheDescriptionAreRefused) {
  Planta p("P01");
  // The polygon's name runs over a line break into what looks like another object. It is replaced
  // by "Ninguno" with the default state, not by the name used when the keyword is missing, and
  // PREVIOUS after it is still read.
  LeerBDL bloque = LeerBDL::DesdeTexto(
      "\"P01\" = FLOOR \n POLYGON = \"A\n\"X\" = SPACE \n PREVIOUS = \"Baja\" \n .. \n");
  p.LeeBDL(bloque);
  EXPECT_EQ(p.poligono, "Ninguno");
  EXPECT_EQ(p.estadoPoligono, 0x8000);
  EXPECT_EQ(p.plantaAnterior, "Baja");
  EXPECT_EQ(sumidero.mensajes.size(), 1u);
}

// A floor's copy takes the states along with the values, unlike the walls' copies. Without them Z,
// X and MULTIPLIER would look like defaults and be left out of the file.
TEST_F(PlantaTest, CopyBringsStateWordsSoTheCopySavesItsPlacement) {
  Planta origen("A");
  origen.PonPropiedad("Z", "6");
  origen.PonPropiedad("X", "1.5");
  origen.PonPropiedad("Multiplicador", "2");
  origen.poligono = "Pol";
  Planta copia("B");
  copia.AnadeHijo(new EspacioDoble("E1"));
  copia.Copia(&origen);
  EXPECT_FLOAT_EQ(copia.z, 6.0f);
  const std::string texto = escribe(copia);
  EXPECT_NE(texto.find("      Z             =               6\n"), std::string::npos);
  EXPECT_NE(texto.find("      X             =            1.5\n"), std::string::npos);
  EXPECT_NE(texto.find("      MULTIPLIER    = 2\n"), std::string::npos);
  // Y was never given in the source, so the copy must not write it either.
  EXPECT_EQ(texto.find("      Y "), std::string::npos);
  EXPECT_NE(texto.find("\"Pol\""), std::string::npos);
}

TEST_F(PlantaTest, OutlinePlacesThePolygonAndAddsThenUpdatesTheScene) {
  poligono("Cuadrado", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EdificioDoble edificio;
  auto* p = new Planta("P01");
  edificio.AnadeHijo(p);
  p->poligono = "Cuadrado";
  p->PonPropiedad("X", "5");
  p->PonPropiedad("Z", "3");
  p->Dibuja3D();
  // The square moved by X = 5 and lifted to Z = 3; its corner (10, 0) ends at (15, 0).
  const float esperado[4][2] = {{5, 0}, {15, 0}, {15, 10}, {5, 10}};
  ASSERT_EQ(p->DameCoordenadas().DameNumeroPuntos(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p->DameCoordenadas().DameX(i), esperado[i][0], 1e-4);
    EXPECT_NEAR(p->DameCoordenadas().DameY(i), esperado[i][1], 1e-4);
    EXPECT_FLOAT_EQ(p->DameCoordenadas().DameZ(i), 3.0f);
  }
  ASSERT_EQ(escena.anadidos.size(), 1u);
  EXPECT_EQ(escena.anadidos[0].codigo, p->identificador3D);
  EXPECT_EQ(escena.anadidos[0].tipo, 1);
  EXPECT_EQ(escena.anadidos[0].texto, "NULL");
  EXPECT_EQ(escena.ultimoPropietario, p);
  // The first drawing clears this flag. Later drawings then update the element under the same
  // identifier and add no second one.
  EXPECT_FALSE(p->crear);

  // A positive azimuth turns clockwise about the floor's origin, before the shift: (10, 0) becomes
  // (0, -10), and with X = 5 that is (5, -10).
  p->PonPropiedad("Azimuth", "90");
  p->Dibuja3D();
  EXPECT_NEAR(p->DameCoordenadas().DameX(1), 5.0f, 1e-4);
  EXPECT_NEAR(p->DameCoordenadas().DameY(1), -10.0f, 1e-4);
  EXPECT_EQ(escena.anadidos.size(), 1u);
  EXPECT_EQ(escena.actualizados.size(), 1u);

  // Building rotation and reference point come after the floor's own placement.
  p->PonPropiedad("Azimuth", "0");
  p->PonPropiedad("X", "0");
  // The building's 90 degrees take (10, 0) to (0, -10), and the reference point (1, 2) then moves
  // it to (1, -8).
  edificio.reales["Building"] = 90.0f;
  edificio.reales["XRef"] = 1.0f;
  edificio.reales["YRef"] = 2.0f;
  p->Dibuja3D();
  EXPECT_NEAR(p->DameCoordenadas().DameX(1), 1.0f, 1e-4);
  EXPECT_NEAR(p->DameCoordenadas().DameY(1), -8.0f, 1e-4);

  p->Borra3D();
  EXPECT_EQ(escena.eliminados, std::vector<int>{p->identificador3D});
  EXPECT_FALSE(p->crear);
}

TEST_F(PlantaTest, MissingPolygonDrawsNothing) {
  Planta p("P01");
  p.poligono = "DEFECTO POLIGONO";
  p.Dibuja3D();
  EXPECT_TRUE(escena.anadidos.empty());
  // The flag stays set, so the first drawing that does find a polygon adds the floor to the scene.
  EXPECT_TRUE(p.crear);
  int ancho = 0, alto = 0;
  double escala = 0;
  EXPECT_FALSE(p.DameTamanoMapaBits(ancho, alto, escala));
}

TEST_F(PlantaTest, FarOutlineLowersTheGridScaleOnceAndRedrawsTheBuildingOnce) {
  // This outline reaches 70 along x, far enough for the scale to drop to 1000 on drawing.
  poligono("Lejos", {{0, 0}, {60, 0}, {70, 10}, {0, 10}});
  EdificioDoble edificio;
  auto* p = new Planta("P01");
  edificio.AnadeHijo(p);
  p->AnadeHijo(new EspacioDoble("E1"));
  p->poligono = "Lejos";
  p->Dibuja3D();
  EXPECT_FLOAT_EQ(EscalaBooleana::Dame(), 1000.0f);
  EXPECT_EQ(redibujados, 1);
  // The scale is already lowered when the floor is drawn again, so the count stays at 1. Without
  // that condition each drawing would start another redraw.
  p->Dibuja3D();
  EXPECT_EQ(redibujados, 1);
}

TEST_F(PlantaTest, ThumbnailFitsTheOutlineAndPaintsTheSpaces) {
  poligono("Rect", {{-2, 0}, {18, 0}, {18, 20}, {-2, 20}});
  Planta p("P01");
  auto* e = new EspacioDoble("E1");
  // Only the second and third points are set; the first one stays as DimensionaPuntos made it.
  e->contorno.DimensionaPuntos(3);
  e->contorno.AsignaPunto(1, 5, 0, 0);
  e->contorno.AsignaPunto(2, 5, 5, 0);
  p.AnadeHijo(e);
  p.poligono = "Rect";
  // The thumbnail is made from the placed outline, so the floor is drawn before its size is asked
  // for.
  p.Dibuja3D();
  int ancho = 0, alto = 0;
  double escala = 0;
  ASSERT_TRUE(p.DameTamanoMapaBits(ancho, alto, escala));
  // The outline is 20 by 20. At ten units per metre and a scale of 0.5 that gives 100 pixels, and
  // 2 more for the border make 102.
  EXPECT_DOUBLE_EQ(escala, 0.5);
  EXPECT_EQ(ancho, 102);
  EXPECT_EQ(alto, 102);
  MapaGrabador mapa(ancho, alto);
  int x0 = 0, y0 = 0;
  p.DibujaEnMapaBits(mapa, x0, y0, escala);
  // The left edge at -2 gives an origin of -20, again ten units per metre.
  EXPECT_EQ(x0, -20);
  EXPECT_EQ(y0, 0);
  ASSERT_EQ(mapa.poligonos.size(), 3u);
  EXPECT_EQ(mapa.poligonos[0].first, 0xF0FBFFu);  // background
  EXPECT_EQ(mapa.poligonos[1].first, 0xF0FBFFu);  // floor outline
  // The image's y axis runs downwards: the lower left corner (-2, 0) lands at (1, 101) and the
  // upper right one (18, 20) at (101, 1).
  EXPECT_EQ(mapa.poligonos[1].second[0], (std::pair<int, int>{1, 101}));
  EXPECT_EQ(mapa.poligonos[1].second[2], (std::pair<int, int>{101, 1}));
  EXPECT_EQ(mapa.poligonos[2].first, 0xF0CAA6u);  // the space
}

TEST_F(PlantaTest, SumsOverTheSpaces) {
  Planta p("P01");
  p.AnadeHijo(new EspacioDoble("Hab", "Acondicionado", 20, 2));
  p.AnadeHijo(new EspacioDoble("Garaje", "No habitable", 50));
  p.AnadeHijo(new EspacioDoble("Mult", "Multiplicado", 30));
  // Only the conditioned space counts here, with its multiplier: 20 x 2 = 40. The plain area below
  // takes all three spaces once: 20 + 50 + 30 = 100.
  EXPECT_DOUBLE_EQ(p.DameSuperficieHabitable(), 40.0);
  EXPECT_DOUBLE_EQ(p.DameSuperficie(), 100.0);
  // Starting from -1 shows that the floor sets both results and does not add to what the caller
  // had. The 50 is 20 + 30 without the multiplier, and the 2 is the number of spaces counted.
  double a = -1, b = -1;
  p.DameConsumoEspacios(a, b);
  EXPECT_DOUBLE_EQ(a, 50.0);  // the "No habitable" space is left out
  EXPECT_DOUBLE_EQ(b, 2.0);
  ListaCadenas lista;
  // Gives the names of the spaces whose property has exactly this value.
  p.DameDatosFiltrados(lista, "TipoEspacio", "No habitable");
  EXPECT_EQ(lista, ListaCadenas{"Garaje"});
}

TEST_F(PlantaTest, WriterStepsGoThroughTheSpacesInOrder) {
  Planta p("P01");
  p.AnadeHijo(new EspacioDoble("E1", "No acondicionado"));
  p.AnadeHijo(new EspacioDoble("E2"));
  p.AnadeHijo(new EspacioDoble("E3"));
  p.AnadeHijo(new EspacioDoble("E4", "No habitable"));
  std::ostringstream sistema, zonas, condiciones;
  // E1 writes nothing and returns false, E2 writes and ends the search, so E3 is conditioned but
  // gets no system of its own.
  EXPECT_TRUE(p.EscribeSistema(sistema));
  EXPECT_EQ(sistema.str(), "SYSTEM E2\n");
  p.EscribeZonas(zonas);
  // Every space has a zone, the uninhabitable one included, with a blank line after each. The
  // conditions further down leave E4 out.
  EXPECT_EQ(zonas.str(), "ZONE E1\n\nZONE E2\n\nZONE E3\n\nZONE E4\n\n");
  p.EscribeCondicionesEspacios(condiciones);
  EXPECT_EQ(condiciones.str(), "COND E1\nCOND E2\nCOND E3\n");

  Planta sinAcondicionar("P02");
  sinAcondicionar.AnadeHijo(new EspacioDoble("E1", "No habitable"));
  std::ostringstream nada;
  // False together with an empty text tells the caller that this floor has no system.
  EXPECT_FALSE(sinAcondicionar.EscribeSistema(nada));
  EXPECT_EQ(nada.str(), "");
}

TEST_F(PlantaTest, ConditionPassesToSpacesOnlyWhileTheFloorHasNone) {
  Planta p("P01");
  auto* e = new EspacioDoble("E1");
  p.AnadeHijo(e);
  // The floor has no condition yet, so this first one also goes to its space, through
  // DameNombreNuevo.
  p.PonPropiedad("Condición operación", "Intensidad Alta - 12h");
  EXPECT_EQ(p.condicion, "Intensidad Alta - 12h");
  EXPECT_EQ(p.estadoCondicion, 0);
  EXPECT_EQ(e->condicionesRecibidas, std::vector<std::string>{"Intensidad Alta - 12h"});
  // The floor already has a condition now; its space keeps the first one, and the count of calls
  // stays at 1.
  p.PonPropiedad("Condición operación", "Otra");
  EXPECT_EQ(e->condicionesRecibidas.size(), 1u);
  // "Ninguno" puts the floor's condition back to the default state.
  p.PonPropiedad("Condición operación", "Ninguno");
  EXPECT_EQ(p.estadoCondicion, 0x8000);
  std::string texto;
  p.DamePropiedad("Condición operación", texto);
  EXPECT_EQ(texto, "Ninguno");
}

TEST_F(PlantaTest, FloorWideSpaceGetsACopyOfTheFloorPolygon) {
  poligono("Planta1", {{0, 0}, {4, 0}, {4, 3}});
  Planta p("P01");
  p.poligono = "Planta1";
  p.PonPropiedad("AlturaEspacios", "2.5");
  // Creates one space through the factory, copies the floor's polygon for it under a name built
  // from the space's, hands both over with the height and draws the space. The floor polygon
  // itself is not shared.
  p.CreaPoligonoPlanta();
  ASSERT_EQ(p.NumeroHijos(), 1);
  auto* e = espacio(*p.DameHijo(0));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->nombre.rfind("P01_E", 0), 0u);
  ASSERT_NE(e->poligono, nullptr);
  EXPECT_EQ(e->textos["Poligono"], e->poligono->nombre);
  EXPECT_EQ(e->poligono->nombre.rfind(e->nombre + "_Pol", 0), 0u);
  EXPECT_EQ(e->poligono->DameNumeroVertices(), 3);
  EXPECT_EQ(e->textos["Altura"], "2.5");
  EXPECT_EQ(e->dibujos, 1);
  // Each polygon is used once: Planta1 by the floor itself, the copy by the space.
  EXPECT_EQ(p.CuentaUsosPoligono("Planta1"), 1);
  EXPECT_EQ(p.CuentaUsosPoligono(e->poligono->nombre), 1);

  // With a space on it, the floor outline keeps its vertices.
  p.EliminaVertice(4, 3, 0.1);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].titulo, "Error");
  EXPECT_EQ(dynamic_cast<Poligono*>(bdPoligonos::DameInstancia()->BuscaPorNombre("Planta1"))->DameNumeroVertices(),
            3);
}

TEST_F(PlantaTest, VertexOfAnEmptyFloorIsRemovedAfterConfirmation) {
  poligono("Cinco", {{0, 0}, {4, 0}, {6, 2}, {4, 3}, {0, 3}});
  Planta p("P01");
  p.poligono = "Cinco";
  // The same call on a floor without spaces goes through and takes the corner (6, 2) out of the
  // polygon in the catalogue.
  p.EliminaVertice(6, 2, 0.1);
  EXPECT_EQ(dynamic_cast<Poligono*>(bdPoligonos::DameInstancia()->BuscaPorNombre("Cinco"))->DameNumeroVertices(), 4);
}

class PlantaSQLTest : public PlantaTest {
 protected:
  void SetUp() override {
    // The base setup has to run first, because the floors in these tests depend on the shared
    // state it prepares.
    PlantaTest::SetUp();
    bd.abre(":memory:");
    // The columns have no type, so SQLite keeps each value as it was given and "3.00000" comes
    // back with its zeros.
    bd.ejecuta(
        "CREATE TABLE Planta (id INTEGER PRIMARY KEY, PlantaSiguiente, PlantaAnterior, PlantaIgual, AceptarCosas, "
        "poligono, shape, z, multiplicador, alturaPlanta, alturaEspacios, x, y, azimuth, crear, nEspacios, co, "
        "nombre)");
  }
  // Returns the row as column name and text; an id that does not exist gives an empty map.
  std::map<std::string, std::string> fila(std::int64_t id) {
    auto st = bd.prepara("SELECT * FROM Planta WHERE id = ?");
    st.enlaza(1, id);
    std::map<std::string, std::string> f;
    if (st.paso())
      for (int i = 0; i < st.columnas(); ++i) f[st.nombreColumna(i)] = st.texto(i);
    return f;
  }
  BaseDatosSQLite bd;
};

TEST_F(PlantaSQLTest, RowOfANewFloor) {
  Planta p("P01");
  const auto id = p.InsertaSQL(bd);
  auto f = fila(id);
  // True is stored as -1 and false as 0. Reals are stored as text with five decimals.
  EXPECT_EQ(f["crear"], "-1");
  EXPECT_EQ(f["multiplicador"], "1");
  EXPECT_EQ(f["alturaPlanta"], "3.00000");
  EXPECT_EQ(f["alturaEspacios"], "3.00000");
  for (const char* c : {"z", "x", "y", "azimuth"}) EXPECT_EQ(f[c], "0.00000") << c;
  EXPECT_EQ(f["poligono"], "Ninguno");
  EXPECT_EQ(f["co"], "Ninguno");
  EXPECT_EQ(f["shape"], "POLYGON");
  EXPECT_EQ(f["AceptarCosas"], "0");
  EXPECT_EQ(f["nEspacios"], "0");
  for (const char* c : {"PlantaSiguiente", "PlantaAnterior", "PlantaIgual"}) EXPECT_EQ(f[c], "") << c;
  EXPECT_EQ(f["nombre"], "P01");
}

TEST_F(PlantaSQLTest, AnyNameIsStoredUnchanged) {
  // The name holds both kinds of quote and a complete SQL statement. It has to come back letter by
  // letter, with the table still there for the second insert below.
  Planta p("O'Hara \"); DROP TABLE Planta; --");
  p.plantaAnterior = "Baja'";
  p.PonPropiedad("Z", "2.5");
  ConfiguracionRegional::PonSeparadorDecimal(',');
  const auto id = p.InsertaSQL(bd);
  auto f = fila(id);
  EXPECT_EQ(f["nombre"], "O'Hara \"); DROP TABLE Planta; --");
  EXPECT_EQ(f["PlantaAnterior"], "Baja'");
  // The stored number follows the decimal separator in force, so the same 2.5 would be "2.50000"
  // with the point.
  EXPECT_EQ(f["z"], "2,50000");
  EXPECT_GT(Planta("Otra").InsertaSQL(bd), id);
}

TEST_F(PlantaTest, FloorWideSpaceWithTheRealSpaceClass) {
  // Undoes two parts of the fixture's setup: the factory now builds real spaces for type 2, and
  // the functions of the double give way to the regular ones. Left in place, those would try to
  // treat a real space as the double.
  Espacio::Registra();
  Planta::PonOperacionesEspacio({});
  Planta::InstalaOperacionesEspacio();
  poligono("Planta1", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
  EdificioDoble edificio;
  auto* p = new Planta("P01");
  edificio.AnadeHijo(p);
  p->poligono = "Planta1";
  p->PonPropiedad("Z", "3");
  p->CreaPoligonoPlanta();
  ASSERT_EQ(p->NumeroHijos(), 1);
  auto* e = dynamic_cast<Espacio*>(p->DameHijo(0));
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->poligonoActual, nullptr);
  EXPECT_EQ(e->poligono, e->poligonoActual->nombre);
  ASSERT_EQ(e->DameNumeroPuntos(), 4);
  // The third corner (4, 3) of the floor polygon keeps its x, and the floor's Z of 3 lifts the
  // space with it.
  EXPECT_NEAR(e->DameCoordenadas().DameX(2), 4.0f, 1e-4);
  EXPECT_NEAR(e->DameCoordenadas().DameZ(2), 3.0f, 1e-4);
  EXPECT_EQ(p->CuentaUsosPoligono(e->poligono), 1);
  EXPECT_EQ(p->CuentaUsosPoligono("Planta1"), 1);

  // The floor's zone and system steps reach the real space's writers.
  std::ostringstream zonas, sistema;
  p->EscribeZonas(zonas);
  EXPECT_NE(zonas.str().find("\"Z_" + e->nombre + "\" = ZONE"), std::string::npos) << zonas.str();
  const bool conSistema = p->EscribeSistema(sistema);
  // Whether this space gets a system is left open. What has to hold is that the returned value
  // agrees with whether any text was written.
  EXPECT_EQ(conSistema, !sistema.str().empty());
}

TEST_F(PlantaTest, FactoryBuildsFloors) {
  EdificioDoble edificio;
  // The factory chooses the final name itself, so the floor is looked up by the name returned and
  // not by the "P" that was asked for.
  const std::string nombre = edificio.CreaHijoConNombre("P", 1, true);
  auto* p = dynamic_cast<Planta*>(edificio.BuscaPorNombre(nombre));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->DameTipo(), 1);
  EXPECT_TRUE(p->EsValidoPlanta());
  // The key is matched with its capitals: the spelling with a small a finds the height of 3, the
  // other one finds nothing and gives 0.
  EXPECT_FLOAT_EQ(p->DameValorReal("alturaEspacios"), 3.0f);
  EXPECT_FLOAT_EQ(p->DameValorReal("AlturaEspacios"), 0.0f);
}

}  // namespace
