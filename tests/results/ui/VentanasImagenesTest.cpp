// The image list window, its image window, and the two space comparison windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <filesystem>

#include "EntornoInforme.h"
#include "core/Directorios.h"
#include "platform/Mensajes.h"
#include "reports/DocumentoPDF.h"
#include "results/ArbolResultados.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"
#include "results/Resultados.h"
#include "results/ui/TforVentanaComparar.h"
#include "results/ui/TforVentanaCompararEspacios.h"
#include "results/ui/TforVentanaImagen.h"
#include "results/ui/TforVentanaVisualizarFotos.h"

using namespace QtCharts;

namespace {

QImage imagen(QColor color) {
  QImage i(40, 20, QImage::Format_RGB32);
  i.fill(color);
  return i;
}

QTreeWidgetItem* hijo(QTreeWidget* arbol, int i) { return arbol->topLevelItem(0)->child(i); }

void pulsa(QTreeWidget* arbol, QTreeWidgetItem* nodo) {
  arbol->setCurrentItem(nodo);
  emit arbol->itemClicked(nodo, 0);
}

// Answers the save dialog once: the type, then the name typed, then Accept.
void responde(QFileDialog* d, const QString& fichero, int filtro) {
  QTimer::singleShot(0, d, [d, fichero, filtro] {
    d->selectNameFilter(d->nameFilters().at(filtro));
    emit d->filterSelected(d->nameFilters().at(filtro));
    if (auto* nombre = d->findChild<QLineEdit*>("fileNameEdit")) nombre->setText(fichero);
    QMetaObject::invokeMethod(d, "accept");
  });
}

QByteArray cabecera(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.read(2) : QByteArray();
}

}  // namespace

TEST(TforVentanaVisualizarFotos, VisoresAYBConSusMarcas) {
  TforVentanaVisualizarFotos v;
  EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Visualización de Imágenes"));
  EXPECT_EQ(v.btnA->text(), "    A    ");
  EXPECT_EQ(v.btnB->text(), "    B    ");
  QTreeWidgetItem* raiz = v.Arbol->topLevelItem(0);
  EXPECT_EQ(raiz->text(0), QString::fromUtf8("Gráficos"));
  EXPECT_EQ(TforVentanaVisualizarFotos::Indice(raiz), 0);
  v.AnadeImagen(imagen(Qt::red), "Uno");
  v.AnadeImagen(imagen(Qt::blue), "Dos");
  EXPECT_EQ(TforVentanaVisualizarFotos::Indice(hijo(v.Arbol, 0)), -1);
  EXPECT_TRUE(v.DestinoA());

  // "Uno" in A, then in B: it carries B's mark only, and A still shows it.
  pulsa(v.Arbol, hijo(v.Arbol, 0));
  EXPECT_EQ(TforVentanaVisualizarFotos::Indice(hijo(v.Arbol, 0)), 1);
  EXPECT_EQ(v.leyendaA, "Uno");
  EXPECT_EQ(v.ImagenDe(v.Imagen1).pixelColor(1, 1), QColor(Qt::red));
  v.btnBClick();
  EXPECT_FALSE(v.DestinoA());
  EXPECT_EQ(v.btnA->palette().color(QPalette::Window), TforVentanaVisualizarFotos::clBtnFace());
  EXPECT_EQ(v.btnB->palette().color(QPalette::Window), TforVentanaVisualizarFotos::clMoneyGreen);
  pulsa(v.Arbol, hijo(v.Arbol, 0));
  EXPECT_EQ(TforVentanaVisualizarFotos::Indice(hijo(v.Arbol, 0)), 2);
  EXPECT_EQ(v.leyendaB, "Uno");
  EXPECT_FALSE(v.ImagenDe(v.Imagen1).isNull());
  // "Dos" into B takes B's mark from "Uno".
  pulsa(v.Arbol, hijo(v.Arbol, 1));
  EXPECT_EQ(TforVentanaVisualizarFotos::Indice(hijo(v.Arbol, 0)), -1);
  EXPECT_EQ(TforVentanaVisualizarFotos::Indice(hijo(v.Arbol, 1)), 2);

  // The root with A as target empties A, names it "Gráficos" and marks nothing.
  v.btnAClick();
  pulsa(v.Arbol, hijo(v.Arbol, 0));
  pulsa(v.Arbol, raiz);
  EXPECT_TRUE(v.ImagenDe(v.Imagen1).isNull());
  EXPECT_EQ(v.leyendaA, QString::fromUtf8("Gráficos"));
  EXPECT_EQ(TforVentanaVisualizarFotos::Indice(raiz), 0);
  EXPECT_EQ(TforVentanaVisualizarFotos::Indice(hijo(v.Arbol, 0)), -1);
  EXPECT_EQ(TforVentanaVisualizarFotos::Indice(hijo(v.Arbol, 1)), 2);
}

