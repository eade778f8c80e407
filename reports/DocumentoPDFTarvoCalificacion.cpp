// The rating tables of the certification report: three blocks of small rows under their
// header rows, cut from the certification results' flat list by row position.
#include "core/ConfiguracionRegional.h"
#include "reports/DocumentoPDFTarvo.h"

void DocumentoPDFTarvo::EscribeTablaCalificacion(const ListaCadenas& lista, bool terciario) {
  ListaCadenas textos, anchos, estilos;
  const size_t k = terciario ? 4 : 7;
  const size_t finEmisiones = terciario ? 7 : 6;
  const size_t filas = lista.size() / k;
  const std::string anchoTitulo = ConfiguracionRegional::RealATexto(0.38f);
  const std::string anchoCelda = ConfiguracionRegional::RealATexto(0.62f / static_cast<float>(k - 1));
  auto fila = [&](float factor) {
    DibujaLineaHorizontal();
    EscribeFilaTablaPequena(textos, anchos, estilos, factor);
    textos.clear();
    anchos.clear();
    estilos.clear();
  };
  struct Bloque {
    const char* porMetro;
    const char* porAno;
    size_t desde, hasta;
  };
  const Bloque bloques[] = {
      {"kWh/m²", "kWh/año", 0, 2},
      {"kgCO2/m²", "kgCO2/año", 2, finEmisiones},
      {"kWh/m²", "kWh/año", finEmisiones, filas},
  };
  // One table, never split: its header rows over the first block.
  EmpiezaTabla(terciario ? 1 : 2);
  // A house's table has the building's three columns and then its reference's: said over them.
  if (!terciario) {
    const std::string tres = ConfiguracionRegional::RealATexto(3 * 0.62f / static_cast<float>(k - 1));
    textos = {"", "Edificio objeto", "Edificio de referencia"};
    anchos = {anchoTitulo, tres, tres};
    estilos = {"Black", "Black", "Black"};
    fila(0.75f);
  }
  for (const Bloque& b : bloques) {
    textos.emplace_back();
    anchos.push_back(anchoTitulo);
    estilos.emplace_back("Black");
    for (size_t g = 0; g < (k - 1) / 3; ++g)
      for (const char* rotulo : {"Clase", b.porMetro, b.porAno}) {
        textos.emplace_back(rotulo);
        anchos.push_back(anchoCelda);
        estilos.emplace_back("Black");
      }
    fila(0.75f);
    for (size_t r = b.desde; r < b.hasta && r < filas; ++r) {
      for (size_t j = 0; j < k; ++j) {
        textos.push_back(lista[r * k + j]);
        anchos.push_back(j == 0 ? anchoTitulo : anchoCelda);
        estilos.emplace_back(j == 0 ? "Black-Izq" : "Normal-Cnt");
      }
      fila(0.75f);
    }
  }
  DibujaLineaHorizontal();
  TerminaTabla();
}
