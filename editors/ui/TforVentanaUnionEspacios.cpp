/*
 * Joins two spaces of the building picked in a tree. LlenaArbol fills the tree, a double click
 * puts a space into Lista or takes it out, and a change of the current node draws that space.
 * btnAceptarClick first tries UneEnPlanta, which leaves the geometry to Espacio::Une; only when
 * that fails does it run AcumulaUnion and then TrasladaElementos, in that order, because the
 * second deletes the joined space that the first still measures. The steps share espacioBase and
 * the names that base() and unido() read from the widgets, so Lista must stay unchanged until the
 * join ends.
 */
#include "editors/ui/TforVentanaUnionEspacios.h"
#include "platform/ui/BotonesDialogo.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Texto1252.h"
#include "core/ui/UtilUi.h"
#include "model/AreaBooleana.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/ParedInterior.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "model/ui/MapaBitsImagen.h"
#include "platform/Mensajes.h"

namespace {

// The first window constructed, until it is destroyed; a later one does not take its place.
TforVentanaUnionEspacios* instancia = nullptr;

const char* const kInformacion = "Información";

// The model's names are in Windows-1252 and the widgets hold Unicode: q goes towards the widgets,
// m comes back. A name read from a widget has to pass through m before it is compared with or
// looked up in the model.
QString q(const std::string& t) { return QString::fromStdString(texto1252::aUtf8(t)); }
std::string m(const QString& t) { return texto1252::desdeUtf8(t.toStdString()); }

// Empty for a null object, so callers can pass the result of a failed lookup.
std::string textoDe(ObjetoBase* o, const char* clave) {
  std::string v;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

// The names are a list of their own, not a view of the container, so the loops below can remove
// children while they walk it. A null object or one that is no container gives an empty list.
ListaCadenas hijos(ObjetoBase* o) {
  ListaCadenas l;
  if (auto* c = dynamic_cast<Contenedor*>(o)) c->LlenaListaHijos(l);
  return l;
}

// BuscaPorNombre can answer with the container itself when the name is its own; that counts as not
// found here. Null goes in and comes out as null, which lets calls be nested: floor within
// building, space within floor.
ObjetoBase* hijo(ObjetoBase* o, const std::string& nombre) {
  auto* c = dynamic_cast<Contenedor*>(o);
  if (!c) return nullptr;
  ObjetoBase* h = c->BuscaPorNombre(nombre);
  return h == c ? nullptr : h;
}

// Depth tells the kind of node: the root is the building, its children are floors, and only a
// space has both a parent and a grandparent.
bool esEspacio(QTreeWidgetItem* n) { return n && n->parent() && n->parent()->parent(); }

// The space of that name on the first floor that holds one.
Espacio* buscaEspacio(const std::string& nombre) {
  Edificio* edificio = Edificio::DameInstanciaExistente();
  if (!edificio || nombre.empty()) return nullptr;
  for (const std::string& nombrePlanta : hijos(edificio))
    if (auto* e = dynamic_cast<Espacio*>(hijo(hijo(edificio, nombrePlanta), nombre))) return e;
  return nullptr;
}

}  // namespace

// Null until a window has been constructed and again after that one is destroyed.
TforVentanaUnionEspacios* TforVentanaUnionEspacios::DameInstancia() { return instancia; }

// With CustomizeWindowHint only the hints listed are applied, so the title bar has a caption but
// no close button; Aceptar and Cancelar hide the window instead.
TforVentanaUnionEspacios::TforVentanaUnionEspacios(QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName("forVentanaUnionEspacios");
  setWindowTitle(QString::fromUtf8("Unión de Espacios"));
  resize(791, 477);
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  Splitter1 = new QSplitter(this);
  Splitter1->setObjectName("Splitter1");
  l->addWidget(Splitter1);
  tvGeometria = new QTreeWidget(Splitter1);
  tvGeometria->setObjectName("tvGeometria");
  tvGeometria->setHeaderHidden(true);
  tvGeometria->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Several nodes can be highlighted at once, but the handlers look at the current item alone.
  tvGeometria->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tvGeometria->setIndentation(19);
  tvGeometria->resize(169, tvGeometria->height());
  Panel1 = new QWidget(Splitter1);
  Panel1->setObjectName("Panel1");
  auto* p = new QHBoxLayout(Panel1);
  auto* izquierda = new QVBoxLayout;
  Label2 = new QLabel(QStringLiteral("Espacio Base:"), Panel1);
  edtEBase = new QLineEdit(Panel1);
  edtEBase->setObjectName("edtEBase");
  edtEBase->setReadOnly(true);
  Label1 = new QLabel(QStringLiteral("Espacios a Unir:"), Panel1);
  Lista = new QListWidget(Panel1);
  Lista->setObjectName("Lista");
  btnAceptar = new QPushButton(QStringLiteral("Aceptar"), Panel1);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton(QStringLiteral("Cancelar"), Panel1);
  btnCancelar->setObjectName("btnCancelar");
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, edtEBase, Label1, Lista}) izquierda->addWidget(w);
  izquierda->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  izquierda->addStretch();
  p->addLayout(izquierda);
  scrol = new QScrollArea(Panel1);
  scrol->setObjectName("scrol");
  // Made without a parent because setWidget hands it to the scroll area. Its fixed size is also
  // the size of the images painted for it in tvGeometriaChange and FormShow.
  foto = new QLabel;
  foto->setObjectName("foto");
  foto->setFixedSize(560, 420);
  scrol->setWidget(foto);
  p->addWidget(scrol, 1);
  // 169 for the tree and 622 for the panel add up to the window's 791.
  Splitter1->setSizes({169, 622});

  connect(tvGeometria, &QTreeWidget::itemDoubleClicked, this, [this] { tvGeometriaDblClick(); });
  connect(tvGeometria, &QTreeWidget::currentItemChanged, this, [this] { tvGeometriaChange(); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  connect(Splitter1, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(); });
  if (!instancia) instancia = this;
}

