// ZONAL-MODEL: from hour 96 on the zonal (cell) model resolves the space's air; the
// node hands it the faces of its elements and takes back the air in front of each.
#include <algorithm>
#include <cmath>

#include "core/NumeroC.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Directorios.h"
#include "engine/Domain.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/ZonalModel.h"
#include "engine/ZonalZone.h"

namespace motor {

// The schedule value is truncated, so 1.9 gives mode 1. Without a schedule the mode is 0, and
// steps past its end use the last hour.
int ZonalZone::DameModoVentilador(int paso) const {
  if (!sistemas || sistemas->ventiladorHorario.empty()) return 0;
  const int n = std::clamp(int(std::floor(DameTiempo(paso))), 0, int(sistemas->ventiladorHorario.size()) - 1);
  return static_cast<int>(sistemas->ventiladorHorario[size_t(n)]);
}

// A null pointer sets the means to 0.
void ZonalZone::PonConcentracionesMedias(const float* c) {
  for (int k = 0; k < numeroPolutantes; ++k) concentracionesMedias[size_t(k)] = c ? c[k] : 0.0f;
}

// Runs in a fixed order: surface temperatures and sources go to the domain, the model advances,
// the cell concentrations are solved, and the results come back to the node. Reading back earlier
// would give the previous step's air.
void ZonalZone::MetodoZonal(int paso) {
  if (!modeloZonal || !dominio) noDisponible("ZONAL-MODEL (sin dominio)");
  const float t = DameTiempo(paso);
  // The node works in Celsius and the domain in kelvin, so 273.15 is added on the way in and taken
  // off on the way out.
  for (int i = 0; i < numeroElementos; ++i) dominio->PonTemperaturaSuperficie(i, tZona[size_t(i)][0] + 273.15f);
  for (int k = 0; k < numeroPolutantes; ++k)
    for (int j = 0; j < numeroElementos; ++j) {
      dominio->PonValorContaminanteZona(k, j, polZona[size_t(k)][size_t(j)][0]);
      // Reset for each element so that no emission carries over from the one before.
      float emision = 0.0f;
      elementos[size_t(j)]->DameEmisionPolutante(k, &emision);
      dominio->PonFuenteContaminante(k, j, emision);
    }
  const Global2* g = Global2::DameInstancia();
  const float dt = g ? g->pasoTiempo : entorno::defectos().deltaT;
  modeloZonal->Avanza(paso, dt, t, DameModoVentilador(paso));

  numeroCeldas = modeloZonal->DameNumeroCeldas();
  concentracionesCeldas.assign(size_t(numeroPolutantes), {});
  std::vector<float*> filas(size_t(numeroPolutantes), nullptr);
  for (int k = 0; k < numeroPolutantes; ++k) {
    // Cells start from the zone's previous concentration. The row pointers in filas stay valid
    // only while these vectors are not resized.
    concentracionesCeldas[size_t(k)].assign(size_t(std::max(numeroCeldas, 0)), concentracionesZona[size_t(k)]);
    filas[size_t(k)] = concentracionesCeldas[size_t(k)].data();
  }
  modeloZonal->ResuelveConcentraciones(filas.data());

  dominio->EscribeCorrespondencia();
  for (int i = 0; i < numeroElementos; ++i) tAireLocal[size_t(i)] = dominio->TemperaturaJuntoSuperficie(i) - 273.15f;
  for (int k = 0; k < numeroPolutantes; ++k)
    for (int j = 0; j < numeroElementos; ++j) cAZ[size_t(k)][size_t(j)] = dominio->ConcentracionJuntoSuperficie(k, j);

  PonTemperaturaMedia(modeloZonal->DameTemperaturaMedia() - 273.15f);
  const float* medias = modeloZonal->DameConcentracionesMedias();
  // Replaces the values that seeded the cells, so it has to come after the solution.
  for (int k = 0; k < numeroPolutantes; ++k) concentracionesZona[size_t(k)] = medias ? medias[k] : 0.0f;
  PonConcentracionesMedias(medias);

  dominio->PonTemperaturaReferencia(temperaturaMedia + 273.15f);
  modeloZonal->CierraPaso();
  EscribeResultadoZonal();
}

// Layout: one line per element with its air temperature, one per element and pollutant, then a row
// of twelve zeros.
void ZonalZone::EscribeResultadoZonal() {
  std::string texto;
  for (int i = 0; i < numeroElementos; ++i) texto += numeroc::formato("%d %f\r\n", i, tAireLocal[size_t(i)]);
  for (int i = 0; i < numeroElementos; ++i)
    for (int k = 0; k < numeroPolutantes; ++k)
      texto += numeroc::formato("%d %d %f\r\n", i, k, cAZ[size_t(k)][size_t(i)]);
  for (int j = 0; j < 12; ++j) texto += numeroc::formato("%f ", 0.0f);
  texto += "\r\n";
  // Space index 0 writes $$$RESU001.txt. Opening with "wb" replaces the previous step's file and
  // keeps the explicit line ends as written.
  const std::string ruta = directorios->DameRutaTmp(numeroc::formato("$$$RESU%03d.txt", indiceEspacio() + 1));
  std::FILE* f = std::fopen(ruta.c_str(), "wb");
  // A result file for inspection: when it cannot be written the run goes on.
  if (!f) return;
  escribeTraza(f, texto);
  std::fclose(f);
}

}  // namespace motor
