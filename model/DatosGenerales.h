#pragma once
// The general data the editors show in the "Datos generales" dialog: a name, a locality,
// the default height of new spaces, the building's orientation with respect to north and
// a day and month. An editor-side object: it is neither written to the description nor
// made by the factory; the 3D window and the plan editor each own one named "Datos".
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class DatosGenerales : public ObjetoBase {
 public:
  explicit DatosGenerales(std::string nombre);
  ~DatosGenerales() override;

  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  virtual void AsignaColorPropiedad(const std::string& propiedad, int estado);

  // "Dia" and "Mes" as a date: both shown as typed when valid, both red and the error
  // mark set when not. The values are kept.
  void CalculaDiaAnterior();
  static void LlenaMeses(std::vector<std::string>& lista);

  int colorNombre = estadovalor::kPorDefecto;
  std::string localidad;
  int colorLocalidad = estadovalor::kPorDefecto;
  float alturaEspacios = 3.0f;
  int colorAlturaEspacios = estadovalor::kPorDefecto;
  float orientacion = 0.0f;  // "Building", degrees from north
  int colorOrientacion = estadovalor::kPorDefecto;
  int dia = 15;
  int colorDia = estadovalor::kPorDefecto;
  int mes = 1;
  int colorMes = estadovalor::kPorDefecto;
};
