// The plan editor's context menus: what a right-button release hits (shade, line, side
// or inside of the current space, plant, outside), the item states each menu opens
// with, and the shade menu's "Eliminar".
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

#include "PlanoPrueba.h"
#include "model/Linea.h"
#include "model/Sombra.h"
#include "platform/Mensajes.h"

namespace {

class MenusPlano : public PlanoTest {
 protected:
  void SetUp() override {
    PlanoTest::SetUp();
    editor = std::make_unique<TforVentanaPoligono>();
    editor->abreMenu = [this](QMenu* m) { abiertos.push_back(m); };
  }
  void TearDown() override {
    editor.reset();
    PlanoTest::TearDown();
  }
  // The menu a release at (x, y) m opens, null for none; whether the caller is to redraw.
  QMenu* en(double x, double y, bool* redibuja = nullptr) {
    abiertos.clear();
    editor->xMetros = static_cast<float>(x);
    editor->yMetros = static_cast<float>(y);
    const bool r = editor->MenuContextual();
    if (redibuja) *redibuja = r;
    EXPECT_LE(abiertos.size(), 1u);
    return abiertos.empty() ? nullptr : abiertos.back();
  }
  static Linea* linea(const char* n, const char* planta, int tipo, float x0, float y0, float x1, float y1) {
    auto* l = new Linea(n);
    l->OWNERF = planta;
    l->tipoLinea = tipo;
    l->p0 = {x0, y0, 0};
    l->p1 = {x1, y1, 0};
    bdLineas::DameInstancia()->AnadeHijo(l);
    return l;
  }
  std::unique_ptr<TforVentanaPoligono> editor;
  std::vector<QMenu*> abiertos;
};

TEST_F(MenusPlano, LoQueHayBajoElPunteroAbreSuMenu) {
  plantaConDosEspacios();
  auto* sombra = new Sombra("S1");
  sombra->x = 20;
  sombra->y = 20;
  sombra->anchura = 4;
  bdSombras::DameInstancia()->AnadeHijo(sombra);
  linea("L0", "P1", 0, 16, 20, 20, 20);
  linea("Otra", "Otra planta", 0, -20, -20, -16, -20);
  linea("Cubierta", "P1", 1, -20, 30, -16, 30);
  TforVentanaPoligono& f = *editor;
  f.show();
  f.FormActivate();
  bool redibuja = false;

  // A shade over a line: the shade menu only.
  EXPECT_EQ(en(18, 20, &redibuja), f.popupSombras);
  EXPECT_TRUE(redibuja);
  EXPECT_EQ(f.sombraSeleccionada, sombra);
  // Lines of any plant; "Editar" only for lines that are not auxiliary.
  EXPECT_EQ(en(-18, -20, &redibuja), f.popupCubiertas);
  EXPECT_TRUE(redibuja);
  EXPECT_EQ(f.lineaSeleccionada->DameNombre(), "Otra");
  EXPECT_FALSE(f.btnEditarLineaCubierta->isEnabled());
  EXPECT_EQ(en(-18, 30), f.popupCubiertas);
  EXPECT_TRUE(f.btnEditarLineaCubierta->isEnabled());

  // With a space: its side, its inside, its vertex, and outside it.
  f.cbEspacio->setCurrentIndex(1);
  f.cbEspacioChange();
  ASSERT_EQ(f.espacioActual, "E1");
  EXPECT_EQ(en(5, 2.5, &redibuja), f.pmPropiedades);
  EXPECT_FALSE(redibuja);
  EXPECT_TRUE(f.mnuContorno->isEnabled());
  EXPECT_FALSE(f.mnuSuelo->isEnabled());
  EXPECT_TRUE(f.mnuTechoConvencional->isEnabled());
  EXPECT_FALSE(f.btnAcondicionado->isVisible());
  EXPECT_FALSE(f.btnNoAcondicionado->isVisible());
  EXPECT_TRUE(f.btnNoHabitable->isVisible());
  EXPECT_TRUE(f.btnEliminarEspacio2->isVisible());
  EXPECT_EQ(en(2, 2), f.pmPropiedades);
  EXPECT_FALSE(f.mnuContorno->isEnabled());
  for (QAction* a : {f.mnuSuelo, f.mnuContactoTerreno, f.mnuOtroEspacio, f.mnuCondicionesOperacionales})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_TRUE(f.btnAcondicionado->isVisible());
  EXPECT_EQ(en(5, 5), nullptr);
  EXPECT_EQ(en(8, 8), f.pmPropiedadesExternas);

  // The plant itself: inside its outline the plant menu, on its side the outside menu.
  f.cbEspacio->setCurrentIndex(0);
  f.cbEspacioChange();
  ASSERT_TRUE(f.espacioActual.empty());
  EXPECT_EQ(en(8, 8), f.pmPlanta);
  EXPECT_EQ(en(10, 5), f.pmPropiedadesExternas);
  f.plantaActual.clear();
  EXPECT_EQ(en(8, 8), f.pmPropiedadesExternas);
  EXPECT_NE(f.pmPropiedadesExternas->findChild<QAction*>("CrearPlanta1"), nullptr);
  EXPECT_NE(f.pmPropiedadesExternas->findChild<QAction*>("mnuDatosGenerales"), nullptr);
}

TEST_F(MenusPlano, ElBotonDerechoLevantaLasHerramientasYAbreElMenu) {
  plantaConDosEspacios();
  TforVentanaPoligono& f = *editor;
  f.show();
  f.FormActivate();
  f.btnRectangulo->setChecked(true);
  f.btnRegla->setChecked(true);
  QTest::mouseClick(f.Imagen, Qt::RightButton, {}, QPoint(300 + 80, 300 - 80));
  EXPECT_FALSE(f.btnRectangulo->isChecked());
  EXPECT_TRUE(f.btnRegla->isChecked());
  ASSERT_EQ(abiertos.size(), 1u);
  EXPECT_EQ(abiertos[0], f.pmPlanta);
  EXPECT_FLOAT_EQ(f.xMetros, 8.0f);
}

TEST_F(MenusPlano, EliminarUnaSombraLaQuitaDeLaListaYDelPlano) {
  auto* sombra = new Sombra("S1");
  sombra->x = 2;
  sombra->y = 2;
  sombra->anchura = 4;
  sombra->azimuth = 180;  // from (2, 2) to (6, 2)
  bdSombras::DameInstancia()->AnadeHijo(sombra);
  TforVentanaPoligono& f = *editor;
  f.show();
  f.FormActivate();
  f.Redibuja();
  const int y = f.APixel("Y", 2), x = f.APixel("X", 4);
  const QRgb antes = f.Dibujo().pixel(x, y);
  EXPECT_EQ(en(4, 2), f.popupSombras);
  mensajes::SumideroGrabador grabador;
  f.Eliminar1->trigger();
  EXPECT_TRUE(grabador.mensajes.empty());  // no question asked
  EXPECT_EQ(bdSombras::DameInstancia()->NumeroHijos(), 0);
  EXPECT_EQ(f.sombraSeleccionada, nullptr);
  EXPECT_NE(f.Dibujo().pixel(x, y), antes);
  // Without a pick the items do nothing.
  f.Eliminar1->trigger();
  f.Editar1->trigger();
  EXPECT_TRUE(grabador.mensajes.empty());
}

}  // namespace
