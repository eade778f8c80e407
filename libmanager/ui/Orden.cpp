/*
 * Compares texts through one shared Spanish collator that ignores letter case, for single pairs
 * and whole lists alike.
 */
#include "libmanager/ui/Orden.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "libmanager/ui/TextoQt.h"

namespace kalp {

namespace {

const QCollator& cotejo() {
  // Built once, on first use, since a sort calls VaAntes for each comparison.
  static const QCollator c = [] {
    QCollator r(QLocale(QLocale::Spanish, QLocale::Spain));
    r.setCaseSensitivity(Qt::CaseInsensitive);
    return r;
  }();
  return c;
}

}  // namespace

bool VaAntes(const QString& a, const QString& b) {
  const int c = cotejo().compare(a, b);
  // Texts the alphabet counts equal still keep one order.
  return c != 0 ? c < 0 : a < b;
}

void Ordena(ListaCadenas& lista) {
  std::sort(lista.begin(), lista.end(), [](const std::string& a, const std::string& b) { return VaAntes(aQt(a), aQt(b)); });
}

}  // namespace kalp
