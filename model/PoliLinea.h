#pragma once
// An auxiliary polyline of the 3D view: the points the user places, click by click, on a
// floor to divide a space in two. It refuses points on earlier ones, snaps the ends of its
// newest segment onto the floor's outline, an auxiliary line or another polyline, says
// when it is complete, and draws itself as a thin tube with a sphere at each end. Every
// polyline lives in the user polyline list (bdPoliLineas); the project does not keep them,
// but a polyline writes and reads its own AUX-LINE block.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "model/PanelVista3D.h"
#include "model/Punto3D.h"

class Espacio;

class PoliLinea : public Contenedor {
 public:
  static constexpr std::uint8_t kTipo = 37;
  // Point 0 and the 80 slots of puntos.
  static constexpr int kMaxPuntos = 81;

  explicit PoliLinea(std::string nombre);
  // Takes its actor out of the panel it was last drawn into.
  ~PoliLinea() override;

  // Registers the polyline's creator with the child factory (done at start-up).
  static void Registra();

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;  // "Nombre"
  void DamePropiedad(const std::string& propiedad, float& valor) override;        // "X0" ... "Z1"
  void PonPropiedad(const std::string& propiedad, float valor) override;          // "X0" ... "Z1"
  void PonPropiedad(const std::string& propiedad, int valor) override;            // "Tipo"

  // The AUX-LINE block: both ends and the owners; the points between are not written.
  void EscribeBDL(std::ostream& salida) override;
  // Both ends and the owners, the polyline closed; the point count stays.
  void LeeBDL(LeerBDL& lector) override;

  // ---- Drawing a dividing polyline.
  // Adds a click of the given snap kind (0 free, 1 on the current floor's outlines, 2 on
  // other geometry); true when the polyline is complete.
  bool AnadePunto(float x, float y, float z, int tipoPunto);
  // Snaps the ends of the newest segment; true when its end lies on a boundary.
  bool AjustaUltimoTramo();
  // The first segment near p in plan; a and b are its ends (given back even when none is).
  bool BuscaTramoCercano(const Punto3D& p, Punto3D& a, Punto3D& b) const;
  // The stored point within the selection radius of (x, y): the first, the last, then the
  // others in order; null when none.
  const Punto3D* BuscaVerticeCercano(float x, float y) const;
  // The first space of the floor, in its order, whose outline strictly holds the midpoint
  // of the first segment; null with fewer than two points or when none holds it.
  Espacio* BuscaEspacioContenedor(ObjetoBase* planta) const;

  // Point i: primerPunto for 0, slot i of puntos after.
  Punto3D DamePunto(int i) const;
  void PonPunto(int i, const Punto3D& p);
  // Points 0 to numeroPuntos - 1 in order.
  std::vector<Punto3D> DamePuntos() const;
  // Every point set at once (at most kMaxPuntos are kept); the last becomes ultimoPunto.
  void PonPuntos(const std::vector<Punto3D>& lista);

  // ---- 3D.
  void Dibuja(PanelVista3D* panel);
  // After the defaults changed: a drawn polyline rebuilt in place, nothing rendered.
  void Redibuja(PanelVista3D* panel);
  void Oculta(PanelVista3D* panel);
  void Muestra(PanelVista3D* panel);
  // Out of the panel of the last drawing, the actor released.
  void BorraActores();
  PanelVista3D::Color DameColor() const;

  // ---- Fields.
  Punto3D primerPunto;
  Punto3D ultimoPunto;
  std::array<Punto3D, kMaxPuntos> puntos{};  // slot 0 unused
  int numeroPuntos = 0;
  int tipoInicio = 0;
  int tipoFin = 0;
  std::string plantaPropietaria;
  std::string espacioPropietario;
  bool abierta = true;
  // Written as TYPE and set by "Tipo"; 1 draws the polyline red. The kind stays 37.
  std::int32_t tipoLinea = kTipo;
  PanelVista3D* ventana = nullptr;  // of the last drawing; not owned
  PanelVista3D::Actor actor = 0;

 private:
  // The steps of AjustaUltimoTramo, against the floor's outline and the lines and
  // polylines of this floor and the one below: the segment's start, then its end.
  struct Entorno;
  void AjustaInicioTramo(const Entorno& entorno);
  bool AjustaFinTramo(const Entorno& entorno);
  // The end (fin, as it was clicked) moved onto en.
  void PonFinAjustado(const Punto3D& fin, const Punto3D& en);
};

// The crossing of the infinite line through the polyline's newest segment with the line
// through a and b, in plan; false when they are parallel (slopes within 1e-6) or both
// upright. Nothing says it lies within either segment.
bool IntersecaRectas(const PoliLinea& linea, const Punto3D& a, const Punto3D& b, Punto3D& interseccion);
