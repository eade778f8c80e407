#pragma once
// What the options window asks of its neighbours: the 3D view (work plane, axes, scene
// redraws, camera) and the two views of the building's thermal-bridge set, which fill
// and read the window's bridge controls by their names. Each neighbour registers its
// object when it is built into the program; the window works without them.
#include <string>

class QComboBox;
class TforVentanaOpciones;

// The 3D view's work plane and scene.
class EscenaOpciones {
 public:
  virtual ~EscenaOpciones() = default;
  virtual float DameAnchoPlano() const = 0;
  virtual float DameLargoPlano() const = 0;
  virtual float DameTransmisividadPlano() const = 0;
  virtual float DameReflectividadPlano() const = 0;
  // The width and length setters refresh the plane only when the value changes.
  virtual void PonAnchoPlano(float ancho) = 0;
  virtual void PonLargoPlano(float largo) = 0;
  virtual void PonCotaPlano(float cota) = 0;
  virtual void PonTransmisividadPlano(float valor) = 0;
  virtual void PonReflectividadPlano(float valor) = 0;
  virtual void PonColorPlano(unsigned int rgb) = 0;
  virtual void ActualizaPlano() = 0;
  // Axis extents of plus and minus these half sizes, and the axis indicator rebuilt.
  virtual void PonEjes(float semiAncho, float semiLargo) = 0;
  // The whole scene cleared and redrawn, or the building drawn anew (a turned building).
  virtual void RedibujaEdificio() = 0;
  virtual void DibujaEdificio() = 0;
  // The attraction spheres resized, every auxiliary line redrawn and every auxiliary
  // polyline refreshed.
  virtual void ActualizaRadio(float radio) = 0;
  // Parallel projection, or a conical one with a view angle of 45 degrees; then rendered.
  virtual void PonProyeccionParalela(bool paralela) = 0;
};

// The thermal-bridge editor view over the building's set (the "Puentes térmicos" tab).
class VistaPuentesOpciones {
 public:
  virtual ~VistaPuentesOpciones() = default;
  // The form whose controls the view fills and reads.
  virtual void AsignaFormulario(TforVentanaOpciones* formulario) = 0;
  // Loads the set into the controls, then configures them (pictures).
  virtual void Muestra() = 0;
  // The controls stored back into the set.
  virtual bool Acepta() = 0;
  // The picture of the bridge chosen for the kind (0 to 8).
  virtual void MuestraImagen(int tipo) = 0;
  // The bridge defaults reloaded, each kind's psi and fRsi from its chosen bridge.
  virtual void Rellena() = 0;
  // The window opened anew: its first fill may say again that the building has no zone.
  virtual void AvisaDeNuevo() {}
};

// The thermal-bridge length calculator view (the "Calculador de puentes térmicos" tab).
class VistaCalculadorOpciones {
 public:
  virtual ~VistaCalculadorOpciones() = default;
  virtual void AsignaPadre(TforVentanaOpciones* padre) = 0;
  // Shows the calculator tab (filling the junction types) or hides it.
  virtual void ActualizaPestana() = 0;
  virtual void Muestra() = 0;
  // The grid headings and the chosen type's total length.
  virtual void PreparaRejilla() = 0;
  // The library bridges' names and pictures into a cell's drop-down.
  virtual void CargaImagenes(QComboBox* lista) = 0;
  virtual void MuestraImagen(const std::string& texto, int columna, int fila, int indice) = 0;
};

namespace vistasopciones {
// Not owned; null while the neighbour is not built in.
EscenaOpciones* DameEscena();
void PonEscena(EscenaOpciones* escena);
VistaPuentesOpciones* DameVistaPuentes();
void PonVistaPuentes(VistaPuentesOpciones* vista);
VistaCalculadorOpciones* DameVistaCalculador();
void PonVistaCalculador(VistaCalculadorOpciones* vista);
}  // namespace vistasopciones
