// Background plans without a scene panel: the PLANE block written and read back, pictures
// and drawings laid out, the reference markers, placement and calibration, the files in
// the plans directory, and the three small dialogs that fit a plan.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <vtkPolyData.h>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "editors/plans/LeerDXF.h"
#include "editors/ui/CargaPlanoFondo.h"
#include "editors/ui/LineasDXF.h"
#include "editors/ui/Plano.h"
#include "editors/ui/TforVentanaCalibrar.h"
#include "editors/ui/TforVentanaCotaPlano.h"
#include "editors/ui/TforVentanaSituarPlano.h"
#include "model/Punto3D.h"
#include "model/bdPlanos.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

// Exercises Plano and its list bdPlanos through real files in a directory of the test's own, with
// no scene to draw in. SetUp points the program directory there, so the plans directory that
// config.ini names is the one the tests fill. A round trip goes from a file made by bitmap to a
// Plano, through bloque to PLANE text, and through lee back to a plan held by the list. Messages
// end up in avisos, which a test empties before the step whose messages it counts. The plan list,
// the directories and the decimal separator belong to the whole process, so SetUp and TearDown
// both reset them.
class PlanoFondo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the path, so tests of this suite do not share files; what
    // an earlier run left there goes on the next line.
    dir_ = std::string(SUITE_TEST_WORK) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    fs::remove_all(dir_);
    // "temporal" and "planos" are the folders config.ini names. "otro" lies outside the plans
    // directory, so a picture loaded from it has to be copied when the plan is saved.
    for (const char* c : {"temporal", "planos", "otro"}) fs::create_directories(dir_ + c);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Directorios is pointed at the directory.
    std::ofstream(dir_ + "config.ini") << "TMP = \"temporal\\\"\r\nPLA = \"planos\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_);
    // lee asks the list for a child by Plano::kTipo and uses the result unchecked, so the kind has
    // to be registered before a test reads a block.
    Plano::Registra();
    bdPlanos::Destruye();
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  void TearDown() override {
    bdPlanos::Destruye();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  // Writes a picture of one colour below dir_, making its folders, and returns the full path.
  // RGB888 has 24 bits per pixel, well above the 8 that CargaImagen demands. A failed save marks
  // the test as failed but does not stop it.
  std::string bitmap(const std::string& relativa, int ancho, int alto, QRgb color = qRgb(255, 255, 255)) {
    QImage imagen(ancho, alto, QImage::Format_RGB888);
    imagen.fill(color);
    const std::string ruta = dir_ + relativa;
    fs::create_directories(fs::path(ruta).parent_path());
    EXPECT_TRUE(imagen.save(QString::fromStdString(ruta), "BMP"));
    return ruta;
  }
  // This is a real save, not just a view of the plan: EscribeBDL may copy the picture into the
  // plans directory and shorten fichero to the bare name.
  static std::string bloque(Plano& p) {
    std::ostringstream s;
    p.EscribeBDL(s);
    return s.str();
  }
  // A plan read from a block as the project reader does: made in the list, then read.
  Plano* lee(const std::string& texto, const std::string& nombre = "P1") {
    bdPlanos* planos = bdPlanos::DameInstancia();
    // The list returns the name it really gave, which may differ from the one asked for, so the
    // plan is looked up by that.
    const std::string dado = planos->CreaHijoConNombre(nombre, Plano::kTipo, false);
    auto* p = dynamic_cast<Plano*>(planos->BuscaPorNombre(dado));
    LeerBDL l = LeerBDL::DesdeTexto(texto);
    p->LeeBDL(l);
    // LeeBDL takes a plan it cannot show out of the list. Nothing owns it then, so it is deleted
    // here and null tells the test; otherwise the list keeps ownership and the test must not
    // delete the plan.
    if (p->DamePadre() != planos) {
      delete p;
      return nullptr;
    }
    return p;
  }
  std::string dir_;
  mensajes::SumideroGrabador avisos;
};

