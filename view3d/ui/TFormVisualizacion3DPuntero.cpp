// The pointer in the 3D view: what a press does first (the tools' popups, the camera
// tools, the plan point under the pointer, the grid scale, the coordinates echo), the
// fixed order in which it hands the point to one tool, the small tools it carries out
// itself (plan calibration, ruler, plan reference points), and the read-outs and camera
// drags of a move.
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <cmath>

#include <vtkCommand.h>
#include <vtkCoordinate.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/Plano.h"
#include "editors/ui/TforVentanaCalibrar.h"
#include "editors/ui/TforVentanaSituarPlano.h"
#include "model/EscalaBooleana.h"
#include "view3d/ui/Vedificio.h"
#include "model/Edificio.h"
#include "model/Punto3D.h"
#include "model/bdPlanos.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

QString fijo(double v) { return QString::fromStdString(ConfiguracionRegional::RealATextoFijo(v, 2)); }

// The depth under a display pixel; the far plane while the view has never had a drawing
// context (a window that is not shown), whose depth buffer cannot be read.
double profundidad(BCBvtkRenderWindow* panel, int x, int y) {
  auto* v = vtkGenericOpenGLRenderWindow::SafeDownCast(panel->GetRenderWindow());
  if (v && !v->GetReadyForRendering()) return 1.0;
  return panel->GetRenderer()->GetZ(x, y);
}

// Beyond this distance from the origin the grid of the polygon operations is too fine.
constexpr double kLimiteRejilla = 52.0;

}  // namespace

void TFormVisualizacion3D::ConectaPuntero() {
  VentanaVisualizacion->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
    VentanaVisualizacionMouseDown(VentanaVisualizacion, b, m, p.x(), p.y());
  };
  VentanaVisualizacion->OnMouseMove = [this](Qt::KeyboardModifiers m, QPoint p) {
    VentanaVisualizacionMouseMove(VentanaVisualizacion, m, p.x(), p.y());
  };
  VentanaVisualizacion->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
    VentanaVisualizacionMouseUp(VentanaVisualizacion, b, m, p.x(), p.y());
  };
  VentanaVisualizacion->OnClick = [this] { VentanaVisualizacionClick(VentanaVisualizacion); };
  EjecutaMenu = [](QMenu& m) { m.exec(QCursor::pos()); };
}

QString TFormVisualizacion3D::LecturaZ(double z) {
  const QString texto = fijo(z);
  return texto == fijo(-0.01) ? fijo(0.0) : texto;
}

std::array<double, 3> TFormVisualizacion3D::PuntoEnMundo(int X, int Y) {
  // VTK counts physical pixels, rows upwards from the bottom of the panel.
  const double escala = VentanaVisualizacion->devicePixelRatioF();
  const int x = int(X * escala);
  const int fila = int((VentanaVisualizacion->height() - Y - 1) * escala);
  vtkRenderer* r = VentanaVisualizacion->GetRenderer();
  const double z = profundidad(VentanaVisualizacion, x, fila);
  Coordenada->SetCoordinateSystemToDisplay();
  Coordenada->SetViewport(r);
  Coordenada->SetValue(x, fila, z);
  const double* w = Coordenada->GetComputedWorldValue(r);
  return {w[0], w[1], w[2]};
}

