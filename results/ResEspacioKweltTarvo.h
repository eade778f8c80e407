#pragma once
// Results of one space of a demand-limitation run, regional tree: its floor area and
// three balances by concept: O the object building, M the reference building, P a third
// set that no results file fills (it stays 0); the components of the object building.
#include <iosfwd>
#include <string>

#include "core/Contenedor.h"
#include "results/BalanceEspacioTarvo.h"

class ResEspacioKweltTarvo : public Contenedor {
 public:
  static constexpr int kSelector = 60;
  explicit ResEspacioKweltTarvo(std::string nombre);

  using Contenedor::DamePropiedad;
  // "Calefacción O", "Refrigeración O" (net of the total row), the same for P and M,
  // "Area"; any other name gives 0.
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void LeeBloqueObjeto(std::istream& entrada) override;
  void LeeBloqueReferenciaP(std::istream& entrada) override;
  void LeeBloqueReferenciaM(std::istream& entrada) override;
  void LeeBloqueReferencia(std::istream& entrada) override;

  // The O set as text in the documents directory, then opened; false when not written.
  bool ExportaTexto();

  float area = 0.0f;
  ConceptosTarvo O;
  ComponentesTarvo componentes;
  int nComponentesReferencia = 0;
  ConceptosTarvo P;
  ConceptosTarvo M;
};
