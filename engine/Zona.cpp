#include "engine/Zona.h"

#include <utility>

namespace motor {

Zona::Zona(std::string n, int c) : nombre(std::move(n)), codigo(c), indice(-c - 1) {}

void Zona::DameTemperaturasAire(int n, float* valores) const {
  for (int i = 0; i < n; ++i)
    valores[i] = i < static_cast<int>(temperaturaAire.size()) ? temperaturaAire[i] : 0.0f;
}

}  // namespace motor
