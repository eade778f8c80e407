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
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "FicherosPrueba.h"
#include "jorvel/LeeRegistroZona.h"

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

// The engine's zone summary read byte by byte: each zone's heating and cooling demand
// (kWh, one copy of the zone) as the engine counts it, in the hours its record flags as
// heating or cooling hours and above a watt (below it the balance's rounding).
struct DemandaZona {
  std::string nombre;  // Windows-1252, without the quotes
  double cal = 0, ref = 0;
};
std::vector<DemandaZona> demandasDelMotor(const fs::path& fichero) {
  namespace w = jorvel::palabrazona;
  const std::string b = prueba::lee(fichero);
  std::vector<DemandaZona> zonas;
  if (b.size() < 4) return zonas;
  std::int32_t n = 0;
  std::memcpy(&n, b.data(), 4);
  for (std::int32_t z = 0; z < n; ++z) {
    const size_t base = 4 + size_t(z) * jorvel::kBytesRegistroZona;
    if (b.size() < base + jorvel::kBytesRegistroZona) break;
    auto palabra = [&](int k, auto& v) { std::memcpy(&v, b.data() + base + 4 * size_t(k), 4); };
    DemandaZona d;
    d.nombre = std::string(b.data() + base, strnlen(b.data() + base, jorvel::kNombreZona));
    if (d.nombre.size() >= 2 && d.nombre.front() == '"' && d.nombre.back() == '"') d.nombre = d.nombre.substr(1, d.nombre.size() - 2);
    for (int h = 0; h < 8760; ++h) {
      float q = 0;
      std::int32_t cal = 0, ref = 0;
      palabra(w::kCarga + h, q);
      palabra(w::kCalefaccion + h, cal);
      palabra(w::kRefrigeracion + h, ref);
      if (cal && -q >= 1.0f) d.cal += -double(q) / 1000;
      if (ref && q >= 1.0f) d.ref += double(q) / 1000;
    }
    zonas.push_back(d);
  }
  return zonas;
}

// For every zone the systems serve: the report's demand is the engine's, and what was
// delivered plus what was left unmet is that demand (to 1e-6, beyond the report's six
// decimals). The building's heating and cooling demand, kWh.
std::pair<double, double> compruebaBalance(const fs::path& registro, const std::string& informe) {
  double cal = 0, ref = 0;
  int vistas = 0;
  for (const DemandaZona& d : demandasDelMotor(registro)) {
    const std::string objeto = "Zona " + d.nombre;
    if (informe.find("\"" + objeto + "\" = INFORME") == std::string::npos) continue;
    SCOPED_TRACE(objeto);
    ++vistas;
    for (const auto& [s, demanda] : {std::pair{"CAL", d.cal}, std::pair{"REF", d.ref}}) {
      const std::string x = s;
      const double dem = valorInforme(informe, objeto, "DEMANDA_" + x);
      const double ent = valorInforme(informe, objeto, "ENTREGADA_" + x);
      const double no = valorInforme(informe, objeto, "NO_CUBIERTA_" + x);
      EXPECT_NEAR(dem, demanda, 1e-6 * demanda + 1e-6) << x;
      EXPECT_NEAR(ent + no, demanda, 1e-6 * demanda + 2e-6) << x;
    }
    cal += d.cal;
    ref += d.ref;
  }
  EXPECT_GT(vistas, 0) << registro;
  return {cal, ref};
}

fs::path trabajo(const std::string& que) {
  const fs::path w = fs::path(SUITE_TEST_WORK) / ("Certificacion_" + que);
  fs::remove_all(w);
  fs::remove_all(w.string() + ".out");
  return w;
}

// The text of a report's page that its footer numbers n (the cover has no number);
// empty when there is none. n 0: the whole report.
std::string pagina(const fs::path& pdf, int n) {
  const fs::path txt = pdf.string() + ".txt";
  if (std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()) != 0) return "";
  const std::string texto = prueba::lee(txt);
  if (n == 0) return texto;
  const std::regex pie("Página: " + std::to_string(n) + "\\b");
  for (size_t desde = 0; desde < texto.size();) {
    const size_t hasta = std::min(texto.find('\f', desde), texto.size());
    const std::string hoja = texto.substr(desde, hasta - desde);
    if (std::regex_search(hoja, pie)) return hoja;
    desde = hasta + 1;
  }
  return "";
}

// The notice on the partitions of dwellings, below the compliance figures.
constexpr const char* kAvisoViviendas = "En el caso de edificios de viviendas";

