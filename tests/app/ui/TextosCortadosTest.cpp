// Every form of the program's own main window (ProgramaEscritorio, as main() starts it),
// maximised at a common screen size on the example project: no label's text is wider
// than the label (a cut text), on any page of the form; and the form fills the window:
// its widgets reach across it, with no empty band between its fields.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QImage>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EntornoPrograma.h"
#include "EjemploEnVentana.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "results/ui/TforResEdificioTarvo.h"
#include "systems/ui/TFormVentanaSistemas.h"

namespace {

// The labels whose text does not fit, page after page of every page control.
std::string cortadas(QWidget* forma, const QRect& vista, int& revisadas) {
  std::string halladas;
  const std::function<void()> revisa = [&] {
    QApplication::processEvents();
    for (QLabel* l : forma->findChildren<QLabel*>()) {
      if (!l->isVisible() || l->text().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull()) continue;
      if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
      ++revisadas;
      const QFontMetrics fm(l->font());
      const QRect caja = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
      const QRect texto = fm.boundingRect(caja, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                                          l->text());
      // Nor may the label run past the edge of the area the form is shown in; one that a
      // scroll area holds out of its sight is reached by scrolling.
      bool desplazada = false;
      for (QWidget* p = l->parentWidget(); p && p != forma && !desplazada; p = p->parentWidget())
        if (auto* s = qobject_cast<QScrollArea*>(p); s && s->viewport())
          desplazada = !QRect(QPoint(0, 0), s->viewport()->size())
                            .contains(QRect(l->mapTo(s->viewport(), QPoint(0, 0)), l->size()).adjusted(1, 1, -1, -1));
      if (desplazada) continue;
      const QRect enVista(l->mapTo(forma->window(), QPoint(0, 0)), l->size());
      const bool fuera = !vista.contains(enVista.adjusted(1, 1, -1, -1));
      if (fuera || texto.width() > caja.width() + 1 || texto.height() > caja.height() + 1)
        halladas += "\n  " + l->objectName().toStdString() + " \"" + l->text().toStdString() + "\" needs " +
                    std::to_string(texto.width()) + "x" + std::to_string(texto.height()) + ", has " +
                    std::to_string(caja.width()) + "x" + std::to_string(caja.height()) + (fuera ? ", outside the view" : "");
    }
  };
  revisa();
  for (QTabWidget* paginas : forma->findChildren<QTabWidget*>())
    for (int i = 0; i < paginas->count(); ++i) {
      if (!paginas->isTabEnabled(i) || !paginas->isTabVisible(i)) continue;
      paginas->setCurrentIndex(i);
      revisa();
    }
  for (QTabWidget* paginas : forma->findChildren<QTabWidget*>()) paginas->setCurrentIndex(0);
  QApplication::processEvents();
  return halladas;
}

// The dark pixels of a part of a picture: what a reader sees written there.
QImage tinta(const QImage& imagen, const QRect& zona) {
  QImage m(zona.size(), QImage::Format_Mono);
  m.fill(0);
  for (int x = 0; x < zona.width(); ++x)
    for (int y = 0; y < zona.height(); ++y)
      if (qGray(imagen.pixel(zona.left() + x, zona.top() + y)) < 128) m.setPixel(x, y, 1);
  return m;
}

// What a user sees of a form: its visible fields, boxes, buttons, grids and charts (not
// the panels that hold them), in the form's coordinates.
std::vector<QRect> piezas(QWidget* forma, bool conBotonesDelPie) {
  std::vector<QRect> r;
  for (QWidget* w : forma->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    bool hoja = true;  // a widget holding no other, such as a drawing surface
    for (QWidget* h : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) hoja = hoja && !h->isVisible();
    const bool pieza = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                       qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
                       qobject_cast<QGroupBox*>(w) || hoja;
    if (!pieza) continue;
    bool dentro = false;  // part of another piece (a box's edit, a grid's header)
    for (QWidget* p = w->parentWidget(); p && p != forma && !dentro; p = p->parentWidget())
      dentro = qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractScrollArea*>(p) || qobject_cast<QAbstractButton*>(p);
    if (dentro) continue;
    if (auto* l = qobject_cast<QLabel*>(w); l && l->text().isEmpty() && l->pixmap(Qt::ReturnByValue).isNull()) continue;
    if (!conBotonesDelPie && qobject_cast<QPushButton*>(w) && w->parentWidget() == forma) continue;
    r.emplace_back(w->mapTo(forma, QPoint(0, 0)), w->size());
  }
  return r;
}

// Whether the form fills its frame: its pieces reach its right and bottom edges, and
// between its fields (the buttons under them aside) no band is left empty.
std::string llena(QWidget* forma) {
  std::string faltas;
  const std::vector<QRect> todas = piezas(forma, true);
  if (todas.empty()) return "no pieces";
  QRect union_;
  for (const QRect& p : todas) union_ |= p;
  const int holgura = 40;
  if (union_.right() < forma->width() - holgura)
    faltas += " its pieces end at x " + std::to_string(union_.right()) + " of " + std::to_string(forma->width()) + ";";
  if (union_.bottom() < forma->height() - holgura)
    faltas += " its pieces end at y " + std::to_string(union_.bottom()) + " of " + std::to_string(forma->height()) + ";";
  std::vector<std::pair<int, int>> franjas;
  for (const QRect& p : piezas(forma, false)) franjas.emplace_back(p.top(), p.bottom());
  std::sort(franjas.begin(), franjas.end());
  int hasta = franjas.front().second;
  for (const auto& [arriba, abajo] : franjas) {
    if (arriba - hasta > holgura)
      faltas += " an empty band from y " + std::to_string(hasta) + " to " + std::to_string(arriba) + ";";
    hasta = std::max(hasta, abajo);
  }
  return faltas;
}

class TextosCortados : public EntornoPrograma {
 protected:
  // The form shown by the toolbar command or the tree, maximised in the MDI area.
  void revisa(TforVentanaPrincipal& v, const char* nombre, const std::function<void()>& abre) {
    SCOPED_TRACE(nombre);
    abre();
    QApplication::processEvents();
    QMdiSubWindow* marco = v.AreaMdi()->activeSubWindow();
    ASSERT_NE(marco, nullptr) << "no form shown";
    QWidget* forma = marco->widget();
    ASSERT_TRUE(forma && forma->isVisible());
    EXPECT_TRUE(marco->isMaximized());
    EXPECT_EQ(v.size(), QSize(1280, 800)) << "the form makes the window larger than the screen";
    const QRect vista(v.AreaMdi()->mapTo(&v, QPoint(0, 0)), v.AreaMdi()->size());
    EXPECT_GE(forma->width(), vista.width() - 20) << "the form does not take the window's width";
    EXPECT_TRUE(vista.contains(QRect(forma->mapTo(&v, QPoint(0, 0)), forma->size())))
        << "the form is larger than the window shows: its bottom or right is out of sight";
    int revisadas = 0;
    EXPECT_EQ(cortadas(forma, vista, revisadas), "") << "labels whose text is cut";
    EXPECT_GT(revisadas, 2) << "the form's labels were not reached";
    EXPECT_EQ(llena(forma), "") << "the form does not fill its window";
  }
  void pulsa(TforVentanaPrincipal& v, const char* boton) {
    QToolButton* b = v.Boton(boton);
    ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // A copy of the example <nombre> open in the window, its systems window on the
  // project's page and the element clicked in its tree; null, the failure said, when a
  // step finds nothing.
  TFormVentanaSistemas* muestraElemento(EjemploEnVentana& ejemplo, const std::string& nombre, const char* elemento) {
    std::filesystem::create_directories(dir_ + "obra");
    for (const char* ext : {".cte", ".xml"})
      std::filesystem::copy_file(std::filesystem::path(SUITE_EXAMPLES_DIR) / nombre / (nombre + ext),
                                 dir_ + "obra/" + nombre + ext);
    if (!ejemplo.Abre(dir_ + "obra/" + nombre + ".cte")) {
      ADD_FAILURE() << nombre << " does not open";
      return nullptr;
    }
    pulsa(ejemplo.v, "btnSistema");
    QApplication::processEvents();
    const auto ventanas = ejemplo.v.findChildren<TFormVentanaSistemas*>();
    if (ventanas.size() != 1) {
      ADD_FAILURE() << ventanas.size() << " systems windows shown";
      return nullptr;
    }
    TFormVentanaSistemas* w = ventanas[0];
    QTabBar* pestanas = w->CompletarSistemasReferencia->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
    w->tvProyecto->expandAll();
    const auto hallados = w->tvProyecto->findItems(elemento, Qt::MatchExactly | Qt::MatchRecursive);
    if (hallados.size() != 1) {
      ADD_FAILURE() << elemento << " is " << hallados.size() << " times in the project's tree";
      return nullptr;
    }
    w->tvProyecto->scrollToItem(hallados[0]);
    QTest::mouseClick(w->tvProyecto->viewport(), Qt::LeftButton, {},
                      w->tvProyecto->visualItemRect(hallados[0]).center());
    QApplication::processEvents();
    return w;
  }
};

TEST_F(TextosCortados, FormulariosDeLaVentanaPrincipalMaximizada) {
  // The editions and languages whose forms are laid out differently.
  for (const auto& [edicion, idioma] : {std::pair{0, 0}, {4, 0}, {1, 0}, {0, 2}}) {
    SCOPED_TRACE("edition " + std::to_string(edicion) + ", language " + std::to_string(idioma));
    TearDown();
    SetUp();
    instala(edicion, idioma);
    copiaEjemplo();
    EjemploEnVentana ejemplo;
    ASSERT_TRUE(ejemplo.Abre(dir_ + "obra/vivienda.cte"));
    TforVentanaPrincipal& v = ejemplo.v;
    revisa(v, "Descripción", [&] { pulsa(v, "btnComparar"); });
    revisa(v, "Opciones", [&] { pulsa(v, "btnOpciones"); });
    revisa(v, "3D", [&] { pulsa(v, "btn3D"); });
    revisa(v, "Editor de planos", [&] { pulsa(v, "btnGeometria"); });
    if (edicion != 0) continue;
    // The building's results, then a space of the results tree: its row is shown.
    ASSERT_TRUE(CargaResultadosEjemplo(v.Programa(), dir_));
    revisa(v, "Resultado Edificio", [&] { pulsa(v, "btnResultados"); });
    auto* arbol = v.findChild<QTreeWidget*>("tvResultadosTarvo");
    ASSERT_TRUE(arbol && arbol->isVisible() && arbol->topLevelItemCount() == 1);
    QTreeWidgetItem* planta = arbol->topLevelItem(0)->child(0);
    ASSERT_TRUE(planta && planta->childCount() > 0);
    QTreeWidgetItem* espacio = planta->child(0);
    arbol->scrollToItem(espacio);
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(espacio).center());
    QApplication::processEvents();
    QMdiSubWindow* marco = v.AreaMdi()->activeSubWindow();
    ASSERT_NE(marco, nullptr) << "a space of the tree shows nothing";
    auto* paginas = marco->widget()->findChild<QTabWidget*>();
    ASSERT_NE(paginas, nullptr);
    auto* rejilla = paginas->currentWidget()->findChild<QTableWidget*>();
    ASSERT_TRUE(rejilla && rejilla->isVisible()) << "the space's row is not shown";
    ASSERT_GE(rejilla->currentRow(), 0);
    EXPECT_EQ(rejilla->item(rejilla->currentRow(), 0)->text().trimmed(), espacio->text(0).trimmed());
  }
}

// The results of two spaces whose names differ only at their end, as the user reads them
// with the mouse: in the narrow panel's tree each name is whole in its row, the tooltip of
// a row gives it, and scrolled sideways the two rows differ; in the building form's table
// of spaces each row shows its whole name.
TEST_F(TextosCortados, LosNombresDeLosEspaciosDeLosResultadosSeLeenEnteros) {
  instala(0, 0);
  copiaEjemplo();
  EjemploEnVentana ejemplo;
  ASSERT_TRUE(ejemplo.Abre(dir_ + "obra/vivienda.cte"));
  TforVentanaPrincipal& v = ejemplo.v;
  const QStringList nombres = {"Despacho Norte Planta Baja 1", "Despacho Norte Planta Baja 2"};
  ASSERT_TRUE(CargaResultadosEjemplo(v.Programa(), dir_,
                                     {{"p01_e01", nombres[0].toStdString()}, {"p01_e02", nombres[1].toStdString()}}));
  pulsa(v, "btnResultados");
  QApplication::processEvents();
  auto* arbol = v.findChild<QTreeWidget*>("tvResultadosTarvo");
  ASSERT_TRUE(arbol && arbol->isVisible());
  std::vector<QTreeWidgetItem*> espacios;
  for (const QString& n : nombres) {
    const auto hallados = arbol->findItems(n, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(hallados.size(), 1) << n.toStdString();
    espacios.push_back(hallados[0]);
  }
  const QFontMetrics medida(arbol->font());
  ASSERT_GT(medida.horizontalAdvance(nombres[0]) + arbol->indentation() * 2, arbol->viewport()->width())
      << "the names fit in the panel: nothing to read";
  // The pointer over a row: its tooltip is the whole name.
  for (size_t i = 0; i < espacios.size(); ++i) {
    SCOPED_TRACE(nombres[int(i)].toStdString());
    QToolTip::hideText();
    const QRect fila = arbol->visualItemRect(espacios[i]);
    const QPoint sobre(std::min(fila.center().x(), arbol->viewport()->width() - 5), fila.center().y());
    QTest::mouseMove(arbol->viewport(), sobre - QPoint(3, 0));
    QTest::mouseMove(arbol->viewport(), sobre);
    for (int k = 0; k < 200 && !(QToolTip::isVisible() && QToolTip::text() == nombres[int(i)]); ++k) QTest::qWait(10);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), nombres[int(i)]);
  }
  QToolTip::hideText();
  // The tree scrolled sideways by clicks on its bar, to the names' ends.
  QScrollBar* barra = arbol->horizontalScrollBar();
  ASSERT_TRUE(barra->isVisible()) << "the names cannot be scrolled to";
  for (int k = 0; k < 50 && barra->value() < barra->maximum(); ++k) {
    QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(barra->width() - barra->height() - 3, barra->height() / 2));
    QApplication::processEvents();
  }
  ASSERT_EQ(barra->value(), barra->maximum());
  const QImage arbolVisto = arbol->viewport()->grab().toImage();
  arbolVisto.save(QString::fromStdString(std::string(SUITE_TEST_WORK_BASE) + "/nombres-arbol.png"));
  const QRect vista = arbol->viewport()->rect();
  const auto filaVista = [&](QTreeWidgetItem* n) { return tinta(arbolVisto, arbol->visualItemRect(n) & vista); };
  EXPECT_NE(filaVista(espacios[0]), filaVista(espacios[1])) << "the two rows read the same";
  for (QTreeWidgetItem* n : espacios) {
    const QRect fila = arbol->visualItemRect(n);
    EXPECT_LE(fila.right(), vista.right() + 1) << "the end of the name is out of sight";
    EXPECT_GE(fila.width(), medida.horizontalAdvance(n->text(0))) << "the row is narrower than its name";
  }

  // The building form's table of spaces, on its tab clicked.
  QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(arbol->topLevelItem(0)).center());
  QApplication::processEvents();
  QMdiSubWindow* marco = v.AreaMdi()->activeSubWindow();
  ASSERT_NE(marco, nullptr);
  auto* forma = dynamic_cast<TforResEdificioTarvo*>(marco->widget());
  ASSERT_NE(forma, nullptr) << "the building's node shows no building form";
  QTabBar* pestanas = forma->pcEdificio->tabBar();
  QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(forma->pcEdificio->indexOf(forma->tsZonas)).center());
  QApplication::processEvents();
  QTableWidget* tabla = forma->sgEspacios;
  ASSERT_TRUE(tabla->isVisible());
  const QImage tablaVista = tabla->viewport()->grab().toImage();
  tablaVista.save(QString::fromStdString(std::string(SUITE_TEST_WORK_BASE) + "/nombres-tabla.png"));
  std::vector<QImage> celdas;
  for (int fila = 2; fila < 4; ++fila) {
    ASSERT_TRUE(nombres.contains(tabla->item(fila, 0)->text())) << tabla->item(fila, 0)->text().toStdString();
    const QRect celda = tabla->visualRect(tabla->model()->index(fila, 0));
    celdas.push_back(tinta(tablaVista, celda));
    EXPECT_GE(celda.width(), tabla->fontMetrics().horizontalAdvance(tabla->item(fila, 0)->text()) + 6)
        << "the cell is narrower than its name";
  }
  EXPECT_NE(celdas[0], celdas[1]) << "the two rows read the same";
  EXPECT_LE(QRect(tabla->mapTo(forma, QPoint(0, 0)), tabla->size()).right(), forma->width()) << "the table runs off the form";
}

}  // namespace

