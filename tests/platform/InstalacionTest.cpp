// Where a program finds its installation and where a shared one puts the user's files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Instalacion.h"

namespace fs = std::filesystem;

namespace {

class InstalacionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz_ = fs::path(SUITE_TEST_WORK) / "instalacion";
    fs::remove_all(raiz_);
    fs::create_directories(raiz_ / "propia");
    fs::create_directories(raiz_ / "prefijo" / "share" / buscainstalacion::kNombre);
    std::ofstream(raiz_ / "propia" / "config.ini") << "RES = \"resultados\\\"\r\n";
    std::ofstream(raiz_ / "prefijo" / "share" / buscainstalacion::kNombre / "config.ini") << "$ instalada\r\n";
    setenv("XDG_DATA_HOME", (raiz_ / "datos").c_str(), 1);
    setenv("XDG_CACHE_HOME", (raiz_ / "cache").c_str(), 1);
    unsetenv("BRIMSEL_QYT_INSTALACION");
    unsetenv("BRIMSEL_QYT_COMPARTIDA");
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
    unsetenv("BRIMSEL_QYT_INSTALACION");
    unsetenv("BRIMSEL_QYT_COMPARTIDA");
  }
  std::string en(const std::string& r) const { return (raiz_ / r).string() + "/"; }
  fs::path raiz_;
};

// Beside the program wins and keeps everything in its folder; a folder given on purpose
// is the only one looked at; the installation handed down is taken as it was found.
TEST_F(InstalacionTest, OrdenDeBusquedaYCarpetasDeCadaClave) {
  const auto propia = buscainstalacion::Busca(en("propia"));
  EXPECT_EQ(propia.raiz, en("propia"));
  EXPECT_FALSE(propia.Compartida());
  EXPECT_EQ(propia.Carpeta("RES ", "resultados/"), en("propia") + "resultados/");
  EXPECT_EQ(propia.Carpeta("EXE ", "ejecutables/"), en("propia") + "ejecutables/");

  const auto dada = buscainstalacion::Busca(en("vacia"), true);
  EXPECT_FALSE(dada.Encontrada());
  EXPECT_EQ(dada.buscado, en("vacia") + "config.ini");

  // A shared installation handed down to a program elsewhere: the same user folders.
  buscainstalacion::Instalacion compartida = buscainstalacion::Busca(en("propia"));
  compartida.raiz = en("prefijo/share/brimsel-qyt");
  compartida.usuario = en("datos/brimsel-qyt");
  buscainstalacion::Transmite(compartida);
  const auto heredada = buscainstalacion::Busca(en("vacia"));
  ASSERT_TRUE(heredada.Compartida());
  EXPECT_EQ(heredada.raiz, en("prefijo/share/brimsel-qyt"));
  EXPECT_EQ(heredada.programas, en("prefijo/bin"));
  struct Caso {
    const char* clave;
    std::string carpeta;
  };
  const Caso casos[] = {{"RES ", en("datos/brimsel-qyt/x")}, {"DAT", en("datos/brimsel-qyt/x")},
                        {"DOC", en("datos/brimsel-qyt/x")},  {"PLA", en("datos/brimsel-qyt/x")},
                        {"TMP ", en("cache/brimsel-qyt/x")},
                        {"IMT", en("cache/brimsel-qyt/x")},  {"LIB ", en("prefijo/share/brimsel-qyt/x")},
                        {"MET ", en("prefijo/share/brimsel-qyt/x")}, {"EXE ", en("prefijo/bin")}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    EXPECT_EQ(heredada.Carpeta(c.clave, "x/"), c.carpeta);
  }
  // What the user writes is made on first use; nothing is made in the installation.
  EXPECT_TRUE(fs::is_directory(raiz_ / "datos" / "brimsel-qyt" / "x"));
  EXPECT_TRUE(fs::is_directory(raiz_ / "cache" / "brimsel-qyt" / "x"));
  EXPECT_FALSE(fs::exists(raiz_ / "prefijo" / "share" / "brimsel-qyt" / "x"));
  // Still, a config.ini beside the program wins over the one handed down.
  EXPECT_EQ(buscainstalacion::Busca(en("propia")).raiz, en("propia"));
}

// A relative XDG folder is ignored, as the base-directory rules say.
TEST_F(InstalacionTest, CarpetasXdgRelativasNoCuentan) {
  const char* casa = std::getenv("HOME");
  const std::string antes = casa ? casa : "";
  setenv("HOME", (raiz_ / "casa").c_str(), 1);
  setenv("XDG_DATA_HOME", "relativa", 1);
  EXPECT_EQ(buscainstalacion::CarpetaDatosUsuario(), en("casa") + ".local/share/");
  EXPECT_EQ(buscainstalacion::CarpetaCacheUsuario(), en("cache"));
  if (casa) setenv("HOME", antes.c_str(), 1);
  else unsetenv("HOME");
}

}  // namespace
