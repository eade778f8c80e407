#include "engine/ZonalZone.h"

#include <utility>

namespace motor {

ZonalZone::ZonalZone(int c, std::string n, float peso, float a, int ne, Elemento* const* e, Domain* d,
                     CondicionesOperacionales* co, CondicionesSistemas* cs)
    : codigo(c),
      nombre(std::move(n)),
      pesoForjado(peso),
      area(a),
      numeroElementos(ne),
      elementos(e),
      dominio(d),
      condicionesOperacionales(co),
      condicionesSistemas(cs) {}

ZonalZone::~ZonalZone() = default;

}  // namespace motor
