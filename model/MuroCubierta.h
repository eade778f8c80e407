#pragma once
// A roof element: a plane piece of roof drawn point by point over a space (kind 8). Its
// plane, own polygon, origin, azimuth and tilt come from its points (MuroPlano.cpp); from
// then on it is placed, written and read like any wall with a polygon of its own. It adds
// its ROOF header, a reader of its own, the division into triangular roof elements
// (MuroCubiertaDivision.cpp), its pair of objects in the roof definition window and its
// project-database row.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "model/Muro.h"

class ObjetosCubierta;
class PanelCubiertas;

class MuroCubierta : public Muro {
 public:
  static constexpr int kTipo = 8;
  // The absorptance written with the exterior-wall form (a new exterior wall's); not a
  // property of the element.
  static float Absortividad() { return declaracionesbdl::InicialComo<float>("EXTERIOR-WALL", "ABSORPTANCE"); }

  explicit MuroCubierta(std::string nombre);
  ~MuroCubierta() override;

  // Gives the child factory the roof element's creator (done at start-up when the unit is
  // linked in).
  static void Registra();

  // Only "Ventanas": the names of the element's windows, appended.
  using Muro::DameLista;
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;

  void Muestra() override {}
  void LeeLibreria(LeerBDL&) override {}
  void LeeFicheroLibreria() override {}

  // ---- Description blocks.
  // EXTERIOR-WALL header and the fixed absorptance, then the wall body.
  void EscribeBDL(std::ostream& salida) override;
  // ROOF header, then the engine's wall body.
  void EscribeBDLCerramiento(std::ostream& salida) override;
  // EXTERIOR-WALL header, then the export's wall body.
  void EscribePD2(std::ostream& salida) override;
  // What the project file holds: ROOF header, then the wall body.
  void EscribeCabeceraCubierta(std::ostream& salida);
  // Location, origin, orientation, rectangle, polygon and construction, and the roof-pond,
  // cooling, radiator and list keys the wall body writes; marks the plane and the
  // orientation as computed.
  void LeeBDL(LeerBDL& lector) override;

  // Row of 'MuroCubierta'; the new row's id.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;

  // ---- The roof definition window.
  // Builds the element's pair of objects in the panel (which is only referred to).
  void CreaActor(PanelCubiertas* panel);
  // Takes the pair out of the panel's renderer and releases it; the element is left
  // with no objects and no panel.
  void BorraActor();
  // Takes the pair out of the roof window (keeping it), then out of the building scene.
  void Borra3D() override;
  ObjetosCubierta* DameObjetosVista() const { return objetosVista.get(); }

  // ---- Division into triangles.
  // The element keeps the first triangle of its outline; every further one becomes a new
  // roof element of the space, named after the space with "C", given the project's roof
  // construction and computed as a wall of its own. False, with nothing changed, when the
  // element has fewer than three points, no space, or an outline that cannot be cut.
  bool DivideEnTriangulos();
  // Releases the element's own plane polygon when nothing else in the building uses it.
  void BorraPoligono();

  // The roof element's own state word of its name: 0xff0000 once its block has been
  // read, written to its row. The wall base's, which DameColor answers, stays as it was.
  int colorNombre = estadovalor::kPorDefecto;
  PanelCubiertas* vistaCubiertas = nullptr;  // not owned
  std::unique_ptr<ObjetosCubierta> objetosVista;

 private:
  void CabeceraCubierta(std::ostream& salida) const;
  void CabeceraExterior(std::ostream& salida) const;
};
