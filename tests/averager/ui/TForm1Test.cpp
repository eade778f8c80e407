#include "averager/ui/TForm1.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <deque>

#include "../InstalacionPromedio.h"
#include "HerramientasPDF.h"
#include "averager/Proyectos.h"
#include "platform/Mensajes.h"
#include "results/ShellAbre.h"

using promedio::InstalacionPromedio;

namespace {

// The window with its two file dialogs answered from a script (empty: cancelled).
class FormaGuionada : public TForm1 {
 public:
  std::deque<std::string> proyectosElegidos, informesElegidos;
  std::vector<std::string> carpetas;

 protected:
  bool dialogo(const std::string& carpeta, std::string& fichero) override { return responde(proyectosElegidos, carpeta, fichero); }
  bool Save(const std::string& carpeta, std::string& fichero) override { return responde(informesElegidos, carpeta, fichero); }

 private:
  bool responde(std::deque<std::string>& guion, const std::string& carpeta, std::string& fichero) {
    carpetas.push_back(carpeta);
    if (guion.empty()) return false;
    fichero = guion.front();
    guion.pop_front();
    return !fichero.empty();
  }
};

class Promedio : public InstalacionPromedio {
 protected:
  void SetUp() override {
    InstalacionPromedio::SetUp();
    forma = std::make_unique<FormaGuionada>();
    forma->carpetaResultados = raiz.string() + "/Resultados/";
    forma->show();
    // The report is handed to a stand-in of the desktop's opener.
    shellabre::PonAbridor("/bin/true");
  }
  void TearDown() override {
    shellabre::PonAbridor("");
    forma.reset();
    InstalacionPromedio::TearDown();
  }

  QPushButton* boton(int fila, int columna) {
    QWidget* celda = forma->GridConPre->cellWidget(fila - 1, columna);
    return celda ? celda->findChild<QPushButton*>() : nullptr;
  }
  // A project chosen through the row's "Buscar Proyecto" button.
  void elige(int fila, const std::string& ruta) {
    forma->proyectosElegidos.push_back(ruta);
    QTest::mouseClick(boton(fila, 1), Qt::LeftButton);
  }
  void multiplicador(int fila, const std::string& texto) {
    forma->GridConPre->item(fila - 1, 3)->setText(QString::fromStdString(texto));
  }
  std::vector<std::string> cajas() {
    std::vector<std::string> v;
    for (QLineEdit* e : {forma->EdTotalCalefaccion, forma->EdTotalRefrigeracion, forma->EdPorcenCal, forma->EdPorcenRef})
      v.push_back(e->text().toStdString());
    return v;
  }
  void ejemplo() {
    QTest::mouseClick(forma->anadir, Qt::LeftButton);
    elige(1, proyecto("bloque norte", {"-30.000000", "5.000000", "-40.000000", "10.000000", "100.000000"}));
    elige(2, proyecto("bloque sur", {"-60.000000", "20.000000", "-50.000000", "15.000000", "50.000000"}));
    multiplicador(1, "2");
  }

