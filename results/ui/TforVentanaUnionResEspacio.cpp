/*
 * Creates or edits a named group of spaces and the method that combines their loads. The
 * constructor lists the building's floors and spaces, PonAgrupacion optionally loads an existing
 * group, and adding or removing members changes only the dialog's own list. Lista and
 * resultadosMiembros are parallel: row i of one belongs to entry i of the other, so both change
 * together. Button3Click checks the input and only then writes the group and its node in the
 * results tree. AbreVentanaUnionResEspacio runs this sequence and hands the node back.
 */
#include "results/ui/NombresEnteros.h"
#include "results/ui/TforVentanaUnionResEspacio.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Texto1252.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/MapaBits.h"
#include "model/ui/MapaBitsImagen.h"
#include "platform/Mensajes.h"
#include "results/ArbolResultados.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"
#include "results/ui/CopiaArbolResultados.h"
#include "results/ui/GrupoRadio.h"
#include "platform/ui/BotonesDialogo.h"

namespace {

constexpr int kImagenEdificio = 6, kImagenPlanta = 0, kImagenEspacio = 1, kImagenAgrupacion = 1;

void error(const std::string& texto) { mensajes::muestra(texto, "Error", mensajes::Icono::Error); }

// Model names are Windows-1252 bytes; the widgets show UTF-8.
QString aQt(const std::string& cp1252) { return QString::fromStdString(texto1252::aUtf8(cp1252)); }
// The inverse of aQt, needed before a widget text is compared with a model name: "ñ" is one byte
// in Windows-1252 and two in UTF-8, so unconverted names would not match.
std::string desdeQt(const QString& s) { return texto1252::desdeUtf8(s.toStdString()); }

}  // namespace

TforVentanaUnionResEspacio::TforVentanaUnionResEspacio(QWidget* propietario, Resultados* r, ArbolResultados* arbol)
    : QDialog(propietario), resultados(r), arbol_(arbol) {
  setObjectName("forVentanaUnionResEspacio");
  setWindowTitle(QString::fromUtf8("Agrupación de espacios"));
  resize(749, 490);
  auto* principal = new QHBoxLayout(this);
  Splitter1 = new QSplitter(this);
  principal->addWidget(Splitter1);
  Arbol = new QTreeWidget(Splitter1);
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  Arbol->setIndentation(19);
  Arbol->setMinimumWidth(137);
  nombresenteros::Arbol(Arbol);
  auto* derecha = new QWidget(Splitter1);
  auto* rejilla = new QGridLayout(derecha);
  Label2 = new QLabel("Nombre", derecha);
  edtNombre = new QLineEdit(derecha);
  edtNombre->setObjectName("edtNombre");
  Label1 = new QLabel(QString::fromUtf8("Espacios que pertenecen a la agrupación"), derecha);
  Lista = new QListWidget(derecha);
  Lista->setObjectName("Lista");
  nombresenteros::Columna(Lista, 0);
  Button1 = new QPushButton(QString::fromUtf8("Añadir"), derecha);
  Button2 = new QPushButton("Eliminar", derecha);
  rg = new GrupoRadio(QString::fromUtf8("Método"),
                      {QString::fromUtf8("Suma de los máximos"), QString::fromUtf8("Máximo de la suma")}, 1, derecha);
  rg->setObjectName("rg");
  // Index 0 stands for the sum of the maxima and 1 for the maximum of the sum; PonAgrupacion and
  // Button3Click depend on this order of the captions.
  rg->PonItemIndex(0);
  scrol = new QScrollArea(derecha);
  foto = new QLabel;
  foto->setObjectName("foto");
  // The scroll area takes ownership of the label but does not resize it, so ArbolChange adjusts
  // its size after each new picture.
  scrol->setWidget(foto);
  Button3 = new QPushButton("Aceptar", derecha);
  Button4 = new QPushButton("Cancelar", derecha);
  rejilla->addWidget(Label2, 0, 0);
  rejilla->addWidget(edtNombre, 0, 1, 1, 2);
  rejilla->addWidget(Label1, 1, 0, 1, 3);
  rejilla->addWidget(Lista, 2, 0, 3, 2);
  rejilla->addWidget(Button1, 2, 2);
  rejilla->addWidget(Button2, 3, 2);
  rejilla->addWidget(rg, 5, 0, 1, 2);
  rejilla->addWidget(scrol, 6, 0, 1, 3);
  rejilla->addLayout(botonesdialogo::Fila(Button3, Button4), 7, 0, 1, 3);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Arbol, &QTreeWidget::itemDoubleClicked, this, [this] { ArbolDblClick(); });
  connect(Arbol, &QTreeWidget::currentItemChanged, this, [this] { ArbolChange(); });

  // The building's floors and spaces.
  auto* edificioNodo = new QTreeWidgetItem(Arbol, QStringList("Edificio"));
  edificioNodo->setData(0, Qt::UserRole, kImagenEdificio);
  Edificio* edificio = Edificio::DameInstanciaExistente();
  // Without a building the dialog still opens, with the "Edificio" node alone.
  if (!edificio) return;
  for (int p = 0; p < edificio->NumeroHijos(); ++p) {
    ObjetoBase* planta = edificio->DameHijo(p);
    if (!planta) continue;
    // Floors are placed beside "Edificio", not below it. Spaces therefore lie at level 1, which is
    // what Anade and ArbolChange test for.
    auto* nodoPlanta = new QTreeWidgetItem(Arbol, QStringList(aQt(planta->nombre)));
    nodoPlanta->setData(0, Qt::UserRole, kImagenPlanta);
    for (int e = 0; e < planta->NumeroHijos(); ++e) {
      ObjetoBase* espacio = planta->DameHijo(e);
      if (!dynamic_cast<Espacio*>(espacio)) continue;
      auto* nodo = new QTreeWidgetItem(nodoPlanta, QStringList(aQt(espacio->nombre)));
      nodo->setData(0, Qt::UserRole, kImagenEspacio);
    }
  }
}

