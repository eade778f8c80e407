// The certification results form over a view whose results are set by hand: the four
// result tables and their placing, the rating label read back pixel by pixel, the
// indicator grids, the JPEG of the reports and the modal showing.
#include "results/ui/TforResultadosTB.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <map>

#include "../CertificacionPrueba.h"
#include "FicherosPrueba.h"
#include "../EntornoResultados.h"
#include "EntornoInforme.h"
#include "reports/DocumentoPDFTarvo.h"
#include "results/graficos/EtiquetaCalificacion.h"
#include "core/Contenedor.h"

namespace {

using pruebas::CatalogoEnergias;
using pruebas::PlantaLuz;

class TforResultadosTBTest : public EntornoResultados {
 protected:
  void SetUp() override {
    EntornoResultados::SetUp();
    catalogo.anade("Electricidad", "2.000", "0.500", "3.000", "1.000");
    certificacion::PonCatalogos(&catalogo);
    TforResultadosTB::Registra(true);
    vista = std::make_unique<VistaResultadosTB>();
    form = dynamic_cast<TforResultadosTB*>(vista->DameFormulario());
    ASSERT_NE(form, nullptr);
  }
  void TearDown() override {
    vista.reset();
    certificacion::PonCreaFormulario(nullptr);
    certificacion::PonCatalogos(nullptr);
    EntornoResultados::TearDown();
  }
  // The building of the run: 100 m², lighting 10 and 20 kWh/m² of object and reference.
  void edificio(const std::string& tipo, bool peninsular = true, double area = 100.0) {
    Edificio::Libera();
    Edificio* e = Edificio::DameInstancia("Edificio");
    e->PonPropiedad("Tipo edificio", tipo);
    e->PonPropiedad("Peninsular", peninsular);
    e->AnadeHijo(new PlantaLuz(area, 10.0, 20.0));
    vista->tipoEdificio = tipo;
    vista->superficieUtil = float(area);
  }
  void valores() {
    vista->demanda = {12.34f, 5.06f, 20.0f, 8.0f, 0.0f, 0.0f};
    vista->energiaFinal = {1.04f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 0.0f, 0.0f};
    vista->energiaPrimaria = {10.0f, 20.0f, 30.0f, 11.0f, 21.0f, 31.0f, 0.0f, 0.0f};
    vista->emisiones = {2.5f, 3.25f, 0.04f, 3.0f, 4.0f, 1.0f, 0.0f, 0.0f};
  }
  static std::string t(QTableWidget* g, int r, int c) {
    QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().toStdString() : std::string("<none>");
  }
  static QColor pixel(const QImage& imagen, int x, int y) { return QColor(imagen.pixel(x, y)); }
  // A dark pixel left of x between rows y0 and y1: some text drawn there.
  static bool tieneNegroAntesDe(const QImage& imagen, int x1, int y0, int y1) {
    for (int x = 0; x < x1; ++x)
      for (int y = y0; y <= y1; ++y)
        if (QColor(imagen.pixel(x, y)).lightness() < 60) return true;
    return false;
  }

