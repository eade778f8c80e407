// The systems window's correction-factor editors: the choice of a new table or curve,
// the empty grids of one, two and three variables, the pages of a three-variable table,
// the curve grids and the flag that records an edit.
#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <tuple>

#include "platform/Mensajes.h"
#include "systems/ui/ControlesElementos.h"
#include "systems/ui/RotulosFactores.h"
#include "systems/ui/TFormVentanaSistemas.h"

namespace {

QString q(const std::string& t) { return QString::fromStdString(t); }
std::string s(const QString& t) { return t.toStdString(); }

struct Propiedad {
  const char* clave;
  int variables;  // 0: no table can be made of it
};

// Both captions index the same array row: textoEditor fills Tipos and nombreTipo fills
// TipoCurvaEquipo, so one combo index finds the same class in either list. propiedades is only a
// view of its elements; copying a ClaseFactor does not copy them.
struct ClaseFactor {
  const char* textoEditor;
  const char* nombreTipo;
  std::initializer_list<Propiedad> propiedades;
};

// Both combo boxes are filled by walking this array in order, and Clase maps their current index
// straight back to it. An entry may be added or moved freely as long as neither list is sorted or
// filled from elsewhere.
const ClaseFactor kClases[] = {
    {"Equipo de calefacción eléctrica unizona", "Calefacción eléctrica unizona", {{"con_FCP", 1}}},
    {"Equipo de expansión directa aire-aire sólo frío",
     "Expansión directa aire-aire sólo frío",
     {{"capTotRef_T", 2}, {"capTotRef_FCP", 1}, {"capSenRef_T", 3}, {"conRef_T", 2}, {"conRef_FCP", 1}}},
    {"Equipo de expansión directa aire-aire bomba de calor",
     "Expansión directa aire-aire bomba de calor",
     {{"capTotRef_T", 2},
      {"capTotRef_FCP", 1},
      {"capSenRef_T", 3},
      {"capCal_T", 2},
      {"conRef_T", 2},
      {"conRef_FCP", 1},
      {"conCal_T", 2},
      {"conCal_FCP", 1}}},
    {"Equipo caldera eléctrica o combustible",
     "Caldera eléctrica o de combustible",
     {{"cap_T", 1}, {"ren_T", 1}, {"ren_FCP_Potencia", 2}, {"ren_FCP_Tiempo", 0}}},
    {"Equipo de expansión directa bomba de calor aire-agua",
     "Expansión directa bomba de calor aire-agua",
     {{"cap_T", 2}, {"con_T", 2}, {"con_FCP", 1}}},
    {"Equipo unidad exterior en expansión directa",
     "Unidad exterior en expansión directa",
     {{"conRef_T", 2},
      {"conRef_FCP", 1},
      {"conCal_T", 2},
      {"conCal_FCP", 1},
      {"capTotRef_T", 2},
      {"capTotRef_FCP", 1},
      {"capSenRef_T", 3},
      {"capCal_T", 2}}},
};

// A combo box with nothing chosen reports -1, which gives nullptr here, so callers can pass
// currentIndex() unchecked and test the result.
const ClaseFactor* Clase(int indice) {
  return indice >= 0 && indice < static_cast<int>(std::size(kClases)) ? &kClases[indice] : nullptr;
}

// A property offered by its caption, its key kept as the item's data.
void AnadePropiedad(QComboBox* lista, const char* clave) {
  lista->addItem(QString::fromUtf8(rotulosfactores::RotuloOClave(clave).c_str()), QString::fromUtf8(clave));
}

// The number of variables of a new table of the property chosen in the list; 0 for none.
int Variables(const ClaseFactor& c, const QComboBox* lista) {
  // The search compares keys, not captions. A result of 0 covers both an unknown or absent key and
  // a property listed with 0, such as ren_FCP_Tiempo; callers stop in either case.
  for (const Propiedad& p : c.propiedades)
    if (controles::Clave(lista) == p.clave) return p.variables;
  return 0;
}

// A header cell: shown, never edited nor clicked.
QTableWidgetItem* Cabecera(const QString& texto = {}) {
  auto* c = new QTableWidgetItem(texto);
  // Setting this single flag replaces the default set, which drops selectable and editable. The
  // new item has no owner until setItem hands it to a table, which also deletes the item it
  // replaces.
  c->setFlags(Qt::ItemIsEnabled);
  c->setTextAlignment(Qt::AlignCenter);
  return c;
}

// A grid of that size with every cell empty and editable.
void Vacia(QTableWidget* t, int filas, int columnas) {
  // QTableWidget::clear removes the items but not the spans, so merged headers of the previous
  // table would stay over the new cells without this call. Afterwards every cell holds an item,
  // and callers use item(r, c) without a null test.
  t->clearSpans();
  t->clear();
  t->setRowCount(filas);
  t->setColumnCount(columnas);
  for (int r = 0; r < filas; ++r)
    for (int c = 0; c < columnas; ++c) t->setItem(r, c, new QTableWidgetItem);
}

// The two fixed rows and columns of a two- or three-variable grid: headers over the
// values of the two variables, the corner merged; those cells refuse clicks.
void CabecerasDobles(QTableWidget* t, const char* fila, const char* columna) {
  // Needs at least three rows and three columns, that is, one value of each variable. For 3 rows
  // and 4 columns of values the grid is 5 by 6: the first caption spans 1 by 4 cells from (0,2),
  // the second 3 by 1 from (2,0), and the corner 2 by 2. Row 1 from column 2 and column 1 from row
  // 2 stay editable for the variables' values. A span of a single cell is skipped because it
  // merges nothing.
  const int filas = t->rowCount();
  const int columnas = t->columnCount();
  for (int c = 0; c < columnas; ++c) t->setItem(0, c, Cabecera());
  for (int r = 0; r < filas; ++r) t->setItem(r, 0, Cabecera());
  t->setItem(1, 1, Cabecera());
  t->setItem(0, 2, Cabecera(fila));
  if (columnas - 2 > 1) t->setSpan(0, 2, 1, columnas - 2);
  t->setItem(2, 0, Cabecera(columna));
  if (filas - 2 > 1) t->setSpan(2, 0, filas - 2, 1);
  t->setSpan(0, 0, 2, 2);
}

QTableWidget* NuevaRejilla(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto) {
  auto* t = new QTableWidget(padre);
  t->setObjectName(nombre);
  t->setGeometry(x, y, ancho, alto);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  // The minimum drops to one pixel so that the style's own minimum does not limit the 64 by 24
  // cells, the sizes from which TamanoListaVal1 computes the grid's outline.
  t->horizontalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setMinimumSectionSize(1);
  t->horizontalHeader()->setDefaultSectionSize(64);
  t->verticalHeader()->setDefaultSectionSize(24);
  return t;
}

// The whole trimmed text must be an integer within range: " 12 " gives 12, while an empty text,
// "3.5" or an overflowing number gives siNo.
int Entero(const QString& texto, int siNo) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok ? n : siNo;
}

}  // namespace

