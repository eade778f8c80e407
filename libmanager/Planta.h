#pragma once
// The manager's floor (kind 1): a plan polygon placed at a height and azimuth; its FLOOR
// block in the description and PD2 forms.
#include <iosfwd>
#include <string>

#include "libmanager/Contenedor.h"
#include "libmanager/Coordenadas.h"

namespace kalp {

class Planta : public Contenedor {
 public:
  static constexpr int kTipo = 1;
  explicit Planta(std::string nombre);
  // Detaches the spaces first: they are not destroyed with the floor.
  ~Planta() override;

  float DameValorReal(const std::string& propiedad) override;  // "alturaEspacios"
  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void Borra3D() override { EsValidoPlanta(); }
  void Copia(ObjetoBase* origen) override;
  bool EsValidoPlanta() override;  // the polygon exists with vertices

  void CalculaCoordenadas();
  Coordenadas& DameCoordenadas() { return coordenadas; }
  int DameCodigoUnico() const { return codigoUnico; }

  int estado = estadovalor::kPorDefecto;
  std::string poligono = "Ninguno";
  int estadoPoligono = estadovalor::kPorDefecto;
  std::string forma = "POLYGON";
  float z = 0.0f;
  int estadoZ = estadovalor::kPorDefecto;
  int multiplicador = 1;
  int estadoMultiplicador = estadovalor::kPorDefecto;
  float alturaPlanta = 0.0f;
  int estadoAlturaPlanta = estadovalor::kPorDefecto;
  float alturaEspacios = 0.0f;
  int estadoAlturaEspacios = estadovalor::kPorDefecto;
  float x = 0.0f, y = 0.0f;
  int estadoX = estadovalor::kPorDefecto, estadoY = estadovalor::kPorDefecto;
  float azimuth = 0.0f;
  int estadoAzimuth = estadovalor::kPorDefecto;
  bool geometriaPendiente = true;

 private:
  void Escribe(std::ostream& salida, bool pd2);
  Coordenadas coordenadas;
  int codigoUnico;
};

// The next unique code of the manager's model objects.
int DameCodigoUnico();

}  // namespace kalp
