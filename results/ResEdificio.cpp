/*
 * Reads the building section of the results text into yearly, monthly and per-space figures, and
 * then writes them to the building results window. The space tables hold one row more than nZonas:
 * the last one is the building's total, which the area, unit and display methods take from index
 * nZonas. Reading must come before Muestra, and Muestra fills the two monthly series before the
 * common scale is taken from them. The grid's left edge is static, shared by all instances.
 */
#include "results/ResEdificio.h"

#include <cmath>
#include <istream>

#include "core/ConfiguracionRegional.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "results/LectorTexto.h"
#include "results/MaxMin.h"
#include "results/Meses.h"
#include "results/UnionResEspacio.h"
#include "results/VentanaResEdificio.h"

namespace {
constexpr const auto& kMeses = meses::kAbreviados;
// More spaces than any building holds: a count above it is a damaged file.
constexpr long kMaximoZonas = 100000;

std::string dos(double v) { return ConfiguracionRegional::RealATextoFijo(v, 2); }

// Stops at the first missing number or comma and leaves the remaining months as they were. The
// closing skip takes the line end, so that the next LeeLinea gets the following heading.
void leeDoce(LectorTexto& l, std::array<float, 12>& v) {
  for (size_t m = 0; m < 12; ++m) {
    if (!l.LeeReal(v[m])) break;
    if (m < 11 && !l.Literal(',')) break;
  }
  l.SaltaBlancos();
}
}  // namespace

int ResEdificio::izquierdaRejilla = 0;

ResEdificio::ResEdificio(std::string nombre)
    : Contenedor(std::move(nombre)), agrupacionTotal(std::make_unique<UnionResEspacio>()) {
  tipo = 0;
  vista = ventanasresultados::forResEdificio();
  izquierdaRejilla = VentanaResEdificio::DameInstancia()->DameRejilla().izquierda;
}

ResEdificio::~ResEdificio() {
  // The ranges belong to this calculation.
  MaxMin::Libera();
}

// The reader takes the whole stream, so nothing is left in it for a later read; to go on after the
// building section, use the overload with a LectorTexto.
void ResEdificio::LeeEdificio(std::istream& entrada) {
  LectorTexto lector(entrada);
  LeeEdificio(lector);
}

void ResEdificio::LeeEdificio(LectorTexto& l) {
  mensajeError.clear();
  std::string linea;
  l.LeeLinea(linea);  // "RESULTADOS A NIVEL EDIFICIO"
  l.LeeLinea(linea);  // "Calefacción, Refrigeración anual"
  if (l.LeeReal(calAnual) && l.Literal(',')) l.LeeReal(refAnual);
  l.SaltaBlancos();
  l.LeeLinea(linea);  // "Calefacción mensual"
  leeDoce(l, calMensual);
  l.LeeLinea(linea);  // "Refrigeración mensual"
  leeDoce(l, refMensual);
  l.LeeLinea(linea);  // "Numero de zonas"
  int z = 0;
  // Noted before the count is read, because reading it and skipping blanks may move the cursor to
  // a later line.
  const int lineaCuenta = l.NumeroLinea();
  // Without a readable count, the nZonas held so far is used.
  if (!l.LeeEntero(z)) z = nZonas;
  l.SaltaBlancos();
  l.LeeLinea(linea);  // "Nombre, m2, multiplicador, Calefacción, Refrigeración"
  if (z < 0 || z > kMaximoZonas) {
    mensajeError = "Línea " + std::to_string(lineaCuenta) + ": se esperaba el número de espacios y hay " +
                   std::to_string(z);
    z = 0;
  }
  nZonas = static_cast<int>(z);
  if (nZonas == 0) return;
  // With 3 spaces there are 4 rows: 0 to 2 for the spaces and 3 for the total.
  const size_t n = static_cast<size_t>(nZonas) + 1;
  nombresZonas.assign(n, std::string());
  superficiesZonas.assign(n, 0.0f);
  multiplicadoresZonas.assign(n, 0);
  calZonas.assign(n, 0.0f);
  refZonas.assign(n, 0.0f);
  ListaCadenas campos;
  for (size_t i = 0; i < n; ++i) {
    if (!l.LeeLinea(linea)) {
      mensajeError = "Línea " + std::to_string(l.NumeroLinea()) + ": se esperaban " + std::to_string(n) +
                     " líneas de la tabla de espacios y hay " + std::to_string(i);
      // nZonas keeps the announced count; the rows not reached stay empty and zero.
      return;
    }
    int ultimo = 0;
    ObjetoBase::SeparaPorComas(linea, ultimo, campos);
    // Guarantees indexes 0 to 4 for a line with fewer fields.
    campos.resize(std::max<size_t>(campos.size(), 5));
    nombresZonas[i] = campos[0];
    superficiesZonas[i] = static_cast<float>(numeroc::atofC(campos[1]));
    if (i < n - 1) {
      multiplicadoresZonas[i] = numeroc::atoiC(campos[2]);
      calZonas[i] = static_cast<float>(numeroc::atofC(campos[3]));
      refZonas[i] = static_cast<float>(numeroc::atofC(campos[4]));
    } else {
      // The total row has no multiplier, so its heating and cooling stand one field earlier than
      // in a space's row.
      calZonas[i] = static_cast<float>(numeroc::atofC(campos[2]));
      refZonas[i] = static_cast<float>(numeroc::atofC(campos[3]));
    }
  }
}

float ResEdificio::SuperficieTotal() const {
  return nZonas > 0 && superficiesZonas.size() > static_cast<size_t>(nZonas) ? superficiesZonas[size_t(nZonas)]
                                                                              : 0.0f;
}

