// Background plans in the program's own main window (ProgramaEscritorio, as main() starts
// it): a project's plans are read into the 3D view's scene and written back as they were
// with its work plane, and the 3D view's plans button opens "Planos", whose "Cargar"
// loads a DXF drawing through the unit and layer dialogs.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <QDialog>
#include <QPointer>
#include <QElapsedTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <gtest/gtest.h>
#include <sstream>

#include <vtkRenderer.h>

#include "AplicacionPrueba.h"
#include "EjemploEnVentana.h"
#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/Plano.h"
#include "editors/ui/TforVentanaCapas.h"
#include "editors/ui/TforVentanaPlanos.h"
#include "editors/ui/TforVentanaUnidadesDXF.h"
#include "model/bdPlanos.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace fs = std::filesystem;

namespace {

std::string lee(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every modal dialog that comes up is answered by `responde` until it says it is done.
// A dialog is answered once, and again only if it is still up a second later (an answer
// given while it was still opening can be lost on a loaded machine); after 20 s any modal
// dialog left is rejected, so a test that goes wrong fails instead of hanging.
void respondeModales(std::function<bool(QWidget*)> responde) {
  struct Estado {
    QElapsedTimer desde;
    QPointer<QWidget> ultimo;
    qint64 respondidoEn = -1;
  };
  auto estado = std::make_shared<Estado>();
  estado->desde.start();
  auto reloj = new QTimer;
  QObject::connect(reloj, &QTimer::timeout, [reloj, responde, estado] {
    QWidget* m = QApplication::activeModalWidget();
    const qint64 ahora = estado->desde.elapsed();
    if (ahora > 20000) {
      if (m) std::cerr << "modal left unanswered: " << m->metaObject()->className() << " "
                       << m->windowTitle().toStdString() << "\n";
      if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
      reloj->deleteLater();
      return;
    }
    if (!m) return;
    if (m == estado->ultimo && ahora - estado->respondidoEn < 1000) return;
    estado->ultimo = m;
    estado->respondidoEn = ahora;
    if (responde(m)) reloj->deleteLater();
  });
  reloj->start(20);
}

class PlanosPrograma : public EntornoPrograma {
 protected:
  void preparaPlanos() {
    std::ofstream(dir_ + "config.ini", std::ios::app) << "PLA = \"planos\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_);
    fs::create_directories(dir_ + "planos");
    fs::create_directories(dir_ + "obra");
    QImage imagen(64, 32, QImage::Format_RGB888);
    imagen.fill(Qt::white);
    ASSERT_TRUE(imagen.save(QString::fromStdString(dir_ + "planos/alzado.bmp"), "BMP"));
    fs::copy_file(std::string(SUITE_TEST_FIXTURES) + "/casa.dxf", dir_ + "planos/casa.dxf");
  }
};

const char* const kPlanos =
    "\"Plano001\" = PLANE \n"
    "    PLANE_TYPE = BMP\n"
    "    FILE = \"alzado.bmp\"\n"
    "    UNIT = 0.062500\n"
    "    X    = 2.000000\n"
    "    Y    = -1.000000\n"
    "    Z    = 3.000000\n"
    "    XC1  = 2.000000\n"
    "    YC1  = 1.000000\n"
    "    XC2  = 6.000000\n"
    "    YC2  = 1.000000\n"
    "    FIRST = TRUE\n"
    "      ..\n"
    "\"Plano002\" = PLANE \n"
    "    PLANE_TYPE = DXF\n"
    "    FILE = \"casa.dxf\"\n"
    "    UNIT = 0.500000\n"
    "    X    = 0.000000\n"
    "    Y    = 0.000000\n"
    "    Z    = 0.000000\n"
    "    ACADLAYER = (\"CASA\")\n"
    "      ..\n";

TEST_F(PlanosPrograma, UnProyectoGuardaSusPlanosYSuPlanoDeTrabajo) {
  aplicacion();
  instala(0, 0);
  preparaPlanos();
  std::string proyecto = lee(std::string(SUITE_EXAMPLES_DIR) + "/pareada/pareada.cte");
  const std::string marca = "$              Planos\r\n$ -----------------------------------\r\n$\r\n";
  const size_t donde = proyecto.find(marca);
  ASSERT_NE(donde, std::string::npos);
  std::string bloques = kPlanos;
  for (size_t i = 0; (i = bloques.find('\n', i)) != std::string::npos; i += 2) bloques.insert(i, "\r");
  proyecto.insert(donde + marca.size(), bloques);
  std::ofstream(dir_ + "obra/pareada.cte", std::ios::binary) << proyecto;

  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  ASSERT_TRUE(ejemplo.Abre(dir_ + "obra/pareada.cte"));
  bdPlanos* planos = bdPlanos::DameInstancia();
  ASSERT_EQ(planos->NumeroHijos(), 2);
  auto* foto = dynamic_cast<Plano*>(planos->BuscaPorNombre("Plano001"));
  ASSERT_NE(foto, nullptr);
  EXPECT_EQ(planos->primerPlano, foto);
  ASSERT_NE(FormVisualizacion3D, nullptr);
  EXPECT_EQ(foto->ventana, FormVisualizacion3D->VentanaVisualizacion);
  EXPECT_DOUBLE_EQ(foto->DameEsquinas()[2][0], 63 * 0.0625);
  // Both plans are in the 3D view's scene.
  vtkRenderer* r = FormVisualizacion3D->VentanaVisualizacion->GetRenderer();
  const int actores = r->GetActors()->GetNumberOfItems();
  foto->BorraActores();
  EXPECT_EQ(r->GetActors()->GetNumberOfItems(), actores - 3);  // picture and its two markers
  foto->MuestraActores();

  ASSERT_TRUE(v.Programa().EscribeBDL(dir_ + "obra/otra.cte", 0));
  const std::string escrito = lee(dir_ + "obra/otra.cte");
  std::string esperado = kPlanos;
  for (size_t i = 0; (i = esperado.find('\n', i)) != std::string::npos; i += 2) esperado.insert(i, "\r");
  EXPECT_NE(escrito.find(esperado), std::string::npos) << escrito.substr(escrito.find("Planos"), 900);
  // The work plane as it was read.
  auto planoTrabajo = [](const std::string& texto) {
    const size_t i = texto.find("\"Espacio de Trabajo\" = WORK-SPACE");
    return i == std::string::npos ? std::string() : texto.substr(i, texto.find("..", i) - i);
  };
  EXPECT_FALSE(planoTrabajo(proyecto).empty());
  EXPECT_EQ(planoTrabajo(escrito), planoTrabajo(proyecto));
}

TEST_F(PlanosPrograma, ElBotonDePlanosDeLaVista3DCargaUnDibujo) {
  aplicacion();
  instala(0, 0);
  preparaPlanos();
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  ASSERT_TRUE(ejemplo.Muestra());
  // A new project enables the 3D view.
  ASSERT_TRUE(pulsa(v.Boton("btnNuevo")));
  QApplication::processEvents();
  ASSERT_TRUE(ejemplo.Pulsa3D());
  TFormVisualizacion3D& f = *FormVisualizacion3D;
  sumidero_->limpia();
  f.btnCargarPlano->click();
  QApplication::processEvents();
  ASSERT_NE(forVentanaPlanos, nullptr);
  EXPECT_TRUE(forVentanaPlanos->isVisible());
  EXPECT_TRUE(sumidero_->mensajes.empty());

  bool unidad = false, capas = false;
  respondeModales([&](QWidget* m) {
    if (auto* d = qobject_cast<QFileDialog*>(m)) {
      d->selectNameFilter(d->nameFilters().at(0));
      // The name is typed and accepted in one go: the folder loads in the background and
      // may reset the name field between two events.
      d->selectFile(QString::fromStdString(dir_ + "planos/casa.dxf"));
      if (auto* nombre = d->findChild<QLineEdit*>("fileNameEdit"))
        nombre->setText(QString::fromStdString(dir_ + "planos/casa.dxf"));
      QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
      return false;
    }
    if (auto* u = dynamic_cast<TforVentanaUnidadesDXF*>(m)) {
      unidad = true;
      u->edtUnidad->setText("0.5");
      u->Button1->click();
      return false;
    }
    if (auto* c = dynamic_cast<TforVentanaCapas*>(m)) {
      capas = true;
      c->Button1->click();
      return true;
    }
    return false;
  });
  forVentanaPlanos->btnCargar->click();
  QApplication::processEvents();
  EXPECT_TRUE(unidad);
  EXPECT_TRUE(capas);
  bdPlanos* planos = bdPlanos::DameInstancia();
  ASSERT_EQ(planos->NumeroHijos(), 1);
  auto* p = dynamic_cast<Plano*>(planos->DameHijo(0));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tipoPlano, 1);
  EXPECT_FLOAT_EQ(p->unidad, 0.5f);
  EXPECT_TRUE(p->TieneActorLineas());
  EXPECT_EQ(p->ventana, f.VentanaVisualizacion);
  EXPECT_FALSE(forVentanaPlanos->isVisible());
  EXPECT_TRUE(f.PlanoCargado);
  EXPECT_EQ(f.NombrePlanoActual, p->DameNombre());
  EXPECT_FLOAT_EQ(f.FactorCalibracion, 1.0f);
  // A drawing starts no calibration.
  for (const auto& m : sumidero_->mensajes) EXPECT_EQ(m.texto.find("Haga click"), std::string::npos) << m.texto;

  // Its reference points are asked for in the 3D view.
  forVentanaPlanos->show();
  forVentanaPlanos->gdPlanos->setCurrentCell(1, 0);
  forVentanaPlanos->btnCalibrar->click();
  EXPECT_TRUE(f.ModoReferenciaPlano);
  EXPECT_EQ(f.PlanoReferencia, p);
  EXPECT_EQ(f.PanelEstado0->text().toStdString(), "Haga clic en el punto de referencia e indique sus coordenadas");
}

}  // namespace
