#pragma once
// The project tree window "Elementos del Edificio": the building model as a tree
// (floors, spaces, walls with their windows, remote obstacles), floating over the 3D
// view. Selecting nodes marks their elements in the 3D scene; the context menu offers
// the 3D view's element commands. The tree holds no model data: each node keeps its
// icon (its kind) and the model object it shows, and the whole tree is rebuilt from the
// model by RellenaArbol.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "view3d/ui/Vista3DArbol.h"

class ObjetoBase;
class QColor;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

class TforVentanaArbol : public QWidget, public VentanaArbol {
 public:
  // Makes the 3D view's tree window one of these.
  static void Registra();

  static constexpr int kRolIcono = Qt::UserRole + 1;
  static constexpr int kRolObjeto = VentanaArbol::kRolObjeto;

  explicit TforVentanaArbol(Vista3DArbol* vista3D, QWidget* owner = nullptr);
  ~TforVentanaArbol() override;

  QWidget* Ventana() override { return this; }
  void RellenaArbol() override;
  bool CompruebaMismoTipo();
  void tvGeometriaClick();
  void tvGeometriaMouseUp(Qt::MouseButton boton);
  // The context menu rebuilt for the selected node or nodes (PopupMenu2).
  void PopupMenu2Popup();

  static int Icono(QTreeWidgetItem* nodo);
  static ObjetoBase* Objeto(QTreeWidgetItem* nodo);
  bool Marcado(const std::string& nombre) const;
  // How a node of that text is drawn: blue and bold when its text is marked, black otherwise (also
  // when it is selected).
  void EstiloNodo(const QString& texto, QColor& color, bool& negrita) const;

  QTreeWidget* tvGeometria;
  QMenu* PopupMenu2;
  std::vector<std::string> marcados;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QTreeWidgetItem* nodoSeleccionado() const;
  // The owner's window active again, with the focus in the owner.
  void devuelveFoco();
  void menuVarios(int grupo);
  // The selected windows' opening type, from one form.
  void asignaHueco();
  void menuElemento(QTreeWidgetItem* nodo, int identificador);
  // "Asignar composición de cerramiento...": one construction for the selected walls.
  void asignaCerramiento();
  // The Delete key: the selected element goes as by its menu's "Eliminar".
  void eliminaSeleccionado();
  // An element the scene holds no picture of (its geometry could not be built) taken
  // out of the model with its windows; true when it went.
  bool eliminaDelModelo(QTreeWidgetItem* nodo);

  Vista3DArbol* vista3D_;
};
