#include "results/ResEdificio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "results/UnionResEspacio.h"
#include "results/VentanaResEdificio.h"

namespace {

std::ifstream abre(const char* nombre) {
  std::ifstream f(std::string(SUITE_TEST_FIXTURES) + "/" + nombre, std::ios::binary);
  EXPECT_TRUE(f.is_open()) << nombre;
  return f;
}

// The recording form as designed: the process keeps one, and an earlier test may have
// moved its grid.
FormularioResEdificio& formulario() {
  VentanaResEdificio::PonVentana(nullptr);
  auto& f = *static_cast<FormularioResEdificio*>(VentanaResEdificio::DameInstancia());
  f = FormularioResEdificio();
  return f;
}

// A block of n spaces named S1..Sn, written the engine's way.
std::string bloque(int n, const std::string& nombreLargo = "") {
  std::string t =
      "RESULTADOS A NIVEL EDIFICIO\nCalefacci\xf3n, Refrigeraci\xf3n anual\n-1.000000, 2.000000\n"
      "Calefacci\xf3n mensual\n";
  for (int m = 0; m < 12; ++m) t += m < 11 ? "-1.000000, " : "-1.000000\n";
  t += "Refrigeraci\xf3n mensual\n";
  for (int m = 0; m < 12; ++m) t += m < 11 ? "2.000000, " : "2.000000\n";
  t += "\n\nNumero de zonas\n" + std::to_string(n) + "\nNombre, m2, multiplicador, Calefacci\xf3n, Refrigeraci\xf3n\n";
  for (int i = 0; i < n; ++i)
    t += (i == 0 && !nombreLargo.empty() ? nombreLargo : "S" + std::to_string(i + 1)) +
         ", 10.000000, 1.000000, -1.000000, 2.000000\n";
  t += "TOTAL, " + std::to_string(10 * n) + ".000000, -1.000000, 2.000000\n";
  return t;
}

}  // namespace

TEST(ResEdificio, LeeElBloqueDelEdificioComoLoEscribeElMotor) {
  formulario();
  ResEdificio r("Edificio");
  std::ifstream f = abre("edificio3.res");
  r.LeeEdificio(f);
  EXPECT_EQ(r.mensajeError, "");
  EXPECT_EQ(r.DameTipo(), 0);
  EXPECT_FLOAT_EQ(r.calAnual, -151.375f);
  EXPECT_FLOAT_EQ(r.refAnual, 84.25f);
  EXPECT_FLOAT_EQ(r.calMensual[0], -40.0f);
  EXPECT_FLOAT_EQ(r.calMensual[11], -33.125f);
  EXPECT_FLOAT_EQ(r.refMensual[6], 30.0f);
  EXPECT_FLOAT_EQ(r.refMensual[7], 27.75f);
  ASSERT_EQ(r.nZonas, 3);
  ASSERT_EQ(r.nombresZonas.size(), 4u);
  EXPECT_EQ(r.nombresZonas[1], "\"DORMITORIO PRINCIPAL\"");
  EXPECT_FLOAT_EQ(r.superficiesZonas[1], 25.5f);
  EXPECT_EQ(r.multiplicadoresZonas[1], 2) << "integer part of 2.000000";
  EXPECT_EQ(r.multiplicadoresZonas[2], 3);
  EXPECT_FLOAT_EQ(r.calZonas[2], -95.75f);
  EXPECT_FLOAT_EQ(r.refZonas[2], 110.125f);
  // TOTAL: area, then heating and cooling per m² in fields 2 and 3.
  EXPECT_EQ(r.nombresZonas[3], "TOTAL");
  EXPECT_FLOAT_EQ(r.superficiesZonas[3], 187.0f);
  EXPECT_FLOAT_EQ(r.calZonas[3], -151.375f);
  EXPECT_FLOAT_EQ(r.refZonas[3], 84.25f);
  EXPECT_FLOAT_EQ(r.SuperficieTotal(), 187.0f);
}

