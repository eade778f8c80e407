// The demand-limitation results view over real forms: the run log's reading, the verdict
// given shown, the chart bars, the grid sizing, the tree and selection.
#include "results/ui/VistaResultadosTarvo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../EntornoResultados.h"
#include "results/ResEdificioKweltTarvo.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResEspacioTarvo.h"
#include "results/ResultadosTarvo.h"
#include "results/ui/TforResEdificioKweltTarvo.h"
#include "results/ui/TforResEdificioTarvo.h"

using namespace QtCharts;

namespace {

class VistaResultadosTarvoTest : public EntornoResultados {
 protected:
  void SetUp() override {
    EntornoResultados::SetUp();
    for (auto [fixture, nombre] : {std::pair{"objeto.res", "obj.res"}, std::pair{"referencia.res", "ref.res"}})
      std::filesystem::copy_file(std::string(RESULTADOS_FIXTURES) + "/" + fixture, dir_ + "resultados/" + nombre,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  void registro(const std::string& texto) {
    std::ofstream(dir_ + "temporal/casa.log", std::ios::binary) << texto;
  }
  // Read under the given language code; the demands then set by hand.
  std::unique_ptr<ResultadosTarvo> lee(unsigned char idioma) {
    Idioma::DameInstancia()->PonIdioma(idioma);
    auto r = std::make_unique<ResultadosTarvo>();
    EXPECT_TRUE(r->LeeResultados("obj", "ref", "casa"));
    return r;
  }
  static void demandas(ResultadosTarvo& r, float ho, float co, float hr, float cr) {
    if (auto* e = r.DameResEdificio()) {
      e->objeto.calTotal = ho, e->objeto.refTotal = co;
      e->referencia.calTotal = hr, e->referencia.refTotal = cr;
    }
    if (auto* k = r.DameResEdificioKwelt()) {
      k->O.calTotal = ho, k->O.refTotal = co;
      k->M.calTotal = hr, k->M.refTotal = cr;
    }
  }
};

TEST_F(VistaResultadosTarvoTest, RunLogReadingNeverPassesWhatItCannotRead) {
  struct Caso {
    const char* log;  // nullptr: no log at all
    bool incumple;
    size_t elementos;
  };
  const Caso casos[] = {
      {"CUMPLE", false, 0},
      {"\"Muro norte\": U = 0.9W/m2K Ulimite = 0.6W/m2K, \"PERMEABILIDAD\"\r\nNO CUMPLE", true, 1},
      {"\"Muro norte\": U = 0.9, \"PERMEABILIDAD\"\n", true, 1},  // no verdict line
      {"linea sin coma\nCUMPLE", true, 0},                     // stops the reading
      {nullptr, true, 0},                                       // missing: never a pass
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.log ? c.log : "(no log)");
    std::filesystem::remove(dir_ + "temporal/casa.log");
    if (c.log) registro(c.log);
    sumidero_->limpia();
    auto r = lee(0);
    demandas(*r, 40, 10, 50, 20);  // complies on demand
    QTreeWidget arbol;
    VistaResultadosTarvo v(r.get(), &arbol);
    std::vector<std::string> elementos, claves;
    EXPECT_EQ(v.LeeCumplimiento("casa", elementos, claves), c.incumple);
    EXPECT_EQ(elementos.size(), c.elementos);
    EXPECT_EQ(sumidero_->mensajes.size(), c.log ? 0u : 1u);
  }
}

// The label is the verdict the program gives, whatever the demands and the run log alone
// would say; with none given it says the project is not calculated.
TEST_F(VistaResultadosTarvoTest, LabelShowsTheGivenVerdict) {
  using registromotor::Veredicto;
  struct Caso {
    Veredicto veredicto;
    float calefaccion;  // of the object, against 50 of the reference
    const char* etiqueta;
  };
  const Caso casos[] = {
      {Veredicto::Cumple, 60, "CUMPLE"},  // the demands alone fail
      {Veredicto::NoCumple, 40, "NO CUMPLE"},
      {Veredicto::Ninguno, 40, "SIN CALCULAR"},
  };
  registro("CUMPLE");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.etiqueta);
    auto r = lee(0);
    demandas(*r, c.calefaccion, 10, 50, 20);
    VistaResultadosTarvo v(r.get(), nullptr);
    std::vector<std::string> e, k;
    v.LeeCumplimiento("casa", e, k);
    v.PonVeredicto(c.veredicto);
    v.CargaDatos();
    EXPECT_EQ(v.DameFormulario()->lbCumple->text().toStdString(), c.etiqueta);
  }
}

