/*
 * Builds a window's controls from one section of the panel description and keeps them live. Four
 * parallel lists hold the key, condition, control record and limits of each control; one index
 * means the same control in all of them, so they grow and shrink together. Creation follows the
 * file's order, because pages, tab sheets and groups decide where the next controls go. The
 * refresh then recalculates the computed fields, applies the conditions and runs the drop-down
 * rules. A panel has to be emptied before another section can be loaded.
 */
#include "systems/ui/PanelPropiedades.h"

#include "core/CamposSistemas.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QValidator>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "core/ConfiguracionRegional.h"
#include "core/Texto1252.h"
#include "model/Edificio.h"
#include "site/ContribucionSolar.h"
#include "systems/Catalogos.h"
#include "systems/UsoSistemas.h"
#include "systems/panel/DescripcionPanel.h"
#include "systems/panel/Polaco.h"
#include "systems/ui/TChequeo.h"
#include "systems/ui/TCombo.h"
#include "systems/ui/TRadio.h"
#include "systems/vistaGeneral.h"

namespace {

QString q(const std::string& t) { return QString::fromStdString(t); }

// The characters an edit field of the panel takes.
const char* const kCaracteresValidos = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890_- ,.";

// A strict decimal integer (blanks around allowed).
bool Entero(const std::string& texto, int& valor) {
  const size_t ini = texto.find_first_not_of(' ');
  const size_t fin = texto.find_last_not_of(' ');
  if (ini == std::string::npos) return false;
  const char* a = texto.data() + ini;
  const char* b = texto.data() + fin + 1;
  // from_chars takes a minus sign but no plus, so the plus is stepped over first. The reading must
  // also reach the end of the text: "12a" is refused although 12 can be read from it.
  if (*a == '+') ++a;
  auto [p, ec] = std::from_chars(a, b, valor);
  return ec == std::errc() && p == b;
}

// A real typed with either separator; false when the text is not one.
bool Real(std::string texto, double& valor) {
  // from_chars knows only the point as separator. "1,5" becomes 1.5, while "1.234,5" becomes
  // "1.234.5", stops at the second point and is refused.
  std::replace(texto.begin(), texto.end(), ',', '.');
  const size_t ini = texto.find_first_not_of(" \t");
  const size_t fin = texto.find_last_not_of(" \t");
  if (ini == std::string::npos) return false;
  const char* a = texto.data() + ini;
  const char* b = texto.data() + fin + 1;
  if (*a == '+') ++a;
  auto [p, ec] = std::from_chars(a, b, valor);
  return ec == std::errc() && p == b;
}

// The C library's reading of a number: its leading part, 0 when there is none.
double RealC(const std::string& t) {
  double v = 0;
  std::string s = t;
  const size_t ini = s.find_first_not_of(' ');
  if (ini == std::string::npos) return 0;
  const char* a = s.data() + ini;
  const char* b = s.data() + s.size();
  if (*a == '+') ++a;
  // Unlike Real above, this does not turn commas into points and does not ask for the whole text:
  // "2,5" reads 2 and "12.5x" reads 12.5.
  auto r = std::from_chars(a, b, v);
  return r.ec == std::errc() ? v : 0;
}

int EnteroC(const std::string& t) { return panel::EnteroInicial(t); }

// A text field takes only the characters a text may carry, up to its most characters
// (none when 0); a key refused leaves the text as it was. A longer text put in by the
// program (a name read from a file) is shown whole.
class ValidadorTexto : public QValidator {
 public:
  ValidadorTexto(int maximo, QObject* padre) : QValidator(padre), maximo_(maximo) {}
  State validate(QString& texto, int&) const override {
    if (maximo_ > 0 && texto.size() > maximo_) return Invalid;
    for (QChar c : texto)
      if (!PanelPropiedades::AdmiteEnTexto(c)) return Invalid;
    return Acceptable;
  }

 private:
  int maximo_;
};

std::string TextoDe(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
  return {};
}

}  // namespace

PanelPropiedades::PanelPropiedades(QWidget* ventana) : ventana_(ventana), padreActual_(ventana) {}

PanelPropiedades::~PanelPropiedades() = default;

