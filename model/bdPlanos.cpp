/*
 * Holds the background planes in one shared list and keeps primerPlano in step with its contents.
 * Planes leave in two ways: QuitaHijo hands the plane to the caller, while Vacia unlinks and
 * deletes it. Both reset primerPlano when that plane goes, so it is not left pointing at a plane
 * outside the list.
 */
#include "model/bdPlanos.h"

#include <ostream>

namespace {
bdPlanos*& instancia() {
  static bdPlanos* lista = nullptr;
  return lista;
}
}  // namespace

bdPlanos::bdPlanos(std::string nombre) : Contenedor(std::move(nombre)) {}

// The constructor is public, so a list other than the shared one may die here and must leave the
// shared pointer alone.
bdPlanos::~bdPlanos() {
  if (instancia() == this) instancia() = nullptr;
}

bdPlanos* bdPlanos::DameInstancia() {
  if (!instancia()) instancia() = new bdPlanos("Planos");
  return instancia();
}

bdPlanos* bdPlanos::DameInstanciaExistente() { return instancia(); }

void bdPlanos::Destruye() {
  delete instancia();
  instancia() = nullptr;
}

void bdPlanos::Vacia() {
  // Child by child from the front: a name shared by two planes, or equal to the
  // list's own, cannot make the wrong object go.
  while (NumeroHijos() > 0) {
    ObjetoBase* plano = DameHijo(0);
    Contenedor::QuitaHijo(plano);
    if (plano == primerPlano) primerPlano = nullptr;
    delete plano;
  }
}

void bdPlanos::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Nombre") valor = nombre;
}

void bdPlanos::EscribeBDL(std::ostream& salida) {
  salida << "$ -----------------------------------\n"
         << "$              Planos\n"
         << "$ -----------------------------------\n"
         << "$\n";
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeBDL(salida);
}

void bdPlanos::QuitaHijo(ObjetoBase* plano) {
  if (!plano) return;
  Contenedor::QuitaHijo(plano);
  if (plano == primerPlano) primerPlano = nullptr;
}
