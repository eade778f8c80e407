// The DXF plan reader on small drawings written by hand: segments per entity, layers,
// units, the extents box, line ends, the segment limit, the plan editor's picture, the
// stored-plan mode and malformed files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Directorios.h"
#include "editors/plans/LeerDXF.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

// The trailing slash is part of the value, so fixture names are appended to it directly.
const std::string kFix = std::string(SUITE_TEST_FIXTURES) + "/";
const double kPi = 3.14159265358979;

// Each test works in a directory of its own, which also serves as the program directory, while
// avisos records the messages the reader shows and supplies the answers to its questions. No
// window is needed, and a test can count exactly what the user would have been told.
class LeerDXFTest : public ::testing::Test {
 protected:
  // The directory is wiped first because a file left by an earlier run would change results:
  // copy_file throws when its target exists, and several checks expect a picture to be absent.
  // Directorios is reached through static calls and outlives a test, so it is released before
  // being pointed here, and TearDown undoes both.
  void SetUp() override {
    dir_ = std::string(SUITE_TEST_WORK) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    fs::remove_all(dir_);
    fs::create_directories(dir_ + "temporal");
    fs::create_directories(dir_ + "planos");
    fs::create_directories(dir_ + "otro");
    // Each value ends in a backslash and each line in CRLF, yet the tests find the files under
    // temporal/ and planos/. The stream is a temporary, so the file is closed before Directorios
    // is given the directory.
    std::ofstream(dir_ + "config.ini") << "TMP = \"temporal\\\"\r\nPLA = \"planos\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_);
  }
  void TearDown() override {
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  // The 3D mode keeping only the layers named (all when none is named).
  static bool Lee(LeerDXF& l, const std::string& fichero, std::set<std::string> deja = {}, float unidad = 1) {
    // The reader hands over its layer list by reference and goes on with whatever the callback
    // leaves in it. Returning early leaves the list whole, which is how an empty set means every
    // layer.
    return l.LeeConCapas(fichero, unidad, [&](std::vector<std::string>& capas) {
      if (deja.empty()) return;
      std::vector<std::string> quedan;
      for (const auto& c : capas)
        if (deja.count(c)) quedan.push_back(c);
      // The kept names stay in the order of the drawing's list, not in the order of the set.
      capas = quedan;
    });
  }
  std::string dir_;
  // Messages pile up until limpia, so a test that expects exactly one after an earlier failure has
  // to clear them first.
  mensajes::SumideroGrabador avisos;
};

// Plan points carry a fixed height of 0.00005, compared as a double while x and y get a tolerance.
void CercaDe(const std::array<double, 3>& p, double x, double y, double tol = 1e-3) {
  EXPECT_NEAR(p[0], x, tol);
  EXPECT_NEAR(p[1], y, tol);
  EXPECT_DOUBLE_EQ(p[2], 0.00005);
}

TEST_F(LeerDXFTest, SegmentosYPuntosDeCadaEntidad) {
  // A closed outline returns to its first point, so 4 segments need 4 points; an open one of 3
  // segments needs 4. Circles and arcs do not share their end point, hence 73 points for 72
  // segments.
  struct Caso {
    const char* capa;
    int segmentos, puntos;
  } casos[] = {{"L_CERRADA", 4, 4}, {"L_ABIERTA", 3, 4}, {"L_129", 3, 4},   {"P_CERRADA", 3, 3},
               {"CIRCULO", 72, 73}, {"ARCO", 72, 73},    {"ARCO_LLENO", 72, 73}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.capa);
    LeerDXF l;
    ASSERT_TRUE(Lee(l, kFix + "entidades.dxf", {c.capa}));
    EXPECT_EQ(l.numeroLineas, c.segmentos);
    EXPECT_EQ(l.lineas.size(), size_t(c.segmentos));
    EXPECT_EQ(l.puntos.size(), size_t(c.puntos));
    EXPECT_EQ(l.capas, std::vector<std::string>{c.capa});
  }
  LeerDXF p;
  ASSERT_TRUE(Lee(p, kFix + "entidades.dxf", {"P_CERRADA"}));
  // The last pair goes back to index 0: the closing segment adds no point.
  EXPECT_EQ(p.lineas, (std::vector<std::array<int32_t, 2>>{{0, 1}, {1, 2}, {2, 0}}));
  CercaDe(p.puntos[2], 30, 30);
}

