// The systems controller around a certification calculation: the project's systems
// projected onto the building's spaces, the two checks that stop a calculation, the
// automatic systems of a residential building, the reference building's systems, and
// the restore that undoes the projection.
#include <iostream>
#include <string>

#include "core/SistemaSustitutivo.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "platform/Mensajes.h"
#include "systems/Catalogos.h"
#include "systems/SIS_EDUnizona.h"
#include "systems/SistemaBase.h"
#include "systems/equipment/EQ_RendimientoCte.h"
#include "systems/equipment/TextosNumero.h"
#include "systems/vistaGeneral.h"

using catalogos::kAutomatico;
using catalogos::kPrograma;
using catalogos::kReferencia;

namespace {

Edificio* edificio() { return Edificio::DameInstancia("Edificio"); }

// The space of that name on that floor; null when the floor has none (or no name).
Espacio* espacioEn(ObjetoBase* hijo, const std::string& zona) {
  auto* planta = dynamic_cast<Contenedor*>(hijo);
  if (!planta || zona.empty()) return nullptr;
  return dynamic_cast<Espacio*>(planta->BuscaPorNombre(zona));
}

std::string propiedad(ObjetoBase& o, const std::string& clave) {
  std::string v;
  o.DamePropiedad(clave, v);
  return v;
}

// The names of the building's spaces of that "TipoEspacio", floor by floor.
ListaCadenas espaciosDeTipo(const std::string& tipo) {
  ListaCadenas lista;
  edificio()->DameDatosFiltrados(lista, "TipoEspacio", tipo);
  return lista;
}

// What one single-zone system with constant-efficiency equipment is called and covers.
struct Par {
  const char* sistema;
  const char* equipo;
  bool calefaccion;
  bool refrigeracion;
};

// A new element of that catalogue under the base name (numbered when the catalogue holds
// it), renamed when the project's catalogue of its family holds the name too: two systems
// of one name are refused in the simulator's input, and a single-zone system finds its
// equipment among the project's first. The element, or null.
ObjetoBase* creaUnico(Contenedor* catalogo, Contenedor* proyecto, const std::string& base, int tipo) {
  const std::string nombre = catalogo->CreaHijoConNombre(base, tipo, false);
  ObjetoBase* o = SistemaBase::BuscaEn(catalogo, nombre);
  if (!o || !proyecto->BuscaPorNombre(nombre)) return o;
  std::string libre;
  for (int k = 2;; ++k) {
    libre = nombre + "_" + std::to_string(k);
    if (!catalogo->BuscaPorNombre(libre) && !proyecto->BuscaPorNombre(libre)) break;
  }
  o->nombre = libre;
  if (auto* e = dynamic_cast<Equipos*>(o)) e->PonNombreEquipo(libre);
  return o;
}

// Creates the pair in the catalogues of that kind: the equipment's services and
// efficiencies first, then the system's equipment, zone and ventilation flow.
void creaPar(int tipoCatalogo, const Par& par, const std::string& zona, const std::string& ventilacion) {
  ObjetoBase* sistema = creaUnico(bdSistemaBase::DameInstancia(tipoCatalogo), bdSistemaBase::DameInstancia(kPrograma),
                                  par.sistema, SIS_EDUnizona::kTipo);
  ObjetoBase* equipo = creaUnico(bdEquipos::DameInstancia(tipoCatalogo), bdEquipos::DameInstancia(kPrograma),
                                 par.equipo, EQ_RendimientoCte::kTipo);
  if (!sistema || !equipo) return;
  const std::string nombreEquipo = equipo->DameNombre();
  equipo->PonPropiedad("daCal", std::string(par.calefaccion ? "True" : "False"));
  equipo->PonPropiedad("daRef", std::string(par.refrigeracion ? "True" : "False"));
  // The substitute system the simulator charges unmet energy to is this one.
  if (par.calefaccion) {
    equipo->PonPropiedad("renCal", textosnumero::General(kSustitutoRendimientoCalefaccion));
    equipo->PonPropiedad("tipoEnergiaCal", std::string(kSustitutoVectorCalefaccion));
  }
  if (par.refrigeracion) {
    equipo->PonPropiedad("renRef", textosnumero::General(kSustitutoRendimientoRefrigeracion));
    equipo->PonPropiedad("tipoEnergiaRef", std::string(kSustitutoVectorRefrigeracion));
  }
  sistema->PonPropiedad("equipo", nombreEquipo);
  sistema->PonPropiedad("Zona", zona);
  sistema->PonPropiedad("vVentilacion", ventilacion);
}

}  // namespace

