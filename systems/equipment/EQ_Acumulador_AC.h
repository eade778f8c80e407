#pragma once
// The hot-water storage tank of a system that stores hot water: volume, heat-loss
// coefficient, low and high set points, the temperature of the water entering it (the
// selected locality's mean temperature) and the temperature around it. It has no
// correction factors, and it is in use when a project system names it as its tank.
#include "systems/equipment/Equipos.h"

class EQ_Acumulador_AC : public Equipos {
 public:
  static constexpr std::uint8_t kTipo = 77;

  explicit EQ_Acumulador_AC(std::string nombre);

  using Equipos::DamePropiedad;
  using Equipos::ImprimePropiedadesPDF;
  using Equipos::LeeTablaEquipo;
  using Equipos::PonPropiedad;

  const char* ElementoXML() const override { return "EQ_Acumulador_AC"; }
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void EscribeXMLNodo(pugi::xml_node& padre, bool simulador) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo);
  // True when a project system names this tank as its storage tank (exact name); its
  // equipment lists take no part.
  bool Valida() override;

  // The inlet temperature a text or file shows: the selected locality's, else the one
  // stored, else the set default 15 (never the "no locality" mark).
  float TemperaturaEntrada() const;

  float volumen = 100;
  float UA = 1;
  float tConsignaBaja = 60;
  float tConsignaAlta = 80;
  float temperaturaEntrada;
  float temperaturaAmbiente = 25;

 protected:
  std::vector<Real> Reales() override;
};
