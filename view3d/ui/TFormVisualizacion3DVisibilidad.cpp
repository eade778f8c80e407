// The 3D view's visibility commands: the items of "Elementos Visibles" that show and hide
// whole kinds (each with its flag, captions and images), "Mostrar Todo", the run-time
// element menus' show and hide entries, and the selection mode.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>
#include <initializer_list>

#include "core/Version.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

constexpr int kMarca = 10;        // the check image
// Tested by conmuta, which then leaves PonImagen uncalled. It differs from kSinImagen, whose -1 is
// handed on to PonImagen.
constexpr int kSinCambio = -2;    // the item keeps the image it has
constexpr int kSinImagen = -1;

// One menu item's texts and images for its two states. The item is found by its object name, and
// the captions tell the state just reached, not what the next click will do.
struct Conmutador {
  const char* item;
  const char* visible;
  const char* oculto;
  int imagenVisible, imagenOculta;
};

QString u(const char* texto) { return QString::fromUtf8(texto); }

// Gives null for a null pointer and for a poligono that is not a scene node.
NodoVedificio* nodoDe(poligono* p) { return dynamic_cast<NodoVedificio*>(p); }

}  // namespace

namespace {

// A flag at 0 shows its kinds, any other value hides them, in the order given.
void conmuta(TFormVisualizacion3D& f, const Conmutador& c, int& bandera, std::initializer_list<int> tipos) {
  // A missing item costs only the caption and image: the flag and the scene still change.
  QAction* a = f.popElementosVisibles->findChild<QAction*>(QString::fromLatin1(c.item));
  const bool muestra = bandera == 0;
  const int imagen = muestra ? c.imagenVisible : c.imagenOculta;
  if (a && imagen != kSinCambio) f.PonImagen(a, imagen);
  // From 0, VerPlantas becomes 1 with image 0, "Plantas Visibles" and MuestraTipo(1). The next
  // click makes it 0 with image 5, "Plantas No Visibles" and OcultaTipo(1). Since other values
  // hide too, the flag ends as 0 or 1 whatever it held.
  bandera = muestra ? 1 : 0;
  if (a) a->setText(u(muestra ? c.visible : c.oculto));
  for (int tipo : tipos) {
    if (muestra) f.Escena->MuestraTipo(tipo);
    else f.Escena->OcultaTipo(tipo);
  }
}

// The fields run item, shown caption, hidden caption, shown image, hidden image. The item name
// must be the same text as in ConectaVisibilidad's table, or the click and the caption would
// concern different actions.
const Conmutador kPlantas{"PlantasVisibles1", "Plantas Visibles", "Plantas No Visibles", 0, 5};
const Conmutador kEspacios{"EspaciosVisibles1", "Espacios Visibles", "Espacios No Visibles", 1, 6};
const Conmutador kInteriores{"MurosInterioresVisibles1", "Cerramientos Interiores Visibles",
                             "Cerramientos Interiores No Visibles", 4, 9};
const Conmutador kExteriores{"MurosExterioresVisibles1", "Cerramientos Exteriores Visibles",
                             "Cerramientos Exteriores No Visibles", 3, 8};
const Conmutador kTerreno{"ParedesCTerreno1", "Cerramientos C. Terreno Visibles",
                          "Cerramientos C. Terreno No Visibles", 21, 38};
const Conmutador kCubiertas{"CubiertasVisibles1", "Cubiertas Visibles", "Cubiertas No Visibles", 35, 37};
const Conmutador kVentanas{"VentanasVisibles1", "Ventanas Visibles", "Ventanas No Visibles", 2, 7};
// Both images are kSinImagen and not kSinCambio, so each toggle still calls PonImagen with -1.
const Conmutador kProtecciones{"ToldosVisibles1", "Protecciones Visibles", "Protecciones No Visibles", kSinImagen,
                               kSinImagen};
// The same image serves both states, so only the caption tells them apart.
const Conmutador kLejanos{"ObjetosLejanos2", "Objetos Lejanos Visibles", "Objetos Lejanos No Visibles", 21, 21};
const Conmutador kMalla{"MalladeAlambre2", "Malla Visible", "Malla No Visible", 19, 39};
// Position i goes with VerPuentes[i] and kind 42 + i: kPuentes[4], PILAR, switches kind 46.
// Reordering the rows would put captions on the wrong kinds. The last five rows leave the item's
// image alone.
const Conmutador kPuentes[9] = {
    {"Puentestrmicostipo12", "OTROS Visibles", "OTROS No Visibles", 11, 11},
    {"Puentestrmicostipo22", "HUECO_VENTANA Visibles", "HUECO_VENTANA No Visibles", 12, 12},
    {"Puentestrmicostipo32", "FRENTE_FORJADO Visibles", "FRENTE_FORJADO No Visibles", 13, 13},
    {"Puentestrmicostipo42", "UNION_CUBIERTA Visibles", "UNION_CUBIERTA No Visibles", 14, 14},
    {"Puentestrmicostipo52", "PILAR Visibles", "PILAR No Visibles", kSinCambio, kSinCambio},
    {"Puentestrmicostipo62", "UNION_T_CERRAMIENTO Visibles", "UNION_T_CERRAMIENTO No Visibles", kSinCambio,
     kSinCambio},
    {"Puentestrmicostipo72", "ESQUINA_CONVEXA_FORJADO Visibles", "ESQUINA_CONVEXA_FORJADO No Visibles", kSinCambio,
     kSinCambio},
    {"Puentestrmicostipo82", "ESQUINA_CONVEXA_CERRAMIENTO Visibles", "ESQUINA_CONVEXA_CERRAMIENTO No Visibles",
     kSinCambio, kSinCambio},
    {"Puentestrmicostipo92", "ESQUINA_CONCAVA_CERRAMIENTO Visibles", "ESQUINA_CONCAVA_CERRAMIENTO No Visibles",
     kSinCambio, kSinCambio},
};

}  // namespace