TforVentanaUnionEspacios::~TforVentanaUnionEspacios() {
  if (instancia == this) instancia = nullptr;
}

std::string TforVentanaUnionEspacios::base() const { return m(edtEBase->text()); }

// The first listed name that differs from the base. With A and B listed and A as base it is B;
// with only the base listed it is empty, which TrasladaElementos checks for.
std::string TforVentanaUnionEspacios::unido() const {
  for (int i = 0; i < Lista->count(); ++i)
    if (m(Lista->item(i)->text()) != base()) return m(Lista->item(i)->text());
  return {};
}

// Rebuilds the tree from the building as it is now. Without a building only the root is left.
void TforVentanaUnionEspacios::LlenaArbol() {
  tvGeometria->clear();
  auto* raiz = new QTreeWidgetItem(tvGeometria, {QStringLiteral("Edificio")});
  UtilUi::PonIconoNodo(raiz, 15);
  if (Edificio* edificio = Edificio::DameInstanciaExistente())
    for (const std::string& nombrePlanta : hijos(edificio)) {
      ObjetoBase* planta = hijo(edificio, nombrePlanta);
      if (!planta) continue;
      auto* nodoPlanta = new QTreeWidgetItem(raiz, {q(nombrePlanta)});
      UtilUi::PonIconoNodo(nodoPlanta, 0);
      for (const std::string& nombreEspacio : hijos(planta)) {
        // A floor can hold children of other classes; they get no node, which keeps the depth rule
        // of esEspacio true.
        if (!dynamic_cast<Espacio*>(hijo(planta, nombreEspacio))) continue;
        UtilUi::PonIconoNodo(new QTreeWidgetItem(nodoPlanta, {q(nombreEspacio)}), 1);
      }
    }
  tvGeometria->expandAll();
  // The choices made from the former tree are dropped with it, since those names may be gone from
  // the building.
  Lista->clear();
  edtEBase->clear();
}

// Works as a toggle. Double clicks on A and then B list both with A as base; another one on A
// takes it out and makes B the base.
void TforVentanaUnionEspacios::tvGeometriaDblClick() {
  QTreeWidgetItem* nodo = tvGeometria->currentItem();
  if (!esEspacio(nodo)) return;
  const QString nombre = nodo->text(0);
  const auto hallados = Lista->findItems(nombre, Qt::MatchExactly);
  if (hallados.isEmpty()) {
    // Checked only for a name not yet listed, so with two spaces picked either can still be taken
    // out.
    if (Lista->count() >= 2) {
      mensajes::muestra("No se pueden unir más de dos espacios en la misma operación", kInformacion,
                        mensajes::Icono::Ninguno, mensajes::Botones::Ok);
      return;
    }
    Lista->addItem(nombre);
    if (Lista->count() == 1) edtEBase->setText(nombre);
    return;
  }
  // Deleting the item also removes it from the list, so the count on the next line is already the
  // reduced one.
  delete hallados.first();
  if (nombre == edtEBase->text()) edtEBase->setText(Lista->count() > 0 ? Lista->item(0)->text() : QString());
}

