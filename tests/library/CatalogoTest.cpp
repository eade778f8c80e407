/*
 * Loads small library texts into the element catalogues and checks what the lists hold, how they
 * merge and release, and what they write back. A case asks DameLista for a list by kind number,
 * fills it from a LeerBDL, and reads the result through lookups, properties or the written text.
 * Materials are loaded before the closures that name them, except in the cases where the closure
 * load has to fetch a material itself. The lists live in process-wide registries, so pointers to
 * them are stale after a release and have to be fetched again. The last case runs the same calls
 * over the catalogue file that ships with the program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "EntornoLibreria.h"
#include "library/Layers.h"
#include "library/Material.h"

namespace {

// A glazing stand-in: the catalogue tests need an element of kind 10 that reads a value.
class VidrioPrueba : public ObjetoBase {
 public:
  // The number has to agree with the one the creator is registered under further down, because the
  // glazing catalogue gets its elements from that creator.
  explicit VidrioPrueba(std::string n) : ObjetoBase(std::move(n)) { tipo = 10; }
  void LeeBDL(LeerBDL& l) override { l.LeeReal("U ", u); }
  void EscribeBDLLibreria(std::ostream& s) override { s << '"' << nombre << "\" = GLASS-TYPE\n  U = " << u << "\n..\n"; }
  float u = 0;
};

class CatalogoTest : public EntornoLibreria {
 protected:
  // Three materials, one of them given by RESISTANCE alone, and two closures over them. F1 has
  // three layers with three thicknesses; F2 leaves out GROUP and LIBRARY. The spacing is uneven on
  // purpose for the reader, so the written form is compared with an earlier written form and not
  // with this text.
  const std::string libreria =
      bloqueMaterial("A", 0.015, 1.3, "Mortero de cemento") + bloqueMaterial("B", 0.115, 0.567) +
      "\"Cam\" = MATERIAL\n    TYPE               = RESISTANCE\n    RESISTANCE         = 0.18\n    ..\n"
      "\"F1\" = LAYERS\n    GROUP        = \"Fachadas\"\n    MATERIAL     = (\"A\",\"B\",\"Cam\")\n"
      "    THICKNESS = ( 0.015000, 0.115000,           0.05)\n    LIBRARY       =  NO\n    UTIL          =  YES\n..\n"
      "\"F2\" = LAYERS\n    MATERIAL     = (\"B\")\n    THICKNESS = (0.24)\n    UTIL          =  NO\n..\n";
};

// Materials go before closures, the order in which the tests read the text back.
std::string escribeCatalogos(bdMateriales* m, bdCerramientos* c) {
  std::ostringstream s;
  m->EscribeBDL(s);
  c->EscribeBDL(s);
  return s.str();
}

// The first write fixes the reference text. Each round then releases the lists, loads that text
// and writes it again, so a value lost or reformatted on either side shows up as a difference.
TEST_F(CatalogoTest, LibraryTextRoundTripsByteForByte) {
  LeerBDL l = lector(libreria);
  bdMateriales* m = bdMateriales::DameLista(3);
  bdCerramientos* c = bdCerramientos::DameLista("ListaPrograma", m, 3);
  // One reader serves both lists. The materials come first so that F1 and F2 find "A", "B" and
  // "Cam" by name.
  m->LeeBDL(l);
  c->LeeBDL(l);
  EXPECT_EQ(m->NumeroHijos(), 3);
  EXPECT_EQ(c->NumeroHijos(), 2);
  const std::string primero = escribeCatalogos(m, c);
  // With a start position of 0, rfind can match nowhere but at the beginning, so a result of 0
  // means the text starts with this heading.
  EXPECT_EQ(primero.rfind("$++++++++++++++++++++++++++++++\n$           MATERIALES\n $+++", 0), 0u);

  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    // Releases the lists that m and c still point to; both must be fetched again before they are
    // used.
    liberaCatalogos();
    LeerBDL otra = lector(primero, "vuelta.inp");
    m = bdMateriales::DameLista(3);
    c = bdCerramientos::DameLista("ListaPrograma", m, 3);
    m->LeeBDL(otra);
    c->LeeBDL(otra);
    EXPECT_EQ(escribeCatalogos(m, c), primero);
  }
  // Loading the same text again adds nothing.
  LeerBDL otra = lector(primero, "vuelta.inp");
  m->LeeBDL(otra);
  c->LeeBDL(otra);
  EXPECT_EQ(m->NumeroHijos(), 3);
  EXPECT_EQ(c->NumeroHijos(), 2);
}

// DameLista builds the list of a kind on the first request and hands out the same pointer
// afterwards. A kind that a catalogue does not have gives null, such as 1 for materials or 6 for
// glazing.
TEST_F(CatalogoTest, RegistryPerKind) {
  bdMateriales* programa = bdMateriales::DameLista(3);
  EXPECT_EQ(programa->DameNombre(), "programa");
  EXPECT_EQ(bdMateriales::DameLista(3), programa);
  EXPECT_EQ(bdMateriales::DameLista(6)->DameNombre(), "Solucion");
  EXPECT_EQ(bdMateriales::DameLista(1), nullptr);
  EXPECT_EQ(bdAcristalamientos::DameLista(6), nullptr);
  // The name passed in does not decide the list's name: "otro" is asked for and "ListaPrograma"
  // comes back.
  EXPECT_EQ(bdCerramientos::DameLista("otro", nullptr, 6)->DameNombre(), "ListaPrograma");
  std::string nombre;
  bdHuecos::DameLista(3)->DamePropiedad("Nombre", nombre);
  EXPECT_EQ(nombre, "ListaPrograma");
  EXPECT_EQ(bdHuecos::DameLista(0)->DameNombre(), "ListaAcrEstandar");

  // The child marks the old list, so an empty list after the release can be told from the old one
  // handed out again.
  programa->CreaHijoConNombre("X", 13, false);
  programa->Libera();
  bdMateriales* nueva = bdMateriales::DameLista(3);
  // The count is compared and not the pointer, since the new list may be allocated at the address
  // of the old one.
  EXPECT_EQ(nueva->NumeroHijos(), 0);
  EXPECT_EQ(nueva->DameNombre(), "programa");
}

// Fusiona adds the elements whose names are missing, so merging the same three materials twice
// leaves 3. Copia adds all of them under new names where needed, which makes 3 + 3 = 6, and
// removing "B" leaves 5.
TEST_F(CatalogoTest, CopyMergeAndRemoval) {
  LeerBDL l = lector(libreria);
  bdMateriales* origen = bdMateriales::DameLista(2);
  origen->LeeBDL(l);
  bdMateriales* destino = bdMateriales::DameLista(3);
  // Merging a list into itself must end and add nothing.
  destino->Fusiona(destino);
  EXPECT_EQ(destino->NumeroHijos(), 0);
  destino->Fusiona(origen);
  destino->Fusiona(origen);
  EXPECT_EQ(destino->NumeroHijos(), 3);
  // A copy into a list that already holds the names keeps every name unique.
  destino->Copia(origen);
  ListaCadenas nombres;
  destino->LlenaListaHijos(nombres);
  ASSERT_EQ(nombres.size(), 6u);
  // Sorting brings equal names together, so adjacent_find reaching the end proves that all six
  // differ.
  std::sort(nombres.begin(), nombres.end());
  EXPECT_EQ(std::adjacent_find(nombres.begin(), nombres.end()), nombres.end());
  float lambda = 0;
  destino->BuscaPorNombre("B")->DamePropiedad("Conductividad", lambda);
  EXPECT_FLOAT_EQ(lambda, 0.567f);

  destino->QuitaHijo(destino->BuscaPorNombre("B"));  // deleted (the sanitizer build checks)
  EXPECT_EQ(destino->NumeroHijos(), 5);
  destino->LimpiaUtilizados();

  bdAcristalamientos* vidrios = bdAcristalamientos::DameLista(3);
  // After the catalogue exists: creating it registers the real glazing.
  FabricaHijos::registra(10, [](const std::string& n) { return std::make_unique<VidrioPrueba>(n); });
  LeerBDL lv = lector("\"V1\" = GLASS-TYPE\n  U = 2.8\n..\n\"V2\" = GLASS-TYPE\n  U = 1.4\n..\n");
  vidrios->LeeBDL(lv);
  vidrios->LeeBDL(lv);
  // The glazing catalogue does not check names: a second load adds every glazing again
  // under a unique name, each with its own values, and nothing is lost.
  ASSERT_EQ(vidrios->NumeroHijos(), 4);
  // Children keep loading order: 0 and 1 come from the first load, 2 and 3 from the second, so 2
  // is the second V1 with 2.8. The cast holds because the creator registered above makes
  // VidrioPrueba objects.
  EXPECT_FLOAT_EQ(static_cast<VidrioPrueba*>(vidrios->DameHijo(2))->u, 2.8f);
  EXPECT_FLOAT_EQ(static_cast<VidrioPrueba*>(vidrios->DameHijo(3))->u, 1.4f);
  EXPECT_NE(vidrios->DameHijo(2)->DameNombre(), "V1");
  // Ownership is taken before the removal because this catalogue's QuitaHijo unlinks the element
  // without deleting it, unlike the materials list above.
  std::unique_ptr<ObjetoBase> suelto(vidrios->DameHijo(0));
  vidrios->QuitaHijo(suelto.get());  // detached, still ours
  EXPECT_EQ(vidrios->NumeroHijos(), 3);
  EXPECT_EQ(suelto->DamePadre(), nullptr);
  FabricaHijos::registra(10, nullptr);
}

// Two ways for a block to fail: no creator for its kind, and a text that ends inside the block.
// Both give one notice per element, made of the kind number and a text that starts with the
// element's name.
TEST_F(CatalogoTest, UnreadableBlockIsReportedAndTheLoadGoesOn) {
  // No creator for openings: each is reported and the following ones are still tried.
  bdHuecos* huecos = bdHuecos::DameLista(0);
  FabricaHijos::registra(16, nullptr);  // creating the catalogue registered the real one
  LeerBDL l = lector("\"H1\" = GAP\n..\n\"H2\" = GAP\n..\n");
  huecos->LeeBDL(l);
  ASSERT_EQ(avisos.size(), 2u);
  EXPECT_EQ(avisos[0], (std::pair<int, std::string>{16, "H1 no se ha cargado correctamente."}));
  EXPECT_EQ(avisos[1].second, "H2 no se ha cargado correctamente.");

  // A last block without its end line is reported; the earlier ones are loaded.
  avisos.clear();
  bdMateriales* m = bdMateriales::DameLista(3);
  // "A" is a complete block, while "Z" stops after its TYPE line, so the reader meets the end of
  // the file before the ".." line.
  LeerBDL roto = lector(bloqueMaterial("A", 0.1, 1) + "\"Z\" = MATERIAL\n    TYPE = PROPERTIES\n");
  m->LeeBDL(roto);
  EXPECT_NE(m->BuscaPorNombre("A"), nullptr);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].second, "Z no se ha cargado correctamente.");
}

// The closure is loaded into a user list with no materials in it, so its layers can be resolved
// from the standard catalogue file alone.
TEST_F(CatalogoTest, UserClosureBringsTheStandardMaterialItNames) {
  ponCatalogoEstandar(bloqueMaterial("Std", 0.2, 0.42, "Estandar completo"));
  bdMateriales* usuario = bdMateriales::DameLista(2);
  bdCerramientos* c = bdCerramientos::DameLista("ListaCerUsuario", usuario, 2);
  // "Std" exists in the standard file and "Nuevo" in no catalogue, so one load covers both
  // outcomes.
  LeerBDL l = lector("\"U1\" = LAYERS\n    MATERIAL     = (\"Std\",\"Nuevo\")\n    THICKNESS = (0.1, 0.2)\n..\n");
  c->LeeBDL(l);
  ObjetoBase* copia = usuario->BuscaPorNombre("Std");
  ASSERT_NE(copia, nullptr);
  float lambda = 0;
  copia->DamePropiedad("Conductividad", lambda);
  // The value 0.42 comes from the standard block, which shows that the whole definition was copied
  // and not just the name.
  EXPECT_FLOAT_EQ(lambda, 0.42f);
  // A material no catalogue holds is not made up: the closure names it as missing.
  EXPECT_EQ(usuario->BuscaPorNombre("Nuevo"), nullptr);
  EXPECT_EQ(static_cast<Layers*>(c->BuscaPorNombre("U1"))->MaterialesNoEncontrados(), (ListaCadenas{"Nuevo"}));
  // The standard materials this load brought in are released again, and the closure
  // refers to the user materials, not to the released ones.
  EXPECT_EQ(bdMateriales::Registrada(0), nullptr);
  // Marking a closure as used passes the mark on to its materials. If copia receives it, the
  // closure's layer refers to the element in the user list.
  c->BuscaPorNombre("U1")->PonPropiedad("Utilizado", true);
  EXPECT_TRUE(copia->EsUtilizado());
  ListaCadenas fila, mats, esp;
  static_cast<Layers*>(c->BuscaPorNombre("U1"))->DameFilaInforme(fila, mats, esp);
  // A material that was found is shown by its full name, a missing one by the name the layer gave.
  EXPECT_EQ(mats, (ListaCadenas{"Estandar completo", "Nuevo"}));
}

// The counterpart of the previous case: here the standard list is registered before the closure is
// loaded, so the load did not create it and must leave it in place.
TEST_F(CatalogoTest, AStandardCatalogueLoadedBeforeIsKept) {
  ponCatalogoEstandar(bloqueMaterial("Std", 0.2, 0.42));
  bdMateriales* estandar = bdMateriales::DameLista(0);
  LeerBDL ls(dir_ + "librerias/BDCATALOGO.BDC");
  estandar->LeeBDL(ls);
  bdCerramientos* c = bdCerramientos::DameLista("ListaPrograma", bdMateriales::DameLista(3), 3);
  LeerBDL l = lector("\"P1\" = LAYERS\n    MATERIAL     = (\"Std\")\n    THICKNESS = (0.1)\n..\n");
  c->LeeBDL(l);
  EXPECT_EQ(bdMateriales::Registrada(0), estandar);
  // The material was copied and not moved: the standard list still has it, and the program list
  // now has one of its own.
  EXPECT_EQ(estandar->NumeroHijos(), 1);
  EXPECT_NE(bdMateriales::DameLista(3)->BuscaPorNombre("Std"), nullptr);
}

TEST_F(CatalogoTest, CompanionsAreNotUsedAfterTheyAreReleased) {
  bdMateriales* m = bdMateriales::DameLista(3);
  bdCerramientos* c = bdCerramientos::DameLista("ListaPrograma", m, 3);
  LeerBDL l = lector(libreria);
  m->LeeBDL(l);
  c->LeeBDL(l);
  m->Libera();  // the closures' materials go away first
  // The closures answer with an empty list after the release, so callers need no null check here.
  EXPECT_EQ(c->DameMateriales()->NumeroHijos(), 0);
  ListaCadenas fila, mats, esp;
  static_cast<Layers*>(c->BuscaPorNombre("F1"))->DameFilaInforme(fila, mats, esp);
  EXPECT_EQ(fila[1], "--");  // nothing to compute from, and no dangling lookup
  std::ostringstream s;
  c->EscribeBDLCerramiento(s);
  // The closure form still writes F1, under the name I_F1, although its materials are gone.
  EXPECT_NE(s.str().find("\"I_F1\" = LAYERS"), std::string::npos);
}

// The lists are new and empty, so what they write is the heading alone, or nothing in the case of
// the frames' PD2 form.
TEST_F(CatalogoTest, HeadingsOfTheOtherCatalogues) {
  struct Caso {
    std::string texto;
    std::string esperado;
  };
  auto escribe = [](bdLibreria* b, bool pd2) {
    std::ostringstream s;
    if (pd2)
      b->EscribePD2Libreria(s);
    else
      b->EscribeBDL(s);
    return s.str();
  };
  const std::string mas30(30, '+');
  // The whole list of cases is built before the loop starts, so the texts have all been written by
  // the time the first is compared.
  for (const Caso& c : {Caso{escribe(bdAcristalamientos::DameLista(3), false),
                             "$" + mas30 + "\n$  ACRISTALAMIENTOS - VIDRIOS\n$" + mas30 + "\n"},
                        Caso{escribe(bdMarcos::DameLista(3), false), mas30 + "\n            MARCOS\n " + mas30 + "\n"},
                        Caso{escribe(bdHuecos::DameLista(3), false), mas30 + "\n            HUECOS\n " + mas30 + "\n"},
                        Caso{escribe(bdHuecos::DameLista(3), true), "$" + std::string(39, '+') +
                                                                         "\n$  ACRISTALAMIENTOS - VIDRIOS - PUERTAS\n$" +
                                                                         std::string(39, '+') + "\n"},
                        Caso{escribe(bdPuentesTermicos::DameLista(0), false),
                             mas30 + "\n        PUENTES TERMICOS\n " + mas30 + "\n"},
                        Caso{escribe(bdMarcos::DameLista(3), true), ""}}) {
    EXPECT_EQ(c.texto, c.esperado);
  }
}

}  // namespace

namespace {

// The shipped file is copied into the scratch installation, so the closure load looks up standard
// materials in the same text that the reader is given.
TEST_F(CatalogoTest, ShippedStandardCatalogueLoadsWhole) {
  std::ifstream f(std::string(SUITE_DATA_DIR) + "/librerias/BDCATALOGO.BDC", std::ios::binary);
  ASSERT_TRUE(f.good());
  std::stringstream contenido;
  contenido << f.rdbuf();
  ponCatalogoEstandar(contenido.str());
  LeerBDL l(dir_ + "librerias/BDCATALOGO.BDC");
  bdMateriales* m = bdMateriales::DameLista(0);
  bdCerramientos* c = bdCerramientos::DameLista(0);
  m->LeeBDL(l);
  // Counted before the closures are read, because that load can add materials to the list, as the
  // user closure case shows.
  const int materiales = m->NumeroHijos();
  c->LeeBDL(l);
  // Lower bounds, so the catalogue can grow without touching this test.
  EXPECT_GE(materiales, 40);
  EXPECT_GE(c->NumeroHijos(), 15);
  EXPECT_EQ(m->NumeroHijos(), materiales);  // every layer names a material of the file
  EXPECT_TRUE(avisos.empty());
  for (int i = 0; i < materiales; ++i) {
    ObjetoBase* e = m->DameHijo(i);
    EXPECT_TRUE(e->NombreValido(e->DameNombre())) << e->DameNombre();
    EXPECT_TRUE(e->EsDeLibreria()) << e->DameNombre();
  }
  for (int i = 0; i < c->NumeroHijos(); ++i) {
    auto* cerr = static_cast<Layers*>(c->DameHijo(i));
    EXPECT_TRUE(cerr->NombreValido(cerr->DameNombre())) << cerr->DameNombre();
    cerr->PonPropiedad("Utilizado", true);
    ListaCadenas fila, mats, esp;
    cerr->DameFilaInforme(fila, mats, esp);
    ASSERT_EQ(fila.size(), 3u);
    // A row with nothing to compute from holds "--" here, on which stod throws, so such a closure
    // fails the test too. The fixture sets the decimal point that stod expects.
    const double u = std::stod(fila[1]);
    EXPECT_GT(u, 0.1) << fila[0];
    EXPECT_LT(u, 6.0) << fila[0];
  }
  // Names keep to the name rule and are what files name; the texts shown carry their
  // accents (Windows-1252), and a layer names its materials by either.
  struct Texto {
    const char* nombre;
    const char* completo;
    const char* grupo;
  };
  // One literal is split after \xE1 because a hex escape takes in every hex digit that follows,
  // and the "b" of "bricas" is one.
  for (const Texto& t : {Texto{"Hormigon armado", "Hormig\xF3n armado", "Hormigones"},
                         Texto{"Ladrillo macizo", "Ladrillo macizo", "F\xE1" "bricas"},
                         Texto{"Marmol", "M\xE1rmol", "P\xE9treos"},
                         Texto{"Camara de aire vertical 5 cm", "C\xE1mara de aire vertical 5 cm", "C\xE1maras de aire"}}) {
    ObjetoBase* e = m->BuscaPorNombre(t.nombre);
    ASSERT_NE(e, nullptr) << t.nombre;
    std::string completo, grupo;
    e->DamePropiedad("Nombre completo", completo);
    e->DamePropiedad("Grupo", grupo);
    EXPECT_EQ(completo, t.completo);
    EXPECT_EQ(grupo, t.grupo);
    EXPECT_EQ(m->BuscaPorNombre2(t.completo), e);
  }
  // Unlike the materials above, this closure is looked up by a name that itself holds accented
  // bytes, so the literal must match the file's encoding.
  auto* sotano = static_cast<Layers*>(c->BuscaPorNombre("T03 Muro de s\xF3tano de hormig\xF3n"));
  ASSERT_NE(sotano, nullptr);
  std::string completo;
  sotano->DamePropiedad("Nombre completo", completo);
  EXPECT_EQ(completo, "Muro de hormig\xF3n armado impermeabilizado y aislado por el exterior");
  EXPECT_TRUE(sotano->MaterialesNoEncontrados().empty());
}

}  // namespace
