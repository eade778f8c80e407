#include "platform/Uso.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace uso {

int Comprueba(int argc, const char* const* argv, const std::string& texto, unsigned formas) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(texto.c_str(), stdout);
      return 0;
    }
  bool vale = argc - 1 < 32 && (formas & (1u << (argc - 1))) != 0;
  for (int i = 1; vale && i < argc; ++i) {
    std::error_code ec;
    if (argv[i][0] == '-' && !std::filesystem::exists(argv[i], ec)) vale = false;
  }
  if (vale) return kSigue;
  std::fputs(texto.c_str(), stderr);
  return 2;
}

}  // namespace uso
