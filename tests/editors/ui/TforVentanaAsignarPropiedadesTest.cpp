// The operating-condition window: the condition shown per node, "Aceptar" with its
// question and generated names, deletion with the use check, the reading of the controls
// and the occupancy breakdown.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <filesystem>

#include "../../schedules/ui/ventanas/EntornoVentanas.h"
#include "core/FabricaHijos.h"
#include "core/ui/UtilUi.h"
#include "editors/ui/TforVentanaAsignarPropiedades.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/DescripcionCondicion.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/ui/TforDescripcionCondicion.h"

namespace {

using mensajes::Respuesta;

// Returns the value as it arrives through the reference. If the object writes nothing the result
// stays empty, so an unset property and an empty one look the same here.
std::string texto(ObjetoBase* o, const std::string& clave) {
  std::string v;
  o->DamePropiedad(clave, v);
  return v;
}

// Lists the direct children only, in tree order. Comparing the whole list checks names, order and
// count at once.
QStringList hijos(QTreeWidgetItem* n) {
  QStringList t;
  for (int i = 0; i < n->childCount(); ++i) t << n->child(i)->text(0);
  return t;
}

// Lists the items and not the edit text, so a name that was typed but never added to an editable
// combo does not show up.
QStringList elementos(QComboBox* c) {
  QStringList t;
  for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
  return t;
}

}  // namespace

// Each test gets a small building with two floors and three spaces, an empty project condition
// list and a shown window. The tests drive the widgets directly, then compare the model, the tree
// and the messages gathered in `sumidero_`.
class VentanaAsignar : public EntornoVentanas {
 protected:
  void SetUp() override {
    EntornoVentanas::SetUp();
    FabricaHijos::reiniciaContadores();
    // P1 { E1, E2 }, P2 { E3 }.
    edificio = Edificio::DameInstancia("Edificio");
    // The building starts with no condition of its own. Spaces fall back on the building's, so a
    // value left here would stop them from showing the temporary condition.
    edificio->PonPropiedad("SpaceCondition", std::string());
    p1 = new Planta("P1");
    edificio->AnadeHijo(p1);
    e1 = new Espacio("E1");
    p1->AnadeHijo(e1);
    e2 = new Espacio("E2");
    p1->AnadeHijo(e2);
    p2 = new Planta("P2");
    edificio->AnadeHijo(p2);
    e3 = new Espacio("E3");
    p2->AnadeHijo(e3);
    // Instance 3 is the project's list, where accepted conditions end up. Instance 0 holds the
    // standard ones, which are only offered by name.
    programa = bdCondicionOperacion::DameInstancia(3);
    ventana = std::make_unique<TforVentanaAsignarPropiedades>();
    ventana->resize(1000, 700);
    ventana->show();
    // The tree is filled from the model at this moment. A test that adds conditions or assigns
    // them directly calls this again before it looks up nodes, and node pointers taken earlier
    // should not be reused after that.
    ventana->RellenaArbol();
    // The first building of a process reports the missing locality list; not ours.
    sumidero_->limpia();
  }
  void TearDown() override {
    // The window goes first because it keeps pointers into the model, such as `condicionActual`.
    // The lists and the building it refers to are released after it.
    ventana.reset();
    bdCondicionOperacion::DameInstancia(3)->LiberaInstancia();
    bdCondicionOperacion::DameInstancia(0)->LiberaInstancia();
    bdDescripcionCondicion::LiberaInstancia();
    Edificio::Libera();
    EntornoVentanas::TearDown();
  }

  // Searches the project list unless another is given. The cast of a null result is null again, so
  // tests can compare with nullptr to prove that a condition does not exist.
  CondicionOperacion* condicion(const std::string& nombre, bdCondicionOperacion* lista = nullptr) {
    lista = lista ? lista : programa;
    return dynamic_cast<CondicionOperacion*>(lista->BuscaPorNombre(nombre));
  }
  // Creates by name and then looks the object up again, so the pointer returned is the one held by
  // the list. It dangles once the window deletes that condition.
  CondicionOperacion* creaCondicion(const std::string& nombre) {
    programa->CreaHijoConNombre(nombre, CondicionOperacion::kTipo, false);
    return condicion(nombre);
  }