bool PanelPropiedades::EsTerciario() {
  Edificio* e = Edificio::DameInstanciaExistente();
  // Without a building the answer is false, so the controls reserved for that type stay hidden.
  if (!e) return false;
  std::string tipo;
  e->DamePropiedad("Tipo edificio", tipo);
  return tipo == "Terciario";
}

bool PanelPropiedades::EsTexto(const std::string& formato) {
  const size_t p = formato.find('%');
  if (p == std::string::npos) return false;
  // Skips flags, width and precision to reach the conversion letter: "%-20s" stops at s and is a
  // text, "%5.2f" stops at f and is a number.
  const size_t c = formato.find_first_not_of("-+ 0#.123456789", p + 1);
  return c != std::string::npos && formato[c] == 's';
}

bool PanelPropiedades::AdmiteEnTexto(QChar c) {
  if (!c.isPrint() || c == QLatin1Char('"')) return false;
  // The question mark is let through before the conversion test, where its own correct result
  // would look like a character that could not be held.
  if (c == QLatin1Char('?')) return true;
  // The code page writes what it cannot hold as "?".
  return texto1252::desdeUtf8(QString(c).toStdString()) != "?";
}

std::string PanelPropiedades::Formatea(const std::string& formato, double valor) {
  // One conversion: text without "%", then %[flags][width][.precision]conversion, then
  // text without "%". The format comes from a file, so nothing else reaches printf.
  const size_t p = formato.find('%');
  if (p == std::string::npos) return formato;
  size_t i = p + 1;
  while (i < formato.size() && std::string_view("-+ 0#").find(formato[i]) != std::string_view::npos) ++i;
  // Digits of width and precision are counted together: "%8.2f" has two. More than four send the
  // value to plain "%g" further down.
  size_t digitos = 0;
  while (i < formato.size() && std::isdigit(static_cast<unsigned char>(formato[i]))) ++i, ++digitos;
  if (i < formato.size() && formato[i] == '.') {
    ++i;
    while (i < formato.size() && std::isdigit(static_cast<unsigned char>(formato[i]))) ++i, ++digitos;
  }
  const char conversion = i < formato.size() ? formato[i] : '\0';
  // True when a conversion letter exists and no second "%" follows it. A second conversion would
  // make snprintf read an argument that is not passed.
  const bool resto = i + 1 <= formato.size() && formato.find('%', i + 1) == std::string::npos;
  if (conversion == 's' && resto) return {};
  std::string f = std::string_view("fFeEgG").find(conversion) != std::string_view::npos && resto && digitos <= 4
                      ? formato
                      : std::string("%g");
  char buf[128];
  const int n = std::snprintf(buf, sizeof buf, f.c_str(), valor);
  // snprintf returns the length it wanted, not the length it wrote. "%200f" answers 200 for a
  // small value, but the buffer holds 127 characters and the closing null, so the length is cut to
  // that.
  std::string texto(buf, n < 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
  // Whatever the process locale, the regional separator.
  const char punto = *std::localeconv()->decimal_point;
  for (char& c : texto)
    if (c == punto) c = ConfiguracionRegional::DameSeparadorDecimal();
  return texto;
}

// ---------------------------------------------------------------- loading

bool PanelPropiedades::CargaSeccion(const std::string& seccion) {
  // The loader shows its own message when the file or the section is not there, so a false answer
  // needs no second one.
  std::optional<panel::Seccion> s = panel::CargaSeccionControl(seccion);
  if (!s) return false;
  for (const panel::LineaPanel& linea : s->lineas) CreaControl(linea);
  return true;
}

void PanelPropiedades::CreaControl(const panel::LineaPanel& linea) {
  switch (linea.tipo) {
    case panel::TipoLinea::Label: CreaEtiqueta(linea); break;
    case panel::TipoLinea::Edit: CreaEdicion(linea); break;
    case panel::TipoLinea::Line: CreaLinea(linea); break;
    case panel::TipoLinea::Imagen: CreaImagen(linea); break;
    case panel::TipoLinea::Chequeo: CreaChequeo(linea, false); break;
    case panel::TipoLinea::Radio: CreaChequeo(linea, true); break;
    case panel::TipoLinea::Pagina: CreaPagina(linea); break;
    case panel::TipoLinea::Pestana: CreaPestana(linea); break;
    case panel::TipoLinea::Combo: CreaCombo(linea); break;
    case panel::TipoLinea::Grupo: CreaGrupo(linea); break;
  }
}

// Single entry point for adding to the four lists. Call it once per control and after the
// control's container is already listed, because the clearing relies on containers coming before
// their contents. The limits are null for everything but edit fields, which is how the refresh
// passes over the rest.
void PanelPropiedades::Anota(const std::string& clase, QWidget* control, QWidget* padre, int numero,
                             const std::string& clave, const std::string& condicion,
                             std::unique_ptr<ValLimYDef> limites) {
  claves_.push_back(clave);
  condiciones_.push_back(condicion);
  controles_.push_back({clase, control, padre, numero});
  limites_.push_back(std::move(limites));
  control->setProperty("Tag", numero);
}

// Counts down the controls still due in the open group; each creator calls it last, so the group's
// final control is still placed inside. A group of 2 goes 2, 1, 0: at 0 the parent from before the
// group returns and the count rests at -1. Outside a group the count drops to -2 and is put back
// to -1.
void PanelPropiedades::CuentaGrupo() {
  --cuentaGrupo_;
  if (cuentaGrupo_ == 0) {
    cuentaGrupo_ = -1;
    padreActual_ = padreGuardado_;
  } else if (cuentaGrupo_ < -1) {
    cuentaGrupo_ = -1;
  }
}

void PanelPropiedades::ColocaControl(QWidget* control, const std::string& alineacion, int x, int y, int ancho) {
  int izquierda = control->x();
  // With "i" x is the left edge, with "d" the right one: x = 300 and a width of 80 start the
  // control at 220. Any other mark keeps the position the control already has.
  if (alineacion == "i") izquierda = x;
  else if (alineacion == "d") izquierda = x - ancho;
  control->setGeometry(izquierda, y, ancho, control->height());
}

void PanelPropiedades::PonAyuda(QWidget* control, const std::string& texto) {
  if (texto != "no") control->setToolTip(q(texto));
}

void PanelPropiedades::CreaEtiqueta(const panel::LineaPanel& l) {
  auto* e = new QLabel(q(l.Campo(6)), padreActual_);
  // The label must have its final width before it is placed, since right alignment subtracts it.
  e->adjustSize();
  e->move(0, 0);
  Anota("TLabel", e, padreActual_, l.Entero(1), l.Campo(2), l.Campo(7));
  ColocaControl(e, l.Campo(3), l.Entero(4), l.Entero(5), e->width());
  // A text in field 8 reserves the label for "Terciario" buildings; an empty one shows it in all.
  e->setVisible(l.Campo(8).empty() || EsTerciario());
  CuentaGrupo();
}

void PanelPropiedades::CreaEdicion(const panel::LineaPanel& l) {
  auto* e = new QLineEdit(padreActual_);
  // The description gives no height for an edit field, so the size hint sets it here and
  // ColocaControl keeps it.
  e->setGeometry(0, 0, e->sizeHint().width(), e->sizeHint().height());
  auto limites = std::make_unique<ValLimYDef>();
  limites->formato = l.limites.formato;
  limites->minimo = l.limites.minimo;
  limites->maximo = l.limites.maximo;
  limites->defecto = l.limites.defecto;
  // The expression is kept only for the computed mark. The comparison of floats is exact because
  // -999 has an exact float value.
  if (l.limites.defecto == panel::kDefectoCalculado) limites->expresion = l.expresion;
  // A system's number is bounded by the systems document's table, whatever the limits line says.
  if (const campossistemas::Rango* r = EsTexto(limites->formato) ? nullptr : campossistemas::RangoComun("Sistemas", l.Campo(2))) {
    limites->minimo = static_cast<float>(r->minimo);
    limites->maximo = static_cast<float>(r->maximo);
  }
  // The reference stays good after the move below: only the pointer changes hands, while the
  // limits themselves stay where they are, owned by the list.
  const ValLimYDef& lim = *limites;
  Anota("TEdit", e, padreActual_, l.Entero(1), l.Campo(2), l.Campo(8), std::move(limites));
  PonAyuda(e, l.Campo(3));
  ColocaControl(e, l.Campo(4), l.Entero(5), l.Entero(6), l.Entero(7));
  if (EsTexto(lim.formato)) {
    // A name: the letters of the language, blanks and signs, as the equipment's names; the
    // limits line's maximum is its most characters.
    e->setValidator(new ValidadorTexto(static_cast<int>(lim.maximo), e));
  } else {
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString("[%1]*").arg(QRegularExpression::escape(kCaracteresValidos))), e));
  }
  e->setText(q(Formatea(lim.formato, lim.defecto)));
  e->show();
  const std::string& modo = l.Campo(9);
  if (modo == "PyMT") e->setVisible(EsTerciario());
  if (modo == "MIN") {
    // A share the catalogue has no source for is said to be missing, never shown as 0.
    if (contribucionsolar::Minima()) {
      e->setText(q(Formatea(lim.formato, vistaGeneral::DameContribucionSolarMinima())));
    } else {
      e->setText(q(contribucionsolar::kNoDisponible));
      const QString ayuda = e->toolTip();
      e->setToolTip((ayuda.isEmpty() ? QString() : ayuda + "\n") + q(contribucionsolar::MotivoSinMinima()));
      // Wider than a figure needs: the words are shown whole, from their start.
      const int ancho = e->fontMetrics().horizontalAdvance(e->text()) + 2 * e->fontMetrics().averageCharWidth() + 8;
      if (e->width() < ancho) e->resize(ancho, e->height());
      e->setCursorPosition(0);
    }
    e->setEnabled(false);
    // The refresh may enable this field again when its condition holds; being read-only is what
    // still bars typing then.
    e->setReadOnly(true);
  }
  CuentaGrupo();
}

