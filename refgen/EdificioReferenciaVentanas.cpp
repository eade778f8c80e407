// Reference glazing of windows and doors.
#include <algorithm>

#include "core/NumeroC.h"
#include "refgen/EdificioReferencia.h"
#include "refgen/Tablas.h"

namespace refgen {
namespace {

// Properties that the reference window does not keep: shading by overhangs, fins and slats, and
// the frame. GLASS-TYPE and INF-COEF are dropped because VentanaReferencia writes its own.
const char* const kClavesQuitadas[] = {
    "GLASS-TYPE",     "INF-COEF",       "OVERHANG-A",     "OVERHANG-B",          "OVERHANG-W",
    "OVERHANG-D",     "OVERHANG-ANGLE", "LEFT-FIN-A",     "LEFT-FIN-B",          "LEFT-FIN-H",
    "LEFT-FIN-D",     "RIGHT-FIN-A",    "RIGHT-FIN-B",    "RIGHT-FIN-H",         "RIGHT-FIN-D",
    "FRAME-WIDTH",    "FRAME-CONDUCT",  "FRAME-ABS",      "POSITION-LAMAS",      "LAMAS-WIDTH",
    "LAMAS-DISTANCE", "LAMAS-ANGLE",    "LAMAS-TRANSMISIVITY", "LAMAS-REFLECTIVITY", "COEFF"};

std::string nombreVidrio(int i) { return "GT_referencia" + std::to_string(i); }

// Solar factor of a reference glazing of transmittance u.
double g(double u) { return -0.00931677 * u * u + 0.12826087 * u + 0.42161491; }

}  // namespace

// The width factor of a window of the sector, 0 when its sector is within the limit. The
// glazed area of the sector becomes L times the gross area (glazed plus opaque) it lies in.
double EdificioReferencia::FactorAncho(int sector) const {
  // A sector that fits none of the cases leaves the three values at 0 and returns 0 below, meaning
  // no change of width.
  double limite = 0, huecos = 0, bruto = 0;
  if (sector >= 0 && sector < kSectores) {
    limite = tablas_->PorcentajeHuecosMaximo(SectorTabla(sector)) / 100.0;
    huecos = areaHuecos_[idx(sector)];
    bruto = huecos + areaOpaca_[idx(sector)];
  } else if (sector == kCubierta) {
    limite = tablas_->PorcentajeHuecosMaximoZona() / 100.0;
    huecos = areaLucernarios_;
    bruto = areaCubiertas_ + areaLucernarios_;
  } else if (sector == kSuelo) {
    limite = tablas_->PorcentajeHuecosMaximoZona() / 100.0;
    huecos = areaHuecosSuelo_;
    bruto = areaSuelos_ + areaHuecosSuelo_;
  }
  if (huecos <= 0 || bruto <= 0 || huecos / bruto <= limite) return 0;
  // With 80 glazed, 20 opaque and a limit of 60 %, the gross area is 100 and the factor 0.6 * 100
  // / 80 = 0.75, which brings the glazing to 60. Scaling the width alone scales the area by the
  // same factor.
  return limite * bruto / huecos;
}

// Starts with the heading in linea_ and consumes the object up to its "..", leaving out the
// unwanted properties and adding the reference ones before a new closing line.
void EdificioReferencia::VentanaReferencia(int sector, size_t k) {
  const bool puerta = elementos_[k].tipo == kPuerta;
  // Doors keep their size whatever the share of glazing in their sector.
  const double factor = puerta ? 0 : FactorAncho(sector);
  const bool redimensiona = factor > 0;
  EscribeLinea(linea_);

  double ancho = 0;
  std::string lineaAncho;  // a dropped WIDTH line without a positive width comes back as it was
  while (LeeLinea() && !Coincide(linea_, "..")) {
    if (std::any_of(std::begin(kClavesQuitadas), std::end(kClavesQuitadas),
                    [this](const char* c) { return Coincide(linea_, c); }))
      continue;
    // The width is held back and written after the loop, once scaled: 1.5 with a factor of 0.75
    // becomes 1.125. When no resizing is needed the line is copied like any other.
    if (redimensiona && Coincide(linea_, "WIDTH")) {
      const size_t igual = linea_.rfind('=');
      const double w = igual == std::string::npos ? 0 : numeroc::strtodC(std::string_view(linea_).substr(igual + 1));
      if (w > 0)
        ancho = w;
      else
        lineaAncho = linea_;
      continue;
    }
    EscribeLinea(linea_);
  }
  if (puerta) {
    // The number must be one that EscribeReferencia passes to EscribeVidrioReferencia and that
    // reaches its last branch, where the door values are.
    EscribeLinea("  GLASS-TYPE = \"" + nombreVidrio(-3) + "\"");
    EscribeLinea("  INF-COEF = 60");
  } else {
    EscribeLinea("  GLASS-TYPE = \"" + nombreVidrio(sector) + "\"");
    EscribeLinea("  INF-COEF = " + Numero(tablas_->PermeabilidadMaximaHuecos()));
  }
  if (redimensiona) {
    if (ancho > 0)
      EscribeLinea("  WIDTH  = " + Numero(ancho * factor));
    else if (!lineaAncho.empty())
      EscribeLinea(lineaAncho);
  }
  EscribeLinea("  .. ");
}

// Defines the glazing that the windows name by number. Transmittance comes from the limit of the
// case, and the shading coefficient from the solar factor divided by 0.86.
void EdificioReferencia::EscribeVidrioReferencia(int i) {
  double u = 0, coeficiente = 0;
  std::string verano;
  if (i >= 0) {
    u = limiteHueco_[idx(i)];
    // With u = 3, g gives 0.7225 and the coefficient is 0.840.
    coeficiente = g(u) / 0.86;
    // The minimum keeps the summer coefficient from exceeding the one for the rest of the year.
    verano = Numero(std::min(coeficiente, limiteFactorSolar_[idx(i)]));
  } else if (i == kCubierta) {
    u = tablas_->TransmitanciaLucernarios();
    coeficiente = g(u) / 0.86;
    verano = Numero(std::min(coeficiente, tablas_->FactorSolarLucernarios()));
  } else if (i == kSuelo) {
    u = tablas_->TransmitanciaSuelos();
    coeficiente = g(u) / 0.86;
    verano = "0";
  } else {
    u = tablas_->TransmitanciaMaximaHuecos();
    // Doors use the solar factors averaged over the building's doors, not the one that g derives
    // from the transmittance.
    coeficiente = fMediaPuertas_ / 0.86;
    verano = Numero(std::min(fMediaPuertas_, fvMediaPuertas_) / 0.86);
  }
  EscribeLinea(" \"" + nombreVidrio(i) + "\" = GLASS-TYPE");
  EscribeLinea("  TYPE = SHADING-COEF");
  EscribeLinea("  SHADING-COEF = " + Numero(coeficiente));
  EscribeLinea("  SHADING-COEF-SUMMER = " + verano);
  EscribeLinea("  GLASS-CONDUCTANCE = " + Numero(u));
  EscribeLinea("  ..");
}

}  // namespace refgen
