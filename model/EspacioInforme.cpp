// A space's row in the lighting table of the certification report.
#include "core/ConfiguracionRegional.h"
#include "library/TablaInforme.h"
#include "model/Espacio.h"

void Espacio::EscribeFilaInforme(TablaInforme& documento) {
  ListaCadenas textos{DameNombre()}, anchos, estilos(4, "Normal");
  for (const char* p : {"Potencia iluminación", "VEEI Obj", "VEEI Ref"}) {
    float v = 0.0f;
    DamePropiedad(p, v);
    // Two decimals, as the form shows them: the stored float is no more precise than that.
    textos.push_back(ConfiguracionRegional::RealATextoFijo(v, 2));
  }
  for (double w : {0.5, 0.26, 0.12, 0.12}) anchos.push_back(ConfiguracionRegional::RealATexto(w));
  documento.EscribeFilaTabla(textos, anchos, estilos);
}
