#include "averager/ui/TForm1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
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
    // Over its reference's demands: its calculation recorded NO CUMPLE.
    elige(2, proyecto("bloque sur", {"-60.000000", "20.000000", "-50.000000", "15.000000", "50.000000"}, ".cte",
                      "obras", "NO CUMPLE"));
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
// The report's rows as a reader sees them: the words of one baseline of a page, left to
// right, joined by one blank.
std::vector<std::string> filas(const std::string& fichero) {
  auto palabras = herramientaspdf::Palabras(fichero);
  std::stable_sort(palabras.begin(), palabras.end(), [](const auto& a, const auto& b) {
    if (a.pagina != b.pagina) return a.pagina < b.pagina;
    if (std::abs(a.yMax - b.yMax) > 1) return a.yMax < b.yMax;
    return a.xMin < b.xMin;
  });
  std::vector<std::string> v;
  const herramientaspdf::Palabra* antes = nullptr;
  for (const auto& w : palabras) {
    // The page's header and footer are not rows of the report.
    if (w.yMax < 4.6 * 28.34 || w.yMax > 842 - 2.5 * 28.34) continue;
    if (antes && antes->pagina == w.pagina && std::abs(antes->yMax - w.yMax) <= 1) v.back() += " " + w.texto;
    else v.push_back(w.texto);
    antes = &w;
  }
  return v;
}

// The rows that follow the first row equal to desde, up to the next n.
std::vector<std::string> tras(const std::vector<std::string>& v, const std::string& desde, size_t n) {
  const auto i = std::find(v.begin(), v.end(), desde);
  if (i == v.end()) return {};
  return std::vector<std::string>(i + 1, i + 1 + std::min<std::ptrdiff_t>(n, v.end() - i - 1));
}

