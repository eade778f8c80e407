#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QFileInfo>
#include <QUrl>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <gtest/gtest.h>

#include "EjemploEnVentana.h"
#include "EntornoPrograma.h"
#include "Pulsa.h"
#include "TextosQtPrueba.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/TforAcercaDe.h"
#include "app/ui/TforVentanaDescripcion.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "app/ui/TraduccionesQt.h"
#include "platform/Escritorio.h"
#include "platform/ui/Guia.h"
#include "platform/ui/SumideroQMessageBox.h"
#include "systems/ui/TSplash_Form.h"

namespace {

void captura(QWidget* w, const std::string& nombre) {
  QDir().mkpath(APP_UI_CAPTURAS);
  w->grab().save(QString(APP_UI_CAPTURAS) + "/" + QString::fromStdString(nombre) + ".png");
}

// Runs 'accion' on the next modal window once it is up. The pending timer holds the
// attempt; the attempt holds itself only weakly, so it goes with the last timer.
void cuandoAparezcaModal(std::function<void(QWidget*)> accion) {
  auto intento = std::make_shared<std::function<void(int)>>();
  std::weak_ptr<std::function<void(int)>> propio = intento;
  *intento = [accion, propio](int quedan) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal || quedan == 0) {
      if (modal) accion(modal);
      return;
    }
    if (auto siguiente = propio.lock())
      QTimer::singleShot(20, [siguiente, quedan] { (*siguiente)(quedan - 1); });
  };
  QTimer::singleShot(20, [intento] { (*intento)(200); });
}

void responde(QMessageBox::StandardButton boton, QString* texto, const std::string& png) {
  cuandoAparezcaModal([boton, texto, png](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(caja, nullptr);
    *texto = caja->text();
    captura(caja, png);
    caja->button(boton)->click();
  });
}

class GuardadoDoble : public ComandosProyecto {
 public:
  bool resultado = false;
  bool Guarda() override { return resultado; }
};

class VentanaPrincipalTest : public EntornoPrograma {
 protected:
  void TearDown() override {
    mensajes::instala(nullptr);
    EntornoPrograma::TearDown();
  }
  // The toolbar lays its buttons out when it next handles its events.
  bool visible(TforVentanaPrincipal& v, const char* boton) {
    QApplication::processEvents();
    return v.Boton(boton)->isVisible();
  }
};

TEST_F(VentanaPrincipalTest, EdicionesSobreLaBarraReal) {
  instala(8, 0);
  {
    // Before any edition's set-up the toolbar is in its design state, with the
    // calculate, results and PDF buttons shown by the constructor.
    TforVentanaPrincipal v;
    v.show();
    EXPECT_EQ(v.windowTitle(), "");
    EXPECT_TRUE(visible(v, "btnCalcular"));
    EXPECT_FALSE(visible(v, "btnSistema"));
    EXPECT_TRUE(visible(v, "btnGrabarDiscos"));
    EXPECT_FALSE(visible(v, "btnCambiar"));
    EXPECT_TRUE(v.Boton("btnNuevo")->isEnabled());
    EXPECT_FALSE(v.Boton("btnGuardar")->isEnabled());
    captura(&v, "edicion-7");
    v.Programa().ConfiguraEdicion(3);  // a code without a row: only the common step
    EXPECT_EQ(v.windowTitle(), "");
    EXPECT_FALSE(visible(v, "btnGrabarDiscos"));
  }
  TforVentanaPrincipal v;
  ASSERT_TRUE(v.FormCreate());
  v.show();
  v.Programa().ConfiguraEdicion(1);
  EXPECT_EQ(v.windowTitle(), "Hovnar");
  EXPECT_TRUE(visible(v, "btnCOF"));
  EXPECT_FALSE(visible(v, "btnBrimsel"));
  EXPECT_TRUE(visible(v, "btnExportarTarvo"));
  captura(&v, "edicion-1");
  v.Programa().ConfiguraEdicion(9);
  EXPECT_EQ(v.windowTitle(), "PreBrimsel");
  EXPECT_EQ(v.Boton("btnCalcular")->text(), "Procesar");
  EXPECT_TRUE(visible(v, "btnCalcular"));
  EXPECT_FALSE(visible(v, "btn3D"));
  EXPECT_FALSE(visible(v, "btnGuardar"));
  captura(&v, "edicion-9");
  v.Programa().MuestraPanelResultados(2);
  EXPECT_TRUE(v.findChild<QWidget*>("Panel1")->isVisible());
  v.Programa().MuestraPanelResultados(0);
  EXPECT_FALSE(v.findChild<QWidget*>("Panel1")->isVisible());
  EXPECT_EQ(v.findChild<QWidget*>("tvResultadosTarvo")->property("contextoAyuda").toInt(), 6);
}

