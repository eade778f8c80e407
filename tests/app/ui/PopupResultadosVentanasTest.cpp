// The comparison windows opened from the results tree's popup of the real main window.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "results/ArbolResultados.h"
#include "results/ui/ArbolResultadosQt.h"
#include "results/ui/TforVentanaComparar.h"
#include "results/ui/TforVentanaCompararEspacios.h"

namespace {

using PopupResultadosVentanasTest = EntornoPrograma;

// Triggers the action directly, without showing the menu or running popupResultadosPopup. An
// unknown name triggers nothing, and the checks after the call are what would show it.
void dispara(TforVentanaPrincipal& v, const char* nombre) {
  for (QAction* a : v.PopupResultados()->actions())
    if (a->objectName() == nombre) a->trigger();
}

TEST_F(PopupResultadosVentanasTest, CompararConUnaCopiaDelArbol) {
  instala(1, 0);
  TforVentanaPrincipal v;
  ASSERT_TRUE(v.FormCreate());
  ArbolResultados datos;
  NodoResultados* edificio = datos.AnadeRaiz("Edificio", 6);
  // AnadeHijo returns the new child, so the chained call puts S1 under P1, two levels below
  // Edificio.
  edificio->AnadeHijo("P1", 0)->AnadeHijo("S1", 1);
  datos.AnadeRaiz("Agrupaciones", 58);
  // The tree is filled before either action is triggered, since the windows are checked for these
  // same items.
  arbolresultadosqt::Llena(v.ArbolTvResultados(), datos, {});

  dispara(v, "Comparar1");
  TforVentanaComparar* comparar = forVentanaComparar();
  EXPECT_TRUE(comparar->isVisible());
  // Two roots, Edificio and Agrupaciones. The test stops here on another count, because the next
  // line goes down through the first root.
  ASSERT_EQ(comparar->Arbol->topLevelItemCount(), 2);
  EXPECT_EQ(comparar->Arbol->topLevelItem(0)->child(0)->child(0)->text(0), "S1");
  comparar->close();

  dispara(v, "CompararEspacios1");
  TforVentanaCompararEspacios* espacios = forVentanaCompararEspacios();
  EXPECT_TRUE(espacios->isVisible());
  EXPECT_EQ(espacios->Arbol1->topLevelItemCount(), 2);
  EXPECT_EQ(espacios->Arbol2->topLevelItem(0)->child(0)->text(0), "P1");
  espacios->close();
}

}  // namespace
