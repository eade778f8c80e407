// A space result shown in the real space results window: the demand pages and the
// peak-load fills from generated peak-load and extreme-day temperature files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "platform/Mensajes.h"
#include "results/MaxMin.h"
#include "results/ResEspacio.h"
#include "results/ui/GrupoRadio.h"
#include "results/ui/TforResEspacio.h"

using namespace QtCharts;
using E = ResEspacio;
namespace fs = std::filesystem;

namespace {

// Writes each float as its four bytes, low byte first, whatever the byte order of the host, so the
// generated files do not depend on the machine that runs the test.
void escribeReales(std::ofstream& f, const std::vector<float>& v) {
  for (float x : v) {
    std::uint32_t u;
    std::memcpy(&u, &x, 4);
    const char b[4] = {char(u & 0xff), char(u >> 8 & 0xff), char(u >> 16 & 0xff), char(u >> 24 & 0xff)};
    f.write(b, 4);
  }
}

// A distinct value for every row and hour of a day block, signed like the day's loads.
float valorFila(int dia, int fila, int hora) {
  // Blocks 0 to 83 are negative, later ones positive. Day 10, row 0, hour 5 gives -(100 + 15 +
  // 1.5) = -116.5. The hour and day terms together add at most 69 + 3 = 72, less than the 100
  // between rows, so a value taken from the wrong row cannot pass for the right one.
  const float signo = dia < 84 ? -1.0f : 1.0f;
  return signo * (100.0f * float(fila + 1) + 3.0f * float(hora) + 0.5f * float(dia % 7));
}

// The heating and cooling peak days of the fixture and the cooling day at the coil.
constexpr int kDiaCal = 10, kDiaRef = 84 + 7 * 6 + 3, kDiaRefBateria = kDiaRef + 1;

// Builds a small installation on disk, a space that reads its peak loads from it, and the window
// that shows them. The tests call the fills of the space and read the outcome back from the
// widgets.
struct VistaEspacio : ::testing::Test {
  void SetUp() override {
    dir = fs::path(SUITE_TEST_WORK) / "vistaespacio";
    fs::remove_all(dir);
    fs::create_directories(dir / "temporal");
    // The unnamed stream closes at the end of the statement, so the settings are on disk before
    // Directorios is pointed at this folder.
    std::ofstream(dir / "config.ini", std::ios::binary) << "TMP = \"temporal\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir.string() + "/");
    ConfiguracionRegional::PonSeparadorDecimal('.');
    MaxMin::Libera();
    Defectos::DameInstancia()->calPunta = 1;
    v = forResEspacio();

    // One zone: every block of the peak-load files holds the distinct values.
    for (const char* nombre : {"Cargas1.TV", "Cargas1.TC"}) {
      std::ofstream f(dir / "temporal" / nombre, std::ios::binary);
      for (int d = 0; d < 168; ++d) {
        // Hour h of row r sits at 24 * r + h. The tenth letter of the name tells the two files
        // apart: the TC values are doubled, so a fill that reads the other file fails the
        // comparison.
        std::vector<float> bloque(E::kValoresDia);
        for (int r = 0; r < E::kFilasDia; ++r)
          for (int h = 0; h < 24; ++h) bloque[size_t(24 * r + h)] = valorFila(d, r, h) * (nombre[9] == 'C' ? 2.0f : 1.0f);
        escribeReales(f, bloque);
      }
    }
    {
      std::ofstream f(dir / "temporal" / "Tempera.e", std::ios::binary);
      for (int d = 0; d < 168; ++d) {
        std::vector<float> r(24);
        // The whole part is the day and the decimals are the hour: day 129, hour 23 is stored as
        // 129.23, which shows at once which record was read.
        for (int h = 0; h < 24; ++h) r[size_t(h)] = float(d) + 0.01f * float(h);
        escribeReales(f, r);
      }
    }
    // Opened after the writing streams have left their scopes and so been flushed and closed. The
    // space holds plain pointers to these two members, which must outlive it.
    tv.open(dir / "temporal" / "Cargas1.TV", std::ios::binary);
    tc.open(dir / "temporal" / "Cargas1.TC", std::ios::binary);

    e = std::make_unique<E>("AULA 2");
    e->ficheroCargasTV = &tv;
    e->ficheroCargasTC = &tc;
    e->superficie = 25.0f;
    // The same day goes into every month, so the month a test asks for does not change the block
    // that is read. Day 10 is 7 * 1 + 3, and the cooling day 129 is 84 + 7 * 6 + 3.
    for (auto* a : {&e->diaPuntaCalTV, &e->diaPuntaCalBateriaTV, &e->diaPuntaCalTC, &e->diaPuntaCalBateriaTC})
      a->fill(kDiaCal);
    for (auto* a : {&e->diaPuntaRefTV, &e->diaPuntaRefTC}) a->fill(kDiaRef);
    // One day after the room's peak, day 130. Its rows lie 0.5 above those of day 129, enough to
    // tell which of the two criteria a curve follows.
    for (auto* a : {&e->diaPuntaRefBateriaTV, &e->diaPuntaRefBateriaTC}) a->fill(kDiaRefBateria);
    // The first entry is the cooling month and the second the heating month at variable
    // temperature, counted from 0. The coil's cooling month differs, 7 against 6, so the tests can
    // tell the criteria apart.
    e->indiceMesPuntaLocal = {6, 1, 6, 1};
    e->indiceMesPuntaBateria = {7, 1, 7, 1};
    // Loads are set in W and shown in kW. The second index is the table column less one, so this
    // value appears in column 1 as 1.23.
    e->cargasPuntaRefTV[0][0] = 1234.5f;
    e->cargasPuntaCalTV[0][1] = -2500.0f;
    e->cargasPuntaCalTV[0][2] = -9999.0f;  // not shown: heating has no total column
    e->cargasPuntaRefBateriaTV[9][2] = 777.0f;
    e->horaPuntaRefTV = 14;
    e->mesPuntaRefTV = 7;
    e->horaPuntaCalBateriaTC = 3;
  }
  void TearDown() override {
    // The window is not deleted with the fixture, so its criteria and boxes are put back by hand.
    // The space goes first, so that these changes find no space of this test to refill from.
    e.reset();
    for (GrupoRadio* g : {v->rgCriterioRef, v->rgCriterioCal}) g->PonItemIndex(0);
    for (QCheckBox* c : {v->cbMaximoRef, v->cbMaximoCal}) c->setChecked(false);
    MaxMin::Libera();
    Defectos::Libera();
    Directorios::Libera();
  }
  // Takes the column before the row, the reverse of QTableWidget::item. An absent table or item
  // reads as an empty string, just like an empty cell.
  QString celda(const char* rejilla, int columna, int fila) const {
    auto* t = v->findChild<QTableWidget*>(rejilla);
    return t && t->item(fila, columna) ? t->item(fila, columna)->text() : QString();
  }
  // An unknown control gives "?" instead of an empty string, so a mistyped name cannot satisfy a
  // comparison with "".
  QString texto(const char* control) const {
    if (auto* l = v->findChild<QLineEdit*>(control)) return l->text();
    if (auto* l = v->findChild<QLabel*>(control)) return l->text();
    return "?";
  }
  fs::path dir;
  std::ifstream tv, tc;
  std::unique_ptr<E> e;
  TforResEspacio* v = nullptr;
  // GoogleTest builds a new fixture for each test, so the recorded messages start from none and
  // their number can be checked exactly.
  mensajes::SumideroGrabador grabador;
};

// Each of the 48 series by its own formula, from the values of one day block.
void CompruebaSeries(const std::vector<QLineSeries*>& l, int dia, float escala) {
  // The list holds three groups of 16: sensible at 0 to 15, latent at 16 to 31 and total at 32 to
  // 47. A wrong hour moves a one-row curve by 3 and the neighbouring day by 0.5, both far beyond
  // the tolerance of 0.01.
  for (int h = 0; h < 24; ++h) {
    auto f = [&](int fila) { return double(valorFila(dia, fila, h) * escala); };
    const double QT = f(E::Q_T), QL = f(E::Q_L), ME = f(E::ME), CU = f(E::CU), SU = f(E::SU), CV = f(E::CV),
                 RV = f(E::RV), OcuS = f(E::Ocu_S), OcuL = f(E::Ocu_L), Ilu = f(E::Ilu), EquS = f(E::Equ_S),
                 EquL = f(E::Equ_L), InfS = f(E::Inf_S), InfL = f(E::Inf_L), VenS = f(E::Ven_S), VenL = f(E::Ven_L),
                 MI = f(E::MI);
    const double cond = ME + CU + SU + CV + MI;
    // Sensible load is the total less the latent part. Position 6 sums the five conduction terms,
    // 9 adds infiltration and RV to them, 13 sums the internal gains and 15 adds ventilation to
    // the room load.
    const double S[16] = {QT - QL, ME, MI, CU, SU, CV, cond, RV, InfS, cond + InfS + RV, OcuS, Ilu, EquS,
                          EquS + Ilu + OcuS, VenS, VenS + QT - QL};
    const double L[16] = {QL, 0, 0, 0, 0, 0, 0, 0, InfL, InfL, OcuL, 0, EquL, OcuL + EquL, VenL, VenL + QL};
    // Written out in full, yet each entry equals the sensible plus the latent one at the same
    // position; at 15, (VenS + QT - QL) + (VenL + QL) gives VenL + QT + VenS.
    const double T[16] = {QT,          ME,          MI,   CU,          SU,   CV,
                          cond,        RV,          InfL + InfS,          InfL + cond + InfS + RV,
                          OcuL + OcuS, Ilu,         EquL + EquS,          EquS + Ilu + OcuS + OcuL + EquL,
                          VenL + VenS, VenL + QT + VenS};
    for (int k = 0; k < 16; ++k) {
      EXPECT_NEAR(l[size_t(k)]->at(h).y(), S[k], 1e-2) << "S" << k << " h" << h;
      EXPECT_NEAR(l[size_t(16 + k)]->at(h).y(), L[k], 1e-2) << "L" << k << " h" << h;
      EXPECT_NEAR(l[size_t(32 + k)]->at(h).y(), T[k], 1e-2) << "T" << k << " h" << h;
    }
  }
}

}  // namespace

