// The engine's description reader: the bytes as the run's description (alone and
// followed by a catalogue), every object of the input's own kinds cut out, pieces, the
// value, list, schedule and vertex readers on the input's own keys, and library entries
// of the same bytes as a library file. The run's documented stop (FinEjecucion) is a
// clean outcome; anything else that escapes is a finding.
#include <array>
#include <string>
#include <vector>

#include "EntornoFuzz.h"
#include "engine/Directorios.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"

using motor::LeerBDL;

namespace {

template <typename F>
void intenta(F&& f) {
  try {
    f();
  } catch (const motor::FinEjecucion&) {
  }
}

void consulta(const LeerBDL& l, const std::vector<std::string>& claves) {
  for (const std::string& c : claves) {
    int e = 0;
    float f = 0;
    std::string s;
    std::vector<float> reales, p, q;
    std::vector<std::string> cadenas;
    // A value that is no number ends the run (FinEjecucion): each read is tried alone,
    // so the ones after it are still reached.
    intenta([&] { l.LeeEntero(c, e); });
    intenta([&] { l.LeeReal(c, f); });
    l.LeeCadena(c, s);
    intenta([&] { l.LeeListaReales(c, reales); });
    intenta([&] { l.LeeListaRealesDefecto(c, reales); });
    l.LeeListaCadenas(c, cadenas);
    l.CuentaCadenasLista(c);
    l.CuentaValoresLista(c);
    intenta([&] { l.LeeLado(c, 3, p, q); });
    intenta([&] { l.LeeValoresSchedule(c, 24, reales); });
  }
  const int n = l.CuentaVertices();
  std::vector<std::array<float, 3>> v3;
  std::vector<std::array<float, 2>> v2;
  intenta([&] { l.LeeVertices(v3, n < 0 ? 0 : n % 64); });
  intenta([&] { l.LeeVertices2D(v2, n < 0 ? 0 : n % 64); });
  intenta([&] { l.LeeVertices(v3, 4); });
}

void recorre(const std::string& ruta, const std::string& bytes) {
  LeerBDL todo(ruta);
  const std::string& texto = todo.Texto();
  const std::vector<std::string> claves = fuzz::Claves(texto);
  const std::vector<std::string> palabras = fuzz::Palabras(texto);
  consulta(todo, claves);
  for (const std::string& tipo : palabras) {
    todo.CuentaObjetos(tipo);
    todo.CuentaObjetosHasta(texto.size() / 4, texto.size() / 2, tipo);
    todo.Rebobina();
    std::string nombre;
    for (int i = 0; i < 8 && todo.SiguienteNombre(nombre, tipo); ++i) {
      // Objects and pieces are queried with their own keys: every key of the file on every
      // object costs most of a run and reaches no other code.
      LeerBDL objeto(todo, tipo, nombre);
      consulta(objeto, fuzz::Claves(objeto.Texto(), 8));
      bool encontrado = false;
      LeerBDL pieza(todo, nombre, encontrado);
      consulta(pieza, fuzz::Claves(pieza.Texto(), 8));
      size_t ini = 0, fin = 0;
      todo.LocalizaObjeto(tipo, nombre, ini, fin);
      todo.LocalizaObjetoEntre(tipo, palabras.front(), palabras.back(), nombre, ini, fin);
    }
  }
  LeerBDL conCatalogo(0, ruta, ruta);
  consulta(conCatalogo, claves);

  // Library entries by the fields of each header line the bytes hold.
  for (size_t h = bytes.find("$LIBRARY-ENTRY"); h != std::string::npos;
       h = bytes.find("$LIBRARY-ENTRY", h + 1)) {
    const std::string linea = bytes.substr(h, 96);
    auto campo = [&](size_t col, size_t largo) {
      if (linea.size() <= col) return std::string();
      std::string c = linea.substr(col, largo);
      while (!c.empty() && c.back() == ' ') c.pop_back();
      return c;
    };
    try {
      LeerBDL entrada("entrada.lib", campo(47, 16), campo(63, 16), campo(15, 32));
      consulta(entrada, fuzz::Claves(entrada.Texto(), 8));
    } catch (const motor::FinEjecucion&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  static bool preparado = [] {
    motor::PonDirectorioPrograma(fuzz::Instalacion());
    return true;
  }();
  (void)preparado;
  const std::string ruta = fuzz::Escribe("entrada.inp", datos, n);
  fuzz::Escribe("librerias/entrada.lib", datos, n);
  try {
    recorre(ruta, std::string(reinterpret_cast<const char*>(datos), n));
  } catch (const motor::FinEjecucion&) {
    // the engine's clean stop
  }
  return 0;
}