// Floor and building nodes leave the last picture in place. The space is looked up on the floor of
// its own node, not by name alone, so an equal name on another floor is not drawn by mistake.
void TforVentanaUnionEspacios::tvGeometriaChange() {
  QTreeWidgetItem* nodo = tvGeometria->currentItem();
  if (!esEspacio(nodo)) return;
  const std::string nombrePlanta = m(nodo->parent()->text(0));
  Edificio* edificio = Edificio::DameInstanciaExistente();
  ObjetoBase* planta = nombrePlanta.empty() || !edificio ? nullptr : hijo(edificio, nombrePlanta);
  auto* espacio = dynamic_cast<Espacio*>(hijo(planta, m(nodo->text(0))));
  // The tree may be older than the building: a space deleted since has a node but no object.
  if (!espacio) return;
  // The space paints into this image through mapa, and only afterwards is the result turned into
  // the pixmap, because the pixmap is a copy that would miss later strokes.
  QImage imagen(foto->size(), QImage::Format_RGB32);
  imagen.fill(QColor(255, 251, 240));
  MapaBitsImagen mapa(imagen);
  espacio->DibujaEnMapaBits(mapa);
  foto->setPixmap(QPixmap::fromImage(imagen));
  foto->move(1, 1);
  foto->update();
  espacio->ResaltaEnEscena();
}

void TforVentanaUnionEspacios::btnAceptarClick() {
  if (Lista->count() < 2) {
    mensajes::muestra("No se pueden unir menos de dos espacios", kInformacion, mensajes::Icono::Ninguno,
                      mensajes::Botones::Ok);
    return;
  }
  const mensajes::Respuesta r =
      mensajes::muestra("Está a punto de unir espacios. ¿Desea continuar? No podrá deshacer esta operación",
                        kInformacion, mensajes::Icono::Ninguno, mensajes::Botones::SiNo);
  // UneEnPlanta runs only after a yes and hides the window itself when it succeeds. Its false
  // covers two spaces on different floors as well as a refusal by Une.
  if (r == mensajes::Respuesta::Si && !UneEnPlanta()) {
    // The window is not modal: a space deleted or renamed since the tree was filled
    // leaves nothing to join, and nothing is changed.
    const std::string falta = !buscaEspacio(base()) ? base() : !buscaEspacio(unido()) ? unido() : std::string();
    // Both spaces still exist. AcumulaUnion goes first: it finds espacioBase, which
    // TrasladaElementos needs, and takes the area and height of the joined space before that is
    // deleted.
    if (falta.empty()) {
      AcumulaUnion();
      TrasladaElementos();
      hide();
    } else {
      mensajes::muestra("El espacio " + texto1252::aUtf8(falta) + " ya no existe en el edificio", kInformacion,
                        mensajes::Icono::Ninguno, mensajes::Botones::Ok);
    }
  }
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}

void TforVentanaUnionEspacios::btnCancelarClick() { hide(); }

void TforVentanaUnionEspacios::Splitter1Moved() {
  QList<int> tamanos = Splitter1->sizes();
  if (tamanos.size() < 2) return;
  // The tree keeps at least 60 pixels, and the panel pays the difference: sizes 40 and 751 become
  // 60 and 731, with the sum still 791.
  if (tamanos[0] < 60) {
    tamanos[1] += tamanos[0] - 60;
    tamanos[0] = 60;
    Splitter1->setSizes(tamanos);
  }
  // The window's width follows the tree's, with 206 pixels for the rest: a tree of 169 asks for
  // 375.
  resize(tamanos[0] + 206, height());
}

// Starts each showing with a blank picture, so the space drawn last time does not reappear.
void TforVentanaUnionEspacios::FormShow() {
  QImage crema(foto->size(), QImage::Format_RGB32);
  crema.fill(QColor(255, 251, 240));
  foto->setPixmap(QPixmap::fromImage(crema));
}

void TforVentanaUnionEspacios::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  FormShow();
}

