/*
 * Runs the page that shows the total length of each junction kind and the catalogue details
 * available for it. ActualizaPestana reads the lengths file and then shows the page or hides its
 * tab. The label chosen in the combo is the key for the rest: MuestraLongitud finds its length by
 * it, and CargaImagenes finds its library group. CargaImagenes also fills the picture cache that
 * MuestraImagen later indexes, so it has to run first for an icon to reach the grid.
 */
#include "library/ui/VistaCalculadorPuentesTermicos.h"

#include <new>

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "library/PuentesTermicos.h"
#include "library/bdPuentesTermicos.h"
#include "library/ui/VistaPuentesTermicos.h"
#include "platform/BuscaFichero.h"

namespace {
QString qt(const std::string& s) { return QString::fromStdString(texto1252::aUtf8(s)); }
std::string modelo(const QString& s) { return texto1252::desdeUtf8(s.toStdString()); }
}  // namespace

const std::array<VistaCalculadorPuentesTermicos::Tipo, VistaCalculadorPuentesTermicos::kTipos>&
VistaCalculadorPuentesTermicos::Tipos() {
  // The position in this table is also the index into longitudes and etiquetas, so a reordering
  // moves all three together. The labels must equal those of PuentesTermicos::Tipos() for
  // DameGrupo to find a group.
  static const std::array<Tipo, kTipos> tipos = {{
      {"Encuentro forjado-fachada", "LONG-ENCUENTRO-FORJADO"},
      {"Encuentro suelo exterior-fachada", "LONG-ENCUENTRO-SUELO"},
      {"Encuentro cubierta-fachada", "LONG-ENCUENTRO-CUBIERTA"},
      {"Esquina saliente", "LONG-ESQUINA-SALIENTE"},
      {"Hueco ventana", "LONG-HUECO-VENTANA"},
      {"Esquina entrante", "LONG-ESQUINA-ENTRANTE"},
      {"Pilar", "LONG-PILAR"},
      {"Unión solera pared exterior", "LONG-UNION-SOLERA"},
      {"Unión vertical enterrada exterior", "LONG-UNION-VERTICAL"},
  }};
  return tipos;
}

VistaCalculadorPuentesTermicos::VistaCalculadorPuentesTermicos(PuentesTermicos* p) : puentes(p) {
  for (const Tipo& t : Tipos()) etiquetas.push_back(t.etiqueta);
}

VistaCalculadorPuentesTermicos::~VistaCalculadorPuentesTermicos() = default;

// Copies the control pointers without taking ownership. Until this is called, the methods that
// work on the page return without effect.
void VistaCalculadorPuentesTermicos::AsignaPadre(const Pagina& pagina) {
  formulario = pagina;
  hayPagina_ = true;
}

void VistaCalculadorPuentesTermicos::Mostrar() {
  CargaDatos();
  Configura();
}

void VistaCalculadorPuentesTermicos::CargaDatos() {
  if (!hayPagina_ || !formulario.cbTipoPuente) return;
  formulario.cbTipoPuente->clear();
  for (const std::string& e : etiquetas) formulario.cbTipoPuente->addItem(QString::fromStdString(e));
  formulario.cbTipoPuente->setCurrentIndex(0);
}

// A missing file counts as success here, so the page is shown with the lengths held so far, which
// start at zero.
void VistaCalculadorPuentesTermicos::ActualizaPestana() {
  if (LeeLongitudes()) Mostrar();
  else if (hayPagina_ && formulario.ocultaPestana) formulario.ocultaPestana();
}

bool VistaCalculadorPuentesTermicos::LeeLongitudes() {
  const std::string pedido = Directorios::DameInstancia()->DameRutaTemporal("puentes");
  const std::string ruta = buscafichero::busca(pedido);
  // No file means nothing new to read, which is not an error.
  if (ruta.empty()) return true;
  try {
    LeerBDL lector(ruta);
    if (!lector.TieneTexto()) {
      Error::DameInstancia()->Muestra(0, "puentes");
      return false;
    }
    std::string error;
    lector.LeeCadena("ERROR", error);
    // Leaving before the loop keeps the earlier lengths when the calculation reports a failure.
    if (error == "SI") return false;
    for (size_t i = 0; i < Tipos().size(); ++i) lector.LeeReal(Tipos()[i].clave, longitudes[i]);
    return true;
  } catch (const std::bad_alloc&) {
    // Running out of memory is reported like an unreadable file; other exceptions pass through to
    // the caller.
    Error::DameInstancia()->Muestra(0, "puentes");
    return false;
  }
}

void VistaCalculadorPuentesTermicos::PreparaRejilla() {
  if (!hayPagina_ || !formulario.grdPuentes) return;
  QTableWidget* g = formulario.grdPuentes;
  const char* cabecera[4] = {"Icono", "Detalle", "Longitud", "Longitud restante"};
  // The headings are ordinary cells of row 0, not the widget's own header. A grid with fewer than
  // four columns gets just the headings that fit.
  for (int c = 0; c < 4 && c < g->columnCount(); ++c) {
    QTableWidgetItem* i = g->item(0, c);
    if (!i) g->setItem(0, c, i = new QTableWidgetItem);
    i->setText(QString::fromLatin1(cabecera[c]));
  }
  MuestraLongitud();
}