TEST_F(VistaResultadosTarvoTest, PanelListsElementsUnderTheirKeys) {
  registro("\"Muro norte\": U = 0.9, \"PERMEABILIDAD\"\n\"Ventana 1\": x, \"CONDENSACIONES SUPERFICIALES\"\n"
           "\"Muro sur\": U = 0.8, \"PERMEABILIDAD\"\nNO CUMPLE");
  auto r = lee(0);
  VistaResultadosTarvo v(r.get(), nullptr);
  std::vector<std::string> elementos, claves;
  ASSERT_TRUE(v.LeeCumplimiento("casa", elementos, claves));
  EXPECT_EQ(elementos, (std::vector<std::string>{"\"Muro norte\": U = 0.9", "\"Ventana 1\": x", "\"Muro sur\": U = 0.8"}));
  EXPECT_EQ(claves[0], "\"PERMEABILIDAD\"");
  v.RellenaTablaEspacios(elementos, claves);
  TforResEdificioTarvo* f = v.DameFormulario();
  EXPECT_FALSE(f->mmCondensaciones->isHidden());
  EXPECT_EQ(f->mmCondensaciones->toPlainText().toStdString(),
            "\"PERMEABILIDAD\"\n\n\"Muro norte\": U = 0.9\n\"Muro sur\": U = 0.8\n\n"
            "\"CONDENSACIONES SUPERFICIALES\"\n\n\"Ventana 1\": x\n");
  v.OcultaGraficos();
  EXPECT_TRUE(f->mmCondensaciones->isHidden());
  EXPECT_TRUE(f->lbCondensaciones->isHidden());
  EXPECT_TRUE(f->mmCondensaciones->toPlainText().isEmpty());
}

// A long list (every exterior wall failing one requirement) opens at its top: the first
// lines one sees are the requirement and its first elements, not the tail of the list.
TEST_F(VistaResultadosTarvoTest, PanelOpensAtItsTopWithTheRequirementAboveItsElements) {
  std::string log;
  for (int i = 1; i <= 18; ++i)
    log += "\"P01_E" + std::to_string(100 + i).substr(1) + "_PE001\": U = 1.20 W/m2K, \"REQUERIMIENTOS M\xCDNIMOS\"\n";
  log += "\"HUECO_VENTANA\": fRsi = 0.58 fRsi_minimo = 0.61, \"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS\"\n"
         "NO CUMPLE";
  registro(log);
  auto r = lee(0);
  VistaResultadosTarvo v(r.get(), nullptr);
  v.CargaDatos();
  TforResEdificioTarvo* f = v.DameFormulario();
  f->show();
  QApplication::processEvents();
  std::vector<std::string> elementos, claves;
  ASSERT_TRUE(v.LeeCumplimiento("casa", elementos, claves));
  v.RellenaTablaEspacios(elementos, claves);
  QApplication::processEvents();
  QPlainTextEdit* memo = f->mmCondensaciones;
  ASSERT_TRUE(memo->isVisible());
  // The lines painted at the top of the panel, as the user reads them.
  // The lines painted in the panel, top to bottom, as the user reads them.
  std::vector<std::string> vistas;
  for (int y = 1; y < memo->viewport()->height(); ++y) {
    const std::string t = memo->cursorForPosition(QPoint(4, y)).block().text().toStdString();
    if (vistas.empty() || vistas.back() != t) vistas.push_back(t);
  }
  ASSERT_GE(vistas.size(), 4u);
  EXPECT_EQ(vistas[0], "\"REQUERIMIENTOS MÍNIMOS\"");
  EXPECT_EQ(vistas[1], "");
  EXPECT_EQ(vistas[2], "\"P01_E01_PE001\": U = 1.20 W/m2K");
  EXPECT_EQ(vistas[3], "\"P01_E02_PE001\": U = 1.20 W/m2K");
  EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
  EXPECT_GT(memo->verticalScrollBar()->maximum(), 0) << "the list is longer than the panel";
}

