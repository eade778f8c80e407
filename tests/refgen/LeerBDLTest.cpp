/*
 * Checks the reader that loads a description file into one normalised text and looks up values,
 * lists and objects in it. Lookups answer through an output argument and return -1 when the key is
 * absent; a list that starts with the repeat mark ends the run instead. Walking through objects
 * moves a position inside the reader, which Rebobina sets back to the start.
 */
#include <gtest/gtest.h>

#include "PruebaRefgen.h"
#include "refgen/LeerBDL.h"

using refgen::LeerBDL;

TEST(RefgenLeerBDL, LoadingKeepsValuesAtLineEndsAndQuotedBlanks) {
  // Mixes both kinds of line end, and puts a backslash right before one. The quoted blank must
  // survive, and the quotes stay in the value.
  const LeerBDL bdl(prueba::escribe("config.ini", "$ carpetas\r\nDAT = Datos\\\r\nLIB = \"mis libros\\\"\nRES =   7\n"));
  std::string dat, lib;
  EXPECT_EQ(bdl.LeeCadena("DAT", dat), 0);
  EXPECT_EQ(dat, "Datos\\");
  EXPECT_EQ(bdl.LeeCadena("LIB", lib), 0);
  EXPECT_EQ(lib, "\"mis libros\\\"");
  int res = 0;
  EXPECT_EQ(bdl.LeeEntero("RES", res), 0);
  EXPECT_EQ(res, 7);
  // Blank runs collapse and every line end is wrapped in blanks.
  EXPECT_EQ(bdl.Texto().find("  "), std::string::npos);
  // The two characters of a line end are separated from each other too.
  EXPECT_NE(bdl.Texto().find(" \r \n "), std::string::npos);

  // A failed lookup must leave the variable alone, so a caller can set a default beforehand.
  std::string sin = "x";
  double r = 4;
  EXPECT_EQ(bdl.LeeCadena("TMP", sin), -1);
  EXPECT_EQ(bdl.LeeReal("TMP", r), -1);
  EXPECT_EQ(sin, "x");
  EXPECT_EQ(r, 4);

  // A file that does not exist gives an empty reader, not an exception.
  const LeerBDL nada(prueba::ruta("no-existe.ini"));
  EXPECT_FALSE(nada.TieneTexto());
  EXPECT_EQ(nada.LeeCadena("DAT", dat), -1);
  EXPECT_EQ(nada.CuentaObjetos("ZONA"), 0);
}

TEST(RefgenLeerBDL, RealListsRepeatAndFillUp) {
  // &D, in either case, repeats the previous value; a short list is filled with its last value and
  // a long one is cut. So ( 1, &D, 2 ) asked for 4 gives 1, 1, 2, 2.
  struct Caso {
    const char* lista;
    int n;
    std::vector<double> esperado;
  } casos[] = {
      {"( 1, &D, 2 )", 4, {1, 1, 2, 2}},
      {"( 3.5, 3.1 )", 6, {3.5, 3.1, 3.1, 3.1, 3.1, 3.1}},
      {"(1,2,3)", 2, {1, 2}},
      {"( 4, &d, &d )", 3, {4, 4, 4}},
  };
  for (const Caso& c : casos) {
    // The list after X would show up as nines if filling ran past the closing bracket.
    const LeerBDL bdl(prueba::escribe("lista.txt", std::string("$\nX = ") + c.lista + "\nY = ( 9, 9 )\n"));
    std::vector<double> v;
    EXPECT_EQ(bdl.LeeListaReales("X", c.n, v), 0) << c.lista;
    // Compares the first n values without fixing the length the reader returns.
    v.resize(static_cast<size_t>(c.n));
    EXPECT_EQ(v, c.esperado) << c.lista;
  }
}

TEST(RefgenLeerBDL, ListStartingWithRepeatEndsTheRunThroughTheLog) {
  const std::string log = prueba::ruta("Error.log");
  {
    // The message reaches the log through this object, which must be closed before the file is
    // read.
    refgen::Global2 global(log);
    const LeerBDL bdl(prueba::escribe("lista.txt", "$\nHORARIO = ( &D, 2 )\n"));
    std::vector<double> v;
    EXPECT_TERMINA(bdl.LeeListaReales("HORARIO", 2, v), 3, "El schedule HORARIO esta mal definido");
  }
  EXPECT_EQ(prueba::lee(log), "El schedule HORARIO esta mal definido\r\n");
}

