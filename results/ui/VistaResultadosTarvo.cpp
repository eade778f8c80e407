/*
 * Presents the results of a calculation: the tree of floors and spaces, a building form with
 * figures, charts and a table of spaces, and the text export of the selected space. The
 * constructor creates one of two forms according to the language, and the other methods tell which
 * edition is running by the form pointer that is set. RellenaArbol builds the tree and passes its
 * root to MuestraSeleccion, which acts by depth: the root loads and shows the form, a floor is
 * remembered for later, and a space is also located in the table. The verdict shown comes from the
 * field veredicto, which is read here and not worked out from the figures.
 */
#include "results/ui/VistaResultadosTarvo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/RegistroMotor.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "core/Version.h"
#include "platform/Mensajes.h"
#include "results/PatronTarvo.h"
#include "results/Meses.h"
#include "results/ResEdificioKweltTarvo.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResEspacioKweltTarvo.h"
#include "results/ResEspacioTarvo.h"
#include "results/ResultadosTarvo.h"
#include "results/ui/FormulariosTarvo.h"
#include "results/graficos/GraficoDemandaEdificio.h"
#include "results/ui/NombresEnteros.h"
#include "results/ui/TforResEdificioKweltTarvo.h"
#include "results/ui/TforResEdificioTarvo.h"
#include "results/ui/TforResEspacioTarvo.h"

using namespace QtCharts;
using formulariostarvo::PintaClave;

namespace {

// The results and the run log are Windows-1252 texts; a UTF-8 one is shown as it is.
QString aTexto(const std::string& t) {
  const QString s = QString::fromUtf8(t.data(), int(t.size()));
  // Bytes that are not valid UTF-8 decode to the replacement character, which is the sign of a
  // Windows-1252 text. An accented o is the single byte F3 there; followed by a plain n it is no
  // UTF-8 sequence, so the text is converted. Plain ASCII reads the same either way.
  if (!s.contains(QChar::ReplacementCharacter)) return s;
  return QString::fromStdString(texto1252::aUtf8(t));
}

QString cero1(float v) { return QString::fromStdString(patrontarvo::Formatea(v, 1)); }

// Drops the sign, so a loss of -35.2 is shown as 35.2. The value starts at zero, which is what
// remains if the property is not filled in.
float real(Contenedor* c, const char* propiedad) {
  float v = 0.0f;
  c->DamePropiedad(propiedad, v);
  return std::fabs(v);
}

// Depth in the tree: 0 the root, 1 a floor, 2 a space, 3 what hangs from a space.
int nivel(QTreeWidgetItem* nodo) {
  int n = 0;
  for (QTreeWidgetItem* p = nodo->parent(); p; p = p->parent()) ++n;
  return n;
}

// The results' own name of a node (the shown text is converted for the screen).
std::string nombreNodo(QTreeWidgetItem* nodo) { return nodo->data(0, Qt::UserRole).toString().toStdString(); }

QTreeWidgetItem* nuevoNodo(QTreeWidgetItem* padre, const std::string& nombre, int imagen) {
  auto* n = new QTreeWidgetItem(padre);
  n->setText(0, aTexto(nombre));
  n->setData(0, Qt::UserRole, QString::fromStdString(nombre));
  // A negative number means no image, and the role is then left unset.
  if (imagen >= 0) n->setData(0, Qt::UserRole + 1, imagen);
  return n;
}

}  // namespace

VistaResultadosTarvo::VistaResultadosTarvo(ResultadosTarvo* r, QTreeWidget* a)
    : resultados(r),
      error(Error::DameInstancia()),
      version(Version::DameInstancia()),
      idioma(Idioma::DameInstancia()),
      arbol(a) {
  if (idioma->DameIdioma() == Idioma::Regional) {
    formularioKwelt = new TforResEdificioKweltTarvo(this);
    izquierdaRejilla = formularioKwelt->sgEspacios->x();
    formularioKwelt->lbCondensaciones->setText(QStringLiteral("Cumplimientos exigencias reglamentacion térmica"));
    formularioKwelt->mmKwelt->setVisible(true);
  } else {
    // The English edition gets the Spanish form too, so the report's chart, panel and
    // verdict always have a form to work on.
    formulario = new TforResEdificioTarvo(this);
    izquierdaRejilla = formulario->sgEspacios->x();
  }
  // The space form is shared by all views and points at the one created last.
  forResEspacioTarvo()->vista = this;
}

