/*
 * Settles a program's command line before the program acts on it. Comprueba looks in turn for
 * help, version, the edition option and unknown options, then matches what is left against the
 * allowed argument counts. TomaEdicion keeps the code it accepts in one variable shared by the
 * whole process, so EdicionPedida has to be read after Comprueba.
 */
#include "platform/Uso.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace uso {

namespace {

int& edicion() {
  static int e = -1;
  return e;
}

void muestra(const std::string& texto, std::FILE* salida) {
  std::fputs(texto.c_str(), salida);
  std::fputs(kUsoEdicion, salida);
}

}  // namespace

const char* const kUsoEdicion =
    "--edicion N (en cualquier lugar de la línea) arranca en la edición N en vez de la de config.ini: "
    "0 limitación de demanda, 1 demanda y cargas punta, 4 certificación, 8 capacidades adicionales, "
    "9 preprocesador (7 y 10 son códigos de config.ini en los que el programa principal no arranca).\n"
    "--version muestra la versión.\n";

int EdicionPedida() { return edicion(); }
void PonEdicionPedida(int codigo) { edicion() = codigo; }

bool EsCodigoEdicion(int c) { return c == 0 || c == 1 || c == 4 || c == 7 || c == 8 || c == 9 || c == 10; }

int TomaEdicion(int argc, const char* const* argv, int i) {
  if (std::strcmp(argv[i], "--edicion") != 0) return 0;
  if (i + 1 >= argc) return -1;
  const std::string n = argv[i + 1];
  // Digits alone, two at most: "-1" and "+4" are refused and std::stoi can neither throw nor
  // overflow. "04" passes and gives 4.
  if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos) return -1;
  const int codigo = std::stoi(n);
  if (!EsCodigoEdicion(codigo)) return -1;
  edicion() = codigo;
  return 1;
}

std::string Version(const char* programa) {
  return std::filesystem::path(programa ? programa : "").filename().string() + " " + SUITE_VERSION + "\n";
}

int Comprueba(int& argc, char** argv, const std::string& texto, unsigned formas) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      muestra(texto, stdout);
      return 0;
    }
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--version") == 0) {
      std::fputs(Version(argv[0]).c_str(), stdout);
      return 0;
    }
  for (int i = 1; i < argc;) {
    const int tomada = TomaEdicion(argc, argv, i);
    if (tomada < 0) {
      if (i + 1 < argc)
        std::fprintf(stderr, "%s: --edicion %s no es un código de edición.\n", argv[0], argv[i + 1]);
      else
        std::fprintf(stderr, "%s: --edicion necesita uno de los códigos de edición.\n", argv[0]);
      muestra(texto, stderr);
      return 2;
    }
    if (tomada == 0) {
      ++i;
      continue;
    }
    // The closing null moves along too: {p, --edicion, 4, x} with argc 4 becomes {p, x} with argc
    // 2. i stays put because the next argument now stands there; a repeated option is taken as
    // well and the last one wins.
    for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
    argc -= 2;
  }
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    // With ec, a file system error counts as "does not exist" instead of throwing. A negative
    // number such as -5 is refused too, unless a file has that name.
    if (argv[i][0] == '-' && !std::filesystem::exists(argv[i], ec)) {
      std::fprintf(stderr, "%s: opción desconocida: %s\n", argv[0], argv[i]);
      muestra(texto, stderr);
      return 2;
    }
  }
  if (argc - 1 < 32 && (formas & (1u << (argc - 1))) != 0) return kSigue;
  // The word at fault: the first one past what the longest form takes, or none missing.
  int mas = -1;
  // With forms 0 and 2, mas ends as 2: given three arguments the third is named as surplus, given
  // one the call is short.
  for (int n = 0; n < 32; ++n)
    if (formas & (1u << n)) mas = n;
  if (argc - 1 > mas)
    std::fprintf(stderr, "%s: sobra %s\n", argv[0], argv[mas + 1]);
  else
    std::fprintf(stderr, "%s: faltan argumentos (%d dados)\n", argv[0], argc - 1);
  muestra(texto, stderr);
  return 2;
}

}  // namespace uso
