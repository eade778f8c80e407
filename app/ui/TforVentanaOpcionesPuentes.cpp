// The two thermal-bridge tabs of the options window: the editor view fills and reads
// their controls; the window forwards their events and keeps the calculator grid's
// remaining lengths.
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QStringList>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/ui/TforVentanaOpciones.h"
#include "core/ConfiguracionRegional.h"
#include "platform/Mensajes.h"

namespace {

// One kind of junction of the "Puentes térmicos" tab.
struct TipoPuente {
  // Indexes kPaginas and, in creaPuentes, the arrays of sheets, grids and row counters, so it has
  // to stay within 0 to 2.
  int pagina;
  const char* encabezado[3];
  const char* prefijo;
  // Written out in full, since the names do not follow prefijo: the window opening has edEfeCHue
  // but edTransCHueco, and kind 7 uses edUnionV. Code that looks a control up by name must use
  // exactly these, or the lookup returns null.
  const char *puente, *trans, *efe, *imagen, *longitud;
  // False keeps the entry in the table and its named controls built, so the next kind's index
  // stays 8 and ControlesPuente still finds them.
  bool visible;
};

const char* const kPaginas[] = {"Forjados ", "Cerramiento vertical   ", "Contacto terreno"};

// In the order of their picture index.
const TipoPuente kTipos[] = {
    {0, {"Encuentro ", "forjado-", "fachada"}, "For", "cbPuenteFor", "edTransFor", "edEfeFor", "imgFor",
     "edLongitudFor", true},
    {0, {"Encuentro", "cubierta-", "fachada"}, "EsqSal", "cbPuenteEsqSal", "edTransEsqSal", "edEfeEsqSal",
     "imgEsqSal", "edLongitudEsqSal", true},
    {0, {"Encuentro", "suelo exterior-", "fachada"}, "EsqEnt", "cbPuenteEsqEnt", "edTransEsqEnt", "edEfeEsqEnt",
     "imgEsqEnt", "edLongitudEsqEnt", true},
    {1, {"Esquina", "saliente", nullptr}, "CEsqSal", "cbPuenteCEsqSal", "edTransCEsqSal", "edEfeCEsqSal",
     "imgCEsqSal", "edLongitudCEsqSal", true},
    {1, {"Esquina", "entrante", nullptr}, "CEsqEnt", "cbPuenteCEsqEnt", "edTransCEsqEnt", "edEfeCEsqEnt",
     "imgCEsqEnt", "edLongitudCEsqEnt", true},
    {1, {"Hueco", "ventana", nullptr}, "CHue", "cbPuenteCHue", "edTransCHueco", "edEfeCHue", "imgCHue",
     "edLongitudCHueco", true},
    {1, {"Pilar", nullptr, nullptr}, "CPil", "cbPuenteCPil", "edTransCPilar", "edEfeCPil", "imgCPil",
     "edLongitudCPilar", true},
    {2, {"Unión vertical ", "enterrada exterior", nullptr}, "UniVer", "cbPuenteUniVer", "edUnionV",
     "edEfeUniVer", "imgUniVer", "edLongitudUnionV", false},
    {2, {"Unión solera", "pared exterior", nullptr}, "UniSol", "cbPuenteUniSol", "edUnionS", "edEfeUniSol",
     "imgUniSol", "edLongitudUnionS", true},
};

// The calculator grid's editors: a drop-down of library bridges in column 1, a number
// in column 2; every edit is told to the window as it happens.
class EditoresPuentes : public QStyledItemDelegate {
 public:
  // The window is used twice: as QObject parent it deletes the delegate, and as ventana_ it
  // receives the edits. The grid does not take ownership of a delegate set on it.
  explicit EditoresPuentes(TforVentanaOpciones* ventana) : QStyledItemDelegate(ventana), ventana_(ventana) {}

