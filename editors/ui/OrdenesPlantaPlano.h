#pragma once
// The plan editor's commands that open the floor and general-data dialogs.
#include <string>

class Muro;
class QMenu;
class TforVentanaPoligono;

namespace ordenesplanta {

// "Datos generales": the dialog on the editor's general data; afterwards the current
// floor takes its spaces height, and the building its locality, name, orientation, day
// and month (each only where the text differs).
void MuestraDatosGenerales(TforVentanaPoligono& editor);
// "Editar  Alturas": the height dialog on the current floor (nothing without one).
void AlturaPlanta1Click(TforVentanaPoligono& editor);
// The new-floor dialog as the editor's "Crear Planta" opens it, on the new floor with the
// editor's floors and their tops.
void InstalaDialogoPlanta(TforVentanaPoligono& editor);
// "Crear Planta": the editor's command with that dialog. Returns the new floor's name.
std::string btnCrearPlantaClick(TforVentanaPoligono& editor);

// "Contorno" > "Exterior": the exterior wall's dialog on the side's wall, its geometry
// brought up to date first (what the editor opens unless a test puts its own).
void MuestraParedExterior(TforVentanaPoligono& editor, Muro* muro);

// The editor's "Crear Planta", "Datos generales" and "Editar  Alturas" open these dialogs,
// and the shade menu's "Editar" the shade form.
void InstalaOrdenesPlantaPlano(TforVentanaPoligono& editor);

}  // namespace ordenesplanta
