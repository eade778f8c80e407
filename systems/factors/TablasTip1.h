#pragma once
// The correction factor given as a table over one independent variable: rows of an
// independent and a dependent value (both 0 to 1000), in the order they were added.
#include "systems/factors/TablaFactor.h"

class TablasTip1 : public TablaFactor {
 public:
  static constexpr std::uint8_t kTipo = 67;

  explicit TablasTip1(std::string nombre) : TablaFactor(std::move(nombre), kTipo, 1, 0, 0, "Tabla1") {}

  using FactCorreccion::ImprimePropiedadesPDF;
  using TablaFactor::AnadeValorVI;

  void AnadeValorVI(const std::string& texto) { AnadeValorVI(texto, 1); }
  // The rows both lists hold.
  int DameNumeroFilas() const;
  // [independent, dependent] of the row; empty when the row is not there.
  ListaCadenas DameFila(int i) const;

  void EscribeXML(pugi::xml_node& padre) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  // The full name and the library flag of the other table.
  void Copia(ObjetoBase* otro) override;
  // The element's rows appended; lists of different lengths are noted in the check log.
  void LeeXML(const pugi::xml_node& nodo);
};
