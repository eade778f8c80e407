// The systems window's element panels: their fields and factor lists under the designed
// names, the controls by name for the controller, the accept, delete and import
// commands, and the project tree's popup menu.
#include <QAction>
#include <QButtonGroup>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextLayout>
#include <QTreeWidget>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <vector>

#include "systems/Catalogos.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/ui/ControlesElementos.h"
#include "systems/ui/RotulosFactores.h"
#include "systems/ui/TFormVentanaSistemas.h"

namespace {

// Both directions go through UTF-8, so accented captions and names survive the trip between the
// controller's std::string and Qt's QString.
QString q(const std::string& t) { return QString::fromStdString(t); }
std::string s(const QString& t) { return t.toStdString(); }

// The class decides the widget, its page and its row. Edicion and Oculta are line edits, the
// second hidden and without a caption; Factor goes to the advanced page; Energia is an editable
// list with two fixed energies; Lista is a list that starts empty.
enum class Clase { Edicion, Oculta, Factor, Energia, Lista };

// The lines of a text at that width, broken between words and inside a word only when
// it is longer than the line; their height.
int Envuelve(QTextLayout& capa, int ancho) {
  QTextOption opcion;
  opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  capa.setTextOption(opcion);
  // QTextLayout accepts createLine only between beginLayout and endLayout, and the loop ends when
  // it hands back an invalid line, which means the text is used up.
  capa.beginLayout();
  qreal y = 0;
  for (QTextLine linea = capa.createLine(); linea.isValid(); linea = capa.createLine()) {
    // A field squeezed to zero or negative width still gets a line width of 1, so the layout
    // receives a usable value.
    linea.setLineWidth(std::max(1, ancho));
    linea.setPosition(QPointF(0, y));
    y += linea.height();
  }
  capa.endLayout();
  // Line heights can be fractional. Rounding up keeps the last pixel row of the last line inside
  // the height that is returned.
  return qCeil(y);
}

// A correction factor's list: its names are long. Its list opens as wide as the longest
// and the one chosen is its tooltip; the closed box shows the chosen name whole, on as
// many lines as its width needs, and is as tall as they are (the page lays its rows
// again when the name changes).
class ListaFactores : public QComboBox {
 public:
  static constexpr int kAltoLinea = 24;  // the box of one line

  explicit ListaFactores(QWidget* padre) : QComboBox(padre) {
    // The tooltip follows the chosen name first, then the page is told to lay its rows again. The
    // callback is empty until FilasPagina::Anade sets it, so a list outside such a page just
    // updates its tooltip.
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& t) {
      setToolTip(t);
      if (alCambiar_) alCambiar_();
    });
  }
  void AlCambiar(std::function<void()> f) { alCambiar_ = std::move(f); }
  // The height that shows the chosen name whole in a box of that width.
  int AltoPara(int ancho) const {
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    // The field is measured in a box of one line, not in the box's present height, so the result
    // depends on the width and the text and not on an earlier layout.
    opcion.rect = QRect(0, 0, ancho, kAltoLinea);
    const QRect campo = CampoTexto(opcion);
    QTextLayout capa(currentText(), font());
    const int texto = Envuelve(capa, campo.width());
    // What the style's frame takes, 24 less the field's height, is added to the text with 4 pixels
    // of air. With a field 20 high, two lines of 16 give 32 + 24 - 20 + 4 = 40, while one line
    // gives 24, the minimum.
    return std::max(kAltoLinea, texto + kAltoLinea - campo.height() + 4);
  }
  // Each name is also its item's tooltip: one longer than the screen is read there.
  void showPopup() override {
    // Done at each opening, so names added since the last one get their tooltip too.
    for (int i = 0; i < count(); ++i) setItemData(i, itemText(i), Qt::ToolTipRole);
    // The view's minimum width is set before the base class opens the popup. It is the larger of
    // the closed box and the longest name with both frames and a margin, so a short list is not
    // narrower than its box.
    view()->setMinimumWidth(std::max(width(), view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 24));
    QComboBox::showPopup();
  }

 protected:
  // The box as the style draws it, with the name laid in its field on its lines.
  void paintEvent(QPaintEvent*) override {
    QStylePainter pintor(this);
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    // The name is taken out of the option before the style draws. Otherwise the style would paint
    // its own single line under the wrapped one drawn below.
    const QString texto = opcion.currentText;
    opcion.currentText.clear();
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcion);
    pintor.drawControl(QStyle::CE_ComboBoxLabel, opcion);
    if (texto.isEmpty()) return;
    const QRect campo = CampoTexto(opcion);
    QTextLayout capa(texto, font(), this);
    const int alto = Envuelve(capa, campo.width());
    pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    pintor.setClipRect(campo);
    // The lines are centred in the field. If they are taller than it, the offset stops at 0, so
    // the clip cuts the end of the name and not its beginning.
    capa.draw(&pintor, QPointF(campo.left(), campo.top() + std::max(0, (campo.height() - alto) / 2)));
  }

 private:
  QRect CampoTexto(const QStyleOptionComboBox& opcion) const {
    // AltoPara and paintEvent both wrap at this width, 2 pixels in from each side. If they used
    // different widths, the height reserved could be wrong for the lines drawn.
    return style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, this).adjusted(2, 0, -2, 0);
  }
  std::function<void()> alCambiar_;
};

