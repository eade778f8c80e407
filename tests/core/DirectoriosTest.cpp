#include "core/Directorios.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Error.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Registro.h"
#include "core/Version.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/Uso.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own program folder and registry stand-in under the build tree.
class ConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cwd_ = fs::current_path();  // the program folder becomes the current one
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::string(SUITE_TEST_WORK) + "/directorios/" + info->name() + "/";
    fs::remove_all(dir_);
    fs::create_directories(dir_ + "xdg");
    setenv("XDG_CONFIG_HOME", (dir_ + "xdg").c_str(), 1);
    liberaTodo();
    Directorios::PonDirectorioPrograma(dir_);
  }
  void TearDown() override {
    liberaTodo();
    Directorios::PonDirectorioPrograma("");
    unsetenv("XDG_CONFIG_HOME");
    fs::current_path(cwd_);
  }
  static void liberaTodo() {
    Directorios::Libera();
    Registro::Libera();
    Version::Libera();
    Idioma::Libera();
    Error::Libera();
  }
  void escribe(const std::string& nombre, const std::string& contenido) {
    fs::create_directories(fs::path(dir_ + nombre).parent_path());
    ASSERT_TRUE(ficheros::escribeFicheroAtomico(dir_ + nombre, contenido));
  }
  std::string dir_;
  fs::path cwd_;
};

TEST_F(ConfigurationTest, QuotedFoldersLoseTheirQuotesAndBuildPaths) {
  escribe("config.ini",
          "$ carpetas\r\nLIB = \"lib\\\"\r\nMET = \"meteo\\clima\\\"\r\nTMP = tmp\\\r\nDAT = \"datos\"\r\n"
          "RES = \"res\\\" \r\nEXE = \"exe\\\"\r\nIMG = \"img\\\"\r\nPLA = \"pla\\\"\r\nDOC = \"doc\\\"\r\n");
  Directorios* d = Directorios::DameInstancia();
  ASSERT_TRUE(d->HayConfiguracion());
  EXPECT_EQ(d->DameDirectorioPrograma(), dir_);
  EXPECT_EQ(d->DameRutaLibreria("a.bdc"), dir_ + "lib/a.bdc");
  EXPECT_EQ(d->DameRutaMeteo("x.bin"), dir_ + "meteo/clima/x.bin");
  EXPECT_EQ(d->DameRutaTemporal("Error.log"), dir_ + "tmp/Error.log");  // unquoted value
  EXPECT_EQ(d->DameRutaDatos("NewBDL.inp"), dir_ + "datos/NewBDL.inp");  // separator supplied
  EXPECT_EQ(d->DameRutaResultados("r"), dir_ + "res/r");
  EXPECT_EQ(d->DameRutaEjecutables("e"), dir_ + "exe/e");
  EXPECT_EQ(d->DameRutaImagenes("i"), dir_ + "img/i");
  EXPECT_EQ(d->DameRutaPlanos("p"), dir_ + "pla/p");
  EXPECT_EQ(d->DameRutaDocumentos("o"), dir_ + "doc/o");
  // Two successive paths do not overwrite each other.
  std::string a = d->DameRutaLibreria("uno"), b = d->DameRutaLibreria("dos");
  EXPECT_NE(a, b);
  EXPECT_EQ(fs::current_path().string() + "/", dir_);
}

TEST_F(ConfigurationTest, KeysFollowTheLookupRule) {
  // "LIB=" lacks the blank of its key; "DAT" has none, so "DAT=" is found; a comment
  // holding "IMG" before the key's own line shadows it.
  escribe("config.ini",
          "LIB= \"lib\\\"\r\nDAT=\"d\\\"\r\n$ carpeta IMG\r\nFOT = \"fotos\\\"\r\nIMG = \"imagenes\\\"\r\n");
  Directorios* d = Directorios::DameInstancia();
  EXPECT_EQ(d->DameRutaLibreria("a.bdc"), dir_ + "a.bdc");
  EXPECT_EQ(d->DameRutaDatos("x"), dir_ + "d/x");
  EXPECT_EQ(d->DameRutaImagenes("x"), dir_ + "fotos/x");
  EXPECT_EQ(d->DameDirectorioFOT(), "fotos/");
}

