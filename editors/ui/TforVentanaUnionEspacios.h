#pragma once
// "Unión de Espacios": the user picks two spaces in a tree of the building; the first is
// the base space, which stays, the second joins it and goes. Two spaces of one floor are
// joined geometrically when their outlines allow it; otherwise (or on another floor) the
// join is virtual: the walls between them go, neighbours face the base space, the base
// space takes the union's area and both volumes, and the joined space's walls and windows
// move into it. One window for the program's life, shown and hidden by the 3D view.
#include <QWidget>
#include <string>

class Espacio;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTreeWidget;

class TforVentanaUnionEspacios : public QWidget {
 public:
  explicit TforVentanaUnionEspacios(QWidget* padre = nullptr);
  ~TforVentanaUnionEspacios() override;

  // The program's window (made at start-up); null before it or in a run without one.
  static TforVentanaUnionEspacios* DameInstancia();

  void LlenaArbol();
  void tvGeometriaDblClick();
  void tvGeometriaChange();
  void btnAceptarClick();
  void btnCancelarClick();
  void Splitter1Moved();
  void FormShow();
  bool UneEnPlanta();
  void AcumulaUnion();
  void TrasladaElementos();

  QTreeWidget* tvGeometria;
  QSplitter* Splitter1;
  QWidget* Panel1;
  QLabel* Label2;
  QLineEdit* edtEBase;
  QLabel* Label1;
  QListWidget* Lista;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;
  QScrollArea* scrol;
  QLabel* foto;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  std::string base() const;
  std::string unido() const;
  Espacio* espacioBase = nullptr;  // not owned; set while accepting
};