// The edition's picture shows on a borderless window of its own for three seconds while
// the start-up goes on.
TEST_F(VentanaPrincipalTest, SplashDeLaEdicionTresSegundos) {
  instala(0, 0);
  std::filesystem::create_directory_symlink(std::filesystem::path(SUITE_DATA_DIR) / "libreria", dir_ + "libreria");
  TforVentanaPrincipal v;
  QElapsedTimer reloj;
  reloj.start();
  ASSERT_TRUE(v.FormCreate());
  auto* splash = dynamic_cast<TSplash_Form*>(v.findChild<QWidget*>("TSplash_Form"));
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isWindow());
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash->size(), QSize(720, 453));
  EXPECT_EQ(splash->grab().toImage().pixelColor(5, 5), QColor(32, 52, 96));  // the shipped picture
  captura(splash, "splash-edicion-0");
  while (v.findChild<QWidget*>("TSplash_Form") && reloj.elapsed() < 6000) QTest::qWait(50);
  EXPECT_EQ(v.findChild<QWidget*>("TSplash_Form"), nullptr);
  EXPECT_GE(reloj.elapsed(), 3000);

  // Every edition's picture is shipped at the size its splash takes.
  for (auto [edicion, idioma] : {std::pair{0, 0}, std::pair{0, 2}, std::pair{4, 0}, std::pair{8, 0}, std::pair{9, 0}}) {
    std::string imagen;
    int ancho = 0, alto = 0;
    ASSERT_TRUE(ProgramaPrincipal::DameSplash(edicion, idioma, imagen, ancho, alto));
    const QPixmap dibujo(QString::fromStdString(std::string(SUITE_DATA_DIR) + "/" + imagen));
    EXPECT_EQ(dibujo.size(), QSize(ancho, alto)) << imagen;
  }
}

TEST_F(VentanaPrincipalTest, BotonPDFYSuMenuDeInformes) {
  instala(0, 0);
  copiaEjemplo();
  // The program as main() starts it, with its results windows.
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  ASSERT_TRUE(ejemplo.Muestra());
  QMenu* menu = v.Boton("btnPDF")->menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->objectName(), "Informeresumido1");
  EXPECT_EQ(menu->actions()[1]->text(), "Informe detallado");
  // The example calculated, then an edit in its description: the results are out of date.
  ASSERT_TRUE(ejemplo.Carga(dir_ + "obra/vivienda.cte"));
  ASSERT_TRUE(CargaResultadosEjemplo(v.Programa(), dir_));
  ASSERT_TRUE(v.Boton("btnPDF")->isEnabled());
  ASSERT_TRUE(pulsa(v.Boton("btnComparar")));
  QApplication::processEvents();
  TforVentanaDescripcion* descripcion = v.VentanaDescripcion();
  ASSERT_TRUE(descripcion && descripcion->isVisible());
  auto* renovaciones = descripcion->findChild<QLineEdit*>("edRenovaciones");
  ASSERT_NE(renovaciones, nullptr);
  renovaciones->selectAll();
  QTest::keyClicks(renovaciones, "0.8");
  ASSERT_TRUE(pulsa(descripcion->findChild<QPushButton*>("btnAceptar")));
  QApplication::processEvents();
  ASSERT_FALSE(Cambios::DameInstancia()->DameIndicador("Calculado"));
  // The results form says so in words, and "PDF" is greyed.
  bool sinCalcular = false;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* l = qobject_cast<QLabel*>(w)) sinCalcular |= l->text() == "SIN CALCULAR";
  EXPECT_TRUE(sinCalcular);
  EXPECT_FALSE(v.Boton("btnPDF")->isEnabled());
  // A click on it builds nothing.
  sumidero_->limpia();
  QTest::mouseClick(v.Boton("btnPDF"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_FALSE(v.Boton("btnPDF")->isChecked());
  EXPECT_FALSE(std::filesystem::exists(Directorios::DameInstancia()->DameRutaDocumentosProyecto("vivienda.pdf")));

  // Reopened, the edit not saved: "Resultados" shows the results kept for the file, and
  // its form says they are not this session's calculation.
  sumidero_->respuestas = {mensajes::Respuesta::No};
  ASSERT_TRUE(ejemplo.Carga(dir_ + "obra/vivienda.cte"));
  ASSERT_TRUE(v.Boton("btnResultados")->isEnabled());
  ASSERT_TRUE(pulsa(v.Boton("btnResultados")));
  QApplication::processEvents();
  sinCalcular = false;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* l = qobject_cast<QLabel*>(w)) sinCalcular |= l->isVisible() && l->text() == "SIN CALCULAR";
  EXPECT_TRUE(sinCalcular);
  EXPECT_FALSE(v.Boton("btnPDF")->isEnabled());
}