  // These helpers rely on the tree's layout: the building is the first top-level item, floors are
  // its children and spaces are theirs, all in the order SetUp adds them. `nodoEspacio(1, 0)` is
  // therefore E3.
  QTreeWidgetItem* nodoEdificio() { return ventana->tvGeometria->topLevelItem(0); }
  QTreeWidgetItem* nodoPlanta(int p) { return nodoEdificio()->child(p); }
  QTreeWidgetItem* nodoEspacio(int p, int e) { return nodoPlanta(p)->child(e); }
  // A fresh selection of the node, even when it is the current one.
  void selecciona(QTreeWidgetItem* n) {
    // Qt reports no change when the current item is set again. Clearing it first makes the window
    // reload its controls from the condition, which tests need after editing the model directly.
    ventana->tvGeometria->setCurrentItem(nullptr);
    ventana->tvGeometria->setCurrentItem(n);
  }
  void acepta() { QTest::mouseClick(ventana->btnAceptar, Qt::LeftButton); }
  // Sets the edit text as typing would, without choosing an item. The literals are UTF-8.
  void nombre(const char* n) { ventana->cbNombre->setEditText(QString::fromUtf8(n)); }

  Edificio* edificio = nullptr;
  Planta *p1 = nullptr, *p2 = nullptr;
  Espacio *e1 = nullptr, *e2 = nullptr, *e3 = nullptr;
  bdCondicionOperacion* programa = nullptr;
  std::unique_ptr<TforVentanaAsignarPropiedades> ventana;
};

TEST_F(VentanaAsignar, TreeShowsFloorsSpacesAndConditionsWithTheirImages) {
  creaCondicion("Oficina");
  p2->PonPropiedad("Condición operación", std::string("Oficina"));
  ventana->RellenaArbol();
  // The two top-level items are the building and the node that groups the conditions.
  ASSERT_EQ(ventana->tvGeometria->topLevelItemCount(), 2);
  EXPECT_EQ(nodoEdificio()->text(0), "Edificio");
  EXPECT_EQ(hijos(nodoEdificio()), QStringList({"P1", "P2"}));
  EXPECT_EQ(hijos(nodoPlanta(0)), QStringList({"E1", "E2"}));
  EXPECT_EQ(ventana->nodoCondiciones->text(0), "Condiciones operacionales");
  EXPECT_EQ(hijos(ventana->nodoCondiciones), QStringList({"Oficina"}));
  EXPECT_EQ(UtilUi::DameIconoNodo(nodoEdificio()), 15);
  EXPECT_EQ(UtilUi::DameIconoNodo(nodoPlanta(0)), 0);
  // P2 has a condition and shows 19, while P1 has none and shows 0. For spaces the pair is 18 and
  // 1.
  EXPECT_EQ(UtilUi::DameIconoNodo(nodoPlanta(1)), 19);
  EXPECT_EQ(UtilUi::DameIconoNodo(nodoEspacio(0, 0)), 1);
  EXPECT_EQ(UtilUi::DameIconoNodo(nodoEspacio(1, 0)), 18);  // through its floor
  EXPECT_EQ(UtilUi::DameIconoNodo(ventana->nodoCondiciones), 7);
  EXPECT_EQ(UtilUi::DameIconoNodo(ventana->nodoCondiciones->child(0)), 20);
  EXPECT_TRUE(nodoPlanta(1)->isExpanded());
}

