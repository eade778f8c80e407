// The space chapters of the demand and peak-load reports, drawn through a recorder.
#include <gtest/gtest.h>

#include <algorithm>

#include "../reports/EntornoInforme.h"
#include "reports/DocumentoPDF.h"
#include "results/ResEspacio.h"

namespace {
constexpr float kCm = 28.34f;

class ResEspacioPDFTest : public EntornoInforme {
 protected:
  void SetUp() override {
    EntornoInforme::SetUp();
    ponEdicion(1, 0);
    auto g = std::make_unique<PDFGrabador>();
    grabador_ = g.get();
    doc_ = std::make_unique<DocumentoPDF>(std::move(g));
    ASSERT_TRUE(doc_->Abre(dir_ + "documentos/espacio.pdf"));
    doc_->NuevaPagina();
  }
  void TearDown() override {
    doc_.reset();
    EntornoInforme::TearDown();
  }
  std::vector<std::string> textos() const {
    std::vector<std::string> r;
    for (const auto& l : grabador_->de("show_xy")) r.push_back(l.texto);
    return r;
  }
  // The cells of the table row that starts with the hour text, in order.
  std::vector<std::string> fila(const std::string& hora, size_t celdas) const {
    const auto t = textos();
    const auto cabecera = std::find(t.begin(), t.end(), "Hora");
    auto it = std::find(cabecera, t.end(), hora);
    if (it == t.end() || size_t(t.end() - it) < celdas) return {};
    return {it, it + long(celdas)};
  }

  PDFGrabador* grabador_ = nullptr;
  std::unique_ptr<DocumentoPDF> doc_;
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
