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
    unsetenv("BRIMSEL_QYT_CARPETA_PROYECTO");
  }
  void TearDown() override {
    unsetenv("BRIMSEL_QYT_CARPETA_PROYECTO");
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
  // A derived climate (the extreme days) is written into the user's copy of the climates
  // folder and read from there in front of the installed one; an installed climate the
  // user has no copy of is read where it is installed.
  const std::string extremo = heredada.Escribe("MET ", "meteo/", "Extremo.ext");
  EXPECT_EQ(extremo, en("datos/brimsel-qyt/meteo") + "Extremo.ext");
  EXPECT_EQ(heredada.Lee("MET ", "meteo/", "Extremo.ext"), en("prefijo/share/brimsel-qyt/meteo") + "Extremo.ext");
  std::ofstream(extremo) << "dias extremos";
  EXPECT_EQ(heredada.Lee("MET ", "meteo/", "Extremo.ext"), extremo);
  EXPECT_EQ(heredada.Lee("MET ", "meteo/", "Madrid.bin"), en("prefijo/share/brimsel-qyt/meteo") + "Madrid.bin");
  EXPECT_EQ(heredada.Lee("MET ", "meteo/", ""), en("prefijo/share/brimsel-qyt/meteo"));
  EXPECT_FALSE(fs::exists(raiz_ / "prefijo" / "share" / "brimsel-qyt" / "meteo"));
  // Beside the program both are the installation's own folder.
  EXPECT_EQ(propia.Escribe("MET ", "meteo/", "Extremo.ext"), en("propia") + "meteo/Extremo.ext");
  EXPECT_EQ(propia.Lee("MET ", "meteo/", "Extremo.ext"), en("propia") + "meteo/Extremo.ext");
  // Still, a config.ini beside the program wins over the one handed down.
  EXPECT_EQ(buscainstalacion::Busca(en("propia")).raiz, en("propia"));
}

// A child of a calculation is handed its project's folder: its data, results and
// temporary folders are that project's own, beside the program as in a shared
// installation, and nothing else moves. A value that is no single folder name leads nowhere.
TEST_F(InstalacionTest, LaCarpetaDelProyectoHeredadaEsLaDeSusDatosYResultados) {
  const std::string entrada = buscainstalacion::EntornoProyecto("casa-0123456789ABCDEF/");
  ASSERT_EQ(entrada, "BRIMSEL_QYT_CARPETA_PROYECTO=casa-0123456789ABCDEF");
  const size_t igual = entrada.find('=');
  setenv(entrada.substr(0, igual).c_str(), entrada.substr(igual + 1).c_str(), 1);
  const auto propia = buscainstalacion::Busca(en("propia"));
  EXPECT_EQ(propia.Carpeta("RES ", "resultados/"), en("propia") + "resultados/casa-0123456789ABCDEF/");
  EXPECT_EQ(propia.Carpeta("DAT", "datos/"), en("propia") + "datos/casa-0123456789ABCDEF/");
  EXPECT_TRUE(fs::is_directory(raiz_ / "propia" / "datos" / "casa-0123456789ABCDEF"));
  EXPECT_EQ(propia.Carpeta("TMP ", "temporal/"), en("propia") + "temporal/casa-0123456789ABCDEF/");
  EXPECT_EQ(propia.Carpeta("LIB", "librerias/"), en("propia") + "librerias/");
  buscainstalacion::Instalacion compartida = propia;
  compartida.raiz = en("prefijo/share/brimsel-qyt");
  compartida.usuario = en("datos/brimsel-qyt");
  compartida.cache = en("cache/brimsel-qyt");
  EXPECT_EQ(compartida.Carpeta("DAT", "datos/"), en("datos/brimsel-qyt/datos/casa-0123456789ABCDEF"));
  EXPECT_EQ(compartida.Carpeta("DOC", "documentos/"), en("datos/brimsel-qyt/documentos"));
  EXPECT_EQ(compartida.Carpeta("TMP", "temporal/"), en("cache/brimsel-qyt/temporal/casa-0123456789ABCDEF"));
  EXPECT_EQ(compartida.Carpeta("IMT", "imagenes/"), en("cache/brimsel-qyt/imagenes"));
  for (const char* malo : {"..", ".", "a/../..", "/etc", ""}) {
    SCOPED_TRACE(malo);
    EXPECT_EQ(buscainstalacion::EntornoProyecto(malo), "");
    setenv("BRIMSEL_QYT_CARPETA_PROYECTO", malo, 1);
    EXPECT_EQ(buscainstalacion::Busca(en("propia")).Carpeta("RES ", "resultados/"), en("propia") + "resultados/");
  }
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
