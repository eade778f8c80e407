// The work plane's values and its WORK-SPACE block.
#include <gtest/gtest.h>

#include <sstream>

#include "core/LeerBDL.h"
#include "core/ObjetoBase.h"
#include "view3d/EspacioTrabajo.h"

namespace {

LeerBDL bloque(const std::string& texto) { return LeerBDL::DesdeTexto(texto); }

TEST(EspacioTrabajo, BlockWrittenAndReadBack) {
  EspacioTrabajo a;
  a.PonAnchura(45.5f);
  a.PonAltura(30);
  a.Z = -2.75f;
  a.PonTransmitancia(0.25f);
  a.bulbTra = "Vidrio";
  a.bulbRef = "Suelo";
  std::ostringstream s;
  // Reflectance is never set here, so the 0.7 expected under REFL is the value a new plane starts
  // with.
  a.Escribe(s);
  EXPECT_EQ(s.str(),
            "\"Espacio de Trabajo\" = WORK-SPACE\n"
            "    WIDTH      =           45.5\n"
            "    HIGHT      =             30\n"
            "    Z          =          -2.75\n"
            "    BULB-TRA   = \"Vidrio\"\n"
            "    BULB-REF   = \"Suelo\"\n"
            "    TRAN       =           0.25\n"
            "    REFL       =            0.7\n"
            "      ..\n");

  EspacioTrabajo b;
  LeerBDL l = bloque(s.str());
  b.Lee(l);
  std::ostringstream t;
  b.Escribe(t);
  // Equal text covers every field written, but REFL matches only because both planes still hold
  // the starting 0.7; a changed reflectance in the first plane would not survive Lee.
  EXPECT_EQ(t.str(), s.str());
  EXPECT_EQ(b.estadoAnchura, estadovalor::kLeido);
  EXPECT_EQ(b.estadoBulbRef, estadovalor::kLeido);
}

TEST(EspacioTrabajo, WhatABlockDoesNotHold) {
  EspacioTrabajo p;
  // 0.3 differs from both the starting 0.7 and the block's 0.9, so the final check can tell which
  // of the three was kept.
  p.PonReflectancia(0.3f);
  LeerBDL l = bloque("\"Espacio de Trabajo\" = WORK-SPACE\n    TRAN = 0.4\n    REFL = 0.9\n    ..\n");
  p.Lee(l);
  // Missing sizes keep their values; missing names become "Diffuse"; the reflectivity of
  // the project is not read, the transmissivity is.
  EXPECT_EQ(p.DameAnchura(), 60.0f);
  EXPECT_EQ(p.DameAltura(), 60.0f);
  // An absent size leaves its state at 0, whereas an absent name is marked kPorDefecto because Lee
  // fills it in.
  EXPECT_EQ(p.estadoAnchura, 0);
  EXPECT_EQ(p.bulbTra, "Diffuse");
  EXPECT_EQ(p.bulbRef, "Diffuse");
  EXPECT_EQ(p.estadoBulbTra, estadovalor::kPorDefecto);
  EXPECT_FLOAT_EQ(p.DameTransmitancia(), 0.4f);
  EXPECT_FLOAT_EQ(p.DameReflectancia(), 0.3f);
  // A fresh plane keeps the constructor's names.
  EXPECT_EQ(EspacioTrabajo().bulbTra, "Default.bulb");
}

TEST(EspacioTrabajo, SizesRedrawOnlyWhenTheyChange) {
  EspacioTrabajo p;
  int dibujos = 0;
  p.PonDibujo([&dibujos] { ++dibujos; });
  // A new plane is already 60 by 60, so these calls change nothing and the callback must not run.
  p.PonAnchura(60);
  p.PonAltura(60);
  EXPECT_EQ(dibujos, 0);
  p.PonAnchura(61);
  EXPECT_EQ(dibujos, 1);
  p.PonAltura(59);
  EXPECT_EQ(dibujos, 2);
  // Transmittance goes from its starting value without a redraw, so the count stays at 2.
  p.PonTransmitancia(0.5f);
  EXPECT_EQ(dibujos, 2);
}

}  // namespace
