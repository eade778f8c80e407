#pragma once
// A calculation holds this lock from the first file it writes until its results are
// loaded, so that no two programs ever read or write each other's work files. Every file
// a calculation writes lies in its project's own folders "<name>-<digest>/" of the data,
// results, temporary and documents folders (the engine's, the generator's and the
// simulator's inputs, outputs and logs, the check log, the charts, the run's reports),
// and the lock is one lock file in each of them: different projects calculate at once
// on one installation and one home, one project never twice at a time, wherever its
// data and cache folders lie. A calculation without a project locks the shared folders
// themselves, where its files lie.
// Within one process a lock already held is shared: a calculation started by another
// (the preprocessor's batches, the driver around the calculate button) joins it.
#include <string>
#include <vector>

class CerrojoCalculo {
 public:
  // Takes the locks of the calculation of that project (its file's path; empty: none,
  // whose work files lie in the folders themselves), or joins this process's.
  explicit CerrojoCalculo(const std::string& rutaProyecto);
  ~CerrojoCalculo();
  CerrojoCalculo(const CerrojoCalculo&) = delete;
  CerrojoCalculo& operator=(const CerrojoCalculo&) = delete;

  // False when another program is calculating this project (or, without a project, on
  // these folders).
  bool Tomado() const { return tomado_; }

  // The lock files of a project's own folders (data, results, temporary, documents).
  static std::vector<std::string> RutasProyecto(const std::string& rutaProyecto);
  // What the user is told when a calculation without a project finds the folders taken.
  static const char* const kMensaje;
  // Why the lock was not taken: another calculation (this project's, naming its lock, or
  // kMensaje), or a folder that cannot be written (which folder, and why).
  const std::string& Motivo() const { return motivo_; }

 private:
  bool tomado_ = false;
  std::vector<std::string> tomadas_;
  std::string motivo_;
};
