#pragma once
// The limit tables of one climate zone as the generator reads them: four ORIENTACION
// objects (table sectors NORTE, ESTE/OESTE, SURESTE/SUROESTE, SUR) and the ZONA object.
// Every scalar falls back to its default when its key is absent; tables without one of
// the five objects of the zone end the run (exit code 3).
#include <array>
#include <string>

namespace refgen {

class Tablas {
 public:
  static constexpr int kSectores = 4;
  static constexpr int kBandas = 6;
  static constexpr int kPuentes = 8;

  // Reads the tables of zona (for example "C3") from the file. A list that begins with a
  // repeat mark ends the run (exit code 3).
  Tablas(const std::string& zona, const std::string& fichero);

  // Table sector t (0 to 3) and glazed-fraction band b (0 to 5).
  double TransmitanciaMuros(int t) const { return sector(t).transmitanciaMuros; }
  int PorcentajeHuecosMaximo(int t) const { return sector(t).porcentajeHuecosMaximo; }
  double TransmitanciaHuecos(int t, int b) const { return sector(t).huecos[banda(b)]; }
  double FactorSolarBajo(int t, int b) const { return sector(t).factorBajo[banda(b)]; }
  double FactorSolarMedio(int t, int b) const { return sector(t).factorMedio[banda(b)]; }
  double FactorSolarAlto(int t, int b) const { return sector(t).factorAlto[banda(b)]; }

  double TransmitanciaCubierta() const { return transmitanciaCubierta_; }
  double TransmitanciaSuelos() const { return transmitanciaSuelos_; }
  double FactorSolarLucernarios() const { return factorSolarLucernarios_; }
  double TransmitanciaLucernarios() const { return transmitanciaLucernarios_; }
  int PorcentajeHuecosMaximoZona() const { return porcentajeHuecosMaximoZona_; }
  double TransmitanciaMaximaMurosYSuelos() const { return transmitanciaMaximaMurosYSuelos_; }
  double TransmitanciaMaximaCubiertas() const { return transmitanciaMaximaCubiertas_; }
  double TransmitanciaMaximaHuecos() const { return transmitanciaMaximaHuecos_; }
  double PermeabilidadMaximaHuecos() const { return permeabilidadMaximaHuecos_; }
  double MultiplicadorInercia() const { return multiplicadorInercia_; }
  // Linear transmittance of bridge i in the order FRENTE_FORJADO, UNION_CUBIERTA,
  // ESQUINA_CONVEXA_FORJADO, ESQUINA_CONCAVA_CERRAMIENTO, ESQUINA_CONVEXA_CERRAMIENTO,
  // HUECO_VENTANA, PILAR, UNION_SOLERA_PAREDEXT.
  double TTL(int i) const { return ttl_.at(static_cast<size_t>(i)); }
  // The key of bridge i ("TTL-FRENTE_FORJADO", ...).
  static const char* ClaveTTL(int i);

 private:
  struct Orientacion {
    double transmitanciaMuros = 0.94;
    int porcentajeHuecosMaximo = 100;
    // A list missing from the file: the weakest window limit of the tables and the
    // solar factor the tables hold where none is published.
    std::array<double, kBandas> huecos{5.7, 5.7, 5.7, 5.7, 5.7, 5.7};
    std::array<double, kBandas> factorBajo{0.61, 0.61, 0.61, 0.61, 0.61, 0.61};
    std::array<double, kBandas> factorMedio{0.61, 0.61, 0.61, 0.61, 0.61, 0.61};
    std::array<double, kBandas> factorAlto{0.61, 0.61, 0.61, 0.61, 0.61, 0.61};
  };
  const Orientacion& sector(int t) const { return orientaciones_.at(static_cast<size_t>(t)); }
  static size_t banda(int b) { return static_cast<size_t>(b < 0 ? 0 : (b >= kBandas ? kBandas - 1 : b)); }

  std::array<Orientacion, kSectores> orientaciones_;
  double transmitanciaCubierta_ = 0.5;
  double transmitanciaSuelos_ = 0.53;
  double factorSolarLucernarios_ = 0.32;
  double transmitanciaLucernarios_ = 0.5;
  int porcentajeHuecosMaximoZona_ = 100;
  double transmitanciaMaximaMurosYSuelos_ = 0.94;
  double transmitanciaMaximaCubiertas_ = 0.5;
  double transmitanciaMaximaHuecos_ = 5.7;
  double permeabilidadMaximaHuecos_ = 100;
  double multiplicadorInercia_ = 1;
  std::array<double, kPuentes> ttl_{0.6, 0.45, 0.45, 0.15, -0.15, 0.4, 0.7, 0.15};
};

}  // namespace refgen