TEST_F(ConfigurationTest, WithoutConfigurationPathsStillWorkAndMessage62Reads) {
  Directorios* d = Directorios::DameInstancia();
  EXPECT_FALSE(d->HayConfiguracion());
  EXPECT_EQ(d->DameRutaLibreria("a.bdc"), dir_ + "a.bdc");
  EXPECT_EQ(d->DameEdicionInicial(), 4);

  mensajes::SumideroGrabador sumidero;
  Error::DameInstancia()->Muestra(62);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].texto, "El fichero de configuración no existe, el programa no se puede ejecutar.\n");
  EXPECT_EQ(sumidero.mensajes[0].titulo, "Error");
  EXPECT_EQ(sumidero.mensajes[0].icono, mensajes::Icono::Error);
}

TEST_F(ConfigurationTest, EditionAndLanguageAtStart) {
  escribe("config.ini", "LIB = \"lib\\\"\r\nEDICION = 0\r\nIDIOMA = 2\r\n");
  EXPECT_EQ(Version::DameInstancia()->DameVersion(), 4);  // nothing applied yet
  Directorios::AplicaEdicionIdioma();
  EXPECT_EQ(Version::DameInstancia()->DameVersion(), 0);
  EXPECT_EQ(Idioma::DameInstancia()->DameIdioma(), 2);
}

// A code that is no edition is kept as asked for, with its file, for the program to
// refuse; the process-wide edition keeps its default.
TEST_F(ConfigurationTest, InvalidStartCodesKeepTheDefaults) {
  escribe("config.ini", "EDICION = 5\r\nIDIOMA = 7\r\n");
  Directorios::AplicaEdicionIdioma();
  EXPECT_EQ(Version::DameInstancia()->DameVersion(), 4);
  EXPECT_EQ(Idioma::DameInstancia()->DameIdioma(), 0);
  EXPECT_EQ(Directorios::DameInstancia()->DameEdicionInicial(), 5);
  EXPECT_EQ(Directorios::DameInstancia()->DameOrigenEdicion(), dir_ + "config.ini");
  // No number at all is such a code too, kept as written: never the default edition.
  for (const char* escrito : {"x", "4x", "\"\""}) {
    SCOPED_TRACE(escrito);
    Directorios::Libera();
    escribe("config.ini", std::string("EDICION = ") + escrito + "\r\n");
    Directorios* d = Directorios::DameInstancia();
    EXPECT_EQ(d->DameEdicionInicial(), Directorios::kEdicionIlegible);
    EXPECT_EQ(d->DameEdicionEscrita(), std::string(escrito) == "\"\"" ? "(vacío)" : escrito);
  }
}

// The user's own config.ini stands in front of a shared installation's key by key, the
// command line's edition in front of both; a scratch installation's file is its own.
TEST_F(ConfigurationTest, UserFileAndCommandLineStandInFrontOfTheInstallation) {
  const std::string instalada = dir_ + "prefijo/share/brimsel-qyt/";
  escribe("prefijo/share/brimsel-qyt/config.ini",
          "EDICION = 0\r\nIDIOMA = 2\r\nAUTOR-INFORMES = \"Oficina\"\r\nWEB-DESARROLLO = \"w\"\r\n");
  escribe("xdg/brimsel-qyt/config.ini", "$ mio\r\nEDICION = 4\r\nAUTOR-INFORMES = \"Ana\"\r\n");
  setenv("XDG_DATA_HOME", (dir_ + "datos").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dir_ + "cache").c_str(), 1);
  setenv("BRIMSEL_QYT_INSTALACION", instalada.c_str(), 1);
  setenv("BRIMSEL_QYT_COMPARTIDA", "1", 1);
  Directorios::PonDirectorioPrograma("");
  struct Caso {
    int pedida;
    int edicion;
  };
  for (const Caso& c : {Caso{-1, 4}, Caso{0, 0}, Caso{9, 9}}) {
    liberaTodo();
    uso::PonEdicionPedida(c.pedida);
    Directorios* d = Directorios::DameInstancia();
    ASSERT_TRUE(d->Compartida());
    EXPECT_EQ(d->DameConfiguracionUsuario(), dir_ + "xdg/brimsel-qyt/config.ini");
    Directorios::AplicaEdicionIdioma();
    EXPECT_EQ(Version::DameInstancia()->DameVersion(), c.edicion) << c.pedida;
    EXPECT_EQ(d->DameOrigenEdicion(), c.pedida < 0 ? dir_ + "xdg/brimsel-qyt/config.ini" : "") << c.pedida;
    EXPECT_EQ(Idioma::DameInstancia()->DameIdioma(), 2);  // not in the user's file
    std::string v;
    EXPECT_TRUE(d->LeeAjuste("AUTOR-INFORMES", v));
    EXPECT_EQ(v, "Ana");
    EXPECT_TRUE(d->LeeAjuste("WEB-DESARROLLO", v));
    EXPECT_EQ(v, "w");
    EXPECT_FALSE(d->LeeAjuste("WEB-ATENCION-USUARIO", v));
  }
  uso::PonEdicionPedida(-1);

  // A scratch installation: its config.ini alone.
  liberaTodo();
  unsetenv("BRIMSEL_QYT_INSTALACION");
  unsetenv("BRIMSEL_QYT_COMPARTIDA");
  Directorios::PonDirectorioPrograma(instalada);
  Directorios::AplicaEdicionIdioma();
  EXPECT_FALSE(Directorios::DameInstancia()->Compartida());
  EXPECT_TRUE(Directorios::DameInstancia()->DameConfiguracionUsuario().empty());
  EXPECT_EQ(Version::DameInstancia()->DameVersion(), 0);
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CACHE_HOME");
}

