#pragma once
// The wall base of the manager's model: construction, placement (on a side of its space,
// on top, at the bottom, on a polygon of its own or free), tilt, size and the 3D outline;
// the body of every wall block. The wall kinds add their header line. A wall's children
// are its windows.
#include <iosfwd>
#include <string>

#include "libmanager/Colocacion.h"
#include "libmanager/Contenedor.h"
#include "libmanager/Coordenadas.h"

namespace kalp {

class Muro : public Contenedor, public Colocable {
 public:
  explicit Muro(std::string nombre);
  // Detaches the windows first: they are not destroyed with the wall.
  ~Muro() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string&, int) override {}  // whole numbers: none
  void PonLista(const std::string& propiedad, const ListaCadenas& lista) override;
  void LeeBDL(LeerBDL& lector) override;
  // The body and, after its closing line, the construction block.
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void Borra3D() override { EsValidoPlanta(); }
  void Copia(ObjetoBase* origen) override;
  bool EsValidoPlanta() override;  // the space's

  void DameVertice(int i, float& x, float& y, float& z) const;
  // The outline from the placement; stops (message 8, "Coordenadas erróneas") as it says.
  void CalculaGeometria();
  // The check log's "bien" or "mal" for the wall's kind: construction, then own polygon.
  void Comprueba();


  Coordenadas& DameCoordenadas() { return coordenadas; }
  int DameCodigoUnico() const { return codigoUnico; }

  int estado = estadovalor::kPorDefecto;
  std::string construccion = "Ninguno";
  int estadoConstruccion = estadovalor::kPorDefecto;
  float altura = 0.0f;
  int estadoAltura = estadovalor::kPorDefecto;
  float anchura = 0.0f;
  int estadoAnchura = estadovalor::kPorDefecto;
  std::string origen = "Ninguno";
  int estadoOrigen = estadovalor::kPorDefecto;
  std::string poligono = "Ninguno";
  int estadoPoligono = estadovalor::kPorDefecto;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  int estadoX = estadovalor::kPorDefecto, estadoY = estadovalor::kPorDefecto, estadoZ = estadovalor::kPorDefecto;
  float azimuth = 0.0f;
  int estadoAzimuth = estadovalor::kPorDefecto;
  float inclinacion = 90.0f;
  int estadoInclinacion = estadovalor::kPorDefecto;
  float anguloRadianes = 0.0f;
  bool geometriaPendiente = true;

 protected:
  // The body shared by the wall kinds, after their own header.
  void EscribeCuerpo(std::ostream& salida, bool pd2);

 private:
  // The steps of CalculaGeometria: where the wall stands, then the outline of a polygon
  // (its own, or its space's for the top and bottom) or of a rectangle; false when it stops.
  struct Lugar;
  Lugar DameLugar();
  bool ColocaPoligono(const Lugar& lugar);
  bool ColocaRectangulo(Lugar& lugar);
  // Onto the space's floor, the floor's place and the building.
  static void ColocaEnEdificio(const Lugar& lugar, int n, float* puntos);

  Coordenadas coordenadas;
  int codigoUnico;
  ListaCadenas capacidad;
  ListaCadenas ventilacion;
};

// The wall kinds of the manager's model: the header line of their block, then the body.
class ParedExterior : public Muro {
 public:
  static constexpr int kTipo = 3;
  explicit ParedExterior(std::string nombre);
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
};

class ParedInterior : public Muro {
 public:
  static constexpr int kTipo = 5;
  explicit ParedInterior(std::string nombre);
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
};

class ParedContactoTerreno : public Muro {
 public:
  static constexpr int kTipo = 6;
  explicit ParedContactoTerreno(std::string nombre);
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
};

class ParedTrombe : public Muro {
 public:
  static constexpr int kTipo = 41;
  explicit ParedTrombe(std::string nombre);
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
};

}  // namespace kalp
