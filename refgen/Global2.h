#pragma once
// The generator's run log Error.log and the ordered end of a run.
//
// A run ends early through Terminar (or a failed Comprobar), which closes the log and
// throws FinEjecucion; the program's entry (and tests) catch it and return its exit
// code. Texts handed to the log are Windows-1252 bytes; the log has CRLF line ends and
// every text written to it is echoed on standard error.
#include <fstream>
#include <string>
#include <string_view>

#include "platform/Ficheros.h"

namespace refgen {

// The end of a run with its exit code; deliberately no std::exception, so that no
// generic handler on the way swallows it.
struct FinEjecucion {
  int codigo;
  std::string mensaje;
};

class Global2 {
 public:
  // Opens the log, truncating.
  explicit Global2(const std::string& rutaLog);
  ~Global2();
  Global2(const Global2&) = delete;
  Global2& operator=(const Global2&) = delete;

  // The run's log; null when none was created (readers used on their own).
  static Global2* DameInstancia();

  // When ok is false: the text to the log, then the end of the run with code 3.
  void Comprobar(bool ok, std::string_view texto);
  // One line to the log, and to standard error unless eco is false.
  void Escribe(std::string_view texto, bool eco = true);
  [[noreturn]] void Terminar(int codigo);

  // A fatal error from code that may run without a log (readers in tests): the text goes
  // to the run's log when there is one, and the run ends with the code.
  [[noreturn]] static void FallaFatal(std::string_view texto, int codigo = 3);

  static double Acotar(double valor, double minimo, double maximo);
  // The packed binary climate file in its own units (see engine/MeteoBinDOE2.h); 0 when
  // the whole year was read, otherwise non-zero with the reason in error.
  static int LeeMeteoBinDOE2(const std::string& fichero, int mes[], float dia[], float hora[], float seca[],
                             float humeda[], float directaNormal[], float global[], float humedad[], float nubes[],
                             float presion[], float velocidad[], float direccion[], float* latitud, float* longitud,
                             float* huso, float mensual[12], std::string& error);
  // Names are used as they are.
  static void NormalizarNombre(std::string&) {}
  static void Entrecomillar(std::string& texto);

  const std::string& DameRuta() const { return ruta_; }

 private:
  std::string ruta_;
  ficheros::SalidaAtomica log_;  // whole: it appears when the run ends or stops
  std::string ultimo_;
};

}  // namespace refgen
