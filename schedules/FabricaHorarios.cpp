/*
 * Stores one creator per schedule class under that class's kTipo. Each lambda takes the new
 * schedule's name and returns a unique_ptr, and none captures anything, so they stay valid after
 * Registra returns.
 */
#include "schedules/FabricaHorarios.h"

#include <memory>

#include "core/FabricaHijos.h"
#include "schedules/HorarioAnual.h"
#include "schedules/HorarioDiario.h"
#include "schedules/HorarioSemanal.h"

void FabricaHorarios::Registra() {
  FabricaHijos::registra(HorarioAnual::kTipo,
                         [](const std::string& nombre) { return std::make_unique<HorarioAnual>(nombre); });
  FabricaHijos::registra(HorarioSemanal::kTipo,
                         [](const std::string& nombre) { return std::make_unique<HorarioSemanal>(nombre); });
  FabricaHijos::registra(HorarioDiario::kTipo,
                         [](const std::string& nombre) { return std::make_unique<HorarioDiario>(nombre); });
}
