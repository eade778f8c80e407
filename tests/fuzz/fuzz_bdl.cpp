// The main program's description reader and the dictionary's check of a whole file: the
// bytes as a description file, then every
// object of the input's own kinds cut out as a block, every value reader on the input's
// own keys, and the library-entry readers over the same bytes as a library file.
#include <array>
#include <string>
#include <vector>

#include "EntornoFuzz.h"
#include "core/DeclaracionesBDL.h"
#include "core/Directorios.h"
#include "core/LeerBDL.h"

namespace {

void consulta(const LeerBDL& l, const std::vector<std::string>& claves) {
  for (const std::string& c : claves) {
    int e = 0;
    double d = 0;
    float f = 0;
    std::string s;
    std::vector<double> reales;
    std::vector<std::string> cadenas;
    std::vector<int> enteros;
    l.LeeEntero(c, e);
    l.LeeReal(c, d);
    l.LeeReal(c, f);
    l.LeeCadena(c, s);
    l.LeeListaReales(c, reales);
    l.LeeListaReales(c, reales, 3);
    l.LeeListaCadenas(c, cadenas);
    l.LeeHorarioEnteros(c, enteros);
    try {
      l.LeeHorarioReales(c, 24, reales);
    } catch (const LeerBDL::ErrorHorario&) {
      // the description reader's own report of a list that starts with a repeat
    }
  }
  const int n = l.CuentaVertices();
  std::vector<std::array<double, 2>> v2;
  std::vector<std::array<double, 3>> v3;
  l.LeeVertices2D(v2, n < 0 ? 0 : n % 64);
  l.LeeVertices3D(v3, n < 0 ? 0 : n % 64);
  l.LeeVertices3D(v3, 5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  static bool preparado = [] {
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(fuzz::Instalacion());
    return true;
  }();
  (void)preparado;
  const std::string ruta = fuzz::Escribe("entrada.inp", datos, n);
  fuzz::Escribe("librerias/ENTRADA.LIB", datos, n);

  LeerBDL todo(ruta);
  LeerBDL literal = LeerBDL::LeerBDLLiteral(ruta);
  const std::string& texto = todo.Texto();
  const std::vector<std::string> claves = fuzz::Claves(texto);
  const std::vector<std::string> palabras = fuzz::Palabras(texto);
  const std::vector<std::string> nombres = fuzz::Nombres(texto);
  consulta(todo, claves);
  consulta(literal, claves);
  // The open's check of the whole file against the dictionary, and the comparison of its
  // conditions with a library, on the bytes as they are.
  const std::string bytes(reinterpret_cast<const char*>(datos), n);
  declaracionesbdl::Comprueba(ruta, bytes);
  declaracionesbdl::Distintas(bytes, literal.Texto(), {"SPACE-CONDITIONS", "DAY-SCHEDULE-PD", "SCHEDULE-PD"});

  for (const std::string& p : palabras) {
    todo.CuentaObjetos(p);
    todo.CuentaObjetosEnRango(texto.size() / 3, texto.size() / 2, p);
    todo.Rebobina();
    std::string nombre;
    for (int i = 0; i < 8 && todo.LeeSiguienteObjeto(p, nombre); ++i) {
      const std::string citado = "\"" + nombre + "\"";
      // A block is queried with its own keys: every key of the file on every block costs
      // most of a run and reaches no other code.
      LeerBDL bloque = LeerBDL::LeerBDLBloque(todo, p, citado);
      consulta(bloque, fuzz::Claves(bloque.Texto(), 8));
      bool encontrado = false;
      LeerBDL conDefectos = LeerBDL::LeerBDLBloqueConDefectos(todo, p, citado, encontrado);
      size_t ini = 0, fin = 0;
      todo.DameBloqueObjeto(p, citado, ini, fin);
      todo.DameBloqueElemento(p, citado, ini, fin);
      todo.DameBloqueObjeto(p, nombre, ini, fin);
    }
    todo.Rebobina();
    for (int i = 0; i < 8 && !todo.DameSiguienteObjeto(p).empty(); ++i) {
    }
  }
  for (const std::string& nombre : nombres) {
    size_t ini = 0, fin = 0;
    if (!palabras.empty()) todo.DameBloqueObjeto(palabras[0], nombre, ini, fin);
  }

  // Library entries: the headers the bytes hold, each read back by its own fields.
  for (const char* tipo : {"MATERIAL", "LAYERS", "GLASS-TYPE", "WINDOW", "SCHEDULE"}) {
    literal.CuentaEntradasLibreria(tipo);
    literal.Rebobina();
    std::string codigo, tipoEntrada, tercero;
    for (int i = 0; i < 8 && literal.LeeEntradaLibreria(tipo, codigo, tipoEntrada, tercero); ++i) {
      LeerBDL entrada = LeerBDL::LeerBDLLibreria("entrada.lib", tipo, tipoEntrada, codigo);
      consulta(entrada, fuzz::Claves(entrada.Texto(), 8));
      LeerBDL::LeerBDLLibreria("entrada.lib", tipo, "*", codigo);
    }
  }
  LeerBDL::LeerBDLLibreria("../entrada.inp", "MATERIAL", "*", "X");
  return 0;
}
