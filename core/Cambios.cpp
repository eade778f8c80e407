/*
 * Keeps the program's single set of change flags and carries it to and from the project's BDL
 * text. Callers set flags by name through PonIndicador, which also marks unsaved edits and then
 * runs the registered notice. EscribeBDL condenses each pair of flags into SI or NO, and LeeBDL
 * turns those words back into flags.
 */
#include "core/Cambios.h"

#include <ostream>

namespace {

Cambios*& instancia() {
  static Cambios* c = nullptr;
  return c;
}

}  // namespace

Cambios* Cambios::DameInstancia() {
  if (!instancia()) instancia() = new Cambios();
  return instancia();
}

void Cambios::Libera() {
  delete instancia();
  instancia() = nullptr;
}

Cambios::Cambios() : ObjetoBase("Cambios") {}

Cambios::~Cambios() {
  // Deleting the shared object directly also empties the pointer, so the next DameInstancia
  // creates a new object instead of returning a dangling address.
  if (instancia() == this) instancia() = nullptr;
}

void Cambios::Inicializa() { cambios_ = calculado_ = cambiosBrimsel_ = calculadoBrimsel_ = sinGuardar_ = false; }

void Cambios::PonIndicador(const std::string& nombreIndicador, bool valor) {
  if (nombreIndicador == "Cambios") {
    cambios_ = valor;
    if (valor) calculado_ = false;
    if (valor) sinGuardar_ = true;
  } else if (nombreIndicador == "Calculado") {
    calculado_ = valor;
  } else if (nombreIndicador == "Cambios Brimsel") {
    cambiosBrimsel_ = valor;
    if (valor) sinGuardar_ = true;
  } else if (nombreIndicador == "Calculado Brimsel") {
    calculadoBrimsel_ = valor;
  }
  // Runs after the flags are stored, so a notice that queries them sees the new state. It fires on
  // each set to true, even when the flag already was.
  if (valor && (nombreIndicador == "Cambios" || nombreIndicador == "Cambios Brimsel") && avisoCambio_) avisoCambio_();
}

bool Cambios::DameIndicador(const std::string& nombreIndicador) const {
  if (nombreIndicador == "Cambios") return cambios_;
  if (nombreIndicador == "Calculado") return calculado_;
  if (nombreIndicador == "Cambios Brimsel") return cambiosBrimsel_;
  if (nombreIndicador == "Calculado Brimsel") return calculadoBrimsel_;
  return false;
}

void Cambios::LeeBDL(LeerBDL& lector) {
  // One text for both lines: the second keeps the first's value when it is absent.
  std::string valor;
  int estado = 0;
  sinGuardar_ = false;
  LeeCadena(&lector, "CAMBIO ", valor, estado);
  if (valor == "SI") {
    cambios_ = true;
  } else {
    cambios_ = false;
    calculado_ = true;
  }
  LeeCadena(&lector, "CAMBIO-BRIMSEL", valor, estado);
  if (valor == "SI") {
    cambiosBrimsel_ = true;
  } else {
    cambiosBrimsel_ = false;
    calculadoBrimsel_ = true;
  }
}

void Cambios::EscribeBDL(std::ostream& salida) {
  salida << "$\n";
  // NO needs both no changes and a calculation: a new object, unchanged but not calculated, writes
  // SI.
  salida << "CAMBIO = " << (!cambios_ && calculado_ ? "NO" : "SI") << '\n';
  salida << "CAMBIO-BRIMSEL = " << (!cambiosBrimsel_ && calculadoBrimsel_ ? "NO" : "SI") << '\n';
}
