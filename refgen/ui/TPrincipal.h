#pragma once
// The generator's progress window: runs the generation once, as soon as it has been
// painted (without a screen, at once), then closes.
#include <QWidget>

#include "refgen/GeneraReferencia.h"
#include "refgen/Progreso.h"

class ArranqueAlPintar;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace refgen {

class TPrincipal : public QWidget, public Progreso {
 public:
  explicit TPrincipal(QWidget* owner = nullptr);

  void PonArgumentos(const Argumentos& tokens) { tokens_ = tokens; }
  void FormShow();
  void Timer1Timer();
  void btnCancelarClick() {}

  bool GeneraReferencia(const Argumentos& tokens);
  bool CompruebaFicheros(const Directorios& directorios, const Argumentos& tokens, bool hayClima);
  static bool ExisteFichero(const std::string& nombre) { return refgen::ExisteFichero(nombre); }

  int DameCodigo() const { return codigo_; }

  void PonPosicion(int posicion) override;
  void ProcesaEventos() override;

  // The windowed run of the program's entry; returns the exit code.
  static int Ejecuta(int argc, char** argv, const Argumentos& tokens);

  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QProgressBar* pbBarra = nullptr;
  QPushButton* btnCancelar = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  Argumentos tokens_;
  ArranqueAlPintar* arranque_ = nullptr;
  int codigo_ = 0;
};

}  // namespace refgen
