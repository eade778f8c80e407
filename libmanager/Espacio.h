#pragma once
// The manager's space (kind 2): its own polygon placed on its floor, freely or on a side
// of the floor's polygon, with its use and condition names; its SPACE block in the
// description and PD2 forms. Its children are its walls.
#include <iosfwd>
#include <string>

#include "libmanager/Colocacion.h"
#include "libmanager/Contenedor.h"
#include "libmanager/Coordenadas.h"

namespace kalp {

class Espacio : public Contenedor, public Colocable {
 public:
  static constexpr int kTipo = 2;
  explicit Espacio(std::string nombre);

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;  // "Repetidor"
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  // The properties, then a copy of each child of the other space under its name.
  void Copia(ObjetoBase* origen) override;
  bool EsValidoPlanta() override;
  bool CompruebaPoligono() override;  // with messages
  // The check log's "bien" or "mal" for the spaces; first step of both writers.
  void Comprueba();
  void CalculaCoordenadas();

  // The space's row of the element table, its column layout and its header.
  void ImprimeElementoPDF(ListaCadenas& celdas) override;
  void DameColumnasTabla(ListaCadenas& alineaciones, ListaCadenas& anchuras);
  void DameCabeceraTabla(ListaCadenas& cabecera);


  Coordenadas& DameCoordenadas() { return coordenadas; }
  int DameCodigoUnico() const { return codigoUnico; }

  int estado = estadovalor::kPorDefecto;
  std::string poligono = "Ninguno";
  int estadoPoligono = estadovalor::kPorDefecto;
  float altura = 0.0f;
  int estadoAltura = estadovalor::kPorDefecto;
  std::string tipoEspacio = "HABITADO";
  int estadoTipoEspacio = estadovalor::kPorDefecto;
  int repetidor = 1;
  int estadoRepetidor = estadovalor::kPorDefecto;
  float plantaPesada = 0.0f;
  int estadoPlantaPesada = estadovalor::kPorDefecto;
  std::string origen = "Ninguno";
  int estadoOrigen = estadovalor::kPorDefecto;
  int pilares = 0;
  int estadoPilares = estadovalor::kPorDefecto;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  int estadoX = estadovalor::kPorDefecto, estadoY = estadovalor::kPorDefecto, estadoZ = estadovalor::kPorDefecto;
  float azimuth = 0.0f;
  int estadoAzimuth = estadovalor::kPorDefecto;
  std::string condicionesOperacionales = "Ninguno";
  int estadoCondicion = estadovalor::kPorDefecto;
  std::string sistemaCondiciones = "Ninguno";
  std::string condicionesEspacio = "Ninguno";
  float area = 0.0f;
  int estadoArea = estadovalor::kPorDefecto;
  float volumen = 0.0f;
  int estadoVolumen = estadovalor::kPorDefecto;
  bool geometriaPendiente = true;

 private:
  void Escribe(std::ostream& salida, bool pd2);
  void DerivaSistemaCondiciones();
  float ValorSiLeido(float valor, int estadoValor) const;
  Coordenadas coordenadas;
  int codigoUnico;
};

}  // namespace kalp
