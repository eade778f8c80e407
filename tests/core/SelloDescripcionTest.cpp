/*
 * Checks the stamp of a description file, a $CODE line added at its end and computed from its data
 * part, the text between two banners. The fixture's bytes are loaded before each test, written to
 * a work file, and then stamped or altered and verified through inspectorCTE.
 * CalculaCodigoDescripcion digests the file, EscribeCodigoDescripcion adds the line, and
 * LeeCodigoDescripcion with CompruebaCodigoDescripcion decide whether it holds. The plain text
 * tests at the end fix the two steps beneath: how bytes are read as text, and where the data part
 * is cut.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FicherosPrueba.h"
#include "core/SelloDescripcion.h"
#include "core/Texto1252.h"

namespace {

namespace fs = std::filesystem;

using prueba::lee;

// Binary mode keeps CR LF, NUL and byte 26 exactly as given. The temporary stream closes at the
// end of the statement, so the next reader finds every byte on disk.
void escribe(const std::string& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
}

// Replaces the first occurrence alone. A text to replace that is absent fails the test, since an
// unchanged copy would make its case prove nothing.
std::string sustituye(std::string texto, const std::string& de, const std::string& a) {
  const size_t p = texto.find(de);
  EXPECT_NE(p, std::string::npos) << de;
  if (p != std::string::npos) texto.replace(p, de.size(), a);
  return texto;
}

class SelloTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(SUITE_TEST_WORK);
    ruta_ = std::string(SUITE_TEST_WORK) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
            ".inp";
    original_ = lee(std::string(SUITE_TEST_FIXTURES) + "/sello.inp");
    // A fatal failure here keeps the test body from running on an empty fixture.
    ASSERT_FALSE(original_.empty());
  }

  // The fixture written and stamped; returns the stamped bytes.
  std::string estampa() {
    escribe(ruta_, original_);
    inspectorCTE ins;
    ins.CalculaCodigoDescripcion(ruta_);
    EXPECT_TRUE(ins.EscribeCodigoDescripcion());
    return lee(ruta_);
  }

  // Uses a new inspectorCTE, so nothing remains from the stamping. Reading comes after calculating
  // because both leave their result in codigo.
  bool verifica(const std::string& bytes) {
    escribe(ruta_, bytes);
    inspectorCTE ins;
    ins.CalculaCodigoDescripcion(ruta_);
    ins.LeeCodigoDescripcion();
    return ins.CompruebaCodigoDescripcion();
  }

  std::string ruta_, original_;
};

TEST_F(SelloTest, CodigoDeLaParteDeDatosFijado) {
  // The data part of the fixture, as read in text mode, is
  // "$          Datos Generales\n\"Edificio\" = BUILDING\n   ALTITUD = 657\n..\n";
  // its MD5 was taken with md5sum, the code with a separate script of the transformation.
  // Codes already written elsewhere must keep verifying, so both are fixed here.
  escribe(ruta_, original_);
  inspectorCTE ins;
  ins.CalculaCodigoDescripcion(ruta_);
  EXPECT_EQ(ins.md5Datos, "4F1D8B487EC5810D1BAAFC30A0E713E1");
  EXPECT_EQ(ins.codigo, "79559872ECB4E405C738DEE29BB8F146");
  EXPECT_EQ(ins.FormateaCodigo(inspector::CalculaMD5Texto("")), "5EDA7A1C431023E120A26A305467BBE1");
  // The code of the raw bytes, CR LF included, equals the one obtained through the file.
  EXPECT_EQ(ins.CodigoDeTexto(original_), ins.codigo);
}

TEST_F(SelloTest, LineaDelSelloAlFinal) {
  const std::string sellado = estampa();
  EXPECT_EQ(sellado, original_ + "\r\n$CODE = 79559872ECB4E405C738DEE29BB8F146");
  inspectorCTE ins;
  // No calculation has run on this object, so the path is set by hand for the read to find the
  // file.
  ins.nombreFichero = ruta_;
  EXPECT_TRUE(ins.LeeCodigoDescripcion());
  EXPECT_EQ(ins.codigo, "79559872ECB4E405C738DEE29BB8F146");
  EXPECT_TRUE(ins.CompruebaCodigoDescripcion());
}

TEST_F(SelloTest, QueCambiosRompenElSello) {
  const std::string s = estampa();
  const std::string lf = texto1252::normalizaFinesDeLinea(s);
  // The true rows change bytes outside the data part or bytes that text reading drops: ALTI\xFFTUD
  // reads as ALTITUD and gives the same digest. The false rows alter the data (657 to 658), alter
  // the stamp, or hide it: a NUL or a byte 26 ends the text before the $CODE line is reached.
  const struct {
    const char* caso;
    std::string bytes;
    bool verifica;
  } casos[] = {
      {"intacto", s, true},
      {"fines de linea LF", lf, true},
      {"de LF a CR LF", texto1252::aCrLf(lf), true},
      {"byte 255 en los datos", sustituye(s, "ALTITUD", "ALTI\xFFTUD"), true},
      {"cabecera cambiada", sustituye(s, "17/12/2026", "18/12/2026"), true},
      {"cierre cambiado", sustituye(s, "$ Cierre", "$ Otro cierre"), true},
      {"texto tras el codigo", s + " y mas", true},
      {"segundo sello falso", s + "\r\n$CODE = 00000000000000000000000000000000", true},
      {"un dato cambiado", sustituye(s, "657", "658"), false},
      {"banner de inicio cambiado", sustituye(s, "Datos Generales", "Datos generales"), false},
      {"una cifra del sello", sustituye(s, "$CODE = 7955", "$CODE = 7956"), false},
      {"sin sello", original_, false},
      {"sello corto", s.substr(0, s.size() - 1), false},
      // Without its end banner the stamp would cover nothing, whatever the file holds.
      {"sin banner final", sustituye(s, "$      Fin del Fichero de Datos\r\n", ""), false},
      {"un NUL antes del sello", sustituye(s, "$ Cierre", std::string("$ \0Cierre", 9)), false},
      {"fin de fichero 26 antes del sello", sustituye(s, "$ Cierre", "$ \x1a" "Cierre"), false},
  };
  for (const auto& c : casos) EXPECT_EQ(verifica(c.bytes), c.verifica) << c.caso;
}

// The data part ends at the closing banner, so the first stamp does not enter the second digest
// and both lines carry the same code.
TEST_F(SelloTest, DosSellosSeLeeElPrimero) {
  estampa();
  inspectorCTE ins;
  ins.CalculaCodigoDescripcion(ruta_);
  ASSERT_TRUE(ins.EscribeCodigoDescripcion());
  EXPECT_EQ(lee(ruta_), original_ + "\r\n$CODE = 79559872ECB4E405C738DEE29BB8F146\r\n$CODE = "
                                    "79559872ECB4E405C738DEE29BB8F146");
  // A wrong first stamp is not saved by a right second one.
  EXPECT_FALSE(verifica(original_ + "\r\n$CODE = 00000000000000000000000000000000\r\n$CODE = "
                                    "79559872ECB4E405C738DEE29BB8F146"));
}

TEST_F(SelloTest, FicheroQueNoSeAbre) {
  inspectorCTE ins;
  ins.CalculaCodigoDescripcion(ruta_ + ".falta");
  // A digest is present even though nothing was read, so a filled md5Datos does not show that the
  // file was opened.
  EXPECT_EQ(ins.md5Datos, "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_FALSE(ins.EscribeCodigoDescripcion());
  EXPECT_FALSE(fs::exists(ruta_ + ".falta"));
  // The leftover value shows that a failed read clears codigo.
  ins.codigo = "X";
  EXPECT_FALSE(ins.LeeCodigoDescripcion());
  EXPECT_TRUE(ins.codigo.empty());
  EXPECT_FALSE(ins.CompruebaCodigoDescripcion());
}

TEST(inspectorTexto, LecturaEnModoTexto) {
  const struct {
    std::string bytes, texto;
  } casos[] = {
      {"a\r\nb\r\n", "a\nb\n"},
      {"a\rb\r\r\n", "a\rb\r\n"},  // only the CR before a LF goes
      {"a\xFF" "b", "ab"},
      {std::string("ab\0cd", 5), "ab"},
      {"ab\x1a" "cd", "ab"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(inspector::TextoDescripcion(c.bytes), c.texto) << c.bytes;
}

// Both banners: the cut runs from the opening one up to the closing one, without its dollar sign.
// No opening banner: it runs from the start of the text and takes that sign too, so "cab\nx\n"
// gives "cab\nx\n$". No closing banner, or one before the opening: nothing can be cut.
TEST(inspectorTexto, CorteDeLaParteDeDatos) {
  const std::string ini = "$          Datos Generales\n", fin = "$      Fin del Fichero de Datos\n";
  const struct {
    const char* caso;
    std::string texto, datos;
    bool cortable;
  } casos[] = {
      {"normal", "cab\n" + ini + "x\n" + fin + "cierre\n", ini + "x\n", true},
      {"sin inicio: hasta el dolar del final", "cab\nx\n" + fin + "cierre\n", "cab\nx\n$", true},
      {"sin final", "cab\n" + ini + "x\n", "", false},
      {"final antes del inicio", fin + "x\n" + ini + "y\n", "", false},
      {"inicio pegado al final", ini + fin, ini, true},
      {"solo el final", fin, "$", true},
      {"vacio", "", "", false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(inspector::DatosDescripcion(c.texto), c.datos) << c.caso;
    EXPECT_EQ(inspector::TieneDatosDescripcion(c.texto), c.cortable) << c.caso;
  }
}

}  // namespace