TEST_F(VentanaPrincipalTest, CerrarConCambiosSinGuardar) {
  instala(4, 0);
  TforVentanaPrincipal v;
  SumideroQMessageBox cajas(&v);
  mensajes::instala(&cajas);
  ASSERT_TRUE(v.FormCreate());
  v.show();
  GuardadoDoble guardado;
  subsistemas::PonComandosProyecto(&guardado);
  Cambios::DameInstancia()->PonIndicador("Cambios", true);

  QString texto;
  responde(QMessageBox::Cancel, &texto, "cerrar-pregunta");
  EXPECT_FALSE(v.close());
  EXPECT_EQ(texto, QString::fromUtf8("¿Desea guardar los cambios?"));
  EXPECT_TRUE(v.isVisible());

  responde(QMessageBox::Yes, &texto, "cerrar-si");  // the save is cancelled: stay
  EXPECT_FALSE(v.close());
  EXPECT_TRUE(v.isVisible());

  responde(QMessageBox::No, &texto, "cerrar-no");
  EXPECT_TRUE(v.close());
  EXPECT_FALSE(v.isVisible());
}

TEST_F(VentanaPrincipalTest, ListaDeElementosMalDefinidos) {
  instala(4, 0);
  TforVentanaPrincipal v;
  ASSERT_TRUE(v.FormCreate());
  v.show();
  std::ofstream(dir_ + "temporal/VaveRoz.log", std::ios::binary)
      << "**** LISTA DE ERRORES **** \r\nPLANTA: P1 sin altura\r\nESPACIO: E1 sin suelo\r\n"
         "**************************\r\n";
  QString cabecera, lineas, titulo;
  cuandoAparezcaModal([&](QWidget* w) {
    titulo = w->windowTitle();
    cabecera = w->findChild<QLabel*>("lbInformacion")->text();
    lineas = w->findChild<QPlainTextEdit*>("ListaErrores")->toPlainText();
    captura(w, "informacion");
    w->findChild<QPushButton*>("Aceptar")->click();
  });
  v.Programa().MuestraListasInformacion();
  EXPECT_EQ(titulo, QString::fromUtf8("Información"));
  EXPECT_EQ(cabecera, QString::fromUtf8("Los siguientes elementos están mal definidos"));
  EXPECT_EQ(lineas, "ESPACIO: E1 sin suelo\nPLANTA: P1 sin altura");
}

TEST_F(VentanaPrincipalTest, OrdenSinConstruirLoDiceYSueltaElBoton) {
  instala(4, 0);
  TforVentanaPrincipal v;
  SumideroQMessageBox cajas(&v);
  mensajes::instala(&cajas);
  ASSERT_TRUE(v.FormCreate());
  v.show();
  v.Boton("btnAyuda")->setChecked(true);
  QString texto;
  bool pulsadoDurante = false;
  // A new project enables the systems.
  ASSERT_TRUE(pulsa(v.Boton("btnNuevo")));
  ASSERT_TRUE(v.Boton("btnSistema")->isVisible() && v.Boton("btnSistema")->isEnabled());
  cuandoAparezcaModal([&](QWidget* w) {
    pulsadoDurante = v.Boton("btnSistema")->isChecked();
    texto = qobject_cast<QMessageBox*>(w)->text();
    qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
  });
  QTest::mouseClick(v.Boton("btnSistema"), Qt::LeftButton);
  EXPECT_TRUE(pulsadoDurante);
  EXPECT_FALSE(v.Boton("btnSistema")->isChecked());
  EXPECT_FALSE(v.Boton("btnAyuda")->isChecked());
  EXPECT_TRUE(texto.contains(QString::fromUtf8("no está disponible todavía"))) << texto.toStdString();
}