TEST_F(LeerDXFTest, CirculosYArcosEnSuSitio) {
  LeerDXF c;
  ASSERT_TRUE(Lee(c, kFix + "entidades.dxf", {"CIRCULO"}));
  // The box's lower corner is the origin (0, 0) of this drawing.
  CercaDe(c.puntos.front(), 55, 50);
  // 72 segments split the turn into steps of 5 degrees, so point 18 lies at 90 degrees: straight
  // above the centre (50, 50) at radius 5.
  CercaDe(c.puntos[18], 50, 55);
  CercaDe(c.puntos.back(), 55, 50);
  EXPECT_NE(c.lineas.back()[1], 0) << "closed by position, not by a shared point";

  LeerDXF a;
  ASSERT_TRUE(Lee(a, kFix + "entidades.dxf", {"ARCO"}));
  // The arc runs from -10 to 10 degrees about (70, 70) with radius 10. Its middle point, 36 of 72,
  // is therefore at 0 degrees.
  const double r10 = 10 * kPi / 180;
  CercaDe(a.puntos.front(), 70 + 10 * std::cos(-r10), 70 + 10 * std::sin(-r10));
  CercaDe(a.puntos[36], 80, 70);  // through 0 degrees, counter-clockwise
  CercaDe(a.puntos.back(), 70 + 10 * std::cos(r10), 70 + 10 * std::sin(r10));
  // The smallest x on the short arc is 70 + 10 cos 10°, about 79.85. Sweeping the long way round
  // would pass through x = 60 and fail here.
  for (const auto& p : a.puntos) EXPECT_GT(p[0], 79.8);

  LeerDXF lleno;
  // Start and end are the same point, and the halfway point lies opposite it: a whole turn about
  // (70, 40) that must not shrink to an arc of no length.
  ASSERT_TRUE(Lee(lleno, kFix + "entidades.dxf", {"ARCO_LLENO"}));
  CercaDe(lleno.puntos.front(), 70, 42);
  CercaDe(lleno.puntos[36], 70, 38);
  CercaDe(lleno.puntos.back(), 70, 42);
}

TEST_F(LeerDXFTest, CapasSinBlancosNiMayusculasYSoloEnParesDeCodigoCero) {
  LeerDXF l;
  ASSERT_TRUE(Lee(l, kFix + "capas.dxf"));
  EXPECT_EQ(l.capas, (std::vector<std::string>{"MUROEXT", "ARC", "VACIA"}));
  // muroext matches MURO EXT; FUERA is not in the table; a layer named ARC starts no arc.
  ASSERT_EQ(l.numeroLineas, 2);
  // Two segments with four points: separate lines do not share their ends.
  ASSERT_EQ(l.puntos.size(), 4u);
  CercaDe(l.puntos[0], 0, 0);
  CercaDe(l.puntos[1], 10, 0);
  CercaDe(l.puntos[2], 0, 10);
  CercaDe(l.puntos[3], 10, 10);
}

TEST_F(LeerDXFTest, UnidadDeDibujo) {
  LeerDXF m;
  ASSERT_TRUE(Lee(m, kFix + "milimetros.dxf", {}, 0.001f));
  ASSERT_EQ(m.puntos.size(), 4u);
  // Points are measured from the box's lower corner, whereas the box itself keeps drawing
  // coordinates, both scaled. With the corner at (2, 1), the point (10, 5) is (12, 6) in the
  // drawing, the box's upper corner.
  CercaDe(m.puntos[0], 0, 0, 1e-6);
  CercaDe(m.puntos[2], 10, 5, 1e-5);
  EXPECT_NEAR(m.xMin, 2, 1e-5);
  EXPECT_NEAR(m.xMax, 12, 1e-5);
  EXPECT_NEAR(m.yMin, 1, 1e-5);
  EXPECT_NEAR(m.yMax, 6, 1e-5);
  EXPECT_EQ(m.numeroLineas, 4);

  LeerDXF u;
  ASSERT_TRUE(Lee(u, kFix + "milimetros.dxf", {}, 1));
  CercaDe(u.puntos[2], 10000, 5000);
  EXPECT_FLOAT_EQ(u.xMax, 12000);
  EXPECT_FLOAT_EQ(u.yMin, 1000);
}

