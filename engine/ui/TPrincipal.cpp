#include "engine/ui/TPrincipal.h"

#include <clocale>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include "engine/EjecutaCalculo.h"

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
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
}

void TPrincipal::PonArgumentos(const std::array<std::string, 6>& palabras) { palabras_ = palabras; }

void TPrincipal::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  FormShow();
}

// The run starts as soon as the window has been painted once; without a screen, where
// nobody sees it, at once. The timer's own interval is only a fallback for a window the
// desktop never paints (one shown on another workspace).
void TPrincipal::FormShow() {
  const QString plataforma = QGuiApplication::platformName();
  Timer1->start(plataforma == "offscreen" || plataforma == "minimal" ? 0 : Timer1->interval());
}

void TPrincipal::paintEvent(QPaintEvent* evento) {
  QWidget::paintEvent(evento);
  if (pintada_ || !Timer1->isActive()) return;
  pintada_ = true;
  Timer1->start(0);
}

void TPrincipal::Timer1Timer() {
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
  QCoreApplication::processEvents();
}

void TPrincipal::ProcesaEventos() { QCoreApplication::processEvents(); }

int TPrincipal::Ejecuta(int argc, char** argv, std::array<std::string, 6>& palabras, EtapasCalculo& etapas) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // files are read and written with a full stop
  app.setQuitOnLastWindowClosed(false);
  TPrincipal form(etapas);
  form.PonArgumentos(palabras);
  form.show();
  const int codigo = app.exec();
  palabras = form.palabras_;
  return codigo;
}

}  // namespace motor
