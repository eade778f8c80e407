#pragma once
// What the library elements' report rows need of the report layout: a table row of
// cells at column fractions in named styles, a rule and a line feed. The report layout
// implements it and installs the adapter that finds it behind a model report writer.
#include <functional>

#include "core/ObjetoBase.h"

class TablaInforme {
 public:
  virtual ~TablaInforme() = default;
  // One row at the current line: the texts, the column fractions of the text width
  // written as numbers, and a style name per cell ("Black-Izq", "Normal", ...).
  virtual void EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& fracciones,
                                const ListaCadenas& estilos) = 0;
  virtual void DibujaLineaHorizontal() = 0;
  virtual void BajaLinea() = 0;
  // The rows written from EmpiezaTabla to TerminaTabla are one table, kept on one page
  // where it fits one; a longer one repeats its first `cabecera` rows on each page it runs
  // on to. A layout without pages writes them as they come.
  virtual void EmpiezaTabla(int cabecera) { (void)cabecera; }
  virtual void TerminaTabla() {}

  using Adaptador = std::function<TablaInforme*(DocumentoPDF&)>;
  // An empty adapter withdraws it.
  static void InstalaAdaptador(Adaptador adaptador);
  // The table writer behind a report writer; nullptr while no layout is installed.
  static TablaInforme* Desde(DocumentoPDF& documento);
};
