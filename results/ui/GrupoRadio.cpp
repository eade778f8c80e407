/*
 * Lays out radio buttons in a grid and gives each its position as its id in an exclusive button
 * group. The group reports clicks to alPulsar and supplies the current index, so botones_ must
 * keep the same order as the ids.
 */
#include "results/ui/GrupoRadio.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

GrupoRadio::GrupoRadio(const QString& titulo, const QStringList& elementos, int columnas, QWidget* padre)
    : QGroupBox(titulo, padre), grupo_(new QButtonGroup(this)) {
  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(4, 2, 4, 2);
  rejilla->setSpacing(1);
  // Rounds up, and items fill the columns downwards: five items in 2 columns take 3 rows, and item
  // 3 heads the second column. columnas must be at least 1.
  const int filas = (elementos.size() + columnas - 1) / columnas;
  for (int i = 0; i < elementos.size(); ++i) {
    auto* b = new QRadioButton(elementos[i], this);
    grupo_->addButton(b, i);
    rejilla->addWidget(b, i % filas, i / filas);
    botones_.push_back(b);
  }
  connect(grupo_, &QButtonGroup::idClicked, this, [this](int) {
    // The handler is read at the click, so it may be set or replaced after construction.
    if (alPulsar) alPulsar();
  });
}

int GrupoRadio::ItemIndex() const { return grupo_->checkedId(); }

void GrupoRadio::PonItemIndex(int indice) {
  if (indice == -1) {
    // An exclusive group doesn't let its checked button be cleared, so exclusivity is lifted
    // meanwhile.
    grupo_->setExclusive(false);
    for (QRadioButton* b : botones_) b->setChecked(false);
    grupo_->setExclusive(true);
    return;
  }
  if (indice < 0 || indice >= NumeroElementos()) return;
  botones_[static_cast<std::size_t>(indice)]->setChecked(true);
}

void GrupoRadio::Pulsa(int i) {
  if (i < 0 || i >= NumeroElementos() || !isEnabled()) return;
  botones_[static_cast<std::size_t>(i)]->click();
}
