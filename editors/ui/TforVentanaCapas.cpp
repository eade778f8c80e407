/*
 * Shows the caller's layer names as checkable rows and edits that same vector in place.
 * Button1Click erases the unchecked names; reject closes without touching them. Both end in
 * QDialog::accept, so the result of exec does not tell one from the other.
 */
#include "editors/ui/TforVentanaCapas.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <strings.h>

TforVentanaCapas::TforVentanaCapas(QWidget* propietario, std::vector<std::string>* capas)
    : QDialog(propietario, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), capas_(capas) {
  setObjectName("forVentanaCapas");
  setWindowTitle("Capas");
  resize(324, 387);
  Label1 = new QLabel("Seleccione las capas que desea representar", this);
  QFont f = Label1->font();
  f.setPixelSize(15);
  Label1->setFont(f);
  checkcapas = new QListWidget(this);
  checkcapas->setObjectName("checkcapas");
  for (const std::string& c : *capas_) {
    auto* item = new QListWidgetItem(QString::fromStdString(c), checkcapas);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  Button1 = new QPushButton("Aceptar", this);
  Button1->setObjectName("Button1");
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(Label1);
  todo->addWidget(checkcapas);
  todo->addWidget(Button1, 0, Qt::AlignHCenter);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TforVentanaCapas::Button1Click() {
  // The count is taken before erasing because the vector shrinks while the rows stay. For the same
  // reason the name is searched by text: with A, B, C and A erased, row 2 is still C but C now
  // sits at index 1.
  const int n = static_cast<int>(capas_->size());
  for (int i = 0; i < n && i < checkcapas->count(); ++i) {
    if (checkcapas->item(i)->checkState() == Qt::Checked) continue;
    const std::string texto = checkcapas->item(i)->text().toStdString();
    auto it = std::find_if(capas_->begin(), capas_->end(),
                           [&](const std::string& c) { return strcasecmp(c.c_str(), texto.c_str()) == 0; });
    if (it != capas_->end()) capas_->erase(it);
  }
  QDialog::accept();
}

void TforVentanaCapas::reject() { QDialog::accept(); }
