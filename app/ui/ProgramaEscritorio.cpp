#include "app/ui/ProgramaEscritorio.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QTreeWidget>

#include "app/VistaRequerimientos.h"
#include "app/proveedores/ProveedoresPrograma.h"
#include "app/ui/Editor3DQt.h"
#include "app/ui/EditoresVista3D.h"
#include "app/ui/EditorPlanosQt.h"
#include "app/ui/EntornoInformesDemanda.h"
#include "app/ui/PlanosQt.h"
#include "app/ui/FabricaResultadosQt.h"
#include "app/ui/TforRequerimientos.h"
#include "app/ui/TforVentanaCoordenadasPuntos.h"
#include "app/ui/TforVentanaArbol.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "app/ui/VentanaCondicionesQt.h"
#include "app/ui/VentanaSistemasQt.h"
#include "app/ui/VistaComparacion.h"
#include "results/ui/TforResEdificio.h"
#include "results/ui/TforResEspacio.h"
#include "results/ui/TforResEspacioTarvo.h"
#include "results/ui/TforResVentana.h"
#include "results/ui/TforResVentanaTarvo.h"
#include "results/ui/TforResultadosTB.h"
#include "editors/ui/TforVentanaAsignarPropiedades.h"
#include "editors/ui/TforVentanaSombra.h"
#include "schedules/ui/TforVentanaHorarios.h"
#include "systems/ui/TFormPrueba.h"
#include "view3d/ui/TFormVisualizacion3D.h"

struct ProgramaEscritorio::Propios {
  Propios(TforVentanaPrincipal& ventana, TforVentanaHorarios& horarios)
      : comparacion(ventana, ventana.AreaMdi()), informes(ventana), condiciones(&ventana, &horarios), planos(ventana.AreaMdi()),
        vista3D(ventana.AreaMdi()) {}
  FabricaResultadosQt fabrica;
  VistaComparacion comparacion;
  EntornoInformesDemanda informes;
  VentanaCondicionesQt condiciones;
  EditorPlanosQt planos;
  Editor3DQt vista3D;
};

