// The stamp of a building description: what its code covers, how text mode reads the
// file, and verification.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/inspectorCTE.h"
#include "platform/Ficheros.h"

namespace {

const std::string kInicio = "$          Datos Generales\n";
const std::string kFin = "$      Fin del Fichero de Datos\n";

std::string escribe(const std::string& nombre, const std::string& bytes) {
  std::filesystem::create_directories(SUITE_TEST_WORK);
  const std::string ruta = std::string(SUITE_TEST_WORK) + "/" + nombre;
  std::ofstream(ruta, std::ios::binary) << bytes;
  return ruta;
}

std::string sella(const std::string& ruta) {
  inspectorCTE ins;
  ins.CalculaCodigoDescripcion(ruta);
  EXPECT_TRUE(ins.EscribeCodigoDescripcion());
  return ins.codigo;
}

bool verifica(const std::string& ruta) {
  inspectorCTE ins;
  ins.nombreFichero = ruta;
  return ins.CompruebaCodigoDescripcion();
}

TEST(inspectorCTE, ParteDeDatos) {
  struct Caso {
    const char* nombre;
    std::string texto, datos;
  };
  const Caso casos[] = {
      {"both banners", "cabecera\n" + kInicio + "x = 1\n" + kFin + "cola\n", kInicio + "x = 1\n"},
      {"no start banner", "a\n" + kFin + "b", "a\n$"},
      {"no end banner", kInicio + "x\n", ""},
      {"end before start", kFin + kInicio, ""},
      {"first occurrences", kInicio + "1\n" + kFin + kInicio + kFin, kInicio + "1\n"},
      {"empty", "", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(inspector::DatosDescripcion(c.texto), c.datos) << c.nombre;
  // Text mode: CR before LF dropped, bytes 255 skipped, a NUL or byte 26 ends the text.
  EXPECT_EQ(inspector::TextoDescripcion(std::string("a\r\nb\xFF\r\nc\0d", 10)), "a\nb\nc");
  EXPECT_EQ(inspector::TextoDescripcion("a\r\n\x1a" "b"), "a\n");
}

TEST(inspectorCTE, SelloYVerificacion) {
  const std::string cuerpo = "$PROGRAM = Tarvo\r\nCAMBIO = SI\r\n" "$          Datos Generales\r\n\"D\" = DESCRIPTION\r\n  ..\r\n"
                             "$      Fin del Fichero de Datos\r\n$#?\xBF\r\n";
  const std::string ruta = escribe("sello.inp", cuerpo);
  const std::string codigo = sella(ruta);
  std::string t;
  ASSERT_TRUE(ficheros::leeFichero(ruta, t));
  EXPECT_EQ(t, cuerpo + "\r\n$CODE = " + codigo);
  EXPECT_EQ(codigo.size(), 32u);
  EXPECT_TRUE(verifica(ruta));
  inspectorCTE mem;
  EXPECT_EQ(mem.CodigoDeTexto(cuerpo), codigo);

  // Outside the data part nothing counts; line ends and bytes 255 never count.
  std::string fuera = t;
  fuera.replace(fuera.find("CAMBIO = SI"), 11, "CAMBIO = NO");
  EXPECT_TRUE(verifica(escribe("fuera.inp", fuera)));
  std::string lf;
  for (char c : t)
    if (c != '\r') lf += c;
  EXPECT_TRUE(verifica(escribe("lf.inp", lf)));
  std::string con255 = t;
  con255.insert(con255.find("DESCRIPTION"), "\xFF");
  EXPECT_TRUE(verifica(escribe("ff.inp", con255)));

  // Inside it, or a damaged or missing stamp, fails.
  std::string dentro = t;
  dentro.replace(dentro.find("\"D\""), 3, "\"E\"");
  EXPECT_FALSE(verifica(escribe("dentro.inp", dentro)));
  std::string cifra = t;
  cifra.back() = cifra.back() == '0' ? '1' : '0';
  EXPECT_FALSE(verifica(escribe("cifra.inp", cifra)));
  EXPECT_FALSE(verifica(escribe("sin.inp", cuerpo)));
  EXPECT_FALSE(verifica(std::string(SUITE_TEST_WORK) + "/no-existe.inp"));

  // A second stamp: the first is the one read; text after the 32 characters is ignored.
  const std::string doble = escribe("doble.inp", t + "XYZ");
  sella(doble);
  inspectorCTE lector;
  lector.nombreFichero = doble;
  ASSERT_TRUE(lector.LeeCodigoDescripcion());
  EXPECT_EQ(lector.codigo, codigo);
  EXPECT_TRUE(verifica(doble));
}

}  // namespace
