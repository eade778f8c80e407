#pragma once
// A fault that stops the run: which element of the input and what was wrong with it.
#include <stdexcept>
#include <string>

namespace simulador {

class ErrorSimulacion : public std::runtime_error {
 public:
  ErrorSimulacion(std::string elemento, const std::string& falta)
      : std::runtime_error(elemento + ": " + falta), elemento_(std::move(elemento)) {}
  const std::string& Elemento() const { return elemento_; }

 private:
  std::string elemento_;
};

}  // namespace simulador
