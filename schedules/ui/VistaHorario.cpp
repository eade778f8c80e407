/*
 * Keeps the profile list, hourly grid, chart, calendar and 3D plot of the schedules window in step
 * with one annual schedule. Selecting a schedule node resets the editors, finds the schedule by
 * the node's text and copies it into the working copies; edits then write both those copies and
 * the schedule. Profile names have no working copy: the profile list itself holds them until
 * CargaDatos or NombrePerfil passes them on. Throughout, profile p sits in row p + 1 of its list
 * and hour h in column h + 1 of the hourly grid.
 */
#include "schedules/ui/VistaHorario.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/ui/UtilUi.h"
#include "platform/Mensajes.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/HorarioAnual.h"
#include "schedules/PalabrasHorario.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/ui/ArbolCeldas.h"
#include "schedules/ui/TextoHorarios.h"
#include "schedules/ui/TforVentanaCargarHD.h"
#include "schedules/ui/TforVentanaGrafico3D.h"
#include "schedules/ui/TforVentanaGuardarHD.h"
#include "schedules/ui/TforVentanaHorarios.h"
#include "schedules/ui/VistaCargarHA.h"

using namespace QtCharts;
using arbolceldas::celda;
using arbolceldas::nivel;

namespace {

QString textoValor(float v) { return textoui::aQt(ConfiguracionRegional::RealATexto(double(v), 15)); }

// The colours of the platform's system colours these grids use.
QColor colorTitulo() { return QApplication::palette().color(QPalette::Button); }
QColor colorSombra() { return QApplication::palette().color(QPalette::Shadow); }

}  // namespace

// The entries refer to the PalabrasHorario words instead of copying them, so those strings must
// live as long as this table.
const std::array<VistaHorario::Grupo, 4>& VistaHorario::Grupos() {
  static const std::array<Grupo, 4> g = {{
      {"Fuentes Internas", PalabrasHorario::kFraccion, PalabrasHorario::kInternas, 0, 100, 20},
      {"Temperaturas", PalabrasHorario::kTemperatura, PalabrasHorario::kTemperaturas, 0, 35, 7},
      {"Equipo Acondicionador", PalabrasHorario::kOnOff, PalabrasHorario::kEquipos, 0, 1, 1},
      {"Ventilación / Infiltración", PalabrasHorario::kFraccion, PalabrasHorario::kVentilacion, 0, 100,
       20},
  }};
  return g;
}

// The label shown in the tree is the key, compared exactly and with its accents, so a group node's
// text must stay identical to its entry in Grupos.
const VistaHorario::Grupo* VistaHorario::BuscaGrupo(const QString& etiqueta) {
  for (const Grupo& g : Grupos())
    if (etiqueta == QString::fromUtf8(g.etiqueta)) return &g;
  return nullptr;
}

std::string VistaHorario::TipoDeGrupo(const QString& etiqueta) {
  const Grupo* g = BuscaGrupo(etiqueta);
  return g ? g->tipo : std::string();
}

// Leaves serie null: it has to be set before any call that writes chart points, SeleccionaNodo
// among them. Profiles start at 100, the same as the initial ejeMaximo.
VistaHorario::VistaHorario(TforVentanaHorarios* v) : ventana(v) {
  static const QColor colores[kPerfiles] = {
      QColor(255, 255, 255), QColor(192, 57, 43),  QColor(46, 134, 193), QColor(40, 140, 80),
      QColor(214, 137, 16),  QColor(125, 60, 152), QColor(23, 130, 120), QColor(160, 64, 0),
      QColor(93, 109, 126),  QColor(203, 67, 53),  QColor(40, 55, 71),   QColor(120, 66, 18)};
  for (int p = 0; p < kPerfiles; ++p) colorPerfil[size_t(p)] = colores[p];
  for (auto& perfil : valoresPerfil) perfil.fill(100.0f);
}

// ---- View steps.

