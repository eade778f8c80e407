// The description reader: paragraphs, titles, rows and cells of small texts written by
// hand, and bounded answers for indices past the counts and for tags left open.
#include <gtest/gtest.h>

#include "special/LectorHTML.h"

namespace {

struct Celda {
  bool negrita;
  std::string texto;
};

Celda celda(const LectorHTML& l, const std::string& fila, int c) {
  Celda r{true, "sin tocar"};
  l.DameCelda(fila, c, r.negrita, r.texto);
  return r;
}

TEST(LectorHTML, ParagraphsTitlesRowsAndCells) {
  const std::string uno = "<p>datos de la hoja<table><tr><td>altura</td> <td>2,50 m²</td></tr></table></p>";
  const std::string dos = "<p>régimen<table border=3><tr><td><b>parte opaca</b></td></tr><tr><td></td></tr></table></p>";
  const LectorHTML l(uno + dos);
  EXPECT_EQ(l.NumeroParrafos(), 2);
  EXPECT_EQ(l.DameParrafo(0), uno);
  EXPECT_EQ(l.DameParrafo(1), dos);
  EXPECT_EQ(l.DameTitulo(0), "datos de la hoja");
  EXPECT_EQ(l.DameTitulo(1), "régimen");

  const std::string p0 = l.DameParrafo(0);
  ASSERT_EQ(l.NumeroFilas(p0), 1);
  const std::string f = l.DameFila(p0, 0);
  EXPECT_EQ(f, "<td>altura</td> <td>2,50 m²</td>");
  ASSERT_EQ(l.NumeroCeldas(f), 2);
  const Celda a = celda(l, f, 0), b = celda(l, f, 1);
  EXPECT_FALSE(a.negrita);
  EXPECT_EQ(a.texto, "altura");
  EXPECT_FALSE(b.negrita);
  EXPECT_EQ(b.texto, "2,50 m²");

  const std::string p1 = l.DameParrafo(1);
  ASSERT_EQ(l.NumeroFilas(p1), 2);
  const Celda c = celda(l, l.DameFila(p1, 0), 0);
  EXPECT_TRUE(c.negrita);
  EXPECT_EQ(c.texto, "parte opaca");
  const std::string vacia = l.DameFila(p1, 1);
  EXPECT_EQ(l.NumeroCeldas(vacia), 1);
  const Celda d = celda(l, vacia, 0);
  EXPECT_FALSE(d.negrita);
  EXPECT_EQ(d.texto, "");

  // Nothing is kept between calls.
  EXPECT_EQ(l.DameTitulo(1), "régimen");
  EXPECT_EQ(l.DameParrafo(0), uno);
}

TEST(LectorHTML, TextsWithoutWhatIsAskedFor) {
  struct Caso {
    const char* texto;
    int parrafos;
    const char* titulo0;
    int filas0;
  };
  const Caso casos[] = {
      {"<p>solo un titulo</p>", 1, "", 0},                                         // no table: empty title
      {"<P>MAYUSCULAS<TABLE><TR><TD>X</TD></TR></TABLE></P>", 0, "", 0},           // upper case is not read
      {"", 0, "", 0},
      {"<p>abierto<table><tr><td>sin cerrar", 1, "", 0},                           // no "</p>"
      {"<p>t<table><tr><td>a</td></tr><tr><td>b</p>", 1, "t", 2},                  // last row left open
  };
  for (const Caso& c : casos) {
    const LectorHTML l(c.texto);
    EXPECT_EQ(l.NumeroParrafos(), c.parrafos) << c.texto;
    EXPECT_EQ(l.DameTitulo(0), c.titulo0) << c.texto;
    EXPECT_EQ(l.NumeroFilas(l.DameParrafo(0)), c.filas0) << c.texto;
  }
  // Indices at or past their counts, negative ones and open tags give empty texts.
  const LectorHTML l("<p>t<table><tr><td>a</td><td>b</tr></table></p>");
  const std::string p = l.DameParrafo(0);
  EXPECT_EQ(l.DameParrafo(1), "");
  EXPECT_EQ(l.DameParrafo(-1), "");
  EXPECT_EQ(l.DameTitulo(5), "");
  EXPECT_EQ(l.DameFila(p, 1), "");
  const std::string f = l.DameFila(p, 0);
  EXPECT_EQ(l.NumeroCeldas(f), 2);
  EXPECT_EQ(celda(l, f, 1).texto, "");
  EXPECT_EQ(celda(l, f, 7).texto, "");
  EXPECT_EQ(celda(l, "<td><b>sin cierre</td>", 0).texto, "sin cierre");
}

}  // namespace
