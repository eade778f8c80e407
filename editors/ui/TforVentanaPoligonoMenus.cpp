// The context menus of the plan: what lies under a right-button release (a shade, a
// line, a side or the inside of the current space, the plant or the outside) and the
// menu each opens, with the shade menu's items and the shade tool button.
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QToolButton>

#include "core/HijosObjeto.h"
#include "editors/ui/PlanoComun.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "editors/ui/VistaEspacio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Edificio.h"
#include "model/Poligono.h"
#include "model/Punto3D.h"
#include "model/Sombra.h"
#include "model/bdLineas.h"
#include "model/bdSombras.h"
#include "platform/Mensajes.h"

using namespace plano;

namespace {

// Builds the plan's context menus once, then picks one for a clicked point by testing from the
// most specific thing to the least: shades, lines, spaces, the plant. CreaMenus has to run first,
// since the other methods use its actions. MenuContextual leaves what was hit in
// sombraSeleccionada, lineaSeleccionada and ventanaSeleccionada, and the items' handlers work from
// those, not from the point. A side and the inside of a space share pmPropiedades, so the Prepara
// methods set its items again before AbreMenu shows it.
QAction* item(QMenu* menu, const char* nombre, const char* texto) {
  QAction* a = menu->addAction(QString::fromUtf8(texto));
  a->setObjectName(nombre);
  return a;
}

// Hands the submenu back for filling and, through accion, the entry that opens it, which can then
// be switched on and off as mnuContorno is. The two get different object names, such as "mnuSuelo"
// and "mnuSuelo_menu".
QMenu* submenu(QMenu* menu, QAction*& accion, const char* nombre, const char* texto) {
  QMenu* m = menu->addMenu(QString::fromUtf8(texto));
  accion = m->menuAction();
  accion->setObjectName(nombre);
  m->setObjectName(QString(nombre) + "_menu");
  return m;
}

}  // namespace

