/*
 * Writes nothing if the list of differences is empty; otherwise prints a level 1 title, a sentence
 * naming the library, and the differences as paragraphs in the order given.
 */
#include "reports/DocumentoPDFTarvo.h"

void DocumentoPDFTarvo::EscribeCondicionesDistintas(const std::string& libreria,
                                                    const std::vector<std::string>& distintas) {
  if (distintas.empty()) return;
  EscribeTitulo("Condiciones operacionales y horarios", 1);
  EscribeParrafo("Se calcula con las condiciones operacionales y los horarios de la librería " + libreria +
                     "; la copia del proyecto es distinta en:",
                 8);
  for (const std::string& d : distintas) EscribeParrafo(d, 8);
}
