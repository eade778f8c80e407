// Reference constructions of the opaque elements: walls, roofs and floors.
#include <cmath>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "refgen/EdificioReferencia.h"
#include "refgen/Global2.h"
#include "refgen/Tablas.h"

namespace refgen {
namespace {

// Conductivity and specific heat are copied as text. Density is a number because it is multiplied
// by the inertia factor before it is written.
struct Material {
  const char* nombre;
  const char* conductividad;
  double densidad;
  const char* calorEspecifico;
};

const Material kMateriales[] = {
    {"AislanteREF", "0.036", 30, "1800"},      {"EnlucidoREF", "0.57", 1100, "1000"},
    {"ForjadoREF", "1.67", 1660, "1000"},      {"HormigonREF", "1.15", 1600, "1000"},
    {"LadrilloHuecoREF", "0.4", 920, "1000"},  {"LadrilloPerforadoREF", "0.5", 900, "1000"},
    {"MorteroREF", "1.3", 1900, "1000"},       {"PlaquetaREF", "1.0", 2000, "800"},
    {"SoleraREF", "2.5", 2500, "1000"},
};

// Gives the same name to a CONSTRUCTION, to its LAYERS and to the reference in the wall, so the
// three stay in step; -2 gives CONST_referencia-2.
std::string nombreConstruccion(int n) { return "CONST_referencia" + std::to_string(n); }

}  // namespace

std::string EdificioReferencia::Numero(double valor) {
  // A limit that is not a number never reaches the reference building.
  if (!std::isfinite(valor))
    Global2::FallaFatal(texto1252::desdeUtf8("Valor no finito (nan o inf) en el edificio de referencia: no se escribe"));
  // %g keeps six significant digits, so 0.05263584 is written as 0.0526358.
  return numeroc::formato("%g", valor);
}

// Solves the insulation thickness from the limit U: the resistance 1/U, less the fixed share of
// the other layers, times 0.036, the conductivity of AislanteREF. With U = 0.5 a wall gets (2 -
// 0.5378933) * 0.036 = 0.0526 m. The constants depend on the materials and thicknesses in
// EscribeCapasReferencia, so a change there must be carried over here.
double EdificioReferencia::EspesorAislante(int n) const {
  double e = 0;
  if (n == kSuelo)
    e = (1 / tablas_->TransmitanciaSuelos() - 0.276577) * 0.036;
  else if (n == kCubierta)
    e = (1 / tablas_->TransmitanciaCubierta() - 0.4071476) * 0.036;
  else
    e = (1 / tablas_->TransmitanciaMuros(0) - 0.5378933) * 0.036;
  // When the other layers alone already meet the limit the result is negative; for walls this
  // happens above about U = 1.86. A token thickness keeps the layer in the list.
  return e < 0 ? 0.0001 : e;
}

// Rewrites the object whose heading is in linea_. For a party wall only the heading is written
// here, and the main loop copies the rest of the object unchanged.
void EdificioReferencia::MuroReferencia(int sector, const std::string& nombre, int tipo) {
  if (tipo == kMedianera) {
    EscribeLinea(linea_);
    return;
  }
  const bool interior = tipo == kInteriorVertical || tipo == kInteriorHorizontal;
  EscribeLinea(" " + nombre + (interior ? " = INTERIOR-WALL " : " = EXTERIOR-WALL "));
  // Interior elements use their type as the construction number. Ground contact has its own number
  // on façade sectors, while with a negative sector, as for roofs and floors, it keeps that of the
  // sector.
  int n = sector;
  if (interior)
    n = tipo;
  else if (tipo == kTerreno && sector >= 0)
    n = kTerreno;
  EscribeLinea("  CONSTRUCTION = \"" + nombreConstruccion(n) + "\"");
  if (tipo == kTerreno) EscribeLinea("  ABSORPTANCE   =            0");
  // The end of the input inside the object ends the copy.
  while (LeeLinea() && !Coincide(linea_, "..")) {
    // The reference construction has already been written above, so the project's own would be a
    // second one.
    if (Coincide(linea_, "CONSTRUCTION")) continue;
    // The object may have been another kind of wall and is now an EXTERIOR-WALL, which keeps no
    // neighbouring space.
    if (!interior && Coincide(linea_, "NEXT-TO")) continue;
    EscribeLinea(linea_);
  }
  // The loop consumed the closing line without writing it. Writing it here also closes an object
  // cut short by the end of the input.
  EscribeLinea("  .. ");
}

void EdificioReferencia::EscribeMaterialesReferencia() {
  const double m = tablas_->MultiplicadorInercia();
  for (const Material& mat : kMateriales) {
    EscribeLinea(std::string(" \"") + mat.nombre + "\" = MATERIAL");
    EscribeLinea("  TYPE = PROPERTIES");
    EscribeLinea(std::string("  CONDUCTIVITY = ") + mat.conductividad);
    // The inertia multiplier acts on density alone: with a factor of 2, AislanteREF goes from 30
    // to 60.
    EscribeLinea("  DENSITY = " + Numero(mat.densidad * m));
    EscribeLinea(std::string("  SPECIFIC-HEAT = ") + mat.calorEspecifico);
    EscribeLinea("  ..");
  }
}

void EdificioReferencia::EscribeConstruccionReferencia(int n) {
  const std::string nombre = "\"" + nombreConstruccion(n) + "\"";
  EscribeLinea(" " + nombre + " = CONSTRUCTION");
  EscribeLinea("  TYPE = LAYERS");
  EscribeLinea("  LAYERS = " + nombre);
  EscribeLinea("  ..");
}

// Materials and thicknesses pair up by position, so both lists of a branch must change together.
// The last branch serves the façades and any number not named above.
void EdificioReferencia::EscribeCapasReferencia(int n) {
  EscribeLinea(" \"" + nombreConstruccion(n) + "\" = LAYERS");
  if (n == kInteriorHorizontal) {
    EscribeLinea("  MATERIAL = ( \"PlaquetaREF\",\"MorteroREF\",\"ForjadoREF\" )");
    EscribeLinea("  THICKNESS = ( 0.015, 0.020, 0.250 )");
  } else if (n == kInteriorVertical) {
    EscribeLinea("  MATERIAL = ( \"EnlucidoREF\",\"LadrilloHuecoREF\",\"EnlucidoREF\" )");
    EscribeLinea("  THICKNESS = ( 0.015, 0.040, 0.015 )");
  } else if (n == kSuelo) {
    EscribeLinea("  MATERIAL = (\"PlaquetaREF\",\"MorteroREF\",\"AislanteREF\",\"SoleraREF\")");
    EscribeLinea("  THICKNESS = ( 0.015, 0.015, " + Numero(EspesorAislante(n)) + ", 0.200)");
  } else if (n == kCubierta) {
    EscribeLinea("  MATERIAL = (\"PlaquetaREF\",\"MorteroREF\",\"AislanteREF\",\"HormigonREF\",\"ForjadoREF\")");
    EscribeLinea("  THICKNESS = ( 0.015, 0.015, " + Numero(EspesorAislante(n)) + ", 0.070, 0.250 )");
  } else {
    EscribeLinea("  MATERIAL = (\"MorteroREF\",\"LadrilloPerforadoREF\",\"AislanteREF\",\"LadrilloHuecoREF\",\"EnlucidoREF\")");
    EscribeLinea("  THICKNESS = ( 0.015, 0.115, " + Numero(EspesorAislante(n)) + ", 0.040, 0.015 )");
  }
  EscribeLinea("  ..");
}

}  // namespace refgen
