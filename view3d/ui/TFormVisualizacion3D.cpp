/*
 * Builds and runs the 3D view of the building: two toolbars, their menus, the VTK panel and the
 * scene drawn in it. The constructor creates the widgets first, then the scene, the shared model
 * objects and the interactor style, and connects the pointer and tool handlers once the modes have
 * their starting values. Drawing walks the building floor by floor and lets the model elements
 * compute and draw themselves, while colours, marks and camera presets are passed on to Escena.
 * FormClose and the destructor take this apart while the panel still exists, because spheres and
 * scene have actors in its renderer.
 */
#include "view3d/ui/TFormVisualizacion3D.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>
#include <utility>

#include <vtkBMPWriter.h>
#include <vtkCamera.h>
#include <vtkCoordinate.h>
#include <vtkJPEGWriter.h>
#include <vtkNew.h>
#include <vtkRenderStepsPass.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkWindowToImageFilter.h>

#include "core/Contenedor.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/ObjetoBase.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "platform/ui/Iconos.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/VVentana.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPlanos.h"
#include "editors/ui/TforVentanaPlanos.h"
#include "model/bdPoliLineas.h"
#include "model/bdPoligonos.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "platform/Mensajes.h"
#include "view3d/AccesoResultados.h"
#include "model/MantenimientoEdificio.h"
#include "view3d/ui/EsferasAuxiliares.h"
#include "view3d/ui/Vedificio.h"
#include "view3d/ui/vtkInteractorStyleZudo.h"

// Set at the start of the constructor and cleared by the destructor, so it is null while no view
// exists and has to be tested before use.
TFormVisualizacion3D* FormVisualizacion3D = nullptr;

// Lets code that holds no pointer to the form ask for a frame; without a form it does nothing.
void RenderizaVista3D() {
  if (FormVisualizacion3D) FormVisualizacion3D->RenderizaVista3D();
}

namespace {

// These values are compared both with Muro::DameTipo in DibujaPlanta and with the tipo of a scene
// node in MostrarResultados, so they have to agree with both.
constexpr int kEspacio = 2;
constexpr int kParedExterior = 3;
constexpr int kVentana = 4;
constexpr int kParedInterior = 5;
constexpr int kParedTerreno = 6;
constexpr int kCubierta = 8;
constexpr int kMarca = 10;  // the check image of the image list

// The literals in this source are UTF-8. Names coming from the model are in another encoding and
// go through texto1252 instead.
QString u(const char* texto) { return QString::fromUtf8(texto); }

// A copy of the child pointers, so the caller's loop does not depend on the container's count
// while it works on the children.
std::vector<ObjetoBase*> hijos(ObjetoBase* o) {
  std::vector<ObjetoBase*> r;
  for (int i = 0; i < o->NumeroHijos(); ++i) r.push_back(o->DameHijo(i));
  return r;
}

// The names of a container's children, in order.
ListaCadenas nombresHijos(ObjetoBase* o) {
  ListaCadenas l;
  if (auto* c = dynamic_cast<Contenedor*>(o)) c->LlenaListaHijos(l);
  return l;
}

// Children that are not a Ventana are passed over. DibujaPlanta calls this after the wall's own
// CalculaGeometria.
void geometriaDeHuecos(ObjetoBase* muro) {
  for (ObjetoBase* h : hijos(muro))
    if (auto* v = dynamic_cast<Ventana*>(h)) v->CalculaGeometria();
}

TFormVisualizacion3D::CreadorVentanaArbol& creadorArbol() {
  // A local static is built at its first use, so a creator can be registered even during the
  // start-up of another source file, before this one's globals are ready.
  static TFormVisualizacion3D::CreadorVentanaArbol creador;
  return creador;
}

// The form's image list: small squares of their own colour, the check mark at 10.
std::vector<QIcon> listaImagenes() {
  std::vector<QIcon> lista;
  for (int i = 0; i < 64; ++i) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    if (i == kMarca) {
      g.setPen(QPen(Qt::black, 2));
      g.drawLine(3, 8, 7, 12);
      g.drawLine(7, 12, 13, 3);
    } else {
      // The step of 37 has no common factor with 360, so no two of the 64 entries share a hue:
      // index 9 gives 333, index 11 gives 407 - 360 = 47.
      g.fillRect(2, 2, 12, 12, QColor::fromHsv((i * 37) % 360, 160, 200));
      g.setPen(Qt::black);
      g.drawRect(2, 2, 11, 11);
    }
    // The painter must let go of the pixmap before the icon takes its copy.
    g.end();
    lista.emplace_back(p);
  }
  return lista;
}

// The object name is more than a label: dibujoHerramienta uses it to find the button's picture. A
// null pista leaves the hint unset, and sube decides whether the button stays pressed after a
// click.
QToolButton* boton(QToolBar* barra, const char* nombre, const char* pista, bool sube) {
  auto* b = new QToolButton(barra);
  b->setObjectName(QString::fromLatin1(nombre));
  if (pista) b->setToolTip(u(pista));
  b->setCheckable(sube);
  barra->addWidget(b);
  return b;
}

// Later code finds items with findChild by this name, so renaming one here means changing each
// such lookup as well. The name is copied, so the caller's text may be a temporary.
QAction* item(QMenu* menu, const char* nombre, const char* texto) {
  QAction* a = menu->addAction(u(texto));
  a->setObjectName(QString::fromLatin1(nombre));
  return a;
}

QMenu* menu(QWidget* dueno, const char* nombre) {
  auto* m = new QMenu(dueno);
  m->setObjectName(QString::fromLatin1(nombre));
  return m;
}

void desplegable(QToolButton* b, QMenu* m) {
  b->setMenu(m);
  // With InstantPopup a press opens the menu and the button's own clicked signal is not sent. A
  // button that also needs a click handler has to change the mode afterwards, as
  // BotonElementosVisibles does.
  b->setPopupMode(QToolButton::InstantPopup);
}

// The picture of each tool of the two toolbars, by the tool's name.
const char* dibujoHerramienta(const QString& nombre) {
  static const std::pair<const char*, const char*> dibujos[] = {
      {"btnArbol", "arbol"},
      {"btnDesplazar3", "desplazar"},
      {"btnZoom3", "zoom"},
      {"btnTrackball3", "girar"},
      {"BotonPVista", "puntos-vista"},
      {"BotonElementosVisibles", "visibles"},
      {"BotonModoVisualizacion", "modo-visualizacion"},
      {"BotonModoSeleccion", "modo-seleccion"},
      {"ToolButton2", "sol"},
      {"ToolButton1", "sol"},
      {"Botonimagen", "imagen"},
      {"btnCargarPlano", "plano"},
      {"btnRegla", "regla"},
      {"btnCoordenadas", "vertices"},
      {"btnPuentesTermicos", "puentes"},
      {"ToolButton5", "propiedades"},
      {"ToolButton7", "propiedades"},
      {"btnMover", "desplazar"},
      {"btnCrearPlanta", "planta"},
      {"btnCrearEspacio", "espacio"},
      {"btnCrearMuros", "muros"},
      {"btnCrearVentana", "ventana"},
      {"btnForjadosA", "forjados-auto"},
      {"btnForjados", "forjados"},
      {"btnSombra", "sombra"},
      {"btnCrearCubiertas", "cubierta"},
      {"btnLinea", "linea2d"},
      {"btnLineaCumbre", "linea3d"},
      {"btnHacha", "dividir"},
      {"btnUnirEspacios", "unir"},
      {"btnBorrar", "borrar-vertice"},
      {"btnPoliLinea", "polilinea"},
      {"btnInsertarVertice", "insertar-vertice"},
  };
  // A name outside the table gives null, and CreaComponentes then leaves that button without an
  // icon.
  for (const auto& [herramienta, clave] : dibujos)
    if (nombre == QLatin1String(herramienta)) return clave;
  return nullptr;
}

