#pragma once
// The extreme design conditions of a locality from the monthly statistics of the
// design-day table GDR.TXT (library folder): the hourly temperature distributions of
// the heating and cooling seasons and of their design months, the design temperatures
// at the given percentiles, and two design days of 24 hours (heating, cooling) with air
// and sky temperature, dew point, beam and diffuse irradiation and humidity.
#include <array>
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class DiasExtremos : public ObjetoBase {
 public:
  static constexpr int kBins = 100;          // one-degree bins -49 to 50
  static constexpr int kBinMinimo = -49;
  static constexpr int kBinMaximo = 50;
  static constexpr int kRegistros = 8;       // the table's records that are searched

  // One record of GDR.TXT.
  struct Registro {
    std::string nombre, tipo;
    float latitud = 0.0f, longitud = 0.0f, altitud = 0.0f, anos = 0.0f;
    std::array<float, 12> tmax{}, tmin{}, desviacionTmax{}, desviacionTmin{}, irradiacion{}, humedad{};
  };

  DiasExtremos();
  ~DiasExtremos() override;

  // Adds the names of the table's records, in file order; nothing when there is no table.
  void LeeGDR(ListaCadenas& lista);
  // The calculation for a locality of the table. False, after a message naming the
  // table and what was wrong, when the table cannot be read or the locality is not
  // among its records; the results then stay as they were.
  bool Calcula(const std::string& localidad, float percentilCal, float percentilRef, const int mesesCal[12],
               const int mesesRef[12], int mesCal, int mesRef);

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, float valor) override;

  // The records of a table file; false with a message text when it cannot be read.
  static bool LeeTabla(const std::string& ruta, std::vector<Registro>& registros, std::string& error);
  // Standard normal: Simpson's cumulative and the upper quantile, as the model uses them.
  static float Normal(float x);
  static float Cuantil(float p);

  // The working fields, in the model's order.
  float amplitud1 = 0.0f, fase1 = 0.0f, amplitud2 = 0.0f, fase2 = 0.0f;
  float tmaxMedia = 0.0f, tminMedia = 0.0f, desviacionTmax = 0.0f, desviacionTmin = 0.0f;
  float anos = 0.0f;
  float indiceClaridad = 0.0f;
  std::string localidad = "Almeria";
  float percentilCalefaccion = 99.0f;
  float percentilRefrigeracion = 1.0f;
  std::array<int, 12> mesesCalefaccion{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  std::array<int, 12> mesesRefrigeracion{0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
  int mesCalefaccion = 1;
  int mesRefrigeracion = 7;
  int estadoLocalidad = estadovalor::kPorDefecto, estadoPercentilCalefaccion = estadovalor::kPorDefecto,
      estadoPercentilRefrigeracion = estadovalor::kPorDefecto, estadoMesesCalefaccion = estadovalor::kPorDefecto,
      estadoMesesRefrigeracion = estadovalor::kPorDefecto, estadoMesCalefaccion = estadovalor::kPorDefecto,
      estadoMesRefrigeracion = estadovalor::kPorDefecto;
  using Distribucion = std::array<float, kBins>;
  std::array<int, 2> rangoTemporadaCalefaccion{}, rangoTemporadaRefrigeracion{}, rangoMesCalefaccion{},
      rangoMesRefrigeracion{};
  Distribucion temporadaCalefaccion{}, temporadaRefrigeracion{}, distribucionMesCalefaccion{},
      distribucionMesRefrigeracion{};
  Distribucion acumuladaMesCalefaccion{}, acumuladaMesRefrigeracion{}, acumuladaTemporadaCalefaccion{},
      acumuladaTemporadaRefrigeracion{};
  float probabilidadMesRefrigeracion = 0.0f;
  float probabilidadMesCalefaccion = 0.0f;
  // Row 0 the heating day, row 1 the cooling day; hours 1 to 24.
  using Dia = std::array<std::array<float, 24>, 2>;
  Dia temperatura{}, temperaturaCielo{}, puntoRocio{}, radiacionDirecta{}, radiacionDifusa{}, humedadAbsoluta{},
      humedadRelativa{};
  // The design temperatures of the last calculation.
  float temperaturaCalefaccion = 0.0f, temperaturaRefrigeracion = 0.0f;

  // Series 1 to 7 of a day (0 heating, 1 cooling), in the order of the fields above.
  const std::array<float, 24>& DameSerie(int dia, int serie) const;

 private:
  void DistribucionMes(const Registro& r, int mes, Distribucion& horas, int& bajo, int& alto);
  void DiaTemperatura(int dia, float minimo, float maximo, float horaMinimo, float horaMaximo);
  void DiaRadiacion(int dia, const Registro& r, int mes, float probabilidad);
  void DiaHumedad(int dia, const Registro& r, int mes);
  void DiaCielo(int dia);
};
