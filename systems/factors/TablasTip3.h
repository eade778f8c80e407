#pragma once
// The correction factor given as a table over three independent variables, every value
// -1000 to 1000: the dependent value at positions i1, i2, i3 is entry
// (i1 * N3 + i3) * N2 + i2 (variable 2 fastest, then 3, then 1), read as one slice of N3
// rows of N2 values per value of variable 1.
#include "systems/factors/TablaFactor.h"

class TablasTip3 : public TablaFactor {
 public:
  static constexpr std::uint8_t kTipo = 69;

  explicit TablasTip3(std::string nombre) : TablaFactor(std::move(nombre), kTipo, 3, -1000, -1000, "Tabla3") {}

  using FactCorreccion::ImprimePropiedadesPDF;
  using TablaFactor::DamePropiedad;

  int DameNumeroValoresVI1() const { return DameNumeroValoresVI(1); }
  int DameNumeroValoresVI2() const { return DameNumeroValoresVI(2); }
  int DameNumeroValoresVI3() const { return DameNumeroValoresVI(3); }
  // Where the value at those positions stands in the dependent values.
  static size_t Posicion(size_t i1, size_t i2, size_t i3, size_t n2, size_t n3) { return (i1 * n3 + i3) * n2 + i2; }

  // Also "grupo", the group.
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void EscribeXML(pugi::xml_node& padre) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
};
