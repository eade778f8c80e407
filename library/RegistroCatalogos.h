#pragma once
// One process-wide catalogue per list kind and class: the static slots behind each
// catalogue class's DameLista.
#include <array>
#include <cstdint>

template <class T>
class RegistroCatalogos {
 public:
  static T*& Slot(std::uint8_t tipo) {
    static std::array<T*, 8> slots{};
    return slots[tipo & 7];
  }
  // Clears the slot when it holds that catalogue (a catalogue being destroyed).
  static void Olvida(const T* catalogo, std::uint8_t tipo) {
    if (tipo < 8 && Slot(tipo) == catalogo) Slot(tipo) = nullptr;
  }
};
