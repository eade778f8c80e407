// The reference generator's description reader: the bytes as the description file, every
// object of the input's own kinds cut out with its defaults, and the value readers on the
// input's own keys. The run's documented stop (FinEjecucion) is a clean outcome.
#include <string>
#include <vector>

#include "EntornoFuzz.h"
#include "refgen/Global2.h"
#include "refgen/LeerBDL.h"

using refgen::LeerBDL;

namespace {

void consulta(const LeerBDL& l, const std::vector<std::string>& claves) {
  for (const std::string& c : claves) {
    int e = 0;
    double d = 0;
    std::string s;
    std::vector<double> reales;
    std::vector<std::string> cadenas;
    // A value that is no number ends the run: each read is tried alone.
    try {
      l.LeeEntero(c, e);
    } catch (const refgen::FinEjecucion&) {
    }
    try {
      l.LeeReal(c, d);
    } catch (const refgen::FinEjecucion&) {
    }
    l.LeeCadena(c, s);
    try {
      l.LeeListaReales(c, 24, reales);
    } catch (const refgen::FinEjecucion&) {
    }
    try {
      l.LeeListaCadenas(c, cadenas);
    } catch (const refgen::FinEjecucion&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  const std::string ruta = fuzz::Escribe("entrada.inp", datos, n);
  try {
    LeerBDL todo(ruta);
    const std::vector<std::string> claves = fuzz::Claves(todo.Texto());
    consulta(todo, claves);
    for (const std::string& tipo : fuzz::Palabras(todo.Texto())) {
      todo.CuentaObjetos(tipo);
      todo.Rebobina();
      std::string nombre;
      for (int i = 0; i < 8 && todo.LeeSiguienteObjeto(tipo, nombre); ++i) {
        LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(todo, tipo, nombre);
        consulta(bloque, fuzz::Claves(bloque.Texto(), 8));
      }
    }
  } catch (const refgen::FinEjecucion&) {
  }
  return 0;
}
