/*
 * Lays out a tree beside a rich-text pane in a splitter and passes tree selections on to the view.
 * The view fills tvArbol and then calls AjustaColumnas, which has nothing to measure before that.
 * From then on a change of current node goes through tvArbolChange to SeleccionaNodo, and the view
 * writes its answer into HTMLInforme.
 */
#include "app/ui/TfrmVentanaComparar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVariant>

#include "app/ui/VistaComparacion.h"

namespace {

// The project's HTML is shown as rich text only: no link is followed and no resource,
// local or remote, is loaded.
class NavegadorCerrado : public QTextBrowser {
 public:
  explicit NavegadorCerrado(QWidget* owner) : QTextBrowser(owner) {
    // A click on a link must not replace the wall's text with the link's target.
    setOpenLinks(false);
    setOpenExternalLinks(false);
  }
  // The document asks here for images and style sheets; an invalid QVariant leaves them
  // unresolved. Text given through setHtml does not pass this way.
  QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

}  // namespace

// The view is borrowed and may be null; the child widgets belong to Qt's parent chain.
TfrmVentanaComparar::TfrmVentanaComparar(VistaComparacion* vista, QWidget* owner) : QWidget(owner), vista_(vista) {
  setObjectName("TfrmVentanaComparar");
  setWindowTitle(QString::fromUtf8("Ventana Comparación"));
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(0, 0, 0, 0);
  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName("Splitter1");
  Splitter1->setHandleWidth(4);
  fila->addWidget(Splitter1);

  Panel1 = new QWidget(Splitter1);
  Panel1->setObjectName("Panel1");
  Panel1->setMinimumWidth(313);
  auto* columna = new QHBoxLayout(Panel1);
  columna->setContentsMargins(0, 0, 0, 0);
  tvArbol = new QTreeWidget(Panel1);
  tvArbol->setObjectName("tvArbol");
  tvArbol->setColumnCount(2);
  tvArbol->setHeaderLabels({QString(), QString()});
  tvArbol->header()->setFixedHeight(18);
  tvArbol->header()->setSectionResizeMode(QHeaderView::Interactive);
  tvArbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvArbol->setUniformRowHeights(true);
  tvArbol->setIconSize(QSize(16, 16));
  tvArbol->setStyleSheet("QTreeView::item { height: 16px; }");
  columna->addWidget(tvArbol);
  // Left out of the layout and hidden, so it takes no room from tvArbol.
  tvArbol___ = new QTreeWidget(Panel1);
  tvArbol___->setObjectName("tvArbol___");
  tvArbol___->hide();

  Panel2 = new QWidget(Splitter1);
  Panel2->setObjectName("Panel2");
  auto* derecha = new QHBoxLayout(Panel2);
  derecha->setContentsMargins(0, 0, 0, 0);
  HTMLInforme = new NavegadorCerrado(Panel2);
  HTMLInforme->setObjectName("HTMLInforme");
  derecha->addWidget(HTMLInforme);
  Splitter1->setSizes({313, 700});

  // The node is null when the tree loses its current item, so the receiver has to accept null.
  connect(tvArbol, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* actual, QTreeWidgetItem*) { tvArbolChange(actual); });
  connect(tvArbol___, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* actual, QTreeWidgetItem*) { tvArbol___Change(actual); });
}

TfrmVentanaComparar::~TfrmVentanaComparar() = default;

// The first column needs indentation, icon, text and margin. With an indentation of 20, a node two
// levels down whose text is 100 pixels wide needs 3 * 20 + 16 + 100 + 12 = 188.
void TfrmVentanaComparar::AjustaColumnas() {
  const QFontMetrics medida(tvArbol->font());
  constexpr int kMargen = 12;
  int anchos[2] = {0, 0};
  for (QTreeWidgetItemIterator i(tvArbol); *i; ++i) {
    int nivel = 0;
    for (QTreeWidgetItem* p = (*i)->parent(); p; p = p->parent()) ++nivel;
    anchos[0] = std::max(anchos[0], (nivel + 1) * tvArbol->indentation() + tvArbol->iconSize().width() +
                                        medida.horizontalAdvance((*i)->text(0)) + kMargen);
    anchos[1] = std::max(anchos[1], medida.horizontalAdvance((*i)->text(1)) + kMargen);
  }
  tvArbol->setColumnWidth(0, anchos[0]);
  // The floor of 40 keeps the second column visible when its texts are empty.
  tvArbol->setColumnWidth(1, std::max(anchos[1], 40));
  // Columns of 300 and 40 give a panel of 364; narrower ones stay at 313.
  const int panel = std::max(313, anchos[0] + std::max(anchos[1], 40) + 24);
  Panel1->setMinimumWidth(panel);
  // The splitter scales these sizes to the width it has, so the 700 acts as a proportion in a
  // small window.
  Splitter1->setSizes({panel, std::max(700, width() - panel)});
}

void TfrmVentanaComparar::tvArbolChange(QTreeWidgetItem* nodo) {
  if (vista_) vista_->SeleccionaNodo(nodo);
}

void TfrmVentanaComparar::tvArbol___Change(QTreeWidgetItem* nodo) { tvArbolChange(nodo); }
