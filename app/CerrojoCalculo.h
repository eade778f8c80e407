#pragma once
// A calculation holds this lock from the first file it writes until its results are
// loaded, so that no two programs ever read or write each other's work files. It is one
// lock file in each folder those files lie in: the installation's temporary folder,
// which every project of one cache folder shares (the program's check log, its charts,
// the simulator's log), and the project's own folders "<name>-<digest>/" of the data,
// results and documents folders (the engine's, the generator's and the simulator's
// inputs and outputs, the run's reports; the engine's and the generator's scratch files
// are in its folder of the temporary folder). Two cache folders on one data
// folder therefore calculate two projects at once, and never one project twice.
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

  // False when another program is calculating on this installation's temporary folder
  // or on this project.
  bool Tomado() const { return tomado_; }

  // The lock file of the installation's temporary folder.
  static std::string Ruta();
  // The lock files of a project's own folders (data, results, documents).
  static std::vector<std::string> RutasProyecto(const std::string& rutaProyecto);
  // What the user is told when the temporary folder's lock is taken elsewhere.
  static const char* const kMensaje;
  // Why the lock was not taken: another calculation (kMensaje, or the project's own
  // folder named), or a folder that cannot be written (which folder, and why).
  const std::string& Motivo() const { return motivo_; }

 private:
  bool tomado_ = false;
  std::vector<std::string> tomadas_;
  std::string motivo_;
};