// What lies in an installed suite's own folders (its root, its programs) is not the
// user's to write; the user's folders and a scratch installation's are.
TEST_F(ConfigurationTest, LoInstaladoNoEsDelUsuario) {
  const std::string instalada = dir_ + "prefijo/share/brimsel-qyt/";
  escribe("prefijo/share/brimsel-qyt/config.ini", "EDICION = 0\r\n");
  setenv("XDG_DATA_HOME", (dir_ + "datos").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dir_ + "cache").c_str(), 1);
  setenv("BRIMSEL_QYT_INSTALACION", instalada.c_str(), 1);
  setenv("BRIMSEL_QYT_COMPARTIDA", "1", 1);
  Directorios::PonDirectorioPrograma("");
  liberaTodo();
  Directorios* d = Directorios::DameInstancia();
  ASSERT_TRUE(d->Compartida());
  EXPECT_TRUE(d->EnInstalacion(instalada + "ejemplos/oficina/oficina.cte"));
  EXPECT_TRUE(d->EnInstalacion(dir_ + "prefijo/share/brimsel-qyt/../brimsel-qyt/ejemplos/x.cte"));
  EXPECT_TRUE(d->EnInstalacion(dir_ + "prefijo/bin/Zembra"));
  EXPECT_FALSE(d->EnInstalacion(dir_ + "prefijo/share/brimsel-qyt-mio/x.cte"));
  EXPECT_FALSE(d->EnInstalacion(dir_ + "datos/brimsel-qyt/resultados/x.res"));
  EXPECT_FALSE(d->EnInstalacion(dir_ + "obras/oficina.cte"));

  liberaTodo();
  unsetenv("BRIMSEL_QYT_INSTALACION");
  unsetenv("BRIMSEL_QYT_COMPARTIDA");
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CACHE_HOME");
  Directorios::PonDirectorioPrograma(instalada);
  EXPECT_FALSE(Directorios::DameInstancia()->EnInstalacion(instalada + "ejemplos/oficina/oficina.cte"));
}

TEST_F(ConfigurationTest, TheShippedInstallationReads) {
  Directorios::PonDirectorioPrograma(SUITE_DATA_DIR);
  Directorios* d = Directorios::DameInstancia();
  ASSERT_TRUE(d->HayConfiguracion());
  const std::string base = d->DameDirectorioPrograma();
  for (const std::string& ruta : {d->DameRutaLibreria("x"), d->DameRutaMeteo("x"), d->DameRutaResultados("x"),
                                  d->DameRutaTemporal("x"), d->DameRutaDatos("x"), d->DameRutaImagenes("x"),
                                  d->DameRutaPlanos("x"), d->DameRutaDocumentos("x"), d->DameRutaEjecutables("x")}) {
    EXPECT_EQ(ruta.rfind(base, 0), 0u);
    EXPECT_GT(ruta.size(), base.size() + 2) << ruta;  // every kind has its own folder
  }
  EXPECT_EQ(d->DameRutaTemporal("Error.log"), base + "temporal/Error.log");
  EXPECT_TRUE(fs::is_directory(base + "temporal"));
  EXPECT_FALSE(d->DameDirectorioPER().empty());
  EXPECT_FALSE(d->DameDirectorioIMT().empty());
  EXPECT_FALSE(d->DameDirectorioBIN().empty());
  // The shipped edition is the demand-limitation one, which calculates end to end.
  Directorios::AplicaEdicionIdioma();
  EXPECT_EQ(Version::DameInstancia()->DameVersion(), 0);
  EXPECT_EQ(Idioma::DameInstancia()->DameIdioma(), 0);
}

