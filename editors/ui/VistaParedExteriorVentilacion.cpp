// The exterior wall's airflow openings: grille, crack, openable window and open door.
#include "editors/ui/PaginaVentilacion.h"
#include "editors/ui/TforVentanaParedExterior.h"
#include "editors/ui/VentilacionMuro.h"
#include "editors/ui/VistaParedExterior.h"
#include "model/ParedExterior.h"

void VistaParedExterior::GuardaVentilacion() { ventilacionmuro::Guarda(*pared, *formulario->tsVentilacion); }

void VistaParedExterior::CargaVentilacion() { ventilacionmuro::Carga(*pared, *formulario->tsVentilacion); }

void VistaParedExterior::HabilitaVentilacion(const std::string& clave, bool habilitado) {
  ventilacionmuro::Habilita(*formulario->tsVentilacion, clave, habilitado);
}
