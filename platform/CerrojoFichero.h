#pragma once
// An exclusive advisory lock on a file (flock), taken without waiting. The lock belongs
// to this object's open file: a second object, in this process or another, cannot take
// it while this one holds it; the programs a holder starts do not inherit it, and it
// goes when the holder closes it or ends, however it ends.
#include <string>

class CerrojoFichero {
 public:
  CerrojoFichero() = default;
  ~CerrojoFichero();
  CerrojoFichero(const CerrojoFichero&) = delete;
  CerrojoFichero& operator=(const CerrojoFichero&) = delete;

  // Creates the file when missing and takes its lock; false at once when another holds
  // it or the file cannot be opened.
  bool Toma(const std::string& ruta);
  void Suelta();
  bool Tomado() const { return fd_ >= 0; }
  // Why the last Toma failed to open the file (an errno), 0 when it opened it and
  // another held the lock.
  int ErrorApertura() const { return errorApertura_; }

 private:
  int fd_ = -1;
  int errorApertura_ = 0;
};