TEST(RefgenLeerBDL, StringLists) {
  const LeerBDL bdl(prueba::escribe("l.txt", "$\nA = ( \"uno\", &D, \"dos tres\" )\nB = ( &D, \"x\" )\nC = (\"solo\")\n"));
  std::vector<std::string> v;
  EXPECT_EQ(bdl.LeeListaCadenas("A", v), 3);
  EXPECT_EQ(v, (std::vector<std::string>{"\"uno\"", "\"uno\"", "\"dos tres\""}));
  EXPECT_EQ(bdl.LeeListaCadenas("C", v), 1);
  // The three strings of the previous call are gone: the list is replaced, not extended.
  EXPECT_EQ(v, std::vector<std::string>{"\"solo\""});
  EXPECT_EQ(bdl.LeeListaCadenas("Z", v), -1);
  EXPECT_TERMINA(bdl.LeeListaCadenas("B", v), 3, "Uno de los Schedules esta mal definido");
}

TEST(RefgenLeerBDL, ObjectReaderQualifiesNameAndTypeAndAppendsDefaults) {
  // K appears under two types and two similar names, so a match on part of the name or on the type
  // alone would give the wrong number.
  const LeerBDL bdl(prueba::escribe("t.dat",
                                    "$ tablas\n"
                                    "\"NORTE-C3\" = ORIENTACION\n  K = 1\n  ..\n"
                                    "\"C3\" = ZONA\n  K = 2\n  ..\n"
                                    "\"SET-DEFAULT FOR ZONA\" = ZONA\n  QQ = 5\n  ..\n"));
  // The name may come without quotes, as here, or with them, as below.
  const LeerBDL z = LeerBDL::LeerBDLBloqueConDefectos(bdl, "ZONA", "C3");
  EXPECT_EQ(z.DameNombre(), "trozoBDL");
  int k = 0, d = 0;
  EXPECT_EQ(z.LeeEntero("K", k), 0);
  EXPECT_EQ(k, 2);
  // QQ is not in "C3" itself; it comes from the SET-DEFAULT object of the same type.
  EXPECT_EQ(z.LeeEntero("QQ", d), 0);
  EXPECT_EQ(d, 5);

  const LeerBDL o = LeerBDL::LeerBDLBloqueConDefectos(bdl, "ORIENTACION", "\"NORTE-C3\"");
  EXPECT_EQ(o.LeeEntero("K", k), 0);
  EXPECT_EQ(k, 1);
  EXPECT_EQ(o.LeeEntero("QQ", d), -1);  // no defaults of its own type

  const LeerBDL falta = LeerBDL::LeerBDLBloqueConDefectos(bdl, "ZONA", "D1");
  // An unknown name must not pick up the K of another zone.
  EXPECT_EQ(falta.LeeEntero("K", k), -1);

  // The defaults object counts as a ZONA, and the walk below visits it as well.
  EXPECT_EQ(bdl.CuentaObjetos("ZONA"), 2);
  // The walk uses its own reader, not const, because each step changes its position.
  LeerBDL recorrido(prueba::ruta("t.dat"));
  std::string nombre;
  ASSERT_TRUE(recorrido.LeeSiguienteObjeto("ZONA", nombre));
  EXPECT_EQ(nombre, "\"C3\"");
  ASSERT_TRUE(recorrido.LeeSiguienteObjeto("ZONA", nombre));
  EXPECT_EQ(nombre, "\"SET-DEFAULT FOR ZONA\"");
  EXPECT_FALSE(recorrido.LeeSiguienteObjeto("ZONA", nombre));
  recorrido.Rebobina();
  ASSERT_TRUE(recorrido.LeeSiguienteObjeto("ZONA", nombre));
  EXPECT_EQ(nombre, "\"C3\"");
}