// The rows of a page of factor lists, one under the other: a caption beside its control,
// each row as tall as its caption or its list needs, the lists as wide as the page lets
// them be. A list whose name changes moves the rows below it; the page grows, and the
// scroll area that holds it scrolls, when the rows outgrow it.
class FilasPagina : public QObject {
 public:
  // The page is the parent, so this object is destroyed with it. The event filter lets it follow
  // the page's width without subclassing the page.
  FilasPagina(QWidget* pagina, int arriba) : QObject(pagina), pagina_(pagina), arriba_(arriba) {
    pagina->installEventFilter(this);
  }
  // A control of width 0 reaches the page's right edge.
  void Anade(QLabel* rotulo, QWidget* control, int anchoRotulo, int anchoControl) {
    // A row is just recorded here; nothing is placed until Coloca runs, so the caller adds all its
    // rows and then lays them once.
    filas_.push_back({rotulo, control, anchoRotulo, anchoControl});
    // The plain C++ cast is needed because ListaFactores has no Q_OBJECT macro, which qobject_cast
    // requires. Other controls keep a fixed height and need no callback.
    if (auto* lista = dynamic_cast<ListaFactores*>(control)) lista->AlCambiar([this] { Coloca(); });
  }
  void Coloca() {
    // Setting the minimum height below can resize the page, and that event comes back here through
    // eventFilter. The flag ends the nested call, which would otherwise lay the rows again from
    // inside the loop.
    if (colocando_) return;
    colocando_ = true;
    int y = arriba_;
    for (const Fila& f : filas_) {
      // The caption's height is that of its text wrapped at its own width, but at least one line
      // of its font.
      const int altoRotulo = std::max(f.rotulo->heightForWidth(f.anchoRotulo), f.rotulo->fontMetrics().height());
      const int x = f.anchoRotulo + 12;
      // A stretched control takes what is left after the caption, a gap of 12 and a right margin
      // of 8. On a page 580 wide with a caption of 240, x is 252 and the list gets 320. On a
      // narrow page it keeps 160 and may pass the edge.
      const int ancho = f.anchoControl > 0 ? f.anchoControl : std::max(160, pagina_->width() - x - 8);
      auto* lista = dynamic_cast<ListaFactores*>(f.control);
      const int alto = lista ? lista->AltoPara(ancho) : ListaFactores::kAltoLinea;
      f.rotulo->setGeometry(10, y + 4, f.anchoRotulo, altoRotulo);
      f.control->setGeometry(x, y, ancho, alto);
      // The next row starts below the taller of caption and control, and at least 32 down. A list
      // of 40 beside a caption of 16 gives max(32, 28, 48) = 48, which leaves 8 pixels under the
      // list.
      y += std::max({32, altoRotulo + 12, alto + 8});
    }
    // After the loop y is the full height of the rows. As a minimum height it makes the
    // surrounding scroll area scroll instead of squeezing the page.
    pagina_->setMinimumHeight(y);
    colocando_ = false;
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // A new width changes how names wrap and so every height below. The event is observed and then
    // passed on, so the page still handles its own resize.
    if (objeto == pagina_ && evento->type() == QEvent::Resize) Coloca();
    return QObject::eventFilter(objeto, evento);
  }

 private:
  // The pointers are borrowed: the widgets belong to the page as its Qt children. An anchoControl
  // of 0 means the control stretches to the right edge.
  struct Fila {
    QLabel* rotulo;
    QWidget* control;
    int anchoRotulo;
    int anchoControl;
  };
  QWidget* pagina_;
  int arriba_;
  std::vector<Fila> filas_;
  bool colocando_ = false;
};

// A null rotulo asks for the caption by the control's name, through Rotulo. For a factor, rotulo
// is also the key looked up in rotulosfactores, so changing it can change the caption shown.
struct Campo {
  const char* control;
  const char* rotulo;
  Clase clase = Clase::Edicion;
};

// campos is only a view of a constant array, which lives as long as the static table that holds
// it. A PanelElemento built inside a function and kept afterwards would point to a dead array.
struct PanelElemento {
  const char* panel;
  const char* nombre;
  bool paginas;  // basic values and factor lists on two pages
  std::initializer_list<Campo> campos;
};

