#pragma once
// The work plane of the 3D editor: a rectangle centred on the origin under the level the
// user works at, with the transmissivity and reflectivity of its surface, saved with the
// project in its WORK-SPACE block. One for the whole run (DameInstancia). Its values live
// here; the VTK pipelines belong to the 3D view, which hands them in (PonDibujo) with its
// panel (PonPanel) and is told by Actualiza whenever a value that it shows changes.
#include <iosfwd>
#include <string>

class BCBvtkRenderWindow;
class LeerBDL;

class EspacioTrabajo {
 public:
  // The plane as a 3D view draws it: the rectangle, the orientation arrow and its ring.
  class Dibujo {
   public:
    virtual ~Dibujo() = default;
    // Builds the three actors into the panel's renderer and renders.
    virtual void Crea(EspacioTrabajo& plano) = 0;
    // Everything again at the current level and the project's angle.
    virtual void Actualiza(EspacioTrabajo& plano) = 0;
    // The rectangle in the plane's colour, rendered.
    virtual void Colorea(EspacioTrabajo& plano) = 0;
    // The view's plan extent from the plane's size, with its axes rebuilt.
    virtual void AjustaExtension(EspacioTrabajo& plano) = 0;
  };

  EspacioTrabajo();

  static EspacioTrabajo& DameInstancia();

  float DameAnchura() const { return anchura; }
  float DameAltura() const { return altura; }
  float DameTransmitancia() const { return transmitancia; }
  float DameReflectancia() const { return reflectancia; }
  // Width and length: stored, and the plane redrawn, only when they change.
  void PonAnchura(float valor);
  void PonAltura(float valor);
  void PonTransmitancia(float valor) { transmitancia = valor; }
  void PonReflectancia(float valor) { reflectancia = valor; }
  // A colour value 0x00BBGGRR; stored, and a drawn plane recoloured.
  void PonColor(unsigned int color);
  // The colour value of a colour given as 0xRRGGBB (as a colour dialog gives it).
  static unsigned int ColorDesdeRGB(unsigned int rgb) {
    return ((rgb & 0xffu) << 16) | (rgb & 0xff00u) | ((rgb >> 16) & 0xffu);
  }
  unsigned int DameColor() const { return color; }

  // The panel the plane is drawn in, and the view's pipelines (neither owned). Without
  // both nothing is drawn.
  void PonPanel(BCBvtkRenderWindow* panel) { panel_ = panel; }
  BCBvtkRenderWindow* DamePanel() const { return panel_; }
  void PonDibujo(Dibujo* dibujo) { dibujo_ = dibujo; }
  Dibujo* DameDibujo() const { return dibujo_; }
  void Crea();
  void Actualiza();
  bool Dibujado() const { return dibujado_; }

  // The WORK-SPACE block ("Espacio de Trabajo"), numbers as "%14.7g".
  void Escribe(std::ostream& salida) const;
  // One WORK-SPACE block: WIDTH, HIGHT, Z, TRAN and REFL when present; the two names,
  // or "Diffuse" when absent. Then the plane is redrawn and the view's extent follows it.
  void Lee(LeerBDL& bloque);

  // Level of the plane when it does not follow the current floor; set directly.
  float Z = 0.0f;
  int estadoZ;
  std::string bulbTra = "Default.bulb";
  int estadoBulbTra = 0;
  std::string bulbRef = "Default.bulb";
  int estadoBulbRef = 0;
  int estadoAnchura = 0;
  int estadoAltura = 0;
  int estadoTransmitancia;
  int estadoReflectancia;
  // The turn about z the arrow carries now, in the unit of the project's "Ángulo".
  float anguloFlecha = 0.0f;

 private:
  float anchura = 60.0f;
  float altura = 60.0f;
  float transmitancia = 0.0f;
  float reflectancia = 0.7f;
  unsigned int color = 0x808000;
  BCBvtkRenderWindow* panel_ = nullptr;
  Dibujo* dibujo_ = nullptr;
  bool dibujado_ = false;
};
