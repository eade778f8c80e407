#pragma once
// The modal form in which the user studies the sun on one window: the 3D view of the
// window with its protections, the stereographic chart of the sky seen from it and the
// chart of the glass's shaded fraction on 21 December, 21 September/March and 21 June.
// The buttons' enabled states are the playback's state: no locality (both off), ready
// ("Animación" on) and played ("Borrar Trayectorias" on).
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/VVentana.h"
#include "model/poligono.h"
#include "model/ui/vistas/DibujoVentanaVtk.h"

class BCBvtkRenderWindow;
class Coordenadas;
class QFrame;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QTabWidget;
namespace QtCharts {
class QChartView;
}

class TforDialogo : public QDialog {
 public:
  // A locality's real value by key ("Latitud", "Longitud", "LongitudRef"); -1000 when
  // there is none. By default the locality catalogue's selected locality.
  using LectorLocalidad = std::function<float(const std::string& clave)>;

  // The window editor's constructor: the window's name (the caption), the nodes of the
  // 3D building scene, the window's four corners, the vertices of its wall, the
  // building's locality and the window's 16 geometry values in metres (the overhang angle
  // in radians) followed by the building's orientation angle in radians. The 16 values
  // but the angle are scaled to centimetres in the caller's array.
  TforDialogo(QWidget* propietario, const std::string& nombre, const std::vector<const poligono*>& escena,
              const Coordenadas& ventana, const Coordenadas& muro, const std::string& localidad,
              std::array<float, 17>& valores, LectorLocalidad lector = {});
  ~TforDialogo() override;

  // The "no locality" names and values: empty, "Ninguno", "Ninguna" or a failed lookup.
  static bool SinLocalidad(const std::string& localidad, float latitud);

  void VisualizacindeVentana1Click();
  void IzquierdaClick();
  void DerechaClick();
  void Button1Click();
  void Button2Click();
  void AnimacionClick();
  void BorrarTrayectoriasClick();
  void ObtenerImagenClick();
  void ActualizarClick();
  void EstereograficaChange(int pagina);

  VVentana vista;
  int primeraVez = 1;
  static constexpr int kContextoAyuda = 11;

  QPushButton* Animacion = nullptr;
  QPushButton* BorrarTrayectorias = nullptr;
  QPushButton* ObtenerImagen = nullptr;
  QPushButton* Actualizar = nullptr;
  QFrame* Panel2 = nullptr;
  BCBvtkRenderWindow* Ventana3d = nullptr;
  QLabel* Label1 = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Izquierda = nullptr;
  QPushButton* Derecha = nullptr;
  QTabWidget* Estereografica = nullptr;
  QWidget* Estereo = nullptr;
  BCBvtkRenderWindow* VentanaStereo = nullptr;
  QWidget* Fraccion = nullptr;
  QtCharts::QChartView* Grafico = nullptr;
  // Attached to no control, as the form has it.
  QMenu* PopupMenu1 = nullptr;
  QAction* VisualizacindeVentana1 = nullptr;

  DibujoVentanaVtk& Dibujo() { return *dibujo_; }

 protected:
  // Closing by any road tears the drawing down.
  void done(int resultado) override;

 private:
  void creaControles();
  void repinta();
  void renderizaPaneles();

  std::unique_ptr<DibujoVentanaVtk> dibujo_;
  // The captured window, kept to capture it again on a refresh.
  poligono portador_;
  bool hayLocalidad_ = false;
};
