#pragma once
// The hot-water emitter of the hot-water heating and mixed systems.
#include "systems/UnidadesTerminales.h"

class UT_AguaCaliente : public UnidadesTerminales {
 public:
  static constexpr std::uint8_t kTipo = 'W';
  explicit UT_AguaCaliente(std::string nombre);

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void DamePropiedad(const std::string& clave, float& valor) override;
  void EscribeXMLElemento(pugi::xml_node& padre, bool prefijo) override;
  void LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento);
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using UnidadesTerminales::ImprimePropiedadesPDF;
  void ImprimePropiedadesPDF(InformeSistemas& documento) override;

  float capNom = 4.0f;
  float dtTermostato = 1.0f;

 protected:
  void DameTextoCopia(const std::string& clave, std::string& texto) override;
};
