/*
 * Fills the building results window from ResEdificio objects, read from a fixture or built by
 * hand, and checks what reaches its widgets, chart axes, pixels and image files. Muestra carries
 * the data from the result into the window; tests that look at drawn output also show the window
 * and let pending events run before they grab it. The window comes from forResEdificio() and no
 * test deletes it, so page, size and series carry over from one test to the next. Modal dialogs
 * are answered by a timer set before the call that opens them.
 */
#include "results/ui/TforResEdificio.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <filesystem>
#include <fstream>

#include "core/Directorios.h"
#include "platform/Mensajes.h"
#include "results/ResEdificio.h"
#include "results/ui/TforVentanaImagen.h"
#include "results/ui/TforVentanaVisualizarFotos.h"

using namespace QtCharts;

namespace {

// The caller owns the result. EXPECT is used because a fatal ASSERT returns without a value and
// cannot stand in a function that has one to return.
std::unique_ptr<ResEdificio> edificio() {
  auto r = std::make_unique<ResEdificio>("Edificio");
  std::ifstream f(std::string(RESULTADOS_FIXTURES) + "/edificio3.res", std::ios::binary);
  EXPECT_TRUE(f.is_open());
  r->LeeEdificio(f);
  return r;
}

// Needs a chart with at least one vertical axis, the first of them a QValueAxis, since the cast is
// unchecked.
QValueAxis* ejeY(QChartView* g) { return static_cast<QValueAxis*>(g->chart()->axes(Qt::Vertical).front()); }

// Answers the save dialog once it runs.
void responde(QFileDialog* d, const QString& fichero, int filtro) {
  // Queued here and run by the dialog's own event loop, so this must be called before the click
  // that opens the dialog and blocks.
  QTimer::singleShot(0, d, [d, fichero, filtro] {
    // The type first: changing it retypes the name's extension.
    d->selectNameFilter(d->nameFilters().at(filtro));
    d->selectFile(fichero);
    if (auto* nombre = d->findChild<QLineEdit*>("fileNameEdit")) nombre->setText(fichero);
    // Called by name because QFileDialog declares accept() protected.
    QMetaObject::invokeMethod(d, "accept");
  });
}

QString trabajo(const char* nombre) {
  std::filesystem::create_directories(SUITE_TEST_WORK);
  return QString::fromStdString(std::string(SUITE_TEST_WORK) + "/" + nombre);
}

// Looks at direct children only, so it counts the image windows whose parent is this one.
std::vector<TforVentanaImagen*> ventanasImagen(QWidget* v) {
  std::vector<TforVentanaImagen*> r;
  for (QObject* o : v->children())
    if (auto* w = dynamic_cast<TforVentanaImagen*>(o)) r.push_back(w);
  return r;
}

// Gives at most the first three bytes, enough for the JPEG mark FF D8 FF. A file that cannot be
// opened gives an empty array, which matches no signature.
QByteArray cabecera(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.read(3);
}

}  // namespace

TEST(TforResEdificio, ConstruccionYLlenado) {
  TforResEdificio* v = forResEdificio();
  // This title holds only until the first Muestra, so the check needs a window that no result has
  // filled yet.
  EXPECT_EQ(v->windowTitle(), "Resultados Edificio");
  EXPECT_EQ(v->sgEspacios->width(), 526);
  EXPECT_EQ(v->sgEspacios->columnCount(), 7);
  auto r = edificio();
  r->Muestra();
  v->resize(790, 536);
  v->show();
  QApplication::processEvents();
  EXPECT_EQ(v->windowTitle(), "Resultados del Edificio");
  EXPECT_EQ(v->edCalObj->text(), "-151.38");
  EXPECT_FALSE(v->edCalObj->isEnabled());
  EXPECT_EQ(v->stM2->text(), "187.00");
  // The window keeps a plain pointer into the result, so the result has to live while it is shown.
  EXPECT_EQ(v->agrupacionEdificio, r->agrupacionTotal.get());
  // One bar series in each monthly chart, on axes of a common scale.
  ASSERT_EQ(v->chartGraficoCal->chart()->series().size(), 1);
  ASSERT_EQ(v->chartGrafico->chart()->series().size(), 1);
  QBarSet* cal = v->serieMensualCalEdificio->barSets().front();
  EXPECT_DOUBLE_EQ(cal->at(0), -40.0);
  EXPECT_EQ(cal->color(), QColor(Qt::red));
  // 40 plus a 5 % margin gives 42. Both charts use that size, heating downwards and cooling
  // upwards, so their bars can be compared directly.
  EXPECT_DOUBLE_EQ(ejeY(v->chartGraficoCal)->min(), -42.0);
  EXPECT_DOUBLE_EQ(ejeY(v->chartGraficoCal)->max(), 0.0);
  EXPECT_DOUBLE_EQ(ejeY(v->chartGrafico)->min(), 0.0);
  EXPECT_DOUBLE_EQ(ejeY(v->chartGrafico)->max(), 42.0);
  // The table: three rows, 75 pixels, the "TOTAL" line in the totals.
  EXPECT_EQ(v->sgEspacios->rowCount(), 3);
  // Each row is 25 pixels high, and the two labels below follow the table's lower edge with gaps
  // of 2.
  EXPECT_EQ(v->sgEspacios->height(), 75);
  EXPECT_EQ(v->sgEspacios->item(1, 0)->text(), "\"DORMITORIO PRINCIPAL\"");
  EXPECT_EQ(v->sgEspacios->item(2, 3)->text(), "-95.75");
  EXPECT_EQ(v->stCalefaccion->y(), v->sgEspacios->y() + 75 + 2);
  EXPECT_EQ(v->stUnidades->y(), v->stCalefaccion->y() + v->stCalefaccion->height() + 2);
  // A second show replaces the series instead of adding to them.
  r->Muestra();
  EXPECT_EQ(v->chartGrafico->chart()->series().size(), 1);
  v->grab().save(trabajo("forResEdificio.png"));
  v->pcEdificio->setCurrentWidget(v->tsZonas);
  v->grab().save(trabajo("forResEdificio-espacios.png"));
}