// A factor's edit field, with its caption just above it.
QLineEdit* TFormVentanaSistemas::EdicionFactor(QWidget* padre, const char* nombre, const QString& rotulo, int x, int y,
                                                int ancho) {
  if (!rotulo.isEmpty()) {
    auto* l = new QLabel(rotulo, padre);
    // As tall as its font needs, just above its field.
    const int alto = std::max(16, l->sizeHint().height());
    // The caption ends two pixels above the field: at y = 40 and a height of 16 it covers 22 to
    // 38. The extra 40 pixels of width leave room for captions longer than a narrow field.
    l->setGeometry(x, y - 2 - alto, ancho + 40, alto);
  }
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  e->setGeometry(x, y, ancho, 24);
  // The parent widget owns the field; the map entry only makes it reachable by name, so the name
  // used here must match the one later given to TextoControl, PonTextoControl or DameControl.
  controles_[nombre] = e;
  return e;
}

QComboBox* TFormVentanaSistemas::ComboFactor(QWidget* padre, const char* nombre, int x, int y, int ancho) {
  auto* c = new QComboBox(padre);
  c->setObjectName(nombre);
  c->setGeometry(x, y, ancho, 24);
  controles_[nombre] = c;
  return c;
}

QSpinBox* TFormVentanaSistemas::GiroFactor(QWidget* padre, const char* nombre, const char* rotulo, int y) {
  auto* l = new QLabel(rotulo, padre);
  l->setGeometry(16, y + 4, 160, 20);
  auto* n = new QSpinBox(padre);
  n->setObjectName(nombre);
  // The lower limit guarantees each grid at least one value row and column, as CabecerasDobles
  // requires. The upper one caps a three-variable table at 100 * 100 * 100 = 1,000,000 values,
  // well within an int.
  n->setRange(1, 100);
  n->setValue(1);
  n->setGeometry(180, y, 80, 24);
  controles_[nombre] = n;
  return n;
}

