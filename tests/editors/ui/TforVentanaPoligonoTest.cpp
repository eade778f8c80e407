// The plan editor driven offscreen: its coordinate conversions, the layers on the drawing
// bitmap, the vertex grid against the outline it edits, and the grid-size field.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/Defectos.h"
#include "platform/Mensajes.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "PlanoPrueba.h"
#include "TeclasRejilla.h"
#include "model/Edificio.h"
#include "model/Linea.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Sombra.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"

namespace {

TEST_F(PlanoTest, ConversionesEntreMetrosYPixeles) {
  TforVentanaPoligono f;
  EXPECT_EQ(f.origenX, 300);
  EXPECT_EQ(f.origenY, 300);
  EXPECT_EQ(f.anchoImagen, 600);
  EXPECT_EQ(f.APixel("X", 0), f.origenX);
  EXPECT_EQ(f.APixel("Y", 1.0f), f.origenY - 10);
  EXPECT_EQ(f.APixel("Z", 7.9f), 7);
  EXPECT_EQ(f.APixel("x", 7.9f), 7);  // the axis is upper case
  for (auto [p, ajustado] : std::vector<std::pair<int, int>>{{27, 20}, {-27, -20}, {9, 0}, {-15, -10}, {600, 600}})
    EXPECT_EQ(TforVentanaPoligono::AjustaARejilla(p), ajustado) << p;
  f.escala = 0.5f;
  for (float zoom : {0.5f, 1.0f, 2.0f}) {
    f.zoom = zoom;
    EXPECT_FLOAT_EQ(f.AMetros("X", f.origenX * zoom), 0.0f);
    EXPECT_GT(f.AMetros("Y", 100), f.AMetros("Y", 200));
    for (float v : {-7.3f, 0.0f, 2.25f, 13.0f}) {
      EXPECT_NEAR(f.AMetros("X", zoom * f.APixel("X", v)), v, f.escala / 10.0f) << zoom << " " << v;
      EXPECT_NEAR(f.AMetros("Y", zoom * f.APixel("Y", v)), v, f.escala / 10.0f) << zoom << " " << v;
    }
  }
}

TEST_F(PlanoTest, DibujaFondoPlantaEspaciosYElEspacioActualEnRojo) {
  plantaConDosEspacios();
  TforVentanaPoligono f;
  f.espacioActual = "E2";
  f.FormActivate();
  EXPECT_EQ(f.plantaActual, "P1");
  EXPECT_EQ(f.cbEspacio->count(), 3);
  EXPECT_EQ(f.cbEspacio->currentText().toStdString(), "E2");
  EXPECT_EQ(f.edCota->text().toStdString(), "3,0");
  f.Redibuja();
  const QImage& d = f.Dibujo();
  ASSERT_EQ(d.size(), QSize(600, 600));
  // Dots every 10 pixels on white paper, and the axes through the origin.
  EXPECT_EQ(d.pixel(10, 10), kNegro);
  EXPECT_EQ(d.pixel(15, 15), qRgb(255, 255, 255));
  EXPECT_EQ(d.pixel(300, 555), kNegro);
  EXPECT_EQ(d.pixel(555, 300) , kNegro);
  // The plant: blue sides 3 pixels wide (the left side x = 0 m runs down pixel column 300,
  // the top side y = 10 m along row 200).
  EXPECT_EQ(d.pixel(301, 250), kAzul);
  EXPECT_EQ(d.pixel(350, 201), kAzul);
  // The first space is green, drawn under the plant; the second red on top of all.
  EXPECT_EQ(d.pixel(350, 280), kRojo);  // E2's left side x = 5 m, y between 0 and 5 m
  EXPECT_EQ(d.pixel(320, 250), kVerde);  // E1's top side y = 5 m
  EXPECT_EQ(d.pixel(380, 250), kRojo);   // E2's top side y = 5 m

  // With no space selected nothing is red but the vertex marks.
  f.espacioActual.clear();
  f.Redibuja();
  EXPECT_EQ(f.Dibujo().pixel(380, 250), kVerde);
}

TEST_F(PlanoTest, ActivacionConservaPlantaYEspacioActuales) {
  poligono("PB", {{0, 0}, {4, 0}, {4, 4}});
  for (const char* n : {"Z2", "A1"}) {
    auto* p = new Planta(n);
    p->poligono = "PB";
    edificio->AnadeHijo(p);
  }
  TforVentanaPoligono f;
  f.plantaActual = "Z2";
  f.espacioActual = "Gone";
  f.FormActivate();
  EXPECT_EQ(f.cbListaPlantas->itemText(0).toStdString(), "A1");
  EXPECT_EQ(f.plantaActual, "Z2");
  EXPECT_EQ(f.cbEspacio->count(), 0);
  ASSERT_NE(f.poligonoActual, nullptr);
  EXPECT_EQ(f.poligonoActual->DameNombre(), "PB");
}

TEST_F(PlanoTest, RejillaDeVerticesIdaYVuelta) {
  Poligono* p = poligono("PP", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  auto* planta = new Planta("P1");
  planta->poligono = "PP";
  edificio->AnadeHijo(planta);
  TforVentanaPoligono f;
  f.plantaActual = "P1";
  f.poligonoActual = p;
  f.MuestraVertices();
  ASSERT_EQ(f.SG_Capas->rowCount(), 6);
  // The heading "Vértices" is not cut by its column.
  const QString cabecera = f.SG_Capas->item(0, 0)->text();
  EXPECT_GE(f.SG_Capas->columnWidth(0), f.SG_Capas->fontMetrics().horizontalAdvance(cabecera) + 6)
      << cabecera.toStdString();
  EXPECT_EQ(celda(f, 0, 1), "  X");
  EXPECT_EQ(celda(f, 0, 2), "  Y");
  EXPECT_EQ(celda(f, 2, 0), "V2");
  EXPECT_EQ(celda(f, 2, 1), "10,000");
  EXPECT_EQ(celda(f, 5, 0), "V5");
  EXPECT_EQ(celda(f, 5, 1), "");

  // An edited cell is stored when another complete row is selected, and that vertex is
  // marked red.
  escribe(f, 3, 2, "12,5");
  bool permitir = false;
  f.SG_CapasSelectCell(1, 2, permitir);
  EXPECT_TRUE(permitir);
  EXPECT_FLOAT_EQ(static_cast<float>(p->DameY(2)), 12.5f);
  EXPECT_EQ(f.Dibujo().pixel(f.APixel("X", 10), f.APixel("Y", 0) ), kRojo);

  // Selecting the empty last row starts a vertex; selecting it again adds nothing more.
  f.SG_CapasSelectCell(1, 5, permitir);
  EXPECT_EQ(f.numVertices, 5);
  EXPECT_EQ(f.SG_Capas->rowCount(), 7);
  EXPECT_EQ(celda(f, 6, 0), "V6");
  f.SG_CapasSelectCell(1, 6, permitir);
  EXPECT_EQ(f.SG_Capas->rowCount(), 7);
  // The started row stays out of the outline until both its cells are filled.
  EXPECT_TRUE(f.GuardaVertices());
  EXPECT_EQ(p->DameNumeroVertices(), 4);
  f.VerticesACoordenadas();
  escribe(f, 5, 1, "-2");
  escribe(f, 5, 2, "5");
  EXPECT_TRUE(f.GuardaVertices());
  ASSERT_EQ(p->DameNumeroVertices(), 5);
  EXPECT_FLOAT_EQ(static_cast<float>(p->DameX(4)), -2.0f);

  // Deleting row 2 of five moves the rows below up and keeps the labels in place.
  f.MuestraVertices();
  f.BorraVertice(2);
  EXPECT_EQ(f.numVertices, 4);
  EXPECT_EQ(f.SG_Capas->rowCount(), 6);
  EXPECT_EQ(celda(f, 2, 1), "10,000");
  EXPECT_EQ(celda(f, 2, 2), "12,500");
  EXPECT_EQ(celda(f, 4, 0), "V4");
  ASSERT_EQ(p->DameNumeroVertices(), 4);
  EXPECT_FLOAT_EQ(static_cast<float>(p->DameX(3)), -2.0f);

  // Enter after a good check shows the outline again, not bare paper.
  f.SG_CapasKeyPress(13);
  EXPECT_EQ(f.Dibujo().pixel(f.APixel("X", 0), f.APixel("Y", 0)), kAzul);
}

// The vertex grid by keys, as a user types: F2 opens a cell, Tab goes X, Y, next row's X,
// a vertex is applied when its cell is left (Tab or Return), and a cell that holds no
// number is refused naming the field, with the outline left as it was.
TEST_F(PlanoTest, LaTablaDeVerticesPorTeclado) {
  mensajes::SumideroGrabador grabador;
  auto& mensajes = grabador.mensajes;
  Poligono* p = poligono("PP", {{0, 0}, {10, 0}, {10, 10}});
  TforVentanaPoligono f;
  f.show();
  f.poligonoActual = p;
  f.MuestraVertices();
  QTableWidget* t = f.SG_Capas;
  const auto teclea = [t](const char* texto, Qt::Key salida) { prueba::tecleaCelda(t, texto, salida); };
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(2, 1)).center());
  ASSERT_EQ(t->currentRow(), 2);
  ASSERT_EQ(t->currentColumn(), 1);
  teclea("12", Qt::Key_Tab);
  EXPECT_EQ(t->currentColumn(), 2);
  EXPECT_FLOAT_EQ(static_cast<float>(p->DameX(1)), 12.0f) << "applied on leaving the cell";
  teclea("0,5", Qt::Key_Tab);
  EXPECT_FLOAT_EQ(static_cast<float>(p->DameY(1)), 0.5f);
  EXPECT_EQ(t->currentRow(), 3);
  EXPECT_EQ(t->currentColumn(), 1) << "from a vertex's Y to the next one's X";
  EXPECT_TRUE(mensajes.empty());

