// The page "Capacidad adicional" of the exterior-wall dialog and the upkeep of the
// special-wall catalogue, the leaf values, colours and pictures of the special-walls
// dialog, and the cavity and gallery values. Loading and acceptance of the dialog are
// in VistaMurosEspecialesFormulario.cpp.
#include "editors/ui/VistaMurosEspeciales.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "core/ui/ColorEstado.h"
#include "editors/ui/TVentanaMurosEspecialesForm.h"
#include "library/Layers.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "model/ParedExterior.h"
#include "platform/BuscaFichero.h"
#include "platform/Mensajes.h"
#include "special/MurosEspeciales.h"
#include "special/bdMEspeciales.h"

namespace {

// Model text is Windows-1252 and Qt works in Unicode. Names must pass through q on the way to a
// widget and through m on the way back, or accented ones would not match the catalogues.
QString q(const std::string& modelo) { return QString::fromStdString(texto1252::aUtf8(modelo)); }
std::string m(const QString& texto) { return texto1252::desdeUtf8(texto.toStdString()); }

// A null object gives empty text, so the result of a failed lookup can be passed in directly.
std::string texto(ObjetoBase* o, const std::string& clave) {
  std::string v;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

// A null object gives 0, and the checks further down take a transmittance of 0 as "not available".
float real(ObjetoBase* o, const std::string& clave) {
  float v = 0;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

std::string fijo(double v) { return ConfiguracionRegional::RealATextoFijo(v, 2); }

// A child of a catalogue found by name (the catalogue itself is never the answer).
ObjetoBase* enCatalogo(Contenedor* lista, const std::string& nombre) {
  if (!lista || nombre.empty()) return nullptr;
  ObjetoBase* o = lista->BuscaPorNombre(nombre);
  return o == lista ? nullptr : o;
}

// "0" counts as no kind at all, just like empty text.
bool esVacio(const std::string& tipo) { return tipo.empty() || tipo == "0"; }

// The four kinds a type name of the kind list stands for.
bool esNombreDeTipo(const std::string& t) {
  return t == tiposmuroespecial::MuroTrombe() || t == tiposmuroespecial::FachadaVentilada() ||
         t == tiposmuroespecial::GaleriaAcristalada() || t == tiposmuroespecial::MuroSolar();
}

bool edicionCapacidades() { return Version::DameInstancia()->DameVersion() == Version::CapacidadesAdicionales; }

// The description panel: a text page that runs nothing and fetches nothing.
class NavegadorInforme : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  // Images or style sheets named in the report come back empty, so showing it reads no file or
  // address.
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

// 1/U - 0.17, never below 0.
float resistencia(double u) { return static_cast<float>(std::max(0.0, 1.0 / u - 0.17)); }

}  // namespace

// ---------------------------------------------------------------- set-up

VistaMurosEspeciales::PaginaCapacidad VistaMurosEspeciales::ConstruyePaginaCapacidad(QWidget* tsCapacidad) {
  // The widgets are children of the page and are deleted with it; the returned struct only points
  // at them. The button starts disabled until cbTipoElementoChange finds something to define.
  PaginaCapacidad p;
  auto* etiqueta = new QLabel(QString::fromUtf8("Tipo de elemento"), tsCapacidad);
  etiqueta->setGeometry(16, 16, 110, 21);
  p.cbTipoElemento = new QComboBox(tsCapacidad);
  p.cbTipoElemento->setGeometry(130, 14, 300, 22);
  p.btnDefinir = new QPushButton(QString::fromUtf8("Definir"), tsCapacidad);
  p.btnDefinir->setGeometry(440, 12, 90, 26);
  p.btnDefinir->setEnabled(false);
  auto* navegador = new NavegadorInforme(tsCapacidad);
  navegador->setOpenLinks(false);
  navegador->setOpenExternalLinks(false);
  navegador->setGeometry(16, 48, 630, 380);
  p.HTMLInforme = navegador;
  return p;
}

// The dialog has no parent widget and is owned by this view, which it also receives as its
// handler.
VistaMurosEspeciales::VistaMurosEspeciales(ParedExterior* pared)
    : paredEspecial_(pared),
      cerramientosEspecial_(bdCerramientos::DameLista(3)),
      especiales_(bdMEspeciales::DameLista(3)),
      formularioMurosEspeciales(std::make_unique<TVentanaMurosEspecialesForm>(nullptr, this)) {
  // Shown without blocking over a modal dialog: it takes the input while it is up.
  formularioMurosEspeciales->setWindowModality(Qt::ApplicationModal);
}

VistaMurosEspeciales::~VistaMurosEspeciales() = default;

void VistaMurosEspeciales::EnlazaPaginaCapacidad(const PaginaCapacidad& pagina) {
  // The lambdas hold this view, and their connections end with the widgets, so the view must
  // outlive the page. The combo's signal fires only when the user picks an entry, not when code
  // sets the index.
  pagina_ = pagina;
  if (pagina_.cbTipoElemento)
    QObject::connect(pagina_.cbTipoElemento, QOverload<int>::of(&QComboBox::activated), pagina_.cbTipoElemento,
                     [this] { cbTipoElementoChange(); });
  if (pagina_.btnDefinir)
    QObject::connect(pagina_.btnDefinir, &QPushButton::clicked, pagina_.btnDefinir, [this] { btnDefinirClick(); });
}

int VistaMurosEspeciales::DameNumeroHuecos() const {
  ListaCadenas ventanas;
  if (paredEspecial_) paredEspecial_->DameLista("Ventanas", ventanas);
  return static_cast<int>(ventanas.size());
}

std::string VistaMurosEspeciales::nombreMuro() const { return texto(paredEspecial_, "Nombre"); }

bool VistaMurosEspeciales::Pertenece(const std::string& especial, const std::string& muro) {
  // A special wall is named after its wall plus exactly three digits: wall "P01" owns "P01111" but
  // not "P011" or "P01_111". The length test comes first, so the three characters checked below
  // exist.
  if (especial.size() != muro.size() + 3 || especial.compare(0, muro.size(), muro) != 0) return false;
  // The unsigned parameter matters: isdigit is undefined for negative values, which accented
  // Windows-1252 letters have where char is signed.
  return std::all_of(especial.end() - 3, especial.end(), [](unsigned char c) { return std::isdigit(c); });
}

MurosEspeciales* VistaMurosEspeciales::ultimoDelMuro() const {
  const std::string n = nombreMuro();
  MurosEspeciales* ultimo = nullptr;
  for (int i = 0; i < especiales_->NumeroHijos(); ++i) {
    auto* e = dynamic_cast<MurosEspeciales*>(especiales_->DameHijo(i));
    // There is no early exit, so with several special walls the last one in catalogue order wins.
    if (e && Pertenece(e->nombre, n)) ultimo = e;
  }
  return ultimo;
}

// ---------------------------------------------------------------- the page

void VistaMurosEspeciales::CargaPaginaCapacidad() {
  const std::string n = nombreMuro();
  int cuenta = 0;
  std::string ultimo;
  for (int i = 0; i < especiales_->NumeroHijos(); ++i) {
    const std::string e = especiales_->DameHijo(i)->nombre;
    if (Pertenece(e, n)) ++cuenta, ultimo = e;
  }
  ListaCadenas nombres;
  // The wall's existing special wall goes first in the list; the index chosen below depends on it.
  if (cuenta > 0 && enCatalogo(especiales_, ultimo)) nombres.push_back(ultimo);
  if (DameNumeroHuecos() > 0) {
    // With windows, "Ninguno" is offered only if there is a special wall to give up, and only the
    // ventilated façade and the gallery can be chosen as kinds.
    if (!nombres.empty()) nombres.push_back("Ninguno");
    nombres.push_back(tiposmuroespecial::FachadaVentilada());
    nombres.push_back(tiposmuroespecial::GaleriaAcristalada());
  } else {
    for (const std::string& t : {std::string("Ninguno"), tiposmuroespecial::MuroSolar(), tiposmuroespecial::MuroTrombe(),
                                 tiposmuroespecial::FachadaVentilada(), tiposmuroespecial::GaleriaAcristalada()})
      nombres.push_back(t);
  }
  LlenaComboTipoElemento(nombres);
  if (pagina_.cbTipoElemento) {
    const int total = pagina_.cbTipoElemento->count();
    // The number of entries tells whether a special wall exists. Without windows there are 5
    // entries, or 6 with the existing wall in front; with windows 2, or 4. So 6 and 4 select entry
    // 0, the existing wall, and otherwise nothing is chosen. ConfirmaMuroEspecial repeats this
    // test. It holds as long as AdmiteTipoElemento drops no name; a new kind in the list means
    // changing both tests.
    pagina_.cbTipoElemento->setCurrentIndex(total > 5 || total == 4 ? 0 : -1);
  }
  // Setting the index from code does not run the combo's handler, so the buttons and the report
  // are brought up to date here.
  cbTipoElementoChange();
  if (pagina_.formulario) pagina_.formulario->update();
}

void VistaMurosEspeciales::LlenaComboTipoElemento(const ListaCadenas& nombres) {
  QComboBox* c = pagina_.cbTipoElemento;
  if (!c) return;
  c->clear();
  for (const std::string& n : nombres)
    if (AdmiteTipoElemento(n)) c->addItem(q(n));
  int estado = estadovalor::kPorDefecto;
  paredEspecial_->DameColor("TipoElementoCA", estado);
  UtilUi::PonColorEstado(c, estado);
}

bool VistaMurosEspeciales::AdmiteTipoElemento(const std::string&) { return true; }

void VistaMurosEspeciales::cbTipoElementoChange() {
  if (!pagina_.cbTipoElemento) return;
  const std::string t = m(pagina_.cbTipoElemento->currentText());
  auto habilita = [](QPushButton* b, bool si) {
    if (b) b->setEnabled(si);
  };
  if (t.empty() || t == "Ninguno") {
    // Nothing to define: the dialog can be accepted again whatever was chosen before.
    habilita(pagina_.btnDefinir, false);
    habilita(pagina_.btnAceptar, true);
  } else if (esNombreDeTipo(t)) {
    // Choosing a kind is only a request: the wall dialog cannot be accepted until the special wall
    // is defined or another entry is chosen.
    habilita(pagina_.btnDefinir, true);
    habilita(pagina_.btnAceptar, false);
  } else {
    // Any other text is the name of an existing special wall, which may be redefined or accepted
    // as it is.
    habilita(pagina_.btnDefinir, true);
    habilita(pagina_.btnAceptar, true);
    MuestraInformeMuroEspecial();
  }
}

void VistaMurosEspeciales::btnDefinirClick() {
  // The special-walls dialog is shown without blocking, so the wall dialog is disabled first. This
  // method does not enable it again.
  if (pagina_.formulario) pagina_.formulario->setEnabled(false);
  MostrarMuroEspecial();
}

void VistaMurosEspeciales::MuestraInformeMuroEspecial() {
  const std::string elegido = pagina_.cbTipoElemento ? m(pagina_.cbTipoElemento->currentText()) : std::string();
  auto* e = dynamic_cast<MurosEspeciales*>(enCatalogo(especiales_, elegido));
  if (!e) {
    // A name not found in the catalogue, or found as another type, empties the panel, so no report
    // of an earlier choice remains.
    MuestraHtml(pagina_.HTMLInforme, "");
    return;
  }
  std::string tipo = texto(e, "TipoElementoCA");
  // A special wall without a kind takes its wall's kind. It is stored before CalculaCamara runs,
  // because that method chooses its formulas by it.
  if (esVacio(tipo)) {
    tipo = texto(paredEspecial_, "TipoElementoCA");
    e->PonPropiedad("TipoElementoCA", tipo);
  }
  // If the cavity cannot be worked out, the equivalent values are not recalculated, and the report
  // is still shown with what the element holds.
  if (CalculaCamara(e)) e->CalculaEquivalentes();
  MuestraHtml(pagina_.HTMLInforme, e->HtmlDatosHojas() + e->HtmlVariablesTrombe() + e->HtmlVariablesEquivalencia());
}

bool VistaMurosEspeciales::MuestraHtml(QTextBrowser* navegador, const std::string& html) {
  if (!navegador) return false;
  navegador->setOpenLinks(false);
  navegador->setOpenExternalLinks(false);
  navegador->setHtml(q(html));
  return true;
}

void VistaMurosEspeciales::ConfirmaMuroEspecial() {
  if (!pagina_.cbTipoElemento) return;
  const std::string n = nombreMuro();
  const std::string elegido = m(pagina_.cbTipoElemento->currentText());
  const int total = pagina_.cbTipoElemento->count();
  // 4 or 6 entries mean the list was filled with an existing special wall. With 2 or 5 entries and
  // a kind selected, neither branch runs and nothing changes.
  if ((total > 5 || total == 4) && elegido != "Ninguno") {
    // The names are collected first and removed afterwards, since removing a child during the loop
    // would shift the indices still to be visited.
    ListaCadenas fuera;
    for (int i = 0; i < especiales_->NumeroHijos(); ++i) {
      const std::string e = especiales_->DameHijo(i)->nombre;
      if (Pertenece(e, n) && e != elegido) fuera.push_back(e);
    }
    for (const std::string& e : fuera) especiales_->QuitaHijo(enCatalogo(especiales_, e));
    if (ObjetoBase* e = enCatalogo(especiales_, elegido)) {
      // Renaming comes after the wall's other special walls are gone, so the name is free. For
      // wall "P01" the one kept becomes "P01111", the name BorraMurosEspecialesPrograma spares.
      e->PonPropiedad("Nombre", n + "111");
      paredEspecial_->PonPropiedad("TipoElementoCA", texto(e, "TipoElementoCA"));
    } else {
      mensajes::muestra("Ningún muro fue creado", "Atención");
    }
  } else if (elegido == "Ninguno") {
    BorraMurosEspeciales(false);
    paredEspecial_->PonPropiedad("TipoElementoCA", std::string());
  }
}

void VistaMurosEspeciales::BorraMurosEspeciales(bool) {
  // Outside the additional-capacities edition the catalogue is left untouched.
  if (!edicionCapacidades()) return;
  const std::string n = nombreMuro();
  ListaCadenas fuera;
  for (int i = 0; i < especiales_->NumeroHijos(); ++i)
    if (Pertenece(especiales_->DameHijo(i)->nombre, n)) fuera.push_back(especiales_->DameHijo(i)->nombre);
  for (const std::string& e : fuera) especiales_->QuitaHijo(enCatalogo(especiales_, e));
}

void VistaMurosEspeciales::BorraMurosEspecialesPrograma() {
  if (!edicionCapacidades()) return;
  const std::string n = nombreMuro();
  ListaCadenas fuera;
  for (int i = 0; i < especiales_->NumeroHijos(); ++i) {
    const std::string e = especiales_->DameHijo(i)->nombre;
    // The wall's confirmed special wall, the one ending in "111", stays; only its others are
    // removed.
    if (Pertenece(e, n) && e != n + "111") fuera.push_back(e);
  }
  for (const std::string& e : fuera) especiales_->QuitaHijo(enCatalogo(especiales_, e));
}

// ---------------------------------------------------------------- leaves, colours, pictures

float VistaMurosEspeciales::UDeCerramiento(const std::string& nombre) const {
  // A result of 0 means the construction is missing or its value could not be read. CalculaCamara
  // relies on this to refuse the calculation.
  auto* c = dynamic_cast<Layers*>(enCatalogo(cerramientosEspecial_, nombre));
  if (!c) return 0;
  ListaCadenas fila, materiales, espesores;
  c->DameFilaInforme(fila, materiales, espesores);
  if (fila.size() < 2) return 0;
  // The transmittance is taken from the second field of the construction's report row. It is text,
  // so its decimal separator is adjusted before it is converted.
  std::string u = fila[1];
  ConfiguracionRegional::AjustaSeparadorDecimal(u);
  double v = 0;
  return ConfiguracionRegional::TextoAReal(u, v) ? static_cast<float>(v) : 0.0f;
}

void VistaMurosEspeciales::MuestraHojaExterior(const std::string& nombre) {
  TVentanaMurosEspecialesForm* f = formularioMurosEspeciales.get();
  if (f->rbTransparente->isChecked()) {
    // For a transparent leaf this field shows a calculated value and is locked; for an opaque one
    // it is unlocked and its text is left alone.
    f->edALPHAg->setEnabled(false);
    double u = 0, gPerp = 0;
    ObjetoBase* hueco = enCatalogo(bdHuecos::DameLista(3), nombre);
    if (hueco) {
      ObjetoBase* vidrio = enCatalogo(bdAcristalamientos::DameLista(3), texto(hueco, "Acristalamiento"));
      ObjetoBase* marco = enCatalogo(bdMarcos::DameLista(3), texto(hueco, "Marco"));
      // Without both glass and frame the two results stay at 0 and are shown as such.
      if (vidrio && marco) {
        const double g = real(vidrio, "Factor solar"), ug = real(vidrio, "Conductancia");
        const double uf = real(marco, "frameConduct"), fm = 0.01 * real(hueco, "Porcentaje");
        // Frame and glass are weighted by their share of the opening. With a frame of 20 percent,
        // frame value 5, glass value 3 and solar factor 0.7, U is 0.2 * 5 + 0.8 * 3 = 3.4 and the
        // solar factor is 0.8 * 0.7 = 0.56. The frame lets no sun through.
        u = fm * uf + (1 - fm) * ug;
        gPerp = (1 - fm) * g;
      }
    }
    f->edALPHAg->setText(q(fijo(gPerp)));
    f->edU->setText(q(fijo(u)));
  } else {
    f->edALPHAg->setEnabled(true);
    f->edU->setText(q(fijo(UDeCerramiento(nombre))));
  }
}

float VistaMurosEspeciales::MuestraHojaGaleria(const std::string& nombre, bool transparente) {
  // An opaque leaf only returns its transmittance and leaves the dialog's fields alone.
  if (!transparente) return UDeCerramiento(nombre);
  TVentanaMurosEspecialesForm* f = formularioMurosEspeciales.get();
  double u = 0, gPerp = 0;
  if (ObjetoBase* hueco = enCatalogo(bdHuecos::DameLista(3), nombre)) {
    const double fm = 0.01 * real(hueco, "Porcentaje");
    // The opening's own glass and frame, as the exterior leaf takes them: the values the
    // opening stored may be those of the glass and frame it had when it was made.
    ObjetoBase* vidrio = enCatalogo(bdAcristalamientos::DameLista(3), texto(hueco, "Acristalamiento"));
    ObjetoBase* marco = enCatalogo(bdMarcos::DameLista(3), texto(hueco, "Marco"));
    // All three values come from the opening's glass and frame, or all three from the opening
    // itself. If only one of the two is found it is not used, so the sources are not mixed.
    const bool propios = vidrio && marco;
    const double g = propios ? real(vidrio, "Factor solar") : real(hueco, "Factor solar");
    const double ug = propios ? real(vidrio, "Conductancia") : real(hueco, "ConductanciaA");
    const double uf = propios ? real(marco, "frameConduct") : real(hueco, "ConductanciaM");
    u = fm * uf + (1 - fm) * ug;
    gPerp = (1 - fm) * g;
  }
  // These fields are also a channel: CalculaCamara reads the solar factor back from the first, at
  // two decimals. The transmittance returned below is not rounded.
  f->edgTranspGal->setText(q(fijo(gPerp)));
  f->edUtranspGal->setText(q(fijo(u)));
  return static_cast<float>(u);
}

const ListaCadenas& VistaMurosEspeciales::Colores() {
  // Built once, on the first call. The order must match the table in DameAbsortividad, entry by
  // entry: index 11 is "Rojo Claro" there and gives 0.65. A colour added to one list needs its
  // value at the same place in the other.
  static const ListaCadenas colores = [] {
    ListaCadenas l;
    for (const char* c : {"Blanco Claro", "Blanco Medio", "Amarillo Claro", "Amarillo Medio", "Amarillo Oscuro",
                          "Beige Claro", "Beige Medio", "Beige Oscuro", "Marrón Claro", "Marrón Medio",
                          "Marrón Oscuro", "Rojo Claro", "Rojo Medio", "Rojo Oscuro", "Verde Claro", "Verde Medio",
                          "Verde Oscuro", "Azul Claro", "Azul Medio", "Azul Oscuro", "Gris Claro", "Gris Medio",
                          "Negro"})
      l.push_back(texto1252::desdeUtf8(c));
    return l;
  }();
  return colores;
}

std::string VistaMurosEspeciales::DameAbsortividad(int indice) {
  static const char* const kAbsortividades[] = {"0.20", "0.30", "0.30", "0.50", "0.70", "0.35", "0.55", "0.75",
                                                "0.50", "0.75", "0.92", "0.65", "0.80", "0.90", "0.40", "0.70",
                                                "0.88", "0.50", "0.80", "0.95", "0.40", "0.65", "0.95"};
  // An index of -1, which a combo gives when nothing is chosen, yields empty text.
  if (indice < 0 || indice >= static_cast<int>(std::size(kAbsortividades))) return "";
  return kAbsortividades[indice];
}

void VistaMurosEspeciales::CargaImagenTipo(const std::string& codigo) {
  TVentanaMurosEspecialesForm* f = formularioMurosEspeciales.get();
  // The kind only picks one of these prefixes: a caption never becomes a path.
  static const std::map<std::string, std::string> kPrefijos = {
      {tiposmuroespecial::MuroSolar(), "MuroSolar_"},     {tiposmuroespecial::FachadaVentilada(), "FV_"},
      {tiposmuroespecial::MuroTrombe(), "Trombe_"},      {tiposmuroespecial::Parietodinamico(), "Parieto_"},
      {tiposmuroespecial::GaleriaAcristalada(), "Invernadero_"}};
  // The kind is read from the dialog's title, so the title must be set before a picture is asked
  // for. An unknown title or a rejected code leaves the current picture in place.
  const auto p = kPrefijos.find(m(f->windowTitle()));
  if (p == kPrefijos.end() || !buscafichero::nombreSeguro(codigo)) return;
  QLabel* destino = p->first == tiposmuroespecial::GaleriaAcristalada() ? f->Image5 : f->imgMuros;
  const std::string fichero = p->second + codigo + ".bmp";
  const std::string ruta = buscafichero::busca(Directorios::DameInstancia()->DameRutaLibreria(fichero));
  QPixmap imagen;
  if (ruta.empty() || !imagen.load(QString::fromStdString(ruta))) {
    mensajes::muestra("No se puede cargar la imagen " + fichero + ".", "Error");
    return;
  }
  destino->setPixmap(imagen.scaled(destino->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void VistaMurosEspeciales::LlenaListaHoja(bool hojaTransparente, ListaCadenas& lista) {
  if (hojaTransparente)
    bdHuecos::DameLista(3)->LlenaListaHijos(lista);
  else
    cerramientosEspecial_->LlenaListaHijos(lista);
}

void VistaMurosEspeciales::RellenaComboHuecos() {
  TVentanaMurosEspecialesForm* f = formularioMurosEspeciales.get();
  ListaCadenas nombres;
  LlenaListaHoja(f->rbTransparente->isChecked(), nombres);
  // The choice is remembered before clearing and restored if the new list still has it. Otherwise
  // findText returns -1 and nothing is selected.
  const QString antes = f->cbTipoVidrio->currentText();
  f->cbTipoVidrio->clear();
  for (const std::string& n : nombres) f->cbTipoVidrio->addItem(q(n));
  f->cbTipoVidrio->setCurrentIndex(f->cbTipoVidrio->findText(antes));
}

// ---------------------------------------------------------------- cavity and gallery

bool VistaMurosEspeciales::CalculaCamara(MurosEspeciales* e) {
  if (!e) return false;
  const std::string tipo = texto(e, "TipoElementoCA");
  if (tipo != tiposmuroespecial::GaleriaAcristalada()) {
    const double H = real(e, "Altura"), esp = real(e, "Espesor"), uee = real(e, "Uee"), v = real(e, "Velocidad"),
                 u = real(e, "U");
    // A thickness of 0 or less gives a ratio of 0, which the next test refuses, so the later
    // divisions by the thickness are reached only with a positive one. A height of 2.7 with a
    // thickness of 0.1 gives 27 and passes; with 0.3 it gives 9 and is refused.
    const double r = esp > 0 ? H / esp : 0;
    if (r < 10) {
      mensajes::muestra("Relacion H/e (Altura y espesor) no válida.", "Cuidado");
      return false;
    }
    double nu;
    // The solar wall needs no air speed. The other kinds are refused until a positive one has been
    // entered.
    if (tipo == tiposmuroespecial::MuroSolar()) {
      nu = 0.288 * std::pow(51000.0 * esp * esp * esp, 0.252) * std::pow(r, -0.234);
    } else {
      if (v <= 0) {
        mensajes::muestra("Introduzca una velocidad de aire válida.", "Atención", mensajes::Icono::Ninguno,
                          mensajes::Botones::OkCancelar);
        return false;
      }
      nu = 0.937 * std::pow(1.6e9 * esp * esp * esp, 0.256) * std::pow(r, -0.292);
    }
    // Both leaves' transmittances divide; a special wall that never had them has 0.
    if (u <= 0 || uee <= 0) {
      mensajes::muestra(texto1252::aUtf8(e->nombre) +
                            ": falta la transmitancia de una de sus hojas; no se pueden calcular sus resistencias.",
                        "Atención");
      return false;
    }
    const double hc = 0.02 * nu / esp;
    // The factor approaches 1 as the cavity gets more slender: about 0.81 at a ratio of 10 and
    // 0.93 at 27. At a ratio of 1 it would be negative, which the minimum of 10 rules out.
    const double F = 1 - 1.8763 * std::pow(r, -0.9892);
    const double hr = 22.68e-8 * F * 1 / (1 / 0.9 + 1 / 0.9 - 1) * 288.0 * 288.0 * 288.0;
    // Nothing is stored until every check has passed, so a refused calculation leaves the
    // element's earlier values whole.
    e->PonPropiedad("Rc", static_cast<float>(1 / (0.5 * hc + hr)));
    e->PonPropiedad("h_c", static_cast<float>(hc));
    e->PonPropiedad("h_r", static_cast<float>(hr));
    // A transmittance of 2 gives 1 / 2 - 0.17 = 0.33, while 8 gives a negative value that is
    // raised to 0. Both inputs were checked to be above 0, so the division is defined.
    e->PonPropiedad("Rei", resistencia(u));
    e->PonPropiedad("Ree", resistencia(uee));
    return true;
  }

  // Gallery: every value is worked out before any is stored.
  auto falta = [&](const std::string& que, const std::string& nombre) {
    mensajes::muestra(texto1252::aUtf8(e->nombre + ": " + que + " \"" + nombre + "\"") +
                          " no está en la biblioteca del proyecto o no tiene transmitancia; no se calcula la galería.",
                      "Atención");
    // Always false, so a caller can show the message and abandon the calculation in one return
    // statement.
    return false;
  };
  const double hEsp = real(e, "AlturaEsp"), ancho = real(e, "Ancho");
  double aTot = 0, sumaAU = 0, sumaAg = 0;
  ListaCadenas ventanas;
  paredEspecial_->DameLista("Ventanas", ventanas);
  for (const std::string& nombre : ventanas) {
    ObjetoBase* v = paredEspecial_->BuscaPorNombre(nombre);
    // Names that lead to no window, or back to the wall itself, are passed over and add no area.
    if (!v || v == paredEspecial_) continue;
    const std::string hueco = texto(v, "Hueco");
    const double a = static_cast<double>(real(v, "Anchura")) * real(v, "Altura");
    aTot += a;
    const float u = MuestraHojaGaleria(hueco, true);
    if (u <= 0) return falta("el hueco", hueco);
    sumaAU += a * u;
    // MuestraHojaGaleria has just written this field for the same window, so the reading must
    // follow that call directly; the next window overwrites it.
    std::string g = m(formularioMurosEspeciales->edgTranspGal->text());
    ConfiguracionRegional::AjustaSeparadorDecimal(g);
    double gv = 0;
    ConfiguracionRegional::TextoAReal(g, gv);
    sumaAg += a * gv;
  }
  // One row per layer: the construction or opening to look up, how to look it up, the words for
  // the message and the member that receives its resistance.
  struct Capa {
    std::string nombre;
    bool transparente;
    const char* que;
    float* destino;
  };
  const Capa capas[] = {{texto(e, "Suelo"), false, "el suelo", &e->R_sueloGal},
                        {texto(e, "techo"), false, "el techo", &e->R_techoGal},
                        {texto(e, "ConstrucciónInt"), false, "el opaco exterior", &e->R_opacoGal},
                        {texto(e, "ConstrucciónExt"), true, "el acristalamiento", &e->R_semitranspGal},
                        {texto(paredEspecial_, "Construcción"), false, "el cerramiento del muro", &e->R_MURO_BASE}};
  float r[5];
  // The resistances are kept apart until all five are known, so a missing layer leaves the element
  // unchanged. The glazed layer also rewrites the dialog's transparent fields, which end up
  // showing the gallery's glazing, not the wall's windows.
  for (int i = 0; i < 5; ++i) {
    const float u = MuestraHojaGaleria(capas[i].nombre, capas[i].transparente);
    if (u <= 0) return falta(capas[i].que, capas[i].nombre);
    r[i] = resistencia(u);
  }
  // Windows that add up to no area would make the averages below divide by zero.
  if (!ventanas.empty() && aTot <= 0)
    return falta("la superficie de los huecos del muro", nombreMuro());
  for (int i = 0; i < 5; ++i) *capas[i].destino = r[i];
  // Without windows their values are reset to 0, so none remain from an earlier calculation, and
  // the whole width times height counts as opaque.
  if (ventanas.empty()) {
    e->R_VENTANA_BASE = 0, e->AreaVentanasBase = 0, e->G_ventanasBase = 0;
    e->AreaOpacaBase = static_cast<float>(ancho * hEsp);
  } else {
    // The windows act as one with an area-weighted transmittance. Areas 2 and 1 with values 3 and
    // 2.4 give 8.4 / 3 = 2.8, so the resistance is 1 / 2.8 - 0.17, about 0.19.
    e->R_VENTANA_BASE = resistencia(sumaAU / aTot);
    e->AreaVentanasBase = static_cast<float>(aTot);
    // The opaque part is what the windows leave: a wall 4 wide and 3 high with 3 of window area
    // keeps 9.
    e->AreaOpacaBase = static_cast<float>(ancho * hEsp - aTot);
    e->G_ventanasBase = static_cast<float>(sumaAg / aTot);
  }
  return true;
}
