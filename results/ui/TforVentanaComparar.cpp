/*
 * Keeps a list of up to six space results that the user switches on and off by clicking in a
 * private copy of the results tree. Inicializa supplies the results and the tree, and each later
 * click goes through ArbolClick, which resolves the node against those results and then runs
 * ActualizaGraficos. The list holds bare pointers, so a notice registered in the constructor
 * empties it when the results behind it are destroyed.
 */
#include "results/ui/NombresEnteros.h"
#include "results/ui/TforVentanaComparar.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <algorithm>

#include "platform/Mensajes.h"
#include "results/Resultados.h"
#include "results/ui/ControlesResultados.h"
#include "results/ui/CopiaArbolResultados.h"
#include "results/ui/GraficoImagen.h"

using namespace QtCharts;
namespace arbol = copiaarbolresultados;

namespace {
// A chart of its own name, not animated.
QChartView* grafico(const char* nombre) {
  auto* g = new QChartView;
  g->setObjectName(nombre);
  g->chart()->setAnimationOptions(QChart::NoAnimation);
  return g;
}
}  // namespace

TforVentanaComparar::TforVentanaComparar(QWidget* padre) : QWidget(padre, Qt::Window) {
  setObjectName("forVentanaComparar");
  setWindowTitle("Comparar");
  resize(747, 458);
  Arbol = new QTreeWidget(this);
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  nombresenteros::Arbol(Arbol);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  ChartRef = grafico("ChartRef");
  HorarioC1Ver = grafico("HorarioC1Ver");
  PageControl1->addTab(controlesresultados::PaginaRefrigeracionCalefaccion(rbRef, "rbRef", rbCal, "rbCal", ChartRef), "Demanda Mensual");
  PageControl1->addTab(controlesresultados::PaginaRefrigeracionCalefaccion(rbRef1, "rbRef1", rbCal1, "rbCal1", HorarioC1Ver), "Cargas Horarias ");
  auto* l = new QHBoxLayout(this);
  l->addWidget(Arbol, 1);
  l->addWidget(PageControl1, 3);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  PopupMenu1->addAction("Guardar Imagen");
  PopupMenu1->addAction(QString::fromUtf8("Añadir a Lista de Imágenes"));
  sdFoto = graficoimagen::CreaDialogoGuardar(this);
  sdFoto->setObjectName("sdFoto");
  connect(Arbol, &QTreeWidget::itemClicked, this, [this] { ArbolClick(); });
  // Results destroyed by a new calculation are forgotten, never read again.
  avisoFin_ = Resultados::PonAvisoFin([this](const Resultados* r) {
    // The notice also arrives for results this window does not hold, and those must leave the
    // selection alone.
    if (r != resultados) return;
    resultados = nullptr;
    seleccion.clear();
  });
}

// The registered notice captures this window, so it has to be withdrawn before the window goes.
TforVentanaComparar::~TforVentanaComparar() { Resultados::QuitaAvisoFin(avisoFin_); }

void TforVentanaComparar::Inicializa(QTreeWidget* arbolResultados, Resultados* r) {
  resultados = r;
  arbol::Copia(arbolResultados, Arbol);
}

void TforVentanaComparar::ActualizaGraficos() {}

void TforVentanaComparar::ArbolClick() {
  QTreeWidgetItem* nodo = Arbol->currentItem();
  if (!arbol::EsEspacio(nodo)) return;
  ObjetoBase* r = arbol::Resultado(resultados, nodo);
  if (!r) return;
  // The search comes before the limit test: with six spaces picked, clicking one of them still
  // removes it, while a seventh is refused.
  auto it = std::find(seleccion.begin(), seleccion.end(), r);
  if (it != seleccion.end()) {
    seleccion.erase(it);
  } else if (seleccion.size() >= kMaximoEspacios) {
    mensajes::muestra("No puede añadir más de 6 espacios", "Error", mensajes::Icono::Error);
    return;
  } else {
    seleccion.push_back(r);
  }
  ActualizaGraficos();
}

void TforVentanaComparar::closeEvent(QCloseEvent* evento) {
  seleccion.clear();
  // Without WA_DeleteOnClose the base class only hides the window, so the pointer kept by
  // forVentanaComparar stays valid.
  QWidget::closeEvent(evento);
}

TforVentanaComparar* forVentanaComparar() {
  static TforVentanaComparar* ventana = new TforVentanaComparar;
  return ventana;
}