void VistaHorario::Mostrar() {
  if (!horario) return;
  for (int k = 0; k < HorarioAnual::kSlots; ++k) {
    // The schedule may hold fewer names than there are slots; the missing ones are shown as empty
    // cells.
    std::string n = size_t(k) < horario->diarios.size() ? horario->diarios[size_t(k)] : std::string();
    if (n == " ") n.clear();  // a free slot
    celda(ventana->cuadriculaColor, k + 1, 1)->setText(textoui::aQt(n));
  }
  for (int p = 0; p < kPerfiles; ++p)
    for (int h = 0; h < kHoras; ++h) valoresPerfil[size_t(p)][size_t(h)] = horario->valores[size_t(p)][size_t(h)];
  for (int d = 0; d < kDias; ++d) diaPerfil[size_t(d)] = horario->diaAnual[size_t(d)];
  ventana->CuadAn->viewport()->update();
  ventana->cuadriculaColor->viewport()->update();
}

void VistaHorario::CargaDatos() {
  if (!horario) return;
  for (int p = 0; p < kPerfiles; ++p)
    for (int h = 0; h < kHoras; ++h) horario->valores[size_t(p)][size_t(h)] = valoresPerfil[size_t(p)][size_t(h)];
  for (int d = 0; d < kDias; ++d) horario->diaAnual[size_t(d)] = diaPerfil[size_t(d)];
  // Gives every slot an entry before the loop indexes it. An empty cell is stored as a single
  // space, which Mostrar turns back into an empty cell.
  horario->diarios.resize(HorarioAnual::kSlots, " ");
  for (int k = 0; k < HorarioAnual::kSlots; ++k) {
    const QTableWidgetItem* i = ventana->cuadriculaColor->item(k + 1, 1);
    const std::string n = i ? textoui::aModelo(i->text()) : std::string();
    horario->diarios[size_t(k)] = n.empty() ? " " : n;
  }
}

// ---- Tree.

void VistaHorario::PonRango(float minimo, float maximo, float paso) {
  // These limits do more than scale the axis: typed, clicked and dragged values are all clamped to
  // them.
  ejeMinimo = minimo;
  ejeMaximo = maximo;
  ventana->ejeIzquierdo->setRange(minimo, maximo);
  // Ticks are the intervals plus one: 0 to 35 in steps of 7 gives 5 + 1 = 6. Rounding keeps a
  // quotient just below a whole number from losing a tick, and a step of zero or less leaves only
  // the two ends instead of dividing by it.
  ventana->ejeIzquierdo->setTickCount(paso > 0 ? int(std::lround((maximo - minimo) / paso)) + 1 : 2);
}

// Resets the editors even when it enables them, so it has to run before Mostrar; called
// afterwards, it would wipe what had just been loaded.
void VistaHorario::PonEdicion(bool edicion) {
  for (int r = 1; r <= 10; ++r) celda(ventana->cuadriculaColor, r, 1)->setText(QString());
  for (int r = 1; r <= 10; ++r) valoresPerfil[size_t(r - 1)].fill(100.0f);
  perfilActual = -1;
  // Day value 0 means the first profile, whose colour is white, so the calendar looks blank.
  diaPerfil.fill(0);
  ventana->CuadAn->viewport()->update();
  ventana->cuadriculaColor->viewport()->update();
  ventana->cuadriculaColor->setEnabled(edicion);
  ventana->CuadAn->setEnabled(edicion);
  ventana->grafico->setEnabled(edicion);
}

// Level 1 is a group and level 2 a schedule below it, so a node returned from here has a parent
// that carries the group label.
QTreeWidgetItem* VistaHorario::NodoHorario() const {
  QTreeWidgetItem* n = ventana->Arbol->currentItem();
  return nivel(n) == 2 ? n : nullptr;
}