void TforVentanaPoligono::CreaMenus() {
  pmPropiedades = new QMenu(this);
  pmPropiedades->setObjectName("pmPropiedades");
  QMenu* contorno = submenu(pmPropiedades, mnuContorno, "mnuContorno", "Contorno");
  Exterior1 = item(contorno, "Exterior1", "Exterior");
  Medianero1 = item(contorno, "Medianero1", "Medianera");
  ContactoconTerreno2 = item(contorno, "ContactoconTerreno2", "Contacto con Terreno");
  // A side shared with another space of the floor becomes the partition between them.
  OtroEspacio2 = item(contorno, "OtroEspacio2", "Otro Espacio");
  QMenu* suelo = submenu(pmPropiedades, mnuSuelo, "mnuSuelo", "Definición suelo");
  mnuContactoTerreno = item(suelo, "mnuContactoTerreno", "Contacto con terreno");
  mnuOtroEspacio = item(suelo, "mnuOtroEspacio", "Otro espacio");
  mnuExterior = item(suelo, "mnuExterior", "Exterior");
  QMenu* techo = submenu(pmPropiedades, mnuTechoRoofsol, "mnuTechoRoofsol", "Definición techo");
  mnuTechoConvencional = item(techo, "mnuTechoConvencional", "Exterior");
  OtroEspacio1 = item(techo, "OtroEspacio1", "Otro Espacio");
  btnCubierta = item(techo, "btnCubierta", "Cubierta");
  ContactoconTerreno1 = item(techo, "ContactoconTerreno1", "Contacto con Terreno");
  pmPropiedades->addSeparator();
  auto tipo = [this](const char* nombre, const char* texto, void (TforVentanaPoligono::*orden)()) {
    QAction* a = item(pmPropiedades, nombre, texto);
    a->setCheckable(true);
    // The handler sets the ticks itself: the one Qt gave on the click is taken back first.
    connect(a, &QAction::triggered, this, [this, a, orden](bool marcado) {
      // Qt has already flipped the tick when triggered arrives. Left so, MarcaTipoEspacio would
      // find a newly chosen kind checked and return without storing it. Clicking an unticked one:
      // marcado is true, it goes back to false, and the handler ticks it. Clicking the ticked one:
      // marcado is false, it goes back to true, and the handler leaves it.
      a->setChecked(!marcado);
      (this->*orden)();
    });
    return a;
  };
  btnAcondicionado = tipo("btnAcondicionado", "Acondicionado", &TforVentanaPoligono::btnAcondicionadoClick);
  btnNoAcondicionado = tipo("btnNoAcondicionado", "No Acondicionado", &TforVentanaPoligono::btnNoAcondicionadoClick);
  btnNoHabitable = tipo("btnNoHabitable", "No Habitable", &TforVentanaPoligono::btnNoHabitableClick);
  btnAcondicionado->setChecked(true);
  pmPropiedades->addSeparator();
  // The space's own dialog, where it is named (the 3D view's tree opens the same one).
  EditarEspacio1 = item(pmPropiedades, "EditarEspacio1", "Editar Espacio");
  connect(EditarEspacio1, &QAction::triggered, this, [this] { EditarEspacioClick(); });
  btnEliminarEspacio2 = item(pmPropiedades, "btnEliminarEspacio2", "Eliminar Espacio");
  connect(btnEliminarEspacio2, &QAction::triggered, this, [this] { btnEliminarEspacioClick(); });
  Muros1 = item(pmPropiedades, "Muros1", "Muros");
  Muros1->setVisible(false);
  // The pairs must share one type for the braced list to deduce, so a handler added here needs the
  // same signature as the others.
  for (auto [a, orden] : {std::pair{Exterior1, &TforVentanaPoligono::mnuContornoClick},
                          std::pair{Medianero1, &TforVentanaPoligono::Medianero1Click},
                          std::pair{ContactoconTerreno2, &TforVentanaPoligono::ContactoconTerreno2Click},
                          std::pair{OtroEspacio2, &TforVentanaPoligono::OtroEspacio2Click},
                          std::pair{mnuContactoTerreno, &TforVentanaPoligono::mnuContactoTerrenoClick},
                          std::pair{mnuOtroEspacio, &TforVentanaPoligono::mnuOtroEspacioClick},
                          std::pair{mnuExterior, &TforVentanaPoligono::mnuExteriorClick},
                          std::pair{mnuTechoConvencional, &TforVentanaPoligono::mnuTechoConvencionalClick},
                          std::pair{OtroEspacio1, &TforVentanaPoligono::OtroEspacio1Click},
                          std::pair{ContactoconTerreno1, &TforVentanaPoligono::ContactoconTerreno1Click},
                          std::pair{btnCubierta, &TforVentanaPoligono::btnCubiertaClick},
                          std::pair{Muros1, &TforVentanaPoligono::Muros1Click}}) {
    // A structured binding cannot be captured by a lambda before C++20, so it goes through a plain
    // copy, held by value because the loop variable ends with each turn.
    auto o = orden;
    connect(a, &QAction::triggered, this, [this, o] { (this->*o)(); });
  }

  pmPropiedadesExternas = new QMenu(this);
  pmPropiedadesExternas->setObjectName("pmPropiedadesExternas");
  mnuDatosGenerales = item(pmPropiedadesExternas, "mnuDatosGenerales", "Datos generales");
  connect(mnuDatosGenerales, &QAction::triggered, this, [this] { mnuDatosGeneralesClick(); });
  mnuCondicionesOperacionales =
      item(pmPropiedadesExternas, "mnuCondicionesOperacionales", "Definición Condiciones operacionales");
  pmPropiedadesExternas->addSeparator();
  CrearPlanta1 = item(pmPropiedadesExternas, "CrearPlanta1", "Crear Planta");
  connect(CrearPlanta1, &QAction::triggered, this, [this] { btnCrearPlantaClick(); });

  popupSombras = new QMenu(this);
  popupSombras->setObjectName("popupSombras");
  Editar1 = item(popupSombras, "Editar1", "Editar");
  connect(Editar1, &QAction::triggered, this, [this] { Editar1Click(); });
  Eliminar1 = item(popupSombras, "Eliminar1", "Eliminar");
  connect(Eliminar1, &QAction::triggered, this, [this] { Eliminar1Click(); });

  popupCubiertas = new QMenu(this);
  popupCubiertas->setObjectName("popupCubiertas");
  // These two get their handlers in ConectaColocacion, which has to run after this, once the
  // actions exist.
  btnEditarLineaCubierta = item(popupCubiertas, "btnEditarLineaCubierta", "Editar");
  btnEliminarLineaCubierta = item(popupCubiertas, "btnEliminarLineaCubierta", "Eliminar");

  pmPlanta = new QMenu(this);
  pmPlanta->setObjectName("pmPlanta");
  AlturaPlanta1 = item(pmPlanta, "AlturaPlanta1", "Editar  Alturas");
  connect(AlturaPlanta1, &QAction::triggered, this, [this] {
    if (editaAlturas) editaAlturas();
    else mensajes::AvisaNoDisponible("Editar alturas");
  });
  btnEliminarPlanta1 = item(pmPlanta, "btnEliminarPlanta1", "Eliminar Planta");
  connect(btnEliminarPlanta1, &QAction::triggered, this, [this] { btnEliminarPlantaClick(); });
}

