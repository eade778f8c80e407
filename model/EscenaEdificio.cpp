/*
 * Hands model code the scene that PonEscena installed or, failing that, a shared object whose
 * empty methods draw nothing, so callers need no null test.
 */
#include "model/EscenaEdificio.h"

namespace {
EscenaEdificio*& instalada() {
  static EscenaEdificio* escena = nullptr;
  return escena;
}
}  // namespace

EscenaEdificio::~EscenaEdificio() = default;

void EscenaEdificio::AnadeElemento(const Coordenadas&, int, int, const std::string&,
                                   const std::string&, const std::string&, const std::string&,
                                   ObjetoBase*) {}
void EscenaEdificio::ActualizaElemento(const Coordenadas&, int, int, const std::string&,
                                       const std::string&, const std::string&,
                                       const std::string&) {}
void EscenaEdificio::AnadeVentana(const Coordenadas&, int, int, const std::string&,
                                  const std::string&, const std::string&, const std::string&) {}
void EscenaEdificio::EliminaElemento(int) {}
void EscenaEdificio::MarcaElemento(int) {}
void EscenaEdificio::MarcaEspacio(int, int) {}

EscenaEdificio* EscenaEdificio::DameInstancia() {
  // Built on the first call and kept until the program ends, whichever scene is in force.
  static EscenaEdificio nula;
  return instalada() ? instalada() : &nula;
}

// Only the pointer is stored, so a view has to pass null before its scene dies.
void EscenaEdificio::PonEscena(EscenaEdificio* escena) { instalada() = escena; }
