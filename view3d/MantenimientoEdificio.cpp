/*
 * Walks the building tree of floors, spaces and elements to write derived values onto its walls,
 * and answers which space of a floor holds a point. One pass gives touching ground slabs their
 * joint area and perimeter, another decides RequisitosMinimos for interior partitions. The three
 * operations do not call each other; they share the small property and child helpers below, and
 * take polygons and the error log from global instances.
 */
#include "view3d/MantenimientoEdificio.h"

#include <cstddef>
#include <map>
#include <numeric>
#include <vector>

#include "core/FicheroLog.h"
#include "core/ObjetoBase.h"
#include "model/Coordenadas.h"
#include "model/Muro.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"

namespace {

constexpr int kParedInterior = 5;
constexpr int kParedTerreno = 6;

std::string texto(ObjetoBase* o, const std::string& clave) {
  std::string v;
  o->DamePropiedad(clave, v);
  return v;
}

// Starts from 0, so a property that leaves `v` untouched counts as 0, which the multiplier test
// further down accepts like 1.
int entero(ObjetoBase* o, const std::string& clave) {
  int v = 0;
  o->DamePropiedad(clave, v);
  return v;
}

// Windows-1252 letters folded to lower case, so "Á" and "á" group together.
std::string sinCaso(const std::string& s) {
  std::string r = s;
  for (char& ch : r) {
    auto c = static_cast<unsigned char>(ch);
    // The unsigned copy matters: with a signed char, accented bytes would be negative and miss
    // these ranges. 0xC1 becomes 0xE1; 0xD7 is the multiplication sign, not a letter, and stays.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<unsigned char>(c + 32);
    else if (c == 0x8A || c == 0x8C || c == 0x8E) c = static_cast<unsigned char>(c + 16);
    else if (c == 0x9F) c = 0xFF;
    ch = static_cast<char>(c);
  }
  return r;
}

// The children of a container in order.
std::vector<ObjetoBase*> hijos(ObjetoBase* o) {
  std::vector<ObjetoBase*> r;
  for (int i = 0; i < o->NumeroHijos(); ++i)
    if (ObjetoBase* h = o->DameHijo(i)) r.push_back(h);
  return r;
}

// Floor names are matched exactly, case included, and the first match wins.
ObjetoBase* plantaDe(ObjetoBase& edificio, const std::string& nombre) {
  for (ObjetoBase* p : hijos(&edificio))
    if (p->DameNombre() == nombre) return p;
  return nullptr;
}

// Union-find over the elements of one construction.
std::size_t raiz(std::vector<std::size_t>& padre, std::size_t i) {
  while (padre[i] != i) i = padre[i] = padre[padre[i]];
  // The loop above points each visited node at its grandparent, which shortens the chains for
  // later searches.
  return i;
}

}  // namespace

void MantenimientoEdificio::AgrupaSolerasContiguas(ObjetoBase& edificio) {
  // Groups by construction, kept in order of first sight.
  std::vector<std::vector<Muro*>> grupos;
  // Maps a folded construction name to its position in `grupos`; iterating this map instead would
  // give alphabetical order.
  std::map<std::string, std::size_t> indice;
  for (ObjetoBase* planta : hijos(&edificio))
    for (ObjetoBase* espacio : hijos(planta))
      for (ObjetoBase* e : hijos(espacio)) {
        if (e->DameTipo() != kParedTerreno) continue;
        auto* m = dynamic_cast<Muro*>(e);
        if (!m || !m->EsSuelo()) continue;
        const std::string clave = sinCaso(texto(m, "Construcción"));
        // The size passed is the index the new group is about to get, so emplace_back must follow
        // at once. For a known key it is ignored.
        auto [it, nuevo] = indice.try_emplace(clave, grupos.size());
        if (nuevo) grupos.emplace_back();
        grupos[it->second].push_back(m);
      }

  for (const auto& grupo : grupos) {
    const std::size_t n = grupo.size();
    std::vector<std::size_t> padre(n);
    std::iota(padre.begin(), padre.end(), std::size_t{0});
    // Contact is transitive: if A touches B and B touches C, all three form one slab even though A
    // and C share no vertices.
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j)
        if (Muro::VerticesComunes(*grupo[i], *grupo[j])) padre[raiz(padre, i)] = raiz(padre, j);

    // Each slab's elements in group order, so the sums run in that order.
    std::map<std::size_t, std::vector<Muro*>> losas;
    for (std::size_t i = 0; i < n; ++i) losas[raiz(padre, i)].push_back(grupo[i]);
    for (auto& [r, losa] : losas) {
      float area = 0.0f;
      for (Muro* m : losa) area += static_cast<float>(m->DameCoordenadas()->DameArea());
      float perimetro = 0.0f;
      for (Muro* m : losa) perimetro += m->CalculaPerimetroExpuesto();
      for (Muro* m : losa) {
        // Every element carries the whole slab's totals, not its share: areas 20 and 30 with
        // perimeters 8 and 10 leave 50 and 18 on both. Adding AreaSuelo over elements would count
        // the slab repeatedly.
        m->AreaSuelo = area;
        m->PerimetroSuelo = perimetro;
      }
    }
  }
}

