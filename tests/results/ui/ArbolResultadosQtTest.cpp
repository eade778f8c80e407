/*
 * Checks the bridge between the result tree model and a Qt tree widget in both directions. Llena
 * turns the nodes of an ArbolResultados into widget items, and Nodo leads from an item back to its
 * node. Conecta then lets a change of the current item reach Resultados, which shows the window
 * hung on the node. Both tests declare the model before the widget, so the items are destroyed
 * before the nodes they lead back to.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>

#include "results/ArbolResultados.h"
#include "results/Resultados.h"
#include "results/VentanaResultados.h"
#include "results/ui/ArbolResultadosQt.h"

TEST(ArbolResultadosQt, TheWidgetShowsTheNodesAndGivesThemBack) {
  ArbolResultados arbol;
  NodoResultados* edificio = arbol.AnadeRaiz("Edificio", 6);
  edificio->expandido = true;
  NodoResultados* planta = edificio->AnadeHijo("Planta baja", 0);
  NodoResultados* espacio = planta->AnadeHijo("Sal\xf3n", 1);  // Windows-1252, as the results file has it
  arbol.AnadeRaiz("Agrupaciones", 58);
  std::vector<QIcon> iconos;
  // Seven icons give the indices 0 to 6, so image 6 of "Edificio" is the last that exists.
  for (int i = 0; i < 7; ++i) {
    QPixmap p(16, 16);
    p.fill(QColor::fromHsv(i * 40, 200, 200));
    iconos.emplace_back(p);
  }

  QTreeWidget vista;
  // An item already present shows that Llena replaces the contents: two roots are counted
  // afterwards, not three.
  vista.addTopLevelItem(new QTreeWidgetItem(QStringList{"viejo"}));
  arbolresultadosqt::Llena(&vista, arbol, iconos);
  ASSERT_EQ(vista.topLevelItemCount(), 2);
  QTreeWidgetItem* raiz = vista.topLevelItem(0);
  EXPECT_EQ(raiz->text(0), "Edificio");
  EXPECT_FALSE(raiz->icon(0).isNull());
  EXPECT_TRUE(raiz->isExpanded());
  EXPECT_FALSE(raiz->child(0)->isExpanded());
  EXPECT_EQ(raiz->child(0)->child(0)->text(0), QString::fromUtf8("Salón"));
  EXPECT_TRUE(vista.topLevelItem(1)->icon(0).isNull());  // image 58 is not among the icons
  EXPECT_EQ(arbolresultadosqt::Nodo(raiz), edificio);
  EXPECT_EQ(arbolresultadosqt::Nodo(raiz->child(0)), planta);
  EXPECT_EQ(arbolresultadosqt::Nodo(raiz->child(0)->child(0)), espacio);
  // An item that Llena did not make, like a null one, has to give null.
  QTreeWidgetItem ajeno(QStringList{"x"});
  EXPECT_EQ(arbolresultadosqt::Nodo(&ajeno), nullptr);
  EXPECT_EQ(arbolresultadosqt::Nodo(nullptr), nullptr);
}

TEST(ArbolResultadosQt, ChangingTheCurrentItemShowsTheWindowOfItsNode) {
  struct Ventana : VentanaResultados {
    void Mostrar() override { ++mostrada; }
    int mostrada = 0;
  } planta, grupos;
  ArbolResultados arbol;
  Resultados resultados(&arbol);
  NodoResultados* edificio = arbol.AnadeRaiz("Edificio", 6);
  edificio->AnadeHijo("Planta baja", 0)->ventana = &planta;
  arbol.AnadeRaiz("Agrupaciones", 58)->ventana = &grupos;
  QTreeWidget vista;
  arbolresultadosqt::Llena(&vista, arbol, {});
  arbolresultadosqt::Conecta(&vista, &resultados);
  vista.setCurrentItem(vista.topLevelItem(0)->child(0));
  EXPECT_EQ(planta.mostrada, 1);
  vista.setCurrentItem(vista.topLevelItem(1));  // "Agrupaciones" shows nothing
  EXPECT_EQ(grupos.mostrada, 0);
}