// Every edit of a factor's fields marks the factor changed.
void TFormVentanaSistemas::MarcaFactorAlEditar(QLineEdit* e) {
  // textEdited is emitted for typing but not for setText, so filling the field from code leaves
  // the flag alone; textChanged would set it on each display.
  connect(e, &QLineEdit::textEdited, this, [this] { factorCambiado = true; });
}

// Only the user's edit of a cell: a display writes cells too.
void TFormVentanaSistemas::MarcaFactorAlEditar(QTableWidget* t) {
  // The delegate emits commitData when a cell editor hands over its text, whereas itemChanged
  // would also fire for setItem and setText. The connection belongs to the delegate installed now;
  // a grid given another delegate later must be connected again.
  connect(t->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] { factorCambiado = true; });
}

void TFormVentanaSistemas::CreaEditoresFactores() {
  CreaPanelElegirTabla();
  CreaEditoresTabla();
  CreaEditoresCurva();
}

// The choice of a new table.
void TFormVentanaSistemas::CreaPanelElegirTabla() {
  QFrame* elegir = CreaPanel("PanelElegirTabla", "", "AceptarEleTabla", &TFormVentanaSistemas::MarcaCambio);
  EdicionFactor(elegir, "NombreTabla", "Nombre", 16, 40, 220);
  Tipos = ComboFactor(elegir, "Tipos", 16, 90, 420);
  TiposTabla = ComboFactor(elegir, "TiposTabla", 16, 130, 220);
  for (const ClaseFactor& c : kClases) Tipos->addItem(QString::fromUtf8(c.textoEditor));
  // Adding the first item to an empty combo box selects it, so the choice is undone here. This
  // happens before the signals are connected, and TiposChange therefore does not run during
  // construction.
  Tipos->setCurrentIndex(-1);
  GiroFactor(elegir, "NumFilas", "Numero de Filas:", 170);
  // Columns and depth stay disabled until TiposTablaChange sees a property of two or three
  // variables.
  GiroFactor(elegir, "NumCol", "Numero de Columnas", 200)->setEnabled(false);
  GiroFactor(elegir, "Profundidad", "Profundidad:", 230)->setEnabled(false);
  const char* const vars[3][3] = {{"nomV1", "VMax1", "VMin1"}, {"nomV2", "VMax2", "VMin2"}, {"nomV3", "VMax3", "VMin3"}};
  for (int k = 0; k < 3; ++k) {
    // The three variables sit at y = 300, 350 and 400. Only the first row has captions; the other
    // two start hidden, together with their labels l1 and l2, and TiposTablaChange shows them by
    // these names.
    const int y = 300 + 50 * k;
    auto* n = EdicionFactor(elegir, vars[k][0], k == 0 ? "Nombre Vi1" : "", 16, y);
    auto* ma = EdicionFactor(elegir, vars[k][1], k == 0 ? "Máximo" : "", 150, y, 80);
    auto* mi = EdicionFactor(elegir, vars[k][2], k == 0 ? "Mínimo" : "", 240, y, 80);
    if (k > 0) {
      auto* l = new QLabel(k == 1 ? "Vi2" : "Vi3", elegir);
      l->setObjectName(k == 1 ? "l1" : "l2");
      l->setGeometry(330, y + 4, 40, 20);
      controles_[k == 1 ? "l1" : "l2"] = l;
      for (QWidget* w : {static_cast<QWidget*>(n), static_cast<QWidget*>(ma), static_cast<QWidget*>(mi),
                         static_cast<QWidget*>(l)})
        w->hide();
    }
  }
  connect(Tipos, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { TiposChange(); });
  connect(TiposTabla, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { TiposTablaChange(); });
}

