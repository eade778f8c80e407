/*
 * Holds four process-wide window pointers, null at start, behind plain getters and setters. The
 * slots own nothing, so a window must be taken out of its slot before it is destroyed.
 */
#include "results/VentanaResultados.h"

#include "results/FormularioResEspacio.h"

namespace {
VentanaResultados* blanca = nullptr;
VentanaResultados* edificio = nullptr;
VentanaResultados* ventana = nullptr;
FormularioResEspacio* espacio = nullptr;
}  // namespace

namespace ventanasresultados {
VentanaResultados* forVentanaBlanca() { return blanca; }
VentanaResultados* forResEdificio() { return edificio; }
VentanaResultados* forResVentana() { return ventana; }
FormularioResEspacio* forResEspacio() { return espacio; }
void PonForVentanaBlanca(VentanaResultados* v) { blanca = v; }
void PonForResEdificio(VentanaResultados* v) { edificio = v; }
void PonForResVentana(VentanaResultados* v) { ventana = v; }
void PonForResEspacio(FormularioResEspacio* v) { espacio = v; }
}  // namespace ventanasresultados
