#pragma once
// Registers the equipment and correction-factor classes with the containers' kind
// factory. The catalogues call it when they are created; repeating it is harmless.
class FabricaEquipos {
 public:
  static void Registra();
};
