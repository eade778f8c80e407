// The space's chapter of the peak-load report, drawn through a recorder and a window that
// keeps what the chapter sets in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "../reports/EntornoInforme.h"
#include "core/Defectos.h"
#include "reports/DocumentoPDF.h"
#include "results/FormularioResEspacio.h"
#include "results/ResEspacio.h"
#include "results/VentanaResultados.h"

namespace {

// These names double as the keys opcion() looks up, so a name added here needs an entry in its map
// too. The second row is the first with a final C, the constant-temperature twin of each option.
const char* const kOpciones[12] = {"cbTPCal",  "cbEvoCalLoc",  "cbEvoCalBat",  "cbTPRef",  "cbEvoRefLoc",  "cbEvoRefBat",
                                   "cbTPCalC", "cbEvoCalLocC", "cbEvoCalBatC", "cbTPRefC", "cbEvoRefLocC", "cbEvoRefBatC"};

// Gives a reference to the option's field, so a test can write opcion("cbTPCal") = 1. The map
// holds member pointers rather than addresses, and the instance is asked for on each call, because
// TearDown releases it between tests. An unknown name makes at() throw.
int& opcion(const std::string& nombre) {
  Defectos* d = Defectos::DameInstancia();
  static const std::map<std::string, int Defectos::*> campos = {
      {"cbTPCal", &Defectos::cbTPCal},         {"cbEvoCalLoc", &Defectos::cbEvoCalLoc},
      {"cbEvoCalBat", &Defectos::cbEvoCalBat}, {"cbTPRef", &Defectos::cbTPRef},
      {"cbEvoRefLoc", &Defectos::cbEvoRefLoc}, {"cbEvoRefBat", &Defectos::cbEvoRefBat},
      {"cbTPCalC", &Defectos::cbTPCalC},       {"cbEvoCalLocC", &Defectos::cbEvoCalLocC},
      {"cbEvoCalBatC", &Defectos::cbEvoCalBatC}, {"cbTPRefC", &Defectos::cbTPRefC},
      {"cbEvoRefLocC", &Defectos::cbEvoRefLocC}, {"cbEvoRefBatC", &Defectos::cbEvoRefBatC}};
  return d->*campos.at(nombre);
}

// The list of load series each hourly chart draws.
std::string listaDe(const std::string& grafico) {
  // "Inv" in the chart's name selects the heating list and a final C the constant-temperature one:
  // "HorarioC1InvC" gives "listaSeriesCalTC", "HorarioC1Ver" gives "listaSeriesRefTV".
  const bool cal = grafico.find("Inv") != std::string::npos, tc = grafico.back() == 'C';
  return std::string("listaSeries") + (cal ? "Cal" : "Ref") + (tc ? "TC" : "TV");
}

// The space results window as the chapter sees it. A ticked "Mostrar Máximo" box puts the
// month of the maximum into its month group, as the window's handler does.
class FormularioCargas : public FormularioResEspacio {
 public:
  // The window's state at the moment a chart is saved. The chapter puts the window back when it
  // ends, so what each picture showed can only be checked from these copies.
  struct Guardado {
    std::string grafico, fichero;
    std::set<int> activas, enLeyenda;
    std::string titulo0;
    std::map<std::string, int> indices;
  };
  void Mostrar() override {}
  int IzquierdaRejilla(const std::string&) override { return 0; }
  void PonEjeVertical(const std::string&, double, double) override {}
  void Repinta(const std::string& g) override { repintados.push_back(g); }
  void PonMesMaximo(const std::string& m, int mes) override { mesMaximo[m] = mes; }
  // A group that was never set reads as item 0, without being added to the map. The tests read
  // indices with at(), which throws unless someone did set the group.
  int DameIndice(const std::string& g) const override {
    auto it = indices.find(g);
    return it == indices.end() ? 0 : it->second;
  }
  void PonIndice(const std::string& g, int i) override { indices[g] = i; }
  bool Marcado(const std::string& c) const override { return casillas.count(c) && casillas.at(c); }
  // An unticked box leaves the month group alone. With "cbMaximoRefC" ticked, the side is "RefC",
  // so "rgRefC" takes the month kept under "mesMaximoRefTC"; "cbMaximoCal" moves "rgCal" to the
  // month of "mesMaximoCalTV".
  void PulsaMaximo(const std::string& c) override {
    if (!Marcado(c)) return;
    // The prefix "cbMaximo" has eight characters, so the rest is the side, with its final C if it
    // has one.
    const std::string lado = c.substr(8);  // "Cal", "RefC", ...
    const bool tc = lado.back() == 'C';
    indices["rg" + lado] = mesMaximo["mesMaximo" + lado.substr(0, 3) + (tc ? "TC" : "TV")];
  }
  void PonValoresSerie(const std::string& l, int i, const std::array<double, 24>& v) override { valores[l][i] = v; }
  // A series that was never written reads as 24 zeros.
  std::array<double, 24> DameValoresSerie(const std::string& l, int i) const override {
    auto it = valores.find(l);
    if (it == valores.end() || !it->second.count(i)) return {};
    return it->second.at(i);
  }
  bool SerieActiva(const std::string& l, int i) const override { return estado(l, i).first; }
  bool SerieEnLeyenda(const std::string& l, int i) const override { return estado(l, i).second; }
  // The pair is kept as {active, in the legend}, the order in which estado() returns it.
  void PonSerieActiva(const std::string& l, int i, bool a, bool e) override { series[{l, i}] = {a, e}; }
  void PonTituloSerie(const std::string& l, int i, const std::string& t) override { titulos[{l, i}] = t; }
  bool MarcadoLista(const std::string& l, int i) const override {
    auto it = marcas.find({l, i});
    return it == marcas.end() || it->second;  // every concept ticked, as the window starts
  }
  void PonMarcadoLista(const std::string& l, int i, bool m) override { marcas[{l, i}] = m; }
  // Takes the snapshot first, then leaves a real picture at ruta, so that the chapter has a file
  // to place in the document.
  bool GuardaGrafico(const std::string& grafico, const std::string& ruta) override {
    Guardado g{grafico, std::filesystem::path(ruta).filename().string(), {}, {}, {}, indices};
    const std::string l = listaDe(grafico);
    // Goes through SerieActiva and SerieEnLeyenda rather than the map, so series the chapter never
    // touched count with their starting state.
    for (int s = 0; s < 48; ++s) {
      if (SerieActiva(l, s)) g.activas.insert(s);
      if (SerieEnLeyenda(l, s)) g.enLeyenda.insert(s);
    }
    auto t = titulos.find({l, 0});
    // Series 0 is called "Total" until a title is set, which is also the title the chapter is
    // expected to leave behind.
    g.titulo0 = t == titulos.end() ? "Total" : t->second;
    guardados.push_back(g);
    // Without overwrite_existing, copy_file would fail on a picture left at the same path by an
    // earlier save.
    std::filesystem::copy_file(std::string(SUITE_TEST_FIXTURES) + "/../../reports/fixtures/cuadro40x20.jpg", ruta,
                               std::filesystem::copy_options::overwrite_existing);
    return true;
  }
  // Starting state of a series nobody has set: active, and in the legend only if it is one of the
  // first 16. Series 15 starts as {true, true} and series 47 as {true, false}. A chart therefore
  // shows just a few series only if the chapter turned the others off.
  std::pair<bool, bool> estado(const std::string& l, int i) const {
    auto it = series.find({l, i});
    return it == series.end() ? std::pair{true, i < 16} : it->second;
  }

