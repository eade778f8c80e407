#pragma once
// A read-only grid cell of the manager: its text from the library's encoding, right- or
// left-aligned, and whole in its hint when the column elides it.
#include <QTableWidgetItem>
#include <string>

#include "core/ConfiguracionRegional.h"
#include "libmanager/ui/TextoQt.h"

namespace kalp {

inline QTableWidgetItem* CeldaTabla(const std::string& texto, bool derecha) {
  auto* c = new QTableWidgetItem(aQt(texto));
  c->setTextAlignment(static_cast<int>((derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
  c->setToolTip(c->text());
  return c;
}

// The "Res.Térmica" cell of a layer of properties: its thickness text over the
// material's conductivity, three decimals; empty when either is no number or not positive.
inline std::string ResistenciaCapa(std::string espesor, double conductividad) {
  double e = 0;
  ConfiguracionRegional::AjustaSeparadorDecimal(espesor);
  if (!(conductividad > 0) || !ConfiguracionRegional::TextoAReal(espesor, e) || !(e > 0)) return {};
  return ConfiguracionRegional::RealATextoFijo(e / conductividad, 3);
}

}  // namespace kalp
