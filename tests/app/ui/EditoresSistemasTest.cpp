// The systems window's element editors, driven in the program's own main window from the
// certification edition's "Sistema" command: the accepts of the equipment, terminal-unit
// and demand panels with their name rules, the deletions and imports of the project
// tree's popup menu, the correction-factor editors and the saving of their tables.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <fstream>
#include <sstream>
#include <pugixml.hpp>
#include <tuple>

#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Cambios.h"
#include "systems/Catalogos.h"
#include "systems/SIS_Acs.h"
#include "systems/SistemaBase.h"
#include "systems/SIS_EDUnizona.h"
#include "systems/SIS_Multizona_CD.h"
#include "systems/UT_ImpulsionAire.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"
#include "systems/demandaACS.h"
#include "systems/equipment/EQ_Acumulador_AC.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/equipment/EQ_ED_UnidadExterior.h"
#include "systems/factors/Curvas.h"
#include "systems/factors/TablasTip1.h"
#include "systems/factors/TablasTip2.h"
#include "systems/factors/TablasTip3.h"
#include "systems/ui/TFormVentanaSistemas.h"

namespace {

// The text expected when a used boiler-panel tank or a used terminal unit is renamed.
// RefusedRenamesSayWhyAndWriteNothing compares whole message lists against it, so a change of one
// character in the program's wording breaks the comparison.
const std::string kUsada = "no puede modificar el nombre. Pertenece a un sistema";
// The caption of a boiler's capacity factor ("cap_T").
const char* const kCapT = "Capacidad según las temperaturas";

// Fixture that starts the desktop program, makes a new project, replaces its factors with a small
// known set and opens the systems window. The tests fill controls by name, press the window's own
// buttons, and then read three things: the project's containers, the visible panels and the
// messages gathered in sumidero_. The containers are reached through static DameInstancia calls,
// so the helpers can look an element up without going through the window.
class EditoresSistemas : public EntornoPrograma {
 protected:
  // The order matters: the main window is created and shown first, then "Nuevo" fills the project,
  // then the fixture swaps in its own elements, and last the systems window is opened on them. If
  // an assertion fails here, gtest skips the test body but still runs TearDown.
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(4, 0);
    programa_ = std::make_unique<ProgramaEscritorio>(false);
    TforVentanaPrincipal& v = programa_->Ventana();
    ASSERT_TRUE(v.FormCreate());
    v.show();
    v.Programa().btnNuevoClick();
    QApplication::processEvents();
    // The names are copied before the factors are released below, because
    // ANewProjectOffersTheLibraryFactorsAndAnImportedOneAtOnce still has to compare them with the
    // library's.
    for (int i = 0; i < bdTablas::DameInstancia(catalogos::kPrograma)->NumeroHijos(); ++i)
      factoresNuevo_.push_back(bdTablas::DameInstancia(catalogos::kPrograma)->DameHijo(i)->nombre);
    // The new project's copy of the library's factors gives way to the tests' own.
    bdTablas::DameInstancia(catalogos::kPrograma)->Libera();
    proyecto();
    v.Boton("btnSistema")->click();
    QApplication::processEvents();
    // The systems window is found as a descendant of the main window, and there must be exactly
    // one, or the tests could drive a different window from the one the button opened.
    auto ventanas = v.findChildren<TFormVentanaSistemas*>();
    ASSERT_EQ(ventanas.size(), 1);
    w_ = ventanas[0];
    w_->ActualizaArbolProyecto();
    // Messages raised while the program started are dropped, so a test may compare the whole list
    // of texts with what its own steps should cause.
    sumidero_->limpia();
  }
  void TearDown() override {
    // The program goes before the base class takes its environment down, so no window is left
    // using it. From here on w_ dangles, since the systems window belongs to the main window. A
    // null programa_, left by a SetUp that stopped early, is harmless to reset.
    programa_.reset();
    EntornoPrograma::TearDown();
  }

  // Boilers "Usada" (named by a single-zone system, with the factor "FUsado") and
  // "Libre", a tank named as a hot-water system's tank and one only listed in its
  // equipment, a used and a free air-supply unit, two demands (one used) and a free
  // one-variable boiler table.
  static void proyecto() {
    // The elements refer to one another by name, not by pointer, so a system can name the demand
    // "Cocina" before that demand is added further down. Many expected counts and messages in the
    // tests depend on this exact set: five pieces of equipment, three systems, two terminal units,
    // two demands and two factors.
    bdEquipos* equipos = bdEquipos::DameInstancia(3);
    auto* usada = new EQ_Caldera("Usada");
    usada->PonPropiedad("cap_T", "FUsado");
    equipos->AnadeHijo(usada);
    equipos->AnadeHijo(new EQ_Caldera("Libre"));
    equipos->AnadeHijo(new EQ_Acumulador_AC("Tanque"));
    equipos->AnadeHijo(new EQ_Acumulador_AC("TanqueListado"));
    // The outdoor unit starts free of any system. The rename test attaches it to "Uni" itself when
    // it needs a used one.
    equipos->AnadeHijo(new EQ_ED_UnidadExterior("Exterior"));
    auto* uni = new SIS_EDUnizona("Uni");
    uni->AnadeEquipo("Usada");
    // The zone gives the system a child node in the project tree, which the import test selects to
    // check that a zone opens no popup menu.
    uni->PonPropiedad("Zona", "Salon");
    bdSistemaBase::DameInstancia(3)->AnadeHijo(uni);
    auto* acs = new SIS_Acs("ACS");
    // The tank is tied to the system by a property and "TanqueListado" by the equipment list. Both
    // links must block a rename and a deletion, so each needs its own tank.
    acs->PonPropiedad("EquipoAcumulador", "Tanque");
    acs->AnadeEquipo("TanqueListado");
    acs->AnadeDemanda("Cocina");
    bdSistemaBase::DameInstancia(3)->AnadeHijo(acs);
    auto* cd = new SIS_Multizona_CD("CD");
    cd->AnadeUnidadTerminal("Rejilla");
    bdSistemaBase::DameInstancia(3)->AnadeHijo(cd);
    bdUnidadesTerminales::DameInstancia(3)->AnadeHijo(new UT_ImpulsionAire("Rejilla"));
    bdUnidadesTerminales::DameInstancia(3)->AnadeHijo(new UT_ImpulsionAire("Boca"));
    bddemandaACS::DameInstancia(3)->AnadeHijo(new demandaACS("Cocina"));
    bddemandaACS::DameInstancia(3)->AnadeHijo(new demandaACS("Bano"));
    // TipoTabla and SubTipo together decide which factor list offers a table. Both tables are
    // boiler capacity factors, so the list Cal_cap_T gets two entries and Cal_ren_T none.
    for (const char* n : {"FUsado", "FLibre"}) {
      auto* t = new TablasTip1(n);
      t->PonPropiedad("TipoTabla", "EQ_Caldera");
      t->PonPropiedad("SubTipo", "cap_T");
      bdTablas::DameInstancia(3)->AnadeHijo(t);
    }
  }