  std::map<std::string, int> indices, mesMaximo;
  std::map<std::string, bool> casillas;
  std::map<std::pair<std::string, int>, std::pair<bool, bool>> series;
  std::map<std::pair<std::string, int>, std::string> titulos;
  std::map<std::pair<std::string, int>, bool> marcas;
  std::map<std::string, std::map<int, std::array<double, 24>>> valores;
  std::vector<Guardado> guardados;
  std::vector<std::string> repintados;
};

// Opens a document and registers a recording window, with every report option off, so that each
// test switches on just the parts it needs.
class CapituloCargas : public DocumentoAbierto {
 protected:
  void SetUp() override {
    EntornoInforme::SetUp();
    ponEdicion(1, 0);
    abre("cargas");
    Defectos::DameInstancia()->Inicializa();
    // Has to come after Inicializa, which may give the options other values.
    for (const char* o : kOpciones) opcion(o) = 0;
    ventanasresultados::PonForResEspacio(&ventana_);
    espacio_.superficie = 12.5f;
    // Months count from 0 here. The four places are cooling and heating at variable temperature,
    // then cooling and heating at constant temperature: at the room, heating at variable
    // temperature has month 0 and cooling month 6. The eight values of the two arrays all differ,
    // so a part that takes another part's month is noticed.
    espacio_.indiceMesPuntaLocal = {6, 0, 7, 1};
    espacio_.indiceMesPuntaBateria = {5, 11, 8, 2};
    // Drops the calls made while opening the document, so the tests count only what the chapter
    // draws.
    grabador_->limpia();
  }
  void TearDown() override {
    // The registered pointer is to a member of this fixture, so it is withdrawn before that member
    // is destroyed.
    ventanasresultados::PonForResEspacio(nullptr);
    Defectos::Libera();
    DocumentoAbierto::TearDown();
  }
  // The texts shown from the first one equal to primero on, n of them.
  std::vector<std::string> desde(const std::string& primero, size_t n, size_t vez = 0) const {
    // Occurrences count from 0, so vez = 1 starts at the second text equal to primero. The copy
    // keeps the iterators valid throughout the search.
    const auto t = textos();
    auto it = t.begin();
    for (size_t i = 0; i <= vez; ++i) {
      if (i) ++it;
      it = std::find(it, t.end(), primero);
    }
    // With fewer than n texts left the result is empty, and the comparison in the test fails
    // instead of reading past the end.
    if (it == t.end() || size_t(t.end() - it) < n) return {};
    return {it, it + long(n)};
  }
  // Compares whole texts, so counting "1" does not pick up "10" or "1.50".
  size_t cuenta(const std::string& texto) const {
    const auto t = textos();
    return size_t(std::count(t.begin(), t.end(), texto));
  }
  size_t paginas() const { return grabador_->de("begin_page").size(); }

