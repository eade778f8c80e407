#pragma once
// "Horarios": the editor of the project's annual schedules. The tree holds them in four
// fixed groups; for the schedule selected it shows its profiles (names and colours), the
// 24 values of the current profile in a grid and a chart, and a calendar of 53 weeks in
// which each day of the year is given a profile.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "schedules/ui/VistaHorario.h"

class QAction;
class QColorDialog;
class QMenu;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TforVentanaGrafico3D;
namespace QtCharts {
class QChartView;
class QValueAxis;
}  // namespace QtCharts

class TforVentanaHorarios : public QWidget {
 public:
  // The main window's tool buttons that stay disabled while the window is in use.
  static const std::array<const char*, 10>& BotonesPrincipales();

  explicit TforVentanaHorarios(QWidget* propietario = nullptr);
  // Empties and releases the project's annual and daily schedule lists.
  ~TforVentanaHorarios() override;

  // The tree refilled from the project's annual-schedule list.
  void RellenaArbol();

  // ---- Handlers.
  void ArbolChange(QTreeWidgetItem* nodo);
  // A label typed for a node; refused when any node of the tree has it already.
  void ArbolEdited(QTreeWidgetItem* nodo, const QString& etiqueta);
  void PopUpArbolPopup();
  void mnuNuevoHorarioClick();
  void mnuCargarHorarioClick();
  void mnuGuardarHorarioClick();
  void mnuEliminarHorarioClick();
  void btnAceptarClick();
  void FormActivate();
  void FormResize();
  void cuadriculaColorClick();
  void cuadriculaColorDblClick();
  void cuadriculaColorSetEditText(int fila, const QString& texto);
  void btnCargarPefilClick();
  void btnGuardarPerfilClick();
  // A keystroke in an hour cell (column 1-24): the cell's text as it stands.
  void cuadriculaSetEditText(int columna, const QString& texto);
  void CuadAnMouseDown();
  void CuadAnSelectCell();
  void CuadAnMouseUp();
  void CuadAnDblClick();
  void btnAsignarClick();
  void VisualizarClick();

  // The text of a cell of the hour grid as shown (also while it is being edited).
  QString TextoHora(int columna) const;

  QTreeWidget* Arbol = nullptr;
  QMenu* PopUpArbol = nullptr;
  QAction* mnuNuevoHorario = nullptr;
  QAction* mnuCargarHorario = nullptr;
  QAction* mnuGuardarHorario = nullptr;
  QAction* mnuEliminarHorario = nullptr;
  QTableWidget* cuadriculaColor = nullptr;
  QMenu* PopUpColores = nullptr;
  QAction* btnGuardarPerfil = nullptr;
  QAction* btnCargarPefil = nullptr;
  QtCharts::QChartView* grafico = nullptr;
  QtCharts::QValueAxis* ejeIzquierdo = nullptr;
  QTableWidget* cuadricula = nullptr;
  QTableWidget* CuadAn = nullptr;
  QPushButton* btnAsignar = nullptr;
  QPushButton* btnAceptar = nullptr;
  QPushButton* Visualizar = nullptr;
  QColorDialog* color = nullptr;

  // What the window asks of the program: a main-window tool button enabled or disabled,
  // the assign-properties window brought to the front, and the 3D plot window.
  std::function<void(const std::string& boton, bool habilitado)> ponBotonPrincipal;
  std::function<void()> muestraAsignacion;
  TforVentanaGrafico3D* grafico3D = nullptr;

  std::unique_ptr<VistaHorario> vista;

  // The editor of an hour cell open now, if any (its text is the cell's while typing).
  class QLineEdit* editorHora = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;

 private:
  // The steps of the constructor, in its order.
  void creaArbol();
  void creaListaPerfiles();
  void creaGrafico();
  void creaCuadriculaHoras();
  void creaCalendario();
  void creaBotones();
  void disponeControles();
  void conectaEventos();
  void ponBotones(bool habilitados);
  bool rellenando_ = false;
};
