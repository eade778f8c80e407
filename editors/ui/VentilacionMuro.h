#pragma once
// The airflow openings of a wall as both wall views keep them: ventilation elements of
// the program catalogue named after the wall ("_Rejilla", "_Grieta", "_Ventana",
// "_Puerta"), which the wall names in its list "Ventilacion". The views' GuardaVentilacion,
// CargaVentilacion and HabilitaVentilacion are these, on the groups their page holds.
#include <string>

class Muro;
class ObjetoBase;
class PaginaVentilacion;

namespace ventilacionmuro {

// One element per group marked "Existe", made or updated from the fields; the others
// removed; the wall's list set to the names kept, in the order grille, crack, window, door.
void Guarda(Muro& muro, PaginaVentilacion& pagina);
// Each group from the wall's element of its kind: "Existe" with its values and state
// colours, else "No existe" with the fields as they are.
void Carga(Muro& muro, PaginaVentilacion& pagina);
// The group's panel, labels, fields and unit labels enabled or not; any other key does
// nothing.
void Habilita(PaginaVentilacion& pagina, const std::string& clave, bool habilitado);

// The wall's element of a kind: the name in its list that carries the kind's suffix and
// is in the catalogue (so an element survives a renamed wall), else the wall's name and
// the suffix; null when neither is there.
ObjetoBase* ElementoDe(Muro& muro, const std::string& clave);

}  // namespace ventilacionmuro
