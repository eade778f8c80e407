#include "systems/equipment/EQ_ED_UnidadExterior.h"

#include <array>

#include "core/BaseDatosSQLite.h"
#include "systems/InformeSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

namespace {
constexpr std::array<const char*, 8> kRoles{"conRef_T",    "conRef_FCP",    "conCal_T",    "conCal_FCP",
                                            "capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T"};
constexpr float kMaximo = 1e12f;
}  // namespace

EQ_ED_UnidadExterior::EQ_ED_UnidadExterior(std::string n) : Equipos(std::move(n)) {
  tipo = kTipo;
  grupo = "Unidad exterior en expansión directa";
  multiplicador = 1;
  CreaRoles(8);
}

std::span<const char* const> EQ_ED_UnidadExterior::Roles() { return kRoles; }

std::vector<Equipos::Real> EQ_ED_UnidadExterior::Reales() {
  // A rejected heating capacity falls back to 1.1 times the cooling capacity, although a
  // new unit starts with 4.
  return {{"capTotRefNom", &capTotRefNom, 1, 0, kMaximo, 4.0f},
          {"capSenRefNom", &capSenRefNom, 2, 0, kMaximo, Derivado(capTotRefNom, 0.65L)},
          {"conRefNom", &conRefNom, 2, 0, kMaximo, Derivado(capTotRefNom, 0.4L)},
          {"capCalNom", &capCalNom, 2, 0, kMaximo, Derivado(capTotRefNom, 1.1L)},
          {"conCalNom", &conCalNom, 2, 0, kMaximo, Derivado(capCalNom, 1 / 2.8L)}};
}

void EQ_ED_UnidadExterior::DamePropiedad(const std::string& clave, std::string& valor) {
  DameClave(clave, valor);
}

void EQ_ED_UnidadExterior::PonPropiedad(const std::string& clave, const std::string& valor) {
  PonClave(clave, valor);
}

void EQ_ED_UnidadExterior::EscribeXMLNodo(pugi::xml_node& padre, bool simulador) {
  pugi::xml_node nodo = CreaNodo(padre, "EQ_ED_UnidadExterior", simulador, false);
  AnadeRealesYRoles(nodo);
}

void EQ_ED_UnidadExterior::LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo) {
  PonNombres(nombreFichero);
  // The cooling capacity before the values whose defaults derive from it.
  LeeHijos(nodo, {"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom", "conRef_T", "conRef_FCP",
                  "conCal_T", "conCal_FCP", "capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T"});
}

std::string EQ_ED_UnidadExterior::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  return CopiaEnProyecto(fuente, nombreNuevo, kTipo,
                         {"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom", "conRef_T",
                          "conRef_FCP", "conCal_T", "conCal_FCP", "capTotRef_T", "capTotRef_FCP", "capSenRef_T",
                          "capCal_T"});
}

std::int64_t EQ_ED_UnidadExterior::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return InsertaFilasReales(bd, "EQ_ED_UnidadExterior", tipoEnergia);
}

void EQ_ED_UnidadExterior::ImprimePropiedadesPDF(InformeSistemas& informe) {
  informe.FinPagina();
  informe.NuevaPagina();
  FilaSimple(informe, "Nombre", nombre);
  FilaSimple(informe, "Tipo", grupo);
  informe.DibujaLineaHorizontal();
  const auto fila = [&](std::initializer_list<const char*> lineas, const std::string& valor) {
    Bloque(informe, lineas, valor);
    informe.DibujaLineaHorizontal();
  };
  fila({"Capacidad total máxima", "refrigeración en condiciones", "nominales (kW)"}, Fijo(capTotRefNom, 2));
  fila({"Capacidad sensible", "refrigeración en condiciones", "nominales (kW)"}, Fijo(capSenRefNom, 2));
  fila({"Consumo eléctrico del", "equipo en condiciones ", "nominales de refrigeración (kW)"}, Fijo(conRefNom, 2));
  fila({"Capacidad calorífica", "máxima en condiciones", "nominales (kW)"}, Fijo(capCalNom, 2));
  fila({"Consumo eléctrico", "en condiciones nominales", "de calefacción (kW)"}, Fijo(conCalNom, 2));
  fila({"Capacidad total de", "refrigeración nominal en", "función de la temperatura"}, DameTabla(4));
  fila({"Capacidad total de", "refrigeración nominal en", "función del factor de carga", "parcial en refrigeración"},
       DameTabla(5));
  fila({"Capacidad sensible de refrigeración", "nominal en función de las temperaturas"}, DameTabla(6));
  fila({"Consumo nominal de", "refrigeración en función", "de temperatura"}, DameTabla(0));
  fila({"Consumo nominal de", "refrigeración en función", "de la fracción de carga parcial"}, DameTabla(1));
  fila({"Consumo nominal de", "calefacción en función", "de la temperatura"}, DameTabla(2));
  fila({"Consumo nominal de", "calefacción en función de", "la fracción de carga parcial"}, DameTabla(3));
  // The heating capacity's factor (role 7) has no row.
  FilaSimple(informe, "Tipo energía", tipoEnergia);
  informe.BajaLinea();
}
