/*
 * Gives the exterior wall its absorptance and facing type on top of the common wall, and handles
 * its windows as children. Properties not known here go on to Muro, and the block writers put a
 * heading in front of the body that Muro writes. Copying takes the wall's own values first and
 * then makes a new window for each one found in the source. The database row must exist before its
 * additional capacities, which refer to its id.
 */
#include "model/ParedExterior.h"

#include <ostream>
#include <utility>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "library/FormatoLibreria.h"
#include "model/FilaMuro.h"
#include "model/InformeMuro.h"
#include "model/TextoReal.h"
#include "model/Ventana.h"

namespace {

// Registration happens during static initialisation and covers the windows as well, since Registra
// also calls theirs.
const bool kRegistrado = (ParedExterior::Registra(), true);

std::string dosDecimales(float v) { return ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), 2); }

}  // namespace

ParedExterior::ParedExterior(std::string n) : Muro(std::move(n)) { tipo = kTipo; }

ParedExterior::~ParedExterior() = default;

void ParedExterior::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<ParedExterior>(n); });
  // Its windows come from the same factory.
  Ventana::Registra();
}

// ---------------------------------------------------------------- properties

void ParedExterior::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "TipoParamento") v = tipoParamento;
  else if (p == "Absortividad") v = dosDecimales(absorto);
  else Muro::DamePropiedad(p, v);
}

void ParedExterior::DamePropiedad(const std::string& p, float& v) {
  if (p == "Absortividad") v = absorto;
  else Muro::DamePropiedad(p, v);
}

void ParedExterior::DameColor(const std::string& p, int& e) {
  if (p == "TipoParamento") e = colorTipoParamento;
  else if (p == "Absortividad") e = colorAbsorto;
  else Muro::DameColor(p, e);
}

void ParedExterior::DameLista(const std::string& p, ListaCadenas& lista) {
  // For an exterior wall "Ventanas" means the names of its children; other lists come from the
  // wall base.
  if (p == "Ventanas") LlenaListaHijos(lista);
  else Muro::DameLista(p, lista);
}

void ParedExterior::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "TipoParamento") AsignaCadena(tipoParamento, colorTipoParamento, v, "ADIABATIC");
  else if (p == "Absortividad") AsignaDeclarado(absorto, colorAbsorto, v, "EXTERIOR-WALL", "ABSORPTANCE", 0.3f);
  else Muro::PonPropiedad(p, v);
}

// Turns the number into a logical value, 0 being false, so "Absortividad" given as a float does
// not reach the text setter above.
void ParedExterior::PonPropiedad(const std::string& p, float v) { PonPropiedad(p, v != 0.0f); }


// ---------------------------------------------------------------- description blocks

void ParedExterior::EscribeCabecera(std::ostream& s, bool conAbsortividad, bool conComprobacion) {
  // Opens the element, so it has to be written before the body from Muro. The two flags drop lines
  // for the forms that do not carry them.
  s << "            " << formatolibreria::entreComillas(nombre) << " = EXTERIOR-WALL\n";
  if (conAbsortividad)
    s << "                  ABSORPTANCE   = " << TextoRealBloque(absorto) << '\n';
  // An exterior wall is always checked against the minimum requirements.
  if (conComprobacion) s << "                  COMPROBAR-REQUISITOS-MINIMOS = YES\n";
}

void ParedExterior::EscribeBDL(std::ostream& s) {
  EscribeCabecera(s, true, true);
  Muro::EscribeBDL(s);
}

void ParedExterior::EscribeBDLCerramiento(std::ostream& s) {
  EscribeCabecera(s, true, true);
  Muro::EscribeBDLCerramiento(s);
}

void ParedExterior::EscribePD2(std::ostream& s) {
  // The plain PD2 form has the heading alone; the Cerramiento form below adds the absorptance, and
  // both leave out the requirements line.
  EscribeCabecera(s, false, false);
  Muro::EscribePD2(s);
}

void ParedExterior::EscribePD2Cerramiento(std::ostream& s) {
  EscribeCabecera(s, true, false);
  Muro::EscribePD2Cerramiento(s);
}

void ParedExterior::LeeBDL(LeerBDL& l) {
  LeeReal(&l, "ABSORPTANCE ", absorto, colorAbsorto);
  Muro::LeeBDL(l);
}

// ---------------------------------------------------------------- copy

void ParedExterior::CopiaSinHuecos(ObjetoBase* o) {
  // Copying from itself is stopped here, before any value is read back into its own fields.
  if (!o || o == this) return;
  o->DamePropiedad("Absortividad", absorto);
  o->DamePropiedad("TipoParamento", tipoParamento);
  Muro::Copia(o);
}

void ParedExterior::Copia(ObjetoBase* o) {
  if (!o || o == this) return;
  // Values come first. A source that is not a Contenedor has no children to list, so the copy ends
  // with them.
  CopiaSinHuecos(o);
  auto* origen = dynamic_cast<Contenedor*>(o);
  if (!origen) return;
  ListaCadenas nombres;
  origen->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    ObjetoBase* ventanaOrigen = origen->BuscaPorNombre(n);
    if (!ventanaOrigen) continue;
    // CreaHijo returns the name the new window really got, built on this wall's name: for wall
    // "P1" the prefix is "P1_V". The window is then found by that name and filled from its source.
    // The loop adds windows and removes none.
    const std::string nueva = CreaHijo(nombre + "_V", Ventana::kTipo);
    if (ObjetoBase* ventana = BuscaPorNombre(nueva)) ventana->Copia(ventanaOrigen);
  }
}

// ---------------------------------------------------------------- database row

std::int64_t ParedExterior::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  // Reals go out in the fixed form here, whereas the ground wall's row uses the general one.
  FilaMuro fila(*this, FilaMuro::Reales::Fijos, colorNombre);
  fila.Anade("tipoParamento", tipoParamento);
  fila.AnadeReal("absorto", absorto);
  fila.Anade("nombre", nombre);
  fila.Anade("tipoElementoCA", tipoElementoCA);
  fila.Anade("idPadre", std::to_string(idPadre));
  const std::int64_t id = fila.Inserta(bd, "ParedExterior");
  // The id comes from the insertion just made, so these rows cannot be written earlier.
  FilaMuro::InsertaCapacidades(bd, "ParedExteriorCapacidadAdicional", id, lCapacidades);
  return id;
}

// ---------------------------------------------------------------- reports

void ParedExterior::ImprimeElementoPDF(ListaCadenas& celdas) {
  // The order of the cells must match the headings in LlenaTabla; the absorptance falls under
  // "Color", followed by the net area and the orientation.
  informemuro::CeldasIniciales(*this, celdas);
  celdas.push_back(dosDecimales(absorto));
  celdas.push_back(informemuro::AreaNeta(*this));
  celdas.push_back(informemuro::Orientacion(*this));
}

void ParedExterior::LlenaTabla(TablaCeldas& tabla) {
  // A column added here needs its cell in ImprimeElementoPDF and its width and alignment in
  // ColocaHuecos.
  tabla.push_back({"Nombre", "Construcción", "Espacio", "Color", "Área (m²)", "Orient"});
}

void ParedExterior::ColocaHuecos(ListaCadenas& anchuras, ListaCadenas& alineaciones) {
  // Despite the method's name, what is filled here is the column widths and alignments of the
  // table.
  informemuro::ColumnasConColor(anchuras, alineaciones);
}
