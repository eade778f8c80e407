/*
 * Opens the two project databases in a new comparison window, compares them on request and shows
 * one of two results. While igual stays 1 the tree is built from the CAPA database and the window
 * is shown; once a difference sets it to 0, the window is discarded and the list gathered in the
 * inspector appears instead. Later selections in the tree query the CAPA connection that the
 * window holds. Database text stays in Windows-1252 and is converted to UTF-8 on its way to the
 * widgets.
 */
#include "app/ui/VistaComparacion.h"

#include <QColor>
#include <QFont>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QTextBrowser>
#include <QTreeWidget>
#include <algorithm>

#include "app/ListasDiferenciasBD.h"
#include "app/VistaInformacion.h"
#include "app/ui/TfrmVentanaComparar.h"
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "platform/Mensajes.h"

namespace {

// Kept as the original bytes because a name taken from a node goes back into a query and has to
// match the stored text.
constexpr int kRolNombre = Qt::UserRole + 2;  // the node's text as the database holds it

// The images of ImageListG by index: a small square of its own colour per element kind.
QIcon icono(int indice) {
  static const QColor kColores[] = {Qt::darkGray, Qt::darkGreen, Qt::cyan,  Qt::red,         Qt::darkYellow,
                                    Qt::darkRed,  Qt::blue,      Qt::gray,  Qt::magenta,     Qt::darkCyan,
                                    Qt::yellow,   Qt::green,     Qt::black, Qt::darkMagenta, Qt::lightGray,
                                    Qt::darkBlue, Qt::white,     Qt::red,   QColor(160, 82, 45)};
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  // There are 19 colours, so index 18 takes the last one and 19 would wrap to the first. nodo asks
  // for no icon when the index is negative.
  pintor.setBrush(kColores[indice % (sizeof kColores / sizeof kColores[0])]);
  pintor.drawRect(2, 2, 11, 11);
  return QIcon(p);
}

// The node's columns split at ";"; its image as both its normal and selected image.
QTreeWidgetItem* nodo(QTreeWidgetItem* padre, const std::string& texto, int imagen) {
  auto* n = new QTreeWidgetItem(padre);
  // "Muro1;X" fills both columns; pieces after the second are not shown, though kRolNombre keeps
  // the whole text.
  const QStringList columnas = QString::fromStdString(texto1252::aUtf8(texto)).split(';');
  for (int i = 0; i < columnas.size() && i < 2; ++i) n->setText(i, columnas[i]);
  n->setData(0, kRolNombre, QByteArray::fromStdString(texto));
  n->setData(0, TfrmVentanaComparar::kRolImagen, imagen);
  if (imagen >= 0) n->setIcon(0, icono(imagen));
  return n;
}

// Counts the ancestors: project 0, building 1, floor 2, space 3, wall or roof 4, window 5. The
// tests for depth 4 in this class rest on that layout, so a new level in ConstruyeArbol would
// break them.
int profundidad(QTreeWidgetItem* n) {
  int d = 0;
  for (QTreeWidgetItem* p = n->parent(); p; p = p->parent()) ++d;
  return d;
}

// Reads the whole result into memory as text. The column names are taken before the first step, so
// they are known even for an empty table.
std::vector<std::vector<std::string>> filas(BaseDatosSQLite& bd, const std::string& sql,
                                            std::vector<std::string>* columnas = nullptr) {
  std::vector<std::vector<std::string>> resultado;
  SentenciaSQLite s = bd.prepara(sql);
  if (columnas) {
    columnas->clear();
    for (int i = 0; i < s.columnas(); ++i) columnas->push_back(s.nombreColumna(i));
  }
  while (s.paso()) {
    std::vector<std::string> fila;
    for (int i = 0; i < s.columnas(); ++i) fila.push_back(s.texto(i));
    resultado.push_back(std::move(fila));
  }
  return resultado;
}

// The match is exact in letter case; an absent column gives an empty string.
std::string columna(const std::vector<std::string>& columnas, const std::vector<std::string>& fila,
                    const std::string& nombre) {
  for (size_t i = 0; i < columnas.size() && i < fila.size(); ++i)
    if (columnas[i] == nombre) return fila[i];
  return {};
}

}  // namespace