TEST_F(Promedio, EjemploDeDosProyectosHastaElInforme) {
  ejemplo();
  // The project dialog opens in the user's folder, then where the last project was.
  const char* casa = std::getenv("HOME");
  ASSERT_NE(casa, nullptr);
  EXPECT_EQ(forma->carpetas.front(), fs::path(casa).string() + (std::string(casa).back() == '/' ? "" : "/"));
  EXPECT_EQ(forma->carpetas.at(1), (raiz / "obras").string() + "/");
  QTest::mouseClick(forma->Calcular, Qt::LeftButton);
  EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes.front().texto;
  EXPECT_EQ(cajas(), (std::vector<std::string>{"85.7", "72.7", "81.8", "18.2"}));
  ASSERT_TRUE(forma->calculado);

  const std::string fichero = (raiz / "documentos" / "media.PDF").string();
  forma->informesElegidos.push_back(fichero);
  QTest::mouseClick(forma->Informe, Qt::LeftButton);
  EXPECT_EQ(forma->carpetas.back(), (raiz / "documentos").string() + "/");
  const std::string texto = herramientaspdf::Texto(fichero);
  for (const char* t : {"El resultado promedio de los proyectos:", "bloque norte", "bloque sur", "85.7", "72.7",
                        "81.8", "18.2", "Promedio de 2 proyectos", "Madrid", "Comunidad de Madrid"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  // The south block alone needs 120 % of its reference's heating: the average passing
  // does not make the building pass.
  EXPECT_EQ(texto.find("El edificio descrito en este informe CUMPLE"), std::string::npos);
  EXPECT_NE(texto.find("El promedio cumple, pero 1 de 2 proyectos NO CUMPLEN con la demanda"), std::string::npos);
  const auto palabras = herramientaspdf::Palabras(fichero);
  const auto* norte = herramientaspdf::Busca(palabras, "norte");
  ASSERT_NE(norte, nullptr);
  bool dos = false;
  for (const auto& w : palabras) dos |= w.texto == "2" && std::abs(w.yMax - norte->yMax) < 1 && w.xMin > 300;
  EXPECT_TRUE(dos) << "the multiplier 2 on the row of its project";

  // Each project's rows, by hand from the results files written by ejemplo():
  // north 100 m² x2, heating -30 of -40 (75 %), cooling 5 of 10 (50 %): complies;
  // south 50 m² x1, heating -60 of -50 (120 %), cooling 20 of 15 (133.3 %): does not.
  const auto v = filas(fichero);
  const std::string obras = (raiz / "obras").string() + "/";
  const auto recortada = [&](const std::string& fila) {
    // The folder is cut from its start when it does not fit: its end is what is printed.
    return fila.rfind("Carpeta ", 0) == 0 && obras.size() >= fila.size() - 8 &&
           (fila.substr(8) == obras || (fila.compare(8, 3, "...") == 0 &&
                                        obras.compare(obras.size() - (fila.size() - 11), std::string::npos,
                                                      fila.substr(11)) == 0));
  };
  const auto cadaProyecto = tras(v, "Cada proyecto:", 14);
  ASSERT_EQ(cadaProyecto.size(), 14u);
  EXPECT_EQ(cadaProyecto[0], "bloque norte");
  EXPECT_TRUE(recortada(cadaProyecto[1])) << cadaProyecto[1];
  EXPECT_EQ(cadaProyecto[2], "Superficie (m²) 100.000000 Multiplicador 2");
  EXPECT_EQ(cadaProyecto[3], "Demanda (kWh/m²) Objeto Referencia % Referencia");
  EXPECT_EQ(cadaProyecto[4], "Calefacción -30.000000 -40.000000 75.0");
  EXPECT_EQ(cadaProyecto[5], "Refrigeración 5.000000 10.000000 50.0");
  EXPECT_EQ(cadaProyecto[6], "Resultado CUMPLE");
  EXPECT_EQ(cadaProyecto[7], "bloque sur");
  EXPECT_TRUE(recortada(cadaProyecto[8])) << cadaProyecto[8];
  EXPECT_EQ(cadaProyecto[9], "Superficie (m²) 50.000000 Multiplicador 1");
  EXPECT_EQ(cadaProyecto[11], "Calefacción -60.000000 -50.000000 120.0");
  EXPECT_EQ(cadaProyecto[12], "Refrigeración 20.000000 15.000000 133.3");
  EXPECT_EQ(cadaProyecto[13], "Resultado NO CUMPLE");
  // The footer: today's date and a reference made from the results read.
  EXPECT_NE(texto.find("Ref: " + forma->proyectos->DameHuella()), std::string::npos);
  EXPECT_EQ(texto.find("Fecha: \n"), std::string::npos);
  EXPECT_EQ(forma->proyectos->DameHuella().size(), 16u);

  // A cancelled dialog writes nothing, not even the report named before.
  fs::remove(fichero);
  QTest::mouseClick(forma->Informe, Qt::LeftButton);
  EXPECT_FALSE(fs::exists(fichero));

  // A project removed after the calculation: the figures go, and the report says why
  // there is none until the list is calculated again; then it lists what is left.
  grabador.limpia();
  QTest::mouseClick(boton(2, 2), Qt::LeftButton);
  EXPECT_FALSE(forma->calculado);
  EXPECT_EQ(cajas(), (std::vector<std::string>{"", "", "", ""}));
  forma->informesElegidos.push_back(fichero);
  QTest::mouseClick(forma->Informe, Qt::LeftButton);
  EXPECT_FALSE(fs::exists(fichero));
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_NE(grabador.mensajes[0].texto.find("la lista de proyectos ha cambiado"), std::string::npos)
      << grabador.mensajes[0].texto;
  grabador.limpia();
  QTest::mouseClick(forma->Calcular, Qt::LeftButton);
  QTest::mouseClick(forma->Informe, Qt::LeftButton);
  const std::string solo = herramientaspdf::Texto(fichero);
  EXPECT_EQ(solo.find("bloque sur"), std::string::npos);
  EXPECT_NE(solo.find("El edificio descrito en este informe CUMPLE con la demanda"), std::string::npos);
  EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes.front().texto;
}

TEST_F(Promedio, SinProyectosLasCifrasSonCeroYCien) {
  QTest::mouseClick(forma->Calcular, Qt::LeftButton);
  EXPECT_EQ(cajas(), (std::vector<std::string>{"0.0", "0.0", "0.0", "100.0"}));
  EXPECT_TRUE(forma->calculado);
}

// What a user does in the grid: double-click the multiplier's cell, select what is there
// and type over it, then Enter.
void tecleaMultiplicador(QTableWidget* grid, int fila, const QString& texto) {
  const QRect celda = grid->visualRect(grid->model()->index(fila - 1, 3));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, celda.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, celda.center());
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "the cell opens for typing";
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClicks(editor, texto);
  QTest::keyClick(editor, Qt::Key_Return);
  // The view takes the edit from the event loop.
  QCoreApplication::processEvents();
}

// A multiplier that is no whole number of 1 or more gives no average, and the message
// names the row and its project; the cell keeps what was typed.
TEST_F(Promedio, UnMultiplicadorQueNoEsUnEnteroDeUnoOMasNoDaPromedio) {
  ejemplo();
  forma->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get()));
  for (const char* malo : {"2.5", "x", "0", "", "-3", "99999999999"}) {
    SCOPED_TRACE(malo);
    grabador.limpia();
    tecleaMultiplicador(forma->GridConPre, 2, malo);
    EXPECT_EQ(forma->GridConPre->item(1, 3)->text().toStdString(), malo);
    QTest::mouseClick(forma->Calcular, Qt::LeftButton);
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, std::string("El multiplicador \"") + malo +
                                              "\" de la fila 2 (bloque sur.cte) no es un valor válido: ha de "
                                              "ser un número entero de 1 en adelante. No se calcula el promedio.");
    EXPECT_EQ(cajas(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_FALSE(forma->calculado);
    EXPECT_EQ(forma->GridConPre->item(1, 3)->text().toStdString(), malo);
    // The report says why there is none, in one sentence.
    grabador.limpia();
    QTest::mouseClick(forma->Informe, Qt::LeftButton);
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_NE(grabador.mensajes[0].texto.find("de la fila 2"), std::string::npos) << grabador.mensajes[0].texto;
    EXPECT_EQ(grabador.mensajes[0].texto.find(".."), std::string::npos) << grabador.mensajes[0].texto;
  }
  // Mended by keys, the worked example's figures (row 1 counts twice).
  grabador.limpia();
  tecleaMultiplicador(forma->GridConPre, 2, " 1");
  QTest::mouseClick(forma->Calcular, Qt::LeftButton);
  EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes.front().texto;
  EXPECT_EQ(cajas(), (std::vector<std::string>{"85.7", "72.7", "81.8", "18.2"}));
  EXPECT_EQ(forma->GridConPre->item(1, 3)->text().toStdString(), "1");
  // A row without a project adds nothing: its multiplier is not looked at.
  QTest::mouseClick(forma->anadir, Qt::LeftButton);
  tecleaMultiplicador(forma->GridConPre, 3, "x");
  QTest::mouseClick(forma->Calcular, Qt::LeftButton);
  EXPECT_TRUE(forma->calculado);
  EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes.front().texto;
}

