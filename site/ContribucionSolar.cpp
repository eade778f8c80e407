#include "site/ContribucionSolar.h"

#include "core/Texto1252.h"
#include "site/Ciudad.h"

namespace contribucionsolar {

std::optional<int> Minima() {
  static const int kMinimo[] = {30, 30, 50, 60, 70};
  int zona = 0;
  if (Ciudad* c = Ciudad::DameInstancia()) c->DameValorEntero("Zona climática", zona);
  if (zona < 1 || zona > 5) return std::nullopt;
  return kMinimo[zona - 1];
}

std::string MotivoSinMinima() {
  if (Minima()) return {};
  std::string localidad;
  if (Ciudad* c = Ciudad::DameInstancia()) c->DameValorCadena("Localidad", localidad);
  return "La localidad \"" + texto1252::aUtf8(localidad) +
         "\" no tiene todavía zona solar en el catálogo de localidades, que solo puede venir de la "
         "tabla publicada: la contribución solar mínima de ACS (HE-4) no está disponible, y el "
         "ACS del edificio de referencia, que la necesita, no se calcula.";
}

}  // namespace contribucionsolar
