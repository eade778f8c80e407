#pragma once
// The space group window: a name, the member spaces picked from a tree of the building's
// floors and spaces, and the method of the group's peak loads. Modal; it creates a group
// under the results tree's "Agrupaciones" node or refills the group it edits, computes
// its area and, for "Máximo de la suma", its peaks, and marks the project as changed.
#include <QDialog>
#include <vector>

class ArbolResultados;
class GrupoRadio;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class ResEspacio;
class Resultados;
class UnionResEspacio;
struct NodoResultados;

class TforVentanaUnionResEspacio : public QDialog {
 public:
  // The results of the run and the results tree the groups hang in.
  TforVentanaUnionResEspacio(QWidget* propietario, Resultados* resultados, ArbolResultados* arbol);

  // Edit mode on one group: its name, method and members into the window.
  void PonAgrupacion(UnionResEspacio* grupo, NodoResultados* nodo);

  void Button1Click();  // "Añadir"
  void ArbolDblClick();
  void Button2Click();  // "Eliminar"
  void ArbolChange();
  void Button3Click();  // "Aceptar"
  void Button4Click();  // "Cancelar"

  QTreeWidget* Arbol;
  QSplitter* Splitter1;
  QLabel *Label1, *Label2;
  QLineEdit* edtNombre;
  QListWidget* Lista;
  QPushButton *Button1, *Button2, *Button3, *Button4;
  GrupoRadio* rg;
  QScrollArea* scrol;
  QLabel* foto;

  Resultados* resultados;
  std::vector<ResEspacio*> resultadosMiembros;
  bool modoEdicion = false;
  // The group accepted last (created or edited), and its node.
  UnionResEspacio* agrupacion = nullptr;
  NodoResultados* nodoAgrupacion = nullptr;

 private:
  bool Anade(bool conMensajes);
  ArbolResultados* arbol_;
};

// Opens the window modally: create mode (grupo null) or edit mode on the group of a node.
// Returns the node of the group accepted, or null when the window was cancelled.
NodoResultados* AbreVentanaUnionResEspacio(QWidget* propietario, Resultados* resultados, ArbolResultados* arbol,
                                           UnionResEspacio* grupo = nullptr, NodoResultados* nodo = nullptr);
