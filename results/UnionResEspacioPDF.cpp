// The space group chapters of the demand and peak-load reports.
#include <cmath>

#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "reports/DocumentoPDF.h"
#include "results/FormularioResEspacio.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"
#include "results/VentanaResultados.h"

namespace {
const char* const kMeses[12] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

std::string fijo(double v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }
}  // namespace

void UnionResEspacio::EscribePDFDesglose(DocumentoPDF& d, const std::array<std::array<double, 24>, 48>& lista,
                                         const std::string& titulo) {
  ResEspacio::EscribePDFDesglose(d, lista, titulo);
}

void UnionResEspacio::EscribePDFMensual(DocumentoPDF& d) {
  // The charts and the table in kWh/m² whatever unit the user chose; the window shows the
  // group in the user's unit again afterwards.
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  const int unidades = f ? f->DameIndice("rgUnidades") : 0;
  if (f && unidades != 0) f->PonIndice("rgUnidades", 0);
  Muestra();
  Directorios* dir = Directorios::DameInstancia();
  const std::string ref = dir->DameRutaTemporal("EMRef.jpg"), cal = dir->DameRutaTemporal("EMCal.jpg");
  // A chart that could not be saved leaves its picture out, not an earlier one.
  const bool conRef = f && f->GuardaGrafico("ChartRef", ref);
  const bool conCal = f && f->GuardaGrafico("ChartCal", cal);
  std::array<double, 12> calM{}, refM{};
  for (std::size_t m = 0; m < 12; ++m) {
    calM[m] = m < serieCal.puntos.size() ? serieCal.puntos[m].valor : 0.0;
    refM[m] = m < serieRef.puntos.size() ? serieRef.puntos[m].valor : 0.0;
  }
  if (f && unidades != 0) {
    f->PonIndice("rgUnidades", unidades);
    Muestra();
  }

  d.EscribeTitulo("Resultados Mensuales", 2);
  if (conCal) d.InsertaImagen(cal, 0.6f);
  d.EscribePieFigura(" Demanda de Calefacción (KWh/m²)");
  if (conRef) d.InsertaImagen(ref, 0.6f);
  d.EscribePieFigura(" Demanda de Refrigeración (KWh/m²)");

  ListaCadenas anchos = {"0.22"}, titulo = {" "};
  for (const char* m : kMeses) {
    anchos.push_back("0.065");
    titulo.push_back(m);
  }
  d.EscribeTituloTabla(titulo, anchos);
  const auto fila = [&](const char* texto, const std::array<double, 12>& valores, double factor, int decimales) {
    ListaCadenas celdas = {texto};
    for (double x : valores) celdas.push_back(fijo(x * factor, decimales));
    d.EscribeFilaTabla(celdas, anchos);
  };
  fila("Calefacción (kWh/m²)", calM, 1.0, 1);
  fila("Refrigeración (kWh/m²)", refM, 1.0, 1);
  // One month of either above 9999 kWh puts both energy rows in MWh.
  bool enMWh = false;
  for (std::size_t m = 0; m < 12; ++m)
    enMWh = enMWh || std::fabs(calM[m] * superficie) > 9999.0 || std::fabs(refM[m] * superficie) > 9999.0;
  if (enMWh) {
    fila("Calefacción (MWh)", calM, superficie * 0.001, 2);
    fila("Refrigeración (MWh)", refM, superficie * 0.001, 2);
  } else {
    fila("Calefacción (kWh)", calM, superficie, 1);
    fila("Refrigeración (kWh)", refM, superficie, 1);
  }

  // The breakdowns as the window's grids show them.
  const ListaCadenas anchos3 = {"0.4", "0.3", "0.3"};
  const ListaCadenas anchos7 = {"0.4", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"};
  const auto desglose = [&](const char* encabezado, const char* primera, const std::vector<ListaCadenas>& filas) {
    d.FinPagina();
    d.NuevaPagina();
    d.EscribeTitulo(encabezado, 2);
    d.EscribeTituloTabla({" ", "Calefacción", "Refrigeración"}, anchos3);
    d.EscribeCabeceraTabla({primera, "Ganancias", "Pérdidas", "Neto", "Ganancias", "Pérdidas", "Neto"}, anchos7);
    for (const ListaCadenas& celdas : filas) d.EscribeFilaTabla(celdas, anchos7);
  };
  Defectos* opciones = Defectos::DameInstancia();
  if (opciones->cbDesgloseConcept) {
    std::vector<ListaCadenas> filas;
    for (int r = 0; r < 8; ++r) {
      const std::size_t c = std::size_t(r);
      ListaCadenas celdas = {espacios.empty() ? std::string() : texto1252::aUtf8(espacios.front()->nombresConceptos[c])};
      for (int k = 0; k < 6; ++k) {
        double a = 0.0;
        if (superficie > 0.0f) {
          for (ResEspacio* e : espacios) {
            const float v[6] = {e->conceptoCalGanancias[c], e->conceptoCalPerdidas[c], e->conceptoCalNeto[c],
                                e->conceptoRefGanancias[c], e->conceptoRefPerdidas[c], e->conceptoRefNeto[c]};
            a += double(e->superficie) * v[k];
          }
          a /= double(superficie);
        }
        celdas.push_back(fijo(a, 2));
      }
      filas.push_back(celdas);
    }
    desglose("Desglose por Conceptos (kWh/m²)", "Concepto", filas);
  }
  if (opciones->cbDesgloseCompo) {
    std::vector<ListaCadenas> filas;
    for (ResEspacio* e : espacios)
      for (int i = 0; i < e->numComponentes; ++i) {
        const std::size_t k = std::size_t(i);
        auto v = [&](const std::vector<float>& x) { return fijo(k < x.size() ? x[k] : 0.0f, 2); };
        filas.push_back({texto1252::aUtf8(k < e->nombresComponentes.size() ? e->nombresComponentes[k] : ""),
                         v(e->componenteCalGanancias), v(e->componenteCalPerdidas), v(e->componenteCalNeto),
                         v(e->componenteRefGanancias), v(e->componenteRefPerdidas), v(e->componenteRefNeto)});
      }
    desglose("Desglose por Componentes (kWh/m²)", "Componente", filas);
  }
}