// The bundled office copied beside the work folder w with its systems file edited
// (each text replaced once); the copied project. Fails the test when a text is not there.
fs::path oficinaCon(const fs::path& w, const std::vector<std::pair<std::string, std::string>>& cambios) {
  const fs::path obra = w.string() + "-obra";
  fs::remove_all(obra);
  fs::create_directories(obra);
  const fs::path ejemplo = fs::path(SUITE_EXAMPLES_DIR) / "oficina";
  fs::copy_file(ejemplo / "oficina.cte", obra / "oficina.cte");
  std::string sistemas = prueba::lee(ejemplo / "oficina.xml");
  for (const auto& [de, a] : cambios) {
    const size_t i = sistemas.find(de);
    EXPECT_NE(i, std::string::npos) << de;
    if (i != std::string::npos) sistemas.replace(i, de.size(), a);
  }
  std::ofstream(obra / "oficina.xml") << sistemas;
  return obra / "oficina.cte";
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
  // Every zone's energy is served or counted unmet, of the engine's demand of this run;
  // the building's is the one printed (kWh/m² with two decimals).
  const fs::path temporal = prueba::propio(w / "instalacion" / "temporal", "oficina", "");
  const auto [calObj, refObj] = compruebaBalance(temporal / "oficinaORCC.bin", obj);
  const auto [calRef, refRef] = compruebaBalance(temporal / "oficinaRRCC.bin", ref);
  const std::regex demandas("Edificio objeto: calefacción ([0-9.]+) kWh/m², refrigeración ([0-9.]+)"
                            "[^\n]*\nEdificio de referencia: calefacción ([0-9.]+) kWh/m², "
                            "refrigeración ([0-9.]+)");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.salida, m, demandas)) << s.salida;
  EXPECT_NEAR(calObj / area, numero(m[1]), 0.0051);
  EXPECT_NEAR(refObj / area, numero(m[2]), 0.0051);
  EXPECT_NEAR(calRef / area, numero(m[3]), 0.0051);
  EXPECT_NEAR(refRef / area, numero(m[4]), 0.0051);
  // Nothing unmet in either building: the substitute system draws nothing.
  for (const std::string* r : {&obj, &ref})
    EXPECT_EQ(valorInforme(*r, "Global Energ\xED" "a No Cubierta", "TOT"), 0.0);

  // Every row of the rating, worked from the simulator's reports, the demands and the
  // lighting: a tertiary letter is the class of the ratio of object to reference.
  auto letraYValor = [&](const std::string& titulo, double razon, double porMetro, double margen) {
    SCOPED_TRACE(titulo);
    std::string letra;
    double valor = NAN;
    ASSERT_TRUE(fila(s.salida, titulo, letra, valor)) << s.salida;
    EXPECT_EQ(letra, claseTerciario(razon)) << razon;
    EXPECT_NEAR(valor, porMetro, margen);
  };
  letraYValor("Demanda calefacción", calObj / calRef, calObj / area, 0.051);
  letraYValor("Demanda refrigeración", refObj / refRef, refObj / area, 0.051);
  const std::string co2 = "Global Emisiones CO2", primaria = "Global Energ\xED" "a Primaria";
  auto de = [&](const std::string& informe, const std::string& objeto, const char* clave) {
    const double v = valorInforme(informe, objeto, clave);
    EXPECT_TRUE(std::isfinite(v)) << objeto << " " << clave;
    return v;
  };
  const double co2Obj[3] = {de(obj, co2, "CAL"), de(obj, co2, "REF"), de(obj, co2, "ACS")};
  const double co2Ref[3] = {de(ref, co2, "CAL"), de(ref, co2, "REF"), de(ref, co2, "ACS")};
  const double priObj[3] = {de(obj, primaria, "CAL"), de(obj, primaria, "REF"), de(obj, primaria, "ACS")};
  const double priRef[3] = {de(ref, primaria, "CAL"), de(ref, primaria, "REF"), de(ref, primaria, "ACS")};
  // No hot water in the office: its reference has none either, a ratio of 0.
  EXPECT_EQ(co2Obj[2], 0.0);
  letraYValor("Emisiones CO2 calefacción", co2Obj[0] / co2Ref[0], co2Obj[0] / area, 0.051);
  letraYValor("Emisiones CO2 refrigeración", co2Obj[1] / co2Ref[1], co2Obj[1] / area, 0.051);
  // No hot water: no letter for it, nothing emitted.
  for (const char* t : {"Emisiones CO2 ACS", "Consumo energía primaria ACS"}) {
    std::string letra;
    double valor = NAN;
    ASSERT_TRUE(fila(s.salida, t, letra, valor)) << s.salida;
    EXPECT_EQ(letra, "-") << t;
    EXPECT_EQ(valor, 0.0) << t;
  }
  letraYValor("Consumo energía primaria calefacción", priObj[0] / priRef[0], priObj[0] / area, 0.051);
  letraYValor("Consumo energía primaria refrigeración", priObj[1] / priRef[1], priObj[1] / area, 0.051);
  // Lighting, by hand: 4.4 W/m² in every room for 3548 hours a year (their operating
  // condition, "Media carga interna 12h", takes the hours table's 12-hour row: 308 + 272
  // + ... + 292 hours), 4.4 × 3548 / 1000 = 15.6112 kWh/m² of electricity, 10.132 kg of
  // CO2 (0.649) and 40.636 kWh of primary energy (2.603); VEEI 0.88 against the
  // reference's 3.5 rates it at 0.88 / 3.5.
  const double luzFinal = 4.4 * 3548 / 1000;
  letraYValor("Emisiones CO2 iluminación", 0.88 / 3.5, luzFinal * 0.649, 0.051);
  letraYValor("Consumo energía primaria iluminación", 0.88 / 3.5, luzFinal * 2.603, 0.051);
  // Totals: the services and the lighting, the reference's lighting 3.5 / 0.88 times the
  // object's.
  const double luzRef = 3.5 / 0.88;
  const double totalCo2 = (co2Obj[0] + co2Obj[1]) / area + luzFinal * 0.649;
  const double totalCo2Ref = (co2Ref[0] + co2Ref[1]) / area + luzFinal * 0.649 * luzRef;
  letraYValor("Emisiones CO2 totales", totalCo2 / totalCo2Ref, totalCo2, 0.11);
  const double totalPri = (priObj[0] + priObj[1]) / area + luzFinal * 2.603;
  const double totalPriRef = (priRef[0] + priRef[1]) / area + luzFinal * 2.603 * luzRef;
  letraYValor("Consumo energía primaria totales", totalPri / totalPriRef, totalPri, 0.11);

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
  ASSERT_TRUE(leeJPEG(prueba::propio(w / "instalacion" / "temporal", "oficina", "graficoEdi.jpg"), etiqueta));
  ASSERT_EQ(etiqueta.ancho, 863);
  ASSERT_EQ(letraTotal.size(), 1u);
  EXPECT_GE(filasDelColor(etiqueta, letraTotal[0]), 20) << letraTotal;
  EXPECT_TRUE(fs::is_regular_file(w / "oficina.pdf"));
  EXPECT_NE(s.salida.find("Informe de certificación: " + certificado.string()), std::string::npos);
  // An office has no dwellings: the compliance pages carry no notice for them.
  const std::string segunda = pagina(w / "oficina.pdf", 2);
  EXPECT_FALSE(segunda.empty()) << "no page 2";
  EXPECT_EQ(segunda.find(kAvisoViviendas), std::string::npos) << segunda;
  EXPECT_EQ(pagina(w / "oficina.pdf", 0).find(kAvisoViviendas), std::string::npos);

  // The equipment chapter: its heading on the page of its first equipment, each value with
  // its unit, each factor's name whole (a long one on two lines of its row).
  const size_t capitulo = texto.find("5. Equipos");
  ASSERT_NE(capitulo, std::string::npos);
  const std::string pagina = texto.substr(capitulo, texto.find('\f', capitulo) - capitulo);
  EXPECT_NE(pagina.find("Bomba de calor compacta"), std::string::npos) << pagina;
  for (const char* valor : {"20.00 kW", "15.00 kW", "21.00 kW", "3360.00 m³/h", "1.00 °C"})
    EXPECT_NE(pagina.find(valor), std::string::npos) << valor;
  EXPECT_TRUE(std::regex_search(pagina, std::regex("consumo de calefacción a carga\\s*\n.*parcial")))
      << pagina;
}

