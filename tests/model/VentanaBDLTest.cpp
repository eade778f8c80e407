#include <gtest/gtest.h>

#include <string>

#include "EntornoVentana.h"
#include "core/FicheroLog.h"
#include "core/Texto1252.h"
#include "model/Linea.h"
#include "model/bdLineas.h"

using namespace pruebasventana;

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;

std::string g14(const std::string& v) { return std::string(14 - v.size(), ' ') + v; }
const std::string k24(24, ' ');

std::string linea(const std::string& clave, const std::string& valor) { return k24 + clave + valor + "\n"; }

std::string protecciones() {
  std::string s;
  for (const char* clave : {"OVERHANG-A     = ", "OVERHANG-B     = ", "OVERHANG-W     = ", "OVERHANG-D     = ",
                            "OVERHANG-ANGLE = ", "LEFT-FIN-A     = ", "LEFT-FIN-B     = ", "LEFT-FIN-H     = ",
                            "LEFT-FIN-D     = ", "RIGHT-FIN-A    = ", "RIGHT-FIN-B    = ", "RIGHT-FIN-H    = ",
                            "RIGHT-FIN-D    = "})
    s += linea(clave, g14("0"));
  return s;
}

// A wall holding the window "V1" of 1.2 x 1.0 at (1, 0.8) with a setback of 0.2, of the
// opening type "H1": glazing "Otro", frame "MAR" (3.2, 0.7), a 20 % frame share.
struct Caso {
  EntornoVentana e;
  ParedExterior* muro;
  Ventana* v;
  explicit Caso(const std::string& nombre) : e(nombre) {
    EntornoVentana::abertura("H1", "Otro", "MAR", "20");
    muro = e.muro("M1", {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}});
    v = EntornoVentana::ventana(*muro, "V1");
    v->PonPropiedad("X", "1");
    v->PonPropiedad("Y", "0.8");
    v->PonPropiedad("Anchura", "1.2");
    v->PonPropiedad("Altura", "1.0");
    v->PonPropiedad("Retranqueo", "0.2");
    v->PonPropiedad("Hueco", "H1");
  }
  ~Caso() { FicheroLog::Libera(); }
  void conLamas() {
    v->PonPropiedad("Tipo lama", "HORIZONTAL");
    v->PonPropiedad("Ancho lama", "0.08");
    v->PonPropiedad("Distancia lama", "0.06");
    v->PonPropiedad("Angulo lama", "");
    v->PonPropiedad("Transmisividad lama", "");
    v->PonPropiedad("Reflectividad lama", "0.2");
  }
};

}  // namespace

TEST(VentanaBDL, FullWindowBlockAndRoundTrip) {
  Caso c("bloque-completo");
  c.conLamas();
  c.v->PonLista("Capacidad", {"C1", "C2"});
  const std::string esperado =
      "                  \"V1\" = WINDOW\n" + linea("X              = ", g14("1")) +
      linea("Y              = ", g14("0.8")) + linea("SETBACK        = ", g14("0")) +
      linea("HEIGHT         = ", g14("1")) + linea("WIDTH          = ", g14("1.2")) +
      linea("GAP            = ", "\"H1\"") + linea("COEFF = ( ", "1.000000, 1.000000, 1.000000, 1.000000)") +
      linea("GLASS-TYPE     = ", "\"Otro_H1\"") + linea("FRAME-WIDTH   = ", g14("0.05755711")) +
      linea("FRAME-CONDUCT = ", g14("3.2")) + linea("FRAME-ABS     = ", g14("0.7")) +
      linea("INF-COEF       = ", g14("27")) + protecciones() + linea("POSITION-LAMAS      = ", "HORIZONTAL") +
      linea("LAMAS-WIDTH         = ", g14("0.08")) + linea("LAMAS-DISTANCE      = ", g14("0.06")) +
      linea("LAMAS-ANGLE         = ", g14("45")) + linea("LAMAS-TRANSMISIVITY = ", g14("0.1")) +
      linea("LAMAS-REFLECTIVITY  = ", g14("0.2")) +
      linea("TIPOELEMENTO_CA = ", texto1252::desdeUtf8("\"Galería Acristalada\"")) +
      k24 + "CAPACIDADES-ADICIONALES = ( \"C1\", \"C2\")\n" + " " + k24 + "..\n";
  const std::string escrito = escribe<Ventana>(*c.v, &Ventana::EscribeBDL);
  EXPECT_EQ(escrito, esperado);

  Ventana* leida = EntornoVentana::ventana(*c.muro, "V1b");
  leida->nombre = "V1";
  LeerBDL b = c.e.bloque(escrito, "WINDOW", "V1");
  leida->LeeBDL(b);
  EXPECT_EQ(escribe<Ventana>(*leida, &Ventana::EscribeBDL), escrito);
  EXPECT_EQ(leida->colorNombre, kLeido);
  EXPECT_EQ(leida->colorHueco, kLeido);
  EXPECT_EQ(leida->colorTipoLama, kLeido);
  EXPECT_EQ(leida->lCapacidades, (ListaCadenas{"C1", "C2"}));
  // The slats hide the setback from the engine; it is not read back from the block.
  EXPECT_FLOAT_EQ(leida->retranqueo, 0.0f);
}

