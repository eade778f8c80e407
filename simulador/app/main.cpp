// PIVR2: the systems simulator. One argument, the input document's path (double quotes
// around it are taken away); the log PIVR2.log goes to the installation's temporary
// folder, where the main program reads it (the user's own in a shared installation, since
// the programs' folder of an installed suite is read-only). Exit code 0 when the report
// was written.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/Directorios.h"
#include "platform/Uso.h"
#include "simulador/Programa.h"

namespace fs = std::filesystem;

namespace {

const char* const kUso =
    "uso: PIVR2 [--comprueba] DOCUMENTO.XML\n"
    "Simula hora a hora los sistemas del documento de entrada y escribe el informe que nombra "
    "su orden escribirInforme (carpeta de resultados del documento) y el registro PIVR2.log en "
    "la carpeta temporal de la instalación (la del proyecto cuando lo arranca un cálculo; sin "
    "instalación, en la carpeta actual).\n"
    "Con --comprueba solo lee y comprueba el documento (lo que se simularía y sus límites "
    "físicos), sin simular ni escribir informe, y deja el registro.\n"
    "PIVR2 --help muestra este texto.\n";

// The log's place: the installation's temporary folder, or the current folder when no
// installation can be found (said on standard error).
std::string rutaLog(const fs::path& actual) {
  Directorios* d = Directorios::DameInstancia();
  if (d->HayConfiguracion()) return d->DameRutaTemporal("PIVR2.log");
  std::fprintf(stderr, "PIVR2: no se encuentra la instalación (se ha buscado en: %s); el registro va a %s\n",
               d->DameConfiguracionBuscada().c_str(), (actual / "PIVR2.log").c_str());
  return (actual / "PIVR2.log").string();
}

}  // namespace

int main(int argc, char** argv) {
  // "--comprueba" before the document: read and checked, nothing simulated.
  const bool soloComprueba = argc >= 2 && std::string(argv[1]) == "--comprueba";
  if (soloComprueba) {
    for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
    --argc;
  }
  const int uso = uso::Comprueba(argc, argv, kUso, uso::Con(1));
  if (uso == 0) return 0;
  std::string documento = argc == 2 ? argv[1] : "";
  if (documento.size() >= 2 && documento.front() == '"' && documento.back() == '"')
    documento = documento.substr(1, documento.size() - 2);
  // The installation's lookup may change the current folder: names are the caller's.
  std::error_code ec;
  const fs::path actual = fs::current_path(ec);
  if (!documento.empty()) documento = fs::absolute(documento, ec).string();
  const std::string log = rutaLog(actual);
  // A wrong call still leaves its reason in the log, for the program that started it.
  if (uso != uso::kSigue || documento.empty()) {
    if (uso == uso::kSigue) std::fputs(kUso, stderr);
    simulador::Ejecuta(documento, log);
    return 2;
  }
  return simulador::Ejecuta(documento, log, soloComprueba);
}
