// The rating tables of the certification report, drawn through a recorder: the three
// blocks cut by row position, their header rows and the small-row geometry.
#include <gtest/gtest.h>

#include "EntornoInforme.h"
#include "reports/DocumentoPDFTarvo.h"

namespace {

constexpr float kCm = 28.34f;
constexpr float kMargenTabla = 86.1536f;
constexpr float kAnchoTabla = 422.6928f;

class TablaCalificacionTest : public EntornoInforme {
 protected:
  // The texts shown for a list of n cells "c0", "c1", ... on one page.
  std::vector<PDFGrabador::Llamada> dibuja(size_t n, bool terciario) {
    auto g = std::make_unique<PDFGrabador>();
    PDFGrabador* grabador = g.get();
    DocumentoPDFTarvo doc(std::move(g));
    EXPECT_TRUE(doc.Abre("calificacion"));
    doc.NuevaPagina();
    grabador->limpia();
    ListaCadenas lista;
    for (size_t i = 0; i < n; ++i) lista.push_back("c" + std::to_string(i));
    doc.EscribeTablaCalificacion(lista, terciario);
    std::vector<PDFGrabador::Llamada> r;
    for (const auto& l : grabador->de("show_xy"))
      if (!l.texto.empty()) r.push_back(l);
    doc.FinPagina();
    doc.Cierra();
    return r;
  }
  static std::vector<std::string> cabecera(const char* porMetro, const char* porAno, int grupos) {
    std::vector<std::string> r;
    for (int g = 0; g < grupos; ++g) r.insert(r.end(), {"Clase", porMetro, porAno});
    return r;
  }
  static void celdas(std::vector<std::string>& r, size_t desde, size_t hasta) {
    for (size_t i = desde; i < hasta; ++i) r.push_back("c" + std::to_string(i));
  }
};

std::vector<std::string> textos(const std::vector<PDFGrabador::Llamada>& ll) {
  std::vector<std::string> r;
  for (const auto& l : ll) r.push_back(l.texto);
  return r;
}

}  // namespace

TEST_F(TablaCalificacionTest, BloquesPorPosicionSegunElTipo) {
  struct Caso {
    bool terciario;
    size_t n, k, filasDemanda, filasEmisiones;
  };
  for (const Caso& c : {Caso{true, 48, 4, 2, 5}, Caso{false, 70, 7, 2, 4}}) {
    const int grupos = c.terciario ? 1 : 2;
    // A house's two groups of columns are named: the building's and the reference's.
    std::vector<std::string> esperado =
        c.terciario ? std::vector<std::string>{} : std::vector<std::string>{"Edificio objeto", "Edificio de referencia"};
    const auto demanda = cabecera("kWh/m²", "kWh/año", grupos);
    esperado.insert(esperado.end(), demanda.begin(), demanda.end());
    celdas(esperado, 0, c.filasDemanda * c.k);
    auto emisiones = cabecera("kgCO2/m²", "kgCO2/año", grupos);
    esperado.insert(esperado.end(), emisiones.begin(), emisiones.end());
    celdas(esperado, c.filasDemanda * c.k, (c.filasDemanda + c.filasEmisiones) * c.k);
    auto primaria = cabecera("kWh/m²", "kWh/año", grupos);
    esperado.insert(esperado.end(), primaria.begin(), primaria.end());
    celdas(esperado, (c.filasDemanda + c.filasEmisiones) * c.k, c.n);
    EXPECT_EQ(textos(dibuja(c.n, c.terciario)), esperado) << c.terciario;
  }
}

// Rows are 0.6 cm high; the title takes 0.38 of the table, the value cells share the rest
// and, as small rows draw every style but "Black" so, stand left-aligned.
TEST_F(TablaCalificacionTest, GeometriaDeLasFilas) {
  const auto ll = dibuja(70, false);
  // After the two names over the groups and the six captions of the first block.
  const auto* c0 = &ll[8];
  const auto* c7 = &ll[15];
  ASSERT_EQ(c0->texto, "c0");
  ASSERT_EQ(c7->texto, "c7");
  EXPECT_NEAR(c0->v[1] - c7->v[1], 0.6f * kCm, 1e-3);
  EXPECT_NEAR(c0->v[0], kMargenTabla + 0.1f * kCm, 1e-3);
  EXPECT_NEAR(ll[9].v[0], kMargenTabla + 0.38f * kAnchoTabla + 0.1f * kCm, 1e-2);
  EXPECT_NEAR(ll[10].v[0] - ll[9].v[0], 0.62f / 6 * kAnchoTabla, 1e-2);
}

// A short list prints the rows it holds and reads nothing beyond it.
TEST_F(TablaCalificacionTest, ListaCorta) {
  const auto t = textos(dibuja(9, true));
  std::vector<std::string> esperado = cabecera("kWh/m²", "kWh/año", 1);
  celdas(esperado, 0, 8);
  for (const char* p : {"kgCO2/m²", "kWh/m²"}) {
    auto h = cabecera(p, p[1] == 'g' ? "kgCO2/año" : "kWh/año", 1);
    esperado.insert(esperado.end(), h.begin(), h.end());
  }
  EXPECT_EQ(t, esperado);
}
