/*
 * Shows a fixed-size progress dialog and runs one calculation from inside its event loop. Ejecuta
 * passes the words in and shows the form, showEvent notifies arranque_, and the tick of Timer1
 * does the work on this same thread. The form hands itself to the calculation as its progress
 * receiver, and the exit code returns through app.exec().
 */
#include "engine/ui/TPrincipal.h"

#include <clocale>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include "engine/EjecutaCalculo.h"
#include "platform/ui/ArranqueAlPintar.h"

namespace motor {

TPrincipal::TPrincipal(EtapasCalculo& etapas, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), etapas_(etapas) {
  setWindowTitle(QString::fromUtf8("Calculando ..."));
  setFixedSize(498, 161);
  Panel1 = new QFrame(this);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  Panel1->setGeometry(16, 16, 465, 129);
  Label1 = new QLabel(Panel1);
  Label1->setGeometry(56, 32, 361, 20);
  pbBarra = new QProgressBar(Panel1);
  pbBarra->setGeometry(48, 64, 361, 25);
  pbBarra->setRange(0, 100);
  pbBarra->setValue(0);
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  arranque_ = new ArranqueAlPintar(*this, *Timer1);
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
}

void TPrincipal::PonArgumentos(const std::array<std::string, 6>& palabras) { palabras_ = palabras; }

void TPrincipal::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  FormShow();
}

void TPrincipal::FormShow() { arranque_->Muestra(); }

void TPrincipal::Timer1Timer() {
  // The timer repeats every second, so it stops before events are processed; otherwise a tick
  // delivered during the run could start a second calculation inside the first.
  Timer1->stop();
  QCoreApplication::processEvents();
  codigo_ = EjecutaCalculoProtegido(*this, palabras_, etapas_);
  close();
  QCoreApplication::exit(codigo_);
}

void TPrincipal::PonTexto(const std::string& texto) {
  texto_ = texto;
  Label1->setText(QString::fromStdString(texto));
}

void TPrincipal::PonPosicion(int posicion) {
  pbBarra->setValue(posicion);
  // The calculation occupies the GUI thread, so the bar repaints during the run because events are
  // pumped here.
  QCoreApplication::processEvents();
}

void TPrincipal::ProcesaEventos() { QCoreApplication::processEvents(); }

int TPrincipal::Ejecuta(int argc, char** argv, std::array<std::string, 6>& palabras, EtapasCalculo& etapas) {
  QApplication app(argc, argv);
  // Set after the QApplication, whose constructor can adopt the user's locale on Unix.
  std::setlocale(LC_NUMERIC, "C");  // files are read and written with a full stop
  // Closing the form must not end the loop by itself; exit() does that with the calculation's
  // code.
  app.setQuitOnLastWindowClosed(false);
  TPrincipal form(etapas);
  form.PonArgumentos(palabras);
  form.show();
  const int codigo = app.exec();
  palabras = form.palabras_;
  return codigo;
}

}  // namespace motor
