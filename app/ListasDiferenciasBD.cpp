/*
 * Gathers a comparison's differences in one shared object, built on first request, as parallel
 * lists that callers fill by appending and read back by row index.
 */
#include "app/ListasDiferenciasBD.h"

namespace {
InspectorBD* instancia = nullptr;
}

InspectorBD* InspectorBD::DameInstancia() {
  if (!instancia) instancia = new InspectorBD;
  return instancia;
}

void InspectorBD::Libera() {
  delete instancia;
  // Without this reset, a later DameInstancia would return the deleted object; pointers obtained
  // before Libera dangle either way.
  instancia = nullptr;
}

void InspectorBD::AnadeDiferencia(const std::string& c, const std::string& p, const std::string& v1,
                                  const std::string& v2) {
  // The four lists grow together, so one index means one difference: after two calls, DameClase(1)
  // and DameValor2(1) both belong to the second.
  clase.push_back(c);
  propiedad.push_back(p);
  valor1.push_back(v1);
  valor2.push_back(v2);
}

void InspectorBD::AnadeMensaje(const std::string& m) { mensajes.push_back(m); }
void InspectorBD::AnadeElemento(const std::string& e) { elementos.push_back(e); }

void InspectorBD::Vacia() {
  for (auto* l : {&clase, &propiedad, &valor1, &valor2, &id, &mensajes, &elementos}) l->clear();
}

// Names match exactly, case included: "clase" gives 0, just as an empty list does.
int InspectorBD::DameNumero(const std::string& lista) const {
  const std::vector<std::string>* l = lista == "Clase"       ? &clase
                                      : lista == "Propiedad" ? &propiedad
                                      : lista == "Valor1"    ? &valor1
                                      : lista == "Valor2"    ? &valor2
                                      : lista == "ID"        ? &id
                                      : lista == "Elemento"  ? &elementos
                                                             : nullptr;
  return l ? static_cast<int>(l->size()) : 0;
}