VistaResultadosTarvo::~VistaResultadosTarvo() {
  // Clears the link only if it is still this view's: a newer view may have taken the form over,
  // and its link must survive.
  if (TforResEspacioTarvo* e = forResEspacioTarvoExistente(); e && e->vista == this) e->vista = nullptr;
  // The chart owns the series and their sets.
  delete formulario;
  delete formularioKwelt;
}

// The building that matches the form in use, or null without results. Both kinds are handled as a
// Contenedor, so the tree code serves the two editions.
Contenedor* VistaResultadosTarvo::edificio() const {
  if (!resultados) return nullptr;
  if (formularioKwelt) return resultados->DameResEdificioKwelt();
  return resultados->DameResEdificio();
}

// The form is filled before it appears. It goes to the muestraFormulario callback when one is set,
// and otherwise opens maximised as a window of its own.
void VistaResultadosTarvo::Mostrar() {
  CargaDatos();
  QWidget* f = formularioKwelt ? static_cast<QWidget*>(formularioKwelt) : static_cast<QWidget*>(formulario);
  if (!f) return;
  if (muestraFormulario)
    muestraFormulario(f);
  else
    f->showMaximized();
}

void VistaResultadosTarvo::CargaDatos() {
  if (formularioKwelt)
    cargaDatosKwelt();
  else if (formulario)
    cargaDatosEspanol();
}

// Rebuilds the whole tree, so earlier node pointers are no longer valid afterwards. It also has
// the effect of a click on the root: the last call loads and shows the building form. Without a
// building only the root is made.
void VistaResultadosTarvo::RellenaArbol() {
  if (!arbol) return;
  arbol->clear();
  Contenedor* b = edificio();
  std::string nombre = resultados ? resultados->DameNombre() : std::string();
  auto* raiz = new QTreeWidgetItem(arbol);
  raiz->setText(0, aTexto(nombre));
  raiz->setData(0, Qt::UserRole, QString::fromStdString(nombre));
  raiz->setData(0, Qt::UserRole + 1, 6);
  if (b) {
    ListaCadenas plantas;
    b->LlenaListaHijos(plantas);
    for (const std::string& np : plantas) {
      QTreeWidgetItem* nodoPlanta = nuevoNodo(raiz, np, 0);
      auto* planta = dynamic_cast<Contenedor*>(b->BuscaPorNombre(np));
      // A name with no container behind it keeps its node but gets no spaces.
      if (!planta) continue;
      ListaCadenas espacios;
      planta->LlenaListaHijos(espacios);
      for (const std::string& ne : espacios) {
        QTreeWidgetItem* nodoEspacio = nuevoNodo(nodoPlanta, ne, 1);
        if (auto* espacio = dynamic_cast<Contenedor*>(planta->BuscaPorNombre(ne))) {
          // The children of a space become nodes only if they can be found by name, and they carry
          // no image.
          ListaCadenas hijos;
          espacio->LlenaListaHijos(hijos);
          for (const std::string& nh : hijos)
            if (espacio->BuscaPorNombre(nh)) nuevoNodo(nodoEspacio, nh, -1);
        }
        nodoEspacio->setExpanded(true);
      }
      nodoPlanta->setExpanded(true);
    }
  }
  raiz->setExpanded(true);
  arbol->setCurrentItem(raiz);
  MuestraSeleccion(raiz);
}

// Floors and spaces update seleccion, which ExportaEspacio uses; the root and the nodes below a
// space leave it as it was.
void VistaResultadosTarvo::MuestraSeleccion(QTreeWidgetItem* nodo) {
  if (!nodo) return;
  Contenedor* b = edificio();
  switch (nivel(nodo)) {
    case 0:
      Mostrar();
      break;
    case 1:
      if (b) seleccion = b->BuscaPorNombre(nombreNodo(nodo));
      break;
    case 2:
      if (b) {
        // A space is looked up through its floor, so equal names on two floors are told apart.
        auto* planta = dynamic_cast<Contenedor*>(b->BuscaPorNombre(nombreNodo(nodo->parent())));
        seleccion = planta ? planta->BuscaPorNombre(nombreNodo(nodo)) : nullptr;
      }
      if (seleccion) MuestraEspacio(nombreNodo(nodo));
      break;
    default:
      break;
  }
}

