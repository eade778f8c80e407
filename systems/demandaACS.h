#pragma once
// A hot-water demand: the daily consumption of a use, its use and mains temperatures,
// how many times it is repeated and the name of its daily profile. Hot-water and mixed
// systems name the demands they serve; the demands live in the bddemandaACS catalogues.
#include <cstdint>
#include <string>

#include "core/Contenedor.h"
#include "systems/ElementoXML.h"

class demandaACS : public Contenedor, public ElementoXML {
 public:
  static constexpr std::uint8_t kTipo = 'Z';
  // No mains temperature: no locality, or its climate year cannot be read.
  static constexpr float kSinLocalidad = -1000.0f;

  explicit demandaACS(std::string nombre);
  ~demandaACS() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void DamePropiedad(const std::string& clave, float& valor) override;

  // The element "DemandaACS", first under padre; prefijo puts "dem_" before the name.
  void EscribeXMLElemento(pugi::xml_node& padre, bool prefijo) override;
  // Its values from an element of a systems file (the name is the caller's).
  void LeeXML(const pugi::xml_node& elemento);
  // The project's element: the same, with the plain name.
  void EscribeXML(pugi::xml_node& padre) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;

  // A x 0.01 x 3 x 30 litres a day for a single-family building of habitable area A,
  // A x 0.01 x 3 x 22 for any other.
  static float ConsumoPorDefecto();
  static std::string CambiaComaPorPunto(const std::string& texto);
  // Tred refreshed from the project's climate; false when there is none to take it from.
  bool ConTemperaturaRed();

  float conACSDiario = 0.0f;
  float multiplicador = 1.0f;
  float TUso = 60.0f;
  // The year's mean mains water of the project's climate, as the simulation heats the
  // water; kept up to date with the locality, whatever a file or the form held.
  float Tred = kSinLocalidad;
  std::string perfilDiario = "Demanda_Hor";
};
