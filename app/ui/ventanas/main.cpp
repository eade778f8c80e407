// VentanasProyecto: the desktop program's windows on one project, each timed. A tool of
// the repository (bench/ventanas-proyecto.sh runs it), not one of the suite's programs:
// it starts the main window as Brimsel_Qyt does, then presses the buttons a user
// presses, one step after another, and prints each step's CPU time, wall time and
// peak resident memory.
//
//   VentanasProyecto PROYECTO [--pasos apertura,3d,giro,arbol,planos,calcular,resultados,pdf]
//
// Needs a display (xvfb-run). The installation is found as the main program finds its
// own. Any message box or modal dialog a step raises is closed (a save dialog accepted)
// and named on standard error, so that no step waits for a user who is not there.
#include <chrono>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/ui/Editor3DQt.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "app/ui/TraduccionesQt.h"
#include "core/Directorios.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "platform/Procesos.h"
#include "platform/ui/AplicacionEscritorio.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

using Reloj = std::chrono::steady_clock;

double cpu(int quien) { return procesos::CpuSegundos(quien); }

// One timed step: CPU of this program and of the programs it ran, wall time, and the
// program's peak resident memory so far.
class Paso {
 public:
  explicit Paso(const char* nombre)
      : nombre_(nombre), propio_(cpu(RUSAGE_SELF)), hijos_(cpu(RUSAGE_CHILDREN)), reloj_(Reloj::now()) {}
  ~Paso() {
    const double pared = std::chrono::duration<double>(Reloj::now() - reloj_).count();
    std::printf("%-28s %9.3f %9.3f %9.3f %9.0f%s\n", nombre_, cpu(RUSAGE_SELF) - propio_,
                cpu(RUSAGE_CHILDREN) - hijos_, pared, procesos::PicoPropioKiB(false) / 1024.0, nota_.c_str());
    std::fflush(stdout);
  }
  void Nota(const std::string& n) { nota_ += "  " + n; }

 private:
  const char* nombre_;
  double propio_, hijos_;
  Reloj::time_point reloj_;
  std::string nota_;
};

// Every event the steps left, until the queue is empty.
void procesa() {
  for (int i = 0; i < 50; ++i) {
    QApplication::sendPostedEvents();
    if (!QApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents)) break;
  }
}

void pulsa(TforVentanaPrincipal& v, const char* boton) {
  if (QToolButton* b = v.Boton(boton); b && b->isEnabled()) b->click();
  else std::fprintf(stderr, "VentanasProyecto: %s no está disponible\n", boton);
  procesa();
}

TFormVisualizacion3D* forma3D() {
  auto* editor = dynamic_cast<Editor3DQt*>(subsistemas::DameEditor3D());
  return editor ? editor->Ventana() : nullptr;
}

// A modal window raised by a step is closed after naming it, a save dialog accepted with
// the name it proposes (or "informe.pdf" in its folder): the steps go on unattended.
void cierraModales() {
  auto* t = new QTimer(qApp);
  QObject::connect(t, &QTimer::timeout, [] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    const QByteArray titulo = w->windowTitle().toUtf8();
    if (auto* d = qobject_cast<QFileDialog*>(w); d && d->acceptMode() == QFileDialog::AcceptSave) {
      if (d->selectedFiles().value(0).isEmpty() || QFileInfo(d->selectedFiles().value(0)).isDir())
        d->selectFile(d->directory().filePath("informe.pdf"));
      std::fprintf(stderr, "VentanasProyecto: aceptada la ventana \"%s\" (%s)\n", titulo.constData(),
                   d->selectedFiles().value(0).toUtf8().constData());
      QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
      return;
    }
    std::fprintf(stderr, "VentanasProyecto: cerrada la ventana \"%s\"\n", titulo.constData());
    w->close();
  });
  t->start(200);
}

bool pide(const std::string& pasos, const char* paso) {
  return pasos.empty() || ("," + pasos + ",").find(std::string(",") + paso + ",") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  std::string proyecto, pasos;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--pasos" && i + 1 < argc) pasos = argv[++i];
    else if (proyecto.empty() && a.rfind("--", 0) != 0) proyecto = a;
    else {
      std::fprintf(stderr, "uso: VentanasProyecto PROYECTO [--pasos apertura,3d,giro,arbol,planos,calcular,resultados,pdf]\n");
      return 2;
    }
  }
  if (proyecto.empty()) {
    std::fprintf(stderr, "uso: VentanasProyecto PROYECTO [--pasos ...]\n");
    return 2;
  }
  AplicacionEscritorio aplicacion(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  if (!HayPantalla()) {
    std::fprintf(stderr, "VentanasProyecto: hace falta una pantalla (xvfb-run)\n");
    return 2;
  }
  QCoreApplication::setApplicationName("");
  Directorios::AplicaEdicionIdioma();
  InstalaTraduccionesQt(aplicacion);
  PreparaEscritorio("brimsel-qyt");
  cierraModales();
  std::printf("%-28s %9s %9s %9s %9s\n", "paso", "CPU s", "hijos s", "pared s", "pico MiB");
  ProgramaEscritorio programa(true);
  TforVentanaPrincipal& v = programa.Ventana();
  {
    Paso p("arranque");
    if (!v.FormCreate()) return 1;
    v.showMaximized();
    v.MuestraVentanaBlanca();
    procesa();
  }
  {
    Paso p("apertura");
    v.Programa().CargaProyecto(proyecto);
    procesa();
  }
  TFormVisualizacion3D* f = forma3D();
  vtkRenderWindow* ventana3D = f ? f->VentanaVisualizacion->GetRenderWindow() : nullptr;
  if (ventana3D && pide(pasos, "3d")) {
    Paso p("vista 3D");
    pulsa(v, "btn3D");
  }
  if (ventana3D && pide(pasos, "giro")) {
    constexpr int kGiros = 10;
    const double antes = cpu(RUSAGE_SELF);
    {
      Paso p("vista 3D: 10 giros");
      vtkCamera* camara = f->VentanaVisualizacion->GetRenderer()->GetActiveCamera();
      for (int i = 0; i < kGiros; ++i) {
        camara->Azimuth(5.0);
        ventana3D->Render();
      }
      char texto[64];
      std::snprintf(texto, sizeof texto, "%.3f s de CPU por giro", (cpu(RUSAGE_SELF) - antes) / kGiros);
      p.Nota(texto);
    }
  }
  if (f && pide(pasos, "arbol")) {
    Paso p("árbol de elementos");
    f->btnArbol->click();
    procesa();
  }
  if (pide(pasos, "planos")) {
    Paso p("editor de planos");
    pulsa(v, "btnGeometria");
  }
  if (pide(pasos, "calcular")) {
    Paso p("Calcular");
    pulsa(v, "btnCalcular");
  }
  if (pide(pasos, "resultados")) {
    Paso p("Resultados");
    pulsa(v, "btnResultados");
  }
  if (pide(pasos, "pdf")) {
    Paso p("PDF");
    v.Programa().btnPDFClick(true);
    procesa();
  }
  {
    Paso p("cierre");
    v.Programa().LimpiaModelo();
  }
  return 0;
}