// Captions of the values, by the property key the control carries.
const char* Rotulo(const std::string& control) {
  // Keys are compared with the end of the control's name, case included, and the first match wins.
  // A new key that is the ending of a longer one must come after it, or it hides it.
  static const std::pair<const char*, const char*> kRotulos[] = {
      {"capTotRefNom", "Capacidad total de refrigeración nominal (kW)"},
      {"capSenRefNom", "Capacidad sensible de refrigeración nominal (kW)"},
      {"conRefNom", "Consumo de refrigeración nominal (kW)"},
      {"capCalNom", "Capacidad de calefacción nominal (kW)"},
      {"conCalNom", "Consumo de calefacción nominal (kW)"},
      {"vImpulsionNom", "Caudal de impulsión nominal (m³/h)"},
      {"tImpulsionNom", "Temperatura de impulsión nominal (°C)"},
      {"vVentilacion", "Caudal de aire exterior (m³/h)"},
      {"dtTermostato", "Diferencial del termostato (°C)"},
      {"capNom", "Capacidad nominal (kW)"},
      {"conNom", "Consumo nominal (kW)"},
      {"renNom", "Rendimiento nominal"},
      {"volumen", "Volumen (m³)"},
      {"UA", "UA (W/K)"},
      {"tConsignaBaja", "Temperatura de consigna baja (°C)"},
      {"tConsignaAlta", "Temperatura de consigna alta (°C)"},
      {"mult", "Multiplicador"},
      {"conACSDiario", "Consumo diario (l/(m² día))"},
      {"TUso", "Temperatura de uso (°C)"},
  };
  for (const auto& [clave, rotulo] : kRotulos) {
    const std::string c(clave);
    // The name's ending is what counts, so AA_BDC_capTotRefNom and UniE_capTotRefNom share the
    // capTotRefNom caption. The size test comes first because the subtraction is unsigned and
    // would wrap for a name shorter than the key.
    if (control.size() >= c.size() && control.compare(control.size() - c.size(), c.size(), c) == 0) return rotulo;
  }
  // Null makes CreaControlesElementos fall back to the control's own name.
  return nullptr;
}

// The order of the fields is their order on screen. Control names share one map across the panels,
// so a name repeated in another panel would replace the earlier control there. That is why most of
// them carry the element's prefix.
const PanelElemento kPaneles[] = {
    {"PanelEQ_Caldera",
     "Cal_Nombre",
     true,
     {{"Cal_capNom", nullptr},
      {"Cal_renNom", nullptr},
      {"TipoEnergia_Cal", "Tipo de energía", Clase::Energia},
      {"Cal_Multiplicador", nullptr, Clase::Oculta},
      {"Cal_cap_T", "cap_T", Clase::Factor},
      {"Cal_ren_T", "ren_T", Clase::Factor},
      {"Cal_ren_FCP_Potencia", "ren_FCP_Potencia", Clase::Factor},
      {"Cal_ren_FCP_Tiempo", "ren_FCP_Tiempo", Clase::Factor}}},
    {"PanelEQ_CalefaccionElectrica",
     "Calf_Nombre",
     true,
     {{"Calf_capNom", nullptr},
      {"Calf_conNom", nullptr},
      {"Calf_dtTermostato", nullptr},
      {"Calf_con_FCP", "con_FCP", Clase::Factor}}},
    {"PanelEQ_ED_AireAgua_BDC",
     "BDC_Nombre",
     true,
     {{"BDC_capNom", nullptr},
      {"BDC_conNom", nullptr},
      {"BDC_tImpulsionNom", nullptr},
      {"BDC_cap_T", "cap_T", Clase::Factor},
      {"BDC_con_T", "con_T", Clase::Factor},
      {"BDC_con_FCP", "con_FCP", Clase::Factor}}},
    {"PanelEQ_ED_AireAire_BDC",
     "AA_BDC_Nombre",
     true,
     {{"AA_BDC_capTotRefNom", nullptr},
      {"AA_BDC_capSenRefNom", nullptr},
      {"AA_BDC_conRefNom", nullptr},
      {"AA_BDC_capCalNom", nullptr},
      {"AA_BDC_conCalNom", nullptr},
      {"AA_BDC_vImpulsionNom", nullptr},
      {"AA_BDC_vVentilacion", nullptr},
      {"AA_BDC_dtTermostato", nullptr},
      {"AA_BDC_capTotRef_T", "capTotRef_T", Clase::Factor},
      {"AA_BDC_capTotRef_FCP", "capTotRef_FCP", Clase::Factor},
      {"AA_BDC_capSenRef_T", "capSenRef_T", Clase::Factor},
      {"AA_BDC_capCal_T", "capCal_T", Clase::Factor},
      {"AA_BDC_conRef_T", "conRef_T", Clase::Factor},
      {"AA_BDC_conRef_FCP", "conRef_FCP", Clase::Factor},
      {"AA_BDC_conCal_T", "conCal_T", Clase::Factor},
      {"AA_BDC_conCal_FCP", "conCal_FCP", Clase::Factor}}},
    {"PanelEQ_ED_AireAire_SF",
     "NomAA",
     true,
     {{"capTotRefNom", nullptr},
      {"capSenRefNom", nullptr},
      {"conRefNom", nullptr},
      {"vImpulsionNom", nullptr},
      {"dtTermostato", nullptr},
      {"capTotRef_T", "capTotRef_T", Clase::Factor},
      {"capTotRef_FCP", "capTotRef_FCP", Clase::Factor},
      {"capSenRef_T", "capSenRef_T", Clase::Factor},
      {"conRef_T", "conRef_T", Clase::Factor},
      {"conRef_FCP", "conRef_FCP", Clase::Factor}}},
    {"PanelEQ_ED_UnidadExterior",
     "UniE_Nombre",
     true,
     {{"UniE_capTotRefNom", nullptr},
      {"UniE_capSenRefNom", nullptr},
      {"UniE_conRefNom", nullptr},
      {"UniE_capCalNom", nullptr},
      {"UniE_conCalNom", nullptr},
      {"UniE_conRef_T", "conRef_T", Clase::Factor},
      {"UniE_conRef_FCP", "conRef_FCP", Clase::Factor},
      {"UniE_conCal_T", "conCal_T", Clase::Factor},
      {"UniE_conCal_FCP", "conCal_FCP", Clase::Factor},
      {"UniE_capTotRef_T", "capTotRef_T", Clase::Factor},
      {"UniE_capTotRef_FCP", "capTotRef_FCP", Clase::Factor},
      {"UniE_capSenRef_T", "capSenRef_T", Clase::Factor},
      {"UniE_capCal_T", "capCal_T", Clase::Factor}}},
    {"PanelEQ_RendimientoCte",
     "Ren_Nombre",
     false,
     {{"Ren_vVentilacion", nullptr, Clase::Oculta},
      {"Ren_tipoEnergiaCalef", "Tipo de energía de calefacción", Clase::Lista},
      {"Ren_tipoEnergiaRefr", "Tipo de energía de refrigeración", Clase::Lista}}},
    {"PanelEQ_Acu_AC",
     "Acu_Nombre",
     false,
     {{"Acu_volumen", nullptr}, {"Acu_UA", nullptr}, {"Acu_tConsignaBaja", nullptr}, {"Acu_tConsignaAlta", nullptr}}},
    {"PanelUT_AguaCaliente",
     "NombreAguaCaliente",
     false,
     {{"capNom", nullptr}, {"DtNom", "Diferencial del termostato (°C)"}, {"UT_Ag_mult", nullptr}}},
    {"PanelUT_ImpulsionAire", "UTimp_Nombre", false, {{"UTimp_vImpulsionNom", nullptr}, {"UTimp_mult", nullptr}}},
    {"PanelUT_ED_UnidadInterior",
     "UT_UI_Nombre",
     true,
     {{"UT_UI_capTotRefNom", nullptr},
      {"UT_UI_capSenRefNom", nullptr},
      {"UT_UI_capCalNom", nullptr},
      {"UT_UI_vImpulsionNom", nullptr},
      {"UT_UI_mult", nullptr},
      // The advanced page: the outdoor air and the thermostat band.
      {"UT_UI_vVentilacion", nullptr, Clase::Factor},
      {"UT_UI_dtTermostato", nullptr, Clase::Factor}}},
    {"PaneldemandaACS",
     "demACS_Nombre",
     false,
     {{"demACS_conACSDiario", nullptr},
      {"demACS_multiplicador", "Área habitable cubierta (m²)"},
      {"demACS_TUso", nullptr},
      {"demACS_Tred", "Temperatura media del agua de red (°C)"}}},
};

