// The space view's annual-schedule editor (legend of day types, hourly grid and chart,
// calendar) and the extractor it edits: the ventilation element "<space>_Vent" and its
// flow schedule, and the inert radiant page.
#include <QApplication>
#include <QBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "core/ConfiguracionRegional.h"
#include "editors/ui/TforVentanaEspacio.h"
#include "editors/ui/VistaEspacio.h"
#include "model/Espacio.h"
#include "model/ui/vistas/UtilVistas.h"
#include "schedules/HorarioAnual.h"
#include "schedules/PalabrasHorario.h"
#include "schedules/bdHorariosAnuales.h"
#include "special/Ventilacion.h"
#include "special/bdVentilacion.h"

using namespace QtCharts;

namespace {

// The values are 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue. Entry 0 is white and is the
// type InicializaHorario gives to each day, which is why an unassigned calendar is drawn white.
constexpr int kColores[VistaEspacio::kTipos] = {0xFFFFFF, 0x800000, 0xFF0000, 0xFF8080, 0x0000FF,
                                                0x7575FF, 0xB9B9FF, 0x008000, 0x00DF00, 0x91FF91};
// The leading space separates the month from the two-digit day in the calendar cells, as in "01
// Ene".
const char* const kMeses[12] = {" Ene", " Feb", " Mar", " Abr", " May", " Jun",
                                " Jul", " Ago", " Sep", " Oct", " Nov", " Dic"};
// The lengths add up to 365, the same as kDias: there is no leap day, and the calendar cells and
// diasTipo rely on both totals agreeing.
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char* const kSemana[8] = {"Sem", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab", "Dom"};
// Loading and accepting must use the same list numbers, or an extractor or schedule accepted here
// would not be found on the next load.
constexpr int kListaPrograma = 3;
constexpr int kListaVentilacion = 7;

// A cell that was never written has no item and reads as empty text, so callers need no null
// check.
QString texto(QTableWidget* t, int fila, int columna) {
  QTableWidgetItem* i = t->item(fila, columna);
  return i ? i->text() : QString();
}

// An existing item is reused, so its selection and format survive. A new one passes to the table,
// which deletes it.
void ponTexto(QTableWidget* t, int fila, int columna, const QString& s) {
  if (QTableWidgetItem* i = t->item(fila, columna)) i->setText(s);
  else t->setItem(fila, columna, new QTableWidgetItem(s));
}

// Null while the chart has no series or the series has no bars. Look it up again for each use:
// InicializaHorario deletes the old set and puts in a new one.
QBarSet* barras(TforVentanaEspacio& f) {
  return f.serie && f.serie->count() > 0 ? f.serie->barSets().front() : nullptr;
}

// The name a day type's legend row holds, as model text.
std::string nombreFila(TforVentanaEspacio& f, int fila) { return vistas::AModelo(texto(f.cuadriculaColor, fila, 1)); }

// AceptarVentilacion writes a single space into the slots of unnamed day types, so on loading a
// space means "free" just as an empty name does.
bool nombreLibre(const std::string& n) { return n.empty() || n == " "; }

// Fills the cell and writes its text centred on one line.
void pinta(QPainter& p, const QRect& r, const QColor& fondo, const QColor& letra, const QString& s) {
  // The painter belongs to the caller, so its pen and brush are put back after the cell is drawn.
  p.save();
  p.fillRect(r, fondo);
  p.setBrush(Qt::NoBrush);
  p.setPen(letra);
  p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, s);
  p.restore();
}

}  // namespace

// AceptarVentilacion asks for this same name for the element and for its schedule. Without a space
// the result is just "_Vent".
std::string VistaEspacio::NombreExtractor() const {
  std::string nombre;
  if (espacio_) espacio_->DamePropiedad("Nombre", nombre);
  return nombre + "_Vent";
}

// ---------------------------------------------------------------- the editor

