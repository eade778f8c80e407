#pragma once
// The domestic hot-water system: the equipment that heats the water (lEquipos), an
// optional storage tank, the demands it serves, its solar share and the minimum solar
// share the building code asks at the project's locality.
#include <cstdint>
#include <string>

#include "systems/SistemaBase.h"

class SIS_Acs : public SistemaBase {
 public:
  static constexpr std::uint8_t kTipo = 'U';

  explicit SIS_Acs(std::string nombre);
  ~SIS_Acs() override;

  ListaCadenas* ListaDemandasACS() override { return &lDemandasACS; }
  void AnadeDemanda(const std::string& demanda) { lDemandasACS.push_back(demanda); }
  int DameObjetoAsociado() override { return static_cast<int>(lDemandasACS.size()); }
  // Throws std::out_of_range outside the list.
  std::string DameNombreAsociado(int i) override { return lDemandasACS.at(static_cast<size_t>(i)); }
  // The minimum solar share of the locality's solar zone (30, 30, 50, 60, 70 for zones
  // 1 to 5); 0 without a locality or for a zone outside 1 to 5.
  static int DameContribucionSolarMinima();
  // The share as the windows and reports show it: "no disponible" without a solar zone.
  static std::string TextoContribucionSolarMinima(float minima);

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void DamePropiedad(const std::string& clave, float& valor) override;
  void DamePropiedad(const std::string& clave, int& valor) override;

  void EscribeXML(pugi::xml_node& padre) override;
  // Reads the element written by EscribeXML into a new system.
  void LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento);
  void EscribeXMLSistema(pugi::xml_node& padre) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using SistemaBase::ImprimePropiedadesPDF;
  using SistemaBase::ImprimeSistemaPDF;
  void ImprimePropiedadesPDF(InformeSistemas& documento) override;
  void ImprimeSistemaPDF(InformeSistemas& documento) override;

  int multiplicador = 1;
  float porcentajeES = 0.0f;
  float tImpulsion = 60.0f;
  float contribucionSolarMinima = 0.0f;
  ListaCadenas lDemandasACS;
  std::string Equipo = "Sin Definir";
  std::string EquipoAcumulador = "ninguno";
};