TEST(ResEdificio, BloqueSinEspaciosCortadoODanado) {
  formulario();
  {  // LF line ends and no spaces: no table, a total area of 0.
    ResEdificio r("E");
    std::istringstream s(bloque(0));
    r.LeeEdificio(s);
    EXPECT_EQ(r.nZonas, 0);
    EXPECT_TRUE(r.nombresZonas.empty());
    EXPECT_EQ(r.SuperficieTotal(), 0.0f);
    EXPECT_FLOAT_EQ(r.refMensual[11], 2.0f);
    EXPECT_EQ(r.mensajeError, "");
  }
  {  // The table stops after one of three lines: the rest stays empty, with a message.
    ResEdificio r("E");
    std::string t = bloque(3);
    t = t.substr(0, t.find("S2,"));
    std::istringstream s(t);
    r.LeeEdificio(s);
    EXPECT_EQ(r.nZonas, 3);
    EXPECT_EQ(r.nombresZonas[0], "S1");
    EXPECT_EQ(r.nombresZonas[1], "");
    EXPECT_NE(r.mensajeError.find("tabla de espacios"), std::string::npos) << r.mensajeError;
  }
  {  // A count no file can hold allocates nothing.
    ResEdificio r("E");
    std::string t = bloque(1);
    t.replace(t.find("zonas\n1\n") + 6, 1, "2000000000");
    std::istringstream s(t);
    r.LeeEdificio(s);
    EXPECT_EQ(r.nZonas, 0);
    EXPECT_NE(r.mensajeError.find("2000000000"), std::string::npos) << r.mensajeError;
  }
  {  // A monthly line of text: the values stay 0, nothing breaks.
    ResEdificio r("E");
    std::istringstream s("RESULTADOS A NIVEL EDIFICIO\nx\nnada\n");
    r.LeeEdificio(s);
    EXPECT_EQ(r.calAnual, 0.0f);
    EXPECT_EQ(r.nZonas, 0);
  }
}

TEST(ResEdificio, NombreDeMasDeNoventaYNueveCaracteres) {
  formulario();
  ResEdificio r("E");
  const std::string largo(250, 'N');
  std::istringstream s(bloque(2, largo));
  r.LeeEdificio(s);
  EXPECT_EQ(r.nombresZonas[0], largo);
  EXPECT_FLOAT_EQ(r.superficiesZonas[0], 10.0f);
  EXPECT_EQ(r.nombresZonas[1], "S2");
}

TEST(ResEdificio, MuestraRellenaLaVentanaConEscalaComun) {
  FormularioResEdificio& v = formulario();
  ResEdificio r("Edificio");
  std::ifstream f = abre("edificio3.res");
  r.LeeEdificio(f);
  r.Muestra();
  EXPECT_EQ(v.titulo, "Resultados del Edificio");
  EXPECT_EQ(v.agrupacion, r.agrupacionTotal.get());
  EXPECT_EQ(v.etiqueta, r.agrupacionTotal.get());
  EXPECT_EQ(v.textos["edCalObj"], "-151.38");
  EXPECT_EQ(v.textos["edCalRef"], "84.25");
  EXPECT_EQ(v.textos["stM2"], "187.00");
  EXPECT_EQ(v.textos["stCalefaccion"], "-151.38");
  EXPECT_EQ(v.textos["stRefrigeracion"], "84.25");
  ASSERT_EQ(v.serieCal, &r.serieCalEdificio);
  ASSERT_EQ(v.serieRef, &r.serieRefEdificio);
  ASSERT_EQ(r.serieCalEdificio.NumeroPuntos(), 12);
  EXPECT_EQ(r.serieCalEdificio.titulo, "Calefacción");
  EXPECT_EQ(r.serieRefEdificio.titulo, "Refrigeración");
  EXPECT_EQ(r.serieCalEdificio.color, 0xFF0000u);
  EXPECT_EQ(r.serieRefEdificio.color, 0x0000FFu);
  EXPECT_EQ(r.serieRefEdificio.puntos[8].etiqueta, "Sep");
  EXPECT_FALSE(r.serieCalEdificio.marcasVisibles);
  // Heating minimum -40, cooling maximum 30: M = 40 on both axes.
  EXPECT_DOUBLE_EQ(v.ejes[0], -42.0);
  EXPECT_DOUBLE_EQ(v.ejes[1], 0.0);
  EXPECT_DOUBLE_EQ(v.ejes[2], 0.0);
  EXPECT_DOUBLE_EQ(v.ejes[3], 42.0);
  // The table: name, area, multiplier, heating, cooling; columns 4 and 6 untouched.
  EXPECT_EQ((v.celdas[{0, 1}]), "\"DORMITORIO PRINCIPAL\"");
  EXPECT_EQ((v.celdas[{1, 1}]), "25.50");
  EXPECT_EQ((v.celdas[{2, 1}]), "2");
  EXPECT_EQ((v.celdas[{3, 1}]), "-160.00");
  EXPECT_EQ((v.celdas[{5, 1}]), "90.00");
  EXPECT_EQ(v.celdas.count({4, 1}), 0u);
  EXPECT_EQ(v.celdas.count({0, 3}), 0u) << "TOTAL goes to the totals' texts";
  // A second show does not pile points up.
  r.Muestra();
  EXPECT_EQ(r.serieRefEdificio.NumeroPuntos(), 12);
}

TEST(ResEdificio, EnergiaMensualEnKWhOMWh) {
  formulario();
  struct Caso {
    float area, cal, ref;
    bool mwh;
  } casos[] = {
      {100.0f, -99.99f, 10.0f, false},  // 9999 kWh exactly stays in kWh
      {100.0f, -100.0f, 10.0f, true},   // 10000 kWh of heating
      {100.0f, -1.0f, 100.5f, true},    // cooling alone
      {0.0f, -1e6f, 1e6f, false},       // no area, no energy
  };
  for (const Caso& c : casos) {
    ResEdificio r("E");
    r.nZonas = 1;
    r.superficiesZonas = {c.area, c.area};
    r.calMensual[3] = c.cal;
    r.refMensual[7] = c.ref;
    EXPECT_EQ(r.EnergiaEnMWh(), c.mwh) << c.area << " " << c.cal << " " << c.ref;
  }
}

