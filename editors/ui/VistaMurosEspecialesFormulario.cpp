// The special-walls dialog as the exterior-wall view prepares it (the sheet and the
// controls of the kind, the reset of a new special wall, the loading of the wall's
// special wall) and reads it back into a new draft special wall.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/NumeroC.h"
#include "core/RechazosValor.h"
#include "core/Texto1252.h"
#include "core/ui/ColorEstado.h"
#include "editors/ui/TVentanaMurosEspecialesForm.h"
#include "editors/ui/VistaMurosEspeciales.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "library/bdMateriales.h"
#include "model/CerramientosDelMuro.h"
#include "model/ParedExterior.h"
#include "platform/BuscaFichero.h"
#include "platform/Mensajes.h"
#include "special/MurosEspeciales.h"
#include "special/bdMEspeciales.h"

namespace {

// The fields of the form by the special wall's property they fill, as a refusal names them.
const std::map<std::string, const char*>& camposFormulario() {
  // Built on the first call and shared afterwards. The lookup is exact, so a key here must be
  // spelled just as AceptarMuroEspecial passes it to its writes.
  static const std::map<std::string, const char*> campos = {
      {"Altura", "Altura"},
      {"Espesor", "Espesor de la cámara"},
      {"Velocidad", "Velocidad del aire"},
      {"Uee", "U del acristalamiento"},
      {"ALPHAExt", "Absortividad exterior"},
      {"g", "Factor solar"},
      {"ALPHAInt", "Absortividad interior"},
      {"FS", "Factor de sombra"},
      {"ReducVent", "Reducción de la ventilación"},
      {"ALPHASuelo", "Absortividad del suelo"},
      {"ALPHATecho", "Absortividad del techo"},
      {"X1", "X1"},
      {"X2", "X2"},
      {"Y1", "Y1"},
      {"Y2", "Y2"},
      {"Inclinación", "Inclinación"},
      {"Azimuth", "Azimut"},
      {"Anchura", "Anchura"},
      {"AlturaEsp", "Altura del espacio"}};
  return campos;
}

// A value the special wall refused, said with the field it was typed in and its range.
std::string textoRechazo(const std::string& clave, const rechazosvalor::Rechazo& r) {
  const auto campo = camposFormulario().find(clave);
  // A property without an entry in the table is named by its own key, so the message is never left
  // without a subject.
  const std::string nombre = campo != camposFormulario().end() ? campo->second : clave;
  const std::string rango = numeroc::formato("%g a %g", r.minimo, r.maximo);
  // Text that is no number is dealt with first, because the comparison with the limits below makes
  // sense only for a parsed value.
  if (r.noNumero)
    return nombre + ": \"" + texto1252::aUtf8(r.texto) + "\" no es un número (de " + rango +
           "); se toma el valor por defecto.";
  // A value that is not above the maximum is reported as below the minimum. With a range of 0 to
  // 1, 1.5 gives "1.500000 > 1.000000 (máximo)" and -0.2 gives "-0.200000 < 0.000000 (mínimo)".
  return nombre + ": " +
         numeroc::formato(r.valor > r.maximo ? "%f > %f (máximo)" : "%f < %f (mínimo)", r.valor,
                          r.valor > r.maximo ? r.maximo : r.minimo) +
         ", fuera de su rango (" + rango + "); se toma el valor por defecto.";
}

// The model keeps its text in code page 1252 and Qt takes UTF-8 here. Text going to a widget
// passes through this function and text coming back through the next one; without them an accented
// name would not match its list entry.
QString q(const std::string& modelo) { return QString::fromStdString(texto1252::aUtf8(modelo)); }
std::string m(const QString& texto) { return texto1252::desdeUtf8(texto.toStdString()); }

// A null object gives an empty text, so callers can pass a wall without a space or a special wall
// that was not found without testing first.
std::string texto(ObjetoBase* o, const std::string& clave) {
  std::string v;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

// As with texto, a null object is accepted and reads as false.
bool logico(ObjetoBase* o, const std::string& clave) {
  bool v = false;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

// A kind counts as not set both when it is empty and when it holds "0".
bool esVacio(const std::string& tipo) { return tipo.empty() || tipo == "0"; }

bool esGaleria(const std::string& tipo) { return tipo == tiposmuroespecial::GaleriaAcristalada(); }

// The first item equal to the value; the list keeps its selection when none is.
void selecciona(QComboBox* c, const std::string& valor) {
  // findText gives -1 when nothing matches exactly, case included; passing that on would clear the
  // selection instead of keeping it.
  const int i = c->findText(q(valor));
  if (i >= 0) c->setCurrentIndex(i);
}

// New items and no choice among them, or the same choice as before when asked.
void llena(QComboBox* c, const ListaCadenas& nombres, bool conserva) {
  // Read before the clearing, which would lose it.
  const QString antes = c->currentText();
  c->clear();
  for (const std::string& n : nombres) c->addItem(q(n));
  // The index is set even when no choice is wanted, because Qt selects the first item added to an
  // empty list. When the former text is no longer among the items, findText gives -1 and the list
  // also ends without a choice.
  c->setCurrentIndex(conserva ? c->findText(antes) : -1);
}

// A text field from a property, in the property's state colour.
void conColor(QLineEdit* campo, MurosEspeciales* e, const std::string& clave) {
  campo->setText(q(texto(e, clave)));
  // Starts as the default state, so a property that reports no state of its own is painted as a
  // default.
  int estado = estadovalor::kPorDefecto;
  e->DameColor(clave, estado);
  UtilUi::PonColorEstado(campo, estado);
}

// The base picture of a kind, or an empty frame when it is not installed.
void imagenBase(QLabel* destino, const char* fichero) {
  // An empty path means the picture was not found; it then takes the same branch as a picture that
  // fails to load, and the frame is cleared so that the previous kind's picture does not remain.
  const std::string ruta = buscafichero::busca(Directorios::DameInstancia()->DameRutaLibreria(fichero));
  QPixmap imagen;
  if (!ruta.empty() && imagen.load(QString::fromStdString(ruta)))
    destino->setPixmap(imagen.scaled(destino->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else
    destino->setPixmap(QPixmap());
}

void aAltura(QWidget* w, int y) { w->move(w->x(), y); }

void ver(std::initializer_list<QWidget*> ws, bool si) {
  for (QWidget* w : ws) w->setVisible(si);
}

// The form as a new element finds it: nothing chosen, the fields at their defaults.
void vaciaFormulario(TVentanaMurosEspecialesForm* f) {
  // Index -1 leaves the lists with no current text, which is what CampoQueFalta looks for when it
  // names a missing choice.
  for (QComboBox* c : {static_cast<QComboBox*>(f->cbTipoVidrio), static_cast<QComboBox*>(f->cbColorHInt),
                       static_cast<QComboBox*>(f->cbColorHExt), static_cast<QComboBox*>(f->cbColorOpacoExt),
                       static_cast<QComboBox*>(f->cbColorSuelo), static_cast<QComboBox*>(f->cbColorTecho),
                       static_cast<QComboBox*>(f->cbOpacoExt), static_cast<QComboBox*>(f->cbSuelo),
                       static_cast<QComboBox*>(f->cbTecho), static_cast<QComboBox*>(f->cbTransparente),
                       static_cast<QComboBox*>(f->cbColorIntGal)})
    c->setCurrentIndex(-1);
  for (QLineEdit* e : {f->edALPHAg, f->edU, f->edALPHAint, f->edALPHASuelo, f->edALPHAintGal, f->edALPHAOpacoExt,
                       f->edALPHATecho, f->edgTranspGal, f->edUtranspGal, f->edX1, f->edX2, f->edY1, f->edY2,
                       f->edFSgaleria})
    e->clear();
  // General starting values. muestraTipo runs later and replaces some of them by kind: the
  // velocity 0.2 becomes 0 for a solar wall and 0.1 for a ventilated façade.
  f->edEspesor->setText("0.05");
  f->edVelocidad->setText("0.2");
  f->edFS->setText("1.0");
  f->edPorcentaje->setText("0.2");
  // These two buttons stand for "Conveccion" and "Camara" being false, as CargaMuroEspecial and
  // AceptarMuroEspecial map them.
  f->RadioButton2->setChecked(true);
  f->rbCamCerrada->setChecked(true);
}

// What the element's kind shows of the form, and its picture.
void muestraTipo(TVentanaMurosEspecialesForm* f, const std::string& tipo) {
  // The same form serves one kind after another, so a branch must set again whatever another
  // branch may have hidden or moved. A kind that matches no branch leaves the form as it was.
  if (tipo == tiposmuroespecial::MuroSolar()) {
    f->rbTransparente->setChecked(true);
    ver({f->rbOpaco, f->rbTransparente, f->GroupBox4, f->GroupBox1}, true);
    ver({f->rbCamCerrada, f->rbCamAbierta, f->RadioButton1, f->RadioButton2, f->lbVelocidad, f->edVelocidad,
         f->Label53, f->lbPorcentaje, f->edPorcentaje, f->lbPorciento},
        false);
    // The label and its field move together: 45 here, 64 for the Trombe and parietodynamic walls,
    // which put the row back after a solar wall was shown.
    aAltura(f->Label1, 45);
    aAltura(f->edFS, 45);
    // The two fields are hidden for this kind but still read on acceptance, so they must hold zero
    // rather than the general defaults.
    f->edVelocidad->setText("0");
    f->edPorcentaje->setText("0");
    imagenBase(f->imgMuros, "MuroSolar_Base.bmp");
  } else if (tipo == tiposmuroespecial::FachadaVentilada()) {
    f->rbOpaco->setChecked(true);
    ver({f->rbOpaco, f->rbTransparente, f->GroupBox4, f->GroupBox1, f->RadioButton1, f->RadioButton2, f->lbVelocidad,
         f->edVelocidad, f->Label53, f->lbPorcentaje, f->edPorcentaje, f->lbPorciento},
        false);
    f->edVelocidad->setText("0.1");
    // The last of the 23 colours. The list must already be filled, which is why
    // MostrarMuroEspecial calls this function after filling the colour lists.
    f->cbColorHInt->setCurrentIndex(22);
    f->edALPHAint->setText("0.8");
    imagenBase(f->imgMuros, "FV_Base.bmp");
  } else if (tipo == tiposmuroespecial::MuroTrombe()) {
    f->rbTransparente->setChecked(true);
    ver({f->rbOpaco, f->rbTransparente, f->GroupBox4, f->GroupBox1, f->rbCamCerrada, f->rbCamAbierta,
         f->RadioButton1, f->RadioButton2},
        true);
    aAltura(f->Label1, 64);
    aAltura(f->edFS, 64);
    // The velocity is shown only while RadioButton2 is the one checked, that is, with "Conveccion"
    // false.
    ver({f->lbVelocidad, f->edVelocidad}, f->RadioButton2->isChecked());
    ver({f->lbPorcentaje, f->edPorcentaje, f->lbPorciento}, false);
    f->edPorcentaje->setText("0");
    imagenBase(f->imgMuros, "Trombe_Base.bmp");
  } else if (tipo == tiposmuroespecial::Parietodinamico()) {
    f->rbTransparente->setChecked(true);
    ver({f->rbCamCerrada, f->rbCamAbierta, f->RadioButton1, f->RadioButton2, f->lbVelocidad, f->edVelocidad,
         f->lbPorcentaje, f->edPorcentaje, f->lbPorciento},
        true);
    aAltura(f->Label1, 64);
    aAltura(f->edFS, 64);
    imagenBase(f->imgMuros, "Parieto_Base.bmp");
  } else if (esGaleria(tipo) || tipo == "Invernadero") {
    // The gallery has a sheet of its own, so nothing of the other sheet is shown, hidden or preset
    // here.
    imagenBase(f->imgMuros, "Invernadero_base.bmp");
  }
}

}  // namespace

// ---------------------------------------------------------------- opening

void VistaMurosEspeciales::MostrarMuroEspecial() {
  TVentanaMurosEspecialesForm* f = formularioMurosEspeciales.get();
  QComboBox* tipos = pagina_.cbTipoElemento;
  // The list's text, position and number of entries together decide below whether the dialog
  // starts a new element or shows a stored one. Without a list they are empty, -1 and 0, and the
  // kind is the wall's own.
  const std::string textoLista = tipos ? m(tipos->currentText()) : std::string();
  const int indice = tipos ? tipos->currentIndex() : -1;
  const int entradas = tipos ? tipos->count() : 0;

  paredEspecial_->RecalculaGeometria();
  std::string tipo = texto(paredEspecial_, "TipoElementoCA");
  ObjetoBase* espacio = paredEspecial_->DameEspacio();
  // Done before the height is read from the space, in the same order as in AceptarMuroEspecial.
  if (espacio) espacio->AcumulaSuperficies();
  const std::string alturaEsp = texto(espacio, "AlturaEsp");

  bool reinicia = false;
  // A wall without a kind and a list of 5 or 2 entries means a new element: the chosen text is
  // itself the kind and the form is reset. With a kind already stored in the wall, these counts
  // keep that kind and no reset takes place.
  if (esVacio(tipo) && (entradas == 5 || entradas == 2)) {
    tipo = textoLista;
    reinicia = true;
  } else if (entradas == 6 || entradas == 3) {
    // With 6 or 3 entries the chosen text may be the name of a special wall instead of a kind, so
    // the catalogue is asked first. A result equal to the catalogue itself counts as not found,
    // and the text is then taken as a kind.
    ObjetoBase* hallado = especiales_->BuscaPorNombre(textoLista);
    if (hallado && hallado != especiales_) {
      const std::string suyo = texto(hallado, "TipoElementoCA");
      // The first entry takes the kind stored in the element found; a later entry whose text
      // differs from that kind is itself taken as the kind.
      tipo = (textoLista != suyo && indice > 0) ? textoLista : suyo;
      // Written straight to the stored element, before anything is accepted in the dialog.
      hallado->PonPropiedad("AlturaEsp", alturaEsp);
    } else {
      tipo = textoLista;
      reinicia = true;
    }
  }

  // Skipped after a failed acceptance, so that what was typed is still there to be corrected.
  if (reinicia && !reprepara_) vaciaFormulario(f);

  // The title is more than decoration: CampoQueFalta and AceptarMuroEspecial read the kind back
  // from it. Changing the title's text would change the kind that is stored.
  f->setWindowTitle(q(tipo));
  std::string alturaTexto = alturaEsp;
  // Only the copy is adapted to the regional decimal separator; alturaEsp stays as the model gave
  // it, for the message.
  ConfiguracionRegional::AjustaSeparadorDecimal(alturaTexto);
  double altura = 0;
  if (!ConfiguracionRegional::TextoAReal(alturaTexto, altura)) {
    // Nothing to show: the exterior-wall dialog must not stay disabled behind it.
    mensajes::muestra("\"" + texto1252::aUtf8(alturaEsp) + "\" no es un número válido: es la altura del espacio.",
                      "Error");
    if (pagina_.formulario) pagina_.formulario->setEnabled(true);
    return;
  }

  ListaCadenas nombres;
  if (!esGaleria(tipo)) {
    // Always shown with two decimals: a height of 3 appears as 3 followed by the regional
    // separator and two zeros.
    f->edAltura->setText(q(ConfiguracionRegional::RealATextoFijo(altura, 2)));
    f->tsFachadaVentilada->setEnabled(true);
    f->PageControl1->setCurrentWidget(f->tsFachadaVentilada);
    // The lists are refilled at each opening. The choice survives only when the form is prepared
    // again; otherwise it is left empty for muestraTipo or CargaMuroEspecial to set.
    llena(f->cbColorHExt, Colores(), reprepara_);
    llena(f->cbColorHInt, Colores(), reprepara_);
  } else {
    f->tsInvernadero->setEnabled(true);
    f->PageControl1->setCurrentWidget(f->tsInvernadero);
    for (QComboBox* c : {f->cbColorSuelo, f->cbColorTecho, f->cbColorOpacoExt, f->cbColorIntGal})
      llena(c, Colores(), reprepara_);
    LlenaListasGaleria();
    ListaCadenas huecos;
    LlenaListaHoja(true, huecos);
    llena(f->cbTransparente, huecos, reprepara_);
  }

  // Must follow the filling of the lists, since it may select a colour by its position, and come
  // before the loading below, whose stored values replace the presets made here.
  muestraTipo(f, tipo);

  f->show();
  f->raise();
  f->activateWindow();
  // Stored values are loaded only for the first entry of a list of 4 entries or of more than 5.
  // With 6 entries and the first chosen they are loaded; with 5 entries the form keeps its
  // presets.
  if (indice == 0 && (entradas == 4 || entradas > 5)) CargaMuroEspecial();
}

// Each opaque part of the gallery offers the closures of its kind, and always the one the
// wall's special wall holds (loaded next) or, on a form prepared again, the one shown: a
// form accepted without edits keeps what was stored.
void VistaMurosEspeciales::LlenaListasGaleria() {
  TVentanaMurosEspecialesForm* f = formularioMurosEspeciales.get();
  // May be null when the wall has no special wall; texto then gives an empty name and the lists
  // hold just the closures of their groups.
  MurosEspeciales* guardado = ultimoDelMuro();
  const struct {
    QComboBox* lista;
    const char* parte;
    const char* propiedad;
  } partes[] = {{f->cbSuelo, "Suelo", "Suelo"}, {f->cbTecho, "Techo", "techo"},
                {f->cbOpacoExt, "Opaco exterior", "ConstrucciónInt"}};
  for (const auto& p : partes) {
    // Read before llena clears the list, because the name shown has to be among the new items for
    // llena to find it again.
    const std::string propia = reprepara_ ? m(p.lista->currentText()) : texto(guardado, p.propiedad);
    const ListaCadenas grupos = cerramientosdelmuro::GruposDeLaGaleria(p.parte);
    llena(p.lista, cerramientosdelmuro::Nombres(cerramientosEspecial_, grupos, propia), reprepara_);
  }
}

// ---------------------------------------------------------------- loading

void VistaMurosEspeciales::CargaMuroEspecial() {
  TVentanaMurosEspecialesForm* f = formularioMurosEspeciales.get();
  std::string tipo = texto(paredEspecial_, "TipoElementoCA");
  // With no special wall for this wall, the fields are left as MostrarMuroEspecial prepared them.
  MurosEspeciales* e = ultimoDelMuro();
  if (e) {
    // The wall's kind has priority; the special wall's own is used only while the wall has none,
    // as when a first draft is shown again.
    if (esVacio(tipo)) tipo = texto(e, "TipoElementoCA");
    if (!esGaleria(tipo)) {
      conColor(f->edAltura, e, "Altura");
      conColor(f->edEspesor, e, "Espesor");
      conColor(f->edVelocidad, e, "Velocidad");
      conColor(f->edU, e, "Uee");
      conColor(f->edFS, e, "FS");
      conColor(f->edPorcentaje, e, "ReducVent");
      (logico(e, "Camara") ? f->rbCamAbierta : f->rbCamCerrada)->setChecked(true);
      (logico(e, "Conveccion") ? f->RadioButton1 : f->RadioButton2)->setChecked(true);
      // One field serves two properties: it shows the solar factor "g" for a transparent outer
      // leaf and the absorptivity "ALPHAExt" for an opaque one.
      if (logico(e, "Transparente")) {
        f->rbTransparente->setChecked(true);
        f->edALPHAg->setText(q(texto(e, "g")));
      } else {
        f->rbOpaco->setChecked(true);
        f->edALPHAg->setText(q(texto(e, "ALPHAExt")));
      }
      // Called after the transparent or opaque button is set, because the items offered depend on
      // it, and before the selection below, which can only find a name already in the list.
      RellenaComboHuecos();
      const std::string exterior = texto(e, "ConstrucciónExt");
      selecciona(f->cbTipoVidrio, exterior);
      MuestraHojaExterior(exterior);
      selecciona(f->cbColorHExt, texto(e, "colorExt"));
      selecciona(f->cbColorHInt, texto(e, "colorInt"));
      // Written after the colours are selected, so the stored absorptivity is what remains in the
      // field even if a selection changes it.
      f->edALPHAint->setText(q(texto(e, "ALPHAInt")));
    } else {
      selecciona(f->cbTransparente, texto(e, "ConstrucciónExt"));
      // In a gallery "ConstrucciónInt" holds the opaque front of the outer envelope; for the other
      // kinds it holds the wall's own construction.
      selecciona(f->cbOpacoExt, texto(e, "ConstrucciónInt"));
      selecciona(f->cbSuelo, texto(e, "Suelo"));
      selecciona(f->cbTecho, texto(e, "techo"));
      selecciona(f->cbColorOpacoExt, texto(e, "colorExt"));
      selecciona(f->cbColorSuelo, texto(e, "colorSuelo"));
      selecciona(f->cbColorTecho, texto(e, "colorTecho"));
      selecciona(f->cbColorIntGal, texto(e, "colorInt"));
      const std::pair<QLineEdit*, const char*> campos[] = {
          {f->edUtranspGal, "Uee"},     {f->edgTranspGal, "g"},       {f->edALPHAOpacoExt, "ALPHAExt"},
          {f->edALPHASuelo, "ALPHASuelo"}, {f->edALPHATecho, "ALPHATecho"}, {f->edALPHAintGal, "ALPHAInt"},
          {f->edX1, "X1"}, {f->edX2, "X2"}, {f->edY1, "Y1"}, {f->edY2, "Y2"}, {f->edFSgaleria, "FS"}};
      // The texts come after the list selections for the same reason as the inner absorptivity of
      // the other sheet: the stored values are the last ones written.
      for (const auto& [campo, clave] : campos) campo->setText(q(texto(e, clave)));
      f->ckExtIntDer->setChecked(logico(e, "LateralDerecho"));
      f->ckExtIntIzq->setChecked(logico(e, "LateralIzquierdo"));
    }
  }
  f->update();
}

// ---------------------------------------------------------------- acceptance

bool VistaMurosEspeciales::EscribeHojaInterior(MurosEspeciales& e) {
  const std::string construccion = texto(paredEspecial_, "Construcción");
  ObjetoBase* hallado = cerramientosEspecial_->BuscaPorNombre(construccion);
  // One null test covers three cases: a name not found, a search that returned the catalogue
  // itself, and an object that is not a layered closure.
  auto* cerramiento = dynamic_cast<Layers*>(hallado == cerramientosEspecial_ ? nullptr : hallado);
  if (!cerramiento) {
    mensajes::muestra("El cerramiento \"" + texto1252::aUtf8(construccion) +
                          "\" del muro no está en la biblioteca del proyecto: no se puede calcular la hoja interior.",
                      "Atención");
    return false;
  }
  ListaCadenas materiales;
  cerramiento->DameLista("Materiales", materiales);
  bdMateriales* catalogo = bdMateriales::DameLista(3);
  double efusividad = 0, espesor = 0;
  for (const std::string& nombre : materiales) {
    // Two searches are tried in turn, and for either of them the catalogue itself as a result
    // means that the material was not found.
    ObjetoBase* mat = catalogo ? catalogo->BuscaPorNombre2(nombre) : nullptr;
    if (!mat || mat == catalogo) mat = catalogo ? catalogo->BuscaPorNombre(nombre) : nullptr;
    if (!mat || mat == catalogo) {
      mensajes::muestra("El material \"" + texto1252::aUtf8(nombre) + "\" del cerramiento \"" +
                            texto1252::aUtf8(construccion) +
                            "\" no está en la biblioteca del proyecto: no cuenta en la efusividad.",
                        "Atención");
      // The missing layer adds neither effusivity nor thickness; the remaining layers are still
      // counted and the method can still succeed.
      continue;
    }
    float esp = 0, k = 0, rho = 0, c = 0;
    mat->DamePropiedad("Espesor", esp);
    mat->DamePropiedad("Conductividad", k);
    mat->DamePropiedad("Densidad", rho);
    mat->DamePropiedad("Calor especifico", c);
    // The layer's effusivity is the square root of conductivity by density by specific heat,
    // multiplied in double precision. With 0.5, 1000 and 1000 it adds about 707.
    efusividad += std::sqrt(static_cast<double>(k) * rho * c);
    espesor += esp;
    // Only the first layers of the list count, up to and including the one that stops the loop: a
    // conductivity of 0.1 or less, or a total thickness of 0.05 or more. Layers of 0.015 and 0.24
    // with higher conductivities both count (0.015, then 0.255) and a third would not.
    if (k <= 0.1f || espesor >= 0.05) break;
  }
  ListaCadenas fila, capas, espesores;
  cerramiento->DameFilaInforme(fila, capas, espesores);
  // U is the second item of the closure's report row; with a shorter row the special wall keeps
  // the U it had, and the result is still true.
  if (fila.size() >= 2) e.PonPropiedad("U", fila[1]);
  e.PonPropiedad("Efusividad", static_cast<float>(efusividad));
  return true;
}

std::string VistaMurosEspeciales::CampoQueFalta() {
  TVentanaMurosEspecialesForm* f = formularioMurosEspeciales.get();
  // Without a form there is nothing to be missing.
  if (!f) return {};
  std::string tipo = m(f->windowTitle());
  if (esVacio(tipo)) tipo = texto(paredEspecial_, "TipoElementoCA");
  std::vector<std::pair<const QComboBox*, const char*>> listas;
  if (!esGaleria(tipo)) {
    const bool transparente = f->rbTransparente->isChecked();
    listas.emplace_back(f->cbTipoVidrio, transparente ? "el vidrio de la hoja exterior" : "la construcción de la hoja exterior");
    // The colour is required only of an opaque leaf; a transparent one can be accepted without it.
    if (!transparente) listas.emplace_back(f->cbColorHExt, "el color de la hoja exterior");
  } else {
    listas = {{f->cbTransparente, "el acristalamiento (Transparente) de la envuelta exterior"},
              {f->cbSuelo, "la construcción del suelo de la envuelta exterior"},
              {f->cbOpacoExt, "la construcción del opaco exterior de la envuelta exterior"},
              {f->cbTecho, "la construcción del techo de la envuelta exterior"},
              {f->cbColorSuelo, "el color del suelo de la envuelta exterior"},
              {f->cbColorOpacoExt, "el color del opaco exterior de la envuelta exterior"},
              {f->cbColorTecho, "el color del techo de la envuelta exterior"},
              {f->cbColorIntGal, "el color de la envuelta interior"}};
  }
  // Stops at the first gap, so the order of the lists above is the order in which missing choices
  // are named, one per call. Text made only of spaces counts as empty.
  for (const auto& [lista, campo] : listas)
    if (lista->currentText().trimmed().isEmpty()) return campo;
  return {};
}

bool VistaMurosEspeciales::AceptarMuroEspecial() {
  TVentanaMurosEspecialesForm* f = formularioMurosEspeciales.get();
  // Cleared before any early return, so that AceptacionFallida does not load a draft that this
  // attempt never filled.
  borradorEscrito_ = false;
  std::string tipo = m(f->windowTitle());
  if (esVacio(tipo)) tipo = texto(paredEspecial_, "TipoElementoCA");
  const std::string construccion = texto(paredEspecial_, "Construcción");
  const std::string nombre = texto(paredEspecial_, "Nombre");
  // A wall named "0" is refused before a draft is created.
  if (nombre == "0") return false;

  // The width and azimuth read next are members of the wall, so they are recalculated first.
  paredEspecial_->RecalculaGeometria();
  const std::string ancho = ConfiguracionRegional::RealATexto(static_cast<double>(paredEspecial_->anchuraCA));
  const std::string azimut = ConfiguracionRegional::RealATexto(static_cast<double>(paredEspecial_->azimuthCA));
  const std::string poligono = texto(paredEspecial_, "Poligono");
  const std::string inclinacion = texto(paredEspecial_, "Inclinación");
  ObjetoBase* espacio = paredEspecial_->DameEspacio();
  if (espacio) espacio->AcumulaSuperficies();
  const std::string alturaEsp = texto(espacio, "AlturaEsp");

  // The catalogue gives the new draft its name from the wall's, and the draft is fetched by that
  // name. From here on a failure leaves the draft in the catalogue; AceptacionFallida removes it.
  const std::string nuevo = especiales_->CreaHijo(nombre, MurosEspeciales::kTipo);
  auto* e = dynamic_cast<MurosEspeciales*>(especiales_->BuscaPorNombre(nuevo));
  if (!e) return false;
  // Cleared after the creation, so that the result returned at the end speaks of the writes that
  // follow.
  e->conErrores = false;
  // Each refusal is said with its field: the special wall's own message names none.
  auto pon = [e](const char* clave, const std::string& valor) {
    // A collector for a single write: whatever it holds belongs to this key, which lets the
    // message name the right field.
    rechazosvalor::Recoge recoge;
    e->PonPropiedad(clave, valor);
    for (const rechazosvalor::Rechazo& r : recoge.rechazos) mensajes::muestra(textoRechazo(clave, r), "Error");
  };
  // Takes a line edit or a combo box and nothing else: what is not a line edit is cast to a combo
  // box without a check.
  auto de = [](const QWidget* w) {
    if (auto* l = dynamic_cast<const QLineEdit*>(w)) return m(l->text());
    return m(static_cast<const QComboBox*>(w)->currentText());
  };

  if (!esGaleria(tipo)) {
    pon("AlturaEsp", alturaEsp);
    pon("Altura", de(f->edAltura));
    pon("Anchura", ancho);
    // The member takes the number directly, without the passage through text that "Anchura" makes.
    e->Ancho = paredEspecial_->anchuraCA;
    pon("Poligono", poligono);
    pon("ConstrucciónExt", de(f->cbTipoVidrio));
    pon("ConstrucciónInt", construccion);
    pon("colorExt", de(f->cbColorHExt));
    pon("colorInt", de(f->cbColorHInt));
    pon("Inclinación", inclinacion);
    pon("Azimuth", azimut);
    pon("TipoElementoCA", tipo);
    pon("Espesor", de(f->edEspesor));
    pon("Velocidad", de(f->edVelocidad));
    pon("Uee", de(f->edU));
    // The shared field is written to both properties, and "Transparente" decides which of them is
    // shown on loading. A typed 0.7 is offered as absorptivity and as solar factor.
    pon("ALPHAExt", de(f->edALPHAg));
    pon("g", de(f->edALPHAg));
    pon("ALPHAInt", de(f->edALPHAint));
    pon("FS", de(f->edFS));
    pon("ReducVent", de(f->edPorcentaje));
  } else {
    // Leaves before any value is written and with borradorEscrito_ still false, so the dialog is
    // shown again without loading the empty draft over the user's choices.
    if (!CampoQueFalta().empty()) return false;
    pon("AlturaEsp", alturaEsp);
    // The gallery's sheet has no height of its own to read here: it takes the height of the space.
    pon("Altura", alturaEsp);
    pon("Anchura", ancho);
    e->Ancho = paredEspecial_->anchuraCA;
    pon("Poligono", poligono);
    pon("ConstrucciónExt", de(f->cbTransparente));
    pon("Suelo", de(f->cbSuelo));
    pon("Techo", de(f->cbTecho));
    pon("ConstrucciónInt", de(f->cbOpacoExt));
    pon("colorExt", de(f->cbColorOpacoExt));
    pon("colorSuelo", de(f->cbColorSuelo));
    pon("colorTecho", de(f->cbColorTecho));
    pon("colorInt", de(f->cbColorIntGal));
    pon("Inclinación", inclinacion);
    pon("Azimuth", azimut);
    pon("TipoElementoCA", tipo);
    pon("Uee", de(f->edUtranspGal));
    pon("g", de(f->edgTranspGal));
    pon("ALPHAExt", de(f->edALPHAOpacoExt));
    pon("ALPHASuelo", de(f->edALPHASuelo));
    pon("ALPHATecho", de(f->edALPHATecho));
    pon("ALPHAInt", de(f->edALPHAintGal));
    pon("X1", de(f->edX1));
    pon("X2", de(f->edX2));
    pon("Y1", de(f->edY1));
    pon("Y2", de(f->edY2));
    pon("FS", de(f->edFSgaleria));
  }
  // Set even if some values were refused, because the draft now holds something to show for the
  // fields, refused ones included.
  borradorEscrito_ = true;
  // The result is kept instead of returning at once, so the options below reach the draft too and
  // a failed acceptance can show them again.
  const bool hoja = EscribeHojaInterior(*e);
  e->PonPropiedad("Transparente", f->rbTransparente->isChecked());
  e->PonPropiedad("Camara", f->rbCamAbierta->isChecked());
  e->PonPropiedad("Conveccion", f->RadioButton1->isChecked());
  e->PonPropiedad("LateralDerecho", f->ckExtIntDer->isChecked());
  e->PonPropiedad("LateralIzquierdo", f->ckExtIntIzq->isChecked());
  // Both conditions are needed: the inner leaf was worked out from the wall's construction, and
  // the draft's error flag is still clear.
  return hoja && !e->conErrores;
}

void VistaMurosEspeciales::AceptacionFallida() {
  // What was typed stays: the form is prepared again without its reset.
  reprepara_ = true;
  // Run with the flag raised, so it neither resets the form nor drops the choices of the lists it
  // refills. The flag is lowered straight afterwards, or the next new element would start with
  // these values.
  MostrarMuroEspecial();
  reprepara_ = false;
  // The fields show what the special wall took: the defaults in place of what it refused.
  if (borradorEscrito_) CargaMuroEspecial();
  // Last, because the loading above reads from the wall's special walls and the draft must still
  // exist then. The committed one is kept.
  BorraMurosEspecialesPrograma();
}

void VistaMurosEspeciales::CierraMurosEspeciales() {
  // The controls may not have been given yet; the reload below takes place in either case.
  if (pagina_.formulario) {
    pagina_.formulario->setEnabled(true);
    pagina_.formulario->raise();
  }
  // Implemented by the derived view, which refills its dialog from the model.
  CargaDatos();
}
