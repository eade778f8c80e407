/*
 * The constructor turns latitude, date and solar hour into sunrise, sunset and the day flag in one
 * pass through HorasSalidaPuesta. After that the object acts as a keyed record: overloads of
 * DamePropiedad serve each value by type, DameColor gives the state kept beside it, and
 * PonPropiedad replaces a value and its state from text. The declination, the two sun hours and
 * the day flag therefore belong to the arguments of construction, and a new date or latitude needs
 * a new object.
 */
#include "site/PosicionSolar.h"

#include <cmath>

#include "core/ConfiguracionRegional.h"
#include "core/EntradaSalida.h"

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kGradoRadian = kPi / 180.0L;

}  // namespace

PosicionSolar::PosicionSolar(float latitud_, int mes_, int dia_, float hora_)
    : ObjetoBase("PosicionSolar"),
      latitud(latitud_),
      estadoLatitud(estadovalor::kPorDefecto),
      mes(mes_),
      estadoMes(estadovalor::kPorDefecto),
      dia(dia_),
      estadoDia(estadovalor::kPorDefecto),
      hora(hora_),
      estadoHora(estadovalor::kPorDefecto),
      estadoAcimut(estadovalor::kPorDefecto),
      estadoAltura(estadovalor::kPorDefecto),
      estadoInclinacion(estadovalor::kPorDefecto),
      estadoOrientacion(estadovalor::kPorDefecto),
      estadoAlbedo(estadovalor::kPorDefecto),
      estadoEsDeDia(estadovalor::kPorDefecto) {
  // Has to come before the day test, which reads the horaSalida and horaPuesta that this call
  // sets.
  HorasSalidaPuesta();
  // The factors trim the day slightly at both ends: with sunrise at 6 and sunset at 18 the hour
  // must lie between 6.0006 and 17.99982, so the exact hour of sunrise counts as night. The pair
  // -1 / 25 makes every hour from 0 to 24 day, and -1 / -1 makes every one night.
  esDeDia = hora > 1.0001f * horaSalida && hora < 0.99999f * horaPuesta;
}

PosicionSolar::~PosicionSolar() = default;

void PosicionSolar::HorasSalidaPuesta() {
  const int n = EntradaSalida::DiaDelAno(dia, mes);
  // Degrees. With n = 81 the sum is 365, a full turn, and the declination is 0; with n = 172 it is
  // close to its maximum of 23.45.
  declinacion = 23.45L * std::sin(2.0L * kPi * (284 + n) / 365.0L);
  // Cosine of the hour angle at sunset. For latitude 40 and declination 23.45 it is about -0.364.
  const float x =
      static_cast<float>(-std::tan(latitud * kGradoRadian) * std::tan(declinacion * kGradoRadian));
  // Beyond -1 and 1 the arc cosine has no value, so both ends are handled before it. A NaN would
  // fail both comparisons, hence the explicit test that sends it here.
  if (x <= -1.0f || std::isnan(x)) {  // the sun does not set
    horaSalida = -1.0f;
    horaPuesta = 25.0f;
  } else if (x >= 1.0f) {  // the sun does not rise
    horaSalida = -1.0f;
    horaPuesta = -1.0f;
  } else {
    const long double w = std::acos(static_cast<long double>(x));
    // Half a turn is 12 hours, and day is symmetric about solar noon: x = -0.364 gives w of about
    // 1.943 radians, sunrise near 4.58 and sunset near 19.42.
    horaSalida = static_cast<float>(12.0L - 12.0L * w / kPi);
    horaPuesta = 24.0f - horaSalida;
  }
}

void PosicionSolar::DamePropiedad(const std::string& propiedad, std::string& valor) {
  float real = 0.0f;
  if (propiedad == "Latitud" || propiedad == "Hora" || propiedad == "Acimut" ||
      propiedad == "Altura" || propiedad == "Inclinación" || propiedad == "Orientación" ||
      propiedad == "Albedo") {
    // The float argument selects the float overload, so the real keys are mapped to their fields
    // in one place. A real key added there must also join the condition above to be readable as
    // text.
    DamePropiedad(propiedad, real);
    valor = ConfiguracionRegional::RealATextoFijo(real, 2);
  } else if (propiedad == "Mes") {
    valor = std::to_string(mes);
  } else if (propiedad == "Día") {
    valor = std::to_string(dia);
  } else if (propiedad == "Es de día") {
    valor = esDeDia ? "Es de día" : "Es de noche";
  }
}

void PosicionSolar::DamePropiedad(const std::string& propiedad, float& valor) {
  if (propiedad == "Latitud")
    valor = latitud;
  else if (propiedad == "Hora")
    valor = hora;
  else if (propiedad == "Acimut")
    valor = acimut;
  else if (propiedad == "Altura")
    valor = altura;
  else if (propiedad == "Inclinación")
    valor = inclinacion;
  else if (propiedad == "Orientación")
    valor = orientacion;
  else if (propiedad == "Albedo")
    valor = albedo;
}

void PosicionSolar::DamePropiedad(const std::string& propiedad, int& valor) {
  if (propiedad == "Mes")
    valor = mes;
  else if (propiedad == "Día")
    valor = dia;
}

void PosicionSolar::DamePropiedad(const std::string& propiedad, bool& valor) {
  if (propiedad == "Es de día") valor = esDeDia;
}

// An unknown key leaves estadoValor as the caller set it.
void PosicionSolar::DameColor(const std::string& propiedad, int& estadoValor) {
  if (propiedad == "Latitud")
    estadoValor = estadoLatitud;
  else if (propiedad == "Mes")
    estadoValor = estadoMes;
  else if (propiedad == "Día")
    estadoValor = estadoDia;
  else if (propiedad == "Hora")
    estadoValor = estadoHora;
  else if (propiedad == "Acimut")
    estadoValor = estadoAcimut;
  else if (propiedad == "Altura")
    estadoValor = estadoAltura;
  else if (propiedad == "Es de día")
    estadoValor = estadoEsDeDia;
  else if (propiedad == "Inclinación")
    estadoValor = estadoInclinacion;
  else if (propiedad == "Orientación")
    estadoValor = estadoOrientacion;
  else if (propiedad == "Albedo")
    estadoValor = estadoAlbedo;
}

void PosicionSolar::PonPropiedad(const std::string& propiedad, const std::string& valor) {
  if (propiedad == "Latitud")
    AsignaReal(latitud, estadoLatitud, valor, -89.0f, 89.0f, 1.0f);
  else if (propiedad == "Mes")
    AsignaEntero(mes, estadoMes, valor, 1, 12, 1);
  else if (propiedad == "Día")
    AsignaEntero(dia, estadoDia, valor, 1, 31, 1);
  else if (propiedad == "Hora")
    AsignaReal(hora, estadoHora, valor, 0.0f, 24.0f, 0.0f);
  else if (propiedad == "Acimut")
    AsignaReal(acimut, estadoAcimut, valor, 0.0f, 10000.0f, 0.0f);
  else if (propiedad == "Altura")
    AsignaReal(altura, estadoAltura, valor, 0.0f, 10000.0f, 0.0f);
  else if (propiedad == "Inclinación")
    AsignaReal(inclinacion, estadoInclinacion, valor, 0.0f, 180.0f, 90.0f);
  else if (propiedad == "Orientación")
    AsignaReal(orientacion, estadoOrientacion, valor, -180.0f, 180.0f, 0.0f);
  else if (propiedad == "Albedo")
    AsignaReal(albedo, estadoAlbedo, valor, 0.0f, 1.0f, 0.2f);
}
