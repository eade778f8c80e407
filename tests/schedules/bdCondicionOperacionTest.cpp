/*
 * Checks the lists of operating conditions, where each condition is read from a SPACE-CONDITIONS
 * block and a SYSTEM-CONDITIONS block. List 0 is the standard library and list 3 the program's
 * own; the tests fill them from text and then query, merge or write them. Names link the two
 * blocks, and some project readers add suffixes to them. DameInstancia returns the same list until
 * LiberaInstancia is called, so a test sees what its earlier steps left there.
 */
#include "schedules/bdCondicionOperacion.h"

#include <sstream>

#include "EntornoCondiciones.h"

namespace {

// Builds the two blocks of one condition under the same name. The 3 people come from the space
// block and the "Calor" schedule from the system block, so a test can tell which half was read.
std::string par(const std::string& nombre, const std::string& visible, const std::string& tipo) {
  return "\"" + nombre + "\" = SPACE-CONDITIONS\n    NAME = \"" + visible + "\"\n    NUMBER-OF-PEOPLE = 3\n    ..\n" +
         "\"" + nombre + "\" = SYSTEM-CONDITIONS\n    NAME = \"" + visible + "\"\n    TYPE = " + tipo +
         "\n    HEAT-TEMP-SCH = \"Calor\"\n    ..\n";
}

// Compares names exactly, including case, and gives null when nothing matches. The pointer still
// belongs to the list.
CondicionOperacion* condicion(bdCondicionOperacion* l, const std::string& nombre) {
  for (int i = 0; i < l->NumeroHijos(); ++i)
    if (l->DameHijo(i)->nombre == nombre) return dynamic_cast<CondicionOperacion*>(l->DameHijo(i));
  return nullptr;
}

ListaCadenas nombres(bdCondicionOperacion* l) {
  ListaCadenas n;
  l->LlenaListaHijos(n);
  return n;
}

}  // namespace

class bdCondicionOperacionTest : public EntornoCondiciones {
 protected:
  bdCondicionOperacion* estandar() { return bdCondicionOperacion::DameInstancia(0); }
  void leeLibreria(const std::string& texto) {
    LeerBDL lector = lectorDe(texto);
    estandar()->LeeBDL(lector);
  }
};

// Types 0 and 3 have a list and type 1 gives null. After LiberaInstancia the list has to be
// fetched again, and the new one is empty and unmodified.
TEST_F(bdCondicionOperacionTest, UnaListaPorTipo) {
  bdCondicionOperacion* a = estandar();
  EXPECT_EQ(a, bdCondicionOperacion::DameInstancia(0));
  EXPECT_EQ(a->nombre, "BDCondicionesEstandar");
  EXPECT_EQ(bdCondicionOperacion::DameInstancia(3)->nombre, "BDCondicionesPrograma");
  EXPECT_EQ(bdCondicionOperacion::DameInstancia(1), nullptr);
  leeLibreria(par("A", "a", "CONDITIONED"));
  EXPECT_TRUE(a->DameModificado());
  a->LiberaInstancia();
  bdCondicionOperacion* b = estandar();
  EXPECT_EQ(b->NumeroHijos(), 0);
  EXPECT_FALSE(b->DameModificado());
}

// A has no system block and keeps the defaults, conditioned space and no minimum schedule. B has
// both blocks, so its type and "Calor" come from the second one.
TEST_F(bdCondicionOperacionTest, LeeLaLibreria) {
  leeLibreria("\"A\" = SPACE-CONDITIONS\n    NAME = \"Solo espacio\"\n    ..\n" + par("B", "Bee", "UNHABITED"));
  ASSERT_EQ(nombres(estandar()), (ListaCadenas{"A", "B"}));
  CondicionOperacion* a = condicion(estandar(), "A");
  EXPECT_EQ(a->tipoEspacio, "Acondicionado");
  EXPECT_EQ(a->horarioMinimo, "Ninguno");
  CondicionOperacion* b = condicion(estandar(), "B");
  EXPECT_EQ(b->tipoEspacio, "No habitable");
  EXPECT_EQ(b->horarioMinimo, "Calor");
  EXPECT_FLOAT_EQ(b->valorOcupacion, 3);
  EXPECT_EQ(b->nombreEspacio, "B");
  EXPECT_EQ(b->nombreSistema, "B");
  EXPECT_EQ(estandar()->BuscaPorNombre2("Bee"), b);
  EXPECT_TRUE(estandar()->DameModificado());
  EXPECT_TRUE(erroresLog().empty());
}