void VistaResultadosTarvo::MuestraEspacio(const std::string& nombre) {
  QTabWidget* paginas = formularioKwelt ? formularioKwelt->pcEdificio : formulario ? formulario->pcEdificio : nullptr;
  QWidget* pagina = formularioKwelt ? formularioKwelt->tsZonas : formulario ? formulario->tsZonas : nullptr;
  QTableWidget* rejilla = formularioKwelt ? formularioKwelt->sgEspacios : formulario ? formulario->sgEspacios : nullptr;
  if (!paginas || !pagina || !rejilla) return;
  // Reloads the form first, so the search below runs on freshly filled rows.
  Mostrar();
  paginas->setCurrentWidget(pagina);
  // The cells were filled through aTexto, so the name sought needs the same conversion to match.
  // The first equal row is taken; if there is none, the page is still brought to the front with
  // the selection unchanged.
  const QString buscado = aTexto(nombre);
  for (int fila = 0; fila < rejilla->rowCount(); ++fila)
    if (QTableWidgetItem* celda = rejilla->item(fila, 0); celda && celda->text().trimmed() == buscado) {
      rejilla->setCurrentCell(fila, 0);
      rejilla->selectRow(fila);
      rejilla->scrollToItem(celda);
      break;
    }
}

// A floor can also be in seleccion; the cast to a space then gives null and the result is false,
// as it is with nothing selected.
bool VistaResultadosTarvo::ExportaEspacio() {
  if (!seleccion) return false;
  // The English edition reads the standard tree, so it exports the standard space too.
  if (idioma->DameIdioma() == Idioma::Regional) {
    auto* k = dynamic_cast<ResEspacioKweltTarvo*>(seleccion);
    return k && k->ExportaTexto();
  }
  auto* e = dynamic_cast<ResEspacioTarvo*>(seleccion);
  return e && e->ExportaTexto();
}

bool VistaResultadosTarvo::ExportaSeleccion(VistaResultadosTarvo* v) { return v && v->ExportaEspacio(); }

void VistaResultadosTarvo::Reconfigura(VistaResultadosTarvo* v) {
  if (v) v->Configura();
}

void VistaResultadosTarvo::cargaDatosEspanol() {
  TforResEdificioTarvo* f = formulario;
  auto* b = resultados ? resultados->DameResEdificio() : nullptr;
  f->setWindowTitle(QStringLiteral("Resultado Edificio"));
  f->sgEspacios->resize(622, f->sgEspacios->height());
  f->lbPorcentaje->move(17, f->lbPorcentaje->y());
  f->lbPorcentaje->setText(QStringLiteral("% de la demanda de Referencia"));
  formulariostarvo::AjustaAncho(f->lbPorcentaje);
  // Without a building just the title, the table's width and the caption have been set; everything
  // below needs one.
  if (!b) return;
  float cal = 0, ref = 0, partCal = 0, partRef = 0;
  b->DamePorcentajes(cal, ref, partCal, partRef);
  f->edCalObj->setText(cero1(cal));
  f->edRefObj->setText(cero1(ref));
  f->edCalRef->setText(cero1(partCal));
  f->edRefRef->setText(cero1(partRef));
  // Heating is a loss in the results files: the demands to supply, as the table's ratios.
  f->edCalefaccion->setText(cero1(real(b, "CalTotal")));
  f->edRefrigeracion->setText(cero1(real(b, "RefTotal")));
  f->edRefriMinima->setText(cero1(real(b, "RefTotal referencia")));
  f->edCaleMinima->setText(cero1(real(b, "CalTotal referencia")));
  DibujaGraficoEdificio();
  DibujaGraficoMensual();
  // Seven parallel lists, one per column of the table: the same index is the same space in each,
  // and the list of names ends with an extra entry for the total.
  ListaCadenas l[7];
  b->LlenaListasEspacios(l[0], l[1], l[2], l[3], l[4], l[5], l[6]);
  rellenaRejilla(f->sgEspacios, f->tsZonas, {l[0], l[1], l[2], l[3], l[4], l[5], l[6]});
  muestraVeredicto(f->lbCumple, QStringLiteral("CUMPLE"), QStringLiteral("NO CUMPLE"));
}