// The accept buttons and their own handlers.
struct Boton {
  // The handler is a member pointer, so one table serves buttons that differ just in the method
  // they call.
  const char* nombre;
  void (TFormVentanaSistemas::*clic)();
};
// EnlazaAceptar looks here both when the window is built and when a button goes back from
// importing to accepting. A button missing from the table gets no accept handler from it.
const Boton kBotones[] = {
    {"Cal_Aceptar", &TFormVentanaSistemas::Cal_AceptarClick},
    {"Calf_Aceptar", &TFormVentanaSistemas::Calf_AceptarClick},
    {"BDC_Aceptar", &TFormVentanaSistemas::BDC_AceptarClick},
    {"AA_BDC_Aceptar", &TFormVentanaSistemas::AA_BDC_AceptarClick},
    {"AceptarAireAire", &TFormVentanaSistemas::AceptarAireAireClick},
    {"UniE_Aceptar", &TFormVentanaSistemas::UniE_AceptarClick},
    {"Ren_Aceptar", &TFormVentanaSistemas::Ren_AceptarClick},
    {"Acu_Aceptar", &TFormVentanaSistemas::Acu_AceptarClick},
    {"AceptarUT_AguaCaliente", &TFormVentanaSistemas::AceptarUT_AguaCalienteClick},
    {"UT_imp_Aceptar", &TFormVentanaSistemas::UT_imp_AceptarClick},
    {"UTED_Aceptar", &TFormVentanaSistemas::UTED_AceptarClick},
    {"Button8", &TFormVentanaSistemas::Button8Click},
    {"AceptarCurva", &TFormVentanaSistemas::AceptarCurvaClick},
    {"AceptarTab1", &TFormVentanaSistemas::AceptarTab1Click},
    {"AceptarTab2", &TFormVentanaSistemas::AceptarTab2Click},
    {"AceptarTab3", &TFormVentanaSistemas::AceptarTab3Click},
    {"AceptarEleTabla", &TFormVentanaSistemas::AceptarEleTablaClick},
    {"AceptarElegirCurva", &TFormVentanaSistemas::AceptarElegirCurvaClick},
};

}  // namespace

