// The space chapters of the demand and peak-load reports.
#include <algorithm>
#include <cmath>

#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/MedidasPagina.h"
#include "core/Texto1252.h"
#include "reports/DocumentoPDF.h"
#include "results/FormularioResEspacio.h"
#include "results/Meses.h"
#include "results/ResEspacio.h"
#include "results/VentanaResultados.h"

using medidas::cm;

namespace {
constexpr const auto& kMeses = meses::kAbreviados;

std::string fijo(double v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }

// The 19 value columns of the hourly table: the series of the load list each one shows.
constexpr int kColumnasDesglose[19] = {1, 3, 4, 2, 5, 7, 10, 11, 12, 8, 26, 28, 24, 0, 16, 14, 30, 15, 31};
}  // namespace

// The monthly chapter's heading, its two charts (an empty name leaves a chart out) with
// their captions, and its table: the demands per square metre, then the energies in kWh,
// or in MWh for both rows when a month of either passes 9999 kWh.
void ResEspacio::EscribePDFTablaMensual(DocumentoPDF& d, const std::array<double, 12>& cal,
                                        const std::array<double, 12>& ref, double superficie,
                                        const std::string& graficoCal, const std::string& graficoRef) {
  d.EscribeTitulo("Resultados Mensuales", 2);
  if (!graficoCal.empty()) d.InsertaImagen(graficoCal, 0.6f);
  d.EscribePieFigura(" Demanda de Calefacción (KWh/m²)");
  if (!graficoRef.empty()) d.InsertaImagen(graficoRef, 0.6f);
  d.EscribePieFigura(" Demanda de Refrigeración (KWh/m²)");
  EscribePDFFilasMensuales(d, cal, ref, superficie);
}

void ResEspacio::EscribePDFFilasMensuales(DocumentoPDF& d, const std::array<double, 12>& cal,
                                          const std::array<double, 12>& ref, double superficie) {
  ListaCadenas anchos = {"0.22"}, titulo = {" "};
  for (const char* m : kMeses) {
    anchos.push_back("0.065");
    titulo.push_back(m);
  }
  d.EscribeTituloTabla(titulo, anchos);
  // decimales < 0: one decimal below 100 and none from 100 on, so that a month's kWh fits its
  // cell whole ("-810.3" would lose its last figure and show "-810.").
  const auto fila = [&](const char* texto, const std::array<double, 12>& valores, double factor, int decimales) {
    ListaCadenas celdas = {texto};
    for (double x : valores) {
      const double v = x * factor;
      celdas.push_back(fijo(v, decimales >= 0 ? decimales : std::fabs(v) >= 99.95 ? 0 : 1));
    }
    d.EscribeFilaTabla(celdas, anchos);
  };
  fila("Calefacción (kWh/m²)", cal, 1.0, 1);
  fila("Refrigeración (kWh/m²)", ref, 1.0, 1);
  // One month of either above 9999 kWh puts both energy rows in MWh.
  bool enMWh = false;
  for (size_t m = 0; m < 12; ++m)
    enMWh = enMWh || std::fabs(cal[m] * superficie) > 9999.0 || std::fabs(ref[m] * superficie) > 9999.0;
  if (enMWh) {
    fila("Calefacción (MWh)", cal, superficie * 0.001, 2);
    fila("Refrigeración (MWh)", ref, superficie * 0.001, 2);
  } else {
    fila("Calefacción (kWh)", cal, superficie, -1);
    fila("Refrigeración (kWh)", ref, superficie, -1);
  }
}

void ResEspacio::EscribePDFDesglose(DocumentoPDF& d, const ListaSeries& lista, const std::string& titulo) {
  d.FinPagina();
  d.PonApaisado(true);
  d.NuevaPagina();
  d.EscribeParrafo(titulo, "", 3, 12);
  d.altoLinea = 0.52f * cm;
  d.EscribeTituloTabla({"kW", "Cargas sensibles en el Local", "Cargas latentes en el Local", "Total Local", "Ventilación",
                        "Total"},
                       {"0.05", "0.5", "0.15", "0.1", "0.1", "0.1"});
  d.EscribeCabeceraTablaDoble({"  ", "Conducción Cerramientos", "Radiac.", "Fuentes internas", "Infiltrac.",
                               "Fuentes internas", "Infiltrac.", "Sensible", "Latente", "Sensible", "Latente",
                               "Sensible", "Latente"},
                              {"0.05", "0.25", "0.05", "0.15", "0.05", "0.1", "0.05", "0.05", "0.05", "0.05", "0.05",
                               "0.05", "0.05"},
                              {"No", "Si", "Si", "Si", "No", "Si", "No", "No", "No", "No", "No", "No", "No"});
  const ListaCadenas anchos(20, "0.05");
  d.EscribeCabeceraTablaDoble({"Hora", "Ext.", "Cub.", "Suelos", "Int.", "Vent.", "Vent.", "Ocupac.", "Ilumina.",
                               "Equipos", " ", "Ocupac.", "Equipos", " ", " ", " ", " ", " ", " ", " "},
                              anchos,
                              {"Si", "Si", "Si", "Si", "Si", "Si", "Si", "Si", "Si", "Si", "No", "Si", "Si", "No", "No",
                               "No", "No", "No", "No", "No"});
  for (size_t h = 0; h < 24; ++h) {
    ListaCadenas fila = {std::to_string(h)};
    for (int serie : kColumnasDesglose) {
      // kW as the chart keeps it (a four-byte real); a load of 100 kW or more loses a decimal.
      const float v = static_cast<float>(0.001 * lista[size_t(serie)][h]);
      fila.push_back(ConfiguracionRegional::RealATextoFijo(v, double(v) >= 99.99 ? 1 : 2));
    }
    d.EscribeFilaTabla(fila, anchos);
  }
  d.altoLinea = 0.6f * cm;
  d.PonApaisado(false);
}

