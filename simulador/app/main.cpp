// PIVR2: the systems simulator. One argument, the input document's path (double quotes
// around it are taken away); the log PIVR2.log goes to the current folder, which the main
// program makes the executables folder. Exit code 0 when the report was written.
#include <cstdio>
#include <string>

#include "simulador/Programa.h"

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::printf(
        "Uso: PIVR2 DOCUMENTO.XML\n"
        "Simula hora a hora los sistemas del documento de entrada y escribe el informe que\n"
        "nombra su orden escribirInforme y el registro PIVR2.log en la carpeta actual.\n");
    return 0;
  }
  std::string documento = argc >= 2 ? argv[1] : "";
  if (documento.size() >= 2 && documento.front() == '"' && documento.back() == '"')
    documento = documento.substr(1, documento.size() - 2);
  if (argc != 2 || documento.empty()) {
    std::fprintf(stderr, "Uso: PIVR2 DOCUMENTO.XML\n");
    simulador::Ejecuta(documento, "PIVR2.log");
    return 2;
  }
  return simulador::Ejecuta(documento, "PIVR2.log");
}
