#pragma once
// The order of the manager's lists and tree: the user's language's alphabet, letter case
// and accents aside ("Ábaco" beside "abaco", "ñ" after "n"), not the characters' codes.
#include <QString>

#include "core/ObjetoBase.h"

namespace kalp {

bool VaAntes(const QString& a, const QString& b);
// A list of Windows-1252 texts in that order.
void Ordena(ListaCadenas& lista);

}  // namespace kalp
