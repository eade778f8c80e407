// The locality catalogue reader: the bytes as the locality file of an edition and
// language that has one (the input's length picks which, so every line layout is reached
// and each run parses once), read as the catalogue is on first use, then the lookups the
// locality dialogues make for every locality it holds.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "EntornoFuzz.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "site/Ciudad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  fuzz::PreparaPrograma();
  const std::pair<unsigned char, unsigned char> ediciones[] = {
      {Version::Brimsel, Idioma::Espanol}, {Version::Brimsel, Idioma::Regional}, {Version::Hovnar, Idioma::Espanol},
      {6, Idioma::Espanol}, {Version::Duskarel, Idioma::Espanol}};
  const size_t cuantas = sizeof ediciones / sizeof ediciones[0];
  for (const auto& [edicion, idioma] : {ediciones[n % cuantas]}) {
    Version::DameInstancia()->PonVersion(edicion);
    Idioma::DameInstancia()->PonIdioma(idioma);
    Ciudad::BorraLocalidades();
    fuzz::Escribe("meteo/" + Ciudad::DameNombreFichero(), datos, n);
    Ciudad* c = Ciudad::DameInstancia();
    std::vector<std::string> nombres, provincias, zonas, lista;
    c->LlenaNombres(nombres);
    c->LlenaProvincias("Provincias", provincias);
    c->LlenaProvincias("Zonas", zonas);
    c->LlenaLocalidades("Zonas", "-- Todas --", lista);
    for (const std::string& p : provincias) c->LlenaLocalidades("Localidades", p, lista);
    for (const std::string& z : zonas) c->LlenaLocalidades("Zonas", z, lista);
    for (size_t i = 0; i < nombres.size() && i < 16; ++i) {
      c->AsignaValorCadena("Ciudad", nombres[i]);
      std::string s;
      float f = 0;
      int e = 0;
      std::array<float, ObjetoCiudad::kMeses> meses{};
      for (const char* k : {"Ciudad", "Localidad", "Provincia", "LocalidadRef", "Fichero", "Zona"})
        c->DameValorCadena(k, s);
      for (const char* k : {"Latitud", "Altitud", "Longitud", "LongitudRef", "demCalUni", "demRefUni", "demCalBlo",
                            "demRefBlo", "limFGUni", "limFGBlo"}) {
        c->DameValorReal(k, f);
        c->DameValorEntero(k, e);
      }
      c->DameMeses("Meses", meses);
      c->EsPeninsular();
    }
  }
  Ciudad::BorraLocalidades();
  Error::Libera();
  Version::Libera();
  Idioma::Libera();
  return 0;
}
