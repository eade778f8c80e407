/*
 * Adapts a DocumentoPDFTarvo to the InformeSistemas interface, so that code holding only the
 * interface prints into that document. Each override passes its arguments unchanged to the
 * document's method of the same name. No layout state is kept here, so the order of titles, tables
 * and pages is entirely the caller's.
 */
#pragma once
// The certification report's layout as the equipment and correction factors print
// into it.
#include "reports/DocumentoPDFTarvo.h"
#include "systems/InformeSistemas.h"

class InformeSistemasTarvo : public InformeSistemas {
 public:
  explicit InformeSistemasTarvo(DocumentoPDFTarvo& documento) : documento_(documento) {}
  void EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& fracciones,
                        const ListaCadenas& estilos) override {
    documento_.EscribeFilaTabla(textos, fracciones, estilos);
  }
  void EscribeFilaTablaPequena(const ListaCadenas& textos, const ListaCadenas& fracciones,
                               const ListaCadenas& estilos, float factor) override {
    documento_.EscribeFilaTablaPequena(textos, fracciones, estilos, factor);
  }
  void EscribeTitulo(const std::string& texto, int nivel) override { documento_.EscribeTitulo(texto, nivel); }
  void DibujaLineaHorizontal() override { documento_.DibujaLineaHorizontal(); }
  void BajaLinea() override { documento_.BajaLinea(); }
  void EmpiezaTabla(int cabecera) override { documento_.EmpiezaTabla(cabecera); }
  void TerminaTabla() override { documento_.TerminaTabla(); }
  void FinPagina() override { documento_.FinPagina(); }
  void NuevaPagina() override { documento_.NuevaPagina(); }
  void EscribeAvisoRendimientoConstante() override { documento_.EscribeAvisoRendimientoConstante(); }
  void EscribeAvisoJustificacion() override { documento_.EscribeAvisoJustificacion(); }

 private:
  // Held by reference and not owned: the document must outlive this adapter, and calls made
  // directly on it interleave with those made through here.
  DocumentoPDFTarvo& documento_;
};
