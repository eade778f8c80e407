// The demand-limitation results reader: the bytes as the object building's results file
// and, cut at their middle, the front half as the reference's (so names match and the
// reference walk pairs and skips blocks), in the standard or the regional tree (picked
// by the input's length); then every table the results view asks for.
#include <string>

#include "EntornoFuzz.h"
#include "core/Contenedor.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "results/CaleRefri.h"
#include "results/ResEdificioKweltTarvo.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResultadosTarvo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  fuzz::PreparaPrograma();
  Idioma::DameInstancia()->PonIdioma(n % 2 ? Idioma::Regional : Idioma::Espanol);
  fuzz::Escribe("resultados/obj.res", datos, n);
  fuzz::Escribe("resultados/ref.res", datos, n / 2);
  {
    ResultadosTarvo r;
    r.LeeResultados("obj", "ref", "p");
    ListaCadenas l1, l2, l3, l4, l5, l6, l7;
    r.FormateaValoresEdificio(l1, l2, l3, l4, l5, l6, l7);
    r.FormateaValorEdificio(l1);
    float a = 0, b = 0, c = 0, d = 0;
    r.DamePropiedad("CalTotal", a);
    if (!l1.empty()) r.DameDemandaZona(l1.front(), a, b);
    if (ResEdificioTarvo* e = r.DameResEdificio()) {
      e->LlenaListasEspacios(l1, l2, l3, l4, l5, l6, l7);
      e->LlenaTablaMensual(l1, l2, l3, l4, l5);
      e->DamePorcentajes(a, b, c, d);
    }
    if (ResEdificioKweltTarvo* e = r.DameResEdificioKwelt()) {
      for (int i = 0; i < e->NumeroHijos(); ++i) {
        auto* planta = static_cast<Contenedor*>(e->DameHijo(i));
        planta->ResultadosObjeto();
        planta->ResultadosP();
        planta->ResultadosM();
      }
      e->LlenaListasEspacios(l1, l2, l3, l4, l5, l6, l7);
      e->LlenaTablaMensual7(l1, l2, l3, l4, l5, l6, l7);
      e->LlenaTablaPlantas(l1, l2, l3, l4, l5, l6, l7);
      e->DamePorcentajes(a, b, c, d);
    }
  }
  Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
  return 0;
}