void VistaHorario::SeleccionaNodo(QTreeWidgetItem* nodo) {
  // Row 1 becomes current first, so that the closing SeleccionaPerfil shows the first profile
  // whatever row was current before.
  ventana->cuadriculaColor->setCurrentCell(1, 1);
  switch (nivel(nodo)) {
    case 2: {
      PonEdicion(true);
      if (const Grupo* g = BuscaGrupo(nodo->parent()->text(0))) PonRango(g->minimo, g->maximo, g->paso);
      bdHorariosAnuales* lista = bdHorariosAnuales::DameInstancia(3);
      ObjetoBase* h = lista->BuscaPorNombre(textoui::aModelo(nodo->text(0)));
      // The search can answer the list itself, which is no schedule. That case and an object of
      // another type both leave horario null, and the cleared editors stay as PonEdicion left
      // them.
      horario = h != lista ? dynamic_cast<HorarioAnual*>(h) : nullptr;
      if (horario) Mostrar();
      break;
    }
    case 1:
      // A group opens and then falls through, because it is treated like any node that is not a
      // schedule: editors cleared and disabled.
      nodo->setExpanded(true);
      [[fallthrough]];
    default:
      PonEdicion(false);
      // Must be null before SeleccionaPerfil runs, which would otherwise show the values of the
      // schedule selected earlier.
      horario = nullptr;
      break;
  }
  SeleccionaPerfil();
}

void VistaHorario::NuevoHorario(QTreeWidgetItem* nodoGrupo) {
  if (nivel(nodoGrupo) != 1) return;
  const Grupo* g = BuscaGrupo(nodoGrupo->text(0));
  bdHorariosAnuales* lista = bdHorariosAnuales::DameInstancia(3);
  FabricaHorarios::Registra();
  // CreaHijo returns the name the child was given. It serves to find the object and becomes the
  // node's text, by which SeleccionaNodo finds the schedule again later.
  const std::string nombre = lista->CreaHijo("Horario", HorarioAnual::kTipo);
  auto* nuevo = dynamic_cast<HorarioAnual*>(lista->BuscaPorNombre(nombre));
  if (!nuevo) return;
  auto* nodo = new QTreeWidgetItem(nodoGrupo, QStringList(textoui::aQt(nombre)));
  nodo->setFlags(nodo->flags() | Qt::ItemIsEditable);
  if (g) {
    nuevo->PonPropiedad("Tipo", g->tipo);
    nuevo->PonPropiedad("Grupo", g->grupo);
  }
  UtilUi::PonIconoNodo(nodo, 3);
  nodoGrupo->setExpanded(true);
  ventana->Arbol->setCurrentItem(nodo);  // shows it
  // The schedule and range are set here directly, so the filling below does not depend on what the
  // change of current node sets off.
  horario = nuevo;
  if (g) PonRango(g->minimo, g->maximo, g->paso);
  // Every hour of every profile starts at the top of the range, in the schedule too,
  // so what the grid shows is what the schedule holds.
  for (int h = 0; h < kHoras; ++h) {
    // Under "Temperaturas", for example, the chart, the grid, the working copies and the schedule
    // all receive 35.
    serie->replace(h, h, ejeMaximo);
    celda(ventana->cuadricula, 1, h + 1)->setText(textoValor(ejeMaximo));
    for (int p = 0; p < kPerfiles; ++p) {
      valoresPerfil[size_t(p)][size_t(h)] = ejeMaximo;
      horario->valores[size_t(p)][size_t(h)] = ejeMaximo;
    }
  }
  celda(ventana->cuadriculaColor, 1, 1)->setText(QStringLiteral("Diario"));
  horario->diarios.resize(HorarioAnual::kSlots, " ");
  horario->diarios[0] = "Diario";
  // Comes after the name is written, since the assign button is enabled only when the current row
  // has a name.
  SeleccionaPerfil();
}

// Adds only a tree node here. The schedule behind it is looked up by the node's text in the
// project list when the node is selected. An empty name from the dialog adds nothing.
void VistaHorario::CargaHorario(QTreeWidgetItem* nodoGrupo) {
  if (nivel(nodoGrupo) != 1) return;
  VistaCargarHA carga(TipoDeGrupo(nodoGrupo->text(0)), ventana);
  carga.Mostrar();
  if (carga.DameNombre().empty()) return;
  auto* nodo = new QTreeWidgetItem(nodoGrupo, QStringList(textoui::aQt(carga.DameNombre())));
  nodo->setFlags(nodo->flags() | Qt::ItemIsEditable);
  UtilUi::PonIconoNodo(nodo, 3);
}

