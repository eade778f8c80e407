#pragma once
// The schedule tests' scratch installation, with the condition and description lists
// released between tests too.
#include <sstream>
#include <string>

#include "schedules/CondicionOperacion.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "EntornoHorarios.h"

class EntornoCondiciones : public EntornoHorarios {
 protected:
  void SetUp() override {
    liberaCondiciones();
    EntornoHorarios::SetUp();
  }
  void TearDown() override {
    liberaCondiciones();
    EntornoHorarios::TearDown();
  }
  static void liberaCondiciones() {
    for (unsigned char k : {0, 3}) bdCondicionOperacion::DameInstancia(k)->LiberaInstancia();
    bdDescripcionCondicion::LiberaInstancia();
  }

  static std::string escribe(CondicionOperacion& c, bool ponderacion = false) {
    std::ostringstream s;
    c.EscribeBDLLibreria(s, ponderacion);
    return s.str();
  }

  // A number as "%14.7g" writes it.
  static std::string n14(const std::string& numero) { return std::string(14 - numero.size(), ' ') + numero; }
};
