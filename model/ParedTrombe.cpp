/*
 * Handles a Trombe wall: its absorptance, air flow, glazing and vent arrangement are read,
 * written, copied and stored here, and Muro does the rest. The project blocks put these lines in
 * front of the wall body, while the export presents the wall as a plain exterior one. The three
 * writers also run CompruebaReferencias, which reports a glazing that cannot be found and lets the
 * writing go on. The vent arrangement is held in the model's words and translated through one
 * table in both directions.
 */
#include "model/ParedTrombe.h"

#include <memory>
#include <ostream>
#include <utility>

#include "core/ConfiguracionRegional.h"
#include "core/Error.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "library/FormatoLibreria.h"
#include "library/bdAcristalamientos.h"
#include "model/FilaMuro.h"
#include "model/InformeMuro.h"
#include "model/TextoReal.h"

namespace {

// Registers the creator as a side effect of initialising this constant.
const bool kRegistrado = (ParedTrombe::Registra(), true);

struct Disposicion {
  const char* modelo;
  const char* palabra;
};
// Both translations search this table, so an arrangement added here is both read and written.
constexpr Disposicion kDisposiciones[] = {
    {"DENTRO-DENTRO", "IN-IN"}, {"DENTRO-FUERA", "IN-OUT"}, {"FUERA-DENTRO", "OUT-IN"}, {"FUERA-FUERA", "OUT-OUT"}};

std::string real14(float v) { return TextoRealBloque(v); }
std::string fijo2(double v) { return ConfiguracionRegional::RealATextoFijo(v, 2); }

}  // namespace

ParedTrombe::ParedTrombe(std::string n) : Muro(std::move(n)) { tipo = kTipo; }

ParedTrombe::~ParedTrombe() = default;

void ParedTrombe::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<ParedTrombe>(n); });
}

// An empty result tells LineasPropias to leave the TYPE-TROMBE line out: "DENTRO-FUERA" gives
// "IN-OUT", while "Ninguno" gives nothing.
std::string ParedTrombe::PalabraTipoTrombe(const std::string& t) {
  for (const auto& d : kDisposiciones)
    if (t == d.modelo) return d.palabra;
  return {};
}

// Text that is not a keyword comes back unchanged, so a value already in model words, such as
// "DENTRO-FUERA", survives a second translation.
std::string ParedTrombe::ModeloTipoTrombe(const std::string& palabra) {
  for (const auto& d : kDisposiciones)
    if (palabra == d.palabra) return d.modelo;
  return palabra;
}

// The two reals are given as text with two decimals, so 0.756 reads as 0.76; the float overload
// returns the stored value unrounded.
void ParedTrombe::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Absortividad") v = fijo2(absorto);
  else if (p == "Caudal aire") v = fijo2(caudalAire);
  else if (p == "Acristalamiento") v = acristalamiento;
  else if (p == "Tipo trombe") v = tipoTrombe;
  else Muro::DamePropiedad(p, v);
}

void ParedTrombe::DamePropiedad(const std::string& p, float& v) {
  if (p == "Absortividad") v = absorto;
  else if (p == "Caudal aire") v = caudalAire;
  else Muro::DamePropiedad(p, v);
}

void ParedTrombe::DameColor(const std::string& p, int& e) {
  if (p == "Absortividad") e = colorAbsorto;
  else Muro::DameColor(p, e);
}

void ParedTrombe::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Absortividad") {
    AsignaDeclarado(absorto, colorAbsorto, v, "TROMBE-WALL", "ABSORPTANCE", 0.3f);
  } else if (p == "Caudal aire") {
    // The limits 0 and 10000 are given here, whereas the absorptance above is assigned through its
    // TROMBE-WALL declaration.
    AsignaReal(caudalAire, colorCaudalAire, v, 0.0f, 10000.0f, 0.0f);
  } else if (p == "Acristalamiento") {
    // Written between double quotes as GLASS-TYPE.
    if (TextoAdmitido(p, v)) AsignaCadena(acristalamiento, colorAcristalamiento, v, "Ninguno");
  } else if (p == "Tipo trombe") {
    AsignaCadena(tipoTrombe, colorTipoTrombe, v, "Ninguno");
  } else {
    Muro::PonPropiedad(p, v);
  }
}

// ---------------------------------------------------------------- blocks

