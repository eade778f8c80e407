/*
 * Builds the form, turns clicks into a small selection state (marks, their count and the chart
 * request) and asks the tagged result object to redraw. No figures are computed here: month,
 * period, quantity and check box handlers all end in redibuja, which calls Actualiza on the tag.
 * Nothing is redrawn until both formularioSeleccionado and etiqueta have been set. One parentless
 * instance is created on demand and kept until it is freed explicitly.
 */
#include "results/ui/TforResVentanaTarvo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/ObjetoBase.h"
#include "platform/Mensajes.h"
#include "results/ui/FormulariosTarvo.h"

namespace {

// The legend's colours of the six series.
const QColor kColores[6] = {Qt::red, Qt::blue, Qt::darkGreen, Qt::magenta, Qt::darkYellow, Qt::cyan};

}  // namespace

TforResVentanaTarvo::TforResVentanaTarvo(QWidget* propietario) : QWidget(propietario) {
  setWindowTitle(QStringLiteral("Resultados de Ventanas"));
  resize(800, 520);
  SG_Ventana = new QTableWidget(7, 7, this);
  SG_Ventana->horizontalHeader()->hide();
  SG_Ventana->verticalHeader()->hide();
  SG_Ventana->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG_Ventana->setGeometry(8, 8, 560, 175);

  CBMes = new QComboBox(this);
  CBMes->setGeometry(590, 8, 150, 24);
  // Indexes run from 0 for Enero to 11 for Diciembre; Total is 12.
  for (const char* mes : {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre",
                          "Octubre", "Noviembre", "Diciembre", "Total"})
    CBMes->addItem(QString::fromUtf8(mes));
  CBMes->setCurrentIndex(0);

  // Radio buttons exclude each other within one parent, so the two group boxes keep period and
  // quantity as independent choices.
  auto* periodo = new QGroupBox(this);
  periodo->setGeometry(590, 40, 190, 60);
  RB_PO = new QRadioButton(QStringLiteral("Periodo Operación"), periodo);
  RB_PO->setGeometry(8, 8, 175, 20);
  RB_PNO = new QRadioButton(QStringLiteral("Periodo No Operación"), periodo);
  RB_PNO->setGeometry(8, 32, 175, 20);
  RB_PO->setChecked(true);
  auto* magnitud = new QGroupBox(this);
  magnitud->setGeometry(590, 108, 190, 84);
  RB_G = new QRadioButton(QStringLiteral("Ganancias"), magnitud);
  RB_G->setGeometry(8, 8, 175, 20);
  RB_P = new QRadioButton(QStringLiteral("Pérdidas"), magnitud);
  RB_P->setGeometry(8, 32, 175, 20);
  RB_N = new QRadioButton(QStringLiteral("Neto"), magnitud);
  RB_N->setGeometry(8, 56, 175, 20);
  RB_G->setChecked(true);

  for (int k = 0; k < 6; ++k) {
    auto* c = new QCheckBox(this);
    c->setGeometry(590, 200 + 24 * k, 20, 20);
    CheckBoxes[size_t(k)] = c;
    auto* muestra = new QLabel(this);  // the legend's shape of the series
    muestra->setGeometry(615, 205 + 24 * k, 20, 10);
    muestra->setAutoFillBackground(true);
    QPalette p = muestra->palette();
    p.setColor(QPalette::Window, kColores[k]);
    muestra->setPalette(p);
    QObject::connect(c, &QCheckBox::clicked, this, [this, k] { CheckBoxClick(k + 1); });
  }
  btGrafico = new QPushButton(QStringLiteral("Gráfico"), this);
  btGrafico->setGeometry(590, 350, 90, 25);

  // Connected only after the list is filled and its index set, so building the form triggers no
  // redraw.
  QObject::connect(CBMes, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { CBMesClick(); });
  for (QRadioButton* rb : {RB_PO, RB_PNO, RB_G, RB_P, RB_N})
    QObject::connect(rb, &QRadioButton::clicked, this, [this] { CBMesClick(); });
  QObject::connect(btGrafico, &QPushButton::clicked, this, [this] { btGraficoClick(); });
  FormCreate();
}

// Resets the marks but not the boxes, so it belongs where every box is still unticked, as at the
// end of the constructor.
void TforResVentanaTarvo::FormCreate() {
  marcadas = 0;
  marcada.fill(0);
}

void TforResVentanaTarvo::CBMesClick() { redibuja(); }

// Each click flips the stored mark without reading the box, so marcadas must stay equal to the
// number of nonzero marks. With boxes 1 to 4 marked, clicking 5 leaves the count at 4 and redraws
// nothing, while clicking 2 lowers it to 3 and redraws. Unticking by setChecked does not emit
// clicked, so this handler is not re-entered.
void TforResVentanaTarvo::CheckBoxClick(int k) {
  if (k < 1 || k > 6) return;
  unsigned char& esta = marcada[size_t(k - 1)];
  if (marcadas == kMaximoSeries) {
    if (esta) {
      esta = 0;
      --marcadas;
      redibuja();
    } else {
      // At most four series: the fifth box is unticked again.
      CheckBoxes[size_t(k - 1)]->setChecked(false);
    }
    return;
  }
  if (esta) {
    esta = 0;
    --marcadas;
  } else {
    esta = 1;
    ++marcadas;
  }
  redibuja();
}

void TforResVentanaTarvo::btGraficoClick() {
  if (marcadas == 0) {
    mensajes::muestra("Perdone, debe de elegir algunos de los datos a representar.\n", "Información",
                      mensajes::Icono::Informacion);
    return;
  }
  // Set before the redraw, so that Actualiza can already see the request through
  // DameGraficoPedido.
  graficoPedido = 1;
  redibuja();
}

void TforResVentanaTarvo::redibuja() {
  // An empty std::function would throw if called, hence the first test; the second skips the
  // redraw while another form is selected.
  if (!formularioSeleccionado || formularioSeleccionado() != this) return;
  if (etiqueta) etiqueta->Actualiza();
}

bool TforResVentanaTarvo::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate && formulariostarvo::EnFrente(this)) FormActivate();
  return QWidget::event(evento);
}

void TforResVentanaTarvo::FormActivate() { setWindowState(windowState() | Qt::WindowMaximized); }

namespace {
TforResVentanaTarvo* instanciaVentana = nullptr;
}

TforResVentanaTarvo* forResVentanaTarvo() {
  if (!instanciaVentana) instanciaVentana = new TforResVentanaTarvo;
  return instanciaVentana;
}

// Clearing the pointer lets a later forResVentanaTarvo build a new form. As a widget, it must be
// deleted while the QApplication still exists.
void LiberaForResVentanaTarvo() {
  delete instanciaVentana;
  instanciaVentana = nullptr;
}