  teclea("abc", Qt::Key_Return);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0].titulo, "Vértices: valor no válido");
  EXPECT_EQ(mensajes[0].icono, mensajes::Icono::Aviso);
  EXPECT_NE(mensajes[0].texto.find("la X del vértice V3 es \"abc\""), std::string::npos) << mensajes[0].texto;
  EXPECT_FLOAT_EQ(static_cast<float>(p->DameX(2)), 10.0f);
  // The check of the whole grid stops on that cell.
  mensajes.clear();
  EXPECT_FALSE(f.ValidaVertices());
  EXPECT_FALSE(mensajes.empty());
  EXPECT_EQ(t->currentRow(), 3);
  EXPECT_EQ(t->currentColumn(), 1);
  // Return applies the last edit without leaving the cell.
  mensajes.clear();
  teclea("7", Qt::Key_Return);
  EXPECT_FLOAT_EQ(static_cast<float>(p->DameX(2)), 7.0f);
  EXPECT_EQ(t->currentRow(), 3);
  EXPECT_TRUE(mensajes.empty()) << mensajes.front().texto;
}

TEST_F(PlanoTest, TamanoDeCuadricula) {
  mensajes::SumideroGrabador grabador;
  auto& mensajes = grabador.mensajes;
  TforVentanaPoligono f;
  struct Caso {
    const char* texto;
    float tam;
    bool aviso;
  };
  for (const Caso& c : {Caso{"0", 1.0f, true}, Caso{"600", 1.0f, true}, Caso{"abc", 1.0f, true},
                        Caso{"0,5", 0.5f, false}, Caso{"", 1.0f, false}}) {
    mensajes.clear();
    f.tamRejilla = 7.0f;
    f.Edit1->setText(c.texto);
    f.Edit1KeyDown(13);
    EXPECT_FLOAT_EQ(f.tamRejilla, c.tam) << c.texto;
    EXPECT_FLOAT_EQ(Defectos::DameInstancia()->TamCuad, c.tam) << c.texto;
    EXPECT_EQ(!mensajes.empty(), c.aviso) << c.texto;
  }
  f.Edit1->setText("0,5");
  f.Edit1KeyDown(27);  // only Enter acts
  EXPECT_FLOAT_EQ(f.tamRejilla, 1.0f);
  Defectos::DameInstancia()->TamCuad = 1.0f;
}