TEST_F(PlanoFondo, UnaImagenNuevaVaA32PixelesPorMetro) {
  Plano p("Plano1");
  ASSERT_TRUE(p.CargaImagen(bitmap("otro/casa.bmp", 640, 480), nullptr, 2.0f));
  EXPECT_TRUE(p.visible);
  // 1 / 32 = 0.03125 metres per pixel, set by the load itself.
  EXPECT_FLOAT_EQ(p.unidad, 0.03125f);  // saved straight away it keeps its size
  const auto e = p.DameEsquinas();
  ASSERT_EQ(e.size(), 4u);
  // The size counts steps between pixels, not pixels: 639 * 0.03125 = 19.96875 across and 479 *
  // 0.03125 = 14.96875 up.
  EXPECT_DOUBLE_EQ(e[2][0], 19.96875);
  EXPECT_DOUBLE_EQ(e[2][1], 14.96875);
  EXPECT_DOUBLE_EQ(e[0][2], 2.0);
  double pos[3];
  ASSERT_TRUE(p.DamePosicionActor(pos));
  // The elevation of 2 is in the corners at this point, so the actor's own height holds just the
  // small drop that keeps the picture under what is drawn at that level.
  EXPECT_DOUBLE_EQ(pos[2], -0.005);
  // Scaled: five times larger, the rectangle in the actor's plane.
  p.AplicaTransformacion(0.15625f);
  // The argument of AplicaTransformacion is the new size of a pixel, not a factor: 0.15625 /
  // 0.03125 = 5, and the width becomes 639 * 0.15625 = 99.84375.
  EXPECT_DOUBLE_EQ(p.DameEsquinas()[2][0], 639 * 0.15625);
  EXPECT_DOUBLE_EQ(p.DameEsquinas()[2][2], 0.0);
}

TEST_F(PlanoFondo, ImagenesQueNoSeMuestran) {
  // A 4-bit picture: header of a 16 x 16 picture with a 16-colour palette.
  std::string cuatro(118 + 16 * 8, '\0');
  // Stores a 32-bit number lowest byte first, the order of a BMP header, whatever the machine's
  // own order.
  auto pon32 = [&](size_t i, uint32_t v) {
    for (int b = 0; b < 4; ++b) cuatro[i + b] = static_cast<char>((v >> (8 * b)) & 0xFF);
  };
  cuatro[0] = 'B';
  cuatro[1] = 'M';
  pon32(2, static_cast<uint32_t>(cuatro.size()));
  // Where the pixels start: 14 bytes of file header, 40 of picture header and 16 palette entries
  // of 4 bytes make 118. A row of 16 pixels at 4 bits takes 8 bytes, hence the 16 * 8 in the
  // buffer's size.
  pon32(10, 118);
  pon32(14, 40);
  pon32(18, 16);
  pon32(22, 16);
  cuatro[26] = 1;
  cuatro[28] = 4;
  std::ofstream(dir_ + "cuatro.bmp", std::ios::binary) << cuatro;
  std::ofstream(dir_ + "roto.bmp") << "no es un dibujo";
  struct Caso {
    std::string fichero;
    const char* mensaje;
  };
  // The four refusals are depth, missing file, size and unreadable content. The picture of 1 x 20
  // is a valid BMP, but one pixel across leaves no step between pixels and so no width.
  for (const Caso& c : {Caso{dir_ + "cuatro.bmp", "La profundidad de color del dibujo debe ser al menos de 8 bits"},
                        Caso{dir_ + "falta.bmp", "El fichero del plano no existe"},
                        Caso{bitmap("uno.bmp", 1, 20), "Las dimensiones del dibujo no son correctas"},
                        Caso{dir_ + "roto.bmp", "El fichero del plano no es un BMP que se pueda leer: "}}) {
    avisos.limpia();
    Plano p("P");
    EXPECT_FALSE(p.CargaImagen(c.fichero, nullptr, 0)) << c.fichero;
    ASSERT_EQ(avisos.mensajes.size(), 1u) << c.fichero;
    // rfind from position 0 tests for a prefix, because the last message goes on after its colon
    // with text that is not compared.
    EXPECT_EQ(avisos.mensajes[0].texto.rfind(c.mensaje, 0), 0u) << avisos.mensajes[0].texto;
    EXPECT_EQ(avisos.mensajes[0].titulo, "Error");
  }
}

