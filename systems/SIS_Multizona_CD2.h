#pragma once
// The twin of the multizone ducted system for the "QytMT" scope: the air returned from
// the zones, free cooling ("No tiene", "Control por temperatura" or "Control por
// entalpía") and heat recovery ("No tiene" for none) with its efficiency. Its simulator
// element carries the plain name and the outdoor flow as stored.
#include "systems/SIS_Multizona_CD.h"

class SIS_Multizona_CD2 : public SIS_Multizona_CD {
 public:
  static constexpr std::uint8_t kTipo = 'T';

  explicit SIS_Multizona_CD2(std::string nombre);

  // "EquipoAcumulador" is accepted and changes nothing.
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void DamePropiedad(const std::string& clave, std::string& valor) override;

  // Not answered by this kind.
  float DameCaudalImpulsionUnidad(int i) override { return SistemaBase::DameCaudalImpulsionUnidad(i); }
  int DameNumeroUnidadesZona(const std::string& zona) override { return SistemaBase::DameNumeroUnidadesZona(zona); }

  void EscribeXMLSistema(pugi::xml_node& padre) override;
  using SIS_Multizona_CD::ImprimePropiedadesPDF;
  void ImprimePropiedadesPDF(InformeSistemas& documento) override;

  float vRetorno = 0.0f;
  std::string enfriamientoGratuito = "No tiene";
  std::string recuperacionCalor = "No tiene";
  float eficienciaRecuperador = 0.0f;

 protected:
  std::vector<Propio> Propios(bool baseDatos) const override;
};