ProgramaEscritorio::ProgramaEscritorio(bool pantalla) {
  TforResultadosTB::Registra(pantalla);
  TforVentanaArbol::Registra();
  ventana_ = std::make_unique<TforVentanaPrincipal>();
  // The result windows, one each for the whole run: the demand edition's building,
  // space and window results, and the demand-limitation space and window forms.
  forResEdificio();
  forResEspacio();
  forResVentana();
  forResEspacioTarvo();
  forResVentanaTarvo();
  if (pantalla) TforRequerimientos::Instala();
  // The schedules window: an MDI child for the whole run, hidden until the
  // condition-assignment window's "..." buttons bring it forward; its "Aceptar" brings
  // that window back, and it disables the project commands while it is in use.
  horarios_ = std::make_unique<TforVentanaHorarios>();
  QMdiSubWindow* marco = ventana_->AreaMdi()->addSubWindow(horarios_.get());
  marco->setObjectName("forVentanaHorarios_marco");
  marco->hide();
  propios_ = std::make_unique<Propios>(*ventana_, *horarios_);
  if (TFormVisualizacion3D* v = propios_->vista3D.Ventana()) {
    EditorPlanosQt* planos = &propios_->planos;
    v->EditorPlano = [planos] { return planos->Ventana(); };
    TforVentanaPrincipal* principal = ventana_.get();
    v->HabilitaBotonPrincipal = [principal](const std::string& boton, bool habilitado) {
      principal->PonHabilitado(boton, habilitado);
    };
    // The point entry (made with the main window's forms): the view's "Definir vértices"
    // shows it, a typed point reaches the view's press handler, a clicked one is echoed
    // into it.
    v->EcoCoordenadas = [](double x, double y) {
      if (TforVentanaCoordenadasPuntos* c = TforVentanaCoordenadasPuntos::Instancia()) c->PuntoElegido(x, y);
    };
    v->MuestraCoordenadas = [v](bool visible) {
      TforVentanaCoordenadasPuntos* c = TforVentanaCoordenadasPuntos::Instancia();
      if (!c) return;
      c->ratonPulsado = [v](int x, int y) { v->VentanaVisualizacionMouseDown(nullptr, Qt::LeftButton, {}, x, y); };
      c->liberaBoton = [v] { v->btnCoordenadas->setChecked(false); };
      c->setVisible(visible);
    };
    v->CoordenadasVisibles = [] {
      TforVentanaCoordenadasPuntos* c = TforVentanaCoordenadasPuntos::Instancia();
      return c && c->isVisible();
    };
  }
  // The background plans: read with projects, listed in "Planos", shown in the 3D view.
  planosqt::Instala(ventana_.get(), propios_->vista3D.Ventana());
  // The systems controller's windows, and the hidden panel test window.
  ventanasistemasqt::Instala(ventana_->AreaMdi());
  prueba_ = std::make_unique<TFormPrueba>(ventana_.get());
  prueba_->hide();
  TforVentanaPrincipal* ventana = ventana_.get();
  horarios_->ponBotonPrincipal = [ventana](const std::string& boton, bool habilitado) {
    ventana->PonHabilitado(boton, habilitado);
  };
  VentanaCondicionesQt* condiciones = &propios_->condiciones;
  horarios_->muestraAsignacion = [condiciones] {
    if (QWidget* w = condiciones->Ventana()) {
      w->show();
      w->raise();
      w->activateWindow();
    }
  };
  // The 3D view's hidden property-assignment button: the same window, its tree refilled.
  if (TFormVisualizacion3D* v = propios_->vista3D.Ventana())
    v->MuestraAsignarPropiedades = [condiciones] {
      TforVentanaAsignarPropiedades* w = condiciones->Ventana();
      if (!w) return condiciones->Muestra(1);
      w->RellenaArbol();
      w->show();
      w->raise();
      w->activateWindow();
    };
  propios_->fabrica.PonArbol(ventana_->findChild<QTreeWidget*>("tvResultadosTarvo"));
  propios_->fabrica.PonArea(ventana_->AreaMdi());
  ListaProveedores lista;
  lista.fabricaResultados = &propios_->fabrica;
  lista.comparacion = &propios_->comparacion;
  lista.informesEdicion = &propios_->informes;
  lista.condiciones = &propios_->condiciones;
  lista.planos = &propios_->planos;
  lista.vista3D = &propios_->vista3D;
  TforVentanaHorarios* horarios = horarios_.get();
  lista.rellenaArbolHorarios = [horarios] { horarios->RellenaArbol(); };
  proveedores_ = std::make_unique<ProveedoresPrograma>(ventana_->Programa().Sesion(), ventana_.get(), lista);
  editoresvista3d::Registra();
  // The shade form rebuilds the 3D view's project tree while that view shows it.
  Editor3DQt* vista3D = &propios_->vista3D;
  TforVentanaSombra::PonArbol({[vista3D] { return vista3D->ArbolPulsado(); },
                               [vista3D] {
                                 TFormVisualizacion3D* v = vista3D->Ventana();
                                 if (v && v->forVentanaArbol) v->forVentanaArbol->RellenaArbol();
                               }});
}

ProgramaEscritorio::~ProgramaEscritorio() {
  // The window system's pending events for the main window are delivered while it is
  // whole: the offscreen platform delivers them while a window's backing store is freed,
  // and an activation then would leave the application's active window pointing at the
  // freed one (the next window shown crashes on it).
  if (ventana_) {
    ventana_->hide();
    QCoreApplication::processEvents();
  }
  TforVentanaSombra::PonArbol({});
  editoresvista3d::Retira();
  prueba_.reset();
  ventanasistemasqt::Retira();
  proveedores_.reset();
  planosqt::Retira();
  propios_.reset();
  horarios_.reset();
  ventana_.reset();
  LiberaForResVentanaTarvo();
  LiberaForResEspacioTarvo();
  LiberaForResVentana();
  LiberaForResEspacio();
  LiberaForResEdificio();
  VistaRequerimientos::PonPresentador(nullptr);
}