TEST_F(PlanoFondo, BloquePlaneDeUnDibujoIdaYVuelta) {
  const std::string dxf = dir_ + "planos/casa.dxf";
  fs::copy_file(std::string(SUITE_TEST_FIXTURES) + "/casa.dxf", dxf);
  LeerDXF lector;
  // The callback receives the layer list by reference and may remove names; leaving it alone keeps
  // every layer.
  ASSERT_TRUE(lector.LeeConCapas(dxf, 0.5f, [](std::vector<std::string>&) {}));
  auto lineas = LineasVtk(lector);
  ASSERT_TRUE(lineas);
  Plano p("PlanoDXF");
  p.tipoPlano = 1;
  p.posicionX = 1.5f;
  ASSERT_TRUE(p.CreaActor(nullptr, 3.0f, lineas, lector.xMin, lector.xMax, lector.yMin, lector.yMax,
                          {"CASA", "MURO \"EXT\""}));
  // A full path inside the plans directory: the block must name the file relative to that
  // directory, here just "casa.dxf".
  p.fichero = dxf;
  p.unidad = 0.5f;
  p.MarcaPunto1(Punto3D{1, 2, 0});
  p.MarcaPunto2(Punto3D{4.25f, -3, 0});
  p.primero = true;
  const std::string escrito = bloque(p);
  // A double quote would end the string inside the block, so MURO "EXT" is written with single
  // quotes. The marker points appear as X and Y alone; their height is not stored, since it
  // follows from the plan's elevation.
  EXPECT_EQ(escrito,
            "\"PlanoDXF\" = PLANE \n"
            "    PLANE_TYPE = DXF\n"
            "    FILE = \"casa.dxf\"\n"
            "    UNIT = 0.500000\n"
            "    X    = 1.500000\n"
            "    Y    = 0.000000\n"
            "    Z    = 3.000000\n"
            "    ACADLAYER = (\"CASA\",\n"
            "\"MURO 'EXT'\")\n"
            "    XC1  = 1.000000\n"
            "    YC1  = 2.000000\n"
            "    XC2  = 4.250000\n"
            "    YC2  = -3.000000\n"
            "    FIRST = TRUE\n"
            "      ..\n");
  // The drawing's background lies at the elevation, moved by X; the lines just above.
  double pos[3];
  ASSERT_TRUE(p.DamePosicionActor(pos));
  EXPECT_DOUBLE_EQ(pos[0], 1.5);
  // Background and lines get slightly different heights, 2.995 and 3.0005, so the lines stay above
  // the background instead of sharing its plane.
  EXPECT_DOUBLE_EQ(pos[2], 3.0 - 0.005);
  ASSERT_TRUE(p.DamePosicionLineas(pos));
  EXPECT_DOUBLE_EQ(pos[2], 3.0 + 0.0005);

  Plano* leido = lee(escrito, "PlanoDXF");
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(leido->tipoPlano, 1);
  EXPECT_TRUE(leido->TieneActorLineas());
  EXPECT_EQ(bdPlanos::DameInstancia()->primerPlano, leido);
  // Writing the plan that was read gives the same text, so the change of quotes happens once and
  // later saves are stable.
  EXPECT_EQ(bloque(*leido), escrito);
}

