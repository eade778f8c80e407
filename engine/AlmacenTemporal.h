#pragma once
// Hourly blocks that a later step of the run reads again, parked in an unnamed file of
// the run's temporary folder instead of held in memory until then: the zones' edition
// rows and summary records and the elements' weighted series of a large building would
// otherwise stay in hand, all of them at once, from the zones' loads or results to the
// summary file. The file goes with the
// process; nothing is left in the folder.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace motor {

class AlmacenTemporal {
 public:
  // The store of the run, made on first use in the temporary folder of the run's
  // directories.
  static AlmacenTemporal& DameInstancia();
  static void Libera();

  explicit AlmacenTemporal(const std::string& carpeta);
  ~AlmacenTemporal();
  AlmacenTemporal(const AlmacenTemporal&) = delete;
  AlmacenTemporal& operator=(const AlmacenTemporal&) = delete;

  // Appends wait in a block of this size and reach the file a whole block at a time, at
  // places that are multiples of it: the system's cache then takes them in large pages,
  // and what a write costs beyond its copy is paid once a block, not once a series.
  static constexpr size_t kBloque = size_t(4) << 20;

  // Appends n bytes; their place in the store.
  std::int64_t Guarda(const void* datos, size_t n);
  void Lee(std::int64_t lugar, void* datos, size_t n) const;
  void Escribe(std::int64_t lugar, const void* datos, size_t n);

 private:
  [[noreturn]] void falla(const char* que) const;
  template <class Operacion>
  void entero(Operacion operacion, std::int64_t lugar, size_t n, int sinNada, const char* que) const;
  void leeFichero(std::int64_t lugar, void* datos, size_t n) const;
  void escribeFichero(std::int64_t lugar, const void* datos, size_t n);
  void vaciaCola();
  int fd_ = -1;
  std::int64_t fin_ = 0;
  // The appended bytes from inicioCola_ to fin_, not yet in the file.
  std::vector<char> cola_;
  std::int64_t inicioCola_ = 0;
  std::string carpeta_;
};

// The zone summary file while the run makes it: a count, then one record a zone at the
// place its order gives it. Each record is written there once, when its zone's results
// are done (and changed there in place); the file appears at its name when the summary
// confirms it with the count, and never for a run that ends before.
class ResumenEnCurso {
 public:
  // The file of the run's summary at ruta, made on first use (a new path starts anew).
  static ResumenEnCurso& DameInstancia(const std::string& ruta);
  // The file being made, if any.
  static ResumenEnCurso* EnCurso();
  static void Libera();

  explicit ResumenEnCurso(const std::string& ruta);
  ~ResumenEnCurso();
  ResumenEnCurso(const ResumenEnCurso&) = delete;
  ResumenEnCurso& operator=(const ResumenEnCurso&) = delete;

  const std::string& Ruta() const;
  void Escribe(std::int64_t lugar, const void* datos, size_t n);
  void Lee(std::int64_t lugar, void* datos, size_t n);
  // The count at the head and the file at its name; false when that fails.
  bool Confirma(std::int32_t registros);

 private:
  struct Fichero;
  std::unique_ptr<Fichero> fichero_;
};

}  // namespace motor