TEST_F(LeerDXFTest, CajaDeLaPrepasada) {
  // Because the minimum starts at 10000, a drawing lying wholly beyond that keeps 10000 as its
  // lower corner.
  struct Caso {
    const char* fichero;
    float xMin, yMin, xMax, yMax;
  } casos[] = {
      {"lejos.dxf", 10000, 10000, 20010, 30005},  // the box starts at 10000 below and -10000 above
      {"ficticio.dxf", 0, 0, 8, 9},               // the POLYLINE's own point (0, 0) counts
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    LeerDXF l;
    ASSERT_TRUE(Lee(l, kFix + c.fichero));
    EXPECT_FLOAT_EQ(l.xMin, c.xMin);
    EXPECT_FLOAT_EQ(l.yMin, c.yMin);
    EXPECT_FLOAT_EQ(l.xMax, c.xMax);
    EXPECT_FLOAT_EQ(l.yMax, c.yMax);
  }
  LeerDXF f;
  ASSERT_TRUE(Lee(f, kFix + "ficticio.dxf"));
  // The extra point (0, 0) widens the box but is not drawn. The origin stays at (0, 0), so the
  // first real vertex is still at (5, 5).
  CercaDe(f.puntos[0], 5, 5);
  EXPECT_EQ(f.numeroLineas, 2);
}

TEST_F(LeerDXFTest, FinDeLineaCRLFComoLF) {
  LeerDXF lf, crlf;
  ASSERT_TRUE(Lee(lf, kFix + "entidades.dxf"));
  ASSERT_TRUE(Lee(crlf, kFix + "entidades_crlf.dxf"));
  EXPECT_EQ(lf.capas.size(), 7u);
  // Four outlines give 4, 3, 3 and 3 segments, and the circle and two arcs 72 each: 229 in all.
  EXPECT_EQ(lf.numeroLineas, 4 + 3 + 3 + 3 + 3 * 72);
  EXPECT_EQ(crlf.capas, lf.capas);
  EXPECT_EQ(crlf.puntos, lf.puntos);
  EXPECT_EQ(crlf.lineas, lf.lineas);
  EXPECT_EQ(crlf.xMax, lf.xMax);
}

// 13,888 circles of 72 segments and 64 lines make 1,000,000 segments.
std::string Dibujo(int lineasDeMas) {
  std::ostringstream s;
  // Layer A has to be in the table, since entities on a layer missing from it are left out.
  s << "0\nSECTION\n2\nHEADER\n9\n$EXTMAX\n10\n1\n20\n1\n30\n0\n0\nENDSEC\n"
       "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nA\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  // The circles make 13,888 × 72 = 999,936 segments, and the 64 lines below fill the remaining
  // places exactly.
  for (int i = 0; i < 13888; ++i) s << "0\nCIRCLE\n8\nA\n10\n" << i % 100 << "\n20\n0\n40\n1\n";
  for (int i = 0; i < 64 + lineasDeMas; ++i) s << "0\nLINE\n8\nA\n10\n0\n20\n0\n11\n1\n21\n1\n";
  s << "0\nENDSEC\n0\nEOF\n";
  return s.str();
}

TEST_F(LeerDXFTest, LimiteDeUnMillonDeSegmentos) {
  for (int deMas : {0, 1}) {
    SCOPED_TRACE(deMas);
    const std::string f = dir_ + "grande.dxf";
    std::ofstream(f) << Dibujo(deMas);
    avisos.limpia();
    LeerDXF l;
    EXPECT_EQ(Lee(l, f), deMas == 0);
    // The count stops at the limit in both rounds, so it cannot tell a full drawing from a cut
    // one; desbordado and the return value do.
    EXPECT_EQ(l.numeroLineas, 1000000);
    EXPECT_EQ(l.desbordado, deMas == 1);
    if (deMas == 0) {
      EXPECT_TRUE(avisos.mensajes.empty());
    } else {
      ASSERT_EQ(avisos.mensajes.size(), 1u);
      EXPECT_EQ(avisos.mensajes[0].texto,
                "Se ha superado el número de elementos visualizables en planos DXF. Reduzca el número de capas que "
                "desea visualizar");
      EXPECT_EQ(avisos.mensajes[0].titulo, "Error");
    }
  }
}

