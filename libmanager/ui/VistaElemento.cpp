/*
 * Runs the editor pages of the library window: a view copies one element's properties into the
 * form's widgets, decides what may be edited and writes accepted edits back. Mostrar fills the
 * page, Configura enables or locks its controls from the element's state, the chosen mode or the
 * language, and Aceptar stores. The views share the form and a raw pointer to the element; a page
 * number from 0 to 4 picks their widgets, while thermal bridges name theirs directly. Aceptar
 * depends on order: values are tried on a scratch element first, so a refused one leaves the real
 * element's properties as they were. Setters then run for texts that differ from the stored ones,
 * which keeps unedited values at full precision.
 */
#include "libmanager/ui/VistaElemento.h"
#include "libmanager/ui/Orden.h"
#include "libmanager/ui/TextoQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/NombreSinAcentos.h"
#include "core/NumeroC.h"
#include "core/ObjetoBase.h"
#include "core/RechazosValor.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "libmanager/Contenedor.h"
#include "libmanager/ui/TforGestorBD.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Marco.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"
#include "platform/Mensajes.h"

namespace kalp {

namespace {

// The page number indexes this array unchecked, so it must lie in 0 to 4. Pages 0 and 1 are the
// opaque ones and 2 to 4 the semitransparent ones, a split MuestraComun relies on.
QWidget* paginaDe(TforGestorBD* f, int pagina) {
  QWidget* paginas[5] = {f->tsMateriales, f->tsCerramientos, f->tsVidrios, f->tsMarcos, f->tsHuecos};
  return paginas[pagina];
}

// Same order as paginaDe: a page number must give the tab and the accept button of the same kind
// of element.
QPushButton* aceptarDe(TforGestorBD* f, int pagina) {
  QPushButton* botones[5] = {f->btnAceptarMat, f->btnAceptarCer, f->btnAceptarAcr, f->btnAceptarMar, f->btnAceptarHue};
  return botones[pagina];
}

}  // namespace

// The element may be null, as VistaHueco passes it, so Mostrar, Configura and Aceptar test forma
// and elemento before touching either.
VistaElemento::VistaElemento(ObjetoBase* e, TforGestorBD* f, int p, std::string mensaje)
    : elemento(e), forma(f), pagina(p), mensajeNombre(std::move(mensaje)) {}

// The state is itself a colour, packed with red in the low byte, then green, then blue: 0x0000ff
// gives (255, 0, 0), red, and 0xff0000 gives blue. Both palette roles are set because edit fields
// draw with Text and labels with WindowText.
void VistaElemento::PonColor(QWidget* control, int estado) {
  QPalette paleta = control->palette();
  const QColor color(estado & 0xff, (estado >> 8) & 0xff, (estado >> 16) & 0xff);
  paleta.setColor(QPalette::Text, color);
  paleta.setColor(QPalette::WindowText, color);
  control->setPalette(paleta);
}

// Inverse of PonColor: packs the Text colour back with red lowest, so a state written there reads
// back as the same number.
int VistaElemento::DameColorControl(const QWidget* control) {
  const QColor c = control->palette().color(QPalette::Text);
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The name as the page shows it. VistaMaterial overrides it with the full name, and the name
// checks compare the field against this, not against nombre.
std::string VistaElemento::NombreMostrado() { return texto(elemento, "Nombre"); }

// The old name is copied before the setter runs, because the test below needs it to tell a full
// name that merely repeated the name from one with a text of its own.
void VistaElemento::PonNombre(const std::string& t) {
  const std::string antes = elemento->nombre;
  elemento->PonPropiedad("Nombre", t);
  // The file writes the full name as the element's NAME: one that was only the name
  // follows the name the element took (a description of its own stays).
  if (elemento->nombre == t && t != antes && (elemento->nombreCompleto == antes || elemento->nombreCompleto.empty()))
    elemento->PonPropiedad("Nombre completo", t);
}

// Part common to pages 0 to 4: brings the right tabs to the front and fills group and name. The
// outer tab is chosen by kind, the inner one by page number.
void VistaElemento::MuestraComun() {
  if (!forma || !elemento) return;
  const bool opaco = pagina < 2;
  forma->pcBaseDatos->setCurrentWidget(opaco ? forma->tsOpacos : forma->tsSemitransparentes);
  (opaco ? forma->pcOpacos : forma->pcSemitransparentes)->setCurrentWidget(paginaDe(forma, pagina));
  paginaDe(forma, pagina)->setEnabled(true);
  forma->tvBaseDatos->setEnabled(true);
  forma->pcBaseDatos->setEnabled(true);
  forma->edGrupo[pagina]->setText(aQt(texto(elemento, "Grupo")));
  forma->edNombre[pagina]->setText(aQt(NombreMostrado()));
  // Starts at 0, which is black, in case DameColor leaves it unset.
  int estado = 0;
  elemento->DameColor("Nombre", estado);
  PonColor(forma->edNombre[pagina], estado);
}

// Fill first, lock afterwards: the derived views extend this pair, and some need a different
// order.
void VistaElemento::Mostrar() {
  MuestraComun();
  Configura();
}

// Library elements are shown but locked; the accept button goes with the name field so nothing can
// be stored from the page.
void VistaElemento::Configura() {
  if (!forma || !elemento) return;
  const bool editable = !elemento->EsDeLibreria();
  forma->edNombre[pagina]->setEnabled(editable);
  aceptarDe(forma, pagina)->setEnabled(editable);
}

// Expects forma and elemento to be checked already, and NombreAceptable to have passed; it stores
// without asking again about duplicates.
void VistaElemento::AceptaNombreYGrupo() {
  // Cleared before the setters run, so that marks left by an earlier reading or edit do not count
  // against this one.
  elemento->errorLectura = false;
  elemento->conErrores = false;
  const std::string campo = deQt(forma->edNombre[pagina]->text());
  QTreeWidgetItem* nodo = forma->tvBaseDatos->currentItem();
  // An element in use keeps its name, and so does one whose field is empty. In both cases message
  // 60 appears if the field differs from the name shown.
  if (!campo.empty() && !elemento->EsUtilizado()) {
    PonNombre(campo);
    const std::string nombre = texto(elemento, "Nombre");
    // Checks the name the element holds after PonNombre, not the typed text: the setter may have
    // refused it, and a material left as shown is not renamed at all.
    if (elemento->NombreValido(nombre)) {
      if (nodo) nodo->setText(0, aQt(NombreMostrado()));
    } else {
      mensajes::muestra(mensajeNombre, "Información", mensajes::Icono::Informacion);
    }
  } else if (NombreMostrado() != campo) {
    ::Error::DameInstancia()->Muestra(60, "");
  }
  // The group is the group node the element sits under.
  if (nodo && nodo->parent()) elemento->PonPropiedad("Grupo", deQt(nodo->parent()->text(0)));
}

namespace {

// Puts the old text back with focus and selection, so the user can type a replacement straight
// away.
void vuelveAlCampo(QLineEdit* campo, const std::string& texto) {
  campo->setText(aQt(texto));
  campo->setFocus();
  campo->selectAll();
}

// Another element of the list that bears the name, or one alike but for accents: an old
// file naming either would find the other. For materials the tree shows the full name.
ObjetoBase* otroConElNombre(ObjetoBase* elemento, const std::string& tecleado) {
  ::Contenedor* lista = elemento->DamePadre();
  // An element outside any list has no neighbours to clash with.
  if (!lista) return nullptr;
  for (int i = 0; i < lista->NumeroHijos(); ++i) {
    ObjetoBase* otro = lista->DameHijo(i);
    // The short name is compared ignoring accents, the full name exactly and only when it is not
    // empty. The element itself is skipped, or it would clash with its own name.
    if (otro != elemento && (nombresinacentos::IgualesSinAcentos(otro->nombre, tecleado) ||
                             (!otro->nombreCompleto.empty() && otro->nombreCompleto == tecleado)))
      return otro;
  }
  return lista->TieneNombre(tecleado) ? lista : nullptr;
}

}  // namespace

// Decides on the typed name before anything is stored. True means go on, not that the name will
// change: an empty field or a used element passes here and is dealt with in AceptaNombreYGrupo. On
// a refusal it tells the user why and restores the field.
bool VistaElemento::NombreAceptable() {
  QLineEdit* campo = forma->edNombre[pagina];
  const std::string tecleado = deQt(campo->text());
  const std::string antes = NombreMostrado();
  // An unedited field, an empty one or a used element follow the name rule as before.
  if (tecleado.empty() || tecleado == antes || elemento->EsUtilizado()) return true;
  // Form texts are held in code page 1252 while messages take UTF-8, hence the conversion before
  // quoting.
  const std::string mostrado = "\"" + texto1252::aUtf8(tecleado) + "\"";
  // Openings, page 4, skip the length check. An empty result means the length is accepted.
  const std::string largo = pagina != 4 ? AvisoNombreLargo(mensajeNombre, tecleado) : std::string();
  if (!largo.empty()) {
    mensajes::muestra(largo, "Información", mensajes::Icono::Informacion);
  } else if (!elemento->NombreValido(tecleado)) {
    mensajes::muestra(mensajeNombre + " " + mostrado +
                          " tiene caracteres no admitidos (se admiten letras con o sin acento, ñ, cifras, "
                          "espacio y _ - , .).",
                      "Información", mensajes::Icono::Informacion);
  } else if (ObjetoBase* otro = otroConElNombre(elemento, tecleado)) {
    mensajes::muestra("Ya hay otro elemento llamado \"" + texto1252::aUtf8(otro->nombre) +
                          "\" en la librería; el nombre no cambia. Elija otro nombre.",
                      "Información", mensajes::Icono::Informacion);
  } else {
    return true;
  }
  // The three refusals above end here, with the name shown before back in the field.
  vuelveAlCampo(campo, antes);
  return false;
}

namespace {

// A limit as the element's message prints it ("%f"), without the zeros a reader skips.
std::string limiteLegible(std::string t) {
  // For example "50.000000" loses its zeros, then the bare point, and gives "50"; "0.250000" gives
  // "0.25" with the regional decimal separator.
  double v = 0;
  // A text that is not a number is passed through untouched.
  if (!numeroc::leeReal(t, v)) return t;
  // Large limits are rewritten from the number, since the \"%f\" text would spell out every digit.
  if (std::fabs(v) >= 1e7) return ConfiguracionRegional::RealATexto(v, 6);
  // Zeros are cut only after a point; without this test "100" would shrink to "1".
  if (t.find('.') != std::string::npos) {
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
  }
  // Must come last: the steps above look for a point, which this may replace by a comma.
  ConfiguracionRegional::AjustaSeparadorDecimal(t);
  return t;
}

}  // namespace

// Takes over the message sink for the object's lifetime and remembers the previous one. Nested
// collectors must be destroyed in reverse order, or a sink that is gone would be put back.
AvisosRecogidos::AvisosRecogidos() : anterior(&mensajes::sumidero()) { mensajes::instala(this); }

AvisosRecogidos::~AvisosRecogidos() { mensajes::instala(anterior); }

// Keeps the text instead of showing it and answers as if no user were there, so the caller is not
// held up by a dialog.
mensajes::Respuesta AvisosRecogidos::muestra(const mensajes::Mensaje& m) {
  textos.push_back(m.texto);
  return mensajes::RespuestaSinUsuario(m.botones);
}

// The element's own message speaks of floats and of the default it would have taken.
std::string MotivoLegible(const std::string& aviso, const std::string& tecleado) {
  // Turns a setter's warning into a reason for the user. With "5" typed and the warning "5 >
  // 2.000000 (máximo), valor por defecto 1", the word before the mark is "2.000000" and the result
  // says that "5" es mayor que el máximo admitido, 2.
  const std::string valor = "\"" + texto1252::aUtf8(tecleado) + "\"";
  // An empty warning counts as not a number; ValoresValidos relies on this when the setter failed
  // without recording a refusal.
  if (aviso.empty() || aviso.find("No es un flotante") != std::string::npos) return valor + " no es un número";
  struct Limite {
    const char* marca;
    const char* frase;
  };
  const Limite limites[] = {{" (máximo)", " es mayor que el máximo admitido, "},
                            {" (mínimo)", " es menor que el mínimo admitido, "}};
  for (const Limite& l : limites) {
    // "<value> > <limit> (máximo), ...": the limit is the word before the mark.
    const size_t fin = aviso.find(l.marca);
    // Position 0 leaves no word before the mark, and fin - 1 would wrap round.
    if (fin == std::string::npos || fin == 0) continue;
    // Searching back from just before the mark finds the space in front of the limit, so the
    // substring is the limit alone.
    const size_t inicio = aviso.rfind(' ', fin - 1);
    if (inicio != std::string::npos) return valor + l.frase + limiteLegible(aviso.substr(inicio + 1, fin - inicio - 1));
  }
  // Any other refusal the element gives is said as it stands, without its default.
  std::string motivo = aviso;
  if (const size_t corte = motivo.find(", valor por defecto"); corte != std::string::npos) motivo.resize(corte);
  return motivo;
}

namespace {

// The range the element's setter holds a value to, in the user's words.
std::string rangoLegible(double minimo, double maximo) {
  // Limits from 0 to 1 read "de 0 a 1"; 0 with no upper bound reads "de al menos 0"; a tiny
  // positive minimum with no upper bound reads "mayor que 0".
  auto cifra = [](double v) { return limiteLegible(numeroc::formato("%f", v)); };
  // An open minimum is the single next to it; no bound is the largest single.
  const bool abierto = minimo > 0 && minimo < 1e-30;
  // The bound is compared with a round figure far beyond real values, so conversion between single
  // and double precision does not matter.
  const bool sinMaximo = maximo >= 1e30;
  if (sinMaximo) return abierto ? "mayor que 0" : "de al menos " + cifra(minimo);
  return (abierto ? std::string("de más de 0") : "de " + cifra(minimo)) + " a " + cifra(maximo);
}

// The unit the field's row shows beside it, if any ("W/m K"); a pure number has none.
std::string unidadDe(const QWidget* campo) {
  // Row widgets follow a naming rule: the unit label is called "ud" plus the field's own object
  // name. Renaming either one silently drops the unit from the message. The leading space lets the
  // caller append the result directly.
  const QWidget* fila = campo->parentWidget();
  const auto* ud = fila ? fila->findChild<QLabel*>(QStringLiteral("ud") + campo->objectName()) : nullptr;
  if (!ud || ud->text() == QStringLiteral("Adimensional")) return {};
  return " " + ud->text().toStdString();
}

std::string motivoRechazo(const rechazosvalor::Rechazo& r, const std::string& tecleado, const QWidget* campo) {
  const std::string valor = "\"" + texto1252::aUtf8(tecleado) + "\"";
  // Tested first, because the range says nothing useful about a text that is no number.
  if (r.noNumero) return valor + " no es un número";
  return valor + " está fuera del rango admitido, " + rangoLegible(r.minimo, r.maximo) + unidadDe(campo);
}

}  // namespace

// Tries each changed text on a scratch element and stops at the first refusal, so the user gets
// one message and the real element is not altered. prueba must build the same class as the
// element, since it is that class's setter that applies the limits.
bool ValoresValidos(ObjetoBase* elemento, const std::function<std::unique_ptr<ObjetoBase>()>& prueba,
                    const std::vector<CampoValor>& campos) {
  for (const CampoValor& c : campos) {
    const std::string antes = texto(elemento, c.clave);
    // An unedited text is not judged, so an old stored value cannot block a change made elsewhere
    // on the page.
    if (c.valor == antes) continue;
    std::string motivo;
    // An emptied field is no value: the element would take its default for it.
    if (c.valor.find_first_not_of(" \t") == std::string::npos) {
      motivo = "el campo está vacío";
    } else {
      // A fresh scratch element per field keeps an error mark from one value from condemning the
      // next. The collector must exist before the setter is called, as it gathers the refusals
      // that call produces.
      std::unique_ptr<ObjetoBase> ensayo = prueba();
      rechazosvalor::Recoge recogidos;
      ensayo->PonPropiedad(c.clave, c.valor);
      if (!ensayo->conErrores) continue;
      // The first refusal is the one reported. If the setter marked an error but recorded none,
      // the value is described as not a number.
      motivo = recogidos.rechazos.empty() ? MotivoLegible("", c.valor) : motivoRechazo(recogidos.rechazos.front(), c.valor, c.campo);
    }
    // The message uses the text of the label "lb" plus the field's name from the same row, and
    // falls back to the object name when there is no such label.
    QString etiqueta = c.campo->objectName();
    if (QWidget* fila = c.campo->parentWidget())
      if (auto* lb = fila->findChild<QLabel*>(QStringLiteral("lb") + c.campo->objectName())) etiqueta = lb->text();
    // A solar factor not yet given reads -1 and is shown empty.
    float real = 0;
    elemento->DamePropiedad(c.clave, real);
    const std::string mostrado = c.clave == std::string("Factor solar") && real == -1.0f ? std::string() : antes;
    mensajes::muestra(etiqueta.toStdString() + ": " + motivo + ". El elemento no se ha guardado" +
                          (mostrado.empty() ? std::string(".") : "; se conserva el valor anterior, " + texto1252::aUtf8(mostrado) + "."),
                      "Error", mensajes::Icono::Error);
    // The refused text is replaced by the value the element still holds; for an unset solar factor
    // that is an empty field, not -1.
    vuelveAlCampo(c.campo, mostrado);
    return false;
  }
  return true;
}

// The name must be judged before AceptaNombreYGrupo, which already writes to the element and the
// tree.
bool VistaElemento::Aceptar() {
  if (!forma || !elemento) return false;
  if (!NombreAceptable()) return false;
  AceptaNombreYGrupo();
  return true;
}

// ---- Shared by the editors below.

std::string RutaImagen(const std::string& carpeta, const std::string& t) {
  // Only the file-name part, split at either separator, and never a folder step.
  const std::string fichero = ::Util::DameNombreFichero(t);
  // An empty result means there is no usable picture: the name is missing, is a folder step, or
  // matches no regular file in the images folder.
  if (fichero.empty() || fichero == "." || fichero == "..") return {};
  const std::string ruta = Directorios::DameInstancia()->DameRutaImagenes(carpeta + fichero);
  return QFileInfo(QString::fromStdString(ruta)).isFile() ? ruta : std::string();
}

namespace {

// The colour state of one property, 0 when DameColor does not write one.
int estadoDe(ObjetoBase* e, const char* clave) {
  int estado = 0;
  e->DameColor(clave, estado);
  return estado;
}

// Text and state colour go together, so a field never keeps the colour of the element shown
// before.
void muestra(QLineEdit* campo, ObjetoBase* e, const char* clave) {
  campo->setText(aQt(texto(e, clave)));
  VistaElemento::PonColor(campo, estadoDe(e, clave));
}

// A value field with its label and unit: the row widget that holds the three.
void habilita(QWidget* campo, bool si) {
  // The parent is touched only if its name starts with "fila": any other parent could be a whole
  // page and would take its other controls along. The field is set as well, because in Qt a child
  // disabled explicitly stays disabled when its parent is enabled.
  QWidget* fila = campo->parentWidget();
  if (fila && fila->objectName().startsWith(QStringLiteral("fila"))) fila->setEnabled(si);
  campo->setEnabled(si);
}

// Hiding the row takes label and unit with it; a field without such a row is hidden alone.
void muestraFila(QWidget* campo, bool si) {
  QWidget* fila = campo->parentWidget();
  if (fila && fila->objectName().startsWith(QStringLiteral("fila"))) fila->setVisible(si);
  else campo->setVisible(si);
}

// Only a text the user changed reaches the element: a value shown rounded and accepted
// unedited keeps its stored precision and its state.
void ponSiCambia(ObjetoBase* e, const char* clave, const std::string& valor) {
  if (valor != texto(e, clave)) e->PonPropiedad(clave, valor);
}

// The picture of the element in its folder, or none: another element's picture never
// stays on the page.
void muestraImagen(QLineEdit* ruta, QLabel* dibujo, const std::string& carpeta, const std::string& imagen) {
  // When nothing is found, both the path field and the picture are cleared, the latter by a null
  // pixmap.
  const std::string hallada = RutaImagen(carpeta, imagen);
  ruta->setText(QString::fromStdString(hallada));
  dibujo->setPixmap(hallada.empty() ? QPixmap() : QPixmap(QString::fromStdString(hallada)));
}

// Step "picture" of Configura: the field's file, when the folder holds one of that name.
void cargaImagen(QLineEdit* ruta, QLabel* dibujo, const std::string& carpeta) {
  // Unlike muestraImagen, a miss changes nothing here: the typed text and the current picture
  // stay.
  if (ruta->text().isEmpty()) return;
  const std::string hallada = RutaImagen(carpeta, ruta->text().toStdString());
  if (hallada.empty()) return;
  dibujo->setPixmap(QPixmap(QString::fromStdString(hallada)));
  ruta->setText(QString::fromStdString(hallada));
}

// The stored picture name changes only when the page shows another file.
void aceptaImagen(ObjetoBase* e, QLineEdit* ruta) {
  // The field holds a full path and the element may hold a bare name, so only the file-name parts
  // are compared; a mere difference in folder is no change.
  const std::string nuevo = ::Util::DameNombreFichero(ruta->text().toStdString());
  if (nuevo != ::Util::DameNombreFichero(texto(e, "Imagen"))) e->PonPropiedad("Imagen", nuevo);
}

// Takes the list by value, so the caller's own list keeps its order.
ListaCadenas ordenada(ListaCadenas l) {
  Ordena(l);
  return l;
}

// findText gives -1 for a text not in the list, which leaves the combo with nothing selected
// instead of showing a wrong choice.
void llena(QComboBox* cb, const ListaCadenas& l, const std::string& elegido) {
  cb->clear();
  for (const std::string& t : l) cb->addItem(aQt(t));
  cb->setCurrentIndex(cb->findText(aQt(elegido)));
}

// A null catalogue, or an object that is not a container, fails the cast and yields an empty list.
ListaCadenas gruposDe(ObjetoBase* catalogo) {
  ListaCadenas l;
  if (auto* c = dynamic_cast<::Contenedor*>(catalogo)) Contenedor::LlenaListaGrupos(*c, l);
  return ordenada(l);
}

// Same handling of a missing catalogue as gruposDe; a view with no catalogue yet shows empty
// combos.
ListaCadenas delGrupo(ObjetoBase* catalogo, const std::string& grupo) {
  ListaCadenas l;
  if (auto* c = dynamic_cast<::Contenedor*>(catalogo)) Contenedor::LlenaListaPorGrupo(*c, grupo, l);
  return ordenada(l);
}

bool idiomaRegional() { return Idioma::DameInstancia()->DameIdioma() == Idioma::Regional; }

}  // namespace

// ---- Materials.

VistaMaterial::VistaMaterial(ObjetoBase* e, TforGestorBD* f)
    : VistaElemento(e, f, 0, "El nombre del material es incorrecto.") {}

// Also the text NombreAceptable and AceptaNombreYGrupo compare with, so an untouched field counts
// as unedited even when name and full name differ.
std::string VistaMaterial::NombreMostrado() { return texto(elemento, "Nombre completo"); }

void VistaMaterial::PonNombre(const std::string& t) {
  // The field shows the full name, which may differ from the name ("Hormigón ligero" of
  // "M1"): left as shown it renames nothing and marks nothing refused.
  if (t == texto(elemento, "Nombre completo")) return;
  // The name goes first and is read back: if the setter refused it, the full name must stay as it
  // was.
  elemento->PonPropiedad("Nombre", t);
  // The full name follows only a name the material took.
  if (texto(elemento, "Nombre") == t) elemento->PonPropiedad("Nombre completo", t);
}

// Fills the page for one of two modes, given by Tipologia: a text other than PROPIEDADES is
// handled as a plain resistance. Configura runs before the values are written because it follows
// the radio buttons, not the element.
void VistaMaterial::Mostrar() {
  if (!forma || !elemento) return;
  MuestraComun();
  TforGestorBD* f = forma;
  const std::string tipologia = texto(elemento, "Tipologia");
  f->cbTipoMat->clear();
  f->cbTipoMat->addItems({QStringLiteral("RESISTENCIA"), QStringLiteral("PROPIEDADES")});
  f->cbTipoMat->setCurrentIndex(f->cbTipoMat->findText(aQt(tipologia)));
  PonColor(f->cbTipoMat, estadoDe(elemento, "Tipologia"));
  const bool propiedades = tipologia == "PROPIEDADES";
  // The radio buttons first: Configura follows the checked one.
  (propiedades ? f->rbPropiedades : f->rbResistencia)->setChecked(true);
  muestraImagen(f->edImagenMat, f->imgDibujo, "Materiales/", texto(elemento, "Imagen"));
  Configura();
  QLineEdit* valores[4] = {f->edEspesor, f->edConductividad, f->edDensidad, f->edCalor};
  const char* claves[4] = {"Espesor", "Conductividad", "Densidad", "Calor especifico"};
  if (propiedades) {
    for (int i = 0; i < 4; ++i) muestra(valores[i], elemento, claves[i]);
    f->edVaporR->setText(QStringLiteral("0.000"));
    PonColor(f->edVaporR, estadoDe(elemento, "Vapor R"));
    // Recalculated before the read below, so the resistance shown matches the current thickness
    // and conductivity.
    if (auto* m = dynamic_cast<Material*>(elemento)) m->CalculaResistencia();
    // Read-only here: the resistance the thickness and the conductivity give.
    f->edResistencia->setText(aQt(texto(elemento, "Resistencia")));
    PonColor(f->edResistencia, estadovalor::kPorDefecto);
    habilita(f->edResistencia, false);
  } else {
    // In resistance mode these four fields are placeholders in the default colour. Aceptar does
    // not read them in this mode, so the zeros do not reach the element.
    for (QLineEdit* v : valores) {
      v->setText(QStringLiteral("0.000"));
      PonColor(v, estadovalor::kPorDefecto);
    }
    muestra(f->edResistencia, elemento, "Resistencia");
    muestra(f->edVaporR, elemento, "Vapor R");
  }
  muestra(f->edVaporP, elemento, "Vapor P");
}

void VistaMaterial::Configura() {
  if (!forma || !elemento) return;
  TforGestorBD* f = forma;
  QLineEdit* propiedades[4] = {f->edEspesor, f->edConductividad, f->edDensidad, f->edCalor};
  // For a library material both modes' fields are locked, whatever the radio buttons say.
  if (elemento->EsDeLibreria()) {
    for (QWidget* w : std::initializer_list<QWidget*>{f->edNombre[0], f->cbTipoMat, f->rbPropiedades, f->rbResistencia,
                                                      f->btnAceptarMat, f->btnDibujoMat})
      w->setEnabled(false);
    for (QLineEdit* v : propiedades) habilita(v, false);
    for (QLineEdit* v : {f->edResistencia, f->edVaporP, f->edVaporR}) habilita(v, false);
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{f->edNombre[0], f->cbTipoMat, f->rbPropiedades, f->rbResistencia,
                                                      f->btnAceptarMat, f->btnDibujoMat})
      w->setEnabled(true);
    // Vapor P belongs to both modes, so it does not depend on the radio buttons.
    habilita(f->edVaporP, true);
    const bool conPropiedades = f->rbPropiedades->isChecked();
    // The combo is made to follow the checked button, and Aceptar stores the combo's text as
    // Tipologia; the two must agree by then.
    f->cbTipoMat->setCurrentIndex(f->cbTipoMat->findText(conPropiedades ? QStringLiteral("PROPIEDADES")
                                                                         : QStringLiteral("RESISTENCIA")));
    // The two groups exclude each other: with properties checked, the four values open and the
    // resistance closes, and the other way round.
    for (QLineEdit* v : propiedades) habilita(v, conPropiedades);
    habilita(f->edResistencia, !conPropiedades);
    habilita(f->edVaporR, !conPropiedades);
  }
  cargaImagen(f->edImagenMat, f->imgDibujo, "Materiales/");
}

bool VistaMaterial::Aceptar() {
  if (!forma || !elemento) return false;
  TforGestorBD* f = forma;
  // Takes a snapshot of the field's text together with its key, so the value checked below is the
  // same one stored afterwards.
  const auto campo = [](const char* clave, QLineEdit* c) { return CampoValor{clave, c, deQt(c->text())}; };
  std::vector<CampoValor> campos;
  // Only the checked mode's values are judged, so a placeholder of the other mode cannot cause a
  // refusal.
  if (f->rbPropiedades->isChecked())
    campos = {campo("Espesor", f->edEspesor), campo("Conductividad", f->edConductividad),
              campo("Densidad", f->edDensidad), campo("Calor especifico", f->edCalor)};
  else
    campos = {campo("Resistencia", f->edResistencia)};
  campos.push_back(campo("Vapor P", f->edVaporP));
  // Name first, then values; the first failure ends it, so the user sees a single message and
  // nothing has been stored.
  if (!NombreAceptable() || !ValoresValidos(elemento, [] { return std::make_unique<Material>("prueba"); }, campos))
    return false;
  AceptaNombreYGrupo();
  ponSiCambia(elemento, "Tipologia", deQt(f->cbTipoMat->currentText()));
  aceptaImagen(elemento, f->edImagenMat);
  for (const CampoValor& c : campos) ponSiCambia(elemento, c.clave, c.valor);
  // The thickness field is not read in resistance mode; the element is given this fixed thickness
  // instead.
  if (!f->rbPropiedades->isChecked()) ponSiCambia(elemento, "Espesor", "0.05");
  return true;
}

void MuestraResistenciaCalculada(TforGestorBD* f) {
  // Outside properties mode the resistance is the user's own input and must not be overwritten.
  if (!f || !f->rbPropiedades->isChecked()) return;
  double espesor = 0, conductividad = 0;
  // Silent: a half-typed number is no error yet.
  const bool numeros = ConfiguracionRegional::TextoAReal(deQt(f->edEspesor->text()), espesor) &&
                       ConfiguracionRegional::TextoAReal(deQt(f->edConductividad->text()), conductividad);
  // R = e / lambda while both fields hold numbers the material could take.
  f->edResistencia->setText(numeros && espesor > 0 && conductividad > 0
                                ? QString::fromStdString(ConfiguracionRegional::RealATextoFijo(espesor / conductividad, 3))
                                : QString());
  VistaElemento::PonColor(f->edResistencia, estadovalor::kPorDefecto);
}

// ---- Glazings.

VistaAcristalamiento::VistaAcristalamiento(ObjetoBase* e, TforGestorBD* f)
    : VistaElemento(e, f, 2, "El nombre del vidrio es incorrecto.") {}

void VistaAcristalamiento::Mostrar() {
  if (!forma || !elemento) return;
  MuestraComun();
  // Starts at the value that means not given, so a property that cannot be read also shows as
  // empty.
  float factor = -1;
  elemento->DamePropiedad("Factor solar", factor);
  if (factor == -1.0f) forma->edFactorSolarAcr->clear();
  else forma->edFactorSolarAcr->setText(aQt(texto(elemento, "Factor solar")));
  PonColor(forma->edFactorSolarAcr, estadoDe(elemento, "Factor solar"));
  muestra(forma->edConductanciaAcr, elemento, "Conductancia");
  Configura();
}

// In the regional language a library glazing is locked entirely. In the others puedeCambiar
// decides on name and conductance: when it is false those two close, but the solar factor and the
// accept button stay open.
void VistaAcristalamiento::Configura() {
  if (!forma || !elemento) return;
  const bool regional = idiomaRegional();
  bool puedeCambiar = true;
  elemento->DamePropiedad("puedeCambiar", puedeCambiar);
  const bool editable = regional ? !elemento->EsDeLibreria() : puedeCambiar;
  forma->edNombre[2]->setEnabled(editable);
  habilita(forma->edConductanciaAcr, editable);
  // Outside the regional language a locked glazing still takes a solar factor.
  const bool factor = editable || !regional;
  habilita(forma->edFactorSolarAcr, factor);
  forma->btnAceptarAcr->setEnabled(factor);
}

bool VistaAcristalamiento::Aceptar() {
  if (!forma || !elemento) return false;
  std::vector<CampoValor> campos = {{"Conductancia", forma->edConductanciaAcr, deQt(forma->edConductanciaAcr->text())}};
  // An empty solar factor is left out of the check, since ValoresValidos could refuse an empty
  // text; it is handled below with a notice.
  if (!forma->edFactorSolarAcr->text().isEmpty())
    campos.push_back({"Factor solar", forma->edFactorSolarAcr, deQt(forma->edFactorSolarAcr->text())});
  if (!NombreAceptable() ||
      !ValoresValidos(elemento, [] { return std::make_unique<Acristalamiento>("prueba"); }, campos))
    return false;
  AceptaNombreYGrupo();
  ponSiCambia(elemento, "Conductancia", deQt(forma->edConductanciaAcr->text()));
  const std::string factor = deQt(forma->edFactorSolarAcr->text());
  // A reminder, not a refusal: name and conductance are already stored and the method still
  // returns true.
  if (factor.empty())
    mensajes::muestra("Introduzca el valor del factor solar", "información", mensajes::Icono::Informacion);
  else
    ponSiCambia(elemento, "Factor solar", factor);
  return true;
}

// ---- Frames.

VistaMarco::VistaMarco(ObjetoBase* e, TforGestorBD* f) : VistaElemento(e, f, 3, "El nombre del marco es incorrecto.") {}

void VistaMarco::Mostrar() {
  if (!forma || !elemento) return;
  MuestraComun();
  muestra(forma->edFrameWidth, elemento, "frameWidth");
  muestra(forma->edFrameConduct, elemento, "frameConduct");
  muestra(forma->edFrameAbs, elemento, "frameAbs");
  Configura();
}

// The three values, the name and the accept button open and close together, by whether the frame
// comes from the library.
void VistaMarco::Configura() {
  if (!forma || !elemento) return;
  const bool editable = !elemento->EsDeLibreria();
  forma->edNombre[3]->setEnabled(editable);
  for (QLineEdit* v : {forma->edFrameConduct, forma->edFrameAbs, forma->edFrameWidth}) habilita(v, editable);
  forma->btnAceptarMar->setEnabled(editable);
}

bool VistaMarco::Aceptar() {
  if (!forma || !elemento) return false;
  TforGestorBD* f = forma;
  const std::vector<CampoValor> campos = {{"frameConduct", f->edFrameConduct, deQt(f->edFrameConduct->text())},
                                          {"frameAbs", f->edFrameAbs, deQt(f->edFrameAbs->text())},
                                          {"frameWidth", f->edFrameWidth, deQt(f->edFrameWidth->text())}};
  // All three values are tried before the first is stored, so a bad width cannot leave a new
  // conductance behind.
  if (!NombreAceptable() || !ValoresValidos(elemento, [] { return std::make_unique<Marco>("prueba"); }, campos))
    return false;
  AceptaNombreYGrupo();
  ponSiCambia(elemento, "frameConduct", deQt(forma->edFrameConduct->text()));
  ponSiCambia(elemento, "frameAbs", deQt(forma->edFrameAbs->text()));
  ponSiCambia(elemento, "frameWidth", deQt(forma->edFrameWidth->text()));
  return true;
}

// ---- Openings.

VistaHueco::VistaHueco(TforGestorBD* f) : VistaElemento(nullptr, f, 4, "El nombre del hueco es incorrecto.") {}

// 10 brings the glazings and 11 the frames; other types are ignored. Only the pointer is kept, so
// the list must outlive its use here.
void VistaHueco::PonCatalogo(int tipo, ObjetoBase* lista) {
  if (tipo == 10) catalogoAcristalamientos = lista;
  else if (tipo == 11) catalogoMarcos = lista;
}

// Configura goes first here, unlike in the other views. It refills the glazing and frame combos
// from what they showed before and picks the first entry when that is gone; run last, it could
// replace the element's own glazing by another.
void VistaHueco::Mostrar() {
  if (!forma || !elemento) return;
  Configura();
  MuestraComun();
  TforGestorBD* f = forma;
  auto combo = [this](QComboBox* cb, const ListaCadenas& l, const char* clave) {
    llena(cb, l, texto(elemento, clave));
    PonColor(cb, estadoDe(elemento, clave));
  };
  combo(f->cbGrupoVidrio, gruposDe(catalogoAcristalamientos), "Grupo Acristalamiento");
  // The list comes from the group stored in the element, not from the group combo, so it fits even
  // if that group is no longer in the catalogue.
  combo(f->cbAcristalamiento, delGrupo(catalogoAcristalamientos, texto(elemento, "Grupo Acristalamiento")),
        "Acristalamiento");
  combo(f->cbGrupoMarco, gruposDe(catalogoMarcos), "Grupo Marco");
  combo(f->cbMarco, delGrupo(catalogoMarcos, texto(elemento, "Grupo Marco")), "Marco");
  muestra(f->edPorcentajeHue, elemento, "Porcentaje");
  muestra(f->edPermeabilidadHue, elemento, "Permeabilidad");
  bool puerta = false;
  elemento->DamePropiedad("esPuerta", puerta);
  f->ChcPuerta->setChecked(puerta);
  // Must follow Configura, which sets this field by editability alone; a door takes no
  // permeability.
  f->edPermeabilidadHue->setEnabled(!puerta);
}

void VistaHueco::Configura() {
  if (!forma || !elemento) return;
  TforGestorBD* f = forma;
  const bool editable = !elemento->EsDeLibreria();
  f->edNombre[4]->setEnabled(editable);
  for (QWidget* w : std::initializer_list<QWidget*>{f->cbGrupoVidrio, f->cbAcristalamiento, f->cbGrupoMarco, f->cbMarco,
                                                    f->btnAceptarHue, f->ChcPuerta})
    w->setEnabled(editable);
  for (QLineEdit* v : {f->edPorcentajeHue, f->edPermeabilidadHue}) habilita(v, editable);
  for (QLineEdit* v : f->edOcultosHue) habilita(v, editable);
  // The glazings and frames of the groups shown, the chosen one kept when still listed.
  auto rellena = [](QComboBox* cb, const ListaCadenas& l) {
    const QString antes = cb->currentText();
    cb->clear();
    for (const std::string& t : l) cb->addItem(aQt(t));
    const int i = cb->findText(antes);
    cb->setCurrentIndex(i >= 0 ? i : (cb->count() > 0 ? 0 : -1));
  };
  // These lists follow the group combos as they stand on screen, so Configura can also be called
  // after the user picks another group.
  rellena(f->cbAcristalamiento, delGrupo(catalogoAcristalamientos, deQt(f->cbGrupoVidrio->currentText())));
  rellena(f->cbMarco, delGrupo(catalogoMarcos, deQt(f->cbGrupoMarco->currentText())));
  // In the regional language the permeability is hidden and written as zero. This makes Configura
  // change the element, even when it is merely being shown.
  if (idiomaRegional()) {
    muestraFila(f->edPermeabilidadHue, false);
    elemento->PonPropiedad("Permeabilidad", std::string("0."));
  }
}

bool VistaHueco::Aceptar() {
  if (!forma || !elemento) return false;
  TforGestorBD* f = forma;
  std::vector<CampoValor> campos;
  // Empty fields are not checked and, through pon below, not stored either: the element keeps its
  // previous value.
  for (QLineEdit* c : {f->edPorcentajeHue, f->edPermeabilidadHue})
    if (!c->text().isEmpty())
      campos.push_back({c == f->edPorcentajeHue ? "Porcentaje" : "Permeabilidad", c, deQt(c->text())});
  if (!NombreAceptable() || !ValoresValidos(elemento, [] { return std::make_unique<Hueco>("prueba"); }, campos))
    return false;
  AceptaNombreYGrupo();
  // An empty combo means nothing was selected, for example because the stored glazing is not in
  // the catalogue; skipping it keeps the stored choice.
  auto pon = [this](const char* clave, const QString& t) {
    if (!t.isEmpty()) ponSiCambia(elemento, clave, deQt(t));
  };
  pon("Grupo Acristalamiento", f->cbGrupoVidrio->currentText());
  pon("Acristalamiento", f->cbAcristalamiento->currentText());
  // Asked after the glazing is stored, so the answer concerns the new choice. It is a notice and
  // does not stop the storing.
  if (auto* h = dynamic_cast<Hueco*>(elemento); h && h->VidrioNoModificable())
    mensajes::muestra("Por favor, compruebe el factor solar del vidrio", "Información",
                      mensajes::Icono::Informacion);
  pon("Grupo Marco", f->cbGrupoMarco->currentText());
  pon("Marco", f->cbMarco->currentText());
  pon("Porcentaje", f->edPorcentajeHue->text());
  pon("Permeabilidad", f->edPermeabilidadHue->text());
  bool puerta = false;
  elemento->DamePropiedad("esPuerta", puerta);
  if (puerta != f->ChcPuerta->isChecked()) elemento->PonPropiedad("esPuerta", f->ChcPuerta->isChecked());
  // Undoes the lock Mostrar set for a door once the opening is accepted as something else.
  if (!f->ChcPuerta->isChecked()) f->edPermeabilidadHue->setEnabled(true);
  return true;
}

// ---- Thermal bridges.

void VistaPuenteTermico::Mostrar() {
  // Bridges have their own tab and fields outside the five numbered pages, so MuestraComun is not
  // used and its steps are done here.
  if (!forma || !elemento) return;
  TforGestorBD* f = forma;
  const ListaCadenas zonas = {"A", "B", "C", "D", "E"};
  f->pcBaseDatos->setCurrentWidget(f->tsPuentes);
  f->tsPuentes->setEnabled(true);
  f->tvBaseDatos->setEnabled(true);
  f->pcBaseDatos->setEnabled(true);
  muestra(f->edNombrePue, elemento, "Nombre");
  muestra(f->edFi, elemento, "Fi");
  muestra(f->edEfe, elemento, "Efe");
  // A zone other than these five letters leaves the combo without a selection.
  llena(f->cbZona, zonas, texto(elemento, "Zona"));
  VistaElemento::PonColor(f->cbZona, estadoDe(elemento, "Zona"));
  // Set before Configura, which looks up the picture again from the path field.
  muestraImagen(f->edImagenPue, f->imgDibujoPue, "Puentes/", texto(elemento, "Imagen"));
  Configura();
}

// The name, both values, the zone and the accept button are locked for a library bridge; the
// picture is looked up in either case.
void VistaPuenteTermico::Configura() {
  if (!forma || !elemento) return;
  TforGestorBD* f = forma;
  const bool editable = !elemento->EsDeLibreria();
  for (QLineEdit* v : {f->edNombrePue, f->edFi, f->edEfe}) habilita(v, editable);
  f->cbZona->setEnabled(editable);
  f->btnAceptarPue->setEnabled(editable);
  cargaImagen(f->edImagenPue, f->imgDibujoPue, "Puentes/");
}

bool VistaPuenteTermico::Aceptar() {
  if (!forma || !elemento) return false;
  TforGestorBD* f = forma;
  elemento->errorLectura = false;
  elemento->conErrores = false;
  const std::string nombre = deQt(f->edNombrePue->text());
  // Any text names a bridge, but not another bridge's name: two bridges of one name
  // would be one after the library is read again.
  ObjetoBase* otro = nullptr;
  // Names are compared exactly here, accents included, unlike in otroConElNombre. A bridge outside
  // any list has no rivals.
  if (::Contenedor* lista = elemento->DamePadre())
    for (int i = 0; i < lista->NumeroHijos(); ++i)
      if (lista->DameHijo(i) != elemento && lista->DameHijo(i)->nombre == nombre) otro = lista->DameHijo(i);
  const std::vector<CampoValor> campos = {{"Fi", f->edFi, deQt(f->edFi->text())},
                                          {"Efe", f->edEfe, deQt(f->edEfe->text())}};
  // Comes before the name is handled, so a refused Fi or Efe also leaves the old name in place.
  if (!ValoresValidos(elemento, [] { return std::make_unique<PuenteTermico>("prueba"); }, campos)) return false;
  // A name already taken blocks the renaming alone: error 23 is shown, and the group, values, zone
  // and picture are still stored.
  if (otro) {
    ::Error::DameInstancia()->Muestra(23, nombre);
  } else if (nombre != elemento->nombre) {
    if (QTreeWidgetItem* nodo = f->tvBaseDatos->currentItem()) nodo->setText(0, aQt(nombre));
    // Copied before the setter replaces it; a full name equal to the old name is then renamed too,
    // while a different one stays.
    const std::string antes = elemento->nombre;
    elemento->PonPropiedad("Nombre", nombre);
    if (elemento->nombreCompleto == antes) elemento->PonPropiedad("Nombre completo", nombre);
  }
  // As for the other elements, the parent node's text in the tree is the group.
  if (QTreeWidgetItem* nodo = f->tvBaseDatos->currentItem(); nodo && nodo->parent())
    ponSiCambia(elemento, "Grupo", deQt(nodo->parent()->text(0)));
  ponSiCambia(elemento, "Fi", deQt(f->edFi->text()));
  ponSiCambia(elemento, "Efe", deQt(f->edEfe->text()));
  ponSiCambia(elemento, "Zona", deQt(f->cbZona->currentText()));
  aceptaImagen(elemento, f->edImagenPue);
  return true;
}

}  // namespace kalp
