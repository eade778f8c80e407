/*
 * Keeps one shared object holding four program folders, read from an INI file whose section names
 * are key paths. The first DameInstancia call creates and loads it. Libera destroys it, so
 * pointers obtained earlier must not be used afterwards, and the next DameInstancia reads the file
 * again.
 */
#include "engine/Registro.h"

#include <memory>
#include <strings.h>

#include "platform/FicheroIni.h"

namespace motor {

namespace {

std::unique_ptr<Registro> instancia;

const std::string kFabricante = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar";

}  // namespace

Registro* Registro::DameInstancia() {
  if (!instancia) {
    instancia = std::make_unique<Registro>();
    instancia->LeeRegistro();
  }
  return instancia.get();
}

void Registro::Libera() { instancia.reset(); }

void Registro::LeeRegistro() { LeeRegistro(FicheroIni::rutaRegistroVigente()); }

void Registro::LeeRegistro(const std::string& rutaIni) {
  // Clearing first means a reload that fails leaves empty folders, not those of an earlier file.
  tarvo = vosk = brimsel = hovnar = Programa{};
  if (rutaIni.empty()) return;
  FicheroIni ini(rutaIni);
  if (!ini.carga()) return;
  const std::string prefijo = kFabricante + "\\";
  for (const std::string& seccion : ini.secciones()) {
    // Key paths are matched ignoring case; the program subkeys' names exactly.
    if (seccion.size() <= prefijo.size() || strncasecmp(seccion.c_str(), prefijo.c_str(), prefijo.size()) != 0)
      continue;
    // Without a further backslash, find gives npos and the count simply runs to the end of the
    // name. A deeper section such as Vosk\X also yields Vosk.
    const std::string subclave = seccion.substr(prefijo.size(), seccion.find('\\', prefijo.size()) - prefijo.size());
    Programa* p = subclave == "Tarvo"     ? &tarvo
                  : subclave == "Vosk"    ? &vosk
                  : subclave == "Brimsel" ? &brimsel
                  : subclave == "Hovnar"  ? &hovnar
                                          : nullptr;
    if (!p || p->leido) continue;
    // Read from the program's own key even when a deeper section led here; leido then skips its
    // later sections.
    p->carpeta = ini.lee(prefijo + subclave, "App", "");
    p->leido = true;
  }
}

void Registro::DameValor(const std::string& nombre, std::string* valor) const {
  if (nombre == "Plox") *valor = tarvo.carpeta;
  else if (nombre == "Vosk") *valor = vosk.carpeta;
  else if (nombre == "Brimsel") *valor = brimsel.carpeta;
  else if (nombre == "Hovnar") *valor = hovnar.carpeta;
  else if (nombre == "Path actual") valor->clear();
}

}  // namespace motor