// A desktop without a browser (its opener runs and fails): "Ayuda" shows the edition's
// chapter in the program, in every edition.
TEST_F(VentanaPrincipalTest, AyudaSinNavegadorMuestraLaGuiaEnElPrograma) {
  struct Caso {
    int edicion;
    const char* capitulo;
  };
  for (const Caso& c : {Caso{0, "index.html"}, Caso{4, "certificacion.html"}, Caso{1, "instalacion.html"},
                        Caso{8, "instalacion.html"}, Caso{9, "instalacion.html"}}) {
    TearDown();
    SetUp();
    instala(c.edicion, 0);
    escritorio::PonAbridor("/bin/false");
    TforVentanaPrincipal v;
    ASSERT_TRUE(v.FormCreate()) << c.edicion;
    v.resize(2400, 800);  // the whole toolbar in view, whatever the edition shows
    v.show();
    ASSERT_TRUE(v.Boton("btnAyuda")->isVisible()) << c.edicion;
    QTest::mouseClick(v.Boton("btnAyuda"), Qt::LeftButton);
    QWidget* ventana = guia::Ventana();
    escritorio::PonAbridor("");
    ASSERT_NE(ventana, nullptr) << c.edicion;
    EXPECT_TRUE(ventana->isVisible());
    auto* pagina = ventana->findChild<QTextBrowser*>("paginaGuia");
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(QFileInfo(pagina->source().toLocalFile()).fileName(), c.capitulo) << c.edicion;
    EXPECT_TRUE(sumidero_->mensajes.empty()) << c.edicion;
    ventana->close();
  }
}

TEST_F(VentanaPrincipalTest, AcercaMuestraLaCajaDeLaEdicion) {
  instala(4, 0);
  TforVentanaPrincipal v;
  ASSERT_TRUE(v.FormCreate());
  v.show();
  v.Boton("btnAyuda")->setChecked(true);
  std::string titulo;
  bool foro = true;
  cuandoAparezcaModal([&](QWidget* w) {
    titulo = w->windowTitle().toStdString();
    if (auto* caja = dynamic_cast<TforAcercaDe*>(w)) {
      foro = caja->btnAccesoForo->isVisible();
      caja->btnAceptar->click();
    } else {
      w->close();
    }
  });
  v.Boton("btnSalir")->click();
  EXPECT_EQ(titulo, "Brimsel Qyt");
  EXPECT_FALSE(foro);
  EXPECT_FALSE(v.Boton("btnAyuda")->isChecked());
}

// Closing the program with its description window up: the window leaves the project
// description it fills while the main window's program still holds it (the sanitizer
// build catches a read of the freed description).
TEST_F(VentanaPrincipalTest, CerrarConLaDescripcionMostrada) {
  instala(4, 0);
  auto v = std::make_unique<TforVentanaPrincipal>();
  ASSERT_TRUE(v->FormCreate());
  v->show();
  ASSERT_TRUE(pulsa(v->Boton("btnNuevo")));
  ASSERT_TRUE(pulsa(v->Boton("btnComparar")));
  QPointer<TforVentanaDescripcion> descripcion = TforVentanaDescripcion::Instancia();
  ASSERT_NE(descripcion, nullptr);
  EXPECT_TRUE(descripcion->isVisible());
  EXPECT_TRUE(v->close());
  v.reset();
  EXPECT_TRUE(descripcion.isNull());
  EXPECT_EQ(TforVentanaDescripcion::Instancia(), nullptr);
}

