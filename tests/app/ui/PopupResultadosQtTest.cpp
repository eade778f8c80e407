// The results pane of the real main window: its size, the popup menu of tvResultados in
// its design state, and the group items driven by the tree's current item.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/ui/UtilUi.h"
#include "results/ArbolResultados.h"
#include "results/UnionResEspacio.h"
#include "results/ui/ArbolResultadosQt.h"

namespace {

using PopupResultadosQtTest = EntornoPrograma;

// Finds the action by objectName, not by its caption, so a change of wording doesn't affect the
// lookup. Gives nullptr when no action has that name.
QAction* accion(TforVentanaPrincipal& v, const char* nombre) {
  for (QAction* a : v.PopupResultados()->actions())
    if (a->objectName() == nombre) return a;
  return nullptr;
}

// Reads the menu before popupResultadosPopup has run, then fills the tree and runs that handler
// for two different current items, and last triggers the deletion.
TEST_F(PopupResultadosQtTest, MenuDelArbolYAgrupaciones) {
  instala(1, 0);
  TforVentanaPrincipal v;
  ASSERT_TRUE(v.FormCreate());
  EXPECT_EQ(v.findChild<QWidget*>("Panel1")->width(), 193);

  // Filled in a single pass, so one index means the same action in all three: index 4 is N1, the
  // separator, whose visible flag is false.
  std::vector<std::string> nombres, titulos;
  std::vector<bool> visibles;
  for (QAction* a : v.PopupResultados()->actions()) {
    nombres.push_back(a->objectName().toStdString());
    titulos.push_back(a->text().toStdString());
    visibles.push_back(a->isVisible());
  }
  EXPECT_EQ(nombres, (std::vector<std::string>{"CompararEspacios1", "VisualizarImgenes1", "Comparar1", "VerPlanta1",
                                                "N1", "btnCrearAgrupacion", "btnEliminarAgrupacion",
                                                "btnEditarAgrupacion"}));
  EXPECT_EQ(titulos[1], "Visualizar Imágenes");
  EXPECT_EQ(titulos[5], "Crear Agrupación de Espacios");
  EXPECT_TRUE(v.PopupResultados()->actions()[4]->isSeparator());
  EXPECT_EQ(visibles, (std::vector<bool>{false, true, true, true, false, false, false, false}));

  ArbolResultados datos;
  datos.AnadeRaiz("Edificio", 6);
  NodoResultados* agrupaciones = datos.AnadeRaiz("Agrupaciones", 58);
  NodoResultados* grupo = agrupaciones->AnadeHijo("Zona norte", 1);
  grupo->agrupacion = new UnionResEspacio("Zona norte");
  QTreeWidget* arbol = v.ArbolTvResultados();
  arbolresultadosqt::Llena(arbol, datos, {});
  // Agrupaciones was the second root added, hence topLevelItem(1), and the group is its only
  // child. The check below confirms that the item leads back to that very node before the menu is
  // tried on it.
  QTreeWidgetItem* itemGrupo = arbol->topLevelItem(1)->child(0);
  ASSERT_EQ(arbolresultadosqt::Nodo(itemGrupo), grupo);

  arbol->setCurrentItem(itemGrupo);
  // The handler is called directly, so no menu opens and blocks the test. It is called again after
  // each change of current item, before visibility is read.
  v.popupResultadosPopup();
  EXPECT_TRUE(accion(v, "btnEliminarAgrupacion")->isVisible());
  EXPECT_TRUE(accion(v, "btnEditarAgrupacion")->isVisible());
  EXPECT_FALSE(accion(v, "btnCrearAgrupacion")->isVisible());
  // With the parent item current instead of a group, the choices swap: create is offered and
  // delete is not.
  arbol->setCurrentItem(arbol->topLevelItem(1));
  v.popupResultadosPopup();
  EXPECT_TRUE(accion(v, "btnCrearAgrupacion")->isVisible());
  EXPECT_FALSE(accion(v, "btnEliminarAgrupacion")->isVisible());

  // Deleting, answered Yes, takes the item off the tree with its node.
  sumidero_->respuestas = {mensajes::Respuesta::Si};
  // The checks above left the parent current, so the group is selected again before its deletion.
  arbol->setCurrentItem(itemGrupo);
  accion(v, "btnEliminarAgrupacion")->trigger();
  EXPECT_EQ(arbol->topLevelItem(1)->childCount(), 0);
  EXPECT_TRUE(agrupaciones->hijos.empty());
}

TEST_F(PopupResultadosQtTest, CarpetasDelArbolDeLimitacion) {
  instala(0, 0);
  // FormCreate is not called here, so the folder pictures must follow expansion from construction
  // alone.
  TforVentanaPrincipal v;
  QTreeWidget* arbol = v.ArbolTvResultadosTarvo();
  auto* carpeta = new QTreeWidgetItem(arbol, QStringList{"Carpeta"});
  new QTreeWidgetItem(carpeta, QStringList{"Hoja"});
  auto* otra = new QTreeWidgetItem(arbol, QStringList{"Otra"});
  new QTreeWidgetItem(otra, QStringList{"Hoja"});
  UtilUi::PonIconoNodo(carpeta, 7);
  UtilUi::PonIconoNodo(otra, 3);
  // Both are expanded first because Qt reports a collapse only for an item that was open. The
  // first folder then goes from 7 to 8, and back to 7 when reopened.
  carpeta->setExpanded(true);
  otra->setExpanded(true);
  carpeta->setExpanded(false);
  otra->setExpanded(false);
  EXPECT_EQ(UtilUi::DameIconoNodo(carpeta), 8);
  // A node whose picture is not 7 keeps it.
  EXPECT_EQ(UtilUi::DameIconoNodo(otra), 3);
  carpeta->setExpanded(true);
  EXPECT_EQ(UtilUi::DameIconoNodo(carpeta), 7);
}

}  // namespace
