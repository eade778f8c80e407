/*
 * Shows a list of text lines in a read-only memo under a heading. The constructor copies the
 * title, heading and lines into widgets, so the caller's strings need not outlive it; afterwards
 * the box only waits to be closed.
 */
#include "app/ui/TforInformacion.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

TforInformacion::TforInformacion(const std::string& titulo, const std::string& cabecera,
                                 const std::vector<std::string>& lineas, QWidget* owner)
    : QDialog(owner) {
  setObjectName("TforInformacion");
  setWindowTitle(QString::fromStdString(titulo));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(619, 402);
  auto* columna = new QVBoxLayout(this);
  lbInformacion = new QLabel(QString::fromStdString(cabecera), this);
  lbInformacion->setObjectName("lbInformacion");
  ListaErrores = new QPlainTextEdit(this);
  ListaErrores->setObjectName("ListaErrores");
  ListaErrores->setReadOnly(true);
  // A long entry wraps onto the next line rather than running off the box's edge.
  ListaErrores->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The memo's fixed width of 601 in a box of 619 leaves 18 pixels, 9 on each side.
  ListaErrores->setFixedSize(601, 297);
  QFont letra("Courier New");
  // If Courier New is not installed, the hint asks Qt for another fixed-pitch font, which keeps
  // columns aligned.
  letra.setStyleHint(QFont::Monospace);
  letra.setPixelSize(13);
  ListaErrores->setFont(letra);
  QPalette paleta = ListaErrores->palette();
  paleta.setColor(QPalette::Text, Qt::black);
  ListaErrores->setPalette(paleta);
  QStringList texto;
  for (const auto& l : lineas) texto << QString::fromStdString(l);
  // The text is set as plain text, so markup characters in an entry appear as they are. An empty
  // list gives an empty memo.
  ListaErrores->setPlainText(texto.join('\n'));
  Aceptar = new QPushButton("Aceptar", this);
  Aceptar->setObjectName("Aceptar");
  connect(Aceptar, &QPushButton::clicked, this, &QDialog::accept);
  columna->addWidget(lbInformacion);
  columna->addWidget(ListaErrores, 1);
  columna->addWidget(Aceptar, 0, Qt::AlignHCenter);
}
