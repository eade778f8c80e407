#pragma once
// The regional edition's catalogue of generic heating and cooling systems: each heating
// system's seasonal efficiency, fuel and calorific value, each cooling system's
// efficiency and fuel, and the two systems chosen. Read once from the library's
// "Defectos.inp".
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class Directorios;
class Error;

class CaleRefri : public ObjetoBase {
 public:
  // Created and read on the first call; never released before the process ends.
  static CaleRefri* DameInstancia();
  // Tests only: the next DameInstancia reads the file again.
  static void LiberaParaPruebas();

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  // "Poder calorífico", "RendimientoC" of the chosen heating system, "RendimientoR" of
  // the chosen cooling system; 1.0 when the chosen one is not listed.
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  // Copies every calorific value or efficiency into the caller's array.
  void DamePropiedadIndice(const std::string& propiedad, std::vector<float>& valores);
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;

  void LeeDefectos();

  std::string sistemaCalefaccion = "Ninguna";
  std::string sistemaRefrigeracion = "Ninguna";
  int nSistemasCalefaccion = 0;
  ListaCadenas sistemasCalefaccion;
  std::vector<float> rendimientosCalefaccion;
  ListaCadenas combustiblesCalefaccion;
  std::vector<float> poderesCalorificos;
  int nSistemasRefrigeracion = 0;
  ListaCadenas sistemasRefrigeracion;
  std::vector<float> rendimientosRefrigeracion;
  ListaCadenas combustiblesRefrigeracion;
  Error* error = nullptr;
  Directorios* directorios = nullptr;

  // A value the file does not give for a listed system.
  static constexpr float kValorAusente = 1.0f;

 private:
  CaleRefri();
};
