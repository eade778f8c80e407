#include "averager/InformePromedio.h"

#include <vector>

#include "averager/DocumentoPDFTarvo.h"
#include "averager/Proyectos.h"
#include "core/ConfiguracionRegional.h"

namespace {
std::string ancho(double fraccion) { return ConfiguracionRegional::RealATexto(fraccion); }
std::string uno(float v) { return ConfiguracionRegional::RealATextoFijo(v, 1); }
}  // namespace

bool EscribeInformePromedio(const Proyectos& proyectos, const std::string& fichero) {
  tolvane::DocumentoPDFTarvo documento;
  if (!documento.Abre(fichero)) return false;
  documento.NuevaPagina();
  documento.EscribeResultadoPromedio();

  documento.EscribeFilaTabla({"Proyecto", "Multiplicador"}, {ancho(0.75), ancho(0.25)}, {"Black", "Black"});
  for (int j = 0; j < proyectos.NumeroProyectos(); ++j)
    documento.EscribeFilaTabla({proyectos.DameNombre(j), std::to_string(proyectos.DameMultiplicador(j))},
                               {ancho(0.75), ancho(0.25)}, {"Normal", "Normal"});

  documento.EscribeConformidadDemanda(proyectos.Cumple());

  const std::vector<std::string> anchos = {ancho(0.6), ancho(0.2), ancho(0.2)};
  documento.EscribeFilaTabla({"", "Calefacción", "Refrigeración"}, anchos, {"Normal", "Black", "Black"});
  documento.EscribeFilaTabla({"% de la demanda de Referencia", uno(proyectos.DamePorcentajeCalefaccion()),
                              uno(proyectos.DamePorcentajeRefrigeracion())},
                             anchos, {"Black", "Normal", "Normal"});
  documento.EscribeFilaTabla({"Proporción relativa calefacción refrigeración",
                              uno(proyectos.DameProporcionCalefaccion()), uno(proyectos.DameProporcionRefrigeracion())},
                             anchos, {"Black", "Normal", "Normal"});
  documento.FinPagina();
  return documento.Cierra();
}
