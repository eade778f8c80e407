/*
 * Reads, writes, copies and stores a wall that faces another space, adding its type and its
 * neighbour to what Muro handles. Each block writer puts out the header and then the type lines
 * for its destination, and hands over to Muro for the wall body. The type is held as the model's
 * Spanish word, so LeeBDL translates the keyword of the file and LineasTipo turns it back.
 * Property names not known here go on to Muro.
 */
#include "model/ParedInterior.h"

#include <memory>
#include <ostream>
#include <utility>

#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "model/FilaMuro.h"
#include "model/InformeMuro.h"

namespace {

// Initialising this constant calls Registra, so the factory learns the kind without an explicit
// call at start-up.
const bool kRegistrado = (ParedInterior::Registra(), true);

}  // namespace

ParedInterior::ParedInterior(std::string n) : Muro(std::move(n)) {
  tipo = kTipo;
  // Checked only once the space or the editor asks for it.
  RequisitosMinimos = false;
}

ParedInterior::~ParedInterior() = default;

void ParedInterior::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<ParedInterior>(n); });
}

void ParedInterior::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "TipoParamento") v = tipoParamento;
  else if (p == "Vecino") v = vecino;
  else Muro::DamePropiedad(p, v);
}

void ParedInterior::DameColor(const std::string& p, int& e) {
  if (p == "TipoParamento") e = colorTipoParamento;
  else if (p == "Vecino") e = colorVecino;
  else Muro::DameColor(p, e);
}

void ParedInterior::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "TipoParamento") {
    AsignaCadena(tipoParamento, colorTipoParamento, v, "ADIABATIC");
  } else if (p == "Vecino") {
    // Written between double quotes as NEXT-TO.
    if (TextoAdmitido(p, v)) AsignaCadena(vecino, colorVecino, v, "Ninguno");
  } else {
    Muro::PonPropiedad(p, v);
  }
}

// ---------------------------------------------------------------- blocks

void ParedInterior::Cabecera(std::ostream& s) const {
  s << "            \"" << nombre << "\" = INTERIOR-WALL\n";
}

// The neighbour depends on the type and the destination. An "ADIABATICO" wall next to "E2" gets
// its NEXT-TO line in the project file but not in either export, and a "MEDIANERA" wall gets none
// anywhere.
void ParedInterior::LineasTipo(std::ostream& s, Destino destino) const {
  auto tipoLinea = [&s](const char* palabra) { s << "                  INT-WALL-TYPE = " << palabra << "  \n"; };
  auto vecinoLinea = [&] { s << "                  NEXT-TO       = \"" << vecino << "\"  \n"; };
  if (tipoParamento == "ADIABATICO") {
    tipoLinea("ADIABATIC");
    if (destino == Destino::Proyecto && vecino != "Ninguno") vecinoLinea();
  } else if (tipoParamento == "MEDIANERA") {
    // The plain export turns a party wall into an adiabatic one; the project file and the
    // enclosure export keep PARTY_WALL.
    tipoLinea(destino == Destino::Exportacion ? "ADIABATIC" : "PARTY_WALL");
  } else {
    tipoLinea("STANDARD");
    // Written once the neighbour was read or set, even when it reads "Ninguno".
    if (colorVecino != estadovalor::kPorDefecto) vecinoLinea();
  }
}

void ParedInterior::LineaComprobacion(std::ostream& s) const {
  s << (RequisitosMinimos ? "   COMPROBAR-REQUISITOS-MINIMOS = YES\n" : "   COMPROBAR-REQUISITOS-MINIMOS = NO\n");
}

// The body comes last because the header opens the block and the lines before the body belong to
// that same block.
void ParedInterior::EscribeBDL(std::ostream& s) {
  Cabecera(s);
  LineasTipo(s, Destino::Proyecto);
  LineaComprobacion(s);
  Muro::EscribeBDL(s);
}

void ParedInterior::EscribeBDLCerramiento(std::ostream& s) {
  Cabecera(s);
  LineasTipo(s, Destino::Proyecto);
  LineaComprobacion(s);
  Muro::EscribeBDLCerramiento(s);
}

void ParedInterior::EscribePD2(std::ostream& s) {
  Cabecera(s);
  LineasTipo(s, Destino::Exportacion);
  Muro::EscribePD2(s);
}

void ParedInterior::EscribePD2Cerramiento(std::ostream& s) {
  Cabecera(s);
  LineasTipo(s, Destino::ExportacionCerramiento);
  Muro::EscribeBDL(s);
}

// Model words map to themselves, so applying this twice is harmless: "STANDARD" gives "ESTANDAR",
// and "ESTANDAR" stays as it is.
std::string ParedInterior::TipoDelFichero(const std::string& palabra) {
  if (palabra == "ADIABATIC" || palabra == "ADIABATICO") return "ADIABATICO";
  if (palabra == "STANDARD" || palabra == "ESTANDAR") return "ESTANDAR";
  return "MEDIANERA";
}

void ParedInterior::LeeBDL(LeerBDL& l) {
  ObjetoBase::LeeCadena(&l, "INT-WALL-TYPE ", tipoParamento, colorTipoParamento);
  // Translated before the neighbour is read, because the test below compares model words. If the
  // block had no type line and the member kept its model word, that word passes through unchanged.
  tipoParamento = TipoDelFichero(tipoParamento);
  // A party wall has no neighbour.
  if (tipoParamento != "MEDIANERA") LeeTextoPropio(l, "NEXT-TO ", vecino, colorVecino);
  Muro::LeeBDL(l);
}

void ParedInterior::Copia(ObjetoBase* o) {
  if (!o) return;
  o->DamePropiedad("TipoParamento", tipoParamento);
  o->DamePropiedad("Vecino", vecino);
  Muro::Copia(o);
}

// ---------------------------------------------------------------- database and reports

std::int64_t ParedInterior::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  // The wall row goes in first, since the capacity rows need its id.
  FilaMuro fila(*this, FilaMuro::Reales::Fijos, colorNombre);
  fila.Anade("tipoParamento", tipoParamento);
  fila.Anade("vecino", vecino);
  fila.Anade("idPadre", std::to_string(idPadre));
  fila.Anade("nombre", nombre);
  const std::int64_t id = fila.Inserta(bd, "ParedInterior");
  FilaMuro::InsertaCapacidades(bd, "ParedInteriorCapacidadAdicional", id, lCapacidades);
  return id;
}

void ParedInterior::ImprimeElementoPDF(ListaCadenas& celdas) {
  informemuro::CeldasIniciales(*this, celdas);
  celdas.push_back(informemuro::AreaNeta(*this));
  celdas.push_back(informemuro::Orientacion(*this));
}