// Items whose hint or state the form definition gives, in its order.
struct Elemento {
  const char* nombre;
  const char* texto;
};

QMenu* submenu(QMenu* padre, const char* nombre, const char* texto) {
  QMenu* m = padre->addMenu(u(texto));
  m->setObjectName(QString::fromLatin1(nombre));
  // The entry in the parent menu is a QAction of its own; the suffix gives it a name distinct from
  // the submenu's.
  m->menuAction()->setObjectName(QString::fromLatin1(nombre) + "_accion");
  return m;
}

// Items of which one is checked at a time, the first at the start.
void radio(QMenu* m, std::initializer_list<Elemento> elementos) {
  // A QActionGroup is exclusive by default, so checking one item unchecks the others. The menu is
  // its parent and deletes it.
  auto* grupo = new QActionGroup(m);
  bool primero = true;
  for (const Elemento& e : elementos) {
    QAction* a = item(m, e.nombre, e.texto);
    a->setCheckable(true);
    a->setChecked(primero);
    grupo->addAction(a);
    primero = false;
  }
}

}  // namespace

// A widget inside a toolbar is shown or hidden through the action that addWidget made for it;
// calling setVisible on the widget itself does not hold there. Controls in neither toolbar are set
// directly. ToolBar1 is searched first, which matters because CreaBarraVista calls this before
// ToolBar2 has been created.
void TFormVisualizacion3D::PonVisible(QWidget* control, bool visible) {
  for (QToolBar* barra : {ToolBar1, ToolBar2})
    for (QAction* a : barra->actions())
      if (barra->widgetForAction(a) == control) {
        a->setVisible(visible);
        return;
      }
  control->setVisible(visible);
}

// Tells whether the control is meant to be seen, not whether it is on screen now: a tool counts as
// visible before the form is shown, but not while its whole toolbar is hidden.
bool TFormVisualizacion3D::DameVisible(const QWidget* control) const {
  for (QToolBar* barra : {ToolBar1, ToolBar2})
    for (QAction* a : barra->actions())
      if (barra->widgetForAction(a) == control) return a->isVisible() && !barra->isHidden();
  return !control->isHidden();
}

// An action that never received an image answers -1, the same value PonImagen stores to take the
// tick away.
int TFormVisualizacion3D::DameImagen(const QAction* a) {
  const QVariant v = a->property("ImageIndex");
  return v.isValid() ? v.toInt() : -1;
}

// The index is recorded even when it lies outside the list; only the icon is then empty. Calling
// with -1 thus clears the picture and DameImagen still reports the state.
void TFormVisualizacion3D::PonImagen(QAction* a, int indice) {
  a->setProperty("ImageIndex", indice);
  a->setIcon(indice >= 0 && indice < static_cast<int>(ImageList1.size()) ? ImageList1[indice] : QIcon());
}

// The order of the calls matters. The picture loop needs both toolbars, the menus are attached to
// buttons that must already exist, and ConectaBotones uses the buttons and the menu actions, so it
// comes last.
void TFormVisualizacion3D::CreaComponentes() {
  setWindowTitle(u("Visualización del Edificio"));
  setObjectName("FormVisualizacion3D");
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Base));  // clHighlightText
  setPalette(pal);
  resize(1081, 629);
  ImageList1 = listaImagenes();

  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  // Label1, Panel1 and Seleccion are children of the form but are not added to the layout; they
  // stay hidden and take no room.
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->hide();
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Label2 = new QLabel(u("Girar"), Panel1);
  Label2->setObjectName("Label2");
  Label2->hide();
  Panel1->hide();
  Seleccion = new QCheckBox(u("Selección"), this);
  Seleccion->setObjectName("Seleccion");
  Seleccion->hide();

  CreaBarraVista(columna);
  CreaBarraEdicion(columna);
  // Each tool shows the picture of what it does.
  for (QToolBar* barra : {ToolBar1, ToolBar2})
    for (QToolButton* b : barra->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
      if (const char* clave = dibujoHerramienta(b->objectName())) b->setIcon(iconos::Orden(clave));
  CreaVentanaYEstado(columna);
  CreaMenusVista();
  CreaMenusEdicion();
  CreaMenusElementos();
  ConectaBotones();
}

void TFormVisualizacion3D::CreaBarraVista(QVBoxLayout* columna) {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName("ToolBar1");
  columna->addWidget(ToolBar1);
  lbPlantaActual = new QLabel(u("Planta actual:"), ToolBar1);
  lbPlantaActual->setObjectName("lbPlantaActual");
  ToolBar1->addWidget(lbPlantaActual);
  cbListaPlantas = new QComboBox(ToolBar1);
  cbListaPlantas->setObjectName("cbListaPlantas");
  cbListaPlantas->setMinimumContentsLength(12);
  // The list is as wide as its longest plant name.
  cbListaPlantas->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  ToolBar1->addWidget(cbListaPlantas);
  btnArbol = boton(ToolBar1, "btnArbol", "Visualizar árbol del Edificio", true);
  btnDesplazar3 = boton(ToolBar1, "btnDesplazar3", "Desplazar", true);
  btnZoom3 = boton(ToolBar1, "btnZoom3", "Zoom", true);
  btnTrackball3 = boton(ToolBar1, "btnTrackball3", "Movimiento Libre", true);
  BotonPVista = boton(ToolBar1, "BotonPVista", "Puntos de vista", false);
  BotonElementosVisibles = boton(ToolBar1, "BotonElementosVisibles", "Elementos Visibles", false);
  BotonElementosVisibles->setText(u("Elementos Visibles"));
  BotonModoVisualizacion = boton(ToolBar1, "BotonModoVisualizacion", "Modo de Visualización", false);
  BotonModoSeleccion = boton(ToolBar1, "BotonModoSeleccion", "Modo de Selección", false);
  ToolButton2 = boton(ToolBar1, "ToolButton2", nullptr, false);
  ToolButton1 = boton(ToolBar1, "ToolButton1", nullptr, true);
  Botonimagen = boton(ToolBar1, "Botonimagen", "Imagen", false);
  btnCargarPlano = boton(ToolBar1, "btnCargarPlano", "Gestión de Planos", false);
  btnRegla = boton(ToolBar1, "btnRegla", "Para medir distancias", true);
  btnCoordenadas = boton(ToolBar1, "btnCoordenadas", "Definir vértices", true);
  // The label and field members are passed by reference, so the lambda fills the form's own
  // pointers. The toolbar actions get names as well, since they are what governs the visibility of
  // the two widgets.
  auto lectura = [this](QLabel*& etiqueta, QLineEdit*& campo, const char* ne, const char* texto, const char* nc) {
    etiqueta = new QLabel(u(texto), ToolBar1);
    etiqueta->setObjectName(QString::fromLatin1(ne));
    campo = new QLineEdit(ToolBar1);
    campo->setObjectName(QString::fromLatin1(nc));
    campo->setMaximumWidth(70);
    ToolBar1->addWidget(etiqueta)->setObjectName(QString::fromLatin1(ne) + "_accion");
    ToolBar1->addWidget(campo)->setObjectName(QString::fromLatin1(nc) + "_accion");
  };
  lectura(Label5, stX, "Label5", " X:", "stX");
  lectura(Label4, stY, "Label4", " Y:", "stY");
  lectura(Label3, stZ, "Label3", " Z:", "stZ");
  btnPuentesTermicos = boton(ToolBar1, "btnPuentesTermicos", "Puentes Térmicos", true);
  btnPuentesTermicos->setText(u("Puentes Térmicos"));
  ToolButton5 = boton(ToolBar1, "ToolButton5", nullptr, false);
  ToolButton7 = boton(ToolBar1, "ToolButton7", nullptr, false);
  // This must follow the creation of the buttons in ToolBar1, where PonVisible finds their
  // actions. The widgets stay alive, so other code can still use or show them.
  for (QToolButton* b : {ToolButton2, ToolButton1, btnPuentesTermicos, ToolButton5, ToolButton7}) PonVisible(b, false);
}