VistaComparacion::VistaComparacion(VentanaPrograma& v, QMdiArea* mdi)
    : directorios(Directorios::DameInstancia()), inspector(InspectorBD::DameInstancia()), ventanaPrograma_(v), mdi_(mdi) {}

VistaComparacion::~VistaComparacion() = default;

// Without a comparison nothing lowers igual, so this path ends in the tree unless a database
// cannot be read.
void VistaComparacion::Mostrar() { Compara(false); }

// The window is made first because its members are the connections that the comparison and the
// tree read through. It then ends in one of three ways: shown, deleted for the difference list, or
// deleted after a read error.
void VistaComparacion::Compara(bool comparar) {
  igual = 1;
  // A new window each time; the earlier ones stay open until the user closes them.
  ventana = new TfrmVentanaComparar(this);
  // The process-wide objects may have been made again since this view was.
  directorios = Directorios::DameInstancia();
  inspector = InspectorBD::DameInstancia();
  // The inspector is shared by the process, so entries from an earlier run must go before new ones
  // are added.
  inspector->Vacia();
  try {
    // A missing file opens as an empty database.
    ventana->conexionBase.abre(directorios->DameRutaTemporalComun("BASE.sdb"));
    ventana->conexionCapa.abre(directorios->DameRutaTemporalComun("CAPA.sdb"));
    if (comparar) {
      // The second argument is the start of the sentence reported when the row counts differ. The
      // order of these calls is the order in which differences reach the inspector.
      ComparaTabla("Edificio", "El Edificio ");
      ComparaTabla("Planta", "Las Plantas ");
      ComparaTabla("Espacio", "Los Espacios ");
      ComparaTabla("ParedTrombe", "Las Paredes Trombe ");
      // The escape is the Windows-1252 byte for the accented letter, matching the encoding of the
      // database values reported beside it.
      ComparaTabla("PuenteTermico", "Los Puentes T\xE9rmicos ");
      ComparaTabla("Layers", "Los Cerramientos ");
      ComparaTabla("Hueco", "Los Huecos ");
      ComparaTabla("Marco", "Los Marcos ");
      ComparaTabla("Acristalamiento", "Los Vidrios ");
      ComparaTabla("Material", "Los Materiales ");
      ComparaParedesExteriores();
      ComparaParedesInteriores();
      ComparaParedesTerreno();
      ComparaVentanas();
    }
    if (igual == 1) {
      // The order matters: the bold marks need the nodes, and the column widths need their texts.
      ConstruyeArbol();
      muestraArbolCapacidades();
      ventana->AjustaColumnas();
    }
  } catch (const ErrorSQLite& e) {
    // An unreadable database or table stops the comparison with a message.
    delete ventana;
    ventana = nullptr;
    mensajes::muestra(std::string("No se pueden leer las bases de datos de los proyectos: ") + e.what(),
                      "Ventana Comparación", mensajes::Icono::Error);
    return;
  }
  if (igual == 1) {
    if (mdi_) {
      // The frame takes the window as its child, so closing the frame deletes the window and its
      // connections with it.
      QMdiSubWindow* sub = mdi_->addSubWindow(ventana);
      sub->setAttribute(Qt::WA_DeleteOnClose);
      // Changing the flags hides a widget, so this has to come before showMaximized.
      sub->setWindowFlags(sub->windowFlags() & ~(Qt::WindowMinMaxButtonsHint));
      sub->showMaximized();
    } else {
      ventana->showMaximized();
    }
    return;
  }
  // The list needs only what the inspector holds, so the window can go first.
  delete ventana;
  ventana = nullptr;
  VistaInformacion lista(ventanaPrograma_);
  lista.LlenaDiferencias();
  lista.MuestraVentana();
}

// A third column, if the query has one, is dropped.
void VistaComparacion::ConsultaDos(const std::string& sql, const std::vector<std::string>& parametros,
                                   std::vector<std::string>& l1, std::vector<std::string>& l2) {
  std::vector<std::string> l3;
  ConsultaTres(sql, parametros, l1, l2, l3);
}