TEST_F(VistaResultadosTarvoTest, ChartBarsColoursAndAxis) {
  struct Caso {
    unsigned char idioma;
    float ho, co, hr, cr;
    float vh, rh, vc, rc, maximo;
    QColor calor;
  };
  const Caso casos[] = {
      {0, 40, 10, 50, 20, 80, 100, 20, 40, 110, Qt::green},
      {2, 40, 10, 50, 20, 80, 100, 20, 40, 110, Qt::green},
      // Heating above the reference: Vh = 80, Rh = 80 x 30 / 40 = 60.
      {0, 40, 10, 30, 20, 80, 60, 20, 40, 88, Qt::red},
      {2, 40, 10, 30, 20, 80, 60, 20, 40, 88, Qt::green},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Qt::red},  // no demand: no division by zero
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << int(c.idioma) << " " << c.ho << "/" << c.hr);
    auto r = lee(c.idioma);
    demandas(*r, c.ho, c.co, c.hr, c.cr);
    VistaResultadosTarvo v(r.get(), nullptr);
    v.DibujaGraficoEdificio();
    EXPECT_NEAR(v.DameValorObjeto(0), c.vh, 1e-3);
    EXPECT_NEAR(v.DameValorReferencia(0), c.rh, 1e-3);
    EXPECT_NEAR(v.DameValorObjeto(1), c.vc, 1e-3);
    EXPECT_NEAR(v.DameValorReferencia(1), c.rc, 1e-3);
    EXPECT_EQ(v.DameColorObjeto(0), c.calor);
    EXPECT_EQ(v.DameColorObjeto(1), QColor(c.vc < c.rc || c.idioma == 2 ? Qt::green : Qt::red));
    QChartView* g = c.idioma == 2 ? v.DameFormularioKwelt()->charGrafico2 : v.DameFormulario()->charGrafico2;
    auto ejes = g->chart()->axes(Qt::Vertical);
    ASSERT_EQ(ejes.size(), 1);
    auto* eje = static_cast<QValueAxis*>(ejes.front());
    EXPECT_NEAR(eje->min(), 0.0, 1e-6);
    EXPECT_NEAR(eje->max(), c.maximo, 1e-3);
    // The bars the chart shows, one place each (heating object and reference, a gap,
    // cooling object and reference), the object's in the set of its colour.
    auto series = g->chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto sets = static_cast<QStackedBarSeries*>(series.front())->barSets();
    ASSERT_EQ(sets.size(), 3);
    const bool verde = c.calor == QColor(Qt::green);
    const bool verdeFrio = c.vc < c.rc || c.idioma == 2;
    const std::vector<double> colores[3] = {
        {verde ? c.vh : 0, 0, 0, verdeFrio ? c.vc : 0, 0},  // green
        {verde ? 0 : c.vh, 0, 0, verdeFrio ? 0 : c.vc, 0},  // red
        {0, c.rh, 0, 0, c.rc}};                             // cyan
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(sets[k]->count(), 5);
      for (int i = 0; i < 5; ++i) EXPECT_NEAR(sets[k]->at(i), colores[k][size_t(i)], 1e-3) << k << " " << i;
    }
    EXPECT_EQ(sets[0]->color(), QColor(Qt::green));
    EXPECT_EQ(sets[1]->color(), QColor(Qt::red));
    EXPECT_EQ(sets[2]->color(), QColor(Qt::cyan));
    auto* lugares = static_cast<QCategoryAxis*>(g->chart()->axes(Qt::Horizontal).front());
    EXPECT_EQ(lugares->categoriesLabels(), (QStringList{"Calefacción", " ", "Refrigeración"}));
    if (c.idioma == 0) {
      // The key beside "Objeto" shows the colours the object's bars were drawn in.
      TforResEdificioTarvo* f = v.DameFormulario();
      const QImage clave = f->lbClaveObjeto->pixmap(Qt::ReturnByValue).toImage();
      EXPECT_EQ(clave.pixelColor(3, 7), c.calor);
      EXPECT_EQ(clave.pixelColor(10, 7), QColor(c.vc < c.rc ? Qt::green : Qt::red));
      EXPECT_EQ(f->lbClaveReferencia->pixmap(Qt::ReturnByValue).toImage().pixelColor(7, 7), QColor(Qt::cyan));
    }
  }
}

