#pragma once
// What the objects that print their own description (schedules, operating conditions,
// openings) need of the report layout: texts, paragraphs, framed table rows and page
// breaks. They stand below the report layout and never include it; the layout
// (reports/DocumentoPDF.cpp) installs the maker of a sheet over each of its documents,
// so a document that exists always has one.
#include <memory>
#include <string>

#include "core/ObjetoBase.h"

class HojaInforme {
 public:
  virtual ~HojaInforme() = default;
  virtual void PonAltoLinea(float alto) = 0;
  // a and b joined on the current line at x centimetres.
  virtual void EscribeTexto(const std::string& a, const std::string& b, float x) = 0;
  virtual void EscribeParrafo(const std::string& a, const std::string& b, float x, int tamano) = 0;
  virtual void EscribeCabeceraTabla(const ListaCadenas& textos, const ListaCadenas& anchos) = 0;
  virtual void EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& anchos) = 0;
  virtual void EscribeCabeceraTablaDoble(const ListaCadenas& textos, const ListaCadenas& anchos,
                                         const ListaCadenas& marcos) = 0;
  virtual void EscribeTablaHorario(const ListaCadenas& textos, const ListaCadenas& anchos,
                                   const ListaCadenas& marcos) = 0;
  virtual void FinPagina() = 0;
  virtual void NuevaPagina() = 0;

  using Fabrica = std::unique_ptr<HojaInforme> (*)(DocumentoPDF&);
  static void PonFabrica(Fabrica fabrica);
  // The sheet over a report document; null while no report layout is linked in.
  static std::unique_ptr<HojaInforme> Sobre(DocumentoPDF& documento);
};
