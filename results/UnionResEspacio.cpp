#include "results/UnionResEspacio.h"

#include "results/VentanaResEdificio.h"

UnionResEspacio::UnionResEspacio(std::string nombre) : ObjetoBase(std::move(nombre)) {}

UnionResEspacio::~UnionResEspacio() = default;

void UnionResEspacio::SumaSuperficies() {
  double suma = 0.0;
  for (ObjetoBase* e : espacios)
    if (e) suma += e->DameSuperficie();
  superficie = static_cast<float>(suma);
}

void UnionResEspacio::PreparaFormularioEdificio() {
  VentanaResEdificio* v = VentanaResEdificio::DameInstancia();
  v->PonEtiqueta(this);
  v->PonTitulo("Resultados del Edificio");
}