void TFormVisualizacion3D::CreaBarraEdicion(QVBoxLayout* columna) {
  ToolBar2 = new QToolBar(this);
  ToolBar2->setObjectName("ToolBar2");
  columna->addWidget(ToolBar2);
  btnMover = boton(ToolBar2, "btnMover", nullptr, true);
  // Hidden through its toolbar action, like the unused tools of the other bar.
  PonVisible(btnMover, false);
  btnCrearPlanta = boton(ToolBar2, "btnCrearPlanta", "Crear Planta", true);
  btnCrearEspacio = boton(ToolBar2, "btnCrearEspacio", "Crear Espacio", true);
  btnCrearMuros = boton(ToolBar2, "btnCrearMuros", "Crear Muros", true);
  btnCrearVentana = boton(ToolBar2, "btnCrearVentana", "Crear Ventanas", true);
  btnForjadosA = boton(ToolBar2, "btnForjadosA", "Crear Forjados Automáticos", true);
  btnForjados = boton(ToolBar2, "btnForjados", "Crear Forjados", true);
  btnSombra = boton(ToolBar2, "btnSombra", "Crear Sombras", true);
  btnCrearCubiertas = boton(ToolBar2, "btnCrearCubiertas", "Crear Cerramientos Singulares", true);
  btnLinea = boton(ToolBar2, "btnLinea", "Línea Auxiliar 2D", true);
  btnLineaCumbre = boton(ToolBar2, "btnLineaCumbre", "Línea Auxiliar 3D", true);
  btnHacha = boton(ToolBar2, "btnHacha", "Dividir Espacios", true);
  btnUnirEspacios = boton(ToolBar2, "btnUnirEspacios", "Unir Espacios", true);
  btnBorrar = boton(ToolBar2, "btnBorrar", "Borrar Vértices", true);
  btnPoliLinea = boton(ToolBar2, "btnPoliLinea", "Dibujar Vértices", true);
  btnInsertarVertice = boton(ToolBar2, "btnInsertarVertice", "Insertar Vértice", true);
  // The vertex tools start disabled. They belong to BotonesHerramientas, so
  // ReiniciaHerramientas(true) enables them together with the rest.
  for (QToolButton* b : {btnBorrar, btnPoliLinea, btnInsertarVertice}) b->setEnabled(false);
}

void TFormVisualizacion3D::CreaVentanaYEstado(QVBoxLayout* columna) {
  VentanaVisualizacion = new BCBvtkRenderWindow(this);
  VentanaVisualizacion->setObjectName("VentanaVisualizacion");
  VentanaVisualizacion->PonColor(BCBvtkRenderWindow::clMoneyGreen);
  // The stretch factor of 1 gives the panel the height that the toolbars and the status bar leave
  // free.
  columna->addWidget(VentanaVisualizacion, 1);
  BarraEstado = new QStatusBar(this);
  BarraEstado->setObjectName("BarraEstado");
  BarraEstado->setSizeGripEnabled(false);
  PanelEstado0 = new QLabel(BarraEstado);
  PanelEstado0->setObjectName("BarraEstado_0");
  BarraEstado->addWidget(PanelEstado0, 1);
  columna->addWidget(BarraEstado);
}

void TFormVisualizacion3D::CreaMenusVista() {
  PopupMenu1 = menu(this, "PopupMenu1");
  for (const Elemento& e : {Elemento{"Visible1", "Visible"}, {"NoVisible1", "No Visible"},
                            {"OcultarSpace", "Ocultar Espacio"}, {"MostrarSpace1", "Mostrar Espacio"},
                            {"OcultarFloor1", "Ocultar Planta"}, {"MostrarFloor1", "Mostrar Planta"}})
    item(PopupMenu1, e.nombre, e.texto);
  PopupMenu2 = menu(this, "PopupMenu2");
  item(PopupMenu2, "UnEjemplo1", "Un Ejemplo");

  popElementosVisibles = menu(this, "popElementosVisibles");
  for (const Elemento& e :
       {Elemento{"PlantasVisibles1", "Plantas Visibles"}, {"EspaciosVisibles1", "Espacios Visibles"},
        {"MurosInterioresVisibles1", "Cerramientos Interiores Visibles"},
        {"MurosExterioresVisibles1", "Cerramientos Exteriores Visibles"},
        {"ParedesCTerreno1", "Cerramientos C. Terreno Visibles"}, {"CubiertasVisibles1", "Cubiertas Visibles"},
        {"VentanasVisibles1", "Ventanas Visibles"}, {"ToldosVisibles1", "Protecciones Visibles"},
        {"ObjetosLejanos2", "Objetos Lejanos"}, {"MalladeAlambre2", "Malla Visible"}})
    item(popElementosVisibles, e.nombre, e.texto);
  // The lookup goes by the object name given in the loop above, so it has to come after the items
  // are made.
  popElementosVisibles->findChild<QAction*>("ObjetosLejanos2")->setEnabled(false);
  QMenu* puentes = popElementosVisibles->addMenu(u("Puentes Térmicos"));
  puentes->setObjectName("PuentesTrmicos1");
  puentes->menuAction()->setObjectName("PuentesTrmicos1_accion");
  // Hiding the submenu's action removes the whole entry from the parent menu, while its nine items
  // still exist and can be found by name.
  puentes->menuAction()->setVisible(false);
  const char* const tiposPuente[9] = {"OTROS",
                                      "HUECO_VENTANA",
                                      "FRENTE_FORJADO",
                                      "UNION_CUBIERTA",
                                      "PILAR",
                                      "UNION_T_CERRAMIENTO",
                                      "ESQUINA_CONVEXA_FORJADO",
                                      "ESQUINA_CONVEXA_CERRAMIENTO",
                                      "ESQUINA_CONCAVA_CERRAMIENTO"};
  // The names run from Puentestrmicostipo12 for i = 0 to Puentestrmicostipo92 for i = 8: the type
  // counted from 1, then a fixed 2. The temporary string lives until item has copied it.
  for (int i = 0; i < 9; ++i)
    item(puentes, ("Puentestrmicostipo" + std::to_string(i + 1) + "2").c_str(), tiposPuente[i]);
  btnMostrarTodo = item(popElementosVisibles, "btnMostrarTodo", "Mostrar Todo");
  btnEsferas = item(popElementosVisibles, "btnEsferas", "Ocultar Esferas");
  item(popElementosVisibles, "btnMostrarLineas", "Ocultar Lineas Auxiliares");
  desplegable(BotonElementosVisibles, popElementosVisibles);
  // Replaces the mode set by desplegable: the arrow opens the menu and the button itself sends
  // clicked, which ConectaBotones ties to BotonElementosVisiblesClick.
  BotonElementosVisibles->setPopupMode(QToolButton::MenuButtonPopup);

  popModoVisualizacion = menu(this, "popModoVisualizacion");
  Transparente2 = item(popModoVisualizacion, "Transparente2", "Transparente");
  Opaco2 = item(popModoVisualizacion, "Opaco2", "Opaco");
  // These pairs show the active choice by the tick image and not by a checked state, so whoever
  // changes the mode has to set both images.
  PonImagen(Transparente2, -1);
  PonImagen(Opaco2, kMarca);
  desplegable(BotonModoVisualizacion, popModoVisualizacion);
  popModoSeleccion = menu(this, "popModoSeleccion");
  SeleccinActiva2 = item(popModoSeleccion, "SeleccinActiva2", "Selección Activada");
  SeleccinDesactivada2 = item(popModoSeleccion, "SeleccinDesactivada2", "Selección Desactivada");
  PonImagen(SeleccinActiva2, -1);
  PonImagen(SeleccinDesactivada2, kMarca);
  desplegable(BotonModoSeleccion, popModoSeleccion);
  popImagen = menu(this, "popImagen");
  ObtenerBMPdelEdificio2 = item(popImagen, "ObtenerBMPdelEdificio2", "Obtener Imagen del Edificio");
  desplegable(Botonimagen, popImagen);
  PopupPVista = menu(this, "PopupPVista");
  PVPlanta = item(PopupPVista, "PVPlanta", "Vista en Planta");
  PVNorte = item(PopupPVista, "PVNorte", "Alzado Y");
  PVSur = item(PopupPVista, "PVSur", "Alzado -Y");
  PVEste = item(PopupPVista, "PVEste", "Alzado X");
  FachadaOeste1 = item(PopupPVista, "FachadaOeste1", "Alzado -X");
  FachadaOeste1->setToolTip("PVOeste");
  desplegable(BotonPVista, PopupPVista);
}

