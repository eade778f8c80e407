// A space's type and operating condition set from its element menu: conditioned spaces
// take the building's condition, the others the first condition of their type in the
// edition's condition list, and a condition can be picked by name.
#include "core/Cambios.h"
#include "core/ListaCadenas.h"
#include "core/Version.h"
#include "model/Espacio.h"
#include "model/poligono.h"
#include "schedules/bdCondicionOperacion.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

Espacio* espacioDe(poligono* nodo) { return nodo ? dynamic_cast<Espacio*>(nodo->elemento) : nullptr; }

}  // namespace

std::string TFormVisualizacion3D::PrimeraCondicionDeTipo(const std::string& tipoEspacio) {
  // The demand and peak-load edition names its program conditions; every other edition
  // the standard conditions by their "NombreV".
  const bool programa = Version::DameInstancia()->DameVersion() == Version::Hovnar;
  ListaCadenas nombres;
  bdCondicionOperacion::DameInstancia(programa ? 3 : 0)->DameNombresPorTipo(nombres, tipoEspacio, !programa);
  return nombres.empty() ? std::string() : nombres.front();
}

void TFormVisualizacion3D::PonTipoEspacio(poligono* nodo, const std::string& tipoEspacio) {
  Espacio* espacio = espacioDe(nodo);
  if (!espacio) return;
  espacio->PonPropiedad("TipoEspacio", tipoEspacio);
  if (tipoEspacio == "Acondicionado") {
    ObjetoBase* planta = espacio->DamePadre();
    if (ObjetoBase* edificio = planta ? planta->DamePadre() : nullptr) {
      std::string condicion;
      edificio->DamePropiedad("SpaceCondition", condicion);
      espacio->PonPropiedad("Condicion", condicion);
    }
  } else {
    if (tipoEspacio == "No habitable") {
      espacio->ActualizaMurosVecinos();
      ArbolCambiado();
    }
    // A list without a condition of the type leaves the space's condition as it was.
    const std::string condicion = PrimeraCondicionDeTipo(tipoEspacio);
    if (!condicion.empty()) espacio->PonPropiedad("Condicion", condicion);
  }
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}

void TFormVisualizacion3D::Acondicionado(poligono* nodo) { PonTipoEspacio(nodo, "Acondicionado"); }
void TFormVisualizacion3D::NoAcondicionado(poligono* nodo) { PonTipoEspacio(nodo, "No acondicionado"); }
void TFormVisualizacion3D::NoHabitable(poligono* nodo) { PonTipoEspacio(nodo, "No habitable"); }

void TFormVisualizacion3D::ListarCondiciones(poligono* nodo, const std::string& titulo) {
  Espacio* espacio = espacioDe(nodo);
  if (!espacio) return;
  // The menu puts an access-key marker into the caption: only the first "&" goes.
  std::string condicion = titulo;
  if (const auto i = condicion.find('&'); i != std::string::npos) condicion.erase(i, 1);
  espacio->PonPropiedad("Condicion", condicion);
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}