TEST(VentanaBDL, ExportWritesTheGlassOnlyAndLeavesTheFrameAlone) {
  Caso c("exportacion");
  c.conLamas();
  ObjetoBase* marco = bdMarcos::DameLista(3)->BuscaPorNombre("MAR");
  marco->PonPropiedad("Utilizado", true);
  const std::string esperado =
      "                  \"V1\" = WINDOW\n" + linea("X              = ", g14("1.057557")) +
      linea("Y              = ", g14("0.8575571")) + linea("SETBACK        = ", g14("0.2")) +
      linea("HEIGHT         = ", g14("0.8848858")) + linea("WIDTH          = ", g14("1.084886")) +
      linea("GLASS-TYPE     = ", "\"Otro_H1\"") + "      FRAME-WIDTH   = " + g14("0.05755711") + "\n" +
      "      FRAME-CONDUCT = " + g14("3.2") + "\n" + protecciones() + k24 + "..\n";
  EXPECT_EQ(escribe<Ventana>(*c.v, &Ventana::EscribePD2), esperado);
  // The band covers the frame share of the opening, and the catalogue keeps its width.
  const double f = c.v->DameAnchoMarco();
  EXPECT_NEAR(1.2 * 1.0 - (1.2 - 2 * f) * (1.0 - 2 * f), 0.2 * 1.2, 1e-6);
  EXPECT_FLOAT_EQ(real(*marco, "frameWidth"), 0.08f);

  // A frame not marked used writes no frame line.
  marco->PonPropiedad("Utilizado", false);
  EXPECT_EQ(escribe<Ventana>(*c.v, &Ventana::EscribePD2).find("FRAME"), std::string::npos);
}

TEST(VentanaBDL, DoorExport) {
  Caso c("puerta");
  EntornoVentana::abertura("PUERTA", "Otro", "PUERTA_MADERA", "0")->PonPropiedad("esPuerta", true);
  c.v->PonPropiedad("Hueco", "PUERTA");
  EXPECT_EQ(escribe<Ventana>(*c.v, &Ventana::EscribePD2),
            "                  \"V1\" = DOOR\n" + linea("CONSTRUCTION     = ", "\"PUERTA_MADERA\"") +
                linea("X              = ", g14("1")) + linea("HEIGHT         = ", g14("1")) +
                linea("WIDTH          = ", g14("1.2")) + k24 + "..\n");
}

