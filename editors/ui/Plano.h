#pragma once
// A background plan under the building in the 3D view: a BMP picture laid out as a
// textured rectangle, or a DXF drawing as its line work over a white rectangle. A child
// of the plans library (kind 32), written into the project as its PLANE block and read
// back from it. It owns its scene objects; the renderer is the 3D view's panel, and a
// plan without one keeps its values and builds its objects without showing them.
#include <array>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/Contenedor.h"

class BCBvtkRenderWindow;
class LeerBDL;
class vtkPolyData;
class vtkProp;
struct Punto3D;

class Plano : public Contenedor {
 public:
  static constexpr int kTipo = 32;
  // A new picture is laid out at 32 pixels per metre.
  static constexpr float kMetrosPorPixel = 0.03125f;

  explicit Plano(std::string nombre);
  ~Plano() override;

  // The factory's creator of kind 32, and the panel the project reader's plans are shown
  // on (the 3D view's; null shows nothing).
  static void Registra();
  static void PonVentanaEscena(BCBvtkRenderWindow* ventana);
  static BCBvtkRenderWindow* DameVentanaEscena();

  void EscribeBDL(std::ostream& salida) override;
  // The project reader's entry: Lee on the scene panel. A plan that cannot be loaded
  // leaves its library (the reader then destroys it).
  void LeeBDL(LeerBDL& bloque) override;
  bool Lee(LeerBDL& bloque, BCBvtkRenderWindow* ventana);
  // The project reader of the additional-capacities edition hides the plans it reads and
  // reads their "Z".
  void Borra3D() override { BorraActores(); }
  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, float& valor) override;

  bool CargaImagen(const std::string& ruta, BCBvtkRenderWindow* ventana, float cota);
  bool CreaActor(BCBvtkRenderWindow* ventana, float cota, vtkPolyData* lineas, float xMin, float xMax, float yMin,
                 float yMax, const std::vector<std::string>& capas);
  void AplicaTransformacion(float escala);
  void MarcaPunto1(const Punto3D& punto);
  void MarcaPunto2(const Punto3D& punto);
  void PonCota(float c);
  void MuestraActores();
  void BorraActores();
  // Moves the plan so that its first reference point lies at (x, y); false without it.
  bool Situa(float x, float y);
  // Scales and moves a picture so that its two reference points land on the reference
  // plan's; false (with a message when the points coincide) when it cannot.
  bool Calibra(Plano* referencia);

  // The centre of a reference marker (1 or 2); false when it does not exist.
  bool DameCentroMarca(int marca, double centro[3]) const;
  bool TieneActorLineas() const;
  // The position of the picture's (or background's) actor; false without one.
  bool DamePosicionActor(double posicion[3]) const;
  bool DamePosicionLineas(double posicion[3]) const;
  // The rectangle's four corners as the actor's data holds them (before its position).
  std::vector<std::array<double, 3>> DameEsquinas() const;
  // The picture's path in the plans directory from a stored reference; false when the
  // reference leaves that directory (absolute, a drive letter, "..").
  static bool RutaEnPlanos(const std::string& referencia, std::string& ruta);

  int tipoPlano = 0;
  std::string fichero;
  float unidad = 0;
  float posicionX = 0, posicionY = 0;
  float cota = 0;
  std::vector<std::string> capasAcad;
  bool primero = false;
  bool visible = false;
  BCBvtkRenderWindow* ventana = nullptr;

 private:
  struct Escena;
  void Refresca();
  void Anade(vtkProp* actor);
  void Quita(vtkProp* actor);
  void Marca(int marca, const Punto3D& punto);
  std::unique_ptr<Escena> escena_;
};