  std::unique_ptr<FormaGuionada> forma;
  mensajes::SumideroGrabador grabador;
};

TEST_F(Promedio, VentanaConSuFilaYSusBotones) {
  EXPECT_EQ(forma->windowTitle().toStdString(), "Calculo promedio");
  EXPECT_EQ(forma->GridConPre->rowCount(), 1);
  EXPECT_EQ(forma->GridConPre->horizontalHeaderItem(0)->text().toStdString(), "Proyecto");
  EXPECT_EQ(forma->GridConPre->horizontalHeaderItem(3)->text().toStdString(), "multiplicador");
  EXPECT_EQ(boton(1, 1)->text().toStdString(), "Buscar Proyecto");
  EXPECT_EQ(boton(1, 2)->text().toStdString(), "Eliminar Proyecto");
  EXPECT_EQ(forma->GridConPre->item(0, 3)->text().toStdString(), "1");
  EXPECT_EQ(forma->Calcular->text().toStdString(), "Calcular ");
  forma->grab().save(QString::fromStdString((raiz / "Tolvane.png").string()));
}

// Two projects of 100 m² (x2) and 50 m²: HO = -9000, HR = -10500, CO = 2000, CR = 2750.
TEST_F(Promedio, EjemploDeDosProyectosHastaElInforme) {
  ejemplo();
  EXPECT_EQ(forma->carpetas.front(), (raiz / "datos").string() + "/");
  QTest::mouseClick(forma->Calcular, Qt::LeftButton);
  EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes.front().texto;
  EXPECT_EQ(cajas(), (std::vector<std::string>{"85.7", "72.7", "81.8", "18.2"}));
  ASSERT_TRUE(forma->calculado);

  const std::string fichero = (raiz / "documentos" / "media.PDF").string();
  forma->informesElegidos.push_back(fichero);
  QTest::mouseClick(forma->Informe, Qt::LeftButton);
  EXPECT_EQ(forma->carpetas.back(), (raiz / "documentos").string() + "/");
  const std::string texto = herramientaspdf::Texto(fichero);
  for (const char* t : {"El resultado promedio de los proyectos:", "bloque norte", "bloque sur",
                        "El edificio descrito en este informe CUMPLE con la demanda", "85.7", "72.7", "81.8", "18.2"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  const auto palabras = herramientaspdf::Palabras(fichero);
  const auto* norte = herramientaspdf::Busca(palabras, "norte");
  ASSERT_NE(norte, nullptr);
  bool dos = false;
  for (const auto& w : palabras) dos |= w.texto == "2" && std::abs(w.yMax - norte->yMax) < 1 && w.xMin > 300;
  EXPECT_TRUE(dos) << "the multiplier 2 on the row of its project";

  // A cancelled dialog writes nothing, not even the report named before.
  fs::remove(fichero);
  QTest::mouseClick(forma->Informe, Qt::LeftButton);
  EXPECT_FALSE(fs::exists(fichero));
}

TEST_F(Promedio, SinProyectosLasCifrasSonCeroYCien) {
  QTest::mouseClick(forma->Calcular, Qt::LeftButton);
  EXPECT_EQ(cajas(), (std::vector<std::string>{"0.0", "0.0", "0.0", "100.0"}));
  EXPECT_TRUE(forma->calculado);
}

TEST_F(Promedio, MultiplicadoresNoValidos) {
  const std::pair<const char*, const char*> casos[] = {{"0", "El multiplicador 0 no es un valor valido"},
                                                       {"-3", "El multiplicador -3 no es un valor valido"},
                                                       {"2.5", nullptr},
                                                       {"x", nullptr}};
  for (const auto& [texto, mensaje] : casos) {
    grabador.limpia();
    multiplicador(1, texto);
    QTest::mouseClick(forma->Calcular, Qt::LeftButton);
    EXPECT_EQ(forma->GridConPre->item(0, 3)->text().toStdString(), "1") << texto;
    if (mensaje) {
      ASSERT_EQ(grabador.mensajes.size(), 1u) << texto;
      EXPECT_EQ(grabador.mensajes[0].texto, mensaje);
    } else {
      EXPECT_TRUE(grabador.mensajes.empty()) << texto;
    }
    EXPECT_TRUE(forma->calculado) << "the calculation goes on";
  }
}

TEST_F(Promedio, FilasQueSeAnadenYSeEliminan) {
  for (int i = 0; i < 3; ++i) QTest::mouseClick(forma->anadir, Qt::LeftButton);
  for (int fila = 1; fila <= 4; ++fila)
    forma->GridConPre->setItem(fila - 1, 0, new QTableWidgetItem(QString("f%1").arg(fila)));
  QTest::mouseClick(boton(1, 2), Qt::LeftButton);
  EXPECT_EQ(forma->GridConPre->rowCount(), 4) << "row 1 stays";
  QTest::mouseClick(boton(3, 2), Qt::LeftButton);
  ASSERT_EQ(forma->GridConPre->rowCount(), 3);
  EXPECT_EQ(forma->GridConPre->item(2, 0)->text().toStdString(), "f4");
  // The moved row's buttons act on the row it is in now.
  QTest::mouseClick(boton(3, 2), Qt::LeftButton);
  EXPECT_EQ(forma->GridConPre->rowCount(), 2);
  // A cancelled project dialog leaves the row as it was.
  QTest::mouseClick(boton(2, 1), Qt::LeftButton);
  EXPECT_EQ(forma->GridConPre->item(1, 0)->text().toStdString(), "f2");
}

TEST_F(Promedio, UnaFilaVaciaSeSaltaYElSegundoProyectoSeCompruebaIgual) {
  ejemplo();
  QTest::mouseClick(forma->anadir, Qt::LeftButton);
  // Row 2 empty, row 3 the second project, whose reference results are missing.
  forma->GridConPre->item(2 - 1, 0)->setText("");
  const std::string este = proyecto("bloque este", {"-30", "5", "-40", "10", "100"});
  elige(3, este);
  fs::remove(resultadoPropio(este, "bloque esteR.res"));
  QTest::mouseClick(forma->Calcular, Qt::LeftButton);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].texto,
            "no se encontraron resultados referencia:\n " + resultadoPropio(este, "bloque esteR.res").string());
  EXPECT_EQ(forma->proyectos->NumeroProyectos(), 2);
  EXPECT_EQ(cajas(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_FALSE(forma->calculado);
  // Nothing to report before a calculation has completed.
  forma->informesElegidos.push_back((raiz / "documentos" / "nada.pdf").string());
  QTest::mouseClick(forma->Informe, Qt::LeftButton);
  EXPECT_EQ(forma->informesElegidos.size(), 1u);
}

TEST_F(Promedio, MensajesDeCadaComprobacion) {
  const std::string ruta = proyecto("casa", {"-30", "5", "-40", "10", "100"});
  const fs::path res = resultadoPropio(ruta, "").parent_path();
  const std::string r = raiz.string();
  const std::pair<std::function<void()>, std::string> casos[] = {
      {[&] { fs::remove(ruta); }, "no se encontro el fichero \n " + r + "/obras//casa"},
      // Changed since it was calculated: its results are another file's.
      {[&] { std::ofstream(ruta, std::ios::app) << "$ cambio\r\n"; },
       "el proyecto " + ruta +
           " no tiene resultados propios: no se ha calculado este fichero tal como est\xC3\xA1 ahora. "
           "Calc\xC3\xBAlelo en el programa principal."},
      {[&] { fs::remove(res / "casaO.res"); }, "no se encontraron resultados objeto:\n " + (res / "casaO.res").string()},
      {[&] { promedio::escribe(res / "casaO.res", promedio::lee(res / "casaO.res") + "x"); },
       "el fichero de resultados no es valido (Objeto casa)"},
      {[&] { promedio::escribe(res / "casaR.res", promedio::lee(res / "casaR.res") + "x"); },
       "el fichero de resultados no es valido (Referenciacasa)"},
      // As the regional edition's reference run leaves it: no code file at all.
      {[&] { fs::remove(res / "casaR.cl"); },
       "el fichero de resultados no es valido (Referenciacasa)\n Los resultados de referencia no tienen fichero de "
       "código (.cl); los proyectos calculados en la edición regional no lo llevan y no se pueden promediar."},
      // Stamped, but the monthly title that ends the annual block is missing.
      {[&] {
         std::string t = promedio::lee(res / "casaR.res");
         for (size_t i; (i = t.find("mensual")) != std::string::npos;) t.replace(i, 7, "MENSUAL");
         promedio::escribe(res / "casaR.res", t);
         Directorios::DameInstancia()->PonProyecto(ruta);
         inspectorResultados sello;
         sello.CalculaCodigo("casaR", ruta, true);
         sello.EscribeCodigo();
         Directorios::DameInstancia()->PonProyecto("");
       },
       "Error en la lectura de los resultados"},
  };
  for (const auto& [prepara, mensaje] : casos) {
    proyecto("casa", {"-30", "5", "-40", "10", "100"});
    forma->GridConPre->setItem(0, 0, new QTableWidgetItem(QString::fromStdString(ruta)));
    prepara();
    grabador.limpia();
    QTest::mouseClick(forma->Calcular, Qt::LeftButton);
    ASSERT_EQ(grabador.mensajes.size(), 1u) << mensaje;
    EXPECT_EQ(grabador.mensajes[0].texto, mensaje);
    EXPECT_FALSE(forma->calculado);
    EXPECT_EQ(forma->EdTotalCalefaccion->text().toStdString(), "");
  }
}

}  // namespace
