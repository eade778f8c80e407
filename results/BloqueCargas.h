#pragma once
// One day block of the peak-load files (19 rows × 24 hours of little-endian four-byte
// reals), read at a checked offset, and the peak table of one of its hours.
#include <cstdint>
#include <iosfwd>

#include "results/ResEspacio.h"

namespace bloquecargas {

// Byte offset of a zone's first block: the zone number × blocks per zone × 1824, taken
// in floating point and truncated.
std::int64_t InicioZona(float indiceZona, float diasPorZona);
// The block at the offset; false (the record untouched) when there is no file, the seek
// fails or the file ends before a whole block.
bool Lee(std::istream* fichero, std::int64_t desplazamiento, ResEspacio::RegistroDia& registro);
// The ten rows of the peak table at hour h of the summed rows: room, ventilation, coil,
// walls, roofs, floors, window conduction, window sun, internal loads, ventilation.
void TablaDeLaHora(ResEspacio::TablaPunta& tabla, const ResEspacio::RegistroDia& registro, int h);

}  // namespace bloquecargas
