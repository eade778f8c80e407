/*
 * Checks the geometry of contour segments, meaning when two lie on one line, when they overlap and
 * how they split into a common part and two rests, and then the data a segment carries: elements,
 * zones and thermal bridge. Divide fills segments supplied by the caller, and a piece that does
 * not exist is left discarded, so its state has to be looked at before its ends. Lengths are in
 * metres, with tolerances of millimetres.
 */
#include "engine/ElementContour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace motor;

namespace {

ElementContour segmento(float ax, float ay, float az, float bx, float by, float bz) {
  return ElementContour(Punto{ax, ay, az}, Punto{bx, by, bz});
}

// Compares x only, since the divided segments lie on the x axis. It also checks that the points
// and the end arrays, which hold the same ends twice, agree.
void esperaExtremos(const ElementContour& s, float a, float b, const std::string& que) {
  EXPECT_FALSE(s.EstaDescartado()) << que;
  EXPECT_NEAR(s.extremoA[0], a, 1e-6) << que;
  EXPECT_NEAR(s.extremoB[0], b, 1e-6) << que;
  EXPECT_FLOAT_EQ(s.puntoA.x, s.extremoA[0]) << que;
  EXPECT_FLOAT_EQ(s.puntoB.x, s.extremoB[0]) << que;
}

}  // namespace

