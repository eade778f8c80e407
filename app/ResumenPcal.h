#pragma once
// The certification summary beside the project ("<name>.pcal"), written from what a
// calculation works on (SesionProyecto) and the rating it gave, with no window.
#include <string>

class SesionProyecto;
class VistaResultadosTB;

class ResumenPcal {
 public:
  // calificacion: the rating of the calculation just made (null: the project was not rated).
  ResumenPcal(const SesionProyecto& sesion, VistaResultadosTB* calificacion);

  // directorioProyecto + nombreProyecto + ".pcal": the project's identification, areas
  // and type, the rating's coefficient lines and, for a tertiary building, its spaces.
  // Written whole or not at all. Beside an installed example nothing is written (the
  // user is told where a copy of the project would go). A write that fails is an error
  // naming the file and why, and a summary of an earlier calculation there is removed or,
  // when it cannot be, said to be stale: false then, and NoEscrito says why.
  bool Exporta();
  const std::string& NoEscrito() const { return noEscrito_; }
  // "%g" with a decimal point whatever the regional settings.
  static std::string RealATexto(float valor);
  // The text with its first comma, if any, replaced by a point.
  static std::string FormateaNumero(const std::string& texto);

 private:
  const SesionProyecto& s_;
  VistaResultadosTB* calificacion_;
  std::string noEscrito_;
};
