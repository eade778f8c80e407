/*
 * Holds four heat shares and a type text and hands them out by property name, as text with two
 * decimals or as plain numbers; a name it does not know leaves the caller's variable untouched.
 * Numeric text comes in through AsignaReal, and a change to the convective or radiant share
 * rebuilds the sensible one. LeeBDL and EscribeBDL go straight to the fields, while Copia pulls
 * from its source through the property calls.
 */
#include "schedules/DescripcionCondicion.h"

#include <ostream>

#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"

DescripcionCondicion::DescripcionCondicion(std::string nombreDescripcion)
    : ObjetoBase(std::move(nombreDescripcion)), tipoDescripcion("Ocupaci\xf3n") {
  // The inherited tipo holds the kind code; the readable type is tipoDescripcion.
  tipo = kTipo;
}

DescripcionCondicion::~DescripcionCondicion() = default;

void DescripcionCondicion::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "Tipo") v = tipoDescripcion;
  else if (p == "Fracción latente") v = ConfiguracionRegional::RealATextoFijo(fraccionLatente, 2);
  else if (p == "Fracción sensible") v = ConfiguracionRegional::RealATextoFijo(fraccionSensible, 2);
  else if (p == "Fracción convectivo") v = ConfiguracionRegional::RealATextoFijo(fraccionConvectivo, 2);
  else if (p == "Fracción radiante") v = ConfiguracionRegional::RealATextoFijo(fraccionRadiante, 2);
}

void DescripcionCondicion::DamePropiedad(const std::string& p, float& v) {
  if (p == "Fracción latente") v = fraccionLatente;
  else if (p == "Fracción sensible") v = fraccionSensible;
  else if (p == "Fracción convectivo") v = fraccionConvectivo;
  else if (p == "Fracción radiante") v = fraccionRadiante;
}

void DescripcionCondicion::DamePropiedad(const std::string& p, bool& v) {
  if (p == "Modificado") v = modificado;
}

void DescripcionCondicion::PonPropiedad(const std::string& p, const std::string& v) {
  // No state words are kept for these values.
  int estado = estadovalor::kPorDefecto;
  if (p == "Nombre") {
    nombre = v;
  } else if (p == "Tipo") {
    tipoDescripcion = v;
  } else if (p == "Fracción latente") {
    AsignaReal(fraccionLatente, estado, v, 0, 100, 0);
  } else if (p == "Fracción sensible") {
    AsignaReal(fraccionSensible, estado, v, 0, 100, 0);
  } else if (p == "Fracción convectivo") {
    AsignaReal(fraccionConvectivo, estado, v, 0, 100, 0);
    // The sensible share is the sum of its two parts: convective 40 with radiant 30 gives 70.
    // Setting the sensible share directly leaves both parts alone.
    fraccionSensible = fraccionConvectivo + fraccionRadiante;
  } else if (p == "Fracción radiante") {
    AsignaReal(fraccionRadiante, estado, v, 0, 100, 0);
    fraccionSensible = fraccionConvectivo + fraccionRadiante;
  }
}

void DescripcionCondicion::PonPropiedad(const std::string& p, bool v) {
  if (p == "Modificado") modificado = v;
}

void DescripcionCondicion::LeeBDL(LeerBDL& lector) {
  // One state word serves all five keys and is dropped on return. The sensible share comes from
  // its own key and is not recomputed from its parts.
  int estado = 0;
  LeeCadena(&lector, "TYPE ", tipoDescripcion, estado);
  LeeReal(&lector, "FRACTION-LATENT ", fraccionLatente, estado);
  LeeReal(&lector, "FRACTION-SENSIBLE ", fraccionSensible, estado);
  LeeReal(&lector, "FRACTION-CONVECTIVE ", fraccionConvectivo, estado);
  LeeReal(&lector, "FRACTION-RADIANT ", fraccionRadiante, estado);
}

void DescripcionCondicion::EscribeBDL(std::ostream& s) {
  s << "\"" << nombre << "\" = DESCRIPTION-CONDICTION\n";
  s << "    TYPE                = \"" << tipoDescripcion << "\"\n";
  // Up to seven significant digits, right-aligned in 14 characters, so 12.5 is written after ten
  // blanks.
  s << "    FRACTION-LATENT     = " << numeroc::formato("%14.7g", static_cast<double>(fraccionLatente)) << "\n";
  s << "    FRACTION-SENSIBLE   = " << numeroc::formato("%14.7g", static_cast<double>(fraccionSensible)) << "\n";
  s << "    FRACTION-CONVECTIVE = " << numeroc::formato("%14.7g", static_cast<double>(fraccionConvectivo)) << "\n";
  s << "    FRACTION-RADIANT    = " << numeroc::formato("%14.7g", static_cast<double>(fraccionRadiante)) << "\n";
  s << "..\n";
}

void DescripcionCondicion::Copia(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  // Values land directly in the fields rather than through PonPropiedad, so a sensible share that
  // differs from the sum of its parts is copied unchanged.
  origen->DamePropiedad("Tipo", tipoDescripcion);
  origen->DamePropiedad("Fracción latente", fraccionLatente);
  origen->DamePropiedad("Fracción sensible", fraccionSensible);
  origen->DamePropiedad("Fracción convectivo", fraccionConvectivo);
  origen->DamePropiedad("Fracción radiante", fraccionRadiante);
}
