#pragma once
// What the main window does with the result codes: after a successful engine run it
// writes the code of the copied results against the object building's engine input,
// and before it shows the demand-limitation results it verifies both results.
#include <string>

namespace codigosresultados {

// The engine input in the data directory that every result code is bound to (the
// object building's description, also for the reference results).
std::string RutaDescripcion();

// Writes the side file of the results name. In the regional language the reference
// results get no code: 'conCodigo' false then, and a code left by an earlier run is
// removed so it cannot judge these results. A code that cannot be written is reported
// (caption "Error") and gives false.
bool EscribeCodigo(const std::string& nombre, bool conCodigo = true);

// The verdict on one results name: a results file whose code file exists must match
// it, in every edition; a missing code file fails only where codes are required.
bool Verifica(const std::string& nombre, bool codigoObligatorio);

// The verdict before the demand-limitation results are enabled: both the object and the
// reference results. The codes are required in the demand-limitation edition except in
// the regional language; a mismatch disables the results without a message.
bool ResultadosValidos(const std::string& nombreObjeto, const std::string& nombreReferencia);

}  // namespace codigosresultados