// A results fixture with its building's heating written as the engine writes it: a loss,
// negative (the annual and the twelve monthly values).
std::string conCalefaccionNegativa(const std::string& fixture) {
  std::ifstream f(std::string(RESULTADOS_FIXTURES) + "/" + fixture, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  std::string texto = s.str();
  const bool referencia = fixture == "referencia.res";
  const std::string anual = referencia ? "60.000000, 20.000000" : "45.500000, 12.250000";
  const std::string mensual = referencia ? "12.000000, 10.000000, 7.000000, 4.000000, 1.000000, 0.000000, 0.000000, "
                                           "0.000000, 0.000000, 3.000000, 9.000000, 14.000000"
                                         : "9.000000, 7.500000, 5.000000, 3.000000, 1.000000, 0.000000, 0.000000, "
                                           "0.000000, 0.000000, 2.000000, 7.000000, 11.000000";
  const size_t bloque = texto.find("RESULTADOS A NIVEL EDIFICIO");
  for (const std::string& de : {anual, mensual}) {
    const size_t p = texto.find(de, bloque);
    EXPECT_NE(p, std::string::npos) << de;
    if (p == std::string::npos) continue;
    std::string a = "-" + de;
    for (size_t c = a.find(", "); c != std::string::npos && de != anual; c = a.find(", ", c + 3)) a.insert(c + 2, "-");
    if (de == anual) a = "-" + de;
    texto.replace(p, de.size(), a);
  }
  return texto;
}

// The figures of the building form against the results files themselves: the object
// demands 45.5 (heating) and 12.25 (cooling) kWh/m², the reference's 60 and 20. The bars
// are the demands on one scale, the object's heating and cooling adding up to 100:
// heating 45.5 / 57.75 = 78.79 % against 60 / 57.75 = 103.90 %, cooling 21.21 % against
// 34.63 %; the axis runs to 103.90 x 1.1 = 114.29. The monthly chart shows the files'
// twelve monthly values as demands (heating a positive demand whatever its sign there).
TEST_F(VistaResultadosTarvoTest, FiguresOfTheFormAgainstTheResultsFiles) {
  const float calObj[12] = {9, 7.5, 5, 3, 1, 0, 0, 0, 0, 2, 7, 11};
  const float calRef[12] = {12, 10, 7, 4, 1, 0, 0, 0, 0, 3, 9, 14};
  const float refObj[12] = {0, 0, 0, 0, 0.5, 2, 4, 4.25, 1.5, 0, 0, 0};
  const float refRef[12] = {0, 0, 0, 0, 1, 4, 6, 6, 3, 0, 0, 0};
  for (bool negativa : {false, true}) {
    for (unsigned char idioma : {0, 2}) {
      SCOPED_TRACE(testing::Message() << (negativa ? "negative heating, " : "") << "language " << int(idioma));
      if (negativa) {
        for (auto [fixture, nombre] : {std::pair{"objeto.res", "obj.res"}, std::pair{"referencia.res", "ref.res"}})
          std::ofstream(dir_ + "resultados/" + nombre, std::ios::binary) << conCalefaccionNegativa(fixture);
      }
      registro("CUMPLE");
      auto r = lee(idioma);
      VistaResultadosTarvo v(r.get(), nullptr);
      std::vector<std::string> e, k;
      v.LeeCumplimiento("casa", e, k);
      v.PonVeredicto(registromotor::Veredicto::Cumple);
      v.CargaDatos();
      EXPECT_NEAR(v.DameValorObjeto(0), 78.788, 1e-3);
      EXPECT_NEAR(v.DameValorReferencia(0), 103.896, 1e-3);
      EXPECT_NEAR(v.DameValorObjeto(1), 21.212, 1e-3);
      EXPECT_NEAR(v.DameValorReferencia(1), 34.632, 1e-3);
      EXPECT_NEAR(v.DameMaximoEje(), 114.286, 1e-3);
      QChartView* mensual = nullptr;
      QString objeto;
      if (idioma == 0) {
        TforResEdificioTarvo* f = v.DameFormulario();
        // The object bars are the shares the form writes beside them.
        EXPECT_EQ(f->edCalRef->text().toStdString(), "78.8");
        EXPECT_EQ(f->edRefRef->text().toStdString(), "21.2");
        EXPECT_EQ(f->edCalObj->text().toStdString(), "75.8");  // 45.5 / 60
        // The annual demands themselves, in kWh/m², shown beside the ratios.
        EXPECT_EQ(f->edCalefaccion->text().toStdString(), "45.5");
        EXPECT_EQ(f->edCaleMinima->text().toStdString(), "60.0");
        EXPECT_EQ(f->edRefriMinima->text().toStdString(), "20.0");
        for (QLineEdit* e : {f->edCalefaccion, f->edCaleMinima, f->edRefrigeracion, f->edRefriMinima})
          EXPECT_TRUE(e->isVisibleTo(f->tsGlobal));
        // The annual chart's scale is the object's whole demand: its heating bar is the
        // share written beside it, the reference's stands to it as 60 to 45.5.
        EXPECT_EQ(f->lbEscalaAnual->text(), QString::fromUtf8("(% de la demanda anual del Objeto)"));
        EXPECT_NEAR(v.DameValorObjeto(0) / v.DameValorReferencia(0) * 100.0, 75.8, 0.05);
        EXPECT_EQ(f->lbCumple->text().toStdString(), "CUMPLE");
        mensual = f->chartGrafico;
        objeto = "Objeto";
      } else {
        TforResEdificioKweltTarvo* f = v.DameFormularioKwelt();
        EXPECT_EQ(f->edCalefaccion->text().toStdString(), "45.5");
        EXPECT_EQ(f->edCaleMinima->text().toStdString(), "60.0");
        mensual = f->chartGrafico;
        objeto = "Proyecto";
      }
      auto series = mensual->chart()->series();
      ASSERT_EQ(series.size(), 1);
      auto sets = static_cast<QBarSeries*>(series.front())->barSets();
      ASSERT_EQ(sets.size(), 4);
      const struct {
        QString nombre;
        const float* valores;
      } esperados[] = {{"Calefacción " + objeto, calObj},
                       {"Calefacción Referencial", calRef},
                       {"Refrigeración " + objeto, refObj},
                       {"Refrigeración Referencial", refRef}};
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sets[i]->label(), esperados[i].nombre);
        ASSERT_EQ(sets[i]->count(), 12);
        for (int m = 0; m < 12; ++m) EXPECT_NEAR(sets[i]->at(m), esperados[i].valores[m], 1e-6) << i << " " << m;
      }
      EXPECT_NEAR(sets[0]->sum(), 45.5, 1e-4);  // the months add up to the annual figure
      auto meses = static_cast<QBarCategoryAxis*>(mensual->chart()->axes(Qt::Horizontal).front())->categories();
      EXPECT_EQ(meses.size(), 12);
      EXPECT_EQ(meses.front(), "Ene");
      EXPECT_EQ(meses.back(), "Dic");
      auto* eje = static_cast<QValueAxis*>(mensual->chart()->axes(Qt::Vertical).front());
      EXPECT_NEAR(eje->max(), 14 * 1.05, 1e-4);
      EXPECT_TRUE(mensual->chart()->legend()->isVisible());
    }
  }
}

