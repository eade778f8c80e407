#pragma once
// The air-supply outlet of a ducted system: its nominal supply air flow. Its band
// width has no key and stays 0; its ventilation share reaches the database only.
#include "systems/UnidadesTerminales.h"

class UT_ImpulsionAire : public UnidadesTerminales {
 public:
  static constexpr std::uint8_t kTipo = 'X';
  explicit UT_ImpulsionAire(std::string nombre);

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void DamePropiedad(const std::string& clave, float& valor) override;  // answers nothing
  void EscribeXMLElemento(pugi::xml_node& padre, bool prefijo) override;
  void LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento);
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using UnidadesTerminales::ImprimePropiedadesPDF;
  void ImprimePropiedadesPDF(InformeSistemas& documento) override;

  float vImpulsionNom = 1200.0f;
  float dtTermostato = 0.0f;
  float proporcionvVentilacion = 0.0f;

 protected:
  void DameTextoCopia(const std::string& clave, std::string& texto) override;
};
