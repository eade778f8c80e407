// The construction-library loader: the bytes as a library file read by the database of
// the program list (all six catalogues) and of the standard list, as the main window
// loads the catalogue, then the check of what the program list's elements name and carry.
// Elements it cannot load go to the check log.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "EntornoFuzz.h"
#include "core/AvisoCarga.h"
#include "core/LugarObjeto.h"
#include "library/CompruebaLibreria.h"
#include "library/GestorBD.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdLibreria.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"

namespace {

void liberaCatalogos() {
  for (std::uint8_t k : {0, 2, 3, 6}) {
    if (auto* c = bdCerramientos::Registrada(k)) c->Libera();
    if (auto* m = bdMateriales::Registrada(k)) m->Libera();
    if (auto* h = bdHuecos::Registrada(k)) h->Libera();
    if (auto* a = bdAcristalamientos::Registrada(k)) a->Libera();
    if (auto* f = bdMarcos::Registrada(k)) f->Libera();
    if (auto* p = bdPuentesTermicos::Registrada(k)) p->Libera();
  }
}

// The check keeps the line index of the last four texts it looked in: four texts without
// an object take their places (four passes, as each pass that misses puts one in), so that
// a run frees all it made and the fuzzer's leak check, a scan of the whole heap, follows
// only a run that really keeps memory.
void vaciaIndices() {
  static constexpr std::string_view kSinObjetos[] = {"a", "b", "c", "d"};
  for (int pasada = 0; pasada < 4; ++pasada)
    for (std::string_view t : kSinObjetos) lugarobjeto::LineaObjeto(t, "", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  static bool preparado = [] {
    fuzz::PreparaPrograma();
    AvisoCarga::Instala([](int, const std::string&) {});
    return true;
  }();
  (void)preparado;
  const std::string ruta = fuzz::Escribe("librerias/BDCATALOGO.BDC", datos, n);
  const std::vector<compruebalibreria::Fuente> fuentes{{ruta, std::string(reinterpret_cast<const char*>(datos), n)}};
  for (std::uint8_t tipo : {bdLibreria::Programa, bdLibreria::Estandar, bdLibreria::SolucionTecnica}) {
    GestorBD bd("Programa", tipo);
    bd.LeeTipoLibreria(ruta);
    compruebalibreria::Informe informe;
    compruebalibreria::Comprueba(tipo, fuentes, "en el fichero", informe);
  }
  liberaCatalogos();
  vaciaIndices();
  return 0;
}
