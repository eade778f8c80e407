#pragma once
// One calculation at a time per installation: the calculation commands hold this lock
// from the first file they write until the results are loaded, so that two programs on
// one installation never read or write each other's descriptions, results or
// temporary files. It is taken in each folder those files lie in (temporary, data and
// results), so that installations sharing one of them wait for each other too. Within one process the lock is shared: a calculation started by
// another (the preprocessor's batches, the driver around the calculate button) joins it.
#include <string>

class CerrojoCalculo {
 public:
  // Takes the lock of the installation's temporary folder, or joins this process's.
  CerrojoCalculo();
  ~CerrojoCalculo();
  CerrojoCalculo(const CerrojoCalculo&) = delete;
  CerrojoCalculo& operator=(const CerrojoCalculo&) = delete;

  // False when another program is calculating on this installation.
  bool Tomado() const { return tomado_; }

  // The lock file of the installation's temporary folder (the data and results folders
  // hold one of that name too).
  static std::string Ruta();
  // What the user is told when the lock is taken elsewhere.
  static const char* const kMensaje;
  // Why the lock was not taken: another calculation (kMensaje), or a temporary folder
  // that cannot be written (which folder, and why).
  const std::string& Motivo() const { return motivo_; }

 private:
  bool tomado_ = false;
  std::string motivo_;
};
