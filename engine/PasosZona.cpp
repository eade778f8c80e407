/*
 * Hands each call on to the zone's own method of the same name, with the arguments in the same
 * order. It holds no state and checks nothing, so sequencing stays with the caller and a derived
 * class can override a step to observe it.
 */
#include "engine/PasosZona.h"

#include "engine/Zona.h"

namespace motor {

// Virtual, so that a derived object can be deleted through a PasosZona pointer.
PasosZona::~PasosZona() = default;

void PasosZona::IniciaSuperficies(Zona& zona) { zona.IniciaSuperficies(); }
// The flow table travels as a bare pointer; nothing here copies it or takes ownership.
void PasosZona::LeeVentilacionEntreZonas(Zona& zona, float** caudales) { zona.LeeVentilacionEntreZonas(caudales); }
void PasosZona::PonInfiltracion(Zona& zona, float renovaciones) { zona.PonInfiltracion(renovaciones); }
void PasosZona::CalculaCaudalesExteriores(Zona& zona, int horas, float** caudales) {
  zona.CalculaCaudalesExteriores(horas, caudales);
}
void PasosZona::CalculaCaudalExteriorHora(Zona& zona, int hora, float** caudales, float* fraccion) {
  zona.CalculaCaudalExteriorHora(hora, caudales, fraccion);
}

// Kept as a call apart from the first calculation, so an override can tell the two kinds of
// iteration from one another.
void PasosZona::RepiteCaudalExteriorHora(Zona& zona, int hora, float** caudales, float* fraccion) {
  zona.RepiteCaudalExteriorHora(hora, caudales, fraccion);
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
// The results go straight into the caller's array, whose length is not passed.
void PasosZona::EscalaCarga(Zona& zona, float factor, float* salida) { zona.EscalaCarga(factor, salida); }
void PasosZona::EscribeResultados(Zona& zona) { zona.EscribeResultados(); }

void PasosZona::ReservaAcumulados(Zona& zona) { zona.ReservaAcumulados(); }
void PasosZona::CalculaFactoresForma(Zona& zona) { zona.CalculaFactoresForma(); }
void PasosZona::PreparaFuncionZona(Zona& zona) { zona.PreparaFuncionZona(); }
void PasosZona::CalculaCargaIdeal(Zona& zona, int hora, float** caudales) { zona.CalculaCargaIdeal(hora, caudales); }
// Belongs after the ideal loads of the hour for all zones, not after those of one zone.
void PasosZona::CierraHora(Zona& zona, int hora) { zona.CierraHora(hora); }
void PasosZona::LiberaAcumulados(Zona& zona) { zona.LiberaAcumulados(); }

}  // namespace motor
