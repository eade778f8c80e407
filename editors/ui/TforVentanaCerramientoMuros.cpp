#include "editors/ui/TforVentanaCerramientoMuros.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Cambios.h"
#include "core/Contenedor.h"
#include "core/Idioma.h"
#include "library/bdCerramientos.h"
#include "model/CerramientosDelMuro.h"
#include "model/Muro.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/ui/BotonesDialogo.h"

namespace {

std::string construccion(Muro* m) {
  std::string v;
  m->DamePropiedad("Construcción", v);
  return v;
}

std::string grupo(ObjetoBase* c) {
  std::string v;
  c->DamePropiedad("Grupo", v);
  return v;
}

}  // namespace

TforVentanaCerramientoMuros::TforVentanaCerramientoMuros(const std::vector<Muro*>& muros, QWidget* propietario)
    : QDialog(propietario ? propietario->window() : nullptr), muros_(muros) {
  setObjectName("forVentanaCerramientoMuros");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  Idioma* idioma = Idioma::DameInstancia();
  setWindowTitle(QString::fromUtf8("Composición de cerramiento de %1 elementos").arg(muros_.size()));
  auto* raiz = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout;
  lbCerramiento = new QLabel(QString::fromStdString(idioma->TraduceParedExterior("Cerramiento")), this);
  cbCerramiento = new QComboBox(this);
  cbCerramiento->setObjectName("cbCerramiento");
  cbCerramiento->setMinimumWidth(320);
  rejilla->addWidget(lbCerramiento, 0, 0);
  rejilla->addWidget(cbCerramiento, 0, 1);
  rejilla->setColumnStretch(1, 1);
  raiz->addLayout(rejilla);
  QStringList nombres;
  for (Muro* m : muros_) nombres << vistas::DeModelo(m->DameNombre());
  lbMuros = new QLabel(QString::fromUtf8("Elementos: ") + nombres.join(", "), this);
  lbMuros->setObjectName("lbMuros");
  lbMuros->setWordWrap(true);
  raiz->addWidget(lbMuros);

  // The closures that suit every wall; the one they all share, shown chosen.
  std::string comun = muros_.empty() ? std::string() : construccion(muros_.front());
  for (Muro* m : muros_)
    if (construccion(m) != comun) comun.clear();
  bdCerramientos* lista = bdCerramientos::DameLista(3);
  for (int i = 0; lista && i < lista->NumeroHijos(); ++i) {
    ObjetoBase* c = lista->DameHijo(i);
    const std::string g = grupo(c);
    const bool conviene = std::all_of(muros_.begin(), muros_.end(),
                                      [&](Muro* m) { return cerramientosdelmuro::Conviene(*m, g); });
    if (conviene || c->DameNombre() == comun) cbCerramiento->addItem(vistas::DeModelo(c->DameNombre()));
  }
  cbCerramiento->setCurrentIndex(comun.empty() ? -1 : cbCerramiento->findText(vistas::DeModelo(comun), Qt::MatchExactly));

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

void TforVentanaCerramientoMuros::btnAceptarClick() {
  cambiados_ = 0;
  // Nothing chosen changes nothing.
  if (cbCerramiento->currentIndex() >= 0) {
    const std::string elegida = vistas::AModelo(cbCerramiento->currentText());
    bdCerramientos* lista = bdCerramientos::DameLista(3);
    ObjetoBase* cerramiento = lista ? lista->BuscaPorNombre(elegida) : nullptr;
    for (Muro* m : muros_) {
      if (construccion(m) == elegida) continue;
      m->PonPropiedad("Construcción", elegida);
      m->PonPropiedad("Modificado", true);
      ++cambiados_;
    }
    if (cambiados_ > 0) {
      if (cerramiento && cerramiento != lista) cerramiento->PonPropiedad("Utilizado", true);
      Cambios::DameInstancia()->PonIndicador("Cambios", true);
    }
  }
  accept();
}

int TforVentanaCerramientoMuros::Asigna(const std::vector<Muro*>& muros, QWidget* propietario) {
  if (muros.empty()) return 0;
  TforVentanaCerramientoMuros f(muros, propietario);
  f.exec();
  return f.Cambiados();
}
