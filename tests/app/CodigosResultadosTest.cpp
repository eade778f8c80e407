/*
 * Tests the code that binds a results file to the engine input it was calculated from. Writing a
 * code leaves a .cl file of 64 characters beside the results, and verifying works the code out
 * again and compares. The tests change one ingredient at a time to show which changes reject the
 * results. They also fix how a missing code is judged in different editions and languages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "app/CodigosResultados.h"
#include "core/SelloResultados.h"
#include "core/Texto1252.h"

namespace {

namespace fs = std::filesystem;

using prueba::lee;

// Binary mode keeps the line ends exactly as given, on which the digest of the results depends.
void escribe(const std::string& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
}

// The data part runs from the "Datos Generales" line up to the "Fin del Fichero" line. What stands
// before and after it does not enter the digest.
const std::string kDescripcion =
    "$ Cabecera\r\n$          Datos Generales\r\n\"P01\" = FLOOR\r\n..\r\n$      Fin del Fichero de Datos\r\n"
    "$ Cierre\r\n\r\n$CODE = 00000000000000000000000000000000";
const std::string kResultados = "Zona 1, \"P01_E01\"\r\n  -12.5, 3.25\r\n";

class CodigosResultadosTest : public EntornoPrograma {
 protected:
  // CasaR has one line more than CasaO, so the two have different digests and their codes cannot
  // be exchanged.
  void prepara(int edicion, int idioma) {
    instala(edicion, idioma);
    escribe(dir_ + "datos/NewBDL.inp", kDescripcion);
    escribe(dir_ + "resultados/CasaO.res", kResultados);
    escribe(dir_ + "resultados/CasaR.res", kResultados + "  -1.0, 1.0\r\n");
  }
  std::string cl(const char* nombre) { return dir_ + "resultados/" + nombre + ".cl"; }
  // The order matters: the code is worked out, the stored one is read, and then they are compared.
  // With conDescripcion the data digest comes from the engine input; without it, from the second
  // half of the .cl file.
  bool verifica(const std::string& nombre, bool conDescripcion) {
    inspectorResultados ins;
    ins.CalculaCodigo(nombre, codigosresultados::RutaDescripcion(), conDescripcion);
    ins.LeeCodigo();
    return ins.ComparaCodigo();
  }
};

TEST_F(CodigosResultadosTest, FicheroDeCodigoDe64Caracteres) {
  prepara(0, 0);
  ASSERT_TRUE(codigosresultados::EscribeCodigo("CasaO"));
  const std::string bytes = lee(cl("CasaO"));
  ASSERT_EQ(fs::file_size(cl("CasaO")), 64u);
  // The second half is the digest of the data part, the first the code of both.
  const std::string datos = "$          Datos Generales\n\"P01\" = FLOOR\n..\n";
  EXPECT_EQ(bytes.substr(32), inspector::CalculaMD5Texto(datos));
  inspector ins;
  // The two digests are joined into 64 characters, results first, and digested again before the
  // code is formed. The results count byte for byte, line ends included.
  EXPECT_EQ(bytes.substr(0, 32), ins.FormateaCodigo(inspector::CalculaMD5Texto(kResultados) +
                                                      inspector::CalculaMD5Texto(datos)));
  EXPECT_TRUE(verifica("CasaO", true));
  EXPECT_TRUE(verifica("CasaO", false));
}

// Results are rejected for a single changed byte or line end. The description is rejected for
// changed data, but not for its line ends, header or closing lines.
TEST_F(CodigosResultadosTest, QueCambiosRechazanLosResultados) {
  const std::string res = "resultados/CasaO.res", desc = "datos/NewBDL.inp";
  const struct {
    const char* caso;
    std::string fichero, bytes;
    bool conDescripcion, pasa;
  } casos[] = {
      {"sin cambios", res, kResultados, true, true},
      {"un byte de los resultados", res, "Zona 1, \"P01_E01\"\r\n  -12.6, 3.25\r\n", true, false},
      {"fines de linea de los resultados", res, texto1252::normalizaFinesDeLinea(kResultados), true, false},
      {"un dato de la descripcion", desc, "$ Cabecera\r\n$          Datos Generales\r\n\"P02\" = FLOOR\r\n..\r\n"
                                          "$      Fin del Fichero de Datos\r\n", true, false},
      {"cabecera, cierre y sello", desc, "$ Otra\r\n$          Datos Generales\r\n\"P01\" = FLOOR\r\n..\r\n"
                                         "$      Fin del Fichero de Datos\r\n$ Nuevo cierre\r\n", true, true},
      {"fines de linea de la descripcion", desc, texto1252::normalizaFinesDeLinea(kDescripcion), true, true},
      {"primera mitad del codigo", "resultados/CasaO.cl", "", true, false},
      {"segunda mitad, descripcion leida", "resultados/CasaO.cl", "", true, true},
      {"segunda mitad, digesto guardado", "resultados/CasaO.cl", "", false, false},
      {"codigo vacio", "resultados/CasaO.cl", "", true, false},
  };
  for (const auto& c : casos) {
    prepara(0, 0);
    ASSERT_TRUE(codigosresultados::EscribeCodigo("CasaO"));
    std::string bytes = c.bytes;
    if (c.fichero.ends_with(".cl")) {
      bytes = lee(cl("CasaO"));
      const std::string caso = c.caso;
      // Positions 5 and 40 fall in the first and second half of the 64 characters. Damage in the
      // second half shows only when the stored digest is used, that is, without the description.
      if (caso == "codigo vacio") bytes.clear();
      else bytes[caso.starts_with("primera") ? 5 : 40] ^= 1;
    }
    escribe(dir_ + c.fichero, bytes);
    EXPECT_EQ(verifica("CasaO", c.conDescripcion), c.pasa) << c.caso;
    TearDown();
    SetUp();
  }
}

TEST_F(CodigosResultadosTest, VeredictoPorEdicionEIdioma) {
  // Both results are bound to the object building's engine input.
  prepara(0, 0);
  EXPECT_FALSE(codigosresultados::ResultadosValidos("CasaO", "CasaR"));  // no codes yet
  ASSERT_TRUE(codigosresultados::EscribeCodigo("CasaO"));
  EXPECT_FALSE(codigosresultados::ResultadosValidos("CasaO", "CasaR"));
  ASSERT_TRUE(codigosresultados::EscribeCodigo("CasaR"));
  EXPECT_TRUE(codigosresultados::ResultadosValidos("CasaO", "CasaR"));
  escribe(dir_ + "datos/NewBDL.inp", "$          Datos Generales\r\n$      Fin del Fichero de Datos\r\n");
  // CasaR.res is untouched, yet it fails, because its code was formed with the same engine input
  // as CasaO's.
  EXPECT_FALSE(codigosresultados::Verifica("CasaR", true));
  EXPECT_TRUE(sumidero_->mensajes.empty());  // a mismatch says nothing
  TearDown();
  SetUp();

  // Regional language: the reference gets no code and an old one is removed; a code
  // that exists is still checked.
  prepara(0, 2);
  // An old code left over for the reference. The call below with false must remove it and still
  // report success.
  escribe(cl("CasaR"), std::string(64, 'A'));
  ASSERT_TRUE(codigosresultados::EscribeCodigo("CasaO"));
  ASSERT_TRUE(codigosresultados::EscribeCodigo("CasaR", false));
  EXPECT_FALSE(fs::exists(cl("CasaR")));
  // In this language the reference passes without a code, while CasaO passes because its code
  // matches.
  EXPECT_TRUE(codigosresultados::ResultadosValidos("CasaO", "CasaR"));
  escribe(dir_ + "resultados/CasaO.res", "otros");
  EXPECT_FALSE(codigosresultados::ResultadosValidos("CasaO", "CasaR"));
  TearDown();
  SetUp();

  // Other editions need no code, but one that exists must match.
  prepara(4, 0);
  // No code has been written yet, and in edition 4 that is accepted.
  EXPECT_TRUE(codigosresultados::ResultadosValidos("CasaO", "CasaR"));
  ASSERT_TRUE(codigosresultados::EscribeCodigo("CasaO"));
  escribe(dir_ + "resultados/CasaO.res", "otros");
  EXPECT_FALSE(codigosresultados::ResultadosValidos("CasaO", "CasaR"));
}

// With no results to digest, writing fails with one message naming the .cl file and leaves none
// behind. A code without its results does not verify either.
TEST_F(CodigosResultadosTest, ResultadosQueFaltanNoTienenCodigo) {
  prepara(0, 0);
  fs::remove(dir_ + "resultados/CasaO.res");
  EXPECT_FALSE(codigosresultados::EscribeCodigo("CasaO"));
  EXPECT_FALSE(fs::exists(cl("CasaO")));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto,
            "No se pudo escribir el código de los resultados '" + cl("CasaO") + "'");
  escribe(cl("CasaO"), std::string(64, 'A'));
  EXPECT_FALSE(codigosresultados::Verifica("CasaO", true));
}

}  // namespace
