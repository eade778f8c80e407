#include "view3d/ui/TFormVisualizacion3D.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <vtkRenderWindow.h>

#include "core/Contenedor.h"
#include "core/Defectos.h"
#include "core/ObjetoBase.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Ventana.h"
#include "model/bdLineas.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "platform/Mensajes.h"
#include "view3d/AccesoResultados.h"
#include "view3d/MantenimientoEdificio.h"
#include "view3d/ui/Vedificio.h"

namespace {

constexpr int kEspacio = 2;
constexpr int kParedExterior = 3;
constexpr int kVentana = 4;
constexpr int kParedInterior = 5;
constexpr int kParedTerreno = 6;
constexpr int kCubierta = 8;
constexpr int kProteccion = 54;
constexpr int kPuenteTermico = 63;
constexpr int kSombraLejana = 64;

QToolButton* boton(QWidget* padre, QHBoxLayout* fila, const char* nombre) {
  auto* b = new QToolButton(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setCheckable(true);
  fila->addWidget(b);
  return b;
}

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

void geometriaDeHuecos(ObjetoBase* muro) {
  for (ObjetoBase* h : hijos(muro))
    if (auto* v = dynamic_cast<Ventana*>(h)) v->CalculaGeometria();
}

TFormVisualizacion3D::CreadorVentanaArbol& creadorArbol() {
  static TFormVisualizacion3D::CreadorVentanaArbol creador;
  return creador;
}

void noDisponible(const std::string& orden) { mensajes::AvisaNoDisponible("La orden \"" + orden + "\""); }

}  // namespace

TFormVisualizacion3D::TFormVisualizacion3D(QWidget* padre) : QWidget(padre) {
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  auto* fila = new QHBoxLayout();
  columna->addLayout(fila);
  btnCrearVentana = boton(this, fila, "btnCrearVentana");
  btnBorrar = boton(this, fila, "btnBorrar");
  btnLinea = boton(this, fila, "btnLinea");
  btnCrearPlanta = boton(this, fila, "btnCrearPlanta");
  btnPoliLinea = boton(this, fila, "btnPoliLinea");
  btnInsertarVertice = boton(this, fila, "btnInsertarVertice");
  btnCrearEspacio = boton(this, fila, "btnCrearEspacio");
  btnCrearMuros = boton(this, fila, "btnCrearMuros");
  btnLineaCumbre = boton(this, fila, "btnLineaCumbre");
  btnCrearCubiertas = boton(this, fila, "btnCrearCubiertas");
  btnForjados = boton(this, fila, "btnForjados");
  btnForjadosA = boton(this, fila, "btnForjadosA");
  btnUnirEspacios = boton(this, fila, "btnUnirEspacios");
  btnArbol = boton(this, fila, "btnArbol");
  btnArbol->setToolTip(QString::fromUtf8("Visualizar árbol del Edificio"));
  btnArbol->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  connect(btnArbol, &QToolButton::clicked, this, [this] { btnArbolClick(); });
  btnElementosVisibles = new QToolButton(this);
  btnElementosVisibles->setObjectName("btnElementosVisibles");
  btnElementosVisibles->setText(QString::fromUtf8("Elementos Visibles"));
  btnElementosVisibles->setPopupMode(QToolButton::MenuButtonPopup);
  fila->addWidget(btnElementosVisibles);
  fila->addStretch();
  connect(btnElementosVisibles, &QToolButton::clicked, this, [this] { BotonElementosVisiblesClick(); });

  VentanaVisualizacion = new BCBvtkRenderWindow(this);
  VentanaVisualizacion->setObjectName("VentanaVisualizacion");
  VentanaVisualizacion->PonColor(BCBvtkRenderWindow::clMoneyGreen);
  columna->addWidget(VentanaVisualizacion, 1);
  VentanaVisualizacion->GetRenderWindow();
  VentanaVisualizacion->GetRenderer();
  VentanaVisualizacion->GetInteractor();

  Vedificio_ = new Vedificio(VentanaVisualizacion);
  EscenaEdificio::PonEscena(Vedificio_);
}

TFormVisualizacion3D::~TFormVisualizacion3D() {
  // The tree window asks this view for its scene: it goes first.
  if (forVentanaArbol) delete forVentanaArbol->Ventana();
  forVentanaArbol = nullptr;
  // The scene goes before the panel whose renderer holds its actors.
  delete Vedificio_;
  Vedificio_ = nullptr;
}

std::array<QToolButton*, 13> TFormVisualizacion3D::BotonesHerramientas() const {
  return {btnCrearVentana, btnBorrar,         btnLinea,    btnCrearPlanta, btnPoliLinea,
          btnInsertarVertice, btnCrearEspacio, btnCrearMuros, btnLineaCumbre, btnCrearCubiertas,
          btnForjados,     btnForjadosA,      btnUnirEspacios};
}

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
  for (const std::string& nombrePlanta : nombresHijos(edificio)) {
    ObjetoBase* planta = edificio->BuscaPorNombre(nombrePlanta);
    if (!planta) continue;
    if (auto* p = dynamic_cast<Planta*>(planta)) p->Dibuja3D();
    for (const std::string& nombreEspacio : nombresHijos(planta)) {
      ObjetoBase* espacio = planta->BuscaPorNombre(nombreEspacio);
      if (!espacio) return;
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
            m->CalculaPlanoYPoligono();
            m->CalculaAzimutInclinacion();
            m->CalculaGeometria();
            geometriaDeHuecos(m);
            break;
          case kParedTerreno:
          case kParedInterior:
            m->CalculaGeometria();
            break;
          default:
            break;
        }
      }
    }
  }
  Vedificio_->ActualizaEjes();
  escenaConstruida_ = true;
}

