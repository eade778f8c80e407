// The calculation's result, made from its record.
#include "app/ResultadoCalculo.h"

ResultadoCalculo ResultadoCalculo::DeRegistro(const std::string& rutaSello, bool propio, bool vigente) {
  ResultadoCalculo r;
  if (propio && sellocalculo::Lee(rutaSello, r.registro_)) {
    r.estado_ = vigente ? Estado::Vigente : Estado::Guardado;
  } else {
    r.registro_ = sellocalculo::Registro();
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
  if (!Hay()) return;
  bool hallada = false;
  for (auto& [k, v] : registro_.anotaciones)
    if (k == clave) {
      v = valor;
      hallada = true;
    }
  if (!hallada) registro_.anotaciones.emplace_back(clave, valor);
  if (clave == "VEREDICTO") registro_.veredicto = registromotor::DesdeNombre(valor);
}