void TforVentanaPoligono::AbreMenu(QMenu* menu) {
  // popup returns at once, so an item's handler runs after MenuContextual has ended; what was hit
  // must therefore live in members. With the hook set, opening the menu is left to it.
  if (abreMenu) abreMenu(menu);
  else menu->popup(QCursor::pos());
}

// Needs xMetros and yMetros already set to the clicked point in plan metres. True means a shade or
// a line took the click; false also comes back after a space, side, plant or outside menu has
// opened, so it does not mean that nothing was shown.
bool TforVentanaPoligono::MenuContextual() {
  bdSombras* sombras = bdSombras::DameInstancia();
  for (ObjetoBase* o : hijos::Todos(sombras))
    if (auto* s = dynamic_cast<Sombra*>(o); s && s->ContienePunto(xMetros, yMetros)) {
      sombraSeleccionada = s;
      AbreMenu(popupSombras);
      return true;
    }
  bdLineas_ = bdLineas::DameInstancia();
  for (ObjetoBase* o : hijos::Todos(bdLineas_))
    if (auto* l = dynamic_cast<Linea*>(o); l && l->EstaCerca(Punto3D{xMetros, yMetros, 0.0f})) {
      lineaSeleccionada = l;
      // A window's line stands for its window: "Editar" opens the window's own dialog.
      ventanaSeleccionada = l->tipoLinea == 2 ? VentanaDeLinea(*l) : nullptr;
      // A roof line (1) can be edited, and a window's line (2) only if its window was found; an
      // auxiliary line (0) can just be deleted.
      btnEditarLineaCubierta->setEnabled(l->tipoLinea == 1 || ventanaSeleccionada);
      AbreMenu(popupCubiertas);
      return true;
    }
  // A click inside another space of the plant is about that space: it becomes the
  // current one, as if chosen in the space selector, and its menu opens.
  if (espacioActual.empty() || LocalizaPuntoActual() == 0) {
    BuscaModelo();
    ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
    for (ObjetoBase* e : planta ? hijos::Todos(planta) : std::vector<ObjetoBase*>{}) {
      Poligono* contorno = contornoDe(bdPoligonos_, e);
      int lado = -1;
      // Only a hit inside, code 1, changes the current space; a click on another space's side
      // leaves the selection alone.
      if (!contorno || e->DameNombre() == espacioActual || contorno->LocalizaClic(xMetros, yMetros, lado) != 1) continue;
      const int i = cbEspacio->findText(aQt(e->DameNombre()));
      if (i < 0) continue;
      cbEspacio->setCurrentIndex(i);
      // Called right after the index is set so that the point is located again below against the
      // space just chosen.
      cbEspacioChange();
      break;
    }
  }
  int codigo = 0;
  if (!espacioActual.empty()) codigo = LocalizaPuntoActual();
  else if (!plantaActual.empty()) {
    int lado = -1;
    // The plant's outline answers 1 for its inside too; turned into 4, it opens the plant's menu
    // and not a space's. A hit on the outline's side becomes 0 and opens the outside menu.
    codigo = poligonoActual && poligonoActual->LocalizaClic(xMetros, yMetros, lado) == 1 ? 4 : 0;
  }
  switch (codigo) {
    case 0: MuestraMenuExterior(); break;
    case 1: PreparaMenuEspacio(); break;
    case 3: PreparaMenuLado(); break;
    case 4: MuestraMenuPlanta(); break;
    default: break;
  }
  return false;
}

