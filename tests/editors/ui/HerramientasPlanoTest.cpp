// The plan editor's pointer tools driven with mouse events on its drawing: rectangles,
// polylines, vertex move and delete, the ruler, snapping, the right button and the
// tool buttons that exclude one another.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

#include "BarrasPrueba.h"
#include "PlanoPrueba.h"
#include "core/Defectos.h"
#include "model/Linea.h"
#include "platform/Mensajes.h"

namespace {

class HerramientasPlano : public PlanoTest {
 protected:
  // The editor is made after the fresh building, and goes before it.
  void SetUp() override {
    PlanoTest::SetUp();
    editor = std::make_unique<TforVentanaPoligono>();
  }
  void TearDown() override {
    editor.reset();
    PlanoTest::TearDown();
  }
  // Plant "P1" with the outline "PP1" given, the editor on it and shown.
  void plantaCon(std::vector<std::pair<double, double>> vertices) {
    contorno = poligono("PP1", std::move(vertices));
    auto* p = new Planta("P1");
    p->poligono = "PP1";
    edificio->AnadeHijo(p);
    ed().show();
    ed().FormActivate();
    ed().MuestraVertices();
  }
  void cuadrado() { plantaCon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }
  // Pointer pixels of a point in metres at zoom 1 and grid 1: the origin is (300, 300).
  static QPoint px(double x, double y) { return QPoint(300 + static_cast<int>(x * 10), 300 - static_cast<int>(y * 10)); }
  void pulsa(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QTest::mousePress(ed().Imagen, b, m, p);
  }
  void suelta(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QTest::mouseRelease(ed().Imagen, b, m, p);
  }
  // A move with the left button held.
  void arrastra(QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ed().Imagen, &e);
  }
  void arrastraYSuelta(QPoint a, QPoint b) {
    pulsa(a);
    arrastra((a + b) / 2);
    arrastra(b);
    suelta(b);
  }
  std::vector<std::pair<double, double>> vertices() const {
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < contorno->DameNumeroVertices(); ++i) v.emplace_back(contorno->DameX(i), contorno->DameY(i));
    return v;
  }
  double areaConSigno() const {
    double a = 0;
    const int n = contorno->DameNumeroVertices();
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      a += contorno->DameX(i) * contorno->DameY(j) - contorno->DameX(j) * contorno->DameY(i);
    }
    return a / 2;
  }
  std::unique_ptr<TforVentanaPoligono> editor;
  TforVentanaPoligono& ed() { return *editor; }
  Poligono* contorno = nullptr;
};

TEST_F(HerramientasPlano, CadaHerramientaTieneDibujoPistaYSuFilaEnLaGuia) {
  cuadrado();
  prueba::CompruebaBarras({ed().ToolBar1, ed().ToolBar2}, "plano");
}

TEST_F(HerramientasPlano, RectanguloEnLasCuatroDireccionesEsAntihorario) {
  TforVentanaPoligono& f = ed();
  cuadrado();
  const QPoint pulsado = px(4, 4);
  for (QPoint d : {QPoint(40, -40), QPoint(-40, -40), QPoint(-40, 40), QPoint(40, 40)}) {
    f.btnRectangulo->click();
    ASSERT_TRUE(f.btnRectangulo->isChecked());
    arrastraYSuelta(pulsado, pulsado + d);
    ASSERT_EQ(contorno->DameNumeroVertices(), 4) << d.x() << "," << d.y();
    EXPECT_DOUBLE_EQ(contorno->DameX(0), 4.0);
    EXPECT_DOUBLE_EQ(contorno->DameY(0), 4.0);
    EXPECT_DOUBLE_EQ(contorno->DameX(2), 4.0 + d.x() / 10.0);
    EXPECT_DOUBLE_EQ(contorno->DameY(2), 4.0 - d.y() / 10.0);
    EXPECT_NEAR(areaConSigno(), 16.0, 1e-9) << d.x() << "," << d.y();
    // One rectangle per click of the button.
    EXPECT_FALSE(f.btnRectangulo->isChecked());
  }
  EXPECT_EQ(f.SG_Capas->rowCount(), 6);

  // A rectangle released where it was pressed has no area: the outline stays.
  const auto antes = vertices();
  f.btnRectangulo->click();
  arrastraYSuelta(px(1, 1), px(1, 1));
  EXPECT_EQ(vertices(), antes);
  EXPECT_FALSE(f.btnRectangulo->isChecked());
}

