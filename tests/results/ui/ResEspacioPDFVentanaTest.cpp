// The space's monthly chapter drawn from the real space results window.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "HerramientasPDF.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "reports/DocumentoPDF.h"
#include "results/ResEspacio.h"
#include "results/VentanaResultados.h"
#include "results/ui/GrupoRadio.h"
#include "results/ui/TforResEspacio.h"

namespace fs = std::filesystem;

TEST(ResEspacioPDFVentana, GraficosMensualesDesdeLaVentana) {
  const std::string raiz = std::string(SUITE_TEST_WORK) + "/ventanaespacio/";
  fs::create_directories(raiz + "temporal");
  std::ofstream(raiz + "config.ini") << "TMP = \"temporal\\\"\r\n";
  Directorios::Libera();
  Directorios::PonDirectorioPrograma(raiz);
  TforResEspacio* f = forResEspacio();
  ventanasresultados::PonForResEspacio(f);
  f->show();
  Defectos::DameInstancia()->Inicializa();
  Defectos::DameInstancia()->cbDesgloseConcept = 0;
  Defectos::DameInstancia()->cbDesgloseCompo = 0;

  ResEspacio e("Sala");
  e.vista = f;
  e.superficie = 20;
  for (size_t m = 0; m < 12; ++m) {
    e.demandaMensualCal[m] = -float(12 - m);
    e.demandaMensualRef[m] = float(m);
  }
  f->PonIndice("rgUnidades", 1);
  const std::string ruta = raiz + "mensual.pdf";
  {
    DocumentoPDF d;
    ASSERT_TRUE(d.Abre(ruta));
    d.NuevaPagina();
    e.EscribePDFMensual(d);
    d.FinPagina();
    ASSERT_TRUE(d.Cierra());
  }
  // Both charts saved as pictures the report placed; the user's unit shown again.
  for (const char* n : {"EMCal.jpg", "EMRef.jpg"}) {
    QImage imagen;
    EXPECT_TRUE(imagen.load(QString::fromStdString(raiz + "temporal/" + n), "JPG")) << n;
    EXPECT_GT(imagen.width(), 10) << n;
  }
  EXPECT_EQ(f->DameIndice("rgUnidades"), 1);
  EXPECT_EQ(herramientaspdf::Ejecuta("pdfimages -list '" + ruta + "' | tail -n +3 | wc -l"), "2\n");
  const std::string texto = herramientaspdf::Texto(ruta);
  EXPECT_NE(texto.find("Resultados Mensuales"), std::string::npos);
  EXPECT_NE(texto.find("Refrigeración (kWh/m²)"), std::string::npos);
  EXPECT_FALSE(f->GuardaGrafico("NoEsUnGrafico", raiz + "temporal/x.jpg"));

  ventanasresultados::PonForResEspacio(nullptr);
  f->hide();
  Defectos::Libera();
  Directorios::Libera();
  Directorios::PonDirectorioPrograma("");
}
