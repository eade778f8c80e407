#pragma once
// The manager keeps its texts in Windows-1252, as its library files hold them; its widgets
// show and return them through these.
#include <QString>
#include <string>

#include "core/ObjetoBase.h"
#include "core/Texto1252.h"

namespace kalp {

inline QString aQt(const std::string& cp1252) { return QString::fromStdString(texto1252::aUtf8(cp1252)); }
inline std::string deQt(const QString& q) { return texto1252::desdeUtf8(q.toStdString()); }

// An element's property as it stands, or empty when there is no element.
inline std::string texto(ObjetoBase* o, const char* propiedad) {
  std::string v;
  if (o) o->DamePropiedad(propiedad, v);
  return v;
}

}  // namespace kalp
