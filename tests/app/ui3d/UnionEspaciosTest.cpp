// "Unir Espacios" in the 3D view of the program's own main window, on the example house:
// the window's choice rules, the refusals, and the virtual join of two stacked spaces.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include "AplicacionPrueba.h"
#include "EjemploEnVentana.h"
#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Cambios.h"
#include "editors/ui/TforVentanaUnionEspacios.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/ParedInterior.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

class UnionEspacios : public EntornoPrograma {
 protected:
  void abre() {
    aplicacion();
    instala(0, 0);
    copiaEjemplo();
    ejemplo = std::make_unique<EjemploEnVentana>();
    ASSERT_TRUE(ejemplo->Abre(dir_ + "obra/vivienda.cte", 900, 700));
    ASSERT_TRUE(ejemplo->Pulsa3D());
    ASSERT_NE(FormVisualizacion3D, nullptr);
    ventana = TforVentanaUnionEspacios::DameInstancia();
    ASSERT_NE(ventana, nullptr) << "made with the program";
    EXPECT_FALSE(ventana->isVisible());
    sumidero_->limpia();
  }
  void TearDown() override {
    ejemplo.reset();
    EntornoPrograma::TearDown();
  }
  QTreeWidgetItem* nodo(const QString& texto) {
    const auto l = ventana->tvGeometria->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.first();
  }
  void dobleClic(const QString& texto) {
    QTreeWidgetItem* n = nodo(texto);
    ASSERT_NE(n, nullptr) << texto.toStdString();
    ventana->tvGeometria->setCurrentItem(n);
    ventana->tvGeometriaDblClick();
  }
  QStringList lista() {
    QStringList l;
    for (int i = 0; i < ventana->Lista->count(); ++i) l << ventana->Lista->item(i)->text();
    return l;
  }
  static Espacio* espacio(const std::string& nombre) {
    Edificio* e = Edificio::DameInstanciaExistente();
    for (int i = 0; e && i < e->NumeroHijos(); ++i)
      if (auto* p = dynamic_cast<Contenedor*>(e->DameHijo(i)))
        if (auto* s = dynamic_cast<Espacio*>(p->BuscaPorNombre(nombre)); s && s != p) return s;
    return nullptr;
  }

  std::unique_ptr<EjemploEnVentana> ejemplo;
  TforVentanaUnionEspacios* ventana = nullptr;
};

TEST_F(UnionEspacios, TheToolShowsTheTreeAndThePickRulesHold) {
  abre();
  FormVisualizacion3D->btnUnirEspacios->click();
  ASSERT_TRUE(ventana->isVisible());
  EXPECT_EQ(ventana->windowTitle(), QString::fromUtf8("Unión de Espacios"));
  ASSERT_NE(nodo("Edificio"), nullptr);
  ASSERT_NE(nodo("P01"), nullptr);
  EXPECT_EQ(nodo("P01_E01")->parent()->text(0), "P01");
  // The building and a floor do not react.
  dobleClic("Edificio");
  dobleClic("P01");
  EXPECT_TRUE(lista().isEmpty());
  // A, B, then A again: B is left and is the base; C then joins it.
  dobleClic("P01_E01");
  dobleClic("P01_E02");
  EXPECT_EQ(ventana->edtEBase->text(), "P01_E01");
  dobleClic("P01_E01");
  EXPECT_EQ(lista(), QStringList({"P01_E02"}));
  EXPECT_EQ(ventana->edtEBase->text(), "P01_E02");
  dobleClic("P01_E03");
  EXPECT_EQ(lista(), QStringList({"P01_E02", "P01_E03"}));
  // A third one is refused.
  dobleClic("P02_E01");
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "No se pueden unir más de dos espacios en la misma operación");
  EXPECT_EQ(lista().size(), 2);

  // No to the question: nothing joined, the window stays, the project is marked changed.
  Cambios::DameInstancia()->Inicializa();
  sumidero_->limpia();
  sumidero_->respuestas = {mensajes::Respuesta::No};
  ventana->btnAceptar->click();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].botones, mensajes::Botones::SiNo);
  EXPECT_NE(espacio("P01_E03"), nullptr);
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));

  // Fewer than two: the message, nothing else. The tool button hides the window.
  dobleClic("P01_E03");
  sumidero_->limpia();
  ventana->btnAceptar->click();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "No se pueden unir menos de dos espacios");
  FormVisualizacion3D->btnUnirEspacios->click();
  EXPECT_FALSE(ventana->isVisible());
  FormVisualizacion3D->btnUnirEspacios->click();
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_TRUE(lista().isEmpty()) << "reopening starts a new choice";
  ventana->btnCancelar->click();
  EXPECT_FALSE(ventana->isVisible());
}

