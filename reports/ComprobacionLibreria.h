#pragma once
// The library's report sections read for the checklist only: each row's element that
// must be justified joins the report's list, and nothing is written. The summary
// report, which prints no library chapter, still lists them.
#include "library/InformeLibreria.h"

class DocumentoPDFTarvo;

class ComprobacionLibreria : public InformeLibreria {
 public:
  explicit ComprobacionLibreria(DocumentoPDFTarvo& documento) : documento_(documento) {}
  void EscribeCapituloMateriales() override {}
  void EscribeTablaMateriales(const ListaCadenas& celdas) override;
  void EscribeCapituloComposicion() override {}
  void EscribeTablaCerramientos(const ListaCadenas& fila, const ListaCadenas& materiales,
                                const ListaCadenas& espesores) override;
  void EscribeCapituloVidrios() override {}
  void EscribeTablaVidrios(const ListaCadenas& celdas) override;
  void EscribeCapituloMarcos() override {}
  void EscribeTablaMarcos(const ListaCadenas& celdas) override;
  void EscribeFilaTabla(const ListaCadenas&, const ListaCadenas&, const ListaCadenas&) override {}
  void DibujaLineaHorizontal() override {}
  void BajaLinea() override {}

 private:
  DocumentoPDFTarvo& documento_;
};
