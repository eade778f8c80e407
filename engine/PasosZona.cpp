#include "engine/PasosZona.h"

#include <string>

#include "core/Texto1252.h"
#include "engine/Global2.h"
#include "engine/Zona.h"

namespace motor {

PasosZona::~PasosZona() = default;

void PasosZona::Falta(const char* paso) {
  Global2::FallaFatal(texto1252::desdeUtf8(std::string("El motor no puede completar el cálculo: falta ") + paso +
                                           ".\n"),
                      3);
}

void PasosZona::IniciaSuperficies(Zona& zona) { zona.IniciaSuperficies(); }
void PasosZona::LeeVentilacionEntreZonas(Zona& zona, float** caudales) { zona.LeeVentilacionEntreZonas(caudales); }
void PasosZona::PonInfiltracion(Zona& zona, float renovaciones) { zona.PonInfiltracion(renovaciones); }
void PasosZona::CalculaCaudalesExteriores(Zona& zona, int horas, float** caudales) {
  zona.CalculaCaudalesExteriores(horas, caudales);
}
void PasosZona::CalculaCaudalExteriorHora(Zona& zona, int hora, float** caudales, float* fraccion) {
  zona.CalculaCaudalExteriorHora(hora, caudales, fraccion);
}

// The zone's loads, its hourly solve, its peak-load conditions, its results and its
// surface balance are not part of this engine yet.
void PasosZona::CalculaCargasVentilacion(Zona&) { Falta("el cálculo de las cargas de la zona"); }
void PasosZona::LeeCondicionesPunta(Zona&) { Falta("la lectura de las condiciones de punta de la zona"); }
void PasosZona::RelajaArranque(Zona&, float) { Falta("el arranque de la simulación horaria de la zona"); }
float PasosZona::DameTemperaturaAire(Zona&, int) { Falta("la temperatura horaria de la zona"); }
void PasosZona::ResuelveHora(Zona&, bool, int, int, float**, float*) { Falta("la simulación horaria de la zona"); }
void PasosZona::PasadaFinal(Zona&) { Falta("la pasada final de cargas de la zona"); }
void PasosZona::EscalaCarga(Zona&, float, float*) { Falta("la carga horaria de la zona"); }
void PasosZona::EscribeResultados(Zona&) { Falta("la escritura de resultados de la zona"); }
void PasosZona::ReservaAcumulados(Zona&) { Falta("el método MATRICIAL de la zona"); }
void PasosZona::CalculaFactoresForma(Zona&) { Falta("el método MATRICIAL de la zona"); }
void PasosZona::PreparaFuncionZona(Zona&) { Falta("el método MATRICIAL de la zona"); }
void PasosZona::CalculaCargaIdeal(Zona&, int, float**) { Falta("el método MATRICIAL de la zona"); }
void PasosZona::LiberaAcumulados(Zona&) { Falta("el método MATRICIAL de la zona"); }

}  // namespace motor