struct Bmp {
  int ancho = 0, alto = 0, bits = 0;
  std::string datos;
  bool Negro(int x, int y) const {  // y from the bottom
    // Rows are padded to a multiple of 4 bytes: 1 pixel takes 3 bytes and is stored in 4, while
    // 1280 pixels take 3840 and need no padding.
    const int fila = (ancho * 3 + 3) / 4 * 4;
    // Pixels follow 54 bytes of headers, three bytes each, bottom row first. Neither x, y nor the
    // file's length is checked, so the caller must know that the picture holds the pixel.
    const size_t i = 54 + size_t(y) * fila + 3 * size_t(x);
    return datos[i] == 0 && datos[i + 1] == 0 && datos[i + 2] == 0;
  }
};

Bmp LeeBmp(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  Bmp b;
  b.datos.assign(std::istreambuf_iterator<char>(f), {});
  // Little-endian: the bytes are taken from the last to the first, so 00 05 00 00 gives 5 × 256 =
  // 1280. It reads without a range check.
  auto num = [&](size_t en, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | uint8_t(b.datos[en + i]);
    return int(v);
  };
  // This must precede the calls to num. A missing, short or foreign file comes back with zero
  // sizes, which the size checks then report.
  if (b.datos.size() < 54 || b.datos.compare(0, 2, "BM") != 0) return b;
  b.ancho = num(18, 4), b.alto = num(22, 4), b.bits = num(28, 2);
  return b;
}

TEST_F(LeerDXFTest, ImagenDelEditorDePlanos) {
  fs::create_directories(dir_ + "otro/dir");
  fs::copy_file(kFix + "casa.dxf", dir_ + "otro/dir/casa.dxf");
  LeerDXF l;
  ImagenDXF imagen;
  ASSERT_TRUE(l.LeeEnImagen(dir_ + "otro/dir/casa.dxf", imagen));
  EXPECT_EQ(imagen.ancho, 1280);
  EXPECT_EQ(imagen.alto, 800);
  // The base name without extension, in the temporary directory only.
  const Bmp b = LeeBmp(dir_ + "temporal/casa");
  EXPECT_EQ(b.ancho, 1280);
  EXPECT_EQ(b.alto, 800);
  EXPECT_EQ(b.bits, 24);
  EXPECT_EQ(b.datos.size(), 54u + 1280u * 3 * 800);
  EXPECT_FALSE(fs::exists(dir_ + "otro/dir/casa"));
  // Every layer is drawn: the bottom edge, the left edge and the diagonal through the middle.
  EXPECT_TRUE(b.Negro(640, 0));
  EXPECT_TRUE(b.Negro(0, 400));
  EXPECT_TRUE(b.Negro(640, 400));
  EXPECT_FALSE(b.Negro(1000, 100));
  EXPECT_FALSE(b.Negro(100, 700));

  LeerDXF cero;
  ImagenDXF estrecha;
  ASSERT_TRUE(cero.LeeEnImagen(kFix + "cero.dxf", estrecha));
  // The picture is one pixel wide at the least expected here, not zero, and the file on disk
  // agrees.
  EXPECT_EQ(estrecha.ancho, 1);
  EXPECT_EQ(estrecha.alto, 320);
  EXPECT_EQ(LeeBmp(dir_ + "temporal/cero").ancho, 1);
}

TEST_F(LeerDXFTest, ImagenDeUnFicheroQueNoEsta) {
  int buscado = 0;
  // Counting the calls shows whether the open dialog was reached, not only what the reader
  // returned.
  auto busca = [&] {
    ++buscado;
    return kFix + "casa.dxf";
  };
  avisos.respuestas = {mensajes::Respuesta::No};
  LeerDXF no;
  ImagenDXF imagen;
  EXPECT_FALSE(no.LeeEnImagen(dir_ + "falta.dxf", imagen, busca));
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_EQ(avisos.mensajes[0].texto, "No se puede abrir el fichero: " + dir_ + "falta.dxf ¿Desea buscarlo?");
  EXPECT_EQ(avisos.mensajes[0].botones, mensajes::Botones::SiNo);
  EXPECT_EQ(buscado, 0);
  // Yes reads the file chosen in the open dialog.
  avisos.respuestas = {mensajes::Respuesta::Si};
  LeerDXF si;
  EXPECT_TRUE(si.LeeEnImagen(dir_ + "falta.dxf", imagen, busca));
  EXPECT_EQ(buscado, 1);
  EXPECT_EQ(imagen.ancho, 1280);
  // The picture takes its name from the file chosen, not from the missing falta.dxf.
  EXPECT_TRUE(fs::exists(dir_ + "temporal/casa"));
}

