#pragma once
// The manager's window (kind 4), a rectangle in its wall's plane that names an opening of
// the construction library, with its overhang, fins and slats; its WINDOW block carries
// the glazing, frame and permeability it takes from the library. The fixed shade (kind 7)
// is a free rectangle written as a FIXED-SHADE block; the process keeps one shade list.
#include <iosfwd>
#include <string>

#include "libmanager/Contenedor.h"
#include "libmanager/Coordenadas.h"

namespace kalp {

class Ventana : public Contenedor {
 public:
  static constexpr int kTipo = 4;
  explicit Ventana(std::string nombre);

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void Borra3D() override { EsValidoPlanta(); }
  // Every property from the other object; the copied states are marked 0x800080 but
  // the four COEFF values'.
  void Copia(ObjetoBase* origen) override;
  bool EsValidoPlanta() override;  // the wall's
  // Name, glazing, frame, space, area and orientation.
  void ImprimeElementoPDF(ListaCadenas& celdas) override;

  void CalculaGeometria();
  // The opening check on the check log ("bien" or "mal" for windows).
  void Comprueba();
  // The width of a frame band around a W x H window covering p per cent of its area.
  static float AnchoMarco(float porcentaje, float anchura, float altura);

  Coordenadas& DameCoordenadas() { return coordenadas; }
  int DameCodigoUnico() const { return codigoUnico; }

  bool geometriaPendiente = true;

 private:
  struct Real {
    const char* clave;
    float Ventana::*campo;
    int Ventana::*estado;
  };
  static const Real kReales[];
  static const Real* BuscaReal(const std::string& clave);
  void Escribe(std::ostream& salida, bool pd2);
  void EscribeVidrioYMarco(std::ostream& salida, ObjetoBase* hueco, bool pd2);

  int estado = estadovalor::kPorDefecto;
  float x = 0, y = 0, retranqueo = 0, altura = 0, anchura = 0;
  int estadoX = estadovalor::kPorDefecto, estadoY = estadovalor::kPorDefecto,
      estadoRetranqueo = estadovalor::kPorDefecto, estadoAltura = estadovalor::kPorDefecto,
      estadoAnchura = estadovalor::kPorDefecto;
  std::string persiana = "Ninguno";
  int estadoPersiana = estadovalor::kPorDefecto;
  float transmisividad = 1, conductancia = 1;
  int estadoTransmisividad = estadovalor::kPorDefecto, estadoConductancia = estadovalor::kPorDefecto;
  float transmisividadInvierno = 1, transmisividadVerano = 1, conductanciaInvierno = 1, conductanciaVerano = 1;
  int estadoTI = estadovalor::kPorDefecto, estadoTV = estadovalor::kPorDefecto,
      estadoCI = estadovalor::kPorDefecto, estadoCV = estadovalor::kPorDefecto;
  std::string hueco = "Otro";
  int estadoHueco = estadovalor::kPorDefecto;
  float longLD = 0, longLA = 0, longLB = 0, longLH = 0;
  float longOD = 0, longOA = 0, longOB = 0, longOW = 0;
  float longRD = 0, longRA = 0, longRB = 0, longRH = 0;
  float angulo = 0;
  int eLD = estadovalor::kPorDefecto, eLA = estadovalor::kPorDefecto, eLB = estadovalor::kPorDefecto,
      eLH = estadovalor::kPorDefecto;
  int eOD = estadovalor::kPorDefecto, eOA = estadovalor::kPorDefecto, eOB = estadovalor::kPorDefecto,
      eOW = estadovalor::kPorDefecto;
  int eRD = estadovalor::kPorDefecto, eRA = estadovalor::kPorDefecto, eRB = estadovalor::kPorDefecto,
      eRH = estadovalor::kPorDefecto;
  int eAngulo = estadovalor::kPorDefecto;
  std::string tipoLama = "Ninguno";
  int estadoTipoLama = estadovalor::kPorDefecto;
  float anchoLama = 0, distanciaLama = 0, anguloLama = 0, transmisividadLama = 0, reflectividadLama = 0;
  int eAnchoLama = estadovalor::kPorDefecto, eDistanciaLama = estadovalor::kPorDefecto,
      eAnguloLama = estadovalor::kPorDefecto, eTransmisividadLama = estadovalor::kPorDefecto,
      eReflectividadLama = estadovalor::kPorDefecto;
  Coordenadas coordenadas;
  int codigoUnico;
};

class Sombra : public ObjetoBase {
 public:
  static constexpr int kTipo = 7;
  explicit Sombra(std::string nombre);

  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void Copia(ObjetoBase* origen) override;
  void CalculaGeometria();

  Coordenadas& DameCoordenadas() { return coordenadas; }
  int DameCodigoUnico() const { return codigoUnico; }
  // The process's shade list, made by the first shade; shades do not join it.
  static Contenedor* DameSombras();

  int estado = estadovalor::kPorDefecto;
  float x = 0, y = 0, z = 0, altura = 0, anchura = 0, inclinacion = 90, azimuth = 0;
  int estadoX = estadovalor::kPorDefecto, estadoY = estadovalor::kPorDefecto, estadoZ = estadovalor::kPorDefecto,
      estadoAltura = estadovalor::kPorDefecto, estadoAnchura = estadovalor::kPorDefecto,
      estadoInclinacion = estadovalor::kPorDefecto, estadoAzimuth = estadovalor::kPorDefecto;
  bool geometriaPendiente = true;

 private:
  Coordenadas coordenadas;
  int codigoUnico;
};

}  // namespace kalp
