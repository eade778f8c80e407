#pragma once
// The reverse-Polish calculator of the panels' computed fields: a fixed stack of 100
// reals. A full or empty stack and a zero divisor empty nothing the caller can see but
// make the evaluation invalid, so that the field shows no number rather than a wrong one.
#include <string>
#include <vector>

class Polaco {
 public:
  static constexpr int kCapacidad = 100;

  Polaco() = default;
  ~Polaco() = default;

  // Pushes and returns the value; on a full stack empties it and returns 0.
  double Apila(double valor);
  // Pops and returns the top; on an empty stack empties it and returns 0.
  double Desapila();
  void Vacia() { altura_ = 0; }
  // Evaluates the first 'cuenta' tokens ("*", "+", "-", "/" by their first character,
  // anything else a real) and returns the top of the stack.
  double Evalua(int cuenta, const std::vector<std::string>& tokens);

  int Altura() const { return altura_; }
  // False after a full or empty stack or a zero divisor since construction.
  bool Valida() const { return errores_.empty(); }
  // The calculator's messages, in order (also written to standard error).
  const std::vector<std::string>& Errores() const { return errores_; }

 private:
  void Anota(const char* mensaje);

  int altura_ = 0;
  double valores_[kCapacidad] = {};
  std::vector<std::string> errores_;
};
