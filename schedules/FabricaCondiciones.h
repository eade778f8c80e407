#pragma once
// Teaches the containers' factory the operating condition (kind 36) and the
// internal-gain description (kind 38). The lists call it before they create one.

class FabricaCondiciones {
 public:
  static void Registra();
};
