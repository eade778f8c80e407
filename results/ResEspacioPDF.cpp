// The space chapters of the demand and peak-load reports.
#include "core/ConfiguracionRegional.h"
#include "reports/DocumentoPDF.h"
#include "reports/MedidasPagina.h"
#include "results/ResEspacio.h"

using medidas::cm;

namespace {
// The 19 value columns of the hourly table: the series of the load list each one shows.
constexpr int kColumnasDesglose[19] = {1, 3, 4, 2, 5, 7, 10, 11, 12, 8, 26, 28, 24, 0, 16, 14, 30, 15, 31};
}  // namespace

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