TEST_F(VentanaAsignar, ANodeShowsItsConditionOrATemporaryOneAndFloorsHideThePages) {
  CondicionOperacion* oficina = creaCondicion("Oficina");
  // Both values differ from what a fresh condition shows, so finding them in the controls later
  // proves they came from this object.
  oficina->pesoMobiliario = 25;
  oficina->cargaPunta = "UNCONDITIONED";
  ventana->RellenaArbol();
  // No condition anywhere: a temporary one with the fresh defaults.
  selecciona(nodoEspacio(0, 0));
  EXPECT_TRUE(ventana->temporal);
  EXPECT_EQ(ventana->cbNombre->currentText(), "Condición");
  EXPECT_EQ(ventana->edPersonas->text(), "1.00");
  EXPECT_EQ(ventana->edPotOcu->text(), "117.21");
  EXPECT_FALSE(ventana->edPotOcu->isEnabled());
  EXPECT_EQ(ventana->cbHorarioO->currentText(), "");  // "Ninguno" is no item
  EXPECT_TRUE(ventana->rbMultizona->isChecked());
  EXPECT_FALSE(ventana->modificado);
  EXPECT_EQ(UtilUi::DameIconoNodo(nodoEspacio(0, 0)), 1);
  // Only "Oficina" is counted: the temporary condition is shown without being added to the project
  // list.
  EXPECT_EQ(programa->NumeroHijos(), 1);

  // The space's own condition is "Ninguno": the building's is shown.
  edificio->PonPropiedad("SpaceCondition", std::string("Oficina"));
  selecciona(nodoEspacio(0, 1));
  EXPECT_FALSE(ventana->temporal);
  EXPECT_EQ(ventana->condicionActual, oficina);
  EXPECT_EQ(ventana->cbNombre->currentText(), "Oficina");
  EXPECT_EQ(ventana->edPeso->text(), "25.00");
  EXPECT_TRUE(ventana->rbNoAcondicionado->isChecked());
  // An unconditioned peak load also disables the choice between the other modes, besides checking
  // its own button.
  EXPECT_FALSE(ventana->rbMultizona->isEnabled());
  EXPECT_EQ(UtilUi::DameIconoNodo(nodoEspacio(0, 1)), 18);

  // The model is changed behind the window's back, so the next selection is what brings the new
  // mode into the controls. The building node shows the condition named in its "SpaceCondition".
  oficina->cargaPunta = "CONDITIONED-TI";
  selecciona(nodoEdificio());
  EXPECT_TRUE(ventana->rbTemImp->isChecked());
  EXPECT_TRUE(ventana->edTemVer->isEnabled());
  EXPECT_EQ(ventana->edTemVer->text(), "30.00");

  // A floor and the grouping node have no condition page to edit. P2 is taken for the floor, and
  // the condition node selected afterwards must bring the pages back.
  for (QTreeWidgetItem* n : {nodoPlanta(1), ventana->nodoCondiciones}) {
    selecciona(n);
    EXPECT_TRUE(ventana->pcPagina->isHidden());
    EXPECT_TRUE(ventana->btnAceptar->isHidden());
    EXPECT_TRUE(ventana->Panel2->isHidden());
  }
  selecciona(ventana->nodoCondiciones->child(0));
  EXPECT_FALSE(ventana->pcPagina->isHidden());
  EXPECT_EQ(ventana->condicionActual, oficina);
}

TEST_F(VentanaAsignar, ANewNameAcceptedOnASpaceCreatesThatConditionAndAssignsIt) {
  selecciona(nodoEspacio(0, 0));
  nombre("Aula");
  ventana->cbTipEsp->setCurrentText("No acondicionado");
  acepta();
  CondicionOperacion* aula = condicion("Aula");
  // The checks below dereference this pointer, so the test has to stop here if nothing was
  // created.
  ASSERT_NE(aula, nullptr);
  EXPECT_EQ(programa->NumeroHijos(), 1);
  EXPECT_EQ(aula->tipoEspacio, "No acondicionado");
  EXPECT_EQ(hijos(ventana->nodoCondiciones), QStringList({"Aula"}));
  EXPECT_EQ(UtilUi::DameIconoNodo(ventana->nodoCondiciones->child(0)), 20);
  EXPECT_EQ(texto(e1, "SistemaCondiciones"), "Aula");
  EXPECT_EQ(texto(e1, "SistemaCondiciones"), "Aula");
  // Accepting copies the space type from the condition to the space as well as assigning the
  // condition's name.
  EXPECT_EQ(texto(e1, "TipoEspacio"), "No acondicionado");
  EXPECT_EQ(UtilUi::DameIconoNodo(nodoEspacio(0, 0)), 18);
  EXPECT_TRUE(cambiado());
  EXPECT_FALSE(ventana->modificado);
  // Creating a condition under a new name asks nothing. The overwrite question is for changes to a
  // condition that already exists.
  EXPECT_TRUE(sumidero_->mensajes.empty());

  // Accepting the temporary condition unchanged creates "Condición".
  selecciona(nodoEspacio(1, 0));
  acepta();
  // Names in the model are Latin-1, with the single byte f3 for the accented letter, while widget
  // texts and messages are compared with UTF-8 literals. A UTF-8 name would not match here.
  EXPECT_NE(condicion("Condici\xf3n"), nullptr);
  EXPECT_EQ(texto(e3, "SistemaCondiciones"), "Condici\xf3n");

  // An empty name is refused.
  selecciona(nodoEspacio(0, 1));
  nombre("");
  acepta();
  // Still "Aula" and "Condición": the refusal adds nothing to the list.
  EXPECT_EQ(programa->NumeroHijos(), 2);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "El nombre no es válido");
}

