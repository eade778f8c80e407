/*
 * Exercises the base behaviour of a wall: properties with their states, the vertices computed from
 * them, the way back from vertices to plane, azimuth and tilt, and questions about neighbours and
 * references. Data runs in two directions: CalculaGeometria turns properties into Coordenadas and
 * calls the scene, while AsignaCoordenadas turns vertices into properties and a polygon without
 * filling the wall's Coordenadas. MuroPrueba gives access to the base class and Casa places it in
 * a 5 x 5 space. Messages, scene calls and polygons pile up during a test, so some steps compare
 * counts or clear the recorder first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EntornoEdificio.h"
#include "core/Version.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "model/Edificio.h"
#include "model/Muro.h"

using namespace pruebasedificio;

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;
using estadovalor::kRechazado;
using estadovalor::kTecleado;

// The base part of a wall kind.
class MuroPrueba : public Muro {
 public:
  // The default 3 is the type the scene is expected to receive and the number of the construction
  // list in the reference test.
  explicit MuroPrueba(std::string n, int t = 3) : Muro(std::move(n)) { tipo = static_cast<std::uint8_t>(t); }
};

// A window that counts the reference marks it is asked for.
class HuecoPrueba : public Contenedor {
 public:
  explicit HuecoPrueba(std::string n) : Contenedor(std::move(n)) { tipo = 4; }
  void MarcaReferencias() override { ++marcas; }
  int marcas = 0;
};

struct PuntoEsperado {
  float x, y, z;
};

void esperaPuntos(const Coordenadas& c, const std::vector<PuntoEsperado>& esperados, const std::string& que) {
  // Ends the helper on a different count, before DamePunto is asked for a vertex that is not
  // there; the calling test continues.
  ASSERT_EQ(c.DameNumeroPuntos(), static_cast<int>(esperados.size())) << que;
  for (size_t i = 0; i < esperados.size(); ++i) {
    float x, y, z;
    c.DamePunto(static_cast<int>(i), x, y, z);
    EXPECT_NEAR(x, esperados[i].x, 1e-4) << que << " vertex " << i;
    EXPECT_NEAR(y, esperados[i].y, 1e-4) << que << " vertex " << i;
    EXPECT_NEAR(z, esperados[i].z, 1e-4) << que << " vertex " << i;
  }
}

void ponPuntos(Coordenadas& c, const std::vector<PuntoEsperado>& p) {
  c.DimensionaPuntos(static_cast<int>(p.size()));
  for (size_t i = 0; i < p.size(); ++i) c.AsignaPunto(static_cast<int>(i), p[i].x, p[i].y, p[i].z);
}

// DameColor leaves e alone for a key it does not answer, so -1 means that the key has no state.
int color(ObjetoBase& o, const std::string& clave) {
  int e = -1;
  o.DameColor(clave, e);
  return e;
}

std::string texto(ObjetoBase& o, const std::string& clave) {
  std::string v;
  o.DamePropiedad(clave, v);
  return v;
}

// The start value is one that no test sets, so a key that writes nothing shows as a mismatch and
// not as a plausible 0.
float real(ObjetoBase& o, const std::string& clave) {
  float v = -12345.0f;
  o.DamePropiedad(clave, v);
  return v;
}

// A building with one floor at level 0 holding the space "S1" on the square 5 x 5 of
// height 3; no rotation or offset anywhere.
struct Casa {
  Entorno entorno;
  EscenaGrabadora escena;
  Edificio edificio{"Edificio"};
  PlantaDoble* planta;
  Espacio* espacio;
  explicit Casa(const std::string& nombre) : entorno(nombre) {
    Entorno::poligono("PlantaP", {{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    Entorno::poligono("S1P", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
    planta = new PlantaDoble("P1");
    planta->textos["Poligono"] = "PlantaP";
    planta->reales["Z"] = 0.0f;
    edificio.AnadeHijo(planta);
    // Comes last because nuevoEspacio hangs the space on planta, which must be set and in the
    // building by then.
    espacio = nuevoEspacio("S1", "S1P");
  }
  Espacio* nuevoEspacio(const std::string& nombre, const std::string& poligono) {
    auto* s = new Espacio(nombre);
    s->PonPropiedad("Poligono", poligono);
    s->PonPropiedad("Altura", "3");
    planta->AnadeHijo(s);
    return s;
  }
  // The wall joins the space before its properties are set, and these go in one by one in the
  // order given. The space keeps the wall; the caller just uses the pointer.
  MuroPrueba* muro(const std::string& nombre, const std::vector<std::pair<std::string, std::string>>& props,
                   int tipo = 3) {
    auto* m = new MuroPrueba(nombre, tipo);
    espacio->AnadeHijo(m);
    for (const auto& [clave, valor] : props) m->PonPropiedad(clave, valor);
    return m;
  }
  // Looks for a part of the text in what has been recorded so far; a test that wants the messages
  // of one step clears the recorder first.
  bool huboMensaje(const std::string& parte) const {
    for (const auto& m : entorno.grabador.mensajes)
      if (m.texto.find(parte) != std::string::npos) return true;
    return false;
  }
};

}  // namespace

// ---------------------------------------------------------------- Properties

TEST(MuroPropiedades, NewWallDefaults) {
  Entorno entorno("muro-defectos");
  MuroPrueba m("M");
  for (const char* clave : {"Construcción", "Origen", "Poligono", "Pdec", "Air"})
    EXPECT_EQ(texto(m, clave), "Ninguno") << clave;
  EXPECT_FLOAT_EQ(real(m, "Inclinación"), 90.0f);
  for (const char* clave : {"Nombre", "Poligono", "Construcción", "Origen", "Altura", "Anchura", "X", "Y", "Z",
                            "Azimuth", "Inclinación", "ÁnguloRadianes", "TipoElementoCA"})
    EXPECT_EQ(color(m, clave), kPorDefecto) << clave;
  EXPECT_EQ(color(m, "RoofPond"), -1);  // not a coloured key
  EXPECT_TRUE(m.crear);
  EXPECT_FALSE(m.modificado);
  EXPECT_NE(m.DameIdentificador3D(), MuroPrueba("N").DameIdentificador3D());
}

TEST(MuroPropiedades, SettersApplyBoundsAndDefaultTexts) {
  Entorno entorno("muro-setters");
  struct Caso {
    const char* clave;
    const char* texto;
    float valor;
    int estado;
  };
  // A refused value is not clamped to the nearest end: a height of 101 leaves a new wall at its
  // default of 3, not at 100. The cases also show which ends belong to the range: for the height 0
  // is refused and 100 taken, for the tilt 180 is taken and 181 refused, for the azimuth -360 is
  // taken and 361 refused.
  const Caso casos[] = {
      {"X", "-1", -1.0f, kTecleado},          {"Y", "12.5", 12.5f, kTecleado},
      {"Z", "100001", 0.0f, kRechazado},      {"Altura", "abc", 3.0f, kRechazado},
      {"Inclinación", "181", 90.0f, kRechazado}, {"Inclinación", "180", 180.0f, kTecleado},
      {"Altura", "101", 3.0f, kRechazado},    {"Altura", "2.5", 2.5f, kTecleado},
      {"Anchura", "8000", 8000.0f, kTecleado}, {"Azimuth", "-360", -360.0f, kTecleado},
      // A rectangle of no height or width is no wall: the declared ranges open at 0.
      {"Altura", "0", 3.0f, kRechazado},      {"Altura", "100", 100.0f, kTecleado},
      {"Anchura", "0", 0.0f, kRechazado},     {"Anchura", "10001", 0.0f, kRechazado},
      {"Azimuth", "361", 0.0f, kRechazado},   {"Inclinación", "xyz", 90.0f, kRechazado},
      {"ÁnguloRadianes", "1.5", 1.5f, kTecleado},
  };
  for (const auto& c : casos) {
    MuroPrueba m("M");
    m.PonPropiedad(c.clave, c.texto);
    EXPECT_FLOAT_EQ(real(m, c.clave), c.valor) << c.clave << " " << c.texto;
    EXPECT_EQ(color(m, c.clave), c.estado) << c.clave << " " << c.texto;
  }
  MuroPrueba m("M");
  // This text is stored like another construction, but it stands for the default and so the state
  // does not change to typed.
  m.PonPropiedad("Construcción", "DEFECTO CERRAMIENTO");
  EXPECT_EQ(texto(m, "Construcción"), "DEFECTO CERRAMIENTO");
  EXPECT_EQ(color(m, "Construcción"), kPorDefecto);
  m.PonPropiedad("Construcción", "Fachada");
  EXPECT_EQ(color(m, "Construcción"), kTecleado);
  m.PonPropiedad("Origen", "ESPCO-V2");
  EXPECT_EQ(color(m, "Origen"), kTecleado);
  m.PonPropiedad("RoofPond", "Continuo");
  EXPECT_EQ(texto(m, "RoofPond"), "Continuo");
  m.PonPropiedad("Altura", "2.75");
  EXPECT_EQ(texto(m, "Altura"), "2.75");
  // A new name leaves its state word alone, unlike Construcción and Origen above.
  m.PonPropiedad("Nombre", "Nuevo");
  EXPECT_EQ(m.DameNombre(), "Nuevo");
  EXPECT_EQ(color(m, "Nombre"), kPorDefecto);
}

TEST(MuroPropiedades, EvaporativeCoolingAndAirRadiatorExcludeEachOther) {
  Entorno entorno("muro-pdec");
  MuroPrueba m("M");
  // Setting one clears the other to "Ninguno", in both directions. Setting "Ninguno" itself clears
  // nothing, so the last step leaves Rad2 in place.
  m.PonPropiedad("Air", "Rad1");
  m.PonPropiedad("Pdec", "P1");
  EXPECT_EQ(texto(m, "Pdec"), "P1");
  EXPECT_EQ(texto(m, "Air"), "Ninguno");
  m.PonPropiedad("Air", "Rad2");
  EXPECT_EQ(texto(m, "Pdec"), "Ninguno");
  m.PonPropiedad("Pdec", "Ninguno");
  EXPECT_EQ(texto(m, "Air"), "Rad2");
}

TEST(MuroPropiedades, TextsThatWouldBreakTheDescriptionAreRefused) {
  Entorno entorno("muro-comillas");
  MuroPrueba m("M");
  m.PonPropiedad("Construcción", "Fachada");
  // The quote and the line break would end the quoted text in the description and start a line of
  // its own. The former value stays, the wall is marked with errors and each refused text gives
  // one message.
  m.PonPropiedad("Construcción", "X\"\n$ inyectado");
  m.PonPropiedad("Nombre", "M\"2");
  EXPECT_EQ(texto(m, "Construcción"), "Fachada");
  EXPECT_EQ(m.DameNombre(), "M");
  EXPECT_TRUE(m.conErrores);
  EXPECT_EQ(entorno.grabador.mensajes.size(), 2u);
}

TEST(MuroPropiedades, ListsAppendAndSkipEmptyEntries) {
  Entorno entorno("muro-listas");
  MuroPrueba m("M");
  ListaCadenas tipos;
  m.DameLista("TipoCapa", tipos);
  EXPECT_EQ(tipos, (ListaCadenas{"ABS", "HCEXT", "HCINT", "HREXT", "HRINT"}));
  // DameLista adds to what the list holds, so the second call brings the five entries to ten.
  m.DameLista("TipoCapa", tipos);
  EXPECT_EQ(tipos.size(), 10u);

  // PonLista replaces instead: the first pair is gone at the second call, and the empty entry does
  // not come back out.
  m.PonLista("Capacidad", {"M_CA1", "", "M_CA2"});
  m.PonLista("Capacidad", {"M_CA3", "", "M_CA4"});  // replaces
  ListaCadenas capacidades{"previa"};
  m.DameLista("Capacidad", capacidades);
  EXPECT_EQ(capacidades, (ListaCadenas{"previa", "M_CA3", "M_CA4"}));

  // The layer types are fixed, so setting them has no effect on the five entries.
  m.PonLista("TipoCapa", {"X"});
  tipos.clear();
  m.DameLista("TipoCapa", tipos);
  EXPECT_EQ(tipos.size(), 5u);

  // The capacities set above do not count as a reference; a ventilation entry does.
  EXPECT_FALSE(m.TieneReferencia());
  m.PonLista("Ventilacion", {"V1"});
  EXPECT_TRUE(m.TieneReferencia());
}

TEST(MuroPropiedades, ColourKeysSetStateWordsAndUnknownKeysAreReported) {
  Entorno entorno("muro-colores");
  MuroPrueba m("M");
  // The colour keys carry the accents, while the state is asked for here with "Poligono".
  // TipoElementoCA takes the number itself, which comes back as text.
  m.AsignaColorPropiedad("colorPolígono", kLeido);
  m.AsignaColorPropiedad("colorInclinación", kTecleado);
  m.AsignaColorPropiedad("colorX", kRechazado);
  m.AsignaColorPropiedad("TipoElementoCA", 7);
  EXPECT_EQ(color(m, "Poligono"), kLeido);
  EXPECT_EQ(color(m, "Inclinación"), kTecleado);
  EXPECT_EQ(color(m, "X"), kRechazado);
  EXPECT_EQ(texto(m, "TipoElementoCA"), "7");
  EXPECT_TRUE(entorno.grabador.mensajes.empty());

  m.AsignaColorPropiedad("colorPoligono", kLeido);  // without the accent: not a key
  ASSERT_EQ(entorno.grabador.mensajes.size(), 1u);
  EXPECT_EQ(entorno.grabador.mensajes[0].texto, "Se intenta poner un atributo no definido en un muro");
  EXPECT_EQ(entorno.grabador.mensajes[0].titulo, "Confirmación");
}

TEST(MuroPropiedades, CopyTakesValuesAndStatesButNotNameListsOrGeometry) {
  Entorno entorno("muro-copia");
  MuroPrueba origen("A");
  origen.PonPropiedad("Construcción", "Fachada");
  origen.PonPropiedad("Origen", "ESPCO-V3");
  origen.PonPropiedad("Altura", "2.5");
  origen.PonPropiedad("X", "4");
  origen.PonPropiedad("Air", "Rad");
  origen.AsignaColorPropiedad("colorAzimuth", kLeido);
  origen.PonLista("Ventilacion", {"V"});

  MuroPrueba copia("B");
  copia.CopiaDeMuro(&origen);
  EXPECT_EQ(copia.DameNombre(), "B");
  EXPECT_EQ(texto(copia, "Construcción"), "Fachada");
  EXPECT_EQ(color(copia, "Construcción"), kTecleado);
  EXPECT_EQ(texto(copia, "Origen"), "ESPCO-V3");
  EXPECT_FLOAT_EQ(real(copia, "Altura"), 2.5f);
  EXPECT_FLOAT_EQ(real(copia, "X"), 4.0f);
  EXPECT_EQ(color(copia, "Azimuth"), kLeido);
  // Y was not set in the source, so its default state comes over too. The ventilation list stays
  // behind, which is why the copy has no reference.
  EXPECT_EQ(color(copia, "Y"), kPorDefecto);
  EXPECT_EQ(texto(copia, "Air"), "Rad");
  EXPECT_FALSE(copia.TieneReferencia());
  EXPECT_TRUE(copia.modificado);

  // An object that answers none of the keys changes nothing but the flag.
  Contenedor mudo("mudo");
  MuroPrueba otra("C");
  // Set beforehand, so that a copy writing defaults where the source gives no answer would show.
  otra.PonPropiedad("Altura", "2");
  otra.Copia(&mudo);
  EXPECT_FLOAT_EQ(real(otra, "Altura"), 2.0f);
  EXPECT_EQ(color(otra, "Altura"), kTecleado);
  EXPECT_EQ(texto(otra, "Construcción"), "Ninguno");
  bool modificado = false;
  otra.DamePropiedad("Modificado", modificado);
  EXPECT_TRUE(modificado);
}

// ---------------------------------------------------------------- Geometry

TEST(MuroGeometria, SideWallsTakeTheirSideWidthAndAzimuth) {
  struct Caso {
    const char* origen;
    std::vector<PuntoEsperado> puntos;
  };
  // Side n runs from polygon vertex n to the next, counted from 1, and the last one closes the
  // square: V4 goes from (0,5) back to (0,0). The vertices follow the base first and then return
  // along the top, ending above the first.
  const Caso casos[] = {
      {"ESPCO-V1", {{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}}},
      {"ESPCO-V2", {{5, 0, 0}, {5, 5, 0}, {5, 5, 3}, {5, 0, 3}}},
      {"ESPCO-V4", {{0, 5, 0}, {0, 0, 0}, {0, 0, 3}, {0, 5, 3}}},
  };
  Casa casa("muro-lados");
  for (const auto& c : casos) {
    MuroPrueba* m = casa.muro(std::string("W") + c.origen, {{"Origen", c.origen}});
    m->RecalculaGeometria();
    esperaPuntos(*m->DameCoordenadas(), c.puntos, c.origen);
    EXPECT_EQ(m->viexw, std::string("V") + c.origen[7]);
    EXPECT_EQ(m->viz, "V0");
    EXPECT_EQ(m->polyf, "PlantaP");
    EXPECT_EQ(m->polyz, "S1P");
  }
  // The additional-capacities edition keeps what the computation used.
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  MuroPrueba* m = casa.muro("CA", {{"Origen", "ESPCO-V4"}});
  m->RecalculaGeometria();
  // The wall sets no width of its own; 5 is the length of the side it stands on.
  EXPECT_NEAR(m->anchuraCA, 5.0f, 1e-5);
  EXPECT_NEAR(m->azimuthCA, -90.0f, 1e-5);
  EXPECT_NEAR(m->alturaCA, 3.0f, 1e-5);
  EXPECT_TRUE(casa.entorno.grabador.mensajes.empty());
}

TEST(MuroGeometria, RectangleByCoordinatesAndSlope) {
  Casa casa("muro-rectangulo");
  // With an azimuth of 180 the width runs along +x: from x = 1 to 1 + 4 = 5.
  MuroPrueba* m = casa.muro("R", {{"X", "1"}, {"Y", "2"}, {"Azimuth", "180"}, {"Anchura", "4"}, {"Altura", "2.5"}});
  m->CalculaGeometria();
  esperaPuntos(*m->DameCoordenadas(), {{1, 2, 0}, {5, 2, 0}, {5, 2, 2.5f}, {1, 2, 2.5f}}, "upright");

  // Altura is the vertical rise and not the length along the slope: at 45 degrees a rise of 2
  // needs 2 / sin 45, about 2.83, along it and moves the top edge 2 in y, from 2 to 4.
  m->PonPropiedad("Inclinación", "45");
  m->PonPropiedad("Altura", "2");
  m->CalculaGeometria();
  esperaPuntos(*m->DameCoordenadas(), {{1, 2, 0}, {5, 2, 0}, {5, 4, 2}, {1, 4, 2}}, "tilt 45");

  // A tilt of 180 has no slope length: the height is not blown up.
  m->PonPropiedad("Inclinación", "180");
  m->CalculaGeometria();
  // The sine of 180 degrees is almost 0, and dividing the height by it would give enormous
  // coordinates; the bound of 10 catches that.
  for (int i = 0; i < 4; ++i) {
    float x, y, z;
    m->DameVertice(i, x, y, z);
    EXPECT_LT(std::fabs(y), 10.0f) << i;
    EXPECT_LT(std::fabs(z), 10.0f) << i;
  }

  // Without a width nothing is computed: the old vertices and the scene stay.
  const size_t llamadas = casa.escena.llamadas.size();
  const std::vector<Punto3D> antes = m->DameCoordenadas()->DamePuntos();
  m->PonPropiedad("Anchura", "");
  EXPECT_EQ(color(*m, "Anchura"), kPorDefecto);
  m->CalculaGeometria();
  EXPECT_EQ(casa.escena.llamadas.size(), llamadas);
  ASSERT_EQ(m->DameNumeroVertices(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m->DameCoordenadas()->DamePuntos()[size_t(i)].z, antes[size_t(i)].z);
}

TEST(MuroGeometria, TopAndBottomCopyTheSpacePolygon) {
  Casa casa("muro-techo-suelo");
  MuroPrueba* techo = casa.muro("T", {{"Origen", "TECHO"}});
  techo->CalculaGeometria();
  esperaPuntos(*techo->DameCoordenadas(), {{0, 0, 3}, {5, 0, 3}, {5, 5, 3}, {0, 5, 3}}, "top");
  // The top takes the outline as it is, at the space's height of 3. The bottom keeps the first
  // vertex and reverses the rest, so that it faces down.
  MuroPrueba* suelo = casa.muro("F", {{"Origen", "SUELO"}});
  suelo->CalculaGeometria();
  esperaPuntos(*suelo->DameCoordenadas(), {{0, 0, 0}, {0, 5, 0}, {5, 5, 0}, {5, 0, 0}}, "bottom");
  EXPECT_TRUE(suelo->EsSuelo());
  EXPECT_TRUE(techo->EsTecho());
  EXPECT_FALSE(techo->EsSuelo());
}

TEST(MuroGeometria, PlacedThroughFloorAndBuilding) {
  Casa casa("muro-colocacion");
  casa.planta->reales["Z"] = 3.0f;
  casa.planta->reales["X"] = 10.0f;
  casa.edificio.xRef = 100.0f;
  casa.espacio->PonPropiedad("Z", "0.5");
  MuroPrueba* m = casa.muro("W", {{"Origen", "ESPCO-V1"}, {"Z", "1"}, {"Altura", "2"}});
  m->CalculaGeometria();
  // Levels add up from floor to space to wall: 3 + 0.5 + 1 = 4.5 for the base, and the height of 2
  // puts the top at 6.5.
  EXPECT_FLOAT_EQ(m->zfwall, 4.5f);
  const float xRef = real(casa.edificio, "XRef");
  esperaPuntos(*m->DameCoordenadas(),
               {{10 + xRef, 0, 4.5f}, {15 + xRef, 0, 4.5f}, {15 + xRef, 0, 6.5f}, {10 + xRef, 0, 6.5f}}, "placed");
}

TEST(MuroGeometria, SceneIsAddedOnceThenUpdatedAndRemoved) {
  Casa casa("muro-escena");
  MuroPrueba* m = casa.muro("W", {{"Origen", "ESPCO-V1"}});
  const int codigo = m->DameIdentificador3D();
  // The first computation adds the wall to the scene and the second updates it; the same code
  // identifies it in both calls and in the removal.
  m->CalculaGeometria();
  m->CalculaGeometria();
  EXPECT_EQ(casa.escena.cuenta("Anade", codigo), 1);
  EXPECT_EQ(casa.escena.cuenta("Actualiza", codigo), 1);
  const LlamadaEscena& primera = casa.escena.llamadas.front();
  EXPECT_EQ(primera.planta, "P1");
  EXPECT_EQ(primera.espacio, "S1");
  EXPECT_EQ(primera.elemento, "W");
  EXPECT_EQ(primera.texto, "NULL");
  EXPECT_EQ(primera.tipo, 3);
  EXPECT_EQ(primera.propietario, m);
  m->Borra3D();
  EXPECT_EQ(casa.escena.cuenta("Elimina", codigo), 1);
  EXPECT_FALSE(m->crear);
}

TEST(MuroGeometria, FarPolygonPointsAreReportedAndNotDrawn) {
  Casa casa("muro-lejos");
  // A point 2500 away is beyond what is drawn. The wall keeps the three vertices, but the scene
  // gets no call and crear stays true, since the wall was not added.
  Entorno::poligono("Lejos", {{0, 0}, {2500, 0}, {2500, 5}});
  MuroPrueba* m = casa.muro("W", {{"Origen", "TECHO"}, {"Poligono", "Lejos"}});
  m->CalculaGeometria();
  EXPECT_TRUE(casa.huboMensaje("Coordenadas erróneas"));
  EXPECT_EQ(m->DameNumeroVertices(), 3);
  EXPECT_TRUE(casa.escena.llamadas.empty());
  EXPECT_TRUE(m->crear);
}

TEST(MuroGeometria, MissingPolygonsAreReportedByTheirOwnName) {
  Casa casa("muro-sin-poligono");
  // The wall's own polygon goes before the space's, so the message must name "NoExiste" and not
  // "S1P".
  MuroPrueba* propio = casa.muro("A", {{"Origen", "TECHO"}, {"Poligono", "NoExiste"}});
  propio->CalculaGeometria();
  EXPECT_TRUE(casa.huboMensaje("\"NoExiste\""));
  EXPECT_EQ(propio->DameNumeroVertices(), 0);

  casa.espacio->PonPropiedad("Poligono", "Perdido");
  casa.entorno.grabador.limpia();
  MuroPrueba* techo = casa.muro("B", {{"Origen", "TECHO"}});
  techo->CalculaGeometria();
  EXPECT_TRUE(casa.huboMensaje("\"Perdido\""));

  // A side wall whose space polygon is missing stops after the message, keeping its
  // vertices, instead of placing itself on values nobody set.
  casa.entorno.grabador.limpia();
  MuroPrueba* lado = casa.muro("C", {{"Origen", "ESPCO-V1"}});
  ponPuntos(*lado->DameCoordenadas(), {{7, 7, 7}});
  lado->CalculaGeometria();
  EXPECT_EQ(casa.entorno.grabador.mensajes.size(), 1u);
  esperaPuntos(*lado->DameCoordenadas(), {{7, 7, 7}}, "kept");
  EXPECT_TRUE(casa.escena.llamadas.empty());

  // A side number the polygon does not have draws nothing.
  casa.espacio->PonPropiedad("Poligono", "S1P");
  // The square has sides 1 to 4, so side 9 finds no edge and the new wall stays without vertices.
  MuroPrueba* fuera = casa.muro("D", {{"Origen", "ESPCO-V9"}});
  fuera->CalculaGeometria();
  EXPECT_EQ(fuera->DameNumeroVertices(), 0);
}

// ---------------------------------------------------------------- Plane, azimuth, tilt

TEST(MuroPlano, UprightWallFromItsVertices) {
  Casa casa("muro-plano-vertical");
  MuroPrueba* m = casa.muro("W", {});
  Coordenadas c;
  // The base edge (4,0,0) times the upward edge (0,0,3) gives a normal towards -y, which is an
  // azimuth of 180. The order of the vertices therefore decides which way the wall faces.
  ponPuntos(c, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}});
  ASSERT_TRUE(m->AsignaCoordenadas(c));
  EXPECT_NEAR(m->normal.x, 0.0f, 1e-6);
  EXPECT_NEAR(m->normal.y, -1.0f, 1e-6);
  EXPECT_NEAR(m->normal.z, 0.0f, 1e-6);
  EXPECT_NEAR(real(*m, "Azimuth"), 180.0f, 1e-4);
  EXPECT_NEAR(real(*m, "Inclinación"), 90.0f, 1e-4);
  EXPECT_EQ(texto(*m, "Origen"), "Ninguno");
  // The wall refers to the polygon made for it: Poligono and Npoligono hold the same name, which
  // starts with the wall's own.
  EXPECT_EQ(texto(*m, "Poligono"), m->Npoligono);
  EXPECT_EQ(m->Npoligono.rfind("W_Poligono", 0), 0u);
  for (const char* clave : {"X", "Y", "Z", "Origen", "Poligono", "Inclinación", "Azimuth"})
    EXPECT_EQ(color(*m, clave), kTecleado) << clave;
  EXPECT_EQ(m->DameNumeroVertices(), 0);  // the vertex list is the geometry's

  auto* p = dynamic_cast<Poligono*>(bdPoligonos::DameInstancia()->BuscaPorNombre(m->Npoligono));
  ASSERT_NE(p, nullptr);
  // In the wall's plane x runs along the base and y up the wall, both from the first vertex, so
  // the corner (4,0,3) becomes (4,3).
  const std::vector<std::pair<double, double>> esperado{{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  ASSERT_EQ(p->DameNumeroVertices(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p->DameX(i), esperado[size_t(i)].first, 1e-5) << i;
    EXPECT_NEAR(p->DameY(i), esperado[size_t(i)].second, 1e-5) << i;
  }

  // Back through the wall geometry: the same vertices.
  m->CalculaGeometria();
  esperaPuntos(*m->DameCoordenadas(), {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, "round trip");

  // Run twice without clearing: nothing changes.
  m->PonPropiedad("Azimuth", "10");
  m->CalculaAzimutInclinacion();
  EXPECT_FLOAT_EQ(real(*m, "Azimuth"), 10.0f);
}

TEST(MuroPlano, OffsetWallFacingEastRoundTrips) {
  Casa casa("muro-plano-este");
  MuroPrueba* m = casa.muro("E", {});
  Coordenadas c;
  // Here (0,5,0) times (0,0,3) points to +x, an azimuth of 90, and the first vertex gives the
  // position, X = 5.
  ponPuntos(c, {{5, 0, 0}, {5, 5, 0}, {5, 5, 3}, {5, 0, 3}});
  ASSERT_TRUE(m->AsignaCoordenadas(c));
  EXPECT_NEAR(real(*m, "Azimuth"), 90.0f, 1e-4);
  EXPECT_FLOAT_EQ(real(*m, "X"), 5.0f);
  m->CalculaGeometria();
  esperaPuntos(*m->DameCoordenadas(), {{5, 0, 0}, {5, 5, 0}, {5, 5, 3}, {5, 0, 3}}, "east wall");
}

TEST(MuroPlano, OrientationCases) {
  struct Caso {
    const char* que;
    std::vector<PuntoEsperado> puntos;
    bool losa;
    float azimut;
    float inclinacion;
  };
  // Azimuths count from +y through +x: 0, 90, 180. A flat outline has no horizontal normal, so its
  // first edge decides: along +x gives 180, along -x gives 0. The slab variant lies 90 degrees
  // lower, so 180 becomes 90 and 0 becomes 270. The tilt is 0 for a normal pointing up and 180 for
  // one pointing down.
  const Caso casos[] = {
      {"reversed upright", {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}}, false, 0.0f, 90.0f},
      {"up along +x", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, false, 180.0f, 0.0f},
      {"up along +x, slab", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, true, 90.0f, 0.0f},
      {"up along -x", {{4, 4, 0}, {0, 4, 0}, {0, 0, 0}, {4, 0, 0}}, false, 0.0f, 0.0f},
      {"up along -x, slab", {{4, 4, 0}, {0, 4, 0}, {0, 0, 0}, {4, 0, 0}}, true, 270.0f, 0.0f},
      {"facing down", {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, false, 90.0f, 180.0f},
  };
  Casa casa("muro-orientaciones");
  for (const auto& c : casos) {
    MuroPrueba* m = casa.muro(c.que, {});
    // The points go in directly so that the two steps can be called one by one; the plane comes
    // before the angles, and both get the same slab argument.
    m->puntos.clear();
    for (const auto& p : c.puntos) m->puntos.push_back({p.x, p.y, p.z});
    m->nVertices = static_cast<int>(m->puntos.size());
    if (c.losa) {
      m->CalculaPlanoYPoligonoEnEspacio(true);
      m->CalculaAzimutInclinacionEnEspacio(true);
    } else {
      m->CalculaPlanoYPoligono();
      m->CalculaAzimutInclinacion();
    }
    EXPECT_NEAR(real(*m, "Azimuth"), c.azimut, 1e-3) << c.que;
    EXPECT_NEAR(real(*m, "Inclinación"), c.inclinacion, 1e-3) << c.que;
  }
}

TEST(MuroPlano, SlabPolygonSwapsAxesAndReversesTheLaterPoints) {
  Casa casa("muro-losa");
  MuroPrueba* m = casa.muro("L", {});
  m->puntos = {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};
  m->nVertices = 4;
  m->CalculaPlanoYPoligonoEnEspacio(true);
  auto* p = dynamic_cast<Poligono*>(bdPoligonos::DameInstancia()->BuscaPorNombre(m->Npoligono));
  ASSERT_NE(p, nullptr);
  // The same outline as a plain wall gives (0,0), (4,0), (4,3), (0,3). Swapping the axes turns it
  // into (0,0), (0,4), (3,4), (3,0), and reversing the points after the first gives this list.
  const std::vector<std::pair<double, double>> esperado{{0, 0}, {3, 0}, {3, 4}, {0, 4}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p->DameX(i), esperado[size_t(i)].first, 1e-5) << i;
    EXPECT_NEAR(p->DameY(i), esperado[size_t(i)].second, 1e-5) << i;
  }
}

TEST(MuroPlano, SpaceAzimuthWarning) {
  struct Caso {
    const char* azimut;
    bool aviso;
  };
  // An azimuth of 30 degrees warns; 0.005 is too small to count, and an empty text leaves the
  // azimuth unset.
  for (const Caso c : {Caso{"30", true}, Caso{"0.005", false}, Caso{"", false}}) {
    Casa casa(std::string("muro-aviso-") + c.azimut);
    casa.espacio->PonPropiedad("Azimuth", c.azimut);
    MuroPrueba* m = casa.muro("W", {});
    // casa.muro leaves these two fields unset; the space named in the message is the one in
    // ElEspacio.
    m->LaPlanta = casa.planta;
    m->ElEspacio = "S1";
    Coordenadas v;
    ponPuntos(v, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}});
    m->AsignaCoordenadas(v);
    EXPECT_EQ(casa.huboMensaje("El espacio S1 tiene definido un azimtut sobre la planta. \nEl elemento W puede NO SER "
                               "CORRECTO."),
              c.aviso)
        << c.azimut;
  }
  // Beyond the space's own bounds (a value read from a file) nothing is shown either.
  Casa casa("muro-aviso-grande");
  // Written straight to the fields, past PonPropiedad and the bounds it applies.
  casa.espacio->azimut = 20000.0f;
  casa.espacio->estadoAzimut = kLeido;
  MuroPrueba* m = casa.muro("W", {});
  m->LaPlanta = casa.planta;
  m->ElEspacio = "S1";
  Coordenadas v;
  ponPuntos(v, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}});
  m->AsignaCoordenadas(v);
  EXPECT_TRUE(casa.entorno.grabador.mensajes.empty());
}

TEST(MuroPlano, RecomputingReplacesThePreviousPlanePolygonUnlessSharedAndRefusesBadOutlines) {
  Casa casa("muro-poligono-previo");
  MuroPrueba* m = casa.muro("W", {});
  Coordenadas v;
  ponPuntos(v, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}});
  m->AsignaCoordenadas(v);
  const std::string primero = m->Npoligono;
  const int antes = bdPoligonos::DameInstancia()->NumeroHijos();
  m->AsignaCoordenadas(v);
  EXPECT_NE(m->Npoligono, primero);
  EXPECT_FALSE(Entorno::hayPoligono(primero));
  EXPECT_EQ(bdPoligonos::DameInstancia()->NumeroHijos(), antes);

  // A second element that took the outline keeps it.
  MuroPrueba* otro = casa.muro("O", {});
  // CopiaDeMuro takes over the polygon name, so two elements now refer to the same outline and the
  // next recomputation must not remove it.
  otro->CopiaDeMuro(m);
  const std::string compartido = m->Npoligono;
  m->AsignaCoordenadas(v);
  EXPECT_TRUE(Entorno::hayPoligono(compartido));

  // Fewer than three or more than 100 vertices: refused, the wall keeps its values.
  const std::string actual = m->Npoligono;
  Coordenadas dos;
  ponPuntos(dos, {{0, 0, 0}, {1, 0, 0}});
  casa.entorno.grabador.limpia();
  EXPECT_FALSE(m->AsignaCoordenadas(dos));
  Coordenadas muchos;
  muchos.DimensionaPuntos(101);
  // Steps of 0.06 take the 101 points to 6 radians, short of a full turn, so the outline does not
  // run over itself and the count is what gets it refused. With 100 points it is accepted below.
  for (int i = 0; i < 101; ++i) muchos.AsignaPunto(i, std::cos(i * 0.06f), std::sin(i * 0.06f), 0.0f);
  EXPECT_FALSE(m->AsignaCoordenadas(muchos));
  EXPECT_EQ(casa.entorno.grabador.mensajes.size(), 2u);
  // A refusal comes before anything is released or written: polygon, vertex count and azimuth are
  // still those of the last accepted outline.
  EXPECT_EQ(m->Npoligono, actual);
  EXPECT_EQ(m->nVertices, 4);
  EXPECT_NEAR(real(*m, "Azimuth"), 180.0f, 1e-4);
  muchos.DimensionaPuntos(100);
  EXPECT_TRUE(m->AsignaCoordenadas(muchos));
  EXPECT_EQ(m->nVertices, 100);
}

// ---------------------------------------------------------------- Tests and references

TEST(MuroPruebas, BottomAndTopWithinTheirTolerance) {
  Casa casa("muro-cotas");
  casa.espacio->PonPropiedad("Z", "1");
  MuroPrueba* m = casa.muro("W", {});
  struct Caso {
    float z;
    bool suelo;
    bool techo;
  };
  // The floor lies at 0: the space's own Z counts for the top only.
  for (const Caso c : {Caso{0.0f, true, false}, Caso{0.009f, true, false}, Caso{0.01f, false, false},
                       Caso{4.0f, false, true}, Caso{3.991f, false, true}, Caso{4.01f, false, false},
                       Caso{1.0f, false, false}}) {
    ponPuntos(*m->DameCoordenadas(), {{0, 0, c.z}, {1, 0, c.z}, {1, 1, c.z}});
    EXPECT_EQ(m->EsSuelo(), c.suelo) << c.z;
    EXPECT_EQ(m->EsTecho(), c.techo) << c.z;
  }
  ponPuntos(*m->DameCoordenadas(), {});
  EXPECT_FALSE(m->EsSuelo());
}

TEST(MuroPruebas, SharedVertices) {
  Entorno entorno("muro-comunes");
  auto muro = [](const std::vector<PuntoEsperado>& p) {
    auto m = std::make_unique<MuroPrueba>("M");
    ponPuntos(*m->DameCoordenadas(), p);
    return m;
  };
  const auto cuadro = muro({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}});
  const auto encima = muro({{0, 0, 3}, {5, 0, 3}, {5, 5, 3}, {0, 5, 3}});
  const auto lado = muro({{5, 0, 0}, {9, 0, 0}, {9, 5, 0}, {5, 5, 0}});
  const auto esquina = muro({{5, 5, 0}, {9, 5, 0}, {9, 9, 0}, {5, 9, 0}});
  const auto desigual = muro({{0, 0, 0}, {0.2f, 0, 0}, {5, 0, 0}, {5, -5, 0}});
  // Two common vertices in plan are enough and the height does not count: encima lies 3 above and
  // still matches, and lado shares (5,0) and (5,5), while esquina meets the square at (5,5) alone.
  // desigual has (0,0) and (5,0) of the square, but with (0.2,0) between them, and does not match.
  EXPECT_TRUE(Muro::VerticesComunes(*cuadro, *encima));
  EXPECT_TRUE(Muro::VerticesComunes(*cuadro, *lado));
  EXPECT_FALSE(Muro::VerticesComunes(*cuadro, *esquina));
  EXPECT_FALSE(Muro::VerticesComunes(desigual.operator*(), *cuadro));
}

TEST(MuroPruebas, ExposedPerimeterOfABottomElement) {
  Casa casa("muro-perimetro");
  MuroPrueba* suelo = casa.muro("F", {{"Origen", "SUELO"}});
  suelo->CalculaGeometria();
  EXPECT_NEAR(suelo->CalculaPerimetroExpuesto(), 20.0f, 1e-4);

  // An adiabatic interior wall on side 2 hides that side; a standard one does not.
  auto* pared = elemento(*casa.espacio, "Int", 5, {{"Origen", "ESPCO-V2"}, {"TipoParamento", "ESTANDAR"}});
  EXPECT_NEAR(suelo->CalculaPerimetroExpuesto(), 20.0f, 1e-4);
  // The type is changed on the same wall and looked up again by the next call, so the sum is
  // computed anew: 20 - 5 = 15.
  pared->textos["TipoParamento"] = "ADIABATICO";
  EXPECT_NEAR(suelo->CalculaPerimetroExpuesto(), 15.0f, 1e-4);
  // Back to standard, so that the 5 missing in the last check come from the neighbour and not from
  // this wall.
  pared->textos["TipoParamento"] = "ESTANDAR";

  // A neighbouring space along side 2.
  Entorno::poligono("S2P", {{5, 0}, {10, 0}, {10, 5}, {5, 5}});
  Espacio* vecino = casa.nuevoEspacio("S2", "S2P");
  vecino->Dibuja3D();
  EXPECT_NEAR(suelo->CalculaPerimetroExpuesto(), 15.0f, 1e-4);
}

TEST(MuroPruebas, ExposedPerimeterWithoutAFloorStopsAtTheFirstEdge) {
  Entorno entorno("muro-sin-planta");
  Espacio suelto("S");
  auto* m = new MuroPrueba("F");
  suelto.AnadeHijo(m);
  ponPuntos(*m->DameCoordenadas(), {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}});
  // The outline has edges, the first of length 5, yet without a floor around the space the sum
  // stays at 0.
  EXPECT_FLOAT_EQ(m->CalculaPerimetroExpuesto(), 0.0f);
}

TEST(MuroPruebas, MarksItsWindowsAndItsConstruction) {
  Entorno entorno("muro-referencias");
  bdCerramientos* lista = bdCerramientos::DameLista(3);
  auto* fachada = new Layers("Fachada");
  lista->AnadeHijo(fachada);
  MuroPrueba m("M");
  auto* hueco = new HuecoPrueba("V");
  m.AnadeHijo(hueco);
  // This name is not in the list, so no construction is marked, but the window is still asked. A
  // second call asks it again, which brings its count to 2.
  m.PonPropiedad("Construcción", "Otra");
  m.MarcaReferencias();
  EXPECT_FALSE(fachada->EsUtilizado());
  EXPECT_EQ(hueco->marcas, 1);
  m.PonPropiedad("Construcción", "Fachada");
  m.MarcaReferencias();
  EXPECT_TRUE(fachada->EsUtilizado());
  EXPECT_EQ(hueco->marcas, 2);
  delete lista;
}

TEST(MuroPruebas, AnswersOfTheModelInterface) {
  Casa casa("muro-interfaz");
  MuroPrueba* m = casa.muro("W", {});
  EXPECT_EQ(m->EsValidoPlanta(), casa.espacio->EsValidoPlanta());
  m->OperacionDeElemento();  // answered, not stopped
  m->Muestra();
  m->Actualiza();
  // The names are simply compared: a new wall holds "Ninguno" as its polygon, so it matches that
  // text too.
  EXPECT_TRUE(m->UsaPoligono("Ninguno"));
  m->PonPropiedad("Poligono", "Q");
  EXPECT_TRUE(m->UsaPoligono("Q"));
  EXPECT_EQ(casa.espacio->CuentaUsosPoligono("Q"), 1);
  ListaCadenas l{"a", "b"};
  EXPECT_EQ(DameCadenaDeLista(l, 1), "b");
  // An index outside the list, past the end or negative, gives an empty text.
  EXPECT_EQ(DameCadenaDeLista(l, 2), "");
  EXPECT_EQ(DameCadenaDeLista(l, -1), "");
}

TEST(MuroGeometria, WithOpeningsRecomputesEachWindowAfterTheWall) {
  Casa casa("muro-huecos");
  MuroPrueba* m = casa.muro("W", {{"Origen", "ESPCO-V1"}});
  m->AnadeHijo(new HuecoPrueba("V1"));
  m->AnadeHijo(new HuecoPrueba("V2"));
  std::vector<std::string> orden;
  Muro::PonCalculoHueco([&](ObjetoBase& h) {
    EXPECT_EQ(m->DameNumeroVertices(), 4);  // the wall's vertices are there first
    orden.push_back(h.DameNombre());
  });
  m->CalculaGeometriaConHuecos();
  // The function is set on the class and so outlives this test, while it holds references to m and
  // orden; it must be taken out before they go.
  Muro::PonCalculoHueco(nullptr);
  EXPECT_EQ(orden, (std::vector<std::string>{"V1", "V2"}));
  m->CalculaGeometriaConHuecos();  // without a window geometry: the wall alone
  // The first run added the wall to the scene, so the second one accounts for the single update.
  EXPECT_EQ(casa.escena.cuenta("Actualiza", m->DameIdentificador3D()), 1);
}
