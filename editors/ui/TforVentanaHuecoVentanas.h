#pragma once
// One opening type for several windows at once: the windows selected together in the
// project tree get the type chosen here from the project's list, as each window's own
// dialog would give it.
#include <string>
#include <vector>

#include "editors/ui/TforAsignaVarios.h"

class Ventana;

class TforVentanaHuecoVentanas : public TforAsignaVarios {
 public:
  TforVentanaHuecoVentanas(const std::vector<Ventana*>& ventanas, QWidget* propietario);

  // Shows the form modally over the owner's window, centred on the screen; the number of
  // windows it changed.
  static int Asigna(const std::vector<Ventana*>& ventanas, QWidget* propietario);

  QLabel* lbHueco;
  QComboBox* cbHueco;
  QLabel* lbVentanas;

 private:
  int Aplica(const std::string& elegido) override;

  std::vector<Ventana*> ventanas_;
};