// Reads from the CAPA database only. Rows are appended to the lists, which are not cleared, so
// callers pass empty ones. A column the query lacks gives an empty string, which keeps the three
// lists the same length and lets callers use one index for them.
void VistaComparacion::ConsultaTres(const std::string& sql, const std::vector<std::string>& parametros,
                                    std::vector<std::string>& l1, std::vector<std::string>& l2,
                                    std::vector<std::string>& l3) {
  SentenciaSQLite s = ventana->conexionCapa.prepara(sql);
  // SQLite numbers its parameters from 1, the vector from 0.
  for (size_t i = 0; i < parametros.size(); ++i) s.enlaza(static_cast<int>(i) + 1, parametros[i]);
  while (s.paso()) {
    const int n = s.columnas();
    l1.push_back(n > 0 ? s.texto(0) : std::string());
    l2.push_back(n > 1 ? s.texto(1) : std::string());
    l3.push_back(n > 2 ? s.texto(2) : std::string());
  }
}

// Walks down from floors to spaces, walls and windows with one query per parent, using the
// parent's id as the key. The result mirrors the CAPA project; BASE is not read here.
void VistaComparacion::ConstruyeArbol() {
  QTreeWidget* arbol = ventana->tvArbol;
  arbol->clear();
  auto* proyecto = new QTreeWidgetItem(arbol);
  proyecto->setText(0, "Proyecto");
  proyecto->setData(0, kRolNombre, QByteArray("Proyecto"));
  // An image of -1 stands for no icon, as in nodo.
  proyecto->setData(0, TfrmVentanaComparar::kRolImagen, -1);
  QTreeWidgetItem* edificio = nodo(proyecto, "Edificio", 6);
  // Every value read from the project goes into the next query as a bound parameter.
  std::vector<std::string> idPlantas, plantas;
  ConsultaDos("SELECT id, nombre FROM Planta", {}, idPlantas, plantas);
  for (size_t p = 0; p < idPlantas.size(); ++p) {
    QTreeWidgetItem* planta = nodo(edificio, plantas[p], 0);
    std::vector<std::string> idEspacios, espacios;
    ConsultaDos("SELECT id, nombre FROM Espacio WHERE idPadre = ?", {idPlantas[p]}, idEspacios, espacios);
    for (size_t e = 0; e < idEspacios.size(); ++e) {
      QTreeWidgetItem* espacio = nodo(planta, espacios[e], 1);
      std::vector<std::string> ids, nombres, tipos;
      ConsultaTres("SELECT id, nombre ,tipoElementoCA FROM ParedExterior WHERE idPadre = ?", {idEspacios[e]}, ids,
                   nombres, tipos);
      for (size_t m = 0; m < ids.size(); ++m) {
        // The type goes into the second column. It also becomes part of the stored name, which is
        // why readers of kRolNombre pass it through CortaNombre.
        QTreeWidgetItem* muro = nodo(espacio, nombres[m] + ";" + tipos[m], 3);
        std::vector<std::string> idV, ventanas;
        // Windows of walls and of roofs share one table, and idPadre does not say which table the
        // parent is in; tipoPadre does.
        ConsultaDos("SELECT id, nombre FROM Ventana WHERE idPadre = ? AND tipoPadre = 'MUROEXTERIOR'", {ids[m]}, idV,
                    ventanas);
        for (const std::string& v : ventanas) nodo(muro, v, 2);
      }
      for (const auto& [tabla, imagen] : {std::pair<const char*, int>{"ParedInterior", 4}, {"ParedContactoTerreno", 5}}) {
        std::vector<std::string> idM, muros;
        // A table name cannot be a bound parameter, so it is joined into the text; it comes from
        // the constants in the loop above.
        ConsultaDos(std::string("SELECT id, nombre FROM ") + tabla + " WHERE idPadre = ?", {idEspacios[e]}, idM, muros);
        for (const std::string& m : muros) nodo(espacio, m, imagen);
      }
      std::vector<std::string> idC, cubiertas;
      ConsultaDos("SELECT id, nombre FROM MuroCubierta WHERE idPadre = ?", {idEspacios[e]}, idC, cubiertas);
      for (size_t c = 0; c < idC.size(); ++c) {
        QTreeWidgetItem* cubierta = nodo(espacio, cubiertas[c], 18);
        std::vector<std::string> idV, ventanas;
        ConsultaDos("SELECT id, nombre FROM Ventana WHERE idPadre = ? AND tipoPadre = 'MUROCUBIERTA'", {idC[c]}, idV,
                    ventanas);
        for (const std::string& v : ventanas) nodo(cubierta, v, 2);
      }
    }
  }
  arbol->expandAll();
}

