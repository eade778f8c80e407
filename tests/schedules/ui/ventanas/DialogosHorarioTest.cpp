// The day-profile load and save dialogs and the annual-schedule load view.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>
#include <QtTest/QTest>

#include "EntornoVentanas.h"
#include "FilaCierrePrueba.h"
#include "schedules/ui/TforCargarHA.h"
#include "schedules/ui/TforVentanaCargarHD.h"
#include "schedules/ui/TforVentanaGuardarHD.h"
#include "schedules/ui/VistaCargarHA.h"

namespace {

QStringList textos(const QListWidget* l) {
  QStringList t;
  for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
  return t;
}

// References, not copies: binding one does not read the string, so it doesn't matter whether these
// or the constants in the other source are initialised first. A copy made here could read a string
// not yet built.
const std::string& F = PalabrasHorario::kFraccion;
const std::string& T = PalabrasHorario::kTemperatura;
const std::string& O = PalabrasHorario::kOnOff;

}  // namespace

class DialogosHorario : public EntornoVentanas {
 protected:
  void SetUp() override {
    EntornoVentanas::SetUp();
    // One profile of each type, so every type filter has exactly one match, and a different first
    // value for each to tell the records apart.
    escribeHDiario({{"A", F, 10}, {"B", T, 1}, {"C", O, 0}});
  }

  // The records of HDiario.bin: name and first value, in file order.
  std::vector<std::pair<std::string, float>> registros() {
    bdHorariosDiarios* l = bdHorariosDiarios::DameInstanciaUsuario();
    // Reads the file again from disk, so the result shows what was saved and not what a dialog
    // still had in memory.
    l->CargaFichero();
    std::vector<std::pair<std::string, float>> r;
    for (const std::string& n : l->nombresFichero) {
      auto* h = dynamic_cast<HorarioDiario*>(l->BuscaPorNombre(n));
      // -1 stands for a name in the file with no daily schedule behind it; the tests' own values
      // are 0 or more, so it can't pass for a real one.
      r.emplace_back(n, h ? h->valores[0] : -1);
      if (h) EXPECT_TRUE(n != "B" || h->tipo == T);
    }
    // Comes after the loop because the profiles belong to the list. Releasing it keeps them from
    // leaking into the next dialog or the next call.
    l->LiberaInstancia();
    return r;
  }
};

TEST_F(DialogosHorario, LoadListsOnlyItsTypeWithTheTypesAxisAndShowsTheClickedProfile) {
  struct Caso {
    const std::string& tipo;
    QStringList nombres;
    double maximo;
    int marcas;
  };
  // Tick counts include both ends of the axis: 35 with 6 marks gives steps of 35 / 5 = 7, 100
  // gives steps of 20, and on/off has just 0 and 1. Until a profile is picked the series holds 24
  // zeros.
  for (const Caso& c : {Caso{T, {"B"}, 35, 6}, Caso{F, {"A"}, 100, 6}, Caso{O, {"C"}, 1, 2}}) {
    TforVentanaCargarHD d(nullptr, c.tipo);
    EXPECT_EQ(d.windowTitle(), "Cargar Horario Diario");
    EXPECT_EQ(textos(d.ListaHD), c.nombres);
    EXPECT_EQ(d.ejeVertical->min(), 0);
    EXPECT_EQ(d.ejeVertical->max(), c.maximo);
    EXPECT_EQ(d.ejeVertical->tickCount(), c.marcas);
    ASSERT_EQ(d.serie->count(), 24);
    EXPECT_EQ(d.serie->at(5), 0);
  }
  TforVentanaCargarHD d(nullptr, F);
  d.ListaHD->setCurrentRow(0);  // A: 10, 11, ... 33 (percent)
  EXPECT_EQ(d.serie->at(0), 10);
  EXPECT_EQ(d.serie->at(23), 33);
}

