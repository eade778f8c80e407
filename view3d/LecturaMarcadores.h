#pragma once
// Readers of the files behind the 3D view's two marker layers: the thermal-bridge types
// of the library (TPUENTES.DAT), the thermal bridges (PUENTES.DAT) and the partitions
// between thermal zones the engine writes (Particio.dat). Counts in the files are taken
// as hints: reading ends with the records the file really holds, and texts are kept
// whole. No VTK here, so the readers are checked without a display.
#include <iosfwd>
#include <string>
#include <vector>

namespace marcadores {

struct TiposPuente {
  std::vector<std::string> nombres;        // as PUENTES.DAT writes them
  std::vector<std::string> descripciones;  // the bridge node's element name
  std::vector<std::string> otros;          // names shown as "Otros"
};

// The types of the library file; entries the file does not reach stay empty.
TiposPuente LeeTiposPuente(std::istream& entrada);

struct Puente {
  int id = 0;
  float extremos[6] = {};  // x1 y1 z1 x2 y2 z2
  std::string tipo, espacio, planta;
};

// The bridges that the first line announces, as far as the file goes; the announced
// count is the result (0 for a file without one). A malformed record ends the reading
// with a line on `avisos` naming the line and what was expected.
int LeePuentes(std::istream& entrada, std::vector<Puente>& puentes, std::ostream& avisos);

struct Particion {
  std::string elemento, planta, espacio;
  int id = 0;
  std::vector<float> puntos;  // x, y, z of each corner
};

// The most corners a partition may have; a record announcing more ends the reading.
constexpr int kMaximoVertices = 1000;

// The records the last line announces, as far as the file goes.
std::vector<Particion> LeeParticiones(std::istream& entrada, std::ostream& avisos);

}  // namespace marcadores
