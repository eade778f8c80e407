#pragma once
// The floor results viewer ("Resultados"): a floor picked in a copy of the results tree
// shown in a 3D panel of its own, with the floor's space scene nodes and their results
// gathered for an hour-by-hour display of the variable chosen on "Opciones". The floor's
// actor is the one the building view shows. Created on each use, shown modally.
#include <QDialog>
#include <vector>

#include <vtkSmartPointer.h>

class BCBvtkRenderWindow;
class GrupoRadio;
class ObjetoBase;
class QCheckBox;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class Resultados;
class Vedificio;
class vtkActor;
class vtkTextActor;
struct NodoVedificio;

class TforVentanaVideo : public QDialog {
 public:
  TforVentanaVideo(QWidget* propietario, Resultados* resultados, QTreeWidget* arbolResultados);
  ~TforVentanaVideo() override;

  // Picks the floor a node names: its actor into the panel in white, its spaces' scene
  // nodes and results into the two lists. A name that matches nothing changes nothing.
  void SeleccionaPlanta(QTreeWidgetItem* nodo);
  // Where the hour-by-hour display starts; it shows nothing yet.
  void Reproduce();
  void ArbolClick();

  // ---- Controls.
  QTreeWidget* Arbol;
  QToolButton *SpeedButton3, *SpeedButton4, *SpeedButton1, *SpeedButton2;
  QTabWidget* PageControl1;
  BCBvtkRenderWindow* Ventana;
  GrupoRadio* RG;
  QCheckBox* cbFotos;

  // ---- Fields.
  Resultados* resultados;
  std::vector<NodoVedificio*> nodosEspacios;
  std::vector<ObjetoBase*> resultadosEspacios;
  vtkSmartPointer<vtkTextActor> etiquetaHora;
  // The building searched and its scene; those of the run and of the building view
  // while null.
  ObjetoBase* edificio = nullptr;
  Vedificio* escena = nullptr;

 protected:
  void done(int resultado) override;

 private:
  Vedificio* dameEscena() const;
};
