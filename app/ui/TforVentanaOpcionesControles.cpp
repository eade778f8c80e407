// The controls of the options window's pages, by their names and captions.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/ui/TforVentanaOpciones.h"
#include "model/ProteccionesVentana.h"
#include "app/ui/TforVentanaOpcionesCampos.h"

using namespace opciones;

namespace {

// A null nombre leaves the label without an object name, so findChild cannot reach it by name; the
// returned pointer is then the handle for renaming or hiding it.
QLabel* etiqueta(QWidget* padre, QGridLayout* rejilla, int fila, int columna, const char* nombre,
                 const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  if (nombre) l->setObjectName(nombre);
  rejilla->addWidget(l, fila, columna);
  return l;
}

// Takes two grid columns, the caption in columna and the edit in columna + 1, so a neighbour
// starts at columna + 2, as the "(m)" beside edtRadioSeleccion does. A hidden field is still built
// and named, and findChild still returns it, which lets a value pass through it.
QLineEdit* campo(QWidget* padre, QGridLayout* rejilla, int fila, int columna, const char* nombre,
                 const char* titulo, bool visible = true, const char* nombreEtiqueta = nullptr) {
  QLabel* l = etiqueta(padre, rejilla, fila, columna, nombreEtiqueta, titulo);
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  rejilla->addWidget(e, fila, columna + 1);
  // Both widgets already have a parent, so setVisible(true) leaves them to appear with it; on a
  // widget without a parent the same call would open a separate window.
  l->setVisible(visible);
  e->setVisible(visible);
  return e;
}

// Spans two columns, so a long caption does not widen the column of the edit fields' captions by
// itself. A box at column 0 leaves column 2 as the next free one.
QCheckBox* casilla(QWidget* padre, QGridLayout* rejilla, int fila, int columna, const char* nombre,
                   const char* titulo, bool visible = true) {
  auto* c = new QCheckBox(QString::fromUtf8(titulo), padre);
  c->setObjectName(nombre);
  rejilla->addWidget(c, fila, columna, 1, 2);
  c->setVisible(visible);
  return c;
}

// Radio buttons with the same parent exclude one another in Qt, so padre decides the group: two
// separate choices must not share a parent, or checking a button of one would uncheck the other's.
QRadioButton* radio(QWidget* padre, QGridLayout* rejilla, int fila, int columna, const char* nombre,
                    const char* titulo, bool visible = true) {
  auto* r = new QRadioButton(QString::fromUtf8(titulo), padre);
  r->setObjectName(nombre);
  rejilla->addWidget(r, fila, columna);
  r->setVisible(visible);
  return r;
}

}  // namespace

