/*
 * Checks union, intersection and difference of flat areas whose contours lie on an integer grid,
 * and the cutting of areas with holes into pieces without. Each operation takes two areas by
 * pointer and hands back a new one, or null when nothing is left or a coordinate is out of range;
 * the optional flag and the recorded message tell those two cases apart. Outer contours have
 * positive area and holes negative. The grid scale is shared by the whole process, so the test
 * that changes it restores it at the end.
 */
#include <gtest/gtest.h>

#include "model/AreaBooleana.h"
#include "model/EscalaBooleana.h"
#include "platform/Mensajes.h"

namespace {

using Contorno = AreaBooleana::Contorno;

// Runs counter-clockwise when x0 < x1 and y0 < y1, and does not repeat the first point at the end.
Contorno rectangulo(int x0, int y0, int x1, int y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

}  // namespace

TEST(AreaBooleana, OperationsOnOverlappingSquares) {
  mensajes::SumideroGrabador grabador;
  const AreaBooleana a(rectangulo(0, 0, 40, 40));
  const AreaBooleana b(rectangulo(20, 20, 60, 60));
  // Each square covers 40 x 40 = 1600 and they share 20 x 20 = 400. The union is therefore 1600 +
  // 1600 - 400 = 2800, and either difference is 1600 - 400 = 1200.
  struct Caso {
    std::unique_ptr<AreaBooleana> r;
    double area;
  } casos[] = {
      {AreaBooleana::Interseccion(&a, &b), 400},
      {AreaBooleana::Union(&a, &b), 2800},
      {AreaBooleana::Diferencia(&a, &b), 1200},
      {AreaBooleana::Diferencia(&b, &a), 1200},
  };
  for (const auto& c : casos) {
    ASSERT_NE(c.r, nullptr);
    ASSERT_EQ(c.r->DameNumeroPiezas(), 1);
    EXPECT_DOUBLE_EQ(c.r->DameAreaRejilla(), c.area);
    // The outer boundary comes first and runs counter-clockwise.
    EXPECT_GT(AreaBooleana::AreaContorno(c.r->DamePiezas()[0].contornos[0]), 0);
  }
  EXPECT_TRUE(grabador.mensajes.empty());
}

TEST(AreaBooleana, HolesAndSeveralPieces) {
  const AreaBooleana grande(rectangulo(0, 0, 100, 100));
  const AreaBooleana centro(rectangulo(40, 40, 60, 60));
  auto anillo = AreaBooleana::Diferencia(&grande, &centro);
  ASSERT_NE(anillo, nullptr);
  ASSERT_EQ(anillo->DameNumeroPiezas(), 1);
  const auto& pieza = anillo->DamePiezas()[0];
  ASSERT_EQ(pieza.contornos.size(), 2u);
  EXPECT_DOUBLE_EQ(AreaBooleana::AreaContorno(pieza.contornos[0]), 10000);
  EXPECT_DOUBLE_EQ(AreaBooleana::AreaContorno(pieza.contornos[1]), -400);  // the hole runs clockwise
  // The signed contour areas add up to the net area: 10000 - 400 = 9600.
  EXPECT_DOUBLE_EQ(anillo->DameAreaRejilla(), 9600);

  // A band across the middle cuts the square into two pieces.
  const AreaBooleana banda(rectangulo(-10, 40, 110, 60));
  // The band sticks out on both sides, from -10 to 110, so the cut goes right through and leaves
  // two strips of 100 x 40.
  auto partes = AreaBooleana::Diferencia(&grande, &banda);
  ASSERT_NE(partes, nullptr);
  EXPECT_EQ(partes->DameNumeroPiezas(), 2);
  EXPECT_DOUBLE_EQ(partes->DameAreaRejilla(), 8000);
  for (const auto& p : partes->DamePiezas()) EXPECT_GT(AreaBooleana::AreaContorno(p.contornos[0]), 0);

  // An area with a hole can itself be an operand.
  auto resto = AreaBooleana::Interseccion(anillo.get(), &banda);
  ASSERT_NE(resto, nullptr);
  // Inside the square the band covers 100 x 20 = 2000, and the whole 20 x 20 hole falls within it.
  EXPECT_DOUBLE_EQ(resto->DameAreaRejilla(), 2000 - 400);
}

TEST(AreaBooleana, EmptyOperands) {
  const AreaBooleana a(rectangulo(0, 0, 10, 10));
  const AreaBooleana vacia;
  const AreaBooleana lejos(rectangulo(100, 100, 110, 110));
  // A null operand and an empty one count the same. An empty result comes back as null, not as an
  // empty area, so callers test the pointer before using it.
  EXPECT_EQ(AreaBooleana::Interseccion(&a, nullptr), nullptr);
  EXPECT_EQ(AreaBooleana::Interseccion(&vacia, &a), nullptr);
  EXPECT_EQ(AreaBooleana::Interseccion(&a, &lejos), nullptr);
  EXPECT_EQ(AreaBooleana::Diferencia(nullptr, &a), nullptr);
  EXPECT_EQ(AreaBooleana::Diferencia(&a, &a), nullptr);
  // Taking nothing away gives the first area back as a new object.
  auto copia = AreaBooleana::Diferencia(&a, &vacia);
  ASSERT_NE(copia, nullptr);
  EXPECT_DOUBLE_EQ(copia->DameAreaRejilla(), 100);
  auto sola = AreaBooleana::Union(nullptr, &a);
  ASSERT_NE(sola, nullptr);
  EXPECT_DOUBLE_EQ(sola->DameAreaRejilla(), 100);
  EXPECT_EQ(AreaBooleana::Union(nullptr, &vacia), nullptr);
  // Fewer than three points make no piece.
  EXPECT_TRUE(AreaBooleana(Contorno{{0, 0}, {5, 5}}).EstaVacia());
  AreaBooleana corta;
  // The limit of three points also holds for pieces added later, not just in the constructor.
  corta.AnadePieza({{Contorno{{0, 0}, {5, 5}}}});
  EXPECT_TRUE(corta.EstaVacia());
}

TEST(AreaBooleana, RangeLimitsAreInclusive) {
  mensajes::SumideroGrabador grabador;
  const AreaBooleana borde(rectangulo(AreaBooleana::kMinimo, AreaBooleana::kMinimo, AreaBooleana::kMaximo,
                                      AreaBooleana::kMaximo));
  const AreaBooleana dentro(rectangulo(0, 0, 10, 10));
  auto r = AreaBooleana::Interseccion(&borde, &dentro);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(grabador.mensajes.empty());

  // One step past either limit is refused, whether the offending area is the first operand or the
  // second.
  for (const auto& fuera : {rectangulo(0, 0, AreaBooleana::kMaximo + 1, 10),
                            rectangulo(AreaBooleana::kMinimo - 1, 0, 10, 10)}) {
    // Emptied in each round, so that the two messages counted below belong to this rectangle.
    grabador.limpia();
    const AreaBooleana grande(fuera);
    EXPECT_EQ(AreaBooleana::Diferencia(&dentro, &grande), nullptr);
    EXPECT_EQ(AreaBooleana::Union(&grande, &dentro), nullptr);
    ASSERT_EQ(grabador.mensajes.size(), 2u);  // once per refused operation
    EXPECT_EQ(grabador.mensajes[0].texto, "Las coordenadas suministradas son demasiado grandes");
    EXPECT_EQ(grabador.mensajes[0].titulo, "Error");
    EXPECT_EQ(grabador.mensajes[0].icono, mensajes::Icono::Error);
  }
}

TEST(AreaBooleana, GridConversionAtTheProjectScale) {
  EscalaBooleana::Restablece();
  EXPECT_EQ(EscalaBooleana::Dame(), 10000.0f);
  // Conversion cuts toward zero instead of rounding: -0.5 becomes 0 and -19999.9 becomes -19999.
  EXPECT_EQ(AreaBooleana::ARejilla(-0.00005f), 0);
  EXPECT_EQ(AreaBooleana::ARejilla(-1.99999f), -19999);
  EXPECT_EQ(AreaBooleana::ARejilla(3.0f), 30000);
  EXPECT_DOUBLE_EQ(AreaBooleana::AMetros(12500), 1.25);
  // Far coordinates saturate instead of wrapping, so the range check refuses them.
  EXPECT_EQ(AreaBooleana::ARejilla(1e9f), 2147483647);
  // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value cannot
  // be written as one negated int literal.
  EXPECT_EQ(AreaBooleana::ARejilla(-1e9f), -2147483647 - 1);
  EscalaBooleana::Pon(1000.0f);
  EXPECT_EQ(AreaBooleana::ARejilla(3.0f), 3000);
  // Both directions use the current scale: 12500 / 1000 = 12.5, where the scale of 10000 gave
  // 1.25.
  EXPECT_DOUBLE_EQ(AreaBooleana::AMetros(12500), 12.5);
  EscalaBooleana::Pon(0.0f);  // refused: the scale stays
  EXPECT_EQ(EscalaBooleana::Dame(), 1000.0f);
  EscalaBooleana::Restablece();
}

TEST(AreaBooleana, RefusalIsToldApartFromAnEmptyResult) {
  mensajes::SumideroGrabador grabador;
  const AreaBooleana a(rectangulo(0, 0, 10, 10));
  const AreaBooleana lejos(rectangulo(20, 20, 30, 30));
  const AreaBooleana fuera(rectangulo(0, 0, AreaBooleana::kMaximo + 1, 10));
  // Starts as true, so the first check proves that an operation which is not refused writes false.
  bool rechazada = true;
  EXPECT_EQ(AreaBooleana::Interseccion(&a, &lejos, &rechazada), nullptr);
  EXPECT_FALSE(rechazada);
  EXPECT_EQ(AreaBooleana::Diferencia(&a, &fuera, &rechazada), nullptr);
  EXPECT_TRUE(rechazada);
  // The range check wins over the null operand: this is reported as a refusal, not as an empty
  // intersection.
  EXPECT_EQ(AreaBooleana::Interseccion(nullptr, &fuera, &rechazada), nullptr);
  EXPECT_TRUE(rechazada);
  EXPECT_EQ(grabador.mensajes.size(), 2u);
}

TEST(AreaBooleana, PiecesWithHolesAreCutIntoPiecesWithout) {
  // A frame with two windows, one of them holding an island, beside a plain square.
  const AreaBooleana marco(rectangulo(0, 0, 100, 60));
  AreaBooleana huecos;
  huecos.AnadePieza({{rectangulo(10, 10, 30, 50)}});
  huecos.AnadePieza({{rectangulo(60, 20, 90, 40)}});
  auto conHuecos = AreaBooleana::Diferencia(&marco, &huecos);
  const AreaBooleana isla(rectangulo(15, 15, 25, 45));
  const AreaBooleana cuadrado(rectangulo(200, 0, 210, 10));
  // The island lies inside the first window without touching its edge, so it becomes a piece of
  // its own within a hole.
  auto todo = AreaBooleana::Union(conHuecos.get(), &isla);
  todo = AreaBooleana::Union(todo.get(), &cuadrado);
  ASSERT_NE(todo, nullptr);
  // Frame less the two windows, plus island and square: 6000 - 800 - 600 + 300 + 100 = 5000.
  const double area = 100.0 * 60 - 20 * 40 - 30 * 20 + 10 * 30 + 10 * 10;
  ASSERT_DOUBLE_EQ(todo->DameAreaRejilla(), area);

  auto separada = todo->SeparaHuecos();
  double suma = 0.0;
  for (const auto& pieza : separada->DamePiezas()) {
    ASSERT_EQ(pieza.contornos.size(), 1u);
    EXPECT_GT(AreaBooleana::AreaContorno(pieza.contornos[0]), 0);
    suma += AreaBooleana::AreaContorno(pieza.contornos[0]);
  }
  EXPECT_DOUBLE_EQ(suma, area);
  // No piece overlaps another, and together they leave nothing of the area out.
  std::unique_ptr<AreaBooleana> union_;
  for (const auto& pieza : separada->DamePiezas()) {
    const AreaBooleana una(pieza.contornos[0]);
    // Each piece is compared with the union of those before it. On the first round that union is
    // still null, and Union then simply returns the piece.
    if (union_) EXPECT_EQ(AreaBooleana::Interseccion(union_.get(), &una), nullptr);
    union_ = AreaBooleana::Union(union_.get(), &una);
  }
  // Nothing of the original is left uncovered. With no overlaps and equal sums, this also rules
  // out pieces that reach beyond it.
  EXPECT_EQ(AreaBooleana::Diferencia(todo.get(), union_.get()), nullptr);
}
