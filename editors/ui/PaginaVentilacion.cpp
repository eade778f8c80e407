/*
 * Builds the ventilation page from small tables of fields: CreaGrupo makes one sub-page per
 * opening and files its controls in `grupos_`, and the constructor then copies them into the named
 * members. The page only reports radio clicks through `alPulsar`; it does not itself show, hide or
 * enable the number panels.
 */
#include "editors/ui/PaginaVentilacion.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/ConfiguracionRegional.h"

// No calculation of the suite reads the ventilation elements: the user is told so where
// they are made.
const char* const PaginaVentilacion::kAvisoVentilacion =
    "Los elementos de ventilación se guardan con el proyecto y se escriben en la "
    "descripción del edificio, pero el motor de cálculo no los aplica: la demanda "
    "del edificio no cambia con ellos.";

PaginaVentilacion::PaginaVentilacion(bool exterior, QWidget* padre) : QWidget(padre) {
  setObjectName("tsVentilacion");
  auto* raiz = new QVBoxLayout(this);
  pcVentilacion = new QTabWidget(this);
  pcVentilacion->setObjectName("pcVentilacion");
  raiz->addWidget(pcVentilacion);
  // No more than four groups are made, so the vector does not reallocate and pointers from
  // DameGrupo stay good for the life of the page.
  grupos_.reserve(4);

  // The forms start with different values in the grille's fields.
  const double area = exterior ? 0.0 : 0.25, c = exterior ? 0.0 : 0.5, n = exterior ? 0.0 : 0.6;
  // The order of the rows fixes the indices in `campos`, which the assignments at the end of the
  // constructor rely on. A row added or moved here must be matched there.
  QWidget* rejilla = CreaGrupo("Rejilla", "rbNoRejilla", "rbExisteRejilla", "pnRejilla",
                               {{exterior ? "Altura rejilla" : "Altura ", "m", 0.0, "edAltRej"},
                                {"Área", "m", area, "edAreRej"},
                                {"Coeficiente C", "PA", c, "edCoeCRej"},
                                {"Coeficiente N", "Adimensional", n, "edCoeNRej"}});
  // Created second but added as the last tab, so on an exterior wall the position in Grupos() is
  // not the tab index: the crack is group 1 and tab 3.
  QWidget* grieta = CreaGrupo("Grieta", "rdNoGrieta", "rbExisteGri", "pnGrieta",
                              {{"Altura", "m", 0.0, "edAltGri"},
                               {"Largo", "m", 1.2, "edLarGri"},
                               {"Coeficiente C", "PA", 0.5, "edCoeCGri"},
                               {"Coeficiente N", "Adimensional", 0.6, "edCoeNGri"}});
  pcVentilacion->addTab(rejilla, QStringLiteral("Rejilla"));
  if (exterior) {
    QWidget* ventana = CreaGrupo("Ventana", "rdNoVentana", "rbExisteVen", "pnVentana",
                                 {{"Altura", "m", 0.0, "edAlturaVen"},
                                  {"Alto", "m", 0.0, "edAltVen"},
                                  {"Ancho", "m", 0.0, "edAncVen"},
                                  {"Coeficiente de descarga", "PA", 0.0, "edCoeDesVen"},
                                  {"Factor de reducción de área", "Adimensional", 0.0, "edFacRedVen"}});
    QWidget* puerta = CreaGrupo("Puerta", "rbNoPuerta", "rbExistePue", "pnPuerta",
                                {{"Alto", "m", 0.0, "edAltPue"},
                                 {"Ancho", "m", 0.0, "edAncPue"},
                                 {"Coeficiente de descarga", "PA", 0.0, "edCoeDesPue"},
                                 {"Factor de reducción de área", "Adimensional", 0.0, "edFacRedPue"}});
    pcVentilacion->addTab(ventana, QStringLiteral("Ventana abierta"));
    pcVentilacion->addTab(puerta, QStringLiteral("Puerta abierta"));
  }
  pcVentilacion->addTab(grieta, QStringLiteral("Grieta"));
  lbAvisoVentilacion = new QLabel(QString::fromUtf8(kAvisoVentilacion), this);
  lbAvisoVentilacion->setObjectName("lbAvisoVentilacion");
  lbAvisoVentilacion->setWordWrap(true);
  raiz->addWidget(lbAvisoVentilacion);

  // Dereferenced without a check because grille and crack are created for both kinds of wall.
  Grupo& r = *DameGrupo("Rejilla");
  rbNoRejilla = r.rbNo;
  rbExisteRejilla = r.rbExiste;
  pnRejilla = r.panel;
  edAltRej = r.campos[0];
  edAreRej = r.campos[1];
  edCoeCRej = r.campos[2];
  edCoeNRej = r.campos[3];
  Grupo& g = *DameGrupo("Grieta");
  rdNoGrieta = g.rbNo;
  rbExisteGri = g.rbExiste;
  pnGrieta = g.panel;
  edAltGri = g.campos[0];
  edLarGri = g.campos[1];
  edCoeCGri = g.campos[2];
  edCoeNGri = g.campos[3];
  // On an interior wall this group is not found and the window members keep their null defaults;
  // code using them must check. The door below works the same way.
  if (Grupo* v = DameGrupo("Ventana")) {
    rdNoVentana = v->rbNo;
    rbExisteVen = v->rbExiste;
    pnVentana = v->panel;
    // Two names easily confused: edAlturaVen is the "Altura" row and edAltVen the "Alto" row.
    edAlturaVen = v->campos[0];
    edAltVen = v->campos[1];
    edAncVen = v->campos[2];
    edCoeDesVen = v->campos[3];
    edFacRedVen = v->campos[4];
  }
  if (Grupo* p = DameGrupo("Puerta")) {
    rbNoPuerta = p->rbNo;
    rbExistePue = p->rbExiste;
    pnPuerta = p->panel;
    edAltPue = p->campos[0];
    edAncPue = p->campos[1];
    edCoeDesPue = p->campos[2];
    edFacRedPue = p->campos[3];
  }
}

