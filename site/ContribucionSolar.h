#pragma once
// The solar zone of the selected locality and the minimum solar share of its hot water:
// the building code's general case (HE-4, 2006: 30, 30, 50, 60 and 70 % in solar zones I
// to V). The zone is derived, like the locality's mean temperature, from the climate year
// the suite uses for it: the annual mean of the daily global horizontal irradiation H,
// zone I below 3.8 kWh/m² a day, II from 3.8 to 4.2, III to 4.6, IV to 5.0, V from 5.0.
#include <optional>
#include <string>

namespace contribucionsolar {

// The annual mean of the daily global horizontal irradiation of the packed climate year
// in that file, kWh/m² a day; nothing when it cannot be read whole.
std::optional<double> IrradiacionMediaDelFichero(const std::string& fichero);

// The solar zone (1 to 5 for I to V) of an annual mean daily irradiation, kWh/m² a day.
int ZonaDeIrradiacion(double h);
// "I" to "V".
const char* NombreZona(int zona);

// The selected locality's: its climate file's mean irradiation and zone; nothing without
// a locality whose climate file can be read.
std::optional<double> IrradiacionMedia();
std::optional<int> ZonaSolar();

// The share (%) of the locality's solar zone; nothing without a zone.
std::optional<int> Minima();

// Why the share is not available, a sentence naming the locality; empty when it is.
std::string MotivoSinMinima();

// The zone as the windows and reports show it with the locality: "IV (H = 4.75 kWh/m² al
// día)", or kNoDisponible.
std::string TextoZonaSolar();

// The text the windows and reports show for an unavailable share.
constexpr const char* kNoDisponible = "no disponible";

}  // namespace contribucionsolar