void TFormVentanaSistemas::CreaEditoresTabla() {
  // The table editors. The fields of a variable k of the editor of n variables are
  // NomValk_n, maVk_n and miVk_n.
  auto cabecera = [&](QFrame* p, const char* nombre, const char* tipo, const char* propiedad) {
    EdicionFactor(p, nombre, "Nombre", 16, 40, 200);
    EdicionFactor(p, tipo, "Tipo de equipo", 230, 40, 200)->setReadOnly(true);
    EdicionFactor(p, propiedad, "Propiedad", 440, 40, 140)->setReadOnly(true);
    MarcaFactorAlEditar(qobject_cast<QLineEdit*>(controles_[nombre]));
  };
  auto variables = [&](QFrame* p, int n, int y) {
    for (int k = 1; k <= n; ++k) {
      // Variable 2 of the three-variable editor gets the suffix "2_3", hence NomVal2_3, maV2_3 and
      // miV2_3, at y = 90 + 44 = 134. AceptarEleTablaClick builds the same suffix to fill the
      // fields, so the two must change together.
      const std::string sufijo = std::to_string(k) + "_" + std::to_string(n);
      const int fila = y + 44 * (k - 1);
      MarcaFactorAlEditar(EdicionFactor(p, ("NomVal" + sufijo).c_str(), "Vi" + QString::number(k), 16, fila, 200));
      MarcaFactorAlEditar(EdicionFactor(p, ("maV" + sufijo).c_str(), k == 1 ? "Máximo" : "", 230, fila, 80));
      MarcaFactorAlEditar(EdicionFactor(p, ("miV" + sufijo).c_str(), k == 1 ? "Mínimo" : "", 320, fila, 80));
    }
  };
  QFrame* tab1 = CreaPanel("PanelTabTip1", "", "AceptarTab1", &TFormVentanaSistemas::MarcaCambio);
  cabecera(tab1, "RotNomTabTip1", "RotTipEquTab1", "RotTabDisTab1");
  variables(tab1, 1, 90);
  ListaVal1 = NuevaRejilla(tab1, "ListaVal1", 16, 130, 133, 28);
  ListaVal1->setColumnCount(2);
  controles_["ListaVal1"] = ListaVal1;
  MarcaFactorAlEditar(ListaVal1);

  QFrame* tab2 = CreaPanel("PanelTabTip2", "", "AceptarTab2", &TFormVentanaSistemas::MarcaCambio);
  cabecera(tab2, "RotNomTabTip2", "RotTipEquiTip2", "RotTabDisTab2");
  variables(tab2, 2, 90);
  ListaVal2 = NuevaRejilla(tab2, "ListaVal2", 16, 180, 560, 290);
  ListaVal2->setRowCount(2);
  ListaVal2->setColumnCount(5);
  controles_["ListaVal2"] = ListaVal2;
  MarcaFactorAlEditar(ListaVal2);

  QFrame* tab3 = CreaPanel("PanelTabTip3", "", "AceptarTab3", &TFormVentanaSistemas::MarcaCambio);
  cabecera(tab3, "RotNomTabTip3", "RotTipEquiTip3", "RotTabDisTip3");
  variables(tab3, 3, 90);
  // This strip holds the first variable, one column per page, with its caption in row 0 and its
  // values in row 1. ListaVal3 below it shows the values of one page at a time.
  ListaVal3V1 = NuevaRejilla(tab3, "ListaVal3V1", 16, 224, 560, 54);
  ListaVal3V1->setRowCount(2);
  ListaVal3 = NuevaRejilla(tab3, "ListaVal3", 16, 286, 560, 184);
  controles_["ListaVal3V1"] = ListaVal3V1;
  controles_["ListaVal3"] = ListaVal3;
  MarcaFactorAlEditar(ListaVal3V1);
  MarcaFactorAlEditar(ListaVal3);
  for (auto [nombre, texto, x, clic] :
       {std::tuple{"Atras", "<", 360, &TFormVentanaSistemas::AtrasClick},
        std::tuple{"Delante", ">", 410, &TFormVentanaSistemas::DelanteClick}}) {
    auto* b = new QPushButton(texto, tab3);
    b->setObjectName(nombre);
    b->setGeometry(x, 480, 40, 28);
    // The init-capture copies the member pointer under its own name, because a structured binding
    // cannot be captured directly before C++20.
    connect(b, &QPushButton::clicked, this, [this, clic = clic] { (this->*clic)(); });
  }
}

