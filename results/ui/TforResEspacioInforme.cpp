// What the space chapters of the reports take from the space results window.
#include <QImage>
#include <QListWidget>
#include <QSignalBlocker>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>

#include "results/ui/GraficoImagen.h"
#include "results/ui/TforResEspacio.h"

// Gives the reports access by name to the window's charts, hourly series and concept lists, so
// that they can read a selection, change it, save a picture and put it back. Charts are matched by
// object name, series by list name and position through lista() and serie(), tick lists by a
// search among the child widgets. An unknown name or an index out of range gives false, zeros or
// no action.
bool TforResEspacio::GuardaGrafico(const std::string& grafico, const std::string& ruta) {
  QtCharts::QChartView* const graficos[] = {ChartCal, ChartRef, HorarioC1Inv, HorarioC1Ver, HorarioC1InvC, HorarioC1VerC};
  QtCharts::QChartView* g = nullptr;
  for (QtCharts::QChartView* c : graficos)
    if (c && c->objectName().toStdString() == grafico) g = c;
  if (!g) return false;
  // The fixed names live in the temporary folder: never written through a planted link.
  return graficoimagen::GuardaJpeg(graficoimagen::Dibuja(g), ruta);
}

std::array<double, 24> TforResEspacio::DameValoresSerie(const std::string& nombre, int indice) const {
  std::array<double, 24> v{};
  // The cast is there because lista() is not const; the list is only read here.
  const auto* l = const_cast<TforResEspacio*>(this)->lista(nombre);
  if (!l || indice < 0 || indice >= int(l->size())) return v;
  const QtCharts::QLineSeries* s = (*l)[std::size_t(indice)];
  // A series with fewer than 24 points leaves the remaining hours at zero.
  for (int h = 0; h < 24 && h < s->count(); ++h) v[std::size_t(h)] = s->at(h).y();
  return v;
}

QtCharts::QLineSeries* TforResEspacio::serie(const std::string& nombre, int indice) const {
  const auto* l = const_cast<TforResEspacio*>(this)->lista(nombre);
  return l && indice >= 0 && indice < int(l->size()) ? (*l)[std::size_t(indice)] : nullptr;
}

bool TforResEspacio::SerieActiva(const std::string& nombre, int indice) const {
  const QtCharts::QLineSeries* s = serie(nombre, indice);
  return s && s->isVisible();
}

bool TforResEspacio::SerieEnLeyenda(const std::string& nombre, int indice) const {
  QtCharts::QLineSeries* s = serie(nombre, indice);
  // Legend markers belong to the chart, so a series outside any chart counts as not in the legend.
  if (!s || !s->chart()) return false;
  const auto marcas = s->chart()->legend()->markers(s);
  return !marcas.isEmpty() && marcas.front()->isVisible();
}

void TforResEspacio::PonSerieActiva(const std::string& nombre, int indice, bool activa, bool enLeyenda) {
  QtCharts::QLineSeries* s = serie(nombre, indice);
  if (!s) return;
  s->setVisible(activa);
  // The chart shows a shown series' marker again, so the marker goes last.
  if (QtCharts::QChart* c = s->chart())
    for (QtCharts::QLegendMarker* m : c->legend()->markers(s)) m->setVisible(enLeyenda);
}

void TforResEspacio::PonTituloSerie(const std::string& nombre, int indice, const std::string& titulo) {
  if (QtCharts::QLineSeries* s = serie(nombre, indice)) s->setName(QString::fromStdString(titulo));
}

bool TforResEspacio::MarcadoLista(const std::string& nombre, int item) const {
  const QListWidget* l = findChild<QListWidget*>(QString::fromStdString(nombre));
  const QListWidgetItem* i = l ? l->item(item) : nullptr;
  return i && i->checkState() == Qt::Checked;
}

void TforResEspacio::PonMarcadoLista(const std::string& nombre, int item, bool marcado) {
  QListWidget* l = findChild<QListWidget*>(QString::fromStdString(nombre));
  QListWidgetItem* i = l ? l->item(item) : nullptr;
  if (!i) return;
  // Without the blocker itemChanged would run filtroConceptos, which sets the visibility of every
  // series of that chart again and undoes what PonSerieActiva has set.
  QSignalBlocker bloqueo(l);
  i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}
