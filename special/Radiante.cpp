/*
 * Gives a radiant element access to its three numbers by property name, and reads and writes them
 * as a text block. Each number is paired with a state word that setters and readers receive
 * together with the value. Copying also goes through the property names, so a new value must be
 * added to the getters, the setter, LeeBDL, Cuerpo and Copia alike.
 */
#include "special/Radiante.h"

#include <memory>
#include <ostream>
#include <utility>

#include "core/ConfiguracionRegional.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"

namespace {

// The comma expression registers the kind during static initialisation, before any explicit call
// to Registra.
const bool kRegistrado = (Radiante::Registra(), true);

// Blocks carry six decimals, while fijo gives the two shown as property text.
std::string real(float v) { return numeroc::formato("%f", static_cast<double>(v)); }
std::string fijo(float v) { return ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), 2); }

}  // namespace

Radiante::Radiante(std::string n) : ObjetoBase(std::move(n)) { tipo = kTipo; }

Radiante::~Radiante() = default;

void Radiante::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<Radiante>(n); });
}

// An unknown property leaves v untouched, so the caller's initial value survives.
void Radiante::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "TSuperficial") v = fijo(tSuperficial);
  else if (p == "Texterior") v = fijo(tExterior);
  else if (p == "Demanda") v = fijo(demanda);
}

void Radiante::DamePropiedad(const std::string& p, float& v) {
  if (p == "TSuperficial") v = tSuperficial;
  else if (p == "Texterior") v = tExterior;
  else if (p == "Demanda") v = demanda;
}

void Radiante::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = colorNombre;
  else if (p == "TSuperficial") e = colorTSuperficial;
  else if (p == "Texterior") e = colorTExterior;
  else if (p == "Demanda") e = colorDemanda;
}

void Radiante::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") nombre = v;
  else if (p == "TSuperficial") AsignaReal(tSuperficial, colorTSuperficial, v, 0.0f, 100.0f, 15.0f);
  else if (p == "Texterior") AsignaReal(tExterior, colorTExterior, v, 0.0f, 100.0f, 15.0f);
  else if (p == "Demanda") AsignaReal(demanda, colorDemanda, v, 0.0f, 10000.0f, 100.0f);
}

void Radiante::PonPropiedad(const std::string&, float) {}

// The keys end in a blank, unlike the keywords that Cuerpo writes.
void Radiante::LeeBDL(LeerBDL& l) {
  colorNombre = estadovalor::kLeido;
  LeeReal(&l, "TEMP-SUPERFICIAL ", tSuperficial, colorTSuperficial);
  LeeReal(&l, "TEMP-EXTERIOR ", tExterior, colorTExterior);
  LeeReal(&l, "DEMANDA ", demanda, colorDemanda);
}

void Radiante::Cuerpo(std::ostream& s) {
  s << "     TEMP-SUPERFICIAL = " << real(tSuperficial) << '\n';
  s << "     TEMP-EXTERIOR = " << real(tExterior) << '\n';
  s << "     DEMANDA = " << real(demanda) << '\n';
  s << "     ..\n";
}

void Radiante::EscribeBDL(std::ostream& s) {
  s << nombre << " = RADIANTE-ELEMENT\n";
  Cuerpo(s);
}

void Radiante::EscribeBDLLibreria(std::ostream& s) {
  s << '"' << nombre << "\" = RADIANTE-ELEMENT\n";
  Cuerpo(s);
}

// The name itself is not copied, only its state. Numbers come through the float getter, so they
// are not rounded to two decimals.
void Radiante::Copia(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  origen->DameColor("Nombre", colorNombre);
  origen->DamePropiedad("TSuperficial", tSuperficial);
  origen->DameColor("TSuperficial", colorTSuperficial);
  origen->DamePropiedad("Texterior", tExterior);
  origen->DameColor("Texterior", colorTExterior);
  origen->DamePropiedad("Demanda", demanda);
  origen->DameColor("Demanda", colorDemanda);
}

std::int64_t Radiante::InsertaSQL(BaseDatosSQLite&, std::int64_t) { return 0; }