TEST_F(Promedio, FilasQueSeAnadenYSeEliminan) {
  for (int i = 0; i < 3; ++i) QTest::mouseClick(forma->anadir, Qt::LeftButton);
  for (int fila = 1; fila <= 4; ++fila)
    forma->GridConPre->setItem(fila - 1, 0, new QTableWidgetItem(QString("f%1").arg(fila)));
  QTest::mouseClick(boton(1, 2), Qt::LeftButton);
  ASSERT_EQ(forma->GridConPre->rowCount(), 3) << "row 1 goes like any other";
  EXPECT_EQ(forma->GridConPre->item(0, 0)->text().toStdString(), "f2");
  QTest::mouseClick(boton(2, 2), Qt::LeftButton);
  ASSERT_EQ(forma->GridConPre->rowCount(), 2);
  EXPECT_EQ(forma->GridConPre->item(1, 0)->text().toStdString(), "f4");
  // The moved row's buttons act on the row it is in now.
  QTest::mouseClick(boton(2, 2), Qt::LeftButton);
  EXPECT_EQ(forma->GridConPre->rowCount(), 1);
  // A cancelled project dialog leaves the row as it was.
  QTest::mouseClick(boton(1, 1), Qt::LeftButton);
  EXPECT_EQ(forma->GridConPre->item(0, 0)->text().toStdString(), "f2");
  // The last row is emptied, not removed: there is always a row to fill.
  multiplicador(1, "4");
  QTest::mouseClick(boton(1, 2), Qt::LeftButton);
  ASSERT_EQ(forma->GridConPre->rowCount(), 1);
  EXPECT_EQ(forma->GridConPre->item(0, 0)->text().toStdString(), "");
  EXPECT_EQ(forma->GridConPre->item(0, 3)->text().toStdString(), "1");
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
  // Nothing to report before a calculation has completed: the button says why.
  grabador.limpia();
  forma->informesElegidos.push_back((raiz / "documentos" / "nada.pdf").string());
  QTest::mouseClick(forma->Informe, Qt::LeftButton);
  EXPECT_EQ(forma->informesElegidos.size(), 1u);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_NE(grabador.mensajes[0].texto.find("no se encontraron resultados referencia"), std::string::npos)
      << grabador.mensajes[0].texto;
}

TEST_F(Promedio, MensajesDeCadaComprobacion) {
  const std::string ruta = proyecto("casa", {"-30", "5", "-40", "10", "100"});
  const fs::path res = resultadoPropio(ruta, "").parent_path();
  const std::string r = raiz.string();
  const std::pair<std::function<void()>, std::string> casos[] = {
      {[&] { fs::remove(ruta); }, "no se encontro el fichero \n " + r + "/obras/casa.cte"},
      // Changed since it was calculated: its results are another file's.
      {[&] { std::ofstream(ruta, std::ios::app) << "$ cambio\r\n"; },
       "el proyecto " + ruta +
           " no tiene resultados propios: no se ha calculado este fichero tal como está ahora. "
           "Calcúlelo en el programa principal."},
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
    // The report button repeats the reason as one sentence ("... principal." and no "..").
    grabador.limpia();
    QTest::mouseClick(forma->Informe, Qt::LeftButton);
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto.find(".."), std::string::npos) << grabador.mensajes[0].texto;
  }
}

}  // namespace
