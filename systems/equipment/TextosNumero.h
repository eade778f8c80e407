#pragma once
// The number and logical texts of the equipment and correction factors. Every form is
// built without the process locale; the regional separator enters only where a form says.
#include <string>

namespace textosnumero {

// Up to 15 significant digits of the single widened to double, trailing zeros and a
// needless point dropped, a full stop; exponent form ("1E16", "9.99999974737875E-6")
// below 0.00001 or from 16 integer digits on.
std::string General(double valor);
// The shortest text that reads back as the same single, in the General form ("1.32" for
// 1.32f, not "1.32000005245209"): what the systems files write, so that a value typed
// as 1.32 is saved as 1.32 and read back bit for bit.
std::string Corto(float valor);
// The C "%g" text (six significant digits): 0.123457, 1e-05.
std::string G(float valor);
// A fixed pattern "0.0", "0.00", ... with that many decimals and the regional separator.
std::string Fijo(float valor, int decimales);
// The first comma of a number text becomes a point; other texts come back unchanged.
std::string ComaAPunto(std::string texto);

// "True" / "False"; only the exact text "True" reads as true.
inline const char* Logico(bool valor) { return valor ? "True" : "False"; }
inline bool LeeLogico(const std::string& texto) { return texto == "True"; }
// The database form of a logical value.
inline const char* LogicoSQL(bool valor) { return valor ? "-1" : "0"; }

}  // namespace textosnumero
