// The space's monthly chapter drawn from the real space results window.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <filesystem>
#include <fstream>

#include "HerramientasPDF.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "platform/Mensajes.h"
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
  // Makes the real form the one that the results code finds. It is process-wide state, so the end
  // of the test sets it back to null.
  ventanasresultados::PonForResEspacio(f);
  f->show();
  Defectos::DameInstancia()->Inicializa();
  // Both breakdowns are switched off after Inicializa, so that these values hold whatever it puts
  // there.
  Defectos::DameInstancia()->cbDesgloseConcept = 0;
  Defectos::DameInstancia()->cbDesgloseCompo = 0;

  ResEspacio e("Sala");
  e.vista = f;
  e.superficie = 20;
  // Heating runs from -12 to -1 and cooling from 0 to 11, so no two months of a series are alike
  // and January's cooling is a zero.
  for (size_t m = 0; m < 12; ++m) {
    e.demandaMensualCal[m] = -float(12 - m);
    e.demandaMensualRef[m] = float(m);
  }
  // The choice is made before the chapter is written, so that the later check can tell whether
  // writing it left the unit as it was.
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
  // pdfimages prints two heading lines and then one line for each image. tail drops the headings
  // and wc counts the rest, and its line end is part of the expected text.
  EXPECT_EQ(herramientaspdf::Ejecuta("pdfimages -list '" + ruta + "' | tail -n +3 | wc -l"), "2\n");
  const std::string texto = herramientaspdf::Texto(ruta);
  EXPECT_NE(texto.find("Resultados Mensuales"), std::string::npos);
  EXPECT_NE(texto.find("Refrigeración (kWh/m²)"), std::string::npos);
  // A name that belongs to no chart has to be refused with false.
  EXPECT_FALSE(f->GuardaGrafico("NoEsUnGrafico", raiz + "temporal/x.jpg"));

  ventanasresultados::PonForResEspacio(nullptr);
  f->hide();
  Defectos::Libera();
  Directorios::Libera();
  Directorios::PonDirectorioPrograma("");
}

TEST(ResEspacioPDFVentana, CapituloDeCargasDesdeLaVentanaYSuRestauracion) {
  const std::string raiz = std::string(SUITE_TEST_WORK) + "/ventanacargas/";
  // Removes the pictures of an earlier run, so that those loaded at the end can only come from
  // this one.
  fs::remove_all(raiz);
  fs::create_directories(raiz + "temporal");
  std::ofstream(raiz + "config.ini") << "TMP = \"temporal\\\"\r\n";
  Directorios::Libera();
  Directorios::PonDirectorioPrograma(raiz);
  mensajes::SumideroGrabador avisos;
  TforResEspacio* f = forResEspacio();
  ventanasresultados::PonForResEspacio(f);
  f->show();
  Defectos* o = Defectos::DameInstancia();
  o->Inicializa();
  // Switches on the twelve options of the loads chapter. Eight of them are the cbEvo ones, as many
  // as the pictures expected below.
  for (int* opcion : {&o->cbTPCal, &o->cbEvoCalLoc, &o->cbEvoCalBat, &o->cbTPRef, &o->cbEvoRefLoc, &o->cbEvoRefBat,
                      &o->cbTPCalC, &o->cbEvoCalLocC, &o->cbEvoCalBatC, &o->cbTPRefC, &o->cbEvoRefLocC,
                      &o->cbEvoRefBatC})
    *opcion = 1;

  // What the user left in the window.
  GrupoRadio* grupos[] = {f->rgCal,        f->rgRef,         f->rgCalC,         f->rgRefC,
                          f->rgCriterioCal, f->rgCriterioRef, f->rgCriterioCalC, f->rgCriterioRefC,
                          f->rgSitioCal,   f->rgSitioRef,    f->rgTipoCal,      f->rgTipoRefC};
  // The groups and some series are moved to chosen values, with 4 and 9 standing out from the
  // rest. Were the window left in its starting state, a chapter that merely reset it would pass as
  // well.
  for (GrupoRadio* g : grupos) g->PonItemIndex(1);
  f->rgCal->PonItemIndex(4);
  f->rgRefC->PonItemIndex(9);
  f->cbSeriesRef->item(3)->setCheckState(Qt::Unchecked);
  f->cbSeriesCalC->item(0)->setCheckState(Qt::Unchecked);
  // Flattens the window's choices into one list that can be compared as a whole: 12 groups, 4
  // lists of 14 ticks and 4 charts of 48 series, 260 numbers in all.
  auto estado = [&] {
    std::vector<int> r;
    for (GrupoRadio* g : grupos) r.push_back(g->ItemIndex());
    for (QListWidget* l : {f->cbSeriesCal, f->cbSeriesRef, f->cbSeriesCalC, f->cbSeriesRefC})
      for (int i = 0; i < 14; ++i) r.push_back(l->item(i)->checkState());
    // Active counts 2 and in the legend 1, so each of the four combinations gets its own number
    // from 0 to 3.
    for (const char* l : {"listaSeriesCalTV", "listaSeriesRefTV", "listaSeriesCalTC", "listaSeriesRefTC"})
      for (int s = 0; s < 48; ++s) r.push_back(2 * f->SerieActiva(l, s) + f->SerieEnLeyenda(l, s));
    return r;
  };
  const auto antes = estado();

  ResEspacio e("Sala");
  e.vista = f;
  e.superficie = 20;
  e.indiceMesPuntaLocal = {6, 0, 7, 1};
  e.indiceMesPuntaBateria = {5, 11, 8, 2};
  // Appears in the text as -2.3: the value is divided by 1000 and shown with one decimal.
  e.cargasPuntaCalTV[0] = {-2345.6f, -100.0f, 0.0f};
  // The day counts from 0 and the month from 1: day 0, month 1 and hour 8 are printed as "enero,
  // martes a las 8 horas".
  e.diaMesPuntaCalTV = 0, e.mesPuntaCalTV = 1, e.horaPuntaCalTV = 8;
  const std::string ruta = raiz + "cargas.pdf";
  {
    DocumentoPDF d;
    ASSERT_TRUE(d.Abre(ruta));
    d.NuevaPagina();
    e.EscribePDFCargas(d);
    d.FinPagina();
    ASSERT_TRUE(d.Cierra());
  }
  // Writing the charts may change the window's choices for a while, but afterwards each one has to
  // be as the user left it.
  EXPECT_EQ(estado(), antes);
  for (const char* n : {"EHI1.jpg", "EHI1B.jpg", "EHV1.jpg", "EHV1B.jpg", "EHI1C.jpg", "EHI1CB.jpg", "EHV1C.jpg",
                        "EHV1CB.jpg"}) {
    QImage imagen;
    EXPECT_TRUE(imagen.load(QString::fromStdString(raiz + "temporal/" + n), "JPG")) << n;
  }
  EXPECT_EQ(herramientaspdf::Ejecuta("pdfimages -list '" + ruta + "' | tail -n +3 | wc -l"), "8\n");
  const std::string texto = herramientaspdf::Texto(ruta);
  EXPECT_NE(texto.find("Superficie: 20.0 m²"), std::string::npos);
  EXPECT_NE(texto.find("enero, martes a las 8 horas"), std::string::npos);
  EXPECT_NE(texto.find("-2.3"), std::string::npos);

  ventanasresultados::PonForResEspacio(nullptr);
  f->hide();
  Defectos::Libera();
  Directorios::Libera();
  Directorios::PonDirectorioPrograma("");
}