TEST_F(PlanoFondo, LecturaDeBloquesIncompletos) {
  bitmap("planos/a.bmp", 64, 32);
  // No type: a picture; no X, Y, Z: at the origin; FIRST other than TRUE: no reference;
  // one marker coordinate alone: no marker.
  Plano* p = lee("\"P1\" = PLANE \n    FILE = \"a.bmp\"\n    UNIT = 0.5\n    XC1  = 3\n    XC2 = 1\n    YC2 = 2\n"
                 "    FIRST = true\n      ..\n");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tipoPlano, 0);
  EXPECT_FALSE(p->primero);
  EXPECT_EQ(bdPlanos::DameInstancia()->primerPlano, nullptr);
  double c[3];
  EXPECT_FALSE(p->DameCentroMarca(1, c));
  ASSERT_TRUE(p->DameCentroMarca(2, c));
  EXPECT_DOUBLE_EQ(c[0], 1.0);
  // Markers stand 0.25 above the plan's elevation, which is 0 here.
  EXPECT_DOUBLE_EQ(c[2], 0.25);
  double pos[3];
  ASSERT_TRUE(p->DamePosicionActor(pos));
  EXPECT_DOUBLE_EQ(pos[0], 0.0);
  // A plan that was read lies exactly at its elevation, without the 0.005 drop a freshly loaded
  // picture has.
  EXPECT_DOUBLE_EQ(pos[2], 0.0);
  // 64 pixels wide give 63 steps of 0.5, that is 31.5 m.
  EXPECT_DOUBLE_EQ(p->DameEsquinas()[2][0], 63 * 0.5);
  EXPECT_EQ(p->fichero, dir_ + "planos/a.bmp");
  // Any type word but BMP is a drawing.
  bdPlanos::Destruye();
  // Destroying the list has freed the first plan, so p must not be used from here on; d is read
  // into a new list.
  fs::copy_file(std::string(SUITE_TEST_FIXTURES) + "/casa.dxf", dir_ + "planos/casa.dxf");
  Plano* d = lee("\"P1\" = PLANE \n    PLANE_TYPE = OTRO\n    FILE = \"casa.dxf\"\n    UNIT = 1\n"
                 "    ACADLAYER = (\"CASA\")\n      ..\n");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->tipoPlano, 1);
  ASSERT_EQ(d->capasAcad.size(), 1u);
  EXPECT_NE(bloque(*d).find("    ACADLAYER = (\"CASA\")\n"), std::string::npos);
}

TEST_F(PlanoFondo, UnaImagenGuardadaNadaMasCargarseVuelveIgual) {
  Plano p("P1");
  ASSERT_TRUE(p.CargaImagen(bitmap("otro/casa.bmp", 640, 480), nullptr, 0));
  const std::string escrito = bloque(p);
  EXPECT_NE(escrito.find("    UNIT = 0.031250\n"), std::string::npos);
  // Copied into the plans directory and named bare; a second save finds it there.
  EXPECT_TRUE(fs::exists(dir_ + "planos/casa.bmp"));
  // Saving changes the plan in memory too: fichero loses its folder, and the next save has to find
  // the file by the bare name without a message.
  EXPECT_EQ(p.fichero, "casa.bmp");
  avisos.limpia();
  EXPECT_EQ(bloque(p), escrito);
  EXPECT_TRUE(avisos.mensajes.empty());
  Plano* leido = lee(escrito);
  ASSERT_NE(leido, nullptr);
  EXPECT_DOUBLE_EQ(leido->DameEsquinas()[2][0], 19.96875);
}

TEST_F(PlanoFondo, FicherosDeLosPlanos) {
  // A subfolder of the plans directory stays in FILE.
  Plano sub("S");
  ASSERT_TRUE(sub.CargaImagen(bitmap("planos/obra/alzado.bmp", 20, 20), nullptr, 0));
  EXPECT_NE(bloque(sub).find("    FILE = \"obra/alzado.bmp\"\n"), std::string::npos);
  // Another picture of the same name already there is neither overwritten nor shown.
  bitmap("planos/casa.bmp", 20, 20, qRgb(0, 0, 0));
  // The size reveals an overwrite because the two pictures differ: at three bytes per pixel and
  // rows padded to four, 20 x 20 takes 1200 bytes of pixels and 30 x 10 takes 920.
  const auto antes = fs::file_size(dir_ + "planos/casa.bmp");
  Plano otro("O");
  ASSERT_TRUE(otro.CargaImagen(bitmap("otro/casa.bmp", 30, 10), nullptr, 0));
  const std::string escrito = bloque(otro);
  EXPECT_EQ(fs::file_size(dir_ + "planos/casa.bmp"), antes);
  EXPECT_NE(escrito.find("    FILE = \"casa_1.bmp\"\n"), std::string::npos) << escrito;
  // A stored reference that leaves the plans directory is not followed.
  bitmap("fuera.bmp", 20, 20);
  // fuera.bmp really exists, so the first and last cases are refused for where they lead. The last
  // begins in "obra", a real subfolder made above, which shows that the whole path counts and not
  // just its start. The user gets the same message as for a missing file.
  for (const char* fichero : {"../fuera.bmp", "/etc/passwd", "C:\\\\planos\\\\a.bmp", "obra/../../fuera.bmp"}) {
    avisos.limpia();
    EXPECT_EQ(lee(std::string("\"P1\" = PLANE \n    FILE = \"") + fichero + "\"\n      ..\n"), nullptr) << fichero;
    ASSERT_EQ(avisos.mensajes.size(), 1u) << fichero;
    EXPECT_EQ(avisos.mensajes[0].texto, "El fichero del plano no existe");
    EXPECT_EQ(bdPlanos::DameInstancia()->NumeroHijos(), 0);
  }
}