void TFormVisualizacion3D::CreaMenusEdicion() {
  cdAbrirPlano = new QFileDialog(this);
  cdAbrirPlano->setObjectName("cdAbrirPlano");
  PopUpZoom = menu(this, "PopUpZoom");
  for (const Elemento& e : {Elemento{"btnZoom1", "Zoom"}, {"btnDesplazar1", "Desplazar"}, {"btnTrackball1", "TrackBall"},
                            {"MenuItem8", "Vista en Planta"}, {"MostrarSloPlantaActual1", "Mostrar Planta Seleccionada"},
                            {"btnFin1", "Fin"}})
    item(PopUpZoom, e.nombre, e.texto);
  PopupMenu = menu(this, "PopupMenu");
  PopupForjados = menu(this, "PopupForjados");
  QMenu* suelo = submenu(PopupForjados, "btnSuelo", "Suelo");
  for (const Elemento& e : {Elemento{"btnSueloCT", "Contacto con el Terreno"}, {"btnSueloInt", "Otro espacio"},
                            {"btnSueloExt", "Exterior"}, {"SueloAdiabatico", "Adiabático"}})
    item(suelo, e.nombre, e.texto);
  QMenu* techo = submenu(PopupForjados, "btnTecho", "Techo");
  for (const Elemento& e : {Elemento{"btnTechoCT", "Contacto con el Terreno"}, {"btnTechoInt", "Otro espacio"},
                            {"btnTechoExt", "Exterior"}, {"TechoAdiabatico", "Adiabático"}})
    item(techo, e.nombre, e.texto);
  ForjadoAutomtico1 = item(PopupForjados, "ForjadoAutomtico1", "Forjado Automático");
  for (const Elemento& e : {Elemento{"btnForjadoAutomatico", "Igual al Espacio"}, {"btnForjadoManual", "Manual"},
                            {"btnDefinirPuntos2", "Definir Puntos"}, {"btnZoom2", "Zoom"},
                            {"btnDesplazar2", "Desplazar"}, {"btnFin2", "Fin"}})
    item(PopupForjados, e.nombre, e.texto);
  // Two independent toggles that start checked. They are in no action group, so changing one
  // leaves the other as it is.
  for (const char* n : {"btnForjadoAutomatico", "btnDefinirPuntos2"}) {
    QAction* a = PopupForjados->findChild<QAction*>(n);
    a->setCheckable(true);
    a->setChecked(true);
  }
  PopupVentanas = menu(this, "PopupVentanas");
  for (const Elemento& e : {Elemento{"btnDefinirVentana", "Definir Ventana"},
                            {"btnSeleccionarEspacio", "Seleccionar espacio"}, {"mnuigualmuro", "Igual al muro"},
                            {"btnFin3", "Fin"}})
    item(PopupVentanas, e.nombre, e.texto);
  PopupVentanas->findChild<QAction*>("btnDefinirVentana")->setCheckable(true);
  PopupVentanas->findChild<QAction*>("btnDefinirVentana")->setChecked(true);
}

void TFormVisualizacion3D::CreaMenusElementos() {
  popupCubiertas = menu(this, "popupCubiertas");
  radio(popupCubiertas, {{"Cubierta1", "Cubierta"},
                         {"CerramientoInterior1", "Cerramiento Interior"},
                         {"CerramientoExterior1", "Cerramiento Exterior"},
                         {"CerramientoContactoconterreno1", "Cerramiento Contacto con terreno"},
                         {"MuroTrombe1", "Muro Trombe"}});
  // The same kind appears in two menus under names ending in 1 and 2; each copy has to be hidden
  // and disabled separately.
  QAction* trombe1 = popupCubiertas->findChild<QAction*>("MuroTrombe1");
  trombe1->setVisible(false);
  trombe1->setEnabled(false);

  PopupDerecho = menu(this, "PopupDerecho");
  for (const Elemento& e : {Elemento{"btnNuevoElemento", "Nuevo Elemento"}, {"btnDefinirPuntos", "Definir Puntos"},
                            {"btnZoom", "Zoom"}, {"btnDesplazar", "Desplazar"}, {"btnTrackball", "TrackBall"},
                            {"VistaenPlanta1", "Vista en Planta"},
                            {"MostrarPlantaSeleccionada1", "Mostrar Planta Seleccionada"}})
    item(PopupDerecho, e.nombre, e.texto);
  PopupDerecho->findChild<QAction*>("btnDefinirPuntos")->setCheckable(true);
  PopupDerecho->findChild<QAction*>("btnDefinirPuntos")->setChecked(true);
  PopupDerecho->findChild<QAction*>("btnTrackball")->setVisible(false);
  QMenu* tipo = submenu(PopupDerecho, "TipodeCerramiento1", "Tipo de Elemento");
  radio(tipo, {{"Cubierta2", "Cubierta"},
               {"CerramientoInterior2", "Cerramiento Interior"},
               {"CerramientoExterior2", "Cerramiento Exterior"},
               {"CerramientoContactoconTerreno2", "Cerramiento Contacto con Terreno"},
               {"MuroTrombe2", "Muro Trombe"},
               {"Medianera2", "Medianera"},
               {"ElementodeSombra1", "Elemento de Sombra"}});
  // The items are children of the submenu, so the search starts from tipo. They remain in the
  // exclusive group although they cannot be chosen.
  for (const char* n : {"CerramientoInterior2", "MuroTrombe2"}) {
    QAction* a = tipo->findChild<QAction*>(n);
    a->setVisible(false);
    a->setEnabled(false);
  }
  // Added after the submenu so that it is the last entry.
  item(PopupDerecho, "btnFin", "Fin");
  PopupPlantaSeleccionada = menu(this, "PopupPlantaSeleccionada");
  item(PopupPlantaSeleccionada, "MostrarSlolaPlantaActual1", "Mostrar Sólo la Planta Actual");
  item(PopupPlantaSeleccionada, "LlevarespaciodeTrabajoalacotaactual1", "Llevar espacio de Trabajo a la Planta actual")
      ->setCheckable(true);
}

