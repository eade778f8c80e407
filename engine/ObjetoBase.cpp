/*
 * Compares a text with one name field per look-up; construction fills only the first, so the other
 * two stay empty until set elsewhere.
 */
#include "engine/ObjetoBase.h"

#include <utility>

namespace motor {

ObjetoBase::ObjetoBase(std::string nombre) : nombre(std::move(nombre)) {}

ObjetoBase::~ObjetoBase() = default;

ObjetoBase* ObjetoBase::BuscaPorNombre(std::string texto) { return texto == nombre ? this : nullptr; }
ObjetoBase* ObjetoBase::BuscaPorNombre2(std::string texto) { return texto == nombre2 ? this : nullptr; }
ObjetoBase* ObjetoBase::BuscaPorNombre3(std::string texto) { return texto == nombre3 ? this : nullptr; }

}  // namespace motor
