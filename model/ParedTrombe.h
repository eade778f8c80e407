#pragma once
// An exterior wall with a glazing in front of it and vents that let air through the
// cavity (kind 41). It adds the absorptance of the absorbing face, the air flow rate, the
// glazing and the vent arrangement, writes them in front of the wall body, and checks
// that its glazing is in the library whenever it is written.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "model/Muro.h"

class ParedTrombe : public Muro {
 public:
  static constexpr int kTipo = 41;
  static constexpr int kTipoAcristalamiento = 10;

  explicit ParedTrombe(std::string nombre);
  ~ParedTrombe() override;
  static void Registra();

  using Muro::DamePropiedad;
  using Muro::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLCerramiento(std::ostream& salida) override;
  // Written as an exterior wall, without the Trombe wall's own lines.
  void EscribePD2(std::ostream& salida) override;
  // Reports a missing glazing (none chosen, no construction, or not in the project's
  // glazings); changes nothing and does not stop the writing.
  void CompruebaReferencias();
  // The glazing of that name in the list: by name, failing that by full name; null when
  // the list holds none.
  static ObjetoBase* BuscaAcristalamiento(Contenedor* lista, const std::string& nombre);

  void Copia(ObjetoBase* origen) override;
  // Row of 'ParedTrombe' (the wall base's columns without colorNombre); the row's id.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using Muro::ImprimeElementoPDF;
  // Name, construction, space, absorptance, net area, orientation.
  void ImprimeElementoPDF(ListaCadenas& celdas) override;
  void ColocaHuecos(ListaCadenas& anchuras, ListaCadenas& alineaciones) override;
  // One row of the table's headings.
  void LlenaTabla(TablaCeldas& tabla) override;

  // The file's keyword of a vent arrangement; empty for any other text.
  static std::string PalabraTipoTrombe(const std::string& tipoTrombe);
  // The model's arrangement of a file's keyword; any other text as it stands.
  static std::string ModeloTipoTrombe(const std::string& palabra);

  float caudalAire = declaracionesbdl::InicialComo<float>("TROMBE-WALL", "AIR-FLOW-RATE");
  int colorCaudalAire = estadovalor::kPorDefecto;
  std::string acristalamiento = "Ninguno";
  int colorAcristalamiento = estadovalor::kPorDefecto;
  std::string tipoTrombe = ModeloTipoTrombe(declaracionesbdl::InicialTexto("TROMBE-WALL", "TYPE-TROMBE"));
  int colorTipoTrombe = estadovalor::kPorDefecto;
  float absorto = declaracionesbdl::InicialComo<float>("TROMBE-WALL", "ABSORPTANCE");
  int colorAbsorto = estadovalor::kPorDefecto;

 private:
  void LineasPropias(std::ostream& s) const;
};
