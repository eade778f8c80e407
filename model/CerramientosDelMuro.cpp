/*
 * Matches catalogue closures to walls through group names. A wall's type and tilt give its groups
 * in Grupos, while project defaults and gallery parts get theirs from fixed tables; Nombres then
 * filters a list by whichever groups it is handed. Groups outside kGruposConocidos pass every
 * filter.
 */
#include "model/CerramientosDelMuro.h"

#include <algorithm>

#include "core/Contenedor.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"

namespace cerramientosdelmuro {

namespace {

// Serves both as the answer for unrecognised keys, parts and wall types and as the test for a
// user's own group. A catalogue group missing from here would be offered for every wall.
const std::vector<std::string> kGruposConocidos = {"Fachadas", "Cubiertas", "Forjados",
                                                   "Suelos",   "Muros enterrados", "Particiones"};

std::string texto(ObjetoBase* o, const std::string& p) {
  // Starts empty, so a property the object does not fill in comes back as an empty string.
  std::string v;
  o->DamePropiedad(p, v);
  return v;
}

// Tilt in degrees: 90 vertical, 0 facing up, 180 facing down.
enum class Posicion { Vertical, Arriba, Abajo };

Posicion posicion(Muro& muro) {
  // A wall that gives no tilt counts as vertical.
  float inclinacion = 90.0f;
  muro.DamePropiedad("Inclinación", inclinacion);
  // Both limits belong to vertical: 45 and 135 are Vertical, 30 is Arriba and 150 is Abajo.
  if (inclinacion < 45.0f) return Posicion::Arriba;
  if (inclinacion > 135.0f) return Posicion::Abajo;
  return Posicion::Vertical;
}

bool entre(const std::vector<std::string>& grupos, const std::string& grupo) {
  return std::find(grupos.begin(), grupos.end(), grupo) != grupos.end();
}

}  // namespace

std::vector<std::string> GruposDelDefecto(const std::string& clave) {
  // The walls each default goes to: a party wall is an interior one, and the exterior
  // slabs' default covers flat roofs and floors over the open air alike.
  struct Defecto {
    const char* clave;
    std::vector<std::string> grupos;
  };
  static const Defecto kDefectos[] = {
      {"PEConstruccionV", {"Fachadas"}},
      {"MedianerasConstruccion", {"Particiones"}},
      {"ForjadosTerreno", {"Suelos"}},
      {"TEConstruccion", {"Muros enterrados"}},
      {"PEConstruccionH", {"Forjados"}},
      {"ParticionesInterioresConstruccion", {"Particiones"}},
      {"ForjadosExteriores", {"Cubiertas", "Forjados"}},
      {"CUConstruccion", {"Cubiertas"}},
  };
  for (const Defecto& d : kDefectos)
    if (clave == d.clave) return d.grupos;
  return kGruposConocidos;
}

std::vector<std::string> GruposDeLaGaleria(const std::string& parte) {
  // The gallery stands on the ground or over the open air, is roofed or sits under a
  // slab, and closes its front with a facade.
  if (parte == "Suelo") return {"Suelos", "Forjados"};
  if (parte == "Techo") return {"Cubiertas", "Forjados"};
  if (parte == "Opaco exterior") return {"Fachadas"};
  return kGruposConocidos;
}

std::vector<std::string> Grupos(Muro& muro) {
  const Posicion p = posicion(muro);
  switch (muro.DameTipo()) {
    case ParedExterior::kTipo:
    case ParedTrombe::kTipo:
      if (p == Posicion::Arriba) return {"Cubiertas"};
      if (p == Posicion::Abajo) return {"Forjados"};
      // Reached only by vertical walls; a sloping or flat party wall has already been filed as a
      // roof or a slab.
      if (texto(&muro, "TipoParamento") == "MEDIANERA") return {"Fachadas", "Particiones"};
      return {"Fachadas"};
    case MuroCubierta::kTipo:
      return {"Cubiertas"};
    case ParedInterior::kTipo:
      return {p == Posicion::Vertical ? "Particiones" : "Forjados"};
    case ParedContactoTerreno::kTipo:
      return {p == Posicion::Vertical ? "Muros enterrados" : "Suelos"};
    default:
      return kGruposConocidos;
  }
}

// An unknown group is accepted before the wall is even looked at.
bool Conviene(Muro& muro, const std::string& grupo) { return !entre(kGruposConocidos, grupo) || entre(Grupos(muro), grupo); }

std::vector<std::string> Nombres(ObjetoBase* objeto, Muro& muro) {
  return Nombres(objeto, Grupos(muro), texto(&muro, "Construcción"));
}

std::vector<std::string> Nombres(ObjetoBase* objeto, const std::vector<std::string>& grupos,
                                 const std::string& propia) {
  std::vector<std::string> nombres;
  // The cast also gives null for a null object, so both that and an object that is no container
  // yield an empty list.
  auto* lista = dynamic_cast<Contenedor*>(objeto);
  if (!lista) return nombres;
  for (int i = 0; i < lista->NumeroHijos(); ++i) {
    ObjetoBase* c = lista->DameHijo(i);
    const std::string grupo = texto(c, "Grupo");
    // For an upright interior wall the groups are just "Particiones": a closure in "Fachadas" is
    // dropped unless it is propia, while one in "Otro" or with no group stays. A propia that is
    // absent from the list is not added.
    if (c->DameNombre() == propia || !entre(kGruposConocidos, grupo) || entre(grupos, grupo))
      nombres.push_back(c->DameNombre());
  }
  return nombres;
}

}  // namespace cerramientosdelmuro