QWidget* PaginaVentilacion::CreaGrupo(const std::string& clave, const char* rbNo, const char* rbSi,
                                      const char* panel, const std::vector<Campo>& campos) {
  // Has no parent yet; addTab gives it to the tab widget, which then owns the page and the
  // controls under it.
  auto* pagina = new QWidget;
  auto* capa = new QVBoxLayout(pagina);
  Grupo grupo;
  grupo.clave = clave;
  grupo.rbNo = new QRadioButton(QStringLiteral("No existe"), pagina);
  grupo.rbNo->setObjectName(rbNo);
  grupo.rbExiste = new QRadioButton(QStringLiteral("Existe"), pagina);
  grupo.rbExiste->setObjectName(rbSi);
  auto* par = new QButtonGroup(pagina);
  par->addButton(grupo.rbNo);
  par->addButton(grupo.rbExiste);
  // Set before the signals are connected, and setChecked emits no `clicked` anyway, so building
  // the page does not call `alPulsar`.
  grupo.rbNo->setChecked(true);
  capa->addWidget(grupo.rbNo);
  capa->addWidget(grupo.rbExiste);
  grupo.panel = new QFrame(pagina);
  grupo.panel->setObjectName(panel);
  grupo.panel->setFrameShape(QFrame::Panel);
  grupo.panel->setFrameShadow(QFrame::Raised);
  auto* rejilla = new QGridLayout(grupo.panel);
  // Numbers only, two decimals, with either separator: the element reads the text.
  static const QRegularExpression kNumero(QStringLiteral("^[0-9]*([.,][0-9]{0,2})?$"));
  int fila = 0;
  for (const Campo& c : campos) {
    auto* etiqueta = new QLabel(QString::fromUtf8(c.etiqueta), grupo.panel);
    auto* campo = new QLineEdit(grupo.panel);
    campo->setObjectName(c.nombreCampo);
    campo->setAlignment(Qt::AlignRight);
    // The pattern accepts "12,34", "12." and also an empty field or a lone separator, so whoever
    // reads the text must cope with those. It refuses a sign and a third decimal.
    campo->setValidator(new QRegularExpressionValidator(kNumero, campo));
    // The validator limits typing, not setText, so the initial text has to fit the pattern by
    // itself.
    campo->setText(QString::fromStdString(ConfiguracionRegional::RealATextoFijo(c.inicial, 2)));
    auto* unidad = new QLabel(QString::fromUtf8(c.unidad), grupo.panel);
    rejilla->addWidget(etiqueta, fila, 0);
    rejilla->addWidget(campo, fila, 1);
    rejilla->addWidget(unidad, fila, 2);
    // These lists only point at the widgets; the panel owns them. All three grow together, so one
    // index gives a row's label, field and unit.
    grupo.etiquetas.push_back(etiqueta);
    grupo.campos.push_back(campo);
    grupo.unidades.push_back(unidad);
    ++fila;
  }
  capa->addWidget(grupo.panel);
  capa->addStretch();
  // The key is captured by copy because the parameter refers to a temporary string that is gone
  // after construction. `alPulsar` is looked up at each click, so it may be set or changed later.
  // With `clicked`, a setChecked from code does not report, while pressing the option already
  // chosen reports again.
  connect(grupo.rbNo, &QRadioButton::clicked, this, [this, clave] {
    if (alPulsar) alPulsar(clave, false);
  });
  connect(grupo.rbExiste, &QRadioButton::clicked, this, [this, clave] {
    if (alPulsar) alPulsar(clave, true);
  });
  // `grupo` is emptied by the move and must not be used after it; `pagina` is a separate pointer
  // and is still good to return.
  grupos_.push_back(std::move(grupo));
  return pagina;
}

// The pointer leads into `grupos_`, so it belongs to the page and must not be deleted. The key
// must match exactly, capitals included.
PaginaVentilacion::Grupo* PaginaVentilacion::DameGrupo(const std::string& clave) {
  for (Grupo& g : grupos_)
    if (g.clave == clave) return &g;
  return nullptr;
}
