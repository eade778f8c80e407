// The operating-conditions command's window: one assignment window over the main
// window, made on first use, offering the levels it is asked for.
#include <QAbstractButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

#include "EntornoPrograma.h"
#include "app/ui/VentanaCondicionesQt.h"
#include "editors/ui/TforVentanaAsignarPropiedades.h"

namespace {

QStringList niveles(TforVentanaAsignarPropiedades* v) {
  QStringList t;
  for (QRadioButton* r : v->rgNiveles->findChildren<QRadioButton*>()) t << r->text() + (r->isChecked() ? "*" : "");
  return t;
}

class VentanaCondicionesQtTest : public EntornoPrograma {};

TEST_F(VentanaCondicionesQtTest, UnaVentanaSobreLaPrincipalConLosNivelesPedidos) {
  instala(0, 0);
  auto principal = std::make_unique<QWidget>();
  VentanaCondicionesQt condiciones(principal.get());
  EXPECT_EQ(condiciones.Ventana(), nullptr);

  condiciones.Muestra(3);
  TforVentanaAsignarPropiedades* v = condiciones.Ventana();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(v->isWindow());
  EXPECT_EQ(v->parentWidget(), principal.get());
  EXPECT_EQ(niveles(v), (QStringList{"Nivel1*", "Nivel2", "Nivel3"}));
  // The tree is built: the building and the project's conditions.
  ASSERT_EQ(v->tvGeometria->topLevelItemCount(), 2);
  EXPECT_EQ(v->tvGeometria->topLevelItem(0)->text(0), "Edificio");
  EXPECT_EQ(v->tvGeometria->topLevelItem(1)->text(0), "Condiciones operacionales");

  // The same window comes back with the levels asked now.
  v->hide();
  condiciones.Muestra(1);
  EXPECT_EQ(condiciones.Ventana(), v);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(niveles(v), (QStringList{"Nivel1*"}));

  // It goes with the main window.
  principal.reset();
  EXPECT_EQ(condiciones.Ventana(), nullptr);
}

}  // namespace
