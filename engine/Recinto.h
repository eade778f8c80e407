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

}  // namespace motor
