// The reverse-Polish calculator: results, the stack's limits and zero divisors.
#include <gtest/gtest.h>

#include "systems/panel/Polaco.h"

namespace {

// What one expression leaves behind, copied out so that it outlives its calculator.
struct Resultado {
  double valor;
  bool valida;
  std::vector<std::string> errores;
};

// Every expression gets a calculator of its own, so errors cannot pass from one case to the next.
// Validity and errors are read after the evaluation that sets them.
Resultado evalua(const std::vector<std::string>& tokens) {
  Polaco p;
  const double v = p.Evalua(static_cast<int>(tokens.size()), tokens);
  return {v, p.Valida(), p.Errores()};
}

const std::string kVacia = "error : stack empty \n";

}  // namespace

TEST(Polaco, Evaluates) {
  struct Caso {
    std::vector<std::string> tokens;
    double valor;
  };
  // The left operand is the one pushed first: 6 3 - is 6 - 3 = 3. In 2 3 4 * + the product 12 is
  // pushed back and added to 2, giving 14. A token counts by its leading number, so "12abc" is 12
  // and "abc" is 0.
  const Caso casos[] = {
      {{"6", "3", "-"}, 3},  {{"6", "3", "/"}, 2},        {{"6", "3", "*"}, 18},
      {{"1.5", "2", "+"}, 3.5}, {{"12abc"}, 12},          {{"abc"}, 0},
      {{"2", "3", "4", "*", "+"}, 14}, {{"7", "-5"}, -7},  // "-5" subtracts 7 from the missing value below
  };
  for (const Caso& c : casos) {
    const Resultado r = evalua(c.tokens);
    EXPECT_DOUBLE_EQ(r.valor, c.valor) << c.tokens.size();
  }
  EXPECT_TRUE(evalua({"6", "3", "-"}).valida);
  EXPECT_EQ(evalua({"7", "-5"}).errores, std::vector<std::string>{kVacia});  // the operator, not -5
}

TEST(Polaco, ZeroDivisorAndEmptyStackMakeTheResultInvalid) {
  const Resultado cero = evalua({"6", "0", "/"});
  EXPECT_FALSE(cero.valida);
  EXPECT_EQ(cero.errores, std::vector<std::string>{"zero divisor popped \n"});

  // The operator finds neither of its operands: two errors, and 0 + 0 = 0 as the value.
  const Resultado solo = evalua({"+"});
  EXPECT_DOUBLE_EQ(solo.valor, 0);
  EXPECT_FALSE(solo.valida);
  EXPECT_EQ(solo.errores, (std::vector<std::string>{kVacia, kVacia}));

  Polaco p;
  EXPECT_DOUBLE_EQ(p.Evalua(0, {}), 0);  // nothing to evaluate: the empty top
  EXPECT_EQ(p.Errores(), std::vector<std::string>{kVacia});
  EXPECT_EQ(p.Altura(), 1);
}

TEST(Polaco, TheHundredAndFirstPushEmptiesTheStack) {
  Polaco p;
  // Each push within capacity returns the value pushed.
  for (int i = 0; i < Polaco::kCapacidad; ++i) EXPECT_DOUBLE_EQ(p.Apila(i + 1), i + 1);
  EXPECT_TRUE(p.Valida());
  EXPECT_DOUBLE_EQ(p.Apila(101), 0);
  EXPECT_EQ(p.Altura(), 0);

  // The last of the 101 tokens overflows and clears the stack, so reading the result then finds it
  // empty: the full error comes first, the empty one second.
  const Resultado r = evalua(std::vector<std::string>(101, "1"));
  EXPECT_DOUBLE_EQ(r.valor, 0);
  EXPECT_EQ(r.errores, (std::vector<std::string>{" error : stack full \n ", kVacia}));
  EXPECT_FALSE(r.valida);
}
