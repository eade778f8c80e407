// The space chapters of the demand and peak-load reports, drawn through a recorder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "../reports/EntornoInforme.h"
#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "reports/DocumentoPDF.h"
#include "results/FormularioResEspacio.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"
#include "results/VentanaResultados.h"

namespace {
constexpr float kCm = 28.34f;

class ResEspacioPDFTest : public DocumentoAbierto {
 protected:
  void SetUp() override {
    EntornoInforme::SetUp();
    ponEdicion(1, 0);
    abre("espacio");
  }
  // The cells of the table row that starts with the hour text, in order.
  std::vector<std::string> fila(const std::string& hora, size_t celdas) const {
    const auto t = textos();
    const auto cabecera = std::find(t.begin(), t.end(), "Hora");
    auto it = std::find(cabecera, t.end(), hora);
    if (it == t.end() || size_t(t.end() - it) < celdas) return {};
    return {it, it + long(celdas)};
  }

};
}  // namespace

TEST_F(ResEspacioPDFTest, DesgloseHorarioEnUnaPaginaApaisada) {
  ResEspacio espacio("Sala");
  ResEspacio::ListaSeries lista{};
  // Every series a value of its own: series s holds 10 (s + 1) W, 0.01 (s + 1) kW.
  for (size_t s = 0; s < 48; ++s)
    for (size_t h = 0; h < 24; ++h) lista[s][h] = 10.0 * double(s + 1);
  lista[1][5] = 1234;       // cooling, exterior walls
  lista[0][5] = 100000;     // 100 kW in the room
  lista[15][5] = -15000;    // heating at the coil
  grabador_->limpia();
  espacio.EscribePDFDesglose(*doc_, lista, "Tabla de prueba (kW):");

  const auto paginas = grabador_->de("begin_page");
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(paginas[0].v, (std::vector<float>{842, 595}));
  EXPECT_TRUE(grabador_->texto("Tabla de prueba (kW):"));
  EXPECT_TRUE(grabador_->texto("Cargas sensibles en el Local"));
  EXPECT_TRUE(grabador_->texto("Conducción Cerramientos"));

  // Column order of the table: the series of each value column.
  const int series[19] = {1, 3, 4, 2, 5, 7, 10, 11, 12, 8, 26, 28, 24, 0, 16, 14, 30, 15, 31};
  std::vector<std::string> esperada = {"0"};
  for (int s : series) esperada.push_back(ConfiguracionRegional::RealATextoFijo(0.01 * (s + 1), 2));
  EXPECT_EQ(fila("0", 20), esperada);
  const auto quinta = fila("5", 20);
  ASSERT_EQ(quinta.size(), 20u);
  EXPECT_EQ(quinta[1], "1.23");
  EXPECT_EQ(quinta[14], "100.0");
  EXPECT_EQ(quinta[18], "-15.00");  // every negative value keeps two decimals
  for (int h = 0; h < 24; ++h) EXPECT_EQ(fila(std::to_string(h), 20).size(), 20u) << h;

  // Portrait again, at the chapter's line height.
  EXPECT_EQ(doc_->anchoPagina, 595);
  EXPECT_EQ(doc_->altoPagina, 842);
  EXPECT_NEAR(doc_->altoLinea, 0.6f * kCm, 1e-4);
}

