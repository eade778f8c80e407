/*
 * Adds to, searches and removes from lists of text lines. Posicion, built on Iguales, decides
 * which line a removal hits, so removals ignore letter case too.
 */
#include "libmanager/Util.h"

#include <QString>

namespace kalp {

bool Util::Iguales(const std::string& a, const std::string& b) {
  // Equal bytes settle the common case without converting to QString.
  if (a == b) return true;
  return QString::fromUtf8(a.data(), static_cast<int>(a.size()))
             .compare(QString::fromUtf8(b.data(), static_cast<int>(b.size())), Qt::CaseInsensitive) == 0;
}

int Util::Posicion(const ListaCadenas& lista, const std::string& texto) {
  for (size_t i = 0; i < lista.size(); ++i)
    if (Iguales(lista[i], texto)) return static_cast<int>(i);
  return -1;
}

void Util::AnadeALista(ListaCadenas& lista, const std::string& texto) { lista.push_back(texto); }

void Util::CopiaLista(const ListaCadenas& origen, ListaCadenas& destino) {
  // Inserting a list's own range into itself is not allowed, since growing it can invalidate the
  // iterators. The copy makes {a, b} become {a, b, a, b}.
  if (&origen == &destino) {
    const ListaCadenas copia = origen;
    destino.insert(destino.end(), copia.begin(), copia.end());
    return;
  }
  // Appends to the destination; what it already holds stays.
  destino.insert(destino.end(), origen.begin(), origen.end());
}

void Util::CopiaStrings(const ListaCadenas& origen, ListaCadenas& destino) { CopiaLista(origen, destino); }

void Util::QuitaDeLista(ListaCadenas& lista, const std::string& texto) {
  const int i = Posicion(lista, texto);
  if (i >= 0) lista.erase(lista.begin() + i);
}

// One origin line removes at most one line: origin {a} on list {A, a, b} leaves {a, b}.
void Util::QuitaStrings(const ListaCadenas& origen, ListaCadenas& lista) {
  const ListaCadenas lineas = origen;  // the origin may be the list itself
  for (const std::string& l : lineas) QuitaDeLista(lista, l);
}

void Util::VaciaLista(ListaCadenas& lista) { lista.clear(); }

}  // namespace kalp