ResEspacio::GraficosMensuales ResEspacio::GuardaGraficosMensuales(ObjetoBase& resultados,
                                                                 const std::function<void()>& enKwh) {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  const int unidades = f ? f->DameIndice("rgUnidades") : 0;
  if (f && unidades != 0) f->PonIndice("rgUnidades", 0);
  resultados.Muestra();
  Directorios* dir = Directorios::DameInstancia();
  GraficosMensuales g{dir->DameRutaTemporal("EMCal.jpg"), dir->DameRutaTemporal("EMRef.jpg")};
  // A chart that could not be saved leaves its picture out, not an earlier one.
  if (!(f && f->GuardaGrafico("ChartRef", g.ref))) g.ref.clear();
  if (!(f && f->GuardaGrafico("ChartCal", g.cal))) g.cal.clear();
  if (enKwh) enKwh();
  if (f && unidades != 0) {
    f->PonIndice("rgUnidades", unidades);
    resultados.Muestra();
  }
  return g;
}

void ResEspacio::EscribePDFPaginaDesglose(DocumentoPDF& d, const char* encabezado, const char* primera,
                                          const std::vector<ListaCadenas>& filas) {
  const ListaCadenas anchos3 = {"0.4", "0.3", "0.3"};
  const ListaCadenas anchos7 = {"0.4", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"};
  d.FinPagina();
  d.NuevaPagina();
  d.EscribeTitulo(encabezado, 2);
  d.EscribeTituloTabla({" ", "Calefacción", "Refrigeración"}, anchos3);
  d.EscribeCabeceraTabla({primera, "Ganancias", "Pérdidas", "Neto", "Ganancias", "Pérdidas", "Neto"}, anchos7);
  for (const ListaCadenas& celdas : filas) d.EscribeFilaTabla(celdas, anchos7);
}

void ResEspacio::EscribePDFMensual(DocumentoPDF& d) {
  // The charts in kWh/m² whatever unit the user chose.
  const GraficosMensuales g = GuardaGraficosMensuales(*this);
  std::array<double, 12> mesCal{}, mesRef{};
  for (size_t m = 0; m < 12; ++m) {
    mesCal[m] = double(demandaMensualCal[m]);
    mesRef[m] = double(demandaMensualRef[m]);
  }
  EscribePDFTablaMensual(d, mesCal, mesRef, superficie, g.cal, g.ref);

  // The breakdowns as the window's grids show them: the name and six values in "0.00".
  const auto desglose = [&](const char* encabezado, const char* primera, size_t n, const auto& celdas) {
    std::vector<ListaCadenas> filas;
    for (size_t i = 0; i < n; ++i) filas.push_back(celdas(i));
    EscribePDFPaginaDesglose(d, encabezado, primera, filas);
  };
  Defectos* opciones = Defectos::DameInstancia();
  if (opciones->cbDesgloseConcept)
    desglose("Desglose por Conceptos (kWh/m²)", "Concepto", size_t(kConceptos - 1), [&](size_t i) {
      return ListaCadenas{texto1252::aUtf8(nombresConceptos[i]), fijo(conceptoCalGanancias[i], 2),
                          fijo(conceptoCalPerdidas[i], 2),         fijo(conceptoCalNeto[i], 2),
                          fijo(conceptoRefGanancias[i], 2),        fijo(conceptoRefPerdidas[i], 2),
                          fijo(conceptoRefNeto[i], 2)};
    });
  if (opciones->cbDesgloseCompo) {
    const size_t n = std::min({size_t(std::max(numComponentes, 0)), nombresComponentes.size(),
                               componenteCalGanancias.size(), componenteCalPerdidas.size(),
                               componenteCalNeto.size(), componenteRefGanancias.size(),
                               componenteRefPerdidas.size(), componenteRefNeto.size()});
    desglose("Desglose por Componentes (kWh/m²)", "Componente", n, [&](size_t i) {
      return ListaCadenas{texto1252::aUtf8(nombresComponentes[i]), fijo(componenteCalGanancias[i], 2),
                          fijo(componenteCalPerdidas[i], 2),         fijo(componenteCalNeto[i], 2),
                          fijo(componenteRefGanancias[i], 2),        fijo(componenteRefPerdidas[i], 2),
                          fijo(componenteRefNeto[i], 2)};
    });
  }
}
