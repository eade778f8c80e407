#pragma once
// One heating and cooling balance of a space by concept, and its components, as the
// space block of the engine's results file gives them; shared by the space results of
// the standard and the regional tree.
#include <array>
#include <iosfwd>
#include <string>
#include <vector>

struct ConceptosTarvo {
  static constexpr int kConceptos = 9;  // the ninth row is the total
  std::array<std::string, kConceptos> conceptos;
  std::array<float, kConceptos> calGanancia{}, calPerdida{}, calNeto{};
  std::array<float, kConceptos> refGanancia{}, refPerdida{}, refNeto{};

  // The nine concept lines: name, then heating gain, loss, net, cooling gain, loss, net.
  void LeeConceptos(std::istream& entrada);
};

struct ComponentesTarvo {
  int nComponentes = 0;
  std::vector<std::string> componentes;
  std::vector<float> calGanancia, calPerdida, calNeto, refGanancia, refPerdida, refNeto;

  // From the blank line after the concepts: two skipped lines, the count, a header line
  // and one line per component. A file that ends early keeps the lines it had.
  void LeeComponentes(std::istream& entrada);
};

namespace balancetarvo {
// The reference layout into a set of concepts: two skipped lines, nine concept lines,
// two lines, the component count (returned), one header line and the component lines.
int LeeReferencia(std::istream& entrada, ConceptosTarvo& conjunto);
// The space's text file: its concepts and components, CRLF line ends. False when the
// file could not be written (nothing is left behind).
bool EscribeTexto(const std::string& ruta, const std::string& nombre, const ConceptosTarvo& c,
                  const ComponentesTarvo& k);
// The path of a space's text export in the documents directory: the name with path
// separators and control characters replaced, "." and ".." refused, and the result
// checked to stay inside the directory. Empty when no safe path can be made.
std::string RutaExportacion(const std::string& nombre);
// Writes the export and opens it; false when nothing was written.
bool ExportaTexto(const std::string& nombre, const ConceptosTarvo& c, const ComponentesTarvo& k);
}  // namespace balancetarvo