void TFormVisualizacion3D::VentanaVisualizacionMouseDown(QObject* Sender, Qt::MouseButton Button,
                                                         Qt::KeyboardModifiers, int X, int Y) {
  // 1. The right button opens the popup of the tool in use.
  if (Button == Qt::RightButton && !ModoTrackball) {
    QMenu* menu = nullptr;
    if (btnMover->isChecked()) menu = PopUpZoom;
    else if (btnCrearPlanta->isChecked() || btnCrearEspacio->isChecked() || btnLinea->isChecked()) menu = PopupDerecho;
    else if (btnCrearCubiertas->isChecked()) menu = PopupDerecho;
    else if (btnForjados->isChecked()) menu = PopupForjados;
    else if (btnCrearVentana->isChecked()) menu = PopupVentanas;
    else if (btnHacha->isChecked()) menu = PopupDerecho;
    if (menu) {
      if (EjecutaMenu) EjecutaMenu(*menu);
    } else {
      // The element list picks at the interactor's last event: the press now, not the
      // event the interactor saw before it.
      vtkRenderWindowInteractor* i =
          Escena->Interactor ? Escena->Interactor : VentanaVisualizacion->GetInteractor();
      if (i) {
        const double escala = VentanaVisualizacion->devicePixelRatioF();
        const int x = int(X * escala), fila = int((VentanaVisualizacion->height() - Y - 1) * escala);
        i->SetEventPosition(x, fila);
        i->SetLastEventPosition(x, fila);
      }
      VentanaVisualizacionDblClick(nullptr);
    }
    return;
  }
  // 2. The camera tools move the camera in the move handler.
  if (ModoNavegacion || ModoZoom || ModoDesplazar || ModoTrackball) {
    BotonPulsado = true;
    return;
  }
  // 3. The plan point under the pointer; a typed point comes in grid units.
  const double escalaVtk = VentanaVisualizacion->devicePixelRatioF();
  const int Xd = int(X * escalaVtk);
  const int Yd = int((VentanaVisualizacion->height() - Y - 1) * escalaVtk);
  float x, y;
  if (Sender) {
    const std::array<double, 3> p = PuntoEnMundo(X, Y);
    x = float(p[0]);
    y = float(p[1]);
  } else {
    const float escala = EscalaBooleana::Dame();
    x = float(X) / escala;
    y = float(Y) / escala;
  }
  // 4. Far from the origin the polygon grid becomes coarser, once.
  if ((std::fabs(x) > kLimiteRejilla || std::fabs(y) > kLimiteRejilla) &&
      EscalaBooleana::Dame() == EscalaBooleana::kInicial) {
    EscalaBooleana::Pon(1000.0f);
    if (EdificioModelo) EdificioModelo->Dibuja3D();
  }
  // 5. A clicked point is echoed into the coordinates dialog.
  if (Sender && EcoCoordenadas) EcoCoordenadas(x, y);
  // 6. The first tool whose condition holds takes the point.
  BotonPulsado = true;
  if (ModoCalibracion) CalibraPorDistancia(x, y);
  else if (ModoRegla) Regla(x, y);
  else if (ModoReferenciaPlano) ReferenciaPlano(x, y, false);
  else if (ReferenciaPlanoSegundo) ReferenciaPlano(x, y, true);
  else if (btnLinea->isChecked() && PrimerPuntoLinea) FinLinea2D(x, y);
  else if (ModoLinea3D && PrimerPuntoLinea) FinLinea3D(x, y);
  else if (ModoLinea2D && !PrimerPuntoLinea) InicioLinea(x, y, false);
  else if (ModoLinea3D && !PrimerPuntoLinea) InicioLinea(x, y, true);
  else if (ModoDividir) PuntoPoliLineaDivision(x, y);
  else if (ModoPoligono) AnadeVerticeContorno(x, y, Sender == nullptr);
  else if (ModoInsertarVertice) InsertaVerticeContorno(x, y, Sender == nullptr);
  else if (ModoVentana) VentanaEnPunto(x, y);
  else if (btnSombra->isChecked()) SombraEnPunto(x, y);
  else if (ModoCubiertas) CerramientoEnPunto(Xd, Yd);
  else if (ModoForjados) ForjadoEnPunto(x, y, Xd, Yd);
  else if (ModoBorrarVertices) BorraVerticeContorno(x, y);
}

// ---------------------------------------------------------------- the tools of the press

void TFormVisualizacion3D::CalibraPorDistancia(float x, float y) {
  if (!CalibracionPuntoMarcado) {
    CalibracionX = x;
    CalibracionY = y;
    CalibracionPuntoMarcado = true;
    return;
  }
  const float d = std::sqrt((x - CalibracionX) * (x - CalibracionX) + (y - CalibracionY) * (y - CalibracionY));
  // Two clicks on one point measure nothing: the factor would be infinite.
  if (d < 1e-4f) {
    mensajes::muestra("Los dos puntos marcados coinciden. Pulse el ratón sobre un segundo punto distinto del primero",
                      "Información", mensajes::Icono::Informacion);
    return;
  }
  bool aceptado = false;
  if (DialogoCalibrar) {
    aceptado = DialogoCalibrar(d, FactorCalibracion);
  } else {
    TforVentanaCalibrar dialogo(nullptr, &FactorCalibracion, d);
    dialogo.exec();
    aceptado = dialogo.Aceptado();
  }
  if (aceptado) {
    FactorCalibracion /= 3.2f;
    if (EscalaPlano) EscalaPlano(NombrePlanoCalibracion, FactorCalibracion);
    else if (auto* plano = dynamic_cast<Plano*>(bdPlanos::DameInstancia()->BuscaPorNombre(NombrePlanoCalibracion)))
      plano->AplicaTransformacion(FactorCalibracion);
  }
  ModoCalibracion = CalibracionPuntoMarcado = false;
}