// Builds the panels from kPaneles and files each control in controles_ under its designed name,
// which is how the readers and writers below find it. Every call creates new widgets, so it is
// meant to run once, after the panels and the accept buttons exist.
void TFormVentanaSistemas::CreaControlesElementos() {
  for (const PanelElemento& p : kPaneles) {
    QFrame* panel = DamePanel(p.panel);
    // Without its frame a whole element is skipped: its names stay out of the map, and reading
    // them by name gives empty texts.
    if (!panel) continue;
    auto* rotuloNombre = new QLabel("Nombre", panel);
    rotuloNombre->move(16, 40);
    auto* nombre = new QLineEdit(panel);
    nombre->setObjectName(p.nombre);
    nombre->setGeometry(200, 36, 220, 24);
    controles_[p.nombre] = nombre;
    // Both pointers start on the panel itself, so an element without tabs gets all its fields
    // there and the loop below needs no second case.
    QWidget* basicas = panel;
    QWidget* avanzadas = panel;
    FilasPagina* filasAvanzadas = nullptr;
    int y = 76;
    if (p.paginas) {
      auto* paginas = new QTabWidget(panel);
      paginas->setObjectName(QString(p.panel) + "_Paginas");
      paginas->setGeometry(8, 70, 584, 400);
      // These widgets have no parent at first; addTab and setWidget take ownership of them further
      // down.
      basicas = new QWidget;
      avanzadas = new QWidget;
      // The factor lists grow with their names: their page scrolls when they outgrow it.
      auto* desplaza = new QScrollArea;
      desplaza->setObjectName(QString(p.panel) + "_Avanzadas");
      desplaza->setFrameShape(QFrame::NoFrame);
      // The page then follows the viewport's width, which sends the resize events FilasPagina
      // listens for, while its minimum height still makes the area scroll.
      desplaza->setWidgetResizable(true);
      desplaza->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      desplaza->setWidget(avanzadas);
      filasAvanzadas = new FilasPagina(avanzadas, 12);
      paginas->addTab(basicas, "Propiedades básicas");
      paginas->addTab(desplaza, "Propiedades avanzadas");
      // Positions are now relative to the tab's page and no longer to the panel, so the rows start
      // again near the top.
      y = 12;
    } else if (std::string(p.panel) == "PanelEQ_RendimientoCte") {
      y = 160;  // below the two efficiency choices
    }
    for (const Campo& c : p.campos) {
      QWidget* pagina = c.clase == Clase::Factor ? avanzadas : basicas;
      QWidget* control = nullptr;
      switch (c.clase) {
        case Clase::Edicion:
        case Clase::Oculta: control = new QLineEdit(pagina); break;
        case Clase::Factor:
          // The indoor unit's advanced page holds values, the equipment's their factors.
          if (std::string(p.panel) == "PanelUT_ED_UnidadInterior") control = new QLineEdit(pagina);
          else control = new ListaFactores(pagina);
          break;
        case Clase::Energia: {
          auto* combo = new QComboBox(pagina);
          // An editable list can show an energy that is not among its items. In a fixed one,
          // setCurrentText would ignore a text without a matching item.
          combo->setEditable(true);
          combo->addItems({"Electricidad", "Gas Natural"});
          control = combo;
          break;
        }
        case Clase::Lista: control = new QComboBox(pagina); break;
      }
      control->setObjectName(c.control);
      // Filed before the hidden case leaves the loop, so a hidden field can still be read and
      // written by name.
      controles_[c.control] = control;
      if (c.clase == Clase::Oculta) {
        control->hide();
        // A hidden field takes no caption and does not move y, so it leaves no gap between the
        // visible rows.
        continue;
      }
      // A factor with a readable caption in rotulosfactores shows that one and keeps its key, such
      // as cap_T, as the tooltip. Otherwise the caption is the field's own, then the one found by
      // the control's ending. UT_UI_vVentilacion, a Factor with a null rotulo, ends in that last
      // case.
      const char* rol = c.clase == Clase::Factor && c.rotulo ? rotulosfactores::Rotulo(c.rotulo) : nullptr;
      const char* texto = rol ? rol : c.rotulo ? c.rotulo : Rotulo(c.control);
      auto* rotulo = new QLabel(texto ? QString::fromUtf8(texto) : QString(c.control), pagina);
      if (rol) rotulo->setToolTip(QString::fromUtf8(c.rotulo));
      // A long caption goes on as many lines as it needs beside its field, never cut.
      rotulo->setWordWrap(true);
      // Word wrap has to be on before this, since the height depends on it. The 350 is the caption
      // width of the rows placed here; FilasPagina measures its own rows.
      const int alto = std::max(rotulo->heightForWidth(350), rotulo->fontMetrics().height());
      // A factor's list takes the wider half: its names are long.
      const bool factor = dynamic_cast<ListaFactores*>(control) != nullptr;
      // The widget's real type decides, not its class: the indoor unit's Factor fields are line
      // edits and keep the common widths.
      const int anchoRotulo = factor ? 240 : 350;
      if (pagina == avanzadas && filasAvanzadas) {
        // Rows of the advanced page are placed by FilasPagina and do not touch y. A list passes 0
        // to stretch to the edge; a line edit stays 200 wide.
        filasAvanzadas->Anade(rotulo, control, anchoRotulo, factor ? 0 : 200);
        continue;
      }
      rotulo->setGeometry(10, y + 4, anchoRotulo, alto);
      control->setGeometry(anchoRotulo + 12, y, 200, 24);
      // A caption of one line of 16 keeps the step of 32; one of three lines, 48 high, moves the
      // next row 60 down.
      y += std::max(32, alto + 12);
    }
    // First layout, once all the rows are recorded. When the tab later gives the page another
    // width, the resize filter repeats it.
    if (filasAvanzadas) filasAvanzadas->Coloca();
  }
  // These four controls were not created by the loop; they join the map so that they are also
  // found by name.
  controles_["Ren_sumCal"] = Ren_sumCal;
  controles_["Ren_sumRef"] = Ren_sumRef;
  controles_["Ren_renCal"] = Ren_renCal;
  controles_["Ren_renRef"] = Ren_renRef;
  // Until this point the buttons have no handler from this function. They are looked up by object
  // name, so one that does not exist is passed over.
  for (const Boton& b : kBotones) EnlazaAceptar(b.nombre);
}

