#include "results/UnionResEspacio.h"

#include <gtest/gtest.h>

#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/VentanaResEdificio.h"

TEST(UnionResEspacio, SumaLasSuperficiesDeSusEspaciosYSePresentaComoEdificio) {
  ResEspacio a("A"), b("B");
  a.superficie = 10.0f;
  b.superficie = 15.5f;
  ResEdificio edificio("E");
  UnionResEspacio& grupo = *edificio.agrupacionTotal;
  EXPECT_EQ(grupo.criterio, UnionResEspacio::kSumaDeMaximos);
  grupo.AnadeEspacio(&a);
  grupo.AnadeEspacio(&b);
  grupo.SumaSuperficies();
  EXPECT_FLOAT_EQ(grupo.superficie, 25.5f);
  VentanaResEdificio::PonVentana(nullptr);
  auto& v = *static_cast<FormularioResEdificio*>(VentanaResEdificio::DameInstancia());
  grupo.PreparaFormularioEdificio();
  EXPECT_EQ(v.titulo, "Resultados del Edificio");
  EXPECT_EQ(v.etiqueta, &grupo);
}