  CatalogoEnergias catalogo;
  std::unique_ptr<VistaResultadosTB> vista;
  TforResultadosTB* form = nullptr;
};

// ---- Result tables

TEST_F(TforResultadosTBTest, ResidentialTablesHaveSixRowsAndTotalsWithoutLighting) {
  edificio("Unifamiliar");
  valores();
  vista->Muestra();
  for (QTableWidget* g : {form->sgEspaciosEF, form->sgEspaciosEP, form->sgEspaciosEmi}) {
    EXPECT_EQ(g->rowCount(), 6);
    EXPECT_EQ(g->height(), 130);
    EXPECT_EQ(g->width(), 594);
    // The first column holds its bold caption whole ("Consumos Energía Primaria").
    QFont negrita = g->font();
    negrita.setBold(true);
    EXPECT_LE(QFontMetrics(negrita).horizontalAdvance(QString::fromStdString(t(g, 1, 0))) + 6, g->columnWidth(0))
        << t(g, 1, 0);
    EXPECT_EQ(t(g, 5, 0), "Total");
    EXPECT_EQ(t(g, 0, 1), "Edificio Objeto");
    EXPECT_EQ(g->columnSpan(0, 1), 2);
    EXPECT_EQ(t(g, 0, 3), "Edificio Referencia");
    EXPECT_EQ(g->columnSpan(0, 3), 2);
  }
  EXPECT_TRUE(form->NotaInformativa->isHidden());
  EXPECT_EQ(t(form->sgEspaciosDem, 1, 0), "Demandas");
  EXPECT_EQ(t(form->sgEspaciosEF, 1, 0), "Consumos Energía Final");
  EXPECT_EQ(t(form->sgEspaciosEmi, 1, 1), "kgCO2/m²");
  EXPECT_EQ(t(form->sgEspaciosEmi, 1, 2), "kgCO2/año");
  // 1.04 + 2 + 3 = 6.04 and 4 + 5 + 6 = 15; a year: 604.0, not 6.0 × 100.
  EXPECT_EQ(t(form->sgEspaciosEF, 5, 1), " 6.0  ");
  EXPECT_EQ(t(form->sgEspaciosEF, 5, 2), " 604.0  ");
  EXPECT_EQ(t(form->sgEspaciosEF, 5, 3), " 15.0  ");
  // A year is the rounding of v × S: 1.04 × 100 = 104.0 where the cell shows 1.0.
  EXPECT_EQ(t(form->sgEspaciosEF, 2, 1), " 1.0  ");
  EXPECT_EQ(t(form->sgEspaciosEF, 2, 2), " 104.0  ");
  EXPECT_EQ(t(form->sgEspaciosDem, 2, 1), " 12.3  ");
  EXPECT_EQ(t(form->sgEspaciosDem, 2, 2), " 1234.0  ");
  EXPECT_EQ(form->sgEspaciosDem->rowCount(), 4);
  EXPECT_EQ(form->sgEspaciosDem->height(), 88);
  // The summary is written beside the tables.
  EXPECT_TRUE(std::filesystem::exists(dir_ + "resultados/resumenresultados.txt"));
}

TEST_F(TforResultadosTBTest, TheYearlyCo2IsTheRunsNotTheRoundedValueTimesTheArea) {
  // Heating CO2 rated as 2.7 kg/m² from 2.6833 (515.2 kg over 192 m²): the year shows
  // 515.2, not 2.7 × 192 = 518.4; the total likewise.
  edificio("Terciario", true, 192.0);
  valores();
  vista->emisiones = {2.7f, 7.8f, 0.0f, 10.0f, 10.0f, 0.0f, 0.0f, 0.0f};
  vista->emisionesExactas = {515.2f / 192, 1497.3f / 192, 0.0f, 10.0f, 10.0f, 0.0f, 0.0f, 0.0f};
  vista->iluminacionEmisiones = {7.2f, 28.5f};
  vista->iluminacionEmisionesExacta = 1372.9f / 192;
  vista->claseEmisiones = {"A", "C", "A", "", "", ""};
  vista->DibujaEtiquetas();
  auto anual = [&](int fila) { return form->GrdEmisiones->item(fila, 3)->text().trimmed().toStdString(); };
  EXPECT_EQ(anual(1), "515.2");
  EXPECT_EQ(anual(2), "1497.3");
  EXPECT_EQ(anual(4), "1372.9");
  EXPECT_EQ(anual(5), "3385.4");
  EXPECT_EQ(form->GrdEmisiones->item(1, 2)->text().trimmed().toStdString(), "2.7");
}

// One run of the bundled office as its rating leaves the view (192 useful m², the
// simulator's reports in kWh and kg a year, lighting 11.0176 and 43.82 kWh/m² of object
// and reference at 2.603 and 0.649): every output shows each figure as its own rounding
// says, and every year is the run's. Worked by hand: heating CO2 998.061599 / 192 = 5.198
// is rated 5.2, its year 998.1, not 5.2 × 192 = 998.4; the total rated is 5.2 + 9.0 +
// 0.0 + 7.2 = 21.4 (the rounded rows), its year (998.06 + 1719.29 + 0.649 × 11.0176 ×
// 192) = 4090.2, not 4099.3; primary heating 4003.011315 / 192 = 20.849 is 20.9 where
// the rule of 0.444 rounds it and 20.8 in the summary, which rounds to the nearest tenth;
// the reference's cooling CO2 2524.644354 / 192 = 13.149 is 13.2 and 13.1 alike.
TEST_F(TforResultadosTBTest, TheOfficesFiguresInEveryOutputOfOneRun) {
  const float area = 192.0f;
  catalogo.anade("Electricidad", "2.603", "0.649");
  Edificio::Libera();
  Edificio* e = Edificio::DameInstancia("Edificio");
  e->PonPropiedad("Tipo edificio", std::string("Terciario"));
  e->PonPropiedad("Peninsular", true);
  e->AnadeHijo(new PlantaLuz(area, 11.0176, 43.82));
  vista->tipoEdificio = "Terciario";
  vista->superficieUtil = area;
  auto m2 = [&](double anual) { return float(anual / area); };
  vista->demanda = {12.45f, 27.73f, 26.78f, 30.33f, 0.0f, 0.0f};
  vista->energiaFinal = {m2(1537.8453), m2(2649.136696), 0.0f, m2(11207.094377), m2(3890.052934), 0.0f, 0.0f, 0.0f};
  vista->energiaPrimaria = {m2(4003.011315), m2(6895.702818), 0.0f, m2(12114.869021), m2(10125.807787), 0.0f,
                            0.0f, 0.0f};
  vista->emisionesExactas = {m2(998.061599), m2(1719.289715), 0.0f, m2(3216.436086), m2(2524.644354), 0.0f,
                             0.0f, 0.0f};
  vista->emisiones = vista->emisionesExactas;
  vista->emisiones[0] = 5.2f;
  vista->emisiones[1] = 9.0f;
  vista->iluminacionEmisionesExacta = 0.649f * 11.0176f;
  vista->iluminacionEmisiones = {7.2f, 0.649f * 43.82f};
  vista->iluminacionPrimaria = {2.603f * 11.0176f, 2.603f * 43.82f};
  vista->claseDemanda = {"B", "C", "", ""};
  vista->claseEmisiones = {"A", "C", "A", "", "", ""};
  vista->clasePrimaria = {"A", "C", "A", "", "", ""};
  vista->claseIluminacionEmisiones = vista->claseIluminacionPrimaria = "A";
  vista->totalEmisionesObjeto.valor = 5.2f + 9.0f + 0.0f + 7.2f;
  vista->totalEmisionesObjeto.clase = vista->totalPrimariaObjeto.clase = "A";
  vista->Muestra();
  vista->DibujaEtiquetas();
  std::vector<std::string> pdf;
  vista->EscribePDFTablas(pdf);
  auto enPdf = [&](const std::string& titulo, size_t k) {
    for (size_t i = 0; i + 3 < pdf.size(); i += 4)
      if (pdf[i] == titulo) return pdf[i + k];
    return std::string("<none>");
  };
  struct Celda {
    const char* donde;
    std::string visto, esperado;
  };
  auto tab = [&](QTableWidget* g, int r, int c) { return QString::fromStdString(t(g, r, c)).trimmed().toStdString(); };
  const Celda celdas[] = {
      // "Resultados": the CO2 per m² as rated, the years of the run.
      {"Resultados, CO2 calefacción", tab(form->sgEspaciosEmi, 2, 1), "5.2"},
      {"Resultados, CO2 calefacción al año", tab(form->sgEspaciosEmi, 2, 2), "998.1"},
      {"Resultados, CO2 refrigeración al año", tab(form->sgEspaciosEmi, 3, 2), "1719.3"},
      {"Resultados, CO2 iluminación", tab(form->sgEspaciosEmi, 5, 1), "7.2"},
      {"Resultados, CO2 iluminación al año", tab(form->sgEspaciosEmi, 5, 2), "1372.9"},
      {"Resultados, CO2 total", tab(form->sgEspaciosEmi, 6, 1), "21.4"},
      {"Resultados, CO2 total al año", tab(form->sgEspaciosEmi, 6, 2), "4090.2"},
      {"Resultados, CO2 refrigeración de referencia", tab(form->sgEspaciosEmi, 3, 3), "13.2"},
      {"Resultados, CO2 total de referencia", tab(form->sgEspaciosEmi, 6, 3), "58.3"},
      {"Resultados, CO2 total de referencia al año", tab(form->sgEspaciosEmi, 6, 4), "11201.4"},
      {"Resultados, primaria calefacción", tab(form->sgEspaciosEP, 2, 1), "20.9"},
      {"Resultados, primaria calefacción al año", tab(form->sgEspaciosEP, 2, 2), "4003.0"},
      {"Resultados, primaria total", tab(form->sgEspaciosEP, 6, 1), "85.4"},
      {"Resultados, final total", tab(form->sgEspaciosEF, 6, 1), "32.8"},
      // "Gráfico".
      {"Gráfico, CO2 calefacción", tab(form->GrdEmisiones, 1, 2), "5.2"},
      {"Gráfico, CO2 calefacción al año", tab(form->GrdEmisiones, 1, 3), "998.1"},
      {"Gráfico, CO2 total", tab(form->GrdEmisiones, 5, 2), "21.4"},
      {"Gráfico, CO2 total al año", tab(form->GrdEmisiones, 5, 3), "4090.2"},
      {"Gráfico, primaria calefacción", tab(form->GrdPrimaria, 1, 2), "20.9"},
      {"Gráfico, primaria total", tab(form->GrdPrimaria, 5, 2), "85.4"},
      // The certificate's tables (and the headless lines, which print them).
      {"certificado, CO2 calefacción al año", enPdf("Emisiones CO2 calefacción", 3), " 998.1 "},
      {"certificado, CO2 total", enPdf("Emisiones CO2 totales", 2), " 21.4 "},
      {"certificado, CO2 total al año", enPdf("Emisiones CO2 totales", 3), " 4090.2 "},
      {"certificado, primaria calefacción", enPdf("Consumo energía primaria calefacción", 2), " 20.9 "},
      {"certificado, primaria total", enPdf("Consumo energía primaria totales", 2), " 85.4 "},
  };
  for (const Celda& c : celdas) EXPECT_EQ(c.visto, c.esperado) << c.donde;
  // The summary rounds to the nearest tenth; its totals are of the rows' values.
  const std::string resumen = prueba::lee(dir_ + "resultados/resumenresultados.txt");
  for (const char* linea : {"\r\n\t\t21.4\t\t\tA\r\n",                 // the rating: the CO2 total
                            "\r\nCalefacci\xF3n:\t20.8\t\t\t63.1\r\n",  // primary heating
                            "\r\nTotal:\t\t85.4\t\t\t229.9\r\n",        // primary total
                            "\r\nRefrigeraci\xF3n:\t9.0\t\t\t13.1\r\n",  // CO2 cooling
                            "\r\nTotal:\t\t21.4\t\t\t58.3\r\n"})        // CO2 total
    EXPECT_NE(resumen.find(linea), std::string::npos) << linea << "\n" << resumen;
}

// The house: its CO2 rows rated rounded (all six), its years the run's, the reference's
// hot water not available in either column.
TEST_F(TforResultadosTBTest, TheHousesYearlyCo2IsTheRunsInTheResultsTab) {
  edificio("Unifamiliar", true, 192.0);
  valores();
  auto m2 = [](double anual) { return float(anual / 192.0); };
  vista->emisionesExactas = {m2(995.3285), m2(1328.143598), m2(468.703993), 16.93f, 11.27f, NAN, 0.0f, 0.0f};
  vista->emisiones = {5.2f, 6.9f, 2.4f, 16.9f, 11.3f, NAN, 0.0f, 0.0f};
  vista->Muestra();
  auto tab = [&](int r, int c) { return QString::fromStdString(t(form->sgEspaciosEmi, r, c)).trimmed().toStdString(); };
  EXPECT_EQ(tab(2, 1), "5.2");
  EXPECT_EQ(tab(2, 2), "995.3");  // not 5.2 × 192 = 998.4
  EXPECT_EQ(tab(4, 2), "468.7");
  EXPECT_EQ(tab(5, 1), "14.5");
  EXPECT_EQ(tab(5, 2), "2792.2");  // 995.33 + 1328.14 + 468.70, not 14.5 × 192 = 2784.0
  EXPECT_EQ(tab(2, 4), "3250.6");  // 16.93 × 192
  EXPECT_EQ(tab(4, 3), "no disponible");
  EXPECT_EQ(tab(4, 4), "no disponible");
  EXPECT_EQ(tab(5, 4), "no disponible");
}

TEST_F(TforResultadosTBTest, TheUnmetEnergyHasItsOwnLineBelowTheTables) {
  edificio("Terciario");
  valores();
  vista->noCubierta = {500.0f, 250.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  vista->emisionesSustitucion = {1.5f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  vista->primariaSustitucion = {6.0f, 4.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  vista->aireExterior = {300.0f, 40.0f, 0.0f, 310.0f, 41.0f, 0.0f};
  vista->Muestra();
  const std::string texto = form->NotaNoCubierta->text().toStdString();
  EXPECT_NE(texto.find("edificio objeto 750.0 kWh/año (2.5 kgCO2/m², 10.0 kWh/m² de energía primaria)"),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("edificio de referencia 0.0 kWh/año"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Aire exterior de los sistemas: edificio objeto 300.0 kWh/año de calefacción y 40.0 de "
                       "refrigeración; edificio de referencia 310.0 y 41.0"),
            std::string::npos)
      << texto;
  // Below the last table and the tertiary note, not over them, and inside the page.
  QScrollArea* area = form->AreaNoCubierta;
  EXPECT_GE(area->y(), form->NotaInformativa->y() + form->NotaInformativa->height());
  EXPECT_LE(area->y() + area->height(), form->tsResultados->height());
  // Longer than its room, it scrolls: clicks on the scroll bar's lower end bring its last
  // line into view.
  form->show();
  form->PageControl1->setCurrentWidget(form->tsResultados);
  QApplication::processEvents();
  QScrollBar* barra = area->verticalScrollBar();
  ASSERT_TRUE(barra->isVisible());
  ASSERT_GT(barra->maximum(), 0);
  for (int i = 0; i < 20 && barra->value() < barra->maximum(); ++i)
    QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(barra->width() / 2, barra->height() - 3));
  EXPECT_EQ(barra->value(), barra->maximum());
  const QPoint fin = form->NotaNoCubierta->mapTo(area->viewport(), QPoint(0, form->NotaNoCubierta->height() - 1));
  EXPECT_LT(fin.y(), area->viewport()->height());
}

// One rounding of each figure of what the systems did: the office's outdoor air for
// heating, 7082.749 kWh, reads 7082.7 in the form's note as in the headless print (the
// tables' rule of 0.444 would give 7082.8); 907.746 kWh unmet reads 907.7 in the note and
// in the certificate's row.
TEST_F(TforResultadosTBTest, TheNotesFiguresAreRoundedAsTheCertificateAndThePrintRoundThem) {
  edificio("Terciario");
  valores();
  vista->noCubierta = {907.746f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  vista->demandaSistemas = {9487.134f, 6383.391f, 0.0f, 0.0f, 0.0f, 0.0f};
  vista->aireExterior = {7082.749f, 886.757f, 0.0f, 7082.749f, 886.757f, 0.0f};
  vista->Muestra();
  const std::string nota = form->NotaNoCubierta->text().toStdString();
  EXPECT_NE(nota.find("edificio objeto 907.7 kWh/año"), std::string::npos) << nota;
  EXPECT_NE(nota.find("edificio objeto 7082.7 kWh/año de calefacción y 886.8 de refrigeración"), std::string::npos)
      << nota;
  EXPECT_EQ(VistaResultadosTB::UnaDecima(7082.749f), 7082.7);
  auto grabador = std::make_unique<PDFGrabador>();
  PDFGrabador* g = grabador.get();
  DocumentoPDFTarvo documento(std::move(grabador));
  ASSERT_TRUE(documento.Abre("redondeo"));
  documento.NuevaPagina();
  vista->EscribePDFNoCubierta(documento, true);
  documento.Cierra();
  EXPECT_NE(g->texto("907.7"), nullptr);
  EXPECT_EQ(g->texto("907.8"), nullptr);
}

// The note is read whole once the window is made taller: the tables keep their places,
// the note's room grows with the window, its scroll bar goes and "Cerrar" stays at the foot.
TEST_F(TforResultadosTBTest, TheNoteGrowsWithTheWindow) {
  edificio("Terciario");
  valores();
  vista->noCubierta = {500.0f, 250.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  vista->aireExterior = {300.0f, 40.0f, 0.0f, 310.0f, 41.0f, 0.0f};
  vista->Muestra();
  form->show();
  form->PageControl1->setCurrentWidget(form->tsResultados);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  QScrollArea* area = form->AreaNoCubierta;
  ASSERT_TRUE(area->verticalScrollBar()->isVisible());
  const int alto = area->height(), yTabla = form->sgEspaciosEmi->y(), yNota = area->y();
  const int altoVentana = form->height() + 300;
  // As the window manager resizes it: through the window, not the widget.
  form->windowHandle()->resize(form->width(), altoVentana);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->height() == altoVentana; }, 2000));
  QApplication::processEvents();
  EXPECT_EQ(area->height(), alto + 300);
  EXPECT_EQ(area->y(), yNota);
  EXPECT_EQ(form->sgEspaciosEmi->y(), yTabla);
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(form->Cerrar->y() + form->Cerrar->height(), altoVentana - 12);
  // Never smaller than its tables.
  EXPECT_EQ(form->minimumSize(), QSize(871, 685));
}

TEST_F(TforResultadosTBTest, TertiaryTablesAddLightingFromTheSiteFactors) {
  struct Caso {
    bool peninsular;
    const char* primaria;  // lighting 10 × the primary-energy factor
    const char* emisiones;
  };
  for (const Caso& c : {Caso{true, " 20.0  ", " 5.0  "}, Caso{false, " 30.0  ", " 10.0  "}}) {
    SCOPED_TRACE(c.peninsular);
    edificio("Terciario", c.peninsular);
    valores();
    vista->Muestra();
    for (QTableWidget* g : {form->sgEspaciosEF, form->sgEspaciosEP, form->sgEspaciosEmi}) {
      EXPECT_EQ(g->rowCount(), 7);
      EXPECT_EQ(g->height(), 151);
      EXPECT_EQ(t(g, 5, 0), "Iluminación");
      EXPECT_EQ(t(g, 6, 0), "Total");
    }
    EXPECT_FALSE(form->NotaInformativa->isHidden());
    EXPECT_EQ(t(form->sgEspaciosDem, 1, 0), "* Demandas");
    EXPECT_EQ(form->sgEspaciosDem->rowCount(), 4);
    EXPECT_EQ(form->sgEspaciosDem->height(), 88);
    EXPECT_EQ(t(form->sgEspaciosEF, 5, 1), " 10.0  ");
    EXPECT_EQ(t(form->sgEspaciosEF, 5, 3), " 20.0  ");
    EXPECT_EQ(t(form->sgEspaciosEF, 6, 1), " 16.0  ");  // 1.04 + 2 + 3 + 10
    EXPECT_EQ(t(form->sgEspaciosEP, 5, 1), c.primaria);
    EXPECT_EQ(t(form->sgEspaciosEmi, 5, 1), c.emisiones);
    // The other rows are the view's values whatever the site.
    EXPECT_EQ(t(form->sgEspaciosEP, 2, 1), " 10.0  ");
  }
  // A residential building after it drops the seventh row; a type that only looks like
  // "Terciario" is residential.
  for (const char* tipo : {"Unifamiliar", "terciario", "Terciario "}) {
    edificio(tipo);
    vista->Muestra();
    EXPECT_EQ(form->sgEspaciosEP->rowCount(), 6) << tipo;
    EXPECT_EQ(t(form->sgEspaciosEP, 5, 0), "Total") << tipo;
    EXPECT_TRUE(form->NotaInformativa->isHidden()) << tipo;
  }
}

TEST_F(TforResultadosTBTest, NumberCellsHaveOneDecimalAndTheirBlanksUnderEitherSeparator) {
  for (char separador : {'.', ','}) {
    ConfiguracionRegional::PonSeparadorDecimal(separador);
    edificio("Terciario");
    valores();
    vista->energiaFinal[1] = 0.0f;
    vista->Muestra();
    const QRegularExpression patron(QStringLiteral("^ \\d+[%1]\\d  $").arg(QChar(separador)));
    for (QTableWidget* g : {form->sgEspaciosDem, form->sgEspaciosEF, form->sgEspaciosEP, form->sgEspaciosEmi})
      for (int r = 2; r < g->rowCount(); ++r)
        for (int c = 1; c < 5; ++c)
          EXPECT_TRUE(patron.match(g->item(r, c)->text()).hasMatch())
              << separador << " " << r << "," << c << " [" << g->item(r, c)->text().toStdString() << "]";
    EXPECT_EQ(t(form->sgEspaciosEF, 3, 1), std::string(" 0") + separador + "0  ");
  }
}

TEST_F(TforResultadosTBTest, WithoutElectricityTheLightingEnergyIsNotInvented) {
  catalogo.tipos.erase("Electricidad");
  edificio("Terciario");
  valores();
  vista->Muestra();
  EXPECT_EQ(t(form->sgEspaciosEF, 5, 1), " 10.0  ");  // final energy needs no factor
  for (QTableWidget* g : {form->sgEspaciosEP, form->sgEspaciosEmi})
    for (int r : {5, 6})
      for (int c = 1; c < 5; ++c) EXPECT_EQ(t(g, r, c), "-");
}

TEST_F(TforResultadosTBTest, TablesAreCentredAndSpacedOnTheirPage) {
  edificio("Unifamiliar");
  vista->Muestra();
  ASSERT_EQ(form->tsResultados->size(), QSize(863, 613));
  // Left (863 − 594) / 2; gap (613 − (88 + 3 × 130)) / 5 = 27, half of it between tables.
  for (QWidget* w : {static_cast<QWidget*>(form->sgEspaciosDem), static_cast<QWidget*>(form->sgEspaciosEF),
                     static_cast<QWidget*>(form->sgEspaciosEP), static_cast<QWidget*>(form->sgEspaciosEmi),
                     static_cast<QWidget*>(form->NotaInformativa)})
    EXPECT_EQ(w->x(), 134);
  EXPECT_EQ(form->sgEspaciosDem->y(), 27);
  EXPECT_EQ(form->sgEspaciosEF->y(), 27 + 88 + 13);
  EXPECT_EQ(form->sgEspaciosEP->y(), 128 + 130 + 13);
  EXPECT_EQ(form->sgEspaciosEmi->y(), 271 + 130 + 13);
  EXPECT_EQ(form->NotaInformativa->y(), 584);
}

// ---- Rating label

TEST(PosicionFlecha, ArrowHeightPerClass) {
  VistaResultadosTB v;
  v.totalEmisionesReferencia.i = 10.0f;
  v.totalEmisionesReferencia.i2 = 12.0f;
  v.totalEmisionesReferencia.r = 1.5f;  // Cef = (1.2 · 1.5 − 1) / 1 + 0.6 = 1.4
  struct Caso {
    const char* tipo;
    const char* letra;
    float v, c2, y, x;
  };
  const Caso casos[] = {
      {"Unifamiliar", "A", -0.3f, 0.0f, 60.0f, 135.0f},   {"Unifamiliar", "B", 0.15f, 0.0f, 95.0f, 155.0f},
      {"Unifamiliar", "B", 0.499f, 0.0f, 124.91f, 155.0f}, {"Unifamiliar", "D", 1.375f, 0.0f, 180.0f, 195.0f},
      {"Unifamiliar", "F", 9.0f, 1.25f, 250.0f, 235.0f},  {"Unifamiliar", "G", 0.2f, 0.2f, 285.0f, 255.0f},
      {"Terciario", "A", 0.2f, 0.0f, 75.0f, 135.0f},      {"Terciario", "F", 1.8f, 9.0f, 250.0f, 235.0f},
      {"Terciario", "G", 5.0f, 5.0f, 270.0f, 255.0f},
  };
  for (const Caso& c : casos) {
    v.tipoEdificio = c.tipo;
    float x = 0, y = 0;
    int rgb[3];
    ASSERT_TRUE(v.PosicionFlecha(c.letra, c.v, c.c2, x, y, rgb)) << c.tipo << c.letra;
    EXPECT_NEAR(y, c.y, 0.01) << c.tipo << " " << c.letra << " " << c.v;
    EXPECT_EQ(x, c.x);
  }
  // E spans C1 from 1.75 to Cef; a reference whose R is 1 gives no interval: the bar's top.
  v.tipoEdificio = "Unifamiliar";
  float x = 0, y = 0;
  int rgb[3];
  v.totalEmisionesReferencia.r = 1.0f;
  ASSERT_TRUE(v.PosicionFlecha("E", 1.8f, 0.0f, x, y, rgb));
  EXPECT_EQ(y, 200.0f);
  EXPECT_EQ(QColor(rgb[0], rgb[1], rgb[2]), QColor(255, 178, 0));
  EXPECT_FALSE(v.PosicionFlecha("-", 0.1f, 0.0f, x, y, rgb));
}

TEST_F(TforResultadosTBTest, ResidentialLabelDrawsBarsLimitsAndBothArrows) {
  edificio("Unifamiliar");
  vista->limiteClase = {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f};
  vista->totalEmisionesObjeto = {0.15f, 0.0f, "B", 23.44f};
  vista->totalEmisionesReferencia = {0.0f, 1.2f, "G", 70.0f};
  vista->DibujaEtiquetas();
  const QImage& img = form->DameImagen();
  ASSERT_EQ(img.size(), QSize(863, 321));
  EXPECT_EQ(pixel(img, 90, 62), QColor(0, 255, 0));
  EXPECT_EQ(pixel(img, 200, 272), QColor(255, 0, 0));
  // The object arrow in B at the top of its bar: body from y = 80 to 110, x 350 to 430.
  EXPECT_EQ(pixel(img, 420, 82), QColor(77, 255, 0));
  // The reference arrow in G at y = 285: body from x = 631 to 711, y 270 to 300.
  EXPECT_EQ(pixel(img, 700, 273), QColor(255, 0, 0));
  // Grid lines: the reference column's left edge at xR + 1 = 582.
  for (int y : {60, 150, 250}) EXPECT_EQ(pixel(img, 582, y), QColor(0, 0, 255)) << y;
  // The reference arrow's guide line at its point's height, on the G bar's rows, crosses
  // it in black.
  EXPECT_EQ(pixel(img, 582, 285), QColor(Qt::black));
  EXPECT_EQ(pixel(img, 300, 150), QColor(0, 0, 255));
  EXPECT_EQ(pixel(img, 450, 54), QColor(0, 0, 255));
  // The title and the indicator's caption stay left of the building's column: its line
  // is whole beside them.
  for (int y = 0; y < 54; ++y) EXPECT_EQ(pixel(img, 300, y), QColor(0, 0, 255)) << y;
  EXPECT_TRUE(tieneNegroAntesDe(img, 300, 5, 25)) << "no title";
  // Limit texts over the bars (black glyphs on the class colour) and the reference heading.
  auto tieneNegro = [&](int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y)
        if (QColor(img.pixel(x, y)).lightness() < 60) return true;
    return false;
  };
  EXPECT_TRUE(tieneNegro(15, 65, 70, 85));
  EXPECT_TRUE(tieneNegro(680, 5, 860, 45));
  // The grids follow the drawing.
  EXPECT_EQ(form->GrdEmisiones->columnCount(), 7);

  // The same form drawing a tertiary building next: no reference column, no heading, no
  // limits, and nothing left over from the residential picture.
  edificio("Terciario");
  vista->totalEmisionesObjeto = {0.2f, 0.0f, "A", 3.0f};
  vista->DibujaEtiquetas();
  const QImage& ter = form->DameImagen();
  for (int y = 60; y <= 300; ++y) ASSERT_NE(pixel(ter, 582, y), QColor(0, 0, 255)) << y;
  for (int x = 680; x <= 860; ++x)
    for (int y = 5; y <= 45; ++y) ASSERT_EQ(pixel(ter, x, y), QColor(Qt::white)) << x << "," << y;
  for (int x = 631; x <= 711; ++x) ASSERT_EQ(pixel(ter, x, 285), QColor(Qt::white)) << x;
  EXPECT_FALSE(tieneNegro(15, 65, 60, 85));
  EXPECT_EQ(pixel(ter, 90, 62), QColor(0, 255, 0));
  // A at ratio 0.2: y = 75, body from y = 60; its guide line from the A bar's end runs at
  // 75, on the A bar's rows (60 to 90), and nothing of it reaches the B bar's (95 to 125).
  EXPECT_EQ(pixel(ter, 420, 62), QColor(0, 255, 0));
  EXPECT_EQ(pixel(ter, 200, 75), QColor(Qt::black));
  for (int y = 91; y <= 125; ++y) EXPECT_EQ(pixel(ter, 200, y), QColor(Qt::white)) << y;
  EXPECT_EQ(form->GrdEmisiones->columnCount(), 4);
  EXPECT_EQ(form->imgDibujo->pixmap()->toImage().pixel(90, 62), QColor(0, 255, 0).rgb());
}

// The label the reports place, drawn from the view as the form draws it.
TEST_F(TforResultadosTBTest, TheLabelIsSavedAsAJpegOverAnEarlierFile) {
  edificio("Unifamiliar");
  vista->totalEmisionesObjeto = {0.15f, 0.0f, "B", 23.44f};
  EtiquetaCalificacion etiqueta;
  etiqueta.Dibuja(*vista);
  const std::string ruta = dir_ + "temporal/graficoEdi.jpg";
  std::ofstream(ruta, std::ios::binary) << "not a picture";
  ASSERT_TRUE(etiqueta.Guarda(ruta, 100));
  QImageReader lector(QString::fromStdString(ruta));
  EXPECT_EQ(lector.format(), "jpeg");
  const QImage leida = lector.read();
  ASSERT_FALSE(leida.isNull());
  EXPECT_EQ(leida.size(), QSize(863, 321));
  const QColor a(leida.pixel(90, 62));
  EXPECT_LT(a.red(), 20);
  EXPECT_GT(a.green(), 235);
}

TEST_F(TforResultadosTBTest, TheSavedLabelReplacesALinkPlantedAtTheName) {
  edificio("Unifamiliar");
  EtiquetaCalificacion etiqueta;
  etiqueta.Dibuja(*vista);
  const std::string ruta = dir_ + "temporal/graficoEdi.jpg";
  const std::string ajeno = dir_ + "ajeno.txt";
  std::ofstream(ajeno) << "ajeno";
  std::filesystem::remove(ruta);
  std::filesystem::create_symlink(ajeno, ruta);
  ASSERT_TRUE(etiqueta.Guarda(ruta, 100));
  EXPECT_FALSE(std::filesystem::is_symlink(ruta));
  EXPECT_EQ(QImageReader(QString::fromStdString(ruta)).format(), "jpeg");
  std::string contenido;
  std::ifstream(ajeno) >> contenido;
  EXPECT_EQ(contenido, "ajeno");
}

TEST_F(TforResultadosTBTest, ReportSectionPlacesTheLabel) {
  edificio("Unifamiliar");
  vista->totalEmisionesObjeto = {0.15f, 0.0f, "B", 23.44f};
  const std::string ruta = dir_ + "temporal/graficoEdi.jpg";
  EtiquetaCalificacion etiqueta;
  etiqueta.Dibuja(*vista);
  ASSERT_TRUE(etiqueta.Guarda(ruta, 100));
  auto grabador = std::make_unique<PDFGrabador>();
  PDFGrabador* g = grabador.get();
  DocumentoPDFTarvo documento(std::move(grabador));
  ASSERT_TRUE(documento.Abre("certificado"));
  vista->EscribePDFGrafico(documento, ruta);
  bool titulo = false;
  for (const auto& l : g->de("show_xy")) titulo = titulo || l.texto.find("Resultados") != std::string::npos;
  EXPECT_TRUE(titulo);
  const auto imagenes = g->de("place_image");
  ASSERT_EQ(imagenes.size(), 1u);
  EXPECT_GT(imagenes[0].v[2], 0.0f);  // a visible size
  EXPECT_TRUE(documento.Cierra());
}

// The summary cannot be written: the tables stay filled and a line says so.
TEST_F(TforResultadosTBTest, ASummaryThatCannotBeWrittenIsReported) {
  edificio("Unifamiliar");
  valores();
  std::filesystem::remove_all(dir_ + "resultados");
  testing::internal::CaptureStderr();
  vista->Muestra();
  const std::string errores = testing::internal::GetCapturedStderr();
  EXPECT_NE(errores.find("No se pudo escribir el resumen de resultados"), std::string::npos) << errores;
  EXPECT_EQ(t(form->sgEspaciosDem, 2, 1), " 12.3  ");
}

// ---- Indicator grids

TEST_F(TforResultadosTBTest, ResidentialIndicatorGridsShowBothBuildings) {
  edificio("Unifamiliar");
  vista->demanda = {12.34f, 0.0f, 20.0f, 8.0f, 0.0f, 0.0f};
  vista->claseDemanda = {"B", "C", "D", ""};
  vista->emisiones = {2.5f, 3.25f, 0.04f, 3.0f, 4.0f, 1.06f, 0.0f, 0.0f};
  vista->claseEmisiones = {"A", "", "E", "B", "C", "D"};
  vista->energiaPrimaria = {10.0f, 20.0f, 30.0f, 11.0f, 21.0f, 31.0f, 0.0f, 0.0f};
  vista->clasePrimaria = {"A", "B", "C", "D", "E", "F"};
  vista->totalEmisionesObjeto.clase = "C";
  vista->totalEmisionesReferencia.clase = "D";
  vista->DibujaEtiquetas();
  for (QTableWidget* g : {form->GrdDemandas, form->GrdEmisiones, form->GrdPrimaria}) {
    EXPECT_EQ(g->columnCount(), 7);
    EXPECT_EQ(g->columnWidth(0), 300);
    EXPECT_EQ(g->columnWidth(6), 94);
  }
  EXPECT_EQ(form->GrdEmisiones->rowCount(), 5);
  EXPECT_EQ(form->GrdEmisiones->geometry(), QRect(1, 375, 864, 94));
  EXPECT_EQ(form->GrdPrimaria->geometry(), QRect(1, 466, 864, 94));
  EXPECT_EQ(form->GrdDemandas->rowCount(), 3);
  EXPECT_EQ(t(form->GrdDemandas, 1, 0), "Demanda calefacción");
  EXPECT_EQ(t(form->GrdDemandas, 1, 1), " B ");
  EXPECT_EQ(t(form->GrdDemandas, 1, 2), " 12.3 ");
  EXPECT_EQ(t(form->GrdDemandas, 1, 3), " 1234.0 ");
  EXPECT_EQ(t(form->GrdDemandas, 0, 5), "kWh/m²");
  EXPECT_EQ(t(form->GrdEmisiones, 0, 6), "kgCO2/año");
  EXPECT_EQ(t(form->GrdDemandas, 2, 3), " 0.0 ");
  EXPECT_EQ(t(form->GrdDemandas, 2, 4), "-");  // no reference cooling letter
  // No object CO2 cooling letter: "-" there and in both primary-energy cooling blocks.
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(t(form->GrdEmisiones, 2, c), "-");
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(t(form->GrdPrimaria, 2, c), "-");
  EXPECT_EQ(t(form->GrdEmisiones, 2, 4), " C ");
  // Totals without lighting: 3.25 + 2.5 + 0.04 and 4 + 3 + 1.06; the reference DHW rounded.
  EXPECT_EQ(t(form->GrdEmisiones, 4, 0), "Emisiones CO2 totales");
  EXPECT_EQ(t(form->GrdEmisiones, 4, 1), " C ");
  EXPECT_EQ(t(form->GrdEmisiones, 4, 2), " 5.8 ");
  EXPECT_EQ(t(form->GrdEmisiones, 4, 3), " 579.0 ");
  EXPECT_EQ(t(form->GrdEmisiones, 4, 5), " 8.1 ");
  EXPECT_EQ(t(form->GrdEmisiones, 3, 5), " 1.1 ");
  EXPECT_EQ(t(form->GrdPrimaria, 4, 2), " 60.0 ");
  EXPECT_EQ(t(form->GrdPrimaria, 4, 6), " 6300.0 ");
  EXPECT_EQ(form->GrdPrimaria->item(1, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(TforResultadosTBTest, TertiaryIndicatorGridsShowTheObjectWithLighting) {
  edificio("Terciario");
  vista->emisiones = {2.5f, 3.25f, 0.04f, 99.0f, 99.0f, 99.0f, 0.0f, 0.0f};
  vista->claseEmisiones = {"A", "B", "E", "", "", ""};
  vista->iluminacionEmisiones = {1.0f, 0.0f};
  vista->claseIluminacionEmisiones = "F";
  vista->iluminacionPrimaria = {4.0f, 0.0f};
  vista->energiaPrimaria = {10.0f, 20.0f, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  vista->totalEmisionesObjeto.clase = "B";
  vista->DibujaEtiquetas();
  for (QTableWidget* g : {form->GrdDemandas, form->GrdEmisiones, form->GrdPrimaria}) {
    EXPECT_EQ(g->columnCount(), 4);
    EXPECT_EQ(g->columnWidth(0), 300);
    EXPECT_EQ(g->columnWidth(3), 188);
  }
  EXPECT_EQ(form->GrdEmisiones->rowCount(), 6);
  EXPECT_EQ(form->GrdEmisiones->geometry(), QRect(1, 375, 864, 112));
  EXPECT_EQ(form->GrdPrimaria->geometry(), QRect(1, 484, 864, 112));
  EXPECT_EQ(t(form->GrdEmisiones, 4, 0), "Emisiones CO2 iluminación");
  EXPECT_EQ(t(form->GrdEmisiones, 4, 1), " F ");
  EXPECT_EQ(t(form->GrdEmisiones, 4, 2), " 1.0 ");
  EXPECT_EQ(t(form->GrdEmisiones, 5, 0), "Emisiones CO2 totales");
  EXPECT_EQ(t(form->GrdEmisiones, 5, 2), " 6.8 ");  // lighting included
  EXPECT_EQ(t(form->GrdPrimaria, 5, 0), "Consumo energía primaria totales");
  EXPECT_EQ(t(form->GrdPrimaria, 5, 2), " 64.0 ");
  EXPECT_EQ(t(form->GrdEmisiones, 2, 2), " 3.3 ");
  // The row labels are bold wherever a grid grows.
  QFont f;
  TforResultadosTB::GrdDemandasGetCellColor(5, 0, f);
  EXPECT_TRUE(f.bold());
}

// ---- The form

TEST_F(TforResultadosTBTest, CerrarEndsTheModalShowingAndTheFormLives) {
  EXPECT_EQ(form->windowTitle().toStdString(), "Resultados ");
  EXPECT_EQ(form->size(), QSize(871, 685));
  EXPECT_EQ(form->PageControl1->currentWidget(), form->tsGrafico);
  EXPECT_TRUE(form->sgEspacioso->isHidden());
  EXPECT_TRUE(form->btnInforme->isHidden());
  for (int vez = 0; vez < 2; ++vez) {
    QTimer::singleShot(0, form, [this] { QTest::mouseClick(form->Cerrar, Qt::LeftButton); });
    form->MuestraModal();
    EXPECT_FALSE(form->isVisible());
  }
  QTimer::singleShot(0, form, [this] { form->close(); });  // the window's close box
  form->MuestraModal();
  EXPECT_FALSE(form->isVisible());
}

TEST_F(TforResultadosTBTest, ABatchRunNeverWaitsOnTheForm) {
  TforResultadosTB::Registra(false);
  VistaResultadosTB v;
  auto* f = dynamic_cast<TforResultadosTB*>(v.DameFormulario());
  ASSERT_NE(f, nullptr);
  f->MuestraModal();  // returns at once
  EXPECT_FALSE(f->isVisible());
}

}  // namespace
