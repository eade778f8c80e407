#pragma once
// The spaces of one floor on a grid of their outlines' boxes, for the two questions a
// ground slab asks of each of its sides: does another space hold a plan point, and
// which space's polygon has a side under a point. The answers are those of a walk over
// every child of the floor in its order, in a time that does not grow with the floor.
// Built for one pass over the floor's slabs: later changes of outlines are not seen.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class Espacio;
class ObjetoBase;
class Poligono;

class RejillaPlanta {
 public:
  // A space whose outline is not placed yet (a project read or calculated without the
  // 3D view) is placed here, as the walk would place it when it met it.
  explicit RejillaPlanta(ObjetoBase* planta);

  // Another space than the one named whose outline holds the point, on its sides and
  // vertices included.
  bool HayEspacioVecino(const std::string& excluido, float px, float py) const;
  // The floor's first child whose polygon has a side under the point
  // (Poligono::BuscaLadoPorDistancia, which selects that side), with its polygon.
  ObjetoBase* EspacioConLado(double x, double y, Poligono*& poligono) const;

 private:
  struct Caja {
    enum Uso { kNinguna, kCaja, kSiempre } uso = kNinguna;  // kSiempre: tested for every point
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void Anade(double x, double y);
  };
  class Rejilla {
   public:
    void Prepara(const std::vector<Caja>& cajas, double margen);
    // Indices whose box (with the margin) may hold the point, ascending.
    void Candidatos(double x, double y, std::vector<int>& salida) const;

   private:
    bool Celda(double x, double y, std::int64_t& gx, std::int64_t& gy) const;
    double celda_ = 1.0;
    std::unordered_map<std::uint64_t, std::vector<int>> celdas_;
    std::vector<int> siempre_;  // boxes too large, not finite or unknown: tested for every point
  };

  std::vector<ObjetoBase*> hijos_;
  std::vector<Espacio*> espacios_;    // child i as a space, or null
  std::vector<Poligono*> poligonos_;  // child i's polygon, or null
  Rejilla contornos_;
  Rejilla lados_;
  mutable std::vector<int> candidatos_;
};
