/*
 * Keeps a site obstacle in one of two forms, chosen by the state word colorX: a rectangle worked
 * out by the base class, or a polygon held vertex by vertex in coordenadas. The paths that change
 * a polygon fill coordenadas first and end in EscenaPoligono, which hands the outline to the 3D
 * scene. Reading and writing a description branch on the same test, so colorX has to be settled
 * before either form is handled.
 */
#include "model/BuildingShade.h"

#include <array>
#include <ostream>
#include <vector>

#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "model/Coordenadas.h"
#include "model/EscenaEdificio.h"
#include "platform/Mensajes.h"

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;

// The comma expression runs Registra while the program's statics are initialised; the value true
// only gives the constant something to hold.
const bool kRegistrado = (BuildingShade::Registra(), true);

}  // namespace

void BuildingShade::Registra() {
  FabricaHijos::registra(kTipoRemota, [](const std::string& n) { return std::make_unique<BuildingShade>(n); });
}

BuildingShade::BuildingShade(std::string n) : Sombra(std::move(n)) { tipo = kTipoRemota; }

bool BuildingShade::EsPorDefecto() const { return colorX == kPorDefecto; }

void BuildingShade::CalculaRectangulo() {
  if (!EsPorDefecto()) CalculaGeometria();
}

void BuildingShade::EscenaPoligono() {
  EscenaEdificio* escena = EscenaEdificio::DameInstancia();
  // The scene gets this object once; later calls update the element under the same
  // identificador3D, so primeraVez must stay false after the first.
  if (primeraVez) {
    escena->AnadeElemento(*coordenadas, identificador3D, tipo, "NULLL", nombre, nombre, "NULL", this);
    primeraVez = false;
  } else {
    escena->ActualizaElemento(*coordenadas, identificador3D, tipo, "NULL", nombre, nombre, "NULL");
  }
}

void BuildingShade::CalculaPoligono(const Punto3D* puntos, int n) {
  // Refused before coordenadas is touched, so the previous outline and its scene element survive.
  if (n < 3 || !puntos) {
    mensajes::muestra("No se puede crear un Elemento de Sombra con menos de 3 vértices", "Información",
                      mensajes::Icono::Informacion, mensajes::Botones::Ok);
    return;
  }
  coordenadas->DimensionaPuntos(n);
  for (int i = 0; i < n; ++i) coordenadas->AsignaPunto(i, puntos[i].x, puntos[i].y, puntos[i].z);
  EscenaPoligono();
}

void BuildingShade::ActualizaEscena(const Coordenadas& puntos) {
  const int n = puntos.DameNumeroPuntos();
  // Resizing clears the target before the copy, so puntos must be a different list from
  // coordenadas. Unlike CalculaPoligono, no minimum count is asked for.
  coordenadas->DimensionaPuntos(n);
  for (int i = 0; i < n; ++i) coordenadas->AsignaPunto(i, puntos.DameX(i), puntos.DameY(i), puntos.DameZ(i));
  EscenaPoligono();
}

void BuildingShade::LeeBDL(LeerBDL& l) {
  LeeHorarios(l);
  colorNombre = kLeido;
  LeeRectangulo(l);
  // Tested only after LeeRectangulo, since the origin's state tells the two forms apart.
  if (!EsPorDefecto()) {
    CalculaRectangulo();
    return;
  }
  // A polygon: as many vertex triples as the block holds (however few).
  const int n = l.CuentaVertices();
  std::vector<std::array<double, 3>> vertices;
  if (n > 0) l.LeeVertices3D(vertices, n);
  // Sized by the vertices obtained, not by n, so a short read leaves no trailing points at (0, 0,
  // 0). A block without vertices empties the outline.
  coordenadas->DimensionaPuntos(static_cast<int>(vertices.size()));
  for (size_t i = 0; i < vertices.size(); ++i)
    coordenadas->AsignaPunto(static_cast<int>(i), static_cast<float>(vertices[i][0]),
                             static_cast<float>(vertices[i][1]), static_cast<float>(vertices[i][2]));
  EscenaPoligono();
}

void BuildingShade::EscribeBDL(std::ostream& s) {
  // Both halves must hold: a polygon with zero height is still written if its outline has area.
  // With fewer than three points DameArea gives 0.
  if ((altura == 0.0f || anchura == 0.0f) && coordenadas->DameArea() == 0.0) return;
  s << '"' << nombre << "\" = BUILDING-SHADE\n";
  EscribeHorarios(s);
  if (!EsPorDefecto()) {
    EscribeRectangulo(s);
  } else {
    // Vertices are numbered from 1, so index 0 is written as V1; the two-character number field
    // keeps the equals signs aligned up to V99.
    for (int i = 0; i < coordenadas->DameNumeroPuntos(); ++i)
      s << numeroc::formato("      V%-2d      =( %.7g, %.7g, %.7g )", i + 1,
                            static_cast<double>(coordenadas->DameX(i)), static_cast<double>(coordenadas->DameY(i)),
                            static_cast<double>(coordenadas->DameZ(i)))
        << '\n';
  }
  s << "           ..\n";
}

void BuildingShade::EscribePD2(std::ostream& s) {
  if (!EsPorDefecto()) Sombra::EscribePD2(s);
}