TEST_F(DialogosHorario, LoadCancelledAfterAClickChoosesNothingAndAcceptMarksTheProject) {
  {
    TforVentanaCargarHD d(nullptr, T);
    d.ListaHD->setCurrentRow(0);
    // Cancelling also clears the selected row, so the caller, who asks for the name afterwards,
    // gets an empty one.
    d.Button2->click();
    EXPECT_EQ(d.ListaHD->currentRow(), -1);
    EXPECT_EQ(d.DameNombreSeleccionado(), "");
    EXPECT_FALSE(cambiado());
  }
  {
    TforVentanaCargarHD d(nullptr, T);
    d.ListaHD->setCurrentRow(0);
    d.Button1->click();
    EXPECT_EQ(d.DameNombreSeleccionado(), "B");
    EXPECT_TRUE(cambiado());
    // Checked inside the block, while the dialog is alive: it is the dialog that holds the user
    // list, and its end empties it.
    EXPECT_NE(bdHorariosDiarios::DameInstancia(2)->BuscaPorNombre("B"), nullptr);
  }
  // Destroying the dialog released the user list with its profiles.
  EXPECT_EQ(bdHorariosDiarios::DameInstancia(2)->NumeroHijos(), 0);
}

// Both close as every dialog does: "Aceptar" then "Cancelar", on one row, flush right.
TEST_F(DialogosHorario, LoadAndSaveCloseInTheRowOfEveryDialog) {
  std::array<float, 24> v{};
  TforVentanaCargarHD carga(nullptr, F);
  carga.show();
  filacierre::Comprueba(carga, carga.Button1, carga.Button2);
  TforVentanaGuardarHD guarda(nullptr, F, v, "Nuevo");
  guarda.show();
  filacierre::Comprueba(guarda, guarda.btnAceptar, guarda.Button1);
}

TEST_F(DialogosHorario, SaveShowsTheStoredProfilesByKind) {
  std::array<float, 24> v{};
  TforVentanaGuardarHD d(nullptr, F, v, "Nuevo");
  EXPECT_EQ(d.edtNombre->text(), "Nuevo");
  ASSERT_EQ(d.Arbol->topLevelItemCount(), 3);
  const QStringList raices = {"Porcentaje", "Temperaturas", "ON / OFF"};
  const QStringList hijos = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    QTreeWidgetItem* r = d.Arbol->topLevelItem(i);
    EXPECT_EQ(r->text(0), raices[i]);
    EXPECT_TRUE(r->isExpanded());
    ASSERT_EQ(r->childCount(), 1);
    EXPECT_EQ(r->child(0)->text(0), hijos[i]);
  }
  // The dialog is never shown here, so isVisible() would be false for every widget; isVisibleTo
  // tells whether the list itself is hidden.
  EXPECT_FALSE(d.Lista->isVisibleTo(&d));
  EXPECT_EQ(textos(d.Lista), hijos);
}

