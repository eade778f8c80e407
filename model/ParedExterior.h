#pragma once
// A wall between a space and the outside air: a Muro with the solar absorptance of its
// outer face and a face type. It writes its header and absorptance in front of the wall
// body, copies its windows when it copies another wall, and writes its database row and
// its row of the reports' element table. Its children are its windows and doors.
#include <cstdint>
#include <string>

#include "model/Muro.h"

class ParedExterior : public Muro {
 public:
  static constexpr std::uint8_t kTipo = 3;

  explicit ParedExterior(std::string nombre);
  ~ParedExterior() override;

  // Gives the child factory the exterior wall's creator (also done at start-up).
  static void Registra();

  // ---- Named properties: "TipoParamento" and "Absortividad"; the rest is the base's.
  using Muro::DameColor;
  using Muro::DameLista;
  using Muro::DamePropiedad;
  using Muro::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // "Ventanas": the names of the windows and doors, in their order.
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  // A real is taken as the logical "not 0" ("Modificado").
  void PonPropiedad(const std::string& propiedad, float valor) override;

  // ---- Description blocks: EXTERIOR-WALL header and own lines, then the wall body.
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLCerramiento(std::ostream& salida) override;
  void EscribePD2(std::ostream& salida) override;
  void EscribePD2Cerramiento(std::ostream& salida) override;

  // Own properties, the base's, then a copy of each window of the source.
  void Copia(ObjetoBase* origen) override;
  void CopiaSinHuecos(ObjetoBase* origen) override;

  // The 'ParedExterior' row, then one row per additional capacity; the wall's row id.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;

  // ---- The reports' element table.
  using ObjetoBase::ImprimeElementoPDF;
  void ImprimeElementoPDF(ListaCadenas& celdas) override;
  void LlenaTabla(TablaCeldas& tabla) override;  // one row: the headings
  void ColocaHuecos(ListaCadenas& anchuras, ListaCadenas& alineaciones) override;

  std::string tipoParamento;
  int colorTipoParamento = estadovalor::kPorDefecto;
  float absorto = declaracionesbdl::InicialComo<float>("EXTERIOR-WALL", "ABSORPTANCE");
  int colorAbsorto = estadovalor::kPorDefecto;

 private:
  void EscribeCabecera(std::ostream& salida, bool conAbsortividad, bool conComprobacion);
};
