#include "editors/ui/TforVentanaHuecoVentanas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "core/Cambios.h"
#include "core/Idioma.h"
#include "library/bdHuecos.h"
#include "model/Ventana.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/ui/BotonesDialogo.h"

namespace {

// The project's own list, the one each window's dialog offers.
constexpr std::uint8_t kListaProyecto = 3;

std::string hueco(Ventana* v) {
  std::string h;
  v->DamePropiedad("Hueco", h);
  return h;
}

}  // namespace

TforVentanaHuecoVentanas::TforVentanaHuecoVentanas(const std::vector<Ventana*>& ventanas, QWidget* propietario)
    : QDialog(propietario ? propietario->window() : nullptr), ventanas_(ventanas) {
  setObjectName("forVentanaHuecoVentanas");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  Idioma* idioma = Idioma::DameInstancia();
  setWindowTitle(QString::fromUtf8("Tipo de hueco de %1 elementos").arg(ventanas_.size()));
  auto* raiz = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout;
  lbHueco = new QLabel("Tipo de " + QString::fromStdString(idioma->TraduceValores("Hueco")), this);
  cbHueco = new QComboBox(this);
  cbHueco->setObjectName("cbHueco");
  cbHueco->setMinimumWidth(320);
  rejilla->addWidget(lbHueco, 0, 0);
  rejilla->addWidget(cbHueco, 0, 1);
  rejilla->setColumnStretch(1, 1);
  raiz->addLayout(rejilla);
  QStringList nombres;
  for (Ventana* v : ventanas_) nombres << vistas::DeModelo(v->DameNombre());
  lbVentanas = new QLabel(QString::fromUtf8("Elementos: ") + nombres.join(", "), this);
  lbVentanas->setObjectName("lbVentanas");
  lbVentanas->setWordWrap(true);
  raiz->addWidget(lbVentanas);

  // The project's opening types; the one they all share, shown chosen.
  std::string comun = ventanas_.empty() ? std::string() : hueco(ventanas_.front());
  for (Ventana* v : ventanas_)
    if (hueco(v) != comun) comun.clear();
  ListaCadenas tipos;
  if (bdHuecos* lista = bdHuecos::DameLista(kListaProyecto)) lista->LlenaListaHijos(tipos);
  for (const std::string& t : tipos) cbHueco->addItem(vistas::DeModelo(t));
  cbHueco->setCurrentIndex(comun.empty() ? -1 : cbHueco->findText(vistas::DeModelo(comun), Qt::MatchExactly));

  btnAceptar = new QPushButton(QString::fromStdString(idioma->TraduceBotones("Aceptar")), this);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton(QString::fromStdString(idioma->TraduceBotones("Cancelar")), this);
  btnCancelar->setObjectName("btnCancelar");
  raiz->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
  adjustSize();
  setFixedSize(size());
  vistas::CentraEnPantalla(this);
}

void TforVentanaHuecoVentanas::btnAceptarClick() {
  cambiadas_ = 0;
  // Nothing chosen changes nothing.
  if (cbHueco->currentIndex() >= 0) {
    const std::string elegido = vistas::AModelo(cbHueco->currentText());
    bdHuecos* lista = bdHuecos::DameLista(kListaProyecto);
    ObjetoBase* tipo = lista ? lista->BuscaPorNombre(elegido) : nullptr;
    for (Ventana* v : ventanas_) {
      if (hueco(v) == elegido) continue;
      v->PonPropiedad("Hueco", elegido);
      ++cambiadas_;
    }
    if (cambiadas_ > 0) {
      if (tipo && tipo != lista) tipo->PonPropiedad("Utilizado", true);
      Cambios::DameInstancia()->PonIndicador("Cambios", true);
    }
  }
  accept();
}

int TforVentanaHuecoVentanas::Asigna(const std::vector<Ventana*>& ventanas, QWidget* propietario) {
  if (ventanas.empty()) return 0;
  TforVentanaHuecoVentanas f(ventanas, propietario);
  f.exec();
  return f.Cambiadas();
}
