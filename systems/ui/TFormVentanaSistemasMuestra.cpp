// The systems window's displays of a library or a project element: the element clicked in
// a tree laid into the designed panel of its type. A library element's panel imports it;
// a project element's panel accepts the edits back into it.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "model/Edificio.h"
#include "systems/Catalogos.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bdTipoEnergia.h"
#include "systems/bddemandaACS.h"
#include "systems/UnidadesTerminales.h"
#include "systems/equipment/Equipos.h"
#include "systems/factors/Curvas.h"
#include "systems/factors/TablasTip1.h"
#include "systems/factors/TablasTip2.h"
#include "systems/factors/TablasTip3.h"
#include "systems/ui/ControlesElementos.h"
#include "systems/ui/RotulosFactores.h"
#include "systems/ui/TFormVentanaSistemas.h"

using namespace controles;

namespace {

// Fills and shows the designed panel for the node selected in the library or project tree. An
// entry method stores the node's text in nombreActual, uses the text of its top-level node to
// choose a catalogue, and passes on whether the node is an element and whether it belongs to the
// project. The display methods look that name up, copy the element's properties into controls
// found by object name and, except for demands and systems, give the panel's button its accepting
// or importing role. Static tables describe the equipment and unit panels, while correction
// factors have one method per table shape that lays out its grids.
std::string Propiedad(ObjetoBase* o, const std::string& clave) {
  std::string v;
  o->DamePropiedad(clave, v);
  return v;
}

// The search goes through nested pages and frames as well, and gives null when the panel has no
// control of that name. Names are case-sensitive.
QWidget* Campo(QWidget* panel, const std::string& nombre) { return panel->findChild<QWidget*>(q(nombre)); }
// Null also when the control exists but is not a combo box. MuestraEquipo relies on this to tell a
// list from a plain text field.
QComboBox* Lista(QWidget* panel, const std::string& nombre) { return panel->findChild<QComboBox*>(q(nombre)); }
QTableWidget* Rejilla(QWidget* panel, const std::string& nombre) {
  return panel->findChild<QTableWidget*>(q(nombre));
}

// A property's key shown as its caption.
void PonRol(QWidget* w, const std::string& rol) { PonClave(w, rol, rotulosfactores::RotuloOClave(rol)); }

// A list chooses the item of that text, compared without regard to case; none without one.
void Elige(QComboBox* c, const std::string& texto) {
  // findText gives -1 when nothing matches, and setting that index leaves the list without a
  // selection instead of keeping the previous element's choice.
  if (c) c->setCurrentIndex(c->findText(q(texto), Qt::MatchFixedString));
}

}  // namespace

// ---------------------------------------------------------------- the element tables

