// Readers of the walls, windows, shades and virtual surfaces of the building. Until they
// are part of the engine, a description that holds such objects stops the run with a
// message that names what is missing, never with a building that silently lacks them.
#include "engine/Edificio.h"
#include "engine/LeerBDL.h"

namespace motor {

void Edificio::LeeCerramiento(int, const std::string&) { falta("la lectura de cerramientos"); }
void Edificio::LeeMuroTrombe(const std::string&) { falta("la lectura de muros Trombe"); }
void Edificio::LeePanelRadiante(const std::string&) { falta("la lectura de paneles radiantes"); }

void Edificio::LeeSombras(const std::string& clave) {
  if (bdl.CuentaObjetos(clave) > 0) falta("la lectura de sombras");
}

void Edificio::LeeSuperficiesVirtuales() {
  if (bdl.CuentaObjetos("VIRTUAL-SURFACE") > 0) falta("la lectura de superficies virtuales");
}

}  // namespace motor