void vistaGeneral::AsignaSistemasAZonas() {
  bdSistemaBase* catalogo = bdSistemaBase::DameInstancia(kPrograma);
  Edificio* e = edificio();
  for (int n = 0; n < catalogo->NumeroHijos(); ++n) {
    auto* sistema = dynamic_cast<SistemaBase*>(catalogo->DameHijo(n));
    if (!sistema) continue;
    switch (sistema->DameTipo()) {
      case 81:
      case 83:  // direct expansion: each indoor unit its own space
        for (int p = 0; p < e->NumeroHijos(); ++p)
          for (int k = 0; k < sistema->DameNumeroUnidadesTerminales(); ++k) {
            Espacio* espacio = espacioEn(e->DameHijo(p), sistema->DameZonaUnidadTerminal(k));
            if (!espacio) continue;
            espacio->SumaCaudalVentilacion(sistema->DameCaudalVentilacionUnidad(k));
            if (sistema->TieneCalefaccionUnidad(k)) espacio->PonCalefaccion();
            if (sistema->TieneRefrigeracionUnidad(k)) espacio->PonRefrigeracion();
          }
        break;
      case 82:
      case 84: {  // ducted: the outdoor air shared by the outlets' supply flows
        const float total = sistema->DameCaudalImpulsionTotal();
        if (total == 0.0f && sistema->DameNumeroZonas() > 0)
          std::cerr << "El sistema '" << sistema->nombre
                    << "' no tiene caudal de impulsión en sus unidades terminales: sus zonas no reciben caudal de "
                       "ventilación\n";
        for (int p = 0; p < e->NumeroHijos(); ++p)
          for (int z = 0; z < sistema->DameNumeroZonas(); ++z) {
            const std::string zona = sistema->DameZona(z);
            Espacio* espacio = espacioEn(e->DameHijo(p), zona);
            if (!espacio) continue;
            espacio->SumaCaudalVentilacion(
                sistema->DameCaudalVentilacionZona(sistema->DameCaudalImpulsionZona(zona), total));
            espacio->PonCalefaccion();
            espacio->PonRefrigeracion();
          }
        break;
      }
      case 80:
      case 86:  // heating by water: heated, no air
        for (int p = 0; p < e->NumeroHijos(); ++p)
          for (int z = 0; z < sistema->DameNumeroZonas(); ++z)
            if (Espacio* espacio = espacioEn(e->DameHijo(p), sistema->DameZona(z))) espacio->PonCalefaccion();
        break;
      case 79:
        sistema->AsignaSistemaAZona();
        break;
      default:
        break;
    }
  }
}

bool vistaGeneral::EsResidencial() { return propiedad(*edificio(), "Tipo edificio") != "Terciario"; }

bool vistaGeneral::CompruebaSistemaACS() {
  bdSistemaBase* catalogo = bdSistemaBase::DameInstancia(kPrograma);
  ListaCadenas acs, mixtos;
  catalogo->LlenaListaSi("agua caliente sanitaria", acs);
  catalogo->LlenaListaSi("Sistema mixto", mixtos);
  if (acs.size() + mixtos.size() > 0) return true;
  mensajes::muestra("El edificio debe contener al menos un sistema ACS o Mixto", "Error", mensajes::Icono::Error);
  return false;
}

bool vistaGeneral::CompruebaAmbitoSistemas() {
  if (!EsResidencial()) return true;
  bdSistemaBase* catalogo = bdSistemaBase::DameInstancia(kPrograma);
  for (int n = 0; n < catalogo->NumeroHijos(); ++n) {
    if (propiedad(*catalogo->DameHijo(n), "Ambito") != "QytMT") continue;
    mensajes::muestra("Existen sistemas definidos para edificios no residenciales. \nDebe eliminarlos para continuar",
                      "Error", mensajes::Icono::Error);
    return false;
  }
  return true;
}