TEST(TforVentanaVisualizarFotos, GuardarYVisualizarElVisorDelMenu) {
  TforVentanaVisualizarFotos v;
  v.AnadeImagen(imagen(Qt::green), "Verde");
  v.btnBClick();
  pulsa(v.Arbol, hijo(v.Arbol, 0));
  v.Imagen1ContextPopup(v.Imagen2, QPoint(0, 0));
  v.PopupMenu1->hide();
  EXPECT_EQ(v.leyendaPopup, "Verde");
  EXPECT_EQ(v.sdFoto->windowTitle(), "Guardar Imagen");
  EXPECT_EQ(v.sdFoto->nameFilters().indexOf(v.sdFoto->selectedNameFilter()), 1);

  // A bare name takes the extension of the chosen type.
  const std::string dir = std::string(SUITE_TEST_WORK) + "/fotos/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  responde(v.sdFoto, QString::fromStdString(dir + "x"), 1);
  v.GuardarImagen1Click();
  EXPECT_EQ(cabecera(QString::fromStdString(dir + "x.jpg")), QByteArray("\xFF\xD8", 2));
  responde(v.sdFoto, QString::fromStdString(dir + "y"), 0);
  v.GuardarImagen1Click();
  EXPECT_EQ(cabecera(QString::fromStdString(dir + "y.bmp")), QByteArray("BM"));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir + "x.BMP")));

  // "Visualizar en Ventana": a window of its own, freed when closed.
  v.VisualizarenVentana1Click();
  // By name: the window class has no meta-object of its own.
  auto ventanas = v.findChildren<QWidget*>("forVentanaImagen");
  ASSERT_EQ(ventanas.size(), 1);
  auto* w = dynamic_cast<TforVentanaImagen*>(ventanas.front());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Verde");
  EXPECT_EQ(w->size(), QSize(544, 375));
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w->Imagen->hasScaledContents());
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(v.findChildren<QWidget*>("forVentanaImagen").isEmpty());
}

namespace {
class GraficosAdicionales : public EntornoInforme {
 protected:
  // The pages begun and the pictures placed, in order ("P" and "I").
  std::string escribe(int imagenes) {
    TforVentanaVisualizarFotos v;
    for (int i = 0; i < imagenes; ++i) v.AnadeImagen(imagen(Qt::gray), QString("Imagen %1").arg(i + 1));
    auto g = std::make_unique<PDFGrabador>();
    PDFGrabador* grabador = g.get();
    DocumentoPDF d(std::move(g));
    EXPECT_TRUE(d.Abre(dir_ + "documentos/graficos.pdf"));
    d.NuevaPagina();
    grabador->limpia();
    v.EscribePDF(d);
    std::string r;
    for (const auto& l : grabador->llamadas) {
      if (l.op == "begin_page") r += "P";
      if (l.op == "place_image") r += "I";
      if (l.op == "show_xy" && l.texto == "Gráficos Adicionales") r += "T";
    }
    d.FinPagina();
    EXPECT_TRUE(d.Cierra());
    return r;
  }
};
}  // namespace

TEST_F(GraficosAdicionales, UnaImagenEnLaPrimeraPaginaYDosEnLasDemas) {
  EXPECT_EQ(escribe(0), "");
  // The heading and picture 1, then 2 and 3, then the page the report closes empty.
  EXPECT_EQ(escribe(3), "PTIPIIP");
  EXPECT_EQ(escribe(4), "PTIPIIPI");
  QImage escrita;
  EXPECT_TRUE(escrita.load(QString::fromStdString(Directorios::DameInstancia()->DameRutaTemporal("Imag.jpg")), "JPG"));
}