TEST_F(VentanaAsignar, AChangedConditionAsksToOverwriteOrCreateANumberedOne) {
  CondicionOperacion* oficina = creaCondicion("Oficina");
  // A space's condition is set here under "Condicion" and read back in the checks under
  // "SistemaCondiciones".
  e1->PonPropiedad("Condicion", std::string("Oficina"));
  ventana->RellenaArbol();
  const std::string pregunta = "¿Desea modificar la condición (SI) o crear una nueva (NO)?\n";
  // One round of edit and accept on E1. The answer is queued before the click because the question
  // is raised and answered inside it. Clearing the sink afterwards drops old messages, so exactly
  // one must remain, and the queued answer has to survive that call.
  auto cambia = [&](const char* peso, Respuesta r) {
    selecciona(nodoEspacio(0, 0));
    ventana->edPeso->setText(peso);
    EXPECT_TRUE(ventana->modificado);
    sumidero_->respuestas.push_back(r);
    sumidero_->limpia();
    acepta();
    ASSERT_EQ(sumidero_->mensajes.size(), 1u);
    EXPECT_EQ(sumidero_->mensajes[0].texto, pregunta);
    EXPECT_EQ(sumidero_->mensajes[0].titulo, "Información");
    EXPECT_EQ(sumidero_->mensajes[0].botones, mensajes::Botones::SiNoCancelar);
  };

  cambia("12", Respuesta::Cancelar);
  // Cancel leaves the typed 12 in the control only: the condition keeps 0 and the project is not
  // marked as changed.
  EXPECT_EQ(oficina->pesoMobiliario, 0);
  EXPECT_EQ(programa->NumeroHijos(), 1);
  EXPECT_FALSE(cambiado());

  cambia("12", Respuesta::Si);
  EXPECT_EQ(oficina->pesoMobiliario, 12);
  EXPECT_EQ(programa->NumeroHijos(), 1);
  EXPECT_TRUE(cambiado());

  cambia("20", Respuesta::No);
  CondicionOperacion* primera = condicion("Condici\xf3n" "001");
  ASSERT_NE(primera, nullptr);
  EXPECT_EQ(primera->pesoMobiliario, 20);
  // The edit of 20 went to the new condition alone. "Oficina" keeps the 12 stored by the earlier
  // Yes, and E1 now points to the new one.
  EXPECT_EQ(oficina->pesoMobiliario, 12);
  EXPECT_EQ(ventana->cbNombre->currentText(), "Condición001");
  EXPECT_EQ(texto(e1, "SistemaCondiciones"), "Condici\xf3n" "001");

  // E1 now uses "Condición001", so this edits that one. The generated name skips the number
  // already taken and becomes "Condición002".
  cambia("30", Respuesta::No);
  ASSERT_NE(condicion("Condici\xf3n" "002"), nullptr);
  EXPECT_EQ(condicion("Condici\xf3n" "002")->pesoMobiliario, 30);
  EXPECT_EQ(hijos(ventana->nodoCondiciones), QStringList({"Oficina", "Condición001", "Condición002"}));

  // Unchanged, or changed only in the weights and level: no question.
  selecciona(nodoEspacio(0, 0));
  ventana->edCal->setText("7");
  ventana->niveles->button(0)->setChecked(true);
  EXPECT_FALSE(ventana->modificado);
  sumidero_->limpia();
  acepta();
  EXPECT_TRUE(sumidero_->mensajes.empty());
  // The value is stored even though `modificado` stayed false, so that flag decides whether to
  // ask, not whether to write.
  EXPECT_EQ(condicion("Condici\xf3n" "002")->calefaccion, 7);
}