TEST_F(PlanoTest, CapasDeSombrasYLineas) {
  auto* sombra = new Sombra("S1");
  sombra->anchura = 2.0f;
  sombra->azimuth = 90.0f;
  bdSombras::DameInstancia()->AnadeHijo(sombra);
  auto linea = [](const char* n, int tipo, const char* planta, bool provisional, float y) {
    auto* l = new Linea(n);
    l->tipoLinea = tipo;
    l->OWNERF = planta;
    l->enCreacion = provisional;
    l->PonPropiedad("X0", -20.0f);
    l->PonPropiedad("Y0", y);
    l->PonPropiedad("X1", -12.0f);
    l->PonPropiedad("Y1", y);
    bdLineas::DameInstancia()->AnadeHijo(l);
  };
  linea("cubierta", 1, "P1", false, -5.0f);
  linea("auxiliar", 0, "P1", false, -10.0f);
  linea("provisional", 0, "P1", true, -15.0f);
  linea("otra", 0, "P2", false, -20.0f);
  linea("ventana", 2, "P1", false, -25.0f);
  TforVentanaPoligono f;
  f.plantaActual = "P1";
  f.Redibuja();
  const QImage& d = f.Dibujo();
  // The shade runs 2 m up from the origin, maroon, beside the plant's blue side.
  EXPECT_EQ(d.pixel(299, 290), kGranate);
  EXPECT_EQ(d.pixel(299, 283), kGranate);
  EXPECT_NE(d.pixel(299, 310), kGranate);
  // Each finished line of the plant: red dots at both ends, a dotted segment between.
  auto fila = [&](float y, QRgb color) {
    int pintados = 0, blancos = 0;
    for (int x = f.APixel("X", -19.0f); x < f.APixel("X", -13.0f); ++x) {
      QRgb c = d.pixel(x, f.APixel("Y", y));
      if (c == color) ++pintados;
      if (c == qRgb(255, 255, 255)) ++blancos;
    }
    return std::make_pair(pintados, blancos);
  };
  EXPECT_EQ(d.pixel(f.APixel("X", -20.0f), f.APixel("Y", -5.0f)), kRojo);
  EXPECT_EQ(d.pixel(f.APixel("X", -12.0f), f.APixel("Y", -10.0f)), kRojo);
  auto [rojos, huecosRojos] = fila(-5.0f, kRojo);
  EXPECT_GT(rojos, 10);
  EXPECT_GT(huecosRojos, 5);  // dotted
  auto [azules, huecosAzules] = fila(-10.0f, kAzul);
  EXPECT_GT(azules, 10);
  EXPECT_GT(huecosAzules, 5);
  for (float y : {-15.0f, -20.0f, -25.0f}) {
    EXPECT_EQ(fila(y, kAzul).first, 0) << y;
    EXPECT_EQ(fila(y, kRojo).first, 0) << y;
    EXPECT_NE(d.pixel(f.APixel("X", -20.0f), f.APixel("Y", y)), kRojo) << y;
  }
}