  FormularioCargas ventana_;
  ResEspacio espacio_{"Sala"};
};

}  // namespace

TEST_F(CapituloCargas, PartesYSaltosDePaginaSegunLasOpciones) {
  // A first table at variable temperature stays on the current page, while the later ones and
  // those at constant temperature open their own. All four tables together thus give 3 new pages,
  // and "cbTPCalC" alone gives 1.
  struct Caso {
    std::vector<const char*> opciones;
    size_t paginasNuevas;
    size_t calefaccion, refrigeracion;  // peak-table parts printed
  } casos[] = {
      {{}, 0, 0, 0},
      {{"cbTPRef"}, 0, 0, 1},
      {{"cbTPCal", "cbTPRef"}, 1, 1, 1},
      {{"cbTPCalC"}, 1, 1, 0},
      {{"cbTPRefC"}, 1, 0, 1},
      {{"cbTPCal", "cbTPRef", "cbTPCalC", "cbTPRefC"}, 3, 2, 2},
      // An hourly part has its page, the landscape table another; cooling then breaks.
      {{"cbEvoCalLoc", "cbTPRef"}, 3, 0, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.opciones.empty() ? "ninguna" : c.opciones.front());
    // Options live in a shared instance, so those of the previous case have to be cleared.
    for (const char* o : kOpciones) opcion(o) = 0;
    for (const char* o : c.opciones) opcion(o) = 1;
    // Each case starts at the top of a fresh page. The recorder is emptied after NuevaPagina, so
    // that page is not counted among the chapter's own.
    doc_->FinPagina();
    doc_->NuevaPagina();
    grabador_->limpia();
    espacio_.EscribePDFCargas(*doc_);
    EXPECT_EQ(paginas(), c.paginasNuevas);
    // The coil column's title names the table's kind, in the title and breakdown rows.
    EXPECT_EQ(cuenta("Para Punta Sensible en la Batería"), 2 * c.calefaccion);
    EXPECT_EQ(cuenta("Para Punta Total en la Batería"), 2 * c.refrigeracion);
    EXPECT_EQ(cuenta("Desglose:"), c.calefaccion + c.refrigeracion);
    EXPECT_EQ(cuenta("Superficie: 12.5 m²"), 1u);
    if (c.opciones.empty()) {
      EXPECT_EQ(textos(), std::vector<std::string>{"Superficie: 12.5 m²"});
    }
    // The chapter has to hand the document back with its line height at 0.6 × 28.34 = 17.004, even
    // after a landscape table.
    EXPECT_NEAR(doc_->altoLinea, 0.6f * 28.34f, 1e-4);
  }
}

