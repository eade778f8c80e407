// Character sums, library and report codes, text stamps and climate codes of the worker,
// on a scratch installation. Codes are checked against sums computed here from the bytes
// and the factors' values, never against the worker's own output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "InstalacionWriter.h"
#include "writer/Codigo.h"
#include "writer/Exportaciones.h"

namespace {

// Factor of the library and report codes; kCTE is the one for text stamped with the tag "CTE".
constexpr double kEscala = 0.70710678118654752440;
constexpr double kCTE = 1.32471795724474602596;

// The number after "<key> = " in a code file's text.
double valorTras(const std::string& texto, const std::string& clave) {
  const size_t p = texto.find(clave + " = ");
  EXPECT_NE(p, std::string::npos) << texto;
  // The EXPECT above does not stop the function. NAN compares near to nothing, so the caller's
  // check fails as well.
  if (p == std::string::npos) return NAN;
  // The 3 skips " = ". From "CODLIBCTE = 0,7071\r\n" this leaves "0,7071\r\n", the next line cuts
  // the line end, and the loop makes it "0.7071" for strtod.
  std::string v = texto.substr(p + clave.size() + 3);
  v = v.substr(0, v.find_first_of("\r\n "));
  for (char& c : v)
    if (c == ',') c = '.';
  return std::strtod(v.c_str(), nullptr);
}

}  // namespace

class SumasWriter : public InstalacionWriter {};