void VistaHorario::GuardaHorario(QTreeWidgetItem* nodo) {
  if (nivel(nodo) != 2) return;
  const std::string nombre = textoui::aModelo(nodo->text(0));
  bdHorariosAnuales* usuario = bdHorariosAnuales::DameInstanciaUsuario();
  // The library as it stands on disk, so that saving keeps every stored schedule once.
  usuario->CargaFicheroUsuario();
  ObjetoBase* guardado = usuario->BuscaPorNombre(nombre);
  if (!guardado || guardado == usuario) {
    FabricaHorarios::Registra();
    const std::string creado = usuario->CreaHijoConNombre(nombre, HorarioAnual::kTipo, false);
    // Only a child that received exactly the requested name is filled; under another name, the
    // copy would not match the tree node.
    guardado = creado == nombre ? usuario->BuscaPorNombre(creado) : nullptr;
  }
  if (guardado && guardado != usuario) {
    // Brings the names and values held by the window into the shown schedule before it is copied.
    // The copy then replaces the contents of a library entry that already has this name.
    CargaDatos();
    bdHorariosAnuales* proyecto = bdHorariosAnuales::DameInstancia(3);
    ObjetoBase* mostrado = proyecto->BuscaPorNombre(nombre);
    if (mostrado && mostrado != proyecto) guardado->Copia(mostrado);
  }
  usuario->GuardaFichero();
}

// Only a change of "Nombre" reaches the schedule; other properties are ignored, as is any change
// while no schedule is shown.
void VistaHorario::PonPropiedad(const std::string& propiedad, const std::string& valor) {
  if (propiedad == "Nombre" && horario) horario->PonPropiedad("Nombre", valor);
}

// ---- Profiles and hours.

void VistaHorario::MuestraValores(const std::array<float, kHoras>& v) {
  // Changes the display only and stores nothing. QLineSeries::replace swaps an existing point and
  // adds none, so serie must already hold points 0 to 23.
  for (int h = 0; h < kHoras; ++h) {
    serie->replace(h, h, v[size_t(h)]);
    celda(ventana->cuadricula, 1, h + 1)->setText(textoValor(v[size_t(h)]));
  }
}

// Prefers the values of the shown schedule and falls back on the working copies without one,
// whereas MuestraPerfil reads only the working copies and leaves the assign button alone.
void VistaHorario::SeleccionaPerfil() {
  QTableWidget* t = ventana->cuadriculaColor;
  const int fila = t->currentRow();
  t->setCurrentCell(fila, 1);
  perfilActual = fila - 1;
  const QTableWidgetItem* nombre = fila >= 1 ? t->item(fila, 1) : nullptr;
  // A profile without a name cannot be assigned to days through the button.
  ventana->btnAsignar->setEnabled(nombre && !nombre->text().isEmpty());
  // On the title row, or with no current row, perfilActual stays negative. The chart keeps its
  // last values, and GuardaValor drops edits until a profile is chosen.
  if (perfilActual < 0 || perfilActual >= kPerfiles) return;
  std::array<float, kHoras> v{};
  for (int h = 0; h < kHoras; ++h)
    v[size_t(h)] = horario ? horario->valores[size_t(perfilActual)][size_t(h)]
                           : valoresPerfil[size_t(perfilActual)][size_t(h)];
  MuestraValores(v);
}

void VistaHorario::MuestraPerfil() {
  QTableWidget* t = ventana->cuadriculaColor;
  const int fila = t->currentRow();
  t->setCurrentCell(fila, 1);
  perfilActual = fila - 1;
  if (perfilActual < 0 || perfilActual >= kPerfiles) return;
  MuestraValores(valoresPerfil[size_t(perfilActual)]);
}

