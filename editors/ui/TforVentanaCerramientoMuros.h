#pragma once
// One construction for several walls at once: the walls selected together in the project
// tree get the construction chosen here, each as its own dialog would give it. The list
// offers the closures that suit every one of them.
#include <string>
#include <vector>

#include "editors/ui/TforAsignaVarios.h"

class Muro;

class TforVentanaCerramientoMuros : public TforAsignaVarios {
 public:
  TforVentanaCerramientoMuros(const std::vector<Muro*>& muros, QWidget* propietario);

  // Shows the form modally over the owner's window, centred on the screen; the number of
  // walls it changed.
  static int Asigna(const std::vector<Muro*>& muros, QWidget* propietario);

  QLabel* lbCerramiento;
  QComboBox* cbCerramiento;
  QLabel* lbMuros;

 private:
  int Aplica(const std::string& elegida) override;

  std::vector<Muro*> muros_;
};
