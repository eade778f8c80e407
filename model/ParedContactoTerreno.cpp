/*
 * Adds a depth to the wall base and carries it through properties, description blocks, copies and
 * the database row. Names it does not handle mostly go on to Muro. Reading the depth as text
 * recalculates it from the vertices and stores it; the numeric getter, the blocks and the row use
 * the stored value as it stands. After the vertices change, the text getter must therefore run
 * before those give the new depth.
 */
#include "model/ParedContactoTerreno.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <utility>

#include "core/ConfiguracionRegional.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "model/Coordenadas.h"
#include "model/FilaMuro.h"
#include "model/InformeMuro.h"
#include "model/TextoReal.h"

namespace {

// The comma expression runs Registra during static initialisation, so the kind enters the factory
// without an explicit call.
const bool kRegistrado = (ParedContactoTerreno::Registra(), true);

}  // namespace

ParedContactoTerreno::ParedContactoTerreno(std::string n) : Muro(std::move(n)) { tipo = kTipo; }

ParedContactoTerreno::~ParedContactoTerreno() = default;

void ParedContactoTerreno::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<ParedContactoTerreno>(n); });
}

// This getter changes the object. Vertices at 0, -2.5 and -1 store -2.5 and give it with one
// decimal; the stored depth itself is not rounded.
void ParedContactoTerreno::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Profundidad") {
    const int n = coordenadas->DameNumeroPuntos();
    // Without vertices there is no lowest one: the stored depth stands, rather than a
    // placeholder that the next project file would write as the depth.
    if (n > 0) {
      float minimo = 1000.0f;
      for (int i = 0; i < n; ++i) minimo = std::min(minimo, coordenadas->DameZ(i));
      profundidad = minimo;
    }
    v = ConfiguracionRegional::RealATextoFijo(static_cast<double>(profundidad), 1);
  } else {
    Muro::DamePropiedad(p, v);
  }
}

void ParedContactoTerreno::DamePropiedad(const std::string& p, float& v) {
  if (p == "Profundidad") v = profundidad;
  else Muro::DamePropiedad(p, v);
}

void ParedContactoTerreno::DameColor(const std::string& p, int& e) {
  if (p == "Profundidad") e = colorProfundidad;
  else Muro::DameColor(p, e);
}

void ParedContactoTerreno::DameLista(const std::string& p, ListaCadenas& lista) {
  // Names are appended after whatever the list already holds; another property leaves it as it was
  // and is not passed on to Muro.
  if (p == "Capacidad") lista.insert(lista.end(), lCapacidades.begin(), lCapacidades.end());
}

void ParedContactoTerreno::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Profundidad") AsignaReal(profundidad, colorProfundidad, v, -100.0f, 100.0f, 0.0f);
  else Muro::PonPropiedad(p, v);
}

// The comparison yields a bool, which selects the logical overload; passing v itself would make
// this method call itself without end.
void ParedContactoTerreno::PonPropiedad(const std::string& p, float v) { PonPropiedad(p, v != 0.0f); }

// ---------------------------------------------------------------- blocks

void ParedContactoTerreno::Cabecera(std::ostream& s) const {
  s << "            \"" << nombre << "\" = UNDERGROUND-WALL\n";
}

void ParedContactoTerreno::LineasPropias(std::ostream& s) const {
  s << "                  Z-GROUND      = " << TextoRealBloque(profundidad) << '\n';
  s << "   COMPROBAR-REQUISITOS-MINIMOS = YES\n";
}

// The order matters: the heading opens the element, then come its own lines, then the common wall
// body.
void ParedContactoTerreno::EscribeBDL(std::ostream& s) {
  Cabecera(s);
  LineasPropias(s);
  Muro::EscribeBDL(s);
}

void ParedContactoTerreno::EscribeBDLCerramiento(std::ostream& s) {
  Cabecera(s);
  LineasPropias(s);
  Muro::EscribeBDLCerramiento(s);
}

// This form goes from the heading straight to the wall body, without the depth or the requirements
// line.
void ParedContactoTerreno::EscribePD2(std::ostream& s) {
  Cabecera(s);
  Muro::EscribePD2(s);
}

// Uses the full BDL block, so unlike EscribePD2 it does include the depth and the requirements
// line.
void ParedContactoTerreno::EscribePD2Cerramiento(std::ostream& s) { EscribeBDL(s); }

void ParedContactoTerreno::LeeBDL(LeerBDL& l) {
  LeeReal(&l, "Z-GROUND", profundidad, colorProfundidad);
  Muro::LeeBDL(l);
}

void ParedContactoTerreno::Copia(ObjetoBase* o) {
  if (!o) return;
  // Asks for the number, not the text, so a source of this class gives its stored depth without
  // recalculating it.
  o->DamePropiedad("Profundidad", profundidad);
  Muro::Copia(o);
}

// ---------------------------------------------------------------- database and reports

std::int64_t ParedContactoTerreno::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  // FilaMuro is built from the wall first; the columns particular to this kind and the parent's id
  // are added before the row is inserted.
  FilaMuro fila(*this, FilaMuro::Reales::General, colorNombre);
  fila.AnadeReal("profundidad", profundidad);
  fila.Anade("idPadre", std::to_string(idPadre));
  fila.Anade("nombre", nombre);
  return fila.Inserta(bd, "ParedContactoTerreno");
}

void ParedContactoTerreno::ImprimeElementoPDF(ListaCadenas& celdas) {
  // The cells are positional: the shared ones must come before the area.
  informemuro::CeldasIniciales(*this, celdas);
  celdas.push_back(informemuro::Area(*this));
}