// The certification edition's systems window on the bundled office: every element of its
// project tree, clicked with the mouse, shows its panel with no label cut.
TEST_F(TextosCortados, PanelesDeLaVentanaDeSistemas) {
  instala(4, 0);
  std::filesystem::create_directories(dir_ + "obra");
  for (const char* f : {"oficina.cte", "oficina.xml"})
    std::filesystem::copy_file(std::filesystem::path(SUITE_EXAMPLES_DIR) / "oficina" / f, dir_ + "obra/" + f);
  EjemploEnVentana ejemplo;
  ASSERT_TRUE(ejemplo.Abre(dir_ + "obra/oficina.cte"));
  TforVentanaPrincipal& v = ejemplo.v;
  pulsa(v, "btnSistema");
  QApplication::processEvents();
  const auto ventanas = v.findChildren<TFormVentanaSistemas*>();
  ASSERT_EQ(ventanas.size(), 1) << "no systems window shown";
  QWidget* forma = ventanas[0];
  ASSERT_TRUE(forma->isVisible());
  // The project's tree is the second page beside the database's.
  auto* paginas = forma->findChild<QTabWidget*>("CompletarSistemasReferencia");
  ASSERT_TRUE(paginas && paginas->isVisible());
  QTabBar* pestanas = paginas->tabBar();
  QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
  auto* arbol = forma->findChild<QTreeWidget*>("tvProyecto");
  ASSERT_TRUE(arbol && arbol->isVisible());
  arbol->expandAll();
  QApplication::processEvents();
  const QRect vista(v.AreaMdi()->mapTo(&v, QPoint(0, 0)), v.AreaMdi()->size());
  // Every leaf of the tree (the catalogues' elements, the spaces a system serves), found
  // again by its path before each click: showing an element may build the tree anew.
  std::vector<QStringList> elementos;
  const std::function<void(QTreeWidgetItem*, QStringList)> recoge = [&](QTreeWidgetItem* n, QStringList ruta) {
    ruta << n->text(0);
    if (n->childCount() == 0 && ruta.size() > 1) elementos.push_back(ruta);
    for (int k = 0; k < n->childCount(); ++k) recoge(n->child(k), ruta);
  };
  for (int i = 0; i < arbol->topLevelItemCount(); ++i) recoge(arbol->topLevelItem(i), {});
  int revisadas = 0;
  for (const QStringList& ruta : elementos) {
    SCOPED_TRACE(ruta.join(" / ").toStdString());
    arbol->expandAll();
    QTreeWidgetItem* n = nullptr;
    for (int i = 0; i < arbol->topLevelItemCount() && !n; ++i)
      if (arbol->topLevelItem(i)->text(0) == ruta[0]) n = arbol->topLevelItem(i);
    for (int k = 1; k < ruta.size() && n; ++k) {
      QTreeWidgetItem* hijo = nullptr;
      for (int c = 0; c < n->childCount() && !hijo; ++c)
        if (n->child(c)->text(0) == ruta[k]) hijo = n->child(c);
      n = hijo;
    }
    ASSERT_NE(n, nullptr);
    arbol->scrollToItem(n);
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(n).center());
    QApplication::processEvents();
    // The element's panel beside the trees (its page controls are walked, the trees' are
    // not: turning those rebuilds the window).
    for (QWidget* panel : forma->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!panel->isVisible() || !panel->objectName().startsWith("Panel") || panel->objectName() == "PanelArbol") continue;
      EXPECT_EQ(cortadas(panel, vista, revisadas), "") << "labels whose text is cut";
    }
  }
  EXPECT_GT(elementos.size(), 5u) << "the office's systems, equipment and units were not reached";
  EXPECT_GT(revisadas, 40) << "the elements' panels were not reached";
}