TEST_F(CapituloCargas, TablasDePuntaConSusHorasYColumnas) {
  opcion("cbTPCal") = opcion("cbTPRef") = 1;
  // Each entry is {sensible, latent, total} in W. Entry 0 feeds the row "Local", 2 the row "Total"
  // and 9 the "Ventilación" row of the breakdown. Heating prints no total column, so -2465.6 must
  // not appear.
  espacio_.cargasPuntaCalTV[0] = {-2345.6f, -120.0f, -2465.6f};
  espacio_.cargasPuntaCalBateriaTV[2] = {-3060.0f, -1260.0f, 0.0f};
  espacio_.cargasPuntaCalTV[9] = {-410.0f, -440.0f, 0.0f};
  espacio_.cargasPuntaRefTV[0] = {1500.0f, 260.0f, 1750.0f};
  // Peak months count from 1, unlike the month indices set in SetUp, and days count from 0 on a
  // Tuesday: month 1, day 0 is "enero, martes", and month 12, day 6 is "diciembre, lunes". The
  // hour is printed as it stands.
  espacio_.mesPuntaCalTV = 1, espacio_.diaMesPuntaCalTV = 0, espacio_.horaPuntaCalTV = 8;
  espacio_.mesPuntaCalBateriaTV = 12, espacio_.diaMesPuntaCalBateriaTV = 6, espacio_.horaPuntaCalBateriaTV = 23;
  espacio_.mesPuntaRefTV = 7, espacio_.diaMesPuntaRefTV = 3, espacio_.horaPuntaRefTV = 16;
  // The cooling peak at the coil was never found.
  espacio_.diaMesPuntaRefBateriaTV = -1;
  espacio_.EscribePDFCargas(*doc_);

  EXPECT_EQ(desde(" ", 3, 1), (std::vector<std::string>{" ", "Para Punta Sensible en el Local",
                                                        "Para Punta Sensible en la Batería"}));
  EXPECT_EQ(desde("kW", 3), (std::vector<std::string>{"kW", "enero, martes a las 8 horas",
                                                      "diciembre, lunes a las 23 horas"}));
  // Heating: caption and four values; the room sensible load in kW to 0.01 kW, as the
  // window shows it.
  EXPECT_EQ(desde("Local", 5), (std::vector<std::string>{"Local", "-2.35", "-0.12", "0.00", "0.00"}));
  // Only the coil array was filled for this row, so the room columns show 0.00 and the coil
  // columns -3.06 and -1.26.
  EXPECT_EQ(desde("Total", 5), (std::vector<std::string>{"Total", "0.00", "0.00", "-3.06", "-1.26"}));
  // The row name appears first among the peak rows and again in the breakdown; the second one is
  // wanted here.
  EXPECT_EQ(desde("Ventilación", 5, 1), (std::vector<std::string>{"Ventilación", "-0.41", "-0.44", "0.00", "0.00"}));
  EXPECT_EQ(desde("  ", 5), (std::vector<std::string>{"  ", "Sensible", "Latente", "Sensible", "Latente"}));
  EXPECT_EQ(cuenta("Desglose:"), 2u);

  // Cooling: seven columns; an unknown peak has no time and no figures (an empty cell
  // shows no text).
  EXPECT_EQ(desde("  ", 3, 2), (std::vector<std::string>{"  ", "Para Punta Sensible en el Local",
                                                         "Para Punta Total en la Batería"}));
  EXPECT_EQ(desde("kW", 3, 2), (std::vector<std::string>{"kW", "julio, viernes a las 16 horas", "  "}));
  // Occurrences run over the whole chapter: the two heating headers are 0 and 1, the cooling title
  // row is 2, and its column header is 3.
  const auto cabecera = desde("  ", 7, 3);
  EXPECT_EQ(cabecera, (std::vector<std::string>{"  ", "Sensible", "Latente", "Total", "Sensible", "Latente", "Total"}));
  // "Ventilación" comes straight after the three room figures because the coil cells of the
  // unknown peak are empty.
  EXPECT_EQ(desde("Local", 5, 1), (std::vector<std::string>{"Local", "1.50", "0.26", "1.75", "Ventilación"}));
}