TEST_F(PlanoFondo, ElevacionVisibilidadYSituacion) {
  const std::string dxf = std::string(SUITE_TEST_FIXTURES) + "/casa.dxf";
  LeerDXF lector;
  ASSERT_TRUE(lector.LeeConCapas(dxf, 1.0f, [](std::vector<std::string>&) {}));
  auto lineas = LineasVtk(lector);
  Plano p("D");
  p.tipoPlano = 1;
  ASSERT_TRUE(p.CreaActor(nullptr, 0, lineas, lector.xMin, lector.xMax, lector.yMin, lector.yMax, {"CASA"}));
  p.MarcaPunto1(Punto3D{3, 1, 0});
  p.MarcaPunto2(Punto3D{5, 5, 0});
  // Placing the first point at (10, 5) moves the drawing and its background by (7, 4).
  ASSERT_TRUE(p.Situa(10, 5));
  // The shift is target minus marker: 10 - 3 = 7 and 5 - 1 = 4.
  EXPECT_FLOAT_EQ(p.posicionX, 7);
  EXPECT_FLOAT_EQ(p.posicionY, 4);
  double pos[3], c[3];
  ASSERT_TRUE(p.DamePosicionActor(pos));
  EXPECT_DOUBLE_EQ(pos[0], 7);
  EXPECT_DOUBLE_EQ(pos[1], 4);
  ASSERT_TRUE(p.DamePosicionLineas(pos));
  EXPECT_DOUBLE_EQ(pos[0], 7);
  ASSERT_TRUE(p.DameCentroMarca(1, c));
  EXPECT_DOUBLE_EQ(c[0], 10);
  ASSERT_TRUE(p.DameCentroMarca(2, c));
  EXPECT_DOUBLE_EQ(c[0], 5);  // the second marker stays
  // The elevation moves the plan and its markers.
  p.PonCota(2.5f);
  ASSERT_TRUE(p.DamePosicionActor(pos));
  EXPECT_DOUBLE_EQ(pos[0], 7);
  // PonCota sets the background at the elevation itself, while CreaActor puts it 0.005 lower; the
  // lines keep their 0.0005 above it in both cases.
  EXPECT_DOUBLE_EQ(pos[2], 2.5);
  ASSERT_TRUE(p.DamePosicionLineas(pos));
  EXPECT_DOUBLE_EQ(pos[2], 2.5 + 0.0005);
  ASSERT_TRUE(p.DameCentroMarca(2, c));
  EXPECT_DOUBLE_EQ(c[2], 2.75);
  // Hiding keeps the plan usable: MuestraActores brings it back without loading the file again.
  p.BorraActores();
  EXPECT_FALSE(p.visible);
  p.MuestraActores();
  EXPECT_TRUE(p.visible);
  // Without a marker there is nothing to place.
  Plano sin("S");
  EXPECT_FALSE(sin.Situa(1, 1));
}

