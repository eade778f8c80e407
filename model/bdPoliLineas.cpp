#include "model/bdPoliLineas.h"

#include "model/PoliLinea.h"

namespace {
bdPoliLineas*& instancia() {
  static bdPoliLineas* lista = nullptr;
  return lista;
}
}  // namespace

bdPoliLineas::bdPoliLineas() : Contenedor("ListaPoliLineas") { PoliLinea::Registra(); }

bdPoliLineas::~bdPoliLineas() {
  if (instancia() == this) instancia() = nullptr;
}

bdPoliLineas* bdPoliLineas::DameInstancia() {
  if (!instancia()) instancia() = new bdPoliLineas();
  return instancia();
}

std::vector<PoliLinea*> bdPoliLineas::DamePoliLineas() {
  std::vector<PoliLinea*> r;
  for (int i = 0; i < NumeroHijos(); ++i)
    if (auto* p = dynamic_cast<PoliLinea*>(DameHijo(i))) r.push_back(p);
  return r;
}
