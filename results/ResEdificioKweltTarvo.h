#pragma once
// Building results of a demand-limitation run, regional tree: three result sets, O the
// object building, M the reference building and P a third set that no results file
// fills; the final-energy consumption of O and M under fixed seasonal efficiencies, and
// the regional compliance rule.
#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "results/BloqueEdificioTarvo.h"

class ResEdificioKweltTarvo : public Contenedor {
 public:
  explicit ResEdificioKweltTarvo(std::string nombre);

  using Contenedor::DamePropiedad;
  // "Nombre"; the annual values "calTotal", "refTotal", "calTotalP", "refTotalP",
  // "calTotalM", "refTotalM" as "0.00".
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  // "calTotal", "refTotal", "calTotalM", "refTotalM", "Consumo cal", "Consumo ref",
  // "Consumo calM", "Consumo refM".
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void LeeBloqueObjeto(std::istream& entrada) override;
  // P: the block, then each zone's twelve monthly heating and cooling values.
  void LeeBloqueReferenciaP(std::istream& entrada) override;
  void LeeBloqueReferenciaM(std::istream& entrada) override;
  void LlenaTablaMensual7(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4,
                          ListaCadenas& l5, ListaCadenas& l6, ListaCadenas& l7) override;
  void LlenaTablaPlantas(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4,
                         ListaCadenas& l5, ListaCadenas& l6, ListaCadenas& l7) override;
  void ResultadosTotal(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4, ListaCadenas& l5,
                       ListaCadenas& l6, ListaCadenas& l7) override;
  bool FormateaResumen(ListaCadenas& lista) override;

  void DamePorcentajes(float& calefaccion, float& refrigeracion, float& partCalefaccion, float& partRefrigeracion);
  void LlenaListasEspacios(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4,
                           ListaCadenas& l5, ListaCadenas& l6, ListaCadenas& l7);
  // Every building but a single-family house complies; a house complies when neither of
  // its yearly sums of monthly demand exceeds the reference's.
  bool CalculaCumple();

  BloqueEdificioTarvo O, P, M;
  std::vector<std::array<float, 12>> calMensualZonaP, refMensualZonaP;
  float rendimientoCalefaccion = 0.75f;
  float rendimientoRefrigeracion = 2.0f;
  float consumoCalO = 0.0f, consumoRefO = 0.0f, consumoCalM = 0.0f, consumoRefM = 0.0f;
};