TEST(TforResEdificio, RejillaConOchoYNueveEspacios) {
  TforResEdificio* v = forResEdificio();
  // Eight rows of 25 fill the limit of 200. The ninth brings the scroll bar and 18 more pixels of
  // width, 526 + 18 = 544. Going back to two rows shows that both are undone.
  for (int n : {8, 9, 2}) {
    ResEdificio r("E");
    r.nZonas = n;
    // One entry more than there are spaces: the last one holds the totals line.
    r.nombresZonas.assign(size_t(n) + 1, "S");
    r.superficiesZonas.assign(size_t(n) + 1, 1.0f);
    r.multiplicadoresZonas.assign(size_t(n) + 1, 1);
    r.calZonas.assign(size_t(n) + 1, -1.0f);
    r.refZonas.assign(size_t(n) + 1, 1.0f);
    r.Muestra();
    EXPECT_EQ(v->sgEspacios->height(), n >= 8 ? 200 : 50) << n;
    EXPECT_EQ(v->sgEspacios->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, n == 9) << n;
    EXPECT_EQ(v->sgEspacios->width(), n == 9 ? 544 : 526) << n;
  }
}

TEST(TforResEdificio, PistaDeUnaBarraYSuBorrado) {
  TforResEdificio* v = forResEdificio();
  ResEdificio r("E");
  r.refMensual[6] = 12.3456f;
  r.Muestra();
  // Emits the series' signal directly, so no bar has to be found on screen. Month 6 holds 12.3456,
  // shown as 12.35, and the other chart gets no hint.
  emit v->serieMensualRefEdificio->clicked(6, v->serieMensualRefEdificio->barSets().front());
  EXPECT_EQ(v->chartGrafico->toolTip(), "12.35");
  EXPECT_EQ(v->chartGraficoCal->toolTip(), "");
  QMouseEvent mueve(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers at once, so the hint can be checked on the next line without running the
  // event loop.
  QApplication::sendEvent(v->tsGlobal, &mueve);
  EXPECT_EQ(v->chartGrafico->toolTip(), "");
}

TEST(TforResEdificio, DibujoDeLaTablaDeEspacios) {
  TforResEdificio* v = forResEdificio();
  auto r = edificio();
  r->Muestra();
  v->pcEdificio->setCurrentWidget(v->tsZonas);
  v->show();
  QApplication::processEvents();
  QTableWidget* t = v->sgEspacios;
  // Leaves exactly one cell selected, so that the highlight colour has one known place and the
  // other cells keep their own background.
  t->clearSelection();
  t->item(2, 1)->setSelected(true);
  const QImage imagen = t->viewport()->grab().toImage();
  imagen.save(trabajo("sgEspacios.png"));
  // Reads a point 2 pixels below the cell's top, dx from the left edge or, if negative, from the
  // right one. The viewport is grabbed, not the table, so visualRect and the image share their
  // origin.
  auto pixel = [&](int fila, int columna, int dx) {
    const QRect c = t->visualRect(t->model()->index(fila, columna));
    return imagen.pixelColor(dx >= 0 ? c.left() + dx : c.right() + dx, c.top() + 2);
  };
  EXPECT_EQ(pixel(0, 3, 2), QColor(0xE0, 0xFF, 0xE0)) << "the first row is light green";
  EXPECT_EQ(pixel(1, 3, 2), t->palette().color(QPalette::Base));
  EXPECT_EQ(pixel(2, 1, 2), t->palette().color(QPalette::Highlight));
  // Text: names on the left, numbers on the right of their cells.
  auto tinta = [&](int fila, int columna, bool izquierda) {
    const QRect c = t->visualRect(t->model()->index(fila, columna));
    const int mitad = c.left() + c.width() / 2;
    for (int x = c.left() + 2; x <= c.right() - 2; ++x)
      for (int y = c.top() + 2; y <= c.bottom() - 2; ++y)
        if (qGray(imagen.pixel(x, y)) < 100 && (izquierda ? x < mitad : x > mitad)) return true;
    return false;
  };
  EXPECT_TRUE(tinta(0, 0, true));
  EXPECT_FALSE(tinta(0, 1, true)) << "a number is right-aligned";
  EXPECT_TRUE(tinta(0, 1, false));
  v->pcEdificio->setCurrentWidget(v->tsGlobal);
}

TEST(TforResEdificio, ImagenesDelMenuDeLosGraficos) {
  TforResEdificio* v = forResEdificio();
  auto r = edificio();
  r->Muestra();
  v->show();
  QApplication::processEvents();
  // "Añadir a Lista de Imágenes" on each monthly chart.
  QTreeWidgetItem* raiz = forVentanaVisualizarFotos()->Arbol->topLevelItem(0);
  // Counted beforehand because the image list is shared and may already hold entries.
  const int antes = raiz->childCount();
  // The popup call also sets the chart the menu acts on. The menu is then hidden and its action
  // triggered directly.
  v->chartGraficoContextPopup(v->chartGraficoCal, QPoint(10, 10));
  v->PopupMenu1->hide();
  v->PopupMenu1->actions().at(1)->trigger();
  v->chartGraficoContextPopup(v->chartGrafico, QPoint(10, 10));
  v->PopupMenu1->hide();
  v->PopupMenu1->actions().at(1)->trigger();
  ASSERT_EQ(raiz->childCount(), antes + 2);
  EXPECT_EQ(raiz->child(antes)->text(0), "Demanda Anual Cal.");
  EXPECT_EQ(raiz->child(antes + 1)->text(0), "Demanda Anual Ref.");
  const QImage imagen = raiz->child(antes)->data(0, Qt::UserRole).value<QImage>();
  EXPECT_EQ(imagen.size(), v->chartGraficoCal->viewport()->size());
  EXPECT_FALSE(forVentanaVisualizarFotos()->isVisible());
  // "Visualizar en Ventana" opens a further window each time.
  const size_t ventanas = ventanasImagen(v).size();
  // The menu still belongs to the cooling chart, the last one it was opened for, hence the title
  // checked below.
  v->PopupMenu1->actions().at(2)->trigger();
  v->PopupMenu1->actions().at(2)->trigger();
  const auto abiertas = ventanasImagen(v);
  ASSERT_EQ(abiertas.size(), ventanas + 2);
  EXPECT_EQ(abiertas.back()->windowTitle(), "Demanda Anual Ref.");
  for (TforVentanaImagen* w : abiertas) w->close();
  // Closing only posts the deletion, and processEvents would not carry it out here, so those
  // events are sent explicitly.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ventanasImagen(v).size(), 0u) << "closed image windows free themselves";
}

TEST(TforResEdificio, GuardarImagenComoJpegOBmp) {
  TforResEdificio* v = forResEdificio();
  auto r = edificio();
  r->Muestra();
  v->show();
  v->chartGraficoContextPopup(v->chartGrafico, QPoint(10, 10));
  v->PopupMenu1->hide();
  // The JPEG type under a name ending in .bmp writes JPEG data there.
  const QString jpeg = trabajo("mensual.bmp");
  // Filter 1 is JPEG and filter 0 is BMP. The chosen type decides the format, not the extension:
  // the name ends in .bmp, yet the data starts with FF D8 FF.
  responde(v->sdFoto(), jpeg, 1);
  v->GuardarImagen1Click();
  EXPECT_EQ(cabecera(jpeg), QByteArray("\xFF\xD8\xFF", 3));
  const QString bmp = trabajo("mensual2.bmp");
  responde(v->sdFoto(), bmp, 0);
  v->GuardarImagen1Click();
  EXPECT_EQ(cabecera(bmp).left(2), QByteArray("BM"));
  // Cancelled: nothing written.
  const QString nada = trabajo("nada.jpg");
  QTimer::singleShot(0, v->sdFoto(), [v] { QMetaObject::invokeMethod(v->sdFoto(), "reject"); });
  v->GuardarImagen1Click();
  EXPECT_FALSE(QFile::exists(nada));
}

TEST(TforResEdificio, GuardaGraficosEnElDirectorioTemporal) {
  TforResEdificio* v = forResEdificio();
  auto r = edificio();
  r->Muestra();
  v->show();
  // An installation of our own whose temporary folder is in the work directory.
  const std::string raiz = std::string(SUITE_TEST_WORK) + "/instalacion/";
  std::filesystem::create_directories(raiz + "temporal");
  std::ofstream(raiz + "config.ini") << "TMP = \"temporal\\\"\r\n";
  Directorios::Libera();
  Directorios::PonDirectorioPrograma(raiz);
  Directorios* d = Directorios::DameInstancia();
  // Stops the test here unless the temporary path lies in the test's own folder, before that
  // folder is removed and written to. The backslash of the setting comes back as a forward slash.
  ASSERT_EQ(d->DameRutaTemporal("x"), raiz + "temporal/x");
  // No temporary folder: the failure is told, not swallowed.
  std::filesystem::remove_all(raiz + "temporal");
  {
    // Lives only in this block, so it records just the failed attempt. Two charts cannot be saved,
    // but a single message is expected.
    mensajes::SumideroGrabador grabador;
    v->GuardaGraficos();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_NE(grabador.mensajes[0].texto.find("temporal"), std::string::npos);
  }
  std::filesystem::create_directories(raiz + "temporal");
  v->GuardaGraficos();
  for (const char* f : {"CalEdi.jpg", "RefrigEdi.jpg"})
    EXPECT_EQ(cabecera(QString::fromStdString(d->DameRutaTemporal(f))), QByteArray("\xFF\xD8\xFF", 3)) << f;
}

// Two spaces whose names differ only at their end: each row of the space table shows its
// own whole name, with the cooling column still on the page.
TEST(TforResEdificio, DosNombresQueSoloDifierenAlFinalSeLeenEnteros) {
  TforResEdificio* v = forResEdificio();
  const QStringList nombres = {"Despacho Norte Planta Baja 1", "Despacho Norte Planta Baja 2"};
  ResEdificio r("E");
  r.nZonas = 2;
  r.nombresZonas = {nombres[0].toStdString(), nombres[1].toStdString(), "TOTAL"};
  r.superficiesZonas = {20.0f, 20.0f, 40.0f};
  r.multiplicadoresZonas = {1, 1, 0};
  // The last entry is the mean weighted by area: (-50 * 20 - 40 * 20) / 40 = -45.
  r.calZonas = {-50.0f, -40.0f, -45.0f};
  r.refZonas = {10.0f, 12.0f, 11.0f};
  v->resize(790, 536);
  v->show();
  r.Muestra();
  v->pcEdificio->setCurrentWidget(v->tsZonas);
  QApplication::processEvents();
  QTableWidget* t = v->sgEspacios;
  // A selected cell's dark background would be counted as ink below.
  t->clearSelection();
  const QImage imagen = t->viewport()->grab().toImage();
  imagen.save(trabajo("sgEspacios-nombres.png"));
  // The dark pixels of a name's cell, and how far they reach.
  auto tinta = [&](int fila, int& desde, int& hasta) {
    const QRect c = t->visualRect(t->model()->index(fila, 0));
    QImage m(c.size(), QImage::Format_Mono);
    m.fill(0);
    desde = c.width(), hasta = -1;
    for (int x = 0; x < c.width(); ++x)
      for (int y = 0; y < c.height(); ++y)
        if (qGray(imagen.pixel(c.left() + x, c.top() + y)) < 128) {
          m.setPixel(x, y, 1);
          desde = std::min(desde, x), hasta = std::max(hasta, x);
        }
    return m;
  };
  int desde0, hasta0, desde1, hasta1;
  const QImage primera = tinta(0, desde0, hasta0), segunda = tinta(1, desde1, hasta1);
  EXPECT_NE(primera, segunda) << "the two rows read the same";
  const int ancho = t->fontMetrics().horizontalAdvance(nombres[0]);
  for (int hasta : {hasta0, hasta1}) EXPECT_LT(hasta, t->columnWidth(0) - 1) << "a name runs to its cell's edge";
  // The advance width includes the blank margins around the letters, so 3 is added to the
  // difference of the ink columns.
  EXPECT_GE(hasta0 - desde0 + 3, ancho) << "the name is not drawn whole";
  EXPECT_GE(hasta1 - desde1 + 3, ancho) << "the name is not drawn whole";
  EXPECT_LE(t->geometry().right(), v->tsZonas->width()) << "the table runs off its page";
  v->pcEdificio->setCurrentWidget(v->tsGlobal);
}
