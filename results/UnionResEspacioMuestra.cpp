// A space group in the space results window: caption, concept and component tables,
// concept chart, monthly charts and both peak-load pages.
#include <cstdint>

#include "core/ConfiguracionRegional.h"
#include "core/Texto1252.h"
#include "results/FormularioResEspacio.h"
#include "results/MaxMin.h"
#include "results/Meses.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"
#include "results/VentanaResultados.h"

namespace {

constexpr const auto& kMeses = meses::kAbreviados;

std::string Fijo(double v) { return ConfiguracionRegional::RealATextoFijo(v, 2); }

bool MesValido(int m) { return m >= 0 && m < 12; }

}  // namespace

int UnionResEspacio::izquierdaConceptos = 0;
int UnionResEspacio::izquierdaComponentes = 0;

void UnionResEspacio::MuestraFormulario() {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  f->PonRellenosAgrupacion([](UnionResEspacio* g, int ref, int cal) { g->RellenaGraficoEspacio(ref, cal); },
                           [](UnionResEspacio* g, int ref, int cal) { g->RellenaGraficoMaximos(ref, cal); });
  f->PonAgrupacionActual(this);
  Muestra();
  f->Mostrar();
}

void UnionResEspacio::Muestra() {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  const std::string nombreUtf8 = texto1252::aUtf8(nombre);
  f->PonTitulo("Resultados de la agrupación - " + nombreUtf8);
  f->PonNombreResultado(nombreUtf8);
  f->PonAgrupacionActual(this);
  RellenaConceptos();
  RellenaComponentes();
  f->QuitaSeriesMensuales();
  RellenaGraficosMensuales();

  // A group always shows both peak-load pages. A ticked "Mostrar Máximo" shows the
  // group's month of the peak under the chosen criterion; the box's handler takes the
  // window's month member, so that gets the group's month too.
  f->PonPaginasPunta(true);
  auto maximo = [&](const char* casilla, const char* grupo, const char* criterio, const char* miembro, int local,
                    int bateria) {
    if (!f->Marcado(casilla)) return;
    const int mes = f->DameIndice(criterio) == 1 ? bateria : local;
    if (!MesValido(mes)) return;
    f->PonIndice(grupo, mes);
    f->PonMesMaximo(miembro, mes);
  };
  maximo("cbMaximoCal", "rgCal", "rgCriterioCal", "mesMaximoCalTV", mesPuntaCal, mesPuntaCalB);
  maximo("cbMaximoRef", "rgRef", "rgCriterioRef", "mesMaximoRefTV", mesPuntaRef, mesPuntaRefB);
  f->PulsaMaximo("cbMaximoRef");
  f->PulsaMaximo("cbMaximoCal");
  RellenaGraficoEspacio(f->DameIndice("rgRef"), f->DameIndice("rgCal"));
  maximo("cbMaximoCalC", "rgCalC", "rgCriterioCalC", "mesMaximoCalTC", mesPuntaCalC, mesPuntaCalCB);
  maximo("cbMaximoRefC", "rgRefC", "rgCriterioRefC", "mesMaximoRefTC", mesPuntaRefC, mesPuntaRefCB);
  f->PulsaMaximo("cbMaximoRefC");
  f->PulsaMaximo("cbMaximoCalC");
  RellenaGraficoMaximos(f->DameIndice("rgRefC"), f->DameIndice("rgCalC"));
}

void UnionResEspacio::RellenaConceptos() {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  f->LimpiaRejilla("sgConceptos");
  f->VaciaConceptos();
  const char* const etiquetas[6] = {"Ganancias", "Pérdidas", "Neto", "Ganancias", "Pérdidas", "Neto"};
  for (int r = 0; r < 8; ++r) {
    // The names come from the first member.
    const std::string nombreConcepto =
        espacios.empty() ? std::string() : espacios.front()->nombresConceptos[std::size_t(r)];
    const std::string nombreUtf8 = texto1252::aUtf8(nombreConcepto);
    f->PonCelda("sgConceptos", 0, r, nombreUtf8);
    SerieResultados barras;
    barras.titulo = nombreUtf8;
    barras.color = ResEspacio::kColoresConceptos[r];
    barras.marcasVisibles = false;
    for (int k = 0; k < 6; ++k) {
      const double a = MediaConcepto(r, k);
      f->PonCelda("sgConceptos", k + 1, r, Fijo(a));
      barras.Anade(a, etiquetas[k], ResEspacio::kColoresConceptos[r]);
    }
    f->PonConcepto(r, barras);
    AjustaColumnaNombres("sgConceptos", nombreConcepto, 0);
  }
  // The totals under the table: the members' "TOTAL" line, weighted the same way.
  const int total = ResEspacio::kConceptos - 1;
  const char* const estaticos[6] = {"stCalGan", "stCalPer", "stCalNet", "stRefGan", "stRefPer", "stRefNet"};
  for (int k = 0; k < 6; ++k) f->PonTexto(estaticos[k], Fijo(MediaConcepto(total, k)));
}

