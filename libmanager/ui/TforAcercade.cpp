/*
 * Builds a fixed-size box with a title, two read-only texts and an OK button that closes it as
 * accepted.
 */
#include "libmanager/ui/TforAcercade.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalp {

namespace {
// A frameless text that looks like a label but can be selected and copied. Its height is fixed at
// 48 pixels, so a longer text scrolls instead of stretching the box.
QPlainTextEdit* memo(QWidget* padre, const QString& texto) {
  auto* m = new QPlainTextEdit(texto, padre);
  m->setReadOnly(true);
  m->setFrameShape(QFrame::NoFrame);
  m->setFixedHeight(48);
  return m;
}
}  // namespace

TforAcercade::TforAcercade(QWidget* padre) : QDialog(padre) {
  setWindowTitle(QStringLiteral("Acerca de ..."));
  // Single fixed border with only the system menu.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  auto* disposicion = new QVBoxLayout(this);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  auto* l = new QVBoxLayout(panel);
  auto* titulo = new QLabel(QStringLiteral("Gestor de Base de Datos "), panel);
  titulo->setObjectName("lbTitulo");
  // Changed on a copy and set back, since the label's own font cannot be altered in place; a
  // 10-point font gives a 14-point title.
  QFont f = titulo->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 4);
  titulo->setFont(f);
  auto* linea = new QFrame(panel);
  linea->setFrameShape(QFrame::HLine);
  l->addWidget(titulo);
  l->addWidget(linea);
  l->addWidget(memo(panel, QStringLiteral("Gestor de las librer\u00edas de materiales, cerramientos, vidrios, marcos y "
                                          "huecos del programa de eficiencia energ\u00e9tica de edificios.")));
  l->addWidget(memo(panel, QStringLiteral("Desarrollado por el equipo de la suite de c\u00e1lculo energ\u00e9tico.")));
  disposicion->addWidget(panel);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  disposicion->addWidget(btnOK, 0, Qt::AlignHCenter);
  // Comes last, because the size hint counts only the controls already in the layout.
  setFixedSize(sizeHint());
}

}  // namespace kalp
