#pragma once
// A read-only grid cell of the manager: its text from the library's encoding, right- or
// left-aligned, and whole in its hint when the column elides it.
#include <QTableWidgetItem>
#include <string>

#include "libmanager/ui/TextoQt.h"

namespace kalp {

inline QTableWidgetItem* CeldaTabla(const std::string& texto, bool derecha) {
  auto* c = new QTableWidgetItem(aQt(texto));
  c->setTextAlignment(static_cast<int>((derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
  c->setToolTip(c->text());
  return c;
}

}  // namespace kalp
