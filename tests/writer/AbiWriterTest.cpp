// libWriter.so as an outside program uses it: a C program in the installation's folder
// loads it with dlopen and calls each export by name. The library finds config.ini
// beside the calling program and makes that folder the current directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Hospedador.h"
#include "InstalacionWriter.h"

namespace {

// Single quotes make the shell pass the text as one argument, which the "|" in the calls and the
// brackets in file names need. The text itself must hold no single quote.
std::string comillas(const std::string& s) { return "'" + s + "'"; }

}  // namespace

// Each test gets its own installation folder with the calling program placed inside it.
class AbiWriter : public InstalacionWriter {
 protected:
  void SetUp() override {
    InstalacionWriter::SetUp();
    // The program must sit in the installation's folder, because the library looks for config.ini
    // beside the program that loaded it.
    fs::copy_file(LLAMA_WRITER, raiz / "llama_writer", fs::copy_options::overwrite_existing);
  }

  // Runs the caller from another folder; its standard output.
  std::string llama(const std::vector<std::string>& llamadas, const std::string& entorno = "") {
    const fs::path salida = raiz / "salida.txt";
    // Starting in a different folder shows that the library finds its installation from the
    // program's place and not from the current directory. The entorno text stands before the
    // program's name, so its settings reach that process only.
    std::string orden = "cd " + comillas(SUITE_TEST_WORK) + " && " + entornoHospedador() + " " + entorno + " " +
                        comillas((raiz / "llama_writer").string()) + " " + comillas(WRITER_SO);
    // Every call becomes one argument, with its parts separated by "|". One process makes them
    // all, so a locale set by one call still holds for the next.
    for (const std::string& l : llamadas) orden += " " + comillas(l);
    orden += " > " + comillas(salida.string()) + " 2>&1";
    // A failed cd or a non-zero exit of the program shows up here, with the captured output as the
    // message.
    EXPECT_EQ(std::system(orden.c_str()), 0) << lee(salida);
    return lee(salida);
  }
};

