// The roof element's headers, reader, database row and its objects in the roof window.
#include "model/MuroCubierta.h"

#include <ostream>
#include <utility>
#include <vector>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "core/Version.h"
#include "model/FilaMuro.h"
#include "model/PanelCubiertas.h"

namespace {

const bool kRegistrado = (MuroCubierta::Registra(), true);

using estadovalor::kLeido;
using estadovalor::kPorDefecto;

constexpr float kGradoARadian = 0.017453289f;

// The model's location token for the one the file spells.
std::string traduceLocalizacion(const std::string& leido) {
  if (leido == "TOP") return "TECHO";
  if (leido == "BOTTOM") return "SUELO";
  if (leido.size() >= 5 && leido[1] == 'P') return "ESPCO" + leido.substr(5);
  return leido;
}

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
  s << "                  ABSORPTANCE   = " << numeroc::formato("%14.7g", static_cast<double>(kAbsortividad))
    << '\n';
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
  colorNombre = kLeido;

  std::string localizacion;
  ObjetoBase::LeeCadena(&l, "LOCATION ", localizacion, colorOrigen);
  if (!localizacion.empty()) origen = traduceLocalizacion(localizacion);

  LeeReal(&l, "X ", x, colorX);
  LeeReal(&l, "Y ", y, colorY);
  LeeReal(&l, "Z ", z, colorZ);
  LeeReal(&l, "AZIMUTH ", azimuth, colorAzimuth);
  float tilt = inclinacion;
  if (l.LeeReal("TILT ", tilt) == 0) {
    inclinacion = tilt;
    colorInclinacion = kLeido;
  } else {
    inclinacion = origen == "TECHO" ? 0.0f : origen == "SUELO" ? 180.0f : 90.0f;
    colorInclinacion = kPorDefecto;
  }
  anguloRadianes = (90.0f - inclinacion) * kGradoARadian;

  LeeReal(&l, "HEIGHT ", altura, colorAltura);
  LeeReal(&l, "WIDTH ", anchura, colorAnchura);

  std::string nombrePoligono;
  if (l.LeeCadena("POLYGON =", nombrePoligono) == 0) {
    Util::QuitaComillas(nombrePoligono);
    poligono = nombrePoligono;
    colorPoligono = kLeido;
  } else {
    poligono = "Ninguno";
    colorPoligono = kPorDefecto;
  }
  ObjetoBase::LeeCadena(&l, "CONSTRUCTION =", construccion, colorConstruccion);

  // What the wall body writes beyond the roof's own keys comes back too, so a saved
  // roof pond, cooling element, radiator or list is not lost when the project reopens.
  ObjetoBase::LeeCadena(&l, "ROOFPOND ", nombreRoofPond, colorRoofPond);
  int sinEstado = 0;
  ObjetoBase::LeeCadena(&l, "PDEC ", pdec, sinEstado);
  ObjetoBase::LeeCadena(&l, "AIRRADIATOR ", airRadiator, sinEstado);
  const unsigned char edicion = Version::DameInstancia()->DameVersion();
  if (edicion == Version::Brimsel || edicion == Version::CapacidadesAdicionales ||
      edicion == Version::Preprocesador) {
    ObjetoBase::LeeCadena(&l, "TIPOELEMENTO_CA ", tipoElementoCA, colorTipoElementoCA);
    // Each reading replaces the lists: a block read twice must not double them.
    ListaCadenas capacidades, ventilacion;
    ObjetoBase::LeeListaCadenas(&l, "CAPACIDADES-ADICIONALES ", capacidades, sinEstado);
    ObjetoBase::LeeListaCadenas(&l, "VENTILATION-ELEMENT ", ventilacion, sinEstado);
    lCapacidades = std::move(capacidades);
    lVentilacion = std::move(ventilacion);
  }

  modificado = true;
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