// The office with 100 L a day of hot water at 60 °C from a gas boiler of 0.92, and its
// systems bringing 1 m³/h of outdoor air where its six rooms of 4 × 8 × 3 m at the
// description's 0.63 air changes an hour ask 362.88. Its hot water is rated against the
// reference's, worked here by hand: the same water over the year's mean mains water, less
// Madrid's minimum solar share (60 %, its climate year's solar zone IV), on electricity
// (0.649 kg of CO2 and 2.603 kWh of primary energy a kWh); the outdoor air is warned with
// both flows.
TEST(Certificacion, LaOficinaConACSSeCalificaYSuPocoAireSeAvisa) {
  const fs::path w = trabajo("acs");
  const fs::path proyecto = oficinaCon(
      w, {{"<vVentilacion>864</vVentilacion>", "<vVentilacion>1</vVentilacion>"},
          {"<Contenedor nombre=\"Equipos\">",
           "<Contenedor nombre=\"Equipos\"><EQ_Caldera nombre=\"Caldera ACS\"><capNom>24</capNom><renNom>0.92</renNom>"
           "<ren_FCP_Potencia>\"Sin Definir\"</ren_FCP_Potencia><ren_FCP_Tiempo>\"Sin Definir\"</ren_FCP_Tiempo>"
           "<ren_T>\"Sin Definir\"</ren_T><cap_T>\"Sin Definir\"</cap_T><tipoEnergia>\"Gas Natural\"</tipoEnergia>"
           "</EQ_Caldera>"},
          {"<Contenedor nombre=\"DemandasACS\" />",
           "<Contenedor nombre=\"DemandasACS\"><DemandaACS nombre=\"Aseos\"><perfilDiario>Demanda_Hor</perfilDiario>"
           "<conACSDiario>100</conACSDiario><multiplicador>1</multiplicador><TUso>60</TUso></DemandaACS></Contenedor>"},
          {"<Contenedor nombre=\"Sistemas\">",
           "<Contenedor nombre=\"Sistemas\"><SIS_ACS nombre=\"Agua caliente\"><Equipos><Equipo>Caldera ACS</Equipo>"
           "</Equipos><EquipoAcumulador>ninguno</EquipoAcumulador><porcentajeES>0</porcentajeES><tImpulsion>60"
           "</tImpulsion><multiplicador>1</multiplicador><DemandasACS><DemandaACS>Aseos</DemandaACS></DemandasACS>"
           "</SIS_ACS>"}});
  const Salida s = certifica(proyecto, w);
  ASSERT_EQ(s.codigo, 0) << s.salida << s.error;
  const std::string obj = prueba::lee(prueba::propio(w / "instalacion" / "resultados", "oficina", "oficinaObj.res"));
  const double area = 6 * 32.0;
  const double red = valorInforme(obj, "Global Clima", "TEMPERATURA_RED_MEDIA");
  ASSERT_GT(red, 5.0);
  ASSERT_LT(red, 25.0);
  const double referencia = (1 - 0.60) * 100 * 4.182 * 365 / 3600 * (60 - red);  // kWh a year
  const double co2Obj = valorInforme(obj, "Global Emisiones CO2", "ACS");
  const double priObj = valorInforme(obj, "Global Energ\xED" "a Primaria", "ACS");
  ASSERT_GT(co2Obj, 0.0);
  for (const auto& [titulo, valorObj, factor] :
       {std::tuple{"Emisiones CO2 ACS", co2Obj, 0.649}, std::tuple{"Consumo energía primaria ACS", priObj, 2.603}}) {
    SCOPED_TRACE(titulo);
    std::string letra;
    double valor = NAN;
    ASSERT_TRUE(fila(s.salida, titulo, letra, valor)) << s.salida;
    EXPECT_EQ(letra, claseTerciario(valorObj / (referencia * factor))) << valorObj << " / " << referencia * factor;
    EXPECT_NEAR(valor, valorObj / area, 0.051);
  }
  // Rated whole: the totals have their letters.
  for (const char* t : {"Emisiones CO2 totales", "Consumo energía primaria totales"}) {
    std::string letra;
    double valor = NAN;
    ASSERT_TRUE(fila(s.salida, t, letra, valor)) << t;
    EXPECT_NE(letra, "-") << t;
  }
  EXPECT_NE(s.error.find("Los sistemas del edificio objeto traen 1.0 m³/h de aire exterior, menos que los 362.9 m³/h"),
            std::string::npos)
      << s.error;
}

// The house calculates to its demands, but its locality has no values of the rating
// scale: every figure is given and both reports are written, the rating said not to be
// available with the locality and why, and the exit code says the rating was not made.
TEST(Certificacion, LaViviendaSinValoresDeEscalaTieneSusInformesSinCalificacion) {
  const fs::path w = trabajo("vivienda");
  const Salida s = certifica(fs::path(SUITE_EXAMPLES_DIR) / "vivienda" / "vivienda.cte", w);
  EXPECT_EQ(s.codigo, 3) << s.salida << s.error;
  EXPECT_EQ(s.error.find("demCal"), std::string::npos) << s.error;
  EXPECT_NE(s.salida.find("Veredicto: CUMPLE\nCalificación energética: no disponible. La localidad "
                          "\"Madrid\""),
            std::string::npos)
      << s.salida;
  // The systems' figures of the building and of its reference, without letters.
  std::string letra;
  double valor = NAN;
  for (const char* t : {"Emisiones CO2 totales", "Consumo energía primaria totales"}) {
    ASSERT_TRUE(fila(s.salida, t, letra, valor)) << t << "\n" << s.salida;
    EXPECT_EQ(letra, "-") << t;
    EXPECT_GT(valor, 0.0) << t;
  }
  // Its reference's hot water takes Madrid's minimum solar share, 60 % in the solar zone
  // IV of its climate year: computed with the reference's totals, though without letters.
  EXPECT_EQ(s.salida.find("HE-4"), std::string::npos) << s.salida;
  for (const char* t : {"Emisiones CO2 ACS: - ", "Emisiones CO2 totales: - ", "Consumo energía primaria ACS: - ",
                        "Consumo energía primaria totales: - "}) {
    const size_t i = s.salida.find(t);
    ASSERT_NE(i, std::string::npos) << t;
    const std::string linea = s.salida.substr(i, s.salida.find('\n', i) - i);
    EXPECT_EQ(linea.find("no disponible"), std::string::npos) << linea;
  }
  ASSERT_TRUE(fs::is_regular_file(w / "viviendaBRM.pdf"));
  ASSERT_TRUE(fs::is_regular_file(w / "vivienda.pdf"));
  // The house's page 2, below its demand chart, keeps the notice on the partitions of
  // dwellings.
  const std::string segunda = pagina(w / "vivienda.pdf", 2);
  EXPECT_NE(segunda.find(kAvisoViviendas), std::string::npos) << segunda;
  ASSERT_EQ(std::system(("pdftotext -layout '" + (w / "viviendaBRM.pdf").string() + "' '" + w.string() + "/c.txt'").c_str()),
            0);
  const std::string texto = prueba::lee(w / "c.txt");
  EXPECT_NE(texto.find("Calificación energética: no disponible."), std::string::npos) << texto;
  EXPECT_NE(texto.find("Madrid"), std::string::npos);
  // The certificate's author is the description's person.
  EXPECT_TRUE(std::regex_search(texto, std::regex("Autor de la Calificación\\s+Marta Ibarrola"))) << texto;
  // The simulator did run on the house's systems and the automatic ones, and every
  // zone's energy is served or counted unmet, of the engine's demand of this run.
  const fs::path informe = prueba::propio(w / "instalacion" / "resultados", "vivienda", "viviendaObj.res");
  ASSERT_TRUE(fs::is_regular_file(informe));
  compruebaBalance(prueba::propio(w / "instalacion" / "temporal", "vivienda", "viviendaORCC.bin"), prueba::lee(informe));
  EXPECT_NE(s.salida.find("Energía no cubierta por los sistemas"), std::string::npos) << s.salida;
}