namespace {

// Results of two floors and seven spaces, with the tree the main window shows them in.
struct Comparacion : ::testing::Test {
  void SetUp() override {
    llena(resultados);
    arbol.setHeaderHidden(true);
    auto* edificio = new QTreeWidgetItem(&arbol, QStringList("Edificio"));
    for (int p = 0; p < resultados.resEdificio->NumeroHijos(); ++p) {
      ObjetoBase* planta = resultados.resEdificio->DameHijo(p);
      auto* nodo = new QTreeWidgetItem(edificio, QStringList(QString::fromStdString(planta->nombre)));
      for (int e = 0; e < planta->NumeroHijos(); ++e)
        new QTreeWidgetItem(nodo, QStringList(QString::fromStdString(planta->DameHijo(e)->nombre)));
    }
    // The groups' root beside the building's, as the results reader lays it out.
    new QTreeWidgetItem(new QTreeWidgetItem(&arbol, QStringList("Agrupaciones")), QStringList("Zona"));
  }
  static void llena(Resultados& r) {
    r.resEdificio = std::make_unique<ResEdificio>("Edificio");
    for (int p = 0; p < 2; ++p) {
      auto* planta = new ResPlanta("P" + std::to_string(p + 1));
      r.resEdificio->AnadeHijo(planta);
      for (int e = 0; e < (p == 0 ? 4 : 3); ++e) {
        auto* espacio = new ResEspacio("S" + std::to_string(p + 1) + std::to_string(e + 1));
        for (size_t m = 0; m < 12; ++m) espacio->demandaMensualCal[m] = -float(m + 1 + 10 * e);
        planta->AnadeHijo(espacio);
      }
    }
  }
  QTreeWidgetItem* nodo(QTreeWidget* a, const QString& texto) {
    auto l = a->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.front();
  }
  ArbolResultados datos;
  Resultados resultados{&datos};
  QTreeWidget arbol;
};

}  // namespace

TEST_F(Comparacion, SeisEspaciosComoMucho) {
  TforVentanaComparar v;
  EXPECT_EQ(v.PageControl1->tabText(1), "Cargas Horarias ");
  v.Inicializa(&arbol, &resultados);
  mensajes::SumideroGrabador mensajes;
  // Floors, the building and groups are not spaces.
  for (const char* n : {"Edificio", "P1", "Agrupaciones", "Zona"}) pulsa(v.Arbol, nodo(v.Arbol, n));
  EXPECT_TRUE(v.seleccion.empty());
  // The same space twice: in, then out.
  pulsa(v.Arbol, nodo(v.Arbol, "S11"));
  ASSERT_EQ(v.seleccion.size(), 1u);
  EXPECT_EQ(v.seleccion[0]->nombre, "S11");
  pulsa(v.Arbol, nodo(v.Arbol, "S11"));
  EXPECT_TRUE(v.seleccion.empty());
  for (const char* n : {"S11", "S12", "S13", "S14", "S21", "S22", "S23"}) pulsa(v.Arbol, nodo(v.Arbol, n));
  ASSERT_EQ(v.seleccion.size(), 6u);
  EXPECT_EQ(v.seleccion.back()->nombre, "S22");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, "No puede añadir más de 6 espacios");
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Error");
  // Closing empties the selection; the window stays.
  v.show();
  v.close();
  EXPECT_TRUE(v.seleccion.empty());
}

