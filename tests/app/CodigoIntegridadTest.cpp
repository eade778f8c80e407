/*
 * Checks the chain that tells whether the installed files are the delivered ones. The bytes of a
 * file give an MD5 digest, the digest gives a 32-character code, and that code is compared with
 * the one the build generated for the file. The lists say which library and climate files are
 * compared and in what order, and the check stops at the first mismatch with one message. The
 * later tests damage copies of the installation and then look at which file is named. The last one
 * goes through the edition and language pairs for which a calculation makes this check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/CodigoIntegridad.h"
#include "core/inspectorLibreria.h"
#include "core/ListasInstaladas.h"
#include "app/ProgramaPrincipal.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "EntornoPrograma.h"
#include "VentanaDoble.h"

namespace {

// Known digests fix both the algorithm and the form, 32 upper-case hexadecimal digits, which
// matters because the codes are built from that text.
TEST(inspector, DigestosMD5Publicados) {
  // RFC 1321 test suite.
  EXPECT_EQ(inspector::CalculaMD5Texto(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(inspector::CalculaMD5Texto("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

// Reading a file in blocks must give the digest of its whole content, and a file that cannot be
// opened must throw instead of giving a digest.
TEST(inspector, FicheroEnBloquesIgualQueSuTexto) {
  // One byte past a whole block, so the digest spans two reads.
  const std::string ruta = std::string(SUITE_TEST_WORK) + "/bloques.bin";
  std::filesystem::create_directories(SUITE_TEST_WORK);
  std::string datos(inspector::kBloque + 1, '\0');
  // The values run through all 256 bytes before repeating (7, 38, 69 and so on), so a byte lost or
  // read twice where the blocks meet changes the digest.
  for (size_t i = 0; i < datos.size(); ++i) datos[i] = static_cast<char>(i * 31 + 7);
  std::ofstream(ruta, std::ios::binary) << datos;
  inspector ins;
  EXPECT_EQ(ins.CalculaMD5Fichero(ruta), inspector::CalculaMD5Texto(datos));
  EXPECT_THROW(ins.CalculaMD5Fichero(ruta + ".no"), std::runtime_error);
}

// The code depends on the position of the digits: swapping the first two gives another code. It is
// repeatable on the same object and is not just the MD5 of the digest's text.
TEST(inspector, CodigoDistingueElOrdenDeLasCifras) {
  inspector ins;
  const std::string a = ins.FormateaCodigo("0123456789ABCDEF0123456789ABCDEF");
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a, ins.FormateaCodigo("0123456789ABCDEF0123456789ABCDEF"));
  EXPECT_NE(a, ins.FormateaCodigo("1023456789ABCDEF0123456789ABCDEF"));
  EXPECT_NE(a, inspector::CalculaMD5Texto("0123456789ABCDEF0123456789ABCDEF"));
}

using InstaladosTest = EntornoPrograma;

// Loads each list into a fresh inspector, because ficherosLibreria and ficherosMeteo belong to the
// object.
TEST_F(InstaladosTest, InstalacionIntactaPasaEnCadaLista) {
  instala(4, 0);
  for (int lista = 0; lista < 3; ++lista) {
    inspectorLibreria ins;
    if (lista == 0) ins.CargaListaPrincipal();
    if (lista == 1) ins.CargaListaKwelt();
    if (lista == 2) ins.CargaListaCertificacion();
    // Guards the next line: an empty list would have nothing to compare.
    EXPECT_FALSE(ins.ficherosLibreria.empty());
    EXPECT_TRUE(ins.Comprueba()) << "lista " << lista;
  }
  // The certification list checks the delivered climate files, the catalogue first
  // after the provinces' place, then the zone files.
  inspectorLibreria ins;
  ins.CargaListaCertificacion();
  ASSERT_FALSE(ins.ficherosMeteo.empty());
  EXPECT_EQ(ins.ficherosMeteo.front(), "Localidades");
  EXPECT_EQ(ins.ficherosMeteo.back(), "zonaD3.bin");
  // A check that passes leaves no message, across the three lists.
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

// Two files are damaged but one message is expected, for the file that comes first in the list.
// The library is copied because the test writes to it.
TEST_F(InstaladosTest, UnByteCambiadoNombraElPrimerFicheroDanado) {
  instala(4, 0, /*copiaLibreria=*/true);
  // Line ends converted count as a change: files are compared by their bytes.
  for (const char* nombre : {"FueInt.lib", "Puentes.inp"}) {
    // Two bytes at the end are enough to change the digest, even though the text reads the same.
    std::ofstream(dir_ + "librerias/" + nombre, std::ios::app | std::ios::binary) << "\r\n";
  }
  inspectorLibreria ins;
  ins.tituloAplicacion = "Brimsel Qyt";
  ins.CargaListaCertificacion();
  EXPECT_FALSE(ins.Comprueba());
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "El fichero '" + dir_ +
                                              "librerias/FueInt.lib' esta corrupto\nPongasé en contacto con el "
                                              "administrador");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Brimsel Qyt");
}