void UnionResEspacio::RellenaComponentes() {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  f->LimpiaRejilla("sgComponentes");
  ResEspacio::DimensionaTablaComponentes(numComponentes);
  if (numComponentes <= 0) return;
  const std::vector<FilaComponente> filas = FilasComponentes();
  for (int fila = 0; fila < int(filas.size()) && fila < numComponentes; ++fila) {
    const FilaComponente& c = filas[std::size_t(fila)];
    f->PonCelda("sgComponentes", 0, fila, texto1252::aUtf8(c.nombre));
    for (int k = 0; k < 6; ++k) f->PonCelda("sgComponentes", k + 1, fila, Fijo(c.valores[std::size_t(k)]));
    AjustaColumnaNombres("sgComponentes", c.nombre, 1);
  }
}

double UnionResEspacio::MediaConcepto(int concepto, int k) const {
  if (!(superficie > 0.0f)) return 0.0;
  const std::size_t c = std::size_t(concepto);
  double a = 0.0;
  for (const ResEspacio* e : espacios) {
    const float v[6] = {e->conceptoCalGanancias[c], e->conceptoCalPerdidas[c], e->conceptoCalNeto[c],
                        e->conceptoRefGanancias[c], e->conceptoRefPerdidas[c], e->conceptoRefNeto[c]};
    a += double(e->superficie) * v[k];
  }
  return a / double(superficie);
}

std::vector<UnionResEspacio::FilaComponente> UnionResEspacio::FilasComponentes() const {
  std::vector<FilaComponente> filas;
  for (const ResEspacio* e : espacios)
    for (int i = 0; i < e->numComponentes; ++i) {
      const std::size_t k = std::size_t(i);
      auto valor = [&](const std::vector<float>& v) { return k < v.size() ? v[k] : 0.0f; };
      filas.push_back({k < e->nombresComponentes.size() ? e->nombresComponentes[k] : std::string(),
                       {valor(e->componenteCalGanancias), valor(e->componenteCalPerdidas), valor(e->componenteCalNeto),
                        valor(e->componenteRefGanancias), valor(e->componenteRefPerdidas), valor(e->componenteRefNeto)}});
    }
  return filas;
}

void UnionResEspacio::AjustaColumnaNombres(const std::string& rejilla, const std::string& texto, int cual) {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  int& izquierda = cual == 0 ? izquierdaConceptos : izquierdaComponentes;
  // Five pixels a character (names are single-byte text) and ten of margin.
  const int necesario = 5 * static_cast<int>(texto.size()) + 10;
  GeometriaRejillaEspacio g = f->DameGeometriaRejilla(rejilla);
  if (g.anchoColumna0 >= necesario) return;
  const int falta = necesario - g.anchoColumna0;
  const int antes = g.izquierda;
  if (izquierda - falta < 0) {
    g.izquierda = 2;
    g.anchoColumna0 += izquierda - 2;
  } else {
    g.izquierda = izquierda - falta;
    g.anchoColumna0 = necesario;
  }
  g.ancho += antes - g.izquierda;
  f->PonGeometriaRejilla(rejilla, g);
  izquierda = g.izquierda;
}

void UnionResEspacio::RellenaGraficosMensuales() {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  ResEspacio::PreparaSeriesMensuales(serieCal, serieRef);
  const double u = f->DameIndice("rgUnidades") == 1 ? double(superficie) : 1.0;
  for (std::size_t m = 0; m < 12; ++m) {
    double H = 0.0, C = 0.0;
    for (ResEspacio* e : espacios) {
      H += double(e->superficie) * e->demandaMensualCal[m];
      C += double(e->superficie) * e->demandaMensualRef[m];
    }
    const bool conArea = superficie > 0.0f;
    serieCal.Anade(conArea ? u * H / superficie : 0.0, kMeses[m], colorserie::kRojo);
    serieRef.Anade(conArea ? u * C / superficie : 0.0, kMeses[m], colorserie::kAzul);
  }
  serieCal.enLeyenda = serieRef.enLeyenda = true;
  f->PonSeriesMensuales(serieCal, serieRef);
  // The common monthly scale of every space, widened outwards on both sides so the
  // largest bar of either sign stays inside.
  MaxMin* rango = MaxMin::DameInstancia();
  auto abajo = [u](float m) { return (m < 0 ? 1.05 : 0.95) * u * m; };
  auto arriba = [u](float m) { return (m > 0 ? 1.05 : 0.95) * u * m; };
  f->PonEjeVertical("ChartRef", abajo(rango->minEspMVer), arriba(rango->maxEspMVer));
  f->PonEjeVertical("ChartCal", abajo(rango->minEspMInv), arriba(rango->maxEspMInv));
}
