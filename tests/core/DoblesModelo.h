#pragma once
// Small stand-ins for the model classes that register with the factory: a leaf and a
// container that answer a few text properties, and a counter of destroyed objects.
#include <map>
#include <memory>
#include <string>

#include "core/Contenedor.h"
#include "core/FabricaHijos.h"
#include "core/ObjetoBase.h"
#include "core/Unicodigo.h"

namespace dobles {

inline int& destruidos() {
  static int n = 0;
  return n;
}

// Text properties by key, as the model classes answer them.
template <class Base>
class ConPropiedades : public Base {
 public:
  ConPropiedades(std::string nombre, int tipo, bool dibujado = false) : Base(std::move(nombre)) {
    this->tipo = static_cast<std::uint8_t>(tipo);
    if (dibujado) this->identificador3D = DameCodigoUnico();
  }
  ~ConPropiedades() override { ++destruidos(); }
  using Base::DamePropiedad;
  using Base::PonPropiedad;
  void DamePropiedad(const std::string& clave, std::string& valor) override {
    auto it = textos.find(clave);
    if (it != textos.end()) valor = it->second;
  }
  void PonPropiedad(const std::string& clave, const std::string& valor) override { textos[clave] = valor; }
  std::map<std::string, std::string> textos;
};

using Hoja = ConPropiedades<ObjetoBase>;
using Nodo = ConPropiedades<Contenedor>;

inline Hoja* hoja(Contenedor& padre, const std::string& nombre, int tipo = 13) {
  auto* h = new Hoja(nombre, tipo);
  padre.AnadeHijo(h);
  return h;
}

inline Nodo* nodo(Contenedor& padre, const std::string& nombre, int tipo = 1) {
  auto* n = new Nodo(nombre, tipo);
  padre.AnadeHijo(n);
  return n;
}

// Registers a container double for each kind given (containers, since floors,
// spaces, walls and systems are).
inline void registraNodos(std::initializer_list<int> tipos) {
  for (int t : tipos)
    FabricaHijos::registra(t, [t](const std::string& n) { return std::make_unique<Nodo>(n, t); });
}

}  // namespace dobles
