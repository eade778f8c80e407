#pragma once
// The direct-expansion air-to-water heat pump: nominal capacity, nominal consumption
// (the capacity over 2.8 unless told otherwise) and three correction-factor roles. Its
// energy carrier is always electricity and has no key.
#include "systems/equipment/Equipos.h"

class EQ_ED_AireAgua_BDC : public Equipos {
 public:
  static constexpr std::uint8_t kTipo = 73;

  explicit EQ_ED_AireAgua_BDC(std::string nombre);

  using Equipos::DamePropiedad;
  using Equipos::ImprimePropiedadesPDF;
  using Equipos::LeeTablaEquipo;
  using Equipos::PonPropiedad;

  const char* ElementoXML() const override { return "EQ_ED_AireAgua_BDC"; }
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void EscribeXMLNodo(pugi::xml_node& padre, bool simulador) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo);
  // True when the two answer the same texts for the capacity, the consumption and the
  // three factor names (the numbers in their one-decimal get form); names, carriers and
  // unit counts take no part, nor does the object it is asked of.
  bool EsIgual(ObjetoBase* primero, ObjetoBase* segundo) override;

  // capacity × 1/2.8.
  static float ConsumoPorDefecto(float capacidad) { return Derivado(capacidad, 1 / 2.8L); }

  float capNom = 11.0f;
  float conNom = ConsumoPorDefecto(11.0f);
  std::string tipoEnergia = "Electricidad";

 protected:
  std::vector<Real> Reales() override;
  std::span<const char* const> Roles() override;
};