void VistaEspacio::InicializaHorario() {
  TforVentanaEspacio& f = *formulario_;
  // Events already queued are delivered before the working data is reset, so their handlers still
  // see the old state and cannot change the new one.
  QApplication::processEvents();
  arrastrando = false;
  // One bar series of the 24 hours, grey, without marks.
  if (f.serie) {
    // Clearing deletes the old bar set, and the series takes ownership of the one appended below.
    // A QBarSet pointer kept from before this call would dangle.
    f.serie->clear();
    auto* valores = new QBarSet("Valores horarios");
    valores->setColor(vistas::ColorEstado(0x808080));
    for (int h = 0; h < kHoras; ++h) *valores << 100.0;
    f.serie->append(valores);
    f.serie->setLabelsVisible(false);
    // Each bar is labelled with its hour.
    QBarCategoryAxis* horas = nullptr;
    // The hour axis of an earlier call is reused. Without this search, each reset would add
    // another axis at the bottom of the chart.
    for (QAbstractAxis* eje : f.graficoChart->axes(Qt::Horizontal))
      if (auto* c = qobject_cast<QBarCategoryAxis*>(eje)) horas = c;
    if (!horas) {
      horas = new QBarCategoryAxis(f.graficoChart);
      f.graficoChart->addAxis(horas, Qt::AlignBottom);
      f.serie->attachAxis(horas);
    }
    QStringList etiquetas;
    for (int h = 1; h <= kHoras; ++h) etiquetas << QString::number(h);
    horas->setCategories(etiquetas);
  }
  for (int h = 1; h <= kHoras; ++h) {
    ponTexto(f.cuadricula, 0, h, QString::number(h) + ":00");
    ponTexto(f.cuadricula, 1, h, "100");
    for (auto& perfil : perfiles) perfil[static_cast<size_t>(h - 1)] = 100.0f;
  }
  ponTexto(f.cuadricula, 0, 0, "Hora");
  ponTexto(f.cuadricula, 1, 0, "Valor");
  // Bar 0 is held from the start, but no drag begins with it because arrastrando was cleared
  // above.
  barraSeleccionada = 0;
  for (int c = 0; c < 8; ++c) ponTexto(f.CuadAn, 0, c, kSemana[c]);
  for (int s = 1; s <= 53; ++s) ponTexto(f.CuadAn, s, 0, QString::number(s));
  // Days run from 0 and fill the grid by rows of seven, below the header row and right of the week
  // column. 1 Feb is day 31, so it goes to row 1 + 31 / 7 = 5, column 1 + 31 % 7 = 4. The first
  // day of the year lands under "Lun" whatever the real year.
  int dia = 0;
  for (int mes = 0; mes < 12; ++mes)
    for (int d = 1; d <= kDiasMes[mes]; ++d, ++dia)
      ponTexto(f.CuadAn, 1 + dia / 7, 1 + dia % 7,
               QString::asprintf("%02d", d) + QString::fromUtf8(kMeses[mes]));
  // 53 rows hold 371 cells, so the last six, after 31 Dic in row 53, column 1, are blanked.
  for (; dia < 53 * 7; ++dia) ponTexto(f.CuadAn, 1 + dia / 7, 1 + dia % 7, QString());
  ponTexto(f.cuadriculaColor, 0, 0, "Color");
  ponTexto(f.cuadriculaColor, 0, 1, "Esquema horario");
  // Row 1 is day type 0 and matches perfilSeleccionado below. CargaVentilacion counts on it when
  // it calls CuadriculaColorClick, which reads the current row.
  f.cuadriculaColor->setCurrentCell(1, 1);
  std::copy(std::begin(kColores), std::end(kColores), colores.begin());
  diasTipo.fill(0);
  perfilSeleccionado = 0;
  ejeMaximo = 100.0f;
  ejeMinimo = 0.0f;
}