TEST_F(CapituloCargas, LaCabeceraDeCalefaccionSeRepiteTrasUnSalto) {
  // From a range of starting heights, a break falls inside the peak rows at some of them.
  opcion("cbTPCal") = 1;
  bool repetida = false;
  // Sweeping the height in steps of 4 finds a break inside the rows without tying the test to
  // exact row heights. The loop stops at the first height that gives one.
  for (float y = doc_->limiteInferior - 40; y < doc_->limiteInferior + 400 && !repetida; y += 4) {
    doc_->FinPagina();
    doc_->NuevaPagina();
    // Set after NuevaPagina, so that the chapter starts at the height under test and not at the
    // top of the page.
    doc_->lineaActual = y;
    grabador_->limpia();
    espacio_.EscribePDFCargas(*doc_);
    const auto t = textos();
    // Two header rows are written per table; a third follows a break in the rows.
    size_t cabeceras = 0;
    // The second "Sensible" right after "Latente" marks a heating header, since cooling has
    // "Total" there. The bound is written as i + 4 because t.size() - 4 would wrap around on a
    // short list.
    for (size_t i = 0; i + 4 < t.size(); ++i)
      if (t[i] == "  " && t[i + 1] == "Sensible" && t[i + 2] == "Latente" && t[i + 3] == "Sensible") ++cabeceras;
    const auto saltos = grabador_->de("begin_page").size();
    ASSERT_LE(cabeceras, 3u);
    if (cabeceras == 3) {
      repetida = true;
      EXPECT_EQ(saltos, 1u);
      // The repeated header opens the new page, under the page's own heading lines.
      size_t inicio = 0;
      // Keeps the last begin_page, the one where the table continues.
      for (size_t i = 0; i < grabador_->llamadas.size(); ++i)
        if (grabador_->llamadas[i].op == "begin_page") inicio = i;
      std::vector<std::string> pagina;
      for (size_t i = inicio; i < grabador_->llamadas.size(); ++i)
        if (grabador_->llamadas[i].op == "show_xy") pagina.push_back(grabador_->llamadas[i].texto);
      const auto cab = std::find(pagina.begin(), pagina.end(), "  ");
      ASSERT_NE(cab, pagina.end());
      // None of the row names may stand between the top of the page and the header, or rows would
      // have been printed before their column titles.
      for (const char* fila : {"Local", "Ventilación", "Total", "kW"})
        EXPECT_EQ(std::find(pagina.begin(), cab, fila), cab) << fila;
    }
  }
  // Without this check the test would also pass if no height in the sweep had caused a break.
  EXPECT_TRUE(repetida);

  // Cooling tables never repeat theirs.
  opcion("cbTPCal") = 0;
  opcion("cbTPRef") = 1;
  // Here every height is tried, as the count must hold at all of them.
  for (float y = doc_->limiteInferior - 40; y < doc_->limiteInferior + 400; y += 8) {
    doc_->FinPagina();
    doc_->NuevaPagina();
    doc_->lineaActual = y;
    grabador_->limpia();
    espacio_.EscribePDFCargas(*doc_);
    // Each header has two "Total" columns, which with the row's own name makes 5; a repeated
    // header would raise it to 7.
    EXPECT_EQ(cuenta("Total"), 2u * 2u + 1u) << y;  // two headers, then the row "Total"
  }
}

