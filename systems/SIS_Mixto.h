#pragma once
// The mixed system: one installation heats several zones through hot-water emitters and
// supplies the hot water of its demands, with an optional storage tank and a solar share.
#include <cstdint>
#include <string>

#include "systems/SistemaBase.h"

class SIS_Mixto : public SistemaBase {
 public:
  static constexpr std::uint8_t kTipo = 'V';

  explicit SIS_Mixto(std::string nombre);
  ~SIS_Mixto() override;

  ListaCadenas* ListaUnidadesTerminales() override { return &lUnidadesTerminales; }
  ListaCadenas* ListaDemandasACS() override { return &lDemandasACS; }
  void AnadeUnidadTerminal(const std::string& unidad) { lUnidadesTerminales.push_back(unidad); }
  void AnadeDemanda(const std::string& demanda) { lDemandasACS.push_back(demanda); }
  // The rule of the hot-water system.
  static int DameContribucionSolarMinima();

  int DameObjetoAsociado() override { return static_cast<int>(lDemandasACS.size()); }
  std::string DameNombreAsociado(int i) override { return lDemandasACS.at(static_cast<size_t>(i)); }
  std::string DameUnidadTerminal(int i) override { return lUnidadesTerminales.at(static_cast<size_t>(i)); }
  int DameNumeroUnidadesTerminales() override { return static_cast<int>(lUnidadesTerminales.size()); }
  std::string DameZonaUnidadTerminal(int i) override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  // "porcentajeES" and "porcentajesES" are the same field; an unknown key reads empty.
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void DamePropiedad(const std::string& clave, float& valor) override;
  void DamePropiedad(const std::string& clave, int& valor) override;

  void EscribeXML(pugi::xml_node& padre) override;
  // Equipo is not in the element: it reads "sin definir" again.
  void LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento);
  void EscribeXMLSistema(pugi::xml_node& padre) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using SistemaBase::ImprimePropiedadesPDF;
  using SistemaBase::ImprimeSistemaPDF;
  void ImprimePropiedadesPDF(InformeSistemas& documento) override;
  void ImprimeSistemaPDF(InformeSistemas& documento) override;

  int multiplicador = 1;
  float porcentajeES = 0.0f;
  float tImpulsionACS = 50.0f;
  float tImpulsionCal = 80.0f;
  float contribucionSolarMinima = 0.0f;
  ListaCadenas lDemandasACS;
  ListaCadenas lUnidadesTerminales;
  std::string Equipo = "sin definir";
  std::string EquipoAcumulador = "ninguno";
};
