// The internal-gain description dialog, per person and in percent.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "EntornoVentanas.h"
#include "FilaCierrePrueba.h"
#include "schedules/DescripcionCondicion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/ui/TforDescripcionCondicion.h"
#include "schedules/ui/VistaDescripcionCondicion.h"

// Opens the real dialog on a list with two descriptions. The shares of each add up to 100 (12.5 +
// 40 + 47.5 and 10 + 20 + 70), so in percent mode only the values typed by a test can go over the
// limit.
class DialogoDescripcion : public EntornoVentanas {
 protected:
  void SetUp() override {
    EntornoVentanas::SetUp();
    lista = bdDescripcionCondicion::DameInstancia();
    descripcion = crea("Descripci\xF3n", 12.5f, 40, 47.5f);
    otra = crea("Oficina", 10, 20, 70);
  }
  void TearDown() override {
    // The list is shared through DameInstancia, so it is released here; otherwise descriptions
    // added by one test would show up in the counts of the next.
    bdDescripcionCondicion::LiberaInstancia();
    EntornoVentanas::TearDown();
  }

  DescripcionCondicion* crea(const std::string& nombre, float l, float c, float r) {
    // CreaHijoConNombre returns the name the child was given, so the lookup uses that result and
    // not the name asked for.
    auto* d = dynamic_cast<DescripcionCondicion*>(lista->BuscaPorNombre(lista->CreaHijoConNombre(nombre, DescripcionCondicion::kTipo, false)));
    d->fraccionLatente = l;
    d->fraccionConvectivo = c;
    d->fraccionRadiante = r;
    // The sensible part is the sum of the other two, never typed in; the tests expect the dialog
    // to keep it so.
    d->fraccionSensible = c + r;
    return d;
  }

  // Opens the dialog in its mode and runs accion on the open form; true when the form
  // was closed by it.
  bool abre(bool porPersona, const std::function<void(TforDescripcionCondicion&)>& accion) {
    VistaDescripcionCondicion vista(descripcion);
    bool abierta = false;
    // The action is set up first because MostrarModo does not return until the form closes.
    // Visibility is noted before reject(), which would hide the form in any case and is there to
    // end the modal loop when accion leaves it open.
    alAbrirModal([&](QWidget* w) {
      auto* f = dynamic_cast<TforDescripcionCondicion*>(w);
      ASSERT_NE(f, nullptr);
      accion(*f);
      abierta = f->isVisible();
      f->reject();
    });
    vista.MostrarModo(porPersona);
    return !abierta;
  }

  static void valores(TforDescripcionCondicion& f, const char* l, const char* c, const char* r) {
    f.edLatente->setText(l);
    f.edConvectiva->setText(c);
    f.edRadiante->setText(r);
  }

  bdDescripcionCondicion* lista = nullptr;
  DescripcionCondicion* descripcion = nullptr;
  DescripcionCondicion* otra = nullptr;
};

TEST_F(DialogoDescripcion, ShowsTheDescriptionSelectedWithTwoDecimalsAndTheModesUnits) {
  for (bool porPersona : {true, false}) {
    abre(porPersona, [&](TforDescripcionCondicion& f) {
      EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Descripción de Fuentes internas"));
      EXPECT_EQ(f.cbNombre->count(), 2);
      EXPECT_EQ(f.cbNombre->currentText(), QString::fromUtf8("Descripción"));
      EXPECT_EQ(f.edLatente->text(), "12.50");
      EXPECT_EQ(f.edConvectiva->text(), "40.00");
      EXPECT_EQ(f.edRadiante->text(), "47.50");
      // The two sets of unit labels exclude each other: W/persona shows per person, % otherwise.
      EXPECT_EQ(f.lbLat->isVisibleTo(&f), porPersona);
      EXPECT_EQ(f.lbLat->text(), "W/persona");
      EXPECT_EQ(f.lbRadP->isVisibleTo(&f), !porPersona);
      EXPECT_EQ(f.lbRadP->text(), "%");
      filacierre::Comprueba(f, f.btnAceptar, f.btnCancelar);
    });
  }
  EXPECT_FALSE(descripcion->modificado);
}

