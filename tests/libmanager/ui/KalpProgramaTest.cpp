// The program itself, started as the main program and the user start it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string lee(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Started without a display, as a batch or a test runs it: it must end on its own.
QString arranca(const QStringList& argumentos, int& codigo) {
  QProcess kalp;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert("QT_QPA_PLATFORM", "offscreen");
  // The build tree's installation keeps the user's folders in the scratch folder.
  const QString usuario = QString::fromStdString((std::filesystem::path(SUITE_TEST_WORK) / "usuario").string());
  entorno.insert("XDG_DATA_HOME", usuario + "/datos");
  entorno.insert("XDG_CACHE_HOME", usuario + "/cache");
  kalp.setProcessEnvironment(entorno);
  kalp.start(KALP_EXE, argumentos);
  EXPECT_TRUE(kalp.waitForFinished(20000));
  codigo = kalp.exitCode();
  return QString::fromUtf8(kalp.readAllStandardError());
}

TEST(KalpPrograma, ExchangeFileWithoutADisplayIsReadAndLeftAsItWas) {
  const fs::path dir = fs::path(SUITE_TEST_WORK) / "kalp-programa";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string texto = lee(std::string(KALP_FIXTURES) + "/libreria_dos.bdc");
  texto.replace(texto.find("TEMPLARY = USER"), 15, "TEMPLARY = STANDARD");
  const std::string ruta = (dir / "proj.bdc").string();
  std::ofstream(ruta, std::ios::binary) << "$ Fichero de entrada de datos Tarvo\r\n$PROGRAM = Tarvo\r\n\r\nCAMBIO = NO\r\n"
                                        << texto;
  const std::string antes = lee(ruta);
  int codigo = -1;
  // The protection message shows that the file was read; nobody answers, nothing is saved.
  const QString errores = arranca({QString::fromStdString(ruta)}, codigo);
  EXPECT_EQ(codigo, 0);
  EXPECT_TRUE(errores.contains(QString::fromUtf8("La librería proj es estándar."))) << errores.toStdString();
  EXPECT_EQ(lee(ruta), antes);

  // Normal mode: an empty window, and the end.
  EXPECT_FALSE(arranca({}, codigo).contains(QString::fromUtf8("Información")));
  EXPECT_EQ(codigo, 0);
}

}  // namespace