// Requires the buttons and menus to be complete, since connecting reads their pointers and looks
// one action up by name. The lambdas drop the checked argument of the signals, and passing the
// form as context ends the connections when it is destroyed.
void TFormVisualizacion3D::ConectaBotones() {
  connect(btnArbol, &QToolButton::clicked, this, [this] { btnArbolClick(); });
  connect(BotonElementosVisibles, &QToolButton::clicked, this, [this] { BotonElementosVisiblesClick(); });
  connect(Transparente2, &QAction::triggered, this, [this] { TransparenteClick(); });
  connect(Opaco2, &QAction::triggered, this, [this] { OpacoClick(); });
  connect(PVPlanta, &QAction::triggered, this, [this] { PVPlantaClick(); });
  connect(PVNorte, &QAction::triggered, this, [this] { PVNorteClick(); });
  connect(PVSur, &QAction::triggered, this, [this] { PVSurClick(); });
  connect(PVEste, &QAction::triggered, this, [this] { PVEsteClick(); });
  connect(FachadaOeste1, &QAction::triggered, this, [this] { FachadaOeste1Click(); });
  connect(ObtenerBMPdelEdificio2, &QAction::triggered, this, [this] { ObtenerBMPdelEdificio1Click(); });
  connect(btnEsferas, &QAction::triggered, this, [this] { btnEsferasClick(); });
  ConectaVisibilidad();
  ConectaMenus();
  connect(btnUnirEspacios, &QToolButton::clicked, this, [this] { btnUnirEspaciosClick(); });
  connect(btnCargarPlano, &QToolButton::clicked, this, [this] { btnCargarPlanoClick(); });
  connect(btnLineaCumbre, &QToolButton::clicked, this, [this] { btnLineaCumbreClick(); });
  connect(btnHacha, &QToolButton::clicked, this, [this] { btnHachaClick(); });
  ConectaListaPlantas();
  connect(btnLinea, &QToolButton::clicked, this, [this] { btnLineaClick(); });
  connect(popElementosVisibles->findChild<QAction*>("btnMostrarLineas"), &QAction::triggered, this,
          [this] { btnMostrarLineasClick(); });
  connect(ToolButton7, &QToolButton::clicked, this, [this] { ToolButton7Click(); });
}

// The editions without the editing tools.
void TFormVisualizacion3D::OcultaHerramientasEdicion() {
  // VersionPrograma has to be set already, which is why the constructor calls this after fetching
  // the shared objects. The tools of ToolBar2 need no separate hiding: DameVisible answers false
  // for them once the bar is hidden.
  const unsigned char edicion = VersionPrograma->DameVersion();
  if (edicion == Version::Duskarel) PonVisible(btnHacha, false);
  if (edicion == Version::CapacidadesAdicionales || edicion == Version::SegundaMarca) {
    for (QWidget* w : std::initializer_list<QWidget*>{btnCargarPlano, btnRegla, btnCoordenadas, Label5, Label4, Label3,
                                                      stX, stY, stZ})
      PonVisible(w, false);
    ToolBar2->setVisible(false);
  }
}

// The regional texts.
void TFormVisualizacion3D::PonTextosRegionales() {
  // Overwrites texts given when the controls were created, so it has to run after CreaComponentes
  // and after IdiomaPrograma is set. For other languages those first texts remain.
  if (IdiomaPrograma->DameIdioma() == 2) {
    btnForjados->setToolTip(u("Crear Losas"));
    btnForjadosA->setToolTip(u("Crear Losas Automáticas"));
    ForjadoAutomtico1->setText(u("Losa automática"));
    PonVisible(btnPuentesTermicos, false);
  }
}

TFormVisualizacion3D::TFormVisualizacion3D(QWidget* padre) : QWidget(padre) {
  FormVisualizacion3D = this;
  // 1. Components, the scene and the window solar view; no names yet.
  CreaComponentes();
  VentanaVisualizacion->GetRenderWindow();
  VentanaVisualizacion->GetRenderer();
  PreparaDibujoRapido();
  Escena = new Vedificio(VentanaVisualizacion);
  // The scene asks for the mode and the current space when it needs them and so keeps no copy that
  // could go stale. The lambdas hold the form's address; the destructor deletes the scene while
  // the form's members are still there.
  Escena->DameTransparente = [this] { return ModoTransparente(); };
  Escena->DameEspacioActual = [this] { return NombreEspacioActual; };
  EscenaEdificio::PonEscena(Escena);
  VistaSolarVentana = new VVentana();
  NombrePlanoCalibracion.clear();
  NombrePlantaActual.clear();
  NombreEspacioActual.clear();
  NombreElementoActual.clear();
  // 2.
  VersionPrograma = Version::DameInstancia();
  IdiomaPrograma = Idioma::DameInstancia();
  Errores = Error::DameInstancia();
  // 3.
  OcultaHerramientasEdicion();
  // 4.
  Seleccion->setChecked(true);
  // 5. The panel, its interactor in the scene, the scene set up.
  VentanaVisualizacion->setEnabled(true);
  VentanaVisualizacion->setVisible(true);
  VentanaVisualizacion->GetRenderer()->GetActiveCamera()->SetViewAngle(45.0);
  Escena->PreparaSeleccion(VentanaVisualizacion->GetInteractor());
  Panel1->hide();
  Escena->PreparaEscena();
  // 7.
  PuentesCargados = TrayectoriaSolarVisible = TrayectoriaSolarCreada = false;
  // Created with New, so the form holds a reference; FormClose gives it back.
  Coordenada = vtkCoordinate::New();
  DefectosProyecto = Defectos::DameInstancia();
  ModoNavegacion = ModoLinea2D = ModoPoligono = ModoCubiertas = ModoEspacio = ModoPlanta = PrimerPuntoLinea = false;
  // 8. The interactor afresh.
  vtkRenderWindowInteractor* interactor = VentanaVisualizacion->GetInteractor();
  interactor->ReInitialize();
  InteractorPanel = interactor;
  Interactor = interactor;
  Renderizador = VentanaVisualizacion->GetRenderer();
  Camara = Renderizador->GetActiveCamera();
  // 9.
  Imagen = new QImage();
  ModoCalibracion = CalibracionPuntoMarcado = false;
  DirectoriosPrograma = Directorios::DameInstancia();
  CotaPlantaActual = 0;
  NumeroVertices = 0;
  // 10.
  Poligonos = bdPoligonos::DameInstancia();
  Lineas = bdLineas::DameInstancia();
  PoliLineas = bdPoliLineas::DameInstancia();
  // May be null when there is no building; FormActivate and RedibujaPlantaActual test it before
  // use.
  EdificioModelo = Edificio::DameInstanciaExistente();
  Datos = new DatosGenerales("Datos");
  PoligonoActual = nullptr;
  // 11.
  MovimientoAlterno = false;
  EsferasVisibles = LineasVisibles = true;
  Planos = bdPlanos::DameInstancia();
  // 12. The view's own interactor style.
  Estilo = vtkInteractorStyleZudo::New();
  interactor->SetInteractorStyle(Estilo);
  // 13. to 17.
  ModoZoom = ModoDesplazar = ModoTrackball = false;
  ElementoActual = nullptr;
  NumeroPuntos = 0;
  ElementoNuevo = true;
  ModoBorrarVertices = ModoSombra = ModoVentana = ModoLinea3D = ModoForjados = false;
  TipoForjado = 0;
  ForjadoManual = false;
  // Empty until one of its creation methods is called. FormClose deletes it, and with it the
  // spheres still in the renderer.
  Esferas = new EsferasAuxiliares();
  PlanoReferencia = nullptr;
  ModoReferenciaPlano = ReferenciaPlanoSegundo = ModoInsertarVertice = false;
  InsertarEligeVertice = true;
  ModoRegla = false;
  ReglaPrimerPunto = true;
  ModoDividir = false;
  CrearEspacioAlTerminarPlanta = false;
  for (QToolButton* b : {btnBorrar, btnPoliLinea, btnInsertarVertice}) b->setEnabled(false);
  TrasDobleClick = false;
  // Handlers are connected only now, when the modes and counters above have their starting values.
  ConectaPuntero();
  ConectaHerramientas();
  ConectaNavegacion();
  ConectaHerramientasElemento();
  ConectaSol();
  // 18.
  PonTextosRegionales();
  PreparaEspacioTrabajo();
}