TEST_F(VistaEspacio, RellenoTVConSusFormulasTablasYTemperaturas) {
  // Cooling month first, then heating month.
  e->RellenaCargasPuntaTV(6, 1);
  CompruebaSeries(v->listaSeriesRefTV, kDiaRef, 1.0f);
  CompruebaSeries(v->listaSeriesCalTV, kDiaCal, 1.0f);
  // Zone temperatures from the days, outdoor ones from the annual peak days' records.
  EXPECT_NEAR(v->listaSeriesTempTV[0]->at(5).y(), valorFila(kDiaCal, E::T, 5), 1e-3);
  EXPECT_NEAR(v->listaSeriesTempTV[1]->at(5).y(), valorFila(kDiaRef, E::T, 5), 1e-3);
  EXPECT_NEAR(v->listaSeriesTempTV[2]->at(7).y(), kDiaCal + 0.07, 1e-4);
  EXPECT_NEAR(v->listaSeriesTempTV[3]->at(23).y(), kDiaRef + 0.23, 1e-4);
  // kW with two decimals; heating shows sensible and latent only.
  EXPECT_EQ(celda("sgRefMax", 1, 1), "1.23");
  EXPECT_EQ(celda("sgRefMax", 3, 3), "0.00");
  EXPECT_EQ(celda("sgCalMax", 2, 1), "-2.50");
  // The -9999 stored for this cell must stay out of the table, so the cell is empty, not "-10.00".
  EXPECT_EQ(celda("sgCalMax", 3, 1), "");
  EXPECT_EQ(celda("sgDRefMaxB", 3, 11), "0.78");  // the ventilation, last of the breakdown
  EXPECT_EQ(celda("sgDCalMax", 0, 11), QString::fromUtf8("Ventilación"));  // headings stay
  EXPECT_EQ(texto("edtHoraVer"), "14");
  EXPECT_EQ(texto("edtMesRef"), "7");
  EXPECT_EQ(texto("edtSup1"), "25.0");
  EXPECT_EQ(texto("edtSup2"), "25.0");
  // The months come from indiceMesPuntaLocal, since the window's criterion is still the room's.
  EXPECT_EQ(v->mesMaximoRefTV, 6);
  EXPECT_EQ(v->mesMaximoCalTV, 1);
  EXPECT_TRUE(grabador.mensajes.empty());
}

