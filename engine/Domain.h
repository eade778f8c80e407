#pragma once
// The box of air of one space for the zonal air model: its size and local axes, the
// supply inlet and the outlet, the pollutants carried, the partition settings of the
// mesh, and the link between the model's cells and the space's elements.
//
// Local axes: origin O and direction (c, s) of the local x axis in the building's plan;
// local x = (c, s, 0), local y = (-s, c, 0), z shared. Temperatures in kelvin.
#include <array>
#include <string>
#include <vector>

#include "engine/Punto.h"

namespace motor {

class Recinto;
class LeerBDL;
class Cell;
class CondicionesPolutantes;
struct Rayo;

class Domain {
 public:
  using Punto3 = std::array<float, 3>;
  static constexpr int kRedonda = 1, kCuadrada = 2;

  // Unread box (no pollutant conditions): walls "none", points at 0, the defaults'
  // partitions and reference air temperature.
  Domain();
  // Reads the space's inlet and outlet from its block; the named INLET-TYPE,
  // INLET-CONDITIONS, OUTLET-TYPE and OUTLET-CONDITIONS objects come from descripcion.
  // Without pollutant conditions only the wall names and the two points are set.
  Domain(const LeerBDL& espacio, const LeerBDL& descripcion, const CondicionesPolutantes* polutantes);
  // The same with the run's main reader and pollutant conditions.
  explicit Domain(const LeerBDL& espacio);
  virtual ~Domain();

  Domain(const Domain&) = delete;
  Domain& operator=(const Domain&) = delete;

  void PonAltura(float h) { altura = h; }
  void PonAncho(float a) { ancho = a; }
  void PonLargo(float l) { largo = l; }
  void PonOrigen(float x, float y, float z) { origen = {x, y, z}; }
  void PonDireccion(float c, float s) {
    coseno = c;
    seno = s;
  }
  // Inlet and outlet points into local coordinates (once the building is complete).
  void PasaALocales();

  // One surface temperature and one surface value per zone element.
  void ReservaSuperficies(int elementos);
  // Per pollutant and element: the zone's value and the element's own value.
  void ReservaContaminantes(int contaminantes, int elementos);
  // The enclosure of the elements not marked 1, and the marks of every element
  // (0 wall, 1 window or opaque door, 2 radiant panel). Not owned.
  void PonRecintoGeneral(Recinto* recinto, const std::vector<int>& marcas);
  // The enclosure of the elements marked 1. Not owned.
  void PonRecintoHuecos(Recinto* recinto);

  // The model's cells, numbered from 1 (celdas[0] is cell 1). Not owned.
  void PonNumeroCeldas(int n) { numeroCeldas = n; }
  void PonCeldas(Cell** c) { celdas = c; }
  int DameNumeroCeldas() const { return numeroCeldas; }
  Cell** DameCeldas() const { return celdas; }

  void PonTemperaturaSuperficie(int e, float t);
  void PonValorContaminanteZona(int k, int e, float v);
  void PonFuenteContaminante(int k, int e, float v);
  void PonTemperaturaReferencia(float t) { temperaturaReferencia = t; }

  Punto3 AGlobales(const Punto3& p) const;
  Punto AGlobales(const Punto& p) const;
  Punto3 ALocales(const Punto3& p) const;
  Rayo RayoDesde(const Punto3& p, int cara) const;
  // Position in the zone's element list of the element the ray meets; -1 when the
  // space has no element of the enclosure that counts as met.
  int SuperficieImpactada(const Rayo& rayo) const;
  float TemperaturaSuperficieVista(const Punto3& p, int cara) const;
  float ValorContaminanteZonaVisto(const Punto3& p, int cara, int k) const;
  float FuenteContaminanteVista(const Punto3& p, int cara, int k) const;

  // Rebuilds the element-cell table and rewrites "Correspondencia.dat".
  virtual void EscribeCorrespondencia();
  virtual float TemperaturaJuntoSuperficie(int e) const;            // K
  virtual float ConcentracionJuntoSuperficie(int k, int e) const;

  // Box.
  float largo = 0.0f, ancho = 0.0f, altura = 0.0f;
  Punto origen;
  float coseno = 1.0f, seno = 0.0f;  // the local x axis in plan
  // Inlet and outlet.
  std::string paredEntrada = "none", paredSalida = "none";  // INLET-WALL, OUTLET-WALL
  float entradaX = 0.0f, entradaY = 0.0f, salidaX = 0.0f, salidaY = 0.0f;
  Punto puntoEntrada, puntoSalida;  // building, then local coordinates
  int formaEntrada = 0, formaSalida = 0;  // 1 ROUND, 2 SQUARE
  float diametroEntrada = 0.0f, entradaDimX = 0.0f, entradaDimY = 0.0f;
  float diametroSalida = 0.0f, salidaDimX = 0.0f, salidaDimY = 0.0f;
  float velocidadEntrada = 0.0f;     // INLET-V0, m/s
  float temperaturaEntrada = 0.0f;   // INLET-T0, K
  float presionExterior = 0.0f;      // EXTERNAL-PRESSURE, Pa
  // Pollutants.
  int numeroPolutantes = 0;
  std::vector<float> difusividades, concentracionesChorro;
  // Reference air temperature (K) and the mesh partitions.
  float temperaturaReferencia = 291.0f;
  int particionChorro = 3, particionTransversal = 3;
  std::array<int, 3> particiones{4, 4, 4};
  int numeroCaras = 6;

  // What the zone air node hands over.
  Recinto* recintoGeneral = nullptr;
  Recinto* recintoHuecos = nullptr;
  std::vector<int> marcas;
  int numeroElementos = 0;
  std::vector<float> temperaturasSuperficie;  // K
  std::vector<float> valoresSuperficie;
  int numeroContaminantes = 0;
  std::vector<std::vector<float>> contaminantesZona, contaminantesElemento;  // [k][e]
  // correspondencia[e][i - 1]: face (1 to 6) through which cell i touches element e, or 0.
  std::vector<std::vector<int>> correspondencia;

 private:
  void leeDefectos();
  int elementoVisto(const Punto3& p, int cara) const;
  int numeroCeldas = 0;
  Cell** celdas = nullptr;
};

}  // namespace motor
