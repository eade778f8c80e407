// The floor's view of the real space class, kept apart from Planta.cpp so that the
// floor builds and tests against any space that installs its operations.
#include <ostream>

#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/Planta.h"

namespace {
// Gives null for a child that is not an Espacio. Each operation below tests for that and then does
// nothing or returns a neutral value (0, null or false), so a floor can run them over children of
// mixed types.
Espacio* comoEspacio(ObjetoBase& o) { return dynamic_cast<Espacio*>(&o); }
}  // namespace

void Planta::InstalaOperacionesEspacio() {
  // Starts from the set already installed, so an operation not assigned below would keep its
  // earlier value.
  OperacionesEspacio ops = DameOperacionesEspacio();
  ops.dibuja3D = [](ObjetoBase& o) {
    if (Espacio* e = comoEspacio(o)) e->Dibuja3D();
  };
  ops.dibuja3DConMuros = [](ObjetoBase& o) {
    if (Espacio* e = comoEspacio(o)) e->Dibuja3DConMuros();
  };
  ops.eliminaMuros = [](ObjetoBase& o) {
    if (Espacio* e = comoEspacio(o)) e->EliminaMuros();
  };
  ops.cuentaUsosPoligono = [](ObjetoBase& o, const std::string& n) {
    Espacio* e = comoEspacio(o);
    return e ? e->CuentaUsosPoligono(n) : 0;
  };
  // The outline stays owned by the space; the pointer is good only while the space keeps that same
  // outline.
  ops.dameCoordenadas = [](ObjetoBase& o) -> const Coordenadas* {
    Espacio* e = comoEspacio(o);
    return e && e->coordenadas ? e->coordenadas.get() : nullptr;
  };
  // Only the pointer is stored, so the polygon must live as long as the space may use it.
  ops.ponPoligono = [](ObjetoBase& o, Poligono* p) {
    if (Espacio* e = comoEspacio(o)) e->poligonoActual = p;
  };
  ops.escribeZona = [](ObjetoBase& o, std::ostream& salida) {
    if (Espacio* e = comoEspacio(o)) e->EscribeZona(salida);
  };
  ops.escribeSistema = [](ObjetoBase& o, std::ostream& salida) {
    Espacio* e = comoEspacio(o);
    return e ? e->EscribeSistema(salida) : false;
  };
  ops.escribeCondiciones = [](ObjetoBase& o, std::ostream& salida) {
    if (Espacio* e = comoEspacio(o)) e->EscribeCondiciones(salida);
  };
  PonOperacionesEspacio(std::move(ops));
}
