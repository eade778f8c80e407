#pragma once
// The sun positions the window's solar view leaves in the temporary folder
// ("Posicion.dat"): a header of two reals and the number of positions, then one position
// (x, y, z) per entry, any white space between the numbers. The count is a hint: reading
// ends with the positions the file really holds. No VTK here.
#include <array>
#include <iosfwd>
#include <optional>
#include <vector>

namespace sol {

// Slots of the sun-position markers: the 24 hours of the three days of the file.
constexpr int kHuecosTrayectoria = 72;

// A position counts as above the horizon when its height exceeds this.
constexpr float kHorizonte = -0.1f;

using Posicion = std::array<float, 3>;

struct PosicionesSolares {
  int anunciadas = 0;               // the header's count (0 when it has none)
  std::vector<Posicion> posiciones;  // in file order, at most the announced count
};

// False when the header cannot be read. A position that is not three finite numbers
// ends the reading with a line on `avisos` naming the entry and what was expected.
bool LeePosicionesSolares(std::istream& entrada, PosicionesSolares& resultado, std::ostream& avisos);

bool SobreHorizonte(const Posicion& p);

// The 72 slots of the markers: slot k holds position k when it was read and is above
// the horizon; positions past the table are not used.
std::array<std::optional<Posicion>, kHuecosTrayectoria> HuecosTrayectoria(const PosicionesSolares& leidas);

// The way the sunlight travels for a position, and the marker's centre 0.7 W from the
// origin towards the sun for a work plane of width W.
Posicion DireccionRayo(const Posicion& p);
Posicion CentroMarcador(const Posicion& p, float anchura);

}  // namespace sol