TEST(ResEdificio, DimensionDeLaRejillaDeEspacios) {
  FormularioResEdificio& v = formulario();
  const GeometriaRejilla inicial = v.rejilla;
  ASSERT_EQ(inicial.ancho, 526) << "the columns plus 10 pixels";
  ResEdificio r("E");
  GeometriaRejilla g = inicial;
  r.nZonas = 8;
  r.DimensionaTabla(g);
  EXPECT_EQ(g.alto, 200);
  EXPECT_FALSE(g.barraVertical);
  EXPECT_EQ(g.ancho, 526);
  EXPECT_EQ(g.arribaTotales, g.arriba + 202);
  EXPECT_EQ(g.arribaUnidades, g.arribaTotales + g.altoTotales + 2);
  r.nZonas = 9;
  r.DimensionaTabla(g);
  EXPECT_EQ(g.alto, 200);
  EXPECT_TRUE(g.barraVertical);
  EXPECT_EQ(g.ancho, 544);
  r.nZonas = 3;  // back again: the bar goes and its width with it
  r.DimensionaTabla(g);
  EXPECT_EQ(g.alto, 75);
  EXPECT_FALSE(g.barraVertical);
  EXPECT_EQ(g.ancho, 526);
  // A page narrower than the grid with its bar holds it at the page's width less 2.
  g.anchoPagina = 530;
  r.nZonas = 20;
  r.DimensionaTabla(g);
  EXPECT_EQ(g.ancho, 528);
}

TEST(ResEdificio, AnchoDeLaColumnaDeNombres) {
  formulario();
  GeometriaRejilla g;
  g.anchosColumnas = {92, 74, 70, 70, 70, 70, 70};
  g.izquierda = 208;
  g.ancho = 526;
  ResEdificio::izquierdaRejilla = 208;
  ResEdificio::AjustaColumnaNombres(g, std::string(16, 'a'));  // 80 px fit in 92
  EXPECT_EQ(g.anchosColumnas[0], 92);
  ResEdificio::AjustaColumnaNombres(g, std::string(30, 'a'));  // 150 + 10 needed: 68 more
  EXPECT_EQ(g.anchosColumnas[0], 160);
  EXPECT_EQ(g.izquierda, 140);
  EXPECT_EQ(g.ancho, 594);
  EXPECT_EQ(ResEdificio::izquierdaRejilla, 140);
  // Not enough room on the left: the grid stops at 2 and grows to the right by the rest,
  // the column as wide as the name needs (a name cut short could read as another's).
  ResEdificio::AjustaColumnaNombres(g, std::string(80, 'a'));
  EXPECT_EQ(g.izquierda, 2);
  EXPECT_EQ(g.anchosColumnas[0], 410);
  EXPECT_EQ(g.ancho, 594 + 250);
  EXPECT_EQ(ResEdificio::izquierdaRejilla, 2);
  // A name with accents counts its characters, not its bytes: 82 of them fit in 410.
  ResEdificio::AjustaColumnaNombres(g, std::string(82, '\xE1'));
  EXPECT_EQ(g.anchosColumnas[0], 410);
}

// The engine's own report of a one-space building (the engine's tests pin it byte for byte).
TEST(ResEdificio, LeeElInformeRealDelMotor) {
  formulario();
  std::ifstream f(std::string(SUITE_TEST_FIXTURES) + "/../../engine/fixtures/informe/constante.res",
                  std::ios::binary);
  ASSERT_TRUE(f.is_open());
  std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const size_t bloque = texto.find("RESULTADOS A NIVEL EDIFICIO");
  ASSERT_NE(bloque, std::string::npos);
  std::istringstream s(texto.substr(bloque));
  ResEdificio r("E");
  r.LeeEdificio(s);
  EXPECT_EQ(r.mensajeError, "");
  EXPECT_FLOAT_EQ(r.calAnual, -4.32f);
  EXPECT_FLOAT_EQ(r.calMensual[0], -1.488f);
  EXPECT_FLOAT_EQ(r.calMensual[1], -1.344f);
  EXPECT_FLOAT_EQ(r.calMensual[11], -1.488f);
  ASSERT_EQ(r.nZonas, 1);
  EXPECT_EQ(r.nombresZonas[0], "\"SALA\"");
  EXPECT_EQ(r.multiplicadoresZonas[0], 1);
  EXPECT_FLOAT_EQ(r.superficiesZonas[1], 100.0f);
  EXPECT_FLOAT_EQ(r.calZonas[1], -4.32f);
}
