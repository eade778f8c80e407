#pragma once
// One run of the systems simulator on its input document: the orders in their order,
// then the log. A run that fails writes the abort banner and one line naming the element
// at fault, and no report.
#include <string>

namespace simulador {

constexpr const char* kAbortado = "### Proceso de simulación abortado ###";

// Runs the document and writes the log at 'log'; 0 when the report was written, 1 when
// the run was abandoned. soloComprueba reads and checks the document (every check of the
// reader, the physical bounds included) and runs none of its orders: 0 when it passed.
int Ejecuta(const std::string& documento, const std::string& log, bool soloComprueba = false);

}  // namespace simulador
