/*
 * Carries out the building steps of a run by delegating to the building, the shared Global2 state
 * and the output writers. CreaEdificio has to come before the steps that use the building, which
 * otherwise end the run through Falta. The view read by the report and the element table is built
 * on first demand and then shared by both.
 */
#include "engine/EtapasCalculo.h"

#include <string>

#include "core/Texto1252.h"
#include "engine/Edificio.h"
#include "engine/EdificioSalidas.h"
#include "engine/Global2.h"
#include "engine/PostproNBE.h"
#include "engine/Resultados.h"
#include "engine/TablaElementos.h"

namespace motor {

void EtapasCalculo::Falta(const char* paso) {
  // The whole sentence is converted from UTF-8 at once, so paso must be UTF-8 too.
  Global2::FallaFatal(texto1252::desdeUtf8(std::string("El motor no puede completar el cálculo: falta ") + paso +
                                           ".\n"),
                      3);
}

namespace {

Global2& global() {
  Global2* g = Global2::DameInstancia();
  if (!g) Global2::FallaFatal(texto1252::desdeUtf8("El motor no puede completar el cálculo: falta el estado del cálculo.\n"));
  return *g;
}

}  // namespace

void EtapasCalculo::CreaResultados(const std::string& ruta) {
  resultados = std::make_unique<Resultados>(ruta);
  // The instance pointer only borrows the object; the unique_ptr keeps ownership.
  Resultados::PonInstancia(resultados.get());
}
void EtapasCalculo::DestruyeResultados() {
  // Cleared before the object is freed, so that the instance pointer never dangles.
  Resultados::PonInstancia(nullptr);
  resultados.reset();
}
void EtapasCalculo::CierraResultados() {
  if (resultados) resultados->Cierra();
}
void EtapasCalculo::AbrirFicherosCargas(const std::string& rutaTC, const std::string& rutaTV) {
  global().AbrirFicherosCargas(rutaTC, rutaTV);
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
void EtapasCalculo::DestruyeEdificio() {
  // The view was made from *edificio, so it is released before the building it reads.
  salidas.reset();
  edificio.reset();
}
EdificioSalidas* EtapasCalculo::DameEdificioSalidas() {
  // Returns null instead of stopping, which lets each caller name its own missing step.
  if (!edificio) return nullptr;
  if (!salidas) salidas = CreaEdificioSalidas(*edificio);
  return salidas.get();
}
void EtapasCalculo::ReservaCargas(int zonas) {
  // Remembered because EscribeCargas must pass the count that sized the reservation; until then it
  // is 0.
  zonasCargas = zonas;
  global().ReservaCargas(zonas);
}
void EtapasCalculo::CompruebaRequerimientosMinimos(const ClimaMensual& clima, const std::string& zonaClimatica,
                                                   const std::string& rutaTablas) {
  if (!edificio) Falta("el edificio");
  edificio->CompruebaRequerimientosMinimos(clima.temperaturaExterior.data(), clima.temperaturaMediaAnual,
                                           clima.temperaturaInterior.data(), clima.humedadExterior.data(),
                                           clima.humedadInterior.data(), zonaClimatica, rutaTablas);
}
void EtapasCalculo::SimulaConProgreso(Progreso& progreso, const std::string& defectos) {
  if (!edificio) Falta("el edificio");
  edificio->SimulaConProgreso(&progreso, defectos);
}
void EtapasCalculo::EscribeCargas() { global().EscribeCargas(zonasCargas); }
void EtapasCalculo::ProcesaResultados(const std::string& ruta) {
  // This local hides the member of the same name: it is the outputs' view, not the building.
  EdificioSalidas* edificio = DameEdificioSalidas();
  if (!edificio) Falta("el edificio del informe de resultados");
  std::string r = ruta;
  PostproNBE informe(r, *edificio);
  informe.Procesa();
}
void EtapasCalculo::EscribeTablaElementos(const std::string& ruta) {
  EdificioSalidas* edificio = DameEdificioSalidas();
  if (!edificio) Falta("el edificio de la tabla de elementos");
  std::string r = ruta;
  TablaElementos tabla(*edificio);
  tabla.Escribe(r);
}
void EtapasCalculo::EscribeResumen() {
  if (!edificio) Falta("el edificio");
  edificio->EscribeResumen();
}

}  // namespace motor