// The map can also hold objects that are not widgets, such as button groups. For those, as for
// unknown names, the result is null.
QWidget* TFormVentanaSistemas::DameControl(const std::string& nombre) const {
  auto i = controles_.find(nombre);
  return i == controles_.end() ? nullptr : qobject_cast<QWidget*>(i->second);
}

QTableWidget* TFormVentanaSistemas::RejillaControl(const std::string& nombre) const {
  return qobject_cast<QTableWidget*>(DameControl(nombre));
}

void TFormVentanaSistemas::EnlazaAceptar(const std::string& boton) {
  auto* b = findChild<QPushButton*>(q(boton));
  if (!b) return;
  for (const Boton& k : kBotones)
    if (boton == k.nombre) {
      // Drops what the button's click was connected to in this form, be it an import or an earlier
      // accept. Without it, one click would run both handlers, or the same one twice.
      disconnect(b, &QPushButton::clicked, this, nullptr);
      b->setText("Aceptar");
      // Copied so that the lambda keeps the pointer itself and not a reference to the loop's row.
      auto clic = k.clic;
      connect(b, &QPushButton::clicked, this, [this, clic] { (this->*clic)(); });
    }
}

// The counterpart of EnlazaAceptar: the same button changes its text and its action. It works for
// a button outside kBotones too, but EnlazaAceptar could not turn that one back.
void TFormVentanaSistemas::EnlazaImportar(const std::string& boton) {
  auto* b = findChild<QPushButton*>(q(boton));
  if (!b) return;
  disconnect(b, &QPushButton::clicked, this, nullptr);
  b->setText("Importar");
  // The name is captured by value because the click comes long after this call has ended; the
  // controller receives it to know which display is imported.
  connect(b, &QPushButton::clicked, this, [this, boton] { ImportaMostrado(boton); });
}

// ---------------------------------------------------------------- controls by name

std::string TFormVentanaSistemas::TextoControl(const std::string& control) {
  // A missing control is null and fails every cast, so it ends in the same empty string as an
  // empty field; a caller cannot tell the two apart.
  QWidget* w = DameControl(control);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return s(e->text());
  if (auto* c = qobject_cast<QComboBox*>(w)) return s(c->currentText());
  if (auto* l = qobject_cast<QLabel*>(w)) return s(l->text());
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return s(m->toPlainText());
  if (auto* n = qobject_cast<QSpinBox*>(w)) return std::to_string(n->value());
  return {};
}

std::string TFormVentanaSistemas::ClaveControl(const std::string& control) {
  QWidget* w = DameControl(control);
  return w ? controles::Clave(w) : std::string();
}

void TFormVentanaSistemas::PonTextoControl(const std::string& control, const std::string& texto) {
  QWidget* w = DameControl(control);
  // In a list that is not editable, a text that matches no item leaves the choice as it was. An
  // unknown control is ignored without notice.
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(q(texto));
  else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(q(texto));
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(q(texto));
  else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(q(texto));
}

int TFormVentanaSistemas::IndiceControl(const std::string& control) {
  // The map is searched directly because DameControl would give null for a button group, which is
  // not a widget. The result is -1 for an unknown name, a group with nothing checked or a list
  // with nothing chosen.
  auto i = controles_.find(control);
  if (i == controles_.end()) return -1;
  if (auto* g = qobject_cast<QButtonGroup*>(i->second)) return g->checkedId();
  if (auto* c = qobject_cast<QComboBox*>(i->second)) return c->currentIndex();
  return -1;
}

void TFormVentanaSistemas::VaciaLista(const std::string& control) {
  if (auto* c = qobject_cast<QComboBox*>(DameControl(control))) c->clear();
}