// The program itself, run without a display from a folder of its own.
class ProgramaEjecutableTest : public EntornoPrograma {
 protected:
  // With the three quoted arguments of a batch run, which a failed start must not reach.
  int ejecuta(QString* error) {
    return ejecuta(error, {QString::fromStdString(dir_ + "p.cte"), "p.xml", QString::fromStdString(dir_ + "resumen.txt")});
  }
  int ejecuta(QString* error, const QStringList& argumentos) {
    std::filesystem::create_hard_link(BRIMSEL_QYT, dir_ + "Brimsel_Qyt");
    QProcess p;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    entorno.insert("XDG_CONFIG_HOME", QString::fromStdString(dir_ + "configuracion"));
    p.setProcessEnvironment(entorno);
    p.setWorkingDirectory(QString::fromStdString(dir_));
    p.start(QString::fromStdString(dir_ + "Brimsel_Qyt"), argumentos);
    EXPECT_TRUE(p.waitForFinished(60000));
    *error = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
  }
  std::string resumen() const {
    std::ifstream f(dir_ + "resumen.txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(ProgramaEjecutableTest, SinConfiguracionMensaje62UnaVezYTermina) {
  QString error;
  EXPECT_EQ(ejecuta(&error), 1);
  EXPECT_EQ(error.count(QString::fromUtf8("El fichero de configuración no existe")), 1) << error.toStdString();
  // No other message: every message box prints as "[caption] text".
  EXPECT_EQ(error.count(QRegularExpression("^\\[", QRegularExpression::MultilineOption)), 1) << error.toStdString();
}

TEST_F(ProgramaEjecutableTest, FicheroInstaladoDanadoTerminaSinLineaDeOrdenes) {
  instala(4, 0, /*copiaLibreria=*/true);
  std::ofstream(dir_ + "librerias/COF.LIB", std::ios::app | std::ios::binary) << ' ';
  QString error;
  EXPECT_EQ(ejecuta(&error), 1);
  EXPECT_EQ(error.count("COF.Lib' esta corrupto"), 1) << error.toStdString();
  EXPECT_FALSE(error.contains("disponible")) << error.toStdString();
}

const char* const kResumenError =
    "Resumen Resultado Brimsel qyt\r\n-------------------------------\r\n-------------------------------\r\nError\r\n";

TEST_F(ProgramaEjecutableTest, InstalacionIntactaArrancaYElLoteSinProyectoTerminaConError) {
  instala(4, 0);
  QString error;
  EXPECT_EQ(ejecuta(&error), 1);
  EXPECT_FALSE(error.contains("corrupto")) << error.toStdString();
  EXPECT_EQ(resumen(), kResumenError);
}

// The batch run through the program itself, never waiting for anybody: the example
// project opened, nothing calculated in the demand-limitation edition, the summary
// "Error", the reason on standard error and exit code 1; two quoted arguments are no
// command-line form at all: the usage and exit code 2.
TEST_F(ProgramaEjecutableTest, LoteDelEjemploEnLaEdicionDeLimitacion) {
  instala(0, 0);
  copiaEjemplo();
  QString error;
  EXPECT_EQ(ejecuta(&error, {QString::fromStdString(dir_ + "obra/vivienda.cte"), "vivienda.xml",
                             QString::fromStdString(dir_ + "resumen.txt")}),
            1)
      << error.toStdString();
  EXPECT_EQ(resumen(), kResumenError);
  EXPECT_TRUE(std::filesystem::exists(dir_ + "obra/vivienda.BAK"));
  EXPECT_FALSE(error.contains("disponible")) << error.toStdString();
  EXPECT_TRUE(error.contains(QString::fromUtf8("solo calcula la certificación"))) << error.toStdString();

  std::filesystem::remove(dir_ + "resumen.txt");
  std::filesystem::remove(dir_ + "Brimsel_Qyt");
  EXPECT_EQ(ejecuta(&error, {QString::fromStdString(dir_ + "obra/vivienda.cte"),
                             QString::fromStdString(dir_ + "resumen.txt")}),
            2);
  EXPECT_TRUE(error.contains("uso: Brimsel_Qyt")) << error.toStdString();
  EXPECT_FALSE(std::filesystem::exists(dir_ + "resumen.txt"));
}

// A batch of the preprocessor edition whose systems file is missing, cannot be read or
// is a folder stops before calculating, and says which file and why: before, it went on
// without the project's systems and ended on "véanse los mensajes anteriores", or its
// last line blamed the project, with the wrong cause.
TEST_F(ProgramaEjecutableTest, LoteConUnFicheroDeSistemasQueNoSeLeeDiceCual) {
  instala(9, 0);
  copiaEjemplo();
  std::ofstream(dir_ + "obra/roto.xml") << "<<<no es xml";
  std::filesystem::create_directories(dir_ + "obra/carpeta.xml");
  const struct {
    const char* fichero;
    const char* causa;
  } casos[] = {{"obra/falta.xml", "No existe el fichero de sistemas"},
               {"obra/roto.xml", "no se pudo leer al abrir el proyecto"},
               {"obra/carpeta.xml", "no es un fichero de sistemas: es una carpeta"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fichero);
    std::filesystem::remove(dir_ + "resumen.txt");
    std::filesystem::remove(dir_ + "Brimsel_Qyt");
    QString error;
    const std::string fichero = dir_ + c.fichero;
    EXPECT_EQ(ejecuta(&error, {QString::fromStdString(dir_ + "obra/vivienda.cte"), QString::fromStdString(fichero),
                               QString::fromStdString(dir_ + "resumen.txt")}),
              1);
    const std::string e = error.toStdString();
    EXPECT_NE(e.find(c.causa), std::string::npos) << e;
    // The reason the caller reads last names the file too.
    const size_t final = e.find("no ha dado resultados: ");
    ASSERT_NE(final, std::string::npos) << e;
    EXPECT_NE(e.find(fichero, final), std::string::npos) << e;
    EXPECT_EQ(e.find("no se ha podido leer el proyecto", final), std::string::npos) << e;
    EXPECT_EQ(e.find("mensajes anteriores"), std::string::npos) << e;
    EXPECT_EQ(e.find("sistema ACS"), std::string::npos) << "calculated without its systems: " << e;
    EXPECT_EQ(resumen(), kResumenError);
  }
}

}  // namespace

namespace {

TEST_F(VentanaPrincipalTest, GrabarDiscosAbreLaVentanaDeCopia) {
  instala(4, 0);
  TforVentanaPrincipal v;
  ASSERT_TRUE(v.FormCreate());
  v.show();
  v.Programa().nombreProyecto = "Casa";
  v.PonHabilitado("btnGrabarDiscos", true);  // enabled with the results
  QString titulo;
  cuandoAparezcaModal([&titulo](QWidget* w) {
    titulo = w->windowTitle();
    captura(w, "copia-administrativa");
    auto* cancelar = w->findChild<QPushButton*>("btnCancelar");
    ASSERT_NE(cancelar, nullptr);
    cancelar->click();
  });
  v.Boton("btnGrabarDiscos")->click();
  EXPECT_EQ(titulo, "Proceso de copia");
  EXPECT_FALSE(v.Boton("btnGrabarDiscos")->isChecked());
  EXPECT_FALSE(std::filesystem::exists(dir_ + "documentos/Casa.CLC"));
}


TEST(FiltroQt, CadaPatronEnAmbasFormas) {
  EXPECT_EQ(TforVentanaPrincipal::FiltroQt("Ficheros Tarvo (*.cte)|*.CTE"), QStringList{"Ficheros Tarvo (*.cte *.CTE)"});
  EXPECT_EQ(TforVentanaPrincipal::FiltroQt("Ficheros Hovnar (*.cdp)|*.CDP|Ficheros Tarvo (*.cte)|*.CTE"),
            (QStringList{"Ficheros Hovnar (*.cdp *.CDP)", "Ficheros Tarvo (*.cte *.CTE)"}));
}

TEST_F(VentanaPrincipalTest, GuardarPorElDialogoDeLaBarra) {
  instala(0, 0);
  namespace fs = std::filesystem;
  copiaEjemplo();
  TforVentanaPrincipal v;
  SumideroQMessageBox cajas(&v);
  mensajes::instala(&cajas);
  ASSERT_TRUE(v.FormCreate());
  v.show();
  // Loaded as "Abrir" loads it, which enables the save.
  v.Programa().CargaProyecto(dir_ + "obra/vivienda.cte");
  ASSERT_EQ(v.Programa().rutaProyecto, dir_ + "obra/vivienda.cte");
  const std::string nueva = dir_ + "obra/casa.cte";
  QString titulo;
  QStringList filtros;
  // The watcher for a question outlives this test: it must not take the next test's dialog.
  auto guardando = std::make_shared<bool>(true);
  cuandoAparezcaModal([&, guardando](QWidget* w) {
    auto* dialogo = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogo, nullptr);
    titulo = dialogo->windowTitle();
    filtros = dialogo->nameFilters();
    captura(dialogo, "guardar");
    // selectFile leaves a focused name field alone, and a file the list still has
    // selected wins over the typed name: the proposed "vivienda.cte" would then be
    // asked to be overwritten. So the name is typed and the list's selection cleared.
    dialogo->selectFile(QString::fromStdString(nueva));
    auto* nombre = dialogo->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nombre, nullptr);
    nombre->setText(QString::fromStdString(nueva));
    auto* lista = dialogo->findChild<QListView*>("listView");
    ASSERT_NE(lista, nullptr);
    lista->selectionModel()->clear();
    // Any question the dialog asks on accepting is a failure, never a wait.
    cuandoAparezcaModal([guardando](QWidget* pregunta) {
      if (!*guardando) return;
      auto* caja = qobject_cast<QMessageBox*>(pregunta);
      ADD_FAILURE() << "unexpected question on saving: " << pregunta->metaObject()->className() << " "
                    << (caja ? caja->text().toStdString() : std::string());
      pregunta->close();
    });
    QMetaObject::invokeMethod(dialogo, "accept", Qt::DirectConnection);
  });
  // "Guardar como..." of the button's menu asks for the file.
  QAction* como = v.findChild<QAction*>("GuardarComo1");
  ASSERT_NE(como, nullptr);
  ASSERT_EQ(v.Boton("btnGuardar")->menu(), como->parent());
  como->trigger();
  *guardando = false;
  EXPECT_EQ(titulo, "Guardar");
  EXPECT_EQ(filtros, QStringList{"Ficheros Tarvo (*.cte *.CTE)"});
  EXPECT_TRUE(fs::exists(nueva));
  EXPECT_EQ(v.Programa().nombreProyecto, "casa");
  EXPECT_FALSE(v.Boton("btnGuardar")->isChecked());

