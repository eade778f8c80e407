/*
 * Drives one special wall through its setters and getters by property name and checks the stored
 * values, the state kept beside them, the message boxes raised and the row written to a database.
 * The fixture builds a new wall for every test, on top of the shared set-up that empties the
 * catalogues and records the boxes. Some values limit or exclude others, so the order of the calls
 * inside a test matters.
 */
#include "special/MurosEspeciales.h"

#include "PruebaEspecial.h"
#include "core/BaseDatosSQLite.h"

namespace {

class MuroEspecial : public prueba::EntornoEspecial {
 protected:
  float Real(const char* nombre) {
    // Starts at -1 so that a name the real getter does not answer shows as -1; the check on X1
    // further down relies on it.
    float v = -1;
    m.DamePropiedad(nombre, v);
    return v;
  }
  std::string Texto(const char* nombre) {
    std::string v;
    m.DamePropiedad(nombre, v);
    return v;
  }
  MurosEspeciales m{"P01_E01_PE001111"};
};

TEST_F(MuroEspecial, CreatedWithItsDefaults) {
  EXPECT_EQ(m.DameTipo(), 100);
  EXPECT_EQ(Real("Inclinación"), 90.0f);
  EXPECT_EQ(Texto("Poligono"), "Ninguno");
  EXPECT_EQ(Texto("Pdec"), "Ninguno");
  bool transparente = false;
  m.DamePropiedad("Transparente", transparente);
  EXPECT_TRUE(transparente);
  ListaCadenas variables;
  m.DameLista("TipoCapa", variables);
  EXPECT_EQ(variables, (ListaCadenas{"ABS", "HCEXT", "HCINT", "HREXT", "HRINT"}));
  std::string construccion;
  // The qualified call goes straight to the base class's getter, past whatever MurosEspeciales
  // declares under the same name.
  m.Muro::DamePropiedad("Construcción", construccion);
  EXPECT_EQ(construccion, "Ninguno");
}

TEST_F(MuroEspecial, TextSetterKeepsEachValueInItsRange) {
  // These two come first because they limit later values: Altura 9 is cut to AlturaEsp 2.5, and X2
  // 1.5 to X1 1.2.
  m.PonPropiedad("AlturaEsp", "2.5");
  m.PonPropiedad("X1", "1.2");
  ASSERT_TRUE(cajas.mensajes.empty());
  ASSERT_FALSE(m.conErrores);
  // A height above the space's is the space's, without a message.
  m.PonPropiedad("Altura", "9");
  EXPECT_FLOAT_EQ(Real("Altura"), 2.5f);
  EXPECT_TRUE(cajas.mensajes.empty());
  EXPECT_FALSE(m.conErrores);

  struct Caso {
    const char* nombre;
    const char* texto;
    float MurosEspeciales::*campo;
    float esperado;
    const char* mensaje;  // null: no message
  };
  // The rows run in order on the same wall, so Y1 must precede Y2: with Y1 at 0.7 the limit is 2.5
  // - 0.7 = 1.8, and the 2 asked for becomes 1.8. A refused value does not always move to the
  // nearest limit: ReducVent 150 ends at 0.2, though 40 is accepted.
  const Caso casos[] = {
      {"X2", "1.5", &MurosEspeciales::X2, 1.2f, "(máximo)"},  // above X1: X1
      {"Y1", "0.7", &MurosEspeciales::Y1, 0.7f, nullptr},
      {"Y2", "2", &MurosEspeciales::Y2, 1.8f, "(máximo)"},  // above AlturaEsp - Y1
      {"ReducVent", "150", &MurosEspeciales::ReducVent, 0.2f, "(máximo)"},
      {"ReducVent", "40", &MurosEspeciales::ReducVent, 40.0f, nullptr},
      {"Espesor", "0.001", &MurosEspeciales::Espesor, 0.05f, "(mínimo)"},
      {"U", "abc", &MurosEspeciales::U, 5.9f, "No es un flotante"},
      {"Velocidad", "", &MurosEspeciales::Velocidad, 0.2f, nullptr},  // empty: the default, silently
      {"Inclinación", "-400", &MurosEspeciales::inclinacion, 90.0f, "(mínimo)"},
  };
  for (const Caso& c : casos) {
    cajas.limpia();
    m.conErrores = false;
    m.PonPropiedad(c.nombre, c.texto);
    EXPECT_FLOAT_EQ(m.*(c.campo), c.esperado) << c.nombre << " " << c.texto;
    EXPECT_EQ(m.conErrores, c.mensaje != nullptr) << c.nombre;
    if (c.mensaje) {
      ASSERT_EQ(cajas.mensajes.size(), 1u) << c.nombre;
      EXPECT_NE(cajas.mensajes[0].texto.find(c.mensaje), std::string::npos) << cajas.mensajes[0].texto;
      EXPECT_EQ(cajas.mensajes[0].titulo, "Error");
    } else {
      EXPECT_TRUE(cajas.mensajes.empty()) << c.nombre;
    }
  }
}

TEST_F(MuroEspecial, TextsTakeTheirDefaultStateAndPdecExcludesAir) {
  m.PonPropiedad("ConstrucciónExt", "Ladrillo");
  int estado = -1;
  m.DameColor("ConstrucciónExt", estado);
  EXPECT_EQ(estado, estadovalor::kTecleado);
  m.PonPropiedad("Techo", "DEFECTO CERRAMIENTO");
  m.DameColor("techo", estado);
  EXPECT_EQ(estado, estadovalor::kPorDefecto);
  EXPECT_EQ(Texto("techo"), "DEFECTO CERRAMIENTO");

  m.PonPropiedad("Air", "RAD1");
  m.PonPropiedad("Pdec", "PD1");
  EXPECT_EQ(Texto("Pdec"), "PD1");
  EXPECT_EQ(Texto("Air"), "Ninguno");
  m.PonPropiedad("Air", "RAD2");
  EXPECT_EQ(Texto("Pdec"), "Ninguno");
  // Only a real choice excludes the other: PD1 clears RAD1 and RAD2 clears PD1, but setting Pdec
  // to Ninguno leaves Air at RAD2.
  m.PonPropiedad("Pdec", "Ninguno");
  EXPECT_EQ(Texto("Air"), "RAD2");
}

TEST_F(MuroEspecial, RealSetterStoresAsGivenAndTextGetterFormats) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  m.PonPropiedad("U", "1.5");
  int antes = 0;
  m.PonPropiedad("U", 9.0f);  // outside the text setter's range: stored all the same
  EXPECT_EQ(Real("U"), 9.0f);
  EXPECT_EQ(m.colorU, estadovalor::kTecleado);
  (void)antes;
  m.PonPropiedad("Altura", 2.0f);  // not settable as a real
  EXPECT_EQ(Real("Altura"), 0.0f);
  m.PonPropiedad("AlturaEsp", "3");
  // The decimal point is read although the separator is a comma, which shows in the output. Altura
  // is given with two decimals, so 2.345 becomes 2,35, while U and X1 have three.
  m.PonPropiedad("Altura", "2.345");
  EXPECT_EQ(Texto("Altura"), "2,35");
  EXPECT_EQ(Texto("U"), "9,000");
  m.PonPropiedad("X1", "1.25");
  EXPECT_EQ(Texto("X1"), "1,250");
  EXPECT_EQ(Real("X1"), -1.0f);  // the section's reals are answered as texts only
  m.PonPropiedad("U_vent", 0.4f);
  EXPECT_EQ(m.U_vent, 0.4f);
}

