/*
 * Lists the project's plans in a four-column grid and applies changes of visibility and elevation
 * as soon as they are made. The name in column 0 is the only link between a row and its plan:
 * PlanoDeFila reads it and looks it up in the current bdPlanos, so no row keeps a pointer.
 * FormShow rebuilds the rows each time the window is shown and after a deletion. Loading and
 * reference points are handed to the hooks cargaPlano and referenciaPlano, after which the window
 * closes.
 */
#include "editors/ui/TforVentanaPlanos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vtkRenderWindow.h>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Texto1252.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/Plano.h"
#include "editors/ui/TforVentanaCotaPlano.h"
#include "model/bdPlanos.h"
#include "platform/Mensajes.h"

TforVentanaPlanos* forVentanaPlanos = nullptr;

namespace {
QString aQt(const std::string& t) { return QString::fromStdString(texto1252::aUtf8(t)); }
}  // namespace

TforVentanaPlanos::TforVentanaPlanos(QWidget* propietario) : QWidget(propietario, Qt::Window) {
  setObjectName("forVentanaPlanos");
  setWindowTitle("Planos");
  // CustomizeWindowHint turns off the default title-bar hints, so the bar has just the title,
  // system menu and close button named here.
  setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint);
  resize(525, 375);
  planos = bdPlanos::DameInstancia();
  gdPlanos = new QTableWidget(1, 4, this);
  gdPlanos->setObjectName("gdPlanos");
  gdPlanos->horizontalHeader()->hide();
  gdPlanos->verticalHeader()->hide();
  gdPlanos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gdPlanos->setSelectionMode(QAbstractItemView::ContiguousSelection);
  gdPlanos->setShowGrid(true);
  gdPlanos->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  const int anchos[4] = {97, 191, 90, 79};
  for (int c = 0; c < 4; ++c) gdPlanos->setColumnWidth(c, anchos[c]);
  btnCargar = new QPushButton("Cargar", this);
  btnCargar->setObjectName("btnCargar");
  btnCalibrar = new QPushButton("Puntos de Referencia", this);
  btnCalibrar->setObjectName("btnCalibrar");
  btnEliminar = new QPushButton("Eliminar", this);
  btnEliminar->setObjectName("btnEliminar");
  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(gdPlanos);
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {btnCargar, btnCalibrar, btnEliminar, btnAceptar}) botones->addWidget(b);
  todo->addLayout(botones);
  // The heading row in the first place; FormShow writes the name column's own.
  PonCelda(0, 0, "      Planta");
  // cellClicked gives the row first and gdPlanosClick takes the column first, hence the swap.
  connect(gdPlanos, &QTableWidget::cellClicked, this, [this](int fila, int columna) { gdPlanosClick(columna, fila); });
  connect(btnCargar, &QPushButton::clicked, this, [this] { btnCargarClick(); });
  connect(btnCalibrar, &QPushButton::clicked, this, [this] { btnCalibrarClick(); });
  connect(btnEliminar, &QPushButton::clicked, this, [this] { btnEliminarClick(); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
}

TforVentanaPlanos::~TforVentanaPlanos() {
  // The global is cleared only if it points to this window, so destroying another instance leaves
  // it valid.
  if (forVentanaPlanos == this) forVentanaPlanos = nullptr;
}

void TforVentanaPlanos::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  FormShow();
}

// Gives an empty string for a cell that has no item yet. The text is converted back to the model's
// encoding, so that a name read here can be compared with the names in bdPlanos.
std::string TforVentanaPlanos::Celda(int columna, int fila) const {
  QTableWidgetItem* i = gdPlanos->item(fila, columna);
  return i ? texto1252::desdeUtf8(i->text().toStdString()) : std::string();
}

void TforVentanaPlanos::PonCelda(int columna, int fila, const std::string& texto) {
  QTableWidgetItem* i = gdPlanos->item(fila, columna);
  // A cell has no item until it is first written; setItem then hands the new one over to the grid,
  // which deletes it.
  if (!i) {
    i = new QTableWidgetItem;
    gdPlanos->setItem(fila, columna, i);
  }
  i->setText(aQt(texto));
}

Plano* TforVentanaPlanos::PlanoDeFila(int fila) {
  // A list replaced since start-up (a project opened) is looked up again.
  planos = bdPlanos::DameInstancia();
  // currentRow() is -1 when the grid has no current cell. Row 0 is not stopped here, so callers
  // that act on a plan have to rule out the heading themselves.
  if (fila < 0) return nullptr;
  return dynamic_cast<Plano*>(planos->BuscaPorNombre(Celda(0, fila)));
}

