#pragma once
// Whether the engine can hold a building in this machine's memory, judged from its
// input before the run, so a building too large is refused at once rather than after
// minutes of calculation.
#include <cstdint>
#include <string>

namespace memoriacalculo {

struct Estimacion {
  int espacios = 0;
  int elementos = 0;            // walls, roofs, floors, windows and doors
  std::uint64_t necesaria = 0;  // bytes the engine is expected to need at its peak
};

// Counts the spaces and elements of an engine input text.
Estimacion estima(const std::string& texto);
// The memory a new process can take now: what the system has available, within this
// process's address-space and data limits. 0 when unknown.
std::uint64_t disponible();
// The refusal for a building that needs more than disponible bytes; empty when it fits
// (or when disponible is unknown).
std::string aviso(const Estimacion& e, std::uint64_t disponible);

}  // namespace memoriacalculo
