#pragma once
// An auxiliary line of the editors: a segment between two 3D points that helps place
// vertices. Its ends snap onto other lines and record how they were placed; lines of
// the same type and floor split one another where they cross; the project keeps them as
// AUX-LINE blocks; the 3D views show them as thin tubes with small end spheres, and
// optionally with larger red end markers. Every line lives in the line list (bdLineas).
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/Contenedor.h"
#include "model/PanelVista3D.h"
#include "model/Punto3D.h"

class Linea : public Contenedor {
 public:
  static constexpr std::uint8_t kTipo = 30;
  // How an end was placed.
  enum Estado : std::int32_t { Libre = 0, EnPunto = 1, AjustadoALinea = 2, PuntoDeCorte = 3 };

  explicit Linea(std::string nombre);
  // Takes the line and its markers out of the panel it was last drawn into.
  ~Linea() override;

  // Registers the line's creator with the child factory (done at start-up).
  static void Registra();

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;  // "Nombre"
  void DamePropiedad(const std::string& propiedad, float& valor) override;        // "X0" ... "Z1"
  void PonPropiedad(const std::string& propiedad, float valor) override;          // "X0" ... "Z1"
  void PonPropiedad(const std::string& propiedad, int valor) override;            // "Tipo"

  void EscribeBDL(std::ostream& salida) override;
  // A line read from a file has both ends free.
  void LeeBDL(LeerBDL& lector) override;

  // Near in plan: within the selection radius of the segment, compared as a squared
  // distance, at most 10% of its length past either end and inside its widened box.
  bool EstaCerca(const Punto3D& p) const;
  // The end (start first) within the selection radius of (x, y) in plan; null when none.
  Punto3D* BuscaExtremoCercano(float px, float py);
  // Snaps the free ends lying within the marker radius of the segment AB onto it and
  // gives in punto (x, y) the plan crossing of the two lines; false when they are parallel.
  bool AjustaExtremosALinea(const Punto3D& a, const Punto3D& b, float punto[2]);
  // Cuts this line, and the pieces, where lines of the same type and floor cross it.
  void DivideEnIntersecciones();

  // ---- 3D.
  void Dibuja3D(PanelVista3D* panel);
  // After the defaults changed: the drawn line rebuilt in place, nothing rendered.
  void Redibuja(PanelVista3D* panel);
  // While an editor defines the line: a sphere at its start.
  void DibujaProvisional(PanelVista3D* panel);
  void QuitaProvisional(PanelVista3D* panel);
  void CreaMarcasExtremos(PanelVista3D* panel, float radio);
  void QuitaMarcasExtremos(PanelVista3D* panel);
  void OcultaEnEscena(PanelVista3D* panel);
  void MuestraEnEscena(PanelVista3D* panel);
  // Out of the panel of the last drawing, actor and markers released.
  void QuitaDeEscena();

  // ---- Fields.
  std::int32_t estado0 = Libre;
  std::int32_t estado1 = Libre;
  Punto3D p0;
  Punto3D p1;
  std::int32_t tipoLinea = 0;  // type 1 is drawn red
  PanelVista3D::Actor marca0 = 0;
  PanelVista3D::Actor marca1 = 0;
  bool marcasVisibles = false;
  PanelVista3D* panel = nullptr;  // of the last drawing; not owned
  std::string OWNERF;              // floor the line belongs to
  std::string OWNERS;              // space the line belongs to
  PanelVista3D::Actor actor = 0;
  bool enCreacion = true;

 private:
  // False when the whole split must stop.
  bool Divide();
  PanelVista3D::Color DameColor() const;
};
