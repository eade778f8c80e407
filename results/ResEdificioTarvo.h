#pragma once
// Building results of a demand-limitation run (standard tree): the object building's
// and the reference building's annual and monthly demand and their zone rows; the
// compliance test and the tables of the results view and the compliance report. Its
// children are the floors' result nodes.
#include <iosfwd>
#include <string>

#include "core/Contenedor.h"
#include "results/BloqueEdificioTarvo.h"

class ResEdificioTarvo : public Contenedor {
 public:
  explicit ResEdificioTarvo(std::string nombre);

  using Contenedor::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  // "nZonas", "CalTotal", "RefTotal", "CalTotal referencia", "RefTotal referencia".
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  // A zone's heating and cooling by name, without regard to case.
  bool DameDemandaZona(const std::string& zona, float& calefaccion, float& refrigeracion) override;
  void LeeBloqueObjeto(std::istream& entrada) override;
  void LeeBloqueReferencia(std::istream& entrada) override;
  void LlenaTablaMensual(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4,
                         ListaCadenas& l5) override;
  void ResultadosTotal(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4, ListaCadenas& l5,
                       ListaCadenas& l6, ListaCadenas& l7) override;
  bool FormateaResumen(ListaCadenas& lista) override;

  // Heating and cooling as percentages of the reference's, and their shares of the
  // object's demand.
  void DamePorcentajes(float& calefaccion, float& refrigeracion, float& partCalefaccion, float& partRefrigeracion);
  void LlenaListasEspacios(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4,
                           ListaCadenas& l5, ListaCadenas& l6, ListaCadenas& l7);
  bool CalculaCumple();

  bool cumple = true;
  BloqueEdificioTarvo objeto;      // calTotal, calMensual, nZonas, nombresZonas ...
  BloqueEdificioTarvo referencia;  // calTotalReferencia ... nZonasReferencia ...
};