  // A cell other than those in column 2, or in column 1 from row 1 down, gets Qt's default editor,
  // and the window is told nothing of its edits.
  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    const int columna = indice.column(), fila = indice.row();
    if (columna == 1 && fila >= 1) {
      auto* lista = new QComboBox(padre);
      lista->setObjectName("grdPuentesCombo");
      ventana_->grdPuentesGetEditorType(columna, fila, lista);
      // activated fires on a choice by the user and not while the list is being filled. columna
      // and fila are captured by value, because createEditor has returned long before the choice
      // is made; lista as context object ends the connection with the editor.
      QObject::connect(lista, QOverload<int>::of(&QComboBox::activated), lista, [this, lista, columna, fila](int i) {
        ventana_->grdPuentesComboObjectChange(columna, fila, i, lista->itemText(i).toStdString());
      });
      return lista;
    }
    if (columna == 2) {
      auto* numero = new QLineEdit(padre);
      numero->setObjectName("grdPuentesNumero");
      // The validator blocks text that cannot become a number but lets unfinished input such as a
      // lone minus through, so the handler still has to parse the text and may fail. The edit is
      // its parent and frees it.
      numero->setValidator(new QDoubleValidator(numero));
      // textEdited is not sent for setText, so loading the cell's value into the editor does not
      // count as an edit.
      QObject::connect(numero, &QLineEdit::textEdited, numero, [this, columna, fila](const QString& texto) {
        ventana_->grdPuentesEditChange(columna, fila, texto.toStdString());
      });
      return numero;
    }
    return QStyledItemDelegate::createEditor(padre, opcion, indice);
  }

 private:
  TforVentanaOpciones* ventana_;
};