// The counterpart of cargaDatosEspanol for the other form. The properties have other names here,
// with the reference building's totals ending in M, and the consumptions are shown as well.
void VistaResultadosTarvo::cargaDatosKwelt() {
  TforResEdificioKweltTarvo* f = formularioKwelt;
  auto* b = resultados ? resultados->DameResEdificioKwelt() : nullptr;
  f->setWindowTitle(QStringLiteral("Resultado Edificio"));
  f->sgEspacios->resize(622, f->sgEspacios->height());
  if (b) {
    f->edCalefaccion->setText(cero1(real(b, "calTotal")));
    f->edRefrigeracion->setText(cero1(real(b, "refTotal")));
    f->edRefriMinima->setText(cero1(real(b, "refTotalM")));
    f->edCaleMinima->setText(cero1(real(b, "calTotalM")));
    f->edConCalObj->setText(cero1(real(b, "Consumo cal")));
    f->edConRefObj->setText(cero1(real(b, "Consumo ref")));
    f->edConCalRef->setText(cero1(real(b, "Consumo calM")));
    f->edConRefRef->setText(cero1(real(b, "Consumo refM")));
    float cal = 0, ref = 0, partCal = 0, partRef = 0;
    b->DamePorcentajes(cal, ref, partCal, partRef);
    // The percentage of the reference is turned into a saving, to agree with the caption set
    // below: 80 gives 20.0, and 120 gives -20.0, a building that needs more than its reference.
    f->edCalObj->setText(cero1(100.0f - std::fabs(cal)));
    f->edRefObj->setText(cero1(100.0f - std::fabs(ref)));
    f->edCalRef->setText(cero1(std::fabs(partCal)));
    f->edRefRef->setText(cero1(std::fabs(partRef)));
  }
  muestraVeredicto(f->lbCumple, QStringLiteral("CUMPLIMIENTO DE REGLAMENTACIÓN TÉRMICA"),
                   QStringLiteral("NO CUMPLIMIENTO DE REGLAMENTACIÓN TÉRMICA"));
  f->lbPorcentaje->move(17, f->lbPorcentaje->y());
  f->lbPorcentaje->setText(QStringLiteral("% Ahorro respecto a la Referencia"));
  formulariostarvo::AjustaAncho(f->lbPorcentaje);
  if (!b) return;
  dibujaGrafico(f->charGrafico2, real(b, "calTotal"), real(b, "refTotal"), real(b, "calTotalM"),
                real(b, "refTotalM"), true);
  DibujaGraficoMensual();
  ListaCadenas l[7];
  b->LlenaListasEspacios(l[0], l[1], l[2], l[3], l[4], l[5], l[6]);
  // Six columns: the multiplier is left out.
  rellenaRejilla(f->sgEspacios, f->tsZonas, {l[0], l[1], l[3], l[4], l[5], l[6]});
}

// Redraws just the demand chart from the current results, leaving the figures, the table and the
// verdict alone.
void VistaResultadosTarvo::DibujaGraficoEdificio() {
  if (formularioKwelt) {
    auto* b = resultados ? resultados->DameResEdificioKwelt() : nullptr;
    if (b)
      dibujaGrafico(formularioKwelt->charGrafico2, real(b, "calTotal"), real(b, "refTotal"), real(b, "calTotalM"),
                    real(b, "refTotalM"), true);
    return;
  }
  if (!formulario) return;
  auto* b = resultados ? resultados->DameResEdificio() : nullptr;
  if (!b) return;
  dibujaGrafico(formulario->charGrafico2, real(b, "CalTotal"), real(b, "RefTotal"), real(b, "CalTotal referencia"),
                real(b, "RefTotal referencia"), false);
}

void VistaResultadosTarvo::dibujaGrafico(QChartView* vistaGrafico, float ho, float co, float hr, float cr,
                                         bool regional) {
  // The bars are kept in a field because the colour key is painted from them after the chart; only
  // the form without the Kwelt data has that key.
  barras = graficodemanda::Calcula(ho, co, hr, cr, regional);
  graficodemanda::Dibuja(*vistaGrafico->chart(), barras);
  if (formulario && vistaGrafico == formulario->charGrafico2) PintaClave(formulario->lbClaveObjeto, barras.ClavesObjeto());
}

// removeAllSeries deletes the series, but removeAxis hands each axis back to the caller. Without
// the delete, every reload would leave two axes behind. axes() returns a list of its own, so
// removing while looping over it is sound.
void VistaResultadosTarvo::vaciaGrafico(QChart* chart) {
  chart->removeAllSeries();
  for (QAbstractAxis* eje : chart->axes()) {
    chart->removeAxis(eje);
    delete eje;
  }
}