void PanelPropiedades::CreaLinea(const panel::LineaPanel& l) {
  auto* b = new QFrame(padreActual_);
  b->setFrameShape(QFrame::HLine);
  b->setFrameShadow(QFrame::Sunken);
  b->setGeometry(0, 0, 1, 2);
  Anota("TBevel", b, padreActual_, l.Entero(1), "no", l.Campo(6));
  ColocaControl(b, l.Campo(2), l.Entero(3), l.Entero(4), l.Entero(5));
  b->show();
  CuentaGrupo();
}

void PanelPropiedades::CreaImagen(const panel::LineaPanel& l) {
  auto* i = new QLabel(padreActual_);
  i->adjustSize();
  i->move(l.Entero(2), l.Entero(3));
  Anota("TImage", i, padreActual_, l.Entero(1), "no", l.Campo(5));
  i->show();
  CuentaGrupo();
}

void PanelPropiedades::CreaChequeo(const panel::LineaPanel& l, bool radio) {
  QAbstractButton* b = radio ? static_cast<QAbstractButton*>(new TRadio(padreActual_))
                             : static_cast<QAbstractButton*>(new TChequeo(padreActual_));
  b->setText(q(l.Campo(8)));
  b->setGeometry(0, 0, b->sizeHint().width(), b->sizeHint().height());
  // The class name is more than a label: EvaluaCondicion casts to a button on the strength of it,
  // and AplicaReglas chooses its casts in the same way.
  Anota(radio ? "TRadio" : "TChequeo", b, padreActual_, l.Entero(1), l.Campo(2), l.Campo(10));
  b->setChecked(l.Entero(9) != 0);
  PonAyuda(b, l.Campo(3));
  ColocaControl(b, l.Campo(4), l.Entero(5), l.Entero(6), l.Entero(7));
  b->show();
  CuentaGrupo();
}

