#pragma once
// One straight segment of the outlines of the building's envelope elements. The building
// cuts every outline into its edges, merges the collinear overlapping edges of different
// elements into common segments and then reads, per segment, which elements and which
// zones meet along it: the linear thermal bridge of the junction goes to the elements
// that share it, and the zone list checks the partitions between zones.
#include <string>
#include <vector>

#include "engine/Punto.h"

namespace motor {

class ElementContour {
 public:
  static constexpr float kTolerancia = 0.005f;  // m

  // Both ends at the origin, discarded.
  ElementContour();
  // The ends are copies of the two points; the segment is not discarded.
  ElementContour(const Punto& a, const Punto& b);

  void PonExtremoA(float x, float y, float z);
  void PonExtremoB(float x, float y, float z);

  void Longitud(float* longitud) const;
  // (A - B) / |A - B|; nothing is written for a segment of zero length.
  void Direccion(float* direccion) const;

  void AnadeElemento(int indice) { elementos.push_back(indice); }
  int NumeroElementos() const { return static_cast<int>(elementos.size()); }
  // The k-th entry, -1 beyond the list.
  int DameElemento(int k) const;

  void PonElementosPuente(int n, const int* lista);
  int NumeroElementosPuente() const { return static_cast<int>(elementosPuente.size()); }
  int DameElementoPuente(int k) const;

  void PonZonas(int n, const int* lista);
  int NumeroZonas() const { return static_cast<int>(zonas.size()); }
  int DameZona(int k) const;
  // Exactly two zone entries, and equal.
  bool SeparaMismaZona() const;

  void PonPuenteTermico(int tipo, float valor, float factor, const std::string& nombre);

  void Marca() { marcado = true; }
  bool EstaMarcado() const { return marcado; }
  void PonDescartado(bool descartado) { this->descartado = descartado; }
  bool EstaDescartado() const { return descartado; }

  bool Colineales(const ElementContour& otro) const;
  bool MismosExtremos(const ElementContour& otro) const;
  bool Solapa(const ElementContour& otro) const;
  // Splits two overlapping segments into the common part and the two rests before and
  // after it along this segment; a rest shorter than the tolerance is discarded.
  bool Divide(const ElementContour& otro, ElementContour* resto1, ElementContour* resto2,
              ElementContour* comun) const;

  // Ends, as coordinates and as points.
  float extremoA[3] = {0.0f, 0.0f, 0.0f};
  float extremoB[3] = {0.0f, 0.0f, 0.0f};
  Punto puntoA, puntoB;

  // The bridge of the junction: its kind (-1 none), value, factor and name.
  int tipoPuente = -1;
  float valorPuente = 0.0f;
  float factorPuente = 1.0f;
  std::string nombrePuente = "default";

  std::vector<int> elementos;       // indexes into the building's element list
  std::vector<int> elementosPuente;
  std::vector<int> zonas;
  bool marcado = false;
  bool descartado = true;

 private:
  // The four ends sorted along this segment: their indexes (0 A, 1 B, 2 A', 3 B') and
  // positions measured from A.
  void ordena(const ElementContour& otro, int orden[4], float posicion[4]) const;
  void extremo(const ElementContour& otro, int indice, float destino[3]) const;
};

}  // namespace motor