void TforVentanaOpciones::creaEspacioTrabajo(QWidget* pagina) {
  auto* r = new QGridLayout(pagina);
  campo(pagina, r, 0, 0, "edtAncho", "Ancho:", true, "lbAncho");
  campo(pagina, r, 1, 0, "edtAlto", "Alto:", true, "lbAlto");
  QLineEdit* cota = campo(pagina, r, 2, 0, "edtCotaEsp", "Cota:", true, "lbCota");
  cota->setText("0");
  etiqueta(pagina, r, 3, 0, "lbColor", "Color:");
  auto* cuadro = new QPushButton(pagina);
  cuadro->setObjectName("CuadroColor");
  // A flat button does not paint its own face, so the filled background, taken from the button's
  // palette, is what shows as the colour sample.
  cuadro->setFlat(true);
  cuadro->setAutoFillBackground(true);
  r->addWidget(cuadro, 3, 1);
  auto* masColor = new QPushButton("...", pagina);
  masColor->setObjectName("SpeedButton1");
  // Hidden, yet connected: its handler passes on to CuadroColorClick, so both buttons lead to the
  // same action.
  masColor->setVisible(false);
  r->addWidget(masColor, 3, 2);
  connect(cuadro, &QPushButton::clicked, this, [this] { CuadroColorClick(); });
  connect(masColor, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  auto* dibujo = new QLabel(pagina);
  dibujo->setObjectName("Image1");
  r->addWidget(dibujo, 0, 3, 4, 1);

  casilla(pagina, r, 4, 0, "cbNivelEspacio1", "Mostrar esferas a nivel de Espacio");
  casilla(pagina, r, 5, 0, "cbNivelCoronacion1", "Mostrar esferas a nivel de Coronación de Cerramientos");
  casilla(pagina, r, 6, 0, "Triangula", "Triangulación Automática");
  auto* esferas = new QGroupBox(QString::fromUtf8("Esferas de atracción"), pagina);
  esferas->setObjectName("gbEsferas");
  auto* re = new QGridLayout(esferas);
  campo(esferas, re, 0, 0, "edtRadioSeleccion", "Radio ");
  etiqueta(esferas, re, 0, 2, "lbRadioM", "(m)");
  r->addWidget(esferas, 7, 0, 1, 3);

  etiqueta(pagina, r, 8, 0, "lbOpciones", "Opciones");
  auto* opcionesPanel = new QWidget(pagina);
  opcionesPanel->setObjectName("pnOpciones");
  auto* ro = new QGridLayout(opcionesPanel);
  casilla(opcionesPanel, ro, 0, 0, "cbContinuarCalculos",
          "Continuar cálculos aunque no se cumplan los requisitos mínimos.");
  r->addWidget(opcionesPanel, 9, 0, 1, 3);

  // Not shown; their values still pass through.
  campo(pagina, r, 10, 0, "edtBuildingAz", "Azimut:", false);
  campo(pagina, r, 11, 0, "edtTransmi", "Transmisividad:", false);
  campo(pagina, r, 12, 0, "edtReflec", "Reflectividad:", false);
  campo(pagina, r, 13, 0, "edtRadio1", "Radio de Esferas", false);
  auto* nombres = new QGroupBox(QString::fromUtf8("Nombres de los elementos"), pagina);
  nombres->setObjectName("gbNombres");
  auto* rn = new QGridLayout(nombres);
  radio(nombres, rn, 0, 0, "rbManual", "Manual");
  radio(nombres, rn, 0, 1, "rbAutomatico", "Automático");
  nombres->setVisible(false);
  r->addWidget(nombres, 14, 0, 1, 3);
  casilla(pagina, r, 15, 0, "cbMarcar3D", "Marcar elementos seleccionados", false);
  casilla(pagina, r, 16, 0, "cbMarcarCub", "Marcar elementos seleccionados", false);
  auto* proyeccion = new QGroupBox(pagina);
  proyeccion->setObjectName("gbProyeccion");
  auto* rp = new QGridLayout(proyeccion);
  radio(proyeccion, rp, 0, 0, "rbConica", "Proyección Cónica")->setChecked(true);
  radio(proyeccion, rp, 0, 1, "rbParalela", "Proyección Paralela");
  proyeccion->setVisible(false);
  r->addWidget(proyeccion, 17, 0, 1, 3);
  campo(pagina, r, 18, 0, "edtInclinacion", "Inclinación cerramientos", false);
  // The fields take the window's width; the free height stays under them.
  r->setRowStretch(19, 1);
  r->setColumnStretch(1, 1);
}

void TforVentanaOpciones::creaCalculos(QWidget* pagina) {
  auto* r = new QGridLayout(pagina);
  QCheckBox* demanda = casilla(pagina, r, 0, 0, "cbDemanda", "Demanda");
  QCheckBox* punta = casilla(pagina, r, 1, 0, "cbPunta", "Carga Punta");
  // clicked comes from the user's click and not from setChecked, so filling the boxes from code
  // does not run the handlers.
  connect(demanda, &QCheckBox::clicked, this, [this] { cbDemandaClick(); });
  connect(punta, &QCheckBox::clicked, this, [this] { cbPuntaClick(); });
  r->setRowStretch(2, 1);
}

// The dependent boxes of the two reports live in panels of their own, PanelDemanda and PanelPunta.
// Qt applies a parent's hidden or disabled state to its children, so one call on a panel can cover
// the whole group.
void TforVentanaOpciones::creaInforme(QWidget* pagina) {
  auto* r = new QGridLayout(pagina);
  casilla(pagina, r, 0, 0, "cbDatosGeneralesD", "Datos Generales");
  casilla(pagina, r, 1, 0, "cbCarConst", "Características Constructivas");
  casilla(pagina, r, 2, 0, "cbGraficosAd", "Gráficos Adicionales");
  QCheckBox* demanda = casilla(pagina, r, 3, 0, "cbInformeDemanda", "Informe de Demanda");
  auto* panelDemanda = new QWidget(pagina);
  panelDemanda->setObjectName("PanelDemanda");
  auto* rd = new QGridLayout(panelDemanda);
  casilla(panelDemanda, rd, 0, 0, "cbResEdiD", "Resultados del Edificio");
  casilla(panelDemanda, rd, 1, 0, "cbResPorEspD", "Demanda por Espacios");
  QCheckBox* resEsp = casilla(panelDemanda, rd, 2, 0, "cbResEsp", "Resultados por Espacios");
  casilla(panelDemanda, rd, 3, 1, "cbDesgloseConcept", "Desglose por Conceptos");
  casilla(panelDemanda, rd, 4, 1, "cbDesgloseCompo", "Desglose por Componentes");
  r->addWidget(panelDemanda, 4, 0, 1, 2);
  QCheckBox* punta = casilla(pagina, r, 5, 0, "cbInformePunta", "Informe de Cargas Punta");
  auto* panelPunta = new QWidget(pagina);
  panelPunta->setObjectName("PanelPunta");
  auto* rp = new QGridLayout(panelPunta);
  // One caption serves two boxes, so the six entries must stay in step with both name lists below:
  // titulos[0] labels cbTPCal and cbTPCalC.
  const char* const titulos[] = {"Tablas de Puntas de Calefacción",
                                 "Tablas de Puntas de Refrigeración",
                                 "Evolución Horaria Calefacción, para Punta en el Local",
                                 "Evolución Horaria de Calefacción, Para Punta en la Batería",
                                 "Evolución Horaria de Refrigeración, para Punta en el Local",
                                 "Evolución Horaria de Refrigeración, para Punta en la Batería"};
  // The variable-temperature boxes, then the constant-temperature ones, as the captions go.
  const char* const variable[] = {"cbTPCal", "cbTPRef", "cbEvoCalLoc", "cbEvoCalBat", "cbEvoRefLoc", "cbEvoRefBat"};
  // The order differs from kCasillasPunta, where cbEvoRefLocC comes before cbEvoCalBatC. Here
  // entry 3 has to be cbEvoCalBatC, since titulos[3] speaks of Calefacción and Batería; copying
  // the other order would put captions on the wrong boxes.
  const char* const constante[] = {"cbTPCalC", "cbTPRefC", "cbEvoCalLocC", "cbEvoCalBatC", "cbEvoRefLocC",
                                   "cbEvoRefBatC"};
  etiqueta(panelPunta, rp, 0, 0, "lbTemperaturaVariable", "Resultados a Temperatura Variable");
  etiqueta(panelPunta, rp, 0, 2, "lbTemperaturaConstante", "Resultados a Temperatura Constante");
  // Row 0 holds the headings, hence i + 1. With boxes two columns wide, the first set fills
  // columns 0 and 1 and the second columns 2 and 3.
  for (int i = 0; i < 6; ++i) {
    casilla(panelPunta, rp, i + 1, 0, variable[i], titulos[i]);
    casilla(panelPunta, rp, i + 1, 2, constante[i], titulos[i]);
  }
  r->addWidget(panelPunta, 6, 0, 1, 2);
  r->setRowStretch(7, 1);
  connect(demanda, &QCheckBox::clicked, this, [this] { cbInformeDemandaClick(); });
  connect(resEsp, &QCheckBox::clicked, this, [this] { cbResEspClick(); });
  connect(punta, &QCheckBox::clicked, this, [this] { cbInformePuntaClick(); });
}

// Lays out the eight wall types down the left and the window panel on the right. The panel's
// height is taken from the final value of the row cursor, so the panel has to go in last.
void TforVentanaOpciones::creaCerramientos(QWidget* pagina) {
  auto* r = new QGridLayout(pagina);
  // The heading above each box, and the kind of closure in the box's own caption.
  const char* const primeras[] = {"Muro: ", nullptr, nullptr, nullptr, nullptr, nullptr,
                                  "Cerramiento horizontal en contacto con el aire exterior:",
                                  "Cerramiento o partición interior geométricamente singular."};
  // Holds the next free row; the last widget placed in a row carries the fila++. The first type
  // uses rows 0 to 2 and the second, which has no extra heading, rows 3 and 4; after the eighth
  // the cursor stands at 22.
  int fila = 0;
  // The bound comes from kConstrucciones while primeras is read with the same i, so a ninth row in
  // the table needs a ninth entry there, null when there is no heading; without it the read would
  // run past the array.
  for (size_t i = 0; i < std::size(kConstrucciones); ++i) {
    const CampoConstruccion& c = kConstrucciones[i];
    if (primeras[i]) etiqueta(pagina, r, fila++, 0, nullptr, primeras[i]);
    QLabel* encabezado = etiqueta(pagina, r, fila++, 0, nullptr, c.encabezado);
    // The std::string makes this a comparison of text; == between two const char* would compare
    // addresses.
    if (std::string(c.control) == "cbForjadosTerreno") encabezado->setObjectName("lbSueloConTer");
    etiqueta(pagina, r, fila, 0, nullptr, "Composición tipo");
    auto* caja = new QComboBox(pagina);
    caja->setObjectName(c.control);
    // Editable has to be set before the connection below, because lineEdit() is null on a box that
    // is not editable. NoInsert keeps a typed name from being added to the list when Enter is
    // pressed.
    caja->setEditable(true);
    caja->setInsertPolicy(QComboBox::NoInsert);
    caja->setToolTip(QString::fromUtf8("Composición tipo \"") + QString::fromUtf8(c.encabezado) + "\"");
    // A long name shows from its start, not its tail, while the box is not being typed in.
    connect(caja, &QComboBox::currentTextChanged, caja, [caja] {
      if (!caja->lineEdit()->hasFocus()) caja->lineEdit()->setCursorPosition(0);
    });
    r->addWidget(caja, fila++, 1, 1, 3);
    if (std::string(c.control) != "cbForjadosTerreno") continue;
    // The perimeter insulation of ground floors.
    QCheckBox* aislamiento = casilla(pagina, r, fila++, 0, "cbAislamiento", "Aislamiento perimetral");
    connect(aislamiento, &QCheckBox::clicked, this, [this] { cbAislamientoClick(); });
    etiqueta(pagina, r, fila, 0, "lbD", "D");
    auto* d = new QLineEdit(pagina);
    d->setObjectName("edD");
    r->addWidget(d, fila, 1);
    etiqueta(pagina, r, fila++, 2, "lbDM", "(m)");
    etiqueta(pagina, r, fila, 0, "lbRa", "Ra");
    auto* ra = new QLineEdit(pagina);
    ra->setObjectName("edRaA");
    r->addWidget(ra, fila, 1);
    etiqueta(pagina, r, fila++, 2, "lbRaM", "(m²K/W)");
  }
  // Creates pnHueco as a child of the page without placing it, so it must run before the findChild
  // on the next line, which would otherwise get null.
  creaVentana(pagina);
  r->addWidget(pagina->findChild<QWidget*>("pnHueco"), 0, 4, fila, 1);
  // The closures' boxes and the window's fields share the width.
  r->setColumnStretch(1, 1);
  r->setColumnStretch(4, 1);
}

// Builds the window panel: its basic fields, and inside it a second panel with solar protections
// and louvres. The outer panel is left out of the page's layout; creaCerramientos finds it by name
// and places it.
void TforVentanaOpciones::creaVentana(QWidget* pagina) {
  auto* hueco = new QWidget(pagina);
  hueco->setObjectName("pnHueco");
  auto* r = new QGridLayout(hueco);
  etiqueta(hueco, r, 0, 0, "lbHueco", "Hueco");
  etiqueta(hueco, r, 1, 0, "lbComposicionHueco", "Composición del \"hueco\"");
  auto* tipo = new QComboBox(hueco);
  tipo->setObjectName("cbTipoVentana");
  tipo->setEditable(true);
  tipo->setInsertPolicy(QComboBox::NoInsert);
  r->addWidget(tipo, 1, 1);
  campo(hueco, r, 2, 0, "edtAltura", "Altura del hueco", true, "lbAlturaHueco");
  campo(hueco, r, 3, 0, "edtAnchura", "Anchura del hueco", true, "lbAnchuraHueco");
  campo(hueco, r, 4, 0, "edtY", "Posición Y respecto al suelo");
  campo(hueco, r, 5, 0, "edtRetranqueo", "Retranqueo");
  // Not shown, but kRealesVentana has a row for edtX, so the control has to exist under that name.
  campo(hueco, r, 6, 0, "edtX", "X:", false);
  auto* mas = new QPushButton("...", hueco);
  mas->setObjectName("btnMasHueco");
  r->addWidget(mas, 7, 1);
  connect(mas, &QPushButton::clicked, this, [this] { btnMasHuecoClick(); });

  pnVentana = new QWidget(hueco);
  pnVentana->setObjectName("pnVentana");
  auto* rv = new QVBoxLayout(pnVentana);
  auto* paginas = new QTabWidget(pnVentana);
  paginas->setObjectName("pcVentana");
  rv->addWidget(paginas);
  auto* protecciones = new QWidget(paginas);
  protecciones->setObjectName("tsProtecciones");
  auto* rpr = new QGridLayout(protecciones);
  struct Grupo {
    const char* titulo;
    int desde, hasta;
  };
  const Grupo grupos[] = {{"Saliente Lateral Izquierdo", 0, 4}, {"Voladizo", 4, 9}, {"Saliente Lateral Derecho", 9, 13}};
  const char* const titulos[] = {"Longitud LD:", "Longitud LA:", "Longitud LB:", "Longitud LH:",
                                 "Longitud OD:", "Longitud OA:", "Longitud OB:", "Longitud OW:",
                                 "Ángulo:",  "Longitud RD:", "Longitud RA:", "Longitud RB:",
                                 "Longitud RH:"};
  for (int k = 0; k < 3; ++k) {
    auto* caja = new QGroupBox(QString::fromUtf8(grupos[k].titulo), protecciones);
    auto* rg = new QGridLayout(caja);
    // Subtracting desde restarts the rows in each box: edRD is row 9 of the table and row 0 of the
    // third box.
    for (int i = grupos[k].desde; i < grupos[k].hasta; ++i) {
      QLineEdit* e = campo(caja, rg, i - grupos[k].desde, 0, kRealesProtecciones[i].control, titulos[i]);
      // What each length measures.
      e->setToolTip(QString::fromUtf8(proteccionesventana::Explica(kRealesProtecciones[i].control + 2)));
    }
    rpr->addWidget(caja, 0, k);
  }
  paginas->addTab(protecciones, QString::fromUtf8("Protecciones Solares  "));
  auto* lamas = new QWidget(paginas);
  lamas->setObjectName("tsLamas");
  auto* rl = new QGridLayout(lamas);
  auto* tipoLama = new QGroupBox(QString::fromUtf8("Tipo de lama  "), lamas);
  tipoLama->setObjectName("gbTipoLama");
  auto* rt = new QGridLayout(tipoLama);
  QRadioButton* ninguno = radio(tipoLama, rt, 0, 0, "rbNinguno", "Ninguno");
  QRadioButton* horizontal = radio(tipoLama, rt, 1, 0, "rbHorizontal", "Horizontal");
  QRadioButton* vertical = radio(tipoLama, rt, 2, 0, "rbVertical", "Vertical");
  connect(ninguno, &QRadioButton::clicked, this, [this] { rbNingunoClick(); });
  connect(horizontal, &QRadioButton::clicked, this, [this] { rbHorizontalClick(); });
  connect(vertical, &QRadioButton::clicked, this, [this] { rbVerticalClick(); });
  rl->addWidget(tipoLama, 0, 0, 5, 1);
  auto* imagen = new QLabel(lamas);
  imagen->setObjectName("imagen");
  rl->addWidget(imagen, 0, 1, 5, 1);
  const char* const titulosLamas[] = {"Ancho (L)", "Distancia (D)", "Ángulo", "Transmisividad", "Reflectividad"};
  for (int i = 0; i < 5; ++i) {
    // The label names follow a fixed numbering, 187 to 191, that kControlesLamas repeats, so a
    // change in one place needs the other. The characters are copied into the object name, so the
    // local string may end with the iteration.
    const std::string nombre = "Label" + std::to_string(187 + i);
    campo(lamas, rl, i, 2, kRealesLamas[i].control, titulosLamas[i], true, nombre.c_str());
  }
  // The unit labels of the louvre fields.
  const char* const unidades[] = {"(m)", "(m)", "(grad.)", "", ""};
  // Units sit in column 4, after caption and edit in columns 2 and 3. Four turns give Label192 to
  // Label195, which with the five captions make the nine labels of kControlesLamas.
  for (int i = 0; i < 4; ++i) {
    const std::string nombre = "Label" + std::to_string(192 + i);
    etiqueta(lamas, rl, i, 4, nombre.c_str(), unidades[i]);
  }
  paginas->addTab(lamas, QString::fromUtf8("Dispositivos basados en Lamas"));
  auto* cerrar = new QPushButton("Cerrar", pnVentana);
  cerrar->setObjectName("btnCerrar");
  rv->addWidget(cerrar);
  connect(cerrar, &QPushButton::clicked, this, [this] { btnCerrarClick(); });
  r->addWidget(pnVentana, 8, 0, 1, 2);
  // The panel starts closed. A hidden widget takes no room in a Qt layout, so row 8 stays
  // collapsed until the panel is shown.
  pnVentana->setVisible(false);
  // The window's fields stand under their heading, at the top of the page.
  r->setRowStretch(9, 1);
  r->setColumnStretch(1, 1);
}
