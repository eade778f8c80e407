/*
 * Builds the general-data form and hands its confirmation to a VistaDatosGenerales, which decides
 * whether the values are taken. The constructor creates the widgets, hides some of them and ends
 * with the translated captions. On Aceptar the shared locality, if there is one, is first selected
 * in its list; then the view either refuses, and the form is loaded again and stays open, or
 * accepts, and the project is marked as changed and the dialog closes.
 */
#include "editors/ui/TforVentanaDatosGenerales.h"

#include <QComboBox>
#include <iterator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Idioma.h"
#include "editors/ui/VistaDatosGenerales.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/ui/BotonesDialogo.h"

TforVentanaDatosGenerales::TforVentanaDatosGenerales(QWidget* propietario, VistaDatosGenerales* vista)
    : QDialog(propietario), vista_(vista), idioma_(Idioma::DameInstancia()) {
  setObjectName("forVentanaDatosGenerales");
  setWindowTitle(QString::fromUtf8("Datos generales"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  auto etiqueta = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
  auto campo = [this](const char* nombre) {
    auto* e = new QLineEdit(this);
    e->setObjectName(nombre);
    return e;
  };
  lbNombre = etiqueta("Nombre");
  edNombre = campo("edNombre");
  lbLocalidad = etiqueta("Localidad");
  cbLocalidad = new QComboBox(this);
  cbLocalidad->setObjectName("cbLocalidad");
  Label1 = etiqueta("Orientación respecto del Norte");
  edBuilding = campo("edBuilding");
  Label2 = etiqueta("°");
  lbAlturaEspacios = etiqueta("Altura espacios");
  edAlturaEspacios = campo("edAlturaEspacios");
  lbAlturaEspaciosM = etiqueta("m");
  lbDia = etiqueta("Día");
  edDia = campo("edDia");
  lbMes = etiqueta("Mes");
  cbMes = new QComboBox(this);
  cbMes->setObjectName("cbMes");
  g->addWidget(lbNombre, 0, 0);
  g->addWidget(edNombre, 0, 1);
  g->addWidget(lbLocalidad, 1, 0);
  g->addWidget(cbLocalidad, 1, 1);
  g->addWidget(Label1, 2, 0);
  g->addWidget(edBuilding, 2, 1);
  g->addWidget(Label2, 2, 2);
  g->addWidget(lbAlturaEspacios, 3, 0);
  g->addWidget(edAlturaEspacios, 3, 1);
  g->addWidget(lbAlturaEspaciosM, 3, 2);
  g->addWidget(lbDia, 4, 0);
  g->addWidget(edDia, 4, 1);
  g->addWidget(lbMes, 5, 0);
  g->addWidget(cbMes, 5, 1);
  // These keep their cells in the grid, but a layout gives hidden widgets no space, so only the
  // orientation and height rows are seen. The element type is spelled out because the pointers are
  // of different classes.
  for (QWidget* w : std::initializer_list<QWidget*>{lbNombre, edNombre, lbLocalidad, cbLocalidad, lbDia, edDia, lbMes,
                                                    cbMes})
    w->hide();
  raiz->addLayout(g);
  btnCancelar = new QPushButton(this);
  btnCancelar->setObjectName("btnCancelar");
  btnAceptar = new QPushButton(this);
  btnAceptar->setObjectName("btnAceptar");
  raiz->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  setFixedSize(411, 257);
  // Each neighbouring pair is chained, so 8 widgets give 7 calls; the bound i + 1 keeps orden[i +
  // 1] inside the array. Tab passes over the hidden ones, and Cancelar comes before Aceptar.
  QWidget* orden[] = {edNombre, cbLocalidad, edBuilding, edAlturaEspacios, edDia, cbMes, btnCancelar, btnAceptar};
  for (size_t i = 0; i + 1 < std::size(orden); ++i) setTabOrder(orden[i], orden[i + 1]);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  // Must come after all the widgets exist, since it writes to them; the two buttons have no text
  // until then.
  Traduce();
}

void TforVentanaDatosGenerales::Traduce() {
  auto t = [](const std::string& s) { return QString::fromStdString(s); };
  // Replaces the title set in the constructor. Label1 and the unit labels are not translated and
  // keep their literal captions.
  setWindowTitle(t(idioma_->TraduceDatosGenerales("Datos")));
  lbNombre->setText(t(idioma_->TraduceDatosGenerales("Nombre")));
  lbLocalidad->setText(t(idioma_->TraduceDatosGenerales("Localidad")));
  lbAlturaEspacios->setText(t(idioma_->TraduceDatosGenerales("Altura")));
  lbDia->setText(t(idioma_->TraduceDatosGenerales("Día")));
  lbMes->setText(t(idioma_->TraduceDatosGenerales("Mes")));
  btnAceptar->setText(t(idioma_->TraduceBotones("Aceptar")));
  btnCancelar->setText(t(idioma_->TraduceBotones("Cancelar")));
}

void TforVentanaDatosGenerales::btnAceptarClick() {
  // The source may be unset, and the list is then left alone. This runs before the view's
  // Aceptar(), so the list already shows the shared locality when the view is asked.
  if (const auto& fuente = VistaDatosGenerales::DameLocalidadComun()) {
    // A drop-down list takes only one of its items; another text leaves it as it was.
    const int i = cbLocalidad->findText(vistas::DeModelo(fuente()), Qt::MatchExactly);
    if (i >= 0) cbLocalidad->setCurrentIndex(i);
  }
  // A rejected value keeps the dialog open, its fields red where the data took defaults.
  if (vista_->Aceptar()) {
    // Aceptar() returning true means refused: the form is filled again from the view, and neither
    // the change mark nor the closing below is reached.
    vista_->CargaDatos();
    return;
  }
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

void TforVentanaDatosGenerales::btnCancelarClick() { reject(); }