TEST_F(VistaEspacio, CriterioDeBateriaMuestraSuDiaYLasTemperaturasDelLocal) {
  // The fill reads the criterion from the window, so it has to be chosen before the call.
  v->rgCriterioRef->PonItemIndex(1);
  e->RellenaCargasPuntaTV(6, 1);
  CompruebaSeries(v->listaSeriesRefTV, kDiaRefBateria, 1.0f);
  // The outdoor curve stays on the room's peak day: 129.0 at hour 0, where the coil's day would
  // give 130.0.
  EXPECT_NEAR(v->listaSeriesTempTV[3]->at(0).y(), double(kDiaRef), 1e-4);
  EXPECT_EQ(v->mesMaximoRefTV, 7);  // "Mostrar Máximo" follows the criterion shown
}

TEST_F(VistaEspacio, RellenoTCEnSusPropiosControles) {
  const QList<QAbstractAxis*> antes = v->HorarioC1VerC->chart()->axes(Qt::Vertical);
  const double maxAntes = static_cast<QValueAxis*>(antes.front())->max();
  // Raises the recorded maximum. Had the TC fill rescaled the axis, the 5 % margin would have put
  // its top at 9450 and the last check would fail.
  MaxMin::DameInstancia()->Actualiza("EspHVer", 9000.0f);
  e->RellenaCargasPuntaTC(6, 1);
  CompruebaSeries(v->listaSeriesRefTC, kDiaRef, 2.0f);
  CompruebaSeries(v->listaSeriesCalTC, kDiaCal, 2.0f);
  EXPECT_NEAR(v->listaSeriesTempTC[2]->at(0).y(), double(kDiaCal), 1e-4);
  EXPECT_EQ(texto("edtHoraInvCB"), "3");
  EXPECT_EQ(texto("edtSup2C"), "25.0");
  // Only the TV loads were given values, so a figure here would have come from the wrong set.
  EXPECT_EQ(celda("sgRefMaxC", 1, 1), "0.00");
  // The TC fill leaves the scales to the TV fill.
  EXPECT_DOUBLE_EQ(static_cast<QValueAxis*>(antes.front())->max(), maxAntes);
}