// Heating is plotted downwards, so its size is that of its minimum: a cooling peak of 12 and a
// heating minimum of -20 give 20. The series must already be filled.
double ResEdificio::EscalaComun() const {
  double m = serieRefEdificio.Maximo();
  const double cal = std::fabs(serieCalEdificio.Minimo());
  if (cal > m) m = cal;
  return m;
}

// True as soon as one month's value times the total area passes 9999 in size: -25 over 500 m2 is
// 12500. Without a space table the area is 0 and the answer is false.
bool ResEdificio::EnergiaEnMWh() const {
  const double area = SuperficieTotal();
  for (size_t m = 0; m < 12; ++m)
    if (std::fabs(double(calMensual[m]) * area) > 9999.0 || std::fabs(double(refMensual[m]) * area) > 9999.0)
      return true;
  return false;
}

// Rows are 25 pixels high and at most 8 are visible: 3 spaces give a height of 75, while 12 need
// 300, get 200 and a scroll bar. The totals and units follow below with 2-pixel gaps.
void ResEdificio::DimensionaTabla(GeometriaRejilla& g) const {
  const int n = nZonas;
  g.filas = n;
  g.alto = n >= 8 ? 200 : 25 * n;
  g.arribaTotales = g.arriba + g.alto + 2;
  g.arribaUnidades = g.arribaTotales + g.altoTotales + 2;
  if (n * 25 <= g.alto) {
    // barraVertical records whether the 18 pixels of the scroll bar are already in the width, so
    // repeated calls neither add nor remove them twice.
    if (!g.barraVertical) {
      g.ancho = g.SumaColumnas() + 10;
    } else {
      g.barraVertical = false;
      g.ancho -= 18;
    }
  } else {
    if (!g.barraVertical) {
      g.barraVertical = true;
      g.ancho += 18;
    }
    if (g.anchoPagina < g.ancho) g.ancho = g.anchoPagina - 2;
  }
}

void ResEdificio::AjustaColumnaNombres(GeometriaRejilla& g, const std::string& nombre) {
  const int necesario = VentanaResEdificio::DameInstancia()->AnchoNombre(texto1252::aUtf8(nombre));
  if (g.anchosColumnas[0] >= necesario) return;
  // The 10 extra pixels are a margin: a column of 100 that needs 130 grows by 40. With the left
  // edge at 60 the grid moves to 20; at 30 it would pass the page's edge, so it is set at 2.
  const int d = necesario + 10 - g.anchosColumnas[0];
  // The grid grows to the left while there is room, then to the right: a name cut
  // short could read the same as its neighbour's.
  g.izquierda = izquierdaRejilla - d < 0 ? 2 : g.izquierda - d;
  g.anchosColumnas[0] += d;
  g.ancho += d;
  // Keeps the shared edge in step, so the next long name measures the room that is really left.
  izquierdaRejilla = g.izquierda;
}

void ResEdificio::Muestra() {
  VentanaResEdificio* v = VentanaResEdificio::DameInstancia();
  v->PonAgrupacionEdificio(agrupacionTotal.get());
  v->PonTexto("edCalObj", dos(calAnual));
  v->PonTexto("edCalRef", dos(refAnual));

  for (SerieResultados* s : {&serieCalEdificio, &serieRefEdificio}) {
    // Emptied first, since showing the building again would otherwise append twelve more bars.
    s->Limpia();
    s->marcasVisibles = false;
    s->enLeyenda = true;
  }
  serieCalEdificio.titulo = "Calefacción";
  serieCalEdificio.color = colorserie::kRojo;
  serieRefEdificio.titulo = "Refrigeración";
  serieRefEdificio.color = colorserie::kAzul;
  for (size_t m = 0; m < 12; ++m) {
    serieCalEdificio.Anade(calMensual[m], kMeses[m], serieCalEdificio.color);
    serieRefEdificio.Anade(refMensual[m], kMeses[m], serieRefEdificio.color);
  }
  v->PonSeriesMensuales(&serieCalEdificio, &serieRefEdificio);

  GeometriaRejilla g = v->DameRejilla();
  DimensionaTabla(g);
  // Placed before the cells are written so that the grid has its row count; the loop then widens
  // only the local g, which is why it is handed over again afterwards.
  v->PonRejilla(g);
  for (int i = 0; i < nZonas && size_t(i) < nombresZonas.size(); ++i) {
    const size_t k = size_t(i);
    const std::string nombreZona = texto1252::aUtf8(nombresZonas[k]);
    v->PonCelda(0, i, nombreZona);
    v->PonCelda(1, i, dos(superficiesZonas[k]));
    v->PonCelda(2, i, std::to_string(multiplicadoresZonas[k]));
    v->PonCelda(3, i, dos(calZonas[k]));
    v->PonCelda(5, i, dos(refZonas[k]));
    AjustaColumnaNombres(g, nombresZonas[k]);
  }
  v->PonRejilla(g);
  // A building without a space table shows a total area of 0.
  const size_t t = size_t(nZonas);
  const bool conTabla = nZonas > 0 && nombresZonas.size() > t;
  v->PonTexto("stM2", dos(conTabla ? superficiesZonas[t] : 0.0f));
  v->PonTexto("stCalefaccion", dos(conTabla ? calZonas[t] : 0.0f));
  v->PonTexto("stRefrigeracion", dos(conTabla ? refZonas[t] : 0.0f));

  agrupacionTotal->PreparaFormularioEdificio();

  const double M = EscalaComun();
  // Both charts get the same span with a 5 % margin, so their bars can be compared: for M = 20 the
  // axes run from -21 to 0 and from 0 to 21.
  v->PonEjesMensuales(-1.05 * M, 0.0, 0.0, 1.05 * M);
}
