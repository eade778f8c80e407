/*
 * Checks the text blocks a wall writes for the project file, the engine input and the
 * certification export, and what it takes back when such a block is read. Casa supplies a
 * building, floor, space and known closure; escribe runs one of four writers into a string, and
 * lee sends a body through a file and the block reader into a wall. Most checks compare exact
 * text, column by column. The edition, the log, the program lists and the capacity callbacks are
 * shared by all walls, so a test must set them before writing, and one that installs callbacks has
 * to take them out again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EntornoEdificio.h"
#include "ParedesPrueba.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "model/Edificio.h"
#include "model/Muro.h"

using namespace pruebasedificio;
using pruebasparedes::objetoConstruccion;

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;

// The base part of a wall kind; it names its windows as the exterior wall does.
class MuroPrueba : public Muro {
 public:
  explicit MuroPrueba(std::string n, int t = 3) : Muro(std::move(n)) { tipo = static_cast<std::uint8_t>(t); }
  using Muro::DameLista;
  // A name that is no child stands between the two real windows, so a walk that stops at the first
  // unknown name never gets to V2. Other list names go to the base class.
  void DameLista(const std::string& p, ListaCadenas& l) override {
    if (p == "Ventanas") {
      l.insert(l.end(), {"V1", "NoEsHija", "V2"});
      return;
    }
    Muro::DameLista(p, l);
  }
};

// A window that keeps the capacity list it is given.
class HuecoPrueba : public Contenedor {
 public:
  explicit HuecoPrueba(std::string n) : Contenedor(std::move(n)) { tipo = 4; }
  // Lists under other names are dropped.
  void PonLista(const std::string& p, const ListaCadenas& l) override {
    if (p == "Capacidad") capacidades = l;
  }
  // The starting entry shows whether the window was ever handed a list.
  ListaCadenas capacidades{"sin tocar"};
};

// Right-aligns a number in 14 columns: "4.5" gets 11 blanks in front. The text may have at most 14
// characters, because the subtraction is unsigned.
std::string g14(const std::string& v) { return std::string(14 - v.size(), ' ') + v; }
std::string b(int n) { return std::string(static_cast<size_t>(n), ' '); }

// A building with the floor "P1" at level 0 and the space "S1" on a 5 x 5 square; the
// closure "Fachada" is in the program's closure list.
struct Casa {
  // Declared first, so the environment is ready before the building is made and is destroyed after
  // it.
  Entorno entorno;
  Edificio edificio{"Edificio"};
  // This pointer and the next only give access: Casa itself never deletes the floor or the space.
  PlantaDoble* planta;
  Espacio* espacio;
  bdCerramientos* cerramientos;
  explicit Casa(const std::string& nombre) : entorno(nombre) {
    // The first vertex, (2, 3), is what the certification export later writes as the X and Y of a
    // floor slab.
    Entorno::poligono("S1P", {{2, 3}, {7, 3}, {7, 8}, {2, 8}});
    planta = new PlantaDoble("P1");
    planta->reales["Z"] = 0.0f;
    edificio.AnadeHijo(planta);
    espacio = new Espacio("S1");
    espacio->PonPropiedad("Poligono", "S1P");
    espacio->PonPropiedad("Altura", "3");
    planta->AnadeHijo(espacio);
    cerramientos = bdCerramientos::DameLista(3);
    cerramientos->AnadeHijo(new Layers("Fachada"));
  }
  // Runs before the members are destroyed, so the closure list goes while the building and the
  // environment still exist.
  ~Casa() { delete cerramientos; }
  // The wall joins the space first and then receives its properties in the order given, which is
  // why they come as a vector of pairs and not as a map.
  MuroPrueba* muro(const std::string& nombre, const std::vector<std::pair<std::string, std::string>>& props = {},
                   int tipo = 3) {
    auto* m = new MuroPrueba(nombre, tipo);
    espacio->AnadeHijo(m);
    for (const auto& [clave, valor] : props) m->PonPropiedad(clave, valor);
    return m;
  }
};

enum class Escritor { BDL, Cerramiento, PD2, PD2Cerramiento };

// Each call uses a new stream, so the result holds that call's text alone. Writing also has
// effects beyond the text: it updates the log and asks the callbacks for capacities, and some
// tests call this just for that.
std::string escribe(Muro& m, Escritor e = Escritor::BDL) {
  std::ostringstream s;
  switch (e) {
    case Escritor::BDL: m.EscribeBDL(s); break;
    case Escritor::Cerramiento: m.EscribeBDLCerramiento(s); break;
    case Escritor::PD2: m.EscribePD2(s); break;
    case Escritor::PD2Cerramiento: m.EscribePD2Cerramiento(s); break;
  }
  return s.str();
}

// The wall's block as the project reader hands it over: header, body, then the file's
// normalisation.
void lee(Muro& m, const std::string& cuerpo) {
  // One file name serves all calls, each overwriting the last.
  const auto ruta = std::filesystem::path(SUITE_TEST_WORK) / "muro.inp";
  std::filesystem::create_directories(ruta.parent_path());
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // the reader opens it. The header takes the wall's own name, which the search below needs to
  // find the block.
  std::ofstream(ruta, std::ios::binary) << b(12) << "\"" << m.nombre << "\" = EXTERIOR-WALL\n" << cuerpo;
  LeerBDL fuente(ruta.string());
  bool encontrado = false;
  LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(fuente, "EXTERIOR-WALL", "\"" + m.nombre + "\"", encontrado);
  // A failed assertion leaves only this helper; the calling test goes on with the wall unread.
  ASSERT_TRUE(encontrado);
  m.LeeBDL(bloque);
}

// A level 5 x 5 square at height 0. Its points run clockwise seen from above, so the face looks
// down as a floor's does. The number of points must be set before they are assigned.
void ponSuelo(Muro& m) {
  Coordenadas* c = m.DameCoordenadas();
  c->DimensionaPuntos(4);
  c->AsignaPunto(0, 0, 0, 0);
  c->AsignaPunto(1, 0, 5, 0);
  c->AsignaPunto(2, 5, 5, 0);
  c->AsignaPunto(3, 5, 0, 0);
}

// Converted because the log message it is compared with is in the 1252 code page, where the
// accented letter is a single byte.
const std::string kErrorConstruccion = texto1252::desdeUtf8(" Seleccione una composición de cerramiento");

}  // namespace

// Having no construction and naming one that no list holds are logged alike, as "mal".
TEST(MuroBloques, NewWallWritesOnlyTheEndAndAnUnknownConstructionThatTheLogRecords) {
  Casa casa("muro-bloque-nuevo");
  MuroPrueba* m = casa.muro("M1");
  EXPECT_EQ(escribe(*m), b(24) + "..\n" + objetoConstruccion("Ninguno"));
  FicheroLog* log = FicheroLog::DameInstancia();
  EXPECT_EQ(log->DameEstado(FicheroLog::MuroExt), "mal");
  ASSERT_EQ(log->DameErrores().size(), 1u);
  EXPECT_NE(log->DameErrores()[0].find("M1" + kErrorConstruccion), std::string::npos);

  // Starts the log afresh, so the state read next comes from the following write and not from the
  // one before.
  log->Inicializa();
  m->PonPropiedad("Construcción", "Fachada");
  escribe(*m);
  EXPECT_EQ(log->DameEstado(FicheroLog::MuroExt), "bien");
  m->PonPropiedad("Construcción", "NoEsta");
  escribe(*m);
  EXPECT_EQ(log->DameEstado(FicheroLog::MuroExt), "mal");
}

TEST(MuroBloques, EveryLineInOrderAndBackUnchanged) {
  Casa casa("muro-bloque-completo");
  MuroPrueba* m = casa.muro("M1", {{"Construcción", "Fachada"},
                                   {"X", "1"},
                                   {"Y", "2"},
                                   {"Z", "0.5"},
                                   {"Azimuth", "180"},
                                   {"Inclinación", "45"},
                                   {"Origen", "ESPCO-V12"},
                                   {"Altura", "3"},
                                   {"Anchura", "4.5"},
                                   {"RoofPond", "Estanque"},
                                   {"Pdec", "Enfriador"}});
  // Set directly on the fields, as no property in the list above supplies them.
  m->AreaSuelo = 25.0f;
  m->PerimetroSuelo = 20.0f;
  // The blanks matter: most lines are indented by 18, but HEIGHT, WIDTH, AREA and PERIMETRO by 19,
  // and the last three of these have a second blank after the equals sign. The location ESPCO-V12
  // is written as SPACE-V12 and translated back on reading.
  const std::string esperado =
      b(18) + "CONSTRUCTION  = \"Fachada\"  \n" + b(18) + "X             = " + g14("1") + "\n" + b(18) +
      "Y             = " + g14("2") + "\n" + b(18) + "Z             = " + g14("0.5") + "\n" + b(18) +
      "AZIMUTH       = " + g14("180") + "\n" + b(18) + "TILT          = " + g14("45") + "\n" + b(18) +
      "LOCATION      = SPACE-V12  \n" + b(19) + "HEIGHT        = " + g14("3") + "\n" + b(19) +
      "WIDTH         =  " + g14("4.5") + "\n" + b(18) + "ROOFPOND      = \"Estanque\"\n" + b(18) +
      "PDEC              = \"Enfriador\"\n" + b(19) + "AREA          =  " + g14("25") + "\n" + b(19) +
      "PERIMETRO     =  " + g14("20") + "\n" + b(24) + "..\n" + objetoConstruccion("Fachada");
  const std::string escrito = escribe(*m);
  EXPECT_EQ(escrito, esperado);

  MuroPrueba* otro = casa.muro("M1");
  lee(*otro, escrito);
  EXPECT_EQ(otro->origen, "ESPCO-V12");
  EXPECT_EQ(otro->colorNombre, kLeido);
  EXPECT_EQ(otro->colorConstruccion, kLeido);
  EXPECT_TRUE(otro->modificado);
  // The angle is measured from the vertical: a tilt of 45 gives (90 - 45) * 0.017453289, about
  // 0.785 radians.
  EXPECT_FLOAT_EQ(otro->anguloRadianes, 45.0f * 0.017453289f);
  // Floor area and perimeter are computed by the space, not read.
  otro->AreaSuelo = 25.0f;
  otro->PerimetroSuelo = 20.0f;
  EXPECT_EQ(escribe(*otro), esperado);

  // The air radiator is written only when there is no evaporative cooler.
  m->PonPropiedad("Air", "Radiador");
  EXPECT_NE(escribe(*m).find(b(18) + "AIRRADIATOR       = \"Radiador\"\n"), std::string::npos);
  // The wall was built with a cooler and given the radiator afterwards, so the later choice
  // displaces the earlier one.
  EXPECT_EQ(escribe(*m).find("PDEC"), std::string::npos);
}

TEST(MuroBloques, LocationsPolygonAndDerivedTilt) {
  Casa casa("muro-bloque-lugar");
  // A polygon at its default state word is not written; height and width are.
  MuroPrueba* m = casa.muro("M1", {{"Origen", "SUELO"}, {"Poligono", "Q"}, {"Altura", "2"}});
  // Set after the property on purpose: the state word, not the presence of a name, decides whether
  // POLYGON is written.
  m->colorPoligono = kPorDefecto;
  const std::string escrito = escribe(*m);
  EXPECT_NE(escrito.find(b(18) + "LOCATION      = BOTTOM  \n"), std::string::npos);
  EXPECT_EQ(escrito.find("POLYGON"), std::string::npos);
  EXPECT_NE(escrito.find(b(19) + "HEIGHT        = " + g14("2") + "\n"), std::string::npos);
  m->PonPropiedad("Poligono", "Q");
  m->colorPoligono = estadovalor::kTecleado;
  EXPECT_NE(escribe(*m).find(b(18) + "POLYGON       = \"Q\"\n"), std::string::npos);
  // Once the polygon is written, the height line gives way to it, although the wall still has a
  // height.
  EXPECT_EQ(escribe(*m).find("HEIGHT"), std::string::npos);

  struct Caso {
    std::string cuerpo;
    std::string origen;
    float tilt;
    int estadoTilt;
  };
  // With no tilt in the text it follows from the location: 180 for a floor, 0 for a ceiling. The
  // text abc is no number, so that wall gets the default of 90 and keeps the default state; only
  // the readable 30 is marked as read.
  const std::vector<Caso> casos = {
      {"LOCATION = BOTTOM\n ..\n", "SUELO", 180.0f, kPorDefecto},
      {"LOCATION = TOP\n ..\n", "TECHO", 0.0f, kPorDefecto},
      {"LOCATION = SPACE-V2\n TILT = abc\n ..\n", "ESPCO-V2", 90.0f, kPorDefecto},
      {"LOCATION = SPACE-V2\n TILT = 30\n ..\n", "ESPCO-V2", 30.0f, kLeido},
  };
  for (const auto& c : casos) {
    // Starts with a polygon so that its return to none can be seen.
    MuroPrueba* r = casa.muro("R", {{"Poligono", "Q"}});
    lee(*r, c.cuerpo);
    EXPECT_EQ(r->origen, c.origen) << c.cuerpo;
    EXPECT_EQ(r->colorOrigen, kLeido) << c.cuerpo;
    EXPECT_FLOAT_EQ(r->inclinacion, c.tilt) << c.cuerpo;
    EXPECT_EQ(r->colorInclinacion, c.estadoTilt) << c.cuerpo;
    // For the floor this is (90 - 180) * 0.017453289, about -1.571 radians; for the ceiling the
    // same with a plus sign.
    EXPECT_FLOAT_EQ(r->anguloRadianes, (90.0f - c.tilt) * 0.017453289f) << c.cuerpo;
    // Without POLYGON the wall's polygon goes back to none.
    EXPECT_EQ(r->poligono, "Ninguno");
    EXPECT_EQ(r->colorPoligono, kPorDefecto);
    casa.espacio->QuitaHijo(r);  // which deletes it
  }
}

TEST(MuroBloques, EngineInputNamesTheInvertedClosureOfAFloor) {
  Casa casa("muro-bloque-motor");
  MuroPrueba* m = casa.muro("M1", {{"Construcción", "Fachada"}, {"Origen", "SUELO"}});
  // Not yet a floor (no vertices): the closure as it is.
  EXPECT_EQ(escribe(*m, Escritor::Cerramiento), escribe(*m));
  // The location alone does not make the wall a floor; with these vertices it becomes one, and
  // both the CONSTRUCTION line and the object after the block take the I_ prefix.
  ponSuelo(*m);
  const std::string motor = escribe(*m, Escritor::Cerramiento);
  EXPECT_EQ(motor, b(18) + "CONSTRUCTION  = \"I_Fachada\"  \n" + b(18) + "LOCATION      = BOTTOM  \n" + b(24) +
                       "..\n" + objetoConstruccion("I_Fachada"));
  // The prefix exists only in the engine text. The wall keeps its closure name, so the project
  // block stays as it was.
  EXPECT_EQ(escribe(*m).find("I_"), std::string::npos);
}

TEST(MuroBloques, TextsThatWouldBreakTheDescriptionAreNotRead) {
  Casa casa("muro-bloque-texto");
  MuroPrueba* m = casa.muro("M1", {{"Construcción", "Fachada"}});
  // A quote inside the name would end the quoted text too early when written back, so the value is
  // refused, the old closure stays and a message is raised.
  lee(*m, b(18) + "CONSTRUCTION = ab\"c\n ..\n");
  EXPECT_EQ(m->construccion, "Fachada");
  EXPECT_FALSE(casa.entorno.grabador.mensajes.empty());
}

TEST(MuroBloques, CertificationExport) {
  Casa casa("muro-bloque-pd2");
  struct Caso {
    std::string origen;
    std::string azimut;
    std::string escrito;
  };
  // Whole turns are taken off and the sign is kept: 400 becomes 40, and -400 becomes -40, not 320.
  for (const Caso& c : std::vector<Caso>{{"ESPCO-V1", "400", "40"}, {"ESPCO-V1", "-400", "-40"}}) {
    MuroPrueba* m = casa.muro("A" + c.azimut, {{"Poligono", "Q"}, {"Origen", c.origen}});
    m->azimuth = std::stof(c.azimut);  // read from a file beyond the setter's bounds
    m->colorAzimuth = kLeido;
    EXPECT_NE(escribe(*m, Escritor::PD2).find("AZIMUTH       = " + g14(c.escrito) + "\n"), std::string::npos)
        << c.azimut;
  }

  // The name has 33 characters, so the mirror's name drops the first 8 and then adds -MR. The
  // outline is deliberately not symmetric, which makes a wrong swap or order visible.
  Entorno::poligono("UnNombreDePoligonoMuyLargoDeSuelo", {{0, 0}, {4, 0}, {4, 3}, {0, 1}});
  // The azimuth of 180 comes out as 90 in the export below, along with the mirrored outline.
  MuroPrueba* suelo = casa.muro("Suelo", {{"Construcción", "Fachada"},
                                          {"Origen", "SUELO"},
                                          {"Poligono", "UnNombreDePoligonoMuyLargoDeSuelo"},
                                          {"Azimuth", "180"}});
  ponSuelo(*suelo);
  // Adds the mirrored polygon to the program list and stores its name in the wall, so it has to
  // run before the export is written.
  suelo->CreaPoligonoEspejo(0);
  const std::string espejo = suelo->PoligonoMirror;
  ASSERT_EQ(espejo.rfind("DePoligonoMuyLargoDeSuelo-MR", 0), 0u) << espejo;  // last 25 characters
  auto* p = dynamic_cast<Poligono*>(bdPoligonos::DameLista(bdPoligonos::kPrograma)->BuscaPorNombre(espejo));
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->DameNumeroVertices(), 4);
  // The mirror swaps x and y and then walks the outline backwards from the same first vertex: (4,
  // 0), (4, 3), (0, 1) turn into (0, 4), (3, 4), (1, 0) and are listed in reverse. Swapping alone
  // would flip the direction of turn; the reversal restores it.
  const double esperados[4][2] = {{0, 0}, {1, 0}, {3, 4}, {0, 4}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(p->DameX(i), esperados[i][0]) << i;
    EXPECT_DOUBLE_EQ(p->DameY(i), esperados[i][1]) << i;
  }
  // The slab's origin comes from its space's first vertex; its own polygon is the mirror.
  EXPECT_EQ(escribe(*suelo, Escritor::PD2),
            b(18) + "CONSTRUCTION  = \"I_Fachada-C\"  \n" + b(18) + "X             = " + g14("2") + "\n" + b(18) +
                "Y             = " + g14("3") + "\n" + b(18) + "AZIMUTH       = " + g14("90") + "\n" + b(18) +
                "LOCATION      = BOTTOM  \n" + b(18) + "POLYGON       = \"" + espejo + "\"\n" + b(22) + "..\n");

  // Only a bottom slab with its own polygon gets a mirror; one whose polygon is unknown
  // is left as it is.
  MuroPrueba* techo = casa.muro("Techo", {{"Origen", "TECHO"}, {"Poligono", "UnNombreDePoligonoMuyLargoDeSuelo"}});
  techo->CreaPoligonoEspejo(0);
  EXPECT_TRUE(techo->PoligonoMirror.empty());
  MuroPrueba* perdido = casa.muro("Perdido", {{"Origen", "SUELO"}, {"Poligono", "NoEsta"}});
  perdido->CreaPoligonoEspejo(0);
  EXPECT_TRUE(perdido->PoligonoMirror.empty());

  // The short variant: own names, full lines, the construction object, no extras.
  MuroPrueba* corto = casa.muro("C", {{"Construcción", "Fachada"}, {"Azimuth", "30"}, {"Pdec", "E"}});
  // The floor area and the cooler are set only to show that the short variant leaves both out.
  corto->AreaSuelo = 4.0f;
  EXPECT_EQ(escribe(*corto, Escritor::PD2Cerramiento), b(18) + "CONSTRUCTION  = \"Fachada\"  \n" + b(18) +
                                                            "AZIMUTH       = " + g14("30") + "\n" + b(22) +
                                                            "..\n" + objetoConstruccion("Fachada"));
}

TEST(MuroBloques, AdditionalCapacitiesInTheirEditions) {
  Casa casa("muro-bloque-capacidades");
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  ListaCadenas generadasTodas;
  // Impossible values, so it shows if the callback was never reached.
  float areaVista = -1, renovacionesVista = -1;
  // Installs two callbacks: the first creates the entries for one wall, the second lists the names
  // known so far. Both refer to variables of this test, so they must be removed before it ends.
  Muro::PonCapacidadesEspeciales(
      {[&](const std::string& muro, float area, float renovaciones, ListaCadenas& creadas) {
         areaVista = area;
         renovacionesVista = renovaciones;
         // Two entries carry the wall's own prefix; the placeholder and the other wall's entry
         // must not appear in the written list.
         creadas = {muro + "_CA_HCEXT001", "Ninguna", "Otro_CA_X002", muro + "_CA_ABS007"};
         generadasTodas.insert(generadasTodas.end(), creadas.begin(), creadas.end());
       },
       [&](ListaCadenas& nombres) { nombres = generadasTodas; }});

  // Every name length: all of the wall's own entries, and the list is closed.
  for (const std::string nombre : {"Muro5", "MuroDe13Letra", "MuroDeVeinteLetras20"}) {
    // The names have 5, 13 and 20 characters, so recognising an own entry cannot depend on a fixed
    // length.
    MuroPrueba* m = casa.muro(nombre, {{"TipoElementoCA", "Fachada ventilada"}});
    const std::string escrito = escribe(*m);
    EXPECT_NE(escrito.find(b(19) + "TIPOELEMENTO_CA = \"Fachada ventilada\"\n " + b(18) +
                           "CAPACIDADES-ADICIONALES = (  \"" + nombre + "_CA_HCEXT001\",  \"" + nombre +
                           "_CA_ABS007\")\n " + b(24) + "..\n"),
              std::string::npos)
        << escrito;
  }

  // A glazed gallery: the windows get the solar-factor entry, the wall keeps the
  // absorptance one; the walk stops at the first name that is not a window.
  MuroPrueba* galeria = casa.muro("G", {{"TipoElementoCA", texto1252::desdeUtf8("Galería acristalada")}});
  // The names match the wall's window list, which is how the wall finds these children.
  auto* v1 = new HuecoPrueba("V1");
  auto* v2 = new HuecoPrueba("V2");
  galeria->AnadeHijo(v1);
  galeria->AnadeHijo(v2);
  casa.espacio->PonPropiedad("Renovaciones", "2");
  escribe(*galeria);
  EXPECT_FLOAT_EQ(renovacionesVista, 2.0f);
  // Differs from the starting value of areaVista, so the comparison fails if neither was filled
  // in.
  float areaEspacio = -2;
  casa.espacio->DamePropiedad("Área", areaEspacio);
  EXPECT_FLOAT_EQ(areaVista, areaEspacio);
  // The wall stores the list complete, foreign names included; the selection is made only when the
  // lines are written.
  EXPECT_EQ(galeria->lCapacidades, (ListaCadenas{"G_CA_HCEXT001", "Ninguna", "Otro_CA_X002", "G_CA_ABS007"}));
  // In the window's copy the absorptance entry gives way to the solar-factor one, whose number
  // follows on from 007.
  const ListaCadenas deVentana{"G_CA_HCEXT001", "Ninguna", "Otro_CA_X002", "G_CA_SHGC008"};
  EXPECT_EQ(v1->capacidades, deVentana);
  EXPECT_EQ(v2->capacidades, ListaCadenas{"sin tocar"});

  // A Trombe special element: its ventilation line and object; the engine input
  // generates the capacities as the project description does.
  generadasTodas.clear();
  MuroPrueba* trombe = casa.muro("MuroTrombe001", {{"TipoElementoCA", "Muro Trombe"}});
  trombe->lVentilacion = {"Ninguna", "Vent1"};
  // Run for its effect: the generator above refills the list of known names, which was just
  // cleared.
  escribe(*trombe);
  // The ventilation object picks its flow rate and temperature from the known names by the wall's
  // name and these middle parts, so both have to be there before the next write.
  generadasTodas.push_back("MuroTrombe001_VENT_CA005");
  generadasTodas.push_back("MuroTrombe001_TEMP_CA006");
  // This generator does not touch the list of known names, so the two just added remain. Its last
  // entry belongs to another wall, so the written list has to close after the first one.
  Muro::PonCapacidadesEspeciales(
      {[](const std::string& muro, float, float, ListaCadenas& creadas) {
         creadas = {muro + "_CA_A001", "Otro_CA_B002"};
       },
       [&](ListaCadenas& nombres) { nombres = generadasTodas; }});
  const std::string motor = escribe(*trombe, Escritor::Cerramiento);
  EXPECT_NE(motor.find(b(18) + "CAPACIDADES-ADICIONALES = (  \"MuroTrombe001_CA_A001\")\n " + b(17) +
                       "SPACE-VENTILATION = \"MuroTrombe001\"\n" + b(17) + "VENTILATION-ELEMENT = (  \"Vent1\")\n " +
                       b(24) + "..\n" + b(12) + "\"MuroTrombe001\" = SPACE-VENTILATION\n" + b(28) +
                       "AIR-FLOW-FROM = (\"EXTERIOR\")\n" + b(28) + "AIR-FLOW-RATE = (\"MuroTrombe001_VENT_CA005\")\n" +
                       b(28) + "AIR-FLOW-TEMP = (\"MuroTrombe001_TEMP_CA006\")\n" + b(11) + "..\n"),
            std::string::npos)
      << motor;

  // Read back: the lists replace what the wall held.
  MuroPrueba* leido = casa.muro("MuroTrombe001");
  lee(*leido, motor.substr(0, motor.find(b(12) + "\"MuroTrombe001\" = SPACE")));
  // Reading the same block twice is deliberate: a reader that appended would now hold every entry
  // double.
  lee(*leido, motor.substr(0, motor.find(b(12) + "\"MuroTrombe001\" = SPACE")));
  EXPECT_EQ(leido->tipoElementoCA, "Muro Trombe");
  EXPECT_EQ(leido->lCapacidades, (ListaCadenas{"MuroTrombe001_CA_A001"}));
  EXPECT_EQ(leido->lVentilacion, (ListaCadenas{"Vent1"}));

  // A list whose last entry is left out is still closed.
  MuroPrueba* cerrada = casa.muro("Cerrada", {{"TipoElementoCA", "Fachada ventilada"}});
  // The skipped name comes last here, so neither the closing bracket nor the comma may depend on
  // the final entry being written.
  cerrada->lVentilacion = {"Vent1", "Ninguna"};
  const std::string listas = escribe(*cerrada, Escritor::Cerramiento);
  EXPECT_NE(listas.find("CAPACIDADES-ADICIONALES = (  \"Cerrada_CA_A001\")\n "), std::string::npos) << listas;
  EXPECT_NE(listas.find("VENTILATION-ELEMENT = (  \"Vent1\")\n "), std::string::npos) << listas;

  // Outside the additional-capacity editions: the ventilation object, no list lines, and
  // the demand edition reads no lists.
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  // The wall still holds its lists; it is the edition that keeps these lines out.
  const std::string otro = escribe(*trombe);
  EXPECT_EQ(otro.find("TIPOELEMENTO_CA"), std::string::npos);
  EXPECT_EQ(otro.find("VENTILATION-ELEMENT"), std::string::npos);
  EXPECT_NE(otro.find("\"MuroTrombe001\" = SPACE-VENTILATION\n"), std::string::npos);
  Version::DameInstancia()->PonVersion(Version::Tarvo);
  MuroPrueba* demanda = casa.muro("D");
  // The same body that filled the earlier wall's lists, so empty results here come from the
  // edition and not from the text.
  lee(*demanda, motor.substr(0, motor.find(b(12) + "\"MuroTrombe001\" = SPACE")));
  EXPECT_TRUE(demanda->lCapacidades.empty());
  EXPECT_TRUE(demanda->tipoElementoCA.empty());
  // Removes the callbacks while the variables they refer to still exist; a wall written by a later
  // test would otherwise reach into this one's.
  Muro::PonCapacidadesEspeciales({});
}