TEST_F(VistaEspacio, EscalasDeLosGraficosHorarios) {
  const struct {
    // The margin is 5 % of the limit's own size, outwards at both ends: 3000 becomes 3150, -2000
    // becomes -2100, and a positive minimum of 500 drops to 475.
    float minimo, maximo;
    double ejeMin, ejeMax;
  } casos[] = {{-2000.0f, 3000.0f, -2100.0, 3150.0}, {500.0f, 3000.0f, 475.0, 3150.0}};
  for (const auto& c : casos) {
    MaxMin::Libera();
    MaxMin* r = MaxMin::DameInstancia();
    r->minEspHVer = c.minimo;
    r->maxEspHVer = c.maximo;
    r->minEspHInv = -4000.0f;
    r->maxEspHInv = 0.0f;
    r->minTemp = -5.0f;
    r->maxTemp = 38.0f;
    e->RellenaCargasPuntaTV(0, 0);
    // One TV fill scales the charts of both pages, so the variable and constant temperature curves
    // can be compared by eye.
    for (QChartView* g : {v->HorarioC1Ver, v->HorarioC1VerC}) {
      auto* eje = static_cast<QValueAxis*>(g->chart()->axes(Qt::Vertical).front());
      EXPECT_NEAR(eje->min(), c.ejeMin, 1e-3);
      EXPECT_NEAR(eje->max(), c.ejeMax, 1e-3);
    }
    auto* inv = static_cast<QValueAxis*>(v->HorarioC1InvC->chart()->axes(Qt::Vertical).front());
    EXPECT_NEAR(inv->min(), -4200.0, 1e-3);
    auto* temp = static_cast<QValueAxis*>(v->ChartTemp1->chart()->axes(Qt::Vertical).front());
    // Temperatures get no margin: the axis runs exactly from the recorded minimum to the maximum.
    EXPECT_NEAR(temp->min(), -5.0, 1e-4);
    EXPECT_NEAR(temp->max(), 38.0, 1e-4);
  }
}

