/*
 * Checks the two kinds of shade, Sombra and BuildingShade, through their corners, text blocks,
 * dialog and lists. Each test builds one Sombras object, which hooks up a recording scene, a fake
 * dialog and a collector for load reports, and which empties both shade lists when it ends. Shades
 * are made through their list, changed through properties or dialog texts, and then compared by
 * corners, scene calls or written text; loading tests send that text through a file and back. The
 * lists are shared state and watch over each other's names, so a leftover shade could rename one
 * in a later test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EntornoEdificio.h"
#include "core/AvisoCarga.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "model/BuildingShade.h"
#include "model/DialogoSombra.h"
#include "model/Edificio.h"
#include "model/Sombra.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"

using namespace pruebasedificio;

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;
using estadovalor::kRechazado;
using estadovalor::kTecleado;

class EscenaConMarcas : public EscenaGrabadora {
 public:
  // Showing a shade has to mark it in the scene; keeping the codes lets a test check which object
  // was marked and how often.
  void MarcaElemento(int codigo) override { marcas.push_back(codigo); }
  std::vector<int> marcas;
};

// Both shade lists, the scene, the dialog and the load reports of one test.
struct Sombras {
  // Declared first, so it is built before the other members and destroyed after them.
  Entorno entorno;
  EscenaConMarcas escena;
  FormularioSombra dialogo;
  std::vector<std::pair<int, std::string>> avisos;
  // The dialog pointer and the report callback refer to this object's own members, so it must stay
  // where it was built and only one should be active at a time.
  explicit Sombras(const std::string& nombre) : entorno(nombre) {
    DialogoSombra::PonDialogo(&dialogo);
    AvisoCarga::Instala([this](int tipo, const std::string& t) { avisos.emplace_back(tipo, t); });
  }
  // The shades are freed while the scene and the message recorder still exist, because members are
  // destroyed only after this body. The callbacks are detached here as well, since what they point
  // to is about to go.
  ~Sombras() {
    bdSombras::DameInstancia()->Libera();
    bdBuildingShades::Libera(bdBuildingShades::DameLista());
    Edificio::Libera();
    AvisoCarga::Instala(nullptr);
    DialogoSombra::PonDialogo(nullptr);
  }
  // The list may give a child another name when the requested one is taken, so the lookup uses the
  // name it returned and not the argument.
  static Sombra* sombra(const std::string& nombre) {
    bdSombras* lista = bdSombras::DameInstancia();
    return dynamic_cast<Sombra*>(lista->BuscaPorNombre(lista->CreaHijoConNombre(nombre, Sombra::kTipo, false)));
  }
  static BuildingShade* remota(const std::string& nombre) {
    bdBuildingShades* lista = bdBuildingShades::DameLista();
    return dynamic_cast<BuildingShade*>(
        lista->BuscaPorNombre(lista->CreaHijoConNombre(nombre, BuildingShade::kTipoRemota, false)));
  }
  static LeerBDL lector(const std::string& texto) {
    const auto ruta = std::filesystem::path(SUITE_TEST_WORK) / "sombras.inp";
    std::filesystem::create_directories(ruta.parent_path());
    // Binary mode keeps the line ends as given. The temporary stream closes at the end of this
    // statement, so the text is complete on disk before the reader opens it. Each call overwrites
    // the same file.
    std::ofstream(ruta, std::ios::binary) << texto;
    return LeerBDL(ruta.string());
  }
  bool huboMensaje(const std::string& parte) const {
    for (const auto& m : entorno.grabador.mensajes)
      if (m.texto.find(parte) != std::string::npos) return true;
    return false;
  }
};

// Both branches are compiled for each type, so T needs EscribeBDL as well as EscribePD2.
template <class T>
std::string escribe(T& o, bool pd2 = false) {
  std::ostringstream s;
  if (pd2) o.EscribePD2(s);
  else o.EscribeBDL(s);
  return s.str();
}

struct Esquina {
  float x, y, z;
};

void esperaEsquinas(const Coordenadas& c, const std::vector<Esquina>& e, const std::string& que) {
  // A wrong count leaves this helper before any corner is indexed, but the calling test goes on.
  // The label tells which case failed.
  ASSERT_EQ(c.DameNumeroPuntos(), static_cast<int>(e.size())) << que;
  for (size_t i = 0; i < e.size(); ++i) {
    EXPECT_NEAR(c.DameX(static_cast<int>(i)), e[i].x, 1e-5) << que << " corner " << i;
    EXPECT_NEAR(c.DameY(static_cast<int>(i)), e[i].y, 1e-5) << que << " corner " << i;
    EXPECT_NEAR(c.DameZ(static_cast<int>(i)), e[i].z, 1e-5) << que << " corner " << i;
  }
}

// The value of a "KEY = value" line of a block.
double valor(const std::string& bloque, const std::string& clave) {
  const size_t k = bloque.find(clave);
  // A missing key gives a number far from any expected value, so the comparison fails visibly
  // instead of passing as 0. The first occurrence of the key text counts, so a key must not also
  // appear earlier in the block, for instance in the shade's name.
  if (k == std::string::npos) return -12345.0;
  return numeroc::atofC(std::string_view(bloque).substr(bloque.find('=', k) + 1));
}

// A new shade stands upright with no size: tilt 90, height and width 0. Spacing and number formats
// are part of the comparison, six decimals for the geometry and plain padded numbers for TRAN and
// REFL.
const char* const kBloqueNuevo =
    "\"S1\" = BUILDING-SHADE\n"
    "      X        = 0.000000\n"
    "      Y        = 0.000000\n"
    "      Z        = 0.000000\n"
    "      HEIGHT   = 0.000000\n"
    "      WIDTH    = 0.000000\n"
    "      TILT     = 90.000000\n"
    "      AZIMUTH  = 0.000000\n"
    "      BULB-TRA = \"Default.bulb\"\n"
    "      BULB-REF = \"Default.bulb\"\n"
    "      TRAN     =              0\n"
    "      REFL     =            0.7\n"
    "    ..\n";

}  // namespace

TEST(Sombra, NewObstacleBlockCornersAndScene) {
  Sombras s("sombra-nueva");
  Sombra* a = Sombras::sombra("S1");
  EXPECT_EQ(escribe(*a), kBloqueNuevo);
  a->CalculaGeometria();
  // With no size, the geometry still has four corners, all at the origin, rather than none.
  esperaEsquinas(a->DameCoordenadas(), {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "new");
  // Creating and writing the shade sends nothing to the scene. The first CalculaGeometria adds it,
  // and the second updates it under the same identifier.
  ASSERT_EQ(s.escena.llamadas.size(), 1u);
  const auto& l = s.escena.llamadas[0];
  EXPECT_EQ(l.operacion, "Anade");
  EXPECT_EQ(l.codigo, a->DameIdentificador3D());
  EXPECT_EQ(l.tipo, 7);
  EXPECT_EQ(l.planta, "La planta");
  EXPECT_EQ(l.espacio, "El espacio");
  EXPECT_EQ(l.elemento, "S1");
  EXPECT_EQ(l.texto, "NULL");
  EXPECT_EQ(l.propietario, a);
  a->CalculaGeometria();
  EXPECT_EQ(s.escena.cuenta("Actualiza", a->DameIdentificador3D()), 1);
  // The identifier is copied first, because removing the shade from its list deletes it and the
  // pointer must not be used afterwards.
  const int id = a->DameIdentificador3D();
  bdSombras::DameInstancia()->QuitaHijo(a);  // deletes it
  EXPECT_EQ(s.escena.cuenta("Elimina", id), 1);
}

TEST(Sombra, CornersFromOriginSizeTiltAndAzimuth) {
  Sombras s("sombra-esquinas");
  struct Caso {
    float inclinacion, azimut;
    std::vector<Esquina> esquinas;
  };
  // At a tilt of 45 degrees, a height of 3 gives 3 * sqrt(0.5), about 2.12, both upward and toward
  // negative y.
  const float c45 = 3.0f * std::sqrt(0.5f);
  // Corner order is origin, end of the base, then the two upper corners back to above the origin.
  // With azimuth 0 the base runs toward negative x, so width 2 from x = 1 ends at x = -1.
  const std::vector<Caso> casos = {
      {90, 0, {{1, 0, 0}, {-1, 0, 0}, {-1, 0, 3}, {1, 0, 3}}},
      {90, 90, {{1, 0, 0}, {1, 2, 0}, {1, 2, 3}, {1, 0, 3}}},  // the base runs along +y
      {45, 0, {{1, 0, 0}, {-1, 0, 0}, {-1, -c45, c45}, {1, -c45, c45}}},
  };
  Sombra* a = Sombras::sombra("S1");
  a->PonPropiedad("X", 1.0f);
  a->PonPropiedad("Anchura", 2.0f);
  a->PonPropiedad("Altura", 3.0f);
  // One shade serves all the cases, so each CalculaGeometria must replace the earlier corners and
  // not add to them.
  for (const auto& c : casos) {
    a->PonPropiedad("Inclinación", c.inclinacion);
    a->PonPropiedad("Azimuth", c.azimut);
    a->CalculaGeometria();
    esperaEsquinas(a->DameCoordenadas(), c.esquinas, "tilt " + std::to_string(c.inclinacion));
  }
}

TEST(Sombra, SettersAndTheirLimits) {
  Sombras s("sombra-propiedades");
  Sombra* a = Sombras::sombra("S1");
  // A refused height is replaced by 5 and not by the 0 held before, and the user is told about the
  // minimum.
  a->PonPropiedad("Altura", 0.0f);  // below 0.001: the default, the state word untouched
  EXPECT_FLOAT_EQ(a->altura, 5.0f);
  EXPECT_EQ(a->colorAltura, kPorDefecto);
  EXPECT_TRUE(s.huboMensaje("mínimo"));
  a->PonPropiedad("Anchura", 4.0f);
  EXPECT_FLOAT_EQ(a->anchura, 4.0f);
  EXPECT_FLOAT_EQ(a->altura, 5.0f);
  a->PonPropiedad("X", -7.5f);  // as given
  EXPECT_FLOAT_EQ(a->x, -7.5f);
  int e = 123;
  a->DameColor("colorY", e);
  EXPECT_EQ(e, 123);
  a->DameColor("colorX", e);
  EXPECT_EQ(e, kPorDefecto);
  std::string t;
  // The text getter gives the short form, not the six decimals of the written block.
  a->DamePropiedad("X", t);
  EXPECT_EQ(t, "-7.5");
}

TEST(Sombra, FixedShadeTurnedIntoTheBuildingFrame) {
  Sombras s("sombra-pd2");
  // With the building at 90 degrees, (x, y) is exported as (y, -x): (3, 4) becomes (4, -3). The
  // angle is added to the azimuth, 10 + 90 = 100, and z stays as it is.
  Edificio::DameInstancia("Edificio")->PonPropiedad("Ángulo", "90");
  Sombra* a = Sombras::sombra("S1");
  a->PonPropiedad("X", 3.0f);
  a->PonPropiedad("Y", 4.0f);
  a->PonPropiedad("Z", 1.0f);
  a->PonPropiedad("Azimuth", 10.0f);
  const std::string b = escribe(*a, true);
  EXPECT_EQ(b.substr(0, b.find('\n') + 1), "\"S1\" = FIXED-SHADE\n");
  EXPECT_NEAR(valor(b, "X-REF"), 4.0, 1e-4);
  EXPECT_NEAR(valor(b, "Y-REF"), -3.0, 1e-4);
  EXPECT_NEAR(valor(b, "Z-REF"), 1.0, 1e-9);
  EXPECT_NEAR(valor(b, "AZIMUTH"), 100.0, 1e-9);
  EXPECT_NE(b.find("\n      HEIGHT   = 0.000000\n      WIDTH    = 0.000000\n      AZIMUTH  = 100.000000\n"
                   "      TILT     = 90.000000\n    ..\n"),
            std::string::npos)
      << b;
  // The summed azimuth is brought back into one turn: 350 + 30 = 380 is written as 20, and -20 + 0
  // as 340.
  struct Caso {
    const char* angulo;
    float azimut, escrito;
  };
  for (const Caso& c : std::vector<Caso>{{"30", 350, 20}, {"0", -20, 340}, {"0", 0, 0}}) {
    Edificio::DameInstancia("Edificio")->PonPropiedad("Ángulo", c.angulo);
    a->PonPropiedad("Azimuth", c.azimut);
    EXPECT_NEAR(valor(escribe(*a, true), "AZIMUTH"), c.escrito, 1e-4) << c.angulo << " " << c.azimut;
  }
  // The bearing's quadrants: the point keeps its distance and turns clockwise.
  Edificio::DameInstancia("Edificio")->PonPropiedad("Ángulo", "90");
  // These points cover the other quadrants and the axes, all 5 from the origin. The two with x = 0
  // have no finite slope y / x, so a bearing worked out from that ratio needs care there.
  for (const Esquina& p : std::vector<Esquina>{{-3, 4, 0}, {-3, -4, 0}, {3, -4, 0}, {0, 5, 0}, {0, -5, 0}, {5, 0, 0}}) {
    a->PonPropiedad("X", p.x);
    a->PonPropiedad("Y", p.y);
    const std::string t = escribe(*a, true);
    EXPECT_NEAR(valor(t, "X-REF"), p.y, 1e-4) << p.x << "," << p.y;
    EXPECT_NEAR(valor(t, "Y-REF"), -p.x, 1e-4) << p.x << "," << p.y;
  }
}

TEST(Sombra, PlanPick) {
  Sombras s("sombra-pick");
  Sombra* a = Sombras::sombra("S1");
  a->PonPropiedad("Anchura", 4.0f);  // base from (0, 0) to (-4, 0)
  struct Caso {
    float azimut, px, py;
    bool toca;
  };
  // Along the base a point may lie past the end by up to a metre: -4.5 is 0.5 beyond and hits,
  // -5.5 is 1.5 beyond and misses. Across it, 0.05 hits and 1 misses.
  const std::vector<Caso> casos = {
      {0, 0, 0, true},       // the origin corner
      {0, -2, 0.05f, true},
      {0, -5.5f, 0, false},  // on the side's line, 1.5 beyond its end
      {0, -4.5f, 0, true},   // within the metre
      {0, -2, 1, false},
      {90, 0, 2, true},      // the base along +y
      {90, 0, 9, false},     // on that line but far beyond its end
  };
  for (const auto& c : casos) {
    // CalculaGeometria is not called here, so the pick has to follow the azimuth just set.
    a->PonPropiedad("Azimuth", c.azimut);
    EXPECT_EQ(a->ContienePunto(c.px, c.py), c.toca) << c.azimut << ": " << c.px << "," << c.py;
  }
}

// The dialog's figures are held to the shade block's keywords, as the open holds them.
TEST(Sombra, DialogTakesTheDeclaredRanges) {
  // Each case types one text into one field. valor is a pointer to the member that should receive
  // it, guardado is what the member holds afterwards, and estado is used only to tell whether an
  // error is expected.
  struct Caso {
    const char* campo;
    const char* texto;
    float Sombra::*valor;
    float guardado;
    int estado;
  };
  // The accepted ends show that the ranges include them: transmittance 1 and tilt 180 are taken,
  // while reflectance 5 and tilt 200 are refused. After a refusal the member still holds the value
  // it had before.
  const Caso casos[] = {
      {"edtReflec", "5", &Sombra::reflectancia, 0.7f, kRechazado},
      {"edtReflec", "0.2", &Sombra::reflectancia, 0.2f, kTecleado},
      {"edtTransmi", "-0.1", &Sombra::transmitancia, 0.0f, kRechazado},
      {"edtTransmi", "1", &Sombra::transmitancia, 1.0f, kTecleado},
      {"edInclinacion", "200", &Sombra::inclinacion, 90.0f, kRechazado},
      {"edInclinacion", "180", &Sombra::inclinacion, 180.0f, kTecleado},
      {"edAltura", "0", &Sombra::altura, 5.0f, kRechazado},
      {"edAnchura", "600", &Sombra::anchura, 600.0f, kTecleado},
      {"edX", "-700", &Sombra::x, -700.0f, kTecleado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " = " + c.texto);
    // A new set of lists for each case lets the shade be called S1 again and keeps one case's
    // values out of the next.
    Sombras s("sombra-rangos");
    Sombra* a = Sombras::sombra("S1");
    // Height and width start out valid because a height of 0 is refused itself; an error can then
    // only come from the field under test.
    a->PonPropiedad("Altura", 5.0f);
    a->PonPropiedad("Anchura", 4.0f);
    // Muestra fills the fields, one is then overwritten, and Actualiza reads them back, so the
    // others return just as they were shown.
    a->Muestra();
    s.dialogo.textos[c.campo] = c.texto;
    // Cleared right before the read, so the flag checked below belongs to this Actualiza alone.
    a->conErrores = false;
    a->Actualiza();
    EXPECT_FLOAT_EQ(a->*(c.valor), c.guardado);
    EXPECT_EQ(c.estado == kRechazado, a->conErrores);
  }
}

TEST(Sombra, DialogFillAndReadBack) {
  Sombras s("sombra-dialogo");
  Sombras::remota("Vecino");
  Sombra* a = Sombras::sombra("S1");
  a->PonPropiedad("X", 1.5f);
  // A state other than the default shows that Muestra passes it to the field and that confirming
  // an unchanged value keeps it.
  a->colorX = kLeido;
  a->Muestra();
  EXPECT_EQ(s.dialogo.titulo, "Obstáculo Remoto - S1");
  EXPECT_EQ(s.dialogo.objeto, a);
  EXPECT_EQ(s.dialogo.textos["edX"], "1.50");
  EXPECT_EQ(s.dialogo.colores["edX"], kLeido);
  EXPECT_EQ(s.dialogo.textos["edInclinacion"], "90.00");
  EXPECT_EQ(s.dialogo.textos["edtReflec"], "0.70");
  EXPECT_EQ(s.dialogo.colores["edNombre"], kPorDefecto);
  EXPECT_EQ(s.escena.marcas, std::vector<int>{a->DameIdentificador3D()});

  // A name of the other shade list is refused; the values are still read.
  s.dialogo.textos["edNombre"] = "Vecino";
  s.dialogo.textos["edAnchura"] = "2";
  // Neither text is taken: "abc" is no number and 200000 is too large. The height ends at 5
  // although a new shade has 0, while z keeps its 0.
  s.dialogo.textos["edAltura"] = "abc";
  s.dialogo.textos["edZ"] = "200000";
  a->Actualiza();
  EXPECT_EQ(a->nombre, "S1");
  EXPECT_TRUE(s.huboMensaje("Vecino"));
  // Fields are judged one by one, so the width is stored and marked as typed although the name and
  // two other fields were refused.
  EXPECT_FLOAT_EQ(a->anchura, 2.0f);
  EXPECT_EQ(a->colorAnchura, kTecleado);
  EXPECT_FLOAT_EQ(a->altura, 5.0f);
  EXPECT_EQ(a->colorAltura, kRechazado);
  EXPECT_FLOAT_EQ(a->z, 0.0f);
  EXPECT_EQ(a->colorZ, kRechazado);
  EXPECT_EQ(a->colorX, kLeido);  // confirmed unchanged
  // Actualiza also works out the geometry, since nothing else in this test has done so.
  EXPECT_EQ(a->DameCoordenadas().DameNumeroPuntos(), 4);

  s.dialogo.textos["edNombre"] = "Nueva";
  a->Actualiza();
  EXPECT_EQ(a->nombre, "Nueva");
  EXPECT_EQ(a->colorNombre, kTecleado);
  // The name setter checks both lists too, and refuses texts that would break the file.
  a->PonPropiedad("Nombre", "Vecino");
  EXPECT_EQ(a->nombre, "Nueva");
  // A quote inside the name would end the quoted name early in the written block, so the old name
  // stays.
  a->PonPropiedad("Nombre", "Mal\"Nombre");
  EXPECT_EQ(a->nombre, "Nueva");
  a->PonPropiedad("Nombre", "Libre");
  EXPECT_EQ(a->nombre, "Libre");
  BuildingShade* r = Sombras::remota("R");
  // The check works from the remote side too: "Libre" belongs to a shade of the user list.
  EXPECT_FALSE(r->NombreDisponible("Libre"));
  EXPECT_TRUE(r->NombreDisponible("Otra"));
}

TEST(BuildingShade, PolygonAndRectangleBlocks) {
  Sombras s("remota-bloques");
  BuildingShade* a = Sombras::remota("R1");
  // Here "por defecto" means an outline given by its vertices; it turns false once the shade is a
  // rectangle made from origin, size and angles.
  EXPECT_TRUE(a->EsPorDefecto());
  EXPECT_EQ(escribe(*a), "");  // no height, width or area

  const Punto3D pocos[2] = {{0, 0, 0}, {1, 0, 0}};
  // Fewer than three points are refused before anything is stored: no corners and no scene call.
  a->CalculaPoligono(pocos, 2);
  EXPECT_TRUE(s.huboMensaje("No se puede crear un Elemento de Sombra con menos de 3 vértices"));
  EXPECT_EQ(a->DameCoordenadas().DameNumeroPuntos(), 0);
  EXPECT_TRUE(s.escena.llamadas.empty());

  const Punto3D tres[3] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}};
  a->CalculaPoligono(tres, 3);
  ASSERT_EQ(s.escena.llamadas.size(), 1u);
  EXPECT_EQ(s.escena.llamadas[0].planta, "NULLL");
  EXPECT_EQ(s.escena.llamadas[0].espacio, "R1");
  EXPECT_EQ(s.escena.llamadas[0].elemento, "R1");
  EXPECT_EQ(s.escena.llamadas[0].tipo, 64);
  // A polygon writes its vertices in place of position, size and angles. The text is kept because
  // it is loaded back below, after this shade has been freed.
  const std::string bloque = escribe(*a);
  EXPECT_EQ(bloque,
            "\"R1\" = BUILDING-SHADE\n"
            "      BULB-TRA = \"Default.bulb\"\n"
            "      BULB-REF = \"Default.bulb\"\n"
            "      TRAN     =              0\n"
            "      REFL     =            0.7\n"
            "      V1       =( 0, 0, 0 )\n"
            "      V2       =( 10, 0, 0 )\n"
            "      V3       =( 10, 0, 5 )\n"
            "           ..\n");
  EXPECT_EQ(escribe(*a, true), "");  // left out of the export

  // Loaded back: a polygon of three vertices; a block with X and no vertices a rectangle.
  LeerBDL lector = Sombras::lector(bloque + "\"R2\" = BUILDING-SHADE\n X = 0\n WIDTH = 2\n HEIGHT = 3\n ..\n");
  // This frees the shade that a points to, so a is not used again. DameLista then gives an empty
  // list, and whatever it holds afterwards came from the file.
  bdBuildingShades::Libera(bdBuildingShades::DameLista());
  bdBuildingShades* lista = bdBuildingShades::DameLista();
  EXPECT_EQ(lista->NumeroHijos(), 0);
  lista->LeeBDL(lector);
  ASSERT_EQ(lista->NumeroHijos(), 2);
  auto* poligono = dynamic_cast<BuildingShade*>(lista->DameHijo(0));
  auto* rectangulo = dynamic_cast<BuildingShade*>(lista->DameHijo(1));
  EXPECT_TRUE(poligono->EsPorDefecto());
  esperaEsquinas(poligono->DameCoordenadas(), {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}}, "polygon");
  EXPECT_EQ(escribe(*poligono), bloque);
  EXPECT_FALSE(rectangulo->EsPorDefecto());
  // Tilt and azimuth are not in the block, so 90 and 0 apply: width 2 runs to x = -2 and height 3
  // goes straight up.
  esperaEsquinas(rectangulo->DameCoordenadas(), {{0, 0, 0}, {-2, 0, 0}, {-2, 0, 3}, {0, 0, 3}}, "rectangle");
  EXPECT_NE(escribe(*rectangulo).find("      X        = 0.000000\n"), std::string::npos);
  EXPECT_NE(escribe(*rectangulo, true).find("= FIXED-SHADE"), std::string::npos);

  // A wall's vertex list becomes the outline.
  Coordenadas muro;
  muro.DimensionaPuntos(4);
  muro.AsignaPunto(1, 4, 0, 0);
  muro.AsignaPunto(2, 4, 0, 3);
  muro.AsignaPunto(3, 0, 0, 3);
  // The outline goes from three to four points. The loaded shade is already in the scene, so it is
  // updated there and not added again.
  poligono->ActualizaEscena(muro);
  EXPECT_EQ(poligono->DameCoordenadas().DameNumeroPuntos(), 4);
  EXPECT_EQ(s.escena.llamadas.back().operacion, "Actualiza");
  EXPECT_EQ(s.escena.llamadas.back().planta, "NULL");
}

TEST(BuildingShade, TypingAnXMakesAPolygonARectangle) {
  Sombras s("remota-dialogo");
  BuildingShade* a = Sombras::remota("R1");
  const Punto3D tres[3] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}};
  a->CalculaPoligono(tres, 3);
  a->Muestra();
  // Confirming without changes must not turn a polygon into a rectangle, even though the x field
  // has a value and is read back.
  a->Actualiza();  // x left as shown
  EXPECT_TRUE(a->EsPorDefecto());
  EXPECT_EQ(a->DameCoordenadas().DameNumeroPuntos(), 3);
  // A different x switches the shade to a rectangle, so its three vertices give way to four
  // corners worked out from origin, size and angles.
  s.dialogo.textos["edX"] = "2";
  a->Actualiza();
  EXPECT_FALSE(a->EsPorDefecto());
  EXPECT_EQ(a->DameCoordenadas().DameNumeroPuntos(), 4);
}

TEST(BuildingShade, UserShadesComeBackAsRemoteRectanglesAndLoadingGoesOn) {
  Sombras s("remota-proyecto");
  for (const char* n : {"S1", "S2"}) {
    Sombra* a = Sombras::sombra(n);
    a->PonPropiedad("Anchura", 2.0f);
    a->PonPropiedad("Altura", 3.0f);
  }
  std::ostringstream proyecto;
  bdSombras::DameInstancia()->Escribe(proyecto);
  // Searching backwards from position 0 can only match at the start, so this checks how the text
  // begins and ignores the rest.
  EXPECT_EQ(proyecto.str().rfind("$ -----------------------------------\n$         Sombras exteriores\n"
                                 "$ -----------------------------------\n$\n\"S1\" = BUILDING-SHADE\n",
                                 0),
            0u);
  std::ostringstream vacia;
  // The heading is written even when the list has no shades.
  bdBuildingShades::DameLista()->EscribeBDL(vacia);
  EXPECT_EQ(vacia.str(),
            "$ -----------------------------------\n$         Sombras Del Edificio\n"
            "$ -----------------------------------\n$\n");

  // The user list reads only FIXED-SHADE objects: nothing comes back into it.
  const std::string texto = proyecto.str() + "\"S3\" = BUILDING-SHADE\n X = 1\n";
  LeerBDL lector = Sombras::lector(texto);
  bdSombras::DameInstancia()->Libera();
  // The same reader serves both lists in turn. The user list takes nothing, and the blocks must
  // still be there for the remote list afterwards.
  bdSombras::DameInstancia()->Carga(lector);
  EXPECT_EQ(bdSombras::DameInstancia()->NumeroHijos(), 0);
  bdBuildingShades* lista = bdBuildingShades::DameLista();
  lista->LeeBDL(lector);
  // S3 has no closing "..", so it is not loaded, but the complete shades before it are.
  ASSERT_EQ(lista->NumeroHijos(), 2);
  for (int i = 0; i < 2; ++i) {
    auto* r = dynamic_cast<BuildingShade*>(lista->DameHijo(i));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->nombre, i == 0 ? "S1" : "S2");
    EXPECT_FALSE(r->EsPorDefecto());
    EXPECT_FLOAT_EQ(r->anchura, 2.0f);
    EXPECT_EQ(r->DameCoordenadas().DameNumeroPuntos(), 4);
  }
  // The unfinished last block is reported and left out.
  ASSERT_EQ(s.avisos.size(), 1u);
  EXPECT_EQ(s.avisos[0], std::make_pair(64, std::string("S3 no se ha podido cargar.")));

  // A schedule name that would break the block is not taken.
  LeerBDL roto = Sombras::lector("\"S9\" = BUILDING-SHADE\n X = 1\n BULB-TRA = a\"b\n ..\n");
  lista->LeeBDL(roto);
  auto* s9 = dynamic_cast<BuildingShade*>(lista->BuscaPorNombre("S9"));
  ASSERT_NE(s9, nullptr);
  // Only the bad schedule name is dropped, in favour of the default; the shade itself is loaded.
  EXPECT_EQ(s9->horarioTransmitancia, "Default.bulb");
  // Taken out again, so the list is back to S1 and S2 for the steps below.
  lista->QuitaHijo(s9);

  // FIXED-SHADE objects of an export go into the user list, under a name of their own.
  std::ostringstream exportado;
  // The export writes S1 as a FIXED-SHADE object, the one type that the user list reads.
  lista->DameHijo(0)->EscribePD2(exportado);
  LeerBDL fijas = Sombras::lector(exportado.str());
  bdSombras::DameInstancia()->Carga(fijas);
  ASSERT_EQ(bdSombras::DameInstancia()->NumeroHijos(), 1);
  // The new name matters because names are unique over both lists; the height checked next shows
  // that the values came along.
  EXPECT_NE(bdSombras::DameInstancia()->DameHijo(0)->nombre, "S1");  // the remote list holds "S1"
  EXPECT_FLOAT_EQ(dynamic_cast<Sombra*>(bdSombras::DameInstancia()->DameHijo(0))->altura, 3.0f);

  // Emptying the list leaves the list object itself usable, as the count on the next line needs
  // it.
  bdBuildingShades::Vacia(lista);
  EXPECT_EQ(lista->NumeroHijos(), 0);
}

TEST(BuildingShade, NewNamesAreUniqueAcrossBothShadeLists) {
  Sombras s("remota-nombres");
  Sombras::remota("Muro");
  bdSombras* usuario = bdSombras::DameInstancia();
  // The remote list already holds "Muro", so the user list makes up another name and returns it;
  // callers must go on with the returned one.
  const std::string dado = usuario->CreaHijoConNombre("Muro", Sombra::kTipo, false);
  EXPECT_NE(dado, "Muro");
  EXPECT_EQ(usuario->NumeroHijos(), 1);
  EXPECT_EQ(usuario->DameHijo(0)->nombre, dado);

  // A project whose remote obstacle bears a user shade's name: loaded under another name,
  // with its own values.
  LeerBDL lector = Sombras::lector("\"" + dado + "\" = BUILDING-SHADE\n X = 7\n ..\n");
  bdBuildingShades::DameLista()->LeeBDL(lector);
  ASSERT_EQ(bdBuildingShades::DameLista()->NumeroHijos(), 2);
  // Index 0 is the "Muro" made at the start, so the loaded shade is at index 1.
  auto* leida = dynamic_cast<BuildingShade*>(bdBuildingShades::DameLista()->DameHijo(1));
  EXPECT_NE(leida->nombre, dado);
  // The shade goes by a new name, but its values come from the block under the old one; x would
  // not be 7 if the block were looked up by the new name.
  EXPECT_FLOAT_EQ(leida->x, 7.0f);
  // A renamed shade does not count as a failed load, so nothing is reported.
  EXPECT_TRUE(s.avisos.empty());
}