TFormVisualizacion3D::~TFormVisualizacion3D() {
  // The tree window asks this view for its scene: it goes first.
  if (forVentanaArbol) delete forVentanaArbol->Ventana();
  forVentanaArbol = nullptr;
  // Also run here for a form that was never closed. The panel is a child widget and is destroyed
  // later, by the QWidget base, so the renderer is still there for the spheres and the scene to
  // leave.
  FormClose();
  SueltaEspacioTrabajo();
  SueltaPoliLineas();
  // The scene goes before the panel whose renderer holds its actors.
  LiberaSol();
  delete Escena;
  Escena = nullptr;
  if (Estilo) {
    // The interactor drops its own reference and stops sending events to the style before the form
    // releases the last one it holds.
    if (vtkRenderWindowInteractor* i = VentanaVisualizacion->GetInteractor()) i->SetInteractorStyle(nullptr);
    Estilo->Delete();
    Estilo = nullptr;
  }
  delete VistaSolarVentana;
  delete Imagen;
  // The pointer is cleared only if it still names this form; a view created later may have taken
  // its place.
  if (FormVisualizacion3D == this) FormVisualizacion3D = nullptr;
}

// Refills the list of floors from the model each time the view is activated, keeping the user's
// choice if that floor still exists. Without a building the list stays empty.
void TFormVisualizacion3D::FormActivate() {
  lbPlantaActual->setText(QString::fromStdString(texto1252::aUtf8(IdiomaPrograma->TraduceValores("Planta"))) +
                          " actual");
  if (auto* marco = parentWidget(); marco && marco->inherits("QMdiSubWindow")) marco->showMaximized();
  const QString elegida = cbListaPlantas->currentText();
  // Clearing and filling the list would otherwise send index changes to the handlers of the floor
  // list for choices the user did not make. As they do not run, NombrePlantaActual is set by hand
  // below.
  QSignalBlocker bloqueo(cbListaPlantas);
  cbListaPlantas->clear();
  if (EdificioModelo) {
    EdificioModelo = Edificio::DameInstancia("Edificio");
    for (const std::string& n : nombresHijos(EdificioModelo))
      cbListaPlantas->addItem(QString::fromStdString(texto1252::aUtf8(n)));
  }
  // A floor chosen before stays chosen; otherwise none is shown until the rule below.
  cbListaPlantas->setCurrentIndex(elegida.isEmpty() ? -1 : cbListaPlantas->findText(elegida));
  if (cbListaPlantas->currentText().isEmpty() && cbListaPlantas->count() > 0) {
    cbListaPlantas->setCurrentIndex(0);
    // Converted back to the model's encoding, because the name is later passed to BuscaPorNombre.
    NombrePlantaActual = texto1252::desdeUtf8(cbListaPlantas->currentText().toStdString());
  }
}

// Can run twice, once at closing and again from the destructor: the form's own objects are set to
// null after release, and cerrado_ keeps the shared plans and shades from being released a second
// time. Code that runs after it finds Datos and Esferas null.
void TFormVisualizacion3D::FormClose() {
  if (Coordenada) Coordenada->Delete();
  Coordenada = nullptr;
  delete Datos;
  Datos = nullptr;
  delete Esferas;  // its spheres leave the renderer
  Esferas = nullptr;
  if (cerrado_) return;
  // Set before the shared objects are touched, so a second call stops above.
  cerrado_ = true;
  if (Planos) {
    bdPlanos::Destruye();
    Planos = nullptr;
  }
  if (bdBuildingShades::Existe()) {
    // The list is emptied first and then released; SombrasEdificio is set to null afterwards so
    // that it does not point to it.
    bdBuildingShades* sombras = bdBuildingShades::DameLista();
    bdBuildingShades::Vacia(sombras);
    bdBuildingShades::Libera(sombras);
  }
  SombrasEdificio = nullptr;
}

// ---------------------------------------------------------------- display modes

void TFormVisualizacion3D::TransparenteClick() {
  // Leaves the form's flag, the scene and the two tick images in agreement; OpacoClick does the
  // reverse, so exactly one of the two entries has the tick.
  transparente_ = true;
  Escena->PonTransparente();
  PonImagen(Opaco2, -1);
  PonImagen(Transparente2, kMarca);
}

void TFormVisualizacion3D::OpacoClick() {
  transparente_ = false;
  Escena->PonOpaco();
  PonImagen(Opaco2, kMarca);
  PonImagen(Transparente2, -1);
}

// ---------------------------------------------------------------- camera presets

void TFormVisualizacion3D::PVPlantaClick() {
  CursorEspera(true);
  Escena->VistaPlanta();
  CursorEspera(false);
}
void TFormVisualizacion3D::PVNorteClick() { Escena->VistaNorte(); }
void TFormVisualizacion3D::PVSurClick() { Escena->VistaSur(); }
void TFormVisualizacion3D::PVEsteClick() { Escena->VistaEste(); }
void TFormVisualizacion3D::FachadaOeste1Click() { Escena->VistaOeste(); }

void TFormVisualizacion3D::ObtenerBMPdelEdificio1Click() {
  std::string fichero;
  int tipo = 0;
  // EjecutaSdFoto, when set, replaces the dialog and has to fill in the same two values. The type
  // counts from 1: the first filter, bitmap, is 0 + 1 = 1 and JPEG is 2.
  const bool aceptado = EjecutaSdFoto ? EjecutaSdFoto(fichero, tipo) : [&] {
    QFileDialog* d = sdFoto();
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return false;
    fichero = d->selectedFiles().first().toStdString();
    tipo = d->nameFilters().indexOf(d->selectedNameFilter()) + 1;
    return true;
  }();
  // A cancelled dialog or an empty name ends here without a message.
  if (!aceptado || fichero.empty()) return;
  std::string motivo;
  if (!GuardaImagen(fichero, tipo, motivo))
    mensajes::muestra("No se ha podido guardar la imagen " + fichero + ": " + motivo, "Error", mensajes::Icono::Error);
}

// Success is judged by motivo being empty at the end, so the caller must pass it in empty. A type
// other than 1 is written as JPEG.
bool TFormVisualizacion3D::GuardaImagen(const std::string& fichero, int tipo, std::string& motivo) {
  // The picture is checked to be writable first: the writers say nothing of a failure.
  if (FILE* f = std::fopen(fichero.c_str(), "ab")) {
    // Append mode creates a missing file and leaves the content of an existing one untouched, so
    // the test alone destroys nothing.
    std::fclose(f);
  } else {
    motivo = "no se puede escribir en ese fichero";
    return false;
  }
  // What the view shows now, not a stale frame.
  RenderizaVista3D();
  auto filtro = vtkSmartPointer<vtkWindowToImageFilter>::New();
  filtro->SetInput(VentanaVisualizacion->GetRenderWindow());
  // The filter reads the pixels at this moment, so it has to follow the render above. Both writers
  // take their picture from its output port.
  filtro->Update();
  if (tipo == 1) {
    auto escritor = vtkSmartPointer<vtkBMPWriter>::New();
    escritor->SetInputConnection(filtro->GetOutputPort());
    escritor->SetFileName(fichero.c_str());
    escritor->Write();
    if (escritor->GetErrorCode() != 0) motivo = "error de escritura";
  } else {
    auto escritor = vtkSmartPointer<vtkJPEGWriter>::New();
    escritor->SetQuality(100);
    escritor->SetInputConnection(filtro->GetOutputPort());
    escritor->SetFileName(fichero.c_str());
    escritor->Write();
    if (escritor->GetErrorCode() != 0) motivo = "error de escritura";
  }
  return motivo.empty();
}

