#pragma once
// The library manager's main window: the multiple-document parent with the menu bar,
// one database window per open file. Normal mode starts empty or on the library named on
// the command line; exchange mode edits the main program's exchange file and ends with
// "Volver a ...".
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>

class Directorios;
class Error;
class FicheroLog;
class QAction;
class QMdiArea;
class QMenu;

namespace kalp {

class GestorBD;
class VistaGestorBD;

// Whether the file is a library the main program handed over: its heading, before the
// library, holds the main program's PROGRAM line and "CAMBIO = NO".
bool EsFicheroIntercambio(const std::string& ruta);

class TforPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  explicit TforPrincipal(QWidget* padre = nullptr);
  ~TforPrincipal() override;

  void CreaBaseDatos();
  // The command line's text, unchanged, as one file name; empty: normal mode. Exchange
  // mode only for the main program's exchange file (EsFicheroIntercambio).
  // False when the named file does not exist (said in a message).
  bool AbreFicheroInicial(const std::string& lineaComandos);
  void PreparaModoIntercambio();
  void ActualizaGuardar();
  bool GuardaFichero(const std::string& ruta);
  void PonCursorEspera(bool espera);

  void mnuNuevoClick();
  void mnuAbrirClick();
  void mnuGuardarClick();
  void mnuGuardarcomoClick();
  void mnuSalirClick();
  // The guide's chapter on the library manager.
  void Guia1Click();
  void Acercade1Click();
  void mnuXMLClick();

  GestorBD* DameBaseDatos() const { return baseDatos; }
  VistaGestorBD* DameVista() const { return vista; }
  const std::vector<std::unique_ptr<VistaGestorBD>>& DameVistas() const { return vistas; }
  QMdiArea* DameArea() const { return area; }

  QMenu* A1;
  QAction* mnuNuevo;
  QAction* mnuAbrir;
  QAction* mnuGuardar;
  QAction* mnuGuardarcomo;
  QAction* mnuSalir;
  QMenu* Ayuda1;
  QAction* Guia1;
  QAction* Acercade1;
  // Kept hidden: nothing shows them.
  QMenu* Exportar1;
  QAction* mnuBrimsel;
  QAction* mnuXML;
  QMenu* Edicion1;
  QMenu* Ventana1;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  // The database lists of one mode are the process's: one window at a time, so a file
  // opened later never merges into the one before. False when that window stays.
  bool CierraVentanaAbierta();

  QMdiArea* area;
  GestorBD* baseDatos = nullptr;
  Directorios* directorios;
  Error* mensajes;
  FicheroLog* log;
  VistaGestorBD* vista = nullptr;
  std::vector<std::unique_ptr<VistaGestorBD>> vistas;
  std::vector<std::unique_ptr<GestorBD>> basesDatos;
  bool cerrada = false;
};

}  // namespace kalp
