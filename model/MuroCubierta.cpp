// The roof element's headers, reader, database row and its objects in the roof window.
#include "model/MuroCubierta.h"

#include <ostream>
#include <utility>
#include <vector>

#include "core/BaseDatosSQLite.h"
#include "core/FabricaHijos.h"
#include "model/FilaMuro.h"
#include "model/PanelCubiertas.h"
#include "model/TextoReal.h"

namespace {

const bool kRegistrado = (MuroCubierta::Registra(), true);

}  // namespace

MuroCubierta::MuroCubierta(std::string n) : Muro(std::move(n)) { tipo = kTipo; }

MuroCubierta::~MuroCubierta() = default;

void MuroCubierta::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<MuroCubierta>(n); });
}

void MuroCubierta::DameLista(const std::string& p, ListaCadenas& lista) {
  if (p == "Ventanas") LlenaListaHijos(lista);
}

// ---------------------------------------------------------------- blocks

void MuroCubierta::CabeceraCubierta(std::ostream& s) const {
  s << "            \"" << nombre << "\" = ROOF\n";
}

void MuroCubierta::CabeceraExterior(std::ostream& s) const {
  s << "            \"" << nombre << "\" = EXTERIOR-WALL\n";
}

void MuroCubierta::EscribeBDL(std::ostream& s) {
  CabeceraExterior(s);
  s << "                  ABSORPTANCE   = " << TextoRealBloque(Absortividad()) << '\n';
  Muro::EscribeBDL(s);
}

void MuroCubierta::EscribeBDLCerramiento(std::ostream& s) {
  CabeceraCubierta(s);
  Muro::EscribeBDLCerramiento(s);
}

void MuroCubierta::EscribePD2(std::ostream& s) {
  CabeceraExterior(s);
  Muro::EscribePD2(s);
}

void MuroCubierta::EscribeCabeceraCubierta(std::ostream& s) {
  CabeceraCubierta(s);
  Muro::EscribeBDL(s);
}

void MuroCubierta::LeeBDL(LeerBDL& l) {
  // The wall body's reader takes the roof's keys and what the body writes beyond them
  // (roof pond, cooling element, radiator, lists), so a saved roof loses none of them.
  // The wall base's state word of the name stays as it was: only the roof's own records
  // the reading.
  const int colorNombreBase = Muro::colorNombre;
  Muro::LeeBDL(l);
  Muro::colorNombre = colorNombreBase;
  colorNombre = estadovalor::kLeido;
  // A read element is placed from its own polygon, origin, azimuth and tilt: the plane
  // and orientation computations leave it as read.
  PolCreado = true;
  MuroCalculado = true;
}

// ---------------------------------------------------------------- database row

std::int64_t MuroCubierta::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  FilaMuro fila(*this, FilaMuro::Reales::Fijos, colorNombre);
  fila.Anade("idPadre", std::to_string(idPadre));
  fila.Anade("nombre", nombre);
  return fila.Inserta(bd, "MuroCubierta");
}

// ---------------------------------------------------------------- roof window

void MuroCubierta::CreaActor(PanelCubiertas* panel) {
  vistaCubiertas = panel;
  if (!panel) return;
  std::vector<Punto3D> contorno(puntos.begin(),
                                puntos.begin() + std::min<std::ptrdiff_t>(nVertices, std::ssize(puntos)));
  objetosVista = panel->CreaObjetos(contorno);
}

void MuroCubierta::BorraActor() {
  if (!vistaCubiertas) return;
  if (objetosVista) vistaCubiertas->QuitaActores(*objetosVista);
  objetosVista.reset();
  vistaCubiertas = nullptr;
}

void MuroCubierta::Borra3D() {
  if (vistaCubiertas && objetosVista) vistaCubiertas->QuitaActores(*objetosVista);
  Muro::Borra3D();
}