// Reading logs a bad block and carries on. The first A wins over the second, and B must stay
// conditioned: the UNHABITED of "Suelto", which follows it, must not land on the last condition
// read.
TEST_F(bdCondicionOperacionTest, LaLibreriaSigueTrasUnBloqueQueNoPuedeLeer) {
  // A repeated name, a system block without its condition, a block without its end.
  leeLibreria(par("A", "primera", "CONDITIONED") + par("A", "segunda", "UNHABITED") + par("B", "b", "CONDITIONED") +
              "\"Suelto\" = SYSTEM-CONDITIONS\n    TYPE = UNHABITED\n    ..\n" +
              "\"Roto\" = SPACE-CONDITIONS\n    NAME = \"roto\"\n");
  EXPECT_EQ(nombres(estandar()), (ListaCadenas{"A", "B"}));
  EXPECT_EQ(condicion(estandar(), "A")->nombreV, "primera");
  EXPECT_EQ(condicion(estandar(), "B")->tipoEspacio, "Acondicionado");
  EXPECT_TRUE(estandar()->DameModificado());
  const auto& errores = erroresLog();
  // Three errors for three faults: the system block that goes with the repeated A adds no message
  // of its own.
  ASSERT_EQ(errores.size(), 3u);
  // A message counts only if it also starts with the operating condition prefix.
  auto hay = [&](const std::string& texto) {
    for (const std::string& e : errores)
      if (e.find(texto) != std::string::npos && e.rfind("CONDICI\xd3N OPERACI\xd3N: ", 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(hay("SPACE-CONDITIONS \"A\" repetido"));
  EXPECT_TRUE(hay("SYSTEM-CONDITIONS \"Suelto\" no corresponde"));
  EXPECT_TRUE(hay("SPACE-CONDITIONS \"Roto\" no se ha podido leer"));
}

// Asked for "Oficina", the reader finds Oficina_SPC and Oficina_NOAC and stores one condition
// under the plain name, while nombreEspacio loses the suffix and nombreSistema keeps it. Otra_SPC
// is not asked for and stays out.
TEST_F(bdCondicionOperacionTest, LectorDeProyectoConSufijos) {
  bdCondicionOperacion* programa = bdCondicionOperacion::DameInstancia(3);
  const std::string texto =
      "\"Otra_SPC\" = SPACE-CONDITIONS\n    NAME = \"otra\"\n    ..\n"
      "\"Oficina_SPC\" = SPACE-CONDITIONS\n    NAME = \"Ofi\"\n    NUMBER-OF-PEOPLE = 7\n    ..\n"
      "\"Oficina_NOAC\" = SYSTEM-CONDITIONS\n    TYPE = UNCONDITIONED\n    ..\n";
  LeerBDL lector = lectorDe(texto);
  programa->LeeBDL(lector, "Oficina");
  ASSERT_EQ(nombres(programa), ListaCadenas{"Oficina"});
  CondicionOperacion* c = condicion(programa, "Oficina");
  EXPECT_EQ(c->nombreEspacio, "Oficina");
  EXPECT_EQ(c->nombreSistema, "Oficina_NOAC");
  EXPECT_EQ(c->tipoEspacio, "No acondicionado");
  EXPECT_FLOAT_EQ(c->valorOcupacion, 7);
  EXPECT_TRUE(programa->DameModificado());

  // Changing nivel marks the object, so the second read shows that a condition already in the list
  // is neither duplicated nor overwritten.
  c->nivel = 3;
  programa->LeeBDL(lector, "Oficina");
  EXPECT_EQ(programa->NumeroHijos(), 1);
  EXPECT_EQ(c->nivel, 3);

  programa->LeeBDL(lector, "Nadie");
  EXPECT_EQ(programa->NumeroHijos(), 1);

  // Blocks without suffixes are found as well, under their plain names.
  LeerBDL sinSufijos = lectorDe(par("Aula", "aula", "UNHABITED"), "b.inp");
  programa->LeeBDL(sinSufijos, "Aula");
  CondicionOperacion* aula = condicion(programa, "Aula");
  ASSERT_NE(aula, nullptr);
  EXPECT_EQ(aula->nombreSistema, "Aula");
  EXPECT_EQ(aula->tipoEspacio, "No habitable");
}

// The list is marked as modified even when the requested name is absent and nothing is added.
TEST_F(bdCondicionOperacionTest, LectorDeProyectoSinNadaQueLeerMarcaModificado) {
  bdCondicionOperacion* programa = bdCondicionOperacion::DameInstancia(3);
  LeerBDL lector = lectorDe(par("A_SPC", "a", "CONDITIONED"));
  programa->LeeBDL(lector, "B");
  EXPECT_EQ(programa->NumeroHijos(), 0);
  EXPECT_TRUE(programa->DameModificado());
}

TEST_F(bdCondicionOperacionTest, EscritoresPorNombres) {
  leeLibreria(par("A", "a", "CONDITIONED") + par("B", "b", "CONDITIONED"));
  // Writes the named conditions to a string, so the cases below can compare order and repetition.
  auto escribeNombres = [&](const ListaCadenas& lista) {
    std::ostringstream s;
    estandar()->EscribeBDL(s, 0, lista);
    return s.str();
  };
  EXPECT_EQ(escribeNombres({}), "");
  // The caller's order decides the output: both blocks of B come before A, and the unknown name is
  // skipped.
  const std::string ba = escribeNombres({"B", "Nadie", "A"});
  ASSERT_NE(ba.find("\"B\" = SPACE-CONDITIONS"), std::string::npos);
  EXPECT_LT(ba.find("\"B\" = SYSTEM-CONDITIONS"), ba.find("\"A\" = SPACE-CONDITIONS"));
  // A name given twice is written twice; the second search starts after the first system block to
  // prove it.
  const std::string dos = escribeNombres({"A", "A"});
  EXPECT_NE(dos.find("\"A\" = SPACE-CONDITIONS", dos.find("\"A\" = SYSTEM-CONDITIONS")), std::string::npos);

  // "b" is dropped because it differs from "B" only in case. "Borrada" is kept although no
  // condition has that name, and it simply produces no output.
  estandar()->AnadeNombreUsado("B");
  estandar()->AnadeNombreUsado("b");
  estandar()->AnadeNombreUsado("Borrada");
  EXPECT_EQ(estandar()->DameNombresUsados(), (ListaCadenas{"B", "Borrada"}));
  std::ostringstream s;
  estandar()->EscribeBDLLibreria(s, 0);
  EXPECT_EQ(s.str(), escribeNombres({"B"}));
  // With 1 as second argument the system block goes on after OA-CONTROL with a HEATING-PONDERATION
  // section.
  std::ostringstream conPesos;
  estandar()->EscribeBDLLibreria(conPesos, 1);
  EXPECT_NE(conPesos.str().find("            ..\n"), std::string::npos);
  EXPECT_NE(conPesos.str().find("    OA-CONTROL         = TEMP\n    HEATING-PONDERATION"), std::string::npos);
  estandar()->VaciaNombresUsados();
  std::ostringstream nada;
  estandar()->EscribeBDLLibreria(nada, 0);
  EXPECT_EQ(nada.str(), "");
}

// These lookups respect case: "A" is taken but "a" is free, and "acondicionado" matches no type.
// The list's own name counts as taken too. The last argument of DameNombresPorTipo chooses visible
// names over internal ones.
TEST_F(bdCondicionOperacionTest, ConsultasPorNombreYTipo) {
  leeLibreria(par("A", "Uno", "CONDITIONED") + par("B", "", "UNHABITED") + par("C", "Tres", "CONDITIONED"));
  EXPECT_FALSE(estandar()->NombreValido("A"));
  EXPECT_FALSE(estandar()->NombreValido("BDCondicionesEstandar"));
  EXPECT_TRUE(estandar()->NombreValido("a"));
  ListaCadenas v;
  estandar()->DameNombreV(v);
  EXPECT_EQ(v, (ListaCadenas{"Uno", "", "Tres"}));
  ListaCadenas t;
  estandar()->DameNombresPorTipo(t, "Acondicionado", false);
  EXPECT_EQ(t, (ListaCadenas{"A", "C"}));
  ListaCadenas tv;
  estandar()->DameNombresPorTipo(tv, "Acondicionado", true);
  EXPECT_EQ(tv, (ListaCadenas{"Uno", "Tres"}));
  ListaCadenas nadie;
  estandar()->DameNombresPorTipo(nadie, "acondicionado", false);
  EXPECT_TRUE(nadie.empty());
}

// Fusiona matches names without regard to case, so "oficina" blocks "Oficina" and only "Nueva" is
// added. Conditions already present keep their own data, and the source list still has its three
// afterwards.
TEST_F(bdCondicionOperacionTest, FusionaSinPisarNiDuplicar) {
  leeLibreria(par("Oficina", "ofi", "CONDITIONED") + par("Aula", "aula", "UNHABITED") +
              par("Nueva", "nueva", "CONDITIONED"));
  bdCondicionOperacion* programa = bdCondicionOperacion::DameInstancia(3);
  LeerBDL lector = lectorDe(par("oficina", "propia", "UNCONDITIONED") + par("Aula", "propia aula", "UNCONDITIONED"),
                            "p.inp");
  programa->LeeBDL(lector);
  programa->Fusiona(estandar());
  EXPECT_EQ(nombres(programa), (ListaCadenas{"oficina", "Aula", "Nueva"}));
  EXPECT_EQ(condicion(programa, "Aula")->nombreV, "propia aula");
  CondicionOperacion* nueva = condicion(programa, "Nueva");
  EXPECT_EQ(nueva->nombreV, "nueva");
  EXPECT_EQ(nueva->horarioMinimo, "Calor");
  EXPECT_FLOAT_EQ(nueva->valorOcupacion, 3);
  EXPECT_EQ(estandar()->NumeroHijos(), 3);
}

// QuitaHijo detaches the child without deleting it, so the caller becomes its owner and has to
// delete it. A null argument is ignored.
TEST_F(bdCondicionOperacionTest, VaciaYQuitaHijo) {
  leeLibreria(par("A", "a", "CONDITIONED") + par("B", "b", "CONDITIONED"));
  CondicionOperacion* a = condicion(estandar(), "A");
  estandar()->QuitaHijo(a);
  estandar()->QuitaHijo(nullptr);
  EXPECT_EQ(estandar()->NumeroHijos(), 1);
  EXPECT_EQ(a->DamePadre(), nullptr);
  delete a;
  estandar()->Vacia();
  EXPECT_EQ(estandar()->NumeroHijos(), 0);
}