// The office's outdoor air doubled (864 to 1728 m³/h): the engine's run is the same, the
// systems' outdoor-air load doubles and the demand they serve grows by exactly the first
// run's outdoor-air load; the batch output shows it.
TEST(Certificacion, ElAireExteriorDobladoEsElDobleDeCargaDeLosSistemas) {
  const fs::path w = trabajo("aire");
  const fs::path proyecto = oficinaCon(w, {{"<vVentilacion>864</vVentilacion>", "<vVentilacion>1728</vVentilacion>"}});
  const fs::path ejemplo = fs::path(SUITE_EXAMPLES_DIR) / "oficina";
  const fs::path w1 = trabajo("aire_base");
  const Salida base = certifica(ejemplo / "oficina.cte", w1);
  ASSERT_EQ(base.codigo, 0) << base.salida << base.error;
  const Salida doble = certifica(proyecto, w);
  ASSERT_EQ(doble.codigo, 0) << doble.salida << doble.error;
  EXPECT_EQ(prueba::lee(prueba::propio(w1 / "instalacion" / "datos", "oficina", "NewBDL.inp")),
            prueba::lee(prueba::propio(w / "instalacion" / "datos", "oficina", "NewBDL.inp")));
  for (const char* res : {"oficinaObj.res", "oficinaRef.res"}) {
    SCOPED_TRACE(res);
    const std::string a = prueba::lee(prueba::propio(w1 / "instalacion" / "resultados", "oficina", res));
    const std::string b = prueba::lee(prueba::propio(w / "instalacion" / "resultados", "oficina", res));
    for (const char* s : {"CAL", "REF"}) {
      SCOPED_TRACE(s);
      const double aire = valorInforme(a, "Global Aire Exterior", s), aire2 = valorInforme(b, "Global Aire Exterior", s);
      EXPECT_GT(aire, 0.0);
      EXPECT_NEAR(aire2, 2 * aire, 1e-6 * aire + 2e-6);
      EXPECT_NEAR(valorInforme(b, "Global Demanda", s) - valorInforme(a, "Global Demanda", s), aire, 1e-6 * aire + 2e-6);
    }
    EXPECT_GT(valorInforme(b, "Global Emisiones CO2", "CAL"), valorInforme(a, "Global Emisiones CO2", "CAL"));
  }
  EXPECT_NE(doble.salida.find("Aire exterior de los sistemas (edificio objeto): calefacción "), std::string::npos)
      << doble.salida;
}

// Every rated row of a smaller or poorer design against the right-sized office: the letters
// run A (best) to G, and a worse design never gets an earlier letter nor a smaller value.
void noCalificaMejor(const Salida& peor, const Salida& justa) {
  for (const char* titulo :
       {"Emisiones CO2 calefacción", "Emisiones CO2 refrigeración", "Emisiones CO2 totales",
        "Consumo energía primaria calefacción", "Consumo energía primaria refrigeración",
        "Consumo energía primaria totales"}) {
    SCOPED_TRACE(titulo);
    std::string letraP, letraJ;
    double p = NAN, j = NAN;
    ASSERT_TRUE(fila(peor.salida, titulo, letraP, p)) << peor.salida;
    ASSERT_TRUE(fila(justa.salida, titulo, letraJ, j)) << justa.salida;
    EXPECT_GE(letraP, letraJ);
    EXPECT_GE(p, j);
  }
}