void VistaHorario::NombrePerfil() {
  QTableWidget* t = ventana->cuadriculaColor;
  const int fila = t->currentRow();
  if (fila < 1 || fila > 10) return;
  const QTableWidgetItem* i = t->item(fila, 1);
  const QString texto = i ? i->text() : QString();
  if (horario) {
    // Guarantees that the slot exists before it is written, since a schedule may arrive with a
    // shorter list.
    horario->diarios.resize(HorarioAnual::kSlots, " ");
    const std::string n = textoui::aModelo(texto);
    horario->diarios[size_t(fila - 1)] = n.empty() ? " " : n;
  }
  ventana->btnAsignar->setEnabled(!texto.isEmpty());
}

// The typed, clicked and dragged values all end here, which keeps the working copy and the
// schedule equal. An hour or profile out of range is dropped silently.
void VistaHorario::GuardaValor(int hora, float v) {
  if (perfilActual < 0 || perfilActual >= kPerfiles || hora < 0 || hora >= kHoras) return;
  valoresPerfil[size_t(perfilActual)][size_t(hora)] = v;
  if (horario) horario->valores[size_t(perfilActual)][size_t(hora)] = v;
}

void VistaHorario::CambiaValorHora(int columna) {
  if (columna < 1 || columna > kHoras) return;
  double v = 0;
  ConfiguracionRegional::TextoAReal(textoui::aModelo(ventana->TextoHora(columna)), v);
  float valor = float(v);
  QTableWidgetItem* i = celda(ventana->cuadricula, 1, columna);
  // Rewrites the cell and also an editor still open on it, which would otherwise go on showing the
  // text that was replaced.
  auto reescribe = [&](float limite) {
    valor = limite;
    i->setText(textoValor(limite));
    if (ventana->editorHora && ventana->cuadricula->currentColumn() == columna)
      ventana->editorHora->setText(textoValor(limite));
  };
  // With a range of 0 to 100, 120 becomes 100 and -5 becomes 0. A value inside the range is kept
  // as typed, fractions included, unlike one set on the chart.
  if (valor >= ejeMaximo)
    reescribe(ejeMaximo);
  else if (valor < ejeMinimo)
    reescribe(ejeMinimo);
  serie->replace(columna - 1, columna - 1, valor);
  GuardaValor(columna - 1, valor);
}

void VistaHorario::ColoresCeldaPerfil(int r, int c, bool, QColor& fondo, QColor& texto) const {
  texto = Qt::black;
  if (r == 0) {
    fondo = colorTitulo();
    return;
  }
  if (c == 0) {
    // Column 0 acts as the colour key and returns before the selection is considered, so it keeps
    // its colour in the highlighted row. Rows beyond the palette reuse the last colour.
    fondo = colorPerfil[size_t(std::min(r - 1, kPerfiles - 1))];
    return;
  }
  const auto rangos = ventana->cuadriculaColor->selectedRanges();
  // The whole row is highlighted from the top row of the selection, the same row that Asigna takes
  // as the profile to assign.
  const int arriba = rangos.isEmpty() ? ventana->cuadriculaColor->currentRow() : rangos.first().topRow();
  if (r == arriba) {
    fondo = colorSombra();
    texto = Qt::white;
  } else {
    fondo = Qt::white;
  }
}

void VistaHorario::ColoresCeldaCalendario(int r, int c, bool seleccionada, QColor& fondo, QColor& texto) const {
  fondo = Qt::white;
  texto = Qt::black;
  if (seleccionada) {
    fondo = colorSombra();
    texto = Qt::white;
    return;
  }
  // Each row is seven days: row 1, column 1 is day 0 and row 53, column 1 is day 7 * 52 = 364, the
  // last. The remaining cells of row 53 fall outside the year and are painted like the first
  // profile.
  const int d = 7 * (r - 1) + (c - 1);
  const int p = (d >= 0 && d < kDias) ? diaPerfil[size_t(d)] : 0;
  if (p >= 0 && p < kPerfiles) fondo = colorPerfil[size_t(p)];
  texto = fondo == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
  // Titles are painted last because the formula can give them a real day: row 2, column 0 works
  // out as day 6.
  if (r == 0 || c == 0) {
    fondo = colorTitulo();
    texto = Qt::black;
  }
}

