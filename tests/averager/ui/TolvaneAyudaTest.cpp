// The averaging program's help and Qt's own texts, through its real window.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <gtest/gtest.h>

#include "../InstalacionPromedio.h"
#include "TextosQtPrueba.h"
#include "averager/ui/TForm1.h"
#include "platform/Mensajes.h"
#include "platform/ui/AplicacionEscritorio.h"
#include "platform/ui/Guia.h"

using promedio::InstalacionPromedio;

namespace {

class TolvaneAyuda : public InstalacionPromedio {
 protected:
  void TearDown() override {
    guia::PonAbridor(nullptr);
    InstalacionPromedio::TearDown();
  }
  std::vector<QUrl> abiertas;
};

TEST_F(TolvaneAyuda, AyudaAbreSuCapituloYSinGuiaLoDice) {
  guia::PonAbridor([this](const QUrl& u) {
    abiertas.push_back(u);
    return true;
  });
  mensajes::SumideroGrabador grabador;
  TForm1 forma;
  forma.show();
  QTest::mouseClick(forma.findChild<QPushButton*>("Ayuda"), Qt::LeftButton);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_NE(grabador.mensajes[0].texto.find((raiz / "ayuda" / "promedio.html").string()), std::string::npos)
      << grabador.mensajes[0].texto;
  EXPECT_TRUE(abiertas.empty());

  fs::create_directory_symlink(fs::path(SUITE_DATA_DIR) / "ayuda", raiz / "ayuda");
  forma.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&forma));
  QTest::keyClick(&forma, Qt::Key_F1);
  // A button's shortcut presses it the way a click does, drawn down for a moment.
  QElapsedTimer reloj;
  reloj.start();
  while (abiertas.empty() && reloj.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_EQ(abiertas.size(), 1u);
  EXPECT_EQ(abiertas[0].toLocalFile().toStdString(), (raiz / "ayuda" / "promedio.html").string());
  EXPECT_EQ(grabador.mensajes.size(), 1u);
}

TEST_F(TolvaneAyuda, ElDialogoDeProyectosHablaEspanol) {
  // Without a display the program opens no dialog at all (nobody could answer it).
  if (!HayPantalla()) GTEST_SKIP() << "the dialog shows only on a display (xvfb-run)";
  QTranslator* traductor = InstalaQtEnEspanol(*qApp);
  ASSERT_NE(traductor, nullptr) << "qtbase_es not installed (qttranslations5-l10n)";
  TForm1 forma;
  forma.show();
  QWidget* celda = forma.GridConPre->cellWidget(0, 1);
  ASSERT_NE(celda, nullptr);
  const std::string enIngles = prueba::TextosQtEnInglesDelDialogo(
      [celda] { QTest::mouseClick(celda->findChild<QPushButton*>(), Qt::LeftButton); });
  qApp->removeTranslator(traductor);
  delete traductor;
  EXPECT_EQ(enIngles, "");
}

}  // namespace