TEST(VentanaBDL, LibraryLinesFollowWhatTheLibraryHolds) {
  Caso c("librerias");
  // Frame missing: glass, band and infiltration lines stay, the frame's two go.
  EntornoVentana::abertura("H2", "VID", "", "20");
  c.v->PonPropiedad("Hueco", "H2");
  std::string s = escribe<Ventana>(*c.v, &Ventana::EscribeBDL);
  EXPECT_NE(s.find(linea("GLASS-TYPE     = ", "\"VID\"")), std::string::npos);
  EXPECT_NE(s.find("FRAME-WIDTH"), std::string::npos);
  EXPECT_EQ(s.find("FRAME-CONDUCT"), std::string::npos);
  EXPECT_EQ(s.find("FRAME-ABS"), std::string::npos);
  EXPECT_NE(s.find("INF-COEF"), std::string::npos);

  // Opening type missing: none of the library lines, the window logged as badly defined;
  // its export is the whole opening as a window.
  c.v->PonPropiedad("Hueco", "NoExiste");
  s = escribe<Ventana>(*c.v, &Ventana::EscribeBDL);
  for (const char* clave : {"GLASS-TYPE", "FRAME", "INF-COEF", "LINEW", "TIPOELEMENTO_CA", "LAMAS"})
    EXPECT_EQ(s.find(clave), std::string::npos) << clave;
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::Ventana), "mal");
  const std::string pd2 = escribe<Ventana>(*c.v, &Ventana::EscribePD2);
  EXPECT_NE(pd2.find(linea("WIDTH          = ", g14("1.2"))), std::string::npos);
  EXPECT_EQ(pd2.find("GLASS-TYPE"), std::string::npos);

  // A window of no size carries the frame share itself.
  EntornoVentana::abertura("H25", "VID", "MAR", "25");
  Ventana* cero = EntornoVentana::ventana(*c.muro, "V0");
  cero->PonPropiedad("Hueco", "H25");
  EXPECT_NE(escribe<Ventana>(*cero, &Ventana::EscribeBDL).find(linea("FRAME-WIDTH   = ", g14("25"))),
            std::string::npos);
}

TEST(VentanaBDL, FrameBandOfAnImpossibleShareStaysReal) {
  Caso c("banda");
  EXPECT_NEAR(c.v->DameAnchoMarco(), 0.0575571f, 1e-6f);
  // An opening of another tool's making may carry a share above 100 %: no band covers
  // it, and the widest one is written instead of NaN.
  auto* ajena = new Elemento("H150", 16);
  ajena->reales["Porcentaje"] = 150.0f;
  bdHuecos::DameLista(3)->AnadeHijo(ajena);
  c.v->PonPropiedad("Hueco", "H150");
  EXPECT_FLOAT_EQ(c.v->DameAnchoMarco(), (1.2f + 1.0f) / 4.0f);
  EXPECT_NE(escribe<Ventana>(*c.v, &Ventana::EscribeBDL).find(linea("FRAME-WIDTH   = ", g14("0.55"))),
            std::string::npos);
}

