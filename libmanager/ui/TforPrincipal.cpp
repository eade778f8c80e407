#include "libmanager/ui/TforPrincipal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "libmanager/GestorBD.h"
#include "libmanager/ui/DialogoFichero.h"
#include "libmanager/ui/TforAcercade.h"
#include "platform/ui/Guia.h"
#include "libmanager/ui/TforGestorBD.h"
#include "libmanager/ui/VistaGestorBD.h"
#include "library/bdLibreria.h"
#include "platform/Mensajes.h"
#include "platform/ui/AplicacionEscritorio.h"

namespace kalp {

namespace {

QAction* item(QMenu* menu, const char* nombre, const QString& texto) {
  QAction* a = menu->addAction(texto);
  a->setObjectName(QString::fromLatin1(nombre));
  return a;
}

const QString kFiltroAbrir = QStringLiteral("Ficheros BDC (*.bdc *.BDC);;Ficheros XML (*.xml *.XML)");

// A line without its leading blanks and "$", and without the blanks around its "=".
std::string compacta(const std::string& linea) {
  std::string s;
  for (char c : linea)
    if (c != ' ' && c != '\t' && c != '\r') s += c;
  while (!s.empty() && s.front() == '$') s.erase(0, 1);
  return s;
}

}  // namespace

bool EsFicheroIntercambio(const std::string& ruta) {
  // The main program heads the library it hands over with its PROGRAM line and
  // "CAMBIO = NO", before the library itself; no library file carries a PROGRAM line,
  // and the manager never writes one.
  std::ifstream f(ruta, std::ios::binary);
  bool programa = false, cambio = false;
  std::string linea;
  for (int n = 0; n < 40 && std::getline(f, linea); ++n) {
    if (linea.find("Datos de Base de Datos") != std::string::npos || linea.find("\" = ") != std::string::npos) break;
    const std::string c = compacta(linea);
    if (c.rfind("PROGRAM=", 0) == 0) programa = true;
    else if (c == "CAMBIO=NO") cambio = programa;
  }
  return programa && cambio;
}

TforPrincipal::TforPrincipal(QWidget* padre)
    : QMainWindow(padre),
      directorios(Directorios::DameInstancia()),
      mensajes(::Error::DameInstancia()),
      log(FicheroLog::DameInstancia()) {
  setWindowTitle(QStringLiteral("Gesti\u00f3n de la Base de Datos"));
  area = new QMdiArea(this);
  area->setObjectName("areaMDI");
  setCentralWidget(area);

  QMenuBar* MainMenu1 = menuBar();
  A1 = MainMenu1->addMenu(QStringLiteral("Archivo"));
  A1->setObjectName("A1");
  mnuNuevo = item(A1, "mnuNuevo", QStringLiteral("Nuevo"));
  mnuAbrir = item(A1, "mnuAbrir", QStringLiteral("Abrir"));
  A1->addSeparator()->setObjectName("N3");
  mnuGuardar = item(A1, "mnuGuardar", QStringLiteral("Guardar"));
  mnuGuardarcomo = item(A1, "mnuGuardarcomo", QStringLiteral("Guardar como "));
  Exportar1 = A1->addMenu(QStringLiteral("Exportar"));
  Exportar1->setObjectName("Exportar1");
  mnuBrimsel = item(Exportar1, "mnuBrimsel", QStringLiteral("Brimsel"));
  mnuBrimsel->setVisible(false);
  mnuXML = item(Exportar1, "mnuXML", QStringLiteral("XML"));
  Exportar1->menuAction()->setVisible(false);
  A1->addSeparator()->setObjectName("N1");
  mnuSalir = item(A1, "mnuSalir", QStringLiteral("Salir"));
  Edicion1 = MainMenu1->addMenu(QStringLiteral("Edici\u00f3n"));
  Edicion1->setObjectName("Edicion1");
  item(Edicion1, "mnuCrear", QStringLiteral("Crear"));
  item(Edicion1, "mnuEliminar", QStringLiteral("Eliminar"));
  Edicion1->menuAction()->setVisible(false);
  Ventana1 = MainMenu1->addMenu(QStringLiteral("Ventana"));
  Ventana1->setObjectName("Ventana1");
  connect(item(Ventana1, "mnuCascada", QStringLiteral("Cascada")), &QAction::triggered, area,
          &QMdiArea::cascadeSubWindows);
  connect(item(Ventana1, "mnuMosaico", QStringLiteral("Mosaico")), &QAction::triggered, area,
          &QMdiArea::tileSubWindows);
  Ventana1->menuAction()->setVisible(false);
  Ayuda1 = MainMenu1->addMenu(QStringLiteral("Ayuda"));
  Ayuda1->setObjectName("Ayuda1");
  Guia1 = item(Ayuda1, "Guia1", QString::fromUtf8("Guía del usuario"));
  Guia1->setShortcut(QKeySequence::HelpContents);
  Acercade1 = item(Ayuda1, "Acercade1", QStringLiteral("Acerca de ..."));

  connect(mnuNuevo, &QAction::triggered, this, &TforPrincipal::mnuNuevoClick);
  connect(mnuAbrir, &QAction::triggered, this, &TforPrincipal::mnuAbrirClick);
  connect(mnuGuardar, &QAction::triggered, this, &TforPrincipal::mnuGuardarClick);
  connect(mnuGuardarcomo, &QAction::triggered, this, &TforPrincipal::mnuGuardarcomoClick);
  connect(mnuSalir, &QAction::triggered, this, &TforPrincipal::mnuSalirClick);
  connect(Guia1, &QAction::triggered, this, &TforPrincipal::Guia1Click);
  connect(Acercade1, &QAction::triggered, this, &TforPrincipal::Acercade1Click);
  connect(mnuXML, &QAction::triggered, this, &TforPrincipal::mnuXMLClick);

  mnuGuardar->setEnabled(false);
  mnuGuardarcomo->setEnabled(false);
}

TforPrincipal::~TforPrincipal() {
  // The controllers close their windows (without questions) before their databases go.
  vistas.clear();
  basesDatos.clear();
}

void TforPrincipal::CreaBaseDatos() {
  basesDatos.push_back(std::make_unique<GestorBD>("BaseDatos", bdLibreria::Programa));
  baseDatos = basesDatos.back().get();
  vistas.push_back(std::make_unique<VistaGestorBD>(baseDatos, area));
  vista = vistas.back().get();
  mnuGuardar->setEnabled(true);
  mnuGuardarcomo->setEnabled(true);
}

bool TforPrincipal::CierraVentanaAbierta() {
  if (!vista || !vista->DameVentana()) return true;
  QMdiSubWindow* sub = vista->DameSubventana();
  const bool hecho = sub ? sub->close() : vista->DameVentana()->close();
  if (!hecho) return false;
  // The next database starts on empty lists.
  if (baseDatos) baseDatos->VaciaCatalogos();
  return true;
}

bool TforPrincipal::AbreFicheroInicial(const std::string& lineaComandos) {
  if (lineaComandos.empty()) return true;
  // A name that finds no file is told, never shown as an empty library without a word.
  std::error_code ec;
  const bool existe = std::filesystem::is_regular_file(lineaComandos, ec);
  if (!existe)
    mensajes::muestra("No existe el fichero " + lineaComandos + ": la librería que se muestra está vacía.",
                      "Kalp", mensajes::Icono::Aviso);
  CreaBaseDatos();
  // A file the user opens (from the desktop, say) is a library like any other; only the
  // main program's exchange file ends with "Volver a ...".
  if (EsFicheroIntercambio(lineaComandos)) PreparaModoIntercambio();
  vista->CargaFichero(lineaComandos);
  ActualizaGuardar();
  return existe;
}

void TforPrincipal::PreparaModoIntercambio() {
  mnuNuevo->setEnabled(false);
  mnuAbrir->setEnabled(false);
  mnuGuardarcomo->setEnabled(false);
  mnuSalir->setText(QStringLiteral("Volver a ..."));
  if (vista) vista->PreparaModoIntercambio();
}

void TforPrincipal::ActualizaGuardar() {
  if (!vista) return;
  if (vista->EsEstandar()) {
    mnuGuardar->setEnabled(false);
    mnuGuardarcomo->setEnabled(false);
  }
  vista->Configura();
}

bool TforPrincipal::GuardaFichero(const std::string& ruta) { return vista && vista->GuardaFichero(ruta); }

void TforPrincipal::PonCursorEspera(bool espera) {
  if (espera) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

void TforPrincipal::mnuNuevoClick() {
  if (!CierraVentanaAbierta()) return;
  CreaBaseDatos();
  vista->Mostrar();
  log->Inicializa();
}

void TforPrincipal::mnuAbrirClick() {
  PeticionFichero p = PeticionAbrirLibreria();
  p.filtro = kFiltroAbrir;
  const QString elegido = PideFichero(this, p);
  if (elegido.isEmpty()) return;
  if (!CierraVentanaAbierta()) return;
  PonCursorEspera(true);
  CreaBaseDatos();
  vista->CargaFichero(elegido.toStdString());
  ActualizaGuardar();
  PonCursorEspera(false);
}

void TforPrincipal::mnuGuardarClick() {
  if (!vista || !vista->DameVentana() || !mnuGuardar->isEnabled()) return;
  if (!vista->VidriosCompletos()) {
    mensajes::muestra(MensajeVidriosIncompletos(), "");
    return;
  }
  std::string ruta;
  vista->DameDato("Fichero", ruta);
  // A new database, or a window opened on a file that is not a library (an XML file),
  // has no library file to write over: it is saved under a name the user gives.
  if (!vista->TieneFicheroLibreria()) {
    if (mnuGuardarcomo->isEnabled()) mnuGuardarcomoClick();
    else mensajes->Muestra(0, ruta);
    return;
  }
  GuardaFichero(ruta);
}

void TforPrincipal::mnuGuardarcomoClick() {
  if (!vista || !vista->DameVentana() || !mnuGuardarcomo->isEnabled()) return;
  if (!vista->VidriosCompletos()) {
    mensajes::muestra(MensajeVidriosIncompletos(), "");
    return;
  }
  // Saved under the new name, the window now belongs to that file.
  vista->GuardaComo();
}

void TforPrincipal::mnuXMLClick() {
  if (!vista || !vista->DameVentana()) return;
  PeticionFichero p;
  p.guardar = true;
  p.carpeta = QString::fromStdString(directorios->DameRutaDatos(""));
  p.filtro = QStringLiteral("Ficheros XML (*.xml *.XML)");
  p.extension = QStringLiteral("xml");
  const QString elegido = PideFichero(this, p);
  if (elegido.isEmpty()) return;
  vista->ExportaXML(elegido.toStdString());
}

void TforPrincipal::mnuSalirClick() { close(); }

void TforPrincipal::Guia1Click() { guia::Abre(directorios->DameDirectorioPrograma(), guia::kLibreria); }

void TforPrincipal::Acercade1Click() {
  TforAcercade caja(this);
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    caja.move(pantalla->geometry().center() - caja.rect().center());
  // Nobody could press OK without a display: the box is not waited for.
  if (HayPantalla()) caja.exec();
  else caja.show();
}

void TforPrincipal::closeEvent(QCloseEvent* evento) {
  if (cerrada) {
    evento->accept();
    return;
  }
  // From the last window to the first; one that stays keeps the program open.
  const QList<QMdiSubWindow*> hijas = area->subWindowList(QMdiArea::CreationOrder);
  for (int i = hijas.size() - 1; i >= 0; --i) {
    if (!hijas[i]->close()) {
      evento->ignore();
      return;
    }
  }
  cerrada = true;
  Idioma::Libera();
  Directorios::Libera();
  ::Error::Libera();
  FicheroLog::Libera();
  directorios = nullptr;
  mensajes = nullptr;
  log = nullptr;
  evento->accept();
}

}  // namespace kalp
