#pragma once
// What the construction database's report sections need of the report layout: the
// chapter headings and table rows of materials, closures, glazings and frames, and the
// table writer the openings print their rows with. The report layout implements it.
#include "library/TablaInforme.h"

class InformeLibreria : public TablaInforme {
 public:
  ~InformeLibreria() override = default;
  virtual void EscribeCapituloMateriales() = 0;
  // An empty list writes nothing.
  virtual void EscribeTablaMateriales(const ListaCadenas& celdas) = 0;
  virtual void EscribeCapituloComposicion() = 0;
  virtual void EscribeTablaCerramientos(const ListaCadenas& fila, const ListaCadenas& materiales,
                                        const ListaCadenas& espesores) = 0;
  virtual void EscribeCapituloVidrios() = 0;
  virtual void EscribeTablaVidrios(const ListaCadenas& celdas) = 0;
  virtual void EscribeCapituloMarcos() = 0;
  virtual void EscribeTablaMarcos(const ListaCadenas& celdas) = 0;
};
