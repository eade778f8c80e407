#include "platform/Ficheros.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ficheros {

bool leeFichero(const std::string& ruta, std::string& contenido) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  contenido.clear();
  // In blocks: one copy, and files that cannot seek (pipes) read the same way.
  char trozo[65536];
  while (f.read(trozo, sizeof trozo) || f.gcount() > 0) contenido.append(trozo, static_cast<size_t>(f.gcount()));
  return !f.bad();
}

bool escribeFicheroAtomico(const std::string& ruta, std::string_view contenido) {
  namespace fs = std::filesystem;
  fs::path destino(ruta);
  fs::path tmp = destino;
  tmp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    f.flush();
    if (!f) {
      f.close();
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, destino, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace ficheros