// These handlers differ only in the row, the flag and the kinds they hand to conmuta. The kind
// numbers are those that Vedificio gives its nodes, such as 1 for floors and 2 for spaces.
void TFormVisualizacion3D::Plantas1Click() { conmuta(*this, kPlantas, VerPlantas, {1}); }
void TFormVisualizacion3D::Espacios1Click() { conmuta(*this, kEspacios, VerEspacios, {2}); }
void TFormVisualizacion3D::MurosInteriores1Click() { conmuta(*this, kInteriores, VerCerramientosInteriores, {5}); }
void TFormVisualizacion3D::MurosExteriores1Click() { conmuta(*this, kExteriores, VerCerramientosExteriores, {3}); }
void TFormVisualizacion3D::ParedesCTerreno1Click() { conmuta(*this, kTerreno, VerCerramientosTerreno, {6}); }
void TFormVisualizacion3D::CubiertasVisibles1Click() { conmuta(*this, kCubiertas, VerCubiertas, {8}); }
// Two kinds hang on the one flag: 4 is switched first, then 54.
void TFormVisualizacion3D::Ventanas1Click() { conmuta(*this, kVentanas, VerVentanas, {4, 54}); }
void TFormVisualizacion3D::ToldosVisibles1Click() { conmuta(*this, kProtecciones, VerProtecciones, {54}); }
void TFormVisualizacion3D::ObjetosLejanos2Click() { conmuta(*this, kLejanos, VerObjetosLejanos, {39}); }
// From here on the index of the row, the index of the flag and the kind must move together: 0, 0
// and 42 here, up to 8, 8 and 50 in the last one.
void TFormVisualizacion3D::Puentestrmicostipo11Click() { conmuta(*this, kPuentes[0], VerPuentes[0], {42}); }
void TFormVisualizacion3D::Puentestrmicostipo21Click() { conmuta(*this, kPuentes[1], VerPuentes[1], {43}); }
void TFormVisualizacion3D::Puentestrmicostipo31Click() { conmuta(*this, kPuentes[2], VerPuentes[2], {44}); }
void TFormVisualizacion3D::Puentestrmicostipo41Click() { conmuta(*this, kPuentes[3], VerPuentes[3], {45}); }
void TFormVisualizacion3D::Puentestrmicostipo51Click() { conmuta(*this, kPuentes[4], VerPuentes[4], {46}); }
void TFormVisualizacion3D::Puentestrmicostipo61Click() { conmuta(*this, kPuentes[5], VerPuentes[5], {47}); }
void TFormVisualizacion3D::Puentestrmicostipo71Click() { conmuta(*this, kPuentes[6], VerPuentes[6], {48}); }
void TFormVisualizacion3D::Puentestrmicostipo81Click() { conmuta(*this, kPuentes[7], VerPuentes[7], {49}); }
void TFormVisualizacion3D::Puentestrmicostipo91Click() { conmuta(*this, kPuentes[8], VerPuentes[8], {50}); }