// In edition 0 the language picks the list: language 2 gives the regional one with its single
// climate entry, and language 0 the main one with no climate files.
TEST_F(InstaladosTest, ListaDeLaEdicionSigueAlIdioma) {
  instala(0, 2);
  inspectorLibreria regional;
  regional.CargaListaEdicion();
  ASSERT_EQ(regional.ficherosMeteo.size(), 1u);
  EXPECT_EQ(regional.ficherosMeteo[0], "LocalKwelt");
  // The language is shared by the whole program, so it has to change before the second list is
  // loaded.
  Idioma::DameInstancia()->PonIdioma(0);
  inspectorLibreria principal;
  principal.CargaListaEdicion();
  EXPECT_TRUE(principal.ficherosMeteo.empty());
  EXPECT_EQ(principal.ficherosLibreria.front(), "BDCatalogo.bdc");
}

}  // namespace

namespace {

using listasinstaladas::Carpeta;
using listasinstaladas::Lista;

TEST(ListasInstaladas, CodigosEsperadosSonLosDeData) {
  // The expected codes are generated from data/ by the build; a listed file delivered
  // without its code, a code left for a file no longer delivered, or a code of other
  // bytes means the list and the installation disagree.
  namespace fs = std::filesystem;
  const fs::path datos(SUITE_DATA_DIR);
  inspector ins;
  int entregados = 0;
  for (Lista l : {Lista::Principal, Lista::Kwelt, Lista::Certificacion}) {
    for (const listasinstaladas::Fichero& f : listasinstaladas::Ficheros(l)) {
      const fs::path carpeta = datos / (f.carpeta == Carpeta::Libreria ? "librerias" : "meteo");
      // The search returns the path as found on disk, or an empty text if the file is not there.
      // Listed and delivered names can differ in case, as with COF.Lib and COF.LIB.
      const std::string ruta = buscafichero::busca((carpeta / f.nombre).string());
      const char* codigo = listasinstaladas::CodigoEsperado(f.carpeta, f.nombre);
      if (ruta.empty()) {
        // A listed file that is not delivered must have no code either, and is then skipped.
        EXPECT_EQ(codigo, nullptr) << f.nombre << " no se entrega";
        continue;
      }
      ++entregados;
      std::string bytes;
      ASSERT_TRUE(ficheros::leeFichero(ruta, bytes)) << ruta;
      ASSERT_NE(codigo, nullptr) << f.nombre;
      // The same two steps as the check itself: MD5 of the raw bytes, then the code of that
      // digest.
      EXPECT_EQ(codigo, ins.FormateaCodigo(inspector::CalculaMD5Texto(bytes))) << f.nombre;
    }
  }
  // Counts list entries, so a file on two lists counts twice. The floor keeps the test from
  // passing with hardly a file compared.
  EXPECT_GT(entregados, 20);
}

// A missing or unreadable file must count as damaged and be named, without an exception leaving
// Comprueba(). Both faults are set at the start; the first round names FueInt.lib, which is then
// restored so that the second round reaches HDiario.bin.
TEST_F(InstaladosTest, FicheroBorradoONoLegibleFallaNombrado) {
  instala(4, 0, /*copiaLibreria=*/true);
  std::filesystem::remove(dir_ + "librerias/FueInt.lib");
  // A folder in place of a file opens but cannot be read.
  std::filesystem::remove(dir_ + "librerias/HDiario.bin");
  std::filesystem::create_directory(dir_ + "librerias/HDiario.bin");
  for (const char* nombre : {"FueInt.lib", "HDiario.bin"}) {
    inspectorLibreria ins;
    ins.CargaListaCertificacion();
    // Starts as true, so the false below can come only from the return value of Comprueba().
    bool bien = true;
    EXPECT_NO_THROW(bien = ins.Comprueba());
    EXPECT_FALSE(bien);
    ASSERT_EQ(sumidero_->mensajes.size(), 1u);
    EXPECT_EQ(sumidero_->mensajes[0].texto, "El fichero '" + dir_ + "librerias/" + nombre +
                                                "' esta corrupto\nPongasé en contacto con el administrador");
    sumidero_->limpia();
    // Restored, so the second round names the next damaged file.
    std::filesystem::copy_file(std::string(SUITE_DATA_DIR) + "/librerias/FueInt.lib", dir_ + "librerias/FueInt.lib",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// Shows the order of the check by damaging one library file and one climate file: the library file
// is named first, and the climate file only after the other is restored.
TEST_F(InstaladosTest, LibreriaAntesQueClimaYClimaNoListadoSinLeer) {
  instala(4, 0, /*copiaLibreria=*/true, true, /*copiaMeteo=*/true);
  // An unlisted climate file that cannot be read: the check never opens it.
  std::filesystem::remove(dir_ + "meteo/zonaE1.bin");
  std::filesystem::create_directory(dir_ + "meteo/zonaE1.bin");
  {
    inspectorLibreria ins;
    ins.CargaListaCertificacion();
    EXPECT_TRUE(ins.Comprueba());
  }
  std::ofstream(dir_ + "meteo/zonaA3.bin", std::ios::app | std::ios::binary) << '\0';
  std::ofstream(dir_ + "librerias/COF.LIB", std::ios::app | std::ios::binary) << ' ';
  inspectorLibreria ins;
  ins.CargaListaCertificacion();
  EXPECT_FALSE(ins.Comprueba());
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  // The message uses the list's spelling, COF.Lib, while the file on disk is COF.LIB.
  EXPECT_NE(sumidero_->mensajes[0].texto.find("librerias/COF.Lib'"), std::string::npos) << sumidero_->mensajes[0].texto;
  std::filesystem::copy_file(std::string(SUITE_DATA_DIR) + "/librerias/COF.LIB", dir_ + "librerias/COF.LIB",
                             std::filesystem::copy_options::overwrite_existing);
  sumidero_->limpia();
  inspectorLibreria clima;
  clima.CargaListaCertificacion();
  EXPECT_FALSE(clima.Comprueba());
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find("meteo/zonaA3.bin'"), std::string::npos);
}

// Each case runs on a damaged library, so the answer shows whether the check was made: false with
// one message if it was, true with none if not. Edition 4 checks in languages 0 and 2, editions 0
// and 8 in language 0 alone.
TEST_F(InstaladosTest, ComprobacionAntesDeCalcularPorEdicion) {
  const struct {
    int edicion, idioma;
    bool compruebaLibreria;
  } casos[] = {{4, 0, true}, {4, 2, true}, {0, 0, true}, {8, 0, true}, {0, 2, false},
               {8, 2, false}, {1, 0, false}, {9, 0, false}, {0, 1, false}};
  for (const auto& c : casos) {
    instala(c.edicion, c.idioma, /*copiaLibreria=*/true);
    std::ofstream(dir_ + "librerias/FueInt.lib", std::ios::app | std::ios::binary) << ' ';
    {
      // The block ends the program and its window before the installation is taken down.
      VentanaDoble v;
      ProgramaPrincipal p(v);
      EXPECT_EQ(p.CompruebaInstalacionCalculo(), !c.compruebaLibreria) << c.edicion << "/" << c.idioma;
      EXPECT_EQ(cuenta("FueInt.lib' esta corrupto"), c.compruebaLibreria ? 1 : 0) << c.edicion << "/" << c.idioma;
      EXPECT_EQ(v.terminaciones, 0);  // a calculation is cancelled, the program goes on
    }
    // Called by hand so that each case starts from a new installation. The last SetUp() is matched
    // by the TearDown() that the test framework calls.
    TearDown();
    SetUp();
  }
}

}  // namespace