// The office's heat pump at a tenth of its size, the same COP and EER: most of the
// energy is left unmet, charged to the substitute system, said per service (of which
// demand: the spaces' and the outdoor air's), shown in the certificate, and the rating is
// never better than the right-sized one's.
TEST(Certificacion, UnaBombaDiezVecesMenorNoCalificaMejor) {
  const fs::path w = trabajo("pequena");
  const fs::path ejemplo = fs::path(SUITE_EXAMPLES_DIR) / "oficina";
  const fs::path proyecto = oficinaCon(w, {{"<capTotRefNom>20<", "<capTotRefNom>2<"}, {"<capSenRefNom>15<", "<capSenRefNom>1.5<"},
                                           {"<conRefNom>6.5<", "<conRefNom>0.65<"}, {"<capCalNom>21<", "<capCalNom>2.1<"},
                                           {"<conCalNom>6.5<", "<conCalNom>0.65<"}});
  const Salida pequena = certifica(proyecto, w);
  ASSERT_EQ(pequena.codigo, 0) << pequena.salida << pequena.error;
  const Salida justa = certifica(ejemplo / "oficina.cte", trabajo("justa"));
  ASSERT_EQ(justa.codigo, 0) << justa.salida << justa.error;
  // Certified again unchanged: the open rates the kept results, the calculation rates them
  // again; each warning is still said once.
  const std::string orden = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                            (w / "instalacion" / "CalculaProyecto").string() + "' --certificacion '" +
                            (w / "proyecto" / "oficina.cte").string() + "' > /dev/null 2> '" + w.string() +
                            "/otra.err' < /dev/null";
  ASSERT_EQ(std::system(orden.c_str()), 0);
  const std::string otraVez = prueba::lee(w / "otra.err");
  const std::string obj = prueba::lee(prueba::propio(w / "instalacion" / "resultados", "oficina", "oficinaObj.res"));
  ASSERT_EQ(std::system(("pdftotext -layout '" + (w / "oficinaBRM.pdf").string() + "' '" + w.string() + "/c.txt'").c_str()),
            0);
  const std::string certificado = prueba::lee(w / "c.txt");
  const size_t apartado = certificado.find("Energía no cubierta por los sistemas");
  ASSERT_NE(apartado, std::string::npos) << certificado;
  struct Servicio {
    const char *clave, *nombre, *fila;
  };
  for (const Servicio& s : {Servicio{"CAL", "calefacción", "Calefacción"},
                            Servicio{"REF", "refrigeración", "Refrigeración"}}) {
    SCOPED_TRACE(s.clave);
    // The figures as the results read them, single precision.
    const float n = float(valorInforme(obj, "Global Energ\xED" "a No Cubierta", s.clave));
    const float d = float(valorInforme(obj, "Global Demanda", s.clave));
    const float aire = float(valorInforme(obj, "Global Aire Exterior", s.clave));
    ASSERT_GT(n, 0.05f * d);
    ASSERT_GT(aire, 0.0f);
    char aviso[400];
    std::snprintf(aviso, sizeof aviso,
                  "Los sistemas del edificio objeto dejan sin cubrir el %.1f %% de la demanda de %s (%.0f de %.0f kWh al "
                  "año: %.0f de los espacios y %.0f del aire exterior que traen los sistemas)",
                  100.0 * n / d, s.nombre, double(n), double(d), double(d - aire), double(aire));
    // Said, and once: not by the simulator as well, nor again when the results are reused.
    const std::string servicio = "% de la demanda de " + std::string(s.nombre) + " (";
    for (const std::string* error : {&pequena.error, &otraVez}) {
      EXPECT_NE(error->find(aviso), std::string::npos) << aviso << "\n" << *error;
      EXPECT_EQ(error->find(servicio), error->rfind(servicio)) << "told twice:\n" << *error;
    }
    // The certificate's row of the service: the unmet kWh and its share of the demand.
    const size_t i = certificado.find(s.fila, apartado);
    ASSERT_NE(i, std::string::npos);
    const std::string linea = certificado.substr(i, certificado.find('\n', i) - i);
    char cifras[2][32];
    std::snprintf(cifras[0], sizeof cifras[0], "%.1f", double(n));
    std::snprintf(cifras[1], sizeof cifras[1], "%.1f", 100.0 * n / d);
    for (const char* c : cifras) EXPECT_NE(linea.find(c), std::string::npos) << c << " en " << linea;
    EXPECT_GT(valorInforme(obj, "Sustituci\xF3n Emisiones CO2", s.clave), 0.0);
  }
  EXPECT_NE(certificado.find("se carga al sistema sustitutivo", apartado), std::string::npos);
  noCalificaMejor(pequena, justa);
}

// The office's heat pump replaced by a cooling-only unit of the same cooling ratings, its
// outdoor air kept: the unit cannot warm that air in the engine's heating hours, so the
// air's heating is unmet with the spaces', charged to the substitute, and the design
// without heating never rates better than the heat pump.
TEST(Certificacion, SinCalefaccionNoCalificaMejorQueLaBomba) {
  const fs::path w = trabajo("solofrio");
  const fs::path proyecto =
      oficinaCon(w, {{"<EQ_ED_AireAire_BDC nombre", "<EQ_ED_AireAire_SF nombre"},
                     {"</EQ_ED_AireAire_BDC>", "</EQ_ED_AireAire_SF>"},
                     {"<capCalNom>21</capCalNom>", ""},
                     {"<conCalNom>6.5</conCalNom>", ""},
                     {"<capCal_T>\"Neutro (1) - bomba de calor aire-aire - capacidad de calefacción\"</capCal_T>", ""},
                     {"<conCal_T>\"Neutro (1) - bomba de calor aire-aire - consumo de calefacción\"</conCal_T>", ""},
                     {"<conCal_FCP>\"Neutro (proporcional a la carga) - bomba de calor aire-aire - consumo de calefacción a "
                      "carga parcial\"</conCal_FCP>",
                      ""}});
  const Salida frio = certifica(proyecto, w);
  ASSERT_EQ(frio.codigo, 0) << frio.salida << frio.error;
  const Salida justa = certifica(fs::path(SUITE_EXAMPLES_DIR) / "oficina" / "oficina.cte", trabajo("justa_bomba"));
  ASSERT_EQ(justa.codigo, 0) << justa.salida << justa.error;
  const std::string obj = prueba::lee(prueba::propio(w / "instalacion" / "resultados", "oficina", "oficinaObj.res"));
  const double aire = valorInforme(obj, "Global Aire Exterior", "CAL");
  EXPECT_GT(aire, 0.0);
  // All of the heating is unmet: the spaces' (no system gives it) and the air's.
  EXPECT_NEAR(valorInforme(obj, "Global Energ\xED" "a No Cubierta", "CAL"), valorInforme(obj, "Global Demanda", "CAL"), 1e-3);
  EXPECT_NEAR(valorInforme(obj, "Global Energ\xED" "a Sin Sistema", "CAL") + aire,
              valorInforme(obj, "Global Demanda", "CAL"), 1e-3);
  noCalificaMejor(frio, justa);
}

