#include "results/UnionResEspacio.h"

#include "results/ResEspacio.h"
#include "results/VentanaResEdificio.h"

UnionResEspacio::UnionResEspacio(std::string nombre) : ObjetoBase(std::move(nombre)) {}

UnionResEspacio::~UnionResEspacio() = default;

void UnionResEspacio::SumaSuperficies() {
  double suma = 0.0;
  for (ObjetoBase* e : espacios)
    if (auto* r = dynamic_cast<ResEspacio*>(e)) suma += r->superficie;
  superficie = static_cast<float>(suma);
}

void UnionResEspacio::PreparaFormularioEdificio() {
  VentanaResEdificio* v = VentanaResEdificio::DameInstancia();
  v->PonEtiqueta(this);
  v->PonTitulo("Resultados del Edificio");
}
