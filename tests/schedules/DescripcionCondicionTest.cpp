/*
 * Exercises a description of four heat fractions, and the process-wide list that holds such
 * descriptions, through property calls, text blocks and the FueInt.lib library. Tests of one
 * object build it on the stack, while tests of the list go through lista(), crea() and busca(),
 * which share the one instance the fixture releases before and after each test. The library tests
 * write or save the file in the scratch folder, load it with CargaFichero and compare names,
 * values or bytes. Message boxes land in sumidero_ and log entries in erroresLog(), so a test can
 * also check that nothing was reported.
 */
#include "schedules/DescripcionCondicion.h"

#include <filesystem>
#include <sstream>

#include "EntornoCondiciones.h"
#include "schedules/FabricaCondiciones.h"

class DescripcionCondicionTest : public EntornoCondiciones {
 protected:
  bdDescripcionCondicion* lista() { return bdDescripcionCondicion::DameInstancia(); }
  // The lookup uses the name the list returns, not the one passed in. The pointer refers to the
  // list's own object, so fetch it again with busca() after LiberaInstancia.
  DescripcionCondicion* crea(const std::string& nombre) {
    FabricaCondiciones::Registra();
    const std::string n = lista()->CreaHijoConNombre(nombre, DescripcionCondicion::kTipo, false);
    return dynamic_cast<DescripcionCondicion*>(lista()->BuscaPorNombre(n));
  }
  DescripcionCondicion* busca(const std::string& nombre) {
    return dynamic_cast<DescripcionCondicion*>(lista()->BuscaPorNombre(nombre));
  }
  // Binary mode keeps the line ends exactly as the test gives them. The temporary stream closes at
  // the end of the statement, so the file is complete before CargaFichero opens it.
  void escribeLibreria(const std::string& texto) {
    std::ofstream(libreria("FueInt.lib"), std::ios::binary) << texto;
  }
};

TEST_F(DescripcionCondicionTest, NuevaYSuBloque) {
  DescripcionCondicion d("Sentado");
  EXPECT_EQ(d.DameTipo(), 38);
  std::string t;
  d.DamePropiedad("Tipo", t);
  EXPECT_EQ(t, "Ocupaci\xf3n");
  bool m = true;
  d.DamePropiedad("Modificado", m);
  EXPECT_FALSE(m);
  std::ostringstream s;
  d.EscribeBDL(s);
  // Numbers stand right-aligned in 14 columns, so a zero is 13 blanks and one digit.
  const std::string cero = std::string(13, ' ') + "0";
  EXPECT_EQ(s.str(),
            "\"Sentado\" = DESCRIPTION-CONDICTION\n"
            "    TYPE                = \"Ocupaci\xf3n\"\n"
            "    FRACTION-LATENT     = " + cero + "\n"
            "    FRACTION-SENSIBLE   = " + cero + "\n"
            "    FRACTION-CONVECTIVE = " + cero + "\n"
            "    FRACTION-RADIANT    = " + cero + "\n"
            "..\n");
}

TEST_F(DescripcionCondicionTest, SensibleEsConvectivoMasRadiante) {
  DescripcionCondicion d("D");
  // A stale sum: writing a part must replace it, here with 30 + 20 = 50.
  d.fraccionSensible = 77;
  d.PonPropiedad("Fracción convectivo", "30");
  d.PonPropiedad("Fracción radiante", "20");
  float v = 0;
  d.DamePropiedad("Fracción sensible", v);
  EXPECT_FLOAT_EQ(v, 50);
  // Writing the sum directly overrides it and leaves the parts alone, so the radiant part still
  // reads 20.00 below.
  d.PonPropiedad("Fracción sensible", "10");
  d.DamePropiedad("Fracción sensible", v);
  EXPECT_FLOAT_EQ(v, 10);
  std::string t;
  d.DamePropiedad("Fracción radiante", t);
  EXPECT_EQ(t, "20.00");
  d.PonPropiedad("Nombre", "Otro");
  EXPECT_EQ(d.nombre, "Otro");
  // An unknown name leaves the output untouched: t still holds the text of the previous read.
  d.DamePropiedad("Desconocida", t);
  EXPECT_EQ(t, "20.00");
}