// Both callers pass false to clear what the shared menu kept from its last opening, then enable
// what suits the click.
void TforVentanaPoligono::HabilitaMenus(bool habilitado) {
  for (QAction* a : {mnuContorno, mnuSuelo, mnuCondicionesOperacionales}) a->setEnabled(habilitado);
  mnuTechoConvencional->setEnabled(true);
}

void TforVentanaPoligono::PreparaMenuLado() {
  HabilitaMenus(false);
  // Hidden on the shared menu, so PreparaMenuEspacio has to show them again.
  btnNoAcondicionado->setVisible(false);
  btnAcondicionado->setVisible(false);
  mnuContorno->setEnabled(true);
  OtroEspacio2->setEnabled(VecinoDelLado() != nullptr);
  AbreMenu(pmPropiedades);
}

void TforVentanaPoligono::PreparaMenuEspacio() {
  HabilitaMenus(false);
  btnNoAcondicionado->setVisible(true);
  btnAcondicionado->setVisible(true);
  // The ticks say the kind of the space the menu is for, not of the last one changed.
  if (ObjetoBase* espacio = DameElemento("Espacio", 2)) {
    // setChecked does not emit triggered, so filling the ticks runs no handler and changes nothing
    // in the space. A kind that matches none of the three texts leaves all unticked.
    std::string tipo;
    espacio->DamePropiedad("TipoEspacio", tipo);
    btnAcondicionado->setChecked(tipo == "Acondicionado");
    btnNoAcondicionado->setChecked(tipo == "No acondicionado");
    btnNoHabitable->setChecked(tipo == "No habitable");
  }
  // mnuContorno stays off as HabilitaMenus left it: a contour kind needs a side, and here the
  // click was inside.
  for (QAction* a : {mnuTechoConvencional, mnuCondicionesOperacionales, mnuSuelo, mnuContactoTerreno, mnuOtroEspacio})
    a->setEnabled(true);
  AbreMenu(pmPropiedades);
}

void TforVentanaPoligono::MuestraMenuExterior() { AbreMenu(pmPropiedadesExternas); }

void TforVentanaPoligono::MuestraMenuPlanta() { AbreMenu(pmPlanta); }

void TforVentanaPoligono::Editar1Click() {
  if (!sombraSeleccionada) return;
  if (editaSombra) editaSombra(sombraSeleccionada);
  else mensajes::AvisaNoDisponible("La edición de sombras");
}

void TforVentanaPoligono::Eliminar1Click() {
  if (!sombraSeleccionada) return;
  // Its drawing leaves the 3D scene with it, and the plan no longer shows it.
  sombraSeleccionada->Borra3D();
  // Unlike the outlines in bdPoligonos_, which are deleted by hand after QuitaHijo, the shade is
  // gone after this call, so the 3D clean-up comes before it and the pointer is cleared next.
  bdSombras::DameInstancia()->QuitaHijo(sombraSeleccionada);  // the list destroys it
  sombraSeleccionada = nullptr;
  MarcaCambio();
  Redibuja();
}

void TforVentanaPoligono::EditarEspacioClick() {
  BuscaModelo();
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  auto* espacio = dynamic_cast<Espacio*>(planta && !espacioActual.empty() ? hijos::Llamado(*planta, espacioActual) : nullptr);
  if (!espacio) return;
  VistaEspacio vista(espacio);
  vista.Mostrar();
  Redibuja();
}

void TforVentanaPoligono::mnuDatosGeneralesClick() {
  if (muestraDatosGenerales) muestraDatosGenerales();
  else mensajes::AvisaNoDisponible("Datos generales");
}

void TforVentanaPoligono::btnSombraClick() {
  // btnSombra is not in the list, so its own state is kept; SueltaSombra raises it at the release,
  // which makes one press of the tool good for one shade.
  LevantaBotones({btnRectangulo, btnPoliLinea, btnDesplaza, btnBorra, btnLinea, btnCrearEspacio, btnLineaCubierta,
                  btnVentana});
}
