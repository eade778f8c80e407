#pragma once
// A wall or slab in contact with the ground (kind 6). It adds the depth of its lowest
// vertex below the ground and writes it, with the minimum-requirement line, in front of
// the wall body.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "model/Muro.h"

class ParedContactoTerreno : public Muro {
 public:
  static constexpr int kTipo = 6;

  explicit ParedContactoTerreno(std::string nombre);
  ~ParedContactoTerreno() override;
  static void Registra();

  using Muro::DamePropiedad;
  using Muro::PonPropiedad;
  // "Profundidad" as text follows the lowest vertex and keeps it (formatted "0.0"); a
  // wall without vertices keeps and gives its stored depth.
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // Only "Capacidad".
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  // The key with "value is not 0" to the logical setter ("Modificado").
  void PonPropiedad(const std::string& propiedad, float valor) override;

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLCerramiento(std::ostream& salida) override;
  void EscribePD2(std::ostream& salida) override;
  void EscribePD2Cerramiento(std::ostream& salida) override;

  void Copia(ObjetoBase* origen) override;
  // Row of 'ParedContactoTerreno', reals in the general notation; the row's id.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using Muro::ImprimeElementoPDF;
  // Name, construction, space, area (windows not subtracted).
  void ImprimeElementoPDF(ListaCadenas& celdas) override;

  float profundidad = declaracionesbdl::InicialComo<float>("UNDERGROUND-WALL", "Z-GROUND");
  int colorProfundidad = estadovalor::kPorDefecto;

 private:
  void Cabecera(std::ostream& s) const;
  void LineasPropias(std::ostream& s) const;
};