void MantenimientoEdificio::ActualizaParticionesInteriores(ObjetoBase& edificio) {
  const std::vector<ObjetoBase*> plantas = hijos(&edificio);
  for (ObjetoBase* planta : plantas) {
    const int mf = entero(planta, "Multiplicador");
    for (ObjetoBase* espacio : hijos(planta)) {
      const std::string ts = texto(espacio, "TipoEspacio");
      for (ObjetoBase* e : hijos(espacio)) {
        if (e->DameTipo() != kParedInterior) continue;
        auto* w = dynamic_cast<Muro*>(e);
        if (!w) continue;
        const std::string v = texto(w, "Vecino");
        int mv = 0;
        std::string tn;
        bool hallado = true;
        if (v == "Ninguno") {
          tn = "Medianera";
          // A floor element looks down, to the multiplier of the floor named in PlantaAnterior. If
          // none is found `mv` stays 0 and this floor's multiplier decides alone.
          if (w->EsSuelo()) {
            const std::string anterior = texto(planta, "PlantaAnterior");
            if (!anterior.empty())
              if (ObjetoBase* abajo = plantaDe(edificio, anterior)) mv = entero(abajo, "Multiplicador");
          }
          if (w->EsTecho()) {
            // Floors link downwards only, so the one above is found as the first whose
            // PlantaAnterior names this floor.
            for (ObjetoBase* p : plantas)
              if (texto(p, "PlantaAnterior") == planta->DameNombre()) {
                mv = entero(p, "Multiplicador");
                break;
              }
          }
        } else {
          hallado = false;
          const std::string buscado = sinCaso(v);
          auto buscaEn = [&](ObjetoBase* p) {
            for (ObjetoBase* s : hijos(p))
              if (sinCaso(s->DameNombre()) == buscado) {
                tn = texto(s, "TipoEspacio");
                return true;
              }
            return false;
          };
          // The wall's own floor goes first, so a space name repeated on several floors resolves
          // to the nearest candidate; the rest follow in building order.
          hallado = buscaEn(planta);
          for (std::size_t i = 0; !hallado && i < plantas.size(); ++i) hallado = buscaEn(plantas[i]);
        }

        if (!hallado) {
          // The neighbour's type is unknown: check the wall rather than guess.
          w->RequisitosMinimos = true;
          FicheroLog::DameInstancia()->AnadeError(
              kParedInterior, w->DameNombre() + ": el espacio vecino " + v + " no existe en el edificio");
        } else if (tn == "Medianera") {
          // Multipliers 1 and 0 give true, 1 and 4 give false. A neighbour space whose own type is
          // "Medianera" also lands here, with `mv` at 0.
          w->RequisitosMinimos = mf <= 1 && mv <= 1;
        } else {
          w->RequisitosMinimos = tn != ts;
        }
      }
    }
  }
}

// Gives the first space, in child order, whose polygon contains the point. `espacio` is written
// only on success, so the caller's value survives a false result.
bool MantenimientoEdificio::BuscaEspacioVecino(ObjetoBase& edificio, const std::string& planta,
                                               const std::string& excluido, float x, float y, std::string& espacio,
                                               bool estricto) {
  ObjetoBase* p = plantaDe(edificio, planta);
  if (!p) return false;
  bdPoligonos* lista = bdPoligonos::DameInstancia();
  for (ObjetoBase* s : hijos(p)) {
    if (s->DameNombre() == excluido) continue;
    const std::string nombrePoligono = texto(s, "Poligono");
    ObjetoBase* o = lista->BuscaPorNombre(nombrePoligono);
    // A result equal to the list itself is treated as not found, and the space is skipped.
    auto* poligono = o == lista ? nullptr : dynamic_cast<Poligono*>(o);
    if (!poligono) continue;
    if (poligono->EsInterior(x, y, estricto)) {
      espacio = texto(s, "Nombre");
      return true;
    }
  }
  return false;
}
