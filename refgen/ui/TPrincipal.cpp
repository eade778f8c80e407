/*
 * Runs the generation inside the window's own event loop. Showing the window arms arranque_, the
 * timer's timeout then calls GeneraReferencia on the interface thread, and the window serves as
 * its Progreso, handling pending events at each step so that the bar repaints. The resulting code
 * goes from codigo_ through the loop's exit to Ejecuta's return value.
 */
#include "refgen/ui/TPrincipal.h"

#include <clocale>
#include <cstdio>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/ui/ArranqueAlPintar.h"
#include "platform/ui/SumideroQMessageBox.h"

namespace refgen {
namespace {

// Message boxes of a windowed run also reach standard error, for whoever started it.
class SumideroConEco : public mensajes::Sumidero {
 public:
  // The echo goes first, so the text is already on standard error while the box waits for an
  // answer.
  mensajes::Respuesta muestra(const mensajes::Mensaje& m) override {
    std::fprintf(stderr, "[%s] %s\n", m.titulo.c_str(), m.texto.c_str());
    return caja_.muestra(m);
  }

 private:
  SumideroQMessageBox caja_;
};

}  // namespace

TPrincipal::TPrincipal(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("Principal");
  setWindowTitle(QString::fromUtf8("Calculando ..."));
  setFixedSize(486, 152);
  Panel1 = new QFrame(this);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  Panel1->setGeometry(8, 8, 470, 104);
  Label1 = new QLabel(QString::fromUtf8("Generando el edificio de referencia"), Panel1);
  Label1->setGeometry(56, 24, 361, 20);
  pbBarra = new QProgressBar(Panel1);
  pbBarra->setGeometry(48, 56, 377, 25);
  pbBarra->setRange(0, 100);
  pbBarra->setValue(0);
  btnCancelar = new QPushButton(QString::fromUtf8("Cancelar"), this);
  btnCancelar->setGeometry(205, 118, 75, 25);
  btnCancelar->setVisible(false);
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  // Takes both the window and the timer by reference, so Timer1 has to exist by now.
  arranque_ = new ArranqueAlPintar(*this, *Timer1);
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
}

void TPrincipal::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  FormShow();
}

void TPrincipal::FormShow() { arranque_->Muestra(); }

void TPrincipal::Timer1Timer() {
  // The timer repeats every second and the generation processes events, so a timer left running
  // could start a second generation inside the first.
  Timer1->stop();
  GeneraReferencia(tokens_);
  close();
  QCoreApplication::exit(codigo_);
}

bool TPrincipal::GeneraReferencia(const Argumentos& tokens) { return refgen::GeneraReferencia(tokens, this, codigo_); }

bool TPrincipal::CompruebaFicheros(const Directorios& directorios, const Argumentos& tokens, bool hayClima) {
  return refgen::CompruebaFicheros(directorios, tokens, hayClima);
}

void TPrincipal::PonPosicion(int posicion) {
  pbBarra->setValue(posicion);
  QCoreApplication::processEvents();
}

void TPrincipal::ProcesaEventos() { QCoreApplication::processEvents(); }

int TPrincipal::Ejecuta(int argc, char** argv, const Argumentos& tokens) {
  QApplication app(argc, argv);
  // Has to follow the QApplication constructor, which on Unix adopts the user's locale and would
  // undo the setting made in main.
  std::setlocale(LC_NUMERIC, "C");  // files are read and written with a full stop
  // Otherwise closing the window could end the loop with code 0 instead of codigo_.
  app.setQuitOnLastWindowClosed(false);
  // Without a real screen nobody can close a message box: messages then go to
  // standard error only.
  SumideroConEco sumidero;
  const QString plataforma = QGuiApplication::platformName();
  const bool sinPantalla = plataforma == "offscreen" || plataforma == "minimal";
  if (!sinPantalla) mensajes::instala(&sumidero);
  TPrincipal form;
  form.PonArgumentos(tokens);
  form.show();
  const int codigo = app.exec();
  // The sink is a local object, so it is uninstalled before it goes out of scope.
  mensajes::instala(nullptr);
  return codigo;
}

}  // namespace refgen