TEST_F(ConfigurationTest, RegistryStandInGivesFoldersAndFlags) {
  escribe("config.ini", "LIB = \"lib\\\"\r\n");
  escribe("xdg/registro.ini",
          "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
          "Personal=C:\\Users\\ana\\Documents\n"
          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRIMSEL-GT]\n"
          "Install_Dir=/opt/brimsel-gt\n"
          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar\\BRIMSEL]\n"
          "App=/opt/brimsel/\n"
          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar\\TARVO]\n"
          "App=/opt/tarvo/\n");
  Registro* r = Registro::DameInstancia();
  std::string v = "previo";
  bool f = false;
  r->DameValor("PLOX", v);
  EXPECT_EQ(v, "/opt/tarvo/");
  r->DameValor("BRIMSEL", v);
  EXPECT_EQ(v, "/opt/brimsel-gt/");  // the GT key wins over the maker's sub-key
  r->DameValor("MisDocumentos", v);
  EXPECT_EQ(v, "C:/Users/ana/Documents/");
  r->DameValor("VOSK", v);
  EXPECT_EQ(v, "");
  v = "previo";
  r->DameValor("Otro", v);
  EXPECT_EQ(v, "previo");
  r->DameIndicador("NuevaVersionBRM", f);
  EXPECT_TRUE(f);
  r->DameIndicador("Hovnar", f);
  EXPECT_FALSE(f);
  f = true;
  r->DameIndicador("plox", f);  // names are exact
  EXPECT_TRUE(f);

  Directorios* d = Directorios::DameInstancia();
  EXPECT_EQ(d->DameRutaBrimselGT("p.PD2"), "C:/Users/ana/Documents/BRIMSEL-GT/p.PD2");
  EXPECT_EQ(d->DameRutaInstalacionBrimsel("Brimsel.exe"), "/opt/brimsel-gt/Brimsel.exe");
}

TEST_F(ConfigurationTest, TheFirstStartMakesTheStandInWithTheDocumentsFolder) {
  const char* casa = std::getenv("HOME");
  const std::string casaAntes = casa ? casa : "";
  setenv("HOME", (dir_ + "casa").c_str(), 1);
  struct Caso {
    const char* carpetasUsuario;  // user-dirs.dirs, null when there is none
    std::string documentos;
  };
  for (const Caso& c : {Caso{nullptr, dir_ + "casa/Documents/"},
                        Caso{"XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n",
                             dir_ + "casa/Documentos/"},
                        Caso{"XDG_DOCUMENTS_DIR=\"/datos/ana docs\"\n", "/datos/ana docs/"},
                        Caso{"XDG_DOCUMENTS_DIR=\"docs\"\n", dir_ + "casa/Documents/"}}) {
    fs::remove_all(dir_ + "xdg");
    if (c.carpetasUsuario) escribe("xdg/user-dirs.dirs", c.carpetasUsuario);
    Registro::Libera();
    Registro* r = Registro::DameInstancia();
    std::string ini;
    ASSERT_TRUE(ficheros::leeFichero(dir_ + "xdg/brimsel-qyt/registro.ini", ini)) << c.documentos;
    EXPECT_NE(ini.find("Shell Folders]\r\nPersonal=" + c.documentos + "\r\n"), std::string::npos) << ini;
    std::string v = "x";
    r->DameValor("MisDocumentos", v);
    EXPECT_EQ(v, c.documentos);
    // The family's other programs are not installed here.
    for (const char* n : {"PLOX", "VOSK", "BRIMSEL", "Hovnar", "NuevaVersionBRM"}) {
      v = "x";
      bool f = true;
      r->DameValor(n, v);
      r->DameIndicador(n, f);
      EXPECT_EQ(v, std::string(n) == "NuevaVersionBRM" ? "x" : "") << n;
      EXPECT_FALSE(f) << n;
    }
  }
  // A stand-in that is there is read as it stands, never rewritten.
  const std::string vosk = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar\\VOSK]\nApp=/opt/vosk\n";
  escribe("xdg/brimsel-qyt/registro.ini", vosk);
  Registro::Libera();
  std::string v;
  Registro::DameInstancia()->DameValor("VOSK", v);
  EXPECT_EQ(v, "/opt/vosk/");
  std::string ini;
  ASSERT_TRUE(ficheros::leeFichero(dir_ + "xdg/brimsel-qyt/registro.ini", ini));
  EXPECT_EQ(ini, vosk);
  // One an earlier version left straight in the configuration folder is carried over
  // whole, where it is read from then on.
  fs::remove_all(dir_ + "xdg");
  escribe("xdg/registro.ini", vosk);
  Registro::Libera();
  v.clear();
  Registro::DameInstancia()->DameValor("VOSK", v);
  EXPECT_EQ(v, "/opt/vosk/");
  ASSERT_TRUE(ficheros::leeFichero(dir_ + "xdg/brimsel-qyt/registro.ini", ini));
  EXPECT_EQ(ini, vosk);
  if (casa) setenv("HOME", casaAntes.c_str(), 1);
  else unsetenv("HOME");
}