// The curve editors.
void TFormVentanaSistemas::CreaEditoresCurva() {
  QFrame* elegirCurva = CreaPanel("PanelElegirCurva", "", "AceptarElegirCurva", &TFormVentanaSistemas::MarcaCambio);
  GiroFactor(elegirCurva, "Cur_NumVar", "Número de variables", 40);
  GiroFactor(elegirCurva, "Cur_NumFil", "Número de términos", 72);
  QFrame* curva = CreaPanel("PanelCurva", "", "AceptarCurva", &TFormVentanaSistemas::MarcaCambio);
  MarcaFactorAlEditar(EdicionFactor(curva, "NombreCurva", "Nombre", 16, 40, 200));
  TipoCurvaEquipo = ComboFactor(curva, "TipoCurvaEquipo", 230, 40, 340);
  for (const ClaseFactor& c : kClases) TipoCurvaEquipo->addItem(QString::fromUtf8(c.nombreTipo));
  TipoCurvaEquipo->setCurrentIndex(-1);
  TipoCurva = ComboFactor(curva, "TipoCurva", 230, 72, 200);
  // The user's choices; a display chooses and refills the lists itself.
  connect(TipoCurvaEquipo, QOverload<int>::of(&QComboBox::activated), this, [this](int) { TipoCurvaEquipoChange(); });
  // The slot is shared with the table chooser. For a curve its use is to set factorCambiado; the
  // rest of it looks at Tipos and TiposTabla, not at this list.
  connect(TipoCurva, QOverload<int>::of(&QComboBox::activated), this, [this](int) { TiposTablaChange(); });
  GridCurvas = NuevaRejilla(curva, "GridCurvas", 16, 110, 560, 170);
  Cur_MaxMin = NuevaRejilla(curva, "Cur_MaxMin", 16, 290, 560, 104);
  Cur_MaxMin->setRowCount(4);
  controles_["GridCurvas"] = GridCurvas;
  controles_["Cur_MaxMin"] = Cur_MaxMin;
  MarcaFactorAlEditar(GridCurvas);
  MarcaFactorAlEditar(Cur_MaxMin);
  auto* grupo = new QGroupBox(QString::fromUtf8("Fórmula"), curva);
  grupo->setGeometry(16, 400, 450, 72);
  auto* formula = new QPlainTextEdit(grupo);
  formula->setObjectName("formula");
  formula->setReadOnly(true);
  formula->setGeometry(8, 18, 434, 48);
  controles_["formula"] = formula;
  // The formula follows every edit of the coefficient grid.
  connect(GridCurvas, &QTableWidget::itemChanged, this, [this] { GridCurvasKeyUp(); });
}

// Sums the rows, the grid lines and a two-pixel frame. With the grid shown, 5 rows give 5 * 24 + 6
// + 2 = 128 high and 2 * 64 + 3 + 2 = 133 wide. With 8 rows the height would be 203, so it is held
// at 200 and the width grows by 20 to 153, leaving room for the scroll bar.
QSize TFormVentanaSistemas::TamanoListaVal1(int filas) const {
  const int linea = ListaVal1->showGrid() ? 1 : 0;
  const int alto = filas * ListaVal1->verticalHeader()->defaultSectionSize() + (filas + 1) * linea + 2;
  const int ancho = 2 * ListaVal1->horizontalHeader()->defaultSectionSize() + 3 * linea + 2;
  return alto < 200 ? QSize(ancho, alto) : QSize(ancho + 20, 200);
}

// ---------------------------------------------------------------- tables

void TFormVentanaSistemas::tabladeComportamiento1Click() {
  OcultaPaneles();
  DamePanel("PanelElegirTabla")->show();
  nuevoElemento = true;
  for (const char* c : {"NombreTabla", "nomV1", "nomV2", "nomV3", "VMax1", "VMax2", "VMax3", "VMin1", "VMin2", "VMin3"})
    PonTextoControl(c, "");
  for (const char* n : {"NumCol", "NumFilas", "Profundidad"}) qobject_cast<QSpinBox*>(DameControl(n))->setValue(1);
  // If a type was chosen before, this emits currentIndexChanged, and TiposChange empties the
  // property list.
  Tipos->setCurrentIndex(-1);
  TiposTabla->setCurrentIndex(-1);
  MarcaCambio();
}

void TFormVentanaSistemas::TiposChange() {
  // Clearing and refilling the list moves its current index, which would run TiposTablaChange and
  // set factorCambiado without any choice of property. The list ends with nothing selected, so the
  // property must be picked explicitly.
  const QSignalBlocker bloqueo(TiposTabla);
  TiposTabla->clear();
  if (const ClaseFactor* c = Clase(Tipos->currentIndex()))
    for (const Propiedad& p : c->propiedades) AnadePropiedad(TiposTabla, p.clave);
  TiposTabla->setCurrentIndex(-1);
}