TEST_F(HerramientasPlano, PolilineaAnadeUnVerticePorClicYSeAjustaAExtremos) {
  TforVentanaPoligono& f = ed();
  plantaCon({});
  ASSERT_EQ(f.SG_Capas->rowCount(), 2);
  auto* linea = new Linea("L1");
  linea->tipoLinea = 0;
  linea->OWNERF = "P1";
  linea->enCreacion = false;
  linea->p0 = {-5.23f, 7.11f, 0.0f};
  linea->p1 = {-1.0f, 7.11f, 0.0f};
  bdLineas::DameInstancia()->AnadeHijo(linea);
  f.btnPoliLinea->click();
  ASSERT_TRUE(f.btnPoliLinea->isChecked());

  QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, px(2, 2));
  EXPECT_EQ(f.SG_Capas->rowCount(), 3);
  EXPECT_EQ(celda(f, 1, 0), "V1");
  EXPECT_EQ(celda(f, 1, 1), "2,000");
  EXPECT_EQ(celda(f, 2, 0), "V2");
  EXPECT_EQ(celda(f, 2, 1), "");
  QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, px(8, 2));
  EXPECT_EQ(celda(f, 3, 0), "V3");
  // Near the end of the auxiliary line the vertex takes the end's exact place, while
  // the green mark sits under the pointer.
  const QPoint cerca = px(-5.2, 7.1);
  QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, cerca);
  EXPECT_EQ(f.SG_Capas->rowCount(), 5);
  EXPECT_EQ(celda(f, 3, 1), "-5,230");
  EXPECT_EQ(celda(f, 3, 2), "7,110");
  EXPECT_EQ(celda(f, 4, 0), "V4");
  EXPECT_EQ(celda(f, 4, 1), "");
  ASSERT_EQ(contorno->DameNumeroVertices(), 3);
  EXPECT_FLOAT_EQ(static_cast<float>(contorno->DameX(2)), -5.23f);
  // After the third vertex the plan is redrawn with every vertex marked green.
  const QImage& d = f.Dibujo();
  EXPECT_EQ(d.pixel(px(2, 2)), kVerde);
  EXPECT_EQ(d.pixel(px(8, 2)), kVerde);
  EXPECT_EQ(d.pixel(f.APixel("X", -5.23f), f.APixel("Y", 7.11f)), kVerde);
  EXPECT_TRUE(f.btnPoliLinea->isChecked());

  // The right button ends the polyline: the outline tools go up, the ruler does not.
  f.btnRegla->setChecked(true);
  f.btnPoliLinea->setChecked(true);
  QTest::mouseClick(f.Imagen, Qt::RightButton, {}, px(1, 1));
  EXPECT_FALSE(f.btnPoliLinea->isChecked());
  EXPECT_TRUE(f.btnRegla->isChecked());
  EXPECT_FLOAT_EQ(f.xMetros, 1.0f);
  EXPECT_FLOAT_EQ(f.yMetros, 1.0f);
  EXPECT_EQ(contorno->DameNumeroVertices(), 3);
}

