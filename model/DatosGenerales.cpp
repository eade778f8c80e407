/*
 * Exposes the dialog's values through property names, each overload answering only the names that
 * suit its type. Values and their state words are separate fields: PonPropiedad takes typed text,
 * AsignaColorPropiedad changes a state alone, and CalculaDiaAnterior judges day and month together
 * once both are set.
 */
#include "model/DatosGenerales.h"

#include "core/ConfiguracionRegional.h"
#include "core/Fecha.h"

using estadovalor::kRechazado;
using estadovalor::kTecleado;

namespace {
// Text shown to the user, so it follows the regional decimal separator.
std::string dosDecimales(float v) { return ConfiguracionRegional::RealATextoFijo(double(v), 2); }
}  // namespace

DatosGenerales::DatosGenerales(std::string n) : ObjetoBase(std::move(n)) {}

DatosGenerales::~DatosGenerales() = default;

// An unknown name leaves v as the caller had it; the other getters do the same, so callers should
// give v a starting value.
void DatosGenerales::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "Localidad") v = localidad;
  else if (p == "Altura espacios") v = dosDecimales(alturaEspacios);
  else if (p == "Building") v = dosDecimales(orientacion);
  else if (p == "Dia") v = std::to_string(dia);
  else if (p == "Mes") v = std::to_string(mes);
}

void DatosGenerales::DamePropiedad(const std::string& p, float& v) {
  if (p == "Altura espacios") v = alturaEspacios;
  else if (p == "Building") v = orientacion;
}

void DatosGenerales::DamePropiedad(const std::string& p, int& v) {
  if (p == "Dia") v = dia;
  else if (p == "Mes") v = mes;
}

void DatosGenerales::DameColor(const std::string& p, int& e) {
  if (p == "Localidad") e = colorLocalidad;
  else if (p == "Altura espacios") e = colorAlturaEspacios;
  else if (p == "Building") e = colorOrientacion;
  else if (p == "Dia") e = colorDia;
  else if (p == "Mes") e = colorMes;
}

void DatosGenerales::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") AsignaCadena(nombre, colorNombre, v, "Nuevo");
  else if (p == "Localidad") localidad = v;
  else if (p == "Altura espacios") AsignaReal(alturaEspacios, colorAlturaEspacios, v, 0.0f, 20.0f, 0.0f);
  else if (p == "Building") AsignaReal(orientacion, colorOrientacion, v, 0.0f, 360.0f, 0.0f);
  else if (p == "Dia") AsignaEntero(dia, colorDia, v, 0, 31, 15);
  else if (p == "Mes") AsignaEntero(mes, colorMes, v, 1, 12, 1);
}

// Changes only the state word; the value is neither checked nor altered.
void DatosGenerales::AsignaColorPropiedad(const std::string& p, int e) {
  if (p == "Nombre") colorNombre = e;
  else if (p == "Localidad") colorLocalidad = e;
  else if (p == "Altura espacios") colorAlturaEspacios = e;
  else if (p == "Building") colorOrientacion = e;
  else if (p == "Dia") colorDia = e;
  else if (p == "Mes") colorMes = e;
}

void DatosGenerales::CalculaDiaAnterior() {
  Fecha f;
  f.dia = dia;
  f.mes = mes;
  // Day and month are each in range on their own yet can fail as a pair, such as 31 and 4, so both
  // get the same state.
  if (f.EsValida()) {
    colorDia = colorMes = kTecleado;
    return;
  }
  colorDia = colorMes = kRechazado;
  // Only raised here: a valid date leaves the mark as it was.
  conErrores = true;
}

void DatosGenerales::LlenaMeses(std::vector<std::string>& lista) { Fecha::LlenaMeses(lista); }
