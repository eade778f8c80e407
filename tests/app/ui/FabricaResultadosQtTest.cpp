// The program's results factory hands the main program the real demand-limitation view
// over the main window's tree.
#include "app/ui/FabricaResultadosQt.h"

#include <gtest/gtest.h>

#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "../../results/EntornoResultados.h"
#include "results/ResultadosTarvo.h"

namespace {

class FabricaResultadosQtTest : public EntornoResultados {};

TEST_F(FabricaResultadosQtTest, ViewOverTheTreeThroughTheProgramsInterface) {
  for (auto [fixture, nombre] : {std::pair{"objeto.res", "obj.res"}, std::pair{"referencia.res", "ref.res"}})
    std::filesystem::copy_file(std::string(RESULTADOS_FIXTURES) + "/" + fixture, dir_ + "resultados/" + nombre);
  std::ofstream(dir_ + "temporal/casa.log", std::ios::binary) << "\"Muro\": U = 1, \"PERMEABILIDAD\"\nNO CUMPLE";

  FabricaResultadosQt fabrica;
  auto resultados = fabrica.CreaResultadosTarvo();
  ASSERT_TRUE(resultados->LeeResultados("obj", "ref", "casa"));
  EXPECT_EQ(fabrica.CreaVistaResultadosTarvo(*resultados), nullptr);  // no tree, no view

  QTreeWidget arbol;
  fabrica.PonArbol(&arbol);
  std::unique_ptr<AccesoVistaResultadosTarvo> vista = fabrica.CreaVistaResultadosTarvo(*resultados);
  ASSERT_NE(vista, nullptr);
  std::vector<std::string> elementos, claves;
  EXPECT_TRUE(vista->LeeCumplimiento("casa", elementos, claves));
  EXPECT_EQ(claves, std::vector<std::string>{"\"PERMEABILIDAD\""});
  vista->RellenaTablaEspacios(elementos, claves);
  vista->RellenaArbol();
  ASSERT_EQ(arbol.topLevelItemCount(), 1);
  EXPECT_EQ(arbol.topLevelItem(0)->text(0).toStdString(), "casa");
  ASSERT_GT(arbol.topLevelItem(0)->childCount(), 0);
  vista->MuestraSeleccion();  // the root: the building form again
  // What the compliance report asks of the factory: the chart.
  EXPECT_TRUE(fabrica.GuardaGraficoEdificio(*resultados, dir_ + "temporal/graficoEdi.jpg"));
  EXPECT_GT(std::filesystem::file_size(dir_ + "temporal/graficoEdi.jpg"), 0u);
  // The tree's selection reaches the view; released with the view, the tree stays usable.
  arbol.setCurrentItem(arbol.topLevelItem(0)->child(0));
  vista.reset();
  arbol.setCurrentItem(arbol.topLevelItem(0));
  EXPECT_EQ(arbol.currentItem(), arbol.topLevelItem(0));
}

}  // namespace