TEST_F(PlanoTest, PlantasDeReferenciaEnGrisYLineasDeVentanaEnAmarillo) {
  const QRgb kGris = qRgb(128, 128, 128), kAmarillo = qRgb(255, 255, 0);
  poligono("PP0", {{-25, -25}, {-15, -25}, {-15, -15}, {-25, -15}});
  poligono("PE0", {{-24, -24}, {-20, -24}, {-20, -20}, {-24, -20}});
  poligono("PP1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  poligono("PP2", {{15, 15}, {25, 15}, {25, 25}, {15, 25}});
  auto planta = [&](const char* n, const char* contorno, const char* anterior) {
    auto* p = new Planta(n);
    p->poligono = contorno;
    p->plantaAnterior = anterior;
    edificio->AnadeHijo(p);
    return p;
  };
  planta("P0", "PP0", "Ninguna")->AnadeHijo(new EspacioPlano("E0", "PE0"));
  planta("P1", "PP1", "P0");
  planta("P2", "PP2", "Ninguna");
  auto linea = [](const char* n, const char* duena, bool provisional, float y) {
    auto* l = new Linea(n);
    l->tipoLinea = 2;
    l->OWNERF = duena;
    l->enCreacion = provisional;
    l->p0 = {2, y, 0};
    l->p1 = {8, y, 0};
    bdLineas::DameInstancia()->AnadeHijo(l);
  };
  linea("ventana", "P1", false, -5);
  linea("provisional", "P1", true, -7);
  linea("otra", "P2", false, -9);
  TforVentanaPoligono f;
  f.plantaActual = "P1";
  f.Redibuja();
  const QImage& d = f.Dibujo();
  // The plant below in full, its space included, solid grey.
  EXPECT_EQ(d.pixel(50, 500), kGris);
  EXPECT_EQ(d.pixel(60, 520), kGris);
  // Any other plant dashed grey.
  int grises = 0, blancos = 0;
  for (int y = 55; y < 145; ++y) {
    grises += d.pixel(450, y) == kGris;
    blancos += d.pixel(450, y) == qRgb(255, 255, 255);
  }
  EXPECT_GT(grises, 10);
  EXPECT_GT(blancos, 10);
  // The current plant on top in blue.
  EXPECT_EQ(d.pixel(300, 250), kAzul);
  // Only the finished window line of the plant, 3 pixels wide.
  EXPECT_EQ(d.pixel(350, 350), kAmarillo);
  EXPECT_EQ(d.pixel(350, 351), kAmarillo);
  EXPECT_NE(d.pixel(350, 370), kAmarillo);
  EXPECT_NE(d.pixel(350, 390), kAmarillo);
  // Without a current plant no reference plant is drawn.
  f.plantaActual.clear();
  f.Redibuja();
  EXPECT_NE(f.Dibujo().pixel(50, 500), kGris);
}

TEST_F(PlanoTest, IntroEnLaRejillaCompruebaLosContornosDeLaPlanta) {
  mensajes::SumideroGrabador grabador;
  // Side by side the spaces share a side: accepted.
  plantaConDosEspacios();
  TforVentanaPoligono f;
  f.espacioActual = "E2";
  f.FormActivate();
  f.MuestraVertices();
  f.SG_CapasKeyPress(13);
  EXPECT_TRUE(grabador.mensajes.empty());
  EXPECT_TRUE(f.CompruebaPoligonosPlanta());
  // Laid across each other like a plus sign no vertex of one lies inside the other, yet
  // they overlap.
  Poligono* e1 = bdPoligonos::DameInstancia()->DamePoligono("PE1");
  Poligono* e2 = bdPoligonos::DameInstancia()->DamePoligono("PE2");
  const std::vector<std::pair<float, float>> barra{{0, 4}, {10, 4}, {10, 6}, {0, 6}}, poste{{4, 0}, {6, 0}, {6, 10}, {4, 10}};
  for (int i = 0; i < 4; ++i) {
    e1->PonVertices("X", i, barra[i].first);
    e1->PonVertices("Y", i, barra[i].second);
    e2->PonVertices("X", i, poste[i].first);
    e2->PonVertices("Y", i, poste[i].second);
  }
  f.MuestraVertices();
  f.SG_CapasKeyPress(13);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_NE(grabador.mensajes[0].texto.find("Solapa a otro"), std::string::npos) << grabador.mensajes[0].texto;
  // An outline whose sides cross is message 18.
  grabador.limpia();
  escribe(f, 2, 2, "10");  // (4, 0), (6, 10), (6, 0), (4, 10): a bow tie
  escribe(f, 3, 2, "0");
  f.SG_CapasKeyPress(13);
  ASSERT_FALSE(grabador.mensajes.empty());
  EXPECT_NE(grabador.mensajes[0].texto.find("se cruza"), std::string::npos) << grabador.mensajes[0].texto;
  f.plantaActual.clear();
  EXPECT_FALSE(f.CompruebaPoligonosPlanta());
}

}  // namespace