// A library entry through the library directory.
std::string cabecera(const std::string& codigo, const std::string& tipoEntrada, const std::string& tipo) {
  std::string l = "$LIBRARY-ENTRY ";
  l += codigo;
  l.resize(47, ' ');
  l += tipoEntrada;
  l.resize(63, ' ');
  l += tipo;
  return l;
}

TEST_F(ConfigurationTest, LibraryEntryReaderMatchesHeadersByColumn) {
  escribe("config.ini", "LIB = \"lib\\\"\r\n");
  std::string lib;
  // The kind word also occurs before column 48 in the first header.
  lib += cabecera("GLASS-TYPE-CODE", "GLASS-TYPE-CODE", "SIMPLE") + "\r\n otra\r\n ..\r\n";
  lib += cabecera("VID_44", "GLASS-TYPE-CODE", "SIMPLE") + "\r\n prefijo\r\n ..\r\n";
  lib += cabecera("VID_4", "GLASS-TYPE-CODE", "SIMPLE") + "\r\n Vidrio 4\r\n   CONDUCTANCE = 5.7\r\n ..\r\n";
  lib += cabecera("LARGO", "GLASS-TYPE-CODE", "SIMPLE") + "\r\n" + std::string(5000, 'x') + "\r\n ..\r\n";
  escribe("lib/Catalogo.bdc", lib);

  LeerBDL e = LeerBDL::LeerBDLLibreria("Catalogo.bdc", "GLASS-TYPE-CODE", "SIMPLE", "VID_4");
  ASSERT_TRUE(e.TieneTexto());
  EXPECT_EQ(e.Texto(), cabecera("VID_4", "GLASS-TYPE-CODE", "SIMPLE") + " Vidrio 4   CONDUCTANCE = 5.7 ..");
  double u = 0;
  EXPECT_EQ(e.LeeReal("CONDUCTANCE", u), 0);
  EXPECT_EQ(u, 5.7);

  // The file is found whatever the case of its name; a "*" type matches any type.
  EXPECT_TRUE(LeerBDL::LeerBDLLibreria("catalogo.BDC", "GLASS-TYPE-CODE", "*", "VID_44").TieneTexto());
  // The first header carries its kind word at column 16 too: not matched.
  EXPECT_FALSE(LeerBDL::LeerBDLLibreria("Catalogo.bdc", "GLASS-TYPE-CODE", "*", "GLASS-TYPE-CODE").TieneTexto());
  EXPECT_FALSE(LeerBDL::LeerBDLLibreria("Catalogo.bdc", "GLASS-TYPE-CODE", "DOBLE", "VID_4").TieneTexto());
  EXPECT_FALSE(LeerBDL::LeerBDLLibreria("Catalogo.bdc", "MATERIAL", "*", "VID_4").TieneTexto());
  EXPECT_FALSE(LeerBDL::LeerBDLLibreria("NoHay.bdc", "GLASS-TYPE-CODE", "*", "VID_4").TieneTexto());
  // A name that would leave the library directory is refused.
  escribe("fuera.bdc", cabecera("VID_4", "GLASS-TYPE-CODE", "SIMPLE") + "\r\n ..\r\n");
  EXPECT_FALSE(LeerBDL::LeerBDLLibreria("../fuera.bdc", "GLASS-TYPE-CODE", "*", "VID_4").TieneTexto());
  EXPECT_FALSE(LeerBDL::LeerBDLLibreria(dir_ + "fuera.bdc", "GLASS-TYPE-CODE", "*", "VID_4").TieneTexto());
  // An entry over 4,000 characters is refused.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(LeerBDL::LeerBDLLibreria("Catalogo.bdc", "GLASS-TYPE-CODE", "*", "LARGO").TieneTexto());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "No hay memoria suficiente en Buffer\n");
}

}  // namespace