void PanelPropiedades::CreaPagina(const panel::LineaPanel& l) {
  auto* p = new QTabWidget(padreActual_);
  // Left edge and width are fixed; the line gives only top and height. The current parent is not
  // changed, since controls go on the sheets and not on the page control itself.
  p->setGeometry(380, l.Entero(2), 550, l.Entero(3));
  Anota("TPageControl", p, padreActual_, l.Entero(1), "no", "no");
  p->show();
  ultimaPagina_ = p;
}

void PanelPropiedades::CreaPestana(const panel::LineaPanel& l) {
  if (!ultimaPagina_) {
    // No page control to take it: the line is left out.
    std::cerr << "control.txt: línea " << l.linea << ": \"Pestaña\" sin \"Pagina\"\n";
    // The current parent stays as it was, so the lines that follow are placed where the previous
    // ones went.
    return;
  }
  auto* t = new QWidget;
  ultimaPagina_->addTab(t, q(l.Campo(2)));
  // The page control is recorded as parent although Qt puts the sheet inside an inner widget of
  // its own. The refresh and the clearing compare recorded parents, not Qt's.
  Anota("TTabSheet", t, ultimaPagina_, l.Entero(1), "no", "no");
  ultimaPestana_ = t;
  // Later controls land on this sheet until another sheet or a group takes over; a group closes by
  // returning here.
  padreActual_ = t;
}

