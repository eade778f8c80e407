#include "engine/ZonalModel.h"

#include "core/Texto1252.h"
#include "engine/Global2.h"

namespace motor {

namespace {
[[noreturn]] void sinModelo() {
  Global2::FallaFatal(texto1252::desdeUtf8("ZONAL-MODEL: el modelo zonal no está disponible en este motor\n"), 3);
}
}  // namespace

void ZonalModel::Avanza(int, float, float, int) { sinModelo(); }
int ZonalModel::DameNumeroCeldas() const { sinModelo(); }
void ZonalModel::ResuelveConcentraciones(float**) { sinModelo(); }
float ZonalModel::DameTemperaturaMedia() const { sinModelo(); }
const float* ZonalModel::DameConcentracionesMedias() const { sinModelo(); }
void ZonalModel::CierraPaso() { sinModelo(); }

}  // namespace motor
