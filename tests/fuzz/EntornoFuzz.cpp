/*
 * Gives fuzz targets a throwaway installation on disk and pulls words out of sample text for them
 * to use. The first call that needs a path builds the folder tree, writes its config.ini and
 * installs a message sink that answers Ok. Later calls share that same folder until normal exit
 * removes it. The three extractors run one scan over the '=' signs and differ in which side they
 * keep and whether the left side is quoted.
 */
#include "EntornoFuzz.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "platform/Mensajes.h"

namespace fuzz {

namespace {

class SumideroMudo : public mensajes::Sumidero {
 public:
  mensajes::Respuesta muestra(const mensajes::Mensaje&) override { return mensajes::Respuesta::Ok; }
};

std::string creaInstalacion() {
  namespace fs = std::filesystem;
  // mkdtemp overwrites the XXXXXX in place, so the template has to be a writable string.
  std::string plantilla = (fs::temp_directory_path() / "fuzz-XXXXXX").string();
  if (!mkdtemp(plantilla.data())) std::abort();
  // The trailing slash lets relative names be appended directly, as Ruta does.
  const std::string dir = plantilla + "/";
  for (const char* d : {"librerias", "meteo", "temporal", "resultados", "datos"}) fs::create_directories(dir + d);
  std::ofstream(dir + "config.ini", std::ios::binary)
      << "LIB = \"librerias\\\"\r\nMET = \"meteo\\\"\r\nTMP = \"temporal\\\"\r\nRES = \"resultados\\\"\r\n"
         "DAT = \"datos\\\"\r\n";
  // Static because the sink is installed by address and must outlive this call.
  static SumideroMudo mudo;
  mensajes::instala(&mudo);
  // The folder goes when the fuzzer exits normally.
  static struct Limpia {
    std::string d;
    ~Limpia() {
      // With an error_code, a failed removal does not throw out of the destructor.
      std::error_code e;
      std::filesystem::remove_all(d, e);
    }
  } limpia{dir};
  return dir;
}

bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Each word before a " = ", and the word after it.
template <class F>
void recorreIgualdades(std::string_view t, F&& f) {
  for (size_t p = t.find('='); p != std::string_view::npos; p = t.find('=', p + 1)) {
    size_t fin = p;
    while (fin > 0 && esBlanco(t[fin - 1])) --fin;
    size_t ini = fin;
    // A quoted name may hold spaces, so the walk back stops at the opening quote, and both quotes
    // stay in the result: "A B" = C yields "A B" with its quotes, and C.
    if (fin > 0 && t[fin - 1] == '"') {
      ini = fin - 1;
      while (ini > 0 && t[ini - 1] != '"' && fin - ini < 80) --ini;
      if (ini > 0) --ini;
    } else {
      while (ini > 0 && !esBlanco(t[ini - 1]) && t[ini - 1] != '=' && fin - ini < 40) --ini;
    }
    size_t d = p + 1;
    while (d < t.size() && esBlanco(t[d])) ++d;
    size_t e = d;
    while (e < t.size() && !esBlanco(t[e]) && e - d < 40) ++e;
    // The left word is never empty here, so callers may read antes[0]; the right one can be empty
    // at the end of the text.
    if (fin > ini) f(t.substr(ini, fin - ini), t.substr(d, e - d));
  }
}

}  // namespace

const std::string& Instalacion() {
  static const std::string dir = creaInstalacion();
  return dir;
}

void PreparaPrograma() {
  // The static initialiser runs the setup once per process; later calls change nothing.
  static const bool hecho = [] {
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(Instalacion());
    ConfiguracionRegional::PonSeparadorDecimal('.');
    return true;
  }();
  (void)hecho;
}

std::string Ruta(const std::string& relativa) { return Instalacion() + relativa; }

std::string Escribe(const std::string& relativa, const uint8_t* datos, size_t n) {
  const std::string ruta = Ruta(relativa);
  // Truncating keeps the tail of a longer earlier input out of the file. The subfolder must
  // already exist.
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(n));
  return ruta;
}

std::vector<std::string> Claves(std::string_view texto, size_t maximo) {
  std::vector<std::string> r;
  std::set<std::string> vistas;
  recorreIgualdades(texto, [&](std::string_view antes, std::string_view) {
    if (r.size() < maximo && antes[0] != '"' && vistas.insert(std::string(antes)).second) r.emplace_back(antes);
  });
  return r;
}

// Values that follow quoted names, without repeats and in order of first appearance: "N" = T gives
// T here, while Nombres gives "N".
std::vector<std::string> Palabras(std::string_view texto, size_t maximo) {
  std::vector<std::string> r;
  std::set<std::string> vistas;
  recorreIgualdades(texto, [&](std::string_view antes, std::string_view despues) {
    if (r.size() < maximo && antes[0] == '"' && !despues.empty() && vistas.insert(std::string(despues)).second)
      r.emplace_back(despues);
  });
  return r;
}

std::vector<std::string> Nombres(std::string_view texto, size_t maximo) {
  std::vector<std::string> r;
  std::set<std::string> vistas;
  recorreIgualdades(texto, [&](std::string_view antes, std::string_view) {
    if (r.size() < maximo && antes[0] == '"' && vistas.insert(std::string(antes)).second) r.emplace_back(antes);
  });
  return r;
}

}  // namespace fuzz
