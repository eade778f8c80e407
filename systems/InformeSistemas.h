#pragma once
// What the equipment and correction factors need of the certification report's layout:
// headings, framed rows and small rows of cells in named styles, rules, a line feed and
// page breaks. The report layout implements it over its document.
#include "library/TablaInforme.h"

class InformeSistemas : public TablaInforme {
 public:
  ~InformeSistemas() override = default;
  // The row in the small type, its height multiplied by the factor (1 or 0.75 for the
  // second line of a two-line caption).
  virtual void EscribeFilaTablaPequena(const ListaCadenas& textos, const ListaCadenas& fracciones,
                                       const ListaCadenas& estilos, float factor) = 0;
  // A numbered heading, level 0, 1 or 2.
  virtual void EscribeTitulo(const std::string& texto, int nivel) = 0;
  virtual void FinPagina() = 0;
  virtual void NuevaPagina() = 0;
  // The two sentences around the constant-efficiency equipment; the layout draws them
  // as notices, a plain layout as one-cell rows.
  virtual void EscribeAvisoRendimientoConstante() {
    EscribeFilaTabla({"En el edificio se utilizan los sistemas de rendimiento constante:"}, {"1"}, {"Normal"});
  }
  virtual void EscribeAvisoJustificacion() {
    EscribeFilaTabla({"cuyos rendimientos deben ser justificados en el proyecto."}, {"1"}, {"Normal"});
  }
};
