#pragma once
// What the envelope-element tests share: a building with one floor (a plan polygon, an
// elevation and a space height) whose spaces are real spaces holding real walls, a scene
// that records its calls, and short readers of the elements' properties.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EntornoEdificio.h"
#include "core/Defectos.h"
#include "core/FabricaHijos.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"

namespace pruebasmuros {

using pruebasedificio::Entorno;
using pruebasedificio::EscenaGrabadora;
using pruebasedificio::PlantaDoble;

inline std::string texto(ObjetoBase* o, const std::string& clave) {
  std::string v;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

inline float real(ObjetoBase* o, const std::string& clave) {
  float v = -12345.0f;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

// The space's children, in order.
inline std::vector<Muro*> muros(Espacio& e) {
  std::vector<Muro*> r;
  for (int i = 0; i < e.NumeroHijos(); ++i)
    if (auto* m = dynamic_cast<Muro*>(e.DameHijo(i))) r.push_back(m);
  return r;
}

// The space's walls of one kind with one origin.
inline std::vector<Muro*> murosCon(Espacio& e, int tipo, const std::string& origen) {
  std::vector<Muro*> r;
  for (Muro* m : muros(e))
    if (m->DameTipo() == tipo && texto(m, "Origen") == origen) r.push_back(m);
  return r;
}

struct Casa {
  Entorno entorno;
  EscenaGrabadora escena;
  Edificio edificio{"Edificio"};
  PlantaDoble* planta;

  // A floor at the elevation on the plan polygon (made in the library as "PlantaP").
  Casa(const std::string& nombre, const std::vector<std::pair<double, double>>& contornoPlanta, float cota = 0.0f)
      : entorno(nombre) {
    FabricaHijos::reiniciaContadores();
    Defectos::DameInstancia()->Inicializa();
    Entorno::poligono("PlantaP", contornoPlanta);
    planta = new PlantaDoble("P1");
    planta->textos["Poligono"] = "PlantaP";
    planta->reales["Z"] = cota;
    planta->reales["AlturaEspacios"] = 3.0f;
    edificio.AnadeHijo(planta);
  }
  ~Casa() { Defectos::Libera(); }

  // A space of height 3 on its own plan polygon, its outline built.
  Espacio* espacio(const std::string& nombre, const std::vector<std::pair<double, double>>& contorno,
                   const std::string& altura = "3") {
    Entorno::poligono(nombre + "P", contorno);
    auto* s = new Espacio(nombre);
    s->PonPropiedad("Poligono", nombre + "P");
    s->PonPropiedad("Altura", altura);
    planta->AnadeHijo(s);
    s->Dibuja3D();
    return s;
  }
};

}  // namespace pruebasmuros