// A click of the polyline takes, within 6 pixels, a vertex of a space of the plant, else
// the nearest point of an auxiliary line, else a grid point; a click farther from all of
// them stays where it is. The rectangle's corners snap the same way.
TEST_F(HerramientasPlano, LosClicsSeAjustanAVerticesLineasYRejilla) {
  TforVentanaPoligono& f = ed();
  // The outline drawn is the plant's; the space's corners (3.61, 4.27) lie off the grid.
  plantaCon({});
  poligono("PE1", {{0, 0}, {3.61, 0}, {3.61, 4.27}, {0, 4.27}});
  edificio->BuscaPorNombre("P1")->AnadeHijo(new EspacioPlano("E1", "PE1"));
  auto* linea = new Linea("L1");
  linea->tipoLinea = 0;
  linea->OWNERF = "P1";
  linea->enCreacion = false;
  linea->p0 = {-8.0f, 6.33f, 0.0f};
  linea->p1 = {-2.0f, 6.33f, 0.0f};
  bdLineas::DameInstancia()->AnadeHijo(linea);
  struct Caso {
    const char* que;
    QPoint clic;
    const char *x, *y;
  };
  const Caso casos[] = {
      {"5 px from a space's corner", px(3.61, 4.27) + QPoint(-3, 4), "3,610", "4,270"},
      {"1 px from a space's corner", px(3.61, 0) + QPoint(1, 0), "3,610", "0,000"},
      {"2 px off the auxiliary line", px(-4.55, 6.33) + QPoint(0, 2), "-4,500", "6,330"},
      {"4 px from a grid point", px(-6, -3) + QPoint(3, 2), "-6,000", "-3,000"},
      {"in the middle of a grid cell", px(-4.5, -6.5), "-4,500", "-6,500"},
  };
  f.btnPoliLinea->click();
  int fila = 1;
  for (const Caso& c : casos) {
    QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, c.clic);
    EXPECT_EQ(celda(f, fila, 1), c.x) << c.que;
    EXPECT_EQ(celda(f, fila, 2), c.y) << c.que;
    ++fila;
  }
  QTest::mouseClick(f.Imagen, Qt::RightButton, {}, px(1, 1));
  // A rectangle dragged from 2 px beside a grid point to 3 px beside the other space's corner.
  f.btnRectangulo->click();
  arrastraYSuelta(px(5, 6) + QPoint(2, 1), px(3.61, 4.27) + QPoint(2, -2));
  ASSERT_EQ(contorno->DameNumeroVertices(), 4);
  EXPECT_FLOAT_EQ(static_cast<float>(contorno->DameX(0)), 5.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(contorno->DameY(0)), 6.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(contorno->DameX(2)), 3.61f);
  EXPECT_FLOAT_EQ(static_cast<float>(contorno->DameY(2)), 4.27f);
}

// "Tam cuadrícula(m)" typed 0.5 and Enter: the dots and the snapping follow the half-metre
// grid while the drawing keeps its ten pixels a metre, so a 20 x 12 m floor stays whole on
// the sheet where it was.
TEST_F(HerramientasPlano, LaCuadriculaCambiaSusPuntosYNoLaEscalaDelDibujo) {
  TforVentanaPoligono& f = ed();
  mensajes::SumideroGrabador grabador;
  plantaCon({{0, 0}, {20, 0}, {20, 12}, {0, 12}});
  const QImage antes = f.Dibujo();
  ASSERT_EQ(antes.pixel(295, 305), qRgb(255, 255, 255));
  f.Edit1->setFocus();
  f.Edit1->selectAll();
  QTest::keyClicks(f.Edit1, "0,5");
  QTest::keyClick(f.Edit1, Qt::Key_Return);
  EXPECT_FLOAT_EQ(f.tamRejilla, 0.5f);
  EXPECT_FLOAT_EQ(Defectos::DameInstancia()->TamCuad, 0.5f);
  EXPECT_FLOAT_EQ(f.escala, 1.0f);
  EXPECT_EQ(f.APixel("X", 20), 500);
  EXPECT_EQ(f.APixel("Y", 12), 180);
  const QImage& d = f.Dibujo();
  EXPECT_EQ(d.size(), antes.size());
  // The far corner is drawn where it was, well inside the sheet.
  EXPECT_EQ(d.pixel(500, 180), antes.pixel(500, 180));
  EXPECT_NE(d.pixel(500, 180), qRgb(255, 255, 255));
  EXPECT_EQ(d.pixel(px(20, 6)), antes.pixel(px(20, 6)));
  // A dot every 5 pixels from the origin.
  EXPECT_EQ(d.pixel(295, 305), kNegro);
  EXPECT_EQ(d.pixel(290, 310), kNegro);
  EXPECT_EQ(d.pixel(297, 305), qRgb(255, 255, 255));
  // A click 3 pixels from a half-metre point is that point, not the metre's.
  f.btnPoliLinea->click();
  QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, px(-4.3, -6.3));
  EXPECT_EQ(celda(f, 5, 1), "-4,500");
  EXPECT_EQ(celda(f, 5, 2), "-6,500");
  QTest::mouseClick(f.Imagen, Qt::RightButton, {}, px(-1, -1));
  // A grid finer than the paper shows dots every few points, never a black sheet.
  f.Edit1->selectAll();
  QTest::keyClicks(f.Edit1, "0,1");
  QTest::keyClick(f.Edit1, Qt::Key_Return);
  EXPECT_FLOAT_EQ(f.tamRejilla, 0.1f);
  EXPECT_EQ(f.Dibujo().pixel(100, 500), kNegro);
  EXPECT_EQ(f.Dibujo().pixel(102, 500), qRgb(255, 255, 255));
  Defectos::DameInstancia()->TamCuad = 1.0f;
}

