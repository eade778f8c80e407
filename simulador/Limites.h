#pragma once
// The physical bounds of a document's figures, checked before anything is simulated:
// energy types, outdoor-air and supply flows, nominal capacities and inputs, and every
// equipment's capacity, input and efficiency over the whole range of the factors it
// names (not only at its rating point).
#include "simulador/Documento.h"
#include "simulador/Equipos.h"

namespace simulador {

// Throws ErrorSimulacion naming the element, the factor and the condition at fault.
void CompruebaLimites(const Documento& documento);

// The efficiency an equipment can reach at most at any hour in heating (calor) or
// cooling, by its class and the carrier of that service (a boiler on net calorific value,
// a heat pump's COP or EER, cooling on a fuel a heat-driven machine's); 0 for none here.
double EficienciaMaxima(const Generador& g, bool calor);
// "el rendimiento", "el COP" or "el EER" of the equipment, for a message.
const char* QueEficiencia(const Generador& g, bool calor);

// The conditions the factors of an equipment's service use, at c, and its load, for a
// message: "con 6 °C exteriores y al 50 % de su capacidad".
std::string TextoCondiciones(const Generador& g, bool calor, const Condiciones& c, double carga);

}  // namespace simulador