void VistaResultadosTarvo::DibujaGraficoMensual() {
  if (formularioKwelt) {
    if (auto* b = resultados ? resultados->DameResEdificioKwelt() : nullptr)
      dibujaMensual(formularioKwelt->chartGrafico, b->O, b->M, QStringLiteral("Proyecto"));
    return;
  }
  if (!formulario) return;
  if (auto* b = resultados ? resultados->DameResEdificio() : nullptr)
    dibujaMensual(formulario->chartGrafico, b->objeto, b->referencia, QStringLiteral("Objeto"));
}

// Draws twelve groups of four bars, heating and refrigeration for the building and its reference.
// The chart is emptied and rebuilt at each call, so reloading does not pile up series or axes.
void VistaResultadosTarvo::dibujaMensual(QChartView* vistaGrafico, const BloqueEdificioTarvo& objeto,
                                         const BloqueEdificioTarvo& referencia, const QString& nombreObjeto) {
  QChart* chart = vistaGrafico->chart();
  vaciaGrafico(chart);
  auto* series = new QBarSeries();
  series->setBarWidth(0.9);
  double maximo = 0.0;
  // Heating is a loss in the results files: the chart shows both as demands to supply.
  const struct {
    QString nombre;
    // A reference, not a copy: it points into the two blocks passed in, which outlive this table.
    const std::array<float, 12>& valores;
    QColor color;
  } conjuntos[] = {
      {QStringLiteral("Calefacción ") + nombreObjeto, objeto.calMensual, QColor(Qt::red)},
      {QStringLiteral("Calefacción Referencial"), referencia.calMensual, QColor(255, 170, 170)},
      {QStringLiteral("Refrigeración ") + nombreObjeto, objeto.refMensual, QColor(Qt::blue)},
      {QStringLiteral("Refrigeración Referencial"), referencia.refMensual, QColor(160, 190, 255)},
  };
  for (const auto& c : conjuntos) {
    auto* conjunto = new QBarSet(c.nombre);
    conjunto->setColor(c.color);
    for (float v : c.valores) {
      *conjunto << std::fabs(double(v));
      // One maximum over the four sets, so that all bars share a scale.
      maximo = std::max(maximo, std::fabs(double(v)));
    }
    series->append(conjunto);
  }
  chart->addSeries(series);
  auto* categorias = new QBarCategoryAxis();
  for (const char* mes : meses::kAbreviados) categorias->append(QString::fromUtf8(mes));
  categorias->setLabelsFont(formulariostarvo::LetraGrafico());
  // An axis has to be in the chart before a series can be attached to it; the same order is kept
  // for the value axis below.
  chart->addAxis(categorias, Qt::AlignBottom);
  series->attachAxis(categorias);
  auto* eje = new QValueAxis();
  // Leaves 5 % of air above the highest bar: a maximum of 40 gives an axis up to 42. When every
  // month is zero the axis runs to 1, as a range from 0 to 0 would have no height.
  eje->setRange(0.0, maximo > 0.0 ? maximo * 1.05 : 1.0);
  eje->setTitleText(QStringLiteral("kWh/m²"));
  eje->setLabelsFont(formulariostarvo::LetraGrafico());
  eje->setTitleFont(formulariostarvo::LetraGrafico());
  chart->addAxis(eje, Qt::AlignLeft);
  series->attachAxis(eje);
  chart->legend()->setVisible(true);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setFont(formulariostarvo::LetraGrafico());
}

// Fills the table from parallel columns: names first, areas second, then the rest, so at least two
// columns must be passed. Rows 0 and 1 are the heading and are not touched. Names A, B and a total
// make two spaces and five rows: the spaces in rows 2 and 3 and "Total" in row 4.
void VistaResultadosTarvo::rellenaRejilla(QTableWidget* g, QWidget* hoja,
                                          const std::vector<std::vector<std::string>>& columnas) {
  const auto& nombres = columnas[0];
  const int espacios = nombres.empty() ? 0 : int(nombres.size()) - 1;  // the last is the total
  // The rows must exist before the items are set. Setting the count also drops rows left over from
  // a larger building.
  AjustaAlturaTabla(g, hoja, 2 + espacios + 1);
  for (int i = 0; i < espacios; ++i) {
    const int fila = 2 + i;
    // The table takes ownership of each item and deletes the one it replaces, so refilling does
    // not leak.
    auto* n = new QTableWidgetItem(aTexto(nombres[size_t(i)]));
    n->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->setItem(fila, 0, n);
    for (size_t c = 1; c < columnas.size(); ++c) {
      // A column shorter than the list of names gives empty cells instead of reading past its end.
      const QString t = size_t(i) < columnas[c].size() ? aTexto(columnas[c][size_t(i)]) : QString();
      auto* v = new QTableWidgetItem(t);
      v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      g->setItem(fila, int(c), v);
    }
    AjustaColumnaNombres(g, nombres[size_t(i)]);
  }
  const int ultima = 2 + espacios;
  auto* t = new QTableWidgetItem(QStringLiteral("Total"));
  t->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  g->setItem(ultima, 0, t);
  const auto& areas = columnas[1];
  // The total area is the entry just after the last space, index 2 in a building with two. The
  // other columns get no total.
  auto* total = new QTableWidgetItem(areas.size() > size_t(espacios) ? aTexto(areas[size_t(espacios)]) : QString());
  total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  g->setItem(ultima, 1, total);
}

