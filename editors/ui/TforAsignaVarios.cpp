/*
 * Lays out and runs a dialog that gives one chosen value to several elements. The constructor
 * leaves the list empty: a derived class fills it and then calls Termina, which selects the shared
 * value and fixes the window's size. Accepting turns the chosen text back into model text, hands
 * it to the derived Aplica and keeps the count it returns, which stays readable through Cambiados
 * after the dialog has closed.
 */
#include "editors/ui/TforAsignaVarios.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Idioma.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/ui/BotonesDialogo.h"

TforAsignaVarios::TforAsignaVarios(QWidget* propietario, const char* nombre, const QString& titulo,
                                   const QString& etiqueta, const char* nombreLista, const char* nombreElementos,
                                   const QStringList& elementos)
    : QDialog(propietario ? propietario->window() : nullptr) {
  setObjectName(nombre);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setWindowTitle(titulo);
  auto* raiz = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout;
  etiqueta_ = new QLabel(etiqueta, this);
  lista_ = new QComboBox(this);
  lista_->setObjectName(nombreLista);
  lista_->setMinimumWidth(320);
  rejilla->addWidget(etiqueta_, 0, 0);
  rejilla->addWidget(lista_, 0, 1);
  rejilla->setColumnStretch(1, 1);
  raiz->addLayout(rejilla);
  elementos_ = new QLabel(QString::fromUtf8("Elementos: ") + elementos.join(", "), this);
  elementos_->setObjectName(nombreElementos);
  elementos_->setWordWrap(true);
  raiz->addWidget(elementos_);

  Idioma* idioma = Idioma::DameInstancia();
  btnAceptar = new QPushButton(QString::fromStdString(idioma->TraduceBotones("Aceptar")), this);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton(QString::fromStdString(idioma->TraduceBotones("Cancelar")), this);
  btnCancelar->setObjectName("btnCancelar");
  raiz->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

void TforAsignaVarios::Termina(const std::string& comun) {
  // A shared value that is not among the items makes findText return -1, so the list opens without
  // a choice, just as for an empty one.
  lista_->setCurrentIndex(comun.empty() ? -1 : lista_->findText(Visible(comun), Qt::MatchExactly));
  // The size is fixed once the list and names are in place, and centring comes last because it
  // depends on that final size.
  adjustSize();
  setFixedSize(size());
  vistas::CentraEnPantalla(this);
}

void TforAsignaVarios::btnAceptarClick() {
  // Cleared first, so that accepting without a choice reports zero.
  cambiados_ = 0;
  // Nothing chosen changes nothing.
  if (lista_->currentIndex() >= 0) cambiados_ = Aplica(vistas::AModelo(lista_->currentText()));
  if (cambiados_ > 0) Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

QString TforAsignaVarios::Visible(const std::string& nombre) { return vistas::DeModelo(nombre); }
