// The page "Capacidad adicional" of the exterior-wall dialog: the wall's special element
// (solar wall, Trombe wall, ventilated facade, glazed gallery). The dialog calls these at
// its loading, its acceptance, its cancel and from the page's list and "Definir"; the
// page's own behaviour is not built yet, so until then they change nothing.
#include <QComboBox>

#include "editors/ui/TforVentanaParedExterior.h"
#include "editors/ui/VistaParedExterior.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "model/ParedExterior.h"
#include "model/ui/vistas/UtilVistas.h"

void VistaParedExterior::CargaMuroEspecial() {}

void VistaParedExterior::AceptaMuroEspecial() {}

void VistaParedExterior::BorraMurosEspecialesPrograma() {}

void VistaParedExterior::TipoElementoCambiado() {}

void VistaParedExterior::DefineMuroEspecial() {}

void VistaParedExterior::LlenaListaHoja(bool transparente, std::vector<std::string>& lista) {
  ObjetoBase* origen = transparente ? static_cast<ObjetoBase*>(bdHuecos::DameLista(3)) : cerramientos;
  for (const std::string& n : vistas::NombresDe(origen)) lista.push_back(n);
}

void VistaParedExterior::RellenaComboHuecos(QComboBox* cbTipoVidrio, bool transparente) {
  if (!cbTipoVidrio) return;
  std::vector<std::string> nombres;
  LlenaListaHoja(transparente, nombres);
  cbTipoVidrio->clear();
  for (const std::string& n : nombres) cbTipoVidrio->addItem(vistas::DeModelo(n));
}