// ---------------------------------------------------------------- cursor and calibration

void TFormVisualizacion3D::CursorEspera(bool espera) {
  // Back to the default cursor whatever was shown before.
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // Since the loop empties the whole stack of cursors, calls do not nest: an inner
  // CursorEspera(false) also ends the wait of an outer one.
  if (espera) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TFormVisualizacion3D::btnCargarPlanoClick() {
  // The button opens a window and has no pressed state to keep. If the window exists but is hidden
  // or covered, the three calls below bring it to the front.
  btnCargarPlano->setChecked(false);
  if (!forVentanaPlanos) return;
  forVentanaPlanos->show();
  forVentanaPlanos->raise();
  forVentanaPlanos->activateWindow();
}

// The mode is set after the message, so the click that closes the message is not taken as the
// first point. Navigation modes and their buttons are cleared, because the next clicks in the
// panel have to mark points.
void TFormVisualizacion3D::IniciaCalibracion() {
  mensajes::muestra("Haga click sobre dos puntos, e indique la distancia real entre ellos.\n", "Información",
                    mensajes::Icono::Informacion);
  ModoCalibracion = true;
  if (vtkRenderWindowInteractor* i = VentanaVisualizacion->GetInteractor()) {
    i->ReInitialize();
    i->Enable();
  }
  ModoNavegacion = ModoZoom = ModoDesplazar = ModoTrackball = false;
  // setChecked does not send clicked, so the handlers of these buttons do not run; that is why the
  // modes are cleared by hand above.
  for (QToolButton* b : {btnDesplazar3, btnZoom3, btnTrackball3}) b->setChecked(false);
}

// The tools that ReiniciaHerramientas releases and enables or disables as a group. Adding one
// means raising the 13 in the return type, here and in the declaration.
std::array<QToolButton*, 13> TFormVisualizacion3D::BotonesHerramientas() const {
  return {btnCrearVentana, btnBorrar,         btnLinea,    btnCrearPlanta, btnPoliLinea,
          btnInsertarVertice, btnCrearEspacio, btnCrearMuros, btnLineaCumbre, btnCrearCubiertas,
          btnForjados,     btnForjadosA,      btnUnirEspacios};
}

// Puts the editing tools back to rest. Unchecking a button does not run its click handler, so the
// flags of the active tools have to be cleared here too; otherwise a tool would stay active with
// its button up.
void TFormVisualizacion3D::ReiniciaHerramientas(bool habilitadas) {
  VentanaVisualizacion->setCursor(Qt::ArrowCursor);
  for (QToolButton* b : BotonesHerramientas()) {
    b->setChecked(false);
    b->setEnabled(habilitadas);
  }
  ventanaActiva = borrarActivo = lineaActiva = plantaActiva = espacioActivo = false;
  lineaCumbreActiva = cubiertaActiva = forjadoActivo = poliLineaActiva = insertarVerticeActivo = false;
}

// Floors, spaces, and the walls and windows of the kinds the editor draws; a space
// that cannot be found ends the walk before the axes.
void TFormVisualizacion3D::RecorreEdificio() {
  // Works from a list of names and looks each one up again; a floor that is not found is skipped,
  // whereas a false from DibujaPlanta ends the whole walk.
  for (const std::string& nombrePlanta : nombresHijos(edificio)) {
    ObjetoBase* planta = edificio->BuscaPorNombre(nombrePlanta);
    if (!planta) continue;
    if (!DibujaPlanta(planta)) return;
  }
  Escena->ActualizaEjes();
  // Reached only after a complete walk; an early return leaves the flag as it was.
  escenaConstruida_ = true;
}

// Returns false only when a space of the floor cannot be found. A child that is not a Muro is
// skipped. RecorreEdificio acts on the result, while RedibujaPlantaActual ignores it.
bool TFormVisualizacion3D::DibujaPlanta(ObjetoBase* planta) {
  if (auto* p = dynamic_cast<Planta*>(planta)) p->Dibuja3D();
  for (const std::string& nombreEspacio : nombresHijos(planta)) {
    ObjetoBase* espacio = planta->BuscaPorNombre(nombreEspacio);
    if (!espacio) return false;
    if (auto* e = dynamic_cast<Espacio*>(espacio)) e->Dibuja3D();
    for (const std::string& nombreElemento : nombresHijos(espacio)) {
      auto* m = dynamic_cast<Muro*>(espacio->BuscaPorNombre(nombreElemento));
      if (!m) continue;
      switch (m->DameTipo()) {
        case kParedExterior:
          m->CalculaGeometria();
          geometriaDeHuecos(m);
          break;
        case kCubierta:
          // A roof gets its plane and polygon and its azimuth and inclination renewed before its
          // geometry; the other kinds go straight to CalculaGeometria. Openings come last, as for
          // exterior walls.
          m->CalculaPlanoYPoligono();
          m->CalculaAzimutInclinacion();
          m->CalculaGeometria();
          geometriaDeHuecos(m);
          break;
        case kParedTerreno:
        // Ground and interior walls share one branch, which leaves their openings alone.
        case kParedInterior:
          m->CalculaGeometria();
          break;
        default:
          break;
      }
    }
  }
  return true;
}

// Redraws a single floor, found by name in EdificioModelo, without touching the tools, the
// auxiliary lines or the axes.
void TFormVisualizacion3D::RedibujaPlantaActual() {
  if (!NombrePlantaActual.empty() && EdificioModelo)
    if (ObjetoBase* planta = EdificioModelo->BuscaPorNombre(NombrePlantaActual)) DibujaPlanta(planta);
  // Rendered in every case.
  RenderizaVista3D();
}

// Draws the building with the editing tools disabled and the auxiliary lines taken out of the
// scene; RedibujaEdificio is its counterpart, which enables the tools and draws the lines.
void TFormVisualizacion3D::DibujaEdificio() {
  ReiniciaHerramientas(false);
  bdLineas* lineas = bdLineas::DameInstancia();
  ListaCadenas nombres;
  lineas->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* l = dynamic_cast<Linea*>(lineas->BuscaPorNombre(n))) l->QuitaDeEscena();
  // In this edition the tools and lines are still reset above, but the building is not walked
  // here.
  if (Version::DameInstancia()->DameVersion() == Version::Duskarel) return;
  if (!edificio) return;
  RecorreEdificio();
}

void TFormVisualizacion3D::RedibujaEdificio() {
  ReiniciaHerramientas(true);
  bdLineas* lineas = bdLineas::DameInstancia();
  ListaCadenas nombres;
  lineas->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* l = dynamic_cast<Linea*>(lineas->BuscaPorNombre(n))) l->Dibuja3D(DamePanelVista(*VentanaVisualizacion));
  if (Version::DameInstancia()->DameVersion() == Version::Duskarel) return;
  if (!edificio) return;
  // The pointer is fetched again before the walk, but only if there was a building already; a null
  // one stays null.
  edificio = Edificio::DameInstancia("Edificio");
  RecorreEdificio();
}

