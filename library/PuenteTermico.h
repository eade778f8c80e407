#pragma once
// A tabulated linear thermal bridge of the library: its linear transmittance (psi),
// its interior-surface temperature factor (fRsi), the climate zone the values hold for
// and the picture the editors show. Its group names the family of junctions.
#include <string>

#include "core/ObjetoBase.h"

class PuenteTermico : public ObjetoBase {
 public:
  static constexpr int kTipo = 63;

  explicit PuenteTermico(std::string nombre);
  ~PuenteTermico() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, float valor) override;

  void LeeBDL(LeerBDL& lector) override;
  void LeeLibreria(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeXML(pugi::xml_node& nodo) override;
  void EscribePD2(std::ostream& salida) override;
  void Copia(ObjetoBase* origen) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using ObjetoBase::ImprimeElementoPDF;
  void ImprimeElementoPDF(ListaCadenas& celdas) override;

 private:
  int estadoNombre = estadovalor::kPorDefecto;
  int estadoFi = estadovalor::kPorDefecto;
  float fi = 0.4f;
  int estadoEfe = estadovalor::kPorDefecto;
  float efe = 0.4f;
  int estadoZona = estadovalor::kPorDefecto;
  std::string zona;
  int estadoImagen = estadovalor::kPorDefecto;
  std::string imagen;
  int estadoGrupo = estadovalor::kPorDefecto;
  int estadoNombreCompleto = estadovalor::kPorDefecto;
};
