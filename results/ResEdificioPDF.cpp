// The building chapter of the demand reports.
#include <cmath>

#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "reports/DocumentoPDF.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/VentanaResEdificio.h"

namespace {
std::string fijo(double v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }

// A paragraph holding a single space serves as the vertical gap between blocks.
void blanco(DocumentoPDF& d, double sangria = 3) { d.EscribeParrafo(" ", "", sangria, 12); }
}  // namespace

void ResEdificio::ImprimeDescripcionPDF(DocumentoPDF& documento) { EscribePDF(documento); }

void ResEdificio::EscribePDF(DocumentoPDF& d) {
  // The window is filled first and its charts are saved next, because the chapter later inserts
  // the chart images from the temporary folder by file name.
  Muestra();
  VentanaResEdificio::DameInstancia()->GuardaGraficos();
  Directorios* dir = Directorios::DameInstancia();
  const double area = SuperficieTotal();

  // The chapter's first section follows its heading: no page holds a heading alone.
  d.EscribeTitulo("Resultados Para el Edificio", 0);
  d.EscribeTitulo("Demanda Anual", 1);
  blanco(d);
  const ListaCadenas anchos3 = {"0.4", "0.3", "0.3"};
  d.EscribeTituloTabla({" ", "Demanda (kWh/m²)", "Demanda (kWh)"}, anchos3);
  // Annual energy is the demand per square metre times the total area: 25.5 kWh/m² over 120 m²
  // prints 3060.0 kWh.
  d.EscribeFilaTabla({"Calefacción", fijo(calAnual, 1), fijo(double(calAnual) * area, 1)}, anchos3);
  d.EscribeFilaTabla({"Refrigeración", fijo(refAnual, 1), fijo(double(refAnual) * area, 1)}, anchos3);
  blanco(d);
  d.EscribeTitulo("Demanda Mensual", 1);
  blanco(d);
  d.InsertaImagen(dir->DameRutaTemporal("CalEdi.jpg"), 0.8);
  d.EscribePieFigura(" Demanda de Calefacción (kWh/m²)");
  d.InsertaImagen(dir->DameRutaTemporal("RefrigEdi.jpg"), 0.8);
  d.EscribePieFigura("Demanda de Refrigeración (kWh/m²)");

  // The five rows stay together on a page: none runs under the footer.
  if (d.lineaActual - 5 * d.altoLinea < d.limiteInferior - 50) {
    // lineaActual decreases down the page. With a line height of 20 and a lower limit of 100, the
    // break comes once it is below 150.
    d.FinPagina();
    d.NuevaPagina();
  }
  // Always gives twelve values: months the series lacks stay 0 and points beyond the twelfth are
  // ignored.
  const auto valores = [](const SerieResultados& s) {
    std::array<double, 12> v{};
    for (int m = 0; m < 12 && m < s.NumeroPuntos(); ++m) v[std::size_t(m)] = s.Valor(m);
    return v;
  };
  // The rows are taken from the chart series, not from calMensual and refMensual, so they print
  // what the series hold at this moment.
  ResEspacio::EscribePDFFilasMensuales(d, valores(serieCalEdificio), valores(serieRefEdificio), area);

  // With the option at 0 the chapter ends here, leaving the current page open.
  if (Defectos::DameInstancia()->cbResPorEspD == 0) return;
  d.FinPagina();
  d.NuevaPagina();
  d.EscribeTitulo("Demanda Anual por Espacios", 1);
  const ListaCadenas anchos4 = {"0.4", "0.2", "0.2", "0.2"};
  const ListaCadenas cabecera = {"Espacio", "Superficie (m²)", "Demanda (kWh/m²)", "Demanda (kWh)"};
  // Writes one table for heating or cooling; demanda must run parallel to nombresZonas and
  // superficiesZonas.
  auto tabla = [&](const char* parrafo, const std::vector<float>& demanda) {
    d.EscribeParrafo(parrafo, "", 3, 12);
    d.EscribeCabeceraTabla(cabecera, anchos4);
    // Stopping at nZonas leaves out the "TOTAL" entry stored after the zones, and the check on the
    // names covers a table that was not read whole.
    for (int i = 0; i < nZonas && size_t(i) < nombresZonas.size(); ++i) {
      const size_t k = size_t(i);
      // Names are kept in Windows-1252 and converted only for output. The energy uses the space's
      // own area: 12.34 kWh/m² over 20.5 m² gives 252.97 kWh.
      d.EscribeFilaTabla({texto1252::aUtf8(nombresZonas[k]), fijo(superficiesZonas[k], 1), fijo(demanda[k], 2),
                          fijo(double(demanda[k]) * superficiesZonas[k], 2)},
                         anchos4);
      // After a page break the column headings are repeated before the next row.
      if (d.CompruebaSaltoPagina()) d.EscribeCabeceraTabla(cabecera, anchos4);
    }
  };
  tabla("Demanda Anual de Calefacción (kWh/m²)", calZonas);
  blanco(d, 5);
  tabla("Demanda Anual de Refrigeración (kWh/m²)", refZonas);
}