TEST_F(UnionEspacios, StackedSpacesJoinVirtually) {
  abre();
  FormVisualizacion3D->btnUnirEspacios->click();
  dobleClic("P01_E01");
  dobleClic("P02_E01");
  Espacio* base = espacio("P01_E01");
  ASSERT_NE(base, nullptr);
  // On two floors there is no geometric join and no second question.
  sumidero_->respuestas = {mensajes::Respuesta::Si};
  ventana->btnAceptar->click();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u) << sumidero_->mensajes.back().texto;
  EXPECT_FALSE(ventana->isVisible());
  EXPECT_EQ(espacio("P02_E01"), nullptr);
  // The same 4 m x 8 m footprint on both floors, 3 m high each.
  EXPECT_NEAR(base->area, 32.0f, 1e-3);
  EXPECT_NEAR(base->volumen, 192.0f, 1e-2);
  // The slab between them is gone; the upper space's walls came down under the base name.
  EXPECT_EQ(base->BuscaPorNombre("P01_E01_FO"), nullptr);
  int movidos = 0;
  bool tabiqueHaciaE02 = false;
  for (int i = 0; i < base->NumeroHijos(); ++i) {
    ObjetoBase* h = base->DameHijo(i);
    if (h->DameNombre().rfind("P01_E01_MCP", 0) == 0) {
      ++movidos;
      EXPECT_GE(h->DameNombre().size(), std::string("P01_E01_MCP").size() + 3) << h->DameNombre();
      if (auto* p = dynamic_cast<ParedInterior*>(h)) {
        EXPECT_NE(p->vecino, "P01_E01") << "the slab between them does not come along";
        tabiqueHaciaE02 = tabiqueHaciaE02 || p->vecino == "P02_E02";
      }
    }
  }
  EXPECT_GE(movidos, 3);
  EXPECT_TRUE(tabiqueHaciaE02) << "a moved partition keeps its neighbour";
}

}  // namespace

namespace {

TEST_F(UnionEspacios, NeighboursOnOneFloorJoinTheirOutlinesAndAMissingSpaceStopsTheJoin) {
  abre();
  FormVisualizacion3D->btnUnirEspacios->click();
  dobleClic("P01_E01");
  dobleClic("P01_E02");
  sumidero_->respuestas = {mensajes::Respuesta::Si};
  ventana->btnAceptar->click();
  EXPECT_FALSE(ventana->isVisible());
  EXPECT_EQ(espacio("P01_E02"), nullptr);
  ASSERT_NE(espacio("P01_E01"), nullptr);
  // The two 4 m x 8 m rooms side by side: one 8 m x 8 m outline.
  EXPECT_NEAR(espacio("P01_E01")->DameCoordenadas().DameArea(), 64.0, 1e-3);

  // The window is not modal: a space picked and then deleted is not joined.
  FormVisualizacion3D->btnUnirEspacios->click();
  dobleClic("P01_E03");
  dobleClic("P02_E03");
  Espacio* arriba = espacio("P02_E03");
  ASSERT_NE(arriba, nullptr);
  arriba->DamePadre()->QuitaHijo(arriba);
  delete arriba;
  sumidero_->limpia();
  sumidero_->respuestas = {mensajes::Respuesta::Si};
  ventana->btnAceptar->click();
  ASSERT_EQ(sumidero_->mensajes.size(), 2u);
  EXPECT_NE(sumidero_->mensajes[1].texto.find("P02_E03"), std::string::npos);
  EXPECT_NE(espacio("P01_E03")->BuscaPorNombre("P01_E03_FO"), nullptr) << "nothing changed";
}

}  // namespace