// The hour runs from 0 to 23, while column 0 of the grid holds the caption, hence the + 1. Only
// the display changes here: a caller with a new value must also store it in perfiles, which is
// what accepting writes.
void VistaEspacio::ponValorHora(int hora, float valor) {
  TforVentanaEspacio& f = *formulario_;
  if (QBarSet* b = barras(f)) b->replace(hora, valor);
  ponTexto(f.cuadricula, 1, hora + 1, QString::number(static_cast<double>(valor), 'g', 15));
}

void VistaEspacio::muestraPerfil(int tipo) {
  // A type outside the profile table leaves the chart and the hourly grid as they were.
  if (tipo < 0 || tipo >= kFilasPerfil) return;
  for (int h = 0; h < kHoras; ++h) ponValorHora(h, perfiles[static_cast<size_t>(tipo)][static_cast<size_t>(h)]);
  formulario_->grafico->viewport()->update();
}

void VistaEspacio::CuadriculaColorClick() {
  TforVentanaEspacio& f = *formulario_;
  const int fila = f.cuadriculaColor->currentRow();
  // The current cell is moved back to the name column, so the colour column does not keep the
  // focus.
  f.cuadriculaColor->setCurrentCell(fila, 1);
  if (fila < 1 || fila > kTipos) return;
  perfilSeleccionado = fila - 1;
  // A type without a name cannot be given to days, because AceptarVentilacion skips unnamed rows
  // and their hourly values would not reach the schedule.
  f.btnAsignar->setEnabled(!nombreFila(f, fila).empty());
  // The values shown are the working copy, which is what accepting writes.
  muestraPerfil(perfilSeleccionado);
}

void VistaEspacio::CuadriculaColorDblClick() {
  TforVentanaEspacio& f = *formulario_;
  const int fila = f.cuadriculaColor->currentRow();
  f.cuadriculaColor->setCurrentCell(fila, 1);
  if (fila < 1 || fila > kTipos) return;
  perfilSeleccionado = fila - 1;
  muestraPerfil(perfilSeleccionado);
}

void VistaEspacio::CuadriculaColorSetEditText(int, int) {
  TforVentanaEspacio& f = *formulario_;
  const int fila = f.cuadriculaColor->currentRow();
  f.cuadriculaColor->setCurrentCell(fila, 1);
  // The button follows the name while it is edited: clearing the name disables it and typing one
  // enables it. The row comes from the grid, not from the arguments.
  f.btnAsignar->setEnabled(fila >= 1 && !nombreFila(f, fila).empty());
}

void VistaEspacio::CuadriculaColorDrawCell(QPainter& pintor, int columna, int fila, const QRect& r) {
  TforVentanaEspacio& f = *formulario_;
  const QPalette p = f.cuadriculaColor->palette();
  QColor fondo = Qt::white;
  // The order of the tests decides the look: the header comes first, then the colour column keeps
  // its day type's colour even on the current row, and only the name cell of that row is shaded.
  if (fila == 0) fondo = p.color(QPalette::Inactive, QPalette::Highlight);
  else if (columna == 0) fondo = fila <= kTipos ? vistas::ColorEstado(colores[static_cast<size_t>(fila - 1)]) : Qt::white;
  else if (fila == f.cuadriculaColor->currentRow()) fondo = p.color(QPalette::Shadow);
  pinta(pintor, r, fondo, Qt::black, texto(f.cuadriculaColor, fila, columna));
}

