#pragma once
// A user shading obstacle: a plane rectangle standing in the site that shades the
// building and belongs to no space. Its four corners follow from an origin, a width, a
// height, a tilt and an azimuth, in the building's frame. The user shade list (bdSombras)
// owns every one; it writes itself as a BUILDING-SHADE block, and as a FIXED-SHADE block
// turned into the building's frame for the certification export.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "core/Contenedor.h"
#include "core/DeclaracionesBDL.h"

class Coordenadas;
class Error;

class Sombra : public Contenedor {
 public:
  static constexpr std::uint8_t kTipo = 7;

  explicit Sombra(std::string nombre);
  // Takes the obstacle out of the 3D scene.
  ~Sombra() override;

  static void Registra();

  using ObjetoBase::DameColor;
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;  // "colorX" only
  // "Nombre": refused, with a message, when another shade of either shade list has it or
  // it cannot stand between quotes.
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  // "X", "Y", "Z", "Inclinación", "Azimuth" as given; "Altura" and "Anchura" through the
  // limits 0.001 to 999999 (default 5), leaving the state words. Corners not recomputed.
  void PonPropiedad(const std::string& propiedad, float valor) override;

  // Fills the dialog and marks the obstacle in the 3D scene.
  void Muestra() override;
  // Reads the dialog back and recomputes the corners.
  void Actualiza() override;

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;  // BUILDING-SHADE
  void EscribePD2(std::ostream& salida) override;  // FIXED-SHADE
  void Borra3D() override;
  int DameIdentificador3D() override { return identificador3D; }

  // The four corners from the values, then the 3D scene (added the first time).
  void CalculaGeometria();
  // The plan editor's pick: the point sees the base side under a small angle and lies
  // within a metre of it, measured along the side.
  bool ContienePunto(float px, float py) const;
  // False, after the duplicate-name message, when a shade of either shade list bears the
  // name (both are written as BUILDING-SHADE objects); false too for a name that cannot
  // stand between quotes.
  bool NombreDisponible(const std::string& candidato);
  // True when a shade of either shade list other than 'salvo' bears the name.
  static bool NombreEnListas(const std::string& candidato, const ObjetoBase* salvo = nullptr);
  // A new child of a shade list whose name no shade of either list bears: the list's own
  // naming first, its default names (which count on) while the other list holds the name.
  static std::string CreaSinChoque(Contenedor& lista, const std::string& nombre, int tipoHijo, bool nombrePorDefecto);

  const Coordenadas& DameCoordenadas() const { return *coordenadas; }
  Coordenadas& DameCoordenadas() { return *coordenadas; }

  // ---- Fields.
  int colorNombre;
  // A new obstacle's values are the dictionary's; a block without a keyword leaves its value.
  float x = declaracionesbdl::InicialComo<float>("BUILDING-SHADE", "X"), y = declaracionesbdl::InicialComo<float>("BUILDING-SHADE", "Y"), z = declaracionesbdl::InicialComo<float>("BUILDING-SHADE", "Z");
  int colorX, colorY, colorZ;
  float altura = 0.0f;
  int colorAltura;
  float anchura = 0.0f;
  int colorAnchura;
  float inclinacion = declaracionesbdl::InicialComo<float>("BUILDING-SHADE", "TILT");
  int colorInclinacion;
  float azimuth = declaracionesbdl::InicialComo<float>("BUILDING-SHADE", "AZIMUTH");
  int colorAzimuth;
  std::string horarioTransmitancia = declaracionesbdl::InicialTexto("BUILDING-SHADE", "BULB-TRA");
  std::string horarioReflectancia = declaracionesbdl::InicialTexto("BUILDING-SHADE", "BULB-REF");
  float transmitancia = declaracionesbdl::InicialComo<float>("BUILDING-SHADE", "TRAN");
  int colorTransmitancia;
  float reflectancia = declaracionesbdl::InicialComo<float>("BUILDING-SHADE", "REFL");
  int colorReflectancia;
  bool primeraVez = true;  // not yet in the 3D scene
  std::unique_ptr<Coordenadas> coordenadas;
  Error* catalogo;  // not owned

 protected:
  // What follows the dialog's read-back.
  virtual void TrasActualiza() { CalculaGeometria(); }
  // The block's schedules and coefficients.
  void LeeHorarios(LeerBDL& lector);
  void EscribeHorarios(std::ostream& salida) const;
  // The rectangle's origin, size, tilt and azimuth.
  void LeeRectangulo(LeerBDL& lector);
  void EscribeRectangulo(std::ostream& salida) const;
};