// The office's heat pump given a part-load input curve of FCP² (at 1 % of its capacity
// it would draw 1e-4 of its full input: a COP of 323): refused before the engine runs, by
// the systems simulator's own check, naming the curve, the equipment and where, in the
// user's systems file.
TEST(Certificacion, UnaCurvaQueDaCalorGratisSeRechazaAntesDeCalcular) {
  const fs::path w = trabajo("calor_gratis");
  const std::string curva =
      "Neutro (proporcional a la carga) - bomba de calor aire-aire - consumo de calefacción a carga parcial";
  const fs::path proyecto =
      oficinaCon(w, {{"<tipoPropiedad>conCal_FCP</tipoPropiedad>\n    <numeroVariablesIndependientes>1"
                      "</numeroVariablesIndependientes>\n    <Modificado>False</Modificado>\n    <nombreVI_1>FCP"
                      "</nombreVI_1>\n    <minVI_1>0</minVI_1>\n    <maxVI_1>1</maxVI_1>\n    <coeficientes>0;1"
                      "</coeficientes>\n    <exponentes>0;1</exponentes>",
                      "<tipoPropiedad>conCal_FCP</tipoPropiedad>\n    <numeroVariablesIndependientes>1"
                      "</numeroVariablesIndependientes>\n    <Modificado>False</Modificado>\n    <nombreVI_1>FCP"
                      "</nombreVI_1>\n    <minVI_1>0</minVI_1>\n    <maxVI_1>1</maxVI_1>\n    <coeficientes>0;1"
                      "</coeficientes>\n    <exponentes>0;2</exponentes>"}});
  const Salida s = certifica(proyecto, w);
  EXPECT_EQ(s.codigo, 1) << s.salida << s.error;
  for (const std::string& parte :
       {std::string("La simulación de los sistemas ha fallado"),
        // Where the user's systems file has it: the equipment, at its own line (the fault
        // names its three heating roles).
        std::string("/proyecto/oficina.xml, línea 95, EQ_ED_AireAire_BDC \"Bomba de calor compacta\": con los "
                    "factores de corrección"),
        "\"" + curva + "\" (conCal_FCP)", std::string("el COP da 323.1, y no puede ser mayor que 10"),
        std::string("al 1 % de su capacidad")})
    EXPECT_NE(s.error.find(parte), std::string::npos) << parte << "\n" << s.error;
  // The engine never ran: no zone results, no report, no figure.
  bool motor = false;
  for (const auto& e : fs::recursive_directory_iterator(w / "instalacion"))
    motor |= e.path().filename().string().find("ORCC") != std::string::npos ||
             e.path().filename().string().find(".res") != std::string::npos;
  EXPECT_FALSE(motor);
  EXPECT_EQ(s.salida, "") << s.salida;
}