  template <class W = QWidget>
  W* control(const char* nombre) {
    // A control that is missing or of another type is recorded as a failure but does not stop the
    // test, so the caller still receives null. Use it with names the window is known to have.
    W* c = qobject_cast<W*>(w_->DameControl(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
  }
  void escribe(const char* nombre, const QString& texto) {
    // Works for line edits and combo boxes. On a combo box that is not editable, setCurrentText
    // changes nothing unless the list already holds that text, so such a list must be filled
    // first.
    if (auto* e = qobject_cast<QLineEdit*>(w_->DameControl(nombre))) e->setText(texto);
    else if (auto* c = qobject_cast<QComboBox*>(w_->DameControl(nombre))) c->setCurrentText(texto);
    else ADD_FAILURE() << nombre;
  }
  // Picks an entry by its text. If the text is absent, findText gives -1, the selection is cleared
  // and the check below fails.
  void elige(const char* lista, const char* texto) {
    auto* c = control<QComboBox>(lista);
    c->setCurrentIndex(c->findText(texto));
    EXPECT_GE(c->currentIndex(), 0) << lista << " " << texto;
    // Qt emits activated for a choice made by the user but not for setCurrentIndex, so without
    // this line the window's handlers for a choice would not run.
    emit c->activated(c->currentIndex());  // as the user's choice
  }
  void pulsa(const char* boton) {
    // The assertion ends this helper only, not the calling test. After the click, pending events
    // are processed so that the checks that follow see the panels and lists in their final state.
    auto* b = w_->findChild<QPushButton*>(boton);
    ASSERT_NE(b, nullptr) << boton;
    b->click();
    QApplication::processEvents();
  }
  // Shows a panel as a tree click on an element of that name would leave it.
  void edita(const char* panel, const char* nombre) {
    // Sets the window's state by hand: the panel on show, the "editing" mode and the name of the
    // element being edited. It does not load the element's values, so the controls keep whatever
    // earlier steps wrote. Tests that need the values loaded go through tvProyectoClick instead.
    w_->OcultaPaneles();
    w_->DamePanel(panel)->show();
    w_->nuevoElemento = false;
    w_->nombreActual = nombre;
  }
  void nuevo(const char* panel) {
    // Puts the window in "new element" mode without clearing any control. Names, numbers and
    // factor choices typed earlier are therefore accepted again, which several tests rely on.
    w_->OcultaPaneles();
    w_->DamePanel(panel)->show();
    w_->nuevoElemento = true;
  }
  std::vector<std::string> textos() const {
    // Gives the texts of the messages since the last limpia, in the order they were raised.
    // Captions are left out and are checked separately where they matter.
    std::vector<std::string> t;
    for (const auto& m : sumidero_->mensajes) t.push_back(m.texto);
    return t;
  }
  static std::string propiedad(ObjetoBase* o, const char* clave) {
    // A null object reads as an empty text instead of crashing. Callers that pass the result to
    // std::stof then get an exception, which gtest reports as a failure of that test.
    std::string v;
    if (o) o->DamePropiedad(clave, v);
    return v;
  }
  static ObjetoBase* equipo(const std::string& n) { return bdEquipos::DameInstancia(3)->BuscaPorNombre(n); }
  static ObjetoBase* factor(const std::string& n) { return bdTablas::DameInstancia(3)->BuscaPorNombre(n); }
  // A node of the project tree by its text, under a root.
  QTreeWidgetItem* nodo(QTreeWidgetItem* raiz, const QString& texto) {
    // The search covers the whole tree, and the same text may stand under several roots, for
    // instance a piece of equipment listed on its own and again under a system. Each match is
    // followed up to its top-level ancestor, and the first one below the wanted root is returned.
    // With no match a failure is recorded and null comes back.
    auto l = w_->tvProyecto->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    for (QTreeWidgetItem* i : l) {
      QTreeWidgetItem* r = i;
      while (r->parent()) r = r->parent();
      if (r == raiz) return i;
    }
    ADD_FAILURE() << texto.toStdString();
    return nullptr;
  }
  void selecciona(QTreeWidgetItem* raiz, const QString& texto) { w_->tvProyecto->setCurrentItem(nodo(raiz, texto)); }

  std::unique_ptr<ProgramaEscritorio> programa_;
  // Not owned: the window is a child of the main window that programa_ holds, and it is valid from
  // SetUp until programa_ is reset.
  TFormVentanaSistemas* w_ = nullptr;
  ListaCadenas factoresNuevo_;  // the factors "Nuevo" gave the project
};

// A new project holds the library's factors, the neutral ones too; one imported while an
// equipment panel is open is in that panel's list at once.
TEST_F(EditoresSistemas, ANewProjectOffersTheLibraryFactorsAndAnImportedOneAtOnce) {
  // The library's names are collected in container order. The comparison below is between whole
  // lists, so a new project must offer the same factors in the same order, with none added or
  // lost.
  ListaCadenas libreria;
  for (int i = 0; i < bdTablas::DameInstancia(catalogos::kEstandar)->NumeroHijos(); ++i)
    libreria.push_back(bdTablas::DameInstancia(catalogos::kEstandar)->DameHijo(i)->nombre);
  const std::string neutro = "Neutro (1) - caldera - rendimiento";
  // Checks the precondition of the second half: without this factor in the library, the import
  // could not be tried at all.
  ASSERT_NE(std::find(libreria.begin(), libreria.end(), neutro), libreria.end());
  EXPECT_EQ(factoresNuevo_, libreria);

  nuevo("PanelEQ_Caldera");
  w_->Controlador()->LlenaTablasEquipo("EQ_Caldera");
  // The list starts empty because SetUp released the copied library factors and the fixture's two
  // tables are cap_T factors. The single entry counted at the end can then come from nowhere but
  // the import.
  ASSERT_EQ(control<QComboBox>("Cal_ren_T")->count(), 0);
  w_->tvProyecto->setCurrentItem(w_->raizFactores);
  // Opening the popup on the factors' root builds the import submenu. The popup itself is hidden
  // straight away, since its actions can be triggered without it being on screen.
  w_->MenuArbolProyecto(5, 5);
  w_->MenuTablasPR->hide();
  // The import menu has two levels, groups and their factors, so the wanted action is looked for
  // one level down. Actions without a submenu are passed over.
  QAction* importa = nullptr;
  for (QAction* g : w_->ImportarTabla->actions())
    for (QAction* a : g->menu() ? g->menu()->actions() : QList<QAction*>{})
      if (a->text().toStdString() == neutro) importa = a;
  ASSERT_NE(importa, nullptr);
  importa->trigger();
  EXPECT_TRUE(w_->DamePanel("PanelEQ_Caldera")->isVisible());
  QComboBox* lista = control<QComboBox>("Cal_ren_T");
  ASSERT_EQ(lista->count(), 1);
  EXPECT_EQ(lista->itemText(0).toStdString(), neutro);
  // What the other lists showed stays shown.
  EXPECT_EQ(control<QComboBox>("Cal_cap_T")->count(), 2);
}

// ---------------------------------------------------------------- accepts

TEST_F(EditoresSistemas, NewBoilersTakeTheDefaultOrANumberedNameAndNeedAllTheirFactors) {
  // The factor lists offer the project's boiler factors of each property.
  w_->Controlador()->LlenaTablasEquipo("EQ_Caldera");
  // Both of the fixture's tables are boiler cap_T factors, so two are offered here and none for
  // the performance property below.
  EXPECT_EQ(control<QComboBox>("Cal_cap_T")->count(), 2);
  EXPECT_EQ(control<QComboBox>("Cal_ren_T")->count(), 0);
  nuevo("PanelEQ_Caldera");
  // A capacity is typed but two of the factor lists have nothing to choose, so the accept must be
  // refused as a whole: one message, no new equipment and the panel still open.
  escribe("Cal_capNom", "30");
  const int antes = bdEquipos::DameInstancia(3)->NumeroHijos();
  pulsa("Cal_Aceptar");
  EXPECT_EQ(textos(), std::vector<std::string>{"Debe asignar todas las tablas"});
  EXPECT_EQ(bdEquipos::DameInstancia(3)->NumeroHijos(), antes);
  EXPECT_TRUE(w_->DamePanel("PanelEQ_Caldera")->isVisible());
  // The mark for unsaved changes is expected to be up at this point, even though the refused
  // accept stored nothing.
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios Brimsel"));

  // "FLibre" is offered by nature only in the cap_T list. It is added to the four lists by hand so
  // that each has a choice and the accept is no longer refused for missing factors.
  for (const char* lista : {"Cal_cap_T", "Cal_ren_T", "Cal_ren_FCP_Potencia", "Cal_ren_FCP_Tiempo"})
    w_->AnadeALista(lista, "FLibre");
  for (const char* lista : {"Cal_cap_T", "Cal_ren_T", "Cal_ren_FCP_Potencia", "Cal_ren_FCP_Tiempo"})
    elige(lista, "FLibre");
  escribe("TipoEnergia_Cal", "Gasoleo");
  sumidero_->limpia();
  pulsa("Cal_Aceptar");
  // No name was typed, so the boiler takes the default "EQ_Caldera", the name of its class.
  ObjetoBase* primera = equipo("EQ_Caldera");
  ASSERT_NE(primera, nullptr);
  EXPECT_EQ(propiedad(primera, "tipoEnergia"), "Gasoleo");
  EXPECT_EQ(propiedad(primera, "ren_FCP_Tiempo"), "FLibre");
  EXPECT_EQ(std::stof(propiedad(primera, "capNom")), 30.0f);
  EXPECT_FALSE(w_->DamePanel("PanelEQ_Caldera")->isVisible());
  EXPECT_NE(nodo(w_->raizEquipos, "EQ_Caldera"), nullptr);
  // A second one while the first exists, and a typed name that is taken: numbered, silently.
  nuevo("PanelEQ_Caldera");
  // The name field is still empty and the factor choices are still in place, so this accept
  // succeeds. As "EQ_Caldera" is taken by now, the new boiler gets that name with a number.
  pulsa("Cal_Aceptar");
  escribe("Cal_Nombre", "Libre");
  nuevo("PanelEQ_Caldera");
  pulsa("Cal_Aceptar");
  EXPECT_TRUE(sumidero_->mensajes.empty());
  // Three accepts went through: the default name, its numbered copy and the numbered "Libre". The
  // refused one at the start adds nothing.
  EXPECT_EQ(bdEquipos::DameInstancia(3)->NumeroHijos(), antes + 3);
  int numeradas = 0, libres = 0;
  for (int i = 0; i < bdEquipos::DameInstancia(3)->NumeroHijos(); ++i) {
    const std::string n = bdEquipos::DameInstancia(3)->DameHijo(i)->nombre;
    // "EQ_Caldera" has ten characters, so index 10 is the first one after the prefix. It must be a
    // digit, which counts "EQ_Caldera" plus a number and leaves out the plain "EQ_Caldera". The
    // line below does the same with the five characters of "Libre", so the original boiler is not
    // counted.
    numeradas += n.rfind("EQ_Caldera", 0) == 0 && n.size() > 10 && std::isdigit(static_cast<unsigned char>(n[10]));
    libres += n.rfind("Libre", 0) == 0 && n.size() > 5 && std::isdigit(static_cast<unsigned char>(n[5]));
  }
  EXPECT_EQ(numeradas, 1);
  EXPECT_EQ(libres, 1);
}

// Walks through the refusals of a rename on the equipment, terminal-unit and demand panels. Each
// refusal is checked for its exact message, and the boiler cases also for the panel staying open
// and for the typed capacity not reaching the element. Accepted renames are mixed in to show where
// the rule stops.
TEST_F(EditoresSistemas, RefusedRenamesSayWhyAndWriteNothing) {
  for (const char* lista : {"Cal_cap_T", "Cal_ren_T", "Cal_ren_FCP_Potencia", "Cal_ren_FCP_Tiempo"}) {
    // Complete factor choices, made once for all the boiler accepts below, leave the name as the
    // sole reason for a refusal.
    w_->AnadeALista(lista, "FLibre");
    elige(lista, "FLibre");
  }
  // One refused rename: the element being edited, the name typed over it and the messages
  // expected. "Libre" fails because "Usada" is taken, and "Usada" fails because a system names it.
  struct Caso {
    const char* actual;
    const char* nuevo;
    std::vector<std::string> mensajes;
  };
  for (const Caso& c : {Caso{"Libre", "Usada", {"Ya existe un equipo con ese nombre"}},
                        Caso{"Usada", "Otra", {"no puede modificar el nombre. Pertenece a un sistema"}}}) {
    sumidero_->limpia();
    edita("PanelEQ_Caldera", c.actual);
    escribe("Cal_Nombre", c.nuevo);
    escribe("Cal_capNom", "77");
    pulsa("Cal_Aceptar");
    EXPECT_EQ(textos(), c.mensajes) << c.actual;
    EXPECT_TRUE(w_->DamePanel("PanelEQ_Caldera")->isVisible());
    // Nothing of a refused accept is stored.
    EXPECT_NE(std::stof(propiedad(equipo(c.actual), "capNom")), 77.0f) << c.actual;
  }
  // The used boiler under its own name: stored, panel closed.
  sumidero_->limpia();
  // The loop ended with the panel open on "Usada" and 77 still in the capacity field. Putting the
  // boiler's own name back is enough for the same accept to go through and store that 77.
  escribe("Cal_Nombre", "Usada");
  pulsa("Cal_Aceptar");
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_EQ(std::stof(propiedad(equipo("Usada"), "capNom")), 77.0f);
  EXPECT_FALSE(w_->DamePanel("PanelEQ_Caldera")->isVisible());
  // A free boiler renamed: both of its names follow.
  edita("PanelEQ_Caldera", "Libre");
  escribe("Cal_Nombre", "Nueva");
  pulsa("Cal_Aceptar");
  ASSERT_NE(equipo("Nueva"), nullptr);
  // A piece of equipment carries two names, the one the container searches by and the one
  // DameNombreEquipo returns. A rename has to change both, or systems and searches would disagree.
  EXPECT_EQ(dynamic_cast<Equipos*>(equipo("Nueva"))->DameNombreEquipo(), "Nueva");

  // The outdoor unit's message has its capital; a tank is kept by either link.
  sumidero_->limpia();
  // The outdoor unit becomes a used one here, so its rename must be refused. Its message starts
  // with a capital letter, unlike kUsada, and the comparison below keeps that difference.
  dynamic_cast<SistemaBase*>(bdSistemaBase::DameInstancia(3)->BuscaPorNombre("Uni"))->AnadeEquipo("Exterior");
  for (const char* l : {"UniE_conRef_T", "UniE_conRef_FCP", "UniE_conCal_T", "UniE_conCal_FCP"}) {
    w_->AnadeALista(l, "FLibre");
    elige(l, "FLibre");
  }
  edita("PanelEQ_ED_UnidadExterior", "Exterior");
  escribe("UniE_Nombre", "Fuera");
  pulsa("UniE_Aceptar");
  // "Tanque" is linked by the system's property and "TanqueListado" by its equipment list. Each
  // must still be found under its old name after the refused accept.
  for (const char* tanque : {"Tanque", "TanqueListado"}) {
    edita("PanelEQ_Acu_AC", tanque);
    escribe("Acu_Nombre", "Deposito");
    pulsa("Acu_Aceptar");
    EXPECT_NE(equipo(tanque), nullptr) << tanque;
  }
  EXPECT_EQ(textos(), (std::vector<std::string>{"No puede modificar el nombre. Pertenece a un sistema", kUsada, kUsada}));

  // A used terminal unit: the query's message, then the refusal.
  sumidero_->limpia();
  edita("PanelUT_ImpulsionAire", "Rejilla");
  escribe("UTimp_Nombre", "Rendija");
  pulsa("UT_imp_Aceptar");
  EXPECT_EQ(textos(), (std::vector<std::string>{"La unidad terminal Rejilla esta siendo usado por un sistema", kUsada}));
  // A demand renamed to a taken name is told, not refused in silence.
  sumidero_->limpia();
  edita("PaneldemandaACS", "Bano");
  escribe("demACS_Nombre", "Cocina");
  pulsa("Button8");
  EXPECT_EQ(textos(), std::vector<std::string>{"Ya existe una demanda con ese nombre"});
  EXPECT_TRUE(w_->DamePanel("PaneldemandaACS")->isVisible());
  EXPECT_NE(bddemandaACS::DameInstancia(3)->BuscaPorNombre("Bano"), nullptr);
}

// Selects elements in the tree, lets the window load them into their panels and accepts them
// untouched. The stored values must survive, even where the panel shows fewer digits than the
// element holds.
TEST_F(EditoresSistemas, AnElementShownAndAcceptedUnchangedKeepsItsValues) {
  // A boiler with all four factors, a capacity the panel shows rounded.
  const char* const roles[][2] = {{"cap_T", "FA"}, {"ren_T", "FB"}, {"ren_FCP_Potencia", "FC"},
                                  {"ren_FCP_Tiempo", "FD"}};
  // Each role gets a factor of its own. If the panel mixed up two lists, the value read back would
  // be another letter, which four equal names would hide.
  ObjetoBase* libre = equipo("Libre");
  for (const auto& [rol, nombre] : roles) {
    auto* t = new TablasTip1(nombre);
    t->PonPropiedad("TipoTabla", "EQ_Caldera");
    t->PonPropiedad("SubTipo", rol);
    bdTablas::DameInstancia(3)->AnadeHijo(t);
    libre->PonPropiedad(rol, nombre);
  }
  // The value has more digits than the panel shows. An accept that simply read the text back would
  // store the rounded figure, and the comparison with 24.37 at the end would fail.
  libre->PonPropiedad("capNom", "24.37");
  bddemandaACS::DameInstancia(3)->BuscaPorNombre("Bano")->PonPropiedad("TUso", "47.25");
  w_->ActualizaArbolProyecto();
  // Tab 1 holds the project's tree, where the elements are selected below.
  w_->CompletarSistemasReferencia->setCurrentIndex(1);
  for (auto [raiz, nombre, boton] : {std::tuple{w_->raizEquipos, "Libre", "Cal_Aceptar"},
                                     std::tuple{w_->raizDemandas, "Bano", "Button8"}}) {
    selecciona(raiz, nombre);
    // This is the handler of a tree click, which loads the element into its panel. The edita
    // helper would not do, as it leaves old texts in the controls and the accept would write
    // those.
    w_->tvProyectoClick();
    pulsa(boton);
  }
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_FALSE(w_->DamePanel("PanelEQ_Caldera")->isVisible());
  EXPECT_FLOAT_EQ(dynamic_cast<EQ_Caldera*>(equipo("Libre"))->capNom, 24.37f);
  EXPECT_EQ(propiedad(equipo("Libre"), "ren_FCP_Tiempo"), "FD");
  EXPECT_FLOAT_EQ(dynamic_cast<demandaACS*>(bddemandaACS::DameInstancia(3)->BuscaPorNombre("Bano"))->TUso, 47.25f);
}

// The outdoor unit's sensible rating: shown under its caption, empty while not given (and
// left so by an unchanged accept), typed, accepted and stored.
TEST_F(EditoresSistemas, TheOutdoorUnitsSensibleRatingIsShownTypedAndStored) {
  auto* exterior = dynamic_cast<EQ_ED_UnidadExterior*>(equipo("Exterior"));
  ASSERT_NE(exterior, nullptr);
  exterior->PonPropiedad("capTotRefNom", "8");
  // The unit gets its four factors so that a lack of them cannot refuse the accepts of this test.
  for (const char* rol : {"conRef_T", "conRef_FCP", "conCal_T", "conCal_FCP"}) exterior->PonPropiedad(rol, "FLibre");
  w_->ActualizaArbolProyecto();
  // Selects the unit, has the window load it and returns the field for the sensible capacity.
  // "FLibre" is a boiler factor, so the outdoor unit's lists need not offer it; it is added where
  // missing, and the test for a negative index avoids duplicates when the lambda runs again.
  auto muestra = [&] {
    selecciona(w_->raizEquipos, "Exterior");
    w_->tvProyectoClick();
    for (const char* l : {"UniE_conRef_T", "UniE_conRef_FCP", "UniE_conCal_T", "UniE_conCal_FCP"}) {
      if (control<QComboBox>(l)->findText("FLibre") < 0) w_->AnadeALista(l, "FLibre");
      elige(l, "FLibre");
    }
    EXPECT_TRUE(w_->DamePanel("PanelEQ_ED_UnidadExterior")->isVisible());
    return control<QLineEdit>("UniE_capSenRefNom");
  };
  QLineEdit* campo = muestra();
  ASSERT_NE(campo, nullptr);
  // A capacity that was never given shows as an empty field, not as 0, so the user can tell the
  // two apart.
  EXPECT_EQ(campo->text(), "");
  QStringList rotulos;
  for (QLabel* l : w_->DamePanel("PanelEQ_ED_UnidadExterior")->findChildren<QLabel*>()) rotulos << l->text();
  EXPECT_TRUE(rotulos.contains(QString::fromUtf8("Capacidad sensible de refrigeración nominal (kW)")))
      << rotulos.join("|").toStdString();
  sumidero_->limpia();
  pulsa("UniE_Aceptar");
  EXPECT_TRUE(sumidero_->mensajes.empty()) << (textos().empty() ? "" : textos().front());
  // Accepting the empty field must leave the capacity as not given. Storing a 0 in its place would
  // turn an absent rating into a real one.
  EXPECT_FALSE(exterior->TieneCapacidadSensible());
  EXPECT_EQ(exterior->capTotRefNom, 8.0f);

  campo = muestra();
  // The figure is typed with key events after selecting the old text, so the field's validation
  // and edit signals act as they do for a user; setText would bypass them.
  campo->setFocus();
  campo->selectAll();
  QTest::keyClicks(campo, "5.6");
  pulsa("UniE_Aceptar");
  EXPECT_TRUE(sumidero_->mensajes.empty()) << (textos().empty() ? "" : textos().front());
  EXPECT_EQ(exterior->capSenRefNom, 5.6f);
  // Loaded again, 5.6 is shown with two decimals.
  EXPECT_EQ(muestra()->text(), "5.60");
}

// One accept per kind of panel, with the values read back by property key. This ties each control
// to the key it must write, so a renamed control or key shows up here.
TEST_F(EditoresSistemas, EachPanelWritesItsValuesUnderItsKeys) {
  // The air-to-water heat pump needs no capacity factor.
  for (const char* l : {"BDC_con_FCP", "BDC_con_T"}) {
    // These two consumption lists are the ones the panel needs filled. The accept below succeeds
    // with them alone.
    w_->AnadeALista(l, "FLibre");
    elige(l, "FLibre");
  }
  nuevo("PanelEQ_ED_AireAgua_BDC");
  // The picture is kept in the test's work folder for a person to look at; no check depends on it.
  w_->grab().save(QString(SUITE_TEST_WORK) + "/panel-EQ_ED_AireAgua_BDC.png");
  escribe("BDC_Nombre", "Bomba");
  escribe("BDC_capNom", "55");
  pulsa("BDC_Aceptar");
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_EQ(std::stof(propiedad(equipo("Bomba"), "capNom")), 55.0f);
  EXPECT_EQ(propiedad(equipo("Bomba"), "con_T"), "FLibre");
  // The energy-type lists offer the library's carriers.
  w_->Controlador()->LlenaTiposEnergia("Ren_tipoEnergiaCalef");
  EXPECT_EQ(control<QComboBox>("Ren_tipoEnergiaCalef")->count(), 7);
  EXPECT_EQ(control<QComboBox>("Ren_tipoEnergiaCalef")->itemText(2), "Gasoleo");
  // The carrier is chosen before the panel is opened as a new element. The choice survives because
  // nuevo clears no control, and it is read back below as tipoEnergiaCal.
  elige("Ren_tipoEnergiaCalef", "Biomasa");
  // Constant efficiency: "True" for "Si", "No" otherwise.
  nuevo("PanelEQ_RendimientoCte");
  escribe("Ren_Nombre", "Ideal");
  // In both groups button 0 stands for yes and button 1 for no, so daCal is stored as "True" and
  // daRef as "False".
  w_->Ren_sumCal->button(0)->click();
  w_->Ren_sumRef->button(1)->click();
  escribe("Ren_renCal", "0.8");
  pulsa("Ren_Aceptar");
  EXPECT_EQ(propiedad(equipo("Ideal"), "daCal"), "True");
  EXPECT_EQ(propiedad(equipo("Ideal"), "daRef"), "False");
  EXPECT_EQ(std::stof(propiedad(equipo("Ideal"), "renCal")), 0.8f);
  EXPECT_EQ(propiedad(equipo("Ideal"), "tipoEnergiaCal"), "Biomasa");
  // A new terminal unit and a new demand.
  nuevo("PanelUT_ImpulsionAire");
  escribe("UTimp_vImpulsionNom", "321");
  pulsa("UT_imp_Aceptar");
  // With no name typed, the unit takes "UT_ImpulsionAire", the name of its class.
  ObjetoBase* unidad = bdUnidadesTerminales::DameInstancia(3)->BuscaPorNombre("UT_ImpulsionAire");
  ASSERT_NE(unidad, nullptr);
  EXPECT_EQ(std::stof(propiedad(unidad, "vImpulsionNom")), 321.0f);
  EXPECT_FALSE(w_->DamePanel("PanelUT_ImpulsionAire")->isVisible());
  nuevo("PaneldemandaACS");
  escribe("demACS_TUso", "45");
  pulsa("Button8");
  // The default name of a demand is "DemandaACS" with a capital, unlike its class demandaACS, and
  // the lookup uses that spelling.
  EXPECT_EQ(std::stof(propiedad(bddemandaACS::DameInstancia(3)->BuscaPorNombre("DemandaACS"), "TUso")), 45.0f);
  EXPECT_NE(nodo(w_->raizDemandas, "DemandaACS"), nullptr);
}

// ---------------------------------------------------------------- deletions

TEST_F(EditoresSistemas, DeletionsAreRefusedWhileAnotherElementNamesTheElement) {
  // Deletes through the same menu action the user would pick, without opening the popup. The tree
  // is rebuilt first, since an earlier deletion may have changed its nodes, and the action is
  // found by object name because its position and caption may change.
  auto borra = [&](QTreeWidgetItem* raiz, const char* nombre, const char* boton, QMenu* menu) {
    w_->ActualizaArbolProyecto();
    selecciona(raiz, nombre);
    for (QAction* a : menu->actions())
      if (a->objectName() == boton) a->trigger();
    QApplication::processEvents();
  };
  borra(w_->raizFactores, "FUsado", "BorrarTabla1", w_->MenuTablasPR);
  EXPECT_EQ(textos(),
            std::vector<std::string>{"No puede eliminar este factor de corrección. Pertenece a un equipo"});
  EXPECT_NE(factor("FUsado"), nullptr);
  sumidero_->limpia();
  for (const char* tanque : {"Tanque", "TanqueListado", "Usada"}) {
    borra(w_->raizEquipos, tanque, "BorrarEquipos1", w_->MenuEquiposPR);
    EXPECT_NE(equipo(tanque), nullptr) << tanque;
  }
  // Three refusals with the same text: the tank held by a property, the tank held by the equipment
  // list and the boiler of "Uni".
  EXPECT_EQ(textos(), std::vector<std::string>(3, "No se puede eliminar el equipo. Pertenece a un sistema"));
  sumidero_->limpia();
  borra(w_->raizUnidades, "Rejilla", "BorrarUT", w_->MenuTerminalesPR);
  borra(w_->raizDemandas, "Cocina", "BorrarDemandaACS", w_->MenudemandaACSPR);
  EXPECT_EQ(textos(), (std::vector<std::string>{"No puede usar esta unidad terminal. Pertenece a un Sistema",
                                                "No se puede eliminar la demanda. Pertenece a un sistema"}));
  // A refusal says why under a caption.
  for (const mensajes::Mensaje& m : sumidero_->mensajes) EXPECT_EQ(m.titulo, "Error") << m.texto;
  // Deleting the system asks first ("No" keeps it), then frees its equipment, and then
  // the equipment's factor.
  sumidero_->limpia();
  // The answer is set before the deletion starts, because the question is put and answered while
  // the menu action runs.
  sumidero_->respuestas = {mensajes::Respuesta::No};
  borra(w_->raizSistemas, "Uni", "BorrarSistema1", w_->MenuSistemaPR);
  EXPECT_NE(bdSistemaBase::DameInstancia(3)->BuscaPorNombre("Uni"), nullptr);
  sumidero_->respuestas = {mensajes::Respuesta::Si};
  borra(w_->raizSistemas, "Uni", "BorrarSistema1", w_->MenuSistemaPR);
  EXPECT_EQ(bdSistemaBase::DameInstancia(3)->BuscaPorNombre("Uni"), nullptr);
  // The messages were not cleared between the two attempts, so the question appears twice, once
  // for "No" and once for "Sí".
  EXPECT_EQ(textos(), std::vector<std::string>(2, "¿Desea borrar el sistema \"Uni\"?"));
  // Every other element free to go is asked about too: "No" keeps it, "Sí" deletes it.
  struct Caso {
    // One deletable element: where it stands in the tree, which menu action deletes it and the
    // words of its question. The lookup is a function so that it runs afresh after each attempt
    // instead of keeping a pointer to a deleted element.
    QTreeWidgetItem* raiz;
    const char *nombre, *boton, *pregunta;
    QMenu* menu;
    std::function<ObjetoBase*()> busca;
  };
  // The order counts. "Usada" is free because "Uni" has just been deleted, and "FUsado" becomes
  // free when "Usada" goes; with these two swapped, the factor's deletion would be refused instead
  // of asked about.
  const Caso casos[] = {
      {w_->raizEquipos, "Usada", "BorrarEquipos1", "el equipo", w_->MenuEquiposPR, [&] { return equipo("Usada"); }},
      {w_->raizFactores, "FUsado", "BorrarTabla1", "el factor de corrección", w_->MenuTablasPR,
       [&] { return factor("FUsado"); }},
      {w_->raizUnidades, "Boca", "BorrarUT", "la unidad terminal", w_->MenuTerminalesPR,
       [] { return bdUnidadesTerminales::DameInstancia(3)->BuscaPorNombre("Boca"); }},
      {w_->raizDemandas, "Bano", "BorrarDemandaACS", "la demanda ACS", w_->MenudemandaACSPR,
       [] { return bddemandaACS::DameInstancia(3)->BuscaPorNombre("Bano"); }},
  };
  for (const Caso& c : casos) {
    // Cleared once per case, so both attempts leave their question in the list. For the first case
    // it reads ¿Desea borrar el equipo "Usada"? two times.
    sumidero_->limpia();
    sumidero_->respuestas = {mensajes::Respuesta::No};
    borra(c.raiz, c.nombre, c.boton, c.menu);
    EXPECT_NE(c.busca(), nullptr) << c.nombre;
    sumidero_->respuestas = {mensajes::Respuesta::Si};
    borra(c.raiz, c.nombre, c.boton, c.menu);
    EXPECT_EQ(c.busca(), nullptr) << c.nombre;
    EXPECT_EQ(textos(), std::vector<std::string>(2, std::string("¿Desea borrar ") + c.pregunta + " \"" + c.nombre + "\"?"));
  }
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios Brimsel"));
}

// ---------------------------------------------------------------- imports

TEST_F(EditoresSistemas, TheImportMenusListTheLibraryAndCopyItsElements) {
  // Library factors F1 (also in the project) and F2; a library boiler naming them and
  // a missing F3; a library factor that shares a boiler's name.
  bdTablas* libreria = bdTablas::DameInstancia(0);
  // Each library table gets one row of values. The project's own "F1", added below, has none, so
  // the number of rows tells later whether an import overwrote it.
  for (const char* n : {"F1", "F2", "Caldera de gas natural"}) {
    auto* t = new TablasTip1(n);
    t->PonPropiedad("TipoTabla", "EQ_Caldera");
    t->AnadeValorVI("7");
    t->AnadeValorVD("0.5");
    libreria->AnadeHijo(t);
  }
  bdTablas::DameInstancia(3)->AnadeHijo(new TablasTip1("F1"));
  // This boiler names one factor the project has, one it lacks and one that exists nowhere, which
  // covers the three outcomes of importing a piece of equipment with its factors.
  auto* conTablas = new EQ_Caldera("ConTablas");
  conTablas->PonPropiedad("cap_T", "F1");
  conTablas->PonPropiedad("ren_T", "F2");
  conTablas->PonPropiedad("ren_FCP_Potencia", "F3");
  bdEquipos::DameInstancia(0)->AnadeHijo(conTablas);

  // A right click on "Equipos": the submenu groups the library by type text.
  w_->CompletarSistemasReferencia->setCurrentIndex(1);
  w_->tvProyecto->setCurrentItem(w_->raizEquipos);
  w_->MenuArbolProyecto(5, 5);
  ASSERT_TRUE(w_->MenuEquiposPR->isVisible());
  EXPECT_TRUE(w_->ImportarEquipo->menuAction()->isVisible());
  // Action 1 of this menu is the deletion. It is hidden on the root, where there is nothing to
  // delete, and appears on an element, where the import is hidden instead.
  EXPECT_FALSE(w_->MenuEquiposPR->actions()[1]->isVisible());
  QMenu* calderas = nullptr;
  for (QAction* a : w_->ImportarEquipo->actions())
    if (a->text() == QString::fromUtf8("Caldera eléctrica o de combustible")) calderas = a->menu();
  ASSERT_NE(calderas, nullptr);
  QStringList nombres;
  for (QAction* a : calderas->actions()) nombres << a->text();
  // The names and their order are both fixed here, and the triggers further down depend on them:
  // index 1 is "Caldera de gasoleo" and index 2 is "ConTablas".
  EXPECT_EQ(nombres, (QStringList{"Caldera de gas natural", "Caldera de gasoleo", "ConTablas"}));
  w_->MenuEquiposPR->hide();
  // An element-kind node rebuilds the submenu but shows nothing; so does a system's zone.
  w_->tvProyecto->setCurrentItem(w_->raizEquipos->child(0));
  w_->MenuArbolProyecto(5, 5);
  EXPECT_FALSE(w_->MenuEquiposPR->isVisible());
  w_->tvProyecto->setCurrentItem(nodo(w_->raizSistemas, "Salon"));
  w_->MenuArbolProyecto(5, 5);
  EXPECT_FALSE(w_->MenuSistemaPR->isVisible());
  // An element: delete, no import.
  w_->tvProyecto->setCurrentItem(nodo(w_->raizEquipos, "Libre"));
  w_->MenuArbolProyecto(5, 5);
  EXPECT_FALSE(w_->ImportarEquipo->menuAction()->isVisible());
  EXPECT_TRUE(w_->MenuEquiposPR->actions()[1]->isVisible());
  w_->MenuEquiposPR->hide();

  // The equipment brings its factors: F2 copied, F1 kept, F3 told.
  calderas->actions()[2]->trigger();
  EXPECT_EQ(textos(), (std::vector<std::string>{"El equipo: ConTablas tiene tablas asociadas se importaran estas tablas",
                                                "factor de corrección 'F3' no encontrado"}));
  ASSERT_NE(equipo("ConTablas"), nullptr);
  ASSERT_NE(factor("F2"), nullptr);
  // No rows means the project's own empty "F1" is still there. The library's "F1" would have
  // brought one row.
  EXPECT_EQ(dynamic_cast<TablasTip1*>(factor("F1"))->DameNumeroFilas(), 0);
  EXPECT_NE(nodo(w_->raizEquipos, "ConTablas"), nullptr);
  // A second import of a used name is numbered, without a message.
  sumidero_->limpia();
  calderas->actions()[1]->trigger();
  calderas->actions()[1]->trigger();
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_NE(equipo("Caldera de gasoleo"), nullptr);

  // A factor three times: one copy, and the later imports say it is there already.
  w_->tvProyecto->setCurrentItem(w_->raizFactores);
  w_->MenuArbolProyecto(5, 5);
  w_->MenuTablasPR->hide();
  // Looks for the factor that shares its name with a library boiler. Searching the factors' menu
  // makes sure the table is imported here and not the boiler.
  QAction* f2 = nullptr;
  for (QAction* g : w_->ImportarTabla->actions())
    for (QAction* a : g->menu()->actions())
      if (a->text() == "Caldera de gas natural") f2 = a;
  ASSERT_NE(f2, nullptr);
  sumidero_->limpia();
  const int factores = bdTablas::DameInstancia(3)->NumeroHijos();
  for (int i = 0; i < 3; ++i) f2->trigger();
  // Three triggers, one new factor. The first import is silent and the other two each give the
  // same message, which is why the list checked below has two entries.
  EXPECT_EQ(bdTablas::DameInstancia(3)->NumeroHijos(), factores + 1);
  EXPECT_NE(factor("Caldera de gas natural"), nullptr);
  const std::string dicho = "El factor de corrección \"Caldera de gas natural\" ya está en el proyecto: no se "
                            "importa de nuevo. Se elige en las listas de los equipos.";
  EXPECT_EQ(textos(), (std::vector<std::string>{dicho, dicho}));

  // "Importar" on a boiler panel imports the boiler of that name, not the factor.
  const int equipos = bdEquipos::DameInstancia(3)->NumeroHijos();
  // The accept button is turned into an import button, in caption and in action. It then looks in
  // the library for the name being edited, and EnlazaAceptar at the end turns it back.
  w_->EnlazaImportar("Cal_Aceptar");
  EXPECT_EQ(w_->findChild<QPushButton*>("Cal_Aceptar")->text(), "Importar");
  edita("PanelEQ_Caldera", "Caldera de gas natural");
  pulsa("Cal_Aceptar");
  // The equipment grows by one although a factor of the same name exists in both the library and
  // the project, so the button searches by kind as well as by name.
  EXPECT_EQ(bdEquipos::DameInstancia(3)->NumeroHijos(), equipos + 1);
  EXPECT_NE(equipo("Caldera de gas natural"), nullptr);
  // The panel stays on show: the user is where he was.
  EXPECT_TRUE(w_->DamePanel("PanelEQ_Caldera")->isVisible());
  sumidero_->limpia();
  // A name the library does not have gives one message.
  edita("PanelEQ_Caldera", "Ninguna");
  pulsa("Cal_Aceptar");
  EXPECT_EQ(textos(), std::vector<std::string>{"Error en la importación. Nombre no encontrado."});
  w_->EnlazaAceptar("Cal_Aceptar");
  EXPECT_EQ(w_->findChild<QPushButton*>("Cal_Aceptar")->text(), "Aceptar");
}

// ---------------------------------------------------------------- factor editors

TEST_F(EditoresSistemas, TheTableChoiceChecksItsFieldsAndSetsTheVariableCount) {
  w_->tabladeComportamiento1Click();
  EXPECT_TRUE(w_->DamePanel("PanelElegirTabla")->isVisible());
  EXPECT_TRUE(w_->nuevoElemento);
  // Incomplete and named like a factor an equipment uses: two messages.
  escribe("NombreTabla", "FUsado");
  // The checks do not stop at the first fault here: with no kind chosen and a taken name, both
  // messages appear, the missing kind first.
  pulsa("AceptarEleTabla");
  EXPECT_EQ(textos(), (std::vector<std::string>{"Elija un tipo de equipo", "Ya existe una tabla con ese nombre"}));
  sumidero_->limpia();
  escribe("NombreTabla", "");
  pulsa("AceptarEleTabla");
  // An empty name is reported alone, even though the kind is still not chosen, so this check comes
  // before the others and ends the accept.
  EXPECT_EQ(textos(), std::vector<std::string>{"La tabla debe tener un Nombre"});
  escribe("NombreTabla", "T");
  elige("Tipos", "Equipo caldera eléctrica o combustible");
  // The boiler has four factor properties, and choosing the kind must refill the second list with
  // those four.
  EXPECT_EQ(control<QComboBox>("TiposTabla")->count(), 4);
  sumidero_->limpia();
  pulsa("AceptarEleTabla");
  EXPECT_EQ(textos(), std::vector<std::string>{"Elija un tipo de tabla"});
  // The boiler's time factor has no table: nothing is built.
  elige("TiposTabla", "Rendimiento a carga parcial (tiempo)");
  pulsa("AceptarEleTabla");
  EXPECT_TRUE(w_->DamePanel("PanelElegirTabla")->isVisible());
  // One row per number of variables. A one-variable property leaves columns and depth disabled, a
  // two-variable one enables the columns and shows the second name, and a three-variable one adds
  // the depth and the third name.
  struct Caso {
    const char* tipo;
    const char* propiedad;
    bool columnas, profundidad, segunda, tercera;
  };
  for (const Caso& c :
       {Caso{"Equipo caldera eléctrica o combustible", "Capacidad según las temperaturas", false,
             false, false, false},
        Caso{"Equipo caldera eléctrica o combustible", "Rendimiento a carga parcial (potencia)", true, false,
             true, false},
        Caso{"Equipo unidad exterior en expansión directa",
             "Capacidad sensible de refrigeración según las temperaturas", true, true, true, true}}) {
    elige("Tipos", c.tipo);
    elige("TiposTabla", c.propiedad);
    EXPECT_EQ(control("NumCol")->isEnabled(), c.columnas) << c.propiedad;
    EXPECT_EQ(control("Profundidad")->isEnabled(), c.profundidad) << c.propiedad;
    // isVisibleTo asks whether the control would show if the window were on show, so the answer
    // depends on the hiding done between the control and w_ and not on the state of the screen.
    EXPECT_EQ(control("nomV2")->isVisibleTo(w_), c.segunda) << c.propiedad;
    EXPECT_EQ(control("l2")->isVisibleTo(w_), c.tercera) << c.propiedad;
  }
  // One variable: the grid's size follows its rows up to 200 pixels.
  elige("Tipos", "Equipo caldera eléctrica o combustible");
  elige("TiposTabla", kCapT);
  // With five rows the grid is 128 pixels high and 133 wide. With eight it stands at the limit of
  // 200 and is 20 pixels wider.
  for (auto [filas, alto, ancho] : {std::tuple{5, 128, 133}, std::tuple{8, 200, 153}}) {
    w_->tabladeComportamiento1Click();
    escribe("NombreTabla", "T");
    elige("Tipos", "Equipo caldera eléctrica o combustible");
    elige("TiposTabla", kCapT);
    control<QSpinBox>("NumFilas")->setValue(filas);
    pulsa("AceptarEleTabla");
    ASSERT_TRUE(w_->DamePanel("PanelTabTip1")->isVisible());
    EXPECT_EQ(w_->ListaVal1->rowCount(), filas);
    EXPECT_EQ(w_->ListaVal1->height(), alto);
    EXPECT_EQ(w_->ListaVal1->width(), ancho);
  }
  EXPECT_EQ(w_->TextoControl("RotTipEquTab1"), "Equipo caldera eléctrica o combustible");
  // The property read as its caption; its key is what is stored.
  EXPECT_EQ(w_->TextoControl("RotTabDisTab1"), kCapT);
  // TextoControl gives the caption the user reads and ClaveControl the key behind it. What is
  // saved must be the key, as the lists and the simulator's files work with keys and not with
  // captions.
  EXPECT_EQ(w_->ClaveControl("RotTabDisTab1"), "cap_T");
  EXPECT_EQ(w_->ClaveControl("RotTipEquTab1"), "EQ_Caldera");
}

// Builds a table of three variables, fills it page by page and checks what is stored. One grid
// shows a page at a time, so the window has to put the visible cells aside at each page change and
// bring them back on return.
TEST_F(EditoresSistemas, ANewThreeVariableTableKeepsItsPagesAndStoresThemInOrder) {
  w_->tabladeComportamiento1Click();
  escribe("NombreTabla", "Tres");
  elige("Tipos", "Equipo unidad exterior en expansión directa");
  elige("TiposTabla", "Capacidad sensible de refrigeración según las temperaturas");
  control<QSpinBox>("Profundidad")->setValue(3);
  control<QSpinBox>("NumCol")->setValue(2);
  control<QSpinBox>("NumFilas")->setValue(2);
  escribe("nomV3", "Text");
  pulsa("AceptarEleTabla");
  ASSERT_TRUE(w_->DamePanel("PanelTabTip3")->isVisible());
  w_->grab().save(QString(SUITE_TEST_WORK) + "/panel-TabTip3.png");
  QTableWidget* v1 = w_->ListaVal3V1;
  QTableWidget* t = w_->ListaVal3;
  // Two rows and two columns of headers surround the 2 by 2 body, which makes a grid of 4 by 4.
  // The grid above it has one column for each of the 3 pages.
  EXPECT_EQ(t->rowCount(), 4);
  EXPECT_EQ(t->columnCount(), 4);
  EXPECT_EQ(v1->columnCount(), 3);
  // Red marks the value of the first variable whose page is on show, here the first, and the
  // others stay white.
  EXPECT_EQ(v1->item(1, 0)->background().color(), QColor(255, 0, 0));
  EXPECT_EQ(v1->item(1, 1)->background().color(), QColor(Qt::white));
  // Room for the whole table from the start: 3 pages of 2 rows by 2 columns, 12 values.
  EXPECT_EQ(w_->valoresDependientes.size(), 12u);
  EXPECT_EQ(w_->TextoControl("NomVal3_3"), "Text");
  // Headers refuse clicks; the body takes them.
  EXPECT_FALSE(t->item(0, 3)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(t->item(1, 1)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(t->item(2, 2)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(v1->item(0, 1)->flags() & Qt::ItemIsEditable);
  // The first variable takes 10, 20 and 30, the column headers 1 and 2, and the row headers 100
  // and 101. The ranges do not overlap, so a value stored under the wrong variable can be
  // recognised.
  for (int i = 0; i < 3; ++i) v1->item(1, i)->setText(QString::number(10 * (i + 1)));
  for (int c = 0; c < 2; ++c) t->item(1, 2 + c)->setText(QString::number(c + 1));
  for (int r = 0; r < 2; ++r) t->item(2 + r, 1)->setText(QString::number(100 + r));
  // Value (p, r, c) typed as p*100 + r*10 + c on each page.
  auto tecleaPagina = [&](int p) {
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) t->item(2 + r, 2 + c)->setText(QString::number(p * 100 + r * 10 + c));
  };
  tecleaPagina(0);
  // Moving forward puts page 0 aside and shows page 1, which is still blank, and the red mark
  // moves with it.
  pulsa("Delante");
  EXPECT_EQ(w_->paginaTabla3, 1);
  EXPECT_EQ(t->item(2, 2)->text(), "");
  EXPECT_EQ(v1->item(1, 1)->background().color(), QColor(255, 0, 0));
  tecleaPagina(1);
  pulsa("Atras");
  // Back on page 0, the cell of row 1 and column 1 must again read 0 + 10 + 1, that is 11.
  EXPECT_EQ(t->item(3, 3)->text(), "11");
  pulsa("Delante");
  pulsa("Delante");
  tecleaPagina(2);
  // Pages count from 0, so the third is number 2. Going forward from the last page must stay there
  // and not run past the values.
  pulsa("Delante");
  EXPECT_EQ(w_->paginaTabla3, 2);
  EXPECT_TRUE(w_->factorCambiado);
  pulsa("AceptarTab3");
  auto* tabla = dynamic_cast<TablasTip3*>(factor("Tres"));
  ASSERT_NE(tabla, nullptr);
  EXPECT_EQ(tabla->DameNumeroValoresVI1(), 3);
  // Values are asked for by index and then by variable number, counted from 1: the third value of
  // variable 1 is "30". The line below shows that the row headers became variable 3.
  EXPECT_EQ(tabla->DameValorVI(2, 1), "30");
  EXPECT_EQ(tabla->DameValorVI(1, 3), "101");
  // The stored order is page, then row, then column. For p = 2, r = 1 and c = 0 the index is 8 + 2
  // + 0 = 10, and the value there must be 210.
  for (int p = 0; p < 3; ++p)
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c)
        EXPECT_EQ(std::stof(tabla->DameValorVD(p * 4 + r * 2 + c)), static_cast<float>(p * 100 + r * 10 + c));
  EXPECT_EQ(propiedad(tabla, "TipoTabla"), "EQ_ED_UnidadExterior");
  EXPECT_EQ(propiedad(tabla, "SubTipo"), "capSenRef_T");
  EXPECT_EQ(propiedad(tabla, "nomVariable3"), "Text");
  bool modificado = false;
  tabla->DamePropiedad("Modificado", modificado);
  EXPECT_TRUE(modificado);
  // The independent values' cells are emptied, the list of values too.
  EXPECT_EQ(v1->item(1, 0)->text(), "");
  EXPECT_TRUE(w_->valoresDependientes.empty());
  EXPECT_FALSE(w_->DamePanel("PanelTabTip3")->isVisible());
}

// Saves tables of one and two variables under free, taken and used names. The two editors differ
// on purpose in these checks: for a taken name one numbers in silence and the other says so, and
// for a used table one stores the values and the other refuses.
TEST_F(EditoresSistemas, TablesAreSavedWithTheirNameRules) {
  // Runs the choice panel for a boiler factor and leaves the matching table editor open. n1 is the
  // number of columns, the values of the first variable, and n2 the number of rows.
  auto nuevaTabla = [&](const char* nombre, const char* propiedad, int n1, int n2) {
    w_->tabladeComportamiento1Click();
    escribe("NombreTabla", nombre);
    elige("Tipos", "Equipo caldera eléctrica o combustible");
    elige("TiposTabla", propiedad);
    control<QSpinBox>("NumCol")->setValue(n1);
    control<QSpinBox>("NumFilas")->setValue(n2);
    pulsa("AceptarEleTabla");
  };
  // Two variables: 3 values of the first, 2 of the second, dependent values row by row.
  nuevaTabla("FLibre", "Rendimiento a carga parcial (potencia)", 3, 2);
  ASSERT_TRUE(w_->DamePanel("PanelTabTip2")->isVisible());
  QTableWidget* t = w_->ListaVal2;
  // Two header columns and 3 values make five, and two header rows and 2 values make four. The
  // spans below stretch each variable's name over its own values.
  ASSERT_EQ(t->columnCount(), 5);
  ASSERT_EQ(t->rowCount(), 4);
  EXPECT_EQ(t->item(0, 2)->text(), "Vi1");
  EXPECT_EQ(t->columnSpan(0, 2), 3);
  EXPECT_EQ(t->rowSpan(2, 0), 2);
  // The first variable gets 2, 3 and 4 and the second 20 and 30, and each body cell is row * 10 +
  // column. Read row by row the body is 22, 23, 24, 32, 33, 34, the order expected in the stored
  // table.
  for (int c = 2; c < 5; ++c) t->item(1, c)->setText(QString::number(c));
  for (int r = 2; r < 4; ++r) t->item(r, 1)->setText(QString::number(10 * r));
  for (int r = 2; r < 4; ++r)
    for (int c = 2; c < 5; ++c) t->item(r, c)->setText(QString::number(r * 10 + c));
  pulsa("AceptarTab2");
  // "FLibre" is taken: "tabla" and a number, told.
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  const std::string prefijo = "Ya existe un factor de corrección con ese nombre: se renombrará a ";
  ASSERT_EQ(textos()[0].rfind(prefijo, 0), 0u);
  // The number in the new name is not fixed in advance, so the name is cut from the end of the
  // message and used to find the table.
  const std::string creada = textos()[0].substr(prefijo.size());
  EXPECT_EQ(creada.rfind("tabla", 0), 0u);
  auto* dos = dynamic_cast<TablasTip2*>(factor(creada));
  ASSERT_NE(dos, nullptr);
  std::vector<float> vd;
  for (int k = 0; k < 6; ++k) vd.push_back(std::stof(dos->DameValorVD(k)));
  EXPECT_EQ(vd, (std::vector<float>{22, 23, 24, 32, 33, 34}));
  EXPECT_EQ(dos->DameValorVI2(1), "30");
  EXPECT_EQ(propiedad(dos, "TipoTabla"), "EQ_Caldera");
  // The saved table reaches the simulator's document.
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("FactoresCorreccion");
  bdTablas::DameInstancia(3)->EscribeXMLEquipo(raiz);
  bool escrita = false;
  for (pugi::xml_node n : raiz.children()) escrita |= std::string(n.attribute("nombre").value()) == creada;
  EXPECT_TRUE(escrita);

  // One variable under a taken name: numbered, in silence.
  sumidero_->limpia();
  nuevaTabla("FLibre", kCapT, 1, 2);
  w_->ListaVal1->item(0, 0)->setText("5");
  w_->ListaVal1->item(0, 1)->setText("0.7");
  pulsa("AceptarTab1");
  EXPECT_TRUE(sumidero_->mensajes.empty());
  // The fixture's two factors plus the two tables saved so far in this test.
  EXPECT_EQ(bdTablas::DameInstancia(3)->NumeroHijos(), 4);
  EXPECT_EQ(w_->ListaVal1->item(0, 1)->text(), "");

  // An existing table an equipment uses: the one-variable editor stores its values,
  // the two-variable editor nothing.
  sumidero_->limpia();
  // edita loads nothing, so the cells and the labels are filled by hand below. The changed flag is
  // lowered too, to show that the table's "Modificado" mark follows that flag and not the mere act
  // of accepting.
  edita("PanelTabTip1", "FUsado");
  w_->factorCambiado = false;
  w_->ListaVal1->setRowCount(1);
  // PonCeldaRejilla takes the column before the row, the reverse of QTableWidget::item. The two
  // calls write 9 and 0.9 into the single row.
  w_->PonCeldaRejilla("ListaVal1", 0, 0, "9");
  w_->PonCeldaRejilla("ListaVal1", 1, 0, "0.9");
  escribe("RotNomTabTip1", "FUsado");
  escribe("RotTipEquTab1", "EQ_Caldera");
  pulsa("AceptarTab1");
  auto* usado = dynamic_cast<TablasTip1*>(factor("FUsado"));
  ASSERT_EQ(usado->DameNumeroFilas(), 1);
  EXPECT_EQ(propiedad(usado, "TipoTabla"), "EQ_Caldera");  // a class name is kept as it stands
  // Starts as true, so the check also fails if the property is never written.
  bool modificado = true;
  usado->DamePropiedad("Modificado", modificado);
  EXPECT_FALSE(modificado);
  EXPECT_TRUE(sumidero_->mensajes.empty());
  auto* usada2 = new TablasTip2("Usada2");
  bdTablas::DameInstancia(3)->AnadeHijo(usada2);
  equipo("Libre")->PonPropiedad("ren_T", "Usada2");
  edita("PanelTabTip2", "Usada2");
  t->item(1, 2)->setText("99");
  pulsa("AceptarTab2");
  // The table was created without values, and a refused accept must leave it that way in spite of
  // the 99 typed into the grid.
  EXPECT_EQ(usada2->DameNumeroValoresVI1(), 0);
  EXPECT_EQ(textos(), std::vector<std::string>{"El factor de corrección 'Usada2' . Esta siendo usado por un equipo"});
  // Renames: to an empty name, to another factor's name; to its own name changes nothing.
  sumidero_->limpia();
  // Three names for the table saved above: an empty one and a taken one give a message each, and
  // its own name gives none, so two messages are expected in all.
  for (const char* nombre : {"", "FUsado", creada.c_str()}) {
    edita("PanelTabTip2", creada.c_str());
    escribe("RotNomTabTip2", nombre);
    pulsa("AceptarTab2");
  }
  EXPECT_EQ(textos(), (std::vector<std::string>{"La tabla debe tener un Nombre",
                                                "Ya existe un factor de corrección con ese nombre"}));
  EXPECT_NE(factor(creada), nullptr);
}

// Builds a curve's grids from the chosen numbers of variables and terms, checks the formula shown,
// and stores the curve. It then covers the name rules for a new curve, for an edited one and for
// one that an equipment uses.
TEST_F(EditoresSistemas, TheCurveEditorBuildsItsGridsAndStoresTheCurve) {
  w_->Controlador()->LlenaTablasEquipo("UT_ED_UnidadInterior");
  auto* usada = new Curvas("CurvaUsada");
  usada->PonPropiedad("tipoObjeto", "EQ_Caldera");
  bdTablas::DameInstancia(3)->AnadeHijo(usada);
  equipo("Libre")->PonPropiedad("ren_T", "CurvaUsada");
  auto nuevaCurva = [&](int variables, int terminos) {
    w_->CurvadeComportamiento1Click();
    EXPECT_TRUE(w_->DamePanel("PanelElegirCurva")->isVisible());
    control<QSpinBox>("Cur_NumVar")->setValue(variables);
    control<QSpinBox>("Cur_NumFil")->setValue(terminos);
    pulsa("AceptarElegirCurva");
  };
  nuevaCurva(2, 3);
  ASSERT_TRUE(w_->DamePanel("PanelCurva")->isVisible());
  QTableWidget* g = w_->GridCurvas;
  QTableWidget* m = w_->Cur_MaxMin;
  // A header row and 3 terms make four rows; the label, the coefficient and one exponent per
  // variable make four columns. The grid of limits has the label and one column per variable.
  ASSERT_EQ(g->rowCount(), 4);
  ASSERT_EQ(g->columnCount(), 4);
  ASSERT_EQ(m->columnCount(), 3);
  EXPECT_EQ(g->item(0, 1)->text(), "Coeficientes");
  EXPECT_EQ(g->item(0, 3)->text(), "Exponente VI2");
  EXPECT_EQ(g->item(3, 0)->text(), QString::fromUtf8("Término 3"));
  EXPECT_EQ(m->item(0, 2)->text(), "VI2");
  EXPECT_EQ(m->item(3, 0)->text(), QString::fromUtf8("Mínimo"));
  // Missing fields: nothing is created.
  const int antes = bdTablas::DameInstancia(3)->NumeroHijos();
  pulsa("AceptarCurva");
  EXPECT_EQ(textos(), std::vector<std::string>{"Debe Completar todos los campos: falta \"Nombre\""});
  EXPECT_EQ(bdTablas::DameInstancia(3)->NumeroHijos(), antes);
  const char* coeficientes[] = {"1.2", "0.5", "-0.3"};
  // Each row is a term: its coefficient, then the exponents of VI1 and VI2. The exponents of VI1
  // run 0, 1, 2 and those of VI2 are 1, 0, 1, so the formula below must drop a variable of
  // exponent 0, leave out an exponent of 1 and turn -0.3 into a subtraction.
  for (int r = 1; r <= 3; ++r) {
    g->item(r, 1)->setText(coeficientes[r - 1]);
    g->item(r, 2)->setText(QString::number(r - 1));
    g->item(r, 3)->setText(QString::number(r % 2));
  }
  EXPECT_EQ(w_->TextoControl("formula"), "1.2 VI2 + 0.5 VI1 - 0.3 VI1² VI2");
  // Row 1 holds the name of the variable, row 2 its maximum and row 3 its minimum. The column of
  // VI2 is left blank, and the curve is accepted all the same.
  m->item(1, 1)->setText("Text");
  m->item(2, 1)->setText("40");
  elige("TipoCurvaEquipo", "Caldera eléctrica o de combustible");
  elige("TipoCurva", "Rendimiento según las temperaturas");
  // A new curve whose typed name an equipment uses keeps its numbered name.
  escribe("NombreCurva", "CurvaUsada");
  sumidero_->limpia();
  pulsa("AceptarCurva");
  EXPECT_FALSE(w_->DamePanel("PanelCurva")->isVisible());
  ASSERT_EQ(bdTablas::DameInstancia(3)->NumeroHijos(), antes + 1);
  // New factors go to the end of the container, so the count taken before the accept is the index
  // of the new curve.
  auto* curva = dynamic_cast<Curvas*>(bdTablas::DameInstancia(3)->DameHijo(antes));
  ASSERT_NE(curva, nullptr);
  // The generated name begins with "Curva", but so does "CurvaUsada". The prefix alone would prove
  // nothing, hence the second check.
  EXPECT_EQ(curva->nombre.rfind("Curva", 0), 0u);
  EXPECT_NE(curva->nombre, "CurvaUsada");
  EXPECT_EQ(curva->DameNumeroCoeficientes(), 3);
  // Exponents are stored in one list, term after term. With two variables the third term has
  // indices 4 and 5, which hold its 2 and its 1.
  EXPECT_EQ(curva->DameExponente(4), "2");
  EXPECT_EQ(curva->DameExponente(5), "1");
  EXPECT_EQ(curva->DameNombreVI(0), "Text");
  EXPECT_EQ(propiedad(curva, "numeroVariablesIndependientes"), "2");
  EXPECT_EQ(propiedad(curva, "tipoObjeto"), "EQ_Caldera");
  EXPECT_EQ(propiedad(curva, "tipoPropiedad"), "ren_T");
  // It is now a boiler's ren_T factor, offered in that list only.
  w_->Controlador()->LlenaTablasEquipo("EQ_Caldera");
  EXPECT_GE(control<QComboBox>("Cal_ren_T")->findText(QString::fromStdString(curva->nombre)), 0);
  EXPECT_LT(control<QComboBox>("Cal_cap_T")->findText(QString::fromStdString(curva->nombre)), 0);

  // The user chose its class: an edit.
  bool modificado = false;
  curva->DamePropiedad("Modificado", modificado);
  EXPECT_TRUE(modificado);
  // Edited again: another factor's name is refused.
  const std::string nombre = curva->nombre;
  edita("PanelCurva", nombre.c_str());
  escribe("NombreCurva", "FLibre");
  sumidero_->limpia();
  pulsa("AceptarCurva");
  EXPECT_EQ(textos(), std::vector<std::string>{"Ya existe un factor de corrección con ese nombre"});
  EXPECT_EQ(curva->nombre, nombre);
  // A curve an equipment uses: told at every accept, its name kept, its data stored;
  // shown and accepted without an edit, it is not marked changed.
  sumidero_->limpia();
  edita("PanelCurva", "CurvaUsada");
  escribe("NombreCurva", "CurvaUsada");
  // The grid still holds the three terms of the curve before, as edita loads nothing. Accepting
  // therefore writes 3 coefficients into a curve that had none, while the lowered flag keeps it
  // from being marked as changed.
  w_->factorCambiado = false;
  pulsa("AceptarCurva");
  EXPECT_EQ(textos(),
            std::vector<std::string>{"El factor de corrección 'CurvaUsada' . Esta siendo usado por un equipo"});
  EXPECT_EQ(usada->DameNumeroCoeficientes(), 3);
  usada->DamePropiedad("Modificado", modificado);
  EXPECT_FALSE(modificado);
}

TEST_F(EditoresSistemas, FactorsShowTheirKindAndPropertyByCaptionAndAcceptedUnchangedSaveTheSameBytes) {
  // A one-variable table brought from the library's autonomous units (a kind the editor
  // has no caption for), a two-variable table and a curve, none used by an equipment.
  auto* autonomo = new TablasTip1("Autonomo FCP");
  autonomo->PonPropiedad("TipoTabla", "Autónomo aire-aire");
  autonomo->PonPropiedad("SubTipo", "conRef_FCP");
  autonomo->PonPropiedad("nomVariable1", "FCP");
  autonomo->PonPropiedad("MinVarInd1", "0.25");
  autonomo->PonPropiedad("MaxVarInd1", "1");
  for (auto [x, y] : {std::pair{"0.25", "0.4"}, std::pair{"1", "1"}}) {
    autonomo->AnadeValorVI(x, 1);
    autonomo->AnadeValorVD(y);
  }
  auto* dos = new TablasTip2("Consumo SF");
  dos->PonPropiedad("TipoTabla", "EQ_ED_AireAire_SF");
  dos->PonPropiedad("SubTipo", "conRef_T");
  // Two values per variable need four dependent ones.
  for (const char* x : {"20", "35"}) dos->AnadeValorVI(x, 1);
  for (const char* x : {"19", "24"}) dos->AnadeValorVI(x, 2);
  for (const char* y : {"0.9", "1.1", "0.85", "1.05"}) dos->AnadeValorVD(y);
  auto* curva = new Curvas("Consumo BDC FCP");
  curva->PonPropiedad("tipoObjeto", "EQ_ED_AireAire_BDC");
  curva->PonPropiedad("tipoPropiedad", "conCal_FCP");
  curva->PonPropiedad("numeroVariablesIndependientes", 1.0f);
  for (const char* c : {"0.1", "0.9"}) curva->AnadeCoeficiente(c);
  for (const char* e : {"0", "1"}) curva->AnadeExponente(e);
  curva->AnadeNombreVI("FCP");
  curva->AnadeMaxVI("1");
  curva->AnadeMinVI("0");
  for (ObjetoBase* f : {static_cast<ObjetoBase*>(autonomo), static_cast<ObjetoBase*>(dos), static_cast<ObjetoBase*>(curva)})
    bdTablas::DameInstancia(3)->AnadeHijo(f);
  w_->ActualizaArbolProyecto();
  ProgramaPrincipal& p = programa_->Ventana().Programa();
  const std::string fichero = ProgramaPrincipal::RutaXMLSistemas(p.rutaProyecto, p.nombreProyecto);
  // Reads the file as raw bytes, so a difference in line ends counts too. A file that cannot be
  // opened gives an empty text, and two empty texts would be equal, so the search for "conRef_FCP"
  // below makes sure something was read.
  auto lee = [&fichero] {
    std::stringstream t;
    t << std::ifstream(fichero, std::ios::binary).rdbuf();
    return t.str();
  };
  ASSERT_TRUE(p.EscribeXMLSistemas());
  const std::string antes = lee();
  ASSERT_NE(antes.find("conRef_FCP"), std::string::npos);

  // The project's tab and each factor clicked in its tree, its panel accepted as shown.
  auto* pestanas = w_->CompletarSistemasReferencia->findChild<QTabBar*>();
  // From here on the test uses real mouse events instead of calling the handlers, so the
  // connections between the widgets and the window are tested as well.
  QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
  // A mouse click needs the item's rectangle on screen, and an item inside a closed branch has
  // none. Scrolling to the item before each click serves the same end.
  w_->tvProyecto->expandAll();
  auto clica = [&](const char* nombre) {
    QTreeWidgetItem* n = nodo(w_->raizFactores, nombre);
    ASSERT_NE(n, nullptr);
    w_->tvProyecto->scrollToItem(n);
    QTest::mouseClick(w_->tvProyecto->viewport(), Qt::LeftButton, {}, w_->tvProyecto->visualItemRect(n).center());
    QApplication::processEvents();
  };
  auto acepta = [&](const char* boton) {
    auto* b = w_->findChild<QPushButton*>(boton);
    // A button that is not visible could not be pressed by a user, so the test demands that the
    // right panel is open before it sends the click.
    ASSERT_TRUE(b && b->isVisible()) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  };
  clica("Autonomo FCP");
  ASSERT_TRUE(w_->DamePanel("PanelTabTip1")->isVisible());
  // The kind has no caption, so its label is empty, while the property next to it is known and
  // reads as a caption.
  EXPECT_EQ(w_->TextoControl("RotTipEquTab1"), "");
  EXPECT_EQ(w_->TextoControl("RotTabDisTab1"), "Consumo de refrigeración a carga parcial");
  acepta("AceptarTab1");
  clica("Consumo SF");
  ASSERT_TRUE(w_->DamePanel("PanelTabTip2")->isVisible());
  EXPECT_EQ(w_->TextoControl("RotTipEquiTip2"), "Expansión directa aire-aire sólo frío");
  EXPECT_EQ(w_->TextoControl("RotTabDisTab2"), "Consumo de refrigeración según las temperaturas");
  acepta("AceptarTab2");
  clica("Consumo BDC FCP");
  ASSERT_TRUE(w_->DamePanel("PanelCurva")->isVisible());
  EXPECT_EQ(control<QComboBox>("TipoCurva")->currentText().toStdString(), "Consumo de calefacción a carga parcial");
  acepta("AceptarCurva");
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_EQ(propiedad(autonomo, "TipoTabla"), "Autónomo aire-aire");
  EXPECT_EQ(propiedad(autonomo, "SubTipo"), "conRef_FCP");
  ASSERT_TRUE(p.EscribeXMLSistemas());
  // The three accepts changed nothing in the file written for the simulator, byte for byte.
  EXPECT_EQ(lee(), antes);
}

// The cooling-only unit's lists take library factors labelled "Autónomo aire-aire", and take them
// only when the number of variables suits the property. The cases cover both a fitting and an
// unfitting table for these properties.
TEST_F(EditoresSistemas, TheCoolingOnlyUnitsListsComeFromTheLibrarysAutonomousFactors) {
  struct Caso {
    ObjetoBase* factor;
    const char* subtipo;
    const char* lista;  // null: offered nowhere
  };
  // In the fitting cases a part-load factor has one variable, the consumption by temperatures two
  // and the sensible capacity three. A4, A5 and A6 carry a valid property but the wrong number of
  // variables, so no list may show them.
  const Caso casos[] = {
      {new TablasTip1("A1"), "capTotRef_FCP", "capTotRef_FCP"}, {new TablasTip2("A2"), "conRef_T", "conRef_T"},
      {new TablasTip3("A3"), "capSenRef_T", "capSenRef_T"},     {new TablasTip1("A4"), "capSenRef_T", nullptr},
      {new TablasTip2("A5"), "conRef_FCP", nullptr},            {new TablasTip1("A6"), "capTotRef_T", nullptr},
  };
  for (const Caso& c : casos) {
    c.factor->PonPropiedad("TipoTabla", "Autónomo aire-aire");
    c.factor->PonPropiedad("SubTipo", c.subtipo);
    bdTablas::DameInstancia(0)->AnadeHijo(c.factor);
  }
  // Another label is never offered.
  auto* otra = new TablasTip1("B1");
  otra->PonPropiedad("TipoTabla", "EQ_ED_AireAire_SF");
  otra->PonPropiedad("SubTipo", "capTotRef_FCP");
  bdTablas::DameInstancia(0)->AnadeHijo(otra);
  // A leftover entry shows whether filling a list first empties it. This list has no fitting
  // factor, so it must end up with nothing in it.
  w_->AnadeALista("conRef_FCP", "viejo");
  w_->Controlador()->LlenaTablasAutonomo();
  for (const char* lista : {"capTotRef_FCP", "conRef_FCP", "capTotRef_T", "conRef_T", "capSenRef_T"}) {
    // The whole contents of each list are compared, so an extra entry such as "B1" or "viejo"
    // fails the test as surely as a missing one.
    QStringList esperados, dados;
    for (const Caso& c : casos)
      if (c.lista && std::string(c.lista) == lista) esperados << QString::fromStdString(c.factor->nombre);
    auto* l = control<QComboBox>(lista);
    for (int i = 0; i < l->count(); ++i) dados << l->itemText(i);
    EXPECT_EQ(dados, esperados) << lista;
  }
}

// Loads unused project factors into their editors through the tree and accepts them as shown.
// Values, class and name must come back the same, and none of the factors may be marked as
// changed.
TEST_F(EditoresSistemas, ProjectFactorsShownAndAcceptedKeepTheirValuesAndClass) {
  // A one-variable boiler table and a 2 x 2 x 2 outdoor-unit table, both unused.
  auto* uno = dynamic_cast<TablasTip1*>(factor("FLibre"));
  uno->AnadeValorVI("5");
  uno->AnadeValorVD("0.75");
  auto* tres = new TablasTip3("T3");
  tres->PonPropiedad("TipoTabla", "EQ_ED_UnidadExterior");
  tres->PonPropiedad("SubTipo", "capSenRef_T");
  // Variable 1 gets 10 and 11, variable 2 gets 20 and 21, and variable 3 gets 30 and 31, so "31"
  // read back later can only be the second value of the third variable.
  for (int v = 1; v <= 3; ++v)
    for (int i = 0; i < 2; ++i) tres->AnadeValorVI(std::to_string(10 * v + i), v);
  for (int k = 0; k < 8; ++k) tres->AnadeValorVD(std::to_string(k + 1));
  bdTablas::DameInstancia(3)->AnadeHijo(tres);
  // A curve of two variables and two terms.
  auto* curva = new Curvas("C2");
  curva->PonPropiedad("tipoObjeto", "EQ_Caldera");
  curva->PonPropiedad("tipoPropiedad", "ren_T");
  curva->PonPropiedad("numeroVariablesIndependientes", 2.0f);
  for (const char* c : {"1.25", "-0.5"}) curva->AnadeCoeficiente(c);
  // With two variables the exponents go in pairs: the first term has 0 and 1, the second 2 and
  // 0.5. Index 3 is thus the second term's exponent for the second variable.
  for (const char* e : {"0", "1", "2", "0.5"}) curva->AnadeExponente(e);
  for (const char* n : {"Text", "FCP"}) curva->AnadeNombreVI(n);
  for (const char* m : {"40", "1"}) curva->AnadeMaxVI(m);
  for (const char* m : {"-10", "0"}) curva->AnadeMinVI(m);
  bdTablas::DameInstancia(3)->AnadeHijo(curva);
  w_->ActualizaArbolProyecto();
  w_->CompletarSistemasReferencia->setCurrentIndex(1);
  for (auto [nombre, boton, panel] : {std::tuple{"FLibre", "AceptarTab1", "PanelTabTip1"},
                                      std::tuple{"T3", "AceptarTab3", "PanelTabTip3"},
                                      std::tuple{"C2", "AceptarCurva", "PanelCurva"}}) {
    selecciona(w_->raizFactores, nombre);
    w_->tvProyectoClick();
    ASSERT_TRUE(w_->DamePanel(panel)->isVisible()) << nombre;
    if (std::string(nombre) == "T3") {
      pulsa("Delante");  // paging does not disturb the values
      EXPECT_EQ(w_->paginaTabla3, 1);
    }
    pulsa(boton);
  }
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_EQ(propiedad(uno, "TipoTabla"), "EQ_Caldera");
  ASSERT_EQ(uno->DameNumeroFilas(), 1);
  EXPECT_EQ(uno->DameValorVD(0), "0.75");
  EXPECT_EQ(propiedad(tres, "TipoTabla"), "EQ_ED_UnidadExterior");
  ASSERT_EQ(tres->DameNumeroValoresVD(), 8);
  // The values 1 to 8 are compared as texts, so both their order and their written form must
  // survive the trip through the grid.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(tres->DameValorVD(k), std::to_string(k + 1)) << k;
  EXPECT_EQ(tres->DameValorVI(1, 3), "31");
  EXPECT_EQ(curva->nombre, "C2");
  EXPECT_EQ(propiedad(curva, "tipoObjeto"), "EQ_Caldera");
  EXPECT_EQ(propiedad(curva, "tipoPropiedad"), "ren_T");
  EXPECT_EQ(propiedad(curva, "numeroVariablesIndependientes"), "2");
  EXPECT_EQ(curva->DameCoeficiente(1), "-0.5");
  EXPECT_EQ(curva->DameExponente(3), "0.5");
  EXPECT_EQ(curva->DameNombreVI(1), "FCP");
  EXPECT_EQ(curva->DameMinVI(0), "-10");
  for (ObjetoBase* f : {static_cast<ObjetoBase*>(uno), static_cast<ObjetoBase*>(tres), static_cast<ObjetoBase*>(curva)}) {
    // Starts as true, so a factor whose mark is never written fails here instead of passing
    // unnoticed.
    bool modificado = true;
    f->DamePropiedad("Modificado", modificado);
    EXPECT_FALSE(modificado) << f->nombre;
  }
}

}  // namespace
