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
void EtapasCalculo::CompruebaRequerimientosMinimos(const ClimaMensual& clima, const std::string& zonaClimatica,
                                                   const std::string& rutaTablas) {
  if (!edificio) Falta("el edificio");
  edificio->CompruebaRequerimientosMinimos(clima.temperaturaExterior.data(), clima.temperaturaMediaAnual,
                                           clima.temperaturaInterior.data(), clima.humedadExterior.data(),
                                           clima.humedadInterior.data(), zonaClimatica, rutaTablas);
}
void EtapasCalculo::SimulaConProgreso(Progreso&, const std::string&) { Falta("la simulación horaria"); }
void EtapasCalculo::EscribeCargas() { Falta("la escritura de las cargas"); }
void EtapasCalculo::ProcesaResultados(const std::string&) { Falta("el informe de resultados"); }
void EtapasCalculo::EscribeTablaElementos(const std::string&) { Falta("la tabla de elementos"); }
void EtapasCalculo::EscribeResumen() { Falta("el resumen de zonas"); }

}  // namespace motor
