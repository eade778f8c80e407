/*
 * Drives the copy dialog through its child widgets, found by object name, over a documents
 * directory in which the test has placed Casa.PDF. One test picks a destination, starts the copy
 * and looks at the files, the dialog result and the message left in sumidero_; the other cancels
 * and checks that no Casa.CLC appears.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "app/ui/TforVentanaCopiar.h"

namespace {

namespace fs = std::filesystem;

using TforVentanaCopiarTest = EntornoPrograma;

TEST_F(TforVentanaCopiarTest, EmpezarCopiaEnLaCarpetaElegida) {
  instala(4, 0);
  std::ofstream(dir_ + "documentos/Casa.PDF", std::ios::binary) << "%PDF-1.4";
  fs::create_directories(dir_ + "destino");
  TforVentanaCopiar forma(nullptr, "Casa");
  forma.show();
  // Lets the pending show and layout events run before the labels are read and the window is
  // grabbed.
  QApplication::processEvents();
  EXPECT_EQ(forma.windowTitle().toStdString(), "Proceso de copia");
  auto* etiqueta = forma.findChild<QLabel*>("Label1");
  ASSERT_NE(etiqueta, nullptr);
  EXPECT_TRUE(etiqueta->font().bold());
  ASSERT_NE(forma.findChild<QTreeView*>("DirectoryListBox1"), nullptr);
  auto* ruta = forma.findChild<QLabel*>("lbRuta");
  ASSERT_NE(ruta, nullptr);
  // Opened on the documents directory.
  EXPECT_EQ(QDir::cleanPath(ruta->text()), QDir::cleanPath(QString::fromStdString(dir_ + "documentos")));

  // QPixmap::save does not create directories, so the capture directory is made first.
  QDir().mkpath(APP_UI_CAPTURAS);
  forma.grab().save(QString(APP_UI_CAPTURAS) + "/TforVentanaCopiar.png");

  forma.PonCarpeta(dir_ + "destino");
  EXPECT_EQ(QDir::cleanPath(ruta->text()), QDir::cleanPath(QString::fromStdString(dir_ + "destino")));
  forma.findChild<QPushButton*>("btnEmpezar")->click();
  EXPECT_EQ(forma.result(), QDialog::Accepted);
  EXPECT_TRUE(fs::exists(dir_ + "destino/Casa.PDF"));
  EXPECT_EQ(fs::file_size(dir_ + "destino/Casa.CLC"), 32u);
  // Done, and said where.
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  // rfind with position 0 can match at the start alone, so this is a prefix test; the rest of the
  // text is left free.
  EXPECT_EQ(sumidero_->mensajes[0].texto.rfind("Se han copiado el informe", 0), 0u) << sumidero_->mensajes[0].texto;
}

TEST_F(TforVentanaCopiarTest, CancelarNoEscribeNada) {
  instala(4, 0);
  std::ofstream(dir_ + "documentos/Casa.PDF", std::ios::binary) << "%PDF-1.4";
  TforVentanaCopiar forma(nullptr, "Casa");
  forma.show();
  forma.findChild<QPushButton*>("btnCancelar")->click();
  EXPECT_EQ(forma.result(), QDialog::Rejected);
  // The dialog opens on the documents directory and no other folder was chosen, so a stray copy
  // would land here.
  EXPECT_FALSE(fs::exists(dir_ + "documentos/Casa.CLC"));
}

}  // namespace
