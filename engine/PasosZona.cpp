#include "engine/PasosZona.h"

#include <string>

#include "core/Texto1252.h"
#include "engine/Global2.h"
#include "engine/Zona.h"

namespace motor {

PasosZona::~PasosZona() = default;

void PasosZona::Falta(const char* paso) {
  Global2::FallaFatal(
      texto1252::desdeUtf8(std::string("El motor no puede completar el cálculo: falta ") + paso + ".\n"), 3);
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

void PasosZona::CalculaCargasVentilacion(Zona& zona) { zona.CalculaCargasVentilacion(); }
void PasosZona::LeeCondicionesPunta(Zona& zona) { zona.LeeCondicionesPunta(); }
void PasosZona::RelajaArranque(Zona& zona, float factor) { zona.RelajaArranque(factor); }
float PasosZona::DameTemperaturaAire(Zona& zona, int hora) { return zona.DameTemperaturaAire(hora); }
void PasosZona::ResuelveHora(Zona& zona, bool primeraIteracion, int hora, int numeroZonas, float** caudales,
                             float* desviaciones) {
  zona.ResuelveHora(primeraIteracion, hora, numeroZonas, caudales, desviaciones);
}
void PasosZona::PasadaFinal(Zona& zona) { zona.PasadaFinal(); }
void PasosZona::EscalaCarga(Zona& zona, float factor, float* salida) { zona.EscalaCarga(factor, salida); }
void PasosZona::EscribeResultados(Zona& zona) { zona.EscribeResultados(); }

// The zone's surface balance is not part of this engine yet.
void PasosZona::ReservaAcumulados(Zona&) { Falta("el método MATRICIAL de la zona"); }
void PasosZona::CalculaFactoresForma(Zona&) { Falta("el método MATRICIAL de la zona"); }
void PasosZona::PreparaFuncionZona(Zona&) { Falta("el método MATRICIAL de la zona"); }
void PasosZona::CalculaCargaIdeal(Zona&, int, float**) { Falta("el método MATRICIAL de la zona"); }
void PasosZona::LiberaAcumulados(Zona&) { Falta("el método MATRICIAL de la zona"); }

}  // namespace motor