bool vistaGeneral::CompruebaZonasAtendidas() {
  // A residential building's unserved spaces get automatic systems; a tertiary one has
  // none, and a conditioned space left out would leave its demand out of the rating.
  if (EsResidencial()) return true;
  std::string sinSistema;
  for (const std::string& nombre : espaciosDeTipo("Acondicionado")) {
    auto* espacio = dynamic_cast<Espacio*>(edificio()->BuscaElemento(nombre));
    if (espacio && !espacio->TieneCalefaccion() && !espacio->TieneRefrigeracion())
      sinSistema += (sinSistema.empty() ? "" : ", ") + nombre;
  }
  if (sinSistema.empty()) return true;
  mensajes::muestra("Ningún sistema del proyecto atiende los espacios acondicionados " + sinSistema +
                        ": asígnelos a un sistema para calificar el edificio.",
                    "Error", mensajes::Icono::Error);
  return false;
}

void vistaGeneral::CreaSistemasAutomaticos() {
  // By the space's type and what the project's systems left it without.
  auto pasada = [](const std::string& tipo, const Par& ambos, const Par& soloCalefaccion, const Par& soloFrio) {
    for (const std::string& nombre : espaciosDeTipo(tipo)) {
      auto* espacio = dynamic_cast<Espacio*>(edificio()->BuscaElemento(nombre));
      if (!espacio) continue;
      const bool h = espacio->TieneCalefaccion(), c = espacio->TieneRefrigeracion();
      if (h && c) continue;
      const Par& par = !h && !c ? ambos : !h ? soloCalefaccion : soloFrio;
      // The space's outdoor air is its project systems' own, which the simulator charges
      // in every service (the part a system does not treat is unmet): brought again here
      // it would be heated or cooled twice.
      creaPar(kAutomatico, par, nombre, "0");
    }
  };
  pasada("Acondicionado", {"UnizonaC_Acondicionado", "RenCteC_Acondicionado", true, true},
         {"UnizonaC_Acondicionado", "RenCteC_Acondicionado", true, false},
         {"UnizonaC_Acondicionado", "RenCteC_Acondicionado", false, true});
  // A cooled but unheated space takes the short names.
  pasada("No acondicionado", {"UnizonaC_NoAcondicionado", "RenCteC_NoAcondicionado", true, true},
         {"UnizonaC", "RenCteC", true, false}, {"UnizonaC_NoAcondicionado", "RenCteC_NoAcondicionado", false, true});
}

void vistaGeneral::CreaSistemasReferencia() {
  bdSistemaBase::DameInstancia(kReferencia)->Vacia();
  bdEquipos::DameInstancia(kReferencia)->Vacia();
  for (const std::string& nombre : espaciosDeTipo("Acondicionado")) {
    auto* espacio = dynamic_cast<Espacio*>(edificio()->BuscaElemento(nombre));
    if (!espacio) continue;
    const bool h = espacio->TieneCalefaccion(), c = espacio->TieneRefrigeracion();
    if (!h && !c) continue;
    const Par par = h && c ? Par{"Unizona_C_REF", "RenCte_C_REF", true, true}
                           : Par{"UnizonaC_REF", "RenCteC_REF", h, c};
    creaPar(kReferencia, par, nombre, textosnumero::Fijo(espacio->DameCaudalVentilacion(), 3));
  }
}

void vistaGeneral::RestauraTrasCalculo() {
  // Every space, not only the conditioned ones: a system may name a space whose type
  // changed, and marks left on it would shape the next calculation's automatic systems.
  Edificio* e = edificio();
  for (int p = 0; p < e->NumeroHijos(); ++p) {
    auto* planta = dynamic_cast<Contenedor*>(e->DameHijo(p));
    if (!planta) continue;
    for (int i = 0; i < planta->NumeroHijos(); ++i) {
      auto* espacio = dynamic_cast<Espacio*>(planta->DameHijo(i));
      if (!espacio) continue;
      espacio->QuitaCalefaccion();
      espacio->QuitaRefrigeracion();
      espacio->QuitaACS();
      espacio->AnulaCaudalVentilacion();
    }
  }
  bdSistemaBase::DameInstancia(kAutomatico)->Libera();
  bdEquipos::DameInstancia(kAutomatico)->Libera();
}
