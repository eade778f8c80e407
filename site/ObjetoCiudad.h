#pragma once
// One locality of the catalogue: its climate file, position, climate zones, seasons and
// the reference values of the rating scale, each reached by its Spanish key.
// Texts hold the bytes of the locality file (Windows-1252), like every model text.
#include <array>
#include <string>

class ObjetoCiudad {
 public:
  static constexpr int kMeses = 12;
  // Demand and rating-scale values, in the order of the file's columns 15-18 and 21-38.
  static constexpr int kValoresEscala = 22;
  static const std::array<const char*, kValoresEscala> kClavesEscala;

  // "Ciudad"/"Localidad", the other texts; "Latitud", "Altitud", "Sev inv", "Sev ver"
  // with two decimals; "Longitud", "LongitudRef" with up to 15 significant digits. Any
  // other key gives the empty text.
  void DameValorCadena(const std::string& clave, std::string& valor) const;
  // Unknown keys leave the output unchanged.
  void DameValorReal(const std::string& clave, float& valor) const;
  void DameValorEntero(const std::string& clave, int& valor) const;
  // "Meses calefacción" or "Meses refrigeración": twelve flags, January first.
  void DameMeses(const std::string& clave, std::array<float, kMeses>& valores) const;
  bool EsPeninsular() const { return region == "P"; }

  std::string ciudad;
  std::string provincia;
  std::string localidadCorta;
  std::string localidadRef;
  std::string fichero;
  std::string zona;
  std::string codZona;
  std::string region;  // "P" on the mainland
  float latitud = 0.0f;
  float longitud = 0.0f;
  float altitud = 0.0f;
  float longitudRef = 0.0f;
  float sevInv = 0.0f;
  float sevVer = 0.0f;
  float temperaturaMedia = 0.0f;
  int zonaClimatica = 0;
  int codigoRegionBrimsel = 0;
  int codigoCiudadBrimsel = 0;
  std::array<float, kValoresEscala> valoresEscala{};
  std::array<int, kMeses> mesesCalefaccion{};
  std::array<int, kMeses> mesesRefrigeracion{};
};
