/*
 * Writes the contents of the systems catalogues, as simulator XML and as sections of the PDF
 * report. The XML writers pass the same node to each child in catalogue order. The report writers
 * first decide whether the section gets a heading, then cast each child to the class they expect,
 * skip the others and let the child print itself. Tables are opened and closed here around those
 * calls, so a child's own printing relies on an open table.
 */
#include "systems/Catalogos.h"

#include <algorithm>
#include <vector>

#include "systems/InformeSistemas.h"
#include "systems/SIS_Acs.h"
#include "systems/SIS_Mixto.h"
#include "systems/SistemaBase.h"
#include "systems/UnidadesTerminales.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/equipment/EQ_RendimientoCte.h"
#include "systems/equipment/Equipos.h"
#include "systems/factors/FactCorreccion.h"

namespace catalogos {
// Null for a number without a catalogue, 1 included, so the result must be tested before a string
// is made from it.
const char* NombreLista(int tipo) {
  switch (tipo) {
    case kEstandar: return "ListaTablEstandar";
    case kAutomatico: return "ListaAcrUsuario";
    case kPrograma: return "ListaPrograma";
    case kReferencia: return "ListaReferencia";
    default: return nullptr;
  }
}
}  // namespace catalogos

// ---------------------------------------------------------------- systems

const char* bdSistemaBase::NombreLista(int tipo) {
  switch (tipo) {
    case catalogos::kEstandar: return "ListaSisEstandar";
    case catalogos::kAutomatico: return "ListaSisUsuario";
    case catalogos::kPrograma: return "ListaSisPrograma";
    case catalogos::kReferencia: return "ListaSisReferencia";
    default: return nullptr;
  }
}

void bdSistemaBase::QuitaHijo(ObjetoBase* hijo) {
  if (hijo) bdLibreria::QuitaHijo(hijo);
}

void bdSistemaBase::EscribeXMLSistema(pugi::xml_node& nodo) {
  for (ObjetoBase* hijo : hijos) hijo->EscribeXMLSistema(nodo);
}

void bdSistemaBase::ImprimePropiedadesPDF(InformeSistemas& informe) {
  if (hijos.empty()) return;
  informe.EscribeTitulo("Sistemas", 0);
  // Each system its own table, kept on one page.
  for (ObjetoBase* hijo : hijos)
    if (auto* sistema = dynamic_cast<SistemaBase*>(hijo)) {
      informe.EmpiezaTabla(1);
      sistema->ImprimePropiedadesPDF(informe);
      informe.TerminaTabla();
    }
}

bool bdSistemaBase::HayAguaCaliente() const {
  // The casts also accept classes derived from these two.
  return std::any_of(hijos.begin(), hijos.end(), [](ObjetoBase* h) {
    return dynamic_cast<SIS_Acs*>(h) != nullptr || dynamic_cast<SIS_Mixto*>(h) != nullptr;
  });
}

void bdSistemaBase::EscribeContribucionSolarPDF(InformeSistemas& informe) {
  // Only the hot-water and mixed systems print a row: without them there is no table.
  if (!HayAguaCaliente()) return;
  informe.EscribeTitulo("Contribución solar", 1);
  informe.EmpiezaTabla(1);
  informe.DibujaLineaHorizontal();
  informe.EscribeFilaTabla({"Nombre", "Contribución Solar", "Contribución Solar Mínima HE-4"},
                           {"0.3", "0.35", "0.35"}, {"Black", "Black", "Black"});
  for (ObjetoBase* hijo : hijos)
    if (auto* sistema = dynamic_cast<SistemaBase*>(hijo)) sistema->ImprimeSistemaPDF(informe);
  informe.TerminaTabla();
}

// ---------------------------------------------------------------- equipment

void bdEquipos::ImprimePropiedadesPDF(InformeSistemas& informe) {
  // The heading needs just one child, in use or not, while a table needs Valida(); a catalogue
  // with nothing in use therefore prints the heading alone.
  if (hijos.empty()) return;
  informe.EscribeTitulo("Equipos", 0);
  for (ObjetoBase* hijo : hijos)
    if (auto* equipo = dynamic_cast<Equipos*>(hijo); equipo && equipo->Valida()) {
      informe.EmpiezaTabla(1);
      equipo->ImprimePropiedadesPDF(informe);
      informe.TerminaTabla();
    }
}

namespace {
// Picks, in child order, the equipment in use whose type is exactly EQ_RendimientoCte::kTipo.
// HayRendimientoConstante and ImprimeEquipoPDF both rest on this filter, so the first is true
// exactly when the second has something to print; a condition added to only one of them would
// break that. The pointers still belong to the catalogue.
std::vector<Equipos*> rendimientoConstante(const std::vector<ObjetoBase*>& hijos) {
  std::vector<Equipos*> enUso;
  for (ObjetoBase* hijo : hijos)
    if (auto* equipo = dynamic_cast<Equipos*>(hijo); equipo && hijo->DameTipo() == EQ_RendimientoCte::kTipo &&
                                                      equipo->Valida())
      enUso.push_back(equipo);
  return enUso;
}
}  // namespace

bool bdEquipos::HayRendimientoConstante() const { return !rendimientoConstante(hijos).empty(); }

void bdEquipos::ImprimeEquipoPDF(InformeSistemas& informe) {
  const std::vector<Equipos*> enUso = rendimientoConstante(hijos);
  if (enUso.empty()) return;
  // The heading and the two notices frame the whole group, so they appear once however many
  // equipments follow.
  informe.EscribeTitulo("Equipos rendimiento constante", 1);
  informe.EscribeAvisoRendimientoConstante();
  for (Equipos* equipo : enUso) equipo->ImprimeEquipoPDF(informe);
  informe.EscribeAvisoJustificacion();
}

// ---------------------------------------------------------------- terminal units

void bdUnidadesTerminales::EscribeXMLSistema(pugi::xml_node&) {}

void bdUnidadesTerminales::ImprimePropiedadesPDF(InformeSistemas& informe) {
  if (hijos.empty()) return;
  informe.EscribeTitulo("Unidades terminales", 0);
  for (ObjetoBase* hijo : hijos)
    if (auto* unidad = dynamic_cast<UnidadesTerminales*>(hijo); unidad && unidad->Valida()) {
      informe.EmpiezaTabla(1);
      unidad->ImprimePropiedadesPDF(informe);
      informe.TerminaTabla();
    }
}

// ---------------------------------------------------------------- correction factors

void bdTablas::EscribeXMLEquipo(pugi::xml_node& nodo) {
  for (ObjetoBase* hijo : hijos) hijo->EscribeXMLEquipo(nodo);
}

void bdTablas::ImprimePropiedadesPDF(InformeSistemas& informe) {
  // A pass of its own over all the children, because the heading must stand above the first table
  // and the only edited factor may be the last one.
  bool modificado = false;
  for (ObjetoBase* hijo : hijos) {
    // Declared anew for each child, so the value read from one factor can't carry over to the
    // next.
    bool m = false;
    hijo->DamePropiedad("Modificado", m);
    modificado = modificado || m;
  }
  // The heading only once a factor was edited; the factors in use are printed either way.
  if (modificado) informe.EscribeTitulo("Factores de corrección", 0);
  for (ObjetoBase* hijo : hijos)
    if (auto* factor = dynamic_cast<FactCorreccion*>(hijo); factor && factor->Valida()) {
      // Its headings and tables together, where they fit a page.
      informe.EmpiezaTabla(0);
      factor->ImprimePropiedadesPDF(informe);
      informe.TerminaTabla();
    }
}
