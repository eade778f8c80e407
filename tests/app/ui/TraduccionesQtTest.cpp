// Qt's own texts follow the program's language: the standard buttons of a message box
// and the file dialog's labels in Spanish, Qt's English with the English texts.
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "app/ui/TraduccionesQt.h"

namespace {

using TraduccionesQtTest = EntornoPrograma;

QString textoSi() {
  QDialogButtonBox caja(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
  return caja.button(QDialogButtonBox::Yes)->text();
}

TEST_F(TraduccionesQtTest, BotonesYDialogosEnLaLenguaDelPrograma) {
  for (int idioma : {0, 2}) {
    SCOPED_TRACE(idioma);
    TearDown();
    SetUp();
    instala(0, idioma);
    QTranslator* traductor = InstalaTraduccionesQt(*qApp);
    ASSERT_NE(traductor, nullptr) << "qtbase_es not installed (qttranslations5-l10n)";
    EXPECT_EQ(textoSi(), QString::fromUtf8("&Sí"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Ver en:");
    qApp->removeTranslator(traductor);
    delete traductor;
  }
  TearDown();
  SetUp();
  instala(0, 1);
  EXPECT_EQ(InstalaTraduccionesQt(*qApp), nullptr);
  EXPECT_EQ(textoSi(), "&Yes");
}

}  // namespace