TEST_F(DescripcionCondicionTest, FraccionesFueraDeRango) {
  DescripcionCondicion d("D");
  // Starts away from zero, so that the zero below proves a reset to the default and not a write
  // that was ignored.
  d.fraccionLatente = 40;
  d.PonPropiedad("Fracción latente", "120");
  EXPECT_FLOAT_EQ(d.fraccionLatente, 0);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "120.000000 > 100.000000 (máximo), valor por defecto: 0.000000");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error");
  EXPECT_TRUE(d.conErrores);
  d.fraccionRadiante = 5;
  d.PonPropiedad("Fracción radiante", "-3");
  EXPECT_FLOAT_EQ(d.fraccionRadiante, 0);
  // Text that is no number is rejected like a value out of range: zero and a message, the third
  // after those for 120 and -3.
  d.PonPropiedad("Fracción convectivo", "mucho");
  EXPECT_FLOAT_EQ(d.fraccionConvectivo, 0);
  EXPECT_EQ(sumidero_->mensajes.size(), 3u);
}

TEST_F(DescripcionCondicionTest, BloqueSinUnaClaveConservaSuValor) {
  DescripcionCondicion d("D");
  d.fraccionRadiante = 33;
  // Differs from 40 + 33 = 73, so a sum recomputed while reading the block would show.
  d.fraccionSensible = 1;
  d.LeeBDL(*std::make_unique<LeerBDL>(bloqueDe(
      "\"D\" = DESCRIPTION-CONDICTION\n    TYPE = \"Equipo\"\n    FRACTION-LATENT = 10\n"
      "    FRACTION-CONVECTIVE = 40\n    ..\n",
      "DESCRIPTION-CONDICTION", "D")));
  EXPECT_EQ(d.tipoDescripcion, "Equipo");
  EXPECT_FLOAT_EQ(d.fraccionLatente, 10);
  EXPECT_FLOAT_EQ(d.fraccionConvectivo, 40);
  EXPECT_FLOAT_EQ(d.fraccionRadiante, 33);
  EXPECT_FLOAT_EQ(d.fraccionSensible, 1);  // not recomputed

  // Copia brings the type and the fractions over, while the target keeps its own name.
  DescripcionCondicion copia("Copia");
  copia.modificado = true;
  copia.Copia(&d);
  EXPECT_EQ(copia.nombre, "Copia");
  EXPECT_TRUE(copia.modificado);
  EXPECT_EQ(copia.tipoDescripcion, "Equipo");
  EXPECT_FLOAT_EQ(copia.fraccionRadiante, 33);
}

