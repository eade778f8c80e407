// The work plane's values and its WORK-SPACE block.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/LeerBDL.h"
#include "core/ObjetoBase.h"
#include "model/EspacioTrabajo.h"

namespace {

LeerBDL bloque(const std::string& texto) { return LeerBDL::DesdeTexto(texto); }

TEST(EspacioTrabajo, BlockWrittenAndReadBack) {
  std::ostringstream fresco;
  EspacioTrabajo().Escribe(fresco);
  EXPECT_EQ(fresco.str(),
            "\"Espacio de Trabajo\" = WORK-SPACE\n"
            "    WIDTH      =             60\n"
            "    HIGHT      =             60\n"
            "    Z          =              0\n"
            "    BULB-TRA   = \"Default.bulb\"\n"
            "    BULB-REF   = \"Default.bulb\"\n"
            "    TRAN       =              0\n"
            "    REFL       =            0.7\n"
            "      ..\n");

  EspacioTrabajo a;
  a.PonReflectancia(0.45f);
  a.PonAnchura(45.5f);
  a.PonAltura(30);
  a.Z = -2.75f;
  a.PonTransmitancia(0.25f);
  a.bulbTra = "Vidrio";
  a.bulbRef = "Suelo";
  std::ostringstream s;
  a.Escribe(s);
  EXPECT_EQ(s.str(),
            "\"Espacio de Trabajo\" = WORK-SPACE\n"
            "    WIDTH      =           45.5\n"
            "    HIGHT      =             30\n"
            "    Z          =          -2.75\n"
            "    BULB-TRA   = \"Vidrio\"\n"
            "    BULB-REF   = \"Suelo\"\n"
            "    TRAN       =           0.25\n"
            "    REFL       =           0.45\n"
            "      ..\n");

  EspacioTrabajo b;
  LeerBDL l = bloque(s.str());
  b.Lee(l);
  std::ostringstream t;
  b.Escribe(t);
  EXPECT_EQ(t.str(), s.str());
  EXPECT_EQ(b.estadoAnchura, estadovalor::kLeido);
  EXPECT_EQ(b.estadoBulbRef, estadovalor::kLeido);
}

TEST(EspacioTrabajo, WhatABlockDoesNotHold) {
  EspacioTrabajo p;
  p.PonReflectancia(0.3f);
  LeerBDL l = bloque("\"Espacio de Trabajo\" = WORK-SPACE\n    TRAN = 0.4\n    ..\n");
  p.Lee(l);
  // Missing sizes and reflectivity keep their values; missing names become "Diffuse".
  EXPECT_EQ(p.DameAnchura(), 60.0f);
  EXPECT_EQ(p.DameAltura(), 60.0f);
  EXPECT_EQ(p.estadoAnchura, 0);
  EXPECT_EQ(p.bulbTra, "Diffuse");
  EXPECT_EQ(p.bulbRef, "Diffuse");
  EXPECT_EQ(p.estadoBulbTra, estadovalor::kPorDefecto);
  EXPECT_FLOAT_EQ(p.DameTransmitancia(), 0.4f);
  EXPECT_FLOAT_EQ(p.DameReflectancia(), 0.3f);
  // A fresh plane keeps the constructor's names.
  EXPECT_EQ(EspacioTrabajo().bulbTra, "Default.bulb");
}

// The reflectivity is written with the block and read back with it: a reopened project
// keeps the value it was saved with.
TEST(EspacioTrabajo, TheReflectivityOfABlockIsReadBack) {
  EspacioTrabajo p;
  LeerBDL l = bloque("\"Espacio de Trabajo\" = WORK-SPACE\n    BULB-REF   = \"R\"\n    REFL       = 0.35\n    ..\n");
  p.Lee(l);
  EXPECT_FLOAT_EQ(p.DameReflectancia(), 0.35f);
  EXPECT_EQ(p.estadoReflectancia, estadovalor::kLeido);
  EXPECT_EQ(p.bulbRef, "R");
}

struct DibujoContado : EspacioTrabajo::Dibujo {
  std::vector<std::string> llamadas;
  void Crea(EspacioTrabajo&) override { llamadas.push_back("Crea"); }
  void Actualiza(EspacioTrabajo&) override { llamadas.push_back("Actualiza"); }
  void Colorea(EspacioTrabajo& e) override { llamadas.push_back("Colorea " + std::to_string(e.DameColor())); }
  void AjustaExtension(EspacioTrabajo&) override { llamadas.push_back("Extension"); }
};

// The plane's colour values are 0x00BBGGRR (its default 0x808000 is teal); a colour
// dialog's 0xRRGGBB is turned round before it is stored.
TEST(EspacioTrabajo, ColoursFromADialog) {
  EXPECT_EQ(EspacioTrabajo::ColorDesdeRGB(0x008080), 0x808000u);
  EXPECT_EQ(EspacioTrabajo::ColorDesdeRGB(0xff0000), 0x0000ffu);
  EXPECT_EQ(EspacioTrabajo::ColorDesdeRGB(0x123456), 0x563412u);
}

TEST(EspacioTrabajo, WhatRedrawsThePlane) {
  using L = std::vector<std::string>;
  EspacioTrabajo p;
  DibujoContado d;
  p.PonDibujo(&d);
  // No panel yet: nothing is drawn, a colour is only kept for the drawing to come.
  p.PonColor(0x0000ff);
  p.Crea();
  EXPECT_TRUE(d.llamadas.empty());
  EXPECT_FALSE(p.Dibujado());
  p.PonPanel(reinterpret_cast<BCBvtkRenderWindow*>(&d));
  p.PonColor(0x808000);
  EXPECT_TRUE(d.llamadas.empty()) << "not drawn yet";
  p.Crea();
  EXPECT_TRUE(p.Dibujado());
  p.PonAnchura(60);
  p.PonAltura(60);
  EXPECT_EQ(d.llamadas, L{"Crea"}) << "the same sizes redraw nothing";
  p.PonAnchura(61);
  p.PonAltura(59);
  p.PonTransmitancia(0.5f);
  p.PonReflectancia(0.5f);
  p.PonColor(0x0000ff);
  EXPECT_EQ(d.llamadas, (L{"Crea", "Actualiza", "Actualiza", "Colorea 255"}));
  d.llamadas.clear();
  LeerBDL l = bloque("\"Espacio de Trabajo\" = WORK-SPACE\n    WIDTH      = 40\n    ..\n");
  p.Lee(l);
  EXPECT_EQ(d.llamadas, (L{"Actualiza", "Extension"}));
}

}  // namespace
