#include "libmanager/ui/VistaGestorBD.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QTreeWidget>
#include <algorithm>
#include <sstream>

#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Texto1252.h"
#include "libmanager/Contenedor.h"
#include "libmanager/GestorBD.h"
#include "libmanager/Pregunta.h"
#include "libmanager/ui/TforGestorBD.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace kalp {

namespace {

const char* const kMensajeVidrios =
    "Existen acristalamientos sin el factor solar definido\nPor favor completelos para continuar";

// One branch per element kind, in the order the tree adds them.
struct Rama {
  int tipo;
  const char* texto;
  int icono;
  const char* base;  // base name of a new element
  bool gruposOrdenados;
  int pagina;  // index of the kind's page and labels
};
const Rama kRamas[5] = {{13, "Materiales y productos", 9, "Mat", false, 0},
                        {12, "Cerramientos y particiones interiores", 19, "Cerramiento", false, 1},
                        {10, "Vidrios", 12, "Vidrio", false, 2},
                        {11, "Marcos", 13, "Marco", true, 3},
                        {16, "Huecos y lucernarios", 2, "Hueco", false, 4}};

const Rama* ramaDe(int tipo) {
  for (const Rama& r : kRamas)
    if (r.tipo == tipo) return &r;
  return nullptr;
}

QString aQt(const std::string& cp1252) { return QString::fromStdString(texto1252::aUtf8(cp1252)); }
std::string deQt(const QString& q) { return texto1252::desdeUtf8(q.toStdString()); }

// Sorted by text without regard to letter case, as the tree view sorts.
class Nodo : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& otro) const override {
    return QString::compare(text(0), otro.text(0), Qt::CaseInsensitive) < 0;
  }
};

void ponIcono(QTreeWidgetItem* n, int icono) {
  n->setIcon(0, TforGestorBD::Icono(icono));
  n->setData(0, Qt::UserRole, icono);
}

QTreeWidgetItem* nuevoNodo(QTreeWidget* arbol, QTreeWidgetItem* padre, const QString& texto, int icono) {
  auto* n = padre ? new Nodo(padre) : new Nodo(arbol);
  n->setText(0, texto);
  ponIcono(n, icono);
  return n;
}

int icono(QTreeWidgetItem* n) { return n->data(0, Qt::UserRole).toInt(); }

std::string textoDe(ObjetoBase* o, const char* propiedad) {
  std::string v;
  if (o) o->DamePropiedad(propiedad, v);
  return v;
}

}  // namespace