TEST_F(CapituloCargas, PartesHorariasConSuGraficoMesYCriterio) {
  for (const char* o : kOpciones)
    if (std::string(o).find("Evo") != std::string::npos) opcion(o) = 1;
  espacio_.EscribePDFCargas(*doc_);

  // One entry per saved picture, in printing order. The month comes from the arrays in SetUp, and
  // the criterion is 0 for the room and 1 for the coil: "EHV1B.jpg" is cooling at the coil at
  // variable temperature, so "rgRef" must hold 5, the first coil month.
  struct Esperado {
    const char* grafico;
    const char* fichero;
    std::set<int> series;
    const char* mes;
    int valorMes;
    const char* criterio;
    int valorCriterio;
  } esperados[] = {
      {"HorarioC1Inv", "EHI1.jpg", {0, 15}, "rgCal", 0, "rgCriterioCal", 0},
      {"HorarioC1Inv", "EHI1B.jpg", {0, 15}, "rgCal", 11, "rgCriterioCal", 1},
      {"HorarioC1Ver", "EHV1.jpg", {0, 15, 47}, "rgRef", 6, "rgCriterioRef", 0},
      {"HorarioC1Ver", "EHV1B.jpg", {0, 15, 47}, "rgRef", 5, "rgCriterioRef", 1},
      {"HorarioC1InvC", "EHI1C.jpg", {0, 15}, "rgCalC", 1, "rgCriterioCalC", 0},
      {"HorarioC1InvC", "EHI1CB.jpg", {0, 15}, "rgCalC", 2, "rgCriterioCalC", 1},
      {"HorarioC1VerC", "EHV1C.jpg", {0, 15, 47}, "rgRefC", 7, "rgCriterioRefC", 0},
      {"HorarioC1VerC", "EHV1CB.jpg", {0, 15, 47}, "rgRefC", 8, "rgCriterioRefC", 1},
  };
  // Has to stop the test on a mismatch, because the loop below indexes all eight entries.
  ASSERT_EQ(ventana_.guardados.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const auto& g = ventana_.guardados[i];
    const auto& e = esperados[i];
    SCOPED_TRACE(e.fichero);
    EXPECT_EQ(g.grafico, e.grafico);
    EXPECT_EQ(g.fichero, e.fichero);
    EXPECT_EQ(g.activas, e.series);
    EXPECT_EQ(g.enLeyenda, e.series);
    // The first series is renamed while its chart is saved and gets "Total" back afterwards, which
    // is checked after the loop.
    EXPECT_EQ(g.titulo0, "Local Sensible");
    EXPECT_EQ(g.indices.at(e.mes), e.valorMes);
    EXPECT_EQ(g.indices.at(e.criterio), e.valorCriterio);
  }
  // The coil parts at constant temperature show both coil months.
  EXPECT_EQ(ventana_.guardados[7].indices.at("rgCalC"), 2);
  EXPECT_EQ(ventana_.titulos.at({"listaSeriesCalTV", 0}), "Total");

  // Each part: a page, its picture at 0.7, its caption, then the landscape table.
  EXPECT_EQ(paginas(), 16u);
  const auto imagenes = grabador_->de("place_image");
  ASSERT_EQ(imagenes.size(), 8u);
  EXPECT_EQ(cuenta("Figura 0.1:  Carga de Calefacción (W)"), 1u);
  EXPECT_EQ(cuenta("Figura 0.3:  Carga de Refrigeración (W)"), 1u);
  for (const char* t :
       {"Tabla de Evolución Horaria de Cargas de Calefacción para Punta en el Local, a Temperatura Variable ( kW):",
        "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en la Batería, a Temperatura Variable (kW):",
        "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en el Local, a Temperatura Variable ( kW):",
        "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en la Batería, a Temperatura Variable ( kW):",
        "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en el Local, a Temperatura Constante ( kW):",
        "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en la Batería, a Temperatura Constante ( kW):",
        "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en el Local, a Temperatura Constante ( kW):",
        "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en la Batería, a Temperatura Constante ( kW):"})
    EXPECT_EQ(cuenta(t), 1u) << t;
  for (int h = 0; h < 24; ++h) EXPECT_EQ(cuenta(std::to_string(h)), 8u) << h;
}