// Every text of the building forms shows whole, over no other control, whatever the font.
TEST_F(VistaResultadosTarvoTest, EveryTextOfTheFormsShowsWhole) {
  for (unsigned char idioma : {0, 2}) {
    SCOPED_TRACE(int(idioma));
    auto r = lee(idioma);
    VistaResultadosTarvo v(r.get(), nullptr);
    v.CargaDatos();
    QWidget* forma = idioma == 0 ? static_cast<QWidget*>(v.DameFormulario()) : v.DameFormularioKwelt();
    forma->show();
    QApplication::processEvents();
    for (QLabel* l : forma->findChildren<QLabel*>()) {
      if (l->isHidden() || l->text().isEmpty()) continue;
      SCOPED_TRACE(l->text().toStdString());
      if (l->wordWrap())
        EXPECT_GE(l->height(), l->heightForWidth(l->width()));
      else
        EXPECT_GE(l->width(), l->sizeHint().width());
      for (QWidget* otro : l->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (otro != l && !otro->isHidden())
          EXPECT_FALSE(l->geometry().intersects(otro->geometry())) << "over " << otro->metaObject()->className();
    }
  }
}

TEST_F(VistaResultadosTarvoTest, GridHeightAndScrollBar) {
  struct Caso {
    int espacios, alto;
    bool barra;
  };
  for (const Caso& c : {Caso{20, 325, true}, Caso{3, 175, false}, Caso{10, 325, false}}) {
    SCOPED_TRACE(c.espacios);
    QWidget hoja;
    hoja.resize(900, 500);
    QTableWidget g(2, 7, &hoja);
    g.setGeometry(100, 8, 622, 75);
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < 7; ++i) g.setColumnWidth(i, 80);
    VistaResultadosTarvo::AjustaAlturaTabla(&g, &hoja, 2 + c.espacios + 1);
    EXPECT_EQ(g.rowCount(), 2 + c.espacios + 1);
    EXPECT_EQ(g.height(), c.alto);
    EXPECT_EQ(g.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, c.barra);
    // Fitting rows: the sum of the columns plus 10; a scroll bar: 18 more than before.
    EXPECT_EQ(g.width(), c.barra ? 622 + 18 : 7 * 80 + 10);
  }
  // Too wide for its sheet with the bar: narrowed to the sheet less 2.
  QWidget estrecha;
  estrecha.resize(300, 500);
  QTableWidget g(2, 7, &estrecha);
  g.resize(622, 75);
  VistaResultadosTarvo::AjustaAlturaTabla(&g, &estrecha, 23);
  EXPECT_EQ(g.width(), 298);
}

