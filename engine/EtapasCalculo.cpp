#include "engine/EtapasCalculo.h"

#include <string>

#include "core/Texto1252.h"
#include "engine/Edificio.h"
#include "engine/Global2.h"

namespace motor {

void EtapasCalculo::Falta(const char* paso) {
  Global2::FallaFatal(texto1252::desdeUtf8(std::string("El motor no puede completar el cálculo: falta ") + paso +
                                           ".\n"),
                      3);
}

void EtapasCalculo::CreaResultados(const std::string&) { Falta("el fichero de resultados"); }
void EtapasCalculo::AbrirFicherosCargas(const std::string&, const std::string&) {
  Falta("la escritura de los ficheros de cargas");
}
EtapasCalculo::EtapasCalculo() = default;
EtapasCalculo::~EtapasCalculo() = default;

void EtapasCalculo::CreaEdificio(const std::string& metodo, const std::string& programa, const std::string& clima,
                                 Excitacion& excitacion) {
  edificio = std::make_unique<Edificio>(metodo, programa, clima, excitacion);
}
int EtapasCalculo::NumeroZonas() {
  if (!edificio) Falta("el edificio");
  return edificio->numeroEspacios;
}
void EtapasCalculo::DestruyeEdificio() { edificio.reset(); }
void EtapasCalculo::ReservaCargas(int) { Falta("la reserva de las tablas de cargas"); }
void EtapasCalculo::CompruebaRequerimientosMinimos(const ClimaMensual&, const std::string&, const std::string&) {
  Falta("la comprobación de requerimientos mínimos");
}
void EtapasCalculo::SimulaConProgreso(Progreso& progreso, const std::string& defectos) {
  if (!edificio) Falta("el edificio");
  edificio->SimulaConProgreso(&progreso, defectos);
}
void EtapasCalculo::EscribeCargas() { Falta("la escritura de las cargas"); }
void EtapasCalculo::ProcesaResultados(const std::string&) { Falta("el informe de resultados"); }
void EtapasCalculo::EscribeTablaElementos(const std::string&) { Falta("la tabla de elementos"); }
void EtapasCalculo::EscribeResumen() {
  if (!edificio) Falta("el edificio");
  edificio->EscribeResumen();
}

}  // namespace motor
