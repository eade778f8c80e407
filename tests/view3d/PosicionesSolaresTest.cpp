// The reader of the sun positions the window's solar view leaves for the 3D view's sun
// tools, and the slots and marker centres made from them.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "view3d/PosicionesSolares.h"

namespace {

sol::PosicionesSolares lee(const std::string& texto, bool* ok = nullptr, std::string* avisos = nullptr) {
  std::istringstream f(texto);
  std::ostringstream a;
  sol::PosicionesSolares p;
  const bool r = sol::LeePosicionesSolares(f, p, a);
  if (ok) *ok = r;
  if (avisos) *avisos = a.str();
  return p;
}

std::string fichero(int anunciadas, int escritas, float z = 0.5f) {
  std::ostringstream s;
  s << "0.000000 1.000000 " << anunciadas << "\r\n";
  for (int k = 0; k < escritas; ++k) s << "0.1 " << k << " " << z << "\r\n";
  return s.str();
}

}  // namespace

TEST(PosicionesSolares, AnyWhiteSpaceBetweenTheNumbers) {
  bool ok = false;
  const auto p = lee("0.0 1.0\t3\n-0.25 0.5\n0.75\r\n  1 +2 -3.5e-1 \n\n0 0 -0.2", &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(p.anunciadas, 3);
  ASSERT_EQ(p.posiciones.size(), 3u);
  EXPECT_FLOAT_EQ(p.posiciones[0][2], 0.75f);
  EXPECT_FLOAT_EQ(p.posiciones[1][1], 2.0f);
  EXPECT_FLOAT_EQ(p.posiciones[1][2], -0.35f);
  EXPECT_FLOAT_EQ(p.posiciones[2][2], -0.2f);
}

TEST(PosicionesSolares, TheCountIsAHintAndBadInputSaysWhere) {
  struct Caso {
    std::string texto;
    bool ok;
    size_t leidas;
    std::string aviso;  // part of the warning, empty for none
  } casos[] = {
      {"", false, 0, "línea 1: se esperaban dos reales y el número de posiciones"},
      {"0.0 1.0 setenta\n", false, 0, "se esperaban dos reales"},
      {"0.0 1.0 -5\n1 2 3\n", true, 0, ""},
      {fichero(5, 2), true, 2, "el fichero acaba en la línea 3, antes de la posición 3 de 5"},
      {"0 1 2\n1 2 3\n4 x 6\n", true, 1, "línea 3: se esperaban las tres coordenadas de la posición 2 de 2"},
      {"0 1 2\n1 2 nan\n", true, 0, "posición 1 de 2"},
      {fichero(2, 4), true, 2, ""},
  };
  for (const Caso& c : casos) {
    bool ok = false;
    std::string avisos;
    const auto p = lee(c.texto, &ok, &avisos);
    EXPECT_EQ(ok, c.ok) << c.texto;
    EXPECT_EQ(p.posiciones.size(), c.leidas) << c.texto;
    if (c.aviso.empty()) EXPECT_EQ(avisos, "") << c.texto;
    else EXPECT_NE(avisos.find(c.aviso), std::string::npos) << avisos;
  }
}

TEST(PosicionesSolares, SlotsHoldOnlyWhatWasReadAboveTheHorizon) {
  // More positions than the table: the rest are not used.
  auto huecos = sol::HuecosTrayectoria(lee(fichero(100, 100)));
  for (const auto& h : huecos) EXPECT_TRUE(h.has_value());
  EXPECT_FLOAT_EQ((*huecos[71])[1], 71.0f);
  // Fewer: the slots beyond them are empty.
  huecos = sol::HuecosTrayectoria(lee(fichero(10, 10)));
  for (int k = 0; k < sol::kHuecosTrayectoria; ++k) EXPECT_EQ(huecos[size_t(k)].has_value(), k < 10) << k;
  // Just below the horizon still counts; at -0.1 and under it does not.
  for (const auto& [z, arriba] : {std::pair{-0.05f, true}, std::pair{-0.1f, false}, std::pair{-0.2f, false}}) {
    EXPECT_EQ(sol::SobreHorizonte({0, 0, z}), arriba) << z;
    EXPECT_EQ(sol::HuecosTrayectoria(lee(fichero(1, 1, z)))[0].has_value(), arriba) << z;
  }
}

TEST(PosicionesSolares, RayAndMarkerFromAPosition) {
  // The sun lies towards (-x, -y, z): the light travels (x, y, -z), and the marker sits
  // 0.7 W out towards the sun.
  const sol::Posicion p{0.48f, -0.36f, 0.8f};
  EXPECT_EQ(sol::DireccionRayo(p), (sol::Posicion{0.48f, -0.36f, -0.8f}));
  for (const auto& [w, distancia] : {std::pair{60.0f, 42.0}, std::pair{90.0f, 63.0}}) {
    const sol::Posicion c = sol::CentroMarcador(p, w);
    EXPECT_NEAR(c[0], -0.7 * w * 0.48, 1e-4);
    EXPECT_NEAR(c[1], 0.7 * w * 0.36, 1e-4);
    EXPECT_NEAR(c[2], 0.7 * w * 0.8, 1e-4);
    EXPECT_NEAR(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]), distancia, 1e-4);
  }
}
