#pragma once
// The wall between a space and another space, or one the model treats as adiabatic or as
// a party wall (kind 5). It adds the type of interior wall and the neighbouring space, and
// writes them with its own minimum-requirement line in front of the wall body.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "model/Muro.h"

class ParedInterior : public Muro {
 public:
  static constexpr int kTipo = 5;

  explicit ParedInterior(std::string nombre);
  ~ParedInterior() override;
  static void Registra();

  using Muro::DamePropiedad;
  using Muro::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // The model values are stored as given ("ESTANDAR", "ADIABATICO", "MEDIANERA").
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  // The model value of a file's INT-WALL-TYPE: STANDARD is "ESTANDAR", ADIABATIC
  // "ADIABATICO" (each also as the model word itself), any other word "MEDIANERA".
  static std::string TipoDelFichero(const std::string& palabra);

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLCerramiento(std::ostream& salida) override;
  void EscribePD2(std::ostream& salida) override;
  void EscribePD2Cerramiento(std::ostream& salida) override;

  // The type and the neighbour, then the wall base's properties; windows are not copied.
  void Copia(ObjetoBase* origen) override;
  // Row of 'ParedInterior', then one row per capacity; the wall row's id.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  using Muro::ImprimeElementoPDF;
  // Name, construction, space, net area, orientation.
  void ImprimeElementoPDF(ListaCadenas& celdas) override;

  // The file holds the keyword (STANDARD); the model and the form hold the Spanish word.
  std::string tipoParamento = TipoDelFichero(declaracionesbdl::InicialTexto("INTERIOR-WALL", "INT-WALL-TYPE"));
  int colorTipoParamento = estadovalor::kPorDefecto;
  std::string vecino = "Ninguno";
  int colorVecino = estadovalor::kPorDefecto;

 private:
  enum class Destino { Proyecto, Exportacion, ExportacionCerramiento };
  void Cabecera(std::ostream& s) const;
  void LineasTipo(std::ostream& s, Destino destino) const;
  void LineaComprobacion(std::ostream& s) const;
};