TEST_F(LeerDXFTest, PlanoGuardado) {
  fs::copy_file(kFix + "milimetros.dxf", dir_ + "planos/casa.dxf");
  LeerDXF l;
  std::string nombre = "casa.dxf";
  // No search function is given: the file is in the plans directory, so nothing has to be asked.
  ASSERT_TRUE(l.LeeParaPlano(nombre, 0.001f, {"muros"}, {}));
  EXPECT_EQ(nombre, "casa.dxf");
  // The stored spelling is kept as it is, though matching ignores case: the same drawing gives its
  // 4 segments here with muros and below with MUROS.
  EXPECT_EQ(l.capas, std::vector<std::string>{"muros"});  // the stored layers, no table read
  EXPECT_EQ(l.numeroLineas, 4);
  EXPECT_NEAR(l.xMax, 12, 1e-5);
  EXPECT_TRUE(avisos.mensajes.empty());
}

TEST_F(LeerDXFTest, PlanoGuardadoQueSeMovio) {
  fs::copy_file(kFix + "milimetros.dxf", dir_ + "otro/movido.dxf");
  int buscado = 0;
  // The callback captures this by reference, so each block can change what the dialog returns; an
  // empty string stands for a cancelled one.
  std::string elegido = dir_ + "otro/movido.dxf";
  auto busca = [&] {
    ++buscado;
    return elegido;
  };
  {  // No, and Yes with the dialog cancelled: no plan.
    avisos.respuestas = {mensajes::Respuesta::No};
    LeerDXF l;
    std::string nombre = "movido.dxf";
    EXPECT_FALSE(l.LeeParaPlano(nombre, 0.001f, {"MUROS"}, busca));
    EXPECT_EQ(buscado, 0);
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_EQ(avisos.mensajes[0].texto,
              "No se puede abrir el fichero: " + dir_ + "planos/movido.dxf ¿Desea buscarlo?");
    avisos.respuestas = {mensajes::Respuesta::Si};
    elegido.clear();
    LeerDXF c;
    EXPECT_FALSE(c.LeeParaPlano(nombre, 0.001f, {"MUROS"}, busca));
    EXPECT_EQ(buscado, 1);
    // A failed read leaves the plan's stored name as it was.
    EXPECT_EQ(nombre, "movido.dxf");
    elegido = dir_ + "otro/movido.dxf";
  }
  {  // Yes: copied into the plans directory, drawn, and the plan keeps the bare name.
    avisos.respuestas = {mensajes::Respuesta::Si};
    LeerDXF l;
    // The folder part, written with a backslash, is dropped from the name the plan keeps.
    std::string nombre = "sub\\movido.dxf";
    ASSERT_TRUE(l.LeeParaPlano(nombre, 0.001f, {"MUROS"}, busca));
    EXPECT_EQ(nombre, "movido.dxf");
    EXPECT_TRUE(fs::exists(dir_ + "planos/movido.dxf"));
    EXPECT_EQ(l.numeroLineas, 4);
  }
  {  // Another plan's file of that name is never overwritten.
    // The copy from the block above gives way to a file with other contents under the same name,
    // so the chosen drawing meets a real clash.
    fs::remove(dir_ + "planos/movido.dxf");
    std::ofstream(dir_ + "planos/movido.dxf") << "otro plano\n";
    avisos.respuestas = {mensajes::Respuesta::Si};
    LeerDXF l;
    std::string nombre = "perdido.dxf";
    ASSERT_TRUE(l.LeeParaPlano(nombre, 0.001f, {"MUROS"}, busca));
    // The new name derives from the chosen file with a number added, not from the lost
    // perdido.dxf.
    EXPECT_EQ(nombre, "movido_1.dxf");
    std::ifstream f(dir_ + "planos/movido.dxf");
    std::string primera;
    std::getline(f, primera);
    EXPECT_EQ(primera, "otro plano");
  }
}

