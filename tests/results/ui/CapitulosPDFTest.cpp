// The building and window chapters written through the real windows into a real report
// and read back with pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>

#include "HerramientasPDF.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "reports/DocumentoPDF.h"
#include "results/ResEdificio.h"
#include "results/ResVentana.h"
#include "results/ui/TforResEdificio.h"
#include "results/ui/TforResVentana.h"

namespace fs = std::filesystem;

namespace {

// An installation of our own, its temporary folder in the work directory.
std::string instalacion() {
  const std::string raiz = std::string(SUITE_TEST_WORK) + "/instalacion/";
  fs::create_directories(raiz + "temporal");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Directorios is pointed at the folder. The written value keeps its quotes, its closing
  // backslash and a CRLF line end.
  std::ofstream(raiz + "config.ini") << "TMP = \"temporal\\\"\r\n";
  Directorios::Libera();
  Directorios::PonDirectorioPrograma(raiz);
  return raiz;
}

std::unique_ptr<ResEdificio> edificio() {
  auto r = std::make_unique<ResEdificio>("Edificio");
  // Opened in binary so that LeeEdificio gets the file's bytes and line ends unchanged.
  std::ifstream f(std::string(RESULTADOS_FIXTURES) + "/edificio3.res", std::ios::binary);
  // An ASSERT would not compile here: it returns without a value, and this function has to give
  // back a pointer.
  EXPECT_TRUE(f.is_open());
  r->LeeEdificio(f);
  return r;
}

// Writes one chapter into a report of its own and gives back the report's pages.
template <class Capitulo>
std::vector<std::string> informe(const char* nombre, Capitulo capitulo) {
  // The name is the base of the output files, so two tests that share it would overwrite each
  // other's report.
  const std::string ruta = std::string(SUITE_TEST_WORK) + "/" + nombre + ".pdf";
  {
    // The inner block destroys the document before the tools below open its file.
    DocumentoPDF d;
    EXPECT_TRUE(d.Abre(ruta));
    d.NuevaPagina();
    capitulo(d);
    d.FinPagina();
    EXPECT_TRUE(d.Cierra());
  }
  herramientaspdf::Dibuja(ruta, std::string(SUITE_TEST_WORK) + "/" + nombre);
  const std::string texto = herramientaspdf::Texto(ruta);
  // Starts with one empty page, so paginas[0] can be read even when no text was extracted.
  // pdftotext ends each page with a form feed, so a report of two pages gives three entries, the
  // last one empty.
  std::vector<std::string> paginas(1);
  for (char c : texto)
    if (c == '\f')
      paginas.emplace_back();
    else
      paginas.back() += c;
  return paginas;
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
size_t veces(const std::string& texto, const std::string& buscado) {
  size_t n = 0;
  for (size_t p = texto.find(buscado); p != std::string::npos; p = texto.find(buscado, p + 1)) ++n;
  return n;
}

// The form feeds were dropped when the pages were split, so a search in this text cannot tell on
// which page something stands. Checks about placement have to look at the single pages.
std::string todo(const std::vector<std::string>& paginas) {
  std::string t;
  for (const std::string& p : paginas) t += p;
  return t;
}

}  // namespace

TEST(CapitulosPDF, EdificioSinDemandaPorEspacios) {
  const std::string raiz = instalacion();
  forResEdificio()->show();
  // Leaves out the section by spaces, which the check for "Demanda Anual por Espacios" below
  // relies on. The option lives in a shared instance, so each test sets it for itself.
  Defectos::DameInstancia()->cbResPorEspD = 0;
  auto r = edificio();
  const auto paginas = informe("edificio", [&](DocumentoPDF& d) { r->EscribePDF(d); });
  ASSERT_GE(paginas.size(), 1u);
  // The chapter's heading and its first section on one page.
  EXPECT_NE(paginas[0].find("1. Resultados Para el Edificio"), std::string::npos) << paginas[0];
  const std::string t = todo(paginas);
  EXPECT_NE(paginas[0].find("1.1. Demanda Anual"), std::string::npos) << paginas[0];
  EXPECT_NE(t.find("1.2. Demanda Mensual"), std::string::npos);
  EXPECT_NE(t.find("Demanda (kWh/m²)"), std::string::npos);
  // The total is made from the unrounded demand: -28307.1 / 187 is about -151.375, shown as
  // -151.4, while -151.4 times 187 would give -28311.8.
  EXPECT_NE(t.find("-151.4"), std::string::npos) << "annual heating, one decimal";
  EXPECT_NE(t.find("-28307.1"), std::string::npos) << "annual heating times 187 m²";
  EXPECT_NE(t.find("Demanda de Calefacción (kWh/m²)"), std::string::npos);
  EXPECT_NE(t.find("Demanda de Refrigeración (kWh/m²)"), std::string::npos);
  // One caption for each of the two monthly charts, whose pictures are looked for at the end.
  EXPECT_EQ(veces(t, "Figura 1."), 2u);
  // 40 kWh/m² × 187 m² stays below 9999 kWh in every month.
  EXPECT_NE(t.find("Calefacción (kWh)"), std::string::npos);
  // A cell too narrow for its number drops characters from the end.
  EXPECT_NE(t.find("-7480"), std::string::npos);
  // The monthly table is kept whole above the footer.
  size_t tabla = 0;
  while (tabla < paginas.size() && paginas[tabla].find("\nCalefacción (kWh/m²)\n") == std::string::npos) ++tabla;
  // The search stops at paginas.size() when no page has the table, so this has to be an ASSERT:
  // the next line would index past the end.
  ASSERT_LT(tabla, paginas.size());
  EXPECT_NE(paginas[tabla].find("Refrigeración (kWh)"), std::string::npos) << paginas[tabla];
  EXPECT_EQ(t.find("(MWh)"), std::string::npos);
  EXPECT_EQ(t.find("Demanda Anual por Espacios"), std::string::npos);
  for (const char* f : {"CalEdi.jpg", "RefrigEdi.jpg"}) EXPECT_TRUE(fs::exists(raiz + "temporal/" + f)) << f;
}

TEST(CapitulosPDF, EdificioEnMWhYConDemandaPorEspacios) {
  instalacion();
  forResEdificio()->show();
  Defectos::DameInstancia()->cbResPorEspD = 1;
  // Sixty spaces: the space tables run over several pages.
  auto r = std::make_unique<ResEdificio>("Edificio");
  // The count leaves out the total: the lists get 61 entries, 0 to 59 for the spaces and 60 for
  // TOTAL, whose 600 m² are the sum of sixty times 10 m².
  r->nZonas = 60;
  for (int i = 0; i <= 60; ++i) {
    r->nombresZonas.push_back(i < 60 ? "ESPACIO_" + std::to_string(i + 1) : "TOTAL");
    r->superficiesZonas.push_back(i < 60 ? 10.0f : 600.0f);
    r->multiplicadoresZonas.push_back(1);
    r->calZonas.push_back(-20.0f);
    r->refZonas.push_back(5.0f);
  }
  // -17 kWh/m² over 600 m² is -10200 kWh, printed as -10.2 MWh. This one month is enough to turn
  // the whole table to MWh, the cooling row included.
  r->calMensual[0] = -17.0f;  // 10200 kWh in January
  const auto paginas = informe("edificio-espacios", [&](DocumentoPDF& d) { r->EscribePDF(d); });
  // Put back before the checks, so that an ASSERT that leaves the test early cannot hand the
  // option on to the next one.
  Defectos::DameInstancia()->cbResPorEspD = 0;
  const std::string t = todo(paginas);
  EXPECT_NE(t.find("Calefacción (MWh)"), std::string::npos);
  EXPECT_NE(t.find("Refrigeración (MWh)"), std::string::npos);
  EXPECT_NE(t.find("-10.2"), std::string::npos);
  EXPECT_EQ(t.find("Calefacción (kWh)"), std::string::npos);
  // The third section begins a page of its own.
  size_t pagina = 0;
  while (pagina < paginas.size() && paginas[pagina].find("Demanda Anual por Espacios") == std::string::npos) ++pagina;
  ASSERT_LT(pagina, paginas.size());
  EXPECT_EQ(paginas[pagina].find("Demanda Mensual"), std::string::npos) << "on a new page";
  EXPECT_NE(t.find("Demanda Anual de Calefacción (kWh/m²)"), std::string::npos);
  EXPECT_NE(t.find("Demanda Anual de Refrigeración (kWh/m²)"), std::string::npos);
  EXPECT_NE(t.find("ESPACIO_60"), std::string::npos);
  // Each space has -20 kWh/m² on 10 m², which makes -200.00 kWh.
  EXPECT_NE(t.find("-200.00"), std::string::npos) << "demand per m² times the area";
  // The header row heads every page the tables run onto.
  size_t conTabla = 0, conCabecera = 0;
  // Counts from the section's first page. Pages without a space name are passed over, so a page
  // that holds no rows needs no header.
  for (size_t p = pagina; p < paginas.size(); ++p) {
    if (paginas[p].find("ESPACIO_") == std::string::npos) continue;
    ++conTabla;
    if (paginas[p].find("Superficie (m²)") != std::string::npos) ++conCabecera;
  }
  EXPECT_GE(conTabla, 3u);
  EXPECT_EQ(conCabecera, conTabla);
  EXPECT_GT(veces(t, "Superficie (m²)"), 2u);
  EXPECT_EQ(t.find("TOTAL"), std::string::npos) << "the TOTAL entry is not a space";
}

TEST(CapitulosPDF, CapituloDeUnaVentana) {
  const std::string raiz = instalacion();
  TforResVentana* f = forResVentana();
  f->show();
  ResVentana v("VENTANA_SUR");
  std::ifstream fichero(std::string(RESULTADOS_FIXTURES) + "/V001.txt", std::ios::binary);
  ASSERT_TRUE(fichero.is_open());
  v.LeeFicheroVentana(fichero);
  const auto paginas = informe("ventana", [&](DocumentoPDF& d) { v.EscribePDF(d); });
  const std::string t = todo(paginas);
  EXPECT_NE(paginas[0].find("VENTANA_SUR"), std::string::npos);
  EXPECT_NE(paginas[0].find("Demanda Horaria Verano"), std::string::npos);
  EXPECT_NE(t.find("Demanda Horaria Invierno"), std::string::npos);
  // Found in the whole text but not on the first page, the winter heading must stand on a later
  // one.
  EXPECT_EQ(paginas[0].find("Demanda Horaria Invierno"), std::string::npos) << "winter on a page of its own";
  EXPECT_NE(t.find("Temperaturas"), std::string::npos);
  // Two hits each, in line with the summer and winter figures. No label is contained in another,
  // so the counts do not mix.
  for (const char* leyenda : {"Radiación antes de obstáculos remotos", "Radiación tras obstáculos remotos",
                              "Radiación tras obstáculos de fachada", "Radiación tras vidrio", "Ganancia vidrio",
                              "Ganancia marco"})
    EXPECT_EQ(veces(t, leyenda), 2u) << leyenda;
  EXPECT_NE(t.find("Demanda de Refrigeración (W/m²) Caso 1"), std::string::npos);
  EXPECT_NE(t.find("Demanda de Calefacción (W/m²) Caso 1"), std::string::npos);
  EXPECT_NE(t.find("(°C) Caso 1"), std::string::npos);
  // Three captions for the three pictures checked at the end: summer, winter and temperatures.
  EXPECT_EQ(veces(t, "Figura "), 3u);
  // Figures are numbered from 1 in every report, whatever reports came before.
  EXPECT_NE(t.find("Figura 0.1: "), std::string::npos);
  EXPECT_NE(t.find("Figura 0.3: "), std::string::npos);
  for (const char* g : {"VHC1V.jpg", "VHC1I.jpg", "VHT1.jpg"}) EXPECT_TRUE(fs::exists(raiz + "temporal/" + g)) << g;
}