void TFormVisualizacion3D::Regla(float x, float y) {
  if (ReglaPrimerPunto) {
    ReglaX = x;
    ReglaY = y;
    ReglaPrimerPunto = false;
    PanelEstado0->setText(QString::fromUtf8("Primer Punto Marcado. Pulse el ratón sobre el segundo"));
    return;
  }
  const double d = std::sqrt(double(ReglaX - x) * (ReglaX - x) + double(ReglaY - y) * (ReglaY - y));
  mensajes::muestra("La distancia entre los puntos marcados es: " + ConfiguracionRegional::RealATextoFijo(d, 2),
                    "Información", mensajes::Icono::Informacion);
  ReglaPrimerPunto = true;
  PanelEstado0->setText(
      QString::fromUtf8("Pulse el ratón sobre los dos puntos entre los que quiere medir la distancia"));
}

void TFormVisualizacion3D::ReferenciaPlano(float x, float y, bool segundo) {
  auto* plano = dynamic_cast<Plano*>(PlanoReferencia);
  if (!plano) return;
  const Punto3D punto{x, y, CotaPlantaActual};
  bdPlanos* planos = bdPlanos::DameInstancia();
  auto situa = [this, plano] {
    if (SituaPlano) {
      SituaPlano(plano);
    } else {
      TforVentanaSituarPlano dialogo(this, plano);
      dialogo.exec();
    }
  };
  if (segundo) {
    plano->MarcaPunto2(punto);
    ReferenciaPlanoSegundo = false;
    if (planos->primerPlano != plano)
      if (auto* primero = dynamic_cast<Plano*>(planos->primerPlano)) plano->Calibra(primero);
    PanelEstado0->setText(" ");
    return;
  }
  plano->MarcaPunto1(punto);
  if (plano->tipoPlano == 1) {
    situa();
    ModoReferenciaPlano = false;
    return;
  }
  // The first bitmap plan placed is the one the others are fitted onto.
  if (!planos->primerPlano || planos->primerPlano == plano) {
    planos->primerPlano = plano;
    plano->primero = true;
    situa();
  }
  ModoReferenciaPlano = false;
  PanelEstado0->setText(QString::fromUtf8("Haga clic en el segundo punto de referencia"));
  ReferenciaPlanoSegundo = true;
}

// ---------------------------------------------------------------- move, click and release

void TFormVisualizacion3D::VentanaVisualizacionMouseMove(QObject*, Qt::KeyboardModifiers Shift, int X, int Y) {
  if (TrasDobleClick) {
    TrasDobleClick = false;
    VentanaVisualizacion->GetRenderWindow()->Render();
    BotonPulsado = false;
    VentanaVisualizacionClick(nullptr);
  }
  if (!BotonPulsado) {
    const std::array<double, 3> p = PuntoEnMundo(X, Y);
    stX->setText(fijo(p[0]));
    stY->setText(fijo(p[1]));
    stZ->setText(LecturaZ(p[2]));
    return;
  }
  if (ModoNavegacion || ModoZoom || ModoDesplazar) {
    if (vtkRenderWindowInteractor* i = VentanaVisualizacion->GetInteractor()) {
      const int banderas = BCBvtkRenderWindow::BanderasTeclas(Shift);
      const double escala = VentanaVisualizacion->devicePixelRatioF();
      i->SetSize(int(VentanaVisualizacion->width() * escala), int(VentanaVisualizacion->height() * escala));
      i->SetEventInformationFlipY(int(X * escala), int(Y * escala), (banderas & 8) ? 1 : 0, (banderas & 4) ? 1 : 0);
      i->InvokeEvent(vtkCommand::MouseMoveEvent, nullptr);
    }
    return;
  }
  if (btnPoliLinea->isChecked()) {
    if (!MovimientoAlterno) {
      MovimientoAlterno = true;
      return;
    }
    MovimientoAlterno = false;
    const std::array<double, 3> p = PuntoEnMundo(X, Y);
    stX->setText(QString::fromStdString(ConfiguracionRegional::RealATexto(p[0])));
    stY->setText(QString::fromStdString(ConfiguracionRegional::RealATexto(p[1])));
  }
}

void TFormVisualizacion3D::VentanaVisualizacionClick(QObject*) {
  if (btnPoliLinea->isChecked()) return;
  vtkRenderWindowInteractor* i = VentanaVisualizacion->GetInteractor();
  if (!i) return;
  int posicion[2];
  i->GetLastEventPosition(posicion);
  if (!btnMover->isChecked()) {
    i->ReInitialize();
    i->Enable();
  }
  // The point is worked out as a press does; nothing uses it.
  Coordenada->SetCoordinateSystemToDisplay();
  Coordenada->SetViewport(VentanaVisualizacion->GetRenderer());
  Coordenada->SetValue(posicion[0], posicion[1], profundidad(VentanaVisualizacion, posicion[0], posicion[1]));
  Coordenada->GetComputedWorldValue(VentanaVisualizacion->GetRenderer());
}