void PanelPropiedades::CreaCombo(const panel::LineaPanel& l) {
  auto* c = new TCombo(padreActual_);
  c->setEditable(false);
  c->setGeometry(0, 0, c->sizeHint().width(), c->sizeHint().height());
  Anota("TComboBox", c, padreActual_, l.Entero(1), l.Campo(2), l.Campo(8));
  PonAyuda(c, l.Campo(3));
  ColocaControl(c, l.Campo(4), l.Entero(5), l.Entero(6), l.Entero(7));
  c->clear();
  // The list is filled before its change signal is connected, which happens in ConectaReglas, so
  // adding items runs no rules.
  LlenaCombo(c, l);
  c->show();
  CuentaGrupo();
}

void PanelPropiedades::LlenaCombo(TCombo* combo, const panel::LineaPanel& l) {
  auto anade = [combo](const std::string& t) { combo->addItem(q(t)); };
  // The count selects the source: -999 takes names from the catalogue or the building, -1 leaves
  // the list empty, and any other value uses the items written in the file.
  if (l.cuenta == panel::kCuentaListaPrograma) {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> kEquipos = {
        {"ListaEquiposTipo1",
         {"Calefacción eléctrica unizona", "Rendimiento Constante", "Expansión directa aire-aire bomba de calor",
          "Expansión directa aire-aire sólo frío"}},
        {"ListaEquiposTipo2", {"Caldera eléctrica o de combustible", "Expansión directa bomba de calor aire-agua"}},
        {"ListaEquiposTipo3", {"Unidad exterior en expansión directa"}},
        {"ListaEquiposTipo4",
         {"Expansión directa aire-aire sólo frío", "Expansión directa aire-aire bomba de calor"}},
    };
    const std::string& clave = l.listaPrograma;
    for (const auto& [lista, etiquetas] : kEquipos) {
      if (clave != lista) continue;
      bdEquipos* equipos = bdEquipos::DameInstancia(catalogos::kPrograma);
      for (const std::string& etiqueta : etiquetas) {
        ListaCadenas nombres;
        equipos->LlenaListaSi(etiqueta, nombres);
        for (const std::string& n : nombres)
          if (!usos::EquipoUsadoPorSistema(n)) anade(n);
      }
      return;
    }
    if (clave == "ListaAcumuladores") {
      ListaCadenas nombres;
      bdEquipos::DameInstancia(catalogos::kPrograma)->LlenaListaSi("Acumulador Agua Caliente", nombres);
      // "ninguno" is held back from the catalogue names and added afterwards, so the loop adds no
      // second one and it ends the list.
      for (const std::string& n : nombres)
        if (!usos::AcumuladorUsadoPorSistema(n) && n != "ninguno") anade(n);
      anade("ninguno");
    } else if (clave == "LZonas") {
      Edificio* edificio = Edificio::DameInstanciaExistente();
      if (!edificio) return;
      // The building lists them floor by floor.
      ListaCadenas espacios;
      edificio->DameDatosFiltrados(espacios, "TipoEspacio", "Acondicionado");
      for (const std::string& e : espacios) anade(e);
    }
    return;
  }
  if (l.cuenta == -1) return;
  for (const std::string& e : l.elementos) anade(e);
  // The file counts the selection from 1 and Qt from 0: 2 chooses index 1. With 0, or a number
  // beyond the items, nothing is chosen.
  combo->setCurrentIndex(l.seleccion >= 1 && l.seleccion <= combo->count() ? l.seleccion - 1 : -1);
}