  // "Guardar" on a project that has its file writes it there, asking nothing.
  auto preguntando = std::make_shared<bool>(true);
  cuandoAparezcaModal([preguntando](QWidget* w) {
    if (!*preguntando) return;
    ADD_FAILURE() << "\"Guardar\" asked: " << w->metaObject()->className();
    w->close();
  });
  fs::remove(nueva);
  ASSERT_TRUE(v.Boton("btnGuardar")->isVisible());
  ASSERT_TRUE(v.Boton("btnGuardar")->isEnabled());
  ASSERT_EQ(v.Programa().rutaProyecto, nueva);
  QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
  *preguntando = false;
  EXPECT_TRUE(fs::exists(nueva));
  EXPECT_EQ(v.Programa().rutaProyecto, nueva);
}

TEST_F(VentanaPrincipalTest, AbrirMuestraElDialogoYCancelarLoDejaTodo) {
  instala(0, 0);
  // Qt's texts as the program installs them at its start.
  QTranslator* traductor = InstalaTraduccionesQt(*qApp);
  ASSERT_NE(traductor, nullptr) << "qtbase_es not installed (qttranslations5-l10n)";
  TforVentanaPrincipal v;
  SumideroQMessageBox cajas(&v);
  mensajes::instala(&cajas);
  ASSERT_TRUE(v.FormCreate());
  v.show();
  QString titulo;
  std::string enIngles;
  bool pulsadoDurante = false;
  cuandoAparezcaModal([&](QWidget* w) {
    auto* dialogo = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogo, nullptr);
    titulo = dialogo->windowTitle();
    enIngles = prueba::TextosQtEnIngles(dialogo);
    pulsadoDurante = v.Boton("btnAbrir")->isChecked();
    QMetaObject::invokeMethod(dialogo, "reject", Qt::DirectConnection);
  });
  v.Boton("btnAbrir")->click();
  qApp->removeTranslator(traductor);
  delete traductor;
  EXPECT_EQ(titulo, "Abrir");
  EXPECT_EQ(enIngles, "") << "Qt's texts in English in the open dialog";
  EXPECT_TRUE(pulsadoDurante);
  EXPECT_FALSE(v.Boton("btnAbrir")->isChecked());
  EXPECT_FALSE(v.Boton("btnGuardar")->isEnabled());
  EXPECT_EQ(v.Programa().rutaProyecto, "Defecto");
}

TEST_F(VentanaPrincipalTest, SinPantallaElDialogoNoEsperaYNadaSeGuarda) {
  instala(0, 0);
  TforVentanaPrincipal v;
  ASSERT_TRUE(v.FormCreate());
  v.PonSinPantalla(true);
  std::string fichero;
  EXPECT_FALSE(v.DialogoGuardar(DialogoFichero{"Guardar", "Ficheros Tarvo (*.cte)|*.CTE", dir_, "Defecto", "cte"}, fichero));
  EXPECT_FALSE(v.Programa().btnGuardarClick());
  EXPECT_TRUE(fichero.empty());
}

}  // namespace
