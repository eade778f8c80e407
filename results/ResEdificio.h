#pragma once
// The demand results of the whole building: annual and monthly heating and cooling per
// m² and the table of the spaces, as the building block of the engine's demand results
// file gives them. Root of the results tree; shows itself in the building results
// window and writes the building chapter of the demand reports.
#include <array>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "results/SerieResultados.h"

class LectorTexto;
class UnionResEspacio;
class VentanaResultados;
struct GeometriaRejilla;

class ResEdificio : public Contenedor {
 public:
  explicit ResEdificio(std::string nombre);
  ~ResEdificio() override;

  // The building block of the demand results file, from the line "RESULTADOS A NIVEL
  // EDIFICIO" on. Values of missing or malformed lines stay 0; a space table cut short
  // or a count no table can hold is reported in mensajeError (file line, what was
  // expected).
  void LeeEdificio(std::istream& entrada);
  void LeeEdificio(LectorTexto& lector);

  void Muestra() override;
  void Actualiza() override {}
  void ImprimeDescripcionPDF(DocumentoPDF& documento) override;
  // The chapter "Resultados Para el Edificio" of the demand reports (ResEdificioPDF.cpp).
  void EscribePDF(DocumentoPDF& documento);

  // The space grid's sizing for nZonas rows, and the widening of its name column.
  void DimensionaTabla(GeometriaRejilla& g) const;
  static void AjustaColumnaNombres(GeometriaRejilla& g, const std::string& nombre);
  // The common scale of the two monthly charts: the largest cooling value, or the
  // magnitude of the smallest heating value when that is larger.
  double EscalaComun() const;
  // The monthly energy rows are in MWh when some month's heating or cooling times the
  // total area exceeds 9999 kWh.
  bool EnergiaEnMWh() const;
  float SuperficieTotal() const;

  // The remembered left of the window's space grid.
  static int izquierdaRejilla;

  VentanaResultados* vista = nullptr;  // the building results window
  std::unique_ptr<UnionResEspacio> agrupacionTotal;
  float calAnual = 0.0f, refAnual = 0.0f;  // kWh/m²
  std::array<float, 12> calMensual{}, refMensual{};
  SerieResultados serieCalEdificio, serieRefEdificio;
  int nZonas = 0;
  // nZonas + 1 entries when a table was read; the last one is the "TOTAL" line.
  std::vector<std::string> nombresZonas;  // as read (Windows-1252)
  std::vector<float> superficiesZonas;
  std::vector<int> multiplicadoresZonas;
  std::vector<float> calZonas, refZonas;
  std::string mensajeError;  // UTF-8; empty when the block read whole
};