TEST_F(Comparacion, DosEspaciosEnElGraficoDeCalefaccion) {
  TforVentanaCompararEspacios v;
  v.Inicializa(&arbol, &resultados);
  EXPECT_EQ(v.windowTitle(), "Comparar 2 Espacios");
  EXPECT_TRUE(v.rbRef->isChecked());
  // Calefacción before any pick leaves the chart empty.
  v.rbCal->setChecked(true);
  EXPECT_TRUE(v.ChartRef->chart()->series().isEmpty());
  v.rbRef->setChecked(true);

  pulsa(v.Arbol1, nodo(v.Arbol1, "S12"));
  pulsa(v.Arbol2, nodo(v.Arbol2, "S23"));
  pulsa(v.Arbol2, nodo(v.Arbol2, "P2"));  // a floor is not picked
  EXPECT_EQ(v.Edit1->text(), "S12");
  EXPECT_EQ(v.Edit2->text(), "S23");
  ASSERT_NE(v.resultadoEspacio2, nullptr);
  EXPECT_EQ(v.resultadoEspacio2->nombre, "S23");
  v.rbCal->setChecked(true);
  const auto series = v.ChartRef->chart()->series();
  ASSERT_EQ(series.size(), 2);
  QBarSet* primero = static_cast<QBarSeries*>(series[0])->barSets().front();
  EXPECT_EQ(primero->label(), QString::fromUtf8("Calefacción"));
  EXPECT_DOUBLE_EQ(primero->at(0), -11.0);
  EXPECT_DOUBLE_EQ(static_cast<QBarSeries*>(series[1])->barSets().front()->at(11), -32.0);

  // A double click on "Edificio" in the second tree takes the building's results: no series.
  v.Arbol2->setCurrentItem(nodo(v.Arbol2, "Edificio"));
  v.Arbol2DblClick();
  EXPECT_EQ(v.resultadoEspacio2, resultados.resEdificio.get());
  EXPECT_EQ(v.Edit2->text(), "S23");
  v.rbRef->setChecked(true);
  v.rbCal->setChecked(true);
  EXPECT_EQ(v.ChartRef->chart()->series().size(), 1);

  // A new opening forgets the picks.
  v.Inicializa(&arbol, &resultados);
  EXPECT_EQ(v.resultadoEspacio1, nullptr);
  EXPECT_EQ(v.Edit1->text(), "");
}

TEST_F(Comparacion, GraficosALaListaDeImagenes) {
  TforVentanaCompararEspacios v;
  v.resize(752, 398);
  v.show();
  QApplication::processEvents();
  QTreeWidgetItem* raiz = forVentanaVisualizarFotos()->Arbol->topLevelItem(0);
  const int antes = raiz->childCount();
  v.ChartRefContextPopup(v.HorarioC1Ver, QPoint(0, 0));
  v.PopupMenu1->hide();
  v.AnadiraListadeImagenes1Click();
  v.ChartRefContextPopup(v.ChartRef, QPoint(0, 0));
  v.PopupMenu1->hide();
  v.AnadiraListadeImagenes1Click();
  ASSERT_EQ(raiz->childCount(), antes + 2);
  EXPECT_EQ(raiz->child(antes)->text(0), QString::fromUtf8("Comparación Cargas Horarias"));
  EXPECT_EQ(raiz->child(antes + 1)->text(0), QString::fromUtf8("Comparación Demanda Mensual"));
  v.hide();
}

TEST_F(Comparacion, LosResultadosDeUnCalculoAnteriorSeOlvidan) {
  // The windows stay open while a new calculation replaces the results.
  auto anteriores = std::make_unique<Resultados>(&datos);
  llena(*anteriores);
  TforVentanaComparar v;
  v.Inicializa(&arbol, anteriores.get());
  pulsa(v.Arbol, nodo(v.Arbol, "S11"));
  TforVentanaCompararEspacios w;
  w.Inicializa(&arbol, anteriores.get());
  pulsa(w.Arbol1, nodo(w.Arbol1, "S12"));
  ASSERT_EQ(v.seleccion.size(), 1u);
  ASSERT_NE(w.resultadoEspacio1, nullptr);
  // Other results going away change nothing here.
  { Resultados otros(&datos); }
  EXPECT_EQ(v.seleccion.size(), 1u);
  anteriores.reset();
  EXPECT_TRUE(v.seleccion.empty());
  EXPECT_EQ(v.resultados, nullptr);
  EXPECT_EQ(w.resultadoEspacio1, nullptr);
  // A pick now finds no results and the chart stays empty.
  pulsa(v.Arbol, nodo(v.Arbol, "S11"));
  EXPECT_TRUE(v.seleccion.empty());
  w.rbCal->setChecked(true);
  EXPECT_TRUE(w.ChartRef->chart()->series().isEmpty());
}
