#pragma once
// The check log: for ten element kinds whether they were inspected and whether any
// element failed ("bien" or "mal"), and the sorted list of error lines. The file
// "VaveRoz.log" in the temporary directory (the project's own folder there, once a
// project is open) is rewritten after every change, so it
// always shows the current state; the runs ask TodoCorrecto, which reads it back.
//
// Error texts are model texts (Windows-1252 bytes), written to the file unchanged.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FicheroLog {
 public:
  // The ten states, in the order the log keeps them.
  enum Estado { Edificio, Planta, Espacio, MuroInt, MuroExt, MuroCT, MuroTr, Ventana, Hueco, Condicion, kEstados };

  // Created and initialised on the first call; never null.
  static FicheroLog* DameInstancia();
  static void Libera();

  // Every state "bien", nothing inspected, no errors; the file written.
  void Inicializa();
  // Marks the kind inspected; "mal" makes its state "mal" until Inicializa.
  void PonEstado(int tipo, const std::string& estado);
  // Adds the kind's prefix + text + line feed, unless the list already holds that
  // line (case disregarded); the list stays sorted without regard to case.
  void AnadeError(int tipo, const std::string& texto);
  // The file anew; catalogue message 0 when it cannot be written.
  void Escribe();
  // The states back from the file; an unreadable file leaves them as they are.
  void Lee();
  // False when an inspected kind reads back "mal".
  bool TodoCorrecto();

  const std::string& DameEstado(Estado e) const { return estados_[e]; }
  bool EstaInspeccionado(Estado e) const { return inspeccionados_[e]; }
  const std::vector<std::string>& DameErrores() const { return errores_; }
  // The prefix of the kind's error lines ("" for a kind without one).
  static std::string Prefijo(int tipo);
  // Where the log of the project open now is; the one written for the project open before
  // follows it there when none is there yet (an open that failed and left no project).
  static std::string DameRuta();

 private:
  FicheroLog();
  std::string ruta() const;
  const std::string& rutaConocida();

  std::string nombreFichero_;
  // ruta() as it was for the folders' version, for the checks of every element's state.
  std::string rutaConocida_;
  std::uint64_t versionRuta_ = 0;
  std::array<std::string, kEstados> estados_;
  std::array<bool, kEstados> inspeccionados_{};
  std::vector<std::string> errores_;
};
