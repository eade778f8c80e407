// Build-time tool: writes the expected code of every listed file that the delivered
// installation holds, as the C++ source that defines listasinstaladas::CodigoEsperado.
//   codigos_instalados <library dir> <climate dir> <output .cpp>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/ListasInstaladas.h"
#include "core/CodigoIntegridad.h"
#include "platform/BuscaFichero.h"

using namespace listasinstaladas;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "uso: %s <carpeta libreria> <carpeta meteo> <salida.cpp>\n", argv[0]);
    return 2;
  }
  const std::string carpetas[2] = {argv[1], argv[2]};
  inspector ins;
  std::map<std::pair<int, std::string>, std::string> codigos;
  for (Lista l : {Lista::Principal, Lista::Kwelt, Lista::Certificacion}) {
    for (const Fichero& f : Ficheros(l)) {
      const int c = f.carpeta == Carpeta::Libreria ? 0 : 1;
      const std::string ruta = buscafichero::busca(carpetas[c] + "/" + f.nombre);
      if (ruta.empty()) continue;  // not delivered
      codigos[{c, f.nombre}] = ins.FormateaCodigo(ins.CalculaMD5Fichero(ruta));
    }
  }
  std::ostringstream s;
  s << "// Generated at build time from the delivered data files; do not edit.\n"
       "#include \"core/ListasInstaladas.h\"\n#include <cstring>\n\n"
       "namespace listasinstaladas {\n\nnamespace {\nstruct Codigo { int carpeta; const char* nombre; "
       "const char* codigo; };\nconst Codigo kCodigos[] = {\n";
  for (const auto& [clave, codigo] : codigos)
    s << "    {" << clave.first << ", \"" << clave.second << "\", \"" << codigo << "\"},\n";
  s << "    {-1, \"\", \"\"}};\n}  // namespace\n\n"
       "const char* CodigoEsperado(Carpeta carpeta, const std::string& nombre) {\n"
       "  const int c = carpeta == Carpeta::Libreria ? 0 : 1;\n"
       "  for (const Codigo& k : kCodigos)\n"
       "    if (k.carpeta == c && nombre == k.nombre) return k.codigo;\n"
       "  return nullptr;\n}\n\n}  // namespace listasinstaladas\n";
  // Rewritten only when it changes, so an unchanged installation rebuilds nothing.
  std::string anterior;
  {
    std::ifstream e(argv[3], std::ios::binary);
    std::ostringstream t;
    t << e.rdbuf();
    anterior = t.str();
  }
  if (anterior != s.str()) {
    std::ofstream o(argv[3], std::ios::binary | std::ios::trunc);
    o << s.str();
    if (!o) {
      std::fprintf(stderr, "no se puede escribir %s\n", argv[3]);
      return 1;
    }
  }
  return 0;
}