QString q(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

// Builds three sheets and deals the nine kinds out to them. The loop index is the kind's picture
// index, the same number that ControlesPuente and cbPuenteChange take, so reordering kTipos
// changes what that number means everywhere it is used.
void TforVentanaOpciones::creaPuentes(QWidget* pagina) {
  auto* columna = new QVBoxLayout(pagina);
  pcPuentes = new QTabWidget(pagina);
  pcPuentes->setObjectName("pcPuentes");
  columna->addWidget(pcPuentes);
  QGridLayout* rejillas[3];
  QWidget* hojas[3];
  int filas[3] = {0, 0, 0};
  for (int p = 0; p < 3; ++p) {
    hojas[p] = new QWidget;
    rejillas[p] = new QGridLayout(hojas[p]);
    pcPuentes->addTab(desplazable(hojas[p], pcPuentes), q(kPaginas[p]));
  }
  for (int i = 0; i < static_cast<int>(std::size(kTipos)); ++i) {
    const TipoPuente& t = kTipos[i];
    QWidget* hoja = hojas[t.pagina];
    QGridLayout* r = rejillas[t.pagina];
    const int f = filas[t.pagina];
    // A kind takes four rows: the heading at f, then the name, Y and f fields. On the second sheet
    // the two corner kinds start at rows 0 and 4, the opening at 8 and the pillar at 12.
    filas[t.pagina] += 4;
    // One word group per line ("Encuentro" / "cubierta-" / "fachada").
    QStringList trozos;
    for (const char* trozo : t.encabezado)
      if (trozo) trozos << q(trozo).trimmed();
    const QString titulo = trozos.join('\n');
    auto* encabezado = new QLabel(titulo, hoja);
    encabezado->setObjectName(QString("lbEncabezado") + t.prefijo);
    r->addWidget(encabezado, f, 0, 1, 4);
    auto* imagen = new QLabel(hoja);
    imagen->setObjectName(t.imagen);
    imagen->setFixedSize(96, 96);
    r->addWidget(imagen, f + 1, 0, 3, 1);
    r->addWidget(new QLabel(q("Nombre"), hoja), f + 1, 1);
    auto* puente = new QComboBox(hoja);
    puente->setObjectName(t.puente);
    puente->setEditable(false);
    r->addWidget(puente, f + 1, 2, 1, 2);
    auto* y = new QLabel(q("Y"), hoja);
    r->addWidget(y, f + 2, 1);
    auto* trans = new QLineEdit(hoja);
    trans->setObjectName(t.trans);
    trans->setToolTip(q("Transmitancia térmica lineal promedio"));
    r->addWidget(trans, f + 2, 2);
    auto* unidad = new QLabel(q(" W/(mK)"), hoja);
    r->addWidget(unidad, f + 2, 3);
    auto* f1 = new QLabel(q("f"), hoja);
    r->addWidget(f1, f + 3, 1);
    auto* efe = new QLineEdit(hoja);
    efe->setObjectName(t.efe);
    r->addWidget(efe, f + 3, 2);
    // The length exists for every kind and is neither shown nor enabled.
    auto* longitud = new QLineEdit(hoja);
    longitud->setObjectName(t.longitud);
    longitud->setVisible(false);
    longitud->setEnabled(false);
    if (!t.visible)
      for (QWidget* w : std::initializer_list<QWidget*>{encabezado, imagen, puente, y, trans, unidad, f1, efe})
        w->setVisible(false);
    connect(puente, QOverload<int>::of(&QComboBox::activated), this, [this, i] { cbPuenteChange(i); });
  }
  for (QGridLayout* r : rejillas) r->setRowStretch(r->rowCount(), 1);
}

void TforVentanaOpciones::creaCalculador(QWidget* pagina) {
  auto* r = new QGridLayout(pagina);
  r->addWidget(new QLabel(q("Tipo puente"), pagina), 0, 0);
  auto* tipo = new QComboBox(pagina);
  tipo->setObjectName("cbTipoPuente");
  tipo->setEditable(false);
  tipo->setCurrentIndex(-1);
  r->addWidget(tipo, 0, 1);
  r->addWidget(new QLabel(q("Longitud total"), pagina), 1, 0);
  auto* total = new QLineEdit(pagina);
  total->setObjectName("edLonTot");
  total->setEnabled(false);
  r->addWidget(total, 1, 1);
  auto* imagen = new QLabel(pagina);
  imagen->setObjectName("imgPuente");
  imagen->setFixedSize(96, 96);
  r->addWidget(imagen, 0, 2, 2, 1);
  grdPuentes = new QTableWidget(20, 4, pagina);
  grdPuentes->setObjectName("grdPuentes");
  grdPuentes->horizontalHeader()->setVisible(false);
  grdPuentes->verticalHeader()->setVisible(false);
  const int anchos[] = {64, 381, 104, 104};
  for (int c = 0; c < 4; ++c) grdPuentes->setColumnWidth(c, anchos[c]);
  for (int f = 0; f < 20; ++f) grdPuentes->setRowHeight(f, 21);
  // The first row is the fixed heading row the calculator view writes.
  for (int c = 0; c < 4; ++c) {
    auto* celda = new QTableWidgetItem;
    // Without the editable flag no editor opens on these cells, even with AllEditTriggers set
    // below; without the selectable flag they also stay out of selections. setItem hands the cell
    // to the table, which frees it.
    celda->setFlags(Qt::ItemIsEnabled);
    grdPuentes->setItem(0, c, celda);
  }
  grdPuentes->setEditTriggers(QAbstractItemView::AllEditTriggers);
  grdPuentes->setItemDelegate(new EditoresPuentes(this));
  r->addWidget(grdPuentes, 2, 0, 1, 3);
  r->setColumnStretch(3, 1);
  connect(tipo, QOverload<int>::of(&QComboBox::activated), this, [this] { cbTipoPuenteChange(); });
  // The signal gives row then column, while the grid handlers take the column first, so the
  // arguments are swapped here.
  connect(grdPuentes, &QTableWidget::cellClicked, this, [this](int f, int c) { grdPuentesClickCell(c, f); });
}

// Clears the five outputs before checking tipo, so a number outside 0 to 8 yields null pointers
// rather than stale ones, and callers must allow for null. With tipo 5 the lookup asks for
// cbPuenteCHue, edTransCHueco, edEfeCHue, edLongitudCHueco and imgCHue.
void TforVentanaOpciones::ControlesPuente(int tipo, QComboBox*& puente, QLineEdit*& trans, QLineEdit*& efe,
                                          QLineEdit*& longitud, QLabel*& imagen) const {
  puente = nullptr;
  trans = efe = longitud = nullptr;
  imagen = nullptr;
  if (tipo < 0 || tipo >= static_cast<int>(std::size(kTipos))) return;
  const TipoPuente& t = kTipos[tipo];
  puente = Control<QComboBox>(t.puente);
  trans = Control<QLineEdit>(t.trans);
  efe = Control<QLineEdit>(t.efe);
  longitud = Control<QLineEdit>(t.longitud);
  imagen = Control<QLabel>(t.imagen);
}

void TforVentanaOpciones::MuestraPestanaCalculador(bool visible) {
  pcConstruccion->setTabVisible(pcConstruccion->indexOf(tsCalculadorPuentes), visible);
}

void TforVentanaOpciones::cbPuenteChange(int indiceImagen) {
  if (vistaPuentes_) vistaPuentes_->MuestraImagen(indiceImagen);
}

void TforVentanaOpciones::btnValoresPorDefectoClick() {
  if (!vistaPuentes_) return;
  vistaPuentes_->Rellena();
  vistaPuentes_->Muestra();
}

// Both conditions count: the inner tab widget keeps its current page while another outer page is
// shown, so testing pcConstruccion alone would leave the button visible there.
void TforVentanaOpciones::gChange() {
  btnValoresPorDefecto->setVisible(g->currentWidget() == tsConstruccion &&
                                   pcConstruccion->currentWidget() == tsPuentesTermicos);
}

// Decides by position, hiding the button on the first tab, so the order of the tabs matters here.
void TforVentanaOpciones::pcConstruccionChange() { btnValoresPorDefecto->setVisible(pcConstruccion->currentIndex() != 0); }

void TforVentanaOpciones::cbTipoPuenteChange() {
  if (vistaCalculador_) vistaCalculador_->PreparaRejilla();
}

void TforVentanaOpciones::grdPuentesGetEditorType(int columna, int fila, QComboBox* lista) {
  if (columna != 1 || fila < 1 || !lista) return;
  // Clearing first keeps entries from doubling if the same list is filled again; with no
  // calculator view the drop-down stays empty.
  lista->clear();
  if (vistaCalculador_) vistaCalculador_->CargaImagenes(lista);
}

void TforVentanaOpciones::grdPuentesComboObjectChange(int columna, int fila, int indice, const std::string& texto) {
  if (columna == 1 && vistaCalculador_) vistaCalculador_->MuestraImagen(texto, columna, fila, indice);
}

void TforVentanaOpciones::grdPuentesEditChange(int columna, int fila, const std::string& texto) {
  // The delegate gives column 2 a number editor in row 1 as well, so edits there arrive here and
  // are dropped; the computation needs at least one row above, not counting the heading.
  if (columna != 2 || fila < 2) return;
  double longitud = 0;
  // A length still being typed (empty, a lone sign) changes nothing yet.
  if (!ConfiguracionRegional::TextoAReal(texto, longitud)) return;
  // The remaining lengths above add up at full precision; a cell without a number counts 0.
  double suma = 0;
  // Starts at 1 to pass over the heading row and stops before fila, so the edited row's own
  // earlier result is not counted.
  for (int f = 1; f < fila; ++f) {
    const QTableWidgetItem* celda = grdPuentes->item(f, 3);
    double valor = 0;
    if (celda && ConfiguracionRegional::TextoAReal(celda->text().toStdString(), valor)) suma += valor;
  }
  // Equal lengths pass: 10 against a sum of 10 shows nothing, 10.01 does. The notice does not stop
  // the method, and the cell is written either way.
  if (longitud > suma)
    mensajes::muestra("La longitud asignada es mayor que la longitud restante del tipo de puente", "Aviso",
                      mensajes::Icono::Ninguno);
  QTableWidgetItem* restante = grdPuentes->item(fila, 3);
  // A cell that was never set has no item; the one created here belongs to the grid after setItem,
  // and later edits reuse it.
  if (!restante) {
    restante = new QTableWidgetItem;
    grdPuentes->setItem(fila, 3, restante);
  }
  restante->setText(QString::fromStdString(ConfiguracionRegional::RealATextoFijo(longitud - suma, 2)));
}