// A correction factor's list of the office's heat pump, opened with the mouse: it opens as
// wide as its longest name (or the screen), and each name and the one chosen are tooltips,
// read whole.
TEST_F(TextosCortados, LasListasDeFactoresSeLeenEnteras) {
  instala(4, 0);
  EjemploEnVentana ejemplo;
  TFormVentanaSistemas* w = muestraElemento(ejemplo, "oficina", "Bomba de calor compacta");
  ASSERT_NE(w, nullptr);
  auto* paginas = w->findChild<QTabWidget*>("PanelEQ_ED_AireAire_BDC_Paginas");
  ASSERT_TRUE(paginas && paginas->isVisible());
  QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
  QApplication::processEvents();
  int revisadas = 0;
  for (QComboBox* lista : paginas->currentWidget()->findChildren<QComboBox*>()) {
    if (!lista->isVisible() || lista->count() == 0) continue;
    SCOPED_TRACE(lista->objectName().toStdString());
    ++revisadas;
    EXPECT_EQ(lista->toolTip(), lista->currentText());
    QTest::mouseClick(lista, Qt::LeftButton);
    QApplication::processEvents();
    QAbstractItemView* vista = lista->view();
    ASSERT_TRUE(vista->isVisible());
    int ancho = 0;
    for (int i = 0; i < lista->count(); ++i) {
      ancho = std::max(ancho, vista->fontMetrics().horizontalAdvance(lista->itemText(i)));
      EXPECT_EQ(lista->itemData(i, Qt::ToolTipRole).toString(), lista->itemText(i));
    }
    // As wide as its longest name, or as the screen lets it be.
    const int pantalla = lista->screen()->availableGeometry().width();
    EXPECT_GE(vista->viewport()->width(), std::min(ancho, pantalla - 40)) << "the open list cuts its names";
    EXPECT_GT(vista->viewport()->width(), lista->width());
    lista->hidePopup();
    QApplication::processEvents();
  }
  EXPECT_GE(revisadas, 4);
}

