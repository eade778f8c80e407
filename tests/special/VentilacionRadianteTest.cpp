// Ventilation and radiant elements: their blocks written by hand from the layouts,
// read back through their catalogues, and the text setters' ranges and defaults.
#include "PruebaEspecial.h"

#include <memory>

#include "core/DeclaracionesBDL.h"
#include "special/Radiante.h"
#include "special/Ventilacion.h"

namespace {

using prueba::escrito;
using prueba::libreria;

// Adds to the shared fixture a round trip through a catalogue and a text getter, both working on
// the common ObjetoBase, so the same helpers serve Ventilacion and Radiante.
class VentilacionRadiante : public prueba::EntornoEspecial {
 protected:
  // The library form read back by the catalogue of the kind, as the project's file does.
  template <class Catalogo>
  ObjetoBase* RelePorCatalogo(ObjetoBase& o, std::uint8_t kind = 2) {
    Catalogo& l = *Catalogo::DameLista(kind);
    // Emptied first because successive cases reuse one name: with the earlier LOBBY still there,
    // BuscaPorNombre could return that one. For the same reason a pointer from an earlier call
    // must not be used after this line.
    l.Vacia();
    LeerBDL lector = prueba::lectorDe(libreria(o));
    l.LeeBDL(lector);
    return l.BuscaPorNombre(o.nombre);
  }
  static std::string Texto(ObjetoBase& o, const char* p) {
    std::string v;
    o.DamePropiedad(p, v);
    return v;
  }
};

TEST_F(VentilacionRadiante, EveryVentilationTypeWritesItsValuesInItsOrderAndReadsBack) {
  struct Caso {
    const char* tipo;
    std::string cuerpo;
  };
  // Each type writes its own subset of keys: OPENDOOR has no Y, and only FLOW writes a schedule,
  // even when it is empty.
  const Caso casos[] = {
      {"OPENDOOR",
       "     TYPE   = OPENDOOR\n     HEIGHT = 2.000000\n     WIDTH  = 1.000000\n     DISCHARGE-COEF = 0.600000\n"
       "     AREA-FACTOR = 0.900000\n     ..\n"},
      {"OPENWINDOW",
       "     TYPE   = OPENWINDOW\n     Y = 0.000000\n     HEIGHT = 2.000000\n     WIDTH  = 1.000000\n"
       "     DISCHARGE-COEF = 0.600000\n     AREA-FACTOR = 0.900000\n     ..\n"},
      {"LEAKAGE",
       "     TYPE   = LEAKAGE\n     Y = 0.000000\n     LENGTH = 1.200000\n     COEF-C = 0.600000\n"
       "     COEF-N = 0.500000\n     ..\n"},
      {"CRACK",
       "     TYPE   = CRACK\n     Y = 0.000000\n     AREA = 0.250000\n     COEF-C = 0.600000\n     COEF-N = 0.500000\n"
       "     ..\n"},
      {"FLOW", "     TYPE   = FLOW\n     FLOW-SCH         =     \"\"\n     ..\n"},
  };
  for (const Caso& c : casos) {
    Ventilacion v("LOBBY");
    // A new element is already an OPENDOOR, so that case leaves the type alone and checks the
    // default as well.
    if (std::string(c.tipo) != "OPENDOOR") v.PonPropiedad("tipoVentilacion", std::string(c.tipo));
    EXPECT_EQ(escrito(v), "LOBBY = VENTILATION-ELEMENT\n" + c.cuerpo) << c.tipo;
    // The two forms share the body and differ in the heading: the library one puts the name in
    // quotes and a blank after the keyword.
    EXPECT_EQ(libreria(v), "\"LOBBY\" = VENTILATION-ELEMENT \n" + c.cuerpo) << c.tipo;

    // Values apart from the defaults, so that a value read into the wrong field shows.
    const std::pair<const char*, const char*> valores[] = {{"altSuelo", "0.5"}, {"altura", "2.5"}, {"anchura", "1.5"},
                                                           {"largo", "3.5"},    {"area", "0.75"},  {"coeC", "0.25"},
                                                           {"coeN", "0.65"},    {"coeDes", "0.7"}, {"facRed", "0.8"}};
    for (const auto& [p, valor] : valores) v.PonPropiedad(p, std::string(valor));
    ObjetoBase* leido = RelePorCatalogo<bdVentilacion>(v);
    ASSERT_NE(leido, nullptr) << c.tipo;
    // Equal texts prove only the keys this type writes. A CRACK prints no HEIGHT, so the 2.5 given
    // to altura is not compared in its row.
    EXPECT_EQ(libreria(*leido), libreria(v)) << c.tipo;
    int estado = 0;
    leido->DameColor("tipoVentilacion", estado);
    EXPECT_EQ(estado, estadovalor::kLeido);
    EXPECT_EQ(leido->grupo, std::string(c.tipo) == "FLOW" ? "Horarios" : "") << c.tipo;
  }
  EXPECT_TRUE(avisos.empty());
}

TEST_F(VentilacionRadiante, VentilationKeysAreReadAtTheStartOfTheirLineOnly) {
  // The plain name ends in "Y ": it gives no height above the floor. The width is read
  // whether spelt with one blank or, as written, with two.
  LeerBDL bloque = LeerBDL::DesdeTexto("LOBBY = VENTILATION-ELEMENT\n     TYPE   = OPENWINDOW\n     HEIGHT = 3.000000\n"
                                       "     WIDTH = 2.500000\n     ..\n");
  Ventilacion leido("LOBBY");
  leido.LeeBDL(bloque);
  ObjetoBase* v = &leido;
  // The expected height above the floor is 0, so suelo starts at -1 to tell a real answer from an
  // untouched variable.
  float altura = 0, anchura = 0, suelo = -1;
  v->DamePropiedad("altura", altura);
  v->DamePropiedad("anchura", anchura);
  v->DamePropiedad("altSuelo", suelo);
  EXPECT_EQ(altura, 3.0f);
  EXPECT_EQ(anchura, 2.5f);
  EXPECT_EQ(suelo, 0.0f);
}

TEST_F(VentilacionRadiante, VentilationTextSetterRangesDefaultsAndGroup) {
  Ventilacion v("V1");
  v.PonPropiedad("altura", std::string(""));
  EXPECT_EQ(Texto(v, "altura"), "0.00");  // not the 2 of a new element
  EXPECT_TRUE(cajas.mensajes.empty());
  v.PonPropiedad("coeDes", std::string("5"));
  // Out of range goes back to 0.60, the value of a new element, not to the nearest limit; text
  // that is no number does the same with 1.20. The message counts add up, since nothing clears the
  // recorder between these calls.
  EXPECT_EQ(Texto(v, "coeDes"), "0.60");
  EXPECT_EQ(cajas.mensajes.size(), 1u);
  v.PonPropiedad("largo", std::string("abc"));
  EXPECT_EQ(Texto(v, "largo"), "1.20");
  EXPECT_EQ(cajas.mensajes.size(), 2u);
  v.PonPropiedad("area", 3.0f);  // numbers only through text
  EXPECT_EQ(Texto(v, "area"), "0.25");

  v.PonPropiedad("tipoVentilacion", std::string("FLOW"));
  v.PonPropiedad("horario", std::string("Ventila"));
  EXPECT_EQ(v.grupo, "Horarios");
  // Leaving FLOW does not empty the group, so grupo alone cannot tell whether the element is still
  // a FLOW.
  v.PonPropiedad("tipoVentilacion", std::string("CRACK"));
  EXPECT_EQ(v.grupo, "Horarios");

  // A copy keeps the type, the schedule and the group, or a copied FLOW element would
  // become an open door without schedule.
  v.PonPropiedad("tipoVentilacion", std::string("FLOW"));
  v.PonPropiedad("altSuelo", std::string("1.5"));
  Ventilacion copia("V2");
  copia.Copia(&v);
  EXPECT_EQ(Texto(copia, "tipoVentilacion"), "FLOW");
  EXPECT_EQ(Texto(copia, "horario"), "Ventila");
  EXPECT_EQ(copia.grupo, "Horarios");
  // Checked through the getter because a FLOW block does not write Y, so the text compared next
  // would not show a lost 1.5.
  EXPECT_EQ(Texto(copia, "altSuelo"), "1.50");
  EXPECT_EQ(escrito(copia), "V2 = VENTILATION-ELEMENT\n     TYPE   = FLOW\n     FLOW-SCH         =     \"Ventila\"\n     ..\n");
}

TEST_F(VentilacionRadiante, RadiantBlockSettersAndCopy) {
  Radiante r("R1");
  const std::string cuerpo = "     TEMP-SUPERFICIAL = 15.000000\n     TEMP-EXTERIOR = 20.000000\n     DEMANDA = 100.000000\n     ..\n";
  EXPECT_EQ(escrito(r), "R1 = RADIANTE-ELEMENT\n" + cuerpo);
  EXPECT_EQ(libreria(r), "\"R1\" = RADIANTE-ELEMENT\n" + cuerpo);
  int estado = 0;
  r.DameColor("Demanda", estado);
  EXPECT_EQ(estado, Radiante::kEstadoInicial);

  r.PonPropiedad("Texterior", std::string(""));
  // Empty text gives 15, not the 20 of a new element. This call and the demand of 20000, which
  // falls back to 100, raise a single box between them.
  EXPECT_EQ(Texto(r, "Texterior"), "15.00");
  r.PonPropiedad("Demanda", std::string("20000"));
  EXPECT_EQ(Texto(r, "Demanda"), "100.00");
  EXPECT_EQ(cajas.mensajes.size(), 1u);
  r.PonPropiedad("TSuperficial", std::string("35.5"));
  r.PonPropiedad("Demanda", std::string("250"));

  // By now the three values are 35.5, 15 and 250, against 15, 20 and 100 in a new element, so a
  // key skipped or read into the wrong field changes the text.
  ObjetoBase* leido = RelePorCatalogo<bdRadiante>(r);
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(libreria(*leido), libreria(r));
  leido->DameColor("TSuperficial", estado);
  EXPECT_EQ(estado, estadovalor::kLeido);

  Radiante copia("R2");
  copia.Copia(&r);
  EXPECT_EQ(Texto(copia, "TSuperficial"), "35.50");
  EXPECT_EQ(Texto(copia, "Texterior"), "15.00");
  EXPECT_EQ(Texto(copia, "Demanda"), "250.00");
}

// A new element read from a block without a keyword holds what the dictionary declares;
// a block without it read after one that gave it keeps the value given.
TEST_F(VentilacionRadiante, ClavesAusentesTomanLoDeclaradoYUnaRelecturaConservaElValor) {
  const struct {
    const char* clase;
    const char* clave;
    const char* propiedad;
  } casos[] = {
      {"VENTILATION-ELEMENT", "HEIGHT", "altura"},     {"VENTILATION-ELEMENT", "WIDTH", "anchura"},
      {"VENTILATION-ELEMENT", "DISCHARGE-COEF", "coeDes"}, {"VENTILATION-ELEMENT", "AREA-FACTOR", "facRed"},
      {"VENTILATION-ELEMENT", "Y", "altSuelo"},        {"VENTILATION-ELEMENT", "LENGTH", "largo"},
      {"VENTILATION-ELEMENT", "COEF-N", "coeN"},       {"VENTILATION-ELEMENT", "COEF-C", "coeC"},
      {"VENTILATION-ELEMENT", "AREA", "area"},         {"RADIANTE-ELEMENT", "TEMP-SUPERFICIAL", "TSuperficial"},
      {"RADIANTE-ELEMENT", "TEMP-EXTERIOR", "Texterior"}, {"RADIANTE-ELEMENT", "DEMANDA", "Demanda"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clase) + " " + c.clave);
    const std::string clase = c.clase;
    std::unique_ptr<ObjetoBase> o;
    if (clase == "RADIANTE-ELEMENT")
      o = std::make_unique<Radiante>("E");
    else
      o = std::make_unique<Ventilacion>("E");
    auto valor = [&] {
      float v = -1;
      o->DamePropiedad(c.propiedad, v);
      return v;
    };
    LeerBDL vacio = LeerBDL::DesdeTexto("E = " + clase + "\n     ..\n");
    o->LeeBDL(vacio);
    // The expected value comes from the dictionary, so a default changed only in the class or only
    // in the declarations fails here.
    EXPECT_FLOAT_EQ(valor(), static_cast<float>(declaracionesbdl::Inicial(clase, c.clave)));
    LeerBDL dado = LeerBDL::DesdeTexto("E = " + clase + "\n     " + c.clave + " = 0.125\n     ..\n");
    o->LeeBDL(dado);
    // The order matters: 0.125 is given first, then the block without the key is read into the
    // same object. A LeeBDL that reset its fields before reading would bring back the declared
    // value here.
    o->LeeBDL(vacio);
    EXPECT_FLOAT_EQ(valor(), 0.125f);
  }
  Ventilacion v("E");
  LeerBDL vacio = LeerBDL::DesdeTexto("E = VENTILATION-ELEMENT\n     ..\n");
  v.LeeBDL(vacio);
  // TYPE is a text, so it cannot go through the float table above and is compared with the
  // dictionary's text.
  EXPECT_EQ(Texto(v, "tipoVentilacion"), declaracionesbdl::InicialTexto("VENTILATION-ELEMENT", "TYPE"));
}

TEST_F(VentilacionRadiante, TheFactoryBuildsBothKinds) {
  bdVentilacion::DameLista(3);
  bdRadiante::DameLista(3);
  // dynamic_cast gives null both for a missing object and for one of an unrelated class, so one
  // check covers both failures.
  EXPECT_NE(dynamic_cast<Ventilacion*>(FabricaHijos::crea(Ventilacion::kTipo, "V").get()), nullptr);
  EXPECT_NE(dynamic_cast<Radiante*>(FabricaHijos::crea(Radiante::kTipo, "R").get()), nullptr);
}

}  // namespace
