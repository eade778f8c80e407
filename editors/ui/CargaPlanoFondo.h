#pragma once
// A background plan made from a chosen file in the plans library and shown on a 3D panel:
// a DXF drawing in the unit asked for, with the layers the user keeps, or a BMP picture
// at 32 pixels per metre. What the 3D view's plan loading runs once its file is chosen.
#include <functional>
#include <string>
#include <vector>

class BCBvtkRenderWindow;
class Plano;
class QWidget;

namespace planofondo {

struct Peticion {
  std::string fichero;
  bool dxf = false;
  float cota = 0;  // the elevation the plan is laid at
  BCBvtkRenderWindow* ventana = nullptr;
  QWidget* propietario = nullptr;
  // The unit form ("Unidad") for a drawing; without one TforVentanaUnidadesDXF runs.
  std::function<float()> pideUnidad;
  // The layers to show ("Capas"); without one TforVentanaCapas asks.
  std::function<void(std::vector<std::string>& capas)> eligeCapas;
};

// The new plan, or null (the library as it was, the reader's or loader's message shown).
Plano* Carga(const Peticion& peticion);

}  // namespace planofondo