void PanelPropiedades::CreaGrupo(const panel::LineaPanel& l) {
  auto* g = new QGroupBox(q(l.Campo(8)), padreActual_);
  g->setGeometry(0, 0, 1, l.Entero(7));
  Anota("TGroupBox", g, padreActual_, l.Entero(1), "no", l.Campo(9));
  ColocaControl(g, l.Campo(3), l.Entero(4), l.Entero(5), l.Entero(6));
  g->show();
  ultimoGrupo_ = g;
  // The count and the old parent are stored after the group itself is recorded, so the group
  // belongs to the outer parent and is not counted among its own members.
  cuentaGrupo_ = l.Entero(2);
  padreGuardado_ = padreActual_;
  padreActual_ = g;
}

// ---------------------------------------------------------------- refresh

void PanelPropiedades::ActualizaPanel() {
  // Computed fields come first and in list order. An expression that refers to an earlier computed
  // field reads its new text; one that refers to a later field still reads the old text.
  for (size_t i = 0; i < controles_.size(); ++i) {
    const ValLimYDef* lim = limites_[i].get();
    if (!controles_[i].control || !lim || lim->expresion == "no") continue;
    bool valida = true;
    const float v = EvaluaExpresion(lim->expresion, &valida);
    // A failed calculation shows no number rather than a wrong one.
    if (auto* e = qobject_cast<QLineEdit*>(controles_[i].control))
      e->setText(valida && !lim->formato.empty() ? q(Formatea(lim->formato, v)) : QString());
  }
  // Each control takes its own line's condition: on the window and inside group boxes.
  // Controls placed straight on a tab sheet keep their state; the drop-down lists there
  // follow their dependency rules.
  for (size_t i = 0; i < controles_.size(); ++i) {
    const ListaDeControles& r = controles_[i];
    if (r.clase == "TTabSheet" || r.clase == "TPageControl") continue;
    // The window is not in the list, so a control placed straight on it finds no parent record and
    // gets an empty parent class, which leads to the last branch below.
    const auto padre = std::find_if(controles_.begin(), controles_.end(),
                                    [&](const ListaDeControles& c) { return c.control == r.padre; });
    const std::string clasePadre = padre == controles_.end() ? std::string() : padre->clase;
    if (clasePadre == "TGroupBox") {
      r.control->setEnabled(EvaluaCondicion(condiciones_[i]));
    } else if (clasePadre == "TTabSheet") {
      if (r.clase != "TComboBox") continue;
      auto* combo = static_cast<TCombo*>(r.control);
      // The connection is made even when the condition is "no"; AplicaReglas then returns without
      // doing anything.
      ConectaReglas(combo);
      if (condiciones_[i] != "no") AplicaReglasCombo(combo);
    } else if (r.clase != "TGroupBox") {
      r.control->setEnabled(EvaluaCondicion(condiciones_[i]));
    }
  }
}

QWidget* PanelPropiedades::BuscaControl(int numero) const {
  for (const ListaDeControles& r : controles_)
    if (r.numero == numero) return r.control;
  return nullptr;
}

float PanelPropiedades::EvaluaExpresion(const std::string& expresion, bool* valida) {
  int comas = 0;
  std::vector<std::string> tokens =
      panel::DivideCampos(expresion, panel::kMaxCampos, panel::kMaxCaracteresToken, nullptr, &comas);
  // Only tokens followed by a comma count. With "2,5" in control 3 and "4" in control 4,
  // "#3,#4,*," becomes 2.500000, 4.000000, * and gives 10; without the last comma the * would be
  // left out.
  const int cuenta = std::min<int>(comas, static_cast<int>(tokens.size()));
  for (int i = 0; i < cuenta; ++i) {
    std::string& t = tokens[static_cast<size_t>(i)];
    if (t.empty() || t[0] != '#') continue;
    QWidget* c = BuscaControl(panel::EnteroInicial(t.substr(1)));
    // A reference to a number no control has stays as "#n", which the calculator reads as 0.
    if (!c) continue;
    // A text that is no number reads 0, as a literal does.
    double v = 0;
    if (!Real(TextoDe(c), v)) v = 0;
    char buf[64];
    // Going through float bounds the length: at most 39 digits before the point, so the fixed text
    // with six decimals fits the buffer. A large double would not.
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(static_cast<float>(v)), std::chars_format::fixed, 6);
    t.assign(buf, r.ptr);
  }
  // A new calculator for each expression, because its error list is never emptied and one failed
  // field would otherwise invalidate the next.
  Polaco calculadora;
  const double resultado = calculadora.Evalua(cuenta, tokens);
  if (valida) *valida = calculadora.Valida();
  return static_cast<float>(resultado);
}