TEST_F(SumasWriter, TextModeSignedAndUnsigned) {
  struct Caso {
    const char* nombre;
    // Literals with a hex escape are split before a following B or C, which would otherwise be
    // read as further hex digits.
    std::string bytes;
    // Bytes above 127 count as their value less 256: E9 is 233 and counts -23, so "A\xe9" sums to
    // 42. FF is an exception and adds nothing: "A", FF, "B" gives 65 + 66 = 131, not 130, and the
    // reading goes on after it.
    double conSigno;    // library, stamp and climate sums
    // Here a byte keeps its value from 0 to 255, so FF adds 255 and the same three bytes give 386.
    // In both sums CR is left out and byte 26 ends the reading, so "CD" after it is not counted.
    double sinSigno;    // report sums
  } casos[] = {
      {"lf", "AB\nC\n", 65 + 66 + 10 + 67 + 10, 65 + 66 + 10 + 67 + 10},
      {"crlf", "AB\r\nC\r\n", 65 + 66 + 10 + 67 + 10, 65 + 66 + 10 + 67 + 10},
      {"cr suelto", "A\rB", 65 + 66, 65 + 66},
      {"fin 26", std::string("AB\x1a" "CD", 5), 65 + 66, 65 + 66},
      {"ff", "A\xff" "B", 65 + 66, 65 + 255 + 66},
      {"alto", "A\xe9", 65 - 23, 65 + 233},
      {"vacio", "", 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    escribe(raiz / "lib/f.txt", c.bytes);
    escribe(raiz / "doc/inf.pdf", c.bytes);
    Codigo k("codigo");
    EXPECT_EQ(k.SumaBytesFichero((raiz / "lib/f.txt").string()), c.conSigno);
    // Takes the bare report name and finds doc/inf.pdf itself. The same object has just summed the
    // library file, so k.suma must hold the report's sum alone.
    EXPECT_TRUE(k.SumaInforme("inf"));
    EXPECT_EQ(k.suma, c.sinSigno);
  }
  Codigo k("codigo");
  testing::internal::CaptureStdout();
  // A file that can't be opened gives -1 and a message with its path, unlike an empty file, whose
  // sum is 0.
  EXPECT_EQ(k.SumaBytesFichero((raiz / "lib/no.txt").string()), -1.0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nEl fichero " + (raiz / "lib/no.txt").string() + " NO SE PUDO ABRIR.\n");
}

class LibreriaWriter : public InstalacionWriter {
 protected:
  // The certification edition's 19 installed files, each with its own bytes.
  double instala() {
    const char* nombres[] = {"COF.lib",     "BDCatalogo.bdc", "defectos.inp", "Tablas(Plox).dat", "FDEFAULT",
                             "parEnt3.jpg", "solEnt1.jpg",    "tecEnt1.jpg",  "den-den.jpg",      "den-fue.jpg",
                             "fue-den.jpg", "fue-fue.jpg",    "VLogo.jpg",    "VLogo.bmp",        "Vertical.jpg",
                             "Horizontal.jpg", "METEOCOD",    "control.txt",  "bdTablasyEquipos.xml"};
    double total = 0;
    int i = 0;
    for (const char* n : nombres) {
      // The running number and the file's name make the contents differ. The CR LF and the two
      // accented bytes, which count as negative, bring the special cases of the sum into every
      // file.
      const std::string bytes = std::string(n) + "\r\ndatos " + std::to_string(i++) + " \xe1\xe9\n";
      escribe(raiz / "lib" / n, bytes);
      // The worker doesn't count CR, so it is taken out before the expected sum is made.
      std::string sinCr;
      for (char c : bytes)
        if (c != '\r') sinCr += c;
      total += sumaConSigno(sinCr);
    }
    return total;
  }
};

TEST_F(LibreriaWriter, CertificationCodeWrittenComparedAndBroken) {
  const double total = instala();
  EXPECT_EQ(writer::Escribir(4), 1);
  const std::string fichero = lee(raiz / "lib/codBrm.clc");
  // A result of 0 from rfind with position 0 means that the text starts with this string.
  EXPECT_EQ(fichero.rfind("\r\nCODLIBCTE = ", 0), 0u) << fichero;
  EXPECT_EQ(fichero.substr(fichero.size() - 2), "\r\n");
  // The file holds 15 significant digits, so the tolerance grows with the size of the sum instead
  // of being fixed.
  EXPECT_NEAR(valorTras(fichero, "CODLIBCTE"), total * kEscala, std::fabs(total) * 1e-13);
  EXPECT_EQ(writer::Comparar(4), 1);
  // The demand-limitation list lacks the two certification files.
  EXPECT_EQ(writer::Comparar(0), 0);

  // One byte changed.
  std::string bytes = lee(raiz / "lib/FDEFAULT");
  // Raises one byte by one, "F" to "G", so the sum grows by 1 and the code by about 0.707. Even
  // that must fail the comparison until the code is written again.
  bytes[0] = static_cast<char>(bytes[0] + 1);
  escribe(raiz / "lib/FDEFAULT", bytes);
  EXPECT_EQ(writer::Comparar(4), 0);
  EXPECT_EQ(writer::Escribir(4), 1);
  EXPECT_EQ(writer::Comparar(4), 1);

  // A listed file missing: the code is still written, but the call fails and so does
  // every comparison while the file stays missing.
  fs::remove(raiz / "lib/control.txt");
  testing::internal::CaptureStdout();
  EXPECT_EQ(writer::Escribir(4), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\nEl fichero " + (raiz / "lib/control.txt").string() + " NO SE PUDO ABRIR.\n");
  EXPECT_NE(lee(raiz / "lib/codBrm.clc"), fichero);
  testing::internal::CaptureStdout();
  // The stored code was just made from the very files that remain, so the sums would agree; the
  // missing file alone must make this fail.
  EXPECT_EQ(writer::Comparar(4), 0);
  // Only one capture of standard output can be open at a time, so it is closed even where the text
  // doesn't matter.
  testing::internal::GetCapturedStdout();
}

TEST_F(LibreriaWriter, TypesWithAndWithoutCodeFile) {
  instala();
  EXPECT_EQ(writer::Escribir(0), 1);
  EXPECT_TRUE(fs::exists(raiz / "lib/codTrv.clc"));
  EXPECT_EQ(writer::Comparar(0), 1);

  // A type without a code file writes nothing and says so.
  testing::internal::CaptureStdout();
  EXPECT_EQ(writer::Escribir(1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nEl fichero de Codigo NO SE PUDO ABRIR.\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(writer::Comparar(1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nEl fichero de Codigo NO SE PUDO ABRIR.\n");
  // 20 is the 19 installed files plus codTrv.clc, so type 1 has left no file behind.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(raiz / "lib"), {}).size(), 20u);

  // The regional list: its own 12 files (some shared), its own code file.
  for (const char* n : {"Vodur.dat", "CONDCL.lib", "userLib.dat", "vKwelt.jpg", "logokwt.ico", "Tablas(Kwelt1).dat",
                        "Tablas(Kwelt2).dat", "METEOCODKWELT"})
    escribe(raiz / "lib" / n, std::string(n) + "\n");
  // The eight files just written join four already installed: defectos.inp, parEnt3.jpg,
  // solEnt1.jpg and tecEnt1.jpg.
  EXPECT_EQ(writer::Escribir(2), 1);
  EXPECT_EQ(writer::Comparar(2), 1);
  EXPECT_EQ(writer::Comparar(4), 0) << "each type compares against its own code file";
}

// Each list sums exactly its own files: the code is the sum of them all, and a change to
// any one of them fails the comparison.
TEST_F(InstalacionWriter, EveryListedFileIsSummedAndNoOther) {
  const std::vector<const char*> nacional = {
      "COF.lib",     "BDCatalogo.bdc", "defectos.inp", "Tablas(Plox).dat", "FDEFAULT",     "parEnt3.jpg",
      "solEnt1.jpg", "tecEnt1.jpg",    "den-den.jpg",  "den-fue.jpg",      "fue-den.jpg",  "fue-fue.jpg",
      "VLogo.jpg",   "VLogo.bmp",      "Vertical.jpg", "Horizontal.jpg",   "METEOCOD"};
  std::vector<const char*> certificacion = nacional;
  certificacion.insert(certificacion.end(), {"control.txt", "bdTablasyEquipos.xml"});
  const std::vector<const char*> regional = {
      "Vodur.dat",   "CONDCL.lib",  "defectos.inp", "userLib.dat",        "vKwelt.jpg",         "logokwt.ico",
      "parEnt3.jpg", "solEnt1.jpg", "tecEnt1.jpg",  "Tablas(Kwelt1).dat", "Tablas(Kwelt2).dat", "METEOCODKWELT"};
  // ficheros refers to the vectors above and doesn't copy them, so they must outlive this table.
  const struct {
    int tipo;
    const char* codigo;
    const std::vector<const char*>& ficheros;
  } listas[] = {{0, "codTrv.clc", nacional}, {4, "codBrm.clc", certificacion}, {2, "codWex.clc", regional}};
  // Every file any list names, plus one no list names.
  int i = 0;
  // A file named by several lists is written again with a new number each time. Contents are final
  // only after this loop, which is why the sums are taken from disk in the next one.
  for (const auto& l : listas)
    for (const char* n : l.ficheros) escribe(raiz / "lib" / n, std::string(n) + " " + std::to_string(++i));
  escribe(raiz / "lib/vacio.jpg", "ajeno");
  for (const auto& l : listas) {
    SCOPED_TRACE(l.tipo);
    double total = 0;
    for (const char* n : l.ficheros) total += sumaConSigno(lee(raiz / "lib" / n));
    // Without a code file the comparisons below would fail for the wrong reason, so the test stops
    // here.
    ASSERT_EQ(writer::Escribir(l.tipo), 1);
    EXPECT_NEAR(valorTras(lee(raiz / "lib" / l.codigo), "CODLIBCTE"), total * kEscala, total * 1e-13);
    for (const char* n : l.ficheros) {
      SCOPED_TRACE(n);
      const std::string antes = lee(raiz / "lib" / n);
      // The added "x" counts 120, which moves the code by about 84.9.
      escribe(raiz / "lib" / n, antes + "x");
      EXPECT_EQ(writer::Comparar(l.tipo), 0);
      // The old bytes go back before the next file is tried; otherwise every later comparison
      // would fail because of this one.
      escribe(raiz / "lib" / n, antes);
    }
    // Success with all files restored shows that the failures above came from the single changes,
    // and leaves the shared files right for the next list.
    EXPECT_EQ(writer::Comparar(l.tipo), 1);
  }
}

TEST_F(LibreriaWriter, CodeWrittenUnderCommaComparesUnderFullStop) {
  // Sums of a half make a code with a fraction: 1 × 0.7071...
  escribe(raiz / "lib/COF.lib", "\x01");
  for (const char* n : {"BDCatalogo.bdc", "defectos.inp", "Tablas(Plox).dat", "FDEFAULT", "parEnt3.jpg", "solEnt1.jpg",
                        "tecEnt1.jpg", "den-den.jpg", "den-fue.jpg", "fue-den.jpg", "fue-fue.jpg", "VLogo.jpg",
                        "VLogo.bmp", "Vertical.jpg", "Horizontal.jpg", "METEOCOD"})
    escribe(raiz / "lib" / n, "");
  // The separator holds for the whole process, so it affects how codes are written and how they
  // are read back.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_EQ(writer::Escribir(0), 1);
  EXPECT_EQ(lee(raiz / "lib/codTrv.clc"), "\r\nCODLIBCTE = 0,707106781186548\r\n");
  EXPECT_EQ(writer::Comparar(0), 1);
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(writer::Comparar(0), 1);
}

class InformeWriter : public InstalacionWriter {};

TEST_F(InformeWriter, ReportCodeBesideTheReport) {
  // The sum takes CR LF as 10, FF and FE as 255 and 254, and stops at byte 26. That gives 1660,
  // and a code of about 1173.8.
  const std::string pdf = "%PDF-1.4\r\n\xff\xfe stream\n\x1a tail ignored";
  escribe(raiz / "doc/Informe1.pdf", pdf);
  EXPECT_EQ(writer::EscribirCodigo("Informe1"), 1);
  const double suma = 37 + 80 + 68 + 70 + 45 + 49 + 46 + 52 + 10 + 255 + 254 + 32 + 115 + 116 + 114 + 101 + 97 + 109 + 10;
  const std::string clc = lee(raiz / "doc/Informe1.clc");
  EXPECT_EQ(clc.rfind("\r\nCODIGO = ", 0), 0u) << clc;
  EXPECT_NEAR(valorTras(clc, "CODIGO"), suma * kEscala, 1e-9);
  EXPECT_EQ(writer::CompararCodigoPDF("Informe1"), 1);

  escribe(raiz / "doc/Informe1.pdf", pdf + "x");  // after the byte 26: not summed
  EXPECT_EQ(writer::CompararCodigoPDF("Informe1"), 1);
  // An "X" before the data adds 88 to the sum, so the stored code no longer matches.
  escribe(raiz / "doc/Informe1.pdf", "X" + pdf);
  EXPECT_EQ(writer::CompararCodigoPDF("Informe1"), 0);
}

TEST_F(InformeWriter, MissingReportAndNamesOutsideTheFolder) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(writer::EscribirCodigo("NoHay"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nEl informe NO SE PUDO ABRIR.\n");
  EXPECT_FALSE(fs::exists(raiz / "doc/NoHay.clc"));

  // A report code that a missing report would match: an empty report's code is 0.
  escribe(raiz / "doc/Vacio.pdf", "");
  EXPECT_EQ(writer::EscribirCodigo("Vacio"), 1);
  EXPECT_EQ(lee(raiz / "doc/Vacio.clc"), "\r\nCODIGO = 0\r\n");
  fs::remove(raiz / "doc/Vacio.pdf");
  testing::internal::CaptureStdout();
  // With no report the sum would be 0 and equal the stored code, so the failure has to come from
  // the report not being there.
  EXPECT_EQ(writer::CompararCodigoPDF("Vacio"), 0);
  testing::internal::GetCapturedStdout();

  // This report does exist, one folder above doc, and both names below lead to it. They must be
  // refused because they leave doc, not because nothing is found, and no code file may appear
  // beside it.
  escribe(raiz / "fuera.pdf", "secreto");
  testing::internal::CaptureStdout();
  EXPECT_EQ(writer::EscribirCodigo("../fuera"), 0);
  EXPECT_EQ(writer::EscribirCodigo("sub/../../fuera"), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(fs::exists(raiz / "fuera.clc"));
}

TEST_F(InformeWriter, FractionalCodeWrittenUnderCommaComparesUnderFullStop) {
  escribe(raiz / "doc/R.pdf", "\x03");
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_EQ(writer::EscribirCodigo("R"), 1);
  // 3 × 0.70710678... = 2.12132034355964, written with the comma in force.
  EXPECT_EQ(lee(raiz / "doc/R.clc"), "\r\nCODIGO = 2,12132034355964\r\n");
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(writer::CompararCodigoPDF("R"), 1);
}

class SelloWriter : public InstalacionWriter {
 protected:
  const std::string datos = "$ cabecera\r\nPARAM = 1\r\n$      Fin del Fichero de Datos\r\n";
  const std::string marca = "$#?\xBF";
};

TEST_F(SelloWriter, StampCoversTheDataUpToTheMarker) {
  const fs::path f = raiz / "obra.cte";
  // The text after the marker plays an earlier stamp, which must neither be counted nor survive.
  escribe(f, datos + marca + "\r\n$CODE = 0123456789ABCDEF\r\n");
  EXPECT_EQ(writer::EscribirCodigoFichero(f.string(), "CTE"), 1);
  std::string sinCr;
  for (char c : datos)
    if (c != '\r') sinCr += c;
  // The sum runs into the marker: "$", "#" and "?" add 36 + 35 + 63 = 134, and its last byte adds
  // nothing.
  const double suma = sumaConSigno(sinCr) + '$' + '#' + '?';
  const std::string sellado = lee(f);
  // An empty line separates the marker from the stamp, hence the two CR LF in a row.
  EXPECT_EQ(sellado.rfind(datos + marca + "\r\n\r\n$CODE = ", 0), 0u) << sellado;
  EXPECT_EQ(sellado.find("0123456789ABCDEF"), std::string::npos) << "the earlier stamp is replaced";
  EXPECT_NEAR(valorTras(sellado, "$CODE"), suma * kCTE, 1e-9);
  const std::string codigo = writer::DameCodigo(f.string());
  EXPECT_NEAR(std::strtod(codigo.c_str(), nullptr), suma * kCTE, 1e-9);

  // Stamping again gives the same file; "Vosk" shares the factor of "CTE".
  EXPECT_EQ(writer::EscribirCodigoFichero(f.string(), "CTE"), 1);
  EXPECT_EQ(lee(f), sellado);
  EXPECT_EQ(writer::EscribirCodigoFichero(f.string(), "Vosk"), 1);
  EXPECT_EQ(lee(f), sellado);
  // The comma operator makes sure the file is stamped before its code is read. The factor belongs
  // to the tag, so the same data must give another code.
  EXPECT_NE((writer::EscribirCodigoFichero(f.string(), "Hvn"), writer::DameCodigo(f.string())), codigo);
  EXPECT_NE((writer::EscribirCodigoFichero(f.string(), "DUSKAREL"), writer::DameCodigo(f.string())), codigo);
  // Any other tag stamps an empty code.
  EXPECT_EQ(writer::EscribirCodigoFichero(f.string(), "xyz"), 1);
  EXPECT_EQ(lee(f), datos + marca + "\r\n\r\n$CODE = \r\n");

  // A change of the data and a new stamp: the code read back is the new one.
  escribe(f, "$ otra\r\n" + sellado);
  EXPECT_EQ(writer::EscribirCodigoFichero(f.string(), "CTE"), 1);
  // The new first line adds 516 without its CR, about 683.6 in the code. Getting the old value
  // back would mean that the earlier stamp was read.
  const double nuevo = suma + sumaConSigno("$ otra\n");
  EXPECT_NEAR(std::strtod(writer::DameCodigo(f.string()).c_str(), nullptr), nuevo * kCTE, 1e-9);
}

TEST_F(SelloWriter, FileWithoutMarkerCountsEveryCharacterOnce) {
  const fs::path f = raiz / "nota.txt";
  escribe(f, "ABC");
  EXPECT_EQ(writer::EscribirCodigoFichero(f.string(), "CTE"), 1);
  // With no marker the reading runs to the end of the file. The last character must not be counted
  // twice there: the sum is 198 and the code about 262.29.
  EXPECT_NEAR(std::strtod(writer::DameCodigo(f.string()).c_str(), nullptr), (65 + 66 + 67) * kCTE, 1e-9);
  // The data doesn't end in a line break, so the stamp has to begin with one of its own.
  EXPECT_EQ(lee(f).substr(0, 5), "ABC\r\n");

  escribe(f, "");
  EXPECT_EQ(writer::EscribirCodigoFichero(f.string(), "CTE"), 1);
  EXPECT_EQ(lee(f), "\r\n$CODE = 0\r\n");

  testing::internal::CaptureStdout();
  // Stamping must not create the file: a missing one gives 0 and a message.
  EXPECT_EQ(writer::EscribirCodigoFichero((raiz / "no.txt").string(), "CTE"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nEl fichero NO SE PUDO ABRIR.\n");
  EXPECT_FALSE(fs::exists(raiz / "no.txt"));
}

TEST_F(SelloWriter, StoredCodeReadWithTheProcessSeparator) {
  const fs::path f = raiz / "obra.cte";
  escribe(f, datos + marca + "\r\n\r\n$CODE = 1234,5\r\n");
  EXPECT_EQ(writer::DameCodigo(f.string()), "1234.5");
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_EQ(writer::DameCodigo(f.string()), "1234,5");

  escribe(f, datos);
  // A file without a stamp and a missing file both give an empty string; for the missing one there
  // is a message too.
  EXPECT_EQ(writer::DameCodigo(f.string()), "");
  testing::internal::CaptureStdout();
  EXPECT_EQ(writer::DameCodigo((raiz / "no.cte").string()), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nEl fichero de Codigo NO SE PUDO ABRIR.\n");
}

// Fixture with three localities and two climate files, from which CrearCodigoMeteo writes the code
// file and VerificarCodigoMeteo checks it.
class MeteoWriter : public InstalacionWriter {
 protected:
  static std::string linea(const std::string& nombre, const std::string& fichero) {
    std::string l = nombre + "," + fichero + ",40.42,-3.70,589,15,111110000111,000001111000,0,0,P,D3,3,0";
    for (int i = 0; i < 24; ++i) l += ",0";
    return l + "\r\n";
  }
  void SetUp() override {
    // The base class has to run first: the files below go into the installation it prepares.
    InstalacionWriter::SetUp();
    // The name "Real" lies inside "Vila Real", which comes first; "Real" and "Soto"
    // share one climate file.
    escribe(raiz / "met/Localidades", "3\r\n" + linea("Vila Real", "zonaB.bin") + linea("Real", "zonaA.bin") +
                                          linea("Soto", "zonaA.bin"));
    escribe(raiz / "met/zonaA.bin", climaA);
    escribe(raiz / "met/zonaB.bin", "otro clima\n");
  }
  // (s × 0.37 − 1234.5) × √2 at one decimal.
  static double codigoDe(const std::string& bytes) {
    return (sumaConSigno(bytes) * 0.37 - 1234.5) * 1.4142135623730950488;
  }
  const std::string climaA = "clima A\nlinea 2\n";
};

TEST_F(MeteoWriter, OneLinePerLocalityAndEachVerifies) {
  EXPECT_EQ(writer::CrearCodigoMeteo(0), 1);
  const std::string texto = lee(raiz / "lib/METEOCOD");
  ASSERT_EQ(texto.rfind("\r\nVila Real = ", 0), 0u) << texto;
  std::vector<std::string> lineas;
  // Starts at 2 to skip the leading CR LF, then cuts at each line end. Text after the last line
  // end would fail the ASSERT.
  for (size_t i = 2; i < texto.size();) {
    const size_t fin = texto.find("\r\n", i);
    ASSERT_NE(fin, std::string::npos);
    lineas.push_back(texto.substr(i, fin - i));
    i = fin + 2;
  }
  ASSERT_EQ(lineas.size(), 3u) << texto;
  EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");
  EXPECT_EQ(lineas[1].substr(0, 7), "Real = ");
  // "Real = " and "Soto = " are both 7 characters long, so the same cut leaves the value of each.
  EXPECT_EQ(lineas[1].substr(7), lineas[2].substr(7)) << "one climate file, one code";
  // climaA sums to 1238, so the code is (458.06 - 1234.5) × √2 = -1098.052, which is -1098.1 at
  // one decimal. That is 0.048 away and inside the tolerance; cutting the digits off to -1098.0
  // would be 0.052 away and fail.
  EXPECT_NEAR(std::strtod(lineas[1].substr(7).c_str(), nullptr), codigoDe(climaA), 0.05 + 1e-9);
  EXPECT_EQ(lineas[1].substr(lineas[1].find('.')).size(), 2u) << "one decimal";

  for (const auto& [localidad, fichero] : std::vector<std::pair<std::string, std::string>>{
           {"Vila Real", "zonaB.bin"}, {"Real", "zonaA.bin"}, {"Soto", "zonaA.bin"}})
    EXPECT_EQ(writer::VerificarCodigoMeteo(localidad, fichero, 0), 1) << localidad;
  EXPECT_EQ(writer::VerificarCodigoMeteo("Real", "zonaB.bin", 0), 0);
  EXPECT_EQ(writer::VerificarCodigoMeteo("Vila", "zonaB.bin", 0), 0) << "a part of a name has no line";
  EXPECT_EQ(writer::VerificarCodigoMeteo("Nadie", "zonaA.bin", 0), 0);

  // The same climate with CR LF line ends has the same code; a changed one does not.
  escribe(raiz / "met/zonaA.bin", "clima A\r\nlinea 2\r\n");
  // The code file is not made again here: the verification sums the climate file afresh and
  // compares with the stored line.
  EXPECT_EQ(writer::VerificarCodigoMeteo("Real", "zonaA.bin", 0), 1);
  // "3" for "2" adds 1 to the sum and about 0.52 to the code, giving -1097.5. Even the smallest
  // change of the sum therefore shows at one decimal.
  escribe(raiz / "met/zonaA.bin", "clima A\nlinea 3\n");
  EXPECT_EQ(writer::VerificarCodigoMeteo("Real", "zonaA.bin", 0), 0);

  // A climate file that cannot be read never verifies.
  fs::remove(raiz / "met/zonaB.bin");
  // Creating the codes still succeeds with a climate file missing, so it is the verification that
  // has to refuse it.
  EXPECT_EQ(writer::CrearCodigoMeteo(0), 1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(writer::VerificarCodigoMeteo("Vila Real", "zonaB.bin", 0), 0);
  testing::internal::GetCapturedStdout();
}

TEST_F(MeteoWriter, VariantsAndSeparator) {
  EXPECT_EQ(writer::CrearCodigoMeteo(2), 1);
  EXPECT_EQ(writer::CrearCodigoMeteo(0), 1);
  EXPECT_EQ(lee(raiz / "lib/METEOCODKWELT"), lee(raiz / "lib/METEOCOD"));
  EXPECT_EQ(writer::CrearCodigoMeteo(1), 0);
  // The two files are METEOCOD and METEOCODKWELT; variant 1 must not have left a third.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(raiz / "lib"), {}).size(), 2u);
  testing::internal::CaptureStdout();
  EXPECT_EQ(writer::VerificarCodigoMeteo("Real", "zonaA.bin", 1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nEl fichero de Codigo NO SE PUDO ABRIR.\n");

  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_EQ(writer::CrearCodigoMeteo(0), 1);
  // No locality's name holds a comma, so one found here can only be a decimal separator.
  EXPECT_NE(lee(raiz / "lib/METEOCOD").find(','), std::string::npos);
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(writer::VerificarCodigoMeteo("Soto", "zonaA.bin", 0), 1);

  // A value that is no number never verifies.
  escribe(raiz / "lib/METEOCOD", "\r\nSoto = abc\r\n");
  EXPECT_EQ(writer::VerificarCodigoMeteo("Soto", "zonaA.bin", 0), 0);
}

TEST_F(MeteoWriter, MissingLocalityFileGivesAnEmptyCodeFile) {
  fs::remove(raiz / "met/Localidades");
  // Kept alive over the call below, whose message is expected on standard output.
  writer::SumideroSalidaEstandar salida;
  testing::internal::CaptureStdout();
  EXPECT_EQ(writer::CrearCodigoMeteo(0), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nNo se puede abrir el fichero: Meteorológico.\n");
  // Without the list the call still returns 1 and leaves just the opening CR LF, with no line for
  // any locality.
  EXPECT_EQ(lee(raiz / "lib/METEOCOD"), "\r\n");
}

TEST_F(InformeWriter, CodeFilesThatCannotBeWrittenFailTheCall) {
  // A folder where the code file should go: nothing can replace it.
  escribe(raiz / "doc/Inf.pdf", "%PDF");
  fs::create_directories(raiz / "doc/Inf.clc");
  EXPECT_EQ(writer::EscribirCodigo("Inf"), 0);

  fs::create_directories(raiz / "lib/codTrv.clc");
  testing::internal::CaptureStdout();
  EXPECT_EQ(writer::Escribir(0), 0);
  // The listed library files are missing here too and print messages of their own, so this one is
  // searched for instead of compared with the whole output.
  EXPECT_NE(testing::internal::GetCapturedStdout().find("\nEl fichero de Codigo NO SE PUDO ABRIR.\n"), std::string::npos);

  fs::create_directories(raiz / "lib/METEOCOD");
  testing::internal::CaptureStdout();
  EXPECT_EQ(writer::CrearCodigoMeteo(0), 0);
  testing::internal::GetCapturedStdout();
}