void TFormVentanaSistemas::TipoCurvaEquipoChange() {
  // The flag is set at once because this slot answers the activated signal, which comes from the
  // user and not from setCurrentIndex.
  factorCambiado = true;
  const QSignalBlocker bloqueo(TipoCurva);
  TipoCurva->clear();
  if (const ClaseFactor* c = Clase(TipoCurvaEquipo->currentIndex()))
    for (const Propiedad& p : c->propiedades) AnadePropiedad(TipoCurva, p.clave);
  TipoCurva->setCurrentIndex(-1);
}

// Adapts the choice panel to the chosen property: capSenRef_T, with 3 variables, enables columns
// and depth and shows all three rows, while con_FCP, with 1, leaves only the number of rows. With
// no choice, or a property of 0 variables, the controls stay as they were.
void TFormVentanaSistemas::TiposTablaChange() {
  factorCambiado = true;
  const ClaseFactor* c = Clase(Tipos->currentIndex());
  if (!c || TiposTabla->currentIndex() < 0) return;
  const int variables = Variables(*c, TiposTabla);
  if (variables == 0) return;
  DameControl("NumCol")->setEnabled(variables >= 2);
  DameControl("Profundidad")->setEnabled(variables >= 3);
  for (const char* n : {"l1", "VMax2", "VMin2", "nomV2"}) DameControl(n)->setVisible(variables >= 2);
  for (const char* n : {"l2", "VMax3", "VMin3", "nomV3"}) DameControl(n)->setVisible(variables >= 3);
}

void TFormVentanaSistemas::AceptarEleTablaClick() {
  MarcaCambio();
  bool valida = true;
  if (TextoControl("NombreTabla").empty()) {
    mensajes::muestra("La tabla debe tener un Nombre", "");
    valida = false;
  } else if (Tipos->currentIndex() < 0) {
    mensajes::muestra("Elija un tipo de equipo", "");
    valida = false;
  } else if (TiposTabla->currentIndex() < 0) {
    mensajes::muestra("Elija un tipo de tabla", "");
    valida = false;
  }
  // This test stands outside the chain above, so a repeated name is reported even when a type is
  // also missing.
  if (controlador_ && controlador_->FactorUsadoPorEquipo(TextoControl("NombreTabla"), false)) {
    mensajes::muestra("Ya existe una tabla con ese nombre", "");
    valida = false;
  }
  if (!valida) return;
  // Clase cannot return null here: the checks above have ruled out -1, and Tipos holds exactly the
  // entries of kClases.
  const int variables = Variables(*Clase(Tipos->currentIndex()), TiposTabla);
  // A property without tables, such as ren_FCP_Tiempo, stops here while the choice panel is still
  // visible. It also keeps campos[variables - 1] from being indexed with -1.
  if (variables == 0) return;
  auto numero = [this](const char* n) { return Entero(q(TextoControl(n)), 0); };
  const std::string n = std::to_string(variables);
  const char* const campos[3][3] = {{"RotNomTabTip1", "RotTipEquTab1", "RotTabDisTab1"},
                                    {"RotNomTabTip2", "RotTipEquiTip2", "RotTabDisTab2"},
                                    {"RotNomTabTip3", "RotTipEquiTip3", "RotTabDisTip3"}};
  OcultaPaneles();
  const auto& c = campos[variables - 1];
  PonTextoControl(c[0], TextoControl("NombreTabla"));
  controles::PonClave(DameControl(c[1]), vistaGeneral::ClaseDeTextoEditor(s(Tipos->currentText())),
                      s(Tipos->currentText()));
  controles::PonClave(DameControl(c[2]), controles::Clave(TiposTabla), s(TiposTabla->currentText()));
  DamePanel("PanelTabTip" + n)->show();
  for (int k = 1; k <= variables; ++k) {
    const std::string sufijo = std::to_string(k) + "_" + n;
    PonTextoControl("NomVal" + sufijo, TextoControl("nomV" + std::to_string(k)));
    PonTextoControl("maV" + sufijo, TextoControl("VMax" + std::to_string(k)));
    PonTextoControl("miV" + sufijo, TextoControl("VMin" + std::to_string(k)));
  }
  if (variables == 1) {
    const int filas = numero("NumFilas");
    const QSignalBlocker bloqueo(ListaVal1);
    Vacia(ListaVal1, filas, 2);
    for (int r = 0; r < filas; ++r) {
      ListaVal1->item(r, 0)->setBackground(QColor(160, 160, 164));
      ListaVal1->item(r, 1)->setBackground(Qt::white);
    }
    ListaVal1->resize(TamanoListaVal1(filas));
  } else if (variables == 2) {
    const QSignalBlocker bloqueo(ListaVal2);
    Vacia(ListaVal2, numero("NumFilas") + 2, numero("NumCol") + 2);
    CabecerasDobles(ListaVal2, "Vi1", "Vi2");
  } else {
    // Depth counts the values of Vi1, and so the pages; columns count Vi2 and rows Vi3. With 2, 4
    // and 3, ListaVal3 becomes 5 by 6 with its headers, and valoresDependientes holds 24 texts, 12
    // for each page.
    const int n1 = numero("Profundidad"), n2 = numero("NumCol"), n3 = numero("NumFilas");
    valoresTabla3[0] = n1;
    valoresTabla3[1] = n2;
    valoresTabla3[2] = n3;
    paginasTabla3 = n1;
    paginaTabla3 = 0;
    const QSignalBlocker b1(ListaVal3), b2(ListaVal3V1);
    Vacia(ListaVal3, n3 + 2, n2 + 2);
    CabecerasDobles(ListaVal3, "Vi2", "Vi3");
    Vacia(ListaVal3V1, 2, n1);
    for (int i = 0; i < n1; ++i) ListaVal3V1->setItem(0, i, Cabecera(i == 0 ? "Vi1" : ""));
    if (n1 > 1) ListaVal3V1->setSpan(0, 0, 1, n1);
    for (int i = 0; i < n1; ++i) ListaVal3V1->item(1, i)->setBackground(i == 0 ? QColor(255, 0, 0) : QColor(Qt::white));
    valoresDependientes.assign(static_cast<size_t>(std::max(0, n1 * n2 * n3)), std::string());
  }
  EnlazaAceptar("AceptarTab" + n);
}

