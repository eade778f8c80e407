#pragma once
// A window frame: the width of its band, its thermal transmittance and its solar
// absorptance. Openings name their frame; the window export asks it for its two lines.
#include <string>

#include "core/ObjetoBase.h"

class Marco : public ObjetoBase {
 public:
  // Letters with accents and "ñ" too, as every library element (formatolibreria::nombreValido).
  bool NombreValido(const std::string& nombrePropuesto) override;
  static constexpr int kTipo = 11;

  explicit Marco(std::string nombre);
  ~Marco() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, float valor) override;
  void PonPropiedad(const std::string& propiedad, bool valor) override;

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLLibreria(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void EscribeXML(pugi::xml_node& nodo) override;
  void Copia(ObjetoBase* origen) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using ObjetoBase::ImprimeElementoPDF;
  void ImprimeElementoPDF(ListaCadenas& celdas) override;

  // The export lines of a window of the given frame width, written from a copy so that
  // the catalogue's frame keeps its own width.
  void EscribePD2ConAncho(std::ostream& salida, float anchoMarco);

 private:
  void PonNombre(const std::string& texto);
  void EscribeBloque(std::ostream& salida, bool formaLibreria);

  int estadoNombre = estadovalor::kPorDefecto;
  int estadoFrameWidth = estadovalor::kPorDefecto;
  int estadoFrameConduct = estadovalor::kPorDefecto;
  int estadoFrameAbs = estadovalor::kPorDefecto;
  float frameWidth = 0.1f;
  float frameConduct = 5.6f;
  float frameAbs = 0.9f;
  int estadoGrupo = estadovalor::kPorDefecto;
  int estadoNombreCompleto = estadovalor::kPorDefecto;
};
