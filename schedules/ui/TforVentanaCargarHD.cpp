/*
 * Shows the library profiles of one type and previews the selected one as 24 bars. The constructor
 * loads the user list, keeps the matching names in nombres_ and builds the chart with an axis
 * range suited to the type. A selection looks the profile up in that list and copies its values
 * into the bars. The destructor releases the list, so neither it nor its profiles may be used
 * through the dialog afterwards.
 */
#include "schedules/ui/TforVentanaCargarHD.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "platform/ui/BotonesDialogo.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/ui/TextoHorarios.h"
#include "schedules/ui/VistaHorario.h"

using namespace QtCharts;

TforVentanaCargarHD::TforVentanaCargarHD(QWidget* propietario, const std::string& tipo) : QDialog(propietario) {
  setWindowTitle(QStringLiteral("Cargar Horario Diario"));
  resize(664, 337);
  ListaHD = new QListWidget(this);
  ListaHD->setObjectName("ListaHD");
  auto* chart = new QChart();
  chart->setTitle(QStringLiteral("Valores horarios"));
  chart->legend()->hide();
  grafico = new QChartView(chart, this);
  grafico->setObjectName("grafico");
  Button1 = new QPushButton(QStringLiteral("Aceptar"), this);
  Button1->setObjectName("Button1");
  Button2 = new QPushButton(QStringLiteral("Cancelar"), this);
  Button2->setObjectName("Button2");
  auto* capa = new QVBoxLayout(this);
  auto* contenido = new QHBoxLayout;
  contenido->addWidget(ListaHD, 1);
  contenido->addWidget(grafico, 3);
  capa->addLayout(contenido, 1);
  capa->addLayout(botonesdialogo::Fila(Button1, Button2));

  lista = bdHorariosDiarios::DameInstancia(2);
  lista->CargaFichero();
  // nombres_ and the rows of ListaHD are filled in the same order, and DameNombreSeleccionado
  // relies on that when it uses the row as an index. Sorting the widget would break the match.
  nombres_ = lista->NombresDelTipo(lista->nombresFichero, tipo);
  for (const std::string& n : nombres_) ListaHD->addItem(textoui::aQt(n));

  // 24 grey bars of value 0, labelled 1 to 24.
  chart->removeAllSeries();
  auto* barras = new QBarSeries();
  barras->setLabelsVisible(false);
  serie = new QBarSet(QString());
  serie->setColor(QColor(0x80, 0x80, 0x80));
  QStringList etiquetas;
  for (int i = 0; i < 24; ++i) {
    serie->append(0.0);
    etiquetas << QString::number(i + 1);
  }
  barras->append(serie);
  chart->addSeries(barras);
  auto* ejeX = new QBarCategoryAxis();
  ejeX->append(etiquetas);
  ejeVertical = new QValueAxis();
  // The range of the first group of that type; fractions' when none has it.
  double minimo = 0, maximo = 100, paso = 20;
  for (const VistaHorario::Grupo& g : VistaHorario::Grupos())
    if (g.tipo == tipo) {
      minimo = g.minimo;
      maximo = g.maximo;
      paso = g.paso;
      break;
    }
  ejeVertical->setRange(minimo, maximo);
  // The tick count includes both ends: a range of 0 to 100 in steps of 20 gives 100 / 20 + 1 = 6
  // ticks.
  ejeVertical->setTickCount(int((maximo - minimo) / paso) + 1);
  chart->addAxis(ejeX, Qt::AlignBottom);
  chart->addAxis(ejeVertical, Qt::AlignLeft);
  barras->attachAxis(ejeX);
  barras->attachAxis(ejeVertical);

  connect(ListaHD, &QListWidget::itemSelectionChanged, this, [this] { ListaHDClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

TforVentanaCargarHD::~TforVentanaCargarHD() { bdHorariosDiarios::DameInstancia(2)->LiberaInstancia(); }

void TforVentanaCargarHD::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  setWindowState(windowState() | Qt::WindowMaximized);
}

std::string TforVentanaCargarHD::DameNombreSeleccionado() const {
  const int i = ListaHD->currentRow();
  // A row can stay current after its selection is cleared, so both are checked. The name comes
  // from nombres_ rather than the widget, which avoids converting the text back to the model's
  // encoding.
  return (i >= 0 && size_t(i) < nombres_.size() && ListaHD->item(i)->isSelected()) ? nombres_[size_t(i)] : "";
}

void TforVentanaCargarHD::ListaHDClick() {
  const std::string nombre = DameNombreSeleccionado();
  if (nombre.empty()) return;
  ObjetoBase* h = lista->BuscaPorNombre(nombre);
  // The search can hand back the list itself, which is not a profile, so that result is turned
  // away along with null.
  if (!h || h == lista) return;
  ListaCadenas valores;
  h->DameLista("Valores", valores);
  // The double limit keeps the index inside both the 24 bars and the stored values.
  for (int i = 0; i < 24 && size_t(i) < valores.size(); ++i) {
    double v = 0;
    if (ConfiguracionRegional::TextoAReal(valores[size_t(i)], v)) serie->replace(i, v);
  }
}

void TforVentanaCargarHD::Button1Click() {
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

void TforVentanaCargarHD::Button2Click() {
  // With no current row and no selection DameNombreSeleccionado returns an empty name, which is
  // how a caller can tell that nothing was chosen.
  ListaHD->setCurrentRow(-1);
  ListaHD->clearSelection();
  reject();
}
