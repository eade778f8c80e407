// The panel's dependent controls, the minimum solar share kept by the hot-water and mixed
// systems, and the systems listing.
#include "core/Contenedor.h"
#include "systems/Catalogos.h"
#include "systems/InformeSistemas.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/vistaGeneral.h"

namespace {

vistaGeneral::CreaDocumentoListado& creaDocumento() {
  static vistaGeneral::CreaDocumentoListado crea;
  return crea;
}

}  // namespace

void vistaGeneral::BorraPanel() {
  if (ventana_) ventana_->BorraPanel();
}

void vistaGeneral::AplicaDependencias(TCombo* combo) {
  if (ventana_ && combo) ventana_->AplicaDependencias(combo);
}

void vistaGeneral::ActualizaContribucionSolar() {
  bdSistemaBase* sistemas = bdSistemaBase::DameInstancia(catalogos::kPrograma);
  ListaCadenas acs, mixtos;
  sistemas->LlenaListaSi("agua caliente sanitaria", acs);
  sistemas->LlenaListaSi("Sistema mixto", mixtos);
  // Their setters take the minimum of the locality's zone, whatever text they are given.
  for (const ListaCadenas* lista : {&acs, &mixtos})
    for (const std::string& nombre : *lista)
      if (ObjetoBase* s = sistemas->BuscaPorNombre(nombre)) s->PonPropiedad("contribucionSolarMinima", std::string());
}

void vistaGeneral::PonCreaDocumentoListado(CreaDocumentoListado crea) { creaDocumento() = std::move(crea); }

void vistaGeneral::ImprimeListadoPDF() {
  if (!creaDocumento()) return;
  std::unique_ptr<DocumentoListadoSistemas> documento = creaDocumento()();
  static const std::string kNombre = "pruebaPDFSis";
  if (!documento || !documento->Abre(kNombre)) return;
  InformeSistemas& informe = documento->Informe();
  informe.NuevaPagina();
  bdSistemaBase::DameInstancia(catalogos::kPrograma)->ImprimePropiedadesPDF(informe);
  bdEquipos::DameInstancia(catalogos::kPrograma)->ImprimePropiedadesPDF(informe);
  bdUnidadesTerminales::DameInstancia(catalogos::kPrograma)->ImprimePropiedadesPDF(informe);
  bdTablas::DameInstancia(catalogos::kPrograma)->ImprimePropiedadesPDF(informe);
  informe.FinPagina();
  // A file that could not be written is not shown.
  if (documento->Cierra()) documento->AbreEnEscritorio(kNombre);
}
