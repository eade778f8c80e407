#pragma once
// The minimum solar share of the hot water of the selected locality: the building
// code's general case (HE-4, 2006: 30, 30, 50, 60 and 70 % in solar zones I to V) for the
// locality's solar zone ("Zona climática" of the localities' catalogue). The catalogue
// holds no sourced zone yet (0, a placeholder): the share is then not available, and no
// figure is made from it.
#include <optional>
#include <string>

namespace contribucionsolar {

// The share (%) of the locality's solar zone; nothing without a zone 1 to 5.
std::optional<int> Minima();

// Why the share is not available, a sentence naming the locality; empty when it is.
std::string MotivoSinMinima();

// The text the windows and reports show for an unavailable share.
constexpr const char* kNoDisponible = "no disponible";

}  // namespace contribucionsolar
