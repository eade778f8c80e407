#include "systems/Localidad.h"

#include "core/AguaDeRed.h"
#include "core/Directorios.h"
#include "site/Ciudad.h"

namespace localidad {

float TemperaturaMedia() {
  float t = Ciudad::kSinLocalidad;
  Ciudad::DameInstancia()->DameValorReal("Temperatura media", t);
  return t;
}

std::optional<float> TemperaturaRedMedia() {
  // The selected locality's climate file, the one the engine and the simulation run on.
  std::string clima;
  if (Ciudad* ciudad = Ciudad::DameInstancia()) ciudad->DameValorCadena("Fichero", clima);
  Directorios* directorios = Directorios::DameInstancia();
  if (clima.empty() || !directorios) return std::nullopt;
  const std::optional<double> red = aguadered::MediaRedDelFichero(directorios->DameRutaMeteo(clima));
  if (!red) return std::nullopt;
  return static_cast<float>(*red);
}

}  // namespace localidad