namespace {
// The space results window as the monthly chapter uses it: its unit group and its charts,
// saved from a fixture picture; the order of the calls is kept.
class FormularioFalso : public FormularioResEspacio {
 public:
  void Mostrar() override {}
  int IzquierdaRejilla(const std::string&) override { return 0; }
  void PonEjeVertical(const std::string&, double, double) override {}
  void Repinta(const std::string&) override {}
  void PonMesMaximo(const std::string&, int) override {}
  int DameIndice(const std::string& g) const override { return g == "rgUnidades" ? unidades : 0; }
  void PonIndice(const std::string& g, int i) override {
    if (g == "rgUnidades") unidades = i;
  }
  bool GuardaGrafico(const std::string& grafico, const std::string& ruta) override {
    llamadas.push_back(grafico + ":" + std::filesystem::path(ruta).filename().string() + ":" + std::to_string(unidades));
    if (!guarda) return false;
    std::filesystem::copy_file(std::string(SUITE_TEST_FIXTURES) + "/../../reports/fixtures/cuadro40x20.jpg", ruta,
                               std::filesystem::copy_options::overwrite_existing);
    return true;
  }
  int unidades = 0;
  bool guarda = true;
  std::vector<std::string> llamadas;
};

class MensualTest : public ResEspacioPDFTest {
 protected:
  void SetUp() override {
    ResEspacioPDFTest::SetUp();
    ventanasresultados::PonForResEspacio(&formulario_);
    Defectos::DameInstancia()->Inicializa();
  }
  void TearDown() override {
    ventanasresultados::PonForResEspacio(nullptr);
    Defectos::Libera();
    ResEspacioPDFTest::TearDown();
  }
  // The cells of the row whose first cell is texto.
  std::vector<std::string> filaDe(const std::string& texto, size_t celdas) const {
    const auto t = textos();
    auto it = std::find(t.begin(), t.end(), texto);
    if (it == t.end() || size_t(t.end() - it) < celdas) return {};
    return {it, it + long(celdas)};
  }
  FormularioFalso formulario_;
};
}  // namespace

TEST_F(MensualTest, FilasDeEnergiaEnKWhOMWh) {
  struct Caso {
    float superficie, enero, julio;
    const char* fila;
    std::string eneroTexto, julioTexto;
  } casos[] = {
      // 10000 kWh of cooling in July: both energy rows in MWh, heating keeps its sign.
      {2000, -1, 5, "Refrigeración (MWh)", "-2.00", "10.00"},
      // Exactly 9999 kWh stays in kWh, whole: from 100 kWh on a month has no decimal.
      {9999, 0, 1, "Refrigeración (kWh)", "0.0", "9999"},
  };
  Defectos::DameInstancia()->cbDesgloseConcept = 0;
  Defectos::DameInstancia()->cbDesgloseCompo = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fila);
    ResEspacio e("Sala");
    e.superficie = c.superficie;
    e.demandaMensualCal[0] = c.enero;
    e.demandaMensualRef[6] = c.julio;
    grabador_->limpia();
    e.EscribePDFMensual(*doc_);
    const auto fila = filaDe(c.fila, 13);
    ASSERT_EQ(fila.size(), 13u);
    EXPECT_EQ(fila[7], c.julioTexto);
    const std::string calefaccion = std::string(c.fila).find("MWh") != std::string::npos ? "Calefacción (MWh)" : "Calefacción (kWh)";
    EXPECT_EQ(filaDe(calefaccion, 2).at(1), c.eneroTexto);
    EXPECT_EQ(filaDe("Calefacción (kWh/m²)", 2).at(1), ConfiguracionRegional::RealATextoFijo(c.enero, 1));
    // Both options off: the chapter ends on its page.
    EXPECT_TRUE(grabador_->de("begin_page").empty());
    EXPECT_FALSE(grabador_->texto("Desglose por Conceptos (kWh/m²)"));
  }
}

// A month's energy of hundreds or thousands of kWh fits its cell with all its figures
// ("-810.3" would show as "-810."); below 100 kWh it keeps its decimal.
TEST_F(MensualTest, LasEnergiasCabenEnterasEnSuCelda) {
  Defectos::DameInstancia()->cbDesgloseConcept = 0;
  Defectos::DameInstancia()->cbDesgloseCompo = 0;
  ResEspacio e("Sala");
  e.superficie = 810.3f;
  e.demandaMensualCal[0] = -1;
  e.demandaMensualRef[6] = 0.1f;
  e.demandaMensualRef[7] = 1.9378f;
  e.EscribePDFMensual(*doc_);
  EXPECT_EQ(filaDe("Calefacción (kWh)", 2).at(1), "-810");
  const auto refrigeracion = filaDe("Refrigeración (kWh)", 13);
  ASSERT_EQ(refrigeracion.size(), 13u);
  EXPECT_EQ(refrigeracion[7], "81.0");
  EXPECT_EQ(refrigeracion[8], "1570");
}