// True only when Une has joined both spaces. espacioBase is cleared first, so a failed lookup does
// not leave the pointer of an earlier join behind.
bool TforVentanaUnionEspacios::UneEnPlanta() {
  espacioBase = nullptr;
  if (Lista->count() != 2) return false;
  Edificio* edificio = Edificio::DameInstanciaExistente();
  if (!edificio) return false;
  ObjetoBase* planta = nullptr;
  for (const std::string& nombrePlanta : hijos(edificio)) {
    ObjetoBase* p = hijo(edificio, nombrePlanta);
    if (auto* e = dynamic_cast<Espacio*>(hijo(p, base()))) {
      planta = p;
      espacioBase = e;
      break;
    }
  }
  if (!planta) return false;
  // Searched on the base space's floor only; a space on another floor yields null here and sends
  // the caller to the virtual join.
  auto* otro = dynamic_cast<Espacio*>(hijo(planta, unido()));
  if (!otro) return false;
  if (espacioBase->Une(otro)) {
    hide();
    return true;
  }
  return false;
}

// Goes through every floor once, because the two spaces may be on different ones. It does three
// things on the way: removes the partitions between the chosen spaces, points their neighbours at
// the base, and adds up area and volume.
void TforVentanaUnionEspacios::AcumulaUnion() {
  Edificio* edificio = Edificio::DameInstanciaExistente();
  if (!edificio) return;
  const std::string nombreBase = base();
  const std::string nombreUnido = unido();
  auto elegido = [&](const std::string& n) { return n == nombreBase || n == nombreUnido; };
  espacioBase = nullptr;
  // union_ owns the result of a union, while acumulada only points: at first to the polygon that
  // belongs to the first space, later to what union_ holds.
  std::unique_ptr<AreaBooleana> union_;
  const AreaBooleana* acumulada = nullptr;
  float volumen = 0.0f;
  for (const std::string& nombrePlanta : hijos(edificio)) {
    ObjetoBase* planta = hijo(edificio, nombrePlanta);
    for (const std::string& nombreEspacio : hijos(planta)) {
      auto* espacio = dynamic_cast<Espacio*>(hijo(planta, nombreEspacio));
      if (!espacio) continue;
      if (elegido(nombreEspacio)) {
        if (nombreEspacio == nombreBase) espacioBase = espacio;
        // The walls, floors and ceilings that separate the two spaces go, on both sides.
        for (const std::string& nombreHijo : hijos(espacio)) {
          auto* pared = dynamic_cast<ParedInterior*>(hijo(espacio, nombreHijo));
          // Inside a chosen space, a partition whose neighbour is also a chosen one separates the
          // two. Partitions towards a third space stay.
          if (!pared || !elegido(pared->vecino)) continue;
          pared->Borra3D();
          const std::string nombrePoligono = textoDe(pared, "Poligono");
          bdPoligonos* poligonos = bdPoligonos::DameInstancia();
          ObjetoBase* poligono = poligonos->BuscaPorNombre(nombrePoligono);
          // The lookup can return the store itself, which must not be removed or deleted.
          if (poligono && poligono != poligonos) {
            poligonos->QuitaHijo(poligono);
            delete poligono;
          }
          espacio->QuitaHijo(pared);
        }
        const AreaBooleana* propia = espacio->DameCoordenadas().DamePoligonoBooleano();
        if (!acumulada) {
          acumulada = propia;
        } else if (propia) {
          // The new union is finished before union_ releases the old one, since acumulada, an
          // operand here, may point at it.
          std::unique_ptr<AreaBooleana> nueva = AreaBooleana::Union(acumulada, propia);
          union_ = std::move(nueva);
          acumulada = union_.get();
        }
        float altura = 0.0f;
        espacio->DamePropiedad("Altura", altura);
        // Each space counts with its own area and height, whereas the area is that of the union.
        // Two equal spaces of 20 m2 and 3 m, one exactly above the other, give an area of 20 and a
        // volume of 120.
        if (propia) volumen += altura * static_cast<float>(propia->DameAreaMetros());
      } else {
        // Neighbours of either space face the base space now.
        for (const std::string& nombreHijo : hijos(espacio)) {
          auto* pared = dynamic_cast<ParedInterior*>(hijo(espacio, nombreHijo));
          if (pared && elegido(pared->vecino)) pared->PonPropiedad("Vecino", nombreBase);
        }
      }
    }
  }
  // Without the base space there is nowhere to store the totals.
  if (!espacioBase) return;
  const double area = acumulada ? acumulada->DameAreaMetros() : 0.0;
  espacioBase->PonPropiedad("Area", ConfiguracionRegional::RealATextoFijo(area, 4));
  espacioBase->PonPropiedad("Volumen", ConfiguracionRegional::RealATextoFijo(static_cast<double>(volumen), 4));
}