// The office with a heat pump of no cooling capacity, total nor sensible: the simulator
// stops it with its reason, before the engine runs, the run shows it and rates nothing.
TEST(Certificacion, UnaSimulacionQueFallaDiceQueYNoCalifica) {
  const fs::path w = trabajo("fallida");
  // A kind of free cooling the simulator does not know (a zero capacity, once used here,
  // is refused at the open now).
  const fs::path proyecto =
      oficinaCon(w, {{"<SIS_MULTIZONA_CD nombre", "<SIS_MULTIZONA_CD2 nombre"},
                     {"</SIS_MULTIZONA_CD>", "</SIS_MULTIZONA_CD2>"},
                     {"<vVentilacion>864</vVentilacion>",
                      "<vVentilacion>864</vVentilacion><enfriamientoGratuito>Por capricho</enfriamientoGratuito>"}});

  const Salida s = certifica(proyecto, w);
  EXPECT_EQ(s.codigo, 1) << s.salida << s.error;
  EXPECT_NE(s.error.find("La simulación de los sistemas ha fallado"), std::string::npos) << s.error;
  EXPECT_NE(s.error.find("Por capricho"), std::string::npos) << s.error;
  // At the line of the user's systems file that holds the system.
  EXPECT_NE(s.error.find("/proyecto/oficina.xml, línea 147, SIS_MULTIZONA_CD2 \"Climatizacion todo aire\""),
            std::string::npos)
      << s.error;
  // Nothing of the refused run is shown as a result: no demand, verdict or letter.
  EXPECT_EQ(s.salida, "") << s.salida;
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
    std::string donde = {};  // a text of the edited file on the line named, when not the edit's last
  };
  const std::string enSistemas = " con ese nombre en el fichero de sistemas";
  const Caso casos[] = {
      {"equipo", "oficina", "<Equipo>Bomba de calor compacta</Equipo>", "<Equipo>Bomba de calor</Equipo>",
       "SIS_MULTIZONA_CD \"Climatizacion todo aire\"",
       "Equipo = \"Bomba de calor\": no hay ningún equipo" + enSistemas},
      {"unidad", "oficina", "<Terminal>Impulsion P01_E02</Terminal>", "<Terminal>Impulsion P01</Terminal>",
       "SIS_MULTIZONA_CD \"Climatizacion todo aire\"",
       "Terminal = \"Impulsion P01\": no hay ninguna unidad terminal" + enSistemas},
      {"demanda", "vivienda", "<DemandaACS>Vivienda</DemandaACS>", "<DemandaACS>Viviendas</DemandaACS>",
       "SIS_MIXTO \"Caldera mixta\"", "DemandaACS = \"Viviendas\": no hay ninguna demanda de ACS" + enSistemas},
      {"factor", "vivienda", "<cap_T>\"Neutro (1) - caldera - capacidad\"</cap_T>", "<cap_T>\"Curva de capacidad\"</cap_T>",
       "EQ_Caldera \"Caldera de gas natural\"",
       "cap_T = \"Curva de capacidad\": no hay ningún factor de corrección" + enSistemas},
      {"energia", "vivienda", "<tipoEnergia>\"Gas Natural\"</tipoEnergia>", "<tipoEnergia>\"Gas\"</tipoEnergia>",
       "EQ_Caldera \"Caldera de gas natural\"",
       "tipoEnergia = \"Gas\": no hay ningún tipo de energía con ese nombre en la librería de "
       "sistemas de la instalación"},
      {"espacio", "oficina", "<Zona>P02_E03</Zona>", "<Zona>P03_E03</Zona>", "SIS_MULTIZONA_CD \"Climatizacion todo aire\"",
       "Zona = \"P03_E03\": no hay ningún espacio con ese nombre en el proyecto"},
      {"rendimiento", "vivienda", "<renNom>0.92</renNom>", "<renNom>0</renNom>", "EQ_Caldera \"Caldera de gas natural\"",
       "renNom = 0: ha de ser mayor que 0 y a lo sumo 1.1"},
      {"capacidad", "oficina", "<capCalNom>21</capCalNom>", "<capCalNom>-21</capCalNom>",
       "EQ_ED_AireAire_BDC \"Bomba de calor compacta\"", "capCalNom = -21: ha de ser mayor que 0 y a lo sumo 100000"},
      {"capacidad-enorme", "oficina", "<capCalNom>21</capCalNom>", "<capCalNom>1e308</capCalNom>",
       "EQ_ED_AireAire_BDC \"Bomba de calor compacta\"",
       "capCalNom = 1e308: ha de ser mayor que 0 y a lo sumo 100000"},
      {"fraccion-solar", "vivienda", "<porcentajeES>0</porcentajeES>", "<porcentajeES>130</porcentajeES>",
       "SIS_MIXTO \"Caldera mixta\"",
       "porcentajeES = 130: ha de estar entre 0 y 100"},
      {"multiplicador", "oficina", "<vImpulsionNom>560</vImpulsionNom>\n    <multiplicador>1</multiplicador>",
       "<vImpulsionNom>560</vImpulsionNom>\n    <multiplicador>0</multiplicador>", "UT_ImpulsionAire \"Impulsion P02_E03\"",
       "multiplicador = 0: ha de estar entre 1 y 10000"},
      {"multiplicador-sistema", "oficina", "<vVentilacion>864</vVentilacion>\n    <multiplicador>1</multiplicador>",
       "<vVentilacion>864</vVentilacion>\n    <multiplicador>0</multiplicador>", "SIS_MULTIZONA_CD \"Climatizacion todo aire\"",
       "multiplicador = 0: ha de estar entre 1 y 10000"},
      {"rendimiento-en-porcentaje", "vivienda", "<renNom>0.92</renNom>", "<renNom>92</renNom>",
       "EQ_Caldera \"Caldera de gas natural\"",
       "renNom = 92: ha de ser mayor que 0 y a lo sumo 1.1"},
      {"sin-consumo-nominal", "oficina",
       "<EQ_ED_AireAire_BDC nombre=\"Bomba de calor compacta\">\n    <capTotRefNom>20</capTotRefNom>\n    "
       "<capSenRefNom>15</capSenRefNom>\n    <conRefNom>6.5</conRefNom>",
       "<EQ_ED_AireAire_BDC nombre=\"Bomba de calor compacta\"><capTotRefNom>20</capTotRefNom><capSenRefNom>15</capSenRefNom>",
       "EQ_ED_AireAire_BDC \"Bomba de calor compacta\"",
       "conRefNom: falta el valor, y un elemento EQ_ED_AireAire_BDC no puede calcularse sin él"},
      {"clase-desconocida", "oficina", "<Contenedor nombre=\"Equipos\">",
       "<Contenedor nombre=\"Equipos\">\n   <EQ_Reactor nombre=\"Nuclear\"><capNom>1</capNom></EQ_Reactor>",
       "EQ_Reactor \"Nuclear\"", "la clase EQ_Reactor no es ninguna de las que conoce el programa"},
      {"sistema-repetido", "oficina", "</SIS_MULTIZONA_CD>",
       "</SIS_MULTIZONA_CD>\n   <SIS_MULTIZONA_CD nombre=\"Climatizacion todo aire\"/>",
       "SIS_MULTIZONA_CD \"Climatizacion todo aire\"",
       "hay otro sistema con el mismo nombre, y cada nombre ha de ser único"},
      {"perfil", "vivienda", "<perfilDiario>Demanda_Hor</perfilDiario>", "<perfilDiario>Festivos</perfilDiario>",
       "DemandaACS \"Vivienda\"",
       "perfilDiario = \"Festivos\": no hay ningún perfil diario con ese nombre (el programa da \"Demanda_Hor\")"},
      {"curva-negativa", "vivienda", "<Contenedor nombre=\"FactoresDeCorreccion\">\n",
       "<Contenedor nombre=\"FactoresDeCorreccion\">\n   <CurvaComportamiento nombre=\"Menos cinco\"><tipoPropiedad>conRef_FCP"
       "</tipoPropiedad><numeroVariablesIndependientes>1</numeroVariablesIndependientes><nombreVI_1>FCP</nombreVI_1>"
       "<coeficientes>-5;1</coeficientes><exponentes>0;1</exponentes></CurvaComportamiento>\n",
       "CurvaComportamiento \"Menos cinco\"",
       "el factor de corrección da -5 con FCP = 0 y ha de ser un número finito mayor que 0 o 0 sin carga en "
       "todo su rango"},
      // Systems that hold together only in part: each would be simulated, its mismatch
      // charged as unmet energy or counted twice.
      {"radiador-en-todo-aire", "oficina",
       "<UT_ImpulsionAire nombre=\"Impulsion P02_E03\">\n    <zona>\"P02_E03\"</zona>\n    <vImpulsionNom>560</vImpulsionNom>\n"
       "    <multiplicador>1</multiplicador>\n   </UT_ImpulsionAire>",
       "<UT_AguaCaliente nombre=\"Impulsion P02_E03\">\n    <zona>\"P02_E03\"</zona>\n    <capNom>2</capNom>\n"
       "    <multiplicador>1</multiplicador>\n   </UT_AguaCaliente>",
       "SIS_MULTIZONA_CD \"Climatizacion todo aire\"",
       "Terminal = \"Impulsion P02_E03\": una unidad UT_AguaCaliente no puede ser de un sistema SIS_MULTIZONA_CD, que "
       "lleva unidades UT_ImpulsionAire",
       "<Terminal>Impulsion P02_E03</Terminal>"},
      {"split-en-agua", "vivienda", "<Terminal>Radiador P01_E01</Terminal>", "<Terminal>Split P01_E01</Terminal>",
       "SIS_MIXTO \"Caldera mixta\"",
       "Terminal = \"Split P01_E01\": una unidad UT_ED_UnidadInterior no puede ser de un sistema SIS_MIXTO, que lleva "
       "unidades UT_AguaCaliente"},
      {"caldera-en-multisplit", "vivienda", "<Equipo>Bomba de calor multisplit</Equipo>",
       "<Equipo>Caldera de gas natural</Equipo>", "SIS_MULTIZONA_ED \"Refrigeracion multisplit\"",
       "Equipo = \"Caldera de gas natural\": un equipo EQ_Caldera no puede ser el de un sistema SIS_MULTIZONA_ED, que "
       "lleva un EQ_ED_UnidadExterior o EQ_RendimientoCte"},
      {"mismas-unidades-dos-veces", "oficina", "</SIS_MULTIZONA_CD>",
       "</SIS_MULTIZONA_CD>\n   <SIS_MULTIZONA_CD nombre=\"Otra vez\"><Equipo>Bomba de calor compacta</Equipo>"
       "<UnidadesTerminales><Terminal>Impulsion P01_E01</Terminal></UnidadesTerminales>"
       "<Zonas><Zona>P01_E01</Zona></Zonas></SIS_MULTIZONA_CD>",
       "SIS_MULTIZONA_CD \"Otra vez\"",
       "Terminal = \"Impulsion P01_E01\": la unidad ya es del sistema \"Climatizacion todo aire\", y cada unidad "
       "terminal es de un solo sistema"},
      {"segundo-sistema-de-una-zona", "oficina", "</SIS_MULTIZONA_CD>",
       "</SIS_MULTIZONA_CD>\n   <SIS_UNIZONA nombre=\"Aparte\"><zona>P01_E01</zona><Equipo>Bomba de calor compacta"
       "</Equipo></SIS_UNIZONA>",
       "SIS_UNIZONA \"Aparte\"",
       "la zona \"P01_E01\" ya recibe la calefacción del sistema \"Climatizacion todo aire\", y cada zona la "
       "recibe de un solo sistema"},
      {"unidad-en-otra-zona", "oficina", "<zona>\"P02_E03\"</zona>", "<zona>\"P02_E02\"</zona>",
       "SIS_MULTIZONA_CD \"Climatizacion todo aire\"",
       "Zona = \"P02_E03\": ninguna unidad terminal del sistema está en esa zona", "<Zona>P02_E03</Zona>"},
      {"zona-quitada", "oficina", "     <Zona>P02_E03</Zona>\n", "", "SIS_MULTIZONA_CD \"Climatizacion todo aire\"",
       "Terminal = \"Impulsion P02_E03\": la unidad está en la zona \"P02_E03\", que no es ninguna de las zonas "
       "del sistema",
       "<Terminal>Impulsion P02_E03</Terminal>"},
      {"sensible-mayor-que-total", "oficina", "<capSenRefNom>15</capSenRefNom>", "<capSenRefNom>40</capSenRefNom>",
       "EQ_ED_AireAire_BDC \"Bomba de calor compacta\"",
       "capSenRefNom = 40: la capacidad sensible de refrigeración no puede ser mayor que la total "
       "(capTotRefNom = 20)"},
      {"tabla-desordenada", "vivienda", "<Contenedor nombre=\"FactoresDeCorreccion\">\n",
       "<Contenedor nombre=\"FactoresDeCorreccion\">\n   <TablaComportamiento nombre=\"Desordenada\"><tipoObjeto>"
       "EQ_Caldera</tipoObjeto><tipoPropiedad>ren_T</tipoPropiedad><numeroVariablesIndependientes>1"
       "</numeroVariablesIndependientes><nombreVI_1>T</nombreVI_1><valoresVI_1>\"30;20;40\"</valoresVI_1>"
       "<valoresVD>\"1;1;1\"</valoresVD></TablaComportamiento>\n",
       "TablaComportamiento \"Desordenada\"",
       "valoresVI_1: los valores de la variable 1 han de ir en orden creciente, y 20 va después de 30"},
      // A value the class's reader would put its default in place of.
      {"termostato", "oficina", "<dtTermostato>1</dtTermostato>", "<dtTermostato>1e6</dtTermostato>",
       "EQ_ED_AireAire_BDC \"Bomba de calor compacta\"", "dtTermostato = 1e6: ha de estar entre 0.1 y 10"},
      {"temperatura-de-uso", "vivienda", "<TUso>60</TUso>", "<TUso>10</TUso>", "DemandaACS \"Vivienda\"",
       "TUso = 10: ha de estar entre 30 y 90"},
      {"temperatura-de-red", "vivienda", "<TRed>18.436853</TRed>", "<TRed>60</TRed>", "DemandaACS \"Vivienda\"",
       "TRed = 60: ha de estar entre 0 y 30"},
      {"multiplicador-de-unidad", "vivienda", "<vVentilacion>0</vVentilacion>\n    <dtTermostato>1</dtTermostato>\n"
       "    <multiplicador>1</multiplicador>",
       "<vVentilacion>0</vVentilacion>\n    <dtTermostato>1</dtTermostato>\n    <multiplicador>50000</multiplicador>",
       "UT_ED_UnidadInterior \"Split P02_E03\"", "multiplicador = 50000: ha de estar entre 1 y 10000"},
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
    // The element edited is on the line of the edit's last line, or on the one given.
    const size_t en = c.donde.empty() ? i + c.a.rfind('<', c.a.size() - 2) : sistemas.find(c.donde);
    ASSERT_NE(en, std::string::npos) << c.donde;
    const auto linea = 1 + std::count(sistemas.begin(), sistemas.begin() + long(en), '\n');

    const Salida s = certifica(obra / (nombre + ".cte"), w);
    EXPECT_EQ(s.codigo, 1) << s.salida << s.error;
    const std::string esperado = "/proyecto/" + nombre + ".xml, línea " + std::to_string(linea) + ", " +
                                 c.elemento + ": " + c.fallo + ".";
    EXPECT_NE(s.error.find(esperado), std::string::npos) << esperado << "\n" << s.error;
    EXPECT_EQ(s.error.find("no se ha podido leer el proyecto"), std::string::npos) << "its refusal alone\n" << s.error;
    // A value out of range is told once, by the refusal, never as a default taken.
    EXPECT_EQ(s.error.find("valor por defecto"), std::string::npos) << s.error;
    // The installation's folders as data/ ships them: their placeholders alone.
    auto escritos = [](const fs::path& carpeta) {
      std::vector<std::string> n;
      for (const auto& e : fs::directory_iterator(carpeta))
        if (e.path().filename() != ".gitkeep")
          n.push_back(e.path().filename().string());
      return n;
    };
    const fs::path inst = w / "instalacion";
    EXPECT_EQ(escritos(inst / "datos"), std::vector<std::string>{}) << "no engine or simulator input";
    EXPECT_EQ(escritos(inst / "resultados"), std::vector<std::string>{}) << "no results";
    EXPECT_FALSE(fs::exists(w / (nombre + ".pdf")));
    EXPECT_FALSE(fs::exists(w / (nombre + "BRM.pdf")));
    // No figure, verdict or letter, and the project's files as they were.
    EXPECT_EQ(s.salida, "");
    EXPECT_EQ(prueba::lee(w / "proyecto" / (nombre + ".xml")), sistemas);
    EXPECT_EQ(prueba::lee(w / "proyecto" / (nombre + ".cte")), prueba::lee(ejemplo / (nombre + ".cte")));
  }
}

#endif