TEST_F(PlanoFondo, CalibracionContraElPlanoDeReferencia) {
  Plano r("R");
  ASSERT_TRUE(r.CargaImagen(bitmap("r.bmp", 640, 480), nullptr, 0));
  r.MarcaPunto1(Punto3D{2, 3, 0});
  r.MarcaPunto2(Punto3D{10, 3, 0});  // 8 m apart
  Plano p("P");
  ASSERT_TRUE(p.CargaImagen(bitmap("p.bmp", 320, 240), nullptr, 0));
  p.MarcaPunto1(Punto3D{1, 1, 0});
  p.MarcaPunto2(Punto3D{1, 5, 0});  // 4 m apart
  ASSERT_TRUE(p.Calibra(&r));
  // The unit grows by the ratio of the two distances: 0.03125 * 8 / 4 = 0.0625.
  EXPECT_FLOAT_EQ(p.unidad, 0.0625f);
  // The first clicked point, scaled about the origin, lands on the reference's first.
  EXPECT_FLOAT_EQ(p.posicionX, 2 - 1 * 2);
  EXPECT_FLOAT_EQ(p.posicionY, 3 - 1 * 2);
  double c[3];
  ASSERT_TRUE(p.DameCentroMarca(1, c));
  EXPECT_DOUBLE_EQ(c[0], 2);
  EXPECT_DOUBLE_EQ(c[1], 3);
  ASSERT_TRUE(p.DameCentroMarca(2, c));
  // The markers take the reference's positions. Scaled by 2 and moved by (0, 1), the second
  // clicked point would be at x = 2, but its marker reads 10: the two plans are fitted by size and
  // first point, not turned.
  EXPECT_DOUBLE_EQ(c[0], 10);
  // Points at one place cannot calibrate.
  Plano q("Q");
  ASSERT_TRUE(q.CargaImagen(bitmap("q.bmp", 32, 32), nullptr, 0));
  q.MarcaPunto1(Punto3D{1, 1, 0});
  q.MarcaPunto2(Punto3D{1, 1, 0});
  avisos.limpia();
  // A distance of 0 would be the divisor of the scale, so the call is refused with one message and
  // the unit stays at 1 / 32. A null reference is refused as well.
  EXPECT_FALSE(q.Calibra(&r));
  EXPECT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_FLOAT_EQ(q.unidad, 0.03125f);
  EXPECT_FALSE(q.Calibra(nullptr));
}

TEST_F(PlanoFondo, CargaDeUnPlanoNuevoYSuVueltaAtras) {
  planofondo::Peticion pedido;
  pedido.fichero = std::string(SUITE_TEST_FIXTURES) + "/casa.dxf";
  pedido.dxf = true;
  pedido.cota = 1.0f;
  pedido.pideUnidad = [] { return 0.5f; };
  pedido.eligeCapas = [](std::vector<std::string>&) {};
  Plano* d = planofondo::Carga(pedido);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->tipoPlano, 1);
  EXPECT_FLOAT_EQ(d->unidad, 0.5f);
  // A loaded plan keeps the full path the user chose until it is saved.
  EXPECT_EQ(d->fichero, pedido.fichero);
  EXPECT_EQ(d->DameNombre().rfind("Plano", 0), 0u);
  pedido.dxf = false;
  pedido.fichero = bitmap("b.bmp", 64, 64);
  Plano* b = planofondo::Carga(pedido);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->DameNombre(), d->DameNombre());
  EXPECT_EQ(b->tipoPlano, 0);
  // A failed load leaves the list as it was.
  pedido.fichero = dir_ + "falta.bmp";
  EXPECT_EQ(planofondo::Carga(pedido), nullptr);
  // The two are d and b: the plan made for the missing file is no longer in the list.
  EXPECT_EQ(bdPlanos::DameInstancia()->NumeroHijos(), 2);
}

TEST_F(PlanoFondo, DialogoDeDistanciaReal) {
  float escala = -1;
  // The dialog writes its result through the pointer, so escala has to outlive it; -1 serves as
  // the mark for "not written".
  TforVentanaCalibrar forma(nullptr, &escala, 2.0f);
  EXPECT_EQ(forma.windowTitle().toStdString(), "Distancia Real");
  // Cleared first, so that finding it set at the end proves that accepting marks the project as
  // changed.
  Cambios::DameInstancia()->PonIndicador("Cambios", false);
  forma.edtDistancia->setText("abc");
  forma.btnAceptarClick();
  EXPECT_FLOAT_EQ(escala, -1);
  forma.edtDistancia->setText("0.");
  forma.btnAceptarClick();
  // A distance of zero is replaced by 1.0 in the field and the dialog stays open for another try.
  EXPECT_EQ(forma.edtDistancia->text().toStdString(), "1.0");
  EXPECT_FALSE(forma.Aceptado());
  forma.edtDistancia->setText("5");
  forma.edtDistancia->returnPressed();
  EXPECT_FLOAT_EQ(escala, 0.25f);
  EXPECT_TRUE(forma.Aceptado());
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // A measured distance of nothing gives no scale.
  float otra = -1;
  TforVentanaCalibrar cero(nullptr, &otra, 0.0f);
  cero.edtDistancia->setText("5");
  avisos.limpia();
  cero.btnAceptarClick();
  EXPECT_FLOAT_EQ(otra, -1);
  EXPECT_FALSE(cero.Aceptado());
  EXPECT_EQ(avisos.mensajes.size(), 1u);
}