TEST_F(HerramientasPlano, DesplazaElVerticeMasCercanoYDeshaceUnContornoQueSeCruza) {
  TforVentanaPoligono& f = ed();
  mensajes::SumideroGrabador grabador;
  cuadrado();
  f.btnDesplaza->click();
  // Equally far from the first two vertices: the later row is dragged.
  const QPoint medio = px(5, -3);
  pulsa(medio);
  EXPECT_EQ(f.verticeSeleccionado, 2);
  arrastra(px(11, -2));
  // The band joins the pointer to the dragged vertex's neighbours.
  int rojos = 0;
  for (int x = 402; x <= 408; ++x) rojos += f.Dibujo().pixel(x, px(0, 4).y()) == kRojo;
  EXPECT_GT(rojos, 0);
  arrastra(px(12, -1));
  suelta(px(12, -1));
  EXPECT_DOUBLE_EQ(contorno->DameX(1), 12.0);
  EXPECT_DOUBLE_EQ(contorno->DameY(1), -1.0);
  EXPECT_EQ(celda(f, 2, 1), "12,000");
  EXPECT_TRUE(grabador.mensajes.empty());
  EXPECT_TRUE(f.btnDesplaza->isChecked());

  // Far from every vertex the nearest is still picked; a drag that makes two sides cross
  // is refused with message 18 and the outline goes back as it was.
  const auto antes = vertices();
  pulsa(px(-20, -20));
  EXPECT_EQ(f.verticeSeleccionado, 1);
  arrastra(px(12, 5));
  suelta(px(12, 5));
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_NE(grabador.mensajes[0].texto.find("se cruza"), std::string::npos) << grabador.mensajes[0].texto;
  EXPECT_EQ(vertices(), antes);
  EXPECT_EQ(celda(f, 1, 1), "0,000");
}

TEST_F(HerramientasPlano, BorraSoloElVerticeAMenosDeRaizDeDos) {
  TforVentanaPoligono& f = ed();
  cuadrado();
  f.btnBorra->click();
  QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, px(1.5, 0));
  EXPECT_EQ(contorno->DameNumeroVertices(), 4);
  QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, px(1.4, 0));
  ASSERT_EQ(contorno->DameNumeroVertices(), 3);
  EXPECT_DOUBLE_EQ(contorno->DameX(0), 10.0);
  EXPECT_EQ(f.SG_Capas->rowCount(), 5);
  EXPECT_TRUE(f.btnBorra->isChecked());
}

TEST_F(HerramientasPlano, ReglaMideEnMetrosConZoomYEscala) {
  TforVentanaPoligono& f = ed();
  mensajes::SumideroGrabador grabador;
  cuadrado();
  f.zoom = 2.0f;
  for (auto [metros10px, texto] : {std::pair{1.0f, "10,00"}, std::pair{0.5f, "5,00"}}) {
    f.escala = metros10px;
    grabador.limpia();
    f.btnRegla->click();
    ASSERT_TRUE(f.btnRegla->isChecked());
    arrastraYSuelta(QPoint(100, 300), QPoint(300, 300));
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, std::string("La distancia entre los dos puntos vale: ") + texto + " m.\n");
    EXPECT_EQ(grabador.mensajes[0].titulo, "Información");
    EXPECT_FALSE(f.btnRegla->isChecked());
  }
}

