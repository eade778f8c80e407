/*
 * Builds the fixed About box of the regional edition from literal texts and an optional logo file,
 * and centres it on the primary screen. The constructor does all the work and leaves the box ready
 * for exec(). The button, Escape and the title bar's close box all end in OKButtonClick, because
 * the class redirects reject() to it, so a caller gets the result 1 however the box is closed.
 */
#include "app/ui/TforAcercadeKwelt.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/Directorios.h"
#include "platform/BuscaFichero.h"

namespace {
// The accented literals are UTF-8 bytes and are decoded as such, whatever the system's code page.
QString u8(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TforAcercadeKwelt::TforAcercadeKwelt(QWidget* propietario) : QDialog(propietario) {
  setObjectName("forAcercadeKwelt");
  setWindowTitle(u8("Acerca de Plox-KW"));
  // A dialog box with the system menu only.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(545, 472);
  auto* columna = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  ProgramIcon = new QLabel(this);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setFixedSize(96, 96);
  // The logo is stretched to the 96 by 96 label, so an image that is not square loses its
  // proportions.
  ProgramIcon->setScaledContents(true);
  // An empty path means that no logo file was found: the label stays blank but keeps its space,
  // and the texts beside it do not move.
  const std::string logo = buscafichero::busca(Directorios::DameInstancia()->DameRutaLibreria("logokwelt.jpg"));
  if (!logo.empty()) ProgramIcon->setPixmap(QPixmap(QString::fromStdString(logo)));
  auto* textos = new QVBoxLayout;
  ProductName = new QLabel("Plox-KW", this);
  ProductName->setObjectName("ProductName");
  QFont negrita = ProductName->font();
  negrita.setBold(true);
  // The name is drawn 6 points larger than the default font, so a 9 point default gives 15.
  negrita.setPointSize(negrita.pointSize() + 6);
  ProductName->setFont(negrita);
  Comments = new QLabel(u8("Limitación de la demanda energética de los edificios de Kwelt"), this);
  Comments->setObjectName("Comments");
  Comments->setWordWrap(true);
  // Inside this class the name Version is this label, not an edition or version object of the
  // program.
  Version = new QLabel(u8("Versión 1.0"), this);
  Version->setObjectName("Version");
  for (QLabel* l : {ProductName, Comments, Version}) textos->addWidget(l);
  cabecera->addWidget(ProgramIcon);
  // The stretch of 1 gives the texts the whole width that the fixed-size logo leaves.
  cabecera->addLayout(textos, 1);
  columna->addLayout(cabecera);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setPlainText(
      u8("Programa para la verificación de las exigencias de demanda energética de calefacción y "
         "refrigeración de los edificios de la región de Kwelt.\n\n"
         "El programa simula hora a hora el comportamiento térmico del edificio durante un año tipo, "
         "genera el edificio de referencia a partir de las tablas de límites de la región y compara "
         "las demandas de ambos.\n\n"
         "Los resultados dependen de los datos introducidos por el evaluador, que es responsable de "
         "su veracidad."));
  columna->addWidget(Memo1, 1);
  OKButton = new QPushButton("OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  auto* pie = new QHBoxLayout;
  pie->addStretch(1);
  pie->addWidget(OKButton);
  pie->addStretch(1);
  columna->addLayout(pie);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
  // The place depends on the screen and not on the owner. Half of 545 by 472 is (272, 235), which
  // is taken from the centre of the free area; without a primary screen the box is not moved.
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
}

// The default and the cancel button alike: Escape closes the box with the same result.
void TforAcercadeKwelt::OKButtonClick() { done(1); }