// Copies the visible cells into valoresDependientes, ordered by page, then row, then column. With
// n2 = 4 and n3 = 3, the cell at row 3, column 5 of page 1 goes to 1 * 12 + 1 * 4 + 3 = 19. It
// relies on paginaTabla3 still naming the page on screen, so it must run before the page changes.
// CeldaRejilla takes the column before the row.
void TFormVentanaSistemas::GuardaPaginaTabla3() {
  const int n2 = valoresTabla3[1], n3 = valoresTabla3[2];
  for (int r = 2; r < ListaVal3->rowCount(); ++r)
    for (int c = 2; c < ListaVal3->columnCount(); ++c) {
      const size_t k = static_cast<size_t>(paginaTabla3 * n2 * n3 + (r - 2) * n2 + (c - 2));
      if (k < valoresDependientes.size()) valoresDependientes[k] = CeldaRejilla("ListaVal3", c, r);
    }
}

namespace {

// The page's marker in the first variable's row and its slice in the grid.
void MuestraPagina(QTableWidget* v1, QTableWidget* t, const std::vector<std::string>& valores, int pagina, int n2,
                   int n3) {
  const QSignalBlocker b1(v1), b2(t);
  for (int i = 0; i < v1->columnCount(); ++i)
    if (QTableWidgetItem* c = v1->item(1, i)) c->setBackground(i == pagina ? QColor(255, 0, 0) : QColor(Qt::white));
  // Rows and columns 0 and 1 are left untouched because they hold the captions and the values of
  // Vi2 and Vi3, which all pages share. The index is the one GuardaPaginaTabla3 uses; a position
  // past the end of the vector shows as blank.
  for (int r = 2; r < t->rowCount(); ++r)
    for (int c = 2; c < t->columnCount(); ++c) {
      const size_t k = static_cast<size_t>(pagina * n2 * n3 + (r - 2) * n2 + (c - 2));
      if (QTableWidgetItem* celda = t->item(r, c)) celda->setText(k < valores.size() ? q(valores[k]) : QString());
    }
}

}  // namespace

void TFormVentanaSistemas::DelanteClick() {
  if (paginaTabla3 + 1 >= valoresTabla3[0]) return;
  // Saving comes before the increment; the other way round, the old page's cells would be written
  // into the next page's slice.
  GuardaPaginaTabla3();
  ++paginaTabla3;
  MuestraPagina(ListaVal3V1, ListaVal3, valoresDependientes, paginaTabla3, valoresTabla3[1], valoresTabla3[2]);
}