// The walls that carry additional capacities, kept in the difference list's element
// list and shown in bold.
void VistaComparacion::muestraArbolCapacidades() {
  // Each table has its own try, so one missing capacity table does not keep the others from being
  // read.
  for (const char* tabla : {"ParedExterior", "ParedInterior", "ParedContactoTerreno"}) {
    std::vector<std::string> nombres, nada;
    try {
      ConsultaDos(std::string("SELECT nombre FROM ") + tabla + " WHERE id IN(SELECT idPadre FROM " + tabla +
                      "CapacidadAdicional)",
                  {}, nombres, nada);
    } catch (const ErrorSQLite&) {
      continue;  // a project without that capacity table has no such walls
    }
    for (const std::string& n : nombres) inspector->AnadeElemento(n);
  }
  const std::vector<std::string>& conCapacidad = inspector->DameElementos();
  for (QTreeWidgetItemIterator it(ventana->tvArbol); *it; ++it) {
    // Depth 4 holds the elements directly under a space. They are matched by name, not by id.
    if (profundidad(*it) != 4) continue;
    const std::string nombre = CortaNombre((*it)->data(0, kRolNombre).toByteArray().toStdString());
    if (std::find(conCapacidad.begin(), conCapacidad.end(), nombre) == conCapacidad.end()) continue;
    QFont negrita = (*it)->font(0);
    negrita.setBold(true);
    (*it)->setFont(0, negrita);
  }
}

// "Muro1;X" gives "Muro1". Without a semicolon find returns npos and substr keeps the whole text.
std::string VistaComparacion::CortaNombre(const std::string& texto) { return texto.substr(0, texto.find(';')); }

// Reacts to exterior walls alone, told apart by image 3 among the elements at depth 4. Another
// selection leaves the text on the right as it was.
void VistaComparacion::SeleccionaNodo(QTreeWidgetItem* n) {
  if (!n || profundidad(n) != 4) return;
  if (n->data(0, TfrmVentanaComparar::kRolImagen).toInt() != 3) return;
  MuestraInformacionMuro(CortaNombre(n->data(0, kRolNombre).toByteArray().toStdString()));
}

void VistaComparacion::MuestraInformacionMuro(const std::string& muro) {
  std::vector<std::string> ids, textos;
  try {
    // The special wall is stored under the wall's name followed by "111": "Muro1" is looked up as
    // "Muro1111". The id is selected just so that the text lands in the second list.
    ConsultaDos("SELECT id, INFOESTANDAR FROM MuroEspecial WHERE nombre = ?", {muro + "111"}, ids, textos);
  } catch (const ErrorSQLite& e) {
    mensajes::muestra(std::string("No se puede leer la descripción del muro ") + texto1252::aUtf8(muro) +
                          ": " + e.what(),
                      "Ventana Comparación", mensajes::Icono::Error);
  }
  // With no matching row the pane is emptied; with several, the first one is shown.
  MuestraHTML(ventana->HTMLInforme, textos.empty() ? std::string() : textos.front());
}

void VistaComparacion::MuestraHTML(QTextBrowser* navegador, const std::string& texto) {
  // Cleared first so that the previous wall's text does not remain when this one has none.
  navegador->clear();
  if (!texto.empty()) navegador->setHtml(QString::fromStdString(texto1252::aUtf8(texto)));
}

// ---------------------------------------------------------------- table comparison

