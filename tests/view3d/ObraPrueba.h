#pragma once
// A real building for the 3D view's tests: floors, spaces on plan polygons and the walls
// that the model's own geometry places (floors, ceilings, sides), in a scratch
// installation of their own.
#include <string>
#include <utility>
#include <vector>

#include "../model/EntornoEdificio.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedInterior.h"
#include "model/Planta.h"
#include "model/Ventana.h"

namespace pruebasvista {

using Vertices = std::vector<std::pair<double, double>>;

struct Obra {
  pruebasedificio::Entorno entorno;
  Edificio edificio{"Edificio"};

  explicit Obra(const std::string& nombre) : entorno(nombre) {
    pruebasedificio::Entorno::poligono("Contorno", {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
  }

  Planta* planta(const std::string& nombre, float z, int multiplicador = 1, const std::string& anterior = "") {
    auto* p = new Planta(nombre);
    p->PonPropiedad("Poligono", "Contorno");
    p->PonPropiedad("Z", std::to_string(z));
    p->PonPropiedad("Multiplicador", std::to_string(multiplicador));
    if (!anterior.empty()) p->PonPropiedad("PlantaAnterior", anterior);
    edificio.AnadeHijo(p);
    return p;
  }

  Espacio* espacio(Planta* p, const std::string& nombre, const Vertices& xy,
                   const std::string& tipo = "Acondicionado") {
    pruebasedificio::Entorno::poligono(nombre + "P", xy);
    auto* s = new Espacio(nombre);
    s->PonPropiedad("Poligono", nombre + "P");
    s->PonPropiedad("Altura", "3");
    s->PonPropiedad("TipoEspacio", tipo);
    p->AnadeHijo(s);
    s->Dibuja3D();
    return s;
  }

  // An element placed by the model from its origin ("SUELO", "TECHO", "ESPCO-V1", ...).
  template <class T>
  T* elemento(Espacio* s, const std::string& nombre, const std::string& origen,
              std::vector<std::pair<std::string, std::string>> propiedades = {}) {
    auto* m = new T(nombre);
    s->AnadeHijo(m);
    m->PonPropiedad("Origen", origen);
    for (const auto& [clave, valor] : propiedades) m->PonPropiedad(clave, valor);
    m->CalculaGeometria();
    return m;
  }

  ParedContactoTerreno* solera(Espacio* s, const std::string& nombre, const std::string& construccion) {
    return elemento<ParedContactoTerreno>(s, nombre, "SUELO", {{"Construcción", construccion}});
  }
};

// A w x h rectangle with its lower left corner at (x, y).
inline Vertices rectangulo(double x, double y, double w, double h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// A 1.2 x 1.0 window at (1, 0.8) of its wall.
inline Ventana* ventana(Muro* muro, const std::string& nombre) {
  auto* v = new Ventana(nombre);
  muro->AnadeHijo(v);
  for (const auto& [clave, valor] : {std::pair{"X", "1"}, {"Y", "0.8"}, {"Anchura", "1.2"}, {"Altura", "1.0"}})
    v->PonPropiedad(clave, valor);
  return v;
}

}  // namespace pruebasvista