// Rebuilds the walls and windows of the joined space inside the base space, then takes the joined
// space apart and deletes it. Needs the espacioBase that AcumulaUnion found.
void TforVentanaUnionEspacios::TrasladaElementos() {
  Edificio* edificio = Edificio::DameInstanciaExistente();
  if (!edificio || !espacioBase) return;
  const std::string nombreBase = base();
  const std::string nombreUnido = unido();
  if (nombreUnido.empty()) return;
  Espacio* unir = buscaEspacio(nombreUnido);
  // Were both the same object, the lines below would delete the base space itself.
  if (!unir || unir == espacioBase) return;
  const std::string pedido = textoDe(espacioBase, "Nombre") + "_MCP";
  for (const std::string& nombreHijo : hijos(unir)) {
    auto* viejo = dynamic_cast<Muro*>(hijo(unir, nombreHijo));
    if (!viejo) continue;
    const int tipo = viejo->DameTipo();
    // Only these four types are recreated in the base space; children of other types go with the
    // joined space.
    if (tipo != 3 && tipo != 5 && tipo != 6 && tipo != 8) continue;
    const std::string construccion = textoDe(viejo, "Construcción");
    // Every wall asks for the same name, so the child is fetched by the name CreaHijo returns and
    // not by the one requested.
    auto* nuevo = dynamic_cast<Muro*>(hijo(espacioBase, espacioBase->CreaHijo(pedido, tipo)));
    if (!nuevo) continue;
    nuevo->ElEspacio = textoDe(espacioBase, "Nombre");
    nuevo->LaPlanta = espacioBase->DamePadre();
    if (viejo->DameCoordenadas()) nuevo->AsignaCoordenadas(*viejo->DameCoordenadas());
    nuevo->PonPropiedad("Construcción", construccion);
    if (tipo == 5) nuevo->PonPropiedad("Vecino", textoDe(viejo, "Vecino"));
    // Comes after coordinates, construction and neighbour are set, and before the windows are
    // added to the wall.
    nuevo->CalculaGeometria();
    for (const std::string& nombreVentana : hijos(viejo)) {
      ObjetoBase* ventanaVieja = hijo(viejo, nombreVentana);
      auto* ventana = dynamic_cast<Ventana*>(hijo(nuevo, nuevo->CreaHijo(textoDe(ventanaVieja, "Nombre"), 4)));
      if (!ventana) continue;
      // The copy fills the new window first; its geometry is then computed within the new wall.
      ventana->Copia(ventanaVieja);
      ventana->CalculaGeometria();
    }
  }
  // The joined space goes with everything it held.
  for (const std::string& nombreHijo : hijos(unir)) {
    ObjetoBase* h = hijo(unir, nombreHijo);
    if (!h) continue;
    // Windows go before the wall that holds them, while the wall can still be asked for its
    // children.
    for (const std::string& nombreVentana : hijos(h)) {
      ObjetoBase* v = hijo(h, nombreVentana);
      if (!v) continue;
      v->Borra3D();
      h->QuitaHijo(v);
      delete v;
    }
    h->Borra3D();
    unir->QuitaHijo(h);
  }
  bdPoligonos* poligonos = bdPoligonos::DameInstancia();
  // The outline of the space lives in the shared polygon store, not in the space, so it has to be
  // removed separately, while the space can still tell its name.
  ObjetoBase* propio = poligonos->BuscaPorNombre(textoDe(unir, "Poligono"));
  if (propio && propio != poligonos) {
    poligonos->QuitaHijo(propio);
    delete propio;
  }
  unir->QuitaDeEscena();
  unir->Borra3D();
  // Detached from its floor before the delete, so that the floor keeps no pointer to a freed
  // space.
  if (Contenedor* planta = unir->DamePadre()) planta->QuitaHijo(unir);
  delete unir;
}
