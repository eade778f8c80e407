// The averaging program's help and Qt's own texts, through its real window.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QTextBrowser>
#include <QToolButton>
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
#include "platform/Escritorio.h"
#include "platform/ui/Guia.h"

using promedio::InstalacionPromedio;

namespace {

class TolvaneAyuda : public InstalacionPromedio {
 protected:
  void TearDown() override {
    guia::PonAbridor(nullptr);
    escritorio::PonAbridor("");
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

// A desktop without a browser (its opener runs and fails): the guide shows in the
// program's own window, its index and its links followed there (the one window the other
// programs' "Ayuda" use too).
TEST_F(TolvaneAyuda, SinNavegadorLaGuiaSeMuestraEnElPrograma) {
  escritorio::PonAbridor("/bin/false");
  fs::create_directory_symlink(fs::path(SUITE_DATA_DIR) / "ayuda", raiz / "ayuda");
  mensajes::SumideroGrabador grabador;
  TForm1 forma;
  forma.show();
  QTest::mouseClick(forma.findChild<QPushButton*>("Ayuda"), Qt::LeftButton);
  EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes[0].texto;
  QWidget* ventana = guia::Ventana();
  ASSERT_NE(ventana, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana));
  EXPECT_EQ(ventana->windowTitle(), QString::fromUtf8("Guía del usuario"));
  auto* pagina = ventana->findChild<QTextBrowser*>("paginaGuia");
  auto* indice = ventana->findChild<QListWidget*>("indiceGuia");
  ASSERT_TRUE(pagina && indice);
  auto capitulo = [&] { return QFileInfo(pagina->source().toLocalFile()).fileName(); };
  EXPECT_EQ(capitulo(), "promedio.html");
  EXPECT_TRUE(pagina->toPlainText().contains(QString::fromUtf8("promedio"), Qt::CaseInsensitive));
  // The index lists the guide's chapters, the one shown current.
  ASSERT_EQ(indice->count(), 8);
  EXPECT_EQ(indice->currentItem()->text(), QString::fromUtf8("Cálculo promedio"));

  // A chapter of the index, by a click.
  QListWidgetItem* libreria = indice->findItems(QString::fromUtf8("Gestor de librerías"), Qt::MatchExactly).value(0);
  ASSERT_NE(libreria, nullptr);
  QTest::mouseClick(indice->viewport(), Qt::LeftButton, Qt::NoModifier, indice->visualItemRect(libreria).center());
  EXPECT_EQ(capitulo(), "libreria.html");

  // A link of the page, clicked where it is drawn, is followed in the window.
  QTextCursor enlace = pagina->document()->find(QString::fromUtf8("Instalación y arranque"));
  ASSERT_FALSE(enlace.isNull());
  QTextCursor medio(enlace);
  medio.setPosition((enlace.selectionStart() + enlace.selectionEnd()) / 2);
  QTest::mouseClick(pagina->viewport(), Qt::LeftButton, Qt::NoModifier, pagina->cursorRect(medio).center());
  EXPECT_EQ(capitulo(), "instalacion.html");

  // Back returns to the chapter before.
  auto* atras = ventana->findChild<QToolButton*>("atrasGuia");
  ASSERT_NE(atras, nullptr);
  QTest::mouseClick(atras, Qt::LeftButton);
  EXPECT_EQ(capitulo(), "libreria.html");
  EXPECT_EQ(indice->currentItem(), libreria);
  EXPECT_TRUE(grabador.mensajes.empty());

  // "Ayuda" again: the same window, on the program's chapter.
  QTest::mouseClick(forma.findChild<QPushButton*>("Ayuda"), Qt::LeftButton);
  EXPECT_EQ(guia::Ventana(), ventana);
  EXPECT_EQ(capitulo(), "promedio.html");
  ventana->close();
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
