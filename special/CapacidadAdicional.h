#pragma once
// An additional capacity: a named override of one engine variable (the dependent
// variable), its value taken from an annual schedule of the same name (SCHEDULE), a
// constant, a file, a table over one independent variable, or formulas over several
// independent variables evaluated at every time step (FUNCTION). It is written as a
// CAPACIDAD-ADICIONAL block; its catalogue owns it.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/ObjetoBase.h"

class CapacidadAdicional : public ObjetoBase {
 public:
  static constexpr std::uint8_t kTipo = 94;

  // Type codes, read and set through the character property "Tipo capacidad".
  static constexpr char kHorario = 33;    // SCHEDULE
  static constexpr char kConstante = 95;  // CONSTANT
  static constexpr char kFichero = 96;    // FILECA
  static constexpr char kTabla = 97;      // TABLE
  static constexpr char kFuncion = 98;    // FUNCTION

  explicit CapacidadAdicional(std::string nombre);
  ~CapacidadAdicional() override;

  // The factory builds capacities from kind 94.
  static void Registra();

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // Appends the named list's entries; the caller's list is not cleared.
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void DamePropiedad(const std::string& propiedad, char& valor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, float valor) override;
  void PonPropiedad(const std::string& propiedad, bool valor) override;
  void PonPropiedad(const std::string& propiedad, char valor) override;

  // One block cut out by the catalogue (with its SET-DEFAULT FOR appended).
  void LeeBDL(LeerBDL& lector) override;
  // Plain form (name and variable unquoted) and library form (the one every file holds).
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLLibreria(std::ostream& salida) override;
  void ImprimePropiedadesPDF(DocumentoPDF&) override {}
  // From another capacity through its getters; name, used flag and value count stay.
  void Copia(ObjetoBase* origen) override;
  // The CapacidadAdicional row, then its table and function rows; the row's id.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;

  char DameTipoCapacidad() const { return tipoCapacidad; }
  // Made by the standard-capacity generator of special walls.
  bool EsGenerada() const { return generada; }
  void PonGenerada() { generada = true; }
  int DameNumeroValores() const { return nValores; }

 private:
  void Escribe(std::ostream& salida, bool libreria);
  void EscribeTabla(std::ostream& salida);
  void EscribeFuncion(std::ostream& salida);

  int colorNombre = estadovalor::kPorDefecto;
  std::string variableD = "ABS";
  int colorVariableD = estadovalor::kPorDefecto;
  int nValores = 0;
  std::string variableI = "TEXT";
  int colorVariableI = estadovalor::kPorDefecto;
  std::string ultimoElemento;
  ListaCadenas valoresX;
  ListaCadenas valoresY;
  float constante = 0.0f;
  int colorConstante = estadovalor::kPorDefecto;
  std::string fichero;
  int colorFichero = estadovalor::kPorDefecto;
  ListaCadenas formulas;
  int colorFormulas = estadovalor::kPorDefecto;
  ListaCadenas incognitas;
  ListaCadenas variablesIndependientes;
  ListaCadenas pasosDeTiempo;
  ListaCadenas elementos;
  char tipoCapacidad = 0;  // no type until one is read or set
  bool generada = false;
};