void VistaComparacion::ComparaTabla(const std::string& tabla, const std::string& textoCuenta) {
  const std::string sql = "SELECT * FROM " + BaseDatosSQLite::identificador(tabla);
  std::vector<std::string> columnasBase, columnasCapa;
  const auto base = filas(ventana->conexionBase, sql, &columnasBase);
  const auto capa = filas(ventana->conexionCapa, sql, &columnasCapa);
  if (base.size() != capa.size()) {
    // The comparisons only ever lower igual; Compara alone sets it back to 1, so one difference in
    // one table decides the outcome.
    igual = 0;
    inspector->AnadeDiferencia(textoCuenta + "no son iguales", "numero de campos", std::to_string(base.size()),
                               std::to_string(capa.size()));
  }
  // Rows and columns paired by position, as far as both tables reach.
  const size_t nFilas = std::min(base.size(), capa.size());
  // The shorter side limits the loops, which keeps the indexes valid when the tables have
  // different columns.
  const size_t nColumnas = std::min(columnasBase.size(), columnasCapa.size());
  for (size_t f = 0; f < nFilas; ++f)
    for (size_t c = 0; c < nColumnas; ++c)
      if (base[f][c] != capa[f][c]) {
        igual = 0;
        // The entry carries the element's name from the BASE row, then the column, the BASE value
        // and the CAPA value, in that order.
        inspector->AnadeDiferencia(tabla + ": " + columna(columnasBase, base[f], "nombre"), columnasBase[c], base[f][c],
                                   capa[f][c]);
      }
}

// Works like ComparaTabla, with rows ordered by id, a list of columns to leave out and a fixed
// message in place of the two counts. Pairing is still by position: ids 1, 2, 3 against 1, 3
// compare row 2 with row 3.
void VistaComparacion::comparaElementos(const std::string& tabla, const std::string& prefijo,
                                        const std::vector<std::string>& fuera, const std::string& mensaje) {
  const std::string sql = "SELECT * FROM " + BaseDatosSQLite::identificador(tabla) + " ORDER BY id";
  std::vector<std::string> columnasBase, columnasCapa;
  const auto base = filas(ventana->conexionBase, sql, &columnasBase);
  const auto capa = filas(ventana->conexionCapa, sql, &columnasCapa);
  if (base.size() != capa.size()) {
    igual = 0;
    inspector->AnadeMensaje(mensaje);
  }
  const size_t nFilas = std::min(base.size(), capa.size());
  const size_t nColumnas = std::min(columnasBase.size(), columnasCapa.size());
  for (size_t f = 0; f < nFilas; ++f)
    for (size_t c = 0; c < nColumnas; ++c) {
      // Names are looked up as BASE spells them, with letter case counting.
      if (std::find(fuera.begin(), fuera.end(), columnasBase[c]) != fuera.end()) continue;
      if (base[f][c] != capa[f][c]) {
        igual = 0;
        inspector->AnadeDiferencia(prefijo + columna(columnasBase, base[f], "nombre"), columnasBase[c], base[f][c],
                                   capa[f][c]);
      }
    }
}

void VistaComparacion::ComparaParedesExteriores() {
  // The capacities themselves are what the second project adds.
  comparaElementos("ParedExterior", "Pared exterior: ", {"tipoElementoCA", "absorto"},
                   "Los edificios no tienen el mismo n\xFAmero de paredes exteriores");
}

void VistaComparacion::ComparaParedesInteriores() {
  // The empty list leaves no column out, so the ids are compared as well.
  comparaElementos("ParedInterior", "Pared interior: ", {},
                   "Los edificios no tienen el mismo n\xFAmero de paredes interiores");
}

void VistaComparacion::ComparaParedesTerreno() {
  comparaElementos("ParedContactoTerreno", "Pared contacto terreno: ", {},
                   "Los edificios no tienen el mismo n\xFAmero de paredes en contacto con el terreno");
}

void VistaComparacion::ComparaVentanas() {
  // Windows of walls and roofs are compared together in one pass, with tipoPadre as one more
  // column.
  comparaElementos("Ventana", "Ventana: ", {}, "Los edificios no tienen el mismo n\xFAmero de ventanas");
}