TEST(ElementContour, DividesCollinearSegmentsAlongTheFirst) {
  // a0 to b0 is the first segment and a1 to b1 the second; c0 to c1 is the expected common part,
  // r10 to r11 the rest before it and r20 to r21 the rest after it.
  struct Caso {
    const char* nombre;
    float a0, b0, a1, b1;
    bool solapa, divide;
    bool resto1, resto2;  // not discarded
    float c0, c1, r10, r11, r20, r21;
  };
  // For 0-2 against 1-3 the common part is 1-2, the first rest 0-1 and the second 2-3, which comes
  // from the other segment. With a shared start the first rest would be 0-0, so it is discarded
  // and its numbers are not compared. In the last row the segments share 3 mm, too little to count
  // as overlap.
  const Caso casos[] = {
      {"partial overlap", 0, 2, 1, 3, true, true, true, true, 1, 2, 0, 1, 2, 3},
      {"shared start", 0, 2, 0, 1, true, true, false, true, 0, 1, 0, 0, 1, 2},
      {"contained", 0, 3, 1, 2, true, true, true, true, 1, 2, 0, 1, 2, 3},
      {"gap of 2 mm", 0, 1, 1.002f, 2, false, false, false, false, 0, 0, 0, 0, 0, 0},
      {"touching ends", 0, 1, 1, 2, false, false, false, false, 0, 0, 0, 0, 0, 0},
      {"common part under the tolerance", 0, 1, 0.997f, 2, false, false, false, false, 0, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    const ElementContour s = segmento(c.a0, 0, 0, c.b0, 0, 0), o = segmento(c.a1, 0, 0, c.b1, 0, 0);
    // Holds for every row, gaps included: being collinear says nothing about touching.
    EXPECT_TRUE(s.Colineales(o)) << c.nombre;
    EXPECT_EQ(s.Solapa(o), c.solapa) << c.nombre;
    ElementContour r1, r2, comun;
    EXPECT_EQ(s.Divide(o, &r1, &r2, &comun), c.divide) << c.nombre;
    if (!c.divide) {
      EXPECT_TRUE(comun.EstaDescartado()) << c.nombre;
      continue;
    }
    esperaExtremos(comun, c.c0, c.c1, std::string(c.nombre) + " common");
    if (c.resto1) esperaExtremos(r1, c.r10, c.r11, std::string(c.nombre) + " rest1");
    else EXPECT_TRUE(r1.EstaDescartado()) << c.nombre;
    if (c.resto2) esperaExtremos(r2, c.r20, c.r21, std::string(c.nombre) + " rest2");
    else EXPECT_TRUE(r2.EstaDescartado()) << c.nombre;
  }
}

// The second segment runs the other way and ends 0.5 mm off, yet counts as equal. Divide then
// returns true with all three pieces discarded, so a true result alone does not promise a common
// part.
TEST(ElementContour, EqualSegmentsOverlapWithNoPieces) {
  const ElementContour s = segmento(0, 0, 0, 2, 0, 0), o = segmento(2, 0, 0, 0.0005f, 0, 0);
  EXPECT_TRUE(s.MismosExtremos(o));
  EXPECT_TRUE(s.Solapa(o));
  ElementContour r1, r2, comun;
  EXPECT_TRUE(s.Divide(o, &r1, &r2, &comun));
  EXPECT_TRUE(r1.EstaDescartado());
  EXPECT_TRUE(r2.EstaDescartado());
  EXPECT_TRUE(comun.EstaDescartado());
  // A point matches only strictly within 1 mm.
  EXPECT_FALSE(s.MismosExtremos(segmento(0, 0, 0, 2.0015f, 0, 0)));
}

TEST(ElementContour, OnlySegmentsOnOneLineAreCollinear) {
  const ElementContour s = segmento(0, 0, 0, 2, 0, 0);
  EXPECT_FALSE(s.Colineales(segmento(0, 1, 0, 2, 1, 0)));  // parallel, 1 m apart
  EXPECT_FALSE(s.Solapa(segmento(0, 1, 0, 2, 1, 0)));
  EXPECT_FALSE(s.Colineales(segmento(1, 0, 0, 1, 2, 0)));  // perpendicular
  EXPECT_TRUE(s.Colineales(segmento(3, 0, 0, 5, 0, 0)));   // same line, apart
  // Along z the first covers 0 to 3 and the second runs from 2 down to 1; the direction of a
  // segment does not affect overlap.
  EXPECT_TRUE(segmento(0, 0, 0, 0, 0, 3).Solapa(segmento(0, 0, 2, 0, 0, 1)));  // vertical, reversed
}

TEST(ElementContour, ListsLengthAndBridge) {
  ElementContour s = segmento(0, 0, 0, 3, 4, 0);
  float l = 0.0f, d[3] = {9, 9, 9};
  s.Longitud(&l);
  EXPECT_FLOAT_EQ(l, 5.0f);
  // The direction is a unit vector from the second end to the first: (0 - 3) / 5 = -0.6 and (0 -
  // 4) / 5 = -0.8.
  s.Direccion(d);
  EXPECT_FLOAT_EQ(d[0], -0.6f);
  EXPECT_FLOAT_EQ(d[1], -0.8f);
  float e[3] = {9, 9, 9};
  ElementContour().Direccion(e);  // zero length: nothing written
  EXPECT_FLOAT_EQ(e[0], 9.0f);
  EXPECT_TRUE(ElementContour().EstaDescartado());
  EXPECT_FALSE(s.EstaDescartado());

  for (int i : {4, 7, 9}) s.AnadeElemento(i);
  EXPECT_EQ(s.NumeroElementos(), 3);
  EXPECT_EQ(s.DameElemento(2), 9);
  // An index past the end gives -1 rather than an element.
  EXPECT_EQ(s.DameElemento(5), -1);
  const int puente[] = {7, 9};
  s.PonElementosPuente(2, puente);
  s.PonElementosPuente(1, puente + 1);  // replaced as a whole
  EXPECT_EQ(s.NumeroElementosPuente(), 1);
  EXPECT_EQ(s.DameElementoPuente(0), 9);
  EXPECT_EQ(s.DameElementoPuente(1), -1);

  const int iguales[] = {2, 2, 2}, distintas[] = {2, 3};
  // The first argument is the number of zones. Only two equal zones count as the same zone on both
  // sides; three equal ones do not.
  s.PonZonas(2, iguales);
  EXPECT_TRUE(s.SeparaMismaZona());
  s.PonZonas(3, iguales);
  EXPECT_FALSE(s.SeparaMismaZona());
  s.PonZonas(2, distintas);
  EXPECT_FALSE(s.SeparaMismaZona());

  EXPECT_EQ(s.tipoPuente, -1);
  EXPECT_EQ(s.nombrePuente, "default");
  // The bridge's linear transmittance is kept as given, not cut to a whole number.
  s.PonPuenteTermico(3, 0.35f, 0.7f, "\"PILAR\"");
  EXPECT_EQ(s.tipoPuente, 3);
  EXPECT_FLOAT_EQ(s.valorPuente, 0.35f);
  EXPECT_FLOAT_EQ(s.factorPuente, 0.7f);
  EXPECT_FALSE(s.EstaMarcado());
  s.Marca();
  EXPECT_TRUE(s.EstaMarcado());
}
