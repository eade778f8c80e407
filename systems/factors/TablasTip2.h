#pragma once
// The correction factor given as a table over two independent variables (-1000 to
// 1000) with a dependent value (0 to 1000) for each pair: the value at (value i of
// variable 1, value j of variable 2) is entry j * N1 + i of the dependent values.
#include "systems/factors/TablaFactor.h"

class TablasTip2 : public TablaFactor {
 public:
  static constexpr std::uint8_t kTipo = 68;

  explicit TablasTip2(std::string nombre) : TablaFactor(std::move(nombre), kTipo, 2, -1000, 0, "Tablatip2") {}

  using FactCorreccion::ImprimePropiedadesPDF;

  std::string DameValorVI1(int i) const { return DameValorVI(i, 1); }
  std::string DameValorVI2(int i) const { return DameValorVI(i, 2); }
  int DameNumeroValoresVI1() const { return DameNumeroValoresVI(1); }
  int DameNumeroValoresVI2() const { return DameNumeroValoresVI(2); }

  void EscribeXML(pugi::xml_node& padre) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
};
