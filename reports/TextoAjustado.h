#pragma once
// A text written between two x positions of a page with one of the alignments
// "Centrado", "Derecha" or "Izquierda", in the font and size in force: a text too wide
// for the gap loses characters from its end until it fits. Any other word writes nothing.
#include <string>

class PDF;

namespace textoajustado {
void Escribe(PDF& pdf, int fuente, const std::string& texto, float x1, float x2, float y,
             const std::string& alineacion);
// Left-aligned in a table row whose one-line baseline is y: a text too wide for [x1, x2]
// goes on two lines, broken at the last blank that lets the first fit, or inside a word
// when no blank does or what is left would not fit the second (which then loses
// characters from its end if it still does not fit).
void EscribeEnDosLineas(PDF& pdf, int fuente, const std::string& texto, float x1, float x2, float y);
}  // namespace textoajustado