TEST_F(HerramientasPlano, UnaLineaTerminadaSeFijaAlContornoYALasLineasDeSuTipo) {
  TforVentanaPoligono& f = ed();
  cuadrado();
  auto linea = [](const char* n, int tipo, Punto3D a, Punto3D b) {
    auto* l = new Linea(n);
    l->tipoLinea = tipo;
    l->OWNERF = "P1";
    l->enCreacion = false;
    l->p0 = a;
    l->p1 = b;
    bdLineas::DameInstancia()->AnadeHijo(l);
    return l;
  };
  linea("cubierta", 1, {20, 0, 0}, {20, 10, 0});
  // Both ends lie near the roof line: only the second, which may meet any type, is fastened.
  Linea* auxiliar = linea("auxiliar", 0, {20.05f, 3, 0}, {20.05f, 7, 0});
  f.AjustaLineaAuxiliar(auxiliar);
  EXPECT_EQ(auxiliar->estado0, Linea::Libre);
  EXPECT_FLOAT_EQ(auxiliar->p0.x, 20.05f);
  EXPECT_EQ(auxiliar->estado1, Linea::AjustadoALinea);
  EXPECT_FLOAT_EQ(auxiliar->p1.x, 20.0f);
  // An end on the closing side (last vertex back to the first) is fastened onto it.
  Linea* cierre = linea("cierre", 0, {0, 5, 0}, {-6, 5, 0});
  f.AjustaLineaAuxiliar(cierre);
  EXPECT_EQ(cierre->estado0, Linea::AjustadoALinea);
  EXPECT_EQ(cierre->estado1, Linea::Libre);
  // A fastened end is not moved again.
  cierre->p0.x = 0.3f;
  f.AjustaLineaAuxiliar(cierre);
  EXPECT_FLOAT_EQ(cierre->p0.x, 0.3f);
  // The snap point: a vertex of the plant outline before any line end.
  Punto3D p;
  ASSERT_TRUE(f.BuscaPuntoDeAjuste(10.1f, 9.9f, p));
  EXPECT_FLOAT_EQ(p.x, 10.0f);
  ASSERT_TRUE(f.BuscaPuntoDeAjuste(-5.9f, 5.1f, p));
  EXPECT_FLOAT_EQ(p.x, -6.0f);
  EXPECT_FALSE(f.BuscaPuntoDeAjuste(-30, -30, p));
  f.plantaActual.clear();
  EXPECT_FALSE(f.BuscaPuntoDeAjuste(10, 10, p));
}