void VistaEspacio::CuadAnDrawCell(QPainter& pintor, int columna, int fila, const QRect& r) {
  TforVentanaEspacio& f = *formulario_;
  const QPalette p = f.CuadAn->palette();
  QColor fondo = Qt::white, letra = Qt::black;
  if (fila == 0 || columna == 0) {
    fondo = p.color(QPalette::Inactive, QPalette::Highlight);
  } else {
    const TforVentanaEspacio::Rango s = f.SeleccionCuadAn();
    // The cell must be selected itself and also lie inside the selection rectangle; either test
    // alone does not highlight it.
    const bool seleccionada = f.CuadAn->item(fila, columna) && f.CuadAn->item(fila, columna)->isSelected() &&
                              columna >= s.izquierda && columna <= s.derecha && fila >= s.arriba && fila <= s.abajo;
    if (seleccionada) {
      fondo = p.color(QPalette::Shadow);
      letra = Qt::white;
    } else {
      const int dia = 7 * (fila - 1) + (columna - 1);
      // The six blank cells after the last day have no day of their own and are drawn as type 0.
      // Row 53, column 2 gives 7 * 52 + 1 = 365, already past the year.
      const int tipo = dia < kDias ? diasTipo[static_cast<size_t>(dia)] : 0;
      if (tipo >= 0 && tipo < kTipos) fondo = vistas::ColorEstado(colores[static_cast<size_t>(tipo)]);
      letra = fondo == QColor(Qt::white) ? Qt::black : Qt::white;
    }
  }
  pinta(pintor, r, fondo, letra, texto(f.CuadAn, fila, columna));
}

// A press needs no work, since BtnAsignarClick reads the selection at the moment it is needed.
void VistaEspacio::CuadAnMouseDown(bool) {}

void VistaEspacio::CuadAnDblClick() {
  TforVentanaEspacio& f = *formulario_;
  const int fila = f.CuadAn->currentRow(), columna = f.CuadAn->currentColumn();
  if (fila < 1 || columna < 1) return;
  const int dia = 7 * (fila - 1) + (columna - 1);
  if (dia < 0 || dia >= kDias) return;
  // The day's type becomes the profile being edited, so later typing or dragging changes that type
  // on each day that uses it, not just on the day clicked.
  perfilSeleccionado = diasTipo[static_cast<size_t>(dia)];
  f.cuadriculaColor->setCurrentCell(perfilSeleccionado + 1, 1);
  muestraPerfil(perfilSeleccionado);
}

void VistaEspacio::BtnAsignarClick() {
  TforVentanaEspacio& f = *formulario_;
  const int tipo = f.cuadriculaColor->currentRow() - 1;
  if (tipo < 0 || tipo >= kTipos) return;
  const TforVentanaEspacio::Rango s = f.SeleccionCuadAn();
  // The selection is cut to columns 1 to 7 and rows 1 to 53, which leaves the headers out. Rows 2
  // to 3 with columns 1 to 5 set days 7 to 11 and 14 to 18. The blank cells at the end reach index
  // 370 at most, which fits in the 378 entries, and accepting copies only the first 365.
  for (int c = std::max(1, s.izquierda); c <= std::min(7, s.derecha); ++c)
    for (int r = std::max(1, s.arriba); r <= std::min(53, s.abajo); ++r)
      diasTipo[static_cast<size_t>(7 * (r - 1) + (c - 1))] = tipo;
  f.CuadAn->viewport()->update();
}

void VistaEspacio::CuadriculaSetEditText(int columna, int) {
  TforVentanaEspacio& f = *formulario_;
  if (columna < 1 || columna > kHoras) return;
  double v = 0.0;
  // Text that does not convert changes nothing: the profile keeps its last valid value.
  if (!ConfiguracionRegional::TextoAReal(texto(f.cuadricula, 1, columna).trimmed().toStdString(), v)) return;
  float valor = static_cast<float>(v);
  // The value is held within the axis, so with 0 to 100 a typed 150 becomes 100 and -5 becomes 0.
  // The result is written back to the cell, so the grid shows what was stored.
  if (valor >= ejeMaximo) valor = ejeMaximo;
  else if (valor < ejeMinimo) valor = ejeMinimo;
  ponValorHora(columna - 1, valor);
  perfiles[static_cast<size_t>(perfilSeleccionado)][static_cast<size_t>(columna - 1)] = valor;
  f.grafico->viewport()->update();
}

