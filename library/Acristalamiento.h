#pragma once
// The glass of a window: its solar factor g and its thermal transmittance. Files carry
// the shading coefficient (g / 0.85); memory holds g. Openings name their glazing.
#include <string>

#include "core/ObjetoBase.h"

class Directorios;

class Acristalamiento : public ObjetoBase {
 public:
  // Letters with accents and "ñ" too, as every library element (formatolibreria::nombreValido).
  bool NombreValido(const std::string& nombrePropuesto) override;
  static constexpr int kTipo = 10;
  // Solar factor = 0.85 x shading coefficient.
  static constexpr float kRelacionSombra = 0.85f;

  explicit Acristalamiento(std::string nombre);
  ~Acristalamiento() override;

  using ObjetoBase::DameLista;
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, float valor) override;
  void PonPropiedad(const std::string& propiedad, bool valor) override;
  void PonLista(const std::string& propiedad, const ListaCadenas& lista) override;

  void LeeBDL(LeerBDL& lector) override;
  // Completes a glass-type-code glazing from the glazing-code files of the library folder.
  void LeeLibreria(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLLibreria(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void EscribeXML(pugi::xml_node& nodo) override;
  void Copia(ObjetoBase* origen) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using ObjetoBase::ImprimeElementoPDF;
  void ImprimeElementoPDF(ListaCadenas& celdas) override;

  // The glass conductance from the centre-of-glass value and three film conductances
  // (the first two taken as one film). Any other count keeps the value.
  void CalculaConductancia(const ListaCadenas& peliculas, float uCentro);

 private:
  void PonNombre(const std::string& texto);
  void EscribeBloque(std::ostream& salida, bool conNombreCompleto);

  Directorios* directorios = nullptr;  // not owned
  int estadoNombre = estadovalor::kPorDefecto;
  float factorSolar = -1.0f;
  int estadoFactorSolar = estadovalor::kPorDefecto;
  float conductancia = 5.6f;
  int estadoConductancia = estadovalor::kPorDefecto;
  std::string tipoA;
  int estadoTipoA = estadovalor::kPorDefecto;
  float glassTipo = -1.0f;
  int estadoGlassTipo = estadovalor::kPorDefecto;
  bool puedeCambiar = true;
  ListaCadenas capacidad;
  int estadoGrupo = estadovalor::kPorDefecto;
  int estadoNombreCompleto = estadovalor::kPorDefecto;
};
