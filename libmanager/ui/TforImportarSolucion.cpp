/*
 * Builds the dialog for importing a construction solution and passes what the user does in it to
 * the controller. It holds no data logic: choosing a group filters the solutions, choosing a
 * solution shows it, and clicking a layer, changing the material or editing a figure each become
 * one controller call. The lists and the table are not filled here. The controller pointer may be
 * null, in which case the handlers skip their calls. Accepting closes the dialog only if the
 * controller agrees.
 */
#include "libmanager/ui/TforImportarSolucion.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "libmanager/ui/VistaGestorBD.h"

namespace kalp {

TforImportarSolucion::TforImportarSolucion(QWidget* padre, VistaGestorBD* c) : QDialog(padre), controlador(c) {
  setObjectName("TforImportarSolucion");
  setWindowTitle(QString::fromUtf8("Importar solución técnica"));
  // The flags are listed in full and so replace the defaults; the title bar gets no context-help,
  // minimize or maximize hint.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  auto* l = new QVBoxLayout(this);
  auto* arriba = new QFormLayout;
  cbGrupo = new QComboBox(this);
  cbGrupo->setObjectName("cbGrupo");
  cbSolucion = new QComboBox(this);
  cbSolucion->setObjectName("cbSolucion");
  arriba->addRow(QStringLiteral("Grupo"), cbGrupo);
  arriba->addRow(QString::fromUtf8("Solución técnica"), cbSolucion);
  l->addLayout(arriba);
  SG_Camaras = new QTableWidget(1, 7, this);
  SG_Camaras->setObjectName("SG_Camaras");
  SG_Camaras->setSelectionBehavior(QAbstractItemView::SelectRows);
  SG_Camaras->setSelectionMode(QAbstractItemView::SingleSelection);
  SG_Camaras->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG_Camaras->horizontalHeader()->hide();
  SG_Camaras->verticalHeader()->hide();
  // A disabled table receives no mouse clicks, so FijaFilaAislante cannot be reached from it until
  // it is enabled.
  SG_Camaras->setEnabled(false);
  // The material takes the room the figures leave; a name longer still is elided in its
  // middle, whole in the cell's hint.
  SG_Camaras->setTextElideMode(Qt::ElideMiddle);
  SG_Camaras->setWordWrap(false);
  // Inside this loop c is the column and hides the constructor's controller parameter of the same
  // name.
  for (int c = 0; c < 7; ++c)
    SG_Camaras->horizontalHeader()->setSectionResizeMode(c, c == 1 ? QHeaderView::Stretch
                                                                   : QHeaderView::ResizeToContents);
  l->addWidget(SG_Camaras);
  auto* abajo = new QFormLayout;
  cbMateriales = new QComboBox(this);
  cbMateriales->setObjectName("cbMateriales");
  edEspesor = new QLineEdit(this);
  edEspesor->setObjectName("edEspesor");
  edResistencia = new QLineEdit(this);
  edResistencia->setObjectName("edResistencia");
  abajo->addRow(QStringLiteral("Material"), cbMateriales);
  abajo->addRow(QStringLiteral("Espesor (m)"), edEspesor);
  abajo->addRow(QString::fromUtf8("Resistencia térmica"), edResistencia);
  l->addLayout(abajo);
  auto* botones = new QHBoxLayout;
  btnAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  btnAceptar->setObjectName("btnAceptar");
  // With this off and Cancelar as the default, Enter in a text field cancels, and so does Enter
  // with the focus on Aceptar. Accepting takes a click, the space bar or the shortcut.
  btnAceptar->setAutoDefault(false);
  btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  btnCancelar->setObjectName("btnCancelar");
  btnCancelar->setDefault(true);
  botones->addStretch();
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  l->addLayout(botones);
  resize(800, 420);

  // activated fires only on a user's choice, so filling the combo or setting its index from code
  // does not call the controller again.
  connect(cbGrupo, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    if (controlador && !cbGrupo->currentText().isEmpty()) controlador->FiltraSoluciones(cbGrupo->currentText().toStdString());
  });
  connect(cbSolucion, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    if (controlador) controlador->MuestraSolucion();
  });
  // Once the edit is done, so that the other field follows the text the user now sees.
  connect(edResistencia, &QLineEdit::textEdited, this, [this] {
    // The argument tells which side changed: 0 for the resistance, 1 for the thickness. textEdited
    // ignores setText, so writing the other field from code does not bounce back here.
    if (controlador) controlador->AcoplaEspesorResistencia(0);
  });
  connect(edEspesor, &QLineEdit::textEdited, this, [this] {
    if (controlador) controlador->AcoplaEspesorResistencia(1);
  });
  connect(cbMateriales, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    // A new material is passed on with the same 1 as an edited thickness.
    if (controlador) controlador->AcoplaEspesorResistencia(1);
  });
  connect(SG_Camaras, &QTableWidget::cellClicked, this, [this](int, int) {
    if (controlador) controlador->FijaFilaAislante();
  });
  connect(btnAceptar, &QPushButton::clicked, this, [this] {
    // When AceptaSolucion returns false the dialog stays open with its contents.
    if (!controlador || controlador->AceptaSolucion()) accept();
  });
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace kalp