TEST_F(VistaEspacio, SinDiaDePuntaCurvasVaciasYUnAviso) {
  // A good fill comes first, so the zeros and empty cells below prove that old contents are
  // cleared.
  e->RellenaCargasPuntaTV(6, 1);
  e->diaPuntaRefTV.fill(-1);
  e->diaPuntaCalTV.fill(-1);
  e->indiceMesPuntaLocal = {-1, -1, -1, -1};
  e->RellenaCargasPuntaTV(6, 1);
  // A second failed fill, for another month, adds no message: the space gives its TV warning once.
  e->RellenaCargasPuntaTV(5, 1);
  for (QLineSeries* s : v->listaSeriesRefTV) EXPECT_EQ(s->at(12).y(), 0.0);
  EXPECT_EQ(v->listaSeriesTempTV[3]->at(12).y(), 0.0);
  EXPECT_EQ(celda("sgRefMax", 1, 1), "");
  EXPECT_EQ(texto("edtHoraVer"), "");
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].texto, "No hay cargas punta a T Var. para el espacio AULA 2");
  // A month beyond the year, or a missing file, is the same.
  e->ficheroCargasTC = nullptr;
  // Heating month 1 still has day 10, so its empty curve is due to the null file. The second
  // message shows that TC has a warning of its own.
  e->RellenaCargasPuntaTC(14, 1);
  EXPECT_EQ(v->listaSeriesCalTC[0]->at(0).y(), 0.0);
  EXPECT_EQ(grabador.mensajes.size(), 2u);
}

TEST_F(VistaEspacio, SinFicheroDeTemperaturas) {
  fs::remove(dir / "temporal" / "Tempera.e");
  e->RellenaCargasPuntaTV(6, 1);
  // Only the outdoor curves depend on this file; the load curves are still drawn, and the one
  // message names the file.
  EXPECT_EQ(v->listaSeriesTempTV[2]->at(3).y(), 0.0);
  CompruebaSeries(v->listaSeriesRefTV, kDiaRef, 1.0f);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_NE(grabador.mensajes[0].texto.find("Tempera.e"), std::string::npos);
}

TEST_F(VistaEspacio, MuestraRellenaLasPaginasDeDemanda) {
  // The ninth concept is the total. It goes to the texts below, 8.13 and -8.50, while the first
  // eight fill table rows and bar series.
  for (size_t i = 0; i < 9; ++i) {
    e->nombresConceptos[i] = i == 8 ? "TOTAL" : "Concepto " + std::to_string(i);
    e->conceptoCalGanancias[i] = float(i) + 0.13f;
    e->conceptoRefNeto[i] = -float(i) - 0.5f;
  }
  e->numComponentes = 12;
  e->CreaComponentes(12);
  for (size_t i = 0; i < 12; ++i) {
    e->nombresComponentes[i] = "C" + std::to_string(i);
    e->componenteRefPerdidas[i] = float(i);
  }
  e->nombre = "AULA \xD1";  // single-byte text as the results file holds it
  e->Muestra();
  v->show();
  QApplication::processEvents();
  EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Resultados del espacio - AULA Ñ"));
  EXPECT_EQ(v->nombreResultadoActual, QString::fromUtf8("AULA Ñ"));
  EXPECT_EQ(v->resultadoActual, e.get());
  EXPECT_FALSE(v->esAgrupacion);
  EXPECT_EQ(celda("sgConceptos", 0, 7), "Concepto 7");
  EXPECT_EQ(celda("sgConceptos", 1, 2), "2.13");
  EXPECT_EQ(celda("sgConceptos", 6, 7), "-7.50");
  EXPECT_EQ(texto("stCalGan"), "8.13");
  EXPECT_EQ(texto("stRefNet"), "-8.50");
  // Eight concept series only; the total is in the texts.
  ASSERT_EQ(v->CheckConceptos->count(), 8);
  auto* serie = static_cast<QBarSeries*>(v->chartGrafico->chart()->series().front());
  ASSERT_EQ(serie->count(), 8);
  EXPECT_EQ(serie->barSets().at(1)->color(), QColor(0xFF, 0, 0));
  // Bar n belongs to table column n + 1, so 0 is the heating gain and 5 the cooling net. 3.13 has
  // no exact binary form and needs a tolerance; -3.5 is exact.
  EXPECT_NEAR(serie->barSets().at(3)->at(0), 3.13, 1e-6);
  EXPECT_DOUBLE_EQ(serie->barSets().at(3)->at(5), -3.5);
  // Twelve components scroll in a table 225 high.
  EXPECT_EQ(v->sgComponentes->rowCount(), 12);
  EXPECT_EQ(v->sgComponentes->height(), 225);
  EXPECT_EQ(celda("sgComponentes", 5, 11), "11.00");
  // The peak pages are offered and filled.
  EXPECT_TRUE(v->PageControl1->isTabVisible(1));
  EXPECT_EQ(texto("edtSup1C"), "25.0");
  v->grab().save(QString::fromStdString((dir / "forResEspacio-espacio.png").string()));

  // A space without components: an empty table of height 0, nothing left of the first.
  E otro("OTRO");
  otro.Muestra();
  EXPECT_EQ(v->sgComponentes->rowCount(), 0);
  EXPECT_EQ(v->sgComponentes->height(), 0);
  EXPECT_EQ(celda("sgConceptos", 1, 2), "0.00");
  EXPECT_EQ(v->resultadoActual, &otro);
}