bool PanelPropiedades::EvaluaCondicion(const std::string& condicion) {
  // A condition with "no" anywhere in it holds without looking at any control.
  if (condicion.find("no") != std::string::npos) return true;
  // A word, the number, the operator and the value, at single blanks.
  const size_t a = condicion.find(' ');
  if (a == std::string::npos) return false;
  const size_t b = condicion.find(' ', a + 1);
  if (b == std::string::npos) return false;
  const size_t c = condicion.find(' ', b + 1);
  if (c == std::string::npos) return false;
  int numero = 0, valor = 0;
  const std::string op = condicion.substr(b + 1, c - b - 1);
  // A malformed condition is false rather than an error.
  if (!Entero(condicion.substr(a + 1, b - a - 1), numero) || !Entero(condicion.substr(c + 1), valor)) return false;
  int estado = 0;
  for (const ListaDeControles& r : controles_) {
    // Containers are passed over even if they carry the number. The first other control decides: a
    // check or radio button gives 0 or 1, anything else leaves 0, as does a number not found.
    if (r.numero != numero || r.clase == "TGroupBox" || r.clase == "TPageControl" || r.clase == "TTabSheet") continue;
    if (r.clase == "TChequeo" || r.clase == "TRadio") estado = static_cast<QAbstractButton*>(r.control)->isChecked();
    break;
  }
  actual_ = {numero, op, valor};
  if (op == "==") return estado == valor;
  if (op == "!=") return estado != valor;
  if (op == ">") return estado > valor;
  if (op == "<") return estado < valor;
  return false;
}

void PanelPropiedades::ConectaReglas(TCombo* combo) {
  // The refresh comes here each time it runs. Without this mark every refresh would add one more
  // connection, and a single change would run the rules several times.
  if (combo->property("reglasConectadas").toBool()) return;
  combo->setProperty("reglasConectadas", true);
  QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), combo,
                   [this, combo](int) { AplicaReglasCombo(combo); });
}

void PanelPropiedades::AplicaReglasCombo(TCombo* combo) {
  std::vector<TCombo*> enCurso;
  AplicaReglas(combo, enCurso);
}

void PanelPropiedades::ConectaListas() {
  for (size_t i = 0; i < controles_.size(); ++i) {
    if (controles_[i].clase != "TComboBox") continue;
    auto* combo = static_cast<TCombo*>(controles_[i].control);
    ConectaReglas(combo);
    // Unlike the refresh, this covers every drop-down list, whatever container it is in.
    if (condiciones_[i] != "no") AplicaReglasCombo(combo);
  }
}