// ---- Chart.

void VistaHorario::PonArrastre() { arrastrando = true; }

float VistaHorario::ValorDeAltura(double y) const {
  QChart* chart = ventana->grafico->chart();
  // Only the height matters, so the centre of the plot serves as an arbitrary x. The conversion
  // needs serie to be attached to this chart.
  const double bruto = chart->mapToValue(QPointF(chart->plotArea().center().x(), y), serie).y();
  // In a group that runs from 0 to 1, a height of 0.6 gives 1, so the chart can set only 0 or 1
  // there.
  float v = float(std::lround(bruto));
  if (v >= ejeMaximo) v = ejeMaximo;
  if (v < ejeMinimo) v = ejeMinimo;
  return v;
}

void VistaHorario::PulsaPunto(int i, double y) {
  // The point is remembered even when no press has been noted through PonArrastre; in that case
  // its value does not change.
  puntoActivo = i;
  if (!arrastrando || i < 0 || i >= kHoras) return;
  const float v = ValorDeAltura(y);
  serie->replace(i, i, v);
  celda(ventana->cuadricula, 1, i + 1)->setText(textoValor(v));
  GuardaValor(i, v);
}

// Only the height is taken, so moving sideways goes on changing the hour that was pressed rather
// than its neighbours.
void VistaHorario::ArrastraPunto(double y) {
  if (!arrastrando || puntoActivo < 0 || puntoActivo >= kHoras) return;
  const float v = ValorDeAltura(y);
  serie->replace(puntoActivo, puntoActivo, v);
  celda(ventana->cuadricula, 1, puntoActivo + 1)->setText(textoValor(v));
  ventana->cuadricula->setCurrentCell(1, puntoActivo + 1);
  GuardaValor(puntoActivo, v);
}

// An index outside 0 to 23, such as -1, makes later drags do nothing.
void VistaHorario::PonPunto(int i) { puntoActivo = i; }

// ---- Calendar.

void VistaHorario::Asigna() {
  const auto perfiles = ventana->cuadriculaColor->selectedRanges();
  const int fila = perfiles.isEmpty() ? ventana->cuadriculaColor->currentRow() : perfiles.first().topRow();
  const int p = fila - 1;
  if (p < 0 || p >= kPerfiles) return;
  for (const QTableWidgetSelectionRange& s : ventana->CuadAn->selectedRanges())
    for (int c = s.leftColumn(); c <= s.rightColumn(); ++c)
      for (int r = s.topRow(); r <= s.bottomRow(); ++r) {
        // A selection may take in the titles, which are no days; the next check drops the cells of
        // row 53 after day 364.
        if (r < 1 || r > 53 || c < 1 || c > 7) continue;
        const int d = 7 * (r - 1) + (c - 1);
        if (d >= kDias) continue;
        diaPerfil[size_t(d)] = p;
        if (horario) horario->diaAnual[size_t(d)] = p;
      }
  // Cell colours are worked out from diaPerfil while painting, so a repaint is enough to show the
  // new assignment.
  ventana->CuadAn->viewport()->update();
}

void VistaHorario::MuestraPerfilDia() {
  // With no current cell, both indexes are -1 and the result is -16, which the next check rejects.
  const int d = 7 * (ventana->CuadAn->currentRow() - 1) + (ventana->CuadAn->currentColumn() - 1);
  if (d < 0 || d >= kDias) return;
  perfilActual = diaPerfil[size_t(d)];
  if (perfilActual < 0 || perfilActual >= kPerfiles) return;
  ventana->cuadriculaColor->setCurrentCell(perfilActual + 1, 1);
  MuestraValores(valoresPerfil[size_t(perfilActual)]);
}

// ---- Library profiles and the 3D plot.

std::string VistaHorario::TipoDelNodo() const {
  QTreeWidgetItem* n = NodoHorario();
  return n ? TipoDeGrupo(n->parent()->text(0)) : std::string();
}

