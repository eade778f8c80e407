#pragma once
// What the main program's logic asks of its window: the named toolbar buttons,
// separators, panels and trees, the caption and icons, the cursor, the blank MDI window,
// the information list and the end of the program. The desktop window implements it
// (app/ui); tests and the headless driver implement it without widgets.
#include <string>
#include <vector>

// What an open or save dialog shows: its title, the filter in its "text|pattern" pairs
// ("Ficheros Tarvo (*.cte)|*.CTE"), the initial folder, the proposed file name and the
// extension added to a name typed without one; and the dialog's object name ("cdAbrir"
// or "cdGuardar" when empty).
struct DialogoFichero {
  std::string titulo, filtro, directorio, nombre, extension, objeto;
};

class VentanaPrograma {
 public:
  virtual ~VentanaPrograma() = default;

  // Controls by their names ("btnCalcular", "btnSeparador2", "Panel1", "tvResultados").
  // A name the window does not have is ignored (false, "" or -1 when asked).
  virtual void PonVisible(const std::string& control, bool visible) = 0;
  virtual bool DameVisible(const std::string& control) const = 0;
  virtual void PonHabilitado(const std::string& control, bool habilitado) = 0;
  virtual bool DameHabilitado(const std::string& control) const = 0;
  // The pressed state of a toolbar button.
  virtual void PonPulsado(const std::string& boton, bool pulsado) = 0;
  virtual bool DamePulsado(const std::string& boton) const = 0;
  virtual void PonTituloBoton(const std::string& boton, const std::string& titulo) = 0;
  virtual std::string DameTituloBoton(const std::string& boton) const = 0;
  // Index into the toolbar's image list.
  virtual void PonImagenBoton(const std::string& boton, int indice) = 0;
  virtual int DameImagenBoton(const std::string& boton) const = 0;

  // The window's caption and the application's title.
  virtual void PonTitulo(const std::string& titulo) = 0;
  virtual std::string DameTitulo() const = 0;
  // Icons from a file (a missing file leaves no icon).
  virtual void PonIconoVentana(const std::string& ruta) = 0;
  virtual void PonIconoAplicacion(const std::string& ruta) = 0;

  // Hourglass while true.
  virtual void PonCursorEspera(bool espera) = 0;
  virtual void MuestraVentanaBlanca() = 0;
  // Empties a tree of the results panel ("tvResultadosTarvo").
  virtual void VaciaArbol(const std::string& arbol) = 0;
  // The results pane's tree (tvResultados) rebuilt from the results tree's data.
  virtual void RellenaArbolResultados() {}
  // Opens a file with the desktop's handler, maximised.
  virtual void AbreFichero(const std::string& ruta) = 0;
  // Opens a chapter of the user guide (the folder "ayuda/" of carpeta): the desktop's
  // browser, or without one the program's own guide window.
  virtual void AbreGuia(const std::string& carpeta, const std::string& capitulo) {
    AbreFichero(carpeta + "ayuda/" + capitulo);
  }
  // The read-only list window, modal: caption, heading and one line per entry.
  virtual void MuestraListaInformacion(const std::string& titulo, const std::string& cabecera,
                                       const std::vector<std::string>& lineas) = 0;
  // The open and save dialogs: the chosen file, or false when cancelled. A window nobody
  // can see (batch runs, no display) never asks: it cancels.
  virtual bool DialogoAbrir(const DialogoFichero& /*dialogo*/, std::string& /*fichero*/) { return false; }
  virtual bool DialogoGuardar(const DialogoFichero& /*dialogo*/, std::string& /*fichero*/) { return false; }
  // Whether a person can answer the dialogs: false in batch runs and without a display,
  // where a cancelled dialog is nobody's choice.
  virtual bool HayUsuario() const { return true; }
  // The preprocessor edition's options before its calculation ("Calcular calificacion
  // base", "Calcular calificacion modificada", "Informe PDF"): false when cancelled, as
  // a window nobody can see always does.
  virtual bool OpcionesPreprocesador(bool& /*base*/, bool& /*modificada*/, bool& /*pdf*/) { return false; }
  // The project description window, loaded from the building and shown (a new project).
  virtual void MuestraDescripcion() {}
  // The busy window of a project read ("Cargando ...") shown or freed.
  virtual void MuestraCargando(bool /*visible*/) {}
  // Lets the interface handle its pending events, so a busy window stays painted.
  virtual void ProcesaMensajes() {}
  // The program leaves: its other windows go before the project is cleared, so none is
  // brought forward (and refilled) over a project that is no longer there.
  virtual void CierraVentanas() {}
  // Asks the application to end once its message loop runs.
  virtual void Termina() = 0;
};
