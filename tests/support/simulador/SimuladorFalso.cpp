// A stand-in for the outside systems simulator in tests, started as the main program
// starts it: its one argument is the input document's path between double quotes (after
// "--comprueba" for the check before the engine, which it passes), its working folder the
// executables folder. It reads from the document the temporary
// folder, the results folder, the zone-results file of the load order and the report of
// the report order, and writes
//   - the report (<project>Obj.res or <project>Ref.res) in the results folder: the three
//     INFORME objects "Global Energía Final", "Global Energía Primaria" and
//     "Global Emisiones CO2" with the keys CAL, REF, ACS and TOT (names in Windows-1252);
//   - PIVR2.log in the document's temporary folder (the project's, where the real one
//     writes it), or its working folder when the document cannot be read.
// The values are the test's: "PIVR2.valores" in the working folder, one line per object,
//   <Obj|Ref> <Final|Primaria|Emisiones> <CAL> <REF> <ACS> <TOT>
// written as they stand (so a test may give regional commas), and optionally
//   aborta <Obj|Ref>   that run logs the abort banner and writes no report
//   java <Obj|Ref>     that run logs a Java exception trace and writes no report
// A document without a report order, or whose zone-results file is missing, aborts too.
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Windows-1252 of the few accented letters the files carry.
std::string cp1252(std::string utf8) {
  const std::pair<const char*, char> letras[] = {{"í", '\xED'}, {"ó", '\xF3'}};
  for (const auto& [u, c] : letras)
    for (size_t p; (p = utf8.find(u)) != std::string::npos;) utf8.replace(p, 2, 1, c);
  return utf8;
}

std::string sinComillas(std::string t) {
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
  return t;
}

// The quoted argument of an order "nombre("...")"; empty when the text is another order.
std::string argumentoOrden(const std::string& orden, const std::string& nombre) {
  if (orden.rfind(nombre + "(", 0) != 0 || orden.back() != ')') return {};
  return sinComillas(orden.substr(nombre.size() + 1, orden.size() - nombre.size() - 2));
}

std::string carpeta(std::string ruta) {
  ruta = sinComillas(ruta);
  for (char& c : ruta)
    if (c == '\\') c = '/';
  if (!ruta.empty() && ruta.back() != '/') ruta += '/';
  return ruta;
}

std::string carpetaLog;

void escribeLog(const std::string& texto) { std::ofstream(carpetaLog + "PIVR2.log", std::ios::binary) << cp1252(texto); }

int aborta(const std::string& porque) {
  escribeLog("Simulador de sistemas\n" + porque + "\n### Proceso de simulación abortado ###\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // "--comprueba": the document's check before the engine runs, which passes.
  const bool soloComprueba = argc >= 3 && std::string(argv[1]) == "--comprueba";
  if (soloComprueba) ++argv, --argc;
  if (argc < 2) return aborta("Falta el documento de entrada");
  pugi::xml_document documento;
  if (!documento.load_file(sinComillas(argv[1]).c_str())) return aborta("No se puede leer " + std::string(argv[1]));
  pugi::xml_node edificio = documento.child("PIVR2xml").child("Edificio");
  const std::string temporal = carpeta(edificio.child_value("pathTarvo"));
  // The log goes to the project's own temporary folder, as the real one's.
  carpetaLog = temporal;
  if (soloComprueba) {
    escribeLog("Documento comprobado; no se simula\n");
    return 0;
  }
  const std::string salida = carpeta(edificio.child_value("pathSalida"));
  std::string zonas, informe;
  for (pugi::xml_node orden : edificio.children("ordenPIVR2"))
    if (std::string z = argumentoOrden(orden.child_value(), "cargarZonasTarvo"); !z.empty()) zonas = z;
  for (pugi::xml_node orden : documento.child("PIVR2xml").children("ordenPIVR2"))
    if (std::string i = argumentoOrden(orden.child_value(), "escribirInforme"); !i.empty()) informe = i;
  if (informe.size() < 7) return aborta("Falta la orden escribirInforme");
  if (zonas.empty() || !fs::is_regular_file(temporal + zonas)) return aborta("No existe el fichero de zonas " + zonas);
  const std::string variante = informe.substr(informe.size() - 7, 3);  // "Obj" or "Ref"

  std::map<std::string, std::vector<std::string>> valores;
  std::ifstream guion("PIVR2.valores");
  for (std::string linea; std::getline(guion, linea);) {
    std::istringstream l(linea);
    std::string quien, que;
    l >> quien >> que;
    if (quien == "aborta" && que == variante) return aborta("Abortado a petición");
    if (quien == "java" && que == variante) {
      escribeLog("Exception in thread \"main\" java.lang.NullPointerException\n\tat pivr2.nucleo.Simulador.simular\n");
      return 1;
    }
    if (quien != variante) continue;
    std::vector<std::string>& v = valores[que];
    for (std::string x; l >> x;) v.push_back(x);
  }

  std::string texto;
  const std::pair<const char*, const char*> objetos[] = {{"Final", "Global Energía Final"},
                                                          {"Primaria", "Global Energía Primaria"},
                                                          {"Emisiones", "Global Emisiones CO2"}};
  const char* claves[] = {"CAL", "REF", "ACS", "TOT"};
  for (const auto& [clave, nombre] : objetos) {
    texto += "\"" + std::string(nombre) + "\" = INFORME\n";
    const std::vector<std::string>& v = valores[clave];
    for (size_t k = 0; k < 4; ++k) texto += "   " + std::string(claves[k]) + " = " + (k < v.size() ? v[k] : "0") + "\n";
    texto += "   ..\n";
  }
  std::ofstream(salida + informe, std::ios::binary) << cp1252(texto);
  escribeLog("Simulador de sistemas\nSimulación terminada: " + informe + "\n");
  return 0;
}
