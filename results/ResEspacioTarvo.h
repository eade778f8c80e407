#pragma once
// Results of one space of a demand-limitation run (standard tree): its heating and
// cooling balance by concept and by component, read from the space's block of the
// object building's results file. The reference block is only skipped.
#include <iosfwd>
#include <string>

#include "core/Contenedor.h"
#include "results/BalanceEspacioTarvo.h"

class ResEspacioTarvo : public Contenedor {
 public:
  static constexpr int kSelector = 57;  // its code in the containers' result factory
  explicit ResEspacioTarvo(std::string nombre);

  using Contenedor::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void LeeBloqueObjeto(std::istream& entrada) override;
  void LeeBloqueReferencia(std::istream& entrada) override;

  // Writes "<name>.txt" in the documents directory and opens it; false when nothing
  // was written.
  bool ExportaTexto();

  ConceptosTarvo balance;        // conceptos, calGanancia ... refNeto
  ComponentesTarvo componentes;  // nComponentes, componentes and their six values
  int nComponentesReferencia = 0;
};