void PanelPropiedades::AplicaReglas(TCombo* combo, std::vector<TCombo*>& enCurso) {
  // Rules that lead back to a list already being applied stop there.
  if (std::find(enCurso.begin(), enCurso.end(), combo) != enCurso.end()) return;
  size_t pos = controles_.size();
  for (size_t i = 0; i < controles_.size(); ++i)
    if (controles_[i].control == combo) pos = i;
  if (pos == controles_.size() || condiciones_[pos] == "no") return;
  enCurso.push_back(combo);
  std::string texto = condiciones_[pos];
  const int elegido = combo->currentIndex();
  int numero = 0, sentido = 0, elemento = 0;
  float deshabilitado = 0, habilitado = 0;
  // The next word, taken off the text with its blank.
  auto palabra = [&texto] {
    // At the last word the text is left empty; further calls give empty words, which read as 0.
    const size_t b = texto.find(' ');
    std::string w = texto.substr(0, b);
    texto = b == std::string::npos ? std::string() : texto.substr(b + 1);
    return w;
  };
  do {
    // Each clause starts with a head word. In "& 5 0 2 % 0 1.5" the first clause targets control
    // 5, sense 0, item 2; the "% " clause then sets the disabled value to 0 and the enabled one to
    // 1.5, and control 5 is applied again with them. A value pair stays in force for later targets
    // until another replaces it.
    const size_t b = texto.find(' ');
    const std::string cabeza = b == std::string::npos ? std::string() : texto.substr(0, b + 1);
    texto.erase(0, cabeza.size());
    if (cabeza == "% ") {
      deshabilitado = static_cast<float>(RealC(palabra()));
      habilitado = static_cast<float>(RealC(palabra()));
    } else {
      numero = EnteroC(palabra());
      sentido = EnteroC(palabra());
      elemento = EnteroC(palabra());
    }
    // Every clause applies the last target read with the values read so far.
    const bool apagado = sentido == 0 ? elegido == elemento : elegido != elemento;
    for (const ListaDeControles& r : controles_) {
      if (r.numero != numero || !r.control) continue;
      r.control->setEnabled(!apagado);
      if (r.clase == "TEdit") {
        static_cast<QLineEdit*>(r.control)->setText(
            q(ConfiguracionRegional::RealATextoFijo(apagado ? deshabilitado : habilitado, 2)));
      } else if (r.clase == "TComboBox") {
        auto* dependiente = static_cast<TCombo*>(r.control);
        ConectaReglas(dependiente);
        {
          // The index change would otherwise fire the connected handler, which starts a new chain
          // with an empty list of lists in progress and so loses the stop on circular rules. The
          // call below carries the chain on instead.
          const QSignalBlocker quieto(dependiente);
          dependiente->setCurrentIndex(apagado ? 0 : 1);
        }
        AplicaReglas(dependiente, enCurso);
      }
    }
  } while (texto.find_first_of("&%") != std::string::npos);
  // Only the lists on the current path are barred; once finished, this one may be reached again by
  // another clause.
  enCurso.pop_back();
}

// ---------------------------------------------------------------- clearing

bool PanelPropiedades::TieneHijos(size_t posicion) const {
  const QWidget* c = controles_[posicion].control;
  return std::any_of(controles_.begin(), controles_.end(), [c](const ListaDeControles& r) { return r.padre == c; });
}

void PanelPropiedades::BorraControl(size_t posicion) {
  // The first control from there on that holds no other panel control goes first.
  size_t i = posicion;
  while (i + 1 < controles_.size() && TieneHijos(i)) ++i;
  // Deleting a Qt widget deletes its children too, which would leave dead pointers in the lists.
  // With a page, a sheet and a field at 0, 1 and 2, three calls from position 0 delete the field,
  // then the sheet, then the page.
  delete controles_[i].control;
  claves_.erase(claves_.begin() + static_cast<long>(i));
  condiciones_.erase(condiciones_.begin() + static_cast<long>(i));
  controles_.erase(controles_.begin() + static_cast<long>(i));
  limites_.erase(limites_.begin() + static_cast<long>(i));
}

void PanelPropiedades::VaciaPanel() {
  if (limpio_) return;
  while (!claves_.empty()) BorraControl(0);
  // These pointed at widgets just deleted. Left as they were, a tab sheet line in the next section
  // with no page before it would be added to a page that is gone.
  ultimaPagina_ = nullptr;
  ultimaPestana_ = nullptr;
  ultimoGrupo_ = nullptr;
  limpio_ = true;
}

bool PanelPropiedades::CambiaSeccion(const std::string& seccion) {
  // Refused until VaciaPanel has run, since emptying the lists below does not delete the controls
  // themselves.
  if (!limpio_) return false;
  claves_.clear();
  condiciones_.clear();
  controles_.clear();
  limites_.clear();
  cuentaGrupo_ = -1;
  // The last parent may have been a sheet or group deleted with the old panel, so building starts
  // again from the window.
  padreActual_ = ventana_;
  const bool cargada = CargaSeccion(seccion);
  if (cargada) {
    ActualizaPanel();
    seccion_ = seccion;
  }
  // Set even when loading failed, so VaciaPanel is needed before another try; seccion_ then still
  // names the last section that did load.
  limpio_ = false;
  return cargada;
}
