/*
 * Pairs each kind code with a lambda that builds a heap object from a name and passes its
 * ownership on through a unique_ptr.
 */
#include "schedules/FabricaCondiciones.h"

#include <memory>

#include "core/FabricaHijos.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/DescripcionCondicion.h"

void FabricaCondiciones::Registra() {
  FabricaHijos::registra(CondicionOperacion::kTipo,
                         [](const std::string& nombre) { return std::make_unique<CondicionOperacion>(nombre); });
  FabricaHijos::registra(DescripcionCondicion::kTipo,
                         [](const std::string& nombre) { return std::make_unique<DescripcionCondicion>(nombre); });
}
