#pragma once
// The box of air of one space for the zonal air model: its size, its local axes in the
// building and where the supply jet enters and the air leaves. The building sizes and
// places it while the space and its walls are read.
#include <string>

#include "engine/Punto.h"

namespace motor {

class LeerBDL;

class Domain {
 public:
  // The space's reader. Without POLLUTANT-CONDITIONS in the run the inlet and outlet
  // walls are "none" and their positions 0.
  explicit Domain(const LeerBDL& espacio);
  virtual ~Domain();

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

  float largo = 0.0f, ancho = 0.0f, altura = 0.0f;
  Punto origen;
  float coseno = 1.0f, seno = 0.0f;  // the local x axis in plan
  std::string paredEntrada = "none";  // INLET-WALL
  std::string paredSalida = "none";   // OUTLET-WALL
  float entradaX = 0.0f, entradaY = 0.0f;  // INLET-X, INLET-Y
  float salidaX = 0.0f, salidaY = 0.0f;    // OUTLET-X, OUTLET-Y
  Punto puntoEntrada, puntoSalida;
};

}  // namespace motor