void TFormVentanaSistemas::AnadeALista(const std::string& control, const std::string& texto) {
  if (auto* c = qobject_cast<QComboBox*>(DameControl(control))) {
    // Adding an item to an empty list chooses nothing: the user chooses.
    const int antes = c->currentIndex();
    c->addItem(q(texto));
    // Qt selects the first item added to an empty list, so the index goes from -1 to 0 and is put
    // back to -1 here. In a list with a choice, the item goes to the end and the index still fits.
    c->setCurrentIndex(antes);
  }
}

int TFormVentanaSistemas::FilasRejilla(const std::string& rejilla) {
  QTableWidget* t = RejillaControl(rejilla);
  // A missing grid counts as 0 rows, so a loop over its rows simply does nothing.
  return t ? t->rowCount() : 0;
}

int TFormVentanaSistemas::ColumnasRejilla(const std::string& rejilla) {
  QTableWidget* t = RejillaControl(rejilla);
  return t ? t->columnCount() : 0;
}

std::string TFormVentanaSistemas::CeldaRejilla(const std::string& rejilla, int columna, int fila) {
  QTableWidget* t = RejillaControl(rejilla);
  // The method takes the column first and Qt the row first, hence the swap. A cell that was never
  // filled, or lies outside the grid, has no item and reads as empty.
  QTableWidgetItem* c = t ? t->item(fila, columna) : nullptr;
  return c ? s(c->text()) : std::string();
}

void TFormVentanaSistemas::PonCeldaRejilla(const std::string& rejilla, int columna, int fila,
                                           const std::string& texto) {
  QTableWidget* t = RejillaControl(rejilla);
  // A write outside the grid is dropped; the grid is not enlarged to hold it.
  if (!t || fila < 0 || columna < 0 || fila >= t->rowCount() || columna >= t->columnCount()) return;
  // Written by the program, not edited by the user.
  const QSignalBlocker bloqueo(t);
  // A cell has no item until something is put in it, so the first write creates one, which the
  // grid then owns.
  if (QTableWidgetItem* c = t->item(fila, columna)) c->setText(q(texto));
  else t->setItem(fila, columna, new QTableWidgetItem(q(texto)));
}

bool TFormVentanaSistemas::NodoProyecto(std::string& texto) {
  // With nothing selected, texto keeps what the caller had in it; only a true result makes it
  // valid.
  QTreeWidgetItem* n = tvProyecto->currentItem();
  if (!n) return false;
  texto = s(n->text(0));
  return true;
}

// ---------------------------------------------------------------- accepts

#define ACEPTA(clic, operacion)                                                      \
  void TFormVentanaSistemas::clic() {                                                \
    if (controlador_) controlador_->operacion(nuevoElemento, nombreActual);         \
    MarcaCambio();                                                                   \
  }
// Each line expands to a click handler that hands the controller nuevoElemento and nombreActual
// and then marks the change. The tree and the panels are left as they are, unlike with the
// terminal units below.
ACEPTA(Cal_AceptarClick, AceptaCaldera)
ACEPTA(Calf_AceptarClick, AceptaCalefaccionElectrica)
ACEPTA(BDC_AceptarClick, AceptaAireAguaBDC)
ACEPTA(AA_BDC_AceptarClick, AceptaAireAireBDC)
ACEPTA(AceptarAireAireClick, AceptaAireAireSF)
ACEPTA(Ren_AceptarClick, AceptaRendimientoCte)
ACEPTA(Acu_AceptarClick, AceptaAcumulador)
#undef ACEPTA

void TFormVentanaSistemas::UniE_AceptarClick() {
  // Here the change is marked before the controller takes the values; the accepts above do it
  // afterwards.
  MarcaCambio();
  if (controlador_) controlador_->AceptaUnidadExterior(nuevoElemento, nombreActual);
}

// The terminal units' accepts also rebuild the tree and hide the panels.
#define ACEPTA_UNIDAD(clic, operacion)                                               \
  void TFormVentanaSistemas::clic() {                                                \
    if (!controlador_) return;                                                       \
    controlador_->operacion(nuevoElemento, nombreActual);                            \
    MarcaCambio();                                                                   \
    controlador_->ActualizaArbolProyecto();                                          \
    controlador_->OcultaPaneles();                                                   \
  }
// The tree is rebuilt after the accept so that it can show the new state, and the panels are
// hidden last. Without a controller the handler returns at once and marks nothing.
ACEPTA_UNIDAD(AceptarUT_AguaCalienteClick, AceptaUTAguaCaliente)
ACEPTA_UNIDAD(UT_imp_AceptarClick, AceptaUTImpulsionAire)
ACEPTA_UNIDAD(UTED_AceptarClick, AceptaUTUnidadInterior)
#undef ACEPTA_UNIDAD

void TFormVentanaSistemas::Button8Click() {
  // The domestic hot water demand rebuilds the tree like a terminal unit, but its panel stays open
  // after the accept.
  if (controlador_) {
    controlador_->AceptaDemandaACS(nuevoElemento, nombreActual);
    controlador_->ActualizaArbolProyecto();
  }
  MarcaCambio();
}

// ---------------------------------------------------------------- deletions