// The office's heat pump, shown from its tree: in every closed factor list the chosen
// name fits the box's text field, on as many lines as the field's width needs (a
// hundred-character name on two), and is drawn there on them; the rows below a taller
// box move down, so no list or caption covers another.
TEST_F(TextosCortados, LosNombresDeLasListasDeFactoresCerradasSeLeenEnteros) {
  instala(4, 0);
  EjemploEnVentana ejemplo;
  TFormVentanaSistemas* w = muestraElemento(ejemplo, "oficina", "Bomba de calor compacta");
  ASSERT_NE(w, nullptr);
  auto* paginas = w->findChild<QTabWidget*>("PanelEQ_ED_AireAire_BDC_Paginas");
  ASSERT_TRUE(paginas && paginas->isVisible());
  QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
  QApplication::processEvents();
  auto* desplaza = qobject_cast<QScrollArea*>(paginas->currentWidget());
  ASSERT_NE(desplaza, nullptr) << "the factor page does not scroll";
  std::vector<QComboBox*> listas;
  for (QComboBox* l : paginas->currentWidget()->findChildren<QComboBox*>())
    if (l->isVisible() && !l->currentText().isEmpty()) listas.push_back(l);
  ASSERT_GE(listas.size(), 4u);
  std::sort(listas.begin(), listas.end(), [](QComboBox* a, QComboBox* b) { return a->y() < b->y(); });
  int dosLineas = 0;
  for (size_t i = 0; i < listas.size(); ++i) {
    QComboBox* lista = listas[i];
    SCOPED_TRACE(lista->objectName().toStdString());
    QStyleOptionComboBox opcion;
    opcion.initFrom(lista);
    opcion.editable = false;
    opcion.frame = true;
    const QRect campo = lista->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, lista);
    const QFontMetrics fm(lista->font());
    const QRect necesita = fm.boundingRect(QRect(0, 0, campo.width() - 4, 10000), Qt::TextWordWrap, lista->currentText());
    EXPECT_LE(necesita.width(), campo.width() - 4) << lista->currentText().toStdString();
    EXPECT_LE(necesita.height(), campo.height()) << lista->currentText().toStdString() << " needs " << necesita.height()
                                                << " of " << campo.height();
    // What is drawn: the text's ink spans as many lines as the name needs.
    desplaza->ensureWidgetVisible(lista);
    const QImage imagen = lista->grab().toImage();
    const QColor fondo = imagen.pixelColor(campo.left() + 1, campo.top() + 1);
    int primera = -1, ultima = -1;
    for (int y = campo.top(); y <= campo.bottom(); ++y)
      for (int x = campo.left(); x <= campo.right(); ++x)
        if (std::abs(imagen.pixelColor(x, y).lightness() - fondo.lightness()) > 100) {
          if (primera < 0) primera = y;
          ultima = y;
          break;
        }
    ASSERT_GE(primera, 0) << "nothing drawn";
    const int lineas = (necesita.height() + fm.lineSpacing() / 2) / fm.lineSpacing();
    if (lineas > 1) {
      ++dosLineas;
      EXPECT_GT(ultima - primera, (lineas - 1) * fm.lineSpacing()) << "the name is drawn on one line";
    }
    if (i + 1 < listas.size()) EXPECT_LE(lista->geometry().bottom(), listas[i + 1]->y()) << "covers the next list";
    for (QLabel* rotulo : paginas->currentWidget()->findChildren<QLabel*>())
      if (rotulo->isVisible() && rotulo->parentWidget() == lista->parentWidget())
        EXPECT_FALSE(rotulo->geometry().intersects(lista->geometry())) << rotulo->text().toStdString();
  }
  EXPECT_GE(dosLineas, 2) << "no name long enough to need two lines was seen";
}

// The house's mixed system, clicked in the project tree: its minimum solar share, 60 %
// in the solar zone IV of Madrid's climate year, reads whole in its field, as "no
// disponible" would where a climate year cannot be read.
TEST_F(TextosCortados, LaContribucionSolarSeLeeEntera) {
  instala(4, 0);
  EjemploEnVentana ejemplo;
  TFormVentanaSistemas* w = muestraElemento(ejemplo, "vivienda", "Caldera mixta");
  ASSERT_NE(w, nullptr);
  QLineEdit* minima = nullptr;
  for (QLineEdit* e : w->findChildren<QLineEdit*>())
    if (e->isVisible() && e->text().trimmed() == "60.0") minima = e;
  ASSERT_NE(minima, nullptr) << "the minimum solar share is not shown";
  EXPECT_GE(minima->width(), minima->fontMetrics().horizontalAdvance(minima->text()) + 8) << "the field cuts its words";
}