void TFormVisualizacion3D::MostrarResultados(QAction* item) {
  // The menu item carries the node's identifier in its data. With no item or no such node the kind
  // is 0, which matches neither a space nor a window and leads to the message.
  poligono* nodo = item ? Escena->BuscaNodo(item->data().toInt()) : nullptr;
  const int tipo = nodo ? nodo->tipo : 0;
  if (principal && principal->ResultadosHabilitados() && (tipo == kEspacio || tipo == kVentana)) {
    principal->MuestraPanelResultados();
    return;
  }
  mensajes::muestra("No es posible mostrar los resultados", "Información", mensajes::Icono::Informacion);
}

QFileDialog* TFormVisualizacion3D::sdFoto() {
  // Made at the first request and reused after that, so the dialog remembers the folder and type
  // last used. The form is its parent and deletes it.
  if (!sdFoto_) {
    sdFoto_ = new QFileDialog(this, QString::fromUtf8("Guardar Imagen"));
    sdFoto_->setOption(QFileDialog::DontUseNativeDialog);
    sdFoto_->setAcceptMode(QFileDialog::AcceptSave);
    sdFoto_->setNameFilters({"Mapa de bits (.BMP) (*.BMP *.bmp)", "JPEG (.JPG) (*.JPG *.jpg)"});
    // The second type is chosen at first, with the bitmap's extension.
    sdFoto_->selectNameFilter(sdFoto_->nameFilters().at(1));
    sdFoto_->setDefaultSuffix("BMP");
    connect(sdFoto_, &QFileDialog::filterSelected, this, [this] { sdFotoTypeChange(sdFoto_); });
  }
  return sdFoto_;
}

// Keeps the extension in step with the chosen type. Qt adds the default suffix only to names typed
// without one, so an extension given by the user stays.
void TFormVisualizacion3D::sdFotoTypeChange(QFileDialog* dialogo) {
  const int tipo = dialogo->nameFilters().indexOf(dialogo->selectedNameFilter()) + 1;
  dialogo->setDefaultSuffix(tipo == 1 ? "BMP" : "JPG");
}

void TFormVisualizacion3D::btnEsferasClick() {
  // The menu text names what the next click will do, so it is the opposite of the state just set.
  if (EsferasVisibles) {
    Escena->OcultaEsferas(VentanaVisualizacion);
    btnEsferas->setText(u("Mostrar Esferas"));
    EsferasVisibles = false;
  } else {
    Escena->MuestraEsferas(VentanaVisualizacion);
    btnEsferas->setText(u("Ocultar Esferas"));
    EsferasVisibles = true;
  }
  // The end markers of the 3D auxiliary lines follow the spheres.
  PanelVista3D* panel = DamePanelVista(*VentanaVisualizacion);
  bdLineas* lineas = bdLineas::DameInstancia();
  for (int i = 0; i < lineas->NumeroHijos(); ++i) {
    auto* l = dynamic_cast<Linea*>(lineas->DameHijo(i));
    // Only lines whose tipoLinea is 1 are given end markers here.
    if (!l || l->tipoLinea != 1) continue;
    // EsferasVisibles already holds the new state. Comparing it with each line's own
    // marcasVisibles prevents markers from being made twice or removed when there are none.
    if (!EsferasVisibles && l->marcasVisibles) l->QuitaMarcasExtremos(panel);
    else if (EsferasVisibles && !l->marcasVisibles) l->CreaMarcasExtremos(panel, Defectos::DameInstancia()->Radio);
  }
}

void TFormVisualizacion3D::AgrupaSolerasContiguas() {
  // The work is done on the model; without a building nothing happens, and the view is not
  // rendered here.
  if (edificio) MantenimientoEdificio::AgrupaSolerasContiguas(*edificio);
}

void TFormVisualizacion3D::ActualizaParticionesInteriores() {
  if (edificio) MantenimientoEdificio::ActualizaParticionesInteriores(*edificio);
}

// ---------------------------------------------------------------- project tree window

void TFormVisualizacion3D::RegistraVentanaArbol(CreadorVentanaArbol creador) { creadorArbol() = std::move(creador); }

// Shows or hides the tree window. The button is checkable and has already toggled itself when this
// runs, so each path sets its state explicitly to match the window.
void TFormVisualizacion3D::btnArbolClick() {
  QWidget* ventana = forVentanaArbol ? forVentanaArbol->Ventana() : nullptr;
  if (ventana && ventana->isVisible()) {
    btnArbol->setChecked(false);
    ventana->hide();
    // Hiding the tree also removes the marks that its selection left in the scene, and the frame
    // is rendered so that this is seen.
    RestauraColores();
    RenderizaVista3D();
    return;
  }
  // The window is made at the first click by the registered creator and kept for later ones. If
  // none is registered, or it returns null, the user gets a notice and the button is released.
  if (!forVentanaArbol && creadorArbol()) forVentanaArbol = creadorArbol()(this, this);
  if (!forVentanaArbol) {
    btnArbol->setChecked(false);
    mensajes::AvisaNoDisponible("El árbol del Edificio");
    return;
  }
  // Showing the window rebuilds its tree from the model.
  btnArbol->setChecked(true);
  forVentanaArbol->Ventana()->show();
}

// Releases the button without running btnArbolClick, since setChecked does not send clicked; for
// use when the window is closed by other means.
void TFormVisualizacion3D::SueltaBotonArbol() { btnArbol->setChecked(false); }

void TFormVisualizacion3D::RestauraColores() { Escena->RestauraColores(); }

void TFormVisualizacion3D::MarcaEspacio(int identificador) { Escena->MarcaEspacio(identificador); }

void TFormVisualizacion3D::MarcaElementoArbol(const std::vector<std::string>& identificadores) {
  Escena->MarcaElementoArbol(identificadores);
}

// A large building's spaces, always half transparent, cover most of the view: drawn in
// software (no graphics card), multisampling and the order-independent translucency
// pass cost about three quarters of each frame of a rotation. Plain blending in drawing
// order shows the spaces alike (they share one colour); it differs only where
// see-through elements of different colours overlap.
void TFormVisualizacion3D::PreparaDibujoRapido() {
  VentanaVisualizacion->GetRenderWindow()->SetMultiSamples(0);
  vtkNew<vtkRenderStepsPass> pasos;
  // The renderer takes its own reference to the pass, so the local vtkNew may go out of scope at
  // the end of the method.
  VentanaVisualizacion->GetRenderer()->SetPass(pasos);
}

// Draws a frame at once, in the calling thread. Several scene changes should therefore be followed
// by one call and not by one each.
void TFormVisualizacion3D::RenderizaVista3D() { VentanaVisualizacion->GetRenderWindow()->Render(); }

poligono* TFormVisualizacion3D::BuscaElemento(int identificador) { return Escena->BuscaNodo(identificador); }

// The element menus mark one element at a time (the one marked before gets its colour
// back) and take the normal arrow away. The project defaults may turn marking off.
void TFormVisualizacion3D::MarcarElemento(poligono* elemento) {
  // A null element changes nothing: the earlier mark and arrow stay as they are.
  if (!elemento) return;
  Escena->QuitaNormal();
  // The arrow has already gone by now, even when the defaults turn marking off.
  if (Defectos::DameInstancia()->Marcar3D != 0) Escena->MarcaElemento(elemento->codigo);
}

void TFormVisualizacion3D::MostrarNormal(poligono* elemento) {
  // The node is looked up again by its code, so what DibujaNormal receives comes from the scene's
  // present nodes and not from the caller's pointer.
  if (elemento) Escena->DibujaNormal(Escena->BuscaNodo(elemento->codigo));
}
