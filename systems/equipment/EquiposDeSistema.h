#pragma once
// What an equipment asks of a system that may name it: the names of the system's
// equipment and of its storage tank. The systems implement it; the equipment only
// finds it behind the objects of the systems catalogue.
#include <string>

class EquiposDeSistema {
 public:
  virtual ~EquiposDeSistema() = default;
  virtual int DameNumeroEquipos() = 0;
  virtual std::string DameEquipo(int indice) = 0;  // 0 <= indice < DameNumeroEquipos()
  virtual std::string DameAcumulador() = 0;        // empty when the system names none
};
