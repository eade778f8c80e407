#pragma once
// A list of surfaces that rays are cast against (one space, the sunlit exterior, the
// shades, ...). It does not own its surfaces, nor the groups attached to it.
#include <vector>

#include "engine/Punto.h"

namespace motor {

class Superficie;
struct Rayo;

class Recinto {
 public:
  static constexpr int kGrupoPropio = 9999;  // group index of a surface of the list itself

  explicit Recinto(int n);

  int NumeroSuperficies() const { return static_cast<int>(superficies.size()); }
  Superficie* DameSuperficie(int i) const;
  void PonSuperficie(int i, Superficie* s);

  int NumeroGrupos() const { return static_cast<int>(grupos.size()); }
  Recinto* DameGrupo(int g) const;
  void AnadeGrupo(Recinto* grupo);

  // Nearest surface of the list hit by the ray; on equal distances the earlier stays.
  bool IntersectaMasCercana(const Rayo& rayo, int& indice) const;
  bool Intersecta(const Rayo& rayo, Punto& punto, int& indice) const;
  // Nearest hit over the groups and then the list, ignoring the ray's own start surface.
  bool IntersectaRayo(const Rayo& rayo, Punto& punto, int& cara, int& grupo) const;

 private:
  bool masCercana(const Rayo& rayo, Punto& punto, int& indice) const;

  std::vector<Superficie*> superficies;
  std::vector<Recinto*> grupos;
};

// Boxes around the surfaces of an enclosure, nested, so that a ray is tried only against
// the surfaces whose box it crosses. It answers whether the enclosure's Intersecta finds
// a hit, with the same surfaces' own tests. It holds the outlines as they stand when it
// is made: the enclosure's surfaces must not move or change while it is used.
class IndiceRecinto {
 public:
  explicit IndiceRecinto(const Recinto& recinto);

  bool HayInterseccion(const Rayo& rayo) const;

 private:
  struct Recta {
    double o[3], d[3], inv[3];
    bool negativa[3];
  };

 public:
  // Rays of one direction from origins in one box: the surfaces any of them can hit, in
  // the order in which the search of a single ray meets them.
  struct Haz {
    Punto direccion;
    std::vector<int> candidatas;  // places in orden
    Recta recta;                  // the direction's, from the origin
  };
  void PreparaHaz(const Punto& direccion, const std::vector<Punto>& origenes, Haz& haz) const;
  // The same answer as HayInterseccion for a ray of the beam, without walking the tree
  // again.
  bool HayInterseccion(const Rayo& rayo, const Haz& haz) const;
  // No ray of the beam can hit anything.
  bool Despejado(const Haz& haz) const { return haz.candidatas.empty() && sinCaja.empty(); }

 private:
  struct Caja {
    double min[3], max[3];
  };
  struct Nodo {
    Caja caja;
    int primero, cuantos;    // the surfaces orden[primero, primero + cuantos)
    int izquierdo, derecho;  // the children; -1 in a leaf
  };
  // What a polygon's own test lets us know before trying it: a box its hits lie in, the
  // normal whose product with the direction rejects the rays that leave its plane, and
  // the plane's origin, behind which no ray starts a hit.
  struct Filtro {
    Caja caja;
    Punto normal, origen;
    bool conCaja = false, conNormal = false;
  };
  int construye(int primero, int cuantos, const std::vector<Caja>& cajas, const std::vector<double>& centros);
  static Filtro filtroDe(const Superficie* s, const Caja& bruta, const Caja& crecida);
  // Whether the polygon's test takes the direction as a unit one: only then does it
  // reject the rays that leave its plane (it refuses the others itself).
  static bool esUnitaria(const Punto& direccion);
  static bool saleDelPlano(const Filtro& f, const Punto& direccion, bool unitaria);
  static bool empiezaDetras(const Filtro& f, const Punto& origen);
  bool pruebaSuperficie(const Rayo& rayo, int i) const;
  static Recta recta(const double o[3], const double d[3]);
  static bool cruza(const Recta& r, const Caja& c);

  const Recinto& recinto;
  std::vector<int> orden;       // surfaces with a box, as the tree groups them
  std::vector<Filtro> filtros;  // by place in orden
  std::vector<int> sinCaja;     // surfaces without an outline: tried by every ray
  std::vector<Nodo> nodos;
};

}  // namespace motor