TEST_F(DescripcionCondicionTest, FicheroVacioOInexistente) {
  // SetUp leaves the library folder empty, so this first load finds no file, which must pass in
  // silence.
  lista()->CargaFichero();
  EXPECT_EQ(lista()->NumeroHijos(), 0);
  escribeLibreria("$\r\n");
  lista()->CargaFichero();
  EXPECT_EQ(lista()->NumeroHijos(), 0);
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

TEST_F(DescripcionCondicionTest, LibreriaIdaYVueltaExacta) {
  DescripcionCondicion* a = crea("Sentado");
  a->PonPropiedad("Fracción latente", "45.42");
  a->PonPropiedad("Fracción convectivo", "40.79");
  a->PonPropiedad("Fracción radiante", "31");
  DescripcionCondicion* b = crea("Ordenadores");
  b->PonPropiedad("Tipo", "Equipo");
  // Has more digits than the file keeps. The rounded number must load as a float that prints the
  // same, or the byte comparison at the end fails.
  b->PonPropiedad("Fracción convectivo", "33.3333333");
  ASSERT_TRUE(lista()->GuardaFichero());
  const std::string bytes = leeLibreria("FueInt.lib");
  // Searching backwards from position 0 can only match at the start, so this is a "starts with"
  // test.
  EXPECT_EQ(bytes.rfind("$\r\n\"Sentado\" = DESCRIPTION-CONDICTION\r\n", 0), 0u);

  // Dropping the instance makes the next load build its objects from the file alone; a and b must
  // not be used from here on.
  bdDescripcionCondicion::LiberaInstancia();
  lista()->CargaFichero();
  ListaCadenas n;
  lista()->LlenaListaHijos(n);
  EXPECT_EQ(n, (ListaCadenas{"Sentado", "Ordenadores"}));
  EXPECT_FLOAT_EQ(busca("Sentado")->fraccionSensible, 71.79f);
  // Loading the same file again updates, it adds nothing.
  busca("Sentado")->fraccionLatente = 1;
  lista()->CargaFichero();
  EXPECT_EQ(lista()->NumeroHijos(), 2);
  EXPECT_FLOAT_EQ(busca("Sentado")->fraccionLatente, 45.42f);
  ASSERT_TRUE(lista()->GuardaFichero());
  EXPECT_EQ(leeLibreria("FueInt.lib"), bytes);
  EXPECT_TRUE(erroresLog().empty());
}

TEST_F(DescripcionCondicionTest, LaCargaSigueTrasUnBloqueRoto) {
  // The broken block is the last one: an earlier one would run into the next one's end.
  escribeLibreria("$\n\"Bueno\" = DESCRIPTION-CONDICTION\n    FRACTION-LATENT = 3\n..\n"
                  "\"Roto\" = DESCRIPTION-CONDICTION\n    TYPE = \"Equipo\"\n");
  lista()->CargaFichero();
  ListaCadenas n;
  lista()->LlenaListaHijos(n);
  EXPECT_EQ(n, ListaCadenas{"Bueno"});
  ASSERT_EQ(erroresLog().size(), 1u);
  EXPECT_NE(erroresLog()[0].find("\"Roto\""), std::string::npos);
}

TEST_F(DescripcionCondicionTest, ElProyectoSustituyeALaDeLaLibreria) {
  DescripcionCondicion* vieja = crea("Oficinas");
  // The project block below has no radiant fraction, so reading 0 afterwards shows that a new
  // object took the place of this one. Loading the library, in contrast, updates the object in
  // place.
  vieja->fraccionRadiante = 99;
  crea("Otra");
  LeerBDL lector = lectorDe("\"Oficinas\" = DESCRIPTION-CONDICTION\n    TYPE = \"Equipo\"\n    FRACTION-LATENT = 12\n..\n");
  lista()->LeeBDL(lector);
  ListaCadenas n;
  lista()->LlenaListaHijos(n);
  // The replacement goes to the end of the list, which leaves "Otra" first.
  EXPECT_EQ(n, (ListaCadenas{"Otra", "Oficinas"}));
  DescripcionCondicion* nueva = busca("Oficinas");
  EXPECT_FLOAT_EQ(nueva->fraccionLatente, 12);
  EXPECT_FLOAT_EQ(nueva->fraccionRadiante, 0);
}

TEST_F(DescripcionCondicionTest, ListaPorTipoYVacia) {
  crea("A")->PonPropiedad("Tipo", "Equipo");
  crea("B");
  // The comparison is case-sensitive, so "equipo" stays out of the group, as does B with its
  // default type.
  crea("C")->PonPropiedad("Tipo", "equipo");
  crea("D")->PonPropiedad("Tipo", "Equipo");
  ListaCadenas equipos;
  lista()->LlenaListaPorGrupo(equipos, "Equipo");
  EXPECT_EQ(equipos, (ListaCadenas{"A", "D"}));
  // The list answers to this name itself.
  EXPECT_EQ(lista()->BuscaPorNombre("ListaUsuario"), lista());
  std::ostringstream s;
  lista()->EscribeBDL(s);
  EXPECT_EQ(s.str().rfind("\"A\" = DESCRIPTION-CONDICTION\n", 0), 0u);
  lista()->QuitaHijo(nullptr);
  lista()->Vacia();
  EXPECT_EQ(lista()->NumeroHijos(), 0);
}

TEST_F(DescripcionCondicionTest, UnaEscrituraFallidaSeAvisa) {
  crea("A");
  // Without its folder the save must fail with one message naming the file, and must not create
  // the folder again.
  std::filesystem::remove_all(dir_ + "librerias");
  EXPECT_FALSE(lista()->GuardaFichero());
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find("FueInt.lib"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "librerias"));
}
