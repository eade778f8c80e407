#pragma once
// "Gráfico": the hourly values of a whole year of an annual schedule as a 3D surface
// (days along x, hours along y, the value as height and colour), with its frame, the
// axis labels and the legend of the extreme colours.
#include <vector>

#include <QWidget>
#include <vtkSmartPointer.h>

class BCBvtkRenderWindow;
class QLabel;
class QLineEdit;
class vtkActor;
class vtkPolyData;
class vtkProp;

class TforVentanaGrafico3D : public QWidget {
  Q_OBJECT
 public:
  explicit TforVentanaGrafico3D(QWidget* propietario = nullptr);
  ~TforVentanaGrafico3D() override;

  // 365 x 24 values, day by day, hour 0 first. The previous plot is taken out first.
  void Dibuja(const std::vector<float>& valores);
  // A click on the plot: the plot takes the whole window, the legend and the picture go.
  void BCBClick();

  QWidget* Panel1 = nullptr;
  BCBvtkRenderWindow* BCB = nullptr;
  QWidget* Panel2 = nullptr;
  QLabel* Imagen = nullptr;
  QLabel* lbMax = nullptr;
  QLineEdit* edtMax = nullptr;
  QLabel* lbMinimo = nullptr;
  QLineEdit* edtMin = nullptr;

  // The drawn scene: the surface's input points with their scalars, and every prop the
  // last drawing added (surface, frame, four labels).
  vtkSmartPointer<vtkPolyData> datos;
  vtkSmartPointer<vtkActor> superficie;
  std::vector<vtkSmartPointer<vtkProp>> actores;
  float minimo = 0.0f, maximo = 0.0f, escala = 1.0f;

 protected:
  void showEvent(QShowEvent* e) override;
};
