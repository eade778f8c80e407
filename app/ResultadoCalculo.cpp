// The calculation's result, made from its record.
#include "app/ResultadoCalculo.h"

ResultadoCalculo ResultadoCalculo::DeRegistro(const sellocalculo::Registro* registro, bool propio, bool vigente) {
  ResultadoCalculo r;
  if (propio && registro) {
    r.registro_ = *registro;
    r.estado_ = vigente ? Estado::Vigente : Estado::Guardado;
  } else {
    r.estado_ = vigente ? Estado::SinRegistro : Estado::Ninguno;
  }
  return r;
}

bool ResultadoCalculo::Calificado() const {
  const std::string c = Calificacion();
  return !c.empty() && c != sellocalculo::kNinguno;
}

void ResultadoCalculo::Caduca() {
  if (estado_ == Estado::Vigente) estado_ = Estado::Guardado;
  if (estado_ == Estado::SinRegistro) estado_ = Estado::Ninguno;
}

void ResultadoCalculo::Anota(const std::string& clave, const std::string& valor) {
  if (Hay()) registro_.Anota(clave, valor);
}