// The mesh is not a kind of element, so it has its own pair of scene calls in place of the loop
// over kinds in conmuta; the flag and caption follow the same rule of 0 meaning show.
void TFormVisualizacion3D::MalladeAlambre1Click() {
  QAction* a = popElementosVisibles->findChild<QAction*>(kMalla.item);
  const bool muestra = VerMalla == 0;
  PonImagen(a, muestra ? kMalla.imagenVisible : kMalla.imagenOculta);
  VerMalla = muestra ? 1 : 0;
  a->setText(u(muestra ? kMalla.visible : kMalla.oculto));
  if (muestra) Escena->MuestraMalla();
  else Escena->OcultaMalla();
}

// Sets the flags to 1 instead of flipping them, so the outcome does not depend on what was hidden
// and a second click changes nothing more.
void TFormVisualizacion3D::btnMostrarTodoClick() {
  // The shading devices, far objects, bridges and mesh keep their flags and captions.
  for (auto [c, bandera] : {std::pair{&kPlantas, &VerPlantas}, {&kEspacios, &VerEspacios},
                            {&kInteriores, &VerCerramientosInteriores}, {&kExteriores, &VerCerramientosExteriores},
                            {&kTerreno, &VerCerramientosTerreno}, {&kVentanas, &VerVentanas},
                            {&kCubiertas, &VerCubiertas}}) {
    *bandera = 1;
    QAction* a = popElementosVisibles->findChild<QAction*>(c->item);
    PonImagen(a, c->imagenVisible);
    a->setText(u(c->visible));
  }
  // Done once after the loop: DibujaTodo goes by the EnEscena mark of the nodes, not by these
  // flags, and it renders the scene itself.
  Escena->DibujaTodo();
}