TEST_F(VentanaAsignar, AcceptOnAConditionNodeStoresItAndMarksTheProject) {
  CondicionOperacion* oficina = creaCondicion("Oficina");
  ventana->RellenaArbol();
  selecciona(ventana->nodoCondiciones->child(0));
  ventana->edSolar->setText("0.4");
  sumidero_->respuestas.push_back(Respuesta::Si);
  acepta();
  EXPECT_FLOAT_EQ(oficina->fraccionSolar, 0.4f);
  EXPECT_TRUE(cambiado());
  // Accepting on a condition's own node edits the condition without assigning it to a space. Both
  // forms of "no condition" are accepted for E1.
  EXPECT_TRUE(texto(e1, "SistemaCondiciones").empty() || texto(e1, "SistemaCondiciones") == "Ninguno");
}

TEST_F(VentanaAsignar, AConditionInUseIsNotDeletedAnUnusedOneIs) {
  // Creation order fixes the child indexes used below: 0 to 2 are in use by a floor, the building
  // and a space, and 3 is free.
  for (const char* n : {"Planta", "Global", "Propia", "Libre"}) creaCondicion(n);
  p2->PonPropiedad("Condición operación", std::string("Planta"));
  edificio->PonPropiedad("SpaceCondition", std::string("Global"));
  e1->PonPropiedad("Condicion", std::string("Propia"));
  ventana->RellenaArbol();
  for (int i = 0; i < 3; ++i) {
    QTreeWidgetItem* n = ventana->nodoCondiciones->child(i);
    selecciona(n);
    sumidero_->limpia();
    QTest::keyClick(ventana->tvGeometria, Qt::Key_Delete);
    // No answer is queued in this loop. A condition in use gives only the notice and never reaches
    // the question about deleting it.
    ASSERT_EQ(sumidero_->mensajes.size(), 1u);
    EXPECT_EQ(sumidero_->mensajes[0].texto, "La condición: " + n->text(0).toStdString() + ", está siendo utilizada.\n");
  }
  EXPECT_EQ(programa->NumeroHijos(), 4);
  EXPECT_FALSE(cambiado());

  QTreeWidgetItem* libre = ventana->nodoCondiciones->child(3);
  selecciona(libre);
  // Deletion acts on the condition being shown, so this confirms that the selection loaded the
  // right one before the key is sent.
  ASSERT_EQ(ventana->condicionActual, condicion("Libre"));
  sumidero_->limpia();
  sumidero_->respuestas.push_back(Respuesta::No);
  QTest::keyClick(ventana->tvGeometria, Qt::Key_Delete);
  EXPECT_EQ(sumidero_->mensajes.at(0).texto, "¿realmente desea eliminar la condición: Libre?\n");
  // Answering No keeps all four, and the same node stays current, so the next key press can ask
  // again.
  EXPECT_EQ(programa->NumeroHijos(), 4);
  sumidero_->respuestas.push_back(Respuesta::Si);
  QTest::keyClick(ventana->tvGeometria, Qt::Key_Delete);
  EXPECT_EQ(condicion("Libre"), nullptr);
  EXPECT_EQ(hijos(ventana->nodoCondiciones), QStringList({"Planta", "Global", "Propia"}));
  // The tree moved on to another node, whose condition is shown now.
  QTreeWidgetItem* actual = ventana->tvGeometria->currentItem();
  // Which node becomes current after the removal is left to the tree. Either no condition is shown
  // or it is the one named by the current node, so the pointer cannot still refer to the deleted
  // object.
  EXPECT_TRUE(ventana->condicionActual == nullptr ||
              (actual && ventana->condicionActual == condicion(actual->text(0).toStdString())));
  EXPECT_TRUE(cambiado());

  // Other keys and nodes do nothing.
  sumidero_->limpia();
  selecciona(nodoEspacio(0, 0));
  QTest::keyClick(ventana->tvGeometria, Qt::Key_Delete);
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

TEST_F(VentanaAsignar, TheControlsAreReadWithTheirRangesAndDefaults) {
  selecciona(nodoEspacio(0, 0));
  nombre("Aula");
  ventana->rbAreaPersonas->setChecked(true);
  // An empty box is not an error: the default is stored without a message, 5 for the area per
  // person and 4.4 for the lighting.
  ventana->edAreaPersonas->setText("");
  ventana->edPersonas->setText("7");  // not read
  ventana->rbWAreaIlu->setChecked(true);
  ventana->edWAreaIlu->setText("");
  ventana->edKWIlu->setText("3");  // not read
  // Here the radio button only records which value is in force. Both boxes are read, giving 2 and
  // 4 below, unlike the occupancy and lighting pairs, where only the chosen box counts.
  ventana->rbRenovaciones->setChecked(true);
  ventana->edCaudal->setText("2");
  ventana->edRenovaciones->setText("4");
  ventana->cbMetodo->setCurrentIndex(1);
  ventana->rbAcondicionado->setChecked(true);
  // This choice follows `rbAcondicionado` and is the one stored, as "CONDITIONED-TI". It is also
  // the mode that enables the summer temperature box.
  ventana->rbTemImp->setChecked(true);
  ventana->edTemVer->setText("26");
  ventana->edTemInv->setText("18");
  acepta();
  CondicionOperacion* aula = condicion("Aula");
  ASSERT_NE(aula, nullptr);
  EXPECT_FALSE(aula->persona);
  EXPECT_EQ(aula->valorOcupacion, 5);
  EXPECT_FALSE(aula->kwIlu);
  EXPECT_FLOAT_EQ(aula->valorIluminacion, 4.4f);
  EXPECT_FALSE(aula->caudal);
  EXPECT_EQ(aula->caudalInfiltracion, 2);
  EXPECT_EQ(aula->renovacion, 4);
  EXPECT_EQ(aula->metodoInfiltracion, "Sin Infiltraci\xf3n");
  EXPECT_EQ(aula->cargaPunta, "CONDITIONED-TI");
  EXPECT_EQ(aula->temperaturaVerano, 26);
  EXPECT_EQ(aula->temperaturaInvierno, 18);
  EXPECT_EQ(aula->horarioOcupacion, "");  // an empty schedule box stores the empty text
  EXPECT_TRUE(sumidero_->mensajes.empty());

  // Above the maximum the dictionary declares for AREA/PERSON: the default after the
  // message, the value marked red.
  selecciona(nodoEspacio(0, 0));
  ventana->rbAreaPersonas->setChecked(true);
  ventana->edAreaPersonas->setText("2000000");
  acepta();  // "modify" answered Yes
  // The first message is the overwrite question, since "Aula" already exists and was edited. The
  // second is the range notice: 2000000 exceeds 1000000, so 5 is stored and the field is marked as
  // rejected.
  ASSERT_EQ(sumidero_->mensajes.size(), 2u);
  EXPECT_EQ(sumidero_->mensajes[1].texto, "2000000.000000 > 1000000.000000 (máximo), valor por defecto: 5.000000");
  EXPECT_EQ(aula->valorOcupacion, 5);
  EXPECT_EQ(aula->estados[CondicionOperacion::eValorOcupacion], estadovalor::kRechazado);

  // Rebuilds the level buttons. Button ids start at 0 while labels and stored levels start at 1,
  // so checking button 2 below stores level 3. The first button starts checked.
  ventana->RellenaNiveles(3);
  QStringList textos;
  for (QAbstractButton* b : ventana->niveles->buttons()) textos << b->text();
  EXPECT_EQ(textos, QStringList({"Nivel1", "Nivel2", "Nivel3"}));
  EXPECT_EQ(ventana->niveles->checkedId(), 0);
  selecciona(ventana->nodoCondiciones->child(0));
  ventana->niveles->button(2)->setChecked(true);
  acepta();
  EXPECT_EQ(aula->nivel, 3);
}

TEST_F(VentanaAsignar, ActivationOffersTheStandardNamesAndKeepsTheScheduleChoices) {
  // The schedules go into the project's list before the tree is filled and a condition selected,
  // so that the combos can offer them.
  bdHorariosAnuales* horarios = bdHorariosAnuales::DameInstancia(3);
  for (const char* n : {"Diurno", "Nocturno"}) {
    horarios->CreaHijoConNombre(n, HorarioAnual::kTipo, false);
    dynamic_cast<HorarioAnual*>(horarios->BuscaPorNombre(n))->grupo = PalabrasHorario::kInternas;
  }
  CondicionOperacion* oficina = creaCondicion("Oficina");
  oficina->horarioOcupacion = "Nocturno";
  // This one goes into the standard list, not the project's. It must not appear among the tree's
  // conditions, and its name is offered only after activation.
  bdCondicionOperacion::DameInstancia(0)->CreaHijoConNombre("Residencial 24h", CondicionOperacion::kTipo, false);
  ventana->RellenaArbol();
  selecciona(ventana->nodoCondiciones->child(0));
  EXPECT_EQ(elementos(ventana->cbHorarioO), QStringList({"Diurno", "Nocturno"}));
  EXPECT_EQ(ventana->cbHorarioO->currentText(), "Nocturno");
  EXPECT_EQ(elementos(ventana->cbNombre), QStringList({"Oficina"}));

  // The schedules window added one and removed none.
  horarios->CreaHijoConNombre("Alba", HorarioAnual::kTipo, false);
  dynamic_cast<HorarioAnual*>(horarios->BuscaPorNombre("Alba"))->grupo = PalabrasHorario::kInternas;
  // Called directly instead of waiting for the window system to activate the window. It refills
  // the combos, and the schedule and name already chosen must survive that.
  ventana->FormActivate();
  EXPECT_EQ(elementos(ventana->cbHorarioO), QStringList({"Diurno", "Nocturno", "Alba"}));
  EXPECT_EQ(ventana->cbHorarioO->currentText(), "Nocturno");
  EXPECT_EQ(elementos(ventana->cbNombre), QStringList({"Oficina", "Residencial 24h"}));
  EXPECT_EQ(ventana->cbNombre->currentText(), "Oficina");

  // A standard name picked and accepted on a space: a project condition of that name.
  selecciona(nodoEspacio(0, 0));
  ventana->FormActivate();
  // Index 1 is the standard name, as the project's "Oficina" comes first in the list checked
  // above.
  ventana->cbNombre->setCurrentIndex(1);
  acepta();
  // The lookup is in the project list, so this proves that accepting created a condition there and
  // did not merely refer to the standard one.
  ASSERT_NE(condicion("Residencial 24h"), nullptr);
  EXPECT_EQ(texto(e1, "SistemaCondiciones"), "Residencial 24h");
}

TEST_F(VentanaAsignar, TheOccupancyBreakdownCreatesADescriptionAndCarriesItsValues) {
  CondicionOperacion* oficina = creaCondicion("Oficina");
  ventana->RellenaArbol();
  selecciona(ventana->nodoCondiciones->child(0));
  ASSERT_EQ(ventana->cbDescripcionO->currentText(), "Definido por usuario");
  bool porPersona = false;
  // The callback is registered before the click because the click does not return until the modal
  // dialog closes. What is needed later is copied to locals, since the dialog should not be used
  // after that.
  alAbrirModal([&](QWidget* w) {
    auto* f = dynamic_cast<TforDescripcionCondicion*>(w);
    ASSERT_NE(f, nullptr);
    porPersona = f->lbLat->isVisibleTo(f);
    EXPECT_EQ(f->cbNombre->currentText(), "Descripción");
    EXPECT_EQ(f->edLatente->text(), "45.42");
    f->edLatente->setText("60");
    f->edConvectiva->setText("40");
    f->edRadiante->setText("30");
    QTest::mouseClick(f->btnAceptar, Qt::LeftButton);
  });
  QTest::mouseClick(ventana->btnDescripcionO, Qt::LeftButton);
  EXPECT_TRUE(porPersona);
  bdDescripcionCondicion* lista = bdDescripcionCondicion::DameInstancia();
  auto* d = dynamic_cast<DescripcionCondicion*>(lista->BuscaPorNombre("Descripci\xf3n"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->tipoDescripcion, "Ocupaci\xf3n");
  EXPECT_EQ(oficina->descripcionOcupacion, "Descripci\xf3n");
  EXPECT_EQ(oficina->latenteOcupacion, 60);
  // The total is the sum of the three parts entered: 60 latent, 40 convective and 30 radiant make
  // 130.
  EXPECT_EQ(oficina->potenciaOcupacion, 130);
  EXPECT_EQ(ventana->edPotOcu->text(), "130.00");
  // The breakdown has already written to the condition, yet the window still counts as modified,
  // so accepting it would ask the overwrite question.
  EXPECT_TRUE(ventana->modificado);
  EXPECT_TRUE(std::filesystem::exists(dir_ + "librerias/FueInt.lib"));

  // A breakdown closed without a change leaves the condition as it was.
  ventana->cbDescripcionO->setCurrentText("Definido por usuario");
  alAbrirModal([](QWidget* w) { dynamic_cast<TforDescripcionCondicion*>(w)->reject(); });
  QTest::mouseClick(ventana->btnDescripcionO, Qt::LeftButton);
  // The new description stays in the list although its dialog was rejected. Only the condition is
  // untouched, keeping the first description and its 130.
  EXPECT_NE(lista->BuscaPorNombre("Descripci\xf3n" "001"), nullptr);
  EXPECT_EQ(oficina->descripcionOcupacion, "Descripci\xf3n");
  EXPECT_EQ(oficina->potenciaOcupacion, 130);

  // The equipment's values are percentages: 60 + 40 + 30 keeps the dialog open.
  bool enPorcentaje = false, sigueAbierto = false;
  alAbrirModal([&](QWidget* w) {
    auto* f = dynamic_cast<TforDescripcionCondicion*>(w);
    ASSERT_NE(f, nullptr);
    // The percentage labels must replace the plain ones. `isVisibleTo` asks about visibility
    // relative to the dialog, whatever the state of the dialog itself.
    enPorcentaje = f->lbLatP->isVisibleTo(f) && !f->lbLat->isVisibleTo(f);
    EXPECT_EQ(f->edRadiante->text(), "60.00");  // the condition's radiant share
    f->edLatente->setText("60");
    f->edConvectiva->setText("40");
    f->edRadiante->setText("30");
    QTest::mouseClick(f->btnAceptar, Qt::LeftButton);
    // Read before `reject()`, which hides the dialog. The parts add up to 130 percent, so
    // accepting must have left it open, and the callback then closes it to let the click return.
    sigueAbierto = f->isVisible();
    f->reject();
  });
  QTest::mouseClick(ventana->btnDescripcionE, Qt::LeftButton);
  EXPECT_TRUE(enPorcentaje);
  EXPECT_TRUE(sigueAbierto);
  EXPECT_EQ(oficina->latenteEquipo, 60);
  EXPECT_EQ(oficina->potenciaEquipo, 130);
}

TEST_F(VentanaAsignar, PagesAndSplitter) {
  creaCondicion("Oficina");
  ventana->RellenaArbol();
  selecciona(ventana->nodoCondiciones->child(0));
  QStringList titulos;
  for (int i = 0; i < ventana->pcPagina->count(); ++i) {
    titulos << ventana->pcPagina->tabText(i);
    ventana->pcPagina->setCurrentIndex(i);
    // Saves an image of each page for looking at. Nothing compares it, and the loop's real check
    // is the list of titles.
    ventana->grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/asignar_" + std::to_string(i) + ".png"));
  }
  // Titles are compared exactly, including the trailing spaces.
  EXPECT_EQ(titulos, QStringList({"Cargas internas ", "Mobiliario ", "Ventilación/ Infiltración ",
                                  "Redistribución solar  ", "Equipo de acondicionamiento  ", "Carga punta", "Tarvo"}));
  ventana->Splitter1->setSizes({10, 900});
  // `setSizes` does not emit the splitter's moved signal, so the handler is called by hand. It
  // must widen the left pane from the requested 10 to its minimum of 60.
  ventana->Splitter1Moved();
  EXPECT_EQ(ventana->Splitter1->sizes()[0], 60);
  EXPECT_EQ(ventana->windowTitle(), "Condición operacional");
}