// Switches the dialog to editing, so it has to be called before exec. A null group leaves it in
// creation mode.
void TforVentanaUnionResEspacio::PonAgrupacion(UnionResEspacio* grupo, NodoResultados* nodo) {
  if (!grupo) return;
  modoEdicion = true;
  agrupacion = grupo;
  nodoAgrupacion = nodo;
  edtNombre->setText(aQt(grupo->nombre));
  rg->PonItemIndex(grupo->tipoUnion == UnionResEspacio::kMaximoDeSuma ? 1 : 0);
  Lista->clear();
  resultadosMiembros.clear();
  for (std::size_t i = 0; i < grupo->nombresEspacios.size(); ++i) {
    Lista->addItem(aQt(grupo->nombresEspacios[i]));
    // A name without a result gets a null entry to keep the rows paired: three names with two
    // results give a null third entry.
    resultadosMiembros.push_back(i < grupo->espacios.size() ? grupo->espacios[i] : nullptr);
  }
}

// Adds the selected space to both parallel lists, or changes neither and returns false. The flag
// silences only the message about a wrong node, since a double click on a floor is also how the
// tree unfolds it; a repeated space or a missing result is reported in both cases.
bool TforVentanaUnionResEspacio::Anade(bool conMensajes) {
  QTreeWidgetItem* nodo = Arbol->currentItem();
  if (!nodo || copiaarbolresultados::Nivel(nodo) != 1) {
    if (conMensajes) error("Debe seleccionar un espacio del arbol");
    return false;
  }
  const QString texto = nodo->text(0);
  // Members are told apart by their name alone, so a name already listed is refused whichever
  // floor the node is on.
  for (int i = 0; i < Lista->count(); ++i)
    if (Lista->item(i)->text() == texto) {
      error("El espacio seleccionado ya pertenece a la agrupación");
      return false;
    }
  // The first result of that name, depth-first from the building's.
  ResEspacio* r = nullptr;
  if (resultados && resultados->resEdificio)
    r = dynamic_cast<ResEspacio*>(resultados->resEdificio->BuscaPorNombre(desdeQt(texto)));
  if (!r) {
    error("No se encuentra el objeto de resultados");
    return false;
  }
  Lista->addItem(texto);
  resultadosMiembros.push_back(r);
  return true;
}

void TforVentanaUnionResEspacio::Button1Click() { Anade(true); }

void TforVentanaUnionResEspacio::ArbolDblClick() { Anade(false); }

void TforVentanaUnionResEspacio::Button2Click() {
  const int i = Lista->currentRow();
  // A list can have a current row that is not selected, so both conditions are needed before
  // something is removed.
  if (i < 0 || !Lista->currentItem() || !Lista->currentItem()->isSelected()) {
    error("Debe seleccionar un elemento de la lista");
    return;
  }
  // takeItem hands the item over to the caller, which must delete it. The matching result entry
  // goes next, or later rows would be paired with the wrong results.
  delete Lista->takeItem(i);
  if (std::size_t(i) < resultadosMiembros.size()) resultadosMiembros.erase(resultadosMiembros.begin() + i);
}