TEST_F(AbiWriter, EveryExportByName) {
  for (const char* n : {"COF.lib", "BDCatalogo.bdc", "defectos.inp", "Tablas(Plox).dat", "FDEFAULT", "parEnt3.jpg",
                        "solEnt1.jpg", "tecEnt1.jpg", "den-den.jpg", "den-fue.jpg", "fue-den.jpg", "fue-fue.jpg",
                        "VLogo.jpg", "VLogo.bmp", "Vertical.jpg", "Horizontal.jpg", "METEOCOD", "control.txt",
                        "bdTablasyEquipos.xml"})
    escribe(raiz / "lib" / n, std::string(n) + "\r\n");
  escribe(raiz / "doc/Inf.pdf", "%PDF informe");
  // The marker's first three characters count towards the code and its last byte, BF, does not. CR
  // is not counted either.
  escribe(raiz / "obra.cte", "A = 1\r\n$#?\xBF\r\n");
  std::string l = "Real,zonaA.bin,40.42,-3.70,589,15,111110000111,000001111000,0,0,P,D3,3,0";
  for (int i = 0; i < 24; ++i) l += ",0";
  // The first line of Localidades is the number of localities, here one. It names zonaA.bin only;
  // zonaB.bin exists so that the last verification can read a file and still fail on its code.
  escribe(raiz / "met/Localidades", "1\r\n" + l + "\r\n");
  escribe(raiz / "met/zonaA.bin", "clima");
  escribe(raiz / "met/zonaB.bin", "otro");

  // Order matters: each code is written before the call that compares or reads it. Type 1 has no
  // code file and "Otro" has no report, so those two must return 0 with their messages.
  const std::string salida = llama({"_escribir|4", "_comparar|4", "_escribir|1", "_escribirCodigo|Inf",
                                    "_compararCodigoPDF|Inf", "_compararCodigoPDF|Otro",
                                    "_escribirCodigoFichero|obra.cte|CTE", "_dameCodigo|obra.cte",
                                    "_crearCodigoMeteo|0", "_verificarCodigoMeteo|Real|zonaA.bin|0",
                                    "_verificarCodigoMeteo|Real|zonaB.bin|0"});
  // Messages printed by the library come before the result line of their own call. The text stops
  // at "[" because the number after it has a check of its own.
  const std::string esperada =
      "_escribir -> 1\n"
      "_comparar -> 1\n"
      "\nEl fichero de Codigo NO SE PUDO ABRIR.\n_escribir -> 0\n"
      "_escribirCodigo -> 1\n"
      "_compararCodigoPDF -> 1\n"
      "\nEl informe NO SE PUDO ABRIR.\n\nEl fichero de Codigo NO SE PUDO ABRIR.\n_compararCodigoPDF -> 0\n"
      "_escribirCodigoFichero -> 1\n"
      "_dameCodigo -> [";
  EXPECT_EQ(salida.substr(0, esperada.size()), esperada) << salida;
  // 'A',' ','=',' ','1','\n','$','#','?' = 65+32+61+32+49+10+36+35+63 = 383, × the CTE factor.
  EXPECT_NE(salida.find("_dameCodigo -> [507.366977624738]\n"), std::string::npos) << salida;
  EXPECT_NE(salida.find("_crearCodigoMeteo -> 1\n_verificarCodigoMeteo -> 1\n_verificarCodigoMeteo -> 0\n"),
            std::string::npos)
      << salida;
  EXPECT_TRUE(fs::exists(raiz / "lib/codBrm.clc"));
  EXPECT_TRUE(fs::exists(raiz / "doc/Inf.clc"));
  EXPECT_TRUE(fs::exists(raiz / "lib/METEOCOD"));
  EXPECT_NE(lee(raiz / "obra.cte").find("\r\n$CODE = 507.366977624738\r\n"), std::string::npos);
}

TEST_F(AbiWriter, DecimalSeparatorOfTheHostLocale) {
  // A locale with a decimal comma, made here from the system's locale sources.
  const fs::path locales = raiz / "locales";
  fs::create_directories(locales);
  const std::string orden = "localedef -c -i es_ES -f UTF-8 " + comillas((locales / "es_ES.UTF-8").string()) +
                            " > /dev/null 2>&1";
  // The exit status is not used; whether the locale was built is decided by the folder checked
  // next.
  std::system(orden.c_str());
  ASSERT_TRUE(fs::exists(locales / "es_ES.UTF-8")) << "localedef (package locales) could not build es_ES";

  // One byte of value 3 gives the code 3 × 0.70710678... = 2.12132034355964, a number with
  // decimals, so the separator shows.
  escribe(raiz / "doc/R.pdf", "\x03");
  escribe(raiz / "obra.cte", "\r\n$CODE = 12,5\r\n");
  // The code is written under the comma locale and compared after the switch to "C" in the same
  // process. LOCPATH makes the C library look for es_ES in the scratch folder.
  const std::string salida = llama({"locale|es_ES.UTF-8", "_escribirCodigo|R", "_dameCodigo|obra.cte", "locale|C",
                                    "_compararCodigoPDF|R", "_dameCodigo|obra.cte"},
                                   "LOCPATH=" + comillas(locales.string()));
  // The stored text 12,5 never changes, yet it comes back as 12,5 and then as 12.5: the separator
  // is that of the locale in force when the code is read. The report code written with a comma
  // must also still compare equal under the full stop.
  EXPECT_EQ(salida,
            "locale -> 1\n_escribirCodigo -> 1\n_dameCodigo -> [12,5]\nlocale -> 1\n_compararCodigoPDF -> 1\n"
            "_dameCodigo -> [12.5]\n");
  EXPECT_EQ(lee(raiz / "doc/R.clc"), "\r\nCODIGO = 2,12132034355964\r\n");
}