TEST_F(DialogoDescripcion, PercentagesOverAHundredAreStoredButKeepTheDialogOpen) {
  struct Caso {
    bool porPersona;
    const char *l, *c, *r;
    bool cierra;
  };
  // 60 + 40 + 30 = 130 is fine in watts per person but too much as percentages; 50 + 30 + 20 = 100
  // still closes, so the limit itself is allowed. The refusal gives no message, and the values are
  // stored all the same.
  for (const Caso& k : {Caso{true, "60", "40", "30", true}, Caso{false, "60", "40", "30", false},
                        Caso{false, "50", "30", "20", true}}) {
    const bool cerrada = abre(k.porPersona, [&](TforDescripcionCondicion& f) {
      valores(f, k.l, k.c, k.r);
      f.btnAceptar->click();
    });
    EXPECT_EQ(cerrada, k.cierra) << k.porPersona << " " << k.l;
    EXPECT_EQ(descripcion->fraccionLatente, std::stof(k.l));
    EXPECT_EQ(descripcion->fraccionSensible, std::stof(k.c) + std::stof(k.r));
    EXPECT_TRUE(descripcion->modificado);
    // Reset so that the next case has to set the mark itself.
    descripcion->modificado = false;
  }
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

TEST_F(DialogoDescripcion, ANonNumberInPercentStoresNothingNotEvenTheName) {
  const bool cerrada = abre(false, [&](TforDescripcionCondicion& f) {
    // Only the middle field is bad, yet the valid 50 must not be stored either: the three are
    // checked before the first is written, and the fields go back to the stored values.
    valores(f, "50", "", "20");
    f.btnAceptar->click();
    EXPECT_EQ(f.edLatente->text(), "12.50");  // shows what is stored
  });
  EXPECT_FALSE(cerrada);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(descripcion->fraccionLatente, 12.5f);
  EXPECT_FALSE(descripcion->modificado);
}

TEST_F(DialogoDescripcion, NamesSwitchCreateOrRenameTheDescription) {
  // Another existing name: its values at once, stored without a question.
  abre(false, [&](TforDescripcionCondicion& f) {
    // Changing the text makes the view switch to Oficina and fill the fields, so only the radiant
    // part needs typing. 10 + 20 + 60 = 90 keeps it under the percent limit.
    f.cbNombre->setEditText("Oficina");
    EXPECT_EQ(f.edRadiante->text(), "70.00");
    f.edRadiante->setText("60");
    f.btnAceptar->click();
  });
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_EQ(otra->fraccionRadiante, 60);
  EXPECT_TRUE(otra->modificado);
  EXPECT_FALSE(descripcion->modificado);

  // A new name: a new description with the values shown; the first one unchanged.
  abre(true, [&](TforDescripcionCondicion& f) {
    f.cbNombre->setEditText("Nueva");
    valores(f, "1", "2", "3");
    f.btnAceptar->click();
  });
  auto* nueva = dynamic_cast<DescripcionCondicion*>(lista->BuscaPorNombre("Nueva"));
  ASSERT_NE(nueva, nullptr);
  EXPECT_EQ(nueva->fraccionRadiante, 3);
  EXPECT_EQ(descripcion->fraccionRadiante, 47.5f);
  EXPECT_EQ(lista->NumeroHijos(), 3);

  // A combo text the view has not followed (no change seen): the question. Cancel
  // stores nothing, Yes renames, No creates.
  struct Caso {
    mensajes::Respuesta respuesta;
    int hijos;
    const char* nombre;
  };
  // Cancel goes first because Yes changes the name both cases start from. The count stays at 3 in
  // both: a rename adds nothing.
  for (const Caso& k : {Caso{mensajes::Respuesta::Cancelar, 3, "Descripci\xF3n"},
                        Caso{mensajes::Respuesta::Si, 3, "DESCRIPCI\xD3N"}}) {
    sumidero_->limpia();
    sumidero_->respuestas = {k.respuesta};
    abre(false, [&](TforDescripcionCondicion& f) {
      // With rellenando set the form takes the edit for its own filling and does not follow it,
      // which leaves the combo text and the current description at odds when Aceptar is clicked.
      f.rellenando = true;
      f.cbNombre->setEditText(QString::fromUtf8("DESCRIPCIÓN"));
      f.rellenando = false;
      f.btnAceptar->click();
    });
    ASSERT_EQ(sumidero_->mensajes.size(), 1u);
    EXPECT_EQ(sumidero_->mensajes[0].texto,
              "¿Desea modificar la descripción (SI) o crear una nueva (NO)?\n");
    EXPECT_EQ(lista->NumeroHijos(), k.hijos);
    EXPECT_EQ(descripcion->nombre, k.nombre);
  }
  sumidero_->respuestas = {mensajes::Respuesta::No};
  abre(false, [&](TforDescripcionCondicion& f) {
    f.rellenando = true;
    f.cbNombre->setEditText("Segunda");
    f.rellenando = false;
    f.btnAceptar->click();
  });
  EXPECT_NE(lista->BuscaPorNombre("Segunda"), nullptr);
  // The new description takes the typed name; the first keeps the one the Yes case gave it, and
  // the count goes up to 4.
  EXPECT_EQ(descripcion->nombre, "DESCRIPCI\xD3N");
  EXPECT_EQ(lista->NumeroHijos(), 4);
}