TEST_F(MensualTest, GraficosEnKWhPorMetroYDesgloses) {
  ResEspacio e("Sala");
  e.superficie = 10;
  for (int i = 0; i < ResEspacio::kConceptos; ++i) {
    e.nombresConceptos[size_t(i)] = "Concepto" + std::to_string(i);
    e.conceptoCalNeto[size_t(i)] = -1.5f * float(i);
  }
  e.CreaComponentes(2);
  e.numComponentes = 2;
  e.nombresComponentes = {"Muros", "Ventanas"};
  e.componenteRefGanancias = {3.25f, 1.0f};
  Defectos::DameInstancia()->cbDesgloseConcept = 1;
  Defectos::DameInstancia()->cbDesgloseCompo = 1;
  formulario_.unidades = 1;  // the user looks at kWh
  grabador_->limpia();
  e.EscribePDFMensual(*doc_);

  // Cooling first, both in kWh/m², then the user's unit again.
  EXPECT_EQ(formulario_.llamadas, (std::vector<std::string>{"ChartRef:EMRef.jpg:0", "ChartCal:EMCal.jpg:0"}));
  EXPECT_EQ(formulario_.unidades, 1);
  EXPECT_EQ(grabador_->de("place_image").size(), 2u);
  const auto t = textos();
  EXPECT_NE(std::find(t.begin(), t.end(), "Figura 0.1:  Demanda de Calefacción (KWh/m²)"), t.end());

  // Each breakdown on a new page; eight concepts, the total line left out.
  EXPECT_EQ(grabador_->de("begin_page").size(), 2u);
  EXPECT_EQ(filaDe("Concepto7", 4).at(3), "-10.50");
  EXPECT_FALSE(grabador_->texto("Concepto8"));
  EXPECT_EQ(filaDe("Muros", 5).at(4), "3.25");
  EXPECT_TRUE(grabador_->texto("Ventanas"));
  EXPECT_TRUE(grabador_->texto("Desglose por Componentes (kWh/m²)"));

  // A chart that could not be saved is left out, even with an older picture at its name.
  formulario_.guarda = false;
  grabador_->limpia();
  e.EscribePDFMensual(*doc_);
  EXPECT_TRUE(grabador_->de("place_image").empty());
}

