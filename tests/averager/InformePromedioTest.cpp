#include "averager/InformePromedio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "HerramientasPDF.h"
#include "InstalacionPromedio.h"
#include "averager/Proyectos.h"
#include "platform/Mensajes.h"

using promedio::InstalacionPromedio;
namespace pdf = herramientaspdf;

namespace {

// The list as a completed calculation leaves it.
void calculado(Proyectos& p, float pH, float pC, float sH) {
  p.PonPorcentajeCalefaccion(pH);
  p.PonPorcentajeRefrigeracion(pC);
  p.PonProporcionCalefaccion(sH);
  p.PonProporcionRefrigeracion(100 - sH);
}

// A scratch installation whose projects are loaded as the window loads them.
class InformePromedio : public InstalacionPromedio {
 protected:
  // A project that complies on its own (75 % and 50 % of its reference's demands, its
  // record's verdict CUMPLE).
  void anade(Proyectos& p, const std::string& nombre, const std::string& multiplicador) {
    const std::string ruta = proyecto(nombre, {"-30", "5", "-40", "10", "100"});
    p.Anade(nombre, " ", " ", " ", " ", " ", " ", " ", " ", multiplicador);
    const int j = p.NumeroProyectos() - 1;
    ASSERT_EQ(p.CargaProyecto(j, ruta, (raiz / "Resultados").string()), Proyectos::kCorrecto) << nombre;
    ASSERT_TRUE(p.LeeResultados(0, j) && p.LeeResultados(1, j)) << nombre;
  }
};

TEST_F(InformePromedio, InformeDelEjemploConProyectosVeredictoYCifras) {
  Proyectos p;
  anade(p, "bloque norte", "2");
  anade(p, "bloque sur", "1");
  calculado(p, 85.714f, 72.727f, 81.818f);
  const std::string fichero = (raiz / "documentos" / "media.PDF").string();
  ASSERT_TRUE(EscribeInformePromedio(p, fichero));
  EXPECT_EQ(pdf::Info(fichero, "Author"), "KRV");
  // The list, the verdict and the averages on page 1; each project's block follows.
  EXPECT_EQ(pdf::Paginas(fichero), 2);
  const std::string texto = pdf::Texto(fichero);
  for (const char* t : {"El resultado promedio de los proyectos:", "Proyecto", "Multiplicador", "bloque norte",
                        "bloque sur", "El edificio descrito en este informe CUMPLE con la demanda", "Calefacción",
                        "Refrigeración", "% de la demanda de Referencia", "85.7", "72.7",
                        "Proporción relativa calefacción refrigeración", "81.8", "18.2", "Página: 1", "Fecha:",
                        "Ref:", "Localidad", "Comunidad", "HE-1", "Opción", "General"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;

  // Rows 0.8 cm apart from 7.2 cm under the top; the sentence 1.8 cm under the last.
  const auto palabras = pdf::Palabras(fichero);
  const auto* norte = pdf::Busca(palabras, "norte");
  const auto* sur = pdf::Busca(palabras, "sur");
  const auto* edificio = pdf::Busca(palabras, "edificio");
  ASSERT_TRUE(norte && sur && edificio);
  EXPECT_NEAR(sur->yMax - norte->yMax, 0.8 * 28.34, 1.0);
  EXPECT_NEAR(edificio->yMax - sur->yMax, 1.8 * 28.34, 1.0);
}

TEST_F(InformePromedio, CuarentaProyectosPasanALaSegundaPaginaYLosNombresLargosSeCortan) {
  Proyectos p;
  for (int i = 0; i < 40; ++i) anade(p, "proyecto" + std::to_string(i), std::to_string(i + 1));
  anade(p, std::string(200, 'W') + "FIN", "7");
  calculado(p, 120, 5, 90);
  const std::string fichero = (raiz / "documentos" / "cuarenta.pdf").string();
  ASSERT_TRUE(EscribeInformePromedio(p, fichero));
  // The rows that pass 5.5 cm from the bottom go on to page 2 (the results table, last,
  // to a third).
  EXPECT_GE(pdf::Paginas(fichero), 2);
  const std::string texto = pdf::Texto(fichero);
  EXPECT_NE(texto.find("Página: 2"), std::string::npos);
  EXPECT_NE(texto.find("NO CUMPLE"), std::string::npos);
  EXPECT_EQ(texto.find("FIN"), std::string::npos) << "the long name is cut from its end";
  EXPECT_NE(texto.find("WWWW"), std::string::npos);
  const auto palabras = pdf::Palabras(fichero);
  EXPECT_NE(pdf::Busca(palabras, "proyecto39", 2), nullptr);
  // The cut name stays inside its cell: three quarters of the usable width.
  for (const auto& w : palabras)
    if (w.texto.rfind("WWWW", 0) == 0) EXPECT_LT(w.xMax, 71.9836 + 0.75 * (595 - 2 * 71.9836) + 0.5);

  // No project's block is split: on the page of each "Carpeta" row there is a name row
  // one row above and its "Resultado" row five rows below; the sentence that opens the
  // blocks is on the page of the first.
  const double fila = 0.8 * 28.34;
  const auto hay = [&](int pagina, double y, const char* texto) {
    for (const auto& w : palabras)
      if (w.pagina == pagina && std::abs(w.yMax - y) < 1 && (!texto || w.texto == texto)) return true;
    return false;
  };
  int bloques = 0;
  const pdf::Palabra* primera = nullptr;
  for (const auto& w : palabras) {
    if (w.texto != "Carpeta") continue;
    ++bloques;
    if (!primera) primera = &w;
    EXPECT_TRUE(hay(w.pagina, w.yMax - fila, nullptr)) << "name row of block " << bloques;
    EXPECT_TRUE(hay(w.pagina, w.yMax + 5 * fila, "Resultado")) << "verdict row of block " << bloques;
  }
  EXPECT_EQ(bloques, 41);
  const auto* cada = pdf::Busca(palabras, "Cada");
  ASSERT_TRUE(cada && primera);
  EXPECT_EQ(cada->pagina, primera->pagina);
}

TEST_F(InformePromedio, UnFicheroQueNoSePuedeCrearDaElMensajeYNadaMas) {
  mensajes::SumideroGrabador grabador;
  Proyectos p;
  anade(p, "casa", "1");
  calculado(p, 50, 50, 50);
  const std::string fichero = (raiz / "no-existe" / "media.pdf").string();
  EXPECT_FALSE(EscribeInformePromedio(p, fichero));
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].texto,
            "No se puede crear la documentación. Puede ser que el fichero ya este abierto\n");
  EXPECT_EQ(grabador.mensajes[0].titulo, "Información");
  EXPECT_FALSE(fs::exists(fichero));
}

}  // namespace
