#include "engine/Zona.h"

#include <algorithm>
#include <utility>

#include "engine/Elemento.h"

namespace motor {

Zona::Zona(std::string n, int c) : nombre(std::move(n)), codigo(c), indice(-c - 1) {}

Zona::Zona(int c, std::string n, float peso, float a, std::string t, std::vector<std::string> s, int ns,
           CondicionesOperacionales* co, CondicionesSistemas* cs, int p, float h)
    : nombre(std::move(n)),
      codigo(c),
      indice(-c - 1),
      pesoForjado(peso),
      area(a),
      altura(h),
      techo(std::move(t)),
      suelos(std::move(s)),
      pilares(p),
      condicionesOperacionales(co),
      condicionesSistemas(cs) {
  suelos.resize(size_t(std::clamp(ns, 0, int(suelos.size()))));
}

void Zona::IniciaElementos(int n, Elemento* const* registro) {
  elementos.clear();
  for (int i = 0; i < n; ++i) {
    Elemento* e = registro[i];
    if (e && std::find(e->codigos.begin(), e->codigos.end(), codigo) != e->codigos.end()) elementos.push_back(e);
  }
}

void Zona::DameTemperaturasAire(int n, float* valores) const {
  for (int i = 0; i < n; ++i)
    valores[i] = i < static_cast<int>(temperaturaAire.size()) ? temperaturaAire[i] : 0.0f;
}

}  // namespace motor
