#pragma once
// The element table: every envelope element of the building that looks into a habitable
// zone, with its area, transmittance with films, mass, solar factors, orientation, kind
// and face codes, then one record per simulated zone. The reference-building generator
// reads it. Windows-1252 text with CRLF line ends, reals as "%f".
#include <string>
#include <vector>

namespace motor {

class EdificioSalidas;
class Elemento;

class TablaElementos {
 public:
  // Kinds.
  static constexpr int kOtro = 0, kHueco = 1, kPuerta = 2, kMedianera = -2, kTerreno = -3,
                       kParticionVertical = -4, kParticionHorizontal = -5;

  // One row per element of the building, in its order.
  struct Fila {
    std::string nombre;
    float area = 0.0f, u = 0.0f, p = 0.0f, f = 0.0f, fv = 0.0f, angNorte = 0.0f, tilt = 0.0f;
    int tipo = 0;
    int codigo0 = 0, codigo1 = 0;
  };

  explicit TablaElementos(const EdificioSalidas& edificio);
  ~TablaElementos();

  // Fills the rows, turns the extension of ruta into "tbl" and writes the file; a file
  // that cannot be written ends the run (exit code 3).
  void Escribe(std::string& ruta);
  void Calcula();
  static void CambiaExtension(std::string& ruta);
  // Tilt (0 up, 90 vertical, 180 down) and azimuth (clockwise from north) of the
  // element's first polygon; a horizontal face looking down is 180 only for a floor.
  static void Orientacion(const Elemento* elemento, bool suelo, float* tilt, float* angNorte);

  const std::vector<Fila>& Filas() const { return filas_; }

 private:
  bool habitable(int codigo) const;
  bool escrita(const Fila& fila) const;

  const EdificioSalidas& edificio_;
  std::vector<Fila> filas_;
};

}  // namespace motor
