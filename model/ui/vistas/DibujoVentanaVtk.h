#pragma once
// What the window solar view draws: the 3D scene of the window in its wall with the
// protections' shadows and the orientation marker, the stereographic chart with its
// outlines, obstructions and sun marks (two VTK panels), and the chart of shaded
// fractions (Qt Charts). Every VTK object is held by a smart pointer, so a teardown or a
// rebuild releases exactly what was drawn.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <vtkSmartPointer.h>

#include "model/VVentana.h"

class BCBvtkRenderWindow;
class vtkActor;
class vtkAppendPolyData;
class vtkCamera;
class vtkClipPolyData;
class vtkLight;
class vtkPlane;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkRenderer;

namespace QtCharts {
class QChart;
class QLineSeries;
class QCategoryAxis;
}  // namespace QtCharts

// The fill and the black outline of one chart outline.
struct ActoresStereo {
  vtkSmartPointer<vtkActor> relleno;
  vtkSmartPointer<vtkActor> contorno;
};

class DibujoVentanaVtk : public DibujoVentana {
 public:
  // Draws for the model (the model is given this object as its drawing).
  explicit DibujoVentanaVtk(VVentana& modelo);
  ~DibujoVentanaVtk() override;
  DibujoVentanaVtk(const DibujoVentanaVtk&) = delete;
  DibujoVentanaVtk& operator=(const DibujoVentanaVtk&) = delete;

  void AsignaVentanas(BCBvtkRenderWindow* ventana3d, BCBvtkRenderWindow* ventanaEstereo);
  void PreparaGrafico(QtCharts::QChart* grafico);
  void BorraGrafico();

  // Refresh from the window as captured (never from a file): rebuilds the scene
  // objects, captures the carrier again and draws both panels.
  void Actualiza(const poligono& portador);
  // The playback; false (nothing drawn) when the sun positions cannot be read.
  bool Anima(std::string* error = nullptr);
  void Gira(int grados);
  void Zoom(float factor);
  // Saves nothing: the dialog's button for it is hidden.
  void GuardaImagen(const std::string&) {}
  // New scene objects, drawn outlines removed, the model back to no window.
  void Reinicia();
  // Everything drawn removed and released; the next drawing creates them anew.
  void BorraActores();

  // DibujoVentana
  void Escena3D(const VVentana& v) override;
  void Estereografica(const VVentana& v) override;
  void Obstaculos(const VVentana& v) override;
  void MarcaSol(const std::array<double, 3>& centro, double radio) override;
  void BorraMarcasSol(int numero) override;
  void QuitaSombras() override;
  void DibujaSombras(const std::array<std::array<Punto3D, 4>, 10>& cuadros) override;
  void AnadePuntoGrafico(int hora, float fraccion, int dia) override;
  void RenderizaEstereo() override;
  void Renderiza3D() override;

  // The scene objects, created with the view and again by Reinicia (null after
  // BorraActores until the next drawing).
  struct Objetos3D;
  const Objetos3D* Objetos() const { return objetos_.get(); }
  vtkActor* ActorProtecciones() const;
  vtkActor* ActorVidrio() const;
  vtkActor* ActorMuro() const;
  vtkActor* ActorSuelo() const;
  vtkActor* ActorSombra(int i) const;
  const std::array<vtkSmartPointer<vtkActor>, 3>& Marcador() const { return marcador_; }
  const std::array<ActoresStereo, 9>& Estereo() const { return estereo_; }
  const std::vector<vtkSmartPointer<vtkActor>>& ActoresObstaculo() const { return actoresObstaculo_; }
  const std::vector<vtkSmartPointer<vtkActor>>& MarcasSol() const { return marcasSol_; }
  std::array<QtCharts::QLineSeries*, 3> Series() const { return series_; }
  QtCharts::QCategoryAxis* EjeHoras() const { return ejeHoras_; }
  vtkCamera* Camara() const;
  vtkRenderer* Renderer3D() const;
  vtkRenderer* RendererEstereo() const;

  // The hour labels of the chart's horizontal axis, " 1 " ... " 9 ", "10" ... "24".
  static std::string EtiquetaHora(int h);

 private:
  void DibujaOrientacion(const VVentana& v);
  void ColocaCamara(vtkRenderer* r, const VVentana& v);
  void quitaEstereo();
  void quitaMarcador();

  VVentana& modelo_;
  BCBvtkRenderWindow* ventana3d_ = nullptr;
  BCBvtkRenderWindow* ventanaEstereo_ = nullptr;
  std::unique_ptr<Objetos3D> objetos_;
  vtkSmartPointer<vtkCamera> camaraInicial_;
  // One light at the camera, moved with every turn.
  vtkSmartPointer<vtkLight> luz_;
  std::array<vtkSmartPointer<vtkActor>, 3> marcador_;  // arrow, cross, letter
  std::array<ActoresStereo, 9> estereo_;
  std::vector<vtkSmartPointer<vtkActor>> actoresObstaculo_;
  std::vector<vtkSmartPointer<vtkActor>> marcasSol_;
  QtCharts::QChart* grafico_ = nullptr;
  std::array<QtCharts::QLineSeries*, 3> series_{};
  QtCharts::QCategoryAxis* ejeHoras_ = nullptr;
  bool sombrasDesplazadas_ = false;
};