const std::vector<TFormVentanaSistemas::PanelEquipo>& TFormVentanaSistemas::PanelesEquipo() {
  // Built once and kept for the whole run, so references and iterators into it stay valid. A row
  // holds, in order, the type number, class, panel, control prefix, text properties, factor
  // properties, name control and button. Type 74 has an empty prefix because its controls bear the
  // bare property key, such as capTotRefNom. A new equipment type needs a row here, plus a case in
  // ControlDeClave for any control whose name is not prefix plus key.
  static const std::vector<PanelEquipo> kPaneles = {
      {74, "EQ_ED_AireAire_SF", "PanelEQ_ED_AireAire_SF", "",
       {"capTotRefNom", "capSenRefNom", "conRefNom", "vImpulsionNom", "dtTermostato"},
       {"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "conRef_T", "conRef_FCP"}, "NomAA", "AceptarAireAire"},
      {72, "EQ_ED_AireAire_BDC", "PanelEQ_ED_AireAire_BDC", "AA_BDC_",
       {"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom", "vImpulsionNom", "vVentilacion",
        "dtTermostato"},
       {"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T", "conRef_T", "conRef_FCP", "conCal_T", "conCal_FCP"},
       "AA_BDC_Nombre", "AA_BDC_Aceptar"},
      {73, "EQ_ED_AireAgua_BDC", "PanelEQ_ED_AireAgua_BDC", "BDC_", {"capNom", "conNom", "tImpulsionNom"},
       {"cap_T", "con_T", "con_FCP"}, "BDC_Nombre", "BDC_Aceptar"},
      {71, "EQ_Caldera", "PanelEQ_Caldera", "Cal_", {"tipoEnergia", "capNom", "renNom", "multiplicador"},
       {"cap_T", "ren_T", "ren_FCP_Potencia", "ren_FCP_Tiempo"}, "Cal_Nombre", "Cal_Aceptar"},
      {76, "EQ_CalefaccionElectrica", "PanelEQ_CalefaccionElectrica", "Calf_", {"capNom", "conNom", "dtTermostato"},
       {"con_FCP"}, "Calf_Nombre", "Calf_Aceptar"},
      {77, "EQ_Acumulador_AC", "PanelEQ_Acu_AC", "Acu_", {"volumen", "UA", "tConsignaBaja", "tConsignaAlta"}, {},
       "Acu_Nombre", "Acu_Aceptar"},
      {75, "EQ_RendimientoCte", "PanelEQ_RendimientoCte", "Ren_",
       {"renCal", "renRef", "vVentilacion", "tipoEnergiaCal", "tipoEnergiaRef"}, {}, "Ren_Nombre", "Ren_Aceptar"},
      {78, "EQ_ED_UnidadExterior", "PanelEQ_ED_UnidadExterior", "UniE_",
       {"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom"},
       {"conRef_T", "conRef_FCP", "conCal_T", "conCal_FCP", "capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T"},
       "UniE_Nombre", "UniE_Aceptar"},
  };
  return kPaneles;
}

const std::vector<TFormVentanaSistemas::PanelUnidad>& TFormVentanaSistemas::PanelesUnidad() {
  // Here each property is paired with its control by hand, since the names follow no single
  // pattern: dtTermostato goes to DtNom in the hot-water panel but to UT_UI_dtTermostato in the
  // indoor unit's. The first text of a row is compared with the unit's grupo, so it must equal it
  // exactly, accents and capitals included.
  static const std::vector<PanelUnidad> kPaneles = {
      {"U.T. De Agua Caliente", "PanelUT_AguaCaliente",
       {{"capNom", "capNom"}, {"dtTermostato", "DtNom"}, {"multiplicador", "UT_Ag_mult"}}, "NombreAguaCaliente",
       "AceptarUT_AguaCaliente"},
      {"U.T. De impulsión de aire", "PanelUT_ImpulsionAire",
       {{"vImpulsionNom", "UTimp_vImpulsionNom"}, {"multiplicador", "UTimp_mult"}}, "UTimp_Nombre", "UT_imp_Aceptar"},
      {"U.T. Unidad Interior", "PanelUT_ED_UnidadInterior",
       {{"capTotRefNom", "UT_UI_capTotRefNom"},
        {"multiplicador", "UT_UI_mult"},
        {"capSenRefNom", "UT_UI_capSenRefNom"},
        {"capCalNom", "UT_UI_capCalNom"},
        {"vImpulsionNom", "UT_UI_vImpulsionNom"},
        {"vVentilacion", "UT_UI_vVentilacion"},
        {"dtTermostato", "UT_UI_dtTermostato"}},
       "UT_UI_Nombre", "UTED_Aceptar"},
  };
  return kPaneles;
}

// Joins the row's prefix to the property key, so capNom of type 73 gives BDC_capNom. The
// exceptions are controls named otherwise in their panels: multiplicador of type 71 would give
// Cal_multiplicador, which the case-sensitive search would not match to Cal_Multiplicador.
// MuestraEquipo compares the three energy names returned here literally, so both places must
// change together.
std::string TFormVentanaSistemas::ControlDeClave(const PanelEquipo& p, const std::string& clave) {
  if (p.tipo == 71 && clave == "tipoEnergia") return "TipoEnergia_Cal";
  if (p.tipo == 71 && clave == "multiplicador") return "Cal_Multiplicador";
  if (p.tipo == 75 && clave == "tipoEnergiaCal") return "Ren_tipoEnergiaCalef";
  if (p.tipo == 75 && clave == "tipoEnergiaRef") return "Ren_tipoEnergiaRefr";
  return p.prefijo + clave;
}

// ---------------------------------------------------------------- common steps

namespace {

// The top-level node of a node and the node's level under it.
QTreeWidgetItem* Raiz(QTreeWidgetItem* n, int& nivel) {
  // Counts the steps up to the root: the root itself gives 0, a group under it 1 and an element
  // inside that group 2. The node must not be null.
  nivel = 0;
  while (n->parent()) n = n->parent(), ++nivel;
  return n;
}

}  // namespace

void TFormVentanaSistemas::MuestraElementoLibreria() {
  QTreeWidgetItem* n = tvBaseDatos->currentItem();
  if (!n) return;
  // Stored before any display runs, because the display methods receive only the catalogue and
  // look the element up by this name.
  nombreActual = s(n->text(0));
  nuevoElemento = false;
  int nivel = 0;
  const QString raiz = Raiz(n, nivel)->text(0);
  // Library elements hang from a group, which hangs from the root, so level 2 is an element; the
  // root and the groups merely hide the panels.
  const bool elemento = nivel == 2;
  if (raiz == "Equipos")
    MuestraEquipo(bdEquipos::DameInstancia(catalogos::kEstandar), elemento, false);
  else if (raiz == "Factores de Corrección")
    MuestraFactor(bdTablas::DameInstancia(catalogos::kEstandar), elemento, false);
  else if (raiz == "Unidades Terminales")
    MuestraUnidad(bdUnidadesTerminales::DameInstancia(catalogos::kEstandar), elemento, false);
  // What "Importar" brings in is the element as the library holds it, so nothing is typed.
  PonPanelesSoloLectura(true);
}

void TFormVentanaSistemas::MuestraElementoProyecto() {
  QTreeWidgetItem* n = tvProyecto->currentItem();
  if (!n) return;
  nombreActual = s(n->text(0));
  nuevoElemento = false;
  // The factor about to be shown has no edits yet. MuestraCurva saves and restores this flag
  // around its own list changes, so it must be reset before the display starts.
  factorCambiado = false;
  int nivel = 0;
  const QString raiz = Raiz(n, nivel)->text(0);
  if (raiz == "Sistemas") {
    // Systems hang directly from their root, so level 1 is a system. The root itself, or a node
    // deeper inside a system, shows no panel.
    if (nivel != 1) {
      OcultaPaneles();
      return;
    }
    MuestraSistemaProyecto(nombreActual);
  } else if (raiz == "Equipos") {
    // The same display methods serve both trees. The kPrograma catalogue and the final true are
    // what make this the project's version, with its own lists and an accepting button.
    MuestraEquipo(bdEquipos::DameInstancia(catalogos::kPrograma), nivel == 2, true);
  } else if (raiz == "Factores de Corrección") {
    MuestraFactor(bdTablas::DameInstancia(catalogos::kPrograma), nivel == 2, true);
  } else if (raiz == "Unidades Terminales") {
    MuestraUnidad(bdUnidadesTerminales::DameInstancia(catalogos::kPrograma), nivel == 2, true);
  } else if (raiz == "Demandas ACS") {
    // Demands have no groups between them and the root, hence level 1 where the other catalogues
    // use 2.
    MuestraDemanda(nivel == 1);
  }
}

// ---------------------------------------------------------------- equipment

void TFormVentanaSistemas::MuestraEquipo(Contenedor* catalogo, bool elemento, bool proyecto) {
  // Works from the row of PanelesEquipo whose type equals the element's: text properties first,
  // then factor lists, the name and the button. The lookups of name and type come before
  // OcultaPaneles, so a node without a match leaves the current display as it is.
  if (!elemento) {
    OcultaPaneles();
    return;
  }
  ObjetoBase* e = catalogo->BuscaPorNombre(nombreActual);
  if (!e) return;
  const auto& tabla = PanelesEquipo();
  const auto p = std::find_if(tabla.begin(), tabla.end(), [e](const PanelEquipo& x) { return x.tipo == e->DameTipo(); });
  if (p == tabla.end()) return;
  OcultaPaneles();
  QFrame* panel = DamePanel(p->panel);
  if (!panel) return;
  // Types 77 and 75 have no factor lists. For the others the lists must be refilled before the
  // loop over factores, since a list can choose only an item it already holds.
  if (p->tipo != 77 && p->tipo != 75) LlenaListasFactores(p->clase);
  for (const std::string& clave : p->textos) {
    const std::string control = ControlDeClave(*p, clave);
    const std::string valor = Propiedad(e, clave);
    QComboBox* c = Lista(panel, control);
    // The boiler's energy is written as edit text, so a value outside the list's items can still
    // be shown. It is set last because clearing or filling the list can change that text.
    if (c && control == "TipoEnergia_Cal") {
      if (proyecto)
        LlenaTiposEnergia(c);
      else
        c->clear();
      c->setEditText(q(valor));
    } else if (c && (control == "Ren_tipoEnergiaCalef" || control == "Ren_tipoEnergiaRefr")) {
      // For a project element the energy types are loaded first and the stored one is then chosen
      // among them; a value not found there leaves no selection.
      if (proyecto) {
        LlenaTiposEnergia(c);
        Elige(c, valor);
      } else {
        // Given as the list's text; its items stay as they were.
        if (c->findText(q(valor), Qt::MatchFixedString) >= 0)
          Elige(c, valor);
        else if (c->isEditable())
          c->setEditText(q(valor));
        else
          c->setCurrentIndex(-1);
      }
    } else {
      PonTexto(Campo(panel, control), valor);
    }
  }
  // In both groups button 0 is the Si and button 1 the other answer. An empty property or a
  // lower-case "true" therefore checks button 1.
  if (p->tipo == 75) {
    // "Si" only for exactly "True".
    Ren_sumCal->button(Propiedad(e, "daCal") == "True" ? 0 : 1)->setChecked(true);
    Ren_sumRef->button(Propiedad(e, "daRef") == "True" ? 0 : 1)->setChecked(true);
  }
  for (const std::string& clave : p->factores) {
    QComboBox* c = Lista(panel, ControlDeClave(*p, clave));
    if (!c) continue;
    const std::string factor = Propiedad(e, clave);
    // The library's own factor is offered after the project's, and chosen.
    if (!proyecto) c->addItem(q(factor));
    // For a project element, a factor name the refilled list does not hold leaves the list without
    // a selection.
    Elige(c, factor);
  }
  // An element that is an Equipos gives its name through DameNombreEquipo; for any other class the
  // cast is null and the catalogue name is shown.
  auto* eq = dynamic_cast<Equipos*>(e);
  PonTexto(Campo(panel, p->nombre), eq ? eq->DameNombreEquipo() : e->nombre);
  panel->show();
  // One button per panel serves both trees, so its role is set again at each display: the previous
  // one may have left it in the other role.
  if (proyecto)
    PonBotonAceptar(p->boton);
  else
    PonBotonImportar(p->boton);
}

void TFormVentanaSistemas::LlenaListasFactores(const std::string& clase) {
  // Without a controller the lists keep their present items.
  if (controlador_) controlador_->LlenaTablasEquipo(clase);
}

void TFormVentanaSistemas::LlenaTiposEnergia(QComboBox* lista) {
  // The controller is told which list to fill by its object name, not by pointer, so renaming the
  // control in the designed panel affects this call too.
  if (controlador_ && lista) controlador_->LlenaTiposEnergia(s(lista->objectName()));
}

// ---------------------------------------------------------------- terminal units

void TFormVentanaSistemas::MuestraUnidad(Contenedor* catalogo, bool elemento, bool proyecto) {
  // The panels are hidden before the lookups, so a group node, an unknown name or a unit of an
  // unlisted group ends with no panel on show.
  OcultaPaneles();
  if (!elemento) return;
  ObjetoBase* u = catalogo->BuscaPorNombre(nombreActual);
  if (!u) return;
  const auto& tabla = PanelesUnidad();
  // Units are matched by the text of their grupo, where equipment is matched by type number.
  const auto p = std::find_if(tabla.begin(), tabla.end(), [u](const PanelUnidad& x) { return x.etiqueta == u->grupo; });
  if (p == tabla.end()) return;
  QFrame* panel = DamePanel(p->panel);
  if (!panel) return;
  panel->show();
  for (const auto& [clave, control] : p->campos) PonTexto(Campo(panel, control), Propiedad(u, clave));
  auto* unidad = dynamic_cast<UnidadesTerminales*>(u);
  PonTexto(Campo(panel, p->nombre), unidad ? unidad->DameNombreUnidad() : u->nombre);
  if (proyecto) {
    PonBotonAceptar(p->boton);
    // The page is switched only for project units, according to the project's building type. A
    // library unit leaves the page as it was last set.
    if (p->panel == std::string("PanelUT_ED_UnidadInterior")) MuestraPaginaAvanzada(!EsResidencialVentana());
  } else {
    PonBotonImportar(p->boton);
  }
}

void TFormVentanaSistemas::MuestraPaginaAvanzada(bool visible) {
  QFrame* panel = DamePanel("PanelUT_ED_UnidadInterior");
  if (!panel) return;
  // The page that holds the ventilation flow.
  QWidget* campo = panel->findChild<QWidget*>("UT_UI_vVentilacion");
  // Looks through all the tab widgets of the panel, nested ones included, and switches the pages
  // that contain the ventilation field at any depth. The page is found by its content, so
  // reordering or retitling the tabs does not matter. Without the field the inner loop does not
  // run and no tab changes.
  for (QTabWidget* t : panel->findChildren<QTabWidget*>())
    for (int i = 0; campo && i < t->count(); ++i)
      if (t->widget(i)->isAncestorOf(campo)) t->setTabVisible(i, visible);
}

bool TFormVentanaSistemas::EsResidencialVentana() {
  // Anything but the exact text "Terciario" counts as residential, including an empty building
  // type, so a building whose type is not set gets the restricted panels.
  std::string tipo;
  Edificio::DameInstancia("Edificio")->DamePropiedad("Tipo edificio", tipo);
  return tipo != "Terciario";
}

// ---------------------------------------------------------------- hot-water demands

void TFormVentanaSistemas::MuestraDemanda(bool elemento) {
  OcultaPaneles();
  if (!elemento) return;
  ObjetoBase* d = bddemandaACS::DameInstancia(catalogos::kPrograma)->BuscaPorNombre(nombreActual);
  if (!d) return;
  QFrame* panel = DamePanel("PaneldemandaACS");
  if (!panel) return;
  panel->show();
  // Pairs of property key and control name. The demand's name is read here as the property Nombre,
  // not through a member as for units and factors.
  static const std::pair<const char*, const char*> kCampos[] = {{"conACSDiario", "demACS_conACSDiario"},
                                                                {"TUso", "demACS_TUso"},
                                                                {"Tred", "demACS_Tred"},
                                                                {"multiplicador", "demACS_multiplicador"},
                                                                {"Nombre", "demACS_Nombre"}};
  for (const auto& [clave, control] : kCampos) PonTexto(Campo(panel, control), Propiedad(d, clave));
  const bool terciario = !EsResidencialVentana();
  // The daily demand can be edited only in a tertiary building; otherwise the field is both
  // disabled and read-only.
  if (auto* diario = qobject_cast<QLineEdit*>(Campo(panel, "demACS_conACSDiario"))) {
    diario->setEnabled(terciario);
    diario->setReadOnly(!terciario);
  }
  for (const char* c : {"demACS_Tred", "demACS_TUso"})
    if (QWidget* w = Campo(panel, c)) w->setEnabled(terciario);
  if (QWidget* w = Campo(panel, "demACS_multiplicador")) w->setEnabled(true);
  // Must follow the enabling above: in a tertiary building the field is enabled, so its text can
  // be selected, yet this call keeps it read-only.
  MuestraTemperaturaRed(qobject_cast<QLineEdit*>(Campo(panel, "demACS_Tred")));
}

void TFormVentanaSistemas::MuestraTemperaturaRed(QLineEdit* campo) {
  // A null field is accepted, because callers pass the result of a cast or search that may find
  // nothing. AnadirDemandaACSClick uses it too, so new and existing demands treat the field alike.
  if (!campo) return;
  // The simulation heats the water from the climate year's mains water, whatever is typed.
  campo->setReadOnly(true);
  campo->setToolTip(QString::fromUtf8("La media del año del agua de red del clima del proyecto, con la que se "
                                      "calcula el agua caliente."));
}

// ---------------------------------------------------------------- correction factors

void TFormVentanaSistemas::MuestraFactor(Contenedor* catalogo, bool elemento, bool proyecto) {
  if (!elemento) {
    OcultaPaneles();
    return;
  }
  ObjetoBase* f = catalogo->BuscaPorNombre(nombreActual);
  if (!f) return;
  // The type number decides the static_cast, so a class must report the kTipo of its own; nothing
  // else checks the conversion. An element of another type leaves the display unchanged.
  switch (f->DameTipo()) {
    case TablasTip1::kTipo: MuestraTabla1(static_cast<TablasTip1*>(f), proyecto); break;
    case TablasTip2::kTipo: MuestraTabla2(static_cast<TablasTip2*>(f), proyecto); break;
    case TablasTip3::kTipo: MuestraTabla3(static_cast<TablasTip3*>(f), proyecto); break;
    case Curvas::kTipo: MuestraCurva(static_cast<Curvas*>(f), proyecto); break;
    default: break;
  }
}

std::string TFormVentanaSistemas::DescripcionClaseTabla(const std::string& clase) {
  // Covers the six classes that have factor lists in PanelesEquipo. Any other class gives an empty
  // string, which MuestraTabla1 tests before falling back to the key.
  static const char* const kPares[][2] = {
      {"EQ_CalefaccionElectrica", "Equipo de calefacción eléctrica unizona"},
      {"EQ_ED_AireAire_SF", "Equipo de expansión directa aire-aire sólo frío"},
      {"EQ_ED_AireAire_BDC", "Equipo de expansión directa aire-aire bomba de calor"},
      {"EQ_Caldera", "Equipo caldera eléctrica o combustible"},
      {"EQ_ED_AireAgua_BDC", "Equipo de expansión directa bomba de calor aire-agua"},
      {"EQ_ED_UnidadExterior", "Equipo unidad exterior en expansión directa"},
  };
  for (const auto& par : kPares)
    if (clase == par[0]) return par[1];
  return {};
}

namespace {

// Column comes before row here, the reverse of Qt's own order, so calls must not be copied across
// unchanged. The cell must lie inside the size set by Dimensiona.
void Celda(QTableWidget* t, int columna, int fila, const std::string& texto) {
  auto* item = t->item(fila, columna);
  // A cell has no item until one is set, and Dimensiona removes the old ones. The table takes
  // ownership of the new item.
  if (!item) {
    item = new QTableWidgetItem;
    t->setItem(fila, columna, item);
  }
  item->setText(QString::fromStdString(texto));
}

// Also column first, then row, but the span is given as rows and then columns. A heading over a
// single cell sets no span, as Qt has no use for a span of one cell.
void Cabecera(QTableWidget* t, int columna, int fila, const char* texto, int filas, int columnas) {
  Celda(t, columna, fila, texto);
  t->item(fila, columna)->setTextAlignment(Qt::AlignCenter);
  if (filas > 1 || columnas > 1) t->setSpan(fila, columna, std::max(filas, 1), std::max(columnas, 1));
}

// A grid emptied of its cells and spans and given that size.
void Dimensiona(QTableWidget* t, int columnas, int filas) {
  // Spans are not part of the contents, so they are cleared separately; a merged heading of a
  // larger table would otherwise cover cells of the next one.
  t->clearSpans();
  t->clearContents();
  t->setColumnCount(columnas);
  t->setRowCount(filas);
}

}  // namespace

void TFormVentanaSistemas::MuestraTabla1(TablasTip1* t, bool proyecto) {
  OcultaPaneles();
  QFrame* panel = DamePanel("PanelTabTip1");
  if (!panel) return;
  panel->show();
  PonTexto(Campo(panel, "RotNomTabTip1"), t->nombre);
  // The class and the property read as the user knows them; their keys are what is stored.
  const std::string clase = Propiedad(t, "TipoTabla");
  const std::string descripcion = DescripcionClaseTabla(clase);
  // A project table shows the description even when it is empty, while a library table without one
  // shows the class key. Either way the key goes along as the control's stored value.
  PonClave(Campo(panel, "RotTipEquTab1"), clase, proyecto || !descripcion.empty() ? descripcion : clase);
  PonRol(Campo(panel, "RotTabDisTab1"), Propiedad(t, "SubTipo"));
  PonTexto(Campo(panel, "NomVal1_1"), Propiedad(t, "nomVariable1"));
  PonTexto(Campo(panel, "miV1_1"), Propiedad(t, "MinimoVariableIndependiente1"));
  PonTexto(Campo(panel, "maV1_1"), Propiedad(t, "MaximoVariableIndependiente1"));
  QTableWidget* g = Rejilla(panel, "ListaVal1");
  if (!g) return;
  const int n = t->DameNumeroFilas();
  Dimensiona(g, 2, n);
  // Just tall enough for its rows, up to 200 pixels and then room for the scroll bar.
  const int linea = g->showGrid() ? 1 : 0;
  // Adds the rows, the grid lines around them and 2 pixels of frame. With 24-pixel sections and a
  // visible grid, 5 rows give 120 + 6 + 2 = 128, used as is; 10 rows give 253, so the height stops
  // at 200 and the width grows by 20.
  const int h = n * g->verticalHeader()->defaultSectionSize() + (n + 1) * linea + 2;
  const int w = 2 * g->horizontalHeader()->defaultSectionSize() + 3 * linea + 2;
  if (h < 200)
    g->resize(w, h);
  else
    g->resize(w + 20, 200);
  for (int i = 0; i < n; ++i) {
    const ListaCadenas par = t->DameFila(i);
    // A row with fewer than two texts leaves blank cells instead of reading past its end.
    Celda(g, 0, i, par.size() > 0 ? par[0] : std::string());
    Celda(g, 1, i, par.size() > 1 ? par[1] : std::string());
  }
  proyecto ? PonBotonAceptar("AceptarTab1") : PonBotonImportar("AceptarTab1");
}

namespace {

// An equipment kind as the user reads it ("Caldera eléctrica o de combustible"), the
// class name only for a kind without one.
std::string nombreTipoEquipo(const std::string& clase) {
  const std::string nombre = vistaGeneral::DameNombreTipoEquipo(clase);
  return nombre.empty() ? clase : nombre;
}

}  // namespace

void TFormVentanaSistemas::MuestraTabla2(TablasTip2* t, bool proyecto) {
  OcultaPaneles();
  QFrame* panel = DamePanel("PanelTabTip2");
  if (!panel) return;
  panel->show();
  PonTexto(Campo(panel, "RotNomTabTip2"), t->nombre);
  PonClave(Campo(panel, "RotTipEquiTip2"), Propiedad(t, "TipoTabla"), nombreTipoEquipo(Propiedad(t, "TipoTabla")));
  PonRol(Campo(panel, "RotTabDisTab2"), Propiedad(t, "SubTipo"));
  static const std::pair<const char*, const char*> kCampos[] = {
      {"nomVariable1", "NomVal1_2"}, {"nomVariable2", "NomVal2_2"},
      {"MinimoVariableIndependiente1", "miV1_2"}, {"MaximoVariableIndependiente1", "maV1_2"},
      {"MinimoVariableIndependiente2", "miV2_2"}, {"MaximoVariableIndependiente2", "maV2_2"}};
  for (const auto& [clave, control] : kCampos) PonTexto(Campo(panel, control), Propiedad(t, clave));
  QTableWidget* g = Rejilla(panel, "ListaVal2");
  if (!g) return;
  // The first variable runs along the columns and the second down the rows. Two extra columns and
  // rows hold the merged headings and the variables' values. Dependent values are stored row by
  // row: with n1 = 3 and n2 = 2, the value for i = 2, j = 1 is number 1 * 3 + 2 = 5 and goes to
  // column 4, row 3.
  const int n1 = t->DameNumeroValoresVI1(), n2 = t->DameNumeroValoresVI2();
  Dimensiona(g, n1 + 2, n2 + 2);
  for (int j = 0; j < n2; ++j)
    for (int i = 0; i < n1; ++i) Celda(g, 2 + i, 2 + j, t->DameValorVD(j * n1 + i));
  for (int i = 0; i < n1; ++i) Celda(g, 2 + i, 1, t->DameValorVI1(i));
  for (int j = 0; j < n2; ++j) Celda(g, 1, 2 + j, t->DameValorVI2(j));
  Cabecera(g, 0, 2, "Vi2", n2, 1);
  Cabecera(g, 2, 0, "Vi1", 1, n1);
  proyecto ? PonBotonAceptar("AceptarTab2") : PonBotonImportar("AceptarTab2");
}

void TFormVentanaSistemas::MuestraTabla3(TablasTip3* t, bool proyecto) {
  OcultaPaneles();
  QFrame* panel = DamePanel("PanelTabTip3");
  if (!panel) return;
  panel->show();
  PonTexto(Campo(panel, "RotNomTabTip3"), t->nombre);
  // The equipment class of a three-variable table is read from grupo, where the tables of one and
  // two variables use TipoTabla.
  PonClave(Campo(panel, "RotTipEquiTip3"), Propiedad(t, "grupo"), nombreTipoEquipo(Propiedad(t, "grupo")));
  PonRol(Campo(panel, "RotTabDisTip3"), Propiedad(t, "SubTipo"));
  // Property and control names are built from the variable's number: v = 2 reads nomVariable2 into
  // NomVal2_3.
  for (int v = 1; v <= 3; ++v) {
    const std::string k = std::to_string(v);
    PonTexto(Campo(panel, "NomVal" + k + "_3"), Propiedad(t, "nomVariable" + k));
    PonTexto(Campo(panel, "miV" + k + "_3"), Propiedad(t, "MinimoVariableIndependiente" + k));
    PonTexto(Campo(panel, "maV" + k + "_3"), Propiedad(t, "MaximoVariableIndependiente" + k));
  }
  const int n1 = t->DameNumeroValoresVI1(), n2 = t->DameNumeroValoresVI2(), n3 = t->DameNumeroValoresVI3();
  // Sizes, page count and current page are kept in members, so they outlast this display. There is
  // one page per value of the first variable, starting at page 0.
  valoresTabla3[0] = n1;
  valoresTabla3[1] = n2;
  valoresTabla3[2] = n3;
  paginasTabla3 = n1;
  paginaTabla3 = 0;
  QTableWidget* v1 = Rejilla(panel, "ListaVal3V1");
  QTableWidget* g = Rejilla(panel, "ListaVal3");
  if (!v1 || !g) return;
  Dimensiona(g, n2 + 2, n3 + 2);
  Dimensiona(v1, n1, 2);
  Cabecera(v1, 0, 0, "Vi1", 1, n1);
  Cabecera(g, 0, 2, "Vi3", n3, 1);
  Cabecera(g, 2, 0, "Vi2", 1, n2);
  // The page on show: its value of the first variable in red.
  for (int i = 0; i < n1; ++i) {
    Celda(v1, i, 1, t->DameValorVI(i, 1));
    v1->item(1, i)->setBackground(i == 0 ? QColor(255, 0, 0) : QColor(Qt::white));
  }
  v1->viewport()->update();
  valoresDependientes.clear();
  // Copies the values of all the pages, not just the one shown. The grid below takes the first n2
  // * n3 of them, which are page 0: with n2 = 4 and n3 = 3, numbers 0 to 11, where i = 1, j = 2 is
  // number 9.
  for (int k = 0; k < n1 * n2 * n3; ++k) valoresDependientes.push_back(t->DameValorVD(k));
  for (int i = 0; i < n2; ++i) Celda(g, 2 + i, 1, t->DameValorVI(i, 2));
  for (int j = 0; j < n3; ++j) Celda(g, 1, 2 + j, t->DameValorVI(j, 3));
  for (int j = 0; j < n3; ++j)
    for (int i = 0; i < n2; ++i) Celda(g, 2 + i, 2 + j, valoresDependientes[static_cast<size_t>(j * n2 + i)]);
  proyecto ? PonBotonAceptar("AceptarTab3") : PonBotonImportar("AceptarTab3");
}

void TFormVentanaSistemas::MuestraCurva(Curvas* c, bool proyecto) {
  OcultaPaneles();
  QFrame* panel = DamePanel("PanelCurva");
  if (!panel) return;
  panel->show();
  PonTexto(Campo(panel, "NombreCurva"), c->nombre);
  // Choosing the class refills its property list, which counts as an edit; the curve
  // shown is not edited yet, so the flag is given back afterwards.
  const bool cambiado = factorCambiado;
  Elige(Lista(panel, "TipoCurvaEquipo"), vistaGeneral::DameNombreTipoEquipo(Propiedad(c, "tipoObjeto")));
  CambiaClaseCurva();
  factorCambiado = cambiado;
  // Comes after CambiaClaseCurva, which refills this list for the chosen class. The property is
  // matched by the key stored with the item, not by its caption; an unknown key leaves no
  // selection.
  if (QComboBox* l = Lista(panel, "TipoCurva")) l->setCurrentIndex(l->findData(q(Propiedad(c, "tipoPropiedad"))));
  const int nc = c->DameNumeroCoeficientes();
  int nv = 2;
  {
    const std::string t = Propiedad(c, "numeroVariablesIndependientes");
    char* fin = nullptr;
    const long v = std::strtol(t.c_str(), &fin, 10);
    // The number of variables is taken only if the whole text is a number: "3" gives 3, while an
    // empty text, "3x" or "-1" falls back to 2. Zero is accepted and leaves just the coefficients.
    if (!t.empty() && fin && *fin == '\0') nv = static_cast<int>(v);
    if (nv < 0) nv = 2;
  }
  QTableWidget* g = Rejilla(panel, "GridCurvas");
  QTableWidget* mm = Rejilla(panel, "Cur_MaxMin");
  if (!g || !mm) return;
  // Column 0 names the terms, column 1 holds the coefficients, and one column per variable follows
  // with its exponents. Row 0 is the heading, so term r sits in row r although the curve counts
  // from 0.
  Dimensiona(g, nv + 2, nc + 1);
  Dimensiona(mm, nv + 1, 4);
  Celda(g, 1, 0, "Coeficientes");
  for (int k = 1; k <= nv; ++k) Celda(g, 1 + k, 0, "Exponente VI" + std::to_string(k));
  for (int r = 1; r <= nc; ++r) Celda(g, 0, r, "Término " + std::to_string(r));
  Celda(mm, 0, 1, "Nombre");
  Celda(mm, 0, 2, "Máximo");
  Celda(mm, 0, 3, "Mínimo");
  for (int k = 1; k <= nv; ++k) Celda(mm, k, 0, "VI" + std::to_string(k));
  for (int r = 1; r <= nc; ++r) {
    Celda(g, 1, r, c->DameCoeficiente(r - 1));
    // Exponents are stored term by term: with two variables, the second exponent of term 3 is
    // number 2 * 2 + 1 = 5 and goes to column 3, row 3.
    for (int k = 1; k <= nv; ++k) Celda(g, 1 + k, r, c->DameExponente((r - 1) * nv + (k - 1)));
  }
  for (int k = 1; k <= nv; ++k) {
    Celda(mm, k, 1, c->DameNombreVI(k - 1));
    Celda(mm, k, 2, c->DameMaxVI(k - 1));
    Celda(mm, k, 3, c->DameMinVI(k - 1));
  }
  proyecto ? PonBotonAceptar("AceptarCurva") : PonBotonImportar("AceptarCurva");
  EscribeFormula();
}

void TFormVentanaSistemas::EscribeFormula() {
  if (controlador_) controlador_->EscribeFormulaCurva();
}
