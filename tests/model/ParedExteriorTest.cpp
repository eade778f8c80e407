/*
 * Exercises ParedExterior through its text writers and reader, its keyed properties, copying,
 * report rows and SQL insertion. Each test first builds an EntornoVentana under its own name, and
 * walls and windows made through it are then changed with PonPropiedad before the method being
 * checked runs. Writer results are compared as whole strings, so spacing and key order count as
 * much as values. The log, program version, capacity callbacks and decimal separator are reached
 * through static calls rather than the fixture, so their state can outlive a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EntornoVentana.h"
#include "ParedesPrueba.h"
#include "core/BaseDatosSQLite.h"
#include "core/FicheroLog.h"
#include "core/Texto1252.h"
#include "core/Version.h"

using namespace pruebasventana;
using pruebasparedes::objetoConstruccion;

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;
using estadovalor::kRechazado;
using estadovalor::kTecleado;

// A 4 by 3 rectangle in the plane y = 0, giving a gross area of 12. Its vertex order makes the
// normal point towards negative y, which the report row shows as orientation 180.0.
const std::vector<P3> kFachada = {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};

const std::string kCabecera = "            \"M1\" = EXTERIOR-WALL\n";
// The value is right-aligned: 0.6 takes one more leading space than 0.35 does in the expected text
// further down.
const std::string kAbsortividad = "                  ABSORPTANCE   =            0.6\n";
const std::string kComprobacion = "                  COMPROBAR-REQUISITOS-MINIMOS = YES\n";

// What the wall base alone writes for this wall, with each of its writers.
enum class Cuerpo { BDL, Cerramiento, PD2, PD2Cerramiento };
// The Muro:: qualification calls the base writer directly, even where ParedExterior overrides it.
// The result therefore holds only the base's part, without the header or the exterior wall's own
// lines.
std::string cuerpo(ParedExterior& m, Cuerpo c) {
  std::ostringstream s;
  switch (c) {
    case Cuerpo::BDL: m.Muro::EscribeBDL(s); break;
    case Cuerpo::Cerramiento: m.Muro::EscribeBDLCerramiento(s); break;
    case Cuerpo::PD2: m.Muro::EscribePD2(s); break;
    case Cuerpo::PD2Cerramiento: m.Muro::EscribePD2Cerramiento(s); break;
  }
  return s.str();
}

}  // namespace

TEST(ParedExteriorBDL, HeaderAndOwnLinesBeforeTheBody) {
  EntornoVentana e("pared-escritores");
  ParedExterior* m = e.muro("M1");
  // Even a wall freed from the minimum requirements asks for the checks.
  m->RequisitosMinimos = false;
  // With no construction assigned, the expected text still ends with a construction object, named
  // Ninguno, after the line that closes the wall.
  const std::string objeto = objetoConstruccion("Ninguno");
  EXPECT_EQ(escribe<ParedExterior>(*m, &ParedExterior::EscribeBDL),
            kCabecera + kAbsortividad + kComprobacion + std::string(24, ' ') + "..\n" + objeto);

  // Pairs a ParedExterior writer with its base counterpart and the lines expected between header
  // and base text.
  struct Caso {
    void (ParedExterior::*propio)(std::ostream&);
    Cuerpo base;
    std::string delante;
  };
  m->PonPropiedad("Construcción", "Fachada");
  m->PonPropiedad("Absortividad", "0.35");
  const std::string absortividad = "                  ABSORPTANCE   =           0.35\n";
  // The four writers differ in their own lines: both BDL forms add absorptance and the check key,
  // PD2 adds nothing beyond the header, and PD2Cerramiento adds the absorptance alone.
  for (const Caso& c : {Caso{&ParedExterior::EscribeBDL, Cuerpo::BDL, absortividad + kComprobacion},
                        Caso{&ParedExterior::EscribeBDLCerramiento, Cuerpo::Cerramiento, absortividad + kComprobacion},
                        Caso{&ParedExterior::EscribePD2, Cuerpo::PD2, ""},
                        Caso{&ParedExterior::EscribePD2Cerramiento, Cuerpo::PD2Cerramiento, absortividad}}) {
    const std::string escrito = escribe<ParedExterior>(*m, c.propio);
    // Building the expectation from the base's current output means a change in Muro's body does
    // not break this check; only what ParedExterior puts before it is pinned.
    EXPECT_EQ(escrito, kCabecera + c.delante + cuerpo(*m, c.base));
  }
  FicheroLog::Libera();
}

TEST(ParedExteriorBDL, ReaderTakesAbsorptanceThenTheBody) {
  EntornoVentana e("pared-lector");
  ParedExterior* m = e.muro("M1");
  m->PonPropiedad("Construcción", "Fachada");
  m->PonPropiedad("Absortividad", "0.8");
  m->PonPropiedad("X", "2");
  const std::string escrito = escribe<ParedExterior>(*m, &ParedExterior::EscribeBDL);

  ParedExterior* leida = e.muro("M1b");
  // The name is part of the header, so it must match the first wall's for the rewritten text to
  // equal the original at the end.
  leida->nombre = "M1";
  // A value the text does not carry, set beforehand to show that reading leaves it alone.
  leida->tipoParamento = "ADIABATICO";
  LeerBDL b = e.bloque(escrito, "EXTERIOR-WALL", "M1");
  leida->LeeBDL(b);
  EXPECT_FLOAT_EQ(leida->absorto, 0.8f);
  EXPECT_EQ(leida->colorAbsorto, kLeido);
  EXPECT_EQ(leida->colorNombre, kLeido);
  EXPECT_EQ(leida->construccion, "Fachada");
  EXPECT_FLOAT_EQ(leida->x, 2.0f);
  EXPECT_EQ(leida->tipoParamento, "ADIABATICO");  // not in the file
  EXPECT_EQ(escribe<ParedExterior>(*leida, &ParedExterior::EscribeBDL), escrito);

  // Without the key the absorptance stays as it was.
  LeerBDL sin = e.bloque("\"M2\" = EXTERIOR-WALL\n CONSTRUCTION = \"Otra\"\n ..\n", "EXTERIOR-WALL", "M2");
  ParedExterior* otra = e.muro("M2");
  otra->LeeBDL(sin);
  EXPECT_FLOAT_EQ(otra->absorto, 0.6f);
  EXPECT_EQ(otra->colorAbsorto, kPorDefecto);
  FicheroLog::Libera();
}

TEST(ParedExteriorPropiedades, OwnKeysAndTheBase) {
  EntornoVentana e("pared-propiedades");
  ParedExterior m("M");
  EXPECT_EQ(texto(m, "Absortividad"), "0.60");
  EXPECT_EQ(texto(m, "TipoParamento"), "");
  EXPECT_EQ(color(m, "TipoParamento"), kPorDefecto);
  struct Caso {
    const char* texto;
    float valor;
    int estado;
  };
  // A refused or empty absorptance becomes 0.3, not the 0.6 a new wall starts with. The state
  // tells the cases apart: 1.5 and x are marked rejected, while empty text counts as default.
  for (const Caso& c : {Caso{"0.45", 0.45f, kTecleado}, Caso{"1.5", 0.3f, kRechazado}, Caso{"", 0.3f, kPorDefecto},
                        Caso{"x", 0.3f, kRechazado}}) {
    ParedExterior p("P");
    p.PonPropiedad("Absortividad", c.texto);
    EXPECT_FLOAT_EQ(real(p, "Absortividad"), c.valor) << c.texto;
    EXPECT_EQ(color(p, "Absortividad"), c.estado) << c.texto;
  }
  m.PonPropiedad("TipoParamento", "ADIABATICO");
  EXPECT_EQ(color(m, "TipoParamento"), kTecleado);
  // An unrecognised type is still stored as given; only its state drops from typed back to
  // default.
  m.PonPropiedad("TipoParamento", "ADIABATIC");
  EXPECT_EQ(m.tipoParamento, "ADIABATIC");
  EXPECT_EQ(color(m, "TipoParamento"), kPorDefecto);

  // The numeric form acts as a flag here: 2.5 sets it and 0 clears it.
  m.PonPropiedad("Modificado", 2.5f);
  EXPECT_TRUE(m.modificado);
  m.PonPropiedad("Modificado", 0.0f);
  EXPECT_FALSE(m.modificado);
  // Every other key is the wall base's.
  m.PonPropiedad("Construcción", "Fachada");
  EXPECT_EQ(texto(m, "Construcción"), "Fachada");
  EXPECT_FLOAT_EQ(real(m, "Inclinación"), 90.0f);
  ListaCadenas tipos;
  m.DameLista("TipoCapa", tipos);
  EXPECT_EQ(tipos.size(), 5u);
}

TEST(ParedExteriorCopia, CopiesItsWindowsUnderNewNames) {
  EntornoVentana e("pared-copia");
  ParedExterior* origen = e.muro("Sur", kFachada);
  origen->PonPropiedad("Absortividad", "0.4");
  origen->PonPropiedad("TipoParamento", "ESTANDAR");
  origen->PonPropiedad("Construcción", "Fachada");
  for (const auto& [n, x] : {std::pair{"A", "0.5"}, {"B", "2"}}) {
    Ventana* v = EntornoVentana::ventana(*origen, n);
    v->PonPropiedad("X", x);
    v->PonPropiedad("Anchura", "1");
  }

  ParedExterior* copia = e.muro("Norte");
  copia->Copia(origen);
  EXPECT_FLOAT_EQ(copia->absorto, 0.4f);
  EXPECT_EQ(copia->tipoParamento, "ESTANDAR");
  EXPECT_EQ(copia->construccion, "Fachada");
  // The copy is marked as modified.
  EXPECT_TRUE(copia->modificado);
  ListaCadenas nombres;
  copia->DameLista("Ventanas", nombres);
  // Copied windows are named after the receiving wall with a two-digit counter, so A and B become
  // Norte_V01 and Norte_V02.
  EXPECT_EQ(nombres, (ListaCadenas{"Norte_V01", "Norte_V02"}));
  auto* segunda = dynamic_cast<Ventana*>(copia->BuscaPorNombre("Norte_V02"));
  ASSERT_NE(segunda, nullptr);
  // X = 2 belonged to B, so the second copy shows that window order is kept.
  EXPECT_FLOAT_EQ(segunda->X, 2.0f);
  EXPECT_EQ(segunda->colorX, Ventana::kCopiado);
  EXPECT_EQ(origen->NumeroHijos(), 2);
}

TEST(ParedExteriorInforme, ElementTableRow) {
  EntornoVentana e("pared-informe");
  ParedExterior* m = e.muro("M1", kFachada);
  m->PonPropiedad("Construcción", "Fachada");
  Ventana* v = EntornoVentana::ventana(*m, "V");
  v->PonPropiedad("Anchura", "2");
  v->PonPropiedad("Altura", "1.5");
  m->CalculaGeometriaConHuecos();
  ListaCadenas fila;
  m->ImprimeElementoPDF(fila);
  // The area is net of windows: 4 × 3 = 12 for the wall, less 2 × 1.5 = 3 for the window, gives
  // 9.00.
  EXPECT_EQ(fila, (ListaCadenas{"M1", "Fachada", "S1", "0.60", "9.00", "180.0"}));

  // Windows covering the whole wall leave no net area.
  v->PonPropiedad("Anchura", "4");
  v->PonPropiedad("Altura", "3");
  // Only the window is recalculated, and the wall's next row must already reflect it: 12 - 12 = 0.
  v->CalculaGeometria();
  // Without clearing, index 4 could still hold the earlier row's 9.00.
  fila.clear();
  m->ImprimeElementoPDF(fila);
  EXPECT_EQ(fila[4], "0.00");

  TablaCeldas tabla;
  m->LlenaTabla(tabla);
  EXPECT_EQ(tabla, (TablaCeldas{{"Nombre", "Construcción", "Espacio", "Color", "Área (m²)", "Orient"}}));
  // The fractional widths below are written with this separator, hence 10,70.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  ListaCadenas anchuras, alineaciones;
  m->ColocaHuecos(anchuras, alineaciones);
  EXPECT_EQ(anchuras, (ListaCadenas{"25", "20", "23", "10,70", "10,70", "10,70"}));
  EXPECT_EQ(alineaciones, (ListaCadenas{"Izquierda", "Izquierda", "Izquierda", "Derecha", "Derecha", "Centrado"}));
}

TEST(ParedExteriorSQL, RowThenOneRowPerCapacity) {
  EntornoVentana e("pared-sql");
  BaseDatosSQLite bd;
  bd.abre(":memory:");
  // The columns carry no type, so SQLite applies no numeric conversion and text such as 2.75000
  // comes back with its five decimals. A REAL column would lose the trailing zeros.
  bd.ejecuta(
      "CREATE TABLE ParedExterior (id INTEGER PRIMARY KEY, inclinacion, zfwall, viexw, viz, polyf, polyz, longi, "
      "nVertices, Tilt, Npoligono, ElEspacio, PolCreado, MuroCalculado, AreaSuelo, PerimetroSuelo, "
      "RequisitosMinimos, colorNombre, construccion, altura, origen, poligono, x, y, z, azimuth, anguloRadianes, "
      "anchura, crear, nombreRoofPond, pdec, airRadiator, modificado, PoligonoMirror, tipoParamento, absorto, "
      "nombre, tipoElementoCA, idPadre)");
  bd.ejecuta("CREATE TABLE ParedExteriorCapacidadAdicional (id INTEGER PRIMARY KEY, idPadre, lCapacidades)");

  // The quotes in the name check that it reaches the database unchanged.
  ParedExterior m("Sur 'B'");
  m.PonPropiedad("Construcción", "Fachada");
  m.PonPropiedad("Altura", "2.75");
  m.PonPropiedad("TipoParamento", "ESTANDAR");
  m.PonLista("Capacidad", {"Sur_CA_ABS001", "Sur_CA_HCEXT002", "Sur_CA_HCINT003"});
  const auto id = m.InsertaSQL(bd, 12);

  auto st = bd.prepara("SELECT * FROM ParedExterior WHERE id = ?");
  st.enlaza(1, id);
  ASSERT_TRUE(st.paso());
  std::map<std::string, std::string> f;
  for (int i = 0; i < st.columnas(); ++i) f[st.nombreColumna(i)] = st.texto(i);
  EXPECT_EQ(f["inclinacion"], "90.00000");
  EXPECT_EQ(f["altura"], "2.75000");
  EXPECT_EQ(f["AreaSuelo"], "-1.00000");
  // True is stored as -1 and false as 0.
  EXPECT_EQ(f["RequisitosMinimos"], "-1");
  EXPECT_EQ(f["PolCreado"], "0");
  EXPECT_EQ(f["crear"], "-1");
  EXPECT_EQ(f["nVertices"], "0");
  EXPECT_EQ(f["colorNombre"], std::to_string(kPorDefecto));
  EXPECT_EQ(f["construccion"], "Fachada");
  EXPECT_EQ(f["origen"], "Ninguno");
  EXPECT_EQ(f["tipoParamento"], "ESTANDAR");
  EXPECT_EQ(f["absorto"], "0.60000");
  EXPECT_EQ(f["nombre"], "Sur 'B'");
  EXPECT_EQ(f["idPadre"], "12");

  auto c = bd.prepara("SELECT idPadre, lCapacidades FROM ParedExteriorCapacidadAdicional ORDER BY id");
  ListaCadenas capacidades;
  while (c.paso()) {
    // Capacity rows point to the wall's new row id, not to the 12 passed as the wall's own parent.
    EXPECT_EQ(c.texto(0), std::to_string(id));
    capacidades.push_back(c.texto(1));
  }
  EXPECT_EQ(capacidades, m.lCapacidades);
}

TEST(ParedExteriorBDL, GlazedGalleryGivesItsWindowsTheSolarFactorCapacity) {
  EntornoVentana e("pared-galeria");
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  // Replaces the capacity creation with a fixed pair of names, so the expected lists depend only
  // on the wall's name.
  Muro::PonCapacidadesEspeciales(
      {[](const std::string& muro, float, float, ListaCadenas& creadas) {
         creadas = {muro + "_CA_HCEXT001", muro + "_CA_ABS002"};
       },
       nullptr});
  ParedExterior* m = e.muro("GaleriaSur12");
  m->PonPropiedad("TipoElementoCA", texto1252::desdeUtf8("Galería acristalada"));
  Ventana* v = EntornoVentana::ventana(*m, "V1");
  // The returned text is ignored; the call matters because writing the wall fills the capacity
  // lists of both the wall and its window.
  escribe<ParedExterior>(*m, &ParedExterior::EscribeBDL);
  EXPECT_EQ(m->lCapacidades, (ListaCadenas{"GaleriaSur12_CA_HCEXT001", "GaleriaSur12_CA_ABS002"}));
  // The window keeps the HCEXT001 entry but gets SHGC003 in place of ABS002, numbered one past the
  // wall's last capacity.
  EXPECT_EQ(v->lCapacidades, (ListaCadenas{"GaleriaSur12_CA_HCEXT001", "GaleriaSur12_CA_SHGC003"}));
  // The window then writes itself as a part of the gallery.
  const std::string bloque = escribe<Ventana>(*v, &Ventana::EscribeBDL);
  EXPECT_NE(bloque.find("CAPACIDADES-ADICIONALES = ( \"GaleriaSur12_CA_HCEXT001\", \"GaleriaSur12_CA_SHGC003\")\n "),
            std::string::npos);
  // The callbacks and version are shared by later tests, so they are set back here. The checks
  // above use EXPECT, which lets the test continue to this point after a failed comparison.
  Muro::PonCapacidadesEspeciales({});
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  FicheroLog::Libera();
}
