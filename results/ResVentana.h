#pragma once
// The results of one window on the winter and summer extreme days of the peak-load
// runs: hourly radiation at each stage and the heat gains through glass and frame
// (W/m²), the glass and outdoor temperatures (°C). Kind code 4, no children.
#include <array>
#include <iosfwd>
#include <string>

#include "core/Contenedor.h"
#include "results/SerieResultados.h"

class VentanaResultados;

class ResVentana : public Contenedor {
 public:
  explicit ResVentana(std::string nombre);
  ~ResVentana() override;

  // Series order: six summer series (radiation before remote obstacles, after remote
  // obstacles, after facade obstacles, after the glass, gain through the glass, gain
  // through the frame), summer glass and outdoor temperatures, the same eight for winter.
  static constexpr int kVerano = 0, kTempVidrioVerano = 6, kTempExteriorVerano = 7;
  static constexpr int kInvierno = 8, kTempVidrioInvierno = 14, kTempExteriorInvierno = 15;

  // The window results file: header "<name> Area: <area> m2", 71 lines, 25 rows of the
  // winter day, 71 lines, 25 rows of the summer day. A row is the hour and 14 values; a
  // row of 15 values is the engine's own layout, whose 9th value (the incidence angle)
  // is not one of the six pairs and is left out. A day whose 25 rows are not all there
  // leaves its series empty and says why in mensajeError. Returns the area (0 when the
  // header cannot be read).
  float LeeFicheroVentana(std::istream& entrada, const std::string& nombreFichero = std::string());

  void Muestra() override;
  void Actualiza() override {}
  void ImprimeDescripcionPDF(DocumentoPDF& documento) override;
  // The window's chapter of the peak-load report (ResVentanaPDF.cpp).
  void EscribePDF(DocumentoPDF& documento);

  VentanaResultados* vista = nullptr;  // the window results form
  std::string tipoHueco;
  std::array<std::array<float, 25>, 14> valoresHorarios{};  // [value][row] of the last day read
  std::array<SerieResultados, 16> seriesHorarias;
  std::string mensajeError;  // UTF-8

 private:
  void ponColores();
};