TEST_F(HerramientasPlano, PulsacionesQueNoCuentanYLecturaDelPuntero) {
  TforVentanaPoligono& f = ed();
  cuadrado();
  const auto antes = vertices();
  f.btnRectangulo->click();
  pulsa(px(1, 1), Qt::LeftButton, Qt::ShiftModifier);
  pulsa(px(1, 1), Qt::MiddleButton);
  EXPECT_EQ(f.numVertices, 4);
  EXPECT_EQ(f.xInicio, 0);
  // A left release with Shift only keeps the point.
  suelta(px(3, -2), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_FLOAT_EQ(f.xMetros, 3.0f);
  EXPECT_FLOAT_EQ(f.yMetros, -2.0f);
  EXPECT_EQ(vertices(), antes);
  EXPECT_TRUE(f.btnRectangulo->isChecked());
  // A move without a button shows where the pointer is and draws nothing.
  const QImage dibujo = f.Dibujo();
  QMouseEvent movimiento(QEvent::MouseMove, px(2.5, -1.5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(f.Imagen, &movimiento);
  EXPECT_EQ(f.edX->text().toStdString(), "2,500");
  EXPECT_EQ(f.edY->text().toStdString(), "-1,500");
  EXPECT_EQ(f.Dibujo(), dibujo);
}

TEST_F(HerramientasPlano, BotonesQueSeExcluyenYLosQueNecesitanPlanta) {
  TforVentanaPoligono& f = ed();
  TforVentanaPoligono& e = f;
  // Without a plant the outline and line tools do not stay down; the ruler does.
  e.btnLinea->setChecked(true);
  e.btnLineaClick();
  EXPECT_FALSE(e.btnLinea->isChecked());
  e.btnRectangulo->click();
  EXPECT_FALSE(e.btnRectangulo->isChecked());
  e.btnRegla->click();
  EXPECT_TRUE(e.btnRegla->isChecked());
  cuadrado();
  // The same group excludes; the ruler's handler puts the outline tools up.
  e.btnPoliLinea->click();
  e.btnDesplaza->click();
  EXPECT_FALSE(e.btnPoliLinea->isChecked());
  EXPECT_TRUE(e.btnDesplaza->isChecked());
  EXPECT_TRUE(e.btnRegla->isChecked());
  e.btnRegla->click();
  e.btnRegla->click();
  EXPECT_FALSE(e.btnDesplaza->isChecked());
  EXPECT_TRUE(e.btnRegla->isChecked());
  // A roof line and a polyline are in different groups; the handler puts one up.
  e.btnLineaCubierta->setChecked(true);
  e.btnPoliLinea->click();
  EXPECT_FALSE(e.btnLineaCubierta->isChecked());
}

TEST_F(HerramientasPlano, UnClicSinHerramientaEligeElEspacioBajoElPuntero) {
  TforVentanaPoligono& f = ed();
  plantaConDosEspacios();
  f.show();
  f.FormActivate();
  ASSERT_EQ(f.cbEspacio->count(), 3);
  QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, px(7, 2));
  EXPECT_EQ(f.espacioActual, "E2");
  EXPECT_EQ(f.cbEspacio->currentText().toStdString(), "E2");
  ASSERT_NE(f.poligonoActual, nullptr);
  EXPECT_EQ(f.poligonoActual->DameNombre(), "PE2");
  EXPECT_EQ(celda(f, 1, 1), "5,000");
  // Outside every space the selection stays.
  QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, px(-3, -3));
  EXPECT_EQ(f.espacioActual, "E2");
  f.resize(1000, 720);
  f.grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/plano_espacio.png"));
}

TEST_F(HerramientasPlano, UnRectanguloQueSolapaOtroEspacioSeDeshace) {
  TforVentanaPoligono& f = ed();
  mensajes::SumideroGrabador grabador;
  plantaConDosEspacios();
  f.show();
  f.espacioActual = "E2";
  f.FormActivate();
  f.MuestraVertices();
  Poligono* e2 = bdPoligonos::DameInstancia()->DamePoligono("PE2");
  ASSERT_EQ(f.poligonoActual, e2);
  std::vector<std::pair<double, double>> antes;
  for (int i = 0; i < e2->DameNumeroVertices(); ++i) antes.emplace_back(e2->DameX(i), e2->DameY(i));
  // Over half of E1: refused with message 19, E2 keeps its outline and the grid shows it.
  f.btnRectangulo->click();
  arrastraYSuelta(px(3, 1), px(8, 4));
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_NE(grabador.mensajes[0].texto.find("Solapa a otro"), std::string::npos) << grabador.mensajes[0].texto;
  std::vector<std::pair<double, double>> despues;
  for (int i = 0; i < e2->DameNumeroVertices(); ++i) despues.emplace_back(e2->DameX(i), e2->DameY(i));
  EXPECT_EQ(despues, antes);
  EXPECT_EQ(celda(f, 1, 1), "5,000");
  // Within E2's own half it is kept.
  grabador.limpia();
  f.btnRectangulo->click();
  arrastraYSuelta(px(6, 1), px(9, 4));
  EXPECT_TRUE(grabador.mensajes.empty());
  EXPECT_DOUBLE_EQ(e2->DameX(0), 6.0);
  EXPECT_DOUBLE_EQ(e2->DameY(2), 4.0);
}

}  // namespace