void TFormVisualizacion3D::BotonElementosVisiblesClick() {
  if (Version::DameInstancia()->DameVersion() != Version::SegundaMarca) return;
  // The roof flag alone decides which way the button goes. At 0 it shows everything and stops;
  // otherwise the single toggles below run one after another.
  if (VerCubiertas == 0) {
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

// The bridges are read when first asked for, from the submenu's opening or from the button for all
// elements. The flag keeps later calls from reading them into the scene again.
void TFormVisualizacion3D::PuentesTrmicos1Click() {
  if (PuentesCargados) return;
  Escena->LeeParticiones();
  PuentesCargados = true;
}

// The two items act as a pair of which one carries the check image: the other's mark is taken off
// before this one's is put on. The state itself is held by Seleccion.
void TFormVisualizacion3D::SeleccinActiva1Click() {
  Seleccion->setChecked(true);
  PonImagen(SeleccinDesactivada2, kSinImagen);
  PonImagen(SeleccinActiva2, kMarca);
}

void TFormVisualizacion3D::SeleccinDesactivada1Click() {
  Seleccion->setChecked(false);
  PonImagen(SeleccinActiva2, kSinImagen);
  PonImagen(SeleccinDesactivada2, kMarca);
}

// ---------------------------------------------------------------- run-time element menus

void TFormVisualizacion3D::NoVisible1Click(poligono* elemento) { Escena->OcultaElemento(nodoDe(elemento)); }

// The clicked element only supplies the name of its floor, so any element of a floor hides the
// whole of it. A null element is ignored.
void TFormVisualizacion3D::OcultarFloor1Click(poligono* elemento) {
  if (elemento) Escena->OcultaPlanta(elemento->planta);
}

void TFormVisualizacion3D::MostrarFloor1Click(poligono* elemento) {
  if (elemento) Escena->MuestraPlanta(elemento->planta);
}

// The floor's name goes with the space's, as a scene node is placed by both.
void TFormVisualizacion3D::OcultarSpaceClick(poligono* elemento) {
  if (elemento) Escena->OcultaEspacio(elemento->planta, elemento->espacio);
}

void TFormVisualizacion3D::MostrarSpace1Click(poligono* elemento) {
  if (elemento) Escena->MuestraEspacio(elemento->planta, elemento->espacio);
}

// Has to run once, after the menu items exist. A second run would connect the toggles twice, and
// one click would then flip a flag and flip it straight back.
void TFormVisualizacion3D::ConectaVisibilidad() {
  using Orden = void (TFormVisualizacion3D::*)();
  const std::pair<const char*, Orden> items[] = {
      {"PlantasVisibles1", &TFormVisualizacion3D::Plantas1Click},
      {"EspaciosVisibles1", &TFormVisualizacion3D::Espacios1Click},
      {"MurosInterioresVisibles1", &TFormVisualizacion3D::MurosInteriores1Click},
      {"MurosExterioresVisibles1", &TFormVisualizacion3D::MurosExteriores1Click},
      {"ParedesCTerreno1", &TFormVisualizacion3D::ParedesCTerreno1Click},
      {"CubiertasVisibles1", &TFormVisualizacion3D::CubiertasVisibles1Click},
      {"VentanasVisibles1", &TFormVisualizacion3D::Ventanas1Click},
      {"ToldosVisibles1", &TFormVisualizacion3D::ToldosVisibles1Click},
      {"ObjetosLejanos2", &TFormVisualizacion3D::ObjetosLejanos2Click},
      {"MalladeAlambre2", &TFormVisualizacion3D::MalladeAlambre1Click},
      {"Puentestrmicostipo12", &TFormVisualizacion3D::Puentestrmicostipo11Click},
      {"Puentestrmicostipo22", &TFormVisualizacion3D::Puentestrmicostipo21Click},
      {"Puentestrmicostipo32", &TFormVisualizacion3D::Puentestrmicostipo31Click},
      {"Puentestrmicostipo42", &TFormVisualizacion3D::Puentestrmicostipo41Click},
      {"Puentestrmicostipo52", &TFormVisualizacion3D::Puentestrmicostipo51Click},
      {"Puentestrmicostipo62", &TFormVisualizacion3D::Puentestrmicostipo61Click},
      {"Puentestrmicostipo72", &TFormVisualizacion3D::Puentestrmicostipo71Click},
      {"Puentestrmicostipo82", &TFormVisualizacion3D::Puentestrmicostipo81Click},
      {"Puentestrmicostipo92", &TFormVisualizacion3D::Puentestrmicostipo91Click},
  };
  for (const auto& [nombre, orden] : items) {
    // A named copy, because a structured binding cannot be captured by a lambda before C++20. It
    // is captured by value, as the table is gone once this method returns.
    const Orden metodo = orden;
    connect(popElementosVisibles->findChild<QAction*>(QString::fromLatin1(nombre)), &QAction::triggered, this,
            [this, metodo] { (this->*metodo)(); });
  }
  connect(btnMostrarTodo, &QAction::triggered, this, [this] { btnMostrarTodoClick(); });
  // The submenu's own click: it opens.
  if (auto* puentes = popElementosVisibles->findChild<QMenu*>("PuentesTrmicos1"))
    connect(puentes, &QMenu::aboutToShow, this, [this] { PuentesTrmicos1Click(); });
  // These two are members and need no lookup by name. Their handlers set a fixed state, so
  // clicking the active one again has no further effect.
  connect(SeleccinActiva2, &QAction::triggered, this, [this] { SeleccinActiva1Click(); });
  connect(SeleccinDesactivada2, &QAction::triggered, this, [this] { SeleccinDesactivada1Click(); });
  connect(btnPuentesTermicos, &QToolButton::clicked, this, [this] { btnPuentesTermicosClick(); });
}
