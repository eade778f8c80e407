/*
 * Pins down what the object root promises: its accessors and flags, the neutral answers of an
 * object that overrides nothing, exact name lookup, the numbering of drawn objects, the choice of
 * setter overload and the abort on child operations. The tests build small objects, call them and
 * read their state back; the overload test uses a subclass that records the last call. Scene codes
 * are compared with that of the first object built in the test, so the checks do not depend on how
 * many were numbered before.
 */
#include "core/ObjetoBase.h"

#include <gtest/gtest.h>

#include <sstream>

#include "DoblesModelo.h"
#include "core/Contenedor.h"
#include "core/Unicodigo.h"

namespace {

// Records which setter overload a call reached.
class Registra : public ObjetoBase {
 public:
  Registra() : ObjetoBase("R") {}
  using ObjetoBase::PonPropiedad;
  // Each override replaces ultimo with a type word, the property and the value, so one string
  // tells both which overload ran and how the argument was converted.
  void PonPropiedad(const std::string& p, const std::string& v) override { ultimo = "texto " + p + "=" + v; }
  // std::to_string writes a float with six decimals, so 2.5 is recorded as 2.500000.
  void PonPropiedad(const std::string& p, float v) override { ultimo = "real " + p + "=" + std::to_string(v); }
  void PonPropiedad(const std::string& p, int v) override { ultimo = "entero " + p + "=" + std::to_string(v); }
  void PonPropiedad(const std::string& p, bool v) override { ultimo = std::string("logico ") + p + (v ? "=1" : "=0"); }
  void PonPropiedad(const std::string& p, char v) override { ultimo = "caracter " + p + "=" + std::string(1, v); }
  std::string ultimo;
};

TEST(ObjectRootTest, FreshObjectAndItsAccessors) {
  dobles::Hoja material("Ladrillo", 13);
  EXPECT_EQ(material.DameNombre(), "Ladrillo");
  EXPECT_EQ(material.DameTipo(), 13);
  EXPECT_TRUE(material.TieneNombre("Ladrillo"));
  EXPECT_FALSE(material.TieneNombre("ladrillo"));
  EXPECT_FALSE(material.EsDeLibreria());
  EXPECT_FALSE(material.obsoleto);
  EXPECT_FALSE(material.EsUtilizado());
  EXPECT_FALSE(material.conErrores);
  EXPECT_EQ(material.padre, nullptr);
  EXPECT_EQ(material.marca, 0);
  EXPECT_TRUE(material.nombreCompleto.empty() && material.grupo.empty() && material.nombreBrimsel.empty());
  material.PonDeLibreria();
  EXPECT_TRUE(material.EsDeLibreria());
  material.QuitaDeLibreria();
  EXPECT_FALSE(material.EsDeLibreria());
  material.PonMarca(42);
  EXPECT_EQ(material.marca, 42);
  material.QuitaMarca();
  EXPECT_EQ(material.marca, 0);

  Contenedor lista("Lista");
  auto* adoptado = new dobles::Hoja("Yeso", 13);
  // Adding the child must also set its parent pointer, which the next line reads back.
  lista.AnadeHijo(adoptado);
  EXPECT_EQ(adoptado->DamePadre(), &lista);
}

TEST(ObjectRootTest, LeafAnswersWithNeutralDefaults) {
  ObjetoBase hoja("Hoja");
  EXPECT_EQ(hoja.NumeroHijos(), 0);
  // Every variable starts at something other than its type's zero or empty value, so a getter that
  // cleared its output for an unknown property would be noticed.
  std::string texto = "sin tocar";
  float real = 1.5f;
  int entero = 7;
  bool logico = true;
  char caracter = 'x';
  int color = 123;
  ListaCadenas lista = {"a"};
  TablaVertices vertices = {{1, 2}};
  hoja.DamePropiedad("Desconocida", texto);
  hoja.DamePropiedad("Desconocida", real);
  hoja.DamePropiedad("Desconocida", entero);
  hoja.DamePropiedad("Desconocida", logico);
  hoja.DamePropiedad("Desconocida", caracter);
  hoja.DameColor("Desconocida", color);
  hoja.DameLista("Desconocida", lista);
  hoja.DameVertices("Vertices", vertices);
  EXPECT_EQ(texto, "sin tocar");
  EXPECT_EQ(real, 1.5f);
  EXPECT_EQ(entero, 7);
  EXPECT_TRUE(logico);
  EXPECT_EQ(caracter, 'x');
  EXPECT_EQ(color, 123);
  EXPECT_EQ(lista, ListaCadenas{"a"});
  EXPECT_EQ(vertices.size(), 1u);

  double area = 9.0;
  EXPECT_EQ(hoja.DameAreaContorno(area), 0);
  EXPECT_EQ(area, 9.0);
  double a = 4, b = 5;
  hoja.DameConsumoEspacios(a, b);
  EXPECT_EQ(a + b, 9);
  EXPECT_EQ(hoja.DameValorReal("alturaEspacios"), 0.0f);
  EXPECT_EQ(hoja.DameSuperficie(), 0.0);
  EXPECT_EQ(hoja.DameSuperficieHabitable(), 0.0);
  EXPECT_EQ(hoja.DameEtiqueta(), "");
  EXPECT_EQ(hoja.DameNombreAsociado(0), "");
  EXPECT_EQ(hoja.DameObjetoAsociado(), 0);
  EXPECT_EQ(hoja.GeneraCerramientos("Suelo", 6), nullptr);
  // The root's defaults differ by question: the polygon check and the nominal calculation succeed
  // when there is nothing to do, while the validity questions below answer false until a class
  // overrides them.
  EXPECT_TRUE(hoja.CompruebaPoligono());
  EXPECT_TRUE(hoja.CalculaNominales());
  EXPECT_FALSE(hoja.Valida());
  EXPECT_FALSE(hoja.EsValidoPlanta());
  EXPECT_FALSE(hoja.TieneReferencia());
  EXPECT_FALSE(hoja.UsaElementoLibreria("x"));
  EXPECT_EQ(hoja.NumeroCapas(), 0);

  // The four writers share one stream, so a single check at the end shows that none of them wrote
  // anything.
  std::ostringstream salida;
  hoja.EscribeBDL(salida);
  hoja.EscribeBDLCerramiento(salida);
  hoja.EscribePD2(salida);
  hoja.EscribeBDLEspacio2(salida, 1);
  EXPECT_TRUE(salida.str().empty());
  // The root does not treat Nombre as a property: the call is ignored and the name field keeps its
  // value.
  hoja.PonPropiedad("Nombre", std::string("Otro"));
  EXPECT_EQ(hoja.nombre, "Hoja");
}

// Each lookup compares one field only: the first nombre, the second nombreCompleto, the third
// nombreAlternativo. The whole text must match, letter case included, so neither "Muro" nor "muro
// a" finds "Muro A".
TEST(ObjectRootTest, LookupOnALeafIsExact) {
  ObjetoBase hoja("Muro A");
  hoja.nombreCompleto = "Muro completo";
  hoja.nombreAlternativo = "MA";
  EXPECT_EQ(hoja.BuscaPorNombre("Muro A"), &hoja);
  EXPECT_EQ(hoja.BuscaPorNombre("muro a"), nullptr);
  EXPECT_EQ(hoja.BuscaPorNombre("Muro"), nullptr);
  EXPECT_EQ(hoja.BuscaPorNombre2("Muro completo"), &hoja);
  EXPECT_EQ(hoja.BuscaPorNombre2("Muro A"), nullptr);
  EXPECT_EQ(hoja.BuscaPorNombre3("MA"), &hoja);
  EXPECT_EQ(hoja.BuscaPorNombre3("Muro A"), nullptr);
}

// Codes follow construction order, and leaves and nodes draw on the same sequence: if S001 gets n,
// S002 gets n + 1 and E01 gets n + 2. An object built without the third argument keeps 0.
TEST(ObjectRootTest, DrawnObjectsGetDistinctSceneCodes) {
  dobles::Hoja primero("S001", 7, true);
  dobles::Hoja segundo("S002", 7, true);
  dobles::Nodo espacio("E01", 2, true);
  dobles::Hoja material("Ladrillo", 13);
  EXPECT_GT(primero.DameIdentificador3D(), 0);
  EXPECT_EQ(segundo.DameIdentificador3D(), primero.DameIdentificador3D() + 1);
  EXPECT_EQ(espacio.DameIdentificador3D(), primero.DameIdentificador3D() + 2);
  EXPECT_EQ(material.DameIdentificador3D(), 0);
}

TEST(ObjectRootTest, SetterOverloadsReachTheirValueType) {
  Registra r;
  // C++ prefers the built-in conversion from a literal to bool over the one to std::string, so
  // without an exact overload for character pointers this call would land in the logical setter.
  r.PonPropiedad("A", "literal");
  EXPECT_EQ(r.ultimo, "texto A=literal");
  r.PonPropiedad("A", std::string("cadena"));
  EXPECT_EQ(r.ultimo, "texto A=cadena");
  // 2.5 is a double, which converts equally well to float, int, bool or char. The call compiles
  // only because the using declaration in the recorder brings in a better match from the root,
  // which forwards to the float setter.
  r.PonPropiedad("A", 2.5);
  EXPECT_EQ(r.ultimo, "real A=2.500000");
  r.PonPropiedad("A", 2.5f);
  EXPECT_EQ(r.ultimo, "real A=2.500000");
  r.PonPropiedad("A", 4);
  EXPECT_EQ(r.ultimo, "entero A=4");
  r.PonPropiedad("A", true);
  EXPECT_EQ(r.ultimo, "logico A=1");
  r.PonPropiedad("A", 'S');
  EXPECT_EQ(r.ultimo, "caracter A=S");
}

// EXPECT_DEATH runs the statement in a child process and searches its error output for the given
// text, so the abort does not end the test run.
TEST(ObjectRootDeathTest, ChildOperationsOnALeafStop) {
  ObjetoBase hoja("Hoja");
  ObjetoBase otra("Otra");
  EXPECT_DEATH(hoja.AnadeHijo(&otra), "not a container");
  EXPECT_DEATH(hoja.QuitaHijo(&otra), "not a container");
  EXPECT_DEATH(hoja.DameHijo(0), "not a container");
  EXPECT_DEATH(hoja.OperacionDeElemento(), "does not answer it");
}

}  // namespace
