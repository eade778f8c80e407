#pragma once
// One day block of the peak-load files (19 rows × 24 hours of little-endian four-byte
// reals), read at a checked offset, and the peak table of one of its hours.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

#include "results/ResEspacio.h"

namespace bloquecargas {

// Byte offset of a zone's first block: the zone number × blocks per zone × 1824, taken
// in floating point and truncated.
std::int64_t InicioZona(float indiceZona, float diasPorZona);
// The block at the offset; false (the record untouched) when there is no file, the seek
// fails or the file ends before a whole block.
bool Lee(std::istream* fichero, std::int64_t desplazamiento, ResEspacio::RegistroDia& registro);
// Day block `bloque` (0..167) of a zone; false as Lee, and for a zone or block outside the file's range.
bool LeeDia(std::istream* fichero, float indiceZona, int bloque, ResEspacio::RegistroDia& registro);
// Block `bloque` of every member, from its run's peak-load file (constant temperature when tc), handed to
// suma in member order; false when some member's block could not be read (that member is left out).
bool SumaMiembros(const std::vector<ResEspacio*>& espacios, bool tc, int bloque,
                  const std::function<void(const ResEspacio&, const ResEspacio::RegistroDia&)>& suma);
// The ten rows of the peak table at hour h of the summed rows: room, ventilation, coil,
// walls, roofs, floors, window conduction, window sun, internal loads, ventilation.
void TablaDeLaHora(ResEspacio::TablaPunta& tabla, const ResEspacio::RegistroDia& registro, int h);

}  // namespace bloquecargas