// Looks the length up by label text and writes it with two decimals. With no matching label the
// box keeps its content.
void VistaCalculadorPuentesTermicos::MuestraLongitud() {
  if (!hayPagina_ || !formulario.cbTipoPuente || !formulario.edLonTot) return;
  const std::string etiqueta = formulario.cbTipoPuente->currentText().toStdString();
  for (size_t i = 0; i < etiquetas.size(); ++i)
    if (etiquetas[i] == etiqueta)
      formulario.edLonTot->setText(QString::fromStdString(
          ConfiguracionRegional::RealATextoFijo(static_cast<double>(longitudes[i]), 2)));
}

std::string VistaCalculadorPuentesTermicos::DameGrupo(const std::string& etiqueta) {
  // The junction kinds of the building's set carry the labels; the editor page gives
  // each kind its group.
  const auto& tipos = PuentesTermicos::Tipos();
  // Here k counts in the order of the building's set, which is what Grupo expects, not in the
  // calculator's own order.
  for (size_t k = 0; k < tipos.size(); ++k)
    if (etiqueta == tipos[k].etiqueta) return VistaPuentesTermicos::Grupo(static_cast<int>(k));
  return {};
}

// Keeps the part after the last slash of either sort, so "a\b/F1.jpg" becomes "F1.jpg", and looks
// for it in the PuentesBMP folder. An empty or refused name gives an empty path.
std::string VistaCalculadorPuentesTermicos::RutaBMP(const std::string& imagen) {
  const size_t barra = imagen.find_last_of("\\/");
  const std::string fichero = barra == std::string::npos ? imagen : imagen.substr(barra + 1);
  if (fichero.empty() || !buscafichero::nombreSeguro(fichero)) return {};
  return buscafichero::busca(Directorios::DameInstancia()->DameRutaImagenes("PuentesBMP/" + fichero));
}

// Entries are appended to the list without clearing it, so a list index matches its picture only
// if the list comes in empty. The old pictures go first, even when the method then returns early.
void VistaCalculadorPuentesTermicos::CargaImagenes(QComboBox* lista) {
  imgPuentes.clear();
  bdPuentesTermicos* catalogo = bdPuentesTermicos::DameLista(0);
  if (!catalogo || !hayPagina_ || !formulario.cbTipoPuente) return;
  const std::string grupo = DameGrupo(formulario.cbTipoPuente->currentText().toStdString());
  for (int i = 0; i < catalogo->NumeroHijos(); ++i) {
    ObjetoBase* b = catalogo->DameHijo(i);
    if (b->grupo != grupo) continue;
    if (lista) lista->addItem(qt(b->nombre));
    std::string imagen;
    b->DamePropiedad("Imagen", imagen);
    // One picture per detail, an empty one where the file is missing, so that a
    // detail's index always names its own picture.
    QPixmap p;
    const std::string ruta = RutaBMP(imagen);
    if (!ruta.empty()) p.load(QString::fromStdString(ruta));
    imgPuentes.push_back(p);
  }
}

void VistaCalculadorPuentesTermicos::MuestraImagen(const std::string& texto, int columna, int fila, int indice) {
  bdPuentesTermicos* catalogo = bdPuentesTermicos::DameLista(0);
  if (!catalogo || !hayPagina_) return;
  ObjetoBase* b = nullptr;
  // The name goes through the same conversion to Qt and back as the list entries did, so both
  // sides compare in one form. The first match ends the search.
  for (int i = 0; i < catalogo->NumeroHijos() && !b; ++i)
    if (catalogo->DameHijo(i)->nombre == modelo(qt(texto))) b = catalogo->DameHijo(i);
  if (!b) return;
  std::string imagen;
  b->DamePropiedad("Imagen", imagen);
  const std::string ruta = RutaBMP(imagen);
  QPixmap p;
  // A picture that cannot be found or loaded leaves both the large image and the grid as they
  // were.
  if (ruta.empty() || !p.load(QString::fromStdString(ruta))) return;
  if (formulario.imgPuente) formulario.imgPuente->setPixmap(p);
  QTableWidget* g = formulario.grdPuentes;
  // The large picture is already set at this point; these checks guard just the grid icon. The
  // column is counted from one: columna 1 puts the icon in cell column 0.
  if (!g || columna < 1 || fila < 0 || fila >= g->rowCount() || indice < 0 ||
      indice >= static_cast<int>(imgPuentes.size()))
    return;
  QTableWidgetItem* celda = g->item(fila, columna - 1);
  if (!celda) g->setItem(fila, columna - 1, celda = new QTableWidgetItem);
  celda->setIcon(QIcon(imgPuentes[static_cast<size_t>(indice)]));
  celda->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}
