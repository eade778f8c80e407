// The leaves the special-walls form offers (the page "Capacidad adicional" and the form
// itself are VistaMurosEspeciales's).
#include <QComboBox>

#include "editors/ui/TforVentanaParedExterior.h"
#include "editors/ui/VistaParedExterior.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "model/ParedExterior.h"
#include "model/ui/vistas/UtilVistas.h"

void VistaParedExterior::LlenaListaHoja(bool transparente, std::vector<std::string>& lista) {
  ObjetoBase* origen = transparente ? static_cast<ObjetoBase*>(bdHuecos::DameLista(3)) : cerramientos;
  for (const std::string& n : vistas::NombresDe(origen)) lista.push_back(n);
}