void TforVentanaPlanos::FormShow() {
  // btnCargarClick minimises the window before closing it, so it can still be in that state when
  // it is shown again.
  if (isMinimized()) showNormal();
  planos = bdPlanos::DameInstancia();
  PonCelda(0, 0, "      Nombre");
  PonCelda(1, 0, "      Fichero");
  PonCelda(2, 0, "      Visible");
  PonCelda(3, 0, "      Cota");
  std::vector<std::string> nombres;
  for (int i = 0; i < planos->NumeroHijos(); ++i) nombres.push_back(planos->DameHijo(i)->DameNombre());
  // The extra row is the heading: child i goes to row i + 1. Shrinking the count also drops the
  // rows left by an earlier, longer list.
  gdPlanos->setRowCount(static_cast<int>(nombres.size()) + 1);
  for (size_t i = 0; i < nombres.size(); ++i) {
    const int fila = static_cast<int>(i) + 1;
    PonCelda(0, fila, nombres[i]);
    auto* plano = dynamic_cast<Plano*>(planos->BuscaPorNombre(nombres[i]));
    PonCelda(1, fila, plano ? plano->fichero : "");
    PonCelda(2, fila, plano && plano->visible ? "Si" : "No");
    PonCelda(3, fila, ConfiguracionRegional::RealATextoFijo(plano ? plano->cota : 0.0, 3));
  }
}

void TforVentanaPlanos::gdPlanosClick(int columna, int fila) {
  if (columna == 2) {
    // The cell's own text is the state being switched: "No" becomes "Si" and the plan's actors are
    // shown, "Si" becomes "No" and they are removed. The heading's text matches neither, so a
    // click on it does nothing.
    const std::string valor = Celda(2, fila);
    if (valor.empty()) {
      PonCelda(2, fila, "Si");
    } else if (valor == "No") {
      PonCelda(2, fila, "Si");
      if (Plano* p = PlanoDeFila(fila)) p->MuestraActores();
    } else if (valor == "Si") {
      PonCelda(2, fila, "No");
      if (Plano* p = PlanoDeFila(fila)) p->BorraActores();
    }
    return;
  }
  if (columna != 3 || fila == 0) return;
  // A row whose plan has gone changes nothing.
  Plano* plano = PlanoDeFila(fila);
  if (!plano) return;
  // The form starts from the number as displayed, not from the plan's own cota.
  std::string texto = Celda(3, fila);
  ConfiguracionRegional::AjustaSeparadorDecimal(texto);
  double leido = 0;
  ConfiguracionRegional::TextoAReal(texto, leido);
  float cota = static_cast<float>(leido);
  // Both ways edit the local cota through its address, so a hook must have finished its work when
  // it returns; a later write would reach a variable that no longer exists.
  if (pideCota) {
    pideCota(&cota);
  } else {
    TforVentanaCotaPlano forma(this, &cota);
    forma.exec();
  }
  PonCelda(3, fila, ConfiguracionRegional::RealATextoFijo(cota, 2));
  plano->PonCota(cota);
  // A plan without a window has nothing to repaint; otherwise the new elevation is drawn at once.
  if (plano->ventana) plano->ventana->GetRenderWindow()->Render();
}

void TforVentanaPlanos::btnCargarClick() {
  if (!cargaPlano) {
    mensajes::AvisaNoDisponible("Cargar");
    return;
  }
  // Minimising takes the window out of the way while the hook runs; it is closed once the hook
  // returns.
  showMinimized();
  cargaPlano();
  close();
}

void TforVentanaPlanos::btnCalibrarClick() {
  Plano* plano = PlanoDeFila(gdPlanos->currentRow());
  if (!plano || gdPlanos->currentRow() == 0) {
    mensajes::muestra("Debe seleccionar un plano antes", "Error");
    return;
  }
  if (!referenciaPlano) {
    mensajes::AvisaNoDisponible("Puntos de Referencia");
    return;
  }
  referenciaPlano(plano, "Haga clic en el punto de referencia e indique sus coordenadas");
  close();
}

void TforVentanaPlanos::btnEliminarClick() {
  const int fila = gdPlanos->currentRow();
  if (fila <= 0) {
    mensajes::muestra("Debe seleccionar un plano antes", "Error");
    return;
  }
  const std::string nombre = Celda(0, fila);
  if (mensajes::muestra("¿Está seguro de que desea eliminar el elemento " + texto1252::aUtf8(nombre) + "?",
                        "Confirmación", mensajes::Icono::Pregunta, mensajes::Botones::SiNo) != mensajes::Respuesta::Si)
    return;
  Plano* plano = PlanoDeFila(fila);
  if (!plano) return;
  // The order matters: the actors go first, then primerPlano, then the place in the list, and the
  // object last. Destroying the plan earlier would leave the list or primerPlano pointing to freed
  // memory. After QuitaHijo this method is the one that frees it.
  plano->BorraActores();
  if (planos->primerPlano == plano) {
    planos->primerPlano = nullptr;
    if (quitaPlanoCargado) quitaPlanoCargado();
  }
  planos->QuitaHijo(plano);
  delete plano;
  FormShow();
}

// Visibility and elevation were already applied when clicked, so nothing is read from the grid
// here: the project is marked as changed and the window closes.
void TforVentanaPlanos::btnAceptarClick() {
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  close();
}