TEST(VentanaBDL, ReaderTakesCoefficientsFrameAndCapacities) {
  Caso c("lector");
  Ventana* v = c.v;
  v->PonLista("Capacidad", {"VIEJA"});
  LeerBDL b = c.e.bloque(
      "\"V1\" = WINDOW\n X = 2\n Y = 0.5\n HEIGHT = 1.5\n WIDTH = 0.9\n GAP = \"H9\"\n"
      " COEFF = ( 0.8, 0.7)\n OVERHANG-W = 1.4\n OVERHANG-ANGLE = 90\n RIGHT-FIN-D = 0.3\n"
      " NAME-FRAME = \"MNUEVO\"\n FRAME-WIDTH = 0.12\n FRAME-CONDUCT = 2.5\n"
      " CAPACIDADES-ADICIONALES = ( \"A1\", \"A2\")\n ..\n",
      "WINDOW", "V1");
  v->LeeBDL(b);
  EXPECT_FLOAT_EQ(v->X, 2.0f);
  EXPECT_FLOAT_EQ(v->anchura, 0.9f);
  EXPECT_EQ(v->colorAnchura, kLeido);
  EXPECT_EQ(v->hueco, "H9");
  EXPECT_FLOAT_EQ(v->transmisividadInvierno, 0.8f);
  EXPECT_FLOAT_EQ(v->transmisividadVerano, 0.7f);
  EXPECT_FLOAT_EQ(v->conductanciaInvierno, 0.0f);
  EXPECT_FLOAT_EQ(v->conductanciaVerano, 0.0f);
  EXPECT_EQ(v->colorConductanciaVerano, kLeido);
  EXPECT_FLOAT_EQ(v->longOW, 1.4f);
  EXPECT_FLOAT_EQ(v->angulo, 90.0f);
  EXPECT_FLOAT_EQ(v->longRD, 0.3f);
  EXPECT_EQ(v->colorRD, kLeido);
  // Absent keys keep what the window held.
  EXPECT_FLOAT_EQ(v->retranqueo, 0.2f);
  EXPECT_EQ(v->tipoLama, "Ninguno");
  EXPECT_EQ(v->lCapacidades, (ListaCadenas{"A1", "A2"}));
  // The frame the block describes joins the project's frames; the absent FRAME-ABS
  // keeps the frame default.
  ObjetoBase* nuevo = bdMarcos::DameLista(3)->BuscaPorNombre("MNUEVO");
  ASSERT_NE(nuevo, nullptr);
  EXPECT_FLOAT_EQ(real(*nuevo, "frameWidth"), 0.12f);
  EXPECT_FLOAT_EQ(real(*nuevo, "frameConduct"), 2.5f);
  Marco porDefecto("m");
  EXPECT_FLOAT_EQ(real(*nuevo, "frameAbs"), real(porDefecto, "frameAbs"));

  // An existing frame is not overwritten; a block without COEFF keeps the factors.
  LeerBDL otro = c.e.bloque("\"V1\" = WINDOW\n NAME-FRAME = \"MNUEVO\"\n FRAME-WIDTH = 0.5\n ..\n", "WINDOW", "V1");
  v->colorTransmisividadInvierno = kPorDefecto;
  v->LeeBDL(otro);
  EXPECT_FLOAT_EQ(real(*nuevo, "frameWidth"), 0.12f);
  EXPECT_FLOAT_EQ(v->transmisividadInvierno, 0.8f);
  EXPECT_EQ(v->colorTransmisividadInvierno, kPorDefecto);
  EXPECT_TRUE(v->lCapacidades.empty());
}

TEST(VentanaBDL, AuxiliaryLineTiedByName) {
  Caso c("linea");
  bdLineas* lineas = bdLineas::DameInstancia();
  lineas->AnadeHijo(new Linea("L1"));
  LeerBDL b = c.e.bloque("\"V1\" = WINDOW\n X = 1\n LINEW = L1\n ..\n", "WINDOW", "V1");
  c.v->LeeBDL(b);
  ASSERT_NE(c.v->DameLinea(), nullptr);
  EXPECT_NE(escribe<Ventana>(*c.v, &Ventana::EscribeBDL).find(linea("LINEW = ", "L1")), std::string::npos);

  // A line the list does not hold leaves the window without one.
  Ventana* otra = EntornoVentana::ventana(*c.muro, "V2");
  LeerBDL sin = c.e.bloque("\"V2\" = WINDOW\n LINEW = L9\n ..\n", "WINDOW", "V2");
  otra->LeeBDL(sin);
  EXPECT_EQ(otra->DameLinea(), nullptr);
  EXPECT_EQ(escribe<Ventana>(*otra, &Ventana::EscribeBDL).find("LINEW"), std::string::npos);

  // Two windows on one line: when the first takes the line away with itself, the second
  // is simply left without it.
  otra->PonLinea("L1");
  c.v->Borra3D();
  EXPECT_EQ(lineas->NumeroHijos(), 0);
  EXPECT_EQ(c.v->DameLinea(), nullptr);
  EXPECT_EQ(otra->DameLinea(), nullptr);
  EXPECT_EQ(escribe<Ventana>(*otra, &Ventana::EscribeBDL).find("LINEW"), std::string::npos);
}
