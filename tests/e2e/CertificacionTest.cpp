// The certification edition's whole chain through the real programs (scripts/calculate.sh
// --certificacion: the main program's commands, the engine, the generator and the
// systems simulator) on the bundled examples, each letter checked by hand from the
// simulator's result files and the class limits.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "FicherosPrueba.h"

#if defined(CALCULA_PROYECTO_EXE) && defined(SIMULADOR_SISTEMAS_EXE)

namespace fs = std::filesystem;

namespace {

struct Salida {
  int codigo;
  std::string salida, error;
};

Salida certifica(const fs::path& proyecto, const fs::path& destino) {
  const std::string out = destino.string() + ".out", err = destino.string() + ".err";
  const std::string orden = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM BUILD_DIR='" +
                            std::string(SUITE_BUILD_DIR) + "' bash '" + SUITE_SOURCE_DIR +
                            "/scripts/calculate.sh' --certificacion '" + proyecto.string() + "' '" +
                            destino.string() + "' > '" + out + "' 2> '" + err + "' < /dev/null";
  const int r = std::system(orden.c_str());
  return {WIFEXITED(r) ? WEXITSTATUS(r) : -1, prueba::lee(out), prueba::lee(err)};
}

// A number as the program writes it, with either decimal separator.
double numero(std::string t) {
  for (char& c : t)
    if (c == ',') c = '.';
  return std::stod(t);
}

// The value of a key inside the simulator's INFORME object of that name.
double valorInforme(const std::string& texto, const std::string& objeto, const std::string& clave) {
  const size_t p = texto.find("\"" + objeto + "\" = INFORME");
  if (p == std::string::npos) return NAN;
  const size_t fin = texto.find("..", p);
  const std::regex r("\\s" + clave + "\\s*=\\s*([-0-9.,]+)");
  std::smatch m;
  const std::string bloque = texto.substr(p, fin - p);
  if (!std::regex_search(bloque, m, r)) return NAN;
  return numero(m[1]);
}

// The tertiary classes by the ratio of object to reference.
std::string claseTerciario(double razon) {
  const double limites[] = {0.4, 0.65, 1.0, 1.3, 1.6, 2.0};
  for (int k = 0; k < 6; ++k)
    if (razon < limites[k]) return std::string(1, char('A' + k));
  return "G";
}

// One row of the printed rating: the object's letter and value.
bool fila(const std::string& salida, const std::string& titulo, std::string& letra, double& valor) {
  const std::regex r("  " + titulo + ": ([A-G-])(?: ([-0-9.,]+) [^\n|]*)?");
  std::smatch m;
  if (!std::regex_search(salida, m, r)) return false;
  letra = m[1];
  valor = m[2].matched ? numero(m[2]) : NAN;
  return true;
}

struct Imagen {
  int ancho = 0, alto = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* pixel(int x, int y) const { return &rgb[size_t(3 * (y * ancho + x))]; }
};

bool leeJPEG(const fs::path& ruta, Imagen& imagen) {
  std::FILE* f = std::fopen(ruta.c_str(), "rb");
  if (!f) return false;
  jpeg_decompress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  imagen.ancho = int(info.output_width);
  imagen.alto = int(info.output_height);
  imagen.rgb.resize(size_t(imagen.ancho) * size_t(imagen.alto) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW fila = &imagen.rgb[size_t(info.output_scanline) * size_t(imagen.ancho) * 3];
    jpeg_read_scanlines(&info, &fila, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(f);
  return true;
}

// The label's object arrow (x 350 to 430) in the class colour of its letter: the longest
// run of that colour down the column x = 420.
int filasDelColor(const Imagen& img, char letra) {
  static const int colores[7][3] = {{0, 255, 0},   {77, 255, 0},  {178, 255, 0}, {255, 255, 0},
                                    {255, 178, 0}, {255, 77, 0}, {255, 0, 0}};
  const int* c = colores[letra - 'A'];
  int mejor = 0, racha = 0;
  for (int y = 0; y < img.alto; ++y) {
    const unsigned char* p = img.pixel(420, y);
    const bool igual = std::abs(p[0] - c[0]) < 40 && std::abs(p[1] - c[1]) < 40 && std::abs(p[2] - c[2]) < 40;
    racha = igual ? racha + 1 : 0;
    mejor = std::max(mejor, racha);
  }
  return mejor;
}

fs::path trabajo(const std::string& que) {
  const fs::path w = fs::path(SUITE_TEST_WORK) / ("Certificacion_" + que);
  fs::remove_all(w);
  fs::remove_all(w.string() + ".out");
  return w;
}

}  // namespace

TEST(Certificacion, LaOficinaSeCalificaYSusLetrasSeCompruebanAMano) {
  const fs::path w = trabajo("oficina");
  const Salida s = certifica(fs::path(SUITE_EXAMPLES_DIR) / "oficina" / "oficina.cte", w);
  ASSERT_EQ(s.codigo, 0) << s.salida << s.error;
  EXPECT_NE(s.salida.find("Veredicto: "), std::string::npos) << s.salida;

  // The simulator's reports of the object and of the reference building.
  const std::string obj = prueba::lee(prueba::propio(w / "instalacion" / "resultados", "oficina", "oficinaObj.res"));
  const std::string ref = prueba::lee(prueba::propio(w / "instalacion" / "resultados", "oficina", "oficinaRef.res"));
  ASSERT_FALSE(obj.empty());
  ASSERT_FALSE(ref.empty());
  // Six rooms of 4 x 8 m: the useful area (the store is not habitable).
  const double area = 6 * 32.0;
  struct Caso {
    const char* titulo;
    const char* objeto;
    const char* clave;
  };
  for (const Caso& c : {Caso{"Emisiones CO2 calefacci\xC3\xB3n", "Global Emisiones CO2", "CAL"},
                        Caso{"Emisiones CO2 refrigeraci\xC3\xB3n", "Global Emisiones CO2", "REF"},
                        Caso{"Consumo energ\xC3\xAD" "a primaria calefacci\xC3\xB3n", "Global Energ\xED" "a Primaria", "CAL"}}) {
    SCOPED_TRACE(c.titulo);
    const std::string objeto = c.objeto;
    const double o = valorInforme(obj, objeto, c.clave), r = valorInforme(ref, objeto, c.clave);
    ASSERT_TRUE(std::isfinite(o) && std::isfinite(r) && r > 0) << o << " " << r;
    std::string letra;
    double valor = NAN;
    ASSERT_TRUE(fila(s.salida, c.titulo, letra, valor)) << s.salida;
    EXPECT_EQ(letra, claseTerciario(o / r)) << o << " / " << r;
    EXPECT_NEAR(valor, o / area, 0.051);
  }

  // The certification report carries the printed rows; the label shows the letter of the
  // total CO2 emissions with the object's arrow in its class colour.
  const fs::path certificado = w / "oficinaBRM.pdf";
  ASSERT_TRUE(fs::is_regular_file(certificado));
  ASSERT_EQ(std::system(("pdftotext -layout '" + certificado.string() + "' '" + w.string() + "/c.txt'").c_str()), 0);
  const std::string texto = prueba::lee(w / "c.txt");
  std::string letraTotal;
  double total = NAN;
  ASSERT_TRUE(fila(s.salida, "Emisiones CO2 totales", letraTotal, total)) << s.salida;
  EXPECT_NE(texto.find("Emisiones CO2 totales"), std::string::npos);
  Imagen etiqueta;
  ASSERT_TRUE(leeJPEG(w / "instalacion" / "temporal" / "graficoEdi.jpg", etiqueta));
  ASSERT_EQ(etiqueta.ancho, 863);
  ASSERT_EQ(letraTotal.size(), 1u);
  EXPECT_GE(filasDelColor(etiqueta, letraTotal[0]), 20) << letraTotal;
  EXPECT_TRUE(fs::is_regular_file(w / "oficina.pdf"));
  EXPECT_NE(s.salida.find("Informe de certificaci\xC3\xB3n: " + certificado.string()), std::string::npos);
}

// The house calculates to its demands, but its locality has no values of the rating
// scale: the run says so and rates nothing, writing no certification report.
TEST(Certificacion, LaViviendaSinValoresDeEscalaLoDiceYNoSeCalifica) {
  const fs::path w = trabajo("vivienda");
  const Salida s = certifica(fs::path(SUITE_EXAMPLES_DIR) / "vivienda" / "vivienda.cte", w);
  EXPECT_EQ(s.codigo, 1) << s.salida << s.error;
  EXPECT_NE(s.error.find("La localidad \"Madrid\" no tiene"), std::string::npos) << s.error;
  // Its demands and verdict are given, and the rating as not done.
  EXPECT_NE(s.salida.find("Veredicto: CUMPLE\nCalificaci\xC3\xB3n energ\xC3\xA9tica: sin calificar\n"), std::string::npos)
      << s.salida;
  EXPECT_EQ(s.salida.find("  Emisiones"), std::string::npos) << s.salida;
  EXPECT_FALSE(fs::exists(w / "viviendaBRM.pdf"));
  // The simulator did run on the house's systems and the automatic ones.
  EXPECT_TRUE(fs::is_regular_file(prueba::propio(w / "instalacion" / "resultados", "vivienda", "viviendaObj.res")));
}

// The office with a heat pump of no cooling capacity: the simulator stops with its
// reason, the run shows it and rates nothing.
TEST(Certificacion, UnaSimulacionQueFallaDiceQueYNoCalifica) {
  const fs::path w = trabajo("fallida");
  const fs::path obra = w.string() + "-obra";
  fs::remove_all(obra);
  fs::create_directories(obra);
  const fs::path ejemplo = fs::path(SUITE_EXAMPLES_DIR) / "oficina";
  fs::copy_file(ejemplo / "oficina.cte", obra / "oficina.cte");
  std::string sistemas = prueba::lee(ejemplo / "oficina.xml");
  const std::string capacidad = "<capTotRefNom>20</capTotRefNom>";
  ASSERT_NE(sistemas.find(capacidad), std::string::npos);
  sistemas.replace(sistemas.find(capacidad), capacidad.size(), "<capTotRefNom>0</capTotRefNom>");
  std::ofstream(obra / "oficina.xml") << sistemas;

  const Salida s = certifica(obra / "oficina.cte", w);
  EXPECT_EQ(s.codigo, 1) << s.salida << s.error;
  EXPECT_NE(s.error.find("La simulaci\xC3\xB3n de los sistemas ha fallado"), std::string::npos) << s.error;
  EXPECT_NE(s.error.find("capTotRefNom"), std::string::npos) << s.error;
  EXPECT_EQ(s.salida.find("  Emisiones"), std::string::npos) << s.salida;
  EXPECT_FALSE(fs::exists(w / "oficinaBRM.pdf"));
}

// What a project's systems file names is there and what it carries is possible, or the
// open refuses it before anything is written, naming the file, the line, the element and
// the field: one case per rule, each an edit of an example's systems file. The systems
// simulator would stop on each of them too, but only after the engine's whole year.
TEST(Certificacion, LoQueFaltaOEsImposibleEnLosSistemasSeRechazaAlAbrir) {
  struct Caso {
    const char* que;
    const char* ejemplo;
    std::string de, a;
    std::string elemento;  // 'Clase "nombre"' as the message names it
    std::string fallo;
  };
  const std::string enSistemas = " con ese nombre en el fichero de sistemas";
  const Caso casos[] = {
      {"equipo", "oficina", "<Equipo>Bomba de calor compacta</Equipo>", "<Equipo>Bomba de calor</Equipo>",
       "SIS_MULTIZONA_CD \"Climatizacion todo aire\"",
       "Equipo = \"Bomba de calor\": no hay ning\xC3\xBAn equipo" + enSistemas},
      {"unidad", "oficina", "<Terminal>Impulsion P01_E02</Terminal>", "<Terminal>Impulsion P01</Terminal>",
       "SIS_MULTIZONA_CD \"Climatizacion todo aire\"",
       "Terminal = \"Impulsion P01\": no hay ninguna unidad terminal" + enSistemas},
      {"demanda", "vivienda", "<DemandaACS>Vivienda</DemandaACS>", "<DemandaACS>Viviendas</DemandaACS>",
       "SIS_MIXTO \"Caldera mixta\"", "DemandaACS = \"Viviendas\": no hay ninguna demanda de ACS" + enSistemas},
      {"factor", "vivienda", "<cap_T>\"Sin Definir\"</cap_T>", "<cap_T>\"Curva de capacidad\"</cap_T>",
       "EQ_Caldera \"Caldera de gas natural\"",
       "cap_T = \"Curva de capacidad\": no hay ning\xC3\xBAn factor de correcci\xC3\xB3n" + enSistemas},
      {"energia", "vivienda", "<tipoEnergia>\"Gas Natural\"</tipoEnergia>", "<tipoEnergia>\"Gas\"</tipoEnergia>",
       "EQ_Caldera \"Caldera de gas natural\"",
       "tipoEnergia = \"Gas\": no hay ning\xC3\xBAn tipo de energ\xC3\xAD" "a con ese nombre en la librer\xC3\xAD" "a de "
       "sistemas de la instalaci\xC3\xB3n"},
      {"espacio", "oficina", "<Zona>P02_E03</Zona>", "<Zona>P03_E03</Zona>", "SIS_MULTIZONA_CD \"Climatizacion todo aire\"",
       "Zona = \"P03_E03\": no hay ning\xC3\xBAn espacio con ese nombre en el proyecto"},
      {"rendimiento", "vivienda", "<renNom>0.92</renNom>", "<renNom>0</renNom>", "EQ_Caldera \"Caldera de gas natural\"",
       "renNom = 0: el rendimiento debe ser mayor que 0"},
      {"capacidad", "oficina", "<capCalNom>21</capCalNom>", "<capCalNom>-21</capCalNom>",
       "EQ_ED_AireAire_BDC \"Bomba de calor compacta\"", "capCalNom = -21: la capacidad no puede ser negativa"},
      {"fraccion-solar", "vivienda", "<porcentajeES>0</porcentajeES>", "<porcentajeES>130</porcentajeES>",
       "SIS_MIXTO \"Caldera mixta\"",
       "porcentajeES = 130: la fracci\xC3\xB3n cubierta con energ\xC3\xAD" "a solar va de 0 a 100 %"},
      {"multiplicador", "oficina", "<vImpulsionNom>560</vImpulsionNom>\n    <multiplicador>1</multiplicador>",
       "<vImpulsionNom>560</vImpulsionNom>\n    <multiplicador>0</multiplicador>", "UT_ImpulsionAire \"Impulsion P02_E03\"",
       "multiplicador = 0: el multiplicador debe ser mayor que 0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const fs::path w = trabajo(std::string("sistemas_") + c.que);
    const fs::path obra = w.string() + "-obra";
    fs::remove_all(obra);
    fs::create_directories(obra);
    const fs::path ejemplo = fs::path(SUITE_EXAMPLES_DIR) / c.ejemplo;
    const std::string nombre = c.ejemplo;
    fs::copy_file(ejemplo / (nombre + ".cte"), obra / (nombre + ".cte"));
    std::string sistemas = prueba::lee(ejemplo / (nombre + ".xml"));
    const size_t i = sistemas.find(c.de);
    ASSERT_NE(i, std::string::npos) << c.de;
    sistemas.replace(i, c.de.size(), c.a);
    std::ofstream(obra / (nombre + ".xml"), std::ios::binary) << sistemas;
    // The element edited is on the line of the edit's last line.
    const auto linea = 1 + std::count(sistemas.begin(), sistemas.begin() + long(i + c.a.rfind('<', c.a.size() - 2)), '\n');

    const Salida s = certifica(obra / (nombre + ".cte"), w);
    EXPECT_EQ(s.codigo, 1) << s.salida << s.error;
    const std::string esperado = "/proyecto/" + nombre + ".xml, l\xC3\xADnea " + std::to_string(linea) + ", " +
                                 c.elemento + ": " + c.fallo + ".";
    EXPECT_NE(s.error.find(esperado), std::string::npos) << esperado << "\n" << s.error;
    EXPECT_NE(s.error.find("no se ha podido leer el proyecto"), std::string::npos) << s.error;
    // The installation's folders as data/ ships them: their placeholders alone.
    auto escritos = [](const fs::path& carpeta) {
      std::vector<std::string> n;
      for (const auto& e : fs::directory_iterator(carpeta))
        if (e.path().filename() != ".gitkeep") n.push_back(e.path().filename().string());
      return n;
    };
    const fs::path inst = w / "instalacion";
    EXPECT_EQ(escritos(inst / "datos"), std::vector<std::string>{}) << "no engine or simulator input";
    EXPECT_EQ(escritos(inst / "resultados"), std::vector<std::string>{}) << "no results";
    EXPECT_FALSE(fs::exists(w / (nombre + ".pdf")));
    EXPECT_FALSE(fs::exists(w / (nombre + "BRM.pdf")));
  }
}

#endif
