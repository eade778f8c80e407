#pragma once
// The box of air of one space for the zonal air model: its size, its local axes in the
// building and where the supply jet enters and the air leaves (sized and placed by the
// building while the space and its walls are read), the two enclosures of its elements,
// the element marks and the per-element tables the zone air node fills each step.
#include <string>
#include <vector>

#include "engine/Punto.h"

namespace motor {

class LeerBDL;
class Recinto;

class Domain {
 public:
  Domain() = default;
  // The space's reader. Without POLLUTANT-CONDITIONS in the run the inlet and outlet
  // walls are "none" and their positions 0.
  explicit Domain(const LeerBDL& espacio);
  virtual ~Domain() = default;

  Domain(const Domain&) = delete;
  Domain& operator=(const Domain&) = delete;

  void PonAltura(float a) { altura = a; }
  void PonAncho(float a) { ancho = a; }
  void PonLargo(float l) { largo = l; }
  void PonOrigen(float x, float y, float z) { origen = {x, y, z}; }
  void PonDireccion(float c, float s) {
    coseno = c;
    seno = s;
  }
  // The inlet and outlet points, in building coordinates so far, into the local axes.
  void PasaALocales();
  // A local point in building coordinates.
  Punto AGlobales(const Punto& local) const;

  // One surface temperature and one surface value per zone element.
  void ReservaSuperficies(int elementos);
  // Per pollutant and element: the zone's value and the element's own value.
  void ReservaContaminantes(int contaminantes, int elementos);
  // The enclosure of the elements not marked 1, and the marks of every element
  // (0 wall, 1 window or opaque door, 2 radiant panel). Not owned.
  void PonRecintoGeneral(Recinto* recinto, const std::vector<int>& marcas);
  // The enclosure of the elements marked 1. Not owned.
  void PonRecintoHuecos(Recinto* recinto);

  float largo = 0.0f, ancho = 0.0f, altura = 0.0f;
  Punto origen;
  float coseno = 1.0f, seno = 0.0f;  // the local x axis in plan
  std::string paredEntrada = "none";  // INLET-WALL
  std::string paredSalida = "none";   // OUTLET-WALL
  float entradaX = 0.0f, entradaY = 0.0f;  // INLET-X, INLET-Y
  float salidaX = 0.0f, salidaY = 0.0f;    // OUTLET-X, OUTLET-Y
  Punto puntoEntrada, puntoSalida;

  Recinto* recintoGeneral = nullptr;
  Recinto* recintoHuecos = nullptr;
  std::vector<int> marcas;
  int numeroElementos = 0;
  std::vector<float> temperaturasSuperficie;  // K
  std::vector<float> valoresSuperficie;
  int numeroContaminantes = 0;
  std::vector<std::vector<float>> contaminantesZona, contaminantesElemento;  // [k][e]
};

}  // namespace motor
