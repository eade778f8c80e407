#pragma once
// "Planos": the project's background plans with their file, visibility and elevation.
// Loads a new plan through the 3D view, hides or shows a plan, changes its elevation,
// starts its reference-point placement in the 3D view, and deletes it. Made once at
// start-up and shown without blocking.
#include <functional>
#include <string>

#include <QWidget>

class Plano;
class QPushButton;
class QTableWidget;
class bdPlanos;

class TforVentanaPlanos : public QWidget {
 public:
  explicit TforVentanaPlanos(QWidget* propietario = nullptr);
  ~TforVentanaPlanos() override;

  void FormShow();
  void gdPlanosClick(int columna, int fila);
  void btnCargarClick();
  void btnCalibrarClick();
  void btnEliminarClick();
  void btnAceptarClick();

  // The 3D view's side, installed by the program: its plan loading; the plan whose
  // reference points it is to take, with the status text to show; clearing its
  // plan-loaded flag when the reference plan goes. Without them the command says it is
  // not available.
  std::function<void()> cargaPlano;
  std::function<void(Plano* plano, const std::string& estado)> referenciaPlano;
  std::function<void()> quitaPlanoCargado;
  // The elevation form on the cell's value; without a hook TforVentanaCotaPlano runs.
  std::function<void(float* cota)> pideCota;

  bdPlanos* planos = nullptr;
  QTableWidget* gdPlanos;
  QPushButton* btnCargar;
  QPushButton* btnCalibrar;
  QPushButton* btnEliminar;
  QPushButton* btnAceptar;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  std::string Celda(int columna, int fila) const;
  void PonCelda(int columna, int fila, const std::string& texto);
  Plano* PlanoDeFila(int fila);
};

// The one plans list of the program; null before it is made.
extern TforVentanaPlanos* forVentanaPlanos;