TEST_F(CapituloCargas, UnMaximoMarcadoNoCambiaElMesDeLaParte) {
  // "Mostrar Máximo" ticked while the window holds another space's month of the maximum.
  opcion("cbEvoCalBat") = 1;
  // If the ticked box were applied after the part had chosen its month, "rgCal" would be saved as
  // 4 instead of 11, the space's own coil month for heating.
  ventana_.casillas["cbMaximoCal"] = true;
  ventana_.mesMaximo["mesMaximoCalTV"] = 4;
  espacio_.EscribePDFCargas(*doc_);
  ASSERT_EQ(ventana_.guardados.size(), 1u);
  EXPECT_EQ(ventana_.guardados[0].indices.at("rgCal"), 11);
  // A part printed first clears every series of the four charts, not only the first part.
  EXPECT_EQ(ventana_.guardados[0].activas, (std::set<int>{0, 15}));
}

TEST_F(CapituloCargas, LaVentanaQuedaComoLaDejoElUsuario) {
  for (const char* o : kOpciones) opcion(o) = 1;
  auto& v = ventana_;
  const char* grupos[] = {"rgCal", "rgRef", "rgCalC", "rgRefC", "rgCriterioCal", "rgCriterioRef", "rgCriterioCalC",
                          "rgCriterioRefC", "rgSitioRef", "rgTipoRef", "rgSitioCal", "rgTipoCal", "rgSitioRefC",
                          "rgTipoRefC", "rgSitioCalC", "rgTipoCalC"};
  int i = 0;
  // Values alternate between 1 and 2, never 0, so a group that is reset instead of restored shows
  // up.
  for (const char* g : grupos) v.indices[g] = 1 + (i++ % 2);
  // Neither month is one the chapter selects for these groups (0 and 11 for "rgCal", 7 and 8 for
  // "rgRefC"), so only a true restore brings them back.
  v.indices["rgCal"] = 3, v.indices["rgRefC"] = 9;
  for (const char* l : {"cbSeriesCal", "cbSeriesRef", "cbSeriesCalC", "cbSeriesRefC"})
    for (int k = 0; k < 14; ++k) v.marcas[{l, k}] = k % 3 == 0;
  // The two flags differ for some series: series 5 is active but not in the legend, series 10 is
  // both. Restoring one flag from the other would fail. All 48 series of each list are set, so the
  // whole maps can be compared afterwards.
  for (const char* l : {"listaSeriesCalTV", "listaSeriesRefTV", "listaSeriesCalTC", "listaSeriesRefTC"})
    for (int s = 0; s < 48; ++s) v.series[{l, s}] = {s % 5 == 0, s % 10 == 0};
  // Copies, because the chapter changes the window's own maps while it prints.
  const auto indices = v.indices;
  const auto marcas = v.marcas;
  const auto series = v.series;

  espacio_.EscribePDFCargas(*doc_);
  EXPECT_EQ(v.guardados.size(), 8u);
  // Compares only the listed groups, so other entries the chapter may add to the map do not
  // matter.
  for (const char* g : grupos) EXPECT_EQ(v.indices.at(g), indices.at(g)) << g;
  EXPECT_EQ(v.marcas, marcas);
  EXPECT_EQ(v.series, series);
  for (const char* g : {"HorarioC1Inv", "HorarioC1InvC", "HorarioC1Ver", "HorarioC1VerC"})
    EXPECT_NE(std::find(v.repintados.begin(), v.repintados.end(), g), v.repintados.end()) << g;
}