void VistaHorario::CargaPerfil() {
  TforVentanaCargarHD dialogo(ventana, TipoDelNodo());
  dialogo.exec();
  const std::string nombre = dialogo.DameNombreSeleccionado();
  if (dialogo.ListaHD->currentRow() < 0 || nombre.empty()) return;
  // The target is the row that is current once the dialog has closed, and only the ten named rows
  // accept a profile.
  const int fila = ventana->cuadriculaColor->currentRow();
  if (fila < 1 || fila > 10) return;
  bdHorariosDiarios* usuario = bdHorariosDiarios::DameInstancia(2);
  ObjetoBase* diario = usuario->BuscaPorNombre(nombre);
  if (!diario || diario == usuario) return;
  ListaCadenas textos;
  diario->DameLista("Valores", textos);
  // All 24 hours are checked before any is stored, so a bad profile never half-loads.
  std::array<float, kHoras> v{};
  // A longer list is accepted and only its first 24 values are used; the loop stops at the first
  // text that is no number.
  bool valido = textos.size() >= size_t(kHoras);
  for (int h = 0; h < kHoras && valido; ++h) {
    double x = 0;
    valido = ConfiguracionRegional::TextoAReal(textos[size_t(h)], x);
    v[size_t(h)] = float(x);
  }
  if (!valido) {
    mensajes::muestra("El horario diario " + texto1252::aUtf8(nombre) + " no tiene 24 valores horarios válidos.",
                      "Error", mensajes::Icono::Error);
    return;
  }
  celda(ventana->cuadriculaColor, fila, 1)->setText(textoui::aQt(nombre));
  for (int h = 0; h < kHoras; ++h) {
    valoresPerfil[size_t(fila - 1)][size_t(h)] = v[size_t(h)];
    if (horario) horario->valores[size_t(fila - 1)][size_t(h)] = v[size_t(h)];
  }
  if (horario) {
    horario->diarios.resize(HorarioAnual::kSlots, " ");
    horario->diarios[size_t(fila - 1)] = nombre;
  }
  // Redraws the chart and hourly grid from the stored values and enables the assign button, now
  // that the row has a name.
  SeleccionaPerfil();
}

void VistaHorario::GuardaPerfil() {
  if (perfilActual < 0 || perfilActual >= kPerfiles) return;
  const QTableWidgetItem* i = ventana->cuadriculaColor->item(perfilActual + 1, 1);
  const std::string propuesto = i ? textoui::aModelo(i->text()) : std::string();
  TforVentanaGuardarHD dialogo(ventana, TipoDelNodo(), valoresPerfil[size_t(perfilActual)], propuesto);
  dialogo.exec();
  const int fila = ventana->cuadriculaColor->currentRow();
  if (fila >= 1 && fila <= 10) {
    celda(ventana->cuadriculaColor, fila, 1)->setText(dialogo.edtNombre->text());
    // Writing the cell is not enough by itself: this call passes the name to the schedule and
    // updates the assign button.
    NombrePerfil();
  }
}

void VistaHorario::Visualizar() {
  if (!ventana->grafico3D) return;
  // Override cursors are stacked, so each exit after this point has to restore once, or the wait
  // cursor would remain.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Holds 365 * 24 = 8760 values, day after day: hour 0 of the second day is at index 24.
  std::vector<float> anio(size_t(kDias) * kHoras);
  for (int d = 0; d < kDias; ++d) {
    // The day map is copied from the schedule unchecked, so the number is clamped here before it
    // indexes the profiles.
    const int p = std::clamp(diaPerfil[size_t(d)], 0, kPerfiles - 1);
    for (int h = 0; h < kHoras; ++h) anio[size_t(d * kHoras + h)] = valoresPerfil[size_t(p)][size_t(h)];
  }
  ventana->grafico3D->setVisible(true);
  ventana->grafico3D->Dibuja(anio);
  ventana->grafico3D->show();
  QApplication::restoreOverrideCursor();
}
