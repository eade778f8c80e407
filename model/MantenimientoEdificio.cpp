#include "model/MantenimientoEdificio.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/FicheroLog.h"
#include "core/ObjetoBase.h"
#include "model/Coordenadas.h"
#include "model/Muro.h"
#include "model/Poligono.h"
#include "model/RadioSeleccion.h"
#include "model/RejillaPlanta.h"
#include "model/bdPoligonos.h"

namespace {

constexpr int kParedInterior = 5;
constexpr int kParedTerreno = 6;

std::string texto(ObjetoBase* o, const std::string& clave) {
  std::string v;
  o->DamePropiedad(clave, v);
  return v;
}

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

ObjetoBase* plantaDe(ObjetoBase& edificio, const std::string& nombre) {
  for (ObjetoBase* p : hijos(&edificio))
    if (p->DameNombre() == nombre) return p;
  return nullptr;
}

// Union-find over the elements of one construction.
std::size_t raiz(std::vector<std::size_t>& padre, std::size_t i) {
  while (padre[i] != i) i = padre[i] = padre[padre[i]];
  return i;
}

// For each element, the later elements of the list with a vertex within the selection
// radius of one of its own (in plan), ascending: the only ones that can share two
// vertices with it. Vertices go into cells of the radius' size.
std::vector<std::vector<std::size_t>> paresCercanos(const std::vector<Muro*>& grupo) {
  const std::size_t n = grupo.size();
  std::vector<std::vector<std::size_t>> cercanos(n);
  const double radio = RadioSeleccion::Dame();
  if (!std::isfinite(radio)) {
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j) cercanos[i].push_back(j);
    return cercanos;
  }
  // A little over the radius: the vertex test runs in float.
  const double celda = std::max(radio * 1.001, 1.0e-6);
  constexpr double kFuera = 1.0e15;  // cells beyond this are one cell
  auto aCelda = [&](float v) {
    const double c = std::floor(double(v) / celda);
    return static_cast<std::int64_t>(std::clamp(c, -kFuera, kFuera));
  };
  auto clave = [](std::int64_t gx, std::int64_t gy) { return std::pair<std::int64_t, std::int64_t>(gx, gy); };
  struct Hash {
    std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& k) const {
      return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(k.first) * 1000003u +
                                        static_cast<std::uint64_t>(k.second));
    }
  };
  std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::vector<std::size_t>, Hash> celdas;
  for (std::size_t i = 0; i < n; ++i) {
    const Coordenadas& c = *grupo[i]->DameCoordenadas();
    for (int k = 0; k < c.DameNumeroPuntos(); ++k) {
      // A vertex not finite is near nothing.
      if (!std::isfinite(c.DameX(k)) || !std::isfinite(c.DameY(k))) continue;
      auto& lista = celdas[clave(aCelda(c.DameX(k)), aCelda(c.DameY(k)))];
      if (lista.empty() || lista.back() != i) lista.push_back(i);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Coordenadas& c = *grupo[i]->DameCoordenadas();
    std::vector<std::size_t>& r = cercanos[i];
    for (int k = 0; k < c.DameNumeroPuntos(); ++k) {
      if (!std::isfinite(c.DameX(k)) || !std::isfinite(c.DameY(k))) continue;
      const std::int64_t gx = aCelda(c.DameX(k)), gy = aCelda(c.DameY(k));
      for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
          auto it = celdas.find(clave(gx + dx, gy + dy));
          if (it == celdas.end()) continue;
          for (std::size_t j : it->second)
            if (j > i) r.push_back(j);
        }
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
  }
  return cercanos;
}

}  // namespace