TEST_F(VistaResultadosTarvoTest, NameColumnWidensMovingTheGridLeft) {
  auto r = lee(0);
  VistaResultadosTarvo v(r.get(), nullptr);
  QTableWidget g(3, 7);
  g.setGeometry(30, 8, 600, 100);
  g.setColumnWidth(0, 76);
  // The width the grid's font takes for a name, with its cell's margins and 10 more.
  const auto necesita = [&](const std::string& nombre) {
    return g.fontMetrics().horizontalAdvance(QString::fromStdString(nombre)) +
           2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) + 10;
  };
  v.AjustaColumnaNombres(&g, "corto");
  ASSERT_LE(necesita("corto"), 76);
  EXPECT_EQ(g.x(), 30);
  EXPECT_EQ(g.columnWidth(0), 76);
  const std::string medio = "Despacho";  // a few pixels more than the column has
  const int falta = necesita(medio) - 76;
  ASSERT_GT(falta, 0);
  ASSERT_LT(falta, 28);
  v.AjustaColumnaNombres(&g, medio);
  EXPECT_EQ(g.x(), 30 - falta);
  EXPECT_EQ(g.columnWidth(0), 76 + falta);
  EXPECT_EQ(g.width(), 600 + falta) << "its right edge stays";
  EXPECT_EQ(v.DameIzquierdaRejilla(), 30 - falta);
  // Not enough room on the left: the grid stops at x = 2 and grows to the right by the
  // rest, the column as wide as the name needs.
  const std::string largo = "Despacho Norte Planta Baja 1";
  v.AjustaColumnaNombres(&g, largo);
  EXPECT_EQ(g.x(), 2);
  EXPECT_EQ(g.columnWidth(0), necesita(largo));
  EXPECT_EQ(g.width(), 600 + necesita(largo) - 76);
  EXPECT_EQ(v.DameIzquierdaRejilla(), 2);
}