// Sizes the table at 25 pixels a row plus 25 spare, up to 325. Five rows take 150 pixels; thirteen
// rows need exactly 325 and still fit; fourteen need 350, so the height stays at 325 and a scroll
// bar appears.
void VistaResultadosTarvo::AjustaAlturaTabla(QTableWidget* g, QWidget* hoja, int filas) {
  g->setRowCount(filas);
  const int alto = std::min(25 * filas + 25, 325);
  int ancho = g->width();
  // The scroll bar policy doubles as the memory of the last call: the 18 pixels for the bar are
  // added or removed only when it changes, so repeated calls do not keep widening the table.
  const bool conBarra = g->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
  if (filas * 25 <= alto) {
    if (!conBarra) {
      // With no bar to account for, the width is taken afresh from the columns, plus 10 pixels.
      ancho = 10;
      for (int c = 0; c < g->columnCount(); ++c) ancho += g->columnWidth(c);
    } else {
      g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      ancho -= 18;
    }
  } else {
    if (!conBarra) {
      g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      ancho += 18;
    }
    // Keeps the table, bar included, within its page.
    if (hoja && ancho > hoja->width()) ancho = hoja->width() - 2;
  }
  g->resize(ancho, alto);
}

// Widens the name column when a name does not fit. It never narrows it, so after a whole fill the
// column suits the longest name.
void VistaResultadosTarvo::AjustaColumnaNombres(QTableWidget* g, const std::string& nombre) {
  const int necesario = nombresenteros::Ancho(g, aTexto(nombre)) + 10;
  const int actual = g->columnWidth(0);
  if (actual >= necesario) return;
  // The grid grows to the left while there is room, then to the right: a name cut short
  // could read the same as its neighbour's.
  const int falta = necesario - actual;
  // The left edge stops at 2. A name lacking 30 pixels in a table at x = 17 moves it 15 to the
  // left, and the right edge takes the other 15.
  const int movido = std::max(0, std::min(falta, g->x() - 2));
  g->move(g->x() - movido, g->y());
  g->setColumnWidth(0, necesario);
  g->resize(g->width() + falta, g->height());
  izquierdaRejilla = g->x();
}

// Returns true when the building fails or cannot be shown to comply, and false only when the log
// says it complies. The elements and their requirements are appended to the caller's lists, which
// are not emptied first and stay as they were if the log cannot be read.
bool VistaResultadosTarvo::LeeCumplimiento(const std::string& base, std::vector<std::string>& elementos,
                                           std::vector<std::string>& claves, bool avisa) {
  Directorios* directorios = Directorios::DameInstancia();
  const std::string ruta = directorios->DameRutaTemporalProyecto(base + ".log");
  const registromotor::Registro registro = registromotor::Lee(ruta);
  if (!registro.leido) {
    // A missing log is no proof of compliance: the building is taken as failing.
    if (avisa)
      mensajes::muestra("No se puede leer el registro del cálculo \"" + ruta +
                          "\".\nSin él no se puede declarar que el edificio cumple.",
                      "Aviso", mensajes::Icono::Aviso);
    return true;
  }
  // The two lists are read as pairs later: element i failed requirement i.
  elementos.insert(elementos.end(), registro.elementos.begin(), registro.elementos.end());
  claves.insert(claves.end(), registro.requerimientos.begin(), registro.requerimientos.end());
  // A log without its verdict (cut, or with a line that is no element's) is never a pass.
  return registro.veredicto != registromotor::Veredicto::Cumple;
}