void MantenimientoEdificio::AgrupaSolerasContiguas(ObjetoBase& edificio) {
  // Groups by construction, kept in order of first sight.
  std::vector<std::vector<Muro*>> grupos;
  std::map<std::string, std::size_t> indice;
  for (ObjetoBase* planta : hijos(&edificio))
    for (ObjetoBase* espacio : hijos(planta))
      for (ObjetoBase* e : hijos(espacio)) {
        if (e->DameTipo() != kParedTerreno) continue;
        auto* m = dynamic_cast<Muro*>(e);
        if (!m || !m->EsSuelo()) continue;
        const std::string clave = sinCaso(texto(m, "Construcción"));
        auto [it, nuevo] = indice.try_emplace(clave, grupos.size());
        if (nuevo) grupos.emplace_back();
        grupos[it->second].push_back(m);
      }

  // Each floor's spaces gridded once for all its slabs' sides.
  std::map<ObjetoBase*, std::unique_ptr<RejillaPlanta>> rejillas;
  auto rejillaDe = [&](Muro* m) -> const RejillaPlanta* {
    ObjetoBase* planta = m->DamePlantaDelEspacio();
    if (!planta) return nullptr;
    auto& r = rejillas[planta];
    if (!r) r = std::make_unique<RejillaPlanta>(planta);
    return r.get();
  };

  for (const auto& grupo : grupos) {
    const std::size_t n = grupo.size();
    std::vector<std::size_t> padre(n);
    std::iota(padre.begin(), padre.end(), std::size_t{0});
    // Pairs in the order of the walk over every pair, so the unions (and the roots)
    // are the same; only pairs with two vertices near each other are tried.
    const std::vector<std::vector<std::size_t>> cercanos = paresCercanos(grupo);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j : cercanos[i])
        if (Muro::VerticesComunes(*grupo[i], *grupo[j])) padre[raiz(padre, i)] = raiz(padre, j);

    // Each slab's elements in group order, so the sums run in that order.
    std::map<std::size_t, std::vector<Muro*>> losas;
    for (std::size_t i = 0; i < n; ++i) losas[raiz(padre, i)].push_back(grupo[i]);
    for (auto& [r, losa] : losas) {
      float area = 0.0f;
      for (Muro* m : losa) area += static_cast<float>(m->DameCoordenadas()->DameArea());
      float perimetro = 0.0f;
      for (Muro* m : losa) perimetro += m->CalculaPerimetroExpuesto(rejillaDe(m));
      for (Muro* m : losa) {
        m->AreaSuelo = area;
        m->PerimetroSuelo = perimetro;
      }
    }
  }
}

void MantenimientoEdificio::ActualizaParticionesInteriores(ObjetoBase& edificio) {
  const std::vector<ObjetoBase*> plantas = hijos(&edificio);
  // Each floor's spaces by their name in either case, the first of a name kept: made
  // when a wall first names a neighbour there.
  std::vector<std::unique_ptr<std::unordered_map<std::string, ObjetoBase*>>> porNombre(plantas.size());
  auto nombresDe = [&](std::size_t p) -> const std::unordered_map<std::string, ObjetoBase*>& {
    if (!porNombre[p]) {
      porNombre[p] = std::make_unique<std::unordered_map<std::string, ObjetoBase*>>();
      for (ObjetoBase* s : hijos(plantas[p])) porNombre[p]->try_emplace(sinCaso(s->DameNombre()), s);
    }
    return *porNombre[p];
  };
  for (std::size_t ip = 0; ip < plantas.size(); ++ip) {
    ObjetoBase* planta = plantas[ip];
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
          if (w->EsSuelo()) {
            const std::string anterior = texto(planta, "PlantaAnterior");
            if (!anterior.empty())
              if (ObjetoBase* abajo = plantaDe(edificio, anterior)) mv = entero(abajo, "Multiplicador");
          }
          if (w->EsTecho()) {
            for (ObjetoBase* p : plantas)
              if (texto(p, "PlantaAnterior") == planta->DameNombre()) {
                mv = entero(p, "Multiplicador");
                break;
              }
          }
        } else {
          hallado = false;
          const std::string buscado = sinCaso(v);
          auto buscaEn = [&](std::size_t p) {
            const auto& nombres = nombresDe(p);
            auto it = nombres.find(buscado);
            if (it == nombres.end()) return false;
            tn = texto(it->second, "TipoEspacio");
            return true;
          };
          hallado = buscaEn(ip);
          for (std::size_t i = 0; !hallado && i < plantas.size(); ++i) hallado = buscaEn(i);
        }

        if (!hallado) {
          // The neighbour's type is unknown: check the wall rather than guess.
          w->RequisitosMinimos = true;
          FicheroLog::DameInstancia()->AnadeError(
              kParedInterior, w->DameNombre() + ": el espacio vecino " + v + " no existe en el edificio");
        } else if (tn == "Medianera") {
          w->RequisitosMinimos = mf <= 1 && mv <= 1;
        } else {
          w->RequisitosMinimos = tn != ts;
        }
      }
    }
  }
}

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
    auto* poligono = o == lista ? nullptr : dynamic_cast<Poligono*>(o);
    if (!poligono) continue;
    if (poligono->EsInterior(x, y, estricto)) {
      espacio = texto(s, "Nombre");
      return true;
    }
  }
  return false;
}
