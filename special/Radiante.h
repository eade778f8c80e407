#pragma once
// A radiant element of a space: its surface temperature, the outdoor temperature at
// which it is rated and its demand, written as a RADIANTE-ELEMENT block. Its catalogue
// owns it; it has no database row.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/DeclaracionesBDL.h"
#include "core/ObjetoBase.h"

class Radiante : public ObjetoBase {
 public:
  static constexpr std::uint8_t kTipo = 101;
  static constexpr int kEstadoInicial = 0x20000000;

  explicit Radiante(std::string nombre);
  ~Radiante() override;

  // The factory builds radiant elements from kind 101.
  static void Registra();

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // Values parsed from text within their ranges; a rejected one takes its default.
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  // Ignored: values are set through text.
  void PonPropiedad(const std::string& propiedad, float valor) override;
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLLibreria(std::ostream& salida) override;
  void Copia(ObjetoBase* origen) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;

 private:
  void Cuerpo(std::ostream& salida);

  int colorNombre = estadovalor::kPorDefecto;
  // A new element's values are the dictionary's; a block without a keyword leaves its value.
  float tSuperficial = declaracionesbdl::InicialComo<float>("RADIANTE-ELEMENT", "TEMP-SUPERFICIAL");
  int colorTSuperficial = kEstadoInicial;
  float tExterior = declaracionesbdl::InicialComo<float>("RADIANTE-ELEMENT", "TEMP-EXTERIOR");
  int colorTExterior = kEstadoInicial;
  float demanda = declaracionesbdl::InicialComo<float>("RADIANTE-ELEMENT", "DEMANDA");
  int colorDemanda = kEstadoInicial;
};