TEST_F(VistaEspacio, SinCargasPuntaLasPaginasSeOcultanYNadaSeLee) {
  Defectos::DameInstancia()->calPunta = 0;
  // With null files an attempted fill would leave a message, so the empty list at the end shows
  // that none was tried.
  e->ficheroCargasTV = e->ficheroCargasTC = nullptr;
  v->cbMaximoRef->setChecked(true);
  e->Muestra();
  EXPECT_FALSE(v->PageControl1->isTabVisible(v->PageControl1->indexOf(v->tsPuntaVar)));
  EXPECT_FALSE(v->PageControl1->isTabVisible(v->PageControl1->indexOf(v->tsPuntaCte)));
  EXPECT_TRUE(grabador.mensajes.empty());
}

TEST_F(VistaEspacio, MostrarMaximoTomaElMesDeEsteEspacio) {
  // A stale month 2 must give way to this space's own 7, which follows from the coil criterion
  // chosen below.
  v->mesMaximoRefTV = 2;  // left by a space shown before
  v->cbMaximoRef->setChecked(true);
  v->cbMaximoCal->setChecked(true);
  v->rgCriterioRef->PonItemIndex(1);
  e->Muestra();
  EXPECT_EQ(v->rgRef->ItemIndex(), 7);  // the coil peak's month
  EXPECT_EQ(v->rgCal->ItemIndex(), 1);
  EXPECT_FALSE(v->rgRef->isEnabled());
  CompruebaSeries(v->listaSeriesRefTV, kDiaRefBateria, 1.0f);
}

TEST_F(VistaEspacio, ColumnaDeNombresSoloCrece) {
  const struct {
    // A wider name column grows to the left and the right edge stays put: for 23 letters, 16 - 6 =
    // 10, 119 + 6 = 125 and 520 + 6 = 526.
    int largo, izquierda, columna, ensanche;
  } casos[] = {{23, 10, 125, 6}, {30, 2, 133, 14}, {10, 16, 119, 0}};
  for (const auto& c : casos) {
    GeometriaRejillaEspacio g = v->DameGeometriaRejilla("sgConceptos");
    // The start geometry is restored for each case, because the column does not shrink by itself
    // and izquierdaConceptos is shared by all spaces.
    g.izquierda = 16;
    g.anchoColumna0 = 119;
    g.ancho = 520;
    v->PonGeometriaRejilla("sgConceptos", g);
    E::izquierdaConceptos = 16;
    e->AjustaColumnaNombres("sgConceptos", std::string(size_t(c.largo), 'x'), 0);
    const GeometriaRejillaEspacio d = v->DameGeometriaRejilla("sgConceptos");
    EXPECT_EQ(d.izquierda, c.izquierda) << c.largo;
    EXPECT_EQ(d.anchoColumna0, c.columna) << c.largo;
    EXPECT_EQ(d.ancho, 520 + c.ensanche) << c.largo;
    EXPECT_EQ(E::izquierdaConceptos, c.izquierda);
  }
  // Once widened, a shorter name leaves the column as it is.
  e->AjustaColumnaNombres("sgConceptos", std::string(30, 'x'), 0);
  e->AjustaColumnaNombres("sgConceptos", "corto", 0);
  EXPECT_EQ(v->DameGeometriaRejilla("sgConceptos").anchoColumna0, 133);
}

TEST_F(VistaEspacio, UnEspacioBorradoDejaDeSerElMostrado) {
  e->Muestra();
  ASSERT_EQ(v->resultadoActual, e.get());
  // Deleting the space clears the window's pointer to it, without which the click below would
  // reach a dead object.
  e.reset();
  EXPECT_EQ(v->resultadoActual, nullptr);
  v->rgRef->Pulsa(4);  // nothing to fill, no crash
}
