/*
 * Writes the project's hot-water demands into the PDF report as one small two-column table for
 * each demand, and adds nothing to the simulator's XML. The values are read straight from the
 * fields of the demandaACS objects the catalogue owns, so nothing is changed by printing.
 */
#include "systems/bddemandaACS.h"

#include "core/NumeroC.h"
#include "systems/InformeSistemas.h"
#include "systems/demandaACS.h"

void bddemandaACS::EscribeXMLSistema(pugi::xml_node&) {}

void bddemandaACS::ImprimePropiedadesPDF(InformeSistemas& documento) {
  if (NumeroHijos() == 0) return;
  documento.EscribeTitulo("Demandas", 0);
  // What the simulation heats: the certificate says it, as it says each system.
  auto fila = [&](const std::string& etiqueta, const std::string& valor) {
    documento.EscribeFilaTablaPequena({etiqueta, valor}, {"0.4", "0.6"}, {"Black", "Normal"}, 1.0f);
    documento.DibujaLineaHorizontal();
  };
  for (ObjetoBase* hijo : hijos) {
    auto* d = dynamic_cast<demandaACS*>(hijo);
    if (!d) continue;
    documento.EmpiezaTabla(1);
    documento.DibujaLineaHorizontal();
    fila("Nombre", d->nombre);
    fila("Consumo diario (l/día)", numeroc::formato("%.2f", double(d->conACSDiario)));
    fila("Temperatura de uso (°C)", numeroc::formato("%.1f", double(d->TUso)));
    // The mark -1000 is printed as words, not as "-1000.0"; it is assigned whole, never computed,
    // so the exact float comparison holds.
    fila("Temperatura media del agua de red (°C)",
         d->Tred == demandaACS::kSinLocalidad ? std::string("no disponible") : numeroc::formato("%.1f", double(d->Tred)));
    fila("Multiplicador", numeroc::formato("%g", double(d->multiplicador)));
    fila("Perfil diario", d->perfilDiario);
    documento.BajaLinea();
    documento.TerminaTabla();
  }
}