float VistaEspacio::valorRaton(int y) const {
  // At least 1, so a viewport without height does not divide by zero.
  const int alto = std::max(1, formulario_->grafico->viewport()->height());
  const double rango = static_cast<double>(ejeMaximo - ejeMinimo);
  // A straight line from pixel to value, falling as y grows, that runs past both ends to cover the
  // margins around the bars. With an axis of 0 to 100 and a height of 400, y = 0 gives 110 and is
  // cut to 100, y = 200 gives 50, and y = 400 gives -10 and is cut to 0. Dragging therefore yields
  // whole numbers within the axis.
  const double v = rango * -1.2 * y / alto + rango * 1.10083;
  return std::clamp(static_cast<float>(std::round(v)), ejeMinimo, ejeMaximo);
}

void VistaEspacio::GraficoClickSeries(int indiceValor, int y) {
  if (indiceValor < 0 || indiceValor >= kHoras) return;
  // A click takes hold of the bar even when no drag is running; its value changes only while the
  // dragging flag is set.
  barraSeleccionada = indiceValor;
  if (!arrastrando) return;
  const float v = valorRaton(y);
  ponValorHora(barraSeleccionada, v);
  perfiles[static_cast<size_t>(perfilSeleccionado)][static_cast<size_t>(barraSeleccionada)] = v;
  formulario_->grafico->viewport()->update();
}

void VistaEspacio::GraficoMouseMove(int, int y) {
  // The horizontal position is ignored: the bar first held keeps changing even if the pointer
  // passes over its neighbours.
  if (barraSeleccionada < 0 || barraSeleccionada >= kHoras || !arrastrando) return;
  const float v = valorRaton(y);
  ponValorHora(barraSeleccionada, v);
  formulario_->cuadricula->setCurrentCell(1, barraSeleccionada + 1);
  perfiles[static_cast<size_t>(perfilSeleccionado)][static_cast<size_t>(barraSeleccionada)] = v;
  formulario_->grafico->viewport()->update();
}

void VistaEspacio::PonArrastrando(bool a) { arrastrando = a; }
void VistaEspacio::PonSerieSeleccionada(int indice) { barraSeleccionada = indice; }

// ---------------------------------------------------------------- the extractor

void VistaEspacio::HabilitaVentilacion(bool h) {
  TforVentanaEspacio& f = *formulario_;
  for (QWidget* w : std::initializer_list<QWidget*>{f.cuadriculaColor, f.btnAsignar, f.grafico, f.cuadricula,
                                                    f.CuadAn, f.edCaudal})
    w->setEnabled(h);
}

void VistaEspacio::CargaVentilacion() {
  TforVentanaEspacio& f = *formulario_;
  const std::string nombre = NombreExtractor();
  std::string nombreHorario;
  if (ObjetoBase* elemento = bdVentilacion::DameLista(kListaPrograma)->BuscaPorNombre(nombre))
    elemento->DamePropiedad("horario", nombreHorario);
  horario = nombreHorario.empty() ? nullptr
                                  : dynamic_cast<HorarioAnual*>(
                                        bdHorariosAnuales::DameInstancia(kListaVentilacion)->BuscaPorNombre(nombreHorario));
  if (!horario) {
    // Viewing a space creates nothing: the schedule is made when an extractor is accepted.
    f.rbNoExiste->setChecked(true);
    InicializaHorario();
    Configura();
    return;
  }
  // Read before the button is set, because afterwards the change from "no extractor" could no
  // longer be seen.
  const bool cambia = !f.rbExiste->isChecked();
  f.rbExiste->setChecked(true);
  if (cambia) HabilitaVentilacion(true);
  std::string caudal;
  horario->DamePropiedad("Caudal", caudal);
  f.edCaudal->setText(vistas::DeModelo(caudal));
  int color = estadovalor::kPorDefecto;
  horario->DameColor("Caudal", color);
  vistas::PonColorTexto(f.edCaudal, color);
  // This must come before the copy below, since it resets every profile and day to the defaults.
  InicializaHorario();
  for (int t = 0; t < kTipos; ++t) {
    // A schedule with fewer than ten names reads as free for the rest, and a free type keeps the
    // default profile of 100.
    const std::string n = static_cast<size_t>(t) < horario->diarios.size() ? horario->diarios[static_cast<size_t>(t)] : "";
    if (nombreLibre(n)) continue;
    ponTexto(f.cuadriculaColor, t + 1, 1, vistas::DeModelo(n));
    perfiles[static_cast<size_t>(t)] = horario->valores[static_cast<size_t>(t)];
  }
  for (int d = 0; d < kDias; ++d) diasTipo[static_cast<size_t>(d)] = horario->diaAnual[static_cast<size_t>(d)];
  f.CuadAn->viewport()->update();
  f.cuadriculaColor->viewport()->update();
  // The chart still shows the defaults at this point. Row 1 is current, so this call shows the
  // loaded values of type 0 and sets the assign button.
  CuadriculaColorClick();
  Configura();
}

