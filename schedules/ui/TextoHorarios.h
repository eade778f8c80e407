#pragma once
// Model texts (Windows-1252 bytes) to and from the widgets' texts.
#include <QString>
#include <string>

#include "core/Texto1252.h"

namespace textoui {

inline QString aQt(const std::string& modelo) { return QString::fromStdString(texto1252::aUtf8(modelo)); }
inline std::string aModelo(const QString& texto) { return texto1252::desdeUtf8(texto.toStdString()); }

}  // namespace textoui