TEST_F(DialogosHorario, SaveReplacesAfterYesAppendsANewNameAndRefusesAnEmptyOne) {
  // Declared outside the blocks since the dialogs go on reading this array after they are built;
  // it has to outlive each of them.
  std::array<float, 24> v{};
  v.fill(7);
  {  // No: nothing stored, the dialog stays open.
    TforVentanaGuardarHD d(nullptr, T, v, "B");
    sumidero_->respuestas = {mensajes::Respuesta::No};
    // Needed for the isVisible() check below. The Yes case doesn't show its dialog and looks at
    // result() instead.
    d.show();
    d.btnAceptar->click();
    ASSERT_EQ(sumidero_->mensajes.size(), 1u);
    EXPECT_EQ(sumidero_->mensajes[0].texto, "El horario B ya existe. ¿Desea reemplazarlo?");
    EXPECT_EQ(sumidero_->mensajes[0].titulo, "Información");
    EXPECT_TRUE(d.isVisible());
  }
  EXPECT_EQ(registros(), (std::vector<std::pair<std::string, float>>{{"A", 10}, {"B", 1}, {"C", 0}}));
  {  // Yes: B replaced in place.
    TforVentanaGuardarHD d(nullptr, T, v, "B");
    sumidero_->respuestas = {mensajes::Respuesta::Si};
    d.btnAceptar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  // B keeps its second place with the new value 7: replacing does not move a record to the end.
  EXPECT_EQ(registros(), (std::vector<std::pair<std::string, float>>{{"A", 10}, {"B", 7}, {"C", 0}}));
  sumidero_->limpia();
  {  // Empty name: a message, nothing stored.
    TforVentanaGuardarHD d(nullptr, F, v, "");
    d.show();
    d.btnAceptar->click();
    ASSERT_EQ(sumidero_->mensajes.size(), 1u);
    EXPECT_EQ(sumidero_->mensajes[0].texto, "Debe introducir un nombre para el horario");
    EXPECT_TRUE(d.isVisible());
  }
  {  // A new name goes at the end; the values are read when the user accepts.
    TforVentanaGuardarHD d(nullptr, F, v, "D");
    // Filled after the dialog is built: D is expected with 42, where a copy taken by the
    // constructor would have stored 7.
    v.fill(42);
    d.btnAceptar->click();
  }
  EXPECT_EQ(registros(), (std::vector<std::pair<std::string, float>>{{"A", 10}, {"B", 7}, {"C", 0}, {"D", 42}}));
  EXPECT_EQ(bdHorariosDiarios::DameInstanciaUsuario()->NumeroHijos(), 0);
}

// One annual schedule of each of two types, both with the value 80, so a list filtered by type
// shows a single name.
class CargaAnual : public EntornoVentanas {
 protected:
  void SetUp() override {
    EntornoVentanas::SetUp();
    escribeHAnual({{"Oficina", F}, {"Consigna", T}}, 80);
  }
};

TEST_F(CargaAnual, ListsItsTypeAndCopiesTheChoiceIntoTheProject) {
  VistaCargarHA vista(F);
  alAbrirModal([&](QWidget* w) {
    auto* f = dynamic_cast<TforCargarHA*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Cargar Horario Anual");
    EXPECT_EQ(textos(f->ListaHA), QStringList{"Oficina"});
    EXPECT_FALSE(f->btnAceptar->isEnabled());
    // A real click, sent to the viewport because that is the widget of an item view that gets the
    // mouse, and the one visualItemRect measures in.
    QTest::mouseClick(f->ListaHA->viewport(), Qt::LeftButton, {}, f->ListaHA->visualItemRect(f->ListaHA->item(0)).center());
    EXPECT_TRUE(f->btnAceptar->isEnabled());
    f->btnAceptar->click();
  });
  // Blocks until the form closes, so the action has to be registered before it. The checks below
  // read what is left once the form is gone.
  vista.Mostrar();
  EXPECT_EQ(vista.DameNombre(), "Oficina");
  EXPECT_TRUE(cambiado());
  auto* h = dynamic_cast<HorarioAnual*>(bdHorariosAnuales::DameInstancia(3)->BuscaPorNombre("Oficina"));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->valores[0][12], 80);
  EXPECT_EQ(h->tipo, F);
}

TEST_F(CargaAnual, RefusesANameTheProjectHasAndCancelGivesNoName) {
  bdHorariosAnuales* proyecto = bdHorariosAnuales::DameInstancia(3);
  // Puts the clash in place beforehand. It also shows that adding to the list does not by itself
  // mark the project as changed, since cambiado() is still false at the end.
  proyecto->CreaHijoConNombre("Oficina", HorarioAnual::kTipo, false);
  VistaCargarHA vista(F);
  alAbrirModal([&](QWidget* w) {
    auto* f = dynamic_cast<TforCargarHA*>(w);
    ASSERT_NE(f, nullptr);
    f->ListaHA->setCurrentRow(0);
    f->btnAceptar->click();
    ASSERT_EQ(sumidero_->mensajes.size(), 1u);
    EXPECT_EQ(sumidero_->mensajes[0].texto, "EL horario elegido ya existe en la base de datos de horarios.");
    EXPECT_EQ(sumidero_->mensajes[0].titulo, "Información");
    EXPECT_TRUE(f->isVisible());
    // After the refusal the form is back at its starting state, with no selection and Aceptar
    // disabled, so the same choice can't be accepted again without a new pick.
    EXPECT_TRUE(f->ListaHA->selectedItems().isEmpty());
    EXPECT_FALSE(f->btnAceptar->isEnabled());
    EXPECT_EQ(textos(f->ListaHA), QStringList{"Oficina"});  // filled anew, once
    f->btnCancelar->click();
  });
  vista.Mostrar();
  // A row was picked and refused before the cancel, and still no name may come out; the count of 1
  // shows that no second copy was added under another name.
  EXPECT_EQ(vista.DameNombre(), "");
  EXPECT_EQ(proyecto->NumeroHijos(), 1);
  EXPECT_FALSE(cambiado());
}
