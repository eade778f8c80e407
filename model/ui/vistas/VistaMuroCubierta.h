#pragma once
// The controller of the roof element dialog: the construction and the element's windows
// into the form, the window commands (added and changed windows stay provisional until
// acceptance, deletions are final at once), the preview of the roof and its windows and
// its camera.
#include <functional>
#include <memory>
#include <vector>

#include <vtkSmartPointer.h>

#include "core/Vista.h"

class BCBvtkRenderWindow;
class Idioma;
class MuroCubierta;
class ObjetoBase;
class QWidget;
class TforVentanaMuroCubierta;
class Ventana;
class vtkActor;

class VistaMuroCubierta : public Vista {
 public:
  static constexpr int kMaximoHuecos = 50;

  explicit VistaMuroCubierta(MuroCubierta* cubierta, QWidget* propietario = nullptr);
  ~VistaMuroCubierta() override;

  bool Aceptar() override;  // true when an input error was found
  void Configura() override;
  void Mostrar() override;
  void CargaDatos() override;

  // The grid's window commands; a row is 1 for the first window.
  void SeleccionaFila(int fila);
  void AnadeHueco();
  void CambiaHueco(int fila);
  void EliminaHueco(int fila);
  void MuestraProtecciones(int fila);
  void Cancela();

  // The preview.
  void MuestraCubiertaEnVista(BCBvtkRenderWindow* panel);
  void MuestraHuecosEnVista(BCBvtkRenderWindow* panel);
  void QuitaHuecosDeVista(BCBvtkRenderWindow* panel);
  void EncuadraCamara(BCBvtkRenderWindow* panel);
  void Zoom(BCBvtkRenderWindow* panel, double factor);

  // The window properties view ("Protecciones") is the main window's: it installs how a
  // window is opened in it. Until then the command does nothing.
  using EditorVentana = std::function<void(Ventana& ventana)>;
  static void PonEditorVentana(EditorVentana editor);

  int DameNumeroHuecos() const { return numeroHuecos_; }
  TforVentanaMuroCubierta* DameFormulario() const { return formulario_.get(); }
  const std::vector<vtkSmartPointer<vtkActor>>& DameActoresCubierta() const { return actoresCubierta_; }
  const std::vector<vtkSmartPointer<vtkActor>>& DameActoresHuecos() const { return actoresHuecos_; }

 private:
  Ventana* HuecoDeLista(int fila);
  // Rewrites a grid row from the opening-type selector and the five edits.
  void EscribeFila(int fila);
  void AlineaFila(int fila);
  void CentraCabecera();
  void PasaFilaAHueco(int fila, Ventana& hueco);
  void RefrescaHuecos();

  MuroCubierta* cubierta_;
  ObjetoBase* cerramientos_;
  Idioma* idioma_;
  int numeroHuecos_;
  std::unique_ptr<TforVentanaMuroCubierta> formulario_;
  std::vector<vtkSmartPointer<vtkActor>> actoresCubierta_;
  std::vector<vtkSmartPointer<vtkActor>> actoresHuecos_;
};
