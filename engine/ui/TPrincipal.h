#pragma once
// The engine's progress window: runs the calculation once, as soon as it has been
// painted (without a screen, at once), then closes.
#include <array>
#include <string>

#include <QWidget>

#include "engine/Progreso.h"

class ArranqueAlPintar;
class QFrame;
class QLabel;
class QProgressBar;
class QTimer;

namespace motor {

class EtapasCalculo;

class TPrincipal : public QWidget, public Progreso {
 public:
  TPrincipal(EtapasCalculo& etapas, QWidget* owner = nullptr);

  void PonArgumentos(const std::array<std::string, 6>& palabras);
  void FormShow();
  void Timer1Timer();
  // The run's exit code once the calculation has run.
  int DameCodigo() const { return codigo_; }

  void PonTexto(const std::string& texto) override;
  const std::string& DameTexto() const override { return texto_; }
  void PonPosicion(int posicion) override;
  void ProcesaEventos() override;

  // The windowed run of the program's entry; returns the exit code.
  static int Ejecuta(int argc, char** argv, std::array<std::string, 6>& palabras, EtapasCalculo& etapas);

  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QProgressBar* pbBarra = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  EtapasCalculo& etapas_;
  std::array<std::string, 6> palabras_;
  std::string texto_;
  ArranqueAlPintar* arranque_ = nullptr;
  int codigo_ = 0;
};

}  // namespace motor
