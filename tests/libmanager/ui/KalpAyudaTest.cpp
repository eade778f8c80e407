// The library manager's help and Qt's own texts, through its real menus.
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>

#include "EntornoLibreria.h"
#include "TextosQtPrueba.h"
#include "libmanager/ui/TforPrincipal.h"
#include "platform/Mensajes.h"
#include "platform/ui/AplicacionEscritorio.h"
#include "platform/Escritorio.h"
#include "platform/ui/Guia.h"

namespace fs = std::filesystem;

namespace {

class KalpAyuda : public EntornoLibreria {
 protected:
  void TearDown() override {
    guia::PonAbridor(nullptr);
    escritorio::PonAbridor("");
    EntornoLibreria::TearDown();
  }
  // The menu "Ayuda" of the window, and one of its items by caption.
  static QAction* entrada(kalp::TforPrincipal& v, const QString& texto) {
    for (QAction* a : v.findChild<QMenu*>("Ayuda1")->actions())
      if (a->text() == texto) return a;
    return nullptr;
  }
};

TEST_F(KalpAyuda, LaGuiaAbreSuCapituloYSinGuiaLoDice) {
  std::vector<QUrl> abiertas;
  guia::PonAbridor([&](const QUrl& u) {
    abiertas.push_back(u);
    return true;
  });
  mensajes::SumideroGrabador grabador;
  kalp::TforPrincipal v;
  v.show();
  QAction* guia = entrada(v, QString::fromUtf8("Guía del usuario"));
  ASSERT_NE(guia, nullptr);
  guia->trigger();
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_NE(grabador.mensajes[0].texto.find(dir_ + "ayuda/libreria.html"), std::string::npos)
      << grabador.mensajes[0].texto;
  EXPECT_TRUE(abiertas.empty());

  fs::create_directory_symlink(fs::path(SUITE_DATA_DIR) / "ayuda", dir_ + "ayuda");
  v.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  QTest::keyClick(&v, Qt::Key_F1);
  ASSERT_EQ(abiertas.size(), 1u);
  EXPECT_EQ(abiertas[0].toLocalFile().toStdString(), dir_ + "ayuda/libreria.html");

  // A desktop whose opener runs and fails (no browser): the guide shows in the program,
  // on the manager's chapter.
  guia::PonAbridor(nullptr);
  escritorio::PonAbridor("/bin/false");
  QTest::keyClick(&v, Qt::Key_F1);
  QWidget* ventana = guia::Ventana();
  ASSERT_NE(ventana, nullptr);
  EXPECT_TRUE(ventana->isVisible());
  auto* pagina = ventana->findChild<QTextBrowser*>("paginaGuia");
  ASSERT_NE(pagina, nullptr);
  EXPECT_EQ(pagina->source().toLocalFile().toStdString(), dir_ + "ayuda/libreria.html");
  EXPECT_EQ(grabador.mensajes.size(), 1u);
  ventana->close();
}

TEST_F(KalpAyuda, ElDialogoDeAbrirHablaEspanol) {
  // Without a display the manager opens no dialog at all (nobody could answer it).
  if (!HayPantalla()) GTEST_SKIP() << "the dialog shows only on a display (xvfb-run)";
  QTranslator* traductor = InstalaQtEnEspanol(*qApp);
  ASSERT_NE(traductor, nullptr) << "qtbase_es not installed (qttranslations5-l10n)";
  kalp::TforPrincipal v;
  v.show();
  const std::string enIngles =
      prueba::TextosQtEnInglesDelDialogo([&v] { v.findChild<QAction*>("mnuAbrir")->trigger(); });
  qApp->removeTranslator(traductor);
  delete traductor;
  EXPECT_EQ(enIngles, "");
}

}  // namespace
