/*
 * Moves the nine junction kinds between the building's set and the options page. CargaDatos writes
 * the set's texts and colours into the controls, Configura then picks the pictures by comparing
 * those controls with the library bridge, and Aceptar takes the texts back into the set. Choosing
 * another bridge goes through MuestraImagen, which changes the page alone, so the set learns of it
 * at the next Aceptar. A row's index is the kind's number throughout, and a control missing from a
 * row is skipped.
 */
#include "library/ui/VistaPuentesTermicos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Texto1252.h"
#include "library/PuentesTermicos.h"
#include "library/bdPuentesTermicos.h"
#include "platform/BuscaFichero.h"

namespace {

// Indexed by kind, in the order of PuentesTermicos::Tipos().
constexpr const char* kImagenes[9] = {"Forjado.jpg", "EsqSal.jpg", "EsqEnt.jpg", "CEsqSal.jpg", "CEsqEnt.jpg",
                                      "CHueco.jpg",  "CPilar.jpg", "UniVer.jpg", "UniSol.jpg"};
// The kinds in the order the flags go through them.
constexpr int kOrdenBanderas[9] = {0, 1, 2, 3, 4, 6, 5, 7, 8};

QString qt(const std::string& s) { return QString::fromStdString(texto1252::aUtf8(s)); }
std::string modelo(const QString& s) { return texto1252::desdeUtf8(s.toStdString()); }

std::string prefijo(int t) { return PuentesTermicos::Tipos()[static_cast<size_t>(t)].prefijo; }

// A null object or a property that leaves the text untouched reads as empty.
std::string textoDe(ObjetoBase* o, const std::string& clave) {
  std::string v;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

ObjetoBase* puente(const std::string& nombre) { return PuentesTermicos::PuenteDeLibreria(nombre); }

// The state word is a colour with blue in the high byte and red in the low one.
void colorea(QWidget* w, int e) {
  // The unsigned copy keeps the shifts free of sign effects. For example 0x00FF8000 gives red 0,
  // green 128 and blue 255.
  const auto c = static_cast<unsigned>(e);
  QPalette p = w->palette();
  const QColor color(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
  // Both roles are set because the same helper colours line edits and combo boxes.
  p.setColor(QPalette::Text, color);
  p.setColor(QPalette::ButtonText, color);
  w->setPalette(p);
}

}  // namespace

const char* VistaPuentesTermicos::Grupo(int t) { return PuentesTermicos::Grupo(t); }
const char* VistaPuentesTermicos::ImagenDefecto(int t) { return t >= 0 && t < 9 ? kImagenes[t] : nullptr; }

VistaPuentesTermicos::VistaPuentesTermicos(PuentesTermicos* p) : puentes(p) {}
VistaPuentesTermicos::~VistaPuentesTermicos() = default;

void VistaPuentesTermicos::AsignaPuentesTermicos(const Pagina& pagina) {
  formulario = pagina;
  hayPagina_ = true;
}

void VistaPuentesTermicos::AsignaZona(const std::string& z) { zona = z; }

std::vector<std::string> VistaPuentesTermicos::ListaTipo(int tipo, const std::string& zonaEdificio) {
  return PuentesTermicos::ListaTipo(tipo, zonaEdificio);
}

int VistaPuentesTermicos::Posicion(const std::vector<std::string>& lista, const std::string& nombre) {
  return PuentesTermicos::Posicion(lista, nombre);
}

// Works with the stored zone, so AsignaZona or CargaDatos must have set it beforehand.
void VistaPuentesTermicos::Rellena() { puentes->Rellena(zona); }

void VistaPuentesTermicos::Aplica() { puentes->Aplica(); }

std::function<std::string()> VistaPuentesTermicos::ZonaEdificio;

void VistaPuentesTermicos::Mostrar() {
  // The order matters: Configura reads the texts and the selection that CargaDatos has just put in
  // the controls.
  CargaDatos();
  Configura();
}

void VistaPuentesTermicos::CargaDatos() {
  if (!hayPagina_) return;
  const std::string zonaEdificio = ZonaEdificio ? ZonaEdificio() : std::string();
  if ((zonaEdificio.empty() || zonaEdificio == "Ninguna" || zonaEdificio == "-- Todas --") &&
      Idioma::DameInstancia()->DameIdioma() != Idioma::Regional && avisaSinZona_) {
    // Said once: the window refills its page on every activation and acceptance.
    Error::DameInstancia()->Muestra(61, "");
    avisaSinZona_ = false;
  }
  // Refilling replaces the set's bridges and values, so it happens only on a change of zone; with
  // the same zone the user's own values survive. It comes before the loop because the loop shows
  // what the set holds by then.
  if (zonaEdificio != zona) {
    zona = zonaEdificio;
    Rellena();
  }
  for (int t = 0; t < 9; ++t) {
    const Controles& c = formulario[static_cast<size_t>(t)];
    const std::string pre = prefijo(t);
    int estado = 0;
    if (c.edLongitud) c.edLongitud->setText(qt(textoDe(puentes, pre + " longitud")));
    if (c.edTrans) {
      c.edTrans->setText(qt(textoDe(puentes, pre + " trans")));
      puentes->DameColor(pre + " trans", estado);
      colorea(c.edTrans, estado);
    }
    if (c.edEfe) {
      c.edEfe->setText(qt(textoDe(puentes, pre + " efe")));
      puentes->DameColor(pre + " efe", estado);
      colorea(c.edEfe, estado);
    }
    if (!c.cbPuente) continue;
    const std::vector<std::string> lista = ListaTipo(t, zonaEdificio);
    const std::string nombre = textoDe(puentes, pre + " puente");
    puentes->DameColor(pre + " puente", estado);
    // With signals blocked, clearing and refilling the combo does not look like a choice by the
    // user. The earlier state is put back afterwards, instead of plain unblocking, in case a
    // caller had already blocked them.
    const bool bloqueado = c.cbPuente->blockSignals(true);
    c.cbPuente->clear();
    for (const std::string& n : lista) c.cbPuente->addItem(qt(n));
    // A stored name that is not in the zone's list gives -1, which leaves the combo with no
    // selection.
    c.cbPuente->setCurrentIndex(Posicion(lista, nombre));
    c.cbPuente->blockSignals(bloqueado);
    colorea(c.cbPuente, estado);
  }
}

// Decides each kind's picture from what the page shows, not from the set. The names are gathered
// first and loaded in a second pass; a row without a known bridge keeps an empty name and so its
// present picture.
void VistaPuentesTermicos::Configura() {
  if (!hayPagina_) return;
  std::array<std::string, 9> imagenes;
  for (int t : kOrdenBanderas) {
    const Controles& c = formulario[static_cast<size_t>(t)];
    if (!c.cbPuente) continue;
    ObjetoBase* b = puente(modelo(c.cbPuente->currentText()));
    if (!b) continue;
    std::string& imagen = imagenes[static_cast<size_t>(t)];
    imagen = textoDe(b, "Imagen");
    // The comparison is between texts, so "0.5" and "0.50" count as different. A row lacking
    // either box counts as different too.
    const bool iguales = (c.edTrans && textoDe(b, "Fi") == modelo(c.edTrans->text())) &&
                         (c.edEfe && textoDe(b, "Efe") == modelo(c.edEfe->text()));
    if (!iguales) {
      // Values that no longer match the library bridge get the kind's generic picture, since the
      // bridge's own would misrepresent them. The scaling of kinds 7 and 8 is not touched here.
      imagen = kImagenes[t];
      if (t <= 6 && c.img) c.img->setScaledContents(false);
    } else if (t <= 4 && c.img) {
      c.img->setScaledContents(true);
    }
  }
  for (int t = 0; t < 9; ++t) CargaImagen(formulario[static_cast<size_t>(t)].img, imagenes[static_cast<size_t>(t)]);
}

bool VistaPuentesTermicos::Aceptar() {
  // Cleared before the values go in, so that the answer speaks of this pass alone and not of an
  // earlier one.
  puentes->conErrores = false;
  if (!hayPagina_) return false;
  for (int t = 0; t < 9; ++t) {
    const Controles& c = formulario[static_cast<size_t>(t)];
    const std::string pre = prefijo(t);
    if (c.edLongitud) puentes->PonPropiedad(pre + " longitud", modelo(c.edLongitud->text()));
    if (c.edTrans) puentes->PonPropiedad(pre + " trans", modelo(c.edTrans->text()));
    if (c.cbPuente) puentes->PonPropiedad(pre + " puente", modelo(c.cbPuente->currentText()));
    if (c.edEfe) puentes->PonPropiedad(pre + " efe", modelo(c.edEfe->text()));
  }
  return puentes->conErrores;
}

// Overwrites whatever psi and fRsi the row showed with the library values of the chosen bridge. An
// unknown bridge leaves the row as it is.
void VistaPuentesTermicos::MuestraImagen(int tipo) {
  if (tipo < 0 || tipo > 8 || !hayPagina_) return;
  const Controles& c = formulario[static_cast<size_t>(tipo)];
  if (!c.cbPuente) return;
  ObjetoBase* b = puente(modelo(c.cbPuente->currentText()));
  if (!b) return;
  if (c.edTrans) c.edTrans->setText(qt(textoDe(b, "Fi")));
  if (c.edEfe) c.edEfe->setText(qt(textoDe(b, "Efe")));
  CargaImagenPuente(c.img, textoDe(b, "Imagen"), tipo);
  if (tipo <= 3 && c.img) c.img->setScaledContents(true);
}

// Both kinds of slash end the path part. The result is empty when the name is empty, refused or
// not found in the Puentes folder.
std::string VistaPuentesTermicos::RutaImagen(const std::string& nombre) {
  // A picture name may carry a path: only the part after the last backslash counts.
  const size_t barra = nombre.find_last_of("\\/");
  const std::string fichero = barra == std::string::npos ? nombre : nombre.substr(barra + 1);
  if (fichero.empty() || !buscafichero::nombreSeguro(fichero)) return {};
  return buscafichero::busca(Directorios::DameInstancia()->DameRutaImagenes("Puentes/" + fichero));
}

void VistaPuentesTermicos::CargaImagen(QLabel* caja, const std::string& nombre) {
  if (!caja || nombre.empty()) return;
  const std::string ruta = RutaImagen(nombre);
  QPixmap p;
  // On failure the label keeps the picture it had.
  if (!ruta.empty() && p.load(QString::fromStdString(ruta))) caja->setPixmap(p);
}

void VistaPuentesTermicos::CargaImagenPuente(QLabel* caja, const std::string& nombre, int tipo) {
  if (!caja || nombre.empty()) return;
  QPixmap p;
  std::string ruta = RutaImagen(nombre);
  // The kind's default stands in when the named file is not found; a file that is found but does
  // not load gets no substitute.
  if (ruta.empty() && ImagenDefecto(tipo)) ruta = RutaImagen(ImagenDefecto(tipo));
  if (!ruta.empty() && p.load(QString::fromStdString(ruta))) caja->setPixmap(p);
}