#define BORRA(clic, operacion)                                                       \
  void TFormVentanaSistemas::clic() {                                                \
    if (controlador_) controlador_->operacion();                                     \
    MarcaCambio();                                                                   \
  }
// These handlers pass no name: which element goes is left to the controller.
BORRA(BorrarSistema1Click, BorraSistema)
BORRA(BorrarEquipos1Click, BorraEquipo)
BORRA(BorrarUTClick, BorraUnidadTerminal)
BORRA(BorrarTabla1Click, BorraFactor)
BORRA(BorrarDemandaACSClick, BorraDemandaACS)
#undef BORRA

void TFormVentanaSistemas::ImportarEquipoClick() { MarcaCambio(); }
// These entries just mark the change. The import itself is done by the actions that
// MenuArbolProyecto puts in the library submenus.
void TFormVentanaSistemas::ImportarTablaClick() { MarcaCambio(); }
void TFormVentanaSistemas::ImportarUTClick() { MarcaCambio(); }

// ---------------------------------------------------------------- popup menu

void TFormVentanaSistemas::MenuArbolProyecto(int x, int y) {
  // The tree's current item decides which menu opens; x and y serve only to place it.
  QTreeWidgetItem* nodo = tvProyecto->currentItem();
  if (!nodo) return;
  QTreeWidgetItem* raiz = nodo;
  int nivel = 0;
  // Climbs to the top of the branch, whose text names the family, and counts the steps: a top node
  // is level 0, its child 1, its grandchild 2.
  while (raiz->parent()) {
    raiz = raiz->parent();
    ++nivel;
  }
  // The coordinates are relative to the tree's viewport, while a popup is placed in screen
  // coordinates.
  const QPoint donde = tvProyecto->viewport()->mapToGlobal(QPoint(x, y));
  const std::string rotulo = s(raiz->text(0));
  auto visibles = [](QMenu* m, bool anadir, bool borrar, bool importar) {
    const QList<QAction*> a = m->actions();
    // The actions are known by position: add, delete, then import if there is a third. Reordering
    // a menu, or leaving it with fewer than two actions, would break this.
    a[0]->setVisible(anadir);
    a[1]->setVisible(borrar);
    if (a.size() > 2) a[2]->setVisible(importar);
  };
  if (rotulo == "Sistemas") {
    // The top node offers adding and a system offers deleting; anything deeper has no menu.
    if (nivel > 1) return;
    visibles(MenuSistemaPR, nivel == 0, nivel == 1, false);
    MenuSistemaPR->popup(donde);
    return;
  }
  // What differs between the three families that have a library, so that one loop serves them all.
  // The member pointer is the controller's import for that family.
  struct Familia {
    const char* rotulo;
    QMenu* menu;
    QMenu* importa;
    Contenedor* libreria;
    void (vistaGeneral::*importa_)(const std::string&);
  };
  const Familia familias[] = {
      {"Equipos", MenuEquiposPR, ImportarEquipo, bdEquipos::DameInstancia(catalogos::kEstandar),
       &vistaGeneral::ImportaEquipo},
      {"Factores de Corrección", MenuTablasPR, ImportarTabla, bdTablas::DameInstancia(catalogos::kEstandar),
       &vistaGeneral::ImportaFactor},
      {"Unidades Terminales", MenuTerminalesPR, ImportarUT,
       bdUnidadesTerminales::DameInstancia(catalogos::kEstandar), &vistaGeneral::ImportaUnidadTerminal},
  };
  for (const Familia& f : familias) {
    // The tree's top text must equal the label here, accents included, or the branch gets no menu.
    if (rotulo != f.rotulo) continue;
    // The library's elements, grouped by their type text, as the library holds them now.
    f.importa->clear();
    ListaCadenas tipos;
    f.libreria->AnadeNombresNoRepetidos(tipos);
    for (const std::string& t : tipos) {
      QMenu* grupo = f.importa->addMenu(q(t));
      ListaCadenas nombres;
      f.libreria->LlenaListaSi(t, nombres);
      for (const std::string& n : nombres) {
        QAction* a = grupo->addAction(q(n));
        // The import reads the name from the action's data and not from its text, where an
        // ampersand would mark a shortcut key.
        a->setData(q(n));
        // The table is local to this call and the click comes after it, so the member pointer is
        // copied; capturing f would leave a reference to a dead array.
        auto importa = f.importa_;
        connect(a, &QAction::triggered, this, [this, a, importa] {
          if (!controlador_) return;
          (controlador_->*importa)(s(a->data().toString()));
          MarcaCambio();
        });
      }
    }
    // Level 1 has no menu here, nor does anything below level 2. The top node offers adding and
    // importing, and a node at level 2 offers deleting.
    if (nivel == 1 || nivel > 2) return;
    visibles(f.menu, nivel == 0, nivel == 2, nivel == 0);
    f.menu->popup(donde);
    return;
  }
  // Follows the same levels as the systems branch and has no import. A top node with any other
  // text opens nothing.
  if (rotulo == "Demandas ACS") {
    if (nivel > 1) return;
    visibles(MenudemandaACSPR, nivel == 0, nivel == 1, false);
    MenudemandaACSPR->popup(donde);
  }
}
