#pragma once
// Teaches the containers' factory the three schedule kinds (33 annual, 34 weekly,
// 35 daily). The schedule lists call it before they create a schedule, so a list
// works whatever the start-up order was.

class FabricaHorarios {
 public:
  static void Registra();
};