void VistaEspacio::AceptarVentilacion() {
  TforVentanaEspacio& f = *formulario_;
  std::string nombre = NombreExtractor();
  bdVentilacion* elementos = bdVentilacion::DameLista(kListaPrograma);
  bdHorariosAnuales* horarios = bdHorariosAnuales::DameInstancia(kListaVentilacion);
  if (f.rbNoExiste->isChecked()) {
    if (ObjetoBase* e = elementos->BuscaPorNombre(nombre)) elementos->QuitaHijo(e);  // the catalogue frees it
    if (ObjetoBase* h = horarios->BuscaPorNombre(nombre)) {
      horarios->QuitaHijo(h);  // the schedule list only lets it go
      // The member is cleared before the delete, so the view does not keep a pointer to a freed
      // schedule.
      if (h == horario) horario = nullptr;
      delete h;
    }
    return;
  }
  ObjetoBase* elemento = elementos->BuscaPorNombre(nombre);
  if (!elemento) {
    // The catalogue returns the name it gave, so the element is looked up under that one, and the
    // schedule below is asked for with it too.
    nombre = elementos->CreaHijoConNombre(nombre, Ventilacion::kTipo, false);
    elemento = elementos->BuscaPorNombre(nombre);
  }
  if (!elemento) return;
  elemento->PonPropiedad("tipoVentilacion", std::string("FLOW"));
  elemento->PonPropiedad("horario", nombre);
  horario = dynamic_cast<HorarioAnual*>(horarios->BuscaPorNombre(nombre));
  if (!horario) {
    const std::string dado = horarios->CreaHijoConNombre(nombre, HorarioAnual::kTipo, false);
    horario = dynamic_cast<HorarioAnual*>(horarios->BuscaPorNombre(dado));
    // The element names the schedule it got.
    if (horario && dado != nombre) elemento->PonPropiedad("horario", dado);
  }
  if (!horario) return;
  horario->conErrores = false;
  horario->PonPropiedad("Grupo", PalabrasHorario::kVentilacionEspacio);
  horario->PonPropiedad("Tipo", PalabrasHorario::kFraction);
  horario->PonPropiedad("Caudal", vistas::AModelo(f.edCaudal->text()));
  // Every slot starts as free, so a type whose name was erased in the legend does not keep its old
  // name in the schedule.
  horario->diarios.assign(kTipos, " ");
  for (int fila = 1; fila <= kTipos; ++fila) {
    const std::string n = nombreFila(f, fila);
    if (n.empty()) continue;
    const size_t t = static_cast<size_t>(fila - 1);
    horario->diarios[t] = n;
    horario->indiceDiario[t] = fila - 1;
    horario->valores[t] = perfiles[t];
  }
  // Only the 365 real days are copied, although the working array is longer. Each value is a day
  // type and therefore also the index of its name and profile.
  for (int d = 0; d < kDias; ++d) horario->diaAnual[static_cast<size_t>(d)] = diasTipo[static_cast<size_t>(d)];
}

void VistaEspacio::CargaRadiante() {}
void VistaEspacio::AceptarRadiante() {}