TEST_F(MuroEspecial, OnlyTheCapacityListIsSetByName) {
  // The blank entry is dropped and the order of the rest kept: three go in, two come out.
  m.PonLista("Capacidad", {"A_CA_HCEXT001", "", "A_CA_HREXT002"});
  m.PonLista("Materiales", {"Ladrillo", "Aislante"});
  m.PonLista("Espesores", {"0.1"});
  ListaCadenas l;
  m.DameLista("Capacidad", l);
  EXPECT_EQ(l, (ListaCadenas{"A_CA_HCEXT001", "A_CA_HREXT002"}));
  m.AsignaColorPropiedad("colorX", 0);
  EXPECT_EQ(m.colorX, 0);
  m.AsignaColorPropiedad("otro", 0);
  // A count of one also shows that the list calls and the known colorX raised no box.
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, "Se intenta poner un atributo no definido en un muro");
  EXPECT_EQ(cajas.mensajes[0].titulo, "Confirmación");
}

TEST_F(MuroEspecial, DatabaseRowHoldsStandardDescriptionAndName) {
  BaseDatosSQLite bd(":memory:");
  bd.ejecuta("CREATE TABLE MuroEspecial (id INTEGER PRIMARY KEY, INFOESTANDAR, nombre)");
  m.PonPropiedad("INFOESTANDAR", "<p>x</p>");
  const std::int64_t id = m.InsertaSQL(bd, 5);
  auto s = bd.prepara("SELECT id, INFOESTANDAR, nombre FROM MuroEspecial");
  ASSERT_TRUE(s.paso());
  EXPECT_EQ(s.entero(0), id);
  EXPECT_EQ(s.texto(1), "<p>x</p>");
  EXPECT_EQ(s.texto(2), "P01_E01_PE001111");
}

}  // namespace