void TFormVisualizacion3D::DibujaEdificio() {
  ReiniciaHerramientas(false);
  bdLineas* lineas = bdLineas::DameInstancia();
  ListaCadenas nombres;
  lineas->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* l = dynamic_cast<Linea*>(lineas->BuscaPorNombre(n))) l->QuitaDeEscena();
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
  edificio = Edificio::DameInstancia("Edificio");
  RecorreEdificio();
}

void TFormVisualizacion3D::MostrarResultados(QAction* item) {
  poligono* nodo = item ? Vedificio_->BuscaNodo(item->data().toInt()) : nullptr;
  const int tipo = nodo ? nodo->tipo : 0;
  if (principal && principal->ResultadosHabilitados() && (tipo == kEspacio || tipo == kVentana)) {
    principal->MuestraPanelResultados();
    return;
  }
  mensajes::muestra("No es posible mostrar los resultados", "Información", mensajes::Icono::Informacion);
}

QFileDialog* TFormVisualizacion3D::sdFoto() {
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

void TFormVisualizacion3D::sdFotoTypeChange(QFileDialog* dialogo) {
  const int tipo = dialogo->nameFilters().indexOf(dialogo->selectedNameFilter()) + 1;
  dialogo->setDefaultSuffix(tipo == 1 ? "BMP" : "JPG");
}

void TFormVisualizacion3D::BotonElementosVisiblesClick() {
  if (Version::DameInstancia()->DameVersion() != Version::SegundaMarca) return;
  if (CubiertasVisibles == 0) {
    btnMostrarTodoClick();
    return;
  }
  MurosInteriores1Click();
  MurosExteriores1Click();
  ParedesCTerreno1Click();
  CubiertasVisibles1Click();
  Ventanas1Click();
  ToldosVisibles1Click();
  ObjetosLejanos2Click();
  PuentesTrmicos1Click();
  btnEsferasClick();
}

void TFormVisualizacion3D::btnMostrarTodoClick() {
  for (int tipo : {1, kEspacio, kParedExterior, kVentana, kParedInterior, kParedTerreno, kCubierta, kProteccion,
                   kPuenteTermico, kSombraLejana})
    Vedificio_->MuestraTipo(tipo, true);
  esferasVisibles = true;
  CubiertasVisibles = 1;
  VentanaVisualizacion->GetRenderWindow()->Render();
}

void TFormVisualizacion3D::CubiertasVisibles1Click() {
  CubiertasVisibles = Vedificio_->ConmutaVisibilidad(kCubierta) ? 1 : 0;
  VentanaVisualizacion->GetRenderWindow()->Render();
}

namespace {
void conmuta(Vedificio* escena, BCBvtkRenderWindow* panel, int tipo) {
  escena->ConmutaVisibilidad(tipo);
  panel->GetRenderWindow()->Render();
}
}  // namespace

void TFormVisualizacion3D::MurosInteriores1Click() { conmuta(Vedificio_, VentanaVisualizacion, kParedInterior); }
void TFormVisualizacion3D::MurosExteriores1Click() { conmuta(Vedificio_, VentanaVisualizacion, kParedExterior); }
void TFormVisualizacion3D::ParedesCTerreno1Click() { conmuta(Vedificio_, VentanaVisualizacion, kParedTerreno); }
void TFormVisualizacion3D::Ventanas1Click() { conmuta(Vedificio_, VentanaVisualizacion, kVentana); }
void TFormVisualizacion3D::ToldosVisibles1Click() { conmuta(Vedificio_, VentanaVisualizacion, kProteccion); }
void TFormVisualizacion3D::ObjetosLejanos2Click() { conmuta(Vedificio_, VentanaVisualizacion, kSombraLejana); }
void TFormVisualizacion3D::PuentesTrmicos1Click() { conmuta(Vedificio_, VentanaVisualizacion, kPuenteTermico); }
void TFormVisualizacion3D::btnEsferasClick() { esferasVisibles = !esferasVisibles; }

void TFormVisualizacion3D::AgrupaSolerasContiguas() {
  if (edificio) MantenimientoEdificio::AgrupaSolerasContiguas(*edificio);
}

void TFormVisualizacion3D::ActualizaParticionesInteriores() {
  if (edificio) MantenimientoEdificio::ActualizaParticionesInteriores(*edificio);
}

// ---------------------------------------------------------------- project tree window

void TFormVisualizacion3D::RegistraVentanaArbol(CreadorVentanaArbol creador) { creadorArbol() = std::move(creador); }

void TFormVisualizacion3D::btnArbolClick() {
  QWidget* ventana = forVentanaArbol ? forVentanaArbol->Ventana() : nullptr;
  if (ventana && ventana->isVisible()) {
    btnArbol->setChecked(false);
    ventana->hide();
    RestauraColores();
    RenderizaVista3D();
    return;
  }
  if (!forVentanaArbol && creadorArbol()) forVentanaArbol = creadorArbol()(this, this);
  if (!forVentanaArbol) {
    btnArbol->setChecked(false);
    mensajes::AvisaNoDisponible("El \xC3\xA1rbol del Edificio");
    return;
  }
  // Showing the window rebuilds its tree from the model.
  btnArbol->setChecked(true);
  forVentanaArbol->Ventana()->show();
}

void TFormVisualizacion3D::SueltaBotonArbol() { btnArbol->setChecked(false); }

void TFormVisualizacion3D::RestauraColores() { Vedificio_->RestauraColores(); }

void TFormVisualizacion3D::MarcaEspacio(int identificador) {
  Vedificio_->MarcaElemento(identificador);
  RenderizaVista3D();
}

void TFormVisualizacion3D::MarcaElementoArbol(const std::vector<std::string>& identificadores) {
  for (const std::string& id : identificadores) Vedificio_->MarcaElemento(std::atoi(id.c_str()));
  RenderizaVista3D();
}

void TFormVisualizacion3D::RenderizaVista3D() { VentanaVisualizacion->GetRenderWindow()->Render(); }

poligono* TFormVisualizacion3D::BuscaElemento(int identificador) { return Vedificio_->BuscaNodo(identificador); }

// The element menus mark one element at a time: the one marked before gets its colour
// back with the others. The project defaults may turn marking off.
void TFormVisualizacion3D::MarcarElemento(poligono* elemento) {
  if (!elemento || Defectos::DameInstancia()->Marcar3D == 0) return;
  Vedificio_->RestauraColores();
  Vedificio_->MarcaElemento(elemento->codigo);
  RenderizaVista3D();
}

void TFormVisualizacion3D::EditarElemento(poligono*) { noDisponible("Editar"); }
void TFormVisualizacion3D::EliminarElemento(poligono*) { noDisponible("Eliminar"); }
void TFormVisualizacion3D::EliminarMuros(poligono*) { noDisponible("Eliminar Cerramientos"); }
void TFormVisualizacion3D::NoVisible1Click(poligono*) { noDisponible("Ocultar"); }
void TFormVisualizacion3D::MostrarFloor1Click(poligono*) { noDisponible("Mostrar Planta Completa"); }
void TFormVisualizacion3D::OcultarFloor1Click(poligono*) { noDisponible("Ocultar Planta Completa"); }
void TFormVisualizacion3D::MostrarSpace1Click(poligono*) { noDisponible("Mostrar Espacio Completo"); }
void TFormVisualizacion3D::OcultarSpaceClick(poligono*) { noDisponible("Ocultar Espacio Completo"); }
void TFormVisualizacion3D::MostrarNormal(poligono*) { noDisponible("Mostrar la normal exterior"); }
void TFormVisualizacion3D::EspacioMultiplicado(poligono*) { noDisponible("Espacio Multiplicado"); }
void TFormVisualizacion3D::Acondicionado(poligono*) { noDisponible("Acondicionado"); }
void TFormVisualizacion3D::NoAcondicionado(poligono*) { noDisponible("No acondicionado"); }
void TFormVisualizacion3D::NoHabitable(poligono*) { noDisponible("No habitable"); }
void TFormVisualizacion3D::ListarCondiciones(poligono*, const std::string& condicion) {
  noDisponible(texto1252::aUtf8(condicion));
}
void TFormVisualizacion3D::CambiarAMuroExt(poligono*) { noDisponible("Cambiar a Cerramiento Exterior"); }
void TFormVisualizacion3D::CambiarAMuroInt(poligono*) { noDisponible("Cambiar a Cerramiento Interior"); }
void TFormVisualizacion3D::CambiarAMuroCub(poligono*) { noDisponible("Cambiar a Cubierta"); }
void TFormVisualizacion3D::CambiarAMuroTer(poligono*) {
  noDisponible("Cambiar a Cerramiento en Contacto con el Terreno");
}
void TFormVisualizacion3D::CambiarAMuroMed(poligono*) { noDisponible("Cambiar a Medianera"); }
void TFormVisualizacion3D::Triangular(poligono*) { noDisponible("Triangular"); }
void TFormVisualizacion3D::CambiarAMuroExtLista(QTreeWidget*) { noDisponible("Cambiar a Cerramiento Exterior"); }
void TFormVisualizacion3D::CambiarAMuroCubLista(QTreeWidget*) { noDisponible("Cambiar a Cubierta"); }
void TFormVisualizacion3D::CambiarAMuroTerLista(QTreeWidget*) {
  noDisponible("Cambiar a Cerramiento en Contacto con el Terreno");
}
void TFormVisualizacion3D::CambiarAMuroMedLista(QTreeWidget*) { noDisponible("Cambiar a Medianera"); }