void ParedTrombe::LineasPropias(std::ostream& s) const {
  s << "            \"" << nombre << "\" = TROMBE-WALL\n";
  s << "                  ABSORPTANCE   = " << real14(absorto) << '\n';
  s << "                  AIR-FLOW-RATE = " << real14(caudalAire) << '\n';
  s << "                  GLASS-TYPE    = \"" << acristalamiento << "\"\n";
  const std::string palabra = PalabraTipoTrombe(tipoTrombe);
  if (!palabra.empty()) s << "                  TYPE-TROMBE   = " << palabra << '\n';
}

ObjetoBase* ParedTrombe::BuscaAcristalamiento(Contenedor* lista, const std::string& n) {
  return formatolibreria::elementoNombrado(lista, n);
}

// The conditions are tested in order, so the glazing list is searched only when a glazing has been
// chosen and the wall has a construction.
void ParedTrombe::CompruebaReferencias() {
  // The project's own glazings: the standard list is only loaded while a library is read.
  const bool falta = acristalamiento == "Ninguno" || construccion.empty() ||
                     !BuscaAcristalamiento(bdAcristalamientos::DameLista(3), acristalamiento);
  if (falta) catalogo->MuestraReferenciaInexistente(kTipo, kTipoAcristalamiento, nombre, acristalamiento);
}

void ParedTrombe::EscribeBDL(std::ostream& s) {
  LineasPropias(s);
  Muro::EscribeBDL(s);
  CompruebaReferencias();
}

void ParedTrombe::EscribeBDLCerramiento(std::ostream& s) {
  LineasPropias(s);
  Muro::EscribeBDLCerramiento(s);
  CompruebaReferencias();
}

// The check writes nothing to the stream, so it can run before the header here and after the body
// in the project writers.
void ParedTrombe::EscribePD2(std::ostream& s) {
  CompruebaReferencias();
  s << "            \"" << nombre << "\" = EXTERIOR-WALL\n";
  Muro::EscribePD2(s);
}

void ParedTrombe::LeeBDL(LeerBDL& l) {
  LeeReal(&l, "ABSORPTANCE ", absorto, colorAbsorto);
  LeeReal(&l, "AIR-FLOW-RATE", caudalAire, colorCaudalAire);
  LeeTextoPropio(l, "GLASS-TYPE", acristalamiento, colorAcristalamiento);
  ObjetoBase::LeeCadena(&l, "TYPE-TROMBE", tipoTrombe, colorTipoTrombe);
  // Done after the read because the file holds keywords such as "OUT-IN" and the model
  // "FUERA-DENTRO".
  tipoTrombe = ModeloTipoTrombe(tipoTrombe);
  Muro::LeeBDL(l);
}

// Values are asked for by property name, so the source need not be a Trombe wall; a null source
// changes nothing.
void ParedTrombe::Copia(ObjetoBase* o) {
  if (!o) return;
  o->DamePropiedad("Absortividad", absorto);
  o->DamePropiedad("Caudal aire", caudalAire);
  o->DamePropiedad("Acristalamiento", acristalamiento);
  o->DamePropiedad("Tipo trombe", tipoTrombe);
  Muro::Copia(o);
}

// ---------------------------------------------------------------- database and reports

std::int64_t ParedTrombe::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  // The empty optional leaves the colorNombre column out of the row.
  FilaMuro fila(*this, FilaMuro::Reales::Fijos, std::nullopt);
  fila.AnadeReal("caudalAire", caudalAire);
  fila.Anade("acristalamiento", acristalamiento);
  fila.Anade("tipoTrombe", tipoTrombe);
  fila.AnadeReal("absorto", absorto);
  fila.Anade("idPadre", std::to_string(idPadre));
  fila.Anade("nombre", nombre);
  return fila.Inserta(bd, "ParedTrombe");
}

// The cells must keep the order of the headings in LlenaTabla: three initial cells, then
// absorptance, net area and orientation, six in total. The absorptance stands under "Color".
void ParedTrombe::ImprimeElementoPDF(ListaCadenas& celdas) {
  informemuro::CeldasIniciales(*this, celdas);
  celdas.push_back(fijo2(absorto));
  celdas.push_back(informemuro::AreaNeta(*this));
  celdas.push_back(informemuro::Orientacion(*this));
}

void ParedTrombe::LlenaTabla(TablaCeldas& tabla) {
  tabla.push_back({"Nombre", "Construcción", "Espacio", "Color", "Área (m²)", "Orient"});
}

void ParedTrombe::ColocaHuecos(ListaCadenas& anchuras, ListaCadenas& alineaciones) {
  informemuro::ColumnasConColor(anchuras, alineaciones);
}