TEST_F(LeerDXFTest, NombreGuardadoFueraDelDirectorioDePlanos) {
  fs::copy_file(kFix + "milimetros.dxf", dir_ + "fuera.dxf");
  // All three names lead to a file that exists, by a slash, a backslash and an absolute path. A
  // failure therefore means the reader would not leave the plans directory, not that nothing was
  // there.
  for (std::string nombre : std::vector<std::string>{"../fuera.dxf", "..\\fuera.dxf", dir_ + "fuera.dxf"}) {
    SCOPED_TRACE(nombre);
    avisos.limpia();
    avisos.respuestas = {mensajes::Respuesta::No};
    LeerDXF l;
    EXPECT_FALSE(l.LeeParaPlano(nombre, 1, {"MUROS"}, {}));
    EXPECT_EQ(l.numeroLineas, 0);
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_EQ(avisos.mensajes[0].botones, mensajes::Botones::SiNo);
  }
}

TEST_F(LeerDXFTest, FicherosMalFormados) {
  {  // A number that is none: file, line and what was expected; no line data.
    std::ifstream f(kFix + "numero_roto.dxf");
    int n = 0, linea = 0;
    for (std::string s; std::getline(f, s);)
      if (++n && s == "diez") linea = n;
    LeerDXF l;
    EXPECT_FALSE(Lee(l, kFix + "numero_roto.dxf"));
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_EQ(avisos.mensajes[0].texto, "Fichero DXF no válido: " + kFix + "numero_roto.dxf, línea " +
                                            std::to_string(linea) + ": se esperaba un número en el código 10");
    EXPECT_EQ(avisos.mensajes[0].titulo, "Error");
    ImagenDXF imagen;
    LeerDXF p;
    // The picture mode rejects the same file and must leave no picture behind.
    EXPECT_FALSE(p.LeeEnImagen(kFix + "numero_roto.dxf", imagen));
    EXPECT_FALSE(fs::exists(dir_ + "temporal/numero_roto"));
  }
  {  // No HEADER: the scale of the mode and the box of the pre-pass.
    LeerDXF l;
    ASSERT_TRUE(Lee(l, kFix + "sin_extmax.dxf", {}, 2));
    ASSERT_EQ(l.puntos.size(), 2u);
    // Scale 2 applies to points and box alike: the lower x of 2 is 1 in the drawing, and the upper
    // y of 12 is 6.
    CercaDe(l.puntos[1], 6, 8);
    EXPECT_FLOAT_EQ(l.xMin, 2);
    EXPECT_FLOAT_EQ(l.yMax, 12);
  }
  {  // More vertices than the count of code 90.
    LeerDXF l;
    ASSERT_TRUE(Lee(l, kFix + "vertices_de_mas.dxf"));
    EXPECT_EQ(l.puntos.size(), 4u);
    EXPECT_EQ(l.numeroLineas, 3);
  }
  {  // A line of 2,000 characters is cut, and the pairs after it stay in step.
    const std::string f = dir_ + "larga.dxf";
    std::ifstream e(kFix + "sin_extmax.dxf");
    std::string texto((std::istreambuf_iterator<char>(e)), {});
    // The long value belongs to a pair put before the drawing. If its tail were read as a line of
    // its own, codes and values would change places from there on and the segment would be lost.
    std::ofstream(f) << "999\n" << std::string(2000, 'x') << "\n" << texto;
    LeerDXF l;
    ASSERT_TRUE(Lee(l, f));
    EXPECT_EQ(l.numeroLineas, 1);
  }
  {  // Not there at all (3D mode): a plain message.
    avisos.limpia();
    LeerDXF l;
    EXPECT_FALSE(Lee(l, dir_ + "nada.dxf"));
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_EQ(avisos.mensajes[0].texto, "No se puede abrir el fichero: " + dir_ + "nada.dxf");
    // The 3D mode offers no search, so there is only Ok where the other two modes ask yes or no.
    EXPECT_EQ(avisos.mensajes[0].botones, mensajes::Botones::Ok);
  }
}

}  // namespace