// A group's chapter: its area-weighted monthly values, one kWh/MWh decision on the
// group's area, its breakdowns by the report options.
TEST_F(MensualTest, CapituloMensualDeUnaAgrupacion) {
  struct Caso {
    float enero;
    const char* fila;
    std::string texto;
  } casos[] = {{90.0f, "Calefacción (MWh)", "10.80"}, {83.0f, "Calefacción (kWh)", "9960"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila);
    Defectos::DameInstancia()->cbDesgloseConcept = 0;
    Defectos::DameInstancia()->cbDesgloseCompo = 0;
    ResEspacio a("A"), b("B");
    a.superficie = 40, b.superficie = 80;
    a.demandaMensualCal[0] = b.demandaMensualCal[0] = c.enero;
    UnionResEspacio g("G");
    g.espacios = {&a, &b};
    g.SumaSuperficies();
    grabador_->limpia();
    formulario_.llamadas.clear();
    g.EscribePDFMensual(*doc_);
    // (the narrow cell may cut a last decimal)
    EXPECT_EQ(filaDe(c.fila, 2).at(1).substr(0, c.texto.size()), c.texto);
    EXPECT_EQ(filaDe("Calefacción (kWh/m²)", 2).at(1), ConfiguracionRegional::RealATextoFijo(c.enero, 1));
    EXPECT_EQ(formulario_.llamadas, (std::vector<std::string>{"ChartRef:EMRef.jpg:0", "ChartCal:EMCal.jpg:0"}));
    EXPECT_TRUE(grabador_->de("begin_page").empty());
  }
  // With the options set, one page per breakdown, every member's components.
  Defectos::DameInstancia()->cbDesgloseConcept = 1;
  Defectos::DameInstancia()->cbDesgloseCompo = 1;
  ResEspacio a("A"), b("B");
  a.superficie = 10, b.superficie = 30;
  a.conceptoCalGanancias[0] = 4, b.conceptoCalGanancias[0] = 8;
  a.CreaComponentes(1), b.CreaComponentes(1);
  a.numComponentes = b.numComponentes = 1;
  a.nombresComponentes[0] = "A_M1", b.nombresComponentes[0] = "B_M1";
  UnionResEspacio g("G");
  g.espacios = {&a, &b};
  g.SumaSuperficies();
  grabador_->limpia();
  g.EscribePDFMensual(*doc_);
  // Each breakdown opens a page of its own (the charts before may have broken a page too).
  std::vector<std::string> primeros;  // the heading that follows each new page's number
  for (size_t i = 0, tras = 0; i < grabador_->llamadas.size(); ++i) {
    const auto& l = grabador_->llamadas[i];
    if (l.op == "begin_page") tras = 1;
    else if (tras && l.op == "show_xy" && l.texto.rfind("Desglose", 0) == 0) primeros.push_back(l.texto), tras = 0;
    else if (tras && l.op == "show_xy" && ++tras > 4) tras = 0;
  }
  EXPECT_EQ(primeros, (std::vector<std::string>{"Desglose por Conceptos (kWh/m²)", "Desglose por Componentes (kWh/m²)"}));
  EXPECT_TRUE(grabador_->texto("7.00"));
  EXPECT_TRUE(grabador_->texto("A_M1"));
  EXPECT_TRUE(grabador_->texto("B_M1"));
}

namespace {
// The space results window as the group's peak-load chapter drives it: selectors, check
// lists and the calls in order.
class FormularioCargas : public FormularioResEspacio {
 public:
  void Mostrar() override {}
  int IzquierdaRejilla(const std::string&) override { return 0; }
  void PonEjeVertical(const std::string&, double, double) override {}
  void Repinta(const std::string&) override {}
  void PonMesMaximo(const std::string&, int) override {}
  int DameIndice(const std::string& g) const override {
    auto it = indices.find(g);
    return it == indices.end() ? 0 : it->second;
  }
  void PonIndice(const std::string& g, int i) override {
    indices[g] = i;
    llamadas.push_back(g + "=" + std::to_string(i));
  }
  bool MarcadoLista(const std::string& l, int i) const override { return marcas.count(l + std::to_string(i)) > 0; }
  void PonMarcadoLista(const std::string& l, int i, bool m) override {
    if (m)
      marcas.insert(l + std::to_string(i));
    else
      marcas.erase(l + std::to_string(i));
  }
  bool GuardaGrafico(const std::string& g, const std::string&) override {
    llamadas.push_back("guarda " + g);
    return false;
  }
  std::map<std::string, int> indices;
  std::set<std::string> marcas;
  std::vector<std::string> llamadas;
};

class CargasGrupoTest : public ResEspacioPDFTest {
 protected:
  void SetUp() override {
    ResEspacioPDFTest::SetUp();
    ventanasresultados::PonForResEspacio(&formulario_);
    Defectos* o = Defectos::DameInstancia();
    o->Inicializa();
    for (int* c : {&o->cbTPCal, &o->cbTPRef, &o->cbTPCalC, &o->cbTPRefC, &o->cbEvoCalLoc, &o->cbEvoRefLoc,
                   &o->cbEvoCalBat, &o->cbEvoRefBat, &o->cbEvoCalLocC, &o->cbEvoRefLocC, &o->cbEvoCalBatC,
                   &o->cbEvoRefBatC})
      *c = 0;
  }
  void TearDown() override {
    ventanasresultados::PonForResEspacio(nullptr);
    Defectos::Libera();
    ResEspacioPDFTest::TearDown();
  }
  FormularioCargas formulario_;
};
}  // namespace

