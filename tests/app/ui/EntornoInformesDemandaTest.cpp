// The demand and peak-load reports through the real main window: the report command of
// the demand edition over results read into the program, the save dialog "cdPDF"
// answered, both files written with their headings and handed to the shell.
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "HerramientasPDF.h"
#include "RespondedorGuardar.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/EntornoInformesDemanda.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "model/Espacio.h"
#include "site/Descripcion.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "results/ArbolResultados.h"
#include "results/ResEdificio.h"
#include "results/Resultados.h"
#include "platform/Escritorio.h"
#include "results/UnionResEspacio.h"
#include "results/ui/ArbolResultadosQt.h"
#include "results/ui/TforResEdificio.h"
#include "results/ui/TforResEspacio.h"
#include "results/ui/TforVentanaVisualizarFotos.h"

namespace fs = std::filesystem;
namespace hp = herramientaspdf;

namespace {

const char* const kFixture = RESULTADOS_FIXTURES "/dos_plantas.res";

std::string lee(const std::string& ruta) {
  std::ifstream f(ruta);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void poligono(const std::string& nombre, const std::vector<std::pair<float, float>>& xy) {
  auto* p = new Poligono(nombre);
  p->PonPropiedad("nVertices", static_cast<int>(xy.size()));
  for (size_t i = 0; i < xy.size(); ++i) {
    p->PonVertices("X", static_cast<int>(i), xy[i].first);
    p->PonVertices("Y", static_cast<int>(i), xy[i].second);
  }
  bdPoligonos::DameInstancia()->AnadeHijo(p);
}

class EntornoInformesDemandaTest : public EntornoPrograma {
 protected:
  void TearDown() override {
    subsistemas::PonInformesEdicion(nullptr);
    ventana_.reset();
    if (!path_.empty()) setenv("PATH", path_.c_str(), 1);
    EntornoPrograma::TearDown();
  }

  // The demand edition with the results of a two-floor building read in, and the model's
  // ground floor with its two spaces, so their plan pictures can be drawn. The ground
  // floor and its first space may take other names (Windows-1252), in the model and in
  // the results alike.
  TforVentanaPrincipal& prepara(const std::string& plantaBaja = "Planta baja", const std::string& sala = "Sala") {
    instala(1, 0);
    ventana_ = std::make_unique<TforVentanaPrincipal>();
    TforVentanaPrincipal& v = *ventana_;
    EXPECT_TRUE(v.FormCreate());
    sumidero_->limpia();
    ProgramaPrincipal& p = v.Programa();
    p.nombreProyecto = "Casa";
    p.descripcion->PonPropiedad("NombreProyecto", "Casa de prueba");
    poligono("PlantaBajaP", {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    poligono("SalaP", {{0, 0}, {8, 0}, {8, 10}, {0, 10}});
    poligono("CocinaP", {{8, 0}, {20, 0}, {20, 10}, {8, 10}});
    auto* planta = new Planta(plantaBaja);
    planta->PonPropiedad("Poligono", "PlantaBajaP");
    p.edificio->AnadeHijo(planta);
    planta->Dibuja3D();
    for (const std::string& e : {sala, std::string("Cocina")}) {
      auto* espacio = new Espacio(e);
      espacio->PonPropiedad("Poligono", std::string(e == sala ? "Sala" : "Cocina") + "P");
      espacio->PonPropiedad("Altura", "3");
      planta->AnadeHijo(espacio);
      espacio->Dibuja3D();
    }
    // Results already there: read, not calculated.
    std::string res = lee(kFixture);
    EXPECT_FALSE(res.empty()) << kFixture;
    for (const auto& [antes, ahora] : {std::pair<std::string, std::string>{"Planta baja", plantaBaja}, {"Sala", sala}})
      for (size_t i = 0; (i = res.find('"' + antes + '"', i)) != std::string::npos; i += ahora.size() + 2)
        res.replace(i, antes.size() + 2, '"' + ahora + '"');
    std::ofstream(dir_ + "resultados/Demanda.res", std::ios::binary) << res;
    Defectos* d = Defectos::DameInstancia();
    d->calDemanda = 0;
    d->calPunta = 0;
    p.CalculaDemandaYCargas();
    EXPECT_NE(p.DameResultados(), nullptr);
    d->calDemanda = 1;
    d->calPunta = 1;
    d->cbInformeDemanda = 1;
    d->cbInformePunta = 1;
    d->cbDatosGeneralesD = 0;
    d->cbCarConst = 0;
    d->cbResEsp = 1;
    d->cbGraficosAd = 1;
    return v;
  }

  // The shell's opener replaced by a script that notes what it was given and, as a
  // desktop without a PDF viewer, answers that it showed nothing.
  std::string abridorFalso() {
    path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    const std::string bin = dir_ + "bin", nota = dir_ + "abiertos.txt";
    fs::create_directories(bin);
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\necho \"$1\" >> " << nota << "\nexit 3\n";
    fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
    setenv("PATH", (bin + ":" + path_).c_str(), 1);
    return nota;
  }

  std::unique_ptr<TforVentanaPrincipal> ventana_;
  std::string path_;
};

// The offscreen platform has no shell opener: it says which file it was asked to open.
std::string avisosQt;
void notaAviso(QtMsgType, const QMessageLogContext&, const QString& texto) {
  avisosQt += texto.toStdString() + "\n";
}

// The results read fill the pane's tree themselves, and choosing a space shows its results
// in the space results window made at start-up.
TEST_F(EntornoInformesDemandaTest, ElArbolDelPanelSigueALosResultadosLeidos) {
  TforVentanaPrincipal& v = prepara();
  QTreeWidget* arbol = v.ArbolTvResultados();
  ASSERT_GT(arbol->topLevelItemCount(), 0);  // filled by the first reading
  forResEspacio();
  struct Libera {
    ~Libera() { LiberaForResEspacio(); }
  } libera;
  // Read again with the window there; the items are replaced, none stands for a node gone.
  Defectos::DameInstancia()->calDemanda = 0;
  Defectos::DameInstancia()->calPunta = 0;
  v.Programa().CalculaDemandaYCargas();
  const auto& raices = v.Programa().DameArbolResultados().Raices();
  ASSERT_EQ(arbol->topLevelItemCount(), int(raices.size()));
  for (size_t i = 0; i < raices.size(); ++i) {
    QTreeWidgetItem* elemento = arbol->topLevelItem(int(i));
    EXPECT_EQ(elemento->text(0).toStdString(), raices[i]->texto);
    EXPECT_EQ(arbolresultadosqt::Nodo(elemento), raices[i].get());
    EXPECT_EQ(elemento->childCount(), int(raices[i]->hijos.size()));
  }
  QTreeWidgetItem* planta = arbol->topLevelItem(0)->child(0);
  ASSERT_NE(planta, nullptr);
  ASSERT_GT(planta->childCount(), 0);
  QTreeWidgetItem* espacio = planta->child(0);
  arbol->setCurrentItem(espacio);
  TforResEspacio* ventana = forResEspacio();
  // Shown in the main window's area, which shows when the main window does.
  EXPECT_TRUE(ventana->isVisibleTo(&v));
  EXPECT_EQ(ventana->nombreResultadoActual, espacio->text(0));
}

// The building and space results show inside the main window, under its toolbar: a click
// on a space brings the space forward and leaves the building one click away in the same
// window, and the tree keeps the keyboard.
TEST_F(EntornoInformesDemandaTest, LosResultadosSeAbrenBajoLaBarraYDentroDeLaVentana) {
  TforVentanaPrincipal& v = prepara();
  struct Libera {
    ~Libera() {
      LiberaForResEspacio();
      LiberaForResEdificio();
    }
  } libera;
  TforResEdificio* edificio = forResEdificio();
  TforResEspacio* espacio = forResEspacio();
  Defectos::DameInstancia()->calDemanda = 0;
  Defectos::DameInstancia()->calPunta = 0;
  v.Programa().CalculaDemandaYCargas();
  v.resize(1000, 750);
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  v.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  QTreeWidget* arbol = v.ArbolTvResultados();
  ASSERT_TRUE(arbol->isVisible());
  auto clic = [&](QTreeWidgetItem* nodo) {
    ASSERT_NE(nodo, nullptr);
    arbol->scrollToItem(nodo);
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(nodo).center());
    QApplication::processEvents();
  };
  auto global = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
  QWidget* barra = v.findChild<QWidget*>("ToolBar");
  ASSERT_NE(barra, nullptr);
  auto* area = v.findChild<QMdiArea*>("mdiArea");
  ASSERT_NE(area, nullptr);

  QTreeWidgetItem* raiz = arbol->topLevelItem(0);
  QTreeWidgetItem* planta = raiz->child(0);
  ASSERT_NE(planta, nullptr);
  ASSERT_GT(planta->childCount(), 1);
  clic(planta->child(0));
  clic(raiz);
  ASSERT_TRUE(edificio->isVisible());
  EXPECT_EQ(edificio->windowTitle(), "Resultados del Edificio");
  EXPECT_EQ(edificio->window(), &v) << "a window of its own over the main window";
  ASSERT_NE(area->activeSubWindow(), nullptr);
  EXPECT_EQ(area->activeSubWindow()->widget(), edificio);
  EXPECT_TRUE(area->activeSubWindow()->isMaximized());
  EXPECT_FALSE(global(edificio).intersects(global(barra))) << "it covers the toolbar";
  EXPECT_TRUE(global(area).contains(global(edificio)));

  clic(planta->child(0));
  EXPECT_TRUE(espacio->isVisible());
  EXPECT_EQ(espacio->nombreResultadoActual, planta->child(0)->text(0));
  EXPECT_EQ(espacio->window(), &v);
  ASSERT_NE(area->activeSubWindow(), nullptr);
  EXPECT_EQ(area->activeSubWindow()->widget(), espacio);
  EXPECT_FALSE(global(espacio).intersects(global(barra)));
  EXPECT_TRUE(QApplication::activeWindow() == &v) << "the main window lost the front";
  EXPECT_EQ(QApplication::focusWidget(), arbol) << "the tree lost the keyboard";
  // The arrow key walks the tree to the next space, which the window then shows.
  QTest::keyClick(arbol, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(arbol->currentItem(), planta->child(1));
  EXPECT_EQ(espacio->nombreResultadoActual, planta->child(1)->text(0));

  clic(raiz);
  EXPECT_EQ(area->activeSubWindow()->widget(), edificio) << "the building's node does not bring it back";
  EXPECT_TRUE(edificio->isVisible());
  EXPECT_EQ(edificio->window(), &v);
}

TEST_F(EntornoInformesDemandaTest, LosDosInformesDelMandatoDeInformes) {
  TforVentanaPrincipal& v = prepara();
  EntornoInformesDemanda informes(v);
  subsistemas::PonInformesEdicion(&informes);
  // A group the user made of the ground floor's two spaces.
  UnionResEspacio grupo("Zona norte");
  ObjetoBase* plantaBaja = v.Programa().DameResultados()->resEdificio->DameHijo(0);
  ASSERT_NE(plantaBaja, nullptr);
  for (int i = 0; i < plantaBaja->NumeroHijos(); ++i) grupo.AnadeEspacio(plantaBaja->DameHijo(i));
  grupo.SumaSuperficies();
  NodoResultados* agrupaciones = v.Programa().DameArbolResultados().BuscaRaiz("Agrupaciones");
  ASSERT_NE(agrupaciones, nullptr);
  agrupaciones->AnadeHijo("Zona norte", 1)->agrupacion = &grupo;
  arbolresultadosqt::Llena(v.ArbolTvResultados(), v.Programa().DameArbolResultados(), {});
  QImage grafico(40, 30, QImage::Format_RGB32);
  grafico.fill(Qt::blue);
  forVentanaVisualizarFotos()->AnadeImagen(grafico, "Demanda mensual");

  const std::string nota = abridorFalso();
  const std::string demanda = dir_ + "documentos/demanda.pdf", punta = dir_ + "documentos/punta.pdf";
  Respondedor respuestas({demanda, punta});
  avisosQt.clear();
  const QtMessageHandler anterior = qInstallMessageHandler(notaAviso);
  v.Programa().btnPDFClick(false);

  EXPECT_EQ(respuestas.titulos, (std::vector<std::string>{"Generar Informe de Demanda", "Generar Informe de Punta"}));
  ASSERT_EQ(respuestas.carpetas.size(), 2u);
  EXPECT_EQ(fs::path(respuestas.carpetas[0]), fs::canonical(dir_ + "documentos"));
  for (const auto& m : sumidero_->mensajes) EXPECT_EQ(m.texto.find("no est"), std::string::npos) << m.texto;

  ASSERT_TRUE(fs::exists(demanda));
  const std::string t1 = hp::Texto(demanda);
  for (const char* s : {"Casa de prueba", "Informe de Demanda Energética", "Resultados por Espacios", "Sala",
                        "Cocina", "Dormitorio", "Resultados Para las Uniones de Espacios", "Zona norte",
                        "Gráficos Adicionales"})
    EXPECT_NE(t1.find(s), std::string::npos) << s;
  EXPECT_EQ(t1.find("Informe de Cargas Punta"), std::string::npos);
  // Each space on a page of its own after the heading's page; the ground floor's two
  // with their plan pictures.
  EXPECT_TRUE(fs::exists(dir_ + "temporal/espacio.jpg"));

  ASSERT_TRUE(fs::exists(punta));
  const std::string t2 = hp::Texto(punta);
  for (const char* s : {"Informe de Cargas Punta", "Resultados por Espacios", "Sala", "Cocina", "Dormitorio",
                        "Resultados Para las Uniones de Espacios", "Zona norte"})
    EXPECT_NE(t2.find(s), std::string::npos) << s;
  EXPECT_EQ(t2.find("Informe de Demanda Energética"), std::string::npos);

  // Both finished files handed to the shell, in their order (the opener runs detached).
  for (int i = 0; i < 100 && lee(nota).find("punta.pdf") == std::string::npos; ++i) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
  qInstallMessageHandler(anterior);
  const std::string abiertos = lee(nota) + avisosQt;
  EXPECT_NE(abiertos.find("demanda.pdf"), std::string::npos) << abiertos;
  EXPECT_NE(abiertos.find("punta.pdf"), std::string::npos) << abiertos;
  // Neither shown by the desktop: a message says where each is.
  for (const std::string& informe : {demanda, punta}) {
    int dichos = 0;
    for (const auto& m : sumidero_->mensajes) dichos += m.texto == escritorio::NoSeMuestra(informe);
    EXPECT_EQ(dichos, 1) << informe;
  }
}

// The report walks the results by the model's names: a floor and a space named with
// accents still bring the space's chapter, its components' breakdown included.
TEST_F(EntornoInformesDemandaTest, LosNombresConAcentoLleganAlInforme) {
  TforVentanaPrincipal& v = prepara("S\xF3tano", "Sal\xF3n");
  ASSERT_GT(v.ArbolTvResultados()->topLevelItemCount(), 0);  // the pane's tree filled
  EntornoInformesDemanda informes(v);
  subsistemas::PonInformesEdicion(&informes);
  Defectos::DameInstancia()->cbDesgloseCompo = 1;
  Defectos::DameInstancia()->cbInformePunta = 0;
  abridorFalso();
  const std::string demanda = dir_ + "documentos/demanda.pdf";
  Respondedor respuestas({demanda});
  v.Programa().btnPDFClick(false);
  ASSERT_TRUE(fs::exists(demanda));
  const std::string t = hp::Texto(demanda);
  // The components of the space with the accent, and those of a space without one.
  for (const char* s : {"Salón", "M-Sala", "V-Sala", "Dormitorio", "M-Dorm"})
    EXPECT_NE(t.find(s), std::string::npos) << s;
}

TEST_F(EntornoInformesDemandaTest, SinPantallaNiDialogoNiFichero) {
  TforVentanaPrincipal& v = prepara();
  v.PonSinPantalla(true);
  EntornoInformesDemanda informes(v);
  subsistemas::PonInformesEdicion(&informes);
  Respondedor respuestas({dir_ + "documentos/nunca.pdf"});
  v.Programa().btnPDFClick(false);
  EXPECT_TRUE(respuestas.titulos.empty());
  EXPECT_FALSE(fs::exists(dir_ + "documentos/nunca.pdf"));
  EXPECT_FALSE(fs::exists(InformesDemanda::RutaPorDefecto()));
  for (const auto& m : sumidero_->mensajes) EXPECT_EQ(m.texto.find("no est"), std::string::npos) << m.texto;
}

}  // namespace