// The branches: each kind's list of the database.
struct VistaGestorBD::Ramas {
  ::Contenedor* listas[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  ::Contenedor* lista(int tipo) const {
    const Rama* r = ramaDe(tipo);
    return r ? listas[r->pagina] : nullptr;
  }
};

VistaGestorBD::VistaGestorBD(GestorBD* bd, QMdiArea* area)
    : baseDatos(bd), mensajes(::Error::DameInstancia()), cambios(Cambios::DameInstancia()) {
  ventana = new TforGestorBD(this);
  if (area) {
    subventana = area->addSubWindow(ventana);
    subventana->setAttribute(Qt::WA_DeleteOnClose);
  } else {
    ventana->setAttribute(Qt::WA_DeleteOnClose);
  }
  ramas = std::make_unique<Ramas>();
  ramas->listas[0] = baseDatos->DameMateriales();
  ramas->listas[1] = baseDatos->DameCerramientos();
  ramas->listas[2] = baseDatos->DameAcristalamientos();
  ramas->listas[3] = baseDatos->DameMarcos();
  ramas->listas[4] = baseDatos->DameHuecos();
  cambios->Inicializa();
}

VistaGestorBD::~VistaGestorBD() {
  if (ventana) ventana->OlvidaControlador();
  if (subventana) delete subventana.data();
  else if (ventana) delete ventana.data();
}

TforGestorBD* VistaGestorBD::DameVentana() const { return ventana.data(); }
QMdiSubWindow* VistaGestorBD::DameSubventana() const { return subventana.data(); }

void VistaGestorBD::OlvidaVentana() {
  ramas.reset();
  elementoActual = nullptr;
  ventana = nullptr;
  subventana = nullptr;
}

int VistaGestorBD::Nivel(QTreeWidgetItem* nodo) {
  int n = 0;
  for (QTreeWidgetItem* p = nodo ? nodo->parent() : nullptr; p; p = p->parent()) ++n;
  return n;
}

int VistaGestorBD::TipoNodo(QTreeWidgetItem* nodo) {
  if (!nodo || !nodo->parent()) return 62;
  const int nivel = Nivel(nodo);
  if (nivel == 1) return 0;
  if (nivel < 2 || nivel > 4) return 62;
  const QString textos[3] = {nodo->text(0), nodo->parent()->text(0),
                             nodo->parent()->parent() ? nodo->parent()->parent()->text(0) : QString()};
  const std::pair<const char*, int> secciones[] = {{"Materiales y productos", 13},
                                                   {"Cerramientos y particiones interiores", 12},
                                                   {"Marcos", 11},
                                                   {"Vidrios", 10},
                                                   {"Huecos y lucernarios", 16}};
  for (const auto& [titulo, tipo] : secciones)
    for (const QString& t : textos)
      if (t == QString::fromUtf8(titulo)) return tipo;
  return 0;
}

// ---- Tree.

void VistaGestorBD::Mostrar() {
  if (!ventana) return;
  QTreeWidget* arbol = ventana->tvBaseDatos;
  arbol->clear();
  elementoActual = nullptr;
  QTreeWidgetItem* raiz = nuevoNodo(arbol, nullptr, "Proyecto: " + QString::fromStdString(nombreCorto), 15);
  QTreeWidgetItem* opacos = nuevoNodo(arbol, raiz, QStringLiteral("Opacos"), 8);
  QTreeWidgetItem* semitransparentes = nuevoNodo(arbol, raiz, QStringLiteral("Semitransparentes"), 8);
  LlenaRamas(opacos, semitransparentes);
  raiz->setExpanded(true);
  opacos->setExpanded(true);
  semitransparentes->setExpanded(true);
  if (subventana) subventana->showMaximized();
  else ventana->showMaximized();
}

void VistaGestorBD::LlenaRamas(QTreeWidgetItem* opacos, QTreeWidgetItem* semitransparentes) {
  if (!ramas) return;
  QTreeWidget* arbol = ventana->tvBaseDatos;
  for (const Rama& r : kRamas) {
    QTreeWidgetItem* seccion = nuevoNodo(arbol, (r.tipo == 13 || r.tipo == 12) ? opacos : semitransparentes,
                                         QString::fromUtf8(r.texto), 8);
    ::Contenedor* lista = ramas->lista(r.tipo);
    if (!lista) continue;
    ListaCadenas grupos;
    Contenedor::LlenaListaGrupos(*lista, grupos);
    if (r.gruposOrdenados)
      std::sort(grupos.begin(), grupos.end(), [](const std::string& a, const std::string& b) {
        return QString::compare(aQt(a), aQt(b), Qt::CaseInsensitive) < 0;
      });
    for (const std::string& g : grupos) {
      QTreeWidgetItem* grupo = nuevoNodo(arbol, seccion, aQt(g), 8);
      ListaCadenas textos;
      if (r.tipo == 13) Contenedor::LlenaListaNombresGrupo(*lista, g, textos);
      else Contenedor::LlenaListaPorGrupo(*lista, g, textos);
      for (const std::string& t : textos) nuevoNodo(arbol, grupo, aQt(t), r.icono);
    }
  }
}

void VistaGestorBD::NodoPlegado(QTreeWidgetItem* nodo) {
  if (nodo && icono(nodo) == 7) ponIcono(nodo, 8);
}

void VistaGestorBD::NodoDesplegado(QTreeWidgetItem* nodo) {
  if (nodo && icono(nodo) == 8) ponIcono(nodo, 7);
}

void VistaGestorBD::Selecciona(QTreeWidgetItem* nodo) {
  if (!ventana) return;
  if (nodo) ventana->tvBaseDatos->setCurrentItem(nodo);
  else ventana->tvBaseDatos->setCurrentItem(nullptr);
}

void VistaGestorBD::SeleccionaNodo(QTreeWidgetItem* nodo) {
  if (!ventana) return;
  ventana->pcBaseDatos->hide();
  elementoActual = nullptr;
  if (!nodo || !nodo->parent() || Nivel(nodo) < 3) return;
  const int tipo = TipoNodo(nodo);
  if (Nivel(nodo) == 3) return;  // a group
  elementoActual = baseDatos->BuscaElemento(tipo, deQt(nodo->text(0)));
  if (!elementoActual) return;
  ventana->pcBaseDatos->show();
  MuestraElemento(tipo);
}

void VistaGestorBD::MuestraElemento(int tipo) {
  const Rama* r = ramaDe(tipo);
  if (!ventana || !r || !elementoActual) return;
  TforGestorBD* v = ventana;
  const bool opaco = tipo == 13 || tipo == 12;
  v->pcBaseDatos->setCurrentWidget(opaco ? v->tsOpacos : v->tsSemitransparentes);
  QWidget* paginas[5] = {v->tsMateriales, v->tsCerramientos, v->tsVidrios, v->tsMarcos, v->tsHuecos};
  (opaco ? v->pcOpacos : v->pcSemitransparentes)->setCurrentWidget(paginas[r->pagina]);
  paginas[r->pagina]->setEnabled(true);
  v->lbGrupo[r->pagina]->setText(aQt(textoDe(elementoActual, "Grupo")));
  v->lbElemento[r->pagina]->setText(aQt(tipo == 13 ? elementoActual->nombreCompleto : elementoActual->nombre));
  if (tipo == 13) {
    // A material without a picture shows none, never the previous one's.
    v->edImagenMat->setText(aQt(textoDe(elementoActual, "Imagen")));
  } else if (tipo == 16) {
    v->cbAcristalamiento->clear();
    v->cbAcristalamiento->addItem(aQt(textoDe(elementoActual, "Acristalamiento")));
    v->cbMarco->clear();
    v->cbMarco->addItem(aQt(textoDe(elementoActual, "Marco")));
  }
}

// ---- Commands.

void VistaGestorBD::Aceptar(int tipo) {
  const Rama* r = ramaDe(tipo);
  if (!ventana || !r) return;
  TforGestorBD* v = ventana;
  QWidget* paginas[5] = {v->tsMateriales, v->tsCerramientos, v->tsVidrios, v->tsMarcos, v->tsHuecos};
  for (QWidget* p : paginas) p->setEnabled(false);
  paginas[r->pagina]->setEnabled(true);
  if (elementoActual && tipo == 13) {
    // The picture chosen for the material; an unchanged field stores nothing.
    const std::string imagen = deQt(v->edImagenMat->text());
    if (imagen != textoDe(elementoActual, "Imagen")) elementoActual->PonPropiedad("Imagen", imagen);
  }
  MuestraElemento(tipo);
  cambios->PonIndicador("Cambios", true);
}

void VistaGestorBD::CreaElemento(int tipo) {
  const Rama* r = ramaDe(tipo);
  if (!ventana || !r || !ramas) return;
  ::Contenedor* lista = ramas->lista(tipo);
  QTreeWidgetItem* seleccionado = ventana->tvBaseDatos->currentItem();
  if (!lista || !seleccionado) return;
  const std::string nombreNuevo = Contenedor::CreaHijo(*lista, r->base, tipo);
  if (tipo == 13) {
    // Materials are found and shown by their full name: a new one starts with its name.
    ObjetoBase* m = lista->BuscaPorNombre(nombreNuevo);
    if (m && m->nombreCompleto.empty()) m->nombreCompleto = nombreNuevo;
  }
  QTreeWidgetItem* nodo = nuevoNodo(ventana->tvBaseDatos, seleccionado, aQt(nombreNuevo), r->icono);
  seleccionado->setExpanded(true);
  // A new element is a change of the library, so closing asks to save it.
  cambios->PonIndicador("Cambios", true);
  Selecciona(nodo);
  SeleccionaNodo(ventana->tvBaseDatos->currentItem());
}

void VistaGestorBD::Elimina() {
  if (!ventana) return;
  QTreeWidgetItem* nodo = ventana->tvBaseDatos->currentItem();
  if (!nodo) return;
  const int nivel = Nivel(nodo);
  if (nivel < 3) return;
  if (EsEstandar()) {
    // A standard library is not edited, not even with the Delete key.
    mensajes->Muestra(64, nombreCorto);
    return;
  }
  if (nivel == 3) {
    if (nodo->childCount() > 0) {
      mensajes::muestra("No se puede eliminar el grupo. Debe eliminar todos sus componentes antes.",
                        "Informaci\xC3\xB3n", mensajes::Icono::Informacion);
      return;
    }
    delete nodo;
    return;
  }
  if (nivel != 4) return;
  const std::string texto = nodo->text(0).toStdString();
  if (Error::Pregunta("\xC2\xBFRealmente desea eliminar  " + texto + "? ", "Confirmaci\xC3\xB3n",
                      Error::kSiNo + Error::kIconoPregunta) != Error::kRespuestaSi)
    return;
  const int tipo = TipoNodo(nodo);
  if (baseDatos->BorraElemento(tipo, texto1252::desdeUtf8(texto))) {
    elementoActual = nullptr;
    delete nodo;
    // The file no longer holds what it held: closing asks to save.
    cambios->PonIndicador("Cambios", true);
    CambiaPestana();
  } else {
    mensajes->Muestra(59, texto);
  }
}

void VistaGestorBD::PreparaMenuContextual(QTreeWidgetItem* nodo) {
  if (!ventana) return;
  TforGestorBD* v = ventana;
  QAction* crea[5] = {v->pmnuMateriales, v->pmnuCerramientos, v->pmnuVidrios, v->pmnuMarcos, v->pmnuHuecos};
  QAction* creaGrupo[5] = {v->pmnuCGMat, v->pmnuCGCer, v->pmnuCGVid, v->pmnuCGMar, v->pmnuCGHue};
  QAction* cambiaGrupo[5] = {v->pmnuCambiarGMaterial, v->pmnuCambiarGCerramiento, v->pmnuCambiarGVidrio,
                             v->pmnuCambiarGMarco, v->pmnuCambiarGHueco};
  for (int i = 0; i < 5; ++i) {
    crea[i]->setVisible(false);
    creaGrupo[i]->setVisible(false);
    cambiaGrupo[i]->setVisible(false);
  }
  for (QAction* a : {v->pmnuEliminar, v->pmCargarLibreria, v->pmnuGuardarLibreria, v->pmnuImportar})
    a->setVisible(false);
  if (!nodo) return;
  const int nivel = Nivel(nodo);
  const Rama* r = ramaDe(TipoNodo(nodo));
  if (nivel == 2 && r) {
    v->pmCargarLibreria->setVisible(true);
    v->pmnuGuardarLibreria->setVisible(true);
    creaGrupo[r->pagina]->setVisible(true);
    if (r->tipo == 12) v->pmnuImportar->setVisible(true);
  } else if (nivel == 3 && r) {
    v->pmnuEliminar->setVisible(true);
    crea[r->pagina]->setVisible(true);
    cambiaGrupo[r->pagina]->setVisible(true);
  } else if (nivel == 4) {
    v->pmnuEliminar->setVisible(true);
  }
}

void VistaGestorBD::Configura() {
  if (!ventana) return;
  TforGestorBD* v = ventana;
  if (EsEstandar()) {
    for (QAction* a : {v->pmnuMateriales, v->pmnuCerramientos, v->pmnuVidrios, v->pmnuMarcos, v->pmnuHuecos,
                       v->pmnuCGMat, v->pmnuCGCer, v->pmnuCGVid, v->pmnuCGMar, v->pmnuCGHue, v->pmnuEliminar,
                       v->pmCargarLibreria})
      a->setVisible(false);
    v->pmnuGuardarLibreria->setVisible(true);
    mensajes->Muestra(64, nombreCorto);
  }
  v->lbPorcentajeHue->setText(QStringLiteral("%") + QStringLiteral("hueco") + QStringLiteral(" cubierto por el marco"));
}

QTreeWidgetItem* VistaGestorBD::Seccion(int tipo) const {
  const Rama* r = ramaDe(tipo);
  if (!ventana || !r) return nullptr;
  const QList<QTreeWidgetItem*> hallados =
      ventana->tvBaseDatos->findItems(QString::fromUtf8(r->texto), Qt::MatchExactly | Qt::MatchRecursive);
  for (QTreeWidgetItem* n : hallados)
    if (Nivel(n) == 2) return n;
  return nullptr;
}

QTreeWidgetItem* VistaGestorBD::PrimerElemento(QTreeWidgetItem* seccion) const {
  if (!seccion || seccion->childCount() == 0) return nullptr;
  QTreeWidgetItem* grupo = seccion->child(0);
  return grupo->childCount() > 0 ? grupo->child(0) : nullptr;
}

void VistaGestorBD::CambiaPestana() {
  if (!ventana) return;
  TforGestorBD* v = ventana;
  const QString familia = v->pcBaseDatos->currentWidget() ? v->pcBaseDatos->currentWidget()->windowTitle() : QString();
  QStackedWidget* interior = familia == QStringLiteral("Opacos") ? v->pcOpacos : v->pcSemitransparentes;
  const QString seccion = interior->currentWidget() ? interior->currentWidget()->windowTitle() : QString();
  // The section is found by its title: the tree is sorted, so position says nothing.
  int tipo = 0;
  if (familia == QStringLiteral("Semitransparentes")) {
    if (seccion == QStringLiteral("Vidrios")) tipo = 10;
    else if (seccion == QStringLiteral("Marcos")) tipo = 11;
    else if (seccion == QStringLiteral("Huecos y lucernarios")) tipo = 16;
  } else if (familia == QStringLiteral("Opacos")) {
    if (seccion == QStringLiteral("Materiales y productos")) tipo = 13;
    else if (seccion == QStringLiteral("Cerramientos y particiones interiores")) tipo = 12;
  }
  QTreeWidgetItem* s = Seccion(tipo);
  if (!s || s->childCount() == 0) {
    SeleccionaNodo(v->tvBaseDatos->currentItem());
    return;
  }
  if (tipo == 10 || tipo == 11) {
    const QString nombre = (tipo == 10 ? v->cbAcristalamiento : v->cbMarco)->currentText();
    if (!nombre.isEmpty()) {
      BuscaNodoElemento(s->child(0), deQt(nombre));
      return;
    }
  }
  Selecciona(PrimerElemento(s));
}

QTreeWidgetItem* VistaGestorBD::BuscaNodoElemento(QTreeWidgetItem* grupo, const std::string& nombreElemento) {
  if (!ventana) return nullptr;
  QTreeWidgetItem* seccion = grupo ? grupo->parent() : nullptr;
  const QString buscado = aQt(nombreElemento);
  if (seccion)
    for (int g = 0; g < seccion->childCount(); ++g)
      for (int e = 0; e < seccion->child(g)->childCount(); ++e)
        if (seccion->child(g)->child(e)->text(0) == buscado) {
          Selecciona(seccion->child(g)->child(e));
          return seccion->child(g)->child(e);
        }
  Selecciona(nullptr);
  return nullptr;
}

void VistaGestorBD::EligeImagen(int tipo) {
  if (tipo != 13 || !ventana) return;
  PeticionFichero p = TforGestorBD::abrirImagenes();
  p.carpeta = QString::fromStdString(Directorios::DameInstancia()->DameRutaImagenes("Materiales/"));
  const QString elegido = PideFichero(ventana, p);
  if (elegido.isEmpty() || !QFileInfo(elegido).isFile()) return;
  PonImagen(elegido.toStdString());
}

void VistaGestorBD::PonImagen(const std::string& fichero) {
  if (ventana) ventana->edImagenMat->setText(QString::fromStdString(fichero));
}

// ---- File.

void VistaGestorBD::CargaFichero(const std::string& rutaFichero) {
  PonFichero(rutaFichero);
  const size_t punto = rutaFichero.rfind('.');
  const QString extension =
      punto == std::string::npos ? QString() : QString::fromStdString(rutaFichero.substr(punto + 1)).toUpper();
  if (extension == QStringLiteral("BDC")) baseDatos->CargaFichero(rutaFichero);
  Mostrar();
  if (ventana) ventana->setWindowTitle(QString::fromStdString(nombreCorto));
  cambios->Inicializa();
}

void VistaGestorBD::PonFichero(const std::string& rutaFichero) {
  ruta = rutaFichero;
  // The file's name without folder and extension (either separator).
  const size_t barra = rutaFichero.find_last_of("/\\");
  std::string nombre = barra == std::string::npos ? rutaFichero : rutaFichero.substr(barra + 1);
  const size_t punto = nombre.rfind('.');
  if (punto != std::string::npos) nombre.erase(punto);
  nombreCorto = nombre;
  if (!ventana) return;
  ventana->setWindowTitle(QString::fromStdString(nombreCorto));
  if (QTreeWidgetItem* raiz = ventana->tvBaseDatos->topLevelItem(0))
    raiz->setText(0, "Proyecto: " + QString::fromStdString(nombreCorto));
}

bool VistaGestorBD::GuardaFichero(const std::string& rutaFichero) {
  std::ostringstream s;
  cambios->EscribeBDL(s);
  baseDatos->EscribeBDL(s);
  // Written beside the file and renamed over it: a failed save leaves the old file whole.
  if (rutaFichero.empty() || !ficheros::escribeFicheroAtomico(rutaFichero, texto1252::aCrLf(s.str()))) {
    mensajes->Muestra(0, rutaFichero);
    return false;
  }
  cambios->PonIndicador("Cambios", false);
  return true;
}

bool VistaGestorBD::TieneFicheroLibreria() const {
  const size_t punto = ruta.rfind('.');
  return punto != std::string::npos && QString::fromStdString(ruta.substr(punto + 1)).toUpper() == "BDC";
}

bool VistaGestorBD::GuardaComo() {
  PeticionFichero p;
  p.guardar = true;
  p.carpeta = QString::fromStdString(Directorios::DameInstancia()->DameRutaLibreria(""));
  p.filtro = QStringLiteral("Ficheros BDC (*.bdc *.BDC)");
  p.extension = QStringLiteral("bdc");
  const QString elegido = PideFichero(ventana, p);
  if (elegido.isEmpty() || !GuardaFichero(elegido.toStdString())) return false;
  PonFichero(elegido.toStdString());
  return true;
}

void VistaGestorBD::DameDato(const std::string& clave, std::string& valor) const {
  if (clave == "Fichero") valor = ruta;
}

bool VistaGestorBD::EsEstandar() const { return baseDatos && baseDatos->EsEstandar(); }

bool VistaGestorBD::VidriosCompletos() const { return !baseDatos || baseDatos->VidriosCompletos(); }

bool VistaGestorBD::PreguntaGuardar() {
  bool cerrar = true;
  if (!EsEstandar() && cambios->DameIndicador("Cambios")) {
    const int r = Error::Pregunta("\xC2\xBF" "Desea guardar los cambios?", "Informaci\xC3\xB3n",
                                  Error::kSiNoCancelar + Error::kIconoInformacion);
    if (r == Error::kRespuestaCancelar) {
      cerrar = false;
    } else if (r == Error::kRespuestaSi) {
      if (!VidriosCompletos()) {
        mensajes::muestra(kMensajeVidrios, "");
        cerrar = false;
      } else {
        // A save that failed keeps the window, and its changes, open. A database without a
        // library file of its own asks for one; in exchange mode there is no other file.
        if (TieneFicheroLibreria()) {
          cerrar = GuardaFichero(ruta);
        } else if (modoIntercambio) {
          mensajes->Muestra(0, ruta);
          cerrar = false;
        } else {
          cerrar = GuardaComo();
        }
      }
    }
  }
  if (cerrar) ramas.reset();
  puedeCerrar = cerrar;
  return cerrar;
}

void VistaGestorBD::PreparaModoIntercambio() {
  modoIntercambio = true;
  // No system menu, minimise, maximise or close box: the run ends from the main window.
  if (subventana) subventana->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

const char* MensajeVidriosIncompletos() { return kMensajeVidrios; }

}  // namespace kalp
