#pragma once
// The library manager's utilities: the object model's text, number and path
// operations (inherited) and the string-list operations only this program uses.
// Lines are compared as the platform's string list compares them, without regard to
// letter case (accented letters included).
#include <string>

#include "core/ObjetoBase.h"
#include "core/Util.h"

namespace kalp {

class Util : public ::Util {
 public:
  static void AnadeALista(ListaCadenas& lista, const std::string& texto);
  static void CopiaLista(const ListaCadenas& origen, ListaCadenas& destino);
  static void CopiaStrings(const ListaCadenas& origen, ListaCadenas& destino);
  // Deletes the first equal line; nothing when there is none.
  static void QuitaDeLista(ListaCadenas& lista, const std::string& texto);
  // Each origin line, looked up afresh, deletes the first equal line of the list.
  static void QuitaStrings(const ListaCadenas& origen, ListaCadenas& lista);
  static void VaciaLista(ListaCadenas& lista);

  // Index of the first line equal to the text, -1 when there is none.
  static int Posicion(const ListaCadenas& lista, const std::string& texto);
  static bool Iguales(const std::string& a, const std::string& b);
};

}  // namespace kalp
