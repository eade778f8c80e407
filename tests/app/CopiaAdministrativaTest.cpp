#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "app/CopiaAdministrativa.h"
#include "core/CodigoIntegridad.h"

namespace {

namespace fs = std::filesystem;

using prueba::lee;

class CopiaAdministrativaTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(4, 0);
    docs_ = dir_ + "documentos";
    destino_ = dir_ + "destino";
    fs::create_directories(destino_);
  }
  void informe(const std::string& bytes) { std::ofstream(docs_ + "/Casa Uno.PDF", std::ios::binary) << bytes; }
  std::string codigoDe(const std::string& bytes) {
    inspector ins;
    return ins.FormateaCodigo(inspector::CalculaMD5Texto(bytes));
  }
  std::string docs_, destino_;
};

TEST_F(CopiaAdministrativaTest, CopiaElInformeYSuCodigo) {
  informe("%PDF-1.4 primero");
  EXPECT_TRUE(copiaadministrativa::Copia("Casa Uno", docs_, destino_));
  // Said once, with what went where.
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "Se han copiado el informe '" + docs_ + "/Casa Uno.PDF' y su fichero de có"
                                          "digo en '" + destino_ + "' como Casa Uno.PDF y Casa Uno.CLC.");
  sumidero_->limpia();
  EXPECT_EQ(lee(docs_ + "/Casa Uno.CLC"), codigoDe("%PDF-1.4 primero"));
  EXPECT_EQ(fs::file_size(destino_ + "/Casa Uno.CLC"), 32u);
  EXPECT_EQ(lee(destino_ + "/Casa Uno.CLC"), codigoDe("%PDF-1.4 primero"));
  EXPECT_EQ(lee(destino_ + "/Casa Uno.PDF"), "%PDF-1.4 primero");

  // A second copy replaces both, with the code of the report as it is now.
  informe("%PDF-1.4 segundo");
  EXPECT_TRUE(copiaadministrativa::Copia("Casa Uno", docs_, destino_));
  EXPECT_EQ(lee(destino_ + "/Casa Uno.PDF"), "%PDF-1.4 segundo");
  EXPECT_EQ(lee(destino_ + "/Casa Uno.CLC"), codigoDe("%PDF-1.4 segundo"));
  EXPECT_NE(codigoDe("%PDF-1.4 segundo"), codigoDe("%PDF-1.4 primero"));
  // The report the PDF command wrote where the user said is the one copied.
  const std::string elegido = dir_ + "obra/informe final.pdf";
  fs::create_directories(dir_ + "obra");
  std::ofstream(elegido, std::ios::binary) << "%PDF-1.4 elegido";
  EXPECT_TRUE(copiaadministrativa::Copia("Casa Uno", docs_, destino_, elegido));
  EXPECT_EQ(lee(destino_ + "/Casa Uno.PDF"), "%PDF-1.4 elegido");
  EXPECT_EQ(lee(destino_ + "/Casa Uno.CLC"), codigoDe("%PDF-1.4 elegido"));
  fs::remove(elegido);
  sumidero_->limpia();
  EXPECT_TRUE(copiaadministrativa::Copia("Casa Uno", docs_, destino_, elegido));
  EXPECT_EQ(sumidero_->mensajes.at(0).texto, "No se encontró el informe PDF. Debe generarlo antes de continuar");
  // The documents folder itself as the destination leaves the files as they are.
  EXPECT_TRUE(copiaadministrativa::Copia("Casa Uno", docs_, docs_));
  EXPECT_EQ(lee(docs_ + "/Casa Uno.PDF"), "%PDF-1.4 segundo");
}

TEST_F(CopiaAdministrativaTest, SinDestinoOSinInforme) {
  EXPECT_FALSE(copiaadministrativa::Copia("Casa Uno", docs_, ""));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "Debe elegir un lugar para guardar los archivos administrativos");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Información");
  sumidero_->limpia();
  // No report: the user is told and the window closes, nothing written.
  EXPECT_TRUE(copiaadministrativa::Copia("Casa Uno", docs_, destino_));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "No se encontró el informe PDF. Debe generarlo antes de continuar");
  EXPECT_TRUE(fs::is_empty(docs_));
  EXPECT_TRUE(fs::is_empty(destino_));
}

TEST_F(CopiaAdministrativaTest, FallosSeDicenYNuncaSeCopiaUnCodigoViejo) {
  informe("%PDF-1.4 actual");
  // A destination that cannot be written: said, the window stays, no code copied.
  EXPECT_FALSE(copiaadministrativa::Copia("Casa Uno", docs_, dir_ + "no/existe"));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "No se puede copiar el informe en '" + dir_ + "no/existe/Casa Uno.PDF'");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error");
  sumidero_->limpia();

  // A code file that cannot be written afresh (a folder stands in its place): the old
  // one is never copied.
  fs::remove(docs_ + "/Casa Uno.CLC");
  fs::create_directory(docs_ + "/Casa Uno.CLC");
  EXPECT_FALSE(copiaadministrativa::Copia("Casa Uno", docs_, destino_));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto.rfind("No se puede escribir el fichero de código", 0), 0u);
  EXPECT_TRUE(fs::is_empty(destino_));
  sumidero_->limpia();
  fs::remove(docs_ + "/Casa Uno.CLC");

  // A report that cannot be read is said, not thrown.
  fs::remove(docs_ + "/Casa Uno.PDF");
  fs::create_directory(docs_ + "/Casa Uno.PDF");
  bool cerrar = true;
  EXPECT_NO_THROW(cerrar = copiaadministrativa::Copia("Casa Uno", docs_, destino_));
  EXPECT_FALSE(cerrar);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "No se puede leer el informe '" + docs_ + "/Casa Uno.PDF'");
  EXPECT_TRUE(fs::is_empty(destino_));
}

}  // namespace