// Draws the plan of the space that has just become current. The floor and then the space are
// looked for among direct children by exact name, and the first match ends each loop. Any failed
// step leaves the previous picture.
void TforVentanaUnionResEspacio::ArbolChange() {
  QTreeWidgetItem* nodo = Arbol->currentItem();
  if (!nodo || copiaarbolresultados::Nivel(nodo) != 1) return;
  const std::string planta = desdeQt(nodo->parent()->text(0)), espacio = desdeQt(nodo->text(0));
  Edificio* edificio = Edificio::DameInstanciaExistente();
  if (planta.empty() || !edificio) return;
  ObjetoBase* p = nullptr;
  for (int i = 0; i < edificio->NumeroHijos() && !p; ++i)
    if (edificio->DameHijo(i) && edificio->DameHijo(i)->nombre == planta) p = edificio->DameHijo(i);
  if (!p) return;
  Espacio* e = nullptr;
  for (int i = 0; i < p->NumeroHijos() && !e; ++i)
    if (p->DameHijo(i) && p->DameHijo(i)->nombre == espacio) e = dynamic_cast<Espacio*>(p->DameHijo(i));
  if (!e) return;
  // The picture fills the visible area but is at least 200 by 150: a viewport of 120 by 300 gives
  // an image of 200 by 300.
  QImage imagen(scrol->viewport()->size().expandedTo(QSize(200, 150)), QImage::Format_RGB32);
  imagen.fill(Qt::white);
  MapaBitsImagen mapa(imagen);
  e->DibujaEnMapaBits(mapa);
  foto->setPixmap(QPixmap::fromImage(imagen));
  foto->adjustSize();
  foto->move(1, 1);
  foto->update();
  e->ResaltaEnEscena();
}

// Every check comes before the first write, so a refused entry leaves the group and the tree
// untouched and the dialog open.
void TforVentanaUnionResEspacio::Button3Click() {
  const std::string nombre = desdeQt(edtNombre->text());
  if (nombre.empty()) {
    error("Debe introducir un nombre para la agrupación");
    return;
  }
  if (Lista->count() < 2) {
    error("Debe añadir al menos dos espacios para crear la agrupación");
    return;
  }
  // Groups are found by name when a project is read again: two of one name would lose
  // the second's members.
  NodoResultados* raiz = arbol_ ? arbol_->BuscaRaiz("Agrupaciones") : nullptr;
  // The group being edited is skipped, so it can keep its own name. For a new group agrupacion is
  // null, and every existing group is compared.
  if (raiz)
    for (const auto& n : raiz->hijos)
      if (n->agrupacion && n->agrupacion != agrupacion && n->agrupacion->nombre == nombre) {
        error("Ya existe una agrupación con ese nombre");
        return;
      }
  UnionResEspacio* grupo = agrupacion;
  if (!modoEdicion) {
    // A new group always hangs directly under "Agrupaciones", where the project writer
    // looks for it, whatever node is selected.
    if (!raiz) {
      error("No se encuentra el nodo Agrupaciones");
      return;
    }
    nodoAgrupacion = raiz->AnadeHijo(nombre, kImagenAgrupacion);
    grupo = new UnionResEspacio(nombre);
    nodoAgrupacion->agrupacion = grupo;
    // From here on the new group follows the same path as an edited one: name, members and method
    // are written below for both.
    agrupacion = grupo;
  } else if (!grupo) {
    return;
  }
  grupo->nombre = nombre;
  if (nodoAgrupacion) nodoAgrupacion->texto = nombre;
  // The members are written anew from the list instead of being merged, so removed spaces
  // disappear and the order is that of the rows.
  grupo->nombresEspacios.clear();
  grupo->espacios.clear();
  for (int i = 0; i < Lista->count(); ++i) {
    grupo->nombresEspacios.push_back(desdeQt(Lista->item(i)->text()));
    if (std::size_t(i) < resultadosMiembros.size() && resultadosMiembros[std::size_t(i)])
      grupo->espacios.push_back(resultadosMiembros[std::size_t(i)]);
  }
  // The two methods differ when peaks fall at different hours. With hourly loads of 5, 1 in one
  // space and 2, 4 in another, the sum of the maxima is 5 + 4 = 9, while the maximum of the sum is
  // the larger of 7 and 5, that is 7.
  grupo->tipoUnion = rg->ItemIndex() == 1 ? UnionResEspacio::kMaximoDeSuma : UnionResEspacio::kSumaDeMaximos;
  // The calculations run last because they need the members and the method already in place.
  grupo->SumaSuperficies();
  if (grupo->tipoUnion == UnionResEspacio::kMaximoDeSuma) {
    grupo->CalculaPuntas();
    grupo->LeeResultadosHorarios();
  }
  // Marks the project as changed; reached only when the group has been written.
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

// Nothing needs undoing, as until acceptance the edits live only in the widgets and in
// resultadosMiembros.
void TforVentanaUnionResEspacio::Button4Click() { reject(); }

// Opens the dialog modally, for a new group when grupo is null and for editing otherwise. It
// returns the group's node, or null when the user cancels; an accepted edit also returns null if
// it was given no node.
NodoResultados* AbreVentanaUnionResEspacio(QWidget* propietario, Resultados* resultados, ArbolResultados* arbol,
                                           UnionResEspacio* grupo, NodoResultados* nodo) {
  TforVentanaUnionResEspacio ventana(propietario, resultados, arbol);
  if (grupo) ventana.PonAgrupacion(grupo, nodo);
  if (ventana.exec() != QDialog::Accepted) return nullptr;
  // The node belongs to the results tree, not to the dialog, so it outlives the local window.
  return ventana.nodoAgrupacion;
}
