// A space's show operation and the fills of the demand pages of the space results window.
#include <cmath>
#include <cstdint>

#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Texto1252.h"
#include "results/FormularioResEspacio.h"
#include "results/MaxMin.h"
#include "results/Meses.h"
#include "results/ResEspacio.h"
#include "results/VentanaResultados.h"

namespace {

constexpr const auto& kMeses = meses::kAbreviados;

std::string Fijo(double v) { return ConfiguracionRegional::RealATextoFijo(v, 2); }

// Months count from 0, so 0 to 11 pass and a negative index is refused.
bool MesValido(int m) { return m >= 0 && m < 12; }

}  // namespace

// Shows this space on every page of the window. The order matters: the space becomes the current
// result first, the demand pages follow, and the peak pages come last because their month
// selectors must be settled before the curves are read.
void ResEspacio::Muestra() {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  avisadoTV_ = avisadoTC_ = false;
  f->PonResultadoActual(this);
  const std::string nombreUtf8 = texto1252::aUtf8(nombre);
  f->PonTitulo("Resultados del espacio - " + nombreUtf8);
  f->PonNombreResultado(nombreUtf8);
  RellenaConceptos();
  RellenaComponentes();
  // The chart drops its old monthly series before RellenaMensuales rebuilds them and adds them
  // again.
  f->QuitaSeriesMensuales();
  RellenaMensuales();

  // The peak months and days are read only when the peak loads were calculated.
  if (!Defectos::DameInstancia()->calPunta) {
    f->PonPaginasPunta(false);
    return;
  }
  f->PonPaginasPunta(true);
  // A checked "Mostrar Máximo" shows the month of this space's annual peak under the
  // chosen criterion. The box's handler selects the window's month member, so the member
  // gets this space's month first (it still held the space shown or searched before).
  auto maximo = [&](const char* casilla, const char* grupo, const char* criterio, const char* miembro, int k) {
    if (!f->Marcado(casilla)) return;
    const int mes = f->DameIndice(criterio) == 0 ? indiceMesPuntaLocal[size_t(k)] : indiceMesPuntaBateria[size_t(k)];
    if (!MesValido(mes)) return;
    f->PonIndice(grupo, mes);
    f->PonMesMaximo(miembro, mes);
  };
  maximo("cbMaximoCal", "rgCal", "rgCriterioCal", "mesMaximoCalTV", 1);
  maximo("cbMaximoRef", "rgRef", "rgCriterioRef", "mesMaximoRefTV", 0);
  f->PulsaMaximo("cbMaximoRef");
  f->PulsaMaximo("cbMaximoCal");
  // The selectors are read only now, after the boxes' handlers have run, so the curves belong to
  // the months on display.
  RellenaCargasPuntaTV(f->DameIndice("rgRef"), f->DameIndice("rgCal"));
  maximo("cbMaximoCalC", "rgCalC", "rgCriterioCalC", "mesMaximoCalTC", 3);
  maximo("cbMaximoRefC", "rgRefC", "rgCriterioRefC", "mesMaximoRefTC", 2);
  f->PulsaMaximo("cbMaximoRefC");
  f->PulsaMaximo("cbMaximoCalC");
  RellenaCargasPuntaTC(f->DameIndice("rgRefC"), f->DameIndice("rgCalC"));
  f->PonResultadoActual(this);
}

// Each of the eight concepts gives a grid row and a bar series with the same six values, heating
// first and then cooling. Element 8 of the arrays is the total and goes to the texts below, not to
// the grid.
void ResEspacio::RellenaConceptos() {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  f->LimpiaRejilla("sgConceptos");
  f->VaciaConceptos();
  for (int i = 0; i < 8; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const std::string nombreConcepto = texto1252::aUtf8(nombresConceptos[k]);
    f->PonCelda("sgConceptos", 0, i, nombreConcepto);
    const float valores[6] = {conceptoCalGanancias[k], conceptoCalPerdidas[k], conceptoCalNeto[k],
                              conceptoRefGanancias[k], conceptoRefPerdidas[k], conceptoRefNeto[k]};
    const char* const etiquetas[6] = {"Ganancias", "Pérdidas", "Neto", "Ganancias", "Pérdidas", "Neto"};
    SerieResultados barras;
    barras.titulo = nombreConcepto;
    barras.color = kColoresConceptos[k];
    barras.marcasVisibles = false;
    for (int c = 0; c < 6; ++c) {
      f->PonCelda("sgConceptos", c + 1, i, Fijo(valores[c]));
      barras.Anade(valores[c], etiquetas[c], kColoresConceptos[k]);
    }
    f->PonConcepto(i, barras);
    // The stored single-byte name is passed, not its UTF-8 form, in which an accented letter would
    // count as two characters and widen the column too much.
    AjustaColumnaNombres("sgConceptos", nombresConceptos[k], 0);
  }
  f->PonTexto("stCalGan", Fijo(conceptoCalGanancias[8]));
  f->PonTexto("stCalPer", Fijo(conceptoCalPerdidas[8]));
  f->PonTexto("stCalNet", Fijo(conceptoCalNeto[8]));
  f->PonTexto("stRefGan", Fijo(conceptoRefGanancias[8]));
  f->PonTexto("stRefPer", Fijo(conceptoRefPerdidas[8]));
  f->PonTexto("stRefNet", Fijo(conceptoRefNeto[8]));
}