TEST_F(CargasGrupoTest, SoloElResumenDeRefrigeracionEnLaMismaPagina) {
  Defectos::DameInstancia()->cbTPRef = 1;
  UnionResEspacio g("G");
  g.tipoUnion = 1;  // its own tables (a type 0 group sums its members' again)
  g.superficie = 55.5f;
  g.maxRef[0][0] = 2540.0f;
  g.maxRefB[9][2] = 1250.0f;
  grabador_->limpia();
  g.EscribePDFCargas(*doc_);
  EXPECT_TRUE(grabador_->de("begin_page").empty());
  EXPECT_TRUE(grabador_->texto("Superficie: 55.5 m²"));
  EXPECT_TRUE(grabador_->texto("2.54"));
  EXPECT_TRUE(grabador_->texto("1.25"));
  EXPECT_TRUE(grabador_->texto("Para Punta Total en la Batería"));
  EXPECT_TRUE(grabador_->texto("Desglose:"));
  EXPECT_FALSE(grabador_->texto("Para Punta Sensible en la Batería"));
}

TEST_F(CargasGrupoTest, SoloLaPaginaDeBateriaDeRefrigeracionATemperaturaConstante) {
  Defectos::DameInstancia()->cbEvoRefBatC = 1;
  UnionResEspacio g("G");
  formulario_.indices = {{"rgCal", 3}, {"rgRef", 6}, {"rgCalC", 1}, {"rgRefC", 7}, {"rgCriterioRefC", 1}};
  formulario_.marcas = {"cbSeriesCal2", "cbSeriesRefC13"};
  grabador_->limpia();
  g.EscribePDFCargas(*doc_);
  // (the heading wraps after "en la")
  EXPECT_FALSE(grabador_->texto("Resultados Horarios de Calefacción para Punta en la"));
  EXPECT_TRUE(grabador_->texto("Resultados Horarios de Refrigeración para Punta en la"));
  EXPECT_TRUE(grabador_->texto(" Batería, a Temperatura Constante"));
  EXPECT_EQ(std::count(formulario_.llamadas.begin(), formulario_.llamadas.end(), "guarda HorarioC1VerC"), 1);
  EXPECT_EQ(std::count(formulario_.llamadas.begin(), formulario_.llamadas.end(), "guarda HorarioC1InvC"), 0);
  // Both constant-temperature criteria on the coil item while the page was drawn.
  const auto& l = formulario_.llamadas;
  const auto guarda = std::find(l.begin(), l.end(), "guarda HorarioC1VerC");
  EXPECT_NE(std::find(l.begin(), guarda, "rgCriterioCalC=1"), guarda);
  EXPECT_NE(std::find(l.begin(), guarda, "rgCriterioRefC=1"), guarda);
  // Afterwards: the criteria on their first item, the months and the lists as they were.
  for (const char* c : {"rgCriterioCal", "rgCriterioRef", "rgCriterioCalC", "rgCriterioRefC"})
    EXPECT_EQ(formulario_.indices[c], 0) << c;
  EXPECT_EQ(formulario_.indices["rgCal"], 3);
  EXPECT_EQ(formulario_.indices["rgRef"], 6);
  EXPECT_EQ(formulario_.indices["rgCalC"], 1);
  EXPECT_EQ(formulario_.indices["rgRefC"], 7);
  EXPECT_EQ(formulario_.marcas, (std::set<std::string>{"cbSeriesCal2", "cbSeriesRefC13"}));
  // The hourly table of that page follows on a landscape page; the report ends in portrait.
  EXPECT_TRUE(grabador_->texto(
      "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en la Batería, a Temperatura Constante ( kW):"));
}

TEST_F(CargasGrupoTest, SinOpcionesSoloLaSuperficie) {
  UnionResEspacio g("G");
  grabador_->limpia();
  g.EscribePDFCargas(*doc_);
  EXPECT_TRUE(grabador_->de("begin_page").empty());
  EXPECT_FALSE(grabador_->texto("Desglose:"));
}
