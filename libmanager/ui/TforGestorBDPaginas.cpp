// The element pages' own controls: material values and picture, glazing, frame and
// opening values, and the thermal-bridge page.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "libmanager/ui/TforGestorBD.h"

namespace kalp {

namespace {

// A value row: label, field and unit in one widget, so the editors enable or hide the
// three together through the field's parent.
QLineEdit* fila(QWidget* pagina, QFormLayout* forma, int posicion, const char* nombre, const QString& etiqueta,
                const QString& unidad) {
  // The row widget belongs to the page, and label, field and unit belong to the row, so Qt deletes
  // them all with the page. Their object names are built from nombre: "edEspesor" gives
  // "filaedEspesor", "lbedEspesor" and, with a unit, "udedEspesor". The lookup of lbPorcentajeHue
  // depends on the "lb" prefix.
  auto* contenedor = new QWidget(pagina);
  contenedor->setObjectName(QStringLiteral("fila") + QString::fromLatin1(nombre));
  auto* l = new QHBoxLayout(contenedor);
  l->setContentsMargins(0, 0, 0, 0);
  auto* lb = new QLabel(etiqueta, contenedor);
  lb->setObjectName(QStringLiteral("lb") + QString::fromLatin1(nombre));
  // The row spans both columns of the form, so the form cannot line up the labels of different
  // rows; this minimum does, as long as no label needs more than 180 pixels.
  lb->setMinimumWidth(180);
  auto* campo = new QLineEdit(contenedor);
  campo->setObjectName(QString::fromLatin1(nombre));
  l->addWidget(lb);
  l->addWidget(campo);
  // With an empty unit no "ud" label is created, so a search for it by name finds null.
  if (!unidad.isEmpty()) {
    auto* u = new QLabel(unidad, contenedor);
    u->setObjectName(QStringLiteral("ud") + QString::fromLatin1(nombre));
    u->setMinimumWidth(110);
    l->addWidget(u);
  }
  // Inserting moves whatever already stands at this position one row down; a position past the end
  // appends. Callers get the field, not the row, and reach the row through parentWidget().
  forma->insertRow(posicion, contenedor);
  return campo;
}

// Unlike fila, this puts the label in the form's own label column and makes the combo a direct
// child of the page. Hiding or disabling the combo's parentWidget() would therefore act on the
// whole page, not on one row.
QComboBox* lista(QWidget* pagina, QFormLayout* forma, int posicion, const char* nombre, const QString& etiqueta) {
  auto* cb = new QComboBox(pagina);
  cb->setObjectName(QString::fromLatin1(nombre));
  cb->setMinimumWidth(240);
  forma->insertRow(posicion, etiqueta, cb);
  return cb;
}

QLabel* dibujo(QWidget* pagina, const char* nombre) {
  auto* d = new QLabel(pagina);
  d->setObjectName(QString::fromLatin1(nombre));
  d->setFixedSize(160, 120);
  // The pixmap is stretched to the fixed 160 x 120 without keeping its proportions: a 400 x 400
  // picture is drawn a quarter wider than it is high.
  d->setScaledContents(true);
  d->setAlignment(Qt::AlignCenter);
  return d;
}

}  // namespace

// Needs tsMateriales to exist with a QFormLayout already set, since the static_cast checks
// nothing. The fixed row numbers start at 2, leaving rows 0 and 1 as they are; adding a row in the
// middle means renumbering those after it.
void TforGestorBD::creaPaginaMateriales() {
  auto* f = static_cast<QFormLayout*>(tsMateriales->layout());
  cbTipoMat = new QComboBox(tsMateriales);
  cbTipoMat->setObjectName("cbTipoMat");
  cbTipoMat->hide();
  auto* tipos = new QHBoxLayout;
  // Both buttons have the page as parent, which makes them exclusive: checking one clears the
  // other. Another radio button placed directly on this page would join the same group. Neither is
  // checked here.
  rbPropiedades = new QRadioButton(QStringLiteral("Propiedades"), tsMateriales);
  rbPropiedades->setObjectName("rbPropiedades");
  rbResistencia = new QRadioButton(QStringLiteral("Resistencia"), tsMateriales);
  rbResistencia->setObjectName("rbResistencia");
  tipos->addWidget(rbPropiedades);
  tipos->addWidget(rbResistencia);
  tipos->addWidget(cbTipoMat);
  f->insertRow(2, tipos);
  edEspesor = fila(tsMateriales, f, 3, "edEspesor", QStringLiteral("Espesor"), QStringLiteral("m"));
  edConductividad = fila(tsMateriales, f, 4, "edConductividad", QStringLiteral("Conductividad"), QStringLiteral("W/m K"));
  edDensidad = fila(tsMateriales, f, 5, "edDensidad", QStringLiteral("Densidad"), QString::fromUtf8("kg/m³"));
  edCalor = fila(tsMateriales, f, 6, "edCalor", QString::fromUtf8("Calor específico"), QStringLiteral("J/kg K"));
  edResistencia = fila(tsMateriales, f, 7, "edResistencia", QStringLiteral("Resistencia"), QString::fromUtf8("m² K/W"));
  edVaporP = fila(tsMateriales, f, 8, "edVaporP", QString::fromUtf8("Factor de resistencia al vapor"),
                  QStringLiteral("Adimensional"));
  edVaporR = fila(tsMateriales, f, 9, "edVaporR", QStringLiteral("Resistividad al vapor"),
                  QStringLiteral("(m\u00b2 s Pa)/Kg"));
  // Hides label, field and unit together; hiding edVaporR alone would leave its label and unit on
  // the page. The field still exists and can be read or written while hidden.
  edVaporR->parentWidget()->hide();
  auto* filaImagen = new QHBoxLayout;
  edImagenMat = new QLineEdit(tsMateriales);
  edImagenMat->setObjectName("edImagenMat");
  // Disabled against typing only; setText still works on it.
  edImagenMat->setEnabled(false);
  btnDibujoMat = new QPushButton(QStringLiteral("..."), tsMateriales);
  btnDibujoMat->setObjectName("btnDibujoMat");
  filaImagen->addWidget(edImagenMat);
  filaImagen->addWidget(btnDibujoMat);
  f->insertRow(10, QStringLiteral("Imagen"), filaImagen);
  imgDibujo = dibujo(tsMateriales, "imgDibujo");
  f->insertRow(11, imgDibujo);
}

// Fills three pages in one pass, so tsVidrios, tsMarcos and tsHuecos must all exist with their
// form layouts before the call.
void TforGestorBD::creaPaginasSemitransparentes() {
  const QString transmitancia = QStringLiteral("Transmitancia t\u00e9rmica (U)");
  const QString unidadU = QString::fromUtf8("W/m²K");
  auto* fv = static_cast<QFormLayout*>(tsVidrios->layout());
  edConductanciaAcr = fila(tsVidrios, fv, 2, "edConductanciaAcr", transmitancia, unidadU);
  edFactorSolarAcr = fila(tsVidrios, fv, 3, "edFactorSolarAcr", QStringLiteral("Factor Solar (g)"),
                          QStringLiteral("Adimensional"));

  auto* fm = static_cast<QFormLayout*>(tsMarcos->layout());
  edFrameConduct = fila(tsMarcos, fm, 2, "edFrameConduct", transmitancia, unidadU);
  edFrameAbs = fila(tsMarcos, fm, 3, "edFrameAbs", QStringLiteral("Absortividad"), QStringLiteral("Adimensional"));
  edFrameWidth = fila(tsMarcos, fm, 4, "edFrameWidth", QStringLiteral("Ancho"), QStringLiteral("m"));
  edFrameWidth->parentWidget()->hide();

  auto* fh = static_cast<QFormLayout*>(tsHuecos->layout());
  cbGrupoVidrio = lista(tsHuecos, fh, 2, "cbGrupoVidrio", QStringLiteral("Grupo Vidrio"));
  cbAcristalamiento = lista(tsHuecos, fh, 3, "cbAcristalamiento", QStringLiteral("Vidrio"));
  cbGrupoMarco = lista(tsHuecos, fh, 4, "cbGrupoMarco", QStringLiteral("Grupo Marco"));
  cbMarco = lista(tsHuecos, fh, 5, "cbMarco", QStringLiteral("Marco"));
  edPorcentajeHue = fila(tsHuecos, fh, 6, "edPorcentajeHue", QStringLiteral("% hueco cubierto por el marco"), QString());
  // Finds the label that fila has just created, by its name "lb" + "edPorcentajeHue". A change to
  // the prefix or to the field's name would leave this pointer null without any error at build
  // time.
  lbPorcentajeHue = edPorcentajeHue->parentWidget()->findChild<QLabel*>(QStringLiteral("lbedPorcentajeHue"));
  edPermeabilidadHue = fila(tsHuecos, fh, 7, "edPermeabilidadHue", QStringLiteral("Permeabilidad al aire"),
                            QString::fromUtf8("m³/hm² a 100 Pa"));
  ChcPuerta = new QCheckBox(QStringLiteral("\u00bfEs una puerta?"), tsHuecos);
  ChcPuerta->setObjectName("ChcPuerta");
  fh->insertRow(8, ChcPuerta);
  // Shown by no editor: the conductances of glazing and frame, solar factor, absorptivity.
  const char* ocultos[4] = {"edConductanciaVidrioHue", "edConductanciaMarcoHue", "edFactorSolarHue",
                            "edAbsortividadHue"};
  const QString etiquetas[4] = {QStringLiteral("U vidrio"), QStringLiteral("U marco"), QStringLiteral("Factor solar"),
                                QStringLiteral("Absortividad")};
  // The check box holds row 8, so these take rows 9 to 12. Names and labels are paired by index,
  // and the same index is the field's place in edOcultosHue: the one at 2 is edFactorSolarHue.
  for (int i = 0; i < 4; ++i) {
    edOcultosHue[i] = fila(tsHuecos, fh, 9 + i, ocultos[i], etiquetas[i], QString());
    edOcultosHue[i]->parentWidget()->hide();
  }
}

// Builds page and form itself instead of extending an existing one. It must run once pcBaseDatos
// exists and after its first two pages are added, because its place in the stack comes only from
// the order of the addWidget calls.
void TforGestorBD::creaPaginaPuentes() {
  tsPuentes = new QWidget;
  tsPuentes->setObjectName("tsPuentes");
  tsPuentes->setWindowTitle(QStringLiteral("Puentes t\u00e9rmicos"));
  auto* f = new QFormLayout(tsPuentes);
  f->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
  edGrupoPue = new QLabel(tsPuentes);
  edGrupoPue->setObjectName("edGrupoPue");
  f->addRow(QStringLiteral("Grupo"), edGrupoPue);
  // The form holds one row so far, so positions 1 to 4 each land at its end and the addRow calls
  // below continue from row 5.
  edNombrePue = fila(tsPuentes, f, 1, "edNombrePue", QStringLiteral("Nombre"), QString());
  edFi = fila(tsPuentes, f, 2, "edFi", QStringLiteral("fi"), QString());
  edEfe = fila(tsPuentes, f, 3, "edEfe", QStringLiteral("efe"), QString());
  cbZona = lista(tsPuentes, f, 4, "cbZona", QStringLiteral("Zona"));
  auto* filaImagen = new QHBoxLayout;
  edImagenPue = new QLineEdit(tsPuentes);
  edImagenPue->setObjectName("edImagenPue");
  edImagenPue->setEnabled(false);
  btnDibujoPue = new QPushButton(QStringLiteral("..."), tsPuentes);
  btnDibujoPue->setObjectName("btnDibujoPue");
  filaImagen->addWidget(edImagenPue);
  filaImagen->addWidget(btnDibujoPue);
  f->addRow(QStringLiteral("Imagen"), filaImagen);
  imgDibujoPue = dibujo(tsPuentes, "imgDibujoPue");
  f->addRow(imgDibujoPue);
  btnAceptarPue = new QPushButton(QStringLiteral("Aceptar"), tsPuentes);
  btnAceptarPue->setObjectName("btnAceptarPue");
  f->addRow(btnAceptarPue);
  // An empty last row that takes the spare height, so that the rows above stay together at the
  // top.
  auto* relleno = new QWidget(tsPuentes);
  relleno->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  f->addRow(relleno);
  // The page was created without a parent; adding it to the stack hands over its ownership.
  pcBaseDatos->addWidget(tsPuentes);
}

}  // namespace kalp
