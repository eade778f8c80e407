/*
 * Checks how a window's hourly file becomes sixteen chart series and how these reach the form.
 * Text from a stream goes through LeeFicheroVentana, which fills the series and leaves the reason
 * for a failure in mensajeError; Muestra then hands the series over. The file has winter before
 * summer, while the titled summer series 6 and 7 come before the winter ones, 14 and 15.
 */
#include "results/ResVentana.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "results/VentanaResVentana.h"

namespace {
std::string fila(int hora, int n) {
  std::string t = std::to_string(hora);
  for (int i = 1; i <= n; ++i) t += " " + std::to_string(i) + ".500000";
  return t + " \r\n";
}
// Both blocks number their rows from 0. Fewer than 96 summer rows give a file that is cut short
// after a whole winter.
std::string fichero(int valores, int filasVerano = 96) {
  std::string t = "VENTANA_1 Area: 1.500000 m2\r\n";
  for (int h = 0; h < 96; ++h) t += fila(h, valores);
  for (int h = 0; h < filasVerano; ++h) t += fila(h, valores);
  return t;
}
}  // namespace

TEST(ResVentana, LeeElFicheroDelMotor) {
  ResVentana v("V1");
  std::ifstream f(std::string(SUITE_TEST_FIXTURES) + "/V001.txt", std::ios::binary);
  ASSERT_TRUE(f.is_open());
  EXPECT_FLOAT_EQ(v.LeeFicheroVentana(f), 2.25f);
  EXPECT_EQ(v.mensajeError, "");
  EXPECT_EQ(v.DameTipo(), 4);
  for (const SerieResultados& s : v.seriesHorarias) {
    ASSERT_EQ(s.NumeroPuntos(), 25);
    EXPECT_EQ(s.puntos.front().etiqueta, "0") << "labelled by position, not by the file's hour";
    EXPECT_EQ(s.puntos.back().etiqueta, "24");
    EXPECT_EQ(s.anchoLapiz, 2);
    EXPECT_FALSE(s.marcasVisibles);
  }
  // Winter first (file hours 71..95), the summer block after it.
  EXPECT_DOUBLE_EQ(v.seriesHorarias[ResVentana::kInvierno].Valor(0), 171.0 + 81.0);
  EXPECT_DOUBLE_EQ(v.seriesHorarias[ResVentana::kVerano].Valor(0), 1171.0 + 1081.0);
  // Point p is file hour 71 + p, so point 24 is hour 95, the 95 added in both halves of the pair.
  EXPECT_DOUBLE_EQ(v.seriesHorarias[ResVentana::kVerano + 3].Valor(24), 1070.0 + 95 + 1007.0 + 95);
  // The engine's incidence angle is no pair: the glass gain is its two reserved zeros.
  EXPECT_DOUBLE_EQ(v.seriesHorarias[ResVentana::kVerano + 4].Valor(3), 0.0);
  EXPECT_NEAR(v.seriesHorarias[ResVentana::kTempVidrioVerano].Valor(0), 10 + 20 + 7.1, 1e-4);
  EXPECT_NEAR(v.seriesHorarias[ResVentana::kTempExteriorInvierno].Valor(0), 5 + 7.1, 1e-4);
  EXPECT_NEAR(v.valoresHorarios[0][0], 1171.0f, 1e-3) << "the summer day was read last";
}

TEST(ResVentana, ColoresTitulosYLeyenda) {
  ResVentana v("V1");
  std::istringstream s(fichero(14));
  v.LeeFicheroVentana(s);
  const std::uint32_t colores[6] = {0xFF0000, 0x0000FF, 0x008000, 0x00FFFF, 0xFFFF00, 0x000000};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(v.seriesHorarias[size_t(k)].color, colores[k]);
    EXPECT_EQ(v.seriesHorarias[size_t(8 + k)].color, colores[k]);
    EXPECT_FALSE(v.seriesHorarias[size_t(k)].enLeyenda);
    EXPECT_EQ(v.seriesHorarias[size_t(k)].titulo, "");
  }
  EXPECT_EQ(v.seriesHorarias[6].titulo, "Temp. Vidrio Verano");
  EXPECT_EQ(v.seriesHorarias[7].titulo, "Temp. Exterior Verano");
  EXPECT_EQ(v.seriesHorarias[7].color, 0xFF00FFu);
  EXPECT_EQ(v.seriesHorarias[14].titulo, "Temp. Vidrio Invierno");
  EXPECT_EQ(v.seriesHorarias[15].titulo, "Temp. Exterior Invierno");
  EXPECT_EQ(v.seriesHorarias[15].color, 0x008000u);
  EXPECT_TRUE(v.seriesHorarias[15].enLeyenda);
  // 14 values a row: every pair is its two values, then glass and outdoor temperature.
  EXPECT_DOUBLE_EQ(v.seriesHorarias[4].Valor(0), 9.5 + 10.5);
  // Pair k adds columns 2k + 1 and 2k + 2: k = 5 takes 11 and 12, giving 24. Six pairs use 12
  // columns, which leaves 13 and 14 for the temperatures.
  EXPECT_DOUBLE_EQ(v.seriesHorarias[5].Valor(0), 11.5 + 12.5);
  EXPECT_DOUBLE_EQ(v.seriesHorarias[6].Valor(0), 13.5);
  EXPECT_DOUBLE_EQ(v.seriesHorarias[7].Valor(0), 14.5);
}

TEST(ResVentana, FicheroCortoOMalFormado) {
  // Each case gives the points expected per season and a word the message must hold. With 80
  // summer rows, hours 71 to 79 are present, yet summer keeps 0 points: a day is stored whole or
  // not at all, and the winter read before it stays.
  struct Caso {
    std::string texto;
    int puntosInvierno, puntosVerano;
    const char* mensaje;
  } casos[] = {
      {"", 0, 0, "cabecera"},
      {fichero(14, 80), 25, 0, "verano"},       // the summer day cut short
      {fichero(12), 0, 0, "invierno"},          // too few values a row
      {"V Area: 1.0 m2\r\n0 1 2 x\r\n", 0, 0, "invierno"},
  };
  for (const Caso& c : casos) {
    ResVentana v("V");
    std::istringstream s(c.texto);
    v.LeeFicheroVentana(s, "V009.txt");
    EXPECT_EQ(v.seriesHorarias[ResVentana::kInvierno].NumeroPuntos(), c.puntosInvierno);
    EXPECT_EQ(v.seriesHorarias[ResVentana::kVerano].NumeroPuntos(), c.puntosVerano);
    EXPECT_NE(v.mensajeError.find(c.mensaje), std::string::npos) << v.mensajeError;
    EXPECT_NE(v.mensajeError.find("V009.txt"), std::string::npos) << v.mensajeError;
  }
}

TEST(ResVentana, MuestraEntregaLasDieciseisSeries) {
  VentanaResVentana::PonVentana(nullptr);
  // The cast is unchecked and relies on DameInstancia giving a FormularioResVentana once the
  // registered window is null.
  auto& f = *static_cast<FormularioResVentana*>(VentanaResVentana::DameInstancia());
  ResVentana v("VENTANA SUR");
  v.Muestra();
  EXPECT_EQ(f.titulo, "Resultados de ventana - VENTANA SUR");
  EXPECT_EQ(f.etiqueta, &v);
  // The form gets pointers to v's own series, not copies, so v must outlive their use.
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(f.series[i], &v.seriesHorarias[i]);
}
