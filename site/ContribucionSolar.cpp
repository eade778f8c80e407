/*
 * Turns the climate file of the locality selected in Ciudad into a mean daily irradiation, that
 * into a solar zone, and the zone into a minimum share. Each step hands an empty optional on to
 * the next, so one unreadable file ends as "no disponible" in the text and as a sentence of
 * reasons in MotivoSinMinima. The results follow whatever locality the shared catalogue has
 * selected at the moment of the call.
 */
#include "site/ContribucionSolar.h"

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "core/ClimaEmpaquetado.h"
#include "core/Directorios.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "site/Ciudad.h"

namespace contribucionsolar {

namespace {

// The zones' lower bounds of H, kWh/m² a day (13.7, 15.1, 16.6 and 18.0 MJ/m²).
constexpr double kLimites[4] = {3.8, 4.2, 4.6, 5.0};

std::string ficheroClima() {
  std::string clima;
  if (Ciudad* c = Ciudad::DameInstancia()) c->DameValorCadena("Fichero", clima);
  Directorios* directorios = Directorios::DameInstancia();
  if (clima.empty() || !directorios) return {};
  return directorios->DameRutaMeteo(clima);
}

}  // namespace

std::optional<double> IrradiacionMediaDelFichero(const std::string& fichero) {
  // A year is read once while it stays as it was: every window and figure asks again.
  static std::map<std::string, std::pair<std::filesystem::file_time_type, double>> leidos;
  // With an error code the time query does not throw; when it fails, the stored value is neither
  // used nor replaced.
  std::error_code ec;
  const auto cuando = std::filesystem::last_write_time(fichero, ec);
  if (const auto i = leidos.find(fichero); !ec && i != leidos.end() && i->second.first == cuando)
    return i->second.second;
  std::vector<climaempaquetado::Hora> horas;
  std::optional<double> h;
  if (climaempaquetado::LeeHoras(fichero, horas)) {
    double suma = 0;  // Wh/m²
    for (const climaempaquetado::Hora& x : horas) suma += climaempaquetado::GlobalHorizontal(x);
    // Wh to kWh, then divided by the days the file holds: 8760 hours adding up to 1733750 Wh/m²
    // give 1733.75 / 365 = 4.75.
    h = suma / 1000.0 / (double(horas.size()) / 24.0);
  }
  // A file that could not be read may be there later (a copy under way): not kept.
  if (h && !ec) leidos[fichero] = {cuando, *h};
  return h;
}

int ZonaDeIrradiacion(double h) {
  int zona = 1;
  // A bound belongs to the zone above it: 4.75 passes 3.8, 4.2 and 4.6 and gives 4, and exactly
  // 4.2 gives 3.
  for (double limite : kLimites)
    if (h >= limite) ++zona;
  return zona;
}

const char* NombreZona(int zona) {
  static const char* const kNombres[5] = {"I", "II", "III", "IV", "V"};
  return zona >= 1 && zona <= 5 ? kNombres[zona - 1] : "";
}

std::optional<double> IrradiacionMedia() {
  const std::string fichero = ficheroClima();
  if (fichero.empty()) return std::nullopt;
  return IrradiacionMediaDelFichero(fichero);
}

std::optional<int> ZonaSolar() {
  const std::optional<double> h = IrradiacionMedia();
  if (!h) return std::nullopt;
  return ZonaDeIrradiacion(*h);
}

std::optional<int> Minima() {
  static const int kMinimo[] = {30, 30, 50, 60, 70};
  const std::optional<int> zona = ZonaSolar();
  if (!zona) return std::nullopt;
  // ZonaDeIrradiacion returns 1 to 5, so the index stays within the five shares.
  return kMinimo[*zona - 1];
}

std::string MotivoSinMinima() {
  if (Minima()) return {};
  std::string localidad, clima;
  if (Ciudad* c = Ciudad::DameInstancia()) {
    c->DameValorCadena("Localidad", localidad);
    c->DameValorCadena("Fichero", clima);
  }
  // Empty also when there is no Directorios; the sentence then names the bare file instead of its
  // path.
  const std::string fichero = ficheroClima();
  const std::string porque = clima.empty() ? "no tiene fichero climático en el catálogo de localidades"
                                           : "tiene el fichero climático " + (fichero.empty() ? clima : fichero) +
                                                 ", que no se puede leer entero";
  return "La localidad \"" + texto1252::aUtf8(localidad) + "\" " + porque +
         ": su zona solar, que sale de la irradiación de su año climático, y la contribución solar mínima de ACS "
         "(HE-4) no están disponibles, y el ACS del edificio de referencia, que la necesita, no se calcula.";
}

std::string TextoZonaSolar() {
  const std::optional<double> h = IrradiacionMedia();
  if (!h) return kNoDisponible;
  return numeroc::formato("%s (H = %.2f kWh/m² al día)", NombreZona(ZonaDeIrradiacion(*h)), *h);
}

}  // namespace contribucionsolar