void ResEspacio::RellenaComponentes() {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  f->LimpiaRejilla("sgComponentes");
  // Done before the early return, so a space with no components shrinks the grid to no rows.
  DimensionaTablaComponentes(numComponentes);
  if (numComponentes <= 0) return;
  for (int i = 0; i < numComponentes; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    f->PonCelda("sgComponentes", 0, i, texto1252::aUtf8(nombresComponentes[k]));
    const float valores[6] = {componenteCalGanancias[k], componenteCalPerdidas[k], componenteCalNeto[k],
                              componenteRefGanancias[k], componenteRefPerdidas[k], componenteRefNeto[k]};
    for (int c = 0; c < 6; ++c) f->PonCelda("sgComponentes", c + 1, i, Fijo(valores[c]));
    AjustaColumnaNombres("sgComponentes", nombresComponentes[k], 1);
  }
}

void ResEspacio::DimensionaTablaComponentes(int n) {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  if (n < 0) n = 0;
  GeometriaRejillaEspacio g = f->DameGeometriaRejilla("sgComponentes");
  g.filas = n;
  // 25 pixels a row up to nine rows: 4 rows take 100, and from 9 on the height stays at 225.
  g.alto = n < 9 ? 25 * n : 225;
  f->PonGeometriaRejilla("sgComponentes", g);
}

// Widens the name column to fit one name, never to narrow it, and grows the grid to the left so
// that its right edge stays put. With the grid at 100, a column of 80 and a name of 25 characters,
// 135 are needed: the left edge moves to 45 and the total width grows by 55.
void ResEspacio::AjustaColumnaNombres(const std::string& rejilla, const std::string& nombreFila, int cual) {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  // A reference, so the new left edge is stored at the end and the next name starts from it.
  int& izquierda = cual == 0 ? izquierdaConceptos : izquierdaComponentes;
  // Five pixels a character (names are single-byte text) and ten of margin.
  const int necesario = 5 * static_cast<int>(nombreFila.size()) + 10;
  GeometriaRejillaEspacio g = f->DameGeometriaRejilla(rejilla);
  if (g.anchoColumna0 >= necesario) return;
  const int delta = necesario - g.anchoColumna0;
  int nuevaIzquierda;
  // Not enough room on the left: the grid stops at 2 and the column takes what there is. From a
  // left edge of 30, a column of 80 grows to 108 even if 135 were needed.
  if (izquierda - delta < 0) {
    nuevaIzquierda = 2;
    g.anchoColumna0 += izquierda - 2;
  } else {
    nuevaIzquierda = izquierda - delta;
    g.anchoColumna0 = necesario;
  }
  g.ancho += izquierda - nuevaIzquierda;
  g.izquierda = nuevaIzquierda;
  f->PonGeometriaRejilla(rejilla, g);
  izquierda = nuevaIzquierda;
}

void ResEspacio::PreparaSeriesMensuales(SerieResultados& cal, SerieResultados& ref) {
  cal.Limpia();
  ref.Limpia();
  for (SerieResultados* s : {&cal, &ref}) {
    s->marcasVisibles = false;
    s->enLeyenda = false;
  }
  cal.titulo = "Calefacción";
  ref.titulo = "Refrigeración";
  cal.color = colorserie::kRojo;
  ref.color = colorserie::kAzul;
}

void ResEspacio::RellenaMensuales() {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  PreparaSeriesMensuales(serieMensualCal, serieMensualRef);
  // The stored demands are per square metre; unit 1 multiplies them by the floor area, so 50 in a
  // space of 80 m² is shown as 4000.
  const double factor = f->DameIndice("rgUnidades") == 1 ? static_cast<double>(superficie) : 1.0;
  for (std::size_t m = 0; m < 12; ++m) {
    serieMensualCal.Anade(factor * demandaMensualCal[m], kMeses[m], colorserie::kRojo);
    serieMensualRef.Anade(factor * demandaMensualRef[m], kMeses[m], colorserie::kAzul);
  }
  serieMensualCal.enLeyenda = serieMensualRef.enLeyenda = true;
  f->PonSeriesMensuales(serieMensualCal, serieMensualRef);
  // One magnitude for every space: the largest monthly demand of any of them.
  MaxMin* rango = MaxMin::DameInstancia();
  // Takes the larger of the highest cooling and the deepest heating month, heating being negative:
  // 30 and -42 give 42, and with the 5 % margin an axis of 44.1 per square metre. Both charts get
  // the same length, one upwards and one downwards, so their bars can be compared by eye. The
  // factor keeps the axis in the unit of the bars.
  double v = rango->maxEspMVer;
  if (std::fabs(rango->minEspMInv) > v) v = std::fabs(rango->minEspMInv);
  const double escala = factor * 1.05 * v;
  f->PonEjeVertical("ChartRef", 0.0, escala);
  f->PonEjeVertical("ChartCal", -escala, 0.0);
}
