#pragma once
// The controller of an exterior wall's dialog: the wall's construction and openings into
// the form and back, the openings edited at once in the model (additions and changes
// undone by Cancel, deletions final), the 3D preview of the wall with its openings and
// the walls and roofs around it, and in the additional-capacities edition the special
// element (its page and the special-walls dialog, from VistaMurosEspeciales) and the
// airflow openings. Sources: VistaParedExterior.cpp (load, accept, edition),
// ...Huecos.cpp (openings), ...VistaPrevia.cpp (preview), ...Ventilacion.cpp.
#include <memory>
#include <string>
#include <vector>

#include <vtkSmartPointer.h>

#include "core/Vista.h"
#include "editors/ui/VistaMurosEspeciales.h"

class BCBvtkRenderWindow;
class Error;
class Idioma;
class ObjetoBase;
class ParedExterior;
class QWidget;
class TforVentanaParedExterior;
class Ventana;
class vtkActor;
class vtkProp3D;
class vtkRenderer;

class VistaParedExterior : public Vista, public VistaMurosEspeciales {
 public:
  static constexpr int kMaximoHuecos = 50;

  explicit VistaParedExterior(ParedExterior* pared, QWidget* propietario = nullptr);
  ~VistaParedExterior() override;
  VistaParedExterior(const VistaParedExterior&) = delete;
  VistaParedExterior& operator=(const VistaParedExterior&) = delete;

  // True when the wall rejected a value: the dialog then stays open.
  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;
  void CargaDatos() override;

  // ---- Openings (the grid's rows count from 1).
  void AnadeHueco(BCBvtkRenderWindow* panel);
  void CambiaHueco(int fila, BCBvtkRenderWindow* panel);
  void EliminaHueco(int fila, BCBvtkRenderWindow* panel);
  void AbreProteccionesHueco(int fila);
  void SeleccionaFila(int fila);
  // Removes what this dialog added and restores what it changed.
  void DeshaceHuecos();

  // ---- Preview.
  void PreparaVistaPrevia(BCBvtkRenderWindow* panel);
  void ColocaCamara(BCBvtkRenderWindow* panel);
  void MuestraHuecos(BCBvtkRenderWindow* panel);
  void QuitaHuecos(BCBvtkRenderWindow* panel);
  void Zoom(BCBvtkRenderWindow* panel, double factor);

  // ---- Airflow openings (additional-capacities edition).
  void GuardaVentilacion();
  void CargaVentilacion();
  void HabilitaVentilacion(const std::string& clave, bool habilitado);

  ParedExterior* DamePared() const { return pared; }
  int DameNumeroHuecos() const override { return numeroHuecos; }
  TforVentanaParedExterior* DameFormulario() const { return formulario.get(); }
  // What the preview holds: the surroundings (contours and axes), the wall, the openings.
  const std::vector<vtkSmartPointer<vtkProp3D>>& DameActoresEntorno() const { return actoresEntorno_; }
  const std::vector<vtkSmartPointer<vtkActor>>& DameActoresHuecos() const { return actoresHuecos_; }

 private:
  Ventana* HuecoDeFila(int fila);
  void EscribeFila(int fila);
  void AlineaFila(int fila);
  void CentraCabecera();
  void PasaFilaAHueco(int fila, Ventana& hueco);
  void CargaHuecos();

  ParedExterior* pared;
  std::unique_ptr<TforVentanaParedExterior> formulario;
  Error* error;
  ObjetoBase* cerramientos;
  ObjetoBase* capacidades;
  Idioma* idioma;
  int numeroHuecos;

  bool vistaPrevia_ = false;  // the preview has been prepared
  std::vector<vtkSmartPointer<vtkProp3D>> actoresEntorno_;
  std::vector<vtkSmartPointer<vtkActor>> actoresHuecos_;
};