void TFormVentanaSistemas::AtrasClick() {
  if (paginaTabla3 <= 0) return;
  GuardaPaginaTabla3();
  --paginaTabla3;
  MuestraPagina(ListaVal3V1, ListaVal3, valoresDependientes, paginaTabla3, valoresTabla3[1], valoresTabla3[2]);
}

void TFormVentanaSistemas::AceptarTab1Click() {
  MarcaCambio();
  if (controlador_) controlador_->GuardaTablaTip1();
}

void TFormVentanaSistemas::AceptarTab2Click() {
  MarcaCambio();
  if (controlador_) controlador_->GuardaTablaTip2();
}

void TFormVentanaSistemas::AceptarTab3Click() {
  MarcaCambio();
  // Turning pages stores only the page being left, so the one on screen must be copied before the
  // controller saves the table.
  GuardaPaginaTabla3();
  if (controlador_) controlador_->GuardaTablaTip3();
}

// ---------------------------------------------------------------- curves

void TFormVentanaSistemas::CurvadeComportamiento1Click() {
  OcultaPaneles();
  PonTextoControl("NombreCurva", "");
  {
    const QSignalBlocker b1(TipoCurvaEquipo), b2(TipoCurva);
    TipoCurvaEquipo->setCurrentIndex(-1);
    TipoCurva->setCurrentIndex(-1);
  }
  DamePanel("PanelElegirCurva")->show();
  // The flag stays set until the curve is accepted, when AceptarCurvaClick passes it to the
  // controller.
  nuevoElemento = true;
  MarcaCambio();
}

void TFormVentanaSistemas::AceptarElegirCurvaClick() {
  OcultaPaneles();
  DamePanel("PanelCurva")->show();
  {
    const QSignalBlocker b1(TipoCurvaEquipo), b2(TipoCurva);
    TipoCurvaEquipo->setCurrentIndex(-1);
    TipoCurva->clear();
  }
  const int terminos = Entero(q(TextoControl("Cur_NumFil")), 1);
  const int variables = Entero(q(TextoControl("Cur_NumVar")), 1);
  // These blockers last to the end of the function. GridCurvas redoes the formula on each
  // itemChanged, so without them the controller would be called repeatedly on a half-built grid.
  const QSignalBlocker b1(GridCurvas), b2(Cur_MaxMin);
  // With 3 terms and 2 variables, GridCurvas is 4 by 4: a header row plus the terms, and a label,
  // a coefficient and two exponents across. Cur_MaxMin is then 4 by 3.
  Vacia(GridCurvas, terminos + 1, variables + 2);
  Vacia(Cur_MaxMin, 4, variables + 1);
  GridCurvas->setItem(0, 0, Cabecera());
  Cur_MaxMin->setItem(0, 0, Cabecera());
  GridCurvas->setItem(0, 1, Cabecera("Coeficientes"));
  for (int k = 1; k <= variables; ++k) {
    GridCurvas->setItem(0, k + 1, Cabecera("Exponente VI" + QString::number(k)));
    Cur_MaxMin->setItem(0, k, Cabecera("VI" + QString::number(k)));
  }
  for (int r = 1; r <= terminos; ++r) GridCurvas->setItem(r, 0, Cabecera(QString::fromUtf8("Término ") + QString::number(r)));
  Cur_MaxMin->setItem(1, 0, Cabecera("Nombre"));
  Cur_MaxMin->setItem(2, 0, Cabecera(QString::fromUtf8("Máximo")));
  Cur_MaxMin->setItem(3, 0, Cabecera(QString::fromUtf8("Mínimo")));
  // The formula is emptied by hand because the blocked signals cannot refresh it, and the previous
  // curve's text would remain.
  PonTextoControl("formula", "");
  MarcaCambio();
  EnlazaAceptar("AceptarCurva");
}

// Despite its name it runs from itemChanged, so cells written by code refresh the formula too
// unless the grid's signals are blocked.
void TFormVentanaSistemas::GridCurvasKeyUp() {
  if (controlador_) controlador_->EscribeFormulaCurva();
}

void TFormVentanaSistemas::AceptarCurvaClick() {
  if (controlador_) controlador_->AceptaCurva(nuevoElemento, nombreActual);
  MarcaCambio();
}
