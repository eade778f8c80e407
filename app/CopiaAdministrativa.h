#pragma once
// The copy of a project's administrative files: its report "<project>.PDF" from the
// documents directory and the code file "<project>.CLC" written there afresh from the
// report, both copied into a folder the user chose. Display-free; the copy window calls
// it and messages go through the message-box layer.
#include <string>

namespace copiaadministrativa {

// Runs the copy into 'destino' and says what went where. The report is 'informe' when
// given (the one the PDF command wrote where the user said), else "<project>.PDF" of the
// documents directory; it arrives as "<project>.PDF". True when the window may close:
// the copy is done, or there is no report to copy (the user is told to make it first).
// False keeps it open: no destination chosen, or a step that failed and was reported; a
// code file that could not be written afresh is never copied, so the destination never
// gets a stale code.
bool Copia(const std::string& nombreProyecto, const std::string& rutaDocumentos, const std::string& destino,
           const std::string& informe = "");

}  // namespace copiaadministrativa