TEST_F(PlanoFondo, DialogosDeCotaYSituacion) {
  float cota = 1.5f;
  {
    TforVentanaCotaPlano forma(nullptr, &cota);
    forma.edtCota->setText("texto");
    forma.btnAceptarClick();
    EXPECT_FLOAT_EQ(cota, 1.5f);  // reported, and kept
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_EQ(avisos.mensajes[0].texto, "texto no es un flotante");
  }
  {
    TforVentanaCotaPlano forma(nullptr, &cota);
    forma.edtCota->setText("2.75");
    // Cancelling leaves cota as it was, and the typed text is still in the field, so accepting
    // afterwards stores 2.75.
    forma.btnCancelarClick();
    EXPECT_FLOAT_EQ(cota, 1.5f);
    forma.btnAceptarClick();
    EXPECT_FLOAT_EQ(cota, 2.75f);
  }
  Plano p("P");
  ASSERT_TRUE(p.CargaImagen(bitmap("p.bmp", 64, 64), nullptr, 0));
  p.MarcaPunto1(Punto3D{3, 1, 0});
  {
    TforVentanaSituarPlano forma(nullptr, &p);
    EXPECT_EQ(forma.windowTitle().toStdString(), "Situar Plano");
    forma.edtX->setText("8");
    forma.btnAceptarClick();  // Y empty: along x only
    // 8 - 3 = 5 along x; an empty field means "leave this axis", not "go to 0".
    EXPECT_FLOAT_EQ(p.posicionX, 5);
    EXPECT_FLOAT_EQ(p.posicionY, 0);
  }
  {
    avisos.limpia();
    TforVentanaSituarPlano forma(nullptr, &p);
    forma.edtX->setText("600");
    forma.edtY->setText("2");
    forma.btnAceptarClick();
    EXPECT_EQ(avisos.mensajes.size(), 1u);  // beyond the maximum
    double c[3];
    ASSERT_TRUE(p.DameCentroMarca(1, c));
    // The refused 600 counts as 0 for x, while y = 2 is still applied, so the marker ends at (0,
    // 2).
    EXPECT_DOUBLE_EQ(c[0], 0);
    EXPECT_DOUBLE_EQ(c[1], 2);
  }
}

}  // namespace

namespace {

TEST_F(PlanoFondo, UnaCapaConComillasNoRompeElBloqueYSigueDibujandose) {
  fs::copy_file(std::string(SUITE_TEST_FIXTURES) + "/comillas.dxf", dir_ + "planos/comillas.dxf");
  LeerDXF lector;
  // Layers taken out here are not drawn, and lector.capas keeps the remaining ones for the plan to
  // store.
  ASSERT_TRUE(lector.LeeConCapas(dir_ + "planos/comillas.dxf", 1.0f, [](std::vector<std::string>& capas) {
    capas.erase(capas.begin() + 1);  // "OTRA" not shown
  }));
  ASSERT_EQ(lector.capas, std::vector<std::string>{"MURO\"EXT\""});
  Plano p("Q");
  p.tipoPlano = 1;
  ASSERT_TRUE(p.CreaActor(nullptr, 0, LineasVtk(lector), lector.xMin, lector.xMax, lector.yMin, lector.yMax, lector.capas));
  p.fichero = dir_ + "planos/comillas.dxf";
  p.unidad = 1;
  const std::string escrito = bloque(p);
  EXPECT_NE(escrito.find("    ACADLAYER = (\"MURO'EXT'\")\n"), std::string::npos) << escrito;
  Plano* leido = lee(escrito, "Q");
  ASSERT_NE(leido, nullptr);
  LeerDXF otro;
  std::string fichero = "comillas.dxf";
  // The block has MURO'EXT' while the drawing says MURO"EXT". Reading must treat both as the same
  // layer; otherwise the plan would come back with no lines instead of 1.
  ASSERT_TRUE(otro.LeeParaPlano(fichero, 1.0f, leido->capasAcad, {}));
  EXPECT_EQ(otro.numeroLineas, 1);
}

}  // namespace
