// The building chapter of the demand reports.
#include <cmath>

#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "reports/DocumentoPDF.h"
#include "results/Meses.h"
#include "results/ResEdificio.h"
#include "results/VentanaResEdificio.h"

namespace {
std::string fijo(double v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }
constexpr const auto& kMeses = meses::kAbreviados;

void blanco(DocumentoPDF& d, double sangria = 3) { d.EscribeParrafo(" ", "", sangria, 12); }
}  // namespace

void ResEdificio::ImprimeDescripcionPDF(DocumentoPDF& documento) { EscribePDF(documento); }

void ResEdificio::EscribePDF(DocumentoPDF& d) {
  Muestra();
  VentanaResEdificio::DameInstancia()->GuardaGraficos();
  Directorios* dir = Directorios::DameInstancia();
  const double area = SuperficieTotal();

  d.EscribeTitulo("Resultados Para el Edificio", 0);
  d.FinPagina();
  d.NuevaPagina();
  d.EscribeTitulo("Demanda Anual", 1);
  blanco(d);
  const ListaCadenas anchos3 = {"0.4", "0.3", "0.3"};
  d.EscribeTituloTabla({" ", "Demanda (kWh/m²)", "Demanda (kWh)"}, anchos3);
  d.EscribeFilaTabla({"Calefacción", fijo(calAnual, 1), fijo(double(calAnual) * area, 1)}, anchos3);
  d.EscribeFilaTabla({"Refrigeración", fijo(refAnual, 1), fijo(double(refAnual) * area, 1)}, anchos3);
  blanco(d);
  d.EscribeTitulo("Demanda Mensual", 1);
  blanco(d);
  d.InsertaImagen(dir->DameRutaTemporal("CalEdi.jpg"), 0.8);
  d.EscribePieFigura(" Demanda de Calefacción (kWh/m²)");
  d.InsertaImagen(dir->DameRutaTemporal("RefrigEdi.jpg"), 0.8);
  d.EscribePieFigura("Demanda de Refrigeración (kWh/m²)");

  ListaCadenas anchos13 = {"0.22"};
  ListaCadenas titulo = {" "};
  for (const char* m : kMeses) {
    anchos13.push_back("0.065");
    titulo.push_back(m);
  }
  // The five rows stay together on a page: none runs under the footer.
  if (d.lineaActual - 5 * d.altoLinea < d.limiteInferior - 50) {
    d.FinPagina();
    d.NuevaPagina();
  }
  d.EscribeTituloTabla(titulo, anchos13);
  auto fila = [&](const char* texto, const SerieResultados& s, double factor, int decimales) {
    ListaCadenas f = {texto};
    for (int m = 0; m < 12; ++m) f.push_back(fijo(m < s.NumeroPuntos() ? s.Valor(m) * factor : 0.0, decimales));
    d.EscribeFilaTabla(f, anchos13);
  };
  fila("Calefacción (kWh/m²)", serieCalEdificio, 1.0, 1);
  fila("Refrigeración (kWh/m²)", serieRefEdificio, 1.0, 1);
  if (EnergiaEnMWh()) {
    fila("Calefacción (MWh)", serieCalEdificio, area * 0.001, 2);
    fila("Refrigeración (MWh)", serieRefEdificio, area * 0.001, 2);
  } else {
    fila("Calefacción (kWh)", serieCalEdificio, area, 1);
    fila("Refrigeración (kWh)", serieRefEdificio, area, 1);
  }

  if (Defectos::DameInstancia()->cbResPorEspD == 0) return;
  d.FinPagina();
  d.NuevaPagina();
  d.EscribeTitulo("Demanda Anual por Espacios", 1);
  const ListaCadenas anchos4 = {"0.4", "0.2", "0.2", "0.2"};
  const ListaCadenas cabecera = {"Espacio", "Superficie (m²)", "Demanda (kWh/m²)", "Demanda (kWh)"};
  auto tabla = [&](const char* parrafo, const std::vector<float>& demanda) {
    d.EscribeParrafo(parrafo, "", 3, 12);
    d.EscribeCabeceraTabla(cabecera, anchos4);
    for (int i = 0; i < nZonas && size_t(i) < nombresZonas.size(); ++i) {
      const size_t k = size_t(i);
      d.EscribeFilaTabla({texto1252::aUtf8(nombresZonas[k]), fijo(superficiesZonas[k], 1), fijo(demanda[k], 2),
                          fijo(double(demanda[k]) * superficiesZonas[k], 2)},
                         anchos4);
      if (d.CompruebaSaltoPagina()) d.EscribeCabeceraTabla(cabecera, anchos4);
    }
  };
  tabla("Demanda Anual de Calefacción (kWh/m²)", calZonas);
  blanco(d, 5);
  tabla("Demanda Anual de Refrigeración (kWh/m²)", refZonas);
}