TEST_F(VistaResultadosTarvoTest, TreeSelectionAndBuildingForm) {
  registro("CUMPLE");
  auto r = lee(0);
  QTreeWidget arbol;
  VistaResultadosTarvo v(r.get(), &arbol);
  std::vector<std::string> e, k;
  v.LeeCumplimiento("casa", e, k);
  v.PonVeredicto(registromotor::Veredicto::NoCumple);
  v.RellenaArbol();
  ASSERT_EQ(arbol.topLevelItemCount(), 1);
  QTreeWidgetItem* raiz = arbol.topLevelItem(0);
  EXPECT_EQ(raiz->text(0).toStdString(), "casa");
  ASSERT_EQ(raiz->childCount(), 2);
  EXPECT_EQ(raiz->child(0)->text(0).toStdString(), "P01");
  ASSERT_EQ(raiz->child(0)->childCount(), 2);
  EXPECT_EQ(raiz->child(0)->child(0)->text(0).toStdString(), "p01_e01");
  EXPECT_TRUE(raiz->isExpanded());

  // The root shows the building form, filled.
  TforResEdificioTarvo* f = v.DameFormulario();
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle().toStdString(), "Resultado Edificio");
  EXPECT_EQ(f->lbPorcentaje->text().toStdString(), "% de la demanda de Referencia");
  EXPECT_FALSE(f->edCalObj->text().isEmpty());
  ResEdificioTarvo* b = r->DameResEdificio();
  EXPECT_EQ(f->lbCumple->text().toStdString(), "NO CUMPLE");
  // Two header rows, one per space, the total.
  ListaCadenas l[7];
  b->LlenaListasEspacios(l[0], l[1], l[2], l[3], l[4], l[5], l[6]);
  const int espacios = int(l[0].size()) - 1;
  ASSERT_EQ(f->sgEspacios->rowCount(), 2 + espacios + 1);
  EXPECT_EQ(f->sgEspacios->item(2, 0)->text().toStdString(), l[0][0]);
  EXPECT_EQ(f->sgEspacios->item(2, 1)->text().toStdString(), l[1][0]);
  EXPECT_EQ(f->sgEspacios->item(2, 6)->text().toStdString(), l[6][0]);
  EXPECT_EQ(f->sgEspacios->item(2 + espacios, 0)->text().toStdString(), "Total");
  EXPECT_EQ(f->sgEspacios->item(2 + espacios, 1)->text().toStdString(), l[1].back());

  // A space is recorded for the export and nothing on the screen changes.
  const QString antes = f->lbCumple->text();
  EXPECT_FALSE(VistaResultadosTarvo::ExportaSeleccion(&v));
  QTreeWidgetItem* espacio = raiz->child(0)->child(1);
  arbol.setCurrentItem(espacio);
  v.MuestraSeleccion(espacio);
  auto* sel = dynamic_cast<ResEspacioTarvo*>(v.DameSeleccion());
  ASSERT_NE(sel, nullptr);
  EXPECT_EQ(sel->nombre, espacio->text(0).toStdString());
  EXPECT_EQ(f->lbCumple->text(), antes);
  v.MuestraSeleccion(raiz->child(1));
  EXPECT_EQ(v.DameSeleccion()->nombre, "P02");
}

TEST_F(VistaResultadosTarvoTest, RegionalFormTextsAndVerdict) {
  registro("CUMPLE");
  auto r = lee(2);
  demandas(*r, 40, 10, 50, 20);
  VistaResultadosTarvo v(r.get(), nullptr);
  EXPECT_EQ(v.DameFormulario(), nullptr);
  TforResEdificioKweltTarvo* f = v.DameFormularioKwelt();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->lbCondensaciones->text().toStdString(), "Cumplimientos exigencias reglamentacion térmica");
  std::vector<std::string> e, k;
  v.LeeCumplimiento("casa", e, k);
  v.CargaDatos();
  EXPECT_EQ(f->lbCumple->text().toStdString(), "SIN CALCULAR");  // no verdict given
  v.PonVeredicto(registromotor::Veredicto::NoCumple);
  v.CargaDatos();
  EXPECT_EQ(f->lbPorcentaje->text().toStdString(), "% Ahorro respecto a la Referencia");
  EXPECT_EQ(f->edCalObj->text().toStdString(), "20.0");  // 100 - 80
  EXPECT_EQ(f->edRefObj->text().toStdString(), "50.0");  // 100 - 50
  EXPECT_EQ(f->edCalefaccion->text().toStdString(), "40.0");
  EXPECT_EQ(f->edCaleMinima->text().toStdString(), "50.0");
  ASSERT_TRUE(r->DameResEdificioKwelt()->CalculaCumple());
  EXPECT_EQ(f->lbCumple->text().toStdString(), "NO CUMPLIMIENTO DE REGLAMENTACIÓN TÉRMICA");
  v.PonVeredicto(registromotor::Veredicto::Cumple);
  v.CargaDatos();
  EXPECT_EQ(f->lbCumple->text().toStdString(), "CUMPLIMIENTO DE REGLAMENTACIÓN TÉRMICA");
  EXPECT_EQ(f->sgEspacios->columnCount(), 6);
}

}  // namespace