// Changes the label alone. The field veredicto keeps its value, so the next load of the data
// writes the verdict over this text.
void VistaResultadosTarvo::MarcaSinCalcular() {
  for (QLabel* etiqueta : {formulario ? formulario->lbCumple : nullptr, formularioKwelt ? formularioKwelt->lbCumple : nullptr})
    if (etiqueta) {
      etiqueta->setText(QStringLiteral("SIN CALCULAR"));
      formulariostarvo::AjustaAncho(etiqueta);
    }
}

void VistaResultadosTarvo::muestraVeredicto(QLabel* etiqueta, const QString& cumple, const QString& noCumple) {
  // The verdict is the calculation's, given by the program; these figures alone decide none.
  switch (veredicto) {
    case registromotor::Veredicto::Cumple:
      etiqueta->setText(cumple);
      break;
    case registromotor::Veredicto::NoCumple:
      etiqueta->setText(noCumple);
      break;
    case registromotor::Veredicto::Ninguno:
      etiqueta->setText(QStringLiteral("SIN CALCULAR"));
      break;
  }
  // The texts differ in length, so the label is fitted again after each change.
  formulariostarvo::AjustaAncho(etiqueta);
}

// Shows the panel and lists the elements grouped by requirement. Keys X, Y, X with elements a, b,
// c give X with a and c under it, then Y with b, with blank lines around each group.
void VistaResultadosTarvo::rellenaPanel(QWidget* etiqueta, QWidget* bisel, QPlainTextEdit* memo,
                                        const std::vector<std::string>& elementos,
                                        const std::vector<std::string>& claves) {
  etiqueta->setVisible(true);
  bisel->setVisible(true);
  memo->setVisible(true);
  std::vector<std::string> distintas;
  // Keeps each requirement once, in the order of its first appearance, which sorting would lose.
  for (const std::string& c : claves)
    if (std::find(distintas.begin(), distintas.end(), c) == distintas.end()) distintas.push_back(c);
  QStringList lineas;
  for (const std::string& clave : distintas) {
    lineas << aTexto(clave) << QString();
    // Bounded by both lists, so an entry without its partner is skipped.
    for (size_t i = 0; i < claves.size() && i < elementos.size(); ++i)
      if (claves[i] == clave) lineas << aTexto(elementos[i]);
    lineas << QString();
  }
  // Set whole, the panel opens at its top: the first requirement above its elements. Line
  // by line it would follow the last one down, showing names under a heading scrolled away.
  memo->setPlainText(lineas.join('\n'));
  memo->moveCursor(QTextCursor::Start);
  memo->verticalScrollBar()->setValue(0);
}

void VistaResultadosTarvo::RellenaTablaEspacios(const std::vector<std::string>& elementos,
                                                const std::vector<std::string>& claves) {
  // Does nothing in the edition that uses the other form; RellenaTablaEspaciosB is its counterpart
  // there.
  if (formulario)
    rellenaPanel(formulario->lbCondensaciones, formulario->bvCondensaciones, formulario->mmCondensaciones,
                 elementos, claves);
}

void VistaResultadosTarvo::RellenaTablaEspaciosB(const std::vector<std::string>& elementos,
                                                 const std::vector<std::string>& claves) {
  if (formularioKwelt)
    rellenaPanel(formularioKwelt->lbCondensaciones, formularioKwelt->bvCondensaciones,
                 formularioKwelt->mmCondensaciones, elementos, claves);
}

// Hides and empties the panel that RellenaTablaEspacios fills; the charts themselves are not
// touched.
void VistaResultadosTarvo::OcultaGraficos() {
  if (!formulario) return;
  formulario->lbCondensaciones->setVisible(false);
  formulario->bvCondensaciones->setVisible(false);
  formulario->mmCondensaciones->setVisible(false);
  formulario->mmCondensaciones->clear();
}

void VistaResultadosTarvo::OcultaGraficosEspacio() {
  // The same for the Kwelt form's panel, undoing RellenaTablaEspaciosB. The text is cleared too,
  // so an old list cannot reappear when the panel is shown again.
  if (!formularioKwelt) return;
  formularioKwelt->lbCondensaciones->setVisible(false);
  formularioKwelt->bvCondensaciones->setVisible(false);
  formularioKwelt->mmCondensaciones->setVisible(false);
  formularioKwelt->mmCondensaciones->clear();
}

