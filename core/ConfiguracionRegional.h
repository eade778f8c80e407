#pragma once
// The regional decimal separator. Description files always carry a full stop; numbers
// typed by the user and texts shown with a pattern use this separator. It is one
// process-wide setting ("." by default) that the start-up or a test may change.
#include <string>
#include <string_view>

class ConfiguracionRegional {
 public:
  // When the separator is not a full stop every "." becomes ","; when it is a full stop
  // every "," becomes ".". Always true.
  static bool AjustaSeparadorDecimal(std::string& texto);

  static char DameSeparadorDecimal();
  static void PonSeparadorDecimal(char separador);

  // The regional number converter: the whole text (blanks around allowed) as a number
  // written with the regional separator. False when it is not one.
  static bool TextoAReal(std::string_view texto, double& valor);
  // A real as text with the regional separator, printf-style "%.*g".
  static std::string RealATexto(double valor, int digitosSignificativos = 15);
  // A real with a fixed number of decimals and the regional separator (the "0.00" patterns).
  static std::string RealATextoFijo(double valor, int decimales);
};
