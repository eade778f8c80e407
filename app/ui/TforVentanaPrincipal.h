#pragma once
// The main window: an MDI frame with one toolbar and a results panel, no menu bar.
// Its logic is ProgramaPrincipal; the window gives it the named controls.
#include <QMainWindow>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

#include "app/VentanaPrograma.h"
#include "results/VentanaResultados.h"

class ProgramaPrincipal;
class QAction;
class QFrame;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class TCargando;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TforOpcPreBrimsel;
class TforVentanaCoordenadasPuntos;
class TforVentanaDescripcion;
class TforGrafico;
class TforVentanaEspacio;
class TforVentanaUnionEspacios;
class TforVentanaFichero;
class TforVentanaOpciones;
class VistasPuentesPrograma;

class TforVentanaPrincipal : public QMainWindow, public VentanaPrograma {
 public:
  explicit TforVentanaPrincipal(QWidget* owner = nullptr);
  ~TforVentanaPrincipal() override;

  // The creation event: the edition's splash, then the start-up. False when the
  // program must end.
  bool FormCreate();
  ProgramaPrincipal& Programa() { return *programa_; }

  // Without a display the information list is written to standard error instead of
  // waiting in a modal window.
  void PonSinPantalla(bool sinPantalla) { sinPantalla_ = sinPantalla; }
  bool SinPantalla() const { return sinPantalla_; }
  bool TerminaPedido() const { return terminaPedido_; }

  QToolButton* Boton(const std::string& nombre) const;
  QMdiArea* AreaMdi() const { return mdi_; }
  // The results pane's trees and the popup menu of tvResultados.
  QTreeWidget* ArbolTvResultados() const;
  QTreeWidget* ArbolTvResultadosTarvo() const;
  QMenu* PopupResultados() const { return popupResultados_; }
  // The options window, made on its first show (null before).
  TforVentanaOpciones* forVentanaOpciones() const { return opciones_; }
  // Adapts the group items to the selected node of tvResultados (before the menu pops up).
  void popupResultadosPopup();
  // A popup item chosen, by its name.
  void ordenPopup(const std::string& nombre, const std::string& titulo);

  // ---- VentanaPrograma
  void PonVisible(const std::string& control, bool visible) override;
  bool DameVisible(const std::string& control) const override;
  void PonHabilitado(const std::string& control, bool habilitado) override;
  bool DameHabilitado(const std::string& control) const override;
  void PonPulsado(const std::string& boton, bool pulsado) override;
  bool DamePulsado(const std::string& boton) const override;
  void PonTituloBoton(const std::string& boton, const std::string& titulo) override;
  std::string DameTituloBoton(const std::string& boton) const override;
  void PonImagenBoton(const std::string& boton, int indice) override;
  int DameImagenBoton(const std::string& boton) const override;
  void PonTitulo(const std::string& titulo) override;
  std::string DameTitulo() const override;
  void PonIconoVentana(const std::string& ruta) override;
  void PonIconoAplicacion(const std::string& ruta) override;
  void PonCursorEspera(bool espera) override;
  void MuestraVentanaBlanca() override;
  void VaciaArbol(const std::string& arbol) override;
  void RellenaArbolResultados() override;
  void AbreFichero(const std::string& ruta) override;
  void AbreGuia(const std::string& carpeta, const std::string& capitulo) override;
  void MuestraListaInformacion(const std::string& titulo, const std::string& cabecera,
                               const std::vector<std::string>& lineas) override;
  void ProcesaMensajes() override;
  void CierraVentanas() override;
  void Termina() override;
  bool DialogoAbrir(const DialogoFichero& dialogo, std::string& fichero) override;
  bool DialogoGuardar(const DialogoFichero& dialogo, std::string& fichero) override;
  bool HayUsuario() const override { return !sinPantalla_; }
  void MuestraCargando(bool visible) override;
  void MuestraDescripcion() override;
  // The preprocessor's rating options, shown modally; false when cancelled or when
  // nobody can answer.
  bool OpcionesPreprocesador(bool& base, bool& modificada, bool& pdf) override;

  // The "Descripción" button: the description window loaded from the building and shown.
  void btnCompararClick();
  // The project description window of the run (created by FormCreate; null before).
  TforVentanaDescripcion* VentanaDescripcion() const { return forVentanaDescripcion_; }

  // A dialog filter of "text|pattern" pairs as Qt's filter lines, each pattern in both
  // letter cases ("Ficheros Tarvo (*.cte)|*.CTE" gives "Ficheros Tarvo (*.cte *.CTE)").
  static QStringList FiltroQt(const std::string& filtro);

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  struct Control {
    QAction* accion = nullptr;  // toolbar entries: visibility goes through the action
    QWidget* widget = nullptr;
    int imagen = -1;
  };
  void creaBarra();
  void creaPanel();
  void creaPopupResultados();
  void muestraOpciones();
  // The forms created once at start-up, after the catalogues they list are loaded.
  void creaFormularios();
  void pulsa(const std::string& boton, const std::string& orden);
  void muestraSplash();
  const Control* control(const std::string& nombre) const;
  bool dialogoFichero(const DialogoFichero& dialogo, bool guardar, std::string& fichero);

  std::map<std::string, Control> controles_;
  QToolBar* barra_ = nullptr;
  QMdiArea* mdi_ = nullptr;
  QMdiSubWindow* ventanaBlanca_ = nullptr;
  // The blank window as the results tree's floors and "Agrupaciones" show it.
  struct BlancaResultados : VentanaResultados {
    TforVentanaPrincipal* ventana = nullptr;
    void Mostrar() override { ventana->MuestraVentanaBlanca(); }
  } blancaResultados_;
  QMenu* pmnuInforme_ = nullptr;
  QMenu* popupResultados_ = nullptr;
  // The "Ventana" list, filled each time it is shown.
  QMenu* menuVentanas_ = nullptr;
  void muestraListaVentanas();
  TCargando* cargando_ = nullptr;
  TforVentanaOpciones* opciones_ = nullptr;
  QMdiSubWindow* ventanaOpciones_ = nullptr;
  std::unique_ptr<VistasPuentesPrograma> vistasPuentes_;
  TforVentanaDescripcion* forVentanaDescripcion_ = nullptr;
  QMdiSubWindow* subDescripcion_ = nullptr;
  TforOpcPreBrimsel* forOpcPreBrimsel_ = nullptr;
  TforVentanaCoordenadasPuntos* forVentanaCoordenadasPuntos_ = nullptr;
  TforVentanaEspacio* forVentanaEspacio_ = nullptr;
  TforVentanaUnionEspacios* forVentanaUnionEspacios_ = nullptr;
  TforVentanaFichero* forVentanaFichero_ = nullptr;
  TforGrafico* forGrafico_ = nullptr;
  std::unique_ptr<ProgramaPrincipal> programa_;
  bool cursorEspera_ = false;
  bool sinPantalla_ = false;
  bool terminaPedido_ = false;
  // Set once the user has chosen to leave: no window is refilled from the project then.
  bool cerrando_ = false;
};
